/*
 * Prints the list of goods items, whose blocks differ in height with their texts. EpasBlockLegen
 * measures an item and turns it into pieces with y counted from the block's own top;
 * EpasSeitenplan spreads the block heights over pages and cuts blocks that no page can hold;
 * EpasBlockZeichnen draws one such section at a given y. Laying out and drawing have to use the
 * same canvas metrics and print style, as the line breaks and heights are fixed when the block is
 * laid. The sheet's frame and column legend are a separate Linierung, built once.
 */
#include "atlas/EpasPositionen.h"

#include "atlas/EpasFormular.h"
#include "atlas/EpasZeichnen.h"
#include "common/druck/Linierung.h"
#include "platform/print/Canvas.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Lays a block out row by row, its cells word-wrapped in the data font.
class EpasLeger
{
public:
    // Sets the data font before measuring. The line height is taken once, so the font must not
    // change while a block is being laid.
    EpasLeger(print::Canvas &canvas, print::FontStyles druckstil) : canvas_(canvas)
    {
        EpasSchriftSetzen(canvas_, true, 0, druckstil);
        zeile_ = canvas_.textHeight();
    }

    void text(int x, int y, const QString &text)
    {
        // Empty texts leave no piece behind. The stored height later tells epasUnten where the
        // line ends.
        if (!text.isEmpty())
            block.stuecke << EpasStueck{.x1 = x, .y1 = y, .text = text, .hoehe = zeile_};
    }
    // A cell from (x, y) to the right end x2: its lines, and its height
    // (0 without text).
    int zelle(int x, int y, int x2, const QString &text)
    {
        if (text.isEmpty())
            return 0;
        const QStringList zeilen = canvas_.wrapText(x2 - x, text);
        // Each wrapped line becomes a piece of its own, so that a page cut can fall between two
        // lines of a cell. The method is called through `this` because the parameter has the same
        // name.
        for (int i = 0; i < zeilen.size(); ++i)
            this->text(x, y + i * zeile_, zeilen[i]);
        return int(zeilen.size()) * zeile_;
    }
    // A cell holding a blank: one line high, nothing drawn.
    int leereZelle() const { return zeile_; }
    void linie(int x1, int y1, int x2, int y2, int stift = 1)
    {
        block.stuecke << EpasStueck{.art = EpasStueck::Art::Linie, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .stift = stift};
    }
    void strichlinie(int x1, int y, int x2)
    {
        block.stuecke << EpasStueck{.art = EpasStueck::Art::Strichlinie, .x1 = x1, .y1 = y, .x2 = x2, .y2 = y};
    }
    void kasten(int x1, int y1, int x2, int y2, int stift)
    {
        block.stuecke << EpasStueck{.art = EpasStueck::Art::Kasten, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .stift = stift};
    }

    EpasBlock block;

private:
    print::Canvas &canvas_;
    // Height of one text line, the step between the lines of a cell.
    int zeile_ = 0;
};

// A row is 40 high unless one of its cells is higher.
int epasZeilenhoehe(std::initializer_list<int> zellen)
{
    // std::max needs at least one entry. Heights of 0, 60 and 30 give 60; 0, 0 and 30 give 40.
    const int hoechste = std::max(zellen);
    return hoechste < 40 ? 40 : hoechste;
}

// Vertical lines are the pieces that may be cut at a page break; the others are drawn whole or not
// at all.
bool epasSenkrecht(const EpasStueck &s)
{
    return (s.art == EpasStueck::Art::Linie || s.art == EpasStueck::Art::Strichlinie) && s.x1 == s.x2 && s.y1 != s.y2;
}

// How far below the block's top a piece that is no vertical line reaches.
int epasUnten(const EpasStueck &s)
{
    switch (s.art) {
    case EpasStueck::Art::Text:
        return s.y1 + s.hoehe;
    case EpasStueck::Art::Kasten:
        return std::max(s.y1, s.y2);
    default:
        return std::max(s.y1, s.y2);
    }
}

} // namespace

const Linierung &EpasPositionsformular()
{
    static const Linierung formular = [] {
        Linierung f;
        epasBeschriftungen(f, {
            {200, 40, u"<b>EUROPÄISCHE GEMEINSCHAFT</b>"_s, 40},
            {250, 150, u"<b>EPAS - LISTE DER WARENPOSITION - AUSFUHR</b>"_s, 40},
            {1125, 185, u"Vordrucke (3)"_s},
            {70, 2870, u"<b>033026</b>  Einheitspapier Ausfuhr/Sicherheit - Liste der Warenpositionen<b> (2009)</b>"_s, 30},
        });
        epasKastenA(f);
        // The outline of the legend is heavy and lies 2 inside the thin frame, as on the main
        // page.
        epasKaesten(f, {{200, 90, 1115, 260}, {1325, 50, 2035, 260}, {1115, 175, 1270, 260}, {202, 260, 328, 300, 4}});
        epasStriche(f, {{1190, 220, 1190, 260}, {202, 260, 2033, 260, 4}});
        // The column legend, a row for each row of the items' blocks.
        epasBeschriftungen(f, {
            {210, 270, u"32 Pos. Nr."_s},
            {340, 270, u"Anzahl und Art der Packstücke; Zeichen und Nummern der Packstücke (31/1)"_s},
            {1125, 270, u"Warenbezeichnung (31/2)"_s},
            {210, 310, u"Versender/Ausführer (2)"_s},
            {1125, 310, u"Empfänger (8)"_s},
            {210, 352, u"Kennzeichen und Beförderungsmittel beim Abgang (18)"_s},
            {1125, 352, u"Verfahren (37)"_s},
            {210, 394, u"Bezugsnummer (7)"_s},
            {1125, 394, u"Summarische Anmeldung (40)"_s},
            {210, 436, u"Vorgelegte Unterlagen/Bescheinigungen (4/1)"_s},
            {1125, 436, u"Container-Nr. (31/3)"_s},
            {1700, 436, u"Nummer des Zollverschlusses (S28)"_s},
            {210, 478, u"Besondere Vermerke (44/2)"_s},
            {1125, 478, u"Warennummer (33)"_s},
            {210, 520, u"UNDG (44/4)"_s},
            {615, 520, u"Beförderungskosten, Code für die Zahlungsweise (S29)"_s},
            {1125, 520, u"Urspr.Land Code (34)"_s},
            {1355, 520, u"15 Vers./Ausf.L. Code"_s, 19},
            {1530, 520, u"Bestimm.L. Code (17)"_s, 19},
            {1700, 520, u"Rohmasse (kg) (35)"_s},
            {210, 562, u"Besondere Maßeinheit (41)"_s},
            {1125, 562, u"Anmeldung (1)"_s},
            {1355, 562, u"Statistischer Wert (46)"_s},
            {1700, 562, u"Eigenmasse (38)"_s},
        });
        // The legend has eight rows of 42, with rules from 260 to 596, and captions 8 below the
        // rule from the second row on. Rows and dividers follow EpasBlockLegen, so a change to the
        // block's rows belongs here too.
        epasStriche(f, {
            {1115, 260, 1115, 302}, {200, 302, 2035, 302},
            {1115, 302, 1115, 344}, {200, 344, 2035, 344},
            {1115, 344, 1115, 386}, {200, 386, 2035, 386},
            {1115, 386, 1115, 428},
        });
        // Dashed like the line under row 4 of each block.
        epasStrichLinie(f, {200, 428, 2035, 428});
        epasStriche(f, {
            {1115, 428, 1115, 470}, {1690, 428, 1690, 470}, {200, 470, 2035, 470},
            {1115, 470, 1115, 512}, {200, 512, 2035, 512},
            {605, 512, 605, 554}, {1115, 512, 1115, 554}, {1345, 512, 1345, 554}, {1520, 512, 1520, 554},
            {1690, 512, 1690, 554}, {200, 554, 2035, 554},
            {1115, 554, 1115, 596}, {1345, 554, 1345, 596}, {1690, 554, 1690, 596},
            {202, 596, 2033, 596, 4}, {202, 260, 202, 596, 4}, {2033, 260, 2033, 596, 4},
        });
        return f;
    }();
    return formular;
}

// The date has the main page's position, since the stamp stands in the same place on both sheets.
// Sheet number and total stand either side of the short rule at 1190.
QList<Druckposition> EpasPositionsKopfDaten()
{
    return {
        Druckposition{.quelle = Quelle::Wert, .feld = u"Heute"_s, .x = 1780, .y = 120, .hoehe = 3.5},
        Druckposition{.quelle = Quelle::Wert, .feld = u"Blatt"_s, .x = 1125, .y = 215},
        Druckposition{.quelle = Quelle::Wert, .feld = u"Blaetter"_s, .x = 1200, .y = 215},
    };
}

EpasBlock EpasBlockLegen(print::Canvas &canvas, const EpasPosten &p, print::FontStyles druckstil)
{
    EpasLeger l(canvas, druckstil);
    const QString umbruch = u"\n"_s;
    // Row 1: the number in its box, the packages 5 mm below the description's top.
    l.kasten(202, 0, 328, 40, 4);
    l.text(210, 5, p.pos);
    const int packstuecke = l.zelle(210, 50, 1115, p.packstuecke.join(umbruch));
    const int beschreibung = l.zelle(1125, 0, 2020, p.warenBez);
    // Without packages e1 is still at least 50, so the rule stays clear of the number's box, which
    // ends at 40.
    const int e1 = std::max(50 + packstuecke, beschreibung);
    l.linie(200, e1 + 5, 2035, e1 + 5);
    // Row 2: exporter and consignee stay empty here.
    const int e2 = e1 + 10 + epasZeilenhoehe({l.leereZelle(), l.leereZelle(), l.leereZelle()});
    l.linie(200, e2 + 5, 2035, e2 + 5);
    // Row 3: the procedure.
    l.text(1125, e2 + 10, p.verfahren);
    l.linie(200, e2 + 55, 2035, e2 + 55);
    // Row 4: the previous documents.
    const int vorpapiere = l.zelle(1125, e2 + 60, 2020, p.vorpapiere.join(umbruch));
    // At least 40 for the row: with e2 = 160 a single line of 30 gives e4 = 260, three lines (90)
    // give 310.
    const int e4 = vorpapiere < 40 ? e2 + 100 : e2 + 60 + vorpapiere;
    l.strichlinie(200, e4 + 5, 2035);
    // Row 5: documents, containers, and the seal cell left blank.
    const int t5 = e4 + 10;
    const int unterlagen = l.zelle(210, t5, 1115, p.unterlagen.join(umbruch));
    const int container = l.zelle(1125, t5, 1680, p.container.join(umbruch));
    const int e5 = t5 + epasZeilenhoehe({unterlagen, container, l.leereZelle()});
    // This divider grows with the row, so it can be drawn only once e5 is known.
    l.linie(1690, e4 + 5, 1690, e5 + 5);
    l.linie(200, e5 + 5, 2035, e5 + 5);
    // Row 6: the remark and the goods number.
    const int vermerk = l.zelle(210, e5 + 10, 1105, p.vermerk);
    l.text(1125, e5 + 10, p.warenNr);
    // The same minimum of 40 for the remark: 30 gives e5 + 50, 90 gives e5 + 100.
    const int e6 = vermerk > 40 ? e5 + vermerk + 10 : e5 + 50;
    l.linie(200, e6 + 5, 2035, e6 + 5);
    // Row 7: state and gross mass.
    l.text(1125, e6 + 10, p.bundesland);
    l.text(1700, e6 + 10, p.rohmasse);
    for (const int x : {605, 1345, 1520, 1690})
        l.linie(x, e6 + 5, x, e6 + 55);
    l.linie(200, e6 + 55, 2035, e6 + 55);
    // Row 8: quantity, value, net mass.
    const int b = e6 + 105;
    l.text(210, e6 + 60, p.menge);
    l.text(1355, e6 + 60, p.wert);
    l.text(1700, e6 + 60, p.eigenmasse);
    l.linie(1345, e6 + 55, 1345, b);
    l.linie(1690, e6 + 55, 1690, b);
    // The closing rule lies exactly at the block's height; EpasBlockZeichnen has a special case
    // for it.
    l.linie(202, b, 2033, b, 4);
    l.block.hoehe = b;
    return l.block;
}

void EpasBlockZeichnen(print::Canvas &canvas, const EpasBlock &block, int von, int bis, int y,
                       print::FontStyles druckstil)
{
    EpasSchriftSetzen(canvas, true, 0, druckstil);
    // Moves block positions to the sheet: with von = 900 and y = 600 a piece at 950 lands at 650.
    const int dy = y - von;
    const bool bisZumEnde = bis >= block.hoehe;
    for (const EpasStueck &s : block.stuecke) {
        if (epasSenkrecht(s)) {
            // Trimmed to the section, so a divider running across a page break is continued on the
            // next page. Nothing is drawn if no length remains.
            const int oben = std::max(std::min(s.y1, s.y2), von);
            const int unten = std::min(std::max(s.y1, s.y2), bis);
            if (oben < unten) {
                canvas.setPen(s.stift);
                canvas.line(s.x1, oben + dy, s.x2, unten + dy);
            }
            continue;
        }
        // A piece belongs to the section in which it starts. One starting at `bis` is left to the
        // next section and so is not drawn twice; after the last section there is none, so there
        // the closing rule at the block's end is let through.
        if (s.y1 < von || (s.y1 >= bis && !(bisZumEnde && s.y1 == bis)))
            continue;
        switch (s.art) {
        case EpasStueck::Art::Text:
            canvas.textOut(s.x1, s.y1 + dy, s.text);
            break;
        case EpasStueck::Art::Linie:
            canvas.setPen(s.stift);
            canvas.line(s.x1, s.y1 + dy, s.x2, s.y2 + dy);
            break;
        case EpasStueck::Art::Strichlinie:
            canvas.setPen(s.stift);
            DruckStrichLinie(canvas, {s.x1, s.y1 + dy, s.x2, s.y2 + dy});
            break;
        case EpasStueck::Art::Kasten:
            canvas.setPen(s.stift);
            canvas.setBrushStyle(print::BrushStyle::Clear);
            canvas.rectangle(s.x1, s.y1 + dy, s.x2, s.y2 + dy);
            break;
        }
    }
    canvas.setPen(1);
}

QList<QList<EpasAbschnitt>> EpasSeitenplan(const QList<EpasBlock> &bloecke)
{
    constexpr int platz = epasListeUnten - epasListeOben;
    // Starts with one empty page, so the plan has a page even without any blocks.
    QList<QList<EpasAbschnitt>> seiten(1);
    int y = epasListeOben;
    for (int i = 0; i < bloecke.size(); ++i) {
        const EpasBlock &block = bloecke[i];
        // A block that does not fit moves to a new page as a whole. The second condition keeps a
        // block taller than the page from leaving an empty page before it.
        if (y + block.hoehe > epasListeUnten && y > epasListeOben) {
            seiten.append(QList<EpasAbschnitt>());
            y = epasListeOben;
        }
        int von = 0;
        // Taller than an empty page: cut above the first text line (or
        // line) that would pass the list's foot, and go on at the next
        // page's top.
        while (block.hoehe - von > platz) {
            int schnitt = von + platz;
            for (const EpasStueck &s : block.stuecke) {
                if (!epasSenkrecht(s) && s.y1 >= von && epasUnten(s) - von > platz)
                    schnitt = std::min(schnitt, s.y1);
            }
            // A piece starting at `von` and itself taller than the page would put the cut where
            // the section begins, and the loop would never end. It is cut at the full page height
            // instead.
            if (schnitt <= von)
                schnitt = von + platz;
            seiten.last() << EpasAbschnitt{i, von, schnitt};
            seiten.append(QList<EpasAbschnitt>());
            y = epasListeOben;
            von = schnitt;
        }
        seiten.last() << EpasAbschnitt{i, von, block.hoehe};
        // Only the rest after the last cut takes up room on the current page, and the next block
        // may follow below it.
        y += block.hoehe - von;
    }
    return seiten;
}
