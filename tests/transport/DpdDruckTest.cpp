#include "../preference/Einseitendruck.h"
#include "DpdDhlFedexdaten.h"

#include "common/dienste/Ini.h"
#include "common/dienste/RadioGroup.h"
#include "transport/Kurierdienst.h"
#include "transport/TfrmRegieDPD.h"

#include <QPushButton>
#include <gtest/gtest.h>

namespace dpddruck {

const QString zeile = QStringLiteral("DPD");
const QString einlegen = QStringLiteral("Bitte Paketaufkleber DPD in Drucker einlegen !");

class DpdDruckTest : public Kurierdrucktest<Dpddaten>
{
protected:
    DpdDruckTest() : Kurierdrucktest(DpdPaketaufkleber(), zeile, einlegen) {}
};

// Upright with `spalte` 20 on a printer that prints the whole sheet, the
// consignee starts at device x 700; the customer number and the sender's
// first line share a line in 3.5 and 4 mm, the date is 3 mm high. The job
// is titled as the label, the number is not printed.
TEST_P(DpdDruckTest, TheLabelsBoxesInTheirHeights)
{
    seitenart(zeile, 1, 20);
    IniSchreiben(QStringLiteral("DPD_DruckFormat"), QStringLiteral("0"));
    druckeBeleg(5, {{QStringLiteral("Datum"), QStringLiteral("01.03.2024")},
                    {QStringLiteral("D1_1"), QStringLiteral("Muster GmbH")},
                    {QStringLiteral("D1_5"), QStringLiteral("28195 Bremen")},
                    {QStringLiteral("D2_1"), QStringLiteral("3")},
                    {QStringLiteral("D3_1"), QStringLiteral("Ersatzteile")},
                    {QStringLiteral("D4_1"), QStringLiteral("K4711")},
                    {QStringLiteral("D5_1"), QStringLiteral("12,5")},
                    {QStringLiteral("D6_1"), QStringLiteral("Kandrel")},
                    {QStringLiteral("D6_5"), QStringLiteral("Hamburg")}});
    ASSERT_EQ(aufnahme.jobs().size(), 1);
    EXPECT_EQ(aufnahme.jobs()[0].title, "Razazu / Versand: DPD");
    EXPECT_EQ(aufnahme.jobs()[0].options.orientation, print::Orientation::Portrait);
    EXPECT_EQ(einText(QStringLiteral("Muster GmbH")).device, QPoint(700, 370));
    struct Fall
    {
        const char *text;
        QPoint an;
        double hoehe;
    };
    const Fall faelle[] = {
        {"Muster GmbH", {720, 370}, 3.5}, {"28195 Bremen", {720, 530}, 3.5}, {"3", {720, 670}, 3.5},
        {"Ersatzteile", {1050, 670}, 3.5}, {"K4711", {720, 790}, 3.5},      {"12,5", {720, 890}, 3.5},
        {"01.03.2024", {720, 990}, 3},     {"Kandrel", {950, 790}, 4},      {"Hamburg", {950, 950}, 4},
    };
    for (const Fall &fall : faelle)
        EXPECT_TRUE(aufnahme.hasText(QString::fromUtf8(fall.text), fall.an, fall.hoehe)) << fall.text;
    EXPECT_TRUE(texte(QStringLiteral("5")).isEmpty());
}

// After the prompt the row "DPD" gives the copies, each a job of its own;
// cancelled, or without copies, nothing prints, and without the row nothing
// is asked. No row is made, and the dialog closes every time.
TEST_P(DpdDruckTest, CopiesAfterThePrompt)
{
    daten->beleg(5, {{QStringLiteral("D1_1"), QStringLiteral("Muster GmbH")}});
    kopienNachDerFrage(*this, zeile, einlegen, QStringLiteral("Muster GmbH"), [this] { return dialog(5); });
}

// Opening asks for a printer only where the row "DPD" names none; without
// the row it asks nothing and writes no other page kind's row.
TEST_P(DpdDruckTest, OpeningTestsThePrinterOfItsRowOnly)
{
    daten->beleg(5);
    druckerpruefungNurIhrerZeile(*this, zeile, QStringLiteral("lpt1"), [this] { return dialog(5); });
}

// The register's "&Drucken" titles the dialog with the number, across as
// kept; read back from the PDF the label stands where the recording put it
// (RAZAZU_DPD_PDF keeps a copy to look at).
TEST_P(DpdDruckTest, TheRegistersPrintAcrossAsAPdf)
{
    const QList<std::pair<QString, QVariant>> felder = jedesFeldGefuellt(Tabelle_DPD(), {QStringLiteral("Datum")});
    daten->beleg(5, felder);
    TfrmRegieDPD regie(daten->datenbank);
    regie.show();
    ASSERT_TRUE(regie.kopf().findKey({5}));
    QString titel;
    const PdfWords woerter = alsPdf(QStringLiteral("dpd.pdf"), "RAZAZU_DPD_PDF", [&] {
        ModalForms formulare;
        formulare.whenShown<TfrmBelegdruck>([&](TfrmBelegdruck &druck) {
            titel = druck.windowTitle();
            EXPECT_EQ(druck.wahl(kurierFormatWahl)->itemIndex(), 1) << "\"Quer-Format\" without a choice kept";
            drucken(druck);
        });
        regie.Drucken();
    });
    EXPECT_EQ(titel, "Druck DPD - Belegnummer: 5");
    if (!woerter.error.isEmpty())
        GTEST_SKIP() << woerter.error.toStdString();
    ASSERT_EQ(woerter.pages.size(), 1);
    EXPECT_NEAR(woerter.pages[0].width(), 2970, 5);
    const PdfWord *empfaenger = woerter.find(QStringLiteral("D1_1"));
    ASSERT_NE(empfaenger, nullptr);
    EXPECT_NEAR(empfaenger->xMin, 720, 3);
    EXPECT_NEAR(empfaenger->yMin, 370, 10);
}

SPEICHER_TESTS(DpdDruckTest);

} // namespace dpddruck
