#include "preference/EurMed.h"

#include "preference/Warenverkehrsdruck.h"

using namespace Qt::StringLiterals;

namespace eurmeddruck {

constexpr double schrift = 3.5;

Druckposition an(const QString &name, int x, int y, double hoehe = schrift)
{
    return {.quelle = Quelle::Kopf, .feld = name, .x = x, .y = y, .hoehe = hoehe};
}

QList<Druckposition> zeilenAb(const QString &muster, int erste, int letzte, int x, int y)
{
    return untereinander(Druckposition::keinTor, Quelle::Kopf, muster, erste, letzte, x, y, 40, schrift);
}

Bedingung angekreuzt(const QString &feld)
{
    return {.art = Bedingung::Art::Gleich, .feld = feld, .wert = u"True"_s};
}

// Boxes 1 to 12 of the official form, each field as stored. Box 7 crosses
// "Cumulation applied with" and names the country, or else crosses "No
// cumulation applied".
QList<Druckposition> vorderseite()
{
    QList<Druckposition> p;
    p << zeilenAb(u"we1_%1"_s, 1, 5, 220, 150);
    p << an(u"we2_1"_s, 1160, 410) << an(u"We2_2"_s, 1160, 540);
    p << zeilenAb(u"we3_%1"_s, 1, 8, 220, 420);
    p << an(u"we4_1"_s, 1140, 740) << an(u"we5_1"_s, 1600, 740);
    p << zeilenAb(u"we6_%1"_s, 1, 6, 220, 840);
    const Druckposition kumuliert = kreuz(angekreuzt(u"we7_1"_s), 1180, 880, schrift);
    Druckposition land = an(u"we7_2"_s, 1610, 870);
    land.bedingung = angekreuzt(u"we7_1"_s);
    Druckposition nichtKumuliert = kreuz(angekreuzt(u"we7_3"_s), 1180, 1010, schrift);
    nichtKumuliert.zudem = angekreuzt(u"we7_1"_s);
    nichtKumuliert.zudem.art = Bedingung::Art::Ungleich;
    p << kumuliert << land << nichtKumuliert;
    p << an(u"Eintrag1"_s, 220, 1180) << an(u"Eintrag2"_s, 220, 1220);
    p << zeilenAb(u"Eintrag%1_1"_s, 3, 25, 220, 1260) << zeilenAb(u"Eintrag%1_2"_s, 3, 25, 1570, 1260)
      << zeilenAb(u"Eintrag%1_3"_s, 3, 25, 1800, 1260);
    // The number of box 11 is smaller than the rest.
    p << an(u"we11_1"_s, 400, 2490) << an(u"we11_2"_s, 700, 2490, 3.0) << an(u"we11_3"_s, 320, 2535)
      << an(u"We11_4"_s, 400, 2575) << an(u"We11_5"_s, 250, 2655) << an(u"We11_6"_s, 250, 2705)
      << an(u"We11_7"_s, 250, 2825);
    p << an(u"we12_1"_s, 1400, 2610) << an(u"we12_2"_s, 1400, 2820);
    return p;
}

// The exporter's declaration; the lines stand as irregularly as the form's.
QList<Druckposition> erklaerung()
{
    const int x = 260;
    return {an(u"we13_1"_s, x, 320),   an(u"we13_2"_s, x, 360),   an(u"we13_3"_s, x, 400),
            an(u"we13_4"_s, x, 500),   an(u"We13_5"_s, x, 540),   an(u"We13_6"_s, x, 580),
            an(u"We13_7"_s, x, 700),   an(u"We13_8"_s, x, 780),   an(u"We13_9"_s, x, 870),
            an(u"We13_10"_s, x, 950),  an(u"we14_1"_s, x, 1160),  an(u"we14_2"_s, x, 1250),
            an(u"we14_3"_s, x, 1340),  an(u"we14_4"_s, x, 1420),  an(u"we15_1"_s, 1000, 1970),
            an(u"we15_2"_s, 1000, 2220)};
}

} // namespace eurmeddruck

// The front as often as the row "EUR-MED" says, the declaration once, both
// on the front's printer; the declaration only when one of the table's
// fields 106 to 128 (we13_1 to we15_2, the lines no form shows included)
// holds text. Missing rows are made, and a new front row, which names no
// printer, asks for one and gives it to both.
Belegart::Druck EurMedDruck()
{
    Belegart::Druck druck = warenverkehrsDruck(
        {.seitenart = u"EUR-MED"_s,
         .auftrag = {u"EUR-Med"_s},
         .frage = u"Bitte Formular EUR-MED in den Drucker einlegen !"_s,
         .positionen = eurmeddruck::vorderseite()},
        {.seitenart = u"EUR-MED RÜCKSEITE"_s,
         .auftrag = {u"EUR-MED"_s},
         .frage = u"Bitte die Rückseite des EUR-MED in den Drucker einlegen !"_s,
         .positionen = eurmeddruck::erklaerung()},
        {u"we13_1"_s,  u"we13_2"_s,  u"we13_3"_s,  u"we13_4"_s,  u"We13_5"_s,  u"We13_6"_s,
         u"We13_7"_s,  u"We13_8"_s,  u"We13_9"_s,  u"We13_10"_s, u"we14_1"_s,  u"we14_2"_s,
         u"we14_3"_s,  u"we14_4"_s,  u"We14_5"_s,  u"We14_6"_s,  u"We14_7"_s,  u"We14_8"_s,
         u"We14_9"_s,  u"We14_10"_s, u"We14_11"_s, u"we15_1"_s,  u"we15_2"_s});
    druck.ohneDruckerFuerAlle = true;
    druck.dialogName = u"TfrmEur_Med_d"_s;
    druck.dialogTitel = u"EUR-MED - DRUCK"_s;
    return druck;
}
