#include "../preference/Einseitendruck.h"
#include "DpdDhlFedexdaten.h"

#include "common/dienste/Ini.h"
#include "transport/TfrmRegieFedEx.h"
#include "transport/Fedex.h"

#include <QPushButton>
#include <gtest/gtest.h>

namespace fedexdruck {

const QString zeile = QStringLiteral("FEDEX");
const QString einlegen = QStringLiteral("Bitte Formular FedEx in den Drucker einlegen !");

class FedexDruckTest : public Kurierdrucktest<Fedexdaten>
{
protected:
    FedexDruckTest() : Kurierdrucktest(FedexFrachtbrief(), zeile, einlegen, true) {}
};

// Other subsystems write waybills by field name and copies go field by
// field: every field in its order, type and size.
TEST(FedexTabelle, HoldsItsFieldsInTheirOrderTypeAndSize)
{
    const QStringList erwartet = QStringLiteral(
        "BelegNr L|Datum D|F1_1 A20|F1_2 A17|F1_3 A40|F1_4 A40|F1_5 A20|F1_6 A40|F1_7 A40|F1_8 A25|F1_9 A15|"
        "F1_10 A25|F1_11 A15|F2_1 A40|F3_1 A20|F3_2 A17|F3_3 A40|F3_4 A20|F3_5 A40|F3_6 A40|F3_7 A25|F3_8 A20|"
        "F3_9 A25|F3_10 A20|F4_1 B|F4_2 B|F4_3 A10|F4_4 B|F4_5 B|F4_6 B|F5_1 B|F5_2 B|F5_3 B|F6_1 B|F6_2 B|"
        "F6_3 A10|F6_4 B|F6_5 B|F6_6 B|F6_7 B|F6_8 B|F6_9 B|F6_10 A5|F6_11 A5|F6_12 B|F7_1 B|F7_2 B|F7_3 B|"
        "F7_4 B|F7_5 B|F7_6 A20|F7_7 A10|F7_8 A10|F8_1 B|F8_2 B|F8_3 B|F8_4 A20|B1 A25|B2 A20|B3 A25|B4 A20|"
        "F9_1 A10|F9_2 A5|F9_3 B|F9_4 A3|F9_5 A10|F9_6 A15|F9_7 A15|F9_8 A45|F9_9 A45|F9_10 B|F10_11 A45|"
        "F10_1 A25").split(u'|');
    EXPECT_EQ(tabellenform(Tabelle_FEDEX()), erwartet);
}

// The date month first with "/" whatever the date separator; an empty date
// prints nothing. The job is titled, every x includes the form's 20 mm, and
// the fields without a box are not printed.
TEST_P(FedexDruckTest, TheDateMonthFirstAndTheBoxesShifted)
{
    druckeBeleg(5, {{QStringLiteral("Datum"), QDate(2026, 12, 3)},
                      {QStringLiteral("F1_1"), QStringLiteral("123456789")},
                      {QStringLiteral("F1_5"), QStringLiteral("ohne Kasten")},
                      {QStringLiteral("F3_4"), QStringLiteral("auch ohne")},
                      {QStringLiteral("F9_5"), QStringLiteral("EUR")},
                      {QStringLiteral("F7_6"), QStringLiteral("4111")}});
    ASSERT_EQ(aufnahme.jobs().size(), 1);
    EXPECT_EQ(aufnahme.jobs()[0].title, "Razazu / Versand: FedEx");
    EXPECT_TRUE(aufnahme.hasText(QStringLiteral("12/03/26"), {240, 220}, 4));
    EXPECT_TRUE(aufnahme.hasText(QStringLiteral("123456789"), {260, 300}, 4));
    EXPECT_TRUE(aufnahme.hasText(QStringLiteral("EUR"), {2200, 980}, 4));
    EXPECT_TRUE(aufnahme.hasText(QStringLiteral("4111"), {230, 1690}, 3));
    EXPECT_TRUE(texte(QStringLiteral("ohne Kasten")).isEmpty());
    EXPECT_TRUE(texte(QStringLiteral("auch ohne")).isEmpty());

    aufnahme.clear();
    druckeBeleg(6, {{QStringLiteral("F1_1"), QStringLiteral("123456789")}});
    EXPECT_EQ(texteVon(0), QStringList({QStringLiteral("123456789"), QStringLiteral("x")}))
        << "no date, and the weight's unit on its lower line";
}

// Only the first service set, in the form's order of precedence, is
// marked; the other service's name only beside its own mark.
TEST_P(FedexDruckTest, OnlyTheFirstServiceSetIsMarked)
{
    struct Fall
    {
        QStringList gesetzt;
        QList<QPoint> kreuze;
        bool name;   // F4_3 printed
    };
    const QList<Fall> faelle{
        {{QStringLiteral("F4_1"), QStringLiteral("F4_5")}, {{600, 980}}, false},
        {{QStringLiteral("F4_1"), QStringLiteral("F4_2")}, {{600, 980}}, false},
        {{QStringLiteral("F4_2"), QStringLiteral("F4_4")}, {{870, 980}}, true},
        {{QStringLiteral("F4_6"), QStringLiteral("F4_5")}, {{650, 1060}}, false},
        {{QStringLiteral("F4_6")}, {{1000, 1060}}, false},
        {{}, {}, false},
    };
    int nummer = 1;
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.gesetzt.join(u' ').toStdString());
        aufnahme.clear();
        QList<std::pair<QString, QVariant>> felder{{QStringLiteral("F4_3"), QStringLiteral("Overnight")}};
        for (const QString &feld : fall.gesetzt)
            felder << std::pair{feld, QVariant(true)};
        druckeBeleg(nummer++, felder);
        EXPECT_EQ(kreuze(), fall.kreuze);
        EXPECT_EQ(aufnahme.hasText(QStringLiteral("Overnight"), {920, 980}, 4), fall.name);
    }
}

// The dry ice's quantity and the other instruction only with their marks;
// the weight and its unit on the upper line with F9_3, on the lower one
// without.
TEST_P(FedexDruckTest, TextsWithTheirMarksAndTheWeightOnItsLine)
{
    struct Fall
    {
        bool gesetzt;
        QList<QPoint> kreuze;
        QPoint gewicht;
        QPoint einheit;
    };
    const Fall faelle[] = {
        {false, {}, {1560, 1100}, {1670, 1110}},
        {true, {{870, 1230}, {670, 1410}}, {1560, 1060}, {1670, 1050}},
    };
    int nummer = 1;
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.gesetzt);
        aufnahme.clear();
        druckeBeleg(nummer++, {{QStringLiteral("F6_2"), fall.gesetzt},
                                 {QStringLiteral("F6_3"), QStringLiteral("Kühl")},
                                 {QStringLiteral("F6_9"), fall.gesetzt},
                                 {QStringLiteral("F6_10"), QStringLiteral("12")},
                                 {QStringLiteral("F6_11"), QStringLiteral("5")},
                                 {QStringLiteral("F9_2"), QStringLiteral("7,5")},
                                 {QStringLiteral("F9_3"), fall.gesetzt}});
        EXPECT_EQ(kreuze(), fall.kreuze);
        EXPECT_EQ(aufnahme.hasText(QStringLiteral("Kühl"), {920, 1230}, 4), fall.gesetzt);
        EXPECT_EQ(aufnahme.hasText(QStringLiteral("12"), {820, 1420}, 3), fall.gesetzt);
        EXPECT_EQ(aufnahme.hasText(QStringLiteral("5"), {920, 1420}, 3), fall.gesetzt);
        EXPECT_EQ(texte(QStringLiteral("7,5")).size(), 1);
        EXPECT_TRUE(aufnahme.hasText(QStringLiteral("7,5"), fall.gewicht, 4));
        EXPECT_EQ(texte(QStringLiteral("x")).size(), 1);
        EXPECT_TRUE(aufnahme.hasText(QStringLiteral("x"), fall.einheit, 4));
    }
}

// After the prompt and the printer set-up the row "FEDEX" gives the
// copies, each a job of its own; cancelled, or without copies, nothing
// prints, and without the row nothing is asked. No row is made, and the
// dialog closes every time.
TEST_P(FedexDruckTest, CopiesAfterThePromptAndThePrinterSetUp)
{
    daten->beleg(5, {{QStringLiteral("F1_1"), QStringLiteral("123456789")}});
    kopienNachDerFrage(*this, zeile, einlegen, QStringLiteral("123456789"), [this] { return dialog(5); }, true);
}

// Opening asks for a printer only where the row "FEDEX" names none; without
// the row it asks nothing and writes no other page kind's row.
TEST_P(FedexDruckTest, OpeningTestsThePrinterOfItsRowOnly)
{
    daten->beleg(5);
    druckerpruefungNurIhrerZeile(*this, zeile, QString(), [this] { return dialog(5); });
}

// Every box filled, read back from the PDF across: the currency beyond an
// upright sheet's width stands on the sheet (RAZAZU_FEDEX_PDF keeps a copy
// to look at).
TEST_P(FedexDruckTest, ThePdfIsLandscapeWithTheCurrencyOnTheSheet)
{
    QList<std::pair<QString, QVariant>> felder = jedesFeldGefuellt(Tabelle_FEDEX(), {QStringLiteral("F9_5")});
    felder << std::pair{QStringLiteral("Datum"), QVariant(QDate(2026, 12, 3))};
    felder << std::pair{QStringLiteral("F9_5"), QVariant(QStringLiteral("EUR"))};
    daten->beleg(5, felder);
    auto d = dialog(5);
    const PdfWords woerter = alsPdf(QStringLiteral("fedex.pdf"), "RAZAZU_FEDEX_PDF", [&] {
        ScriptedDialogs dialoge;
        dialoge.answerMessage(einlegen, ui::ModalResult::Ok);
        dialoge.answerPrinterSetup(QStringLiteral("Laser"));
        d->BtnOK->click();
    });
    if (!woerter.error.isEmpty())
        GTEST_SKIP() << woerter.error.toStdString();
    ASSERT_EQ(woerter.pages.size(), 1);
    EXPECT_NEAR(woerter.pages[0].width(), 2970, 5);
    const PdfWord *waehrung = woerter.find(QStringLiteral("EUR"));
    ASSERT_NE(waehrung, nullptr);
    EXPECT_NEAR(waehrung->xMin, 2200, 3);
    EXPECT_NE(woerter.find(QStringLiteral("12/03/26")), nullptr);
}

// The register's "&Drucken" and the entry form's open the dialog on the
// waybill under their captions.
TEST_P(FedexDruckTest, RegisterAndEntryFormOpenThePrint)
{
    daten->beleg(17);
    TfrmRegieFedEx regie(daten->datenbank);
    regie.show();
    ASSERT_TRUE(regie.kopf().findKey({17}));
    EXPECT_EQ(druckdialogTitel(regie, QStringLiteral("BelegNr: 17")),
              QStringList({QStringLiteral("Druck FedEx - Belegnummer: 17"), QStringLiteral("Druck FedEx - Belegnummer: 17")}));
}

SPEICHER_TESTS(FedexDruckTest);

} // namespace fedexdruck
