/*
 * Checks how a table is searched and narrowed: findKey() for exact keys, findNearest() for the
 * closest one, setRange() for a stretch of an index, and locate() for values of freely chosen
 * fields. Each test fills its own small table with known rows, opens it and compares where the
 * cursor lands or which rows can be scrolled. Many checks depend on the position left by the call
 * before, so their order within a test matters.
 */
#include "StoreFixture.h"

using namespace db;

class SearchTest : public StoreTest
{
protected:
    // Positionen of documents 1..5 with 1..3 lines each (document n has
    // n % 3 + 1 lines).
    void createPositionen()
    {
        database().createTable(positionenDef());
        Transaction transaction(database());
        for (int beleg = 1; beleg <= 5; ++beleg) {
            for (int pos = 1; pos <= beleg % 3 + 1; ++pos)
                database().execute(QStringLiteral("INSERT INTO \"Positionen\" (\"BelegNr\", \"Pos\", \"Text\") VALUES (?, ?, ?)"),
                                   {beleg, pos, QStringLiteral("%1/%2").arg(beleg).arg(pos)});
        }
        transaction.commit();
    }

    // Reads the rows the table currently shows, so a range limits the result. The cursor is left
    // at the end; a caller that needs a certain record must move there afterwards.
    static QStringList texts(Table &table)
    {
        QStringList result;
        for (table.first(); !table.eof(); table.next())
            result << table["Text"].asString();
        return result;
    }
};

TEST_P(SearchTest, FindKeyOnWholeAndLeadingKey)
{
    createPositionen();
    // The name is given with the suffix .DB here and without it in the other tests; both have to
    // reach the table filled above.
    Table table(database(), QStringLiteral("Positionen.DB"));
    table.open();
    ASSERT_TRUE(table.findKey({3, 1}));
    EXPECT_EQ(table["Text"].asString(), QStringLiteral("3/1"));
    ASSERT_TRUE(table.findKey({4}));
    EXPECT_EQ(table["Text"].asString(), QStringLiteral("4/1")) << "first record of the leading key";
    ASSERT_TRUE(table.findKey({QStringLiteral("5")})) << "key values as text, as dialogs hand them";

    // The search for "5" left the cursor on 5/1, and the failed ones below must not move it.
    // Document 3 has a single line, so {3, 7} fails on its second value only.
    EXPECT_FALSE(table.findKey({9}));
    EXPECT_EQ(table["Text"].asString(), QStringLiteral("5/1")) << "a failed search leaves the cursor";
    EXPECT_FALSE(table.findKey({3, 7}));
    EXPECT_FALSE(table.findKey({QStringLiteral("99999999999")})) << "beyond the field's range";
    EXPECT_EQ(table["Text"].asString(), QStringLiteral("5/1"));
    // A number too large for the field is merely not found, but text that is no number throws, and
    // so does a third value for a key of two fields.
    EXPECT_THROW(table.findKey({QStringLiteral("x")}), ConversionError);
    EXPECT_THROW(table.findKey({1, 1, 1}), DatabaseError);
}

TEST_P(SearchTest, FindNearestGoesToTheNextKeyOrTheLastRecord)
{
    createBelege(0);
    for (int nr : {10, 20, 30, 2000000000})
        insertBeleg(nr, QStringLiteral("N%1").arg(nr));
    Table table(database(), QStringLiteral("Belege"));
    // A key that exists is hit itself (20 gives 20), otherwise the next higher one (12 gives 20,
    // 31 gives 2000000000). 99999999999 has no key above it and ends on the last record; its
    // negative counterpart lies below them all and ends on the first.
    table.open();
    // Numbers beyond the field's range (eleven digits typed) search from
    // the range's end.
    const QList<QPair<QVariant, int>> cases = {{12, 20},
                                               {20, 20},
                                               {-5, 10},
                                               {31, 2000000000},
                                               {QStringLiteral("12"), 20},
                                               {QStringLiteral("99999999999"), 2000000000},
                                               {qint64(-99999999999), 10}};
    for (const auto &c : cases) {
        table.findNearest({c.first});
        EXPECT_EQ(table["BelegNr"].asInteger(), c.second) << c.first.toString().toStdString();
    }
    // The record is removed by a statement past the open table, and the next search must already
    // do without it.
    database().execute(QStringLiteral("DELETE FROM \"Belege\" WHERE \"BelegNr\" = 2000000000"));
    table.findNearest({31});
    EXPECT_EQ(table["BelegNr"].asInteger(), 30) << "beyond the end: the last record";
}

TEST_P(SearchTest, RangesOnLeadingKeyFields)
{
    createPositionen();
    Table table(database(), QStringLiteral("Positionen"));
    table.open();
    // Both ends belong to the range, and a bound on BelegNr alone covers all lines of that
    // document: three of document 2 and one of document 3.
    table.setRange({2}, {3});
    EXPECT_EQ(texts(table), (QStringList{"2/1", "2/2", "2/3", "3/1"}));
    EXPECT_EQ(table.recordCount(), 4);
    EXPECT_TRUE(table.hasRange());
    EXPECT_FALSE(table.findKey({5})) << "outside the range";
    // The bounds are compared as whole keys, not field by field: 3/1 is inside although its Pos is
    // below 2, while 2/1 and 4/2 fall just outside.
    table.setRange({2, 2}, {4, 1});
    EXPECT_EQ(texts(table), (QStringList{"2/2", "2/3", "3/1", "4/1"}));
    table.last();
    EXPECT_EQ(table["Text"].asString(), QStringLiteral("4/1"));
    table.cancelRange();
    // 4/2 lay outside the range, so reaching it with next() shows that the limit is gone while the
    // position stayed.
    EXPECT_EQ(table["Text"].asString(), QStringLiteral("4/1")) << "cancelling keeps the record";
    table.next();
    EXPECT_EQ(table["Text"].asString(), QStringLiteral("4/2"));
    EXPECT_EQ(table.recordCount(), 11);
    table.setRange({1000}, {2000});
    EXPECT_TRUE(table.isEmpty());
}

// A range's count is the number of its records read one by one, whatever
// its shape: whole keys, the leading field only, both fields, one record,
// none, an end before its start, names with nulls on a case-insensitive
// index; it follows records added and removed.
TEST_P(SearchTest, RangeCountsAgreeWithTheRecordsRead)
{
    createPositionen();
    // Counts by scrolling, which is the yardstick for recordCount() below. It leaves the cursor at
    // the end.
    auto gelesen = [](Table &table) {
        int rows = 0;
        for (table.first(); !table.eof(); table.next())
            ++rows;
        return rows;
    };
    Table positionen(database(), QStringLiteral("Positionen"));
    positionen.open();
    const QList<std::pair<QVariantList, QVariantList>> bereiche{
        {{2}, {3}}, {{2, 2}, {4, 1}}, {{1}, {5}}, {{4, 2}, {4, 2}}, {{6}, {9}}, {{4}, {2}}, {{0}, {1}},
    };
    for (const auto &[von, bis] : bereiche) {
        positionen.setRange(von, bis);
        EXPECT_EQ(positionen.recordCount(), gelesen(positionen)) << von.size() << " / " << bis.size();
    }
    // The range starts with 2/1, 2/2, 2/3 and 3/1. One record enters and one leaves, so 2/2, 2/3,
    // 3/1 and 3/9 remain, again 4. Both changes bypass the table, hence the refresh().
    positionen.setRange({2}, {3});
    database().execute(QStringLiteral("INSERT INTO \"Positionen\" (\"BelegNr\", \"Pos\", \"Text\") VALUES (3, 9, '3/9')"));
    database().execute(QStringLiteral("DELETE FROM \"Positionen\" WHERE \"BelegNr\" = 2 AND \"Pos\" = 1"));
    positionen.refresh();
    EXPECT_EQ(positionen.recordCount(), 4);
    EXPECT_EQ(gelesen(positionen), 4);

    createBelege(0);
    int nr = 0;
    for (const char *name : {"Meier", "", "müller", "MEYER", "", "Schmidt"})
        insertBeleg(++nr, QString::fromUtf8(name));
    Table belege(database(), QStringLiteral("Belege"));
    // With this index chosen, the bounds given to setRange() are names and no longer document
    // numbers.
    belege.setIndexName(QStringLiteral("iName"));
    belege.open();
    for (const auto &[von, bis] : QList<std::pair<QString, QString>>{
             {QStringLiteral("meier"), QStringLiteral("MEYER")}, {QString(), QStringLiteral("m")},
             {QStringLiteral("n"), QStringLiteral("zz")}}) {
        belege.setRange({von}, {bis});
        EXPECT_EQ(belege.recordCount(), gelesen(belege)) << von.toStdString() << " / " << bis.toStdString();
    }
}

TEST_P(SearchTest, RangeOnCaseInsensitiveIndex)
{
    createBelege(0);
    int nr = 0;
    for (const char *name : {"Meier", "müller", "Müller", "MEYER", "Schmidt", "meier"})
        insertBeleg(++nr, QString::fromUtf8(name));
    Table table(database(), QStringLiteral("Belege"));
    table.setIndexName(QStringLiteral("iName"));
    table.open();
    table.setRange({QStringLiteral("meier")}, {QStringLiteral("MEYER")});
    QList<int> found;
    for (table.first(); !table.eof(); table.next())
        found << table["BelegNr"].asInteger();
    // Without regard to case, Meier (1) and meier (6) are the same key and come in the order of
    // their numbers, followed by MEYER (4). Both spellings of müller and Schmidt sort behind the
    // upper bound.
    EXPECT_EQ(found, (QList<int>{1, 6, 4}));
}

TEST_P(SearchTest, LocateWholeOrPartialWithOrWithoutCase)
{
    createBelege(0);
    int nr = 0;
    for (const char *name : {"Bäcker KG", "bäcker GmbH", "Becker", "100% Bio", "A_B", "O'Neill"})
        insertBeleg(++nr, QString::fromUtf8(name));
    Table table(database(), QStringLiteral("Belege"));
    table.open();
    // The first option ignores case, the second accepts the beginning of the value: "becker" finds
    // record 3 only with the first, "Bäcker" finds "Bäcker KG" only with the second.
    struct Case
    {
        const char *text;
        LocateOptions options;
        int expected;   // 0: not found
    };
    // The characters % and _ are wildcards in an SQL LIKE but must count as plain text here:
    // "100_" may not find "100% Bio". "BÄCKER" shows that case is ignored for umlauts too, and
    // that the first of several matches wins.
    const Case cases[] = {
        {"Becker", {}, 3},
        {"becker", {}, 0},
        {"becker", {true, false}, 3},
        {"Bäcker", {false, true}, 1},
        {"BÄCKER", {true, true}, 1},
        {"bäcker G", {false, true}, 2},
        {"bäcker g", {false, true}, 0},
        {"100%", {false, true}, 4},
        {"100_", {false, true}, 0},
        {"A_", {false, true}, 5},
        {"AX", {false, true}, 0},
        {"o'neill", {true, false}, 6},
    };
    for (const Case &c : cases) {
        // Starts each case from the same record, not from the one the previous case found.
        table.first();
        const bool found = table.locate(QStringLiteral("name"), {QString::fromUtf8(c.text)}, c.options);
        EXPECT_EQ(found, c.expected != 0) << c.text;
        if (c.expected != 0) {
            EXPECT_EQ(table["BelegNr"].asInteger(), c.expected) << c.text;
        }
    }
    // Several fields are separated by semicolons and take one value each. The name is written
    // "name" above and "Name" here; the case of a field name makes no difference.
    EXPECT_TRUE(table.locate(QStringLiteral("BelegNr;Name"), {4, QStringLiteral("100% Bio")}));
    EXPECT_THROW(table.locate(QStringLiteral("Unbekannt"), {1}), DatabaseError);
}

RAZAZU_STORE_TESTS(SearchTest);
