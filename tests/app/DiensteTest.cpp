/*
 * Tests the dialogs behind the main window's menu, the options dialog and the about box against an
 * installation made afresh for each test. The fixture prepares two users and an automatic login,
 * so that a test can simply construct a TfrmMain. Menu dialogs are modal: a test first registers a
 * handler with formulare.whenShown, then calls the menu method, and the handler works the dialog
 * before that call returns. Answers to message, colour and font dialogs are likewise queued
 * beforehand. The outcome is read from the main window's fields, the ini file, or the store by
 * SQL.
 */
#include "StartUmgebung.h"
#include "support/Abbruchwege.h"
#include "support/RecordingDialogs.h"

#include "app/About.h"
#include "Version.h"
#include "app/Main.h"
#include "app/Optionen.h"
#include "common/dienste/Hersteller.h"
#include "common/dienste/Parameter.h"
#include "app/Tfrmsprachen.h"
#include "app/Tfrmuebersetzungen.h"
#include "common/dienste/TSR_dbGrid.h"
#include "platform/db/Query.h"

#include "platform/sys/Process.h"
#include "platform/ui/Appearance.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/SpeedButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

class Dienste : public StartUmgebung
{
protected:
    void SetUp() override
    {
        // The order counts: the base fixture first, then the installation, and only then the user
        // meier, who is written into the store that einrichten() makes.
        StartUmgebung::SetUp();
        einrichten();
        benutzerAnlegen(QStringLiteral("meier"), {}, 2);
        automatischAnmelden(QStringLiteral("Systemverwalter"));
    }
};

TEST_F(Dienste, TheOptionsDialogShowsTheOptionsAndOkTakesThem)
{
    TfrmMain main;
    // Constructing the main window runs the start-up. If that asked for the program to end,
    // nothing after it would mean anything, so the test stops here.
    ASSERT_FALSE(ProgrammEndeAngefordert());
    TfrmOptionen optionen(main);

    EXPECT_TRUE(optionen.cbAutomatischAnmelden->isChecked());
    // isHidden() and not isVisible(): the dialog is never shown in this test, and Qt reports every
    // child of an unshown window as not visible.
    EXPECT_FALSE(optionen.cbbxAnmeldeNamen->isHidden());
    // The administrator from the set-up and meier from the fixture.
    EXPECT_EQ(optionen.cbbxAnmeldeNamen->count(), 2);
    EXPECT_EQ(optionen.cbbxAnmeldeNamen->currentText(), QStringLiteral("Systemverwalter"));
    EXPECT_TRUE(optionen.cbBestaetigung->isChecked());
    // Both sums stored as on: only one of them can be.
    EXPECT_FALSE(optionen.cbStatistischerWert->isChecked());
    EXPECT_FALSE(optionen.cbStatistischerWert->isEnabled());
    EXPECT_TRUE(optionen.cbRechnungsWert->isChecked());
    EXPECT_TRUE(optionen.edIntraVerfahren->isHidden());

    optionen.cbAutomatischAnmelden->setChecked(false);
    EXPECT_TRUE(optionen.cbbxAnmeldeNamen->isHidden());
    // Typed while the box is hidden. OK takes the name all the same, as main.AnmeldeNamen shows
    // below.
    optionen.cbbxAnmeldeNamen->setEditText(QStringLiteral("meier"));
    // This box works the other way round from the field behind it: unticked and confirmed, it
    // makes main.AutomatischAbmelden true.
    optionen.cbBestaetigung->setChecked(false);
    optionen.cbIntraUebernahme->setChecked(true);
    EXPECT_FALSE(optionen.edIntraVerfahren->isHidden());
    optionen.edIntraVerfahren->setText(QStringLiteral("10000"));
    optionen.edZollamtNr->setText(QStringLiteral("DE004711"));
    optionen.edAtlasKundenNr->setText(QStringLiteral("K-815"));
    optionen.btnOK->click();

    EXPECT_EQ(optionen.result(), ui::ModalResult::Ok);
    EXPECT_FALSE(main.AutomatischAnmelden);
    EXPECT_EQ(main.AnmeldeNamen, QStringLiteral("meier"));
    EXPECT_TRUE(main.AutomatischAbmelden);
    EXPECT_FALSE(main.StatistischerWert);
    EXPECT_TRUE(main.RechnungsWert);
    EXPECT_TRUE(main.IntraUebernahme);
    EXPECT_EQ(main.IntraVerfahren, QStringLiteral("10000"));
    EXPECT_EQ(main.ZollamtNr, QStringLiteral("DE004711"));
    EXPECT_EQ(programmzustand().IntraVerfahren, QStringLiteral("10000")) << "read where the main window is unknown";
    // Written to the ini file by OK itself, unlike the customs office number checked next.
    EXPECT_EQ(ini().readString(QStringLiteral("Atlas_KundenNr")), QStringLiteral("K-815"));
    // The rest waits for the main window's close.
    EXPECT_FALSE(ini().keyExists(QStringLiteral("ZollamtNr")));
}

TEST_F(Dienste, FontsAndColoursTakeEffectAtOnceEvenWithoutOk)
{
    TfrmMain main;
    ASSERT_FALSE(ProgrammEndeAngefordert());
    TfrmOptionen optionen(main);
    // The counterpart to the fonts and colours: this change is not confirmed, so
    // AutomatischAbmelden must still be false at the end.
    optionen.cbBestaetigung->setChecked(false);

    // The selected row decides what the two buttons can do: the background has no font to choose,
    // and Ausdruck has no colour.
    optionen.lbFarben->setCurrentRow(TfrmOptionen::Hintergrund);
    EXPECT_FALSE(optionen.btnSchriftart->isEnabled());
    // Queued before the click, because click() runs the whole colour dialog before it returns.
    dialoge.answerColor(QColor(255, 255, 0));
    optionen.btnFarbe->click();

    optionen.lbFarben->setCurrentRow(TfrmOptionen::EingabeFelder);
    EXPECT_TRUE(optionen.btnSchriftart->isEnabled());
    QFont gewaehlt(QStringLiteral("Liberation Mono"));
    gewaehlt.setPointSize(12);
    gewaehlt.setBold(true);
    dialoge.answerFont(gewaehlt);
    optionen.btnSchriftart->click();

    optionen.lbFarben->setCurrentRow(TfrmOptionen::Ausdruck);
    EXPECT_FALSE(optionen.btnFarbe->isEnabled());
    optionen.setModalResult(ui::ModalResult::Cancel);

    // The colour picked as a QColor(255, 255, 0) reaches the main window as the number sys::colors
    // uses, while Erscheinungsbild() below holds it as a QColor.
    EXPECT_EQ(main.HinterGrundFarbe, sys::colors::yellow);
    EXPECT_EQ(main.EingabeFelderFont.Name, QStringLiteral("Liberation Mono"));
    EXPECT_EQ(main.EingabeFelderFont.Size, 12);
    EXPECT_TRUE(main.EingabeFelderFont.Bold);
    EXPECT_EQ(main.EingabeFelderFont.Color, sys::colors::windowText);
    // What forms of every folder take at their creation.
    EXPECT_EQ(Erscheinungsbild().inputFields.font.family(), QStringLiteral("Liberation Mono"));
    EXPECT_EQ(Erscheinungsbild().background, QColor(255, 255, 0));
    EXPECT_FALSE(main.AutomatischAbmelden);

    // Closing asks for confirmation, so the Yes has to be waiting. The ini file is read only after
    // the close, and the colour stands there as a decimal number.
    dialoge.answerMessage(QStringLiteral("wirklich beenden"), ui::ModalResult::Yes);
    main.show();
    ASSERT_TRUE(main.close());
    EXPECT_EQ(ini().readString(QStringLiteral("EingabeFelderFontName")), QStringLiteral("Liberation Mono"));
    EXPECT_EQ(ini().readString(QStringLiteral("HinterGrundFarbeColor")), QString::number(sys::colors::yellow));
}

TEST_F(Dienste, TheParameterItemEditsTheVatRateAndNumber)
{
    TfrmMain main;
    ASSERT_FALSE(ProgrammEndeAngefordert());
    // Cancel has to come first. It expects the VAT number to be still empty, and the Ok round
    // leaves one in the store.
    for (int ergebnis : {int(ui::ModalResult::Cancel), int(ui::ModalResult::Ok)}) {
        formulare.whenShown<TfrmParameter>([ergebnis](TfrmParameter &dialog) {
            EXPECT_EQ(dialog.Label1->text(), QStringLiteral("MWST"));
            EXPECT_TRUE(dialog.DBEdit2->isVisible());
            EXPECT_TRUE(dialog.Label2->isVisible());
            EXPECT_FALSE(dialog.DBCheckBox1->isVisible());
            dialog.DBEdit2->setFocus();
            // Sent key by key as a clerk types. QLineEdit::setText() would not emit textEdited, so
            // the field could not tell it from a change made by the program.
            for (QChar zeichen : QStringLiteral("DE123456789")) {
                QKeyEvent druck(QEvent::KeyPress, 0, Qt::NoModifier, QString(zeichen));
                QApplication::sendEvent(dialog.DBEdit2, &druck);
            }
            dialog.setModalResult(ergebnis);
        });
        main.mnuParameterClick();
        // The dialog works on the main window's own table, so after either ending no edit may be
        // left pending there.
        EXPECT_EQ(main.tbParameter->state(), db::DatasetState::Browse);
        // Read again, so that the check sees the stored record and not a value left over from the
        // dialog.
        main.tbParameter->refresh();
        EXPECT_EQ(main.tbParameter->fieldByName(QStringLiteral("Ustnr")).asString(),
                  ergebnis == ui::ModalResult::Ok ? QStringLiteral("DE123456789") : QString());
    }
}

// "&Parameter" and "&Sprachen" confirmed while their write is refused for
// the moment (a check of the store's own refuses the VAT number; another
// workstation holds a row of the languages): said once, the clerk stays in
// the dialog with what he typed, nothing stored; once the store takes it,
// OK stores it and closes.
TEST_F(Dienste, TheParameterAndLanguageDialogsKeepWhatWasTypedWhileTheirWriteIsRefused)
{
    TfrmMain main;
    main.tbParameter->open();
    // Reads by a query of its own, so it sees what is stored and not what a dialog still holds in
    // its fields.
    const auto gespeichert = [&main](const char *sql) { return db::Query::scalar(main.Database1, QLatin1String(sql)); };
    // Stands for the other workstation: a second table on S_SPRACH whose pending edit holds the
    // row.
    db::Table anderer(main.Database1, QStringLiteral("S_SPRACH"));
    anderer.open();
    // One case: the menu method, the field to type into, the text, how the write is blocked and
    // released again, and the query that reads the stored value.
    struct Dialog
    {
        const char *name;
        void (TfrmMain::*menue)();
        std::function<QLineEdit *(ui::Form &)> feld;
        const char *text;
        std::function<void()> sperren, freigeben;
        const char *nachher;
    };
    // Hides the fixture's dialoge inside this test; messages are caught by the RecordingDialogs in
    // the loop instead.
    const Dialog dialoge[] = {
        {"Parameter", &TfrmMain::mnuParameterClick,
         [](ui::Form &form) { return static_cast<TfrmParameter &>(form).DBEdit2; }, "DE123456789",
         [&main] {
             // The WHEN clause refuses only an update that carries the typed number. RAISE(ABORT)
             // makes that statement fail with the text given and undoes what it changed.
             main.Database1.execute(QStringLiteral("CREATE TRIGGER nein BEFORE UPDATE ON \"S_PARAME\" WHEN "
                                                   "NEW.\"Ustnr\" = 'DE123456789' BEGIN SELECT RAISE(ABORT, "
                                                   "'Die Nummer wird gerade geprüft.'); END"));
         },
         [&main] { main.Database1.execute(QStringLiteral("DROP TRIGGER nein")); },
         "SELECT \"Ustnr\" FROM \"S_PARAME\""},
        {"Sprachen", &TfrmMain::mnuSprachenClick,
         [](ui::Form &form) { return static_cast<Tfrmsprachen &>(form).Edits[3]; }, "Neu",
         [&anderer] {
             // Language p is the one shown in Edits[3], so the dialog's write meets exactly the
             // row held here.
             ASSERT_TRUE(anderer.locate(QStringLiteral("Skz"), {QStringLiteral("p")}));
             anderer.edit();
         },
         [&anderer] { anderer.cancel(); }, "SELECT \"Sprache\" FROM \"S_SPRACH\" WHERE \"Skz\" = 'p'"},
    };
    for (const Dialog &fall : dialoge) {
        SCOPED_TRACE(fall.name);
        const QVariant vorher = gespeichert(fall.nachher);
        // New for each case, so the count starts at none. It must be one after the refused OK and
        // still one after the OK that succeeds.
        RecordingDialogs meldungen;
        formulare.whenShown<ui::Form>([&](ui::Form &dialog) {
            QLineEdit *feld = fall.feld(dialog);
            abbruch::tippen(feld, QString::fromUtf8(fall.text));
            // Blocked only after the typing, so that the refusal meets the OK.
            fall.sperren();
            dialog.setModalResult(ui::ModalResult::Ok);
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(meldungen.messages.size(), 1) << meldungen.messages.join(u'|').toStdString();
            EXPECT_EQ(feld->text(), QString::fromUtf8(fall.text));
            EXPECT_EQ(gespeichert(fall.nachher), vorher);
            fall.freigeben();
            // The same OK again without retyping: the text kept in the field is what gets stored.
            dialog.setModalResult(ui::ModalResult::Ok);
            EXPECT_FALSE(dialog.isVisible());
        });
        (main.*fall.menue)();
        // Without this a dialog that never opened would pass unnoticed, since the checks inside
        // the handler would simply not run.
        EXPECT_TRUE(formulare.allShown());
        EXPECT_EQ(meldungen.messages.size(), 1) << meldungen.messages.join(u'|').toStdString();
        EXPECT_EQ(main.tbParameter->state(), db::DatasetState::Browse);
        EXPECT_EQ(gespeichert(fall.nachher).toString().trimmed(), QString::fromUtf8(fall.text));
    }
}

// The main menu's dialogs typed into and cancelled however the clerk
// cancels them, by a real click on the cancel button too: "&Parameter" with
// "2d" in "MWST" and a VAT number beside it, the languages, a cell of the
// translations. Closed at once with 2, nothing said, nothing stored.
TEST_F(Dienste, EveryCancelOfTheMainMenusDialogsStoresNothing)
{
    TfrmMain main;
    main.tbParameter->open();
    const auto gespeichert = [&main](const char *sql) { return db::Query::scalar(main.Database1, QLatin1String(sql)); };
    // Taken before any dialog opens, as the values to compare with after each cancel. The VAT
    // number needs none, it starts empty.
    const QVariant mwst = gespeichert("SELECT \"Mwst\" FROM \"S_PARAME\"");
    const QVariant sprache = gespeichert("SELECT \"Sprache4\" FROM \"S_PARAME\"");
    struct Dialog
    {
        const char *name;
        void (TfrmMain::*menue)();
        std::function<void(ui::Form &)> tippen;
    };
    const Dialog dialoge[] = {
        {"Parameter", &TfrmMain::mnuParameterClick,
         [](ui::Form &form) {
             auto &dialog = static_cast<TfrmParameter &>(form);
             abbruch::tippen(dialog.DBEdit2, QStringLiteral("DE1"));
             // Typed last, so the cancel comes straight from the field whose content is not a
             // valid number.
             abbruch::tippen(dialog.DBEdit1, QStringLiteral("2d"));
         }},
        {"Sprachen", &TfrmMain::mnuSprachenClick,
         [](ui::Form &form) { abbruch::tippen(static_cast<Tfrmsprachen &>(form).Edits[3], QStringLiteral("Neu")); }},
        {"Übersetzungen", &TfrmMain::mnuUebersetzungenClick,
         [](ui::Form &form) {
             auto &dialog = static_cast<Tfrmuebersetzungen &>(form);
             // The cell's editor takes the focus only in the active window.
             QApplication::setActiveWindow(&dialog);
             dialog.activateWindow();
             dialog.DBGrid1->setFocus();
             dialog.DBGrid1->setCurrentIndex(dialog.DBGrid1->model()->index(dialog.DBGrid1->currentRecordRow(), 4));
             // Called through the base class to reach its public edit(index), whatever overloads
             // the grid declares itself.
             static_cast<QAbstractItemView *>(dialog.DBGrid1)->edit(dialog.DBGrid1->currentIndex());
             ASSERT_TRUE(dialog.DBGrid1->editorOpen());
             ASSERT_NE(QApplication::focusWidget(), nullptr);
             // The open cell editor has the focus, so the text goes into the cell and not to the
             // grid.
             abbruch::tippen(QApplication::focusWidget(), QStringLiteral("quantidade"));
         }},
    };
    for (const Dialog &fall : dialoge) {
        // Each way starts from a freshly opened dialog with new input, so a value stored by one
        // way shows up in that way's own trace.
        for (const abbruch::Weg weg : abbruch::alleWege) {
            SCOPED_TRACE(std::string(fall.name) + ", " + abbruch::wegName(weg));
            abbruch::Ausgang ausgang;
            bool geht = true;
            formulare.whenShown<ui::Form>([&](ui::Form &dialog) {
                // Asked of the open dialog, since not every way of cancelling has to exist in each
                // of them.
                geht = abbruch::geht(dialog, weg);
                fall.tippen(dialog);
                ausgang = abbruch::abbrechenUndSehen(dialog, weg);
            });
            (main.*fall.menue)();
            EXPECT_TRUE(formulare.allShown());
            // Only the checks are skipped for a way the dialog does not offer; the handler has
            // typed and called the cancel by then all the same.
            if (!geht)
                continue;
            EXPECT_EQ(ausgang.ergebnis, ui::ModalResult::Cancel);
            EXPECT_TRUE(ausgang.meldungen.isEmpty()) << ausgang.meldungen.join(u'\n').toStdString();
            EXPECT_EQ(main.tbParameter->state(), db::DatasetState::Browse);
            EXPECT_EQ(gespeichert("SELECT \"Mwst\" FROM \"S_PARAME\""), mwst);
            EXPECT_TRUE(gespeichert("SELECT \"Ustnr\" FROM \"S_PARAME\"").toString().isEmpty());
            EXPECT_EQ(gespeichert("SELECT \"Sprache4\" FROM \"S_PARAME\""), sprache);
            // The typed word is its own marker: no row may hold it, whichever record the grid
            // stood on.
            EXPECT_EQ(gespeichert("SELECT COUNT(*) FROM \"S_SP\" WHERE \"f\" = 'quantidade'").toInt(), 0);
        }
    }
}

TEST_F(Dienste, TheAboutBoxShowsTheVersionNumbersAndOpensTheMailLink)
{
    TfrmMain main;
    ASSERT_FALSE(ProgrammEndeAngefordert());
    TAboutBox info(main.windowTitle());
    EXPECT_EQ(info.windowTitle(), QStringLiteral("Kandrel Razazu / Versand %1").arg(version::major));
    EXPECT_EQ(info.lblDateiVersion->text(), QString::number(version::major));
    EXPECT_EQ(info.lblUnterversion->text(), QString::number(version::minor));
    EXPECT_EQ(info.lblAusgabe->text(), QString::number(version::release));
    EXPECT_EQ(info.lblBuilt->text(), QString::number(version::build));

    QList<QUrl> geoeffnet;
    // Replaces the program-wide handler that opens links and keeps the previous one. Returning
    // false plays a system that cannot open the address, which brings up the message answered
    // below.
    const sys::ShellOpenHandler vorher = sys::setShellOpenHandler([&](const QUrl &url) {
        geoeffnet << url;
        return false;
    });
    dialoge.answerMessage(QStringLiteral("unbekannt"), ui::ModalResult::Ok);
    // The link carries only "#"; the box itself puts the mail address together from
    // hersteller::EMail.
    emit info.lblEMail->linkActivated(QStringLiteral("#"));
    // Put back before the ASSERT, which would leave the test at once and keep a handler installed
    // that refers to the local list.
    sys::setShellOpenHandler(vorher);
    ASSERT_EQ(geoeffnet.size(), 1);
    EXPECT_EQ(geoeffnet.first(), QUrl(QStringLiteral("mailto:") + hersteller::EMail));
}

} // namespace
