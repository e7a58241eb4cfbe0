// Every write takes a family's tables in one order, the header first: a
// follow-up under a free number on one workstation and the clerk's ordinary
// writes of the same family on another both go through, neither waiting
// the store's full lock time for the other.
#include "Vertragsfamilien.h"

#include "common/register/Belegregister.h"
#include "platform/db/Locks.h"
#include "platform/db/PostGroup.h"

#include <QScopeGuard>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

namespace {

using namespace vertrag;
using namespace Qt::StringLiterals;
using Uhr = std::chrono::steady_clock;

// Runs each write against two workstations that share one store. Document 5, with its header and
// two lines, is the common starting point: SetUp builds it, the helpers below change it through a
// register or a table, and the test builds it afresh after each case.
class Schreibfolge : public Familientest
{
protected:
    // Leaves a store holding document 5, or skips families for which the contest between two
    // workstations can't be staged.
    void SetUp() override
    {
        Familientest::SetUp();
        // A skip or a fatal failure in the base's SetUp returns only from that function, so it has
        // to be asked for here before `art` and `daten` are used.
        if (IsSkipped() || HasFatalFailure())
            return;
        // All but two of the cases write to the line table or count on lines to renumber, so a
        // header alone isn't enough.
        if (!art->hatPositionen())
            GTEST_SKIP() << "the family keeps no lines";
        // The test keeps its own register open while the second thread opens another for the same
        // family.
        if (art->regie.exklusiv)
            GTEST_SKIP() << "the family's register is open on one workstation at a time";
        // The header row gets its key and nothing else; its text field is filled later by
        // kopfAendern.
        daten->datenbank.execute(u"INSERT INTO %1 (%2) VALUES (5)"_s.arg(daten->tabelle(art->tabellen.kopf),
                                                                       daten->schluessel(art->tabellen.kopf)));
        daten->zweiZeilen(5);
    }

    // The first text field after the key that is not the line's number
    // text: what a clerk types into.
    db::Field &textfeld(db::Table &tabelle)
    {
        // Works on header and line tables alike, as it goes by the table's own definition. With a
        // key of one column the search begins at index 2, with a key of three at index 3, so the
        // key columns and the line number at index 1 are never picked.
        const db::TableDef &def = tabelle.definition();
        for (int i = std::max<int>(2, int(def.primaryKey.size())); i < def.fields.size(); ++i) {
            if (def.fields[i].type == db::FieldType::Alpha && def.fields[i].size > 0
                && def.fields[i].name.compare(art->tabellen.positionstext, Qt::CaseInsensitive) != 0)
                return tabelle.field(i);
        }
        // A table without such a field ends the case with an exception instead of writing to a
        // wrong column.
        throw std::invalid_argument("no text field");
    }

    // A third line of document 5, as a new line of an entry form or a line
    // form is stored.
    void neueZeile(db::Table &zeilen)
    {
        zeilen.append();
        zeilen.field(0).setValue(5);
        // Families that number their lines by text alone get "3" there; the others get the number
        // 3 in the second field. Either way it follows the two lines already stored.
        if (art->tabellen.nurPositionstext)
            zeilen.fieldByName(art->tabellen.positionstext).setValue(u"3"_s);
        else
            zeilen.field(1).setValue(3);
        textfeld(zeilen).setValue(u"neu"_s);
        zeilen.post();
    }
    // Changes the header the register currently stands on, so the caller must have found document
    // 5 first.
    void kopfAendern(Belegregister &regie)
    {
        db::Table &kopf = regie.kopf();
        kopf.edit();
        textfeld(kopf).setValue(u"K"_s);
        kopf.post();
    }
};

// This workstation's write, in one write group as the clerk's action
// writes; `anderer` starts the other workstation after its first write, and
// this one goes on a moment later, the other waiting meanwhile.
TEST_P(Schreibfolge, AFollowUpUnderAFreeNumberAndTheClerksWritesOfTheFamilyBothGoThrough)
{
    using Anderer = std::function<void()>;
    struct Fall
    {
        const char *name;
        std::function<void(Belegregister &, const Anderer &)> schreiben;
        // Lines document 5 has after the write is committed, starting from two: a changed line
        // leaves 2, a new one makes 3, a delete leaves 1.
        int zeilenDanach;
    };
    // For commands that write the header inside the register, where the test can't step in
    // between: the hook starts the other workstation right after the header's post.
    const auto nachKopf = [](Belegregister &regie, const Anderer &anderer, const std::function<void()> &befehl) {
        db::Subscription haken = regie.kopf().afterPost.add([&](db::Table &) { anderer(); });
        befehl();
        haken.remove();
    };
    const Fall faelle[] = {
        {"an entry form's close: the header, then a changed line",
         [&](Belegregister &regie, const Anderer &anderer) {
             kopfAendern(regie);
             anderer();
             db::Table &zeilen = *regie.positionen();
             zeilen.first();
             zeilen.edit();
             textfeld(zeilen).setValue(u"geaendert"_s);
             zeilen.post();
         },
         2},
        {"an entry form's close: the header, then a new line",
         [&](Belegregister &regie, const Anderer &anderer) {
             kopfAendern(regie);
             anderer();
             neueZeile(*regie.positionen());
         },
         3},
        {"a line form's close: a new line, then the header",
         [&](Belegregister &regie, const Anderer &anderer) {
             // Here the line is written before the header, the reverse of the cases above. If the
             // header were claimed only at its own write, this side could hold the lines and want
             // the header while the other held the header and wanted the lines.
             neueZeile(*regie.positionen());
             anderer();
             kopfAendern(regie);
         },
         3},
        {"a line's delete: the lines after it renumbered, then the header",
         [&](Belegregister &regie, const Anderer &anderer) {
             // Deleting the first of two lines leaves one behind it to renumber.
             regie.positionen()->first();
             regie.positionEntfernen([&] {
                 anderer();
                 kopfAendern(regie);
             });
         },
         1},
        {"\"&Neu\"",
         [&](Belegregister &regie, const Anderer &anderer) {
             nachKopf(regie, anderer, [&] { regie.neuerBeleg(9); });
         },
         2},
        {"\"&Kopieren\"",
         [&](Belegregister &regie, const Anderer &anderer) {
             // The copy goes to document 9, so document 5 keeps its two lines.
             nachKopf(regie, anderer, [&] { regie.kopieren(5, 9); });
         },
         2},
    };
    Belegregister regie(*art, daten->datenbank);
    regie.oeffnen();
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        ASSERT_TRUE(regie.kopf().findKey({5}));
        std::thread zweiter;
        const auto beenden = qScopeGuard([&] {
            if (zweiter.joinable())
                zweiter.join();
        });
        std::atomic<bool> begonnen{false};
        qint64 folgenummer = 0;
        QString fehler;
        Uhr::duration gewartet{};
        const Anderer anderer = [&] {
            // The header hook may fire more than once in a command. Only the first call goes on,
            // since assigning to a thread that is still joinable would end the process.
            if (begonnen.exchange(true))
                return;
            zweiter = std::thread([&] {
                const Uhr::time_point beginn = Uhr::now();
                try {
                    // The second workstation has its own connection to the same store, opened and
                    // used only in this thread.
                    db::Database datenbank(daten->datenbank.aliasName());
                    datenbank.setPath(daten->datenbank.path());
                    datenbank.open();
                    Belegregister folge(*art, datenbank);
                    folge.oeffnen();
                    folgenummer = folge.folgebelegUnterFreierNummer([&] { return folge.nummerNachDerHoechsten(); },
                                                                    [](Belegregister &) {},
                                                                    Folgebeleganfang::MasterMitPositionen);
                    folge.schliessen();
                } catch (const std::exception &ausnahme) {
                    // An exception leaving the thread's function would end the whole program, so
                    // its text is kept and checked after the join.
                    fehler = QString::fromUtf8(ausnahme.what());
                }
                gewartet = Uhr::now() - beginn;
            });
            // The other begins meanwhile and meets what this write holds.
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
        };
        const Uhr::time_point beginn = Uhr::now();
        EXPECT_NO_THROW({
            db::PostGroup gruppe;
            fall.schreiben(regie, anderer);
            gruppe.commit();
        });
        const Uhr::duration selbst = Uhr::now() - beginn;
        ASSERT_TRUE(begonnen);
        // The join comes before the checks because `fehler`, `folgenummer` and `gewartet` are
        // plain variables written by the other thread.
        zweiter.join();
        EXPECT_EQ(fehler.toStdString(), "");
        EXPECT_LT(selbst, std::chrono::seconds(db::lockWaitSeconds));
        EXPECT_LT(gewartet, std::chrono::seconds(db::lockWaitSeconds));
        // The number stays 0 if the follow-up failed, so this fails too.
        EXPECT_GT(folgenummer, 5);
        EXPECT_TRUE(daten->vorhanden(folgenummer));
        EXPECT_EQ(daten->zeilenIn(art->tabellen.positionen, 5), fall.zeilenDanach);
        // Again from documents 5 with its two lines and the master record.
        for (const qint64 nummer : {qint64(5), qint64(9), folgenummer}) {
            // Document 9 exists only after the last two cases; for the others its deletes match no
            // row.
            for (const QString &name : QStringList{art->tabellen.kopf} + art->zeilentabellen())
                daten->datenbank.execute(u"DELETE FROM %1 WHERE %2 = ?"_s.arg(daten->tabelle(name), daten->schluessel(name)),
                                         {nummer});
        }
        daten->datenbank.execute(u"INSERT INTO %1 (%2) VALUES (5)"_s.arg(daten->tabelle(art->tabellen.kopf),
                                                                       daten->schluessel(art->tabellen.kopf)));
        daten->zweiZeilen(5);
        // The rows were replaced by SQL past the open register, which has to read them again
        // before the next case looks up document 5.
        regie.kopf().refresh();
    }
}

INSTANTIATE_TEST_SUITE_P(Familien, Schreibfolge,
                         testing::Combine(testing::ValuesIn(vertragsfamilien),
                                          testing::Values(Speicher::SQLite, Speicher::PostgreSQL)),
                         fallName);

} // namespace
