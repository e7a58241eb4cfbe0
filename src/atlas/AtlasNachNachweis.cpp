// The ATLAS declaration as EUR.1, A.TR. and certificate of origin: parties,
// the destination country, and the first 22 goods items as numbered entries
// of the one record.

#include "atlas/AtlasFolgebeleg.h"
#include "atlas/AtlasNachEinheit.h"
#include "atlas/AtlasNachbelege.h"
#include "common/register/Belegregister.h"
#include "platform/db/Table.h"

namespace {

// Counts items, not field numbers: with an offset of 3 the last item written goes to Eintrag25.
constexpr int eintraege = 22;

// A header field filled with the name that belongs to the code in BestLand.
Feldzuordnung landname(const QString &ziel)
{
    return {.ziel = ziel, .quellen = {QStringLiteral("BestLand")}, .umwandlung = BestimmungslandName};
}

// Item k as entry k + versatz: "k. " and its whole description, its gross mass.
std::function<void(const AtlasBeleg &, Belegregister &)> warenAlsEintraege(int versatz)
{
    // The offset is captured by value, since the function is kept in a static AtlasZiel and runs
    // after this call has returned.
    return [versatz](const AtlasBeleg &beleg, Belegregister &ziel) {
        db::Table &kopf = ziel.kopf();
        // One edit and one post enclose the loop because all entries are fields of the same header
        // record.
        kopf.edit();
        // k starts at 1 because it is also the printed number, hence the index k - 1. With an
        // offset of 2, item 1 puts "1. " and its description into Eintrag3_1 and its gross mass
        // into Eintrag3_2.
        for (int k = 1; k <= beleg.waren.size() && k <= eintraege; ++k) {
            const Datensatzwerte &ware = beleg.waren[k - 1];
            Zielfeld(kopf, QStringLiteral("Eintrag%1_1").arg(k + versatz),
                     QStringLiteral("%1. ").arg(k) + ware.text(QStringLiteral("WarenBez")));
            Zielfeld(kopf, QStringLiteral("Eintrag%1_2").arg(k + versatz), ware.text(QStringLiteral("Rohmasse")));
        }
        kopf.post();
    };
}


} // namespace

// The destination country is needed in two places, WE2_2 and WE5_1. The goods begin at Eintrag3.
bool AtlasToEur1(Belegregister &atlas)
{
    static const AtlasZiel ziel{
        .familie = QStringLiteral("Eur1Bescheinigung"),
        .parteien = {{.praefixe = AtlasEmpfaenger, .zeilen = Feldnamen(QStringLiteral("WE3_%1"))},
                     {.praefixe = AtlasAusfuehrerOderAnmelder, .zeilen = Feldnamen(QStringLiteral("WE1_%1"))}},
        .kopf = {landname(QStringLiteral("WE2_2")), landname(QStringLiteral("WE5_1"))},
        .weiter = warenAlsEintraege(2),
    };
    return AtlasUebertragen(atlas, ziel);
}

// Same goods offset as for the EUR.1, but the country goes into one field only.
bool AtlasToAtr(Belegregister &atlas)
{
    static const AtlasZiel ziel{
        .familie = QStringLiteral("AtrBescheinigung"),
        .parteien = {{.praefixe = AtlasEmpfaenger, .zeilen = Feldnamen(QStringLiteral("Empfaenger_%1"))},
                     {.praefixe = AtlasAusfuehrerOderAnmelder, .zeilen = Feldnamen(QStringLiteral("Absender_%1"))}},
        .kopf = {landname(QStringLiteral("Staat2"))},
        .weiter = warenAlsEintraege(2),
    };
    return AtlasUebertragen(atlas, ziel);
}

// Takes no destination country, and its goods begin one entry later, at Eintrag4.
bool AtlasToUrsprung(Belegregister &atlas)
{
    static const AtlasZiel ziel{
        .familie = QStringLiteral("Ursprungszeugnis"),
        .parteien = {{.praefixe = AtlasEmpfaenger, .zeilen = Feldnamen(QStringLiteral("WE2_%1"))},
                     {.praefixe = AtlasAusfuehrerOderAnmelder, .zeilen = Feldnamen(QStringLiteral("WE1_%1"))}},
        .weiter = warenAlsEintraege(3),
    };
    return AtlasUebertragen(atlas, ziel);
}
