#pragma once

#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"

#include <QString>

class QSqlQuery;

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
// database is refused with a German DatabaseError.
PostgresSettings readPostgresSettings(const QString &file, const QString &aliasName);

// Why the store would not open, in German; the driver's own words, in the
// machine's language, go to the error's details.
QString openFailureReason(Database::Backend backend, const QString &file, const QString &driverText);

// The connection to the server gone while the store was open (the server
// ended it, the network went): "Die Datenbank ist nicht erreichbar: ..."
// with the reason in German, the driver's words in the details.
DatabaseError connectionLost(const QString &driverText, const QString &statement = {});

// A query of the Qt driver on the store's connection that failed, reported
// as a statement of the layer's own would be: the lost connection, or the
// kind of failure its SQLSTATE or SQLite result code tells (a LockError for
// a busy store), in German with the driver's words in the details.
[[noreturn]] void raiseFailedQuery(const Database &database, const QSqlQuery &query, const QString &sql);

} // namespace db::store
