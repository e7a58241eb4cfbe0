#pragma once

#include "national_forms/Zollsummen.h"

#include <QStringList>
#include <optional>

class Belegregister;

// What the collective customs declaration computes: the duties of one item,
// the columns 4, 6, 8 and 10 of the supplementary sheet summed over the
// items, box 32 summed over them, and the total in words.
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

// The columns 4, 6, 8 and 10 of the supplementary sheet summed; a column
// no item fills is empty (Kastensumme.h).
struct Spaltensummen
{
    std::optional<double> insgesamt;
    std::optional<double> zoll;
    std::optional<double> betrag1;
    std::optional<double> betrag2;
};
// Over the items of the current document numbered below `vor`; 0: all.
Spaltensummen spaltensummen(Belegregister &regie, int vor = 0);

// Box 32 (Z33_1) summed over the items whose text is not empty.
struct Statistik
{
    double summe = 0;
    std::optional<zollsummen::Fehler> fehler;
};
Statistik statistischeWerte(Belegregister &regie);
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
