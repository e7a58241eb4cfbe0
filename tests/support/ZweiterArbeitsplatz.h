#pragma once

// Another workstation on the same store, for the tests of what one
// workstation's write holds. Its statements go to the store directly, past
// the write groups of this process (a group joins every connection of its
// thread that writes), and never wait for a lock: they tell at once whether
// the store is free.
#include "platform/db/Database.h"
#include "platform/db/Locks.h"

#include <QSqlQuery>
#include <QString>

class ZweiterArbeitsplatz
{
public:
    explicit ZweiterArbeitsplatz(const db::Database &store) : datenbank_(store.aliasName())
    {
        datenbank_.setPath(store.path());
        datenbank_.open();
    }

    // True when the store took the statement at once; false when another
    // connection holds what it writes.
    bool schreibtSofort(const QString &sql)
    {
        const bool pg = datenbank_.backend() == db::Database::Backend::PostgreSQL;
        QSqlQuery abfrage(datenbank_.connection());
        abfrage.exec(pg ? QStringLiteral("SET lock_timeout = '1ms'") : QStringLiteral("PRAGMA busy_timeout = 0"));
        const bool geschrieben = abfrage.exec(sql);
        abfrage.exec(pg ? QStringLiteral("SET lock_timeout = '%1s'").arg(db::lockWaitSeconds)
                        : QStringLiteral("PRAGMA busy_timeout = %1").arg(db::lockWaitSeconds * 1000));
        return geschrieben;
    }

    db::Database &datenbank() { return datenbank_; }

private:
    db::Database datenbank_;
};
