// Whether a folder's store holds a table: asked of every store the folder
// has, with or without a logon.
#include "Database.h"
#include "DatabaseError.h"

#include <QDir>
#include <QFileInfo>
#include <optional>

namespace db {

namespace {

// The folder's store is named after its alias, which the caller does not
// know: every store in the folder is asked.
QStringList storesInFolder(const QString &folder, const QStringList &patterns)
{
    const QDir dir(folder);
    if (folder.isEmpty() || !dir.exists())
        return {};
    QStringList aliases;
    for (const QString &entry : dir.entryList(patterns, QDir::Files))
        aliases << QFileInfo(entry).completeBaseName();
    aliases.removeDuplicates();
    return aliases;
}

} // namespace

bool tableMayBeInFolder(const QString &folder, const QString &tableName)
{
    if (!storesInFolder(folder, {QStringLiteral("*.pg")}).isEmpty())
        return true;
    try {
        return tableExistsInFolder(folder, tableName);
    } catch (const StoreUnavailableError &) {
        return true;
    }
}

bool tableExistsInFolder(const QString &folder, const QString &tableName)
{
    const QStringList aliases = storesInFolder(folder, {QStringLiteral("*.sqlite"), QStringLiteral("*.pg")});
    std::optional<StoreUnavailableError> unusable;
    for (const QString &aliasName : aliases) {
        Database probe(aliasName);
        probe.setPath(folder);
        try {
            probe.open();
            if (probe.tableExists(tableName))
                return true;
        } catch (const DatabaseError &error) {
            // Whether it holds the table cannot be told: another store of
            // the folder may still answer.
            if (!unusable)
                unusable.emplace(error.message(), error.statement(), error.details());
        }
    }
    if (unusable)
        throw *unusable;
    return false;
}

} // namespace db
