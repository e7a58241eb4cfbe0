/*
 * Checks the printing of the export declaration from the print dialog to the text drawn: how
 * sheets are divided and chosen, what they carry and where, on the form set, on blank paper, in
 * the test print and as PDF. Typically a test stores a declaration, opens the dialog on it with
 * dialog(), queues answers in a ScriptedDialogs and presses a button. The answers have to be
 * queued first, because the questions come up during the click. Jobs, pages and texts then stand
 * in aufnahme, which passes of one test share and clear between them. Sheet arithmetic, range
 * reading and the pre-stamper list are also tested directly, without a dialog.
 */
#include "Ausfuhrdaten.h"
#include "support/Druckumgebung.h"
#include "support/ModalForms.h"
#include "support/PdfWords.h"
#include "support/RecordingWeitergabe.h"
#include "support/ScriptedDialogs.h"

#include "common/druck/Belegdruck.h"
#include "common/druck/Druckeinstellungen.h"
#include "common/dienste/Ini.h"
#include "common/dienste/Programmzustand.h"
#include "common/dienste/RadioGroup.h"
#include "common/dienste/Tabelle_S_BENUTZ.h"
#include "common/dienste/Tabelle_S_FelderJust.h"
#include "common/druck/TfrmDrucker.h"
#include "platform/db/Table.h"
#include "platform/print/PdfBackend.h"
#include "platform/print/RecordingBackend.h"
#include "platform/sys/UnhandledException.h"
#include "platform/ui/StatusBar.h"
#include "common/druck/TfrmBelegdruck.h"
#include "sad_export/Ausfuhranmeldung.h"
#include "sad_export/EinheitDruck.h"
#include "sad_export/TfrmRegieAE.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QAction>
#include <algorithm>
#include <stdexcept>
#include <tuple>

namespace {

// References to the header's strings; they are the keys by which seitenart() and schnittstelle()
// address the two page kinds.
const QString &erste = ausfuhrErste;
const QString &folge = ausfuhrFolge;

// Joins two bases: AusfuhrTest brings the store, Druckumgebung the print surroundings for the two
// page kinds. The erklaerung() here hides nothing of the one in Ausfuhrdaten, which is a member of
// daten, but fills more boxes than that one.
class EinheitDruckTest : public AusfuhrTest, public Druckumgebung
{
protected:
    EinheitDruckTest() : Druckumgebung({erste, folge}) {}
    void SetUp() override
    {
        AusfuhrTest::SetUp();
        // A skip in the base's SetUp() leaves only that function, so it has to be asked for here
        // before anything more is prepared.
        if (IsSkipped())
            return;
        // An empty list means that no box counts as printed in advance. The file itself must
        // exist, since the run stops with an error without it.
        vorab({});
    }
    // One box per line, separated by CR LF. WriteOnly truncates, so a later call replaces the list
    // instead of adding to it, and the file is closed on return, before a dialog can read it.
    void vorab(const QStringList &zeilen)
    {
        QFile datei(programm.file(QStringLiteral("Vorab.KD1")));
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(zeilen.join(QStringLiteral("\r\n")).toUtf8());
    }
    // A declaration with its header boxes and `posten` items "Posten 1" ...
    void erklaerung(qint64 nummer, int posten)
    {
        db::Database &d = daten->datenbank;
        // The text values all differ, so a text found in the recording tells which column it came
        // from. 'AE-1' is also the form number the dialog starts with.
        d.execute(QStringLiteral("INSERT INTO \"EINHEIT\" (\"belegnr\", \"datum\", \"AnzPos\", \"f1_1\", \"f2_1\", "
                                 "\"f8_1\", \"f3_2\", \"f44_5\", \"F44_7\", \"FD_1\", \"AENR\") "
                                 "VALUES (?, ?, ?, 'EX', 'Versender', 'Empfaenger', 'GZ', 'Zeile445', 'Zeile447', "
                                 "'Ort', 'AE-1')"),
                  {nummer, QDate(2024, 5, 2), posten});
        for (int pos = 1; pos <= posten; ++pos)
            d.execute(QStringLiteral("INSERT INTO \"EINFOLG\" (\"belegnr\", \"pos\", \"f31_1\", \"f33_1\") "
                                     "VALUES (?, ?, ?, ?)"),
                      {nummer, pos, QStringLiteral("Posten %1").arg(pos), QStringLiteral("8471%1").arg(pos)});
    }
    // The dialog comes back shown but not run modally, so the test fills its fields and presses
    // its buttons itself.
    std::unique_ptr<TfrmBelegdruck> dialog(qint64 nummer)
    {
        return druckdialog(Ausfuhranmeldung(), daten->datenbank, nummer);
    }
    // A control the family adds to the print dialog, by its component name.
    template<typename T>
    static T &teil(TfrmBelegdruck &dialog, const char *name)
    {
        // A missing control throws with its name, so the callers can use the reference without a
        // check.
        T *gefunden = dialog.findChild<T *>(QString::fromLatin1(name));
        if (!gefunden)
            throw std::runtime_error(std::string("no control ") + name);
        return *gefunden;
    }
    bool gedruckt(const QString &text, int job) const { return texteVon(job).contains(text); }
    // Reads the column from the store and not from the dialog, so it shows what a run has really
    // saved.
    QString gespeichert(qint64 nummer, const QString &feld)
    {
        return db::Query::scalar(daten->datenbank, QStringLiteral("SELECT \"%1\" FROM \"EINHEIT\" WHERE \"belegnr\" = ?").arg(feld),
                                 {nummer})
            .toString();
    }

};

TEST(Blattaufteilung, OneItemOnTheFirstSheetAndThreeOnEachFurther)
{
    // The first number is the items on sheet 1, the second those on each further sheet.
    const Blattaufteilung einheit{1, 3};
    const Blattaufteilung cmr{11, 11};
    struct Fall
    {
        Blattaufteilung aufteilung;
        int positionen;
        int blaetter;
    };
    // With {1, 3} five items lie as 1, 3 and 1 on three sheets, and no item at all still makes one
    // sheet. Of 99 items 98 are left after sheet 1; 98 / 3 rounded up is 33, and with sheet 1 that
    // makes 34. With {11, 11} the twelfth item opens a second sheet, which lasts up to 22.
    for (const Fall &fall : {Fall{einheit, 0, 1}, {einheit, 1, 1}, {einheit, 2, 2}, {einheit, 4, 2}, {einheit, 5, 3},
                             {einheit, 7, 3}, {einheit, 99, 34}, {cmr, 11, 1}, {cmr, 12, 2}, {cmr, 22, 2}}) {
        EXPECT_EQ(fall.aufteilung.blaetter(fall.positionen), fall.blaetter) << fall.positionen;
        // The formula the paper form was designed around.
        if (fall.aufteilung.ersteSeite == 1) {
            // In whole numbers (0 + 4) / 3 is 1 and (5 + 4) / 3 is 3. The formula fits one item on
            // the first sheet and three on the others, hence the condition around it.
            EXPECT_EQ(fall.blaetter, (fall.positionen + 4) / 3);
        }
    }
    // Sheet 2 begins with item 2 and sheet 3 with 2 + 3 = 5, so of five items just one is left for
    // sheet 3.
    EXPECT_EQ(einheit.erstePosition(2), 2);
    EXPECT_EQ(einheit.erstePosition(3), 5);
    EXPECT_EQ(einheit.positionenAuf(3, 5), 1);
    EXPECT_EQ(cmr.erstePosition(2), 12);
}

TEST(Blattbereich, RefusesWhatCannotBePrinted)
{
    struct Fall
    {
        const char *von;
        const char *bis;
        const char *meldung;   // nullptr: accepted
    };
    // The document has three sheets. It is the start of the range that must exist: "2" to "4" is
    // accepted, "4" to "5" refused. A range running backwards and a text that is no number have
    // messages of their own.
    for (const Fall &fall : {Fall{"1", "3", nullptr}, {"2", "2", nullptr}, {"3", "2", "liegt hinter der letzten"},
                             {"0", "2", "nur die Seiten 1 bis 3"}, {"-1", "-1", "nur die Seiten 1 bis 3"},
                             {"2", "4", nullptr}, {"4", "5", "nur die Seiten 1 bis 3"},
                             {"x", "2", "keine gültige Zahl"}}) {
        QString meldung;
        const auto bereich = blattbereichLesen(QString::fromLatin1(fall.von), QString::fromLatin1(fall.bis), 3, &meldung);
        EXPECT_EQ(bereich.has_value(), fall.meldung == nullptr) << fall.von << "-" << fall.bis;
        if (fall.meldung) {
            EXPECT_TRUE(meldung.contains(QString::fromUtf8(fall.meldung))) << meldung.toStdString();
        }
    }
    // A range past the last sheet ends with the document.
    EXPECT_EQ(blattbereichLesen(QStringLiteral("2"), QStringLiteral("4"), 3, nullptr)->bis, 3);
}

// On the form set: sheet count, which items each sheet carries and where,
// the typed form number on every continuation sheet.
TEST_P(EinheitDruckTest, FormSetPlacesOneItemOnSheetOneAndThreeOnEachFurther)
{
    struct Fall
    {
        int posten;
        QList<QStringList> blaetter;   // the items' first lines per sheet
    };
    const QList<Fall> faelle{
        {1, {{"Posten 1"}}},
        {4, {{"Posten 1"}, {"Posten 2", "Posten 3", "Posten 4"}}},
        {5, {{"Posten 1"}, {"Posten 2", "Posten 3", "Posten 4"}, {"Posten 5"}}},
    };
    qint64 nummer = 10;
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.posten);
        aufnahme.clear();
        // A number of its own for each case, 11, 12 and 13, because the declarations all go into
        // the same store.
        erklaerung(++nummer, fall.posten);
        auto d = dialog(nummer);
        EXPECT_EQ(d->blaetter(), fall.blaetter.size());
        // The form number is typed on continuation sheets alone, so with one item its field is
        // hidden and the run does not ask for it.
        EXPECT_EQ(teil<QLineEdit>(*d, "Edit1").isVisible(), fall.posten >= 2);
        ScriptedDialogs dialoge;
        dialoge.answerMessage(QStringLiteral("Bitte Formular Ausfuhranmeldung in den Drucker einlegen!"), ui::ModalResult::Ok);
        // std::nullopt stands for a cancelled printer set-up. The form-set run prints all the
        // same, whereas the test print stops there.
        dialoge.answerPrinterSetup(std::nullopt);
        if (fall.posten >= 2)
            dialoge.answerInput(QStringLiteral("Bitte Nummer - Einheitspapier eingeben :"), QStringLiteral("AE-77"));
        d->BtnOK->click();
        // On the form set a sheet is a job, so job 0 is sheet 1 and job 1 is sheet 2. ASSERT
        // rather than EXPECT, because the loop below indexes the jobs by sheet.
        ASSERT_EQ(aufnahme.jobs().size(), fall.blaetter.size());
        for (int blatt = 0; blatt < fall.blaetter.size(); ++blatt) {
            EXPECT_EQ(aufnahme.jobs()[blatt].title, "Razazu / Versand: Ausfuhrmeldung");
            EXPECT_TRUE(aufnahme.jobs()[blatt].ended);
            // Pages are looked up by their number in the whole recording, so a job's texts are
            // found through its first page.
            const int seite = aufnahme.jobs()[blatt].firstPage;
            const QStringList &posten = fall.blaetter[blatt];
            if (blatt == 0) {
                EXPECT_TRUE(aufnahme.hasText(QStringLiteral("Posten 1"), 805, 1120, 0, seite));
                EXPECT_TRUE(aufnahme.hasText(QStringLiteral("Versender"), 230, 140, 0, seite));
                // Box 3's total and box 32's item number only with two items or more.
                EXPECT_EQ(aufnahme.hasText(QStringLiteral("GZ"), 1225, 220, 0, seite), fall.posten >= 2);
                EXPECT_EQ(aufnahme.hasText(QStringLiteral("1"), 1255, 1150, 0, seite), fall.posten >= 2);
                continue;
            }
            EXPECT_TRUE(aufnahme.hasText(QString::number(blatt + 1), 1160, 220, 0, seite));
            EXPECT_TRUE(aufnahme.hasText(QStringLiteral("AE-77"), 830, 50, 0, seite));
            // Counted as well as looked up: finding the expected items would not reveal one too
            // many on the sheet.
            int gefunden = 0;
            for (const auto &text : aufnahme.textsOnPage(seite))
                if (text.text.startsWith(QLatin1String("Posten ")))
                    ++gefunden;
            EXPECT_EQ(gefunden, posten.size());
            // The item blocks are 590 apart, so the first lines stand at y 280, 870 and 1460.
            for (int k = 0; k < posten.size(); ++k)
                EXPECT_TRUE(aufnahme.hasText(posten[k], 800, 280 + 590 * k, 0, seite)) << posten[k].toStdString();
        }
        EXPECT_EQ(d->result(), ui::ModalResult::Ok);
    }
}

// Five items make three sheets, and the cases are all measured against that. A range that starts
// on an existing sheet and ends past the last prints what there is. One that starts at 0 or past
// the last sheet, or that runs backwards, gets its message and prints nothing.
TEST_P(EinheitDruckTest, SheetRangesPrintTheirSheetsAndRefuseTheImpossible)
{
    erklaerung(20, 5);
    struct Fall
    {
        int auswahl;
        const char *von;
        const char *bis;
        QList<int> blaetter;        // sheets printed (their number in the head)
        const char *meldung;        // refused with this message
    };
    const QList<Fall> faelle{
        {TfrmBelegdruck::VonBis, "2", "3", {2, 3}, nullptr},
        {TfrmBelegdruck::EineSeite, "3", "", {3}, nullptr},
        {TfrmBelegdruck::VonBis, "3", "9", {3}, nullptr},
        {TfrmBelegdruck::VonBis, "3", "2", {}, "Die erste Seite liegt hinter der letzten!"},
        {TfrmBelegdruck::VonBis, "0", "2", {}, "Es gibt nur die Seiten 1 bis 3!"},
        {TfrmBelegdruck::EineSeite, "4", "", {}, "Es gibt nur die Seiten 1 bis 3!"},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(std::string(fall.von) + "-" + fall.bis);
        aufnahme.clear();
        auto d = dialog(20);
        d->RadioGroup1->setItemIndex(fall.auswahl);
        // Setting the index by code is followed by auswahlAnwenden(), so that the dialog acts on
        // the choice. The sheet fields are filled after that and so cannot be changed by it.
        d->auswahlAnwenden();
        (fall.auswahl == TfrmBelegdruck::EineSeite ? d->Edit4 : d->Edit2)->setText(QString::fromLatin1(fall.von));
        // A single sheet is read from Edit4, a range from Edit2 and Edit3, so this field plays no
        // part in the EineSeite cases.
        d->Edit3->setText(QString::fromLatin1(fall.bis));
        ScriptedDialogs dialoge;
        // A refusal comes before any other question, so one answer is enough in either case. None
        // of the accepted ranges holds sheet 1; what is asked for them is the form number of the
        // continuation sheets.
        if (fall.meldung)
            dialoge.answerMessage(QString::fromUtf8(fall.meldung), ui::ModalResult::Ok);
        else
            dialoge.answerInput(QStringLiteral("Bitte Nummer - Einheitspapier eingeben :"), QStringLiteral("N"));
        d->BtnOK->click();
        ASSERT_EQ(aufnahme.jobs().size(), fall.blaetter.size());
        for (int i = 0; i < fall.blaetter.size(); ++i)
            EXPECT_TRUE(aufnahme.hasText(QString::number(fall.blaetter[i]), 1160, 220, 0, aufnahme.jobs()[i].firstPage));
        // A refused range keeps the dialog open for the correction.
        EXPECT_EQ(d->isVisible(), fall.meldung != nullptr);
    }
}

// The master record fills a pre-stamped set with exactly the boxes listed as
// printed in advance; a declaration printed onto such a set fills in the
// rest. Elements without a gate (box D) go on both.
TEST_P(EinheitDruckTest, PreStamperGatesSplitSheetOneBetweenMasterAndDeclaration)
{
    // "2", "8" and "44_1" stand for the texts Versender, Empfaenger and Zeile445 of erklaerung().
    // "70" and "abc" open no gate and must not disturb the run.
    vorab({QStringLiteral("2"), QStringLiteral("8"), QStringLiteral("44_1"), QStringLiteral("70"), QStringLiteral("abc")});
    erklaerung(Belegart::MasterFormularNr, 1);
    erklaerung(30, 1);
    struct Fall
    {
        qint64 nummer;
        bool vorabStempler;
        QStringList gedruckt;
        QStringList nicht;
    };
    // Apart from Ort the first two lists complete each other: what the master prints in advance is
    // left out when declaration 30 goes onto the stamped set. Without the tick the same
    // declaration prints both halves itself.
    const QList<Fall> faelle{
        {Belegart::MasterFormularNr, false, {"Versender", "Empfaenger", "Zeile445", "Ort"}, {"EX", "Posten 1", "Zeile447"}},
        {30, true, {"EX", "Posten 1", "Zeile447", "Ort"}, {"Versender", "Empfaenger", "Zeile445"}},
        {30, false, {"Versender", "Empfaenger", "Zeile445", "EX", "Posten 1", "Zeile447", "Ort"}, {}},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.nummer);
        aufnahme.clear();
        auto d = dialog(fall.nummer);
        // The tick is offered for a declaration only. For the master record its number alone makes
        // the run an advance print.
        EXPECT_EQ(teil<QCheckBox>(*d, "CheckBox1").isVisible(), fall.nummer != Belegart::MasterFormularNr);
        teil<QCheckBox>(*d, "CheckBox1").setChecked(fall.vorabStempler);
        ScriptedDialogs dialoge;
        dialoge.answerMessage(QStringLiteral("Bitte Formular Ausfuhranmeldung"), ui::ModalResult::Ok);
        dialoge.answerPrinterSetup(std::nullopt);
        // The master is announced by one message more than an ordinary declaration, so its answer
        // is queued for that case only.
        if (fall.nummer == Belegart::MasterFormularNr)
            dialoge.answerMessage(QStringLiteral("Die 1. Seite zum VorabStempler drucken !"), ui::ModalResult::Ok);
        d->BtnOK->click();
        ASSERT_EQ(aufnahme.jobs().size(), 1);
        for (const QString &text : fall.gedruckt)
            EXPECT_TRUE(gedruckt(text, 0)) << text.toStdString();
        for (const QString &text : fall.nicht)
            EXPECT_FALSE(gedruckt(text, 0)) << text.toStdString();
    }
}

TEST(Vorabliste, ReadsBoxNumbersAndTheBox44LinesAndSkipsTheRest)
{
    TempFolder ordner;
    QFile datei(ordner.file(QStringLiteral("Vorab.KD1")));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    // 0, 55 and 56 set the gate of the same index and "44_3" sets gate 58, while 70, "abc" and -1
    // set none.
    datei.write("0\r\n55\r\n56\r\n44_3\r\n70\r\nabc\r\n-1\r\n");
    // Closing writes out what QFile still buffers; the reader opens the file by its name and would
    // otherwise find it incomplete.
    datei.close();
    const auto tore = EinheitDruck::vorabLesen(datei.fileName());
    QList<int> gesetzt;
    for (int i = 0; i < EinheitDruck::VorabTore; ++i)
        if (tore[size_t(i)])
            gesetzt << i;
    EXPECT_EQ(gesetzt, (QList<int>{0, 55, 56, 58}));
    // A missing file throws and does not pass for an empty list. That is what stops a print run
    // before its first question.
    EXPECT_THROW(EinheitDruck::vorabLesen(ordner.file(QStringLiteral("fehlt"))), std::exception);
}

// Each page kind prints its own number of copies; none prints nothing.
TEST_P(EinheitDruckTest, CopiesPerPageKind)
{
    erklaerung(40, 4);
    struct Fall
    {
        int ersteKopien;
        int folgeKopien;
        QStringList blattFolge;   // "1" sheet 1, "2" sheet 2
    };
    // Four items make sheet 1 and one continuation sheet. All copies of a sheet come out before
    // the next sheet: {2, 1} gives 1, 1, 2 and {1, 3} gives 1, 2, 2, 2.
    for (const Fall &fall : {Fall{2, 1, {"1", "1", "2"}}, Fall{1, 3, {"1", "2", "2", "2"}}, Fall{0, 1, {"2"}},
                             Fall{1, 0, {"1"}}}) {
        SCOPED_TRACE(fall.ersteKopien * 10 + fall.folgeKopien);
        aufnahme.clear();
        seitenart(erste, fall.ersteKopien);
        seitenart(folge, fall.folgeKopien);
        auto d = dialog(40);
        // The label gives the copies of the first page kind, also when that is 0 and just the
        // continuation sheets are printed.
        EXPECT_EQ(d->lblKopien->text(), QString::number(fall.ersteKopien));
        ScriptedDialogs dialoge;
        dialoge.answerMessage(QStringLiteral("Bitte Formular Ausfuhranmeldung"), ui::ModalResult::Ok);
        dialoge.answerPrinterSetup(std::nullopt);
        // Without a continuation sheet to print there is no form number to ask for, so the answer
        // is queued under the same condition.
        if (fall.folgeKopien > 0)
            dialoge.answerInput(QStringLiteral("Bitte Nummer - Einheitspapier eingeben :"), QStringLiteral("N"));
        d->BtnOK->click();
        QStringList folgeGedruckt;
        // "Posten 1" stands on sheet 1 alone, which makes it the mark that tells the two sheets
        // apart.
        for (int job = 0; job < aufnahme.jobs().size(); ++job)
            folgeGedruckt << (gedruckt(QStringLiteral("Posten 1"), job) ? QStringLiteral("1") : QStringLiteral("2"));
        EXPECT_EQ(folgeGedruckt, fall.blattFolge);
    }
}

// Blank paper: every sheet of every copy of the set is a job; with duplex
// the backs join the jobs of sheet 1 in copies 1 and 4. The typed form
// number is stored with the declaration.
TEST_P(EinheitDruckTest, BlankPaperJobsAndPages)
{
    erklaerung(50, 4);
    struct Fall
    {
        int satz;
        bool duplex;
        int kopien;
        int auftraege;
        int seiten;
    };
    // Four items make two sheets, and each is printed for every copy in the set: 3 x 2 = 6 jobs, 4
    // x 2 = 8. Duplex adds pages but no jobs: one back in a set of three makes 6 + 1 = 7 pages,
    // two in a set of four make 8 + 2 = 10. Two copies of the set of four double 8 to 16.
    for (const Fall &fall : {Fall{3, false, 1, 6, 6}, Fall{3, true, 1, 6, 7}, Fall{4, true, 1, 8, 10},
                             Fall{4, false, 2, 16, 16}, Fall{3, false, 0, 0, 0}}) {
        SCOPED_TRACE(fall.satz * 100 + fall.duplex * 10 + fall.kopien);
        aufnahme.clear();
        // On blank paper the first page kind's count governs the continuation sheets too: 2
        // doubles all the jobs and 0 prints nothing at all. On the form set, by contrast, sheet 2
        // is still printed when sheet 1 has no copies.
        seitenart(erste, fall.kopien);
        // AeSet holds the number of copies in a set. It is written before the dialog opens, so
        // that dialog and run both find the value of this case.
        IniWertSchreiben(IniDateiName(), IniAbschnitt(), QStringLiteral("AeSet"), fall.satz);
        auto d = dialog(50);
        d->RadioGroup2->setItemIndex(EinheitMedium::WeissesPapier);
        d->auswahlAnwenden();
        EXPECT_TRUE(teil<QLineEdit>(*d, "Edit1").isVisible());
        EXPECT_TRUE(teil<QPushButton>(*d, "Button1").isEnabled());
        teil<QLineEdit>(*d, "Edit1").setText(QStringLiteral("AE-99"));
        ScriptedDialogs dialoge;
        // The answer to this question decides on the backs; nothing is set in the dialog for it.
        dialoge.answerMessage(QStringLiteral("Dupplex-Funktion"), fall.duplex ? ui::ModalResult::Yes : ui::ModalResult::No);
        if (fall.kopien > 0)
            dialoge.answerInput(QStringLiteral("Bitte Nummer - Einheitspapier eingeben :"), QStringLiteral("AE-99"));
        d->BtnOK->click();
        EXPECT_EQ(aufnahme.jobs().size(), fall.auftraege);
        EXPECT_EQ(aufnahme.pageCount(), fall.seiten);
        if (fall.auftraege > 0) {
            // The first jobs are sheet 1 once per copy, counted from 1 in the title. The job after
            // them, at index satz, is the first continuation sheet, whose title has no copy
            // number.
            for (int j = 1; j <= fall.satz; ++j)
                EXPECT_EQ(aufnahme.jobs()[j - 1].title, QStringLiteral("Razazu / Versand: Ausfuhrmeldung Seite:%1").arg(j));
            EXPECT_EQ(aufnahme.jobs()[fall.satz].title, "Razazu / Versand: Ausfuhrmeldung");
            // The back is a second page of the same job, as two-sided printing needs both sides in
            // one job.
            EXPECT_EQ(aufnahme.jobs()[0].pageCount, fall.duplex ? 2 : 1);
            EXPECT_EQ(aufnahme.jobs()[0].options.duplex, fall.duplex);
            // Copy captions: the digit in the margin band of each copy.
            EXPECT_TRUE(aufnahme.hasText(QStringLiteral("2"), 170, 120, 0, aufnahme.jobs()[1].firstPage));
        }
        // The first heading is on a back that both set sizes have. The second appears with four
        // copies only, so it tells whether the back of copy 4 was drawn.
        if (fall.duplex) {
            EXPECT_TRUE(aufnahme.findText(QStringLiteral("PRÜFUNG DURCH DIE VERSENDUNGS-/AUSFUHRZOLLSTELLE")).has_value());
            EXPECT_EQ(aufnahme.findText(QStringLiteral("I. Verwendung des Vordrucks")).has_value(), fall.satz == 4);
        }
        EXPECT_EQ(gespeichert(50, QStringLiteral("AENR")), "AE-99");
    }
}

// The master record prints sets of sheet 1 only; the count is asked again
// until it is a whole number.
TEST_P(EinheitDruckTest, MasterRecordPrintsTheAskedNumberOfSets)
{
    erklaerung(Belegart::MasterFormularNr, 1);
    IniWertSchreiben(IniDateiName(), IniAbschnitt(), QStringLiteral("AeSet"), 3);
    auto d = dialog(Belegart::MasterFormularNr);
    d->RadioGroup2->setItemIndex(EinheitMedium::WeissesPapier);
    d->auswahlAnwenden();
    ScriptedDialogs dialoge;
    dialoge.answerMessage(QStringLiteral("Dupplex-Funktion"), ui::ModalResult::No);
    // "zwei" brings the message and then the question again, so the answers are queued in this
    // order; the "2" ends the loop.
    dialoge.answerInput(QStringLiteral("Bitte Anzahl Formularsätze eingeben!"), QStringLiteral("zwei"));
    dialoge.answerMessage(QStringLiteral("Sie haben keine gültige Zahl eingegeben!"), ui::ModalResult::Ok);
    dialoge.answerInput(QStringLiteral("Bitte Anzahl Formularsätze eingeben!"), QStringLiteral("2"));
    d->BtnOK->click();
    // Two sets of three copies make six jobs. Job 3 opens the second set, so its title starts
    // again at 1.
    EXPECT_EQ(aufnahme.jobs().size(), 6);
    EXPECT_EQ(aufnahme.jobs()[3].title, "Razazu / Versand: Ausfuhrmeldung Seite:1");
}

// The separate back pages: one job with the entered copies, placed by the
// offsets of sheet 1's page kind, whatever printed before; 0 prints nothing.
TEST_P(EinheitDruckTest, BackPagesTakeTheirOwnPageKindsOffsets)
{
    erklaerung(60, 1);
    // The two page kinds get different offsets, so the position shows whose were used. The first
    // offset is taken off x and the second added to y: (110, 100) becomes (100, 120) with the
    // values of sheet 1 and would become (60, 170) with those of the continuation sheets.
    seitenart(erste, 1, 10, 20);
    seitenart(folge, 1, 50, 70);
    for (int anzahl : {2, 0}) {
        aufnahme.clear();
        auto d = dialog(60);
        d->RadioGroup2->setItemIndex(EinheitMedium::WeissesPapier);
        d->auswahlAnwenden();
        ScriptedDialogs dialoge;
        dialoge.answerMessage(QStringLiteral("Dennoch fortsetzen?"), ui::ModalResult::Yes);
        dialoge.answerInput(QStringLiteral("Bitte geben Sie die Anzahl ein!"), QString::number(anzahl));
        dialoge.answerPrinterSetup(std::nullopt);
        teil<QPushButton>(*d, "Button1").click();
        // ASSERT, because jobs()[0] is read below. With a count of 0 there must be no job, and the
        // rest of the pass has nothing to look at.
        ASSERT_EQ(aufnahme.jobs().size(), anzahl > 0 ? 1 : 0);
        if (anzahl == 0)
            continue;
        // The count entered becomes the copies option of a single job, not a number of jobs.
        EXPECT_EQ(aufnahme.jobs()[0].options.copies, 2);
        const auto text = aufnahme.findText(QStringLiteral("E"));
        ASSERT_TRUE(text.has_value());
        EXPECT_EQ(text->device, QPoint(110 - 10, 100 + 20));
        EXPECT_TRUE(d->isVisible()) << "the back buttons leave the dialog open";
    }
}

// Blank paper to PDF: the words land where the form puts them, within
// 0.3 mm, read back by poppler.
TEST_P(EinheitDruckTest, BlankPaperPdfPutsTheTextsWhereTheFormSays)
{
    if (GetParam() != Speicher::SQLite)
        GTEST_SKIP() << "the store plays no part here";
    erklaerung(70, 2);
    IniWertSchreiben(IniDateiName(), IniAbschnitt(), QStringLiteral("AeSet"), 3);
    int seiten = 0;
    // The run inside the lambda is written as PDF and recorded in aufnahme as well; the recorded
    // positions are what the words read back are compared with.
    const PdfWords woerter = alsPdf(QStringLiteral("einheit.pdf"), "RAZAZU_EINHEIT_PDF", [this] {
        auto d = dialog(70);
        d->RadioGroup2->setItemIndex(EinheitMedium::WeissesPapier);
        d->auswahlAnwenden();
        ScriptedDialogs dialoge;
        dialoge.answerMessage(QStringLiteral("Dupplex-Funktion"), ui::ModalResult::Yes);
        dialoge.answerInput(QStringLiteral("Bitte Nummer - Einheitspapier eingeben :"), QStringLiteral("AE-70"));
        d->BtnOK->click();
    }, &seiten);
    // Two items make two sheets, times three copies is six pages; the duplex answer adds the back
    // of copy 1, which makes seven.
    EXPECT_EQ(seiten, 7);
    // The page count above does not need the words. Only the comparison of positions is skipped
    // when they could not be read.
    if (!woerter.error.isEmpty())
        GTEST_SKIP() << woerter.error.toStdString();
    ASSERT_EQ(woerter.pages.size(), 7);
    constexpr double toleranz = 3;   // 0.3 mm
    // Every text drawn upright: its first word stands where it was drawn.
    int geprueft = 0;
    for (const auto &text : aufnahme.texts()) {
        // The PDF gives back single words, so only the first word of a text can be compared.
        // startsWith() further down also accepts a word that was read together with what follows
        // it.
        const QString wort = text.text.section(u' ', 0, 0, QString::SectionSkipEmpty);
        // Turned texts are left out, and so are single characters, which as a beginning would fit
        // too many words by chance.
        if (text.angle != 0 || wort.size() < 2)
            continue;
        // Page, x and y must all fit the same word. A word occurring several times on a page is
        // therefore matched only by the one at the right place.
        const bool gefunden = std::any_of(woerter.words.begin(), woerter.words.end(), [&](const PdfWord &w) {
            return w.page == text.page && w.text.startsWith(wort) && std::abs(w.xMin - text.device.x()) <= toleranz
                && std::abs(w.yMin - text.device.y()) <= toleranz;
        });
        EXPECT_TRUE(gefunden) << text.text.toStdString() << " at " << text.device.x() << "," << text.device.y()
                              << " page " << text.page;
        ++geprueft;
    }
    // The loop would also pass with next to nothing recorded; this bound makes sure that the
    // comparison really covered the form.
    EXPECT_GT(geprueft, 1000);
    // The constants themselves, on sheet 1 of copy 1 (no offsets here).
    const PdfWord *zeichen = woerter.find(QStringLiteral("VERSENDUNGS-/AUSFUHRZOLLSTELLE"));
    ASSERT_NE(zeichen, nullptr);
    EXPECT_NEAR(zeichen->xMin, 1485, toleranz);
    EXPECT_NEAR(zeichen->yMin, 20, toleranz);
}

// The register's "&Drucken" opens the print dialog on its current
// declaration, captioned with its number.
TEST_P(EinheitDruckTest, TheRegistersPrintOpensTheDialogOnItsDeclaration)
{
    erklaerung(80, 2);
    TfrmRegieAE regie;
    ASSERT_TRUE(regie.kopf().findKey({80}));
    ModalForms formulare;
    QString titel;
    QString nummer;
    // Title and number are copied while the dialog is open, because Drucken() returns after it has
    // been closed. BtnAbbruch closes it without a job.
    formulare.whenShown<TfrmBelegdruck>([&](TfrmBelegdruck &druck) {
        titel = druck.windowTitle();
        nummer = druck.lblBelegNr->text();
        druck.BtnAbbruch->click();
    });
    regie.Drucken();
    EXPECT_EQ(titel, "Druck Einheitspapier - Belegnummer: 80");
    EXPECT_EQ(nummer, "80");
    EXPECT_TRUE(aufnahme.jobs().isEmpty());
}

// With no printer for sheet 1 the dialog says so and opens the
// print-settings editor on its own page kinds; what the clerk assigns there
// is the printer, and without one the default printer prints.
TEST_P(EinheitDruckTest, WithoutAPrinterTheDialogOpensThePrintSettingsEditor)
{
    erklaerung(90, 1);
    daten->datenbank.createTable(Tabelle_S_FelderJust());
    // A page kind of another document, without a printer as well. The row count below would be 3
    // if the editor showed it.
    seitenart(QStringLiteral("CMR"), 1, 0, 0, QStringLiteral("-1"));
    struct Fall
    {
        const char *gespeichert;
        bool zuordnen;
        const char *status;
    };
    // "-1", "LPT1" and an empty entry all count as no printer. In the first case the editor
    // assigns "Nadel", which then shows in the status bar; in the others nothing is assigned and
    // "Laser", the default printer, is used.
    for (const Fall &fall : {Fall{"-1", true, "Drucker: Nadel"}, Fall{"LPT1", false, "Drucker: Laser"},
                             Fall{"", false, "Drucker: Laser"}}) {
        SCOPED_TRACE(fall.gespeichert);
        seitenart(erste, 1, 0, 0, QString::fromLatin1(fall.gespeichert));
        seitenart(folge, 1, 0, 0, QStringLiteral("-1"));
        // Message and editor come up while the dialog is being opened, so both have to be prepared
        // before dialog() is called.
        ScriptedDialogs dialoge;
        dialoge.answerMessage(QStringLiteral("Es wurde kein Drucker ausgewählt!"), ui::ModalResult::Ok);
        ModalForms formulare;
        int zeilen = 0;
        formulare.whenShown<TfrmDrucker>([&](TfrmDrucker &editor) {
            zeilen = editor.Table1->recordCount();
            if (fall.zuordnen) {
                // The editor assigns the printer to the row its table stands on, so the row of
                // sheet 1 is looked up first.
                editor.Table1->findKey({erste});
                dialoge.answerPrinterSetup(QStringLiteral("Nadel"));
                editor.druckerZuordnen();
            }
            editor.BitBtn1->click();
        });
        auto d = dialog(90);
        EXPECT_EQ(zeilen, 2) << "only the export declaration's page kinds";
        EXPECT_EQ(d->StatusBar1->panelText(0), fall.status);
    }
}

// "... einrichten" gives both page kinds the printer the set-up leaves
// current, also when the clerk cancels it.
TEST_P(EinheitDruckTest, SettingUpThePrinterStoresItForBothPageKinds)
{
    // One declaration serves both passes, since the set-up changes only the page kinds, which are
    // reset at the start of each pass.
    erklaerung(91, 1);
    struct Fall
    {
        std::optional<QString> antwort;
        const char *erwartet;
    };
    // Cancelled, the set-up leaves "Laser" current, and that overwrites even the "Nadel" of the
    // continuation sheets. Choosing "Nadel" replaces the printer of sheet 1 instead. Each case
    // thus changes at least one of the two entries.
    for (const Fall &fall : {Fall{std::nullopt, "Laser"}, Fall{QStringLiteral("Nadel"), "Nadel"}}) {
        SCOPED_TRACE(fall.erwartet);
        seitenart(erste, 1);
        seitenart(folge, 1, 0, 0, QStringLiteral("Nadel"));
        auto d = dialog(91);
        ScriptedDialogs dialoge;
        dialoge.answerPrinterSetup(fall.antwort);
        d->mnuDruckerEinrichten->trigger();
        EXPECT_EQ(schnittstelle(erste), fall.erwartet);
        EXPECT_EQ(schnittstelle(folge), fall.erwartet);
        EXPECT_EQ(d->StatusBar1->panelText(0), QStringLiteral("Drucker: ") + QString::fromLatin1(fall.erwartet));
    }
}

// The progress bar runs from 0 up to 100 in steps on every sheet printed,
// and is hidden again after the run.
TEST_P(EinheitDruckTest, TheProgressBarRunsUpInStepsOnEverySheet)
{
    erklaerung(92, 4);
    IniWertSchreiben(IniDateiName(), IniAbschnitt(), QStringLiteral("AeSet"), 3);
    struct Fall
    {
        int medium;
        int blaetter;   // sheets printed: 2 on the form set, 2 x 3 copies on blank paper
    };
    for (const Fall &fall : {Fall{EinheitMedium::Formular, 2}, Fall{EinheitMedium::WeissesPapier, 6}}) {
        SCOPED_TRACE(fall.medium);
        auto d = dialog(92);
        d->RadioGroup2->setItemIndex(fall.medium);
        d->auswahlAnwenden();
        QList<int> werte;
        bool sichtbar = true;
        // Visibility is sampled at each change of value, because the bar is hidden again by the
        // time the click returns. With the dialog as context the connection ends together with it.
        QObject::connect(d->ProgressBar1, &QProgressBar::valueChanged, d.get(), [&](int wert) {
            werte << wert;
            sichtbar = sichtbar && d->ProgressBar1->isVisible();
        });
        ScriptedDialogs dialoge;
        if (fall.medium == EinheitMedium::Formular) {
            dialoge.answerMessage(QStringLiteral("Bitte Formular Ausfuhranmeldung"), ui::ModalResult::Ok);
            dialoge.answerPrinterSetup(std::nullopt);
        } else {
            // Answered No, so that no backs are printed and the count stays at one run of the bar
            // for each of the 2 x 3 sheets.
            dialoge.answerMessage(QStringLiteral("Dupplex-Funktion"), ui::ModalResult::No);
        }
        dialoge.answerInput(QStringLiteral("Bitte Nummer - Einheitspapier eingeben :"), QStringLiteral("N"));
        d->BtnOK->click();
        // Cuts the recorded values after each 100: 0, 40, 100, 0, 70, 100 would become two lists
        // and an empty third.
        QList<QList<int>> blaetter{{}};
        for (int wert : std::as_const(werte)) {
            blaetter.last() << wert;
            if (wert == 100)
                blaetter << QList<int>{};
        }
        // takeLast() removes that empty list before the sheets are counted. Values left in it
        // would belong to a sheet that did not reach 100.
        EXPECT_TRUE(blaetter.takeLast().isEmpty()) << "the last sheet ends at 100";
        ASSERT_EQ(blaetter.size(), fall.blaetter);
        for (const QList<int> &blatt : std::as_const(blaetter)) {
            EXPECT_EQ(blatt.first(), 0);
            EXPECT_GE(blatt.size(), 3) << "steps between 0 and 100";
            // With greater_equal, adjacent_find looks for a value followed by an equal or smaller
            // one. Reaching end() means that the values rise strictly.
            EXPECT_TRUE(std::adjacent_find(blatt.begin(), blatt.end(), std::greater_equal<>()) == blatt.end());
        }
        EXPECT_TRUE(sichtbar);
        EXPECT_FALSE(d->ProgressBar1->isVisible());
    }
}

// Without "Vorab.KD1" OK reports the file error before anything is printed
// and the dialog stays open.
TEST_P(EinheitDruckTest, AMissingPreStamperListStopsTheRunBeforeItPrints)
{
    erklaerung(93, 1);
    // Takes away the list that SetUp() has written, so that reading it fails during the click on
    // OK.
    QFile::remove(programm.file(QStringLiteral("Vorab.KD1")));
    std::vector<sys::ExceptionReport> berichte;
    // Collects the reports in place of the handler set before, which is put back right after the
    // click. The lambda refers to the local berichte and must not stay installed beyond this test.
    const auto vorher = sys::setExceptionHandler([&](const sys::ExceptionReport &r) { berichte.push_back(r); });
    auto d = dialog(93);
    ScriptedDialogs dialoge;
    d->BtnOK->click();
    sys::setExceptionHandler(vorher);
    EXPECT_EQ(berichte.size(), 1u);
    // No answer was queued and no question was shown: the list is read before the run asks for
    // paper, printer or form number.
    EXPECT_TRUE(dialoge.shown().empty());
    EXPECT_TRUE(aufnahme.jobs().isEmpty());
    EXPECT_TRUE(d->isVisible());
}

// The emergency-procedure stamp needs both the start and the ticket number.
TEST_P(EinheitDruckTest, TheEmergencyStampNeedsStartAndTicket)
{
    struct Fall
    {
        qint64 nummer;
        const char *ticket;
    };
    // Both declarations get a start time; 95 has no ticket number, and that alone must keep the
    // stamp away.
    for (const Fall &fall : {Fall{94, "T-4711"}, Fall{95, ""}}) {
        SCOPED_TRACE(fall.nummer);
        aufnahme.clear();
        erklaerung(fall.nummer, 1);
        // erklaerung() leaves the NV_ columns out, so they are filled in afterwards and before the
        // dialog opens.
        daten->datenbank.execute(
            QStringLiteral("UPDATE \"EINHEIT\" SET \"NV_AM\" = '02.05.2024 10:15', \"NV_TicketNr\" = ? WHERE \"belegnr\" = ?"),
            {QString::fromLatin1(fall.ticket), fall.nummer});
        auto d = dialog(fall.nummer);
        ScriptedDialogs dialoge;
        dialoge.answerMessage(QStringLiteral("Bitte Formular Ausfuhranmeldung"), ui::ModalResult::Ok);
        dialoge.answerPrinterSetup(std::nullopt);
        d->BtnOK->click();
        // The first character of an empty C string is its terminating zero, so stempel is false
        // for the case without a ticket.
        const bool stempel = *fall.ticket != 0;
        EXPECT_EQ(aufnahme.hasText(QStringLiteral("ECS/AES NOTFALLVERFAHREN"), 1540, 2140), stempel);
        EXPECT_EQ(aufnahme.hasText(QStringLiteral("KEINE DATEN IM SYSTEM VERFÜGBAR"), 1460, 2210), stempel);
        if (!stempel)
            continue;
        const auto begonnen = aufnahme.findText(QStringLiteral("02.05.2024 10:15"));
        ASSERT_TRUE(begonnen.has_value());
        // Only y is checked exactly; the time stands somewhere to the right of 1460, where the
        // lines of the stamp begin.
        EXPECT_GT(begonnen->position.x(), 1460);
        EXPECT_EQ(begonnen->position.y(), 2250);
        const auto ticket = aufnahme.findText(QStringLiteral("T-4711"));
        ASSERT_TRUE(ticket.has_value());
        EXPECT_EQ(ticket->position.y(), 2340);
        // Looks for the dotted line at (1460, 2270), which lies 20 below the y of the start time
        // written over it.
        bool punkte = false;
        for (const auto &text : aufnahme.texts())
            punkte = punkte || (text.text.startsWith(QLatin1String("Begonnen am ..")) && text.position == QPoint(1460, 2270));
        EXPECT_TRUE(punkte);
    }
}

// The test print: one job per copy of the set on the chosen printer, "AE"
// and "TEST123" after "Nr", no question and no back page; the dialog stays
// open on "Formular" and the declaration is left as it was.
TEST_P(EinheitDruckTest, TheTestPrintDrawsOneSetWithoutBackPages)
{
    erklaerung(96, 4);
    IniWertSchreiben(IniDateiName(), IniAbschnitt(), QStringLiteral("AeSet"), 4);
    auto d = dialog(96);
    // Differs from the stored 'AE-1', so that the column read at the end shows whether the test
    // print has saved the field.
    teil<QLineEdit>(*d, "Edit1").setText(QStringLiteral("geändert"));
    ScriptedDialogs dialoge;
    dialoge.answerPrinterSetup(QStringLiteral("Nadel"));
    teil<QAction>(*d, "TestdruckaufweiemPapier1").trigger();
    // Four copies in the set, a job and a page for each. The four items would need a second sheet,
    // so the count also shows that sheet 1 alone is drawn.
    ASSERT_EQ(aufnahme.jobs().size(), 4);
    EXPECT_EQ(aufnahme.pageCount(), 4);
    for (int j = 0; j < 4; ++j) {
        const int seite = aufnahme.jobs()[j].firstPage;
        EXPECT_EQ(aufnahme.jobs()[j].title, QStringLiteral("Razazu / Versand: Ausfuhrmeldung Seite:%1").arg(j + 1));
        EXPECT_TRUE(aufnahme.hasText(QStringLiteral("TEST123"), 889, 50, 0, seite));
        EXPECT_TRUE(aufnahme.hasText(QStringLiteral("AE"), 762, 50, 0, seite));
    }
    // Copy 4 is the exporter's copy: digit 3 and "Kopie für" / "Aussteller" in box B.
    const int vierte = aufnahme.jobs()[3].firstPage;
    EXPECT_TRUE(aufnahme.hasText(QStringLiteral("3"), 170, 120, 0, vierte));
    EXPECT_TRUE(aufnahme.hasText(QStringLiteral("Kopie für"), 1170, 1850, 0, vierte));
    EXPECT_TRUE(aufnahme.hasText(QStringLiteral("Aussteller"), 1170, 1980, 0, vierte));
    EXPECT_FALSE(aufnahme.findText(QStringLiteral("I. Verwendung des Vordrucks")).has_value());
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->RadioGroup2->itemIndex(), EinheitMedium::Formular);
    EXPECT_EQ(gespeichert(96, QStringLiteral("AENR")), "AE-1");

    // Cancelling the set-up prints nothing.
    aufnahme.clear();
    // Dialog and scripted answers stay in use. Since the recording was emptied, any job found now
    // would come from this second attempt.
    dialoge.answerPrinterSetup(std::nullopt);
    teil<QAction>(*d, "TestdruckaufweiemPapier1").trigger();
    EXPECT_TRUE(aufnahme.jobs().isEmpty());
}

// The customs office's stamp over box A of blank sheet 1 needs all five of
// its options; with one of them empty box A stays bare.
TEST_P(EinheitDruckTest, TheCustomsOfficeStampNeedsAllFiveOptions)
{
    erklaerung(98, 1);
    IniWertSchreiben(IniDateiName(), IniAbschnitt(), QStringLiteral("AeSet"), 3);
    Programmzustand &optionen = programmzustand();
    // A copy of the whole program state, put back at the end, because the options are shared with
    // whatever runs next.
    const Programmzustand vorher = optionen;
    struct Fall
    {
        // Points into the live options, so clear() empties one of them after all five have been
        // set.
        QString *leer;   // the option left empty; nullptr: all set
    };
    for (const Fall &fall : {Fall{nullptr}, Fall{&optionen.Zollamt1}, Fall{&optionen.ZollamtAn2},
                             Fall{&optionen.ZollamtNr}}) {
        // All five are set again in every pass; otherwise the option emptied in one case would
        // still be empty in the next.
        optionen.Zollamt1 = QStringLiteral("Hauptzollamt");
        optionen.Zollamt2 = QStringLiteral("Hamburg-Stadt");
        optionen.ZollamtAn1 = QStringLiteral("Am Hafen 1");
        optionen.ZollamtAn2 = QStringLiteral("20457 Hamburg");
        optionen.ZollamtNr = QStringLiteral("4850");
        if (fall.leer)
            fall.leer->clear();
        SCOPED_TRACE(fall.leer ? "one empty" : "all set");
        aufnahme.clear();
        auto d = dialog(98);
        ScriptedDialogs dialoge;
        dialoge.answerPrinterSetup(QStringLiteral("Nadel"));
        teil<QAction>(*d, "TestdruckaufweiemPapier1").trigger();
        ASSERT_EQ(aufnahme.jobs().size(), 3);
        for (const auto &job : aufnahme.jobs()) {
            const int seite = job.firstPage;
            // Compares whole texts, so "DE" is not found inside a longer one. The text itself is
            // returned because its position is needed for the centring below. The empty result is
            // spelled out so that both returns have the same type.
            const auto text = [&](const char *wort) {
                for (const auto &t : aufnahme.textsOnPage(seite))
                    if (t.text == QString::fromUtf8(wort))
                        return std::optional(t);
                return std::optional<print::RecordingBackend::Text>();
            };
            // "DE" is none of the options but belongs to the stamp, so it has to go with the rest
            // when one of them is empty.
            EXPECT_EQ(text("DE").has_value(), fall.leer == nullptr);
            EXPECT_EQ(text("Hauptzollamt").has_value(), fall.leer == nullptr);
            if (fall.leer)
                continue;
            // Each centred in its span of the stamp.
            for (const auto &[wort, links, breite, y] :
                 {std::tuple{"Hauptzollamt", 1575, 425, 40}, std::tuple{"Hamburg-Stadt", 1575, 425, 75},
                  std::tuple{"Am Hafen 1", 1450, 395, 200}, std::tuple{"20457 Hamburg", 1450, 395, 235},
                  std::tuple{"4850", 1845, 155, 210}}) {
                const auto gefunden = text(wort);
                ASSERT_TRUE(gefunden.has_value()) << wort;
                EXPECT_EQ(gefunden->position.y(), y) << wort;
                // A centred text begins between the left edge of its span and the middle: for
                // "Hauptzollamt" that is between 1575 and 1575 + 212 = 1787.
                EXPECT_GT(gefunden->position.x(), links) << wort;
                EXPECT_LT(gefunden->position.x(), links + breite / 2) << wort;
            }
        }
    }
    optionen = vorher;
}

// "VorabStempler" clears the form number only on blank paper, where the
// pre-stamped set gets a number of its own; on the form set it keeps what
// the clerk typed.
TEST_P(EinheitDruckTest, ThePreStamperTickClearsTheNumberOnlyOnBlankPaper)
{
    erklaerung(97, 4);
    auto d = dialog(97);
    EXPECT_EQ(teil<QLineEdit>(*d, "Edit1").text(), "AE-1");
    teil<QLineEdit>(*d, "Edit1").setText(QStringLiteral("getippt"));
    teil<QCheckBox>(*d, "CheckBox1").click();
    EXPECT_EQ(teil<QLineEdit>(*d, "Edit1").text(), "getippt");
    // Takes the tick off again, so that the click on blank paper further down sets it and does not
    // remove it.
    teil<QCheckBox>(*d, "CheckBox1").click();
    d->RadioGroup2->setItemIndex(EinheitMedium::WeissesPapier);
    d->auswahlAnwenden();
    // Changing the medium alone leaves the number as typed; it takes the tick, set while blank
    // paper is chosen, to clear it.
    EXPECT_EQ(teil<QLineEdit>(*d, "Edit1").text(), "getippt");
    teil<QCheckBox>(*d, "CheckBox1").click();
    EXPECT_TRUE(teil<QLineEdit>(*d, "Edit1").isVisible());
    EXPECT_TRUE(teil<QLineEdit>(*d, "Edit1").text().isEmpty());
}

AUSFUHR_TESTS(EinheitDruckTest);

} // namespace
