#include "Speditionsdaten.h"
#include "support/Druckumgebung.h"
#include "support/ScriptedDialogs.h"

#include "common/druck/TfrmBelegdruck.h"
#include "orders/Speditionsauftrag.h"

#include <QPushButton>
#include <QRect>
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

// The PDF: the whole form on each of two sheets, the data inside its boxes
// (RAZAZU_VERSAN_PDF names a place to copy it to, to look at).
TEST_P(SpeditionsDruckTest, PdfShowsTheFormWithItsData)
{
    daten->auftrag(7, QStringLiteral("Kandrel"));
    daten->datenbank.execute(QStringLiteral("UPDATE \"VERSAN\" SET \"S1_1\" = 'Maschinenbau', \"S3_1\" = 'SA-4711', "
                                            "\"S28_1\" = 1503.75, \"S35_1\" = 'Rechnung', \"S32_1\" = '12500', "
                                            "\"W1\" = 'EUR' WHERE \"BELEGNR\" = 7"));
    for (int pos = 1; pos <= 12; ++pos)
        daten->position(7, pos, QStringLiteral("KI%1").arg(pos), 2, 0.5, 125.3125);
    int seiten = 0;
    const PdfWords woerter = alsPdf(QStringLiteral("versan.pdf"), "RAZAZU_VERSAN_PDF", [&] { drucken(7); }, &seiten);
    ASSERT_TRUE(woerter.error.isEmpty()) << woerter.error.toStdString();
    EXPECT_EQ(seiten, 2);
    struct Wort
    {
        const char *text;
        int seite;
        QRect kasten;   // the box it must stand in, 0.1 mm
    };
    for (const Wort &wort : {Wort{"SA-4711", 1, {1100, 80, 930, 210}}, Wort{"Maschinenbau", 1, {150, 80, 950, 380}},
                             Wort{"KI10", 1, {150, 1250, 380, 480}}, Wort{"Folgeblatt", 1, {1660, 1730, 370, 80}},
                             Wort{"KI11", 2, {150, 1250, 380, 480}}, Wort{"1503,75", 2, {1810, 1730, 220, 80}},
                             Wort{"EUR", 1, {620, 1950, 450, 100}}, Wort{"Rechnung", 2, {150, 2080, 920, 400}}}) {
        SCOPED_TRACE(wort.text);
        const PdfWord *gefunden = nullptr;
        for (const PdfWord &w : woerter.words)
            if (w.text == QLatin1String(wort.text) && w.page == wort.seite)
                gefunden = &w;
        ASSERT_NE(gefunden, nullptr);
        EXPECT_TRUE(wort.kasten.contains(QPoint(int(gefunden->xMin), int(gefunden->yMin))))
            << gefunden->xMin << ", " << gefunden->yMin;
    }
}

SPEICHER_TESTS(SpeditionsDruckTest);

} // namespace
