// The record locks of rows a statement writes, taken as a cursor takes the
// lock of a record it posts.
#include "Locks.h"

#include "Database.h"
#include "DatabaseError.h"
#include "PostGroup.h"
#include "private/Catalog.h"
#include "private/FieldConvert.h"
#include "private/LockKeys.h"
#include "private/RecordIdentity.h"

#include <QMap>

#include <algorithm>
#include <limits>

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

QList<int> lockFields(const TableDef &def)
{
    QList<int> fields;
    for (const QString &key : def.primaryKey)
        fields << def.fieldIndex(key);
    if (fields.isEmpty())
        fields << 0 << -1;
    return fields;
}

QString recordLockKey(const TableDef &def, const QVariantList &values)
{
    const QList<int> fields = lockFields(def);
    QStringList parts;
    for (int i = 0; i < values.size(); ++i) {
        const int field = fields.value(i, -1);
        parts << (field >= 0 ? detail::fieldText(def.fields[field], values[i]) : values[i].toString());
    }
    return parts.join(QLatin1Char(';'));
}

} // namespace store

namespace {

struct LockedRow
{
    QString key;
    QVariantList values;
};

// The columns of a record's lock key (store::lockFields): the key fields,
// or the first field and the row number.
QStringList lockColumns(Database &database, const QString &table, const TableDef &def)
{
    QStringList columns;
    for (const int field : store::lockFields(def))
        columns << (field >= 0 ? store::quoteIdentifier(def.fields[field].name)
                               : store::rowNumberExpression(database, table));
    return columns;
}

// The columns of a key front equal to its values, then the number column
// compared by each of `numberTests` (" >= ?", " <= ?").
QString frontCondition(const QStringList &frontColumns, const QString &numberColumn, const QStringList &numberTests)
{
    QStringList condition;
    for (const QString &column : frontColumns)
        condition << column + QStringLiteral(" = ?");
    for (const QString &test : numberTests)
        condition << numberColumn + test;
    return condition.join(QLatin1String(" AND "));
}

// The records the condition selects, with their lock keys as a cursor
// locks them.
QList<LockedRow> recordsWhere(Database &database, const QString &table, const QString &condition,
                              const QVariantList &params)
{
    const TableDef def = database.tableDef(table);
    const QStringList columns = lockColumns(database, table, def);
    const QList<int> fields = store::lockFields(def);
    QList<LockedRow> rows;
    database.guarded([&] {
        const std::unique_ptr<store::Statement> select =
            database.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                                 .arg(columns.join(QLatin1String(", ")), store::quoteIdentifier(table), condition));
        for (int i = 0; i < params.size(); ++i)
            select->bind(i, params[i]);
        store::Row row;
        while (select->step()) {
            select->readRow(row);
            QVariantList values;
            for (int i = 0; i < columns.size(); ++i)
                values << (fields[i] < 0 ? QVariant(row.cells[i].integer)
                                         : store::cellValue(row, i, def.fields[fields[i]].type));
            rows.append({store::recordLockKey(def, values), values});
        }
    });
    return rows;
}

QStringList keysOf(const QList<LockedRow> &rows)
{
    QStringList keys;
    keys.reserve(rows.size());
    for (const LockedRow &row : rows)
        keys << row.key;
    return keys;
}

// The whole numbers of the rows below one key front, and the runs they
// make among the front's other rows: a run ends where a row of the front
// that is not among them lies between.
LockManager::LineRuns runsAmongOthers(Database &database, const QString &table, const TableDef &def,
                                      const QByteArray &front, const QVariantList &frontValues,
                                      QList<quint64> numbers)
{
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    const QStringList columns = lockColumns(database, table, def);
    const QString condition = frontCondition(columns.first(frontValues.size()), columns.last(),
                                             {QStringLiteral(" >= ?"), QStringLiteral(" <= ?")});
    LockManager::LineRuns runs{front, {}};
    qsizetype next = 0;
    bool open = false;
    database.guarded([&] {
        const std::unique_ptr<store::Statement> select =
            database.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY %1")
                                 .arg(columns.last(), store::quoteIdentifier(table), condition));
        int parameter = 0;
        for (const QVariant &value : frontValues)
            select->bind(parameter++, value);
        select->bind(parameter++, qint64(numbers.first()));
        select->bind(parameter++, qint64(numbers.last()));
        store::Row row;
        while (select->step()) {
            select->readRow(row);
            std::optional<quint32> read;
            if (row.cells[0].kind == store::Cell::Integer && row.cells[0].integer >= 0)
                read = quint32(row.cells[0].integer);
            else
                read = wholeNumber(row.rawBytes(0));
            if (!read)
                continue;
            const quint64 number = *read;
            while (next < numbers.size() && numbers[next] < number) {
                // Ours but not read back: still one of the run.
                if (!open)
                    runs.numbers.append({numbers[next], numbers[next]});
                runs.numbers.last().second = numbers[next];
                open = true;
                ++next;
            }
            if (next < numbers.size() && numbers[next] == number) {
                if (!open)
                    runs.numbers.append({number, number});
                runs.numbers.last().second = number;
                open = true;
                ++next;
            } else {
                open = false;
            }
        }
    });
    for (; next < numbers.size(); ++next) {
        if (!open)
            runs.numbers.append({numbers[next], numbers[next]});
        runs.numbers.last().second = numbers[next];
        open = true;
    }
    return runs;
}

template<typename Hold>
void holdingForTheTransaction(Database &database, Hold &&hold)
{
    PostGroup::joinStore(database);
    if (!database.inTransaction())
        throw DatabaseError(QStringLiteral("Es ist keine Transaktion aktiv."));
    try {
        hold();
    } catch (...) {
        PostGroup::statementFailed();
        throw;
    }
}

// The rows the condition selects, held as the runs they make among the
// other rows of their key front (a document's lines, in a table without
// key too).
void holdRowsWhere(Database &database, const QString &table, const QString &condition, const QVariantList &params)
{
    const TableDef def = database.tableDef(table);
    const QList<LockedRow> rows = recordsWhere(database, table, condition, params);
    QMap<QByteArray, std::pair<QVariantList, QList<quint64>>> fronts;
    for (const LockedRow &row : rows) {
        const QByteArray key = row.key.toUtf8();
        const qsizetype split = key.lastIndexOf(';');
        const auto number = wholeNumber(QByteArrayView(key).sliced(split + 1));
        if (!number)
            throw DatabaseError(QStringLiteral("Der Datensatz %1 der Tabelle %2 hat keine Nummer im Schlüssel.")
                                    .arg(row.key, table));
        auto &[frontValues, numbers] = fronts[key.first(split + 1)];
        frontValues = row.values.mid(0, row.values.size() - 1);
        numbers << *number;
    }
    QList<LockManager::LineRuns> runs;
    for (auto it = fronts.cbegin(); it != fronts.cend(); ++it) {
        LockManager::LineRuns front = runsAmongOthers(database, table, def, it.key(), it->first, it->second);
        // Runs cut into many by the front's other rows: the span from the
        // first to the last instead, a few blocks however they lie. Rows of
        // the front between them are held too, for the write alone.
        qsizetype blocks = 0;
        for (const auto &[first, last] : std::as_const(front.numbers))
            blocks += blocksOfRun(first, last).size();
        if (blocks > 2 * blockLevels)
            front.numbers = {{front.numbers.first().first, front.numbers.last().second}};
        runs << front;
    }
    database.locks().holdLineRuns(table, runs, keysOf(rows));
}

} // namespace

void lockLinesFrom(Database &database, const QString &tableName, const QVariantList &front, qint64 from)
{
    holdingForTheTransaction(database, [&] {
        const QString table = database.storeTableName(tableName);
        const TableDef def = database.tableDef(table);
        if (def.primaryKey.size() <= front.size()) {
            // Lines without a number in their key (kept in the order
            // written): those whose number field holds `from` or more, a
            // number kept as text read as the number it holds, held as the
            // runs their row numbers make among their document's rows.
            QStringList frontColumns;
            for (int i = 0; i < front.size(); ++i)
                frontColumns << database.quote(def.fields.value(i).name);
            const FieldDef number = def.fields.value(front.size());
            const QString column = database.quote(number.name);
            holdRowsWhere(database, table,
                          frontCondition(frontColumns,
                                         number.type == FieldType::Alpha ? database.wholeNumberOf(column) : column,
                                         {QStringLiteral(" >= ?")}),
                          QVariantList(front) << from);
            return;
        }
        const QStringList columns = lockColumns(database, table, def);
        const QList<LockedRow> rows =
            recordsWhere(database, table, frontCondition(columns.first(front.size()), columns[front.size()], {QStringLiteral(" >= ?")}),
                         QVariantList(front) << from);
        const QString frontText = front.isEmpty() ? QString() : store::recordLockKey(def, front) + QLatin1Char(';');
        const quint64 last = std::numeric_limits<quint32>::max();
        const quint64 first = quint64(std::clamp<qint64>(from, 0, qint64(last)));
        database.locks().holdLineRuns(table, {{frontText.toUtf8(), {{first, last}}}}, keysOf(rows));
    });
}

void lockRecordsWhere(Database &database, const QString &tableName, const QString &condition,
                      const QVariantList &params)
{
    holdingForTheTransaction(database,
                             [&] { holdRowsWhere(database, database.storeTableName(tableName), condition, params); });
}

bool recordsHeldWhere(Database &database, const QString &tableName, const QString &condition,
                      const QVariantList &params)
{
    const QString table = database.storeTableName(tableName);
    const QStringList keys = keysOf(recordsWhere(database, table, condition, params));
    if (keys.isEmpty())
        return false;
    const RecordLocksLook look = database.locks().lookAtRecords(table);
    return std::ranges::any_of(keys, [&look](const QString &key) { return look.heldRecord(key.toUtf8()); });
}

} // namespace db
