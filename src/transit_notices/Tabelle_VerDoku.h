#pragma once

#include "platform/db/TableDef.h"

// The accompanying administrative documents: one header per document keyed
// by BelegNr, 2000000000 the master record; AnzPos counts its positions.
db::TableDef Tabelle_VerDoku();
