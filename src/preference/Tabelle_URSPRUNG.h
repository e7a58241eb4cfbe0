#pragma once

#include "platform/db/TableDef.h"

// The certificates of origin: one record per certificate, front page and the
// back page's text in one memo; the master record 2000000000 last in key
// order. Other subsystems write follow-up certificates into it, so the
// layout is theirs too.
db::TableDef Tabelle_URSPRUNG();
