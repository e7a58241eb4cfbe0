/*
 * Prints the supplementary sheet through its print dialog into a recording backend and checks what
 * would reach the paper: texts, positions, jobs and copies, and the user's printer row in
 * S_BENUTZ. A test first stores a sheet, then sets or deletes the row, and opens the dialog
 * directly, from the entry form or from the register. Message and printer answers are scripted
 * before the step that raises them, because that step does not return until its dialogs are
 * closed. The recording and the row are read back afterwards.
 */
#include "Zusatzblattdaten.h"
#include "support/Druckumgebung.h"
#include "support/ModalForms.h"
#include "support/ScriptedDialogs.h"

#include "common/register/Belegformular.h"
#include "common/dienste/Ini.h"
#include "common/register/Pruefdialog.h"
#include "common/druck/TfrmBelegdruck.h"
#include "platform/db/Query.h"
#include "platform/ui/StatusBar.h"
#include "sad_import_transit/EinheitZusatz.h"
#include "sad_import_transit/TFormRegieEinheitZusatz.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>

namespace einheitzusatzdruck {

// The same text keys the print environment, the page set-up and the "name" column that zeile()
// searches, so the three have to agree.
const QString seite = QStringLiteral("ZUSATZBL - EINHEITSPAPIER");
const QString einlegen = QStringLiteral("Bitte Formular \"Aktive Veredelung\" in den Drucker einlegen!");

class EinheitZusatzDruckTest : public ZusatzblattTest, public Druckumgebung
{
protected:
    EinheitZusatzDruckTest() : Druckumgebung({seite}) {}
    void SetUp() override
    {
        ZusatzblattTest::SetUp();
        // Settings an earlier test left in the file must not reach this one; when there is no
        // file, remove() just returns false.
        QFile::remove(IniDateiName());
    }
    // Needs the sheet in the store already, since belegSuchen() looks it up. The dialog is shown,
    // not run modally, so the test goes on and clicks BtnOK itself.
    std::unique_ptr<TfrmBelegdruck> dialog(int nummer = 3)
    {
        auto d = std::make_unique<TfrmBelegdruck>(EinheitZusatzblatt(), daten->datenbank);
        EXPECT_TRUE(d->belegSuchen(nummer));
        d->show();
        return d;
    }
    // Matches whole texts only and keeps the order of recording, which the comparison of the
    // crosses relies on.
    QList<print::RecordingBackend::Text> texte(const QString &text) const
    {
        QList<print::RecordingBackend::Text> gefunden;
        for (const auto &t : aufnahme.texts())
            if (t.text == text)
                gefunden << t;
        return gefunden;
    }
    QString zeile(const QString &spalte)
    {
        // A column name cannot be bound as a parameter, so it is quoted into the statement while
        // the row's name is bound. The value comes back as text, a count of 1 as "1".
        return db::Query::scalar(benutzer, QStringLiteral("SELECT %1 FROM \"S_BENUTZ\" WHERE \"name\" = ?")
                                               .arg(benutzer.quote(spalte)),
                                 {seite})
            .toString();
    }
};

// Only the entries, each where the form has its box, 4 mm high and shifted
// by the row's offsets; a set tick prints "x", an unset one nothing; the
// number and the date are not printed.
TEST_P(EinheitZusatzDruckTest, EntriesStandAtTheirBoxes)
{
    daten->blatt(3, {{QStringLiteral("F4_15"), QStringLiteral("Letzte Zeile")},
                     {QStringLiteral("F0_1"), false},
                     {QStringLiteral("F0_2"), true},
                     {QStringLiteral("F15_1"), QStringLiteral("Hamburg-Hafen")},
                     {QStringLiteral("FW_2b_2"), QStringLiteral("Stempel")},
                     {QStringLiteral("F13_1b"), true}});
    // One copy, with offsets 10 and 20.
    seitenart(seite, 1, 10, 20);
    auto d = dialog();
    ScriptedDialogs dialoge;
    dialoge.answerMessage(einlegen, ui::ModalResult::Ok);
    dialoge.answerPrinterSetup(QStringLiteral("Laser"));
    d->BtnOK->click();
    EXPECT_TRUE(dialoge.allAnswered());
    ASSERT_EQ(aufnahme.jobs().size(), 1);
    EXPECT_EQ(aufnahme.jobs()[0].title, "Razazu / Versand: Zusatzblatt zum Einheitspapier");
    EXPECT_EQ(aufnahme.jobs()[0].pageCount, 1);
    struct Fall
    {
        const char *text;
        QPoint position;
    };
    for (const Fall &fall : {Fall{"Letzte Zeile", {230, 1140}}, Fall{"Hamburg-Hafen", {1500, 1990}},
                             Fall{"Stempel", {740, 2615}}}) {
        SCOPED_TRACE(fall.text);
        const auto gefunden = texte(QString::fromUtf8(fall.text));
        ASSERT_EQ(gefunden.size(), 1);
        EXPECT_EQ(gefunden[0].position, fall.position);
        // The first offset is taken from x and the second added to y: "Letzte Zeile" at 230/1140
        // lands at 220/1160 on the device.
        EXPECT_EQ(gefunden[0].device, fall.position + QPoint(-10, 20));
        // 40 units are the 4 mm, so positions count in tenths of a millimetre and x 230 is 23 mm.
        EXPECT_DOUBLE_EQ(gefunden[0].characterHeight, 40);
    }
    QList<QPoint> kreuze;
    for (const auto &kreuz : texte(QStringLiteral("x")))
        kreuze << kreuz.position;
    // Two ticks are set, F0_2 and F13_1b, and give two crosses; F0_1 is stored as false and adds
    // none.
    EXPECT_EQ(kreuze, QList<QPoint>({{735, 300}, {735, 1910}}));
    EXPECT_TRUE(texte(QStringLiteral("3")).isEmpty());
    // Three entries and two crosses make five, so anything printed besides them, a caption for
    // instance, breaks the count.
    EXPECT_EQ(aufnahme.texts().size(), 5);
}

// Each copy is a job of one page; none prints nothing after the prompt and
// the set-up and closes all the same. A cancelled prompt leaves the dialog
// open without asking for the printer.
TEST_P(EinheitZusatzDruckTest, CopiesPromptAndPrinterSetUp)
{
    daten->blatt(3, {{QStringLiteral("F1_1"), QStringLiteral("heute")}});
    struct Fall
    {
        int kopien;
        bool ok;
        int auftraege;
        bool offen;
    };
    // The cancelled case asks for 2 copies, so its 0 jobs come from the cancelling and not from
    // the count.
    for (const Fall &fall : {Fall{3, true, 3, false}, Fall{0, true, 0, false}, Fall{2, false, 0, true}}) {
        SCOPED_TRACE(fall.kopien);
        // The recording outlives a case; uncleared, the case with 0 copies would still see the 3
        // jobs before it.
        aufnahme.clear();
        seitenart(seite, fall.kopien);
        auto d = dialog();
        ScriptedDialogs dialoge;
        dialoge.answerMessage(einlegen, fall.ok ? ui::ModalResult::Ok : ui::ModalResult::Cancel);
        // Scripted only after a confirmed prompt: an answer nobody asks for would leave
        // allAnswered() false.
        if (fall.ok)
            dialoge.answerPrinterSetup(QStringLiteral("Nadel"));
        d->BtnOK->click();
        EXPECT_TRUE(dialoge.allAnswered());
        EXPECT_EQ(aufnahme.jobs().size(), fall.auftraege);
        for (const auto &auftrag : aufnahme.jobs())
            EXPECT_EQ(auftrag.pageCount, 1);
        EXPECT_EQ(texte(QStringLiteral("heute")).size(), fall.auftraege);
        EXPECT_EQ(d->isVisible(), fall.offen);
    }
}

// A user's first print of the sheet gets the row, says no printer is chosen
// and lets the clerk choose one, which is kept.
TEST_P(EinheitZusatzDruckTest, AFreshUserGetsTheRowAndThePrinterSetUp)
{
    daten->blatt(3);
    // With no row left, opening the dialog has to create one.
    benutzer.execute(QStringLiteral("DELETE FROM \"S_BENUTZ\""));
    // These questions come while the dialog opens, before any click, so the answers must stand
    // ready before dialog() is called.
    ScriptedDialogs dialoge;
    dialoge.answerMessage(QStringLiteral("Es wurde kein Drucker ausgewählt!"), ui::ModalResult::Ok);
    dialoge.answerPrinterSetup(QStringLiteral("Nadel"));
    auto d = dialog();
    EXPECT_TRUE(dialoge.allAnswered());
    EXPECT_EQ(zeile(QStringLiteral("schnittst")), "Nadel");
    EXPECT_EQ(zeile(QStringLiteral("Anzahl_Kopien")), "1");
    EXPECT_EQ(d->StatusBar1->panelText(0), "Drucker: Nadel");
}

// The entry form's "&Drucken" posts and prints without a check, whatever the
// switch; the register's titles the print with the number as well.
TEST_P(EinheitZusatzDruckTest, TheSwitchLeavesPrintingAsItIs)
{
    daten->blatt(3);
    for (bool an : {true, false}) {
        SCOPED_TRACE(an);
        daten->parameter(QStringLiteral("Plausi_EinheitZusatz"), an);
        TFormRegieEinheitZusatz regie(daten->datenbank);
        ASSERT_TRUE(regie.kopf().findKey({3}));
        Belegformular form(regie, QStringLiteral("BelegNr: 3"));
        form.show();
        ModalForms formulare;
        // Stays in force for the whole pass and so covers the form's print and the register's.
        formulare.failIfShown<Pruefdialog>();
        QString titel;
        formulare.whenShown<TfrmBelegdruck>([&](TfrmBelegdruck &druck) {
            titel = druck.windowTitle();
            // Ends the modal dialog without printing; left open, it would keep trigger() from
            // returning.
            druck.setModalResult(ui::ModalResult::Cancel);
        });
        form.Drucken1->trigger();
        EXPECT_EQ(titel, "Druck Einheitspapier - Belegnummer: 3");
        EXPECT_TRUE(form.isVisible());
        form.setModalResult(ui::ModalResult::Cancel);

        formulare.whenShown<TfrmBelegdruck>([&](TfrmBelegdruck &druck) {
            titel = druck.windowTitle();
            druck.setModalResult(ui::ModalResult::Cancel);
        });
        // Emptied so that the second comparison cannot pass on the title of the first print.
        titel.clear();
        regie.Drucken();
        EXPECT_EQ(titel, "Druck Einheitspapier - Belegnummer: 3");
    }
}

// A TEST_P body runs only once its suite is instantiated, so a further fixture needs a line of its
// own here.
SPEICHER_TESTS(EinheitZusatzDruckTest);

} // namespace einheitzusatzdruck
