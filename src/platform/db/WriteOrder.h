#pragma once

#include <QString>

namespace db {

class Database;

// Inside a transaction or a write group: takes the table now as the write's
// first change of it would take it (PostgreSQL's ROW EXCLUSIVE; SQLite's
// write transaction holds the whole store: the group's begins now). Other
// workstations' writes of the table go on; a hold of it
// (Database::holdForWriting) waits for this write as for any write, and
// this waits for one. A write that holds one table and then writes others
// takes those first where other writes come to them before the held one
// (a document's lines before its header): so it never holds what such a
// write waits for while it waits for that write.
void takeForWriting(Database &database, const QString &tableName);

} // namespace db
