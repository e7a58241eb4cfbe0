#include "Speditionsdaten.h"
#include "support/Druckumgebung.h"
#include "support/ScriptedDialogs.h"

#include "common/TfrmBelegdruck.h"
#include "orders/Speditionsauftrag.h"

#include <QPushButton>
#include <gtest/gtest.h>

namespace {

const QString seitenartName = QStringLiteral("SPEDITIONSAUFTRAG");
const QString einlegen = QStringLiteral("Bitte Formular Versandauftrag in den Drucker einlegen !");

class SpeditionsDruckTest : public SpeditionsTest, public Druckumgebung
{
protected:
    SpeditionsDruckTest() : Druckumgebung({seitenartName}) {}

    // Prints the order with the prompt answered; answers the dialog's caption.
    void drucken(int nummer)
    {
        TfrmBelegdruck d(Speditionsauftrag(), daten->datenbank);
        ASSERT_TRUE(d.belegSuchen(nummer));
        d.show();
        ScriptedDialogs dialoge;
        dialoge.answerMessage(einlegen, ui::ModalResult::Ok);
        d.BtnOK->click();
        EXPECT_TRUE(dialoge.allAnswered());
    }
    // The texts job `job` printed at the row's height y.
    QStringList zeile(int job, int y) const
    {
        return texteWo([&](const print::RecordingBackend::Text &t) { return t.job == job && t.position.y() == y; });
    }
};

// Ten positions to a sheet, one job per sheet, copies repeating the run;
// "Folgeblatt" on every sheet but the last, the totals on the last only.
TEST_P(SpeditionsDruckTest, SheetsFolgeblattAndTotals)
{
    struct Fall
    {
        int positionen;
        int kopien;
        QList<bool> letzte;   // per job: the last sheet of its copy
    };
    const QList<Fall> faelle{
        {0, 1, {true}},
        {10, 1, {true}},
        {11, 1, {false, true}},
        {11, 2, {false, true, false, true}},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.positionen << " positions, " << fall.kopien << " copies");
        aufnahme.clear();
        daten->datenbank.execute(QStringLiteral("DELETE FROM \"VERSAN\""));
        daten->datenbank.execute(QStringLiteral("DELETE FROM \"VPOS\""));
        daten->auftrag(7, QStringLiteral("Kandrel GmbH"));
        daten->setzen(QStringLiteral("VERSAN"), QStringLiteral("S25_1"), 12, QStringLiteral("\"BELEGNR\" = 7"));
        for (int pos = 1; pos <= fall.positionen; ++pos)
            daten->position(7, pos, QStringLiteral("Kiste %1").arg(pos));
        seitenart(seitenartName, fall.kopien);
        drucken(7);
        ASSERT_EQ(aufnahme.jobs().size(), fall.letzte.size());
        for (int job = 0; job < fall.letzte.size(); ++job) {
            SCOPED_TRACE(job);
            const QStringList texte = texteVon(job);
            EXPECT_TRUE(texte.contains(QStringLiteral("SPEDITIONSAUFTRAG")));
            EXPECT_TRUE(texte.contains(QStringLiteral("Kandrel GmbH"))) << "the header on every sheet";
            EXPECT_EQ(texte.contains(QStringLiteral("Folgeblatt")), !fall.letzte[job]);
            EXPECT_EQ(texte.contains(QStringLiteral("12")), fall.letzte[job]);
        }
        if (fall.positionen == 11) {
            EXPECT_EQ(zeile(0, 1270 + 40 * 9), QStringList({"Kiste 10"}));
            EXPECT_EQ(zeile(1, 1270), QStringList({"Kiste 11"}));
        }
    }
}

// Numbers in general format without thousands separators: a 0 count or an
// empty weight prints nothing, a total of 0 prints "0"; no customer number
// for 0, no date for an empty one.
TEST_P(SpeditionsDruckTest, NumberFormats)
{
    daten->auftrag(7);
    daten->datenbank.execute(QStringLiteral("UPDATE \"VERSAN\" SET \"S12_1\" = 0, \"S10_1\" = 4711, "
                                            "\"S25_1\" = 1234.5, \"S27_1\" = 0, \"S16_1\" = ? WHERE \"BELEGNR\" = 7"),
                             {QDate(2024, 3, 9)});
    daten->position(7, 1, QStringLiteral("A"), 2.5, 1234.25, 3);
    daten->position(7, 2, QStringLiteral("B"), 0);
    drucken(7);
    struct Fall
    {
        const char *was;
        int y;
        QStringList texte;
    };
    const QList<Fall> faelle{
        {"fractions and a whole number", 1270, {"A", "2,5", "1234,25", "3"}},
        {"a 0 count and empty weights", 1310, {"B"}},
        {"totals: 0 prints, no separators, empty gross is 0", 1750, {"1234,5", "0", "0"}},
        {"customer number 0 left out, forwarder's printed", 490, {"4711"}},
        {"no date for S6_1", 400, {}},
        {"arrival date", 1080, {"09.03.2024"}},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.was);
        QStringList daten = zeile(0, fall.y);
        // The captions at the same height are the form's own.
        daten.removeIf([](const QString &t) {
            return QStringList{"Summe", "Rauminhalt m³ / Lademeter", "Summen", "Empfänger", "Kunden-Nr.",
                               "Versandspediteur", "Spediteur-Nr.", "Sendungs- / Ladungs-Bezugnummer", "Datum",
                               "Relations-Nr.", "Eintreff-Datum", "Eintreff-Zeit"}
                .contains(t);
        });
        EXPECT_EQ(daten, fall.texte);
    }
}

// A missing settings row is made; with no printer chosen the clerk is told
// and picks one, which the row keeps.
TEST_P(SpeditionsDruckTest, MissingRowIsMadeAndAsksForAPrinter)
{
    daten->auftrag(7);
    benutzer.execute(QStringLiteral("DELETE FROM \"S_BENUTZ\""));
    ScriptedDialogs dialoge;
    dialoge.answerMessage(QStringLiteral("Es wurde kein Drucker ausgewählt!"), ui::ModalResult::Ok);
    dialoge.answerPrinterSetup(QStringLiteral("Nadel"));
    TfrmBelegdruck d(Speditionsauftrag(), daten->datenbank);
    EXPECT_TRUE(dialoge.allAnswered());
    EXPECT_EQ(seitenartZeilen(), 1);
    EXPECT_EQ(schnittstelle(seitenartName), "Nadel");
}

SPEICHER_TESTS(SpeditionsDruckTest);

} // namespace
