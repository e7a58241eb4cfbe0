/*
 * Small helpers that draw lines, set fonts and place text on a print canvas. They keep no state of
 * their own; font and style live in the canvas. The justified line takes the most work:
 * blocksatzWoerter splits it, then CanvasTextOutJustified measures the words and shares the spare
 * width out as equal gaps.
 */
#include "common/druck/Allgemein_Unit.h"

#include "common/dienste/Markup.h"
#include "platform/print/Canvas.h"

#include <cmath>

void CanvasVLine(int y1, int y2, int x, print::Canvas &canvas)
{
    canvas.line(x, y1, x, y2);
}

void CanvasHLine(int x1, int x2, int y, print::Canvas &canvas)
{
    canvas.line(x1, y, x2, y);
}

void CanvasSetFontStyle(print::Canvas &canvas, print::FontStyles style)
{
    canvas.setFontStyle(style);
}

void CanvasSetFontName(print::Canvas &canvas, const QString &name)
{
    if (!name.isEmpty())
        canvas.setFontName(name);
}

void CanvasSetFontHeightStyle(print::Canvas &canvas, int height, print::FontStyles style)
{
    if (height < -1)
        canvas.setFontHeight(height);
    canvas.setFontStyle(style);
}

int CanvasMarkupText(print::Canvas &canvas, int x, int y, int zeilenabstand, const QString &text)
{
    CanvasMarkupflaeche flaeche(canvas);
    return markupZeichnen(flaeche, x, y, text, zeilenabstand).y();
}

QStringList blocksatzWoerter(const QString &text)
{
    // Splitting an empty text still gives one piece, so takeLast has something to take.
    QStringList teile = text.split(QLatin1Char(' '));
    const QString letztes = teile.takeLast().trimmed();
    QStringList woerter;
    for (const QString &teil : teile)
        woerter << teil.trimmed();
    if (!letztes.isEmpty())
        woerter << letztes;
    return woerter;
}

void CanvasTextOutJustified(print::Canvas &canvas, int x, int y, const QString &text, bool blocksatz, int breite)
{
    if (!blocksatz) {
        canvas.textOut(x, y, text);
        return;
    }
    const QStringList woerter = blocksatzWoerter(text);
    if (woerter.isEmpty())
        return;
    QList<int> breiten;
    int summe = 0;
    for (const QString &wort : woerter) {
        breiten << canvas.textWidth(wort);
        summe += breiten.last();
    }
    // There is one gap fewer than words; a single word uses 1 to avoid dividing by zero, and its
    // gap is never seen.
    const int teiler = woerter.size() > 1 ? int(woerter.size()) - 1 : 1;
    // Halves round to even, as the printer's arithmetic did.
    const int luecke = int(std::nearbyint(double(breite - summe) / double(teiler)));
    int links = x;
    for (qsizetype i = 0; i < woerter.size(); ++i) {
        // An empty word draws nothing but still adds its gap, so a double blank comes out twice as
        // wide.
        if (!woerter[i].isEmpty())
            canvas.textOut(links, y, woerter[i]);
        links += breiten[i] + luecke;
    }
}
