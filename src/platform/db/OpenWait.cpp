/*
 * Repeats an attempt to take a table for as long as it throws TableHeldError, with growing pauses
 * up to a deadline, and swaps a database's wait settings in and out for the life of an object.
 */
#include "OpenWait.h"

#include "Database.h"
#include "DatabaseError.h"

#include <algorithm>
#include <thread>

namespace db {

namespace {

// Tells `ends` once a wait that began is over, however it ends.
struct WaitShown
{
    const OpenWait &wait;
    bool shown = false;

    void show(const QString &tableName)
    {
        if (shown)
            return;
        shown = true;
        if (wait.begins)
            wait.begins(tableName);
    }
    ~WaitShown()
    {
        if (!shown || !wait.ends)
            return;
        try {
            wait.ends();
        } catch (...) {
            // What ended the wait is what the caller hears of.
        }
    }
};

} // namespace

OpenWaiting::OpenWaiting(Database &database, OpenWait wait)
    : database_(database), previous_(database.setOpenWait(std::move(wait)))
{
}

OpenWaiting::~OpenWaiting()
{
    database_.setOpenWait(std::move(previous_));
}

void waitWhileHeld(const OpenWait &wait, const QString &tableName, const std::function<void()> &attempt)
{
    const auto now = [&wait] { return wait.now ? wait.now() : OpenWait::Clock::now(); };
    const auto deadline = now() + wait.bound;
    std::chrono::milliseconds pause(20);
    WaitShown shown{wait};
    for (;;) {
        try {
            attempt();
            return;
        } catch (const TableHeldError &) {
            // The clock is read only after a refused try, so the attempt runs at least once; with
            // a bound of zero the first refusal goes on at once and `begins` is not told.
            if (now() >= deadline)
                throw;
        }
        shown.show(tableName);
        if (wait.pause)
            wait.pause(pause);
        else
            std::this_thread::sleep_for(pause);
        // The pauses run 20, 40, 80, 160 and then 200 ms each.
        pause = std::min(pause * 2, std::chrono::milliseconds(200));
    }
}

} // namespace db
