#include "Locks.h"

#include "Table.h"
#include "private/LockManagerPrivate.h"

namespace db {

LockManager::LockManager(Database &database) : d(std::make_unique<Private>(database)) {}

LockManager::~LockManager() = default;

void LockManager::acquireTable(const QString &tableName, bool exclusive)
{
    const QString table = tableKey(tableName);
    std::lock_guard guard(d->mutex);
    TableHolders current = d->tables.value(table);
    if (exclusive) {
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
    if (!d->guards.value(table).exclusiveHeld && !d->lockInStore(record, hold)) {
        d->dropGuardIfUnused(table);
        throw LockError(recordRefused());
    }
    d->records.insert(record, hold);
}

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

void LockManager::lockRecordsForTransaction(const QString &tableName, const QStringList &keys)
{
    const QString table = tableKey(tableName);
    std::lock_guard guard(d->mutex);
    if (!d->database.inTransaction())
        throw DatabaseError(QStringLiteral("Es ist keine Transaktion aktiv."));
    QStringList fresh;
    QSet<QString> seen;
    for (const QString &key : keys) {
        const QString record = recordKey(table, key);
        if (seen.contains(record))
            continue;
        seen.insert(record);
        const auto it = d->records.constFind(record);
        // Written earlier in this transaction, kept already; one a cursor of
        // this store edits is refused as a cursor's lock would be.
        if (it == d->records.cend())
            fresh << record;
        else if (it->editing)
            throw LockError(recordRefused());
    }
    if (fresh.isEmpty())
        return;
    GuardHolders &holders = d->guards[table];
    // Guarded by this store, nobody else reaches the table's records.
    const bool inStore = !holders.exclusiveHeld;
    if (inStore) {
        holders.storeLockedRecords += int(fresh.size());
        if (!d->applyGuard(table, holders) || !d->tryLockRecords(fresh)) {
            holders.storeLockedRecords -= int(fresh.size());
            d->applyGuard(table, holders);
            d->dropGuardIfUnused(table);
            throw LockError(recordRefused());
        }
    }
    holders.keptRecords += int(fresh.size());
    holders.statementKept += int(fresh.size());
    RecordHold hold;
    hold.table = table;
    hold.keptForTransaction = true;
    hold.byStatement = true;
    hold.storeLocked = inStore;
    for (const QString &record : std::as_const(fresh))
        d->records.insert(record, hold);
}

void LockManager::guardTable(const QString &tableName)
{
    const QString table = tableKey(tableName);
    std::lock_guard guard(d->mutex);
    GuardHolders &holders = d->guards[table];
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
    if (!it->wantsExclusive())
        d->relockEditedRecords(table);
    d->applyGuard(table, d->guards[table]);
    d->dropGuardIfUnused(table);
}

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
        if (it->byStatement) {
            it->byStatement = false;
            --holders.statementKept;
        }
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
    for (auto it = d->guards.begin(); it != d->guards.end();) {
        it->swapAt = recordsBeforeTableGuard;
        d->applyGuard(it.key(), *it);
        if (it->unused() && !it->sharedHeld && !it->exclusiveHeld)
            it = d->guards.erase(it);
        else
            ++it;
    }
}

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

TableGuard::TableGuard(Database &database, const QString &tableName)
    : locks_(database.locks()), tableName_(tableName)
{
    locks_.guardTable(tableName_);
}

TableGuard::~TableGuard()
{
    locks_.releaseTableGuard(tableName_, true);
}

void changeRecordWaiting(Table &table, const std::function<void(Table &)> &change, std::chrono::milliseconds wait)
{
    if (!table.database())
        throw DatabaseError(QStringLiteral("Der Tabelle %1 ist keine Datenbank zugeordnet.").arg(table.tableName()));
    Database &database = *table.database();
    table.checkBrowseMode();
    auto attempt = [&] {
        bool posted = false;
        try {
            Transaction own(database);
            table.edit();
            change(table);
            table.post();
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
    for (;;) {
        try {
            attempt();
            return;
        } catch (const LockError &) {
            if (std::chrono::steady_clock::now() + pause >= deadline)
                throw;
        }
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::milliseconds(20));
    }
}

} // namespace db
