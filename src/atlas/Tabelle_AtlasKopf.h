#pragma once

#include "platform/db/TableDef.h"

// The header of an ATLAS export declaration, one record per declaration
// keyed by BelegNr; 2000000000 is the master record.
db::TableDef Tabelle_AtlasKopf();
