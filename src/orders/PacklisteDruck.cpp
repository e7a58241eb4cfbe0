/*
 * Describes the printed packing list and supplies the values that a plain column cannot give. The
 * first sheet has a long heading with recipient, weights and markings, the continuation sheets a
 * short one, and both print positions with the same row layout. PacklisteDruck joins these layouts
 * with a print hook, which is asked for fonts, for the composed values "Packstuecke" and "Masse",
 * and for the sheet number. Many positions are fixed numbers that recur in several functions, so
 * headings, rows and hook have to be moved together.
 */
#include "orders/Packliste.h"

#include "common/druck/Drucklauf.h"
#include "common/druck/Druckhaken.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/print/Canvas.h"

using namespace Qt::StringLiterals;

namespace {

using P = Druckposition;
constexpr auto ausKopf = Quelle::Kopf;
constexpr auto ausZeile = Quelle::Position;
const QString arialName = u"Arial"_s;

// A caption in Arial bold.
P arialFett(int x, int y, const QString &text, double hoehe)
{
    return {.quelle = Quelle::Text, .feld = text, .x = x, .y = y, .hoehe = hoehe, .schrift = arialName,
            .stil = print::FontStyle::Bold};
}

// A value in the print font, 3 mm high.
P druckwert(Quelle quelle, const QString &feld, int x, int y)
{
    return {.quelle = quelle, .feld = feld, .x = x, .y = y, .hoehe = 3};
}

// Start and end share the same y, which makes the line horizontal.
P trennlinie(int y)
{
    return {.x = 150, .y = y, .eintrag = Eintrag::Linie, .x2 = 2000, .y2 = y};
}

// The x values are those of the columns in positionszeile: 150, 250, 650, 1000 and 1300. The
// weight heading at 650 covers two columns, gross at 650 and net at 800.
QList<Druckposition> spaltenkoepfe(int y, const QString &gewichte)
{
    return {arialFett(150, y, u"No."_s, 2), arialFett(250, y, u"quantity/kind"_s, 2), arialFett(650, y, gewichte, 2),
            arialFett(1000, y, u"measurement cm"_s, 2), arialFett(1300, y, u"contents"_s, 2)};
}

QList<Druckposition> ersterKopf()
{
    QList<Druckposition> p{arialFett(150, 100, u"Packliste / Packing Specification / Liste de Colisage /"_s, 7),
                           arialFett(150, 200, u"Lista da Paquetes / Lista dos Volumes"_s, 7)};
    // The recipient lines run from y = 400 to y = 600, which keeps them above the remarks at 660.
    for (int n = 1; n <= 6; ++n)
        p << druckwert(ausKopf, u"kunde%1"_s.arg(n), 150, 360 + 40 * n);
    p << druckwert(ausKopf, u"filler1"_s, 150, 660) << druckwert(ausKopf, u"filler2"_s, 150, 700);
    p << arialFett(1050, 520, u"gross-weight (kgs) : "_s, 3) << arialFett(1050, 560, u"net-weight   (kgs) : "_s, 3)
      << druckwert(ausKopf, u"Brutto"_s, 1350, 520) << druckwert(ausKopf, u"Netto"_s, 1350, 560);
    // The caption alone; the number behind it is drawn by the hook's zeichnen, which repeats this
    // x of 1600 and y of 480.
    p << arialFett(1600, 480, u"Page : "_s, 3);
    p << trennlinie(750) << arialFett(150, 765, u"Packing List"_s, 3) << druckwert(ausKopf, u"Datum"_s, 1750, 765) << trennlinie(810);
    p << arialFett(150, 850, u"Marking:"_s, 2) << arialFett(1000, 850, u"Description of Goods:"_s, 2);
    for (int n = 1; n <= 10; ++n)
        p << druckwert(ausKopf, u"mark%1"_s.arg(n), 150, 860 + 40 * n) << druckwert(ausKopf, u"wabe%1"_s.arg(n), 1000, 860 + 40 * n);
    p << spaltenkoepfe(1370, u"gross-/net-weight kgs"_s) << trennlinie(1400);
    return p;
}

QList<Druckposition> folgekopf()
{
    // The continuation sheets' heading as it always read.
    QList<Druckposition> p = spaltenkoepfe(200, u"gross-/net-wieght kgs"_s);
    // Here "Page : " stands at y = 100, the height zeichnen uses for sheets after the first.
    p << arialFett(1600, 100, u"Page : "_s, 3) << trennlinie(250);
    return p;
}

// One position: its values beside its first contents line, the contents one
// under the other; the block ends with an empty row.
QList<Druckposition> positionszeile()
{
    // The y of 0 is relative: the fields of a position are placed from the row it starts in.
    P gewicht = druckwert(ausZeile, u"brutto"_s, 650, 0);
    gewicht.format = Format::Gerundet;
    gewicht.nachkomma = 1;
    gewicht.stellen = 5;
    gewicht.leerAlsNull = true;
    // Copied after the format is complete, so net weight is rounded and filled like gross weight
    // and differs in column and x alone.
    P netto = gewicht;
    netto.feld = u"netto"_s;
    netto.x = 800;
    P inhalte = druckwert(ausZeile, u"contents"_s, 1300, 0);
    inhalte.eintrag = Eintrag::Zeilen;
    // The step equals the row height of 40 in PacklisteDruck, so that one contents line takes one
    // row.
    inhalte.schritt = 40;
    // The two Quelle::Wert names are answered by PacklistenDruckhaken::wert and have to be spelled
    // alike in both places.
    return {druckwert(ausZeile, u"auftrnr"_s, 150, 0), druckwert(Quelle::Wert, u"Packstuecke"_s, 250, 0), gewicht, netto,
            druckwert(Quelle::Wert, u"Masse"_s, 1000, 0), inhalte};
}

// The sheet number after "Page : ", measured in the print font as it
// always was; the fonts of the continued rows (sheet 2 in Arial bold, the
// later ones in the print font); the package count with its kind and the
// three measurements of a position.
class PacklistenDruckhaken : public Druckhaken
{
public:
    void kontext(Drucklauf &, Druckkontext &kontext) override
    {
        if (kontext.blatt == 2) {
            kontext.schriftName = arialName;
            kontext.schriftStil = print::FontStyle::Bold;
        }
    }

    QString wert(Drucklauf &lauf, const QString &name, const Druckkontext &) override
    {
        db::Table *position = lauf.positionen();
        // Without a current position the value stays empty instead of reading fields from a
        // missing row.
        if (!position || position->isEmpty())
            return {};
        // Number 3 and kind "Kisten" print as "3 Kisten".
        if (name == u"Packstuecke"_s)
            return QString::number(position->fieldByName(u"packstnr"_s).asInteger()) + u' '
                + position->fieldByName(u"bez"_s).asString();
        if (name == u"Masse"_s) {
            // Length, width and height are joined by "*" in this order, under the heading
            // "measurement cm".
            QStringList masse;
            for (const QString &feld : {u"laenge"_s, u"breite"_s, u"hoehe"_s})
                masse << zahlGerundet(position->fieldByName(feld).asInteger(), 0, 4);
            return masse.join(u'*');
        }
        return {};
    }

    void zeichnen(Drucklauf &, print::Canvas &canvas, const Druckkontext &kontext, Teil teil) override
    {
        // The hook is called for several parts of a sheet; without this test the number would be
        // drawn again for the others.
        if (teil != Teil::Kopf)
            return;
        Druckkontext druckschrift = druckkontextInAusdruckschrift();
        // The fresh context knows nothing of the sheet's offset, so it is carried over to keep the
        // number in line with its caption.
        druckschrift.versatz = kontext.versatz;
        const int y = kontext.blatt == 1 ? 480 : 100;
        P nummer{.quelle = Quelle::Text, .feld = u"Page :  "_s, .x = 1600, .y = y, .hoehe = 3};
        // The font has to be set before textWidth, which measures in whatever font the canvas
        // holds. The text is measured and then replaced by the sheet number, so the caption is not
        // drawn a second time.
        druckpositionSchrift(canvas, nummer, druckschrift);
        nummer.x += canvas.textWidth(nummer.feld);
        nummer.feld = QString::number(kontext.blatt);
        positionenDrucken(canvas, {nummer}, druckschrift);
    }
};

} // namespace

Belegart::Druck PacklisteDruck()
{
    // Row 1 lies at y = 1440, below the line at 1400, and row 31 at 1440 + 30 * 40 = 2640. The one
    // trailing row is the empty row that ends a block.
    const Zeilenbereich ersteZeilen{.zeilen = 31, .y = 1440, .hoehe = 40, .nachlauf = 1, .teilen = true};
    // With the short heading the rows start at 270, just below the line at 250, and 51 of them
    // fit: the last lies at 270 + 50 * 40 = 2270.
    const Zeilenbereich folgeZeilen{.zeilen = 51, .y = 270, .hoehe = 40, .nachlauf = 1, .teilen = true};
    return {
        .seitenarten = {Seitenart{u"PACKLISTE"_s}},
        .dialogName = u"frmpali_d"_s,
        .dialogTitel = u"Packliste - Druck"_s,
        .blattarten = {Blattart{.auftrag = {u"Packliste"_s}, .kopf = ersterKopf(), .posten = positionszeile(),
                                .zeilen = ersteZeilen},
                       Blattart{.auftrag = {u"Packliste - Folgeseite"_s}, .kopf = folgekopf(),
                                .posten = positionszeile(), .zeilen = folgeZeilen}},
        .kopienfolge = Kopienfolge::JeBeleg,
        .aufforderungen = {{.text = u"Bitte Packliste in den Drucker einlegen !"_s}},
        .haken = [] { return std::make_unique<PacklistenDruckhaken>(); },
        .einstellungsMuster = {u"PACKLISTE*"_s},
    };
}
