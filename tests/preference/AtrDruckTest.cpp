/*
 * Checks the printing of the A.TR. certificate, from the print dialog to the recorded print jobs
 * and a PDF. The fixture joins the certificate data with a print environment that records each
 * text with its position. A test first stores certificate 7, then sets up the page row or the ini
 * file where it needs them, opens the dialog and scripts the answer to the paper prompt before it
 * clicks OK. Positions are in tenths of a millimetre, once as the form has them and once after the
 * shift on the device. The chosen layout lives in the ini file, which outlasts a dialog and is
 * therefore removed before each test.
 */
#include "Atrdaten.h"
#include "Einseitendruck.h"
#include "support/Druckumgebung.h"
#include "support/ModalForms.h"
#include "support/ScriptedDialogs.h"

#include "common/register/Belegformular.h"
#include "common/dienste/Ini.h"
#include "common/dienste/RadioGroup.h"
#include "common/dienste/Tabelle_S_FelderJust.h"
#include "common/druck/TfrmBelegdruck.h"
#include "common/druck/TfrmDrucker.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "preference/Atr.h"
#include "preference/TfrmRegieATR.h"

#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

namespace atrdruck {

// Name of the page kind's row. It is compared in any case when the print settings are listed, but
// shown as written here.
const QString atr = QStringLiteral("Atr");
// The scripted answers are given for this exact wording, so it has to match the prompt to the
// letter, blank before the exclamation mark included.
const QString frage = QStringLiteral("Bitte Formular A.TR. 1 in Drucker einlegen !");

class AtrDruckTest : public AtrTest, public Druckumgebung
{
protected:
    AtrDruckTest() : Druckumgebung({atr}) {}
    void SetUp() override
    {
        AtrTest::SetUp();
        // A layout chosen in an earlier test would move boxes 12 and 13; the layout test, for one,
        // ends with "0" stored.
        QFile::remove(IniDateiName());
    }

    // Certificate 7 with a value in every box, the unused fields included.
    void bescheinigung()
    {
        // Each value occurs once, so a search for a text finds exactly one box. Keep it so when
        // adding fields, as the tests insist on a single hit. The "unbenutzt" values are there to
        // be found if such a field were printed by mistake.
        daten->bescheinigung(7, QStringLiteral("Empfänger 1"),
                             {{QStringLiteral("Absender_1"), QStringLiteral("Exporteur")},
                              {QStringLiteral("Absender_5"), QStringLiteral("Absender 5")},
                              {QStringLiteral("we2_1"), QStringLiteral("CMR 12")},
                              {QStringLiteral("We2_2"), QStringLiteral("01.05.2024")},
                              {QStringLiteral("Empfaenger_8"), QStringLiteral("Empfänger 8")},
                              {QStringLiteral("Staat1"), QStringLiteral("Deutschland")},
                              {QStringLiteral("Staat2"), QStringLiteral("Türkei")},
                              {QStringLiteral("Angaben_6"), QStringLiteral("Angaben 6")},
                              {QStringLiteral("Bemerkung_1"), QStringLiteral("Bemerkung 1")},
                              {QStringLiteral("Eintrag1"), QStringLiteral("Eintrag 1")},
                              {QStringLiteral("Eintrag2"), QStringLiteral("Eintrag 2")},
                              {QStringLiteral("Eintrag3_1"), QStringLiteral("Ware 3")},
                              {QStringLiteral("Eintrag25_1"), QStringLiteral("Ware 25")},
                              {QStringLiteral("Eintrag25_2"), QStringLiteral("25 kg")},
                              {QStringLiteral("Eintrag25_3"), QStringLiteral("unbenutzt 3")},
                              {QStringLiteral("Art_Muster"), QStringLiteral("EX A")},
                              {QStringLiteral("Art_nr"), QStringLiteral("4711")},
                              {QStringLiteral("Art_vom"), QStringLiteral("02.05.2024")},
                              {QStringLiteral("Ort_datum"), QStringLiteral("Hamburg")},
                              {QStringLiteral("Unterschrift"), QStringLiteral("Meier")},
                              {QStringLiteral("N1"), QStringLiteral("unbenutzt N1")},
                              {QStringLiteral("N2"), QStringLiteral("unbenutzt N2")},
                              {QStringLiteral("Token"), QStringLiteral("unbenutzt T")}});
    }
    // Opens a new dialog on certificate 7 and hands it to the caller, so bescheinigung() has to
    // come first.
    std::unique_ptr<TfrmBelegdruck> dialog() { return druckdialog(AtrBescheinigung(), daten->datenbank, 7); }
};

// Every box where the official form has it, 3.5 mm high, the page 23 mm
// higher on top of its row's offsets; the unused fields print nothing.
TEST_P(AtrDruckTest, EveryBoxAtItsPlaceTwentyThreeMillimetresHigher)
{
    bescheinigung();
    // Offsets that differ in x and y, so that swapping them shows.
    seitenart(atr, 1, 10, 20);
    auto d = dialog();
    ScriptedDialogs dialoge;
    // Must stand before the click, because the prompt comes up while the click is still being
    // handled.
    dialoge.answerMessage(frage, ui::ModalResult::Ok);
    d->BtnOK->click();
    ASSERT_EQ(aufnahme.jobs().size(), 1);
    EXPECT_EQ(aufnahme.jobs()[0].title, "Razazu / Versand: A.T.R.");
    const std::pair<const char *, QPoint> faelle[] = {
        {"Exporteur", {280, 400}},     {"Absender 5", {280, 560}},  {"CMR 12", {1250, 540}},
        {"01.05.2024", {1720, 540}},   {"Empfänger 1", {280, 650}}, {"Empfänger 8", {280, 930}},
        {"Deutschland", {1220, 930}},  {"Türkei", {1660, 930}},     {"Angaben 6", {280, 1280}},
        {"Bemerkung 1", {1200, 1080}}, {"Eintrag 1", {280, 1500}},  {"Eintrag 2", {280, 1540}},
        {"Ware 3", {280, 1580}},       {"Ware 25", {280, 2460}},    {"25 kg", {1860, 2460}},
    };
    for (const auto &[text, platz] : faelle) {
        SCOPED_TRACE(text);
        const auto gefunden = texte(QString::fromUtf8(text));
        ASSERT_EQ(gefunden.size(), 1);
        EXPECT_EQ(gefunden[0].position, platz);
        // The row's 10 moves the print left, its 20 moves it down, and the fixed 230 lifts it:
        // "Exporteur" at 280/400 lands at 270/190.
        EXPECT_EQ(gefunden[0].device, platz + QPoint(-10, -230 + 20));
        EXPECT_DOUBLE_EQ(gefunden[0].characterHeight, 35);
    }
    for (const char *unbenutzt : {"unbenutzt 3", "unbenutzt N1", "unbenutzt N2", "unbenutzt T"})
        EXPECT_TRUE(texte(QString::fromLatin1(unbenutzt)).isEmpty()) << unbenutzt;
}

// "ATRDruck" chooses where boxes 12 and 13 go: item 0 the publishers'
// layout; item 1 and no choice (no key, "-1") the other one. A click is
// kept for the next print.
TEST_P(AtrDruckTest, BoxesTwelveAndThirteenFollowTheLayout)
{
    // One stored setting with the button it shows (-1 for none) and the places expected for boxes
    // 12 and 13.
    struct Fall
    {
        const char *gespeichert;   // nullptr: no key
        int gezeigt;
        QPoint artMuster;
        QPoint artVom;
        QPoint ortDatum;
        QPoint unterschrift;
    };
    // No choice shows no button yet prints like item 1. Item 0 sits higher by a different amount
    // per box: 4 mm for the two lines of box 12, 6 mm for place and date, 10 mm for the signature.
    const Fall faelle[] = {
        {nullptr, -1, {420, 2750}, {340, 2790}, {1430, 2890}, {1440, 3110}},
        {"-1", -1, {420, 2750}, {340, 2790}, {1430, 2890}, {1440, 3110}},
        {"0", 0, {420, 2710}, {340, 2750}, {1430, 2830}, {1440, 3010}},
        {"1", 1, {420, 2750}, {340, 2790}, {1430, 2890}, {1440, 3110}},
    };
    bescheinigung();
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.gespeichert ? fall.gespeichert : "no key");
        // Without clearing, the second case would find every text twice.
        aufnahme.clear();
        // The file has to go in every round, or the case without a key would read the value of an
        // earlier one. The key is written before the dialog opens, as the dialog shows it from the
        // start.
        QFile::remove(IniDateiName());
        if (fall.gespeichert)
            IniSchreiben(QStringLiteral("ATRDruck"), QString::fromLatin1(fall.gespeichert));
        auto d = dialog();
        RadioGroup *auswahl = d->wahl(QStringLiteral("Auswahl"));
        ASSERT_NE(auswahl, nullptr);
        EXPECT_EQ(auswahl->title(), "Auswahl");
        EXPECT_EQ(auswahl->items(), QStringList({QStringLiteral("Formularverlag 1 und 2"), QStringLiteral("Andere")}));
        EXPECT_EQ(auswahl->itemIndex(), fall.gezeigt);
        ScriptedDialogs dialoge;
        dialoge.answerMessage(frage, ui::ModalResult::Ok);
        d->BtnOK->click();
        // A failed ASSERT leaves only this lambda, so the remaining boxes of the case are still
        // checked.
        const auto pruefen = [this](const char *text, QPoint platz) {
            const auto gefunden = texte(QString::fromLatin1(text));
            ASSERT_EQ(gefunden.size(), 1) << text;
            EXPECT_EQ(gefunden[0].position, platz) << text;
        };
        pruefen("EX A", fall.artMuster);
        // The number stands 34 mm right of the kind on the same line, in both layouts: 420 + 340 =
        // 760.
        pruefen("4711", fall.artMuster + QPoint(340, 0));
        pruefen("02.05.2024", fall.artVom);
        pruefen("Hamburg", fall.ortDatum);
        pruefen("Meier", fall.unterschrift);
    }
    // The recording still holds the last case, layout 1. No row offsets are set here, so only the
    // shift counts: 3110 - 230 = 2880.
    EXPECT_EQ(texte(QStringLiteral("Meier")).value(0).device.y(), 2880) << "3110 before the shift, 2880 after it";
    auto d = dialog();
    // The file still says "1" from the last case. The click alone must store "0", without OK or a
    // print.
    d->wahl(QStringLiteral("Auswahl"))->button(0)->click();
    EXPECT_EQ(IniLesen(QStringLiteral("ATRDruck"), {}), "0");
}

// The certificate as often as the row "Atr" says, each copy its own job,
// after the prompt; Cancel there prints nothing. Without the row nothing is
// printed and nothing said, and no row is made.
TEST_P(AtrDruckTest, CopiesThePromptAndAMissingRow)
{
    bescheinigung();
    // The helper gets a function that opens the dialog, not an open dialog, so it can change the
    // row first and open several in turn.
    kopienNachDerFrage(*this, atr, frage, QStringLiteral("Exporteur"), [this] { return dialog(); });
}

// Opening tests the printer of the row "Atr" only: without a printer there
// it asks and stores the choice in that row; without the row it asks
// nothing and writes into no other page kind's row.
TEST_P(AtrDruckTest, TheOpeningPrinterTestWorksOnTheAtrRowOnly)
{
    bescheinigung();
    // Opening is itself the step under test, so the dialog must not exist before the helper has
    // prepared the printer and the row.
    druckerpruefungNurIhrerZeile(*this, atr, QStringLiteral("LPT1"), [this] { return dialog(); });
}

// The register's "&Drucken" captions the dialog with four blanks before the
// hyphen, the entry form's with five; "... parameter einstellen" shows the
// page kinds beginning with "ATR" in any case.
TEST_P(AtrDruckTest, TheCaptionsAndThePrintSettingsOfTheAtrRows)
{
    bescheinigung();
    // "ATR Test" must appear in the settings beside "Atr", and "EUR1" must be left out.
    seitenart(QStringLiteral("ATR Test"), 1);
    seitenart(QStringLiteral("EUR1"), 1);
    daten->datenbank.createTable(Tabelle_S_FelderJust());
    TfrmRegieATR regie(daten->datenbank);
    // The register prints the certificate its header table stands on, so it is placed on 7 first.
    ASSERT_TRUE(regie.kopf().findKey({7}));
    ModalForms formulare;
    QStringList titel;
    QStringList gezeigt;
    // Set up before Drucken(), which shows the dialog modally; the handler has to close it, or the
    // call would not return.
    formulare.whenShown<TfrmBelegdruck>([&](TfrmBelegdruck &druck) {
        titel << druck.windowTitle();
        EXPECT_EQ(druck.objectName(), "TfrmAtr_d");
        EXPECT_EQ(druck.lblBelegNr->text(), "7");
        EXPECT_EQ(druck.mnuDrucker->title(), "&Drucker ...");
        gezeigt = druckeinstellungenAnsehen(*druck.mnuDruckerParameter).seitenarten;
        druck.BtnAbbruch->click();
    });
    regie.Drucken();
    // Switches off the check for empty boxes, so that closing the entry form cannot bring up its
    // question.
    daten->parameter(QStringLiteral("Plausi_13"), false);
    // The register was opened before the parameter was written and has to read it again.
    regie.regie().parameter().refresh();
    Belegformular form(regie, QStringLiteral("BelegNr.: 7"));
    form.show();
    // A second handler for the dialog opened from the entry form. It only notes the caption and
    // cancels, hence two captions in the order of the calls.
    formulare.whenShown<TfrmBelegdruck>([&](TfrmBelegdruck &druck) {
        titel << druck.windowTitle();
        druck.BtnAbbruch->click();
    });
    form.Drucken();
    form.setModalResult(ui::ModalResult::Cancel);
    EXPECT_EQ(titel, QStringList({QStringLiteral("Druck A.TR.    - Belegnummer: 7"),
                                  QStringLiteral("Druck A.TR.     - Belegnummer: 7")}));
    EXPECT_EQ(gezeigt, QStringList({QStringLiteral("ATR Test"), atr}));
    // Both dialogs were cancelled, so no job may have been recorded.
    EXPECT_TRUE(aufnahme.jobs().isEmpty());
}

// Read back from the PDF: the exporter and the signature 23 mm above their
// positions, the signature where the other layout has it.
TEST_P(AtrDruckTest, ThePdfShowsTheBoxesWhereTheFormWantsThem)
{
    // Positions do not depend on the store, so one run is enough for this test.
    if (GetParam() == Speicher::PostgreSQL)
        GTEST_SKIP() << "the store plays no part in where the words stand";
    bescheinigung();
    const PdfWords woerter = alsPdf(QStringLiteral("atr.pdf"), "RAZAZU_ATR_PDF", [this] {
        auto d = dialog();
        ScriptedDialogs dialoge;
        dialoge.answerMessage(frage, ui::ModalResult::Ok);
        d->BtnOK->click();
    });
    // A PDF that could not be made or read skips the test with the reason instead of failing it.
    if (!woerter.error.isEmpty())
        GTEST_SKIP() << woerter.error.toStdString();
    ASSERT_EQ(woerter.pages.size(), 1);
    const PdfWord *exporteur = woerter.find(QStringLiteral("Exporteur"));
    const PdfWord *unterschrift = woerter.find(QStringLiteral("Meier"));
    // Both words must have been found before their coordinates are read through the pointers.
    ASSERT_TRUE(exporteur && unterschrift);
    // Half a millimetre of play across and a whole one down. With no key stored the signature
    // follows the other layout: 3110 - 230 = 2880.
    EXPECT_NEAR(exporteur->xMin, 280, 5);
    EXPECT_NEAR(exporteur->yMin, 400 - 230, 10);
    EXPECT_NEAR(unterschrift->xMin, 1440, 5);
    EXPECT_NEAR(unterschrift->yMin, 3110 - 230, 10);
}

// A TEST_P runs only for the parameters its fixture is instantiated with; here they are the stores
// that GetParam() returns.
SPEICHER_TESTS(AtrDruckTest);

} // namespace atrdruck
