#include "transport/TntWeltweit.h"

#include "transport/TntLogo.h"

#include "common/eingabe/Feldreihen.h"

using namespace Qt::StringLiterals;
using feldreihen::benannt;
using feldreihen::mitZeile;

namespace {

// Leaving a box keeps the next one in the upper three quarters of the form.
constexpr Blaettern tntwwWeiter = Blaettern::ScrollDelta;

// The captions before the address boxes and the goods columns are as wide
// as edits of so many digits, so the boxes after them stand in columns.
constexpr int tntwwAdresstitel = 9;
constexpr int tntwwNebentitel = 4;
constexpr int tntwwBeschreibungsbreite = 19;
constexpr int tntwwZahlbreite = 4;
// The totals hold what four full lines add up to ("39999,9996").
constexpr int tntwwSummenbreite = 10;

Eingabefeld tntwwEdit(const QString &name, const QString &feld, const QString &kasten, const QString &hilfe,
                      bool neben = false, const Papierplatz &platz = {})
{
    return {.steuerelement = name, .feld = feld, .kasten = kasten, .platz = platz, .hilfe = hilfe,
            .nebenVorigem = neben, .blaettern = tntwwWeiter};
}

Eingabefeld tntwwBeschriftung(const QString &name, const QString &kasten, const QString &text, bool neben = false,
                              int breite = 0, const QString &schaltet = {}, const Papierplatz &platz = {})
{
    return {.steuerelement = name, .kasten = kasten, .platz = platz, .art = beschriftung(schaltet),
            .nebenVorigem = neben, .beschriftung = text, .maxZeichen = breite};
}

// A number box has no size of its own: as wide as so many digits.
Eingabefeld tntwwZahlenfeld(Eingabefeld feld, int breite = tntwwZahlbreite)
{
    feld.maxZeichen = breite;
    return feld;
}

// The totals of the goods lines as the clerk types: the packages, and the
// weight of each line's kilograms and the digits after its comma ("5" is
// 0,5 kg), counted in ten-thousandths so that adding never rounds. Both
// stay editable.
const QString tntwwUngueltig = u"Ungültige Eingabe !"_s;

Eingabefeld tntwwSumme(Eingabefeld feld, const QList<Summenteil> &teile)
{
    feld.art = getippteSumme(teile, tntwwUngueltig);
    return tntwwZahlenfeld(feld, tntwwSummenbreite);
}

// A flag: "X" ticked, "n" cleared; its caption is its own or, where it
// stands in a row of the service table, the row's.
Eingabefeld tntwwFlagge(const QString &name, const QString &feld, const QString &kasten, const QString &hilfe,
                        const QString &text = {}, bool neben = false, const Papierplatz &platz = {})
{
    return {.steuerelement = name, .feld = feld, .kasten = kasten, .platz = platz, .hilfe = hilfe,
            .art = kontrollkaestchen(u"X"_s, u"n"_s), .nebenVorigem = neben, .blaettern = tntwwWeiter,
            .beschriftung = text};
}

// The help texts of an address block, in the order of its boxes: name,
// the three lines, city, postcode, state, country, contact, telephone.
struct TntwwAdresshilfen
{
    QString name, anschrift, stadt, plz, bundesland, land, kontakt, telefon;
};

// An address block ("4." the pick-up, "5." the consignee, "6." the
// delivery): its edits numbered on from `erstesEdit` in tab order, bound to
// the fields `praefix` + n, where `basis` is the name's n. The postcode,
// country and telephone stand beside the city, state and contact, so their
// fields come three after.
QList<Eingabefeld> tntwwAdresse(const QString &kasten, const QString &nummer, const Papierplatz &platz,
                                const QString &praefix, int basis, int erstesEdit, const TntwwAdresshilfen &hilfen,
                                const QString &auswahl = {})
{
    const auto edit = [&](int stelle, int feld, const QString &hilfe, bool neben = false) {
        Eingabefeld zeile = tntwwEdit(u"DBEdit%1"_s.arg(erstesEdit + stelle), praefix + QString::number(basis + feld),
                                      kasten, hilfe, neben);
        zeile.auswahl = auswahl;
        return zeile;
    };
    const auto titel = [&](const QString &name, const QString &text, bool neben = false,
                           int breite = tntwwAdresstitel) {
        return tntwwBeschriftung(u"lbl%1%2"_s.arg(name, nummer), kasten, text, neben, breite);
    };
    QList<Eingabefeld> felder{
        titel(u"Name"_s, u"Name:"_s),
        edit(0, 0, hilfen.name, true),
        titel(u"Strasse"_s, u"Strasse :"_s),
        edit(1, 1, hilfen.anschrift, true),
        titel(u"Zeile2_"_s, QString()),
        edit(2, 2, hilfen.anschrift, true),
        titel(u"Zeile3_"_s, QString()),
        edit(3, 3, hilfen.anschrift, true),
        titel(u"Stadt"_s, u"Stadt:"_s),
        edit(4, 4, hilfen.stadt, true),
        titel(u"PLZ"_s, u"PLZ:"_s, true, tntwwNebentitel),
        edit(5, 7, hilfen.plz, true),
        titel(u"Bundesland"_s, u"Bundesland:"_s),
        edit(6, 5, hilfen.bundesland, true),
        titel(u"Land"_s, u"Land:"_s, true, tntwwNebentitel),
        edit(7, 8, hilfen.land, true),
        titel(u"Kontakt"_s, u"Kontaktpers."_s),
        edit(8, 6, hilfen.kontakt, true),
        titel(u"Tel"_s, u"Tel.:"_s, true, tntwwNebentitel),
        edit(9, 9, hilfen.telefon, true),
    };
    felder[0].platz = platz;
    return felder;
}

// The heads of box 10's goods columns: the packages' head on two lines,
// the weight's over its kilograms and the digits after the comma.
const QString tntwwBeschreibung = u"Warenbeschreibung"_s;
const QString tntwwAnzahl = u"An- zahl"_s;
const QString tntwwPackstuecke = u"Pack- stücke"_s;
const QString tntwwGewicht = u"Gewicht"_s;
const QString tntwwKilo = u"Kg"_s;
const QString tntwwGramm = u"g"_s;
const QString tntwwAbmessungen = u"Abmessungen"_s;

// What the packages' column goes by: both lines of its head.
const QString tntwwAnzahlPackstuecke = tntwwAnzahl + u" "_s + tntwwPackstuecke;

// One goods line of box 10: description, packages, kilograms and the
// digits after the comma, length x width x height, each box going by its
// column's head in its messages (a measure by theirs and its own).
QList<Eingabefeld> tntwwWarenzeile(int zeile, const QString &kasten)
{
    const QString n = QString::number(zeile);
    const auto edit = [&](int nummer, const QString &feld, const QString &hilfe, bool neben = true) {
        return tntwwEdit(u"DBEdit%1"_s.arg(nummer + zeile - 1), feld, kasten, hilfe, neben);
    };
    const auto mal = [&](const QString &art) {
        return tntwwBeschriftung(u"lblMal%1_%2"_s.arg(art, n), kasten, u"x"_s, true);
    };
    const auto mass = [&](int nummer, const QString &stelle, const QString &mass) {
        const QString name = mitZeile(tntwwAbmessungen, mass);
        return benannt(tntwwZahlenfeld(edit(nummer, u"TNT3_4"_s + n + stelle, name)), name);
    };
    return {
        benannt(tntwwZahlenfeld(edit(32, u"TNT3_1%1"_s.arg(n), u"Warenbeschreibung (bitte gemäß der Rechnung)"_s,
                                     false),
                                tntwwBeschreibungsbreite),
                tntwwBeschreibung),
        benannt(tntwwZahlenfeld(edit(36, u"TNT3_2%1"_s.arg(n), u"Anzahl der Packstücke"_s)), tntwwAnzahlPackstuecke),
        benannt(edit(40, u"TNT3_3"_s + n + u"1"_s, u"Gewicht (KG)"_s), mitZeile(tntwwGewicht, tntwwKilo)),
        benannt(edit(44, u"TNT3_3"_s + n + u"2"_s, u"Gewicht (gramm)"_s), mitZeile(tntwwGewicht, tntwwGramm)),
        mass(48, u"1"_s, u"Länge"_s),
        mal(u"Breite"_s),
        mass(52, u"2"_s, u"Breite"_s),
        mal(u"Hoehe"_s),
        mass(56, u"3"_s, u"Höhe"_s),
    };
}

} // namespace

// The boxes of the consignment note in tab order, each at its place on the
// carrier's paper form: customer numbers and the three addresses down the
// left, goods, customs, special instructions and services down the right,
// dangerous goods and the signature at the foot of the left. The control
// names are stored in Memo_172 (the fixed fields), so they stay as they are.
QList<Eingabefeld> TntWeltweitFelder()
{
    const QString auftraggeber = u"1. Kundennummer des Auftraggebers"_s;
    const QString rechnung = u"2. Rechnung an Empfänger"_s;
    const QString empfaengernummer = u"2. Kundennummer des Empfängers"_s;
    const QString kundeninformation = u"3. Kundeninformation"_s;
    const QString ware = u"10. Ware"_s;
    const QString zoll = u"11. Zollpflichtige Sendungen"_s;
    const QString hinweise = u"9. Besondere Hinweise"_s;
    const QString dienste = u"8a. Service"_s;
    const QString waren = u"Waren"_s;
    const QString versicherung = u"8b. Service"_s;
    const QString gefahrgut = u"7. Gefahrgut"_s;
    const QString unterschrift = u"Unterschrift"_s;

    QList<Eingabefeld> felder{
        tntwwEdit(u"DBEdit1"_s, u"TNT1_1"_s, auftraggeber, u"Kunden-Nr. des Auftraggebers"_s, false,
                  {40, 20, 1050, 100}),
        tntwwFlagge(u"DBCheckBox12"_s, u"TNT4_16"_s, rechnung, u"Rechnung an Empfänger"_s, rechnung, false,
                    {40, 100, 450, 180}),
        tntwwEdit(u"DBEdit76"_s, u"TNTE"_s, empfaengernummer, u"Kunden-Nr. des Empfängers"_s, false,
                  {450, 100, 1050, 180}),
        tntwwEdit(u"DBEdit74"_s, u"TNTD"_s, kundeninformation, u"Kundeninformation"_s, false, {40, 180, 1050, 260}),
    };
    // The customer's number box is usable only while the invoice goes to
    // the consignee; it keeps its number when the box is cleared.
    felder[1].art.abhaengige = {u"DBEdit76"_s};
    felder[1].art.abhaengigeLeeren = false;
    felder[1].kastentitel = QString();

    felder << tntwwAdresse(u"4. Von : Abholadresse"_s, u"4"_s, {40, 260, 1050, 600}, u"TNT1_"_s, 2, 2,
                           {u"Name des Auftraggebers"_s, u"Anschrift des Augtraggebers"_s,
                            u"Stadt des Auftraggebers"_s, u"Postleitzahl des Auftraggebers"_s,
                            u"Bundesland des Auftraggebers"_s, u"Land des Auftraggebers"_s,
                            u"Kontaktperson des Auftraggebers"_s, u"Telefon-Nr. des Augtraggebers"_s},
                           u"sbAbholadresse"_s)
           << tntwwAdresse(u"5. Nach: Empfängeradresse"_s, u"5"_s, {40, 600, 1050, 940}, u"TNT2_"_s, 1, 12,
                           {u"Name der Empfangsadresse"_s, u"Anschrift der Empfangsadresse"_s,
                            u"Stadt der Empfangsadresse"_s, u"Postleitzahl der Empfangsadresse"_s,
                            u"Bundesland der Empfangsadresse"_s, u"Land der Empfangsadresse"_s,
                            u"Kontraktperson der Empfangsadresse"_s, u"Telefon-Nr. der Empfangsadresse"_s},
                           u"sbEmpfaengeradresse"_s)
           << tntwwAdresse(u"6. Auslieferadresse"_s, u"6"_s, {40, 940, 1050, 1270}, u"TNTA_"_s, 1, 22,
                           {u"Name der Auslieferadresse"_s, u"Anschrift der Auslieferadresse"_s,
                            u"Stadt der Auslieferadresse"_s, u"Postleitzahl der Auslieferadresse"_s,
                            u"Bundesland der Auslieferadresse"_s, u"Land der Auslieferadresse"_s,
                            u"Kontaktperson der Ausliederadresse"_s, u"Telefon-Nr. der Auslieferadresse"_s});

    felder << tntwwBeschriftung(u"lblWareKopf"_s, ware, QString(), false, tntwwBeschreibungsbreite, {}, {1100, 940, 2100, 1320})
           << tntwwBeschriftung(u"lblAnzahlKopf"_s, ware, tntwwAnzahl, true, tntwwZahlbreite)
           << tntwwBeschriftung(u"lblGewicht"_s, ware, tntwwGewicht, true)
           << tntwwBeschriftung(u"lblWarenbeschreibung"_s, ware, tntwwBeschreibung, false, tntwwBeschreibungsbreite)
           << tntwwBeschriftung(u"lblPackstuecke"_s, ware, tntwwPackstuecke, true, tntwwZahlbreite)
           << tntwwBeschriftung(u"lblKg"_s, ware, tntwwKilo, true, tntwwZahlbreite)
           << tntwwBeschriftung(u"lblGramm"_s, ware, tntwwGramm, true, tntwwZahlbreite)
           << tntwwBeschriftung(u"lblAbmessungen"_s, ware, tntwwAbmessungen, true);
    for (int zeile = 1; zeile <= 4; ++zeile)
        felder << tntwwWarenzeile(zeile, ware);
    // The totals stand on the line "Gesamt" under the packages and the
    // weight: each goes by its column's head and the line.
    const QString gesamt = u"Gesamt"_s;
    felder << tntwwBeschriftung(u"lblBTN"_s, ware, u"BTN-Nr."_s, false, 7)
           << tntwwEdit(u"DBEdit63"_s, u"TNT_BTN"_s, ware, u"BTN-Nr."_s, true)
           << tntwwBeschriftung(u"lblGesamt"_s, ware, gesamt, false, tntwwBeschreibungsbreite)
           << tntwwSumme(benannt(tntwwEdit(u"DBEdit60"_s, u"TNT_GES"_s, ware, u"Gesamt: Anzahl Packstücke"_s, true),
                                 mitZeile(tntwwAnzahlPackstuecke, gesamt)),
                         {{.boxen = {u"DBEdit36"_s, u"DBEdit37"_s, u"DBEdit38"_s, u"DBEdit39"_s}}})
           << tntwwSumme(benannt(tntwwEdit(u"DBEdit61"_s, u"TNT_GEW"_s, ware, u"Gewicht der Sendung"_s, true),
                                 mitZeile(tntwwGewicht, gesamt)),
                         {{.boxen = {u"DBEdit40"_s, u"DBEdit41"_s, u"DBEdit42"_s, u"DBEdit43"_s}},
                          {.boxen = {u"DBEdit44"_s, u"DBEdit45"_s, u"DBEdit46"_s, u"DBEdit47"_s},
                           .nachkomma = true,
                           .stellen = 4}});

    felder << tntwwBeschriftung(u"lblUstId"_s, zoll, u"USt.-ID.-Nr."_s, false, 12, {}, {1100, 1320, 2100, 1500})
           << tntwwEdit(u"DBEdit68"_s, u"TNTB_1"_s, zoll, u"Ust-ID"_s, true)
           << tntwwBeschriftung(u"lblRechnungswert"_s, zoll, u"Rechnungswert für Verzollung:"_s, false, 28)
           << tntwwBeschriftung(u"lblWaehrungZoll"_s, zoll, u"Währung: "_s, false, 12)
           << tntwwEdit(u"DBEdit69"_s, u"TNTB_2"_s, zoll, u"Rechnungswert für Verzollung: Währung"_s, true)
           << tntwwBeschriftung(u"lblWarenwertZoll"_s, zoll, u"Warenwert:"_s, true)
           << tntwwZahlenfeld(tntwwEdit(u"DBEdit70"_s, u"TNTB_3"_s, zoll, u"Rechnungswert für Verzollung: Warenwert"_s,
                                        true),
                              12);

    felder << tntwwEdit(u"DBEdit71"_s, u"TNTC_1"_s, hinweise, u"Besondere Hinweise"_s, false, {1100, 600, 2100, 940})
           << tntwwEdit(u"DBEdit72"_s, u"TNTC_2"_s, hinweise, u"Besondere Hinweise"_s)
           << tntwwEdit(u"DBEdit73"_s, u"TNTC_3"_s, hinweise, u"Besondere Hinweise"_s);

    // The service table: a row's caption toggles its documents box (the
    // "Economy Express" row has only a goods box, which its caption
    // toggles); the goods column stands beside it as a box of its own, so
    // that tab runs down the documents before the goods.
    const QStringList reihen{u"Special Express"_s, u"9:00 Express"_s, u"12:00 Express"_s, u"Global Express"_s};
    const QStringList dokumentHilfen{u"Euro-Service: Special Express für Dokumente"_s, u"9 Uhr Express für Dokumente"_s,
                                     u"12 Uhr Express für Dokumente"_s, u"Globals Express für Dokumente"_s};
    const QStringList warenHilfen{u"Special Express für Waren"_s, u"9 Uhr Express für Waren"_s,
                                  u"12 Uhr Express für Waren"_s, u"Global Express für Waren"_s};
    felder << tntwwBeschriftung(u"lblDienst"_s, dienste, QString(), false, 12, {}, {1100, 260, 1600, 600})
           << tntwwBeschriftung(u"lblDokumente"_s, dienste, u"Dokumente"_s, true);
    for (int i = 0; i < reihen.size(); ++i) {
        const QString box = u"DBCheckBox%1"_s.arg(i + 1);
        felder << tntwwBeschriftung(u"lblDienst%1"_s.arg(i + 1), dienste, reihen[i], false, 12, box)
               << tntwwFlagge(box, u"TNT4_%1"_s.arg(i + 1), dienste, dokumentHilfen[i], {}, true);
    }
    felder << tntwwBeschriftung(u"lblDienst5"_s, dienste, u"Economy Express"_s, false, 12, u"DBCheckBox18"_s);
    felder << tntwwBeschriftung(u"lblWaren"_s, waren, u"Waren"_s, false, 0, {}, {1600, 260, 1750, 600});
    for (int i = 0; i < reihen.size(); ++i)
        felder << tntwwFlagge(u"DBCheckBox%1"_s.arg(i + 5), u"TNT4_%1"_s.arg(i + 5), waren, warenHilfen[i]);
    felder << tntwwFlagge(u"DBCheckBox18"_s, u"TNT4_12"_s, waren, u"Economy Express für Waren"_s);
    // A blank title as high as the documents' one keeps the rows level.
    felder.last().kastentitel = u" "_s;

    felder << tntwwFlagge(u"DBCheckBox11"_s, u"TNT4_11"_s, versicherung, u"Service: Versicherung"_s,
                          u"Versicherung"_s, false, {1750, 260, 2100, 600})
           << tntwwFlagge(u"DBCheckBox13"_s, u"TNT4_13"_s, versicherung, u"Service: Priority"_s, u"Priority"_s)
           << tntwwBeschriftung(u"lblWaehrung"_s, versicherung, u"Währung: "_s, false, 8)
           << tntwwEdit(u"DBEdit64"_s, u"TNT4_WAR"_s, versicherung, u"Versicherung: Währung"_s, true)
           << tntwwBeschriftung(u"lblWarenwert"_s, versicherung, u"Warenwert:"_s, false, 8)
           << tntwwZahlenfeld(tntwwEdit(u"DBEdit65"_s, u"TNT4_WERT"_s, versicherung, u"Versicherung: Warenwert"_s,
                                        true),
                              10);

    // "Ja" and "Nein" exclude each other: while one is ticked the other is off.
    felder << tntwwBeschriftung(u"lblGefahrgut"_s, gefahrgut, u"Enthält die Sendung Gefahrgut?"_s, false, 28, {},
                                {40, 1270, 1050, 1380})
           << tntwwFlagge(u"DBCheckBox9"_s, u"TNT4_9"_s, gefahrgut, u"Sendung enthält Gefahrgut?"_s, u"Ja"_s, true)
           << tntwwFlagge(u"DBCheckBox10"_s, u"TNT4_10"_s, gefahrgut, u"Sendung enthät kein Gefahrgut"_s, u"Nein"_s,
                          true);
    for (int i = 1; i <= 2; ++i)
        felder[felder.size() - i].art.gruppe = gefahrgut;

    felder << tntwwBeschriftung(u"lblUnterschrift"_s, unterschrift, u"Unterschrift"_s, false, 0, {},
                                {40, 1380, 1050, 1500})
           << tntwwEdit(u"DBEdit66"_s, u"Unter"_s, unterschrift, u"Unterschrift des Absenders"_s, true)
           << tntwwBeschriftung(u"lblDatum"_s, unterschrift, u"Datum"_s, true)
           << tntwwEdit(u"DBEdit67"_s, u"Datum"_s, unterschrift, u"Datum"_s, true);
    felder.last().kastentitel = QString();
    return felder;
}

// The customer's name lines and street into the pick-up or the consignee
// address (number, postcode, city and country stay); the focus goes on to
// the consignee's or the delivery name, from the pick-up also when the
// lookup is cancelled.
QList<Auswahlbindung> TntWeltweitAuswahlen()
{
    const QStringList spalten{u"name1"_s, u"name2"_s, u"name3"_s, u"strasse"_s};
    return {
        Auswahlbindung{.knopf = u"sbAbholadresse"_s, .auswahl = u"AuswahlKunde"_s, .nebenSteuerelement = u"DBEdit2"_s,
                       .zuordnungen = zeilenweise(spalten, {u"DBEdit2"_s, u"DBEdit3"_s, u"DBEdit4"_s, u"DBEdit5"_s}),
                       .fokus = FokusDanach::Ziel, .fokusZiel = u"DBEdit12"_s, .fokusAuchNachAbbruch = true},
        Auswahlbindung{.knopf = u"sbEmpfaengeradresse"_s, .auswahl = u"AuswahlKunde"_s,
                       .nebenSteuerelement = u"DBEdit12"_s,
                       .zuordnungen = zeilenweise(spalten, {u"DBEdit12"_s, u"DBEdit13"_s, u"DBEdit14"_s, u"DBEdit15"_s}),
                       .fokus = FokusDanach::Ziel, .fokusZiel = u"DBEdit22"_s},
    };
}

// "T", "N", "T" in large black bold Arial, each in a frame of its own.
QList<Formschmuck> TntWeltweitSchmuck()
{
    return {tntLogo(u"pnlLogo"_s, {1100, 20, 2100, 260},
                    {.schrift = u"Arial"_s, .pixel = 44, .fett = true, .farbe = Qt::black}, {64, 64})};
}
