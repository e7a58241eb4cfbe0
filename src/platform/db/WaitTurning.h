#pragma once

#include <functional>

typedef struct sqlite3 sqlite3;

namespace db {

// While the object lives, the store's waits in this thread (a logon, a file
// another workstation holds, a long statement) call `turn` every few
// hundredths of a second, so that whatever shows the wait (a note on the
// screen) stays painted. Of several that live, the latest turns, whichever
// goes first.
class WaitTurning
{
public:
    explicit WaitTurning(std::function<void()> turn);
    ~WaitTurning();
    WaitTurning(const WaitTurning &) = delete;
    WaitTurning &operator=(const WaitTurning &) = delete;

private:
    friend void turnWhileWaiting();
    std::function<void()> turn_;
};

// Whether this thread's waits turn now.
bool waitTurns();

// Called by the waits: turns where a WaitTurning lives and its last turn
// is long enough ago; nothing otherwise, also inside a turn.
void turnWhileWaiting();

// A SQLite connection's waits turn: its wait for another connection's lock
// (as long as `busyMilliseconds` at most, then SQLITE_BUSY) and its long
// statements.
void turnWhileSqliteWaits(sqlite3 *handle, int busyMilliseconds);

// A change of the store the opening takes where it can at once and leaves
// for a later opening where it cannot now (another workstation reads or
// writes the store, it may not be changed, its disk is full): it never
// waits for another connection, and where it fails it is undone whole.
// The connection waits `busyMilliseconds` again afterwards. SQLite's
// result: SQLITE_OK where it changed; damage met is the caller's to say.
int changedWithoutWaiting(sqlite3 *handle, const char *sql, int busyMilliseconds);

} // namespace db
