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

// The text a record's lock is taken under: its key values in the key's
// order as their fields show them, or its row number where the table has
// no key.
QString recordLockKey(const TableDef &def, const QVariantList &identity);

} // namespace db::store
