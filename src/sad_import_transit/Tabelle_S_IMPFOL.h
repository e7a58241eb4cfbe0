#pragma once

#include "platform/db/TableDef.h"

// The import declaration's items, keyed by (BELEGNR, POS), positions 1..n.
db::TableDef Tabelle_S_IMPFOL();
