#pragma once

#include "platform/db/TableDef.h"

// `LIEFER2`: delivery-note lines in `Z_Tavero`, keyed by `BelegNr`, `Pos`.
db::TableDef Tabelle_LIEFER2();
