#pragma once

#include "platform/print/CanvasFont.h"

#include <QString>
#include <QStringList>

namespace print {
class Canvas;
}

// Small drawing routines on the print canvas (0.1 mm, y pointing down),
// shared by the print forms.

void CanvasVLine(int y1, int y2, int x, print::Canvas &canvas);
void CanvasHLine(int x1, int x2, int y, print::Canvas &canvas);
void CanvasSetFontStyle(print::Canvas &canvas, print::FontStyles style);
// An empty name keeps the font's name.
void CanvasSetFontName(print::Canvas &canvas, const QString &name);
// Character heights are negative; a height of -1 or above keeps the font's
// height. The style is always set.
void CanvasSetFontHeightStyle(print::Canvas &canvas, int height, print::FontStyles style);

// Draws the text from (x, y) by the markup rules (Markup.h), starting in the
// canvas font and style the caller has set. A line break moves down by the
// character height plus the line gap and back to x. Answers the y where a
// following line starts. The style at the end of the text stays set.
int CanvasMarkupText(print::Canvas &canvas, int x, int y, int zeilenabstand, const QString &text);

// One line at (x, y); with justify on, its words are spread over the width
// (the last line of a paragraph is drawn without, by the caller).
void CanvasTextOutJustified(print::Canvas &canvas, int x, int y, const QString &text, bool blocksatz, int breite);

// The words of a justified line: each piece before a blank, trimmed (two
// blanks in a row give an empty word), and what follows the last blank when
// it is not empty.
QStringList blocksatzWoerter(const QString &text);
