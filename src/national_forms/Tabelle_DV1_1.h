#pragma once

#include "platform/db/TableDef.h"

// The header of a customs value declaration D.V.1: boxes 1 to 10 of the
// front of form 0464, one record a document.
db::TableDef Tabelle_DV1_1();
