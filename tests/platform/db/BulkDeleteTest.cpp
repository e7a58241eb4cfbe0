#include "StoreFixture.h"

#include "platform/db/BulkDelete.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Locks.h"
#include "platform/db/Query.h"

using namespace db;

namespace {

class BulkDeleteTest : public StoreTest
{
protected:
    LockManager &here() { return database().locks(); }

    // Documents 1 to 8 with lines 1 and 2 in Positionen and, keyless, in
    // Notizen.
    void documents()
    {
        createBelege(8);
        TableDef notizen = positionenDef();
        notizen.name = QStringLiteral("Notizen");
        notizen.primaryKey.clear();
        for (const TableDef &def : {positionenDef(), notizen}) {
            database().createTable(def);
            database().execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 15) "
                                              "INSERT INTO \"%1\" (\"BelegNr\", \"Pos\", \"Text\") "
                                              "SELECT i / 2 + 1, i % 2 + 1, 'Zeile' FROM n")
                                   .arg(def.name));
        }
    }

    int rows(const QString &table)
    {
        return Query::scalar(database(), QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(table)).toInt();
    }

    // Documents 3 to 5 deleted from every table in one bulk delete: the
    // held records it reports as "table:BelegNr".
    QStringList deleteThreeToFive()
    {
        BulkDelete bulk(database());
        for (const char *table : {"Notizen", "Positionen", "Belege"})
            EXPECT_EQ(bulk.remove(QString::fromLatin1(table), QStringLiteral("\"BelegNr\" BETWEEN ? AND ?"), {3, 5},
                                  {QStringLiteral("BelegNr")}),
                      QLatin1String(table) == QLatin1String("Belege") ? 3 : 6);
        QStringList held;
        for (const BulkDelete::Held &record : bulk.heldElsewhere())
            held << record.tableName + u':' + record.naming.value(0).toString();
        return held;
    }
};

// One look at every record deleted: what other workstations and this
// store's own cursors edit, and the tables other workstations guard; the
// look takes nothing.
TEST_P(BulkDeleteTest, ALookTellsWhatOthersHoldAndTakesNothing)
{
    documents();
    auto workstation = secondConnection();
    LockManager &other = workstation->locks();
    struct Case
    {
        const char *name;
        std::function<void()> hold;
        std::function<void()> release;
        QStringList held;
    };
    const auto lock = [](LockManager &locks, const char *table, const char *key) {
        return [&locks, table, key] { locks.lockRecord(QString::fromLatin1(table), QString::fromLatin1(key)); };
    };
    const auto unlock = [](LockManager &locks, const char *table, const char *key) {
        return [&locks, table, key] { locks.unlockRecord(QString::fromLatin1(table), QString::fromLatin1(key)); };
    };
    const QList<Case> cases{
        {"nothing held", [] {}, [] {}, {}},
        {"a line edited elsewhere", lock(other, "Positionen", "4;2"), unlock(other, "Positionen", "4;2"),
         {QStringLiteral("Positionen:4")}},
        {"a header a cursor of this store edits", lock(here(), "BELEGE.DB", "5"), unlock(here(), "Belege", "5"),
         {QStringLiteral("Belege:5")}},
        {"a line this store wrote in its write",
         [&] {
             here().lockRecord(QStringLiteral("Positionen"), QStringLiteral("4;1"));
             here().unlockRecord(QStringLiteral("Positionen"), QStringLiteral("4;1"), true);
         },
         [] {}, {}},
        {"the same key in another table", lock(other, "Kunden", "4"), unlock(other, "Kunden", "4"), {}},
        {"a line of another document edited elsewhere", lock(other, "Positionen", "7;1"),
         unlock(other, "Positionen", "7;1"), {}},
        // Bulk work elsewhere names no document: where its rows meet the
        // delete's, the store keeps them apart.
        {"the lines guarded elsewhere", [&] { other.guardTable(QStringLiteral("Positionen")); },
         [&] { other.releaseTableGuard(QStringLiteral("Positionen"), false); }, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The store's own transaction: another workstation's edit in this
        // thread would be part of a write group (a Transaction).
        database().beginTransaction();
        c.hold();
        EXPECT_EQ(deleteThreeToFive(), c.held);
        database().rollback();
        c.release();
        // The look took nothing: another workstation takes each record now.
        for (const QString &key : {QStringLiteral("4;1"), QStringLiteral("4;2"), QStringLiteral("5;1")}) {
            EXPECT_NO_THROW(other.lockRecord(QStringLiteral("Positionen"), key)) << key.toStdString();
            other.unlockRecord(QStringLiteral("Positionen"), key);
        }
        EXPECT_NO_THROW(other.lockRecord(QStringLiteral("Belege"), QStringLiteral("5")));
        other.unlockRecord(QStringLiteral("Belege"), QStringLiteral("5"));
    }

    database().execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 100 UNION ALL SELECT i + 1 FROM n WHERE i < 10099) "
                                      "INSERT INTO \"Positionen\" (\"BelegNr\", \"Pos\") SELECT i, 1 FROM n"));
    other.lockRecord(QStringLiteral("Positionen"), QStringLiteral("7777;1"));
    other.lockRecord(QStringLiteral("Positionen"), QStringLiteral("20000;1"));
    database().beginTransaction();
    BulkDelete bulk(database());
    EXPECT_EQ(bulk.remove(QStringLiteral("Positionen"), QStringLiteral("\"BelegNr\" >= 100"), {},
                          {QStringLiteral("BelegNr"), QStringLiteral("Pos")}),
              10000);
    const QList<BulkDelete::Held> held = bulk.heldElsewhere();
    ASSERT_EQ(held.size(), 1);
    EXPECT_EQ(held.front().naming, QVariantList({7777, 1}));
    database().rollback();
}

// The bulk delete reports the deleted records another workstation has in
// its form, the keyless table's too, and only those; the caller rolls back
// and every record stays.
TEST_P(BulkDeleteTest, ABulkDeleteReportsTheDeletedRecordsHeldElsewhere)
{
    documents();
    auto workstation = secondConnection();
    struct Case
    {
        const char *name;
        const char *table;
        QVariantList key;   // empty: the keyless table's first row of document 4
        QStringList held;
    };
    const QList<Case> cases{
        {"a line of document 4", "Positionen", {4, 2}, {QStringLiteral("Positionen:4")}},
        {"header 5", "Belege", {5}, {QStringLiteral("Belege:5")}},
        {"a keyless line of document 4", "Notizen", {}, {QStringLiteral("Notizen:4")}},
        {"a line of document 7", "Positionen", {7, 1}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Table theirs(*workstation, QString::fromLatin1(c.table));
        theirs.open();
        if (c.key.isEmpty())
            ASSERT_TRUE(theirs.locate(QStringLiteral("BelegNr"), {4}));
        else
            ASSERT_TRUE(theirs.findKey(c.key));
        theirs.edit();
        // The store's own transaction: another workstation's edit in this
        // thread would be part of a write group (a Transaction).
        database().beginTransaction();
        EXPECT_EQ(deleteThreeToFive(), c.held);
        database().rollback();
        theirs.cancel();
        EXPECT_EQ(rows(QStringLiteral("Belege")) + rows(QStringLiteral("Positionen")) + rows(QStringLiteral("Notizen")),
                  40);
    }
}

// Another workstation that begins editing a record after the delete's look,
// before it commits, reads the record still there; its post then finds it
// deleted and says so, and nothing of it comes back.
TEST_P(BulkDeleteTest, AnEditBegunAfterTheLookFindsTheRecordDeleted)
{
    documents();
    auto workstation = secondConnection();
    Table theirs(*workstation, QStringLiteral("Positionen"));
    theirs.open();
    ASSERT_TRUE(theirs.findKey({4, 1}));
    database().beginTransaction();
    EXPECT_EQ(deleteThreeToFive(), QStringList());
    theirs.edit();
    theirs.fieldByName(QStringLiteral("Text")).setAsString(QStringLiteral("Getippt"));
    database().commit();
    EXPECT_THROW(theirs.post(), RecordGoneError);
    theirs.cancel();
    EXPECT_EQ(Query::scalar(database(), QStringLiteral("SELECT COUNT(*) FROM \"Positionen\" WHERE \"BelegNr\" = 4"))
                  .toInt(),
              0);
    EXPECT_EQ(rows(QStringLiteral("Positionen")), 10);
}

RAZAZU_STORE_TESTS(BulkDeleteTest);

} // namespace
