/*
 * Checks that a database server's refusal reaches the user as one German sentence, with the
 * server's own words kept in the details. The first two tests feed codes and messages directly to
 * refusalReason() and sqlStateInMessage(). The next two start a PostgreSQL server, bring it into a
 * state in which it refuses, open a store against it, then remove the obstacle and open the same
 * store again. The last needs no server, as its connection file is already incomplete. The names
 * razazu and sachbearbeiter run through expected texts, server and connection files and have to
 * agree.
 */
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "private/ServerRefusal.h"
#include "private/StoreConnection.h"
#include "support/EigenerServer.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <gtest/gtest.h>

#include <iostream>
#include <optional>

using namespace db;

namespace {

// The expected reasons carry no full stop and no store name, because the message of a failed open
// puts the store in front of them. Those that name a database or user contain the very names the
// tests pass to refusalReason() and the ones the test server uses.
const QString serverFull = QStringLiteral("Der Datenbankserver nimmt keine weiteren Verbindungen an");
const QString databaseFull = QStringLiteral("Die Datenbank \"razazu\" auf dem Datenbankserver nimmt keine weiteren Verbindungen an");
const QString userFull = QStringLiteral("Der Benutzer \"sachbearbeiter\" hat keine weiteren Verbindungen zum Datenbankserver frei");
const QString lockSpace = QStringLiteral("Der Datenbankserver hat keinen Platz mehr für Sperren");
const QString logonRefused = QStringLiteral("Der Datenbankserver hat die Anmeldung abgelehnt");
const QString userMissing = QStringLiteral("Der Benutzer \"sachbearbeiter\" ist auf dem Datenbankserver nicht vorhanden");
const QString databaseMissing = QStringLiteral("Die Datenbank \"razazu\" ist auf dem Datenbankserver nicht vorhanden");
const QString refused = QStringLiteral("Der Datenbankserver nimmt keine Verbindung an");
const QString ended = QStringLiteral("Der Datenbankserver hat die Verbindung beendet");
const QString noLogonRight = QStringLiteral("Der Benutzer \"sachbearbeiter\" hat kein Recht, sich am Datenbankserver anzumelden");

// What opening the store is refused with; nothing where it opens.
std::optional<StoreUnavailableError> openRefusal(Database &store)
{
    // Only this one type of error counts as a refusal. Any other exception passes through and
    // fails the calling test, and an empty result means the store is now open.
    try {
        store.open();
    } catch (const StoreUnavailableError &error) {
        return error;
    }
    return std::nullopt;
}

} // namespace

// The code first; where one code stands for several causes (53300), or where
// there is none (a server that never answered), the words, in the server's,
// the client library's or the system's language. The German rows are the
// server's own German texts.
TEST(ServerRefusals, AreKnownByTheServersCodeAndOtherwiseByItsWordsInAnyLanguage)
{
    struct Case
    {
        // An empty code means that none was received, which is what a client reports when no
        // server answered.
        const char *sqlState;
        QString words;
        // Empty where neither code nor words are recognised; refusalReason() must then return
        // nothing and not a vague sentence.
        std::optional<QString> reason;
    };
    // Code 53300 covers three limits, so its words decide: a database named in them gives
    // databaseFull, a role gives userFull, and the rest, even an empty text, gives serverFull.
    // Code 28000 is split in the same way into a missing user, a missing right to log on and a
    // plain refusal. With 53200 the words have no say: "too many clients" still gives lockSpace.
    const Case cases[] = {
        {"53300", QStringLiteral("FATAL:  53300: too many connections for database \"razazu\""), databaseFull},
        {"53300", QStringLiteral("FATAL:  53300: zu viele Verbindungen für Datenbank »razazu«"), databaseFull},
        {"53300", QStringLiteral("FATAL:  53300: trop de connexions pour la base de données « razazu »"), databaseFull},
        {"53300", QStringLiteral("FATAL:  too many connections for role \"sachbearbeiter\""), userFull},
        {"53300", QStringLiteral("FATAL:  zu viele Verbindungen von Rolle »sachbearbeiter«"), userFull},
        {"53300", QStringLiteral("FATAL:  demasiadas conexiones para el rol «sachbearbeiter»"), userFull},
        {"53300", QStringLiteral("FATAL:  sorry, too many clients already"), serverFull},
        {"53300", QStringLiteral("FATAL:  tut mir leid, schon zu viele Verbindungen"), serverFull},
        {"53300", QStringLiteral("FATAL:  die verbleibenden Verbindungen sind für Superuser auf "
                                 "Nicht-Replikationsverbindungen reserviert"),
         serverFull},
        {"53300", QString(), serverFull},
        {"53200", QStringLiteral("FATAL:  Shared Memory aufgebraucht"), lockSpace},
        // The code decides where the words would say otherwise.
        {"53200", QStringLiteral("FATAL:  sorry, too many clients already"), lockSpace},
        {"28P01", QStringLiteral("FATAL:  Passwort-Authentifizierung für Benutzer »sachbearbeiter« fehlgeschlagen"),
         logonRefused},
        {"28000", QStringLiteral("FATAL:  Rolle »sachbearbeiter« existiert nicht"), userMissing},
        {"28000", QStringLiteral("FATAL:  role \"sachbearbeiter\" does not exist"), userMissing},
        {"28000", QStringLiteral("FATAL:  kein pg_hba.conf-Eintrag für Host »10.0.0.7«, Benutzer »sachbearbeiter«, "
                                 "Datenbank »razazu«, keine Verschlüsselung"),
         logonRefused},
        {"28000", QStringLiteral("FATAL:  role \"sachbearbeiter\" is not permitted to log in"), noLogonRight},
        {"28000", QStringLiteral("FATAL:  Rolle »sachbearbeiter« hat keine Berechtigung zum Einloggen"), noLogonRight},
        {"3D000", QStringLiteral("FATAL:  Datenbank »razazu« existiert nicht"), databaseMissing},
        {"55000", QStringLiteral("FATAL:  Datenbank »razazu« akzeptiert gegenwärtig keine Verbindungen"),
         QStringLiteral("Die Datenbank \"razazu\" auf dem Datenbankserver nimmt zur Zeit keine Verbindungen an")},
        {"57P03", QStringLiteral("FATAL:  das Datenbanksystem startet"),
         QStringLiteral("Der Datenbankserver startet gerade oder wird beendet")},
        {"57P01", QStringLiteral("FATAL:  Verbindung wird abgebrochen aufgrund von Anweisung des Administrators"), ended},
        {"08006", QStringLiteral("server closed the connection unexpectedly"), ended},
        {"53100", QStringLiteral("could not extend file"), QStringLiteral("Der Datenträger des Datenbankservers ist voll")},
        {"53400", QStringLiteral("configuration limit exceeded"),
         QStringLiteral("Der Datenbankserver ist an eine Grenze seiner Mittel gestoßen")},
        // A logon asks for one right only: to connect.
        {"42501", QStringLiteral("permission denied for database razazu"),
         QStringLiteral("Der Benutzer \"sachbearbeiter\" hat kein Recht, sich mit der Datenbank \"razazu\" auf dem "
                        "Datenbankserver zu verbinden")},
        {"57P04", QStringLiteral("terminating connection because database was dropped"), databaseMissing},
        {"08004", QStringLiteral("server rejected the connection"), logonRefused},
        // A code that names no refusal leaves the words to the caller.
        {"22012", QStringLiteral("division by zero"), std::nullopt},
        // Without a code: the words.
        {"", QStringLiteral("connection to server at \"127.0.0.1\", port 5 failed: Connection refused\n"
                            "\tIs the server running on that host and accepting TCP/IP connections?"),
         refused},
        {"", QStringLiteral("Verbindung zum Server auf »127.0.0.1«, Port 5 fehlgeschlagen: Verbindungsaufbau abgelehnt"),
         refused},
        {"", QStringLiteral("konnte Hostnamen »nirgends« nicht in Adresse übersetzen: Der Name oder der Dienst ist "
                            "nicht bekannt"),
         QStringLiteral("Der Name des Datenbankservers ist unbekannt")},
        {"", QStringLiteral("Timeout abgelaufen"), QStringLiteral("Der Datenbankserver antwortet nicht")},
        {"", QStringLiteral("Server beendete die Verbindung unerwartet"), ended},
        {"", QStringLiteral("FATAL:  zu viele Verbindungen für Datenbank »razazu«"), databaseFull},
        {"", QStringLiteral("FATAL:  ロール\"sachbearbeiter\"からの接続が多すぎます"), userFull},
        // An address tried before the one whose server refused.
        {"", QStringLiteral("connection to server at \"localhost\" (::1), port 5432 failed: Connection refused\n"
                            "connection to server at \"localhost\" (127.0.0.1), port 5432 failed: FATAL:  sorry, too "
                            "many clients already"),
         serverFull},
        {"", QStringLiteral("something nobody said before"), std::nullopt},
        {"", QString(), std::nullopt},
    };
    for (const Case &c : cases) {
        // Names the row in a failure, as the rows share one check.
        SCOPED_TRACE(std::string(c.sqlState) + " " + c.words.toStdString());
        EXPECT_EQ(store::refusalReason(QLatin1String(c.sqlState), c.words, QStringLiteral("razazu"),
                                       QStringLiteral("sachbearbeiter")),
                  c.reason);
    }
    // Where the logon's names are not known (a session that broke), the
    // reason names none.
    EXPECT_EQ(store::refusalReason(QStringLiteral("53300"), QStringLiteral("too many connections for role \"x\"")),
              QStringLiteral("Der Benutzer hat keine weiteren Verbindungen zum Datenbankserver frei"));
}

// What libpq writes with verbose errors, one line a try.
TEST(ServerRefusals, TheCodeIsReadFromLibpqsVerboseMessage)
{
    // In the first message the code stands between the severity and the words, with a LOCATION
    // line after it. In the second the first address gave no code, so it has to be found on the
    // later line, where it ends the message without any words. The third holds no code and must
    // give an empty string, not one of the numbers of the address.
    const std::pair<QString, QString> messages[] = {
        {QStringLiteral("connection to server at \"127.0.0.1\", port 5432 failed: FATAL:  53300: zu viele Verbindungen "
                        "von Rolle »sachbearbeiter«\nLOCATION:  InitializeSessionUserId, miscinit.c:842"),
         QStringLiteral("53300")},
        {QStringLiteral("connection to server at \"localhost\" (::1), port 5432 failed: Connection refused\n"
                        "connection to server at \"localhost\" (127.0.0.1), port 5432 failed: FATAL:  3D000"),
         QStringLiteral("3D000")},
        {QStringLiteral("connection to server at \"127.0.0.1\", port 5 failed: Connection refused"), QString()},
    };
    for (const auto &[message, sqlState] : messages)
        EXPECT_EQ(store::sqlStateInMessage(message), sqlState) << message.toStdString();
}

// A logon the server turns away, on a real server, once speaking English and
// once German: the store refuses to open naming the reason, the server's
// words behind it, and opens once the server serves again. A session the
// server ends says so too.
TEST(ServerRefusals, ARefusedLogonSaysWhyWhateverLanguageTheServerSpeaks)
{
    // The server runs once per language. The reasons expected are the same German sentences both
    // times; only the details change with the server.
    for (const bool german : {false, true}) {
        SCOPED_TRACE(german ? "German" : "English");
        // The low limits keep the states "every connection taken" and "the lock table full" within
        // easy reach.
        EigenerServer server({.maxConnections = 8, .maxLocksPerTransaction = 10, .deutsch = german});
        // fehlt holds the reason why no server can be had and is empty when one runs.
        if (!server.fehlt.isEmpty()) {
            // GTEST_SKIP() leaves the whole test, which is right while nothing has been checked.
            // In the German round the English results already stand, so that round is passed over
            // with a note and the test keeps its outcome.
            if (!german)
                GTEST_SKIP() << server.fehlt.toStdString();
            std::cout << "German server skipped: " << server.fehlt.toStdString() << '\n';
            continue;
        }
        TempFolder folder;
        // Puts the connection file into the folder that the stores below get as their path; from
        // it they learn where the server is and who logs on.
        server.verbindungsdateiSchreiben(folder.path());
        using Sperre = EigenerServer::Sperre;
        struct Case
        {
            const char *name;
            Sperre sperre;
            QString reason;
            // The server's words in the details, in English and in German.
            std::pair<QString, QString> words;
        };
        // The cases share one server, so each must be lifted before the next begins, or two
        // obstacles would overlap and the wrong reason could appear.
        const Case cases[] = {
            {"the database's limit", Sperre::GrenzeDerDatenbank, databaseFull,
             {QStringLiteral("too many connections for database"), QStringLiteral("zu viele Verbindungen für Datenbank")}},
            {"the user's limit", Sperre::GrenzeDesBenutzers, userFull,
             {QStringLiteral("too many connections for role"), QStringLiteral("zu viele Verbindungen von Rolle")}},
            {"every connection taken", Sperre::AlleVerbindungenBelegt, serverFull,
             {QStringLiteral("too many clients"), QStringLiteral("schon zu viele Verbindungen")}},
            {"the lock table full", Sperre::SperrtabelleVoll, lockSpace,
             {QStringLiteral("out of shared memory"), QStringLiteral("Shared Memory aufgebraucht")}},
            {"the database missing", Sperre::DatenbankFehlt, databaseMissing,
             {QStringLiteral("database \"razazu\" does not exist"), QStringLiteral("Datenbank »razazu« existiert nicht")}},
            {"the user missing", Sperre::BenutzerFehlt, userMissing,
             {QStringLiteral("role \"sachbearbeiter\" does not exist"),
              QStringLiteral("Rolle »sachbearbeiter« existiert nicht")}},
            {"no right to connect", Sperre::OhneVerbindungsrecht,
             QStringLiteral("Der Benutzer \"sachbearbeiter\" hat kein Recht, sich mit der Datenbank \"razazu\" auf dem "
                            "Datenbankserver zu verbinden"),
             {QStringLiteral("permission denied for database"), QStringLiteral("keine Berechtigung für Datenbank")}},
            {"no right to log on", Sperre::OhneAnmelderecht,
             QStringLiteral("Der Benutzer \"sachbearbeiter\" hat kein Recht, sich am Datenbankserver anzumelden"),
             {QStringLiteral("is not permitted to log in"), QStringLiteral("hat keine Berechtigung zum Einloggen")}},
            // No server answered: the client's words.
            {"the server stopped", Sperre::Angehalten, refused,
             {QStringLiteral("Connection refused"), QStringLiteral("Connection refused")}},
        };
        for (const Case &c : cases) {
            SCOPED_TRACE(c.name);
            // Without the obstacle in place the checks below would mean nothing, so the test ends
            // here if it cannot be set up.
            ASSERT_TRUE(server.sperren(c.sperre)) << server.letzterFehler.toStdString();
            Database store(QStringLiteral("Z_Tavero"));
            store.setPath(folder.path());
            bool unavailable = false;
            try {
                store.open();
                // ADD_FAILURE() records the failure and does not throw, so the run goes on and the
                // obstacle is still lifted below.
                ADD_FAILURE() << "the store opened";
            } catch (const StoreUnavailableError &error) {
                unavailable = true;
                // The whole message is compared: the store's name first, then the reason. The
                // server's own words belong in the details, which are searched for a typical part
                // only, since the rest varies with address and port.
                EXPECT_EQ(error.message(), QStringLiteral("Die Datenbank Z_Tavero kann nicht geöffnet werden: ") + c.reason);
                EXPECT_TRUE(error.details().contains(german ? c.words.second : c.words.first))
                    << error.details().toStdString();
            }
            EXPECT_TRUE(unavailable);
            // The obstacle has to go before the second try. That try uses the same store object,
            // so a refused open must leave it fit to be opened again; the empty list of tables
            // shows that the session really works.
            server.aufheben(c.sperre);
            EXPECT_NO_THROW(store.open());
            EXPECT_TRUE(store.tableNames().isEmpty());
        }

        // A session the server ends (an administrator's command) reads so,
        // through the layer's own statements and through the Qt driver's.
        for (const bool driver : {false, true}) {
            SCOPED_TRACE(driver ? "the Qt driver's query" : "the layer's statement");
            // A fresh store for each way, because the session of the previous one has been ended.
            Database store(QStringLiteral("Z_Tavero"));
            store.setPath(folder.path());
            store.open();
            // Asks the store's own session for its process number, so that exactly this session is
            // ended and not another one of the server.
            const QString backend = Query::scalar(store, QStringLiteral("SELECT pg_backend_pid()")).toString();
            // The second argument makes PostgreSQL wait up to 5000 milliseconds until the process
            // is gone. Without it the call returns once the signal is sent, and the next statement
            // might still find the session alive.
            ASSERT_TRUE(server.admin(QStringLiteral("SELECT pg_terminate_backend(%1, 5000)").arg(backend)));
            const QString sql = QStringLiteral("SELECT 1");
            try {
                if (driver) {
                    // QSqlQuery reports a failure by returning false and throws nothing, so
                    // raiseFailedQuery() has to turn it into a DatabaseError. execute() on the
                    // store throws by itself. Both must end in the same message.
                    QSqlQuery query(store.connection());
                    if (!query.exec(sql))
                        store::raiseFailedQuery(store, query, sql);
                } else {
                    store.execute(sql);
                }
                ADD_FAILURE() << "the session is gone";
            } catch (const DatabaseError &error) {
                EXPECT_EQ(error.message(), QStringLiteral("Die Datenbank ist nicht erreichbar: Der Datenbankserver hat die "
                                                          "Verbindung beendet. Bitte das Programm beenden und neu starten."));
            }
        }
    }
}

// A logon that gets through to a session the server will not set up: the
// store is there but cannot be used, in the server's words.
TEST(ServerRefusals, ASessionTheServerWillNotSetUpRefusesTheStore)
{
    // Started with its defaults; the details compared below are in English.
    EigenerServer server({});
    if (!server.fehlt.isEmpty())
        GTEST_SKIP() << server.fehlt.toStdString();
    TempFolder folder;
    server.verbindungsdateiSchreiben(folder.path());
    // The user may log on but may not create a schema in the database. Unlike the cases above,
    // this state is not lifted again and holds until the end of the test.
    ASSERT_TRUE(server.sperren(EigenerServer::Sperre::OhneSchemarecht)) << server.letzterFehler.toStdString();
    Database store(QStringLiteral("Z_Tavero"));
    store.setPath(folder.path());
    const std::optional<StoreUnavailableError> create = openRefusal(store);
    ASSERT_TRUE(create.has_value()) << "the store opened";
    EXPECT_EQ(create->message(), QStringLiteral("Die Datenbank Z_Tavero kann nicht geöffnet werden: Der Benutzer "
                                                "\"sachbearbeiter\" hat kein Recht, in der Datenbank \"razazu\" das "
                                                "Schema \"Z_Tavero\" anzulegen"));
    // Here the details begin with the server's code, followed by its words.
    EXPECT_TRUE(create->details().startsWith(QStringLiteral("42501: permission denied for database")))
        << create->details().toStdString();
    // The logon itself succeeded, so a connection existed for a moment; after the refusal the
    // store must still count as closed.
    EXPECT_FALSE(store.isOpen());

    // A schema made for him by the database's owner is his to use.
    ASSERT_TRUE(server.admin(QStringLiteral("CREATE SCHEMA \"Z_Tavero\" AUTHORIZATION sachbearbeiter"),
                             QStringLiteral("razazu")));
    EXPECT_NO_THROW(store.open());
    EXPECT_TRUE(store.isOpen());
    // The store must be closed before the connection file changes, so that the next open logs on
    // anew and reads the added line.
    store.close();

    // One the owner keeps to himself shows him none of its tables: said so,
    // until the owner lets him use it.
    ASSERT_TRUE(server.admin(QStringLiteral("CREATE SCHEMA \"Z_Fremd\"; CREATE TABLE \"Z_Fremd\".\"Rechnung\" (a int)"),
                             QStringLiteral("razazu")));
    QFile verbindung(QDir(folder.path()).filePath(QStringLiteral("Z_Tavero.pg")));
    // Appending keeps the lines for server, user and database and adds only the schema, which then
    // takes the place of the one named like the store.
    ASSERT_TRUE(verbindung.open(QIODevice::Append));
    verbindung.write("schema=Z_Fremd\n");
    // Closing writes the buffered line to disk; the open that follows would not see it otherwise.
    verbindung.close();
    // The schema exists this time, so the refusal is about using it and no longer about creating
    // it, and it names Z_Fremd instead of Z_Tavero.
    const std::optional<StoreUnavailableError> use = openRefusal(store);
    ASSERT_TRUE(use.has_value()) << "the store opened";
    EXPECT_EQ(use->message(), QStringLiteral("Die Datenbank Z_Tavero kann nicht geöffnet werden: Der Benutzer "
                                             "\"sachbearbeiter\" hat kein Recht, in der Datenbank \"razazu\" das "
                                             "Schema \"Z_Fremd\" zu benutzen"));
    EXPECT_EQ(use->details(), QStringLiteral("42501: permission denied for schema Z_Fremd"));
    EXPECT_FALSE(store.isOpen());
    // USAGE opens the schema but gives no right to the table's rows. That is enough for the store
    // to open and for tableExists() to find Rechnung.
    ASSERT_TRUE(server.admin(QStringLiteral("GRANT USAGE ON SCHEMA \"Z_Fremd\" TO sachbearbeiter"), QStringLiteral("razazu")));
    EXPECT_NO_THROW(store.open());
    EXPECT_TRUE(store.tableExists(QStringLiteral("Rechnung")));
}

// A connection file that cannot serve is said as every other reason the
// store cannot be opened: the store named first.
TEST(ServerRefusals, AConnectionFileThatCannotServeRefusesTheStoreAsEveryReasonDoes)
{
    TempFolder folder;
    const QString file = QDir(folder.path()).filePath(QStringLiteral("Z_Tavero.pg"));
    QFile settings(file);
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    // Host, port and user are given and the database is left out. The expected message speaks of
    // the missing entry and not of a refused connection, so the file has to be checked before any
    // attempt to connect.
    settings.write("host=127.0.0.1\nport=1\nuser=sachbearbeiter\n");
    settings.close();
    Database store(QStringLiteral("Z_Tavero"));
    store.setPath(folder.path());
    const std::optional<StoreUnavailableError> refusal = openRefusal(store);
    ASSERT_TRUE(refusal.has_value()) << "the store opened";
    // The message shows the path in the system's own notation, with backslashes on Windows, while
    // QDir::filePath() joins with a forward slash; hence the conversion in the expected text.
    EXPECT_EQ(refusal->message(), QStringLiteral("Die Datenbank Z_Tavero kann nicht geöffnet werden: In der "
                                                 "Verbindungsdatei %1 fehlt \"database\"")
                                      .arg(QDir::toNativeSeparators(file)));
    EXPECT_FALSE(store.isOpen());
}
