// A store that turns a write away for the moment (its disk full, its
// folder's rights taken away while a share reconnects) under what the clerk
// typed: each way the write starts says so once in plain German, never
// through the error report; the clerk stays with his text, nothing is
// stored, and the same text is stored once the store takes it again.
#include "Auftragsart.h"
#include "support/Eingabehilfen.h"
#include "support/Fehlerberichte.h"
#include "support/ModalForms.h"
#include "support/Namens.h"
#include "support/RecordingDialogs.h"
#include "support/SmallDisk.h"
#include "support/SpeicherWeigerung.h"
#include "support/Testspeicher.h"

#include "common/dienste/Tabelle_S_PARAME.h"
#include "common/register/Belegformular.h"
#include "common/register/Positionsformular.h"
#include "common/register/TfrmRegie.h"
#include "platform/ui/Guard.h"
#include "platform/ui/SpeedButton.h"

#include <QFile>

// A namespace of its own: the unity build puts it beside the other tests.
namespace speicherweigerttest {

using auftragsart::auftrag;

// The order family's store on a small disk of its own: order 4 with one
// package.
struct Auftragsdaten
{
    Auftragsdaten() : platte(ordner.path(), "2m"), speicher(Speicher::SQLite, ordner.path())
    {
        // The tables are made before any refusal starts, so each case begins with a store that has
        // taken its writes.
        for (const db::TableDef &tabelle : auftragsart::tabellen())
            datenbank.createTable(tabelle);
        datenbank.createTable(Tabelle_S_PARAME());
        // The proposal of 5 is what &Neu offers and RecordingDialogs accepts, which is why the
        // test looks for order 5 afterwards.
        datenbank.execute(QStringLiteral("INSERT INTO \"S_PARAME\" (\"ID\", \"VorschlagNr_10\") VALUES (1, 5)"));
        datenbank.execute(QStringLiteral("INSERT INTO \"AKOPF\" (\"BelegNr\", \"Name\") VALUES (4, 'Kunde')"));
        datenbank.execute(QStringLiteral("INSERT INTO \"APACK\" (\"BelegNr\", \"Pos\", \"Text\") VALUES (4, 1, 'Kiste')"));
        // Moves what the WAL holds into the store file and cuts the WAL to nothing. The damage
        // test needs this: with the rows still in the WAL, harm to the file alone would not show
        // the same case.
        db::Query::scalar(datenbank, QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    }
    // The order with its packages as texts of the form TABLE.Field=value, and an empty list where
    // no such order exists. Compared before and after, it shows whether anything at all was
    // stored.
    QStringList beleg(int nummer) { return speicher.belegText(QStringLiteral("AKOPF"), {QStringLiteral("APACK")}, nummer); }

    // The order of these members matters. The folder comes first, the disk is set up on its path
    // next and the store is opened there last. They go in reverse, so the store is closed before
    // the disk and the folder are taken away from under it.
    TempFolder ordner;
    SmallDisk platte;
    Testspeicher speicher;
    db::Database &datenbank = speicher.datenbank;
};

// Two kinds of refusal times three ways of storing give six cases. Each goes through the same
// steps: the store refuses, the write is tried, one message is counted, the refusal is lifted, the
// store is compared with its state before, and the same act is done again and must succeed.
TEST(SpeicherWeigert, EachWayOfStoringSaysItOncePlainlyKeepsTheTextAndStoresItOnceThereIsRoom)
{
    enum class Weg { Eingabeform, Zeilenform, Neu };
    struct Fall
    {
        const char *name;
        SpeicherWeigerung::Art art;
        Weg weg;
    };
    const Fall faelle[] = {
        {"a full disk, the entry form's close", SpeicherWeigerung::Art::VollePlatte, Weg::Eingabeform},
        {"a full disk, a line form's close", SpeicherWeigerung::Art::VollePlatte, Weg::Zeilenform},
        {"a full disk, &Neu", SpeicherWeigerung::Art::VollePlatte, Weg::Neu},
        {"the folder without rights, the entry form's close", SpeicherWeigerung::Art::OrdnerOhneRecht, Weg::Eingabeform},
        {"the folder without rights, a line form's close", SpeicherWeigerung::Art::OrdnerOhneRecht, Weg::Zeilenform},
        {"the folder without rights, &Neu", SpeicherWeigerung::Art::OrdnerOhneRecht, Weg::Neu},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        // A store of its own for each case, so that neither a stored order nor a used number
        // carries over to the next.
        Auftragsdaten daten;
        // The skip returns from the whole test, not just from this case; without the small disk
        // none of the cases can be staged.
        if (!daten.platte.mounted())
            GTEST_SKIP() << "no small file system can be mounted here: " << daten.platte.refusal();
        const QStringList vorher = daten.beleg(4);
        // Gathers the error reports for the whole case, including those made while the forms are
        // taken down.
        Fehlerberichte berichte;
        TfrmRegie regie(auftrag(), daten.datenbank);
        regie.show();
        // Said while the store refuses: once, plainly.
        const auto einmal = [&](const QStringList &gesagt, const SpeicherWeigerung &weigerung) {
            ASSERT_EQ(gesagt.size(), 1) << gesagt.join(u'|').toStdString();
            EXPECT_TRUE(gesagt.front().contains(weigerung.gesagt())) << gesagt.front().toStdString();
            EXPECT_TRUE(berichte.berichte.isEmpty()) << berichte.berichte.join(u'|').toStdString();
        };
        if (fall.weg == Weg::Neu) {
            {
                // The block bounds the refusal and its dialogs: the second try below starts with a
                // fresh list of messages and a store that takes writes.
                SpeicherWeigerung weigerung(fall.art, daten.platte, daten.ordner.path());
                // Makes sure the refusal is really in force; otherwise the write would go through
                // and the counts below would mislead.
                ASSERT_TRUE(weigerung.gilt());
                RecordingDialogs dialoge(RecordingDialogs::Inputs::TakeProposal);
                regie.bbtNeu->click();
                QApplication::processEvents();
                einmal(dialoge.messages, weigerung);
                // Lifted before the store is read back, so that the reading doesn't run into the
                // refusal itself.
                weigerung.aufheben();
                EXPECT_EQ(daten.beleg(5), QStringList());
            }
            // Made now, and shown in its entry form.
            RecordingDialogs dialoge(RecordingDialogs::Inputs::TakeProposal);
            ModalForms formulare;
            // This time the order is made and its entry form comes up; the handler closes it,
            // since nobody else would and the click could not be finished.
            formulare.whenShown<Belegformular>([](Belegformular &form) { form.close(); });
            regie.bbtNeu->click();
            QApplication::processEvents();
            EXPECT_TRUE(dialoge.messages.isEmpty()) << dialoge.messages.join(u'|').toStdString();
            EXPECT_NE(daten.beleg(5), QStringList());
            continue;
        }
        auto form = eingabeOeffnen(regie, 4, QStringLiteral("BelegNr: 4"));
        if (fall.weg == Weg::Zeilenform) {
            // The checks on the line form sit in a handler that runs only if the form appears.
            // This flag keeps the test from passing when it never does.
            bool gezeigt = false;
            ModalForms formulare;
            // Registered before the click on packNeu, because the handler runs during that click,
            // while the form is up.
            formulare.whenShown<Positionsformular>([&](Positionsformular &pack) {
                gezeigt = true;
                pack.schreiben(QStringLiteral("DBEdit1"), QStringLiteral("Palette"));
                {
                    SpeicherWeigerung weigerung(fall.art, daten.platte, daten.ordner.path());
                    ASSERT_TRUE(weigerung.gilt());
                    RecordingDialogs dialoge;
                    pack.close();
                    QApplication::processEvents();
                    einmal(dialoge.messages, weigerung);
                    EXPECT_TRUE(pack.isVisible());
                    EXPECT_EQ(steuerelementVon(pack, "DBEdit1")->text(), QStringLiteral("Palette"));
                    weigerung.aufheben();
                    // After the refused close the store must hold order 4 as at the start, with
                    // neither the new text nor an empty new line.
                    EXPECT_EQ(daten.beleg(4), vorher);
                }
                RecordingDialogs dialoge;
                // The same close again with nothing typed anew: the text kept in the form is what
                // gets stored.
                pack.close();
                QApplication::processEvents();
                EXPECT_TRUE(dialoge.messages.isEmpty()) << dialoge.messages.join(u'|').toStdString();
                EXPECT_FALSE(pack.isVisible());
                // If the form is still up after the second close, it would hold the test for good.
                // The qualified call goes straight to QDialog and passes by what the form's own
                // closing might object to.
                if (pack.isVisible())
                    pack.QDialog::done(ui::ModalResult::Cancel);
            });
            namens<ui::SpeedButton>(*form, QStringLiteral("packNeu"))->click();
            EXPECT_TRUE(gezeigt);
            // contains() on a list wants the whole entry, so the field must hold exactly this
            // text.
            EXPECT_TRUE(daten.beleg(4).contains(QStringLiteral("APACK.Text=Palette"))) << daten.beleg(4).join(u'|').toStdString();
        } else {
            eintippen(steuerelementVon(*form, "DBEdit1"), QStringLiteral("Neuer Kunde"));
            {
                SpeicherWeigerung weigerung(fall.art, daten.platte, daten.ordner.path());
                ASSERT_TRUE(weigerung.gilt());
                RecordingDialogs dialoge;
                form->close();
                QApplication::processEvents();
                einmal(dialoge.messages, weigerung);
                EXPECT_TRUE(form->isVisible());
                EXPECT_EQ(steuerelementVon(*form, "DBEdit1")->text(), QStringLiteral("Neuer Kunde"));
                weigerung.aufheben();
                // The header is compared along with its package, so a write that got only part of
                // the way would show too.
                EXPECT_EQ(daten.beleg(4), vorher);
            }
            RecordingDialogs dialoge;
            form->close();
            QApplication::processEvents();
            EXPECT_TRUE(dialoge.messages.isEmpty()) << dialoge.messages.join(u'|').toStdString();
            EXPECT_FALSE(form->isVisible());
            EXPECT_TRUE(daten.beleg(4).contains(QStringLiteral("AKOPF.Name=Neuer Kunde")))
                << daten.beleg(4).join(u'|').toStdString();
        }
        // Taken down here and not at the end of the loop body, so that a report made while the
        // form goes is seen by the check that follows.
        form.reset();
        EXPECT_TRUE(berichte.berichte.isEmpty()) << berichte.berichte.join(u'|').toStdString();
    }
}

// The store file emptied or overwritten in place under the running program
// (its data all in the file, as after a checkpoint): the entry form's close
// says the store is lost and lets the clerk leave; a register opened after
// ends nothing, never the program; nothing goes to the error report, and
// nothing reaches the file or its WAL after the damage.
TEST(SpeicherWeigert, AStoreFileCutShortUnderTheProgramIsALostStoreAndNothingIsWrittenAfter)
{
    struct Fall
    {
        const char *name;
        bool leeren;   // else its first page overwritten
    };
    const Fall faelle[] = {{"emptied", true}, {"overwritten in place", false}};
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        Auftragsdaten daten;
        if (!daten.platte.mounted())
            GTEST_SKIP() << "no small file system can be mounted here: " << daten.platte.refusal();
        const QString datei = daten.datenbank.storeFilePath();
        // A missing file reads as "(fehlt)" and an emptied one as no bytes, so the comparisons at
        // the end can tell a deleted file from an empty one.
        const auto inhalt = [](const QString &name) {
            QFile lesen(name);
            return lesen.open(QIODevice::ReadOnly) ? lesen.readAll() : QByteArray("(fehlt)");
        };
        // Reports and messages are gathered across both registers, since the last checks cover
        // what either of them says.
        Fehlerberichte berichte;
        RecordingDialogs dialoge;
        QByteArray dateiDanach;
        QByteArray walDanach;
        {
            TfrmRegie regie(auftrag(), daten.datenbank);
            regie.show();
            auto form = eingabeOeffnen(regie, 4, QStringLiteral("BelegNr: 4"));
            eintippen(steuerelementVon(*form, "DBEdit1"), QStringLiteral("Neuer Kunde"));
            QFile schaden(datei);
            // ReadWrite keeps the content and the file itself, so the damage hits the very file
            // the running store has open. Opening for writing alone would empty it and make the
            // two cases the same.
            ASSERT_TRUE(schaden.open(QIODevice::ReadWrite));
            if (fall.leeren)
                ASSERT_TRUE(schaden.resize(0));
            else
                schaden.write(QByteArray(4096, 'x'));
            // Closing flushes what QFile still buffers; the contents read next would otherwise
            // lack the damage.
            schaden.close();
            // Taken after the damage and before the form closes. From here on these bytes may not
            // change.
            dateiDanach = inhalt(datei);
            walDanach = inhalt(datei + QStringLiteral("-wal"));
            form->close();
            QApplication::processEvents();
            // Unlike a refusal for the moment, a lost store lets the form go, although the typed
            // text is not stored.
            EXPECT_FALSE(form->isVisible());
            ASSERT_FALSE(dialoge.messages.isEmpty());
            EXPECT_TRUE(dialoge.messages.front().contains(QStringLiteral("wurde gekürzt oder überschrieben")))
                << dialoge.messages.front().toStdString();
            form.reset();
            regie.close();
        }
        // A second register on the same lost store. It runs under ui::guard, and the test has to
        // come through to the checks below.
        ui::guard([&] {
            TfrmRegie zweite(auftrag(), daten.datenbank);
            zweite.show();
            QApplication::processEvents();
            zweite.close();
        });
        for (const QString &gesagt : std::as_const(dialoge.messages))
            EXPECT_TRUE(gesagt.contains(QStringLiteral("Bitte das Programm beenden und neu starten."))) << gesagt.toStdString();
        EXPECT_TRUE(berichte.berichte.isEmpty()) << berichte.berichte.join(u'|').toStdString();
        // SQLite may write the WAL back into the file when its last connection closes. The store
        // is therefore closed before the comparison, so a write at that late point is caught as
        // well.
        daten.datenbank.close();
        // Compared inside EXPECT_TRUE, so a failure prints the short text and not the bytes of the
        // whole file.
        EXPECT_TRUE(inhalt(datei) == dateiDanach) << "the file was written";
        EXPECT_TRUE(inhalt(datei + QStringLiteral("-wal")) == walDanach) << "the WAL was written";
    }
}

} // namespace speicherweigerttest
