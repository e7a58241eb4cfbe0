// A print declared here page by page: a front and a back side, each chosen
// by a tick of the dialog, with its question, its page kind's copies (the
// back once) and the front's printer; the back's tick only for documents
// with text on the back. Beside it the options the dialog keeps in the INI
// file: a choice with a default of its own and a check item of a menu.
#include "support/Druckumgebung.h"
#include "support/ScriptedDialogs.h"
#include "support/Testspeicher.h"

#include "common/dienste/Ini.h"
#include "common/dienste/RadioGroup.h"
#include "common/druck/TfrmBelegdruck.h"
#include "platform/db/Database.h"

#include <QAction>
#include <QCheckBox>
#include <QDate>
#include <QFile>
#include <QMenu>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace druckseiten {

// Clicks through the print dialog on documents made for each test and compares what it asks,
// prints and stores with the values expected. seitenArt() declares the two-page print, and the
// fixture keeps the store, adds documents and opens the dialog on one of them. The print tests
// write the page rows, script the answers to the questions, click BtnOK and read the jobs and
// texts from the shared recording `aufnahme`. Rows and answers have to be in place before the
// click, because the results are read as soon as it returns.
const QString vorne = QStringLiteral("TESTSEITE");
const QString hinten = QStringLiteral("TESTSEITE RÜCKSEITE");
// The declaration and the scripted answers share these constants, and the print cases tell the
// front's question from the back's by comparing with them, so the two texts must stay different.
const QString frageVorne = QStringLiteral("Bitte Vorderseite einlegen !");
const QString frageHinten = QStringLiteral("Bitte Rückseite einlegen !");

// Returned by value, so a test can add to its own copy, as the options test does, without touching
// the others.
Belegart seitenArt()
{
    Belegart art;
    art.tabellen = {.kopf = QStringLiteral("TSKOPF")};
    art.druck.seitenarten = {Seitenart{vorne}, Seitenart{hinten}};
    art.druck.zeilenAnlegen = false;
    art.druck.dialogName = QStringLiteral("frmTestseiten_d");
    art.druck.einDrucker = true;
    // The copies of one sheet come together before the next sheet: three fronts and a back print
    // as front, front, front, back.
    art.druck.kopienfolge = Kopienfolge::JeBlatt;
    // A sheet below refers to its tick by this name, and the tests look the check box up by it.
    // The front starts ticked by its default; the back has no default here, its state comes from
    // R1 and R2.
    art.druck.haekchen = {Druckhaekchen{.name = QStringLiteral("CheckBox1"),
                                        .titel = QStringLiteral("Vorderseite"),
                                        .vorgabe = true},
                          Druckhaekchen{.name = QStringLiteral("CheckBox2"),
                                        .titel = QStringLiteral("Rückseite"),
                                        .nurMitText = {QStringLiteral("R1"), QStringLiteral("R2")}}};
    // The order of this list is the order of questions and jobs. The back prints R3, which is not
    // among the fields that allow its tick, so a filled R3 alone does not make the back printable.
    art.druck.blattarten = {
        Blattart{.seitenart = vorne,
                 .auftrag = {QStringLiteral("Vorne")},
                 .verschiebung = {0, -230},
                 .kopf = {{.quelle = Quelle::Kopf, .feld = QStringLiteral("V1"), .x = 300, .y = 3060}},
                 .haekchen = QStringLiteral("CheckBox1"),
                 .frage = frageVorne},
        Blattart{.seitenart = hinten,
                 .auftrag = {QStringLiteral("Hinten")},
                 .kopf = {{.quelle = Quelle::Kopf, .feld = QStringLiteral("R3"), .x = 300, .y = 2420}},
                 .haekchen = QStringLiteral("CheckBox2"),
                 .frage = frageHinten,
                 .einmal = true},
    };
    return art;
}

// Runs each test once per kind of store. The store lives from SetUp() to TearDown(); dialogs are
// locals of the test bodies and so are gone before the database they were given.
class DruckSeitenTest : public testing::TestWithParam<Speicher>, public Druckumgebung
{
protected:
    DruckSeitenTest() : Druckumgebung({}) {}

    void SetUp() override
    {
        // Comes before the store is made, as a PostgreSQL store needs a server to connect to.
        ohneServerUeberspringen(GetParam() == Speicher::PostgreSQL);
        speicher = std::make_unique<Testspeicher>(GetParam());
        // The INSERT statements name no columns and rely on this order of fields: a field added or
        // moved here needs the same change in beleg() and in the test of the sheets by kind.
        speicher->datenbank.createTable({.name = QStringLiteral("TSKOPF"),
                                         .fields = {{QStringLiteral("BelegNr"), db::FieldType::Long},
                                                    {QStringLiteral("Datum"), db::FieldType::Date},
                                                    {QStringLiteral("V1"), db::FieldType::Alpha, 20},
                                                    {QStringLiteral("R1"), db::FieldType::Alpha, 20},
                                                    {QStringLiteral("R2"), db::FieldType::Alpha, 20},
                                                    {QStringLiteral("R3"), db::FieldType::Alpha, 20}},
                                         .primaryKey = {QStringLiteral("BelegNr")}});
        // Each test starts without stored options. The options test leaves "0" under its keys, and
        // a run for the next store that found them would not see the declared defaults.
        QFile::remove(IniDateiName());
    }
    void TearDown() override { speicher.reset(); }

    // r1, r2: the back's fields that allow its print; R3 is printed.
    void beleg(qint64 nummer, const QString &r1, const QString &r2)
    {
        // V1 and R3 are the same for every document, so a printed "vorne" or "hinten" tells which
        // side it came from. The number is the primary key and must be new within the test.
        speicher->datenbank.execute(QStringLiteral("INSERT INTO \"TSKOPF\" VALUES (?, ?, 'vorne', ?, ?, 'hinten')"),
                                    {nummer, QDate(2024, 5, 2), r1, r2});
    }
    // Finds the document before showing the dialog. A failed search is reported but does not stop
    // the test, and the caller still gets a dialog, which it owns.
    std::unique_ptr<TfrmBelegdruck> dialog(const Belegart &art, qint64 nummer)
    {
        auto d = std::make_unique<TfrmBelegdruck>(art, speicher->datenbank);
        EXPECT_TRUE(d->belegSuchen(nummer));
        d->show();
        return d;
    }

    std::unique_ptr<Testspeicher> speicher;
};

// The back's tick follows its fields: a document with nothing there cannot
// print its back, whatever else it holds.
TEST_P(DruckSeitenTest, TheBackTickNeedsTextInItsFields)
{
    struct Fall
    {
        const char *r1;
        const char *r2;
        bool moeglich;
    };
    const Belegart art = seitenArt();
    qint64 nummer = 0;
    // One filled field of the two is enough, and a single blank already counts as text: only the
    // pair of empty strings locks the tick.
    for (const Fall &fall : {Fall{"", "", false}, Fall{"x", "", true}, Fall{"", "y", true}, Fall{" ", "", true}}) {
        SCOPED_TRACE(testing::Message() << "'" << fall.r1 << "' '" << fall.r2 << "'");
        beleg(++nummer, QString::fromLatin1(fall.r1), QString::fromLatin1(fall.r2));
        auto d = dialog(art, nummer);
        QCheckBox *rueckseite = d->haekchen(QStringLiteral("CheckBox2"));
        ASSERT_NE(rueckseite, nullptr);
        EXPECT_EQ(rueckseite->isChecked(), fall.moeglich);
        EXPECT_EQ(rueckseite->isEnabled(), fall.moeglich);
        // The front's tick keeps its default in every case, so the back's fields act on the back
        // alone.
        EXPECT_TRUE(d->haekchen(QStringLiteral("CheckBox1"))->isChecked());
    }
}

// Each page after its question, the front as often as its row says, the
// back once; all on the front's printer, each with its own row's offsets
// and the front 230 higher; a page whose row is missing, whose tick is off
// or whose question is cancelled is left out without a word.
TEST_P(DruckSeitenTest, PagesPrintByTheirTicksQuestionsAndRows)
{
    struct Fall
    {
        const char *name;
        int vorneKopien;            // -1: no row
        int hintenKopien;           // -1: no row
        bool vorneAn;
        // Has no effect in the cases where the front's question is not expected, since only the
        // questions in `fragen` get an answer.
        int vorneAntwort;
        // One title per job in print order, and each copy is a job of its own.
        QStringList auftraege;
        QStringList fragen;
    };
    const int ok = ui::ModalResult::Ok;
    const int abbruch = ui::ModalResult::Cancel;
    const QString v = QStringLiteral("Razazu / Versand: Vorne");
    const QString h = QStringLiteral("Razazu / Versand: Hinten");
    // The first case gives the back's row two copies and still expects one back. With zero copies
    // the front is asked for all the same and only its jobs are missing, whereas an unticked front
    // or one without a row is not even asked about.
    const QList<Fall> faelle{
        {"three fronts, one back", 3, 2, true, ok, {v, v, v, h}, {frageVorne, frageHinten}},
        {"no copies of the front", 0, 1, true, ok, {h}, {frageVorne, frageHinten}},
        {"front cancelled", 1, 1, true, abbruch, {h}, {frageVorne, frageHinten}},
        {"front unticked", 1, 1, false, ok, {h}, {frageHinten}},
        {"no back row", 1, -1, true, ok, {v}, {frageVorne}},
        {"no front row", -1, 1, true, ok, {h}, {frageHinten}},
    };
    // Added once for all cases, as a second insert of number 1 would break the primary key. R1
    // alone is filled, which is enough to tick the back.
    beleg(1, QStringLiteral("Tatsache"), {});
    const Belegart art = seitenArt();
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        aufnahme.clear();
        // Removes the page rows of the case before; otherwise a case with -1 would still find the
        // row it is meant to lack.
        benutzer.execute(QStringLiteral("DELETE FROM \"S_BENUTZ\""));
        if (fall.vorneKopien >= 0)
            seitenart(vorne, fall.vorneKopien, 10, 20, QStringLiteral("Laser"));
        if (fall.hintenKopien >= 0)
            seitenart(hinten, fall.hintenKopien, 30, 40, QStringLiteral("Nadel"));
        auto d = dialog(art, 1);
        d->haekchen(QStringLiteral("CheckBox1"))->setChecked(fall.vorneAn);
        ScriptedDialogs dialoge;
        // Answers are scripted for the expected questions alone, in their order. Every one but the
        // front's is answered with Ok, so a cancelled front shows that the back still gets its
        // turn.
        for (const QString &frage : fall.fragen)
            dialoge.answerMessage(frage, frage == frageVorne ? fall.vorneAntwort : ok);
        d->BtnOK->click();
        QStringList gefragt;
        for (const auto &meldung : dialoge.shown())
            gefragt << meldung.text;
        // Compares the whole list, so a question too many, one missing or a changed order fails.
        EXPECT_EQ(gefragt, fall.fragen);
        QStringList titel;
        for (const auto &auftrag : aufnahme.jobs())
            titel << auftrag.title;
        EXPECT_EQ(titel, fall.auftraege);
        // Checks the place of whatever was printed; that a page is there at all is settled by the
        // titles above. The words compared are the contents of V1 and R3, not the job titles.
        for (const auto &t : aufnahme.texts()) {
            if (t.text == QLatin1String("vorne")) {
                // The row's first offset is taken off x and its second added to y: x 300 - 10 =
                // 290, y 3060 - 230 + 20 = 2850.
                EXPECT_EQ(t.device, QPoint(300 - 10, 3060 - 230 + 20));
            }
            if (t.text == QLatin1String("hinten")) {
                // The back has no shift of its own, only its row's offsets: x 270, y 2460.
                EXPECT_EQ(t.device, QPoint(300 - 30, 2420 + 40));
            }
        }
        EXPECT_FALSE(d->isVisible()) << "the dialog closes after the run";
        // isVisibleTo() asks whether the tick would show if its dialog did; isVisible() would be
        // false here simply because the dialog has closed.
        EXPECT_TRUE(d->haekchen(QStringLiteral("CheckBox1"))->isVisibleTo(d.get()));
    }
}

// A sheet for one kind of document only (the field V1 names the kind): the
// document prints its kind's sheet, with the run's prompt and that sheet's
// question, once per copy; the other sheet is left out, question and all.
TEST_P(DruckSeitenTest, ASheetPrintsOnlyForDocumentsOfItsKind)
{
    const QString papier = QStringLiteral("Bitte Papier einlegen !");
    // Both sheets test the same field against the same value and differ in the comparison alone,
    // so exactly one of them fits any document.
    const auto fuer = [](Bedingung::Art art) {
        return Bedingung{art, Quelle::Kopf, QStringLiteral("V1"), QStringLiteral("lang")};
    };
    Belegart art;
    art.tabellen = {.kopf = QStringLiteral("TSKOPF")};
    art.druck.seitenarten = {Seitenart{vorne}};
    art.druck.dialogName = QStringLiteral("frmTestarten_d");
    art.druck.aufforderungen = {Aufforderung{.text = papier}};
    // Both sheets print R3 and differ in its y, 100 or 200, which later tells them apart. The
    // `false` beside the job's name goes with titles that lack the "Razazu / Versand: " prefix
    // seen in the other print test.
    art.druck.blattarten = {
        Blattart{.auftrag = {QStringLiteral("Kurz"), false},
                 .kopf = {{.quelle = Quelle::Kopf, .feld = QStringLiteral("R3"), .x = 300, .y = 100}},
                 .frage = QStringLiteral("Kurzes Blatt?"),
                 .bedingung = fuer(Bedingung::Art::Ungleich)},
        Blattart{.auftrag = {QStringLiteral("Lang"), false},
                 .kopf = {{.quelle = Quelle::Kopf, .feld = QStringLiteral("R3"), .x = 300, .y = 200}},
                 .frage = QStringLiteral("Langes Blatt?"),
                 .bedingung = fuer(Bedingung::Art::Gleich)},
    };
    // Two copies for whichever sheet fits; the row stays for all three documents.
    seitenart(vorne, 2);
    struct Fall
    {
        const char *v1;
        const char *titel;
        const char *frage;
        int y;
    };
    qint64 nummer = 0;
    // An empty V1 is unequal to "lang" and gets the short sheet; "LANG" gets the long one, so the
    // comparison ignores case.
    for (const Fall &fall : {Fall{"kurz", "Kurz", "Kurzes Blatt?", 100}, Fall{"", "Kurz", "Kurzes Blatt?", 100},
                             Fall{"LANG", "Lang", "Langes Blatt?", 200}}) {
        SCOPED_TRACE(fall.v1);
        aufnahme.clear();
        speicher->datenbank.execute(QStringLiteral("INSERT INTO \"TSKOPF\" VALUES (?, ?, ?, '', '', 'blatt')"),
                                    {++nummer, QDate(2024, 5, 2), QString::fromLatin1(fall.v1)});
        auto d = dialog(art, nummer);
        ScriptedDialogs dialoge;
        dialoge.answerMessage(papier, ui::ModalResult::Ok)
            .answerMessage(QString::fromLatin1(fall.frage), ui::ModalResult::Ok);
        d->BtnOK->click();
        // The prompt and the sheet's question, each shown once although two copies print.
        EXPECT_EQ(dialoge.shown().size(), 2U) << "no question of the other sheet";
        QStringList titel;
        for (const auto &auftrag : aufnahme.jobs())
            titel << auftrag.title;
        EXPECT_EQ(titel, QStringList(2, QString::fromLatin1(fall.titel)));
        // Stops the case here when the count is wrong, because first() below must not be called on
        // an empty list.
        ASSERT_EQ(aufnahme.texts().size(), 2);
        EXPECT_EQ(aufnahme.texts().first().position, QPoint(300, fall.y));
    }
}

// The back prints on the printer of the front's row, not on its own.
TEST_P(DruckSeitenTest, TheBackPrintsOnTheFrontsPrinter)
{
    QStringList drucker;
    // Notes the printer's name at each connection and hands out a new backend that passes the
    // output on to `aufnahme`.
    setDruckerAnschluss([&](const QString &name) -> std::unique_ptr<print::PrintBackend> {
        drucker << name;
        return std::make_unique<RecordingWeitergabe>(aufnahme);
    });
    seitenart(vorne, 1, 0, 0, QStringLiteral("Laser"));
    seitenart(hinten, 1, 0, 0, QStringLiteral("Nadel"));
    beleg(1, QStringLiteral("Tatsache"), {});
    const Belegart art = seitenArt();
    auto d = dialog(art, 1);
    ScriptedDialogs dialoge;
    dialoge.answerMessage(frageVorne, ui::ModalResult::Ok);
    dialoge.answerMessage(frageHinten, ui::ModalResult::Ok);
    d->BtnOK->click();
    // One connection for each of the two pages. The back's row names "Nadel", which must not turn
    // up.
    EXPECT_EQ(drucker, QStringList({QStringLiteral("Laser"), QStringLiteral("Laser")}));
}

// A choice with a default of its own ("1" until the key is written) and a
// check item of a menu, both kept in the INI file at each click.
TEST_P(DruckSeitenTest, OptionsKeptInTheIniWithTheirDefaults)
{
    seitenart(vorne, 1);
    beleg(1, {}, {});
    Belegart art = seitenArt();
    // The default is the index as text: "1" selects the second entry, "Quer-Format".
    art.druck.wahlen = {Druckwahl{.name = QStringLiteral("RadioGroup1"),
                                  .titel = QStringLiteral("Format"),
                                  .eintraege = {QStringLiteral("Hoch-Format"), QStringLiteral("Quer-Format")},
                                  .iniSchluessel = QStringLiteral("Test_DruckFormat"),
                                  .vorgabe = QStringLiteral("1")}};
    // Added after the two page ticks. With a menu named, the tick is reached as a QAction through
    // haekchenEintrag(), not as a check box.
    art.druck.haekchen << Druckhaekchen{.name = QStringLiteral("mitExemplar7"),
                                        .titel = QStringLiteral("&mit Exemplar 7"),
                                        .iniSchluessel = QStringLiteral("TestBlatt7"),
                                        .vorgabe = true,
                                        .menue = QStringLiteral("&EM-Sätze")};
    {
        auto d = dialog(art, 1);
        EXPECT_EQ(d->wahl(QStringLiteral("RadioGroup1"))->itemIndex(), 1) << "the declared default";
        QAction *eintrag = d->haekchenEintrag(QStringLiteral("mitExemplar7"));
        ASSERT_NE(eintrag, nullptr);
        EXPECT_TRUE(eintrag->isCheckable());
        EXPECT_TRUE(eintrag->isChecked());
        ASSERT_NE(d->haekchenMenue(QStringLiteral("&EM-Sätze")), nullptr);
        EXPECT_TRUE(d->haekchenMenue(QStringLiteral("&EM-Sätze"))->actions().contains(eintrag));
        EXPECT_EQ(d->haekchenGesetzt(QStringLiteral("mitExemplar7")), true);
        // Triggering a checkable action flips it, here from the default on to off. Both options
        // are changed away from their defaults and nothing is printed, so the clicks alone must
        // store them.
        eintrag->trigger();
        d->wahl(QStringLiteral("RadioGroup1"))->button(0)->click();
    }
    // The fallback passed is empty, so "0" can only come from a written key.
    EXPECT_EQ(IniLesen(QStringLiteral("TestBlatt7"), {}), "0");
    EXPECT_EQ(IniLesen(QStringLiteral("Test_DruckFormat"), {}), "0");
    // A second dialog from the same declaration has to start from the stored "0" for both options,
    // although the declared defaults are on and "1".
    auto d = dialog(art, 1);
    EXPECT_FALSE(d->haekchenEintrag(QStringLiteral("mitExemplar7"))->isChecked());
    EXPECT_EQ(d->wahl(QStringLiteral("RadioGroup1"))->itemIndex(), 0);
}

// Supplies the stores that GetParam() returns; a TEST_P suite runs nothing until it is
// instantiated.
SPEICHER_TESTS(DruckSeitenTest);

} // namespace druckseiten
