#pragma once

#include "platform/db/TableDef.h"
#include "platform/files/DelimitedSource.h"
#include "platform/files/formats/ForeignData.h"

#include <memory>

// The fields a table exchanges with the files of other systems (the invoice
// and logistics imports and exports, the master-data ones): every field in
// table order but the lock mark IsLockedByUser, which is this program's own
// and no part of any file it reads or writes.
db::TableDef Austauschlayout(const db::TableDef &tabelle);

// A table's rows, as read for a file, with those fields only.
files::ForeignData Austauschdaten(files::ForeignData daten);

// A table's delimited exchange file, read in the table's exchange layout:
// every delimited import (master data, logistics, invoices) opens its file
// here.
std::unique_ptr<files::DelimitedSource> Austauschtext(const QString &datei, const files::DelimitedFormat &format,
                                                      const db::TableDef &tabelle);
