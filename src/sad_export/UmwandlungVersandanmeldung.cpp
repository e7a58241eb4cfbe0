/*
 * Turns an export declaration into a transit declaration. Most of the work is a renaming table:
 * gleich covers fields with the same name on both sides, reihenweise the numbered rows, and aus
 * the single fields whose names differ. The one computed field is the consignee's last line, which
 * empfaengerland derives from two sources.
 */
#include "sad_export/Umwandlungen.h"

#include "common/register/Uebertragung.h"
#include "masterdata/Lnder_e.h"

namespace versandanmeldung {

// Box 8's last line: the German name of the country of box 34 where the
// country master holds it, otherwise the line as it stands.
QString empfaengerland(const QStringList &texte)
{
    // An empty `land` after the lookup is the sign that no name was found, so it has to start out
    // empty. The texts arrive in the order of .quellen in the map below: 0 is f8_5, 1 is f34_1.
    // Swapping them there would look up the address line as a country.
    QString land;
    TfrmLnder_e::LandBezeichnung(QStringLiteral("Land"), texte.value(1).trimmed(), land);
    return land.isEmpty() ? texte.value(0) : land;
}

} // namespace versandanmeldung

// The same boxes under the transit form's names, and every item as the
// line of its position.
const Uebertragung &AusfuhranmeldungZuVersandanmeldung()
{
    // Suits only fields spelled identically in both documents; F7, F25 and the like differ in case
    // and therefore need their own entries.
    const auto gleich = [](const QStringList &felder) {
        QList<Feldzuordnung> zuordnungen;
        for (const QString &feld : felder)
            zuordnungen << aus(feld, feld);
        return zuordnungen;
    };
    // The f8 row stops at 4 because f8_5 has its own rule with empfaengerland; a row up to 5 would
    // map that target twice. Names do not always match by number either: F17 takes f17_2, while
    // F17_1 takes f17_1.
    static const Uebertragung uebertragung{
        .quelle = QStringLiteral("Ausfuhranmeldung"),
        .ziel = QStringLiteral("Versandanmeldung"),
        .kopf = gleich({QStringLiteral("datum"), QStringLiteral("f1_2"), QStringLiteral("f18_1"), QStringLiteral("f18_2"),
                        QStringLiteral("f21_1"), QStringLiteral("f21_2"), QStringLiteral("fb1"), QStringLiteral("fb2"),
                        QStringLiteral("fb3"), QStringLiteral("fb4")})
            + reihenweise(QStringLiteral("f8_%1"), QStringLiteral("f8_%1"), 1, 4)
            + reihenweise(QStringLiteral("f2_%1"), QStringLiteral("f2_%1"), 1, 5)
            + reihenweise(QStringLiteral("f54_%1"), QStringLiteral("f54_%1"), 1, 5)
            + QList<Feldzuordnung>{{.ziel = QStringLiteral("f8_5"),
                                    .quellen = {QStringLiteral("f8_5"), QStringLiteral("f34_1")},
                                    .umwandlung = versandanmeldung::empfaengerland},
                                   aus(QStringLiteral("F7"), QStringLiteral("f7")),
                                   aus(QStringLiteral("F17_1"), QStringLiteral("f17_1")),
                                   aus(QStringLiteral("F17"), QStringLiteral("f17_2")),
                                   aus(QStringLiteral("F25"), QStringLiteral("f25")),
                                   aus(QStringLiteral("F27"), QStringLiteral("f27_1"))},
        .zeilen = {{.felder = reihenweise(QStringLiteral("f31_%1"), QStringLiteral("f31_%1"), 1, 9)
                        + reihenweise(QStringLiteral("f44_%1"), QStringLiteral("f44_%1"), 1, 5)
                        + gleich({QStringLiteral("f33_1"), QStringLiteral("f35_1"), QStringLiteral("f38"),
                                  QStringLiteral("f41_1")})}},
    };
    return uebertragung;
}

bool VersandanmeldungAusAusfuhranmeldung(Belegregister &ausfuhr)
{
    return FolgebelegUebertragen(ausfuhr, AusfuhranmeldungZuVersandanmeldung());
}
