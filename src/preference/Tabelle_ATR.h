#pragma once

#include "platform/db/TableDef.h"

// The A.TR. movement certificates, one record per certificate keyed by
// Belegnr; 2000000000 is the master record.
db::TableDef Tabelle_ATR();
