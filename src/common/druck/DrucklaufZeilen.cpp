// The sheets of a print whose lines are laid out by the lines they print
// (Zeilenbereich): where each sheet begins, and its blocks drawn.
#include "common/druck/Drucklauf.h"

#include "common/druck/Druckbeleg.h"
#include "common/druck/Druckhaken.h"
#include "private/Laufsummen.h"
#include "private/Zeilenblock.h"
#include "common/druck/Zeilentabellen.h"
#include "platform/db/Table.h"
#include "platform/print/Canvas.h"
#include "platform/print/RecordingBackend.h"

#include <climits>

bool Drucklauf::zeilenweise() const
{
    return (beleg_.positionen() && blattart(1).zeilen.zeilen > 0) || tabellenweise();
}

bool Drucklauf::tabellenweise() const
{
    return !blattart(1).zeilen.tabellen.isEmpty();
}

// Every block measured once, in the order of the lines, the way the sheets
// print them: a block that does not fit begins the next sheet, whole or
// with the pieces that did not fit.
const QList<Drucklauf::Blattanfang> &Drucklauf::zeilenplan()
{
    if (zeilenplan_)
        return *zeilenplan_;
    if (tabellenweise()) {
        // While the rows are placed the document counts one sheet.
        QList<Blattanfang> &plan = zeilenplan_.emplace(1);
        tabellen_ = std::make_unique<Zeilentabellen>(blattart(1).zeilen, beleg_.kopf(), belegNr(), beleg_.positionen(),
                                                     art_.tabellen.positionen);
        plan.resize(tabellen_->planen(kontext(1)));
        return plan;
    }
    if (!messflaeche_) {
        messgeraet_ = std::make_unique<print::RecordingBackend>();
        messflaeche_ = std::make_unique<print::Canvas>(*messgeraet_);
    }
    db::Table &zeilen = *beleg_.positionen();
    zeilen.first();
    // While the plan grows, the sheets counted so far are the document's.
    QList<Blattanfang> &plan = zeilenplan_.emplace();
    plan << Blattanfang{0, 0, zeilen.bookmark()};
    int blatt = 1;
    int y = blattart(blatt).zeilen.y;
    Druckkontext k = kontext(blatt);
    const auto neuesBlatt = [&](int gruppe, int stueck) {
        plan << Blattanfang{gruppe, stueck, zeilen.bookmark()};
        y = blattart(++blatt).zeilen.y;
        k = kontext(blatt);
    };
    const Blattart &erste = blattart(1);
    int gruppe = 0;
    for (; !zeilen.eof(); ++gruppe, zeilen.next()) {
        const Zeilenblock block = zeilenblockMessen(*messflaeche_, erste.posten, k, erste.zeilen);
        for (int von = 0;;) {
            const Zeilenbereich &hier = blattart(blatt).zeilen;
            const int schon = von > 0 ? block.stuecke[von].dy : 0;
            const int platz = hier.unten() - y;
            if (block.hoehe - schon <= platz) {
                y += block.hoehe - schon;
                break;
            }
            const bool leer = y == hier.y;
            const bool teilen = hier.teilen || leer;
            if (!teilen || (!leer && von < block.stuecke.size() && block.stuecke[von].hoehe > platz)) {
                neuesBlatt(gruppe, von);
                continue;
            }
            const int bis = block.passend(von, platz);
            if (bis >= block.stuecke.size()) {
                // Every piece printed; what the block leaves empty below
                // them fills the sheet.
                y = hier.unten();
                break;
            }
            neuesBlatt(gruppe, bis);
            von = bis;
        }
    }
    // The trailing block stays on a sheet without lines, however tall.
    const Zeilenbereich &letztes = blattart(blatt).zeilen;
    if (y > letztes.y && schlussMessen(*messflaeche_, k).hoehe > letztes.unten() - y)
        plan << Blattanfang{gruppe, 0, zeilen.bookmark(), true};
    return plan;
}

Zeilenblock Drucklauf::schlussMessen(print::Canvas &canvas, const Druckkontext &k)
{
    const Blattart &erste = blattart(1);
    Zeilenblock block = zeilenblockMessen(canvas, erste.schluss, k, erste.zeilen);
    if (block.stuecke.isEmpty())
        block.hoehe = 0;
    return block;
}

void Drucklauf::zeilenDrucken(print::Canvas &canvas, int blatt, Druckkontext &k)
{
    if (tabellenweise()) {
        zeilenplan();
        tabellen_->drucken(canvas, blatt, k, [&](const Druckkontext &zeile) {
            haken_.zeichnen(*this, canvas, zeile, Druckhaken::Teil::Posten);
        });
        return;
    }
    db::Table &zeilen = *beleg_.positionen();
    const QList<Blattanfang> &plan = zeilenplan();
    const Blattanfang anfang = plan.value(blatt - 1);
    const Blattanfang ende = blatt < plan.size() ? plan[blatt] : Blattanfang{INT_MAX, 0, {}};
    zeilen.gotoBookmark(anfang.zeile);
    // Blocks are laid out alike on every sheet, by the first sheet's kind,
    // so a block split over sheets keeps its pieces.
    const Blattart &erste = blattart(1);
    int y = blattart(blatt).zeilen.y;
    int von = anfang.stueck;
    for (int gruppe = anfang.gruppe;
         !anfang.nurSchluss && !zeilen.eof() && gruppe < ende.gruppe + (ende.stueck > 0 ? 1 : 0);
         ++gruppe, zeilen.next(), von = 0) {
        const Zeilenblock block = zeilenblockMessen(canvas, erste.posten, k, erste.zeilen);
        const int bis = gruppe == ende.gruppe ? ende.stueck : int(block.stuecke.size());
        const int schon = von > 0 && von < block.stuecke.size() ? block.stuecke[von].dy : 0;
        Druckkontext stueck = k;
        stueck.dy = 0;
        zeilenblockDrucken(canvas, block, von, bis, y, stueck);
        k.dy = y - schon;
        haken_.zeichnen(*this, canvas, k, Druckhaken::Teil::Posten);
        if (von == 0)
            laufsummenAddieren(druck_.summen, zeilen, laufend_);
        y += block.hoehe - schon;
        if (bis < block.stuecke.size())
            break;
    }
    if (blatt == plan.size()) {
        const Zeilenblock schluss = schlussMessen(canvas, k);
        Druckkontext stueck = k;
        stueck.dy = 0;
        zeilenblockDrucken(canvas, schluss, 0, int(schluss.stuecke.size()), y, stueck);
    }
}

int Drucklauf::positionenVor(int blatt)
{
    // Several tables carry no running totals.
    if (tabellenweise())
        return 0;
    if (!zeilenweise())
        return druck_.aufteilung.erstePosition(blatt) - 1;
    const Blattanfang anfang = zeilenplan().value(blatt - 1);
    // A block split at the sheet's start counts where it began.
    return anfang.gruppe + (anfang.stueck > 0 ? 1 : 0);
}
