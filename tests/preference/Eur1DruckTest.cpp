/*
 * Prints EUR.1 certificate 7 through the print dialog and checks what was recorded: how many jobs,
 * which texts, and where they stand. The fixture joins a certificate store with a print
 * environment, whose page rows, ini file and job recording the tests change between cases. A test
 * sets certificate, rows and ini entry first, then opens the dialog, scripts the prompts and
 * clicks OK; where opening itself asks something, the script comes before the dialog. One test
 * reads the words back from a PDF, another reaches the dialog through the register.
 */
#include "Eur1daten.h"
#include "support/Druckumgebung.h"
#include "support/ModalForms.h"
#include "support/ScriptedDialogs.h"

#include "common/dienste/Ini.h"
#include "common/dienste/RadioGroup.h"
#include "common/druck/TfrmBelegdruck.h"
#include "platform/db/Query.h"
#include "preference/Eur1.h"
#include "preference/TfrmRegieEUR1.h"
#include "platform/ui/StatusBar.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace eur1druck {

const QString vorne = QStringLiteral("EUR1");
const QString hinten = QStringLiteral("EUR RÜCKSEITE");
// The two prompts are written differently, "EUR. 1" here and "EUR.1" for the back. The scripted
// answers are given by this text, so a change of wording in the program has to be followed here.
const QString frageVorne = QStringLiteral("Bitte Formular EUR. 1 in Drucker einlegen !");
const QString frageHinten = QStringLiteral("Bitte Formular EUR.1 Rückseite in Drucker einlegen !");

// Certificate data come from one base, page rows and recorded jobs from the other. Each test body
// runs once per data store.
class Eur1DruckTest : public Eur1Test, public Druckumgebung
{
protected:
    // Tests that never call seitenart() still expect both pages to print, which a page without a
    // row would not do.
    Eur1DruckTest() : Druckumgebung({vorne, hinten}) {}
    void SetUp() override
    {
        // This override replaces the base's set-up, so it has to be called explicitly.
        Eur1Test::SetUp();
        // A layout choice left by an earlier test would move the boxes. Where there is no file the
        // removal merely returns false, which does no harm.
        QFile::remove(IniDateiName());
    }

    // Certificate 7 with boxes 11 and 12 and the back's lines.
    void bescheinigung(const QList<std::pair<QString, QString>> &rueckseite = {{QStringLiteral("we13_1"),
                                                                                 QStringLiteral("Tatsache 1")}})
    {
        // Every value is a different text, because the tests find a printed line by its text
        // alone. "Schulze" stands on the back, the others on the front.
        QList<std::pair<QString, QString>> felder{
            {QStringLiteral("we1_1"), QStringLiteral("Exporteur")}, {QStringLiteral("we11_1"), QStringLiteral("EX A")},
            {QStringLiteral("we11_2"), QStringLiteral("4711")},     {QStringLiteral("we12_1"), QStringLiteral("Hamburg")},
            {QStringLiteral("we12_2"), QStringLiteral("Meier")},    {QStringLiteral("we15_2"), QStringLiteral("Schulze")}};
        // The default line in we13_1 is what makes the back printable; we15_2 alone does not.
        daten->bescheinigung(7, QStringLiteral("Kunde"), felder + rueckseite);
    }
    // Builds a new dialog on every call, so ini entry, rows and certificate are set before it.
    std::unique_ptr<TfrmBelegdruck> dialog() { return druckdialog(Eur1Bescheinigung(), daten->datenbank, 7); }
};

// "EURDruck" chooses where boxes 11 and 12 go: nothing chosen ("-1", no key)
// and item 0 print layout 1. The front stands 23 mm higher than its
// positions, on top of its row's offsets; box 11's number is smaller.
TEST_P(Eur1DruckTest, BoxesElevenAndTwelveFollowThePublisherLayout)
{
    struct Fall
    {
        const char *gespeichert;   // nullptr: no key
        // Item index the radio group shows, -1 for no choice.
        int gezeigt;
        // Positions are in tenths of a millimetre, before the front's shift and the row's offsets.
        QPoint we11_1;
        QPoint we12_2;
        QPoint we15_2;
    };
    const Fall faelle[] = {
        {nullptr, -1, {380, 2800}, {1440, 3060}, {1060, 2420}},
        {"-1", -1, {380, 2800}, {1440, 3060}, {1060, 2420}},
        {"0", 0, {380, 2800}, {1440, 3060}, {1060, 2420}},
        {"1", 1, {410, 2720}, {1440, 3050}, {1060, 2210}},
        {"2", 2, {330, 2740}, {1440, 2980}, {1060, 2380}},
    };
    bescheinigung();
    // The two rows get different offsets, so a page using the other's row would show up in the
    // device positions.
    seitenart(vorne, 1, 10, 20);
    seitenart(hinten, 1, 30, 40);
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.gespeichert ? fall.gespeichert : "no key");
        aufnahme.clear();
        // Takes away the previous case's key, so that the nullptr case really has none.
        QFile::remove(IniDateiName());
        if (fall.gespeichert)
            IniSchreiben(QStringLiteral("EURDruck"), QString::fromLatin1(fall.gespeichert));
        auto d = dialog();
        RadioGroup *verlag = d->wahl(QStringLiteral("RadioGroupVerlag"));
        ASSERT_NE(verlag, nullptr);
        EXPECT_EQ(verlag->title(), "Auswahl vom Verlag");
        EXPECT_EQ(verlag->itemIndex(), fall.gezeigt);
        ScriptedDialogs dialoge;
        dialoge.answerMessage(frageVorne, ui::ModalResult::Ok);
        dialoge.answerMessage(frageHinten, ui::ModalResult::Ok);
        d->BtnOK->click();
        // Stops here on a wrong count, as the checks below index into what was printed.
        ASSERT_EQ(aufnahme.jobs().size(), 2);
        for (const auto &auftrag : aufnahme.jobs())
            EXPECT_EQ(auftrag.title, "Razazu / Versand: EUR 1");
        const auto art = texte(QStringLiteral("EX A"));
        const auto unterschrift = texte(QStringLiteral("Meier"));
        const auto nummer = texte(QStringLiteral("4711"));
        const auto rueckseite = texte(QStringLiteral("Schulze"));
        ASSERT_EQ(art.size(), 1);
        ASSERT_EQ(unterschrift.size(), 1);
        ASSERT_EQ(nummer.size(), 1);
        ASSERT_EQ(rueckseite.size(), 1);
        EXPECT_EQ(art[0].position, fall.we11_1);
        EXPECT_EQ(unterschrift[0].position, fall.we12_2);
        // The row's x offset is subtracted and its y offset added: in layout 1, (1440, 3060)
        // becomes (1430, 2850), that is 3060 - 230 + 20.
        EXPECT_EQ(unterschrift[0].device, fall.we12_2 + QPoint(-10, -230 + 20)) << "23 mm higher on the front";
        EXPECT_DOUBLE_EQ(nummer[0].characterHeight, 30);
        EXPECT_DOUBLE_EQ(art[0].characterHeight, 35);
        // Jobs count from 0 here, so the back is the second job, after the front.
        EXPECT_EQ(rueckseite[0].job, 1);
        EXPECT_EQ(rueckseite[0].position, fall.we15_2);
        // With offsets 30 and 40, layout 1 gives (1030, 2460).
        EXPECT_EQ(rueckseite[0].device, fall.we15_2 + QPoint(-30, 40)) << "the back without the shift";
    }
    // A click is kept for the next print.
    auto d = dialog();
    d->wahl(QStringLiteral("RadioGroupVerlag"))->button(1)->click();
    // The last case left "2" in the file, so "1" can only come from the click, without any
    // printing.
    EXPECT_EQ(IniLesen(QStringLiteral("EURDruck"), {}), "1");
}

// The back side can be printed only when one of its four first lines holds
// text; its other lines do not count.
TEST_P(Eur1DruckTest, TheBackNeedsOneOfItsFourFirstLines)
{
    struct Fall
    {
        const char *feld;   // nullptr: none
        bool moeglich;
    };
    for (const Fall &fall : {Fall{nullptr, false}, Fall{"we13_1", true}, Fall{"we13_2", true}, Fall{"we14_1", true},
                             Fall{"we14_2", true}, Fall{"We13_5", false}, Fall{"we13_3", false},
                             Fall{"We14_5", false}, Fall{"we15_1", false}}) {
        SCOPED_TRACE(fall.feld ? fall.feld : "none");
        // Each case enters certificate 7 afresh; the old one would otherwise remain with its back
        // lines.
        daten->datenbank.execute(QStringLiteral("DELETE FROM \"EUR1\""));
        QList<std::pair<QString, QString>> rueckseite;
        if (fall.feld)
            rueckseite << std::pair{QString::fromLatin1(fall.feld), QStringLiteral("Text")};
        // we15_2 is filled in every case, so the case without a field also shows that this line
        // does not count.
        bescheinigung(rueckseite);
        auto d = dialog();
        QCheckBox *vorderseite = d->haekchen(QStringLiteral("CheckBox1"));
        QCheckBox *erklaerung = d->haekchen(QStringLiteral("CheckBox2"));
        ASSERT_TRUE(vorderseite && erklaerung);
        EXPECT_EQ(vorderseite->text(), "Warenverkehrsbescheinigung");
        EXPECT_TRUE(vorderseite->isChecked());
        EXPECT_EQ(erklaerung->text(), "Erklärung des Ausführers / Exporteurs");
        // Where the back is not possible its tick is both off and disabled, so OK prints the front
        // alone.
        EXPECT_EQ(erklaerung->isChecked(), fall.moeglich);
        EXPECT_EQ(erklaerung->isEnabled(), fall.moeglich);
        aufnahme.clear();
        ScriptedDialogs dialoge;
        dialoge.answerMessage(frageVorne, ui::ModalResult::Ok);
        if (fall.moeglich)
            dialoge.answerMessage(frageHinten, ui::ModalResult::Ok);
        d->BtnOK->click();
        EXPECT_EQ(aufnahme.jobs().size(), fall.moeglich ? 2 : 1);
    }
}

// The front as often as its row says, each its own job, the back once;
// a page whose row is missing is left out without a word, and nothing
// makes a row for it.
TEST_P(Eur1DruckTest, CopiesAndMissingRows)
{
    struct Fall
    {
        const char *name;
        // The row's copy count; the back's is set to 2 once to show that it still prints once.
        int vorneKopien;     // -1: no row
        int hintenKopien;    // -1: no row
        int vorneAuftraege;
        int hintenAuftraege;
    };
    const Fall faelle[] = {
        {"three copies", 3, 2, 3, 1},
        {"no copies", 0, 1, 0, 1},
        {"no back row", 1, -1, 1, 0},
        {"no front row", -1, 1, 0, 1},
    };
    bescheinigung();
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        aufnahme.clear();
        benutzer.execute(QStringLiteral("DELETE FROM \"S_BENUTZ\""));
        if (fall.vorneKopien >= 0)
            seitenart(vorne, fall.vorneKopien);
        if (fall.hintenKopien >= 0)
            seitenart(hinten, fall.hintenKopien);
        auto d = dialog();
        ScriptedDialogs dialoge;
        // The prompt depends on the row, not on its count: with 0 copies it still comes, and
        // nothing is printed after it.
        if (fall.vorneKopien >= 0)
            dialoge.answerMessage(frageVorne, ui::ModalResult::Ok);
        if (fall.hintenKopien >= 0)
            dialoge.answerMessage(frageHinten, ui::ModalResult::Ok);
        d->BtnOK->click();
        EXPECT_TRUE(dialoge.allAnswered());
        EXPECT_EQ(texte(QStringLiteral("Exporteur")).size(), fall.vorneAuftraege);
        EXPECT_EQ(texte(QStringLiteral("Schulze")).size(), fall.hintenAuftraege);
        // For "three copies" this is 3 + 1 = 4 jobs, one for each copy.
        EXPECT_EQ(aufnahme.jobs().size(), fall.vorneAuftraege + fall.hintenAuftraege);
        const int zeilen = (fall.vorneKopien >= 0) + (fall.hintenKopien >= 0);
        EXPECT_EQ(seitenartZeilen(), zeilen);
    }
}

// Opening tests the printer of the row "EUR1" only: without a printer
// there it asks and stores the choice in that row; without the row it asks
// nothing and writes no row, the back side's included.
TEST_P(Eur1DruckTest, TheOpeningPrinterTestWorksOnTheFrontsRowOnly)
{
    bescheinigung();
    {
        // A port name such as "LPT1" counts as no printer chosen.
        seitenart(vorne, 1, 0, 0, QStringLiteral("LPT1"));
        seitenart(hinten, 1, 0, 0, QStringLiteral("-1"));
        // The script must stand before the dialog is built, because the printer test runs on
        // opening.
        ScriptedDialogs dialoge;
        dialoge.answerMessage(QStringLiteral("Es wurde kein Drucker ausgewählt!"), ui::ModalResult::Ok);
        dialoge.answerPrinterSetup(QStringLiteral("Nadel"));
        auto d = dialog();
        EXPECT_TRUE(dialoge.allAnswered());
        EXPECT_EQ(schnittstelle(vorne), "Nadel");
        EXPECT_EQ(schnittstelle(hinten), "-1");
        EXPECT_EQ(d->StatusBar1->panelText(0), "Drucker: Nadel");
    }
    // Only the back's row is left now, still with "-1", which must neither raise a question nor be
    // changed.
    benutzer.execute(QStringLiteral("DELETE FROM \"S_BENUTZ\" WHERE \"name\" = ?"), {vorne});
    ScriptedDialogs dialoge;
    auto d = dialog();
    EXPECT_TRUE(dialoge.shown().empty());
    EXPECT_EQ(seitenartZeilen(), 1);
    EXPECT_EQ(schnittstelle(hinten), "-1");
}

// Read back from the PDF: the front's exporter 23 mm above its position on
// the first page, the back's signature where layout 1 has it on the second.
TEST_P(Eur1DruckTest, ThePdfShowsBothPagesWhereTheFormWantsThem)
{
    if (GetParam() == Speicher::PostgreSQL)
        GTEST_SKIP() << "the store plays no part in where the words stand";
    bescheinigung();
    const PdfWords woerter = alsPdf(QStringLiteral("eur1.pdf"), "RAZAZU_EUR1_PDF", [this] {
        auto d = dialog();
        ScriptedDialogs dialoge;
        dialoge.answerMessage(frageVorne, ui::ModalResult::Ok);
        dialoge.answerMessage(frageHinten, ui::ModalResult::Ok);
        d->BtnOK->click();
    });
    // When the PDF cannot be read back, the test is skipped rather than failed.
    if (!woerter.error.isEmpty())
        GTEST_SKIP() << woerter.error.toStdString();
    ASSERT_EQ(woerter.pages.size(), 2);
    const PdfWord *exporteur = woerter.find(QStringLiteral("Exporteur"));
    const PdfWord *unterschrift = woerter.find(QStringLiteral("Schulze"));
    ASSERT_TRUE(exporteur && unterschrift);
    EXPECT_EQ(exporteur->page, 1);
    EXPECT_NEAR(exporteur->xMin, 280, 5);
    // Expected at 410 - 230 = 180, give or take 10; PDF pages count from 1, unlike the recorded
    // jobs.
    EXPECT_NEAR(exporteur->yMin, 410 - 230, 10);
    EXPECT_EQ(unterschrift->page, 2);
    EXPECT_NEAR(unterschrift->xMin, 1060, 5);
    // No "EURDruck" key is set, so layout 1 applies, and the back has no shift to subtract.
    EXPECT_NEAR(unterschrift->yMin, 2420, 10);
}

// The register's "&Drucken" opens the declared dialog on the current
// certificate, captioned with its number; "... einrichten" gives both rows
// the printer chosen.
TEST_P(Eur1DruckTest, TheRegistersPrintOpensTheDialogAndSetsUpBothRows)
{
    bescheinigung();
    TfrmRegieEUR1 regie(daten->datenbank);
    // The register prints the record it stands on, so it is moved to certificate 7 first.
    ASSERT_TRUE(regie.kopf().findKey({7}));
    ModalForms formulare;
    QString titel;
    QString name;
    // Runs while the dialog is open inside Drucken() and has to close it, or the call would not
    // return. Caption and name are copied out because they are checked afterwards.
    formulare.whenShown<TfrmBelegdruck>([&](TfrmBelegdruck &druck) {
        titel = druck.windowTitle();
        name = druck.objectName();
        EXPECT_EQ(druck.lblBelegNr->text(), "7");
        ScriptedDialogs dialoge;
        dialoge.answerPrinterSetup(QStringLiteral("Nadel"));
        druck.mnuDruckerEinrichten->trigger();
        druck.BtnAbbruch->click();
    });
    regie.Drucken();
    EXPECT_EQ(titel, "Druck Eur1 - Belegnummer: 7");
    EXPECT_EQ(name, "TfrmEur1_d");
    EXPECT_TRUE(aufnahme.jobs().isEmpty());
    // One set-up must have reached both rows, front and back, hence 2.
    EXPECT_EQ(db::Query::scalar(benutzer, QStringLiteral("SELECT COUNT(*) FROM \"S_BENUTZ\" WHERE \"schnittst\" = "
                                                         "'Nadel'"))
                  .toInt(),
              2);
}

// Supplies the stores as parameters; without an instantiation the TEST_P bodies above would not
// run.
SPEICHER_TESTS(Eur1DruckTest);

} // namespace eur1druck
