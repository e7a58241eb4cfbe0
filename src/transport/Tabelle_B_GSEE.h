#pragma once

#include "platform/db/TableDef.h"

// The IMO dangerous-goods declarations: one record per declaration, its
// thirteen goods rows held as numbered fields; the master record 2000000000
// is an ordinary row. The logistics transfer writes into it as well.
db::TableDef Tabelle_B_GSEE();
