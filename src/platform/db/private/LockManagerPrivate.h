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

// Blocks of runs of lines one statement holds (LockManager::holdLineRuns)
// before it guards the table instead: a document's lines from a number on
// take at most 33, lines scattered among others' take more.
inline constexpr int blocksBeforeTableGuard = 256;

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
    // Off while this store guards the record's table: nobody else reaches
    // its records then.
    bool storeLocked = false;
};

// Record holders take the table's guard shared, bulk work exclusively.
struct GuardHolders
{
    int storeLockedRecords = 0;
    int keptRecords = 0;
    // Runs of lines held for this store's transaction (holdLineRuns): the
    // guard stays shared, so bulk work elsewhere waits for them.
    int runsKept = 0;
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
    bool wantsShared() const { return storeLockedRecords > 0 || runsKept > 0; }
    bool unused() const { return !wantsExclusive() && !wantsShared() && keptRecords == 0; }
};

// How often this store holds a byte of the store file, and how: the byte
// stays locked while any of its uses holds it.
struct FilePlaceHolds
{
    int shared = 0;
    int exclusive = 0;
};

using ByteRanges = std::vector<std::pair<off_t, off_t>>;

// One lock that another open file description holds in [start, end) of the
// file so that a lock of `type` would conflict (F_OFD_GETLK), or F_UNLCK.
inline struct flock lockOfOthers(int fd, off_t start, off_t end, short type)
{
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
    return probe;
}

inline bool lockedByOthers(int fd, off_t start, off_t end)
{
    return lockOfOthers(fd, start, end, F_RDLCK).l_type != F_UNLCK;
}

// The byte ranges [start, end) within [from, to) of the file that other open
// file descriptions lock so that a lock of `type` would conflict. Each lock
// found is cut out and both sides asked again, so the walk asks about twice
// per lock it finds.
inline ByteRanges locksOfOthers(int fd, off_t from, off_t to, short type)
{
    ByteRanges found;
    ByteRanges unasked{{from, to}};
    while (!unasked.empty()) {
        const auto [start, end] = unasked.back();
        unasked.pop_back();
        const struct flock probe = lockOfOthers(fd, start, end, type);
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

inline bool lockedAt(const ByteRanges &ranges, off_t offset)
{
    auto after = std::upper_bound(ranges.begin(), ranges.end(), offset,
                                  [](off_t value, const auto &range) { return value < range.first; });
    return after != ranges.begin() && std::prev(after)->second > offset;
}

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

    // SQLite: a descriptor of the store file of its own, the record and
    // block bytes it holds, and the blocks kept to the end of the transaction.
    int lockFile = -1;
    QHash<off_t, FilePlaceHolds> filePlaces;
    QList<off_t> transactionBlocks;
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
        filePlaces.clear();
        transactionBlocks.clear();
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
        if (fd < 0)
            store::raisePathFailure(fileName, errno);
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

    // One more use of a byte by this store: locked in the file with its
    // first use, or made exclusive with its first exclusive one.
    bool holdFilePlace(off_t place, Kind kind)
    {
        const FilePlaceHolds held = filePlaces.value(place);
        const bool exclusive = kind == Kind::Exclusive;
        const bool locked = held.exclusive > 0 || (!exclusive && held.shared > 0);
        if (!locked && !setFileLock(place, exclusive ? F_WRLCK : F_RDLCK))
            return false;
        FilePlaceHolds &holds = filePlaces[place];
        ++(exclusive ? holds.exclusive : holds.shared);
        return true;
    }

    // One use fewer: the byte goes back to the file only with its last use,
    // and stays shared while shared uses remain.
    void giveFilePlace(off_t place, Kind kind) noexcept
    {
        const auto it = filePlaces.find(place);
        if (it == filePlaces.end())
            return;
        int &count = kind == Kind::Exclusive ? it->exclusive : it->shared;
        if (count == 0)
            return;
        --count;
        if (it->exclusive == 0 && it->shared == 0) {
            filePlaces.erase(it);
            releaseFileLock(place);
        } else if (kind == Kind::Exclusive && it->exclusive == 0) {
            try {
                setFileLock(place, F_RDLCK);
            } catch (const DatabaseError &) {
                // Converting a lock we hold needs no other holder's leave.
            }
        }
    }

    // A query on the connection; once that is gone, it fails for that
    // reason alone, without asking the driver.
    QSqlQuery exec(const QString &sql)
    {
        if (database.connectionLost())
            throw store::connectionLost(database.storeName(), {}, sql);
        QSqlQuery query(database.connection());
        query.setForwardOnly(true);
        if (!query.exec(sql))
            store::raiseFailedQuery(database, query, sql);
        return query;
    }

    // The same, positioned on its one row.
    QSqlQuery run(const QString &sql)
    {
        QSqlQuery query = exec(sql);
        if (!query.next())
            store::raiseFailedQuery(database, query, sql);
        return query;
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

    // A record's lock, refused where another holder has the record or holds
    // a run of lines it lies in. The record is taken first and the runs
    // looked at afterwards, while a run is taken first and its records
    // looked at afterwards (holdLineRuns): of two such at once, at least
    // one sees the other.
    bool tryLockRecord(const QString &record)
    {
        const qsizetype split = record.indexOf(QChar(0x1f));
        const QString table = record.left(split);
        const QByteArray key = record.mid(split + 1).toUtf8();
        if (!isPostgres()) {
            const off_t place = recordOffset(record);
            if (!holdFilePlace(place, Kind::Exclusive))
                return false;
            if (database.path() == QLatin1String(":memory:"))
                return true;
            // One question whether any run is held; where one is, below each
            // front of its key the front's top byte, which every run there
            // holds, and only where that is held the 33 blocks its number
            // lies in there. A few questions whatever others hold.
            bool inHeldRun = false;
            try {
                const int fd = ensureLockFile();
                const LineBlockPlaces blocks(QString(), table);
                const auto held = [fd](off_t place) { return lockedByOthers(fd, place, place + 1); };
                if (lockedByOthers(fd, blockRangeStart, blockRangeStart + off_t(recordRangeMask) + 1)) {
                    LineBlockPlaces::numbersOfKey(key, [&](QByteArrayView front, quint32 number) {
                        if (inHeldRun || !held(blocks.filePlace(front, frontBlock)))
                            return;
                        for (int level = 0; level < blockLevels && !inHeldRun; ++level)
                            inHeldRun = held(blocks.filePlace(front, LineBlock{level, quint64(number) >> level}));
                    });
                }
            } catch (...) {
                giveFilePlace(place, Kind::Exclusive);
                throw;
            }
            if (inHeldRun)
                giveFilePlace(place, Kind::Exclusive);
            return !inHeldRun;
        }
        const auto [group, own] = postgresRecordKey(record);
        const LineBlockPlaces blocks(currentSchema(), table);
        QList<std::pair<QByteArray, quint32>> numbers;
        LineBlockPlaces::numbersOfKey(key, [&](QByteArrayView front, quint32 number) {
            numbers.append({front.toByteArray(), number});
        });
        // A block tried shared for a moment and given back at once: refused
        // while a run holds it.
        const auto tried = [](const QString &block) {
            return QStringLiteral("CASE WHEN NOT pg_try_advisory_lock_shared(%1) THEN false "
                                  "WHEN pg_advisory_unlock_shared(%1) THEN true END")
                .arg(block);
        };
        // The record's lock first, then below each front of its key the
        // front's top block, which every run there holds: one statement of
        // the size of the bare lock's, and no look at the server's lock
        // table, so the cost stays the same whatever others hold and no
        // session waits for another. Its answer: -1 refused, else the
        // fronts (as bits) under which a run is held.
        QStringList tops{QStringLiteral("0")};
        for (qsizetype i = 0; i < numbers.size(); ++i)
            tops << QStringLiteral("CASE WHEN %1 THEN 0 ELSE %2 END")
                        .arg(tried(QString::number(qint64(blocks.hash(numbers[i].first, frontBlock)))))
                        .arg(qint64(1) << i);
        qint64 runsThere = 0;
        try {
            runsThere = run(QStringLiteral("SELECT CASE WHEN pg_try_advisory_lock(%1, %2) THEN %3 ELSE -1 END")
                                .arg(group)
                                .arg(own)
                                .arg(tops.join(QLatin1String(" + "))))
                            .value(0)
                            .toLongLong();
            if (runsThere <= 0)
                return runsThere == 0;
            // A run below a front: the 33 blocks the record's number lies
            // in there, each tried as the top was; refused, the record goes
            // back in the same statement.
            QStringList held;
            for (qsizetype i = 0; i < numbers.size(); ++i) {
                if (!(runsThere & (qint64(1) << i)))
                    continue;
                for (int level = 0; level < blockLevels; ++level)
                    held << QString::number(qint64(blocks.hash(numbers[i].first,
                                                               LineBlock{level, quint64(numbers[i].second) >> level})));
            }
            return run(QStringLiteral("SELECT CASE WHEN (SELECT bool_and(%3) FROM unnest('{%4}'::bigint[]) "
                                      "AS b(block)) THEN true ELSE NOT pg_advisory_unlock(%1, %2) END")
                           .arg(group)
                           .arg(own)
                           .arg(tried(QStringLiteral("b.block")), held.join(u',')))
                .value(0)
                .toBool();
        } catch (const DatabaseError &) {
            if (runsThere >= 0)
                unlockRecord(record);
            throw;
        }
    }

    void unlockRecord(const QString &record) noexcept
    {
        if (!isPostgres()) {
            giveFilePlace(recordOffset(record), Kind::Exclusive);
            return;
        }
        try {
            const auto [group, own] = postgresRecordKey(record);
            run(QStringLiteral("SELECT pg_advisory_unlock(%1, %2)").arg(group).arg(own));
        } catch (const DatabaseError &) {
            // A lost connection has dropped the session's locks already.
        }
    }

    void unlockRecords(const QStringList &records) noexcept
    {
        if (!isPostgres()) {
            for (const QString &record : records)
                giveFilePlace(recordOffset(record), Kind::Exclusive);
            return;
        }
        if (records.isEmpty())
            return;
        QStringList firsts;
        QStringList seconds;
        for (const QString &record : records) {
            const auto [first, second] = postgresRecordKey(record);
            firsts << QString::number(first);
            seconds << QString::number(second);
        }
        try {
            // Numbers of our own making, written into the statement.
            exec(QStringLiteral("SELECT count(pg_advisory_unlock(k.a, k.b)) FROM unnest('{%1}'::int[], '{%2}'::int[]) AS k(a, b)")
                     .arg(firsts.join(u','), seconds.join(u',')));
        } catch (const DatabaseError &) {
            // A lost connection has dropped the session's locks already.
        }
    }

    // The blocks of runs of lines, taken exclusively to the end of this
    // store's transaction. False, with none of them kept, where another
    // holder has one. On PostgreSQL they are the transaction's own locks and
    // end with it however it ends; a refusal leaves those taken to the
    // rollback that follows it.
    bool takeBlocks(const QString &table, const QList<std::pair<QByteArray, LineBlock>> &blocks)
    {
        if (!isPostgres()) {
            const LineBlockPlaces places(QString(), table);
            std::vector<off_t> wanted;
            for (const auto &[front, block] : blocks) {
                wanted.push_back(places.filePlace(front, block));
                wanted.push_back(places.filePlace(front, frontBlock));
            }
            std::sort(wanted.begin(), wanted.end());
            wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
            QList<off_t> taken;
            const auto giveBack = [&] {
                for (const off_t place : std::as_const(taken))
                    giveFilePlace(place, Kind::Exclusive);
            };
            for (const off_t place : wanted) {
                bool held = false;
                try {
                    held = holdFilePlace(place, Kind::Exclusive);
                } catch (...) {
                    giveBack();
                    throw;
                }
                if (!held) {
                    giveBack();
                    return false;
                }
                taken << place;
            }
            transactionBlocks += taken;
            return true;
        }
        const LineBlockPlaces places(currentSchema(), table);
        std::vector<qint64> wanted;
        for (const auto &[front, block] : blocks) {
            wanted.push_back(qint64(places.hash(front, block)));
            wanted.push_back(qint64(places.hash(front, frontBlock)));
        }
        std::sort(wanted.begin(), wanted.end());
        wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
        QStringList keys;
        for (const qint64 key : wanted)
            keys << QString::number(key);
        // Stops at the first refusal: those taken until then go back with
        // the rollback that follows.
        return !run(QStringLiteral("SELECT EXISTS (SELECT 1 FROM unnest('{%1}'::bigint[]) AS k "
                                   "WHERE NOT pg_try_advisory_xact_lock(k))")
                        .arg(keys.join(u',')))
                    .value(0)
                    .toBool();
    }

    void giveBackTransactionBlocks() noexcept
    {
        for (const off_t place : std::as_const(transactionBlocks))
            giveFilePlace(place, Kind::Exclusive);
        transactionBlocks.clear();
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
        const auto letGo = [&] {
            --guard.storeLockedRecords;
            applyGuard(hold.table, guard);
        };
        try {
            if (applyGuard(hold.table, guard) && tryLockRecord(record)) {
                hold.storeLocked = true;
                return true;
            }
        } catch (...) {
            // The server refused the statement (its lock table full, say):
            // the guard taken for this record alone goes too.
            letGo();
            dropGuardIfUnused(hold.table);
            throw;
        }
        letGo();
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
        const int written = guard.keptRecords;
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
