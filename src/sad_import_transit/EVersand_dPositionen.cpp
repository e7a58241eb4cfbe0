/*
 * Lists where each field is printed on the sheets of a six-copy form set: the first page, the head
 * of a continuation sheet and the goods item on it. Small helpers fill in the source of an entry,
 * which is the header, a position or a named value, and the copies that carry it. On the first
 * page most entries also bear the number of their box as tor; the continuation lists use keinTor
 * throughout. Each list is built once, on first use, and handed out by reference.
 */
#include "private/EVersand_dTabellen.h"

#include "common/druck/Einheitspapierdruck.h"

namespace {

// Copies of the set that carry a box; none: all six.
const QList<int> ersteUndSechste{1, 6};
// Used for the A fields and box 54, which are left off copies 4 and 5.
const QList<int> ohneViertUndFuenft{1, 2, 3, 6};

// An omitted copy list stays empty, which means all six copies, so a field meant for copies 1 and
// 6 has to say so. The box number is passed separately and not read from the field name.
Druckposition versandKopf(int tor, const char *feld, int x, int y, QList<int> kopien = {})
{
    return {.tor = tor, .quelle = Quelle::Kopf, .feld = QString::fromLatin1(feld), .x = x, .y = y,
            .kopien = std::move(kopien)};
}

Druckposition versandPosten(int tor, const char *feld, int x, int y, QList<int> kopien = {}, double hoehe = 0)
{
    return {.tor = tor, .quelle = Quelle::Position, .feld = QString::fromLatin1(feld), .x = x, .y = y,
            .hoehe = hoehe, .kopien = std::move(kopien)};
}

// For values that are no column of a table, such as Nummer and Blatt on the continuation head.
// Such an entry has no box number and goes on all copies.
Druckposition versandWert(const char *name, int x, int y)
{
    return {.quelle = Quelle::Wert, .feld = QString::fromLatin1(name), .x = x, .y = y};
}

// A range of fields one under the other, on the given copies.
QList<Druckposition> versandUntereinander(int tor, Quelle quelle, const char *muster, int erste, int letzte, int x,
                                          int y, int abstand, const QList<int> &kopien = {}, double hoehe = 0)
{
    // untereinander takes no copy list, so the copies are set on each entry afterwards; an empty
    // list again means all six.
    QList<Druckposition> positionen =
        untereinander(tor, quelle, QString::fromLatin1(muster), erste, letzte, x, y, abstand, hoehe);
    for (Druckposition &position : positionen)
        position.kopien = kopien;
    return positionen;
}

constexpr int keinTor = Druckposition::keinTor;
// The A fields have no box number of their own; 0 keeps them apart from the numbered boxes and
// from keinTor.
constexpr int torA = 0;

} // namespace

const QList<Druckposition> &versandErsteSeite()
{
    // The lambda runs once and its result stays for the life of the program, so the returned
    // reference remains valid. A change to the list takes effect only in this initialiser.
    static const QList<Druckposition> positionen = [] {
        const QList<int> &nur16 = ersteUndSechste;
        QList<Druckposition> p;
        p << versandUntereinander(torA, Quelle::Kopf, "A%1", 1, 4, 1450, 110, 40, ohneViertUndFuenft);
        p << versandKopf(1, "F1_1", 1150, 160) << versandKopf(1, "f1_2", 1230, 160) << versandKopf(1, "f1_3", 1300, 160)
          << versandKopf(2, "f2_0", 650, 120);
        // f2_0 stands apart at the right, at 650; the numbered lines run below it from 220. Boxes
        // 8 and 14 are laid out the same way.
        p << versandUntereinander(2, Quelle::Kopf, "f2_%1", 1, 5, 220, 160, 40);
        p << versandKopf(3, "f3_1", 1140, 250) << versandKopf(3, "f3_2", 1220, 250) << versandKopf(4, "F4", 1295, 250)
          << versandKopf(5, "F5", 1150, 330) << versandKopf(6, "F6", 1300, 330) << versandKopf(7, "F7", 1500, 330, nur16)
          << versandKopf(8, "f8_0", 650, 375);
        p << versandUntereinander(8, Quelle::Kopf, "f8_%1", 1, 5, 220, 415, 40);
        p << versandKopf(11, "F11", 1320, 570, nur16) << versandKopf(14, "f14_0", 650, 630);
        p << versandUntereinander(14, Quelle::Kopf, "f14_%1", 1, 3, 220, 670, 40);
        p << versandKopf(15, "F15", 1140, 665) << versandKopf(16, "F16", 1140, 750, nur16)
          << versandKopf(17, "F17", 1595, 750) << versandKopf(17, "F17_1", 1850, 670, nur16)
          << versandKopf(19, "F19", 1050, 830) << versandKopf(20, "F20_1", 1140, 830, nur16)
          << versandKopf(20, "F20_2", 1240, 830, nur16) << versandKopf(21, "f21_1", 220, 910)
          << versandKopf(21, "f21_2", 1040, 910) << versandKopf(22, "F22_1", 1140, 910, nur16)
          << versandKopf(22, "F22_2", 1240, 910, nur16) << versandKopf(24, "F24_1", 1830, 910, nur16)
          << versandKopf(24, "F24_2", 1870, 910, nur16) << versandKopf(25, "F25", 210, 1000)
          << versandKopf(26, "F26", 460, 1000, nur16) << versandKopf(28, "F28", 1140, 1000, nur16)
          << versandKopf(29, "F29", 220, 1080, nur16);
        p << versandPosten(31, "f31_1", 780, 1145);
        p << versandUntereinander(31, Quelle::Position, "f31_%1", 2, 9, 235, 1185, 40);
        p << versandPosten(32, "pos", 1240, 1170) << versandPosten(33, "f33_1", 1370, 1170)
          << versandPosten(33, "f33_2", 1610, 1170) << versandPosten(34, "F34_1", 1400, 1260, nur16)
          << versandPosten(34, "F34_2", 1510, 1260, nur16) << versandPosten(35, "f35_1", 1600, 1250)
          << versandPosten(37, "F37_1", 1370, 1340, nur16) << versandPosten(37, "F37_2", 1500, 1340, nur16)
          << versandPosten(38, "f38", 1600, 1340) << versandPosten(40, "F40", 1370, 1425)
          << versandPosten(41, "f41_1", 1370, 1505, nur16);
        // On this page f44_3 to f44_6 come from the header, whereas versandFolgePosten takes f44_1
        // to f44_5 from the position. The two ranges must not be merged.
        p << versandUntereinander(44, Quelle::Kopf, "f44_%1", 3, 6, 235, 1560, 40);
        // kreuzBei is given no box number, so tor is set by hand before the entry joins the list;
        // otherwise the cross would not belong to box 44 like its neighbours. It prints an x when
        // f44_10 holds j.
        Druckposition kreuz44 = kreuzBei(QStringLiteral("f44_10"), QStringLiteral("j"), 230, 1605, QStringLiteral("x"));
        kreuz44.tor = 44;
        p << kreuz44;
        p << versandPosten(44, "Ret", 1360, 1590);
        p << einheitspapierWaehrung(44, 1360, 1690);
        p << versandPosten(46, "F46", 1690, 1675, nur16) << versandKopf(49, "F49", 1580, 1760, nur16)
          << versandKopf(50, "f50_1", 420, 2160) << versandKopf(50, "f50_2", 650, 2160);
        p << versandUntereinander(50, Quelle::Kopf, "f50_%1", 3, 5, 235, 2200, 40);
        p << versandKopf(50, "F50_6", 390, 2320) << versandKopf(50, "F40_7", 390, 2360);
        // The six columns are unevenly spaced, 285 between the first two and 300 between the next,
        // so they are listed instead of computed. The array must have one entry for each n from 1
        // to 6, read as x51[n - 1].
        const int x51[] = {235, 520, 820, 1140, 1430, 1750};
        for (int n = 1; n <= 6; ++n)
            p << Druckposition{.tor = 51, .quelle = Quelle::Kopf, .feld = QStringLiteral("F51_%1").arg(n),
                               .x = x51[n - 1], .y = 2440};
        p << versandKopf(52, "F52_1", 235, 2490) << versandKopf(52, "F52_2", 235, 2530)
          << versandKopf(52, "F52_3", 1350, 2520) << versandKopf(53, "F53", 1440, 2520);
        // The fb and D fields carry no box number. The fb lines go on copies 1 and 6 only, the D
        // lines on all six.
        p << versandUntereinander(keinTor, Quelle::Kopf, "fb%1", 1, 4, 1490, 1980, 40, nur16);
        p << versandKopf(keinTor, "D1", 530, 2575) << versandKopf(keinTor, "D2", 200, 2615)
          << versandKopf(keinTor, "D3", 450, 2655) << versandKopf(keinTor, "D4", 250, 2700)
          << versandKopf(keinTor, "D5", 300, 2740) << versandKopf(keinTor, "D6", 250, 2780);
        p << versandKopf(54, "f54_1", 1400, 2610, ohneViertUndFuenft);
        p << versandUntereinander(54, Quelle::Kopf, "f54_%1", 2, 5, 1400, 2740, 40, ohneViertUndFuenft);
        return p;
    }();
    return positionen;
}

const QList<Druckposition> &versandFolgeKopf()
{
    static const QList<Druckposition> positionen = [] {
        // Nummer and Blatt are values, not header fields. Blatt stands to the left of f3_2, where
        // the first page prints f3_1 from the header.
        QList<Druckposition> p{versandWert("Nummer", 820, 60)};
        p << versandUntereinander(keinTor, Quelle::Kopf, "A%1", 1, 2, 1450, 170, 40, ohneViertUndFuenft);
        p << versandKopf(keinTor, "F1_1", 1140, 110) << versandKopf(keinTor, "f1_2", 1230, 110)
          << versandKopf(keinTor, "f1_3", 1290, 110) << versandKopf(keinTor, "f2_0", 650, 100);
        // The head is shorter than on the first page: three numbered lines of box 2 instead of
        // five, and A1 and A2 instead of A1 to A4.
        p << versandUntereinander(keinTor, Quelle::Kopf, "f2_%1", 1, 3, 210, 140, 40);
        p << versandWert("Blatt", 1150, 220) << versandKopf(keinTor, "f3_2", 1225, 220);
        return p;
    }();
    return positionen;
}

const QList<Druckposition> &versandFolgePosten()
{
    static const QList<Druckposition> positionen = [] {
        const QList<int> &nur16 = ersteUndSechste;
        // This list is not the first page's block moved up. f33_2 goes on copies 1 and 6 here but
        // on all six there, and f35_2 appears only here, so a change to one list does not carry
        // over to the other.
        QList<Druckposition> p{versandPosten(keinTor, "f31_1", 740, 280)};
        // The even step ends with f31_6 at 480; f31_7 follows at 510, only 30 lower, so the last
        // three lines are placed singly.
        p << versandUntereinander(keinTor, Quelle::Position, "f31_%1", 2, 6, 210, 320, 40);
        p << versandPosten(keinTor, "f31_7", 210, 510) << versandPosten(keinTor, "f31_8", 210, 550)
          << versandPosten(keinTor, "f31_9", 210, 590) << versandPosten(keinTor, "pos", 1250, 300)
          << versandPosten(keinTor, "f33_1", 1380, 300) << versandPosten(keinTor, "f33_2", 1580, 300, nur16)
          << versandPosten(keinTor, "F34_1", 1380, 380, nur16) << versandPosten(keinTor, "F34_2", 1500, 380, nur16)
          << versandPosten(keinTor, "f35_1", 1600, 380) << versandPosten(keinTor, "f35_2", 1890, 380, nur16)
          << versandPosten(keinTor, "F37_1", 1380, 470, nur16) << versandPosten(keinTor, "F37_2", 1500, 470, nur16)
          << versandPosten(keinTor, "f38", 1600, 470) << versandPosten(keinTor, "F40", 1390, 560)
          << versandPosten(keinTor, "f41_1", 1380, 640, nur16);
        // Five lines from 650 to 810, the only entries in this list given a height, 3; the empty
        // braces before it stand for all copies.
        p << versandUntereinander(keinTor, Quelle::Position, "f44_%1", 1, 5, 210, 650, 40, {}, 3);
        p << versandPosten(keinTor, "Ret", 1360, 720) << einheitspapierWaehrung(keinTor, 1360, 830)
          << versandPosten(keinTor, "F46", 1680, 800, nur16);
        return p;
    }();
    return positionen;
}
