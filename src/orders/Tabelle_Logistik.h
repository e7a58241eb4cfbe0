#pragma once

#include "platform/db/TableDef.h"

// The logistics headers: the 73 fields in the order the import copies them,
// then the lock mark.
db::TableDef Tabelle_Logistik();
