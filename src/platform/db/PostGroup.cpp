#include "PostGroup.h"

#include "Database.h"
#include "DatabaseError.h"
#include "Locks.h"
#include "private/TablePrivate.h"

#include <QPointer>

#include <optional>
#include <vector>

namespace db {

namespace {

thread_local PostGroup *outermost = nullptr;

} // namespace

struct PostGroup::Private
{
    struct Entry
    {
        QPointer<Table> table;
        // The edit under way when the table first wrote began inside the
        // group: nothing of it to put back.
        bool begunInside = false;
        bool written = false;
        // The edit under way when the group began, kept at the first write.
        std::optional<TableInternals::PendingEdit> before;
    };

    std::vector<Entry> entries;
    std::vector<QPointer<Database>> stores;
    bool failed = false;
    std::vector<std::function<void()>> whenUndone;
    std::vector<std::function<void()>> whenEnded;

    // What waits for the group's end, run once; a message that cannot be
    // shown does not stop the others.
    void runWhenEnded()
    {
        std::vector<std::function<void()>> actions = std::move(whenEnded);
        whenEnded.clear();
        for (const std::function<void()> &action : actions) {
            try {
                action();
            } catch (...) {
            }
        }
    }

    Entry &entry(Table &table)
    {
        for (Entry &entry : entries) {
            if (entry.table == &table)
                return entry;
        }
        entries.push_back(Entry{&table});
        return entries.back();
    }
};

PostGroup::PostGroup()
{
    if (outermost) {
        outer_ = outermost;
        return;
    }
    d = std::make_unique<Private>();
    outermost = this;
}

PostGroup::~PostGroup()
{
    if (ended_)
        return;
    if (outer_) {
        if (outer_->d)
            outer_->d->failed = true;
        return;
    }
    undo();
}

PostGroup *PostGroup::active()
{
    return outermost;
}

void PostGroup::whenUndone(std::function<void()> action)
{
    if (!outermost) {
        action();
        return;
    }
    outermost->d->whenUndone.push_back(std::move(action));
}

void PostGroup::whenEnded(std::function<void()> action)
{
    if (!outermost) {
        action();
        return;
    }
    outermost->d->whenEnded.push_back(std::move(action));
}

void PostGroup::commit()
{
    if (ended_)
        return;
    if (outer_) {
        ended_ = true;
        if (outer_->d && outer_->d->failed)
            throw Abort();
        return;
    }
    if (d->failed) {
        undo();
        throw Abort();
    }
    outermost = nullptr;
    size_t done = 0;
    try {
        for (; done < d->stores.size(); ++done) {
            if (Database *store = d->stores[done]; store && store->isOpen())
                store->commit();
        }
    } catch (...) {
        // The stores after the failing one still hold their part.
        d->stores.erase(d->stores.begin(), d->stores.begin() + qsizetype(done));
        undo();
        throw;
    }
    ended_ = true;
    d->runWhenEnded();
}

void PostGroup::join(Database &database)
{
    for (const QPointer<Database> &store : d->stores) {
        if (store == &database)
            return;
    }
    // Listed first: beginning the transaction asks the group again.
    d->stores.emplace_back(&database);
    try {
        database.beginTransaction();
    } catch (...) {
        d->stores.pop_back();
        throw;
    }
}

void PostGroup::aboutToWrite(Table &table)
{
    if (Database *database = table.database())
        join(*database);
    Private::Entry &entry = d->entry(table);
    if (entry.written || entry.begunInside || entry.before)
        return;
    TableInternals::PendingEdit edit = TableInternals::cursor(table).pendingEdit();
    if (edit.state == DatasetState::Edit || edit.state == DatasetState::Insert)
        entry.before = std::move(edit);
}

void PostGroup::written(Table &table)
{
    d->entry(table).written = true;
}

void PostGroup::editBegun(Table &table)
{
    for (const Private::Entry &entry : d->entries) {
        if (entry.table == &table)
            return;
    }
    d->entries.push_back(Private::Entry{&table, true});
}

void PostGroup::writeFailed()
{
    d->failed = true;
}

void PostGroup::transactionBeginning(Database &database)
{
    if (outermost)
        outermost->join(database);
}

void PostGroup::undo()
{
    ended_ = true;
    if (outermost == this)
        outermost = nullptr;
    auto alive = [](const Private::Entry &entry) { return entry.table && entry.table->isOpen(); };
    // The edits that go on hold their records again before the rollback
    // ends the transaction that keeps them locked.
    for (Private::Entry &entry : d->entries) {
        // A table whose first write failed is still in the edit it had.
        if (!alive(entry) || (entry.before && !entry.written))
            continue;
        TableInternals::cursor(*entry.table).dropEditQuietly();
        if (!entry.before || entry.before->state != DatasetState::Edit || !entry.before->recordLocked)
            continue;
        try {
            entry.table->database()->locks().lockRecord(TableInternals::cursor(*entry.table).storeName,
                                                         entry.before->lockedKey);
        } catch (const DatabaseError &) {
            entry.before.reset();   // the record is somebody else's now: shown as stored
        }
    }
    for (auto store = d->stores.rbegin(); store != d->stores.rend(); ++store) {
        try {
            if (*store && (*store)->isOpen() && (*store)->inTransaction())
                (*store)->rollback();
        } catch (const DatabaseError &) {
            // The transaction is gone with the connection.
        }
    }
    for (Private::Entry &entry : d->entries) {
        if (!alive(entry) || !entry.written)
            continue;
        TableInternals::Cursor &cursor = TableInternals::cursor(*entry.table);
        try {
            if (entry.before)
                cursor.resumeEditQuietly(*entry.before);
            else
                cursor.rereadQuietly();
        } catch (const DatabaseError &) {
            // Unreadable now: the cursor shows what it read before.
            if (entry.before && entry.before->recordLocked)
                entry.table->database()->locks().unlockRecord(cursor.storeName, entry.before->lockedKey);
        }
    }
    for (Private::Entry &entry : d->entries) {
        if (alive(entry))
            TableInternals::cursor(*entry.table).notifyAll();
    }
    for (const std::function<void()> &action : d->whenUndone) {
        try {
            action();
        } catch (...) {
            // A message that cannot be shown does not stop the others.
        }
    }
    d->runWhenEnded();
}

} // namespace db
