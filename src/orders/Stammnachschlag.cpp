/*
 * Looks up one field in a master table by code. The two named lookups take the code from the
 * register's current header and pass it to nachschlagen(), which opens the table read-only for
 * that single search.
 */
#include "orders/Stammnachschlag.h"

#include "common/register/Belegregister.h"
#include "common/dienste/Tabellenordnung.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"

using namespace Qt::StringLiterals;

QString auftrag::nachschlagen(db::Database &datenbank, const QString &tabelle, const QString &ordnung,
                              const QString &wert, const QString &feld)
{
    if (wert.trimmed().isEmpty() || !datenbank.tableExists(tabelle))
        return {};
    db::Table zeilen(datenbank, tabelle);
    zeilen.setReadOnly(true);
    // findKey() searches by the order set here, so this must come before the search.
    ordnungSetzen(zeilen, ordnung);
    zeilen.open();
    // The value is searched as given; trimming above only decides whether it is blank.
    return zeilen.findKey({wert}) ? zeilen.fieldByName(feld).asString() : QString();
}

QString auftrag::landname(Belegregister &auftrag)
{
    return nachschlagen(auftrag.datenbank(), u"S_LANDBZ"_s, u"Lkz"_s,
                        auftrag.kopf().fieldByName(u"land"_s).asString(), u"Bez"_s);
}

QString auftrag::lieferbedingung(Belegregister &auftrag)
{
    return nachschlagen(auftrag.datenbank(), u"S_LIEFER"_s, u"Lieferb"_s,
                        auftrag.kopf().fieldByName(u"frankatur"_s).asString(), u"Bedeutung"_s);
}
