#pragma once

#include "common/eingabe/Eingabedeklaration.h"

// The entry forms of the collective customs declaration. The control names
// of the header form are stored in Memo_7 (the fixed fields), so they stay
// as they are.

// The header: box 1 to 6, the items and the declaration on the main page
// (0415), the totals of the supplementary sheet (0416) on the second.
QList<Eingabefeld> SammelzollFelder();
// The warehouse keeper's customer lookup.
QList<Auswahlbindung> SammelzollAuswahlen();

// One item: boxes 8 to 32 on the main page, the duty columns 1 to 10 of the
// supplementary sheet with the carry-over above them on the second.
QList<Eingabefeld> SammelzollPositionFelder();
QList<Auswahlbindung> SammelzollPositionAuswahlen();
// Type-ahead in the country of dispatch and the goods number.
QList<Tippuebernahme> SammelzollTippuebernahmen();

// The controls the family's own code fills: the total of the statistical
// values, and the four carry-over values of the item form.
inline const QString GesamtsummeEdit = QStringLiteral("EditGesamtsumme");
QString uebertragLabel(int spalte);
