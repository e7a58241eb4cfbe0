#pragma once

#include "platform/db/TableDef.h"

// The positions of a supplementary customs declaration, four to a sheet.
db::TableDef Tabelle_B_ZOLL2();
