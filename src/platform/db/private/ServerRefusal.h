#pragma once

#include <QString>
#include <optional>
#include <span>

// Inside platform/db: why a PostgreSQL server would not serve a logon, or
// ended a session, told in German.
namespace db::store {

enum class Refusal {
    ServerConnections,     // every connection of the server is taken
    DatabaseConnections,   // the database's connection limit is reached
    UserConnections,       // the user's connection limit is reached
    LockSpace,             // the lock table, shared by every session, is full
    DiskFull,
    ServerLimit,           // another of the server's means ran out
    LogonRefused,
    MissingRight,          // the user may not connect to the database
    NoLogonRight,          // the user may not log on at all
    UserMissing,
    DatabaseMissing,
    DatabaseClosed,        // the database takes no connections at all
    ServerNotReady,        // starting up or shutting down
    ServerEnded,           // the server ended the session
    Refused,               // nothing listens where the server should
    NoAnswer,
    UnknownHost,
    Unreachable,
};

// The refusal the server's SQLSTATE names, its words telling apart the
// causes one code stands for (53300: the server's, a database's or a user's
// limit); without a code (a server that never answered, a connection that
// broke) the words alone, in any language the server, the client library or
// the system speaks. nullopt where neither tells.
std::optional<Refusal> refusalOf(const QString &sqlState, const QString &words);

// No server answered: the client gave up before one could refuse.
bool unanswered(Refusal refusal);

// The refusal in German. The logon's database and user, where given, name
// the one whose limit was reached or who is missing.
QString refusalText(Refusal refusal, const QString &database = {}, const QString &user = {});

// refusalText of refusalOf; nullopt where neither code nor words tell.
std::optional<QString> refusalReason(const QString &sqlState, const QString &words, const QString &database = {},
                                     const QString &user = {});

// Why the server would not set up a session it logged on: its settings, the
// store's schema. Always German; the server's words belong to the details.
QString sessionRefusalReason(const QString &sqlState, const QString &words, const QString &database,
                             const QString &user, const QString &schema);

// A user without the right to use the store's schema, which another role
// made.
QString schemaUseRefusalText(const QString &database, const QString &user, const QString &schema);

// The SQLSTATE in a message libpq wrote with verbose errors ("FATAL:  53300:
// ..."), the last one where it tried several addresses; empty without one.
QString sqlStateInMessage(const QString &message);

// The words the server (PostgreSQL's message catalogues: English and every
// language it comes with), the client library and the system use for a
// refusal, as printf formats.
struct RefusalWords
{
    Refusal refusal;
    const char *format;
};
std::span<const RefusalWords> refusalWords();

} // namespace db::store
