/*
 * Supplies what the order's transfer maps have in common: the way a follow-up document starts and
 * the lookup of the country's name.
 */
#include "orders/AuftragUebertragungen.h"

#include "common/register/Uebertragung.h"
#include "orders/AuftragUmwandlungen.h"

using namespace Qt::StringLiterals;

Folgebelegart Auftragsfolgebelegart(Folgebeleganfang anfang)
{
    return {.anfang = anfang, .frage = AuftragUeberschreibfrage()};
}

Feldzuordnung Landname(const QString &ziel)
{
    return nachgeschlagen(ziel, u"land"_s, {.tabelle = u"S_LANDBZ"_s, .ordnung = u"Lkz"_s, .feld = u"Bez"_s});
}
