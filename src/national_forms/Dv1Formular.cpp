/*
 * Composes the ruled lines and fixed texts of the form's pages as Linierung objects. The two
 * drawing functions set a pen or font and then append lines and texts that rely on it, so the
 * order of calls decides how each piece looks. Small helpers build fragments that are merged with
 * dazu. The public functions build each page on first use and return the same object afterwards;
 * the supplementary sheet is derived from the finished back.
 */
#include "national_forms/Dv1Formular.h"

#include "common/druck/Formularstuecke.h"
#include "national_forms/Dv1Texte.h"
#include "platform/print/Canvas.h"

using namespace Qt::StringLiterals;

namespace {

// Lines of text one under the other from y, `abstand` apart; the lines
// after the first at x2 where it differs.
Linierung zeilen(int x, int x2, int y, int abstand, const QStringList &texte)
{
    // No font is set here, so the lines rely on the one chosen before dazu. With x 270, x2 320, y
    // 1190 and a step of 35, the first line stands at (270, 1190) and the second at (320, 1225),
    // indented past its "(a)". An empty list gives an empty fragment.
    Linierung l;
    for (int i = 0; i < texte.size(); ++i)
        l.text(i == 0 ? x : x2, y + i * abstand, texte[i]);
    return l;
}

// A box's bold number and its regular title (and what follows it, smaller).
Linierung kasten(const QString &nummer, int x, int y, const QString &titel, int xTitel, double hoehe = 3)
{
    // Sets its own fonts, unlike zeilen, and ends with the regular one.
    Linierung l;
    l.schrift(hoehe, true).text(x, y, nummer);
    l.schrift(hoehe).text(xTitel, y, titel);
    return l;
}

Linierung vorderseiteZeichnen()
{
    // Horizontal rules are given as y, from x, to x; vertical ones as x, from y, to y. The dashed
    // line between boxes 2(a) and 2(b) has 34 dashes of 20, one every 30: the last starts at 210 +
    // 33 * 30 = 1200 and ends at 1220, the right edge of the box.
    Linierung l;
    // Thin lines.
    l.stift(1)
        .waagrechte({{340, 210, 1220}})
        .senkrechte({{1220, 720, 840}})
        .waagrechte({{840, 1220, 2030}, {970, 1220, 2030}, {1100, 1220, 2030}})
        .waagrechte({{1185, 210, 2030}, {1290, 210, 2030}, {1370, 210, 2030}, {1600, 210, 2030}, {1790, 210, 2030},
                     {2030, 210, 2030}, {2110, 210, 2030}, {2200, 210, 2030}, {2360, 210, 2030}})
        .waagrechte({{2530, 1220, 2030}})
        .senkrechte({{1220, 2360, 2870}})
        .striche(210, 590, 34, Linierung::Richtung::Waagrecht, 20, 30);
    // The answer squares, "JA" and "NEIN", and the example of a cross.
    for (const int oben : {1240, 1320, 1400, 1740, 1810, 2060, 2150})
        l.rechtecke({{1500, oben, 1550, oben + 50}, {1760, oben, 1810, oben + 50}});
    // The sample square begins 5 units right of x 1720, where the right-aligned "Zutreffendes
    // ankreuzen" ends further down.
    l.rechtecke({{1725, 1186, 1755, 1215}});
    l.schrift(2.5).text(1730, 1186, u"X"_s);
    // The frame and the official-use block.
    l.stift(2).waagrechte({{90, 210, 1220}}).senkrechte({{210, 90, 2870}}).waagrechte({{2870, 210, 2030}});
    // The heavy pen also draws the frame around the notice, from y 840 to 1100, between box 2(b)
    // and box 6.
    l.stift(4)
        .waagrechte({{90, 1220, 2030}})
        .senkrechte({{1220, 90, 720}})
        .waagrechte({{720, 1220, 2030}})
        .rechtecke({{210, 840, 1220, 1100}});

    // The head: the title ends at x 2020 with its "D.V.1" measured at its own size.
    const QString titel = u"ANMELDUNG DER ANGABEN ÜBER DEN ZOLLWERT"_s;
    l.schrift(3, true).text(210, 57, u"EUROPÄISCHE GEMEINSCHAFT"_s);
    // The width of the title is known only on a canvas, so this step is recorded as a callback
    // that measures when it runs. The title is captured by value because the page outlives this
    // function. The closing moveTo leaves the position at the end of the title, where the
    // following danach continues.
    l.schrift(3.5, true).zeichnung([titel](print::Canvas &canvas) {
        const int x = 2020 - canvas.textWidth(titel + u"  D.V.1"_s);
        canvas.textOut(x, 52, titel);
        canvas.moveTo(x + canvas.textWidth(titel), 52);
    });
    l.schrift(4, true).danach(47, u" D.V.1"_s);

    l.schrift(3, true).text(220, 95, u"1"_s);
    // danach continues where the previous text ended but takes its own y. Smaller type gets a
    // larger y, here 100 after 95, so that the feet of the letters stay close together.
    l.schrift(3).text(270, 95, u"Verkäufer "_s).schrift(2.2).danach(100, u"(Name oder Firma, Anschrift)"_s);
    l.schrift(3).text(1230, 95, u"FÜR AMTLICHE ZWECKE"_s);
    l.schrift(3, true).text(220, 345, u"2"_s);
    l.schrift(3).text(270, 345, u"(a) Käufer "_s).schrift(2.2).danach(350, u"(Name oder Firma, Anschrift)"_s);
    l.schrift(3, true).text(220, 595, u"2"_s);
    l.schrift(3).text(270, 595, u"(b) Zollwertanmelder "_s).schrift(2.2).danach(600, u"(Name oder Firma, Anschrift)"_s);
    l.schrift(3, true).text(1230, 725, u"3 "_s);
    l.schrift(3).danach(725, u"Lieferungsbedingung "_s).schrift(2.2).danach(730, u"(z.B. FOB New York)"_s);
    l.schrift(2.2, true).text(230, 860, u"WICHTIGER HINWEIS"_s);
    // Six lines from y 900 in steps of 30 put the last at 1050, inside the heavy frame that ends
    // at 1100.
    l.schrift(2.2).dazu(zeilen(230, 230, 900, 30, dv1texte::hinweis()));
    l.schrift(3, true).text(1230, 845, u"4 "_s);
    l.schrift(3).danach(845, u"Nummer und Datum der Rechnung"_s);
    l.schrift(3, true).text(1230, 975, u"5 "_s);
    l.schrift(3).danach(975, u"Nummer und Datum des Vertrags"_s);
    l.dazu(kasten(u"6"_s, 220, 1105, u"Nummer und Datum der früheren Zollentscheidungen zu den Feldern 7 bis 9"_s, 270));

    l.schrift(2.5, true).rechtsbuendig(1720, 1190, u"Zutreffendes ankreuzen"_s);
    l.schrift(3, true).text(220, 1190, u"7"_s);
    l.schrift(3).dazu(zeilen(270, 320, 1190, 35, dv1texte::frage7aZeilen()));
    l.text(270, 1330, dv1texte::frage7bZeile());
    l.dazu(zeilen(270, 320, 1380, 35, dv1texte::frage7cZeilen()));
    l.schrift(3, true).text(220, 1610, u"8"_s);
    l.schrift(3).dazu(zeilen(270, 320, 1610, 30, dv1texte::frage8aZeilen()));
    l.schrift(2.8).dazu(zeilen(270, 320, 1800, 30, dv1texte::frage8bZeilen()));
    l.schrift(2.8, true).text(220, 2040, u"9"_s);
    l.schrift(2.8).dazu(zeilen(270, 320, 2040, 30, dv1texte::frage9aZeilen()));
    // The step is 28 instead of 30 to fit: the third line starts at 2116 + 2 * 28 = 2172 and at
    // 2.8 mm reaches 2200, where the rule is. The font still comes from the line before.
    l.dazu(zeilen(270, 320, 2116, 28, dv1texte::frage9bZeilen()));
    l.schrift(3).text(270, 2210, dv1texte::fallsJa());
    l.schrift(3, true).text(1230, 2370, u"10 "_s);
    l.schrift(3).danach(2370, u" (a) Anzahl der beigefügten Ergänzungsblätter D.V.1 BIS"_s);
    l.schrift(3, true).text(1230, 2540, u"10 "_s);
    l.schrift(3).danach(2540, u" (b) Ort, Datum, Unterschrift"_s);
    l.schrift(3);
    // The same seven heights as the loop that draws the squares, in the order 7a, 7b, 7c, 8a, 8b,
    // 9a, 9b; change both together. Each word starts 10 units right of its square, at 1560 after
    // 1550 and 1820 after 1810.
    for (const int oben : {1240, 1320, 1400, 1740, 1810, 2060, 2150})
        l.texte({{1560, oben, u"JA"_s}, {1820, oben, u"NEIN"_s}});

    l.schrift(3.5, true).text(220, 2880, u"0464 "_s);
    l.schrift(3).danach(2885, u" Anmeldung der Angaben über den Zollwert - III B 4 - "_s);
    l.schrift(3, true).danach(2885, u"(1994)"_s);
    l.schrift(2.2).texte({{220, 2380, u"*)"_s}, {270, 2380, u"PERSONEN GELTEN NUR DANN ALS VERBUNDEN; WENN"_s}});
    // Index 4 is indented because it continues the text of "(d)" at index 3. Twelve lines in steps
    // of 25 end at 2405 + 11 * 25 = 2680, above the next text at 2720.
    const QStringList personen = dv1texte::verbundenePersonen();
    for (int i = 0; i < personen.size(); ++i)
        l.text(i == 4 ? 300 : 270, 2405 + 25 * i, personen[i]);
    l.schrift(2.2, true).text(270, 2720, dv1texte::merkblatt()).text(270, 2760, dv1texte::datenschutz());
    l.schrift(2.2).dazu(zeilen(270, 270, 2800, 25, dv1texte::datenschutzZeilen()));
    return l;
}

// The back's box texts: numbers bold at x 290, sub-letters at 340, texts
// at 390 (at 340 where a box has no sub-letters), 2.8 mm.
Linierung rueckseitentexte()
{
    // The first lambda leaves bold type in force, so a regular text after it must call schrift
    // again. The second leaves regular 2.8 mm type, so a text can follow directly.
    Linierung l;
    const auto nummer = [&l](int y, const QString &text) { l.schrift(2.8, true).text(290, y, text); };
    const auto buchstabe = [&l](int y, const QString &text) { l.schrift(2.8).text(340, y, text); };

    // Column heads.
    for (const int x : {1050, 1300}) {
        // Each heading starts 10 units right of its column's left rule, at x 1040 and 1290.
        l.schrift(3).text(x, 75, u"Ware "_s);
        l.schrift(2.5).danach(80, u"(Pos.)"_s);
    }
    l.schrift(3, true).text(1560, 100, u"Vermerke der Zollstelle"_s);

    // The groups down the left margin.
    l.schrift(2.8, true).texte({{110, 170, u"A."_s}, {110, 530, u"B."_s}, {110, 1960, u"C."_s}});
    l.schrift(2.8).dazu(zeilen(143, 143, 170, 30, {u"Grundlage"_s, u"der"_s, u"Berech-"_s, u"nung"_s}));
    l.dazu(zeilen(143, 143, 530, 30, {u"HINZU-"_s, u"RECH-"_s, u"NUNGEN:"_s}));
    l.schrift(2.4).dazu(zeilen(143, 143, 650, 25,
                               {u"Kosten in"_s, u"NATIO-"_s, u"NALER"_s, u"WÄH-"_s, u"RUNG, die"_s, u"NICHT in A"_s,
                                u"enthalten"_s, u"sind *)"_s}));
    // Still uses the 2.4 mm type set for the block above, which ends at 650 + 7 * 25 = 825; this
    // one runs from 875 to 1075.
    l.dazu(zeilen(143, 143, 875, 25,
                  {u"Gegebe-"_s, u"nenfalls"_s, u"NACH-"_s, u"STEHEND"_s, u"frühere"_s, u"Zollent-"_s, u"scheidun-"_s,
                   u"gen hierzu"_s, u"angeben"_s}));
    l.schrift(2.8).dazu(zeilen(143, 143, 1960, 30,
                               {u"ABZÜGE:"_s, u"Kosten in"_s, u"NATIO-"_s, u"NALER"_s, u"WÄH-"_s, u"RUNG, die"_s,
                                u"in A ENT-"_s, u"HALTEN"_s, u"sind*)"_s}));

    nummer(170, u"11"_s);
    buchstabe(170, u"(a)"_s);
    l.text(390, 170, u"Nettopreis in der RECHNUNGSWÄHRUNG"_s);
    l.schrift(2).texte({{390, 200, u"(Tatsächlich gezahlter Preis oder Preis im maßgebenden"_s},
                        {390, 223, u"Bewertungszeitpunkt)"_s}});
    l.schrift(2.8).texte({{390, 265, u"Nettopreis in NATIONALER WÄHRUNG"_s},
                          {390, 315, u"(Umrechnungskurs ............................................)"_s}});
    buchstabe(355, u"(b)"_s);
    l.text(390, 355, u"Mittelbare Zahlungen "_s).schrift(2).danach(355, u"(siehe Feld 8b)"_s);
    l.schrift(2.8).text(390, 395, u"(Umrechnungskurs ............................................)"_s);
    nummer(480, u"12"_s);
    l.schrift(2.8).text(340, 480, u"Summe A in NATIONALER WÄHRUNG"_s);
    nummer(530, u"13"_s);
    l.schrift(2.8).text(340, 530, u"Kosten, die für den Käufer entstanden sind"_s);
    buchstabe(565, u"(a)"_s);
    l.text(390, 565, u"Provisionen (ausgenommen Einkaufsporvisionen)"_s);
    buchstabe(650, u"(b)"_s);
    l.text(390, 650, u"Maklerlöhne"_s);
    buchstabe(730, u"(c)"_s);
    l.text(390, 730, u"Umschließungen und Verpackung"_s);
    nummer(780, u"14"_s);
    const QStringList k14 = dv1texte::kasten14();
    // The first five lines form one paragraph, from 780 to 900. The remaining two start at 950, a
    // gap of 50 instead of 30, so the split at 5 must follow the text list.
    l.schrift(2.8).dazu(zeilen(340, 340, 780, 30, k14.mid(0, 5)));
    l.dazu(zeilen(340, 340, 950, 30, k14.mid(5)));
    buchstabe(1025, u"(a)"_s);
    l.dazu(zeilen(390, 390, 1025, 30, dv1texte::kasten14a()));
    buchstabe(1120, u"(b)"_s);
    l.dazu(zeilen(390, 390, 1120, 30, dv1texte::kasten14b()));
    buchstabe(1200, u"(c)"_s);
    l.dazu(zeilen(390, 390, 1200, 30, dv1texte::kasten14c()));
    buchstabe(1280, u"(d)"_s);
    // Smaller type and a step of 25 put the third line at 1330, and it ends at 1355, just above
    // the rule at 1360.
    l.schrift(2.5).dazu(zeilen(390, 390, 1280, 25, dv1texte::kasten14d()));
    nummer(1400, u"15"_s);
    l.schrift(2.8).text(340, 1400, u"Lizenzgebühren "_s).schrift(2.3).danach(1405, u"(siehe Feld 9a)"_s);
    nummer(1450, u"16"_s);
    // The three lines differ in size and so are placed one by one. value gives an empty string for
    // a missing index, where operator[] would require the entry to exist.
    const QStringList k16 = dv1texte::kasten16();
    l.schrift(2.8).text(340, 1450, k16.value(0));
    l.schrift(2.5).text(340, 1475, k16.value(1));
    l.schrift(2).text(340, 1502, k16.value(2));
    nummer(1535, u"17"_s);
    l.schrift(2.8).text(340, 1535, u"Lieferungskosten bis "_s).schrift(2.5).danach(1540, u"(Ort des Verbringens)"_s);
    buchstabe(1660, u"(a)"_s);
    l.text(390, 1660, u"Beförderung"_s);
    buchstabe(1740, u"(b)"_s);
    l.text(390, 1740, u"Ladekosten und Behandlungskosten"_s);
    buchstabe(1820, u"(c)"_s);
    l.text(390, 1820, u"Versicherung"_s);
    nummer(1910, u"18"_s);
    l.schrift(2.8).text(340, 1910, u"Summe B"_s);
    nummer(1955, u"19"_s);
    l.schrift(2.8).texte({{340, 1955, u"Beförderungskosten nach Ankunft am Ort des"_s}, {340, 1990, u"Verbringers"_s}});
    // Box 20 is set at 2.7 mm, so it can't use the lambda, which is fixed at 2.8.
    l.schrift(2.7, true).text(290, 2040, u"20"_s);
    l.schrift(2.7).texte({{340, 2040, u"Zahlungen für den Bau, die Errichtung, Montage, Instand-"_s},
                          {340, 2070, u"haltung oder technische Unterstützung nach der Einfuhr"_s}});
    nummer(2120, u"21"_s);
    l.schrift(2.8).text(340, 2120, u"Andere Zahlungen "_s).schrift(2.5).danach(2125, u"(Art)"_s);
    nummer(2210, u"22"_s);
    l.schrift(2.8).texte({{340, 2210, u"Zölle und Steuern, die in der Gemeinschaft wegen der"_s},
                          {340, 2240, u"Einfuhr oder des Verkaufs der Waren zu zahlen sind"_s}});
    nummer(2320, u"23"_s);
    l.schrift(2.8).text(340, 2320, u"Summe C"_s);
    l.schrift(2.8, true).text(110, 2410, u"24  "_s);
    l.schrift(2.8).danach(2410, u"ANGEMELDETER WERT (A + B - C)"_s);
    // The two adjacent literals are joined into a single printed line. The leading spaces in the
    // next entry indent it under the text after "*)", the mark that the margin texts of groups B
    // and C refer to.
    l.texte({{110, 2460,
              u"*) Wenn Beträge in AUSLÄNDISCHER WÄHRUNG zu zahlen sind, hier den Betrag in ausländischer Währung "
              u"und den Umrechnungskurs"_s},
             {110, 2490, u"    unter Bezug auf jede Ware und Zeile angeben."_s},
             {110, 2540, u"Bezug"_s},
             {1040, 2540, u"Betrag"_s},
             {1540, 2540, u"Umrechnungskurs"_s}});
    l.schrift(2.8, true).text(110, 2720, u"Zusätzliche Angaben"_s);
    return l;
}

Linierung rueckseiteZeichnen()
{
    // The thin pen draws the rules between boxes and the vertical lines that bound the text and
    // the first goods column.
    Linierung l;
    l.stift(1)
        .waagrechte({{260, 280, 1920},  {350, 280, 1920},  {600, 280, 1920},  {690, 280, 1920},  {770, 280, 1920},
                     {1110, 280, 1920}, {1190, 280, 1920}, {1270, 280, 1920}, {1360, 280, 1920}, {1440, 280, 1920},
                     {1530, 280, 1920}, {1610, 280, 1920}, {1700, 280, 1920}, {1780, 280, 1920}, {2030, 280, 1920},
                     {2110, 280, 1920}, {2200, 280, 1920}})
        .senkrechte({{280, 160, 2360}, {1040, 70, 2450}, {1290, 70, 2450}});
    // The short vertical pieces at x 280 go over the thin line again beside the sums in boxes 12,
    // 18 and 23. Together with the rules above and below, they set each sum off in heavier lines.
    l.stift(3)
        .waagrechte({{70, 100, 1920}})
        .senkrechte({{100, 70, 2880}})
        .waagrechte({{2880, 100, 1920}})
        .waagrechte({{160, 100, 1920}, {520, 100, 1920}, {1950, 100, 1920}, {2710, 100, 1920}})
        .waagrechte({{430, 280, 1920}})
        .senkrechte({{280, 430, 520}})
        .waagrechte({{1860, 280, 1920}})
        .senkrechte({{280, 1860, 1950}})
        .waagrechte({{2280, 280, 1920}})
        .senkrechte({{280, 2280, 2360}});
    // The thickest lines separate the goods columns from the customs notes and enclose box 24,
    // from y 2360 to 2450.
    l.stift(6).senkrechte({{1540, 71, 2450}}).waagrechte({{2360, 101, 1920}, {2450, 101, 1920}});
    // Returns to the thin pen before the texts are merged, so the 6-wide one does not stay in
    // force.
    l.stift(1);
    return l.dazu(rueckseitentexte());
}

} // namespace

const Linierung &dv1Vorderseite()
{
    // A local static is initialised once, on the first call, even if several threads arrive
    // together. The reference stays valid for later calls, so callers need no copy.
    static const Linierung formular = vorderseiteZeichnen();
    return formular;
}

const Linierung &dv1Rueckseite()
{
    static const Linierung formular = rueckseiteZeichnen();
    return formular;
}

const Linierung &dv1Ergaenzungsblatt()
{
    // Calling dv1Rueckseite here makes sure the back exists first. Its points move 205 to the
    // right and 240 down, that is 20.5 mm and 24 mm: the frame corner at (100, 70) lands at (305,
    // 310). A change to the back therefore reaches this sheet by itself.
    static const Linierung formular = verschoben(dv1Rueckseite(), QPoint(205, 240));
    return formular;
}
