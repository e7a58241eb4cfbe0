#include "StoreFixture.h"

#include "platform/db/BatchMove.h"
#include "platform/db/Locks.h"
#include "platform/db/Query.h"
#include "private/LockKeys.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QThread>

#include <atomic>
#include <thread>
#include <vector>

using namespace db;

namespace {

const QString recordRefused = QStringLiteral("Der Datensatz wird gerade von einem anderen Arbeitsplatz bearbeitet.");

QString tableInExclusiveUse(const QString &table)
{
    return QStringLiteral("Die Tabelle %1 wird von einem anderen Arbeitsplatz exklusiv benutzt.").arg(table);
}

QString tableOpenElsewhere(const QString &table)
{
    return QStringLiteral("Die Tabelle %1 ist an einem anderen Arbeitsplatz geöffnet.").arg(table);
}

// The LockError message of the action, or "" when it went through.
template<typename Action>
QString refusal(Action &&action)
{
    try {
        action();
    } catch (const LockError &error) {
        return error.message();
    }
    return {};
}

// Retries while a killed process's locks are still being cleaned up (the
// PostgreSQL server notices the lost connection a moment later).
template<typename Action>
QString refusalAfterCleanup(Action &&action)
{
    QElapsedTimer clock;
    clock.start();
    QString message;
    do {
        message = refusal(action);
        if (message.isEmpty())
            return message;
        QThread::msleep(50);
    } while (clock.elapsed() < 10000);
    return message;
}

const char *childStoreVariable = "RAZAZU_LOCK_CHILD_STORE";
const char *childAliasVariable = "RAZAZU_LOCK_CHILD_ALIAS";

// Another workstation: this test program started again to run one LockChild
// test against the store.
class OtherWorkstation
{
public:
    OtherWorkstation(Database &store, const QString &childTest)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(childStoreVariable), store.path());
        environment.insert(QString::fromLatin1(childAliasVariable), store.aliasName());
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::SeparateChannels);
        process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + childTest});
    }

    ~OtherWorkstation()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(10000);
        }
    }

    // Reads the child's output until it holds text or the time is up.
    bool waitFor(const QByteArray &text, int milliseconds)
    {
        QElapsedTimer clock;
        clock.start();
        while (!output.contains(text) && clock.elapsed() < milliseconds) {
            if (process.state() != QProcess::Running && !process.waitForStarted(200)) {
                output += process.readAllStandardOutput();
                break;
            }
            process.waitForReadyRead(100);
            output += process.readAllStandardOutput();
        }
        return output.contains(text);
    }

    std::string report() { return (output + process.readAllStandardError()).toStdString(); }

    QProcess process;
    QByteArray output;
};

bool runsAsChild()
{
    return !qEnvironmentVariableIsEmpty(childStoreVariable);
}

std::unique_ptr<Database> childStore()
{
    auto store = std::make_unique<Database>(qEnvironmentVariable(childAliasVariable));
    store->setPath(qEnvironmentVariable(childStoreVariable));
    store->open();
    return store;
}

void say(const QString &line)
{
    std::fputs((line + QLatin1Char('\n')).toUtf8().constData(), stdout);
    std::fflush(stdout);
}

QString nameOf(Database &store, int belegNr)
{
    Table belege(store, QStringLiteral("Belege"));
    belege.open();
    return belege.findKey({belegNr}) ? belege.fieldByName(QStringLiteral("Name")).asString() : QString();
}

} // namespace

class LockTest : public StoreTest
{
protected:
    LockManager &here() { return database().locks(); }
};

// Two holders of one table: cursors of this process (same store) or another
// workstation (a second connection); the old engine's rules either way.
TEST_P(LockTest, TableOpenRulesBetweenCursorsAndWorkstations)
{
    struct Case
    {
        bool firstExclusive;
        bool secondExclusive;
        QString expected;
    };
    const QList<Case> cases = {
        {false, false, QString()},
        {false, true, tableOpenElsewhere(QStringLiteral("Kunden"))},
        {true, false, tableInExclusiveUse(QStringLiteral("Kunden"))},
        {true, true, tableOpenElsewhere(QStringLiteral("Kunden"))},
    };
    auto workstation = secondConnection();
    for (bool sameProcessStore : {true, false}) {
        LockManager &second = sameProcessStore ? here() : workstation->locks();
        for (const Case &c : cases) {
            SCOPED_TRACE(QStringLiteral("same store %1, first %2, second %3")
                             .arg(sameProcessStore).arg(c.firstExclusive).arg(c.secondExclusive)
                             .toStdString());
            // Exclusive keeps out other workstations; further shared cursors
            // of the same store (a register's print dialog) get in.
            const QString expected =
                sameProcessStore && c.firstExclusive && !c.secondExclusive ? QString() : c.expected;
            here().acquireTable(QStringLiteral("Kunden"), c.firstExclusive);
            // The extension and the spelling do not make it another table.
            EXPECT_EQ(refusal([&] { second.acquireTable(QStringLiteral("Kunden.DB"), c.secondExclusive); }),
                      expected);
            if (expected.isEmpty())
                second.releaseTable(QStringLiteral("KUNDEN"), c.secondExclusive);
            here().releaseTable(QStringLiteral("kunden"), c.firstExclusive);
            // Once the first holder is gone the second gets in.
            EXPECT_EQ(refusal([&] { second.acquireTable(QStringLiteral("Kunden"), c.secondExclusive); }), QString());
            second.releaseTable(QStringLiteral("Kunden"), c.secondExclusive);
        }
    }
}

TEST_P(LockTest, TableStaysOpenUntilItsLastCursorCloses)
{
    auto workstation = secondConnection();
    here().acquireTable(QStringLiteral("Kunden"), false);
    here().acquireTable(QStringLiteral("Kunden"), false);
    here().releaseTable(QStringLiteral("Kunden"), false);
    EXPECT_EQ(refusal([&] { workstation->locks().acquireTable(QStringLiteral("Kunden"), true); }),
              tableOpenElsewhere(QStringLiteral("Kunden")));
    here().releaseTable(QStringLiteral("Kunden"), false);
    EXPECT_EQ(refusal([&] { workstation->locks().acquireTable(QStringLiteral("Kunden"), true); }), QString());
    // Another table was never affected.
    EXPECT_EQ(refusal([&] { here().acquireTable(QStringLiteral("Lieferanten"), true); }), QString());
}

// The exclusive holder closes first while a shared cursor of the same store
// stays: the table is then open shared, never free for a moment.
TEST_P(LockTest, ExclusiveHolderClosingBeforeItsSharedCursors)
{
    auto workstation = secondConnection();
    LockManager &other = workstation->locks();
    here().acquireTable(QStringLiteral("Kunden"), true);
    here().acquireTable(QStringLiteral("Kunden"), false);
    EXPECT_EQ(refusal([&] { here().acquireTable(QStringLiteral("Kunden"), true); }),
              tableOpenElsewhere(QStringLiteral("Kunden")));
    EXPECT_EQ(refusal([&] { other.acquireTable(QStringLiteral("Kunden"), false); }),
              tableInExclusiveUse(QStringLiteral("Kunden")));
    here().releaseTable(QStringLiteral("Kunden"), true);
    EXPECT_FALSE(here().holdsTableExclusively(QStringLiteral("Kunden")));
    EXPECT_EQ(refusal([&] { other.acquireTable(QStringLiteral("Kunden"), true); }),
              tableOpenElsewhere(QStringLiteral("Kunden")));
    EXPECT_EQ(refusal([&] { other.acquireTable(QStringLiteral("Kunden"), false); }), QString());
    other.releaseTable(QStringLiteral("Kunden"), false);
    here().releaseTable(QStringLiteral("Kunden"), false);
    EXPECT_EQ(refusal([&] { other.acquireTable(QStringLiteral("Kunden"), true); }), QString());
    other.releaseTable(QStringLiteral("Kunden"), true);
}

TEST_P(LockTest, RecordLockRefusesOnlyTheSameRecordOfTheSameTable)
{
    auto workstation = secondConnection();
    LockManager &other = workstation->locks();
    here().lockRecord(QStringLiteral("Kunden"), QStringLiteral("4711"));

    EXPECT_EQ(refusal([&] { other.lockRecord(QStringLiteral("KUNDEN.DB"), QStringLiteral("4711")); }), recordRefused);
    // A second cursor of this process is refused as well.
    EXPECT_EQ(refusal([&] { here().lockRecord(QStringLiteral("Kunden"), QStringLiteral("4711")); }), recordRefused);
    EXPECT_EQ(refusal([&] { other.lockRecord(QStringLiteral("Kunden"), QStringLiteral("4712")); }), QString());
    EXPECT_EQ(refusal([&] { other.lockRecord(QStringLiteral("Lieferanten"), QStringLiteral("4711")); }), QString());
    // Key text is compared exactly: "a;b" is not "a" of a record keyed "b".
    here().lockRecord(QStringLiteral("Positionen"), QStringLiteral("1;2"));
    EXPECT_EQ(refusal([&] { other.lockRecord(QStringLiteral("Positionen"), QStringLiteral("1;2")); }), recordRefused);
    EXPECT_EQ(refusal([&] { other.lockRecord(QStringLiteral("Positionen"), QStringLiteral("1;20")); }), QString());

    here().unlockRecord(QStringLiteral("Kunden"), QStringLiteral("4711"));
    EXPECT_EQ(refusal([&] { other.lockRecord(QStringLiteral("Kunden"), QStringLiteral("4711")); }), QString());
    // Releasing what is not held changes nothing.
    here().unlockRecord(QStringLiteral("Kunden"), QStringLiteral("4711"));
    EXPECT_EQ(refusal([&] { here().lockRecord(QStringLiteral("Kunden"), QStringLiteral("4711")); }), recordRefused);
}

// Plain POSIX record locks belong to the process, and closing any descriptor
// of the file drops them all: anything else reading the store file (a
// backup, a second store object) would silently free every lock.
TEST_P(LockTest, ClosingAnotherHandleOfTheStoreFileKeepsTheLocks)
{
    if (onPostgres())
        GTEST_SKIP() << "PostgreSQL keeps its locks in the server";
    here().lockRecord(QStringLiteral("Kunden"), QStringLiteral("1"));
    here().acquireTable(QStringLiteral("Kunden"), true);
    {
        QFile storeFile(folder() + QStringLiteral("/Testdaten.sqlite"));
        ASSERT_TRUE(storeFile.open(QIODevice::ReadOnly));
    }
    {
        auto brief = secondConnection();
        brief->locks().acquireTable(QStringLiteral("Artikel"), false);
    }
    auto workstation = secondConnection();
    EXPECT_EQ(refusal([&] { workstation->locks().lockRecord(QStringLiteral("Kunden"), QStringLiteral("1")); }),
              recordRefused);
    EXPECT_EQ(refusal([&] { workstation->locks().acquireTable(QStringLiteral("Kunden"), false); }),
              tableInExclusiveUse(QStringLiteral("Kunden")));
}

// A lock file beside the store could be deleted while workstations hold
// locks; a workstation started afterwards must still be refused.
TEST_P(LockTest, DeletingALockFileBesideTheStoreKeepsTheLocks)
{
    if (onPostgres())
        GTEST_SKIP() << "PostgreSQL keeps its locks in the server";
    here().lockRecord(QStringLiteral("Kunden"), QStringLiteral("1"));
    QFile::remove(folder() + QStringLiteral("/Testdaten.lck"));
    auto later = secondConnection();
    EXPECT_EQ(refusal([&] { later->locks().lockRecord(QStringLiteral("Kunden"), QStringLiteral("1")); }),
              recordRefused);
}

TEST_P(LockTest, ClosingTheStoreReleasesItsLocks)
{
    auto workstation = secondConnection();
    workstation->locks().acquireTable(QStringLiteral("Kunden"), true);
    workstation->locks().lockRecord(QStringLiteral("Kunden"), QStringLiteral("1"));
    workstation->close();
    EXPECT_EQ(refusalAfterCleanup([&] { here().acquireTable(QStringLiteral("Kunden"), true); }), QString());
    EXPECT_EQ(refusalAfterCleanup([&] { here().lockRecord(QStringLiteral("Kunden"), QStringLiteral("1")); }), QString());
}

// What the clerk meets: a table opened exclusively, a record in edit.
TEST_P(LockTest, CursorsOfTwoWorkstations)
{
    createBelege(3);
    auto workstation = secondConnection();

    Table mine(database(), QStringLiteral("Belege"));
    mine.setExclusive(true);
    mine.open();
    Table theirs(*workstation, QStringLiteral("Belege.DB"));
    EXPECT_EQ(refusal([&] { theirs.open(); }), tableInExclusiveUse(QStringLiteral("Belege")));
    EXPECT_FALSE(theirs.isOpen());
    mine.close();

    mine.setExclusive(false);
    mine.open();
    theirs.open();
    Table exclusiveAttempt(*workstation, QStringLiteral("Belege"));
    exclusiveAttempt.setExclusive(true);
    EXPECT_EQ(refusal([&] { exclusiveAttempt.open(); }), tableOpenElsewhere(QStringLiteral("Belege")));

    ASSERT_TRUE(mine.findKey({2}));
    mine.edit();
    mine.fieldByName(QStringLiteral("Name")).setAsString(QStringLiteral("Meins"));
    ASSERT_TRUE(theirs.findKey({2}));
    EXPECT_EQ(refusal([&] { theirs.edit(); }), recordRefused);
    EXPECT_EQ(theirs.state(), DatasetState::Browse);
    ASSERT_TRUE(theirs.findKey({3}));
    EXPECT_EQ(refusal([&] { theirs.edit(); }), QString());
    theirs.cancel();

    mine.post();
    ASSERT_TRUE(theirs.findKey({2}));
    EXPECT_EQ(refusal([&] { theirs.edit(); }), QString());
    EXPECT_EQ(theirs.fieldByName(QStringLiteral("Name")).asString(), QStringLiteral("Meins"));
    theirs.cancel();
}

TEST(MemoryStoreLocks, CursorsFollowTheSameRulesWithoutALockFile)
{
    Database memory(QStringLiteral("Import"));
    memory.setPath(QStringLiteral(":memory:"));
    memory.open();
    memory.locks().acquireTable(QStringLiteral("Kunden"), false);
    EXPECT_EQ(refusal([&] { memory.locks().acquireTable(QStringLiteral("Kunden"), true); }),
              tableOpenElsewhere(QStringLiteral("Kunden")));
    memory.locks().lockRecord(QStringLiteral("Kunden"), QStringLiteral("1"));
    EXPECT_EQ(refusal([&] { memory.locks().lockRecord(QStringLiteral("Kunden"), QStringLiteral("1")); }), recordRefused);
    memory.locks().releaseTable(QStringLiteral("Kunden"), false);
    EXPECT_EQ(refusal([&] { memory.locks().acquireTable(QStringLiteral("Kunden"), true); }), QString());
}

// Runs only as the child of the next test: another workstation that holds
// Kunden exclusively and record 4711 of Auftrag until it is killed.
TEST(LockChild, HoldsLocksUntilKilled)
{
    if (!runsAsChild())
        GTEST_SKIP() << "started by LockTest.LocksOfAKilledWorkstationAreReleased only";
    auto store = childStore();
    store->locks().acquireTable(QStringLiteral("Kunden"), true);
    store->locks().lockRecord(QStringLiteral("Auftrag"), QStringLiteral("4711"));
    say(QStringLiteral("gesperrt"));
    QThread::sleep(120);
}

TEST_P(LockTest, LocksOfAKilledWorkstationAreReleased)
{
    OtherWorkstation child(database(), QStringLiteral("LockChild.HoldsLocksUntilKilled"));
    ASSERT_TRUE(child.waitFor("gesperrt", 30000)) << child.report();

    EXPECT_EQ(refusal([&] { here().acquireTable(QStringLiteral("Kunden"), false); }),
              tableInExclusiveUse(QStringLiteral("Kunden")));
    EXPECT_EQ(refusal([&] { here().lockRecord(QStringLiteral("Auftrag"), QStringLiteral("4711")); }), recordRefused);

    child.process.kill();   // SIGKILL: no chance to release anything itself
    ASSERT_TRUE(child.process.waitForFinished(10000));

    EXPECT_EQ(refusalAfterCleanup([&] { here().acquireTable(QStringLiteral("Kunden"), true); }), QString());
    EXPECT_EQ(refusalAfterCleanup([&] { here().lockRecord(QStringLiteral("Auftrag"), QStringLiteral("4711")); }),
              QString());
}

// Runs only as the child of the next test: a clerk who edits Beleg 2 and
// saves "Fremd" over it, or reports the refusal.
TEST(LockChild, EditsBelegTwo)
{
    if (!runsAsChild())
        GTEST_SKIP() << "started by LockTest.ARecordWrittenInsideATransactionStaysLockedUntilItEnds only";
    auto store = childStore();
    Table belege(*store, QStringLiteral("Belege"));
    belege.open();
    ASSERT_TRUE(belege.findKey({2}));
    try {
        belege.edit();
        belege.fieldByName(QStringLiteral("Name")).setAsString(QStringLiteral("Fremd"));
        belege.post();
        say(QStringLiteral("gespeichert"));
    } catch (const DatabaseError &error) {
        say(QStringLiteral("verweigert: ") + error.message());
    }
}

// The other workstation must neither wait for this transaction nor, once it
// commits, overwrite what it wrote.
TEST_P(LockTest, ARecordWrittenInsideATransactionStaysLockedUntilItEnds)
{
    createBelege(3);
    for (bool commit : {false, true}) {
        SCOPED_TRACE(commit ? "commit" : "rollback");
        Table mine(database(), QStringLiteral("Belege"));
        mine.open();
        {
            Transaction transaction(database());
            ASSERT_TRUE(mine.findKey({2}));
            mine.edit();
            mine.fieldByName(QStringLiteral("Name")).setAsString(QStringLiteral("Meins"));
            mine.post();

            OtherWorkstation other(database(), QStringLiteral("LockChild.EditsBelegTwo"));
            EXPECT_TRUE(other.waitFor("verweigert", 5000)) << other.report();
            ASSERT_TRUE(other.process.waitForFinished(30000));
            other.output += other.process.readAllStandardOutput();
            EXPECT_TRUE(other.output.contains(("verweigert: " + recordRefused).toUtf8())) << other.report();
            if (commit)
                transaction.commit();
        }
        auto workstation = secondConnection();
        EXPECT_EQ(nameOf(*workstation, 2), commit ? QStringLiteral("Meins") : QStringLiteral("Name2"));
        Table theirs(*workstation, QStringLiteral("Belege"));
        theirs.open();
        ASSERT_TRUE(theirs.findKey({2}));
        EXPECT_EQ(refusal([&] { theirs.edit(); }), QString());
        theirs.cancel();
    }
}

// Runs only as the child of the next test: a clerk who holds Beleg 2 in edit
// for a moment and then gives it up.
TEST(LockChild, HoldsBelegTwoForAMoment)
{
    if (!runsAsChild())
        GTEST_SKIP() << "started by LockTest.AShortChangeReadsTheStoreAndWaitsForTheRecord only";
    auto store = childStore();
    Table belege(*store, QStringLiteral("Belege"));
    belege.open();
    ASSERT_TRUE(belege.findKey({2}));
    belege.edit();
    say(QStringLiteral("haelt"));
    QThread::msleep(300);
    belege.cancel();
    say(QStringLiteral("frei"));
}

// A short change works on what the store holds, not on what the cursor read
// earlier; it waits while another workstation holds the record, gives up
// with the lock message when the record stays busy, and leaves nothing of a
// failed change behind.
TEST_P(LockTest, AShortChangeReadsTheStoreAndWaitsForTheRecord)
{
    createBelege(3);
    Table mine(database(), QStringLiteral("Belege"));
    mine.open();
    ASSERT_TRUE(mine.findKey({2}));
    auto workstation = secondConnection();
    Table theirs(*workstation, QStringLiteral("Belege"));
    theirs.open();
    ASSERT_TRUE(theirs.findKey({2}));
    theirs.edit();
    theirs.fieldByName(QStringLiteral("Name")).setAsString(QStringLiteral("Fremd"));
    theirs.post();
    auto append = [](const QString &text) {
        return [text](Table &belege) {
            Field &name = belege.fieldByName(QStringLiteral("Name"));
            name.setAsString(name.asString() + text);
        };
    };
    changeRecordWaiting(mine, append(QStringLiteral("+")));
    EXPECT_EQ(mine.state(), DatasetState::Browse);
    EXPECT_EQ(nameOf(*workstation, 2), QStringLiteral("Fremd+"));

    EXPECT_THROW(changeRecordWaiting(mine,
                                     [&](Table &belege) {
                                         append(QStringLiteral("verworfen"))(belege);
                                         throw DatabaseError(QStringLiteral("abgebrochen"));
                                     }),
                 DatabaseError);
    EXPECT_EQ(mine.state(), DatasetState::Browse);
    EXPECT_EQ(mine.fieldByName(QStringLiteral("Name")).asString(), QStringLiteral("Fremd+"));
    EXPECT_EQ(nameOf(*workstation, 2), QStringLiteral("Fremd+"));

    ASSERT_TRUE(theirs.findKey({2}));
    theirs.edit();
    const auto briefly = std::chrono::milliseconds(200);
    EXPECT_EQ(refusal([&] { changeRecordWaiting(mine, append(QStringLiteral("!")), briefly); }), recordRefused);
    EXPECT_EQ(mine.state(), DatasetState::Browse);
    theirs.cancel();
    EXPECT_EQ(nameOf(*workstation, 2), QStringLiteral("Fremd+"));

    OtherWorkstation other(database(), QStringLiteral("LockChild.HoldsBelegTwoForAMoment"));
    ASSERT_TRUE(other.waitFor("haelt", 30000)) << other.report();
    EXPECT_EQ(refusal([&] { mine.edit(); }), recordRefused);
    changeRecordWaiting(mine, append(QStringLiteral(" gewartet")));
    EXPECT_EQ(nameOf(*workstation, 2), QStringLiteral("Fremd+ gewartet"));
    EXPECT_TRUE(other.waitFor("frei", 30000)) << other.report();
}

// Cursors inside one transaction: an edit given up frees the record at once,
// a written record stays this transaction's own, and many written records of
// one table become a guard of the table instead of a lock each.
TEST_P(LockTest, RecordLocksInsideATransaction)
{
    createBelege(300);
    auto workstation = secondConnection();
    Table theirs(*workstation, QStringLiteral("Belege"));
    theirs.open();
    auto theyMayEdit = [&](int belegNr) {
        EXPECT_TRUE(theirs.findKey({belegNr}));
        const QString message = refusal([&] { theirs.edit(); });
        theirs.cancel();
        return message.isEmpty();
    };
    Table mine(database(), QStringLiteral("Belege"));
    mine.open();
    // The store's own transaction: another workstation's edit in this
    // thread would be part of a write group (a Transaction).
    database().beginTransaction();

    ASSERT_TRUE(mine.findKey({1}));
    mine.edit();
    mine.cancel();
    EXPECT_TRUE(theyMayEdit(1));

    mine.edit();
    mine.fieldByName(QStringLiteral("Name")).setAsString(QStringLiteral("einmal"));
    mine.post();
    mine.edit();
    mine.fieldByName(QStringLiteral("Name")).setAsString(QStringLiteral("zweimal"));
    mine.post();
    EXPECT_FALSE(theyMayEdit(1));
    EXPECT_TRUE(theyMayEdit(300));

    for (int belegNr = 2; belegNr <= 200; ++belegNr) {
        ASSERT_TRUE(mine.findKey({belegNr}));
        mine.edit();
        mine.fieldByName(QStringLiteral("Name")).setAsString(QStringLiteral("neu"));
        mine.post();
    }
    EXPECT_FALSE(theyMayEdit(150));
    EXPECT_FALSE(theyMayEdit(300));
    if (onPostgres()) {
        const int held = Query::scalar(database(), QStringLiteral("SELECT COUNT(*) FROM pg_locks WHERE locktype = "
                                                                  "'advisory' AND pid = pg_backend_pid()"))
                             .toInt();
        EXPECT_LT(held, 110);
    }
    database().commit();
    EXPECT_TRUE(theyMayEdit(150));
    EXPECT_TRUE(theyMayEdit(300));
    EXPECT_EQ(nameOf(*workstation, 1), QStringLiteral("zweimal"));
}

// Bulk work guards the table, not each record: a move of 100,000 records in
// one transaction holds a handful of locks, and keeps edits out until the
// transaction ends.
TEST_P(LockTest, ALargeBatchMoveInOneTransactionGuardsTheTable)
{
    constexpr int count = 100000;
    database().createTable(belegeDef());
    auto fill = [](Database &store, const QString &prefix) {
        store.execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                     "INSERT INTO \"Belege\" (\"BelegNr\", \"Name\") SELECT i, '%2' || i FROM n")
                          .arg(count)
                          .arg(prefix));
    };
    fill(database(), QStringLiteral("Alt"));
    Database source(QStringLiteral("Quelle"));
    source.setPath(QStringLiteral(":memory:"));
    source.open();
    source.createTable(belegeDef());
    fill(source, QStringLiteral("Neu"));
    Table from(source, QStringLiteral("Belege"));
    from.open();

    auto workstation = secondConnection();
    {
        // The store's own transaction: another workstation's edit in this
        // thread would be part of a write group (a Transaction).
        database().beginTransaction();
        EXPECT_EQ(batchMove(from, database(), QStringLiteral("Belege"), BatchMode::Update), count);
        Table theirs(*workstation, QStringLiteral("Belege"));
        theirs.open();
        ASSERT_TRUE(theirs.findKey({5}));
        EXPECT_EQ(refusal([&] { theirs.edit(); }), recordRefused);
        database().commit();
    }
    EXPECT_EQ(nameOf(*workstation, count), QStringLiteral("Neu%1").arg(count));
    Table theirs(*workstation, QStringLiteral("Belege"));
    theirs.open();
    ASSERT_TRUE(theirs.findKey({5}));
    EXPECT_EQ(refusal([&] { theirs.edit(); }), QString());
}

// The rows a statement of the program writes (lines renumbered) are locked
// as a cursor's post locks its record: by key, or by row number where the
// table has none. Another workstation's cursor editing one of them refuses
// the statement; otherwise every row stays locked to the end of the
// transaction and no longer.
TEST_P(LockTest, TheRowsAStatementWritesAreLockedAsACursorLocksThem)
{
    TableDef keyless = positionenDef();
    keyless.name = QStringLiteral("Zeilen");
    keyless.primaryKey.clear();
    database().createTable(positionenDef());
    database().createTable(keyless);
    auto workstation = secondConnection();
    for (const QString &table : {QStringLiteral("Positionen"), QStringLiteral("Zeilen")}) {
        SCOPED_TRACE(table.toStdString());
        for (int pos = 1; pos <= 3; ++pos)
            database().execute(QStringLiteral("INSERT INTO %1 (\"BelegNr\", \"Pos\", \"Text\") VALUES (1, ?, 'Kiste')")
                                   .arg(database().quote(table)),
                               {pos});
        Table theirs(*workstation, table);
        theirs.open();
        const auto theyEdit = [&](int pos) {
            EXPECT_TRUE(theirs.locate(QStringLiteral("Pos"), {pos}));
            return refusal([&] { theirs.edit(); });
        };
        const auto lockFrom = [&](int pos) {
            return refusal([&] { lockRecordsWhere(database(), table, QStringLiteral("\"Pos\" >= ?"), {pos}); });
        };
        ASSERT_EQ(theyEdit(2), QString());
        database().beginTransaction();
        EXPECT_EQ(lockFrom(1), recordRefused);
        database().rollback();
        EXPECT_EQ(theirs.state(), DatasetState::Edit) << "their edit goes on";
        theirs.cancel();

        database().beginTransaction();
        EXPECT_EQ(lockFrom(2), QString());
        EXPECT_EQ(theyEdit(3), recordRefused) << "held until the transaction ends";
        EXPECT_EQ(theyEdit(1), QString()) << "a row the statement leaves is free";
        theirs.cancel();
        database().commit();
        EXPECT_EQ(theyEdit(3), QString());
        theirs.cancel();
    }
    EXPECT_THROW(lockRecordsWhere(database(), QStringLiteral("Positionen"), QStringLiteral("1 = 1")), DatabaseError)
        << "a lock kept to the end of no transaction holds nothing";
}

// A document's lines renumbered in one transaction, far more than a cursor
// writes before it guards the table: each line is held and nothing else.
// Another workstation edits a line of another document, and a look at the
// table's locks finds the renumbered lines and no other; bulk work stays
// refused while they are held. Where another workstation holds one of them
// already, the renumbering is refused and takes none.
TEST_P(LockTest, ManyRowsAStatementWritesHoldThoseRowsAndNoMore)
{
    database().createTable(positionenDef());
    database().execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 150) "
                                      "INSERT INTO \"Positionen\" (\"BelegNr\", \"Pos\") SELECT b, i FROM n, "
                                      "(SELECT 1 AS b UNION ALL SELECT 2) AS d"));
    auto workstation = secondConnection();
    LockManager &theirs = workstation->locks();
    const QString table = QStringLiteral("Positionen");
    const auto renumber = [&] {
        return refusal([&] { lockRecordsWhere(database(), table, QStringLiteral("\"BelegNr\" = 1 AND \"Pos\" >= 2")); });
    };
    // The store's own transaction: another workstation's edit in this
    // thread would be part of a write group (a Transaction).
    database().beginTransaction();
    ASSERT_EQ(renumber(), QString());
    EXPECT_EQ(refusal([&] { theirs.lockRecord(table, QStringLiteral("2;7")); }), QString()) << "another document's line";
    theirs.unlockRecord(table, QStringLiteral("2;7"));
    EXPECT_EQ(refusal([&] { theirs.lockRecord(table, QStringLiteral("1;1")); }), QString()) << "a line that stays";
    theirs.unlockRecord(table, QStringLiteral("1;1"));
    EXPECT_EQ(refusal([&] { theirs.lockRecord(table, QStringLiteral("1;150")); }), recordRefused);
    {
        const RecordLocksLook look = theirs.lookAtRecords(table);
        for (const auto &[key, held] : {std::pair{"1;2", true}, {"1;150", true}, {"1;1", false}, {"2;2", false}})
            EXPECT_EQ(look.heldRecord(key), held) << key;
    }
    EXPECT_THROW(theirs.guardTable(table), LockError) << "bulk work waits for the lines";
    database().commit();
    EXPECT_EQ(refusal([&] { theirs.lockRecord(table, QStringLiteral("1;150")); }), QString()) << "held to the end";

    // Held elsewhere: refused, and none of the others stays taken.
    database().beginTransaction();
    EXPECT_EQ(renumber(), recordRefused);
    theirs.unlockRecord(table, QStringLiteral("1;150"));
    for (const char *key : {"1;2", "1;149"}) {
        EXPECT_EQ(refusal([&] { theirs.lockRecord(table, QString::fromLatin1(key)); }), QString()) << key;
        theirs.unlockRecord(table, QString::fromLatin1(key));
    }
    database().rollback();
}

// Pairs of documents whose lines an earlier layout of the lock bytes put
// into one area: another workstation's line of one document never refuses
// the other's, and the clerk's own held line of one outlives his
// renumbering of the other.
TEST_P(LockTest, TwoDocumentsNeverShareALockPlace)
{
    struct Paar
    {
        const char *tabelle;
        int eins;
        int zwei;
    };
    for (const Paar &paar : {Paar{"S_IMPFOL", 20146, 39499}, Paar{"B_ZOLL2", 11869, 92696}, Paar{"TEXTE", 40704, 83221},
                             Paar{"TEXTE", 18808, 49956}}) {
        const QString table = QString::fromLatin1(paar.tabelle);
        SCOPED_TRACE(table.toStdString() + " " + std::to_string(paar.eins) + "/" + std::to_string(paar.zwei));
        TableDef def = positionenDef();
        def.name = table;
        if (database().tableExists(table))
            database().dropTable(table);
        database().createTable(def);
        for (int beleg : {paar.eins, paar.zwei})
            database().execute(QStringLiteral("INSERT INTO %1 (\"BelegNr\", \"Pos\") VALUES (?, 4), (?, 5), (?, 6)")
                                   .arg(database().quote(table)),
                               {beleg, beleg, beleg});
        const QString line5 = QStringLiteral("%1;5");
        auto other = secondConnection();
        auto third = secondConnection();
        const auto renumber = [&](int beleg) {
            return refusal([&] {
                Transaction write(database());
                lockLinesFrom(database(), table, {beleg}, 1);
                write.commit();
            });
        };

        other->locks().lockRecord(table, line5.arg(paar.eins));
        EXPECT_EQ(renumber(paar.zwei), QString()) << "another's line of the other document";
        EXPECT_EQ(refusal([&] { database().locks().lockRecord(table, line5.arg(paar.zwei)); }), QString());
        database().locks().unlockRecord(table, line5.arg(paar.zwei));
        EXPECT_EQ(renumber(paar.eins), recordRefused) << "its own document's line is held";
        other->locks().unlockRecord(table, line5.arg(paar.eins));

        database().locks().lockRecord(table, line5.arg(paar.eins));
        EXPECT_EQ(renumber(paar.zwei), QString());
        EXPECT_EQ(refusal([&] { third->locks().lockRecord(table, line5.arg(paar.eins)); }), recordRefused)
            << "the clerk's own line is still held after his renumbering";
        EXPECT_EQ(refusal([&] { third->locks().lockRecord(table, line5.arg(paar.zwei)); }), QString())
            << "the renumbered lines are free again";
        third->locks().unlockRecord(table, line5.arg(paar.zwei));
        database().locks().unlockRecord(table, line5.arg(paar.eins));
    }
}

// A table without key whose lines two documents wrote by turns, 300 each:
// document 4's lines from its second on held for a write while another
// workstation has a line of document 2 open. Held as the runs they make
// among document 4's own rows (one run, a few locks), never the table's
// guard: the other workstation goes on editing document 2 and document 4's
// first line meanwhile, and the lines held are refused to it. Where it has
// one of them open, the write is refused and holds nothing.
TEST_P(LockTest, ARunOfADocumentsLinesIsBoundedByItsOwnRows)
{
    TableDef zeilen = positionenDef();
    zeilen.name = QStringLiteral("Zeilen");
    zeilen.primaryKey.clear();
    database().createTable(zeilen);
    const QString table = database().quote(database().storeTableName(QStringLiteral("Zeilen")));
    for (int pos = 1; pos <= 300; ++pos) {
        for (int beleg : {4, 2})
            database().execute(QStringLiteral("INSERT INTO %1 (\"BelegNr\", \"Pos\") VALUES (?, ?)").arg(table),
                               {beleg, pos});
    }
    auto workstation = secondConnection();
    Table theirs(*workstation, QStringLiteral("Zeilen"));
    theirs.open();
    const auto theyEdit = [&](int beleg, int pos) {
        EXPECT_TRUE(theirs.locate(QStringLiteral("BelegNr;Pos"), {beleg, pos}));
        return refusal([&] { theirs.edit(); });
    };
    const auto hold = [&] {
        return refusal([&] {
            lockRecordsWhere(database(), QStringLiteral("Zeilen"), QStringLiteral("\"BelegNr\" = 4 AND \"Pos\" >= 2"));
        });
    };
    Table open(*workstation, QStringLiteral("Zeilen"));
    open.open();
    ASSERT_TRUE(open.locate(QStringLiteral("BelegNr;Pos"), {2, 150}));
    open.edit();

    database().beginTransaction();
    ASSERT_EQ(hold(), QString()) << "another document's open line";
    if (onPostgres()) {
        QSqlQuery count(database().connection());
        ASSERT_TRUE(count.exec(QStringLiteral("SELECT COUNT(*) FROM pg_locks WHERE locktype = 'advisory' "
                                              "AND objsubid = 1 AND pid = pg_backend_pid()")));
        ASSERT_TRUE(count.next());
        EXPECT_LE(count.value(0).toInt(), 2 * 33) << "a run of its own rows";
    }
    for (const auto &[beleg, pos, said] :
         {std::tuple{2, 151, QString()}, std::tuple{4, 1, QString()}, std::tuple{4, 2, recordRefused},
          std::tuple{4, 300, recordRefused}}) {
        EXPECT_EQ(theyEdit(beleg, pos), said) << beleg << "/" << pos;
        theirs.cancel();
    }
    database().commit();
    open.cancel();

    ASSERT_TRUE(open.locate(QStringLiteral("BelegNr;Pos"), {4, 150}));
    open.edit();
    database().beginTransaction();
    EXPECT_EQ(hold(), recordRefused);
    database().rollback();
    open.cancel();
    for (int pos : {2, 299}) {
        EXPECT_EQ(theyEdit(4, pos), QString()) << "nothing stays held: " << pos;
        theirs.cancel();
    }
}

// Eight other workstations lock lines of a document, one line each by turns,
// while this one holds the document's lines from 40 on for its writes, over
// and over: a line from 40 on and the run over it are never held at the same
// moment, and a line below 40 never refuses the run nor is refused by it
// (a record's lock tries the run's blocks shared for a moment only).
TEST_P(LockTest, ARecordsLockAndARunOverItNeverMissEachOther)
{
    database().createTable(positionenDef());
    database().execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 80) "
                                      "INSERT INTO \"Positionen\" (\"BelegNr\", \"Pos\") SELECT 1, i FROM n"));
    const QString table = QStringLiteral("Positionen");
    std::atomic<bool> runHeld{false};
    std::atomic<bool> inRunToo{false};
    std::atomic<int> holding{0};
    std::atomic<int> together{0};
    std::atomic<int> belowRefused{0};
    std::atomic<int> inRunTaken{0};
    std::atomic<bool> done{false};
    const auto sessions = [&](bool withInRun) {
        inRunToo = withInRun;
        done = false;
        std::vector<std::thread> threads;
        for (int session = 0; session < 8; ++session) {
            threads.emplace_back([&, session] {
                Database store(database().aliasName());
                store.setPath(database().path());
                store.open();
                const bool inRun = inRunToo && session % 2 == 1;
                for (int turn = 0; !done; ++turn) {
                    // Lines of its own: another's lock of the same line refuses.
                    const QString key = QStringLiteral("1;%1").arg((inRun ? 40 : 1) + session * 4 + turn % 4);
                    bool taken = true;
                    try {
                        store.locks().lockRecord(table, key);
                    } catch (const LockError &) {
                        taken = false;
                        if (!inRun)
                            ++belowRefused;
                    }
                    if (taken && inRun) {
                        // Held from here to the unlock: a run held
                        // meanwhile would be seen here or by the run.
                        ++holding;
                        if (runHeld)
                            ++together;
                        ++inRunTaken;
                        std::this_thread::sleep_for(std::chrono::microseconds(100));
                        if (runHeld)
                            ++together;
                        --holding;
                    }
                    if (taken)
                        store.locks().unlockRecord(table, key);
                    if (inRun)
                        std::this_thread::sleep_for(std::chrono::microseconds(500));
                }
            });
        }
        return threads;
    };
    const auto renumber = [&] {
        Transaction write(database());
        try {
            lockLinesFrom(database(), table, {1}, 40);
        } catch (const LockError &) {
            return false;
        }
        runHeld = true;
        if (holding > 0)
            ++together;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        if (holding > 0)
            ++together;
        runHeld = false;
        write.commit();
        return true;
    };
    const auto end = [&](std::vector<std::thread> &threads) {
        done = true;
        for (std::thread &thread : threads)
            thread.join();
    };

    {
        std::vector<std::thread> threads = sessions(false);
        int refused = 0;
        for (int turn = 0; turn < 100; ++turn)
            refused += renumber() ? 0 : 1;
        end(threads);
        EXPECT_EQ(refused, 0) << "lines below the run refuse it";
    }
    {
        std::vector<std::thread> threads = sessions(true);
        int runs = 0;
        for (int turn = 0; turn < 200; ++turn)
            runs += renumber() ? 1 : 0;
        end(threads);
        EXPECT_GT(runs, 0);
        EXPECT_GT(inRunTaken.load(), 0);
    }
    EXPECT_EQ(together.load(), 0) << "a line and the run over it held at once";
    EXPECT_EQ(belowRefused.load(), 0) << "a line below the run refused";
}

// On PostgreSQL a record's lock tries the top block of its document's runs
// shared for a moment. Held so a while longer (the server slow to give it
// back), it delays a renumbering of the document a few milliseconds and
// never refuses it; held on, the renumbering is refused within a moment
// and holds nothing.
TEST_P(LockTest, AMomentsLookAtARunsBlockDelaysItAndNeverRefusesIt)
{
    if (!onPostgres())
        GTEST_SKIP() << "SQLite's record locks ask the store file, taking no block";
    database().createTable(positionenDef());
    database().execute(QStringLiteral("INSERT INTO \"Positionen\" (\"BelegNr\", \"Pos\") VALUES (1, 1), (1, 2)"));
    QSqlQuery schema(database().connection());
    ASSERT_TRUE(schema.exec(QStringLiteral("SELECT current_schema()")) && schema.next());
    const qint64 top = qint64(LineBlockPlaces(schema.value(0).toString(), QStringLiteral("POSITIONEN"))
                                  .hash(QByteArrayView("1;"), frontBlock));
    for (const int heldFor : {20, 3000}) {
        SCOPED_TRACE(heldFor);
        std::atomic<bool> taken{false};
        std::atomic<bool> givenBack{false};
        std::thread looking([&] {
            Database store(database().aliasName());
            store.setPath(database().path());
            store.open();
            QSqlQuery share(store.connection());
            taken = share.exec(QStringLiteral("SELECT pg_advisory_lock_shared(%1)").arg(top));
            std::this_thread::sleep_for(std::chrono::milliseconds(heldFor));
            share.exec(QStringLiteral("SELECT pg_advisory_unlock_shared(%1)").arg(top));
            givenBack = true;
        });
        while (!taken)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const QString said = refusal([&] {
            Transaction write(database());
            lockLinesFrom(database(), QStringLiteral("Positionen"), {1}, 2);
            write.commit();
        });
        const bool waitedForIt = givenBack;
        looking.join();
        if (heldFor < 100) {
            EXPECT_EQ(said, QString());
        } else {
            EXPECT_EQ(said, recordRefused);
            EXPECT_FALSE(waitedForIt) << "refused while the other still held it";
        }
        auto other = secondConnection();
        EXPECT_EQ(refusal([&] { other->locks().lockRecord(QStringLiteral("Positionen"), QStringLiteral("1;2")); }),
                  QString())
            << "nothing held afterwards";
    }
}

// A cursor whose owner words its lock refusals: what edit, remove or a
// post meets for the record acted on goes on in the owner's words for that
// record, the store's kept as the details; an empty answer, or a cursor
// without words, gives the store's. Nothing is written either way.
TEST_P(LockTest, ALockRefusalSpeaksInTheWordsOfTheCursorsOwner)
{
    createBelege(3);
    auto workstation = secondConnection();
    Table mine(database(), QStringLiteral("Belege"));
    mine.open();
    Table theirs(*workstation, QStringLiteral("Belege"));
    theirs.open();
    theirs.setLockWords([](Table &beleg) {
        const int nummer = beleg.field(0).asInteger();
        return nummer == 3 ? QString() : QStringLiteral("Beleg %1 ist vergeben.").arg(nummer);
    });
    Table plain(*workstation, QStringLiteral("Belege"));
    plain.open();
    // Their post of a new record meets the held record in a check of theirs.
    theirs.beforePost.add([&](Table &) {
        if (theirs.state() != DatasetState::Insert)
            return;
        Transaction check(*workstation);
        lockRecordsWhere(*workstation, QStringLiteral("Belege"), QStringLiteral("\"BelegNr\" = 2"));
        check.commit();
    });
    struct Case
    {
        const char *what;
        Table &cursor;
        int held;
        std::function<void(Table &)> act;
        QString said;
    };
    const auto edit = [](Table &t) { t.edit(); };
    const auto remove = [](Table &t) { t.remove(); };
    const auto post = [](Table &t) {
        t.append();
        t.fieldByName(QStringLiteral("BelegNr")).setAsInteger(9);
        t.post();
    };
    const Case cases[] = {
        {"edit", theirs, 2, edit, QStringLiteral("Beleg 2 ist vergeben.")},
        {"remove", theirs, 2, remove, QStringLiteral("Beleg 2 ist vergeben.")},
        {"post", theirs, 2, post, QStringLiteral("Beleg 9 ist vergeben.")},
        {"no words for the record", theirs, 3, edit, recordRefused},
        {"a cursor without words", plain, 2, edit, recordRefused},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QStringList before = {nameOf(database(), 1), nameOf(database(), 2), nameOf(database(), 3)};
        ASSERT_TRUE(mine.findKey({c.held}));
        mine.edit();
        ASSERT_TRUE(c.cursor.findKey({c.held}));
        QString said;
        QString details;
        try {
            c.act(c.cursor);
            ADD_FAILURE() << "not refused";
        } catch (const LockError &error) {
            said = error.message();
            details = error.details();
        }
        EXPECT_EQ(said, c.said);
        if (said != recordRefused)
            EXPECT_EQ(details, recordRefused) << "the store's words kept";
        c.cursor.cancel();
        mine.cancel();
        EXPECT_FALSE(workstation->inTransaction());
        EXPECT_EQ((QStringList{nameOf(database(), 1), nameOf(database(), 2), nameOf(database(), 3)}), before);
        EXPECT_EQ(Query::scalar(database(), QStringLiteral("SELECT COUNT(*) FROM \"Belege\"")).toInt(), 3);
    }
}

RAZAZU_STORE_TESTS(LockTest);
