/*
 * Helps open a store and explains why opening or using it failed. For PostgreSQL the path runs
 * from the settings file through an optional trial logon, which can keep turning while it waits,
 * to the set-up of the session. When the Qt driver's logon fails, a logon made directly with libpq
 * fetches the SQLSTATE the driver does not pass on, and ServerRefusal turns code and words into a
 * reason. Failed queries end in raiseFailedQuery(), which separates a lost connection from errors
 * of the statement.
 */
#include "private/StoreConnection.h"

#include "DatabaseError.h"
#include "WaitTurning.h"
#include "private/Catalog.h"
#include "private/ServerRefusal.h"
#include "private/StoreStatement.h"
#include "platform/sys/SystemReason.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>
#include <cerrno>
#include <libpq-fe.h>
#include <poll.h>
#include <vector>

namespace db::store {

// Returns the path with the file's real spelling, or an empty string when nothing fits. Asked for
// kunden.db, it finds KUNDEN.DB on a file system that tells case apart.
QString findFile(const QString &folder, const QString &fileName)
{
    const QDir dir(folder);
    // The exact name goes first, so it wins over a neighbour that differs only in case, and the
    // folder need not be listed.
    if (dir.exists(fileName))
        return dir.filePath(fileName);
    // Data folders come from Windows, where names ignore case.
    const QStringList entries = dir.entryList(QDir::Files);
    for (const QString &entry : entries) {
        if (entry.compare(fileName, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    return {};
}

// Reads key=value lines; keys ignore case, unknown keys are skipped and a repeated key takes its
// last value. Only the database is required.
PostgresSettings readPostgresSettings(const QString &file, const QString &aliasName)
{
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly | QIODevice::Text))
        throw openRefused(aliasName,
                          QStringLiteral("Die Verbindungsdatei %1 kann nicht gelesen werden").arg(QDir::toNativeSeparators(file)),
                          input.errorString());
    PostgresSettings settings;
    // The default, which a schema line in the file replaces.
    settings.schema = aliasName;
    QTextStream stream(&input);
    while (!stream.atEnd()) {
        const QString line = stream.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1Char(';')))
            continue;
        // Only the first equals sign separates, so a password may contain others: password=a=b
        // gives a=b.
        const int equals = line.indexOf(QLatin1Char('='));
        if (equals < 0)
            continue;
        const QString key = line.left(equals).trimmed().toLower();
        const QString value = line.mid(equals + 1).trimmed();
        if (key == QLatin1String("host"))
            settings.host = value;
        else if (key == QLatin1String("port"))
            settings.port = value.toInt();
        else if (key == QLatin1String("database") || key == QLatin1String("dbname"))
            settings.database = value;
        else if (key == QLatin1String("schema"))
            settings.schema = value;
        else if (key == QLatin1String("user"))
            settings.user = value;
        else if (key == QLatin1String("password"))
            settings.password = value;
    }
    if (settings.database.isEmpty())
        throw openRefused(aliasName,
                          QStringLiteral("In der Verbindungsdatei %1 fehlt \"database\"").arg(QDir::toNativeSeparators(file)),
                          {});
    return settings;
}

QString openFailureReason(Database::Backend backend, const QString &file, const QString &driverText)
{
    // SQLite's failure is explained from the file system, PostgreSQL's from the driver's words
    // alone, since no code is known here.
    if (backend == Database::Backend::SQLite) {
        const QFileInfo info(file);
        const QString cannot = QStringLiteral("Die Datenbankdatei %1 lässt sich nicht öffnen").arg(QDir::toNativeSeparators(file));
        if (info.isDir())
            return cannot + QStringLiteral(" (%1)").arg(sys::systemReason(EISDIR));
        // An existing file must be readable; for a missing one the folder must be writable,
        // because the file would have to be created there.
        if (info.exists() ? !info.isReadable() : !QFileInfo(info.path()).isWritable())
            return cannot + QStringLiteral(" (%1)").arg(sys::systemReason(EACCES));
        return cannot;
    }
    return refusalReason({}, driverText).value_or(QStringLiteral("Der Datenbankserver ist nicht erreichbar"));
}

namespace {

// The server's answer to a logon of our own with libpq's verbose errors,
// which carry the code of a refusal.
struct LogonAnswer
{
    bool connected = false;
    QString message;
};

LogonAnswer logonAnswer(const PostgresSettings &settings)
{
    // Owns the converted bytes. The pointer lists below point into these arrays, so it must
    // outlive the call that starts the connection and must not be changed after they are filled.
    std::vector<std::pair<QByteArray, QByteArray>> given{
        {"host", settings.host.toUtf8()},
        {"port", settings.port > 0 ? QByteArray::number(settings.port) : QByteArray()},
        {"dbname", settings.database.toUtf8()},
        {"user", settings.user.toUtf8()},
        {"password", settings.password.toUtf8()},
    };
    std::vector<const char *> keys;
    std::vector<const char *> values;
    for (const auto &[key, value] : given) {
        // A parameter left out falls back to libpq's own default.
        if (value.isEmpty())
            continue;
        keys.push_back(key.constData());
        values.push_back(value.constData());
    }
    // libpq reads both lists up to a null key.
    keys.push_back(nullptr);
    values.push_back(nullptr);
    // The final 0 stops libpq from expanding the database name, so a name that looks like a
    // connection string stays a name.
    PGconn *connection = PQconnectStartParams(keys.data(), values.data(), 0);
    if (!connection)
        return {};
    // Closes the connection on every way out, also after success: this logon only serves to get an
    // answer.
    auto finish = qScopeGuard([&] { PQfinish(connection); });
    // Must be set before polling goes on, for without verbose errors the message carries no
    // SQLSTATE for sqlStateInMessage().
    PQsetErrorVerbosity(connection, PQERRORS_VERBOSE);
    // Polled, libpq leaves the time limit to its caller; where the wait
    // shows, it turns in between.
    const QDeadlineTimer deadline{std::chrono::seconds(connectTimeoutSeconds)};
    // In milliseconds. Where the wait turns, each poll lasts 40 at most, so the loop comes round
    // often; otherwise one poll may use the whole time limit.
    const qint64 slice = waitTurns() ? 40 : connectTimeoutSeconds * 1000;
    // libpq asks for this start value: the first wait is for the socket to become writable.
    PostgresPollingStatusType state = PGRES_POLLING_WRITING;
    while (PQstatus(connection) != CONNECTION_BAD && state != PGRES_POLLING_OK && state != PGRES_POLLING_FAILED) {
        turnWhileWaiting();
        // The socket is fetched anew each round, since libpq may replace it when it goes on to
        // another address or try.
        pollfd socket{PQsocket(connection), short(state == PGRES_POLLING_READING ? POLLIN : POLLOUT), 0};
        const int ready =
            socket.fd < 0 ? 0 : ::poll(&socket, 1, int(std::min(slice, deadline.remainingTime())));
        // A signal only interrupted the wait; the time limit still runs on.
        if (ready < 0 && errno == EINTR)
            continue;
        if (deadline.hasExpired() || ready < 0 || socket.fd < 0)
            return {false, QStringLiteral("timeout expired")};
        // Just the slice ran out. PQconnectPoll() may be called only once the socket is ready, so
        // the loop turns and waits again.
        if (ready == 0)
            continue;
        state = PQconnectPoll(connection);
    }
    // The text is copied into a QString before the guard frees the connection that owns it.
    return {state == PGRES_POLLING_OK, QString::fromUtf8(PQerrorMessage(connection)).trimmed()};
}

// Why the logon was turned away, from the answer of our own logon and
// otherwise from the driver's words.
LogonFailure failureOf(const PostgresSettings &settings, const LogonAnswer &answer, const QString &driverText)
{
    // A logon that got through has no refusal to read, so the driver's earlier words must serve.
    const QString sqlState = answer.connected ? QString() : sqlStateInMessage(answer.message);
    // Code and words must come from the same answer: with a code the server's verbose message is
    // used, without one the driver's text.
    const QString words = sqlState.isEmpty() ? driverText : answer.message;
    LogonFailure failure;
    // A server that answered with a code refused; only where none did is it out of reach.
    failure.reason = refusalReason(sqlState, words, settings.database, settings.user)
                         .value_or(sqlState.isEmpty() ? QStringLiteral("Der Datenbankserver ist nicht erreichbar")
                                                      : refusalText(Refusal::LogonRefused));
    failure.details = words;
    return failure;
}

} // namespace

LogonFailure logonFailure(const PostgresSettings &settings, const QString &driverText)
{
    // The Qt driver's logon gives the server's words alone: a logon of our
    // own, right after, learns the code. One that gets through meanwhile
    // leaves the words; where no server answered there is no code to learn.
    const std::optional<Refusal> said = refusalOf({}, driverText);
    // Skipping the attempt where no server answered spares the user a second wait of up to
    // connectTimeoutSeconds.
    const LogonAnswer answer = said && unanswered(*said) ? LogonAnswer{} : logonAnswer(settings);
    return failureOf(settings, answer, driverText);
}

// A trial logon ahead of the real one, made only where the wait can turn. Returning means that the
// driver may now connect; a refusal is thrown here with its reason.
void awaitLogon(const QString &aliasName, const PostgresSettings &settings)
{
    if (!waitTurns())
        return;
    const LogonAnswer answer = logonAnswer(settings);
    if (answer.connected)
        return;
    // No driver has spoken yet, so the answer's own message takes the place of its words,
    // including the timeout text set by logonAnswer().
    const LogonFailure failure = failureOf(settings, answer, answer.message);
    throw openRefused(aliasName, failure.reason, failure.details);
}

// Only builds the error; the caller throws it.
StoreUnavailableError openRefused(const QString &aliasName, const QString &reason, const QString &details)
{
    return StoreUnavailableError(QStringLiteral("Die Datenbank %1 kann nicht geöffnet werden: %2").arg(aliasName, reason),
                                 QString(), details);
}

namespace {

// The server's refusal of a statement of the session's set-up.
struct SessionRefusal
{
    QString sqlState;
    QString words;

    // Example: 42501: permission denied for schema x, or the words alone where no code came.
    QString details() const { return sqlState.isEmpty() ? words : sqlState + QStringLiteral(": ") + words; }
};

// Gives nothing when the statement went through. A null result, as libpq returns when memory runs
// out or sending fails, counts as a refusal.
std::optional<SessionRefusal> sessionRefusal(PGconn *handle, PGresult *result)
{
    const ExecStatusType status = PQresultStatus(result);
    if (result && status != PGRES_FATAL_ERROR && status != PGRES_BAD_RESPONSE && status != PGRES_NONFATAL_ERROR)
        return std::nullopt;
    const char *state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    const char *primary = result ? PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    // Without a primary message the connection's last error is used. A null state becomes an empty
    // string, which sends refusalOf() to the words.
    return SessionRefusal{QString::fromLatin1(state), QString::fromUtf8(primary ? primary : PQerrorMessage(handle)).trimmed()};
}

} // namespace

void startPostgresSession(PGconn *handle, const QString &aliasName, const PostgresSettings &settings,
                          const QStringList &statements)
{
    // Sent as one string, the statements stop at the first error, and PQexec() returns only the
    // last result, so checking this one result covers them all.
    PGresult *result = PQexec(handle, statements.join(QStringLiteral("; ")).toUtf8().constData());
    auto clear = qScopeGuard([&] { PQclear(result); });
    if (const std::optional<SessionRefusal> refused = sessionRefusal(handle, result))
        throw openRefused(aliasName,
                          sessionRefusalReason(refused->sqlState, refused->words, settings.database, settings.user,
                                               settings.schema),
                          refused->details());
    // A schema another role owns shows a user without the right to use it
    // none of its tables, as if the store were empty: a name looked up in
    // it makes the server say so, and gives nothing where the right is there.
    const QByteArray name = (quoteIdentifier(settings.schema) + QStringLiteral(".razazu")).toUtf8();
    const char *values[] = {name.constData()};
    PGresult *lookup = PQexecParams(handle, "SELECT pg_catalog.to_regclass($1)", 1, nullptr, values, nullptr, nullptr, 0);
    auto clearLookup = qScopeGuard([&] { PQclear(lookup); });
    // The same code means another right here: using the schema, not creating it, hence the
    // separate text for 42501.
    if (const std::optional<SessionRefusal> refused = sessionRefusal(handle, lookup))
        throw openRefused(aliasName,
                          refused->sqlState == u"42501"
                              ? schemaUseRefusalText(settings.database, settings.user, settings.schema)
                              : sessionRefusalReason(refused->sqlState, refused->words, settings.database,
                                                     settings.user, settings.schema),
                          refused->details());
}

// Builds the error for a connection that broke during work. The reason names neither database nor
// user, and the driver's text is kept as details.
ConnectionLostError connectionLost(const QString &store, const QString &driverText, const QString &statement,
                                   const QString &sqlState)
{
    const QString reason = refusalReason(sqlState, driverText)
                               .value_or(QStringLiteral("Die Verbindung zum Datenbankserver ist abgebrochen"));
    return ConnectionLostError(QStringLiteral("Die Datenbank ist nicht erreichbar: %1. Bitte das Programm beenden und neu "
                                        "starten.")
                             .arg(reason),
                         statement, driverText, store);
}

// Class 08 and the codes by which the server itself ends a session. After them no further
// statement can succeed on this connection.
bool sessionEndedBy(const QString &sqlState)
{
    return sqlState.startsWith(QLatin1String("08")) || sqlState == u"57P01" || sqlState == u"57P02"
           || sqlState == u"57P05" || sqlState == u"25P03";
}

// Never returns: every way out throws. The loss of the connection is tested first, because
// otherwise it would be sorted among the errors of the statement.
[[noreturn]] void raiseFailedQuery(const Database &database, const QSqlQuery &query, const QString &sql)
{
    const QSqlError error = query.lastError();
    if (database.connectionLost()
        || (database.backend() == Database::Backend::PostgreSQL && sessionEndedBy(error.nativeErrorCode())))
        throw connectionLost(database.storeName(), error.text(), sql, error.nativeErrorCode());
    // The native code is an SQLSTATE on PostgreSQL but a number on SQLite, so each has its own
    // classification.
    const ErrorKind kind = database.backend() == Database::Backend::PostgreSQL
                               ? postgresErrorKind(error.nativeErrorCode(), error.databaseText())
                               : sqliteErrorKind(error.nativeErrorCode().toInt());
    raise(kind, error.text(), sql, storingStatement(sql, database.inTransaction()));
}

} // namespace db::store
