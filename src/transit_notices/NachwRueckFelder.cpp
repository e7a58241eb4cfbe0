/*
 * Describes the entry form for the proof of returned goods as data: the list of boxes, the
 * selections behind its three buttons and the title panel. The parts are tied together by control
 * names. A box names the button that fills it, and the selection for that button names the edits
 * it writes to and where the focus goes next. Edits and check boxes are numbered in two separate
 * series, 1 to 32 and 1 to 18, so renumbering an edit means checking the selections as well. The
 * field names are those the print places on the paper.
 */
#include "transit_notices/Zollmitteilungen.h"

#include "common/eingabe/Feldreihen.h"

using namespace Qt::StringLiterals;

namespace {

using feldreihen::breit;
using feldreihen::edit;
using feldreihen::einzeiler;
using feldreihen::kaestchenMitBeschriftung;
using feldreihen::reihe;
using feldreihen::ueberschrift;
using feldreihen::zeilen;
using E = Eingabefeld;

// Each button name is used twice, at the box that offers it and at the selection it opens. The
// shared constant keeps the two equal; with different texts the box would point to a button that
// has no selection.
const QString rueckZollstelle = u"SpeedButton1"_s;
const QString rueckAusfuehrer = u"SpeedButton2"_s;
const QString rueckEmpfaenger = u"SpeedButton3"_s;

// Both helpers below take the control name from here, so a check box is named alike whether its
// text is a caption or a separate label.
QString rueckKaestchenName(int nummer)
{
    return u"DBCheckBox%1"_s.arg(nummer);
}

// A check box with its caption.
E rueckKaestchen(int nummer, const QString &feld, const QString &kasten, const QString &beschriftung,
            const QString &hilfe, const Papierplatz &platz = {}, bool nebenVorigem = false)
{
    // Uses the plain check box type, where the summary declaration uses jaNein(). The print of
    // this form looks for "True", so a change of type here has to be matched there.
    return {.steuerelement = rueckKaestchenName(nummer), .feld = feld, .kasten = kasten, .platz = platz, .hilfe = hilfe,
            .art = Feldart::Kontrollkaestchen, .nebenVorigem = nebenVorigem, .beschriftung = beschriftung};
}

// Gives a list and not a single entry, because the text becomes an entry of its own after the
// check box. The label is numbered by control and not by field: control 8 edits NaRue7_2 and its
// label is lblNaRue8, while NaRue8 has control 9 and the label lblNaRue9.
QList<E> rueckKaestchenMitText(int nummer, const QString &feld, const QString &kasten, const QString &text,
                          const QString &hilfe, const Papierplatz &platz = {}, bool schaltet = true,
                          int zeichen = 90)
{
    return kaestchenMitBeschriftung(rueckKaestchenName(nummer), u"lblNaRue%1"_s.arg(nummer), feld, kasten, text, hilfe,
                                    platz, schaltet, zeichen);
}

} // namespace

// The proof in tab order, each box at its place on the paper form as the
// print fills it.
QList<Eingabefeld> NachweisRueckwareneigenschaftFelder()
{
    const QString k4 = u"4. Die Waren sind ausgeführt worden"_s;
    // The trailing space is needed, since the hints of box 4 are made by appending the caption to
    // this text, as in h4 + "aus dem freien Verkehr".
    const QString h4 = u"Die Waren sind ausgeführt worden "_s;
    const QString h5 = u"Anläßlich der Ausfuhr der Waren sind Zoll und Einfuhrumsatzsteuer nicht erlassen oder "
                       u"erstattet worden."_s;
    const QString eust = u"Besondere Angaben für die Einfuhrumsatzsteuer nach Ausfuhr aus dem Inland"_s;
    const QString verbrauch = u"Besondere Angaben bei verbrauchsteuerpflichtigen Waren"_s;
    const QString k10 = u"10. Anläßlich der Ausfuhr der Waren"_s;
    const QString k12 = u"12. Anlaß der Wiedereinfuhr; ggf. Gründe für die Überschreitung der Wiedereinfuhrfrist"_s;
    const QString k14 = u"14. Die Waren sind außerhalb des Zollgebiets der Gemeinschaft wie folgt behandelt (z.B. "
                        u"bearbeitet, verarbeitet oder ausgebessert) worden; Anlaß der Behandlung"_s;
    const QString zugefuegt = u"Außerhalb des Zollgebiets der Gemeinschaft zugefügte Waren (Art, Menge)"_s;
    const QString k15 = u"15. Ort, Datum, Unterschrift"_s;
    const QString sonstige = u"Sonstige (z.B. Auskunftsblatt INF 3, Schriftverkehr)"_s;
    QList<Eingabefeld> f;

    // Takes edits 1 to 7. The box starts at x 1500, exactly where the title panel beside it ends,
    // and both fill the strip from 120 to 430.
    f << zeilen(reihe(1, u"ZollstelleNrDatum%1"_s, 1, 7), u"Zollstelle, Nr., Datum"_s, {1500, 120, 2000, 430},
                u"Zollstelle, Nr., Datum  - (hier besteht eine Übernahmemöglichkeit)"_s, rueckZollstelle);
    f << ueberschrift(u"lblAusfuhr"_s, u"Angaben über die Ausfuhr der Waren"_s, {150, 430, 2000, 470});
    // The edit numbers 8 and 9 of the next two boxes are repeated in the selections at the end,
    // where they decide which line the chosen customer is written to.
    f << einzeiler(8, u"NaRue1"_s, u"1. Ausführer (Name oder Firma, Anschrift)"_s,
               mitUebernahme(u"Ausführer (Name oder Firma, Anschrift)"_s), {150, 470, 2000, 590}, rueckAusfuehrer);
    f << einzeiler(9, u"NaRue2"_s, u"2. Empfänger (Name oder Firma, Anschrift)"_s,
               mitUebernahme(u"Empfänger (Name oder Firma, Anschrift)"_s), {150, 590, 2000, 680}, rueckEmpfaenger);
    f << einzeiler(10, u"NaRue3"_s, u"3. Zeitpunkt der Ausfuhr"_s, u"Zeitpunkt der Ausfuhr"_s, {150, 680, 2000, 770});
    // The second and fourth check boxes are set beside the one before them, which gives two rows
    // of two as on the paper. The first alone carries the rectangle of the whole box; the others
    // join it through the title k4.
    f << rueckKaestchen(1, u"NaRue4_1"_s, k4, u"aus dem freien Verkehr"_s, h4 + u"aus dem freien Verkehr"_s,
                   {150, 770, 2000, 940})
      << rueckKaestchen(2, u"NaRue4_2"_s, k4, u"aus der besonderen Verwendung"_s, h4 + u"aus der besonderen Verwendung"_s,
                   {}, true)
      << rueckKaestchen(3, u"NaRue4_3"_s, k4, u"nach aktiver Veredelung"_s, h4 + u"nach aktiver Veredelung"_s)
      << rueckKaestchen(4, u"NaRue4_4"_s, k4, u"im Rahmen einer passiven Veredelung"_s,
                   h4 + u"im Rahmen einer passiven Veredelung"_s, {}, true);
    // The text beside box 5's check box does not toggle it.
    f << rueckKaestchenMitText(5, u"NaRue5_1"_s, u"5."_s, h5, h5, {150, 940, 2000, 1030}, false);
    // Shares title and hint with the check box above and has no rectangle, so it adds a line to
    // box 5 and opens no new box. The print sets its text beside the cross.
    f << einzeiler(11, u"NaRue5_2"_s, u"5."_s, h5);
    // A box of its own whose title is the section heading, although its field is numbered with box
    // 6, which starts below it at 1130.
    f << einzeiler(12, u"NaRue6_1"_s, eust, eust, {150, 1030, 2000, 1130});
    const QString t6 = u"Die Waren sind vor ihrer Wiedereinfuhr nicht geliefert (nicht verkauft) worden."_s;
    f << rueckKaestchen(6, u"NaRue6_2"_s, u"6."_s, t6, t6, {150, 1130, 2000, 1200});
    f << rueckKaestchenMitText(7, u"NaRue7_1"_s, u"7."_s,
                          u"Die Waren sind im Rahmen einerr umsatzsteuerfreien Lieferung ausgeführt worden."_s,
                          u"Die Waren sind im Rahmen einer umsatzsteuerfreien Lieferung ausgeführt worden:"_s,
                          {150, 1200, 2000, 1290});
    const QString t7 = u"Derjenige, der die Lieferung bewirkt hat erhält die Waren zurück und ist hinsichtlich dieser "
                       u"Waren zum vollen Vorsteuerabzug berechtigt."_s;
    // The second check box of box 7; the empty rectangle leaves it in the one opened by NaRue7_1.
    f << rueckKaestchenMitText(8, u"NaRue7_2"_s, u"7."_s, t7, t7);
    const QString t8 = u"Die Waren sind im Ausland zu humanitären, karitativen oder erzieherischen Zwecken verwendet "
                       u"und im Rahmen der Steuervergütung von der Umsatzsteuer (einschließlich Einfuhrumsatzsteuer) "
                       u"entlastet worden."_s;
    f << rueckKaestchenMitText(9, u"NaRue8"_s, u"8."_s, t8, t8, {150, 1290, 2000, 1380});
    f << einzeiler(13, u"NaRue9_1"_s, verbrauch, verbrauch, {150, 1380, 2000, 1470});
    const QString t9 = u"Die Waren sind aus dem verbrauchsteuerrechtlich freien Verkehr ohne Inanspruchnahme einer "
                       u"Steuervergünstigung (Befreiung, Erlaß, Erstattung, Vergütung) aus dem Steuergebiet "
                       u"ausgeführt worden."_s;
    f << rueckKaestchenMitText(10, u"NaRue9_2"_s, u"9."_s, t9, t9, {150, 1470, 2000, 1560});
    f << ueberschrift(u"lblMarktordnung"_s, u"Besondere Angaben bei Marktordnungswaren"_s, {150, 1560, 2000, 1610});
    // The captions of box 10 finish the sentence begun in its title, so they make no sense alone
    // and the hints spell out the whole sentence.
    f << rueckKaestchen(11, u"NaRue10_1"_s, k10, u"ist eine Ausfuhrabgabe erhoben worden."_s,
                   u"Anläßlich der Ausfuhr der Waren ist eine Ausfuhrabgabe erhoben worden."_s,
                   {150, 1610, 2000, 1700});
    f << rueckKaestchenMitText(12, u"NaRue10_2"_s, k10,
                          u"sind die Förmlichkeiten für Ausfuhrvergünstigungen im Rahmen der gemeinschaftlichen "
                          u"Agrarpolitik erfüllt worden."_s,
                          u"Anläßlich der Ausfuhr der Waren sind die Förmlichkeiten für Ausfuhrvergünstigung im "
                          u"Rahmen der gemeinschaftlichen Agrarpolitik erfüllt worden."_s);
    const QString t11 = u"Für die Waren hat eine Verpflichtung zur Ausfuhr aufgrund von Vorschriften über den Absatz "
                        u"von Interventionswaren bestanden."_s;
    f << rueckKaestchen(13, u"NaRue11"_s, u"11."_s, t11, t11, {150, 1700, 2000, 1790});
    f << ueberschrift(u"lblWiedereinfuhr"_s, u"Angaben über die Wiedereinfuhr der Waren"_s, {150, 1790, 2000, 1850});
    const QString h12 = u"Anlaß der Wiedereinfuhr; ggf Gründe für die Überschreitung der Wiedereinfuhrfrist"_s;
    f << zeilen(reihe(14, u"NaRue12_%1"_s, 1, 3), k12, {150, 1850, 2000, 2050}, h12);
    // Stands beside the third line of the box, as its cross does on the paper. It has number 14
    // like the first of these lines, which does not clash because check boxes and edits have
    // different names.
    f << rueckKaestchen(14, u"NaRue12_4"_s, k12, u"siehe Anlage"_s, u"siehe Anlage"_s, {}, true);
    const QString t13 = u"Die im Rahmen der passiven Veredelung ausgeführten Waren befinden sich noch in dem gleichen "
                        u"Zustand wie bei ihrer Ausfuhr."_s;
    f << rueckKaestchen(15, u"NaRue13"_s, u"13."_s, t13, t13, {150, 2050, 2000, 2130});
    // mid(4) drops the four characters "14. " so that the hint begins with "Die Waren sind". A
    // longer number in the title would need a larger count.
    f << zeilen(reihe(17, u"NaRue14A_%1"_s, 1, 3), k14, {150, 2130, 2000, 2600}, k14.mid(4));
    // Box 14 is one rectangle holding three groups. This label and lblEntgelt separate them, so
    // their place in the list between the groups matters; the later groups pass an empty rectangle
    // or none.
    f << breit(beschriftet(u"lblZugefuegt"_s, k14, zugefuegt));
    f << zeilen(reihe(20, u"NaRue14B_%1"_s, 1, 3), k14, {}, zugefuegt);
    f << breit(beschriftet(u"lblEntgelt"_s, k14, u"Entgelt für die Waren und die Behandlung (DM)"_s));
    f << einzeiler(23, u"NaRue14C_1"_s, k14, u"Entgelt für die Waren und die Behandlung(DM)"_s);
    // The six lines take edits 24 to 29, which is why the lines for other enclosures further down
    // start at 30.
    f << zeilen(reihe(24, u"NaRue15A_%1"_s, 1, 6), k15, {150, 2600, 2000, 2900}, u"Ort, Datum, Unterschrift"_s);
    f << beschriftet(u"lblAnlagen"_s, k15, u"Anlagen"_s);
    // The three enclosure boxes pass 22 in place of the usual 90 for zeichen. The true before it
    // is the default, written out just to reach that last parameter.
    f << rueckKaestchenMitText(16, u"NaRue15B_1"_s, k15, u"Ausfuhr- anmeldung"_s, u"Ausfuhranmeldung"_s, {}, true, 22);
    f << rueckKaestchenMitText(17, u"NaRue15B_2"_s, k15, u"Ausfuhr- bescheinigung"_s, u"Ausfuhrbescheinigung"_s, {}, true, 22);
    // The helper has no parameter for standing beside the previous entry, so the flag is set
    // afterwards. It has just added a check box and its text, which makes size() - 2 the check box
    // and size() - 1 the text. The line must therefore directly follow the call.
    f[f.size() - 2].nebenVorigem = true;
    f << rueckKaestchenMitText(18, u"NaRue15B_3"_s, k15, u"Ausgangs- rechnung"_s, u"Ausgangsrechnung"_s, {}, true, 22);
    f[f.size() - 2].nebenVorigem = true;
    f << breit(beschriftet(u"lblSonstige"_s, k15, sonstige));
    f << zeilen(reihe(30, u"NaRue15C_%1"_s, 1, 3), k15, {},
                u"Sonstiges (z.B. Auskunftsblatt INF 3, Schriftverkehr)"_s);

    // Every check box but box 13's stands in the border colour once left.
    for (Eingabefeld &feld : f) {
        // Runs after the last check box has been added, since one appended later would miss the
        // mark. The exception is found by field name, because the control for NaRue13 is number
        // 15.
        if (feld.art.art == Feldart::Kontrollkaestchen && feld.feld != u"NaRue13"_s)
            feld.art.verlassenMarkiert = true;
    }
    // Hidden and without a rectangle. Its source is Datenquelle::Parameter, which none of the
    // boxes above sets.
    f << E{.steuerelement = u"DBMemo1"_s, .feld = u"Memo_3"_s, .kasten = u"verborgen"_s, .art = Feldart::Memo,
           .quelle = Datenquelle::Parameter, .verborgen = true};
    return f;
}

// The customs office as in the summary declaration; the customer into box
// 1 or 2 as one line of the parts it has, the focus then on to the next box.
QList<Auswahlbindung> NachweisRueckwareneigenschaftAuswahlen()
{
    using A = Auswahlbindung;
    using Z = Zuordnung;
    // Columns and separators run in parallel, and a separator is written just after a part that is
    // filled. A customer with Name1 "Muster", no Name2 or Name3, street "Weg 1" and town "Ulm"
    // becomes "Muster, Weg 1 Ulm". A further column needs its separator at the same position.
    // After a choice the focus goes to the next edit, from 8 to 9 or from 9 to 10, and after a
    // cancel it goes to the box itself.
    const auto kunde = [](const QString &knopf, int steuerelement) {
        return A{.knopf = knopf, .auswahl = u"AuswahlKunde"_s, .nebenSteuerelement = edit(steuerelement),
                 .zuordnungen = {Z{.steuerelement = edit(steuerelement),
                                   .spalten = {u"Name1"_s, u"Name2"_s, u"Name3"_s, u"Strasse"_s, u"Ort"_s},
                                   .nachGefuelltem = {u", "_s, u", "_s, u", "_s, u" "_s, QString()}}},
                 .fokus = FokusDanach::Ziel, .fokusZiel = edit(steuerelement + 1),
                 .fokusNachAbbruch = edit(steuerelement)};
    };
    // The numbers are the edits set up in the field list: 1 is the first line of the customs
    // office box, 8 and 9 are the exporter and the consignee.
    return {zollstellenAuswahl(rueckZollstelle, 1), kunde(rueckAusfuehrer, 8),
            kunde(rueckEmpfaenger, 9)};
}

// The title on three lines in Arial 10 pt bold, the sheet's purpose and the
// note to tick or fill in.
QList<Formschmuck> NachweisRueckwareneigenschaftSchmuck()
{
    // The panel ends at x 1500 and y 430, where the customs office box and the first heading
    // begin. The first and last lines pass an empty style, and the three title lines between them
    // share kopfschrift(10).
    return {{.name = u"pnlTitel"_s,
             .platz = {150, 120, 1500, 430},
             .zeilen = {{u"Zutreffendes ankreuzen oder ausfüllen"_s, {}, u"lblZutreffend"_s},
                        {u"Angaben zum"_s, kopfschrift(10), u"lblTitel1"_s},
                        {u"Nachweis der"_s, kopfschrift(10), u"lblTitel2"_s},
                        {u"Rückwareneigenschaft"_s, kopfschrift(10), u"lblTitel3"_s},
                        {u"Blatt 1 - Für die Zollstelle"_s, {}, u"lblBlatt"_s}}}};
}
