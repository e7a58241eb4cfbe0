#pragma once

#include "platform/db/TableDef.h"

// The items of a collective customs declaration, four to a printed sheet.
db::TableDef Tabelle_P_0415();
