// The transit declaration's print on the form set, as the clerk runs it:
// sheets and items, copies, the choice of sheets, prompts, the form set's
// number, the pre-stamper lists and the copy rules of the set.
#include "Versanddaten.h"
#include "sad_export/Eingabetest.h"
#include "support/Druckumgebung.h"
#include "support/ModalForms.h"
#include "support/PdfWords.h"
#include "support/ScriptedDialogs.h"

#include "common/register/Belegformular.h"
#include "common/dienste/RadioGroup.h"
#include "common/druck/TfrmBelegdruck.h"
#include "common/druck/TfrmVorabstempler.h"
#include "platform/print/Canvas.h"
#include "platform/print/PdfBackend.h"
#include "platform/print/PrintJob.h"
#include "platform/sys/UnhandledException.h"
#include "platform/ui/StatusBar.h"
#include "sad_import_transit/TfrmRegieT1_T2.h"
#include "sad_import_transit/VersandDruck.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>

#include <algorithm>

namespace {

const QString &erste = VersandDruck::seiteErste;
const QString &folge = VersandDruck::seiteFolge;
const QString einlegenT1 = QStringLiteral("Bitte Formular T1 in den Drucker einlegen !");
const QString einlegenFolgeAlles = QStringLiteral("Bitte Formular T1 - Ergänzungsblätter in den Drucker einlegen !");
const QString einlegenFolgeVonBis = QStringLiteral("Bitte Formular T1  - Ergänzungsblätter in den Drucker einlegen !");
const QString einlegenWeiss = QStringLiteral("Bitte weißes Blatt Papier in den Drucker einlegen!");
const QString nummerFrage = QStringLiteral("Bitte Nummer - Einheitspapier - Versand eingeben :");
const QString vorabFrage = QStringLiteral("Die 1. Seite zum VorabStempler drucken !");

// Sheet 1's data lies 1 mm right of and 4 mm above the form's constants,
// a continuation sheet's 2 mm right.
QPoint ersteSeite(int x, int y)
{
    return {x + 10, y - 40};
}
QPoint folgeseite(int x, int y)
{
    return {x + 20, y};
}

class EVersandDruckTest : public VersandTest, public Druckumgebung
{
protected:
    EVersandDruckTest() : Druckumgebung({erste, folge}) {}

    void SetUp() override
    {
        VersandTest::SetUp();
        if (IsSkipped())
            return;
        vorab({});
    }
    void vorab(const QStringList &zeilen)
    {
        QFile datei(programm.file(QStringLiteral("VorabT12.KD1")));
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(zeilen.join(QStringLiteral("\r\n")).toUtf8());
    }
    // A declaration with boxes A, 1 to 4, 7, 8, 44, B, D and 54 filled
    // and `posten` items "Ware 1" ...
    void anmeldung(int nummer, int posten)
    {
        daten->anmeldung(nummer, QStringLiteral("Empfaenger"), posten);
        daten->datenbank.execute(
            QStringLiteral("UPDATE \"AUSFUHR\" SET \"A1\" = 'Feld A', \"F1_1\" = 'T1', \"f2_1\" = 'Feld 2', "
                           "\"f3_1\" = 'K3', \"F4\" = 'K4', \"F7\" = 'Feld 7', \"f44_3\" = 'Feld 44', "
                           "\"fb1\" = 'Feld B', \"D1\" = 'Feld D', \"f54_1\" = 'Feld 54' WHERE \"belegnr\" = ?"),
            {nummer});
    }
    std::unique_ptr<TfrmBelegdruck> dialog(int nummer)
    {
        return druckdialog(Versandanmeldung(), daten->datenbank, nummer);
    }
    template<typename T>
    static T *teil(TfrmBelegdruck &dialog, const char *name)
    {
        return dialog.findChild<T *>(QString::fromLatin1(name));
    }
    // The sheet number each job printed in a continuation head; 1 for sheet 1.
    QList<int> blaetter() const
    {
        QList<int> nummern;
        for (int job = 0; job < aufnahme.jobs().size(); ++job) {
            int blatt = 1;
            for (const auto &t : aufnahme.texts())
                if (t.job == job && t.position == folgeseite(1150, 220))
                    blatt = t.text.toInt();
            nummern << blatt;
        }
        return nummern;
    }
    bool beiAuftrag(int job, const QString &text, QPoint stelle) const
    {
        return aufnahme.hasText(text, stelle.x(), stelle.y(), 0, aufnahme.jobs()[job].firstPage);
    }
};

// Sheets from the items, one on sheet 1 and three on each continuation
// sheet, each its own job; the data moved against the form; the form set's
// number asked once before the first continuation sheet and printed in
// every continuation head; a prompt and the printer set-up before every
// sheet.
TEST_P(EVersandDruckTest, ItemsSpreadOverSheetsWithTheirShift)
{
    struct Fall
    {
        int posten;
        QList<QStringList> blaetter;
    };
    const QList<Fall> faelle{
        {1, {{"Ware 1"}}},
        {4, {{"Ware 1"}, {"Ware 2", "Ware 3", "Ware 4"}}},
        {5, {{"Ware 1"}, {"Ware 2", "Ware 3", "Ware 4"}, {"Ware 5"}}},
    };
    int nummer = 10;
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.posten);
        aufnahme.clear();
        anmeldung(++nummer, fall.posten);
        auto d = dialog(nummer);
        const int anzahl = int(fall.blaetter.size());
        EXPECT_EQ(d->windowTitle(), "EINHEITSPAPIER - DRUCK");
        EXPECT_EQ(d->RadioGroup1->title(), QStringLiteral("Mögliche Seiten 1 - %1. ").arg(anzahl));
        EXPECT_EQ(teil<QLineEdit>(*d, "Edit1")->isVisible(), fall.posten >= 2);
        EXPECT_EQ(teil<QLabel>(*d, "Label5")->isVisible(), fall.posten >= 2);
        ScriptedDialogs dialoge;
        for (int blatt = 1; blatt <= anzahl; ++blatt) {
            dialoge.answerMessage(blatt == 1 ? einlegenT1 : einlegenFolgeAlles, ui::ModalResult::Ok);
            dialoge.answerPrinterSetup(std::nullopt);
            if (blatt == 2)
                dialoge.answerInput(nummerFrage, QStringLiteral("T1-0736"));
        }
        d->BtnOK->click();
        ASSERT_EQ(warenJeAuftrag(), fall.blaetter);
        EXPECT_EQ(d->result(), ui::ModalResult::Ok);
        for (int job = 0; job < anzahl; ++job) {
            SCOPED_TRACE(job);
            EXPECT_EQ(aufnahme.jobs()[job].title, "Razazu / Versand: Versandmeldung");
            if (job == 0) {
                EXPECT_TRUE(beiAuftrag(0, QStringLiteral("Ware 1"), ersteSeite(235, 1185)));
                EXPECT_TRUE(beiAuftrag(0, QStringLiteral("Empfaenger"), ersteSeite(220, 415)));
                continue;
            }
            EXPECT_TRUE(beiAuftrag(job, QString::number(job + 1), folgeseite(1150, 220)));
            EXPECT_TRUE(beiAuftrag(job, QStringLiteral("T1-0736"), folgeseite(820, 60)));
            EXPECT_TRUE(beiAuftrag(job, QStringLiteral("Feld A"), folgeseite(1450, 170)));
            for (int k = 0; k < fall.blaetter[job].size(); ++k)
                EXPECT_TRUE(beiAuftrag(job, fall.blaetter[job][k], folgeseite(210, 320 + 590 * k)))
                    << fall.blaetter[job][k].toStdString();
        }
    }
}

// "Alles" with two copies of each page kind: each sheet twice, one job per
// copy, before the next sheet; the prompt once per sheet; on the form set
// every copy carries the boxes of copy 1 of the set.
TEST_P(EVersandDruckTest, EachSheetsCopiesBeforeTheNextSheet)
{
    anmeldung(20, 4);
    seitenart(erste, 2);
    seitenart(folge, 2);
    auto d = dialog(20);
    ScriptedDialogs dialoge;
    dialoge.answerMessage(einlegenT1, ui::ModalResult::Ok).answerPrinterSetup(QStringLiteral("Nadel"));
    dialoge.answerMessage(einlegenFolgeAlles, ui::ModalResult::Ok).answerPrinterSetup(std::nullopt);
    dialoge.answerInput(nummerFrage, QStringLiteral("N"));
    d->BtnOK->click();
    EXPECT_EQ(blaetter(), (QList<int>{1, 1, 2, 2}));
    for (int job = 0; job < 2; ++job)
        EXPECT_TRUE(beiAuftrag(job, QStringLiteral("Feld 7"), ersteSeite(1500, 330))) << job;
}

// The choice of sheets: a first sheet above the last prints it once, "Seite
// :" below 2 prints sheet 1, one past the last the continuation head alone;
// the prompt of a continuation sheet differs by the choice, "Seite :" sets
// up the printer before its one prompt, which is sheet 1's. What is no whole
// number is refused and the dialog stays open; a cancelled prompt ends the
// run with the dialog open.
TEST_P(EVersandDruckTest, TheChoiceOfSheets)
{
    anmeldung(30, 5);   // three sheets
    struct Dialog
    {
        enum Art { Frage, Drucker, Nummer } art;
        QString text;
        int antwort = ui::ModalResult::Ok;
    };
    struct Fall
    {
        int bereich;
        const char *von;
        const char *bis;
        QList<Dialog> dialoge;
        QList<int> blaetter;
        bool offen;
    };
    const Dialog drucker{Dialog::Drucker, {}};
    const Dialog nummer{Dialog::Nummer, nummerFrage};
    const Dialog folgeVonBis{Dialog::Frage, einlegenFolgeVonBis};
    const Dialog t1{Dialog::Frage, einlegenT1};
    const int vonBis = TfrmBelegdruck::VonBis;
    const int eine = TfrmBelegdruck::EineSeite;
    const QList<Fall> faelle{
        {vonBis, "2", "3", {folgeVonBis, drucker, nummer, folgeVonBis, drucker}, {2, 3}, false},
        {vonBis, "3", "1", {folgeVonBis, drucker, nummer}, {3}, false},
        {vonBis, "1", "2", {t1, drucker, folgeVonBis, drucker, nummer}, {1, 2}, false},
        {eine, "0", "", {drucker, t1}, {1}, false},
        {eine, "1", "", {drucker, t1}, {1}, false},
        {eine, "3", "", {drucker, t1, nummer}, {3}, false},
        {eine, "4", "", {drucker, t1, nummer}, {4}, false},
        {vonBis, "2", "drei", {{Dialog::Frage, QStringLiteral("Sie haben keine gültige Zahl eingegeben!")}}, {}, true},
        {eine, "x", "", {{Dialog::Frage, QStringLiteral("Sie haben keine gültige Zahl eingegeben!")}}, {}, true},
        {vonBis, "1", "3", {t1, drucker, folgeVonBis, drucker, nummer, {Dialog::Frage, einlegenFolgeVonBis,
                                                                        ui::ModalResult::Cancel}},
         {1, 2}, true},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.bereich << ": " << fall.von << "-" << fall.bis);
        aufnahme.clear();
        auto d = dialog(30);
        d->RadioGroup1->setItemIndex(fall.bereich);
        d->auswahlAnwenden();
        EXPECT_EQ(d->Edit2->isVisible(), fall.bereich == vonBis);
        EXPECT_EQ(d->Edit4->isVisible(), fall.bereich == eine);
        (fall.bereich == eine ? d->Edit4 : d->Edit2)->setText(QString::fromLatin1(fall.von));
        d->Edit3->setText(QString::fromLatin1(fall.bis));
        ScriptedDialogs dialoge;
        for (const Dialog &erwartet : fall.dialoge) {
            if (erwartet.art == Dialog::Drucker)
                dialoge.answerPrinterSetup(std::nullopt);
            else if (erwartet.art == Dialog::Nummer)
                dialoge.answerInput(erwartet.text, QStringLiteral("N"));
            else
                dialoge.answerMessage(erwartet.text, erwartet.antwort);
        }
        d->BtnOK->click();
        EXPECT_EQ(blaetter(), fall.blaetter);
        EXPECT_EQ(d->isVisible(), fall.offen);
        if (fall.blaetter == QList<int>{4}) {
            EXPECT_TRUE(warenJeAuftrag().first().isEmpty()) << "a sheet past the last prints its head alone";
        }
    }
}

// The pre-stamper list, lines trimmed, words and numbers past 55 skipped:
// an ordinary declaration prints every box, with "VorabStempler" every box
// but the listed ones; the master record, asked first, only the listed ones
// and the boxes without a gate (B and D).
TEST_P(EVersandDruckTest, ThePreStamperListSplitsSheetOne)
{
    vorab({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral(" 3 "), QStringLiteral("55"),
           QStringLiteral("Feld"), QStringLiteral("60")});
    anmeldung(masterNr, 1);
    anmeldung(40, 1);
    const QStringList gelistet{"T1", "Feld 2", "K3"};
    const QStringList ungelistet{"Feld A", "K4", "Feld 7", "Empfaenger", "Feld 44", "Ware 1", "Feld 54"};
    const QStringList ohneTor{"Feld B", "Feld D"};
    struct Fall
    {
        int nummer;
        bool vorabStempler;
        QStringList gedruckt;
        QStringList nicht;
    };
    const QList<Fall> faelle{
        {40, false, gelistet + ungelistet + ohneTor, {}},
        {40, true, ungelistet + ohneTor, gelistet},
        {masterNr, false, gelistet + ohneTor, ungelistet},
        {masterNr, true, gelistet + ohneTor, ungelistet},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.nummer << " " << fall.vorabStempler);
        aufnahme.clear();
        auto d = dialog(fall.nummer);
        teil<QCheckBox>(*d, "CheckBox1")->setChecked(fall.vorabStempler);
        ScriptedDialogs dialoge;
        dialoge.answerMessage(einlegenT1, ui::ModalResult::Ok).answerPrinterSetup(std::nullopt);
        if (fall.nummer == masterNr)
            dialoge.answerMessage(vorabFrage, ui::ModalResult::Ok);
        d->BtnOK->click();
        ASSERT_EQ(aufnahme.jobs().size(), 1);
        for (const QString &text : fall.gedruckt)
            EXPECT_TRUE(texteVon(0).contains(text)) << text.toStdString();
        for (const QString &text : fall.nicht)
            EXPECT_FALSE(texteVon(0).contains(text)) << text.toStdString();
    }

    // The master record with an empty list: B and D alone; a cancelled
    // question prints nothing.
    vorab({});
    for (const int antwort : {int(ui::ModalResult::Ok), int(ui::ModalResult::Cancel)}) {
        aufnahme.clear();
        auto d = dialog(masterNr);
        ScriptedDialogs dialoge;
        dialoge.answerMessage(einlegenT1, ui::ModalResult::Ok).answerPrinterSetup(std::nullopt);
        dialoge.answerMessage(vorabFrage, antwort);
        d->BtnOK->click();
        if (antwort == ui::ModalResult::Cancel) {
            EXPECT_TRUE(aufnahme.jobs().isEmpty());
            continue;
        }
        QStringList gedruckt = texteVon(0);
        gedruckt.sort();
        EXPECT_EQ(gedruckt, ohneTor);
    }
}

// Without "VorabT12.KD1" a run that needs the list stops with the file's
// name in the message before anything is printed, the dialog open; one
// that does not need it prints.
TEST_P(EVersandDruckTest, AMissingListStopsOnlyTheRunThatNeedsIt)
{
    anmeldung(50, 1);
    QFile::remove(programm.file(QStringLiteral("VorabT12.KD1")));
    for (const bool vorabStempler : {true, false}) {
        SCOPED_TRACE(vorabStempler);
        aufnahme.clear();
        std::vector<sys::ExceptionReport> berichte;
        const auto vorher = sys::setExceptionHandler([&](const sys::ExceptionReport &r) { berichte.push_back(r); });
        auto d = dialog(50);
        teil<QCheckBox>(*d, "CheckBox1")->setChecked(vorabStempler);
        {
            ScriptedDialogs dialoge;
            if (!vorabStempler)
                dialoge.answerMessage(einlegenT1, ui::ModalResult::Ok).answerPrinterSetup(std::nullopt);
            d->BtnOK->click();
        }
        sys::setExceptionHandler(vorher);
        EXPECT_EQ(aufnahme.jobs().size(), vorabStempler ? 0 : 1);
        EXPECT_EQ(d->isVisible(), vorabStempler);
        ASSERT_EQ(berichte.size(), vorabStempler ? 1u : 0u);
        if (vorabStempler) {
            EXPECT_TRUE(berichte[0].message.contains(QStringLiteral("VorabT12.KD1"))) << berichte[0].message.toStdString();
            EXPECT_TRUE(berichte[0].message.contains(QStringLiteral("kann nicht gelesen werden")));
        }
    }
}

// The copies of a set: boxes marked "1, 6" only on copies 1 and 6, A and
// 54 not on copies 4 and 5, the rest on all six.
TEST_P(EVersandDruckTest, CopyRulesOfTheSet)
{
    anmeldung(60, 4);
    auto d = dialog(60);
    d->setMedium(EinheitspapierMedium::WeissesPapier);
    struct Fall
    {
        int kopie;
        bool sechs;     // F7 (1, 6) and box B
        bool a54;       // A and 54
    };
    for (const Fall &fall : {Fall{1, true, true}, Fall{3, false, true}, Fall{4, false, false}, Fall{5, false, false},
                             Fall{6, true, true}}) {
        SCOPED_TRACE(fall.kopie);
        aufnahme.clear();
        {
            print::Canvas canvas(aufnahme);
            print::PrintJob job(canvas, QStringLiteral("Test"));
            d->blattInhaltDrucken(canvas, 1, fall.kopie);
            d->blattInhaltDrucken(canvas, 2, fall.kopie);
            job.end();
        }
        const QStringList texte = texteVon(0);
        EXPECT_EQ(texte.contains(QStringLiteral("Feld 7")), fall.sechs);
        EXPECT_EQ(texte.contains(QStringLiteral("Feld B")), fall.sechs);
        EXPECT_EQ(texte.count(QStringLiteral("Feld A")), fall.a54 ? 2 : 0) << "sheet 1 and the continuation head";
        EXPECT_EQ(texte.contains(QStringLiteral("Feld 54")), fall.a54);
        EXPECT_TRUE(texte.contains(QStringLiteral("K4")));
        EXPECT_TRUE(texte.contains(QStringLiteral("Feld D")));
    }
}

// The print settings' rows of an older naming get the new names, missing
// rows are not made; without the row of sheet 1 nothing is printed. With no
// printer chosen the set-up's choice goes to both page kinds.
TEST_P(EVersandDruckTest, PageKindRowsRenamedNotMade)
{
    anmeldung(70, 1);
    const auto zeilen = [this] {
        QStringList namen;
        db::Query abfrage(benutzer, QStringLiteral("SELECT \"name\" FROM \"S_BENUTZ\" ORDER BY \"name\""));
        for (abfrage.open(); !abfrage.eof(); abfrage.next())
            namen << abfrage.value(0).toString();
        return namen;
    };
    benutzer.execute(QStringLiteral("DELETE FROM \"S_BENUTZ\""));
    seitenart(QStringLiteral("EINHEITSPAPIER - VERSAND"), 1);
    seitenart(QStringLiteral("ERGÄNZUNGSBLATT - VERSAND"), 1, 0, 0, QStringLiteral("-1"));
    dialog(70);
    EXPECT_EQ(zeilen(), (QStringList{erste, folge}));

    benutzer.execute(QStringLiteral("DELETE FROM \"S_BENUTZ\""));
    {
        auto d = dialog(70);
        EXPECT_TRUE(zeilen().isEmpty());
        d->BtnOK->click();
        EXPECT_TRUE(aufnahme.jobs().isEmpty());
    }

    seitenart(erste, 1, 0, 0, QStringLiteral("LPT1"));
    seitenart(folge, 1, 0, 0, QStringLiteral("Laser"));
    ScriptedDialogs dialoge;
    dialoge.answerMessage(QStringLiteral("Es wurde kein Drucker ausgewählt!"), ui::ModalResult::Ok);
    dialoge.answerPrinterSetup(QStringLiteral("Nadel"));
    auto d = dialog(70);
    for (const QString &art : {erste, folge})
        EXPECT_EQ(schnittstelle(art), "Nadel");
    EXPECT_EQ(d->StatusBar1->panelText(0), "Drucker: Nadel");
}

// The form set's number: shown from two items on the form set, hidden and
// cleared on blank paper, shown again back on the form set.
TEST_P(EVersandDruckTest, TheNumberOfTheFormSetOnlyOnTheFormSet)
{
    anmeldung(80, 2);
    auto d = dialog(80);
    QLineEdit *nummer = teil<QLineEdit>(*d, "Edit1");
    ASSERT_NE(nummer, nullptr);
    EXPECT_TRUE(nummer->isVisible());
    nummer->setText(QStringLiteral("getippt"));
    d->setMedium(EinheitspapierMedium::WeissesPapier);
    EXPECT_FALSE(nummer->isVisible());
    EXPECT_FALSE(teil<QLabel>(*d, "Label5")->isVisible());
    EXPECT_TRUE(nummer->text().isEmpty());
    d->setMedium(EinheitspapierMedium::Formular);
    EXPECT_TRUE(nummer->isVisible());
}

// "&Vorabstempler - Parameter" edits the transit lists; the parameter
// record's default list stands in for a missing left one.
TEST_P(EVersandDruckTest, ThePreStamperParametersEditTheTransitLists)
{
    anmeldung(90, 1);
    daten->datenbank.execute(QStringLiteral("UPDATE \"S_PARAME\" SET \"MemoVorabT12\" = ?"),
                             {QStringLiteral("3\r\n4")});
    vorab({QStringLiteral("8")});
    auto d = dialog(90);
    QAction *menue = teil<QAction>(*d, "VorabstemplerParameter1");
    ASSERT_NE(menue, nullptr);
    EXPECT_EQ(menue->text(), "&Vorabstempler - Parameter");
    EXPECT_TRUE(d->menuBar()->actions().contains(menue));
    QStringList links;
    QStringList rechts;
    ModalForms formulare;
    formulare.whenShown<TfrmVorabstempler>([&](TfrmVorabstempler &vorab) {
        for (int i = 0; i < vorab.ListBox1->count(); ++i)
            links << vorab.ListBox1->item(i)->text();
        for (int i = 0; i < vorab.ListBox2->count(); ++i)
            rechts << vorab.ListBox2->item(i)->text();
        vorab.OKClick();
    });
    menue->trigger();
    EXPECT_EQ(links, (QStringList{"Feld 3", "Feld 4"}));
    EXPECT_EQ(rechts, QStringList{"Feld 8"});
    EXPECT_TRUE(QFile::exists(programm.file(QStringLiteral("VorabT12.KD0"))));
}

// The register's "&Drucken" and the entry form's open the dialog on the
// declaration, each with its own caption.
TEST_P(EVersandDruckTest, RegisterAndEntryFormOpenThePrint)
{
    anmeldung(100, 2);
    TfrmRegieT1_T2 regie;
    ASSERT_TRUE(regie.kopf().findKey({100}));
    QStringList titel;
    ModalForms formulare;
    const auto schliessen = [&](TfrmBelegdruck &druck) {
        titel << druck.windowTitle();
        EXPECT_EQ(druck.lblBelegNr->text(), "100");
        druck.BtnAbbruch->click();
    };
    formulare.whenShown<TfrmBelegdruck>(schliessen);
    regie.Drucken();
    Belegformular form(regie, QStringLiteral("BelegNr. : 100"));
    eingabeZeigen(form);
    formulare.whenShown<TfrmBelegdruck>(schliessen);
    form.Drucken1->trigger();
    EXPECT_EQ(titel, (QStringList{"Druck Einheitspapier - Belegnummer: 100",
                                  "Druck Einheitspapier Versand - Belegnummer: 100"}));
    EXPECT_TRUE(aufnahme.jobs().isEmpty());
    form.setModalResult(ui::ModalResult::Cancel);
}

// The form set to PDF: every text lands where it was drawn, within 0.3 mm,
// read back by poppler; the page kinds' offsets and the data's shift on
// top of the form's constants.
TEST_P(EVersandDruckTest, PdfPutsTheDataWhereTheFormSays)
{
    if (GetParam() != Speicher::SQLite)
        GTEST_SKIP() << "the store plays no part here";
    anmeldung(110, 4);
    seitenart(erste, 1, 30, -20);
    seitenart(folge, 1, -10, 50);
    const PdfWords woerter = alsPdf(QStringLiteral("versand.pdf"), "RAZAZU_VERSAND_PDF", [this] {
        auto d = dialog(110);
        ScriptedDialogs dialoge;
        dialoge.answerMessage(einlegenT1, ui::ModalResult::Ok).answerPrinterSetup(std::nullopt);
        dialoge.answerMessage(einlegenFolgeAlles, ui::ModalResult::Ok).answerPrinterSetup(std::nullopt);
        dialoge.answerInput(nummerFrage, QStringLiteral("T1-0736"));
        d->BtnOK->click();
    });
    if (!woerter.error.isEmpty())
        GTEST_SKIP() << woerter.error.toStdString();
    ASSERT_EQ(woerter.pages.size(), 2);
    constexpr double toleranz = 3;
    for (const auto &text : aufnahme.texts()) {
        const QString wort = text.text.section(u' ', 0, 0, QString::SectionSkipEmpty);
        const bool gefunden = std::any_of(woerter.words.begin(), woerter.words.end(), [&](const PdfWord &w) {
            return w.page == text.page && w.text == wort && std::abs(w.xMin - text.device.x()) <= toleranz
                && std::abs(w.yMin - text.device.y()) <= toleranz;
        });
        EXPECT_TRUE(gefunden) << text.text.toStdString() << " at " << text.device.x() << "," << text.device.y();
    }
    // Sheet 1's item: (235, 1185) moved 1 mm right and 4 mm up, then 3 mm
    // left and 2 mm up by its page kind; the continuation's number: (820,
    // 60) moved 2 mm right, then 1 mm right and 5 mm down.
    const auto stelle = [&](const QString &text, int seite) -> QPointF {
        for (const PdfWord &w : woerter.words)
            if (w.text == text && w.page == seite)
                return {w.xMin, w.yMin};
        return {-1, -1};
    };
    const QPointF ware = stelle(QStringLiteral("Ware"), aufnahme.jobs()[0].firstPage);
    EXPECT_NEAR(ware.x(), 235 + 10 - 30, toleranz);
    EXPECT_NEAR(ware.y(), 1185 - 40 - 20, toleranz);
    const QPointF nummer = stelle(QStringLiteral("T1-0736"), aufnahme.jobs()[1].firstPage);
    EXPECT_NEAR(nummer.x(), 820 + 20 + 10, toleranz);
    EXPECT_NEAR(nummer.y(), 60 + 50, toleranz);
}

SPEICHER_TESTS(EVersandDruckTest);

} // namespace
