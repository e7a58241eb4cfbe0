/*
 * Drives master forms through their buttons, menu entries and typed keys and checks what the form
 * shows against what the store holds. Rows are put in with SQL through the fixture, the form is
 * shown and worked, and the result is read from its Table1 or straight from the table. Answers to
 * message boxes and handlers for modal forms are queued before the step that opens them, because
 * that step does not return until the dialog is gone. A small form declared here stands beside the
 * program's own masters to cover search and take-over, and the suite is run for SQLite and for
 * PostgreSQL.
 */
#include "Formhilfen.h"
#include "Stammdatenbestand.h"

#include "masterdata/Hafen.h"
#include "masterdata/Liefer.h"
#include "masterdata/Urzeug.h"
#include "masterdata/Verzweig.h"
#include "masterdata/Zoll.h"

#include "common/dienste/RadioGroup.h"
#include "common/dienste/TSR_dbGrid.h"
#include "common/dienste/TfrmSuche.h"

#include "platform/db/DataSource.h"
#include "platform/db/Table.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/SpeedButton.h"

#include <QAbstractButton>
#include "support/Fehlerberichte.h"
#include "support/NurLesen.h"
#include "support/VerlorenerSpeicher.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QTabWidget>

namespace {

// A second master on the same engine: number key, take-over buttons, a
// check box and a country.
class TfrmTestStamm : public masterdata::Stammformular
{
    Q_OBJECT
public:
    // The declaration is handed to the base class before this object's own part exists, which is
    // why deklaration() is static and reads nothing from the form.
    explicit TfrmTestStamm(QWidget *parent = nullptr) : Stammformular(deklaration(), parent) {}

    // Builds the description from which the base class makes the form. The names given here are
    // the ones the tests look up later, such as BitBtn1 and bbtAbbruch, so renaming one here
    // breaks a findChild below.
    static masterdata::Stammdeklaration deklaration()
    {
        masterdata::Stammdeklaration d;
        d.name = QStringLiteral("frmTestStamm");
        d.titel = QStringLiteral("Teststamm");
        d.tabelle = QStringLiteral("S_TEST");
        d.ordnung = QStringLiteral("iName");
        // The last value is the length the search text is cut to. With 11, "ABCDEFGHIJKxyz" is
        // searched as "ABCDEFGHIJK" and still finds "ABCDEFGHIJKLMNO"; the name has 0 and is not
        // cut.
        d.suche = {{QStringLiteral("Nummer"), QStringLiteral("Nummer"), false, 11},
                   {QStringLiteral("Name"), QStringLiteral("Name"), true, 0},
                   {QStringLiteral("Kennung"), QStringLiteral("Kennung"), true, 11}};
        // The order the table is left in once a record has been taken from the search; a search
        // that is cancelled leaves the order as it was.
        d.ordnungNachSuche = QStringLiteral("iName");
        d.karte = {{.feld = QStringLiteral("Nummer"), .beschriftung = QStringLiteral("Nummer")},
                   {.feld = QStringLiteral("Name"), .beschriftung = QStringLiteral("Name")},
                   {.feld = QStringLiteral("Kennung"), .beschriftung = QStringLiteral("Kennung")},
                   {.feld = QStringLiteral("Aktiv"),
                    .beschriftung = QStringLiteral("Aktiv"),
                    .art = jaNein()},
                   {.feld = QStringLiteral("Land"),
                    .beschriftung = QStringLiteral("Land"),
                    .art = auswahl(masterdata::landNachNummer())}};
        // These two buttons stay hidden in ordinary upkeep and appear after uebernahmeZeigen();
        // the first ends the form with 1, the second with 2.
        d.uebernahme = {QStringLiteral("BitBtn1"), QStringLiteral("bbtAbbruch"), QStringLiteral("Abbruch"), true};
        return d;
    }
};

// The enabled state of the four navigation buttons as one value, so that a single comparison
// checks them together and a failure shows the whole pattern.
struct Knoepfe
{
    bool erster, vorheriger, naechster, letzter;
    // The defaulted comparison covers the four members in one go; EXPECT_EQ needs it.
    bool operator==(const Knoepfe &) const = default;
};

// The order here must follow the order of the struct's members, since the braces fill them by
// position: 13 first, 14 previous, 15 next, 16 last.
Knoepfe knoepfe(const masterdata::Stammformular &form)
{
    return {form.SpeedButton13->isEnabled(), form.SpeedButton14->isEnabled(), form.SpeedButton15->isEnabled(),
            form.SpeedButton16->isEnabled()};
}

// Lets a failed EXPECT_EQ print the state as four digits, for instance 0011 when only next and
// last can be pressed.
std::ostream &operator<<(std::ostream &aus, const Knoepfe &k)
{
    return aus << k.erster << k.vorheriger << k.naechster << k.letzter;
}

// Adds the rows these tests start from to the shared database fixture. Nothing is inserted in
// advance; a test calls the helper it needs, so tests on an empty table stay possible.
class Stammformular : public Stammdatenbestand
{
protected:
    void zollstellen(int anzahl)
    {
        QList<QVariantList> zeilen;
        // The number is padded to three digits, so 1 gives "DE001" with "Ort 1". The padding keeps
        // text order and number order the same, which the navigation checks count on.
        for (int i = 1; i <= anzahl; ++i)
            zeilen.append({QStringLiteral("DE%1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("Ort %1").arg(i)});
        anlegen(QStringLiteral("S_ZOLLST"), {QStringLiteral("Zollst"), QStringLiteral("Ort")}, zeilen);
    }

    // The form shown, "+" and a customs office typed into the new record.
    void neueZollstelle(TfrmZoll &form, const QString &zollst, const QString &ort)
    {
        zeigen(form);
        // The new record must be open before anything is typed. Input 1 takes the customs office
        // and input 3 the place; the record is left unposted, so that the caller decides how it
        // gets saved.
        form.SpeedButton17->click();
        tippen(edit(form, 1), zollst);
        tippen(edit(form, 3), ort);
    }

    // Three records picked for the search: 12 and 120 tell an exact number from a prefix,
    // "O'Brien" carries a quote, "obermeier" starts in lower case, and the codes are 15, 2 and 10
    // characters long.
    void testStamm()
    {
        anlegen(QStringLiteral("S_TEST"), {QStringLiteral("Nummer"), QStringLiteral("Name"), QStringLiteral("Kennung")},
                {{12, QStringLiteral("Zwölf"), QStringLiteral("ABCDEFGHIJKLMNO")},
                 {120, QStringLiteral("O'Brien"), QStringLiteral("X1")},
                 {7, QStringLiteral("obermeier"), QStringLiteral("ABCDEFGHIJ")}});
    }
};

// With no row or a single row the cursor is at the beginning and at the end at once; the end
// decides, so next and last are off while first and previous stay on.
TEST_P(Stammformular, NavigationButtonsFollowTheCursorOnEmptyOneRowAndLongerTables)
{
    const Knoepfe vorneZu{false, false, true, true};
    const Knoepfe hintenZu{true, true, false, false};
    const Knoepfe alle{true, true, true, true};
    {
        // The form lives only in this block, so the rows added afterwards are met by a newly
        // opened form and not by one holding an older view.
        TfrmZoll leer;
        zeigen(leer);
        EXPECT_EQ(knoepfe(leer), hintenZu);
    }
    zollstellen(1);
    {
        TfrmZoll eine;
        zeigen(eine);
        EXPECT_EQ(knoepfe(eine), hintenZu);
    }
    // Together with DE001 from above this makes four rows, enough for a position that touches
    // neither end.
    anlegen(QStringLiteral("S_ZOLLST"), {QStringLiteral("Zollst")},
            {{QStringLiteral("DE002")}, {QStringLiteral("DE003")}, {QStringLiteral("DE004")}});
    TfrmZoll form;
    zeigen(form);
    EXPECT_EQ(knoepfe(form), vorneZu);
    form.SpeedButton15->click();
    EXPECT_EQ(knoepfe(form), alle);
    // The cursor goes from DE002 to DE003 to DE004. Reaching the last row is enough to turn the
    // forward buttons off; no further press beyond the end is needed.
    form.SpeedButton15->click();
    form.SpeedButton15->click();
    EXPECT_EQ(feld(form, QStringLiteral("Zollst")), QStringLiteral("DE004"));
    EXPECT_EQ(knoepfe(form), hintenZu);
    form.SpeedButton14->click();
    EXPECT_EQ(knoepfe(form), alle);
    form.SpeedButton16->click();
    EXPECT_EQ(knoepfe(form), hintenZu);
    form.SpeedButton13->click();
    EXPECT_EQ(knoepfe(form), vorneZu);
    EXPECT_EQ(feld(form, QStringLiteral("Zollst")), QStringLiteral("DE001"));
}

// Walks one form through insert, edit, a declined deletion and a confirmed one, and looks at the
// table only after the form is gone. Of the three records that exist for a while, two remain.
TEST_P(Stammformular, AddEditAndDeleteWithAndWithoutConfirmation)
{
    zollstellen(2);
    {
        TfrmZoll form;
        zeigen(form);
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Zollstellen"));
        EXPECT_EQ(form.SpeedButton17->toolTip(), QStringLiteral("Zollstelle hinzufügen"));
        form.SpeedButton17->click();
        // Pressing "+" opens a new record and puts the focus in the first input, so the clerk can
        // type at once.
        EXPECT_EQ(form.Table1->state(), db::DatasetState::Insert);
        EXPECT_EQ(QApplication::focusWidget(), edit(form, 1));
        tippen(edit(form, 1), QStringLiteral("DE999"));
        tippen(edit(form, 3), QStringLiteral("Bremen"));
        form.SpeedButton13->click();   // moving on posts
        EXPECT_EQ(anzahl(QStringLiteral("S_ZOLLST"), QStringLiteral("\"Ort\" = ?"), {QStringLiteral("Bremen")}), 1);

        // Moving to the first record left the cursor on DE001, so this edit is of "Ort 1" and not
        // of the record just added.
        form.SpeedButton19->click();
        EXPECT_EQ(form.Table1->state(), db::DatasetState::Edit);
        EXPECT_EQ(QApplication::focusWidget(), edit(form, 1));
        tippen(edit(form, 3), QStringLiteral(" Nord"));

        // The answer is queued before the click because the question is asked while the click is
        // still running. Cancel must leave DE001 in place.
        dialoge.answerMessage(QStringLiteral("Datensatz löschen?"), ui::ModalResult::Cancel);
        form.SpeedButton18->click();
        dialoge.answerMessage(QStringLiteral("Datensatz löschen?"), ui::ModalResult::Ok);
        // DE999 sorts behind DE001 and DE002, so going to the last record selects the one added
        // above for the confirmed deletion.
        form.SpeedButton16->click();
        form.SpeedButton18->click();
        // Proves that both questions really appeared; a deletion without a question would leave an
        // answer over.
        EXPECT_TRUE(dialoge.allAnswered());
        form.findChild<QAction *>(QStringLiteral("mnuSchliessen"))->trigger();
        EXPECT_FALSE(form.isVisible());
    }
    EXPECT_EQ(anzahl(QStringLiteral("S_ZOLLST")), 2);
    // Typing added to the text already there, so "Ort 1" became "Ort 1 Nord"; it also shows that
    // the declined deletion did not cost the change.
    EXPECT_EQ(wert(QStringLiteral("SELECT \"Ort\" FROM \"S_ZOLLST\" WHERE \"Zollst\" = 'DE001'")).toString(),
              QStringLiteral("Ort 1 Nord"));
    EXPECT_EQ(anzahl(QStringLiteral("S_ZOLLST"), QStringLiteral("\"Zollst\" = 'DE999'")), 0);
}

// The key typed is already taken, so the post made by closing fails. The form has to stay open in
// insert state with its text, and the stored DE001 must keep its own place name.
TEST_P(Stammformular, ARefusedPostOnClosingKeepsTheFormOpenAndNothingHalfSaved)
{
    zollstellen(1);
    TfrmZoll form;
    neueZollstelle(form, QStringLiteral("DE001"), QStringLiteral("Doppelt"));
    dialoge.answerMessage(QStringLiteral("\nDaten konnten nicht gespeichert werden!"), ui::ModalResult::Ok);
    form.findChild<QAction *>(QStringLiteral("mnuSchliessen"))->trigger();
    EXPECT_TRUE(dialoge.allAnswered());
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.Table1->state(), db::DatasetState::Insert);
    EXPECT_EQ(wert(QStringLiteral("SELECT \"Ort\" FROM \"S_ZOLLST\"")).toString(), QStringLiteral("Ort 1"));
    EXPECT_EQ(anzahl(QStringLiteral("S_ZOLLST")), 1);

    // The typed "2" is added to the text still in the input, so "DE001" becomes "DE0012", a free
    // key, and the same record can now be posted by the second close.
    tippen(edit(form, 1), QStringLiteral("2"));
    form.findChild<QAction *>(QStringLiteral("mnuSchliessen"))->trigger();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(anzahl(QStringLiteral("S_ZOLLST"), QStringLiteral("\"Zollst\" = 'DE0012'")), 1);
}

// A store the clerk may not write at all (a session, a role or a file that
// may only be read): the close's refusal is said once and the form closes,
// nothing stored, where a refusal that may pass (the key above) keeps him.
TEST_P(Stammformular, AStoreThatMayOnlyBeReadIsSaidOnceAndTheFormCloses)
{
    zollstellen(1);
    TfrmZoll form;
    // The record is typed while the store can still be written, so the refusal meets the post at
    // closing and not the start of the insert.
    neueZollstelle(form, QStringLiteral("DE002"), QStringLiteral("Neu"));
    {
        // Bound to the database of the form's own table, so it acts on the very connection through
        // which the close will try to post.
        const NurLesen nurLesen(*form.Table1->database());
        dialoge.answerMessage(QStringLiteral("Die Datenbank ist schreibgeschützt."), ui::ModalResult::Ok);
        form.findChild<QAction *>(QStringLiteral("mnuSchliessen"))->trigger();
    }
    EXPECT_TRUE(dialoge.allAnswered());
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(anzahl(QStringLiteral("S_ZOLLST")), 1);
}

// A store lost for the rest of the run (its file replaced while the program
// runs, the server ending the session) under a new record typed or a change
// of a stored one: "Schließen" or the window's close says once that nothing
// was stored and the program must be started anew, and the form closes;
// nothing goes to the error report, nothing is stored.
TEST_P(Stammformular, AStoreLostForTheRestOfTheRunIsSaidOnceAndTheFormCloses)
{
    // One way of losing the store's connection under the form: neu chooses between a new record
    // and a change, fensterknopf between the window's close and the menu entry.
    struct Fall
    {
        const char *name;
        bool neu;
        bool fensterknopf;
    };
    // Two cases are enough to meet both kinds of pending record and both ways of closing, each
    // paired once.
    const Fall faelle[] = {{"a new record, Schließen", true, false}, {"a change, the window's close", false, true}};
    zollstellen(1);
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Declared outside the form's block, so a report made while the form is being destroyed is
        // caught as well.
        Fehlerberichte berichte;
        {
            TfrmZoll form;
            if (fall.neu) {
                neueZollstelle(form, QStringLiteral("DE002"), QStringLiteral("Neu"));
            } else {
                zeigen(form);
                form.SpeedButton19->click();
                tippen(edit(form, 3), QStringLiteral(" Nord"));
            }
            // The store is lost only after the typing, so there is something unsaved when the form
            // closes. The macro is needed because a fatal failure inside the helper would end the
            // helper alone and let this test run on.
            ASSERT_NO_FATAL_FAILURE(speicherVerlieren(datenbank()));
            dialoge.answerMessage(QStringLiteral("Bitte das Programm beenden und neu starten."), ui::ModalResult::Ok);
            if (fall.fensterknopf)
                form.close();
            else
                form.findChild<QAction *>(QStringLiteral("mnuSchliessen"))->trigger();
            EXPECT_TRUE(dialoge.allAnswered());
            EXPECT_FALSE(form.isVisible());
        }
        EXPECT_TRUE(berichte.berichte.isEmpty()) << berichte.berichte.join(u'|').toStdString();
        // The connection has to be restored before the table can be read again, and before the
        // next case can show its form.
        wiederVerbinden(datenbank());
        EXPECT_EQ(anzahl(QStringLiteral("S_ZOLLST")), 1);
        EXPECT_EQ(wert(QStringLiteral("SELECT \"Ort\" FROM \"S_ZOLLST\"")).toString(), QStringLiteral("Ort 1"));
    }
}

// A word in the price input is held as pending text and never becomes a value, so the record is
// stored with the price null, not with 0.
TEST_P(Stammformular, TextInANumberFieldIsRefusedAndNeverSaved)
{
    TfrmLieferbedingungen form;
    zeigen(form);
    form.SpeedButton17->click();
    tippen(edit(form, 1), QStringLiteral("FOB"));
    tippen(edit(form, 4), QStringLiteral("viel"));
    EXPECT_TRUE(edit(form, 4)->hasPendingInput());
    // Closing drops the refused text alone and posts the new row.
    form.findChild<QAction *>(QStringLiteral("mnuSchliessen"))->trigger();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(anzahl(QStringLiteral("S_LIEFER"), QStringLiteral("\"Lieferb\" = 'FOB' AND \"Preis\" IS NULL")), 1);
    EXPECT_EQ(anzahl(QStringLiteral("S_LIEFER")), 1);
}

// A line without a label of its own continues the input above it (the
// certificate's declaration): a paste too long for it names it by that
// label, and the line and the new record keep what they held.
TEST_P(Stammformular, AFurtherLineGoesByTheLabelAbove)
{
    TfrmUrzeug form;
    zeigen(form);
    form.SpeedButton17->click();
    tippen(edit(form, 1), QStringLiteral("7"));
    tippen(edit(form, 3), QStringLiteral("zweite Zeile"));
    ui::DataEdit *zeile = edit(form, 3);
    // The line has no label, so the label expected in the message is the one of the input above;
    // the limit is taken from the input itself and need not be kept in step here.
    zuLangesEinfuegenVerweigert(zeile, QStringLiteral("Erklärung"), zeile->maxLength());
    form.findChild<QAction *>(QStringLiteral("mnuSchliessen"))->trigger();
    EXPECT_EQ(anzahl(QStringLiteral("S_URZEUG"), QStringLiteral("\"klausel2\" = 'zweite Zeile'")), 1);
}

// Enter moves by each form's own declaration: mostly to the next input, but from input 2 of the
// port form and from input 1 of the delivery terms the focus stays where it is.
TEST_P(Stammformular, EnterMovesAsEachMasterDeclares)
{
    struct Fall
    {
        // A maker instead of a form, since widgets cannot be copied into the list and each form
        // should exist only during its own case.
        std::function<std::unique_ptr<masterdata::Stammformular>()> form;
        int von;
        int nach;
    };
    const auto hafen = [] { return std::make_unique<TfrmHafen>(); };
    const auto verkehr = [] { return std::make_unique<TfrmVerkehrszweig>(); };
    const auto zoll = [] { return std::make_unique<TfrmZoll>(); };
    const auto liefer = [] { return std::make_unique<TfrmLieferbedingungen>(); };
    const QList<Fall> faelle = {{hafen, 1, 2}, {hafen, 2, 2},  {verkehr, 1, 2}, {verkehr, 2, 3},
                                {zoll, 1, 2},  {zoll, 3, 4},   {liefer, 1, 1}};
    for (const Fall &fall : faelle) {
        const auto form = fall.form();
        zeigen(*form);
        form->SpeedButton17->click();
        edit(*form, fall.von)->setFocus();
        taste(Qt::Key_Return, QStringLiteral("\r"));
        EXPECT_EQ(QApplication::focusWidget(), edit(*form, fall.nach))
            << form->objectName().toStdString() << " " << fall.von;
        // Throws away the empty record opened by "+", so that none is waiting to be posted when
        // the form is destroyed.
        form->Table1->cancel();
    }
}

// Runs the search dialog six times over the same three records. It checks the hits while the
// dialog is open, then that the filter is gone, and that the order changes only when a record was
// taken.
TEST_P(Stammformular, SearchBindsTheTextCutsTheKeyAndOrdersByTheTextAfterwards)
{
    testStamm();
    TfrmTestStamm form;
    zeigen(form);
    // kriterium is the position in the declaration's search list: 0 number, 1 name, 2 code.
    // gewaehlt is looked at only when uebernehmen is set.
    struct Suche
    {
        int kriterium;
        QString text;
        int treffer;
        bool uebernehmen;
        QString gewaehlt;   // Name of the record taken
    };
    // "o'b" finds O'Brien in spite of its case and quote; "12" finds 12 but not 120; a word finds
    // no number; the overlong code is cut to 11 characters, while ten characters match two codes;
    // an empty text finds all three.
    const QList<Suche> suchen = {
        {1, QStringLiteral("o'b"), 1, true, QStringLiteral("O'Brien")},
        {0, QStringLiteral("12"), 1, true, QStringLiteral("Zwölf")},
        {0, QStringLiteral("zwölf"), 0, false, {}},
        {2, QStringLiteral("ABCDEFGHIJKxyz"), 1, true, QStringLiteral("Zwölf")},
        {2, QStringLiteral("ABCDEFGHIJ"), 2, false, {}},
        {1, QString(), 3, false, {}},
    };
    for (const Suche &suche : suchen) {
        // A record taken in the case before has left the order on iName; without this reset the
        // check after a cancelled search would see that leftover.
        form.Table1->setIndexName(QString());
        // Starts at -1, so a dialog that was never shown cannot pass for the case that expects 0
        // hits.
        int gefunden = -1;
        formulare.whenShown<TfrmSuche>([&](TfrmSuche &dialog) {
            dialog.RadioGroup1->setItemIndex(suche.kriterium);
            dialog.Edit1->setText(suche.text);
            dialog.SpeedButton3->click();
            // Counted while the dialog is still open, because the filter is lifted once it closes.
            gefunden = form.Table1->recordCount();
            (suche.uebernehmen ? dialog.SpeedButton1 : dialog.SpeedButton2)->click();
        });
        form.findChild<QAction *>(QStringLiteral("mnuSuche"))->trigger();
        EXPECT_EQ(gefunden, suche.treffer) << suche.text.toStdString();
        EXPECT_FALSE(form.Table1->filtered());
        EXPECT_EQ(form.Table1->recordCount(), 3);
        if (suche.uebernehmen) {
            EXPECT_EQ(feld(form, QStringLiteral("Name")), suche.gewaehlt) << suche.text.toStdString();
            EXPECT_EQ(form.Table1->indexName(), QStringLiteral("iName"));
        } else {
            EXPECT_EQ(form.Table1->indexName(), QString()) << suche.text.toStdString();
        }
    }
}

TEST_P(Stammformular, TakeOverModeClosesWithOneOrTwoAndTheCallerReadsTable1)
{
    testStamm();
    {
        TfrmTestStamm upkeep;
        zeigen(upkeep);
        EXPECT_FALSE(upkeep.findChild<QAbstractButton *>(QStringLiteral("BitBtn1"))->isVisible());
        // Without the take-over buttons a double click takes nothing.
        emit upkeep.dbgrBenutzer->recordDoubleClicked();
        EXPECT_TRUE(upkeep.isVisible());
    }
    // Each way of ending the form, with the result that exec() must return for it: taking by
    // button or double click gives 1, cancelling gives 2.
    struct Fall
    {
        std::function<void(TfrmTestStamm &)> aktion;
        int ergebnis;
    };
    const QList<Fall> faelle = {
        {[](TfrmTestStamm &f) { f.findChild<QAbstractButton *>(QStringLiteral("BitBtn1"))->click(); }, 1},
        {[](TfrmTestStamm &f) { emit f.dbgrBenutzer->recordDoubleClicked(); }, 1},
        {[](TfrmTestStamm &f) { f.findChild<QAbstractButton *>(QStringLiteral("bbtAbbruch"))->click(); }, 2},
    };
    for (const Fall &fall : faelle) {
        TfrmTestStamm form;
        // The table is opened and placed on record 7 before the form is shown, as a caller would
        // preselect a record; the name "obermeier" checked below proves that showing the form kept
        // this position.
        form.oeffnen();
        ASSERT_TRUE(form.Table1->locate(QStringLiteral("Nummer"), {7}));
        form.uebernahmeZeigen();
        formulare.whenShown<TfrmTestStamm>([&](TfrmTestStamm &gezeigt) {
            EXPECT_EQ(feld(gezeigt, QStringLiteral("Name")), QStringLiteral("obermeier"));
            ASSERT_TRUE(gezeigt.Table1->locate(QStringLiteral("Nummer"), {120}));
            fall.aktion(gezeigt);
        });
        // exec() returns only after the handler queued above has moved to 120 and closed the form.
        // The caller then reads the chosen record from Table1, which must still be open and on
        // that row.
        EXPECT_EQ(form.exec(), fall.ergebnis);
        EXPECT_EQ(form.Table1->fieldByName(QStringLiteral("Nummer")).asInteger(), 120);
    }
}

TEST_P(Stammformular, TheCountryComboTypesAheadByNameAndReturnsToTheNumberOrder)
{
    // Number order is 001, 004, 017, name order is Belgien, Deutschland, Frankreich. The two
    // differ, so typing ahead by name cannot succeed by accident in a list sorted by number.
    anlegen(QStringLiteral("S_LANDBZ"), {QStringLiteral("Land"), QStringLiteral("Bez")},
            {{QStringLiteral("004"), QStringLiteral("Deutschland")},
             {QStringLiteral("001"), QStringLiteral("Frankreich")},
             {QStringLiteral("017"), QStringLiteral("Belgien")}});
    TfrmUrzeug form;
    zeigen(form);
    EXPECT_EQ(form.PageControl1->currentIndex(), 0);
    form.SpeedButton17->click();
    // "+" leads from the list page to the card page, where the inputs are.
    EXPECT_EQ(form.PageControl1->currentIndex(), 1);
    tippen(edit(form, 1), QStringLiteral("1"));
    auto *land = form.findChild<ui::DataLookupComboBox *>(QStringLiteral("DBLookupComboBox1"));
    ASSERT_NE(land, nullptr);
    land->setFocus();
    struct Taste
    {
        QString zeichen;
        QString land;
    };
    // Each letter is searched by itself: "d" gives Deutschland, "E" goes on to Frankreich as the
    // next name from E onwards, and "B" goes back to Belgien. The digit 7 matches no name and
    // leaves 001 standing.
    for (const Taste &t : {Taste{QStringLiteral("d"), QStringLiteral("004")}, Taste{QStringLiteral("E"), QStringLiteral("001")},
                           Taste{QStringLiteral("7"), QStringLiteral("001")}, Taste{QStringLiteral("B"), QStringLiteral("017")}}) {
        taste(0, t.zeichen);
        EXPECT_EQ(feld(form, QStringLiteral("land")), t.land) << t.zeichen.toStdString();
    }
    auto *liste = form.findChild<db::Table *>(QStringLiteral("Table2"));
    EXPECT_EQ(liste->indexName(), QStringLiteral("iBez"));
    // The list is sorted by name only while the combo has the focus; moving away restores the
    // number order.
    edit(form, 2)->setFocus();
    // The events are worked off first, so that anything the change of focus left in the queue has
    // happened before the order is read.
    QApplication::processEvents();
    EXPECT_EQ(liste->indexName(), QString());
    EXPECT_EQ(land->currentText(), QStringLiteral("Belgien"));
    form.findChild<QAction *>(QStringLiteral("mnuSchliessen"))->trigger();
    EXPECT_EQ(wert(QStringLiteral("SELECT \"land\" FROM \"S_URZEUG\" WHERE \"uzklaus\" = '1'")).toString(),
              QStringLiteral("017"));
}

// Each test runs once per store, named with /SQLite or /PostgreSQL; the fixture's SetUp decides
// whether the server run can take place.
INSTANTIATE_TEST_SUITE_P(Speicher, Stammformular, testing::Values(Speicher::SQLite, Speicher::PostgreSQL),
                         speicherName);

} // namespace

#include "StammformularTest.moc"
