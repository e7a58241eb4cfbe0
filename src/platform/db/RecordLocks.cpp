// The record locks of rows a statement writes, taken as a cursor takes the
// lock of a record it posts.
#include "Locks.h"

#include "Database.h"
#include "DatabaseError.h"
#include "PostGroup.h"
#include "private/Catalog.h"
#include "private/FieldConvert.h"
#include "private/RecordIdentity.h"

#include <algorithm>

namespace db {

namespace store {

QString rowNumberExpression(Database &database, const QString &storeName)
{
    if (database.hasRowIdColumn(storeName))
        return quoteIdentifier(Database::rowIdColumn());
    if (database.backend() == Database::Backend::SQLite)
        return QStringLiteral("rowid");
    throw DatabaseError(QStringLiteral("Die Tabelle %1 hat weder Schlüssel noch Zeilennummer.").arg(storeName));
}

QString recordLockKey(const TableDef &def, const QVariantList &identity)
{
    QStringList parts;
    for (int i = 0; i < identity.size(); ++i) {
        const int field = i < def.primaryKey.size() ? def.fieldIndex(def.primaryKey[i]) : -1;
        parts << (field >= 0 ? detail::fieldText(def.fields[field], identity[i]) : identity[i].toString());
    }
    return parts.join(QLatin1Char(';'));
}

} // namespace store

namespace {

// The lock keys of the records the condition selects, as a cursor locks them.
QStringList recordKeysWhere(Database &database, const QString &table, const QString &condition,
                            const QVariantList &params)
{
    const TableDef def = database.tableDef(table);
    // The identity as a cursor reads it: the key fields, or the row number.
    QStringList columns;
    QList<int> keyFields;
    for (const QString &key : def.primaryKey) {
        keyFields << def.fieldIndex(key);
        columns << store::quoteIdentifier(def.fields[keyFields.last()].name);
    }
    if (keyFields.isEmpty())
        columns << store::rowNumberExpression(database, table);
    QStringList keys;
    database.guarded([&] {
        const std::unique_ptr<store::Statement> select =
            database.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                                 .arg(columns.join(QLatin1String(", ")), store::quoteIdentifier(table), condition));
        for (int i = 0; i < params.size(); ++i)
            select->bind(i, params[i]);
        store::Row row;
        while (select->step()) {
            select->readRow(row);
            QVariantList identity;
            for (int i = 0; i < columns.size(); ++i)
                identity << (keyFields.isEmpty() ? QVariant(row.cells[i].integer)
                                                 : store::cellValue(row, i, def.fields[keyFields[i]].type));
            keys << store::recordLockKey(def, identity);
        }
    });
    return keys;
}

} // namespace

void lockRecordsWhere(Database &database, const QString &tableName, const QString &condition,
                      const QVariantList &params)
{
    PostGroup::joinStore(database);
    if (!database.inTransaction())
        throw DatabaseError(QStringLiteral("Es ist keine Transaktion aktiv."));
    try {
        const QString table = database.storeTableName(tableName);
        database.locks().lockRecordsForTransaction(table, recordKeysWhere(database, table, condition, params));
    } catch (...) {
        PostGroup::statementFailed();
        throw;
    }
}

bool recordsHeldWhere(Database &database, const QString &tableName, const QString &condition,
                      const QVariantList &params)
{
    const QString table = database.storeTableName(tableName);
    const QStringList keys = recordKeysWhere(database, table, condition, params);
    if (keys.isEmpty())
        return false;
    const RecordLocksLook look = database.locks().lookAtRecords(table);
    return std::ranges::any_of(keys, [&look](const QString &key) { return look.held(look.place(key.toUtf8())); });
}

} // namespace db
