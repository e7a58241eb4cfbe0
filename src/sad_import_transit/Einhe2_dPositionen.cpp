/*
 * Lays out the printed import declaration as fixed tables in which each entry names a source, a
 * field of it and a place on the paper. Small builders turn field names and coordinates into
 * entries, and four functions assemble them: the first page takes the head and one item in a
 * single list, while a continuation sheet is split into its head, its item part and its tax
 * blocks. Each table is built on the first call, kept in a function-local static and handed out by
 * constant reference, so it holds field names and places but no data of a declaration.
 */
#include "private/Einhe2_dTabellen.h"

#include "common/druck/Einheitspapierdruck.h"

#include <utility>

namespace {

Druckposition einfuhrFeld(Quelle quelle, const char *feld, int x, int y)
{
    // Members left out keep their defaults, so alignment, height and condition are set only by the
    // builders that need them. The designated names must follow the member order of Druckposition
    // or the code does not compile.
    return {.quelle = quelle, .feld = QString::fromLatin1(feld), .x = x, .y = y};
}

// Fields side by side at one height: (field, x).
QList<Druckposition> einfuhrNebeneinander(Quelle quelle, std::initializer_list<std::pair<const char *, int>> felder,
                                          int y)
{
    // Keeps the order of the braces. {{"F3_1", 1150}, {"F3_2", 1220}} with y 220 gives two
    // entries, both at height 220.
    QList<Druckposition> positionen;
    for (const auto &[feld, x] : felder)
        positionen << einfuhrFeld(quelle, feld, x, y);
    return positionen;
}

// An amount of the item, ending at x; "0,00" leaves it empty.
Druckposition einfuhrBetrag(const QString &feld, int x, int y)
{
    // The condition tests the same field that is printed, against the text "0,00" with its decimal
    // comma. An amount stored in another spelling of zero does not match that text.
    return {.quelle = Quelle::Position,
            .feld = feld,
            .x = x,
            .y = y,
            .ausrichtung = Ausrichtung::Rechts,
            .bedingung = {.art = Bedingung::Art::Ungleich, .quelle = Quelle::Position, .feld = feld,
                          .wert = QStringLiteral("0,00")}};
}

// The columns of a box 47 block: the tax type, base, rate and amount (the
// last three ending at their x) and the method of payment.
struct Abgabenspalten
{
    // The blocks are passed as five bare numbers in this order. As all five are int, swapping two
    // members would still compile and would move columns on the paper.
    int art;
    int basis;
    int satz;
    int betrag;
    int zahlungsart;
};

// Shared by the tax type column of box 47 and that of the sheet's summary, so both print at one
// height; the other columns leave the height at its default.
constexpr double steuerartHoehe = 3.5;

// The item's eight tax lines from y, 40 apart, and its total.
QList<Druckposition> einfuhrAbgaben(const Abgabenspalten &x, int y, int summeY)
{
    QList<Druckposition> p;
    for (int n = 1; n <= 8; ++n) {
        const int zeile = y + 40 * (n - 1);
        const auto feld = [n](int spalte) { return QStringLiteral("F47_%1_%2").arg(spalte).arg(n); };
        p << Druckposition{.quelle = Quelle::Position, .feld = feld(1), .x = x.art, .y = zeile,
                           .hoehe = steuerartHoehe};
        // Base and rate are set without the "0,00" condition that the amount gets through
        // einfuhrBetrag, so a rate of zero is not held back here.
        p << Druckposition{.quelle = Quelle::Position, .feld = feld(2), .x = x.basis, .y = zeile,
                           .ausrichtung = Ausrichtung::Rechts};
        p << Druckposition{.quelle = Quelle::Position, .feld = feld(3), .x = x.satz, .y = zeile,
                           .ausrichtung = Ausrichtung::Rechts};
        p << einfuhrBetrag(feld(4), x.betrag, zeile);
        p << Druckposition{.quelle = Quelle::Position, .feld = feld(5), .x = x.zahlungsart, .y = zeile};
    }
    p << einfuhrBetrag(QStringLiteral("F47_summ"), x.betrag, summeY);
    return p;
}

} // namespace

const QList<Druckposition> &einfuhrErsteSeite()
{
    // The lambda runs once, on the first call, and the list then lives until the program ends, so
    // callers may keep the reference.
    static const QList<Druckposition> positionen = [] {
        constexpr Quelle kopf = Quelle::Kopf;
        constexpr Quelle posten = Quelle::Position;
        QList<Druckposition> p;
        p << einfuhrNebeneinander(kopf, {{"F1_1", 1150}, {"F1_2", 1245}}, 120);
        p << einfuhrFeld(kopf, "F2_0", 650, 100);
        // Five fields below each other: F2_1 at 140, then every 40 down to F2_5 at 300.
        p << untereinander(Druckposition::keinTor, kopf, QStringLiteral("F2_%1"), 1, 5, 220, 140, 40);
        p << einfuhrNebeneinander(kopf, {{"F3_1", 1150}, {"F3_2", 1220}}, 220);
        p << einfuhrFeld(kopf, "F5", 1150, 300) << einfuhrFeld(kopf, "F7", 1500, 300);
        p << einfuhrFeld(kopf, "F8_0", 650, 350);
        p << untereinander(Druckposition::keinTor, kopf, QStringLiteral("F8_%1"), 1, 5, 220, 390, 40);
        p << einfuhrFeld(kopf, "F11_1", 1320, 550) << einfuhrFeld(kopf, "F14_0", 650, 610);
        p << untereinander(Druckposition::keinTor, kopf, QStringLiteral("F14_%1"), 1, 3, 220, 650, 40);
        p << einfuhrNebeneinander(kopf, {{"F15", 1150}, {"F15_1", 1620}, {"F17_1", 1960}}, 640);
        p << einfuhrFeld(kopf, "F16", 1150, 730);
        p << einfuhrNebeneinander(kopf, {{"F18_1", 220}, {"F18_2", 935}, {"F19", 1050}, {"F20_1", 1150},
                                         {"F20_2", 1260}},
                                  810);
        p << einfuhrNebeneinander(kopf, {{"F21_1", 220}, {"F21_2", 1035}, {"F22_1", 1150}, {"F22_2", 1260},
                                         {"F30", 1590}, {"F24_1", 1840}, {"F24_2", 1880}},
                                  895);
        p << einfuhrNebeneinander(kopf, {{"F25", 220}, {"F26", 450}, {"F27_1", 680}, {"F27_2", 1050}, {"F28", 1150}},
                                  980);
        p << einfuhrNebeneinander(kopf, {{"F29", 220}, {"F30_1", 680}}, 1060);

        // From here the item is the source. Several field names occur in both records, so the
        // source, not the name, decides which value is printed.
        p << einfuhrFeld(posten, "F31_1", 790, 1120);
        p << untereinander(Druckposition::keinTor, posten, QStringLiteral("F31_%1"), 2, 9, 240, 1160, 40);
        p << einfuhrNebeneinander(posten, {{"POS", 1250}, {"F33_1", 1380}, {"F33_2", 1600}, {"F33_5", 1700},
                                           {"F33_4", 1805}, {"F33_3", 1930}},
                                  1145);
        p << einfuhrNebeneinander(posten, {{"F34_1", 1400}, {"F35_1", 1610}, {"F35_2", 1750}, {"F36_1", 1900}}, 1230);
        p << einfuhrNebeneinander(posten, {{"F37_1", 1380}, {"F37_2", 1510}, {"F38", 1610}, {"F39_1", 1900}}, 1315);
        p << einfuhrFeld(posten, "F40_1", 1400, 1400);
        p << einfuhrNebeneinander(posten, {{"F41_1", 1400}, {"F42", 1670}}, 1475);

        // Box 44: the declaration's entries, then the item's.
        p << einfuhrNebeneinander(kopf, {{"F44_1", 470}, {"F44_2", 750}, {"F44_0", 850}, {"F44_3", 1110},
                                         {"F44_4", 1110}},
                                  1520);
        p << einfuhrFeld(kopf, "F44_5", 240, 1600);
        // The spacing alternates between 32 and 33, which the fixed whole step of untereinander
        // cannot give, so the five heights are listed.
        const int zeilen44[] = {1530, 1562, 1595, 1627, 1660};
        // F44_1 to F44_5 exist in the head as well and were placed above with kopf; these take the
        // item's fields of the same names.
        for (int n = 1; n <= 5; ++n)
            p << Druckposition{.quelle = posten, .feld = QStringLiteral("F44_%1").arg(n), .x = 240,
                               .y = zeilen44[n - 1]};
        // The x appears when F44_10 holds "j", not the "True" that the ticks of the supplementary
        // sheet are compared with.
        p << kreuzBei(QStringLiteral("F44_10"), QStringLiteral("j"), 260, 1480, QStringLiteral("x"));
        p << einheitspapierWaehrung(Druckposition::keinTor, 1360, 1630) << einfuhrFeld(posten, "F46", 1670, 1650);
        p << einfuhrNebeneinander(kopf, {{"F48_1", 1130}, {"F49", 1590}}, 1740);
        p << untereinander(Druckposition::keinTor, kopf, QStringLiteral("FB%1"), 1, 7, 1580, 1820, 40);
        // The type starts at 240, base, rate and amount end at 560, 810 and 1070, and the method
        // of payment starts at 1080, just right of the amount. The lines run from 1755 to 2035 and
        // the total stands at 2075.
        p << einfuhrAbgaben({240, 560, 810, 1070, 1080}, 1755, 2075);
        // Comes from Quelle::Wert instead of a record, as do "Nummer" and "Blatt" on the
        // continuation sheet, so the name must match the one under which the print supplies it.
        p << einfuhrFeld(Quelle::Wert, "OrtUndDatum", 1380, 2595);
        // Starts at F54_2, which prints at 2680; F54_1 has no place of its own in this table.
        p << untereinander(Druckposition::keinTor, kopf, QStringLiteral("F54_%1"), 2, 5, 1380, 2680, 40);
        return p;
    }();
    return positionen;
}

const QList<Druckposition> &einfuhrFolgeKopf()
{
    static const QList<Druckposition> positionen = [] {
        constexpr Quelle kopf = Quelle::Kopf;
        QList<Druckposition> p{einfuhrFeld(Quelle::Wert, "Nummer", 800, 50)};
        p << einfuhrNebeneinander(kopf, {{"F8_0", 630}, {"F1_1", 1150}, {"F1_2", 1260}}, 100);
        // Three lines of box 8 at 140, 180 and 220, where the first page has five; a fourth at 260
        // would run into the item part, which begins at 270.
        p << untereinander(Druckposition::keinTor, kopf, QStringLiteral("F8_%1"), 1, 3, 220, 140, 40);
        p << einfuhrFeld(Quelle::Wert, "Blatt", 1160, 220) << einfuhrFeld(kopf, "F3_2", 1250, 220);
        return p;
    }();
    return positionen;
}

const QList<Druckposition> &einfuhrFolgePosten()
{
    static const QList<Druckposition> positionen = [] {
        constexpr Quelle posten = Quelle::Position;
        // One set of places for an item, whereas einfuhrFolgeAbgaben holds a separate tax block
        // for each of three places.
        QList<Druckposition> p{einfuhrFeld(posten, "F31_1", 770, 270)};
        // The step is 35 here, not the 40 of the first page: F31_9 lands at 355 + 7 * 35 = 600 and
        // stays clear of box 44, which starts at 660.
        p << untereinander(Druckposition::keinTor, posten, QStringLiteral("F31_%1"), 2, 9, 220, 355, 35);
        p << einfuhrNebeneinander(posten, {{"POS", 1260}, {"F33_1", 1380}, {"F33_2", 1620}, {"F33_5", 1720},
                                           {"F33_4", 1820}, {"F33_3", 1940}},
                                  300);
        p << einfuhrNebeneinander(posten, {{"F34_1", 1400}, {"F35_1", 1610}, {"F35_2", 1800}, {"F36_1", 1910}}, 380);
        p << einfuhrNebeneinander(posten, {{"F37_1", 1380}, {"F37_2", 1520}, {"F38", 1610}, {"F39_1", 1910}}, 470);
        p << einfuhrFeld(posten, "F40_1", 1390, 560);
        p << einfuhrNebeneinander(posten, {{"F41_1", 1390}, {"F42", 1690}}, 645);
        // The fifth line of box 44 has no room here.
        p << untereinander(Druckposition::keinTor, posten, QStringLiteral("F44_%1"), 1, 4, 220, 660, 40);
        p << einfuhrFeld(posten, "F46", 1690, 810) << einheitspapierWaehrung(Druckposition::keinTor, 1380, 815);
        return p;
    }();
    return positionen;
}

// The outer list is ordered by the item's place on the sheet: index 0 is the upper left block, 1
// the upper right, 2 the lower left. The lower right quarter holds the summary, which belongs to
// index 0. Changing the order would print an item's taxes in another item's block.
const QList<QList<Druckposition>> &einfuhrFolgeAbgaben()
{
    static const QList<QList<Druckposition>> stellen = [] {
        QList<Druckposition> erste = einfuhrAbgaben({220, 560, 810, 1060, 1090}, 2100, 2420);
        // The sheet's summary, carried by its first item.
        for (int n = 1; n <= 8; ++n) {
            const int zeile = 2530 + 40 * (n - 1);
            erste << Druckposition{.quelle = Quelle::Position, .feld = QStringLiteral("F48_1_%1").arg(n), .x = 1150,
                                   .y = zeile, .hoehe = steuerartHoehe};
            // In the summary the amount is column 2 and the method of payment column 3, unlike box
            // 47, where they are columns 4 and 5.
            erste << einfuhrBetrag(QStringLiteral("F48_2_%1").arg(n), 1480, zeile);
            erste << Druckposition{.quelle = Quelle::Position, .feld = QStringLiteral("F48_3_%1").arg(n), .x = 1505,
                                   .y = zeile};
        }
        erste << einfuhrBetrag(QStringLiteral("G_summe"), 1480, 2850);
        return QList<QList<Druckposition>>{
            erste,
            einfuhrAbgaben({1140, 1450, 1700, 1970, 1990}, 2095, 2415),
            einfuhrAbgaben({220, 560, 810, 1060, 1090}, 2530, 2855),
        };
    }();
    return stellen;
}
