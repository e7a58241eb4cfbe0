/*
 * Runs SQL through Query and the database object and checks bound parameters, result reading,
 * affected-row counts and text compared as numbers. SetUp fills Belege with four records before
 * each test, and the expected numbers rest on those exact dates and amounts. The first test walks
 * a result with open, eof and next, the second changes records and reads them back through scalar,
 * and the third overwrites Name and evaluates it as a number inside SQL.
 */
#include "StoreFixture.h"

#include "platform/db/Query.h"

using namespace db;

class QueryTest : public StoreTest
{
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        // A skip raised in the base SetUp leaves that function alone, so without this check the
        // inserts below would still run for a skipped test.
        if (IsSkipped())
            return;
        createBelege(0);
        Table table(database(), QStringLiteral("Belege"));
        table.open();
        const QList<QPair<QDate, double>> rows = {{QDate(2024, 1, 31), 9.5},
                                                  {QDate(2024, 2, 1), 10},
                                                  {QDate(2024, 12, 1), 100},
                                                  {QDate(2025, 1, 2), 2}};
        int nr = 0;
        for (const auto &row : rows) {
            table.append();
            table["BelegNr"].setAsInteger(++nr);
            table["Datum"].setAsDate(row.first);
            table["Betrag"].setAsFloat(row.second);
            table["Name"].setAsString(QStringLiteral("N%1").arg(nr));
            table.post();
        }
    }
};

TEST_P(QueryTest, DatesAndNumbersAreBoundNotComparedAsText)
{
    // Compared as text, "10" and "100" sort before "9.75", and records 2 and 3 would be lost.
    // Record 1 fails on date and amount, record 4 lies after the end date.
    Query query(database(), QStringLiteral("SELECT \"BelegNr\", \"Datum\", \"Betrag\" FROM \"Belege\""
                                           " WHERE \"Datum\" >= :von AND \"Datum\" <= :bis AND \"Betrag\" > :mindestens"
                                           " ORDER BY \"Datum\""));
    query.bind(QStringLiteral("von"), QDate(2024, 2, 1));
    // A parameter name binds with or without its colon.
    query.bind(QStringLiteral(":bis"), QDate(2024, 12, 31));
    query.bind(QStringLiteral("mindestens"), 9.75);
    query.open();
    QList<int> numbers;
    while (!query.eof()) {
        numbers << query.value(QStringLiteral("belegnr")).toInt();
        EXPECT_EQ(query.value(1).typeId(), QMetaType::QDate);
        query.next();
    }
    EXPECT_EQ(numbers, (QList<int>{2, 3}));
    EXPECT_FALSE(query.next());
    EXPECT_EQ(query.columnNames(), (QStringList{"BelegNr", "Datum", "Betrag"}));
}

TEST_P(QueryTest, ExecAndScalar)
{
    // Records 1 and 2 match: 9.5 and 10 become 19 and 20, while 100 and 2 stay.
    Query update(database(), QStringLiteral("UPDATE \"Belege\" SET \"Betrag\" = \"Betrag\" * 2 WHERE \"BelegNr\" < ?"));
    update.bind(0, 3);
    EXPECT_EQ(update.exec(), 2);
    EXPECT_DOUBLE_EQ(Query::scalar(database(), QStringLiteral("SELECT SUM(\"Betrag\") FROM \"Belege\"")).toDouble(),
                     19 + 20 + 100 + 2);
    // No record has number 99; a result without rows gives an invalid value, not an exception.
    EXPECT_FALSE(Query::scalar(database(), QStringLiteral("SELECT \"Name\" FROM \"Belege\" WHERE \"BelegNr\" = ?"),
                               {99})
                     .isValid());
    Query broken(database(), QStringLiteral("SELECT * FROM \"Gibtsnicht\""));
    EXPECT_THROW(broken.open(), DatabaseError);
}

// A whole number kept as text reads as that number, any other text as
// NULL without failing the statement, on either store; compared so, "10"
// and "12" lie from 10 on and "9" does not.
TEST_P(QueryTest, WholeNumbersKeptAsTextCompareAsNumbers)
{
    const std::pair<const char *, QVariant> cases[] = {
        {"9", 9},          {"10", 10},       {" 7 ", 7},        {"007", 7},
        {"3a", QVariant()}, {"", QVariant()}, {"-1", QVariant()}, {"1.5", QVariant()},
        {"123456789012345678", 123456789012345678LL},          {"1234567890123456789", QVariant()},
    };
    // This is SQL text, not a value: it is pasted into the select list, the WHERE and the ORDER BY
    // below.
    const QString number = database().wholeNumberOf(database().quote(QStringLiteral("Name")));
    for (const auto &[text, expected] : cases) {
        SCOPED_TRACE(text);
        database().execute(QStringLiteral("UPDATE \"Belege\" SET \"Name\" = ? WHERE \"BelegNr\" = 1"),
                           {QString::fromLatin1(text)});
        const QVariant read =
            Query::scalar(database(), QStringLiteral("SELECT %1 FROM \"Belege\" WHERE \"BelegNr\" = 1").arg(number));
        EXPECT_EQ(read.isNull(), expected.isNull());
        if (!expected.isNull())
            EXPECT_EQ(read.toLongLong(), expected.toLongLong());
    }
    // "3a" reads as NULL, so ">= 10" does not hold for it. Descending by number, 12 comes before
    // 10, hence records 3 and then 2.
    const char *names[] = {"9", "10", "12", "3a"};
    for (int nr = 1; nr <= 4; ++nr)
        database().execute(QStringLiteral("UPDATE \"Belege\" SET \"Name\" = ? WHERE \"BelegNr\" = ?"),
                           {QString::fromLatin1(names[nr - 1]), nr});
    Query from(database(),
               QStringLiteral("SELECT \"BelegNr\" FROM \"Belege\" WHERE %1 >= ? ORDER BY %1 DESC").arg(number));
    from.bind(0, 10);
    QList<int> found;
    for (from.open(); !from.eof(); from.next())
        found << from.value(0).toInt();
    EXPECT_EQ(found, (QList<int>{3, 2}));
}

RAZAZU_STORE_TESTS(QueryTest);
