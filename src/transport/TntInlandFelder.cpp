/*
 * Describes the entry form of the TNT domestic consignment note as plain data. Small builders make
 * one edit, caption or flag each, and a function for each part of the paper form strings them
 * together. TntInlandFelder joins those parts, left column first, and the order of the list is the
 * tab order. A field with nebenVorigem set continues the row of the field before it, and one
 * without it starts a new row. The first field of a box carries the box's place on the paper. The
 * field names T1_1 to T10_7 match the ones the print writes.
 */
#include "transport/TntInland.h"

#include "transport/TntLogo.h"

using namespace Qt::StringLiterals;

namespace {

// The captions before the address lines are as wide as an edit of so many
// characters, so the lines of a block start one under the other.
constexpr int tntInlandVorspann = 10;

// An edit bound to a field of the record. With `neben` left false it opens a new row; `platz` is
// passed only by the field that opens a box.
Eingabefeld tntInlandEdit(const QString &name, const QString &feld, const QString &kasten, const QString &hilfe,
                          bool neben = false, const Papierplatz &platz = {})
{
    // Designated initialisers have to follow the order in which Eingabefeld declares its members,
    // here and in the builders below; members not named keep their defaults.
    return {.steuerelement = name, .feld = feld, .kasten = kasten, .platz = platz, .hilfe = hilfe,
            .nebenVorigem = neben};
}

// Text without a field of the record behind it. `zeichen` is passed as tntInlandVorspann where the
// edits of several rows have to line up and stays 0 elsewhere.
Eingabefeld tntInlandCaption(const QString &label, const QString &kasten, const QString &titel, bool neben = false,
                             int zeichen = 0, const Papierplatz &platz = {})
{
    // No `.feld` is set, so the name only serves to address the caption, for instance as a flag's
    // partner or as a row of a table.
    return {.steuerelement = label, .kasten = kasten, .platz = platz, .art = Feldart::Beschriftung,
            .nebenVorigem = neben, .beschriftung = titel, .maxZeichen = zeichen};
}

// A caption in bold.
Eingabefeld tntInlandFett(const QString &label, const QString &kasten, const QString &titel, bool neben = false)
{
    // The title is put between the tags as it stands, without escaping, so it has to be plain text
    // free of markup characters.
    return {.steuerelement = label, .kasten = kasten, .art = markup(), .nebenVorigem = neben,
            .beschriftung = u"<b>%1</b>"_s.arg(titel)};
}

// A flag, white on navy while focused together with its partner captions.
Eingabefeld tntInlandFlagge(const QString &name, const QString &feld, const QString &kasten, const QString &hilfe,
                            const QString &titel = {}, const QStringList &partner = {}, bool neben = false,
                            const Papierplatz &platz = {})
{
    // `partner` holds control names, not texts: each has to be spelled exactly like the caption it
    // means, which may come later in the list.
    return {.steuerelement = name, .feld = feld, .kasten = kasten, .platz = platz, .hilfe = hilfe,
            .art = fokusmarke(Feldart::Kontrollkaestchen, partner), .nebenVorigem = neben, .beschriftung = titel};
}

// An address block as the paper form has it: the company on one or two
// lines, the street, postcode and place on one line, contact person and
// telephone on the next, each line behind its caption. Its fields are
// numbered on from `erstesFeld`; the controls and help texts come in the
// fields' order.
struct TntInlandAnschrift
{
    // Becomes the digit in the control and field names: 2 gives lbl2_Strasse and T2_1.
    int nummer;
    QString kasten;
    // Without a value the box's own title is left alone, as for the sender, whose box is opened
    // before the block.
    std::optional<QString> titel; // where it differs from the box's name
    Papierplatz platz;            // where it is not given before the block
    // 1 for a block that starts its box, 2 for the sender, because T1_1 is already taken by the
    // customer number.
    int erstesFeld;
    // The company lines come first, then street, postcode, place, contact person and telephone. At
    // least these last five must be there, and `hilfen` needs an entry for each control, since
    // both lists are read with the same index.
    QStringList steuerelemente;
    QStringList hilfen;
};

// Builds a block from its lists alone: the count of controls decides how many company lines there
// are, and the position in the list decides the field number.
QList<Eingabefeld> tntInlandAnschrift(const TntInlandAnschrift &anschrift)
{
    // The first arg() fills the lower marker and leaves %2 open, so each later label.arg()
    // completes a fresh copy, such as lbl3_Ort.
    const QString label = u"lbl%1_%2"_s.arg(anschrift.nummer);
    const QString &kasten = anschrift.kasten;
    // Whatever exceeds the five fixed entries is a company line: six controls in block 2 give one
    // line, seven in blocks 1, 3 and 4 give two.
    const int firmenzeilen = int(anschrift.steuerelemente.size()) - 5;
    // `zeile` counts entries of the lists, not rows on the form. In the sender's block entry 0
    // becomes T1_2 and entry 6 becomes T1_8. Each edit stands beside the caption appended just
    // before it.
    auto edit = [&](int zeile) {
        return tntInlandEdit(anschrift.steuerelemente[zeile],
                             u"T%1_%2"_s.arg(anschrift.nummer).arg(anschrift.erstesFeld + zeile), kasten,
                             anschrift.hilfen[zeile], true);
    };
    // A second company line still gets a caption, empty but of the same width, so that its edit
    // starts under the first one.
    QList<Eingabefeld> felder;
    for (int zeile = 0; zeile < firmenzeilen; ++zeile)
        felder << tntInlandCaption(label.arg(u"Firma%1"_s.arg(zeile + 1)), kasten, zeile == 0 ? u"Firma:"_s : QString(),
                                   false, tntInlandVorspann)
               << edit(zeile);
    // Entries after the company lines are addressed relative to `firmenzeilen`: with two company
    // lines the street is entry 2 and the telephone entry 6. Place and telephone captions continue
    // their row and therefore take no fixed width.
    felder << tntInlandCaption(label.arg(u"Strasse"_s), kasten, u"Strasse:"_s, false, tntInlandVorspann)
           << edit(firmenzeilen) << tntInlandCaption(label.arg(u"PLZ"_s), kasten, u"PLZ:"_s, false, tntInlandVorspann)
           << edit(firmenzeilen + 1) << tntInlandCaption(label.arg(u"Ort"_s), kasten, u"Ort:"_s, true)
           << edit(firmenzeilen + 2)
           << tntInlandCaption(label.arg(u"Ansprechpartner"_s), kasten, u"Anspr.-P.:"_s, false, tntInlandVorspann)
           << edit(firmenzeilen + 3) << tntInlandCaption(label.arg(u"Telefon"_s), kasten, u"Tel:"_s, true)
           << edit(firmenzeilen + 4);
    // Title and place belong to the field that opens the box, which is the first caption here. For
    // the sender both are empty, because the customer number's caption already carries the place.
    felder[0].kastentitel = anschrift.titel;
    felder[0].platz = anschrift.platz;
    return felder;
}

// The four addresses down the left; the sender's customer number heads the
// first.
QList<Eingabefeld> tntInlandAdressen()
{
    // The name ties the customer number and the sender's block to one box, so both have to use
    // this same string.
    const QString absender = u"1. Absenderadresse"_s;
    const QString firma1 = u"1. Absenderadresse (Firmenname)"_s;
    const QString firma3 = u"3. Empfängeradresse (Firma)"_s;
    const QString firma4 = u"4. Auslieferadresse (Firma)"_s;
    // Control names do not follow the field order everywhere: T4_1 belongs to DBEdit15, while T4_2
    // to T4_7 run from DBEdit23 to DBEdit28. The four places adjoin down the column, each starting
    // where the one above ends, at 330, 550 and 800.
    const TntInlandAnschrift anschriften[] = {
        {2, u"2. Abholadresse"_s, u"2. Abholadresse (nur wenn abweichend von Absenderadresse)"_s,
         {150, 330, 1200, 550}, 1,
         {u"DBEdit9"_s, u"DBEdit10"_s, u"DBEdit11"_s, u"DBEdit12"_s, u"DBEdit13"_s, u"DBEdit14"_s},
         {u"2. Abholadresse (Firma)"_s, u"2. Abholadresse (Strasse"_s, u"2. Abholadresse (Postleitzahl)"_s,
          u"2. Abholadresse (Ort)"_s, u"2. Abholadresse (Ansrechpartner)"_s, u"2. Abholadresse (Telefon-Nr.)"_s}},
        {3, u"3. Empfängeradresse"_s,
         u"3. Empfängeradresse (Falls abweich. Auslieferadresse, unter Pkt. 4 angeben)"_s, {150, 550, 1200, 800}, 1,
         {u"DBEdit16"_s, u"DBEdit17"_s, u"DBEdit18"_s, u"DBEdit19"_s, u"DBEdit20"_s, u"DBEdit21"_s, u"DBEdit22"_s},
         {firma3, firma3, u"3. Empfängeradresse (Strasse)"_s, u"3. Empfängeradresse (Postleitzahl)"_s,
          u"3. Empfängeradresse (Ort)"_s, u"3. Empfängeradresse (Ansprechpartner)"_s,
          u"3. Empfängeradresse (Telefon-Nr.)"_s}},
        {4, u"4. Auslieferadresse"_s, u"4. Auslieferadresse (nur wenn abweichend von Empfängeradresse)"_s,
         {150, 800, 1200, 1060}, 1,
         {u"DBEdit15"_s, u"DBEdit23"_s, u"DBEdit24"_s, u"DBEdit25"_s, u"DBEdit26"_s, u"DBEdit27"_s, u"DBEdit28"_s},
         {firma4, firma4, u"4. Auslieferadresse (Strasse)"_s, u"4. Auslieferadresse (Postleitzahl)"_s,
          u"4. Auslieferadresse (Ort)"_s, u"4. Auslieferadresse (Ansprechpartner)"_s,
          u"4. Auslieferadresse (Telefon-Nr.)"_s}},
    };
    QList<Eingabefeld> felder{
        tntInlandCaption(u"lbl1_KdNr"_s, absender, u"Kd. Nr.:"_s, false, tntInlandVorspann, {150, 60, 1200, 330}),
        tntInlandEdit(u"DBEdit1"_s, u"T1_1"_s, absender, u"1. Absenderadresse (Kunden-Nr.)"_s, true),
    };
    // Field numbers start at 2 and title and place stay unset, since this continues the box opened
    // above.
    felder << tntInlandAnschrift(
        {1, absender, std::nullopt, {}, 2,
         {u"DBEdit2"_s, u"DBEdit3"_s, u"DBEdit4"_s, u"DBEdit5"_s, u"DBEdit6"_s, u"DBEdit7"_s, u"DBEdit8"_s},
         {firma1, firma1, u"1. Absenderadresse (Strasse)"_s, u"1. Absenderadresse (Postleitzahl)"_s,
          u"1. Absenderadresse (Ort)"_s, u"1. Absenderadresse (Ansprechpartner)"_s,
          u"1. Absenderadresse (Telefon-Nr.)"_s}});
    // Appended after the sender, so that the tab order runs through boxes 1 to 4.
    for (const TntInlandAnschrift &anschrift : anschriften)
        felder << tntInlandAnschrift(anschrift);
    return felder;
}

// Boxes 5 to 7 and the date under them, down the left column.
QList<Eingabefeld> tntInlandHinweise()
{
    // Shared by the five fields of box 6, which form two rows: the flag with its caption, then the
    // customer number behind its question.
    const QString sechs = u"6. Rechnung an Empfänger"_s;
    const QString datum = u"Datum"_s;
    return {
        tntInlandEdit(u"DBEdit29"_s, u"T5"_s, u"5. Besondere Hinweise"_s, u"5. Besondere Hinweise"_s, false,
                      {150, 1060, 1200, 1150}),
        tntInlandFlagge(u"DBCheckBox1"_s, u"T6_1"_s, sechs, u"6. Rechnung an Empfänger (Bitte Ankreutzen)"_s, {},
                        {u"lblAnkreuzen"_s}, false, {150, 1150, 1200, 1240}),
        tntInlandCaption(u"lblAnkreuzen"_s, sechs, u"Bitte ankreutzen"_s, true),
        tntInlandCaption(u"lblKundenNummer"_s, sechs, u"Falls vorhanden Kunden- Nummer des Empfängers"_s),
        tntInlandEdit(u"DBEdit30"_s, u"T6_2"_s, sechs, u"6. Rechnung an Empfänger (Kunden-Nr. falls vorhanden)"_s,
                      true),
        mitKastentitel(tntInlandEdit(u"DBEdit31"_s, u"T7"_s, u"7. Kundeninformation"_s, u"7. Kundeninformation"_s,
                                        false, {150, 1240, 1200, 1340}),
                          u"7. Kundeninformation (erscheint auf Ihrer Rechnung)"_s),
        mitKastentitel(tntInlandCaption(u"lblDatum"_s, datum, datum, false, 0, {150, 1340, 1200, 1480}), QString()),
        tntInlandEdit(u"DBEdit32"_s, u"Datum"_s, datum, datum, true),
    };
}

// The services as a table, a row per service: the documents box captioned
// with the service, the goods box beside it; the extra services and the
// insurance in a column of their own.
QList<Eingabefeld> tntInlandService()
{
    const QString service = u"8a.. Service"_s;
    const QString extras = u"8. Zusatzleistungen"_s;
    // A row of the service table as string literals; QString::fromUtf16 without a length reads up
    // to the terminating zero and copies the text.
    struct Dienst
    {
        const char16_t *dokumente;
        const char16_t *waren;
        const char16_t *feld;
        const char16_t *titel;
        const char16_t *hilfeDokumente;
        const char16_t *hilfeWaren;
    };
    // The rows appear in this order. The last one uses DBCheckBox21 and DBCheckBox22, outside the
    // run of 2 to 11, so the names are listed rather than computed.
    const Dienst dienste[] = {
        {u"DBCheckBox2", u"DBCheckBox7", u"T8_1", u"Premium Express", u"Premium Express für Dokumente",
         u"Premium Express für Waren"},
        {u"DBCheckBox3", u"DBCheckBox8", u"T8_2", u"  8:00 Express", u"8:00 Uhr Express für Dokumente",
         u"8:00 Uhr Express für Waren"},
        {u"DBCheckBox4", u"DBCheckBox9", u"T8_3", u"  9:00 Express", u"9:00 Uhr Express für Dokumente",
         u"9:00 Uhr Express für Waren"},
        {u"DBCheckBox5", u"DBCheckBox10", u"T8_4", u"10:00 Express", u"10:00 Uhr Express für Dokumente",
         u"10:00 Uhr Express für Waren"},
        {u"DBCheckBox6", u"DBCheckBox11", u"T8_5", u"12:00 Express", u"12:00 Uhr Express für Dokumente",
         u"12:00 Uhr Epress für Waren"},
        {u"DBCheckBox21", u"DBCheckBox22", u"T8_6", u"Übernacht Express", u"Übernacht Express für Dokumente",
         u"Übernacht Express für Waren"},
    };
    // The two headings form the first row of the table, above the column of documents boxes and
    // the column of goods boxes.
    QList<Eingabefeld> felder{
        mitKastentitel(
            tntInlandCaption(u"lblDokumente"_s, service, u"Dokumente"_s, false, 0, {1200, 370, 1900, 760}),
            u"8a.. Service (Bitte wählen SIe den gewünschten Service)"_s),
        tntInlandCaption(u"lblWaren"_s, service, u"Waren"_s, true),
    };
    // Only the documents box shows the service's title; the goods box continues the row without a
    // caption and is told apart by its help text.
    for (const Dienst &dienst : dienste) {
        // The suffix picks the column: T8_3_1 is the 9:00 service for documents, T8_3_2 the same
        // for goods. The print puts its crosses by the same names.
        const QString feld = QString::fromUtf16(dienst.feld);
        felder << tntInlandFlagge(QString::fromUtf16(dienst.dokumente), feld + u"_1"_s, service,
                                  QString::fromUtf16(dienst.hilfeDokumente), QString::fromUtf16(dienst.titel))
               << tntInlandFlagge(QString::fromUtf16(dienst.waren), feld + u"_2"_s, service,
                                  QString::fromUtf16(dienst.hilfeWaren), {}, {}, true);
    }
    // Names the first control of each row, the headings included. This happens before the extra
    // services are appended, so they stay out of the table; a new service needs its documents box
    // added here as well.
    felder = mitGleichenSpalten(felder, {u"lblDokumente"_s, u"DBCheckBox2"_s, u"DBCheckBox3"_s, u"DBCheckBox4"_s,
                                         u"DBCheckBox5"_s, u"DBCheckBox6"_s, u"DBCheckBox21"_s});

    const QString abholung = u"Abholung Samstag"_s;
    felder << mitKastentitel(tntInlandFlagge(u"DBCheckBox12"_s, u"T8_7_1"_s, extras, u"Zustellung am Samstag"_s,
                                                u"Zustellung Samstag"_s, {}, false, {1900, 370, 2300, 760}),
                                QString())
           << tntInlandFlagge(u"DBCheckBox13"_s, u"T8_7_2"_s, extras, u"Spätabholung"_s, u"Spätabholung"_s)
           << tntInlandFlagge(u"DBCheckBox14"_s, u"T8_7_3"_s, extras, u"Abholung Samstags"_s, abholung)
           << tntInlandFlagge(u"DBCheckBox15"_s, u"T8_7_4"_s, extras, u"Selbstabholer"_s, u"Sebstabholer"_s);
    // One list supplies both the flag's partners and the names of the three captions below, so the
    // two cannot drift apart. The question is split over three rows, the first beside the flag.
    const QStringList versicherung{u"lblPraemie"_s, u"lblHoehe"_s, u"lblErwuenscht"_s};
    felder << tntInlandFlagge(u"DBCheckBox16"_s, u"T8_8_1"_s, extras,
                              u"Prämienpflichtige Höhenversicherung erwünscht? (J/N)"_s, {}, versicherung)
           << tntInlandFett(versicherung[0], extras, u"Prämienpflichtige"_s, true)
           << tntInlandFett(versicherung[1], extras, u"Höhenversicherung"_s)
           << tntInlandFett(versicherung[2], extras, u"erwünscht?"_s)
           << tntInlandCaption(u"lblWaehrung"_s, extras, u"Währung:"_s, false, tntInlandVorspann)
           << tntInlandEdit(u"DBEdit33"_s, u"T8_8_2"_s, extras, u"8b. Sertvice (Währung)"_s, true)
           << tntInlandCaption(u"lblWarenwert"_s, extras, u"Warenwert:"_s, false, tntInlandVorspann)
           << tntInlandEdit(u"DBEdit34"_s, u"T8_8_3"_s, extras, u"(b. Service (Warenwert)"_s, true);
    return felder;
}

// Both flags stand in one row with the captions they light up together with: lblGefahrgut comes
// before its flag and lblBegrenzt before the other. The notice gets a row of its own.
QList<Eingabefeld> tntInlandGefahrgut()
{
    const QString kasten = u"9. Gefahtgut"_s;
    return {
        mitKastentitel(tntInlandCaption(u"lblGefahrgut"_s, kasten, u"Gefahrgut"_s, false, 0, {1200, 760, 2300, 880}),
                          u"9. Gefahtgut (Bitte angeben)"_s),
        tntInlandFlagge(u"DBCheckBox17"_s, u"T9_1"_s, kasten, u"9. Gefahrgut (Gefahrgut gemäß Anlage ADR)"_s,
                        u"gem. Anlage ADR"_s, {u"lblGefahrgut"_s}, true),
        tntInlandCaption(u"lblBegrenzt"_s, kasten, u"Begrenzte Menge"_s, true),
        tntInlandFlagge(u"DBCheckBox18"_s, u"T9_2"_s, kasten, u"9. Gefahrgut (Begrenzte Menge)"_s, u"(LQ-a.-Rn.)"_s,
                        {u"lblBegrenzt"_s}, true),
        tntInlandCaption(u"lblGefahrgutHinweis"_s, kasten,
                         u"Wenn Ihre Sendung Gefahtgut enthält informieren Sie bitte unsere Sendungsannahme"_s),
    };
}

// The goods as a table: four lines under the column heads, the totals
// under them, the loading aids at the foot.
QList<Eingabefeld> tntInlandWare()
{
    const QString kasten = u"10. Ware"_s;
    const QString hilfe = u"10. Ware (%1)"_s;
    // `spalten` completes the help texts and `koepfe` gives the visible heads. Both run over the
    // same six columns and must keep the same length and order, because one index reads both.
    const QStringList spalten{u"Warenbezeichnung"_s, u"Anzahl Packstücke"_s, u"Gewicht in KG"_s,
                              u"Länge in cm"_s,      u"Breite in cm"_s,      u"Höhe in cm"_s};
    const QStringList koepfe{
        u"Warenbezeichnung"_s, u"Anzahl Packstücke"_s, u"Gewicht Kilo"_s, u"Länge"_s, u"Breite"_s, u"Höhe"_s};
    // Three empty captions fill the first columns, so that the heading for the dimensions stands
    // over the fourth, the length.
    QList<Eingabefeld> felder{
        tntInlandCaption(u"lblWareLeer1"_s, kasten, {}, false, 0, {1200, 880, 2300, 1360}),
        tntInlandCaption(u"lblWareLeer2"_s, kasten, {}, true),
        tntInlandCaption(u"lblWareLeer3"_s, kasten, {}, true),
        tntInlandCaption(u"lblAbmessungen"_s, kasten, u"Abmessungen"_s, true),
    };
    // Only the first head starts a row; the others continue it.
    for (int spalte = 0; spalte < koepfe.size(); ++spalte)
        felder << tntInlandCaption(u"lblWareKopf%1"_s.arg(spalte + 1), kasten, koepfe[spalte], spalte > 0);
    // DBEdit35 to DBEdit58, line by line, each named by its column's head.
    for (int zeile = 0; zeile < 4; ++zeile) {
        // Six columns to a line, matching the factor 6 in the control number; another column would
        // shift the names of all later lines.
        for (int spalte = 0; spalte < spalten.size(); ++spalte) {
            felder << tntInlandEdit(u"DBEdit%1"_s.arg(35 + 6 * zeile + spalte),
                                    u"T10_%1_%2"_s.arg(zeile + 1).arg(spalte + 1), kasten, hilfe.arg(spalten[spalte]),
                                    spalte > 0);
            // last() is the edit just appended, so this has to come before anything else is added.
            felder.last().bezeichnung = koepfe[spalte];
        }
    }
    felder << tntInlandCaption(u"lblGesamt"_s, kasten, u"Gesamt Gewicht"_s)
           << tntInlandEdit(u"DBEdit59"_s, u"T10_5_2"_s, kasten, hilfe.arg(u"Summe Packstücke"_s), true);
    // The total of packages stands in their column and goes by its head.
    felder.last().bezeichnung = koepfe[1];
    // The empty caption takes the length column and the volume's caption the width column, which
    // puts the volume itself in the sixth, under the height.
    felder << tntInlandEdit(u"DBEdit60"_s, u"T10_5_3"_s, kasten, hilfe.arg(u"Gesamt Gewicht)"_s), true)
           << tntInlandCaption(u"lblWareLeer4"_s, kasten, {}, true)
           << tntInlandCaption(u"lblVolumen"_s, kasten, u"Volumen"_s, true)
           << tntInlandEdit(u"DBEdit61"_s, u"T10_5_6"_s, kasten, hilfe.arg(u"Volumen"_s), true)
           << tntInlandCaption(u"lblLadehilfsmittel"_s, kasten, u"Ladehilfsmittel, kein Tausch"_s)
           << tntInlandFlagge(u"DBCheckBox19"_s, u"T10_6"_s, kasten, u"10. Europaletten"_s, u"Europaletten"_s, {}, true)
           << tntInlandFlagge(u"DBCheckBox20"_s, u"T10_7"_s, kasten, hilfe.arg(u"Gitterboxen"_s), u"Gitterboxen"_s, {},
                              true)
           << tntInlandCaption(u"lblAusnahme"_s, kasten, u"Ausnahme siehe Rückseite/AGB"_s);
    // Names one control from each row of the table, from the heading over the dimensions to the
    // totals, with DBEdit35, 41, 47 and 53 opening the four lines of goods. The loading aids and
    // the notice below are not named.
    return mitGleichenSpalten(felder, {u"lblAbmessungen"_s, u"lblWareKopf1"_s, u"DBEdit35"_s, u"DBEdit41"_s,
                                       u"DBEdit47"_s, u"DBEdit53"_s, u"DBEdit59"_s});
}

} // namespace

// The boxes of the consignment note in tab order, each at its place on the
// paper form: the four addresses, special instructions, invoicing, customer
// information and the date down the left, services, insurance, dangerous
// goods and goods down the right. The control names are stored in Memo_171
// (the fixed fields), so they stay as they are.
QList<Eingabefeld> TntInlandFelder()
{
    // The headings of the paper form: white bold text on red.
    return mitTitelstil(
        tntInlandAdressen() + tntInlandHinweise() + tntInlandService() + tntInlandGefahrgut() + tntInlandWare(),
        {.fett = true, .farbe = Qt::white, .hintergrund = Qt::red});
}

// The carrier's letters in three framed boxes, red bold Arial.
QList<Formschmuck> TntInlandSchmuck()
{
    // The place fills the top of the right column: it starts level with the sender's box at 60 and
    // ends at 370, where the services begin.
    return {tntLogo(u"pnlTnt"_s, {1200, 60, 2300, 370},
                    {.schrift = u"Arial"_s, .punkte = 26, .fett = true, .farbe = Qt::red})};
}
