#pragma once

#include "platform/print/CanvasFont.h"

#include <QString>
#include <initializer_list>

class Linierung;
struct TEpasDruckParameter;

namespace print {
class Canvas;
}

// The pieces both EPAS sheets are drawn from, as tables of form positions
// (0.1 mm from the sheet's top-left).

// A caption in the caption font of that character height (0: 2.2 mm), as
// markup with tab stops.
struct EpasBeschriftung
{
    int x, y;
    QString text;
    int hoehe = 0;
};
// A line, or with epasKaesten a box, of that pen width.
struct EpasStrich
{
    int x1, y1, x2, y2;
    int stift = 1;
};

Linierung &epasBeschriftungen(Linierung &form, std::initializer_list<EpasBeschriftung> texte);
Linierung &epasStriche(Linierung &form, std::initializer_list<EpasStrich> striche);
Linierung &epasKaesten(Linierung &form, std::initializer_list<EpasStrich> kaesten);
// Plain text in Arial of that character height (0.1 mm) and style.
Linierung &epasArial(Linierung &form, int x, int y, const QString &text, int hoehe, bool fett = false);

// Box A's caption "VERSENDUNGS-/AUSFUHRZOLLSTELLE": the special stamp fills
// box A on both sheets, so its caption stands in the stamp's upper right
// cell, above the office of export, in the caption font as high as the
// cell's width allows.
Linierung &epasKastenA(Linierung &form);

// The special stamp, 1 mm right of and 1 mm above the rest of its sheet:
// "DE" and the office of export, the stamp line and the authorisation
// number in its cells (the sheet writes the date into the middle row).
void EpasSonderstempelDrucken(print::Canvas &canvas, const TEpasDruckParameter &parameter,
                              print::FontStyles druckstil);
