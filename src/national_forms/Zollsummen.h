#pragma once

#include "common/belegart/Belegart.h"
#include "common/register/Zeilensummen.h"

#include <QList>
#include <QString>
#include <optional>

class Belegregister;

// The totals of a supplementary customs declaration over its positions:
// box 33 on the main page after every change of the positions, and the two
// summaries of the continuation sheet that "Berechnen" makes.
namespace zollsummen {

// "Berechnen"'s occasion of the declared sums.
inline const QString berechnenAnlass = QStringLiteral("Berechnen");

// The declared sums: box 33 of the statistical values (S32_1) when that
// main option is on, else of the invoiced amounts (S14_2) when that one is,
// else 0; "Berechnen"'s customs value and duty columns to the cent, the
// second and third columns only under the option "Abgabensatz".
QList<Belegart::Tabellen::Positionssumme> positionssummen();

// "Berechnen": the summaries written into the current header and posted;
// box 5 that is no number writes nothing.
std::optional<Zeilenfehler> berechnen(Belegregister &regie);

// The four headings of the sheet a position numbered `position` stands on
// (Hinzu_a, Abzugs_a, Hinzu_b, Abzugs_b of the sheet's first position).
QList<QString> ueberschriften(Belegregister &regie, int position);

} // namespace zollsummen
