/*
 * Moves a cursor through a store table that is never loaded whole: a window of rows in key order
 * surrounds the current one, and stepping past an edge reads more rows beyond it. Navigation and
 * searches go through fetch(), which turns a starting row, a direction and a count into limited
 * queries; bookmarks are read by identity instead. Either way the window is then extended or
 * replaced. A public move first settles a pending edit with checkBrowseMode(), sends beforeScroll,
 * changes the window and ends in afterMove(). The window, the current index, the known-end flags
 * and bof/eof describe one position and must change together.
 */
#include "private/FieldConvert.h"
#include "private/TablePrivate.h"

namespace db {

namespace {

constexpr int jumpFetch = 32;   // rows read when the cursor jumps

} // namespace

// Rows read at once while reading on, and rows kept around the current one:
// fewer for wide tables, so that memory stays bounded by values, not rows.
int Table::Private::largestFetch() const
{
    // A window set by hand is read in halves: 5 rows kept means 2 read at once, and 1 still gives
    // a fetch of 1.
    if (windowRows > 0)
        return std::max(1, windowRows / 2);
    // The divisor is held to at least 1 against a table without cells. With 20 cells a row this
    // gives 307 rows; 3 cells would give 2048 and are capped at 1024, 200 would give 30 and are
    // raised to 64.
    return std::clamp(6144 / std::max(cellCount, 1), 64, 1024);
}

// The limit must stay above largestFetch(). The steps trim the far end of the window after adding
// a whole fetch, and only this margin keeps the current row from being trimmed with it.
int Table::Private::windowLimit() const
{
    if (windowRows > 0)
        return std::max(2, windowRows);
    return std::clamp(24576 / std::max(cellCount, 1), 512, 4096);
}

int Table::Private::firstFetch() const
{
    // A small window set by hand also lowers the first fetch, so that a jump never reads more than
    // a later fetch may.
    return std::min(jumpFetch, largestFetch());
}


// Has to run whenever the select list, the store name or the order changes, since the cached texts
// are built from them. The pointers must go as well: an empty condition equals a cleared text, so
// only the null pointer tells selectStatement() that nothing is remembered.
void Table::Private::forgetSelects()
{
    selectHead.clear();
    keyEqualsSql.clear();
    for (bool forward : {false, true}) {
        orderByText[forward].clear();
        selects[forward].clear();
        lastSelectSql[forward].clear();
        lastSelect[forward] = nullptr;
    }
}

const QString &Table::Private::cachedOrderBy(bool forward)
{
    QString &text = orderByText[forward];
    if (text.isEmpty())
        text = orderBy(forward);
    return text;
}

// The row limit is the last placeholder, so whoever runs this statement binds the parameters of
// the condition first and the count after them.
QString Table::Private::selectSql(const QString &where, bool forward)
{
    if (selectHead.isEmpty())
        selectHead = QStringLiteral("SELECT %1 FROM %2").arg(selectList, store::quoteIdentifier(storeName));
    QString sql = selectHead;
    if (!where.isEmpty())
        sql += QLatin1String(" WHERE ") + where;
    return sql + QLatin1String(" ORDER BY ") + cachedOrderBy(forward) + QLatin1String(" LIMIT ?");
}

// Looks up the statement in two steps: the condition used last in this direction, which a scan
// repeats, then a hash by condition text. SQL is only put together when both miss. The pointers do
// not own their statements, so forgetSelects() must drop them before those go.
store::Statement &Table::Private::selectStatement(const QString &where, bool forward)
{
    if (lastSelect[forward] && where == lastSelectSql[forward])
        return *lastSelect[forward];
    QHash<QString, store::Statement *> &known = selects[forward];
    store::Statement *select = known.value(where);
    if (!select) {
        select = &statement(selectSql(where, forward));
        known.insert(where, select);
    }
    lastSelectSql[forward] = where;
    lastSelect[forward] = select;
    return *select;
}

// Reads rows from one end (`from` null) or beyond a given row, in the direction of reading:
// backwards, the nearest row comes first and callers must turn the order round. `complete` means
// the store has nothing further that way. With a filter callback the result may hold more rows
// than wanted, or fewer once the store is exhausted.
Table::Private::Fetched Table::Private::fetch(const store::Row *from, bool inclusive, bool forward,
                                              int wanted, const Condition &extra)
{
    std::optional<QVariantList> fromValues;
    if (from)
        fromValues = orderValues(*from);
    Fetched result;
    // SQLite seeks by the first bound of a column it reads: the bounds near
    // the key go before the range's and the filter's, or it walks from the
    // range's start to the key.
    Condition where = extra;
    where.add(baseCondition());
    const bool callback = filtered && !q->onFilterRecord.empty();
    // A callback may refuse most rows, so at least 64 are read per round; looking for a single
    // record would otherwise cost one query for each refused row.
    const int limit = callback ? std::max(wanted, 64) : wanted;
    std::vector<store::Row> candidates;   // rows the filter callback has yet to see
    for (;;) {
        // Rows after the last one read: one query, or (where nulls take
        // part) one per part of the keyset, nearest first, until enough.
        // The first rows need no keyset.
        std::vector<Condition> parts;
        if (fromValues) {
            if (std::optional<Condition> rowValue = rowValueKeyset(*fromValues, forward, inclusive))
                parts.push_back(std::move(*rowValue));
            else
                parts = keysetParts(*fromValues, forward, inclusive);
        }
        // Rows are read to the end before the callback runs, so it may read
        // other tables, or this one, freely.
        std::vector<store::Row> &target = callback ? candidates : result.rows;
        const size_t before = target.size();
        target.reserve(before + size_t(limit));
        auto readInto = [&](store::Statement &select, const QVariantList &params, int count) {
            // The statement is shared through the cache, so it is reset when this read ends, also
            // when binding or stepping throws.
            ResetOnExit reset{select};
            int position = 0;
            for (const QVariant &param : params)
                select.bind(position++, param);
            select.bind(position, count);
            while (select.step()) {
                // The row is placed first and filled where it stands, so a spare row's memory is
                // used again instead of being allocated for each record.
                target.push_back(takeRow());
                select.readRow(target.back());
            }
        };
        if (parts.size() > 1 && dialect == store::Dialect::PostgreSQL) {
            // A round trip per part costs more than the server's merging
            // them: each part limited, in one statement, sorted once more.
            QStringList unions;
            QVariantList params;
            for (const Condition &part : parts) {
                Condition condition = where;
                condition.add(part);
                // Each part carries its own ORDER BY and LIMIT and therefore needs its brackets
                // inside the union.
                unions << QLatin1Char('(') + selectSql(condition.sql, forward) + QLatin1Char(')');
                params += condition.params;
                // Each part's limit follows its own parameters, matching the order of the
                // placeholders; readInto() then binds the outer limit last. With two parts and a
                // limit of 32, up to 64 rows are merged and 32 come back.
                params << limit;
            }
            const QString sql = QStringLiteral("SELECT * FROM (%1) AS beyond ORDER BY %2 LIMIT ?")
                                    .arg(unions.join(QLatin1String(" UNION ALL ")), cachedOrderBy(forward));
            readInto(statement(sql), params, limit);
        } else if (!fromValues) {
            readInto(selectStatement(where.sql, forward), where.params, limit);
        } else {
            for (const Condition &part : parts) {
                // The parts run nearest first, so appending them keeps the order. If the limit is
                // 32 and the first part gives 20 rows, the next is asked for 12; a part no longer
                // needed is not queried.
                const int missing = limit - int(target.size() - before);
                if (missing <= 0)
                    break;
                // The keyset part leads here for the seek described above, and its parameters lead
                // with it.
                Condition condition = part;
                condition.add(where);
                readInto(selectStatement(condition.sql, forward), condition.params, missing);
            }
        }
        const int got = int(target.size() - before);
        // Only a short read proves the end. Exactly 32 rows for a limit of 32 leave it open, and
        // the next fetch then comes back empty and complete.
        const bool complete = got < limit;
        // Where to read on from, needed only when reading on: a key search
        // that found its one record reads no further.
        if (got > 0 && !complete && (callback || int(result.rows.size()) < wanted))
            fromValues = orderValues(target.back());
        // The starting row can only belong to the first round; later rounds start at the last row
        // read, which would otherwise come twice.
        inclusive = false;
        if (callback) {
            for (store::Row &row : candidates) {
                if (accepts(row))
                    result.rows.push_back(std::move(row));
                else
                    recycle(std::move(row));
            }
            candidates.clear();
        }
        if (complete) {
            result.complete = true;
            break;
        }
        // Without a callback one round is enough, because the limit equals the wanted count. With
        // one, the rounds go on until enough rows were accepted or the store ends.
        if (int(result.rows.size()) >= wanted)
            break;
    }
    return result;
}

// A spare row may still hold the values of its last use, so it is only good as the target of
// readRow().
store::Row Table::Private::takeRow()
{
    if (spareRows.empty())
        return {};
    store::Row row = std::move(spareRows.back());
    spareRows.pop_back();
    return row;
}

void Table::Private::recycle(store::Row &&row)
{
    // The spares are capped at one largest fetch, so that rows dropped from the window do not pile
    // up.
    if (spareRows.size() < size_t(largestFetch()))
        spareRows.push_back(std::move(row));
}

// Points `probe` at the candidate while the listeners run, so that they judge this row and not the
// current one. Calculated values belong to a single record and are dropped before and after. The
// previous probe is put back also when a listener throws.
bool Table::Private::accepts(const store::Row &row)
{
    const store::Row *previousProbe = probe;
    probe = &row;
    inFilterCallback = true;
    invalidateCalc();
    bool accepted = false;
    try {
        accepted = q->onFilterRecord.ask([](bool shows) { return !shows; }, true, *q);
    } catch (...) {
        probe = previousProbe;
        inFilterCallback = false;
        invalidateCalc();
        throw;
    }
    probe = previousProbe;
    inFilterCallback = false;
    invalidateCalc();
    return accepted;
}

void Table::Private::clearWindow()
{
    rows.clear();
    current = -1;
    startKnown = endKnown = true;
    bof = eof = true;
    invalidateCalc();
}

// Makes one row the whole window after a search or reread. Neither end is known, so the first step
// either way asks the store, and nextFetch of 0 makes that step start small again.
void Table::Private::setSingleRow(store::Row row)
{
    for (store::Row &old : rows)
        recycle(std::move(old));
    rows.clear();
    rows.push_back(std::move(row));
    current = 0;
    startKnown = endKnown = false;
    bof = eof = false;
    nextFetch = 0;
    invalidateCalc();
}

void Table::Private::internalFirst()
{
    Fetched fetched = fetch(nullptr, false, true, firstFetch());
    rows.assign(std::make_move_iterator(fetched.rows.begin()), std::make_move_iterator(fetched.rows.end()));
    startKnown = true;
    endKnown = fetched.complete;
    current = rows.empty() ? -1 : 0;
    // bof is set although the cursor stands on a record: it says that nothing lies before it, and
    // the first step forward clears it.
    bof = true;
    eof = rows.empty();
    // Fetches double as reading goes on: 32 rows by the jump, then 64, 128 and so on up to
    // largestFetch(). Turning round starts at the first size again.
    nextFetch = std::min(firstFetch() * 2, largestFetch());
    lastFetchForward = true;
    invalidateCalc();
}

void Table::Private::internalLast()
{
    Fetched fetched = fetch(nullptr, false, false, firstFetch());
    // The rows were read last to first; the reverse iterators put them into the window in
    // ascending order.
    rows.assign(std::make_move_iterator(fetched.rows.rbegin()), std::make_move_iterator(fetched.rows.rend()));
    endKnown = true;
    startKnown = fetched.complete;
    current = int(rows.size()) - 1;
    eof = true;
    bof = rows.empty();
    nextFetch = std::min(firstFetch() * 2, largestFetch());
    lastFetchForward = false;
    invalidateCalc();
}

bool Table::Private::stepForward()
{
    if (rows.empty()) {
        bof = eof = true;
        return false;
    }
    if (current + 1 < int(rows.size())) {
        ++current;
        bof = eof = false;
        invalidateCalc();
        return true;
    }
    if (endKnown) {
        // eof rises only when a step finds no further record; the cursor stays on the last one.
        // Standing there is not yet eof, which is why atLastRecord() exists.
        eof = true;
        return false;
    }
    // Reading on in the same direction fetches more rows each time.
    const int wanted = lastFetchForward && nextFetch > 0 ? nextFetch : firstFetch();
    Fetched fetched = fetch(&rows.back(), false, true, wanted);
    nextFetch = std::min(wanted * 2, largestFetch());
    lastFetchForward = true;
    endKnown = fetched.complete;
    if (fetched.rows.empty()) {
        eof = true;
        return false;
    }
    for (store::Row &row : fetched.rows)
        rows.push_back(std::move(row));
    if (int(rows.size()) > windowLimit()) {
        // With a limit of 512, a window of 480 rows that gains 64 drops its first 32. The current
        // index goes from 479 to 447 and then, with the step itself, to 448, the first new row.
        const int drop = int(rows.size()) - windowLimit();
        for (int i = 0; i < drop; ++i)
            recycle(std::move(rows[i]));
        rows.erase(rows.begin(), rows.begin() + drop);
        current -= drop;
        // The rows cut off still exist in the store, so the window's first row no longer counts as
        // the start and stepping back reads them again.
        startKnown = false;
    }
    ++current;
    bof = eof = false;
    invalidateCalc();
    return true;
}

bool Table::Private::stepBackward()
{
    if (rows.empty()) {
        bof = eof = true;
        return false;
    }
    if (current > 0) {
        --current;
        bof = eof = false;
        invalidateCalc();
        return true;
    }
    if (startKnown) {
        bof = true;
        return false;
    }
    const int wanted = !lastFetchForward && nextFetch > 0 ? nextFetch : firstFetch();
    Fetched fetched = fetch(&rows.front(), false, false, wanted);
    nextFetch = std::min(wanted * 2, largestFetch());
    lastFetchForward = false;
    startKnown = fetched.complete;
    if (fetched.rows.empty()) {
        bof = true;
        return false;
    }
    // The rows arrive nearest first, so putting each in front restores the order: before record
    // 10, the rows 9, 8, 7 end up as 7, 8, 9, 10. The current index moves by 3 with its record,
    // and the step then takes it to 9.
    for (store::Row &row : fetched.rows)
        rows.push_front(std::move(row));
    current += int(fetched.rows.size());
    const int limit = windowLimit();
    if (int(rows.size()) > limit) {
        for (int i = limit; i < int(rows.size()); ++i)
            recycle(std::move(rows[i]));
        rows.erase(rows.begin() + limit, rows.end());
        endKnown = false;
    }
    --current;
    bof = eof = false;
    invalidateCalc();
    return true;
}

// With `withBase` the record must also meet the cursor's base condition, otherwise only its
// identity counts. onFilterRecord is not asked here; repositionAfterChange() does that itself.
std::optional<store::Row> Table::Private::fetchByIdentity(const QVariantList &identity, bool withBase)
{
    Condition condition = withBase ? baseCondition() : Condition();
    condition.add(identityEquals(identity));
    return fetchWhere(condition);
}

// The condition must not be empty, as its text always follows WHERE. No order is given, so it
// should single out one record.
std::optional<store::Row> Table::Private::fetchWhere(const Condition &condition)
{
    const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 LIMIT 1")
                            .arg(selectList, store::quoteIdentifier(storeName), condition.sql);
    store::Statement &select = statement(sql);
    ResetOnExit reset{select};
    for (int i = 0; i < condition.params.size(); ++i)
        select.bind(i, condition.params[i]);
    if (!select.step()) {
        select.requireFileWhole();
        return std::nullopt;
    }
    // A spare row, as a fetch takes one: the row this one replaces goes to
    // the spares, which would otherwise fill up with every edit.
    store::Row row = takeRow();
    select.readRow(row);
    return row;
}

// After the order changed or a range was cancelled: the same record again,
// else the nearest one after it, else the last one.
void Table::Private::repositionAfterChange(const store::Row &row)
{
    // A row without cells stands for "there was no current record".
    if (row.cells.empty()) {
        internalFirst();
        return;
    }
    if (auto found = fetchByIdentity(identityOf(row), true)) {
        if (!filtered || q->onFilterRecord.empty() || accepts(*found)) {
            setSingleRow(std::move(*found));
            return;
        }
    }
    Fetched fetched = fetch(&row, true, true, 1);
    if (!fetched.rows.empty())
        setSingleRow(std::move(fetched.rows.front()));
    else
        internalLast();
}

// Shared end of the moves. Calculated values go first, so that whoever is notified does not read
// those of the record just left; afterScroll comes last. refresh() and cancelRange() notify on
// their own and send no afterScroll.
void Table::Private::afterMove()
{
    invalidateCalc();
    notifyRecord();
    notifyCurrent();
    q->afterScroll(*q);
}

// --- master link

std::optional<QVariantList> Table::Private::currentMasterValues() const
{
    // Three answers are told apart: an empty list without a master, no value while the master has
    // no open table, and otherwise the link values, converted to the detail fields' types.
    if (!master)
        return QVariantList();
    Table *masterTable = master->dataSet();
    if (!masterTable || !masterTable->isOpen())
        return std::nullopt;
    QVariantList values;
    for (int i = 0; i < masterFields.size(); ++i) {
        const QVariant value = masterTable->fieldByName(masterFields[i]).value();
        const int detailIndex = def.fieldIndex(detailFields[i]);
        if (detailIndex < 0)
            throw DatabaseError(QStringLiteral("Das Feld %1 existiert nicht in der Tabelle %2.")
                                    .arg(detailFields[i], storeName));
        values << detail::toFieldValue(def.fields[detailIndex], value);
    }
    return values;
}

void Table::Private::masterChanged()
{
    if (!open)
        return;
    const std::optional<QVariantList> values = currentMasterValues();
    // A change in the master that leaves the link fields alone does not move the detail cursor.
    if (values == linkValues)
        return;
    // A pending edit is settled while the old link values still hold; only then do they change.
    q->checkBrowseMode();
    q->beforeScroll(*q);
    linkValues = values;
    internalFirst();
    afterMove();
}

// --- navigation

void Table::first()
{
    d->requireOpen();
    checkBrowseMode();
    beforeScroll(*this);
    d->internalFirst();
    d->afterMove();
}

void Table::last()
{
    d->requireOpen();
    checkBrowseMode();
    beforeScroll(*this);
    d->internalLast();
    d->afterMove();
}

void Table::next()
{
    // Within the rows already read, as a scan moves nearly always.
    if (d->open && d->state == DatasetState::Browse && !d->eof && d->current + 1 < int(d->rows.size())) {
        beforeScroll(*this);
        ++d->current;
        d->bof = false;
        d->afterMove();
        return;
    }
    moveBy(1);
}

void Table::prior()
{
    moveBy(-1);
}

int Table::moveBy(int distance)
{
    d->requireOpen();
    // A new record that goes as the move leaves it: the move counts from
    // where it stood. A line added below the last record stood one below
    // the record the cursor is back on; any other new record in that
    // record's place, one above it.
    const bool addedLineDropped = unchangedAddition();
    // Remembered before checkBrowseMode(), which may drop the new record; afterwards nothing would
    // show where it stood.
    QVariantList insertedBefore;
    if (d->state == DatasetState::Insert && !addedLineDropped && distance > 0) {
        if (const store::Row *row = d->currentRow())
            insertedBefore = d->identityOf(*row);
    }
    checkBrowseMode();
    if (addedLineDropped) {
        // The cursor is already back on the last record, which counts as one step up: -1 becomes
        // 0, -3 becomes -2, and any move onwards becomes 0.
        distance = distance < 0 ? distance + 1 : 0;
    } else if (!insertedBefore.isEmpty()) {
        // Standing on the same record again means the new one was dropped, and its first step down
        // has already been made: 3 becomes 2. On another record the distance stays as it was.
        const store::Row *row = d->currentRow();
        if (row && d->identityOf(*row) == insertedBefore)
            --distance;
    }
    if (distance == 0 || (distance > 0 && d->eof) || (distance < 0 && d->bof))
        return 0;
    beforeScroll(*this);
    int moved = 0;
    // Stops at the first step that fails, so the result can be shorter than asked. afterMove()
    // follows even after no step at all, since eof or bof may just have risen.
    while (moved < std::abs(distance)) {
        if (!(distance > 0 ? d->stepForward() : d->stepBackward()))
            break;
        ++moved;
    }
    d->afterMove();
    return distance > 0 ? moved : -moved;
}

bool Table::eof() const
{
    // A closed table answers true, which ends a loop running until eof; a record being inserted is
    // at neither end.
    return !d->open || (d->state != DatasetState::Insert && d->eof);
}

bool Table::bof() const
{
    return !d->open || (d->state != DatasetState::Insert && d->bof);
}

bool Table::atLastRecord()
{
    if (d->open && d->state == DatasetState::Insert)
        return d->untilChanged;
    // Returning `open` gives false for a closed table and true for an open one that is empty or at
    // eof.
    if (!d->open || d->eof || d->rows.empty())
        return d->open;
    if (d->current + 1 < int(d->rows.size()))
        return false;
    if (d->endKnown)
        return true;
    // One row beyond the window answers it; the window itself stays.
    return d->fetch(&d->rows.back(), false, true, 1).rows.empty();
}

bool Table::atFirstRecord()
{
    // The rows read before the line was added: none, nothing comes before it.
    if (d->open && d->state == DatasetState::Insert)
        return d->untilChanged && d->rows.empty();
    if (!d->open || d->bof || d->rows.empty())
        return d->open;
    if (d->current > 0)
        return false;
    if (d->startKnown)
        return true;
    return d->fetch(&d->rows.front(), false, false, 1).rows.empty();
}

bool Table::isEmpty() const
{
    if (!d->open)
        return true;
    if (d->state == DatasetState::Insert)
        return false;
    return d->rows.empty();
}

void Table::refresh()
{
    d->requireOpen();
    checkBrowseMode();
    if (const store::Row *row = d->currentRow()) {
        const store::Row copy = *row;
        Private::Fetched fetched = d->fetch(&copy, true, true, 1);
        // The inclusive fetch finds the same key or, if it is gone, the next record. Keeping only
        // that row drops the old neighbours, so later steps read them anew.
        if (!fetched.rows.empty())
            d->setSingleRow(std::move(fetched.rows.front()));
        else
            d->internalLast();
    } else {
        d->internalFirst();
    }
    d->notifyRecord();
    d->notifyCurrent();
}

// --- search

bool Table::findKey(const QVariantList &keyValues)
{
    d->requireOpen();
    checkBrowseMode();
    if (d->keyBeyondRange(keyValues))
        return false;
    const QVariantList values = d->convertKeyValues(keyValues);
    // Sent before the search, so listeners hear it even if no record is found; locate() sends it
    // only for a hit.
    beforeScroll(*this);
    Private::Fetched fetched = d->fetch(nullptr, false, true, 1, d->keyEquals(values));
    if (fetched.rows.empty())
        return false;
    d->setSingleRow(std::move(fetched.rows.front()));
    d->afterMove();
    return true;
}

void Table::findNearest(const QVariantList &keyValues)
{
    d->requireOpen();
    checkBrowseMode();
    const QVariantList values = d->convertKeyValues(d->clampedKeyValues(keyValues));
    beforeScroll(*this);
    Private::Fetched fetched = d->fetch(nullptr, false, true, 1, d->keyset(values, true, true));
    if (!fetched.rows.empty()) {
        d->setSingleRow(std::move(fetched.rows.front()));
    } else {
        d->internalLast();
        // internalLast() raises eof, but here the cursor has landed on a record, so eof remains
        // only for an empty result.
        d->eof = d->rows.empty();
    }
    d->afterMove();
}

bool Table::locate(const QString &fieldNames, const QVariantList &values, LocateOptions options)
{
    d->requireOpen();
    checkBrowseMode();
    const QStringList names = splitFieldList(fieldNames);
    if (names.isEmpty() || names.size() != values.size())
        throw DatabaseError(QStringLiteral("Locate: Felder und Werte passen nicht zusammen."));
    Condition condition;
    for (int i = 0; i < names.size(); ++i) {
        const int fieldIndex = d->def.fieldIndex(names[i]);
        if (fieldIndex < 0)
            throw DatabaseError(QStringLiteral("Feld '%1' nicht gefunden.").arg(names[i]));
        const FieldDef &field = d->def.fields[fieldIndex];
        const QString column = store::quoteIdentifier(field.name);
        if (store::isTextType(field.type)) {
            const QString text = values[i].toString();
            if (text.isEmpty()) {
                // An empty text is the beginning of every text, so a partial search leaves this
                // field out; an exact one accepts both NULL and the empty string.
                if (!options.partialKey)
                    condition.add(Condition{QStringLiteral("(%1 IS NULL OR %1 = '')").arg(column), {}});
                continue;
            }
            // The length is counted in code points, as substr counts characters, while a QString
            // counts UTF-16 units: "Mül" gives 3, and a character outside the basic plane counts
            // 1, not 2.
            const QString compared = options.partialKey
                                         ? QStringLiteral("substr(%1, 1, %2)").arg(column).arg(text.toUcs4().size())
                                         : column;
            if (options.caseInsensitive)
                condition.add(Condition{QStringLiteral("lower(%1) = lower(?)").arg(compared), {text}});
            else
                condition.add(Condition{QStringLiteral("%1 = ?").arg(compared), {text}});
        } else {
            const QVariant typed = detail::toFieldValue(field, values[i]);
            // In SQL nothing equals NULL, so a null value needs a condition of its own.
            if (!typed.isValid() || typed.isNull())
                condition.add(Condition{QStringLiteral("%1 IS NULL").arg(column), {}});
            else
                condition.add(Condition{QStringLiteral("%1 = ?").arg(column), {typed}});
        }
    }
    Private::Fetched fetched = d->fetch(nullptr, false, true, 1, condition);
    if (fetched.rows.empty())
        return false;
    beforeScroll(*this);
    d->setSingleRow(std::move(fetched.rows.front()));
    d->afterMove();
    return true;
}

void Table::setRange(const QVariantList &start, const QVariantList &end)
{
    d->requireOpen();
    checkBrowseMode();
    // Both ends are converted before the old range is touched, so an exception here leaves it in
    // force.
    const QVariantList from = d->convertKeyValues(start);
    const QVariantList to = d->convertKeyValues(end);
    beforeScroll(*this);
    d->rangeStart = from;
    d->rangeEnd = to;
    d->rangeSet = true;
    d->internalFirst();
    d->notifyLayout();
    d->afterMove();
}

void Table::cancelRange()
{
    if (!d->rangeSet)
        return;
    // Cleared before the check for an open table, so a closed one loses its range too.
    d->rangeSet = false;
    if (!d->open)
        return;
    checkBrowseMode();
    const store::Row *row = d->currentRow();
    // Hands over a copy, because the pointer leads into the window that repositioning replaces.
    d->repositionAfterChange(row ? store::Row(*row) : store::Row());
    d->notifyLayout();
    d->notifyRecord();
    d->notifyCurrent();
}

bool Table::hasRange() const
{
    return d->rangeSet;
}

Bookmark Table::bookmark() const
{
    // A new record has no stored identity yet; the empty bookmark makes gotoBookmark() answer
    // false.
    if (!d->open || d->state == DatasetState::Insert)
        return {};
    const store::Row *row = d->currentRow();
    return row ? d->identityOf(*row) : Bookmark();
}

bool Table::gotoBookmark(const Bookmark &bookmark)
{
    d->requireOpen();
    if (bookmark.isEmpty())
        return false;
    checkBrowseMode();
    // Read before beforeScroll, so a record that is gone, or outside the base condition, leaves
    // the cursor in place with no scroll event.
    std::optional<store::Row> row = d->fetchByIdentity(bookmark, true);
    if (!row)
        return false;
    beforeScroll(*this);
    d->setSingleRow(std::move(*row));
    d->afterMove();
    return true;
}

bool Table::returnTo(const Bookmark &bookmark)
{
    d->requireOpen();
    // An edit to settle, a running filter callback or a missing current row all take the ordinary
    // way through the store.
    if (bookmark.isEmpty() || d->state != DatasetState::Browse || d->probe || d->current < 0)
        return gotoBookmark(bookmark);
    // Nearest first: a reader moves a screen's length away at most.
    const int count = int(d->rows.size());
    const auto backTo = [&](int index) {
        if (index < 0 || index >= count || d->identityOf(d->rows[index]) != bookmark)
            return false;
        beforeScroll(*this);
        d->current = index;
        d->bof = d->eof = false;
        d->invalidateCalc();
        d->afterMove();
        return true;
    };
    const int home = d->current;
    // Searches outwards from the current row: with index 5 of 8 rows it tries 5, 4, 6, 3, 7, 2, 1,
    // 0. backTo() turns down indexes outside the window, so the loop runs until both sides are
    // used up.
    for (int distance = 0; home - distance >= 0 || home + distance < count; ++distance) {
        if (backTo(home - distance) || (distance > 0 && backTo(home + distance)))
            return true;
    }
    return gotoBookmark(bookmark);
}

} // namespace db
