#pragma once

#include "platform/db/TableDef.h"

// The item sheets of a D.V.1: one record a sheet with two goods columns
// (boxes 10 to 28 of the form's back); every amount kept as text.
db::TableDef Tabelle_DV1_2();
