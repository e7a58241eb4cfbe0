#include "BulkDelete.h"

#include "Database.h"
#include "DatabaseError.h"
#include "Locks.h"
#include "PostGroup.h"
#include "TableDef.h"
#include "private/FieldConvert.h"
#include "private/RecordIdentity.h"
#include "private/StoreStatement.h"

#include <charconv>
#include <functional>
#include <optional>
#include <vector>

namespace db {

namespace {

// The columns a record's lock is keyed by, as a cursor keys it (Table,
// store::lockFields): the primary key's fields, or the first field and the
// row number of a table without one.
struct Identity
{
    QStringList columns;
    // Their fields; -1 for the row number.
    QList<int> fields;
};

Identity identityOf(Database &database, const QString &tableName, const TableDef &def)
{
    Identity identity;
    identity.fields = store::lockFields(def);
    for (const int field : std::as_const(identity.fields))
        identity.columns << (field >= 0 ? database.quote(def.fields[field].name)
                                        : store::rowNumberExpression(database, database.storeTableName(tableName)));
    return identity;
}

// The key text of a record as the cursor's lock names it (the parts as the
// fields show them, joined by ';'), in UTF-8, into `key`. Whole numbers,
// nearly every key, are written where they lie.
void keyText(QByteArray &key, const store::Row &row, const Identity &identity, const TableDef &def)
{
    key.resize(0);
    for (int i = 0; i < identity.columns.size(); ++i) {
        if (i > 0)
            key += ';';
        const store::Cell &cell = row.cells[i];
        const std::optional<FieldType> type =
            identity.fields[i] < 0 ? std::nullopt : std::optional(def.fields[identity.fields[i]].type);
        const bool whole = !type || *type == FieldType::Short || *type == FieldType::Long || *type == FieldType::AutoInc;
        if (whole && cell.kind == store::Cell::Integer) {
            char digits[24];
            // A key field holds an int, as the cursor reads it.
            const qint64 value = type ? qint64(int(cell.integer)) : cell.integer;
            key.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr - digits);
        } else if (type) {
            key += detail::fieldText(def.fields[identity.fields[i]], store::cellValue(row, i, *type)).toUtf8();
        } else {
            key += row.text(i).toUtf8();
        }
    }
}

} // namespace

struct BulkDelete::Private
{
    explicit Private(Database &database) : database(database) {}

    // SQLite: the records deleted from one table, for the look at the end.
    struct Deleted
    {
        QString tableName;
        // Where each record's lock lies (RecordLocksLook::place).
        QList<quint64> places;
        // The naming fields' values, record after record.
        QVariantList naming;
        int namingCount = 0;
    };

    // Reads the records of the statement (identity, then naming columns),
    // each with its key text.
    static void read(store::Statement &statement, const Identity &identity, const TableDef &def,
                     const std::function<void(const QByteArray &key, const store::Row &row)> &each)
    {
        store::Row row;
        QByteArray key;
        while (statement.step()) {
            statement.readRow(row);
            keyText(key, row, identity, def);
            each(key, row);
        }
    }

    Database &database;
    QList<Deleted> tables;
    // PostgreSQL: the deleted records held elsewhere, found before they went.
    QList<Held> held;
};

BulkDelete::BulkDelete(Database &database) : d(std::make_unique<Private>(database)) {}

BulkDelete::~BulkDelete() = default;

int BulkDelete::remove(const QString &tableName, const QString &condition, const QVariantList &params,
                       const QStringList &naming)
{
    Database &database = d->database;
    if (!database.inTransaction() && !PostGroup::active())
        throw DatabaseError(QStringLiteral("Es ist keine Transaktion aktiv."));
    const TableDef def = database.tableDef(tableName);
    const Identity identity = identityOf(database, tableName, def);
    QList<int> namingFields;
    QStringList columns = identity.columns;
    for (const QString &name : naming) {
        const int field = def.fieldIndex(name);
        if (field < 0)
            throw DatabaseError(QStringLiteral("Das Feld %1 der Tabelle %2 ist nicht erklärt.").arg(name, tableName));
        namingFields << field;
        columns << database.quote(def.fields[field].name);
    }
    const auto addNaming = [&](QVariantList &values, const store::Row &row) {
        for (int i = 0; i < namingFields.size(); ++i)
            values << store::cellValue(row, int(identity.columns.size()) + i, def.fields[namingFields[i]].type);
    };
    const auto heldRecord = [&](const store::Row &row) {
        Held record{tableName, {}};
        addNaming(record.naming, row);
        return record;
    };
    const QString table = database.quote(database.storeTableName(tableName));
    const QString reading = QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(columns.join(u','), table, condition);
    const bool postgres = database.backend() == Database::Backend::PostgreSQL;
    Private::Deleted deleted{tableName, {}, {}, int(namingFields.size())};
    QList<Held> held;
    int count = 0;
    PostGroup::joinStore(database);
    // Outlive guarded(): PostgreSQL frees a prepared statement only once the
    // failed part of the transaction is rolled back.
    std::vector<std::unique_ptr<store::Statement>> statements;
    const auto prepared = [&](const QString &sql, const QVariantList &values) -> store::Statement & {
        statements.push_back(database.prepare(sql));
        for (int i = 0; i < values.size(); ++i)
            statements.back()->bind(i, values[i]);
        return *statements.back();
    };
    try {
        database.guarded([&] {
            if (postgres) {
                // The look comes first, in the write: the records whose keys
                // start with a group held elsewhere are read and looked at
                // closely, the others go unread. Whoever begins editing one
                // after the look finds it deleted when he posts.
                const RecordLocksLook look = database.locks().lookAtRecords(tableName);
                const std::optional<QList<qint64>> groups = look.groups();
                if (!groups || !groups->isEmpty()) {
                    QString closer = reading;
                    if (groups) {
                        QStringList numbers;
                        for (qint64 group : *groups)
                            numbers << QString::number(group);
                        closer += QStringLiteral(" AND %1 IN (%2)").arg(identity.columns.first(), numbers.join(u','));
                    }
                    Private::read(prepared(closer, params), identity, def,
                                  [&](const QByteArray &key, const store::Row &row) {
                                      if (look.held(look.place(key)))
                                          held << heldRecord(row);
                                  });
                }
            } else {
                // Read just before they go, in the write that holds the
                // whole store; looked at once they are gone (heldElsewhere).
                const RecordLocksLook places = database.locks().lookAtRecords(tableName);
                Private::read(prepared(reading, params), identity, def,
                              [&](const QByteArray &key, const store::Row &row) {
                                  deleted.places << places.place(key);
                                  addNaming(deleted.naming, row);
                              });
            }
            count = prepared(QStringLiteral("DELETE FROM %1 WHERE %2").arg(table, condition), params).execute();
        });
    } catch (...) {
        PostGroup::statementFailed();
        throw;
    }
    d->held << held;
    if (!deleted.places.isEmpty())
        d->tables << std::move(deleted);
    return count;
}

QList<BulkDelete::Held> BulkDelete::heldElsewhere()
{
    QList<Held> held = d->held;
    for (const Private::Deleted &deleted : std::as_const(d->tables)) {
        const RecordLocksLook look = d->database.locks().lookAtRecords(deleted.tableName);
        for (qsizetype i = 0; i < deleted.places.size(); ++i) {
            if (look.held(deleted.places[i]))
                held << Held{deleted.tableName, deleted.naming.mid(i * deleted.namingCount, deleted.namingCount)};
        }
    }
    return held;
}

} // namespace db
