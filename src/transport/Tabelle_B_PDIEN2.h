#pragma once

#include "platform/db/TableDef.h"

// The TNT worldwide consignment notes: one record per note, the master
// record 2000000000 last in key order. Orders, export and ATLAS
// declarations write notes into it as well, so the layout is theirs too.
db::TableDef Tabelle_B_PDIEN2();
