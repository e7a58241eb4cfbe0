/*
 * Describes the header of the transit declaration's entry form as data: one list gives the
 * controls with their columns, boxes and hints, the other gives what each lookup writes and where
 * the focus goes afterwards. The two lists meet only through strings: a field's auswahl names the
 * knopf of a binding, and a binding names its targets by their steuerelement. The field list is
 * built in full and then passed through a helper that sets, box by box, what happens on leaving.
 * The compiler can't check these names, so a control or button renamed in one list must be renamed
 * in the other too.
 */
#include "sad_import_transit/Versandanmeldung.h"

#include "common/register/Einheitspapier.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace {

// What leaving a box's fields does: boxes 1, 4, 6, 7, 8, 14, 15, 17 and A
// post the header and scroll so work goes on in the upper three quarters;
// boxes 44, 49 to 54, B and D only scroll; the others only clear the help.
void verlassenRegeln(QList<Eingabefeld> &felder, const QSet<QString> &buchend, const QSet<QString> &blaetternd)
{
    // The entries are taken by non-const reference, so the settings land in the caller's list
    // itself; a loop over copies would compile and change nothing. The pass goes over the whole
    // list, so a field added to a listed box gets that box's rule without any further step.
    for (Eingabefeld &feld : felder) {
        // The posting set is asked first and therefore wins if a box is ever put into both sets;
        // the two sets passed below don't overlap. The match is on the complete box text, so "1
        // Anmeldung" matches but "1" would not, and a text that fits no box is passed over
        // silently. A box in neither set keeps the defaults of Eingabefeld.
        if (buchend.contains(feld.kasten)) {
            feld.verlassenBucht = true;
            // A posting box scrolls as well, so it must not be listed a second time among the
            // scrolling boxes.
            feld.blaettern = Blaettern::ScrollDelta;
        } else if (blaetternd.contains(feld.kasten)) {
            // verlassenBucht is left alone here, which is the only difference from the branch
            // above.
            feld.blaettern = Blaettern::ScrollDelta;
        }
    }
}

} // namespace

// The boxes of the transit declaration's entry form in tab order, each at
// its ruling rectangle on sheet 1 of form 0735. The control names are stored
// in Memo_20 (the fixed fields), so they stay as they are.
QList<Eingabefeld> EversandFelder()
{
    using E = Eingabefeld;
    // The k constants are more than captions: the same text ties the entries of a box together and
    // is what the leaving rules compare. Use the constant in both places, since a text retyped
    // with one different blank would drop the box from its rule without an error. Box A also shows
    // that the list follows the tab order and not the sheet: its rectangle starts at the top, at
    // 20, yet its four lines come after box 54.
    const QString kA = u"A Versendungs- / Ausfuhrzollstelle"_s;
    const QString k1 = u"1 Anmeldung"_s;
    const QString k2 = u"2 Versender / Ausführer"_s;
    // Both entries of box 3 and the one of box 5 are read-only, so they carry neither a hint nor a
    // lookup.
    const QString k3 = u"3 Vordrucke"_s;
    const QString k4 = u"4 Ladelisten"_s;
    const QString k5 = u"5 Positionen"_s;
    const QString k6 = u"6 Packstücke insgesamt"_s;
    const QString k7 = u"7 Bezugsnummer"_s;
    const QString k8 = u"8 Empfänger"_s;
    const QString k11 = u"11 Handelsland"_s;
    const QString k14 = u"14 Anmelder / Vertreter"_s;
    const QString k15 = u"15 Versendungs- / Ausfuhrland"_s;
    const QString k16 = u"16 Ursprungsland"_s;
    // Box 17 has two entries, the country's name in DBEdit40 and its code in DBEdit77. The button
    // belongs to the first, but its binding fills both, so the two stay in step when a country is
    // chosen and can drift apart only when one is typed by hand.
    const QString k17 = u"17 Bestimmungsland"_s;
    const QString k19 = u"19 Container"_s;
    const QString k20 = u"20 Lieferbedingungen"_s;
    const QString k21 = u"21 Kennzeichen und Staatszugehörigkeit des grenzüberschreitenden aktiven Beförderungsmittels"_s;
    const QString k22 = u"22 Währung und in Rechnung gestellter Gesamtbetrag"_s;
    const QString k24 = u"24 Art des Geschäfts"_s;
    const QString k25 = u"25 Verkehrszweig an der Grenze"_s;
    const QString k26 = u"26 Inländischer Verkehrszweig"_s;
    const QString k28 = u"28 Finanz- und Bankangaben"_s;
    const QString k29 = u"29 Ausgangszollstelle"_s;
    // Box 31 is a single grid here and not a set of edits. Its entry has an empty feld because it
    // shows the rows of Datenquelle::Positionen and isn't tied to one column; the fields of a
    // single item are listed in EversandPositionFelder.
    const QString k31 = u"31 Packstücke und Warenbezeichnung"_s;
    const QString k44 = u"44 Besondere Vermerke / Vorgelegte Unterlagen / Bescheinigungen und Genehmigungen"_s;
    const QString k49 = u"49 Bezeichnung des Lagers"_s;
    // Box 50 mixes address lines with labelled entries. An entry marked nebenVorigem refers to
    // whatever stands directly before it in the list, so a label made by beschriftet and the edit
    // after it have to stay neighbours: a field inserted between lblVertreten50 and DBEdit13 would
    // part the edit from its label.
    const QString k50 = u"50 Hauptverpflichteter"_s;
    const QString k51 = u"51 Vorgesehene Durchgangszollstellen (und Land)"_s;
    const QString k52 = u"52 Sicherheit nicht gültig für"_s;
    const QString k53 = u"53 Bestimmungsstelle (und Land)"_s;
    const QString k54 = u"54 Ort und Datum, Unterschrift und Name des Anmelders / Vertreters"_s;
    const QString kB = u"B Angaben für Verbuchungszwecke"_s;
    const QString kD = u"D Prüfung durch die Abgangsstelle"_s;
    // This is the box text of DBMemo1 alone, the hidden memo that reads Memo_20 from
    // Datenquelle::Parameter. It matches no ruled box, so the entry has no rectangle and appears
    // in neither set of leaving rules.
    const QString versteckt = u"verborgen"_s;

    // This hint stays plain because DBEdit66 has no lookup; DBEdit9, which has one, wraps it in
    // mitUebernahme at its own entry. The same rule holds for the whole list: a hint goes through
    // mitUebernahme exactly where the entry names an auswahl, so adding or removing a lookup means
    // changing the hint with it.
    const QString h1 = u"1 Anmeldung"_s;
    // All six entries of box 2 share this hint and the button sbFeld2, the number in DBEdit30
    // included, so the lookup is the same from whichever line the user is on. Box 8 is built the
    // same way with h8 and sbFeld8.
    const QString h2 = mitUebernahme(u"2 Versender / Ausführer"_s);
    const QString h8 = mitUebernahme(u"8 Empfänger"_s);
    const QString h14 = u"14 Anmelder / Vertreter"_s;
    // Both entries of box 21 show this hint but open different lookups: DBEdit10 uses sbFeld21 for
    // the means of transport, DBEdit44 uses sbFeld21Lkz for the country. The wording differs
    // slightly from k21, which does no harm, as hints are never compared with box texts here.
    const QString h21 = mitUebernahme(
        u"21 Kennzeichen und Staatsangehörigkeit des grenzüberschreitenden aktiven Beförderungsmittel"_s);
    // One hint and one button serve both halves of box 24, because a single chosen row fills the
    // two of them.
    const QString h24 = mitUebernahme(u"24. Art des Geschäfts"_s);
    const QString h44 = u"44 Besondere Vermerke / vorgelegte Unterlagen / Bescheinigungen und Genehmigungen"_s;
    const QString h50 = u"50 Hauptverpflichter - Anschrift"_s;
    // The five office entries of box 51 share this text, while DBEdit48 for the day of dispatch
    // has a hint of its own. The same split is used in box 50, where h50 covers only the name and
    // address lines.
    const QString h51 = u"51 Vorgesehene Durchgangszollstellen (und Land)"_s;
    const QString h52 = u"52 Sicherheit nicht gültig für"_s;
    const QString h54 = u"54 Unterschrift"_s;
    const QString hA = u"A Versendungs- / Ausfuhrzollstelle"_s;
    const QString hB = u"B Angaben für Verbuchungszwecke"_s;

    // The numbers of platz are left, top, right and bottom: box 1 with {1145, 60, 1450, 180} is
    // 305 wide and 120 high, and box 3 begins at 180, just where it ends. Only the first edit of a
    // box carries the rectangle, even where a label comes before it as in box 2; the later entries
    // rely on sharing its kasten. Whoever moves another edit to the front of a box must move platz
    // along with it. Designated members have to keep the order in which Eingabefeld declares them,
    // otherwise the list doesn't compile.
    QList<Eingabefeld> felder{
        E{.steuerelement = u"DBEdit65"_s, .feld = u"F1_1"_s, .kasten = k1, .platz = {1145, 60, 1450, 180},
          .hilfe = u"1 Anmeldunug"_s},
        E{.steuerelement = u"DBEdit9"_s, .feld = u"f1_2"_s, .kasten = k1, .hilfe = mitUebernahme(h1),
          .auswahl = u"sbFeld1"_s, .nebenVorigem = true},
        E{.steuerelement = u"DBEdit66"_s, .feld = u"f1_3"_s, .kasten = k1, .hilfe = h1, .nebenVorigem = true},
        beschriftet(u"lblNr2"_s, k2, u"Nr."_s),
        E{.steuerelement = u"DBEdit30"_s, .feld = u"f2_0"_s, .kasten = k2, .platz = {220, 95, 1145, 350}, .hilfe = h2,
          .auswahl = u"sbFeld2"_s, .nebenVorigem = true},
        E{.steuerelement = u"DBEdit25"_s, .feld = u"f2_1"_s, .kasten = k2, .hilfe = h2, .auswahl = u"sbFeld2"_s},
        E{.steuerelement = u"DBEdit26"_s, .feld = u"f2_2"_s, .kasten = k2, .hilfe = h2, .auswahl = u"sbFeld2"_s},
        E{.steuerelement = u"DBEdit27"_s, .feld = u"f2_3"_s, .kasten = k2, .hilfe = h2, .auswahl = u"sbFeld2"_s},
        E{.steuerelement = u"DBEdit28"_s, .feld = u"f2_4"_s, .kasten = k2, .hilfe = h2, .auswahl = u"sbFeld2"_s},
        E{.steuerelement = u"DBEdit29"_s, .feld = u"f2_5"_s, .kasten = k2, .hilfe = h2, .auswahl = u"sbFeld2"_s},
        E{.steuerelement = u"DBEdit57"_s, .feld = u"f3_1"_s, .kasten = k3, .platz = {1145, 180, 1290, 270},
          .nurLesen = true},
        E{.steuerelement = u"DBEdit58"_s, .feld = u"f3_2"_s, .kasten = k3, .nurLesen = true, .nebenVorigem = true},
        E{.steuerelement = u"DBEdit31"_s, .feld = u"F4"_s, .kasten = k4, .platz = {1290, 180, 1450, 270},
          .hilfe = u"4 Ladelisten"_s},
        E{.steuerelement = u"DBEdit59"_s, .feld = u"F5"_s, .kasten = k5, .platz = {1145, 270, 1290, 350},
          .nurLesen = true},
        E{.steuerelement = u"DBEdit67"_s, .feld = u"F6"_s, .kasten = k6, .platz = {1290, 270, 1450, 350},
          .hilfe = u"6 Packstücke insgesamt"_s},
        E{.steuerelement = u"DBEdit18"_s, .feld = u"F7"_s, .kasten = k7, .platz = {1450, 270, 2040, 350},
          .hilfe = u"7 Bezugsnummer"_s},
        beschriftet(u"lblNr8"_s, k8, u"Nr."_s),
        E{.steuerelement = u"DBEdit4"_s, .feld = u"f8_0"_s, .kasten = k8, .platz = {220, 350, 1145, 605}, .hilfe = h8,
          .auswahl = u"sbFeld8"_s, .nebenVorigem = true},
        E{.steuerelement = u"DBEdit6"_s, .feld = u"f8_1"_s, .kasten = k8, .hilfe = h8, .auswahl = u"sbFeld8"_s},
        E{.steuerelement = u"DBEdit32"_s, .feld = u"f8_2"_s, .kasten = k8, .hilfe = h8, .auswahl = u"sbFeld8"_s},
        E{.steuerelement = u"DBEdit33"_s, .feld = u"f8_3"_s, .kasten = k8, .hilfe = h8, .auswahl = u"sbFeld8"_s},
        E{.steuerelement = u"DBEdit36"_s, .feld = u"f8_4"_s, .kasten = k8, .hilfe = h8, .auswahl = u"sbFeld8"_s},
        E{.steuerelement = u"DBEdit37"_s, .feld = u"f8_5"_s, .kasten = k8, .hilfe = h8, .auswahl = u"sbFeld8"_s},
        E{.steuerelement = u"DBEdit69"_s, .feld = u"F11"_s, .kasten = k11, .platz = {1145, 520, 1600, 605},
          .hilfe = mitUebernahme(u"11. Handelsland"_s), .auswahl = u"sbFeld11"_s},
        beschriftet(u"lblNr14"_s, k14, u"Nr."_s),
        E{.steuerelement = u"DBEdit35"_s, .feld = u"f14_0"_s, .kasten = k14, .platz = {220, 605, 1145, 775},
          .hilfe = h14, .nebenVorigem = true},
        E{.steuerelement = u"DBEdit34"_s, .feld = u"f14_1"_s, .kasten = k14, .hilfe = h14},
        E{.steuerelement = u"DBEdit38"_s, .feld = u"f14_2"_s, .kasten = k14, .hilfe = h14},
        E{.steuerelement = u"DBEdit39"_s, .feld = u"f14_3"_s, .kasten = k14, .hilfe = h14},
        E{.steuerelement = u"DBEdit60"_s, .feld = u"F15"_s, .kasten = k15, .platz = {1145, 605, 1600, 690},
          .hilfe = mitUebernahme(u"15 Versendung-/Ausfuhrland"_s), .auswahl = u"sbFeld15"_s},
        E{.steuerelement = u"DBEdit78"_s, .feld = u"F16"_s, .kasten = k16, .platz = {1145, 690, 1600, 775},
          .hilfe = mitUebernahme(u"16. Ursprungsland"_s), .auswahl = u"sbFeld16"_s},
        E{.steuerelement = u"DBEdit40"_s, .feld = u"F17"_s, .kasten = k17, .platz = {1600, 605, 2040, 775},
          .hilfe = mitUebernahme(u"17 Bestimmungsland"_s), .auswahl = u"sbFeld17"_s},
        beschriftet(u"lblCode17"_s, k17, u"Code"_s),
        E{.steuerelement = u"DBEdit77"_s, .feld = u"F17_1"_s, .kasten = k17, .hilfe = u"17 Bestimmungsland-Code"_s,
          .nebenVorigem = true},
        E{.steuerelement = u"DBEdit64"_s, .feld = u"F19"_s, .kasten = k19, .platz = {1035, 775, 1145, 860},
          .hilfe = u"19 Container"_s},
        E{.steuerelement = u"DBEdit79"_s, .feld = u"F20_1"_s, .kasten = k20, .platz = {1145, 775, 2040, 860},
          .hilfe = mitUebernahme(u"20. Lieferbedingungen"_s), .auswahl = u"sbFeld20"_s},
        E{.steuerelement = u"DBEdit80"_s, .feld = u"F20_2"_s, .kasten = k20, .hilfe = u"20. Lieferbedingungen"_s,
          .nebenVorigem = true},
        E{.steuerelement = u"DBEdit10"_s, .feld = u"f21_1"_s, .kasten = k21, .platz = {220, 860, 1145, 940},
          .hilfe = h21, .auswahl = u"sbFeld21"_s},
        E{.steuerelement = u"DBEdit44"_s, .feld = u"f21_2"_s, .kasten = k21, .hilfe = h21,
          .auswahl = u"sbFeld21Lkz"_s, .nebenVorigem = true},
        E{.steuerelement = u"DBEdit81"_s, .feld = u"F22_1"_s, .kasten = k22, .platz = {1145, 860, 1600, 940},
          .hilfe = mitUebernahme(u"22. Währung"_s), .auswahl = u"sbFeld22"_s},
        E{.steuerelement = u"DBEdit82"_s, .feld = u"F22_2"_s, .kasten = k22,
          .hilfe = u"22. in Rerchnung gestellter Betrag"_s, .nebenVorigem = true},
        E{.steuerelement = u"DBEdit83"_s, .feld = u"F24_1"_s, .kasten = k24, .platz = {1830, 860, 2040, 940},
          .hilfe = h24, .auswahl = u"sbFeld24"_s},
        E{.steuerelement = u"DBEdit84"_s, .feld = u"F24_2"_s, .kasten = k24, .hilfe = h24, .auswahl = u"sbFeld24"_s,
          .nebenVorigem = true},
        E{.steuerelement = u"DBEdit62"_s, .feld = u"F25"_s, .kasten = k25, .platz = {220, 940, 445, 1030},
          .hilfe = mitUebernahme(u"25 Verkehrszweig an der Grenze"_s), .auswahl = u"sbFeld25"_s},
        E{.steuerelement = u"DBEdit85"_s, .feld = u"F26"_s, .kasten = k26, .platz = {445, 940, 680, 1030},
          .hilfe = mitUebernahme(u"26. Inländischer Verkehrszweig"_s), .auswahl = u"sbFeld26"_s},
        E{.steuerelement = u"DBEdit87"_s, .feld = u"F28"_s, .kasten = k28, .platz = {1145, 940, 2040, 1030},
          .hilfe = u"28. Finanz und Bankangaben"_s},
        E{.steuerelement = u"DBEdit86"_s, .feld = u"F29"_s, .kasten = k29, .platz = {220, 1030, 680, 1110},
          .hilfe = mitUebernahme(u"29. Ausgangszollstelle"_s), .auswahl = u"sbFeld29"_s},
        E{.steuerelement = u"DBGrid1"_s, .feld = {}, .kasten = k31, .platz = {220, 1110, 2040, 1480},
          .hilfe = u"31 Packstücke und Warenbezeichnung - (Positionen Erfassung)"_s, .art = Feldart::Positionsliste,
          .quelle = Datenquelle::Positionen},
        E{.steuerelement = u"DBEdit1"_s, .feld = u"f44_3"_s, .kasten = k44, .platz = {220, 1480, 1370, 1705},
          .hilfe = h44},
        E{.steuerelement = u"DBEdit2"_s, .feld = u"f44_4"_s, .kasten = k44, .hilfe = h44},
        E{.steuerelement = u"DBEdit23"_s, .feld = u"f44_5"_s, .kasten = k44, .hilfe = h44},
        E{.steuerelement = u"DBEdit24"_s, .feld = u"f44_6"_s, .kasten = k44, .hilfe = h44},
        E{.steuerelement = u"DBEdit68"_s, .feld = u"F49"_s, .kasten = k49, .platz = {1600, 1705, 2040, 1790},
          .hilfe = u"49 Bezeichnung des Lagers"_s},
        E{.steuerelement = u"DBEdit3"_s, .feld = u"f50_1"_s, .kasten = k50, .platz = {220, 2140, 1450, 2400},
          .hilfe = h50},
        beschriftet(u"lblNr50"_s, k50, u"Nr."_s, true),
        E{.steuerelement = u"DBEdit5"_s, .feld = u"f50_2"_s, .kasten = k50, .hilfe = u"50 Hauptverpflichter - Nr."_s,
          .nebenVorigem = true},
        E{.steuerelement = u"DBEdit7"_s, .feld = u"f50_3"_s, .kasten = k50, .hilfe = h50},
        E{.steuerelement = u"DBEdit11"_s, .feld = u"f50_4"_s, .kasten = k50, .hilfe = h50},
        E{.steuerelement = u"DBEdit12"_s, .feld = u"f50_5"_s, .kasten = k50, .hilfe = h50},
        beschriftet(u"lblVertreten50"_s, k50, u"vertreten durch"_s),
        E{.steuerelement = u"DBEdit13"_s, .feld = u"F50_6"_s, .kasten = k50,
          .hilfe = u"50 Hauptverpflichter - vertreten durch"_s, .nebenVorigem = true},
        beschriftet(u"lblOrt50"_s, k50, u"Ort und Datum"_s),
        E{.steuerelement = u"DBEdit41"_s, .feld = u"F40_7"_s, .kasten = k50,
          .hilfe = u"50 Hauptverpflichter - Ort und Datum"_s, .nebenVorigem = true},
        E{.steuerelement = u"DBEdit42"_s, .feld = u"F51_1"_s, .kasten = k51, .platz = {220, 2400, 2040, 2470},
          .hilfe = h51},
        E{.steuerelement = u"DBEdit43"_s, .feld = u"F51_2"_s, .kasten = k51, .hilfe = h51, .nebenVorigem = true},
        E{.steuerelement = u"DBEdit45"_s, .feld = u"F51_3"_s, .kasten = k51, .hilfe = h51, .nebenVorigem = true},
        E{.steuerelement = u"DBEdit46"_s, .feld = u"F51_4"_s, .kasten = k51, .hilfe = h51},
        E{.steuerelement = u"DBEdit47"_s, .feld = u"F51_5"_s, .kasten = k51, .hilfe = h51, .nebenVorigem = true},
        beschriftet(u"lblVersandtag51"_s, k51, u"Versandtag"_s, true),
        E{.steuerelement = u"DBEdit48"_s, .feld = u"F51_6"_s, .kasten = k51,
          .hilfe = u"51 Vorgesehene Durchgangszollstellen - Versandtag"_s, .nebenVorigem = true},
        E{.steuerelement = u"DBEdit49"_s, .feld = u"F52_1"_s, .kasten = k52, .platz = {220, 2470, 1450, 2560},
          .hilfe = h52},
        E{.steuerelement = u"DBEdit50"_s, .feld = u"F52_2"_s, .kasten = k52, .hilfe = h52},
        beschriftet(u"lblCode52"_s, k52, u"Code"_s, true),
        E{.steuerelement = u"DBEdit56"_s, .feld = u"F52_3"_s, .kasten = k52, .hilfe = h52, .nebenVorigem = true},
        E{.steuerelement = u"DBEdit61"_s, .feld = u"F53"_s, .kasten = k53, .platz = {1450, 2470, 2040, 2560},
          .hilfe = u"53 Bestimmungsstelle (und Land)"_s},
        beschriftet(u"lblOrt54"_s, k54, u"Ort und Datum"_s),
        E{.steuerelement = u"DBEdit55"_s, .feld = u"f54_1"_s, .kasten = k54, .platz = {1370, 2560, 2040, 2900},
          .hilfe = u"54 Ort und Datum"_s},
        beschriftet(u"lblUnterschrift54"_s, k54, u"Unterschrift"_s),
        E{.steuerelement = u"DBEdit16"_s, .feld = u"f54_2"_s, .kasten = k54, .hilfe = h54},
        E{.steuerelement = u"DBEdit19"_s, .feld = u"f54_3"_s, .kasten = k54, .hilfe = h54},
        E{.steuerelement = u"DBEdit17"_s, .feld = u"f54_4"_s, .kasten = k54, .hilfe = h54},
        E{.steuerelement = u"DBEdit20"_s, .feld = u"f54_5"_s, .kasten = k54, .hilfe = h54},
        E{.steuerelement = u"DBEdit15"_s, .feld = u"A1"_s, .kasten = kA, .platz = {1450, 20, 2040, 270}, .hilfe = hA},
        E{.steuerelement = u"DBEdit21"_s, .feld = u"A2"_s, .kasten = kA, .hilfe = hA},
        E{.steuerelement = u"DBEdit22"_s, .feld = u"A3"_s, .kasten = kA, .hilfe = hA},
        E{.steuerelement = u"DBEdit70"_s, .feld = u"A4"_s, .kasten = kA, .hilfe = hA},
        beschriftet(u"lblZollstelleB"_s, kB, u"Zollstelle des Ausführers"_s),
        E{.steuerelement = u"DBEdit51"_s, .feld = u"fb1"_s, .kasten = kB, .platz = {1130, 1790, 2040, 2140},
          .hilfe = hB, .nebenVorigem = true},
        beschriftet(u"lblBezeichnungB"_s, kB, u"Bezeichnung:"_s),
        E{.steuerelement = u"DBEdit52"_s, .feld = u"fb2"_s, .kasten = kB, .hilfe = hB, .nebenVorigem = true},
        beschriftet(u"lblAnschriftB"_s, kB, u"Anschrift:"_s),
        E{.steuerelement = u"DBEdit53"_s, .feld = u"fb3"_s, .kasten = kB, .hilfe = hB, .nebenVorigem = true},
        E{.steuerelement = u"DBEdit54"_s, .feld = u"fb4"_s, .kasten = kB, .hilfe = hB},
        E{.steuerelement = u"DBEdit71"_s, .feld = u"D1"_s, .kasten = kD, .platz = {220, 2560, 1370, 2900},
          .hilfe = u"D Prüfung durch die Zollstelle"_s},
        beschriftet(u"lblErgebnisD"_s, kD, u"Ergebnis:"_s),
        E{.steuerelement = u"DBEdit73"_s, .feld = u"D2"_s, .kasten = kD, .hilfe = u"D Ergebnis"_s,
          .nebenVorigem = true},
        beschriftet(u"lblVerschluesseD"_s, kD, u"Angebrachte Verschlüsse: Anzahl :"_s),
        E{.steuerelement = u"DBEdit72"_s, .feld = u"D3"_s, .kasten = kD, .hilfe = u"D Angebrachte Verschlüsse Anzahl"_s,
          .nebenVorigem = true},
        beschriftet(u"lblFristD"_s, kD, u"Frist (letzter Tag):"_s),
        E{.steuerelement = u"DBEdit74"_s, .feld = u"D4"_s, .kasten = kD, .hilfe = u"D Frist (letzter Tag)"_s,
          .nebenVorigem = true},
        beschriftet(u"lblZeichenD"_s, kD, u"Zeichen:"_s),
        E{.steuerelement = u"DBEdit76"_s, .feld = u"D5"_s, .kasten = kD, .hilfe = u"D Zeichen"_s,
          .nebenVorigem = true},
        beschriftet(u"lblUnterschriftD"_s, kD, u"Unterschrift :"_s),
        E{.steuerelement = u"DBEdit75"_s, .feld = u"D6"_s, .kasten = kD, .hilfe = u"D Unterschrift"_s,
          .nebenVorigem = true},
        E{.steuerelement = u"DBMemo1"_s, .feld = u"Memo_20"_s, .kasten = versteckt, .art = Feldart::Memo,
          .quelle = Datenquelle::Parameter, .verborgen = true},
    };
    // The rules come last because they need the finished list, and giving them by box saves a flag
    // on every entry. DBEdit9 of box 1 ends up posting and scrolling, DBEdit1 of box 44 only
    // scrolling, and DBEdit30 of box 2 stays unchanged because k2 is in neither set. A new box
    // needs a decision here as well as its entries above.
    verlassenRegeln(felder, {k1, k4, k6, k7, k8, k14, k15, k17, kA}, {k44, k49, k50, k51, k52, k53, k54, kB, kD});
    // The list is a local object handed over by value, so a caller may change its entries without
    // affecting the next call.
    return felder;
}

// The lookups of the header, in the order of their boxes. Those marked on
// press run on F9's key press, the others on its release; none writes by
// Tag, the chosen columns go into the boxes.
QList<Auswahlbindung> EversandAuswahlen()
{
    using A = Auswahlbindung;
    // These five columns are paired by position with the five controls named in the bindings of
    // boxes 2 and 8: Name1 goes to DBEdit25 or DBEdit6, Ort to DBEdit29 or DBEdit37. Order and
    // length must therefore match in both places. The number edits DBEdit30 and DBEdit4 only have
    // the button beside them and are not among the targets.
    const QStringList kunde{u"Name1"_s, u"Name2"_s, u"Name3"_s, u"Strasse"_s, u"Ort"_s};
    // A binding with this value also needs a fokusZiel; those for boxes 17, 25 and 26 use
    // Unveraendert and name none. The target is chosen to pass over what the lookup has just
    // filled: after box 2 the focus goes to DBEdit31 in box 4, past the address lines and the
    // read-only box 3.
    const auto ziel = FokusDanach::Ziel;
    // AuswahlLand serves six of these bindings, and the column decides what arrives: LKZ for boxes
    // 11 and 21, Bez for 15 and 16, both for 17, and Waehrung for 22. Box 24 splits one column by
    // character position, so a Geart of "23" puts 2 into DBEdit83 and 3 into DBEdit84. Each target
    // must be a steuerelement of the field list above. The last binding comes from a shared helper
    // and is tied to DBEdit1, the first line of box 44, whose entry names no auswahl itself.
    return {
        A{.knopf = u"sbFeld1"_s, .auswahl = u"AuswahlVerfahren"_s, .nebenSteuerelement = u"DBEdit9"_s,
          .zuordnungen = {{u"DBEdit9"_s, {u"Verfahr"_s}}}, .fokus = ziel, .fokusZiel = u"DBEdit30"_s},
        A{.knopf = u"sbFeld2"_s, .auswahl = u"AuswahlKunde"_s, .nebenSteuerelement = u"DBEdit30"_s,
          .zuordnungen = zeilenweise(kunde, {u"DBEdit25"_s, u"DBEdit26"_s, u"DBEdit27"_s, u"DBEdit28"_s, u"DBEdit29"_s}),
          .fokus = ziel, .fokusZiel = u"DBEdit31"_s},
        A{.knopf = u"sbFeld8"_s, .auswahl = u"AuswahlKunde"_s, .nebenSteuerelement = u"DBEdit4"_s,
          .zuordnungen = zeilenweise(kunde, {u"DBEdit6"_s, u"DBEdit32"_s, u"DBEdit33"_s, u"DBEdit36"_s, u"DBEdit37"_s}),
          .fokus = ziel, .fokusZiel = u"DBEdit60"_s},
        A{.knopf = u"sbFeld11"_s, .auswahl = u"AuswahlLand"_s, .nebenSteuerelement = u"DBEdit69"_s, .index = u"LKZ"_s,
          .zuordnungen = {{u"DBEdit69"_s, {u"LKZ"_s}}}, .fokus = ziel, .fokusZiel = u"DBEdit35"_s,
          .tasteBeimDruecken = true},
        A{.knopf = u"sbFeld15"_s, .auswahl = u"AuswahlLand"_s, .nebenSteuerelement = u"DBEdit60"_s, .index = u"LKZ"_s,
          .zuordnungen = {{u"DBEdit60"_s, {u"Bez"_s}}}, .fokus = ziel, .fokusZiel = u"DBEdit77"_s},
        A{.knopf = u"sbFeld16"_s, .auswahl = u"AuswahlLand"_s, .nebenSteuerelement = u"DBEdit78"_s, .index = u"Bez"_s,
          .zuordnungen = {{u"DBEdit78"_s, {u"Bez"_s}}}, .fokus = ziel, .fokusZiel = u"DBEdit40"_s,
          .tasteBeimDruecken = true},
        // Positioned on box 15's text; the button writes the two-letter code.
        A{.knopf = u"sbFeld17"_s, .auswahl = u"AuswahlLand"_s, .nebenSteuerelement = u"DBEdit40"_s, .index = u"LKZ"_s,
          .startSteuerelement = u"DBEdit60"_s,
          .zuordnungen = {{u"DBEdit40"_s, {u"Bez"_s}}, {u"DBEdit77"_s, {u"LKZ"_s}}},
          .fokus = FokusDanach::Unveraendert},
        A{.knopf = u"sbFeld20"_s, .auswahl = u"AuswahlLieferbedingung"_s, .nebenSteuerelement = u"DBEdit79"_s,
          .zuordnungen = {{u"DBEdit79"_s, {u"Lieferb"_s}}}, .fokus = ziel, .fokusZiel = u"DBEdit80"_s,
          .tasteBeimDruecken = true},
        A{.knopf = u"sbFeld21"_s, .auswahl = u"AuswahlVerkehrszweig"_s, .nebenSteuerelement = u"DBEdit10"_s,
          .zuordnungen = {{u"DBEdit10"_s, {u"Bez1"_s}}}, .fokus = ziel, .fokusZiel = u"DBEdit44"_s},
        A{.knopf = u"sbFeld21Lkz"_s, .auswahl = u"AuswahlLand"_s, .nebenSteuerelement = u"DBEdit44"_s,
          .zuordnungen = {{u"DBEdit44"_s, {u"LKZ"_s}}}, .fokus = ziel, .fokusZiel = u"DBEdit62"_s},
        A{.knopf = u"sbFeld22"_s, .auswahl = u"AuswahlLand"_s, .nebenSteuerelement = u"DBEdit81"_s, .index = u"LKZ"_s,
          .zuordnungen = {{u"DBEdit81"_s, {u"Waehrung"_s}}}, .fokus = ziel, .fokusZiel = u"DBEdit82"_s,
          .tasteBeimDruecken = true},
        A{.knopf = u"sbFeld24"_s, .auswahl = u"AuswahlGeschaeftsart"_s, .nebenSteuerelement = u"DBEdit84"_s,
          .zuordnungen = {{.steuerelement = u"DBEdit83"_s, .spalten = {u"Geart"_s}, .zeichen = 0},
                          {.steuerelement = u"DBEdit84"_s, .spalten = {u"Geart"_s}, .zeichen = 1}},
          .fokus = ziel, .fokusZiel = u"DBEdit62"_s, .tasteBeimDruecken = true},
        A{.knopf = u"sbFeld25"_s, .auswahl = u"AuswahlVerkehrszweig"_s, .nebenSteuerelement = u"DBEdit62"_s,
          .zuordnungen = {{u"DBEdit62"_s, {u"Vkzweig"_s}}}, .fokus = FokusDanach::Unveraendert},
        A{.knopf = u"sbFeld26"_s, .auswahl = u"AuswahlVerkehrszweig"_s, .nebenSteuerelement = u"DBEdit85"_s,
          .zuordnungen = {{u"DBEdit85"_s, {u"Vkzweig"_s}}}, .fokus = FokusDanach::Unveraendert,
          .tasteBeimDruecken = true},
        A{.knopf = u"sbFeld29"_s, .auswahl = u"AuswahlZollstelle"_s, .nebenSteuerelement = u"DBEdit86"_s,
          .zuordnungen = {{u"DBEdit86"_s, {u"Zollst"_s}}}, .fokus = ziel, .fokusZiel = u"DBGrid1"_s,
          .tasteBeimDruecken = true},
        feld44Information(u"DBEdit1"_s),
    };
}
