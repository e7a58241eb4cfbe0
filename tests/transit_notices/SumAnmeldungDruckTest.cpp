/*
 * Prints a summary declaration through the print dialog and compares the recorded jobs and texts
 * with what the document holds. The fixture joins a data store in which document 7 is waiting with
 * a recording of everything printed. A test opens the dialog, sets the ticks, scripts the answers
 * to the prompts, clicks OK and then reads the recording. The answers have to be in place before
 * the click, because the prompts come up while the click is being handled.
 */
#include "Zollmitteilungsdaten.h"
#include "support/Druckumgebung.h"
#include "support/PdfAbgleich.h"
#include "support/ScriptedDialogs.h"

#include "common/druck/TfrmBelegdruck.h"
#include "transit_notices/Zollmitteilungen.h"

#include <QCheckBox>
#include <QPushButton>

namespace sumanmeldungdruck {

const QString vorne = QStringLiteral("SummarischeAnmeldung");
const QString hinten = QStringLiteral("Summarische Rückseite");
const QString frageVorne = QStringLiteral("Bitte Formular Summarische Anmeldung in den Drucker einlegen !");
const QString frageHinten = QStringLiteral("Bitte Rückseite der Summarischen Anmeldung in Drucker einlegen !");

class SumAnmeldungDruckTest : public ZollmitteilungTest, public Druckumgebung
{
protected:
    SumAnmeldungDruckTest() : Druckumgebung({vorne, hinten}) {}
    void SetUp() override
    {
        // A skip in the base's SetUp leaves just that function, so this one has to check for it
        // and stop before it touches the store.
        ZollmitteilungTest::SetUp();
        if (IsSkipped())
            return;
        // The values cover the cases the tests look for: flags with "J" and with "N", field names
        // with a leading digit, a hyphen and a slash, a fourth line without a place, and "Zollamt"
        // as the mark of the back.
        daten->notiz(QStringLiteral("SummarAnmeldung"), 7,
                     {{QStringLiteral("BefordMittel"), QStringLiteral("LKW HH-AB 123")},
                      {QStringLiteral("UebereinstFrachtbr"), QStringLiteral("J")},
                      {QStringLiteral("UebereinstVorpapier"), QStringLiteral("N")},
                      {QStringLiteral("20TagAbgaAbmeld"), QStringLiteral("J")},
                      {QStringLiteral("Versendungs-/Ausfuhrland"), QStringLiteral("Polen")},
                      {QStringLiteral("Vorpapier4"), QStringLiteral("Vierte Zeile")},
                      {QStringLiteral("ZollDatumUnter1"), QStringLiteral("Zollamt")}});
    }
    std::unique_ptr<TfrmBelegdruck> dialog() { return druckdialog(SummarischeAnmeldung(), daten->datenbank, 7); }
};

// Each side as often as its own row says, each copy a job of its own titled
// without the program's prefix; the back only where ticked and where its row
// exists (nothing makes it); a cancelled question leaves out its side alone.
TEST_P(SumAnmeldungDruckTest, EachSidePrintsItsOwnCopies)
{
    struct Fall
    {
        const char *name;
        int vorneKopien;
        int hintenKopien;       // -1: no row
        bool rueckseite;        // ticked
        bool vorneAbbrechen;
        int vorneAuftraege;
        int hintenAuftraege;
    };
    // In "three fronts, two backs" the titles must read three times front, then twice back. In
    // "the front cancelled" the row asks for two fronts, none of them comes, and the back still
    // prints once.
    const Fall faelle[] = {
        {"front only by default", 1, 1, false, false, 1, 0},
        {"three fronts, two backs", 3, 2, true, false, 3, 2},
        {"no back row", 1, -1, true, false, 1, 0},
        {"the front cancelled", 2, 1, true, true, 0, 1},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        aufnahme.clear();
        // The cases share one store. "no back row" follows a case that has set a back row, so
        // without this the old row would still be there.
        benutzer.execute(QStringLiteral("DELETE FROM \"S_BENUTZ\""));
        seitenart(vorne, fall.vorneKopien);
        if (fall.hintenKopien >= 0)
            seitenart(hinten, fall.hintenKopien);
        auto d = dialog();
        EXPECT_EQ(d->windowTitle(), "SUMMARISCHE ANMELDUNG - DRUCK");
        QCheckBox *vorderseite = d->haekchen(QStringLiteral("CheckBox1"));
        QCheckBox *rueckseite = d->haekchen(QStringLiteral("CheckBox2"));
        ASSERT_TRUE(vorderseite && rueckseite);
        EXPECT_EQ(vorderseite->text(), "Summarische Anmeldung");
        EXPECT_TRUE(vorderseite->isChecked());
        EXPECT_EQ(rueckseite->text(), "Rückseite");
        EXPECT_FALSE(rueckseite->isChecked());
        rueckseite->setChecked(fall.rueckseite);
        ScriptedDialogs dialoge;
        dialoge.answerMessage(frageVorne, fall.vorneAbbrechen ? ui::ModalResult::Cancel : ui::ModalResult::Ok);
        // The back's question is expected just where a back can print. A ticked back without a row
        // must raise no question, and an answer scripted for it would be left over and fail the
        // check of allAnswered below.
        if (fall.rueckseite && fall.hintenKopien >= 0)
            dialoge.answerMessage(frageHinten, ui::ModalResult::Ok);
        d->BtnOK->click();
        EXPECT_TRUE(dialoge.allAnswered());
        QStringList titel;
        for (const auto &auftrag : aufnahme.jobs())
            titel << auftrag.title;
        QStringList erwartet;
        for (int i = 0; i < fall.vorneAuftraege; ++i)
            erwartet << QStringLiteral("Summarische Anmeldung");
        for (int i = 0; i < fall.hintenAuftraege; ++i)
            erwartet << QStringLiteral("Summarische Anmeldung - Rückseite");
        EXPECT_EQ(titel, erwartet);
        // "Zollamt" stands on the back and not on the front, so its count is the number of backs
        // printed, two in the second case.
        EXPECT_EQ(texte(QStringLiteral("Zollamt")).size(), fall.hintenAuftraege);
        // With no back row the count must still be one after printing: neither the dialog nor the
        // run may have added the missing row.
        EXPECT_EQ(seitenartZeilen(), fall.hintenKopien >= 0 ? 2 : 1);
    }
}

// The values at their places on the front: a flag holding "J" prints "X",
// "N" nothing; the odd field name prints like any other; the fourth line of
// the previous documents has no place and prints nothing.
TEST_P(SumAnmeldungDruckTest, TheFrontPrintsItsValuesAndTicks)
{
    auto d = dialog();
    ScriptedDialogs dialoge;
    dialoge.answerMessage(frageVorne, ui::ModalResult::Ok);
    d->BtnOK->click();
    ASSERT_EQ(aufnahme.jobs().size(), 1);
    EXPECT_EQ(einText(QStringLiteral("LKW HH-AB 123")).position, QPoint(250, 540));
    EXPECT_EQ(einText(QStringLiteral("Polen")).position, QPoint(250, 620));
    // The document holds two flags with "J" and one with "N", so two of the three places checked
    // carry an "X" and the one at (1000, 460) stays empty.
    EXPECT_EQ(texteAn(QPoint(750, 460)), QStringList{QStringLiteral("X")});
    EXPECT_EQ(texteAn(QPoint(1000, 460)), QStringList());
    EXPECT_EQ(texteAn(QPoint(250, 2220)), QStringList{QStringLiteral("X")});
    EXPECT_TRUE(texte(QStringLiteral("Vierte Zeile")).isEmpty());
    EXPECT_DOUBLE_EQ(einText(QStringLiteral("Polen")).characterHeight, 40);
}

// Both sides as PDF pages: every value recorded stands in the PDF where the
// recording has it (RAZAZU_SUMANMELDUNG_PDF names a copy to look at).
TEST_P(SumAnmeldungDruckTest, BothSidesAsPdf)
{
    // The back has no row until a test makes one. Without this line the ticked back would not
    // print, and the count of two pages below would fail.
    seitenart(hinten, 1);
    daten->vollerBeleg(QStringLiteral("SummarAnmeldung"), 8);
    int seiten = 0;
    const PdfWords woerter = alsPdf(QStringLiteral("summarisch.pdf"), "RAZAZU_SUMANMELDUNG_PDF", [this] {
        auto d = druckdialog(SummarischeAnmeldung(), daten->datenbank, 8);
        d->haekchen(QStringLiteral("CheckBox2"))->setChecked(true);
        ScriptedDialogs dialoge;
        dialoge.answerMessage(frageVorne, ui::ModalResult::Ok).answerMessage(frageHinten, ui::ModalResult::Ok);
        d->BtnOK->click();
    }, &seiten);
    // When the PDF could not be read back there is nothing to compare, so the test is skipped with
    // the reason instead of failing. This has to come before the counts are checked.
    if (!woerter.error.isEmpty())
        GTEST_SKIP() << woerter.error.toStdString();
    EXPECT_EQ(seiten, 2);
    // Asking for more than five matches keeps the test from passing on pages that are almost
    // empty.
    EXPECT_GT(aufgenommeneTexteImPdf(aufnahme, woerter, 3), 5);
}

SPEICHER_TESTS(SumAnmeldungDruckTest);

} // namespace sumanmeldungdruck
