#include "preference/Eur2.h"

#include "common/eingabe/Feldreihen.h"

using namespace Qt::StringLiterals;
using feldreihen::edit;

// The form in tab order (boxes 1, 2, 4 to 11), each box at its place on the
// paper form as the print places it (0.1 mm, before its shift of 23 mm);
// boxes 3 and 12 hold the form's texts only. Without a status bar the boxes
// have no help texts.
QList<Eingabefeld> Eur2Felder()
{
    using feldreihen::beschriftet;
    using feldreihen::reihe;
    using feldreihen::zeilen;
    using E = Eingabefeld;
    const QString k1 = u"1. Formblatt für den Begünstigten Warenverkehr"_s;
    const QString k2 = u"2. Absender"_s;
    const QString k3 = u"3. Erklärung des Ausführers"_s;
    const QString k4 = u"4. Empfänger"_s;
    const QString k5 = u"5. Ort und Datum"_s;
    const QString k6 = u"6. Unterschrift des Ausführers"_s;
    const QString k7 = u"7. Bemerkung "_s;
    const QString k8 = u"8. Ursprungsstaat"_s;
    const QString k9 = u"9. Bestimmungsstaat"_s;
    const QString k10 = u"10. Rohgewicht"_s;
    const QString k11 = u"11. Zeichen, Nummern der Sendung und Warenbezeichnung"_s;
    const QString k12 = u"12. Behörde oder Dienststelle der die "_s;

    QList<Eingabefeld> felder;
    felder << E{.steuerelement = edit(37), .feld = u"eu1_1"_s, .kasten = k1, .platz = {200, 400, 2000, 560}}
           << beschriftet(u"lblUnd"_s, k1, u"und"_s, true)
           << E{.steuerelement = edit(38), .feld = u"eu1_2"_s, .kasten = k1, .auswahl = u"sbLand1"_s,
                .nebenVorigem = true};
    felder << zeilen(reihe(1, u"eu2_%1"_s, 1, 5), k2, {200, 560, 1150, 800}, {}, u"sbKunde2"_s);
    felder << beschriftet(u"lblErklaerung1"_s, k3,
                          u"Ich, der Unterzeichner, Ausführer der nachstehend bezeichneten Waren, erkläre,  daß diese "
                          u"für die Austellung dieses Formblatts geforderten Voraussetzungen erfüllen, und daß sie die "
                          u"Eigenschaft von Ursprungswaren gemäß"_s,
                          false, {1150, 560, 2000, 950})
           << beschriftet(u"lblErklaerung2"_s, k3,
                          u"den Bedingnungen für den in Feld 1 genannten Begünstigten Warenverkehr erworben habe."_s);
    felder << zeilen(reihe(7, u"eu4_%1"_s, 1, 5) + QList{std::pair{edit(34), u"eu4_6"_s}}, k4, {200, 800, 1150, 1150},
                     {}, u"sbKunde4"_s);
    felder << E{.steuerelement = edit(12), .feld = u"eu5_1"_s, .kasten = k5, .platz = {1150, 950, 1580, 1150}}
           << E{.steuerelement = edit(13), .feld = u"eu6_1"_s, .kasten = k6, .platz = {1580, 950, 2000, 1150}};
    felder << zeilen({{edit(14), u"eu7_1"_s}, {edit(15), u"eu7_2"_s}, {edit(35), u"eu7_3"_s}}, k7,
                     {200, 1150, 1150, 1320}, {});
    felder << zeilen({{edit(16), u"eu8_1"_s}, {edit(17), u"eu8_2"_s}}, k8, {1150, 1150, 1580, 1320}, {},
                     u"sbLand8"_s);
    felder << E{.steuerelement = edit(18), .feld = u"eu9_1"_s, .kasten = k9, .platz = {1580, 1150, 2000, 1235},
                .auswahl = u"sbLand9"_s}
           << E{.steuerelement = edit(19), .feld = u"eu10_1"_s, .kasten = k10, .platz = {1580, 1235, 2000, 1320}};
    felder << zeilen(QList{std::pair{edit(6), u"eu11_1"_s}} + reihe(20, u"eu11_%1"_s, 2, 8)
                         + QList{std::pair{edit(36), u"eu11_9"_s}},
                     k11, {200, 1320, 1500, 1720}, {});
    felder << beschriftet(u"lblBehoerde1"_s, k12, u"Nachprüfung der Erklärung des Aus-"_s, false,
                          {1500, 1320, 2000, 1720})
           << beschriftet(u"lblBehoerde2"_s, k12, u"führers obliegt"_s);

    felder << E{.steuerelement = u"DBMemo1"_s, .feld = u"Memo_4"_s, .kasten = u"verborgen"_s, .art = Feldart::Memo,
                .quelle = Datenquelle::Parameter, .verborgen = true};
    return felder;
}

// Customers into lines 1 to 5 of boxes 2 and 4 (box 4's line 6 stays), the
// focus then on to box 4 or box 5; countries by their German name into
// eu1_2, eu8_1 and eu9_1, the focus then on to the next box. The pickers
// of boxes 8 and 9 stand 250 pixels right of and below the form's corner.
QList<Auswahlbindung> Eur2Auswahlen()
{
    using A = Auswahlbindung;
    const QStringList kunde{u"Name1"_s, u"Name2"_s, u"Name3"_s, u"Strasse"_s, u"Ort"_s};
    auto kunden = [&kunde](const QString &knopf, int erstes, int danach) {
        QStringList edits;
        for (int i = 0; i < 5; ++i)
            edits << edit(erstes + i);
        return A{.knopf = knopf, .auswahl = u"AuswahlKunde"_s, .nebenSteuerelement = edit(erstes),
                 .zuordnungen = zeilenweise(kunde, edits), .fokus = FokusDanach::Ziel, .fokusZiel = edit(danach)};
    };
    auto land = [](const QString &knopf, int steuerelement, int danach) {
        return A{.knopf = knopf, .auswahl = u"AuswahlLand"_s, .nebenSteuerelement = edit(steuerelement),
                 .index = u"Bez"_s, .zuordnungen = {{edit(steuerelement), {u"Bez"_s}}}, .fokus = FokusDanach::Ziel,
                 .fokusZiel = edit(danach)};
    };
    A land8 = land(u"sbLand8"_s, 16, 18);
    A land9 = land(u"sbLand9"_s, 18, 19);
    for (A *bindung : {&land8, &land9})
        bindung->vomFormular = Pickerversatz{.x = 250, .y = 250};
    return {kunden(u"sbKunde2"_s, 1, 7), kunden(u"sbKunde4"_s, 7, 12), land(u"sbLand1"_s, 38, 1), land8, land9};
}

// Six boxes, a blank counting as filled; the focus goes to the first gap in
// this order (box 2 first), the dialog lists them in its own.
Pruefung Eur2Pruefung()
{
    return {.punkte = {{u"2 Ausführer"_s, alleLeer({u"eu2_1"_s, u"eu2_2"_s})},
                       {u"1 Warenverkehr zwischen"_s, einesLeer({u"eu1_1"_s, u"eu1_2"_s})},
                       {u"4 Empfänger"_s, alleLeer({u"eu4_1"_s, u"eu4_2"_s})},
                       {u"5 Ort Datum"_s, leer(u"eu5_1"_s)},
                       {u"8 Ursprungsland"_s, leer(u"eu8_1"_s)},
                       {u"9 Bestimmungsstaat"_s, leer(u"eu9_1"_s)}}};
}

Belegart::Pruefdialogart Eur2Pruefdialog()
{
    return {.name = u"TfrmEur2_Pl"_s,
            .titel = u"Genehmigungsprüfung Eur2"_s,
            .beschriftungen = {u"1 Warenverkehr zwischen"_s, u"2 Ausführer"_s, u"4 Empfänger"_s, u"5 Ort Datum"_s,
                               u"8 Ursprungsland"_s, u"9 Bestimmungsstaat"_s}};
}
