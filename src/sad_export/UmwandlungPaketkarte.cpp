/*
 * Turns an export declaration into a parcel card whose goods rows are numbered fields of the
 * card's header. Date, parties and the plain goods boxes are copied as text; mass and value pass
 * through rohmasse and wert, which hand the text and the box's label to zahl.
 */
#include "sad_export/Umwandlungen.h"

#include "common/register/Uebertragung.h"

namespace paketkarte {

// value(0) yields an empty text if the list is empty, where an index would fail. The forwarding
// order has its own rohmasse for whole numbers; the namespaces keep the two apart.
QString rohmasse(const QStringList &texte)
{
    return zahl(texte.value(0), ausfuhrfelder::rohmasse);
}

QString wert(const QStringList &texte)
{
    return zahl(texte.value(0), ausfuhrfelder::wert);
}

} // namespace paketkarte

// The card's six goods rows: the mass row takes box 35, the gross mass;
// mass and value are numbers on the card.
const Uebertragung &AusfuhranmeldungZuPaketkarte()
{
    // The card takes four lines of each party, so f8_5 and f2_5 are not carried over.
    static const Uebertragung uebertragung{
        .quelle = QStringLiteral("Ausfuhranmeldung"),
        .ziel = QStringLiteral("Paketkarte"),
        .kopf = QList<Feldzuordnung>{aus(QStringLiteral("Datum"), QStringLiteral("datum"))}
            + reihenweise(QStringLiteral("An_%1"), QStringLiteral("f8_%1"), 1, 4)
            + reihenweise(QStringLiteral("Von_%1"), QStringLiteral("f2_%1"), 1, 4),
        .zeilenInKopf = {{.felder = {aus(QStringLiteral("Bez_%1"), QStringLiteral("f31_1")),
                                     aus(QStringLiteral("Ur_%1"), QStringLiteral("f34_1")),
                                     {.ziel = QStringLiteral("Netto_%1"),
                                      .quellen = {QStringLiteral("f35_1")},
                                      .umwandlung = paketkarte::rohmasse},
                                     aus(QStringLiteral("Zoll_%1"), QStringLiteral("f33_1")),
                                     {.ziel = QStringLiteral("Wert_%1"),
                                      .quellen = {QStringLiteral("f46")},
                                      .umwandlung = paketkarte::wert}},
                          .hoechstens = 6}},
    };
    return uebertragung;
}

bool PaketkarteAusAusfuhranmeldung(Belegregister &ausfuhr)
{
    return FolgebelegUebertragen(ausfuhr, AusfuhranmeldungZuPaketkarte());
}
