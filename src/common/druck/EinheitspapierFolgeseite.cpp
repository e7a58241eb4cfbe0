// The continuation sheet of the single administrative document on blank
// paper, box by box (head, one item block, foot), and the back of sheet 1.
#include "common/druck/Einheitspapierformular.h"

// Pen and font hold for the calls chained after them, so the order within a chain matters: box 1
// gets its dividers with pen 1 and its frame with pen 4.
Formularstuecke einheitspapierFolgekopf()
{
    Formularstuecke f;
    f.stueck({"2"}).stift(1).rechtecke({{220, 90, 1150, 260}});
    // Named for no box: it closes the head across the sheet and is also the upper edge of the
    // first item block, which draws none itself.
    f.stueck().stift(1).waagrechte({{260, 60, 2050}});
    f.stueck({"1"})
        .stift(1)
        .senkrechte({{1240, 90, 180}, {1290, 90, 180}})
        .stift(4)
        .rechtecke({{1150, 60, 1461, 180}});
    // The heavy frame is where einheitspapierFolgeziffer prints its smaller digit, at x 1370 and y
    // 200.
    f.stueck({"3"}).stift(1).senkrechte({{1230, 220, 260}}).stift(10).rechtecke({{1315, 187, 1457, 255}});
    f.stueck({"A"}).stift(1).senkrechte({{1460, 20, 60}});
    f.stueck({"1"})
        .schrift(3.5, true)
        .texte({{1200, 135, "C"}, {1402, 135, "BIS"}})
        .schrift(2.5, true)
        .text(1160, 65, QStringLiteral("1   A N M E L D U N G"));
    f.beschriften({
        {"2", {250, 100}, {{270, 100, "Versender / Ausführer"}, {600, 100, "Nr."}}},
        {"3", {1160, 190}, {{1180, 190, "Vordrucke"}}},
        {"A", {1470, 55}, {{1490, 55, "VERSENDUNGS-/AUSFUHRZOLLSTELLE"}}},
    });
    return f;
}

// The block is drawn at its topmost place, y 260 to 850, and is 590 high. Three such heights end
// at y 2030, just above the foot, which starts at y 2040 and has sums for three items.
Formularstuecke einheitspapierPostenblock()
{
    Formularstuecke f;
    f.stueck({"31"}).stift(1).senkrechte({{220, 270, 640}});
    f.stueck({"44"}).stift(1).senkrechte({{220, 650, 850}});
    f.stueck({"31", "44"}).stift(1).waagrechte({{640, 60, 1380}});
    f.stueck({"32", "33", "34", "35"}).stift(1).waagrechte({{340, 1320, 2050}});
    f.stueck({"33"}).stift(1).senkrechte(
        {{1380, 260, 340}, {1608, 300, 340}, {1715, 300, 340}, {1815, 280, 340}, {1940, 280, 340}});
    f.stueck({"35", "36", "38", "39"}).stift(1).waagrechte({{430, 1600, 2050}});
    f.stueck({"38", "39", "40"}).stift(1).waagrechte({{510, 1600, 2050}});
    f.stueck({"35", "36"}).stift(1).senkrechte({{1900, 340, 430}});
    f.stueck({"38", "39"}).stift(1).senkrechte({{1900, 430, 510}});
    // The line at x 1380 is split by its neighbours: y 260 to 340 belongs to box 33, 340 to 430 to
    // 31 and 34, 430 to 510 to 31 and 37, and the rest is this piece. Moving it means changing all
    // four.
    f.stueck({"31", "40", "41", "44"}).stift(1).senkrechte({{1380, 510, 690}});
    f.stueck({"40", "41"}).stift(1).waagrechte({{600, 1380, 2050}});
    f.stueck({"41", "42"}).stift(1).senkrechte({{1690, 600, 690}});
    f.stueck({"41", "42", "44"}).stift(1).waagrechte({{690, 1380, 2050}});
    f.stueck({"44", "46"}).stift(1).waagrechte({{770, 1780, 2050}}).senkrechte({{1690, 770, 850}});
    f.stueck({"34", "37"}).stift(1).waagrechte({{430, 1380, 1608}});
    f.stueck({"37", "40"}).stift(1).waagrechte({{510, 1380, 1608}});
    f.stueck({"31", "37"}).stift(1).senkrechte({{1380, 430, 510}});
    f.stueck({"37", "38"}).stift(1).senkrechte({{1608, 430, 510}});
    f.stueck({"32"}).stift(1).senkrechte({{1245, 260, 340}, {1325, 300, 340}}).waagrechte({{340, 1245, 1325}});
    f.stueck({"31", "34"}).stift(1).senkrechte({{1380, 340, 430}});
    f.stueck({"34", "35"}).stift(1).senkrechte({{1608, 340, 430}});
    f.stueck({"44"}).stift(1).senkrechte({{1690, 730, 770}, {1780, 690, 770}}).waagrechte({{770, 1690, 1780}});
    // Closes the block and, like the line under the head, is named for no box.
    f.stueck().stift(1).waagrechte({{850, 60, 2050}});
    // The ticks set off the letters "a" at x 1385 and "b" at x 1495 on the lower edge at y 430.
    f.stueck({"34"}).stift(1).senkrechte({{1400, 410, 430}, {1490, 385, 430}, {1520, 410, 430}});
    f.stueck({"37"}).stift(1).senkrechte({{1490, 470, 510}});
    // Same counts as for box 45 on sheet 1, since the box is again 310 wide; the upright run
    // starts 4 units below the corner.
    f.stueck({"45"})
        .stift(1)
        .striche(1380, 770, 39, Linierung::Richtung::Waagrecht, Linierung::punkt, Linierung::punktAbstand)
        .striche(1380, 774, 10, Linierung::Richtung::Senkrecht, Linierung::punkt, Linierung::punktAbstand);

    // Boxes 36, 42 and 45 are ruled above but get no caption.
    f.beschriften({
        {"31",
         {70, 270},
         {{230, 270, "Zeichen und Nummern - Container Nr. - Anzahl und Art"},
          {100, 270, "Packstücke"},
          {100, 295, "und Waren-"},
          {100, 320, "bezeich-"},
          {100, 345, "nung"}}},
        {"32", {1253, 270}, {{1280, 270, "Positions-"}, {1330, 300, "Nr."}}},
        {"33", {1390, 270}, {{1420, 270, "Warennummer"}}},
        {"34", {1390, 350}, {{1420, 350, "Urspr.land.Code"}, {1385, 400, "a"}, {1495, 400, "b"}}},
        {"35", {1618, 350}, {{1645, 350, "Rohmasse (kg)"}}},
        {"37", {1390, 440}, {{1420, 440, "VERFAHREN"}}},
        {"38", {1618, 440}, {{1645, 440, "Eigenmasse (kg)"}}},
        {"39", {1905, 440}, {{1930, 440, "Kontingent"}}},
        {"40", {1390, 520}, {{1420, 520, "Summarische Anmeldung/Vorpapier"}}},
        {"41", {1390, 610}, {{1420, 610, "Besondere Maßeinheit"}}},
        {"44",
         {70, 650},
         {{100, 650, "Besondere"},
          {80, 675, "Vermerke/"},
          {80, 700, "Vorgelegte"},
          {80, 725, "Unterlagen/"},
          {80, 750, "Bescheini-"},
          {80, 775, "gungen u. Ge-"},
          {80, 800, "nehmigungen"},
          {1675, 700, "Code B.V."}}},
        {"46", {1700, 780}, {{1725, 780, "Statistischer Wert"}}},
    });
    return f;
}

// Four tables in two rows and two columns, parted at x 1140: one for each of three items, and the
// summary at the lower right.
Formularstuecke einheitspapierFolgefuss()
{
    Formularstuecke f;
    // Most column lines stop at y 2420 or 2850 to leave the sum rows open, while those at x 1090
    // and x 1990 run through them. The heavy frame receives the larger digit of
    // einheitspapierFolgeziffer.
    f.stueck({"47"})
        .stift(1)
        .waagrechte({{2080, 220, 2050}, {2420, 220, 2050}, {2510, 220, 2050}, {2460, 220, 2050},
                     {2850, 220, 1545}, {2890, 220, 1545}})
        .senkrechte({{220, 2040, 2460},  {220, 2470, 2890},  {320, 2040, 2420},  {320, 2470, 2850},
                     {570, 2040, 2420},  {570, 2470, 2850},  {830, 2040, 2420},  {830, 2470, 2850},
                     {1240, 2040, 2420}, {1240, 2470, 2850}, {1090, 2040, 2460}, {1090, 2470, 2890},
                     {1500, 2040, 2420}, {1500, 2470, 2890}, {1750, 2040, 2420}, {1990, 2040, 2460},
                     {1545, 2470, 2510}, {1140, 2040, 2890}})
        .stift(10)
        .rechtecke({{1550, 2515, 1600, 2680}});
    // The horizontal dashes start at x 1620, to the right of the heavy frame, whose own lower edge
    // lies at the same y 2680.
    f.stueck({"C"})
        .stift(1)
        .striche(1620, 2680, 22, Linierung::Richtung::Waagrecht, Linierung::strich, Linierung::strichAbstand)
        .striche(1545, 2680, 13, Linierung::Richtung::Senkrecht, Linierung::strich, Linierung::strichAbstand);
    // The bold captions before the regular ones, as with the boxes' numbers.
    f.stueck({"47"}).schrift(2.2, true).texte({{70, 2040, "47"}, {1620, 2475, "ZUSAMMENFASSUNG"}});
    f.stueck({"C"}).schrift(2.2, true).text(1560, 2700, QStringLiteral("C"));
    // The polygon is an arrow with its tip at x 1560, pointing left from the word ZUSAMMENFASSUNG
    // at x 1620 towards the summary table, which ends at x 1545.
    f.stueck({"47"})
        .schrift(2.2)
        .texte({
            {100, 2040, "Abgaben-"},
            {100, 2065, "berechnung"},
            {240, 2045, "Art"},
            {330, 2045, "Bemessungsgrundlage"},
            {590, 2045, "Satz"},
            {850, 2045, "Betrag"},
            {1100, 2045, "ZA"},
            {1150, 2045, "Art"},
            {1250, 2045, "Bemessungsgrundlage"},
            {1510, 2045, "Satz"},
            {1760, 2045, "Betrag"},
            {1995, 2045, "ZA"},
            {240, 2475, "Art"},
            {330, 2475, "Bemessungsgrundlage"},
            {590, 2475, "Satz"},
            {850, 2475, "Betrag"},
            {1100, 2475, "ZA"},
            {1150, 2475, "Art"},
            {1250, 2475, "Betrag"},
            {1510, 2475, "ZA"},
            {330, 2430, "Summe erste Position:"},
            {1250, 2430, "Summe zweite Position:"},
            {330, 2860, "Summe dritte Position:"},
        })
        .vieleck({{1560, 2487}, {1580, 2479}, {1580, 2485}, {1610, 2485}, {1610, 2489}, {1580, 2489}, {1580, 2495}});
    f.stueck({"C"}).schrift(2.2).text(1585, 2700, QStringLiteral("ABGANSSTELLE"));
    return f;
}

Linierung einheitspapierRueckseite(const QString &kasten, const QString &titel)
{
    Linierung r;
    // The line at y 130 cuts off a title strip under the top of the frame; letter and title both
    // stand in it at y 100.
    r.stift(1).rechtecke({{80, 90, 1910, 2420}}).waagrechte({{130, 80, 1910}, {1280, 80, 1910}});
    r.schrift(2, true).text(110, 100, kasten);
    r.schrift(2).text(140, 100, titel);
    return r;
}

// Built on the first call and kept until the program ends, so the returned reference stays valid
// and later calls build nothing.
const Linierung &einheitspapierRueckseiteE()
{
    static const Linierung l =
        einheitspapierRueckseite(QStringLiteral("E"), QStringLiteral("PRÜFUNG DURCH DIE VERSENDUNGS-/AUSFUHRZOLLSTELLE"));
    return l;
}

// Holds what changes from sheet to sheet, apart from the fixed ruling: the digit and the lines of
// text at the foot.
Linierung einheitspapierFolgeziffer(const QString &ziffer, const QList<Linierung::Text> &fuss)
{
    Linierung l;
    // Without a digit both heavy frames stay empty, but the foot texts are still printed.
    if (!ziffer.isEmpty()) {
        l.schrift(5, true).text(1565, 2570, ziffer);
        l.schrift(4, true).text(1370, 200, ziffer);
    }
    // Set outside the condition so that the foot texts have the same size with or without a digit;
    // otherwise they would take over the size 4 set just before.
    l.schrift(3, true);
    for (const Linierung::Text &text : fuss)
        l.text(text.x, text.y, text.text);
    return l;
}
