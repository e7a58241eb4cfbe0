/*
 * Describes the import header form as two lists of plain data, one of boxes and one of lookups;
 * each call builds its list anew and keeps no state. The lists are joined only by strings: a row's
 * auswahl names a button, and the binding with that knopf says which picker opens, which controls
 * it fills and where the focus goes. Bindings also refer to rows by control name, so a control
 * renamed in one list must be renamed in the other, and the compiler will not notice a mismatch.
 * The goods items appear here only as one grid row; their own boxes are described by
 * EinAnl2Felder.
 */
#include "sad_import_transit/Einfuhranmeldung.h"

#include "common/register/Einheitspapier.h"

using namespace Qt::StringLiterals;

// The boxes of the import declaration's entry form in tab order, each at its
// ruling rectangle on sheet 1 of form 0737. Boxes 4, 6, 9, 10, 12, 13 and
// 17 stand there with their titles and no field.
QList<Eingabefeld> Einheit2Felder()
{
    using E = Eingabefeld;
    // The k constants are the box captions. Rows of one box repeat its caption, and only the first
    // of them gives a rectangle, so a constant keeps the spelling the same across the rows. Boxes
    // that have a title and no field, such as box 4, write their caption directly in the row.
    const QString k1 = u"1 Anmeldung"_s;
    const QString k2 = u"2 Versender / Ausführer"_s;
    // Boxes 3 and 5 are read-only and have neither help text nor lookup. That is why the lookup of
    // box 2 sends the focus on to DBEdit18 in box 7, the next box that can be edited.
    const QString k3 = u"3 Vordrucke"_s;
    const QString k5 = u"5 Position"_s;
    const QString k7 = u"7 Bezugs Nr."_s;
    // The six rows of box 8 all name the button sbFeld8, so the lookup can be reached from any
    // line of the address. Box 2 does the same with sbFeld2.
    const QString k8 = u"8 Empfänger"_s;
    const QString k11 = u"11 Hand./Erz. Land"_s;
    const QString k14 = u"14 Anmelder / Vertreter"_s;
    // Box 15 is split into two captions because its name and its code have rectangles of their
    // own, which meet at x = 1580: the name takes 1145 to 1580, the code 1580 to 1815.
    const QString k15 = u"15 Versendungs-/Ausfuhrland"_s;
    const QString k15Code = u"15 Vers./Ausf.Code"_s;
    const QString k16 = u"16 Urspr. Land"_s;
    // The code part of box 17 holds two small labels, "a." and "b.", and one edit. DBEdit40
    // follows lbl17b directly because nebenVorigem sets it beside the entry before it; a row put
    // between them would separate the edit from its label.
    const QString k17Code = u"17 Best.L.Code"_s;
    const QString k18 = u"18 Kennz. und Staatsangeh. des Beförd.Mittel b. Abg."_s;
    const QString k19 = u"19 Ctr."_s;
    const QString k20 = u"20 Lieferbedingung"_s;
    const QString k21 = u"21 Kennz. und St.-zugeh. des gr.überschr. aktiven Beförd.Mittels"_s;
    const QString k22 = u"22  Währung u. i. Rechn. gest. Betrag"_s;
    // The rate of box 23 is stored in column F30, while box 30 uses F30_1. The number in a column
    // name is therefore no proof of its box; go by the kasten of the row.
    const QString k23 = u"23 Umrechn.-Kurs"_s;
    const QString k24 = u"24 Art d. Geschäfts"_s;
    const QString k25 = u"25 Verk.-zwg a. d. Grenze"_s;
    const QString k26 = u"26 Inländ. Verkzweig"_s;
    const QString k27 = u"27 Entladeort"_s;
    const QString k28 = u"28 Finanz- und Bankangaben"_s;
    const QString k29 = u"29 Eingangszollstelle"_s;
    const QString k30 = u"30 Warenort"_s;
    // The item grid takes the whole area from (220, 1110) to (2040, 1705), the same area in which
    // EinAnl2Felder lays out boxes 31 to 46 of a single item. It has no field of its own and draws
    // on Datenquelle::Positionen.
    const QString k31 = u"31 Packstücke und Warenbezeichnung"_s;
    // Boxes 48 and 49 start at y = 1705, where the item grid ends, and only from x = 1145. The
    // area to their left gets no row here; the item form puts the tax lines of box 47 there.
    const QString k48 = u"48 Zahlungsaufschub"_s;
    const QString k49 = u"49 Bezeichnung des Lagers"_s;
    // Eight rows share this box: the check box first, bound to F44_10 with the values "j" and "n",
    // then the text lines FB1 to FB7. The check box carries the rectangle, so it has to stay the
    // first of them or hand the rectangle on.
    const QString kB = u"B ANGABEN FÜR VERBUCHUNGSZWECKE"_s;
    // Box 54 mixes two help texts: place and date have their own, the four signature lines use
    // h54. The control numbers do not follow the columns here, as F54_2 to F54_5 belong to
    // DBEdit16, 19, 17 and 20.
    const QString k54 = u"54 Ort und Datum"_s;
    // Used only by the memo row at the end, which is marked verborgen, has no rectangle and takes
    // its text from Datenquelle::Parameter instead of the declaration.
    const QString versteckt = u"verborgen"_s;

    // The h constants are help texts. A text passes through mitUebernahme where the row names a
    // lookup button; box 11 is the exception and writes its hint out. h1 stays plain because box 1
    // needs both forms: DBEdit65 has no lookup, DBEdit9 has one.
    const QString h1 = u"1 Anmeldung"_s;
    const QString h2 = mitUebernahme(u"2 Ausführer / Versender"_s);
    const QString h8 = mitUebernahme(u"8 Empfänger"_s);
    // Left without mitUebernahme because no row of box 14 names a lookup.
    const QString h14 = u"14 Anmelder / Vertreter"_s;
    const QString h18 = mitUebernahme(
        u"18 Kennzeichen und Staatsangehörigkeit des Beförderungsmittel bei der Ankunft"_s);
    // Plain for the same reason as h1: only DBEdit79 has a lookup and wraps the text in its own
    // row, while DBEdit80 beside it shows it as it is. h22 is used in the same way.
    const QString h20 = u"20 Lieferbedingungen"_s;
    const QString h21 = mitUebernahme(
        u"21 Kennzeichen und Staatszugeh. des grenzüberschreitendenakt. Beförd.-Mittel"_s);
    const QString h22 = u"22 Währung und in Rechnung gestellter Gesamtbetrag"_s;
    // Wrapped here once, since both edits of box 24 name the same lookup.
    const QString h24 = mitUebernahme(u"24 Art des Geschäfts"_s);
    const QString hB = u"B Angaben für Verbuchungszwecke"_s;
    const QString h54 = u"54 Unterschrift"_s;

    // The order of the rows is the tab order, and nebenVorigem refers to the row directly before,
    // so moving a row changes both. A rectangle reads left, top, right, bottom: box 3 at {1145,
    // 180, 1290, 270} is 145 wide and 90 high, lies below box 1, which ends at y = 180, and
    // touches box 4, which starts at x = 1290. Neighbours share their edges, so a changed edge has
    // to be changed in the adjoining box too. Designated initialisers must keep the order in which
    // Eingabefeld declares its members.
    return {
        E{.steuerelement = u"DBEdit65"_s, .feld = u"F1_1"_s, .kasten = k1, .platz = {1145, 60, 1450, 180},
          .hilfe = h1, .blaettern = Blaettern::NachOben},
        E{.steuerelement = u"DBEdit9"_s, .feld = u"F1_2"_s, .kasten = k1, .hilfe = mitUebernahme(h1),
          .auswahl = u"sbFeld1"_s, .nebenVorigem = true},
        beschriftet(u"lblNr2"_s, k2, u"Nr."_s, false, {220, 95, 1145, 350}),
        E{.steuerelement = u"DBEdit30"_s, .feld = u"F2_0"_s, .kasten = k2, .hilfe = h2, .auswahl = u"sbFeld2"_s,
          .nebenVorigem = true},
        E{.steuerelement = u"DBEdit25"_s, .feld = u"F2_1"_s, .kasten = k2, .hilfe = h2, .auswahl = u"sbFeld2"_s},
        E{.steuerelement = u"DBEdit26"_s, .feld = u"F2_2"_s, .kasten = k2, .hilfe = h2, .auswahl = u"sbFeld2"_s},
        E{.steuerelement = u"DBEdit27"_s, .feld = u"F2_3"_s, .kasten = k2, .hilfe = h2, .auswahl = u"sbFeld2"_s},
        E{.steuerelement = u"DBEdit28"_s, .feld = u"F2_4"_s, .kasten = k2, .hilfe = h2, .auswahl = u"sbFeld2"_s},
        E{.steuerelement = u"DBEdit29"_s, .feld = u"F2_5"_s, .kasten = k2, .hilfe = h2, .auswahl = u"sbFeld2"_s},
        E{.steuerelement = u"DBEdit57"_s, .feld = u"F3_1"_s, .kasten = k3, .platz = {1145, 180, 1290, 270},
          .nurLesen = true},
        E{.steuerelement = u"DBEdit58"_s, .feld = u"F3_2"_s, .kasten = k3, .nurLesen = true, .nebenVorigem = true},
        beschriftet(u"lblFeld4"_s, u"4 Ladelisten"_s, {}, false, {1290, 180, 1450, 270}),
        E{.steuerelement = u"DBEdit59"_s, .feld = u"F5"_s, .kasten = k5, .platz = {1145, 270, 1290, 350},
          .nurLesen = true},
        beschriftet(u"lblFeld6"_s, u"6 Packst. ins."_s, {}, false, {1290, 270, 1450, 350}),
        E{.steuerelement = u"DBEdit18"_s, .feld = u"F7"_s, .kasten = k7, .platz = {1450, 270, 2040, 350},
          .hilfe = u"7 Bezugsnummer"_s},
        beschriftet(u"lblNr8"_s, k8, u"Nr."_s, false, {220, 350, 1145, 605}),
        E{.steuerelement = u"DBEdit4"_s, .feld = u"F8_0"_s, .kasten = k8, .hilfe = h8, .auswahl = u"sbFeld8"_s,
          .nebenVorigem = true},
        E{.steuerelement = u"DBEdit6"_s, .feld = u"F8_1"_s, .kasten = k8, .hilfe = h8, .auswahl = u"sbFeld8"_s},
        E{.steuerelement = u"DBEdit32"_s, .feld = u"F8_2"_s, .kasten = k8, .hilfe = h8, .auswahl = u"sbFeld8"_s},
        E{.steuerelement = u"DBEdit33"_s, .feld = u"F8_3"_s, .kasten = k8, .hilfe = h8, .auswahl = u"sbFeld8"_s},
        E{.steuerelement = u"DBEdit36"_s, .feld = u"F8_4"_s, .kasten = k8, .hilfe = h8, .auswahl = u"sbFeld8"_s},
        E{.steuerelement = u"DBEdit37"_s, .feld = u"F8_5"_s, .kasten = k8, .hilfe = h8, .auswahl = u"sbFeld8"_s},
        beschriftet(u"lblFeld9"_s, u"9 Verantwortlicher für den Zahlungsverkehr"_s, {}, false, {1145, 350, 2040, 520}),
        beschriftet(u"lblFeld10"_s, u"10 Letztes Herkunftsland"_s, {}, false, {1145, 520, 1300, 605}),
        // This help text ends without its closing bracket.
        E{.steuerelement = u"DBEdit69"_s, .feld = u"F11_1"_s, .kasten = k11, .platz = {1300, 520, 1480, 605},
          .hilfe = u"11 Handels- / Erzeugnisland-Code - (hier besteht eine Übernahmemöglichkeit"_s,
          .auswahl = u"sbFeld11"_s},
        beschriftet(u"lblFeld12"_s, u"12 Angaben zum Wert"_s, {}, false, {1480, 520, 1890, 605}),
        beschriftet(u"lblFeld13"_s, u"13 G.L.P."_s, {}, false, {1890, 520, 2040, 605}),
        beschriftet(u"lblNr14"_s, k14, u"Nr."_s, false, {220, 605, 1145, 775}),
        E{.steuerelement = u"DBEdit35"_s, .feld = u"F14_0"_s, .kasten = k14, .hilfe = h14, .nebenVorigem = true},
        E{.steuerelement = u"DBEdit34"_s, .feld = u"F14_1"_s, .kasten = k14, .hilfe = h14},
        E{.steuerelement = u"DBEdit38"_s, .feld = u"F14_2"_s, .kasten = k14, .hilfe = h14},
        E{.steuerelement = u"DBEdit39"_s, .feld = u"F14_3"_s, .kasten = k14, .hilfe = h14},
        E{.steuerelement = u"DBEdit60"_s, .feld = u"F15"_s, .kasten = k15, .platz = {1145, 605, 1580, 690},
          .hilfe = u"15 Versendungs- / Ausfuhrland"_s},
        E{.steuerelement = u"DBEdit77"_s, .feld = u"F15_1"_s, .kasten = k15Code, .platz = {1580, 605, 1815, 690},
          .hilfe = mitUebernahme(u"15 Versendungs- / Ausfuhrland-Code"_s), .auswahl = u"sbFeld15"_s},
        E{.steuerelement = u"DBEdit78"_s, .feld = u"F16"_s, .kasten = k16, .platz = {1145, 690, 1580, 775},
          .hilfe = mitUebernahme(u"16 Ursprungsland"_s), .auswahl = u"sbFeld16"_s,
          .blaettern = Blaettern::ScrollDelta},
        beschriftet(u"lblFeld17"_s, u"17 Bestimmungsland "_s, {}, false, {1580, 690, 2040, 775}),
        beschriftet(u"lbl17a"_s, k17Code, u"a."_s, false, {1815, 605, 2040, 690}),
        beschriftet(u"lbl17b"_s, k17Code, u"b."_s, true),
        E{.steuerelement = u"DBEdit40"_s, .feld = u"F17_1"_s, .kasten = k17Code,
          .hilfe = mitUebernahme(u"17 Bestimmungsland-Code"_s), .auswahl = u"sbFeld17"_s, .nebenVorigem = true},
        E{.steuerelement = u"DBEdit88"_s, .feld = u"F18_1"_s, .kasten = k18, .platz = {220, 775, 1035, 860},
          .hilfe = h18, .auswahl = u"sbFeld18"_s},
        E{.steuerelement = u"DBEdit89"_s, .feld = u"F18_2"_s, .kasten = k18, .hilfe = h18,
          .auswahl = u"sbFeld18Lkz"_s, .nebenVorigem = true},
        E{.steuerelement = u"DBEdit64"_s, .feld = u"F19"_s, .kasten = k19, .platz = {1035, 775, 1145, 860},
          .hilfe = u"19 Container"_s},
        E{.steuerelement = u"DBEdit79"_s, .feld = u"F20_1"_s, .kasten = k20, .platz = {1145, 775, 2040, 860},
          .hilfe = mitUebernahme(h20), .auswahl = u"sbFeld20"_s},
        E{.steuerelement = u"DBEdit80"_s, .feld = u"F20_2"_s, .kasten = k20, .hilfe = h20, .nebenVorigem = true},
        E{.steuerelement = u"DBEdit10"_s, .feld = u"F21_1"_s, .kasten = k21, .platz = {220, 860, 1145, 940},
          .hilfe = h21, .auswahl = u"sbFeld21"_s},
        E{.steuerelement = u"DBEdit44"_s, .feld = u"F21_2"_s, .kasten = k21, .hilfe = h21,
          .auswahl = u"sbFeld21Lkz"_s, .nebenVorigem = true},
        E{.steuerelement = u"DBEdit81"_s, .feld = u"F22_1"_s, .kasten = k22, .platz = {1145, 860, 1580, 940},
          .hilfe = mitUebernahme(h22), .auswahl = u"sbFeld22"_s},
        E{.steuerelement = u"DBEdit82"_s, .feld = u"F22_2"_s, .kasten = k22, .hilfe = h22, .nebenVorigem = true},
        E{.steuerelement = u"DBEdit90"_s, .feld = u"F30"_s, .kasten = k23, .platz = {1580, 860, 1815, 940},
          .hilfe = u"23 Rechnungskurs"_s},
        E{.steuerelement = u"DBEdit83"_s, .feld = u"F24_1"_s, .kasten = k24, .platz = {1815, 860, 2040, 940},
          .hilfe = h24, .auswahl = u"sbFeld24"_s},
        E{.steuerelement = u"DBEdit84"_s, .feld = u"F24_2"_s, .kasten = k24, .hilfe = h24, .auswahl = u"sbFeld24"_s,
          .nebenVorigem = true},
        E{.steuerelement = u"DBEdit62"_s, .feld = u"F25"_s, .kasten = k25, .platz = {220, 940, 445, 1030},
          .hilfe = mitUebernahme(u"Verkehrszweig an der Grenze"_s), .auswahl = u"sbFeld25"_s},
        E{.steuerelement = u"DBEdit85"_s, .feld = u"F26"_s, .kasten = k26, .platz = {445, 940, 680, 1030},
          .hilfe = mitUebernahme(u"Inländischer Verkehrszweig"_s), .auswahl = u"sbFeld26"_s},
        E{.steuerelement = u"DBEdit91"_s, .feld = u"F27_1"_s, .kasten = k27, .platz = {680, 940, 1145, 1030},
          .hilfe = u"27 Entladeort"_s},
        E{.steuerelement = u"DBEdit92"_s, .feld = u"F27_2"_s, .kasten = k27, .hilfe = mitUebernahme(u"27 Entladeort"_s),
          .auswahl = u"sbFeld27"_s, .nebenVorigem = true},
        E{.steuerelement = u"DBEdit87"_s, .feld = u"F28"_s, .kasten = k28, .platz = {1145, 940, 2040, 1030},
          .hilfe = u"28 Finanz- und Bankangaben"_s},
        E{.steuerelement = u"DBEdit86"_s, .feld = u"F29"_s, .kasten = k29, .platz = {220, 1030, 680, 1110},
          .hilfe = mitUebernahme(u"29 Eingangszollstelle"_s), .auswahl = u"sbFeld29"_s},
        E{.steuerelement = u"DBEdit93"_s, .feld = u"F30_1"_s, .kasten = k30, .platz = {680, 1030, 1145, 1110},
          .hilfe = u"30 Warenort"_s},
        E{.steuerelement = u"DBGrid1"_s, .feld = {}, .kasten = k31, .platz = {220, 1110, 2040, 1705},
          .hilfe = u"31 Packstücke und Warenbezeichnung - (Positionen-erfassung)"_s, .art = Feldart::Positionsliste,
          .quelle = Datenquelle::Positionen},
        E{.steuerelement = u"DBEdit94"_s, .feld = u"F48_1"_s, .kasten = k48, .platz = {1145, 1705, 1580, 1790},
          .hilfe = u"48 Zahlungsaufschub"_s},
        E{.steuerelement = u"DBEdit68"_s, .feld = u"F49"_s, .kasten = k49, .platz = {1580, 1705, 2040, 1790},
          .hilfe = u"49 Bezeichnung des Lagers"_s, .blaettern = Blaettern::ScrollDelta},
        E{.steuerelement = u"DBCheckBox1"_s, .feld = u"F44_10"_s, .kasten = kB, .platz = {1145, 1790, 2040, 2140},
          .hilfe = hB, .art = kontrollkaestchen(u"j"_s, u"n"_s),
          .beschriftung = u"Hinsichtlich aller angemeldeten Waren zum vollen Vorsteuerabzug berechtigt."_s},
        E{.steuerelement = u"DBEdit51"_s, .feld = u"FB1"_s, .kasten = kB, .hilfe = hB},
        E{.steuerelement = u"DBEdit52"_s, .feld = u"FB2"_s, .kasten = kB, .hilfe = hB},
        E{.steuerelement = u"DBEdit53"_s, .feld = u"FB3"_s, .kasten = kB, .hilfe = hB},
        E{.steuerelement = u"DBEdit54"_s, .feld = u"FB4"_s, .kasten = kB, .hilfe = hB},
        E{.steuerelement = u"DBEdit95"_s, .feld = u"FB5"_s, .kasten = kB, .hilfe = hB},
        E{.steuerelement = u"DBEdit96"_s, .feld = u"FB6"_s, .kasten = kB, .hilfe = hB},
        E{.steuerelement = u"DBEdit97"_s, .feld = u"FB7"_s, .kasten = kB, .hilfe = hB},
        E{.steuerelement = u"DBEdit55"_s, .feld = u"F54_1"_s, .kasten = k54, .platz = {1350, 2560, 2040, 2900},
          .hilfe = u"54 Ort und Datum"_s},
        E{.steuerelement = u"DBEdit56"_s, .feld = u"DATUM"_s, .kasten = k54, .hilfe = u"54 Ort und Datum"_s,
          .nebenVorigem = true},
        beschriftet(u"lblUnterschrift54"_s, k54, u"Unterschrift"_s),
        E{.steuerelement = u"DBEdit16"_s, .feld = u"F54_2"_s, .kasten = k54, .hilfe = h54},
        E{.steuerelement = u"DBEdit19"_s, .feld = u"F54_3"_s, .kasten = k54, .hilfe = h54},
        E{.steuerelement = u"DBEdit17"_s, .feld = u"F54_4"_s, .kasten = k54, .hilfe = h54},
        E{.steuerelement = u"DBEdit20"_s, .feld = u"F54_5"_s, .kasten = k54, .hilfe = h54},
        E{.steuerelement = u"DBMemo1"_s, .feld = u"Memo_11"_s, .kasten = versteckt, .art = Feldart::Memo,
          .quelle = Datenquelle::Parameter, .verborgen = true},
    };
}

// The lookups of the header, all on F9's release. The pickers with a Tag
// write into this form ("frmEinheit2") themselves; the focus moves on before
// they open. The others hand back columns that go into the boxes.
QList<Auswahlbindung> Einheit2Auswahlen()
{
    using A = Auswahlbindung;
    // These columns are paired by position with the five controls given to zeilenweise, so both
    // lists need the same order and length. In box 2 Name1 goes to DBEdit25 and Ort to DBEdit29;
    // in box 8 Name1 goes to DBEdit6 and Ort to DBEdit37. The number fields DBEdit30 and DBEdit4
    // only serve as neighbouring controls and are not filled by these assignments.
    const QStringList kunde{u"Name1"_s, u"Name2"_s, u"Name3"_s, u"Strasse"_s, u"Ort"_s};
    const auto ziel = FokusDanach::Ziel;
    // A picker writing by Tag, its focus target reached before it opens;
    // countries positioned on the box's text by their code.
    const auto perTag = [&](const QString &knopf, const QString &auswahl, const QString &neben, int tag,
                            const QString &danach) {
        // Decided by the picker's name, not by the box: box 22 opens AuswahlLand for its currency
        // and so gets the LKZ index too, while the AuswahlVerkehrszweig bindings get an empty one.
        const bool land = auswahl == u"AuswahlLand"_s;
        // No zuordnungen are set, because such a picker writes its result itself. The tag has to
        // be passed in and cannot be worked out from the box: box 11 has 110 and the country of
        // box 18 has 1810, but box 15 has 40.
        return A{.knopf = knopf, .auswahl = auswahl, .nebenSteuerelement = neben, .tag = tag,
                 .index = land ? u"LKZ"_s : QString(), .fokus = ziel, .fokusZiel = danach, .fokusVorher = true};
    };
    // Each button named in Einheit2Felder has exactly one binding here. The focus target is not
    // always the next edit: box 20 goes on to DBEdit10, past DBEdit80, and box 29 goes straight to
    // the item grid, past DBEdit93. Boxes 24 and 29 have a tag but are written out, since they do
    // not set fokusVorher; using perTag for them would add that flag. Box 17 sets nurNachWahl, so
    // its edit is touched only when something was chosen.
    return {
        A{.knopf = u"sbFeld1"_s, .auswahl = u"AuswahlVerfahren"_s, .nebenSteuerelement = u"DBEdit9"_s,
          .zuordnungen = {{u"DBEdit9"_s, {u"Verfahr"_s}}}, .fokus = ziel, .fokusZiel = u"DBEdit30"_s},
        A{.knopf = u"sbFeld2"_s, .auswahl = u"AuswahlKunde"_s, .nebenSteuerelement = u"DBEdit30"_s,
          .zuordnungen = zeilenweise(kunde, {u"DBEdit25"_s, u"DBEdit26"_s, u"DBEdit27"_s, u"DBEdit28"_s, u"DBEdit29"_s}),
          .fokus = ziel, .fokusZiel = u"DBEdit18"_s},
        A{.knopf = u"sbFeld8"_s, .auswahl = u"AuswahlKunde"_s, .nebenSteuerelement = u"DBEdit4"_s,
          .zuordnungen = zeilenweise(kunde, {u"DBEdit6"_s, u"DBEdit32"_s, u"DBEdit33"_s, u"DBEdit36"_s, u"DBEdit37"_s}),
          .fokus = ziel, .fokusZiel = u"DBEdit69"_s},
        perTag(u"sbFeld11"_s, u"AuswahlLand"_s, u"DBEdit69"_s, 110, u"DBEdit35"_s),
        perTag(u"sbFeld15"_s, u"AuswahlLand"_s, u"DBEdit77"_s, 40, u"DBEdit78"_s),
        perTag(u"sbFeld16"_s, u"AuswahlLand"_s, u"DBEdit78"_s, 160, u"DBEdit40"_s),
        A{.knopf = u"sbFeld17"_s, .auswahl = u"AuswahlBundesland"_s, .nebenSteuerelement = u"DBEdit40"_s,
          .zuordnungen = {{u"DBEdit40"_s, {u"Ulandi"_s}}}, .fokus = ziel, .fokusZiel = u"DBEdit88"_s,
          .nurNachWahl = true},
        perTag(u"sbFeld18"_s, u"AuswahlVerkehrszweig"_s, u"DBEdit88"_s, 180, u"DBEdit89"_s),
        perTag(u"sbFeld18Lkz"_s, u"AuswahlLand"_s, u"DBEdit89"_s, 1810, u"DBEdit64"_s),
        A{.knopf = u"sbFeld20"_s, .auswahl = u"AuswahlLieferbedingung"_s, .nebenSteuerelement = u"DBEdit79"_s,
          .zuordnungen = {{u"DBEdit79"_s, {u"Lieferb"_s}}}, .fokus = ziel, .fokusZiel = u"DBEdit10"_s},
        perTag(u"sbFeld21"_s, u"AuswahlVerkehrszweig"_s, u"DBEdit10"_s, 210, u"DBEdit44"_s),
        perTag(u"sbFeld21Lkz"_s, u"AuswahlLand"_s, u"DBEdit44"_s, 2110, u"DBEdit81"_s),
        perTag(u"sbFeld22"_s, u"AuswahlLand"_s, u"DBEdit81"_s, 220, u"DBEdit90"_s),
        A{.knopf = u"sbFeld24"_s, .auswahl = u"AuswahlGeschaeftsart"_s, .nebenSteuerelement = u"DBEdit84"_s,
          .tag = 240, .fokus = ziel, .fokusZiel = u"DBEdit62"_s},
        perTag(u"sbFeld25"_s, u"AuswahlVerkehrszweig"_s, u"DBEdit62"_s, 250, u"DBEdit85"_s),
        perTag(u"sbFeld26"_s, u"AuswahlVerkehrszweig"_s, u"DBEdit85"_s, 260, u"DBEdit91"_s),
        perTag(u"sbFeld27"_s, u"AuswahlLand"_s, u"DBEdit92"_s, 270, u"DBEdit87"_s),
        A{.knopf = u"sbFeld29"_s, .auswahl = u"AuswahlZollstelle"_s, .nebenSteuerelement = u"DBEdit86"_s,
          .tag = 290, .fokus = ziel, .fokusZiel = u"DBGrid1"_s},
    };
}
