#include "Locks.h"

#include "Database.h"
#include "DatabaseError.h"
#include "PostGroup.h"
#include "StoreFile.h"
#include "Table.h"
#include "private/StoreConnection.h"
#include "private/StoreStatement.h"
#include "TableDef.h"

#include "platform/sys/SystemReason.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fcntl.h>
#include <iterator>
#include <mutex>
#include <optional>
#include <thread>
#include <unistd.h>
#include <vector>

namespace db {

namespace {

// Tables, table guards and records live in disjoint byte ranges of the store
// file, far beyond the bytes SQLite locks (around 1 GiB) and beyond anything
// a hash of one could reach in the other.
constexpr off_t tableRangeStart = off_t(1) << 40;
constexpr off_t guardRangeStart = off_t(1) << 44;
constexpr quint64 tableRangeMask = (quint64(1) << 40) - 1;
constexpr off_t recordRangeStart = off_t(1) << 56;
constexpr quint64 recordRangeMask = (quint64(1) << 56) - 1;

// Records written in one transaction, per table, before the transaction
// guards the whole table instead.
constexpr int recordsBeforeTableGuard = 100;

// Every workstation must derive the same number from the same name, so no
// seeded qHash: FNV-1a followed by a final mix to spread the bits. The FNV
// part goes byte by byte, so a name's common start is hashed once for many
// names (RecordLocksLook).
constexpr quint64 fnvStart = 14695981039346656037ULL;

quint64 fnvAdd(quint64 hash, QByteArrayView bytes)
{
    for (char c : bytes) {
        hash ^= quint8(c);
        hash *= 1099511628211ULL;
    }
    return hash;
}

quint64 mixed(quint64 hash)
{
    hash ^= hash >> 33;
    hash *= 0xff51afd7ed558ccdULL;
    hash ^= hash >> 33;
    hash *= 0xc4ceb9fe1a85ec53ULL;
    hash ^= hash >> 33;
    return hash;
}

quint64 stableHash(const QByteArray &bytes)
{
    return mixed(fnvAdd(fnvStart, bytes));
}

// PostgreSQL's key of a table's record locks: the group (the whole number
// the key starts with, before any ';', mixed with the table's own number;
// another start hashed) above a hash of the whole record.
class PostgresRecordKeys
{
public:
    PostgresRecordKeys(const QString &schema, const QString &table)
        : salt_(quint32(stableHash((schema + QChar(0x1e) + QLatin1Char('G') + table).toUtf8())))
        , groupStart_(fnvAdd(fnvStart, (schema + QChar(0x1e) + QLatin1Char('H') + table + QChar(0x1f)).toUtf8()))
        , recordStart_(fnvAdd(fnvStart, (schema + QChar(0x1e) + QLatin1Char('R') + table + QChar(0x1f)).toUtf8()))
    {
    }

    // Both 32-bit halves of the advisory lock's key, as one number.
    quint64 place(QByteArrayView key) const
    {
        const qsizetype end = key.indexOf(';');
        const QByteArrayView start = end < 0 ? key : key.first(end);
        qint32 number = 0;
        const auto [rest, error] = std::from_chars(start.data(), start.data() + start.size(), number);
        const quint32 group = error == std::errc() && rest == start.data() + start.size() && !start.empty()
                                  ? quint32(number) ^ salt_
                                  : quint32(mixed(fnvAdd(groupStart_, start)) >> 32);
        return (quint64(group) << 32) | quint32(mixed(fnvAdd(recordStart_, key)));
    }

    // The whole number a group stands for, where it stands for one.
    qint64 number(quint32 group) const { return qint32(group ^ salt_); }

private:
    quint32 salt_;
    quint64 groupStart_;
    quint64 recordStart_;
};

QString tableKey(const QString &tableName)
{
    return normalizedTableName(tableName).toUpper();
}

QString recordKey(const QString &table, const QString &key)
{
    return table + QChar(0x1f) + key;
}

QString recordRefused()
{
    return QStringLiteral("Der Datensatz wird gerade von einem anderen Arbeitsplatz bearbeitet.");
}

QString tableInExclusiveUse(const QString &tableName)
{
    return QStringLiteral("Die Tabelle %1 wird von einem anderen Arbeitsplatz exklusiv benutzt.")
        .arg(normalizedTableName(tableName));
}

QString tableOpenElsewhere(const QString &tableName)
{
    return QStringLiteral("Die Tabelle %1 ist an einem anderen Arbeitsplatz geöffnet.")
        .arg(normalizedTableName(tableName));
}

QString tableBeingEdited(const QString &tableName)
{
    return QStringLiteral("In der Tabelle %1 werden gerade an einem anderen Arbeitsplatz Datensätze bearbeitet.")
        .arg(normalizedTableName(tableName));
}

struct TableHolders
{
    int shared = 0;
    bool exclusive = false;
    // The store-level shared lock is held; not when the shared cursors came
    // while this store held the table exclusively.
    bool sharedLocked = false;
};

struct RecordHold
{
    QString table;
    bool editing = false;
    bool keptForTransaction = false;
    // Off while this store guards the record's table: nobody else reaches
    // its records then.
    bool storeLocked = false;
};

// Record holders take the table's guard shared, bulk work exclusively.
struct GuardHolders
{
    int storeLockedRecords = 0;
    int keptRecords = 0;
    int bulk = 0;
    bool keptForTransaction = false;
    // What the store holds: on PostgreSQL both may be held at once, on
    // SQLite the one byte is either.
    bool sharedHeld = false;
    bool exclusiveHeld = false;

    bool wantsExclusive() const { return bulk > 0 || keptForTransaction; }
    bool wantsShared() const { return storeLockedRecords > 0; }
    bool unused() const { return !wantsExclusive() && !wantsShared() && keptRecords == 0; }
};

} // namespace

struct LockManager::Private
{
    enum class Kind { Shared, Exclusive };

    explicit Private(Database &db) : database(db) {}
    ~Private() { closeLockFile(); }

    Database &database;
    mutable std::mutex mutex;
    // What this manager holds; the store-level lock is taken once per table
    // or record, the counts keep cursors of this process apart.
    QHash<QString, TableHolders> tables;
    QHash<QString, RecordHold> records;
    QHash<QString, GuardHolders> guards;

    // SQLite: a descriptor of the store file of its own.
    int lockFile = -1;
    store::FileIdentity lockFileIdentity;
    // PostgreSQL: advisory locks are per database, so the schema is part of
    // every key.
    QString schema;

    bool isPostgres() const { return database.backend() == Database::Backend::PostgreSQL; }

    void closeLockFile()
    {
        if (lockFile < 0)
            return;
        // Open-file-description locks go with this descriptor only; closing
        // it may have to wait for SQLite's connections (see StoreFile.h).
        struct flock all;
        std::memset(&all, 0, sizeof all);
        all.l_type = F_UNLCK;
        all.l_whence = SEEK_SET;
        ::fcntl(lockFile, F_OFD_SETLK, &all);
        store::closeWhenUnused(lockFileIdentity, lockFile);
        lockFile = -1;
    }

    int ensureLockFile()
    {
        if (lockFile >= 0)
            return lockFile;
        const QString fileName = database.storeFilePath();
        const QByteArray encoded = QFile::encodeName(fileName);
        int fd;
        do {
            fd = ::open(encoded.constData(), O_RDWR | O_CLOEXEC);
            // A store we may only read still takes shared locks.
            if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS))
                fd = ::open(encoded.constData(), O_RDONLY | O_CLOEXEC);
        } while (fd < 0 && errno == EINTR);
        if (fd < 0 && errno == ENOENT)
            throw store::storeFileReplaced(fileName);
        if (fd < 0)
            store::raise(store::ErrorKind::CannotOpen,
                         QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(fileName),
                                                      sys::systemReason(errno)));
        const auto identity = store::identityOf(fd);
        if (!identity || !database.isStoreFile(*identity)) {
            ::close(fd);
            throw store::storeFileReplaced(fileName);
        }
        lockFile = fd;
        lockFileIdentity = *identity;
        return fd;
    }

    // Open-file-description locks: owned by this descriptor, not the process,
    // so two stores of one process conflict like two workstations, and
    // closing some other descriptor of the file drops nothing.
    bool setFileLock(off_t offset, short type)
    {
        // A store in memory is private to its connection: only the cursors
        // of this process share it, and the counts keep them apart.
        if (database.path() == QLatin1String(":memory:"))
            return true;
        const int fd = ensureLockFile();
        struct flock lock;
        std::memset(&lock, 0, sizeof lock);
        lock.l_type = type;
        lock.l_whence = SEEK_SET;
        lock.l_start = offset;
        lock.l_len = 1;
        int result;
        do {
            result = ::fcntl(fd, F_OFD_SETLK, &lock);
        } while (result < 0 && errno == EINTR);
        if (result == 0)
            return true;
        if (errno == EAGAIN || errno == EACCES)
            return false;
        // A write lock on a store opened for reading only.
        if (errno == EBADF)
            store::raise(store::ErrorKind::ReadOnly, sys::systemReason(errno));
        throw DatabaseError(QStringLiteral("Sperre in der Datenbankdatei nicht möglich: %1")
                                .arg(sys::systemReason(errno)));
    }

    void releaseFileLock(off_t offset)
    {
        if (lockFile < 0)
            return;
        struct flock lock;
        std::memset(&lock, 0, sizeof lock);
        lock.l_type = F_UNLCK;
        lock.l_whence = SEEK_SET;
        lock.l_start = offset;
        lock.l_len = 1;
        ::fcntl(lockFile, F_OFD_SETLK, &lock);
    }

    // A query on the connection; once that is gone, it fails for that
    // reason alone, without asking the driver.
    QSqlQuery run(const QString &sql)
    {
        if (database.connectionLost())
            throw store::connectionLost({}, sql);
        QSqlQuery query(database.connection());
        if (query.exec(sql) && query.next())
            return query;
        if (database.connectionLost())
            throw store::connectionLost(query.lastError().text(), sql);
        throw DatabaseError(query.lastError().text(), sql);
    }

    QString currentSchema()
    {
        if (!schema.isEmpty())
            return schema;
        schema = run(QStringLiteral("SELECT current_schema()")).value(0).toString();
        return schema;
    }

    // Two int keys from one 64-bit hash of schema and name.
    std::pair<qint32, qint32> advisoryKey(const QString &name)
    {
        const quint64 hash = stableHash((currentSchema() + QChar(0x1e) + name).toUtf8());
        return {qint32(quint32(hash >> 32)), qint32(quint32(hash))};
    }

    bool runAdvisory(const QString &function, const QString &name)
    {
        const auto [first, second] = advisoryKey(name);
        // Numbers of our own making, written into the statement: one round
        // trip instead of prepare, execute and deallocate.
        return run(QStringLiteral("SELECT %1(%2, %3)").arg(function).arg(first).arg(second)).value(0).toBool();
    }

    bool tryLock(const QString &name, off_t offset, Kind kind)
    {
        if (isPostgres())
            return runAdvisory(kind == Kind::Exclusive ? QStringLiteral("pg_try_advisory_lock")
                                                       : QStringLiteral("pg_try_advisory_lock_shared"),
                               name);
        return setFileLock(offset, kind == Kind::Exclusive ? F_WRLCK : F_RDLCK);
    }

    void unlock(const QString &name, off_t offset, Kind kind) noexcept
    {
        try {
            if (isPostgres())
                runAdvisory(kind == Kind::Exclusive ? QStringLiteral("pg_advisory_unlock")
                                                    : QStringLiteral("pg_advisory_unlock_shared"),
                            name);
            else
                releaseFileLock(offset);
        } catch (const DatabaseError &) {
            // A lost connection has dropped the session's locks already.
        }
    }

    // --- tables opened

    bool tryLockTable(const QString &table, Kind kind)
    {
        return tryLock(QStringLiteral("T") + table, tableOffset(table), kind);
    }

    void unlockTable(const QString &table, Kind kind) noexcept
    {
        unlock(QStringLiteral("T") + table, tableOffset(table), kind);
    }

    // Exclusive to shared in place: a second lock request on the same byte
    // of the same descriptor converts it; PostgreSQL lets a session take the
    // shared lock beside its exclusive one before giving that up.
    void downgradeTable(const QString &table) noexcept
    {
        try {
            if (isPostgres())
                runAdvisory(QStringLiteral("pg_advisory_lock_shared"), QStringLiteral("T") + table);
            else
                setFileLock(tableOffset(table), F_RDLCK);
        } catch (const DatabaseError &) {
            // A lost connection has dropped the session's locks already.
        }
        if (isPostgres())
            unlockTable(table, Kind::Exclusive);
    }

    // --- records and table guards

    bool tryLockRecord(const QString &record)
    {
        if (!isPostgres())
            return setFileLock(recordOffset(record), F_WRLCK);
        const auto [group, own] = postgresRecordKey(record);
        return run(QStringLiteral("SELECT pg_try_advisory_lock(%1, %2)").arg(group).arg(own)).value(0).toBool();
    }

    void unlockRecord(const QString &record) noexcept
    {
        if (!isPostgres()) {
            releaseFileLock(recordOffset(record));
            return;
        }
        try {
            const auto [group, own] = postgresRecordKey(record);
            run(QStringLiteral("SELECT pg_advisory_unlock(%1, %2)").arg(group).arg(own));
        } catch (const DatabaseError &) {
            // A lost connection has dropped the session's locks already.
        }
    }

    // PostgreSQL: a record's lock names its group, the whole number its key
    // starts with (a document's number), beside a hash of the record, so a
    // look at many records reads the groups held elsewhere off the
    // server's lock table (RecordLocksLook).
    std::pair<qint32, qint32> postgresRecordKey(const QString &record)
    {
        const qsizetype split = record.indexOf(QChar(0x1f));
        const QByteArray key = record.mid(split + 1).toUtf8();
        const PostgresRecordKeys keys(currentSchema(), record.left(split));
        const quint64 both = keys.place(key);
        return {qint32(quint32(both >> 32)), qint32(quint32(both))};
    }

    // Brings the store's lock of the table guard in line with what the
    // holders want. False when another holder prevents that; what was held
    // before stays held then.
    bool applyGuard(const QString &table, GuardHolders &guard)
    {
        const QString name = QStringLiteral("W") + table;
        const off_t offset = guardOffset(table);
        const bool exclusive = guard.wantsExclusive();
        const bool shared = guard.wantsShared();
        if (isPostgres()) {
            if (exclusive && !guard.exclusiveHeld) {
                if (!tryLock(name, offset, Kind::Exclusive))
                    return false;
                guard.exclusiveHeld = true;
            }
            if (shared && !guard.sharedHeld) {
                if (!tryLock(name, offset, Kind::Shared))
                    return false;
                guard.sharedHeld = true;
            }
            if (!exclusive && guard.exclusiveHeld) {
                unlock(name, offset, Kind::Exclusive);
                guard.exclusiveHeld = false;
            }
            if (!shared && guard.sharedHeld) {
                unlock(name, offset, Kind::Shared);
                guard.sharedHeld = false;
            }
            return true;
        }
        const bool wantShared = shared && !exclusive;
        if (exclusive == guard.exclusiveHeld && wantShared == guard.sharedHeld)
            return true;
        if (!exclusive && !wantShared)
            releaseFileLock(offset);
        else if (!setFileLock(offset, exclusive ? F_WRLCK : F_RDLCK))
            return false;
        guard.exclusiveHeld = exclusive;
        guard.sharedHeld = wantShared;
        return true;
    }

    void dropGuardIfUnused(const QString &table)
    {
        auto it = guards.find(table);
        if (it != guards.end() && it->unused() && !it->sharedHeld && !it->exclusiveHeld)
            guards.erase(it);
    }

    // Takes the store's lock of a record this store holds without one.
    bool lockInStore(const QString &record, RecordHold &hold)
    {
        GuardHolders &guard = guards[hold.table];
        ++guard.storeLockedRecords;
        if (applyGuard(hold.table, guard) && tryLockRecord(record)) {
            hold.storeLocked = true;
            return true;
        }
        --guard.storeLockedRecords;
        applyGuard(hold.table, guard);
        return false;
    }

    void unlockInStore(const QString &record, RecordHold &hold)
    {
        if (!hold.storeLocked)
            return;
        unlockRecord(record);
        hold.storeLocked = false;
        GuardHolders &guard = guards[hold.table];
        --guard.storeLockedRecords;
        applyGuard(hold.table, guard);
    }

    void forget(QHash<QString, RecordHold>::iterator it)
    {
        const QString table = it->table;
        unlockInStore(it.key(), *it);
        if (it->keptForTransaction)
            --guards[table].keptRecords;
        records.erase(it);
        dropGuardIfUnused(table);
    }

    // Before this store's table guard goes: the records its cursors still
    // edit need their own locks again. Nobody else could take them meanwhile.
    void relockEditedRecords(const QString &table)
    {
        for (auto it = records.begin(); it != records.end(); ++it) {
            if (it->table == table && it->editing && !it->storeLocked)
                lockInStore(it.key(), *it);
        }
    }

    // Many records written through cursors in one transaction: the table's
    // guard instead of a lock each, when no other workstation edits there.
    void guardInsteadOfRecords(const QString &table)
    {
        GuardHolders &guard = guards[table];
        if (guard.keptRecords < recordsBeforeTableGuard || guard.keptForTransaction)
            return;
        guard.keptForTransaction = true;
        if (!applyGuard(table, guard)) {
            guard.keptForTransaction = false;
            return;
        }
        for (auto it = records.begin(); it != records.end(); ++it) {
            if (it->table == table && it->keptForTransaction && !it->editing)
                unlockInStore(it.key(), *it);
        }
    }

    static off_t tableOffset(const QString &table)
    {
        return tableRangeStart + off_t(stableHash(table.toUtf8()) & tableRangeMask);
    }

    static off_t guardOffset(const QString &table)
    {
        return guardRangeStart + off_t(stableHash(table.toUtf8()) & tableRangeMask);
    }

    static off_t recordOffset(const QString &record)
    {
        return recordRangeStart + off_t(stableHash(record.toUtf8()) & recordRangeMask);
    }
};

LockManager::LockManager(Database &database) : d(std::make_unique<Private>(database)) {}

LockManager::~LockManager() = default;

void LockManager::acquireTable(const QString &tableName, bool exclusive)
{
    const QString table = tableKey(tableName);
    std::lock_guard guard(d->mutex);
    TableHolders current = d->tables.value(table);
    if (exclusive) {
        if (current.exclusive || current.shared > 0
            || !d->tryLockTable(table, Private::Kind::Exclusive))
            throw LockError(tableOpenElsewhere(tableName));
        current.exclusive = true;
    } else {
        // Exclusive keeps other workstations out, not this program's other
        // cursors (a register's print dialog reads the register's tables).
        if (!current.exclusive && !current.sharedLocked) {
            if (!d->tryLockTable(table, Private::Kind::Shared))
                throw TableHeldError(tableInExclusiveUse(tableName));
            current.sharedLocked = true;
        }
        ++current.shared;
    }
    d->tables.insert(table, current);
}

void LockManager::releaseTable(const QString &tableName, bool exclusive)
{
    const QString table = tableKey(tableName);
    std::lock_guard guard(d->mutex);
    auto it = d->tables.find(table);
    if (it == d->tables.end())
        return;
    if (exclusive) {
        if (!it->exclusive)
            return;
        it->exclusive = false;
        if (it->shared > 0 && !it->sharedLocked) {
            // Cursors opened meanwhile stay: the lock becomes a shared one
            // without a moment in which another workstation could take it.
            d->downgradeTable(table);
            it->sharedLocked = true;
        } else {
            d->unlockTable(table, Private::Kind::Exclusive);
        }
    } else {
        if (it->shared == 0)
            return;
        if (--it->shared == 0 && it->sharedLocked) {
            d->unlockTable(table, Private::Kind::Shared);
            it->sharedLocked = false;
        }
    }
    if (!it->exclusive && it->shared == 0)
        d->tables.erase(it);
}

bool LockManager::holdsTableExclusively(const QString &tableName) const
{
    std::lock_guard guard(d->mutex);
    return d->tables.value(tableKey(tableName)).exclusive;
}

void LockManager::lockRecord(const QString &tableName, const QString &key)
{
    const QString table = tableKey(tableName);
    const QString record = recordKey(table, key);
    std::lock_guard guard(d->mutex);
    auto it = d->records.find(record);
    if (it != d->records.end()) {
        // Written earlier in this store's open transaction: ours to edit again.
        if (it->editing)
            throw LockError(recordRefused());
        it->editing = true;
        return;
    }
    RecordHold hold;
    hold.table = table;
    hold.editing = true;
    if (!d->guards.value(table).exclusiveHeld && !d->lockInStore(record, hold)) {
        d->dropGuardIfUnused(table);
        throw LockError(recordRefused());
    }
    d->records.insert(record, hold);
}

void LockManager::unlockRecord(const QString &tableName, const QString &key, bool written)
{
    const QString table = tableKey(tableName);
    const QString record = recordKey(table, key);
    std::lock_guard guard(d->mutex);
    auto it = d->records.find(record);
    if (it == d->records.end())
        return;
    it->editing = false;
    if (written && d->database.inTransaction()) {
        if (!it->keptForTransaction) {
            it->keptForTransaction = true;
            ++d->guards[table].keptRecords;
            d->guardInsteadOfRecords(table);
        }
        return;
    }
    if (!it->keptForTransaction)
        d->forget(it);
}

void LockManager::guardTable(const QString &tableName)
{
    const QString table = tableKey(tableName);
    std::lock_guard guard(d->mutex);
    GuardHolders &holders = d->guards[table];
    ++holders.bulk;
    if (!d->applyGuard(table, holders)) {
        --holders.bulk;
        d->applyGuard(table, holders);
        d->dropGuardIfUnused(table);
        throw LockError(tableBeingEdited(tableName));
    }
}

void LockManager::releaseTableGuard(const QString &tableName, bool written)
{
    const QString table = tableKey(tableName);
    std::lock_guard guard(d->mutex);
    auto it = d->guards.find(table);
    if (it == d->guards.end() || it->bulk == 0)
        return;
    --it->bulk;
    if (written && d->database.inTransaction())
        it->keptForTransaction = true;
    if (!it->wantsExclusive())
        d->relockEditedRecords(table);
    d->applyGuard(table, d->guards[table]);
    d->dropGuardIfUnused(table);
}

void LockManager::transactionEnded()
{
    std::lock_guard guard(d->mutex);
    for (auto it = d->guards.begin(); it != d->guards.end(); ++it) {
        if (!it->keptForTransaction)
            continue;
        it->keptForTransaction = false;
        if (!it->wantsExclusive())
            d->relockEditedRecords(it.key());
    }
    for (auto it = d->records.begin(); it != d->records.end();) {
        if (!it->keptForTransaction) {
            ++it;
            continue;
        }
        it->keptForTransaction = false;
        --d->guards[it->table].keptRecords;
        if (it->editing) {
            ++it;
            continue;
        }
        d->unlockInStore(it.key(), *it);
        it = d->records.erase(it);
    }
    for (auto it = d->guards.begin(); it != d->guards.end();) {
        d->applyGuard(it.key(), *it);
        if (it->unused() && !it->sharedHeld && !it->exclusiveHeld)
            it = d->guards.erase(it);
        else
            ++it;
    }
}

TableHold::TableHold(Database &database, const QString &tableName, bool exclusive)
    : locks_(database.locks()), tableName_(tableName), exclusive_(exclusive)
{
    if (!locks_.holdsTableExclusively(tableName_)) {
        locks_.acquireTable(tableName_, exclusive_);
        acquired_ = true;
    }
}

TableHold::~TableHold()
{
    if (acquired_)
        locks_.releaseTable(tableName_, exclusive_);
}

TableGuard::TableGuard(Database &database, const QString &tableName)
    : locks_(database.locks()), tableName_(tableName)
{
    locks_.guardTable(tableName_);
}

TableGuard::~TableGuard()
{
    locks_.releaseTableGuard(tableName_, true);
}

void changeRecordWaiting(Table &table, const std::function<void(Table &)> &change, std::chrono::milliseconds wait)
{
    if (!table.database())
        throw DatabaseError(QStringLiteral("Der Tabelle %1 ist keine Datenbank zugeordnet.").arg(table.tableName()));
    Database &database = *table.database();
    table.checkBrowseMode();
    auto attempt = [&] {
        bool posted = false;
        try {
            Transaction own(database);
            table.edit();
            change(table);
            table.post();
            posted = true;
            own.commit();
        } catch (...) {
            if (table.state() == DatasetState::Edit || table.state() == DatasetState::Insert)
                table.cancel();
            // The cursor shows what it posted; the store has rolled it back.
            if (posted) {
                try {
                    table.refresh();
                } catch (const DatabaseError &) {
                    // The error that ended the change is the one to report.
                }
            }
            throw;
        }
    };
    // Inside a write group a refusal fails the group: no use trying again.
    if (database.inTransaction() || PostGroup::active()) {
        attempt();
        return;
    }
    const auto deadline = std::chrono::steady_clock::now() + wait;
    std::chrono::milliseconds pause(2);
    for (;;) {
        try {
            attempt();
            return;
        } catch (const LockError &) {
            if (std::chrono::steady_clock::now() + pause >= deadline)
                throw;
        }
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::milliseconds(20));
    }
}

namespace {

using ByteRanges = std::vector<std::pair<off_t, off_t>>;

// The byte ranges [start, end) within [from, to) of the file that other open
// file descriptions lock so that a lock of `type` would conflict. F_OFD_GETLK
// answers one such lock of a range; each one found is cut out and both sides
// asked again, so the walk asks about twice per lock it finds.
ByteRanges locksOfOthers(int fd, off_t from, off_t to, short type)
{
    ByteRanges found;
    ByteRanges unasked{{from, to}};
    while (!unasked.empty()) {
        const auto [start, end] = unasked.back();
        unasked.pop_back();
        struct flock probe;
        std::memset(&probe, 0, sizeof probe);
        probe.l_type = type;
        probe.l_whence = SEEK_SET;
        probe.l_start = start;
        probe.l_len = end - start;
        int result;
        do {
            result = ::fcntl(fd, F_OFD_GETLK, &probe);
        } while (result < 0 && errno == EINTR);
        if (result < 0)
            throw DatabaseError(QStringLiteral("Sperren in der Datenbankdatei nicht lesbar: %1")
                                    .arg(sys::systemReason(errno)));
        if (probe.l_type == F_UNLCK)
            continue;
        const off_t lockStart = std::max(start, probe.l_start);
        const off_t lockEnd = probe.l_len == 0 ? end : std::min(end, probe.l_start + probe.l_len);
        found.emplace_back(lockStart, lockEnd);
        if (start < lockStart)
            unasked.emplace_back(start, lockStart);
        if (lockEnd < end)
            unasked.emplace_back(lockEnd, end);
    }
    std::sort(found.begin(), found.end());
    return found;
}

bool lockedAt(const ByteRanges &ranges, off_t offset)
{
    auto after = std::upper_bound(ranges.begin(), ranges.end(), offset,
                                  [](off_t value, const auto &range) { return value < range.first; });
    return after != ranges.begin() && std::prev(after)->second > offset;
}

} // namespace

struct RecordLocksLook::Places
{
    // SQLite: the start of the table's lock names, hashed.
    quint64 fileStart = 0;
    std::optional<PostgresRecordKeys> keys;
    bool guarded = false;
    QSet<quint64> held;
    ByteRanges heldRanges;
};

RecordLocksLook::RecordLocksLook() = default;
RecordLocksLook::RecordLocksLook(RecordLocksLook &&) noexcept = default;
RecordLocksLook::~RecordLocksLook() = default;

quint64 RecordLocksLook::place(QByteArrayView key) const
{
    if (places_->keys)
        return places_->keys->place(key);
    return quint64(recordRangeStart) + (mixed(fnvAdd(places_->fileStart, key)) & recordRangeMask);
}

bool RecordLocksLook::held(quint64 place) const
{
    return places_->held.contains(place) || lockedAt(places_->heldRanges, off_t(place));
}

bool RecordLocksLook::tableGuarded() const
{
    return places_->guarded;
}

std::optional<QList<qint64>> RecordLocksLook::groups() const
{
    if (!places_->keys)
        return std::nullopt;
    QSet<qint64> numbers;
    for (quint64 place : std::as_const(places_->held))
        numbers.insert(places_->keys->number(quint32(place >> 32)));
    return numbers.values();
}

RecordLocksLook LockManager::lookAtRecords(const QString &tableName)
{
    const QString table = tableKey(tableName);
    std::lock_guard guard(d->mutex);
    RecordLocksLook look;
    look.places_ = std::make_unique<RecordLocksLook::Places>();
    RecordLocksLook::Places &places = *look.places_;
    if (d->isPostgres()) {
        places.keys.emplace(d->currentSchema(), table);
        // Every record lock of the database's other sessions, and their
        // exclusive table guards.
        const auto [guardFirst, guardSecond] = d->advisoryKey(QStringLiteral("W") + table);
        const QString sql = QStringLiteral(
            "SELECT classid::bigint, objid::bigint, mode = 'ExclusiveLock' FROM pg_locks "
            "WHERE locktype = 'advisory' AND objsubid = 2 AND granted AND pid <> pg_backend_pid() "
            "AND database = (SELECT oid FROM pg_database WHERE datname = current_database())");
        if (d->database.connectionLost())
            throw store::connectionLost(QString(), sql);
        QSqlQuery query(d->database.connection());
        query.setForwardOnly(true);
        if (!query.exec(sql)) {
            if (d->database.connectionLost())
                throw store::connectionLost(query.lastError().text(), sql);
            throw DatabaseError(query.lastError().text(), sql);
        }
        while (query.next()) {
            const quint32 first = quint32(query.value(0).toLongLong());
            const quint32 second = quint32(query.value(1).toLongLong());
            if (first == quint32(guardFirst) && second == quint32(guardSecond))
                places.guarded = places.guarded || query.value(2).toBool();
            else
                places.held.insert((quint64(first) << 32) | second);
        }
    } else {
        places.fileStart = fnvAdd(fnvStart, recordKey(table, QString()).toUtf8());
        if (d->database.path() != QLatin1String(":memory:")) {
            const int fd = d->ensureLockFile();
            places.heldRanges = locksOfOthers(fd, recordRangeStart, recordRangeStart + off_t(recordRangeMask) + 1,
                                              F_WRLCK);
            const off_t guardOffset = Private::guardOffset(table);
            places.guarded = !locksOfOthers(fd, guardOffset, guardOffset + 1, F_RDLCK).empty();
        }
    }
    // What this store's cursors edit is refused as another workstation's.
    const qsizetype keyStart = recordKey(table, QString()).size();
    for (auto it = d->records.cbegin(); it != d->records.cend(); ++it) {
        if (it->editing && it->table == table)
            places.held.insert(look.place(it.key().mid(keyStart).toUtf8()));
    }
    return look;
}

} // namespace db
