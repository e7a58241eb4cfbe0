#pragma once

#include "platform/db/TableDef.h"

// The logistics positions; DM, EURO and Bestland stay the last three fields
// (the delimited import reads them as two logical values and a text).
db::TableDef Tabelle_LogPos();
