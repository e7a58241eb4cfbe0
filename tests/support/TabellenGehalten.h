#pragma once

// Another workstation that holds tables against writes while it lives: on
// SQLite a reader in the rollback journal (the store switched to it for the
// while), on the server a SHARE lock on each table, as an index being built
// holds them. Reads go on; a write waits for it (db::lockWaitSeconds) and is
// refused.
#include "platform/db/Database.h"
#include "platform/db/Query.h"

#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <utility>

class TabellenGehalten
{
public:
    TabellenGehalten(db::Database &datenbank, const QStringList &tabellen) : datenbank_(datenbank)
    {
        const auto name = [&datenbank](const QString &tabelle) {
            return datenbank.quote(datenbank.storeTableName(tabelle));
        };
        if (datenbank.backend() == db::Database::Backend::SQLite) {
            db::Query::scalar(datenbank, QStringLiteral("PRAGMA journal_mode = DELETE"));
            EXPECT_EQ(sqlite3_open(QFile::encodeName(datenbank.storeFilePath()).constData(), &leser_), SQLITE_OK);
            const QByteArray lesen = QStringLiteral("BEGIN; SELECT COUNT(*) FROM %1").arg(name(tabellen.value(0))).toUtf8();
            EXPECT_EQ(sqlite3_exec(leser_, lesen.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
            return;
        }
        anderer_ = std::make_unique<db::Database>(datenbank.aliasName());
        anderer_->setPath(datenbank.path());
        anderer_->beginTransaction();
        for (const QString &tabelle : tabellen)
            anderer_->execute(QStringLiteral("LOCK TABLE %1 IN SHARE MODE").arg(name(tabelle)));
    }
    ~TabellenGehalten() { loslassen(); }
    TabellenGehalten(const TabellenGehalten &) = delete;
    TabellenGehalten &operator=(const TabellenGehalten &) = delete;

    // The other workstation lets go; the store keeps its journal as before.
    void loslassen()
    {
        if (leser_) {
            sqlite3_close(std::exchange(leser_, nullptr));
            db::Query::scalar(datenbank_, QStringLiteral("PRAGMA journal_mode = WAL"));
        }
        if (anderer_) {
            anderer_->rollback();
            anderer_.reset();
        }
    }

private:
    db::Database &datenbank_;
    sqlite3 *leser_ = nullptr;
    std::unique_ptr<db::Database> anderer_;
};
