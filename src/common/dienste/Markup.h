#pragma once

#include "platform/print/CanvasFont.h"

#include <QFont>
#include <QPoint>
#include <QString>
#include <functional>

class QPainter;

namespace print {
class Canvas;
}

// The small markup of printed texts, ruling captions and labels, read from
// left to right, the first matching rule applying:
//   "<x>"   switches on a style: B bold, I italic, U underline, S strike-out
//           (any case; another letter switches nothing);
//   "</x>"  switches that style off;
//   "<br>"  breaks the line (any case); right after it "<:2>" moves the new
//           line back up by half a line height and "<:4>" by three quarters
//           of one (another digit moves nothing), so a smaller text can sit
//           close under a bigger one;
//   "<Tnnnn>" a tab stop (T any case, four digits): the text goes on at the
//           absolute x nnnn, in the surface's units;
//   anything else is text, also a "<" that starts none of these.
// Styles add up; there is no nesting check.

// Calls text() for every run of text with the style in force,
// zeilenumbruch() at every line break with the digit of the line-back tag
// that follows it (0 without one) and tabulator() at every tab stop.
struct MarkupLeser
{
    std::function<void(const QString &text, print::FontStyles stil)> text;
    std::function<void(int zurueck)> zeilenumbruch;
    std::function<void(int x)> tabulator = {};
};
// Answers the style in force at the end.
print::FontStyles markupLesen(const QString &markup, print::FontStyles startStil, const MarkupLeser &leser);

// How far a line-back tag moves the line up, for a line height h.
int markupZurueck(int zurueck, int zeilenhoehe);

// Where markup is drawn: the print canvas, or a painter on a label. Sizes
// are in the surface's units (0.1 mm on the canvas, pixels on a label).
class Markupflaeche
{
public:
    virtual ~Markupflaeche() = default;
    virtual print::FontStyles stil() const = 0;
    virtual void setStil(print::FontStyles stil) = 0;
    // In the style in force.
    virtual int breite(const QString &text) const = 0;
    // The height of a character cell in the style in force.
    virtual int zellhoehe() const = 0;
    // What a line takes without the gap between lines.
    virtual int zeilenhoehe() const = 0;
    // With the top-left of the text at (x, y); answers where it ends.
    virtual int zeichnen(int x, int y, const QString &text) = 0;
};

class CanvasMarkupflaeche : public Markupflaeche
{
public:
    explicit CanvasMarkupflaeche(print::Canvas &canvas) : canvas_(canvas) {}
    print::FontStyles stil() const override;
    void setStil(print::FontStyles stil) override;
    int breite(const QString &text) const override;
    int zellhoehe() const override;
    // The size of the font's height, whether a character or a cell height.
    int zeilenhoehe() const override;
    int zeichnen(int x, int y, const QString &text) override;

private:
    print::Canvas &canvas_;
};

// A painter's font with the markup's styles; lines `zeilenhoehe` pixels high.
class PainterMarkupflaeche : public Markupflaeche
{
public:
    PainterMarkupflaeche(QPainter &painter, const QFont &schrift, int zeilenhoehe);
    print::FontStyles stil() const override { return stil_; }
    void setStil(print::FontStyles stil) override;
    int breite(const QString &text) const override;
    int zellhoehe() const override;
    int zeilenhoehe() const override { return zeilenhoehe_; }
    int zeichnen(int x, int y, const QString &text) override;

private:
    QPainter &painter_;
    QFont grundschrift_;
    print::FontStyles stil_;
    int zeilenhoehe_;
};

// The font with the markup's styles switched on or off.
QFont schriftMitStil(QFont schrift, print::FontStyles stil);

// Draws the markup from (x, y) in the surface's font, starting in its style
// in force; the style at the end stays set. A line break moves down by the
// line height plus `zeilenabstand` and back to x. Bold text stands higher by
// the bold raise: how much taller a bold cell is than a regular one.
// Answers the end point, so following texts can chain from it: x is where
// the widest ended line ends (where the text ends when no line was ended),
// y the top of the line below the last one.
QPoint markupZeichnen(Markupflaeche &flaeche, int x, int y, const QString &text, int zeilenabstand);

// The width of the text without its tags (its widest line), measured in the
// surface's font and style in force, whatever styles the tags switch.
int markupBreite(const Markupflaeche &flaeche, const QString &text);

// A printed text: its tags start from the regular style of the canvas font
// and lines are 5 apart; the canvas keeps the style it had. Answers the end
// point as markupZeichnen.
QPoint markupDrucken(print::Canvas &canvas, int x, int y, const QString &text);
// The same, centred on `mitte`: x is `mitte` less half the width of the text
// without its tags, measured in the canvas font as set (its style included).
QPoint markupZentriert(print::Canvas &canvas, int mitte, int y, const QString &text);
