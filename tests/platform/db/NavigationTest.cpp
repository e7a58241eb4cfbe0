/*
 * Checks how a Table cursor moves through stored records: stepping, jumping, finding by key,
 * switching index, refreshing and returning to bookmarks. Most tests number their records from 1
 * without gaps, so a key doubles as the expected position and a wrong step shows up as a wrong
 * number. Several set a small window with setWindowRows, so that the cursor has to cross window
 * edges on the way. Forward walks end on eof and backward walks on bof, and both flags turn true
 * when a step fails to move, not on arrival at the outermost record.
 */
#include "StoreFixture.h"

#include "platform/db/Query.h"

#include <algorithm>
#include <functional>
#include <tuple>

using namespace db;

class NavigationTest : public StoreTest
{
};

TEST_P(NavigationTest, WalksAThousandRowsInKeyOrderBothWays)
{
    createBelege(1000);
    // 1000 is not a multiple of 7, so the records do not divide evenly into windows of that size.
    for (int windowRows : {0, 7}) {
        SCOPED_TRACE(windowRows);
        Table table(database(), QStringLiteral("Belege"));
        table.setWindowRows(windowRows);
        table.open();
        EXPECT_TRUE(table.bof());
        int expected = 1;
        // The step from 999 to 1000 leaves eof false, so record 1000 is still checked inside the
        // loop. The next call after it cannot move and sets eof, which leaves expected at 1001.
        while (!table.eof()) {
            ASSERT_EQ(table.fieldByName(QStringLiteral("belegnr")).asInteger(), expected);
            ++expected;
            table.next();
        }
        EXPECT_EQ(expected, 1001);
        EXPECT_EQ(table["BelegNr"].asInteger(), 1000) << "next at the end stays on the last record";

        // last() sets eof at once, unlike arriving on the last record by next(). The way back
        // mirrors the way forward: record 1 is checked, the following prior() sets bof, and
        // expected ends at 0.
        table.last();
        EXPECT_TRUE(table.eof());
        expected = 1000;
        while (!table.bof()) {
            ASSERT_EQ(table["BelegNr"].asInteger(), expected);
            --expected;
            table.prior();
        }
        EXPECT_EQ(expected, 0);
        EXPECT_EQ(table.recordCount(), 1000);
    }
}

TEST_P(NavigationTest, MovesAcrossWindowsFromAFoundRecord)
{
    createBelege(1000);
    Table table(database(), QStringLiteral("Belege"));
    table.setWindowRows(10);
    table.open();
    ASSERT_TRUE(table.findKey({500}));
    // moveBy returns the distance really moved, with its sign. From 500 it goes to 200 and then to
    // 900; from there a request for 500 gets 100, because the table ends at 1000, and a cut-off
    // move sets eof.
    EXPECT_EQ(table.moveBy(-300), -300);
    EXPECT_EQ(table["BelegNr"].asInteger(), 200);
    EXPECT_EQ(table.moveBy(700), 700);
    EXPECT_EQ(table["BelegNr"].asInteger(), 900);
    EXPECT_EQ(table.moveBy(500), 100);
    EXPECT_TRUE(table.eof());
    EXPECT_EQ(table.recNo(), 1000);
    table.findKey({37});
    EXPECT_EQ(table.recNo(), 37);
    EXPECT_FALSE(table.bof());
    // Record 37 has 36 records before it, so the move stops at record 1 with -36 and sets bof.
    EXPECT_EQ(table.moveBy(-100), -36);
    EXPECT_TRUE(table.bof());
    // Back and forth around a window edge, reading the same records again.
    for (int round = 0; round < 3; ++round) {
        // 25 steps from record 1 lead past two windows of 10 rows to record 26. Each round must
        // give the same records, whether they are still held or have to be read again.
        EXPECT_EQ(table.moveBy(25), 25);
        EXPECT_EQ(table["BelegNr"].asInteger(), 26);
        EXPECT_EQ(table.moveBy(-25), -25);
        EXPECT_EQ(table["BelegNr"].asInteger(), 1);
    }
}

// The position is counted from whichever end is nearer; both must agree,
// also inside a range, whose records alone count.
TEST_P(NavigationTest, RecordNumberFromEitherEnd)
{
    createBelege(1000);
    Table table(database(), QStringLiteral("Belege"));
    table.open();
    // The keys sit at both ends, in the middle and around 256 records from either end: 255, 256
    // and 257 have nearly as many records before them as 745, 744 and 743 have after them.
    for (int key : {1, 2, 255, 256, 257, 500, 743, 744, 745, 999, 1000}) {
        ASSERT_TRUE(table.findKey({key}));
        EXPECT_EQ(table.recNo(), key) << key;
    }
    // Both bounds belong to the range, so it holds 801 records: key 100 is number 1, key 500 is
    // number 401 and key 900 is number 801.
    table.setRange({100}, {900});
    for (int key : {100, 101, 500, 899, 900}) {
        ASSERT_TRUE(table.findKey({key}));
        EXPECT_EQ(table.recNo(), key - 99) << key;
    }
}

// Whether a record comes before or after the current one, wherever the
// cursor's window starts and ends and however the cursor got there; a
// range's ends count as the table's.
TEST_P(NavigationTest, FirstAndLastRecordAreKnownWithoutMoving)
{
    createBelege(20);
    for (int windowRows : {0, 2}) {
        SCOPED_TRACE(windowRows);
        Table table(database(), QStringLiteral("Belege"));
        table.setWindowRows(windowRows);
        table.open();
        EXPECT_TRUE(table.atFirstRecord());
        EXPECT_FALSE(table.atLastRecord());
        table.last();
        EXPECT_TRUE(table.atLastRecord());
        EXPECT_FALSE(table.atFirstRecord());
        // Back to the first record by single steps: not at bof, yet first.
        while (table["BelegNr"].asInteger() > 1)
            table.prior();
        // The loop stopped on reaching record 1, so no prior() has failed yet. bof is therefore
        // false although no record comes before this one; atFirstRecord answers that question
        // instead.
        EXPECT_FALSE(table.bof());
        EXPECT_TRUE(table.atFirstRecord());
        EXPECT_EQ(table["BelegNr"].asInteger(), 1) << "asking does not move";
        // A found record can be the last one without any call to last() or a failed next().
        ASSERT_TRUE(table.findKey({20}));
        EXPECT_TRUE(table.atLastRecord());
        ASSERT_TRUE(table.findKey({2}));
        EXPECT_FALSE(table.atFirstRecord());
        // Two steps from 5 reach 7, the range's end. Records 8 to 20 still exist in the table but
        // must not count as following it.
        table.setRange({5}, {7});
        table.first();
        table.next();
        table.next();
        EXPECT_TRUE(table.atLastRecord());
        table.prior();
        table.prior();
        EXPECT_TRUE(table.atFirstRecord());
        EXPECT_EQ(table["BelegNr"].asInteger(), 5);
    }
    Table leer(database(), QStringLiteral("Belege"));
    leer.open();
    // No record lies between 100 and 200. With nothing before or after the cursor, both answers
    // are true.
    leer.setRange({100}, {200});
    EXPECT_TRUE(leer.atFirstRecord());
    EXPECT_TRUE(leer.atLastRecord());
}

TEST_P(NavigationTest, EmptyTableIsBofAndEof)
{
    createBelege(0);
    Table table(database(), QStringLiteral("Belege"));
    table.open();
    EXPECT_TRUE(table.isEmpty());
    EXPECT_TRUE(table.bof());
    EXPECT_TRUE(table.eof());
    // Without a current record a field reads as null, and as 0 when asked for a number. Moving
    // must do no harm either.
    EXPECT_TRUE(table["Name"].isNull());
    EXPECT_EQ(table["BelegNr"].asInteger(), 0);
    table.next();
    table.last();
    EXPECT_EQ(table.recordCount(), 0);
}

TEST_P(NavigationTest, SecondaryIndexOrderWithEmptyValuesAndCase)
{
    createBelege(0);
    // Names with blanks (null), equal names in different case: the key
    // decides among equal names, blanks come first.
    const QList<QPair<int, QString>> rows = {{1, "beta"}, {2, QString()}, {3, "Alpha"}, {4, "BETA"},
                                             {5, QString()}, {6, "alpha"}, {7, "Gamma"}};
    for (const auto &row : rows)
        insertBeleg(row.first, row.second);
    Table table(database(), QStringLiteral("Belege"));
    // The index name is written in lower case here and as iName elsewhere; both must find the same
    // index.
    table.setIndexName(QStringLiteral("iname"));
    table.setWindowRows(2);
    table.open();
    // The key decides among equal names, yet it is not listed as a field of the index.
    EXPECT_EQ(table.indexFields(), QStringList{QStringLiteral("Name")});
    // Nulls 2 and 5 come first, then Alpha/alpha (3, 6), beta/BETA (1, 4) and Gamma (7). With
    // windows of two rows, a step has to go on correctly from a null name as well as from one of
    // several equal names.
    const QList<int> expected = {2, 5, 3, 6, 1, 4, 7};
    QList<int> forward;
    for (; !table.eof(); table.next())
        forward << table["BelegNr"].asInteger();
    EXPECT_EQ(forward, expected);
    QList<int> backward;
    for (table.last(); !table.bof(); table.prior())
        backward.prepend(table["BelegNr"].asInteger());
    EXPECT_EQ(backward, expected);

    // Stepping from each record in turn, both ways, whatever was read before.
    for (int i = 0; i < expected.size(); ++i) {
        // locate searches by a field that is not part of the current index and so places the
        // cursor afresh for each round.
        ASSERT_TRUE(table.locate(QStringLiteral("BelegNr"), {expected[i]}));
        if (i + 1 < expected.size()) {
            table.next();
            EXPECT_EQ(table["BelegNr"].asInteger(), expected[i + 1]);
            // Undoes the step forward, so that the backward check below starts from record i
            // again.
            table.prior();
        }
        if (i > 0) {
            table.prior();
            EXPECT_EQ(table["BelegNr"].asInteger(), expected[i - 1]);
        }
    }
    // Of the two equal names the search gives the first in index order, 3 rather than 6.
    ASSERT_TRUE(table.findKey({QStringLiteral("ALPHA")}));
    EXPECT_EQ(table["BelegNr"].asInteger(), 3);
}

TEST_P(NavigationTest, SwitchingTheIndexKeepsTheCurrentRecord)
{
    createBelege(0);
    insertBeleg(1, QStringLiteral("Zacharias"));
    insertBeleg(2, QStringLiteral("Anton"));
    insertBeleg(3, QStringLiteral("Moritz"));
    Table table(database(), QStringLiteral("Belege"));
    table.open();
    ASSERT_TRUE(table.findKey({3}));
    // By name the order is Anton (2), Moritz (3), Zacharias (1). The cursor stays on 3, and its
    // next record is now 1 instead of the end of the table.
    table.setIndexName(QStringLiteral("iName"));
    EXPECT_EQ(table["BelegNr"].asInteger(), 3);
    table.next();
    EXPECT_EQ(table["Name"].asString(), QStringLiteral("Zacharias"));
    // Back in key order the current record 1 is the first, so prior() cannot move and sets bof.
    table.setIndexFieldNames(QStringLiteral("BelegNr"));
    EXPECT_EQ(table["BelegNr"].asInteger(), 1);
    table.prior();
    EXPECT_TRUE(table.bof());
    // An unknown index throws and leaves the cursor on its record.
    EXPECT_THROW(table.setIndexName(QStringLiteral("gibtsnicht")), DatabaseError);
    EXPECT_EQ(table["BelegNr"].asInteger(), 1);
}

// One step at a time through a case-insensitive index, names equal but for
// their case going by number, forwards and back.
TEST_P(NavigationTest, ACaseInsensitiveIndexIsWalkedInItsOrderBothWays)
{
    createBelege(0);
    const std::pair<int, const char *> belege[] = {{5, "meier"}, {2, "Meier"}, {9, "MEIER"},
                                                   {4, "anton"}, {1, "Zoe"},   {7, "Bernd"}};
    for (const auto &[nummer, name] : belege)
        insertBeleg(nummer, QString::fromLatin1(name));
    Table table(database(), QStringLiteral("Belege"));
    table.open();
    table.setIndexName(QStringLiteral("iName"));
    // anton 4, Bernd 7, then the three spellings of meier by number (2, 5, 9), then Zoe 1. An
    // order that told case apart would split the meier group.
    const QList<qint64> ordnung{4, 7, 2, 5, 9, 1};
    QList<qint64> vor;
    for (table.first(); !table.eof(); table.next())
        vor << table["BelegNr"].asInteger();
    EXPECT_EQ(vor, ordnung);
    QList<qint64> zurueck;
    for (table.last(); !table.bof(); table.prior())
        zurueck.prepend(table["BelegNr"].asInteger());
    EXPECT_EQ(zurueck, ordnung);
    // No name equals MEI, so the cursor lands on the first one that follows it in index order:
    // Meier, number 2.
    table.findNearest({QStringLiteral("MEI")});
    EXPECT_EQ(table["BelegNr"].asInteger(), 2);
    table.next();
    EXPECT_EQ(table["BelegNr"].asInteger(), 5);
}

TEST_P(NavigationTest, CursorsSeeEachOthersPostsAfterRefresh)
{
    createBelege(3);
    Table first(database(), QStringLiteral("Belege"));
    Table second(database(), QStringLiteral("Belege"));
    first.open();
    second.open();
    second.findKey({2});
    first.findKey({2});
    first["Name"].setAsString(QStringLiteral("geändert"));
    first.post();
    first.append();
    first["BelegNr"].setAsInteger(4);
    first.post();
    // Both cursors use the same connection, yet the second keeps showing the values it has read
    // until it is refreshed.
    EXPECT_EQ(second["Name"].asString(), QStringLiteral("Name2")) << "before refresh";
    second.refresh();
    EXPECT_EQ(second["Name"].asString(), QStringLiteral("geändert"));
    EXPECT_EQ(second.recordCount(), 4);

    // Another workstation: a connection of its own.
    auto other = secondConnection();
    Table remote(*other, QStringLiteral("Belege"));
    remote.open();
    remote.findKey({2});
    remote.remove();
    // The second cursor stood on record 2, which is gone from the store, so refresh moves it on to
    // 3.
    second.refresh();
    EXPECT_EQ(second["BelegNr"].asInteger(), 3) << "a deleted record gives way to the next";
}

TEST_P(NavigationTest, BookmarksReturnToTheRecord)
{
    createBelege(100);
    Table table(database(), QStringLiteral("Belege"));
    table.open();
    table.findKey({42});
    const Bookmark mark = table.bookmark();
    table.last();
    ASSERT_TRUE(table.gotoBookmark(mark));
    EXPECT_EQ(table["BelegNr"].asInteger(), 42);
    table.next();
    EXPECT_EQ(table["BelegNr"].asInteger(), 43);
    table.findKey({42});
    // Removing 42 puts the cursor on 43. The bookmark belongs to the record and not to its
    // position, so it now fails, and the failed jump leaves the cursor where it was.
    table.remove();
    EXPECT_FALSE(table.gotoBookmark(mark));
    EXPECT_EQ(table["BelegNr"].asInteger(), 43);
}

// A reader that moves away to read others comes back from the rows the
// cursor holds, or from the store where they no longer hold the record; the
// cursor reads on from there either way.
TEST_P(NavigationTest, ReturningToARecordLeftAMomentAgo)
{
    createBelege(100);
    const struct
    {
        int windowRows;
        int start;
        int away;   // records moved away before returning
    } cases[] = {{0, 1, 0}, {0, 1, 20}, {0, 50, -20}, {0, 100, -30}, {4, 50, 30}, {4, 50, -30}, {2, 1, 99}};
    // The cases cover not moving at all, moves in both directions, starts on the first and last
    // record, and distances well beyond windows of 2 and 4 rows.
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.windowRows << " " << c.start << " " << c.away);
        Table table(database(), QStringLiteral("Belege"));
        table.setWindowRows(c.windowRows);
        table.open();
        ASSERT_TRUE(table.findKey({c.start}));
        const Bookmark mark = table.bookmark();
        table.moveBy(c.away);
        ASSERT_TRUE(table.returnTo(mark));
        EXPECT_EQ(table["BelegNr"].asInteger(), c.start);
        // Returning clears both flags, even on record 1 or 100; the step that follows has to find
        // the end by itself.
        EXPECT_FALSE(table.bof() || table.eof());
        table.next();
        // From record 100 the step cannot move, so the number stays 100 and eof turns true; from
        // 50 it gives 51 and eof stays false.
        EXPECT_EQ(table["BelegNr"].asInteger(), std::min(c.start + 1, 100));
        EXPECT_EQ(table.eof(), c.start == 100);
        // The same mark is used again after a step, now to check the other direction. At record 1,
        // prior() stays put and sets bof.
        ASSERT_TRUE(table.returnTo(mark));
        table.prior();
        EXPECT_EQ(table["BelegNr"].asInteger(), std::max(c.start - 1, 1));
        EXPECT_EQ(table.bof(), c.start == 1);
    }
    Table table(database(), QStringLiteral("Belege"));
    table.setWindowRows(4);
    table.open();
    ASSERT_TRUE(table.findKey({10}));
    const Bookmark gone = table.bookmark();
    table.remove();
    // Moves far from the removed record, so that a cursor left in place by the failed return can
    // be told from one that went back near 10.
    table.findKey({60});
    EXPECT_FALSE(table.returnTo(gone)) << "a record no longer held nor stored";
    EXPECT_EQ(table["BelegNr"].asInteger(), 60);
}

TEST_P(NavigationTest, TablesWithoutKeyKeepTheirInsertionOrder)
{
    TableDef def;
    def.name = QStringLiteral("Protokoll");
    def.fields = {{QStringLiteral("Zeile"), FieldType::Alpha, 40}};
    database().createTable(def);
    Table table(database(), QStringLiteral("Protokoll"));
    table.open();
    // "a" is stored twice. With no key to tell the two rows apart, each must still be a record of
    // its own.
    for (const char *line : {"c", "a", "b", "a"}) {
        table.append();
        table["Zeile"].setAsString(QString::fromLatin1(line));
        table.post();
    }
    QStringList lines;
    for (table.first(); !table.eof(); table.next())
        lines << table["Zeile"].asString();
    EXPECT_EQ(lines, (QStringList{"c", "a", "b", "a"}));
    table.first();
    table.next();
    // Changes the first "a" to "x". Its place in the order must stay, and the other "a" must
    // remain untouched.
    table.edit();
    table["Zeile"].setAsString(QStringLiteral("x"));
    table.post();
    table.next();
    // The cursor went from the edited row to "b", which is the one removed here.
    table.remove();
    lines.clear();
    for (table.first(); !table.eof(); table.next())
        lines << table["Zeile"].asString();
    EXPECT_EQ(lines, (QStringList{"c", "x", "a"}));
}

// A table without key in the order of case-insensitive indexes whose fields
// hold nulls, empty texts and whole duplicate rows: the walk, and the
// record number of every record reached without walking (counted from
// either end, with a filter), follow nulls first, then the empty text, then
// the text regardless of case, and insertion among equals.
TEST_P(NavigationTest, RecordNumbersWithoutKeyAmongNullsEmptiesAndDuplicates)
{
    TableDef def;
    def.name = QStringLiteral("Waren");
    def.fields = {{QStringLiteral("Nr"), FieldType::Long},
                  {QStringLiteral("A"), FieldType::Alpha, 8},
                  {QStringLiteral("B"), FieldType::Alpha, 8}};
    // Both indexes ignore case; the second is walked in descending order, as its comparison below
    // shows.
    def.indexes = {{QStringLiteral("iAB"), {QStringLiteral("A"), QStringLiteral("B")}, false, true},
                   {QStringLiteral("iB"), {QStringLiteral("B")}, false, true, true}};
    database().createTable(def);
    // A null and an empty text are different values here and must sort apart, so both are stored.
    const QVariant none;
    const QVariant empty = QStringLiteral("");
    // A repeats its kind every 5 rows and B every 3, while the "k" texts also depend on n % 7.
    // Rows 105 apart therefore have equal A and B: rows 4 and 109 both hold "k4" and an empty
    // text.
    auto a = [&](int n) -> QVariant {
        switch (n % 5) {
        case 0: return none;
        case 1: return empty;
        case 2: return QStringLiteral("x");
        case 3: return QStringLiteral("X");
        default: return QStringLiteral("k%1").arg(n % 7);
        }
    };
    auto b = [&](int n) -> QVariant {
        return n % 3 == 0 ? none : n % 3 == 1 ? empty : QVariant(QStringLiteral("y"));
    };
    constexpr int rows = 700;
    {
        // The block ends the transaction before the first cursor is opened on the rows.
        Transaction transaction(database());
        for (int n = 0; n < rows; ++n)
            database().execute(QStringLiteral("INSERT INTO \"Waren\" (\"Nr\", \"A\", \"B\") VALUES (?, ?, ?)"),
                               {n, a(n), b(n)});
        transaction.commit();
    }
    // Null before empty before text; the text without regard to case.
    auto rank = [](const QVariant &value) {
        // The first number puts the kinds in order and the lowered text decides within a kind:
        // null gives (0, ""), "" gives (1, "") and both "x" and "X" give (2, "x").
        return std::make_pair(value.isNull() ? 0 : value.toString().isEmpty() ? 1 : 2, value.toString().toLower());
    };
    // before and shown take row numbers and work out the values through a and b, so the expected
    // order does not depend on anything read from the store.
    struct Case
    {
        const char *index;
        const char *filter;
        std::function<bool(int, int)> before;
        std::function<bool(int)> shown;
    };
    const QList<Case> cases = {
        {"iAB", "", [&](int x, int y) {
             // The row number comes last and settles ties by insertion: rows 2 and 8 hold x and X
             // with the same B, so 2 precedes 8. Row 3 precedes both, because its B is null.
             return std::make_tuple(rank(a(x)), rank(b(x)), x) < std::make_tuple(rank(a(y)), rank(b(y)), y);
         }, [](int) { return true; }},
        {"iB", "", [&](int x, int y) {
             // The greater-than turns the whole order round, insertion included: row 698, the last
             // with "y", comes first, and row 0, the first with a null, comes last.
             return std::make_pair(rank(b(x)), x) > std::make_pair(rank(b(y)), y);
         }, [](int) { return true; }},
        {"iAB", "Nr >= 350", [&](int x, int y) {
             // The order is the same as in the first case, but 350 rows are left, and record
             // numbers must count those alone.
             return std::make_tuple(rank(a(x)), rank(b(x)), x) < std::make_tuple(rank(a(y)), rank(b(y)), y);
         }, [](int n) { return n >= 350; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.index) + " " + c.filter);
        QList<int> expected;
        for (int n = 0; n < rows; ++n) {
            if (c.shown(n))
                expected << n;
        }
        // std::sort does not keep equal elements in place; the row number in each comparison
        // leaves no two rows equal, so the result is fixed.
        std::sort(expected.begin(), expected.end(), c.before);
        Table table(database(), QStringLiteral("Waren"));
        table.setIndexName(QString::fromLatin1(c.index));
        table.setWindowRows(16);
        if (*c.filter) {
            table.setFilter(QString::fromLatin1(c.filter));
            table.setFiltered(true);
        }
        table.open();
        QList<int> walked;
        QList<Bookmark> marks;
        // A bookmark is kept for each record in walking order, so marks[i] belongs to expected[i].
        for (; !table.eof(); table.next()) {
            walked << table["Nr"].asInteger();
            marks << table.bookmark();
        }
        // Stops the test on a difference, since the loop below relies on both lists having the
        // same length and order.
        ASSERT_EQ(walked, expected);
        QList<int> backward;
        for (table.last(); !table.bof(); table.prior())
            backward.prepend(table["Nr"].asInteger());
        ASSERT_EQ(backward, expected);
        for (int i = 0; i < marks.size(); ++i) {
            // Jumping by bookmark makes recNo work out the position without a walk leading up to
            // it. In the descending case, the mark of row 698 must give 1 and that of row 0 must
            // give 700.
            ASSERT_TRUE(table.gotoBookmark(marks[i]));
            ASSERT_EQ(table.recNo(), i + 1) << "Nr " << expected[i];
        }
    }
}

RAZAZU_STORE_TESTS(NavigationTest);
