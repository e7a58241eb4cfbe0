#pragma once

#include <QList>
#include <QString>
#include <array>

class Positionsformular;

// What the position form of the supplementary customs declaration does of
// its own, wired when it is built: the carry-over and the sheet's headings
// it is handed, the heading fields on a sheet's first position only, box 31
// from box 13's amount, the customs value's check and "Berechnen".
namespace zollposition {

void einrichten(Positionsformular &formular, const std::array<double, 3> &uebertraege,
                const QList<QString> &ueberschriften);

// "Berechnen": the three duty amounts and the row "Summe".
void berechnen(Positionsformular &formular);

} // namespace zollposition
