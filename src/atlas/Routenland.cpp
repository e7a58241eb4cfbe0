#include "atlas/Routenland.h"

#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"

QString Routenland(db::Database &datenbank, const QString &lkz)
{
    if (lkz.trimmed().isEmpty())
        return {};
    try {
        return db::Query::scalar(datenbank,
                                 QStringLiteral("SELECT \"Bez\" FROM %1 WHERE \"Lkz\" = ?")
                                     .arg(datenbank.quote(datenbank.storeTableName(QStringLiteral("S_LANDBZ")))),
                                 {lkz.trimmed()})
            .toString()
            .trimmed();
    } catch (const db::DatabaseError &) {
        return {};
    }
}
