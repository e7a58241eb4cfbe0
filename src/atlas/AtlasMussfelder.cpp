/*
 * Checks the required fields of a declaration, once through any text source and once for a list of
 * stored numbers, the second by way of the first.
 */
#include "atlas/AtlasMussfelder.h"

#include "platform/db/Field.h"
#include "platform/db/Table.h"

bool AtlasVollstaendig(const std::function<QString(const QString &feld)> &text)
{
    for (const QString &feld : AtlasMussfelder) {
        if (text(feld).trimmed().isEmpty())
            return false;
    }
    return true;
}

QList<qint64> AtlasUnvollstaendige(db::Database &datenbank, const QList<qint64> &belegNr)
{
    db::Table kopf(datenbank, QStringLiteral("AtlasKopf"));
    kopf.setReadOnly(true);
    kopf.open();
    QList<qint64> unvollstaendig;
    for (qint64 nummer : belegNr) {
        // A number that findKey does not find counts as incomplete too, since && then skips the
        // field check.
        const bool vollstaendig = kopf.findKey({nummer}) && AtlasVollstaendig([&kopf](const QString &feld) {
            return kopf.fieldByName(feld).asString();
        });
        if (!vollstaendig)
            unvollstaendig << nummer;
    }
    return unvollstaendig;
}
