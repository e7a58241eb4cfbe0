#include "Eingabetest.h"
#include "support/Namens.h"
#include "support/Druckumgebung.h"
#include "support/ModalForms.h"
#include "support/RecordingDialogs.h"
#include "support/ScriptedDialogs.h"

#include "common/eingabe/Eingabeformulare.h"
#include "common/dienste/TSR_dbGrid.h"
#include "platform/db/Table.h"
#include "platform/ui/ScrollBox.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/StatusBar.h"
#include "sad_export/Ausfuhranmeldung.h"
#include "common/register/Positionsformular.h"
#include "common/register/Belegformular.h"
#include "common/druck/TfrmBelegdruck.h"
#include "common/register/Pruefdialog.h"
#include "sad_export/TfrmRegieAE.h"

#include <QAction>
#include <QDialog>
#include <QTimer>
#include <QClipboard>
#include <QGuiApplication>
#include <QGroupBox>
#include <QMenu>

namespace {

// The helpers work on the fixture's data by SQL, beside the tables the register holds open. A test
// that changes a record this way after opening the register has to refresh the table concerned
// before the form can be expected to see it.
class EinheitTest : public AusfuhrTest
{
protected:
    // The column name is placed in the statement as a quoted identifier, since SQL cannot bind
    // names; the declaration number is bound as a value.
    QString kopfFeld(int nummer, const QString &feld)
    {
        return speicherText(*daten, QStringLiteral("SELECT \"%1\" FROM \"EINHEIT\" WHERE \"belegnr\" = ?").arg(feld),
                            {nummer});
    }
    // The second key is the item's present place and not a lasting identity: after a deletion the
    // same number can belong to another item.
    QString positionsFeld(int nummer, int pos, const QString &feld)
    {
        return speicherText(*daten,
                            QStringLiteral("SELECT \"%1\" FROM \"EINFOLG\" WHERE \"belegnr\" = ? AND \"pos\" = ?").arg(feld),
                            {nummer, pos});
    }
    // Returns the numbers in ascending order, so a gap or a duplicate shows up in a plain list
    // comparison. A declaration without items gives an empty list.
    QList<int> positionsnummern(int nummer)
    {
        QList<int> nummern;
        db::Query abfrage(daten->datenbank,
                          QStringLiteral("SELECT \"pos\" FROM \"EINFOLG\" WHERE \"belegnr\" = ? ORDER BY \"pos\""));
        abfrage.bind(0, nummer);
        for (abfrage.open(); !abfrage.eof(); abfrage.next())
            nummern << abfrage.value(0).toInt();
        return nummern;
    }
    // Has no WHERE clause, so the switch is set in whatever rows the parameter table has. With a
    // register already open, its parameter table must be refreshed too; called before the register
    // is built, as in the print test, no refresh is needed.
    void plausiSchalten(bool an)
    {
        daten->datenbank.execute(QStringLiteral("UPDATE \"S_PARAME\" SET \"Plausi_1_1\" = ?"), {an});
    }
    // Every box the header check asks for, filled.
    void allesAusgefuellt(int nummer)
    {
        // Tests make a single gap by emptying one of these columns or boxes afterwards. Box 19
        // counts as filled with '0', so zero is an answer there and not a gap.
        daten->datenbank.execute(
            QStringLiteral("UPDATE \"EINHEIT\" SET \"f1_1\" = 'EX', \"f1_2\" = 'A', \"f2_1\" = 'Versender', "
                           "\"f8_2\" = 'Empf', \"f14_3\" = 'Anm', \"f17_1\" = 'US', \"f17_2\" = 'USA', \"f19\" = '0', "
                           "\"f21_1\" = 'LKW', \"f21_2\" = 'DE', \"f22_1\" = 'EUR', \"f22_2\" = '100', "
                           "\"f24_1\" = '1', \"f24_2\" = '1', \"f25\" = '3', \"f26\" = '3', \"f29\" = 'DE001', "
                           "\"f54_1\" = 'Hamburg' WHERE \"belegnr\" = ?"),
            {nummer});
    }
    // The cast gives null when the name belongs to no line edit, and callers use the result at
    // once, so pass only names of edits that the form has.
    static QLineEdit *edit(Eingabeformular &form, const char *name)
    {
        return qobject_cast<QLineEdit *>(form.steuerelement(QString::fromLatin1(name)));
    }
};

// F9 in a box clicks its lookup: the record goes into edit state, the
// lookup is asked with the box's text, its columns go into the boxes as if
// typed, the record is posted and the focus moves as the binding says (a
// cancel leaves it in the box). A picker given a Tag writes by control name
// through the open entry forms.
TEST_P(EinheitTest, F9RunsTheLookupAndItsChoiceReachesTheStore)
{
    // The second argument lands in f8_1, so "Alt" is the old recipient name that the customer
    // lookup has to replace.
    daten->erklaerung(5, QStringLiteral("Alt"));
    FalscheAuswahl kunde(QStringLiteral("AuswahlKunde"), [](const Auswahlanfrage &) { return kundeMueller(); });
    // This lookup returns an empty hash, which is still a choice, only one without columns to
    // copy; the value gets into the box by control name instead. A default Auswahlergebnis, as in
    // the next lookup, is a cancel. The difference decides whether the focus moves on.
    FalscheAuswahl land(QStringLiteral("AuswahlLand"), [](const Auswahlanfrage &anfrage) -> Auswahlergebnis {
        if (anfrage.tag == 22)
            inEingabefeldSchreiben(anfrage.formular, QStringLiteral("DBEdit43"), QStringLiteral("USD"));
        return QHash<QString, QString>{};
    });
    FalscheAuswahl abgebrochen(QStringLiteral("AuswahlLieferbedingung"),
                               [](const Auswahlanfrage &) { return Auswahlergebnis{}; });
    TfrmRegieAE regie;
    // The form shows the register's current header record, so the record is found before the form
    // is built.
    ASSERT_TRUE(regie.kopf().findKey({5}));
    Belegformular form(regie, QStringLiteral("BelegNr: 5"));
    eingabeZeigen(form);
    EXPECT_EQ(offenesEingabeformular(QStringLiteral("frmEinheit")), &form);
    EXPECT_EQ(form.statusBar()->panelText(1), "BelegNr: 5");

    edit(form, "DBEdit6")->setFocus();
    EXPECT_EQ(form.statusBar()->panelText(0), "8 Empfänger - (hier besteht eine Übernahmemöglichkeit)");
    tasteDruecken(Qt::Key_F9);
    ASSERT_EQ(kunde.anfragen.size(), 1u);
    // The focused box holds "Alt", yet the start is empty: box 8 hands over the text of its number
    // edit, which has nothing in it, and not the text of the box where F9 was pressed.
    EXPECT_EQ(kunde.anfragen[0].start, "") << "box 8's number edit is the start";
    // Browse state means that the edit begun for the lookup has ended, so the SQL reads below can
    // find the new values.
    EXPECT_EQ(regie.kopf().state(), db::DatasetState::Browse) << "posted after the lookup";
    EXPECT_EQ(kopfFeld(5, QStringLiteral("f8_1")), "Müller GmbH");
    EXPECT_EQ(kopfFeld(5, QStringLiteral("f8_2")), "Einkauf");
    EXPECT_EQ(kopfFeld(5, QStringLiteral("f8_4")), "Hafenstr. 1");
    EXPECT_EQ(kopfFeld(5, QStringLiteral("f8_5")), "20457 Hamburg");
    EXPECT_EQ(QApplication::focusWidget(), edit(form, "DBEdit6")) << "box 8 keeps the focus";

    edit(form, "DBEdit43")->setFocus();
    tasteDruecken(Qt::Key_F9);
    ASSERT_EQ(land.anfragen.size(), 1u);
    EXPECT_EQ(land.anfragen[0].tag, 22);
    EXPECT_EQ(land.anfragen[0].index, "LKZ");
    EXPECT_EQ(land.anfragen[0].titelZusatz, "  (Feld: 22)");
    EXPECT_EQ(land.anfragen[0].formular, "frmEinheit");
    // The lookup returned no columns, so "USD" can only have come through the write by control
    // name inside the picker.
    EXPECT_EQ(kopfFeld(5, QStringLiteral("f22_1")), "USD");
    EXPECT_EQ(QApplication::focusWidget(), edit(form, "DBEdit45")) << "on to the next box";

    // The text is typed but not posted by the test. The lookup must be started with "CIF" all the
    // same, and the cancel must not throw it away.
    eintippen(edit(form, "DBEdit56"), QStringLiteral("CIF"));
    tasteDruecken(Qt::Key_F9);
    EXPECT_EQ(abgebrochen.anfragen.size(), 1u);
    EXPECT_EQ(abgebrochen.anfragen[0].start, "CIF");
    EXPECT_EQ(kopfFeld(5, QStringLiteral("f20_1")), "CIF") << "a cancelled lookup keeps what was typed";
    EXPECT_EQ(QApplication::focusWidget(), edit(form, "DBEdit56")) << "and the clerk in his box";

    // A box without a lookup: F9 does nothing.
    edit(form, "DBEdit31")->setFocus();
    tasteDruecken(Qt::Key_F9);
    // Each lookup has been asked once so far, which makes three; a sum still at three shows that
    // the last F9 reached none of them.
    EXPECT_EQ(kunde.anfragen.size() + land.anfragen.size() + abgebrochen.anfragen.size(), 3u);
    form.setModalResult(ui::ModalResult::Cancel);
}

// The register's "&Bearbeiten" shows the entry form on its declaration, with
// the number in panel 1, and signs it off from the open forms afterwards.
TEST_P(EinheitTest, EditOpensTheEntryFormOnTheDeclaration)
{
    daten->erklaerung(5, QStringLiteral("Kunde"));
    TfrmRegieAE regie;
    ASSERT_TRUE(regie.kopf().findKey({5}));
    // The handler is registered before Bearbeiten() because the form is shown during that call. It
    // closes the form itself, which lets the call return, and copies the texts out because the
    // form is not there to ask afterwards.
    ModalForms formulare;
    QString status;
    QString empfaenger;
    formulare.whenShown<Belegformular>([&](Belegformular &form) {
        status = form.statusBar()->panelText(1);
        empfaenger = edit(form, "DBEdit6")->text();
        form.Schliessen1->trigger();
    });
    regie.Bearbeiten();
    EXPECT_EQ(status, "BelegNr: 5");
    EXPECT_EQ(empfaenger, "Kunde");
    EXPECT_EQ(offenesEingabeformular(QStringLiteral("frmEinheit")), nullptr);
}

// F6 in the master record marks a box as fixed (its name in Memo_1, kept
// when the form closes); in an ordinary declaration that box is then off.
// F6 again takes the mark away.
TEST_P(EinheitTest, F6FixesABoxInTheMasterRecordForEveryDeclaration)
{
    daten->erklaerung(5, QStringLiteral("Kunde"));
    TfrmRegieAE regie;
    // Each call opens the master form anew, presses F6 once and closes it, so two calls in a row
    // mark the box and then unmark it. The assertion returns from the lambda alone, and the lambda
    // must return void for that.
    auto masterF6 = [&] {
        ASSERT_TRUE(regie.kopf().findKey({Belegart::MasterFormularNr}));
        Belegformular form(regie, QStringLiteral("Master-Formular"));
        eingabeZeigen(form);
        edit(form, "DBEdit6")->setFocus();
        tasteDruecken(Qt::Key_F6);
        form.setModalResult(ui::ModalResult::Cancel);
    };
    // The form is never shown here: enabled state and colour are already settled once it is built.
    // The form is destroyed on return, so the two values are handed out as copies.
    auto gewoehnlich = [&](const char *name) {
        regie.kopf().findKey({5});
        Belegformular form(regie, QStringLiteral("BelegNr: 5"));
        auto *control = qobject_cast<ui::DataEdit *>(form.steuerelement(QString::fromLatin1(name)));
        return std::pair{control->isEnabled(), control->color()};
    };

    masterF6();
    EXPECT_EQ(speicherText(*daten, QStringLiteral("SELECT \"Memo_1\" FROM \"S_PARAME\"")), "DBEdit6");
    EXPECT_EQ(gewoehnlich("DBEdit6"), std::pair(false, sys::colors::activeBorder));
    // DBEdit32 was not marked and serves as the counter-check: the mark has to switch off the
    // named box and not the whole form.
    EXPECT_EQ(gewoehnlich("DBEdit32"), std::pair(true, sys::colors::window));
    {
        ASSERT_TRUE(regie.kopf().findKey({Belegart::MasterFormularNr}));
        Belegformular form(regie, QStringLiteral("Master-Formular"));
        EXPECT_TRUE(form.steuerelement(QStringLiteral("DBEdit6"))->isEnabled()) << "the master stays editable";
        EXPECT_TRUE(form.istFestesFeld(QStringLiteral("DBEdit6")));
    }
    // The second press runs in a new form, so it can take the mark away only if the new form has
    // read it back from the store.
    masterF6();
    EXPECT_EQ(speicherText(*daten, QStringLiteral("SELECT \"Memo_1\" FROM \"S_PARAME\"")), "");
    EXPECT_EQ(gewoehnlich("DBEdit6"), std::pair(true, sys::colors::window));

    // In an ordinary declaration F6 marks nothing.
    regie.kopf().findKey({5});
    Belegformular form(regie, QStringLiteral("BelegNr: 5"));
    eingabeZeigen(form);
    edit(form, "DBEdit32")->setFocus();
    tasteDruecken(Qt::Key_F6);
    EXPECT_FALSE(form.istFestesFeld(QStringLiteral("DBEdit32")));
    form.setModalResult(ui::ModalResult::Cancel);
    EXPECT_EQ(speicherText(*daten, QStringLiteral("SELECT \"Memo_1\" FROM \"S_PARAME\"")), "");
}

// Items added take the master's first item (not its number), are numbered
// on, and boxes 3 and 5 follow; deleting one renumbers the rest 1..n. In the
// master record a new item starts empty.
TEST_P(EinheitTest, ItemsAreAddedDeletedAndRenumberedWithTheCounters)
{
    daten->erklaerung(5, QStringLiteral("Kunde"));
    TfrmRegieAE regie;
    // Both texts stand in the master's item alone, so finding them in an item of declaration 5
    // proves that it was copied from there.
    daten->datenbank.execute(QStringLiteral("UPDATE \"EINFOLG\" SET \"f31_2\" = 'Vorgabe', \"f44_1\" = 'Vermerk' "
                                            "WHERE \"belegnr\" = ?"),
                             {Belegart::MasterFormularNr});
    ASSERT_TRUE(regie.kopf().findKey({5}));
    Belegformular form(regie, QStringLiteral("BelegNr: 5"));
    ModalForms formulare;
    QStringList positionsStatus;
    // The list has already grown when the number is typed, so the four items get 84711, 84712,
    // 84713 and 84714. These differing numbers let the test follow an item when its place changes
    // later.
    for (int i = 0; i < 4; ++i) {
        formulare.whenShown<Positionsformular>([&](Positionsformular &position) {
            positionsStatus << position.statusBar()->panelText(1);
            // A new item may bring a value from the master, so the box is emptied before typing
            // and the typed number stands alone.
            edit(position, "DBEdit6")->setText(QString());
            eintippen(edit(position, "DBEdit6"), QStringLiteral("8471%1").arg(positionsStatus.size()));
            position.Schliessen1->trigger();
        });
        namens<ui::SpeedButton>(form, QStringLiteral("sbPosHinzufuegen"))->click();
    }
    EXPECT_EQ(positionsStatus, QStringList({"BelegNr: 5 (1. Position)", "BelegNr: 5 (2. Position)",
                                            "BelegNr: 5 (3. Position)", "BelegNr: 5 (4. Position)"}));
    EXPECT_EQ(positionsnummern(5), QList<int>({1, 2, 3, 4}));
    EXPECT_EQ(positionsFeld(5, 3, QStringLiteral("f31_2")), "Vorgabe");
    EXPECT_EQ(positionsFeld(5, 3, QStringLiteral("f44_1")), "Vermerk");
    EXPECT_EQ(positionsFeld(5, 3, QStringLiteral("f33_1")), "84713");
    EXPECT_EQ(kopfFeld(5, QStringLiteral("F5")), "4");
    // This counter is 2 with four items and again with three, so the fall from 4 to 3 after the
    // deletion shows in F5 alone.
    EXPECT_EQ(kopfFeld(5, QStringLiteral("f3_2")), "2");
    // The open form has to follow the recount too, not just the stored header.
    EXPECT_EQ(edit(form, "DBEdit59")->text(), "4");

    // The delete button works on the current item. With item 2 current, 84712 goes, 84713 moves
    // from place 3 to 2 and 84714 from 4 to 3.
    ASSERT_TRUE(regie.regie().positionen()->findKey({5, 2}));
    ScriptedDialogs dialoge;
    dialoge.answerMessage(QStringLiteral("Datensatz löschen?"), ui::ModalResult::Ok);
    namens<ui::SpeedButton>(form, QStringLiteral("sbPosLoeschen"))->click();
    EXPECT_EQ(positionsnummern(5), QList<int>({1, 2, 3}));
    EXPECT_EQ(positionsFeld(5, 2, QStringLiteral("f33_1")), "84713") << "item 3 moved up to 2";
    EXPECT_EQ(positionsFeld(5, 3, QStringLiteral("f33_1")), "84714");
    EXPECT_EQ(kopfFeld(5, QStringLiteral("F5")), "3");
    EXPECT_EQ(kopfFeld(5, QStringLiteral("f3_1")), "1");
    EXPECT_EQ(kopfFeld(5, QStringLiteral("f3_2")), "2");
    // After renumbering, the item table must stand on a defined record, since the next delete
    // takes whichever item is current.
    EXPECT_EQ(regie.regie().positionen()->field(1).asInteger(), 1) << "the first item is current";

    // The same button with the question declined: neither the items nor their numbers may change.
    dialoge.answerMessage(QStringLiteral("Datensatz löschen?"), ui::ModalResult::Cancel);
    namens<ui::SpeedButton>(form, QStringLiteral("sbPosLoeschen"))->click();
    EXPECT_EQ(positionsnummern(5), QList<int>({1, 2, 3}));
    form.setModalResult(ui::ModalResult::Cancel);

    // The master's own items are not pre-filled.
    ASSERT_TRUE(regie.kopf().findKey({Belegart::MasterFormularNr}));
    Belegformular masterForm(regie, QStringLiteral("Master-Formular"));
    formulare.whenShown<Positionsformular>([&](Positionsformular &position) {
        // The new item is still in insert state while its form is shown, so it is not yet in the
        // store at this point; closing the form posts it, as the numbers read below show.
        EXPECT_EQ(regie.regie().positionen()->state(), db::DatasetState::Insert);
        EXPECT_EQ(edit(position, "DBEdit26")->text(), "");
        position.Schliessen1->trigger();
    });
    namens<ui::SpeedButton>(masterForm, QStringLiteral("sbPosHinzufuegen"))->click();
    EXPECT_EQ(positionsnummern(Belegart::MasterFormularNr), QList<int>({1, 2}));
    // The master's first item still holds "Vorgabe" in this column, so an empty value proves that
    // the new item was not copied from it.
    EXPECT_EQ(positionsFeld(Belegart::MasterFormularNr, 2, QStringLiteral("f31_2")), "");
    masterForm.setModalResult(ui::ModalResult::Cancel);
}

// Deleting an item, renumbering and recounting go together: when the header
// cannot be written, every item is as it was.
TEST_P(EinheitTest, ItemDeletionIsOneTransaction)
{
    // The items are created with goods numbers that follow their places, so item 2 carries 84712
    // and can be recognised again after the failed deletion.
    daten->erklaerung(5, QStringLiteral("Kunde"), 4);
    TfrmRegieAE regie;
    ASSERT_TRUE(regie.kopf().findKey({5}));
    Belegformular form(regie, QStringLiteral("BelegNr: 5"));
    ASSERT_TRUE(regie.regie().positionen()->findKey({5, 2}));
    // The header is posted to store the new item counts. Stopping that post makes the recount fail
    // after the deletion has been confirmed, and the deletion and renumbering must then be undone
    // along with it.
    db::Subscription stoerung = regie.kopf().beforePost.add([](db::Table &) { throw db::Abort(); });
    ScriptedDialogs dialoge;
    dialoge.answerMessage(QStringLiteral("Datensatz löschen?"), ui::ModalResult::Ok);
    namens<ui::SpeedButton>(form, QStringLiteral("sbPosLoeschen"))->click();
    EXPECT_EQ(positionsnummern(5), QList<int>({1, 2, 3, 4}));
    EXPECT_EQ(positionsFeld(5, 2, QStringLiteral("f33_1")), "84712");
    // The open item table is checked beside the store: after the rollback it must show four
    // records again and not the state in between.
    EXPECT_EQ(regie.regie().positionen()->recordCount(), 4);
    // Removed before the form is closed, so that the handler cannot stop a post that closing may
    // bring.
    stoerung.remove();
    form.setModalResult(ui::ModalResult::Cancel);
}

// The check of required boxes: off, nothing is asked; on, a gap shows the
// dialog with its tick, the focus goes into the box, "Korrigieren" keeps the
// form open and "Schließen" lets it close; no gap, no dialog.
TEST_P(EinheitTest, CheckOfRequiredBoxesOnClosing)
{
    daten->erklaerung(5, QStringLiteral("Kunde"));
    TfrmRegieAE regie;
    ASSERT_TRUE(regie.kopf().findKey({5}));
    {
        ModalForms formulare;
        formulare.failIfShown<Pruefdialog>();
        Belegformular form(regie, QStringLiteral("BelegNr: 5"));
        eingabeZeigen(form);
        form.setModalResult(ui::ModalResult::Cancel);
        EXPECT_FALSE(form.isVisible()) << "switched off, an empty declaration closes";
    }
    plausiSchalten(true);
    allesAusgefuellt(5);
    // Box 54 becomes the one gap, so the dialog's ticks can be compared with a list of exactly one
    // entry.
    daten->datenbank.execute(QStringLiteral("UPDATE \"EINHEIT\" SET \"f54_1\" = NULL WHERE \"belegnr\" = 5"));
    // Header and parameters were changed by SQL behind the register's open tables. Without both
    // refreshes the form would go on with the old boxes and the check still switched off.
    regie.kopf().refresh();
    regie.regie().parameter().refresh();
    Belegformular form(regie, QStringLiteral("BelegNr: 5"));
    eingabeZeigen(form);
    // The focus starts in a different box, so finding it in DBEdit55 later proves that the check
    // moved it there.
    edit(form, "DBEdit31")->setFocus();
    struct Fall
    {
        int antwort;
        bool offen;
    };
    // The order matters, because both rounds use the same form: "Korrigieren" leaves it open for
    // the second round, and "Schließen" then lets it go.
    for (const Fall fall : {Fall{ui::ModalResult::Correct, true}, Fall{ui::ModalResult::Cancel, false}}) {
        ModalForms formulare;
        QStringList angekreuzt;
        bool positionenSichtbar = true;
        formulare.whenShown<Pruefdialog>([&](Pruefdialog &dialog) {
            // The ticks and the group's state are copied while the dialog is up, as it is not
            // available after the click that answers it. The item group stays hidden because the
            // gap lies in the header.
            angekreuzt = dialog.angekreuzt();
            positionenSichtbar = !dialog.gruppe(1)->isHidden();
            (fall.antwort == ui::ModalResult::Correct ? dialog.Korrigieren : dialog.Schliessen)->click();
        });
        // Setting the result does not simply close the form: it starts the check, which opens the
        // dialog handled above and may leave the form visible.
        form.setModalResult(ui::ModalResult::Cancel);
        EXPECT_EQ(angekreuzt, QStringList({"54 Ort, Datum"}));
        EXPECT_FALSE(positionenSichtbar);
        EXPECT_EQ(form.isVisible(), fall.offen);
        if (fall.offen) {
            EXPECT_EQ(form.focusWidget(), edit(form, "DBEdit55"));
        }
    }

    // Typed text counts; an empty box 17 alone is no gap.
    regie.kopf().refresh();
    Belegformular nochmal(regie, QStringLiteral("BelegNr: 5"));
    eingabeZeigen(nochmal);
    eintippen(edit(nochmal, "DBEdit55"), QStringLiteral("Hamburg, 2.5.2024"));
    edit(nochmal, "DBEdit40")->setText(QString());
    // QLineEdit::setText() does not emit textEdited(), so the signal is sent by hand to make the
    // emptied box count as edited by the clerk.
    emit edit(nochmal, "DBEdit40")->textEdited(QString());
    {
        ModalForms ohneDialog;
        ohneDialog.failIfShown<Pruefdialog>();
        // True means that the caller may go on. It is returned here without a dialog, and further
        // down after a dialog answered with "Schließen", so it does not tell whether there were
        // gaps.
        EXPECT_TRUE(nochmal.belegPruefen());
    }

    // With another gap, box 17 is ticked as well.
    edit(nochmal, "DBEdit41")->setText(QString());
    ModalForms formulare;
    QStringList angekreuzt;
    formulare.whenShown<Pruefdialog>([&](Pruefdialog &dialog) {
        angekreuzt = dialog.angekreuzt();
        dialog.Schliessen->click();
    });
    EXPECT_TRUE(nochmal.belegPruefen());
    EXPECT_EQ(angekreuzt, QStringList({"17 Bestimmungsland", "19 Container"}));
    // Box 19 is filled again. Box 17 stays empty, which alone is no gap, so the form can close
    // without another question.
    edit(nochmal, "DBEdit41")->setText(QStringLiteral("0"));
    nochmal.setModalResult(ui::ModalResult::Cancel);
}

// "&Drucken" posts what was typed, checks, and only then prints.
TEST_P(EinheitTest, PrintRunsOnlyAfterPostAndCheck)
{
    daten->erklaerung(5, QStringLiteral("Kunde"));
    allesAusgefuellt(5);
    Druckumgebung druckumgebung({ausfuhrErste, ausfuhrFolge});
    QList<int> gedruckt;
    QString gespeichertBeimDruck;
    // The print dialog of the declaration, closed as soon as it shows.
    auto druckErwarten = [&](ModalForms &formulare) {
        formulare.whenShown<TfrmBelegdruck>([&](TfrmBelegdruck &druck) {
            gedruckt << druck.lblBelegNr->text().toInt();
            // The store is read while the print dialog is showing. Finding "REF-1" at this moment
            // proves that the post came before the dialog; a read after printing could not show
            // the order.
            gespeichertBeimDruck =
                speicherText(*daten, QStringLiteral("SELECT \"f7\" FROM \"EINHEIT\" WHERE \"belegnr\" = 5"));
            druck.BtnAbbruch->click();
        });
    };
    plausiSchalten(true);
    TfrmRegieAE regie;
    ASSERT_TRUE(regie.kopf().findKey({5}));
    Belegformular form(regie, QStringLiteral("BelegNr: 5"));
    eingabeZeigen(form);
    // The test does not post this text itself, so printing is what has to bring it into the store.
    eintippen(edit(form, "DBEdit31"), QStringLiteral("REF-1"));
    {
        ModalForms formulare;
        druckErwarten(formulare);
        form.Drucken1->trigger();
    }
    EXPECT_EQ(gedruckt, QList<int>({5}));
    EXPECT_EQ(gespeichertBeimDruck, "REF-1");

    // A gap the clerk goes back to correct prints nothing.
    eintippen(edit(form, "DBEdit41"), QString());
    {
        ModalForms formulare;
        formulare.whenShown<Pruefdialog>([](Pruefdialog &dialog) { dialog.Korrigieren->click(); });
        formulare.failIfShown<TfrmBelegdruck>();
        form.Drucken1->trigger();
    }
    // Still one: the first print is counted, and the attempt sent back for correction added
    // nothing.
    EXPECT_EQ(gedruckt.size(), 1);
    {
        ModalForms formulare;
        formulare.whenShown<Pruefdialog>([](Pruefdialog &dialog) { dialog.Schliessen->click(); });
        druckErwarten(formulare);
        form.Drucken1->trigger();
    }
    EXPECT_EQ(gedruckt.size(), 2) << "accepted gaps print";

    // A post that fails prints nothing either.
    eintippen(edit(form, "DBEdit41"), QStringLiteral("1"));
    db::Subscription stoerung = regie.kopf().beforePost.add([](db::Table &) { throw db::Abort(); });
    {
        ModalForms formulare;
        formulare.failIfShown<TfrmBelegdruck>();
        form.Drucken1->trigger();
    }
    EXPECT_EQ(gedruckt.size(), 2);
    stoerung.remove();
    form.setModalResult(ui::ModalResult::Cancel);
}

// Box 14's pop-ups put the kind of representation before line 1 (a second
// choice replaces the first) and the role after line 2.
TEST_P(EinheitTest, Box14PopUpsReplaceThePrefixAndAppend)
{
    daten->erklaerung(5, QStringLiteral("Kunde"));
    // The trailing space in 'als ' is needed: the role is appended directly, giving "als Ausführer
    // - 00400".
    daten->datenbank.execute(QStringLiteral("UPDATE \"EINHEIT\" SET \"F14_1\" = 'Spedition', \"f14_2\" = 'als ' "
                                            "WHERE \"belegnr\" = 5"));
    TfrmRegieAE regie;
    ASSERT_TRUE(regie.kopf().findKey({5}));
    Belegformular form(regie, QStringLiteral("BelegNr: 5"));
    namens<QMenu>(form, QStringLiteral("PopupMenu14_1"))->actions().at(1)->trigger();
    namens<QMenu>(form, QStringLiteral("PopupMenu14_1"))->actions().at(1)->trigger();
    namens<QMenu>(form, QStringLiteral("PopupMenu14_1"))->actions().at(2)->trigger();
    namens<QMenu>(form, QStringLiteral("PopupMenu14_2"))->actions().at(0)->trigger();
    // Nothing is posted by hand, so closing the form is what brings both lines into the store
    // before they are read.
    form.setModalResult(ui::ModalResult::Cancel);
    EXPECT_EQ(kopfFeld(5, QStringLiteral("F14_1")), "[3] Spedition");
    EXPECT_EQ(kopfFeld(5, QStringLiteral("f14_2")), "als Ausführer - 00400");
}

// Box 17a: typing filters the countries by the code's start; leaving it
// resolves the box's own text (filtered again first), the code found
// replaces the prefix and the header is posted; when none is found the typed
// text stays.
TEST_P(EinheitTest, Box17aCompletesATypedPrefixOnLeaving)
{
    daten->erklaerung(5, QStringLiteral("Kunde"));
    QStringList gefiltert;
    std::vector<Tippanfrage> anfragen;
    // The two callbacks hold references to the local lists above. The registration outlives the
    // form, so it is replaced by an empty one at the end of the test, before the lists go out of
    // scope.
    tippquelleRegistrieren(QStringLiteral("Land"),
                           {.filtern = [&](const QString &schluessel,
                                           const QString &text) { gefiltert << schluessel + u'=' + text; },
                            .aufloesen = [&](const Tippanfrage &anfrage) -> Auswahlergebnis {
                                anfragen.push_back(anfrage);
                                // Only "U" has a match. No value means that nothing was found,
                                // which is the case "XY" runs into.
                                if (anfrage.text == u"U")
                                    return QHash<QString, QString>{{QStringLiteral("Lkz"), QStringLiteral("US")}};
                                return std::nullopt;
                            }});
    TfrmRegieAE regie;
    ASSERT_TRUE(regie.kopf().findKey({5}));
    Belegformular form(regie, QStringLiteral("BelegNr: 5"));
    eingabeZeigen(form);
    // "U" is completed to "US" on leaving the box, while "XY" finds no country and stays. Box and
    // store are compared in both rounds, so an unresolved text must be posted as well.
    for (const auto &[getippt, danach] : {std::pair{"U", "US"}, std::pair{"XY", "XY"}}) {
        eintippen(edit(form, "DBEdit11"), QString::fromLatin1(getippt));
        // Asks only that the full typed text was among the filters, not how often the filter ran.
        EXPECT_TRUE(gefiltert.contains(QStringLiteral("LKZ=") + QString::fromLatin1(getippt)));
        edit(form, "DBEdit40")->setFocus();
        EXPECT_EQ(edit(form, "DBEdit11")->text(), danach);
        EXPECT_EQ(kopfFeld(5, QStringLiteral("f17_1")), danach);
    }
    ASSERT_EQ(anfragen.size(), 2u);
    // The request carries the wish to filter again, so the lookup need not rely on the filter left
    // by the last keystroke.
    EXPECT_TRUE(anfragen[0].neuFiltern);
    EXPECT_EQ(anfragen[0].keinTreffer, "Es wurde kein Datensatz mit dieser Länderkennzahl gefunden!");
    form.setModalResult(ui::ModalResult::Cancel);
    tippquelleRegistrieren(QStringLiteral("Land"), {});
}

// The emergency start takes day, month, year, hours and minutes in its mask,
// its points and colon stored: typed from its first blank (a letter has no
// place), a copied cell without its line break; a paste that does not fit
// its places, and a half-filled mask as it is left, are refused with the
// box's message and stored never.
TEST_P(EinheitTest, TheEmergencyStartTakesDateAndTimeInItsMask)
{
    daten->erklaerung(5, QStringLiteral("Kunde"));
    TfrmRegieAE regie;
    ASSERT_TRUE(regie.kopf().findKey({5}));
    Belegformular form(regie, QStringLiteral("BelegNr: 5"));
    eingabeZeigen(form);
    auto *box = qobject_cast<ui::DataEdit *>(form.steuerelement(QStringLiteral("DBEdit8")));
    ASSERT_NE(box, nullptr);
    // The empty mask is 16 characters long: twelve places for digits and four fixed separators.
    EXPECT_EQ(box->displayText(), QStringLiteral("__.__.____ __:__"));
    form.fokusAuf(box);
    box->setCursorPosition(0);
    // Thirteen keys for twelve places: the "x" is dropped without using one up, and the digits
    // 010320260815 fill the mask as 01.03.2026 08:15.
    tastaturTippen(form, QStringLiteral("0x10320260815"));
    EXPECT_EQ(box->displayText(), QStringLiteral("01.03.2026 08:15"));
    EXPECT_TRUE(box->commit());
    EXPECT_EQ(box->field()->asString(), QStringLiteral("01.03.2026 08:15"));

    struct Fall
    {
        const char *eingefuegt;
        const char *danach;
        const char *meldung;
    };
    // The cases build on one another. The first paste is refused and leaves the typed 01.03.; the
    // second loses its line break and fits; the third has 19 characters for 16 places and is
    // refused, leaving the value of the second. Reordering them would change the expected texts.
    const Fall faelle[] = {
        {"0x.03.2026 08:15", "01.03.2026 08:15", "ist kein gültiger Wert für das Feld"},
        {"24.12.2026 17:30\r\n", "24.12.2026 17:30", ""},
        {"24.12.2026 17:30:00", "24.12.2026 17:30", "es nimmt höchstens 16 Zeichen"},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.eingefuegt);
        QGuiApplication::clipboard()->setText(QString::fromUtf8(fall.eingefuegt));
        // The whole text is selected, so an accepted paste would replace all of it; a refused one
        // must not leave the box empty.
        box->selectAll();
        RecordingDialogs dialoge;
        tasteDruecken(Qt::Key_V, {}, Qt::ControlModifier);
        EXPECT_EQ(box->displayText(), QString::fromUtf8(fall.danach));
        // An empty message text marks a paste that is accepted; then no dialog at all may appear.
        if (*fall.meldung) {
            ASSERT_EQ(dialoge.messages.size(), 1);
            EXPECT_TRUE(dialoge.messages.first().contains(QString::fromUtf8(fall.meldung)))
                << dialoge.messages.first().toStdString();
            // The message has to speak of the box as the clerk knows it and must not show the
            // column's name.
            EXPECT_FALSE(dialoge.messages.first().contains(QStringLiteral("NV_AM")));
        } else {
            EXPECT_EQ(dialoge.messages, QStringList());
        }
    }
    box->selectAll();
    // Four digits fill day and month and leave eight places blank, so commit() must report false
    // and give one message.
    tastaturTippen(form, QStringLiteral("0103"));
    {
        RecordingDialogs dialoge;
        EXPECT_FALSE(box->commit());
        ASSERT_EQ(dialoge.messages.size(), 1);
        EXPECT_TRUE(dialoge.messages.first().contains(QStringLiteral("ist kein gültiger Wert für das Feld")));
    }
    box->selectAll();
    tastaturTippen(form, QStringLiteral("241220261730"));
    EXPECT_TRUE(box->commit());
    // commit() takes the text into the header's field; ending the header's edit is what lets the
    // SQL read below find it.
    regie.kopf().checkBrowseMode();
    EXPECT_EQ(kopfFeld(5, QStringLiteral("NV_AM")), QStringLiteral("24.12.2026 17:30"));
    form.setModalResult(ui::ModalResult::Cancel);
}

// The boxes of box B, the emergency procedure and box D each stand behind
// their label, whole on the form, and their messages name them by it; the
// address's second line stands under its first and goes by its label. A
// paste that does not fit is refused, each box and the store keeping what
// they held.
TEST_P(EinheitTest, TheLabelledBoxesAreNamedByTheirLabels)
{
    // The visible label and the name used in messages are kept apart, because a closing colon is
    // dropped: "Bezeichnung:" becomes "Bezeichnung". A colon inside the text stays, as in
    // "Begonnen am: (Datum/Uhrzeit)".
    struct Fall
    {
        const char *box;
        const char *feld;
        const char *label;   // none: the line under the box before
        const char *text;
        const char *name;
        const char *eingefuegt;
        // The most characters the box takes. Every pasted text is longer: the alphabet with 26
        // letters, for instance, meets a limit of 25 in the ticket box.
        int zeichen;
        const char *gespeichert;
    };
    const Fall faelle[] = {
        {"DBEdit51", "fb1", "lblZollstelle", "Zollstelle des Ausführers", "Zollstelle des Ausführers",
         "DE004711 Hamburg-Hafen 7", 22, "DE004700"},
        {"DBEdit52", "fb2", "lblBezeichnung", "Bezeichnung:", "Bezeichnung", "Zollamt Hamburg-Waltershof", 22,
         "ZA Hamburg"},
        {"DBEdit53", "fb3", "lblAnschrift", "Anschrift:", "Anschrift", "Am Waltershofer Hafen 12", 22, "Hafenweg 1"},
        {"DBEdit54", "fb4", nullptr, nullptr, "Anschrift", "21129 Hamburg-Waltershof", 22, "21129 Hamburg"},
        {"DBEdit8", "NV_AM", "lblBegonnenAm", "Begonnen am: (Datum/Uhrzeit)", "Begonnen am: (Datum/Uhrzeit)",
         "24.12.2026 17:30:00", 16, ""},
        {"DBEdit12", "NV_TicketNr", "lblTicketNr", "Ticket-Nr.:", "Ticket-Nr.", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", 25,
         "Ticket 5"},
        {"DBEdit63", "FD_1", "lblErgebnis", "Ergebnis:", "Ergebnis", "Beschau ohne Beanstandung, Gestellung", 30,
         "ohne Beanstandung"},
        {"DBEdit64", "FD_2", "lblVerschluesse", "Angebrachte Verschlüsse: Anzahl", "Angebrachte Verschlüsse: Anzahl",
         "12 Zollplomben am Container", 22, "2"},
        {"DBEdit65", "FD_3", "lblZeichen", "Zeichen:", "Zeichen", "HZA-HH 4711 bis HZA-HH 4712 (2)", 28, "HZA-HH 4711"},
        {"DBEdit66", "FD_4", "lblFrist", "Frist (Letzter Tag)", "Frist (Letzter Tag)", "31.12.2026, danach Verlust 1",
         27, "31.12.2026"},
        {"DBEdit67", "FD_5", "lblUnterschrift", "Unterschrift:", "Unterschrift", "Zollinspektorin Anna-Lena Mustermann",
         30, "Mustermann"},
    };
    daten->erklaerung(5, QStringLiteral("Kunde"));
    for (const Fall &fall : faelle) {
        // An empty entry is not written, so that column keeps what the new declaration gave it and
        // is later expected to read as empty.
        if (*fall.gespeichert)
            daten->datenbank.execute(
                QStringLiteral("UPDATE \"EINHEIT\" SET \"%1\" = ? WHERE \"belegnr\" = 5").arg(QLatin1String(fall.feld)),
                {QString::fromUtf8(fall.gespeichert)});
    }
    TfrmRegieAE regie;
    const std::unique_ptr<Belegformular> form = eingabeOeffnen(regie, 5, QStringLiteral("BelegNr: 5"));
    // Labels and boxes are measured against the scroll box's content, so their rectangles can be
    // compared even if they have different parents.
    QWidget *flaeche = form->ScrollBox1->content();
    // Holds the box of the row before, so the table's order counts: the row without a label must
    // directly follow the box it stands under.
    QRect vorige;
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.box);
        auto *box = namens<ui::DataEdit>(*form, QString::fromLatin1(fall.box));
        ASSERT_NE(box, nullptr);
        const QRect kasten = platzIn(box, flaeche);
        if (fall.label) {
            QLabel *label = sichtbareBeschriftung(*form, fall.label);
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->text(), QString::fromUtf8(fall.text));
            const QRect davor = platzIn(label, flaeche);
            EXPECT_LE(davor.right(), kasten.left());
            // The two heights need only overlap; a label and its box may differ in height and
            // still stand on one line.
            EXPECT_TRUE(davor.top() < kasten.bottom() && kasten.top() < davor.bottom()) << "on the box's line";
        } else {
            EXPECT_EQ(kasten.left(), vorige.left());
            EXPECT_GE(kasten.top(), vorige.bottom()) << "under the line before";
        }
        vorige = kasten;
        const QString name = QString::fromUtf8(fall.name);
        EXPECT_EQ(box->caption(), name);

        // Taken from the display and not from the table, because the masked box shows its blanks
        // and separators even when nothing is stored.
        const QString vorher = box->displayText();
        const QString eingefuegt = QString::fromUtf8(fall.eingefuegt);
        // The whole list is compared, so the refusal must give exactly one message, naming the
        // pasted text, the box and its limit.
        EXPECT_EQ(ueberEinfuegen(box, eingefuegt), QStringList{zuLangMeldung(eingefuegt, name, fall.zeichen)});
        EXPECT_EQ(box->displayText(), vorher);
    }
    form->setModalResult(ui::ModalResult::Cancel);
    // Read after closing, so a refused text that was kept back and posted only at the end would be
    // found here.
    for (const Fall &fall : faelle)
        EXPECT_EQ(kopfFeld(5, QString::fromLatin1(fall.feld)), QString::fromUtf8(fall.gespeichert)) << fall.feld;
    EXPECT_EQ(kopfFeld(5, QStringLiteral("f8_1")), QStringLiteral("Kunde"));
}

// The master record is named without the number's prefix, in the entry
// form and in the form of its first item.
TEST_P(EinheitTest, TheMasterFormsReadMasterFormular)
{
    TfrmRegieAE regie;
    QString eingabe;
    QString position;
    ModalForms formulare;
    formulare.whenShown<Belegformular>([&](Belegformular &form) {
        eingabe = form.statusBar()->panelText(1);
        // The item form opens while the handler of the entry form is still running, so it gets its
        // own ModalForms. It is closed first, which lets the button's click return, and then the
        // entry form is closed.
        ModalForms darin;
        darin.whenShown<Positionsformular>([&](Positionsformular &item) {
            position = item.statusBar()->panelText(1);
            item.Schliessen1->trigger();
        });
        namens<ui::SpeedButton>(form, QStringLiteral("sbPosBearbeiten"))->click();
        form.Schliessen1->trigger();
    });
    // No record is found beforehand: MasterForm() has to go to the master record by itself.
    regie.MasterForm();
    EXPECT_EQ(eingabe, QStringLiteral("Master-Formular"));
    EXPECT_EQ(position, QStringLiteral("Master-Formular (1. Position)"));
}

// The item buttons leave open the way that is left: on the last item first
// and prior, on the first next and last; no item or one counts as the end.
TEST_P(EinheitTest, ItemButtonsOpenTheWayThatIsLeft)
{
    // One flag per button, in the order first, prior, next, last. The defaulted comparison takes
    // all four into account.
    struct Navigation
    {
        bool erste, vorherige, naechste, letzte;
        bool operator==(const Navigation &) const = default;
    };
    const Navigation amAnfang{false, false, true, true};
    // Also expected with no item or a single one, so first and prior are then enabled although
    // there is nowhere to go.
    const Navigation amEnde{true, true, false, false};
    const Navigation dazwischen{true, true, true, true};
    struct Fall
    {
        int positionen;
        // Each step starts where the one before ended. With three items the form opens on item 1,
        // and the clicks lead to 2, 3, 2, 1 and, with "sbPosLetzte", 3.
        QList<std::pair<const char *, Navigation>> schritte;   // nullptr: as opened
    };
    const QList<Fall> faelle{
        {0, {{nullptr, amEnde}}},
        {1, {{nullptr, amEnde}, {"sbPosErste", amEnde}}},
        {3,
         {{nullptr, amAnfang},
          {"sbPosNaechste", dazwischen},
          {"sbPosNaechste", amEnde},
          {"sbPosVorherige", dazwischen},
          {"sbPosVorherige", amAnfang},
          {"sbPosLetzte", amEnde}}},
    };
    // The item count is part of the declaration number, giving 10, 11 and 13, so the cases do not
    // share a record.
    for (const Fall &fall : faelle)
        daten->erklaerung(10 + fall.positionen, QStringLiteral("Kunde"), fall.positionen);
    TfrmRegieAE regie;
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.positionen);
        ASSERT_TRUE(regie.kopf().findKey({10 + fall.positionen}));
        Belegformular form(regie, QStringLiteral("BelegNr: %1").arg(10 + fall.positionen));
        for (const auto &[knopf, danach] : fall.schritte) {
            const auto an = [&form](const char *name) {
                return namens<ui::SpeedButton>(form, QString::fromLatin1(name))->isEnabled();
            };
            if (knopf)
                namens<ui::SpeedButton>(form, QString::fromLatin1(knopf))->click();
            // Read after each step, and also before the first click, so the state on opening is
            // tested as well as the changes.
            const Navigation gezeigt{an("sbPosErste"), an("sbPosVorherige"), an("sbPosNaechste"), an("sbPosLetzte")};
            // The flags are streamed one by one so that a failure names the state of each button.
            EXPECT_TRUE(gezeigt == danach) << gezeigt.erste << gezeigt.vorherige << gezeigt.naechste << gezeigt.letzte;
        }
        form.setModalResult(ui::ModalResult::Cancel);
    }
}

} // namespace

// GoogleTest runs TEST_P cases only for a suite that is instantiated with parameters, so the
// fixture has to be named here for the tests above to run.
AUSFUHR_TESTS(EinheitTest);
