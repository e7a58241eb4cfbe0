#pragma once

#include <QList>
#include <QString>

class Positionsformular;

// What the position form of the supplementary customs declaration does of
// its own, wired when it is built: the sheet's headings it is handed, the
// heading fields on a sheet's first position only, box 31 from box 13's
// amount, the customs value's check and "Berechnen" over the carry-over the
// form shows.
namespace zollposition {

void einrichten(Positionsformular &formular, const QList<QString> &ueberschriften);

// "Berechnen": the three duty amounts and the row "Summe".
void berechnen(Positionsformular &formular);

} // namespace zollposition
