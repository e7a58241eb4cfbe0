#pragma once

#include <QString>

class Belegregister;

namespace db {
class Database;
}

namespace auftrag {

// The field of the row of a master table whose key (in the order given) is
// the value; empty for an empty value, no such row or no such table.
QString nachschlagen(db::Database &datenbank, const QString &tabelle, const QString &ordnung, const QString &wert,
                     const QString &feld);

// Of the order the register stands on: the name of its country (S_LANDBZ by
// the two-letter code) and the meaning of its delivery terms (S_LIEFER);
// empty where the code is not in the table.
QString landname(Belegregister &auftrag);
QString lieferbedingung(Belegregister &auftrag);

} // namespace auftrag
