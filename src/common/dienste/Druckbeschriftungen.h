#pragma once

namespace db {
class Database;
}

// The captions of the order print that a new data store comes with: one row
// of S_SP per caption, keyed so that the keys sort into the order the print
// addresses them by, each in German, English, French, Portuguese and
// Spanish. A table that holds rows already is left as it is. Answers
// whether it filled the table.
bool DruckbeschriftungenFuellen(db::Database &daten);
