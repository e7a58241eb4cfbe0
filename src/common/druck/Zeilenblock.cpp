/*
 * Breaks the print entries of one table line into pieces placed by their offset from the block's
 * top, and draws a range of them. zeilenblockMessen builds the sorted pieces and the total height;
 * passend says how far a range may reach in a given space, and zeilenblockDrucken puts that range
 * on the canvas, so a tall block can go on over several sheets. The pieces point into the measured
 * list of entries, which must therefore outlive the block.
 */
#include "private/Zeilenblock.h"

#include "platform/print/Canvas.h"

#include <algorithm>

namespace {

// A memo's lines as stored (CR LF or LF); a line break at the very end
// starts no line of its own.
QStringList zeilenblockMemo(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text.split(u'\n');
}

} // namespace

int Zeilenblock::passend(int von, int platz) const
{
    if (von >= stuecke.size())
        return von;
    // Space is counted from the piece at `von`, not from the block's top. With pieces of height 10
    // at dy 0, 10 and 20, a `platz` of 20 from 0 on gives 2, as the third would end at 30.
    const int oben = stuecke[von].dy;
    int bis = von + 1;
    while (bis < stuecke.size() && stuecke[bis].dy + stuecke[bis].hoehe - oben <= platz)
        ++bis;
    return bis;
}

Zeilenblock zeilenblockMessen(print::Canvas &canvas, const QList<Druckposition> &posten, const Druckkontext &kontext,
                              const Zeilenbereich &bereich)
{
    Zeilenblock block;
    // Where the next entry's y counts from, and what the block takes below it.
    int fluss = 0;
    int rest = bereich.nachlauf * bereich.hoehe;
    for (const Druckposition &position : posten) {
        const int oben = fluss + position.y;
        if (druckpositionIstLinie(position)) {
            if (druckpositionGilt(position, kontext))
                block.stuecke << Blockstueck{&position, {}, oben, 0};
            continue;
        }
        const QString text = druckText(position, kontext);
        if (position.eintrag == Eintrag::Zeilen || position.eintrag == Eintrag::Umbruch) {
            if (text.isEmpty())
                continue;
            QStringList zeilen;
            int schritt = position.schritt > 0 ? position.schritt : bereich.hoehe;
            if (position.eintrag == Eintrag::Zeilen) {
                zeilen = zeilenblockMemo(text);
            } else {
                // The font has to be set first, because the wrapping and the line height below
                // both depend on it.
                druckpositionSchrift(canvas, position, kontext);
                zeilen = canvas.wrapText(position.x2 - position.x, text);
                schritt = canvas.textHeight();
            }
            for (int i = 0; i < zeilen.size(); ++i)
                block.stuecke << Blockstueck{&position, zeilen[i], oben + i * schritt, schritt};
            // Later entries count from below this text: three lines of 40 at y 0 put an entry with
            // y 10 at 130. An empty text never gets here and takes no room.
            fluss = oben + int(zeilen.size()) * schritt;
            rest = bereich.nachlauf * bereich.hoehe;
            continue;
        }
        // A fixed entry reserves its height even when its text is empty; a ruling reserves none.
        rest = std::max(rest, position.y + bereich.hoehe);
        if (!text.isEmpty())
            block.stuecke << Blockstueck{&position, text, oben, bereich.hoehe};
    }
    block.hoehe = fluss + rest;
    // passend and the drawing need ascending dy; the stable sort keeps pieces of equal dy in the
    // order of their entries.
    std::stable_sort(block.stuecke.begin(), block.stuecke.end(),
                     [](const Blockstueck &a, const Blockstueck &b) { return a.dy < b.dy; });
    return block;
}

void zeilenblockDrucken(print::Canvas &canvas, const Zeilenblock &block, int von, int bis, int oben,
                        const Druckkontext &kontext)
{
    canvas.setBrushStyle(print::BrushStyle::Clear);
    const int verschoben = von < block.stuecke.size() ? block.stuecke[von].dy : 0;
    for (int i = von; i < bis && i < block.stuecke.size(); ++i) {
        const Blockstueck &stueck = block.stuecke[i];
        const Druckposition &position = *stueck.position;
        // Shifts both corners alike, so the entry keeps its own extent. With oben 500, stueck.dy
        // 130, verschoben 120 and position.y 10, dy is 500 and the piece stands at 510.
        const int dy = oben + stueck.dy - verschoben - position.y;
        const QPoint versatz = druckpositionVersatz(position, kontext);
        const QPoint an = QPoint(position.x, position.y + dy) + versatz;
        const QPoint bis2 = QPoint(position.x2, position.y2 + dy) + versatz;
        if (druckpositionIstLinie(position)) {
            druckpositionLinie(canvas, position, an, bis2);
            continue;
        }
        // A line of a memo or a wrapped cell is a text of its own here.
        Druckposition zeile = position;
        if (zeile.eintrag == Eintrag::Zeilen || zeile.eintrag == Eintrag::Umbruch)
            zeile.eintrag = Eintrag::Text;
        druckpositionZeichnen(canvas, zeile, an, bis2, stueck.text, kontext);
    }
    canvas.setFontColor(Qt::black);
}
