#pragma once

// A connection that may only read while it lives: PostgreSQL's session
// that may only read, SQLite's query_only. The store refuses every write
// for good, as to a role or a file that may only be read.

#include "platform/db/Database.h"

class NurLesen
{
public:
    explicit NurLesen(db::Database &datenbank) : datenbank_(datenbank) { setzen(true); }
    ~NurLesen() { setzen(false); }
    NurLesen(const NurLesen &) = delete;
    NurLesen &operator=(const NurLesen &) = delete;

private:
    void setzen(bool an)
    {
        datenbank_.execute(datenbank_.backend() == db::Database::Backend::PostgreSQL
                               ? QStringLiteral("SET default_transaction_read_only = %1")
                                     .arg(an ? QStringLiteral("on") : QStringLiteral("off"))
                               : QStringLiteral("PRAGMA query_only = %1").arg(an ? 1 : 0));
    }

    db::Database &datenbank_;
};
