#pragma once

#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"

#include <QString>

class QSqlQuery;
typedef struct pg_conn PGconn;

// Inside platform/db: where an alias's store lies and how to reach it.
namespace db::store {

// The connection file of a PostgreSQL alias ("Z_Tavero.pg"): host, port,
// database, schema (the alias's name unless given), user, password.
struct PostgresSettings
{
    QString host = QStringLiteral("localhost");
    int port = 5432;
    QString database;
    QString schema;
    QString user;
    QString password;
};

// The file of that name in the folder, its name matched without regard to
// case (data folders come from Windows); empty when there is none.
QString findFile(const QString &folder, const QString &fileName);

// Reads the connection file; a file that cannot be read or names no
// database refuses the store (openRefused).
PostgresSettings readPostgresSettings(const QString &file, const QString &aliasName);

// How long a logon waits for a server that does not answer.
constexpr int connectTimeoutSeconds = 10;

// Where the store's wait shows (WaitTurning), a logon of our own goes
// first, polled so the wait turns: a server that refuses it or never
// answers refuses the store (openRefused, as logonFailure tells why) before
// the driver's logon, which waits without turning, could wait for it.
void awaitLogon(const QString &aliasName, const PostgresSettings &settings);

// Why the store would not open, in German, from the driver's words: the
// SQLite file's state, or what the server's words say.
QString openFailureReason(Database::Backend backend, const QString &file, const QString &driverText);

// Why the server turned the Qt driver's logon away: known by its code where
// it gives one, otherwise by its words (see ServerRefusal.h); the server's
// words go to the details.
struct LogonFailure
{
    QString reason;
    QString details;
};
LogonFailure logonFailure(const PostgresSettings &settings, const QString &driverText);

// "Die Datenbank <alias> kann nicht geöffnet werden: <reason>".
StoreUnavailableError openRefused(const QString &aliasName, const QString &reason, const QString &details);

// Runs the statements that set a new session up, in one round trip; a
// server that refuses them (its lock table full, ...) refuses the store, as
// does a schema the user may not use.
void startPostgresSession(PGconn *handle, const QString &aliasName, const PostgresSettings &settings,
                          const QStringList &statements);

// The connection to the server gone while the store was open (the server
// ended it, the network went): "Die Datenbank ist nicht erreichbar: ..."
// with the reason in German (by the SQLSTATE where there is one), the
// driver's words in the details; store names the store lost
// (Database::storeName).
ConnectionLostError connectionLost(const QString &store, const QString &driverText, const QString &statement = {},
                                   const QString &sqlState = {});

// The server ended the session (an administrator's command, its shut-down,
// the session's idle limit) or the connection broke: a statement answered
// so finds the connection lost, also where the client has not yet seen it
// close (the first statement after the session ended while idle).
bool sessionEndedBy(const QString &sqlState);

// A query of the Qt driver on the store's connection that failed, reported
// as a statement of the layer's own would be: the lost connection, or the
// kind of failure its SQLSTATE or SQLite result code tells (a LockError for
// a busy store), in German with the driver's words in the details.
[[noreturn]] void raiseFailedQuery(const Database &database, const QSqlQuery &query, const QString &sql);

} // namespace db::store
