/*
 * Shortens the time this thread's statements wait for locks held by others while a BriefWaits
 * object lives, and restores it afterwards. Objects may nest: the outermost one makes the change
 * and undoes it, inner ones merely count. SQLite gets a shorter busy wait and the
 * whole-store-at-begin switch, PostgreSQL a capped lock_timeout whose earlier text is kept for the
 * destructor.
 */
#include "private/BriefWaits.h"

#include "Database.h"
#include "DatabaseError.h"
#include "Locks.h"
#include "WaitTurning.h"
#include "private/StoreStatement.h"

#include <QSqlDriver>
#include <sqlite3.h>

namespace db {

namespace {

thread_local int briefDepth = 0;

sqlite3 *sqliteHandle(Database &database)
{
    const QVariant handle = database.connection().driver()->handle();
    // The variant holds the pointer itself, so data() points to a pointer. The type name is
    // compared first because the cast checks nothing.
    if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0)
        return *static_cast<sqlite3 *const *>(handle.data());
    return nullptr;
}

} // namespace

BriefWaits::BriefWaits(Database &database) : database_(database)
{
    outermost_ = briefDepth++ == 0;
    if (!outermost_)
        return;
    // A constructor that throws gets no destructor call, so the count has to be taken back here.
    try {
        shorten();
    } catch (...) {
        // Nothing was shortened: the next one is the outermost again.
        --briefDepth;
        throw;
    }
}

void BriefWaits::shorten()
{
    Database &database = database_;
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
    // A limit from 1 ms up to the step wait stays as it is. A longer one is cut to the step wait,
    // and so is 0, which in PostgreSQL means waiting without limit.
    setLockTimeout(QStringLiteral("CASE WHEN current_setting('lock_timeout')::interval BETWEEN '1ms' AND '%1ms'"
                                  " THEN current_setting('lock_timeout') ELSE '%1ms' END")
                       .arg(stepLockWaitMilliseconds));
}

BriefWaits::~BriefWaits()
{
    --briefDepth;
    if (!outermost_)
        return;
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

// The value is put into the statement as an SQL expression, so a literal must arrive quoted. With
// local_ true the setting ends with the transaction.
void BriefWaits::setLockTimeout(const QString &value)
{
    database_.prepare(QStringLiteral("SELECT set_config('lock_timeout', %1, %2)")
                          .arg(value, local_ ? QStringLiteral("true") : QStringLiteral("false")))
        ->step();
}

} // namespace db
