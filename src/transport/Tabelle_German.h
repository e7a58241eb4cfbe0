#pragma once

#include "platform/db/TableDef.h"

// The German Parcel labels: one record per label, the master record
// 2000000000 an ordinary row of the list. The order form writes labels into
// it as well, so the layout is theirs too.
db::TableDef Tabelle_German();
