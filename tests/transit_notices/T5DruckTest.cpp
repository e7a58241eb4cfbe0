/*
 * Prints T5 documents through the print dialog and checks how items spread over sheets, which
 * prompts come, and where texts stand. A test fills T5 and T5Folg, scripts the prompts, clicks OK
 * and reads the recording, where warenJeAuftrag gives one list of item texts for each job. The
 * prompts are scripted in the order of a run: sheet 1 with its printer set-up, then the
 * continuation sheets with theirs, then the form set's number.
 */
#include "T5daten.h"
#include "support/Druckumgebung.h"
#include "support/PdfWords.h"
#include "support/ScriptedDialogs.h"

#include "common/dienste/RadioGroup.h"
#include "common/druck/TfrmBelegdruck.h"
#include "transit_notices/T5.h"
#include "transit_notices/T5Druck.h"

#include <QLineEdit>

namespace t5druck {

// These are references, so nothing is copied while the program's static objects are still being
// set up, when the strings in the other source file might not have been constructed yet.
const QString &erste = T5Druckhaken::seiteErste;
const QString &folge = T5Druckhaken::seiteFolge;
const QString einlegen = QStringLiteral("Bitte Formular Einheitspapier - Razazu in den Drucker einlegen !");
const QString einlegenVonBis = QStringLiteral("Bitte Formular Einheitspapier Razazu in den Drucker einlegen !");
const QString einlegenFolge = QStringLiteral("Bitte das Ergänzungsblatt in den Drucker einlegen !");
const QString nummerFrage = QStringLiteral("Bitte Nummer - Einheitspapier eingeben :");

class T5DruckTest : public T5Test, public Druckumgebung
{
protected:
    T5DruckTest() : Druckumgebung({erste, folge}) {}

    std::unique_ptr<TfrmBelegdruck> dialog(int nummer) { return druckdialog(T5Kontrollexemplar(), daten->datenbank, nummer); }
    // The prompts of a run over sheet 1 and continuation sheets, each with
    // the printer set-up, and the form set's number.
    static void alleBlaetterBeantworten(ScriptedDialogs &dialoge)
    {
        // This fits runs that print sheet 1 and at least one continuation sheet. A run that leaves
        // out either kind gets fewer prompts and has to script its own answers.
        dialoge.answerMessage(einlegen, ui::ModalResult::Ok);
        dialoge.answerPrinterSetup(std::nullopt);
        dialoge.answerMessage(einlegenFolge, ui::ModalResult::Ok);
        dialoge.answerPrinterSetup(std::nullopt);
        dialoge.answerInput(nummerFrage, QStringLiteral("N"));
    }
    // Gives the place of the first text in the job that equals `text` as a whole, so "2" does not
    // find "Ware 2". A text that was not drawn gives (-1, -1), which no expected place matches,
    // and the failure shows it.
    QPoint stelle(int job, const QString &text) const
    {
        for (const auto &t : aufnahme.texts())
            if (t.job == job && t.text == text)
                return t.position;
        return {-1, -1};
    }
};

// One item on sheet 1, three on each continuation sheet, each sheet its own
// job titled as given; the continuation prompt and the number come once,
// before sheet 2; a continuation head carries the sheet and box 3's sheets;
// its second slot lies one block (680) below the first.
TEST_P(T5DruckTest, ItemsSpreadOneAndThree)
{
    struct Fall
    {
        int posten;
        QList<QStringList> blaetter;
    };
    // Five items need three sheets: item 1 on sheet 1, items 2 to 4 on sheet 2 and item 5 on sheet
    // 3. A single item needs no continuation sheet.
    const QList<Fall> faelle{
        {1, {{"Ware 1"}}},
        {5, {{"Ware 1"}, {"Ware 2", "Ware 3", "Ware 4"}, {"Ware 5"}}},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.posten);
        aufnahme.clear();
        // Both cases use number 8 in the same store, so header and items of the first have to go
        // before the second is written.
        daten->datenbank.execute(QStringLiteral("DELETE FROM \"T5\""));
        daten->datenbank.execute(QStringLiteral("DELETE FROM \"T5Folg\""));
        daten->t5(8, QStringLiteral("Empfaenger"), fall.posten);
        // Box 3 gets its own fixed value here. The second case looks for this "3" in the head of
        // the continuation sheet, next to the sheet's own number.
        daten->datenbank.execute(QStringLiteral("UPDATE \"T5\" SET \"f3_2\" = '3'"));
        auto d = dialog(8);
        EXPECT_EQ(d->RadioGroup1->title(), QStringLiteral("Mögliche Seiten 1 - %1. ").arg(fall.blaetter.size()));
        ScriptedDialogs dialoge;
        dialoge.answerMessage(einlegen, ui::ModalResult::Ok);
        dialoge.answerPrinterSetup(std::nullopt);
        if (fall.posten > 1) {
            dialoge.answerMessage(einlegenFolge, ui::ModalResult::Ok);
            dialoge.answerPrinterSetup(std::nullopt);
            dialoge.answerInput(nummerFrage, QStringLiteral("N-17"));
        }
        // isVisibleTo asks whether the field would show within the dialog, so the answer does not
        // depend on the dialog itself being on screen.
        EXPECT_EQ(d->findChild<QLineEdit *>(EinheitspapierDruck::nummerName)->isVisibleTo(d.get()), fall.posten > 1)
            << "the form set's number only from two items on";
        d->BtnOK->click();
        EXPECT_TRUE(dialoge.allAnswered());
        EXPECT_EQ(warenJeAuftrag(), fall.blaetter);
        const int n = int(fall.blaetter.size());
        // The label keeps the text of the last sheet printed. The one argument fills both places,
        // so five items give "Die 3. Seite von 3 Seiten wird gedruckt !".
        EXPECT_EQ(d->lblLauf->text(), QStringLiteral("Die %1. Seite von %1 Seiten wird gedruckt !").arg(n));
        for (const auto &job : aufnahme.jobs())
            EXPECT_EQ(job.title, "Razazu / Derazov 4.0: Einheitspapier T5");
        EXPECT_EQ(stelle(0, QStringLiteral("Ware 1")), QPoint(210, 1160));
        if (fall.posten > 1) {
            EXPECT_EQ(stelle(1, QStringLiteral("2")), QPoint(1130, 230)) << "the sheet number";
            EXPECT_EQ(stelle(1, QStringLiteral("3")), QPoint(1210, 230)) << "box 3's sheets";
            EXPECT_EQ(stelle(1, QStringLiteral("Ware 2")), QPoint(210, 580));
            EXPECT_EQ(stelle(1, QStringLiteral("Ware 3")), QPoint(210, 580 + 680));
            EXPECT_FALSE(texteVon(1).contains(QStringLiteral("N-17"))) << "the number is printed nowhere";
        }
    }
}

// Copies come from each sheet's row, all of a sheet before the next; a
// reversed range prints its first sheet once; the master asks as any
// document but prints nothing.
TEST_P(T5DruckTest, CopiesRangesAndTheMaster)
{
    daten->t5(8, QStringLiteral("Empfaenger"), 5);
    daten->t5(masterNr, QStringLiteral("Vorlage"), 1);
    {
        seitenart(erste, 2);
        auto d = dialog(8);
        ScriptedDialogs dialoge;
        alleBlaetterBeantworten(dialoge);
        d->BtnOK->click();
        EXPECT_EQ(warenJeAuftrag(), QList<QStringList>({{"Ware 1"}, {"Ware 1"}, {"Ware 2", "Ware 3", "Ware 4"}, {"Ware 5"}}));
        // The row outlives this block, so the copies go back to one for the runs that follow.
        seitenart(erste, 1);
    }
    {
        aufnahme.clear();
        auto d = dialog(8);
        d->RadioGroup1->setItemIndex(TfrmBelegdruck::VonBis);
        d->auswahlAnwenden();
        // The range 3 to 1 starts at sheet 3, which holds item 5, and stops there. Sheet 1 is not
        // printed, so its prompt is not scripted and the continuation prompt comes first.
        d->Edit2->setText(QStringLiteral("3"));
        d->Edit3->setText(QStringLiteral("1"));
        ScriptedDialogs dialoge;
        dialoge.answerMessage(einlegenFolge, ui::ModalResult::Ok);
        dialoge.answerPrinterSetup(std::nullopt);
        dialoge.answerInput(nummerFrage, QStringLiteral("N"));
        d->BtnOK->click();
        EXPECT_EQ(warenJeAuftrag(), QList<QStringList>({{"Ware 5"}}));
    }
    {
        aufnahme.clear();
        auto d = dialog(masterNr);
        ScriptedDialogs dialoge;
        dialoge.answerMessage(einlegen, ui::ModalResult::Ok);
        dialoge.answerPrinterSetup(std::nullopt);
        d->BtnOK->click();
        // Without this check an empty job list would prove little. That the answers were used up
        // shows that the run did get as far as asking.
        EXPECT_TRUE(dialoge.allAnswered());
        EXPECT_TRUE(aufnahme.jobs().isEmpty());
    }
}

// A filled T5 of four items as PDF (RAZAZU_T5_PDF names a copy to look
// at): two pages, each entry where its box is.
TEST_P(T5DruckTest, AsPdf)
{
    // Four items fill sheet 1 with one and sheet 2 with three, hence the two pages expected below.
    daten->t5(8, QStringLiteral("Empfaenger"), 4);
    daten->datenbank.execute(
        QStringLiteral("UPDATE \"T5\" SET \"f3_1\" = '1', \"f3_2\" = '2', \"F5\" = '4', \"Fa1\" = 'Zollamt', "
                       "\"F15\" = 'Deutschland', \"F17\" = 'Schweiz', \"Fwichtig_1\" = ?, \"F104_4\" = ?, "
                       "\"F106_1\" = 'Weitere', \"F110_1\" = 'Hamburg'"),
        {true, true});
    // There is no WHERE, so all four items get the same entries, and the words are found whichever
    // sheet is looked at.
    daten->datenbank.execute(QStringLiteral("UPDATE \"T5Folg\" SET \"f31_1\" = '3 Kisten', \"F33_1\" = '84314900', "
                                            "\"F35\" = '120', \"F100a_1\" = 'Ergaenzung'"));
    int seiten = 0;
    const PdfWords woerter = alsPdf(QStringLiteral("t5.pdf"), "RAZAZU_T5_PDF", [&] {
        auto d = dialog(8);
        ScriptedDialogs dialoge;
        alleBlaetterBeantworten(dialoge);
        d->BtnOK->click();
    }, &seiten);
    EXPECT_EQ(seiten, 2);
    // The PDF is searched word by word, so "3 Kisten" is looked for as "Kisten".
    for (const char *wort : {"Empfaenger", "Zollamt", "Deutschland", "Schweiz", "Weitere", "Hamburg", "Kisten",
                             "84314900", "Ergaenzung"})
        EXPECT_NE(woerter.find(QString::fromLatin1(wort)), nullptr) << wort;
}

// Tests written with TEST_P do not run until their fixture is instantiated with parameters, which
// is why this line closes the file.
SPEICHER_TESTS(T5DruckTest);

} // namespace t5druck
