#pragma once

#include "platform/db/TableDef.h"

// PACK.DB, the package lines of an order, keyed by Belegnr and Pos.
db::TableDef Tabelle_PACK();
