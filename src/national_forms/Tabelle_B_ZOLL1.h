#pragma once

#include "platform/db/TableDef.h"

// The header of a supplementary customs declaration (forms 0512/0514).
db::TableDef Tabelle_B_ZOLL1();
