#pragma once

#include "common/belegart/Druckpositionen.h"

// The import declaration's print as tables, constants in 0.1 mm from the
// sheet's top-left, the same on the form set and on blank paper. Text in
// the print font 4 mm high, the tax types 3.5 mm; amounts end at their x and
// an empty or "0,00" amount leaves its place empty, while bases and rates
// print as stored.

// Sheet 1: the header and the first item with its box 47. Values:
// "Waehrung" (the item's currency mark), "OrtUndDatum" (box 54's place and
// the declaration's date).
const QList<Druckposition> &einfuhrErsteSeite();
// Continuation sheet: the head, one item block (590 lower for the second and
// 1180 for the third item), and box 47 of the sheet's first, second and
// third item at the sheet's foot, the first with the sheet's summary.
// Values: "Nummer" (the form set's number), "Blatt" (the sheet number),
// "Waehrung".
const QList<Druckposition> &einfuhrFolgeKopf();
const QList<Druckposition> &einfuhrFolgePosten();
const QList<QList<Druckposition>> &einfuhrFolgeAbgaben();
