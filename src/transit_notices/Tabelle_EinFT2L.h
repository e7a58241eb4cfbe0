#pragma once

#include "platform/db/TableDef.h"

// The T2L items, keyed by (BelegNr, Pos), positions 1..n.
db::TableDef Tabelle_EinFT2L();
