#include "Restructure.h"

#include "Database.h"
#include "DatabaseError.h"
#include "Locks.h"
#include "StoreFile.h"
#include "WaitTurning.h"
#include "private/StoreConnection.h"
#include "private/StoreStatement.h"

#include <QSqlDriver>
#include <sqlite3.h>

namespace db {

namespace {

sqlite3 *sqliteHandle(Database &database)
{
    const QVariant handle = database.connection().driver()->handle();
    if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0)
        return *static_cast<sqlite3 *const *>(handle.data());
    return nullptr;
}

// While it lives, the connection asks for its locks as a step of the start
// does: at most stepLockWaitMilliseconds, or the role's own shorter limit.
class BriefWaits
{
public:
    explicit BriefWaits(Database &database) : database_(database)
    {
        if (database.backend() == Database::Backend::SQLite) {
            sqlite_ = sqliteHandle(database);
            if (sqlite_)
                turnWhileSqliteWaits(sqlite_, stepLockWaitMilliseconds);
            database.setWholeStoreAtBegin(true);
            return;
        }
        // Inside a transaction the limit is the transaction's, and given
        // back before it goes on.
        local_ = database.inTransaction();
        auto current = database.prepare(QStringLiteral("SELECT current_setting('lock_timeout')"));
        before_ = current->step() ? current->value(0).toString() : QString();
        setLockTimeout(QStringLiteral("CASE WHEN current_setting('lock_timeout')::interval BETWEEN '1ms' AND '%1ms'"
                                      " THEN current_setting('lock_timeout') ELSE '%1ms' END")
                           .arg(stepLockWaitMilliseconds));
    }
    ~BriefWaits()
    {
        if (database_.backend() == Database::Backend::SQLite) {
            database_.setWholeStoreAtBegin(false);
            if (sqlite_)
                turnWhileSqliteWaits(sqlite_, lockWaitSeconds * 1000);
            return;
        }
        if (before_.isEmpty())
            return;
        try {
            setLockTimeout(QLatin1Char('\'') + QString(before_).replace(QLatin1Char('\''), QStringLiteral("''"))
                           + QLatin1Char('\''));
        } catch (const DatabaseError &) {
            // A connection lost: the limit went with it.
        }
    }
    BriefWaits(const BriefWaits &) = delete;
    BriefWaits &operator=(const BriefWaits &) = delete;

private:
    void setLockTimeout(const QString &value)
    {
        database_.prepare(QStringLiteral("SELECT set_config('lock_timeout', %1, %2)")
                              .arg(value, local_ ? QStringLiteral("true") : QStringLiteral("false")))
            ->step();
    }

    Database &database_;
    sqlite3 *sqlite_ = nullptr;
    bool local_ = false;
    QString before_;
};

} // namespace

namespace {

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

bool mayAddRows(Database &database, const QString &tableName)
{
    if (!database.isOpen())
        database.open();
    if (!database.tableExists(tableName))
        return true;
    return serverAnswers(database, QStringLiteral("SELECT has_table_privilege(CAST(? AS text), 'INSERT')"),
                         database.quote(database.storeTableName(tableName)));
}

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
    return StoreDamagedError(message, error.statement(), error.details().isEmpty() ? error.message() : error.details(),
                             error.inputOutput(), true);
}

StepOutcome stepTaken(Database &database, const std::function<bool()> &step)
{
    if (database.readOnly())
        return StepOutcome::LeftForLater;
    try {
        const BriefWaits brief(database);
        bool changed = false;
        database.guarded([&] { changed = step(); });
        return changed ? StepOutcome::Changed : StepOutcome::Unchanged;
    } catch (const ConnectionLostError &) {
        throw;
    } catch (const StoreDamagedError &error) {
        throw damageNamed(database, error);
    } catch (const DatabaseError &error) {
        if (database.connectionLost())
            throw store::connectionLost(error.details().isEmpty() ? error.message() : error.details(),
                                        error.statement());
        // Another workstation may hold the table to rebuild it: what this
        // connection read of it must not outlast that.
        database.forgetLayouts();
        return dynamic_cast<const BusyError *>(&error) ? StepOutcome::Held : StepOutcome::LeftForLater;
    }
}

bool changedOrLeftForLater(Database &database, const std::function<bool()> &step)
{
    return stepTaken(database, step) == StepOutcome::Changed;
}

} // namespace db
