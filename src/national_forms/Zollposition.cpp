/*
 * Builds the position form as plain data: the pages, the input rows in their order on the form,
 * and the bindings between lookup buttons and pickers. Small helpers each take a row by value,
 * change one aspect and return it, so a row is declared by nesting calls around positionsfeld or
 * positionstext. The three public functions depend on each other through strings and indexes: a
 * row's button name must occur among the bindings, and its page number must fit the page list. The
 * form's own wiring in zollposition::einrichten finds labels, edits and boxes by the names given
 * here, so a renamed control loses its behaviour without a build error.
 */
#include "national_forms/Zollposition.h"

#include "national_forms/Zollabgaben.h"

using namespace Qt::StringLiterals;

namespace {

// The source every row here is bound to; zollposition::berechnen asks the form for the table of
// this same source when it writes the duty amounts.
const auto positionen = Datenquelle::Positionen;

// The control name is derived from the field name, so S14_2 becomes DBEditS14_2. The bindings
// below, the leave rule of box 13 and the form's edit lookup all rebuild that name with the same
// prefix. With neben set, the row stands beside the one before it in the list, which makes the
// order of the list part of the layout.
Eingabefeld positionsfeld(const QString &feld, const QString &kasten, const QString &hilfe, bool neben = false)
{
    return {.steuerelement = u"DBEdit"_s + feld,
            .feld = feld,
            .kasten = kasten,
            .hilfe = hilfe,
            .quelle = positionen,
            .nebenVorigem = neben};
}

// A box of the main page at its place on the paper form (the first of the
// sheet's four position blocks).
Eingabefeld platziert(Eingabefeld feld, const Papierplatz &platz)
{
    // Papierplatz reads left, top, right, bottom, as neighbouring boxes show: box 7 ends at 160,
    // where box 8 begins, and both run from 370 to 450.
    feld.platz = platz;
    return feld;
}

// Several rows may name the same button. The picked values then go where that button's binding
// sends them, not necessarily into the row the clerk called it from: S15_1 uses sbS18_1, whose
// binding fills DBEditS18_1.
Eingabefeld mitAuswahl(Eingabefeld feld, const QString &knopf)
{
    feld.auswahl = knopf;
    return feld;
}

// Unlike positionsfeld this sets no feld, so the row is a label without a stored value, and its
// control name is given in full because code elsewhere looks the label up by it.
Eingabefeld positionstext(const QString &name, const QString &kasten, const QString &titel, bool neben = false)
{
    return {.steuerelement = name,
            .kasten = kasten,
            .art = Feldart::Beschriftung,
            .quelle = positionen,
            .nebenVorigem = neben,
            .beschriftung = titel};
}

// A row of the continuation sheet, on the second page.
Eingabefeld ergaenzung(Eingabefeld feld, const Papierplatz &platz = {})
{
    // Pages count from 0 in the order of Zollanmeldung0512PositionSeiten, so 1 is the continuation
    // sheet.
    feld.seite = 1;
    // The place is overwritten even when the caller gives none. A second call around a finished
    // row must therefore carry the place itself, as the NettoPreisDM row does; a place set earlier
    // would otherwise be lost.
    feld.platz = platz;
    return feld;
}

// An amount of the computation block: right-aligned, as wide as its column
// (or as its text field, where that holds more).
Eingabefeld betragsfeld(const QString &feld, const QString &kasten, int zeichen = 14)
{
    // The row is already on the second page when it comes back, so callers wrap it in ergaenzung
    // again only to give it a place; width and alignment survive that.
    Eingabefeld zeile = ergaenzung(positionsfeld(feld, kasten, {}));
    zeile.maxZeichen = zeichen;
    zeile.stil.ausrichtung = Qt::AlignRight;
    return zeile;
}

// The message the form gives for what the box refuses.
Eingabefeld mitMeldung(Eingabefeld feld, const QString &meldung)
{
    // The text belongs to the form's refusal of this one box. Customs value and rates take theirs
    // from zollabgaben, the unit that also computes the duties.
    feld.ungueltig = meldung;
    return feld;
}

// A label the form writes (carry-over, sum, a sheet's heading).
Eingabefeld anzeige(const QString &name, const QString &kasten, const QString &titel)
{
    Eingabefeld zeile = ergaenzung(positionstext(name, kasten, titel));
    // The same 14 characters as the default of betragsfeld, so a caption or sum lines up with the
    // amounts of its column.
    zeile.maxZeichen = 14;
    zeile.stil.ausrichtung = Qt::AlignRight;
    // Besides keeping the text on one line, this matters for captions that start empty: einrichten
    // reserves a line's height only for labels that do not wrap, and the columns stay level
    // through that.
    zeile.stil.ohneUmbruch = true;
    return zeile;
}

// The caption before a line of the headings, as wide as the longer one.
Eingabefeld ueberschrift(const QString &name, const QString &kasten, const QString &titel)
{
    // No page is set here; the caller wraps the result in ergaenzung, as with the heading fields
    // that follow it.
    Eingabefeld zeile = mitStil(positionstext(name, kasten, titel), {.ohneUmbruch = true});
    zeile.maxZeichen = 16;
    return zeile;
}

// A heading of the sheet's column a or b, behind the caption of its
// additions or deductions.
Eingabefeld spalte(Eingabefeld feld, const QString &buchstabe)
{
    // The two columns of a heading share one box title, so this description is what tells a and b
    // apart.
    feld.inhalt = u"Spaltenüberschrift "_s + buchstabe;
    return feld;
}

// Appended to the help text of rows that offer a picker, with its leading blank and dash included,
// so it must follow the text directly.
const QString mitUebernahmeText = u" - (hier besteht eine Übernahmemöglichkeit)"_s;

// Leaving the invoiced amount (box 13) gives box 31 its statistical value.
Eingabefeld mitStatistischemWert(Eingabefeld feld)
{
    // The rule reads and writes by control name, not field name: the text of DBEditS14_2 goes in
    // and the result lands in DBEditS32_1. It returns a result for whatever was typed, never an
    // empty optional, so the treatment of an empty or odd amount rests with
    // zollabgaben::statistischerWert alone.
    feld.art.verlassen = Verlassensregel{.rechnen = [](const Formtexte &texte) -> std::optional<Regelergebnis> {
        return Regelergebnis{.texte = {{u"DBEditS32_1"_s, zollabgaben::statistischerWert(texte(u"DBEditS14_2"_s))}}};
    }};
    return feld;
}

} // namespace

// The order is fixed by use: rows without a page stay on the first one, ergaenzung puts its rows
// on index 1, and einrichten opens the form on index 0.
QList<Seite> Zollanmeldung0512PositionSeiten()
{
    return {Seite{u"Hauptseite"_s}, Seite{u"Ergänzungsblatt"_s}};
}

// Rows of one box repeat the same kasten text, and only the first of them carries the place on
// paper; S14_2, S16_2 and S27_2 to S27_5 follow their first row without one. The shared texts are
// therefore held in constants, since a difference of one character would separate a row from its
// box.
QList<Eingabefeld> Zollanmeldung0512PositionFelder()
{
    Eingabefeld position = platziert(
        positionsfeld(u"Pos_Edit"_s, u"7. Position"_s, u"8. Position - (wird errechnet)"_s), {50, 370, 160, 450});
    // The number is worked out rather than typed, as its help text says, so the clerk can see it
    // but not change it.
    position.nurLesen = true;
    const QString kasten13 = u"13. Währung und in Rechn. gest. Betr."_s;
    const QString kasten15 =
        u"15. Packstücke (Zeichen und Nummer - Container-Nr., Anzahl und Art) Und Warenbezeichnung"_s;
    const QString hilfe15 = u"16. Packstücke und Warenbezeichnung - (hier besteht eine Ünernahmemöglichkeit)"_s;
    const QString kasten19 = u"19. Lieferbedingungen"_s;
    const QString kasten21 = u"21. Grenzüberschr. Beförderungsmittel"_s;
    const QString kasten26 = u"26. Warennummer"_s;
    QList<Eingabefeld> felder{
        position,
        platziert(positionsfeld(u"S8_1"_s, u"8. Tag"_s, u"8. Tag"_s), {160, 370, 330, 450}),
        mitAuswahl(platziert(positionsfeld(u"S9_1"_s, u"9. Anmeldung"_s, u"9. Anmeldung"_s + mitUebernahmeText),
                             {330, 370, 590, 450}),
                   u"sbS9_1"_s),
        platziert(positionsfeld(u"S10_1"_s, u"10. Erfassungspapier"_s, u"10. Erfassungspapier"_s),
                  {590, 370, 900, 450}),
        platziert(positionsfeld(u"S11_1"_s, u"11. ÜD/EG/EL"_s, u"11. ÜD/EG/EL (Datum ggf. Nr.)"_s),
                  {900, 370, 1300, 450}),
        platziert(positionsfeld(u"S13_1"_s, u"12. Präferenznachweis"_s, u"13. Präferenznachweis"_s),
                  {50, 450, 530, 530}),
        mitAuswahl(
            platziert(positionsfeld(u"S14_1"_s, kasten13,
                                    u"14. Währung und in Rechnung gestellter Betrag \"Währung\""_s + mitUebernahmeText),
                      {530, 450, 1140, 530}),
            u"sbS14_1"_s),
        mitStatistischemWert(positionsfeld(
            u"S14_2"_s, kasten13, u"14. Währung und in Rechnung gestellter Betrag \"Betrag\""_s + mitUebernahmeText,
            true)),
        // F9 in the duty rate opens the federal states of box 17.
        mitAuswahl(platziert(positionsfeld(u"S15_1"_s, u"14. Zollsatz"_s, u"15. Bestimmungsland"_s + mitUebernahmeText),
                             {1140, 450, 1300, 530}),
                   u"sbS18_1"_s),
        mitAuswahl(platziert(positionsfeld(u"S16_1"_s, kasten15, hilfe15), {50, 530, 1300, 700}), u"sbS16"_s),
        mitAuswahl(positionsfeld(u"S16_2"_s, kasten15, hilfe15), u"sbS16"_s),
        mitAuswahl(positionsfeld(u"S16_3"_s, kasten15, hilfe15), u"sbS16"_s),
        mitAuswahl(
            platziert(positionsfeld(u"S17_1"_s, u"16. Vers.-land"_s, u"17. Versendungsland"_s + mitUebernahmeText),
                      {1300, 370, 1700, 450}),
            u"sbS17_1"_s),
        mitAuswahl(platziert(positionsfeld(u"S18_1"_s, u"17. Bestimmungs- land"_s,
                                           u"15. Bestimmungsland"_s + mitUebernahmeText),
                             {1700, 370, 1950, 450}),
                   u"sbS18_1"_s),
        mitAuswahl(platziert(positionsfeld(u"S19_1"_s, u"18. CTR."_s, u"19. Container"_s + mitUebernahmeText),
                             {1950, 370, 2120, 450}),
                   u"sbS19_1"_s),
        mitAuswahl(platziert(positionsfeld(u"S20_1"_s, kasten19, u"20. Lieferbedingung"_s + mitUebernahmeText),
                             {2120, 370, 2620, 450}),
                   u"sbS20_1"_s),
        positionsfeld(u"S20_2"_s, kasten19, u"20. Lieferbedingung - ORT"_s, true),
        mitAuswahl(
            platziert(positionsfeld(u"S21_1"_s, u"20. Ursprungsland"_s, u"21. Ursprungsland"_s + mitUebernahmeText),
                      {2620, 370, 2900, 450}),
            u"sbS21_1"_s),
        platziert(positionsfeld(u"S22_1"_s, kasten21, u"22. Grenzüberschreitendes Beförderungsmittel"_s),
                  {1300, 450, 1900, 530}),
        mitAuswahl(positionsfeld(u"S22_2"_s, kasten21,
                                 u"22. Grenzüberschreitendes Beförderungsamittel"_s + mitUebernahmeText, true),
                   u"sbS22_2"_s),
        mitAuswahl(platziert(positionsfeld(u"S23_1"_s, u"22. Art des Geschäfts"_s,
                                           u"23. Art des Geschäfts"_s + mitUebernahmeText),
                             {1900, 450, 2200, 530}),
                   u"sbS23_1"_s),
        mitAuswahl(platziert(positionsfeld(u"S24_1"_s, u"23. Verkehrszweig an der Grenze"_s,
                                           u"24. Verkehrszweig an der Grenze"_s + mitUebernahmeText),
                             {2200, 450, 2480, 530}),
                   u"sbS24_1"_s),
        mitAuswahl(platziert(mitKastentitel(positionsfeld(u"S25_1"_s, u"24. Inländischer Verkehrszweig"_s,
                                                          u"25. Inländischer Verkehrszweig"_s + mitUebernahmeText),
                                            u"24."_s),
                             {2480, 450, 2620, 530}),
                   u"sbS25_1"_s),
        mitAuswahl(platziert(positionsfeld(u"S26_1"_s, u"25. Eingangszollstelle"_s,
                                           u"26. Eingangszollstelle"_s + mitUebernahmeText),
                             {2620, 450, 2900, 530}),
                   u"sbS26_1"_s),
        platziert(positionsfeld(u"S27_1"_s, kasten26,
                                u"27. Statistische Warennummer - (Übernahmemöglichkeit übert Feld 19)"_s),
                  {1300, 530, 2200, 620}),
        positionsfeld(u"S27_2"_s, kasten26, u"Statistische Warennummer"_s, true),
        positionsfeld(u"S27_3"_s, kasten26, u"Statistische Warennummer"_s, true),
        positionsfeld(u"S27_4"_s, kasten26, u"Statistische Warennummer"_s, true),
        positionsfeld(u"S27_5"_s, kasten26, u"Statistische Warennummer"_s, true),
        platziert(positionsfeld(u"S28_1"_s, u"27. Verfahren"_s, u"28. Verfahren"_s), {2200, 530, 2550, 620}),
        // F9 in the preference code opens the customs offices of box 25.
        mitAuswahl(platziert(positionsfeld(u"S29_1"_s, u"28. Präferenzcode"_s, u"29. Präferenzcode"_s),
                             {2550, 530, 2900, 620}),
                   u"sbS26_1"_s),
        platziert(positionsfeld(u"S30_1"_s, u"29. Eigenmasse in vollen kg"_s, u"30. Eigenmasse in vollen kg"_s),
                  {1300, 620, 1800, 700}),
        platziert(positionsfeld(u"S31_1"_s, u"30. Besondere Maßeinheit"_s, u"31. Besondere Maßeinheit"_s),
                  {1800, 620, 2300, 700}),
        platziert(
            positionsfeld(u"S32_1"_s, u"31. Stat. Wert in vollen EUR"_s, u"32. Statistischer Wert in vollen DM"_s),
            {2300, 620, 2900, 700}),
    };

    // The continuation sheet 0516.
    Eingabefeld pos = ergaenzung(positionsfeld(u"Pos"_s, u"Position"_s, {}), {50, 250, 200, 720});
    // Shows the position's number again on the second page; like Pos_Edit on the first it cannot
    // be typed over.
    pos.nurLesen = true;
    const QString rechnung = u"Rechnung (Datum, Nr.)"_s;
    const QString verkaeufer = u"Verkäufer"_s;
    const QString kurs = u"Umrechnungskurs"_s;
    const QString andereBG = u"a. Berech."_s;
    // einrichten finds this box by its exact text to hide it on positions other than 1, 5, 9 and
    // so on, so the wording must match there.
    const QString ueberschriften = u"Spaltenüberschriften"_s;
    const QString hinzu = u"Hinzurechnungen"_s;
    const QString abzug = u"Abzüge"_s;
    const QString zollwert = u"Zollwert"_s;
    // These three texts identify the duty columns and must differ from each other, because the
    // loop over spaltenplaetze finds a column by its kasten. What the clerk reads above a column
    // is set separately with mitKastentitel.
    const QString spalte1 = u"Zoll-Euro"_s;
    const QString spalte2 = u"Abgabensatz 1"_s;
    const QString spalte3 = u"Abgabensatz 2"_s;
    // The checkbox row is written out in full because positionsfeld would name it as an edit and
    // make it one. NettoPreisDM uses the kasten "Nettopreis EUR" to stay a box apart from
    // NettoPreisFW, though both show the title "Nettopreis".
    felder << pos << ergaenzung(positionsfeld(u"Vertrag"_s, u"Vertrag (Datum)"_s, {}), {200, 250, 450, 480})
           << ergaenzung(positionsfeld(u"RechDatum"_s, rechnung, {}), {200, 480, 450, 720})
           << ergaenzung(positionsfeld(u"RechNr"_s, rechnung, {}))
           << ergaenzung(positionsfeld(u"Verkaeufer"_s, verkaeufer, {}), {450, 250, 850, 480})
           << ergaenzung(positionsfeld(u"Verkaeufer2"_s, verkaeufer, {}))
           << ergaenzung(positionsfeld(u"OrtVerb"_s, u"Ort des Verbringens"_s, {}), {450, 480, 850, 620})
           << ergaenzung(Eingabefeld{.steuerelement = u"DBCheckBoxKuVKVerb"_s,
                                     .feld = u"KuVKVerb"_s,
                                     .kasten = u"Käufer und Verkäufer"_s,
                                     .art = Feldart::Kontrollkaestchen,
                                     .quelle = positionen,
                                     .beschriftung = u"Käufer und Verkäufer verbunden"_s},
                         {450, 620, 850, 720})
           << ergaenzung(positionsfeld(u"NettoPreisFW"_s, u"Nettopreis"_s, {}), {850, 250, 1130, 480})
           << ergaenzung(positionsfeld(u"UmrechKurs1"_s, kurs, {}), {850, 480, 1130, 720})
           << ergaenzung(positionsfeld(u"UmrechKurs"_s, kurs, {}))
           << ergaenzung(mitKastentitel(betragsfeld(u"NettoPreisDM"_s, u"Nettopreis EUR"_s), u"Nettopreis"_s),
                         {1130, 250, 1380, 480})
           << ergaenzung(positionsfeld(u"AndereBG1"_s, andereBG, {}), {1130, 480, 1380, 720});
    // The caption opens a line and the fields for a and b join it through neben, so each caption
    // must come directly before its two fields. The caption names are distinct from LabelHinzu_a
    // and its like, which einrichten fills with the typed headings.
    felder << ergaenzung(positionsfeld(u"AndereBG"_s, andereBG, {}))
           // Headings of the sheet: typed on its first position only.
           << ergaenzung(ueberschrift(u"LabelUeberschriftHinzu"_s, ueberschriften, u"Hinzurechnungen"_s),
                         {1380, 250, 2900, 720})
           << ergaenzung(spalte(positionsfeld(u"Hinzu_a"_s, ueberschriften, {}, true), u"a"_s))
           << ergaenzung(spalte(positionsfeld(u"Hinzu_b"_s, ueberschriften, {}, true), u"b"_s))
           << ergaenzung(ueberschrift(u"LabelUeberschriftAbzug"_s, ueberschriften, u"Abzüge"_s))
           << ergaenzung(spalte(positionsfeld(u"Abzugs_a"_s, ueberschriften, {}, true), u"a"_s))
           << ergaenzung(spalte(positionsfeld(u"Abzugs_b"_s, ueberschriften, {}, true), u"b"_s));

    // The computation block, column by column as the paper form has it,
    // every column with the same lines: a caption, line 1, a caption, the
    // designation, the amount (and in the duty columns carry-over and sum).
    // It stands below the position's invoice data rather than beside it, so
    // that the sheet's long line fits a screen.
    felder << anzeige(u"LabelHinzu_a"_s, hinzu, {}) << betragsfeld(u"HinzuRech_1"_s, hinzu)
           << anzeige(u"LabelHinzu_b"_s, hinzu, {}) << ergaenzung(positionsfeld(u"HinzuRech_21"_s, hinzu, {}))
           << betragsfeld(u"HinzuRech_2"_s, hinzu) << anzeige(u"LabelAbzugs_a"_s, abzug, {})
           << betragsfeld(u"Abzugs_1"_s, abzug) << anzeige(u"LabelAbzugs_b"_s, abzug, {})
           << ergaenzung(positionsfeld(u"Abzugs_21"_s, abzug, {})) << betragsfeld(u"Abzugs_2"_s, abzug)
           << anzeige(u"LabelZollwertKopf"_s, zollwert, {})
           << mitMeldung(betragsfeld(u"ZollwertDM"_s, zollwert), zollabgaben::zollwertUngueltig())
           << anzeige(u"LabelAndereBerech"_s, zollwert, u"a. Berech."_s)
           << ergaenzung(positionsfeld(u"AndereBerechArt1"_s, zollwert, {}))
           << betragsfeld(u"AndereBerechArt"_s, zollwert, 15) << anzeige(u"LabelUebertrag"_s, zollwert, u"Übertrag"_s)
           << anzeige(u"LabelSumme"_s, zollwert, u"Summe"_s);
    // Each entry holds the column's kasten, the rate field, the designation field and the amount
    // field, in the order the loop unpacks them. The order of the columns counts too: index k must
    // mean the same column as in zollabgaben::satzFelder and betragsFelder, which
    // zollposition::berechnen walks with the same index.
    const QList<std::array<QString, 4>> spalten{
        {spalte1, u"AbgabensatzZE"_s, u"AbgabensatzZEDM1"_s, u"AbgabensatzZEDM"_s},
        {spalte2, u"AbgabensatzZE_1"_s, u"AbgabensatzZE_1DM1"_s, u"AbgabensatzZE_1DM"_s},
        {spalte3, u"AbgabensatzZE_2"_s, u"AbganebsatzZE_2DM1"_s, u"AbgabensatzZE_2DM"_s},
    };
    for (int k = 0; k < spalten.size(); ++k) {
        const auto &[kasten, satz, bezeichnung, betragsname] = spalten[k];
        // Label names count from 1 while the columns count from 0: k = 0 yields LabelBetrag1 and
        // LabelSumme1. zollposition::berechnen builds LabelSumme with k + 1 in the same way to
        // show the sums.
        const QString nummer = QString::number(k + 1);
        // Seven rows per column, as many as the customs value column has: head, rate, caption,
        // designation, amount, carry-over, sum. Adding a row to one column only would push its
        // sums off the common line. Carry-over and sum start at "0,00" until the form writes them.
        felder << mitKastentitel(anzeige(u"LabelSatzKopf"_s + nummer, kasten, {}),
                                 k == 0 ? u"Zoll-Euro"_s : u"Abgabensatz"_s)
               << mitMeldung(betragsfeld(satz, kasten), zollabgaben::satzUngueltig(k))
               << anzeige(u"LabelBetrag"_s + nummer, kasten, u"Betrag"_s)
               << ergaenzung(positionsfeld(bezeichnung, kasten, {})) << betragsfeld(betragsname, kasten)
               << anzeige(u"LabelUebertrag"_s + nummer, kasten, u"0,00"_s)
               << anzeige(u"LabelSumme"_s + nummer, kasten, u"0,00"_s);
    }
    // The six columns join edge to edge from 50 to 2900 and begin at 720, where the boxes of the
    // upper part end.
    const QList<std::pair<QString, Papierplatz>> spaltenplaetze{
        {hinzu, {50, 720, 500, 1100}},      {abzug, {500, 720, 950, 1100}},     {zollwert, {950, 720, 1450, 1100}},
        {spalte1, {1450, 720, 1930, 1100}}, {spalte2, {1930, 720, 2410, 1100}}, {spalte3, {2410, 720, 2900, 1100}},
    };
    // The columns get their places afterwards because betragsfeld and anzeige build rows without
    // one. The search runs over the whole list, first page included, so a column's kasten text
    // must not be used by an earlier box.
    for (const auto &[kasten, platz] : spaltenplaetze) {
        for (Eingabefeld &feld : felder) {
            if (feld.kasten == kasten) {
                feld.platz = platz;
                // Only the first row of a column takes the place, the same convention as for the
                // boxes placed directly.
                break;
            }
        }
    }
    return felder;
}

// Each entry is tied to its rows by the button name alone. The bindings for sbS16, sbS18_1 and
// sbS26_1 each serve more than one row, so changing one of them changes what every such row opens.
QList<Auswahlbindung> Zollanmeldung0512PositionAuswahlen()
{
    const auto ziel = FokusDanach::Ziel;
    // Builds all names from the field: land(S17_1, S18_1) gives the button sbS17_1, puts the
    // country's LKZ into DBEditS17_1 and then moves the focus to DBEditS18_1. Unlike the other
    // bindings it also names LKZ as the index.
    const auto land = [&](const QString &feld, const QString &danach) {
        return Auswahlbindung{.knopf = u"sb"_s + feld,
                              .auswahl = u"AuswahlLand"_s,
                              .nebenSteuerelement = u"DBEdit"_s + feld,
                              .index = u"LKZ"_s,
                              .zuordnungen = {{u"DBEdit"_s + feld, {u"LKZ"_s}}},
                              .fokus = ziel,
                              .fokusZiel = u"DBEdit"_s + danach};
    };
    // The same pattern for pickers that hand over one column, whose name is passed as quelle.
    // Inside this function the name hides the helper spalte used for the column headings.
    const auto spalte = [&](const QString &feld, const QString &auswahl, const QString &quelle, const QString &danach) {
        return Auswahlbindung{.knopf = u"sb"_s + feld,
                              .auswahl = auswahl,
                              .nebenSteuerelement = u"DBEdit"_s + feld,
                              .zuordnungen = {{u"DBEdit"_s + feld, {quelle}}},
                              .fokus = ziel,
                              .fokusZiel = u"DBEdit"_s + danach};
    };
    // The goods number picker is the one that fills several boxes: its two lists stand in the same
    // order, five number parts for S27_1 to S27_5, then three description lines for S16_1 to
    // S16_3. A column added to one list needs its partner at the same place in the other. Its
    // focus goes on to S17_1.
    return {
        Auswahlbindung{.knopf = u"sbS9_1"_s,
                       .auswahl = u"AuswahlAnmeldung"_s,
                       .nebenSteuerelement = u"DBEditS9_1"_s,
                       .zuordnungen = {{u"DBEditS9_1"_s, {u"Anmeldung"_s}}},
                       .fokus = ziel,
                       .fokusZiel = u"DBEditS10_1"_s},
        land(u"S14_1"_s, u"S14_2"_s),
        Auswahlbindung{.knopf = u"sbS16"_s,
                       .auswahl = u"AuswahlWarennummer"_s,
                       .nebenSteuerelement = u"DBEditS16_1"_s,
                       .zuordnungen =
                           zeilenweise({u"waren"_s, u"Waren2"_s, u"Waren3"_s, u"Waren4"_s, u"Waren5"_s, u"bez1"_s,
                                        u"bez2"_s, u"bez3"_s},
                                       {u"DBEditS27_1"_s, u"DBEditS27_2"_s, u"DBEditS27_3"_s, u"DBEditS27_4"_s,
                                        u"DBEditS27_5"_s, u"DBEditS16_1"_s, u"DBEditS16_2"_s, u"DBEditS16_3"_s}),
                       .fokus = ziel,
                       .fokusZiel = u"DBEditS17_1"_s},
        land(u"S17_1"_s, u"S18_1"_s),
        spalte(u"S18_1"_s, u"AuswahlBundesland"_s, u"Ulandi"_s, u"S19_1"_s),
        Auswahlbindung{.knopf = u"sbS19_1"_s,
                       .auswahl = u"AuswahlContainer"_s,
                       .nebenSteuerelement = u"DBEditS19_1"_s,
                       .zuordnungen = {{u"DBEditS19_1"_s, {u"Container"_s}}},
                       .fokus = ziel,
                       .fokusZiel = u"DBEditS20_1"_s},
        spalte(u"S20_1"_s, u"AuswahlLieferbedingung"_s, u"Lieferb"_s, u"S21_1"_s),
        land(u"S21_1"_s, u"S22_1"_s),
        land(u"S22_2"_s, u"S23_1"_s),
        spalte(u"S23_1"_s, u"AuswahlGeschaeftsart"_s, u"geart"_s, u"S24_1"_s),
        spalte(u"S24_1"_s, u"AuswahlVerkehrszweig"_s, u"Vkzweig"_s, u"S25_1"_s),
        spalte(u"S25_1"_s, u"AuswahlVerkehrszweig"_s, u"Vkzweig"_s, u"S26_1"_s),
        spalte(u"S26_1"_s, u"AuswahlZollstelle"_s, u"zollst"_s, u"S27_1"_s),
    };
}
