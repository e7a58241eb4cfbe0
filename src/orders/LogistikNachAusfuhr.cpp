/*
 * Defines three of the maps by which a logistics record becomes another document. They only
 * describe the transfer; the copying is done by whoever receives them. The export declaration
 * takes over fields of equal name except for those listed, the transit declaration names each
 * field it wants, and the third map gives just source and target. Each is built once, on the first
 * call, and returned by reference.
 */
#include "orders/LogistikUebertragungen.h"

#include "common/dienste/Datensatzsperre.h"
#include "common/register/Uebertragung.h"
#include "platform/db/TextFormat.h"

using namespace Qt::StringLiterals;

const Uebertragung &LogistikZuAusfuhranmeldung()
{
    // F15 is left out of the copy by name because kopf already sends it to f34_1. A new column
    // present on both sides is copied automatically, so one that must stay behind has to be added
    // to ausser, separately for header and positions.
    static const Uebertragung uebertragung{
        .quelle = u"Logistik"_s,
        .ziel = u"Ausfuhranmeldung"_s,
        .kopf = {aus(u"f34_1"_s, u"F15"_s)},
        .gleichnamig = true,
        .ausser = {u"F15"_s, u"Ust1"_s, u"Zusatz1"_s, u"FA1"_s, u"UST2"_s, u"Zusatz2"_s, u"FA2"_s, u"Monat"_s,
                   u"Jahr"_s, Sperrfeld},
        .zeilen = {{.gleichnamig = true,
                    .ausser = {u"F31_10"_s, u"F31_11"_s, u"Art"_s, u"Verkehr"_s, u"Hafen"_s, u"Rechnung"_s,
                               u"Bestland"_s}}},
        // The record's own boxes 3 and 5 come with the copy; the engine sets
        // them from the items afterwards.
        .art = {.anfang = Folgebeleganfang::Leer},
    };
    return uebertragung;
}

const Uebertragung &LogistikZuVersandanmeldung()
{
    // Header fields with the same name in both documents. A new column is not transferred until it
    // is entered here.
    static const QStringList gleich{u"F8_0"_s, u"F8_1"_s, u"F8_2"_s, u"F8_3"_s,  u"F8_4"_s,  u"F8_5"_s,
                                    u"F1_1"_s, u"F1_2"_s, u"F7"_s,   u"F15"_s,   u"F18_1"_s, u"F18_2"_s,
                                    u"F21_1"_s, u"F21_2"_s, u"F19"_s, u"F25"_s, u"F49"_s,   u"F54_1"_s};
    // The lists are filled by loops, so the map is put together in a lambda that is called at once
    // and can then stay const.
    static const Uebertragung uebertragung = [] {
        Uebertragung u{
            .quelle = u"Logistik"_s,
            .ziel = u"Versandanmeldung"_s,
            .art = {.anfang = Folgebeleganfang::Leer},
        };
        for (const QString &feld : gleich)
            u.kopf << aus(feld, feld);
        // The target comes first: F17 receives F17_2, and F27 receives F27_1.
        u.kopf << aus(u"F17"_s, u"F17_2"_s) << aus(u"F27"_s, u"F27_1"_s);
        Zeilenuebertragung zeilen{.felder = reihenweise(u"F31_%1"_s, u"F31_%1"_s, 1, 9)};
        for (const QString &feld : {u"F33_1"_s, u"F35_1"_s, u"F38"_s, u"F41_1"_s, u"F46"_s, u"DM"_s, u"EURO"_s})
            zeilen.felder << aus(feld, feld);
        zeilen.felder << reihenweise(u"F44_%1"_s, u"F44_%1"_s, 1, 5);
        // The euro mark, not the position's own RET-EXP mark, decides.
        zeilen.felder << Feldzuordnung{.ziel = u"Ret"_s,
                                       .quellen = {u"EURO"_s},
                                       .umwandlung = [](const QStringList &texte) {
                                           // Only a text read as true yields RET-EXP. A missing or
                                           // unreadable one counts as false and leaves Ret empty.
                                           return db::parseBoolean(texte.value(0)).value_or(false) ? u"RET-EXP"_s
                                                                                                   : QString();
                                       }};
        u.zeilen << zeilen;
        return u;
    }();
    return uebertragung;
}

const Uebertragung &LogistikZuEinheitZusatz()
{
    // No field assignments are given, neither for the header nor for positions.
    static const Uebertragung uebertragung{
        .quelle = u"Logistik"_s,
        .ziel = u"EinheitZusatzblatt"_s,
        .art = {.anfang = Folgebeleganfang::Leer},
    };
    return uebertragung;
}
