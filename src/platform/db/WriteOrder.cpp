/*
 * Readies a table for a coming write, by a table lock on PostgreSQL and by joining the write group
 * on other stores.
 */
#include "WriteOrder.h"

#include "Database.h"
#include "DatabaseError.h"
#include "PostGroup.h"

namespace db {

void takeForWriting(Database &database, const QString &tableName)
{
    // Outside both, nothing would keep the hold until the write that follows.
    if (!database.inTransaction() && !PostGroup::active())
        throw DatabaseError(QStringLiteral("Es ist keine Transaktion aktiv."));
    if (database.backend() == Database::Backend::PostgreSQL) {
        // This mode does not conflict with itself, so several writers pass here together.
        database.execute(QStringLiteral("LOCK TABLE %1 IN ROW EXCLUSIVE MODE")
                             .arg(database.quote(database.storeTableName(tableName))));
        return;
    }
    PostGroup::joinStore(database);
}

} // namespace db
