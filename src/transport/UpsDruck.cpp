#include "transport/Kurierdienst.h"
#include "transport/Ups.h"

using namespace Qt::StringLiterals;

namespace {

// The comb boxes of the form: a character every 3.9 mm.
constexpr int upsKamm = 39;

Druckposition upsGesperrt(const QString &feld, int x, int y)
{
    return kurierGesperrt(feld, x, y, upsKamm);
}

// A weight as a number with the decimals it has, a count as a whole number;
// empty prints 0.
Druckposition upsZahl(const QString &feld, int x, int y, Format format)
{
    Druckposition position = kurierFeld(feld, x, y);
    position.format = format;
    position.leerAlsNull = true;
    return position;
}

// The services are marked larger, at 10 points.
Druckposition upsDienst(const QString &feld, int y)
{
    Druckposition position = kurierKreuz(feld, 1400, y);
    position.punkte = 10;
    return position;
}

// Where the print writes the waybill, x and y in 0.1 mm from the sheet's
// top-left, the same upright and across. BelegNr and Datum are not printed.
QList<Druckposition> upsPositionen()
{
    QList<Druckposition> p{
        upsGesperrt(u"U1_1"_s, 130, 190),
        kurierFeld(u"U1_2"_s, 530, 190),
        kurierFeld(u"U1_3"_s, 130, 260),
        kurierFeld(u"U1_4"_s, 530, 260),
    };
    p << untereinander(Druckposition::keinTor, Quelle::Kopf, u"U1_%1"_s, 5, 8, 130, 360, 40);
    p << upsGesperrt(u"U1_9"_s, 130, 560) << kurierFeld(u"U1_10"_s, 530, 560);
    p << upsGesperrt(u"U2_1"_s, 130, 660) << kurierFeld(u"U2_2"_s, 530, 660);
    p << kurierFeld(u"U2_3"_s, 130, 740) << kurierFeld(u"U2_4"_s, 530, 740);
    p << untereinander(Druckposition::keinTor, Quelle::Kopf, u"U2_%1"_s, 5, 8, 130, 820, 40);
    p << upsGesperrt(u"U2_9"_s, 130, 1020) << kurierFeld(u"U2_10"_s, 530, 1020);
    const std::pair<const char16_t *, int> zahlungen[] = {
        {u"U3_1", 140}, {u"U3_2", 290}, {u"U3_4", 420}, {u"U3_5", 540}, {u"U3_6", 670}, {u"U3_7", 770}, {u"U3_8", 870}};
    for (const auto &[feld, x] : zahlungen)
        p << kurierKreuz(QString::fromUtf16(feld), x, 1190);
    p << upsGesperrt(u"U3_9"_s, 90, 1275) << upsGesperrt(u"U3_10"_s, 775, 1280) << upsGesperrt(u"U3_11"_s, 875, 1280);
    p << kurierFeld(u"U4_1"_s, 320, 1360) << kurierFeld(u"U4_2"_s, 630, 1360) << kurierFeld(u"U4_3"_s, 270, 1400);
    p << upsDienst(u"U5_1"_s, 450) << upsDienst(u"U5_2"_s, 540) << upsDienst(u"U3_3"_s, 620)
      << upsDienst(u"U5_3"_s, 710) << upsDienst(u"U5_4"_s, 800);
    p << kurierFeld(u"U6_1"_s, 990, 950) << upsZahl(u"U6_2"_s, 1140, 930, Format::Zahl)
      << kurierKreuz(u"U6_3"_s, 1160, 990) << upsZahl(u"U6_4"_s, 1370, 950, Format::Zahl);
    p << kurierFeld(u"U6_5"_s, 1220, 1060) << upsGesperrt(u"U6_6"_s, 990, 1150) << upsGesperrt(u"U6_7"_s, 990, 1230);
    p << kurierFeld(u"U6_8"_s, 990, 1300) << kurierFeld(u"U6_9"_s, 990, 1340);
    p << kurierKreuz(u"U6_10"_s, 1410, 1320) << kurierKreuz(u"U6_11"_s, 1310, 1405);
    p << kurierKreuz(u"U7_1"_s, 1630, 440) << upsZahl(u"U7_2"_s, 1970, 520, Format::Ganzzahl);
    p << untereinander(Druckposition::keinTor, Quelle::Kopf, u"U7_%1"_s, 3, 7, 1630, 580, 40);
    p << upsGesperrt(u"U8_1"_s, 1625, 900) << upsGesperrt(u"U8_2"_s, 1695, 900) << upsGesperrt(u"U8_3"_s, 1775, 900)
      << kurierFeld(u"U8_4"_s, 1850, 900);
    return p;
}

} // namespace

// Onto UPS's own form, no blank-paper variant; the row "UPS - FRACHTBRIEF"
// of the print settings is the user's own.
Belegart::Druck UpsDruck()
{
    return kurierDruck({.dialogName = u"frmups_d"_s,
                        .seitenart = u"UPS - FRACHTBRIEF"_s,
                        .einstellungen = u"UPS*"_s,
                        .formatSchluessel = u"UPS_DruckFormat"_s,
                        .auftrag = u"UPS - Frachtbrief"_s,
                        .aufforderung = u"Bitte Formular UPS - FRACHTBRIEF in den Drucker einlegen"_s,
                        .hoehe = 3,
                        .positionen = upsPositionen()});
}
