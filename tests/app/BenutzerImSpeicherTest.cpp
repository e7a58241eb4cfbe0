// The users form on both stores: who may not delete the surplus
// administrator is never held for him; every user keeps a number and a
// folder of his own, also when two are added at once; an ordinary user's
// own entry is his key, never a number another may have.
#include "common/Programmordner.h"

#include "app/Benutzer.h"
#include "common/dienste/Tabelle_S_BEARB.h"
#include "common/dienste/Tabelle_S_BENUTZ.h"
#include "common/dienste/TfrmSuche.h"
#include "common/dienste/RadioGroup.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/Table.h"
#include "platform/sys/Files.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/SpeedButton.h"
#include "support/Fehlerberichte.h"
#include "support/ModalForms.h"
#include "support/RecordingDialogs.h"
#include "support/ScriptedDialogs.h"
#include "support/Testspeicher.h"
#include "support/VerlorenerSpeicher.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScopeGuard>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

namespace {

using namespace Qt::StringLiterals;

struct Benutzerspeicher : Testspeicher
{
    explicit Benutzerspeicher(Speicher speicher) : Testspeicher(speicher)
    {
        datenbank.createTable(Tabelle_S_BEARB());
        // The template a new user's print settings are copied from.
        datenbank.createTable(Tabelle_S_BENUTZ());
        zeileEinfuegen(u"S_BENUTZ"_s, {{u"name"_s, u"Rechnung"_s}});
    }

    void benutzer(const QString &kurzname, const QString &funktion, int userNr, const QString &passwort = {})
    {
        zeileEinfuegen(u"S_BEARB"_s, {{u"Kurzname"_s, kurzname},
                                      {u"Funktion"_s, funktion},
                                      {u"UserNr"_s, userNr},
                                      {u"Passwort"_s, passwort}});
    }

    // Every user as stored: "short name number password", sorted, "; "
    // between them.
    std::string gespeichert()
    {
        QStringList zeilen;
        db::Query abfrage(datenbank, u"SELECT \"Kurzname\", \"UserNr\", \"Passwort\" FROM \"S_BEARB\""_s);
        for (abfrage.open(); !abfrage.eof(); abfrage.next())
            zeilen << u"%1 %2 %3"_s.arg(abfrage.value(0).toString(), abfrage.value(1).toString(),
                                        abfrage.value(2).toString().trimmed());
        zeilen.sort();
        return zeilen.join(u"; "_s).toStdString();
    }
};

class BenutzerImSpeicher : public SpeicherTest<Benutzerspeicher>
{
protected:
    void TearDown() override
    {
        db::Database::alias(u"Razazu"_s).close();
        SpeicherTest::TearDown();
    }

    static void tippen(QWidget *ziel, const QString &text)
    {
        ziel->setFocus();
        for (QChar zeichen : text) {
            QKeyEvent druck(QEvent::KeyPress, 0, Qt::NoModifier, QString(zeichen));
            QApplication::sendEvent(ziel, &druck);
        }
    }

    // The print settings in the user's folder: -1 where it has none.
    int druckEinstellungen(int userNr)
    {
        const QString ordner = programm.datei(u"User%1"_s.arg(userNr));
        if (!sys::folderExists(ordner))
            return -1;
        db::Database eigene(u"Razazu"_s);
        eigene.setPath(ordner);
        eigene.open();
        if (!eigene.tableExists(u"S_BENUTZ"_s))
            return -1;
        db::Table druck(eigene, u"S_BENUTZ"_s);
        druck.open();
        return druck.recordCount();
    }

    Programmordner programm;
    ScriptedDialogs dialoge;
    ModalForms formulare;
};

// Two administrators left in the store: an ordinary user (or one the table
// does not know) leaves the form however he closes it, without a word, his
// own change stored; the administrator is still held to delete one.
TEST_P(BenutzerImSpeicher, OnlyTheAdministratorIsHeldByASecondAdministrator)
{
    daten->benutzer(u"Systemverwalter"_s, FunktionSystemverwalter, 1);
    daten->benutzer(u"chef"_s, FunktionSystemverwalter, 2);
    daten->benutzer(u"meier"_s, FunktionAnwender, 3, u"alt"_s);
    struct Weg
    {
        const char *name;
        std::function<void(TfrmBenutzer &)> schliessen;
    };
    const Weg wege[] = {
        {"Schließen", [](TfrmBenutzer &form) { form.sbSchliessen->click(); }},
        {"Schließen by the keyboard", [](TfrmBenutzer &form) {
             form.sbSchliessen->setFocus();
             QKeyEvent druck(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, u" "_s);
             QKeyEvent los(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, u" "_s);
             QApplication::sendEvent(form.sbSchliessen, &druck);
             QApplication::sendEvent(form.sbSchliessen, &los);
         }},
        {"the window's close", [](TfrmBenutzer &form) { form.close(); }},
    };
    int passwort = 0;
    for (const Weg &weg : wege) {
        for (const QString &wer : {u"meier"_s, u"gast"_s}) {
            TfrmBenutzer form(wer);
            form.show();
            EXPECT_FALSE(form.sbLoeschen->isEnabled()) << weg.name;
            if (wer == u"meier"_s) {
                form.DBEdit6->selectAll();
                tippen(form.DBEdit6, QString::number(++passwort));
            }
            weg.schliessen(form);
            EXPECT_FALSE(form.isVisible()) << weg.name << " " << wer.toStdString();
        }
    }
    EXPECT_EQ(daten->gespeichert(), "Systemverwalter 1 ; chef 2 ; meier 3 3");

    TfrmBenutzer form(u"chef"_s);
    form.show();
    dialoge.answerMessage(u"Sie können nur einen Systemverwalter anlegen!"_s, ui::ModalResult::Ok);
    form.close();
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(dialoge.allAnswered());
    form.hide();
}

// The administrators of two workstations press "+" at once: both forms
// give the next number. The other's user is stored first, in a write still
// open when this one's is stored: this one's user takes the number after
// it and a folder of his own; the folder made at "+" stays the other's.
TEST_P(BenutzerImSpeicher, TwoUsersAddedAtOnceGetTwoNumbersAndTwoFolders)
{
    daten->benutzer(u"Systemverwalter"_s, FunktionSystemverwalter, 1);
    daten->benutzer(u"meier"_s, FunktionAnwender, 3);
    TfrmBenutzer form(u"Systemverwalter"_s);
    form.show();
    form.sbHinzufuegen->click();
    ASSERT_EQ(form.tbBenutzer->fieldByName(u"UserNr"_s).asInteger(), 4);
    ASSERT_EQ(druckEinstellungen(4), 1);
    tippen(form.DBEdit1, u"neu"_s);
    tippen(form.DBEdit6, u"n"_s);

    db::Database &datenbank = daten->datenbank;
    std::atomic<bool> schreibt{false};
    QString fehler;
    std::thread anderer([&] {
        try {
            db::Database andere(datenbank.aliasName());
            andere.setPath(datenbank.path());
            andere.open();
            andere.beginTransaction();
            andere.holdForWriting(u"S_BEARB"_s);
            andere.execute(u"INSERT INTO \"S_BEARB\" (\"Kurzname\", \"Funktion\", \"UserNr\", \"Passwort\") "
                           "VALUES ('zweiter', 'Anwender', 4, 'z')"_s);
            schreibt = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(800));
            andere.commit();
        } catch (const db::DatabaseError &error) {
            fehler = error.message();
            schreibt = true;
        }
    });
    const auto beenden = qScopeGuard([&] {
        if (anderer.joinable())
            anderer.join();
    });
    while (!schreibt)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    form.sbSchliessen->click();
    EXPECT_FALSE(form.isVisible());
    anderer.join();
    EXPECT_EQ(fehler.toStdString(), "");

    EXPECT_EQ(daten->gespeichert(), "Systemverwalter 1 ; meier 3 ; neu 5 n; zweiter 4 z");
    EXPECT_EQ(druckEinstellungen(5), 1);
    EXPECT_EQ(druckEinstellungen(4), 1);
}

// Two users share a number (as stores hold them that were written before
// numbers were checked): each finds only his own entry his, by his short
// name, which follows him when he changes it.
TEST_P(BenutzerImSpeicher, TheOwnEntryIsTheUsersKeyNeverASharedNumber)
{
    daten->benutzer(u"Systemverwalter"_s, FunktionSystemverwalter, 1);
    daten->benutzer(u"meier"_s, FunktionAnwender, 3, u"m"_s);
    daten->benutzer(u"schulz"_s, FunktionAnwender, 3, u"s"_s);
    TfrmBenutzer form(u"meier"_s);
    form.show();
    const auto suchen = [&](const QString &kurzname) {
        formulare.whenShown<TfrmSuche>([&](TfrmSuche &dialog) {
            dialog.RadioGroup1->setItemIndex(0);
            dialog.Edit1->setText(kurzname);
            dialog.SpeedButton3->click();
            dialog.SpeedButton1->click();
        });
        form.sbSuche->click();
        return form.tbBenutzer->fieldByName(u"Kurzname"_s).asString();
    };

    ASSERT_EQ(suchen(u"schulz"_s), u"schulz"_s);
    EXPECT_NE(form.DBEdit6->displayText(), u"s"_s);
    tippen(form.DBEdit6, u"fremd"_s);
    EXPECT_EQ(form.tbBenutzer->state(), db::DatasetState::Browse);
    EXPECT_THROW(form.tbBenutzer->edit(), db::Abort);

    // His new short name is still his entry; the other's is still not.
    ASSERT_EQ(suchen(u"meier"_s), u"meier"_s);
    form.DBEdit1->selectAll();
    tippen(form.DBEdit1, u"maier"_s);
    form.DBEdit2->setFocus();
    ASSERT_EQ(suchen(u"maier"_s), u"maier"_s);
    form.DBEdit6->selectAll();
    tippen(form.DBEdit6, u"neu"_s);
    ASSERT_EQ(suchen(u"schulz"_s), u"schulz"_s);
    EXPECT_THROW(form.tbBenutzer->edit(), db::Abort);
    form.sbSchliessen->click();
    EXPECT_FALSE(form.isVisible());

    EXPECT_EQ(daten->gespeichert(), "Systemverwalter 1 ; maier 3 neu; schulz 3 s");
}

// The store lost under the form (the session ended by the server, SQLite's
// file replaced), a password typed: the administrator and an ordinary user
// leave by "Schließen" and by the window's close, told once in plain words
// that nothing was stored; the administrators' count of the close holds
// nobody then, and nothing goes to the error report.
TEST_P(BenutzerImSpeicher, ALostStoreIsSaidOnceAndLetsEveryUserLeave)
{
    daten->benutzer(u"Systemverwalter"_s, FunktionSystemverwalter, 1);
    daten->benutzer(u"meier"_s, FunktionAnwender, 3, u"alt"_s);
    const std::string vorher = daten->gespeichert();
    struct Weg
    {
        const char *name;
        std::function<void(TfrmBenutzer &)> schliessen;
    };
    const Weg wege[] = {
        {"Schließen", [](TfrmBenutzer &form) { form.sbSchliessen->click(); }},
        {"the window's close", [](TfrmBenutzer &form) { form.close(); }},
    };
    for (const Weg &weg : wege) {
        for (const QString &wer : {u"Systemverwalter"_s, u"meier"_s}) {
            SCOPED_TRACE(std::string(weg.name) + " " + wer.toStdString());
            Fehlerberichte berichte;
            RecordingDialogs gesagt;
            {
                TfrmBenutzer form(wer);
                form.show();
                ASSERT_TRUE(form.tbBenutzer->findKey({wer}));
                form.DBEdit6->selectAll();
                tippen(form.DBEdit6, u"neu"_s);
                ASSERT_NO_FATAL_FAILURE(speicherVerlieren(daten->datenbank));
                weg.schliessen(form);
                EXPECT_FALSE(form.isVisible());
                if (form.isVisible())
                    form.QDialog::done(ui::ModalResult::Cancel);
            }
            ASSERT_EQ(gesagt.messages.size(), 1) << gesagt.messages.join(u" | "_s).toStdString();
            EXPECT_TRUE(gesagt.messages.value(0).contains(u"Bitte das Programm beenden und neu starten."_s))
                << gesagt.messages.value(0).toStdString();
            EXPECT_TRUE(berichte.berichte.isEmpty()) << berichte.berichte.join(u" | "_s).toStdString();
            wiederVerbinden(daten->datenbank);
            EXPECT_EQ(daten->gespeichert(), vorher);
        }
    }
}

SPEICHER_TESTS(BenutzerImSpeicher);

} // namespace
