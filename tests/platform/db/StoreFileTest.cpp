#include "StoreFixture.h"
#include "support/SmallDisk.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/ForItself.h"
#include "platform/db/Locks.h"
#include "platform/db/PostGroup.h"
#include "platform/db/Query.h"
#include "platform/db/Restructure.h"
#include "platform/db/StoreFile.h"
#include "platform/sys/UnhandledException.h"
#include "private/StoreConnection.h"
#include "private/StoreStatement.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QSqlQuery>

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

using namespace db;

namespace {

const QString readOnlyMessage = QStringLiteral("Die Datenbank ist schreibgeschützt. Die Änderung wurde nicht gespeichert.");
const QString diskFullMessage =
    QStringLiteral("Der Datenträger der Datenbank ist voll. Die Änderung wurde nicht gespeichert.");
const QString lockSpaceMessage =
    QStringLiteral("Der Datenbankserver hat keinen Platz mehr für Sperren. Die Änderung wurde nicht gespeichert.");
const QString serverLimitMessage = QStringLiteral(
    "Der Datenbankserver ist an eine Grenze seiner Mittel gestoßen. Die Änderung wurde nicht gespeichert.");

// The error of the action; fails the test when there was none.
template<typename Action>
DatabaseError failureOf(Action &&action)
{
    try {
        action();
    } catch (const DatabaseError &error) {
        return error;
    }
    ADD_FAILURE() << "no error";
    return DatabaseError(QString());
}

void renameBeleg(Table &belege, int belegNr, const QString &name)
{
    ASSERT_TRUE(belege.findKey({belegNr}));
    belege.edit();
    belege.fieldByName(QStringLiteral("Name")).setAsString(name);
    belege.post();
}

// A backup restored over the store file (replaced), or the file deleted.
void replaceOrDelete(TempFolder &folder, const QString &storeFile, bool replaced)
{
    if (replaced) {
        const QString backup = folder.file(QStringLiteral("Sicherung.sqlite"));
        ASSERT_TRUE(QFile::copy(storeFile, backup));
        ASSERT_EQ(::rename(QFile::encodeName(backup).constData(), QFile::encodeName(storeFile).constData()), 0);
    } else {
        ASSERT_TRUE(QFile::remove(storeFile));
    }
}

QString replacedMessage(const QString &storeFile)
{
    return QStringLiteral("Die Datenbankdatei %1 wurde gelöscht oder durch eine andere ersetzt, "
                          "während das Programm lief. Die Änderung wurde nicht gespeichert. "
                          "Bitte das Programm beenden und neu starten.")
        .arg(QDir::toNativeSeparators(storeFile));
}

} // namespace

// A backup restored over the store, or the store deleted, while the program
// runs: the next write stops with a German message instead of going into a
// file nobody reads again.
TEST(StoreFile, ReplacedOrDeletedWhileOpenStopsTheNextWrite)
{
    for (bool replaced : {true, false}) {
        SCOPED_TRACE(replaced ? "replaced" : "deleted");
        TempFolder folder;
        const QString storeFile = folder.file(QStringLiteral("Testdaten.sqlite"));
        Database store(QStringLiteral("Testdaten"));
        store.setPath(folder.path());
        store.open();
        store.createTable(belegeDef());
        store.execute(QStringLiteral("INSERT INTO \"Belege\" (\"BelegNr\", \"Name\") VALUES (1, 'Alt'), (2, 'Alt')"));
        Table belege(store, QStringLiteral("Belege"));
        belege.open();
        ASSERT_TRUE(belege.findKey({1}));
        belege.edit();

        ASSERT_NO_FATAL_FAILURE(replaceOrDelete(folder, storeFile, replaced));

        belege.fieldByName(QStringLiteral("Name")).setAsString(QStringLiteral("Neu"));
        const QString expected = replacedMessage(storeFile);
        EXPECT_EQ(failureOf([&] { belege.post(); }).message(), expected);
        belege.cancel();
        // Every later write too, whichever way it goes.
        EXPECT_EQ(failureOf([&] { renameBeleg(belege, 2, QStringLiteral("Neu")); }).message(), expected);
        belege.cancel();
        EXPECT_EQ(failureOf([&] {
                      Transaction transaction(store);
                      transaction.beginNow();
                  }).message(),
                  expected);
        EXPECT_EQ(QFile::exists(storeFile), replaced);
    }
}

// The same inside a transaction: its writes may go into the old file, but
// the commit refuses, and the transaction is rolled back as a whole.
TEST(StoreFile, ReplacedOrDeletedDuringATransactionRefusesTheCommit)
{
    for (bool replaced : {true, false}) {
        SCOPED_TRACE(replaced ? "replaced" : "deleted");
        TempFolder folder;
        const QString storeFile = folder.file(QStringLiteral("Testdaten.sqlite"));
        Database store(QStringLiteral("Testdaten"));
        store.setPath(folder.path());
        store.open();
        store.createTable(belegeDef());
        Table belege(store, QStringLiteral("Belege"));
        belege.open();
        std::optional<Transaction> transaction(std::in_place, store);
        belege.append();
        belege.fieldByName(QStringLiteral("BelegNr")).setAsInteger(1);
        belege.post();

        ASSERT_NO_FATAL_FAILURE(replaceOrDelete(folder, storeFile, replaced));
        try {
            belege.append();
            belege.fieldByName(QStringLiteral("BelegNr")).setAsInteger(2);
            belege.post();
        } catch (const DatabaseError &) {
            belege.cancel();
        }

        const QString expected = replacedMessage(storeFile);
        EXPECT_EQ(failureOf([&] { transaction->commit(); }).message(), expected);
        transaction.reset();
        EXPECT_FALSE(store.inTransaction());
        belege.refresh();
        EXPECT_TRUE(belege.isEmpty());
    }
}

// The store's English reaches the clerk only in the details.
TEST(StoreErrors, EachKindOfFailureReadsInGermanWithTheStoresWordsInTheDetails)
{
    struct Case
    {
        store::ErrorKind sqlite;
        store::ErrorKind postgres;
        QString message;
    };
    const QList<Case> cases = {
        {store::sqliteErrorKind(SQLITE_CANTOPEN), store::postgresErrorKind(QStringLiteral("08006")),
         QStringLiteral("Die Datenbank kann nicht geöffnet werden.")},
        {store::sqliteErrorKind(SQLITE_READONLY_DBMOVED), store::postgresErrorKind(QStringLiteral("25006")),
         readOnlyMessage},
        {store::sqliteErrorKind(SQLITE_FULL), store::postgresErrorKind(QStringLiteral("53100")), diskFullMessage},
        {store::sqliteErrorKind(SQLITE_CORRUPT), store::postgresErrorKind(QStringLiteral("XX001")),
         QStringLiteral("Die Datenbank ist beschädigt.")},
        {store::sqliteErrorKind(SQLITE_NOTADB), store::postgresErrorKind(QStringLiteral("XX002")),
         QStringLiteral("Die Datenbank ist beschädigt.")},
        {store::sqliteErrorKind(SQLITE_IOERR_WRITE), store::postgresErrorKind(QStringLiteral("58030")),
         QStringLiteral("Die Datenbank kann nicht gelesen oder geschrieben werden (Ein-/Ausgabefehler).")},
        {store::sqliteErrorKind(SQLITE_BUSY), store::postgresErrorKind(QStringLiteral("55P03")),
         QStringLiteral("Die Daten sind gerade von einem anderen Arbeitsplatz gesperrt.")},
        // The WAL's locks in the -shm file held.
        {store::sqliteErrorKind(SQLITE_PROTOCOL), store::postgresErrorKind(QStringLiteral("55P03")),
         QStringLiteral("Die Daten sind gerade von einem anderen Arbeitsplatz gesperrt.")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        EXPECT_EQ(c.sqlite, c.postgres);
        const DatabaseError error = failureOf([&] { store::raise(c.sqlite, QStringLiteral("engine words"), QStringLiteral("SQL")); });
        EXPECT_EQ(error.message(), c.message);
        EXPECT_EQ(error.details(), QStringLiteral("engine words"));
        EXPECT_EQ(error.statement(), QStringLiteral("SQL"));
    }
    // The server's internal error is damage only where its words say a row
    // could not be read.
    EXPECT_EQ(store::postgresErrorKind(QStringLiteral("XX000"), QStringLiteral("invalid memory alloc request size 1")),
              store::ErrorKind::Damaged);
    EXPECT_EQ(store::postgresErrorKind(QStringLiteral("XX000"), QStringLiteral("cache lookup failed for relation 1")),
              store::ErrorKind::General);
}

// The server's class 53, what it ran out of, and the time limit of a
// statement: in German, the server's words in the details; a plain store error, since no other workstation's hold
// is to wait for. A logon the server turns away for the same reasons.
TEST(StoreErrors, TheServersLimitsReadInGermanWithItsWordsInTheDetails)
{
    const std::pair<const char *, QString> statements[] = {
        {"53200", lockSpaceMessage},
        {"53300", QStringLiteral("Der Datenbankserver nimmt keine weiteren Verbindungen an. Die Änderung wurde nicht "
                                 "gespeichert.")},
        {"53000", serverLimitMessage},
        {"53400", serverLimitMessage},
        {"53100", diskFullMessage},
        // Past the time limit of the role's statements.
        {"57014", QStringLiteral("Der Datenbankserver hat die Anweisung abgebrochen (ihre Zeitgrenze war erreicht, oder "
                                 "sie wurde auf dem Server abgebrochen). Die Änderung wurde nicht gespeichert.")},
    };
    for (const auto &[sqlState, message] : statements) {
        SCOPED_TRACE(sqlState);
        const QString words = QStringLiteral("out of shared memory");
        bool refusal = false;
        const DatabaseError error = failureOf([&] {
            try {
                store::raise(store::postgresErrorKind(QLatin1String(sqlState)), words, QStringLiteral("SQL"));
            } catch (const LockError &) {
                refusal = true;
                throw;
            }
        });
        EXPECT_EQ(error.message(), message);
        EXPECT_EQ(error.details(), words);
        EXPECT_FALSE(refusal);
        // Where nothing was being stored (a read, a lock to begin an edit),
        // the reason alone.
        const DatabaseError reading = failureOf([&] {
            store::raise(store::postgresErrorKind(QLatin1String(sqlState)), words, QStringLiteral("SQL"), false);
        });
        EXPECT_EQ(reading.message(), message.section(QStringLiteral(" Die Änderung"), 0, 0));
    }
    const std::pair<const char *, QString> logons[] = {
        {"FATAL:  out of shared memory", QStringLiteral("Der Datenbankserver hat keinen Platz mehr für Sperren")},
        {"FATAL:  sorry, too many clients already", QStringLiteral("Der Datenbankserver nimmt keine weiteren Verbindungen an")},
        {"FATAL:  remaining connection slots are reserved for non-replication superuser connections",
         QStringLiteral("Der Datenbankserver nimmt keine weiteren Verbindungen an")},
    };
    for (const auto &[driverText, reason] : logons) {
        SCOPED_TRACE(driverText);
        EXPECT_EQ(store::openFailureReason(Database::Backend::PostgreSQL, {}, QLatin1String(driverText)), reason);
        const DatabaseError lost = store::connectionLost({}, QLatin1String(driverText));
        EXPECT_TRUE(lost.message().contains(reason)) << lost.message().toStdString();
    }
}

class StoreErrorTest : public StoreTest
{
};

// A query of the Qt driver that fails reads as the layer's own statements
// do: on PostgreSQL the server's "out of shared memory" (raised as the
// server raises it), through both; on SQLite a store another connection
// writes, refused as held. The connection works on afterwards.
TEST_P(StoreErrorTest, AFailedDriverQueryReadsAsTheLayersOwnStatements)
{
    createBelege(1);
    if (onPostgres()) {
        const QString sql = QStringLiteral(
            "DO $f$ BEGIN RAISE EXCEPTION 'out of shared memory' USING ERRCODE = '53200', "
            "HINT = 'You might need to increase max_locks_per_transaction.'; END $f$");
        QSqlQuery query(database().connection());
        EXPECT_FALSE(query.exec(sql));
        const DatabaseError errors[] = {failureOf([&] { database().execute(sql); }),
                                        failureOf([&] { store::raiseFailedQuery(database(), query, sql); })};
        for (const DatabaseError &error : errors) {
            EXPECT_EQ(error.message(), lockSpaceMessage);
            EXPECT_TRUE(error.details().contains(QStringLiteral("out of shared memory"))) << error.details().toStdString();
            EXPECT_EQ(error.statement(), sql);
        }
        // A read that meets the same stores nothing, unless it is part of
        // a write's transaction.
        database().execute(QStringLiteral("CREATE FUNCTION voll() RETURNS integer AS $f$ BEGIN RAISE EXCEPTION "
                                          "'out of shared memory' USING ERRCODE = '53200'; END $f$ LANGUAGE plpgsql"));
        const QString reading = QStringLiteral("SELECT voll()");
        QSqlQuery read(database().connection());
        EXPECT_FALSE(read.exec(reading));
        const QString reason = QStringLiteral("Der Datenbankserver hat keinen Platz mehr für Sperren.");
        EXPECT_EQ(failureOf([&] { database().execute(reading); }).message(), reason);
        EXPECT_EQ(failureOf([&] { store::raiseFailedQuery(database(), read, reading); }).message(), reason);
        database().beginTransaction();
        EXPECT_EQ(failureOf([&] { database().execute(reading); }).message(), lockSpaceMessage);
        database().rollback();
    } else {
        std::unique_ptr<Database> other = secondConnection();
        QSqlQuery writing(other->connection());
        ASSERT_TRUE(writing.exec(QStringLiteral("BEGIN IMMEDIATE")));
        auto release = qScopeGuard([&] { writing.exec(QStringLiteral("ROLLBACK")); });
        QSqlQuery query(database().connection());
        ASSERT_TRUE(query.exec(QStringLiteral("PRAGMA busy_timeout = 0")));
        const QString sql = QStringLiteral("DELETE FROM Belege");
        EXPECT_FALSE(query.exec(sql));
        bool refusal = false;
        try {
            store::raiseFailedQuery(database(), query, sql);
        } catch (const LockError &error) {
            refusal = true;
            EXPECT_EQ(error.message(), QStringLiteral("Die Daten sind gerade von einem anderen Arbeitsplatz gesperrt."));
            EXPECT_FALSE(error.details().isEmpty());
        }
        EXPECT_TRUE(refusal);
        query.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(lockWaitSeconds * 1000));
    }
    const QString belege = database().quote(database().storeTableName(QStringLiteral("Belege")));
    EXPECT_EQ(Query::scalar(database(), QStringLiteral("SELECT COUNT(*) FROM %1").arg(belege)).toInt(), 1);
}

// A connection that may only read (a store file that became read-only is
// refused when it opens).
TEST_P(StoreErrorTest, AReadOnlyStoreRefusesChangesInGerman)
{
    createBelege(2);
    database().execute(onPostgres() ? QStringLiteral("SET default_transaction_read_only = on")
                                    : QStringLiteral("PRAGMA query_only = 1"));
    const DatabaseError error = failureOf([&] {
        Table belege(database(), QStringLiteral("Belege"));
        belege.open();
        renameBeleg(belege, 1, QStringLiteral("Neu"));
    });
    EXPECT_EQ(error.message(), readOnlyMessage);
    EXPECT_FALSE(error.details().isEmpty());
    database().execute(onPostgres() ? QStringLiteral("SET default_transaction_read_only = off")
                                    : QStringLiteral("PRAGMA query_only = 0"));
}

RAZAZU_STORE_TESTS(StoreErrorTest);

// A folder on a small file system of its own that fills up; skipped where the
// test may not mount one.
TEST(StoreErrors, AFullDiskRefusesTheWriteInGermanAndKeepsWhatWasSaved)
{
    TempFolder folder;
    const SmallDisk disk(folder.path(), "256k");
    if (!disk.mounted())
        GTEST_SKIP() << "no small file system can be mounted here: " << disk.refusal();

    int saved = 0;
    std::optional<DatabaseError> failure;
    {
        Database store(QStringLiteral("Testdaten"));
        store.setPath(folder.path());
        store.open();
        TableDef def;
        def.name = QStringLiteral("Notizen");
        def.fields = {{QStringLiteral("Nr"), FieldType::Long}, {QStringLiteral("Text"), FieldType::Memo}};
        def.primaryKey = {QStringLiteral("Nr")};
        store.createTable(def);
        Table notizen(store, QStringLiteral("Notizen"));
        notizen.open();
        const QString text(16 * 1024, QLatin1Char('x'));
        for (int nr = 1; nr <= 100 && !failure; ++nr) {
            try {
                notizen.append();
                notizen.fieldByName(QStringLiteral("Nr")).setAsInteger(nr);
                notizen.fieldByName(QStringLiteral("Text")).setAsString(text);
                notizen.post();
                saved = nr;
            } catch (const DatabaseError &error) {
                failure = error;
                notizen.cancel();
            }
        }
    }
    ASSERT_TRUE(failure) << "256 KiB took 1.6 MB";
    EXPECT_EQ(failure->message(), diskFullMessage);
    EXPECT_FALSE(failure->details().isEmpty());

    Database reopened(QStringLiteral("Testdaten"));
    reopened.setPath(folder.path());
    reopened.open();
    EXPECT_EQ(Query::scalar(reopened, QStringLiteral("SELECT COUNT(*) FROM \"Notizen\"")).toInt(), saved);
    reopened.close();
}

// The rebuild that gives an older line table its row number meets a full
// disk: the table stays whole and the failure is the full disk's (SQLite has
// ended the transaction itself, nothing is left to roll back); with room
// again, the table takes its number.
TEST(StoreErrors, ARebuildOnAFullDiskKeepsTheTableWholeAndSaysTheDiskIsFull)
{
    TempFolder folder;
    const SmallDisk disk(folder.path(), "1m");
    if (!disk.mounted())
        GTEST_SKIP() << "no small file system can be mounted here: " << disk.refusal();
    QStringList reports;
    const sys::ExceptionHandler before =
        sys::setExceptionHandler([&](const sys::ExceptionReport &report) { reports << report.message; });
    auto restore = qScopeGuard([&] { sys::setExceptionHandler(before); });

    Database store(QStringLiteral("Testdaten"));
    store.setPath(folder.path());
    store.open();
    store.execute(QStringLiteral("CREATE TABLE \"Positionen\" (\"BelegNr\" INTEGER NOT NULL, \"Pos\" INTEGER NOT NULL, "
                                 "\"Text\" VARCHAR(20), PRIMARY KEY (\"BelegNr\", \"Pos\"))"));
    store.execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000) "
                                 "INSERT INTO \"Positionen\" SELECT 1, i, printf('Zeile %05d', i) FROM n"));
    Query::scalar(store, QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    store.forgetLayouts();
    // The rest of the disk taken but a little.
    QFile filler(folder.file(QStringLiteral("Fueller")));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size() && filler.flush()) {
    }
    filler.close();
    filler.resize(qMax<qint64>(0, filler.size() - 32 * 1024));

    try {
        widenToDeclared(store, positionenDef());
        ADD_FAILURE() << "given the number";
    } catch (const WriteRefusedError &error) {
        EXPECT_EQ(error.message(), diskFullMessage);
    }
    EXPECT_EQ(reports, QStringList());
    store.forgetLayouts();
    EXPECT_FALSE(store.hasRowNumber(QStringLiteral("Positionen")));
    EXPECT_EQ(Query::scalar(store, QStringLiteral("SELECT COUNT(*) FROM \"Positionen\"")).toInt(), 5000);
    EXPECT_EQ(Query::scalar(store, QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    EXPECT_EQ(store.tableNames(), QStringList{QStringLiteral("Positionen")});

    filler.remove();
    EXPECT_TRUE(widenToDeclared(store, positionenDef()));
    EXPECT_TRUE(store.hasRowNumber(QStringLiteral("Positionen")));
    EXPECT_EQ(Query::scalar(store, QStringLiteral("SELECT COUNT(*) FROM \"Positionen\"")).toInt(), 5000);
    store.close();
}

// A step the program takes for itself inside a clerk's write group that has
// written already, on a store that is full (its page limit reached: SQLite
// ends the whole transaction itself, as on a full disk): the clerk's group is
// refused whole, whether his code lets the step's failure go on or goes on
// writing after it; the disk's German message once, nothing in the error
// report, nothing of the group stored.
TEST(StoreErrors, AFullDiskInAStepForItselfRefusesTheClerksWholeWriteGroup)
{
    TempFolder folder;
    Database store(QStringLiteral("Testdaten"));
    store.setPath(folder.path());
    store.open();
    store.createTable(belegeDef());
    TableDef notizenDef;
    notizenDef.name = QStringLiteral("Notizen");
    notizenDef.fields = {{QStringLiteral("Nr"), FieldType::Long}, {QStringLiteral("Text"), FieldType::Memo}};
    notizenDef.primaryKey = {QStringLiteral("Nr")};
    store.createTable(notizenDef);
    QStringList reports;
    const sys::ExceptionHandler before =
        sys::setExceptionHandler([&](const sys::ExceptionReport &report) { reports << report.message; });
    auto restore = qScopeGuard([&] { sys::setExceptionHandler(before); });
    const auto count = [&](const char *table) {
        return Query::scalar(store, QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(QLatin1String(table))).toInt();
    };
    Table belege(store, QStringLiteral("Belege"));
    belege.open();
    Table notizen(store, QStringLiteral("Notizen"));
    notizen.open();
    const auto beleg = [&](int nr) {
        belege.append();
        belege.fieldByName(QStringLiteral("BelegNr")).setAsInteger(nr);
        belege.fieldByName(QStringLiteral("Name")).setAsString(QStringLiteral("Beleg %1").arg(nr));
        belege.post();
    };
    // A note of 64 KiB needs pages the store may not take.
    const auto step = [&] {
        const auto dropUnstored = qScopeGuard([&] { notizen.cancel(); });
        return writtenForItself(store, {}, [&] {
            notizen.append();
            notizen.fieldByName(QStringLiteral("Nr")).setAsInteger(1);
            notizen.fieldByName(QStringLiteral("Text")).setAsString(QString(64 * 1024, QLatin1Char('x')));
            notizen.post();
            return true;
        });
    };
    for (const bool goesOn : {false, true}) {
        SCOPED_TRACE(goesOn ? "the clerk's code goes on writing" : "the step's failure goes on");
        Query::scalar(store, QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        const int pages = Query::scalar(store, QStringLiteral("PRAGMA page_count")).toInt();
        Query::scalar(store, QStringLiteral("PRAGMA max_page_count = %1").arg(pages));
        QStringList said;
        try {
            PostGroup clerk;
            beleg(1);
            if (goesOn) {
                try {
                    step();
                } catch (const DatabaseError &error) {
                    said << error.message();
                }
                beleg(2);
            } else {
                step();
            }
            clerk.commit();
            ADD_FAILURE() << "the group was stored";
        } catch (const DatabaseError &error) {
            said << error.message();
        } catch (const Abort &) {
        }
        EXPECT_EQ(said.join(u'|').toStdString(), diskFullMessage.toStdString());
        EXPECT_TRUE(reports.isEmpty()) << reports.join(u'|').toStdString();
        EXPECT_FALSE(store.inTransaction());
        EXPECT_EQ(belege.state(), DatasetState::Browse);
        EXPECT_EQ(notizen.state(), DatasetState::Browse);
        Query::scalar(store, QStringLiteral("PRAGMA max_page_count = 1073741823"));
        EXPECT_EQ(count("Belege"), 0);
        EXPECT_EQ(count("Notizen"), 0);
        EXPECT_EQ(Query::scalar(store, QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
        belege.refresh();
        EXPECT_TRUE(belege.isEmpty());
    }
    // With room again, the same group is stored whole.
    {
        PostGroup clerk;
        beleg(1);
        EXPECT_TRUE(step());
        beleg(2);
        clerk.commit();
    }
    EXPECT_EQ(count("Belege"), 2);
    EXPECT_EQ(count("Notizen"), 1);
    EXPECT_TRUE(reports.isEmpty()) << reports.join(u'|').toStdString();
}

// WAL shares memory between the users of a store, which hosts on a network
// file system cannot: there the store keeps the rollback journal.
TEST(StoreFile, NetworkFileSystemsAreKnownByTheirType)
{
    const QList<std::pair<long, bool>> cases = {
        {0x6969, true},                  // NFS
        {long(0xff534d42), true},        // CIFS
        {long(0xfe534d42), true},        // SMB2
        {0x517b, true},                  // SMB
        {0xef53, false},                 // ext4
        {0x01021994, false},             // tmpfs
        {0x58465342, false},             // XFS
        {long(0x9123683e), false},       // Btrfs
        {0x794c7630, false},             // overlayfs
    };
    for (const auto &[type, network] : cases)
        EXPECT_EQ(store::isNetworkFileSystemType(type), network) << std::hex << type;

    TempFolder local;
    Database store(QStringLiteral("Testdaten"));
    store.setPath(local.path());
    store.open();
    EXPECT_FALSE(store::onNetworkFileSystem(local.path()));
    EXPECT_EQ(Query::scalar(store, QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
}
