/*
 * Describes how the supplementary sheet is printed onto its pre-printed form. One function lists
 * the place of every entry, and EinheitZusatzDruck wraps that list with the page kind, the
 * dialog's texts, the job name and the prompt. All entries go in as the head part, since the sheet
 * has no lines. The coordinates share their unit and origin with the boxes in EinheitZusatzFelder,
 * so a moved box has to be changed in both places.
 */
#include "sad_import_transit/EinheitZusatz.h"

using namespace Qt::StringLiterals;

namespace {

// A tick of the sheet prints as a small "x" where its field is set.
Druckposition einheitZusatzKreuz(const QString &feld, int x, int y)
{
    // The field is compared with the text "True", the stored form of a set tick, so an empty or
    // different value prints no x.
    return kreuzBei(feld, u"True"_s, x, y, u"x"_s);
}

Druckposition einheitZusatzFeld(const QString &feld, int x, int y)
{
    // Names no source and relies on the default of Druckposition, while the rows built with
    // untereinander are given kopf explicitly.
    return {.feld = feld, .x = x, .y = y};
}

// Only the entries: the form "Aktive Veredelung" is pre-printed. Every
// text whole on one line, 4 mm high.
QList<Druckposition> einheitZusatzPositionen()
{
    const Quelle kopf = Quelle::Kopf;
    const int tor = Druckposition::keinTor;
    QList<Druckposition> p;
    p << einheitZusatzKreuz(u"F0_1"_s, 230, 300) << einheitZusatzKreuz(u"F0_2"_s, 735, 300);
    // Seven lines from 130 to 370. The next row does the same for FZ_1 to FZ_7 at x 1500, so equal
    // numbers stand side by side.
    p << untereinander(tor, kopf, u"FV_%1"_s, 1, 7, 990, 130, 40);
    p << untereinander(tor, kopf, u"FZ_%1"_s, 1, 7, 1500, 130, 40);
    p << einheitZusatzFeld(u"F1_1"_s, 230, 460) << einheitZusatzFeld(u"F2_1"_s, 990, 460)
      << einheitZusatzKreuz(u"F3_1"_s, 1505, 470) << einheitZusatzKreuz(u"F3_2"_s, 1755, 470);
    // Fifteen lines: F4_15 lands at 580 + 14 * 40 = 1140, inside the box that the entry form draws
    // from 520 to 1200.
    p << untereinander(tor, kopf, u"F4_%1"_s, 1, 15, 230, 580, 40);
    p << einheitZusatzFeld(u"F5_1"_s, 380, 1270) << einheitZusatzFeld(u"F5_2a"_s, 550, 1320)
      << einheitZusatzFeld(u"F5_2b"_s, 830, 1320);
    p << einheitZusatzFeld(u"F6_1a"_s, 1070, 1270) << einheitZusatzFeld(u"F6_1b"_s, 1945, 1270)
      << einheitZusatzFeld(u"F6_2a"_s, 1070, 1320) << einheitZusatzFeld(u"F6_2b"_s, 1945, 1320);
    p << einheitZusatzKreuz(u"F7_1"_s, 230, 1400) << einheitZusatzKreuz(u"F7_2"_s, 480, 1400)
      << einheitZusatzKreuz(u"F7_3"_s, 730, 1400) << einheitZusatzKreuz(u"F8_1"_s, 990, 1400);
    p << einheitZusatzKreuz(u"F9_1a"_s, 230, 1485);
    p << untereinander(tor, kopf, u"F9_1b_%1"_s, 1, 3, 230, 1570, 40);
    p << untereinander(tor, kopf, u"F10_%1"_s, 1, 3, 1500, 1570, 40);
    p << einheitZusatzKreuz(u"F11_1"_s, 230, 1740) << einheitZusatzKreuz(u"F11_2"_s, 990, 1740);
    p << einheitZusatzFeld(u"F12_1"_s, 1500, 1820);
    p << einheitZusatzKreuz(u"F13_1a"_s, 230, 1910) << einheitZusatzKreuz(u"F13_1b"_s, 735, 1910)
      << einheitZusatzFeld(u"F13_2"_s, 990, 1910) << einheitZusatzFeld(u"F14_1"_s, 1800, 1910);
    p << einheitZusatzFeld(u"F15_1"_s, 1500, 1990);
    p << untereinander(tor, kopf, u"F16_%1"_s, 1, 2, 230, 2280, 40);
    p << untereinander(tor, kopf, u"F17_%1"_s, 1, 2, 1300, 2280, 40);
    // The extensions are two lines each, with the new period at x 230 and the date and signature
    // at 740. The second extension stands 120 lower: 2455 and 2495, then 2575 and 2615.
    p << untereinander(tor, kopf, u"FW_1a_%1"_s, 1, 2, 230, 2455, 40);
    p << untereinander(tor, kopf, u"FW_1b_%1"_s, 1, 2, 740, 2455, 40);
    p << untereinander(tor, kopf, u"FW_2a_%1"_s, 1, 2, 230, 2575, 40);
    p << untereinander(tor, kopf, u"FW_2b_%1"_s, 1, 2, 740, 2575, 40);
    p << untereinander(tor, kopf, u"FW_3_%1"_s, 1, 4, 230, 2710, 40);
    return p;
}

} // namespace

// One page per copy, each its own job, after the prompt to insert the form
// and the printer set-up; a cancelled prompt leaves the dialog open.
Belegart::Druck EinheitZusatzDruck()
{
    // The prompt's abbruchSchliesst decides what a cancel does to the dialog, and druckerWahl asks
    // for the printer set-up along with it.
    return {
        .seitenarten = {Seitenart{u"ZUSATZBL - EINHEITSPAPIER"_s}},
        .dialogName = u"FormEinheitZusatz_Druck"_s,
        .dialogTitel = u"Druck Einheitspapier"_s,
        .blattarten = {Blattart{.auftrag = {u"Zusatzblatt zum Einheitspapier"_s},
                                .kopf = einheitZusatzPositionen(),
                                .fortschritt = {10, 40, 60, 90, 100}}},
        .aufforderungen = {Aufforderung{.text = u"Bitte Formular \"Aktive Veredelung\" in den Drucker einlegen!"_s,
                                        .druckerWahl = true,
                                        .abbruchSchliesst = false}},
    };
}
