// A family declared in the test, with no class of its own, gets its entry
// form, line form and check from the engine.

#include "support/ModalForms.h"
#include "support/Namens.h"
#include "support/ScriptedDialogs.h"
#include "support/Testspeicher.h"

#include "common/register/Beleghaken.h"
#include "common/register/Belegformular.h"
#include "common/eingabe/Eingabeauswahl.h"
#include "common/register/Folgebelegmenue.h"
#include "common/register/Positionsformular.h"
#include "common/register/Pruefdialog.h"
#include "common/dienste/TSR_dbGrid.h"
#include "common/dienste/Tabelle_S_PARAME.h"
#include "common/register/TfrmRegie.h"
#include "platform/db/Query.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/StatusBar.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

namespace {

// The engine's hook points the test watches: how often the lines changed.
struct Zaehlhaken : Beleghaken
{
    // Static because the hook object is created by the engine through the factory in testart(), so
    // a test never gets hold of the instance. The count therefore outlives every form and every
    // run, and a test has to set it back before relying on it.
    static inline int geaendert = 0;
    void positionenGeaendert(Belegformular &formular) override
    {
        ++geaendert;
        // The base is still called, so counting is added to the default behaviour instead of
        // replacing it.
        Beleghaken::positionenGeaendert(formular);
    }
};

// Hands out one shared declaration that lives until the program ends, so registers and forms may
// refer to it for as long as they like. Its table and column names have to match what Lieferdaten
// creates. The lookup is chained by names: the field DBEdit2 names the button "sbOrt", the entry
// for "sbOrt" names "LieferOrt", and that is the name the first test registers its function under.
const Belegart &testart()
{
    using Spalte = Belegart::Spalte;
    // The two check points of the entry form differ on purpose. An empty "1 Empfänger" is a gap
    // that brings up the check dialog. "2 Ort" carries an extra true: the first test expects it to
    // be ticked when empty, but not to raise the dialog on its own.
    static const Belegart art{
        .tabellen = {.kopf = QStringLiteral("LIEFER"), .positionen = QStringLiteral("LIEFERPOS"),
                     .positionsanzahl = QStringLiteral("Zeilen")},
        .parameter = {.vorschlag = QStringLiteral("VorschlagNr_10"), .plausi = QStringLiteral("Plausi_10"),
                      .festeFelder = QStringLiteral("Memo_10")},
        .regie = {.titel = QStringLiteral("Regiezentrum: Lieferungen")},
        .eingabe = {.name = QStringLiteral("frmLiefer"),
                    .titel = QStringLiteral("Lieferung"),
                    .felder = {{.steuerelement = QStringLiteral("DBEdit1"), .feld = QStringLiteral("Empfaenger"),
                                .kasten = QStringLiteral("1 Empfänger"), .hilfe = QStringLiteral("1 Empfänger")},
                               {.steuerelement = QStringLiteral("DBEdit2"), .feld = QStringLiteral("Ort"),
                                .kasten = QStringLiteral("2 Ort"), .hilfe = QStringLiteral("2 Ort"),
                                .auswahl = QStringLiteral("sbOrt")},
                               {.steuerelement = QStringLiteral("DBGrid1"), .feld = {},
                                .kasten = QStringLiteral("3 Waren"), .art = Feldart::Positionsliste,
                                .quelle = Datenquelle::Positionen}},
                    .auswahlen = {{.knopf = QStringLiteral("sbOrt"), .auswahl = QStringLiteral("LieferOrt"),
                                   .nebenSteuerelement = QStringLiteral("DBEdit2"),
                                   .zuordnungen = {{QStringLiteral("DBEdit2"), {QStringLiteral("Ort")}}}}},
                    .positionsspalten = {Spalte{QStringLiteral("Pos"), QStringLiteral("Pos."), 4},
                                         Spalte{QStringLiteral("Ware"), QStringLiteral("Ware")}},
                    .positionsknoepfe = {{QStringLiteral("nbErste"), QStringLiteral("|<"), QStringLiteral("Erste")},
                                         {QStringLiteral("nbZurueck"), QStringLiteral("<"), QStringLiteral("Zurück")},
                                         {QStringLiteral("nbWeiter"), QStringLiteral(">"), QStringLiteral("Weiter")},
                                         {QStringLiteral("nbLetzte"), QStringLiteral(">|"), QStringLiteral("Letzte")},
                                         {QStringLiteral("nbNeu"), QStringLiteral("+"), QStringLiteral("Neue Ware")},
                                         {QStringLiteral("nbWeg"), QStringLiteral("-"), QStringLiteral("Ware löschen")},
                                         {QStringLiteral("nbAendern"), QStringLiteral("..."), QStringLiteral("Ware ändern")}}},
        .position = {.name = QStringLiteral("frmLieferPos"),
                     .titel = QStringLiteral("Ware der Lieferung"),
                     .felder = {{.steuerelement = QStringLiteral("DBEdit1"), .feld = QStringLiteral("Ware"),
                                 .kasten = QStringLiteral("3 Ware"), .quelle = Datenquelle::Positionen}}},
        .pruefdialog = {.name = QStringLiteral("frmLieferPruef"), .titel = QStringLiteral("Prüfung Lieferung")},
        .pruefung = {.punkte = {{QStringLiteral("1 Empfänger"), leer(QStringLiteral("Empfaenger"))},
                                {QStringLiteral("2 Ort"), leer(QStringLiteral("Ort")), {}, true}}},
        .positionsPruefung = {.gruppe = QStringLiteral("Waren"),
                              .punkte = {{QStringLiteral("3 Ware"), leer(QStringLiteral("Ware"))}}},
        .haken = [] { return std::make_unique<Zaehlhaken>(); },
    };
    return art;
}

// The data for the tests: document 1 with the recipient 'Kunde', an empty place and no lines. The
// helpers read the tables with their own queries, so a test compares what was stored, not what a
// form displays.
struct Lieferdaten : Testspeicher
{
    explicit Lieferdaten(Speicher speicher) : Testspeicher(speicher)
    {
        db::TableDef kopf;
        kopf.name = QStringLiteral("LIEFER");
        // The order of these fields matters, because the INSERT into LIEFER below names no columns
        // and fills them by position: number, date, line count, recipient, place.
        kopf.fields = {{QStringLiteral("BelegNr"), db::FieldType::Long},
                       {QStringLiteral("Datum"), db::FieldType::Date},
                       {QStringLiteral("Zeilen"), db::FieldType::Long},
                       {QStringLiteral("Empfaenger"), db::FieldType::Alpha, 30},
                       {QStringLiteral("Ort"), db::FieldType::Alpha, 30}};
        kopf.primaryKey = {QStringLiteral("BelegNr")};
        datenbank.createTable(kopf);
        db::TableDef zeilen;
        zeilen.name = QStringLiteral("LIEFERPOS");
        // The line's key is document number plus position, so renumbering after a deletion must
        // never give two lines of a document the same "Pos", not even for a moment.
        zeilen.fields = {{QStringLiteral("BelegNr"), db::FieldType::Long},
                         {QStringLiteral("Pos"), db::FieldType::Long},
                         {QStringLiteral("Ware"), db::FieldType::Alpha, 20}};
        zeilen.primaryKey = {QStringLiteral("BelegNr"), QStringLiteral("Pos")};
        datenbank.createTable(zeilen);
        // Taken from the shared definition, unlike the two tables above. The columns that
        // testart() names as parameters have to exist in it.
        datenbank.createTable(Tabelle_S_PARAME());
        // "Memo_10" is not given a value here, which is why festeFelder() can later be compared
        // with an empty string. The record gets ID 1, the one festeFelder() asks for.
        datenbank.execute(QStringLiteral("INSERT INTO \"S_PARAME\" (\"ID\", \"VorschlagNr_10\", \"Plausi_10\") "
                                         "VALUES (1, 1, ?)"),
                          {true});
        datenbank.execute(QStringLiteral("INSERT INTO \"LIEFER\" VALUES (1, ?, 0, 'Kunde', '')"), {QDate(2024, 5, 2)});
    }
    // Gives each line of document 1 as position, blank and name, such as "1 Kabel". Sorting by
    // "Pos" makes the list comparable as a whole, so a wrong number and a wrong order both show.
    QStringList waren()
    {
        db::Query abfrage(datenbank, QStringLiteral("SELECT \"Pos\", \"Ware\" FROM \"LIEFERPOS\" WHERE \"BelegNr\" = 1 "
                                                    "ORDER BY \"Pos\""));
        QStringList liste;
        for (abfrage.open(); !abfrage.eof(); abfrage.next())
            liste << abfrage.value(0).toString() + u' ' + abfrage.value(1).toString();
        return liste;
    }
    QString festeFelder()
    {
        return db::Query::scalar(datenbank, QStringLiteral("SELECT \"Memo_10\" FROM \"S_PARAME\" WHERE \"ID\" = 1")).toString().trimmed();
    }
    // Reads the count kept in the header, not the number of rows in LIEFERPOS. Compared with the
    // length of waren(), it shows whether the two still agree.
    int zeilen() { return db::Query::scalar(datenbank, QStringLiteral("SELECT \"Zeilen\" FROM \"LIEFER\" WHERE \"BelegNr\" = 1")).toInt(); }
};

// Adds nothing to its base, which supplies the daten the tests use. It exists as a name for TEST_P
// and SPEICHER_TESTS to bind to.
class BelegartTest : public SpeicherTest<Lieferdaten>
{
};

// Only prepares the answer to the next line form. Call it before clicking "nbNeu": the form is
// modal, so the click does not return until this handler has closed it.
void wareErfassen(ModalForms &formulare, const QString &ware)
{
    // The name is captured by value because the handler runs after this function has returned.
    formulare.whenShown<Positionsformular>([ware](Positionsformular &zeile) {
        EXPECT_EQ(zeile.objectName(), "frmLieferPos");
        EXPECT_EQ(zeile.windowTitle(), "Ware der Lieferung");
        // Only the beginning is compared; the text after the bracket is left open.
        EXPECT_TRUE(zeile.statusBar()->panelText(1).startsWith(QStringLiteral("BelegNr: 1 (")));
        EXPECT_EQ(zeile.statusBar()->panel(0)->width(), 500) << "the box help's panel of a line form";
        zeile.schreiben(QStringLiteral("DBEdit1"), ware);
        // Cancel is simply how the form is closed here and does not discard the input: the caller
        // finds the line stored afterwards. With the name filled in, the line's check has no gap
        // to report.
        zeile.setModalResult(ui::ModalResult::Cancel);
    });
}

// "&Bearbeiten" opens the declared entry form: its boxes bound to the
// header, the line grid with its columns and buttons, the line form behind
// "+", lines renumbered after a deletion, the hook told each time; closing
// with a gap shows the declared check dialog, "Korrigieren" keeps the form.
TEST_P(BelegartTest, EntryAndLineFormsAndTheCheckComeFromTheDeclaration)
{
    TfrmRegie regie(testart(), daten->datenbank);
    // Bearbeiten() opens the document the register stands on, so without document 1 nothing below
    // would have a meaning. Hence ASSERT and not EXPECT.
    ASSERT_TRUE(regie.kopf().findKey({1}));
    // The test runs once per store in the same process, and the static count would otherwise carry
    // over from the run before.
    Zaehlhaken::geaendert = 0;
    ModalForms formulare;
    // This handler runs inside regie.Bearbeiten() at the end of the test, while the locals it
    // captures by reference are still alive.
    formulare.whenShown<Belegformular>([&](Belegformular &form) {
        // Qt gives keyboard focus only to widgets of the active window, and the focus is checked
        // further down.
        QApplication::setActiveWindow(&form);
        EXPECT_EQ(form.objectName(), "frmLiefer");
        EXPECT_EQ(form.windowTitle(), "Lieferung");
        EXPECT_EQ(form.statusBar()->panelText(1), "BelegNr: 1");
        EXPECT_EQ(form.statusBar()->panel(0)->width(), 600) << "the box help's panel of an entry form";
        EXPECT_EQ(namens<ui::DataEdit>(form, QStringLiteral("DBEdit1"))->text(), "Kunde");
        TSR_dbGrid *liste = form.positionsliste();
        // Protects the use of the list on the next line. A failing ASSERT leaves only this
        // handler, not the whole test.
        ASSERT_NE(liste, nullptr);
        EXPECT_EQ(liste->model()->headerData(1, Qt::Horizontal).toString(), "Ware");

        // A second set of handlers for the windows opened from within the entry form; the outer
        // one is busy with the entry form itself.
        ModalForms darin;
        // Three lines, so that deleting the first leaves two whose numbers have to move.
        for (const QString &ware : {QStringLiteral("Kabel"), QStringLiteral("Rohr"), QStringLiteral("Draht")}) {
            wareErfassen(darin, ware);
            namens<ui::SpeedButton>(form, QStringLiteral("nbNeu"))->click();
        }
        EXPECT_EQ(daten->waren(), (QStringList{"1 Kabel", "2 Rohr", "3 Draht"}));
        // Goes back to "Kabel" so that "nbWeg" removes position 1. Deleting the last line would
        // leave the others as they are and prove nothing about renumbering.
        namens<ui::SpeedButton>(form, QStringLiteral("nbErste"))->click();
        ScriptedDialogs dialoge;
        // The question is asked while the click is still running, so the answer has to be ready
        // before it.
        dialoge.answerMessage(QStringLiteral("Datensatz löschen?"), ui::ModalResult::Ok);
        namens<ui::SpeedButton>(form, QStringLiteral("nbWeg"))->click();
        // With "1 Kabel" gone, Rohr moves from 2 to 1 and Draht from 3 to 2.
        EXPECT_EQ(daten->waren(), (QStringList{"1 Rohr", "2 Draht"}));
        EXPECT_EQ(daten->zeilen(), 2) << "the engine's own recount after the family's hook";
        // Three lines added and one deleted make 4. Renumbering the two remaining lines must not
        // count as further changes.
        EXPECT_EQ(Zaehlhaken::geaendert, 4);

        // F9 in the place runs the declared lookup and writes its choice; F6
        // marks fixed boxes on the master record only, not on a document.
        auswahlRegistrieren(QStringLiteral("LieferOrt"), [](const Auswahlanfrage &) -> Auswahlergebnis {
            // The result is keyed by field name. "Ort" is the name that the declaration assigns to
            // DBEdit2, and so the value finds its box.
            return QHash<QString, QString>{{QStringLiteral("Ort"), QStringLiteral("Bremen")}};
        });
        // Presses and releases a key in the named control. The window is activated and the control
        // focused each time, because a dialog shown in between may have taken both.
        auto taste = [&](const QString &steuerelement, Qt::Key welche) {
            QApplication::setActiveWindow(&form);
            QWidget *ziel = form.steuerelement(steuerelement);
            ziel->setFocus();
            QKeyEvent druck(QEvent::KeyPress, welche, Qt::NoModifier);
            // sendEvent delivers at once and does not take ownership, so the event may live on the
            // stack and its effect can be checked as soon as the helper returns.
            QApplication::sendEvent(ziel, &druck);
            QKeyEvent los(QEvent::KeyRelease, welche, Qt::NoModifier);
            QApplication::sendEvent(ziel, &los);
        };
        taste(QStringLiteral("DBEdit2"), Qt::Key_F9);
        // An empty function replaces the test's lookup under the same name, so that it does not
        // stay registered for tests that run later.
        auswahlRegistrieren(QStringLiteral("LieferOrt"), {});
        // Read from the register's header and not from the box, which shows that the choice
        // reached the record behind the form.
        EXPECT_EQ(regie.kopf().fieldByName(QStringLiteral("Ort")).asString(), "Bremen");
        taste(QStringLiteral("DBEdit1"), Qt::Key_F6);
        EXPECT_FALSE(form.istFestesFeld(QStringLiteral("DBEdit1")));
        // The parameter record is checked as well as the form: the key must neither mark the box
        // nor store anything in "Memo_10".
        EXPECT_EQ(daten->festeFelder(), "");
        // Takes "Bremen" out again. The check below expects both "1 Empfänger" and "2 Ort" to be
        // ticked, so both boxes have to be empty.
        form.schreiben(QStringLiteral("DBEdit2"), QString());

        // Closing with the recipient empty: the check, its ticks, "Korrigieren".
        form.schreiben(QStringLiteral("DBEdit1"), QString());
        darin.whenShown<Pruefdialog>([](Pruefdialog &pruefung) {
            EXPECT_EQ(pruefung.objectName(), "frmLieferPruef");
            EXPECT_EQ(pruefung.windowTitle(), "Prüfung Lieferung");
            EXPECT_EQ(pruefung.angekreuzt(), (QStringList{"1 Empfänger", "2 Ort"})) << "a tick need not be a gap";
            // Group 0 holds the entry form's points, group 1 those of the lines.
            EXPECT_FALSE(pruefung.gruppe(1)->isVisibleTo(&pruefung)) << "the lines' group belongs to the line form";
            pruefung.Korrigieren->click();
        });
        // The whole check dialog runs inside this call. When it returns, "Korrigieren" has been
        // clicked and the attempt to close has been taken back.
        form.setModalResult(ui::ModalResult::Cancel);
        EXPECT_TRUE(form.isVisible());
        // The focus lands on the box of the real gap, not on the place, which was ticked too.
        EXPECT_EQ(form.focusWidget(), form.steuerelement(QStringLiteral("DBEdit1")));

        // The place alone is no gap: the form closes without a dialog.
        form.schreiben(QStringLiteral("DBEdit1"), QStringLiteral("Kunde"));
        // Armed after the recipient is filled again, while the place is still empty. From here on
        // a check dialog would be an error.
        darin.failIfShown<Pruefdialog>();
        // This time the form has to close, since Bearbeiten() returns only after that.
        form.setModalResult(ui::ModalResult::Cancel);
    });
    regie.Bearbeiten();
    // Most expectations sit inside the handler. If the form never opened, none of them would run
    // and the test would pass without having checked anything, so this line is needed.
    EXPECT_TRUE(formulare.allShown());
}

// The line form's own check shows the lines' group beside the entry form's.
TEST_P(BelegartTest, TheLineFormChecksItsBoxesInItsOwnGroup)
{
    TfrmRegie regie(testart(), daten->datenbank);
    ASSERT_TRUE(regie.kopf().findKey({1}));
    ModalForms formulare;
    formulare.whenShown<Belegformular>([&](Belegformular &form) {
        ModalForms darin;
        darin.whenShown<Positionsformular>([](Positionsformular &zeile) {
            // Handlers are nested one level per window: entry form, line form, check dialog. Each
            // set is local to the handler of the window above it and so lasts until that window
            // has been closed.
            ModalForms pruefung;
            pruefung.whenShown<Pruefdialog>([](Pruefdialog &dialog) {
                // The place of the document is empty as well at this moment, yet "2 Ort" is not
                // listed: the line form checks its own boxes only.
                EXPECT_EQ(dialog.angekreuzt(), (QStringList{"3 Ware"}));
                EXPECT_TRUE(dialog.gruppe(1)->isVisibleTo(&dialog));
                EXPECT_EQ(dialog.gruppe(1)->title(), "Waren");
                dialog.Schliessen->click();
            });
            zeile.setModalResult(ui::ModalResult::Cancel);
            EXPECT_FALSE(zeile.isVisible()) << "\"Schließen\" accepts the gap";
        });
        namens<ui::SpeedButton>(form, QStringLiteral("nbNeu"))->click();
        // The recipient comes from the fixture and the place is filled here, so the entry form
        // closes with no box empty. No handler for another check dialog is waiting at this level.
        form.schreiben(QStringLiteral("DBEdit2"), QStringLiteral("Ort"));
        form.setModalResult(ui::ModalResult::Cancel);
    });
    regie.Bearbeiten();
    EXPECT_TRUE(formulare.allShown());
}

// A follow-up list becomes the menu: submenus nested, a hidden item, items
// without a transfer disabled; a transfer reads what the form holds, text
// typed but not yet stored included; in the master record every item
// stands disabled.
TEST_P(BelegartTest, TheFollowUpListBuildsItsMenu)
{
    // Declared before the list because the transfer below writes to it by reference when the menu
    // item is triggered.
    QStringList gelesen;
    // The four entries under "Papiere1" stand for one case each: with a transfer, without one,
    // hidden, and a submenu with an entry of its own.
    const Folgebelegliste liste{
        .eintraege = {{.name = QStringLiteral("Papiere1"),
                       .titel = QStringLiteral("&Papiere"),
                       .unter = {{.name = QStringLiteral("Eins1"),
                                  .titel = QStringLiteral("&Eins"),
                                  .erstellen = [&](Belegregister &quelle) {
                                      gelesen << quelle.kopf().fieldByName(QStringLiteral("Empfaenger")).asString();
                                      return true;
                                  }},
                                 {.name = QStringLiteral("Zwei1"), .titel = QStringLiteral("&Zwei")},
                                 {.name = QStringLiteral("Drei1"), .titel = QStringLiteral("Drei"), .verborgen = true},
                                 {.name = QStringLiteral("Mehr1"),
                                  .titel = QStringLiteral("Mehr"),
                                  .unter = {{.name = QStringLiteral("Vier1"), .titel = QStringLiteral("Vier")}}}}}},
    };
    // Builds the menu into the given form, checks the bar and returns one text per entry of
    // "Papiere1": the caption, " (verborgen)" if it is not visible, then " an" or " aus". A hidden
    // entry without a transfer becomes "Drei (verborgen) aus".
    const auto menue = [&](Belegformular &form) {
        // Drucken1 marks the place in the bar: the new menu is expected directly in front of it.
        QMenu *wechseln = FolgebelegmenueBauen(form, liste, form.Drucken1);
        QStringList leiste;
        for (QAction *eintrag : form.menuBar()->actions())
            leiste << eintrag->text();
        EXPECT_EQ(leiste, (QStringList{"&Wechseln", "&Drucken", "&Schließen"}));
        EXPECT_EQ(wechseln->objectName(), "Wechseln1");
        QStringList eintraege;
        // Lists direct entries only. "Vier1" lies one level deeper and is looked up separately.
        for (QAction *eintrag : namens<QMenu>(form, QStringLiteral("Papiere1"))->actions())
            eintraege << eintrag->text() + (eintrag->isVisible() ? "" : " (verborgen)")
                             + (eintrag->isEnabled() ? " an" : " aus");
        return eintraege;
    };
    TfrmRegie regie(testart(), daten->datenbank);
    ASSERT_TRUE(regie.kopf().findKey({1}));
    ModalForms formulare;
    formulare.whenShown<Belegformular>([&](Belegformular &form) {
        // "Mehr" has no transfer either but stays enabled, because it is a submenu that must open.
        // Its only entry is the one that is disabled.
        EXPECT_EQ(menue(form), (QStringList{"&Eins an", "&Zwei aus", "Drei (verborgen) aus", "Mehr an"}));
        EXPECT_FALSE(namens<QAction>(form, QStringLiteral("Vier1"))->isEnabled());
        form.schreiben(QStringLiteral("DBEdit1"), QStringLiteral("Neuer Kunde"));
        namens<QAction>(form, QStringLiteral("Eins1"))->trigger();
        // The table still held "Kunde" when the text was typed. Getting "Neuer Kunde" means the
        // form's input was handed over before the transfer ran.
        EXPECT_EQ(gelesen, (QStringList{"Neuer Kunde"}));
        form.setModalResult(ui::ModalResult::Cancel);
    });
    regie.Bearbeiten();
    EXPECT_TRUE(formulare.allShown());

    // Lieferdaten does not insert this header itself, so the test stops here if the register
    // cannot find it.
    ASSERT_TRUE(regie.kopf().findKey({Belegart::MasterFormularNr}));
    formulare.whenShown<Belegformular>([&](Belegformular &form) {
        // Against the list for document 1 only "&Eins" changes, from "an" to "aus". Having a
        // transfer is not enough in the master record.
        EXPECT_EQ(menue(form), (QStringList{"&Eins aus", "&Zwei aus", "Drei (verborgen) aus", "Mehr an"}));
        // Fills the recipient so that closing leaves no gap and needs no check dialog.
        form.schreiben(QStringLiteral("DBEdit1"), QStringLiteral("Vorlage"));
        form.setModalResult(ui::ModalResult::Cancel);
    });
    regie.Bearbeiten();
    EXPECT_TRUE(formulare.allShown());
}

SPEICHER_TESTS(BelegartTest);

// What the clerk calls a family's documents, as a lock message names them:
// the register's caption without "Regiezentrum", however it is written.
TEST(Belegname, IsTheRegistersCaptionWithoutRegiezentrum)
{
    // The cases cover a colon directly after the word, no colon, a blank before the colon, and a
    // caption without the word, which has to come back unchanged.
    const QList<std::pair<QString, QString>> faelle{
        {QStringLiteral("Regiezentrum: EUR. 1"), QStringLiteral("EUR. 1")},
        {QStringLiteral("Regiezentrum Speditionsauftrag"), QStringLiteral("Speditionsauftrag")},
        {QStringLiteral("Regiezentrum : CMR-Frachtbrief"), QStringLiteral("CMR-Frachtbrief")},
        {QStringLiteral("Packliste"), QStringLiteral("Packliste")},
    };
    for (const auto &[titel, name] : faelle) {
        // The name is worked out from the caption alone, so an otherwise empty declaration is
        // enough.
        Belegart art;
        art.regie.titel = titel;
        EXPECT_EQ(art.belegname(), name) << titel.toStdString();
    }
}

} // namespace
