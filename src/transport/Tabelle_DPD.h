#pragma once

#include "platform/db/TableDef.h"

// The DPD parcel labels: one record per label, the master record
// 2000000000 last in key order. The order form writes labels into it as
// well, so the layout is its too.
db::TableDef Tabelle_DPD();
