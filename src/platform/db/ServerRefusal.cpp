/*
 * Turns what a PostgreSQL server or its client library said about a failed logon or session into a
 * Refusal, and that into a German sentence. refusalOf() goes by the SQLSTATE where there is one
 * and lets the words separate causes that share a code; without a code the words decide alone.
 * Those words are compared with the message formats of refusalWords(), cut once into their fixed
 * parts. refusalReason() joins classifying and wording, and gives nothing for an unknown cause, so
 * that each caller can put a sentence of its own.
 */
#include "private/ServerRefusal.h"

#include <QRegularExpression>
#include <QStringList>
#include <initializer_list>
#include <vector>

namespace db::store {

namespace {

struct RefusalPattern
{
    Refusal refusal;
    // The format's fixed parts, in their order; what it fills in (names,
    // addresses) may be anything.
    QStringList parts;
};

// Cuts a printf-style format at its directives and keeps the text between them. For example, role
// "%s" is not permitted to log in gives two parts: role, and is not permitted to log in.
QStringList fixedParts(const QString &format)
{
    // Numbered arguments such as %2$s count too, since a translation may fill in its values in
    // another order.
    static const QRegularExpression directive(QStringLiteral(R"(%(?:\d+\$)?[-+ #0]*\d*(?:\.\d+)?(?:ll|l|h|z)?[sdiuxXc])"));
    // The quotes around a name differ by language and by how the name is
    // filled in; the words between are what tell.
    static const QString quotes = QStringLiteral("\"'«»„“”‚‘’「」 \t\n");
    QStringList parts;
    for (QString part : format.split(directive)) {
        // Quotes and blanks go from both ends of a piece only; those inside it stay and must then
        // occur in the message as well.
        while (!part.isEmpty() && quotes.contains(part.front()))
            part.remove(0, 1);
        while (!part.isEmpty() && quotes.contains(part.back()))
            part.chop(1);
        // A single character left over, such as a full stop, would be found in nearly any message
        // and tell nothing.
        if (part.size() >= 2)
            parts << part;
    }
    return parts;
}

// Built on the first call and shared afterwards; the static's initialisation is thread-safe, and
// nothing changes the list later.
const std::vector<RefusalPattern> &patterns()
{
    static const std::vector<RefusalPattern> all = [] {
        std::vector<RefusalPattern> result;
        for (const RefusalWords &entry : refusalWords())
            result.push_back({entry.refusal, fixedParts(QString::fromUtf8(entry.format))});
        return result;
    }();
    return all;
}

// True when the words hold all parts in the given order, whatever their case and whatever stands
// between them.
bool saysPattern(const QString &words, const QStringList &parts)
{
    qsizetype from = 0;
    for (const QString &part : parts) {
        const qsizetype at = words.indexOf(part, from, Qt::CaseInsensitive);
        if (at < 0)
            return false;
        // The next search starts behind this match, so two parts can neither overlap nor match in
        // reverse order.
        from = at + part.size();
    }
    // A format without any usable part would otherwise match every message.
    return !parts.isEmpty();
}

// The first matching pattern wins, so the order of refusalWords() decides where a message fits
// more than one.
std::optional<Refusal> refusalInWords(const QString &words)
{
    if (words.trimmed().isEmpty())
        return std::nullopt;
    for (const RefusalPattern &pattern : patterns()) {
        if (saysPattern(words, pattern.parts))
            return pattern.refusal;
    }
    return std::nullopt;
}

// An unknown name takes a sentence of its own instead of leaving empty quotes in the text.
QString named(const QString &withName, const QString &withoutName, const QString &name)
{
    return name.isEmpty() ? withoutName : withName.arg(name);
}

QString theUser(const QString &user)
{
    return named(QStringLiteral("Der Benutzer \"%1\""), QStringLiteral("Der Benutzer"), user);
}

} // namespace

// Codes are tested from the particular to the general: 53300, 53200 and 53100 must stand before
// the class 53, 28000 before 28, and 08004 before 08, or the class would swallow them. No value
// means that neither code nor words name a known cause.
std::optional<Refusal> refusalOf(const QString &sqlState, const QString &words)
{
    const std::optional<Refusal> said = refusalInWords(words);
    if (sqlState.isEmpty())
        return said;
    // Where one code stands for several causes, the words name the one.
    const auto saidOneOf = [&](std::initializer_list<Refusal> causes) -> std::optional<Refusal> {
        // Only the causes listed for the code are accepted. Words that point to something else are
        // ignored here, so they cannot contradict the code.
        for (Refusal cause : causes) {
            if (said == cause)
                return cause;
        }
        return std::nullopt;
    };
    const QString code = sqlState.toUpper();
    // Too many connections: the words may blame the database's or the user's own limit, otherwise
    // it counts as the server's. Code 53300 with words in an unknown language thus still gives
    // ServerConnections.
    if (code == u"53300")
        return saidOneOf({Refusal::DatabaseConnections, Refusal::UserConnections}).value_or(Refusal::ServerConnections);
    if (code == u"53200")
        return Refusal::LockSpace;
    if (code == u"53100")
        return Refusal::DiskFull;
    if (code.startsWith(u"53"))
        return Refusal::ServerLimit;
    // Without telling words this stays a plain refused logon, the same answer as the rest of class
    // 28 gets, 28P01 for instance.
    if (code == u"28000")
        return saidOneOf({Refusal::UserMissing, Refusal::NoLogonRight}).value_or(Refusal::LogonRefused);
    if (code.startsWith(u"28"))
        return Refusal::LogonRefused;
    // At a logon only the CONNECT right is asked for.
    if (code == u"42501")
        return Refusal::MissingRight;
    // 57P04: the database was dropped under a session.
    if (code == u"3D000" || code == u"57P04")
        return Refusal::DatabaseMissing;
    // This code covers many states of an object, so there is no fallback: unless the words speak
    // of a closed database, the cause stays unknown.
    if (code == u"55000")
        return saidOneOf({Refusal::DatabaseClosed});
    if (code == u"57P03")
        return Refusal::ServerNotReady;
    if (code == u"57P01" || code == u"57P02" || code == u"57P05" || code == u"25P03")
        return Refusal::ServerEnded;
    if (code == u"08004")
        return Refusal::LogonRefused;
    // A connection failure: what broke, the client's words may tell.
    if (code.startsWith(u"08"))
        return saidOneOf({Refusal::Refused, Refusal::NoAnswer, Refusal::UnknownHost, Refusal::Unreachable,
                          Refusal::ServerEnded});
    return std::nullopt;
}

// The causes where no server took part in the logon. logonFailure() relies on this to skip a
// second attempt that could bring no code.
bool unanswered(Refusal refusal)
{
    return refusal == Refusal::Refused || refusal == Refusal::NoAnswer || refusal == Refusal::UnknownHost
           || refusal == Refusal::Unreachable;
}

// Gives the sentence without a final full stop, because callers put it inside longer messages.
// Empty names are allowed and lead to the wording without a name.
QString refusalText(Refusal refusal, const QString &database, const QString &user)
{
    switch (refusal) {
    case Refusal::ServerConnections:
        return QStringLiteral("Der Datenbankserver nimmt keine weiteren Verbindungen an");
    case Refusal::DatabaseConnections:
        return named(QStringLiteral("Die Datenbank \"%1\" auf dem Datenbankserver nimmt keine weiteren Verbindungen an"),
                     QStringLiteral("Die Datenbank auf dem Datenbankserver nimmt keine weiteren Verbindungen an"),
                     database);
    case Refusal::UserConnections:
        return named(QStringLiteral("Der Benutzer \"%1\" hat keine weiteren Verbindungen zum Datenbankserver frei"),
                     QStringLiteral("Der Benutzer hat keine weiteren Verbindungen zum Datenbankserver frei"), user);
    case Refusal::LockSpace:
        return QStringLiteral("Der Datenbankserver hat keinen Platz mehr für Sperren");
    case Refusal::DiskFull:
        return QStringLiteral("Der Datenträger des Datenbankservers ist voll");
    case Refusal::ServerLimit:
        return QStringLiteral("Der Datenbankserver ist an eine Grenze seiner Mittel gestoßen");
    case Refusal::LogonRefused:
        return QStringLiteral("Der Datenbankserver hat die Anmeldung abgelehnt");
    case Refusal::MissingRight:
        // Both values go into one arg() call, which replaces the markers in a single pass; with
        // chained calls a user name containing %2 would be filled in itself.
        return QStringLiteral("%1 hat kein Recht, sich mit %2 auf dem Datenbankserver zu verbinden")
            .arg(theUser(user), named(QStringLiteral("der Datenbank \"%1\""), QStringLiteral("der Datenbank"), database));
    case Refusal::NoLogonRight:
        return theUser(user) + QStringLiteral(" hat kein Recht, sich am Datenbankserver anzumelden");
    case Refusal::UserMissing:
        return named(QStringLiteral("Der Benutzer \"%1\" ist auf dem Datenbankserver nicht vorhanden"),
                     QStringLiteral("Der Benutzer ist auf dem Datenbankserver nicht vorhanden"), user);
    case Refusal::DatabaseMissing:
        return named(QStringLiteral("Die Datenbank \"%1\" ist auf dem Datenbankserver nicht vorhanden"),
                     QStringLiteral("Die Datenbank ist auf dem Datenbankserver nicht vorhanden"), database);
    case Refusal::DatabaseClosed:
        return named(QStringLiteral("Die Datenbank \"%1\" auf dem Datenbankserver nimmt zur Zeit keine Verbindungen an"),
                     QStringLiteral("Die Datenbank auf dem Datenbankserver nimmt zur Zeit keine Verbindungen an"),
                     database);
    case Refusal::ServerNotReady:
        return QStringLiteral("Der Datenbankserver startet gerade oder wird beendet");
    case Refusal::ServerEnded:
        return QStringLiteral("Der Datenbankserver hat die Verbindung beendet");
    case Refusal::Refused:
        return QStringLiteral("Der Datenbankserver nimmt keine Verbindung an");
    case Refusal::NoAnswer:
        return QStringLiteral("Der Datenbankserver antwortet nicht");
    case Refusal::UnknownHost:
        return QStringLiteral("Der Name des Datenbankservers ist unbekannt");
    case Refusal::Unreachable:
        // Leaves the switch for the sentence at the end, which also serves any value outside the
        // enumeration.
        break;
    }
    return QStringLiteral("Der Datenbankserver ist nicht erreichbar");
}

// An empty result means the cause was not recognised, not that there was no refusal.
std::optional<QString> refusalReason(const QString &sqlState, const QString &words, const QString &database,
                                     const QString &user)
{
    const std::optional<Refusal> refusal = refusalOf(sqlState, words);
    if (!refusal)
        return std::nullopt;
    return refusalText(*refusal, database, user);
}

// For a logon that succeeded and whose set-up then failed. Here 42501 concerns the schema, while
// refusalOf() would read it as a missing right to connect, so it is taken out first.
QString sessionRefusalReason(const QString &sqlState, const QString &words, const QString &database,
                             const QString &user, const QString &schema)
{
    // Of the set-up's statements only the schema's creation asks for a right.
    if (sqlState == u"42501")
        return QStringLiteral("%1 hat kein Recht, in der Datenbank \"%2\" das Schema \"%3\" anzulegen")
            .arg(theUser(user), database, schema);
    return refusalReason(sqlState, words, database, user)
        .value_or(QStringLiteral("Der Datenbankserver hat die Sitzung nicht eingerichtet"));
}

// The counterpart for a schema that exists but is closed to the user; startPostgresSession()
// chooses between the two texts by the statement that failed.
QString schemaUseRefusalText(const QString &database, const QString &user, const QString &schema)
{
    return QStringLiteral("%1 hat kein Recht, in der Datenbank \"%2\" das Schema \"%3\" zu benutzen")
        .arg(theUser(user), database, schema);
}

// Example: FATAL:  28P01: password authentication failed gives 28P01. The two blanks and the five
// capitals or digits keep ordinary words after a colon from passing as a code; without a match the
// result is empty.
QString sqlStateInMessage(const QString &message)
{
    // libpq writes "<severity>:  <code>: <words>" (severity in the server's
    // language); a message with several tries holds a line per try.
    static const QRegularExpression code(QStringLiteral(R"(:  ([0-9A-Z]{5})(?=:|\s|$))"));
    // Of several tries the last one's code is kept.
    QString last;
    for (auto it = code.globalMatch(message); it.hasNext();)
        last = it.next().captured(1);
    return last;
}

} // namespace db::store
