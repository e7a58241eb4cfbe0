#include "StoreFixture.h"

#include "platform/db/DataSource.h"

using namespace db;

// Where the current record stands among how many, as a scroll bar needs it,
// without counting every record.
class ExtentTest : public StoreTest
{
};

// Numbered documents, as every register holds them: the extent is the exact
// one anywhere, with or without a range or filter.
TEST_P(ExtentTest, NumberedRecordsStandWhereTheyAreCounted)
{
    createBelege(1000);
    Table table(database(), QStringLiteral("Belege"));
    table.open();
    struct Case
    {
        int key;
        int position;
        int count;
    };
    const auto check = [&](const char *restriction, std::initializer_list<Case> cases) {
        for (const Case &c : cases) {
            ASSERT_TRUE(table.findKey({c.key})) << restriction << " " << c.key;
            const Table::RecordExtent extent = table.recordExtent();
            EXPECT_EQ(extent.position, c.position) << restriction << " " << c.key;
            EXPECT_EQ(extent.count, c.count) << restriction << " " << c.key;
            EXPECT_EQ(extent.position, table.recNo()) << restriction << " " << c.key;
            EXPECT_EQ(extent.count, table.recordCount()) << restriction << " " << c.key;
        }
    };
    check("whole", {{1, 1, 1000}, {50, 50, 1000}, {101, 101, 1000}, {500, 500, 1000}, {950, 950, 1000}, {1000, 1000, 1000}});
    table.setRange({100}, {900});
    check("range", {{100, 1, 801}, {150, 51, 801}, {500, 401, 801}, {900, 801, 801}});
    table.cancelRange();
    table.setFilter(QStringLiteral("BelegNr < 700"));
    table.setFiltered(true);
    check("filter", {{1, 1, 699}, {350, 350, 699}, {699, 699, 699}});
}

// A few records are counted exactly; an order by text with gaps in its
// values, and a record without a value at its start, gives a close
// estimate: the current record among them, the ends right.
TEST_P(ExtentTest, FewRecordsExactlyAndATextOrderPlausibly)
{
    database().createTable(belegeDef());
    {
        Transaction transaction(database());
        for (int i = 1; i <= 100; ++i)
            insertBeleg(i, QStringLiteral("Name %1").arg(i * 7 % 100, 4, 10, QLatin1Char('0')));
        transaction.commit();
    }
    Table table(database(), QStringLiteral("Belege"));
    table.open();
    table.setIndexName(QStringLiteral("iName"));
    for (table.first(); !table.eof(); table.moveBy(37)) {
        const Table::RecordExtent extent = table.recordExtent();
        EXPECT_TRUE(extent.exact);
        EXPECT_EQ(extent.position, table.recNo());
        EXPECT_EQ(extent.count, 100);
    }

    {
        Transaction transaction(database());
        for (int i = 101; i <= 3000; ++i)
            insertBeleg(i, QStringLiteral("Name %1").arg(i * 13 % 5000, 4, 10, QLatin1Char('0')));
        // A master record without a name sorts before all others.
        insertBeleg(2000000000, QString());
        transaction.commit();
    }
    table.refresh();
    table.first();
    EXPECT_EQ(table.recordExtent().position, 1);
    table.last();
    const Table::RecordExtent last = table.recordExtent();
    EXPECT_EQ(last.position, last.count);
    table.findNearest({QStringLiteral("Name 2500")});
    const Table::RecordExtent middle = table.recordExtent();
    EXPECT_FALSE(middle.exact);
    const int position = table.recNo();
    EXPECT_NEAR(middle.position, position, 300);
    EXPECT_NEAR(middle.count, 3000, 600);
    EXPECT_LT(middle.position, middle.count);
}

// Detail records follow their master; a filter routine leaves the extent
// unknown, as nothing but reading every record could tell it.
TEST_P(ExtentTest, DetailRecordsAndFilterRoutines)
{
    createBelege(3);
    database().createTable(positionenDef());
    {
        Transaction transaction(database());
        for (int pos = 1; pos <= 500; ++pos)
            database().execute(QStringLiteral("INSERT INTO \"Positionen\" (\"BelegNr\", \"Pos\", \"Text\") VALUES (2, ?, 'x')"), {pos});
        transaction.commit();
    }
    Table belege(database(), QStringLiteral("Belege"));
    belege.open();
    DataSource source(&belege);
    Table positionen(database(), QStringLiteral("Positionen"));
    positionen.setMasterSource(&source, QStringLiteral("BelegNr"), QStringLiteral("BelegNr"));
    positionen.open();
    EXPECT_EQ(positionen.recordExtent().count, 0);
    belege.findKey({2});
    positionen.moveBy(249);
    const Table::RecordExtent extent = positionen.recordExtent();
    EXPECT_EQ(extent.position, 250);
    EXPECT_EQ(extent.count, 500);

    positionen.onFilterRecord.add([](Table &) { return true; });
    positionen.setFiltered(true);
    EXPECT_EQ(positionen.recordExtent().count, 0);
    EXPECT_EQ(positionen.recordExtent().position, 0);
}

RAZAZU_STORE_TESTS(ExtentTest);
