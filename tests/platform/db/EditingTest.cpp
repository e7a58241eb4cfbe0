/*
 * Drives a Table through its Browse, Edit and Insert states and checks both what it shows and what
 * the store really holds. A test creates "Belege" through the fixture, changes records through the
 * table's fields, and reads the outcome back with SQL, so a value that sits only in the edit
 * buffer cannot pass as written. Listeners, DataSource signals, transactions and a second
 * connection join in where the order of events or someone else's view of the data matters. Order
 * counts throughout: the cursor must stand on the right record before a setter or remove() is
 * used, and a refused post stays pending until it is corrected or cancelled.
 */
#include "StoreFixture.h"

#include "platform/db/DataSource.h"
#include "platform/db/PostGroup.h"
#include "platform/db/Query.h"

#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <vector>

using namespace db;

// Both helpers use the same connection as the table under test, so within an open transaction they
// would also see records not yet committed.
class EditingTest : public StoreTest
{
protected:
    // The condition is pasted into the SQL as it stands, so it must bring its own quoting. The
    // default holds for each record and so counts the whole table.
    int count(const QString &where = QStringLiteral("1 = 1"))
    {
        return Query::scalar(database(), QStringLiteral("SELECT COUNT(*) FROM \"Belege\" WHERE ") + where).toInt();
    }
    // A null name comes back as an empty string. To show that a record is absent, ask count() with
    // a condition instead, as the transaction test does for number 4.
    QString storedName(int nr)
    {
        return Query::scalar(database(), QStringLiteral("SELECT \"Name\" FROM \"Belege\" WHERE \"BelegNr\" = ?"), {nr})
            .toString();
    }
};

TEST_P(EditingTest, EditPostCancelAndRemove)
{
    createBelege(3);
    Table table(database(), QStringLiteral("Belege"));
    table.open();
    table.findKey({2});
    table.edit();
    EXPECT_EQ(table.state(), DatasetState::Edit);
    table["Name"].setAsString(QStringLiteral("Zwei"));
    EXPECT_TRUE(table.modified());
    table.post();
    EXPECT_EQ(table.state(), DatasetState::Browse);
    EXPECT_EQ(storedName(2), QStringLiteral("Zwei"));

    table["Name"].setAsString(QStringLiteral("verworfen"));   // a setter starts editing
    EXPECT_EQ(table.state(), DatasetState::Edit);
    table.cancel();
    // The cancel goes back to the last post, not to the record as it was first read: "Zwei" stays
    // although the record began with another name.
    EXPECT_EQ(table["Name"].asString(), QStringLiteral("Zwei"));
    EXPECT_EQ(storedName(2), QStringLiteral("Zwei"));

    table.insert();
    table["BelegNr"].setAsInteger(10);
    table["Name"].setAsString(QStringLiteral("Zehn"));
    table.post();
    EXPECT_EQ(table["BelegNr"].asInteger(), 10);
    // The keys are now 1, 2, 3 and 10, and the post left the cursor on 10, so one step back must
    // land on 3.
    table.prior();
    EXPECT_EQ(table["BelegNr"].asInteger(), 3) << "the new record sits in key order";

    // The cursor still stands on 3, so this setter edits that record and the following move has
    // something to post.
    table["Name"].setAsString(QStringLiteral("weiter"));
    table.next();   // moving on posts the change
    EXPECT_EQ(storedName(3), QStringLiteral("weiter"));

    table.findKey({1});
    table.remove();
    EXPECT_EQ(table["BelegNr"].asInteger(), 2) << "the next record becomes current";
    EXPECT_EQ(count(), 3);
    // Of 2, 3 and 10 the last is removed. No record follows it, so the cursor falls back to 3, the
    // one before.
    table.last();
    table.remove();
    EXPECT_EQ(table["BelegNr"].asInteger(), 3);
    EXPECT_TRUE(table.eof()) << "deleting the last record leaves eof set";
}

TEST_P(EditingTest, InsertWithoutChangesIsDroppedWhenTheCursorMoves)
{
    createBelege(2);
    Table table(database(), QStringLiteral("Belege"));
    table.open();
    table.append();
    // A move posts a pending record, but here no field was set. The addition is discarded instead,
    // without an attempt to store a record that has no key.
    table.next();
    EXPECT_EQ(table.state(), DatasetState::Browse);
    EXPECT_EQ(count(), 2);
}

TEST_P(EditingTest, EventsRunInOrderAndAbortRefuses)
{
    createBelege(1);
    Table table(database(), QStringLiteral("Belege"));
    QStringList events;
    table.afterOpen.add([&](Table &) { events << "afterOpen"; });
    table.afterScroll.add([&](Table &) { events << "afterScroll"; });
    table.beforeInsert.add([&](Table &) { events << "beforeInsert"; });
    // Runs while the record is being made, between beforeInsert and afterInsert. Values set here
    // are there when append() returns, but do not count as a modification.
    table.onNewRecord.add([&](Table &t) {
        events << "onNewRecord";
        t["Name"].setAsString(QStringLiteral("Vorgabe"));
    });
    table.afterInsert.add([&](Table &) { events << "afterInsert"; });
    table.beforePost.add([&](Table &) { events << "beforePost"; });
    table.afterPost.add([&](Table &) { events << "afterPost"; });
    table.open();
    table.append();
    EXPECT_EQ(table["Name"].asString(), QStringLiteral("Vorgabe"));
    EXPECT_FALSE(table.modified()) << "defaults of a new record are no change";
    table["BelegNr"].setAsInteger(5);
    table.post();
    // Opening gives the first two events, append() the next four with its scroll last, and post()
    // the final pair. The post adds no afterScroll, since the cursor stays on the record.
    EXPECT_EQ(events, (QStringList{"afterOpen", "afterScroll", "beforeInsert", "onNewRecord", "afterInsert",
                                   "afterScroll", "beforePost", "afterPost"}));

    // This second listener joins the logging one. Its exception leaves append() before a record is
    // begun, so the table stays in Browse on record 5, which the rest of the test edits.
    table.beforeInsert.add([](Table &) { throw Abort(); });
    EXPECT_THROW(table.append(), Abort);
    EXPECT_EQ(table.state(), DatasetState::Browse);

    // Refuses one particular name only, so the same listener lets the second post through once the
    // name is corrected.
    table.beforePost.add([](Table &t) {
        if (t["Name"].asString() == QLatin1String("nein"))
            throw Abort();
    });
    table["Name"].setAsString(QStringLiteral("nein"));
    EXPECT_THROW(table.post(), Abort);
    EXPECT_EQ(table.state(), DatasetState::Edit) << "a refused post keeps the record in edit";
    table["Name"].setAsString(QStringLiteral("ja"));
    table.post();
    EXPECT_EQ(storedName(5), QStringLiteral("ja"));
}

TEST_P(EditingTest, PostErrorsGoThroughTheHandler)
{
    createBelege(2);
    Table table(database(), QStringLiteral("Belege"));
    QString seen;
    // Captured by reference, so the test can change the listener's decision between two posts
    // without adding another listener.
    PostErrorAction answer = PostErrorAction::Abort;
    table.onPostError.add([&](Table &, const DatabaseError &error) {
        seen = error.message();
        return answer;
    });
    table.open();
    table.append();
    table["BelegNr"].setAsInteger(2);
    table["Name"].setAsString(QStringLiteral("doppelt"));
    EXPECT_THROW(table.post(), Abort);
    EXPECT_TRUE(seen.startsWith(QStringLiteral("Schlüsselverletzung."))) << seen.toStdString();
    EXPECT_EQ(table.state(), DatasetState::Insert) << "nothing typed is lost";
    EXPECT_EQ(table["Name"].asString(), QStringLiteral("doppelt"));

    // The same failure with another answer: Abort reached the caller as an Abort exception, Fail
    // lets the DatabaseError itself through. Either way the record stays in Insert.
    answer = PostErrorAction::Fail;
    EXPECT_THROW(table.post(), DatabaseError);
    EXPECT_EQ(table.state(), DatasetState::Insert);

    int attempts = 0;
    // The first listener still answers Fail, which leaves the decision open, so this one is asked
    // as well. It moves the record from the taken number 2 to the free 3 and has the post
    // repeated, hence a single attempt.
    table.onPostError.add([&](Table &t, const DatabaseError &) {
        ++attempts;
        t["BelegNr"].setAsInteger(3);
        return PostErrorAction::Retry;
    });
    table.post();
    EXPECT_EQ(attempts, 1);
    EXPECT_EQ(storedName(3), QStringLiteral("doppelt"));
    EXPECT_EQ(storedName(2), QStringLiteral("Name2"));
}

// A second listener never replaces the first: assigning does not compile.
static_assert(!std::is_assignable_v<Table::TableEvent &, std::function<void(Table &)>>);
// The same for onPostError, whose listeners return a decision and therefore have another
// signature. The reference asks about assigning to an existing object, as a careless statement on
// a table would.
static_assert(!std::is_assignable_v<decltype(Table::onPostError) &,
                                    std::function<PostErrorAction(Table &, const DatabaseError &)>>);

TEST_P(EditingTest, EveryListenerRunsUntilItIsRemoved)
{
    createBelege(1);
    // Declared outside the block so that it is still there when the table has been destroyed, for
    // the last remove() of the test.
    Subscription outlivesTable;
    {
        Table table(database(), QStringLiteral("Belege"));
        QStringList heard;
        Subscription engine = table.afterPost.add([&](Table &) { heard << "engine"; });
        // Declared before it is assigned because the listener captures it by reference, in order
        // to remove itself while it is being called.
        Subscription once;
        once = table.afterPost.add([&](Table &) {
            heard << "once";
            once.remove();   // during the round: the others still hear it
        });
        // The returned Subscription is dropped at once, yet "form" is heard in both rounds:
        // letting go of a Subscription does not end it, only remove() does.
        table.afterPost.add([&](Table &) { heard << "form"; });
        outlivesTable = table.afterPost.add([&](Table &) { heard << "late"; });
        table.open();
        table["Name"].setAsString(QStringLiteral("eins"));
        table.post();
        EXPECT_EQ(heard, (QStringList{"engine", "once", "form", "late"}));

        heard.clear();
        engine.remove();
        // A second remove() has nothing left to do and must leave the other listeners alone.
        engine.remove();
        table["Name"].setAsString(QStringLiteral("zwei"));
        table.post();
        EXPECT_EQ(heard, (QStringList{"form", "late"}));
    }
    outlivesTable.remove();   // the table is gone: nothing to do, nothing to crash
}

TEST_P(EditingTest, PostErrorListenersAreAskedInOrderUntilOneDecides)
{
    createBelege(2);
    Table table(database(), QStringLiteral("Belege"));
    QStringList asked;
    // Fail does not end the round: the next listener is still asked. The error reaches the caller
    // only when nobody decides otherwise.
    table.onPostError.add([&](Table &, const DatabaseError &) {
        asked << "reports";
        return PostErrorAction::Fail;
    });
    // Raises the number in the pending record by one in each round, 1 to 2 and then 2 to 3, where
    // the post succeeds.
    table.onPostError.add([&](Table &t, const DatabaseError &) {
        asked << "renumbers";
        t["BelegNr"].setAsInteger(t["BelegNr"].asInteger() + 1);
        return PostErrorAction::Retry;
    });
    // Not reached in this test, because the Retry before it ends each round. Its absence from the
    // list below proves that.
    table.onPostError.add([&](Table &, const DatabaseError &) {
        asked << "shows";
        return PostErrorAction::Abort;
    });
    table.open();
    table.append();
    table["BelegNr"].setAsInteger(1);
    table["Name"].setAsString(QStringLiteral("neu"));
    table.post();
    // 1 and 2 are taken: two rounds, each ending with the listener that mends.
    EXPECT_EQ(asked, (QStringList{"reports", "renumbers", "reports", "renumbers"}));
    EXPECT_EQ(storedName(3), QStringLiteral("neu"));
}

// Inside a transaction a refused post undoes only itself: the posts before
// it (also the one just before, whose savepoint is released late) and after
// it stay, and an inner level still rolls back on its own.
TEST_P(EditingTest, RefusedPostInsideATransactionUndoesOnlyItself)
{
    createBelege(0);
    Table table(database(), QStringLiteral("Belege"));
    table.open();
    // When the post throws, the record stays pending in Insert, which is why each expected failure
    // below is followed by cancel() before the helper is used again.
    auto post = [&](int nr, const QString &name) {
        table.append();
        table["BelegNr"].setAsInteger(nr);
        table["Name"].setAsString(name);
        table.post();
    };
    // The store's own transactions, under the write groups (a Transaction,
    // a group, fails as a whole).
    database().beginTransaction();
    post(1, QStringLiteral("eins"));
    post(2, QStringLiteral("zwei"));
    // PostgreSQL accepts no further statement in a transaction after an error until it goes back
    // to a savepoint. The later posts can only succeed if this failure was undone by itself.
    EXPECT_THROW(post(2, QStringLiteral("doppelt")), DatabaseError);
    table.cancel();
    EXPECT_THROW(post(1, QStringLiteral("nochmal")), DatabaseError);
    table.cancel();
    post(3, QStringLiteral("drei"));
    database().beginTransaction();
    post(4, QStringLiteral("vier"));
    EXPECT_THROW(post(4, QStringLiteral("doppelt")), DatabaseError);
    table.cancel();
    // Ends the inner level only and takes record 4 with it. The outer transaction goes on to take
    // 5 and is committed, which leaves 1, 2, 3 and 5.
    database().rollback();
    post(5, QStringLiteral("fünf"));
    database().commit();
    EXPECT_EQ(count(), 4);
    EXPECT_EQ(storedName(2), QStringLiteral("zwei"));
    EXPECT_EQ(storedName(5), QStringLiteral("fünf"));
    EXPECT_EQ(count(QStringLiteral("\"BelegNr\" = 4")), 0);
}

TEST_P(EditingTest, RequiredValuesAndReadOnly)
{
    createBelege(1);
    Table table(database(), QStringLiteral("Belege"));
    table.open();
    table.append();
    // The name is set but the key is left null, so there is something to post and the missing
    // number must be what refuses it.
    table["Name"].setAsString(QStringLiteral("ohne Nummer"));
    EXPECT_THROW(table.post(), DatabaseError);
    table.cancel();
    table.setReadOnly(true);
    // The setter would have to start an edit first. It is refused at that point, so the table is
    // still in Browse at the end.
    EXPECT_THROW(table["Name"].setAsString(QStringLiteral("x")), DatabaseError);
    EXPECT_THROW(table.remove(), DatabaseError);
    EXPECT_EQ(table.state(), DatasetState::Browse);
}

TEST_P(EditingTest, EditingAnEmptyTableInserts)
{
    createBelege(0);
    Table table(database(), QStringLiteral("Belege"));
    table.open();
    // With no record to edit, the setter begins an insertion where it would otherwise begin an
    // edit.
    table["BelegNr"].setAsInteger(1);
    EXPECT_EQ(table.state(), DatasetState::Insert);
    table.post();
    EXPECT_EQ(count(), 1);
    EXPECT_FALSE(table.isEmpty());
}

TEST_P(EditingTest, EditReadsWhatTheStoreHoldsNow)
{
    createBelege(2);
    Table mine(database(), QStringLiteral("Belege"));
    mine.open();
    auto other = secondConnection();
    other->execute(QStringLiteral("UPDATE \"Belege\" SET \"Betrag\" = 99 WHERE \"BelegNr\" = 1"));
    // Starting the edit reads the record again, so the 99 written by the other connection replaces
    // the amount read on opening and survives the post.
    mine["Name"].setAsString(QStringLiteral("meins"));
    mine.post();
    EXPECT_DOUBLE_EQ(mine["Betrag"].asFloat(), 99.0) << "the other workstation's change is kept";
    // The move comes before the deletion, so the table stands on a record that the store then no
    // longer has. Only the fresh read in edit() finds that out.
    mine.next();
    other->execute(QStringLiteral("DELETE FROM \"Belege\" WHERE \"BelegNr\" = 2"));
    EXPECT_THROW(mine.edit(), DatabaseError);
    EXPECT_EQ(mine.state(), DatasetState::Browse);
}

TEST_P(EditingTest, CalculatedFieldsAndAutoIncrement)
{
    TableDef def;
    def.name = QStringLiteral("Zaehler");
    def.fields = {{QStringLiteral("Nr"), FieldType::AutoInc}, {QStringLiteral("Menge"), FieldType::Long},
                  {QStringLiteral("Preis"), FieldType::Money}};
    def.primaryKey = {QStringLiteral("Nr")};
    database().createTable(def);
    Table table(database(), QStringLiteral("Zaehler"));
    // Summe has no column in the store and is added before opening. It counts as the fourth field
    // beside the three stored ones.
    table.addCalculatedField({QStringLiteral("Summe"), FieldType::Money});
    int calculations = 0;
    table.onCalcFields.add([&](Table &t) {
        ++calculations;
        // Works from the record's current values, posted or not: 2 times 1.5 gives 3.0 for the
        // second record, and 10 times 1.5 gives 15.0 while the edit is still pending.
        t["Summe"].setAsFloat(t["Menge"].asInteger() * t["Preis"].asFloat());
    });
    table.open();
    for (int i = 1; i <= 3; ++i) {
        table.append();
        table["Menge"].setAsInteger(i);
        table["Preis"].setAsString(QStringLiteral("1,5"));
        table.post();
        EXPECT_EQ(table["Nr"].asInteger(), i) << "numbered by the store";
    }
    EXPECT_EQ(table.fieldCount(), 4);
    EXPECT_TRUE(table["Summe"].isCalculated());
    table.first();
    table.next();
    EXPECT_EQ(table["summe"].displayText(), QStringLiteral("3,00"));
    table["Menge"].setAsInteger(10);
    EXPECT_EQ(table["Summe"].asFloat(), 15.0) << "recalculated after a change";
    table.cancel();
    // Shows only that the listener was used. How often the table recalculates is left open.
    EXPECT_GT(calculations, 0);
}

TEST_P(EditingTest, ControlSignalsAreForwardedAndCanBeSuppressed)
{
    createBelege(3);
    Table table(database(), QStringLiteral("Belege"));
    DataSource source(&table);
    int records = 0, states = 0, fields = 0;
    QObject::connect(&source, &DataSource::recordChanged, [&] { ++records; });
    QObject::connect(&source, &DataSource::stateChanged, [&] { ++states; });
    QObject::connect(&source, &DataSource::fieldChanged, [&](int) { ++fields; });
    table.open();
    // Signals sent on opening are left out of the count. The counter for fields is not reset, so
    // its 1 below also shows that opening and moving send no fieldChanged.
    records = states = 0;
    table.next();
    EXPECT_EQ(records, 1);
    table["Name"].setAsString(QStringLiteral("x"));
    EXPECT_EQ(fields, 1);
    EXPECT_EQ(states, 1);
    table.cancel();
    records = 0;
    table.disableControls();
    table.next();
    table.next();
    EXPECT_EQ(records, 0);
    // The two silent moves are made up for by a single recordChanged, enough for a control to show
    // the record it now stands on.
    table.enableControls();
    EXPECT_EQ(records, 1);
    // A disabled source passes nothing on, while the table itself still moves.
    source.setEnabled(false);
    table.first();
    EXPECT_EQ(records, 1);

    // A second source keeps hearing the table when the first lets go of it.
    DataSource grid(&table);
    int gridRecords = 0;
    QObject::connect(&grid, &DataSource::recordChanged, [&] { ++gridRecords; });
    source.setDataSet(nullptr);
    table.next();
    EXPECT_EQ(gridRecords, 1);
}

// Forms come and go on a table that stays open: sources attached to it and
// destroyed (Qt tells the table with its own locks held) neither hang nor
// leave the table deaf to the sources still there.
TEST_P(EditingTest, SourcesComingAndGoingNeitherHangNorSilenceTheTable)
{
    createBelege(3);
    Table table(database(), QStringLiteral("Belege"));
    table.open();
    DataSource stays(&table);
    int heard = 0;
    QObject::connect(&stays, &DataSource::recordChanged, [&] { ++heard; });
    // Many at once, so that they lie at many addresses (Qt's locks are
    // shared by address).
    std::vector<std::unique_ptr<DataSource>> passing;
    for (int i = 0; i < 500; ++i)
        passing.push_back(std::make_unique<DataSource>(&table));
    // Destroys all 500 sources while the table is open and another source stays attached. A hang
    // would show here, a deaf table at the next move.
    passing.clear();
    table.next();
    EXPECT_EQ(heard, 1);
}

// Data-aware controls hear of a post before anything is written and may
// refuse it, as an edit does whose text does not fit its field.
TEST_P(EditingTest, ControlsAreAskedBeforeAPostAndMayRefuseIt)
{
    createBelege(1);
    Table table(database(), QStringLiteral("Belege"));
    QStringList events;
    bool refuse = true;
    table.beforePost.add([&](Table &) { events << QStringLiteral("beforePost"); });
    // The refusal is handed over as an exception pointer because Qt does not support exceptions
    // thrown from a slot through the signal that called it.
    QObject::connect(&table, &Table::aboutToPost, [&] {
        events << QStringLiteral("aboutToPost");
        if (refuse)
            table.refusePost(std::make_exception_ptr(ConversionError(QStringLiteral("passt nicht"))));
    });
    table.open();
    table["Name"].setAsString(QStringLiteral("neu"));
    // The exception must come out of post() with its own type and message. It is caught by hand so
    // that the message can be compared too.
    try {
        table.post();
        ADD_FAILURE() << "posted although refused";
    } catch (const ConversionError &error) {
        EXPECT_EQ(error.message(), QStringLiteral("passt nicht"));
    }
    EXPECT_EQ(table.state(), DatasetState::Edit);
    EXPECT_EQ(storedName(1), QStringLiteral("Name1"));

    refuse = false;
    table.post();
    EXPECT_EQ(storedName(1), QStringLiteral("neu"));
    // The refused post stops after the question, so beforePost is missing from it. The second post
    // passes the question and then reaches beforePost.
    EXPECT_EQ(events, (QStringList{QStringLiteral("aboutToPost"), QStringLiteral("aboutToPost"),
                                   QStringLiteral("beforePost")}));

    // Code working with disabled controls posts its own values only; a
    // refusal outside the question changes nothing.
    events.clear();
    refuse = true;
    table.disableControls();
    table["Name"].setAsString(QStringLiteral("im Stapel"));
    table.post();
    table.enableControls();
    table.refusePost(std::make_exception_ptr(ConversionError(QStringLiteral("zu spät"))));
    EXPECT_EQ(events, QStringList{QStringLiteral("beforePost")});
    EXPECT_EQ(storedName(1), QStringLiteral("im Stapel"));
}

TEST_P(EditingTest, ClosingPostsWhatWasTyped)
{
    createBelege(2);
    {
        Table table(database(), QStringLiteral("Belege"));
        table.open();
        table["Name"].setAsString(QStringLiteral("beim Schließen"));
        table.close();
        EXPECT_EQ(storedName(1), QStringLiteral("beim Schließen"));

        table.open();
        table.append();
        table["BelegNr"].setAsInteger(1);   // taken: the post fails
        // The post inside close() fails, and the table stays open with its record in Insert. That
        // lets the number be corrected to 3 and close() be called again.
        EXPECT_THROW(table.close(), DatabaseError);
        EXPECT_TRUE(table.isOpen()) << "nothing typed is dropped";
        EXPECT_EQ(table.state(), DatasetState::Insert);
        table["BelegNr"].setAsInteger(3);
        table.close();
    }
    EXPECT_EQ(count(), 3);
}

TEST_P(EditingTest, AfterOpenCreatesTheMasterRecordOnce)
{
    createBelege(2);
    // As the registers do: the master record 2000000000 is made on opening
    // when missing, and the cursor stands on it.
    auto createMaster = [](Table &t) {
        if (!t.findKey({2000000000})) {
            t.append();
            t.field(0).setAsInteger(2000000000);
            t.field(1).setAsDate(QDate::currentDate());
            t.post();
        }
    };
    // The first run finds no master record and makes it, the second finds it and leaves it alone.
    // Together with the two documents that makes 3.
    for (int run = 0; run < 2; ++run) {
        Table table(database(), QStringLiteral("Belege"));
        // The listener searches, appends and posts, so the table must be fully usable by the time
        // afterOpen is sent.
        table.afterOpen.add(createMaster);
        table.open();
        EXPECT_EQ(table["BelegNr"].asInteger(), 2000000000);
        table.last();
        EXPECT_EQ(table["BelegNr"].asInteger(), 2000000000) << "in key order the master record is last";
        EXPECT_EQ(table["Datum"].asDate(), QDate::currentDate());
    }
    EXPECT_EQ(count(), 3);
}


// A line added after the last record and left unchanged is never written,
// however it is left; a move from it counts from where it stood, below the
// last record. Changed, it is written as any new record.
TEST_P(EditingTest, ALineAddedAndLeftUnchangedIsNeverWritten)
{
    createBelege(3);
    Table table(database(), QStringLiteral("Belege"));
    table.open();
    // Each entry names a way to leave the line, the number the cursor must then stand on, and the
    // call itself. The line stands below 3, so one step back gives 3 and two give 2; a step
    // forward finds nothing and stays on 3.
    const QList<std::tuple<const char *, int, std::function<void()>>> ways = {
        {"its post", 3, [&] { table.post(); }},
        {"its post in a write group", 3,
         [&] {
             PostGroup group;
             table.post();
             group.commit();
         }},
        {"a check of browse mode", 3, [&] { table.checkBrowseMode(); }},
        {"first", 1, [&] { table.first(); }},
        {"prior", 3, [&] { table.prior(); }},
        {"two back", 2, [&] { table.moveBy(-2); }},
        {"next", 3, [&] { table.next(); }},
    };
    for (const bool typedAndTakenBack : {false, true}) {
        for (const auto &[way, landsOn, leave] : ways) {
            SCOPED_TRACE(way);
            SCOPED_TRACE(typedAndTakenBack ? "typed and taken back" : "untouched");
            table.last();
            table.append();
            table["BelegNr"].setAsInteger(4);
            table["Name"].setAsString(QStringLiteral("Vorgabe"));
            // What was set up to here becomes the state to compare with: the number and the name
            // count as given, not as typed.
            table.holdUntilChanged();
            // Typing and taking back must count as unchanged, so values are compared rather than
            // the mere use of a setter. An emptied Datum equals the null it started with.
            if (typedAndTakenBack) {
                table["Name"].setAsString(QStringLiteral("Vier"));
                table["Name"].setAsString(QStringLiteral("Vorgabe"));
                table["Datum"].setAsString(QStringLiteral("01.02.2026"));
                table["Datum"].setAsString(QString());
            }
            EXPECT_TRUE(table.unchangedAddition());
            leave();
            EXPECT_EQ(table.state(), DatasetState::Browse);
            EXPECT_EQ(table["BelegNr"].asInteger(), landsOn);
            EXPECT_EQ(count(), 3);
        }
    }

    table.last();
    table.append();
    table["BelegNr"].setAsInteger(4);
    table.holdUntilChanged();
    table["Name"].setAsString(QStringLiteral("Vier"));
    EXPECT_FALSE(table.unchangedAddition());
    // The move posts record 4 first and then steps back from it, hence 3.
    table.prior();
    EXPECT_EQ(storedName(4), QStringLiteral("Vier"));
    EXPECT_EQ(table["BelegNr"].asInteger(), 3) << "back from the line written";
}

RAZAZU_STORE_TESTS(EditingTest);
