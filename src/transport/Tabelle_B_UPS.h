#pragma once

#include "platform/db/TableDef.h"

// The UPS waybills: one record per waybill, the master record 2000000000
// last in key order. Orders, export and ATLAS declarations write waybills
// into it as well, so the layout is theirs too.
db::TableDef Tabelle_B_UPS();
