/*
 * Sets fonts and draws turned captions, markup and broken lines for the EPAS print. Dotted and
 * dashed lines share one routine that cuts a line into pieces and adds them to a Linierung: the
 * form variants add to the caller's form, the canvas variants build a form for the one line and
 * draw it at once. Setting a font leaves it on the canvas for what follows, while turned text puts
 * the font back and the broken lines put the pen back.
 */
#include "atlas/EpasZeichnen.h"

#include "common/druck/Linierung.h"
#include "common/dienste/Markup.h"
#include "platform/print/Canvas.h"
#include "platform/print/FontFace.h"

#include <algorithm>

namespace {

// Each length goes with the distance from one piece's start to the next, so a dot of 3 leaves a
// gap of 3 and a dash of 10 a gap of 10.
constexpr int punkt = 3;
constexpr int punktAbstand = 6;
constexpr int strich = 10;
constexpr int strichAbstand = 20;

// The whole pieces as strokes of the form, and a last one cut at the end.
Linierung &epasStueckeln(Linierung &form, const EpasLinie &l, int laenge, int abstand)
{
    const bool waagrecht = l.y1 == l.y2 && l.x1 != l.x2;
    const bool senkrecht = l.x1 == l.x2 && l.y1 != l.y2;
    if (!waagrecht && !senkrecht)
        return form;
    const int von = waagrecht ? l.x1 : l.y1;
    const int bis = waagrecht ? l.x2 : l.y2;
    // Ends given right to left or bottom to top are not swapped; such a line adds nothing.
    if (bis <= von)
        return form;
    const int ganze = (bis - von - laenge) >= 0 ? (bis - von - laenge) / abstand + 1 : 0;
    const auto richtung = waagrecht ? Linierung::Richtung::Waagrecht : Linierung::Richtung::Senkrecht;
    form.striche(l.x1, l.y1, ganze, richtung, laenge, abstand);
    const int rest = von + ganze * abstand;
    // In that example the next piece starts at 18 and is cut at 20. Dashed from 0 to 35 has two
    // whole pieces and its next start at 40, so no cut piece follows.
    if (rest < bis) {
        const int ende = std::min(rest + laenge, bis);
        // Captured by value, the line's ends included, since the form may run this step after the
        // caller's line is gone.
        form.zeichnung([=](print::Canvas &canvas) {
            if (waagrecht)
                canvas.line(rest, l.y1, ende, l.y1);
            else
                canvas.line(l.x1, rest, l.x1, ende);
        });
    }
    return form;
}

void epasLinieZeichnen(print::Canvas &canvas, const EpasLinie &linie, int laenge, int abstand)
{
    const print::Pen stift = canvas.pen();
    Linierung form;
    // Comes first among the form's steps, so that the pieces are drawn with the caller's pen.
    form.zeichnung([stift](print::Canvas &c) { c.setPen(stift); });
    epasStueckeln(form, linie, laenge, abstand);
    form.zeichnen(canvas);
    canvas.setPen(stift);
}

} // namespace

QString EpasSchriftname()
{
    // Looked up once per program run; a font installed later is not noticed.
    static const QString name = print::FontFace::isInstalled(QStringLiteral("Arial Narrow"))
                                    ? QStringLiteral("Arial Narrow")
                                    : QStringLiteral("Arial");
    return name;
}

void EpasSchriftSetzen(print::Canvas &canvas, bool datenschrift, int hoehe, print::FontStyles druckstil)
{
    print::CanvasFont schrift;
    schrift.name = EpasSchriftname();
    schrift.height = -(hoehe > 0 ? hoehe : datenschrift ? 30 : 22);
    // Other styles of the print font are masked out, and the caption font ignores `druckstil`
    // altogether.
    if (datenschrift)
        schrift.style = druckstil & (print::FontStyles(print::FontStyle::Bold) | print::FontStyle::Italic);
    canvas.setFont(schrift);
    canvas.setBrushStyle(print::BrushStyle::Clear);
}

void TextOutGedreht(print::Canvas &canvas, const QString &text, int x, int y, int hoehe, double winkel)
{
    if (text.isEmpty())
        return;
    const print::CanvasFont vorher = canvas.font();
    print::CanvasFont schrift;
    schrift.name = vorher.name;
    schrift.height = -hoehe;
    schrift.weight = 700;
    canvas.setFont(schrift);
    // Measured in the font it is drawn in, so it stands centred on y.
    const int breite = canvas.textWidth(text);
    // At 270 degrees a text 200 wide with y = 1000 starts at 1100 and ends at 900. The shift is
    // along y alone, so it centres upright text only.
    canvas.textOutRotated(x, y + breite / 2, winkel, text);
    canvas.setFont(vorher);
}

QPoint DruckMarkupText(print::Canvas &canvas, const QString &text, int x, int y)
{
    return markupDrucken(canvas, x, y, text);
}

QString EpasTab(int x)
{
    return QStringLiteral("<T%1>").arg(x, 4, 10, QLatin1Char('0'));
}

void DruckPunktLinie(print::Canvas &canvas, const EpasLinie &linie)
{
    epasLinieZeichnen(canvas, linie, punkt, punktAbstand);
}

void DruckStrichLinie(print::Canvas &canvas, const EpasLinie &linie)
{
    epasLinieZeichnen(canvas, linie, strich, strichAbstand);
}

Linierung &epasPunktLinie(Linierung &form, const EpasLinie &linie)
{
    return epasStueckeln(form, linie, punkt, punktAbstand);
}

Linierung &epasStrichLinie(Linierung &form, const EpasLinie &linie)
{
    return epasStueckeln(form, linie, strich, strichAbstand);
}
