#pragma once

#include <QList>
#include <QString>
#include <functional>

namespace db {

class Database;

// What a write needs of the store: a right on a table ("INSERT",
// "UPDATE"), or, with "CREATE" and no table, to create in the schema.
struct WriteRight
{
    QString table;
    QString right;
};

// Whether this connection may make that write now: never where it may change
// nothing (Database::readOnly); on PostgreSQL only where its role holds the
// right. A table the store does not hold cannot be written.
bool mayWrite(Database &database, const WriteRight &needed);

// Runs `write`, a write the program makes for itself now (a table it needs
// next): a write of this connection that meets another connection's lock (a
// reader's in SQLite's rollback journal, a row or table lock on the server)
// gives up as a step of the start does (BriefWaits) instead of waiting for
// it, and a table's failed post in it asks none of its post-error handlers:
// the write is the program's own, no clerk's change to be told about. Inside
// a clerk's write group it is a step of its own that neither joins nor fails
// the group; its failure undoes its own writes alone and is thrown on (where
// the store ended the group's transaction with it, the group fails whole:
// runBriefly).
void withoutWaiting(Database &database, const std::function<void()> &write);

// Whether a table's post asks its post-error handlers (not inside
// withoutWaiting or writtenForItself).
struct ForItself
{
    static bool postErrorsSaid();
};

// A write the program makes for itself where it can at once (a record every
// store has, counts kept beside the lines): judged first, and not tried
// where a right in `needs` is lacking; tried without waiting (withoutWaiting).
// Anything that keeps it from being done now leaves it for a later try,
// the store as it was, without a word (db::changedOrLeftForLater, which
// also says which failures end more than the step). The step's answer, or
// false where it was not done.
bool writtenForItself(Database &database, const QList<WriteRight> &needs, const std::function<bool()> &step);

} // namespace db
