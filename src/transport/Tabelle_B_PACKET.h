#pragma once

#include "platform/db/TableDef.h"

// The international parcel cards: one record per card, the master record
// 2000000000 last in key order. Orders, export and ATLAS declarations write
// cards into it as well, so the layout is theirs too.
db::TableDef Tabelle_B_PACKET();
