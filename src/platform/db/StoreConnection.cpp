#include "private/StoreConnection.h"

#include "DatabaseError.h"
#include "private/StoreStatement.h"
#include "platform/sys/SystemReason.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>
#include <cerrno>
#include <optional>

namespace db::store {

QString findFile(const QString &folder, const QString &fileName)
{
    const QDir dir(folder);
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

PostgresSettings readPostgresSettings(const QString &file, const QString &aliasName)
{
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly | QIODevice::Text))
        throw DatabaseError(QStringLiteral("Die Verbindungsdatei %1 kann nicht gelesen werden.").arg(file));
    PostgresSettings settings;
    settings.schema = aliasName;
    QTextStream stream(&input);
    while (!stream.atEnd()) {
        const QString line = stream.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1Char(';')))
            continue;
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
        throw DatabaseError(QStringLiteral("In der Verbindungsdatei %1 fehlt \"database\".").arg(file));
    return settings;
}

namespace {

// The driver's words (English where the machine's language is) in German.
std::optional<QString> knownReason(const QString &driverText)
{
    static const std::pair<const char *, const char *> reasons[] = {
        {"Connection refused", "Der Datenbankserver nimmt keine Verbindung an"},
        {"authentication failed", "Der Datenbankserver hat die Anmeldung abgelehnt"},
        {"does not exist", "Die Datenbank oder der Benutzer ist auf dem Server nicht vorhanden"},
        {"timeout", "Der Datenbankserver antwortet nicht"},
        {"timed out", "Der Datenbankserver antwortet nicht"},
        {"translate host name", "Der Name des Datenbankservers ist unbekannt"},
        {"terminating connection", "Der Datenbankserver hat die Verbindung beendet"},
        {"closed the connection", "Der Datenbankserver hat die Verbindung beendet"},
        {"out of shared memory", "Der Datenbankserver hat keinen Platz mehr für Sperren"},
        {"too many clients", "Der Datenbankserver nimmt keine weiteren Verbindungen an"},
        {"remaining connection slots", "Der Datenbankserver nimmt keine weiteren Verbindungen an"},
    };
    for (const auto &[english, german] : reasons) {
        if (driverText.contains(QLatin1String(english), Qt::CaseInsensitive))
            return QString::fromUtf8(german);
    }
    return std::nullopt;
}

} // namespace

QString openFailureReason(Database::Backend backend, const QString &file, const QString &driverText)
{
    if (backend == Database::Backend::SQLite) {
        const QFileInfo info(file);
        if (info.isDir())
            return sys::systemReason(EISDIR);
        if (info.exists() ? !info.isReadable() : !QFileInfo(info.path()).isWritable())
            return sys::systemReason(EACCES);
        return QStringLiteral("Die Datenbankdatei lässt sich nicht öffnen");
    }
    return knownReason(driverText).value_or(QStringLiteral("Der Datenbankserver ist nicht erreichbar"));
}

DatabaseError connectionLost(const QString &driverText, const QString &statement)
{
    const QString reason =
        knownReason(driverText).value_or(QStringLiteral("Die Verbindung zum Datenbankserver ist abgebrochen"));
    return DatabaseError(QStringLiteral("Die Datenbank ist nicht erreichbar: %1. Bitte das Programm beenden und neu "
                                        "starten.")
                             .arg(reason),
                         statement, driverText);
}

[[noreturn]] void raiseFailedQuery(const Database &database, const QSqlQuery &query, const QString &sql)
{
    const QSqlError error = query.lastError();
    if (database.connectionLost())
        throw connectionLost(error.text(), sql);
    const ErrorKind kind = database.backend() == Database::Backend::PostgreSQL
                               ? postgresErrorKind(error.nativeErrorCode())
                               : sqliteErrorKind(error.nativeErrorCode().toInt());
    raise(kind, error.text(), sql, storingStatement(sql, database.inTransaction()));
}

} // namespace db::store
