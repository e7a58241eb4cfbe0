#include "Database.h"

#include "DatabaseError.h"
#include "PostGroup.h"
#include "private/BriefWaits.h"
#include "private/DatabasePrivate.h"

#include <QScopeGuard>

namespace db {

// --- transactions: the outermost level is the store's transaction, inner
// levels are savepoints, so an inner rollback undoes only its own part.

void Database::beginTransaction()
{
    if (!d->open)
        open();
    // Inside a write group the group's transaction comes first: this one
    // becomes part of it.
    PostGroup::joinStore(*this);
    if (d->transactionDepth == 0) {
        requireOpenedStoreFile();
        prepare(d->backend == Backend::PostgreSQL ? QStringLiteral("BEGIN")
                : d->wholeStoreAtBegin          ? QStringLiteral("BEGIN EXCLUSIVE")
                                                : QStringLiteral("BEGIN IMMEDIATE"))
            ->execute();
    } else {
        prepare(QStringLiteral("SAVEPOINT razazu_level_%1").arg(d->transactionDepth))->execute();
    }
    ++d->transactionDepth;
}

void Database::commit()
{
    if (d->transactionDepth == 0)
        throw DatabaseError(QStringLiteral("Es ist keine Transaktion aktiv."));
    if (d->transactionDepth == 1) {
        requireOpenedStoreFile();
        prepare(QStringLiteral("COMMIT"))->execute();
    } else {
        prepare(QStringLiteral("RELEASE SAVEPOINT razazu_level_%1").arg(d->transactionDepth - 1))->execute();
    }
    if (--d->transactionDepth == 0 && d->locks)
        d->locks->transactionEnded();
}

void Database::rollback()
{
    if (d->transactionDepth == 0)
        throw DatabaseError(QStringLiteral("Es ist keine Transaktion aktiv."));
    // SQLite rolls the whole transaction back itself where a write meets a
    // full disk or a failing read or write: every level went with it,
    // nothing is left to undo, and a ROLLBACK would only bury that failure
    // under "no transaction is active" or "no such savepoint".
    const bool endedByStore = d->sqlite && !store::sqliteTransactionOpen(*d->sqlite);
    d->transactionDepth = endedByStore ? 0 : d->transactionDepth - 1;
    if (d->transactionDepth == 0) {
        // The locks go with the transaction even when the store reports
        // the rollback failed: it is gone either way.
        auto endLocks = qScopeGuard([&] {
            if (d->locks)
                d->locks->transactionEnded();
        });
        if (!endedByStore)
            prepare(QStringLiteral("ROLLBACK"))->execute();
    } else {
        const QString savepoint = QStringLiteral("razazu_level_%1").arg(d->transactionDepth);
        prepare(QStringLiteral("ROLLBACK TO SAVEPOINT %1").arg(savepoint))->execute();
        prepare(QStringLiteral("RELEASE SAVEPOINT %1").arg(savepoint))->execute();
    }
    // Tables created or dropped inside the transaction may be gone again.
    forgetLayouts();
}

bool Database::inTransaction() const
{
    return d->transactionDepth > 0;
}

void Database::setWholeStoreAtBegin(bool whole)
{
    d->wholeStoreAtBegin = whole;
}

int Database::transactionDepth() const
{
    return d->transactionDepth;
}

void Database::holdForWriting(const QString &tableName)
{
    if (!inTransaction() && !PostGroup::active())
        throw DatabaseError(QStringLiteral("Es ist keine Transaktion aktiv."));
    if (backend() == Backend::PostgreSQL) {
        execute(QStringLiteral("LOCK TABLE %1 IN SHARE ROW EXCLUSIVE MODE").arg(quote(storeTableName(tableName))));
        return;
    }
    // SQLite's write transaction holds the whole store: the group's begins now.
    PostGroup::joinStore(*this);
}

Transaction::Transaction(Database &database) : database_(database)
{
}

void Transaction::beginNow()
{
    PostGroup::joinStore(database_);
}

void Transaction::commit()
{
    group_.commit();
}

void runBriefly(Database &database, const std::function<void()> &step)
{
    const BriefWaits brief(database);
    if (!PostGroup::active() && !database.inTransaction()) {
        step();
        return;
    }
    const int depth = database.transactionDepth();
    try {
        const PostGroup::Aside aside;
        database.beginTransaction();
        try {
            step();
            database.commit();
        } catch (...) {
            if (database.transactionDepth() > depth) {
                try {
                    database.rollback();
                } catch (const DatabaseError &) {
                    // The connection lost: the step's writes went with it.
                }
            }
            throw;
        }
    } catch (...) {
        // The store ended the whole transaction: what the group wrote before
        // the step went with it, so the group fails whole.
        if (database.transactionDepth() < depth)
            PostGroup::transactionEnded(database);
        throw;
    }
}

} // namespace db
