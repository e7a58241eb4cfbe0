#pragma once

#include "StoreStatement.h"
#include "platform/db/TableDef.h"

#include <QString>
#include <QVariantList>

namespace db {
class Database;
}

// Inside platform/db: what identifies a record to its lock, the same for a
// cursor (Table) and for a statement that writes rows (lockRecordsWhere).
namespace db::store {

// The row number that identifies a record of a table without key: the
// hidden column where we created the table, SQLite's own rowid otherwise.
QString rowNumberExpression(Database &database, const QString &storeName);

// The fields a record's lock is taken under: the key's, or, where the
// table has none, its first field and then the row number (-1): the rows
// of a table without key lie below their first field's value (a line
// below its document), as a key's parts do, so that a run of them is
// bounded by the rows of that value alone.
QList<int> lockFields(const TableDef &def);
// The text a record's lock is taken under: the values of its lockFields
// as their fields show them, joined by ';'.
QString recordLockKey(const TableDef &def, const QVariantList &values);

} // namespace db::store
