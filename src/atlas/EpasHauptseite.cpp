/*
 * Describes the main page in two halves that meet only on paper: the fixed ruling and captions,
 * kept as one prepared Linierung per copy, and the list of positions at which the print's values
 * are filled in. The form is put together from margin, upper, middle and lower boxes, each adding
 * its drawings to the same Linierung. Both halves use sheet positions in 0.1 mm and neither is
 * derived from the other, so a box that moves has to be moved in the caption table, in the line
 * table and in the data list.
 */
#include "atlas/EpasHauptseite.h"

#include "atlas/EpasFormular.h"
#include "atlas/EpasZeichnen.h"
#include "common/druck/Linierung.h"
#include "platform/print/Canvas.h"

#include <algorithm>
#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

QString tab(int x)
{
    // The callers give x as a position on the sheet, not as a distance from the caption's start:
    // box 2's caption starts at 240 and its text goes on at tab(260).
    return EpasTab(x);
}

// The title, the margin strip with the copy's number at both ends and its
// designation running up between them, the footer.
void epasRand(Linierung &form, int exemplar)
{
    const QString nummer = QString::number(exemplar);
    epasBeschriftungen(form, {{140, 40, u"<b>EUROPÄISCHE GEMEINSCHAFT - EPAS</b>"_s, 40}});
    // The strip is 140 to 219 wide and 97 to 1114 high. The two cross rules at 175 and 1032 cut
    // off the cells for the number, and the designation runs in the space between them.
    epasKaesten(form, {{140, 97, 219, 1114, 4}});
    epasStriche(form, {{140, 175, 219, 175, 4}, {140, 1032, 219, 1032, 4}});
    // Captured by value, because the drawing runs after this function has returned.
    form.zeichnung([nummer, exemplar](print::Canvas &canvas) {
        EpasSchriftSetzen(canvas, false, 50);
        canvas.setFontStyle(print::FontStyle::Bold);
        const int breite = canvas.textWidth(nummer);
        const int hoehe = canvas.textHeight();
        // 180 is the strip's middle across and 136 the middle of the upper cell (97 to 175). Half
        // the measured width and height are taken off, as textOut is given the text's corner and
        // not its centre.
        canvas.textOut(180 - breite / 2, 136 - hoehe / 2, nummer);
        canvas.textOut(180 - breite / 2, 1076 - hoehe / 2, nummer);
        EpasSchriftSetzen(canvas, false, 45);
        // 606 is the strip's middle from top to bottom. 45 / 2 is an integer division, so the text
        // stands at x = 158, half its height left of the middle.
        TextOutGedreht(canvas, EpasExemplar(exemplar), 180 - 45 / 2, 606, 45, 270);
    });
    epasBeschriftungen(form, {{70, 2870, u"<b>033025</b>/"_s + nummer + u"  Einheitspapier Ausfuhr/Sicherheit <b>(2009)</b>"_s, 30}});
}

// The boxes above the goods description. From the rule at 605 down the rows are 85 high (605, 690,
// 775, 860, 945, 1030, 1115), and a row's captions stand 10 below its upper rule, at 615, 700, 785
// and so on. Captions without a height take the 2.2 mm default; a few long ones are set to 21
// instead.
void epasKaestenOben(Linierung &form)
{
    epasBeschriftungen(form, {
        {1160, 60, u"<b>1   A N M E L D U N G</b>"_s, 27},
        {1310, 90, u"</b>Bes.Umst.(S32)</b>"_s, 22},
        {240, 105, u"<b>2</b>"_s + tab(260) + u"Versender / Ausführer"_s + tab(600) + u"Nr."_s},
        {1155, 190, u"<b>3</b>"_s + tab(1175) + u"Vordrucke"_s},
        {1310, 190, u"<b>4</b>"_s + tab(1330) + u"Ladeliste"_s},
        {1155, 270, u"<b>5</b>"_s + tab(1175) + u"Positionen"_s},
        {1310, 270, u"<b>6</b>"_s + tab(1330) + u"Packst. insgesammt"_s},
        {1510, 270, u"<b>7</b>"_s + tab(1530) + u"Bezugsnummern"_s},
        {240, 360, u"<b>8</b>"_s + tab(260) + u"Empfänger "_s + tab(600) + u"Nr."_s},
        {1155, 360, u"Nummer des Zollverschlusses (S28)"_s},
        {230, 615, u"<b>14</b>"_s + tab(260) + u"Anmelder/Vertreter "_s + tab(600) + u"Nr."_s},
        {1155, 615, u"Beförderungskosten, Code für die Zahlungsweise (S29)"_s, 21},
        {1606, 655, u"a"_s},
        {1726, 655, u"b"_s},
        {1610, 615, u"<b>15</b>"_s + tab(1640) + u"Vers./Ausf.L.Code"_s},
        {1831, 655, u"a"_s},
        {1835, 615, u"<b>17</b>"_s + tab(1865) + u"Bestimm.L.Code"_s},
        {1155, 700, u"Codes für die zu durchfahrenden Länder (S13)"_s, 21},
        {230, 785, u"<b>18</b>"_s + tab(260) + u"Kennzeichen und Staatszugehörigkeit des Beförderungsmittels beim Abgang"_s},
        {1055, 785, u"<b>19</b>"_s + tab(1085) + u"Ctr."_s},
        {1155, 785, u"<b>20</b>"_s + tab(1185) + u"Lieferbedingungen"_s},
        {230, 870, u"<b>21</b>"_s + tab(260) + u"Kennzeichen und Staatszugehörigkeit des grenzüberschreitenden aktiven Beförderungsmittels"_s},
        {1155, 870, u"<b>22</b>"_s + tab(1185) + u"Währung u. in Rechn. gestellter Gesamtbetr."_s},
        {1610, 870, u"<b>23</b>"_s + tab(1640) + u"Umrechnungskurs"_s},
        {1840, 870, u"<b>24</b>"_s + tab(1870) + u"Art des"_s},
        {1940, 890, u"Geschäfts"_s},
        {230, 955, u"<b>25</b>"_s + tab(260) + u"Verkehrszweig an"_s},
        {315, 980, u"der Grenze"_s},
        {460, 955, u"<b>26</b>"_s + tab(490) + u"Inländischer Ver-"_s},
        {545, 980, u"kehrszweig"_s},
        {230, 1040, u"<b>29</b>"_s + tab(260) + u"Ausgangszollstelle"_s},
        {690, 1040, u"<b>30</b>"_s + tab(720) + u"Warenort"_s},
    });
    // Box A gets only its caption here. Its frame comes with the stamp, which on the sheet runs
    // from 1460 to 2010 and from 20 to 260, so that its lower edge lies on the rule at 260 drawn
    // below.
    epasKastenA(form);
    // Boxes 2, 8 and 14 stand on top of each other and share their edges at 350 and 605. Their
    // right edge 1145 is also the limit that EpasHauptseiteDaten hands to `partei`, so both have
    // to change together.
    epasKaesten(form, {{1145, 50, 1450, 180, 4}, {220, 95, 1145, 350}, {220, 350, 1145, 605}, {220, 605, 1145, 775}});
    // The 4 wide strokes frame the fields for codes. They lie 2 inside the thin rule next to them,
    // half their own width: 688 beside 690, 858 beside 860, 943 beside 945. Moving a thin rule
    // therefore means moving its heavy neighbour by the same amount.
    epasStriche(form, {
        {1250, 100, 1250, 180}, {1300, 100, 1300, 180},                                 // 1
        {1450, 20, 1450, 180},                                                          // A
        {1145, 260, 2060, 260}, {1300, 180, 1300, 260}, {1450, 180, 1450, 260}, {1225, 220, 1225, 260},   // 3
        {1145, 350, 2060, 350}, {1300, 260, 1300, 350},                                 // 4
        {1500, 260, 1500, 350},                                                         // 5
        {1145, 605, 2060, 605},                                                         // 8
        {1145, 690, 2060, 690}, {1602, 607, 1602, 688, 4},                              // 14
        {1600, 688, 2060, 688, 4}, {1825, 607, 1825, 688, 4}, {1625, 670, 1625, 690}, {1720, 650, 1720, 690},
        {1745, 670, 1745, 690},                                                         // S29
        {1850, 665, 1850, 685}, {1950, 645, 1950, 685},                                 // 15
        {1145, 775, 2060, 775},                                                         // 17
        {220, 860, 2060, 860}, {945, 818, 945, 858, 4}, {1045, 777, 1045, 858, 4}, {947, 858, 1147, 858, 4},   // S13
        {1147, 777, 1147, 858, 4},                                                      // 18
        {1147, 858, 1247, 858, 4}, {1982, 858, 2058, 858, 4}, {1247, 818, 1247, 858, 4}, {1982, 818, 1982, 858, 4},   // 19
        {220, 945, 2060, 945}, {1045, 903, 1045, 943, 4}, {1147, 858, 1147, 943, 4}, {1047, 943, 1147, 943, 4},   // 20
        {1147, 943, 1247, 943, 4}, {1247, 903, 1247, 943, 4}, {1600, 860, 1600, 945},   // 21
        {1832, 862, 1832, 943, 4},                                                      // 22
        {1832, 943, 1932, 943, 4}, {1932, 903, 1932, 943, 4}, {1882, 903, 1882, 943},   // 23
        {220, 1030, 1145, 1030}, {222, 1028, 303, 1028, 4}, {303, 992, 303, 1028, 4}, {452, 947, 452, 1028, 4},   // 24
        {452, 1028, 533, 1028, 4}, {533, 992, 533, 1028, 4}, {680, 945, 680, 1030},     // 25
        {680, 1030, 680, 1115},                                                         // 26
        {1145, 1030, 1145, 1115},                                                       // 29
        {70, 1115, 2060, 1115}, {220, 1125, 220, 1500}, {1365, 1115, 1365, 1540}, {70, 1500, 1365, 1500},   // 30
    });
}

// The goods item, the charges and the upper edge of box B, and with them the long rules down to
// the foot of the page. The right half keeps the 85 high rows: rules at 1200, 1285, 1370, 1455,
// 1540, 1625, 1710 and 1795, captions 10 below each.
void epasKaestenMitte(Linierung &form)
{
    // The captions in the left column are broken by hand with <br>, since they start at 100 and
    // have to end before the rule at 220. Box 31 jumps over that rule with a tab to 230.
    epasBeschriftungen(form, {
        {70, 1125, u"<b>31</b>"_s},
        {100, 1125, u"Packstücke"_s + tab(230) + u"Zeichen und Nummern - Container Nr. - Anzahl und Art<br>und Waren-<br>bezeich-<br>nung"_s},
        {1245, 1125, u"<b>32</b>"_s + tab(1275) + u"Positions"_s},
        {1325, 1145, u"Nr."_s},
        {1375, 1125, u"<b>33</b>"_s + tab(1405) + u"Warennummer"_s},
        {1375, 1210, u"<b>34</b>"_s + tab(1405) + u"Urspr.land Code"_s},
        {1605, 1210, u"<b>35</b>"_s + tab(1635) + u"Rohmasse (kg)"_s},
        {1373, 1250, u"a"_s},
        {1490, 1250, u"b"_s},
        {1375, 1295, u"<b>37</b>"_s + tab(1405) + u"VERFAHREN"_s},
        {1605, 1295, u"<b>38</b>"_s + tab(1635) + u"Eigenmasse (kg)"_s},
        {1373, 1335, u"a"_s},
        {1490, 1335, u"b"_s},
        {1375, 1380, u"<b>40</b>"_s + tab(1405) + u"Summarische Anmeldung/Vorpapier"_s},
        {1375, 1465, u"<b>41</b>"_s + tab(1405) + u"Besondere Maßeinheit"_s},
        {1685, 1465, u"Nummer des Zollverschlusses (S28)"_s},
        {70, 1510, u"<b>44</b>"_s},
        {100, 1510, u"Besondere<br>Vermerke/<br>Vorgelegte<br>Unterlagen/<br>Bescheini-<br>gungen u. Ge-<br>nehmigungen"_s},
        {1675, 1550, u"Code B.V."_s},
        {1685, 1635, u"<b>46</b>"_s + tab(1715) + u"Statistischer Wert"_s},
        {70, 1720, u"<b>47</b>"_s},
        {100, 1720, u"Abgaben-<br>berechnung"_s},
        {230, 1720, u"Art"_s},
        {330, 1720, u"Bemessungsgrundlage"_s},
        {585, 1720, u"Satz"_s},
        {840, 1720, u"Betrag"_s},
        {1095, 1720, u"ZA"_s},
        {585, 2100, u"Summe:"_s},
        {1145, 1720, u"<b>48</b>"_s + tab(1175) + u"Zahlungsaufschub"_s},
        {1605, 1720, u"<b>49</b>"_s + tab(1635) + u"Bezeichnung des Lagers"_s},
        {1145, 1805, u"<b> B</b>"_s + tab(1175) + u"ANGABEN FÜR VERBUCHUNGSZWECKE"_s},
    });
    // Boxes 34 and 37 are ruled alike, one row apart: the short ticks at 1387, 1485 and 1505 come
    // back 85 lower. A change to one of them normally belongs in the other as well.
    epasStriche(form, {
        {1237, 1117, 1237, 1198, 4}, {1237, 1198, 1313, 1198, 4}, {1315, 1162, 1315, 1198, 4}, {1235, 1200, 2060, 1200},   // 31
        {1595, 1160, 1595, 1200}, {1675, 1160, 1675, 1200}, {1805, 1125, 1805, 1200}, {1935, 1125, 1935, 1200},   // 32
        {1365, 1285, 1905, 1285}, {1905, 1200, 1905, 1285}, {1387, 1265, 1387, 1285}, {1485, 1245, 1485, 1285},
        {1505, 1265, 1505, 1285}, {1367, 1201, 1367, 1283, 4}, {1593, 1201, 1593, 1283, 4}, {1367, 1283, 1593, 1283, 4},   // 33
        {1365, 1370, 2060, 1370}, {1905, 1285, 1905, 1370}, {1387, 1350, 1387, 1370}, {1485, 1330, 1485, 1370},
        {1505, 1350, 1505, 1370}, {1367, 1285, 1367, 1368, 4}, {1593, 1285, 1593, 1368, 4}, {1367, 1368, 1593, 1368, 4},   // 34, 35
        {1365, 1455, 2060, 1455},                                                       // 37, 38
        {1365, 1540, 2060, 1540}, {1675, 1455, 1675, 1540},                             // 40
        {70, 1710, 2060, 1710}, {220, 1510, 220, 1710},                                 // 41
        {1675, 1585, 1675, 1623, 4}, {1775, 1542, 1775, 1623, 4}, {1675, 1623, 1775, 1623, 4}, {1675, 1625, 2060, 1625},   // 44
    });
    // Dotted upper and left edge of the field 1365 to 1675 by 1625 to 1710. Its right edge and the
    // 2 wide stroke along the first 130 of its upper edge are solid and follow in the next table.
    epasPunktLinie(form, {1365, 1625, 1675, 1625});
    epasPunktLinie(form, {1365, 1625, 1365, 1710});
    // In the charges table a column's caption stands 10 right of its rule (rule 320, caption 330).
    // The column rules stop at 2090, where the row for the total begins; only those at 1085 and
    // 1135 go on to 2140 and close that row.
    epasStriche(form, {
        {1365, 1625, 1495, 1625, 2}, {1675, 1625, 1675, 1710},                          // 44 code
        {220, 1720, 220, 2390}, {220, 1760, 1135, 1760}, {320, 1720, 320, 2090}, {575, 1720, 575, 2090},
        {830, 1720, 830, 2090}, {1085, 1720, 1085, 2140}, {1135, 1710, 1135, 2140}, {220, 2090, 1135, 2090},
        {70, 2140, 2060, 2140},                                                         // 46
        {1595, 1710, 1595, 1795}, {1135, 1795, 2060, 1795},                             // 47
        {70, 2395, 2060, 2395}, {1445, 2140, 1445, 2395},                               // B
        {1365, 2395, 1365, 2565}, {70, 2565, 2060, 2565},                               // 50
        {1365, 2565, 1365, 2915},                                                       // K
    });
}

// Adds captions and the emergency box but no rules: the lines around these boxes, at 2140, 2395
// and 2565 and the uprights at 1445 and 1365, are in the last table of epasKaestenMitte.
void epasKaestenUnten(Linierung &form)
{
    epasBeschriftungen(form, {
        {230, 2150, u"<b>50</b>"_s + tab(260) + u"Hauptverpflichter"_s + tab(600) + u"Nr."_s},
        {1160, 2150, u"Unterschrift:"_s},
        {260, 2325, u"vertreten durch"_s},
        {260, 2365, u"Ort und Datum:"_s},
        {100, 2405, u"PRÜFUNG DURCH DIE ABGANGSSTELLE (K)"_s + tab(1135) + u"Stempel:"_s},
        {150, 2445, u"Ankunftsdatum:"_s},
        {150, 2485, u"Prüfung der Verschlüsse:"_s},
        {100, 2525, u"Bemerkungen:"_s},
        {70, 2575, u"<b>E</b>"_s},
        {100, 2575, u"PRÜFUNG DURCH DIE VERSENDUNGS-/AUSFUHRZOLLSTELLE"_s + tab(1135) + u"Stempel:"_s},
        {100, 2615, u"Ergebnis:"_s},
        {100, 2655, u"Angebrachte Verschlüsse:  Anzahl:"_s},
        {150, 2695, u"Zeichen:"_s},
        {100, 2735, u"Friste (letzter Tag):"_s},
        {100, 2775, u"Unterschrift:"_s},
        {1375, 2575, u"<b>54</b>"_s + tab(1405) + u"Ort und Datum:"_s},
        {1375, 2655, tab(1405) + u"Unterschrift und Name des Anmelders/Vertreters:"_s},
    });
    // The emergency procedure's box, its entry lines dotted up to 589 wide:
    // no dot passes it, so the dots end before the box's right rule (2060).
    epasArial(form, 1550, 2150, u"ECS/AES NOTFALLVERFAHREN"_s, 30, true);
    epasArial(form, 1470, 2210, u"KEINE DATEN IM SYSTEM VERFÜGBAR"_s, 30);
    // This label and the ticket label are measured again below to find where their dots begin, so
    // their wording, y and height have to agree with the pairs there.
    epasArial(form, 1470, 2260, u"Begonnen am "_s, 30);
    epasArial(form, 1470, 2300, u"(Datum/Uhrzeit)"_s, 30);
    epasArial(form, 1470, 2350, u"Ticket-Nr.:"_s, 30);
    form.zeichnung([](print::Canvas &canvas) {
        // 3.0 mm is the height 30 of the labels above; in another size the measured widths would
        // not fit them.
        canvas.setFont(u"Arial"_s, 3.0);
        // The blank at the end of the ticket label is missing in the caption above; here it keeps
        // the dots a little away from the colon.
        for (const auto &[etikett, y] : {std::pair{u"Begonnen am "_s, 2260}, std::pair{u"Ticket-Nr.: "_s, 2350}}) {
            QString punkte;
            const int breite = canvas.textWidth(etikett);
            // The next dot is measured before it is added, so the line never passes 589. With a
            // label 150 wide and dots of 8 each it stops at 54 dots, 582 wide, as one more would
            // make 590. From 1470 on the limit lies at 2059. A label that already fills the width
            // gets no dots.
            while (breite + canvas.textWidth(punkte + u'.') <= 589)
                punkte += u'.';
            canvas.textOut(1470 + breite, y, punkte);
        }
    });
}

} // namespace

// Gives an empty text for a number outside 1 to 3. epasRand is called with 1 to 3, so the margin
// of a prepared form has its designation.
QString EpasExemplar(int exemplar)
{
    switch (exemplar) {
    case 1:
        return u"Exemplar für das Versendungs-/Ausfuhrland"_s;
    case 2:
        return u"Exemplar für die Statistik - Versendungs-/Ausfuhrland"_s;
    case 3:
        return u"Exemplar für den Versender/Ausführer"_s;
    default:
        return {};
    }
}

// Hands out a reference to a form that lives until the program ends, so callers need no copy and
// must not keep changes in it.
const Linierung &EpasHauptformular(int exemplar)
{
    // Built at the first call, for all three copies at once, and reused afterwards. This works
    // because the builders only store drawings and measure nothing until a canvas is there.
    static const std::array<Linierung, 3> formulare = [] {
        std::array<Linierung, 3> f;
        for (int i = 0; i < 3; ++i) {
            // Copy numbers start at 1, array places at 0; the return below turns this round again.
            epasRand(f[i], i + 1);
            epasKaestenOben(f[i]);
            epasKaestenMitte(f[i]);
            epasKaestenUnten(f[i]);
        }
        return f;
    }();
    // A number out of range falls back to the nearest copy instead of reading past the array: 0
    // gives copy 1, and 5 gives copy 3.
    return formulare[std::clamp(exemplar, 1, 3) - 1];
}

// Builds a new list at each call, so the caller may change its own. The small helpers keep the
// table readable and differ in where a value comes from and how it is bounded.
QList<Druckposition> EpasHauptseiteDaten()
{
    // Leaves the source at the default of Druckposition, which stands for a header field; a height
    // of 0 likewise leaves the size to the default.
    const auto kopf = [](const QString &feld, int x, int y, double hoehe = 0) {
        return Druckposition{.feld = feld, .x = x, .y = y, .hoehe = hoehe};
    };
    // The name is not a plain header field but one the print resolves itself, which is why joined
    // fields such as "EXP_PLZ + EXP_City" go through here.
    const auto wert = [](const QString &name, int x, int y, double hoehe = 0) {
        return Druckposition{.quelle = Quelle::Wert, .feld = name, .x = x, .y = y, .hoehe = hoehe};
    };
    // Needs both corners, since the text is wrapped within x to x2 and y to y2.
    const auto zelle = [](Quelle quelle, const QString &name, int x, int y, int x2, int y2) {
        return Druckposition{.quelle = quelle, .feld = name, .x = x, .y = y, .eintrag = Eintrag::Umbruch, .x2 = x2, .y2 = y2};
    };
    // A party's values end 1 mm before the rule on their right: the box's
    // (boxes 2, 8 and 14 end at 1145), or in box 14 the declarant's before
    // the representative's column at 680. A longer value is drawn narrower.
    const auto partei = [](QList<Druckposition> werte, int rechts) {
        // Works on its own copy of the list. A limit of 1145 gives x2 = 1135, and 680 gives 670.
        for (Druckposition &position : werte)
            position.x2 = rechts - 10;
        return werte;
    };
    // Most values stand 30 below their box's caption (caption 785, value 815). TIN14 has its own
    // limit of 1145 although the declarant's lines end at 680: it starts at 650 above both
    // columns, and 680 would leave it a width of 20. GeschArt is printed twice, its first
    // character at 1840 and its second at 1890, either side of the rule at 1882. "Heute" falls
    // into the stamp's middle row, right of that row's divider, which stands at 1760 on the sheet.
    return QList<Druckposition>{
        kopf(u"Art2"_s, 1155, 130), kopf(u"Art1"_s, 1260, 130),                                    // 1
    } + partei({kopf(u"Exp_TIN"_s, 650, 100), kopf(u"EXP_Name"_s, 230, 140), kopf(u"EXP_Street"_s, 230, 180),
                wert(u"EXP_PLZ + EXP_City"_s, 230, 220), kopf(u"EXP_Land"_s, 230, 260)}, 1145)   // 2
    + QList<Druckposition>{
        wert(u"Heute"_s, 1780, 120, 3.5),                                                          // A
        Druckposition{.quelle = Quelle::Text, .feld = u"1"_s, .x = 1155, .y = 220}, wert(u"Blaetter"_s, 1235, 220),   // 3
        wert(u"Positionen"_s, 1155, 300),                                                          // 5
        kopf(u"Bezugsnummer"_s, 1510, 300),                                                        // 7
    } + partei({kopf(u"EMP_TIN"_s, 650, 355), kopf(u"EMP_Name"_s, 230, 395), kopf(u"EMP_Street"_s, 230, 435),
                wert(u"EMP_PLZ + EMP_City"_s, 230, 475), kopf(u"EMP_Land"_s, 230, 515)}, 1145)   // 8
    + QList<Druckposition>{
        zelle(Quelle::Wert, u"Verschluesse"_s, 1155, 390, 2060, 590),                              // S28
    } + partei({wert(u"TIN14"_s, 650, 610)}, 1145)
    + partei({kopf(u"ANM_Name"_s, 230, 640), kopf(u"ANM_Street"_s, 230, 670),
              wert(u"ANM_PLZ + ANM_City"_s, 230, 700), kopf(u"ANM_Land"_s, 230, 730)}, 680)
    + partei({kopf(u"VER_Name"_s, 680, 640), kopf(u"VER_Street"_s, 680, 670),
              wert(u"VER_PLZ + VER_City"_s, 680, 700), kopf(u"VER_Land"_s, 680, 730)}, 1145)   // 14
    + QList<Druckposition>{
        kopf(u"AusfLand"_s, 1635, 645),                                                            // 15
        kopf(u"BestLand"_s, 1860, 645),                                                            // 17
        wert(u"Route"_s, 1155, 730),                                                               // S13
        wert(u"Container"_s, 1055, 815),                                                           // 19
        kopf(u"Liefer_Code"_s, 1155, 815), kopf(u"Liefer_City"_s, 1255, 815),                      // 20
        kopf(u"Bfm_Kennzeichen"_s, 230, 900), kopf(u"Bfm_Staat"_s, 1055, 900),                     // 21
        kopf(u"GeschWaehrung"_s, 1155, 900), kopf(u"GeschRePreis"_s, 1255, 900),                   // 22
        Druckposition{.feld = u"GeschArt"_s, .x = 1840, .y = 900, .format = Format::Zeichen, .von = 0, .anzahl = 1},
        Druckposition{.feld = u"GeschArt"_s, .x = 1890, .y = 900, .format = Format::Zeichen, .von = 1, .anzahl = 1},   // 24
        kopf(u"Bfm_Grenze"_s, 230, 985),                                                           // 25
        kopf(u"Bfm_Inland"_s, 460, 985),                                                           // 26
        kopf(u"AusfuhrZollstelle"_s, 230, 1070),                                                   // 29
        wert(u"Warenort"_s, 690, 1070, 2.5),                                                       // 30
        zelle(Quelle::Text, u"- siehe Liste der Positionen -"_s, 230, 1155, 1220, 1450),           // 31
        wert(u"Feld3"_s, 1400, 2605), wert(u"Feld4"_s, 1400, 2685), wert(u"Feld5"_s, 1400, 2725),
        wert(u"Feld6"_s, 1400, 2765), wert(u"Feld7"_s, 1400, 2805),                                // 54
    };
}
