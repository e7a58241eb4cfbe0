#include "ForItself.h"

#include "Database.h"
#include "DatabaseError.h"
#include "Locks.h"
#include "Query.h"
#include "Restructure.h"
#include "WaitTurning.h"

#include <QSqlDriver>
#include <sqlite3.h>

namespace db {

namespace {

// The lock wait of a write for itself on the server: long enough for a
// lock that is ending anyway, too short for anyone to notice.
const QString lockMoment = QStringLiteral("50ms");

thread_local int forItselfDepth = 0;

sqlite3 *sqliteHandle(Database &database)
{
    const QVariant handle = database.connection().driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.data());
}

QString serverLockTimeout(Database &database)
{
    return Query::scalar(database, QStringLiteral("SELECT current_setting('lock_timeout')")).toString();
}

// Sets the server's lock wait for the session; a role's own shorter one is
// kept.
void setServerLockTimeout(Database &database, const QString &timeout, bool atMost)
{
    const QString wanted = atMost ? QStringLiteral("CASE WHEN CAST(? AS interval) > interval '0' "
                                                   "AND CAST(? AS interval) < CAST(? AS interval) THEN ? ELSE ? END")
                                  : QStringLiteral("?");
    const QVariantList values =
        atMost ? QVariantList{timeout, timeout, lockMoment, timeout, lockMoment} : QVariantList{timeout};
    Query::scalar(database, QStringLiteral("SELECT set_config('lock_timeout', %1, false)").arg(wanted), values);
}

} // namespace

bool mayWrite(Database &database, const WriteRight &needed)
{
    if (!database.isOpen())
        database.open();
    if (database.readOnly())
        return false;
    const bool create = needed.right.compare(QLatin1String("CREATE"), Qt::CaseInsensitive) == 0;
    if (!create && !database.tableExists(needed.table))
        return false;
    if (database.backend() != Database::Backend::PostgreSQL)
        return true;
    bool may = false;
    try {
        database.guarded([&] {
            if (create) {
                may = Query::scalar(database, QStringLiteral("SELECT has_schema_privilege(current_schema(), 'CREATE')"))
                          .toBool();
                return;
            }
            // A right given on some columns only is a right to try: the
            // write itself finds out whether they are the ones it needs.
            may = Query::scalar(database,
                                QStringLiteral("SELECT has_any_column_privilege(CAST(? AS text), CAST(? AS text))"),
                                {database.quote(database.storeTableName(needed.table)), needed.right.toUpper()})
                      .toBool();
        });
    } catch (const DatabaseError &) {
        // Whatever keeps the store from answering meets the write too.
        return true;
    }
    return may;
}

ForItself::ForItself(Database &database) : database_(database)
{
    if (database_.backend() == Database::Backend::SQLite) {
        if (sqlite3 *handle = sqliteHandle(database_))
            turnWhileSqliteWaits(handle, 0);
    } else {
        lockTimeout_ = serverLockTimeout(database_);
        setServerLockTimeout(database_, lockTimeout_, true);
    }
    ++forItselfDepth;
}

ForItself::~ForItself()
{
    --forItselfDepth;
    try {
        if (database_.backend() == Database::Backend::SQLite) {
            if (sqlite3 *handle = sqliteHandle(database_))
                turnWhileSqliteWaits(handle, lockWaitSeconds * 1000);
        } else if (database_.isOpen()) {
            setServerLockTimeout(database_, lockTimeout_, false);
        }
    } catch (const DatabaseError &) {
        // A connection lost meanwhile has said so where the step met it.
    }
}

bool ForItself::postErrorsSaid()
{
    return forItselfDepth == 0;
}

bool writtenForItself(Database &database, const QList<WriteRight> &needs, const std::function<bool()> &step)
{
    for (const WriteRight &needed : needs) {
        if (!mayWrite(database, needed))
            return false;
    }
    return changedOrLeftForLater(database, [&] {
        const ForItself withoutWaiting(database);
        return step();
    });
}

} // namespace db
