#pragma once

// How a lock is named to the other holders: the byte of the store file it
// takes on SQLite, the advisory lock's key on PostgreSQL. Every workstation
// derives the same place from the same name.

#include "../TableDef.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <QList>

#include <charconv>
#include <optional>
#include <sys/types.h>

namespace db {

// Tables, table guards and records live in disjoint byte ranges of the store
// file, far beyond the bytes SQLite locks (around 1 GiB) and beyond anything
// a hash of one could reach in the other.
inline constexpr off_t tableRangeStart = off_t(1) << 40;
inline constexpr off_t guardRangeStart = off_t(1) << 44;
inline constexpr quint64 tableRangeMask = (quint64(1) << 40) - 1;
inline constexpr off_t recordRangeStart = off_t(1) << 56;
inline constexpr quint64 recordRangeMask = (quint64(1) << 56) - 1;

// Every workstation must derive the same number from the same name, so no
// seeded qHash: FNV-1a followed by a final mix to spread the bits. The FNV
// part goes byte by byte, so a name's common start is hashed once for many
// names (RecordLocksLook).
inline constexpr quint64 fnvStart = 14695981039346656037ULL;

inline quint64 fnvAdd(quint64 hash, QByteArrayView bytes)
{
    for (char c : bytes) {
        hash ^= quint8(c);
        hash *= 1099511628211ULL;
    }
    return hash;
}

inline quint64 mixed(quint64 hash)
{
    hash ^= hash >> 33;
    hash *= 0xff51afd7ed558ccdULL;
    hash ^= hash >> 33;
    hash *= 0xc4ceb9fe1a85ec53ULL;
    hash ^= hash >> 33;
    return hash;
}

inline quint64 stableHash(const QByteArray &bytes)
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

// SQLite's byte of a table's record lock: a hash of the table and the key,
// 56 bits wide, so that two records share a byte no likelier than that.
class FileRecordPlaces
{
public:
    explicit FileRecordPlaces(const QString &table)
        : start_(fnvAdd(fnvStart, (table + QChar(0x1f)).toUtf8()))
    {
    }

    quint64 place(QByteArrayView key) const
    {
        return quint64(recordRangeStart) + (mixed(fnvAdd(start_, key)) & recordRangeMask);
    }

private:
    quint64 start_;
};

// Runs of line numbers held as a whole: the lines of a document from a
// number on, however many, held by a few locks. A key's parts are the
// texts between its ';'. Below a key's front (its first parts, each with
// its ';'), a part that is a whole number lies in one block of each size
// 2^level (level 0 to 32): block value >> level. A run of numbers is held
// by the blocks that tile it, at most two of each size, and a record's lock
// looks at the 33 blocks its number lies in.
inline constexpr off_t blockRangeStart = off_t(1) << 57;
inline constexpr int blockLevels = 33;

struct LineBlock
{
    int level;
    quint64 index;
};

// One level above them all, over every number below a front. A run holds
// it beside its blocks, so a record's lock looks at its own 33 blocks only
// below a front where a run is held.
inline constexpr LineBlock frontBlock{blockLevels, 0};

// The blocks that tile the numbers first to last.
inline QList<LineBlock> blocksOfRun(quint64 first, quint64 last)
{
    QList<LineBlock> blocks;
    while (first <= last) {
        int level = 0;
        while (level + 1 < blockLevels && (first & ((quint64(2) << level) - 1)) == 0
               && first + (quint64(2) << level) - 1 <= last)
            ++level;
        blocks.append({level, first >> level});
        first += quint64(1) << level;
    }
    return blocks;
}

// The whole number a key part stands for, written as a whole number is:
// "007" or "3a" is a text and lies in no block.
inline std::optional<quint32> wholeNumber(QByteArrayView part)
{
    quint32 number = 0;
    const auto [rest, error] = std::from_chars(part.data(), part.data() + part.size(), number);
    if (error != std::errc() || rest != part.data() + part.size() || part.empty()
        || (part.size() > 1 && part.front() == '0'))
        return std::nullopt;
    return number;
}

// Where a table's blocks lie: a byte beyond the records' on SQLite, a
// one-number advisory key on PostgreSQL, whose two-number keys are the
// records' and the tables' own. Both are hashes 56 or 64 bits wide.
class LineBlockPlaces
{
public:
    LineBlockPlaces(const QString &schema, const QString &table)
        : start_(fnvAdd(fnvStart, (schema + QChar(0x1e) + QLatin1Char('B') + table + QChar(0x1f)).toUtf8()))
    {
    }

    // front: the key's parts before the number, each with its ';'.
    quint64 hash(QByteArrayView front, LineBlock block) const
    {
        char tail[9];
        tail[0] = char(block.level);
        for (int i = 0; i < 8; ++i)
            tail[1 + i] = char(block.index >> (8 * i));
        return mixed(fnvAdd(fnvAdd(start_, front), QByteArrayView(tail, sizeof tail)));
    }

    off_t filePlace(QByteArrayView front, LineBlock block) const
    {
        return blockRangeStart + off_t(hash(front, block) & recordRangeMask);
    }

    // Each front of a record's key that a whole number follows, with it.
    template<typename Visit>
    static void numbersOfKey(QByteArrayView key, Visit &&visit)
    {
        qsizetype partStart = 0;
        while (partStart <= key.size()) {
            qsizetype partEnd = key.indexOf(';', partStart);
            if (partEnd < 0)
                partEnd = key.size();
            if (const auto number = wholeNumber(key.sliced(partStart, partEnd - partStart)))
                visit(key.first(partStart), *number);
            partStart = partEnd + 1;
        }
    }

    // Every block a record's key lies in, below each of its fronts.
    template<typename Visit>
    void blocksOfKey(QByteArrayView key, Visit &&visit) const
    {
        numbersOfKey(key, [&](QByteArrayView front, quint32 number) {
            for (int level = 0; level < blockLevels; ++level)
                visit(front, LineBlock{level, quint64(number) >> level});
        });
    }

private:
    quint64 start_;
};

inline QString tableKey(const QString &tableName)
{
    return normalizedTableName(tableName).toUpper();
}

inline QString recordKey(const QString &table, const QString &key)
{
    return table + QChar(0x1f) + key;
}

} // namespace db
