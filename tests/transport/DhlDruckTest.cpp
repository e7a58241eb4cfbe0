#include "../preference/Einseitendruck.h"
#include "DpdDhlFedexdaten.h"

#include "common/dienste/Ini.h"
#include "common/dienste/RadioGroup.h"
#include "support/RecordingDialogs.h"
#include "transport/TfrmRegieDHL.h"
#include "transport/Dhl.h"
#include "transport/Kurierdienst.h"
#include "transport/Paket.h"
#include "transport/Tabelle_B_PACKET.h"

#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace dhldruck {

const QString zeile = QStringLiteral("DHL - FRACHTBRIEF");

class DhlDruckTest : public Kurierdrucktest<Dhldaten>
{
protected:
    DhlDruckTest() : Kurierdrucktest(DhlFrachtbrief(), zeile) {}
};

// Other subsystems write waybills by field name and copies go field by
// field: every field in its order, type and size.
TEST(DhlTabelle, HoldsItsFieldsInTheirOrderTypeAndSize)
{
    const QStringList erwartet = QStringLiteral(
        "Belegnr L|Datum A10|D1_1 A15|D1_2 A16|D1_3 A32|D1_4 A32|D1_5 A28|D1_6 A32|D1_7 A32|D1_8 A32|D1_9 A15|"
        "D1_10 A16|D2_1 A32|D2_2 A32|D2_3 A32|D2_4 A32|D2_5 A32|D2_6 A15|D2_7 A16|D2_8 A15|D2_9 A16|"
        "D3_1 A1|D3_2 A1|D3_3 A1|D3_4 A1|D3_5 A1|D3_6 A1|D3_7 A1|D3_8 A1|D3_9 A1|D3_14 A1|D3_15 A8|D3_16 A9|"
        "D3_17 A30|D3_18 A30|D3_19 A30|D3_20 A13|D3_21 A15|D3_22 A13|D3_23 A15|D3_30 A8|D4_1 A2|D4_2 A4|D4_3 A2|"
        "D4_4 A3|D4_5 A3|D4_6 A3|D4_7 A6|D4_8 A3|D4_9 A5|D4_10 A8|D4_11 A5|D4_12 A8|D4_13 A5|D4_14 A8|D4_15 A5|"
        "D4_16 A8|D4_17 A5|D4_18 A8|D4_19 A13|D4_20 A13|D4_21 A13|D4_22 A3|D5_1 A22|D5_2 A2|D5_3 A2|D5_4 A2|"
        "Orgin A5|Des1 A3|Des2 A3|Des3 A3|N1 A5|N2 B|N3 B|N4 B|N5 A3|N6 A3|N7 A3|N8 A3|N9 A3|N10 A3|N11 A3|"
        "N12 A3|N13 A3|N14 A3|N15 A3|N16 A3|N17 A3|N18 B|N19 B|N20 A5|N21 A10|N22 A10|N23 A5|N24 A10|D4_23 A10|"
        "D3_10 B|D3_11 B|D3_12 B|D3_13 B|D3_24 B|D3_25 B|D3_26 B|D3_27 B|D3_28 B|D3_29 B").split(u'|');
    EXPECT_EQ(tabellenform(Tabelle_B_DHL()), erwartet);
}

// No prompt, a job titled as the waybill. Without insurance neither its
// mark nor the sum prints, whatever the sum holds; a service flag marks
// only with "J", a Boolean only when true. Each group in its height; the
// number, the date and the two unshown fields are not printed.
TEST_P(DhlDruckTest, MarksAndTextsInTheirBoxesWithoutAPrompt)
{
    IniSchreiben(QStringLiteral("DHL_DruckFormat"), QStringLiteral("0"));
    druckeBeleg(5, {{QStringLiteral("Datum"), QStringLiteral("01.03.2024")},
                    {QStringLiteral("D1_1"), QStringLiteral("K4711")},
                    {QStringLiteral("D1_10"), QStringLiteral("verborgen1")},
                    {QStringLiteral("D2_9"), QStringLiteral("verborgen2")},
                    {QStringLiteral("D3_1"), QStringLiteral("J")},
                    {QStringLiteral("D3_2"), QStringLiteral("N")},
                    {QStringLiteral("D3_4"), QStringLiteral("j")},
                    {QStringLiteral("N18"), true},
                    {QStringLiteral("N19"), false},
                    {QStringLiteral("D3_13"), false},
                    {QStringLiteral("D4_23"), QStringLiteral("5000")},
                    {QStringLiteral("N5"), QStringLiteral("2")},
                    {QStringLiteral("D3_15"), QStringLiteral("Express")},
                    {QStringLiteral("N23"), QStringLiteral("14:30")}});
    ASSERT_EQ(aufnahme.jobs().size(), 1);
    EXPECT_EQ(aufnahme.jobs()[0].title, "Razazu / Versand: DHL - Frachtbrief");
    EXPECT_EQ(aufnahme.jobs()[0].options.orientation, print::Orientation::Portrait);
    EXPECT_EQ(kreuze(), (QList<QPoint>{{1810, 325}, {1950, 390}}));
    EXPECT_TRUE(texte(QStringLiteral("5000")).isEmpty());
    EXPECT_TRUE(aufnahme.hasText(QStringLiteral("K4711"), {50, 425}, 4));
    EXPECT_TRUE(aufnahme.hasText(QStringLiteral("2"), {1310, 515}, 2.8));
    EXPECT_TRUE(aufnahme.hasText(QStringLiteral("Express"), {1760, 500}, 3));
    EXPECT_TRUE(aufnahme.hasText(QStringLiteral("14:30"), {1775, 1440}, 2.5));
    for (const char *nie : {"01.03.2024", "5", "verborgen1", "verborgen2"})
        EXPECT_TRUE(texte(QString::fromLatin1(nie)).isEmpty()) << nie;
}

// With insurance its mark and the sum print, the sum 4 mm high.
TEST_P(DhlDruckTest, InsuranceBringsItsMarkAndSum)
{
    druckeBeleg(5, {{QStringLiteral("D3_13"), true}, {QStringLiteral("D4_23"), QStringLiteral("5000")}});
    EXPECT_EQ(kreuze(), (QList<QPoint>{{30, 300}}));
    EXPECT_TRUE(aufnahme.hasText(QStringLiteral("5000"), {320, 290}, 4));
}

// Every job states its orientation: a waybill across, then a parcel card,
// which offers no choice, prints the card upright.
TEST_P(DhlDruckTest, ALandscapeWaybillLeavesTheNextPrintUpright)
{
    daten->datenbank.createTable(Tabelle_B_PACKET());
    daten->datenbank.execute(QStringLiteral("INSERT INTO \"B_PACKET\" (\"BelegNr\", \"An_1\") VALUES (3, 'Kandrel')"));
    seitenart(QStringLiteral("PAKETKARTE"), 1);
    druckeBeleg(5, {{QStringLiteral("D1_1"), QStringLiteral("K4711")}});
    {
        const auto karte = druckdialog(Paketkarte(), daten->datenbank, 3);
        ScriptedDialogs dialoge;
        dialoge.answerMessage(QStringLiteral("Bitte Paketkarte in den Drucker einlegen !"), ui::ModalResult::Ok);
        karte->BtnOK->click();
        EXPECT_TRUE(dialoge.allAnswered());
    }
    ASSERT_EQ(aufnahme.jobs().size(), 2);
    EXPECT_EQ(aufnahme.jobs()[0].options.orientation, print::Orientation::Landscape);
    EXPECT_EQ(aufnahme.jobs()[1].options.orientation, print::Orientation::Portrait);
    EXPECT_EQ(aufnahme.jobs()[1].title, "Razazu / Versand: Paketkarte");
}

// The row "DHL - FRACHTBRIEF" gives the copies, each a job of its own;
// without it "&OK" prints nothing and closes. Nothing is asked, and no
// other page kind's row is made or changed.
TEST_P(DhlDruckTest, CopiesAsItsRowSays)
{
    daten->beleg(5, {{QStringLiteral("D1_1"), QStringLiteral("K4711")}});
    seitenart(QStringLiteral("UPS - FRACHTBRIEF"), 3, 7, 8);
    struct Fall
    {
        const char *name;
        int kopien;   // -1: no row
    };
    for (const Fall fall : {Fall{"two copies", 2}, Fall{"no copies", 0}, Fall{"no row", -1}}) {
        SCOPED_TRACE(fall.name);
        aufnahme.clear();
        benutzer.execute(QStringLiteral("DELETE FROM \"S_BENUTZ\" WHERE \"name\" = ?"), {zeile});
        if (fall.kopien >= 0)
            seitenart(zeile, fall.kopien);
        auto d = dialog(5);
        ScriptedDialogs dialoge;
        d->BtnOK->click();
        EXPECT_TRUE(dialoge.shown().empty());
        EXPECT_FALSE(d->isVisible());
        EXPECT_EQ(aufnahme.jobs().size(), std::max(fall.kopien, 0));
        EXPECT_EQ(texte(QStringLiteral("K4711")).size(), std::max(fall.kopien, 0));
        EXPECT_EQ(seitenartZeilen(), fall.kopien >= 0 ? 2 : 1);
        EXPECT_EQ(db::Query::scalar(benutzer, QStringLiteral("SELECT \"Anzahl_Kopien\" FROM \"S_BENUTZ\" WHERE "
                                                             "\"name\" = 'UPS - FRACHTBRIEF'"))
                      .toInt(),
                  3);
    }
}

// Opening asks for a printer only where the row "DHL - FRACHTBRIEF" names
// none; without the row it asks nothing and writes no other page kind's
// row.
TEST_P(DhlDruckTest, OpeningTestsThePrinterOfItsRowOnly)
{
    daten->beleg(5);
    druckerpruefungNurIhrerZeile(*this, zeile, QStringLiteral("-1"), [this] { return dialog(5); });
}

// The openers title the dialog each their way; its buttons carry their
// accelerators and its progress bar shows from the start. An unknown
// number shows no dialog and says it is gone.
TEST_P(DhlDruckTest, TheDialogOnTheNumberItsOpenerGives)
{
    daten->beleg(17);
    ModalForms formulare;
    QStringList titel;
    formulare.whenShown<TfrmBelegdruck>([&](TfrmBelegdruck &druck) {
        titel << druck.windowTitle();
        EXPECT_EQ(druck.BtnOK->text(), "&OK");
        EXPECT_EQ(druck.BtnAbbruch->text(), "&Abbrechen");
        EXPECT_TRUE(druck.ProgressBar1->isVisible());
        druck.BtnAbbruch->click();
    });
    const Belegart::Regie &regie = DhlFrachtbrief().regie;
    Tfrmdhl_d::zeigen(17, regie.druckTitel, daten->datenbank);
    {
        // A number the store does not hold (deleted meanwhile): no dialog,
        // one message.
        RecordingDialogs meldungen;
        Tfrmdhl_d::zeigen(18, regie.druckTitel, daten->datenbank);
        EXPECT_EQ(meldungen.messages,
                  QStringList{QStringLiteral("Der Datensatz wurde inzwischen von einem anderen Benutzer gelöscht.")});
    }
    formulare.whenShown<TfrmBelegdruck>([&](TfrmBelegdruck &druck) {
        titel << druck.windowTitle();
        druck.BtnAbbruch->click();
    });
    Tfrmdhl_d::zeigen(17, regie.druckTitelEingabe, daten->datenbank);
    EXPECT_EQ(titel, QStringList({QStringLiteral("Druck DHL - Frachtbrief - Belegnummer: 17"),
                                  QStringLiteral("DHL - Frachtbrief - Belegnummer: 17")}));
}

// Every box filled, read back from the PDF across: the sender's customer
// number where the recording put it (RAZAZU_DHL_PDF keeps a copy to look
// at).
TEST_P(DhlDruckTest, ThePdfIsLandscapeWithTheWaybillInItsBoxes)
{
    QList<std::pair<QString, QVariant>> felder = jedesFeldGefuellt(Tabelle_B_DHL(), {QStringLiteral("D1_1")});
    felder << std::pair{QStringLiteral("D1_1"), QVariant(QStringLiteral("Absender1"))};
    daten->beleg(5, felder);
    const PdfWords woerter = alsPdf(QStringLiteral("dhl.pdf"), "RAZAZU_DHL_PDF", [this] { drucken(*dialog(5)); });
    if (!woerter.error.isEmpty())
        GTEST_SKIP() << woerter.error.toStdString();
    ASSERT_EQ(woerter.pages.size(), 1);
    EXPECT_NEAR(woerter.pages[0].width(), 2970, 5);
    const PdfWord *absender = woerter.find(QStringLiteral("Absender1"));
    ASSERT_NE(absender, nullptr);
    EXPECT_NEAR(absender->xMin, 50, 3);
    EXPECT_NEAR(absender->yMin, 425, 10);
}

// The register's "&Drucken" and the entry form's open the dialog on the
// waybill under their captions.
TEST_P(DhlDruckTest, RegisterAndEntryFormOpenThePrint)
{
    daten->beleg(17);
    TfrmRegieDHL regie(daten->datenbank);
    regie.show();
    ASSERT_TRUE(regie.kopf().findKey({17}));
    EXPECT_EQ(druckdialogTitel(regie, QStringLiteral("BelegNr: 17")),
              QStringList({QStringLiteral("Druck DHL - Frachtbrief - Belegnummer: 17"), QStringLiteral("DHL - Frachtbrief - Belegnummer: 17")}));
}

SPEICHER_TESTS(DhlDruckTest);

} // namespace dhldruck
