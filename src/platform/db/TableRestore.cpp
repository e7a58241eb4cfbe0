// What a write group keeps of a table and puts back after a rollback
// (PostGroup.h).
#include "private/TablePrivate.h"

namespace db {

namespace {

bool editing(DatasetState state)
{
    return state == DatasetState::Edit || state == DatasetState::Insert;
}

} // namespace

Table::Private::PendingEdit Table::Private::pendingEdit() const
{
    PendingEdit edit;
    edit.state = state;
    if (current >= 0 && current < int(rows.size()))
        edit.place = rows[current];
    if (!editing(state))
        return edit;
    edit.editRow = editRow;
    edit.buffer = buffer;
    edit.inBuffer = inBuffer;
    edit.bufferUsed = bufferUsed;
    edit.changed = changed;
    edit.modified = modified;
    edit.untilChanged = untilChanged;
    edit.begunKept = begunKept;
    if (untilChanged || begunKept)
        edit.heldRow = heldRow;
    edit.editIdentity = editIdentity;
    edit.lockedKey = lockedKey;
    edit.recordLocked = recordLocked;
    return edit;
}

bool Table::Private::stillIn(const PendingEdit &edit) const
{
    if (!open || state != edit.state || !editing(state))
        return false;
    if (state == DatasetState::Insert)
        return true;
    return editIdentity == edit.editIdentity && recordLocked == edit.recordLocked && lockedKey == edit.lockedKey;
}

void Table::Private::dropEditQuietly()
{
    if (!editing(state))
        return;
    unlockRecord();
    state = DatasetState::Browse;
    dropBuffer();
    modified = false;
    untilChanged = false;
    invalidateCalc();
}

void Table::Private::restoreValuesQuietly(const PendingEdit &edit)
{
    editRow = edit.editRow;
    buffer = edit.buffer;
    inBuffer = edit.inBuffer;
    bufferUsed = edit.bufferUsed;
    changed = edit.changed;
    modified = edit.modified;
    untilChanged = edit.untilChanged;
    begunKept = edit.begunKept;
    if (untilChanged || begunKept)
        heldRow = edit.heldRow;
    invalidateCalc();
}

void Table::Private::restoreQuietly(const PendingEdit &edit)
{
    if (!open)
        return;
    dropEditQuietly();
    if (edit.state == DatasetState::Edit) {
        std::optional<store::Row> record = fetchByIdentity(edit.editIdentity, true);
        if (!record)
            record = fetchByIdentity(edit.editIdentity, false);
        // Another workstation deleted it meanwhile: the edit goes on over
        // the record as it was shown, the cursor and its detail tables where
        // the user left them. A post that writes it finds it gone and says
        // so; the failure that ended the group has said so where it was the
        // same.
        if (!record && edit.place)
            record = *edit.place;
        if (!record)
            throw RecordGoneError();
        setSingleRow(std::move(*record));
    } else {
        // An empty row: the first record.
        repositionAfterChange(edit.place ? *edit.place : store::Row());
    }
    if (!editing(edit.state))
        return;
    restoreValuesQuietly(edit);
    editIdentity = edit.editIdentity;
    lockedKey = edit.lockedKey;
    recordLocked = edit.recordLocked;
    state = edit.state;
}

void Table::Private::notifyAll()
{
    notifyState();
    notifyRecord();
    notifyCurrent();
}

} // namespace db
