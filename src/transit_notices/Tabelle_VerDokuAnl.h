#pragma once

#include "platform/db/TableDef.h"

// The goods positions (boxes 18 to 22) of the accompanying administrative
// documents, keyed by BelegNr and Pos.
db::TableDef Tabelle_VerDokuAnl();
