#pragma once

// How a lock is named to the other holders: the byte of the store file it
// takes on SQLite, the advisory lock's key on PostgreSQL. Every workstation
// derives the same place from the same name.

#include "../TableDef.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <charconv>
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

// SQLite's byte of a table's record lock. A key whose last part is a small
// whole number (a line's number, a document's, a row number) lies at that
// number within the area of what goes before it, so the lines of a document
// lie side by side: the kernel keeps neighbouring locks of one holder as one,
// and taking thousands of them costs no more than one each. Other keys lie
// where their hash falls.
class FileRecordPlaces
{
public:
    explicit FileRecordPlaces(const QString &table)
        : start_(fnvAdd(fnvStart, (table + QChar(0x1f)).toUtf8()))
    {
    }

    quint64 place(QByteArrayView key) const
    {
        const qsizetype split = key.lastIndexOf(';');
        const QByteArrayView last = split < 0 ? key : key.sliced(split + 1);
        quint32 number = 0;
        const auto [rest, error] = std::from_chars(last.data(), last.data() + last.size(), number);
        // Digits alone, as a whole number is written: "007" is a text, hashed.
        const bool whole = error == std::errc() && rest == last.data() + last.size() && !last.empty()
                           && (last.size() == 1 || last.front() != '0');
        if (whole && number < areaSize) {
            // The area from the key's front, its ';' included.
            const quint64 area = mixed(fnvAdd(start_, key.first(split + 1))) & (recordRangeMask / areaSize);
            return quint64(recordRangeStart) + area * areaSize + number;
        }
        return quint64(recordRangeStart) + (mixed(fnvAdd(start_, key)) & recordRangeMask);
    }

private:
    static constexpr quint64 areaSize = quint64(1) << 24;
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
