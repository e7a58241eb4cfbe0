#include "transport/PaketInland.h"

#include "transport/Kurierdienst.h"

using namespace Qt::StringLiterals;

namespace {

// "X" where the service is ticked.
Druckposition paketInlandKreuz(const QString &feld, int x, int y)
{
    return kurierKreuz(feld, x, y, u"True"_s);
}

// The cash-on-delivery data, 3 mm high, only where cash on delivery is
// ticked.
Druckposition paketInlandNachnahme(const QString &feld, int x, int y)
{
    Druckposition position = kurierFeld(feld, x, y, 3);
    position.bedingung = {.art = Bedingung::Art::Genau, .feld = u"Nachnahme"_s, .wert = u"True"_s};
    return position;
}

// Where the card takes its values, x and y in 0.1 mm: the sender, the
// services, cash on delivery with its bank, the recipient. The number, the
// date, the currency mark and the advance instruction are not printed.
QList<Druckposition> paketInlandPositionen()
{
    return {kurierFeld(u"AbsenderName"_s, 650, 200),       kurierFeld(u"AbsenderStrasse"_s, 650, 270),
            kurierFeld(u"AbsenderPlz"_s, 650, 340),        kurierFeld(u"AbsenderOrt"_s, 860, 340),
            paketInlandKreuz(u"Express"_s, 670, 480),       paketInlandKreuz(u"Vor9"_s, 670, 520),
            paketInlandKreuz(u"Vor10"_s, 670, 560),         paketInlandKreuz(u"Vor12"_s, 670, 600),
            paketInlandKreuz(u"Samstag"_s, 1010, 480),      paketInlandKreuz(u"Sonn"_s, 1010, 520),
            paketInlandKreuz(u"Eigenhaendig"_s, 1010, 560), paketInlandKreuz(u"Nachnahme"_s, 670, 690),
            paketInlandNachnahme(u"Betrag"_s, 990, 690),    paketInlandNachnahme(u"Bank"_s, 950, 730),
            paketInlandNachnahme(u"KontoNr"_s, 970, 770),   paketInlandNachnahme(u"BLZ"_s, 940, 810),
            paketInlandKreuz(u"Unfrei"_s, 670, 840),        paketInlandKreuz(u"Sperrgut"_s, 670, 900),
            paketInlandKreuz(u"Rueckschein"_s, 880, 900),   kurierFeld(u"EmpfaengerName"_s, 1330, 680),
            kurierFeld(u"EmpfaengerName2"_s, 1330, 750),    kurierFeld(u"EmpfaengerStrasse"_s, 1330, 820),
            kurierFeld(u"EmpfaengerPlz"_s, 1330, 900),      kurierFeld(u"EmpfaengerOrt"_s, 1570, 900)};
}

} // namespace

// Onto the carrier's card, upright, once whatever the row's copies, after
// the question with Yes and No. A missing row "POSTPAKET" is made with
// "LPT1", which counts as no printer chosen, so the first print asks for
// one. The dialog keeps a choice of its own in DruckPOSTPAKET that nothing
// reads and nobody sees.
Belegart::Druck PaketInlandDruck()
{
    Belegart::Druck druck = kurierDruck({.dialogName = u"frmPaketInland_d"_s,
                                         .seitenart = u"POSTPAKET"_s,
                                         .einstellungen = u"POSTPAKET*"_s,
                                         .auftrag = u"PostPaket"_s,
                                         .hoehe = 4,
                                         .positionen = paketInlandPositionen()});
    druck.zeilenAnlegen = true;
    druck.dialogTitel = u"Druck Inlands Postpaket-Karte"_s;
    druck.ausrichtung.clear();
    druck.wahlen = {Druckwahl{.name = u"RadioGroup1"_s,
                              .titel = u"Drucken des Formulars..."_s,
                              .eintraege = {u"Eingeklappt"_s, u"Ausgeklappt"_s},
                              .iniSchluessel = u"DruckPOSTPAKET"_s,
                              .verborgen = true}};
    druck.blattarten[0].einmal = true;
    druck.aufforderungen = {
        Aufforderung{.text = u"Bitte das Formular DHL PAKET in den Drucker einlegen."_s, .jaNein = true}};
    return druck;
}
