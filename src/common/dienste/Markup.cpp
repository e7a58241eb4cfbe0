/*
 * Turns a tagged string into styled runs, line breaks and tab stops, and draws or measures them on
 * a print canvas or a painter. markupLesen is the one parser: it walks the string once and reports
 * through the callbacks of MarkupLeser. markupZeichnen uses them to move a drawing position,
 * markupBreite to gather the plain text of a line. Both reach the device through Markupflaeche,
 * whose style in force is shared state, so setStil has to come before a measurement or drawing
 * that depends on it.
 */
#include "common/dienste/Markup.h"

#include "platform/print/Canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>

namespace {

std::optional<print::FontStyle> markupStilVon(QChar zeichen)
{
    switch (zeichen.toUpper().unicode()) {
    case 'B':
        return print::FontStyle::Bold;
    case 'I':
        return print::FontStyle::Italic;
    case 'U':
        return print::FontStyle::Underline;
    case 'S':
        return print::FontStyle::StrikeOut;
    default:
        return std::nullopt;
    }
}

bool markupIstZeilenruecksprung(const QString &markup, qsizetype i)
{
    return i + 3 < markup.size() && markup[i] == QLatin1Char('<') && markup[i + 1] == QLatin1Char(':')
           && markup[i + 2] >= QLatin1Char('0') && markup[i + 2] <= QLatin1Char('9')
           && markup[i + 3] == QLatin1Char('>');
}

// "<T0260>": the x of a tab stop; -1 where the text holds none at i.
int markupTabulator(const QString &markup, qsizetype i)
{
    // The tag is seven characters long, so its closing bracket sits at i + 6; the length test
    // comes first so that no index passes the end.
    if (i + 6 >= markup.size() || markup[i] != QLatin1Char('<') || markup[i + 1].toUpper() != QLatin1Char('T')
        || markup[i + 6] != QLatin1Char('>'))
        return -1;
    int x = 0;
    for (qsizetype k = i + 2; k < i + 6; ++k) {
        if (markup[k] < QLatin1Char('0') || markup[k] > QLatin1Char('9'))
            return -1;
        // "0260" builds up as 0, 2, 26, 260. Four digits keep x within 0 to 9999, so -1 stays free
        // for "no tab stop".
        x = x * 10 + markup[k].digitValue();
    }
    return x;
}

} // namespace

print::FontStyles markupLesen(const QString &markup, print::FontStyles startStil, const MarkupLeser &leser)
{
    print::FontStyles stil = startStil;
    QString lauf;
    // Has to run before a tag takes effect: the run collected so far belongs to the old style and
    // the old line.
    auto ausgeben = [&] {
        if (!lauf.isEmpty() && leser.text)
            leser.text(lauf, stil);
        lauf.clear();
    };
    const qsizetype laenge = markup.size();
    qsizetype i = 0;
    while (i < laenge) {
        if (markup[i] == QLatin1Char('<')) {
            // Takes any single character between the brackets, so an unknown letter vanishes from
            // the text and merely splits the run.
            if (i + 2 < laenge && markup[i + 2] == QLatin1Char('>')) {
                ausgeben();
                if (const auto an = markupStilVon(markup[i + 1]))
                    stil |= *an;
                i += 3;
                continue;
            }
            if (i + 3 < laenge && markup[i + 1] == QLatin1Char('/') && markup[i + 3] == QLatin1Char('>')) {
                ausgeben();
                if (const auto aus = markupStilVon(markup[i + 2]))
                    stil &= ~print::FontStyles(*aus);
                i += 4;
                continue;
            }
            if (i + 3 < laenge && markup.mid(i, 4).compare(QLatin1String("<br>"), Qt::CaseInsensitive) == 0) {
                ausgeben();
                i += 4;
                int zurueck = 0;
                // The line-back tag is recognised only here, directly after a break; anywhere else
                // it falls through and is printed as text.
                if (markupIstZeilenruecksprung(markup, i)) {
                    zurueck = markup[i + 2].digitValue();
                    i += 4;
                }
                if (leser.zeilenumbruch)
                    leser.zeilenumbruch(zurueck);
                continue;
            }
            if (const int x = markupTabulator(markup, i); x >= 0) {
                ausgeben();
                if (leser.tabulator)
                    leser.tabulator(x);
                i += 7;
                continue;
            }
        }
        // A bracket that opens no known tag arrives here as a single character, and the scan
        // resumes right behind it.
        lauf += markup[i];
        ++i;
    }
    // Text behind the last tag has no further tag to hand it over.
    ausgeben();
    return stil;
}

int markupZurueck(int zurueck, int zeilenhoehe)
{
    switch (zurueck) {
    case 2:
        return zeilenhoehe / 2;
    case 4:
        // Taking off the rounded-down quarter rounds the move up: a height of 30 gives 30 - 7 =
        // 23, where 30 * 3 / 4 would give 22.
        return zeilenhoehe - zeilenhoehe / 4;
    default:
        return 0;
    }
}

// Sets all four styles both ways, so one the font brought along goes off unless `stil` names it.
QFont schriftMitStil(QFont schrift, print::FontStyles stil)
{
    schrift.setBold(stil.testFlag(print::FontStyle::Bold));
    schrift.setItalic(stil.testFlag(print::FontStyle::Italic));
    schrift.setUnderline(stil.testFlag(print::FontStyle::Underline));
    schrift.setStrikeOut(stil.testFlag(print::FontStyle::StrikeOut));
    return schrift;
}

print::FontStyles CanvasMarkupflaeche::stil() const
{
    return canvas_.font().style;
}

void CanvasMarkupflaeche::setStil(print::FontStyles stil)
{
    canvas_.setFontStyle(stil);
}

int CanvasMarkupflaeche::breite(const QString &text) const
{
    return canvas_.textWidth(text);
}

int CanvasMarkupflaeche::zellhoehe() const
{
    return canvas_.textHeight();
}

int CanvasMarkupflaeche::zeilenhoehe() const
{
    return std::abs(canvas_.font().height);
}

int CanvasMarkupflaeche::zeichnen(int x, int y, const QString &text)
{
    canvas_.textOut(x, y, text);
    return canvas_.penPos().x();
}

// Strips the four styles from the base font, so it agrees with stil_, which starts empty.
PainterMarkupflaeche::PainterMarkupflaeche(QPainter &painter, const QFont &schrift, int zeilenhoehe)
    : painter_(painter), grundschrift_(schriftMitStil(schrift, {})), zeilenhoehe_(zeilenhoehe)
{
    painter_.setFont(grundschrift_);
}

void PainterMarkupflaeche::setStil(print::FontStyles stil)
{
    stil_ = stil;
    painter_.setFont(schriftMitStil(grundschrift_, stil));
}

int PainterMarkupflaeche::breite(const QString &text) const
{
    return QFontMetrics(schriftMitStil(grundschrift_, stil_)).horizontalAdvance(text);
}

int PainterMarkupflaeche::zellhoehe() const
{
    return QFontMetrics(schriftMitStil(grundschrift_, stil_)).height();
}

int PainterMarkupflaeche::zeichnen(int x, int y, const QString &text)
{
    const QFontMetrics metrik(schriftMitStil(grundschrift_, stil_));
    // drawText places the baseline, so the ascent is added to make y the top: y 10 with ascent 12
    // draws at 22.
    painter_.drawText(QPoint(x, y + metrik.ascent()), text);
    return x + metrik.horizontalAdvance(text);
}

QPoint markupZeichnen(Markupflaeche &flaeche, int x, int y, const QString &text, int zeilenabstand)
{
    const print::FontStyles start = flaeche.stil();
    // Measures the bold raise by switching the style twice, then restores it. Bold cells of 42
    // against regular ones of 40 give 2, and bold runs are drawn 2 higher.
    flaeche.setStil(start | print::FontStyle::Bold);
    const int fett = flaeche.zellhoehe();
    flaeche.setStil(start & ~print::FontStyles(print::FontStyle::Bold));
    const int anheben = fett - flaeche.zellhoehe();
    flaeche.setStil(start);

    int links = x;
    int oben = y;
    // Marks that no line has ended yet; 0 would not do, as a line may end at 0 or left of it.
    int breiteste = std::numeric_limits<int>::min();
    MarkupLeser leser;
    leser.text = [&](const QString &lauf, print::FontStyles stil) {
        flaeche.setStil(stil);
        links = flaeche.zeichnen(links, stil.testFlag(print::FontStyle::Bold) ? oben - anheben : oben, lauf);
    };
    leser.zeilenumbruch = [&](int zurueck) {
        breiteste = std::max(breiteste, links);
        const int hoehe = flaeche.zeilenhoehe();
        // With height 40, gap 5 and digit 2 the next line starts 40 + 5 - 20 = 25 lower.
        oben += hoehe + zeilenabstand - markupZurueck(zurueck, hoehe);
        links = x;
    };
    leser.tabulator = [&](int tab) { links = tab; };
    // The text callback sets a style only when a run is drawn, so tags at the very end take effect
    // through this call.
    flaeche.setStil(markupLesen(text, start, leser));
    const bool umbrochen = breiteste != std::numeric_limits<int>::min();
    return {umbrochen ? breiteste : links, oben + flaeche.zeilenhoehe() + zeilenabstand};
}

int markupBreite(const Markupflaeche &flaeche, const QString &text)
{
    QString zeile;
    int breiteste = 0;
    MarkupLeser leser;
    // The styles are ignored and tabulator stays unset, so a tab stop adds nothing to the width.
    leser.text = [&](const QString &lauf, print::FontStyles) { zeile += lauf; };
    leser.zeilenumbruch = [&](int) {
        breiteste = std::max(breiteste, flaeche.breite(zeile));
        zeile.clear();
    };
    markupLesen(text, {}, leser);
    return std::max(breiteste, flaeche.breite(zeile));
}

QPoint markupDrucken(print::Canvas &canvas, int x, int y, const QString &text)
{
    constexpr int zeilenabstand = 5;
    const print::FontStyles vorher = canvas.font().style;
    // Has to precede markupZeichnen, which takes its starting style from the canvas.
    canvas.setFontStyle({});
    CanvasMarkupflaeche flaeche(canvas);
    const QPoint ende = markupZeichnen(flaeche, x, y, text, zeilenabstand);
    canvas.setFontStyle(vorher);
    return ende;
}

QPoint markupZentriert(print::Canvas &canvas, int mitte, int y, const QString &text)
{
    const CanvasMarkupflaeche flaeche(canvas);
    // The width is measured before markupDrucken clears the canvas style. With `mitte` 1000 and
    // width 301, x is 1000 - 150 = 850.
    return markupDrucken(canvas, mitte - markupBreite(flaeche, text) / 2, y, text);
}
