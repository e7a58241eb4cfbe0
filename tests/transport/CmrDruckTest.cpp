/*
 * Prints CMR notes through the real print dialog and checks what reached the recording in
 * `aufnahme`: jobs, texts and their positions. The usual path is to write a note through `daten`,
 * open it with dialog(), script the question about the paper and click BtnOK. The number of copies
 * comes from the print settings that seitenart() writes, so it has to be set before the click. One
 * test also sends the output to a PDF and reads the words back.
 */
#include "Cmrdaten.h"
#include "support/Druckumgebung.h"
#include "support/ModalForms.h"
#include "support/PdfWords.h"
#include "support/ScriptedDialogs.h"

#include "common/dienste/RadioGroup.h"
#include "platform/print/PdfBackend.h"
#include "common/druck/TfrmBelegdruck.h"
#include "transport/Cmr.h"
#include "transport/CmrDruck.h"
#include "transport/TfrmRegieCMR.h"

#include <QFile>
#include <QProgressBar>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

class CmrDruckTest : public CmrTest, public Druckumgebung
{
protected:
    CmrDruckTest() : Druckumgebung({QStringLiteral("CMR")}) {}
    void SetUp() override
    {
        // The base has to set up first. Two copies are then the default here, and tests that need
        // another number call seitenart() again.
        CmrTest::SetUp();
        seitenart(QStringLiteral("CMR"), 2);
    }

    std::unique_ptr<TfrmBelegdruck> dialog(int nummer, int medium)
    {
        // EXPECT and not ASSERT, because ASSERT returns without a value and this function has to
        // return the dialog.
        auto d = std::make_unique<TfrmBelegdruck>(CmrFrachtbrief(), daten->datenbank);
        EXPECT_TRUE(d->belegSuchen(nummer));
        // `medium` is an index into the radio group, where blank paper comes first and the form
        // set second.
        d->RadioGroup2->setItemIndex(medium);
        d->show();
        return d;
    }
    // Finds the texts that match exactly, in the order they were drawn. The pointers lead into the
    // recording, so they must not be used after it has been cleared or printed to again.
    QList<const print::RecordingBackend::Text *> texte(const QString &text)
    {
        QList<const print::RecordingBackend::Text *> gefunden;
        for (const auto &t : aufnahme.texts())
            if (t.text == text)
                gefunden << &t;
        return gefunden;
    }

};

// One job per sheet and copy, 11 lines to a sheet, every sheet with the whole
// header; a note without lines prints nothing and says why.
TEST_P(CmrDruckTest, SheetsAndJobsFollowTheLinesAndCopies)
{
    struct Fall
    {
        int zeilen;
        int auftraege;
    };
    // Jobs are sheets times the two copies: 11 lines fill one sheet and give 2, the twelfth line
    // starts a second sheet and gives 4.
    for (const Fall fall : {Fall{0, 0}, Fall{11, 2}, Fall{12, 4}}) {
        SCOPED_TRACE(fall.zeilen);
        // The recording and the tables outlast a pass of the loop. Without clearing them, jobs
        // would add up and number 7 would exist already.
        aufnahme.clear();
        daten->setzen(QStringLiteral("DELETE FROM \"CMR\""));
        daten->setzen(QStringLiteral("DELETE FROM \"Cmrfolg\""));
        daten->frachtbrief(7, QStringLiteral("Empfänger"), fall.zeilen);
        auto d = dialog(7, CmrMedium::Formular);
        ScriptedDialogs dialoge;
        dialoge.answerMessage(QStringLiteral("Bitte Formular Cmr in den Drucker einlegen !"), ui::ModalResult::Ok);
        if (fall.zeilen == 0)
            dialoge.answerMessage(QStringLiteral("Bitte geben Sie eine Position ein"), ui::ModalResult::Ok);
        d->BtnOK->click();
        ASSERT_EQ(aufnahme.jobs().size(), fall.auftraege);
        for (const auto &auftrag : aufnahme.jobs())
            EXPECT_EQ(auftrag.title, QStringLiteral("Razazu / Versand: CMR - Frachtbrief"));
        if (fall.zeilen == 0)
            continue;
        // The consignee on every sheet; the lines spread 11 and the rest.
        EXPECT_EQ(texte(QStringLiteral("Empfänger")).size(), fall.auftraege);
        // "Kiste 1" stands on the first sheet alone, so it appears once per copy in both cases.
        // The exact match keeps "Kiste 11" and "Kiste 12" out of the count.
        EXPECT_EQ(texte(QStringLiteral("Kiste 1")).size(), 2);
        const auto elfte = texte(QStringLiteral("Kiste 11"));
        ASSERT_EQ(elfte.size(), 2);
        // Lines are 42 units apart, so the eleventh stands ten steps below the first, at 1145 +
        // 420 = 1565.
        EXPECT_EQ(elfte[0]->position, QPoint(190, 1145 + 42 * 10));
        if (fall.zeilen == 12) {
            const auto zwoelfte = texte(QStringLiteral("Kiste 12"));
            ASSERT_EQ(zwoelfte.size(), 2);
            EXPECT_EQ(zwoelfte[0]->position, QPoint(190, 1145));
            // The second sheet is in jobs 1 and 3, counted from 0. Jobs thus run through both
            // sheets for one copy before the next copy begins, instead of printing each sheet
            // twice in a row.
            EXPECT_EQ(zwoelfte[0]->job, 1);
            EXPECT_EQ(zwoelfte[1]->job, 3);
        }
        // On the form set: no "Nr.:", no CMR number; NAT "J" ticks its box.
        EXPECT_TRUE(texte(QStringLiteral("Nr.:")).isEmpty());
        const auto kreuze = texte(QStringLiteral("X"));
        // One tick per job, so the box is marked on continuation sheets too.
        ASSERT_EQ(kreuze.size(), fall.auftraege);
        EXPECT_EQ(kreuze[0]->position, QPoint(1140, 2855));
    }
}

// The progress bar runs 10, 30, 50, 80 and 100 per cent over every sheet.
TEST_P(CmrDruckTest, ProgressRunsInItsStepsOnEverySheet)
{
    // One copy of 12 lines makes two sheets and so two jobs, enough to see the steps start over.
    seitenart(QStringLiteral("CMR"), 1);
    daten->frachtbrief(7, QStringLiteral("Empfänger"), 12);
    auto d = dialog(7, CmrMedium::WeissesPapier);
    QList<int> staende;
    QObject::connect(d->ProgressBar1, &QProgressBar::valueChanged, [&](int wert) {
        // A return of the bar to 0 also raises the signal; it is left out so that the list holds
        // the steps alone.
        if (wert > 0)
            staende << wert;
    });
    ScriptedDialogs dialoge;
    dialoge.answerMessage(QStringLiteral("Bitte Weißes Papier in den Drucker einlegen !"), ui::ModalResult::Ok);
    d->BtnOK->click();
    ASSERT_EQ(aufnahme.jobs().size(), 2);
    EXPECT_EQ(staende, QList<int>({10, 30, 50, 80, 100, 10, 30, 50, 80, 100}));
}

// The note has lines, so the empty job list is due to the copies alone. The question about the
// paper is the one dialog given an answer here.
TEST_P(CmrDruckTest, NoCopiesPrintNothingAndSayNothing)
{
    seitenart(QStringLiteral("CMR"), 0);
    daten->frachtbrief(7, QStringLiteral("Empfänger"), 3);
    auto d = dialog(7, CmrMedium::Formular);
    ScriptedDialogs dialoge;
    dialoge.answerMessage(QStringLiteral("Bitte Formular Cmr"), ui::ModalResult::Ok);
    d->BtnOK->click();
    EXPECT_TRUE(aufnahme.jobs().isEmpty());
}

// Without the row "CMR" in the user's print settings there is nothing to
// print on: no question, no job, and no row made for it.
TEST_P(CmrDruckTest, WithoutItsPrintSettingsRowNothingIsPrinted)
{
    daten->frachtbrief(7, QStringLiteral("Empfänger"), 3);
    // SetUp has written the "CMR" row, so it is removed again before the dialog is created.
    benutzer.execute(QStringLiteral("DELETE FROM \"S_BENUTZ\""));
    auto d = dialog(7, CmrMedium::Formular);
    ScriptedDialogs dialoge;
    d->BtnOK->click();
    EXPECT_TRUE(dialoge.shown().empty());
    EXPECT_TRUE(aufnahme.jobs().isEmpty());
    // The dialog closes on OK even though nothing was printed.
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(db::Query::scalar(benutzer, QStringLiteral("SELECT COUNT(*) FROM \"S_BENUTZ\"")).toInt(), 0);
}

// Blank paper: the form under the data, "Nr.:" and the CMR number; read back
// from the PDF the words stand where they were drawn.
TEST_P(CmrDruckTest, BlankPaperDrawsTheFormAndTheNumber)
{
    daten->frachtbrief(7, QStringLiteral("Empfänger"), 2);
    // No WHERE is needed, as the store holds this one note.
    daten->setzen(QStringLiteral("UPDATE \"CMR\" SET \"Nummer\" = 'DE 123456'"));
    seitenart(QStringLiteral("CMR"), 1);
    const QString datei = programm.file(QStringLiteral("cmr.pdf"));
    {
        // `pdf` points to a local object, so it is set back to null before the block ends.
        // finish() comes first so that the file is complete when it is read below.
        print::PdfBackend ausgabe(datei);
        pdf = &ausgabe;
        auto d = dialog(7, CmrMedium::WeissesPapier);
        ScriptedDialogs dialoge;
        dialoge.answerMessage(QStringLiteral("Bitte Weißes Papier in den Drucker einlegen !"), ui::ModalResult::Ok);
        d->BtnOK->click();
        ausgabe.finish();
        pdf = nullptr;
    }
    // The recording is filled even while a PDF is being written, so positions can be checked here
    // before the file is opened.
    ASSERT_EQ(aufnahme.jobs().size(), 1);
    ASSERT_EQ(texte(QStringLiteral("Nr.:")).size(), 1);
    EXPECT_EQ(texte(QStringLiteral("Nr.:"))[0]->position, QPoint(1550, 160));
    ASSERT_EQ(texte(QStringLiteral("DE 123456")).size(), 1);
    EXPECT_EQ(texte(QStringLiteral("DE 123456"))[0]->position, QPoint(1610, 150));
    EXPECT_EQ(texte(QStringLiteral("FRACHTBRIEF")).size(), 1);
    EXPECT_EQ(texte(QStringLiteral("Euro-Palette")).size(), 2);
    // With this variable set, a copy of the PDF is kept at the given path. QFile::copy does not
    // overwrite, so an existing file there stays as it is.
    if (const QString ziel = qEnvironmentVariable("RAZAZU_CMR_PDF"); !ziel.isEmpty())
        QFile::copy(datei, ziel);
    const PdfWords woerter = PdfWords::read(datei);
    // If the words cannot be extracted, the test counts as skipped; the checks on the recording
    // above have run by then.
    if (!woerter.error.isEmpty())
        GTEST_SKIP() << woerter.error.toStdString();
    ASSERT_EQ(woerter.pages.size(), 1);
    for (const QString &wort : {QStringLiteral("INTERNATIONALER"), QStringLiteral("Empfänger"), QStringLiteral("CEMT")}) {
        const PdfWord *gefunden = woerter.find(wort);
        ASSERT_NE(gefunden, nullptr) << wort.toStdString();
    }
    // The PDF is searched word by word, and "DE 123456" makes two words. "DE" starts at 1610, so
    // the digits after it must begin further right.
    const PdfWord *nummer = woerter.find(QStringLiteral("123456"));
    ASSERT_NE(nummer, nullptr);
    EXPECT_GT(nummer->xMin, 1610);
}

// The register's "&Drucken" opens the print dialog the declaration
// describes on the current note, captioned with its number.
TEST_P(CmrDruckTest, TheRegistersPrintOpensTheDeclaredDialog)
{
    daten->frachtbrief(7, QStringLiteral("Empfänger"), 2);
    TfrmRegieCMR regie(daten->datenbank);
    ASSERT_TRUE(regie.kopf().findKey({7}));
    ModalForms formulare;
    QString titel;
    QString name;
    QStringList medien;
    // -1 is no valid index, so the comparison below fails if the print dialog never opens.
    int medium = -1;
    formulare.whenShown<TfrmBelegdruck>([&](TfrmBelegdruck &druck) {
        titel = druck.windowTitle();
        name = druck.objectName();
        medien = druck.RadioGroup2->items();
        medium = druck.RadioGroup2->itemIndex();
        EXPECT_EQ(druck.lblBelegNr->text(), "7");
        EXPECT_FALSE(druck.RadioGroup1->isVisible()) << "the CMR offers no choice of sheets";
        // Cancelling ends the dialog and lets Drucken() return; the check for jobs at the end
        // shows that opening it printed nothing.
        druck.BtnAbbruch->click();
    });
    regie.Drucken();
    EXPECT_EQ(titel, "Druck Cmr - Belegnummer: 7");
    EXPECT_EQ(name, "frmCmr_d");
    EXPECT_EQ(medien, QStringList({QStringLiteral("Weißem Papier"), QStringLiteral("Formular")}));
    // The form set is the choice already made when the dialog opens.
    EXPECT_EQ(medium, CmrMedium::Formular);
    EXPECT_TRUE(aufnahme.jobs().isEmpty());
}

SPEICHER_TESTS(CmrDruckTest);

} // namespace
