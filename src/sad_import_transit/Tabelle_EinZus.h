#pragma once

#include "platform/db/TableDef.h"

// The supplementary sheets for inward processing, keyed by BelegNr;
// 2000000000 is the master record. The logistics hub writes sheets into it
// by field name as well, so order, types and sizes stay as they are.
db::TableDef Tabelle_EinZus();
