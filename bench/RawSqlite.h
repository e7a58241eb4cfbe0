#pragma once

// The raw side of a benchmark: the store's SQLite file through the C API,
// with the settings of the layer's own connection, so that what differs is
// the layer.

#include "platform/db/Database.h"
#include "platform/db/Query.h"

#include <sqlite3.h>

#include <stdexcept>
#include <string>

inline void check(int rc, sqlite3 *handle, const char *what)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        throw std::runtime_error(std::string(what) + ": " + sqlite3_errmsg(handle));
}

inline sqlite3 *rawOpen(db::Database &database, const QString &fileName)
{
    sqlite3 *raw = nullptr;
    check(sqlite3_open_v2(fileName.toUtf8().constData(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr), raw,
          "open");
    for (const char *setting : {"synchronous", "cache_size", "mmap_size", "temp_store"}) {
        const QVariant value = db::Query::scalar(database, QStringLiteral("PRAGMA %1").arg(QLatin1String(setting)));
        check(sqlite3_exec(raw, ("PRAGMA " + std::string(setting) + " = " + value.toString().toStdString()).c_str(),
                           nullptr, nullptr, nullptr),
              raw, setting);
    }
    return raw;
}
