/*
 * Prints certificates of origin through the print dialog and checks which jobs come out, what
 * stands where and on which printer. The fixture joins the certificate store with a print
 * environment: each test sets the row of a page kind and the stored back text, builds the dialog,
 * scripts the answers to its questions and clicks OK. The jobs then land in a shared recording,
 * which the tests read back by title, text and position. Rows and back text have to be in place
 * before the dialog is built, and answers before the step that raises the question.
 */
#include "Ursprungdaten.h"
#include "support/Druckumgebung.h"
#include "support/ModalForms.h"
#include "support/ScriptedDialogs.h"

#include "common/register/Belegformular.h"
#include "common/dienste/Tabelle_S_FelderJust.h"
#include "common/druck/TfrmBelegdruck.h"
#include "common/druck/TfrmDrucker.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "preference/TfrmRegieUZ.h"

#include <QApplication>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// These two name the page kinds: they key the print-settings rows and are also what the settings
// editor lists.
const QString seiteVorn = QStringLiteral("URSPRUNGSZEUGNIS");
const QString seiteHinten = QStringLiteral("URSPRUNG RÜCKSEITE");
// One question per page kind, asked before its jobs. The tests script their answers by this text.
const QString frageVorn = QStringLiteral("Bitte Formular Ursprungszeugnis in den Drucker einlegen !");
const QString frageHinten = QStringLiteral("Bitte Rückseite des Ursprungszeugnisses in Drucker einlegen !");

// Numbers the lines from 1, so that a printed line tells its own place; CR LF stands between lines
// but not after the last. 3 gives "Rückseite 1" to "Rückseite 3".
QString rueckseitenText(int anzahl)
{
    QStringList liste;
    for (int i = 1; i <= anzahl; ++i)
        liste << QStringLiteral("Rückseite %1").arg(i);
    return liste.join(QStringLiteral("\r\n"));
}

class UrsprungDruckTest : public UrsprungTest, public Druckumgebung
{
protected:
    UrsprungDruckTest() : Druckumgebung({seiteVorn, seiteHinten}) {}
    void SetUp() override
    {
        UrsprungTest::SetUp();
        // A skip in the base SetUp only returns from that function, so without this check the
        // set-up below would run on for a skipped test.
        if (IsSkipped())
            return;
        // Every job remembers the printer it went to.
        setDruckerAnschluss([this](const QString &drucker) -> std::unique_ptr<print::PrintBackend> {
            drucker_ << drucker;
            // Both branches pass the job on to the same recording, so the position checks work
            // with and without a PDF.
            if (pdf)
                return std::make_unique<PdfWeitergabe>(aufnahme, *pdf);
            return std::make_unique<RecordingWeitergabe>(aufnahme);
        });
        for (int i = 1; i <= 30; ++i)
            goods << QStringLiteral("Ware %1").arg(i);
        daten->zeugnis(7, QStringLiteral("Empfänger"), rueckseitenText(3));
        // arg() replaces every %1, so round 4 fills Eintrag4_1 with "Ware 4" and Eintrag4_2 with
        // "4 kg". All 30 lines are filled, so that the ones the front leaves out could show up if
        // they were printed.
        for (int i = 1; i <= 30; ++i)
            daten->setzen(QStringLiteral("UPDATE \"URSPRUNG\" SET \"Eintrag%1_1\" = ?, \"Eintrag%1_2\" = ?").arg(i),
                          {goods[i - 1], QStringLiteral("%1 kg").arg(i)});
    }
    std::unique_ptr<TfrmBelegdruck> dialog(int nummer = 7)
    {
        return druckdialog(Ursprungszeugnis(), daten->datenbank, nummer);
    }
    // The titles in job order; a page printed in several copies appears once per copy.
    QStringList titel()
    {
        QStringList liste;
        for (const auto &auftrag : aufnahme.jobs())
            liste << auftrag.title;
        return liste;
    }

    QStringList goods;
    // One entry per job, in the order the printers were opened.
    QStringList drucker_;
};

// The front page: each box at its place, 3.5 mm high, goods lines 4 to 30
// 3.5 mm apart, lines 1 to 3 not at all; read back from the PDF the goods
// stand where they were drawn.
TEST_P(UrsprungDruckTest, TheFrontPlacesGoodsLines4To30)
{
    // Zero copies for the back leave the front as the only job, hence the single PDF page expected
    // below.
    seitenart(seiteHinten, 0);
    const PdfWords woerter = alsPdf(QStringLiteral("ursprung.pdf"), nullptr, [this] {
        auto d = dialog();
        ScriptedDialogs dialoge;
        dialoge.answerMessage(frageVorn, ui::ModalResult::Ok);
        dialoge.answerMessage(frageHinten, ui::ModalResult::Ok);
        d->BtnOK->click();
    });
    EXPECT_EQ(titel(), QStringList{QStringLiteral("Ursprungszeugnis")});
    struct Erwartet
    {
        QString text;
        QPoint platz;
    };
    for (const Erwartet &e : {Erwartet{QStringLiteral("Ware 4"), {280, 1285}}, Erwartet{QStringLiteral("Ware 30"), {280, 2195}},
                              Erwartet{QStringLiteral("4 kg"), {1660, 1285}}, Erwartet{QStringLiteral("30 kg"), {1660, 2195}},
                              Erwartet{QStringLiteral("Absender"), {280, 180}}, Erwartet{QStringLiteral("Empfänger"), {280, 470}},
                              Erwartet{QStringLiteral("Deutschland"), {1200, 690}},
                              Erwartet{QStringLiteral("A 123456"), {1150, 235}}}) {
        SCOPED_TRACE(e.text.toStdString());
        const auto gefunden = texte(e.text);
        ASSERT_EQ(gefunden.size(), 1);
        EXPECT_EQ(gefunden[0].position, e.platz);
        EXPECT_DOUBLE_EQ(gefunden[0].characterHeight, 35) << "3.5 mm";
    }
    // This relies on texte() comparing whole texts: "Ware 30" and "13 kg" are printed and must not
    // count as "Ware 3" or "3 kg".
    for (const char *nie : {"Ware 1", "Ware 3", "1 kg", "3 kg", "versteckt"})
        EXPECT_TRUE(texte(QString::fromLatin1(nie)).isEmpty()) << nie;
    // Only the read-back is skipped when the PDF can't be read; the recorded positions have been
    // checked by then.
    if (!woerter.error.isEmpty())
        GTEST_SKIP() << woerter.error.toStdString();
    ASSERT_EQ(woerter.pages.size(), 1);
    QList<const PdfWord *> nummern;
    for (const PdfWord &wort : woerter.words) {
        if (wort.text == QLatin1String("Ware"))
            nummern << &wort;
    }
    ASSERT_EQ(nummern.size(), 27);
    EXPECT_NEAR(nummern.first()->xMin, 280, 3);
    // The distance between two words is compared, not their absolute height, so an offset shared
    // by both word boxes cancels out.
    EXPECT_NEAR(nummern.last()->yMin - nummern.first()->yMin, 2195 - 1285, 3);
}

// A back page of 50 lines written by another subsystem prints all 50, 4 mm
// apart from 30 mm down, on a job of its own after the front.
TEST_P(UrsprungDruckTest, TheBackPrintsEveryLineOfItsText)
{
    // The closing line break must not yield a 51st printed line.
    daten->setzen(QStringLiteral("UPDATE \"URSPRUNG\" SET \"We9\" = ?"), {rueckseitenText(50) + QStringLiteral("\r\n")});
    auto d = dialog();
    EXPECT_TRUE(d->haekchen(QStringLiteral("CheckBox2"))->isChecked());
    ScriptedDialogs dialoge;
    dialoge.answerMessage(frageVorn, ui::ModalResult::Ok);
    dialoge.answerMessage(frageHinten, ui::ModalResult::Ok);
    d->BtnOK->click();
    EXPECT_EQ(titel(), (QStringList{QStringLiteral("Ursprungszeugnis"), QStringLiteral("Ursprungszeugnis - Rückseite")}));
    int gedruckt = 0;
    for (const auto &text : aufnahme.texts()) {
        // Jobs count from 0, so 1 is the back, printed after the front.
        if (text.job != 1)
            continue;
        ++gedruckt;
        // The number after the first space gives the expected height: "Rückseite 50" belongs at
        // 300 + 40 * 49 = 2260.
        const int zeile = text.text.section(u' ', 1).toInt();
        EXPECT_EQ(text.position, QPoint(250, 300 + 40 * (zeile - 1))) << text.text.toStdString();
    }
    // Without this count the loop would also pass if the back had printed nothing.
    EXPECT_EQ(gedruckt, 50);
    EXPECT_EQ(texte(QStringLiteral("Rückseite 50")).size(), 1);
}

// The front as many times as its row says, then the back as many as its
// own, one question each, all on the front's printer.
TEST_P(UrsprungDruckTest, EachPageHasItsCopiesOnTheFrontsPrinter)
{
    seitenart(seiteVorn, 3);
    // The back's row names a different printer on purpose: all four jobs must still go to the
    // front's "Laser".
    seitenart(seiteHinten, 1, 0, 0, QStringLiteral("Nadel"));
    auto d = dialog();
    ScriptedDialogs dialoge;
    dialoge.answerMessage(frageVorn, ui::ModalResult::Ok);
    dialoge.answerMessage(frageHinten, ui::ModalResult::Ok);
    d->BtnOK->click();
    EXPECT_EQ(titel(), (QStringList{QStringLiteral("Ursprungszeugnis"), QStringLiteral("Ursprungszeugnis"),
                                    QStringLiteral("Ursprungszeugnis"), QStringLiteral("Ursprungszeugnis - Rückseite")}));
    EXPECT_EQ(drucker_, QStringList(4, QStringLiteral("Laser")));
    // Two questions for four jobs: the clerk is asked once per page kind, not once per copy.
    EXPECT_EQ(dialoge.shown().size(), 2u);
}

// Which pages print: a page kind without its row is left out without a
// question; Cancel leaves out its page and the other is still offered; an
// empty back text offers no back page at all.
TEST_P(UrsprungDruckTest, APageIsLeftOutWithoutItsRowItsAnswerOrItsText)
{
    struct Fall
    {
        const char *name;
        QStringList zeilen;          // the print-settings rows there are
        QString rueckseite;          // We9
        // The questions expected, in order, each with the answer given.
        QList<std::pair<QString, int>> fragen;
        QStringList auftraege;
    };
    const QString v = QStringLiteral("Ursprungszeugnis");
    const QString h = QStringLiteral("Ursprungszeugnis - Rückseite");
    const int ok = ui::ModalResult::Ok;
    const int abbruch = ui::ModalResult::Cancel;
    const QList<Fall> faelle{
        {"no front row", {seiteHinten}, rueckseitenText(2), {{frageHinten, ok}}, {h}},
        {"no back row", {seiteVorn}, rueckseitenText(2), {{frageVorn, ok}}, {v}},
        {"no row at all", {}, rueckseitenText(2), {}, {}},
        {"front cancelled", {seiteVorn, seiteHinten}, rueckseitenText(2), {{frageVorn, abbruch}, {frageHinten, ok}}, {h}},
        {"back cancelled", {seiteVorn, seiteHinten}, rueckseitenText(2), {{frageVorn, ok}, {frageHinten, abbruch}}, {v}},
        {"no back text", {seiteVorn, seiteHinten}, {}, {{frageVorn, ok}}, {v}},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        // The recording and the settings rows outlive a round, so both are emptied before the next
        // case sets its own.
        aufnahme.clear();
        benutzer.execute(QStringLiteral("DELETE FROM \"S_BENUTZ\""));
        for (const QString &zeile : fall.zeilen)
            seitenart(zeile, 1);
        // A case without back text stores NULL, not an empty string.
        daten->setzen(QStringLiteral("UPDATE \"URSPRUNG\" SET \"We9\" = ?"),
                      {fall.rueckseite.isEmpty() ? QVariant() : fall.rueckseite});
        auto d = dialog();
        QCheckBox *rueckseite = d->haekchen(QStringLiteral("CheckBox2"));
        // Checked before any click: the box takes its state from the stored text while the dialog
        // is being built.
        EXPECT_EQ(rueckseite->isEnabled(), !fall.rueckseite.isEmpty());
        EXPECT_EQ(rueckseite->isChecked(), !fall.rueckseite.isEmpty());
        ScriptedDialogs dialoge;
        for (const auto &[frage, antwort] : fall.fragen)
            dialoge.answerMessage(frage, antwort);
        d->BtnOK->click();
        EXPECT_EQ(titel(), fall.auftraege);
        EXPECT_FALSE(d->isVisible());
    }
}

// With no printer chosen for the front, the clerk is told and the printer
// set up is stored for both pages; the settings editor shows both.
TEST_P(UrsprungDruckTest, ThePrinterChosenGoesToBothPages)
{
    seitenart(seiteVorn, 1, 0, 0, QStringLiteral("-1"));
    seitenart(seiteHinten, 1, 0, 0, QString());
    // The answers are scripted before dialog() because the missing printer is reported while the
    // dialog is being built; no click follows.
    ScriptedDialogs dialoge;
    dialoge.answerMessage(QStringLiteral("Es wurde kein Drucker ausgewählt!"), ui::ModalResult::Ok);
    dialoge.answerPrinterSetup(QStringLiteral("Nadel"));
    auto d = dialog();
    // Both rows count, the one that held "-1" and the one without a name.
    EXPECT_EQ(db::Query::scalar(benutzer, QStringLiteral("SELECT COUNT(*) FROM \"S_BENUTZ\" WHERE \"schnittst\" = 'Nadel'"))
                  .toInt(),
              2);
    daten->datenbank.createTable(Tabelle_S_FelderJust());
    EXPECT_EQ(druckeinstellungenAnsehen(*d->mnuDruckerParameter).seitenarten, (QStringList{seiteHinten, seiteVorn}));
}

// "&Drucken" in the entry form stores the back page as typed before the
// print dialog reads it, captioned with the number.
TEST_P(UrsprungDruckTest, TheEntryFormStoresTheBackPageBeforePrinting)
{
    TfrmRegieUZ regie(daten->datenbank);
    ASSERT_TRUE(regie.kopf().findKey({7}));
    Belegformular form(regie, QStringLiteral("BelegNr: 7"));
    form.show();
    auto *memo = qobject_cast<QPlainTextEdit *>(form.steuerelementFuer(QStringLiteral("We9")));
    memo->setPlainText(QStringLiteral("neu 1\nneu 2"));
    ModalForms formulare;
    QString titel;
    // Runs while Drucken() has the print dialog open, so the title is noted here and compared
    // afterwards.
    formulare.whenShown<TfrmBelegdruck>([&](TfrmBelegdruck &druck) {
        titel = druck.windowTitle();
        ScriptedDialogs dialoge;
        dialoge.answerMessage(frageVorn, ui::ModalResult::Ok);
        dialoge.answerMessage(frageHinten, ui::ModalResult::Ok);
        druck.BtnOK->click();
    });
    form.Drucken();
    EXPECT_EQ(titel, QStringLiteral("Druck Ursprungszeugnis - Belegnummer: 7"));
    // SetUp stored other lines, so "neu 2" can only be printed if the typed text reached the store
    // before the dialog read it.
    EXPECT_EQ(texte(QStringLiteral("neu 2")).size(), 1);
    // The editor's plain line feeds are stored as CR LF.
    EXPECT_EQ(daten->feld(7, QStringLiteral("We9")), QStringLiteral("neu 1\r\nneu 2"));
    form.setModalResult(ui::ModalResult::Cancel);
}

SPEICHER_TESTS(UrsprungDruckTest);

} // namespace
