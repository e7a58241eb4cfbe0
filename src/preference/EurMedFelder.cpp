/*
 * Builds the EUR-MED's entry form and lookups as data: the shared EUR.1 front receives this form's
 * captions, its box 7 and its extra rows of box 11, and the declaration page and a hidden
 * parameter field are appended. Fields, lookups, print and hooks meet only through strings.
 * Control names tie a lookup to the fields it fills, field names tie a field to its print
 * position, so a renamed one has to change everywhere.
 */
#include "preference/EurMed.h"

#include "preference/Eur1Vorderseite.h"

using namespace Qt::StringLiterals;

// The certificate in tab order: the EUR.1's front with the cumulation
// choice in box 7 and the customs office, issuing country, place and
// signature in box 11, then the exporter's declaration on its own page at
// the places its print gives it (0.1 mm).
QList<Eingabefeld> EurMedFelder()
{
    using feldreihen::beschriftet;
    using feldreihen::edit;
    using feldreihen::reihe;
    using feldreihen::zeilen;
    using E = Eingabefeld;
    // kasten11 is used twice, by the shared front and by the rows added to box 11 below, so both
    // carry the same caption.
    const Vorderseitentexte texte{
        .kasten1 = u"1 Ausführer / Exporteur"_s,
        .kasten2 = u"2 Bescheinigung für den Präferenzverkehr zwischen"_s,
        .kasten3 = u"3 Empfänger"_s,
        .kasten4 = u"4 Staat, Staatengruppe oder Gebiet, als dessen bzw. deren Ursprungswaren die Waren gelten"_s,
        .kasten5 = u"5 Bestimmungsstaat, -staatengruppe oder -gebiet"_s,
        .kasten6 = u"6 Angaben über die Beförderung"_s,
        .kasten8bis10 = {u"8. Lfd-Nr. ; Zeichen, Nummern, Anzahl und Art der Packstücke ; Warenbez."_s,
                         u"9. Rohgewicht (kg) oder andere Maße (l, m³ usw.)"_s, u"10. Rechn."_s},
        .kasten11 = u"11. Sichtvermerk der Zollbehörde"_s,
        .kasten12 = u"12. Erklärung des Ausführers / Exporteurs"_s,
        .ausfuhrpapier = u"Ausfuhrpapier."_s,
        .laenderHinweis = u"(Angaben der betreffenden  Staaten, Staatengruppen oder Gebiete)"_s,
    };
    const QString k7 = u"7 Bemerkungen"_s;
    // Only the first entry has a place; the other two name the same box and follow it. The state
    // of we7_1 also steers the print: the country in we7_2 is printed only while we7_1 holds
    // "True", the cross for we7_3 only while it does not.
    const QList<Eingabefeld> kasten7{
        E{.steuerelement = u"DBCheckBox1"_s, .feld = u"we7_1"_s, .kasten = k7, .platz = kasten7Platz,
          .art = gekoppelt(Feldart::Kontrollkaestchen, u"DBCheckBox2"_s),
          .beschriftung = u"Cumulation applied with"_s},
        E{.steuerelement = edit(20), .feld = u"we7_2"_s, .kasten = k7, .hilfe = k7, .auswahl = u"sbLand7"_s,
          .nebenVorigem = true, .blaettern = Blaettern::ScrollDelta},
        // Exactly one of the cumulation boxes after any click.
        E{.steuerelement = u"DBCheckBox2"_s, .feld = u"we7_3"_s, .kasten = k7,
          .art = gekoppelt(Feldart::Kontrollkaestchen, u"DBCheckBox1"_s),
          .beschriftung = u"No cumulation applied"_s},
    };
    // Box 11 holds its further lines under one help text.
    const QString vom = sichtvermerkHilfe(u"vom"_s);
    QList<Eingabefeld> kasten11;
    // Counts up through the list below: We11_4 gets control 128, We11_5 129, We11_6 130 and We11_7
    // 131. Reordering the pairs would therefore move the numbers to other fields.
    int nummer = 128;
    for (const auto &[titel, feld] : {std::pair{u"Zollbehörde"_s, u"We11_4"_s},
                                            std::pair{u"Ausst. Staat/Gebiet"_s, u"We11_5"_s},
                                            std::pair{u"Ort/Datum"_s, u"We11_6"_s},
                                            std::pair{u"Unterschrift"_s, u"We11_7"_s}}) {
        // The label is named after its field, as in lblWe11_4, which keeps the four names
        // distinct. It has to come first, since nebenVorigem sets the edit beside the entry before
        // it.
        kasten11 << beschriftet(u"lbl"_s + feld, texte.kasten11, titel)
                 << E{.steuerelement = edit(nummer++), .feld = feld, .kasten = texte.kasten11, .hilfe = vom,
                      .nebenVorigem = true};
    }
    QList<Eingabefeld> felder = eur1Vorderseite(texte, kasten7, kasten11);

    // The declaration page, its edits named as the EUR.1's back page names
    // the same fields.
    const int erklaerung = 1;
    // The boxes of this page adjoin from 260 down to 1500, each enclosing the heights at which its
    // lines are printed: here 320, 360 and 400 lie between 260 and 460.
    felder << zeilen(reihe(106, u"we13_%1"_s, 1, 3),
                     u"Der Unterzeichner, Ausführer / Exporteurs der auf der Vorderseite beschriebene Waren,"_s,
                     {200, 260, 2000, 460}, erklaerungHilfe(), {}, Blaettern::Keins, erklaerung);
    // Written out as pairs because the numbers do not run on: 109 and 110 are followed by 118, and
    // the next box continues with 119 for We13_7.
    felder << zeilen({{edit(109), u"we13_4"_s}, {edit(110), u"We13_5"_s}, {edit(118), u"We13_6"_s}},
                     u"ERKLÄRT, dass diese Waren die Voraussetzungen erfüllen, um die beigefügte Bescheinigung zu "
                     u"erlangen."_s,
                     {200, 460, 2000, 660}, erklaerungHilfe(), {}, Blaettern::Keins, erklaerung);
    felder << zeilen(reihe(119, u"We13_%1"_s, 7, 10),
                     u"BESCHREIBT den Sachverhalt, aufgrund dessen diese Waren die vorgenannten Voraussetzungen "
                     u"erfüllen, wie folgt:"_s,
                     {200, 660, 2000, 1100}, sachverhaltHilfe(), {}, Blaettern::Keins, erklaerung);
    felder << zeilen(reihe(111, u"we14_%1"_s, 1, 4), u"LEGT folgende Nachweise VOR:"_s, {200, 1100, 2000, 1500},
                     nachweiseHilfe(), {}, Blaettern::Keins, erklaerung);
    // Page 0 is the front, so this signature leads back to the page whose box 12 signature turns
    // to this one.
    felder << E{.steuerelement = edit(116), .feld = u"we15_1"_s, .kasten = u"(Ort, Datum)"_s,
                .platz = {1000, 1900, 2000, 2150}, .hilfe = u"Ort und Datum"_s, .seite = erklaerung}
           << E{.steuerelement = edit(117), .feld = u"we15_2"_s, .kasten = u"(Unterschrift)"_s,
                .platz = {1000, 2150, 2000, 2400}, .hilfe = u"Unterschrift des Ausführers"_s, .seite = erklaerung,
                .zeigtSeite = 0};

    // Bound to the parameters instead of the certificate; Memo_EURMED is also the column
    // EurMedBescheinigung() names under festeFelder, so both have to agree.
    felder << E{.steuerelement = u"DBMemo1"_s, .feld = u"Memo_EURMED"_s, .kasten = u"verborgen"_s,
                .art = Feldart::Memo, .quelle = Datenquelle::Parameter, .verborgen = true};
    return felder;
}

// The EUR.1's lookups, and the two-letter code of a country into box 7;
// a country lookup moves the focus on also when cancelled.
QList<Auswahlbindung> EurMedAuswahlen()
{
    using feldreihen::edit;
    QList<Auswahlbindung> auswahlen = eur1VorderseiteAuswahlen();
    // The button is the one we7_2 names as its lookup, and edit(20) is that field's control.
    auswahlen << Auswahlbindung{.knopf = u"sbLand7"_s, .auswahl = u"AuswahlLand"_s, .nebenSteuerelement = edit(20),
                                .index = u"LKZ"_s, .zuordnungen = {{edit(20), {u"Lkz"_s}}}, .fokus = FokusDanach::Ziel,
                                .fokusZiel = edit(30)};
    // Runs after box 7's lookup is appended so that it is covered too. The flag is assigned for
    // each entry, which also sets it to false for the customer lookups, whatever the shared list
    // held.
    for (Auswahlbindung &auswahl : auswahlen)
        auswahl.fokusAuchNachAbbruch = auswahl.auswahl == u"AuswahlLand"_s;
    return auswahlen;
}
