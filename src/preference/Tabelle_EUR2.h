#pragma once

#include "platform/db/TableDef.h"

// The EUR.2 forms, one record per form keyed by belegnr; 2000000000 is the
// master record.
db::TableDef Tabelle_EUR2();
