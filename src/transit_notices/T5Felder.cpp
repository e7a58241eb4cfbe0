/*
 * Supplies the T5 entry form and item form as lists: controls in tab order, the boxes they belong
 * to, and the lookups behind their buttons. A field names its button, and the binding with the
 * same `knopf` says which picker opens and which controls its columns fill, so both sides must use
 * the same button and control names. Control names are derived from the field names by the same
 * helper in the fields and in the lookups. The functions keep no state and build a fresh list at
 * each call.
 */
#include "transit_notices/T5.h"

#include "common/eingabe/Feldreihen.h"

using namespace Qt::StringLiterals;

// Every control is named after its field.
using feldreihen::editNachFeld;
using feldreihen::feldNachFeld;
using feldreihen::zeilenNachFeld;

namespace {

// The beginnings of these remarks are repeated in t5Statusfarben(), which sets them apart in the
// status panel. Reword both places together.
const QString uebernahme = u" - (Datenübernahme möglich)"_s;
const QString errechnet = u" - (wird errechnet)"_s;

// The control name is the prefix plus the field, such as DBCheckBoxF104_1. An empty help text
// falls back to the label, so a help text needs passing just where the label alone says too
// little, as with "Lieferung an die".
Eingabefeld t5Haken(const QString &feld, const QString &kasten, const QString &beschriftung,
                    const QString &hilfe = {}, const Stil &stil = {})
{
    return {.steuerelement = u"DBCheckBox"_s + feld, .feld = feld, .kasten = kasten,
            .hilfe = hilfe.isEmpty() ? beschriftung : hilfe, .art = Feldart::Kontrollkaestchen,
            .beschriftung = beschriftung, .stil = stil};
}

// For values the program works out itself: the control shows the field but takes no typing.
// `nebenVorigem` puts it on the line of the control before it.
Eingabefeld t5Zaehler(const QString &feld, const QString &kasten, const QString &hilfe, const Papierplatz &platz = {},
                      bool nebenVorigem = false)
{
    Eingabefeld zaehler = feldNachFeld(feld, kasten, hilfe, platz, {}, nebenVorigem);
    zaehler.nurLesen = true;
    return zaehler;
}

const Stil rot{.farbe = Qt::red};

} // namespace

// The header in tab order, the boxes at their places on the form set
// (0.1 mm) as the print writes them.
QList<Eingabefeld> T5Felder()
{
    // Title and help are held in variables because every control of a box repeats them; the title
    // is what the controls of one box have in common.
    const QString k2 = u"2 Versender/Ausführer"_s;
    const QString h2 = u"2. Versender / Ausführer"_s + uebernahme;
    const QString k8 = u"8 Empfänger"_s;
    const QString h8 = u"8. Empfänger"_s + uebernahme;
    const QString kHinweis = u"WICHTIGER HINWEIS"_s;
    const QString k104 = u"104"_s;
    const QString andere = u"Andere (genaue Angaben)"_s;
    QList<Eingabefeld> f;
    // The first control of a box carries its place as left, top, right, bottom, and the later ones
    // leave it empty. Here 200 to 1100 across and 100 to 340 down enclose the print position of
    // f2_0 at 650, 110.
    f << Eingabefeld{.steuerelement = editNachFeld(u"f2_0"_s), .feld = u"f2_0"_s, .kasten = k2,
                     .platz = {200, 100, 1100, 340}, .hilfe = h2, .auswahl = u"sbFeld2"_s,
                     .art = Feldart::Edit, .beschriftung = u"Nr."_s};
    // The five address lines name the same button as f2_0, so the whole box shares one lookup.
    f << zeilenNachFeld(u"f2_%1"_s, 1, 5, k2, h2, {}, u"sbFeld2"_s);
    f << zeilenNachFeld(u"Fa%1"_s, 1, 5, u"A Abgangsstelle"_s, u"A. Abgangsstelle"_s, {1100, 40, 1900, 260});
    // Two counters share box 3: the first brings the place, the second has none and stands beside
    // it.
    f << t5Zaehler(u"f3_1"_s, u"3 Vordrucke"_s, u"3. Vordrucke"_s + errechnet, {1100, 260, 1260, 340})
      << t5Zaehler(u"f3_2"_s, u"3 Vordrucke"_s, u"3. Vordrucke"_s + errechnet, {}, true);
    f << feldNachFeld(u"F4"_s, u"4 Ladelisten"_s, u"4. Ladelisten"_s, {1260, 260, 1900, 340});
    f << Eingabefeld{.steuerelement = editNachFeld(u"f8_0"_s), .feld = u"f8_0"_s, .kasten = k8,
                     .platz = {200, 340, 1100, 600}, .hilfe = h8, .auswahl = u"sbFeld8"_s};
    f << zeilenNachFeld(u"f8_%1"_s, 1, 5, k8, h8, {}, u"sbFeld8"_s);
    f << t5Zaehler(u"F5"_s, u"5 Positionen"_s, u"5. Positionen"_s + errechnet, {1100, 340, 1260, 420});
    f << feldNachFeld(u"F6"_s, u"6 Packst. insgesamt"_s, u"6. Packst. insgesamt"_s, {1260, 340, 1480, 420});
    f << feldNachFeld(u"F7"_s, u"7 Bezugsnummer"_s, u"7. Bezugsnummer"_s, {1480, 340, 1900, 420});
    // The row starts at 0, so the number field f14_0 is an ordinary line here. Unlike boxes 2 and
    // 8, this box has no lookup.
    f << zeilenNachFeld(u"f14_%1"_s, 0, 3, u"14 Anmelder/Vertreter"_s, u"14. Anmelder / Vertreter"_s,
                        {200, 600, 1100, 820});
    // Boxes 15 and 17 are spelled out because they need a place and a lookup button together.
    // Their buttons must match the bindings in T5Auswahlen().
    f << Eingabefeld{.steuerelement = editNachFeld(u"F15"_s), .feld = u"F15"_s, .kasten = u"15 Versendungs-/Ausfuhrland"_s,
                     .platz = {1100, 420, 1500, 600}, .hilfe = u"15. Versendungs-/ Ausfuhrland"_s + uebernahme,
                     .auswahl = u"sbFeld15"_s};
    f << Eingabefeld{.steuerelement = editNachFeld(u"F17"_s), .feld = u"F17"_s, .kasten = u"17 Bestimmungsland"_s,
                     .platz = {1500, 420, 1900, 600}, .hilfe = u"17. Bestimmungsland"_s + uebernahme,
                     .auswahl = u"sbFeld17"_s};
    // The important notice and the return address stand in red, as printed.
    Eingabefeld abgang = t5Haken(u"Fwichtig_1"_s, kHinweis, u"Abgangsmitgliedstaat"_s, {}, rot);
    abgang.platz = {1100, 600, 1900, 1060};
    abgang.titelstil = Stil{.fett = true, .farbe = Qt::red};
    f << abgang << t5Haken(u"Fwichtig_2"_s, kHinweis, u"Bestimmungsmitgliedstaat"_s, {}, rot);
    // A caption with no field behind it; the red is set afterwards, on the finished entry.
    Eingabefeld zurueck = beschriftet(u"lblZurueck"_s, kHinweis, u"Zurücksenden an:"_s);
    zurueck.stil = rot;
    f << zurueck;
    f << zeilenNachFeld(u"Fadr_%1"_s, 1, 3, kHinweis);
    f << zeilenNachFeld(u"F100_%1"_s, 1, 2, u"100 Nationalität und Kennzeichen des Beförderungsmittels"_s,
                        u"100. Nationalität und Kennzeichen des Beförderungsmittels"_s, {200, 820, 1100, 1060});
    // The item list has no header field, so `feld` stays empty. Its columns are the
    // `positionsspalten` in T5.cpp.
    f << Eingabefeld{.steuerelement = u"DBGrid1"_s, .feld = {}, .kasten = u"31 Positionserfassung"_s,
                     .platz = {200, 1060, 1900, 1500}, .hilfe = u"31. Positionserfassung"_s,
                     .art = Feldart::Positionsliste};
    // List order is tab order. F104_3 comes after F104_4 and F104_5 so that its four text lines,
    // appended next, follow it directly.
    f << t5Haken(u"F104_1"_s, k104, u"Ausgang aus dem Zollgebiet der Gemeinschaft"_s)
      << t5Haken(u"F104_2"_s, k104, u"Lieferung an folgende internationale Organisation:"_s,
                 u"Lieferung an eine internationale Organisation"_s)
      << feldNachFeld(u"F104_2_TEXT"_s, k104, u"Internationale Organisation"_s)
      << t5Haken(u"F104_4"_s, k104, u"Lieferung zur Bevorratung"_s)
      << t5Haken(u"F104_5"_s, k104, u"Lieferung an die"_s, u"Lieferung an eine Nationalität oder an Streitkräfte"_s)
      << feldNachFeld(u"F104_5_TEXT_1"_s, k104, u"Lieferung an eine Nationalität"_s)
      << beschriftet(u"lblNationalitaet"_s, k104, u"(Nationalität)"_s, true)
      << beschriftet(u"lblStreitkraefte"_s, k104, u"Streitkräfte"_s)
      << feldNachFeld(u"F104_5_TEXT_2"_s, k104, u"Lieferung an Streitkräfte"_s, {}, {}, true)
      << beschriftet(u"lblMitgliedstaat"_s, k104, u"(Mitgliedstaat)"_s, true)
      << t5Haken(u"F104_3"_s, k104, andere);
    f << zeilenNachFeld(u"F104_3_TEXT_%1"_s, 1, 4, k104, andere);
    f << zeilenNachFeld(u"F106_%1"_s, 1, 6, u"106 Weitere Angaben"_s, u"106. Weitere Angaben"_s);
    f << zeilenNachFeld(u"F107_%1"_s, 1, 2, u"107 Anwendbare Vorschriften"_s, u"107. Anwendbare Vorschriften"_s);
    f << zeilenNachFeld(u"F108_%1"_s, 1, 2, u"108 Anlagen"_s, u"108. Anlagen"_s);
    f << zeilenNachFeld(u"F109_%1"_s, 1, 2, u"109 Verwaltungs- oder Zollpapier"_s,
                        u"109. Verwaltungs- oder Zollpapier"_s);
    const QString kD = u"D Kontrolle durch die Abgangsstelle"_s;
    f << feldNachFeld(u"Fd1"_s, kD, u"D. Ergebnis"_s) << feldNachFeld(u"Fd2"_s, kD,
                                                                      u"D. Angebrachte Verschlüsse - (Anzahl)"_s)
      << feldNachFeld(u"Fd3"_s, kD, u"D. Zeichen"_s) << feldNachFeld(u"Fd4"_s, kD, u"D. Frist (letzter Tag)"_s)
      << feldNachFeld(u"Fd5"_s, kD, u"D. Frist (letzter Tag)"_s);
    const QString k110 = u"110 Ort und Datum"_s;
    // One box with two meanings: the first line is for place and date, the remaining four for the
    // signature, hence the separate help texts.
    f << feldNachFeld(u"F110_1"_s, k110, u"110. Ort und Datum"_s);
    f << zeilenNachFeld(u"F110_%1"_s, 2, 5, k110, u"Unterschrift"_s);
    return f;
}

// Each lookup of the header and of an item moves the focus on, a row taken
// or not.
QList<Auswahlbindung> T5Auswahlen()
{
    using A = Auswahlbindung;
    const QStringList kunde{u"Name1"_s, u"Name2"_s, u"Name3"_s, u"Strasse"_s, u"Ort"_s};
    const auto zeilen = [](const QString &muster) {
        QStringList namen;
        for (int n = 1; n <= 5; ++n)
            namen << editNachFeld(muster.arg(n));
        return namen;
    };
    // The number fields f2_0 and f8_0 are named as the neighbouring controls of their lookups but
    // are not among the targets, so the mappings cover just the five address lines. The two
    // country lookups write the column Bez back into the same control they start from.
    return {
        A{.knopf = u"sbFeld2"_s, .auswahl = u"AuswahlKunde"_s, .nebenSteuerelement = editNachFeld(u"f2_0"_s),
          .zuordnungen = zeilenweise(kunde, zeilen(u"f2_%1"_s)), .fokusAuchNachAbbruch = true},
        A{.knopf = u"sbFeld8"_s, .auswahl = u"AuswahlKunde"_s, .nebenSteuerelement = editNachFeld(u"f8_0"_s),
          .zuordnungen = zeilenweise(kunde, zeilen(u"f8_%1"_s)), .fokusAuchNachAbbruch = true},
        A{.knopf = u"sbFeld15"_s, .auswahl = u"AuswahlLand"_s, .nebenSteuerelement = editNachFeld(u"F15"_s),
          .index = u"Bez"_s, .titelZusatz = u"  (Feld: 15)"_s, .zuordnungen = {{editNachFeld(u"F15"_s), {u"Bez"_s}}},
          .fokusAuchNachAbbruch = true},
        A{.knopf = u"sbFeld17"_s, .auswahl = u"AuswahlLand"_s, .nebenSteuerelement = editNachFeld(u"F17"_s),
          .index = u"Bez"_s, .titelZusatz = u"  (Feld: 17)"_s, .zuordnungen = {{editNachFeld(u"F17"_s), {u"Bez"_s}}},
          .fokusAuchNachAbbruch = true},
    };
}

QList<Formschmuck> T5Schmuck()
{
    // The heading ends at 95, just above box 2, which starts at 100.
    return {gemeinschaftKopf({200, 20, 1100, 95})};
}

QList<Eingabefeld> T5PositionFelder()
{
    using P = Datenquelle;
    QList<Eingabefeld> f;
    f << feldNachFeld(u"f31_1"_s, u"31 Packstücke und Warenbezeichnung"_s, u"31. Packstücke"_s + uebernahme);
    // Changes the entry appended just before, so nothing may be added between these two
    // statements.
    f.last().auswahl = u"sbPackst"_s;
    f << zeilenNachFeld(u"f31_%1"_s, 2, 9, u"31 Packstücke und Warenbezeichnung"_s,
                        u"31. Stat. Warenbezeichnung"_s + uebernahme, {}, u"sbWare"_s);
    Eingabefeld pos = t5Zaehler(u"pos"_s, u"32 Position"_s, u"32. Position"_s + errechnet);
    // Two characters limit the item number shown to 99, although the column itself is a Long.
    pos.maxZeichen = 2;
    f << pos;
    f << zeilenNachFeld(u"F33_%1"_s, 1, 4, u"33 Stat. Waren-Nr."_s,
                        u"33. Stat. Waren-Nr. - (Datenübernahme über Feld 31)"_s);
    // Puts F33_2, F33_3 and F33_4 on the line of F33_1. The index counts back from the end, so
    // this has to run directly after the four fields are appended: with 14 entries it touches 11,
    // 12 and 13.
    for (int i = f.size() - 3; i < f.size(); ++i)
        f[i].nebenVorigem = true;
    f << feldNachFeld(u"F35"_s, u"35 Rohmasse"_s, u"35. Rohmasse"_s) << feldNachFeld(u"F38"_s, u"38 Eigenmasse"_s,
                                                                                     u"38. Eigenmasse"_s)
      << feldNachFeld(u"F40"_s, u"40 Vorpapier"_s, u"40. Vorpapier"_s)
      << feldNachFeld(u"F41"_s, u"41 Besondere Maßeinheit"_s,
                      u"41. Besondere Maßeinheit - (Datenübernahme über Feld 31)"_s);
    const QString kBesonders = u"BESONDERE ANGABEN"_s;
    f << mitStil(beschriftet(u"lbl100a"_s, kBesonders, u"100a Ergänzungen zu Feld"_s), Stil{.ohneUmbruch = true});
    f << zeilenNachFeld(u"F100a_%1"_s, 1, 2, kBesonders, u"100a. Ergänzungen zu Feld"_s);
    f << zeilenNachFeld(u"F103_%1"_s, 1, 2, kBesonders,
                        u"103. Nettomenge (kg, Liter oder in anderen Einheiten) in Buchstaben"_s);
    f << zeilenNachFeld(u"F105_%1"_s, 1, 3, kBesonders);
    // Three fields back from the end is F105_1, so the help text is set on the first licence line.
    // This too depends on the row having been appended last.
    f[f.size() - 3].hilfe = u"105. Lizenzen"_s;
    // Runs last so that it reaches the whole list. Controls with a field are switched to the item
    // table; a bare caption such as lbl100a has no field and keeps its default source.
    for (Eingabefeld &feld : f) {
        if (!feld.feld.isEmpty())
            feld.quelle = P::Positionen;
    }
    return f;
}

QList<Auswahlbindung> T5PositionAuswahlen()
{
    using A = Auswahlbindung;
    QStringList bezeichnungen;
    for (int n = 2; n <= 9; ++n)
        bezeichnungen << editNachFeld(u"f31_%1"_s.arg(n));
    QList<Zuordnung> ware = zeilenweise({u"bez1"_s, u"bez2"_s, u"bez3"_s, u"bez4"_s, u"bez5"_s, u"bez6"_s, u"bez7"_s,
                                         u"bez8"_s},
                                        bezeichnungen);
    // Besides the description, the goods lookup brings the first two parts of box 33, the masses
    // for boxes 35 and 38 and the unit for box 41. F33_3 and F33_4 have no mapping here.
    ware << Zuordnung{editNachFeld(u"F33_1"_s), {u"waren"_s}} << Zuordnung{editNachFeld(u"F33_2"_s), {u"Waren4"_s}}
         << Zuordnung{editNachFeld(u"F35"_s), {u"Brutto"_s}} << Zuordnung{editNachFeld(u"F38"_s), {u"Netto"_s}}
         << Zuordnung{editNachFeld(u"F41"_s), {u"Einheit"_s}};
    // The packages lookup joins two columns with "%1 %2": a count of 5 and the kind "Kartons" give
    // "5 Kartons" in f31_1, whose column holds 20 characters.
    return {
        // The count before the line's first blank goes to the picker and
        // comes back in front of the chosen kind.
        A{.knopf = u"sbPackst"_s, .auswahl = u"AuswahlPackstueckAnzahl"_s, .nebenSteuerelement = editNachFeld(u"f31_1"_s),
          .zuordnungen = {{editNachFeld(u"f31_1"_s), {u"Anzahl"_s, u"bez"_s}, u"%1 %2"_s}},
          .fokusAuchNachAbbruch = true},
        A{.knopf = u"sbWare"_s, .auswahl = u"AuswahlWarenNr"_s, .nebenSteuerelement = editNachFeld(u"f31_2"_s),
          .zuordnungen = ware, .fokusAuchNachAbbruch = true},
    };
}
