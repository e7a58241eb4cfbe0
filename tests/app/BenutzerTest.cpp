/*
 * Drives the user administration form by clicks, typed keys and scripted dialogs, and then checks
 * the user table and the print settings in the users' folders. The tests start from a prepared
 * program in which the administrator exists as number 1, and most add further users before the
 * form opens. Answers to messages and handlers for modal forms have to be set up before the click
 * or call that brings them up. What was stored is mostly read through a second table object on the
 * same store, so that the form's own record buffer cannot pass for a stored change.
 */
#include "StartUmgebung.h"

#include "app/Benutzer.h"
#include "common/dienste/RadioGroup.h"
#include "common/dienste/TSR_dbGrid.h"
#include "common/dienste/TfrmSuche.h"

#include "platform/db/DatabaseError.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/SpeedButton.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWheelEvent>

#include <functional>

namespace {

// The form is given only the name of the user logged in, no database. Test and form therefore meet
// on the same store through the alias.
class Benutzerverwaltung : public StartUmgebung
{
protected:
    void SetUp() override
    {
        StartUmgebung::SetUp();
        einrichten();
        // Set before a test body runs, because the tests open their tables through this alias
        // without giving a path.
        db::Database::alias(QStringLiteral("Z_Tavero")).setPath(daten());
    }

    db::Database &store() { return db::Database::alias(QStringLiteral("Z_Tavero")); }

    // Counts the print settings stored in one folder, over a database object of its own instead of
    // the shared alias. The result -1 means that the folder has no such table, which keeps it
    // apart from an empty table with 0 records.
    int druckEinstellungen(const QString &ordner)
    {
        db::Database eigene(QStringLiteral("Razazu"));
        eigene.setPath(ordner);
        eigene.open();
        if (!eigene.tableExists(QStringLiteral("S_BENUTZ")))
            return -1;
        db::Table druck(eigene, QStringLiteral("S_BENUTZ"));
        druck.open();
        return druck.recordCount();
    }

    // Sends one key press for each character straight to the widget, with key code 0 and the
    // character as the event's text. The focus is not moved here, so a test that depends on focus
    // changes has to set it first.
    static void tippen(QWidget *ziel, const QString &text)
    {
        for (QChar zeichen : text) {
            QKeyEvent druck(QEvent::KeyPress, 0, Qt::NoModifier, QString(zeichen));
            QApplication::sendEvent(ziel, &druck);
        }
    }
};

// The form creates the administrator only where the table is empty, so the prepared one is deleted
// first, and his folder with him. Whatever is found afterwards comes from the opening of the form.
TEST_F(Benutzerverwaltung, TheFirstOpeningOfAnEmptyUserTableCreatesTheAdministratorWithHisFolder)
{
    {
        db::Table benutzer(store(), QStringLiteral("S_BEARB"));
        benutzer.open();
        benutzer.first();
        benutzer.remove();
    }
    // If the prepared folder stayed, the print settings counted below could be the old ones and
    // would prove nothing about the form.
    ASSERT_TRUE(QDir(programm.datei(QStringLiteral("User1"))).removeRecursively());

    TfrmBenutzer form{QString()};

    EXPECT_EQ(form.windowTitle(), QStringLiteral("Benutzerverwaltung"));
    ASSERT_EQ(form.tbBenutzer->recordCount(), 1);
    EXPECT_EQ(form.tbBenutzer->fieldByName(QStringLiteral("Kurzname")).asString(), QStringLiteral("Systemverwalter"));
    EXPECT_EQ(form.tbBenutzer->fieldByName(QStringLiteral("Funktion")).asString(), QStringLiteral("Systemverwalter"));
    EXPECT_EQ(form.tbBenutzer->fieldByName(QStringLiteral("UserNr")).asInteger(), 1);
    // The count is read from the table in the new folder, so it covers both steps at once: the
    // folder was made and the settings were copied into it.
    EXPECT_EQ(druckEinstellungen(programm.datei(QStringLiteral("User1"))), 66);
    // Nobody known is logged in: only his own record, nothing else.
    for (QWidget *aus : std::initializer_list<QWidget *>{form.DBGrid1, form.DBComboBox1, form.sbHinzufuegen,
                                                          form.sbLoeschen, form.sbBearbeiten, form.sbErster,
                                                          form.sbLetzter})
        EXPECT_FALSE(aus->isEnabled()) << aus->objectName().toStdString();
    EXPECT_TRUE(form.sbSchliessen->isEnabled());
}

// On a connection that may only read, the administrator the form makes for
// itself is left for a later opening: the form opens without a word and
// writes nothing; the next opening that may makes him.
TEST_F(Benutzerverwaltung, AnOpeningThatMayNotWriteLeavesTheAdministratorForLater)
{
    {
        db::Table benutzer(store(), QStringLiteral("S_BEARB"));
        benutzer.open();
        benutzer.first();
        benutzer.remove();
    }
    // SQLite then refuses every write on this connection until the setting is taken back. The form
    // works on the same connection through the alias, so its attempt to create the administrator
    // fails.
    store().execute(QStringLiteral("PRAGMA query_only = 1"));
    // A message would fail the test (ScriptedDialogs).
    EXPECT_NO_THROW({
        TfrmBenutzer form{QString()};
        EXPECT_EQ(form.tbBenutzer->recordCount(), 0);
        EXPECT_EQ(form.tbBenutzer->state(), db::DatasetState::Browse);
    });
    store().execute(QStringLiteral("PRAGMA query_only = 0"));
    // The first form is gone by now, destroyed at the end of its block. Only a new opening tries
    // again to create the administrator.
    TfrmBenutzer form{QString()};
    ASSERT_EQ(form.tbBenutzer->recordCount(), 1);
    EXPECT_EQ(form.tbBenutzer->fieldByName(QStringLiteral("Funktion")).asString(), QStringLiteral("Systemverwalter"));
}

// The new number is one more than the highest in the table, not the first gap: with 1 and 4 stored
// the form proposes 5, although 2 and 3 are free. Number 5 had also belonged to a user who was
// deleted, so it is given again and meets a folder that already exists.
TEST_F(Benutzerverwaltung, ANewUserGetsTheNextNumberAndACopyOfThePrintSettings)
{
    benutzerAnlegen(QStringLiteral("meier"), {}, 4);
    // The folder of a deleted user with that number stays as it is.
    QDir().mkpath(programm.datei(QStringLiteral("User5")));
    // The marker file shows later whether the folder was left alone or made anew.
    QFile marke(programm.datei(QStringLiteral("User5/eigene.txt")));
    ASSERT_TRUE(marke.open(QIODevice::WriteOnly));
    marke.close();
    benutzerAnlegen(QStringLiteral("alt"), {}, 5);
    {
        // The block closes this table before the form opens its own on the same store.
        db::Table benutzer(store(), QStringLiteral("S_BEARB"));
        benutzer.open();
        ASSERT_TRUE(benutzer.findKey({QStringLiteral("alt")}));
        benutzer.remove();
    }

    // Registered before the call below, since BenutzerVerwalten shows the form itself and comes
    // back only when it is closed. The handler does everything the user would do, up to the click
    // on "Schließen".
    formulare.whenShown<TfrmBenutzer>([this](TfrmBenutzer &form) {
        EXPECT_TRUE(form.sbHinzufuegen->isEnabled());
        form.sbHinzufuegen->click();
        EXPECT_EQ(form.tbBenutzer->state(), db::DatasetState::Insert);
        EXPECT_EQ(form.tbBenutzer->fieldByName(QStringLiteral("UserNr")).asInteger(), 5);
        tippen(form.DBEdit1, QStringLiteral("neu"));
        tippen(form.DBEdit6, QStringLiteral("Kennwort"));
        form.sbSchliessen->click();
    });
    // The reminder belongs to BenutzerVerwalten, not to the form: tests that construct the form
    // themselves change data and close it without this message.
    dialoge.answerMessage(QStringLiteral("Änderungen erst nach einem Programm-Neustart wirksam"), ui::ModalResult::Ok);

    BenutzerVerwalten(QStringLiteral("Systemverwalter"));

    db::Table benutzer(store(), QStringLiteral("S_BEARB"));
    benutzer.open();
    ASSERT_TRUE(benutzer.findKey({QStringLiteral("neu")}));
    EXPECT_EQ(benutzer[QStringLiteral("UserNr")].asInteger(), 5);
    EXPECT_EQ(benutzer[QStringLiteral("Passwort")].asString(), QStringLiteral("Kennwort"));
    // The folder existed before the click on "+", so no settings were copied into it: -1, no table
    // at all. Copying happens only together with making the folder.
    EXPECT_EQ(druckEinstellungen(programm.datei(QStringLiteral("User5"))), -1);
    EXPECT_TRUE(QFile::exists(marke.fileName()));
}

// Follows one chain: the only administrator cannot be deleted, a second one keeps the form from
// closing, and with two of them one may be deleted, after which the form closes. The records go
// from 2 to 1 in the course of it.
TEST_F(Benutzerverwaltung, OnlyOneAdministratorMayStayAndTheRefusalAllowsDeletingOne)
{
    benutzerAnlegen(QStringLiteral("meier"), {}, 2);
    TfrmBenutzer form(QStringLiteral("Systemverwalter"));
    form.show();

    // The question about ending comes even after the refusal, so both answers are needed, in this
    // order. With No the form stays open for the next steps.
    dialoge.answerMessage(QStringLiteral("Sie können den Systemverwalter nicht löschen"), ui::ModalResult::Ok)
        .answerMessage(QStringLiteral("Jetzt Beenden?"), ui::ModalResult::No);
    form.sbLoeschen->click();
    EXPECT_EQ(form.tbBenutzer->recordCount(), 2);

    ASSERT_TRUE(form.tbBenutzer->findKey({QStringLiteral("meier")}));
    // The change is not posted here. The click on "Schließen" has to take it into account all the
    // same, otherwise the second administrator would slip through.
    form.tbBenutzer->fieldByName(QStringLiteral("Funktion")).setAsString(QStringLiteral("Systemverwalter"));
    dialoge.answerMessage(QStringLiteral("Sie können nur einen Systemverwalter anlegen!"), ui::ModalResult::Ok);
    form.sbSchliessen->click();
    EXPECT_TRUE(form.isVisible());

    dialoge.answerMessage(QStringLiteral("Möchten Sie diesen Benutzer löschen"), ui::ModalResult::Yes)
        .answerMessage(QStringLiteral("Jetzt Beenden?"), ui::ModalResult::No);
    // With two administrators in the table the form asks before deleting one instead of refusing.
    // Without this the user could neither close the form nor remove the surplus entry.
    form.sbLoeschen->click();
    EXPECT_EQ(form.tbBenutzer->recordCount(), 1);

    form.sbSchliessen->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(form.GeaenderteDaten());
    // "Jetzt Beenden?" was answered No both times, so no end of the program may have been
    // requested.
    EXPECT_TRUE(enden.isEmpty());
}

TEST_F(Benutzerverwaltung, AnOrdinaryUserChangesOnlyHisOwnEntry)
{
    benutzerAnlegen(QStringLiteral("meier"), QStringLiteral("alt"), 2);
    benutzerAnlegen(QStringLiteral("zander"), {}, 3);
    TfrmBenutzer form(QStringLiteral("meier"));
    form.show();

    // The form opens on the entry of the user it was given, not on the first record, which would
    // be Systemverwalter.
    EXPECT_EQ(form.tbBenutzer->fieldByName(QStringLiteral("Kurzname")).asString(), QStringLiteral("meier"));
    for (QWidget *aus : std::initializer_list<QWidget *>{form.DBGrid1, form.DBComboBox1, form.sbHinzufuegen,
                                                          form.sbLoeschen, form.sbBearbeiten, form.sbErster,
                                                          form.sbVorheriger, form.sbNaechster, form.sbLetzter})
        EXPECT_FALSE(aus->isEnabled()) << aus->objectName().toStdString();
    // The search stays open to him because looking is allowed; the record it leads to is protected
    // separately.
    for (QWidget *an : std::initializer_list<QWidget *>{form.sbSuche, form.sbSchliessen, form.DBEdit2, form.DBEdit6})
        EXPECT_TRUE(an->isEnabled()) << an->objectName().toStdString();

    // Without the selection the typed text would be added to the old password instead of replacing
    // it.
    form.DBEdit6->selectAll();
    tippen(form.DBEdit6, QStringLiteral("neu"));
    form.sbSchliessen->click();
    EXPECT_FALSE(form.isVisible());

    // Nothing was posted explicitly, so finding the new password here shows that closing the form
    // stored the pending change.
    db::Table benutzer(store(), QStringLiteral("S_BEARB"));
    benutzer.open();
    ASSERT_TRUE(benutzer.findKey({QStringLiteral("meier")}));
    EXPECT_EQ(benutzer[QStringLiteral("Passwort")].asString(), QStringLiteral("neu"));
}

// Typing, the buttons, keys, the wheel and a search: whatever he does, an
// ordinary user's boxes write his own entry only, and no other password is
// shown to him or changed.
TEST_F(Benutzerverwaltung, AnOrdinaryUserReachesNoOtherEntryWhateverHeDoes)
{
    benutzerAnlegen(QStringLiteral("meier"), QStringLiteral("alt"), 2);
    benutzerAnlegen(QStringLiteral("zander"), QStringLiteral("z"), 3);
    {
        db::Table benutzer(store(), QStringLiteral("S_BEARB"));
        benutzer.open();
        ASSERT_TRUE(benutzer.findKey({QStringLiteral("Systemverwalter")}));
        // A password of its own makes a leak recognisable: the box is later compared with exactly
        // this text, and the stored value is checked once more at the end.
        benutzer[QStringLiteral("Passwort")].setAsString(QStringLiteral("geheim"));
        benutzer.post();
    }
    TfrmBenutzer form(QStringLiteral("meier"));
    form.show();
    const auto aktuell = [&] { return form.tbBenutzer->fieldByName(QStringLiteral("Kurzname")).asString(); };
    // Called again after each step, because a change of state or of record is a moment at which
    // the form could switch its buttons back on. The argument names the step in the failure
    // message.
    const auto ausgeschaltet = [&](const char *nach) {
        for (QWidget *aus : std::initializer_list<QWidget *>{form.DBGrid1, form.DBComboBox1, form.sbHinzufuegen,
                                                              form.sbLoeschen, form.sbBearbeiten, form.sbErster,
                                                              form.sbVorheriger, form.sbNaechster, form.sbLetzter})
            EXPECT_FALSE(aus->isEnabled()) << nach << ": " << aus->objectName().toStdString();
    };

    form.DBEdit2->setFocus();
    tippen(form.DBEdit2, QStringLiteral("M"));
    // The change is left pending on purpose of the steps below: the first way starts from a record
    // being edited, and the last one posts it.
    EXPECT_EQ(form.tbBenutzer->state(), db::DatasetState::Edit);
    ausgeschaltet("typing");

    struct Weg
    {
        const char *name;
        std::function<void()> gehen;
    };
    // The event carries no text, so it can only act as a navigation key and adds nothing to the
    // box.
    const auto taste = [](QWidget *ziel, int key, Qt::KeyboardModifiers mit = Qt::NoModifier) {
        QKeyEvent druck(QEvent::KeyPress, key, mit);
        QApplication::sendEvent(ziel, &druck);
    };
    const auto rad = [&](int delta) {
        // A scroll area takes wheel events on its viewport, so the event goes there and not to the
        // grid itself.
        QWidget *ziel = form.DBGrid1->viewport();
        const QPointF mitte = QRectF(ziel->rect()).center();
        // Qt counts 120 units for one notch of the wheel; a negative value turns it towards the
        // user, which scrolls down.
        QWheelEvent dreh(mitte, ziel->mapToGlobal(mitte), {}, {0, delta}, Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
        QApplication::sendEvent(ziel, &dreh);
    };
    // Tries each way that could lead from meier to a neighbour. He lies between Systemverwalter
    // and zander in key order, so a step in either direction would show as another short name.
    const Weg wege[] = {
        {"buttons", [&] {
             for (ui::SpeedButton *knopf : {form.sbNaechster, form.sbLetzter, form.sbErster, form.sbVorheriger})
                 knopf->click();
         }},
        {"keys in the box", [&] {
             for (int key : {Qt::Key_Down, Qt::Key_PageDown, Qt::Key_End})
                 taste(form.DBEdit2, key, Qt::ControlModifier);
             taste(form.DBEdit2, Qt::Key_PageDown);
         }},
        {"keys in the list", [&] {
             for (int key : {Qt::Key_Down, Qt::Key_PageDown, Qt::Key_End, Qt::Key_Home, Qt::Key_Up})
                 taste(form.DBGrid1, key, key == Qt::Key_Home || key == Qt::Key_End ? Qt::ControlModifier
                                                                                   : Qt::NoModifier);
         }},
        {"wheel", [&] {
             // Down, up and down again do not cancel out: a wheel that moved one record a notch
             // would go to zander, back to meier and end on zander.
             rad(-120);
             rad(120);
             rad(-120);
         }},
        {"stored and read anew", [&] {
             // Posting stores the "M" typed at the start, and the refresh reads the table anew.
             // Neither may lose the position on his entry or switch the buttons on.
             form.tbBenutzer->post();
             form.tbBenutzer->refresh();
         }},
    };
    for (const Weg &weg : wege) {
        weg.gehen();
        EXPECT_EQ(aktuell(), QStringLiteral("meier")) << weg.name;
        ausgeschaltet(weg.name);
    }

    // A search looks at another entry; the boxes write nothing there and
    // keep its password to themselves.
    for (const char *gesucht : {"Systemverwalter", "zander"}) {
        // The handler has to be in place before the click on the search button, which shows the
        // dialog. Index 0 searches by short name, SpeedButton3 runs the search and SpeedButton1
        // takes the record found.
        formulare.whenShown<TfrmSuche>([&](TfrmSuche &dialog) {
            dialog.RadioGroup1->setItemIndex(0);
            dialog.Edit1->setText(QLatin1String(gesucht));
            dialog.SpeedButton3->click();
            dialog.SpeedButton1->click();
        });
        form.sbSuche->click();
        // The search must really have reached the other entry, otherwise the checks below would
        // only look at his own.
        ASSERT_EQ(aktuell(), QLatin1String(gesucht));
        ausgeschaltet(gesucht);
        EXPECT_NE(form.DBEdit6->displayText(), QStringLiteral("geheim")) << gesucht;
        for (ui::DataEdit *box : {form.DBEdit1, form.DBEdit2, form.DBEdit6}) {
            box->setFocus();
            box->selectAll();
            tippen(box, QStringLiteral("fremd"));
        }
        // Takes the focus out of the last box, so that a text it would hand over on leaving has
        // had its chance to reach the record before the state is checked.
        form.DBEdit1->setFocus();
        EXPECT_EQ(form.tbBenutzer->state(), db::DatasetState::Browse) << gesucht;
        // The refusal sits in the dataset too, not only in the boxes: a direct call is aborted as
        // well.
        EXPECT_THROW(form.tbBenutzer->edit(), db::Abort) << gesucht;
    }
    // Back on his own entry he changes it again.
    formulare.whenShown<TfrmSuche>([&](TfrmSuche &dialog) {
        dialog.RadioGroup1->setItemIndex(0);
        dialog.Edit1->setText(QStringLiteral("meier"));
        dialog.SpeedButton3->click();
        dialog.SpeedButton1->click();
    });
    form.sbSuche->click();
    ASSERT_EQ(aktuell(), QStringLiteral("meier"));
    // The password shows again on his own entry, so hiding it depends on the record and is not
    // left over from the search.
    EXPECT_EQ(form.DBEdit6->displayText(), QStringLiteral("alt"));
    form.DBEdit6->setFocus();
    form.DBEdit6->selectAll();
    tippen(form.DBEdit6, QStringLiteral("neu"));
    ausgeschaltet("typing again");
    form.sbSchliessen->click();
    EXPECT_FALSE(form.isVisible());

    db::Table benutzer(store(), QStringLiteral("S_BEARB"));
    benutzer.open();
    struct Eintrag
    {
        const char *kurzname;
        const char *name;
        const char *passwort;
    };
    // The two other entries must be as they were prepared. For meier, "M" comes from the first
    // typing and was posted by the last of the ways; "neu" was stored when the form closed.
    for (const Eintrag &eintrag : {Eintrag{"Systemverwalter", "", "geheim"}, Eintrag{"zander", "", "z"},
                                   Eintrag{"meier", "M", "neu"}}) {
        ASSERT_TRUE(benutzer.findKey({QLatin1String(eintrag.kurzname)})) << eintrag.kurzname;
        EXPECT_EQ(benutzer[QStringLiteral("Name")].asString(), QLatin1String(eintrag.name)) << eintrag.kurzname;
        EXPECT_EQ(benutzer[QStringLiteral("Passwort")].asString(), QLatin1String(eintrag.passwort)) << eintrag.kurzname;
    }
    // Still the three users from the start, so none of the attempts added or removed a record.
    EXPECT_EQ(benutzer.recordCount(), 3);
}

// Typing into an entry leaves the administrator his buttons; a search takes
// him to an entry he may change.
TEST_F(Benutzerverwaltung, TheAdministratorKeepsEveryButtonWhileHeTypesAndChangesWhatHeFinds)
{
    benutzerAnlegen(QStringLiteral("meier"), QStringLiteral("alt"), 2);
    benutzerAnlegen(QStringLiteral("zander"), QStringLiteral("z"), 3);
    TfrmBenutzer form(QStringLiteral("Systemverwalter"));
    form.show();
    form.DBEdit4->setFocus();
    // Left unposted while the search moves to another record. The number must still be in the
    // store at the end, where it is read from the field Telefon.
    tippen(form.DBEdit4, QStringLiteral("110"));
    EXPECT_EQ(form.tbBenutzer->state(), db::DatasetState::Edit);
    for (QWidget *an : std::initializer_list<QWidget *>{form.DBGrid1, form.DBComboBox1, form.sbHinzufuegen,
                                                         form.sbLoeschen, form.sbBearbeiten, form.sbNaechster,
                                                         form.sbLetzter})
        EXPECT_TRUE(an->isEnabled()) << an->objectName().toStdString();

    formulare.whenShown<TfrmSuche>([&](TfrmSuche &dialog) {
        dialog.RadioGroup1->setItemIndex(0);
        dialog.Edit1->setText(QStringLiteral("zander"));
        dialog.SpeedButton3->click();
        dialog.SpeedButton1->click();
    });
    form.sbSuche->click();
    ASSERT_EQ(form.tbBenutzer->fieldByName(QStringLiteral("Kurzname")).asString(), QStringLiteral("zander"));
    // The counterpart to the ordinary user: the administrator sees the password of an entry that
    // is not his own and may change it.
    EXPECT_EQ(form.DBEdit6->displayText(), QStringLiteral("z"));
    form.DBEdit6->setFocus();
    form.DBEdit6->selectAll();
    tippen(form.DBEdit6, QStringLiteral("zz"));
    // The password is not posted explicitly; moving to another record has to store it.
    form.sbErster->click();
    EXPECT_EQ(form.tbBenutzer->fieldByName(QStringLiteral("Kurzname")).asString(), QStringLiteral("Systemverwalter"));
    form.sbSchliessen->click();
    EXPECT_FALSE(form.isVisible());

    db::Table benutzer(store(), QStringLiteral("S_BEARB"));
    benutzer.open();
    ASSERT_TRUE(benutzer.findKey({QStringLiteral("zander")}));
    EXPECT_EQ(benutzer[QStringLiteral("Passwort")].asString(), QStringLiteral("zz"));
    ASSERT_TRUE(benutzer.findKey({QStringLiteral("Systemverwalter")}));
    EXPECT_EQ(benutzer[QStringLiteral("Telefon")].asString(), QStringLiteral("110"));
}

TEST_F(Benutzerverwaltung, NavigationButtonsFollowThePosition)
{
    benutzerAnlegen(QStringLiteral("meier"), {}, 2);
    benutzerAnlegen(QStringLiteral("zander"), {}, 3);
    TfrmBenutzer form(QStringLiteral("Systemverwalter"));
    // One click and what must hold after it: vorne is the expected state of the two buttons
    // towards the start, hinten that of the two towards the end. The cases build on each other,
    // since each click starts where the one before it ended: first, next to meier, last, back to
    // meier.
    struct Fall
    {
        ui::SpeedButton *knopf;
        const char *kurzname;
        bool vorne;
        bool hinten;
    };
    // Key order, capitals first: Systemverwalter, meier, zander.
    for (const Fall &fall : {Fall{form.sbErster, "Systemverwalter", false, true}, Fall{form.sbNaechster, "meier", true, true},
                             Fall{form.sbLetzter, "zander", true, false}, Fall{form.sbVorheriger, "meier", true, true}}) {
        fall.knopf->click();
        EXPECT_EQ(form.tbBenutzer->fieldByName(QStringLiteral("Kurzname")).asString(), QLatin1String(fall.kurzname));
        EXPECT_EQ(form.sbErster->isEnabled(), fall.vorne) << fall.kurzname;
        EXPECT_EQ(form.sbVorheriger->isEnabled(), fall.vorne) << fall.kurzname;
        EXPECT_EQ(form.sbNaechster->isEnabled(), fall.hinten) << fall.kurzname;
        EXPECT_EQ(form.sbLetzter->isEnabled(), fall.hinten) << fall.kurzname;
    }
}

// The hits follow from the five users. "Mü" finds Müller and Mückenberger but not müller, so 2;
// "O'D" finds 1; "m" among the short names finds mm, ml and mk, so 3, while Systemverwalter has an
// m but does not start with it.
TEST_F(Benutzerverwaltung, TheSearchFindsByTheStartOfTheNameInTheSameCaseAndReturnsToTheWholeList)
{
    struct Person
    {
        const char *kurzname;
        const char *name;
    };
    int nummer = 2;
    for (const Person &person : {Person{"mm", "Müller"}, Person{"ml", "müller"}, Person{"od", "O'Donnell"},
                                 Person{"mk", "Mückenberger"}}) {
        benutzerAnlegen(QLatin1String(person.kurzname), {}, nummer++);
        db::Table benutzer(store(), QStringLiteral("S_BEARB"));
        benutzer.open();
        ASSERT_TRUE(benutzer.findKey({QLatin1String(person.kurzname)}));
        benutzer[QStringLiteral("Name")].setAsString(QString::fromUtf8(person.name));
        benutzer.post();
    }
    TfrmBenutzer form(QStringLiteral("Systemverwalter"));
    // The criterion is the index in the dialog's radio group: 0 for the short name, 1 for the
    // name. With uebernehmen false the dialog is cancelled.
    struct Suche
    {
        int kriterium;
        const char *text;
        int treffer;
        bool uebernehmen;
    };
    // The apostrophe in "O'D" is there because it would end a text literal in SQL if it were
    // passed on unescaped.
    for (const Suche &suche : {Suche{1, "Mü", 2, true}, Suche{1, "O'D", 1, true}, Suche{0, "m", 3, false}}) {
        int gefunden = -1;
        QString gewaehlt;
        formulare.whenShown<TfrmSuche>([&](TfrmSuche &dialog) {
            dialog.RadioGroup1->setItemIndex(suche.kriterium);
            dialog.Edit1->setText(QString::fromUtf8(suche.text));
            dialog.SpeedButton3->click();
            // The search narrows the form's own table while the dialog is open, so the hits have
            // to be counted here; after the dialog closes all five users are back.
            gefunden = form.tbBenutzer->recordCount();
            // Goes to the last hit, so that with several of them the record taken over is not
            // simply the one the search stopped on first.
            form.tbBenutzer->last();
            gewaehlt = form.tbBenutzer->fieldByName(QStringLiteral("Kurzname")).asString();
            (suche.uebernehmen ? dialog.SpeedButton1 : dialog.SpeedButton2)->click();
        });
        form.sbSuche->click();
        EXPECT_EQ(gefunden, suche.treffer) << suche.text;
        EXPECT_EQ(form.tbBenutzer->recordCount(), 5) << suche.text;
        if (suche.uebernehmen) {
            // Going back to the whole list must not lose the position: the record chosen among the
            // hits stays the current one.
            EXPECT_EQ(form.tbBenutzer->fieldByName(QStringLiteral("Kurzname")).asString(), gewaehlt) << suche.text;
        }
    }
}

TEST_F(Benutzerverwaltung, AFolderThatCannotBeMadeOrADuplicateShortNameKeepTheNewRecordAndSaySo)
{
    benutzerAnlegen(QStringLiteral("meier"), {}, 2);
    // A file in the way of the new user's folder.
    QFile imWeg(programm.datei(QStringLiteral("User3")));
    // Numbers 1 and 2 are in use, so the new user gets 3 and his folder would be User3. A plain
    // file of that name makes creating the folder fail.
    ASSERT_TRUE(imWeg.open(QIODevice::WriteOnly));
    imWeg.close();
    TfrmBenutzer form(QStringLiteral("Systemverwalter"));
    form.show();

    dialoge.answerMessage(QStringLiteral("Fehler beim anlegen eines Verzeichnisses"), ui::ModalResult::Ok);
    // The message comes at "+" already, not at storing, and it does not end the insertion: the new
    // record stays open with its number.
    form.sbHinzufuegen->click();
    EXPECT_TRUE(dialoge.allAnswered());
    EXPECT_EQ(form.tbBenutzer->state(), db::DatasetState::Insert);
    EXPECT_EQ(form.tbBenutzer->fieldByName(QStringLiteral("UserNr")).asInteger(), 3);

    // The short name is the key and meier exists, so storing this record has to fail.
    tippen(form.DBEdit1, QStringLiteral("meier"));
    // Moves the focus away from the short name, so that finding it there after the failed close
    // shows that the form itself put it back.
    form.DBEdit2->setFocus();
    dialoge.answerMessage(QStringLiteral("Daten konnten nicht gespeichert werden!"), ui::ModalResult::Ok);
    form.sbSchliessen->click();
    EXPECT_TRUE(dialoge.allAnswered());
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.tbBenutzer->state(), db::DatasetState::Insert);
    EXPECT_EQ(form.focusWidget(), form.DBEdit1);

    // As long as the record that cannot be stored is pending, the form does not close. Dropping it
    // frees the way, and the table keeps its two users.
    form.tbBenutzer->cancel();
    form.sbSchliessen->click();
    EXPECT_FALSE(form.isVisible());
    db::Table benutzer(store(), QStringLiteral("S_BEARB"));
    benutzer.open();
    EXPECT_EQ(benutzer.recordCount(), 2);
}

TEST_F(Benutzerverwaltung, DeletingAsksJetztBeendenWhateverTheAnswer)
{
    benutzerAnlegen(QStringLiteral("meier"), {}, 2);
    TfrmBenutzer form(QStringLiteral("Systemverwalter"));
    form.show();
    // On the administrator's own record the refusal would come instead of the question, so the
    // form first goes to meier.
    ASSERT_TRUE(form.tbBenutzer->findKey({QStringLiteral("meier")}));
    dialoge.answerMessage(QStringLiteral("Möchten Sie diesen Benutzer löschen"), ui::ModalResult::No)
        .answerMessage(QStringLiteral("Jetzt Beenden?"), ui::ModalResult::No);

    form.sbLoeschen->click();

    // Both messages must have appeared: the question about ending follows even when the deletion
    // was declined.
    EXPECT_TRUE(dialoge.allAnswered());
    EXPECT_EQ(form.tbBenutzer->recordCount(), 2);
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(enden.isEmpty());
}

TEST_F(Benutzerverwaltung, JetztBeendenEndsTheProgramAtOnceWithoutTheReminder)
{
    benutzerAnlegen(QStringLiteral("meier"), {}, 2);
    // The handler only clicks the delete button and never "Schließen"; that the form goes away
    // follows from the Yes to "Jetzt Beenden?".
    formulare.whenShown<TfrmBenutzer>([](TfrmBenutzer &form) {
        ASSERT_TRUE(form.tbBenutzer->findKey({QStringLiteral("meier")}));
        form.sbLoeschen->click();
    });
    // The reminder about a restart is left out of the script on purpose: if it appeared, the
    // unexpected message would fail the test.
    dialoge.answerMessage(QStringLiteral("Möchten Sie diesen Benutzer löschen"), ui::ModalResult::Yes)
        .answerMessage(QStringLiteral("Jetzt Beenden?"), ui::ModalResult::Yes);

    BenutzerVerwalten(QStringLiteral("Systemverwalter"));

    // The requested end is recorded in this list instead of ending the test program; it must be
    // there exactly once.
    EXPECT_EQ(enden, QList<ProgrammEnde>{ProgrammEnde::Beenden});
    db::Table benutzer(store(), QStringLiteral("S_BEARB"));
    benutzer.open();
    // The deletion was carried out before the program's end was requested, so only the
    // administrator is left.
    EXPECT_EQ(benutzer.recordCount(), 1);
}

} // namespace
