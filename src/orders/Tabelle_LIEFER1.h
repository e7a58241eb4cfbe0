#pragma once

#include "platform/db/TableDef.h"

// `LIEFER1`: delivery-note header in `Z_Tavero`, keyed by `BelegNr`; number
// and date first for the shared copy routines, the lock mark last.
db::TableDef Tabelle_LIEFER1();
