/*
 * Turns tables of captions, lines and boxes into drawing callbacks on a Linierung, so that a form
 * can be built without a canvas and drawn later on the one it is given. Each callback holds its
 * own copy of its table or text. The special stamp bypasses the Linierung and draws straight onto
 * the canvas, because its texts come with the print's parameters. Box A's caption is placed by the
 * stamp's cell geometry, so the two have to be moved together.
 */
#include "atlas/EpasFormular.h"

#include "atlas/EpasFelder.h"
#include "atlas/EpasZeichnen.h"
#include "common/druck/Linierung.h"
#include "platform/print/Canvas.h"

#include <vector>

namespace {

// The stamp stands 1 mm right of and 1 mm above the rest of its sheet.
constexpr int stempelRechts = 10;
constexpr int stempelHoeher = 10;

// Centred in the cell of width `breite` from x.
void epasZentriert(print::Canvas &canvas, int x, int breite, int y, const QString &text)
{
    // A 125 wide text in the cell 1575 + 425 starts at 1725; one wider than its cell sticks out
    // equally on both sides.
    canvas.textOut(x + (breite - canvas.textWidth(text)) / 2, y, text);
}

void epasArialSetzen(print::Canvas &canvas, int hoehe, bool fett)
{
    canvas.setFont(QStringLiteral("Arial"), hoehe / 10.0, fett ? print::FontStyles(print::FontStyle::Bold) : print::FontStyles());
    canvas.setBrushStyle(print::BrushStyle::Clear);
}

} // namespace

Linierung &epasBeschriftungen(Linierung &form, std::initializer_list<EpasBeschriftung> texte)
{
    // The vector copies the entries: an initializer_list's array is gone once the call that built
    // it ends, before the drawing runs.
    return form.zeichnung([liste = std::vector<EpasBeschriftung>(texte)](print::Canvas &canvas) {
        for (const EpasBeschriftung &t : liste) {
            EpasSchriftSetzen(canvas, false, t.hoehe);
            DruckMarkupText(canvas, t.text, t.x, t.y);
        }
    });
}

Linierung &epasStriche(Linierung &form, std::initializer_list<EpasStrich> striche)
{
    return form.zeichnung([liste = std::vector<EpasStrich>(striche)](print::Canvas &canvas) {
        for (const EpasStrich &s : liste) {
            canvas.setPen(s.stift);
            canvas.line(s.x1, s.y1, s.x2, s.y2);
        }
        // Back to width 1, so that the last entry's pen does not carry over into what is drawn
        // next.
        canvas.setPen(1);
    });
}

Linierung &epasKaesten(Linierung &form, std::initializer_list<EpasStrich> kaesten)
{
    return form.zeichnung([liste = std::vector<EpasStrich>(kaesten)](print::Canvas &canvas) {
        canvas.setBrushStyle(print::BrushStyle::Clear);
        for (const EpasStrich &s : liste) {
            canvas.setPen(s.stift);
            canvas.rectangle(s.x1, s.y1, s.x2, s.y2);
        }
        canvas.setPen(1);
    });
}

Linierung &epasArial(Linierung &form, int x, int y, const QString &text, int hoehe, bool fett)
{
    return form.zeichnung([=](print::Canvas &canvas) {
        epasArialSetzen(canvas, hoehe, fett);
        canvas.textOut(x, y, text);
    });
}

Linierung &epasKastenA(Linierung &form)
{
    return form.zeichnung([](print::Canvas &canvas) {
        // The stamp's cell (1575..2000 by 30..110 as it draws it) where it
        // stands on the sheet, and the caption below the cell's thick top rule.
        constexpr int links = 1575 + stempelRechts + 10;
        constexpr int rechts = 2000 + stempelRechts - 10;
        constexpr int oben = 30 - stempelHoeher + 4;
        const QString text = QStringLiteral("VERSENDUNGS-/AUSFUHRZOLLSTELLE");
        EpasSchriftSetzen(canvas, false, 0);
        canvas.setFontStyle(print::FontStyle::Bold);
        // Measured at 2.2 mm and not again while the caption shrinks, so its left end stays put.
        // The loop stops at 12 even if the text still passes `rechts`.
        const int textLinks = links + canvas.textWidth(QStringLiteral("A ")) + 5;
        int hoehe = 22;
        EpasSchriftSetzen(canvas, false, hoehe);
        while (hoehe > 12 && textLinks + canvas.textWidth(text) > rechts)
            EpasSchriftSetzen(canvas, false, --hoehe);
        canvas.setFontStyle(print::FontStyle::Bold);
        canvas.textOut(links, oben, QStringLiteral("A"));
        canvas.setFontStyle({});
        canvas.textOut(textLinks, oben, text);
    });
}

void EpasSonderstempelDrucken(print::Canvas &canvas, const TEpasDruckParameter &parameter,
                              print::FontStyles druckstil)
{
    const QPoint vorher = canvas.offset();
    // Added to the offset already set and taken back at the end; leaving early would displace
    // everything drawn afterwards.
    canvas.setOffset(vorher + QPoint(stempelRechts, -stempelHoeher));
    canvas.setBrushStyle(print::BrushStyle::Clear);
    canvas.setPen(6);
    canvas.rectangle(1450, 30, 2000, 270);
    canvas.setPen(3);
    canvas.line(1450, 110, 2000, 110);
    canvas.line(1450, 190, 2000, 190);
    canvas.line(1575, 30, 1575, 110);
    canvas.line(1750, 110, 1750, 190);
    canvas.line(1785, 190, 1785, 270);
    canvas.setPen(1);

    epasArialSetzen(canvas, 50, true);
    // 1513 is the middle of the cell 1450 to 1575 and 70 that of the row 30 to 110.
    epasZentriert(canvas, 1513 - 200, 400, 70 - canvas.textHeight() / 2, QStringLiteral("DE"));
    epasArialSetzen(canvas, 35, true);
    // 64 is 54 on the sheet, below box A's caption, which starts at 24 with characters at most 22
    // high.
    epasZentriert(canvas, 1575, 425, 64, parameter.afZst.trimmed());
    EpasSchriftSetzen(canvas, true, 35, druckstil);
    // Adds bold to the print's own style instead of replacing it.
    canvas.setFontStyle(canvas.font().style | print::FontStyle::Bold);
    epasZentriert(canvas, 1450, 335, 210, parameter.stempelzeile.trimmed());
    epasArialSetzen(canvas, 25, true);
    epasZentriert(canvas, 1785, 215, 210, parameter.bewilligung.trimmed());
    canvas.setOffset(vorher);
}
