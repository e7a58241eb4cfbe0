#pragma once

#include "platform/db/TableDef.h"

// The discharge notices from inward processing (form 0243): one header per
// notice keyed by BELEGNR, 2000000000 the master record; fields no form
// edits are kept as they are.
db::TableDef Tabelle_Abmeldung();
