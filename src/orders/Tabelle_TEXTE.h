#pragma once

#include "platform/db/TableDef.h"

// TEXTE.DB, the calculation lines of an order (subtotals, surcharges,
// discounts, VAT, grand total, rules), keyed by Belegnr and Pos; Pos is the
// order in which they are computed and printed.
db::TableDef Tabelle_TEXTE();
