#pragma once

// The store lost for the rest of the run while forms have it open: SQLite's
// file replaced by a copy of itself, as a backup restored over it (the
// program refuses every write after), or PostgreSQL's session ended by the
// server, as an administrator's restart ends it. wiederVerbinden() connects
// anew, to see what the store holds.

#include "platform/db/Database.h"
#include "platform/db/Query.h"

#include <QFile>
#include <gtest/gtest.h>

#include <cstdio>

inline void speicherVerlieren(db::Database &datenbank)
{
    if (datenbank.backend() == db::Database::Backend::PostgreSQL) {
        const QVariant sitzung = db::Query::scalar(datenbank, QStringLiteral("SELECT pg_backend_pid()"));
        db::Database verwalter(datenbank.aliasName());
        verwalter.setPath(datenbank.path());
        verwalter.open();
        EXPECT_TRUE(db::Query::scalar(verwalter, QStringLiteral("SELECT pg_terminate_backend(?, 5000)"), {sitzung}).toBool());
        return;
    }
    // Everything stored so far is in the copy.
    db::Query::scalar(datenbank, QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    const QString datei = datenbank.storeFilePath();
    const QString kopie = datei + QStringLiteral(".kopie");
    QFile::remove(kopie);
    ASSERT_TRUE(QFile::copy(datei, kopie));
    ASSERT_EQ(std::rename(QFile::encodeName(kopie).constData(), QFile::encodeName(datei).constData()), 0);
}

inline void wiederVerbinden(db::Database &datenbank)
{
    datenbank.close();
    datenbank.open();
}
