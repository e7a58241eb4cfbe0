/*
 * Describes the print of the collective declaration as data: which field goes where, in what
 * format and on which sheets. Small helpers take a print position by value and return a changed
 * copy, so they nest. The block functions collect these positions for items, head and foot,
 * hauptblaetter() and ergaenzungsblaetter() turn the blocks into one pass each, and
 * SammelzollDruck() joins both passes with the dialog's choices. Carry-overs and totals are tied
 * together by name only: a running sum names its two values, and the positions that print them
 * must use the same names.
 */
#include "national_forms/SammelzollDruck.h"

#include "common/druck/Belegdruck.h"
#include "national_forms/Sammelzollsummen.h"
#include "national_forms/Zolldruck.h"

using namespace Qt::StringLiterals;

namespace {

using namespace sammelzolldruck;

// Sets only source, field and place; alignment, format and condition keep their defaults until one
// of the helpers below changes them.
Druckposition text(Quelle quelle, const QString &feld, int x, int y)
{
    return {.quelle = quelle, .feld = feld, .x = x, .y = y};
}

Druckposition kopf(const QString &feld, int x, int y)
{
    return text(Quelle::Kopf, feld, x, y);
}

Druckposition posten(const QString &feld, int x, int y)
{
    return text(Quelle::Position, feld, x, y);
}

// Comb boxes: the k-th character at x + k × step.
Druckposition gesperrt(Druckposition position, int schritt)
{
    position.ausrichtung = Ausrichtung::GesperrtNachSchritt;
    position.schritt = schritt;
    return position;
}

// An amount ending at x, with thousands and two decimals, printed only
// above 0.
Druckposition betrag(Druckposition position, Format format = Format::Betrag)
{
    position.ausrichtung = Ausrichtung::Rechts;
    position.format = format;
    position.unterdrueckt = Unterdrueckt::NullUndNegativ;
    return position;
}

// A rate is aligned and suppressed like an amount, so a rate of 0 leaves its column blank, but it
// has the plain number format and its own height.
Druckposition satz(Druckposition position)
{
    position = betrag(position, Format::Zahl);
    position.hoehe = 3;
    return position;
}

// Replaces the position's condition, so a position can carry only one.
Druckposition unter(Druckposition position, const Bedingung &bedingung)
{
    position.bedingung = bedingung;
    return position;
}

// From the second sheet on; the first has no earlier items to carry over.
const Bedingung abBlattZwei{.art = Bedingung::Art::FolgeBlatt};
const Bedingung letztesBlatt{.art = Bedingung::Art::LetztesBlatt};

// Several fields on one line, each at its x.
QList<Druckposition> zeile(Quelle quelle, const QStringList &felder, const QList<int> &xe, int y, int schritt = 0)
{
    // xe needs an entry for each of felder, as both are read with the same index. A step of 0
    // leaves the texts as plain text instead of spreading them over comb boxes.
    QList<Druckposition> positionen;
    for (int i = 0; i < felder.size(); ++i) {
        Druckposition position = text(quelle, felder[i], xe[i], y);
        positionen << (schritt > 0 ? gesperrt(position, schritt) : position);
    }
    return positionen;
}

QList<Druckposition> hauptblattKopf()
{
    // zeile() puts all three on y 130; the next two lines move the second and third down by 40
    // each.
    QList<Druckposition> positionen = zeile(Quelle::Kopf, {u"Z1_1"_s, u"Z1_2"_s, u"Z1_3"_s}, {1420, 1420, 1420}, 130);
    positionen[1].y = 170;
    positionen[2].y = 210;
    positionen << kopf(u"Z2_1"_s, 50, 290) << kopf(u"Z3_1"_s, 420, 290) << kopf(u"Z4_1"_s, 730, 290)
               << gesperrt(kopf(u"Z5_1"_s, 850, 290), 80) << kopf(u"Z6_1"_s, 1230, 290);
    // The name is the one the running sum in hauptblaetter() gives its carry-over. gesperrt() sets
    // only alignment and step, so the amount format is added here.
    Druckposition uebertrag = gesperrt(text(Quelle::Wert, u"UebertragStatistik"_s, 2180, 290), 45);
    uebertrag.format = Format::Betrag;
    positionen << unter(uebertrag, abBlattZwei);
    return positionen;
}

// The places are those of the sheet's first item. Its rows run from y 380 to 640, which stays
// within the distance of 340 between items set in SammelzollDruck().
QList<Druckposition> hauptblattPosten()
{
    QList<Druckposition> positionen{posten(u"Pos"_s, 80, 380), posten(u"Z9_1"_s, 155, 380),
                                    posten(u"Z10_1"_s, 335, 380), posten(u"Z11_1"_s, 780, 380),
                                    posten(u"Z12_1"_s, 1230, 380)};
    // With a step of 50 the start of the next box limits the characters: Z19_1 at 1820 has room
    // for four before Z20_1 begins at 2020.
    positionen << zeile(Quelle::Position, {u"Z18_1"_s, u"Z19_1"_s, u"Z20_1"_s, u"Z21_1"_s, u"Z21_2"_s, u"Z22_1"_s},
                        {1560, 1820, 2020, 2070, 2220, 2740}, 380, 50);
    positionen << posten(u"Z13_1"_s, 80, 460) << posten(u"Z14_1"_s, 487, 460) << posten(u"Z15_1"_s, 846, 460)
               << posten(u"Z16_1"_s, 1250, 460);
    positionen << zeile(Quelle::Position, {u"Z23_1"_s, u"Z23_2"_s, u"Z24_1"_s, u"Z25_1"_s, u"Z26_1"_s, u"Z27_1"_s},
                        {1360, 1710, 1970, 2270, 2520, 2630}, 460, 50);
    positionen << posten(u"Z17_1"_s, 80, 550) << posten(u"Z17_2"_s, 80, 590) << posten(u"Z17_3"_s, 80, 630);
    positionen << zeile(Quelle::Position,
                        {u"Z28_1"_s, u"Z28_2"_s, u"Z28_3"_s, u"Z28_4"_s, u"Z28_5"_s, u"Z29_1"_s, u"Z29_2"_s,
                         u"Z30_1"_s},
                        {1360, 1760, 1870, 2070, 2270, 2330, 2520, 2690}, 550, 50);
    positionen << zeile(Quelle::Position, {u"Z31_1"_s, u"Z32_1"_s, u"Z33_1"_s}, {1360, 1870, 2330}, 640, 50);
    return positionen;
}

QList<Druckposition> hauptblattFuss()
{
    // Comma and signature follow the entry printed before them, so their x of 0 is no place on the
    // paper. In the returned list Datum, comma and signature must stay in this order.
    Druckposition komma = text(Quelle::Text, u", "_s, 0, 1940);
    komma.folgt = true;
    Druckposition unterschrift = kopf(u"F36_1"_s, 0, 1940);
    unterschrift.folgt = true;
    // Without a condition, the total prints on each main sheet, unlike the carry-over in the head.
    Druckposition summe = gesperrt(text(Quelle::Wert, u"SummeStatistik"_s, 2230, 1730), 50);
    summe.format = Format::BetragOhneTausender;
    return {Druckposition{.quelle = Quelle::Kopf, .feld = u"Z35_1"_s, .x = 930, .y = 1860, .format = Format::Kreuz},
            kopf(u"Datum"_s, 930, 1940), komma, unterschrift, summe};
}

// The amount columns that are summed. The order must match uebertragX and summeX in
// ergaenzungsblattFuss(), and each name also forms the names of its carry-over and total, e.g.
// UebertragZoll_Euro and SummeZoll_Euro.
const QStringList spaltenfelder{u"Insgesamt"_s, u"Zoll_Euro"_s, u"Betrag_1"_s, u"Betrag_2"_s};

QList<Druckposition> ergaenzungsblattPosten()
{
    // The item number goes through betrag() for its right alignment, with a whole-number format in
    // place of the two decimals.
    Druckposition position = betrag(posten(u"Pos"_s, 120, 450), Format::Ganzzahl);
    return {position,
            betrag(posten(u"Menge"_s, 400, 450)),
            posten(u"Menge1"_s, 200, 490),
            betrag(posten(u"Einheit"_s, 700, 450), Format::Zahl),
            betrag(posten(u"Insgesamt"_s, 1020, 450)),
            satz(posten(u"Satz_1"_s, 1120, 450)),
            betrag(posten(u"Zoll_Euro"_s, 1430, 450)),
            satz(posten(u"Satz_2"_s, 1530, 450)),
            betrag(posten(u"Betrag_1"_s, 1830, 450)),
            satz(posten(u"Satz_3"_s, 1930, 450)),
            betrag(posten(u"Betrag_2"_s, 2240, 450))};
}

// Everything of the supplementary sheet but its items (drawn after them,
// at the sheet's own offsets).
QList<Druckposition> ergaenzungsblattFuss()
{
    QList<Druckposition> positionen;
    // Three lines each of keeper and period, at y 100, 140 and 180.
    for (int i = 0; i < 3; ++i)
        positionen << kopf(u"Z1_%1"_s.arg(i + 1), 720, 100 + 40 * i)
                   << kopf(u"Zeitraum_%1"_s.arg(i + 1), 1680, 100 + 40 * i);
    const QList<int> uebertragX{1020, 1430, 1840, 2240};
    const QList<int> summeX{1020, 1430, 1830, 2240};
    // The carry-over stands above the first item at 440 and the total below the last at 1800. The
    // total has no condition and so prints on each supplementary sheet.
    for (int i = 0; i < spaltenfelder.size(); ++i) {
        positionen << unter(betrag(text(Quelle::Wert, u"Uebertrag"_s + spaltenfelder[i], uebertragX[i], 440)),
                            abBlattZwei)
                   << betrag(text(Quelle::Wert, u"Summe"_s + spaltenfelder[i], summeX[i], 1800));
    }
    // Collected apart from the rest, because the loop at the end limits all of these to the last
    // sheet.
    QList<Druckposition> letztes{kopf(u"EUST_Proz"_s, 2500, 350)};
    // Each name pairs with the y at the same index in summenY. Betrag_1 and Betrag_2 are read from
    // the header here, not from the item fields of the same names.
    const QStringList summen{u"Sum_SP_4"_s, u"Sum_SP_6"_s, u"Sum_SP_8"_s, u"Sum_SP_10"_s, u"Bef_Kost"_s,
                             u"EUST_Wert"_s, u"Zoll_E"_s, u"Betrag_1"_s, u"Betrag_2"_s, u"EUSt_1"_s, u"Gesamt"_s};
    const QList<int> summenY{560, 640, 730, 810, 900, 980, 1150, 1230, 1320, 1400, 1480};
    for (int i = 0; i < summen.size(); ++i)
        letztes << betrag(kopf(summen[i], 2930, summenY[i]));
    // The rows at y 1220 and 1310 stand level with the header's Betrag_1 at 1230 and Betrag_2 at
    // 1320.
    for (int i = 0; i < 2; ++i) {
        Druckposition art = kopf(u"Abgabe_Art_%1"_s.arg(i + 1), 2270, 1220 + 90 * i);
        Druckposition schluessel = kopf(u"Schl_Nr_%1"_s.arg(i + 1), 2450, 1220 + 90 * i);
        art.hoehe = schluessel.hoehe = 3;
        letztes << art << schluessel;
    }
    // The amount in words is wrapped inside the rectangle from 2270, 1560 to 2920, 1960.
    letztes << Druckposition{.quelle = Quelle::Kopf, .feld = u"Buchst_1"_s, .x = 2270, .y = 1560,
                             .eintrag = Eintrag::Umbruch, .x2 = 2920, .y2 = 1960};
    for (const Druckposition &position : std::as_const(letztes))
        positionen << unter(position, letztesBlatt);
    return positionen;
}

// The main sheets, under "nur Haupseiten" and "Alle Seiten".
Durchgang hauptblaetter()
{
    // The pass runs only when the form choice includes main sheets. The sum over Z33_1 feeds the
    // carry-over in the head and the total in the foot.
    return {
        .blattarten = {Blattart{.seitenart = hauptblatt,
                                .auftrag = {u"SammelZoll - Anmeldung - 0415"_s, false},
                                .kopf = hauptblattKopf(),
                                .posten = hauptblattPosten(),
                                .fuss = hauptblattFuss()}},
        .aufforderungen = {Aufforderung{.text = u"Bitte Legen Sie %1 Formular(e) 0415 in den Drucker ein!"_s,
                                        .abbruchSchliesst = false, .blattzahl = true}},
        .summen = {{u"Z33_1"_s, u"UebertragStatistik"_s, u"SummeStatistik"_s, sammelzoll::ungueltigerBetrag}},
        .nurBeiWahl = {{formularDruck, zolldruck::mitHauptseiten}},
    };
}

// The supplementary sheets, under "nur Ergänungsblätter" and "Alle Seiten".
Durchgang ergaenzungsblaetter()
{
    // For Insgesamt this gives UebertragInsgesamt and SummeInsgesamt, the names
    // ergaenzungsblattFuss() prints.
    QList<Laufsumme> summen;
    for (const QString &feld : spaltenfelder)
        summen << Laufsumme{feld, u"Uebertrag"_s + feld, u"Summe"_s + feld};
    return {
        .blattarten = {Blattart{.seitenart = ergaenzungsblatt,
                                .auftrag = {u"SammelZoll - Anmeldung - 0416"_s, false},
                                .posten = ergaenzungsblattPosten(),
                                .fuss = ergaenzungsblattFuss()}},
        .aufforderungen = {Aufforderung{.text = u"Bitte Legen Sie %1 Formual(e) 0416 in den Drucker ein!"_s,
                                        .abbruchSchliesst = false, .blattzahl = true}},
        .summen = summen,
        .nurBeiWahl = {{formularDruck, zolldruck::mitErgaenzungsblaettern}},
    };
}

} // namespace

// With four items to a sheet, five items need two sheets of each kind, and a declaration without
// items prints none. The passes run in the listed order, main sheets first. The three choices keep
// their settings under keys that begin with 0415, as the pattern at the end expects; a further
// choice needs such a key too.
Belegart::Druck SammelzollDruck()
{
    return {
        .seitenarten = {Seitenart{hauptblatt}, Seitenart{ergaenzungsblatt}},
        .dialogName = u"frmD0415"_s,
        .dialogTitel = u"Druck 0415 / 0416"_s,
        .wahlen = {Druckwahl{.name = ausrichtung, .titel = u"Ausrichtung"_s,
                             .eintraege = {u"Hoch-Format"_s, u"Quer-Format"_s}, .iniSchluessel = u"0415Formular"_s,
                             // The forms lie across the sheet: without a choice they print landscape.
                             .ohneWahl = 1},
                   zolldruck::formularDruck(formularDruck, u"0415DruckAuswahl"_s),
                   Druckwahl{.name = verlag, .titel = u"Verlag"_s, .eintraege = {u"Verlag 1"_s, u"Verlag 2"_s},
                             .iniSchluessel = u"0415Verlag"_s}},
        .ausrichtung = ausrichtung,
        .aufteilung = {4, 4},
        .abstand = {340},
        .ohnePositionenKeinBlatt = true,
        .durchgaenge = {hauptblaetter(), ergaenzungsblaetter()},
        .einstellungsMuster = {u"0415*"_s},
    };
}
