#include "ForItself.h"

#include "Database.h"
#include "DatabaseError.h"
#include "Query.h"
#include "Restructure.h"
#include "private/BriefWaits.h"

namespace db {

namespace {

thread_local int forItselfDepth = 0;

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
                may = mayCreateTables(database);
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

namespace {

// A table's post in it asks no post-error handler.
class Quiet
{
public:
    Quiet() { ++forItselfDepth; }
    ~Quiet() { --forItselfDepth; }
    Quiet(const Quiet &) = delete;
    Quiet &operator=(const Quiet &) = delete;
};

} // namespace

bool ForItself::postErrorsSaid()
{
    return forItselfDepth == 0;
}

void withoutWaiting(Database &database, const std::function<void()> &write)
{
    runBriefly(database, [&] {
        const Quiet quiet;
        write();
    });
}

bool writtenForItself(Database &database, const QList<WriteRight> &needs, const std::function<bool()> &step)
{
    for (const WriteRight &needed : needs) {
        if (!mayWrite(database, needed))
            return false;
    }
    return changedOrLeftForLater(database, [&] {
        const Quiet quiet;
        return step();
    });
}

} // namespace db
