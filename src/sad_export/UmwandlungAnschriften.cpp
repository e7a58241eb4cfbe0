#include "sad_export/Umwandlungen.h"

#include "common/register/Uebertragung.h"

// The papers that take the declaration's parties and date alone: the
// consignee (box 8) as recipient, the exporter (box 2) as sender, each
// into the target's own fields of that block. A text date takes the
// declaration's as "DD.MM.YYYY".

// A namespace of its own: the unity build puts the maps side by side.
namespace anschriften {

// The block's four fields from `muster` with n from `ab`.
QStringList vier(const QString &muster, int ab = 1)
{
    QStringList felder;
    for (int n = ab; n < ab + 4; ++n)
        felder << muster.arg(n);
    return felder;
}

// Into `ziel`: the date, the consignee's lines into `empfaenger`, the
// exporter's into `absender`.
Uebertragung uebertragung(const QString &ziel, const QStringList &empfaenger, const QStringList &absender)
{
    return {.quelle = QStringLiteral("Ausfuhranmeldung"),
            .ziel = ziel,
            .kopf = QList<Feldzuordnung>{aus(QStringLiteral("Datum"), QStringLiteral("datum"))}
                + zeilenweiseNach(empfaenger, QStringLiteral("f8_%1"))
                + zeilenweiseNach(absender, QStringLiteral("f2_%1"))};
}

} // namespace anschriften

const Uebertragung &AusfuhranmeldungZuPackliste()
{
    static const Uebertragung packliste = anschriften::uebertragung(
        QStringLiteral("Packliste"), anschriften::vier(QStringLiteral("kunde%1")) + QStringList{QStringLiteral("kunde5")}, {});
    return packliste;
}

const Uebertragung &AusfuhranmeldungZuTntInland()
{
    static const Uebertragung tnt = anschriften::uebertragung(QStringLiteral("TntInlandFrachtbrief"),
                                                              anschriften::vier(QStringLiteral("T3_%1")),
                                                              anschriften::vier(QStringLiteral("T1_%1")));
    return tnt;
}

const Uebertragung &AusfuhranmeldungZuTntWeltweit()
{
    static const Uebertragung tnt = anschriften::uebertragung(QStringLiteral("TntWeltweitFrachtbrief"),
                                                              anschriften::vier(QStringLiteral("TNT2_%1")),
                                                              anschriften::vier(QStringLiteral("TNT1_%1")));
    return tnt;
}

const Uebertragung &AusfuhranmeldungZuUps()
{
    static const Uebertragung ups = anschriften::uebertragung(QStringLiteral("UpsFrachtbrief"),
                                                              anschriften::vier(QStringLiteral("U2_%1"), 5),
                                                              anschriften::vier(QStringLiteral("U1_%1"), 5));
    return ups;
}

const Uebertragung &AusfuhranmeldungZuDhl()
{
    static const Uebertragung dhl = anschriften::uebertragung(QStringLiteral("DhlFrachtbrief"),
                                                              anschriften::vier(QStringLiteral("D2_%1")),
                                                              anschriften::vier(QStringLiteral("D1_%1"), 4));
    return dhl;
}

const Uebertragung &AusfuhranmeldungZuFedex()
{
    static const Uebertragung fedex = anschriften::uebertragung(
        QStringLiteral("FedexFrachtbrief"),
        {QStringLiteral("F3_3"), QStringLiteral("F3_5"), QStringLiteral("F3_6"), QStringLiteral("F3_7")},
        {QStringLiteral("F1_4"), QStringLiteral("F1_6"), QStringLiteral("F1_7"), QStringLiteral("F1_8")});
    return fedex;
}

bool PacklisteAusAusfuhranmeldung(Belegregister &ausfuhr)
{
    return FolgebelegUebertragen(ausfuhr, AusfuhranmeldungZuPackliste());
}

bool TntInlandAusAusfuhranmeldung(Belegregister &ausfuhr)
{
    return FolgebelegUebertragen(ausfuhr, AusfuhranmeldungZuTntInland());
}

bool TntWeltweitAusAusfuhranmeldung(Belegregister &ausfuhr)
{
    return FolgebelegUebertragen(ausfuhr, AusfuhranmeldungZuTntWeltweit());
}

bool UpsAusAusfuhranmeldung(Belegregister &ausfuhr)
{
    return FolgebelegUebertragen(ausfuhr, AusfuhranmeldungZuUps());
}

bool DhlAusAusfuhranmeldung(Belegregister &ausfuhr)
{
    return FolgebelegUebertragen(ausfuhr, AusfuhranmeldungZuDhl());
}

bool FedexAusAusfuhranmeldung(Belegregister &ausfuhr)
{
    return FolgebelegUebertragen(ausfuhr, AusfuhranmeldungZuFedex());
}
