#pragma once

#include <QString>

namespace db {
class Database;
}

// A route country as the declaration shows it: the country master's German
// name (S_LANDBZ `Bez`) of the code; empty when the code is not there or the
// master cannot be read.
QString Routenland(db::Database &datenbank, const QString &lkz);
