/*
 * Finds the highest whole number in a table's field and proposes the next one. The field's
 * definition decides the way: an integer field is read at the end of its own order, while other
 * types are scanned in full and parsed. Asking reserves nothing; a number counts as taken once a
 * record holds it.
 */
#include "Nummernvorschlag.h"

#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/db/TableDef.h"

#include <algorithm>

namespace masterdata {

namespace {

bool istGanzzahlFeld(db::FieldType typ)
{
    using enum db::FieldType;
    return typ == Short || typ == Long || typ == AutoInc;
}

} // namespace

qint64 hoechsteNummer(db::Database &datenbank, const QString &tabelle, const QString &feld)
{
    const db::TableDef definition = datenbank.tableDef(tabelle);
    const auto gefunden = std::find_if(definition.fields.begin(), definition.fields.end(), [&](const db::FieldDef &f) {
        return f.name.compare(feld, Qt::CaseInsensitive) == 0;
    });
    // An unknown field throws here, since a result of 0 would pass for an empty table and lead to
    // the proposal 1.
    if (gefunden == definition.fields.end())
        throw db::DatabaseError(QStringLiteral("Feld '%1' nicht gefunden").arg(feld));
    db::Table werte(datenbank, tabelle);
    werte.setReadOnly(true);
    werte.setIndexFieldNames(gefunden->name);
    werte.open();
    db::Field &nummer = werte.fieldByName(gefunden->name);
    if (istGanzzahlFeld(gefunden->type)) {
        // Nulls sort first: the last record holds the highest number.
        werte.last();
        // A negative highest number is lifted to 0: -5 gives 0, so the next proposal is 1.
        return werte.isEmpty() || nummer.isNull() ? 0 : std::max<qint64>(0, nummer.asLargeInt());
    }
    // Text keys: every value is read, since the store compares text as text.
    qint64 hoechste = 0;
    for (werte.first(); !werte.eof(); werte.next()) {
        bool zahl = false;
        // Of "10", " 9 " and "A7" the first two parse and the result is 10. A number too large for
        // 64 bits fails to parse and is skipped as well.
        const qint64 wert = nummer.asString().trimmed().toLongLong(&zahl);
        if (zahl)
            hoechste = std::max(hoechste, wert);
    }
    return hoechste;
}

qint64 naechsteNummer(db::Database &datenbank, const QString &tabelle, const QString &feld)
{
    return hoechsteNummer(datenbank, tabelle, feld) + 1;
}

} // namespace masterdata
