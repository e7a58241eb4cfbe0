// What a register's opening left for later, the master record, is made by
// the clerk's next command that needs it: "&Master-Form" makes it and opens
// it, saying a failure once; "&Neu" on two workstations at once makes it once
// and gives each his document.
#include "Vertragsfamilien.h"

#include "support/TabellenGehalten.h"

#include "common/register/Schreibfolge.h"

#include <QScopeGuard>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

namespace {

using namespace vertrag;
using namespace Qt::StringLiterals;

class MasterNachholen : public Familientest
{
protected:
    void SetUp() override
    {
        Familientest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        if (art->regie.ohneMaster)
            GTEST_SKIP() << "the family keeps no master record";
    }

    // Every table of every direction's pair.
    QStringList tabellen()
    {
        QStringList namen{art->tabellen.kopf};
        namen << art->zeilentabellen();
        for (int richtung = 0; richtung < art->richtungen.size(); ++richtung)
            namen << art->inRichtung(richtung).tabellen.kopf << art->inRichtung(richtung).zeilentabellen();
        namen.removeDuplicates();
        return namen;
    }

    void masterEntfernen() { entfernen(master); }
    void entfernen(qint64 nummer)
    {
        for (const QString &name : tabellen())
            daten->datenbank.execute(
                u"DELETE FROM %1 WHERE %2 = ?"_s.arg(daten->tabelle(name), daten->schluessel(name)), {nummer});
    }

    // The register opened while another workstation holds its tables against
    // writes (a reader in SQLite's rollback journal, a SHARE lock on the
    // server): the opening leaves the master record for later. The other lets
    // go once it is open.
    std::unique_ptr<TfrmRegie> oeffnenNebenAnderem()
    {
        std::unique_ptr<TfrmRegie> regie;
        {
            TabellenGehalten gehalten(daten->datenbank, tabellen());
            regie = regieOeffnen();
        }
        EXPECT_FALSE(daten->vorhanden(master)) << "the opening waited for the other workstation";
        return regie;
    }

    // A family whose entry form checks its required fields asks on closing
    // a document made from the master record made anew, empty: it goes on.
    void mussfelderFrageAntworten(ScriptedDialogs &dialoge)
    {
        if (!familie.mussfelder.isEmpty())
            dialoge.answerMessage(u"Mussfelder"_s, ui::ModalResult::Yes);
    }

    // "&Neu" for document 5 (the other drew 4 before) while another
    // workstation's write is open: `schreiben` runs in it, sets `schreibt`
    // once this one may go on, and the write commits when it returns. No
    // message but the number's question; the other's failure, if any.
    QString neuNebenAnderem(TfrmRegie &regie,
                            const std::function<void(db::Database &, std::atomic<bool> &)> &schreiben)
    {
        daten->datenbank.execute(
            u"UPDATE \"S_PARAME\" SET %1 = 5"_s.arg(daten->datenbank.quote(art->parameter.vorschlag)));
        std::atomic<bool> schreibt{false};
        QString fehler;
        std::thread anderer;
        const auto andererSchreibt = [&] {
            anderer = std::thread([&] {
                try {
                    db::Database datenbank(daten->datenbank.aliasName());
                    datenbank.setPath(daten->datenbank.path());
                    datenbank.open();
                    datenbank.beginTransaction();
                    schreiben(datenbank, schreibt);
                    datenbank.commit();
                } catch (const db::DatabaseError &error) {
                    fehler = error.message();
                    schreibt = true;
                }
            });
            while (!schreibt)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        };
        const auto beenden = qScopeGuard([&] {
            if (anderer.joinable())
                anderer.join();
        });
        ScriptedDialogs dialoge;
        ModalForms formulare;
        neuVorfragenAntworten(formulare);
        // The number asked once this one has drawn it; without the question
        // the other has begun before.
        if (art->regie.neuOhneNummernfrage)
            andererSchreibt();
        else
            dialoge.answerInput(u"Übernehmen oder Ändern"_s, u"5"_s, andererSchreibt);
        QString status;
        if (mitFormular())
            eingabeSchliessen(formulare, &status);
        mussfelderFrageAntworten(dialoge);
        regie.Neu();
        if (mitFormular()) {
            EXPECT_EQ(status, art->regie.statusBeleg + u"5"_s);
        }
        for (const ScriptedDialogs::Shown &gezeigt : dialoge.shown()) {
            EXPECT_TRUE(gezeigt.kind == ScriptedDialogs::Kind::Input || gezeigt.text.contains(u"Mussfelder"_s))
                << gezeigt.text.toStdString();
        }
        anderer.join();
        return fehler;
    }
};

// "&Master-Form" after such an opening makes the master record with its
// first lines and opens it in the entry form, without a word. On a
// connection that may only read it says once why, opens nothing and
// writes nothing.
TEST_P(MasterNachholen, TheMasterFormMakesTheMasterRecordAnOpeningLeftForLater)
{
    masterEntfernen();
    std::unique_ptr<TfrmRegie> regie = oeffnenNebenAnderem();
    {
        ScriptedDialogs dialoge;
        ModalForms formulare;
        if (familie.vorBearbeiten)
            familie.vorBearbeiten(formulare);
        QString status;
        if (mitFormular())
            eingabeSchliessen(formulare, &status);
        mussfelderFrageAntworten(dialoge);
        regie->MasterForm();
        EXPECT_TRUE(daten->vorhanden(master));
        if (art->regie.masterPosition) {
            EXPECT_GE(daten->zeilen(master), 1) << "the master record's first line";
        }
        if (mitFormular()) {
            EXPECT_EQ(status, art->regie.statusMaster);
        }
        EXPECT_EQ(dialoge.shown().size(), familie.mussfelder.isEmpty() ? 0U : 1U);
    }

    masterEntfernen();
    regie->kopf().refresh();
    const bool postgres = daten->datenbank.backend() == db::Database::Backend::PostgreSQL;
    daten->datenbank.execute(postgres ? u"SET default_transaction_read_only = on"_s : u"PRAGMA query_only = 1"_s);
    {
        RecordingDialogs dialoge;
        ModalForms formulare;
        formulare.failIfShown<Belegformular>();
        regie->MasterForm();
        EXPECT_EQ(dialoge.messages.size(), 1) << dialoge.messages.join(u" | "_s).toStdString();
        EXPECT_TRUE(dialoge.messages.value(0).endsWith(u"Daten konnten nicht gespeichert werden!"_s))
            << dialoge.messages.value(0).toStdString();
    }
    daten->datenbank.execute(postgres ? u"SET default_transaction_read_only = off"_s : u"PRAGMA query_only = 0"_s);
    EXPECT_FALSE(daten->vorhanden(master));
    EXPECT_EQ(daten->zeilen(master), 0);
}

// Two workstations whose registers both opened without the master record
// press "&Neu" at once: the other's write of the master record (made as
// every workstation makes it, the header held, then the line table) and of
// his document 4 is still open for a second when
// this one has drawn 5 and goes on. This one waits for it, makes what it
// lacks and his document 5: no message, no number lost.
TEST_P(MasterNachholen, TwoWorkstationsMakingTheMissingMasterAtOnceBothGetTheirDocument)
{
    masterEntfernen();
    std::unique_ptr<TfrmRegie> regie = oeffnenNebenAnderem();
    const QString fehler = neuNebenAnderem(*regie, [&](db::Database &datenbank, std::atomic<bool> &schreibt) {
        const QString zeilen = art->tabellen.positionen;
        belegtabellenNehmen(datenbank, art->tabellen.kopf, {.halten = true},
                            art->regie.masterPosition ? QStringList{zeilen} : QStringList());
        if (art->regie.masterPosition) {
            const db::TableDef *def = db::Schema::find(zeilen);
            datenbank.execute(u"INSERT INTO %1 (%2, %3) VALUES (?, 1)"_s.arg(daten->tabelle(zeilen),
                                                                            datenbank.quote(def->fields[0].name),
                                                                            datenbank.quote(def->fields[1].name)),
                              {master});
        }
        for (const qint64 nummer : {master, qint64(4)})
            datenbank.execute(u"INSERT INTO %1 (%2) VALUES (?)"_s.arg(daten->tabelle(art->tabellen.kopf),
                                                                      daten->schluessel(art->tabellen.kopf)),
                              {nummer});
        schreibt = true;
        std::this_thread::sleep_for(std::chrono::seconds(1));
    });
    EXPECT_EQ(fehler.toStdString(), "");
    EXPECT_TRUE(daten->vorhanden(4));
    EXPECT_TRUE(daten->vorhanden(5));
    EXPECT_TRUE(daten->vorhanden(master));
    EXPECT_EQ(daten->vorschlag(), 6);
    if (art->regie.masterPosition) {
        EXPECT_GE(daten->zeilen(master), 1) << "the master record's first line";
    }
}

// "&Neu" makes the master record with its first line while another
// workstation writes document 3: a new line (its header taken, its number
// drawn with the line table held, the header's count written after it), or
// a change of the header and then of a line. Neither write ends the other.
TEST_P(MasterNachholen, TheMissingMasterAndALineStoredElsewhereBothGoThrough)
{
    if (!art->regie.masterPosition)
        GTEST_SKIP() << "the master record has no line";
    const QString kopf = daten->tabelle(art->tabellen.kopf);
    const QString nummer = daten->schluessel(art->tabellen.kopf);
    const QString zeilen = art->tabellen.positionen;
    const db::TableDef *zeilenDef = db::Schema::find(zeilen);
    const QString beleg = daten->datenbank.quote(zeilenDef->fields[0].name);
    const QString position = daten->datenbank.quote(zeilenDef->fields[1].name);
    daten->datenbank.execute(u"INSERT INTO %1 (%2) VALUES (3)"_s.arg(kopf, nummer));
    daten->zeilenAnfuegen(3, zeilen, 1);
    const auto kopfAendern = [&](db::Database &datenbank) {
        datenbank.execute(u"UPDATE %1 SET %2 = %2 WHERE %2 = 3"_s.arg(kopf, nummer));
    };
    struct Fall
    {
        const char *name;
        std::function<void(db::Database &)> zuerst;
        std::function<void(db::Database &)> danach;
        int zeilenDanach;
    };
    const Fall faelle[] = {
        {"a new line, then the header's count",
         [&](db::Database &datenbank) {
             belegtabellenNehmen(datenbank, art->tabellen.kopf, Kopfzugriff::beleg(datenbank, art->tabellen.kopf, 3),
                                 {zeilen});
             datenbank.execute(u"INSERT INTO %1 (%2, %3) VALUES (3, 2)"_s.arg(daten->tabelle(zeilen), beleg, position));
         },
         kopfAendern, 2},
        {"the header, then a line", kopfAendern,
         [&](db::Database &datenbank) {
             datenbank.execute(u"UPDATE %1 SET %2 = %2 WHERE %2 = 3"_s.arg(daten->tabelle(zeilen), beleg));
         },
         2},
    };
    masterEntfernen();
    std::unique_ptr<TfrmRegie> regie = oeffnenNebenAnderem();
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        const QString fehler = neuNebenAnderem(*regie, [&](db::Database &datenbank, std::atomic<bool> &schreibt) {
            fall.zuerst(datenbank);
            schreibt = true;
            // "&Neu" meets what the other holds meanwhile.
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            fall.danach(datenbank);
        });
        EXPECT_EQ(fehler.toStdString(), "");
        EXPECT_EQ(daten->zeilenIn(zeilen, 3), fall.zeilenDanach);
        EXPECT_TRUE(daten->vorhanden(5));
        EXPECT_TRUE(daten->vorhanden(master));
        EXPECT_GE(daten->zeilen(master), 1) << "the master record's first line";
        // Again without the master record, and without document 5.
        masterEntfernen();
        entfernen(5);
        regie->kopf().refresh();
    }
}

INSTANTIATE_TEST_SUITE_P(Familien, MasterNachholen,
                         testing::Combine(testing::ValuesIn(vertragsfamilien),
                                          testing::Values(Speicher::SQLite, Speicher::PostgreSQL)),
                         fallName);

} // namespace
