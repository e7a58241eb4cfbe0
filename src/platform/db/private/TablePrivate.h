#pragma once

#include "Catalog.h"
#include "platform/db/DataSource.h"
#include "platform/db/Database.h"
#include "platform/db/FilterExpression.h"
#include "platform/db/PostGroup.h"
#include "StoreStatement.h"
#include "platform/db/Table.h"

#include <QHash>
#include <QPointer>
#include <deque>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

// Inside platform/db: the state of a Table cursor, shared by the files that
// implement it (Table.cpp: set-up and fields; TableCursor.cpp: reading and
// navigation; TableExtent.cpp: counting and the extent; TableEditRow.cpp:
// the edited record's values; TableEditing.cpp: changes; TableRestore.cpp:
// what a write group puts back; TableSql.cpp: the SQL it runs).
namespace db {

// A value the store keeps as null: no value at all, or a null of any type.
inline bool isNullValue(const QVariant &value)
{
    return !value.isValid() || value.isNull();
}

// One column of the cursor's order. The key (or the hidden row number)
// always closes the order, so every record has a unique place in it.
struct OrderColumn
{
    int cell = 0;               // index of the value in a fetched row
    FieldType type = FieldType::Long;
    bool caseInsensitive = false;
    bool nullable = false;
    bool descending = false;
    QString expression;         // the column as ORDER BY and comparisons use it
};

// Resets a statement however the reading ends.
struct ResetOnExit
{
    store::Statement &statement;
    ~ResetOnExit() { statement.reset(); }
};

// "Name; Vorname" -> {"Name", "Vorname"}
QStringList splitFieldList(const QString &fieldNames);

struct Condition
{
    QString sql;                // empty: no restriction
    QVariantList params;

    void add(const Condition &other);
};

struct Table::Private
{
    explicit Private(Table *table) : q(table) {}

    Table *q;
    QPointer<Database> database;
    QString tableName;          // as set, without extension
    bool exclusive = false;
    bool readOnly = false;
    QString indexName;
    QString indexFieldNames;
    QList<FieldDef> calculatedDefs;

    // --- open state
    bool open = false;
    bool tableAcquired = false;
    bool tableAcquiredExclusive = false;
    QString storeName;          // the table as the store spells it
    TableDef def;
    store::Dialect dialect = store::Dialect::SQLite;
    QString identityExpression; // no key: the row number column
    QList<int> identityCells;   // key fields, or the row number cell
    int storeRowCell = -1;      // where keys move: the store's own row identity
    QString storeRowColumn;     // the column it is read from
    // That identity is never given to another row (razazu_rowid): a row
    // found under it is the same row, wherever its key has moved.
    bool storeRowNumbered = false;
    int cellCount = 0;          // values per fetched row
    QString selectList;
    std::vector<std::unique_ptr<Field>> fields;   // stored, then calculated
    // Exact, lower-case and asked-for names. Controls ask on every move, so
    // the names are hashed plainly rather than with Qt's seeded hash.
    struct NameHash
    {
        size_t operator()(const QString &name) const noexcept
        {
            size_t hash = 1469598103934665603ULL;
            for (QChar c : name)
                hash = (hash ^ c.unicode()) * 1099511628211ULL;
            return hash;
        }
    };
    std::unordered_map<QString, int, NameHash> fieldsByName;
    QList<OrderColumn> order;
    QStringList orderFields;
    QMetaObject::Connection databaseConnection;

    // --- restrictions
    bool rangeSet = false;
    QVariantList rangeStart;
    QVariantList rangeEnd;
    QString filterText;
    bool filtered = false;
    bool filterCaseInsensitive = false;
    std::optional<SqlCondition> filterCondition;  // parsed filterText
    QPointer<DataSource> master;
    QStringList masterFields;
    QStringList detailFields;
    QMetaObject::Connection masterConnection;
    std::optional<QVariantList> linkValues;       // unset: no master record

    // --- the cursor: a window of rows in order around the current one
    std::deque<store::Row> rows;
    bool startKnown = true;     // nothing before rows.front()
    bool endKnown = true;       // nothing after rows.back()
    int current = -1;
    // &rows[current], kept until the cursor moves: every field read of a
    // scan asks for it.
    mutable const store::Row *currentCache = nullptr;
    bool bof = true;
    bool eof = true;
    int nextFetch = 0;          // grows while reading on in one direction
    int windowRows = 0;         // set for tests; 0: chosen from the table's width
    int largestFetch() const;
    int windowLimit() const;
    int firstFetch() const;
    bool lastFetchForward = true;

    // --- editing
    DatasetState state = DatasetState::Inactive;
    // The edited record as it is to be stored: setters write its cells and
    // the write binds them. A value whose cell would not read back as it
    // was given waits in buffer (inBuffer) until the post.
    store::Row editRow;
    std::vector<QVariant> buffer;
    // Per field, as bytes: set on every value set, where a bit costs more.
    std::vector<char> inBuffer;
    bool bufferUsed = false;
    std::vector<char> changed;
    bool modified = false;
    bool untilChanged = false;  // Table::holdUntilChanged
    bool emptyAdditionsDropped = false;  // Table::setEmptyAdditionsDropped
    bool begunKept = false;     // heldRow holds the record as its insert began
    store::Row heldRow;         // the added record as it was held
    // `set` of setWhereChanged is being tried: nobody hears of its values.
    bool trying = false;
    QVariantList editIdentity;  // the edited record's key before changes
    QString lockedKey;          // record lock held for the edit
    bool recordLocked = false;
    bool keyMoves = false;      // Table::setKeyMoves
    ShownRecord editShown;      // the edited record as the edit began, where keys move
    std::function<QString(Table &)> lockWords;   // Table::setLockWords

    // --- calculated fields and filter callbacks
    std::vector<QVariant> calcValues;
    bool calcValid = false;
    bool inCalc = false;
    const store::Row *probe = nullptr;   // row the filter callback looks at
    bool inFilterCallback = false;

    // Rows dropped from the window, kept with their buffers for the next fetch.
    std::vector<store::Row> spareRows;
    store::Row takeRow();
    void recycle(store::Row &&row);

    // Ends an edit or insert (after it was written or dropped) and tells the
    // listeners.
    void backToBrowse(bool written = false);

    int controlsDisabled = 0;
    bool askingControls = false;          // aboutToPost() is being sent
    std::exception_ptr postRefusal;       // what a control refused the post with
    // Whether anybody listens to each signal.
    enum Signal { StateSignal, RecordSignal, FieldSignal, LayoutSignal, CurrentSignal, PostSignal, SignalCount };
    bool listeners[SignalCount] = {};
    bool listenersStale = true;
    // Asked on every move and every value set: inline, and cheap.
    bool listening(Signal signal)
    {
        if (listenersStale)
            updateListeners();
        return listeners[signal];
    }
    void updateListeners();
    std::map<QString, std::unique_ptr<store::Statement>> statements;
    // Reading selects by direction and condition, and what all of them
    // share: reading on and key searches then build no SQL. Forgotten when
    // the order changes or the table closes.
    QString selectHead;
    QString orderByText[2];   // by direction: backward, forward
    QHash<QString, store::Statement *> selects[2];
    // The select used last by direction: a key search asks for the same
    // one again and again, and hashing its SQL costs more than comparing it.
    QString lastSelectSql[2];
    store::Statement *lastSelect[2] = {};
    // keyEquals' SQL by the number of values and which of them are null.
    mutable std::map<int, QString> keyEqualsSql;
    void forgetSelects();
    const QString &cachedOrderBy(bool forward);
    QString selectSql(const QString &where, bool forward);
    store::Statement &selectStatement(const QString &where, bool forward);
    // Insert and update statements by the shape of the write (which fields
    // take part), so that repeated posts skip building SQL.
    QHash<QByteArray, store::Statement *> writeStatements;
    QByteArray writeShape;            // reused by each post
    QByteArray lastWriteShape;        // the shape of lastWrite
    store::Statement *lastWrite = nullptr;
    QStringList quotedFields;
    std::vector<bool> keyFields;      // per field: part of the primary key
    std::vector<bool> keyTextFields;  // per field: an Alpha key field ('' for empty)
    bool emptyKeyTexts = false;       // any such field
    std::vector<int> requiredFields;  // fields a post refuses to leave empty
    std::vector<int> autoIncFields;

    // --- Table.cpp
    void requireOpen() const
    {
        if (!open)
            notOpen();
    }
    [[noreturn]] void notOpen() const;
    // The table's layout, fields, order and filter, as the store holds it.
    void takeLayout(Database &database);
    void shutdown();
    void forceClose();
    void requireClosed(const char *what) const;
    void buildFields();
    void resolveOrder();
    void changeOrder(const QString &newIndexName, const QString &newFieldNames);
    // The record changed: calculated values and the current row's place
    // are found anew.
    void invalidateCalc()
    {
        calcValid = false;
        currentCache = nullptr;
    }
    void ensureCalc();
    QVariant value(int fieldIndex);
    bool isNull(int fieldIndex);
    void setValue(int fieldIndex, QVariant typedValue);
    // Typed values of a stored field of their own type, straight into its
    // cell (text as the field keeps it: empty is null, Alpha cut to size).
    void setInteger(int fieldIndex, int value)
    {
        rowToSet(fieldIndex).setInteger(fieldIndex, value);
        valueSet(fieldIndex);
    }
    void setReal(int fieldIndex, double value)
    {
        rowToSet(fieldIndex).setReal(fieldIndex, value);
        valueSet(fieldIndex);
    }
    void setDate(int fieldIndex, const QDate &date);
    void setText(int fieldIndex, const QString &text);
    // The row a stored field is set in, once the table is in edit state and
    // the field may be set. A living write group learns of the change first,
    // unless a control stores what the clerk typed as the post asks for it.
    store::Row &rowToSet(int fieldIndex)
    {
        if (!open || readOnly || inFilterCallback || (state != DatasetState::Edit && state != DatasetState::Insert)
            || fields[fieldIndex]->readOnly())
            prepareSet(fieldIndex);
        if (PostGroup *group = PostGroup::active(); group && !askingControls && !trying)
            group->touching(*q);
        return editRow;
    }
    void prepareSet(int fieldIndex);
    // A typed value into its cell where it reads back from there as it
    // was given, else into buffer; true for the latter.
    bool putValue(int fieldIndex, QVariant &&typedValue);
    // Lets go of the values in buffer.
    void dropBuffer();
    // A stored field was set: in its cell, or (buffered) in buffer.
    void valueSet(int fieldIndex, bool buffered = false)
    {
        inBuffer[fieldIndex] = buffered;
        changed[fieldIndex] = 1;
        modified = true;
        invalidateCalc();
        if (trying)
            return;
        notifyField(fieldIndex);
        notifyCurrent();
    }
    // Whether an edited stored field holds no value.
    bool editedNull(int fieldIndex) const;
    // Starts editing: the record's values (none for an insert) in editRow.
    void startEdit(const store::Row *record);
    // Asked for every value read: inline.
    const store::Row *currentRow() const
    {
        if (probe)
            return probe;
        if (!currentCache && current >= 0 && current < int(rows.size()))
            currentCache = &rows[current];
        return currentCache;
    }
    void reparseFilter();
    // Every move and every value set tells the controls, where any listen:
    // inline, so that telling nobody costs a test.
    void notifyState()
    {
        if (controlsDisabled == 0 && listening(StateSignal))
            emit q->stateChanged();
    }
    void notifyRecord()
    {
        if (controlsDisabled == 0 && listening(RecordSignal))
            emit q->recordChanged();
    }
    void notifyLayout()
    {
        if (controlsDisabled == 0 && listening(LayoutSignal))
            emit q->layoutChanged();
    }
    void notifyField(int fieldIndex)
    {
        if (controlsDisabled == 0 && listening(FieldSignal))
            emit q->fieldChanged(fieldIndex);
    }
    void notifyCurrent()
    {
        if (listening(CurrentSignal))
            emit q->currentChanged();
    }

    // --- TableSql.cpp
    store::Statement &statement(const QString &sql);
    QString orderBy(bool forward) const;
    QString columnValueSql(const OrderColumn &column) const;
    // Rows after (or before) the key in cursor order; inclusive takes the key
    // itself too. Only the first values.size() order columns take part.
    Condition keyset(const QVariantList &values, bool after, bool inclusive) const;
    // The same as a row-value comparison, where no null can get in its way.
    std::optional<Condition> rowValueKeyset(const QVariantList &values, bool after, bool inclusive) const;
    // The same as disjoint parts, each one seek in the order's index.
    std::vector<Condition> keysetParts(const QVariantList &values, bool after, bool inclusive) const;
    Condition keyEquals(const QVariantList &values) const;
    Condition identityEquals(const QVariantList &identity) const;
    Condition baseCondition() const;
    QVariantList orderValues(const store::Row &row) const;
    QVariantList identityOf(const store::Row &row) const;
    // The text the record's lock is taken under (store::recordLockKey).
    QString lockKeyOf(const store::Row &row) const;
    QVariant convertKeyValue(int cell, const QVariant &value) const;
    QVariantList convertKeyValues(const QVariantList &values) const;
    // A whole number beyond an integer key field's range: no record holds it.
    // Nearest searches take the end of the range instead (clampedKeyValues);
    // exact searches find nothing (keyBeyondRange).
    bool keyBeyondRange(const QVariantList &values) const;
    QVariantList clampedKeyValues(const QVariantList &values) const;

    // --- TableCursor.cpp
    struct Fetched
    {
        std::vector<store::Row> rows;
        bool complete = false;  // no further rows in that direction
    };
    // Up to `wanted` rows from `from` on (nullptr: from the start or end),
    // honouring range, filter, master link, the filter callback and extra.
    Fetched fetch(const store::Row *from, bool inclusive, bool forward, int wanted,
                  const Condition &extra = {});
    bool accepts(const store::Row &row);
    void setSingleRow(store::Row row);
    void clearWindow();
    void internalFirst();
    void internalLast();
    bool stepForward();
    bool stepBackward();
    void repositionAfterChange(const store::Row &row);
    std::optional<store::Row> fetchByIdentity(const QVariantList &identity, bool withBase);
    std::optional<store::Row> fetchWhere(const Condition &condition);
    void afterMove();
    void applyMasterValues();
    std::optional<QVariantList> currentMasterValues() const;
    void masterChanged();

    // --- TableExtent.cpp
    int countRows(const Condition &extra);
    // SELECT COUNT(*) under the condition alone.
    int countWhere(const Condition &condition);
    // The rows after (or before) the key, within the base condition; stops
    // counting at limit.
    int countBeyondUpTo(const QVariantList &values, bool after, int limit);
    // At most this many records (where the store can tell it in a step).
    std::optional<qint64> mostRecords();

    // --- TableRestore.cpp
    // A table as a write group keeps it to put back: the record it stands
    // on, and an edit or insert under way.
    struct PendingEdit
    {
        DatasetState state = DatasetState::Browse;
        store::Row editRow;
        std::vector<QVariant> buffer;
        std::vector<char> inBuffer;
        bool bufferUsed = false;
        std::vector<char> changed;
        bool modified = false;
        bool untilChanged = false;
        bool begunKept = false;
        store::Row heldRow;
        QVariantList editIdentity;
        QString lockedKey;
        bool recordLocked = false;
        // The record the cursor stood on; none in an empty table.
        std::optional<store::Row> place;
    };
    PendingEdit pendingEdit() const;
    // Still in that edit or insert: not ended since, its record lock held.
    bool stillIn(const PendingEdit &edit) const;
    // Browse state without a word to anybody; the lock of a record not
    // written goes.
    void dropEditQuietly();
    // The edit's values back in the edit under way, which stillIn.
    void restoreValuesQuietly(const PendingEdit &edit);
    // Back on the record it stood on, read as the store holds it, and in
    // the edit or insert under way with its values, quietly; the caller
    // holds an edit's record lock.
    void restoreQuietly(const PendingEdit &edit);
    // The controls and detail tables told what is current now.
    void notifyAll();

    // --- TableEditing.cpp
    // Whether the edited record differs from the record as read when the
    // edit began (a field set to the value it had is no change).
    bool editChanged();
    // Whether editRow's set fields differ from the record's.
    bool changedFrom(const store::Row &record);
    // Whether each of editRow's set fields holds the record's value or none.
    bool givenNothingSince(const store::Row &record);
    // The row as a cursor shows it (Table::shownRecord).
    ShownRecord shownOf(const store::Row &row) const;
    QVariant storeRowOf(const store::Row &row) const;
    // Table::requireStoredAs; answers the stored row, for the caller to take.
    store::Row requireStoredAs(const ShownRecord &shown);
    // The write's transaction in `held`, the table held for writing, and the
    // record checked to be stored as shown: nothing moves it before the write.
    void holdAsShown(std::optional<Transaction> &held, const ShownRecord &shown);
    // Whether `set` changes the record as the store holds it now, tried
    // without edit, lock or transaction.
    bool wouldChange(const std::function<void()> &set);
    void writeRecord();
    // A lock refusal in lockWords' words for the record the cursor acts on;
    // none where there are none.
    std::optional<LockError> worded(Table &table, const DatabaseError &error);
    // Rethrows the exception being handled, a lock refusal worded.
    [[noreturn]] void rethrowWorded(Table &table);
    // Puts the values waiting in buffer into editRow's cells.
    void cellsFromBuffer();
    // written: posted or deleted, so locked on until the transaction ends.
    void unlockRecord(bool written = false);
    void fillLinkFields();
};

// What other parts of the layer read of a cursor directly.
struct TableInternals
{
    // The current record as the store delivered it, for copies that bind its
    // values without converting them; nullptr outside browse state.
    static const store::Row *currentRow(const Table &table)
    {
        if (table.d->state != DatasetState::Browse)
            return nullptr;
        return table.d->currentRow();
    }
    // What a write group puts back (PostGroup.h).
    using Cursor = Table::Private;
    using PendingEdit = Table::Private::PendingEdit;
    static Cursor &cursor(Table &table) { return *table.d; }
};

} // namespace db
