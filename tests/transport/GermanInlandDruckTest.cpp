#include "GermanInlanddaten.h"
#include "support/Druckumgebung.h"
#include "support/PdfWords.h"
#include "support/ScriptedDialogs.h"

#include "common/dienste/Ini.h"
#include "common/dienste/RadioGroup.h"
#include "common/druck/TfrmBelegdruck.h"
#include "platform/print/PageGeometry.h"
#include "transport/GermanParcel.h"
#include "transport/Kurierdienst.h"
#include "transport/PaketInland.h"
#include "transport/TfrmRegieGermanParcel.h"
#include "transport/TfrmRegiePaketInland.h"

#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <optional>

namespace germaninlanddruck {

const QString germanZeile = QStringLiteral("GERMAN PARCEL");
const QString germanEinlegen = QStringLiteral("Bitte Paketaufkleber German Parcel in Drucker einlegen !");
const QString inlandZeile = QStringLiteral("POSTPAKET");
const QString inlandEinlegen = QStringLiteral("Bitte das Formular DHL PAKET in den Drucker einlegen.");

class GermanDruckTest : public Kurierdrucktest<Germandaten>
{
protected:
    GermanDruckTest() : Kurierdrucktest(GermanParcelAufkleber(), germanZeile, germanEinlegen) {}
};

// The orientation as Razazu.ini keeps it: missing means "Quer-Format", a
// value above 1 too; a negative one chooses neither, the printer keeps its
// orientation and the label prints without centring or offsets. The label
// is centred against the sheet of its orientation, moved by the row's
// offsets; its boxes stand at their places either way.
TEST_P(GermanDruckTest, TheOrientationFollowsTheIni)
{
    struct Fall
    {
        std::optional<QString> ini;
        int gewaehlt;
        print::Orientation ausrichtung;
        bool versetzt;
    };
    const Fall faelle[] = {
        {std::nullopt, 1, print::Orientation::Landscape, true},
        {QStringLiteral("0"), 0, print::Orientation::Portrait, true},
        {QStringLiteral("1"), 1, print::Orientation::Landscape, true},
        {QStringLiteral("2"), 1, print::Orientation::Landscape, true},
        {QStringLiteral("-1"), -1, print::Orientation::Portrait, false},
    };
    // Margins unlike across and upright, so the centring tells them apart.
    const QSize bedruckbar(2000, 2900);
    seitenart(germanZeile, 1, 30, 20);
    daten->beleg(5, {{QStringLiteral("GP1_6"), QStringLiteral("Zeile sechs")},
                     {QStringLiteral("GP1_7"), QStringLiteral("Zeile sieben")},
                     {QStringLiteral("Datum"), QStringLiteral("02.05.2024")},
                     {QStringLiteral("GP6_1"), QStringLiteral("Kandrel")}});
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.ini.value_or(QStringLiteral("missing")).toStdString());
        print::RecordingBackend aufgenommen(bedruckbar);
        ziel = &aufgenommen;
        // The first case finds the fresh program folder's INI without the key.
        if (fall.ini)
            IniSchreiben(QStringLiteral("German_DruckFormat"), *fall.ini);
        auto d = dialog(5);
        EXPECT_EQ(d->wahl(kurierFormatWahl)->itemIndex(), fall.gewaehlt);
        drucken(*d);
        ASSERT_EQ(aufgenommen.jobs().size(), 1);
        EXPECT_EQ(aufgenommen.jobs()[0].title, "Razazu / Versand: German Parcel");
        EXPECT_EQ(aufgenommen.jobs()[0].options.orientation, fall.ausrichtung);
        const QPoint versatz = fall.versetzt ? print::pageOffset(aufgenommen.printableArea(fall.ausrichtung), 30, 20,
                                                                 fall.ausrichtung)
                                             : QPoint();
        const auto sieben = aufgenommen.findText(QStringLiteral("Zeile sieben"));
        ASSERT_TRUE(sieben);
        EXPECT_EQ(sieben->position, QPoint(750, 560)) << "60 below line 6";
        EXPECT_EQ(sieben->device, QPoint(750, 560) + versatz);
        EXPECT_TRUE(aufgenommen.hasText(QStringLiteral("Zeile sechs"), {750, 500}, 3.5));
        EXPECT_TRUE(aufgenommen.hasText(QStringLiteral("02.05.2024"), {730, 980}, 3));
        EXPECT_TRUE(aufgenommen.hasText(QStringLiteral("Kandrel"), {950, 770}, 4));
        ziel = &aufnahme;
    }
}

// A click on the orientation writes the key at once and the next dialog
// opens with it, also when the first was cancelled.
TEST_P(GermanDruckTest, AClickKeepsTheOrientationForTheNextDialog)
{
    daten->beleg(5);
    {
        auto d = dialog(5);
        d->wahl(kurierFormatWahl)->button(0)->click();
        d->BtnAbbruch->click();
    }
    EXPECT_EQ(IniLesen(QStringLiteral("German_DruckFormat"), QStringLiteral("1")), "0");
    EXPECT_EQ(dialog(5)->wahl(kurierFormatWahl)->itemIndex(), 0);
}

// Three copies: one prompt, three jobs; cancelling the prompt prints
// nothing.
TEST_P(GermanDruckTest, CopiesAreJobsAfterOnePromptCancelledNothing)
{
    seitenart(germanZeile, 3);
    daten->beleg(5, {{QStringLiteral("GP1_1"), QStringLiteral("Kunde")}});
    {
        auto d = dialog(5);
        ScriptedDialogs dialoge;
        dialoge.answerMessage(germanEinlegen, ui::ModalResult::Cancel);
        d->BtnOK->click();
        EXPECT_TRUE(dialoge.allAnswered());
        EXPECT_TRUE(aufnahme.jobs().empty());
    }
    auto d = dialog(5);
    ScriptedDialogs dialoge;
    dialoge.answerMessage(germanEinlegen, ui::ModalResult::Ok);
    d->BtnOK->click();
    EXPECT_EQ(dialoge.shown().size(), 1u);
    EXPECT_EQ(aufnahme.jobs().size(), 3);
    EXPECT_EQ(texte(QStringLiteral("Kunde")).size(), 3);
}

// A user without the row "GERMAN PARCEL" gets it made, and the printer check
// acts on it rather than on another page kind's row.
TEST_P(GermanDruckTest, AMissingRowIsMadeAndTheCheckActsOnIt)
{
    benutzer.execute(QStringLiteral("DELETE FROM \"S_BENUTZ\""));
    seitenart(QStringLiteral("UPS - FRACHTBRIEF"), 1, 0, 0, QStringLiteral("Laser"));
    daten->beleg(5);
    druckerErfragt(5);
    EXPECT_EQ(schnittstelle(germanZeile), "Nadel");
    EXPECT_EQ(schnittstelle(QStringLiteral("UPS - FRACHTBRIEF")), "Laser");
}

// The register's "&Drucken" and the entry form's open the dialog under the
// same caption.
TEST_P(GermanDruckTest, RegisterAndEntryFormOpenThePrint)
{
    daten->beleg(17);
    TfrmRegieGermanParcel regie(daten->datenbank);
    regie.show();
    ASSERT_TRUE(regie.kopf().findKey({17}));
    const QString titel = QStringLiteral("Druck German Parcel - Belegnummer: 17");
    EXPECT_EQ(druckdialogTitel(regie, QStringLiteral("BelegNr. : 17")), QStringList({titel, titel}));
}

// Read back from the PDF the label across is a landscape page with the
// recipient where the recording put it.
TEST_P(GermanDruckTest, ThePdfIsLandscapeWithTheRecipientInPlace)
{
    daten->beleg(5, {{QStringLiteral("GP1_1"), QStringLiteral("Kandrel")}, {QStringLiteral("GP6_1"), QStringLiteral("Absender")}});
    einePdfSeite(QStringLiteral("german.pdf"), "RAZAZU_GERMAN_PDF", [this] { drucken(*dialog(5)); }, 2970,
                 QStringLiteral("Kandrel"), 750);
}

class InlandDruckTest : public Kurierdrucktest<Inlanddaten>
{
protected:
    InlandDruckTest() : Kurierdrucktest(PaketkarteInland(), inlandZeile) {}
    // "OK" with the question answered Yes.
    void jaDrucken(TfrmBelegdruck &d)
    {
        ScriptedDialogs dialoge;
        dialoge.answerMessage(inlandEinlegen, ui::ModalResult::Yes);
        d.BtnOK->click();
        EXPECT_TRUE(dialoge.allAnswered());
    }
};

// The first print of a user makes the row "POSTPAKET" with "LPT1", which is
// no printer, so the dialog asks for one at once.
TEST_P(InlandDruckTest, TheFirstPrintMakesItsRowAndAsksForAPrinter)
{
    daten->beleg(5);
    benutzer.execute(QStringLiteral("DELETE FROM \"S_BENUTZ\""));
    auto d = druckerErfragt(5);
    EXPECT_EQ(schnittstelle(inlandZeile), "Nadel");
    EXPECT_EQ(d->windowTitle(), "Druck Inlands Postpaket-Karte");
}

// Cash on delivery off: the amount and bank are left out, filled as they
// are; on: printed 3 mm high, the rest 4 mm. Three copies in the row still
// give one job; the question answered No prints nothing. The hidden choice
// is kept in DruckPOSTPAKET and shown nowhere.
TEST_P(InlandDruckTest, CashOnDeliveryOnlyWhenTickedAndOneJobWhateverTheCopies)
{
    seitenart(inlandZeile, 3);
    IniSchreiben(QStringLiteral("DruckPOSTPAKET"), QStringLiteral("1"));
    const QList<std::pair<QString, QVariant>> karte{
        {QStringLiteral("AbsenderName"), QStringLiteral("Kandrel")}, {QStringLiteral("Betrag"), QStringLiteral("99,50")},
        {QStringLiteral("Bank"), QStringLiteral("Hansabank")},       {QStringLiteral("Express"), true},
        {QStringLiteral("Sperrgut"), true}};
    daten->beleg(5, karte);
    daten->beleg(6, QList<std::pair<QString, QVariant>>(karte) << std::pair{QStringLiteral("Nachnahme"), QVariant(true)});
    {
        auto d = dialog(5);
        EXPECT_FALSE(d->wahl(QStringLiteral("RadioGroup1"))->isVisible());
        EXPECT_EQ(d->wahl(QStringLiteral("RadioGroup1"))->itemIndex(), 1);
        ScriptedDialogs dialoge;
        dialoge.answerMessage(inlandEinlegen, ui::ModalResult::No);
        d->BtnOK->click();
        EXPECT_TRUE(aufnahme.jobs().empty());
    }
    jaDrucken(*dialog(5));
    ASSERT_EQ(aufnahme.jobs().size(), 1);
    EXPECT_EQ(aufnahme.jobs()[0].title, "Razazu / Versand: PostPaket");
    EXPECT_EQ(aufnahme.jobs()[0].options.orientation, print::Orientation::Portrait);
    EXPECT_TRUE(aufnahme.hasText(QStringLiteral("Kandrel"), {650, 200}, 4));
    EXPECT_EQ(kreuze(), (QList<QPoint>{{670, 480}, {670, 900}}));
    EXPECT_TRUE(texte(QStringLiteral("99,50")).isEmpty());
    EXPECT_TRUE(texte(QStringLiteral("Hansabank")).isEmpty());

    jaDrucken(*dialog(6));
    ASSERT_EQ(aufnahme.jobs().size(), 2);
    EXPECT_TRUE(aufnahme.hasText(QStringLiteral("99,50"), {990, 690}, 3));
    EXPECT_TRUE(aufnahme.hasText(QStringLiteral("Hansabank"), {950, 730}, 3));
}

// The register's "&Drucken" and the entry form's open the dialog under the
// same caption.
TEST_P(InlandDruckTest, RegisterAndEntryFormOpenThePrint)
{
    daten->beleg(17);
    TfrmRegiePaketInland regie(daten->datenbank);
    regie.show();
    ASSERT_TRUE(regie.kopf().findKey({17}));
    const QString titel = QStringLiteral("Druck Post-Paket - Belegnummer: 17");
    EXPECT_EQ(druckdialogTitel(regie, QStringLiteral("BelegNr: 17")), QStringList({titel, titel}));
}

// A larger spalte moves the card left, a larger zeile down.
TEST_P(InlandDruckTest, TheRowsOffsetsMoveTheCard)
{
    daten->beleg(5, {{QStringLiteral("EmpfaengerName"), QStringLiteral("Kunde")}});
    jaDrucken(*dialog(5));
    seitenart(inlandZeile, 1, 10, 10);
    jaDrucken(*dialog(5));
    const auto gedruckt = texte(QStringLiteral("Kunde"));
    ASSERT_EQ(gedruckt.size(), 2);
    EXPECT_EQ(gedruckt[1].device - gedruckt[0].device, QPoint(-10, 10));
}

// Read back from the PDF the card is upright with the recipient in place.
TEST_P(InlandDruckTest, ThePdfIsUprightWithTheRecipientInPlace)
{
    daten->beleg(5, {{QStringLiteral("EmpfaengerName"), QStringLiteral("Kandrel")},
                     {QStringLiteral("AbsenderName"), QStringLiteral("Absender")},
                     {QStringLiteral("Nachnahme"), true},
                     {QStringLiteral("Betrag"), QStringLiteral("12,50")},
                     {QStringLiteral("Express"), true}});
    einePdfSeite(QStringLiteral("postpaket.pdf"), "RAZAZU_POSTPAKET_PDF", [this] { jaDrucken(*dialog(5)); }, 2100,
                 QStringLiteral("Kandrel"), 1330);
}

SPEICHER_TESTS(GermanDruckTest);
SPEICHER_TESTS(InlandDruckTest);

} // namespace germaninlanddruck
