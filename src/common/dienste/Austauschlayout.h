#pragma once

#include "platform/db/TableDef.h"
#include "platform/files/formats/ForeignData.h"

// The fields a table exchanges with the files of other systems (the invoice
// and logistics imports and exports, the master-data ones): every field in
// table order but the lock mark IsLockedByUser, which is this program's own
// and no part of any file it reads or writes.
db::TableDef Austauschlayout(const db::TableDef &tabelle);

// A table's rows, as read for a file, with those fields only.
files::ForeignData Austauschdaten(files::ForeignData daten);
