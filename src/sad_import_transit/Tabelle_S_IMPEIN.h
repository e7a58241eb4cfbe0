#pragma once

#include "platform/db/TableDef.h"

// The import declaration's headers, keyed by BELEGNR; 2000000000 is the
// master record.
db::TableDef Tabelle_S_IMPEIN();
