#pragma once

#include "platform/db/TableDef.h"

// The domestic parcel cards: one record per card, the master record
// 2000000000 an ordinary row of the list, the lock mark last.
db::TableDef Tabelle_PacketInland();
