/*
 * Draws the complete CMR form for blank paper. CmrFormular records the rules through cmrLinien and
 * the wording through cmrBeschriftung into one Linierung, which it keeps and returns on each call.
 * The drawing contains no data of a note; that comes from the position lists, which use the same
 * coordinates in 0.1 mm. Whoever moves a rule has to check the captions here and the fields there.
 */
#include "transport/CmrDruck.h"

#include "common/druck/Linierung.h"
#include "platform/print/Canvas.h"

namespace {

// A box caption: the number bold 3.5 mm, the title regular 2 mm right where
// the number ends.
void kastenTitel(Linierung &l, int x, int y, const QString &nummer, const QString &titel = {})
{
    // No canvas exists yet while the form is being recorded, so the step is stored and run later.
    // It must capture by value, because the strings passed in are gone by then.
    l.zeichnung([=](print::Canvas &canvas) {
        canvas.setFont(QStringLiteral("Arial"), 3.5, print::FontStyle::Bold);
        canvas.textOut(x, y, nummer);
        // Boxes 22, 23 and 27 have a number only. The canvas is then left in bold 3.5, otherwise
        // in regular 2, which is why text after a caption sets its own font again.
        if (titel.isEmpty())
            return;
        // The width has to be measured before the font changes, while the bold one is still set.
        // The blank at the end of a number such as "16 " is measured too and makes the gap: a
        // width of 50 at x 190 would put the title at 240.
        const int ende = x + canvas.textWidth(nummer);
        canvas.setFont(QStringLiteral("Arial"), 2);
        canvas.textOut(ende, y, titel);
    });
}

// Rectangles are given as left, top, right, bottom, vertical rules as x, top, bottom, and
// horizontal rules as y, left, right. The pen set by stift applies to the shapes chained after it.
void cmrLinien(Linierung &l)
{
    l.stift(2)
        .rechtecke({{170, 120, 2020, 2900}})
        .senkrechte({{1090, 120, 370}})
        .waagrechte({{370, 170, 1090}});
    // The heavier frame around boxes 16 to 18. Its lower edge at 1110 is also the top of the goods
    // table on the right, so the thinner rule at 1110 below covers only the left half.
    l.stift(4).rechtecke({{1090, 370, 2020, 1110}});
    // The verticals at 1310, 1540 and 1770 run from the goods table on through box 19 to 1950.
    // They separate boxes 10 to 12 above and the columns for sender, currency and consignee below,
    // so moving one changes both tables.
    l.stift(2)
        .waagrechte({{880, 1090, 2020},
                     {620, 170, 2020}, {1990, 170, 2020}, {2120, 170, 2020}, {2370, 170, 2020}, {2840, 170, 2020},
                     {790, 170, 1090}, {960, 170, 1090}, {1110, 170, 1090}, {1610, 170, 1090}, {1730, 170, 1090},
                     {1950, 170, 1090}})
        .senkrechte({{1310, 1110, 1950}, {1540, 1110, 1950}, {1770, 1110, 1950}});
    // Four rules divide the dangerous goods row between 1610 and 1730 into five cells.
    l.stift(1).senkrechte({{360, 1610, 1730}, {470, 1610, 1730}, {690, 1610, 1730}, {830, 1610, 1730}});
    // Box 19.
    l.stift(4).rechtecke({{1090, 1610, 2020, 1950}});
    // These three cross the whole of box 19 and set off its heading, the subtotal and the total.
    l.stift(2).waagrechte({{1655, 1090, 2020}, {1740, 1090, 2020}, {1908, 1090, 2020}});
    // The thin rules between the single charges start at 1310 and leave the column of row names
    // open.
    l.stift(1).waagrechte({{1700, 1310, 2020}, {1782, 1310, 2020}, {1824, 1310, 2020}, {1866, 1310, 2020}});
    // Box 14: seven thin lines 0.5 mm apart.
    l.stift(1).waagrechte({{1955, 430, 690}, {1960, 430, 690}, {1965, 430, 690}, {1970, 430, 690},
                           {1975, 430, 690}, {1980, 430, 690}, {1985, 430, 690},
                           {1955, 760, 2020}, {1960, 760, 2020}, {1965, 760, 2020}, {1970, 760, 2020},
                           {1975, 760, 2020}, {1980, 760, 2020}, {1985, 760, 2020}});
    // Boxes 15 and 20, 21 and 24, 23.
    l.stift(2).senkrechte({{1090, 1990, 2120}});
    // The rule at 2160 ends at 1440, where box 24 begins.
    l.stift(1).waagrechte({{2033, 1090, 2020}, {2076, 1090, 2020}, {2160, 170, 1440}});
    // The short vertical closes box 24 on the left only down to 2205. From there to 2370 the right
    // side of box 23's frame continues it, just as that frame's top continues the rule at 2205
    // from x 750.
    l.stift(2).waagrechte({{2205, 170, 750}}).senkrechte({{1440, 2120, 2205}});
    l.stift(4).rechtecke({{750, 2205, 1440, 2370}});
    // Box 25.
    l.stift(1).senkrechte({{470, 2420, 2670}, {725, 2420, 2670}});
    // The pallets block.
    l.stift(2).senkrechte({{880, 2370, 2840}, {1460, 2370, 2840}});
    // Sender and consignee each get four columns and five rows below the block's heading. The
    // inner verticals on the right are those on the left plus 560 (1120 and 1680, 1230 and 1790,
    // 1340 and 1900), although the blocks themselves start 580 apart, at 880 and 1460. The lowest
    // row, from 2650 to 2700, has no caption.
    l.stift(1)
        .waagrechte({{2440, 880, 2020}, {2490, 880, 2020}, {2540, 880, 2020}, {2595, 880, 2020}, {2650, 880, 2020},
                     {2700, 880, 2020}})
        .senkrechte({{1120, 2440, 2700}, {1230, 2440, 2700}, {1340, 2440, 2700}, {1680, 2440, 2700},
                     {1790, 2440, 2700}, {1900, 2440, 2700}});
    // Left block below box 25.
    l.stift(2).waagrechte({{2460, 170, 880}, {2670, 170, 880}, {2710, 170, 870}});
    // Between the heavier rules at 2460 and 2670 these four make five rows for the distances,
    // which the verticals at 470 and 725 split into from, to and km.
    l.stift(1).waagrechte({{2500, 170, 880}, {2542, 170, 880}, {2584, 170, 880}, {2626, 170, 880}});
    // Box 27.
    l.stift(1)
        .senkrechte({{310, 2710, 2840}, {670, 2710, 2840}})
        .waagrechte({{2750, 170, 880}, {2792, 170, 880}});
    // The permit squares.
    l.stift(2).rechtecke({{1135, 2860, 1170, 2895}, {1415, 2860, 1450, 2895}, {1645, 2860, 1680, 2895},
                          {1825, 2860, 1860, 2895}});
}

// Captions mostly sit 2 to 5 below the rule that tops their box, for instance 122 under the rule
// at 120 and 375 under the heavy one at 370.
void cmrBeschriftung(Linierung &l)
{
    kastenTitel(l, 190, 122, QStringLiteral("1 "), QStringLiteral("Absender (Name, Anschrift, Land)"));
    l.schrift(2.5, true).texte({{1160, 150, QStringLiteral("INTERNATIONALER")}, {1160, 180, QStringLiteral("FRACHTBRIEF")}});
    l.schrift(2).texte({{1160, 260, QStringLiteral("Diese Beförderung unterliegt trotz einer")},
                        {1160, 280, QStringLiteral("gegenteiligen Abmachung den Bestim-")},
                        {1160, 300, QStringLiteral("mungen des Übereinkommens über den")},
                        {1160, 320, QStringLiteral("Beförderungsvertrag im internationalen")},
                        {1160, 340, QStringLiteral("Straßengüterverkehr (CMR).")}});
    kastenTitel(l, 190, 372, QStringLiteral("2 "), QStringLiteral("Empfänger (Name, Anschrift, Land)"));
    kastenTitel(l, 1100, 375, QStringLiteral("16 "), QStringLiteral("Frachtführer (Name, Anschrift, Land)"));
    kastenTitel(l, 190, 622, QStringLiteral("3 "), QStringLiteral("Auslieferungsort des Gutes"));
    kastenTitel(l, 1100, 622, QStringLiteral("17 "),
                QStringLiteral("Nachfolgende Frachtführer (Name, Anschrift, Land)"));
    kastenTitel(l, 190, 792, QStringLiteral("4 "), QStringLiteral("Ort und Tag der Übernahme des Gutes"));
    kastenTitel(l, 1100, 882, QStringLiteral("18 "), QStringLiteral("Vorbehalte und Bemerkungen der Frachtführer"));
    kastenTitel(l, 190, 962, QStringLiteral("5 "), QStringLiteral("Beigefügte Dokumente"));
    // Boxes 6 to 9 have captions of their own but no rules between them, as the goods lines fill
    // them with the single field C6.
    kastenTitel(l, 190, 1112, QStringLiteral("6 "), QStringLiteral("Kennzeichen und Nummern"));
    kastenTitel(l, 480, 1112, QStringLiteral("7 "), QStringLiteral("Anzahl der Packstücke"));
    kastenTitel(l, 740, 1112, QStringLiteral("8 "), QStringLiteral("Art der Verpackung"));
    kastenTitel(l, 980, 1112, QStringLiteral("9 "), QStringLiteral("Bezeichnung des Gutes*"));
    kastenTitel(l, 1325, 1112, QStringLiteral("10 "), QStringLiteral("Statistiknummer"));
    kastenTitel(l, 1545, 1112, QStringLiteral("11 "), QStringLiteral("Bruttogewicht in kg"));
    kastenTitel(l, 1780, 1112, QStringLiteral("12 "), QStringLiteral("Umfang in m³"));
    // The small names stand left of the data: "Ort" and "Land" at x 190 for C3_1 and C3_2 at 300,
    // and in box 4 "Ort", "Land" and "Datum" for C4_1 to C4_3 at 320.
    l.schrift(2).texte({{190, 675, QStringLiteral("Ort")}, {190, 715, QStringLiteral("Land")},
                        {190, 845, QStringLiteral("Ort")}, {190, 880, QStringLiteral("Land")},
                        {190, 925, QStringLiteral("Datum")},
                        {180, 1612, QStringLiteral("UN-Nummer")},
                        {370, 1612, QStringLiteral("Bez.")}, {370, 1632, QStringLiteral("s.Nr.9")},
                        {480, 1612, QStringLiteral("Gefahrzettelmuster-Nr.")},
                        {700, 1612, QStringLiteral("Verp.-Gruppe")},
                        {840, 1612, QStringLiteral("Tunnelbeschränkungscode")}});
    // Printed in front of the field CBUC, which starts at x 230 on the same height.
    l.schrift(3.3, true).text(180, 1670, QStringLiteral("UN"));
    kastenTitel(l, 1092, 1612, QStringLiteral("19 "), QStringLiteral("Zu zahlen vom:"));
    // The first three texts head the columns between the verticals; the others name the rows, each
    // 2 to 3 below its rule. The last name takes two lines, at 1910 and 1928.
    l.schrift(2).texte({{1350, 1622, QStringLiteral("Absender")}, {1590, 1622, QStringLiteral("Währung")},
                        {1800, 1622, QStringLiteral("Empfänger")},
                        {1095, 1657, QStringLiteral("Fracht")}, {1095, 1702, QStringLiteral("Ermäßigungen")},
                        {1095, 1742, QStringLiteral("Zwischensumme")}, {1095, 1785, QStringLiteral("Zuschläge")},
                        {1095, 1826, QStringLiteral("Nebengebühren")}, {1095, 1868, QStringLiteral("Sonstiges")},
                        {1095, 1910, QStringLiteral("Zu zahlende Gesamt-")}, {1095, 1928, QStringLiteral("summe")}});
    kastenTitel(l, 190, 1732, QStringLiteral("13 "),
                QStringLiteral("Anweisungen des Absenders (Zoll- und sonstige amtliche Behandlung) Sondervorschriften"));
    kastenTitel(l, 190, 1952, QStringLiteral("14 "), QStringLiteral("Rückerstattung"));
    kastenTitel(l, 190, 1992, QStringLiteral("15 "), QStringLiteral("Frachtzahlungsanweisungen"));
    kastenTitel(l, 1092, 1992, QStringLiteral("20 "), QStringLiteral("Besondere Vereinbarungen"));
    kastenTitel(l, 190, 2122, QStringLiteral("21 "), QStringLiteral("Ausgefertigt in"));
    kastenTitel(l, 1450, 2122, QStringLiteral("24 "), QStringLiteral("Gut empfangen"));
    kastenTitel(l, 190, 2207, QStringLiteral("22"));
    kastenTitel(l, 760, 2207, QStringLiteral("23"));
    // The signature captions at 2320 leave room above for two printed lines, at 2245 and 2285, in
    // each of boxes 22 to 24.
    l.schrift(2).texte({{190, 2035, QStringLiteral("Frei")}, {180, 2077, QStringLiteral("Unfrei")},
                        {910, 2122, QStringLiteral("am ")}, {1820, 2122, QStringLiteral("Datum")},
                        {1650, 2162, QStringLiteral("am")},
                        {190, 2320, QStringLiteral("Unterschrift und Stempel des Absenders")},
                        {760, 2320, QStringLiteral("Unterschrift und Stempel des Frachtführers")},
                        {1450, 2320, QStringLiteral("Unterschrift und Stempel des Empfängers")}});
    kastenTitel(l, 190, 2372, QStringLiteral("25 "), QStringLiteral("Angaben zur Ermittlung der Entfernung"));
    l.schrift(2).texte({{300, 2420, QStringLiteral("von")}, {600, 2420, QStringLiteral("bis")},
                        {800, 2420, QStringLiteral("km")}});
    l.schrift(2.5, true).texte({{890, 2390, QStringLiteral("Paletten-Absender")},
                                {1470, 2390, QStringLiteral("Paletten-Empfänger")}});
    // "Kein" at 2442 and "Tausch" at 2466 form one heading in two lines for the third column; the
    // fourth is headed "Tausch" alone.
    l.schrift(2.5).texte({{890, 2450, QStringLiteral("Art")}, {1470, 2450, QStringLiteral("Art")},
                          {1125, 2450, QStringLiteral("Anzahl")}, {1685, 2450, QStringLiteral("Anzahl")},
                          {1240, 2442, QStringLiteral("Kein")}, {1800, 2442, QStringLiteral("Kein")},
                          {1240, 2466, QStringLiteral("Tausch")}, {1800, 2466, QStringLiteral("Tausch")},
                          {1350, 2450, QStringLiteral("Tausch")}, {1910, 2450, QStringLiteral("Tausch")},
                          {890, 2510, QStringLiteral("Euro-Palette")}, {1470, 2510, QStringLiteral("Euro-Palette")},
                          {890, 2560, QStringLiteral("Gitterbox-Palette")},
                          {1470, 2560, QStringLiteral("Gitterbox-Palette")},
                          {890, 2610, QStringLiteral("Einfach-Palette")}, {1470, 2610, QStringLiteral("Einfach-Palette")}});
    kastenTitel(l, 190, 2672, QStringLiteral("26 "), QStringLiteral("Vertragspartner des Frachtführers "));
    l.schrift(2).texte({{890, 2712, QStringLiteral("Bestätigung des Empfängers/Datum/Unterschrift")},
                        {1470, 2712, QStringLiteral("Bestätigung des Fahrers/Datum/Unterschrift")}});
    kastenTitel(l, 190, 2712, QStringLiteral("27"));
    l.schrift(2).texte({{390, 2715, QStringLiteral("Amtl. Kennzeichen")}, {710, 2715, QStringLiteral("Nutzlast in kg")},
                        {220, 2760, QStringLiteral("Kfz")}, {190, 2800, QStringLiteral("Anhänger")}});
    // Each permit name starts 50 right of the left edge of its square, so "National" at 1185
    // belongs to the square at 1135. A moved square takes its name and its cross in
    // CmrGenehmigungPositionen with it.
    l.schrift(3).texte({{195, 2860, QStringLiteral("Benutzte Gen.-Nr.")}, {1185, 2860, QStringLiteral("National")},
                        {1465, 2860, QStringLiteral("Bilateral")}, {1695, 2860, QStringLiteral("EG")},
                        {1875, 2860, QStringLiteral("CEMT")}});
    // The caption of the note's number, which only blank paper carries.
    l.schrift(2.5).text(1550, 160, QStringLiteral("Nr.:"));
}

} // namespace

// The CMR form on blank paper, drawn under the data of every sheet.
const Linierung &CmrFormular()
{
    // Recorded once, on the first call, and only read afterwards, so sheets and jobs can share it.
    static const Linierung formular = [] {
        Linierung l;
        cmrLinien(l);
        cmrBeschriftung(l);
        return l;
    }();
    return formular;
}
