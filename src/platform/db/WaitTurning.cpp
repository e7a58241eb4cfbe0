#include "WaitTurning.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <sqlite3.h>
#include <thread>
#include <utility>
#include <vector>

namespace db {

namespace {

using Clock = std::chrono::steady_clock;

// Often enough for a note to stay painted, seldom enough to cost nothing.
constexpr auto turnInterval = std::chrono::milliseconds(40);

struct ThreadTurning
{
    // The turnings that live, the latest last: it turns.
    std::vector<const WaitTurning *> living;
    Clock::time_point last;
    bool turning = false;
    // The busy wait of this thread's SQLite statement: one at a time.
    Clock::time_point busySince;
};

ThreadTurning &threadTurning()
{
    thread_local ThreadTurning turning;
    return turning;
}

// What a turn does (an event handler) must not cross SQLite's frames.
void turnInsideSqlite()
{
    try {
        turnWhileWaiting();
    } catch (...) {
    }
}

int busyWait(void *context, int count)
{
    const auto bound = std::chrono::milliseconds(static_cast<int>(reinterpret_cast<std::uintptr_t>(context)));
    ThreadTurning &turning = threadTurning();
    const Clock::time_point now = Clock::now();
    if (count == 0)
        turning.busySince = now;
    const Clock::time_point since = turning.busySince;
    const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(now - since);
    if (waited >= bound)
        return 0;
    turnInsideSqlite();
    // A wait inside the turn had its own beginning.
    turning.busySince = since;
    // SQLite's own steps, short at first: most locks end within moments.
    static constexpr int steps[] = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50};
    const int step = steps[std::min<size_t>(size_t(count), std::size(steps) - 1)];
    std::this_thread::sleep_for(std::min(std::chrono::milliseconds(step), bound - waited));
    return 1;
}

int statementProgress(void *)
{
    turnInsideSqlite();
    return 0;
}

} // namespace

WaitTurning::WaitTurning(std::function<void()> turn) : turn_(std::move(turn))
{
    threadTurning().living.push_back(this);
}

WaitTurning::~WaitTurning()
{
    std::vector<const WaitTurning *> &living = threadTurning().living;
    living.erase(std::remove(living.begin(), living.end(), this), living.end());
}

bool waitTurns()
{
    return !threadTurning().living.empty();
}

void turnWhileWaiting()
{
    ThreadTurning &turning = threadTurning();
    if (turning.living.empty() || turning.turning)
        return;
    const Clock::time_point now = Clock::now();
    if (now - turning.last < turnInterval)
        return;
    turning.turning = true;
    try {
        turning.living.back()->turn_();
    } catch (...) {
        turning.turning = false;
        turning.last = Clock::now();
        throw;
    }
    turning.turning = false;
    turning.last = Clock::now();
}

void turnWhileSqliteWaits(sqlite3 *handle, int busyMilliseconds)
{
    sqlite3_busy_handler(handle, &busyWait, reinterpret_cast<void *>(std::uintptr_t(busyMilliseconds)));
    // About every millisecond of a statement's work.
    sqlite3_progress_handler(handle, 10000, &statementProgress, nullptr);
}

int changedWithoutWaiting(sqlite3 *handle, const char *sql, int busyMilliseconds)
{
    turnWhileSqliteWaits(handle, 0);
    const int result = sqlite3_exec(handle, sql, nullptr, nullptr, nullptr);
    if (result != SQLITE_OK && !sqlite3_get_autocommit(handle))
        sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
    turnWhileSqliteWaits(handle, busyMilliseconds);
    return result;
}

} // namespace db
