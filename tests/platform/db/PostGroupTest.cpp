#include "StoreFixture.h"

#include "platform/db/DataSource.h"
#include "platform/db/Locks.h"
#include "platform/db/PostGroup.h"
#include "platform/db/Query.h"

#include <functional>

using namespace db;

namespace {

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
        if (IsSkipped())
            return;
        other_ = secondConnection();
        prepare();
    }

    // The store and the cursors afresh: header 1 with its total 200, its
    // line 1 and its note 1.
    void prepare()
    {
        closeTables();
        for (const char *table : {"Belege", "Positionen", "Vermerke"}) {
            if (database().tableExists(QLatin1String(table)))
                database().dropTable(QLatin1String(table));
        }
        createBelege(2);
        database().execute(QStringLiteral("UPDATE \"Belege\" SET \"Betrag\" = 200 WHERE \"BelegNr\" = 1"));
        database().createTable(positionenDef());
        database().createTable(vermerkeDef());
        database().execute(QStringLiteral("INSERT INTO \"Positionen\" VALUES (1, 1, 'alt')"));
        database().execute(QStringLiteral("INSERT INTO \"Vermerke\" VALUES (1, 1, 'erster')"));

        header_ = std::make_unique<Table>(database(), QStringLiteral("Belege"));
        source_ = std::make_unique<DataSource>(header_.get());
        lines_ = std::make_unique<Table>(database(), QStringLiteral("Positionen"));
        lines_->setMasterSource(source_.get(), QStringLiteral("BelegNr"), QStringLiteral("BelegNr"));
        notes_ = std::make_unique<Table>(database(), QStringLiteral("Vermerke"));
        notes_->setMasterSource(source_.get(), QStringLiteral("BelegNr"), QStringLiteral("BelegNr"));
        header_->open();
        lines_->open();
        notes_->open();
    }

    void TearDown() override
    {
        closeTables();
        other_.reset();
        StoreTest::TearDown();
    }

    void closeTables()
    {
        notes_.reset();
        lines_.reset();
        source_.reset();
        header_.reset();
    }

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
        try {
            PostGroup group;
            lines_->post();
            header_->edit();
            (*header_)["Betrag"].setAsFloat(400);
            (*header_)["Name"].setAsString(QStringLiteral("Summe"));
            header_->post();
            notes_->post();
            group.commit();
            return true;
        } catch (const std::exception &) {
            return false;
        }
    }

    QVariant stored(const QString &sql) { return Query::scalar(*other_, sql); }

    std::unique_ptr<Database> other_;
    std::unique_ptr<Table> header_;
    std::unique_ptr<DataSource> source_;
    std::unique_ptr<Table> lines_;
    std::unique_ptr<Table> notes_;
};

TEST_P(PostGroupTest, AllOrNothingWhateverRefusesAWrite)
{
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
        EXPECT_EQ(header_->state(), DatasetState::Browse);
        EXPECT_EQ((*header_)["Betrag"].asFloat(), 200);
        EXPECT_EQ((*header_)["BelegNr"].asInteger(), 1);
        // The line edited again is ours alone; the header is free again.
        Table otherLines(*other_, QStringLiteral("Positionen"));
        otherLines.open();
        EXPECT_THROW(otherLines.edit(), LockError);
        if (!holder) {
            Table otherHeader(*other_, QStringLiteral("Belege"));
            otherHeader.open();
            EXPECT_NO_THROW(otherHeader.edit());
            otherHeader.cancel();
        }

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
    lines_->post();
    { PostGroup inner; }
    EXPECT_THROW(group.commit(), Abort);
    EXPECT_EQ(stored(QStringLiteral("SELECT \"Text\" FROM \"Positionen\"")).toString(), QStringLiteral("alt"));
    EXPECT_EQ(lines_->state(), DatasetState::Edit);
}

RAZAZU_STORE_TESTS(PostGroupTest);
