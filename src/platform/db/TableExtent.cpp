#include "private/TablePrivate.h"

#include <cmath>
#include <limits>

namespace db {

namespace {

// Records read on either side of the current one: where fewer follow, that
// side is counted exactly; the rows read tell how densely the order's first
// field is filled around the current record.
constexpr int nearby = 100;

// The bytes of a text cell (empty for other cells).
QByteArrayView textOf(const store::Row &row, int cell)
{
    const store::Cell &value = row.cells[cell];
    if (value.kind != store::Cell::Text && value.kind != store::Cell::Bytes)
        return {};
    return QByteArrayView(row.bytes.constData() + value.offset, value.size);
}

// The order's first field of a few rows as numbers in the same order, so
// that distances between them can be compared: numbers as they are, texts
// (also dates, stored as ISO text) by fifteen characters after the prefix
// they all share, each counted among the characters the rows read hold at
// that place (digits count in tens, not in the byte's 256 values). In an
// integer wide enough to keep every distance exact. Nothing where a row has
// no value there.
using Projection = __int128;

std::optional<std::vector<Projection>> projected(const std::vector<const store::Row *> &rows,
                                                 const std::vector<const store::Row *> &samples,
                                                 const OrderColumn &column)
{
    std::vector<Projection> result;
    bool text = false;
    for (const store::Row *row : rows) {
        const store::Cell &cell = row->cells[column.cell];
        if (cell.kind == store::Cell::Null)
            return std::nullopt;
        text = text || cell.kind == store::Cell::Text || cell.kind == store::Cell::Bytes;
    }
    if (!text) {
        for (const store::Row *row : rows) {
            const store::Cell &cell = row->cells[column.cell];
            // Reals in millionths: money and quantities keep their distances.
            result.push_back(cell.kind == store::Cell::Integer ? Projection(cell.integer) * 1000000
                                                               : Projection(std::llround(cell.real * 1e6)));
        }
        return result;
    }
    // A character as the order compares it; -1 past the end, which sorts first.
    const auto character = [&column](const store::Row &row, qsizetype i) {
        const QByteArrayView bytes = textOf(row, column.cell);
        if (i >= bytes.size())
            return -1;
        const auto c = static_cast<unsigned char>(bytes[i]);
        return column.caseInsensitive && c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : int(c);
    };
    qsizetype shared = 0;
    for (bool same = true; same; shared += same) {
        const int c = character(*rows.front(), shared);
        for (const store::Row *row : rows)
            same = same && c >= 0 && character(*row, shared) == c;
    }
    constexpr int places = 15;
    int lowest[places];
    int highest[places];
    for (int k = 0; k < places; ++k) {
        lowest[k] = 256;
        highest[k] = -1;
        for (const store::Row *row : samples) {
            const int c = character(*row, shared + k);
            lowest[k] = std::min(lowest[k], c);
            highest[k] = std::max(highest[k], c);
        }
    }
    for (const store::Row *row : rows) {
        Projection value = 0;
        for (int k = 0; k < places; ++k) {
            const int base = std::max(1, highest[k] - lowest[k] + 1);
            value = value * base + std::clamp(character(*row, shared + k) - lowest[k], 0, base - 1);
        }
        result.push_back(value);
    }
    return result;
}

long double distance(Projection a, Projection b)
{
    return static_cast<long double>(a > b ? a - b : b - a);
}

int clampedCount(long double value)
{
    return int(std::clamp<long double>(std::round(value), 0, std::numeric_limits<int>::max() / 2));
}

} // namespace

// Counted over the union of the keyset's parts, so that each is read from
// the index where it starts, whatever nulls the order holds.
int Table::Private::countBeyondUpTo(const QVariantList &values, bool after, int limit)
{
    std::vector<Condition> parts;
    if (std::optional<Condition> rowValue = rowValueKeyset(values, after, false))
        parts.push_back(*rowValue);
    else
        parts = keysetParts(values, after, false);
    if (parts.empty())
        return 0;
    const Condition base = baseCondition();
    const QString head = QStringLiteral("SELECT 1 FROM %1").arg(store::quoteIdentifier(storeName));
    QStringList selects;
    QVariantList params;
    for (const Condition &part : parts) {
        // The key's bound first, so the store seeks to it (see fetch).
        Condition condition = part;
        condition.add(base);
        selects << head + QLatin1String(" WHERE ") + condition.sql;
        params += condition.params;
    }
    const QString sql = QStringLiteral("SELECT COUNT(*) FROM (%1 LIMIT ?) AS counted")
                            .arg(selects.join(QLatin1String(" UNION ALL ")));
    store::Statement &count = statement(sql);
    ResetOnExit reset{count};
    int position = 0;
    for (const QVariant &param : params)
        count.bind(position++, param);
    count.bind(position, limit);
    if (!count.step())
        return 0;
    return count.value(0).toInt();
}

int Table::Private::countRows(const Condition &extra)
{
    if (filtered && !q->onFilterRecord.empty()) {
        int count = 0;
        std::optional<store::Row> last;
        for (;;) {
            Fetched fetched = fetch(last ? &*last : nullptr, false, true, largestFetch(), extra);
            count += int(fetched.rows.size());
            if (fetched.complete || fetched.rows.empty())
                break;
            last = fetched.rows.back();
        }
        return count;
    }
    // SQLite counts a whole table from its narrowest index, but the rows of
    // a key range one by one: a range alone counts as the whole table less
    // the few rows before and after it (a range whose end lies before its
    // start counts rows twice, and none).
    const bool rangeOnly = rangeSet && !master && !(filtered && filterCondition && !filterCondition->sql.isEmpty());
    if (dialect == store::Dialect::SQLite && rangeOnly && extra.sql.isEmpty()) {
        const int outside = countWhere(keyset(rangeStart, false, false)) + countWhere(keyset(rangeEnd, true, false));
        return std::max(0, countWhere({}) - outside);
    }
    Condition condition = extra;
    condition.add(baseCondition());
    return countWhere(condition);
}

int Table::Private::countWhere(const Condition &condition)
{
    QString sql = QStringLiteral("SELECT COUNT(*) FROM %1").arg(store::quoteIdentifier(storeName));
    if (!condition.sql.isEmpty())
        sql += QLatin1String(" WHERE ") + condition.sql;
    store::Statement &count = statement(sql);
    ResetOnExit reset{count};
    for (int i = 0; i < condition.params.size(); ++i)
        count.bind(i, condition.params[i]);
    if (!count.step())
        return 0;
    return count.value(0).toInt();
}

int Table::recordCount()
{
    d->requireOpen();
    return d->countRows({});
}

int Table::recNo()
{
    d->requireOpen();
    if (d->state == DatasetState::Insert)
        return -1;
    const store::Row *row = d->currentRow();
    if (!row)
        return -1;
    const QVariantList values = d->orderValues(*row);
    if (d->filtered && !onFilterRecord.empty())
        return d->countRows(d->keyset(values, false, false)) + 1;
    // Counting the records before one near the end of a large table takes
    // long; counting those after it, and all, does not. Both sides are
    // counted a part at a time, and the first to finish gives the number.
    for (int limit = 256; limit < (1 << 24); limit *= 4) {
        const int earlier = d->countBeyondUpTo(values, false, limit);
        if (earlier < limit)
            return earlier + 1;
        const int later = d->countBeyondUpTo(values, true, limit);
        if (later < limit)
            return d->countRows({}) - later;
    }
    return d->countRows(d->keyset(values, false, false)) + 1;
}

// SQLite numbers the rows of a table uniquely: the span of the numbers
// bounds how many there are, found in two steps through the table.
std::optional<qint64> Table::Private::mostRecords()
{
    if (dialect != store::Dialect::SQLite)
        return std::nullopt;
    try {
        // Each end on its own: SQLite reads a lone max() or min() from the
        // end of the table, but both together from every row.
        const QString table = store::quoteIdentifier(storeName);
        store::Statement &span = statement(
            QStringLiteral("SELECT (SELECT max(rowid) FROM %1) - (SELECT min(rowid) FROM %1) + 1").arg(table));
        ResetOnExit reset{span};
        const QVariant value = span.step() ? span.value(0) : QVariant();
        return value.isNull() ? std::nullopt : std::optional<qint64>(value.toLongLong());
    } catch (const DatabaseError &) {
        return std::nullopt;   // a table without row numbers
    }
}

Table::RecordExtent Table::recordExtent()
{
    d->requireOpen();
    if (d->state == DatasetState::Insert || (d->filtered && !onFilterRecord.empty()))
        return {};
    const store::Row *current = d->currentRow();
    if (!current)
        return {0, 0, true};
    const store::Row here = *current;
    Private::Fetched before = d->fetch(&here, false, false, nearby);
    Private::Fetched after = d->fetch(&here, false, true, nearby);
    const int earlier = int(before.rows.size());
    const int later = int(after.rows.size());
    RecordExtent extent{earlier + 1, earlier + later + 1, before.complete && after.complete};
    if (!extent.exact) {
        // Rows beyond those read are estimated from how densely the first
        // field's values lie around the current record.
        std::vector<const store::Row *> rows{earlier > 0 ? &before.rows.back() : &here,
                                             later > 0 ? &after.rows.back() : &here};
        // The first and the last record. Records without a value there (a
        // master record with an empty name) sort to one end: the nearest
        // with a value stands for that end, those passed over are counted.
        const int orderCell = d->order.front().cell;
        const auto edge = [&](Private::Fetched &fetched, bool forward, int &passed) {
            fetched = d->fetch(nullptr, false, forward, 1);
            if (!fetched.rows.empty() && fetched.rows.front().isNull(orderCell))
                fetched = d->fetch(nullptr, false, forward, nearby);
            for (const store::Row &row : fetched.rows) {
                if (!row.isNull(orderCell)) {
                    rows.push_back(&row);
                    return;
                }
                ++passed;
            }
        };
        Private::Fetched start;
        Private::Fetched end;
        int passedAtStart = 0;
        int passedAtEnd = 0;
        if (!before.complete)
            edge(start, true, passedAtStart);
        if (!after.complete)
            edge(end, false, passedAtEnd);
        std::vector<const store::Row *> samples = rows;
        for (const Private::Fetched *fetched : {&before, &after}) {
            for (const store::Row &row : fetched->rows)
                samples.push_back(&row);
        }
        const std::optional<std::vector<Projection>> values = projected(rows, samples, d->order.front());
        const long double span = values ? distance((*values)[1], (*values)[0]) : 0;
        if (values && span > 0 && rows.size() == size_t(2 + !before.complete + !after.complete)) {
            const long double density = (earlier + later) / span;
            size_t next = 2;
            if (!before.complete)
                extent.position += passedAtStart + clampedCount(distance((*values)[0], (*values)[next++]) * density);
            int following = later;
            if (!after.complete)
                following += passedAtEnd + clampedCount(distance((*values)[next], (*values)[1]) * density);
            // Never more records than the store's row numbers leave room for.
            const std::optional<qint64> most = d->mostRecords();
            const qint64 estimated = qint64(extent.position) + following;
            if (most && estimated > *most) {
                const long double share = static_cast<long double>(*most) / estimated;
                extent.position = std::max(earlier + 1, clampedCount(extent.position * share));
                following = std::max(later, clampedCount(following * share));
            }
            extent.count = extent.position + following;
        } else {
            // Nothing to tell the distances by (a null or the same value
            // at both ends of what was read): counted after all.
            extent = {recNo(), d->countRows({}), true};
        }
        for (Private::Fetched *fetched : {&start, &end}) {
            for (store::Row &row : fetched->rows)
                d->recycle(std::move(row));
        }
    }
    for (Private::Fetched *fetched : {&before, &after}) {
        for (store::Row &row : fetched->rows)
            d->recycle(std::move(row));
    }
    return extent;
}

} // namespace db
