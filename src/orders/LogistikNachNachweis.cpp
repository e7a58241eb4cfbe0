/*
 * Describes how a logistics record fills three certificates. Each public function returns a
 * mapping built on its first call and kept from then on. Addresses go into header fields, and the
 * positions become numbered rows inside that same header record through one shared helper.
 */
#include "orders/LogistikUebertragungen.h"

#include "common/register/Uebertragung.h"

using namespace Qt::StringLiterals;

namespace {

// Goods rows inside the certificate's record, from row `erste` on: "k.
// packages goods" beside the gross mass.
ZeilenInKopf nachweisGueterzeilen(int erste, int hoechstens)
{
    // In `muster` the line number takes %1, so the two sources begin at %2: "10 Kartons" and
    // "Schrauben" in the first position read "1. 10 Kartons Schrauben". In the target names %1
    // stands for the row instead.
    return {.felder = {{.ziel = u"Eintrag%1_1"_s,
                        .quellen = {u"F31_1"_s, u"F31_2"_s},
                        .muster = u"%1. %2 %3"_s,
                        .zeilennummer = true},
                       aus(u"Eintrag%1_2"_s, u"F35_1"_s)},
            .hoechstens = hoechstens,
            .erste = erste};
}

} // namespace

const Uebertragung &LogistikZuEur1()
{
    static const Uebertragung uebertragung{
        .quelle = u"Logistik"_s,
        .ziel = u"Eur1Bescheinigung"_s,
        .kopf = reihenweise(u"we3_%1"_s, u"F8_%1"_s, 1, 5) << aus(u"we5_1"_s, u"F17_2"_s),
        .zeilenInKopf = {nachweisGueterzeilen(3, 23)},
        .art = {.anfang = Folgebeleganfang::Leer},
    };
    return uebertragung;
}

const Uebertragung &LogistikZuAtr()
{
    static const Uebertragung uebertragung{
        .quelle = u"Logistik"_s,
        .ziel = u"AtrBescheinigung"_s,
        .kopf = reihenweise(u"Empfaenger_%1"_s, u"F8_%1"_s, 1, 5) << aus(u"Staat2"_s, u"F17_2"_s),
        .zeilenInKopf = {nachweisGueterzeilen(3, 23)},
        .art = {.anfang = Folgebeleganfang::Leer},
    };
    return uebertragung;
}

const Uebertragung &LogistikZuUrsprungszeugnis()
{
    // 22 rows from row 4 end at row 25, as do 23 rows from row 3 in the other two certificates.
    // The typed QList opens the sum because a bare brace list cannot stand to the left of +.
    static const Uebertragung uebertragung{
        .quelle = u"Logistik"_s,
        .ziel = u"Ursprungszeugnis"_s,
        .kopf = QList<Feldzuordnung>{aus(u"Datum"_s, u"DATUM"_s)} + reihenweise(u"We1_%1"_s, u"F2_%1"_s, 1, 5)
            + reihenweise(u"We2_%1"_s, u"F8_%1"_s, 1, 5),
        .zeilenInKopf = {nachweisGueterzeilen(4, 22)},
        .art = {.anfang = Folgebeleganfang::Leer},
    };
    return uebertragung;
}
