#include "PostGroup.h"

#include "Database.h"
#include "DatabaseError.h"
#include "Locks.h"
#include "private/TablePrivate.h"

#include "platform/sys/UnhandledException.h"

#include <QPointer>

#include <algorithm>
#include <vector>

namespace db {

struct PostGroup::Private
{
    struct Entry
    {
        QPointer<Table> table;
        // The table as it was before the group's first change to it.
        TableInternals::PendingEdit before;
        bool written = false;
        // Still in the edit it had then, never written: its values go back
        // where they are, without the store.
        bool inPlace = false;
    };

    std::vector<Entry> entries;
    std::vector<QPointer<Database>> stores;
    // Of those, the ones whose transaction the store ended itself.
    std::vector<QPointer<Database>> ended;
    bool failed = false;
    bool forbidden = false;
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

    Entry *find(const Table &table)
    {
        for (Entry &entry : entries) {
            if (entry.table == &table)
                return &entry;
        }
        return nullptr;
    }
};

PostGroup::PostGroup()
{
    if (outermost_) {
        outer_ = outermost_;
        return;
    }
    d = std::make_unique<Private>();
    outermost_ = this;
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

void PostGroup::whenUndone(std::function<void()> action)
{
    if (!outermost_) {
        action();
        return;
    }
    outermost_->d->whenUndone.push_back(std::move(action));
}

void PostGroup::whenEnded(std::function<void()> action)
{
    if (!outermost_) {
        action();
        return;
    }
    outermost_->d->whenEnded.push_back(std::move(action));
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
    outermost_ = nullptr;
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
        if (store != &database)
            continue;
        if (std::ranges::find(d->ended, store) != d->ended.end())
            throw Abort();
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

void PostGroup::touching(Table &table)
{
    if (d->find(table))
        return;
    d->entries.push_back(Private::Entry{&table, TableInternals::cursor(table).pendingEdit()});
}

void PostGroup::aboutToWrite(Table &table)
{
    touching(table);
    if (Database *database = table.database())
        join(*database);
}

void PostGroup::written(Table &table)
{
    if (Private::Entry *entry = d->find(table))
        entry->written = true;
}

namespace {

// Called where a failure is caught: whether it is the store's refusal for
// good.
bool failingForGood()
{
    const std::exception_ptr failure = std::current_exception();
    if (!failure)
        return false;
    try {
        std::rethrow_exception(failure);
    } catch (const WriteForbiddenError &) {
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace

void PostGroup::writeFailed()
{
    d->failed = true;
    if (failingForGood())
        d->forbidden = true;
}

void PostGroup::joinStore(Database &database)
{
    if (!outermost_)
        return;
    try {
        outermost_->join(database);
    } catch (...) {
        outermost_->d->failed = true;
        throw;
    }
}

void PostGroup::writeForbidden()
{
    outermost_->d->failed = true;
    outermost_->d->forbidden = true;
}

void PostGroup::statementFailed()
{
    if (!outermost_)
        return;
    outermost_->d->failed = true;
    if (failingForGood())
        outermost_->d->forbidden = true;
}

void PostGroup::transactionEnded(Database &database)
{
    if (!outermost_)
        return;
    outermost_->d->failed = true;
    outermost_->d->ended.emplace_back(&database);
}

void PostGroup::undo() noexcept
{
    ended_ = true;
    if (outermost_ == this)
        outermost_ = nullptr;
    using Cursor = TableInternals::Cursor;
    auto alive = [](const Private::Entry &entry) { return entry.table && entry.table->isOpen(); };
    auto connectionLost = [&] {
        for (const QPointer<Database> &store : d->stores) {
            if (store && store->connectionLost())
                return true;
        }
        for (const Private::Entry &entry : d->entries) {
            if (entry.table && entry.table->database() && entry.table->database()->connectionLost())
                return true;
        }
        return false;
    };
    // A connection lost before the rollback failed the group itself, and
    // that failure has told the clerk.
    const bool lostBefore = connectionLost();
    std::exception_ptr firstFailure;
    auto remember = [&](std::exception_ptr failure) {
        if (!firstFailure)
            firstFailure = std::move(failure);
    };
    auto attempt = [&](const auto &step) {
        try {
            step();
            return true;
        } catch (...) {
            remember(std::current_exception());
            return false;
        }
    };
    auto isEdit = [](const TableInternals::PendingEdit &edit) {
        return edit.state == DatasetState::Edit || edit.state == DatasetState::Insert;
    };

    // The edits that go on hold their records again before the rollback
    // ends the transaction that keeps them locked.
    for (Private::Entry &entry : d->entries) {
        if (!alive(entry))
            continue;
        Cursor &cursor = TableInternals::cursor(*entry.table);
        entry.inPlace = !entry.written && isEdit(entry.before) && cursor.stillIn(entry.before);
        if (entry.inPlace)
            continue;
        attempt([&] { cursor.dropEditQuietly(); });
        if (entry.before.state != DatasetState::Edit || !entry.before.recordLocked)
            continue;
        try {
            entry.table->database()->locks().lockRecord(cursor.storeName, entry.before.lockedKey);
            continue;
        } catch (const LockError &) {
            // The record is somebody else's now.
        } catch (...) {
            remember(std::current_exception());
        }
        // Shown as stored instead.
        entry.before.state = DatasetState::Browse;
        entry.written = true;
    }
    for (auto store = d->stores.rbegin(); store != d->stores.rend(); ++store) {
        if (*store && (*store)->isOpen() && (*store)->inTransaction())
            attempt([&] { (*store)->rollback(); });
    }
    for (Private::Entry &entry : d->entries) {
        if (!alive(entry))
            continue;
        Cursor &cursor = TableInternals::cursor(*entry.table);
        if (entry.inPlace) {
            cursor.restoreValuesQuietly(entry.before);
            continue;
        }
        if (!entry.written && !isEdit(entry.before))
            continue;
        if (!attempt([&] { cursor.restoreQuietly(entry.before); })) {
            // Unreadable now: the cursor shows what it read before.
            if (entry.before.state == DatasetState::Edit && entry.before.recordLocked) {
                attempt([&] {
                    entry.table->database()->locks().unlockRecord(cursor.storeName, entry.before.lockedKey);
                });
            }
        }
    }
    for (Private::Entry &entry : d->entries) {
        if (!alive(entry))
            continue;
        if (d->forbidden)
            entry.table->setUnstorable(true);
        attempt([&] { TableInternals::cursor(*entry.table).notifyAll(); });
    }
    for (const std::function<void()> &action : d->whenUndone) {
        try {
            action();
        } catch (...) {
            // A message that cannot be shown does not stop the others.
        }
    }
    if (firstFailure && !lostBefore)
        sys::reportException(firstFailure, QStringLiteral("Zurücknehmen der Änderungen"));
    d->runWhenEnded();
}

} // namespace db
