#pragma once

#include <functional>

namespace db {
class Database;
struct TableDef;
} // namespace db

// A data store of an older version brought to this one's layouts when it
// is opened: text fields it keeps narrower than declared (a customer's TIN
// in 15 characters, the ATLAS partner's in 7) are widened, their values
// kept, and a line table made before the row number is given it. A table
// another workstation has open, or is rebuilding at the same moment, waits
// for the next opening, as does one whose change fails in any other way (a
// full disk, a time limit of the server, lines the new layout would
// refuse, a key field without a value): it stays as it is and works as it
// did. No table waits for another workstation more than a moment, and once
// one has (another holds the store or a table, a backup reads them all),
// the rest wait for the next opening too. Only a lost connection ends the
// start, and damage, which is said naming the file or the table: before
// the first change a SQLite store is read whole, so that nothing is
// written into a damaged one. A table this workstation may not
// change (a role that does not own it or may not create in its schema, a
// store that may only be read) is not tried.

// That one table, when the store has it; true when a field was widened.
bool TextfelderVerbreitern(db::Database &datenbank, const db::TableDef &tabelle);
// Every table declared for the store's alias; `beginnt` is called once,
// before the first table that may need a change, and not at all where
// there is none this workstation may change.
void DatenbestandAnpassen(db::Database &datenbank, const std::function<void()> &beginnt = {});
