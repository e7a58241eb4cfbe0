// A record as the cursor shows it, and the check that the store still holds
// it so: where keys move (renumbered lines), a key alone does not tell the
// record the clerk chose.
#include "private/TablePrivate.h"

namespace db {

ShownRecord Table::Private::shownOf(const store::Row &row) const
{
    ShownRecord shown{identityOf(row), {}, storeRowOf(row)};
    shown.values.reserve(def.fields.size());
    for (int i = 0; i < def.fields.size(); ++i)
        shown.values << store::cellValue(row, i, def.fields[i].type);
    return shown;
}

QVariant Table::Private::storeRowOf(const store::Row &row) const
{
    if (storeRowCell < 0 || storeRowCell >= int(row.cells.size()) || row.isNull(storeRowCell))
        return {};
    const store::Cell &cell = row.cells[storeRowCell];
    return cell.kind == store::Cell::Integer ? QVariant(qint64(cell.integer)) : QVariant(row.text(storeRowCell));
}

store::Row Table::Private::requireStoredAs(const ShownRecord &shown)
{
    std::optional<store::Row> stored = fetchByIdentity(shown.identity, false);
    if (!stored) {
        // Where keys move, an empty key may be the record moved away from it
        // as well as deleted, while records stand beside it under the same
        // key but its last part (the lines of its document).
        QVariantList beside = shown.identity;
        if (!beside.isEmpty())
            beside.removeLast();
        std::optional<store::Row> neighbour =
            keyMoves && !beside.isEmpty() ? fetchByIdentity(beside, false) : std::nullopt;
        if (neighbour) {
            recycle(std::move(*neighbour));
            throw RecordChangedError();
        }
        throw RecordGoneError();
    }
    const ShownRecord now = shownOf(*stored);
    if (now.values != shown.values || now.storeRow != shown.storeRow) {
        recycle(std::move(*stored));
        throw RecordChangedError();
    }
    return std::move(*stored);
}

void Table::Private::holdAsShown(std::optional<Transaction> &held, const ShownRecord &shown)
{
    held.emplace(*database);
    database->holdForWriting(storeName);
    recycle(requireStoredAs(shown));
}

ShownRecord Table::shownRecord() const
{
    if (!d->open)
        return {};
    if (d->state == DatasetState::Edit && d->keyMoves)
        return d->editShown;
    if (d->state == DatasetState::Insert)
        return {};
    const store::Row *row = d->currentRow();
    return row ? d->shownOf(*row) : ShownRecord();
}

void Table::requireStoredAs(const ShownRecord &shown)
{
    d->requireOpen();
    if (shown.identity.isEmpty())
        throw RecordGoneError();
    d->recycle(d->requireStoredAs(shown));
}

bool Table::rereadSameRow()
{
    d->requireOpen();
    const store::Row *row = d->currentRow();
    if (!d->keyMoves || d->state != DatasetState::Browse || !row || !d->storeRowNumbered)
        return false;
    const QVariant storeRow = d->storeRowOf(*row);
    if (storeRow.isNull())
        return false;
    // Found by its number, not its key: another's delete or insert before
    // it moves a line to another key, and another line may stand under its
    // old one.
    Condition condition = d->baseCondition();
    condition.add(Condition{QStringLiteral("%1 = ?").arg(d->storeRowColumn), {storeRow}});
    std::optional<store::Row> stored = d->fetchWhere(condition);
    if (!stored)
        return false;
    // The rows around it are read anew too: their numbers may have moved.
    d->setSingleRow(std::move(*stored));
    d->invalidateCalc();
    d->notifyRecord();
    d->notifyCurrent();
    return true;
}

} // namespace db
