#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QVariantList>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

// How workstations keep out of each other's way; all of it lives here.
//
// - Opening a table takes it shared, or exclusively on request, by the old
//   engine's rules (Table::open and close; TableHold for work without a
//   cursor, such as a restructure). A shared open may wait a while for
//   another workstation's exclusive hold (OpenWait.h).
// - Editing or deleting a record locks it (Table::edit, Table::remove); a
//   second workstation is refused at once with a German message. A record
//   written inside a transaction stays locked until the transaction ends:
//   until then the other workstation could only edit the old value and
//   overwrite the new one when it commits.
// - Bulk work (batch moves that change records) guards the whole table instead
//   of each record (TableGuard), so that a large move in one transaction
//   stays within PostgreSQL's lock table. A transaction that writes many
//   records of one table through a cursor switches to the table guard by
//   itself. The lines a statement writes (lockLinesFrom: a document's lines
//   renumbered) are held as runs of their numbers instead, a few locks
//   however many lines, given back with the transaction however it ends:
//   another workstation goes on editing the table's other records, and a
//   record's lock also looks at the runs its key lies in. That look costs
//   the same whatever others hold: below each front of its key it looks at
//   the front's top block, which every run there holds, and only where one
//   is held at the blocks its number lies in (PostgreSQL: tried shared for
//   a moment in the record's own statement; SQLite: asked of the store
//   file, taking nothing). A table without key keeps
//   its records below their first field (a line below its document), so
//   that a run of its lines lies among that document's rows alone.
// - A bulk delete (BulkDelete.h) takes none of these: in its write it looks
//   once per table at what other holders have (lookAtRecords), and the
//   caller rolls back when one of the records it deletes is held; a table
//   guard elsewhere holds none of them.
// - The locks live in PostgreSQL's advisory locks, or on SQLite as byte-range
//   locks on the store file itself, far beyond the bytes SQLite locks, so no
//   file beside the store can be deleted to free them. They go when the
//   holding process dies.
// - A write that still meets another workstation's lock inside the store
//   (SQLite's write lock, a PostgreSQL row lock) waits lockWaitSeconds at
//   most, then fails with BusyError; a step the program takes for itself
//   only stepLockWaitMilliseconds.
// - A short change of a record that several workstations change in turn (a
//   number counter) waits as long for the record (changeRecordWaiting).
namespace db {

class Database;
class Table;

constexpr int lockWaitSeconds = 10;
// A step the program takes for itself (db::changedOrLeftForLater) waits
// this long at most for a lock: another workstation's read or write that
// would have to wait behind it waits no longer.
constexpr int stepLockWaitMilliseconds = 100;

// One look at the locks of a table's records that other holders have
// (LockManager::lookAtRecords), for a bulk delete's check before it commits
// (BulkDelete.h): read at once, taking nothing, then asked record by record
// without another word to the store. A record a cursor of this store edits
// counts as held, as lockRecord refuses it.
class RecordLocksLook
{
public:
    RecordLocksLook(RecordLocksLook &&) noexcept;
    ~RecordLocksLook();

    // Where the lock of the record with that key (as lockRecord takes it,
    // in UTF-8) lies, the same for every workstation.
    quint64 place(QByteArrayView key) const;
    // Another holder has the record in edit, or kept for its transaction.
    // A table guarded for bulk work names no record: the work's rows are
    // the store's to keep apart.
    bool held(quint64 place) const;
    // The same for a record's key, or a run of lines another holder holds
    // it in (LockManager::holdLineRuns).
    bool heldRecord(QByteArrayView key) const;
    // PostgreSQL: the whole numbers the keys of held records start with
    // (before any ';'), among others: no record whose key starts otherwise
    // is held, so only those need a closer look. Nothing on SQLite, where
    // every record needs one.
    std::optional<QList<qint64>> groups() const;

private:
    friend class LockManager;
    RecordLocksLook();
    struct Places;
    std::unique_ptr<Places> places_;
};

// The locks of one store connection (Database::locks()). Two connections
// conflict like two workstations, even inside one process.
class LockManager
{
public:
    explicit LockManager(Database &database);
    ~LockManager();

    // Shared open: refused while another process holds the table exclusively;
    // allowed while this store does.
    // Exclusive open: refused while any other process has the table open.
    // Both throw LockError with a German message.
    void acquireTable(const QString &tableName, bool exclusive);
    void releaseTable(const QString &tableName, bool exclusive);
    // This store (some cursor of this process) holds the table exclusively,
    // so nobody else has it open.
    bool holdsTableExclusively(const QString &tableName) const;

    // key: the record's primary-key values as text. Throws LockError with a
    // German message when another holder has the record or guards its table.
    void lockRecord(const QString &tableName, const QString &key);
    // written: the record was posted or deleted; inside a transaction it
    // then stays locked until the transaction ends.
    void unlockRecord(const QString &tableName, const QString &key, bool written = false);

    // Lines a statement of this store's transaction writes (lockLinesFrom,
    // lockRecordsWhere), held as runs of their numbers to the end of the
    // transaction: below each key front (the key's first parts, each with
    // its ';'), the records whose next part is a whole number within one of
    // the runs, whatever follows it. keys: the records there now. All or
    // none: LockError where another holder has one of them or a run of its
    // own over them, or a cursor of this store edits one. A few locks
    // whatever the number of lines, given back however the transaction
    // ends; another workstation goes on editing the table's other records.
    // Another's record lock that looks at a block at that moment delays
    // it a few milliseconds at most, never refuses it.
    struct LineRuns
    {
        QByteArray front;
        QList<std::pair<quint64, quint64>> numbers;
    };
    void holdLineRuns(const QString &tableName, const QList<LineRuns> &runs, const QStringList &keys);

    // The table guard of bulk work: refused (LockError) while another holder
    // edits a record of the table or guards it; records of the table are
    // refused to others meanwhile. Released at once, or at the end of the
    // transaction when the guarded work wrote inside one.
    void guardTable(const QString &tableName);
    void releaseTableGuard(const QString &tableName, bool written);

    // Called by the store when its outermost transaction commits or rolls back.
    void transactionEnded();

    // The look at the table's records: one query of PostgreSQL's lock
    // table, or one walk over the store file's locks that asks only where
    // they lie, however many records are asked about afterwards.
    RecordLocksLook lookAtRecords(const QString &tableName);

private:
    RecordLocksLook lookAtRecordsLocked(const QString &table);

    struct Private;
    std::unique_ptr<Private> d;
};

// For a statement of the caller's that writes lines of the table: holds
// the lines whose key starts with `front` (the first key fields' values)
// and whose next key field is `from` or more, those there now and any
// given such a number meanwhile, as a cursor's edit would hold each, to the
// end of the transaction, which it begins in a living write group. Throws
// LockError where another holder edits one of them, holding none of them
// then. Its cost grows with the lines alone, whatever others hold, and it
// asks the store for a few locks however many lines there are.
void lockLinesFrom(Database &database, const QString &tableName, const QVariantList &front, qint64 from);
// The same for the rows the condition (SQL with '?' parameters) selects,
// whose keys' last parts are whole numbers: held as the runs they make
// among the other rows of their key front, or, where those runs would be
// many, as the span from the front's first such row to its last.
void lockRecordsWhere(Database &database, const QString &tableName, const QString &condition,
                      const QVariantList &params = {});
// A look before the caller's dialog: whether another holder (or a cursor of
// this store) has one of the records the condition selects in edit, or
// kept for its transaction. Takes nothing, writes nothing, waits for no one.
bool recordsHeldWhere(Database &database, const QString &tableName, const QString &condition,
                      const QVariantList &params = {});

// Holds a table for a change of many records or of its structure: shared or
// exclusive, as a cursor would open it. The caller's own exclusive cursor is
// no obstacle: nobody else can have the table open then.
class TableHold
{
public:
    TableHold(Database &database, const QString &tableName, bool exclusive);
    ~TableHold();
    TableHold(const TableHold &) = delete;
    TableHold &operator=(const TableHold &) = delete;

private:
    LockManager &locks_;
    QString tableName_;
    bool exclusive_;
    bool acquired_ = false;
};

// The table guard of bulk work for the object's life, and on until the end of
// the transaction it wrote in.
class TableGuard
{
public:
    TableGuard(Database &database, const QString &tableName);
    ~TableGuard();
    TableGuard(const TableGuard &) = delete;
    TableGuard &operator=(const TableGuard &) = delete;

private:
    LockManager &locks_;
    QString tableName_;
};

// Changes the table's current record in one short transaction of its own:
// edit (which reads what the store holds now), change, post, commit. While
// another workstation holds the record, the transaction is rolled back and
// tried again, for `wait` at most, as a write waits for the store's locks;
// then the LockError goes on to the caller. A pending edit of the table is
// posted first. The table is in browse state afterwards, also when it
// throws, and nothing of a failed change stays. Inside a transaction of the
// caller's it runs once: the caller's transaction may hold what it waits for.
void changeRecordWaiting(Table &table, const std::function<void(Table &)> &change,
                         std::chrono::milliseconds wait = std::chrono::seconds(lockWaitSeconds));

} // namespace db
