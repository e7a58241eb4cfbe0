#pragma once

#include "platform/db/TableDef.h"

// The dangerous-goods lines of the shipper's declarations, keyed by the
// declaration's number and the line's.
db::TableDef Tabelle_SHIP1();
