#pragma once

#include "platform/db/TableDef.h"

// ARTIKE.DB, the positions of an order, keyed by Belegnr and Pos. The
// invoice import and export copy them by field position.
db::TableDef Tabelle_ARTIKE();
