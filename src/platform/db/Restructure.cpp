/*
 * Changes the layout of tables that may already hold records, and creates missing ones. The field
 * operations take the table exclusively, read its layout under that hold and derive a new TableDef
 * from it. Simple changes then go to the store as an ALTER TABLE; the others go through Rebuild,
 * which renames the old table, copies its rows into a new one and drops the old one in a single
 * transaction. After an ALTER or a rebuild the cached layouts are forgotten, as the next operation
 * would otherwise start from the old one.
 */
#include "Restructure.h"

#include "private/Catalog.h"
#include "Database.h"
#include "DatabaseError.h"
#include "private/StoreStatement.h"
#include "Locks.h"
#include "private/RecordCopy.h"
#include "private/StoreConnection.h"

#include <QSet>
#include <optional>

namespace db {

namespace {

store::Dialect dialectOf(const Database &database)
{
    return database.backend() == Database::Backend::SQLite ? store::Dialect::SQLite
                                                           : store::Dialect::PostgreSQL;
}

void openIfClosed(Database &database)
{
    if (!database.isOpen())
        database.open();
}

// The definition gets the name as the store spells it, so that quoted names in later SQL meet the
// table however the caller wrote it.
TableDef existingTable(Database &database, const QString &tableName)
{
    openIfClosed(database);
    if (!database.tableExists(tableName))
        throw DatabaseError(QStringLiteral("Die Tabelle %1 existiert nicht.").arg(normalizedTableName(tableName)));
    TableDef def = database.tableDef(tableName);
    def.name = database.storeTableName(tableName);
    return def;
}

// Lets HeldTable open the database inside its initialiser list, before the hold is taken on it.
Database &opened(Database &database)
{
    openIfClosed(database);
    return database;
}

// What the store holds now, not what this connection read before.
TableDef currentTable(Database &database, const QString &tableName)
{
    database.forgetLayouts();
    return existingTable(database, tableName);
}

// A table held exclusively, with its layout as the store holds it now. The
// layout is read only under the hold: until then another workstation may be
// rebuilding the table (a look at its catalogue meanwhile can fail halfway),
// and what this connection read before may be the layout it rebuilt.
struct HeldTable
{
    HeldTable(Database &database, const QString &tableName)
        : hold(opened(database), tableName, true), def(currentTable(database, tableName))
    {
    }

    // The order of these two members matters: they are initialised as declared, so the hold is in
    // place before def is read. Swapped, the layout would be read unprotected.
    TableHold hold;
    TableDef def;
};

// Throws for an unknown field, so callers may index def.fields with the result unchecked.
// checkLayout calls it for the exception alone.
int fieldPosition(const TableDef &def, const QString &fieldName)
{
    const int index = def.fieldIndex(fieldName);
    if (index < 0)
        throw DatabaseError(QStringLiteral("Das Feld %1 gibt es in der Tabelle %2 nicht.").arg(fieldName, def.name));
    return index;
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// PostgreSQL cuts longer names silently, which would lose the field.
void checkFieldName(const QString &name, const QString &tableName)
{
    if (name.trimmed().isEmpty())
        throw DatabaseError(QStringLiteral("Ein Feld der Tabelle %1 hat keinen Namen.").arg(tableName));
    // Counted in UTF-8 bytes, not characters: 63 plain ASCII letters pass, while 32 umlauts take
    // 64 bytes and are refused.
    if (name.toUtf8().size() > 63)
        throw DatabaseError(QStringLiteral("Der Feldname %1 ist zu lang.").arg(name));
}

// Throws at the first rule a layout breaks, before any SQL is made from it. Field names must be
// unique regardless of case, and the key and the indexes may name only fields of the layout. An
// empty primary key is allowed.
void checkLayout(const TableDef &def)
{
    if (def.fields.isEmpty())
        throw DatabaseError(QStringLiteral("Die Tabelle %1 hat keine Felder.").arg(def.name));
    QSet<QString> names;
    for (const FieldDef &field : def.fields) {
        checkFieldName(field.name, def.name);
        if (sameName(field.name, Database::rowIdColumn()))
            throw DatabaseError(QStringLiteral("Der Feldname %1 ist reserviert.").arg(field.name));
        // "Ort" and "ORT" both fold to "ort" and count as the same field, as fieldPosition and
        // sameName are used without regard to spelling elsewhere.
        const QString folded = field.name.toLower();
        if (names.contains(folded))
            throw DatabaseError(QStringLiteral("Das Feld %1 kommt in der Tabelle %2 doppelt vor.")
                                    .arg(field.name, def.name));
        names.insert(folded);
    }
    for (const QString &key : def.primaryKey)
        fieldPosition(def, key);
    QSet<QString> indexNames;
    for (const IndexDef &index : def.indexes) {
        if (index.name.trimmed().isEmpty() || index.fields.isEmpty())
            throw DatabaseError(QStringLiteral("Ungültiger Index für die Tabelle %1.").arg(def.name));
        if (indexNames.contains(index.name.toLower()))
            throw DatabaseError(QStringLiteral("Den Index %1 gibt es in der Tabelle %2 schon.")
                                    .arg(index.name, def.name));
        indexNames.insert(index.name.toLower());
        for (const QString &field : index.fields)
            fieldPosition(def, field);
    }
}

QString quotedList(const Database &database, const QStringList &names)
{
    QStringList quoted;
    for (const QString &name : names)
        quoted << database.quote(name);
    return quoted.join(QLatin1String(", "));
}

// The first row settles the answer, so a large table is not counted.
bool hasRows(Database &database, const QString &storeName)
{
    auto statement = database.prepare(QStringLiteral("SELECT 1 FROM %1 LIMIT 1").arg(database.quote(storeName)));
    return statement->step();
}

// The row number may arrive as an integer cell or as text, depending on the store; parsing the
// text lets the copy bind a number either way.
QVariant rowIdOf(const store::Row &row, int column)
{
    const store::Cell &cell = row.cells[column];
    if (cell.kind == store::Cell::Integer)
        return cell.integer;
    return row.text(column).toLongLong();
}

// The rows of a query, read while other statements write on the same
// connection. PostgreSQL would drop the rest of a pending result at the next
// statement, so there the rows come through a cursor in complete portions.
class RowReader
{
public:
    RowReader(Database &database, const QString &select) : database_(database)
    {
        if (database.backend() == Database::Backend::SQLite) {
            statement_ = database.prepare(select);
        } else {
            // PostgreSQL allows such a cursor only inside a transaction, which run() has begun
            // before it copies. The name is fixed, so only one reader can be open on a connection
            // at a time.
            database.execute(QStringLiteral("DECLARE razazu_umbau NO SCROLL CURSOR FOR ") + select);
            declared_ = true;
        }
    }
    // May run while an exception from the copy is on its way, so nothing may leave it. PostgreSQL
    // refuses the CLOSE in a transaction that has already failed.
    ~RowReader()
    {
        if (!declared_)
            return;
        try {
            database_.execute(QStringLiteral("CLOSE razazu_umbau"));
        } catch (const DatabaseError &) {
            // The transaction that holds the cursor is rolled back then anyway.
        }
    }
    RowReader(const RowReader &) = delete;
    RowReader &operator=(const RowReader &) = delete;

    // Fills row and returns true, or returns false once the rows are used up. Rows come in the
    // order of the select, which the numbering of new AutoInc fields relies on.
    bool next(store::Row &row)
    {
        if (statement_) {
            if (!statement_->step())
                return false;
            statement_->readRow(row);
            return true;
        }
        // The portion is used up, so the next one is read to its end before any row is handed out.
        // 12000 rows come as 5000, 5000 and 2000, and the short portion sets finished_, which
        // saves another FETCH. Exactly 10000 rows need a third, empty one to find the end.
        if (position_ == portion_.size()) {
            if (finished_)
                return false;
            portion_.clear();
            position_ = 0;
            auto fetch = database_.prepare(QStringLiteral("FETCH FORWARD 5000 FROM razazu_umbau"));
            store::Row fetched;
            while (fetch->step()) {
                fetch->readRow(fetched);
                portion_.push_back(fetched);
            }
            finished_ = portion_.size() < 5000;
            if (portion_.empty())
                return false;
        }
        // Each buffered row is handed out once, so it can be moved instead of copied.
        row = std::move(portion_[position_++]);
        return true;
    }

private:
    Database &database_;
    std::unique_ptr<store::Statement> statement_;
    bool declared_ = false;
    std::vector<store::Row> portion_;
    size_t position_ = 0;
    bool finished_ = false;
};

// What each field of the new layout is filled from.
struct FieldSource
{
    FieldDef target;
    std::optional<FieldDef> source;   // none: a new, empty field
};

class Rebuild
{
public:
    // Decides for each new field which old field fills it; the store is not touched yet, so a bad
    // layout fails here without a trace. sourceFieldOf maps new names to old ones, compared
    // without regard to case, and a field not listed there takes the old field of its own name.
    Rebuild(Database &database, const TableDef &oldDef, TableDef newDef, bool oldHasRowId,
            const QHash<QString, QString> &sourceFieldOf)
        : database_(database), dialect_(dialectOf(database)), old_(oldDef), new_(std::move(newDef)),
          oldHasRowId_(oldHasRowId)
    {
        new_.name = old_.name;
        checkLayout(new_);
        for (const FieldDef &field : new_.fields) {
            FieldSource entry;
            entry.target = field;
            QString sourceName = field.name;
            for (auto it = sourceFieldOf.begin(); it != sourceFieldOf.end(); ++it) {
                if (sameName(it.key(), field.name))
                    sourceName = it.value();
            }
            const int index = old_.fieldIndex(sourceName);
            // A field without a counterpart is new and starts empty. If the caller named a source
            // that does not exist, that is an error instead, because the data meant for the field
            // would be lost silently.
            if (index >= 0)
                entry.source = old_.fields[index];
            else if (!sameName(sourceName, field.name))
                throw DatabaseError(QStringLiteral("Das Feld %1 gibt es in der Tabelle %2 nicht.")
                                        .arg(sourceName, old_.name));
            sources_ << entry;
        }
        // The old row numbers move along only if the new layout still has no primary key.
        // Otherwise the copy does not name that column at all.
        keepRowId_ = oldHasRowId_ && new_.primaryKey.isEmpty();
        // The old table's name while both exist. If a table of this name is already there, the
        // rename in run() fails before any record is copied.
        oldName_ = old_.name + QStringLiteral("_razazu_alt");
    }

    // One transaction spans all steps, including the ones that change tables, which both stores
    // can roll back. Until the commit a failure therefore leaves the old table with its name,
    // records and indexes.
    void run()
    {
        Transaction transaction(database_);
        // Index names carry the table's name: the old ones go first so the
        // new table can take them.
        for (const IndexDef &index : old_.indexes)
            database_.execute(QStringLiteral("DROP INDEX %1")
                                  .arg(database_.quote(store::indexStoreName(old_.name, index.name))));
        // Frees the name for the new table while the old records stay readable as the source of
        // the copy.
        database_.execute(QStringLiteral("ALTER TABLE %1 RENAME TO %2")
                              .arg(database_.quote(old_.name), database_.quote(oldName_)));
        TableDef bare = new_;
        bare.indexes.clear();
        database_.execute(store::createTableSql(dialect_, bare).first());
        // Copying inside the store takes one statement and moves no row through this program, so
        // the slower way is used only if a value has to be converted here.
        if (needsRowByRowCopy())
            copyRowByRow();
        else
            copyInStore();
        // Must come before the DROP, which is the last moment the two tables can be compared.
        checkEveryRecordCopied();
        database_.execute(QStringLiteral("DROP TABLE %1").arg(database_.quote(oldName_)));
        // Built after the copy: one sort per index instead of a tree grown
        // row by row. A unique index the data violates fails here.
        for (const IndexDef &index : new_.indexes)
            database_.execute(store::createIndexSql(dialect_, new_, index));
        // The layout cache still knows the old table under this name.
        database_.forgetLayouts();
        // The copy wrote explicit numbers, and PostgreSQL does not move an identity sequence for
        // those. Without this step the next new record could be given a number that is already
        // taken.
        store::advanceIdentitySequences(database_, new_);
        transaction.commit();
        database_.forgetLayouts();
    }

private:
    // One field that needs conversion sends the whole table through copyRowByRow. New fields are
    // skipped, since both ways of copying can fill them.
    bool needsRowByRowCopy() const
    {
        for (const FieldSource &entry : sources_) {
            if (!entry.source)
                continue;
            if (!store::copiesUnchanged(*entry.source, entry.target) && !isTextCut(entry))
                return true;
        }
        return false;
    }

    // Text going into an Alpha field needs at most a cut, which the store does itself with substr.
    // The entry must have a source; needsRowByRowCopy checks that first.
    static bool isTextCut(const FieldSource &entry)
    {
        return entry.target.type == FieldType::Alpha
               && (entry.source->type == FieldType::Alpha || entry.source->type == FieldType::Memo);
    }

    // The leading space lets the clause be appended straight to a FROM. A table with neither key
    // nor row number gives an empty string, and its rows then come in whatever order the store
    // chooses.
    QString oldOrder() const
    {
        if (!old_.primaryKey.isEmpty())
            return QStringLiteral(" ORDER BY ") + quotedList(database_, old_.primaryKey);
        if (oldHasRowId_)
            return QStringLiteral(" ORDER BY ") + database_.quote(Database::rowIdColumn());
        return {};
    }

    // The fields in layout order, then the row number if it is kept. The select lists and the
    // bound values of both copies follow exactly this order, so a change here has to be made there
    // too.
    QStringList targetColumns() const
    {
        QStringList columns;
        for (const FieldSource &entry : sources_)
            columns << entry.target.name;
        if (keepRowId_)
            columns << Database::rowIdColumn();
        return columns;
    }

    // A new AutoInc field numbers the existing records in key order.
    QString numbering() const
    {
        // For a key on Nr this gives row_number() OVER (ORDER BY "Nr"), so the numbers follow the
        // order in which the rows are copied.
        QString order = oldOrder();
        if (order.isEmpty())
            return QStringLiteral("row_number() OVER ()");
        return QStringLiteral("row_number() OVER (%1)").arg(order.trimmed());
    }

    // Builds one INSERT from a SELECT, with one expression per target column: the old column
    // itself, its cut text, a running number or NULL.
    void copyInStore()
    {
        QStringList expressions;
        for (const FieldSource &entry : sources_) {
            if (!entry.source) {
                expressions << (entry.target.type == FieldType::AutoInc ? numbering() : QStringLiteral("NULL"));
                continue;
            }
            const QString column = database_.quote(entry.source->name);
            if (store::copiesUnchanged(*entry.source, entry.target)) {
                expressions << column;
            } else {
                // A declared size of 0 counts as 255. With size 5 the text "Hamburg" becomes
                // "Hambu"; substr counts from 1.
                const int size = entry.target.size > 0 ? entry.target.size : 255;
                expressions << QStringLiteral("substr(%1, 1, %2)").arg(column).arg(size);
            }
        }
        if (keepRowId_)
            expressions << database_.quote(Database::rowIdColumn());
        database_.execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4%5")
                              .arg(database_.quote(new_.name), quotedList(database_, targetColumns()),
                                   expressions.join(QLatin1String(", ")), database_.quote(oldName_),
                                   oldOrder()));
    }

    // The old records go only when the new table holds as many.
    void checkEveryRecordCopied()
    {
        auto countOf = [&](const QString &table) {
            auto statement = database_.prepare(QStringLiteral("SELECT COUNT(*) FROM %1").arg(database_.quote(table)));
            return statement->step() ? statement->value(0).toLongLong() : -1;
        };
        // Both counts run inside the transaction, and the exception leaves run() before the DROP,
        // so the old table comes back with the rollback.
        const qint64 before = countOf(oldName_);
        const qint64 after = countOf(new_.name);
        if (before != after)
            throw DatabaseError(QStringLiteral("Die Tabelle %1 wurde nicht umgebaut: nur %2 von %3 Datensätzen "
                                               "wurden übertragen.")
                                    .arg(new_.name)
                                    .arg(after)
                                    .arg(before));
    }

    // Conversions the store cannot do the way the fields read (German number
    // and date text): each value goes through the field conversion.
    void copyRowByRow()
    {
        // A new field selects NULL as a placeholder. Column i of the result thus belongs to
        // sources_[i], and the row number stands at sources_.size().
        QStringList selected;
        for (const FieldSource &entry : sources_)
            selected << (entry.source ? database_.quote(entry.source->name) : QStringLiteral("NULL"));
        if (keepRowId_)
            selected << database_.quote(Database::rowIdColumn());
        // Being local, the reader has closed its query before run() drops the old table; a store
        // refuses to drop a table that an open query still reads.
        RowReader reader(database_, QStringLiteral("SELECT %1 FROM %2%3")
                                        .arg(selected.join(QLatin1String(", ")),
                                             database_.quote(oldName_), oldOrder()));
        const QStringList columns = targetColumns();
        // At least 1, since checkLayout refuses a layout without fields, so it can divide below.
        // It also limits the batch: 10 columns allow the full 200 rows, 400 columns only 30000 /
        // 400 = 75.
        const int width = int(columns.size());
        // Several rows per statement: one round trip per batch on PostgreSQL.
        const int batchRows = qMax(1, qMin(200, 30000 / width));
        const QString head = QStringLiteral("INSERT INTO %1 (%2) VALUES ")
                                 .arg(database_.quote(new_.name), quotedList(database_, columns));
        // For three columns this is (?,?,?), which insertFor repeats with commas, once per row.
        const QString oneRow = QLatin1Char('(') + QStringList(width, QStringLiteral("?")).join(QLatin1Char(','))
                               + QLatin1Char(')');
        auto insertFor = [&](int rows) {
            return database_.prepare(head + QStringList(rows, oneRow).join(QLatin1Char(',')));
        };
        QList<QVariant> pending;
        pending.reserve(batchRows * width);
        // Writes the gathered rows and empties the list. With batches of 200, 450 rows use
        // fullBatch_ twice and then a statement made for the last 50. Nothing is pending for an
        // empty table or after an exact multiple, and an INSERT without rows would be invalid SQL.
        auto flush = [&] {
            const int rows = int(pending.size()) / width;
            if (rows == 0)
                return;
            store::Statement *insert;
            if (rows == batchRows) {
                if (!fullBatch_)
                    fullBatch_ = insertFor(batchRows);
                insert = fullBatch_.get();
            } else {
                lastBatch_ = insertFor(rows);
                insert = lastBatch_.get();
            }
            // pending holds the rows one after another, just as the placeholders stand: with three
            // columns the second row begins at index 3.
            for (int i = 0; i < pending.size(); ++i)
                insert->bind(i, pending[i]);
            insert->execute();
            pending.clear();
        };
        store::Row row;
        qint64 number = 0;
        // number counts the rows in the old order, which gives a new AutoInc field the same values
        // as row_number() does in copyInStore.
        while (reader.next(row)) {
            ++number;
            for (int i = 0; i < sources_.size(); ++i) {
                const FieldSource &entry = sources_[i];
                if (!entry.source) {
                    pending << (entry.target.type == FieldType::AutoInc ? QVariant(int(number)) : QVariant());
                    continue;
                }
                // The value is read by its old type, converted to the new one and only then put
                // into the form the new table stores. Index i fits new_ as well, because sources_
                // was filled in the order of its fields.
                const QVariant value = store::cellValue(row, i, entry.source->type);
                pending << store::storedForm(new_, i, store::convertFieldValue(value, *entry.source, entry.target));
            }
            // Added after the fields, because targetColumns() names the row number last.
            if (keepRowId_)
                pending << rowIdOf(row, int(sources_.size()));
            if (pending.size() == batchRows * width)
                flush();
        }
        // The last, incomplete batch. Without it those rows would be missing and
        // checkEveryRecordCopied would refuse the whole rebuild.
        flush();
    }

    Database &database_;
    store::Dialect dialect_;
    TableDef old_;
    TableDef new_;
    bool oldHasRowId_;
    bool keepRowId_ = false;
    QString oldName_;
    QList<FieldSource> sources_;
    // The copy's statements outlive run()'s transaction: PostgreSQL cannot
    // free them while a failed transaction waits for its rollback.
    std::unique_ptr<store::Statement> fullBatch_;
    std::unique_ptr<store::Statement> lastBatch_;
};

// The caller must hold the table exclusively, and oldDef must have been read under that hold. With
// no sourceFieldOf, fields are matched by name alone.
void rebuild(Database &database, const TableDef &oldDef, const TableDef &newDef,
             const QHash<QString, QString> &sourceFieldOf = {})
{
    Rebuild(database, oldDef, newDef, database.hasRowIdColumn(oldDef.name), sourceFieldOf).run();
}

// The table's layout with its text fields as wide as declared; none when
// none is narrower.
std::optional<TableDef> widenedLayout(const TableDef &stored, const TableDef &declared)
{
    // Starting from the stored layout keeps its fields, order, key and indexes; fields that are
    // only declared are not added.
    TableDef layout = stored;
    bool widened = false;
    for (FieldDef &field : layout.fields) {
        const int index = declared.fieldIndex(field.name);
        if (index < 0 || field.type != FieldType::Alpha || declared.fields[index].type != FieldType::Alpha)
            continue;
        const int size = declared.fields[index].size > 0 ? declared.fields[index].size : 255;
        // Widens only, never narrows: stored 30 and declared 50 gives 50, stored 50 and declared
        // 30 stays at 50. A declared size of 0 means 255, while a stored size of 0 is left alone.
        if (field.size > 0 && field.size < size) {
            field.size = size;
            widened = true;
        }
    }
    if (!widened)
        return std::nullopt;
    return layout;
}

// A keyed table made before the row number (razazu_rowid): its rows are
// told apart only by an identity the store gives again.
bool lacksRowNumber(Database &database, const TableDef &stored)
{
    return store::carriesRowNumber(dialectOf(database), stored) && !database.hasRowNumber(stored.name);
}

bool needsWidening(Database &database, const TableDef &stored, const TableDef &declared)
{
    return widenedLayout(stored, declared).has_value() || lacksRowNumber(database, stored);
}


// PostgreSQL numbers the existing rows as it adds the column; SQLite's
// number is the rowid, so there the table is made anew around it.
void addRowNumber(Database &database, const TableDef &def)
{
    if (database.backend() == Database::Backend::SQLite) {
        // The same layout on both sides: the point is only that the table is created again, this
        // time with its number.
        rebuild(database, def, def);
        return;
    }
    Transaction transaction(database);
    database.execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 bigint GENERATED BY DEFAULT AS IDENTITY")
                         .arg(database.quote(def.name), database.quote(Database::rowIdColumn())));
    transaction.commit();
    database.forgetLayouts();
}

// Works on its own copy of the list and ignores case, so a key that spells the field differently
// is renamed too.
QStringList renamedIn(QStringList names, const QString &oldName, const QString &newName)
{
    for (QString &name : names) {
        if (sameName(name, oldName))
            name = newName;
    }
    return names;
}

} // namespace

// A first look without the exclusive hold. A missing table, or one whose layout may not change,
// gives false. A database error gives true, because the question is then open and widenToDeclared
// has to look again under the hold, where a lasting error reaches the caller.
bool mayNeedWidening(Database &database, const TableDef &declared)
{
    bool needed = true;
    try {
        database.guarded([&] {
            needed = database.tableExists(declared.name) && database.mayChangeLayout(declared.name)
                     && needsWidening(database, existingTable(database, declared.name), declared);
        });
    } catch (const DatabaseError &) {
        return true;
    }
    return needed;
}

void addField(Database &database, const QString &tableName, const FieldDef &field, int position)
{
    const HeldTable table(database, tableName);
    const TableDef &def = table.def;
    checkFieldName(field.name, def.name);
    if (def.fieldIndex(field.name) >= 0)
        throw DatabaseError(QStringLiteral("Das Feld %1 gibt es in der Tabelle %2 schon.").arg(field.name, def.name));
    // For a table of three fields, 0 to 2 insert before that field, while 3 and -1 both append.
    if (position < -1 || position > def.fields.size())
        throw DatabaseError(QStringLiteral("Feldposition %1 außerhalb der Tabelle %2.").arg(position).arg(def.name));
    // The existing records would have no value for the field, so this is refused before anything
    // is changed. An empty table may take it.
    if (field.required && hasRows(database, def.name))
        throw DatabaseError(QStringLiteral("Das Pflichtfeld %1 kann der Tabelle %2 nicht hinzugefügt werden, "
                                           "weil sie schon Datensätze ohne Wert dafür enthält.")
                                .arg(field.name, def.name));
    const bool appended = position < 0 || position == def.fields.size();
    // The store adds a trailing column without touching a record; numbering
    // an AutoInc field and a NOT NULL column need the rebuild.
    if (appended && field.type != FieldType::AutoInc && !field.required) {
        // Begun after the hold and therefore ended before it: other workstations reach the table
        // only once the change is committed or rolled back.
        Transaction transaction(database);
        database.execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2")
                             .arg(database.quote(def.name), database.columnDefinition(field)));
        transaction.commit();
        database.forgetLayouts();
        return;
    }
    TableDef layout = def;
    layout.fields.insert(appended ? def.fields.size() : position, field);
    rebuild(database, def, layout);
}

void dropField(Database &database, const QString &tableName, const QString &fieldName)
{
    const HeldTable table(database, tableName);
    const TableDef &def = table.def;
    const int index = fieldPosition(def, fieldName);
    for (const QString &key : def.primaryKey) {
        if (sameName(key, fieldName))
            throw DatabaseError(QStringLiteral("Das Feld %1 gehört zum Primärschlüssel der Tabelle %2 "
                                               "und kann nicht gelöscht werden.")
                                    .arg(def.fields[index].name, def.name));
    }
    // A table without fields would fail checkLayout in the rebuild; here the message can name the
    // real cause.
    if (def.fields.size() == 1)
        throw DatabaseError(QStringLiteral("Das letzte Feld der Tabelle %1 kann nicht gelöscht werden.").arg(def.name));
    TableDef layout = def;
    // The field needs no deletion in the store: it is missing from the new layout, so the rebuild
    // does not copy it.
    layout.fields.removeAt(index);
    // An index over the field goes with it, as the old engine did.
    layout.indexes.removeIf([&](const IndexDef &candidate) {
        // One match is enough: an index over two fields goes entirely when either of them is
        // dropped, not shortened to the other.
        for (const QString &field : candidate.fields) {
            if (sameName(field, fieldName))
                return true;
        }
        return false;
    });
    rebuild(database, def, layout);
}

// Needs no rebuild, because both stores carry the new name into the table's key and indexes when a
// column is renamed.
void renameField(Database &database, const QString &tableName, const QString &oldName, const QString &newName)
{
    const HeldTable table(database, tableName);
    const TableDef &def = table.def;
    const int index = fieldPosition(def, oldName);
    checkFieldName(newName, def.name);
    if (sameName(newName, Database::rowIdColumn()))
        throw DatabaseError(QStringLiteral("Der Feldname %1 ist reserviert.").arg(newName));
    // A hit at the field's own position is no clash: it is the same field in another spelling,
    // such as "ort" becoming "Ort".
    const int clash = def.fieldIndex(newName);
    if (clash >= 0 && clash != index)
        throw DatabaseError(QStringLiteral("Das Feld %1 gibt es in der Tabelle %2 schon.").arg(newName, def.name));
    const QString current = def.fields[index].name;
    if (current == newName)
        return;
    Transaction transaction(database);
    auto rename = [&](const QString &from, const QString &to) {
        database.execute(QStringLiteral("ALTER TABLE %1 RENAME COLUMN %2 TO %3")
                             .arg(database.quote(def.name), database.quote(from), database.quote(to)));
    };
    // Going from "ort" to "Ort" passes through "ort_razazu_neu". The surrounding transaction keeps
    // that name from remaining if the second step fails.
    if (sameName(current, newName)) {
        // Only the spelling changes; SQLite sees that as a clash with itself.
        const QString step = current + QStringLiteral("_razazu_neu");
        rename(current, step);
        rename(step, newName);
    } else {
        rename(current, newName);
    }
    transaction.commit();
    database.forgetLayouts();
}

// Replaces the definition of a field and always rebuilds, since type, size and name may all change
// together. A definition without a name keeps the present one.
void alterField(Database &database, const QString &tableName, const QString &fieldName,
                const FieldDef &newDefinition)
{
    const HeldTable table(database, tableName);
    const TableDef &def = table.def;
    const int index = fieldPosition(def, fieldName);
    FieldDef field = newDefinition;
    if (field.name.trimmed().isEmpty())
        field.name = def.fields[index].name;
    TableDef layout = def;
    layout.fields[index] = field;
    const QString oldName = def.fields[index].name;
    // The key and the indexes refer to fields by name. Left with the old name, they would point to
    // a field the new layout lacks, and checkLayout would refuse it.
    layout.primaryKey = renamedIn(layout.primaryKey, oldName, field.name);
    for (IndexDef &candidate : layout.indexes)
        candidate.fields = renamedIn(candidate.fields, oldName, field.name);
    QHash<QString, QString> sourceFieldOf;
    // Tells the rebuild where the values come from. Without it a renamed field would count as new
    // and come out empty.
    sourceFieldOf.insert(field.name, oldName);
    rebuild(database, def, layout, sourceFieldOf);
}

void createIndex(Database &database, const QString &tableName, const IndexDef &index)
{
    const HeldTable table(database, tableName);
    TableDef def = table.def;
    // The index is first added to a copy of the layout, so that checkLayout finds a name already
    // used or an unknown field before the store is asked.
    def.indexes << index;
    checkLayout(def);
    Transaction transaction(database);
    database.createIndex(def.name, index);
    transaction.commit();
    database.forgetLayouts();
}

void dropIndex(Database &database, const QString &tableName, const QString &indexName)
{
    // Of the layout only the table's stored name is used here; the hold keeps other workstations
    // off the table while the index goes.
    const HeldTable table(database, tableName);
    const TableDef &def = table.def;
    Transaction transaction(database);
    database.dropIndex(def.name, indexName);
    transaction.commit();
    database.forgetLayouts();
}

// Returns true only if the table was really changed. The check is made twice: first without the
// exclusive hold, so that a table already wide enough disturbs nobody, then again under it,
// because another workstation may have done the work in between.
bool widenToDeclared(Database &database, const TableDef &declared)
{
    openIfClosed(database);
    if (!mayNeedWidening(database, declared))
        return false;
    try {
        TableHold exclusive(database, declared.name, true);
        database.forgetLayouts();
        // Gone meanwhile, or widened by another workstation: nothing to do.
        if (!database.tableExists(declared.name))
            return false;
        const TableDef def = existingTable(database, declared.name);
        // The rebuild makes the table with its row number too.
        if (const std::optional<TableDef> layout = widenedLayout(def, declared)) {
            rebuild(database, def, *layout);
            return true;
        }
        // Reached only if no text field is too narrow; the row number alone may still be missing.
        if (!lacksRowNumber(database, def))
            return false;
        addRowNumber(database, def);
        return true;
    } catch (const LockError &) {
        // Another workstation holds the table, maybe to rebuild it: what
        // this connection read of it must not outlast that.
        database.forgetLayouts();
        throw;
    } catch (const StoreDamagedError &error) {
        // Gives the error the name of the table being widened before it goes on to the caller.
        throw damageNamed(database, error, declared.name);
    }
}

// Returns true only if this call made the table. An existing one is left as it is, even if its
// layout differs from def.
bool createMissingTable(Database &database, const TableDef &def)
{
    openIfClosed(database);
    if (database.tableExists(def.name))
        return false;
    TableHold exclusive(database, def.name, true);
    database.forgetLayouts();
    // Another workstation may have created the table between the first look and the hold. The
    // layouts were forgotten just before, so that this answer does not rest on the earlier look.
    if (database.tableExists(def.name))
        return false;
    database.createTable(def);
    return true;
}

// Puts a whole new layout in place of the old one. sourceFieldOf names the old field for each
// renamed one: "Ort" mapped to "Stadt" fills Ort from Stadt. Old fields that no new field draws on
// are lost with their values, and a new name without a mapping starts empty.
void restructure(Database &database, const QString &tableName, const TableDef &newLayout,
                 const QHash<QString, QString> &sourceFieldOf)
{
    const HeldTable table(database, tableName);
    const TableDef &def = table.def;
    TableDef layout = newLayout;
    // The table keeps its stored name whatever name newLayout carries, so this cannot be used to
    // rename it.
    layout.name = def.name;
    checkLayout(layout);
    rebuild(database, def, layout, sourceFieldOf);
}

} // namespace db
