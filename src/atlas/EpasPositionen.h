#pragma once

#include "common/belegart/Druckpositionen.h"
#include "platform/print/CanvasFont.h"

#include <QList>
#include <QString>
#include <QStringList>

class Linierung;

namespace print {
class Canvas;
}

// The goods-item list page of the EPAS (form 033026) on blank paper: its
// head, the column legend and the footer; the items' blocks below it, each
// as high as its word-wrapped cells print.
const Linierung &EpasPositionsformular();
// What the head fills in: the date and "Blatt" of "Blaetter".
QList<Druckposition> EpasPositionsKopfDaten();

// Where the blocks go on a list page: from the legend's foot down to a
// block end at most this low.
constexpr int epasListeOben = 596;
constexpr int epasListeUnten = 2750;

// One goods item as its block prints it; the lists one entry a line.
struct EpasPosten
{
    QString pos;
    QStringList packstuecke;
    QString warenBez;
    QString verfahren;
    QStringList vorpapiere;
    QStringList unterlagen;
    QStringList container;
    QString vermerk;
    QString warenNr;
    QString bundesland;
    QString rohmasse;
    QString menge;
    QString wert;
    QString eigenmasse;
};

// A block laid out from its top (0): the pieces it draws, each a text line
// in the data font, a line, a dashed line or a box, in 0.1 mm below the top.
struct EpasStueck
{
    enum class Art { Text, Linie, Strichlinie, Kasten };
    Art art = Art::Text;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int stift = 1;
    QString text;
    // The text line's height (its cell).
    int hoehe = 0;
};
struct EpasBlock
{
    QList<EpasStueck> stuecke;
    int hoehe = 0;
};

// The block of an item as it prints, its cells measured in the data font.
EpasBlock EpasBlockLegen(print::Canvas &canvas, const EpasPosten &posten, print::FontStyles druckstil);
// The part [von, bis) of the block (a whole block: 0 to its height) with
// `von` at y; lines running through the cut are cut with it.
void EpasBlockZeichnen(print::Canvas &canvas, const EpasBlock &block, int von, int bis, int y,
                       print::FontStyles druckstil);

// A piece of an item's block on a list page: the whole block, or where a
// block is taller than an empty page, the part that fits.
struct EpasAbschnitt
{
    int posten = 0;
    int von = 0;
    int bis = 0;
};
// The list pages: the blocks in order, each below the one before while it
// ends no lower than the list's foot, else at the top of the next page; a
// block taller than an empty page goes on over as many pages as it takes,
// cut between its text lines. Without items: one empty page.
QList<QList<EpasAbschnitt>> EpasSeitenplan(const QList<EpasBlock> &bloecke);
