#include "private/FieldConvert.h"
#include "ForItself.h"
#include "Locks.h"
#include "PostGroup.h"
#include "private/TablePrivate.h"

#include <algorithm>
#include <cstring>
#include <ranges>
#include <functional>
#include <utility>

namespace db {

namespace {

// The same value in both rows' cells, also where the two were stored or
// set in different forms (a number the store gave as text, say).
bool sameValue(const store::Row &one, const store::Row &other, int column, FieldType type)
{
    const store::Cell &a = one.cells[column];
    const store::Cell &b = other.cells[column];
    if (a.kind == b.kind) {
        switch (a.kind) {
        case store::Cell::Null:
            return true;
        case store::Cell::Integer:
            if (a.integer == b.integer)
                return true;
            break;
        case store::Cell::Real:
            if (a.real == b.real)
                return true;
            break;
        case store::Cell::Text:
        case store::Cell::Bytes:
            if (a.size == b.size
                && std::memcmp(one.bytes.constData() + a.offset, other.bytes.constData() + b.offset, a.size) == 0)
                return true;
            break;
        }
    }
    return store::cellValue(one, column, type) == store::cellValue(other, column, type);
}

} // namespace

bool Table::Private::editChanged()
{
    // The record as read when the edit began is the current row; should the
    // window have moved meanwhile, the edit counts as a change.
    if (current < 0 || current >= int(rows.size()) || identityOf(rows[current]) != editIdentity)
        return true;
    return changedFrom(rows[current]);
}

bool Table::Private::changedFrom(const store::Row &record)
{
    cellsFromBuffer();
    for (int i = 0; i < def.fields.size(); ++i) {
        if (changed[i] && !sameValue(editRow, record, i, std::as_const(def.fields)[i].type))
            return true;
    }
    return false;
}

bool Table::Private::givenNothingSince(const store::Row &record)
{
    cellsFromBuffer();
    for (int i = 0; i < def.fields.size(); ++i) {
        if (changed[i] && !editedNull(i) && !sameValue(editRow, record, i, std::as_const(def.fields)[i].type))
            return false;
    }
    return true;
}

bool Table::Private::wouldChange(const std::function<void()> &set)
{
    const store::Row *row = currentRow();
    if (!row)
        return true;
    // As the store holds it now: what this cursor read may be older. Where
    // keys move, only as the cursor shows it, as edit() takes it: what was
    // computed for this record goes onto no other under its key.
    std::optional<store::Row> stored;
    if (keyMoves) {
        stored = requireStoredAs(shownOf(*row));
    } else {
        stored = fetchByIdentity(identityOf(*row), false);
        if (!stored)
            return true;
    }
    startEdit(&*stored);
    state = DatasetState::Edit;
    trying = true;
    const auto back = [this] {
        trying = false;
        state = DatasetState::Browse;
        dropBuffer();
        changed.assign(changed.size(), 0);
        modified = false;
        invalidateCalc();
    };
    bool differs = false;
    try {
        set();
        differs = changedFrom(*stored);
    } catch (...) {
        back();
        recycle(std::move(*stored));
        throw;
    }
    back();
    // The cursor shows the record as stored: left so, what the caller reads
    // next is what it would have set; changed, the edit begins on what the
    // store holds (the engine's own recount, no choice of the clerk's).
    const bool older = storeRowOf(rows[current]) != storeRowOf(*stored)
                       || std::ranges::any_of(std::views::iota(0, int(def.fields.size())), [&](int i) {
                              return !sameValue(rows[current], *stored, i, std::as_const(def.fields)[i].type);
                          });
    if (older) {
        rows[current] = std::move(*stored);
        invalidateCalc();
        notifyRecord();
    } else {
        recycle(std::move(*stored));
    }
    return differs;
}

bool Table::rereadCurrent()
{
    d->requireOpen();
    const store::Row *row = d->currentRow();
    if (d->state != DatasetState::Browse || !row)
        return false;
    std::optional<store::Row> stored = d->fetchByIdentity(d->identityOf(*row), false);
    if (!stored)
        return false;
    const ShownRecord shown = d->shownOf(*row);
    const ShownRecord now = d->shownOf(*stored);
    // Where keys move, only its own row under its own number is read in
    // place; a line moved, gone or another under its number is the write's
    // to find, which reads the list anew around it.
    const bool sameRow = !d->keyMoves || (d->storeRowNumbered && !shown.storeRow.isNull() && now.storeRow == shown.storeRow);
    if (now.values == shown.values || !sameRow) {
        d->recycle(std::move(*stored));
        return false;
    }
    d->rows[d->current] = std::move(*stored);
    d->invalidateCalc();
    d->notifyRecord();
    return true;
}

bool Table::setWhereChanged(const std::function<void()> &set)
{
    d->requireOpen();
    if (d->state == DatasetState::Browse && !d->readOnly && !d->wouldChange(set))
        return false;
    if (d->state == DatasetState::Browse)
        edit();
    set();
    return d->state == DatasetState::Edit || d->state == DatasetState::Insert;
}

std::optional<LockError> Table::Private::worded(Table &table, const DatabaseError &error)
{
    const auto *lock = dynamic_cast<const LockError *>(&error);
    if (!lock || !lockWords)
        return std::nullopt;
    const QString words = lockWords(table);
    if (words.isEmpty())
        return std::nullopt;
    return lock->worded(words);
}

void Table::Private::rethrowWorded(Table &table)
{
    try {
        throw;
    } catch (const LockError &error) {
        if (std::optional<LockError> inWords = worded(table, error))
            throw *inWords;
        throw;
    }
}

void Table::Private::unlockRecord(bool written)
{
    if (!recordLocked)
        return;
    recordLocked = false;
    if (database && database->isOpen())
        database->locks().unlockRecord(storeName, lockedKey, written);
}

void Table::Private::fillLinkFields()
{
    if (!master || !linkValues)
        return;
    for (int i = 0; i < detailFields.size() && i < linkValues->size(); ++i) {
        const int fieldIndex = def.fieldIndex(detailFields[i]);
        if (fieldIndex < 0)
            continue;
        putValue(fieldIndex, QVariant(linkValues->at(i)));
        changed[fieldIndex] = 1;
    }
}

void Table::Private::cellsFromBuffer()
{
    if (!bufferUsed)
        return;
    for (int i = 0; i < def.fields.size(); ++i) {
        if (inBuffer[i])
            editRow.setValue(i, buffer[i]);
    }
}

// Inserts or updates the edited record and makes the stored record the
// current one. SQLite keeps exactly the values bound, so the edited row
// becomes the stored one; where the store assigns values (numbers of
// AutoInc fields, row numbers, the row identity read where keys move) or
// converts them (PostgreSQL's numeric), the statement returns the stored
// row.
void Table::Private::writeRecord()
{
    const bool sqlite = dialect == store::Dialect::SQLite;
    // The row's identity as written: the cursor's next edit of it compares it.
    const bool storeAssigns = !sqlite || storeRowCell >= 0;
    const int count = def.fields.size();
    std::optional<store::Row> written;
    cellsFromBuffer();
    // A key column holds no null: an empty key text is ''.
    static const QVariant emptyText = QString(QLatin1String(""));
    auto emptyKeyText = [&](int i) { return emptyKeyTexts && keyTextFields[i] && editRow.isNull(i); };
    // The edited row as stored: it goes to the window, a spare row takes
    // its place.
    auto takeEdited = [&] {
        store::Row row = std::exchange(editRow, takeRow());
        for (int i = 0; emptyKeyTexts && i < count; ++i) {
            if (keyTextFields[i] && row.isNull(i))
                row.setText(i, {});
        }
        return row;
    };
    // Values are bound straight from the edited row's cells.
    auto run = [&](store::Statement &write, const store::Row &row, const QByteArray &shape,
                   const QVariantList &extra, bool returning) {
        int affected = 0;
        auto bindAndStep = [&] {
            struct Reset
            {
                store::Statement &s;
                ~Reset()
                {
                    s.reset();
                    s.clearBindings();
                }
            } reset{write};
            int position = 0;
            for (int i = 0; i < count; ++i) {
                if (shape[i + 1] != '1')
                    continue;
                if (emptyKeyText(i))
                    write.bind(position++, emptyText);
                else
                    write.bindCell(position++, row, i, def.fields[i].type);
            }
            for (const QVariant &value : extra)
                write.bind(position++, value);
            if (returning) {
                if (write.step()) {
                    written.emplace();
                    write.readRow(*written);
                }
                while (write.step()) {
                }
            } else {
                while (write.step()) {
                }
                affected = write.rowsAffected();
            }
        };
        // By reference: std::function then keeps no copy on the heap.
        database->guarded(std::ref(bindAndStep));
        return affected;
    };
    // The statement for a shape of write: the one used last, else the one
    // kept for it. The shape is built in a buffer kept between posts.
    auto kept = [&](const QByteArray &shape) -> store::Statement * {
        if (lastWrite && shape == lastWriteShape)
            return lastWrite;
        store::Statement *found = writeStatements.value(shape);
        if (found) {
            lastWrite = found;
            lastWriteShape = writeStatements.find(shape).key();
        }
        return found;
    };
    auto keep = [&](const QByteArray &shape, store::Statement *write) {
        lastWrite = write;
        lastWriteShape = QByteArray(shape.constData(), shape.size());
        writeStatements.insert(lastWriteShape, write);
    };

    if (state == DatasetState::Insert) {
        // '1': bound; '0': numbered by the store (AutoInc left empty).
        QByteArray &shape = writeShape;
        shape.fill('1', count + 1);
        shape[0] = 'I';
        bool assigned = def.primaryKey.isEmpty();
        for (const int i : autoIncFields) {
            if (editedNull(i)) {
                shape[i + 1] = '0';
                assigned = true;
            }
        }
        const bool returning = storeAssigns || assigned;
        store::Statement *insert = kept(shape);
        if (!insert) {
            const QString table = store::quoteIdentifier(storeName);
            QStringList columns;
            QStringList values;
            for (int i = 0; i < count; ++i) {
                if (shape[i + 1] == '0') {
                    if (!sqlite)
                        continue;   // the column's identity sequence numbers it
                    values << QStringLiteral("(SELECT COALESCE(MAX(%1), 0) + 1 FROM %2)").arg(quotedFields[i], table);
                } else {
                    values << QStringLiteral("?");
                }
                columns << quotedFields[i];
            }
            QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                              .arg(table, columns.join(QLatin1String(", ")), values.join(QLatin1String(", ")));
            if (returning)
                sql += QLatin1String(" RETURNING ") + selectList;
            insert = &statement(sql);
            keep(shape, insert);
        }
        run(*insert, editRow, shape, {}, returning);
        if (!returning)
            written = takeEdited();
        if (!written)
            throw DatabaseError(QStringLiteral("Der Datensatz wurde nicht gespeichert."), insert->sql());
    } else {
        QByteArray &shape = writeShape;
        shape.fill('0', count + 1);
        shape[0] = 'U';
        for (int i = 0; i < count; ++i) {
            if (changed[i])
                shape[i + 1] = '1';
        }
        if (!shape.contains('1')) {
            written = fetchByIdentity(editIdentity, false);
            if (!written)
                throw RecordGoneError();
        } else {
            const Condition where = identityEquals(editIdentity);
            store::Statement *update = kept(shape);
            if (!update) {
                QStringList assignments;
                for (int i = 0; i < count; ++i) {
                    if (shape[i + 1] == '1')
                        assignments << QStringLiteral("%1 = ?").arg(quotedFields[i]);
                }
                QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                                  .arg(store::quoteIdentifier(storeName), assignments.join(QLatin1String(", ")),
                                       where.sql);
                if (storeAssigns)
                    sql += QLatin1String(" RETURNING ") + selectList;
                update = &statement(sql);
                keep(shape, update);
            }
            const int affected = run(*update, editRow, shape, where.params, storeAssigns);
            if (!storeAssigns && affected > 0)
                written = takeEdited();
            if (!written) {
                update->requireFileWhole();
                throw RecordGoneError(update->sql());
            }
        }
    }
    setSingleRow(std::move(*written));
}

void Table::edit()
{
    d->requireOpen();
    if (d->state == DatasetState::Edit || d->state == DatasetState::Insert)
        return;
    if (d->readOnly)
        throw DatabaseError(QStringLiteral("Die Tabelle %1 ist schreibgeschützt.").arg(d->storeName));
    if (isEmpty()) {
        insert();
        return;
    }
    PostGroup *group = PostGroup::active();
    if (group)
        group->touching(*this);
    try {
        beforeEdit(*this);
        const QVariantList identity = d->identityOf(*d->currentRow());
        const QString key = d->lockKeyOf(*d->currentRow());
        d->database->locks().lockRecord(d->storeName, key);
        d->recordLocked = true;
        d->lockedKey = key;
        try {
            // Edit what the store holds now, not what this cursor read earlier.
            if (d->keyMoves) {
                // Only the record the cursor shows, not another under its key.
                d->editShown = d->shownOf(d->rows[d->current]);
                d->rows[d->current] = d->requireStoredAs(d->editShown);
            } else {
                std::optional<store::Row> fresh = d->fetchByIdentity(identity, false);
                if (!fresh)
                    throw RecordGoneError();
                d->rows[d->current] = std::move(*fresh);
            }
        } catch (...) {
            d->unlockRecord();
            throw;
        }
        unstorable_ = false;
        refusedForGood_ = false;
        d->startEdit(&d->rows[d->current]);
        d->editIdentity = identity;
        d->state = DatasetState::Edit;
    } catch (...) {
        if (group)
            group->writeFailed();
        d->rethrowWorded(*this);
    }
    d->invalidateCalc();
    d->notifyState();
    d->notifyRecord();
}

void Table::insert()
{
    d->requireOpen();
    if (d->readOnly)
        throw DatabaseError(QStringLiteral("Die Tabelle %1 ist schreibgeschützt.").arg(d->storeName));
    PostGroup *group = PostGroup::active();
    if (group)
        group->touching(*this);
    checkBrowseMode();
    try {
        beforeInsert(*this);
    } catch (...) {
        if (group)
            group->writeFailed();
        throw;
    }
    beforeScroll(*this);
    unstorable_ = false;
    refusedForGood_ = false;
    d->startEdit(nullptr);
    d->state = DatasetState::Insert;
    d->fillLinkFields();
    d->invalidateCalc();
    d->notifyState();
    d->notifyRecord();
    d->notifyCurrent();
    try {
        onNewRecord(*this);
    } catch (...) {
        d->state = DatasetState::Browse;
        d->dropBuffer();
        d->modified = false;
        d->invalidateCalc();
        d->notifyState();
        d->notifyRecord();
        d->notifyCurrent();
        throw;
    }
    d->modified = false;
    if (d->emptyAdditionsDropped) {
        d->cellsFromBuffer();
        d->heldRow = d->editRow;
        d->begunKept = true;
    }
    afterInsert(*this);
    afterScroll(*this);
}

void Table::append()
{
    insert();
}

void Table::post()
{
    d->requireOpen();
    if (d->state != DatasetState::Edit && d->state != DatasetState::Insert)
        return;
    PostGroup *group = PostGroup::active();
    bool written = true;
    try {
        if (d->controlsDisabled == 0 && d->listening(Private::PostSignal) && !d->askingControls) {
            // Text still waiting in a control belongs to this record: stored
            // first, or the post refused with the reason.
            d->postRefusal = nullptr;
            d->askingControls = true;
            try {
                emit aboutToPost();
            } catch (...) {
                d->askingControls = false;
                throw;
            }
            d->askingControls = false;
            if (d->postRefusal)
                std::rethrow_exception(std::exchange(d->postRefusal, nullptr));
            if (d->state != DatasetState::Edit && d->state != DatasetState::Insert)
                return;
        }
        // What the controls stored just now was typed before the group's
        // action, like the rest of the record.
        if (group)
            group->touching(*this);
        // A line added and left unchanged was never the user's.
        if (unchangedAddition()) {
            cancel();
            return;
        }
        // Nor is a new row given nothing where such rows are dropped; but
        // only leaving it drops it (checkBrowseMode, a form's close): its
        // form's own post (around a picker, before rebinding its boxes)
        // writes nothing and leaves the clerk on the row being added.
        if (d->emptyAdditionsDropped && additionLeftEmpty())
            return;
        // A refused write, told to the post-error listeners: returns
        // where they mended the record for another try; called where
        // the failure is caught, which it throws on otherwise.
        const auto refused = [&](const DatabaseError &error) {
            if (dynamic_cast<const RecordGoneError *>(&error))
                unstorable_ = true;
            // Nor does any record of the group go, where the store may
            // not be written at all.
            if (dynamic_cast<const WriteForbiddenError *>(&error)) {
                setUnstorable(true);
                if (group)
                    group->writeForbidden();
            }
            // Those who hear of a lock hear it in the owner's words.
            const std::optional<LockError> inWords = d->worded(*this, error);
            const PostErrorAction action =
                ForItself::postErrorsSaid()
                    ? onPostError.ask([](PostErrorAction answer) { return answer != PostErrorAction::Fail; },
                                      PostErrorAction::Fail, *this, inWords ? *inWords : error)
                    : PostErrorAction::Fail;
            if (action == PostErrorAction::Retry)
                return;
            if (action == PostErrorAction::Abort)
                throw Abort();
            if (inWords)
                throw *inWords;
            throw;
        };
        try {
            beforePost(*this);
        } catch (const WriteForbiddenError &error) {
            // A handler's own write (the line's number drawn under a hold)
            // refused for good: the post's refusal, said as such.
            refused(error);
            throw;
        }
        // An edit that changed nothing writes nothing, and so waits for
        // nobody: another workstation's write may hold the store.
        written = d->state == DatasetState::Insert || d->editChanged();
        if (written) {
            for (const int i : d->requiredFields) {
                if (d->editedNull(i))
                    throw DatabaseError(
                        QStringLiteral("Das Feld %1 muss einen Wert haben.").arg(d->def.fields[i].name));
            }
            try {
                beforeWrite(*this);
                if (group)
                    group->aboutToWrite(*this);
            } catch (const WriteForbiddenError &error) {
                // A store that may only be read refuses the transaction
                // already (SQLite's): the write's own refusal, no retry.
                refused(error);
                throw;
            }
            // Where keys move, the edited record is written only while it is
            // stored as the edit began, the table held so that nothing moves
            // it between the check and the write.
            std::optional<Transaction> held;
            if (d->keyMoves && d->state == DatasetState::Edit) {
                try {
                    d->holdAsShown(held, d->editShown);
                } catch (const RecordGoneError &) {
                    unstorable_ = true;
                    throw;
                }
            }
            for (;;) {
                try {
                    d->writeRecord();
                    break;
                } catch (const DatabaseError &error) {
                    refused(error);
                }
            }
            if (held)
                held->commit();
        }
    } catch (...) {
        if (group)
            group->writeFailed();
        d->rethrowWorded(*this);
    }
    d->backToBrowse(written);
    if (group && written)
        group->written(*this);
    afterPost(*this);
}

void Table::Private::backToBrowse(bool written)
{
    unlockRecord(written);
    state = DatasetState::Browse;
    dropBuffer();
    modified = false;
    untilChanged = false;
    invalidateCalc();
    notifyState();
    notifyRecord();
    notifyCurrent();
}

void Table::cancel()
{
    d->requireOpen();
    if (d->state != DatasetState::Edit && d->state != DatasetState::Insert)
        return;
    const bool wasInsert = d->state == DatasetState::Insert;
    d->backToBrowse();
    afterCancel(*this);
    if (wasInsert)
        afterScroll(*this);
}

void Table::remove()
{
    d->requireOpen();
    PostGroup *group = PostGroup::active();
    if (group)
        group->touching(*this);
    if (d->state == DatasetState::Insert) {
        cancel();
        return;
    }
    if (d->readOnly)
        throw DatabaseError(QStringLiteral("Die Tabelle %1 ist schreibgeschützt.").arg(d->storeName));
    const store::Row *row = d->currentRow();
    if (!row)
        throw DatabaseError(QStringLiteral("Operation bei leerer Datenmenge nicht möglich."));
    store::Row deleted;
    try {
        beforeDelete(*this);
        beforeScroll(*this);
        const bool wasEditing = d->state == DatasetState::Edit;
        const QVariantList identity = wasEditing ? d->editIdentity : d->identityOf(*row);
        deleted = *row;
        if (!d->recordLocked) {
            const QString key = d->lockKeyOf(*row);
            d->database->locks().lockRecord(d->storeName, key);
            d->recordLocked = true;
            d->lockedKey = key;
        }
        try {
            beforeWrite(*this);
            if (group)
                group->aboutToWrite(*this);
            // Where keys move, only the record the cursor shows goes, checked
            // with the table held in the delete's write.
            std::optional<Transaction> held;
            if (d->keyMoves)
                d->holdAsShown(held, wasEditing ? d->editShown : d->shownOf(deleted));
            const Condition where = d->identityEquals(identity);
            const QString sql = QStringLiteral("DELETE FROM %1 WHERE %2")
                                    .arg(store::quoteIdentifier(d->storeName), where.sql);
            d->database->guarded([&] {
                store::Statement &remove = d->statement(sql);
                for (int i = 0; i < where.params.size(); ++i)
                    remove.bind(i, where.params[i]);
                remove.execute();
            });
            if (held)
                held->commit();
        } catch (...) {
            if (!wasEditing)
                d->unlockRecord();
            throw;
        }
    } catch (...) {
        if (group)
            group->writeFailed();
        d->rethrowWorded(*this);
    }
    d->unlockRecord(true);
    if (group)
        group->written(*this);
    d->state = DatasetState::Browse;
    d->dropBuffer();
    d->modified = false;
    // The record after the deleted one becomes current; after the last one,
    // the new last record with eof set, so "while not eof: delete" ends.
    Private::Fetched following = d->fetch(&deleted, false, true, 1);
    if (!following.rows.empty())
        d->setSingleRow(std::move(following.rows.front()));
    else
        d->internalLast();
    // Also from browse state: lists showing the table count its records anew.
    d->notifyState();
    afterDelete(*this);
    d->afterMove();
}

void Table::refusePost(std::exception_ptr error)
{
    if (d->askingControls && !d->postRefusal)
        d->postRefusal = error;
}

void Table::checkBrowseMode()
{
    if (!d->open)
        return;
    if (d->state != DatasetState::Edit && d->state != DatasetState::Insert)
        return;
    if (!d->modified) {
        cancel();
        return;
    }
    post();
    // A new row given nothing, which its post leaves being added, goes as
    // the cursor leaves it.
    if (d->emptyAdditionsDropped && additionLeftEmpty())
        cancel();
}

void Table::holdUntilChanged()
{
    if (d->state != DatasetState::Insert)
        return;
    d->modified = false;
    d->untilChanged = true;
    d->cellsFromBuffer();
    d->heldRow = d->editRow;
}

bool Table::unchangedAddition() const
{
    // Text typed and taken back again leaves the line as it was held.
    return d->state == DatasetState::Insert && d->untilChanged && (!d->modified || !d->changedFrom(d->heldRow));
}

void Table::setEmptyAdditionsDropped(bool dropped)
{
    d->emptyAdditionsDropped = dropped;
}

bool Table::additionLeftEmpty() const
{
    if (d->state != DatasetState::Insert)
        return false;
    if (!d->modified)
        return true;
    return (d->untilChanged || d->begunKept) && d->givenNothingSince(d->heldRow);
}

bool Table::modified() const
{
    return (d->state == DatasetState::Edit || d->state == DatasetState::Insert) && d->modified;
}

} // namespace db
