#include "transport/Kurierdienst.h"
#include "transport/TntInland.h"

using namespace Qt::StringLiterals;

namespace {

// The flags are logical fields: "X" where one is true.
Druckposition tntInlandKreuz(const QString &feld, int x, int y)
{
    return kurierKreuz(feld, x, y, u"True"_s);
}

// The numbers of the goods end at the right edge of their column.
Druckposition tntInlandRechts(const QString &feld, int x, int y)
{
    Druckposition position = kurierFeld(feld, x, y);
    position.ausrichtung = Ausrichtung::Rechts;
    return position;
}

// A part of the date ("dd", "mm", "yy"); an empty date prints nothing.
Druckposition tntInlandDatum(const QString &teil, int x)
{
    Druckposition position = kurierFeld(u"Datum"_s, x, 1450);
    position.format = Format::Datum;
    position.muster = teil;
    return position;
}

// Where the print writes the note, x and y in 0.1 mm from the sheet's
// top-left, the same upright and across; the services and goods reach
// x 2240, which only the landscape sheet holds. BelegNr is not printed.
QList<Druckposition> tntInlandPositionen()
{
    QList<Druckposition> p{
        kurierFeld(u"T1_1"_s, 750, 90),
        kurierFeld(u"T1_2"_s, 270, 130), kurierFeld(u"T1_3"_s, 270, 170), kurierFeld(u"T1_4"_s, 270, 220),
        kurierFeld(u"T1_5"_s, 310, 260), kurierFeld(u"T1_6"_s, 800, 260),
        kurierFeld(u"T1_7"_s, 370, 300), kurierFeld(u"T1_8"_s, 840, 300),

        kurierFeld(u"T2_1"_s, 270, 380), kurierFeld(u"T2_2"_s, 270, 420),
        kurierFeld(u"T2_3"_s, 310, 470), kurierFeld(u"T2_4"_s, 800, 470),
        kurierFeld(u"T2_5"_s, 370, 510), kurierFeld(u"T2_6"_s, 840, 510),

        kurierFeld(u"T3_1"_s, 270, 600), kurierFeld(u"T3_2"_s, 270, 640), kurierFeld(u"T3_3"_s, 270, 680),
        kurierFeld(u"T3_4"_s, 310, 720), kurierFeld(u"T3_5"_s, 800, 720),
        kurierFeld(u"T3_6"_s, 370, 760), kurierFeld(u"T3_7"_s, 840, 760),

        kurierFeld(u"T4_1"_s, 270, 860), kurierFeld(u"T4_2"_s, 270, 900), kurierFeld(u"T4_3"_s, 270, 940),
        kurierFeld(u"T4_4"_s, 310, 980), kurierFeld(u"T4_5"_s, 800, 980),
        kurierFeld(u"T4_6"_s, 370, 1020), kurierFeld(u"T4_7"_s, 840, 1020),

        kurierFeld(u"T5"_s, 170, 1110),
        tntInlandKreuz(u"T6_1"_s, 300, 1190), kurierFeld(u"T6_2"_s, 750, 1190),
        kurierFeld(u"T7"_s, 170, 1280),
        tntInlandDatum(u"dd"_s, 260), tntInlandDatum(u"mm"_s, 350), tntInlandDatum(u"yy"_s, 440),
    };
    // The services, documents and goods side by side.
    const std::pair<int, int> dienste[] = {{1, 430}, {2, 480}, {3, 520}, {4, 570}, {5, 610}, {6, 650}};
    for (const auto &[dienst, y] : dienste)
        p << tntInlandKreuz(u"T8_%1_1"_s.arg(dienst), 1610, y) << tntInlandKreuz(u"T8_%1_2"_s.arg(dienst), 1760, y);
    p << tntInlandKreuz(u"T8_7_1"_s, 2200, 400) << tntInlandKreuz(u"T8_7_2"_s, 2200, 440)
      << tntInlandKreuz(u"T8_7_3"_s, 2200, 480) << tntInlandKreuz(u"T8_7_4"_s, 2200, 520);
    p << tntInlandKreuz(u"T8_8_1"_s, 2200, 600) << kurierFeld(u"T8_8_2"_s, 2050, 680)
      << kurierFeld(u"T8_8_3"_s, 2050, 730);
    p << tntInlandKreuz(u"T9_1"_s, 1610, 810) << tntInlandKreuz(u"T9_2"_s, 2140, 810);
    // Description, packages, weight, length, width, height of each line.
    const int zeilen[] = {1000, 1050, 1110, 1160};
    for (int zeile = 1; zeile <= 4; ++zeile) {
        const QString feld = u"T10_%1_%2"_s.arg(zeile);
        const int y = zeilen[zeile - 1];
        p << kurierFeld(feld.arg(1), 1230, y) << tntInlandRechts(feld.arg(2), 1680, y)
          << tntInlandRechts(feld.arg(3), 1860, y) << tntInlandRechts(feld.arg(4), 1980, y)
          << tntInlandRechts(feld.arg(5), 2090, y) << tntInlandRechts(feld.arg(6), 2240, y);
    }
    p << tntInlandRechts(u"T10_5_2"_s, 1680, 1220) << tntInlandRechts(u"T10_5_3"_s, 1860, 1220)
      << tntInlandRechts(u"T10_5_6"_s, 2240, 1220);
    p << tntInlandKreuz(u"T10_6"_s, 1400, 1280) << tntInlandKreuz(u"T10_7"_s, 1400, 1320);
    return p;
}

} // namespace

// Onto TNT's own form, no blank-paper variant; the row "TNT - EXPRESS-INLAND"
// of the print settings is the user's own. The job is titled without the
// usual prefix.
Belegart::Druck TntInlandDruck()
{
    Belegart::Druck druck =
        kurierDruck({.dialogName = u"frmPdien_d1"_s,
                     .seitenart = u"TNT - EXPRESS-INLAND"_s,
                     .einstellungen = u"TNT - EXPRESS-INLAND*"_s,
                     .formatSchluessel = u"TNTInland_DruckFormat"_s,
                     .auftrag = {},
                     .aufforderung = u"Bitte Formular TNT - Express-Inland in den Drucker einlegen !"_s,
                     .positionen = tntInlandPositionen()});
    druck.dialogTitel = u"CMR - DRUCK"_s;
    druck.blattarten[0].auftrag = {.name = u"Razazu / Versand - TNT Inland"_s, .praefix = false};
    return druck;
}
