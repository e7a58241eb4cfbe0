#pragma once

#include "StoreStatement.h"
#include "platform/db/TableDef.h"

#include <QSet>
#include <QString>
#include <QStringList>

namespace db {
class Database;
}

// Inside platform/db: the SQL that creates tables and indexes, and the
// reading of a table's layout back from the store's own catalogue.
namespace db::store {

QString quoteIdentifier(const QString &name);
QString columnType(Dialect dialect, const FieldDef &field);
QString columnDefinition(Dialect dialect, const FieldDef &field, bool notNull);
// The index's name in the store: index names are per schema there, so the
// table's name goes in front ("EINHEIT.iBez").
QString indexStoreName(const QString &tableName, const QString &indexName);
// CREATE TABLE followed by the CREATE INDEX statements.
QStringList createTableSql(Dialect dialect, const TableDef &def);
QString createIndexSql(Dialect dialect, const TableDef &def, const IndexDef &index);
bool isKeyField(const TableDef &def, int fieldIndex);
// A field that may hold null (sorts first).
bool isNullable(const TableDef &def, int fieldIndex);
bool isTextType(FieldType type);
// On SQLite a single Long key is the rowid itself; secondary indexes then
// carry it without being told.
bool keyIsRowId(Dialect dialect, const TableDef &def);

// The table carries the row number (Database::rowIdColumn): every table on
// PostgreSQL, on SQLite a table without key or with a key of several fields,
// the last of which may be renumbered (the lines of a document).
bool carriesRowNumber(Dialect dialect, const TableDef &def);

// The stored layout matches the declared one: the same fields in the same
// order with the same types and sizes, the same key and indexes.
bool matchesDeclared(const TableDef &stored, const TableDef &declared);

struct StoredLayout
{
    TableDef def;
    // The hidden row number (Database::rowIdColumn) of a table without key.
    bool rowIdColumn = false;
    // The table carries that column, with or without key.
    bool rowNumber = false;
};

struct StoredTables
{
    QStringList names;
    // Lower-case names of the tables whose layout this connection may not
    // change: on PostgreSQL those of another role, unless this one takes
    // that role's rights (is a member that inherits them), and those in a
    // schema where it may not create.
    QSet<QString> othersLayouts;
};
StoredTables readTables(Database &database, Dialect dialect);
StoredLayout readLayout(Database &database, Dialect dialect, const QString &storeName);

} // namespace db::store
