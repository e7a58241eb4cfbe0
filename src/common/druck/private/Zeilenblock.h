#pragma once

#include "common/belegart/Druckdeklaration.h"
#include "common/belegart/Druckpositionen.h"

#include <QList>
#include <QString>

namespace print {
class Canvas;
}

// One piece of a line's block as it prints: an entry, or one line of a memo
// or of a wrapped cell, `dy` below the block's top.
struct Blockstueck
{
    const Druckposition *position = nullptr;
    QString text;
    int dy = 0;
    int hoehe = 0;
};

// A line's block laid out by what it prints (Zeilenbereich): its pieces in
// the order of their place and its height.
struct Zeilenblock
{
    QList<Blockstueck> stuecke;
    int hoehe = 0;

    // The pieces from `von` on that fit into `platz` below the first of
    // them; at least one, so a block always moves on.
    int passend(int von, int platz) const;
};

// Measures the block of the current line in the canvas's fonts.
Zeilenblock zeilenblockMessen(print::Canvas &canvas, const QList<Druckposition> &posten, const Druckkontext &kontext,
                              const Zeilenbereich &bereich);

// Draws the pieces [von, bis) with the first of them at `oben` (before the
// context's dy and offsets).
void zeilenblockDrucken(print::Canvas &canvas, const Zeilenblock &block, int von, int bis, int oben,
                        const Druckkontext &kontext);
