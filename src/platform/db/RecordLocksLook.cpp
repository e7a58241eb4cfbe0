#include "Locks.h"

#include "private/LockManagerPrivate.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <vector>

namespace db {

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
    std::optional<FileRecordPlaces> file;
    std::optional<PostgresRecordKeys> keys;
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
    return places_->file->place(key);
}

bool RecordLocksLook::held(quint64 place) const
{
    return places_->held.contains(place) || lockedAt(places_->heldRanges, off_t(place));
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
        // Every record lock of the database's other sessions; their table
        // guards hold no record of their own.
        const auto [guardFirst, guardSecond] = d->advisoryKey(QStringLiteral("W") + table);
        const QString sql = QStringLiteral(
            "SELECT classid::bigint, objid::bigint FROM pg_locks "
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
            if (first != quint32(guardFirst) || second != quint32(guardSecond))
                places.held.insert((quint64(first) << 32) | second);
        }
    } else {
        places.file.emplace(table);
        if (d->database.path() != QLatin1String(":memory:")) {
            const int fd = d->ensureLockFile();
            places.heldRanges = locksOfOthers(fd, recordRangeStart, recordRangeStart + off_t(recordRangeMask) + 1,
                                              F_WRLCK);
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
