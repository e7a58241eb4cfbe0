#pragma once

#include "common/druck/Formularstuecke.h"

// The single administrative document drawn on blank paper as the
// declarations on it (export, transit, import) share it, box by box:
// sheet 1, the continuation sheet's head, item block and foot, and the back
// of sheet 1 with box E. Constants in 0.1 mm from the sheet's top-left, as
// on the official forms. A box is named by its number or letter; "15a" and
// "17a" are the code boxes of boxes 15 and 17, "Rand" the margin band of
// the copy number; 12, 36, 42, 43 and 45 are the boxes without a caption.
// What a family prints of its own (its head line, footer, copy marks, the
// boxes it leaves empty) it adds to the pieces.

// Sheet 1; the strong ruling in pens of `stark` (0.1 mm).
Formularstuecke einheitspapierErsteSeite(int stark);
// The continuation sheet: the head, one item block (drawn at 0; the sheet
// moves it 590 lower for each further item) and the foot with box 47's
// summary and box C.
Formularstuecke einheitspapierFolgekopf();
Formularstuecke einheitspapierPostenblock();
Formularstuecke einheitspapierFolgefuss();
// The back of sheet 1: box E.
const Linierung &einheitspapierRueckseiteE();
// The back of sheet 1 framed as for box E, headed by another box.
Linierung einheitspapierRueckseite(const QString &kasten, const QString &titel);

// The copy's caption up the margin band, and its digit in the band's two
// fields, bold 5 mm.
Linierung einheitspapierRand(const QString &text, int y, const QString &ziffer, QPoint oben, QPoint unten);
// A continuation sheet's copy digit: bold 5 mm beside the foot, 4 mm in the
// head; the foot's lines in bold 3 mm.
Linierung einheitspapierFolgeziffer(const QString &ziffer, const QList<Linierung::Text> &fuss);
