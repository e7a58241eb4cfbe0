#pragma once

#include "platform/db/TableDef.h"

// The header of a collective customs declaration (form 0415 with its
// supplementary sheet 0416).
db::TableDef Tabelle_H_0415();
