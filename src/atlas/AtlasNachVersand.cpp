// The ATLAS declaration as transit declaration, CMR and forwarding order:
// the targets with lines.

#include "atlas/AtlasFolgebeleg.h"
#include "atlas/AtlasNachEinheit.h"
#include "atlas/AtlasNachbelege.h"
#include "common/register/Belegregister.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/db/TextFormat.h"

#include <optional>

namespace {


// Texts read as numbers in the user's format; empty when none is one.
class Summe
{
public:
    void add(const QString &text)
    {
        if (const auto zahl = db::parseNumber(text))
            summe_ = summe_.value_or(0) + *zahl;
    }
    void schreiben(db::Table &kopf, const QString &feld) const
    {
        if (summe_)
            kopf.fieldByName(feld).setValue(*summe_);
        else
            kopf.fieldByName(feld).clear();
    }

private:
    std::optional<double> summe_;
};

// The forwarding order's totals are the sums of its lines.
void versandauftragsWaren(const AtlasBeleg &beleg, Belegregister &ziel)
{
    AtlasZeilen(ziel, {QStringLiteral("S19"), QStringLiteral("S20"), QStringLiteral("S22"), QStringLiteral("S23"),
                       QStringLiteral("S24")},
                beleg, [&](const Datensatzwerte &ware, int k) {
                    return QStringList{beleg.ersteAnzahl(k), beleg.ersteVerpackungBez(k),
                                       ErsteZeile(ware.text(QStringLiteral("WarenBez"))),
                                       ware.text(QStringLiteral("Eigenmasse")), ware.text(QStringLiteral("Rohmasse"))};
                });
    Summe pakete, eigenmasse, rohmasse;
    for (int k = 1; k <= beleg.waren.size(); ++k) {
        pakete.add(beleg.ersteAnzahl(k));
        eigenmasse.add(beleg.waren[k - 1].text(QStringLiteral("Eigenmasse")));
        rohmasse.add(beleg.waren[k - 1].text(QStringLiteral("Rohmasse")));
    }
    db::Table &kopf = ziel.kopf();
    kopf.edit();
    pakete.schreiben(kopf, QStringLiteral("S25_1"));
    eigenmasse.schreiben(kopf, QStringLiteral("S27_1"));
    rohmasse.schreiben(kopf, QStringLiteral("S28_1"));
    kopf.post();
}

} // namespace

bool AtlasToVersand(Belegregister &atlas)
{
    static const AtlasZiel ziel{
        .familie = QStringLiteral("Versandanmeldung"),
        .parteien = {{.praefixe = AtlasEmpfaenger, .zeilen = Feldnamen(QStringLiteral("F8_%1"))},
                     {.praefixe = {QStringLiteral("EXP")}, .zeilen = Feldnamen(QStringLiteral("F2_%1"))},
                     // The transit declaration keeps three lines for the
                     // declarant: the country stays out.
                     {.praefixe = {QStringLiteral("ANM"), QStringLiteral("VER")},
                      .zeilen = Feldnamen(QStringLiteral("F14_%1"), 1, 3)}},
        .kopf = {aus(QStringLiteral("F1_2"), QStringLiteral("Art1")),
                 aus(QStringLiteral("F1_1"), QStringLiteral("Art2")),
                 aus(QStringLiteral("F7"), QStringLiteral("Bezugsnummer")),
                 aus(QStringLiteral("F17_1"), QStringLiteral("BestLand")),
                 {.ziel = QStringLiteral("F17"), .quellen = {QStringLiteral("BestLand")},
                  .umwandlung = BestimmungslandName},
                 aus(QStringLiteral("F21_1"), QStringLiteral("Bfm_Kennzeichen")),
                 aus(QStringLiteral("F21_2"), QStringLiteral("Bfm_Staat")),
                 aus(QStringLiteral("F25"), QStringLiteral("Bfm_Grenze")),
                 aus(QStringLiteral("f20_1"), QStringLiteral("Liefer_Code")),
                 aus(QStringLiteral("F20_2"), QStringLiteral("Liefer_City"))},
        .weiter = [](const AtlasBeleg &beleg,
                     Belegregister &ziel) { EinheitspapierWaren(beleg, ziel, Feldnamen(QStringLiteral("F44_%1"), 3, 6)); },
    };
    return AtlasUebertragen(atlas, ziel);
}

bool AtlasToCmr(Belegregister &atlas)
{
    static const AtlasZiel ziel{
        .familie = QStringLiteral("CmrFrachtbrief"),
        .parteien = {{.praefixe = AtlasEmpfaenger, .zeilen = Feldnamen(QStringLiteral("C2_%1"))},
                     {.praefixe = AtlasAusfuehrerOderAnmelder, .zeilen = Feldnamen(QStringLiteral("C1_%1"))}},
        .weiter =
            [](const AtlasBeleg &beleg, Belegregister &ziel) {
                AtlasZeilen(ziel, {QStringLiteral("C6"), QStringLiteral("C10"), QStringLiteral("C11")}, beleg,
                            [&](const Datensatzwerte &ware, int k) {
                                QString zeichen = beleg.ersteAnzahl(k) + QLatin1Char(' ') + beleg.ersteVerpackungBez(k);
                                const QString bezeichnung = ErsteZeile(ware.text(QStringLiteral("WarenBez")));
                                if (!bezeichnung.isEmpty())
                                    zeichen += QLatin1Char(' ') + bezeichnung;
                                return QStringList{zeichen, ware.text(QStringLiteral("WarenNr")),
                                                   ware.text(QStringLiteral("Rohmasse"))};
                            });
            },
    };
    return AtlasUebertragen(atlas, ziel);
}

bool AtlasToVersandauftrag(Belegregister &atlas)
{
    static const AtlasZiel ziel{
        .familie = QStringLiteral("Speditionsauftrag"),
        .parteien = {{.praefixe = AtlasEmpfaenger, .zeilen = Feldnamen(QStringLiteral("S11_%1"))},
                     {.praefixe = AtlasAusfuehrerOderAnmelder, .zeilen = Feldnamen(QStringLiteral("S1_%1"))}},
        .weiter = versandauftragsWaren,
    };
    return AtlasUebertragen(atlas, ziel);
}
