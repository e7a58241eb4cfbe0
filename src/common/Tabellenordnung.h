#pragma once

#include <QString>

namespace db {
class Table;
}

// Sets a table's order from a declaration: a named index of the table, or
// else a field list ("Name;Vorname"); empty: the primary key.
void ordnungSetzen(db::Table &tabelle, const QString &ordnung);
