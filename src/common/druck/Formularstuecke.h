#pragma once

#include "common/druck/Linierung.h"

#include <QHash>
#include <QPoint>
#include <QStringList>
#include <deque>

// A blank-paper form cut into pieces by box: each piece (its ruling, its
// captions) belongs to the boxes it bounds or names and is drawn for a copy
// that carries any of them, so the copies of a set and the families that
// share a form draw from one table. A line two boxes share belongs to both;
// a piece of no box is drawn on every copy.
//
//   Formularstuecke blatt;
//   blatt.stueck({"8"}).stift(1).rechtecke({{220, 350, 1145, 605}});
//   blatt.stueck({"8", "14"}).waagrechte({{605, 220, 1145}});
//   Linierung kopie = blatt.fuer({.kaesten = {"2", "8"}});
class Formularstuecke
{
public:
    // The boxes a copy carries; the pieces of one box alone can be moved
    // (x to the right, y down).
    struct Auswahl
    {
        QStringList kaesten;
        QHash<QString, QPoint> verschiebungen = {};
        // Boxes whose captions (beschriften) are left out: a family that
        // words or places them its own way writes them itself.
        QStringList ohneBeschriftung = {};
    };

    // A box's caption: its number or letter in bold and its titles, in
    // Arial of the height (mm).
    struct Beschriftung
    {
        QString kasten;
        QPoint nummer;
        QList<Linierung::Text> titel;
        double hoehe = 2.2;
        QString nummerText = {};   // empty: the box's name
    };

    // A new piece, drawn after those before it.
    Linierung &stueck(const QStringList &kaesten = {});
    // The numbers of all these boxes first, then their titles, each a piece
    // of its box: a title drawn straight after a number it touches would
    // read back as one word with it.
    void beschriften(const QList<Beschriftung> &kaesten);
    // Every box that has a piece, in the order they first appear.
    QStringList kaesten() const;

    // The pieces of the chosen boxes in their order, all moved by
    // `verschiebung` (an item block lower down the sheet).
    Linierung fuer(const Auswahl &auswahl, QPoint verschiebung = {}) const;
    Linierung alle(QPoint verschiebung = {}) const { return fuer({kaesten()}, verschiebung); }

private:
    struct Stueck
    {
        QStringList kaesten;
        Linierung linierung;
        bool beschriftung = false;
    };
    std::deque<Stueck> stuecke_;
};

// The drawing moved on the canvas (x to the right, y down).
Linierung verschoben(const Linierung &linierung, QPoint um);
