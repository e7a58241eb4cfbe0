#pragma once

#include "platform/db/TableDef.h"

// RECHNUNG.DB, the order and invoice header, keyed by Belegnr. Its presence
// marks a valid data directory. The invoice import and export go by field
// position, so the order of the fields is part of the file format.
db::TableDef Tabelle_RECHNUNG();
