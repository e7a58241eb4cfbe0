#pragma once

#include <QString>

#include <functional>

struct sqlite3;

namespace db {

class Database;

// While it lives, the connection asks for its locks as a step the program
// takes for itself does: at most stepLockWaitMilliseconds, or the role's own
// shorter limit; SQLite takes the whole store when a transaction begins, so a
// reader refuses it then and not at the commit. Nested, the outermost rules.
class BriefWaits
{
public:
    explicit BriefWaits(Database &database);
    ~BriefWaits();
    BriefWaits(const BriefWaits &) = delete;
    BriefWaits &operator=(const BriefWaits &) = delete;

private:
    void shorten();
    void setLockTimeout(const QString &value);

    Database &database_;
    bool outermost_ = false;
    sqlite3 *sqlite_ = nullptr;
    bool local_ = false;
    QString before_;
};

// Runs `step` as a step the program takes for itself, under BriefWaits. Inside
// a write group or a transaction of this connection it is a step of its own:
// the group set aside (PostGroup::Aside), under a savepoint, or a transaction
// of its own where the group has not begun one on this store yet; its failure
// undoes its own writes alone and goes on to the caller, and the group neither
// holds nor fails with it, unless the store ended the whole transaction
// (SQLite on a full disk): then the group's writes went too, and the group
// fails whole (PostGroup::transactionEnded). Outside one, the step makes its
// own transactions.
// Whichever way it ends, the connection waits for its locks as before.
void runBriefly(Database &database, const std::function<void()> &step);

} // namespace db
