/*
 * Draws the front of the document once as a set of pieces and derives from it one finished drawing
 * for each copy. Head, captions, goods blocks and foot are common to all copies, while title and
 * number are a separate piece for each of the four titled copies. A copy's drawing is the common
 * boxes plus its own title piece, picked by box name. All drawings are prepared on the first
 * request and then only looked up.
 */
#include "transit_notices/BvdFormular.h"

#include "common/druck/Formularstuecke.h"

#include <QStringList>
#include <array>

using namespace Qt::StringLiterals;

namespace {

constexpr int zeilenabstand = 5;
// The three goods blocks a, b and c, each this much lower than the one before.
constexpr int blockAbstand = 255;
// Sizes the table of titles and the cache of finished drawings, which has one more slot for copies
// without a title.
constexpr int kopienMitTitel = 4;

struct Beschriftung
{
    int x, y;
    // UTF-8 with bold markup for the box number; captions without a number carry blanks in its
    // place.
    const char *text;
};

// Name of a copy's title piece, such as Ausfertigung3. kaestenOhneKopien recognises these pieces
// by the same beginning, so the two must change together.
const QString kopieKasten = u"Ausfertigung%1"_s;

void kopfUndRahmen(Formularstuecke &blatt)
{
    blatt.stueck().schrift({.hoehe = 3.5, .breite = 1.5, .gewicht = 800})
        .texte({{130, 45, u"EUROPÄISCHE GEMEINSCHAFT"_s},
                {130, 80, u"VERBRAUCHSTEUERPFLICHTIGE WAREN"_s},
                {1120, 80, u"BEGLEITENDES VERWALTUNGSDOKUMENT"_s}});
    // The heavy strip at the left edge is cut at 220 and 1060 into a cell at each end and a long
    // middle; kopientitel puts the copy number into the end cells and the title between them.
    blatt.stueck()
        .stift(5)
        .rechtecke({{130, 142, 200, 1149}})
        .waagrechte({{220, 130, 195}, {1060, 130, 195}});
    // Horizontals are given as y, start and end, verticals as x, start and end. The vertical at
    // 200 carries the strip's right edge on from 1150 past the goods blocks to 2250, where the
    // lower part begins.
    blatt.stueck()
        .stift(1)
        .waagrechte({{140, 200, 2030}, {390, 200, 2030}, {900, 200, 2030}, {1070, 200, 2030}, {220, 1120, 2030},
                     {310, 1120, 2030}, {650, 1120, 2030}, {810, 1120, 2030}, {730, 200, 1120}, {1150, 50, 2030}})
        .senkrechte({{1120, 140, 1150}, {1580, 140, 310}, {1580, 810, 900}, {660, 1070, 1150}, {200, 1150, 2250}});
}

void beschriftungen(Formularstuecke &blatt)
{
    static constexpr Beschriftung oben[] = {
        {220, 150, "<b>1</b>  Versender"},
        {1140, 150, "<b>2</b>  Verbrauchsteuernummer des Versenders"},
        {1600, 150, "<b>3</b>  Bezugsnummer"},
        {1140, 230, "<b>4</b>  Verbrauchsteuernummer des Empfängers"},
        {1600, 230, "<b>5</b>  Rechnungsnummer"},
        {1140, 320, "<b>6</b>  Rechnungsdatum"},
        {220, 400, "<b>7</b>  Empfänger"},
        {1140, 400, "<b>8</b>  Zuständige Behörde am Abgangsort"},
        {220, 575, "<b>7a</b>  Ort der Lieferung"},
        {1130, 660, "<b>10</b>  Sicherheitsleistung"},
        {220, 740, "<b>9</b>  Beförderer"},
        {1130, 820, "<b>12</b>  Abgangsland"},
        {1590, 820, "<b>13</b>  Bestimmungsland"},
        {210, 910, "<b>11</b>  Sonstige Angaben zur Beförderung"},
        {1130, 910, "<b>14</b>  Steuerlicher Beauftragter"},
        {210, 1080, "<b>15</b>  Abgangsort"},
        {680, 1080, "<b>16</b>  Versanddatum"},
        {1130, 1080, "<b>17</b>  Beförderungsdauer"},
        {210, 1925, "<b>23</b>  Bescheinigungen (bestimmte Weine und Spirituosen, kleine Brauereien und Brennereien)"},
        {215, 2265, "<b>A</b>  Kontrollvermerk der zuständigen Behörde"},
        {215, 2852, "<b>  </b>   Fortsetzung auf der Rückseite (Ausfertigungen 2, 3 und 4)"},
        {1360, 2260, "<b>24</b>  Für die Richtigkeit der Angaben in Feld 1-22"},
        {1360, 2302, "<b>  </b>    Firma des Unterzeichners (mit Telefonnummer)"},
        {1360, 2560, "<b>  </b>    Name des Unterzeichners"},
        {1360, 2650, "<b>  </b>    Ort, Datum"},
        {1360, 2730, "<b>  </b>    Unterschrift"},
    };
    Linierung &l = blatt.stueck().schrift(2.2);
    for (const Beschriftung &b : oben)
        l.auszeichnung(b.x, b.y, QString::fromUtf8(b.text), zeilenabstand);
}

// Boxes 18 to 22 of one goods block, `buchstabe` a, b or c.
void warenblock(Formularstuecke &blatt, int k, const QString &buchstabe)
{
    // Gives 0, 255 and 510. Block a runs from 1150 to 1405, and 1150 + 255 is 1405 again, so the
    // bottom rule of one block is the top of the next; block c ends at 1915, just above the
    // caption of box 23 at 1925.
    const int d = blockAbstand * k;
    // The whole block is one piece under the name of box 18, so boxes 19 to 22 are chosen or left
    // out together with it. In the caption "Zeichen," stands beside the number, and the text after
    // it opens with a break so that it continues on the line below.
    blatt.stueck({u"18"_s + buchstabe})
        .stift(1)
        .senkrechte({{1350, 1150 + d, 1405 + d},
                     {1680, 1210 + d, 1235 + d},
                     {1780, 1210 + d, 1235 + d},
                     {1910, 1210 + d, 1235 + d},
                     {1580, 1235 + d, 1405 + d}})
        .waagrechte({{1235 + d, 1350, 2030}, {1325 + d, 1580, 2030}, {1405 + d, 50, 2030}})
        .schrift(2.2)
        .auszeichnung(50, 1160 + d, u"<b>18%1</b>"_s.arg(buchstabe), zeilenabstand)
        .auszeichnung(90, 1160 + d, u"Zeichen,"_s, zeilenabstand)
        .auszeichnung(80, 1160 + d, u"<br>Anzahl und<br>Art der<br>Packstücke,<br>Warenbe-<br>schreibung"_s,
                      zeilenabstand)
        .auszeichnung(1360, 1160 + d, u"<b>19%1</b>  Warencode (KN-Code)"_s.arg(buchstabe), zeilenabstand)
        .auszeichnung(1360, 1245 + d, u"<b>20%1</b>  Menge"_s.arg(buchstabe), zeilenabstand)
        .auszeichnung(1590, 1245 + d, u"<b>21%1</b>  Rohgewicht (kg)"_s.arg(buchstabe), zeilenabstand)
        .auszeichnung(1590, 1335 + d, u"<b>22%1</b>  Eigengewicht (kg)"_s.arg(buchstabe), zeilenabstand);
}

void unterteil(Formularstuecke &blatt)
{
    // The heavy pen is for the frame of box A only and is set back to thin before the rules of box
    // 24. The frame starts 3 below the rule at 2250 and ends 3 short of 1350, where the rules of
    // box 24 begin.
    blatt.stueck()
        .stift(1)
        .waagrechte({{2250, 200, 2030}})
        .schrift({.hoehe = 2.7, .breite = 0})
        .gedreht(145, 2890, u"Drucknorm: 2007"_s, 270)
        .stift(5)
        .rechtecke({{202, 2253, 1347, 2889}})
        .stift(1)
        .waagrechte({{2292, 1350, 2360}, {2550, 1350, 2360}, {2640, 1350, 2360}, {2720, 1350, 2360},
                     {2890, 1350, 2360}});
}

// The copy's title up the strip and its number at both ends of it.
void kopientitel(Formularstuecke &blatt)
{
    // The number is the y at which the turned title starts. The text runs upwards, so a longer
    // title has to start lower: 850 for the shortest, 1030 for the longest.
    static constexpr std::array<std::pair<const char *, int>, kopienMitTitel> titel{{
        {"Ausfertigung für den Versender", 850},
        {"Ausfertigung für den Empfänger", 850},
        {"Rückschein zur Rücksendung an den Versender", 980},
        {"Ausfertigung für die Behörden des Bestimmungslandes", 1030},
    }};
    // Copies count from 1 and the table from 0. Each copy becomes a piece of its own, so that fuer
    // can pick exactly one of them.
    for (int kopie = 1; kopie <= kopienMitTitel; ++kopie) {
        const auto &[text, y] = titel[size_t(kopie - 1)];
        const QString nummer = QString::number(kopie);
        blatt.stueck({kopieKasten.arg(kopie)})
            .schrift({.hoehe = 4, .breite = 1.4, .gewicht = 800, .zelle = true})
            .gedreht(145, y, QString::fromUtf8(text), 270)
            .schrift(5, true)
            .texte({{150, 150, nummer}, {150, 1080, nummer}});
    }
}

// Holds the titles of all four copies at the same spot, so it serves as a stock to select from
// through fuer and not as a sheet to print whole.
const Formularstuecke &vorderseite()
{
    static const Formularstuecke blatt = [] {
        Formularstuecke f;
        kopfUndRahmen(f);
        kopientitel(f);
        beschriftungen(f);
        for (int k = 0; k < 3; ++k)
            warenblock(f, k, QString(QChar(u'a' + k)));
        unterteil(f);
        return f;
    }();
    return blatt;
}

// The names of the boxes every copy shares, found by leaving out the title pieces; a new box joins
// all copies unless its name begins like theirs.
QStringList kaestenOhneKopien()
{
    QStringList kaesten;
    for (const QString &kasten : vorderseite().kaesten())
        if (!kasten.startsWith(u"Ausfertigung"_s))
            kaesten << kasten;
    return kaesten;
}

} // namespace

const Linierung &bvdVorderseite(int kopie)
{
    // Built once per copy and replayed for every sheet.
    static const std::array<Linierung, kopienMitTitel + 1> seiten = [] {
        // Slot 0 holds the front without title and number, slots 1 to 4 the copy of the same
        // number.
        std::array<Linierung, kopienMitTitel + 1> s;
        const QStringList gemeinsam = kaestenOhneKopien();
        s[0] = vorderseite().fuer({gemeinsam});
        for (int k = 1; k <= kopienMitTitel; ++k)
            s[size_t(k)] = vorderseite().fuer({gemeinsam + QStringList{kopieKasten.arg(k)}});
        return s;
    }();
    // Any number outside 1 to 4, such as 5 or 0, falls back to slot 0 and so never reads past the
    // array.
    return seiten[kopie >= 1 && kopie <= kopienMitTitel ? size_t(kopie) : 0];
}
