/*
 * Checks that a read in progress, by query or by table cursor, delivers its rows complete and in
 * order while the same connection changes the tables under it. SetUp fills a head table and two
 * lines per head; each test then walks the heads, notes a number before writing for it, and
 * compares the list at the end. Two tests share one loop, with and without a transaction. The
 * other two scan through a small window, one committing its writes, the other rolling them back
 * row by row.
 */
#include "StoreFixture.h"

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"

#include <optional>

using namespace db;

// A read still running while the same connection writes: every row must
// still come, inside a transaction and outside one.
class InterleavedReadTest : public StoreTest
{
protected:
    static constexpr int rowCount = 6;

    void SetUp() override
    {
        StoreTest::SetUp();
        // A skip in the base SetUp only returns from that function, so this one has to stop by
        // itself.
        if (IsSkipped())
            return;
        createBelege(rowCount);
        database().createTable(positionenDef());
        Table positionen(database(), QStringLiteral("Positionen"));
        positionen.open();
        for (int nr = 1; nr <= rowCount; ++nr) {
            for (int pos = 1; pos <= 2; ++pos) {
                positionen.append();
                positionen["BelegNr"].setAsInteger(nr);
                positionen["Pos"].setAsInteger(pos);
                positionen.post();
            }
        }
    }

    // What a range delete does per document: the head found and renamed,
    // its lines removed through a linked cursor, the head removed, a row
    // posted elsewhere and one removed by a statement.
    void writeFor(int nr, Table &belege, Table &lines, Table &positionen)
    {
        // A failed ASSERT leaves only this helper; the caller's loop goes on with the next row.
        ASSERT_TRUE(belege.locate(QStringLiteral("BelegNr"), {nr}));
        belege.edit();
        belege["Name"].setAsString(QStringLiteral("weg"));
        belege.post();
        // The linked cursor follows the head that locate chose, so its lines must go before the
        // head does.
        while (lines.recordCount() > 0) {
            lines.first();
            lines.remove();
        }
        belege.remove();
        positionen.append();
        positionen["BelegNr"].setAsInteger(nr + 100);
        positionen["Pos"].setAsInteger(1);
        positionen.post();
        Query added(database(), QStringLiteral("DELETE FROM \"Positionen\" WHERE \"BelegNr\" = ?"));
        added.bind(0, nr + 100);
        EXPECT_EQ(added.exec(), 1);
    }

    // Ascending like the reads, so comparing with it catches a row skipped, doubled or out of
    // order.
    QList<int> all() const
    {
        QList<int> numbers;
        for (int nr = 1; nr <= rowCount; ++nr)
            numbers << nr;
        return numbers;
    }

    void readWhileWriting(bool inTransaction)
    {
        Table belege(database(), QStringLiteral("Belege"));
        belege.open();
        DataSource source(&belege);
        Table lines(database(), QStringLiteral("Positionen"));
        lines.setMasterSource(&source, QStringLiteral("BelegNr"), QStringLiteral("BelegNr"));
        lines.open();
        Table positionen(database(), QStringLiteral("Positionen"));
        positionen.open();
        std::optional<Transaction> transaction;
        // Begun before the query opens, so that the whole read lies inside it; left empty, the
        // same loop runs without one.
        if (inTransaction)
            transaction.emplace(database());
        Query query(database(), QStringLiteral("SELECT \"BelegNr\" FROM \"Belege\" ORDER BY \"BelegNr\""));
        QList<int> seen;
        for (query.open(); !query.eof(); query.next()) {
            seen << query.value(0).toInt();
            // Deletes the very row the open query stands on, and next() must still reach the
            // following one.
            writeFor(seen.last(), belege, lines, positionen);
        }
        if (transaction)
            transaction->commit();
        EXPECT_EQ(seen, all());
        EXPECT_EQ(remaining(QStringLiteral("Belege")), 0);
        // The two lines per head and the extra line posted for each are all gone again.
        EXPECT_EQ(remaining(QStringLiteral("Positionen")), 0);
    }

    int remaining(const QString &table)
    {
        // A table name cannot be bound as a parameter, so it is put into the text.
        return Query::scalar(database(), QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(table)).toInt();
    }
};

TEST_P(InterleavedReadTest, QueryReadsEveryRowWhileTheConnectionWritesInATransaction)
{
    readWhileWriting(true);
}

TEST_P(InterleavedReadTest, QueryReadsEveryRowWhileTheConnectionWrites)
{
    readWhileWriting(false);
}

TEST_P(InterleavedReadTest, CursorScanSeesEveryRowWhileTheConnectionWrites)
{
    Table scan(database(), QStringLiteral("Belege"));
    // Smaller than the six rows, so one window cannot hold the whole scan.
    scan.setWindowRows(2);
    scan.open();
    Table positionen(database(), QStringLiteral("Positionen"));
    positionen.open();
    Transaction transaction(database());
    QList<int> seen;
    for (scan.first(); !scan.eof(); scan.next()) {
        const int nr = scan["BelegNr"].asInteger();
        seen << nr;
        Query lines(database(), QStringLiteral("DELETE FROM \"Positionen\" WHERE \"BelegNr\" = ?"));
        lines.bind(0, nr);
        // Just the two lines from SetUp; those posted under nr + 100 do not match.
        EXPECT_EQ(lines.exec(), 2);
        positionen.append();
        positionen["BelegNr"].setAsInteger(nr + 100);
        positionen["Pos"].setAsInteger(1);
        positionen.post();
        scan.edit();
        scan["Name"].setAsString(QStringLiteral("neu"));
        scan.post();
    }
    transaction.commit();
    EXPECT_EQ(seen, all());
    EXPECT_EQ(Query::scalar(database(), QStringLiteral("SELECT COUNT(*) FROM \"Belege\" WHERE \"Name\" = 'neu'")).toInt(),
              rowCount);
}

// Writes of the same connection that fail or are rolled back while a scan
// reads on: the scan still sees every row, each as the store holds it.
TEST_P(InterleavedReadTest, CursorScanReadsWhatIsStoredAcrossFailedPostsAndRollbacks)
{
    Table scan(database(), QStringLiteral("Belege"));
    scan.setWindowRows(2);
    scan.open();
    Table other(database(), QStringLiteral("Belege"));
    other.open();
    QList<int> seen;
    QStringList names;
    for (scan.first(); !scan.eof(); scan.next()) {
        const int nr = scan["BelegNr"].asInteger();
        seen << nr;
        names << scan["Name"].asString();
        // Declared inside the loop body, so the rollback comes before scan.next() moves on.
        Transaction transaction(database());   // left unfinished: rolled back
        other.append();
        other["BelegNr"].setAsInteger(nr);
        other["Name"].setAsString(QStringLiteral("doppelt"));
        // The number exists already, so the key refuses the row. The edits below run in the same
        // transaction, which must stay usable after the failure.
        EXPECT_THROW(other.post(), DatabaseError);
        other.cancel();
        // Renames the row the scan reads next: at 1 it is row 2, which must still arrive as
        // "Name2". At 6 there is no row 7, and the step is passed over.
        if (other.findKey({nr + 1})) {
            other.edit();
            other["Name"].setAsString(QStringLiteral("verworfen"));
            other.post();
        }
        scan.edit();
        scan["Name"].setAsString(QStringLiteral("verworfen"));
        scan.post();
    }
    EXPECT_EQ(seen, all());
    QStringList stored;
    for (int nr : all())
        stored << QStringLiteral("Name%1").arg(nr);
    EXPECT_EQ(names, stored);
    EXPECT_EQ(Query::scalar(database(), QStringLiteral("SELECT COUNT(*) FROM \"Belege\" WHERE \"Name\" = 'verworfen'"))
                  .toInt(),
              0);
}

RAZAZU_STORE_TESTS(InterleavedReadTest);
