#pragma once

#include "platform/db/TableDef.h"

// The FedEx air waybills: one record per waybill, the master record
// 2000000000 last in key order. The date is a date, the marks are Booleans.
// Orders, export and ATLAS declarations write waybills into it as well, so
// the layout is theirs too.
db::TableDef Tabelle_FEDEX();
