#pragma once

#include "platform/db/TableDef.h"

// The four customs notices, one record per notice keyed by BelegNr with the
// date as second field; 2000000000 is each one's master record. Copies go
// field by field: order, spelling and sizes stay as the paper forms' boxes
// hold them.
db::TableDef Tabelle_SummarAnmeldung();
db::TableDef Tabelle_NachwRueckEig();
db::TableDef Tabelle_AnschreibMit();
db::TableDef Tabelle_GestAusfuhr();

namespace transit_notices {

// Registers the notices' tables with the schema catalogue; calling it again
// changes nothing.
void zollmitteilungTabellenAnmelden();

} // namespace transit_notices
