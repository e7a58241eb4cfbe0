/*
 * Looks up a country's name by its trimmed code, opening the table anew on each call.
 */
#include "atlas/Routenland.h"

#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"

QString Routenland(db::Database &datenbank, const QString &lkz)
{
    if (lkz.trimmed().isEmpty())
        return {};
    try {
        db::Table laender(datenbank, QStringLiteral("S_LANDBZ"));
        laender.setReadOnly(true);
        laender.open();
        if (!laender.locate(QStringLiteral("Lkz"), {lkz.trimmed()}))
            return {};
        return laender.fieldByName(QStringLiteral("Bez")).value().toString().trimmed();
    } catch (const db::DatabaseError &) {
        // A database error gives the same empty answer as an unknown code, so callers cannot tell
        // them apart.
        return {};
    }
}
