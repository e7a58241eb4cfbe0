/*
 * Describes the two-page entry form of the summary declaration as data: the list of boxes, the
 * selections behind its four buttons and the title panel. The boxes are listed in tab order, first
 * the front and then the back, with edits numbered 1 to 61 and check boxes 1 to 11 across both
 * pages. The selections refer to edits by these numbers and to buttons by the shared name
 * constants, so a line inserted in the list shifts the numbers used further down. Field names and
 * paper positions have their counterparts in the print of the same form.
 */
#include "transit_notices/Zollmitteilungen.h"

#include "common/eingabe/Feldreihen.h"

using namespace Qt::StringLiterals;

namespace {

using feldreihen::breit;
using feldreihen::edit;
using feldreihen::reihe;
using feldreihen::ueberschrift;
using feldreihen::zeilen;
using E = Eingabefeld;

// Each name links a box in the field list to its selection at the end, so both have to use the
// constant. The button names are local to a form: the proof of returned goods also has a
// SpeedButton1.
const QString summarischZollstelle = u"SpeedButton1"_s;
const QString summarischLand = u"SpeedButton2"_s;
const QString summarischEmpfaenger = u"SpeedButton3"_s;
const QString summarischPerson = u"SpeedButton4"_s;

// Pages count from 0. The two numbers serve both to place an entry on a page and to name the page
// that opens when a line is left.
const int vorderseite = 0;
const int rueckseite = 1;

// The flag for standing beside the previous entry comes before the rectangle here, the reverse of
// rueckKaestchen in the proof of returned goods. The default -1 names no page. On the back, the
// entry that opens a box passes rueckseite, and those that follow in the same box leave it at -1.
E summarischesKaestchen(int nummer, const QString &feld, const QString &kasten, const QString &beschriftung,
            const QString &hilfe, bool nebenVorigem = false, const Papierplatz &platz = {}, int seite = -1)
{
    // Uses jaNein() because these flags are tested for "J" by the print; a plain check box as in
    // the proof of returned goods goes with a test for "True".
    return {.steuerelement = u"DBCheckBox%1"_s.arg(nummer), .feld = feld, .kasten = kasten, .platz = platz,
            .hilfe = hilfe, .art = jaNein(), .nebenVorigem = nebenVorigem, .beschriftung = beschriftung,
            .seite = seite};
}

} // namespace

// The front (boxes "Vorpapier" to 15) and the back (16 to 22), each box at
// its place on the paper form as the print fills it. Leaving the third line
// of box 15 turns to the back, the third line of box 22 to the front.
QList<Eingabefeld> SummarischeAnmeldungFelder()
{
    const QString k11 = u"11. Die Waren sind unverändert und vollständig einer zollrechtlichen Bestimmung zuzuführen "
                        u"bis zum"_s;
    const QString k15 = u"15. Bestätigung der Verwahrung durch die im Feld 8 genannte Person"_s;
    const QString k17 = u"17. Ich teile mit: Die im Feld 4 bezeichneten Waren werden:"_s;
    // Ends in a space because the captions of box 17 are appended to it for the hints; the text
    // for box 21 below does the same.
    const QString mitteilung = u"Ich teile mit: Die im Feld 4 bezeichneten Waren werden: "_s;
    const QString k21 = u"21. Die Waren wurden"_s;
    const QString wurden = u"Die Waren wurden "_s;
    QList<Eingabefeld> f;

    // The strip from 180 to 510 has three columns: the title panel up to x 740, the previous
    // documents with the two check boxes below them up to 1240, and the customs office up to 2000.
    // From 510 down the boxes take the full width.
    f << zeilen(reihe(1, u"Vorpapier%1"_s, 1, 4), u"Vorpapier"_s, {740, 180, 1240, 420}, u"Vorpapier"_s);
    f << summarischesKaestchen(1, u"UebereinstFrachtbr"_s, u"Übereinstimmend mit"_s, u"Frachtbrief usw."_s,
                   u"Übereinstimmend mit Frachtbrief usw."_s, false, {740, 420, 1240, 510})
      << summarischesKaestchen(2, u"UebereinstVorpapier"_s, u"Übereinstimmend mit"_s, u"Vorpapier"_s,
                   u"Übereinstimmend mit Vorpapier."_s, true);
    // Takes edits 5 to 11. The 5 appears again in the selection for the customs office, which
    // fills this box from its first line.
    f << zeilen(reihe(5, u"ZollstelleNrDatum%1"_s, 1, 7), u"Zollstelle, Nr., Datum"_s, {1240, 180, 2000, 510},
                mitUebernahme(u"Zollstelle, Nr, Datum"_s), summarischZollstelle);
    f << E{.steuerelement = edit(12), .feld = u"BefordMittel"_s,
           .kasten = u"1. Beförderungsmittel (Art, amtliches Kennzeichen), Container (Kennzeichen)"_s,
           .platz = {150, 510, 2000, 590},
           .hilfe = u"Beförderungsmittel(Art,amtliches Kennzeichen), Container(Kennzeichen)"_s};
    // The hyphen and slash are part of the field name, and the print asks for the field with
    // exactly the same text.
    f << E{.steuerelement = edit(13), .feld = u"Versendungs-/Ausfuhrland"_s, .kasten = u"2. Versendungs-/Ausfuhrland"_s,
           .platz = {150, 590, 2000, 670}, .hilfe = mitUebernahme(u"Versendungs-/Ausfuhrland"_s),
           .auswahl = summarischLand};
    // Seven lines on edits 14 to 20. Edit 14 is also where the focus goes after a country has been
    // chosen for box 2.
    f << zeilen(reihe(14, u"Verpackung%1"_s, 1, 7),
                u"3. Verpackung der Waren (Zeichen und Nummern - Container-Nr., Anzahl und Art der Packstücke), "
                u"Warenart (allgemeine Bezeichnung), Warenmenge (Rohmasse)"_s,
                {150, 670, 2000, 1010},
                u"Verpackung der Waren (Zeichen und Nummern - Container Nr., Anzahl und Art der Packstücke), "
                u"Warenart(allgemeine Bezeichnung), Warenmenge(Rohmasse)"_s);
    f << E{.steuerelement = edit(21), .feld = u"VorhNaemliMittel"_s, .kasten = u"4. Vorhandene Nämlichkeitsmittel"_s,
           .platz = {150, 1010, 2000, 1090}, .hilfe = u"Vorhandene Nämlichkeiten"_s};
    // Boxes 5 and 6 have three lines each, on edits 22 to 24 and 25 to 27, which matches the three
    // parts a customer is written in: names, street and town.
    f << zeilen(reihe(22, u"Empfaenger%1"_s, 1, 3), u"5. Warenempfänger (Name oder Firma, Anschrift)"_s,
                {150, 1090, 2000, 1260}, mitUebernahme(u"Warenempfänger (Name oder Firma, Anschrift)"_s),
                summarischEmpfaenger);
    f << zeilen(reihe(25, u"Person%1"_s, 1, 3),
                u"6. Person, die diese Anmeldung abzugeben hat (Name oder Firma, Anschrift)"_s,
                {150, 1260, 2000, 1430},
                u"Person, die diese Anmeldung abzugeben hat (Name oder Firma, Anschrift)- (hier besteht eine "
                u"Übernahmemöglichkeit)"_s,
                summarischPerson);
    f << zeilen(reihe(28, u"OrtDatUnters%1"_s, 1, 3), u"7. Ort, Datum, Unterschrift"_s, {150, 1430, 2000, 1600},
                u"Ort, Datum, Unterschrift"_s);
    // The same heading stands on both pages, so the two labels have different names, and each is
    // given its page explicitly.
    f << ueberschrift(u"lblVermerkeVorne"_s, u"Vermerke der Zollstelle"_s, {150, 1600, 2000, 1640}, vorderseite);
    f << zeilen(reihe(31, u"VermerkZollPerson%1"_s, 1, 4),
                u"8. Person, die die Ware in der vorübergehenden Verwahrung lagert (Name oder Firma, Anschrift)"_s,
                {150, 1640, 2000, 1850},
                u"Person, die die Ware in der vorübergehenden Verwahrung lagert(Name oder Firma, Anschrift)"_s);
    f << zeilen(reihe(35, u"NaemliSicherung%1"_s, 1, 3), u"9. Nämlichkeitssicherung"_s, {150, 1850, 2000, 2020},
                u"Nämlichkeitssicherung"_s);
    f << E{.steuerelement = edit(38), .feld = u"OrtVerwahrung"_s,
           .kasten = u"10. Ort der vorübergehenden Verwahrung (genaue Bezeichnung)"_s, .platz = {150, 2020, 2000, 2110},
           .hilfe = u"Ort der vorübergehenden Verwahrung(genaue Bezeichnung)"_s};
    // Box 11 offers a fixed day or a date of the user's own. The edit is set beside the label
    // before it, so the label has to come directly ahead of it in the list.
    f << summarischesKaestchen(3, u"20TagAbgaAbmeld"_s, k11, u"20. Tag ab dem Tag der Abgabe dieser Anmeldung"_s,
                   u"20. Tag ab dem Tag der Abgabe dieser Anmeldung."_s, false, {150, 2110, 2000, 2300})
      << beschriftet(u"lblSonstZeitpunkt"_s, k11, u"Sonstiger Zeitpunkt"_s)
      << E{.steuerelement = edit(39), .feld = u"SonstZeitpunkt"_s, .kasten = k11, .hilfe = u"Sonstiger Zeitpunkt"_s,
           .nebenVorigem = true};
    // Box 12 is wording alone. It has no field, so there is nothing to enter, and the print has no
    // position for it.
    f << breit(beschriftet(u"lblFeld12"_s, u"12."_s,
                     u"Die im Feld 8 genannte Person ist auf die mit der vorübegehenden Verwahrung der gestllten "
                     u"Waren verbundenen Pflichten und auf die rechtlichen Folgen, die sich bei Veletzung der "
                     u"Pflichten ergeen können, hingewiesen worden."_s,
                     false, {150, 2300, 2000, 2370}), 120);
    f << zeilen(reihe(40, u"Sonstiges%1"_s, 1, 3), u"13. Sonstiges (z.B. Sicherheitsleistung)"_s,
                {150, 2370, 2000, 2530}, u"Sonstiges (z.B. Sicherheitsleistung)"_s);
    f << E{.steuerelement = edit(43), .feld = u"Unterschrift"_s, .kasten = u"14. Unterschrift"_s,
           .platz = {150, 2530, 2000, 2620}, .hilfe = u"Unterschrift"_s};
    // This sentence opens box 15 and carries its rectangle, so the three lines after it pass an
    // empty one.
    f << breit(beschriftet(u"lblBestaetige"_s, k15, u"Ich bestätige, die vorübergehend verwahrten Waren zu lagern."_s,
                           false, {150, 2620, 2000, 2840}));
    f << zeilen(reihe(44, u"BestaetVerwahrung%1"_s, 1, 3), k15, {},
                u"Bestätigung der Verwaltung durch die im Feld 8 genannte Person"_s);
    // last() is the third line of box 15, edit 46, at this point. The label for date and signature
    // is added afterwards on purpose; placed before this line, it would receive the page turn in
    // place of the edit.
    f.last().zeigtSeite = rueckseite;
    f << beschriftet(u"lblDatumUnterschrift15"_s, k15, u"Datum, Unterschrift"_s);

    // The back.
    f << zeilen(reihe(47, u"ZollAnmeldMitteil%1"_s, 1, 2), u"Zollanmeldung oder Mitteilung"_s, {150, 150, 2000, 290},
                u"Zollanmeldung oder Mitteilung"_s, {}, Blaettern::Keins, rueckseite);
    f.last().titelstil = Stil{.fett = true};
    const QString zollanmeldung = u"Ich melde die im Feld 4 bezeichneten Waren zur Überführung in den zollrechtlich "
                                  u"freien Verkehr an."_s;
    // Coordinates start again at the top on the back: its first box begins at 150, and this one
    // follows at 290. The page has to be given, since the same rectangle would also fit on the
    // front.
    f << summarischesKaestchen(4, u"Zollanmeldung"_s, u"16."_s, zollanmeldung, zollanmeldung, false, {150, 290, 2000, 360},
                   rueckseite);
    // Three check boxes in one row, as their crosses stand on the paper. The first opens the box
    // with rectangle and page, and the other two follow with neither.
    f << summarischesKaestchen(5, u"Vernichtet"_s, k17, u"vernichtet."_s, mitteilung + u"vernichtet."_s, false,
                   {150, 360, 2000, 440}, rueckseite)
      << summarischesKaestchen(6, u"Zerstoert"_s, k17, u"zerstört."_s, mitteilung + u"zerstört."_s, true)
      << summarischesKaestchen(7, u"Ausgefuehrt"_s, k17, u"wiederausgeführt."_s, mitteilung + u"wiederausgeführt."_s, true);
    // The empty button name and Blaettern::Keins are passed just to reach the last parameter, the
    // page. The rows on the front leave these three at their defaults.
    f << zeilen(reihe(49, u"SonstZollmeld%1"_s, 1, 3), u"18. Sonstiges"_s, {150, 440, 2000, 600}, u"Sonstiges"_s, {},
                Blaettern::Keins, rueckseite);
    f << zeilen(reihe(52, u"Beteiligter%1"_s, 1, 3),
                u"19. Beteiligter (Name oder Firma, Anschrift), Datum, Unterschrift"_s, {150, 600, 2000, 760},
                u"Beteiligter(Name doer Firma, Anschrift), Datum, Unterschrift"_s, {}, Blaettern::Keins, rueckseite);
    f << ueberschrift(u"lblVermerkeHinten"_s, u"Vermerke der Zollstelle"_s, {150, 760, 2000, 800}, rueckseite);
    f << zeilen(reihe(55, u"VermerkZoll%1"_s, 1, 3),
                u"20. Ggf. Gegenstand und Ergebnis der Zollbeschau; sonstige Vermerke, weiterer Nachweis (Art, ggf. "
                u"Nr. des Belegs)"_s,
                {150, 800, 2000, 1000}, u"Vermerke der Zollstelle"_s, {}, Blaettern::Keins, rueckseite);
    // Box 21 puts four check boxes, a label and the date into one rectangle. The print sets the
    // four crosses and the date on one row at y 1060, the date at x 1200. ZollAm takes edit 58, so
    // the lines of box 22 start at 59.
    f << summarischesKaestchen(8, u"ZollUeberlas"_s, k21, u"überlassen"_s, wurden + u"überlassen."_s, false,
                   {150, 1000, 2000, 1120}, rueckseite)
      << summarischesKaestchen(9, u"ZollVernicht"_s, k21, u"vernichtet."_s, wurden + u"vernichtet."_s, true)
      << summarischesKaestchen(10, u"ZollZerstoert"_s, k21, u"zerstört."_s, wurden + u"zerstört."_s, true)
      << summarischesKaestchen(11, u"ZollAusgef"_s, k21, u"wiederausgeführt."_s, wurden + u"wiederausgeführt."_s, true)
      << beschriftet(u"lblZollAm"_s, k21, u"am(Datum)"_s)
      << E{.steuerelement = edit(58), .feld = u"ZollAm"_s, .kasten = k21, .hilfe = u"Datum"_s, .nebenVorigem = true};
    f << zeilen(reihe(59, u"ZollDatumUnter%1"_s, 1, 3), u"22. Datum, Unterschrift"_s, {150, 1120, 2000, 1280},
                u"Datum, Unterschrift"_s, {}, Blaettern::Keins, rueckseite);
    // Here last() is edit 61, the end of the back. Together with the turn after box 15 this lets
    // the user go round both pages by leaving one line after another.
    f.last().zeigtSeite = vorderseite;

    // Added after the page turn has been set, because last() would otherwise find this hidden
    // entry and not the third line of box 22.
    f << E{.steuerelement = u"DBMemo1"_s, .feld = u"Memo_3"_s, .kasten = u"verborgen"_s, .art = Feldart::Memo,
           .quelle = Datenquelle::Parameter, .verborgen = true};
    return f;
}

// The customs office into the first two lines, the country by its name,
// the customer as a name line, street and town into box 5 or 6. Each posts
// the record whether a row was taken or not; a cancelled one puts the focus
// on the box's first line.
QList<Auswahlbindung> SummarischeAnmeldungAuswahlen()
{
    using A = Auswahlbindung;
    using Z = Zuordnung;
    // The numbers follow the field list: 5 is the first customs office line, 13 the country, 22
    // and 25 the first lines of boxes 5 and 6. For the country, column Bez is written to edit 13
    // and the focus moves on to 14, or back to 13 after a cancel. The last number of each customer
    // selection is the first edit of the box after it, 25 and 28.
    return {
        zollstellenAuswahl(summarischZollstelle, 5),
        A{.knopf = summarischLand, .auswahl = u"AuswahlLand"_s, .nebenSteuerelement = edit(13), .index = u"Bez"_s,
          .zuordnungen = {Z{edit(13), {u"Bez"_s}}}, .fokus = FokusDanach::Ziel, .fokusZiel = edit(14),
          .fokusNachAbbruch = edit(13)},
        kundenAuswahl(summarischEmpfaenger, 22, 25),
        kundenAuswahl(summarischPerson, 25, 28),
    };
}

// The title "S u m m a r i s c h e" / "A n m e l d u n g" in Arial 12 pt
// bold beside the note to tick or fill in.
QList<Formschmuck> SummarischeAnmeldungSchmuck()
{
    // Fills the left column of the top strip and ends at x 740 and y 510, where the previous
    // documents and box 1 begin. The note above the title passes an empty style.
    return {{.name = u"pnlTitel"_s,
             .platz = {150, 180, 740, 510},
             .zeilen = {{u"Zutreffendes ankreuzen oder ausfüllen"_s, {}, u"lblZutreffend"_s},
                        {u"S u m m a r i s c h e"_s, kopfschrift(12), u"lblTitel1"_s},
                        {u"A n m e l d u n g"_s, kopfschrift(12), u"lblTitel2"_s}}}};
}
