/*
 * Takes a snapshot of the records of one table that are locked, and answers questions about single
 * records from it. lookAtRecordsLocked fills Places either from pg_locks or from the byte ranges
 * of the lock file, then adds the records this store's own cursors edit. held and heldRecord
 * afterwards only search what was collected, so locks taken or released later do not show. Filling
 * and asking turn a key into a place through the same place(), which is why the two match.
 */
#include "Locks.h"

#include "private/LockManagerPrivate.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <vector>

namespace db {

// Either keys or file is set, together with blocks. PostgreSQL fills the two sets, file locks fill
// the two range lists; held takes this store's own edits in both cases.
struct RecordLocksLook::Places
{
    std::optional<FileRecordPlaces> file;
    std::optional<PostgresRecordKeys> keys;
    std::optional<LineBlockPlaces> blocks;
    QSet<quint64> held;
    ByteRanges heldRanges;
    // Runs of lines others hold (LockManager::holdLineRuns).
    QSet<quint64> heldBlocks;
    ByteRanges heldBlockRanges;
};

RecordLocksLook::RecordLocksLook() = default;
RecordLocksLook::RecordLocksLook(RecordLocksLook &&) noexcept = default;
RecordLocksLook::~RecordLocksLook() = default;

// The look must have been filled by lookAtRecordsLocked, since places_ is followed without a
// check.
quint64 RecordLocksLook::place(QByteArrayView key) const
{
    if (places_->keys)
        return places_->keys->place(key);
    return places_->file->place(key);
}

bool RecordLocksLook::held(quint64 place) const
{
    return places_->held.contains(place) || lockedAt(places_->heldRanges, off_t(place));
}

bool RecordLocksLook::heldRecord(QByteArrayView key) const
{
    if (held(place(key)))
        return true;
    if (places_->heldBlocks.isEmpty() && places_->heldBlockRanges.empty())
        return false;
    bool inHeldRun = false;
    const LineBlockPlaces &blocks = *places_->blocks;
    // The callback cannot end the walk over the blocks, so the result is gathered with "or"; after
    // a first hit the remaining lookups are skipped.
    blocks.blocksOfKey(key, [&](QByteArrayView front, LineBlock block) {
        inHeldRun = inHeldRun
                    || (places_->keys ? places_->heldBlocks.contains(blocks.hash(front, block))
                                      : lockedAt(places_->heldBlockRanges, blocks.filePlace(front, block)));
    });
    return inHeldRun;
}

std::optional<QList<qint64>> RecordLocksLook::groups() const
{
    // With file locks there are no group numbers to read, which nullopt tells apart from an empty
    // list, where nothing is held.
    if (!places_->keys)
        return std::nullopt;
    QSet<qint64> numbers;
    for (quint64 place : std::as_const(places_->held))
        numbers.insert(places_->keys->number(quint32(place >> 32)));
    return numbers.values();
}

RecordLocksLook LockManager::lookAtRecords(const QString &tableName)
{
    std::lock_guard guard(d->mutex);
    return lookAtRecordsLocked(tableKey(tableName));
}

RecordLocksLook LockManager::lookAtRecordsLocked(const QString &table)
{
    RecordLocksLook look;
    look.places_ = std::make_unique<RecordLocksLook::Places>();
    RecordLocksLook::Places &places = *look.places_;
    if (d->isPostgres()) {
        places.keys.emplace(d->currentSchema(), table);
        places.blocks.emplace(d->currentSchema(), table);
        // Every record lock and run of lines of the database's other
        // sessions; their table guards hold no record of their own, and a
        // block held shared is a record's lock looking at it for a moment.
        const auto [guardFirst, guardSecond] = d->advisoryKey(QStringLiteral("W") + table);
        // objsubid is 2 for a lock taken with two 32-bit keys and 1 for one 64-bit key, whose
        // halves stand in classid and objid. Both are unsigned, so bigint keeps values above
        // 2147483647.
        const QString sql = QStringLiteral(
            "SELECT classid::bigint, objid::bigint, objsubid FROM pg_locks "
            "WHERE locktype = 'advisory' AND (objsubid = 2 OR (objsubid = 1 AND mode = 'ExclusiveLock')) "
            "AND granted AND pid <> pg_backend_pid() "
            "AND database = (SELECT oid FROM pg_database WHERE datname = current_database())");
        if (d->database.connectionLost())
            throw store::connectionLost(d->database.storeName(), QString(), sql);
        QSqlQuery query(d->database.connection());
        query.setForwardOnly(true);
        if (!query.exec(sql))
            store::raiseFailedQuery(d->database, query, sql);
        while (query.next()) {
            const quint32 first = quint32(query.value(0).toLongLong());
            const quint32 second = quint32(query.value(1).toLongLong());
            // The halves 3 and 7 become the place 3 * 2^32 + 7 = 12884901895; groups() gets the 3
            // back by shifting.
            if (query.value(2).toInt() == 1)
                places.heldBlocks.insert((quint64(first) << 32) | second);
            else if (first != quint32(guardFirst) || second != quint32(guardSecond))
                places.held.insert((quint64(first) << 32) | second);
        }
    } else {
        places.file.emplace(table);
        places.blocks.emplace(QString(), table);
        // A database in memory belongs to this process alone, so there is no lock file to ask.
        if (d->database.path() != QLatin1String(":memory:")) {
            const int fd = d->ensureLockFile();
            places.heldRanges = locksOfOthers(fd, recordRangeStart, recordRangeStart + off_t(recordRangeMask) + 1,
                                              F_WRLCK);
            places.heldBlockRanges = locksOfOthers(fd, blockRangeStart,
                                                   blockRangeStart + off_t(recordRangeMask) + 1, F_RDLCK);
        }
    }
    // What this store's cursors edit is refused as another workstation's.
    const qsizetype keyStart = recordKey(table, QString()).size();
    // recordKey with an empty key gives the prefix in front of every record key of the table;
    // cutting it off leaves the key that place() expects.
    for (auto it = d->records.cbegin(); it != d->records.cend(); ++it) {
        if (it->editing && it->table == table)
            places.held.insert(look.place(it.key().mid(keyStart).toUtf8()));
    }
    return look;
}

} // namespace db
