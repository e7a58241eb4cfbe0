/*
 * Builds the entry form and the position form of the administrative document as data, along with
 * the selections that fill their fields. Each field row gets a running control number, and the
 * selections refer to the same controls by name as DBEdit plus that number. Numbering starts at 1
 * in each of the two forms, so DBEdit1 is BV1_1 in one and BV18_1 in the other. Renumbering a
 * field therefore means changing the selection that targets it as well.
 */
#include "transit_notices/Verwaltungsdokument.h"

#include "common/eingabe/Feldreihen.h"

using namespace Qt::StringLiterals;
using feldreihen::einzeiler;
using feldreihen::zeilen;

namespace {

// The buttons' names are kept here because the entry form's fields and the selections both need
// them, and the two must agree. They are set up during static initialisation, so the functions
// below must not be called from another file's static initialiser, where these strings could still
// be empty.
const QString kundeVersender = u"SpeedButton1"_s;
const QString kundeEmpfaenger = u"SpeedButton7"_s;
const QString befoerderer = u"SpeedButton9"_s;
const QString abgangsland = u"SpeedButton12"_s;
const QString bestimmungsland = u"SpeedButton13"_s;
const QString warennummer = u"SpeedButton18"_s;

} // namespace

// The document in tab order, each box at its place on the paper form as the
// print fills it (0.1 mm); box 10 leads to boxes 12 and 13, then box 11.
QList<Eingabefeld> VerwaltungsdokumentFelder()
{
    // The caption is shared by the entries of box 24. Only the first of them, lblFirma, gives the
    // box's place; the later ones pass an empty place.
    const QString k24 = u"24  Für die Richtigkeit der Angaben in Feld 1-22"_s;
    QList<Eingabefeld> f;
    // The first argument is the number of the row's first control: five lines from 1 take 1 to 5,
    // so box 2 goes on with 6.
    f << zeilen(1, u"BV1_%1"_s, 1, 5, u"1   Versender"_s, {170, 220, 1090, 470}, {}, kundeVersender);
    f << einzeiler(6, u"BV2"_s, u"2   Verbrauchsteuer-Nr des Versenders"_s, {}, {1090, 220, 1540, 300})
      << einzeiler(7, u"BV3"_s, u"3   Bezugsnummer"_s, {}, {1540, 220, 2020, 300})
      << einzeiler(8, u"BV4"_s, u"4   Verbrauchsteuer-Nr des Empfängers"_s, {}, {1090, 300, 1540, 380})
      << einzeiler(9, u"BV5"_s, u"5   Rechnungsnummer"_s, {}, {1540, 300, 2020, 380})
      << einzeiler(10, u"BV6"_s, u"6   Rechnungsdatum"_s, {}, {1090, 380, 2020, 470});
    // Box 7 takes controls 11 to 14 and box 7a takes 15 and 16. The consignee's selection relies
    // on the two following each other without a gap, as it writes across both.
    f << zeilen(11, u"BV7_%1"_s, 1, 4, u"7   Empfänger"_s, {170, 470, 1090, 660}, {}, kundeEmpfaenger);
    f << zeilen(15, u"BV7A_%1"_s, 1, 2, u"7a Ort der Lieferung"_s, {170, 660, 1090, 790});
    f << zeilen(17, u"BV8_%1"_s, 1, 5, u"8   Zuständige Behörde am Abgangsort"_s, {1090, 470, 2020, 720});
    f << zeilen(22, u"BV9_%1"_s, 1, 3, u"9   Beförderer"_s, {170, 790, 1090, 960}, {}, befoerderer);
    f << zeilen(25, u"BV10_%1"_s, 1, 3, u"10  Sicherheitsleistung"_s, {1090, 720, 2020, 880});
    // The list order sets the tab order, not the control numbers: 31 and 32 come here before box
    // 11 with 28 to 30. Sorting the list by number would change the way through the form.
    f << einzeiler(31, u"BV12"_s, u"12  Abgangsland"_s, {}, {1090, 880, 1540, 960}, abgangsland)
      << einzeiler(32, u"BV13"_s, u"13  Bestimmungsland"_s, {}, {1540, 880, 2020, 960}, bestimmungsland);
    f << zeilen(28, u"BV11_%1"_s, 1, 3, u"11  Sonstige Angaben zur Beförderung"_s, {170, 960, 1090, 1140});
    f << zeilen(33, u"BV14_%1"_s, 1, 3, u"14  Steuerlicher Beauftragter"_s, {1090, 960, 2020, 1140});
    f << einzeiler(36, u"BV15"_s, u"15  Abgangsort"_s, {}, {170, 1140, 630, 1220})
      << einzeiler(37, u"BV16"_s, u"16  Versanddatum"_s, {}, {630, 1140, 1090, 1220})
      << einzeiler(38, u"BV17"_s, u"17  Beförderungsdauer"_s, {}, {1090, 1140, 2020, 1220});
    // The positions are a grid rather than a data field, so the field name stays empty and the
    // source is the position table. Its area is 770 high, about the room of the three positions of
    // 255 each that the print puts on a sheet.
    f << Eingabefeld{.steuerelement = u"DBGrid1"_s, .feld = {}, .kasten = u"18 - 22  Positionen"_s,
                     .platz = {170, 1220, 2020, 1990}, .art = Feldart::Positionsliste,
                     .quelle = Datenquelle::Positionen};
    f << zeilen(39, u"BV23_%1"_s, 1, 6,
                u"23  Bescheinigungen (bestimmte Weine und Spirituosen, kleine Brauereien und Brennereien)"_s,
                {170, 1990, 2020, 2300});
    // This pattern has no underscore, so the columns are BVA1 to BVA13, on controls 45 to 57.
    f << zeilen(45, u"BVA%1"_s, 1, 13, u"A  Kontrollvermerk der zuständigen Behörde"_s, {170, 2300, 1300, 2980});
    f << beschriftet(u"lblFirma"_s, k24, u"Firma des Unterzeichners (mit Telefonnummer)"_s, false,
                     {1300, 2300, 2020, 2980});
    // Box 24 is split because captions stand between its lines: BV24_1 to BV24_4 are controls 58
    // to 61, BV24_5 and BV24_6 follow their captions as 62 and 63, and BV24_7 to BV24_9 close the
    // form as 64 to 66.
    f << zeilen(58, u"BV24_%1"_s, 1, 4, k24, {});
    f << beschriftet(u"lblName"_s, k24, u"  Name des Unterzeichners"_s) << einzeiler(62, u"BV24_5"_s, k24, {}, {});
    f << beschriftet(u"lblOrt"_s, k24, u"  Ort, Datum"_s) << einzeiler(63, u"BV24_6"_s, k24, {}, {});
    f << beschriftet(u"lblUnterschrift"_s, k24, u"  Unterschrift"_s);
    f << zeilen(64, u"BV24_%1"_s, 7, 9, k24, {});
    return f;
}

// Consignor and consignee from the customers, the carrier from the
// forwarders, each by number and read with its whole row; the consignee
// also gives its town and country's name to box 7a. Countries by name.
QList<Auswahlbindung> VerwaltungsdokumentAuswahlen()
{
    using A = Auswahlbindung;
    using Z = Zuordnung;
    // These three columns open the rows of customers and forwarders alike, so the three address
    // selections share them.
    const QStringList namen{u"Name1"_s, u"Name2"_s, u"Name3"_s};
    // Columns and controls are paired by position, so both lists of a pair must keep the same
    // length and order. For the consignee, the three names and the street go to DBEdit11 to
    // DBEdit14 (BV7_1 to BV7_4), the town to DBEdit15 (BV7A_1) and the country's name to DBEdit16
    // (BV7A_2).
    return {
        A{.knopf = kundeVersender, .auswahl = u"AuswahlKundeNr"_s, .nebenSteuerelement = u"DBEdit1"_s,
          .zuordnungen = zeilenweise(namen + QStringList{u"Strasse"_s, u"Ort"_s},
                                     {u"DBEdit1"_s, u"DBEdit2"_s, u"DBEdit3"_s, u"DBEdit4"_s, u"DBEdit5"_s}),
          .nurNachWahl = true},
        A{.knopf = kundeEmpfaenger, .auswahl = u"AuswahlKundeNr"_s, .nebenSteuerelement = u"DBEdit11"_s,
          .zuordnungen = zeilenweise(namen + QStringList{u"strasse"_s, u"ort"_s},
                                     {u"DBEdit11"_s, u"DBEdit12"_s, u"DBEdit13"_s, u"DBEdit14"_s, u"DBEdit15"_s})
                         + QList<Z>{Z{.steuerelement = u"DBEdit16"_s, .spalten = {u"LandBez"_s},
                                      .nurMitSpalte = true}},
          .nurNachWahl = true},
        A{.knopf = befoerderer, .auswahl = u"AuswahlSpediteurNr"_s, .nebenSteuerelement = u"DBEdit22"_s,
          .zuordnungen = zeilenweise(namen, {u"DBEdit22"_s, u"DBEdit23"_s, u"DBEdit24"_s}), .nurNachWahl = true},
        A{.knopf = abgangsland, .auswahl = u"AuswahlLandBezeichnung"_s, .nebenSteuerelement = u"DBEdit31"_s,
          .zuordnungen = {Z{u"DBEdit31"_s, {u"Bez"_s}}}, .nurNachWahl = true},
        A{.knopf = bestimmungsland, .auswahl = u"AuswahlLandBezeichnung"_s, .nebenSteuerelement = u"DBEdit32"_s,
          .zuordnungen = {Z{u"DBEdit32"_s, {u"Bez"_s}}}, .nurNachWahl = true},
    };
}

// Box 18's six lines, the four parts of the goods number side by side, the
// quantity's three lines and the two weights.
QList<Eingabefeld> VerwaltungsdokumentPositionFelder()
{
    // The row helpers take no data source, so it is set on the finished list; without this step
    // the fields would be bound like those of the header form. The list is taken by value, so the
    // caller's copy stays unchanged.
    const auto positionen = [](QList<Eingabefeld> felder) {
        for (Eingabefeld &feld : felder)
            feld.quelle = Datenquelle::Positionen;
        return felder;
    };
    const QString k19 = u"19 Warencode (KN-Code)"_s;
    QList<Eingabefeld> f;
    f << zeilen(1, u"BV18_%1"_s, 1, 6, u"18 Zeichen, Anzahl und Art der Packstücke, Warenbeschreibung"_s,
                {0, 0, 1200, 400});
    f << einzeiler(7, u"BV19_1"_s, k19, {}, {1200, 0, 2000, 100});
    // Parts 2 to 4 get controls 8 to 10, since part 1 already holds 7. They pass no place of their
    // own and are set beside the field before them, so they must directly follow part 1 in the
    // list.
    for (int teil = 2; teil <= 4; ++teil) {
        Eingabefeld feld = einzeiler(6 + teil, u"BV19_%1"_s.arg(teil), k19, {}, {});
        feld.nebenVorigem = true;
        f << feld;
    }
    f << zeilen(11, u"BV20_%1"_s, 1, 3, u"20 Menge"_s, {1200, 100, 2000, 300});
    f << einzeiler(14, u"BV21"_s, u"21 Rohgewicht (kg)"_s, {}, {1200, 300, 1600, 400})
      << einzeiler(15, u"BV22"_s, u"22 Eigengewicht (kg)"_s, {}, {1600, 300, 2000, 400});
    return positionen(f);
}

// The goods number chosen by its four parts: its description, the parts
// and the weights; the quantity stays as it is.
QList<Auswahlbindung> VerwaltungsdokumentPositionAuswahlen()
{
    // The six description columns fill box 18 line by line, controls 1 to 6.
    QList<Zuordnung> z = zeilenweise({u"bez1"_s, u"bez2"_s, u"bez3"_s, u"bez4"_s, u"bez5"_s, u"bez6"_s},
                                     {u"DBEdit1"_s, u"DBEdit2"_s, u"DBEdit3"_s, u"DBEdit4"_s, u"DBEdit5"_s,
                                      u"DBEdit6"_s});
    // The parts of the number go to controls 7 to 10, the fields BV19_1 to BV19_4.
    z << zeilenweise({u"waren"_s, u"waren2"_s, u"waren3"_s, u"waren4"_s},
                     {u"DBEdit7"_s, u"DBEdit8"_s, u"DBEdit9"_s, u"DBEdit10"_s});
    // Gross weight goes to box 21 and net weight to box 22. Controls 11 to 13, the quantity, are
    // left out on purpose of this list, so a new choice does not overwrite them.
    z << Zuordnung{u"DBEdit14"_s, {u"brutto"_s}} << Zuordnung{u"DBEdit15"_s, {u"netto"_s}};
    return {Auswahlbindung{.knopf = warennummer, .auswahl = u"AuswahlWarenNrTeile"_s,
                           .nebenSteuerelement = u"DBEdit1"_s, .zuordnungen = z, .nurNachWahl = true}};
}
