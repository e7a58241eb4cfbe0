#pragma once

#include "platform/db/TableDef.h"

// The T5 control copy: headers in T5 (2000000000 is the master record),
// items in T5Folg keyed by belegnr and pos.
db::TableDef Tabelle_T5();
db::TableDef Tabelle_T5Folg();

namespace transit_notices {

// Registers the T5 tables with the schema catalogue; calling it again
// changes nothing.
void t5TabellenAnmelden();

} // namespace transit_notices
