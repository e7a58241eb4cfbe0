/*
 * Measures and paints a caption with markup in place of QLabel's own drawing. A new text, a font
 * change or a switch of auto-size runs anpassen, which reads the markup once for the height and,
 * with auto-size on, again through breitesteZeile for the width. Measuring and painting share
 * schriftgroesse and zeilenschritt, so a change to either moves both together.
 */
#include "common/eingabe/TMyHtmlLabel.h"

#include "common/dienste/Markup.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace {

int schriftgroesse(const QFont &font)
{
    // Qt reports -1 points for a font sized in pixels; the pixel size then stands in.
    return font.pointSize() > 0 ? font.pointSize() : font.pixelSize();
}

} // namespace

TMyHtmlLabel::TMyHtmlLabel(QWidget *parent)
    : QLabel(parent)
{
    setAutoFillBackground(false);
}

void TMyHtmlLabel::setText(const QString &text)
{
    QLabel::setText(text);
    anpassen();
    update();
}

void TMyHtmlLabel::setAutoSize(bool on)
{
    autoSize_ = on;
    anpassen();
}

void TMyHtmlLabel::setTransparent(bool on)
{
    transparent_ = on;
    update();
}

int TMyHtmlLabel::zeilenschritt() const
{
    return schriftgroesse(font()) + 5;
}

int TMyHtmlLabel::breitesteZeile() const
{
    int breiteste = 0;
    int zeile = 0;
    MarkupLeser leser;
    leser.text = [&](const QString &lauf, print::FontStyles stil) {
        // Runs of one line add up, each measured in its own style. The maximum is taken after each
        // run, so the last line counts without a break behind it.
        zeile += QFontMetrics(schriftMitStil(font(), stil)).horizontalAdvance(lauf);
        breiteste = std::max(breiteste, zeile);
    };
    leser.zeilenumbruch = [&](int) { zeile = 0; };
    markupLesen(text(), {}, leser);
    return breiteste;
}

// The label grows so that the line below the last one would still fit.
void TMyHtmlLabel::anpassen()
{
    const int groesse = schriftgroesse(font());
    int oben = 0;
    int benoetigt = 0;
    auto pruefen = [&] {
        // The height asked for is 5 above the one tested, so a label just grown passes the next
        // check. With size 8 and height 20 the first line needs 21, and 26 is asked for.
        if (height() < oben + 2 * groesse + 5)
            benoetigt = std::max(benoetigt, oben + 2 * groesse + 10);
    };
    MarkupLeser leser;
    leser.text = [&](const QString &, print::FontStyles) { pruefen(); };
    leser.zeilenumbruch = [&](int zurueck) {
        oben += zeilenschritt() - markupZurueck(zurueck, groesse);
        pruefen();
    };
    markupLesen(text(), {}, leser);
    const int breite = autoSize_ ? breitesteZeile() : width();
    // The height only grows: a shorter text keeps the space an earlier one took.
    if (benoetigt > height() || breite != width())
        resize(breite, std::max(height(), benoetigt));
}

void TMyHtmlLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!transparent_)
        painter.fillRect(rect(), palette().color(backgroundRole()));
    painter.setPen(palette().color(foregroundRole()));
    PainterMarkupflaeche flaeche(painter, font(), schriftgroesse(font()));
    markupZeichnen(flaeche, 0, 0, text(), zeilenschritt() - schriftgroesse(font()));
}

void TMyHtmlLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    // The base class handles the change first; the sizes measured for the old font no longer hold.
    if (event->type() == QEvent::FontChange)
        anpassen();
}
