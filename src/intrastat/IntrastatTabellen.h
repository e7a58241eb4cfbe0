#pragma once

#include "platform/db/TableDef.h"

// The Intrastat declarations: arrivals in INTRAE with their lines in
// INTRAE_X, dispatches in INTRAV and INTRAV_X, both pairs of one layout;
// 2000000000 is the master record of each.
db::TableDef Tabelle_INTRAE();
db::TableDef Tabelle_INTRAV();
db::TableDef Tabelle_INTRAE_X();
db::TableDef Tabelle_INTRAV_X();

namespace intrastat {

// Registers the four tables with the schema catalogue; calling it again
// changes nothing.
void tabellenAnmelden();

} // namespace intrastat
