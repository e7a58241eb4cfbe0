#pragma once

#include <QString>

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
    void setLockTimeout(const QString &value);

    Database &database_;
    bool outermost_ = false;
    sqlite3 *sqlite_ = nullptr;
    bool local_ = false;
    QString before_;
};

} // namespace db
