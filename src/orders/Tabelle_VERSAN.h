#pragma once

#include "platform/db/TableDef.h"

// `VERSAN`: forwarding-order header in the data store `Z_Tavero`, keyed by
// `BELEGNR`; number and date stand first because the shared copy routines
// address them by position, the lock mark last.
db::TableDef Tabelle_VERSAN();
