/*
 * Turns an export declaration into a CMR consignment note and holds PackstueckeTeilen, the
 * splitting of box 31 that the forwarding order uses too. The CMR map runs it through ware, which
 * joins count, kind and description into one goods text.
 */
#include "sad_export/Umwandlungen.h"

#include "common/register/Uebertragung.h"

namespace {

// Box 31's packages and the first description line as the note's goods.
QString ware(const QStringList &texte)
{
    // "12 KT" and "Schrauben" give "12 KT Schrauben". An empty box gives "0" and an empty kind, so
    // two blanks stand before the description.
    const Packstuecke packstuecke = PackstueckeTeilen(texte.value(0));
    return packstuecke.anzahl + QLatin1Char(' ') + packstuecke.art + QLatin1Char(' ') + texte.value(1);
}

} // namespace

Packstuecke PackstueckeTeilen(const QString &f31_1)
{
    const QString packstuecke = f31_1.isEmpty() ? QStringLiteral("0 ") : f31_1;
    const qsizetype blank = packstuecke.indexOf(QLatin1Char(' '));
    // Without this return, left(-1) and mid(0) would both yield the whole text, and "12" would
    // become count and kind alike.
    if (blank < 0)
        return {packstuecke, QString()};
    // Only the first blank splits: "12 KT lose" gives "12" and "KT lose".
    return {packstuecke.left(blank), packstuecke.mid(blank + 1)};
}

const Uebertragung &AusfuhranmeldungZuCmr()
{
    static const Uebertragung uebertragung{
        .quelle = QStringLiteral("Ausfuhranmeldung"),
        .ziel = QStringLiteral("CmrFrachtbrief"),
        .kopf = QList<Feldzuordnung>{aus(QStringLiteral("DATUM"), QStringLiteral("datum"))}
            + reihenweise(QStringLiteral("C2_%1"), QStringLiteral("f8_%1"), 1, 5)
            + reihenweise(QStringLiteral("C1_%1"), QStringLiteral("f2_%1"), 1, 5),
        .zeilen = {{.felder = {{.ziel = QStringLiteral("C6"),
                                .quellen = {QStringLiteral("f31_1"), QStringLiteral("f31_2")},
                                .umwandlung = ware},
                               aus(QStringLiteral("C10"), QStringLiteral("f33_1")),
                               aus(QStringLiteral("C11"), QStringLiteral("f35_1"))}}},
    };
    return uebertragung;
}

bool CmrAusAusfuhranmeldung(Belegregister &ausfuhr)
{
    return FolgebelegUebertragen(ausfuhr, AusfuhranmeldungZuCmr());
}
