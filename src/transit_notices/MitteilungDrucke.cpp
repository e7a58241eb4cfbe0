/*
 * Builds the print descriptions of three one-page forms. Each of the public functions collects
 * paper positions in a list, with mitteilungsFeld for a single value, untereinander for a run of
 * numbered lines and kreuzBei for a cross, and then hands the list to mitteilungEineSeite, which
 * wraps it into a Belegart::Druck. Nothing is printed here. The coordinates use the same scale as
 * the rectangles of the entry forms, so a box moved there has to be moved here as well.
 */
#include "transit_notices/Zollmitteilungen.h"

using namespace Qt::StringLiterals;

namespace {

const int mitteilungsTor = Druckposition::keinTor;
const Quelle mitteilungsKopf = Quelle::Kopf;
// The value at which a check field prints its cross on these three forms. The summary declaration
// tests for "J" instead, so the two must not be merged.
const QString mitteilungWahr = u"True"_s;

Druckposition mitteilungsFeld(const QString &name, int x, int y)
{
    return {.feld = name, .x = x, .y = y};
}

// One page per copy on the row of that name (made when missing), each copy
// a job of that title without the program's prefix, printed at once without
// a question.
Belegart::Druck mitteilungEineSeite(const QString &seitenart, const QString &auftrag, const QString &dialogName,
                          const QString &dialogTitel, const QList<Druckposition> &positionen)
{
    // The same page kind goes into the list of kinds and into the sheet that refers to it; if the
    // two texts differed, the sheet would name a kind that is not listed.
    return {.seitenarten = {Seitenart{seitenart}},
            .dialogName = dialogName,
            .dialogTitel = dialogTitel,
            .blattarten = {Blattart{.seitenart = seitenart, .auftrag = {auftrag, false}, .kopf = positionen}}};
}

} // namespace

Belegart::Druck NachweisRueckwareneigenschaftDruck()
{
    QList<Druckposition> p;
    p << untereinander(mitteilungsTor, mitteilungsKopf, u"ZollstelleNrDatum%1"_s, 1, 7, 1530, 150, 40);
    p << mitteilungsFeld(u"NaRue1"_s, 270, 550) << mitteilungsFeld(u"NaRue2"_s, 270, 630) << mitteilungsFeld(u"NaRue3"_s, 270, 720);
    // Two columns at x 270 and 1030 on two rows, the same two by two order as the check boxes of
    // box 4 on the entry form.
    p << kreuzBei(u"NaRue4_1"_s, mitteilungWahr, 270, 810) << kreuzBei(u"NaRue4_2"_s, mitteilungWahr, 1030, 810)
      << kreuzBei(u"NaRue4_3"_s, mitteilungWahr, 270, 900) << kreuzBei(u"NaRue4_4"_s, mitteilungWahr, 1030, 900);
    // The text starts 40 to the right of the cross on the same row, so the two do not overprint.
    p << kreuzBei(u"NaRue5_1"_s, mitteilungWahr, 270, 980) << mitteilungsFeld(u"NaRue5_2"_s, 310, 980);
    // NaRue6_1 belongs to the strip above box 6, from 1030 to 1130 on the entry form, and just the
    // cross at 1140 lies in box 6 itself. NaRue9_1 and NaRue9_2 are split in the same way.
    p << mitteilungsFeld(u"NaRue6_1"_s, 270, 1100) << kreuzBei(u"NaRue6_2"_s, mitteilungWahr, 270, 1140);
    p << kreuzBei(u"NaRue7_1"_s, mitteilungWahr, 270, 1240) << kreuzBei(u"NaRue7_2"_s, mitteilungWahr, 1030, 1240);
    p << kreuzBei(u"NaRue8"_s, mitteilungWahr, 270, 1320);
    p << mitteilungsFeld(u"NaRue9_1"_s, 270, 1420) << kreuzBei(u"NaRue9_2"_s, mitteilungWahr, 270, 1490);
    p << kreuzBei(u"NaRue10_1"_s, mitteilungWahr, 270, 1660) << kreuzBei(u"NaRue10_2"_s, mitteilungWahr, 1030, 1660);
    p << kreuzBei(u"NaRue11"_s, mitteilungWahr, 270, 1740);
    // The lines stand at 1920, 1960 and 2000, and the cross shares the row of the third one at the
    // right edge.
    p << untereinander(mitteilungsTor, mitteilungsKopf, u"NaRue12_%1"_s, 1, 3, 270, 1920, 40) << kreuzBei(u"NaRue12_4"_s, mitteilungWahr, 1780, 2000);
    p << kreuzBei(u"NaRue13"_s, mitteilungWahr, 270, 2080);
    p << untereinander(mitteilungsTor, mitteilungsKopf, u"NaRue14A_%1"_s, 1, 3, 270, 2200, 40);
    p << untereinander(mitteilungsTor, mitteilungsKopf, u"NaRue14B_%1"_s, 1, 3, 270, 2380, 40);
    p << mitteilungsFeld(u"NaRue14C_1"_s, 270, 2550);
    p << untereinander(mitteilungsTor, mitteilungsKopf, u"NaRue15A_%1"_s, 1, 6, 270, 2630, 40);
    p << kreuzBei(u"NaRue15B_1"_s, mitteilungWahr, 1280, 2680) << kreuzBei(u"NaRue15B_2"_s, mitteilungWahr, 1530, 2680)
      << kreuzBei(u"NaRue15B_3"_s, mitteilungWahr, 1780, 2680);
    p << untereinander(mitteilungsTor, mitteilungsKopf, u"NaRue15C_%1"_s, 1, 3, 1270, 2770, 40);
    return mitteilungEineSeite(u"Rueckwareneigenschaft"_s, u"Angaben zum Nachweis der Rückwareneigenschaft"_s,
                     u"TfrmNachwRueckEig_d"_s, u"ANGABEN ZUM NACHWEIS DER RÜCKWARENEIGENSCHAFT - DRUCK"_s, p);
}

// Goods line n of box 4 stands at y 760 + 40 (n - 1).
Belegart::Druck AnschreibungsmitteilungDruck()
{
    QList<Druckposition> p;
    p << kreuzBei(u"Ersatz"_s, mitteilungWahr, 1010, 305);
    p << untereinander(mitteilungsTor, mitteilungsKopf, u"BewilligNr%1"_s, 1, 4, 1510, 170, 40);
    p << mitteilungsFeld(u"AnschMit1_1"_s, 240, 400) << mitteilungsFeld(u"AnschMit1_2"_s, 240, 470) << mitteilungsFeld(u"AnschMit1_3"_s, 1260, 470);
    p << untereinander(mitteilungsTor, mitteilungsKopf, u"AnschMit2_%1"_s, 1, 3, 240, 560, 40);
    p << untereinander(mitteilungsTor, mitteilungsKopf, u"AnschMit3_%1"_s, 1, 3, 1260, 560, 40);
    // Three runs with equal start and step make a table of eleven rows. The number goes into the
    // middle of the name: row 3 is AnschMit4_3Pos, AnschMit4_3Ans and AnschMit4_3Waren, all at y
    // 840. Changing the range or step of one run alone would break the rows apart.
    p << untereinander(mitteilungsTor, mitteilungsKopf, u"AnschMit4_%1Pos"_s, 1, 11, 240, 760, 40);
    p << untereinander(mitteilungsTor, mitteilungsKopf, u"AnschMit4_%1Ans"_s, 1, 11, 340, 760, 40);
    p << untereinander(mitteilungsTor, mitteilungsKopf, u"AnschMit4_%1Waren"_s, 1, 11, 750, 760, 40);
    p << kreuzBei(u"AnschMit5_1"_s, mitteilungWahr, 240, 1325) << kreuzBei(u"AnschMit5_2"_s, mitteilungWahr, 750, 1325)
      << kreuzBei(u"AnschMit5_3"_s, mitteilungWahr, 1260, 1325) << kreuzBei(u"AnschMit5_4"_s, mitteilungWahr, 240, 1410);
    p << mitteilungsFeld(u"AnschMit5_5"_s, 750, 1410) << mitteilungsFeld(u"AnschMit6"_s, 240, 1490) << mitteilungsFeld(u"AnschMit7"_s, 240, 1580);
    p << untereinander(mitteilungsTor, mitteilungsKopf, u"AnschMit8_%1"_s, 1, 3, 240, 1660, 40);
    return mitteilungEineSeite(u"Anschreibungsmitteilung"_s, u"Anschreibungsmitteilung beim Anschreibeverfahren"_s,
                     u"TfrmAnschreibMit_d"_s, u"ANSCHREIBUNGSMITTEILUNG - DRUCK"_s, p);
}

Belegart::Druck GestellungAusfuhrsendungDruck()
{
    QList<Druckposition> p;
    p << kreuzBei(u"F1"_s, mitteilungWahr, 230, 535) << kreuzBei(u"F2"_s, mitteilungWahr, 740, 535);
    p << untereinander(mitteilungsTor, mitteilungsKopf, u"F%1"_s, 3, 5, 220, 630, 40);
    p << mitteilungsFeld(u"F6"_s, 220, 900) << mitteilungsFeld(u"F7"_s, 730, 900) << mitteilungsFeld(u"F8"_s, 1240, 900);
    // The start position belongs to the first number of the range, not to number 1: F9 stands at
    // 1060 and F13 at 1060 + 4 * 40 = 1220.
    p << untereinander(mitteilungsTor, mitteilungsKopf, u"F%1"_s, 9, 13, 220, 1060, 40);
    p << mitteilungsFeld(u"F14"_s, 220, 1640);
    return mitteilungEineSeite(u"GestellungAusfuhrsendung"_s, u"Gestellung Ausfuhrsendung"_s, u"TfrmGestAusfuhr_d"_s,
                     u"Gestellung Ausfuhrsendung - DRUCK"_s, p);
}
