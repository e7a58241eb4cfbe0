/*
 * Builds the print description of the forwarding order: the drawn form and the lists of values
 * placed on it. Coordinates count tenths of a millimetre from the top left, for lines and values
 * alike, so a value has to move together with the box and caption around it. Small helpers make
 * the single entries, three functions collect them for header, position row and foot, and
 * SpeditionsauftragDruck joins these lists with the form.
 */
#include "orders/Speditionsauftrag.h"

#include "common/druck/Linierung.h"

using namespace Qt::StringLiterals;

namespace {

// The whole form on blank paper: the boxes, then the lines, then the
// captions in Arial 2.5 mm, the title bold 5 mm.
const Linierung &SpeditionsauftragFormular()
{
    // The lambda runs on the first call only; later calls get the same finished drawing.
    static const Linierung formular = [] {
        Linierung l;
        // Rectangles give two opposite corners, horizontal lines their y and then both x, vertical
        // lines their x and then both y: {1250, 150, 2030} runs across the form 125 mm down, {530,
        // 1140, 1730} runs downwards 53 mm from the left. Lines reuse the numbers of the box
        // edges, such as 150, 2030, 1140 and 1730, and have to move with them.
        l.stift(1)
            .rechtecke({{150, 80, 2030, 2900}, {150, 80, 1100, 460}, {150, 460, 1100, 800}, {150, 800, 1100, 1140},
                        {1100, 80, 2030, 290}, {1100, 290, 2030, 830}, {1100, 830, 2030, 1140},
                        {1800, 350, 2020, 440}, {150, 1140, 2030, 1730}})
            .waagrechte({{1250, 150, 2030}, {1810, 150, 2030}, {1940, 150, 2030}, {2080, 150, 2030},
                         {2700, 150, 2030}, {2790, 150, 2030}, {2850, 150, 2030}, {2480, 150, 1070},
                         {2320, 1070, 2030}})
            .senkrechte({{530, 1140, 1730}, {710, 1140, 1730}, {1050, 1140, 1730}, {1100, 1140, 1730},
                         {1660, 1140, 1730}, {1810, 1140, 1730}, {620, 1950, 2050}, {1070, 1950, 2050},
                         {1640, 1950, 2050}, {1070, 2080, 2850}, {630, 2700, 2850}, {1570, 2700, 2850}});
        // The font set here also holds for the pallet captions and the terms below, up to the next
        // schrift call.
        l.schrift(2.5).texte({
            {170, 120, u"Versender / Lieferant"_s},
            {620, 120, u"Lieferanten-Nr."_s},
            {1120, 120, u"Speditionsauftrags-Nr."_s},
            {1120, 240, u"Nr. Versender beim Versand-Spediteur:"_s},
            {170, 400, u"Sendungs- / Ladungs-Bezugnummer"_s},
            {1120, 400, u"Datum"_s},
            {1590, 400, u"Relations-Nr."_s},
            {170, 490, u"Empfänger"_s},
            {620, 490, u"Kunden-Nr."_s},
            {1120, 490, u"Versandspediteur"_s},
            {1590, 490, u"Spediteur-Nr."_s},
            {1120, 700, u"Telefon"_s},
            {1590, 700, u"Telefax"_s},
            {1120, 750, u"Bordero- / Ladeliste-Nr."_s},
            {170, 840, u"Anliefer- / Abladestelle"_s},
            {1120, 870, u"Versendervermerk für den Versandspediteur:"_s},
            {1120, 1080, u"Eintreff-Datum"_s},
            {1660, 1080, u"Eintreff-Zeit"_s},
            {170, 1160, u"Zeichen und Nummer"_s},
            {170, 1200, u"Lieferschein-Nummer"_s},
            {550, 1160, u"Anzahl"_s},
            {730, 1160, u"Verpackung"_s},
            {1070, 1160, u"S"_s},
            {1070, 1200, u"F"_s},
            {1150, 1160, u"Inhalt"_s},
            {1670, 1160, u"Lademittel-"_s},
            {1670, 1200, u"gewicht kg"_s},
            {1840, 1160, u"Bruttogewicht"_s},
            {1840, 1200, u"kg"_s},
            {460, 1750, u"Summe"_s},
            {730, 1750, u"Rauminhalt m³ / Lademeter"_s},
            {1530, 1750, u"Summen"_s},
            {170, 1840, u"Gefahrgut-Klassifikation"_s},
            {170, 1880, u"Gefahrgut-Bezeichnung"_s},
            {170, 1960, u"Frankatur"_s},
            {630, 1960, u"Warenwert für SVS/RVS/INTRASTAT"_s},
            {1090, 1960, u"Transportversicherung vom Spediteur"_s},
            {1090, 2000, u"zu decken mit"_s},
            {1670, 1960, u"Versender-Nachnahme"_s},
            {170, 2130, u"Anlagen"_s},
            {1130, 2130, u"Auftrags-Nr. Kunde"_s},
            {1680, 2130, u"Kontierung"_s},
            {1130, 2170, u"Transportmittel-Nr."_s},
            {1130, 2210, u"LKW-Code"_s},
            {1130, 2250, u"Versandart"_s},
            {1680, 2220, u"Abrechnungs-Schl."_s},
            {1130, 2330, u"Empfangsbestätigung des Warenempfängers:"_s},
            {1130, 2370, u"Obige Sendung vollständig und in ordnungsgemäßem Zustand erhalten."_s},
            {170, 2500, u"Übernahmebestätigung des Fahrers:"_s},
            {170, 2540, u"Obige Sendung vollständig und in ordnungsgemäßem Zustand mit den"_s},
            {170, 2580, u"unten aufgeführten Paletten und Behältern übernommen."_s},
            {170, 2640, u"Datum"_s},
            {520, 2640, u"Uhrzeit"_s},
            {780, 2640, u"Unterschrift"_s},
            {1130, 2640, u"Firmenstempel / Unterschrift"_s},
            {170, 2710, u"Die Sendung enthält"_s},
            {1130, 2710, u"Die Sendung enthält"_s},
            {650, 2710, u"davon getauscht"_s},
            {1580, 2710, u"davon getauscht"_s},
        });
        // Two columns lie left and two right of the vertical line at 1070, for the pallets
        // contained and those exchanged. The two y values fall into the bands 2700 to 2790 and
        // 2790 to 2850.
        for (int x : {300, 750, 1230, 1680})
            l.texte({{x, 2750, u"Euro-Flach-Paletten (FP)"_s}, {x, 2810, u"Euro-Gitter-Paletten (GP)"_s}});
        l.text(170, 2870,
               u"Es gelten die Allgemeinen Deutschen Spediteurbedingungen (ADSp.). Gerichtsstand ist der "
               "Firmensitz des Versandspediteurs."_s);
        // The title comes last because it changes the font for whatever follows.
        l.schrift(5, true).text(1120, 340, u"SPEDITIONSAUFTRAG"_s);
        return l;
    }();
    return formular;
}

using P = Druckposition;
constexpr int ohne = P::keinTor;

P feld(const QString &name, int x, int y)
{
    // Names no source and no alignment, so the defaults of Druckposition apply; the entries of the
    // position row set their source themselves.
    return {.feld = name, .x = x, .y = y};
}

// A number in general format, right-aligned at x; 0 and empty print
// nothing unless `auchNull`.
P zahl(Quelle quelle, const QString &name, int x, int y, bool auchNull = false)
{
    // The flag switches two settings together. Without it negative values are suppressed along
    // with 0; with it an empty field counts as 0 and nothing is suppressed, so an empty total
    // prints as "0".
    return {.quelle = quelle, .feld = name, .x = x, .y = y, .ausrichtung = Ausrichtung::Rechts,
            .format = Format::Zahl, .leerAlsNull = auchNull,
            .unterdrueckt = auchNull ? Unterdrueckt::Nichts : Unterdrueckt::NullUndNegativ};
}

P datum(const QString &name, int x, int y)
{
    return {.feld = name, .x = x, .y = y, .format = Format::Datum};
}

P ganzzahl(const QString &name, int x, int y)
{
    // The condition looks at the printed field itself, so a customer or forwarder number of 0
    // leaves its place blank.
    return {.feld = name, .x = x, .y = y, .format = Format::Ganzzahl,
            .bedingung = {.art = Bedingung::Art::UeberNull, .feld = name}};
}

QList<Druckposition> kopfPositionen()
{
    QList<Druckposition> p;
    p << feld(u"S2_1"_s, 790, 120) << feld(u"S3_1"_s, 1380, 120);
    // The number in the name runs from 1 to 5 and each step goes down by 40: S1_1 stands at y 180
    // and S1_5 at 340, still above the caption at 400.
    p << untereinander(ohne, Quelle::Kopf, u"S1_%1"_s, 1, 5, 170, 180, 40);
    p << feld(u"S4_1"_s, 1570, 240) << datum(u"S6_1"_s, 1200, 400) << feld(u"S7_1"_s, 1800, 400);
    p << ganzzahl(u"S12_1"_s, 790, 490);
    p << untereinander(ohne, Quelle::Kopf, u"S11_%1"_s, 1, 6, 170, 530, 40);
    p << ganzzahl(u"S10_1"_s, 1740, 490);
    // Only S9_1 to S9_4 form a column. S9_5 and S9_6 belong beside the telephone and fax captions
    // at y 700 and are placed singly.
    p << untereinander(ohne, Quelle::Kopf, u"S9_%1"_s, 1, 4, 1120, 530, 40);
    p << feld(u"S9_5"_s, 1220, 700) << feld(u"S9_6"_s, 1700, 700);
    p << untereinander(ohne, Quelle::Kopf, u"S14_%1"_s, 1, 5, 170, 900, 40);
    p << untereinander(ohne, Quelle::Kopf, u"S15_%1"_s, 1, 4, 1120, 900, 40);
    p << datum(u"S16_1"_s, 1290, 1080) << feld(u"S17_1"_s, 1800, 1080);
    return p;
}

// One position row; the next stands 4 mm lower.
QList<Druckposition> zeilenPositionen()
{
    constexpr auto pos = Quelle::Position;
    // All entries carry the y of the first row. At 40 per row a tenth one stands at 1630, inside
    // the box that ends at 1730. The right edges 650, 1800 and 2000 are those of the totals in
    // fussPositionen, so columns and sums line up.
    return {P{.quelle = pos, .feld = u"S18"_s, .x = 170, .y = 1270},
            zahl(pos, u"S19"_s, 650, 1270),
            P{.quelle = pos, .feld = u"S20"_s, .x = 720, .y = 1270},
            P{.quelle = pos, .feld = u"S21"_s, .x = 1060, .y = 1270},
            P{.quelle = pos, .feld = u"S22"_s, .x = 1110, .y = 1270},
            zahl(pos, u"S23"_s, 1800, 1270),
            zahl(pos, u"S24"_s, 2000, 1270)};
}

// The totals on the last sheet (0 as "0"), "Folgeblatt" on the others; the
// terms, values and enclosures on every sheet.
QList<Druckposition> fussPositionen()
{
    const Bedingung letztes{.art = Bedingung::Art::LetztesBlatt};
    QList<Druckposition> p;
    // Each entry is taken as a copy because the elements of the braced list are constant and the
    // condition is still to be set.
    for (P summe : {zahl(Quelle::Kopf, u"S25_1"_s, 650, 1750, true), feld(u"S26_1"_s, 1050, 1750),
                    zahl(Quelle::Kopf, u"S27_1"_s, 1800, 1750, true),
                    zahl(Quelle::Kopf, u"S28_1"_s, 2000, 1750, true)}) {
        summe.bedingung = letztes;
        p << summe;
    }
    // With the text source, feld holds the word to print and not a field name. The condition is
    // the counterpart of letztes, so the line at y 1750 shows either the totals or this word.
    p << P{.quelle = Quelle::Text, .feld = u"Folgeblatt"_s, .x = 1700, .y = 1750,
           .bedingung = {.art = Bedingung::Art::WeitereBlaetter}};
    p << feld(u"S31_1"_s, 170, 2000);
    const QList<std::tuple<QString, QString, int>> betraege{
        {u"S32_1"_s, u"W1"_s, 630}, {u"Vers1"_s, u"W2"_s, 1270}, {u"Vers2"_s, u"W3"_s, 1670}};
    // Only the amount has an x; the blank and the currency follow what stands before them, so the
    // order of the three matters. S32_1 starts at 630 and W1 comes one blank after its end,
    // however long the amount is.
    for (const auto &[betrag, waehrung, x] : betraege)
        p << feld(betrag, x, 2000) << P{.quelle = Quelle::Text, .feld = u" "_s, .y = 2000, .folgt = true}
          << P{.feld = waehrung, .y = 2000, .folgt = true};
    // Seven lines from 2170 on end at 2410, above the driver's confirmation at 2500.
    p << untereinander(ohne, Quelle::Kopf, u"S35_%1"_s, 1, 7, 170, 2170, 40);
    // The x of 1360 clears the captions that start at 1130, and the values further right clear
    // those at 1680.
    p << feld(u"S36_1"_s, 1360, 2120) << feld(u"S37_1"_s, 1820, 2120) << feld(u"S38_1"_s, 1360, 2160)
      << feld(u"S39_1"_s, 1360, 2200) << feld(u"S40_1"_s, 1360, 2240) << feld(u"S41_1"_s, 1890, 2240);
    return p;
}

} // namespace

Belegart::Druck SpeditionsauftragDruck()
{
    // The three lists are made during this call, while the form is handed over as a function and
    // drawn when first asked for. The spacing of 40 is the row height that zeilenPositionen counts
    // on. Speditionsauftrag() keeps the result in its static record, so by that way this runs
    // once.
    return {
        .seitenarten = {Seitenart{u"SPEDITIONSAUFTRAG"_s}},
        .dialogName = u"frmvers_d"_s,
        .dialogTitel = u"VERSAND-/SPEDITIONSAUFTRAG - DRUCK"_s,
        // Always blank paper: the form is drawn with its data.
        .weissesPapier = 0,
        .aufteilung = {10, 10},
        .abstand = {40},
        .blattarten = {Blattart{.auftrag = {u"Speditionsauftrag"_s},
                                .formular = SpeditionsauftragFormular,
                                .kopf = kopfPositionen(),
                                .posten = zeilenPositionen(),
                                .fuss = fussPositionen(),
                                .fortschritt = {10, 30, 50, 80, 100}}},
        .kopienfolge = Kopienfolge::JeBeleg,
        .aufforderungen = {{.text = u"Bitte Formular Versandauftrag in den Drucker einlegen !"_s}},
        .einstellungsMuster = {u"SPEDITIONSAUFTRAG*"_s},
    };
}
