/*
 * Holds the set-up, life cycle and read side of a table cursor: options, row order, field values,
 * filters, master-detail links and change notices. Options are stored while the table is closed
 * and take effect in open(), which locks the table, reads its layout into cell positions, derives
 * the order from it and goes to the first row. Changes of order, filter or master on an open table
 * first settle a pending edit through checkBrowseMode(), then reposition and notify. The shared
 * state sits in Private, where the flags open and state decide what a call may do. close() posts a
 * pending edit, while shutdown() discards it and releases the lock.
 */
#include "Table.h"

#include "Locks.h"
#include "Schema.h"
#include "private/RecordIdentity.h"
#include "private/TablePrivate.h"

#include <QMetaMethod>

namespace db {

// Blank parts are dropped and the rest trimmed, so "Nr; ;Name;" gives Nr and Name. An empty or
// blank list gives an empty result, which callers test for.
QStringList splitFieldList(const QString &fieldNames)
{
    QStringList result;
    for (const QString &part : fieldNames.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (!part.trimmed().isEmpty())
            result << part.trimmed();
    }
    return result;
}

// Joins a second condition with AND. Parameters are appended in the order of the texts, so both
// parts keep matching their own values; an other without text is ignored together with its
// parameters.
void Condition::add(const Condition &other)
{
    if (other.sql.isEmpty())
        return;
    // Added to nothing: shared, not copied.
    if (sql.isEmpty() && params.isEmpty()) {
        sql = other.sql;
        params = other.params;
        return;
    }
    // Both texts are bracketed so that an OR inside one of them does not bind across the AND. The
    // two-argument arg() replaces in a single pass, so a "%2" within the first text is left alone.
    sql = sql.isEmpty() ? other.sql : QStringLiteral("(%1) AND (%2)").arg(sql, other.sql);
    params += other.params;
}

Table::Table(QObject *parent) : QObject(parent), d(std::make_unique<Private>(this)) {}

Table::Table(Database &database, const QString &tableName, QObject *parent) : Table(parent)
{
    d->database = &database;
    d->tableName = normalizedTableName(tableName);
}

Table::~Table()
{
    // forceClose() lets no exception out, which a destructor needs. The master's connection is cut
    // by hand because its lambda uses d, and d is destroyed before QObject's own destructor drops
    // connections.
    d->forceClose();
    if (d->master)
        disconnect(d->masterConnection);
}

// --- set-up

void Table::Private::notOpen() const
{
    throw DatabaseError(QStringLiteral("Die Tabelle %1 ist nicht geöffnet.").arg(tableName));
}

// Guards options that an open table has already built on. The text in what becomes the start of
// the sentence shown to the user.
void Table::Private::requireClosed(const char *what) const
{
    if (open)
        throw DatabaseError(QStringLiteral("%1 geht nur bei geschlossener Tabelle %2.")
                                .arg(QString::fromUtf8(what), tableName));
}

void Table::setDatabase(Database &database)
{
    d->requireClosed("Die Datenbank zu wechseln");
    d->database = &database;
}

Database *Table::database() const
{
    return d->database;
}

void Table::setTableName(const QString &tableName)
{
    d->requireClosed("Den Tabellennamen zu ändern");
    d->tableName = normalizedTableName(tableName);
}

// An open table answers with the name as the store has it, a closed one with the normalized name
// it was given.
QString Table::tableName() const
{
    return d->open ? d->storeName : d->tableName;
}

void Table::setExclusive(bool exclusive)
{
    d->requireClosed("Den exklusiven Zugriff zu ändern");
    d->exclusive = exclusive;
}

bool Table::exclusive() const
{
    return d->exclusive;
}

void Table::setReadOnly(bool readOnly)
{
    d->readOnly = readOnly;
}

bool Table::readOnly() const
{
    return d->readOnly;
}

void Table::setKeyMoves(bool keyMoves)
{
    // The row identity is part of what the open table reads.
    if (keyMoves != d->keyMoves)
        d->requireClosed("Wandernde Schlüssel einzustellen");
    d->keyMoves = keyMoves;
}

bool Table::keyMoves() const
{
    return d->keyMoves;
}

void Table::setLockWords(std::function<QString(Table &)> words)
{
    d->lockWords = std::move(words);
}

// Index name and field list exclude each other: setting one clears the other through
// changeOrder(), so resolveOrder() finds at most one of them filled.
void Table::setIndexName(const QString &indexName)
{
    d->changeOrder(indexName.trimmed(), QString());
}

QString Table::indexName() const
{
    return d->indexName;
}

void Table::setIndexFieldNames(const QString &fieldNames)
{
    d->changeOrder(QString(), fieldNames.trimmed());
}

// On a closed table the names are only noted, and an unknown index or field shows up when open()
// resolves them. On an open table the pending edit is settled before the names change, so a
// failing post leaves the order as it was.
void Table::Private::changeOrder(const QString &newIndexName, const QString &newFieldNames)
{
    if (newIndexName == indexName && newFieldNames == indexFieldNames)
        return;
    const QString oldName = indexName;
    const QString oldFields = indexFieldNames;
    if (open)
        q->checkBrowseMode();
    indexName = newIndexName;
    indexFieldNames = newFieldNames;
    if (!open)
        return;
    // An unknown index or field makes resolveOrder() throw. The old names are put back before the
    // error goes on, so the names reported and the order in use still agree.
    try {
        resolveOrder();
    } catch (...) {
        indexName = oldName;
        indexFieldNames = oldFields;
        resolveOrder();
        throw;
    }
    // The range belongs to the old order's fields.
    rangeSet = false;
    const store::Row *row = currentRow();
    // Having no current row is passed on as an empty Row.
    repositionAfterChange(row ? store::Row(*row) : store::Row());
    notifyLayout();
    notifyRecord();
}

QString Table::indexFieldNames() const
{
    return d->indexFieldNames;
}

QStringList Table::indexFields() const
{
    return d->orderFields;
}

void Table::setWindowRows(int rows)
{
    // Negative counts become 0.
    d->windowRows = std::max(0, rows);
}

void Table::addCalculatedField(const FieldDef &def)
{
    // Calculated fields take the positions after the stored ones, and buildFields() lays these out
    // during open(), hence the closed table.
    d->requireClosed("Ein berechnetes Feld hinzuzufügen");
    d->calculatedDefs << def;
}

// Order of the cursor: the named index, the field list or the key, each
// closed by the key so that it is total.
void Table::Private::resolveOrder()
{
    QStringList names;
    bool caseInsensitive = false;
    bool descending = false;
    // A named index wins over a field list, and the primary key is used when neither is set. A
    // table with no key either starts with no names and is ordered by its row identity alone.
    if (!indexName.isEmpty()) {
        bool found = false;
        for (const IndexDef &index : def.indexes) {
            if (index.name.compare(indexName, Qt::CaseInsensitive) == 0) {
                names = index.fields;
                caseInsensitive = index.caseInsensitive;
                descending = index.descending;
                found = true;
                break;
            }
        }
        // Single-field indexes of the old engine carry the field's name.
        if (!found && def.fieldIndex(indexName) >= 0) {
            names << indexName;
            found = true;
        }
        if (!found)
            throw DatabaseError(QStringLiteral("Der Index %1 der Tabelle %2 existiert nicht.")
                                    .arg(indexName, storeName));
    } else if (!indexFieldNames.isEmpty()) {
        names = splitFieldList(indexFieldNames);
        // A field list takes case folding and direction from the first index that starts with the
        // same fields in the same order. "Name;Ort" matches an index on Name, Ort, Nr but not one
        // on Ort, Name. Without a match the order is ascending and case-sensitive.
        for (const IndexDef &index : def.indexes) {
            if (index.fields.size() >= names.size()) {
                bool same = true;
                for (int i = 0; i < names.size() && same; ++i)
                    same = index.fields[i].compare(names[i], Qt::CaseInsensitive) == 0;
                if (same) {
                    caseInsensitive = index.caseInsensitive;
                    descending = index.descending;
                    break;
                }
            }
        }
    } else {
        names = def.primaryKey;
    }

    QList<OrderColumn> columns;
    QStringList fieldNames;
    QList<int> used;
    // The cell number equals the field's position in the layout because takeLayout() selects the
    // stored fields first and in that order. Folding applies to text types only; the direction is
    // shared by the whole order, including the key columns added at the end.
    auto addField = [&](int fieldIndex, bool folded) {
        const FieldDef &field = def.fields[fieldIndex];
        OrderColumn column;
        column.cell = fieldIndex;
        column.type = field.type;
        column.caseInsensitive = folded && store::isTextType(field.type);
        column.nullable = store::isNullable(def, fieldIndex);
        column.descending = descending;
        const QString quoted = store::quoteIdentifier(field.name);
        if (!column.caseInsensitive)
            column.expression = quoted;
        else if (dialect == store::Dialect::SQLite)
            column.expression = quoted + QLatin1String(" COLLATE NOCASE");
        else
            column.expression = QStringLiteral("lower(%1)").arg(quoted);
        columns << column;
        used << fieldIndex;
    };
    for (const QString &name : names) {
        const int fieldIndex = def.fieldIndex(name);
        if (fieldIndex < 0)
            throw DatabaseError(QStringLiteral("Das Feld %1 existiert nicht in der Tabelle %2.").arg(name, storeName));
        addField(fieldIndex, caseInsensitive);
        fieldNames << def.fields[fieldIndex].name;
    }
    // The row identity stands right behind the stored fields in the select list: with 5 fields in
    // cells 0 to 4 it is cell 5. takeLayout() must have set identityExpression before this runs.
    if (def.primaryKey.isEmpty()) {
        OrderColumn column;
        column.cell = def.fields.size();
        column.type = FieldType::Long;
        column.descending = descending;
        column.expression = identityExpression;
        columns << column;
    } else {
        // Key fields already in the order are not repeated. Ordering by Ort with the key Ort, Nr
        // gives Ort, Nr.
        for (const QString &key : def.primaryKey) {
            const int fieldIndex = def.fieldIndex(key);
            if (fieldIndex >= 0 && !used.contains(fieldIndex))
                addField(fieldIndex, false);
        }
    }
    // The members are replaced only here, after the checks that throw, so a failed check leaves
    // the previous order in place. orderFields lists the fields asked for, without the key columns
    // appended for uniqueness.
    order = columns;
    forgetSelects();
    orderFields = fieldNames;
}

// --- life cycle

void Table::Private::buildFields()
{
    // Stored fields are compared by name, type and size, calculated ones by name alone. Any
    // difference rebuilds the whole list, and pointers to the old Field objects become invalid.
    const int storedCount = def.fields.size();
    bool same = int(fields.size()) == storedCount + calculatedDefs.size();
    for (int i = 0; same && i < storedCount; ++i)
        same = fields[i]->name() == def.fields[i].name && fields[i]->type() == def.fields[i].type
               && fields[i]->size() == def.fields[i].size;
    for (int i = 0; same && i < calculatedDefs.size(); ++i)
        same = fields[storedCount + i]->name() == calculatedDefs[i].name;
    // Field objects survive a close and reopen of the same layout, so forms
    // may keep pointers to them.
    if (!same) {
        fields.clear();
        for (int i = 0; i < storedCount; ++i)
            fields.push_back(std::make_unique<Field>(q, def.fields[i], i));
        for (int i = 0; i < calculatedDefs.size(); ++i) {
            auto field = std::make_unique<Field>(q, calculatedDefs[i], storedCount + i);
            field->calculated_ = true;
            fields.push_back(std::move(field));
        }
    }
    q->fieldIndex_.clear();
    for (const auto &field : fields)
        q->fieldIndex_.push_back(field.get());
    fieldsByName.clear();
    // Runs backwards so that the lowest position wins when names clash. With a stored "Nr" at 0
    // and a calculated "nr" at 7, the entry "nr" is first set to 7 and then overwritten with 0.
    for (int i = int(fields.size()) - 1; i >= 0; --i) {
        fieldsByName.insert_or_assign(fields[i]->name(), i);
        fieldsByName.insert_or_assign(fields[i]->name().toLower(), i);
    }
    calcValues.assign(calculatedDefs.size(), QVariant());
}

// Needs storeName to be set. Fixes the cell positions used when rows are read: stored fields, then
// the row number if there is no key, then the store's row identity if keyMoves is set. With 4
// fields, no key and keyMoves, these are cells 0 to 3, 4 and 5, and cellCount is 6.
void Table::Private::takeLayout(Database &database)
{
    def = database.tableDef(storeName);
    dialect = database.backend() == Database::Backend::SQLite ? store::Dialect::SQLite : store::Dialect::PostgreSQL;
    identityCells.clear();
    identityExpression.clear();
    QStringList select;
    for (const FieldDef &field : def.fields)
        select << store::quoteIdentifier(field.name);
    // Taken before the identity columns are appended, so it names stored fields only.
    quotedFields = select;
    keyFields.assign(def.fields.size(), false);
    keyTextFields.assign(def.fields.size(), false);
    requiredFields.clear();
    autoIncFields.clear();
    emptyKeyTexts = false;
    for (int i = 0; i < def.fields.size(); ++i) {
        const FieldDef &field = std::as_const(def.fields)[i];
        keyFields[i] = store::isKeyField(def, i);
        keyTextFields[i] = keyFields[i] && field.type == FieldType::Alpha;
        emptyKeyTexts = emptyKeyTexts || keyTextFields[i];
        // A counter field is listed as such even when it is part of the key, and so is not
        // demanded as input. An Alpha key field is also kept out of requiredFields, even if marked
        // required; emptyKeyTexts records that the table has one.
        if (field.type == FieldType::AutoInc)
            autoIncFields.push_back(i);
        else if ((field.required || keyFields[i]) && !keyTextFields[i])
            requiredFields.push_back(i);
    }
    if (def.primaryKey.isEmpty()) {
        // Tables without key are identified by their row number.
        identityExpression = store::rowNumberExpression(database, storeName);
        select << identityExpression;
        identityCells << def.fields.size();
    } else {
        for (const QString &key : def.primaryKey)
            identityCells << def.fieldIndex(key);
    }
    // -1 means that no separate row identity is selected.
    storeRowCell = -1;
    storeRowColumn.clear();
    storeRowNumbered = false;
    if (keyMoves) {
        // Without razazu_rowid the store's own identity stands in for a
        // write's check; it may be given again (SQLite's rowid of a deleted
        // last row, PostgreSQL's ctid after a vacuum).
        storeRowCell = select.size();
        storeRowNumbered = database.hasRowNumber(storeName);
        if (dialect == store::Dialect::SQLite)
            storeRowColumn = QStringLiteral("rowid");
        else
            storeRowColumn = storeRowNumbered ? store::quoteIdentifier(Database::rowIdColumn()) : QStringLiteral("ctid");
        select << storeRowColumn;
    }
    cellCount = select.size();
    selectList = select.join(QLatin1String(", "));
    // The order matters: resolveOrder() relies on the identity set above. An error from here on
    // reaches open(), which gives the table lock back.
    buildFields();
    resolveOrder();
    if (!filterText.isEmpty())
        reparseFilter();
}

void Table::open()
{
    if (d->open)
        return;
    if (!d->database)
        throw DatabaseError(QStringLiteral("Der Tabelle %1 ist keine Datenbank zugeordnet.").arg(d->tableName));
    if (d->tableName.isEmpty())
        throw DatabaseError(QStringLiteral("Es ist kein Tabellenname gesetzt."));
    Database &database = *d->database;
    if (!database.isOpen())
        database.open();
    if (!database.tableExists(d->tableName))
        throw DatabaseError(QStringLiteral("Die Tabelle %1 existiert nicht.").arg(d->tableName));
    d->storeName = database.storeTableName(d->tableName);
    // Held before its layout is read: until then another workstation may be
    // rebuilding the table, and its catalogue read meanwhile can fail halfway.
    // Another workstation's exclusive hold may be waited for (OpenWait.h).
    waitWhileHeld(database.openWait(), d->storeName,
                  [&] { database.locks().acquireTable(d->storeName, d->exclusive); });
    // tableAcquired is not yet set, so shutdown() would not release the lock; it has to be given
    // back here.
    try {
        d->takeLayout(database);
    } catch (...) {
        database.locks().releaseTable(d->storeName, d->exclusive);
        throw;
    }
    d->tableAcquired = true;
    // The mode actually taken is remembered, since the release has to name the same one.
    d->tableAcquiredExclusive = d->exclusive;
    d->databaseConnection = connect(&database, &Database::aboutToClose, this, [this] { d->forceClose(); });
    d->open = true;
    d->state = DatasetState::Browse;
    // With open already true, shutdown() can undo everything from here on. The link values are
    // read first so that the first row is sought among the master's details.
    try {
        d->linkValues = d->currentMasterValues();
        d->internalFirst();
    } catch (...) {
        d->shutdown();
        throw;
    }
    // These calls lie outside the try block: an error thrown by a handler reaches the caller with
    // the table still open.
    d->notifyLayout();
    d->notifyState();
    d->notifyRecord();
    d->notifyCurrent();
    afterOpen(*this);
    afterScroll(*this);
}

// What was typed is posted, not dropped; when that post fails the table
// stays open in edit state and the error goes to the caller.
void Table::close()
{
    if (!d->open)
        return;
    checkBrowseMode();
    // Runs after the pending edit is settled and while the rows can still be read. A handler that
    // throws keeps the table open.
    beforeClose(*this);
    d->shutdown();
}

// Discards a pending edit instead of posting it, which makes it usable for cleaning up after an
// error. A second call returns at once.
void Table::Private::shutdown()
{
    if (!open)
        return;
    if (state == DatasetState::Edit || state == DatasetState::Insert) {
        unlockRecord();
        dropBuffer();
        modified = false;
    }
    // Both flags change before the cleanup, so a nested or repeated call finds the table closed
    // and does not run the cleanup twice.
    state = DatasetState::Inactive;
    open = false;
    disconnect(databaseConnection);
    writeStatements.clear();
    lastWrite = nullptr;
    statements.clear();
    forgetSelects();
    spareRows.clear();
    clearWindow();
    if (tableAcquired && database && database->isOpen()) {
        // Cleared before the release, so an error in releaseTable() cannot lead to a second
        // release. With the database already closed, the call is left out.
        tableAcquired = false;
        database->locks().releaseTable(storeName, tableAcquiredExclusive);
    }
    tableAcquired = false;
    notifyLayout();
    notifyState();
    notifyCurrent();
}

// Closing because the alias closes or the table goes away: a post that
// fails cannot be reported anymore, and the table closes all the same.
void Table::Private::forceClose()
{
    // close() still tries to post what was typed. If that fails, shutdown() drops the edit; if
    // close() failed after the table was marked closed, shutdown() returns immediately.
    try {
        q->close();
    } catch (...) {
        try {
            shutdown();
        } catch (...) {
            // Releasing the locks failed too; the store releases them with the connection.
        }
    }
}

bool Table::isOpen() const
{
    return d->open;
}

DatasetState Table::state() const
{
    return d->state;
}

// --- fields

int Table::fieldCount() const
{
    return int(d->fields.size());
}

// Has a reference as its result only so that callers can use it in place of a field; it ends in
// the exception.
Field &Table::fieldOutOfRange(int index) const
{
    throw DatabaseError(QStringLiteral("Die Tabelle %1 hat kein Feld Nr. %2.").arg(tableName()).arg(index));
}

// Tries the exact spelling first, then the trimmed lower-case form. A hit for " KUNDE " through
// "kunde" is stored under the spelling asked for and stays until buildFields() clears the map. An
// unknown name gives a null pointer, where fieldByName() throws.
Field *Table::findField(const QString &name)
{
    auto it = d->fieldsByName.find(name);
    if (it != d->fieldsByName.end())
        return d->fields[it->second].get();
    it = d->fieldsByName.find(name.trimmed().toLower());
    if (it == d->fieldsByName.end())
        return nullptr;
    // Controls ask by their own spelling on every move: remember it.
    const int index = it->second;
    d->fieldsByName.emplace(name, index);
    return d->fields[index].get();
}

Field &Table::fieldByName(const QString &name)
{
    if (Field *field = findField(name))
        return *field;
    throw DatabaseError(QStringLiteral("Feld '%1' nicht gefunden.").arg(name));
}

QList<Field *> Table::fields()
{
    QList<Field *> result;
    for (auto &field : d->fields)
        result << field.get();
    return result;
}

const TableDef &Table::definition() const
{
    return d->def;
}

void Table::Private::ensureCalc()
{
    // Values are computed on first use and kept while calcValid is set. inCalc stops recursion: a
    // handler that reads a calculated field gets the value as it stands, null if not yet assigned.
    if (calcValid || inCalc)
        return;
    calcValues.assign(calculatedDefs.size(), QVariant());
    calcValid = true;
    if (q->onCalcFields.empty() || !open)
        return;
    inCalc = true;
    try {
        q->onCalcFields(*q);
    } catch (...) {
        inCalc = false;
        throw;
    }
    inCalc = false;
}

QVariant Table::Private::value(int fieldIndex)
{
    requireOpen();
    const int storedCount = def.fields.size();
    // Calculated values have their own list, counted from the end of the stored fields: with 5
    // stored fields, index 6 reads calcValues[1].
    if (fieldIndex >= storedCount) {
        ensureCalc();
        return calcValues[fieldIndex - storedCount];
    }
    // While editing, a field marked in inBuffer comes from the buffer and the others from the row
    // being edited. With probe set both are passed over and the current row is read.
    if (!probe && (state == DatasetState::Edit || state == DatasetState::Insert)) {
        if (inBuffer[fieldIndex])
            return buffer[fieldIndex];
        return store::cellValue(editRow, fieldIndex, std::as_const(def.fields)[fieldIndex].type);
    }
    // Without a current row the result is an invalid QVariant, which isNull() counts as null.
    const store::Row *row = currentRow();
    if (!row)
        return {};
    // Read through const: the layout is shared with the database's.
    return store::cellValue(*row, fieldIndex, std::as_const(def.fields)[fieldIndex].type);
}

bool Table::Private::isNull(int fieldIndex)
{
    const QVariant v = value(fieldIndex);
    return !v.isValid() || v.isNull();
}

// --- filters

void Table::Private::reparseFilter()
{
    if (filterText.trimmed().isEmpty()) {
        filterCondition.reset();
        return;
    }
    const TableDef *layout = nullptr;
    TableDef fromStore;
    // During open() this flag is still false, so the layout is then looked up in the database by
    // name. A closed table without an open database falls back to the layout known to Schema.
    if (open) {
        layout = &def;
    } else if (database && database->isOpen() && database->tableExists(tableName)) {
        fromStore = database->tableDef(tableName);
        layout = &fromStore;
    } else {
        layout = Schema::find(tableName);
    }
    if (!layout) {
        filterCondition.reset();   // checked again when the table opens
        return;
    }
    filterCondition = parseFilter(filterText, *layout, filterCaseInsensitive, store::quoteIdentifier,
                                  dialect == store::Dialect::SQLite);
}

void Table::setFilter(const QString &expression)
{
    const QString old = d->filterText;
    d->filterText = expression;
    // If the new text cannot be parsed, the old text is restored and parsed again, so text and
    // condition keep belonging together.
    try {
        d->reparseFilter();
    } catch (...) {
        d->filterText = old;
        d->reparseFilter();
        throw;
    }
    // While filtering is off the condition is only kept ready. Otherwise the cursor goes to the
    // first match, as the current row may no longer pass.
    if (d->open && d->filtered) {
        checkBrowseMode();
        d->internalFirst();
        d->notifyLayout();
        d->afterMove();
    }
}

QString Table::filter() const
{
    return d->filterText;
}

void Table::setFiltered(bool filtered)
{
    if (filtered == d->filtered)
        return;
    // Settled before the flag changes, so a failing post leaves the filter setting as it was.
    if (d->open)
        checkBrowseMode();
    d->filtered = filtered;
    if (d->open) {
        d->internalFirst();
        d->notifyLayout();
        d->afterMove();
    }
}

bool Table::filtered() const
{
    return d->filtered;
}

void Table::setFilterCaseInsensitive(bool caseInsensitive)
{
    if (caseInsensitive == d->filterCaseInsensitive)
        return;
    d->filterCaseInsensitive = caseInsensitive;
    // Case handling is built into the parsed condition, so it is parsed again even while the
    // filter is off.
    d->reparseFilter();
    if (d->open && d->filtered) {
        checkBrowseMode();
        d->internalFirst();
        d->notifyLayout();
        d->afterMove();
    }
}

// --- master-detail

void Table::setMasterSource(DataSource *master, const QString &masterFields, const QString &detailFields)
{
    const QStringList masters = splitFieldList(masterFields);
    const QStringList details = splitFieldList(detailFields);
    // Fields are paired by position: "Nr;Jahr" with "KundeNr;Jahr" links Nr to KundeNr and Jahr to
    // Jahr. This is checked before anything changes. A null master needs no fields and ends the
    // link.
    if (master && (masters.isEmpty() || masters.size() != details.size()))
        throw DatabaseError(QStringLiteral("Die Verknüpfungsfelder von %1 passen nicht zusammen.").arg(tableName()));
    if (d->open)
        checkBrowseMode();
    // The old connection must go first; otherwise a former master would still trigger
    // masterChanged(), and setting the same master again would trigger it twice.
    if (d->master)
        disconnect(d->masterConnection);
    d->master = master;
    d->masterFields = master ? masters : QStringList();
    d->detailFields = master ? details : QStringList();
    if (master)
        d->masterConnection = connect(master, &DataSource::currentChanged, this, [this] { d->masterChanged(); });
    if (d->open) {
        // internalFirst() has to look for the new master's details, so its values are fetched
        // before the move.
        d->linkValues = d->currentMasterValues();
        d->internalFirst();
        d->notifyLayout();
        d->afterMove();
    }
}

DataSource *Table::masterSource() const
{
    return d->master;
}

// --- notifications

void Table::disableControls()
{
    // Calls nest: after two disables only the second enable brings the signals back.
    ++d->controlsDisabled;
}

void Table::enableControls()
{
    // A surplus call is ignored, so the counter cannot drop below 0 and upset the next pair.
    if (d->controlsDisabled == 0)
        return;
    // The last call sends these signals without checking whether anything changed, so controls
    // refresh in any case.
    if (--d->controlsDisabled == 0) {
        emit layoutChanged();
        emit stateChanged();
        emit recordChanged();
    }
}

// Qt may call these with one of its internal mutexes held, where asking
// isSignalConnected() would deadlock: the answer is looked up later.
int Table::listenerCount() const
{
    // Counts handlers in the table's own event lists as well as receivers of Qt signals.
    int count = onFilterRecord.size() + onPostError.size();
    for (const TableEvent *event :
         {&afterOpen, &beforeClose, &beforeInsert, &afterInsert, &beforeEdit, &beforePost, &beforeWrite, &afterPost,
          &afterCancel, &beforeDelete, &afterDelete, &beforeScroll, &afterScroll, &onCalcFields, &onNewRecord})
        count += event->size();
    const QMetaObject *meta = metaObject();
    // Starting at 0 includes inherited methods, so connections to QObject's signals such as
    // destroyed() count too.
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        // receivers() takes a signal as SIGNAL() writes it.
        if (method.methodType() == QMetaMethod::Signal)
            count += receivers((QByteArray::number(QSIGNAL_CODE) + method.methodSignature()).constData());
    }
    return count;
}

void Table::connectNotify(const QMetaMethod &)
{
    d->listenersStale = true;
}

void Table::disconnectNotify(const QMetaMethod &)
{
    d->listenersStale = true;
}

void Table::Private::updateListeners()
{
    // Cleared before the lookups, so a connection made meanwhile marks the answers stale again
    // instead of being lost.
    listenersStale = false;
    listeners[StateSignal] = q->isSignalConnected(QMetaMethod::fromSignal(&Table::stateChanged));
    listeners[RecordSignal] = q->isSignalConnected(QMetaMethod::fromSignal(&Table::recordChanged));
    listeners[FieldSignal] = q->isSignalConnected(QMetaMethod::fromSignal(&Table::fieldChanged));
    listeners[LayoutSignal] = q->isSignalConnected(QMetaMethod::fromSignal(&Table::layoutChanged));
    listeners[CurrentSignal] = q->isSignalConnected(QMetaMethod::fromSignal(&Table::currentChanged));
    listeners[PostSignal] = q->isSignalConnected(QMetaMethod::fromSignal(&Table::aboutToPost));
}

} // namespace db
