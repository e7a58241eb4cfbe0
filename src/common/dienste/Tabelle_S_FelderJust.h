#pragma once

#include "platform/db/TableDef.h"

#include <QList>
#include <QPoint>
#include <QStringList>

namespace db {
class Database;
}

// S_FelderJust.DB in the data directory, shared by all users: per form
// ("IMO", "SHIPPERS DECLARATION", the same text as its page kind in
// S_BENUTZ) the offsets of each printed field in 0.1 mm, on top of the page
// offsets: Feld1x, Feld1y, Feld2x ... Feld25y. A larger x moves the field
// right, a larger y moves it down. Keyed by Name.
db::TableDef Tabelle_S_FelderJust();

// The number of fields a row holds.
constexpr int S_FelderJust_Felder = 25;

// The forms whose fields are moved one by one: "IMO", "SHIPPERS DECLARATION".
const QStringList &S_FelderJust_Formulare();

// Each of those forms without a row gets one with every offset 0, so that
// the print-settings editor offers its field adjustment and its print does
// not move; a row there is left as it is. The table is made where the store
// lacks it. Two workstations doing it at once write each row once; while
// another one holds the table the rows wait for the next opening. True when
// a row was written.
bool S_FelderJust_ZeilenSicherstellen(db::Database &daten);

// The offsets of a form's fields as its print form reads them: entry n - 1
// is field n (x, y); all 0 when the form has no row. The print form adds a
// field's offset to the field's fixed position for every text it prints for
// it; the page offsets of S_BENUTZ then apply as usual.
QList<QPoint> S_FelderJust_Versaetze(db::Database &daten, const QString &formular);
