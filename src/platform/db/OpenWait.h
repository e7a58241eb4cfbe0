#pragma once

#include <QString>
#include <chrono>
#include <functional>

namespace db {

class Database;

// How a shared open of a table (Table::open) meets another workstation's
// exclusive hold of it, a restructure of a few seconds say: it tries again
// until `bound` has passed, then the refusal (TableHeldError) goes on.
// Without a bound it is refused at once.
struct OpenWait
{
    using Clock = std::chrono::steady_clock;

    std::chrono::milliseconds bound{0};
    // When a wait for the table begins, and when it ends (opened or
    // refused): where the wait shows.
    std::function<void(const QString &tableName)> begins;
    std::function<void()> ends;
    // The clock the bound is measured on, and the pause between two tries;
    // the steady clock and a sleep when not given.
    std::function<Clock::time_point()> now;
    std::function<void(std::chrono::milliseconds)> pause;
};

// The database's opens wait as `wait` says while the object lives; the wait
// before comes back afterwards.
class OpenWaiting
{
public:
    OpenWaiting(Database &database, OpenWait wait);
    ~OpenWaiting();
    OpenWaiting(const OpenWaiting &) = delete;
    OpenWaiting &operator=(const OpenWaiting &) = delete;

private:
    Database &database_;
    OpenWait previous_;
};

// Runs `attempt` (taking the table for an open) and again, as `wait` says,
// while another workstation holds the table exclusively.
void waitWhileHeld(const OpenWait &wait, const QString &tableName, const std::function<void()> &attempt);

} // namespace db
