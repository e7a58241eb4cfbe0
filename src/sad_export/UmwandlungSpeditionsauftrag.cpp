/*
 * Turns an export declaration into a forwarding order with one position per item. Small converters
 * split or check the text of a single box, and umgewandelt ties one of them to its source and
 * target field. The map collects these rules, and SpeditionsauftragAusAusfuhranmeldung runs it on
 * the register.
 */
#include "sad_export/Umwandlungen.h"

#include "common/register/Uebertragung.h"

// The forwarding order counts and weighs in whole numbers: a count or mass
// that is none stops the transfer with the item and box named. Its totals
// are the family's sums of the positions.

namespace speditionsauftrag {

// Only the part before the first blank has to be a whole number: "12 KT" passes "12" on. An empty
// box reaches ganzeZahl as "0", because PackstueckeTeilen replaces it.
QString anzahl(const QStringList &texte)
{
    return ganzeZahl(PackstueckeTeilen(texte.value(0)).anzahl, ausfuhrfelder::anzahl);
}

// The kind is taken unchecked: "12 KT" gives "KT", and "12" gives an empty text.
QString art(const QStringList &texte)
{
    return PackstueckeTeilen(texte.value(0)).art;
}

QString eigenmasse(const QStringList &texte)
{
    return ganzeZahl(texte.value(0), ausfuhrfelder::eigenmasse);
}

QString rohmasse(const QStringList &texte)
{
    return ganzeZahl(texte.value(0), ausfuhrfelder::rohmasse);
}

QString kundennummer(const QStringList &texte)
{
    return ganzeZahl(texte.value(0), ausfuhrfelder::kundennummer);
}

// The converter is a plain function pointer and cannot carry state, which is why each converter
// has its box label built in.
Feldzuordnung umgewandelt(const QString &ziel, const QString &quelle,
                          QString (*umwandlung)(const QStringList &texte))
{
    return {.ziel = ziel, .quellen = {quelle}, .umwandlung = umwandlung};
}

} // namespace speditionsauftrag

const Uebertragung &AusfuhranmeldungZuSpeditionsauftrag()
{
    using speditionsauftrag::umgewandelt;
    // f31_1 is read twice, for the count in S19 and for the kind in S20. The declaration's date
    // goes into the order's header and, through ausKopf, into the positions as well.
    static const Uebertragung uebertragung{
        .quelle = QStringLiteral("Ausfuhranmeldung"),
        .ziel = QStringLiteral("Speditionsauftrag"),
        .kopf = QList<Feldzuordnung>{aus(QStringLiteral("DATUM"), QStringLiteral("datum")),
                                     umgewandelt(QStringLiteral("S12_1"), QStringLiteral("f8_0"),
                                                 speditionsauftrag::kundennummer)}
            + reihenweise(QStringLiteral("S11_%1"), QStringLiteral("f8_%1"), 1, 5)
            + reihenweise(QStringLiteral("S1_%1"), QStringLiteral("f2_%1"), 1, 5),
        .zeilen = {{.felder = {umgewandelt(QStringLiteral("S19"), QStringLiteral("f31_1"), speditionsauftrag::anzahl),
                               umgewandelt(QStringLiteral("S20"), QStringLiteral("f31_1"), speditionsauftrag::art),
                               aus(QStringLiteral("S22"), QStringLiteral("f31_2")),
                               umgewandelt(QStringLiteral("S23"), QStringLiteral("f38"), speditionsauftrag::eigenmasse),
                               umgewandelt(QStringLiteral("S24"), QStringLiteral("f35_1"), speditionsauftrag::rohmasse)},
                    .ausKopf = {aus(QStringLiteral("DATUM"), QStringLiteral("datum"))}}},
    };
    return uebertragung;
}

bool SpeditionsauftragAusAusfuhranmeldung(Belegregister &ausfuhr)
{
    return FolgebelegUebertragen(ausfuhr, AusfuhranmeldungZuSpeditionsauftrag());
}
