#pragma once

#include "platform/print/CanvasFont.h"

#include <QPoint>
#include <QString>

class Linierung;

namespace print {
class Canvas;
}

// The drawing routines of the EPAS print, on the print canvas (0.1 mm from
// the sheet's top-left, y down).

// "Arial Narrow" where it is installed, else "Arial".
QString EpasSchriftname();

// The data font (the print font's bold and italic, 3 mm where `hoehe` is 0)
// or the caption font (plain, 2.2 mm where `hoehe` is 0), `hoehe` the
// character height in 0.1 mm; the brush becomes clear, so text is drawn
// without background.
void EpasSchriftSetzen(print::Canvas &canvas, bool datenschrift, int hoehe = 0, print::FontStyles druckstil = {});

// Bold text of that height turned by `winkel` degrees (270 runs up the
// page), its middle at y: the start lies half its width below. An empty
// text draws nothing; the canvas keeps its font.
void TextOutGedreht(print::Canvas &canvas, const QString &text, int x, int y, int hoehe, double winkel);

// Markup (common/dienste/Markup.h) from (x, y) with lines 5 apart; answers the end point.
QPoint DruckMarkupText(print::Canvas &canvas, const QString &text, int x, int y);

// A tab stop of a markup caption at the form's x: "<T0260>".
QString EpasTab(int x);

// A horizontal (y1 = y2) or vertical (x1 = x2) line drawn in pieces from its
// left or top end: dotted 3 every 6, dashed 10 every 20; a piece starts
// while its start lies before the far end and none passes it. Any other
// line draws nothing.
struct EpasLinie
{
    int x1, y1, x2, y2;
};
void DruckPunktLinie(print::Canvas &canvas, const EpasLinie &linie);
void DruckStrichLinie(print::Canvas &canvas, const EpasLinie &linie);
// The same as steps of a form.
Linierung &epasPunktLinie(Linierung &form, const EpasLinie &linie);
Linierung &epasStrichLinie(Linierung &form, const EpasLinie &linie);
