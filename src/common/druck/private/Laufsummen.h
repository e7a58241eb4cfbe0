#pragma once

#include "common/belegart/Druckdeklaration.h"

#include <QList>
#include <QString>

namespace db {
class Table;
}

// Adds the current line's values of the totals to `werte` (one per total).
// An empty value counts 0; thousands dots are read as such.
void laufsummenAddieren(const QList<Laufsumme> &summen, db::Table &zeilen, QList<double> &werte);

// Reads every line of the table for the totals; answers the German message
// for the first value that is no number, or an empty text.
QString laufsummenPruefen(const QList<Laufsumme> &summen, db::Table &zeilen);
