/*
 * Describes the entry form of the collective declaration as lists of fields, for the header and
 * for the items, together with the lookups and typed takeovers that fill them. Small builders set
 * the common properties of a field, and the list functions add place, page and limits. The parts
 * refer to each other by text only: a field names its lookup button, and a lookup names the
 * controls it fills, so a renamed field must be followed through the binding lists as well. Both
 * field lists start with the main sheet and then append the supplementary sheet 0416 as page 1.
 */
#include "national_forms/SammelzollFelder.h"

#include "national_forms/Zollformular.h"

using namespace Qt::StringLiterals;

namespace {

using zollformular::mitZweiStellen;

// The control's name comes from the field: "Z2_1" becomes "DBEditZ2_1", the name under which
// lookups and takeovers address it. Of the fields that share a kasten one carries the place, and
// the others leave it empty. With neben a field stands beside the one before it in the list, so
// the order of the list is part of the layout.
Eingabefeld edit(const QString &feld, const QString &kasten, const QString &hilfe, const Papierplatz &platz = {},
                 bool neben = false)
{
    return {.steuerelement = u"DBEdit"_s + feld, .feld = feld, .kasten = kasten, .platz = platz, .hilfe = hilfe,
            .nebenVorigem = neben};
}

// A label has no feld and so is bound to no data; its text is fixed by titel. There is no
// parameter for a place, so a label that needs one gets it after the call.
Eingabefeld text(const QString &name, const QString &kasten, const QString &titel, bool neben = false,
                 const Stil &stil = {})
{
    return {.steuerelement = name, .kasten = kasten, .art = Feldart::Beschriftung, .nebenVorigem = neben,
            .beschriftung = titel, .stil = stil};
}

// Page 1 is the supplementary sheet 0416. A field that does not pass through here keeps the
// default page, the main sheet.
Eingabefeld aufSeite(Eingabefeld feld, int seite)
{
    feld.seite = seite;
    return feld;
}

// Builds on edit() but binds the field to the items instead of the header. auswahl is the name of
// a button that SammelzollPositionAuswahlen() ties to a lookup, so a new name needs a binding
// there. Note that auswahl comes before platz in the parameters.
Eingabefeld posten(const QString &feld, const QString &kasten, const QString &hilfe, const QString &auswahl = {},
                   const Papierplatz &platz = {}, bool neben = false)
{
    Eingabefeld zeile = edit(feld, kasten, hilfe, platz, neben);
    zeile.quelle = Datenquelle::Positionen;
    zeile.auswahl = auswahl;
    // The item is stored box by box, as the clerk leaves each.
    zeile.verlassenBucht = true;
    return zeile;
}

// Limits the length of the entry only; decimals are the matter of mitZweiStellen(). Most amounts
// keep the 12 characters, the quantity passes 10 and the rates pass 6.
Eingabefeld betrag(Eingabefeld feld, int zeichen = 12)
{
    feld.maxZeichen = zeichen;
    return feld;
}

// F9 in box 1 opens the customer lookup.
Eingabefeld mitAuswahl(Eingabefeld feld)
{
    // Has to equal the knopf of the binding in SammelzollAuswahlen().
    feld.auswahl = u"sbLagerhalter"_s;
    return feld;
}

} // namespace

// Forms the name of a carry-over label in one place, e.g. LabelUebertrag4 for column 4.
// SammelzollPositionFelder() names its labels with it, and code that sets their text can find them
// the same way.
QString uebertragLabel(int spalte)
{
    return u"LabelUebertrag%1"_s.arg(spalte);
}

// The main sheet is built and treated as a whole before the fields of page 1 are appended. Within
// the list, a field without neben begins a new line of its box.
QList<Eingabefeld> SammelzollFelder()
{
    // Fields belong to one box when their kasten texts are equal, so the shared texts are held as
    // constants; a spelling that differs would split the box.
    const QString titel = u"Titel"_s;
    const QString lagerhalter = u"1. Lagerhalter (Name oder Firma, anschrift)"_s;
    const QString lagerhalterHilfe = mitUebernahme(u"1. Lagerhalter"_s);
    const QString unterschrift = u"Datum, Unterschrift"_s;
    const QString versicherung = u"Versicherung"_s;

    // GesamtsummeEdit has no feld, so the total it shows is not an entry of the declaration, and
    // the clerk cannot type into it.
    QList<Eingabefeld> felder{
        text(u"Label1"_s, titel, u"Zusammenfassende Anmeldung / Statistische Anmeldung"_s, false,
             zollformular::ueberschrift),
        text(u"Label2"_s, titel,
             u"für aus einem Zollager des Typs D         in den freien Verkehr übergeführte Waren"_s, false,
             Stil{.punkte = 8, .fett = true}),
        mitAuswahl(edit(u"Z1_1"_s, lagerhalter, lagerhalterHilfe, {1400, 50, 2900, 250})),
        mitAuswahl(edit(u"Z1_2"_s, lagerhalter, lagerhalterHilfe)),
        mitAuswahl(edit(u"Z1_3"_s, lagerhalter, lagerhalterHilfe)),
        // Boxes 2 to 6 share the whole row, each as wide as its title needs.
        edit(u"Z2_1"_s, u"2. Kenn-Nr."_s, u"2. Kenn-Nr."_s, {50, 250, 550, 330}),
        edit(u"Z3_1"_s, u"3. Abrechnungszeitraum"_s, u"3. Abrechnungszeitraum"_s, {550, 250, 1150, 330}),
        edit(u"Z4_1"_s, u"4. Zahl der Pos."_s, u"4. Zahl der Positionen (wird errechnet)"_s, {1150, 250, 1600, 330}),
        edit(u"Z5_1"_s, u"5. Lastschrift-Teilnehmer-Nr."_s, u"5. Lastschrift-Teilnehmer-Nr."_s,
             {1600, 250, 2400, 330}),
        edit(u"Z6_1"_s, u"6. EUSt-Satz"_s, u"6. EuSt-Satz"_s, {2400, 250, 2900, 330}),
        Eingabefeld{.steuerelement = u"DBGrid1"_s, .kasten = u"Positionen"_s, .platz = {50, 340, 2900, 1700},
                    .hilfe = u"Positionen Erfassung"_s, .art = Feldart::Positionsliste,
                    .quelle = Datenquelle::Positionen},
        Eingabefeld{.steuerelement = GesamtsummeEdit, .kasten = u"Gesamtsumme"_s, .platz = {2200, 1700, 2900, 1790},
                    .nurLesen = true, .maxZeichen = 18},
        text(u"LabelVersicherung"_s, versicherung,
             u"Ich versichere, daß ich die Angaben wahrheitsgemäß nach bestem Wissen und Gewissen gemacht habe. "
             u"Ich weiß, daß unrichtige oder unvollständige Angaben für die Steuererhebung als Steuerstraftat oder "
             u"Steuerordnungswidrigkeit geahndet werden können"_s),
        Eingabefeld{.steuerelement = u"DBCheckBoxZ35_1"_s, .feld = u"Z35_1"_s, .kasten = versicherung,
                    .platz = {50, 1800, 2900, 1900}, .art = Feldart::Kontrollkaestchen,
                    .beschriftung = u"Die zu entrichtende Einfuhrumsatztsteuer ist in voller Höhe als Vorsteuer "
                                    u"abziehbar."_s},
        edit(u"Datum"_s, unterschrift, u"Datum"_s, {50, 1900, 2900, 2000}),
        edit(u"F36_1"_s, unterschrift, u"Unterschrift"_s, {}, true),
    };
    // text() takes no place, so the title box gets its own here, while Label1 is still the first
    // entry. "Titel" serves only to group the two labels; the empty box title keeps the word off
    // the form.
    felder.first().platz = {50, 50, 1400, 250};
    felder.first().kastentitel = QString();
    // Runs before the fields of sheet 0416 are appended, so that the red box numbers, and the
    // paging set in the loop below, apply to the main sheet alone. Moving either further down
    // would change page 1 too.
    felder = zollformular::mitRotenKastennummern(felder);
    for (Eingabefeld &feld : felder)
        feld.blaettern = Blaettern::ScrollDelta;

    // The supplementary sheet 0416: the warehouse keeper as box 1 holds it.
    const QString lagerhalter0416 = u"Lagerhalter"_s;
    // The three lines show the same data fields as box 1 of the main sheet and are read-only, so
    // the keeper is entered in one place. Only the first line carries the place of the box.
    for (int zeile = 1; zeile <= 3; ++zeile) {
        Eingabefeld feld = edit(u"Z1_%1"_s.arg(zeile), lagerhalter0416,
                                u"Lagerhalter - (hier besteht eine Übernahmemöglichkeit in der Hauptseite)"_s,
                                zeile == 1 ? Papierplatz{50, 50, 1450, 250} : Papierplatz{});
        // edit() would name this control DBEditZ1_1 and so on, names the main sheet already uses
        // and the customer lookup fills.
        feld.steuerelement = u"DBEditLagerhalter%1"_s.arg(zeile);
        feld.nurLesen = true;
        felder << aufSeite(feld, 1);
    }
    const QString zeitraum = u"Abrechnungszeitraum"_s;
    // One box of three lines; the text serves as both title and hint.
    felder << aufSeite(edit(u"Zeitraum_1"_s, zeitraum, zeitraum, {1450, 50, 2900, 250}), 1)
           << aufSeite(edit(u"Zeitraum_2"_s, zeitraum, zeitraum), 1)
           << aufSeite(edit(u"Zeitraum_3"_s, zeitraum, zeitraum), 1);

    const QString summen = u"Summen aus Spalte"_s;
    // The place of the whole box sits on EUST_Proz, the second entry, as labels take none. The
    // percent sign follows in the same line through neben.
    felder << aufSeite(text(u"LabelEUStProz"_s, summen, u"EUSt-Wert"_s), 1)
           << aufSeite(edit(u"EUST_Proz"_s, summen, u"EuSt-Wert in Prozent"_s, {50, 260, 1450, 1000}, true), 1)
           << aufSeite(text(u"LabelProzent"_s, summen, u"%"_s, true), 1);
    // The amount columns of the item row: 4 is Insgesamt, 6 Zoll_Euro, 8 Betrag_1 and 10 Betrag_2.
    // Each turn adds a line with the bare column number and its sum beside it, e.g. LabelSpalte6
    // and Sum_SP_6.
    for (int spalte : {4, 6, 8, 10}) {
        felder << aufSeite(text(u"LabelSpalte%1"_s.arg(spalte), summen, QString::number(spalte)), 1)
               << aufSeite(betrag(edit(u"Sum_SP_%1"_s.arg(spalte), summen,
                                       u"Summe aus der Spalte %1 des Ergänzungsblattes (wird errechnet)"_s.arg(spalte),
                                       {}, true)),
                           1);
    }
    felder << aufSeite(text(u"LabelBefKost"_s, summen, u"Beförderungs- kosten"_s), 1)
           << aufSeite(betrag(edit(u"Bef_Kost"_s, summen, u"Beförderungsentgeld bitte hier eintragen falls vorhanden"_s,
                                   {}, true)),
                       1)
           << aufSeite(text(u"LabelEUStWert"_s, summen, u"EUSt-Wert"_s), 1)
           << aufSeite(betrag(edit(u"EUST_Wert"_s, summen, u"EuSt-Wert in DM (wird errechnet)"_s, {}, true)), 1);
    // Works on the list built so far, so it has to come after the last of the six labels it names.
    // The percentage line is not among them, having a third part of its own.
    felder = mitGleichenSpalten(felder, {u"LabelSpalte4"_s, u"LabelSpalte6"_s, u"LabelSpalte8"_s, u"LabelSpalte10"_s,
                                         u"LabelBefKost"_s, u"LabelEUStWert"_s});

    const QString abgaben = u"Abgabenbeträge"_s;
    // As in the box of sums, the label begins the line and the amount beside it carries the place
    // of the box.
    felder << aufSeite(text(u"LabelZollEuro"_s, abgaben, u"Zoll-Euro   101 00"_s), 1)
           << aufSeite(betrag(edit(u"Zoll_E"_s, abgaben, u"Zoll-Euro hier eintragen (wird errechnet)"_s,
                                   {1450, 260, 2900, 1000}, true)),
                       1);
    // Each turn is one line: the kind of duty begins it, key number and amount stand beside.
    // Betrag_1 and Betrag_2 are header fields here; the items have fields of the same names, told
    // apart by their data source.
    for (int zeile : {1, 2}) {
        felder << aufSeite(edit(u"Abgabe_Art_%1"_s.arg(zeile), abgaben, u"Abgabenart hier eintragen"_s), 1)
               << aufSeite(edit(u"Schl_Nr_%1"_s.arg(zeile), abgaben, u"Schlüssel-Nr. hier eintragen"_s, {}, true), 1)
               << aufSeite(betrag(edit(u"Betrag_%1"_s.arg(zeile), abgaben, u"Beträge der Abgabenart hier eintragen"_s,
                                       {}, true)),
                           1);
    }
    // The computed tax and total also pass through mitZweiStellen(), unlike the amounts above them
    // in this box.
    felder << aufSeite(text(u"LabelEUSt"_s, abgaben, u"EUSt   200 00"_s), 1)
           << aufSeite(mitZweiStellen(betrag(
                           edit(u"EUSt_1"_s, abgaben, u"EuSt-Wert hier eintragen (wird errechnet)"_s, {}, true))),
                       1)
           << aufSeite(text(u"LabelGesamt"_s, abgaben, u"Gesamtbetrag"_s), 1)
           << aufSeite(mitZweiStellen(betrag(edit(u"Gesamt"_s, abgaben, u"Gesamtbetrag (wird errechnet)"_s, {}, true))),
                       1);

    // Built without edit(), since a memo has its own kind, number of lines and a control name
    // beginning with DBMemo.
    Eingabefeld worte{.steuerelement = u"DBMemoBuchst_1"_s, .feld = u"Buchst_1"_s,
                      .kasten = u"Gesamtbetrag in Buchstaben"_s, .platz = {50, 1010, 2900, 1400},
                      .art = Feldart::Memo, .maxZeichen = 30, .zeilen = 4};
    felder << aufSeite(worte, 1);
    return felder;
}

// One chosen customer fills the three lines of box 1: the two lists pair by position, Name1 with
// DBEditZ1_1 and so on. The focus then goes on to box 2, past the lines just filled.
QList<Auswahlbindung> SammelzollAuswahlen()
{
    return {
        Auswahlbindung{.knopf = u"sbLagerhalter"_s, .auswahl = u"AuswahlKunde"_s, .nebenSteuerelement = u"DBEditZ1_1"_s,
                       .zuordnungen = zeilenweise({u"Name1"_s, u"Name2"_s, u"Name3"_s},
                                                  {u"DBEditZ1_1"_s, u"DBEditZ1_2"_s, u"DBEditZ1_3"_s}),
                       .fokus = FokusDanach::Ziel, .fokusZiel = u"DBEditZ2_1"_s},
    };
}

// Z12_1 has no box of its own, so from Z13_1 on the number in a box title is one below that in the
// field name and the hint: Z18_1 stands under "17. Vers.-L." with the hint "18. Versendungsland".
// Keep to the field name when looking for a box.
QList<Eingabefeld> SammelzollPositionFelder()
{
    const auto uebernahme = [](const QString &hilfe) { return mitUebernahme(hilfe); };
    // Made apart from the list because posten() has no parameter for read-only; the number is
    // computed, not typed.
    Eingabefeld position = posten(u"Pos"_s, u"8. Position"_s, u"8. Position - (wird errechnet)"_s, {},
                                  {50, 350, 150, 430});
    position.nurLesen = true;
    position.maxZeichen = 4;
    const QString ware = u"16. Warenbezeichnung"_s;
    const QString wareHilfe = u"17. Warenbezeichnung - (hier besteht eine Ünernahmemöglichkeit)"_s;
    const QString warennummer = u"27. Warennummer"_s;
    const QString warennummerHilfe = u"28. Statistische Warennummer"_s;
    // The places of neighbouring boxes share their edges: Z9_1 ends at 335, where Z10_1 begins. A
    // box that is made wider therefore needs its neighbour changed as well.
    QList<Eingabefeld> felder{
        position,
        posten(u"Z9_1"_s, u"9. Anmeldung"_s, uebernahme(u"9. Anmeldung"_s), u"sbAnmeldung"_s, {150, 350, 335, 430}),
        posten(u"Z10_1"_s, u"10. Zugangsbeleg"_s, u"10. Zugangsbeleg"_s, {}, {335, 350, 780, 430}),
        posten(u"Z11_1"_s, u"11. Bestandsaufzeichnung"_s, u"11. Bestandaufzeichnung"_s, {}, {780, 350, 1230, 430}),
        posten(u"Z18_1"_s, u"17. Vers.-L."_s, u"18. Versendungsland"_s, u"sbVersendungsland"_s,
               {1230, 350, 1560, 430}),
        posten(u"Z19_1"_s, u"18. Best.-L."_s, u"19. Bestimmungsland"_s, u"sbBestimmungsland"_s,
               {1560, 350, 1820, 430}),
        posten(u"Z20_1"_s, u"19. CTR."_s, uebernahme(u"20. Container"_s), u"sbContainer"_s, {1820, 350, 2020, 430}),
        posten(u"Z21_1"_s, u"20. Lieferbedingung"_s, uebernahme(u"21. Lieferbedingung"_s), u"sbLieferbedingung"_s,
               {2020, 350, 2600, 430}),
        posten(u"Z21_2"_s, u"20. Lieferbedingung"_s, u"21. Lieferbedingung"_s, {}, {}, true),
        posten(u"Z22_1"_s, u"21. Ursp.-L."_s, u"22. Ursprungsland"_s, u"sbUrsprungsland"_s, {2600, 350, 2900, 430}),
        posten(u"Z13_1"_s, u"12. Tag/Zeitraum d. Überf."_s, u"13. Tag / Zeitraum der Überführung"_s, {},
               {50, 430, 487, 510}),
        posten(u"Z14_1"_s, u"13. ÜD/EG/EL"_s, u"14. ÜD/EG/EL (Datum ggf. Nr.)"_s, {}, {487, 430, 846, 510}),
        posten(u"Z15_1"_s, u"14. Präferenznachweis"_s, u"15. Präferenznachweis"_s, {}, {846, 430, 1250, 510}),
        posten(u"Z16_1"_s, u"15. Zollsatz"_s, u"16. Zollsatz"_s, u"sbHandelsland16"_s, {1250, 430, 1360, 510}),
        posten(u"Z23_1"_s, u"22. Gr.-Überschr. Bef.-Mittel."_s, u"23. Grenzüberschreitendes Beförderungsmittel"_s,
               {}, {1360, 430, 1970, 510}),
        posten(u"Z23_2"_s, u"22. Gr.-Überschr. Bef.-Mittel."_s,
               uebernahme(u"23. Grenzüberschreitendes Beförderungsamittel"_s), u"sbNationalitaet"_s, {}, true),
        posten(u"Z24_1"_s, u"23. A. d. Gesch."_s, uebernahme(u"24. Art des Geschäfts"_s), u"sbGeschaeftsart"_s,
               {1970, 430, 2270, 510}),
        posten(u"Z25_1"_s, u"24. Verk.-zw. a. d. Gr."_s, uebernahme(u"25. Verkehrszweig an der Grenze"_s),
               u"sbVerkehrszweigGrenze"_s, {2270, 430, 2520, 510}),
        posten(u"Z26_1"_s, u"25. Inl. Verk.-zw."_s, uebernahme(u"26. Inländischer Verkehrszweig"_s),
               u"sbVerkehrszweigInland"_s, {2520, 430, 2700, 510}),
        posten(u"Z27_1"_s, u"26. Eingangszollst."_s, uebernahme(u"27. Eingangszollstelle"_s), u"sbZollstelle"_s,
               {2700, 430, 2900, 510}),
        posten(u"Z17_1"_s, ware, wareHilfe, u"sbWare"_s, {50, 510, 1360, 690}),
        posten(u"Z17_2"_s, ware, wareHilfe, u"sbWare"_s),
        posten(u"Z17_3"_s, ware, wareHilfe, u"sbWare"_s),
        posten(u"Z28_1"_s, warennummer, u"28. Statistische Warennummer - (Übernahmemöglichkeit übert Feld 19)"_s, {},
               {1360, 510, 2270, 600}),
        posten(u"Z28_2"_s, warennummer, warennummerHilfe, {}, {}, true),
        posten(u"Z28_3"_s, warennummer, warennummerHilfe, {}, {}, true),
        posten(u"Z28_4"_s, warennummer, warennummerHilfe, {}, {}, true),
        posten(u"Z28_5"_s, warennummer, warennummerHilfe, {}, {}, true),
        posten(u"Z29_1"_s, u"28. Verfahren"_s, uebernahme(u"29. Verfahren"_s), u"sbVerfahren"_s,
               {2270, 510, 2690, 600}),
        posten(u"Z29_2"_s, u"28. Verfahren"_s, uebernahme(u"29. Verfahren"_s), u"sbVerfahren"_s, {}, true),
        posten(u"Z30_1"_s, u"29. Präferenzcode"_s, u"30. Präferenzcode"_s, u"sbHandelsland30"_s,
               {2690, 510, 2900, 600}),
        posten(u"Z31_1"_s, u"30. Eigenmasse in vollen kg"_s, u"31. Eigenmasse in vollen kg"_s, {},
               {1360, 600, 1870, 690}),
        posten(u"Z32_1"_s, u"31. Besondere Maßeinheit"_s, u"32. Besondere Maßeinheit"_s, {}, {1870, 600, 2330, 690}),
        posten(u"Z33_1"_s, u"32. Stat. Wert"_s, u"33. Statistischer Wert in vollen DM"_s, {}, {2330, 600, 2900, 690}),
    };
    // The trading country has no box of its own: F9 in the duty rate or the
    // preference code fills it.
    Eingabefeld handelsland = posten(u"Z12_1"_s, u"15. Zollsatz"_s, uebernahme(u"12. Handelsland"_s));
    // Hidden but still in the list, because the lookups sbHandelsland16 and sbHandelsland30 write
    // their result to the control DBEditZ12_1. The box title it is given is that of the duty rate,
    // where one of them opens.
    handelsland.verborgen = true;
    felder << handelsland;

    // The supplementary sheet 0416: the carry-over of the items before, then
    // this item's row.
    // The carry-over of the items before, each value above its column.
    const QString uebertrag = u"Übertrag"_s;
    // The label already shows the word, so the box title is emptied; otherwise it would appear
    // twice.
    felder << aufSeite(mitKastentitel(text(u"LabelUebertrag"_s, uebertrag, uebertrag), {}), 1);
    // last() is the label just appended, so this must stay directly behind the append.
    felder.last().platz = {50, 350, 710, 430};
    // Column number, left and right edge. The edges repeat those of the amount columns in the row
    // below, 710 to 1030 for Insgesamt for example, so both have to be changed together.
    for (const auto &[spalte, links, rechts] : {std::tuple{4, 710, 1030}, std::tuple{6, 1130, 1440},
                                                std::tuple{8, 1540, 1840}, std::tuple{10, 1940, 2250}}) {
        // Each value has a kasten of its own, such as "Übertrag 4", so that it gets its own place.
        // The text is 0,00 until something else is set under the name from uebertragLabel().
        Eingabefeld wert = text(uebertragLabel(spalte), u"Übertrag %1"_s.arg(spalte), u"0,00"_s, false,
                                Stil{.ausrichtung = Qt::AlignRight | Qt::AlignVCenter});
        wert.maxZeichen = 14;
        wert.platz = {links, 350, rechts, 430};
        felder << aufSeite(mitKastentitel(wert, {}), 1);
    }
    // The item number appears a second time, on page 1, from the same data field as on the main
    // sheet.
    Eingabefeld position0416 = posten(u"Pos"_s, u"1. Pos."_s, u"1. Position (wird errechnet)"_s, {},
                                      {50, 440, 130, 530});
    // posten() would give the name DBEditPos again, which the field on the main sheet already has.
    position0416.steuerelement = u"DBEditPos0416"_s;
    position0416.nurLesen = true;
    position0416.maxZeichen = 4;
    felder << aufSeite(position0416, 1);
    // The title has a space after the hyphen where it may wrap in the narrow box; the hint is
    // written without it.
    const QString menge = u"2. Menge und Maßeinheit für die Abgaben- berechnung"_s;
    const QString mengeHilfe = u"2. Menge und Maßeinheit für die Abgabenberechnung"_s;
    // Quantity and unit share a box: Menge carries the place, and Menge1 goes on a line below it,
    // as it does in print.
    felder << aufSeite(betrag(posten(u"Menge"_s, menge, mengeHilfe, {}, {130, 440, 410, 530}), 10), 1)
           << aufSeite(posten(u"Menge1"_s, menge, mengeHilfe), 1)
           << aufSeite(betrag(posten(u"Einheit"_s, u"3. Zollwert je Mengeneinheit EUR"_s, u"3. Preis je Mengeneinheit"_s,
                                     {}, {410, 440, 710, 530})),
                       1)
           << aufSeite(mitZweiStellen(betrag(posten(u"Insgesamt"_s, u"4. Zollwert Insgesamt    EUR"_s,
                                                     u"4. Insgesamt (Menge * Preis / Mengeneinheit) - (wird errechnet)"_s,
                                                     {}, {710, 440, 1030, 530}))),
                       1);
    // The rates as narrow as their columns on the sheet, the amounts wide.
    struct Abgabenspalte
    {
        QString feld;
        QString kasten;
        QString hilfe;
        int links;
        int rechts;
        int zeichen;
        // Set for the computed amounts, which then pass through mitZweiStellen(); the typed rates
        // leave it off.
        bool euro = false;
    };
    // The columns join without a gap, each beginning where the one before ends: 1030, 1130, 1440,
    // 1540, 1840, 1940, up to 2250. A rate is 100 wide, an amount 300 or 310.
    const Abgabenspalte abgabenspalten[] = {
        {u"Satz_1"_s, u"5. Satz"_s, u"5. Satz in %"_s, 1030, 1130, 6},
        {u"Zoll_Euro"_s, u"6. Zoll-Euro Betrag EUR"_s, u"6. Zoll-Euro Betrag - (wird errechnet)"_s, 1130, 1440, 12, true},
        {u"Satz_2"_s, u"7. Satz"_s, u"7. Satz in %"_s, 1440, 1540, 6},
        {u"Betrag_1"_s, u"8. Betrag EUR"_s, u"8. Betrag - (wird errechnet)"_s, 1540, 1840, 12, true},
        {u"Satz_3"_s, u"9. Satz"_s, u"9. Satz in %"_s, 1840, 1940, 6},
        {u"Betrag_2"_s, u"10. Betrag EUR"_s, u"10. Betrag - (wird errechnet)"_s, 1940, 2250, 12, true},
    };
    for (const Abgabenspalte &spalte : abgabenspalten) {
        // The vertical edges 440 and 530 are those of the other boxes in this row, so only left
        // and right come from the table.
        Eingabefeld feld = betrag(posten(spalte.feld, spalte.kasten, spalte.hilfe, {},
                                         {spalte.links, 440, spalte.rechts, 530}),
                                  spalte.zeichen);
        felder << aufSeite(spalte.euro ? mitZweiStellen(feld) : feld, 1);
    }
    return felder;
}

// Ties the buttons named by the item fields to their lookups. A button name used by several
// fields, such as sbWare or sbVerfahren, has one binding, which fills all the controls it lists
// whichever of the fields opened it.
QList<Auswahlbindung> SammelzollPositionAuswahlen()
{
    using A = Auswahlbindung;
    // neben is the control the button stands by, ziel the one that receives the country code. They
    // are the same for most countries, but for the trading country the button stands by Z16_1 or
    // Z30_1 and the code goes to the hidden Z12_1.
    const auto land = [](const QString &knopf, const QString &neben, const QString &ziel) {
        return A{.knopf = knopf, .auswahl = u"AuswahlLand"_s, .nebenSteuerelement = neben, .index = u"LKZ"_s,
                 .zuordnungen = {{ziel, {u"Lkz"_s}}}};
    };
    // For lookups that hand over a single column: the control beside the button is also the one
    // filled, so the field name is enough for both.
    const auto spalte = [](const QString &knopf, const QString &auswahl, const QString &feld, const QString &name) {
        return A{.knopf = knopf, .auswahl = auswahl, .nebenSteuerelement = u"DBEdit"_s + feld,
                 .zuordnungen = {{u"DBEdit"_s + feld, {name}}}};
    };
    // The first part of the goods number comes from a column without a digit, Waren, and the
    // others from Waren2 to Waren5; hence the first stands outside the loop.
    QList<Zuordnung> ware{{u"DBEditZ28_1"_s, {u"Waren"_s}}};
    for (int teil = 2; teil <= 5; ++teil)
        ware << Zuordnung{u"DBEditZ28_%1"_s.arg(teil), {u"Waren%1"_s.arg(teil)}};
    // The description comes along with the number, so one choice fills eight controls: five parts
    // and three lines.
    for (int zeile = 1; zeile <= 3; ++zeile)
        ware << Zuordnung{u"DBEditZ17_%1"_s.arg(zeile), {u"bez%1"_s.arg(zeile)}};
    // The two modes of transport use the same lookup and column and differ only in button and
    // target. The procedure is chosen once and fills both of its parts, though its button stands
    // by the second.
    return {
        spalte(u"sbAnmeldung"_s, u"AuswahlAnmeldung"_s, u"Z9_1"_s, u"Anmeldung"_s),
        land(u"sbHandelsland16"_s, u"DBEditZ16_1"_s, u"DBEditZ12_1"_s),
        land(u"sbHandelsland30"_s, u"DBEditZ30_1"_s, u"DBEditZ12_1"_s),
        A{.knopf = u"sbWare"_s, .auswahl = u"AuswahlWarennummer"_s, .nebenSteuerelement = u"DBEditZ17_1"_s,
          .zuordnungen = ware},
        land(u"sbVersendungsland"_s, u"DBEditZ18_1"_s, u"DBEditZ18_1"_s),
        land(u"sbBestimmungsland"_s, u"DBEditZ19_1"_s, u"DBEditZ19_1"_s),
        spalte(u"sbContainer"_s, u"AuswahlContainer"_s, u"Z20_1"_s, u"Container"_s),
        spalte(u"sbLieferbedingung"_s, u"AuswahlLieferbedingung"_s, u"Z21_1"_s, u"Lieferb"_s),
        land(u"sbUrsprungsland"_s, u"DBEditZ22_1"_s, u"DBEditZ22_1"_s),
        land(u"sbNationalitaet"_s, u"DBEditZ23_2"_s, u"DBEditZ23_2"_s),
        spalte(u"sbGeschaeftsart"_s, u"AuswahlGeschaeftsart"_s, u"Z24_1"_s, u"geart"_s),
        spalte(u"sbVerkehrszweigGrenze"_s, u"AuswahlVerkehrszweig"_s, u"Z25_1"_s, u"Vkzweig"_s),
        spalte(u"sbVerkehrszweigInland"_s, u"AuswahlVerkehrszweig"_s, u"Z26_1"_s, u"Vkzweig"_s),
        spalte(u"sbZollstelle"_s, u"AuswahlZollstelle"_s, u"Z27_1"_s, u"Zollst"_s),
        A{.knopf = u"sbVerfahren"_s, .auswahl = u"AuswahlVerfahrenscode"_s, .nebenSteuerelement = u"DBEditZ29_2"_s,
          .zuordnungen = {{u"DBEditZ29_1"_s, {u"VerfNr1"_s}}, {u"DBEditZ29_2"_s, {u"VerfNr2"_s}}}},
    };
}

// Takes values over when the clerk types a key instead of opening a lookup: the entry is looked up
// in the table by schluessel, and the assigned controls are filled from the record found.
QList<Tippuebernahme> SammelzollTippuebernahmen()
{
    // The country code is written back to the control it was typed in, as the table holds it. The
    // goods number is looked up by its first part alone and brings the three description lines,
    // while the lookup behind sbWare also fills the parts 2 to 5. Only the goods number has a
    // message for a key that is not found.
    return {
        Tippuebernahme{.steuerelement = u"DBEditZ18_1"_s, .tabelle = u"Land"_s, .schluessel = u"LKZ"_s,
                       .zuordnungen = {{u"DBEditZ18_1"_s, {u"Lkz"_s}}}},
        Tippuebernahme{.steuerelement = u"DBEditZ28_1"_s, .tabelle = u"Ware"_s, .schluessel = u"Waren"_s,
                       .zuordnungen = {{u"DBEditZ28_1"_s, {u"waren"_s}},
                                       {u"DBEditZ17_1"_s, {u"bez1"_s}},
                                       {u"DBEditZ17_2"_s, {u"bez2"_s}},
                                       {u"DBEditZ17_3"_s, {u"bez3"_s}}},
                       .keinTreffer = u"Es wurde kein Datensatz mit dieser Waren-Nr. gefunden!"_s},
    };
}
