/*
 * Runs the store-changing steps of a program start so that an ordinary failure only postpones
 * them. stepTaken() is the core: it runs the step with short lock waits and under a guard, then
 * sorts exceptions into those a later start can make good and those that must reach the caller, a
 * lost connection or damage. wholeBeforeChanges() and changedOrLeftForLater() reduce its outcome
 * to a bool, and damageNamed() words the damage it throws.
 */
#include "Restructure.h"

#include "Database.h"
#include "DatabaseError.h"
#include "StoreFile.h"
#include "private/BriefWaits.h"
#include "private/StoreConnection.h"
#include "private/StoreStatement.h"

#include <sqlite3.h>

namespace db {

namespace {

// Asks PostgreSQL a yes-or-no question, opening the database first if necessary. SQLite has no
// such rights, so the answer there is yes without a query; an answer without a row counts as no.
bool serverAnswers(Database &database, const QString &question, const QVariant &value = {})
{
    if (!database.isOpen())
        database.open();
    if (database.backend() == Database::Backend::SQLite)
        return true;
    auto statement = database.prepare(question);
    if (value.isValid())
        statement->bind(0, value);
    return statement->step() && statement->value(0).toBool();
}

} // namespace

bool mayCreateTables(Database &database)
{
    return serverAnswers(database, QStringLiteral("SELECT has_schema_privilege(current_schema(), 'CREATE')"));
}

StoreDamagedError damageNamed(Database &database, const StoreDamagedError &error, const QString &tableName)
{
    if (error.named())
        return error;
    QString message;
    if (database.backend() == Database::Backend::SQLite)
        message = store::storeFileReason(database.storeFilePath(), error.inputOutput() ? SQLITE_IOERR : SQLITE_CORRUPT, {})
                  + QLatin1Char('.');
    else if (tableName.isEmpty())
        message = error.inputOutput()
                      ? QStringLiteral("Die Datenbank %1 kann nicht gelesen oder geschrieben werden (Ein-/Ausgabefehler).")
                            .arg(database.aliasName())
                      : QStringLiteral("Die Datenbank %1 ist beschädigt.").arg(database.aliasName());
    else
        message = error.inputOutput() ? QStringLiteral("Die Tabelle %1 der Datenbank %2 kann nicht gelesen oder geschrieben "
                                                       "werden (Ein-/Ausgabefehler).")
                                            .arg(tableName, database.aliasName())
                                      : QStringLiteral("Die Tabelle %1 der Datenbank %2 ist beschädigt.")
                                            .arg(tableName, database.aliasName());
    // The original message moves into the details when there were none, so the server's or
    // SQLite's own words survive the new text. The last argument marks the error as named.
    return StoreDamagedError(message, error.statement(), error.details().isEmpty() ? error.message() : error.details(),
                             error.inputOutput(), true);
}

StepOutcome stepTaken(Database &database, const std::function<bool()> &step, const QString &tableName)
{
    if (database.readOnly())
        return StepOutcome::LeftForLater;
    // Remembered before the step, to see in the handler whether the store ended a transaction that
    // was already open.
    const int depth = database.transactionDepth();
    // The handlers are tried in order, so the two special errors must stand before the general
    // DatabaseError. Other exceptions pass through.
    try {
        bool changed = false;
        runBriefly(database, [&] { database.guarded([&] { changed = step(); }); });
        return changed ? StepOutcome::Changed : StepOutcome::Unchanged;
    } catch (const ConnectionLostError &) {
        throw;
    } catch (const StoreDamagedError &error) {
        throw damageNamed(database, error, tableName);
    } catch (const DatabaseError &error) {
        // A broken connection can surface as some other error; left alone, it would pass for a
        // postponed step.
        if (database.connectionLost())
            throw store::connectionLost(database.storeName(), error.details().isEmpty() ? error.message() : error.details(),
                                        error.statement());
        // The store ended the transaction the step was part of: the
        // failure is that of the write group, which whoever runs it says.
        if (database.transactionDepth() < depth)
            throw;
        // Another workstation may hold the table to rebuild it: what this
        // connection read of it must not outlast that.
        database.forgetLayouts();
        return dynamic_cast<const BusyError *>(&error) ? StepOutcome::Held : StepOutcome::LeftForLater;
    }
}

bool wholeBeforeChanges(Database &database)
{
    if (database.backend() != Database::Backend::SQLite)
        return true;
    // The check changes nothing and so returns false: Unchanged is its success. LeftForLater and
    // Held both give false here, while damage leaves as an exception.
    return stepTaken(database, [&] {
               database.requireWholeStore();
               return false;
           }) == StepOutcome::Unchanged;
}

bool changedOrLeftForLater(Database &database, const std::function<bool()> &step)
{
    // Unchanged, LeftForLater and Held all become false; a caller that must tell them apart uses
    // stepTaken().
    return stepTaken(database, step) == StepOutcome::Changed;
}

} // namespace db
