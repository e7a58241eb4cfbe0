#include "common/belegart/Druckpositionen.h"
#include "transport/Kurierdienst.h"
#include "transport/TntWeltweit.h"

using namespace Qt::StringLiterals;

namespace {

// The rows of goods lines 1 to 4.
constexpr int tntwwWarenzeilen[] = {1050, 1100, 1150, 1200};

// A number as the system writes it, an empty field as 0.
Druckposition tntwwDruckzahl(const QString &feld, int x, int y, Format format = Format::Ganzzahl)
{
    Druckposition position = kurierFeld(feld, x, y);
    position.format = format;
    position.leerAlsNull = true;
    return position;
}

// One character of the date ("dd.mm.yyyy", from index 0), 3 mm high.
Druckposition tntwwDatumszeichen(int index, int x)
{
    Druckposition position = kurierFeld(u"Datum"_s, x, 1460);
    position.format = Format::Zeichen;
    position.von = index;
    position.anzahl = 1;
    position.hoehe = 3;
    return position;
}

Druckposition tntwwDruckkreuz(const QString &feld, int x, int y)
{
    return kurierKreuz(feld, x, y, u"X"_s);
}

// Where the print writes the note, x and y in 0.1 mm from the sheet's
// top-left, the same upright and across. BelegNr is not printed.
QList<Druckposition> tntwwPositionen()
{
    QList<Druckposition> p{
        kurierFeld(u"TNT1_1"_s, 570, 60),
        tntwwDruckkreuz(u"TNT4_16"_s, 140, 130),
        kurierFeld(u"TNTE"_s, 570, 130),
        kurierFeld(u"TNTD"_s, 50, 210),
    };
    // The three address blocks: name and lines, then city, state and contact
    // on the left and postcode, country and telephone on the right.
    const auto adresse = [&p](const QString &praefix, int ersteNummer, const int (&zeilen)[10]) {
        for (int i = 0; i < 4; ++i)
            p << kurierFeld(praefix + QString::number(ersteNummer + i), 150, zeilen[i]);
        for (int i = 4; i < 7; ++i)
            p << kurierFeld(praefix + QString::number(ersteNummer + i), 200, zeilen[i]);
        for (int i = 7; i < 10; ++i)
            p << kurierFeld(praefix + QString::number(ersteNummer + i), 720, zeilen[i]);
    };
    adresse(u"TNT1_"_s, 2, {300, 340, 380, 430, 470, 510, 560, 470, 510, 560});
    adresse(u"TNT2_"_s, 1, {640, 680, 730, 770, 810, 850, 890, 810, 850, 890});
    adresse(u"TNTA_"_s, 1, {980, 1020, 1070, 1110, 1150, 1190, 1230, 1150, 1190, 1230});
    p << tntwwDruckkreuz(u"TNT4_9"_s, 790, 1310) << tntwwDruckkreuz(u"TNT4_10"_s, 910, 1310);
    p << kurierFeld(u"Unter"_s, 40, 1420);
    // Day, month and the year's last two digits, a character to a place.
    p << tntwwDatumszeichen(0, 100) << tntwwDatumszeichen(1, 140) << tntwwDatumszeichen(3, 190)
      << tntwwDatumszeichen(4, 230) << tntwwDatumszeichen(8, 280) << tntwwDatumszeichen(9, 320);

    const int dienste[] = {490, 530, 570, 610};
    for (int i = 0; i < 4; ++i)
        p << tntwwDruckkreuz(u"TNT4_%1"_s.arg(i + 1), 1480, dienste[i]) << tntwwDruckkreuz(u"TNT4_%1"_s.arg(i + 5), 1630, dienste[i]);
    p << tntwwDruckkreuz(u"TNT4_12"_s, 1630, 660) << tntwwDruckkreuz(u"TNT4_13"_s, 2020, 470)
      << tntwwDruckkreuz(u"TNT4_11"_s, 2020, 560);
    p << kurierFeld(u"TNT4_WAR"_s, 1800, 660) << tntwwDruckzahl(u"TNT4_WERT"_s, 1800, 710, Format::Zahl);
    p << untereinander(Druckposition::keinTor, Quelle::Kopf, u"TNTC_%1"_s, 1, 3, 1100, 810, 40);

    for (int zeile = 1; zeile <= 4; ++zeile) {
        const int y = tntwwWarenzeilen[zeile - 1];
        const QString n = QString::number(zeile);
        p << kurierFeld(u"TNT3_1"_s + n, 1100, y) << tntwwDruckzahl(u"TNT3_2"_s + n, 1470, y)
          << kurierFeld(u"TNT3_3"_s + n + u"1"_s, 1560, y) << kurierFeld(u"TNT3_3"_s + n + u"2"_s, 1660, y)
          << tntwwDruckzahl(u"TNT3_4"_s + n + u"1"_s, 1750, y) << tntwwDruckzahl(u"TNT3_4"_s + n + u"2"_s, 1860, y)
          << tntwwDruckzahl(u"TNT3_4"_s + n + u"3"_s, 1980, y);
    }
    p << kurierFeld(u"TNT_BTN"_s, 1200, 1270) << tntwwDruckzahl(u"TNT_GES"_s, 1470, 1270);
    // The weight split at its decimal comma into the kilograms' and the
    // decimals' boxes.
    p << tntwwDruckzahl(u"TNT_GEW"_s, 1560, 1270, Format::VorKomma)
      << tntwwDruckzahl(u"TNT_GEW"_s, 1660, 1270, Format::NachKomma);
    p << kurierFeld(u"TNTB_1"_s, 1100, 1400) << kurierFeld(u"TNTB_2"_s, 1100, 1460)
      << tntwwDruckzahl(u"TNTB_3"_s, 1340, 1460, Format::Zahl);
    return p;
}

} // namespace

// Onto TNT's own form, no blank-paper variant; the row "TNT - WORLDWIDE" of
// the print settings is the user's own. Its jobs are titled without the
// usual "Razazu / Versand: ".
Belegart::Druck TntWeltweitDruck()
{
    Belegart::Druck druck = kurierDruck({.dialogName = u"frmtnt_w_d"_s,
                                         .seitenart = u"TNT - WORLDWIDE"_s,
                                         .einstellungen = u"TNT - WORLDWIDE*"_s,
                                         .formatSchluessel = u"TNTWW_DruckFormat"_s,
                                         .auftrag = {},
                                         .aufforderung = u"Bitte Formular TNT - WorldWide in den Drucker einlegen"_s,
                                         .hoehe = 4,
                                         .positionen = tntwwPositionen()});
    druck.blattarten[0].auftrag = {.name = u"Razazu / Versand - TNT WorldWide"_s, .praefix = false};
    return druck;
}
