#include "StoreFixture.h"

#include "platform/db/ForItself.h"
#include "platform/db/PostGroup.h"
#include "platform/db/Query.h"
#include "platform/db/Restructure.h"
#include "platform/db/Schema.h"
#include "platform/db/WaitTurning.h"
#include "support/FremdeDateisperre.h"
#include "support/Kindprozess.h"
#include "support/Schreibschutz.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <atomic>
#include <functional>
#include <thread>
#include <tuple>
#include <sqlite3.h>

using namespace db;

namespace {

TableDef everyTypeDef()
{
    TableDef def;
    def.name = QStringLiteral("Alles");
    def.fields = {
        {QStringLiteral("Nr"), FieldType::AutoInc},
        {QStringLiteral("Text"), FieldType::Alpha, 12},
        {QStringLiteral("Zahl"), FieldType::Number},
        {QStringLiteral("Geld"), FieldType::Money},
        {QStringLiteral("Klein"), FieldType::Short},
        {QStringLiteral("Lang"), FieldType::Long, 0, 0, true},
        {QStringLiteral("Ja"), FieldType::Logical},
        {QStringLiteral("Tag"), FieldType::Date},
        {QStringLiteral("Uhr"), FieldType::Time},
        {QStringLiteral("Zeitpunkt"), FieldType::Timestamp},
        {QStringLiteral("Notiz"), FieldType::Memo},
        {QStringLiteral("Daten"), FieldType::Blob},
        {QStringLiteral("Dezimal"), FieldType::BCD, 0, 3},
    };
    def.primaryKey = {QStringLiteral("Nr")};
    def.indexes = {{QStringLiteral("iText"), {QStringLiteral("Text"), QStringLiteral("Lang")}, false, true, false},
                   {QStringLiteral("uLang"), {QStringLiteral("Lang")}, true, false, false}};
    return def;
}

} // namespace

class DatabaseTest : public StoreTest
{
};

TEST_P(DatabaseTest, LayoutOfTableCreatedAtRunTimeReadsBackFromStore)
{
    database().createTable(everyTypeDef());
    // A fresh connection has nothing cached: everything comes from the store.
    auto other = secondConnection();
    const TableDef def = other->tableDef(QStringLiteral("alles.db"));
    const TableDef expected = everyTypeDef();
    EXPECT_EQ(def.name, QStringLiteral("Alles"));
    ASSERT_EQ(def.fields.size(), expected.fields.size());
    for (int i = 0; i < def.fields.size(); ++i) {
        SCOPED_TRACE(expected.fields[i].name.toStdString());
        EXPECT_EQ(def.fields[i].name, expected.fields[i].name);
        EXPECT_EQ(def.fields[i].type, expected.fields[i].type);
        if (expected.fields[i].type == FieldType::Alpha) {
            EXPECT_EQ(def.fields[i].size, expected.fields[i].size);
        }
        if (expected.fields[i].type == FieldType::BCD) {
            EXPECT_EQ(def.fields[i].precision, 3);
        }
    }
    EXPECT_TRUE(def.fields[5].required);
    EXPECT_EQ(def.primaryKey, QStringList{QStringLiteral("Nr")});
    ASSERT_EQ(def.indexes.size(), 2);
    const IndexDef &text = def.indexes[0].name == QLatin1String("iText") ? def.indexes[0] : def.indexes[1];
    const IndexDef &unique = def.indexes[0].name == QLatin1String("iText") ? def.indexes[1] : def.indexes[0];
    EXPECT_EQ(text.fields, (QStringList{QStringLiteral("Text"), QStringLiteral("Lang")}));
    EXPECT_TRUE(text.caseInsensitive);
    EXPECT_FALSE(text.unique);
    EXPECT_EQ(unique.name, QStringLiteral("uLang"));
    EXPECT_TRUE(unique.unique);
}

TEST_P(DatabaseTest, TableNamesResolveWithoutExtensionAndCase)
{
    TableDef def = positionenDef();
    def.name = QStringLiteral("S_PARAME");
    database().createTable(def);
    EXPECT_TRUE(database().tableExists(QStringLiteral("S_PARAME.DB")));
    EXPECT_TRUE(database().tableExists(QStringLiteral("s_parame.db")));
    EXPECT_FALSE(database().tableExists(QStringLiteral("S_BENUTZ.DB")));
    EXPECT_EQ(database().storeTableName(QStringLiteral("s_parame.db")), QStringLiteral("S_PARAME"));
    EXPECT_TRUE(tableExistsInFolder(folder(), QStringLiteral("S_PARAME.DB")));
    EXPECT_FALSE(tableExistsInFolder(folder(), QStringLiteral("Rechnung.DB")));
    EXPECT_THROW(database().createTable(def), DatabaseError);
    database().dropTable(QStringLiteral("S_PARAME.DB"));
    EXPECT_FALSE(database().tableExists(QStringLiteral("S_PARAME")));
}

TEST_P(DatabaseTest, ClosesRepointsAndReopens)
{
    createBelege(3);
    Table table(database(), QStringLiteral("Belege"));
    table.open();
    TempFolder otherFolder;
    prepareFolder(otherFolder.path(), database().aliasName());
    database().setPath(otherFolder.path());
    EXPECT_FALSE(table.isOpen()) << "closing the alias closes its tables";
    database().open();
    EXPECT_FALSE(database().tableExists(QStringLiteral("Belege")));
    database().setPath(folder());
    database().open();
    table.open();
    EXPECT_EQ(table.recordCount(), 3);
}

TEST_P(DatabaseTest, NestedTransactionsCommitOnlyAtTheOutermostLevel)
{
    createBelege(0);
    database().beginTransaction();
    insertBeleg(1, QStringLiteral("eins"));
    {
        Transaction inner(database());
        insertBeleg(2, QStringLiteral("zwei"));
        // leaves without commit: only its own insert is undone
    }
    {
        Transaction inner(database());
        insertBeleg(3, QStringLiteral("drei"));
        inner.commit();
    }
    EXPECT_TRUE(database().inTransaction());
    database().commit();
    EXPECT_FALSE(database().inTransaction());
    EXPECT_EQ(Query::scalar(database(), QStringLiteral("SELECT COUNT(*) FROM \"Belege\"")).toInt(), 2);

    database().beginTransaction();
    insertBeleg(4, QStringLiteral("vier"));
    database().rollback();
    EXPECT_EQ(Query::scalar(database(), QStringLiteral("SELECT COUNT(*) FROM \"Belege\"")).toInt(), 2);
    EXPECT_THROW(database().commit(), DatabaseError);
}

// The store's own transaction, under the write groups (a Transaction, a
// group, fails as a whole).
TEST_P(DatabaseTest, FailedWriteInsideTransactionLeavesTheRestIntact)
{
    createBelege(0);
    database().beginTransaction();
    insertBeleg(1, QStringLiteral("eins"));
    EXPECT_THROW(insertBeleg(1, QStringLiteral("doppelt")), DatabaseError);
    insertBeleg(2, QStringLiteral("zwei"));
    database().commit();
    EXPECT_EQ(Query::scalar(database(), QStringLiteral("SELECT COUNT(*) FROM \"Belege\"")).toInt(), 2);
}

// Damage the server reports to a step the start takes for itself is said at
// once, naming the store, never left for a later start; what the step wrote
// before is undone.
TEST_P(DatabaseTest, DamageAStepOfTheStartMeetsIsSaidNeverLeftForLater)
{
    if (!onPostgres())
        GTEST_SKIP() << "the server's codes of damage; a damaged SQLite file is the start's own test";
    createBelege(0);
    const QString invalidPage = QStringLiteral("invalid page in block 7 of relation base/1/2");
    const QString beschaedigt = QStringLiteral("Die Datenbank %1 ist beschädigt.");
    const std::tuple<const char *, QString, QString> faelle[] = {
        {"XX001", invalidPage, beschaedigt},
        {"XX002", invalidPage, beschaedigt},
        // A table's data file gone.
        {"58P01", QStringLiteral("could not open file \"base/1/2\": No such file or directory"), beschaedigt},
        // A damaged row's length read.
        {"XX000", QStringLiteral("invalid memory alloc request size 18446744073709551613"), beschaedigt},
        {"58030", invalidPage,
         QStringLiteral("Die Datenbank %1 kann nicht gelesen oder geschrieben werden (Ein-/Ausgabefehler).")},
    };
    for (const auto &[code, worte, gesagt] : faelle) {
        SCOPED_TRACE(code);
        try {
            changedOrLeftForLater(database(), [&, code = code, worte = worte] {
                Transaction transaction(database());
                insertBeleg(1, QStringLiteral("eins"));
                database().execute(QStringLiteral("DO $$BEGIN RAISE EXCEPTION '%2' USING ERRCODE = '%1'; END$$")
                                       .arg(QLatin1String(code), worte));
                transaction.commit();
                return true;
            });
            ADD_FAILURE() << "left for later";
        } catch (const StoreDamagedError &error) {
            EXPECT_EQ(error.message(), gesagt.arg(database().aliasName()));
            EXPECT_TRUE(error.details().contains(worte)) << error.details().toStdString();
        }
        EXPECT_EQ(Query::scalar(database(), QStringLiteral("SELECT COUNT(*) FROM \"Belege\"")).toInt(), 0);
    }
}

// A step the program takes for itself inside a clerk's write group, the
// group's transaction begun or not yet, that is left for later (its second
// write refused, or another workstation holding what it writes): its own
// writes are undone, the clerk's stand with his group, and his next save
// waits the store's whole lock wait again (a row held a second elsewhere is
// then stored).
TEST_P(DatabaseTest, AStepForItselfInsideAWriteGroupLeavesTheGroupAndItsWaitsAlone)
{
    createBelege(0);
    database().createTable(positionenDef());
    std::unique_ptr<Database> other = secondConnection();
    const auto count = [&](const QString &table) {
        return Query::scalar(database(), QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(table)).toInt();
    };
    const QString lockWait = onPostgres() ? Query::scalar(database(), QStringLiteral("SHOW lock_timeout")).toString()
                                          : QString();
    struct Case
    {
        const char *name;
        bool begun;   // the clerk's group has written before the step
        bool held;    // another workstation holds the step's table
    };
    const Case cases[] = {
        {"its own write refused, the group begun", true, false},
        {"its own write refused, the group not begun yet", false, false},
        {"another workstation holds its table, the group begun", true, true},
        {"another workstation holds its table, the group not begun yet", false, true},
    };
    int nr = 0;
    for (const Case &c : cases) {
        // SQLite: the group's own write transaction holds the whole store.
        if (c.held && c.begun && !onPostgres())
            continue;
        SCOPED_TRACE(c.name);
        if (c.held) {
            other->beginTransaction();
            other->execute(onPostgres() ? QStringLiteral("LOCK TABLE \"Positionen\" IN SHARE MODE")
                                        : QStringLiteral("INSERT INTO \"Positionen\" (\"BelegNr\", \"Pos\") VALUES (9, 9)"));
        }
        const int before = nr;
        {
            PostGroup clerk;
            if (c.begun)
                insertBeleg(++nr, QStringLiteral("vorher"));
            const bool done = writtenForItself(database(), {}, [&] {
                Transaction step(database());
                for (int i = 0; i < 2; ++i)
                    database().execute(QStringLiteral("INSERT INTO \"Positionen\" (\"BelegNr\", \"Pos\") VALUES (1, 1)"));
                step.commit();
                return true;
            });
            EXPECT_FALSE(done);
            if (c.held)
                other->rollback();
            insertBeleg(++nr, QStringLiteral("nachher"));
            EXPECT_NO_THROW(clerk.commit());
        }
        EXPECT_EQ(count(QStringLiteral("Belege")), nr);
        EXPECT_EQ(count(QStringLiteral("Positionen")), 0);
        if (onPostgres()) {
            EXPECT_EQ(Query::scalar(database(), QStringLiteral("SHOW lock_timeout")).toString(), lockWait);
        }
        // Another workstation holds a row of the clerk's a second.
        std::atomic<bool> holding{false};
        QString failed;
        std::thread workstation([&] {
            try {
                Database store(database().aliasName());
                store.setPath(database().path());
                store.open();
                store.beginTransaction();
                store.execute(QStringLiteral("UPDATE \"Belege\" SET \"Name\" = 'dort' WHERE \"BelegNr\" = ?"),
                              {before + 1});
                holding = true;
                std::this_thread::sleep_for(std::chrono::seconds(1));
                store.commit();
            } catch (const DatabaseError &error) {
                failed = error.message();
                holding = true;
            }
        });
        while (!holding)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        EXPECT_NO_THROW(database().execute(QStringLiteral("UPDATE \"Belege\" SET \"Name\" = 'hier' WHERE \"BelegNr\" = ?"),
                                           {before + 1}));
        workstation.join();
        EXPECT_EQ(failed.toStdString(), "");
        EXPECT_EQ(Query::scalar(database(), QStringLiteral("SELECT \"Name\" FROM \"Belege\" WHERE \"BelegNr\" = ?"),
                                {before + 1})
                      .toString()
                      .trimmed(),
                  QStringLiteral("hier"));
    }
}

TEST_P(DatabaseTest, CreatesMissingRegisteredTables)
{
    TableDef def = positionenDef();
    def.name = QStringLiteral("Registriert_%1").arg(int(GetParam()));
    Schema::registerTable(QStringLiteral("Testdaten"), def);
    database().createMissingTables();
    EXPECT_TRUE(database().tableExists(def.name));
    database().createMissingTables();   // nothing left to do
    EXPECT_EQ(Schema::find(def.name + QStringLiteral(".DB"))->fields.size(), 3);
}

TEST(DatabaseStore, SqliteStoreIsOneFileNamedAfterTheAlias)
{
    TempFolder folder;
    Database database(QStringLiteral("Z_Tavero"));
    database.setPath(folder.path());
    EXPECT_EQ(database.backend(), Database::Backend::SQLite);
    database.open();
    EXPECT_TRUE(QFile::exists(folder.file(QStringLiteral("Z_Tavero.sqlite"))));
}

// NOCASE orders texts as their lower-case forms (QString::toLower) in code
// point order, also past umlauts, characters of other scripts and beyond
// the basic plane: the index of a name column depends on it.
TEST(DatabaseStore, NoCaseOrdersByTheLowerCaseForms)
{
    TempFolder folder;
    Database database(QStringLiteral("Z_Tavero"));
    database.setPath(folder.path());
    database.open();
    const QStringList texte = {
        QStringLiteral("Müller"),      QStringLiteral("MÜLLER"),     QStringLiteral("Mueller"),
        QStringLiteral("Müllerstraße"), QStringLiteral("MÜLLERSTRASSE"), QStringLiteral("Müller & Söhne 7"),
        QStringLiteral("Müller & Söhne 12"), QStringLiteral("Ärger"), QStringLiteral("ärger"),
        QStringLiteral("Zürich"),      QStringLiteral("\u1E9E"),     QStringLiteral("\u00DF"),
        QStringLiteral("\u0130stanbul"), QStringLiteral("istanbul"), QStringLiteral("i\u0307stanbul"),
        QStringLiteral("\u212A"),     QStringLiteral("k"),          QStringLiteral("\u03A3\u039F\u03A6"),
        QStringLiteral("\u03C3\u03BF\u03C6"), QStringLiteral("\u6771\u4EAC"), QStringLiteral("A\U0001F600"),
        QStringLiteral("a\U0001D400"), QStringLiteral("\U00010400x"), QStringLiteral("\U00010428x"),
        QStringLiteral("äb\uFEFFc"),  QStringLiteral("äbc"),        QStringLiteral("é"),
        QStringLiteral("É"),           QStringLiteral("e"),
    };
    const auto vorzeichen = [](int wert) { return wert < 0 ? -1 : wert > 0 ? 1 : 0; };
    for (const QString &links : texte) {
        for (const QString &rechts : texte) {
            const QByteArray a = links.toLower().toUtf8();
            const QByteArray b = rechts.toLower().toUtf8();
            const int erwartet = a < b ? -1 : a > b ? 1 : 0;
            const int ergebnis = Query::scalar(database,
                                               QStringLiteral("SELECT CASE WHEN ? = ? COLLATE NOCASE THEN 0 "
                                                              "WHEN ? < ? COLLATE NOCASE THEN -1 ELSE 1 END"),
                                               {links, rechts, links, rechts})
                                     .toInt();
            EXPECT_EQ(vorzeichen(ergebnis), erwartet) << qPrintable(links) << " / " << qPrintable(rechts);
        }
    }
}

// A store written before our NOCASE (SQLite's folds only ASCII): its
// case-insensitive indexes are rebuilt on opening, so umlauts of either case
// meet and the index agrees with its table.
TEST(DatabaseStore, CaseInsensitiveIndexesOfOlderStoresAreRebuilt)
{
    TempFolder folder;
    {
        sqlite3 *raw = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(folder.file(QStringLiteral("Z_Tavero.sqlite"))).constData(), &raw),
                  SQLITE_OK);
        const char *sql = "CREATE TABLE \"Land\" (\"Bez\" VARCHAR(29));"
                          "CREATE INDEX \"iBez\" ON \"Land\" (\"Bez\" COLLATE NOCASE);"
                          "INSERT INTO \"Land\" VALUES ('Ägypten'), ('Österreich'), ('Belgien'), ('öland'), ('Zypern');";
        EXPECT_EQ(sqlite3_exec(raw, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(raw);
    }
    Database database(QStringLiteral("Z_Tavero"));
    database.setPath(folder.path());
    database.open();
    EXPECT_EQ(Query::scalar(database, QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    Table land(database, QStringLiteral("Land"));
    land.setIndexFieldNames(QStringLiteral("Bez"));
    land.open();
    EXPECT_TRUE(land.findKey({QStringLiteral("ÄGYPTEN")}));
    land.findNearest({QStringLiteral("Ö")});
    EXPECT_EQ(land["Bez"].asString(), QStringLiteral("öland"));
    land.next();
    EXPECT_EQ(land["Bez"].asString(), QStringLiteral("Österreich"));
    land.close();
    database.close();
    database.open();   // once is enough
    EXPECT_EQ(Query::scalar(database, QStringLiteral("PRAGMA user_version")).toInt(), 1);
}

TEST(DatabaseStore, MissingFolderIsRefusedNotCreated)
{
    TempFolder folder;
    Database database(QStringLiteral("Z_Tavero"));
    database.setPath(folder.file(QStringLiteral("fehlt")));
    EXPECT_THROW(database.open(), DatabaseError);
    EXPECT_FALSE(QDir(folder.file(QStringLiteral("fehlt"))).exists());
}

namespace {

// Opens the store in `folder`, which must be refused at once for `reason`
// where one is given; the refusal's details, if any.
QString openedOrRefusedAtOnce(Database &database, const QString &folder, const QString &reason)
{
    database.setPath(folder);
    QString details;
    QElapsedTimer clock;
    clock.start();
    try {
        database.open();
        EXPECT_TRUE(reason.isEmpty()) << "opened";
    } catch (const DatabaseError &error) {
        EXPECT_FALSE(reason.isEmpty()) << error.message().toStdString();
        EXPECT_NE(dynamic_cast<const StoreUnavailableError *>(&error), nullptr);
        EXPECT_EQ(error.message(), QStringLiteral("Die Datenbank Z_Tavero kann nicht geöffnet werden: ") + reason);
        EXPECT_FALSE(error.details().isEmpty());
        details = error.details();
    }
    EXPECT_LT(clock.elapsed(), 2000);
    EXPECT_EQ(database.isOpen(), reason.isEmpty());
    return details;
}

} // namespace

// The clerk reads why in German, the file named; the driver's words stay in
// the details. Nothing waits: another program's hold on the file is said at
// once, not after the busy time.
TEST(DatabaseStore, AStoreThatWillNotOpenSaysWhyInGerman)
{
    TempFolder folder;
    const QString file = folder.file(QStringLiteral("Z_Tavero.sqlite"));
    std::unique_ptr<FremdeDateisperre> held;
    struct Case
    {
        const char *name;
        std::function<void()> prepare;
        QString reason;
    };
    const QList<Case> cases{
        {"the store file is no database",
         [&] {
             QFile text(file);
             text.open(QIODevice::WriteOnly);
             text.write(QByteArray("Rechnung;Belegnr\n").repeated(400));
         },
         QStringLiteral("Die Datei %1 ist keine Datenbank").arg(file)},
        {"the store file held by another program",
         [&] {
             QFile::remove(file);
             Database store(QStringLiteral("Z_Tavero"));
             store.setPath(folder.path());
             store.open();
             store.close();
             held = std::make_unique<FremdeDateisperre>(file);
             ASSERT_TRUE(held->haelt());
         },
         QStringLiteral("Die Datenbankdatei %1 ist von einem anderen Programm gesperrt").arg(file)},
        {"the store file is a folder",
         [&] {
             held.reset();
             for (const QString &name : QDir(folder.path()).entryList(QDir::Files))
                 QFile::remove(folder.file(name));
             QDir(folder.path()).mkdir(QStringLiteral("Z_Tavero.sqlite"));
         },
         QStringLiteral("Die Datenbankdatei %1 lässt sich nicht öffnen (Der Pfad ist ein Verzeichnis)").arg(file)},
        {"no server at the address",
         [&] {
             QDir(folder.path()).rmdir(QStringLiteral("Z_Tavero.sqlite"));
             QFile pg(folder.file(QStringLiteral("Z_Tavero.pg")));
             pg.open(QIODevice::WriteOnly);
             pg.write("host=127.0.0.1\nport=1\ndatabase=razazu\nuser=razazu\n");
         },
         QStringLiteral("Der Datenbankserver nimmt keine Verbindung an")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare();
        Database database(QStringLiteral("Z_Tavero"));
        openedOrRefusedAtOnce(database, folder.path(), c.reason);
    }
}

namespace {

// A store in the folder with one line in Positionen, closed again.
void storeWithALine(const QString &folder)
{
    Database store(QStringLiteral("Z_Tavero"));
    store.setPath(folder);
    store.open();
    store.createTable(positionenDef());
    store.execute(QStringLiteral("INSERT INTO \"Positionen\" (\"BelegNr\", \"Pos\", \"Text\") VALUES (1, 1, 'Kiste')"));
}

// The store opens, takes a line and reads both back.
void readsAndWrites(Database &store)
{
    store.execute(QStringLiteral("INSERT INTO \"Positionen\" (\"BelegNr\", \"Pos\", \"Text\") VALUES (1, 2, 'Sack')"));
    EXPECT_EQ(Query::scalar(store, QStringLiteral("SELECT group_concat(\"Text\", ',') FROM \"Positionen\"")).toString(),
              QStringLiteral("Kiste,Sack"));
    store.execute(QStringLiteral("DELETE FROM \"Positionen\" WHERE \"Pos\" = 2"));
}

} // namespace

// A store the clerk may not write is said at once, naming it, before he
// works in it; once he may, it opens as it was.
TEST(DatabaseStore, AStoreTheClerkMayNotWriteIsSaidAtOnce)
{
    TempFolder folder;
    storeWithALine(folder.path());
    jederSchreibschutz(folder.path(), [&](Schreibschutz &readOnly, const QString &reason) {
        Database database(QStringLiteral("Z_Tavero"));
        openedOrRefusedAtOnce(database, folder.path(), reason);
        readOnly.aufheben();
        database.open();
        readsAndWrites(database);
    });
}

// Another program's lock refuses the store only where it keeps SQLite out,
// and then at once, naming the process; one on bytes SQLite never locks
// leaves it to be read and written.
TEST(DatabaseStore, OnlyAnotherProgramsLockThatKeepsSqliteOutRefusesTheStore)
{
    TempFolder folder;
    storeWithALine(folder.path());
    const QString file = folder.file(QStringLiteral("Z_Tavero.sqlite"));
    const QList<std::tuple<const char *, short, off_t, off_t, bool>> cases{
        {"bytes 0 to 99", F_WRLCK, 0, 100, false},
        {"a read lock on the first MiB", F_RDLCK, 0, 1 << 20, false},
        {"the whole file", F_WRLCK, 0, 0, true},
        {"SQLite's lock bytes", F_WRLCK, 0x40000000, 512, true},
    };
    for (const auto &[name, type, start, length, refused] : cases) {
        SCOPED_TRACE(name);
        FremdeDateisperre held(file, type, start, length);
        ASSERT_TRUE(held.haelt());
        Database database(QStringLiteral("Z_Tavero"));
        const QString reason =
            refused ? QStringLiteral("Die Datenbankdatei %1 ist von einem anderen Programm gesperrt").arg(file) : QString();
        const QString details = openedOrRefusedAtOnce(database, folder.path(), reason);
        if (refused)
            EXPECT_EQ(details, QStringLiteral("Gesperrt von Prozess %1").arg(held.prozess()));
        else
            readsAndWrites(database);
    }
}

// A store file reached through a link is judged where SQLite writes its
// journal: beside the file the link points to. A link in a folder the clerk
// may only read opens a store in one he may write (and the folder chooser
// takes it); a link to a store in a folder he may only read is said so,
// naming that folder.
TEST(DatabaseStore, AStoreReachedThroughALinkIsJudgedInTheFolderOfItsFile)
{
    TempFolder root;
    const QString daten = root.file(QStringLiteral("Daten"));
    const QString verweis = root.file(QStringLiteral("Verweis"));
    QDir().mkpath(daten);
    QDir().mkpath(verweis);
    storeWithALine(daten);
    ASSERT_TRUE(QFile::link(QDir(daten).filePath(QStringLiteral("Z_Tavero.sqlite")),
                            QDir(verweis).filePath(QStringLiteral("Z_Tavero.sqlite"))));
    const struct
    {
        const char *name;
        QString readOnly;
        QString reason;
    } cases[] = {
        {"the link's folder read-only", verweis, {}},
        {"the store's own folder read-only", daten, QStringLiteral("Der Datenbankordner %1 ist schreibgeschützt").arg(daten)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Schreibschutz schutz(Schreibschutz::Art::Ordner, c.readOnly);
        if (!schutz.gilt())
            GTEST_SKIP() << "no folder can be made read-only here";
        Database database(QStringLiteral("Z_Tavero"));
        openedOrRefusedAtOnce(database, verweis, c.reason);
        if (!c.reason.isEmpty())
            continue;
        readsAndWrites(database);
        database.close();
        EXPECT_TRUE(tableExistsInFolder(verweis, QStringLiteral("Positionen")));
    }
}

// Another program's lock on the store's -shm file, where SQLite's WAL keeps
// its locks, is said at once, naming the file and the process, as one on the
// store file is; one on bytes SQLite never locks there, and another
// workstation reading or writing the store, leave it to be opened.
TEST(DatabaseStore, AnotherProgramsLockOnTheShmFileIsSaidAtOnceAWorkstationsIsNot)
{
    TempFolder folder;
    storeWithALine(folder.path());
    const QString shm = folder.file(QStringLiteral("Z_Tavero.sqlite-shm"));
    const QString held = QStringLiteral("Die Datenbankdatei %1 ist von einem anderen Programm gesperrt").arg(shm);
    const QList<std::tuple<const char *, short, off_t, off_t, QString>> cases{
        {"the whole -shm file", F_WRLCK, 0, 0, held},
        {"a read lock on the whole -shm file", F_RDLCK, 0, 0, held},
        {"SQLite's bytes and more", F_WRLCK, 100, 100, held},
        {"bytes 0 to 99", F_WRLCK, 0, 100, {}},
    };
    for (const auto &[name, type, start, length, reason] : cases) {
        SCOPED_TRACE(name);
        QFile file(shm);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        FremdeDateisperre lock(shm, type, start, length);
        ASSERT_TRUE(lock.haelt());
        Database database(QStringLiteral("Z_Tavero"));
        const QString details = openedOrRefusedAtOnce(database, folder.path(), reason);
        if (reason.isEmpty())
            readsAndWrites(database);
        else
            EXPECT_EQ(details, QStringLiteral("Gesperrt von Prozess %1").arg(lock.prozess()));
    }
    for (const char *work : {"lesen", "schreiben"}) {
        SCOPED_TRACE(work);
        QProcess other;
        qputenv("RAZAZU_SHM_ARBEIT", work);
        const std::string failure = kindStarten(other, QStringLiteral("RAZAZU_SHM_KIND"), folder.file(QStringLiteral("Z_Tavero.sqlite")),
                                                QStringLiteral("ArbeitsplatzImWal.*"));
        ASSERT_TRUE(failure.empty()) << failure;
        Database database(QStringLiteral("Z_Tavero"));
        openedOrRefusedAtOnce(database, folder.path(), {});
        if (qstrcmp(work, "lesen") == 0)
            readsAndWrites(database);
        else
            EXPECT_EQ(Query::scalar(database, QStringLiteral("SELECT COUNT(*) FROM \"Positionen\"")).toInt(), 1);
        other.kill();
        other.waitForFinished();
    }
    qunsetenv("RAZAZU_SHM_ARBEIT");
}

// Another workstation on the store of RAZAZU_SHM_KIND in the WAL: it holds
// a read, or a write (RAZAZU_SHM_ARBEIT "schreiben"), until it is ended.
TEST(ArbeitsplatzImWal, HaeltDenSpeicher)
{
    if (qEnvironmentVariableIsEmpty("RAZAZU_SHM_KIND"))
        GTEST_SKIP() << "started by DatabaseStore.AnotherProgramsLockOnTheShmFile... only";
    sqlite3 *store = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(qEnvironmentVariable("RAZAZU_SHM_KIND")).constData(), &store), SQLITE_OK);
    const bool writing = qEnvironmentVariable("RAZAZU_SHM_ARBEIT") == u"schreiben";
    const char *work = writing ? "PRAGMA journal_mode = WAL; BEGIN IMMEDIATE; "
                                 "INSERT INTO \"Positionen\" (\"BelegNr\", \"Pos\", \"Text\") VALUES (2, 1, 'Fass')"
                               : "PRAGMA journal_mode = WAL; BEGIN; SELECT COUNT(*) FROM \"Positionen\"";
    ASSERT_EQ(sqlite3_exec(store, work, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(store);
    std::fputs("offen\n", stdout);
    std::fflush(stdout);
    for (;;)
        ::pause();
}

// A store left in another journal (the rollback journal a network drive
// takes) opens on a local disk with this build's version, and reads and
// writes.
TEST(DatabaseStore, AStoreOpensInWhateverJournalItWasLeftIn)
{
    for (const char *journal : {"delete", "truncate", "persist", "wal"}) {
        SCOPED_TRACE(journal);
        TempFolder folder;
        storeWithALine(folder.path());
        sqlite3 *raw = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(folder.file(QStringLiteral("Z_Tavero.sqlite"))).constData(), &raw),
                  SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(raw, (std::string("PRAGMA journal_mode = ") + journal).c_str(), nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(raw);
        Database database(QStringLiteral("Z_Tavero"));
        database.setPath(folder.path());
        database.open();
        EXPECT_EQ(Query::scalar(database, QStringLiteral("PRAGMA user_version")).toInt(), 1);
        readsAndWrites(database);
    }
}

// Another workstation reads a store left in the rollback journal (a backup,
// an export) and made before the index rebuild: the store opens without
// waiting for the read to end, in the journal it has, and reads; once the
// read is over it writes, and the next opening takes WAL and the rebuild.
TEST(DatabaseStore, AStoreAnotherWorkstationReadsOpensAtOnceInTheJournalItHas)
{
    TempFolder folder;
    storeWithALine(folder.path());
    sqlite3 *reader = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(folder.file(QStringLiteral("Z_Tavero.sqlite"))).constData(), &reader),
              SQLITE_OK);
    const auto closeReader = qScopeGuard([&] { sqlite3_close(reader); });
    ASSERT_EQ(sqlite3_exec(reader, "PRAGMA journal_mode = DELETE; PRAGMA user_version = 0; BEGIN; "
                                   "SELECT COUNT(*) FROM \"Positionen\"",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    {
        int waits = 0;
        const WaitTurning counting([&] { ++waits; });
        Database database(QStringLiteral("Z_Tavero"));
        database.setPath(folder.path());
        ASSERT_NO_THROW(database.open());
        EXPECT_EQ(waits, 0) << "waited for the read";
        EXPECT_EQ(Query::scalar(database, QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("delete"));
        EXPECT_EQ(Query::scalar(database, QStringLiteral("PRAGMA user_version")).toInt(), 0);
        EXPECT_EQ(Query::scalar(database, QStringLiteral("SELECT \"Text\" FROM \"Positionen\"")).toString(),
                  QStringLiteral("Kiste"));
        ASSERT_EQ(sqlite3_exec(reader, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
        readsAndWrites(database);
    }
    Database later(QStringLiteral("Z_Tavero"));
    later.setPath(folder.path());
    later.open();
    EXPECT_EQ(Query::scalar(later, QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
    EXPECT_EQ(Query::scalar(later, QStringLiteral("PRAGMA user_version")).toInt(), 1);
    readsAndWrites(later);
}

TEST(DatabaseStore, MemoryStoresArePrivate)
{
    Database first(QStringLiteral("Import"));
    first.setPath(QStringLiteral(":memory:"));
    first.open();
    first.createTable(positionenDef());
    Database second(QStringLiteral("Import"));
    second.setPath(QStringLiteral(":memory:"));
    second.open();
    EXPECT_TRUE(first.tableExists(QStringLiteral("Positionen")));
    EXPECT_FALSE(second.tableExists(QStringLiteral("Positionen")));
}

TEST(DatabaseStore, FolderWithConnectionFileIsServedByPostgres)
{
    TempFolder folder;
    QFile file(folder.file(QStringLiteral("Z_Tavero.pg")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("host=127.0.0.1\nport=1\ndatabase=nirgends\n");
    file.close();
    Database database(QStringLiteral("Z_Tavero"));
    database.setPath(folder.path());
    EXPECT_EQ(database.backend(), Database::Backend::PostgreSQL);
    EXPECT_THROW(database.open(), DatabaseError);
    EXPECT_FALSE(database.isOpen());
}

RAZAZU_STORE_TESTS(DatabaseTest);
