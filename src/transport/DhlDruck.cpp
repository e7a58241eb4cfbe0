#include "transport/Dhl.h"
#include "transport/Kurierdienst.h"

#include "common/druck/Druckhaken.h"

#include <QProgressBar>

using namespace Qt::StringLiterals;

namespace {

// The marks are 3 mm high: a tick kept as a Boolean, a service flag
// holding "J".
Druckposition dhlHaken(const QString &feld, int x, int y)
{
    return kurierKreuz(feld, x, y, u"True"_s, 3);
}

Druckposition dhlFlagge(const QString &feld, int x, int y)
{
    return kurierKreuz(feld, x, y, u"J"_s, 3);
}

// Where the print writes the waybill, in drawing order, x and y in 0.1 mm
// from the sheet's top-left, the same upright and across; texts 4 mm high
// unless their box is smaller. Belegnr, Datum, D1_10 and D2_9 are not
// printed.
QList<Druckposition> dhlPositionen()
{
    // Area 1: who is billed, how, and the insurance with its sum.
    QList<Druckposition> p{
        dhlHaken(u"D3_10"_s, 180, 180),
        dhlHaken(u"D3_11"_s, 330, 180),
        dhlHaken(u"D3_12"_s, 500, 180),
        kurierFeld(u"N1"_s, 530, 220, 3),
        dhlHaken(u"N2"_s, 690, 190),
        dhlHaken(u"N3"_s, 690, 220),
        dhlHaken(u"N4"_s, 690, 245),
        dhlHaken(u"D3_13"_s, 30, 300),
    };
    Druckposition summe = kurierFeld(u"D4_23"_s, 320, 290);
    summe.bedingung = {.art = Bedingung::Art::Genau, .feld = u"D3_13"_s, .wert = u"True"_s};
    p << summe;

    // Areas 2 and 3: sender and receiver.
    p << kurierFeld(u"D1_1"_s, 50, 425) << kurierFeld(u"D1_2"_s, 470, 425) << kurierFeld(u"D1_3"_s, 50, 510)
      << kurierFeld(u"D1_4"_s, 50, 590);
    p << untereinander(Druckposition::keinTor, Quelle::Kopf, u"D1_%1"_s, 5, 7, 50, 680, 40);
    p << kurierFeld(u"D1_8"_s, 50, 840) << kurierFeld(u"D1_9"_s, 470, 840) << kurierFeld(u"D2_1"_s, 50, 970);
    p << untereinander(Druckposition::keinTor, Quelle::Kopf, u"D2_%1"_s, 2, 4, 50, 1060, 50);
    p << kurierFeld(u"D2_5"_s, 50, 1350) << kurierFeld(u"D2_6"_s, 470, 1350) << kurierFeld(u"D2_7"_s, 50, 1430)
      << kurierFeld(u"D2_8"_s, 470, 1430);

    // Area 4: pieces, weight and the four dimension lines (pieces, length,
    // width, height), the pieces 1 mm above the rest of their line.
    p << kurierFeld(u"D4_1"_s, 880, 540) << kurierFeld(u"D4_2"_s, 1070, 540) << kurierFeld(u"D4_3"_s, 1210, 540)
      << kurierFeld(u"D3_16"_s, 860, 610);
    const int masszeilen[] = {515, 555, 600, 640};
    const QStringList masse[] = {{u"N5"_s, u"D4_4"_s, u"D4_5"_s, u"D4_6"_s},
                                 {u"N6"_s, u"N7"_s, u"N8"_s, u"N9"_s},
                                 {u"N10"_s, u"N11"_s, u"N12"_s, u"N13"_s},
                                 {u"N14"_s, u"N15"_s, u"N16"_s, u"N17"_s}};
    for (int zeile = 0; zeile < 4; ++zeile) {
        const int spalten[] = {1310, 1400, 1500, 1600};
        for (int spalte = 0; spalte < 4; ++spalte)
            p << kurierFeld(masse[zeile][spalte], spalten[spalte], masszeilen[zeile] + (spalte > 0 ? 10 : 0), 2.8);
    }

    // Areas 5 to 7: contents, customs and the signature.
    p << untereinander(Druckposition::keinTor, Quelle::Kopf, u"D3_%1"_s, 17, 19, 860, 760, 40);
    p << kurierFeld(u"D3_20"_s, 860, 1030) << kurierFeld(u"D3_21"_s, 1230, 1030) << kurierFeld(u"D3_22"_s, 860, 1130)
      << kurierFeld(u"D3_23"_s, 1230, 1130);
    p << dhlHaken(u"D3_24"_s, 1025, 1173) << dhlHaken(u"D3_25"_s, 1230, 1173) << dhlHaken(u"D3_26"_s, 1470, 1173)
      << dhlHaken(u"D3_27"_s, 860, 1255) << dhlHaken(u"D3_28"_s, 1010, 1255) << dhlHaken(u"D3_29"_s, 1150, 1255);
    p << kurierFeld(u"D3_30"_s, 1270, 1230) << kurierFeld(u"D5_1"_s, 970, 1430) << kurierFeld(u"D5_2"_s, 1450, 1430)
      << kurierFeld(u"D5_3"_s, 1525, 1430) << kurierFeld(u"D5_4"_s, 1610, 1430);

    // Origin, destination and area 8, the services.
    p << kurierFeld(u"Orgin"_s, 1540, 90) << kurierFeld(u"Des1"_s, 1700, 130) << kurierFeld(u"Des2"_s, 1820, 130)
      << kurierFeld(u"Des3"_s, 1970, 130);
    p << dhlFlagge(u"D3_5"_s, 1700, 263) << dhlFlagge(u"D3_6"_s, 1810, 263) << dhlFlagge(u"D3_3"_s, 1950, 263)
      << dhlFlagge(u"D3_2"_s, 1700, 325) << dhlFlagge(u"D3_1"_s, 1810, 325) << dhlFlagge(u"D3_4"_s, 1950, 325)
      << dhlFlagge(u"D3_9"_s, 1700, 390) << dhlFlagge(u"D3_14"_s, 1810, 390) << dhlHaken(u"N18"_s, 1950, 390)
      << dhlFlagge(u"D3_7"_s, 1700, 450) << dhlFlagge(u"D3_8"_s, 1810, 450);
    p << kurierFeld(u"D3_15"_s, 1760, 500, 3) << dhlHaken(u"N19"_s, 1700, 570) << kurierFeld(u"N20"_s, 1900, 560, 3)
      << kurierFeld(u"N21"_s, 1760, 600, 3);

    // The charges, the payment and the pick-up.
    p << kurierFeld(u"D4_7"_s, 1730, 720) << kurierFeld(u"D4_8"_s, 1945, 720) << kurierFeld(u"D4_10"_s, 1850, 790)
      << kurierFeld(u"D4_12"_s, 1850, 840) << kurierFeld(u"D4_14"_s, 1850, 895) << kurierFeld(u"D4_15"_s, 1730, 950)
      << kurierFeld(u"D4_16"_s, 1850, 950) << kurierFeld(u"D4_17"_s, 1700, 1020) << kurierFeld(u"D4_18"_s, 1850, 1020)
      << kurierFeld(u"D4_11"_s, 1700, 850, 3) << kurierFeld(u"D4_13"_s, 1700, 905, 3);
    p << kurierFeld(u"D4_19"_s, 1700, 1100) << kurierFeld(u"D4_20"_s, 1740, 1220) << kurierFeld(u"D4_22"_s, 1740, 1270)
      << kurierFeld(u"D4_21"_s, 1950, 1270) << kurierFeld(u"D4_9"_s, 1850, 1340) << kurierFeld(u"N22"_s, 1750, 1385)
      << kurierFeld(u"N23"_s, 1775, 1440, 2.5) << kurierFeld(u"N24"_s, 1920, 1440, 2.5);
    return p;
}

// The dialog's progress bar shows from the start.
class DhlDruckhaken : public Druckhaken
{
public:
    void dialogGebaut(TfrmBelegdruck &dialog) override
    {
        dialog.ProgressBar1->setVisible(true);
    }
};

} // namespace

// Onto DHL's own form without asking to insert it; the row
// "DHL - FRACHTBRIEF" of the print settings is the user's own.
Belegart::Druck DhlDruck()
{
    Belegart::Druck druck = kurierDruck({.dialogName = u"frmdhl_d"_s,
                                         .seitenart = u"DHL - FRACHTBRIEF"_s,
                                         .einstellungen = u"DHL*"_s,
                                         .formatSchluessel = u"DHL_DruckFormat"_s,
                                         .auftrag = u"DHL - Frachtbrief"_s,
                                         .hoehe = 4,
                                         .positionen = dhlPositionen()});
    // The dialog's buttons carry their accelerators.
    druck.okText = u"&OK"_s;
    druck.abbruchText = u"&Abbrechen"_s;
    druck.haken = [] { return std::make_unique<DhlDruckhaken>(); };
    return druck;
}
