#include "DpdDhlFedexdaten.h"
#include "TntWeltweitdaten.h"
#include "support/Druckumgebung.h"
#include "support/ScriptedDialogs.h"

#include "common/dienste/RadioGroup.h"
#include "common/druck/TfrmBelegdruck.h"
#include "transport/Kurierdienst.h"
#include "transport/TfrmRegieTNTWorldWide.h"
#include "transport/TntWeltweit.h"

#include <QPushButton>
#include <gtest/gtest.h>

namespace tntwwdruck {

const QString zeile = QStringLiteral("TNT - WORLDWIDE");
const QString einlegen = QStringLiteral("Bitte Formular TNT - WorldWide in den Drucker einlegen");

class TntWeltweitDruckTest : public Kurierdrucktest<TntWeltweitdaten>
{
protected:
    TntWeltweitDruckTest() : Kurierdrucktest(TntWeltweitFrachtbrief(), zeile, einlegen) {}
};

// The note's boxes where the carrier's form has them, 4 mm high: texts as
// stored, numbers as the system writes them, an empty number as 0, each
// copy a job of its own under the form's own title.
TEST_P(TntWeltweitDruckTest, BoxesWhereTheFormHasThem)
{
    seitenart(zeile, 2);
    daten->note(5, QStringLiteral("Empfänger GmbH"), {{QStringLiteral("TNT1_1"), QStringLiteral("123456789")},
                                                     {QStringLiteral("TNT1_9"), QStringLiteral("28195")},
                                                     {QStringLiteral("TNTA_10"), QStringLiteral("0421 99")},
                                                     {QStringLiteral("Unter"), QStringLiteral("Meier")},
                                                     {QStringLiteral("TNT3_11"), QStringLiteral("Pumpen")},
                                                     {QStringLiteral("TNT3_21"), 3},
                                                     {QStringLiteral("TNT3_311"), QStringLiteral("12")},
                                                     {QStringLiteral("TNT3_412"), 40},
                                                     {QStringLiteral("TNTB_3"), 1234.5},
                                                     {QStringLiteral("TNTC_3"), QStringLiteral("Vorsicht")}});
    drucken(*dialog(5));
    ASSERT_EQ(aufnahme.jobs().size(), 2);
    for (const auto &auftrag : aufnahme.jobs()) {
        EXPECT_EQ(auftrag.title, "Razazu / Versand - TNT WorldWide");
        EXPECT_EQ(auftrag.options.orientation, print::Orientation::Landscape);
    }
    struct Fall
    {
        const char *text;
        QPoint an;
    };
    const Fall faelle[] = {
        {"123456789", {570, 60}},  {"Empfänger GmbH", {150, 640}}, {"28195", {720, 470}},
        {"0421 99", {720, 1230}},  {"Meier", {40, 1420}},          {"Pumpen", {1100, 1050}},
        {"3", {1470, 1050}},       {"12", {1560, 1050}},           {"40", {1860, 1050}},
        {"1234,5", {1340, 1460}},  {"Vorsicht", {1100, 890}},      {"0", {1800, 710}},
    };
    for (const Fall &fall : faelle)
        EXPECT_TRUE(aufnahme.hasText(QString::fromUtf8(fall.text), fall.an, 4)) << fall.text;
    EXPECT_FALSE(aufnahme.findText(QStringLiteral("5"))) << "the number is not printed";
}

// The total weight split at its comma under the kilograms and the decimals,
// a whole weight under the kilograms alone; the date a character to a
// place at 3 mm, the master's "1" in the first place only; goods lines left
// empty print 0 as packages and dimensions.
TEST_P(TntWeltweitDruckTest, WeightSplitDateCharactersAndEmptyLines)
{
    struct Fall
    {
        QVariant gewicht;
        QString datum;
        QStringList kilogramm;   // printed at 1560 and 1660 in the total's row
        QStringList dezimalen;
        QStringList datumszeichen;   // in the six places, left to right
    };
    const QList<Fall> faelle{
        {15.75, QStringLiteral("10.12.2026"), {QStringLiteral("15")}, {QStringLiteral("75")},
         QStringLiteral("1 0 1 2 2 6").split(u' ')},
        {16.0, QStringLiteral("1"), {QStringLiteral("16")}, {}, {QStringLiteral("1")}},
        {QVariant(), QStringLiteral("01.03.2024"), {QStringLiteral("0")}, {}, QStringLiteral("0 1 0 3 2 4").split(u' ')},
    };
    const int plaetze[] = {100, 140, 190, 230, 280, 320};
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.datum.toStdString());
        aufnahme.clear();
        daten->datenbank.execute(QStringLiteral("DELETE FROM \"B_PDIEN2\""));
        daten->note(5, QStringLiteral("E"), {{QStringLiteral("TNT_GEW"), fall.gewicht},
                                             {QStringLiteral("Datum"), fall.datum},
                                             {QStringLiteral("TNT3_21"), 1}});
        drucken(*dialog(5));
        EXPECT_EQ(texteAn({1560, 1270}), fall.kilogramm);
        EXPECT_EQ(texteAn({1660, 1270}), fall.dezimalen);
        QStringList zeichen;
        for (int x : plaetze) {
            for (const auto &t : aufnahme.texts()) {
                if (t.position == QPoint(x, 1460)) {
                    zeichen << t.text;
                    EXPECT_EQ(t.characterHeight, 30) << x;
                }
            }
        }
        EXPECT_EQ(zeichen, fall.datumszeichen);
        for (int y : {1150, 1200}) {
            for (int x : {1470, 1750, 1860, 1980})
                EXPECT_EQ(texteAn({x, y}), QStringList({QStringLiteral("0")})) << x << "," << y;
            EXPECT_TRUE(texteAn({1560, y}).isEmpty()) << "the weight's texts print as stored";
        }
    }
}

// Only "X" marks a flag: "x" and "n" print nothing.
TEST_P(TntWeltweitDruckTest, OnlyAnUpperXMarksAFlag)
{
    daten->note(5, QStringLiteral("E"), {{QStringLiteral("TNT4_9"), QStringLiteral("x")},
                                         {QStringLiteral("TNT4_10"), QStringLiteral("X")},
                                         {QStringLiteral("TNT4_1"), QStringLiteral("n")},
                                         {QStringLiteral("TNT4_12"), QStringLiteral("X")},
                                         {QStringLiteral("TNT4_16"), QStringLiteral("X")}});
    drucken(*dialog(5));
    EXPECT_EQ(kreuze(), (QList<QPoint>{{140, 130}, {910, 1310}, {1630, 660}}));
}

// The register's print and the entry form's title the dialog alike; the
// dialog opens on "Quer-Format" while TNTWW_DruckFormat is not kept.
TEST_P(TntWeltweitDruckTest, ThePrintDialogIsTitledWithTheNumber)
{
    daten->note(17, QStringLiteral("Siebzehn"));
    TfrmRegieTNTWorldWide regie(daten->datenbank);
    regie.show();
    ASSERT_TRUE(regie.kopf().findKey({17}));
    EXPECT_EQ(druckdialogTitel(regie, QStringLiteral("BelegNr: 17")),
              QStringList(2, QStringLiteral("Druck TNT Express Worldwide - Belegnummer: 17")));
    EXPECT_EQ(dialog(17)->wahl(kurierFormatWahl)->itemIndex(), 1);
}

// The print as a PDF (copied where RAZAZU_TNTWW_PDF says, to look at): one
// landscape page with the consignee and the split weight where the
// recording put them.
TEST_P(TntWeltweitDruckTest, ThePdfCarriesTheNote)
{
    daten->note(5, QStringLiteral("Kandrel"), {{QStringLiteral("TNT1_2"), QStringLiteral("Absender AG")},
                                               {QStringLiteral("TNT3_11"), QStringLiteral("Pumpen")},
                                               {QStringLiteral("TNT3_21"), 2},
                                               {QStringLiteral("TNT3_311"), QStringLiteral("15")},
                                               {QStringLiteral("TNT3_312"), QStringLiteral("75")},
                                               {QStringLiteral("TNT_GES"), 2},
                                               {QStringLiteral("TNT_GEW"), 15.75},
                                               {QStringLiteral("TNT4_5"), QStringLiteral("X")},
                                               {QStringLiteral("Datum"), QStringLiteral("10.12.2026")}});
    const PdfWords woerter = alsPdf(QStringLiteral("tntww.pdf"), "RAZAZU_TNTWW_PDF", [this] { drucken(*dialog(5)); });
    if (!woerter.error.isEmpty())
        GTEST_SKIP() << woerter.error.toStdString();
    ASSERT_EQ(woerter.pages.size(), 1);
    EXPECT_NEAR(woerter.pages[0].width(), 2970, 5);
    const PdfWord *empfaenger = woerter.find(QStringLiteral("Kandrel"));
    ASSERT_NE(empfaenger, nullptr);
    EXPECT_NEAR(empfaenger->xMin, 150, 3);
    const PdfWord *kilogramm = woerter.find(QStringLiteral("15"));
    ASSERT_NE(kilogramm, nullptr);
    EXPECT_NEAR(kilogramm->xMin, 1560, 3);
}

SPEICHER_TESTS(TntWeltweitDruckTest);

} // namespace tntwwdruck
