#pragma once

// What one store connection's lock manager holds (LockManager::Private),
// shared by its locks (Locks.cpp) and its look at other holders'
// (RecordLocksLook.cpp).

#include "../Database.h"
#include "../DatabaseError.h"
#include "../Locks.h"
#include "../PostGroup.h"
#include "../StoreFile.h"
#include "LockKeys.h"
#include "StoreConnection.h"
#include "StoreStatement.h"

#include "platform/sys/SystemReason.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <algorithm>
#include <mutex>
#include <thread>
#include <unistd.h>
#include <vector>

namespace db {

// Records written in one transaction, per table, before the transaction
// guards the whole table instead.
inline constexpr int recordsBeforeTableGuard = 100;

inline QString recordRefused()
{
    return QStringLiteral("Der Datensatz wird gerade von einem anderen Arbeitsplatz bearbeitet.");
}

inline QString tableInExclusiveUse(const QString &tableName)
{
    return QStringLiteral("Die Tabelle %1 wird von einem anderen Arbeitsplatz exklusiv benutzt.")
        .arg(normalizedTableName(tableName));
}

inline QString tableOpenElsewhere(const QString &tableName)
{
    return QStringLiteral("Die Tabelle %1 ist an einem anderen Arbeitsplatz geöffnet.")
        .arg(normalizedTableName(tableName));
}

inline QString tableBeingEdited(const QString &tableName)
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
    // Kept for a statement's write (lockRecordsWhere): never swapped for the
    // table's guard.
    bool byStatement = false;
    // Off while this store guards the record's table: nobody else reaches
    // its records then.
    bool storeLocked = false;
};

// Record holders take the table's guard shared, bulk work exclusively.
struct GuardHolders
{
    int storeLockedRecords = 0;
    int keptRecords = 0;
    int statementKept = 0;
    // The records written through cursors at which the guard is tried
    // instead: further off after each refusal, so that a swap another
    // holder prevents costs a try now and then, not one per record.
    int swapAt = recordsBeforeTableGuard;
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
    bool setFileLock(off_t offset, short type, off_t length = 1)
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
        lock.l_len = length;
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

    void releaseFileLock(off_t offset, off_t length = 1)
    {
        if (lockFile < 0)
            return;
        struct flock lock;
        std::memset(&lock, 0, sizeof lock);
        lock.l_type = F_UNLCK;
        lock.l_whence = SEEK_SET;
        lock.l_start = offset;
        lock.l_len = length;
        ::fcntl(lockFile, F_OFD_SETLK, &lock);
    }

    // A query on the connection; once that is gone, it fails for that
    // reason alone, without asking the driver.
    QSqlQuery exec(const QString &sql)
    {
        if (database.connectionLost())
            throw store::connectionLost({}, sql);
        QSqlQuery query(database.connection());
        query.setForwardOnly(true);
        if (query.exec(sql))
            return query;
        if (database.connectionLost())
            throw store::connectionLost(query.lastError().text(), sql);
        throw DatabaseError(query.lastError().text(), sql);
    }

    // The same, positioned on its one row.
    QSqlQuery run(const QString &sql)
    {
        QSqlQuery query = exec(sql);
        if (query.next())
            return query;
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

    // Many records' locks in one statement on PostgreSQL; on SQLite in the
    // order of their bytes, so that each lies beside the one before. All
    // or none: false when another holder has one of them.
    bool tryLockRecords(const QStringList &records)
    {
        if (!isPostgres()) {
            // A document's lines lie side by side: one request a run of them.
            const std::vector<std::pair<off_t, off_t>> runs = fileRuns(records);
            for (std::size_t i = 0; i < runs.size(); ++i) {
                if (!setFileLock(runs[i].first, F_WRLCK, runs[i].second - runs[i].first)) {
                    for (std::size_t j = 0; j < i; ++j)
                        releaseFileLock(runs[j].first, runs[j].second - runs[j].first);
                    return false;
                }
            }
            return true;
        }
        if (records.isEmpty())
            return true;
        QSqlQuery refused = exec(QStringLiteral("SELECT k.a, k.b FROM %1 WHERE NOT pg_try_advisory_lock(k.a, k.b)")
                                     .arg(postgresKeyList(records)));
        QSet<std::pair<qint32, qint32>> notTaken;
        while (refused.next())
            notTaken.insert({refused.value(0).toInt(), refused.value(1).toInt()});
        if (notTaken.isEmpty())
            return true;
        QStringList taken;
        for (const QString &record : records) {
            if (!notTaken.contains(postgresRecordKey(record)))
                taken << record;
        }
        unlockRecords(taken);
        return false;
    }

    void unlockRecords(const QStringList &records) noexcept
    {
        if (!isPostgres()) {
            for (const auto &[start, end] : fileRuns(records))
                releaseFileLock(start, end - start);
            return;
        }
        if (records.isEmpty())
            return;
        try {
            exec(QStringLiteral("SELECT count(pg_advisory_unlock(k.a, k.b)) FROM %1").arg(postgresKeyList(records)));
        } catch (const DatabaseError &) {
            // A lost connection has dropped the session's locks already.
        }
    }

    // The records' advisory keys as rows k(a, b), numbers of our own making
    // written into the statement.
    QString postgresKeyList(const QStringList &records)
    {
        QStringList firsts;
        QStringList seconds;
        for (const QString &record : records) {
            const auto [first, second] = postgresRecordKey(record);
            firsts << QString::number(first);
            seconds << QString::number(second);
        }
        return QStringLiteral("unnest('{%1}'::int[], '{%2}'::int[]) AS k(a, b)")
            .arg(firsts.join(u','), seconds.join(u','));
    }

    // The records' lock bytes as runs [start, end) of neighbouring bytes, in
    // file order.
    static std::vector<std::pair<off_t, off_t>> fileRuns(const QStringList &records)
    {
        std::vector<off_t> places;
        places.reserve(records.size());
        for (const QString &record : records)
            places.push_back(recordOffset(record));
        std::sort(places.begin(), places.end());
        places.erase(std::unique(places.begin(), places.end()), places.end());
        std::vector<std::pair<off_t, off_t>> runs;
        for (const off_t place : places) {
            if (!runs.empty() && runs.back().second == place)
                ++runs.back().second;
            else
                runs.emplace_back(place, place + 1);
        }
        return runs;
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
    // A statement's records (lockRecordsWhere) are its own lines, not bulk
    // work: they never count.
    void guardInsteadOfRecords(const QString &table)
    {
        GuardHolders &guard = guards[table];
        const int written = guard.keptRecords - guard.statementKept;
        if (written < guard.swapAt || guard.keptForTransaction)
            return;
        guard.keptForTransaction = true;
        if (!applyGuard(table, guard)) {
            guard.keptForTransaction = false;
            guard.swapAt = written * 2;
            return;
        }
        QStringList unlocking;
        for (auto it = records.begin(); it != records.end(); ++it) {
            if (it->table == table && it->keptForTransaction && !it->editing && it->storeLocked) {
                unlocking << it.key();
                it->storeLocked = false;
                --guard.storeLockedRecords;
            }
        }
        unlockRecords(unlocking);
        applyGuard(table, guard);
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
        const qsizetype split = record.indexOf(QChar(0x1f));
        return off_t(FileRecordPlaces(record.left(split)).place(record.mid(split + 1).toUtf8()));
    }
};

} // namespace db
