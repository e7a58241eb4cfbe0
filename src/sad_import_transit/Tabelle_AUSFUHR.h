#pragma once

#include "platform/db/TableDef.h"

// The transit declaration's headers, keyed by belegnr; 2000000000 is the
// master record.
db::TableDef Tabelle_AUSFUHR();
