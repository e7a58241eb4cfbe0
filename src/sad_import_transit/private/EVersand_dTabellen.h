#pragma once

#include "common/belegart/Druckpositionen.h"

// The transit declaration's print as tables, constants in 0.1 mm from the
// sheet's top-left as on forms 0735 (sheet 1) and 0736 (continuation). Each
// element of sheet 1 carries its box number as its pre-stamper gate (box A
// is 0; B and D have none); boxes marked "1, 6" are printed on copies 1 and
// 6 of a set only, A and 54 not on copies 4 and 5.

// Sheet 1: header and the first item.
const QList<Druckposition> &versandErsteSeite();
// Continuation sheet: the head, and one item block (590 lower for the second
// and 1180 for the third item). Values: "Nummer" (the form set's number),
// "Blatt" (the sheet number), "Waehrung" (the item's currency mark).
const QList<Druckposition> &versandFolgeKopf();
const QList<Druckposition> &versandFolgePosten();
