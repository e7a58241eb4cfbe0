/*
 * Checks that writes made between a group's start and its commit reach the store together or not
 * at all, and that a failed group hands the cursors back in the state, with the values and on the
 * record they had before it. The fixture links a header cursor to cursors on its lines and notes
 * over one connection, while a second connection locks records and reads what is really committed.
 * The cases follow one path: prepare the store, type into records, open the group, let a write be
 * refused, then compare the store and the cursors with what they were before. Typing comes before
 * the group on purpose, since edits begun earlier must survive the failure and those begun inside
 * must not. Where a test runs through a table of cases, each round rebuilds tables and cursors, so
 * nothing carries over from the previous one.
 */
#include "StoreFixture.h"

#include "platform/db/DataSource.h"
#include "platform/db/Locks.h"
#include "platform/db/PostGroup.h"
#include "platform/db/Query.h"
#include "platform/sys/UnhandledException.h"
#include "support/ZweiterArbeitsplatz.h"

#include <functional>
#include <optional>

using namespace db;

namespace {

// The key spans both numbers, so a second note 1 under header 1 is refused by the store. That
// refusal is one of the obstacles used below.
TableDef vermerkeDef()
{
    TableDef def;
    def.name = QStringLiteral("Vermerke");
    def.fields = {
        {QStringLiteral("BelegNr"), FieldType::Long},
        {QStringLiteral("Nr"), FieldType::Long},
        {QStringLiteral("Text"), FieldType::Alpha, 20},
    };
    def.primaryKey = {QStringLiteral("BelegNr"), QStringLiteral("Nr")};
    return def;
}

// What stands in the way of the group's writes, and how it goes away.
struct Obstacle
{
    const char *name;
    // May be empty, as may clear, so the test asks before calling either one. An obstacle without
    // them lies in the typed note number alone.
    std::function<void(Database &store, Database &other)> set;
    std::function<void(Database &store, Database &other)> clear;
    int vermerkNr = 2;   // the note typed; 1 is taken already
};

} // namespace

// A close as a form does it: a line edited and a note inserted before the
// group, then in it the line posted, the header's total written, the note
// posted.
class PostGroupTest : public StoreTest
{
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        // A skip in the base SetUp only returns from that function, so it has to be asked for here
        // before a second connection is opened.
        if (IsSkipped())
            return;
        other_ = secondConnection();
        prepare();
    }

    // The store and the cursors afresh: header 1 with its total 200, its
    // line 1 and its note 1.
    void prepare()
    {
        // Cursors go before their tables are dropped; a test calls this again for each case while
        // the previous cursors are still open.
        closeTables();
        // Each table is looked for first, because on the first run none of them need exist yet.
        for (const char *table : {"Belege", "Positionen", "Vermerke"}) {
            if (database().tableExists(QLatin1String(table)))
                database().dropTable(QLatin1String(table));
        }
        createBelege(2);
        database().execute(QStringLiteral("UPDATE \"Belege\" SET \"Betrag\" = 200 WHERE \"BelegNr\" = 1"));
        database().createTable(positionenDef());
        database().createTable(vermerkeDef());
        database().execute(QStringLiteral("INSERT INTO \"Positionen\" (\"BelegNr\", \"Pos\", \"Text\") VALUES (1, 1, 'alt')"));
        database().execute(QStringLiteral("INSERT INTO \"Vermerke\" (\"BelegNr\", \"Nr\", \"Text\") VALUES (1, 1, 'erster')"));

        header_ = std::make_unique<Table>(database(), QStringLiteral("Belege"));
        // Lines and notes follow the header through this source: both show the records whose
        // BelegNr equals that of the header's current record.
        source_ = std::make_unique<DataSource>(header_.get());
        lines_ = std::make_unique<Table>(database(), QStringLiteral("Positionen"));
        lines_->setMasterSource(source_.get(), QStringLiteral("BelegNr"), QStringLiteral("BelegNr"));
        notes_ = std::make_unique<Table>(database(), QStringLiteral("Vermerke"));
        notes_->setMasterSource(source_.get(), QStringLiteral("BelegNr"), QStringLiteral("BelegNr"));
        // The master is opened first, so that the two detail cursors find a current header to
        // follow when they open.
        header_->open();
        lines_->open();
        notes_->open();
    }

    void TearDown() override
    {
        // Has to come before the second connection is given up, since holder_ is a cursor on it.
        // After a skipped SetUp all these pointers are null and the resets do nothing.
        closeTables();
        other_.reset();
        StoreTest::TearDown();
    }

    void closeTables()
    {
        holder_.reset();
        // Taken down against the order of building: the detail cursors point at the source, and
        // the source points at the header.
        notes_.reset();
        lines_.reset();
        source_.reset();
        header_.reset();
    }

    // Leaves two records open and unposted, the current line in Edit and a new note in Insert.
    // Nothing is written here; the posts in close() do that.
    void typeIn(int vermerkNr)
    {
        lines_->edit();
        (*lines_)["Text"].setAsString(QStringLiteral("neu"));
        notes_->append();
        (*notes_)["Nr"].setAsInteger(vermerkNr);
        (*notes_)["Text"].setAsString(QStringLiteral("Notiz"));
    }

    // True when the group committed.
    bool close()
    {
        // The group lives inside the try, so when a write throws, its destructor has run before
        // the handler does. A caller who gets false therefore sees the cursors and the store after
        // the undoing, not in the middle of it.
        try {
            PostGroup group;
            lines_->post();
            header_->edit();
            (*header_)["Betrag"].setAsFloat(400);
            (*header_)["Name"].setAsString(QStringLiteral("Summe"));
            header_->post();
            // Posted last, so that a note refused for its key finds the line and the header
            // already written, and both must be taken back.
            notes_->post();
            group.commit();
            return true;
        } catch (const std::exception &) {
            return false;
        }
    }

    // Reads over the second connection, which cannot see uncommitted writes of the first. A value
    // found here has really been committed.
    QVariant stored(const QString &sql) { return Query::scalar(*other_, sql); }

    // Whether the other workstation may edit the table's record of that key.
    bool otherMayEdit(const QString &table, const QVariantList &key)
    {
        Table theirs(*other_, table);
        theirs.open();
        // A missing record also counts as not editable, so a true answer shows both that the
        // record is there and that nobody holds it.
        if (!theirs.findKey(key))
            return false;
        try {
            theirs.edit();
        } catch (const LockError &) {
            return false;
        }
        // Gives the record up again, so that asking leaves no lock behind for the steps that
        // follow.
        theirs.cancel();
        return true;
    }

    // Another workstation edits the header until the end of the test case.
    void holdHeader()
    {
        holder_ = std::make_unique<Table>(*other_, QStringLiteral("Belege"));
        holder_->open();
        // Needs no search: the freshly opened cursor stands on header 1, the record the tests then
        // try to edit. The edit stays open until holder_ is reset.
        holder_->edit();
    }

    // Declared before the cursors and so destroyed after them, which matters for holder_, whose
    // table uses this connection.
    std::unique_ptr<Database> other_;
    std::unique_ptr<Table> header_;
    std::unique_ptr<DataSource> source_;
    std::unique_ptr<Table> lines_;
    std::unique_ptr<Table> notes_;
    std::unique_ptr<Table> holder_;
};

// Runs the same close twice per obstacle: first it must fail and leave everything as typed, then,
// with the obstacle gone, it must succeed from those very records without retyping.
TEST_P(PostGroupTest, AllOrNothingWhateverRefusesAWrite)
{
    // Empty except while the first obstacle stands, so it also tells the checks below whether the
    // header is locked by the test itself.
    std::unique_ptr<Table> holder;
    const Obstacle obstacles[] = {
        {"the header locked by another workstation",
         [&](Database &, Database &other) {
             holder = std::make_unique<Table>(other, QStringLiteral("Belege"));
             holder->open();
             holder->edit();
         },
         [&](Database &, Database &) { holder.reset(); }},
        {"the store refusing the header (a unique index)",
         [](Database &store, Database &) {
             // Header 2 takes the name that close() writes into header 1. With the unique index in
             // place, posting header 1 as 'Summe' is a duplicate, and the store itself refuses it
             // after the line has been posted.
             store.execute(QStringLiteral("UPDATE \"Belege\" SET \"Name\" = 'Summe' WHERE \"BelegNr\" = 2"));
             store.execute(QStringLiteral("CREATE UNIQUE INDEX \"uName\" ON \"Belege\" (\"Name\")"));
         },
         [](Database &store, Database &) { store.execute(QStringLiteral("DROP INDEX \"uName\"")); }},
        {"the store refusing the note after the header was written (its key taken)", {}, {}, 1},
    };
    for (const Obstacle &obstacle : obstacles) {
        SCOPED_TRACE(obstacle.name);
        prepare();
        if (obstacle.set)
            obstacle.set(database(), *other_);
        typeIn(obstacle.vermerkNr);

        EXPECT_FALSE(close());
        EXPECT_FALSE(database().inTransaction());
        EXPECT_EQ(stored(QStringLiteral("SELECT \"Text\" FROM \"Positionen\"")).toString(), QStringLiteral("alt"));
        EXPECT_EQ(stored(QStringLiteral("SELECT \"Betrag\" FROM \"Belege\" WHERE \"BelegNr\" = 1")).toDouble(), 200);
        EXPECT_EQ(stored(QStringLiteral("SELECT COUNT(*) FROM \"Vermerke\"")).toInt(), 1);
        // The clerk's records as they were typed, the header as stored.
        EXPECT_EQ(lines_->state(), DatasetState::Edit);
        EXPECT_EQ((*lines_)["Text"].asString(), QStringLiteral("neu"));
        EXPECT_EQ(notes_->state(), DatasetState::Insert);
        EXPECT_EQ((*notes_)["Nr"].asInteger(), obstacle.vermerkNr);
        EXPECT_EQ((*notes_)["Text"].asString(), QStringLiteral("Notiz"));
        // The header's edit began inside the group, so it ends with it; the line and the note were
        // opened before and return to Edit and Insert.
        EXPECT_EQ(header_->state(), DatasetState::Browse);
        EXPECT_EQ((*header_)["Betrag"].asFloat(), 200);
        EXPECT_EQ((*header_)["BelegNr"].asInteger(), 1);
        // The line edited again is ours alone; the header is free again.
        Table otherLines(*other_, QStringLiteral("Positionen"));
        otherLines.open();
        EXPECT_THROW(otherLines.edit(), LockError);
        // Left out while the first obstacle stands: there the other workstation's own edit holds
        // the header, and a second one would say nothing about the group.
        if (!holder) {
            Table otherHeader(*other_, QStringLiteral("Belege"));
            otherHeader.open();
            EXPECT_NO_THROW(otherHeader.edit());
            otherHeader.cancel();
        }

        // The obstacle without a clear is the taken key. The clerk's remedy is to change the
        // number in the note still under way, from 1 to the free 2.
        if (obstacle.clear)
            obstacle.clear(database(), *other_);
        else
            (*notes_)["Nr"].setAsInteger(2);
        EXPECT_TRUE(close());
        EXPECT_EQ(stored(QStringLiteral("SELECT \"Text\" FROM \"Positionen\"")).toString(), QStringLiteral("neu"));
        EXPECT_EQ(stored(QStringLiteral("SELECT \"Betrag\" FROM \"Belege\" WHERE \"BelegNr\" = 1")).toDouble(), 400);
        EXPECT_EQ(stored(QStringLiteral("SELECT \"Text\" FROM \"Vermerke\" WHERE \"Nr\" = 2")).toString(),
                  QStringLiteral("Notiz"));
        EXPECT_EQ(lines_->state(), DatasetState::Browse);
    }
}

// Inner groups and transactions only join: their commits store nothing by themselves. Here both
// inner ones commit, the outer group is left without commit, and the line as well as the 400 in
// the header must be gone.
TEST_P(PostGroupTest, AJoinedGroupOrTransactionIsPartOfTheOutermost)
{
    lines_->edit();
    (*lines_)["Text"].setAsString(QStringLiteral("neu"));
    bool reported = false;
    {
        PostGroup group;
        lines_->post();
        {
            PostGroup inner;
            Transaction own(database());
            database().execute(QStringLiteral("UPDATE \"Belege\" SET \"Betrag\" = 400 WHERE \"BelegNr\" = 1"));
            own.commit();
            inner.commit();
        }
        // The state is read when the callback runs, not when it is registered. The post has moved
        // the line to Browse, so finding Edit proves that the records are restored before the
        // message is delivered.
        PostGroup::whenUndone([&] { reported = lines_->state() == DatasetState::Edit; });
        EXPECT_FALSE(reported) << "a message of the group waits for its end";
    }
    EXPECT_TRUE(reported) << "and then finds the records back";
    EXPECT_EQ(stored(QStringLiteral("SELECT \"Text\" FROM \"Positionen\"")).toString(), QStringLiteral("alt"));
    EXPECT_EQ(stored(QStringLiteral("SELECT \"Betrag\" FROM \"Belege\" WHERE \"BelegNr\" = 1")).toDouble(), 200);
    EXPECT_EQ((*lines_)["Text"].asString(), QStringLiteral("neu"));

    // A joined group ending without commit fails the whole; so does a write
    // refused whoever catches it.
    PostGroup group;
    // Can be posted again without another edit, because the undone group above left the line in
    // Edit with its text.
    lines_->post();
    { PostGroup inner; }
    // The group object is still alive during the checks that follow, so the line's return to Edit
    // shows that the refused commit undoes the group itself rather than leaving it to the
    // destructor.
    EXPECT_THROW(group.commit(), Abort);
    EXPECT_EQ(stored(QStringLiteral("SELECT \"Text\" FROM \"Positionen\"")).toString(), QStringLiteral("alt"));
    EXPECT_EQ(lines_->state(), DatasetState::Edit);
}

// A Transaction is a write group too, and whatever writes inside a group (a
// table, a statement, a Transaction) is part of its transaction: the
// writes, the clerk's line posted after them, then the whole refused: the
// store as before, the line in the clerk's edit again, what waits for the
// end run after it with the store free.
TEST_P(PostGroupTest, WhateverWritesInsideAGroupIsUndoneWithIt)
{
    struct Case
    {
        const char *name;
        std::function<void(Database &store)> writes;
        // The header's write refused afterwards by another workstation;
        // otherwise the writes themselves fail the group.
        bool headerRefused;
    };
    const QString renumber = QStringLiteral("UPDATE \"Positionen\" SET \"Pos\" = \"Pos\" + 10 WHERE \"Pos\" >= 2");
    const Case cases[] = {
        {"a statement before any table wrote", [&](Database &store) { store.execute(renumber); }, true},
        {"a query's statement", [&](Database &store) { Query(store, renumber).exec(); }, true},
        {"a Transaction committed inside",
         [&](Database &store) {
             Transaction own(store);
             store.execute(renumber);
             own.commit();
         },
         true},
        {"a Transaction left without commit",
         [&](Database &store) {
             // Goes out of scope uncommitted when the lambda returns. Nothing is thrown at that
             // point, yet the surrounding group may no longer commit.
             Transaction own(store);
             store.execute(renumber);
         },
         false},
        {"a statement refused by the store, the refusal caught",
         [&](Database &store) {
             store.execute(renumber);
             try {
                 store.execute(QStringLiteral("UPDATE \"Positionen\" SET \"Pos\" = 1 WHERE \"Pos\" = 12"));
             } catch (const DatabaseError &) {
             }
         },
         false},
    };
    // Joins the committed lines into one string, such as "1=alt 2=zwei 3=drei", so that a single
    // comparison covers number, text and order. The text is trimmed to keep padding out of the
    // comparison.
    const auto storedLines = [this] {
        QStringList lines;
        Query query(*other_, QStringLiteral("SELECT \"Pos\", \"Text\" FROM \"Positionen\" ORDER BY \"Pos\""));
        for (query.open(); !query.eof(); query.next())
            lines << query.value(0).toString() + u'=' + query.value(1).toString().trimmed();
        return lines.join(u' ').toStdString();
    };
    for (const bool plainTransaction : {false, true}) {
        for (const Case &inside : cases) {
            SCOPED_TRACE(testing::Message() << (plainTransaction ? "in a Transaction, " : "in an action's group, ")
                                            << inside.name);
            prepare();
            database().execute(QStringLiteral("INSERT INTO \"Positionen\" (\"BelegNr\", \"Pos\", \"Text\") VALUES (1, 2, 'zwei'), (1, 3, 'drei')"));
            lines_->refresh();
            if (inside.headerRefused)
                holdHeader();
            lines_->edit();
            (*lines_)["Text"].setAsString(QStringLiteral("neu"));
            bool ended = false;
            bool endedWhileOpen = false;
            bool storeFreeAtTheEnd = false;
            try {
                // Exactly one of the two is filled, according to the outer loop. Both live inside
                // the try, so whichever it is has ended by the time the checks after the handlers
                // run.
                std::optional<PostGroup> group;
                std::optional<Transaction> transaction;
                if (plainTransaction)
                    transaction.emplace(database());
                else
                    group.emplace();
                // Registered the same way for either kind of outermost group, which shows that a
                // plain Transaction also runs what waits for the end. Asking inTransaction()
                // inside the callback shows that the transaction is over by then.
                PostGroup::whenEnded([&] {
                    ended = true;
                    storeFreeAtTheEnd = !database().inTransaction();
                });
                inside.writes(database());
                lines_->post();
                // With the header held by holder_, this throws LockError and the commit below is
                // never reached. In the other cases the refusal has to come as Abort.
                if (inside.headerRefused)
                    header_->edit();
                endedWhileOpen = ended;
                plainTransaction ? transaction->commit() : group->commit();
                ADD_FAILURE() << "the group is refused";
            } catch (const LockError &) {
            } catch (const Abort &) {
            }
            EXPECT_FALSE(endedWhileOpen) << "a message waits for the end";
            EXPECT_TRUE(ended);
            EXPECT_TRUE(storeFreeAtTheEnd);
            EXPECT_FALSE(database().inTransaction());
            EXPECT_EQ(storedLines(), "1=alt 2=zwei 3=drei");
            EXPECT_EQ(stored(QStringLiteral("SELECT \"Betrag\" FROM \"Belege\" WHERE \"BelegNr\" = 1")).toDouble(), 200);
            EXPECT_EQ(lines_->state(), DatasetState::Edit) << "the clerk's line is his again";
            EXPECT_EQ((*lines_)["Text"].asString(), QStringLiteral("neu"));
            // The test's own hold on the header is given up first, so that anything still stopping
            // the write below could only have been left by the group.
            holder_.reset();
            ZweiterArbeitsplatz anderer(database());
            EXPECT_TRUE(anderer.schreibtSofort(QStringLiteral("UPDATE \"Belege\" SET \"Menge\" = 1")))
                << "nothing held after the end";
        }
    }
}

// A table held for writing inside an action's group stays held until the
// group ends, so that no other workstation renumbers its lines or draws a
// number from them meanwhile; then it is free again.
TEST_P(PostGroupTest, ATableHeldInsideAGroupIsHeldUntilTheGroupEnds)
{
    ZweiterArbeitsplatz anderer(database());
    const QString theirLine = QStringLiteral("INSERT INTO \"Positionen\" (\"BelegNr\", \"Pos\", \"Text\") VALUES (2, 1, 'fremd')");
    {
        PostGroup group;
        EXPECT_NO_THROW(database().holdForWriting(QStringLiteral("Positionen")));
        // Holding the table opens the transaction, although nothing has been written yet.
        EXPECT_TRUE(database().inTransaction());
        EXPECT_FALSE(anderer.schreibtSofort(theirLine));
        group.commit();
    }
    EXPECT_FALSE(database().inTransaction());
    EXPECT_TRUE(anderer.schreibtSofort(theirLine));
}

// A group that removed a record and then failed gives it back: in the store,
// and in the cursor, which stands on it again as before the group.
TEST_P(PostGroupTest, AFailedGroupPutsBackWhatItRemoved)
{
    struct Case
    {
        const char *name;
        // Decides what comes back: with true, the note in Edit with 'getippt' and locked against
        // others; with false, the note in Browse with 'erster' and free.
        bool editedBefore;   // the clerk had typed into the note before the action
    };
    for (const Case &removal : {Case{"removed from browse", false}, Case{"removed while the clerk edited it", true}}) {
        SCOPED_TRACE(removal.name);
        prepare();
        // A second note gives the cursor somewhere to go after the removal. Standing on 2 inside
        // the group and on 1 after it shows that the position was restored and not merely kept.
        database().execute(QStringLiteral("INSERT INTO \"Vermerke\" (\"BelegNr\", \"Nr\", \"Text\") VALUES (1, 2, 'zweiter')"));
        notes_->refresh();
        ASSERT_EQ((*notes_)["Nr"].asInteger(), 1);
        if (removal.editedBefore) {
            notes_->edit();
            (*notes_)["Text"].setAsString(QStringLiteral("getippt"));
        }
        holdHeader();

        try {
            PostGroup group;
            notes_->remove();
            ASSERT_EQ((*notes_)["Nr"].asInteger(), 2);
            // Refused with LockError because the other workstation edits the header; the removal
            // before it has to be undone.
            header_->edit();
            group.commit();
            ADD_FAILURE() << "the header is held by the other workstation";
        } catch (const LockError &) {
        }

        EXPECT_EQ(stored(QStringLiteral("SELECT \"Text\" FROM \"Vermerke\" WHERE \"Nr\" = 1")).toString(),
                  QStringLiteral("erster"));
        EXPECT_EQ(notes_->state(), removal.editedBefore ? DatasetState::Edit : DatasetState::Browse);
        EXPECT_EQ((*notes_)["Nr"].asInteger(), 1);
        EXPECT_EQ((*notes_)["Text"].asString(),
                  removal.editedBefore ? QStringLiteral("getippt") : QStringLiteral("erster"));
        EXPECT_EQ(otherMayEdit(QStringLiteral("Vermerke"), {1, 1}), !removal.editedBefore);
        EXPECT_EQ(notes_->recordCount(), 2);
        // Ends the clerk's edit where there is one, then the walk from 1 to 2 to the end shows
        // that the note was put back once and in its old place.
        notes_->cancel();
        notes_->next();
        EXPECT_EQ((*notes_)["Nr"].asInteger(), 2);
        notes_->next();
        EXPECT_TRUE(notes_->eof());
    }
}

// What the action itself set in a record before it failed goes; what the
// clerk had typed before the action comes back.
TEST_P(PostGroupTest, AFailedGroupGivesBackTheValuesTypedBeforeIt)
{
    struct Case
    {
        const char *name;
        // Overwrites what typeIn() entered with 'Gruppe', with or without posting it. Afterwards
        // 'neu' and 'Notiz' must be back, not 'Gruppe' and not the stored 'alt'.
        std::function<void(Table &lines, Table &notes)> action;   // before the header's refused write
    };
    const Case cases[] = {
        {"a value set, the record not posted",
         [](Table &lines, Table &) { lines["Text"].setAsString(QStringLiteral("Gruppe")); }},
        {"a value set, the record posted",
         [](Table &lines, Table &) {
             lines["Text"].setAsString(QStringLiteral("Gruppe"));
             lines.post();
         }},
        {"a value set in the insert under way, then posted",
         [](Table &, Table &notes) {
             notes["Text"].setAsString(QStringLiteral("Gruppe"));
             notes.post();
         }},
    };
    for (const Case &value : cases) {
        SCOPED_TRACE(value.name);
        prepare();
        typeIn(2);
        holdHeader();

        try {
            PostGroup group;
            value.action(*lines_, *notes_);
            header_->edit();
            group.commit();
            ADD_FAILURE() << "the header is held by the other workstation";
        } catch (const LockError &) {
        }

        EXPECT_EQ(lines_->state(), DatasetState::Edit);
        EXPECT_EQ((*lines_)["Text"].asString(), QStringLiteral("neu"));
        EXPECT_EQ(notes_->state(), DatasetState::Insert);
        EXPECT_EQ((*notes_)["Text"].asString(), QStringLiteral("Notiz"));
        EXPECT_EQ(stored(QStringLiteral("SELECT \"Text\" FROM \"Positionen\"")).toString(), QStringLiteral("alt"));
        EXPECT_EQ(stored(QStringLiteral("SELECT COUNT(*) FROM \"Vermerke\"")).toInt(), 1);

        // Stored once the header is free: what the clerk typed.
        holder_.reset();
        // Posts the restored records as they stand, so 'neu' and 'Notiz' in the store show that
        // the cursors will write the restored values as well as display them.
        EXPECT_TRUE(close());
        EXPECT_EQ(stored(QStringLiteral("SELECT \"Text\" FROM \"Positionen\"")).toString(), QStringLiteral("neu"));
        EXPECT_EQ(stored(QStringLiteral("SELECT \"Text\" FROM \"Vermerke\" WHERE \"Nr\" = 2")).toString(),
                  QStringLiteral("Notiz"));
    }
}

// A line opened for editing and closed unchanged writes nothing: it does not
// wait for another workstation writing meanwhile (SQLite's write lock, a
// PostgreSQL row lock), and its record is free again at once.
TEST_P(PostGroupTest, AnUnchangedPostWritesNothingAndWaitsForNoOne)
{
    struct Case
    {
        const char *name;
        // With false the post runs on its own, so the rule is checked for a lone post as well as
        // for one inside a group.
        bool inGroup;
        std::function<void(Table &lines)> typing;
    };
    const Case cases[] = {
        {"opened and closed", true, [](Table &) {}},
        {"a box set to the value it had", true, [](Table &lines) { lines["Text"].setAsString(QStringLiteral("alt")); }},
        {"a box changed and changed back", false,
         [](Table &lines) {
             lines["Text"].setAsString(QStringLiteral("anders"));
             lines["Text"].setAsString(QStringLiteral("alt"));
         }},
        {"a box set to the value it had, without a group", false,
         [](Table &lines) { lines["Text"].setAsString(QStringLiteral("alt")); }},
    };
    for (const Case &unchanged : cases) {
        SCOPED_TRACE(unchanged.name);
        prepare();
        other_->beginTransaction();
        // Stays uncommitted while the line is edited and posted below. Any UPDATE sent by that
        // post would run into this lock, so a post that goes through has written nothing.
        other_->execute(QStringLiteral("UPDATE \"Positionen\" SET \"Text\" = 'fremd' WHERE \"Pos\" = 1"));

        lines_->edit();
        unchanged.typing(*lines_);
        // Inside the group too there must be no transaction after the post: an open group alone
        // does not start one, and an unchanged record gives it no reason to.
        EXPECT_NO_THROW({
            std::optional<PostGroup> group;
            if (unchanged.inGroup)
                group.emplace();
            lines_->post();
            EXPECT_FALSE(database().inTransaction()) << "the store joined no group";
            if (group)
                group->commit();
        });
        EXPECT_EQ(lines_->state(), DatasetState::Browse);
        EXPECT_EQ((*lines_)["Text"].asString(), QStringLiteral("alt"));

        // Must come before the check of the store, because stored() reads over this same
        // connection and would see its own uncommitted 'fremd'.
        other_->rollback();
        EXPECT_EQ(stored(QStringLiteral("SELECT \"Text\" FROM \"Positionen\"")).toString(), QStringLiteral("alt"));
        EXPECT_TRUE(otherMayEdit(QStringLiteral("Positionen"), {1, 1}));
    }
}

// The connection to the server lost while a group is under way: the clerk
// is told once that the store cannot be reached, the program goes on, and
// the tables show what they had read.
TEST_P(PostGroupTest, ALostConnectionIsToldOnceAndEndsNothing)
{
    if (!onPostgres())
        GTEST_SKIP() << "a SQLite store is a file the program keeps open";
    struct Case
    {
        const char *name;
        // False for the new header: there the header moves to a new record, and the lines and
        // notes following it must have no typing open.
        bool typed;   // the line and the note typed before the action
        // The action; the header's post cuts the connection and is refused.
        std::function<void(const std::function<void()> &cut)> action;
    };
    const Case cases[] = {
        {"lost before the group's first write", true,
         [this](const std::function<void()> &cut) {
             // Cut by the case itself, so the line's post is the first to meet the dead
             // connection. The other cases leave it to the header's beforePost, when the group is
             // already under way.
             cut();
             lines_->post();
         }},
        {"lost while the failed group is undone", true,
         [this](const std::function<void()> &) {
             lines_->post();
             header_->edit();
             (*header_)["Betrag"].setAsFloat(400);
             header_->post();
         }},
        {"lost while a new header and its empty lines are undone", false,
         [this](const std::function<void()> &) {
             // Moving to a new header takes the lines along to one that has none. Undoing must
             // bring the cursor back to header 1 although the store can no longer be asked.
             header_->append();
             (*header_)["BelegNr"].setAsInteger(3);
             header_->post();
         }},
    };
    for (const Case &loss : cases) {
        SCOPED_TRACE(loss.name);
        prepare();
        if (loss.typed)
            typeIn(2);
        // Asked before the loss and over the connection that is to be cut; the second connection
        // then ends that server process by its number and waits for it to be gone.
        const QVariant backend = Query::scalar(database(), QStringLiteral("SELECT pg_backend_pid()"));
        auto cut = [&] { Query::scalar(*other_, QStringLiteral("SELECT pg_terminate_backend(?, 5000)"), {backend}); };
        // Collects from all three ways a message can reach the clerk: the exception handler, the
        // tables' post errors and the error caught around the group. One loss must add up to
        // exactly one entry.
        QStringList messages;
        const auto previous = sys::setExceptionHandler(
            [&](const sys::ExceptionReport &report) { messages << report.message; });
        for (Table *table : {header_.get(), lines_.get()}) {
            table->onPostError.add([&](Table &, const DatabaseError &error) {
                // The text is copied into the callback, since the error itself may be gone by the
                // time the group has been undone. The list is captured by reference and outlives
                // the group.
                PostGroup::whenUndone([&messages, text = error.message()] { messages << text; });
                return PostErrorAction::Abort;
            });
        }
        header_->beforePost.add([&](Table &) {
            cut();
            // Abort carries no message for the clerk, so the one expected text has to come from
            // the lost connection and not from this refusal.
            throw Abort();
        });

        try {
            PostGroup group;
            loss.action(cut);
            group.commit();
            ADD_FAILURE() << "the connection is gone";
        } catch (const DatabaseError &error) {
            messages << error.message();
        } catch (const Abort &) {
        }
        // Put back before the checks, because the handler refers to the list of this round, which
        // is gone once the round ends.
        sys::setExceptionHandler(previous);

        EXPECT_EQ(messages.size(), 1) << messages.join(QLatin1String(" | ")).toStdString();
        EXPECT_TRUE(messages.value(0).startsWith(QStringLiteral("Die Datenbank ist nicht erreichbar: ")))
            << messages.value(0).toStdString();
        EXPECT_FALSE(database().inTransaction());
        EXPECT_EQ(header_->state(), DatasetState::Browse);
        EXPECT_EQ((*header_)["BelegNr"].asInteger(), 1);
        EXPECT_EQ((*header_)["Betrag"].asFloat(), 200);
        if (loss.typed) {
            EXPECT_EQ((*lines_)["Text"].asString(), QStringLiteral("neu"));
            EXPECT_EQ((*notes_)["Text"].asString(), QStringLiteral("Notiz"));
        }
        // The connection is still down here, so the values checked above came from what the
        // cursors had already read and not from a new query.
        EXPECT_THROW(header_->refresh(), DatabaseError);
        EXPECT_EQ(stored(QStringLiteral("SELECT \"Text\" FROM \"Positionen\"")).toString(), QStringLiteral("alt"));
        EXPECT_EQ(stored(QStringLiteral("SELECT COUNT(*) FROM \"Belege\"")).toInt(), 2);

        // The cursors go first, and with them the handlers that refer to this round's variables.
        // Reopening then gives the next prepare() a working connection.
        closeTables();
        database().close();
        database().open();
    }
}

RAZAZU_STORE_TESTS(PostGroupTest);
