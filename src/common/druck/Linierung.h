#pragma once

#include "platform/print/PaintOperations.h"

#include <QColor>
#include <QList>
#include <QPoint>
#include <QString>
#include <functional>
#include <initializer_list>
#include <vector>

namespace print {
class Canvas;
}

// A form drawn on blank paper, as tables: the ruling (lines and boxes with
// their pen widths), dashed and dotted runs, captions (bold numbers, regular
// titles, rotated and letter-spaced texts), grey fills made of the letter X,
// filled shapes and long fixed texts with bold words inside. It is built
// once, in the order the paper form is drawn, and replayed on every sheet;
// positions are x, y in 0.1 mm from the sheet's top-left, like the data
// written into it. Nothing is filled but what says so.
//
//   Linierung blatt;
//   blatt.stift(1).rechtecke({{220, 95, 1145, 350}})
//        .waagrechte({{1110, 1145, 2040}})
//        .schrift(2.2, true).texte({{250, 110, "2"}});
//   blatt.zeichnen(canvas);
class Linierung
{
public:
    struct Rechteck
    {
        int x1, y1, x2, y2;
    };
    struct Waagrechte
    {
        int y, von, bis;
    };
    struct Senkrechte
    {
        int x, von, bis;
    };
    struct Text
    {
        int x, y;
        QString text;
    };
    struct Kreuze
    {
        int anzahl, x, y;
    };
    enum class Richtung { Waagrecht, Senkrecht };
    // One piece of a line that runs on (fortlaufend).
    struct Lauf
    {
        enum class Art { Text, Linie, Punkte, Kaestchen };
        Art art = Art::Text;
        QString text;     // Text: markup (Markup.h); Kaestchen: what stands in it
        int laenge = 0;   // Linie, Punkte: the entry line; Kaestchen: its side, 0: the text's height
    };

    // The dashes of the paper forms (1 mm every 2 mm) and their dots
    // (0.4 mm every 0.8 mm).
    static constexpr int strich = 10;
    static constexpr int strichAbstand = 20;
    static constexpr int punkt = 4;
    static constexpr int punktAbstand = 8;

    // Pen width in 0.1 mm for the lines and boxes that follow (1: thin).
    Linierung &stift(int breite);
    Linierung &rechtecke(std::initializer_list<Rechteck> rechtecke);
    Linierung &waagrechte(std::initializer_list<Waagrechte> linien);
    Linierung &senkrechte(std::initializer_list<Senkrechte> linien);
    // `anzahl` strokes of `laenge` every `abstand` from (x, y) along the
    // direction, in the pen in force: dashed (10 every 20) and dotted
    // (4 every 8) runs of the paper forms.
    Linierung &striche(int x, int y, int anzahl, Richtung richtung, int laenge, int abstand);
    // The font of the texts that follow: Arial at a character height in mm.
    Linierung &schrift(double hoehe, bool fett = false);
    // Arial narrowed or widened to an average character width (mm) and of
    // a weight (400 regular, 700 bold, 800 extra bold); the height is the
    // cell's with `zelle`, else the character's.
    struct Schriftart
    {
        double hoehe;
        double breite;
        int gewicht = 400;
        bool zelle = false;
    };
    Linierung &schrift(const Schriftart &art);
    Linierung &farbe(const QColor &farbe);
    Linierung &texte(std::initializer_list<Text> texte);
    Linierung &text(int x, int y, const QString &text) { return texte({{x, y, text}}); }
    // A text in the font in force going on where the text drawn before it
    // ended (a title's smaller second part), on its own line y.
    Linierung &danach(int y, const QString &text);
    // A text ending at x.
    Linierung &rechtsbuendig(int x, int y, const QString &text);
    // One character every `schritt` from x, whatever its width.
    Linierung &gesperrt(int x, int y, const QString &text, int schritt = 26);
    // Rotated by `winkel` degrees (270 runs up the page) in Arial of this
    // cell height (mm), regular; the font in force is kept.
    Linierung &gedreht(int x, int y, const QString &text, double zellhoehe, double winkel);
    // ... in the font in force.
    Linierung &gedreht(int x, int y, const QString &text, double winkel);
    // Runs of the letter X in the font in force: boxes the form leaves empty.
    Linierung &kreuze(std::initializer_list<Kreuze> kreuze);
    // A polygon filled with the colour, outlined thin.
    Linierung &vieleck(const QList<QPoint> &punkte, const QColor &fuellung = Qt::black);
    // Markup text (Markup.h) in the font in force, each piece starting where
    // the previous one ended; its tags start from the regular style.
    Linierung &auszeichnung(int x, int y, const QString &text);
    // ... where each "<br>" goes down one character height and the gap.
    Linierung &auszeichnung(int x, int y, const QString &text, int zeilenabstand);
    // A line whose words are spread over the width, its ends at x and
    // x + breite (a paragraph's last line is a plain text).
    Linierung &blocksatz(int x, int y, const QString &text, int breite);
    // A line of pieces in the font in force, each starting where the one
    // before ended: texts (markup), entry lines solid or dotted (4 every 8)
    // just under the text's baseline, tick boxes standing on it.
    Linierung &fortlaufend(int x, int y, const QList<Lauf> &stuecke);
    // Whatever the form needs beyond the tables (a centred stamp).
    Linierung &zeichnung(std::function<void(print::Canvas &)> zeichnen);
    // Another drawing, appended in its order.
    Linierung &dazu(const Linierung &andere);

    void zeichnen(print::Canvas &canvas) const;
    bool leer() const { return schritte_.empty(); }

private:
    std::vector<std::function<void(print::Canvas &)>> schritte_;
};

// The pieces of Linierung::fortlaufend.
inline Linierung::Lauf laufText(const QString &text)
{
    return {Linierung::Lauf::Art::Text, text};
}
inline Linierung::Lauf laufLinie(int laenge)
{
    return {Linierung::Lauf::Art::Linie, {}, laenge};
}
inline Linierung::Lauf laufPunkte(int laenge)
{
    return {Linierung::Lauf::Art::Punkte, {}, laenge};
}
inline Linierung::Lauf laufKaestchen(const QString &inhalt = {})
{
    return {Linierung::Lauf::Art::Kaestchen, inhalt};
}
