#pragma once

#include "platform/db/TableDef.h"

// The supplier declarations, single and long-term in one table, keyed by
// BelegNr; 2000000000 is the master record.
db::TableDef Tabelle_Lieferantenerklaerung();
