#include "preference/Eur1.h"

#include "preference/Feldreihen.h"

using namespace Qt::StringLiterals;
using feldreihen::edit;

namespace {

// A caption inside a box.
Eingabefeld beschriftet(const QString &name, const QString &kasten, const QString &text, bool nebenVorigem = false)
{
    return {.steuerelement = name, .feld = {}, .kasten = kasten, .art = beschriftung(), .nebenVorigem = nebenVorigem,
            .beschriftung = text};
}

// Lines of one box: the edits to their fields, one help text and lookup.
QList<Eingabefeld> zeilen(const QList<std::pair<QString, QString>> &steuerelementeUndFelder, const QString &kasten,
                          const Papierplatz &platz, const QString &hilfe, const QString &auswahl = {},
                          Blaettern blaettern = Blaettern::Keins, int seite = -1)
{
    QList<Eingabefeld> felder;
    for (const auto &[steuerelement, feld] : steuerelementeUndFelder)
        felder << Eingabefeld{.steuerelement = steuerelement, .feld = feld, .kasten = kasten,
                              .platz = felder.isEmpty() ? platz : Papierplatz{}, .hilfe = hilfe, .auswahl = auswahl,
                              .blaettern = blaettern, .seite = seite};
    return felder;
}

// Edits `erstes` .. on the fields `muster` from `von` to `bis`.
QList<std::pair<QString, QString>> reihe(int erstes, const QString &muster, int von, int bis)
{
    QList<std::pair<QString, QString>> paare;
    for (int n = von; n <= bis; ++n)
        paare << std::pair{edit(erstes + n - von), muster.arg(n)};
    return paare;
}

} // namespace

// The certificate in tab order: the front (boxes 1 to 12) at the places of
// the paper form, as its print places them (0.1 mm, before the front's
// shift of 23 mm), then the exporter's application on the back page. The
// first control of the last goods line is named "a".
QList<Eingabefeld> Eur1Felder()
{
    using E = Eingabefeld;
    const QString k1 = u"1 Ausführer / Exporteur (Name, vollständige Anschrift, Staat)"_s;
    const QString k2 = u"2 Bescheinigung für den Präferenzverkehr zwischen"_s;
    const QString k3 = u"3 Empfänger (Name, vollständige Anschrift, Staat) (Ausfüllung freigestellt)"_s;
    const QString k4 = u"4 Staat, Staatengruppe oder Gebiet, als dessen bzw. deren Ursprungswaren die Waren gelten"_s;
    const QString k5 = u"5 Bestimmungsstaat, -staatengruppe oder -gebiet"_s;
    const QString k6 = u"6 Angaben über die Beförderung (Ausfüllung freigestellt)"_s;
    const QString k7 = u"7 Bemerkungen"_s;
    const QString k8 = u"8 Laufende Nr.; Zeichen, Nummern, Anzahl und Art der Packstücke; Warenbezeichnung "
                       u"– 9 Rohgewicht (kg) oder andere Maße (l, m³ usw.) – 10 Rechnungen (Ausfüllung freigestellt)"_s;
    const QString k11 = u"11. Sichtvermerk der Zollbehörde"_s;
    const QString k12 = u"12. Erklärung des Ausführers / Exporteurs"_s;
    const QString r1 = u"ERKLÄRT das diese Ware die Voraussetzungen erfüllen, um die beigefügten Bescheinigungen "
                       u"zu erlangen;"_s;
    const QString r2 = u"BESCHREIBT den Sachverhalt, aufgrund dessen diese Waren die vorgenannten Voraussetzungen "
                       u"erfüllen, wie folgt:"_s;
    const QString r3 = u"LEGT folgende Nachweise VOR:"_s;
    const QString r4 = u"(Ort, Datum)"_s;
    const QString r5 = u"(Unterschrift)"_s;

    const QString h2 = u"2 Bescheinigung für den Präferenzverkehr zwischen"_s;
    const QString h8 = u"8 Laufende Nr.; Zeichen; Anzahl und Art der Verpackung; Warenbezeichnung"_s;
    const QString h9 = u"9 Rohgewicht (Kg) oder andere Maße (l, m³, usw.)"_s;
    const QString h10 = u"10 Rechnungen"_s;
    const QString h11 = u"11 Sichtvermerk der Zollbehörde - "_s;
    const QString h12 = u"12. Erklärung des Ausführers / Expoteurs - "_s;
    const QString hErklaert = u"Der Ausführer erklärt, daß diese Ware die Voraussetzungen erfüllen, ..."_s;
    const QString hSachverhalt = u"Der Ausführer beschreibt den Sachverhalt, aufgrund dessen diese Waren ..."_s;
    const QString hNachweise = u"Der Ausführer legt folgende Nachweise vor."_s;

    QList<Eingabefeld> felder;
    // Entering box 1 shows the top of the front.
    felder << zeilen(reihe(1, u"we1_%1"_s, 1, 5), k1, {200, 380, 1150, 600},
                     mitUebernahme(u"1 Ausführer / Exporteur"_s), u"sbKunde1"_s, Blaettern::NachOben);
    felder << E{.steuerelement = edit(26), .feld = u"we2_1"_s, .kasten = k2, .platz = {1150, 380, 2000, 820},
                .hilfe = h2}
           << beschriftet(u"lblUnd"_s, k2, u"Und"_s)
           << E{.steuerelement = edit(27), .feld = u"We2_2"_s, .kasten = k2, .hilfe = mitUebernahme(h2),
                .auswahl = u"sbLand2"_s};
    felder << zeilen(reihe(6, u"we3_%1"_s, 1, 8), k3, {200, 600, 1150, 1040}, mitUebernahme(u"3 Empfänger"_s),
                     u"sbKunde3"_s);
    felder << E{.steuerelement = edit(28), .feld = u"we4_1"_s, .kasten = k4, .platz = {1150, 820, 1580, 1040},
                .hilfe = mitUebernahme(u"4 Staat, Staatengruppen oder Gebiet als dessen bzw. deren Ursprungswaren "
                                       u"die Waren gelten"_s),
                .auswahl = u"sbLand4"_s}
           << E{.steuerelement = edit(29), .feld = u"we5_1"_s, .kasten = k5, .platz = {1580, 820, 2000, 1040},
                .hilfe = mitUebernahme(u"5 Bestimmungsstaat, -staatengruppe oder -gebiet"_s),
                .auswahl = u"sbLand5"_s};
    // Leaving boxes 6 to 10 keeps the work in the upper three quarters.
    felder << zeilen(reihe(14, u"we6_%1"_s, 1, 6), k6, {200, 1040, 1150, 1330}, u"6 Angaben zur Beförderung"_s, {},
                     Blaettern::ScrollDelta);
    felder << zeilen(reihe(20, u"we7_%1"_s, 1, 6), k7, {1150, 1040, 2000, 1330}, u"7 Bemerkungen"_s, {},
                     Blaettern::ScrollDelta);
    felder << zeilen({{edit(30), u"Eintrag1"_s}, {edit(31), u"Eintrag2"_s}}, k8, {200, 1330, 2000, 2500}, h8, {},
                     Blaettern::ScrollDelta);
    for (int n = 3; n <= 25; ++n) {
        const int erstes = 32 + 3 * (n - 3);
        const QString eintrag = u"Eintrag%1_"_s.arg(n);
        felder << E{.steuerelement = n == 25 ? u"a"_s : edit(erstes), .feld = eintrag + u"1"_s, .kasten = k8,
                    .hilfe = h8, .blaettern = Blaettern::ScrollDelta}
               << E{.steuerelement = edit(erstes + 1), .feld = eintrag + u"2"_s, .kasten = k8, .hilfe = h9,
                    .nebenVorigem = true, .blaettern = Blaettern::ScrollDelta}
               << E{.steuerelement = edit(erstes + 2), .feld = eintrag + u"3"_s, .kasten = k8, .hilfe = h10,
                    .nebenVorigem = true, .blaettern = Blaettern::ScrollDelta};
    }
    felder << E{.steuerelement = u"lblBescheinigt"_s, .feld = {}, .kasten = k11, .platz = {200, 2500, 1150, 3100},
                .art = beschriftung(), .beschriftung = u"Die Richtigkeit der Ausfuhrerklärung wird bescheinigt."_s}
           << beschriftet(u"lblAusfuhrpapier"_s, k11, u"Ausfuhrpapier:"_s)
           << beschriftet(u"lblArtMuster"_s, k11, u"Art / Muster"_s)
           << E{.steuerelement = edit(101), .feld = u"we11_1"_s, .kasten = k11, .hilfe = h11 + u"Art / Muster"_s,
                .nebenVorigem = true}
           << beschriftet(u"lblNr11"_s, k11, u"Nr."_s)
           << E{.steuerelement = edit(102), .feld = u"we11_2"_s, .kasten = k11, .hilfe = h11 + u"Nr."_s,
                .nebenVorigem = true}
           << beschriftet(u"lblVom11"_s, k11, u"vom"_s)
           << E{.steuerelement = edit(103), .feld = u"we11_3"_s, .kasten = k11, .hilfe = h11 + u"vom"_s,
                .nebenVorigem = true};
    felder << E{.steuerelement = u"lblErklaert12"_s, .feld = {}, .kasten = k12, .platz = {1150, 2500, 2000, 3100},
                .art = beschriftung(),
                .beschriftung = u"Der Unterzeichner erklärt, daß die vorgenannten Waren die Voraussetzung erfüllen, "
                                u"um diese Bescheinigung zu erlangen."_s}
           << E{.steuerelement = edit(104), .feld = u"we12_1"_s, .kasten = k12, .hilfe = h12 + u"Ort und Datum"_s}
           << beschriftet(u"lblOrtDatum12"_s, k12, u"(Ort, Datum)"_s)
           << E{.steuerelement = edit(105), .feld = u"we12_2"_s, .kasten = k12, .hilfe = h12 + u"Unterschrift"_s,
                .zeigtSeite = 1}
           << beschriftet(u"lblUnterschrift12"_s, k12, u"(Unterschrift)"_s);

    // The back page: the exporter's application.
    felder << zeilen({{edit(115), u"We14_5"_s}, {edit(98), u"We14_6"_s}}, r1, {200, 560, 2000, 700}, hErklaert, {},
                     Blaettern::Keins, 1);
    felder << zeilen(reihe(106, u"we13_%1"_s, 1, 4) + QList{std::pair{edit(110), u"We13_5"_s}}
                         + reihe(118, u"We13_%1"_s, 6, 10),
                     r2, {200, 700, 2000, 1200}, hSachverhalt, {}, Blaettern::Keins, 1);
    felder << zeilen(reihe(111, u"we14_%1"_s, 1, 4) + reihe(123, u"We14_%1"_s, 7, 11), r3, {200, 1200, 2000, 1640},
                     hNachweise, {}, Blaettern::Keins, 1);
    felder << E{.steuerelement = edit(116), .feld = u"we15_1"_s, .kasten = r4, .platz = {200, 2100, 1100, 2500},
                .hilfe = u"Ort und Datum"_s, .seite = 1}
           << E{.steuerelement = edit(117), .feld = u"we15_2"_s, .kasten = r5, .platz = {1100, 2100, 2000, 2500},
                .hilfe = u"Unterschrift des Ausführers"_s, .seite = 1, .zeigtSeite = 0};

    felder << E{.steuerelement = u"DBMemo1"_s, .feld = u"Memo_3"_s, .kasten = u"verborgen"_s, .art = Feldart::Memo,
                .quelle = Datenquelle::Parameter, .verborgen = true};
    return felder;
}

// Customers into lines 1 to 5 of boxes 1 and 3 (box 3's lines 6 to 8 stay),
// countries by their German name into boxes 2, 4 and 5; each then goes on
// to the next box.
QList<Auswahlbindung> Eur1Auswahlen()
{
    using A = Auswahlbindung;
    const QStringList kunde{u"Name1"_s, u"Name2"_s, u"Name3"_s, u"Strasse"_s, u"Ort"_s};
    auto edits = [](int erstes) {
        QStringList namen;
        for (int i = 0; i < 5; ++i)
            namen << edit(erstes + i);
        return namen;
    };
    auto land = [](const QString &knopf, int steuerelement, int danach) {
        return A{.knopf = knopf, .auswahl = u"AuswahlLand"_s, .nebenSteuerelement = edit(steuerelement),
                 .index = u"Bez"_s, .zuordnungen = {{edit(steuerelement), {u"Bez"_s}}}, .fokus = FokusDanach::Ziel,
                 .fokusZiel = edit(danach)};
    };
    return {
        A{.knopf = u"sbKunde1"_s, .auswahl = u"AuswahlKunde"_s, .nebenSteuerelement = edit(1),
          .zuordnungen = zeilenweise(kunde, edits(1)), .fokus = FokusDanach::Ziel, .fokusZiel = edit(26),
          .fokusNurNachWahl = true},
        A{.knopf = u"sbKunde3"_s, .auswahl = u"AuswahlKunde"_s, .nebenSteuerelement = edit(6),
          .zuordnungen = zeilenweise(kunde, edits(6)), .fokus = FokusDanach::Ziel, .fokusZiel = edit(28),
          .fokusNurNachWahl = true},
        land(u"sbLand2"_s, 27, 6),
        land(u"sbLand4"_s, 28, 29),
        land(u"sbLand5"_s, 29, 14),
    };
}

// Eight boxes, a blank counting as filled; the focus goes to the first
// empty one in this order.
Pruefung Eur1Pruefung()
{
    return {.punkte = {{u"Ausführer / Exporteur"_s, leer(u"we1_1"_s)},
                       {u"Empfänger"_s, leer(u"we3_1"_s)},
                       {u"Angaben"_s, leer(u"We2_2"_s)},
                       {u"Ursprungs-Staat , Ausfuhr-Staat"_s, leer(u"we4_1"_s)},
                       {u"5 Bestimmungs-Staat"_s, leer(u"we5_1"_s)},
                       {u"Nummer .."_s, leer(u"we11_2"_s)},
                       {u"Ort, Datum"_s, leer(u"we12_1"_s)},
                       {u"Unterschrift"_s, leer(u"we12_2"_s)}}};
}

Belegart::Pruefdialogart Eur1Pruefdialog()
{
    QStringList beschriftungen;
    for (const Pruefpunkt &punkt : Eur1Pruefung().punkte)
        beschriftungen << punkt.beschriftung;
    return {.name = u"TfrmEur1_Plausi"_s, .titel = u"Genehmigungsprüfung"_s, .beschriftungen = beschriftungen};
}
