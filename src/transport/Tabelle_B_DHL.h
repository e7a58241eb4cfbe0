#pragma once

#include "platform/db/TableDef.h"

// The DHL waybills: one record per waybill, the master record 2000000000
// last in key order. The service flags hold "J" when ticked, the other
// ticks are Booleans. Orders, export and ATLAS declarations write waybills
// into it as well, so the layout is theirs too.
db::TableDef Tabelle_B_DHL();
