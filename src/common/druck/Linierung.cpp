/*
 * Records drawing steps as functions and plays them back on a canvas when zeichnen is called. Each
 * method appends to schritte_ and returns the object, so calls can be chained and one drawing can
 * be played many times. The order of calls matters: a pen, font or colour holds for the steps
 * after it until the next change, and danach starts where the last text left the pen position.
 */
#include "common/druck/Linierung.h"

#include "common/druck/Allgemein_Unit.h"
#include "common/dienste/Markup.h"
#include "platform/print/Canvas.h"

#include <cmath>

Linierung &Linierung::stift(int breite)
{
    schritte_.push_back([breite](print::Canvas &canvas) { canvas.setPen(breite); });
    return *this;
}

Linierung &Linierung::rechtecke(std::initializer_list<Rechteck> rechtecke)
{
    // The list is copied into a vector because the array behind an initializer_list is gone once
    // the calling statement ends, long before the step is drawn.
    schritte_.push_back([liste = std::vector<Rechteck>(rechtecke)](print::Canvas &canvas) {
        for (const Rechteck &r : liste)
            canvas.rectangle(r.x1, r.y1, r.x2, r.y2);
    });
    return *this;
}

Linierung &Linierung::waagrechte(std::initializer_list<Waagrechte> linien)
{
    schritte_.push_back([liste = std::vector<Waagrechte>(linien)](print::Canvas &canvas) {
        for (const Waagrechte &l : liste)
            canvas.line(l.von, l.y, l.bis, l.y);
    });
    return *this;
}

Linierung &Linierung::senkrechte(std::initializer_list<Senkrechte> linien)
{
    schritte_.push_back([liste = std::vector<Senkrechte>(linien)](print::Canvas &canvas) {
        for (const Senkrechte &l : liste)
            canvas.line(l.x, l.von, l.x, l.bis);
    });
    return *this;
}

Linierung &Linierung::striche(int x, int y, int anzahl, Richtung richtung, int laenge, int abstand)
{
    schritte_.push_back([=](print::Canvas &canvas) {
        for (int i = 0; i < anzahl; ++i) {
            // `abstand` runs from start to start, not from end to start: three strokes of length
            // 10 at a distance of 25 begin at 0, 25 and 50 and leave gaps of 15.
            const int start = i * abstand;
            if (richtung == Richtung::Waagrecht)
                canvas.line(x + start, y, x + start + laenge, y);
            else
                canvas.line(x, y + start, x, y + start + laenge);
        }
    });
    return *this;
}

Linierung &Linierung::schrift(double hoehe, bool fett)
{
    const print::FontStyles stil = fett ? print::FontStyles(print::FontStyle::Bold) : print::FontStyles();
    schritte_.push_back(
        [hoehe, stil](print::Canvas &canvas) { canvas.setFont(QStringLiteral("Arial"), hoehe, stil); });
    return *this;
}

Linierung &Linierung::schrift(const Schriftart &art)
{
    print::CanvasFont schrift;
    schrift.name = QStringLiteral("Arial");
    // Sizes come in mm and go to the font in tenths: 2.2 gives 22. By the Windows font convention
    // a positive height is that of the whole cell and a negative one that of the characters alone,
    // hence -22 without `zelle`.
    const int hoehe = int(std::lround(art.hoehe * 10));
    schrift.height = art.zelle ? hoehe : -hoehe;
    schrift.width = int(std::lround(art.breite * 10));
    schrift.weight = art.gewicht;
    schritte_.push_back([schrift](print::Canvas &canvas) {
        print::CanvasFont neu = schrift;
        // The colour is read while drawing, so one set by an earlier farbe step outlives the
        // change of font.
        neu.color = canvas.font().color;
        canvas.setFont(neu);
    });
    return *this;
}

Linierung &Linierung::farbe(const QColor &farbe)
{
    schritte_.push_back([farbe](print::Canvas &canvas) { canvas.setFontColor(farbe); });
    return *this;
}

Linierung &Linierung::texte(std::initializer_list<Text> texte)
{
    schritte_.push_back([liste = std::vector<Text>(texte)](print::Canvas &canvas) {
        for (const Text &t : liste) {
            canvas.textOut(t.x, t.y, t.text);
            // The pen position is set to the end of the text for danach: a text at x = 100 that is
            // 40 wide lets the next one begin at 140.
            canvas.moveTo(t.x + canvas.textWidth(t.text), t.y);
        }
    });
    return *this;
}

Linierung &Linierung::danach(int y, const QString &text)
{
    schritte_.push_back([=](print::Canvas &canvas) {
        const int x = canvas.penPos().x();
        canvas.textOut(x, y, text);
        canvas.moveTo(x + canvas.textWidth(text), y);
    });
    return *this;
}

Linierung &Linierung::rechtsbuendig(int x, int y, const QString &text)
{
    schritte_.push_back([=](print::Canvas &canvas) {
        canvas.textOutRight(x, y, text);
        // The text ends at x, so that is where danach goes on; no width has to be added.
        canvas.moveTo(x, y);
    });
    return *this;
}

Linierung &Linierung::gesperrt(int x, int y, const QString &text, int schritt)
{
    schritte_.push_back([=](print::Canvas &canvas) { canvas.textOutPitched(x, y, text, schritt); });
    return *this;
}

Linierung &Linierung::gedreht(int x, int y, const QString &text, double zellhoehe, double winkel)
{
    schritte_.push_back([=](print::Canvas &canvas) {
        // The turned text has a font of its own for this one step. The old font is put back so
        // that the steps after it print as if this one were not there.
        const print::CanvasFont vorher = canvas.font();
        print::CanvasFont schrift = vorher;
        schrift.name = QStringLiteral("Arial");
        schrift.height = int(std::lround(zellhoehe * 10));
        schrift.style = {};
        schrift.weight = 0;
        schrift.width = 0;
        canvas.setFont(schrift);
        canvas.textOutRotated(x, y, winkel, text);
        canvas.setFont(vorher);
    });
    return *this;
}

Linierung &Linierung::gedreht(int x, int y, const QString &text, double winkel)
{
    schritte_.push_back([=](print::Canvas &canvas) { canvas.textOutRotated(x, y, winkel, text); });
    return *this;
}

Linierung &Linierung::kreuze(std::initializer_list<Kreuze> kreuze)
{
    schritte_.push_back([liste = std::vector<Kreuze>(kreuze)](print::Canvas &canvas) {
        for (const Kreuze &k : liste)
            canvas.textOut(k.x, k.y, QString(k.anzahl, u'X'));
    });
    return *this;
}

Linierung &Linierung::vieleck(const QList<QPoint> &punkte, const QColor &fuellung)
{
    schritte_.push_back([=](print::Canvas &canvas) {
        // The fill has to be undone here, because zeichnen clears the brush only once at its
        // start; rectangles drawn later would otherwise be filled as well. The pen is restored for
        // the same reason.
        const print::Brush vorher = canvas.brush();
        const print::Pen stiftVorher = canvas.pen();
        canvas.setPen(1);
        canvas.setBrush(fuellung);
        canvas.polygon(punkte);
        canvas.setBrush(vorher);
        canvas.setPen(stiftVorher);
    });
    return *this;
}

Linierung &Linierung::auszeichnung(int x, int y, const QString &text)
{
    schritte_.push_back([=](print::Canvas &canvas) { markupDrucken(canvas, x, y, text); });
    return *this;
}

Linierung &Linierung::auszeichnung(int x, int y, const QString &text, int zeilenabstand)
{
    schritte_.push_back([=](print::Canvas &canvas) {
        // Markup can switch the font style on its way, so the style from before is set again for
        // the steps that follow.
        const print::FontStyles stil = canvas.font().style;
        CanvasMarkupText(canvas, x, y, zeilenabstand, text);
        canvas.setFontStyle(stil);
    });
    return *this;
}

Linierung &Linierung::blocksatz(int x, int y, const QString &text, int breite)
{
    schritte_.push_back([=](print::Canvas &canvas) { CanvasTextOutJustified(canvas, x, y, text, true, breite); });
    return *this;
}

Linierung &Linierung::fortlaufend(int x, int y, const QList<Lauf> &stuecke)
{
    schritte_.push_back([=](print::Canvas &canvas) {
        // `links` moves along with each piece, and every piece starts where the one before it
        // ended. The baseline is worked out once from the font in force at the start, so lines,
        // dots and boxes share it.
        int links = x;
        const int grundlinie = y + canvas.ascent();
        for (const Lauf &stueck : stuecke) {
            switch (stueck.art) {
            case Lauf::Art::Text:
                links = markupDrucken(canvas, links, y, stueck.text).x();
                break;
            case Lauf::Art::Linie:
                canvas.line(links, grundlinie + 3, links + stueck.laenge, grundlinie + 3);
                links += stueck.laenge;
                break;
            // Dots are 4 long in steps of 8. A length of 20 gives dots at 0 and 8, since a third
            // would need 24; the full 20 is still added, so what follows keeps its place.
            case Lauf::Art::Punkte:
                // The last dot keeps its gap to what follows.
                for (int punkt = 0; punkt + 8 <= stueck.laenge; punkt += 8)
                    canvas.line(links + punkt, grundlinie + 3, links + punkt + 4, grundlinie + 3);
                links += stueck.laenge;
                break;
            case Lauf::Art::Kaestchen: {
                // Without a length the box is as high as a character. It stands on the baseline
                // with its text centred: a side of 30 and a text 10 wide put the text 10 in from
                // the left.
                const int seite = stueck.laenge > 0 ? stueck.laenge : canvas.characterHeight();
                canvas.rectangle(links, grundlinie - seite, links + seite, grundlinie);
                if (!stueck.text.isEmpty())
                    canvas.textOut(links + (seite - canvas.textWidth(stueck.text)) / 2, y, stueck.text);
                links += seite;
                break;
            }
            }
        }
    });
    return *this;
}

Linierung &Linierung::zeichnung(std::function<void(print::Canvas &)> zeichnen)
{
    schritte_.push_back(std::move(zeichnen));
    return *this;
}

Linierung &Linierung::dazu(const Linierung &andere)
{
    // The steps are copied, so anything added to `andere` later does not show up here.
    schritte_.insert(schritte_.end(), andere.schritte_.begin(), andere.schritte_.end());
    return *this;
}

void Linierung::zeichnen(print::Canvas &canvas) const
{
    // Each drawing starts with an empty brush, a pen of 1 and black text, whatever was drawn
    // before, and leaves pen and text colour that way. The font is not reset: a drawing that sets
    // none prints in the one the canvas already has.
    canvas.setBrushStyle(print::BrushStyle::Clear);
    canvas.setPen(1);
    canvas.setFontColor(Qt::black);
    for (const auto &schritt : schritte_)
        schritt(canvas);
    canvas.setPen(1);
    canvas.setFontColor(Qt::black);
}
