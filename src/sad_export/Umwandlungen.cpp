#include "sad_export/Umwandlungen.h"

#include "common/Uebertragung.h"

namespace {

// Box 31's packages and the first description line as the note's goods.
QString ware(const QStringList &texte)
{
    const Packstuecke packstuecke = PackstueckeTeilen(texte.value(0));
    return packstuecke.anzahl + QLatin1Char(' ') + packstuecke.art + QLatin1Char(' ') + texte.value(1);
}

} // namespace

Packstuecke PackstueckeTeilen(const QString &f31_1)
{
    const QString packstuecke = f31_1.isEmpty() ? QStringLiteral("0 ") : f31_1;
    const qsizetype blank = packstuecke.indexOf(QLatin1Char(' '));
    if (blank < 0)
        return {packstuecke, QString()};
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

// The carriers' waybills: the consignee's first four lines to the
// recipient, the exporter's to the sender, and the declaration's date.
const Uebertragung &AusfuhranmeldungZuDhl()
{
    static const Uebertragung uebertragung{
        .quelle = QStringLiteral("Ausfuhranmeldung"),
        .ziel = QStringLiteral("DhlFrachtbrief"),
        .kopf = QList<Feldzuordnung>{aus(QStringLiteral("Datum"), QStringLiteral("datum"))}
            + reihenweise(QStringLiteral("D2_%1"), QStringLiteral("f8_%1"), 1, 4)
            + zeilenweiseNach({QStringLiteral("D1_4"), QStringLiteral("D1_5"), QStringLiteral("D1_6"),
                               QStringLiteral("D1_7")},
                              QStringLiteral("f2_%1")),
    };
    return uebertragung;
}

const Uebertragung &AusfuhranmeldungZuFedex()
{
    static const Uebertragung uebertragung{
        .quelle = QStringLiteral("Ausfuhranmeldung"),
        .ziel = QStringLiteral("FedexFrachtbrief"),
        .kopf = QList<Feldzuordnung>{aus(QStringLiteral("Datum"), QStringLiteral("datum"))}
            + zeilenweiseNach({QStringLiteral("F3_3"), QStringLiteral("F3_5"), QStringLiteral("F3_6"),
                               QStringLiteral("F3_7")},
                              QStringLiteral("f8_%1"))
            + zeilenweiseNach({QStringLiteral("F1_4"), QStringLiteral("F1_6"), QStringLiteral("F1_7"),
                               QStringLiteral("F1_8")},
                              QStringLiteral("f2_%1")),
    };
    return uebertragung;
}

bool DhlAusAusfuhranmeldung(Belegregister &ausfuhr)
{
    return FolgebelegUebertragen(ausfuhr, AusfuhranmeldungZuDhl());
}

bool FedexAusAusfuhranmeldung(Belegregister &ausfuhr)
{
    return FolgebelegUebertragen(ausfuhr, AusfuhranmeldungZuFedex());
}

bool CmrAusAusfuhranmeldung(Belegregister &ausfuhr)
{
    return FolgebelegUebertragen(ausfuhr, AusfuhranmeldungZuCmr());
}
