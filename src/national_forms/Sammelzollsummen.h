#pragma once

#include "common/belegart/Belegart.h"

#include <QStringList>
#include <optional>

// What the collective customs declaration computes: the duties of one item,
// the sums it declares over its items, and the total in words.
namespace sammelzoll {

// The duty columns of one item, as its form shows them.
struct Abgaben
{
    double menge = 0;       // 2: the quantity
    double einheit = 0;     // 3: the customs value per unit
    double insgesamt = 0;   // 4: the customs value
    double satz1 = 0;       // 5: the duty rate in percent
    double zoll = 0;        // 6: the duty
    double satz2 = 0;       // 7
    double betrag1 = 0;     // 8
    double satz3 = 0;       // 9
    double betrag2 = 0;     // 10
};
// Quantity and price both above 0 give the customs value; a value above 0
// and a rate above 0 give the levy of that rate; whatever lacks its
// condition keeps what it holds.
Abgaben abgabenBerechnen(Abgaben abgaben);

// "Berechnen"'s occasion of the declared sums.
inline const QString berechnenAnlass = QStringLiteral("Berechnen");
// The declared sums: box 32 (Z33_1) over the items, shown in the total of
// the main page whenever the form shows a declaration and after every
// change of the items; "Berechnen"'s columns 4,
// 6, 8 and 10 of the supplementary sheet, each empty while no item fills
// its column (Kastensumme.h), column 6 also as the duty of the levies.
QList<Belegart::Tabellen::Positionssumme> positionssummen();

// "In der %1. Position ist in Feld 32" + line break + "ein ungültiger
// Betrag eingetragen !", "%1" the position: the entry form's and the
// print's message.
inline const QString ungueltigerBetrag =
    QStringLiteral("In der %1. Position ist in Feld 32\nein ungültiger Betrag eingetragen !");

// The total in words for the memo of the supplementary sheet: the words of
// the euros, a blank, the cents and "/100", cut into lines of 27 characters;
// none when the amount cannot be worded.
std::optional<QStringList> betragInBuchstaben(double gesamt);

} // namespace sammelzoll
