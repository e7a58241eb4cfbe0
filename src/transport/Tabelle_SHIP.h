#pragma once

#include "platform/db/TableDef.h"

// The shipper's declarations for dangerous goods: one header per
// declaration, the master record 2000000000 hidden from the list. The
// logistics transfer writes into it as well.
db::TableDef Tabelle_SHIP();
