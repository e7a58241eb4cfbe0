// While a wait shows, the store's waits turn, so that the note saying so
// stays painted: a long statement on either store, and SQLite's wait for a
// lock another holds, which still ends at its bound.

#include "StoreFixture.h"

#include "platform/db/Query.h"
#include "platform/db/WaitTurning.h"
#include "support/FremdeDateisperre.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

class WaitTurningTest : public StoreTest
{
};

TEST_P(WaitTurningTest, ALongStatementTurnsWhileItRunsAndOnlyWhileAWaitShows)
{
    const QString sql = onPostgres() ? QStringLiteral("SELECT pg_sleep(0.6)")
                                     : QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                                      "WHERE i < 3000000) SELECT count(*) FROM n");
    int turns = 0;
    {
        const db::WaitTurning turning([&] { ++turns; });
        db::Query::scalar(database(), sql);
    }
    EXPECT_GE(turns, 3);
    const int whileShown = turns;
    db::Query::scalar(database(), sql);
    EXPECT_EQ(turns, whileShown);
}

RAZAZU_STORE_TESTS(WaitTurningTest);

TEST(WaitTurning, SqlitesWaitForALockTurnsUntilItsBound)
{
    TempFolder folder;
    const QString file = QDir(folder.path()).filePath(QStringLiteral("held.sqlite"));
    sqlite3 *handle = nullptr;
    ASSERT_EQ(sqlite3_open(file.toUtf8().constData(), &handle), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(handle, "CREATE TABLE t (a)", nullptr, nullptr, nullptr), SQLITE_OK);
    // SQLite's own lock bytes, as another workstation's SQLite holds them.
    FremdeDateisperre held(file, F_WRLCK, 0x40000000, 512);
    ASSERT_TRUE(held.haelt());
    db::turnWhileSqliteWaits(handle, 400);

    int turns = 0;
    QElapsedTimer clock;
    clock.start();
    int result = SQLITE_OK;
    {
        const db::WaitTurning turning([&] { ++turns; });
        result = sqlite3_exec(handle, "SELECT count(*) FROM t", nullptr, nullptr, nullptr);
    }
    EXPECT_EQ(result & 0xff, SQLITE_BUSY);
    EXPECT_GE(clock.elapsed(), 400);
    EXPECT_LT(clock.elapsed(), 2000);
    EXPECT_GE(turns, 5);

    held.freigeben();
    EXPECT_EQ(sqlite3_exec(handle, "SELECT count(*) FROM t", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(handle);
}

} // namespace
