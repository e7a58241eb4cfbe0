#include "preference/Atr.h"

#include "common/eingabe/Feldreihen.h"

using namespace Qt::StringLiterals;
using feldreihen::verlassenAuf;
using feldreihen::edit;

namespace {

// The scroll positions leaving box 7 and goods line 11 go back to.
constexpr int nachKasten7 = 400;
constexpr int nachZeile11 = 850;

} // namespace

namespace atr {

QString warenKasten()
{
    return u"10. Laufende Nr., Zeichen, Nummern, Anzahl und Art der Packstücke, Warenbez."_s;
}

QString gewichteKasten()
{
    return u"11. Rohgewichte"_s;
}

} // namespace atr

// The certificate in tab order, each box at its place on the paper form as
// the print places it (0.1 mm, before its shift of 23 mm), but for box 7,
// which starts beside boxes 5 and 6: the room the clerk has no box for
// goes to box 2. The goods lines of boxes 10 and 11 take every third edit,
// box 10 first.
QList<Eingabefeld> AtrFelder()
{
    using feldreihen::beschriftet;
    using feldreihen::reihe;
    using feldreihen::zeilen;
    using E = Eingabefeld;
    const QString k1 = u"1. Ausführer / Exporteur "_s;
    const QString k2 = u"2. Frachtbrief"_s;
    const QString k3 = u"3. Empfänger"_s;
    const QString k5 = u"5. Ausfuhrstaat"_s;
    const QString k6 = u"6. Bestimmungsstaat"_s;
    const QString k7 = u"7. Angaben über die Beförderung"_s;
    const QString k8 = u"8. Bemerkungen"_s;
    const QString k10 = atr::warenKasten();
    const QString k11 = atr::gewichteKasten();
    const QString k12 = u"12. Bescheinigung der Zollstelle"_s;
    const QString k13 = u"13. Erklärung des Ausführers / Exporteurs"_s;
    const QString h10 = u"10. Laufende Nr., Zeichen, Nummer, Anzahl, Art der Packst., Warenbezeichnung"_s;
    const QString h12 = u"12. Bescheinigung der Zollstelle - "_s;
    const QString h13 = u"13. Erklärung des Ausführers / Exporteurs - "_s;

    QList<Eingabefeld> felder;
    felder << zeilen(reihe(1, u"Absender_%1"_s, 1, 5), k1, {200, 360, 1150, 600},
                     mitUebernahme(u"1. Ausführer / Exporteur"_s), u"sbKunde1"_s);
    felder << beschriftet(u"lblNr2"_s, k2, u"Nr."_s, false, {1150, 480, 2000, 880})
           << E{.steuerelement = edit(26), .feld = u"we2_1"_s, .kasten = k2, .hilfe = u"2. Frachtbrief - (Nr.)"_s,
                .nebenVorigem = true}
           << beschriftet(u"lblVom2"_s, k2, u"vom"_s)
           << E{.steuerelement = edit(27), .feld = u"We2_2"_s, .kasten = k2, .hilfe = u"2. Frachtbrief - (vom)"_s,
                .nebenVorigem = true};
    felder << zeilen(reihe(6, u"Empfaenger_%1"_s, 1, 8), k3, {200, 600, 1150, 880},
                     mitUebernahme(u"3. Empfänger"_s), u"sbKunde3"_s);
    felder << E{.steuerelement = edit(28), .feld = u"Staat1"_s, .kasten = k5, .platz = {1150, 880, 1580, 980},
                .hilfe = mitUebernahme(u"5. Ausfuhrstaat"_s), .auswahl = u"sbLand5"_s}
           << E{.steuerelement = edit(29), .feld = u"Staat2"_s, .kasten = k6, .platz = {1580, 880, 2000, 980},
                .hilfe = mitUebernahme(u"6. Bestimmungsstaat"_s), .auswahl = u"sbLand6"_s};
    felder << verlassenAuf(zeilen(reihe(14, u"Angaben_%1"_s, 1, 6), k7, {200, 880, 1150, 1330},
                                  u"7. Angaben über die Beförderung"_s),
                           nachKasten7);
    felder << zeilen(reihe(20, u"Bemerkung_%1"_s, 1, 6), k8, {1150, 980, 2000, 1330}, u"8. Bemerkungen"_s);

    QList<Eingabefeld> waren =
        zeilen(QList{std::pair{edit(30), u"Eintrag1"_s}, std::pair{edit(31), u"Eintrag2"_s}}
                   + reihe(32, u"Eintrag%1_1"_s, 3, 25, 3),
               k10, {200, 1330, 1650, 2500}, h10);
    QList<Eingabefeld> gewichte = zeilen(reihe(33, u"Eintrag%1_2"_s, 3, 25, 3), k11, {1650, 1330, 2000, 2500},
                                         u"11. Rohgewichte"_s);
    for (QList<Eingabefeld> *kasten : {&waren, &gewichte}) {
        for (Eingabefeld &feld : *kasten) {
            if (feld.feld.startsWith(u"Eintrag11_"_s)) {
                feld.blaettern = Blaettern::VerlassenAuf;
                feld.blaetternAuf = nachZeile11;
            }
        }
    }
    // Box 11's first weight beside goods line 3 of box 10, whose first two
    // lines have no weight.
    gewichte.first().aufHoeheVon = edit(32);
    felder << waren << gewichte;

    felder << beschriftet(u"lblBescheinigt"_s, k12, u"Die Richtigkeit der Ausfuhrerklärung wird bescheinigt."_s,
                          false, {200, 2500, 1150, 3150})
           << beschriftet(u"lblAusfuhrpapier"_s, k12, u"Ausfuhrpapier."_s)
           << beschriftet(u"lblArtMuster"_s, k12, u"Art / Muster"_s)
           << E{.steuerelement = edit(101), .feld = u"Art_Muster"_s, .kasten = k12, .hilfe = h12 + u"(Art / Muster)"_s,
                .nebenVorigem = true}
           << beschriftet(u"lblNr12"_s, k12, u"Nr."_s)
           << E{.steuerelement = edit(102), .feld = u"Art_nr"_s, .kasten = k12, .hilfe = h12 + u"(Nr.)"_s,
                .nebenVorigem = true}
           << beschriftet(u"lblVom12"_s, k12, u"vom"_s)
           << E{.steuerelement = edit(103), .feld = u"Art_vom"_s, .kasten = k12, .hilfe = h12 + u"(vom)"_s,
                .nebenVorigem = true};
    felder << beschriftet(u"lblErklaert13"_s, k13,
                          u"Der Unterzeichner erklärt, daß die vorgenannten Waren die Voraussetzung erfüllen, um "
                          u"diese Bescheinigung zu erlangen."_s,
                          false, {1150, 2500, 2000, 3150})
           << E{.steuerelement = edit(104), .feld = u"Ort_datum"_s, .kasten = k13, .hilfe = h13 + u"(Ort / Datum)"_s}
           << beschriftet(u"lblOrtDatum13"_s, k13, u"(Ort, Datum)"_s)
           << E{.steuerelement = edit(105), .feld = u"Unterschrift"_s, .kasten = k13,
                .hilfe = h13 + u"(Unterschrift)"_s}
           << beschriftet(u"lblUnterschrift13"_s, k13, u"(Unterschrift)"_s);

    felder << E{.steuerelement = u"DBMemo1"_s, .feld = u"Memo_13"_s, .kasten = u"verborgen"_s, .art = Feldart::Memo,
                .quelle = Datenquelle::Parameter, .verborgen = true};
    return felder;
}

// Customers into lines 1 to 5 of boxes 1 and 3 (box 3's lines 6 to 8
// stay), countries by their German name into boxes 5 and 6; the focus then
// moves on, after a customer lookup also when cancelled. The country pickers stand 350 pixels right of the form's left
// edge: box 5's 75 pixels below its button's top, box 6's above or below
// its button.
QList<Auswahlbindung> AtrAuswahlen()
{
    using A = Auswahlbindung;
    const QStringList kunde{u"Name1"_s, u"Name2"_s, u"Name3"_s, u"Strasse"_s, u"Ort"_s};
    auto kunden = [&kunde](const QString &knopf, int erstes) {
        QStringList edits;
        for (int i = 0; i < 5; ++i)
            edits << edit(erstes + i);
        return A{.knopf = knopf, .auswahl = u"AuswahlKunde"_s, .nebenSteuerelement = edit(erstes),
                 .zuordnungen = zeilenweise(kunde, edits), .fokusAuchNachAbbruch = true};
    };
    auto land = [](const QString &knopf, int steuerelement) {
        return A{.knopf = knopf, .auswahl = u"AuswahlLand"_s, .nebenSteuerelement = edit(steuerelement),
                 .index = u"Bez"_s, .zuordnungen = {{edit(steuerelement), {u"Bez"_s}}}};
    };
    A land5 = land(u"sbLand5"_s, 28);
    land5.vomFormular = Pickerversatz{.x = 350, .y = 75, .abKnopf = true};
    A land6 = land(u"sbLand6"_s, 29);
    land6.nebenKnopf = 350;
    return {kunden(u"sbKunde1"_s, 1), kunden(u"sbKunde3"_s, 6), land5, land6};
}

// Seven boxes, a blank counting as filled, in the dialog the EUR.1 shares
// (its "Angaben" hidden); the focus goes to the first empty one in this
// order.
Pruefung AtrPruefung()
{
    return {.punkte = {{u"Ausführer / Exporteur"_s, leer(u"Absender_1"_s)},
                       {u"Empfänger"_s, leer(u"Empfaenger_1"_s)},
                       {u"Ursprungs-Staat , Ausfuhr-Staat"_s, leer(u"Staat1"_s)},
                       {u"5 Bestimmungs-Staat"_s, leer(u"Staat2"_s)},
                       {u"Nummer .."_s, leer(u"Art_nr"_s)},
                       {u"Ort, Datum"_s, leer(u"Ort_datum"_s)},
                       {u"Unterschrift"_s, leer(u"Unterschrift"_s)}}};
}
