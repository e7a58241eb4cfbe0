#pragma once

#include "platform/db/TableDef.h"

// `VPOS`: forwarding-order positions in `Z_Tavero`, keyed by `BELEGNR`, `POS`.
db::TableDef Tabelle_VPOS();
