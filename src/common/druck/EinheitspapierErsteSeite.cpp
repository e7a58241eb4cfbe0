// Sheet 1 of the single administrative document on blank paper, box by
// box, in the order the form is drawn: the thin ruling, the strong ruling,
// the dashed and dotted runs, then the captions.
#include "common/druck/Einheitspapierformular.h"

namespace {

// Rectangles are written as left, top, right, bottom; waagrechte takes y, then the x where the
// line starts and ends; senkrechte takes x, then the two y. So {1110, 220, 1145} is a horizontal
// line at y 1110 from x 220 to x 1145. The names passed to stueck are the boxes a line belongs to,
// and a line between two boxes names both.
void ersteSeiteDuenn(Formularstuecke &f)
{
    // Boxes 2, 8 and 14 are stacked: each rectangle starts at the y where the one above ends (350,
    // then 605), so moving such an edge means changing both rectangles.
    f.stueck({"2"}).stift(1).rechtecke({{220, 95, 1145, 350}});
    f.stueck({"8"}).stift(1).rechtecke({{220, 350, 1145, 605}});
    f.stueck({"14"}).stift(1).rechtecke({{220, 605, 1145, 775}});
    // Boxes 18 and 19 have no rectangle of their own. They fill the strip between the lower edge
    // of box 14 at y 775 and this upper edge at y 860, and the strong line at x 1035 divides them.
    f.stueck({"21"}).stift(1).rechtecke({{220, 860, 1145, 940}});
    // One rectangle for three boxes; the dividers follow separately, a strong one at x 445 and a
    // thin one at x 680.
    f.stueck({"25", "26", "27"}).stift(1).rechtecke({{220, 940, 1145, 1030}});
    f.stueck({"29", "30"}).stift(1).rechtecke({{220, 1030, 1145, 1110}});
    // An edge of a rectangle that also borders a neighbour is drawn again as a piece naming both
    // sides. Here the lower edge of 29 and 30 becomes the upper edge of 31 as well, so both places
    // must change together.
    f.stueck({"29", "30", "31"}).stift(1).waagrechte({{1110, 220, 1145}});
    // The right edge at x 1910 divides box 12 from box 13. Box 13 lies beyond it and takes its
    // upper and lower edges from the lines at y 520 and 605 that run on to x 2040.
    f.stueck({"10", "11", "12", "13"}).stift(1).rechtecke({{1145, 520, 1910, 605}});
    f.stueck({"16"}).stift(1).rechtecke({{1145, 690, 1600, 775}});
    f.stueck({"15", "16"}).stift(1).waagrechte({{690, 1145, 1600}});
    f.stueck({"16", "17"}).stift(1).senkrechte({{1600, 690, 775}});
    f.stueck({"41"}).stift(1).rechtecke({{1370, 1455, 1680, 1540}});
    f.stueck({"40", "41"}).stift(1).waagrechte({{1455, 1370, 1680}});
    // Box 31 ends at y 1480, so it shares just the top 25 units of the left edge of box 41, which
    // itself runs from 1455 to 1540.
    f.stueck({"31", "41"}).stift(1).senkrechte({{1370, 1455, 1480}});
    // Encloses the rows of the table: the column headings stand above y 1765, and the caption for
    // the sum stands below y 2090.
    f.stueck({"47"}).stift(1).rechtecke({{220, 1765, 1130, 2090}});

    f.stueck({"28", "31", "32", "33"}).stift(1).waagrechte({{1110, 1145, 2040}});
    f.stueck({"17", "20"}).stift(1).waagrechte({{775, 1600, 2040}});
    f.stueck({"33", "35", "36"}).stift(1).waagrechte({{1200, 1600, 2040}});
    f.stueck({"38", "39", "40"}).stift(1).waagrechte({{1370, 1600, 2040}});
    f.stueck({"44", "46"}).stift(1).waagrechte({{1620, 1680, 2040}});
    f.stueck({"51", "52", "53"}).stift(1).waagrechte({{2475, 60, 2040}});
    f.stueck({"52", "53", "D", "54"}).stift(1).waagrechte({{2560, 60, 2040}});
    f.stueck({"20", "22", "23", "24"}).stift(1).waagrechte({{860, 1145, 2040}});
    f.stueck({"22", "23", "24", "28"}).stift(1).waagrechte({{940, 1145, 2040}});
    f.stueck({"3", "4", "A", "5", "6", "7"}).stift(1).waagrechte({{270, 1145, 2040}});
    f.stueck({"5", "6", "7", "9"}).stift(1).waagrechte({{350, 1145, 2040}});
    // The line at y 1110 crosses the sheet in four parts: x 60 to 140 here, 140 to 220 as the foot
    // of the strong margin column, then 220 to 1145 and 1145 to 2040.
    f.stueck({"Rand"}).stift(1).waagrechte({{1110, 60, 140}});
    f.stueck({"31", "44"}).stift(1).waagrechte({{1480, 60, 1370}});
    f.stueck({"40", "42"}).stift(1).waagrechte({{1455, 1680, 2040}});
    f.stueck({"42", "43", "44"}).stift(1).waagrechte({{1540, 1680, 2040}});
    f.stueck({"35", "36", "38", "39"}).stift(1).waagrechte({{1285, 1600, 2040}});
    // Starts at x 1310 because the strong ruling draws the stretch from 1250 to 1310 for the small
    // field of box 32.
    f.stueck({"33", "34"}).stift(1).waagrechte({{1200, 1310, 1600}});
    f.stueck({"44", "46", "47", "48", "49"}).stift(1).waagrechte({{1705, 60, 2040}});
    f.stueck({"47", "B", "50"}).stift(1).waagrechte({{2140, 60, 1450}});
    f.stueck({"48", "49", "B"}).stift(1).waagrechte({{1790, 1130, 2040}});
    f.stueck({"51"}).stift(1).waagrechte({{2300, 60, 220}});
    f.stueck({"50", "51"}).stift(1).waagrechte({{2390, 220, 1450}});
    f.stueck({"9", "12", "13"}).stift(1).waagrechte({{520, 1500, 2040}});
    f.stueck({"12", "13", "15a", "17a"}).stift(1).waagrechte({{605, 1500, 2040}});
    f.stueck({"15"}).stift(1).waagrechte({{605, 1145, 1600}});

    f.stueck({"26", "27"}).stift(1).senkrechte({{680, 940, 1030}});
    f.stueck({"29", "30"}).stift(1).senkrechte({{680, 1030, 1110}});
    // Begins 20 units below the upper edge of the box at y 1110, leaving a gap there; the same
    // line in box 44 starts 20 below y 1480.
    f.stueck({"31"}).stift(1).senkrechte({{220, 1130, 1480}});
    f.stueck({"35", "36"}).stift(1).senkrechte({{1910, 1200, 1285}});
    f.stueck({"38", "39"}).stift(1).senkrechte({{1910, 1285, 1370}});
    // Ends at y 1455, where the rectangle of box 41 takes over the same x down to 1540.
    f.stueck({"31", "33", "34", "37", "40"}).stift(1).senkrechte({{1370, 1110, 1455}});
    f.stueck({"33"}).stift(1).senkrechte({{1600, 1150, 1200}, {1705, 1150, 1200}, {1805, 1130, 1200}, {1930, 1130, 1200}});
    f.stueck({"44"}).stift(1).senkrechte({{220, 1500, 1705}});
    f.stueck({"47"}).stift(1).senkrechte({{220, 1720, 2140}});
    f.stueck({"50", "51", "52"}).stift(1).senkrechte({{220, 2140, 2560}});
    f.stueck({"3"}).stift(1).senkrechte({{1210, 230, 270}});
    f.stueck({"6", "7"}).stift(1).senkrechte({{1505, 270, 350}});
    // Short ticks standing on the lower edge at y 690. They fence in the small letters of the
    // captions: "a" at x 1603 sits between the box's left edge at 1600 and the tick at 1620, "b"
    // at x 1725 between 1720 and 1740.
    f.stueck({"15a"}).stift(1).senkrechte({{1620, 670, 690}, {1720, 650, 690}, {1740, 670, 690}});
    f.stueck({"17a"}).stift(1).senkrechte({{1850, 670, 690}, {1940, 650, 690}, {1960, 670, 690}});
    f.stueck({"22", "23"}).stift(1).senkrechte({{1600, 860, 940}});
    f.stueck({"24"}).stift(1).senkrechte({{1880, 900, 940}});
    // The first three column lines stop at y 2090, above the row for the sum. The one at x 1080
    // goes on to 2140, so the last column stays separate in that row too.
    f.stueck({"47"}).stift(1).senkrechte({{320, 1720, 2090}, {570, 1720, 2090}, {825, 1720, 2090}, {1080, 1720, 2140}});
    f.stueck({"47", "48", "B"}).stift(1).senkrechte({{1130, 1705, 2140}});
    f.stueck({"48", "49"}).stift(1).senkrechte({{1600, 1705, 1790}});
    // Five dividers make six fields between x 220 and x 2040, each about 300 wide, starting 10
    // units below the line at y 2390.
    f.stueck({"51"}).stift(1).senkrechte(
        {{520, 2400, 2475}, {830, 2400, 2475}, {1140, 2400, 2475}, {1450, 2400, 2475}, {1750, 2400, 2475}});
    f.stueck({"D", "54"}).stift(1).senkrechte({{1370, 2560, 2900}});
    // Ticks for the letters "a" and "b" as in box 15a, here on the lower edge at y 1285.
    f.stueck({"34"}).stift(1).senkrechte({{1400, 1265, 1285}, {1490, 1245, 1285}, {1520, 1265, 1285}});
    f.stueck({"37"}).stift(1).senkrechte({{1490, 1320, 1370}});
    f.stueck({"44", "46"}).stift(1).senkrechte({{1680, 1620, 1705}});
    f.stueck({"37", "40"}).stift(1).waagrechte({{1370, 1370, 1600}});
    f.stueck({"37", "38"}).stift(1).senkrechte({{1600, 1285, 1370}});
}

// The parameter stark is the pen width for the strong lines. Many of them lie on stretches the
// thin ruling has already drawn, so a changed coordinate usually has a counterpart in
// ersteSeiteDuenn.
void ersteSeiteStark(Formularstuecke &f, int stark)
{
    // The margin column, cut by the two lines into a field at the top (y 97 to 180), a long one in
    // the middle and one at the bottom (1030 to 1110). The rotated text of einheitspapierRand at x
    // 160 falls inside it.
    f.stueck({"Rand"}).stift(stark).rechtecke({{140, 97, 220, 1110}}).waagrechte({{180, 140, 220}, {1030, 140, 220}});
    f.stueck({"1"}).stift(stark).rechtecke({{1145, 60, 1450, 180}});
    f.stueck({"37"}).stift(stark).rechtecke({{1370, 1285, 1600, 1370}});
    // Half a frame for a small field in the lower left corner of the box, x 220 to 290 and y 1000
    // to 1030. It stays open at the top, as do the similar corner fields below.
    f.stueck({"25"}).stift(stark).waagrechte({{1030, 220, 290}}).senkrechte({{290, 1000, 1030}});
    // The corner field ends at x 1250 so that the second caption line, "land" at x 1260, stands
    // beside it.
    f.stueck({"10"}).stift(stark).waagrechte({{605, 1145, 1250}}).senkrechte({{1145, 520, 605}, {1250, 565, 605}});
    f.stueck({"11"}).stift(stark).waagrechte({{605, 1320, 1425}}).senkrechte({{1425, 560, 605}});
    f.stueck({"10", "11"}).stift(stark).senkrechte({{1320, 520, 605}});
    f.stueck({"15a", "17a", "17"}).stift(stark).waagrechte({{690, 1600, 2040}});
    f.stueck({"18", "19"}).stift(stark).waagrechte({{860, 930, 1145}});
    // Two corner fields, one at each end of the lower edge; their uprights at x 1250 and x 1980
    // follow further down as a piece of their own.
    f.stueck({"20"}).stift(stark).waagrechte({{860, 1145, 1250}, {860, 1980, 2040}});
    f.stueck({"21"}).stift(stark).waagrechte({{940, 1035, 1145}});
    f.stueck({"22"}).stift(stark).waagrechte({{940, 1145, 1250}});
    f.stueck({"24"}).stift(stark).waagrechte({{940, 1830, 1930}});
    f.stueck({"26"}).stift(stark).waagrechte({{1030, 445, 525}});
    f.stueck({"32"}).stift(stark).waagrechte({{1200, 1250, 1310}});
    f.stueck({"44"}).stift(stark).waagrechte({{1620, 1680, 1770}});
    f.stueck({"52"}).stift(stark).waagrechte({{2560, 1370, 1450}});
    f.stueck({"15", "15a"}).stift(stark).senkrechte({{1600, 605, 690}});
    f.stueck({"15a", "17a"}).stift(stark).senkrechte({{1830, 605, 690}});
    f.stueck({"23", "24"}).stift(stark).senkrechte({{1830, 860, 940}});
    f.stueck({"18"}).stift(stark).senkrechte({{930, 820, 860}});
    f.stueck({"18", "19"}).stift(stark).senkrechte({{1035, 775, 860}});
    f.stueck({"21"}).stift(stark).senkrechte({{1035, 900, 940}});
    // One line serves two pairs of neighbours: 19 and 20 down to y 860, then 21 and 22 down to y
    // 940.
    f.stueck({"19", "20", "21", "22"}).stift(stark).senkrechte({{1145, 775, 940}});
    f.stueck({"20"}).stift(stark).senkrechte({{1980, 820, 860}, {1250, 820, 860}});
    f.stueck({"22"}).stift(stark).senkrechte({{1250, 900, 940}});
    f.stueck({"31", "32"}).stift(stark).senkrechte({{1250, 1110, 1200}});
    f.stueck({"24"}).stift(stark).senkrechte({{1930, 900, 940}});
    f.stueck({"25", "26"}).stift(stark).senkrechte({{445, 940, 1030}});
    f.stueck({"26"}).stift(stark).senkrechte({{520, 1000, 1030}});
    f.stueck({"32"}).stift(stark).senkrechte({{1310, 1160, 1200}});
    f.stueck({"34"}).stift(stark).senkrechte({{1370, 1200, 1280}});
    f.stueck({"52"}).stift(stark).senkrechte({{1370, 2520, 2560}});
    f.stueck({"34", "35"}).stift(stark).senkrechte({{1600, 1200, 1280}});
    f.stueck({"44"}).stift(stark).senkrechte({{1680, 1580, 1620}, {1770, 1540, 1620}});
    f.stueck({"52", "53"}).stift(stark).senkrechte({{1450, 2475, 2560}});

    // From here on the pen is 1 whatever stark is. These thin lines come after the strong ones in
    // the drawing order.
    f.stueck({"A", "4"}).stift(1).senkrechte({{1450, 30, 270}});
    f.stueck({"1"}).stift(1).senkrechte({{1230, 105, 180}});
    // Starts inside box 1 as its second divider, then separates 3 from 4 below y 180 and 5 from 6
    // below y 270.
    f.stueck({"1", "3", "4", "5", "6"}).stift(1).senkrechte({{1300, 105, 350}});
    f.stueck({"11", "12"}).stift(1).senkrechte({{1500, 520, 605}});
    f.stueck({"37"}).stift(1).senkrechte({{1490, 1320, 1370}});
}

// A run is given by its starting point, the number of strokes, the direction, the stroke length
// and the gap. Its end is not stated but follows from the count, so other lengths in Linierung
// need new counts here, or the runs no longer meet the solid lines.
void ersteSeiteStriche(Formularstuecke &f)
{
    constexpr auto waagrecht = Linierung::Richtung::Waagrecht;
    constexpr auto senkrecht = Linierung::Richtung::Senkrecht;
    constexpr int strich = Linierung::strich;
    constexpr int strichAbstand = Linierung::strichAbstand;
    constexpr int punkt = Linierung::punkt;
    constexpr int punktAbstand = Linierung::punktAbstand;
    // The dashes at y 2140 and y 2390 carry on solid lines that end at x 1450, where the upright
    // run forms the left side of the box.
    f.stueck({"C"})
        .stift(1)
        .striche(1450, 2140, 29, waagrecht, strich, strichAbstand)
        .striche(1450, 2390, 29, waagrecht, strich, strichAbstand)
        .striche(1450, 2140, 13, senkrecht, strich, strichAbstand);
    // Divides box 28 inside, level with the lower edge of boxes 25 to 27.
    f.stueck({"28"}).stift(1).striche(1145, 1030, 112, waagrecht, punkt, punktAbstand);
    // Dots form the top and left side; the right side at x 1680 and the foot at y 1705 are solid
    // lines of the thin ruling. The upright run starts 4 units lower so that the corner is not
    // dotted twice.
    f.stueck({"45"})
        .stift(1)
        .striche(1370, 1620, 39, waagrecht, punkt, punktAbstand)
        .striche(1370, 1624, 10, senkrecht, punkt, punktAbstand);
}

void ersteSeiteBeschriftung(Formularstuecke &f)
{
    // Box 1 stays out of the list below because its number is part of the text and both are set
    // bold in a larger size.
    f.stueck({"1"}).schrift(2.5, true).text(1160, 70, QStringLiteral("1   A N M E L D U N G"));
    // Each entry holds the box name, the place of its number and the captions with their own
    // places. The entries for 15a and 17a end with the plain numbers 15 and 17, while their names
    // keep them apart from the boxes 15 and 17. Boxes 12, 36, 42, 43 and 45 are ruled but have no
    // entry.
    f.beschriften({
        {"2", {250, 110}, {{270, 110, "Versender / Ausführer"}, {600, 110, "Nr."}}},
        {"3", {1155, 190}, {{1175, 190, "Vordrucke"}}},
        {"4", {1310, 190}, {{1330, 190, "Ladeliste"}}},
        {"5", {1150, 275}, {{1170, 275, "Positionen"}}},
        {"6", {1310, 275}, {{1330, 275, "Packst. insge."}}},
        {"7", {1520, 275}, {{1540, 275, "Bezugsnummer"}}},
        {"8", {250, 360}, {{270, 360, "Empfänger"}, {600, 360, "Nr."}}},
        {"9", {1150, 360}, {{1170, 360, "Verantwortlicher für den Zahlungsverkehr"}, {1630, 360, "Nr."}}},
        {"10", {1150, 530}, {{1180, 530, "Erstes Best."}, {1260, 570, "land"}}},
        {"11", {1330, 530}, {{1360, 530, "Handels-"}, {1430, 570, "land"}}},
        {"13", {1920, 530}, {{1950, 530, "G.L.P."}}},
        {"14", {230, 615}, {{270, 615, "Anmelder / Vertreter"}, {600, 615, "Nr."}}},
        {"15", {1150, 615}, {{1190, 615, "Versendungs-/Ausfuhrland"}}},
        {"15a", {1610, 615}, {{1640, 615, "Vers./Ausf.L.Code"}, {1603, 660, "a"}, {1725, 660, "b"}}, 2.2, "15"},
        {"17a", {1845, 615}, {{1870, 615, "Bestimm.L.Code"}, {1835, 660, "a"}, {1945, 660, "b"}}, 2.2, "17"},
        {"16", {1150, 700}, {{1190, 700, "Ursprungsland"}}},
        {"17", {1605, 700}, {{1640, 700, "Bestimmungsland"}}},
        {"18", {230, 785}, {{270, 785, "Kennzeichen und Staatszugehörigkeit des Beförderungsmittels beim Abgang"}}},
        {"19", {1050, 785}, {{1080, 785, "Ctr."}}},
        {"20", {1150, 785}, {{1190, 785, "Lieferbedingung"}}},
        {"21", {230, 870}, {{270, 870, "Kennz. und Staatszuge. des grenzüber. aktiven Beförderungsmittels"}}},
        {"22", {1150, 870}, {{1180, 870, "Währung u. in Rechn. gestel. Gesamtbetr."}}},
        {"23", {1605, 870}, {{1630, 870, "Umrechnungskurs"}}},
        {"24", {1840, 870}, {{1870, 870, "Art des"}, {1935, 910, "Geschäfts"}}},
        {"25", {230, 950}, {{270, 950, "Verkehrszweig an"}, {310, 980, "der Grenze"}}},
        {"26", {460, 950}, {{490, 950, "Inländerischer Ver-"}, {550, 980, "kehrszweig"}}},
        {"27", {700, 950}, {{730, 950, "Ladeort"}}},
        {"28", {1150, 950}, {{1190, 950, "Finanz- und Bankangaben"}}},
        {"29", {230, 1040}, {{270, 1040, "Ausgangszollstelle"}}},
        {"30", {700, 1040}, {{730, 1040, "Warenort"}}},
        {"31",
         {70, 1120},
         {{100, 1120, "Packstücke"},
          {100, 1150, "und Waren-"},
          {100, 1180, "bezeich-"},
          {100, 1210, "nung"},
          {250, 1120, "Zeichen und Nummern - Container Nr. - Anzahl und Art"}}},
        {"32", {1255, 1120}, {{1280, 1120, "Positions-"}, {1330, 1165, "Nr."}}, 2},
        {"33", {1385, 1120}, {{1415, 1120, "Warennummer"}}},
        {"34", {1385, 1210}, {{1415, 1210, "Urspr.land.Code"}, {1382, 1255, "a"}, {1495, 1255, "b"}}},
        {"35", {1610, 1210}, {{1640, 1210, "Rohmasse (kg)"}}},
        {"37", {1385, 1295}, {{1415, 1295, "VERFAHREN"}}},
        {"38", {1610, 1295}, {{1640, 1295, "Eigenmasse (kg)"}}},
        {"39", {1912, 1295}, {{1936, 1295, "Kontingent"}}, 2},
        {"40", {1385, 1380}, {{1415, 1380, "Summarische Anmeldung/Vorpapier"}}},
        {"41", {1385, 1460}, {{1415, 1460, "Besondere Maßeinheit"}}},
        {"44",
         {70, 1490},
         {{100, 1490, "Besondere"},
          {80, 1520, "Vermerke/"},
          {80, 1550, "Vorgelegte"},
          {80, 1580, "Unterlagen/"},
          {80, 1610, "Bescheini-"},
          {80, 1640, "gungen u. Ge-"},
          {80, 1670, "nehmigungen"},
          {1665, 1550, "Code B.V."}}},
        {"46", {1690, 1630}, {{1720, 1630, "Statistischer Wert"}}},
        {"47",
         {70, 1710},
         {{100, 1710, "Abgaben-"},
          {100, 1740, "berechnung"},
          {240, 1720, "Art"},
          {330, 1720, "Bemessungsgrundlage"},
          {590, 1720, "Satz"},
          {850, 1720, "Betrag"},
          {1090, 1720, "ZA"},
          {590, 2100, "Summe:"}}},
        {"48", {1150, 1710}, {{1180, 1710, "Zahlungsaufschub"}}},
        {"49", {1605, 1710}, {{1635, 1710, "Bezeichnung des Lagers"}}},
        {"50",
         {250, 2150},
         {{285, 2150, "Hauptverpflichteter"},
          {600, 2150, "Nr."},
          {1150, 2150, "Unterschrift"},
          {250, 2310, "vertreten durch"},
          {250, 2360, "Ort und Datum:"}}},
        {"51",
         {70, 2310},
         {{100, 2310, "Vorgesehene"},
          {80, 2340, "Durchgangs-"},
          {80, 2370, "zollstellen"},
          {80, 2400, "(und Land)"}}, 2},
        {"52", {70, 2480}, {{100, 2480, "Sicherheit"}, {80, 2510, "nich gültig für"}, {1370, 2480, "Code"}}},
        {"53", {1460, 2480}, {{1490, 2480, "Bestimmungsstelle (und Land)"}}},
        {"54",
         {1380, 2570},
         {{1410, 2570, "Ort und Datum:"},
          {1410, 2640, "Unterschrift und Name des Anmelders/Vertreters:"}}},
        {"A", {1460, 20}, {{1485, 20, "VERSENDUNGS-/AUSFUHRZOLLSTELLE"}}},
        {"B", {1150, 1800}, {{1175, 1800, "ANGABEN FÜR VERBUCHUNGSZWECKE"}}},
        {"C", {1460, 2150}, {{1490, 2150, "ABGANGSSTELLE"}}},
        {"D",
         {70, 2570},
         {{100, 2570, "PRÜFUNG DURCH DIE ABGANGSSTELLE"},
          {100, 2610, "Ergebnis:"},
          {100, 2650, "Angebrachte Verschlüsse: Anzahl:"},
          {160, 2690, "Zeichen:"},
          {100, 2730, "Frist (letzter Tag):"},
          {100, 2770, "Unterschift"},
          {1140, 2570, "Stempel:"}}},
    });
}

} // namespace

// The width stark reaches the strong ruling alone; thin lines, dashes and captions are the same
// for any value. The pieces are built anew on each call and returned by value.
Formularstuecke einheitspapierErsteSeite(int stark)
{
    Formularstuecke f;
    ersteSeiteDuenn(f);
    ersteSeiteStark(f, stark);
    ersteSeiteStriche(f);
    ersteSeiteBeschriftung(f);
    return f;
}

// Text for the margin column of sheet 1, turned by 270 degrees at x 160 and starting at the given
// y. The caller chooses the two places for the digit.
Linierung einheitspapierRand(const QString &text, int y, const QString &ziffer, QPoint oben, QPoint unten)
{
    Linierung l;
    l.gedreht(160, y, text, 3.5, 270);
    // With an empty ziffer the margin carries the text alone, and oben and unten are ignored;
    // otherwise the same digit is printed at both places.
    if (!ziffer.isEmpty())
        l.schrift(5, true).texte({{oben.x(), oben.y(), ziffer}, {unten.x(), unten.y(), ziffer}});
    return l;
}
