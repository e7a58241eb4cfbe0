#include "common/register/Schreibfolge.h"

#include "platform/db/Database.h"

Kopfzugriff Kopfzugriff::beleg(db::Database &datenbank, const QString &kopf, const QVariant &nummer)
{
    const QString feld = datenbank.tableDef(kopf).fields.value(0).name;
    return {.zeilen = datenbank.quote(feld) + QStringLiteral(" = ?"), .werte = {nummer}};
}

void belegtabellenNehmen(db::Database &datenbank, const QString &kopf, const Kopfzugriff &zugriff,
                         const QStringList &zeilenHalten)
{
    if (zugriff.halten || datenbank.backend() != db::Database::Backend::PostgreSQL) {
        datenbank.holdForWriting(kopf);
    } else {
        const QString tabelle = datenbank.quote(datenbank.storeTableName(kopf));
        // The table as a write takes it, then the rows: an UPDATE of the
        // header later in the write takes nothing more.
        datenbank.execute(QStringLiteral("LOCK TABLE %1 IN ROW EXCLUSIVE MODE").arg(tabelle));
        // In the order of their numbers, as every write takes them.
        if (!zugriff.zeilen.isEmpty()) {
            const QString nummer = datenbank.quote(datenbank.tableDef(kopf).fields.value(0).name);
            datenbank.execute(QStringLiteral("SELECT %3 FROM %1 WHERE %2 ORDER BY %3 FOR UPDATE")
                                  .arg(tabelle, zugriff.zeilen, nummer),
                              zugriff.werte);
        }
    }
    for (const QString &zeilen : zeilenHalten)
        datenbank.holdForWriting(zeilen);
}
