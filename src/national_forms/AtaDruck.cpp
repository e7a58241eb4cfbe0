/*
 * Builds the print description of the carnet: which header field goes to which place on which
 * sheet, and the order of the sheets. Small helpers make single print positions, vorderseite()
 * puts them together for a page kind, and vorne() and hinten() wrap them as sheets. AtaDruck()
 * lines the sheets up in a fixed order that AtaDruckhaken relies on when it turns the clerk's
 * choice into sheet numbers.
 */
#include "national_forms/AtaDruck.h"

#include "national_forms/AtaDruckhaken.h"

using namespace Qt::StringLiterals;

namespace {

Druckposition feld(const QString &name, int x, int y)
{
    return {.quelle = Quelle::Kopf, .feld = name, .x = x, .y = y};
}

// Characters `von` (from 1) to `bis` of the field, as typed.
Druckposition zeichen(const QString &name, int von, int bis, int x, int y)
{
    // The format counts from 0 and takes a length, the caller counts from 1 and gives both ends.
    // Places 7 to 10 become start 6 and length 4, which cuts "2024" out of "31.12.2024".
    return {.quelle = Quelle::Kopf, .feld = name, .x = x, .y = y, .format = Format::Zeichen, .von = von - 1,
            .anzahl = bis - von + 1};
}

QList<Druckposition> zeilen(const QString &muster, int bis, int x, int y)
{
    // The %1 in the pattern stands for the line number: "A%1" with bis 7 gives the fields A1 to
    // A7.
    return untereinander(Druckposition::keinTor, Quelle::Kopf, muster, 1, bis, x, y, 40);
}

// The voucher kinds' declarations: each field at x 280 and its y.
QList<Druckposition> erklaerung(const QList<std::pair<const char *, int>> &felder)
{
    QList<Druckposition> positionen;
    for (const auto &[name, y] : felder)
        positionen << feld(QLatin1String(name), 280, y);
    return positionen;
}

// The front of page kind `art` (1 the cover, 2 to 6 the vouchers).
QList<Druckposition> vorderseite(int art)
{
    // Boxes A, B and C are on all six fronts at the same places, so they come before any branch on
    // the page kind.
    QList<Druckposition> p = zeilen(u"A%1"_s, 7, 240, 390);
    p << zeilen(u"B%1"_s, 3, 240, 740) << zeilen(u"C%1"_s, 3, 240, 920);
    // The cover ends here: it has no boxes D and E, no place, date or name, and its signature
    // stands elsewhere than on the vouchers.
    if (art == 1)
        return p << feld(u"us"_s, 1400, 2740);
    p << zeilen(u"D%1"_s, 5, 240, 1080) << zeilen(u"E%1"_s, 3, 240, 1360);
    // The date as typed, cut by places: no conversion.
    p << feld(u"ort"_s, 1130, 2530) << zeichen(u"dat"_s, 7, 10, 1650, 2530) << zeichen(u"dat"_s, 4, 5, 1800, 2530)
      << zeichen(u"dat"_s, 1, 2, 1940, 2530);
    // Kind 1 has already returned, so art <= 3 means kinds 2 and 3; kinds 4 to 6 have the name 40
    // higher.
    p << feld(u"name"_s, 1150, art <= 3 ? 2660 : 2620) << feld(u"us"_s, 1250, 2750);
    // Page kind art prints the fields entered on form page art - 1: kind 2 takes Fa_31 and Fa_32
    // from the first voucher page. The default stands for kind 6.
    switch (art) {
    case 2:
        return p << erklaerung({{"Fa_31", 1850}, {"Fa_32", 1940}});
    case 3:
        return p << erklaerung({{"Fa_11", 1940}, {"Fa_12", 2020}, {"Fb_11", 2190}, {"Fb_12", 2280}});
    case 4:
        // Fa_23 lies between Fa_21 and Fa_22 on the paper, and the entry form lists them in the
        // same order.
        return p << erklaerung({{"Fa_21", 1770}, {"Fa_23", 1820}, {"Fa_22", 1980}, {"Fb_21", 2240}, {"Fb_22", 2280},
                                {"Fc_21", 2490}, {"Fc_22", 2530}, {"Fd_21", 2660}, {"Fd_22", 2700}});
    case 5:
        return p << erklaerung({{"Fa_41", 1770}, {"Fa_42", 1810}, {"Fa_43", 1980}, {"Fa_44", 2030}, {"Fb_41", 2320},
                                {"Fb_42", 2370}, {"Fc_41", 2530}, {"Fc_42", 2570}});
    default:
        return p << erklaerung({{"Fa_51", 1680}, {"Fa_52", 1720}, {"Fa_53", 2020}, {"Fa_54", 2070}});
    }
}

// A sheet prints only where the clerk's choice of pages takes it.
Bedingung gewaehlt()
{
    // The value comes from AtaDruckhaken::wert(), which answers "1" or "0" for the sheet at hand.
    return {.art = Bedingung::Art::Gleich, .quelle = Quelle::Wert, .feld = ataGewaehlt(), .wert = u"1"_s};
}

Blattart vorne(int art)
{
    return {.seitenart = ataVorderseite(),
            .auftrag = {u"ATA - Carnet"_s},
            .kopf = vorderseite(art),
            .frage = u"Bitte die Vorderseite des ATA - CARNET\nin den Drucker einlegen !"_s,
            .bedingung = gewaehlt()};
}

// Takes no page kind because the backs are all alike; a back is told from another just by its
// place in the list of sheets.
Blattart hinten()
{
    // The goods list is the hook's drawing.
    return {.seitenart = ataRueckseite(),
            .auftrag = {u"ATA - Carnet"_s},
            .frage = u"Bitte die Rückseite des ATA - CARNET \nin den Drucker einlegen! "_s,
            .bedingung = gewaehlt()};
}

} // namespace

Belegart::Druck AtaDruck()
{
    QList<Blattart> blaetter;
    // The order fixes the sheet numbers, counted from 1: kind 1 gives sheets 1 and 2, kind 6 gives
    // 11 and 12, and the single back after the loop is 13. blaetterDerArt() and istRueckseite()
    // compute with these numbers, so a sheet added or moved here must be followed there.
    for (int art = 1; art <= ataSeitenarten; ++art)
        blaetter << vorne(art) << hinten();
    // Page kind 7: the back alone.
    blaetter << hinten();
    return {
        .seitenarten = {Seitenart{ataVorderseite()}, Seitenart{ataRueckseite()}},
        .einDrucker = true,
        .dialogName = u"frmata_d"_s,
        .dialogTitel = u"Druck A.T.A. Carnet"_s,
        .okText = u"Drucken    "_s,
        .blattwahl = Blattwahl::VonEinmal,
        .haekchen = {Druckhaekchen{.name = ataKaution(), .titel = u"Kautionsversicherung"_s}},
        .blattarten = blaetter,
        .kopienfolge = Kopienfolge::JeBeleg,
        .haken = [] { return std::make_unique<AtaDruckhaken>(); },
        .einstellungsMuster = {u"ATA*"_s},
        .angeboteneSeiten = ataSeitenarten,
    };
}
