/*
 * Supplies the discharge notice's entry form and position form as plain data: the texts above the
 * boxes, the fields in tab order with their places on the paper, and what a lookup writes into
 * which control. Three small helpers build text boxes and ticks, so that control names follow from
 * field names. The lookups refer to those control names and to the button names given with the
 * fields, both as bare strings; a name changed in one list has to be changed in the other. Places
 * are left, top, right, bottom in 0.1 mm.
 */
#include "sad_import_transit/Abmeldung.h"

#include "common/eingabe/Feldreihen.h"

using namespace Qt::StringLiterals;

namespace {

// The control name is the field name behind a fixed prefix: F2 becomes DBEditF2.
// AbmeldungAuswahlen spells such names out, and the fixed fields are stored under them, so another
// prefix would cut both ties.
QString abmeldungEdit(const QString &feld)
{
    return u"DBEdit"_s + feld;
}

// No box of the notice writes help into the status bar.
Eingabefeld abmeldungZeile(const QString &feld, const QString &kasten, const Papierplatz &platz = {},
                           const QString &auswahl = {})
{
    return {.steuerelement = abmeldungEdit(feld), .feld = feld, .kasten = kasten, .platz = platz,
            .auswahl = auswahl};
}

// Ticks take the prefix DBCheck instead of DBEdit. With nebenVorigem the tick shares the row of
// the entry before it, so it depends on its position in the list: moving or removing its neighbour
// changes what it stands beside.
Eingabefeld abmeldungKreuz(const QString &feld, const QString &kasten, const QString &beschriftung,
                           const Papierplatz &platz = {}, bool nebenVorigem = false)
{
    return {.steuerelement = u"DBCheck"_s + feld, .feld = feld, .kasten = kasten, .platz = platz,
            .art = Feldart::Kontrollkaestchen, .nebenVorigem = nebenVorigem, .beschriftung = beschriftung};
}

// Title of the whole left-hand customs-office column: all six F0_2 rows pass this same text, which
// is what puts them into one box. The line break is part of the title.
const QString abmeldungBeendigung = u"Zollstelle für die Beendigung des \nVerfahrens"_s;
const QString abmeldungUeberwachung = u"Überwachungszollstelle"_s;

} // namespace

QString AbmeldungKopfzeile()
{
    return u"Zutreffendes ankreuzen  X oder ausfüllen"_s;
}

// The first entry is one string with a line break inside, not two entries. It is the heading, set
// larger than the rest, and AbmeldungSchmuck and AbmeldungHaken both use it as the title of the
// box, so the heading has to stay first.
QStringList AbmeldungTitel()
{
    return {u"Abmeldung von Waren aus der\naktiven Veredelung"_s,
            u"Hinweis nach §13 Abs. 3 Bundesdatenschutzgesetz"_s,
            u"Zu den Angeben in diesem Vordruck sind sSie nach Artikel"_s,
            u"578 der Verordnung (EWG) Nr. 2454/93 (Zollkodex-Durch-"_s,
            u"führungsverordnung) verpflichtet."_s};
}

QStringList AbmeldungFussnoten()
{
    return {u"1) Waren unterschiedlicher Art und Beschaffenheit sind getrennt abzumelden."_s,
            u"2) Hier sind -- getrennt -- die Mengen anzugeben, die"_s,
            u"     --zum Herstellen der Veredelungserzeugnisse erforderlich gewesen sind,"_s,
            u"     --in den Veredelungserzeugnissen enthalten sind."_s,
            u"3) Nicht auszufüllen, wenn ein Abrechnungsschlüssel festgestellt ist."_s,
            u"4) Hier können weitere Erklärungen (z.B. bei Veredelung mit Produktionshilfsmitteln) abgegeben"_s,
            u"    oder Besonderheiten z.B. Gestellung unveredelter Waren) vermerkt werden."_s};
}

// The top line, the title with the data-protection note (framed, the title
// larger) and the footnotes of form 0243, above the boxes.
QList<Formschmuck> AbmeldungSchmuck()
{
    // The list is still empty only when the first line is added, so the heading alone gets size 4
    // and bold; the four lines of the note keep the default style.
    QList<Schmuckzeile> titel;
    for (const QString &zeile : AbmeldungTitel())
        titel << Schmuckzeile{zeile, titel.isEmpty() ? Stil{.groesser = 4, .fett = true} : Stil{}};
    QList<Schmuckzeile> fussnoten;
    for (const QString &zeile : AbmeldungFussnoten())
        fussnoten << Schmuckzeile{zeile};
    // The same three names, rectangles and box titles appear in
    // AbmeldungHaken::eingabeformularGebaut, which builds these parts as widgets. A place or title
    // changed here has to be changed there as well.
    return {{.name = u"lblKopfzeile"_s,
             .platz = {170, 100, 2020, 150},
             .zeilen = {{AbmeldungKopfzeile()}},
             .kasten = AbmeldungKopfzeile()},
            {.name = u"lblTitel"_s,
             .platz = {170, 150, 980, 520},
             .zeilen = titel,
             .rahmen = true,
             .kasten = AbmeldungTitel().first()},
            {.name = u"lblFussnoten"_s,
             .platz = {170, 520, 2020, 740},
             .zeilen = fussnoten,
             .kasten = u"Fußnoten"_s}};
}

// The notice in tab order, each box at its place on form 0243 as the print
// fills it (0.1 mm): the two customs-office columns row by row, the holder
// and the permission, the goods positions, the ticks of boxes 5 to 7, the
// remarks and the signature with the attachments. F9 opens the lookup of
// the column or box it is pressed in.
QList<Eingabefeld> AbmeldungFelder()
{
    using feldreihen::reiheNachFeld;
    using feldreihen::zeilen;
    // Each title is used word for word by every field of its box, so it is kept in one constant: a
    // differing letter would name a different box.
    const QString k1 = u"1. Inhaber der Bewilligung (Name oder Firma, Anschrift, Bearbeiter, Telefon)"_s;
    const QString k2 = u"2. Bewilligung (Hauptzollamt, Datum, Geschäftszeichen)"_s;
    const QString k3 = u"3. Überwachende Zollstelle"_s;
    const QString k4 = u"4. WAREN"_s;
    const QString k5 = u"5."_s;
    const QString k6 = u"6. Die Waren sollen"_s;
    const QString k7 = u"7. Zum Herstellen der Veredelungserzeugnisse sind verwendet worden"_s;
    const QString k8 = u"8. Sonstiges"_s;
    const QString k9 = u"9. Ort, Datum, Unterschrift"_s;
    const QString anlagen = u"Anlagen"_s;

    QList<Eingabefeld> f;
    // The order of the list is the tab order, so the two columns alternate: F0_2_1, F0_3_1,
    // F0_2_2, F0_3_2 and so on. Only row 1 brings the rectangle of its column; rows 2 to 6 pass an
    // empty place and belong to the box through the title. Every row names the lookup button, so
    // F9 works in all six.
    for (int zeile = 1; zeile <= 6; ++zeile) {
        const bool erste = zeile == 1;
        f << abmeldungZeile(u"F0_2_%1"_s.arg(zeile), abmeldungBeendigung,
                            erste ? Papierplatz{980, 150, 1500, 520} : Papierplatz{}, u"BitBtn8"_s)
          << abmeldungZeile(u"F0_3_%1"_s.arg(zeile), abmeldungUeberwachung,
                            erste ? Papierplatz{1500, 150, 2020, 520} : Papierplatz{}, u"BitBtn9"_s);
    }
    // From here on the boxes touch: box 1 ends at 910 where box 2 begins, box 2 at 1030, box 3 at
    // 1110, box 4 at 1950. Moving one edge means moving the neighbour's too.
    f << zeilen(reiheNachFeld(u"F1_%1"_s, 1, 3), k1, {170, 740, 2020, 910}, {}, u"SpeedButton6"_s);
    f << abmeldungZeile(u"F2"_s, k2, {170, 910, 2020, 1030}) << abmeldungZeile(u"F3"_s, k3, {170, 1030, 2020, 1110});
    // Box 4 takes its place from this label; the position list after it has none and joins by the
    // same title. Neither has a field of the header. AbmeldungHaken finds the label by the name
    // lblSpalten.
    f << Eingabefeld{.steuerelement = u"lblSpalten"_s, .feld = {}, .kasten = k4, .platz = {170, 1110, 2020, 1950},
                     .art = beschriftung(),
                     .beschriftung = u"...Packstücke......Veredelungserzeugnisse......Menge der Einfuhrwaren......"
                                     u"Menge der verwendeten Zutaten......Verlust(Veredelungsschwund)"_s,
                     // The column line whole, as the paper has it.
                     .stil = {.ohneUmbruch = true}}
      << Eingabefeld{.steuerelement = u"DBGrid1"_s, .feld = {}, .kasten = k4, .art = positionslisteMitTabstopp(),
                     .quelle = Datenquelle::Positionen};
    // The numbers in the field names do not follow the boxes: F6_1_BOOL is box 5, F7_1, F6_2, F7_2
    // and F6_3 are box 6, and F8 is box 7. The print agrees, with F6_1_BOOL at 2000, inside 1950
    // to 2040.
    f << abmeldungKreuz(u"F6_1_BOOL"_s, k5, u"Die Waren sollen vorzeitig ausgeführt werden."_s,
                        {170, 1950, 2020, 2040});
    // Two rows of two ticks: F7_1 with F6_2 beside it, then F7_2 with F6_3. The print has the same
    // pairs, at 2090 and 2170.
    f << abmeldungKreuz(u"F7_1_BOOL"_s, k6, u"wiederausgeführt werden."_s, {170, 2040, 2020, 2210})
      << abmeldungKreuz(u"F6_2_BOOL"_s, k6, u"in das in der Zollanmeldung angegebene Zollverfahren überführt werden."_s,
                        {}, true)
      << abmeldungKreuz(u"F7_2_BOOL"_s, k6, u"vernichtet oder zerstört werden."_s)
      << abmeldungKreuz(u"F6_3_BOOL"_s, k6, u"in eineFreizone verbracht werden."_s, {}, true);
    f << abmeldungKreuz(u"F8_1_BOOL"_s, k7, u"die in das Verfahren übergeführten Einfuhrwaren selbst."_s,
                        {170, 2210, 2020, 2300})
      << abmeldungKreuz(u"F8_2_BOOL"_s, k7, u"Ersatzwaren"_s, {}, true);
    // Seven lines printed from 2340 in steps of 40 end at 2580, within the box's lower edge of
    // 2620; an eighth would reach that edge.
    f << zeilen(reiheNachFeld(u"F13_%1"_s, 1, 7), k8, {170, 2300, 2020, 2620}, {});
    // Signature and attachments share one strip, divided at 1280; the print starts them at 250 and
    // 1300, one on each side.
    f << zeilen(reiheNachFeld(u"F16_1_%1"_s, 1, 3), k9, {170, 2620, 1280, 2800}, {});
    f << zeilen(reiheNachFeld(u"F16_2_%1"_s, 1, 3), anlagen, {1280, 2620, 2020, 2800}, {});
    return f;
}

// A customs office's code and place into the first two lines of its
// column, then on to the next column (the supervising office: on to box 1);
// a customer's three name lines into box 1, then on to box 2.
QList<Auswahlbindung> AbmeldungAuswahlen()
{
    using A = Auswahlbindung;
    const QStringList zollstelle{u"Zollst"_s, u"Ort"_s};
    // The knopf of each binding must equal the lookup name the fields carry in AbmeldungFelder, as
    // BitBtn8 does for all F0_2 rows. The focus targets lead the user on from F0_2 to F0_3, then
    // F1 and F2.
    return {
        A{.knopf = u"BitBtn8"_s, .auswahl = u"AuswahlZollstelle"_s, .nebenSteuerelement = u"DBEditF0_2_1"_s,
          .zuordnungen = zeilenweise(zollstelle, {u"DBEditF0_2_1"_s, u"DBEditF0_2_2"_s}), .fokus = FokusDanach::Ziel,
          .fokusZiel = u"DBEditF0_3_1"_s},
        A{.knopf = u"BitBtn9"_s, .auswahl = u"AuswahlZollstelle"_s, .nebenSteuerelement = u"DBEditF0_3_1"_s,
          .zuordnungen = zeilenweise(zollstelle, {u"DBEditF0_3_1"_s, u"DBEditF0_3_2"_s}), .fokus = FokusDanach::Ziel,
          .fokusZiel = u"DBEditF1_1"_s},
        A{.knopf = u"SpeedButton6"_s, .auswahl = u"AuswahlKunde"_s, .nebenSteuerelement = u"DBEditF1_1"_s,
          .zuordnungen = zeilenweise({u"Name1"_s, u"Name2"_s, u"Name3"_s},
                                     {u"DBEditF1_1"_s, u"DBEditF1_2"_s, u"DBEditF1_3"_s}),
          .fokus = FokusDanach::Ziel, .fokusZiel = u"DBEditF2"_s},
    };
}

// One row: the position (read only) and its three boxes side by side.
QList<Eingabefeld> AbmeldungPositionFelder()
{
    using E = Eingabefeld;
    // Every field here has to name the positions as its source, POS included, since these columns
    // belong to the position and not to the header.
    const Datenquelle zeilen = Datenquelle::Positionen;
    // The controls are numbered, not named after their fields, so abmeldungEdit is not used. The
    // four places join without gaps from 0 to 2200, at 250, 1100 and 1650.
    return {
        E{.steuerelement = u"DBEdit1"_s, .feld = u"POS"_s, .kasten = u"Position"_s, .platz = {0, 0, 250, 100},
          .quelle = zeilen, .nurLesen = true},
        E{.steuerelement = u"DBEdit2"_s, .feld = u"F5_a_1"_s, .kasten = u"Veredelungserzeugnisse / unveredelte Waren"_s,
          .platz = {250, 0, 1100, 100}, .quelle = zeilen},
        E{.steuerelement = u"DBEdit3"_s, .feld = u"F5_b_1"_s, .kasten = u"Menge der Einfuhrwaren"_s,
          .platz = {1100, 0, 1650, 100}, .quelle = zeilen},
        E{.steuerelement = u"DBEdit4"_s, .feld = u"F5_c_1"_s, .kasten = u"Verlust (Schwund)"_s,
          .platz = {1650, 0, 2200, 100}, .quelle = zeilen},
    };
}
