#pragma once

#include "Catalog.h"
#include "PostgresStatement.h"
#include "StoreStatement.h"
#include "platform/db/Database.h"
#include "platform/db/Locks.h"
#include "platform/db/StoreFile.h"

#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <memory>
#include <optional>

namespace db {

// Inside platform/db: a Database's connection and what it keeps of the
// store, shared by the files that make up Database.
struct Database::Private
{
    QString aliasName;
    QString path;
    Backend backend = Backend::SQLite;
    bool open = false;
    QString connectionName;
    QSqlDatabase connection;
    store::SqliteRegistryPointer sqlite;
    store::PostgresSessionPointer postgres;
    int transactionDepth = 0;
    bool wholeStoreAtBegin = false;
    std::unique_ptr<LockManager> locks;
    OpenWait openWait;
    std::optional<store::StoredTables> tables;
    QHash<QString, store::StoredLayout> layouts;   // by lower-case name
    QString schema;                                 // PostgreSQL schema of the alias
    std::unique_ptr<store::OpenedStoreFile> storeFile;   // SQLite: the file opened
    bool checkedWhole = false;                      // SQLite: in this opening
    QSet<QString> storesOpened;                     // by storeName, ever

    store::Dialect dialect() const
    {
        return backend == Backend::SQLite ? store::Dialect::SQLite : store::Dialect::PostgreSQL;
    }
};

} // namespace db
