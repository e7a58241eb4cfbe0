#include "orders/Lieferschein.h"

#include "common/belegart/Druckpositionen.h"

using namespace Qt::StringLiterals;

namespace {

using P = Druckposition;

P feld(const QString &name, int x, int y)
{
    return {.feld = name, .x = x, .y = y};
}

// Fields `muster` with n from 1 to `letzte` at x, one under the other from
// y, 4 mm apart.
QList<Druckposition> zeilen(const QString &muster, int letzte, int x, int y)
{
    return untereinander(P::keinTor, Quelle::Kopf, muster, 1, letzte, x, y, 40);
}

// The boxes of the form's head, on every sheet (Y first, as the form is
// read from the top).
QList<Druckposition> kopfPositionen()
{
    QList<Druckposition> p;
    p << zeilen(u"L5_%1"_s, 3, 70, 170) << feld(u"Postfach"_s, 250, 425);
    p << zeilen(u"L1_%1"_s, 4, 70, 540) << zeilen(u"L2_%1"_s, 4, 1010, 190);
    p << feld(u"L3_1"_s, 1700, 115) << feld(u"L4_1"_s, 1800, 190);
    p << kreuzBei(u"L6_1"_s, u"True"_s, 1060, 440) << kreuzBei(u"L6_2"_s, u"True"_s, 1200, 440)
      << feld(u"L6_3"_s, 1000, 550);
    for (int n = 1; n <= 4; ++n) {
        const int y = 440 + (n - 1) * 85;
        p << kreuzBei(u"L7_%1"_s.arg(n), u"True"_s, 1340, y) << kreuzBei(u"L7_%1"_s.arg(n + 4), u"True"_s, 1540, y);
    }
    p << P{.feld = u"L7_9"_s, .x = 1370, .y = 710, .hoehe = 2.5};
    p << feld(u"L8_1"_s, 1700, 610) << feld(u"L9_1"_s, 1700, 700);
    const QList<std::pair<QString, int>> bezuege{{u"L10_%1"_s, 70},   {u"L11_%1"_s, 350},  {u"L15_%1"_s, 1010},
                                                 {u"L12_%1"_s, 1320}, {u"L13_%1"_s, 1570}, {u"L14_%1"_s, 1730}};
    for (const auto &[muster, x] : bezuege)
        p << zeilen(muster, 2, x, 855);
    p << zeilen(u"L19_%1"_s, 2, 70, 980) << feld(u"L20_1"_s, 660, 980) << feld(u"L20_2"_s, 660, 1020)
      << feld(u"L20_3"_s, 740, 980) << feld(u"L20_4"_s, 740, 1020) << zeilen(u"L21_%1"_s, 2, 815, 980)
      << zeilen(u"L22_%1"_s, 2, 1145, 980);
    p << feld(u"L23_1"_s, 1660, 1000) << feld(u"L24_1"_s, 1890, 1000);
    p << zeilen(u"L25_%1"_s, 2, 70, 1155) << feld(u"L26_1"_s, 1740, 1180);
    return p;
}

// One line: its number, article, quantity and unit in its first row, its
// filled description lines from that row down, and an empty row after
// them (y from the row the line begins in).
QList<Druckposition> zeilenPositionen()
{
    constexpr auto pos = Quelle::Position;
    return {P{.quelle = pos, .feld = u"Pos"_s, .x = 70, .y = 0},
            P{.quelle = pos, .feld = u"L28"_s, .x = 150, .y = 0},
            P{.quelle = pos, .feld = u"L30"_s, .x = 1350, .y = 0},
            P{.quelle = pos, .feld = u"L31"_s, .x = 1500, .y = 0},
            P{.quelle = pos, .x = 680, .y = 0, .schritt = 40, .eintrag = Eintrag::Zeilen,
              .felder = {u"L29_1"_s, u"L29_2"_s, u"L29_3"_s, u"L29_4"_s, u"L29_5"_s}}};
}

// The filled remark lines after the last line, as many rows and one more.
QList<Druckposition> bemerkungen()
{
    QStringList felder;
    for (int n = 1; n <= 10; ++n)
        felder << u"Bemerk%1"_s.arg(n);
    return {P{.x = 300, .y = 0, .schritt = 40, .eintrag = Eintrag::Zeilen, .felder = felder}};
}

} // namespace

Belegart::Druck LieferscheinDruck()
{
    return {
        .seitenarten = {Seitenart{u"LIEFERSCHEIN"_s}},
        .dialogName = u"frmLieferscheinDruck"_s,
        .dialogTitel = u"Lieferschein - Druck"_s,
        .okText = u"Drucken"_s,
        .abbruchText = u"Abbruch"_s,
        // The pre-printed form is filled in Courier New 3.5 mm, whatever the
        // clerk's print font.
        .schrift = Druckschrift{.name = u"Courier New"_s, .hoehe = 3.5},
        .blattarten = {Blattart{.auftrag = {.name = u"Lieferschein - Druck"_s, .praefix = false},
                                .kopf = kopfPositionen(),
                                .posten = zeilenPositionen(),
                                // 38 rows of 4 mm from Y 1330.
                                .zeilen = {.zeilen = 38, .y = 1330, .hoehe = 40},
                                .schluss = bemerkungen()}},
        .kopienfolge = Kopienfolge::JeBeleg,
        .aufforderungen = {{.text = u"Bitte Lieferschein in den Drucker einlegen"_s}},
        .einstellungsMuster = {u"LIEFERSCHEIN*"_s},
    };
}
