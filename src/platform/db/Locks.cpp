/*
 * Keeps the books on the tables, table guards and records one store connection holds, and takes or
 * gives up locks in the store to match. Three maps under one mutex carry the state: tables counts
 * opens, guards holds the reasons for guarding a table, and records marks a record as in edit,
 * kept for the transaction, or both. What a transaction wrote stays there until transactionEnded
 * clears it, so that call has to follow the outermost commit or rollback. TableHold and TableGuard
 * tie a lock to a scope, and changeRecordWaiting repeats a refused edit until a deadline.
 */
#include "Locks.h"

#include "Table.h"
#include "private/LockManagerPrivate.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace db {

LockManager::LockManager(Database &database) : d(std::make_unique<Private>(database)) {}

// Defaulted here rather than in the class, because unique_ptr needs the complete Private to delete
// it.
LockManager::~LockManager() = default;

void LockManager::acquireTable(const QString &tableName, bool exclusive)
{
    const QString table = tableKey(tableName);
    std::lock_guard guard(d->mutex);
    // A copy, empty for a table without an entry, goes back into the map at the end: a refusal
    // throws before that and leaves the counts as they were.
    TableHolders current = d->tables.value(table);
    if (exclusive) {
        // This store's own holders refuse an exclusive open too, before the store is asked: one
        // shared cursor here is enough.
        if (current.exclusive || current.shared > 0
            || !d->tryLockTable(table, Private::Kind::Exclusive))
            throw LockError(tableOpenElsewhere(tableName));
        current.exclusive = true;
    } else {
        // Exclusive keeps other workstations out, not this program's other
        // cursors (a register's print dialog reads the register's tables).
        if (!current.exclusive && !current.sharedLocked) {
            if (!d->tryLockTable(table, Private::Kind::Shared))
                throw TableHeldError(tableInExclusiveUse(tableName));
            current.sharedLocked = true;
        }
        // One store lock serves all shared opens. Under this store's exclusive hold the count
        // rises while sharedLocked stays false, which tells releaseTable that a shared lock has
        // yet to be taken.
        ++current.shared;
    }
    d->tables.insert(table, current);
}

void LockManager::releaseTable(const QString &tableName, bool exclusive)
{
    const QString table = tableKey(tableName);
    std::lock_guard guard(d->mutex);
    auto it = d->tables.find(table);
    if (it == d->tables.end())
        return;
    if (exclusive) {
        if (!it->exclusive)
            return;
        it->exclusive = false;
        if (it->shared > 0 && !it->sharedLocked) {
            // Cursors opened meanwhile stay: the lock becomes a shared one
            // without a moment in which another workstation could take it.
            d->downgradeTable(table);
            it->sharedLocked = true;
        } else {
            d->unlockTable(table, Private::Kind::Exclusive);
        }
    } else {
        if (it->shared == 0)
            return;
        // After three shared opens the third release frees the store lock. With sharedLocked false
        // the cursors were counted under the exclusive hold, and there is no shared lock to free.
        if (--it->shared == 0 && it->sharedLocked) {
            d->unlockTable(table, Private::Kind::Shared);
            it->sharedLocked = false;
        }
    }
    if (!it->exclusive && it->shared == 0)
        d->tables.erase(it);
}

bool LockManager::holdsTableExclusively(const QString &tableName) const
{
    std::lock_guard guard(d->mutex);
    return d->tables.value(tableKey(tableName)).exclusive;
}

void LockManager::lockRecord(const QString &tableName, const QString &key)
{
    const QString table = tableKey(tableName);
    const QString record = recordKey(table, key);
    std::lock_guard guard(d->mutex);
    // An entry that is not in edit is there because the open transaction wrote the record, so this
    // store still holds it and setting editing is enough. One already in edit is refused, even to
    // another cursor of this store.
    auto it = d->records.find(record);
    if (it != d->records.end()) {
        // Written earlier in this store's open transaction: ours to edit again.
        if (it->editing)
            throw LockError(recordRefused());
        it->editing = true;
        return;
    }
    RecordHold hold;
    hold.table = table;
    hold.editing = true;
    // While this store guards the table exclusively, the record is entered without a lock of its
    // own. value() reads the guard without adding an entry to the map, as operator[] would.
    if (!d->guards.value(table).exclusiveHeld && !d->lockInStore(record, hold)) {
        d->dropGuardIfUnused(table);
        throw LockError(recordRefused());
    }
    d->records.insert(record, hold);
}

// Ends the edit and decides how long the record stays held. A release without a write does not
// free what the same transaction wrote earlier: post, edit again, cancel leaves keptForTransaction
// set and the entry in place.
void LockManager::unlockRecord(const QString &tableName, const QString &key, bool written)
{
    const QString table = tableKey(tableName);
    const QString record = recordKey(table, key);
    std::lock_guard guard(d->mutex);
    auto it = d->records.find(record);
    if (it == d->records.end())
        return;
    it->editing = false;
    if (written && d->database.inTransaction()) {
        // Counted once per record: five posts of one record in a transaction raise keptRecords by
        // one, matching the single decrement in transactionEnded.
        if (!it->keptForTransaction) {
            it->keptForTransaction = true;
            ++d->guards[table].keptRecords;
            d->guardInsteadOfRecords(table);
        }
        return;
    }
    if (!it->keptForTransaction)
        d->forget(it);
}

void LockManager::holdLineRuns(const QString &tableName, const QList<LineRuns> &runs, const QStringList &keys)
{
    const QString table = tableKey(tableName);
    std::lock_guard guard(d->mutex);
    if (!d->database.inTransaction())
        throw DatabaseError(QStringLiteral("Es ist keine Transaktion aktiv."));
    // A line a cursor of this store edits is refused as a cursor's lock
    // would be.
    for (const QString &key : keys) {
        const auto it = d->records.constFind(recordKey(table, key));
        if (it != d->records.cend() && it->editing)
            throw LockError(recordRefused());
    }
    QList<std::pair<QByteArray, LineBlock>> blocks;
    for (const LineRuns &lines : runs) {
        for (const auto &[first, last] : lines.numbers) {
            for (const LineBlock &block : blocksOfRun(first, last))
                blocks.append({lines.front, block});
        }
    }
    if (blocks.isEmpty())
        return;
    GuardHolders &holders = d->guards[table];
    // Guarded by this store, nobody else reaches the table's records.
    if (holders.exclusiveHeld)
        return;
    // Lines scattered so widely that their blocks would fill the server's
    // lock table: the table's guard for the transaction instead.
    if (blocks.size() > blocksBeforeTableGuard) {
        if (holders.keptForTransaction)
            return;
        // Set before applyGuard, which is handed these holders, and taken back before the second
        // call when the guard is refused.
        holders.keptForTransaction = true;
        if (!d->applyGuard(table, holders)) {
            holders.keptForTransaction = false;
            d->applyGuard(table, holders);
            d->dropGuardIfUnused(table);
            throw LockError(recordRefused());
        }
        return;
    }
    // Counted before the guard is applied. letGo takes back this call's one, so runs held by
    // earlier calls in the transaction keep their count.
    ++holders.runsKept;
    const auto letGo = [&] {
        GuardHolders &kept = d->guards[table];
        --kept.runsKept;
        d->applyGuard(table, kept);
        d->dropGuardIfUnused(table);
    };
    if (!d->applyGuard(table, holders)) {
        letGo();
        throw LockError(recordRefused());
    }
    // PostgreSQL takes the blocks in a savepoint of their own: rolled back
    // to, it gives back what they took, whatever ended them.
    const qsizetype before = d->transactionBlocks.size();
    const auto giveBack = [&] {
        if (d->isPostgres()) {
            try {
                d->exec(QStringLiteral("ROLLBACK TO SAVEPOINT razazu_runs"));
                d->exec(QStringLiteral("RELEASE SAVEPOINT razazu_runs"));
            } catch (const DatabaseError &) {
                // A lost connection has dropped the session's locks already.
            }
        }
        while (d->transactionBlocks.size() > before)
            d->giveFilePlace(d->transactionBlocks.takeLast(), Private::Kind::Exclusive);
    };
    bool taken = false;
    try {
        // A record's lock on PostgreSQL tries the blocks of its key shared for
        // a moment: a block refused may be free again a moment later. Short
        // tries, a tenth of a second at most.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(100);
        std::chrono::milliseconds pause(1);
        // SQLite gets one try. On PostgreSQL the pauses grow 1, 2, 4, 8, 8 ms and so on, until the
        // next one would pass the deadline. A refused last try leaves its savepoint open for the
        // giveBack after the loop.
        for (;;) {
            if (d->isPostgres())
                d->exec(QStringLiteral("SAVEPOINT razazu_runs"));
            taken = d->takeBlocks(table, blocks);
            if (taken || !d->isPostgres() || std::chrono::steady_clock::now() + pause > deadline)
                break;
            giveBack();
            std::this_thread::sleep_for(pause);
            pause = std::min(pause * 2, std::chrono::milliseconds(8));
        }
        if (taken) {
            // Taken before this look: a record's lock taken afterwards sees them.
            const RecordLocksLook look = lookAtRecordsLocked(table);
            // Having the blocks does not settle it: another holder may have locked one of these
            // records before they were taken. One such key turns taken back to false, and the
            // blocks are given back.
            taken = std::ranges::none_of(keys, [&look](const QString &key) { return look.heldRecord(key.toUtf8()); });
        }
    } catch (...) {
        giveBack();
        letGo();
        throw;
    }
    if (!taken) {
        giveBack();
        letGo();
        throw LockError(recordRefused());
    }
    if (d->isPostgres())
        d->exec(QStringLiteral("RELEASE SAVEPOINT razazu_runs"));
}

void LockManager::guardTable(const QString &tableName)
{
    const QString table = tableKey(tableName);
    std::lock_guard guard(d->mutex);
    GuardHolders &holders = d->guards[table];
    // A count, so two TableGuard objects on one table of this store share the guard, and the first
    // to go leaves it standing.
    ++holders.bulk;
    if (!d->applyGuard(table, holders)) {
        --holders.bulk;
        d->applyGuard(table, holders);
        d->dropGuardIfUnused(table);
        throw LockError(tableBeingEdited(tableName));
    }
}

void LockManager::releaseTableGuard(const QString &tableName, bool written)
{
    const QString table = tableKey(tableName);
    std::lock_guard guard(d->mutex);
    auto it = d->guards.find(table);
    if (it == d->guards.end() || it->bulk == 0)
        return;
    --it->bulk;
    if (written && d->database.inTransaction())
        it->keptForTransaction = true;
    // Records edited under the guard were entered without a lock of their own, so they are seen to
    // before applyGuard can let the guard go.
    if (!it->wantsExclusive())
        d->relockEditedRecords(table);
    d->applyGuard(table, d->guards[table]);
    d->dropGuardIfUnused(table);
}

// The order of the passes matters: edited records are seen to while the guards still stand, then
// the kept records and blocks go, and the guards come last, once the counts they rest on are down.
void LockManager::transactionEnded()
{
    std::lock_guard guard(d->mutex);
    for (auto it = d->guards.begin(); it != d->guards.end(); ++it) {
        if (!it->keptForTransaction)
            continue;
        it->keptForTransaction = false;
        if (!it->wantsExclusive())
            d->relockEditedRecords(it.key());
    }
    // Given up in one go: one statement on PostgreSQL.
    QStringList unlocking;
    for (auto it = d->records.begin(); it != d->records.end();) {
        if (!it->keptForTransaction) {
            ++it;
            continue;
        }
        it->keptForTransaction = false;
        GuardHolders &holders = d->guards[it->table];
        --holders.keptRecords;
        // A record written and now in edit again loses just its transaction mark; the entry stays
        // until the cursor's unlockRecord.
        if (it->editing) {
            ++it;
            continue;
        }
        if (it->storeLocked) {
            unlocking << it.key();
            --holders.storeLockedRecords;
        }
        it = d->records.erase(it);
    }
    d->unlockRecords(unlocking);
    d->giveBackTransactionBlocks();
    for (auto it = d->guards.begin(); it != d->guards.end();) {
        // The next transaction starts with the initial threshold and no runs. A guard with a
        // reason left, such as a living TableGuard, keeps its entry.
        it->swapAt = recordsBeforeTableGuard;
        it->runsKept = 0;
        d->applyGuard(it.key(), *it);
        if (it->unused() && !it->sharedHeld && !it->exclusiveHeld)
            it = d->guards.erase(it);
        else
            ++it;
    }
}

// Under the store's own exclusive hold nothing is acquired: an exclusive request would be refused
// by that very hold. acquired_ then stays false, so the destructor leaves the cursor's lock alone,
// and this object relies on that cursor keeping the table.
TableHold::TableHold(Database &database, const QString &tableName, bool exclusive)
    : locks_(database.locks()), tableName_(tableName), exclusive_(exclusive)
{
    if (!locks_.holdsTableExclusively(tableName_)) {
        locks_.acquireTable(tableName_, exclusive_);
        acquired_ = true;
    }
}

TableHold::~TableHold()
{
    if (acquired_)
        locks_.releaseTable(tableName_, exclusive_);
}

// When guardTable throws it has already taken back its count, and the destructor does not run for
// an object whose constructor threw, so nothing is released twice.
TableGuard::TableGuard(Database &database, const QString &tableName)
    : locks_(database.locks()), tableName_(tableName)
{
    locks_.guardTable(tableName_);
}

TableGuard::~TableGuard()
{
    // Passing true keeps the guard to the end of a running transaction; outside one it is given up
    // here.
    locks_.releaseTableGuard(tableName_, true);
}

void changeRecordWaiting(Table &table, const std::function<void(Table &)> &change, std::chrono::milliseconds wait)
{
    if (!table.database())
        throw DatabaseError(QStringLiteral("Der Tabelle %1 ist keine Datenbank zugeordnet.").arg(table.tableName()));
    Database &database = *table.database();
    table.checkBrowseMode();
    // The transaction object is destroyed before the handler runs, so the cursor is cancelled or
    // refreshed after the transaction is over.
    auto attempt = [&] {
        bool posted = false;
        try {
            Transaction own(database);
            table.edit();
            change(table);
            table.post();
            // Set between post and commit: if the commit throws, the edit is already finished and
            // cancel has nothing to undo, so the cursor is refreshed instead.
            posted = true;
            own.commit();
        } catch (...) {
            if (table.state() == DatasetState::Edit || table.state() == DatasetState::Insert)
                table.cancel();
            // The cursor shows what it posted; the store has rolled it back.
            if (posted) {
                try {
                    table.refresh();
                } catch (const DatabaseError &) {
                    // The error that ended the change is the one to report.
                }
            }
            throw;
        }
    };
    // Inside a write group a refusal fails the group: no use trying again.
    if (database.inTransaction() || PostGroup::active()) {
        attempt();
        return;
    }
    const auto deadline = std::chrono::steady_clock::now() + wait;
    std::chrono::milliseconds pause(2);
    // Each round calls change again, so it must bear repeating: adding 1 to a field of the freshly
    // read record is fine, counting up a variable outside the table is not. Errors other than
    // LockError leave at once.
    for (;;) {
        try {
            attempt();
            return;
        } catch (const LockError &) {
            // Pauses run 2, 4, 8, 16, 20, 20 ms. The refusal goes to the caller once the next
            // pause would reach the deadline, so a wait of 0 means a single try.
            if (std::chrono::steady_clock::now() + pause >= deadline)
                throw;
        }
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::milliseconds(20));
    }
}

} // namespace db
