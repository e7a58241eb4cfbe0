/*
 * Describes where each value lands when a T2L is printed and hands that description to the shared
 * printing code as one Belegart::Druck; nothing is printed here. The helpers build lists of
 * Druckposition entries, each naming a source, a field and a place. Item 1 sits in the list of the
 * first sheet, while continuation sheets keep their head and a repeatable item block in separate
 * lists. T2LDruck starts from einheitspapierDruck, overrides its settings for this form and puts
 * the three lists into sheet kinds 0 and 1.
 */
#include "transit_notices/EinheitspapierT2L.h"

#include "common/druck/Einheitspapierdruck.h"
#include "common/druck/TfrmBelegdruck.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int keinTor = Druckposition::keinTor;

Druckposition t2lKopf(const QString &feld, int x, int y)
{
    // Designated initialisers must follow the declaration order of Druckposition; members left out
    // keep their defaults.
    return {.quelle = Quelle::Kopf, .feld = feld, .x = x, .y = y};
}

Druckposition t2lPosten(const QString &feld, int x, int y)
{
    return {.quelle = Quelle::Position, .feld = feld, .x = x, .y = y};
}

// Sheet 1: the header and item 1, x and y in 0.1 mm from the sheet's
// top-left. F52_2 is kept but never printed; item 1's F44_7 has no place
// on this sheet.
QList<Druckposition> t2lErsteSeite()
{
    const Quelle kopf = Quelle::Kopf;
    const Quelle posten = Quelle::Position;
    QList<Druckposition> p;
    p << t2lKopf(u"F1_1"_s, 1120, 110) << t2lKopf(u"F1_2"_s, 1220, 110) << t2lKopf(u"F2_1"_s, 620, 100);
    // The two numbers after the pattern are the first and last line, both included, followed by x,
    // the first y and the step. F2_2 to F2_6 land at x 210 and y 140, 180, 220, 260 and 300.
    p << untereinander(keinTor, kopf, u"F2_%1"_s, 2, 6, 210, 140, 40);
    p << t2lKopf(u"F3_1"_s, 1120, 220) << t2lKopf(u"F3_2"_s, 1190, 220) << t2lKopf(u"F4"_s, 1260, 220)
      << t2lKopf(u"F5"_s, 1120, 310) << t2lKopf(u"F6"_s, 1260, 310) << t2lKopf(u"F8_1"_s, 620, 350);
    p << untereinander(keinTor, kopf, u"F8_%1"_s, 2, 6, 210, 390, 40);
    p << t2lKopf(u"F14_1"_s, 620, 610);
    p << untereinander(keinTor, kopf, u"F14_%1"_s, 2, 4, 210, 650, 40);
    p << t2lKopf(u"F15"_s, 1120, 650) << t2lKopf(u"F17"_s, 1570, 730) << t2lKopf(u"F18_1"_s, 210, 820)
      << t2lKopf(u"F18_2"_s, 920, 820) << t2lKopf(u"F19"_s, 1020, 820) << t2lKopf(u"F21_1"_s, 210, 900)
      << t2lKopf(u"F21_2"_s, 1020, 900) << t2lKopf(u"F25"_s, 200, 980) << t2lKopf(u"F27_1"_s, 660, 980)
      << t2lKopf(u"F27_2"_s, 1020, 980);
    // From here to F44_6 the source is the item, although the whole list becomes the sheet's head.
    // That is how item 1 gets onto sheet 1 without a posten block.
    p << untereinander(keinTor, posten, u"F31_%1"_s, 1, 8, 210, 1160, 40);
    p << t2lPosten(u"Pos"_s, 1220, 1160) << t2lPosten(u"F33"_s, 1350, 1160) << t2lPosten(u"F35"_s, 1580, 1240)
      << t2lPosten(u"F38"_s, 1580, 1320) << t2lPosten(u"F40"_s, 1350, 1400);
    p << untereinander(keinTor, posten, u"F44_%1"_s, 1, 5, 210, 1510, 40);
    p << t2lPosten(u"F44_6"_s, 1660, 1570);
    p << t2lKopf(u"F55_1"_s, 350, 1710) << t2lKopf(u"F55_2"_s, 550, 1750) << t2lKopf(u"F55_3"_s, 280, 1800)
      << t2lKopf(u"F55_4"_s, 650, 1800) << t2lKopf(u"F55_5"_s, 1260, 1710) << t2lKopf(u"F55_6"_s, 1470, 1750)
      << t2lKopf(u"F55_7"_s, 1200, 1800) << t2lKopf(u"F55_8"_s, 1560, 1800);
    p << t2lKopf(u"F50_1"_s, 630, 2140);
    p << untereinander(keinTor, kopf, u"F50_%1"_s, 2, 4, 210, 2180, 40);
    p << t2lKopf(u"F50_5"_s, 400, 2300) << t2lKopf(u"F50_6"_s, 400, 2340);
    // The columns are not evenly spaced, so their x values are listed, one for each stelle of the
    // loop. stelle 3 puts F51_3_1 at 810, 2400 and F51_3_2 at 810, 2440.
    const int stellenX[] = {210, 510, 810, 1110, 1420, 1730};
    for (int stelle = 1; stelle <= 6; ++stelle) {
        p << t2lKopf(QStringLiteral("F51_%1_1").arg(stelle), stellenX[stelle - 1], 2400)
          << t2lKopf(QStringLiteral("F51_%1_2").arg(stelle), stellenX[stelle - 1], 2440);
    }
    p << t2lKopf(u"F52_1"_s, 210, 2510) << t2lKopf(u"F52_3"_s, 1350, 2510) << t2lKopf(u"F53"_s, 1430, 2510)
      << t2lKopf(u"F54_1"_s, 1350, 2600);
    p << untereinander(keinTor, kopf, u"F54_%1"_s, 2, 6, 1350, 2680, 40);
    return p;
}

// The head of a continuation sheet, with the sheet's number.
QList<Druckposition> t2lFolgeKopf()
{
    QList<Druckposition> p;
    p << t2lKopf(u"F1_1"_s, 1140, 120) << t2lKopf(u"F1_2"_s, 1230, 120) << t2lKopf(u"F2_1"_s, 660, 90);
    p << untereinander(keinTor, Quelle::Kopf, u"F2_%1"_s, 2, 4, 220, 130, 40);
    // Quelle::Wert marks a value that is no record field. It takes the place left of F3_2 that
    // F3_1 has on sheet 1.
    p << Druckposition{.quelle = Quelle::Wert, .feld = u"Blatt"_s, .x = 1140, .y = 200}
      << t2lKopf(u"F3_2"_s, 1210, 200);
    return p;
}

// An item's block on a continuation sheet (its first slot; the others lie
// 595 lower each).
QList<Druckposition> t2lFolgePosten()
{
    QList<Druckposition> p;
    // The block runs from y 290 down to F44_5 at 800, which is less than the slot distance, so
    // slots do not overlap. In the second slot F31_1 falls at 885.
    p << untereinander(keinTor, Quelle::Position, u"F31_%1"_s, 1, 8, 220, 290, 40);
    p << t2lPosten(u"Pos"_s, 1240, 290) << t2lPosten(u"F33"_s, 1360, 290) << t2lPosten(u"F35"_s, 1590, 370)
      << t2lPosten(u"F38"_s, 1590, 460) << t2lPosten(u"F40"_s, 1360, 550);
    p << untereinander(keinTor, Quelle::Position, u"F44_%1"_s, 1, 5, 220, 640, 40);
    p << t2lPosten(u"F44_6"_s, 1680, 710) << t2lPosten(u"F44_7"_s, 1370, 770);
    return p;
}

} // namespace

// Onto the form set only: one prompt before sheet 1 and the printer set-up
// for it; continuation sheets follow without a prompt on their own row's
// printer and offsets, each sheet's copies before the next.
Belegart::Druck T2LDruck()
{
    Belegart::Druck druck = einheitspapierDruck(T2LSeiteErste, T2LSeiteFolge, u"Einheitspapier T2L"_s);
    druck.dialogName = u"frmEinT2LPrint"_s;
    druck.dialogTitel = u"Druck Einheitspapier T2L"_s;
    // With medien emptied there is no medium to choose from, and -1 matches no list index.
    druck.medien = {};
    druck.medium = 0;
    druck.weissesPapier = -1;
    druck.ohneDruckerFuerAlle = true;
    druck.blattwahl = Blattwahl::VonEinmal;
    druck.abstand = {595};
    // Both sheet kinds must already exist after einheitspapierDruck, since they are only indexed
    // here: 0 is the first sheet, 1 the continuation.
    druck.blattarten[0].kopf = t2lErsteSeite();
    druck.blattarten[1].kopf = t2lFolgeKopf();
    druck.blattarten[1].posten = t2lFolgePosten();
    druck.aufforderungen = {Aufforderung{.text = u"Bitte Formular Einheitspapier T2L in den Drucker einlegen!"_s,
                                         .blaetter = Aufforderung::Blaetter::Erstes,
                                         .druckerWahl = true,
                                         .abbruchSchliesst = false}};
    return druck;
}
