#include "transport/Fedex.h"
#include "transport/Kurierdienst.h"


using namespace Qt::StringLiterals;

namespace {

// The service of the waybill: the first service mark set, in the form's
// order of precedence (the other services of the form are left unmarked).
const QStringList fedexDienste{u"F4_1"_s, u"F4_2"_s, u"F4_4"_s, u"F4_5"_s, u"F4_6"_s};

Bedingung fedexGesetzt(const QString &feld)
{
    return {.art = Bedingung::Art::Genau, .feld = feld, .wert = u"True"_s};
}

// "X" where the mark is set.
Druckposition fedexMarke(const QString &feld, int x, int y, double hoehe = 0)
{
    return kurierKreuz(feld, x, y, u"True"_s, hoehe);
}

// A text printed only beside its set mark.
Druckposition fedexMitMarke(const QString &feld, int x, int y, const QString &marke, double hoehe = 0)
{
    Druckposition position = kurierFeld(feld, x, y, hoehe);
    position.bedingung = fedexGesetzt(marke);
    return position;
}

// The waybill's service: the first of the service flags ticked.
Bedingung fedexDienstIst(const QString &feld)
{
    return {.art = Bedingung::Art::ErstesGesetzt, .feld = feld, .liste = fedexDienste};
}

// The mark of a service, printed when it is the waybill's service.
Druckposition fedexDienstmarke(const QString &feld, int x, int y)
{
    return kreuz(fedexDienstIst(feld), x, y);
}

// Where the print writes the waybill, x and y in 0.1 mm from the sheet's
// top-left, the same upright and across; every x includes the form's own
// 20 mm to the right. BelegNr, F1_5 and F3_4 are not printed.
QList<Druckposition> fedexPositionen()
{
    // The date month first, "/" between its parts; an empty one prints nothing.
    QList<Druckposition> p{
        {.feld = u"Datum"_s, .x = 240, .y = 220, .format = Format::Datum, .muster = u"mm'/'dd'/'yy"_s}};

    // 1 and 2: the sender; 3 and B: the recipient and the customs broker.
    p << kurierFeld(u"F1_1"_s, 260, 300) << kurierFeld(u"F1_2"_s, 830, 300) << kurierFeld(u"F1_3"_s, 260, 380)
      << kurierFeld(u"F1_4"_s, 260, 480) << kurierFeld(u"F1_6"_s, 260, 550) << kurierFeld(u"F1_7"_s, 260, 630)
      << kurierFeld(u"F1_8"_s, 260, 720) << kurierFeld(u"F1_9"_s, 860, 720) << kurierFeld(u"F1_10"_s, 260, 810)
      << kurierFeld(u"F1_11"_s, 850, 810) << kurierFeld(u"F2_1"_s, 280, 900);
    p << kurierFeld(u"F3_1"_s, 1250, 300) << kurierFeld(u"F3_2"_s, 1900, 300) << kurierFeld(u"F3_3"_s, 1250, 380)
      << kurierFeld(u"F3_5"_s, 1250, 480) << kurierFeld(u"F3_6"_s, 1250, 550) << kurierFeld(u"F3_7"_s, 1250, 630)
      << kurierFeld(u"F3_8"_s, 1900, 630) << kurierFeld(u"F3_9"_s, 1250, 720) << kurierFeld(u"F3_10"_s, 1900, 720);
    p << kurierFeld(u"B1"_s, 1250, 820) << kurierFeld(u"B2"_s, 2000, 820) << kurierFeld(u"B3"_s, 1250, 900)
      << kurierFeld(u"B4"_s, 1900, 900);

    // 4: the service, the other one with its name; 5: the packaging.
    Druckposition andererDienst = kurierFeld(u"F4_3"_s, 920, 980);
    andererDienst.bedingung = fedexDienstIst(u"F4_2"_s);
    p << fedexDienstmarke(u"F4_1"_s, 600, 980) << fedexDienstmarke(u"F4_2"_s, 870, 980) << andererDienst
      << fedexDienstmarke(u"F4_4"_s, 260, 1060) << fedexDienstmarke(u"F4_5"_s, 650, 1060)
      << fedexDienstmarke(u"F4_6"_s, 1000, 1060);
    p << fedexMarke(u"F5_1"_s, 260, 1140) << fedexMarke(u"F5_2"_s, 550, 1140) << fedexMarke(u"F5_3"_s, 870, 1140);

    // 6: special handling; the other instruction and the dry ice's quantity
    // only with their marks.
    p << fedexMarke(u"F6_1"_s, 540, 1230) << fedexMarke(u"F6_2"_s, 870, 1230)
      << fedexMitMarke(u"F6_3"_s, 920, 1230, u"F6_2"_s);
    p << fedexMarke(u"F6_4"_s, 260, 1310) << fedexMarke(u"F6_5"_s, 540, 1310) << fedexMarke(u"F6_6"_s, 870, 1310)
      << fedexMarke(u"F6_7"_s, 1150, 1310);
    p << fedexMarke(u"F6_8"_s, 490, 1410, 3) << fedexMarke(u"F6_9"_s, 670, 1410, 3)
      << fedexMitMarke(u"F6_10"_s, 820, 1420, u"F6_9"_s, 3) << fedexMitMarke(u"F6_11"_s, 920, 1420, u"F6_9"_s, 3)
      << fedexMarke(u"F6_12"_s, 1110, 1410, 3);

    // 7 and 8: payment of the transport and of duties and taxes.
    p << fedexMarke(u"F7_1"_s, 240, 1530, 3) << fedexMarke(u"F7_2"_s, 260, 1580, 3)
      << fedexMarke(u"F7_3"_s, 290, 1610, 3) << fedexMarke(u"F7_4"_s, 470, 1530, 3)
      << fedexMarke(u"F7_5"_s, 490, 1580, 3);
    p << kurierFeld(u"F7_6"_s, 230, 1690, 3) << kurierFeld(u"F7_7"_s, 230, 1760, 3)
      << kurierFeld(u"F7_8"_s, 470, 1760, 3);
    p << fedexMarke(u"F8_1"_s, 740, 1540, 3) << fedexMarke(u"F8_2"_s, 770, 1580, 3)
      << fedexMarke(u"F8_3"_s, 790, 1620, 3) << kurierFeld(u"F8_4"_s, 720, 1690, 3);

    // 9: the shipment; the weight and its unit mark on the upper unit line
    // with F9_3, on the lower one without.
    p << kurierFeld(u"F9_1"_s, 1250, 1060);
    const Bedingung oben = fedexGesetzt(u"F9_3"_s);
    const Bedingung unten{.art = Bedingung::Art::Ungleich, .feld = u"F9_3"_s, .wert = u"True"_s};
    for (const auto &[zeile, gewichtY, einheitY] : {std::tuple{oben, 1060, 1050}, std::tuple{unten, 1100, 1110}}) {
        Druckposition gewicht = kurierFeld(u"F9_2"_s, 1560, gewichtY);
        gewicht.bedingung = zeile;
        p << gewicht
          << Druckposition{.quelle = Quelle::Text, .feld = u"x"_s, .x = 1670, .y = einheitY, .bedingung = zeile};
    }
    p << kurierFeld(u"F9_4"_s, 1750, 1060) << kurierFeld(u"F9_5"_s, 2200, 980) << kurierFeld(u"F9_6"_s, 1880, 1060)
      << kurierFeld(u"F9_7"_s, 2140, 1060) << kurierFeld(u"F9_8"_s, 1250, 1170) << kurierFeld(u"F9_9"_s, 1250, 1210)
      << fedexMarke(u"F9_10"_s, 1250, 1260);

    // 10: the recipient's tax number and the sender's signature.
    p << kurierFeld(u"F10_11"_s, 1250, 1360) << kurierFeld(u"F10_1"_s, 1800, 1540);
    return p;
}

} // namespace

// Onto FedEx's own form, laid out across (F9_5 lies beyond an upright
// sheet); the printer set-up follows the prompt. The row "FEDEX" of the
// print settings is the user's own.
Belegart::Druck FedexDruck()
{
    Belegart::Druck druck = kurierDruck({.dialogName = u"frmFedex_d"_s,
                                         .seitenart = u"FEDEX"_s,
                                         .einstellungen = u"FEDEX*"_s,
                                         .formatSchluessel = u"FedEx_DruckFormat"_s,
                                         .auftrag = u"FedEx"_s,
                                         .aufforderung = u"Bitte Formular FedEx in den Drucker einlegen !"_s,
                                         .hoehe = 4,
                                         .positionen = fedexPositionen()});
    druck.dialogTitel = u"CMR - DRUCK"_s;
    druck.aufforderungen.first().druckerWahl = true;
    return druck;
}
