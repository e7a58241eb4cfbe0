/*
 * Supplies the EUR.1 certificate's entry form and its check as data. Eur1Felder takes the front
 * from eur1Vorderseite, which gets the EUR.1 captions and box 7, and appends the back page and one
 * hidden field. Eur1Pruefung names the boxes that must be filled, and Eur1Pruefdialog derives its
 * captions from that list.
 */
#include "preference/Eur1.h"

#include "common/eingabe/Feldreihen.h"
#include "preference/Eur1Vorderseite.h"

using namespace Qt::StringLiterals;

// The certificate in tab order: the front (boxes 1 to 12) as the EUR-MED
// has it too, with box 7's six lines of remarks, then the exporter's
// application on the back page.
QList<Eingabefeld> Eur1Felder()
{
    using feldreihen::edit;
    using feldreihen::reihe;
    using feldreihen::zeilen;
    using E = Eingabefeld;
    const Vorderseitentexte texte{
        .kasten1 = u"1 Ausführer / Exporteur (Name, vollständige Anschrift, Staat)"_s,
        .kasten2 = u"2 Bescheinigung für den Präferenzverkehr zwischen"_s,
        .kasten3 = u"3 Empfänger (Name, vollständige Anschrift, Staat) (Ausfüllung freigestellt)"_s,
        .kasten4 = u"4 Staat, Staatengruppe oder Gebiet, als dessen bzw. deren Ursprungswaren die Waren gelten"_s,
        .kasten5 = u"5 Bestimmungsstaat, -staatengruppe oder -gebiet"_s,
        .kasten6 = u"6 Angaben über die Beförderung (Ausfüllung freigestellt)"_s,
        .kasten8bis10 = {u"8 Laufende Nr.; Zeichen, Nummern, Anzahl und Art der Packstücke; Warenbezeichnung"_s,
                         u"9 Rohgewicht (kg) oder andere Maße (l, m³ usw.)"_s,
                         u"10 Rechnungen (Ausfüllung freigestellt)"_s},
        .kasten11 = u"11. Sichtvermerk der Zollbehörde"_s,
        .kasten12 = u"12. Erklärung des Ausführers / Exporteurs"_s,
        .ausfuhrpapier = u"Ausfuhrpapier:"_s,
    };
    const QString r1 = u"ERKLÄRT das diese Ware die Voraussetzungen erfüllen, um die beigefügten Bescheinigungen "
                       u"zu erlangen;"_s;
    const QString r2 = u"BESCHREIBT den Sachverhalt, aufgrund dessen diese Waren die vorgenannten Voraussetzungen "
                       u"erfüllen, wie folgt:"_s;
    const QString r3 = u"LEGT folgende Nachweise VOR:"_s;
    const QString r4 = u"(Ort, Datum)"_s;
    const QString r5 = u"(Unterschrift)"_s;

    // Box 7 is handed in rather than appended, because the list is in tab order and box 7 comes
    // before boxes 8 to 12.
    QList<Eingabefeld> felder = eur1Vorderseite(
        texte, zeilen(reihe(20, u"we7_%1"_s, 1, 6), u"7 Bemerkungen"_s, kasten7Platz, u"7 Bemerkungen"_s, {},
                      Blaettern::ScrollDelta));

    // The back page: the exporter's application.
    felder << zeilen({{edit(115), u"We14_5"_s}, {edit(98), u"We14_6"_s}}, r1, {200, 560, 2000, 700}, erklaerungHilfe(),
                     {}, Blaettern::Keins, 1);
    // Three pieces, because both the spelling and the control numbers break off: 106 to 109 carry
    // we13_1 to we13_4, 110 carries We13_5, and 118 to 122 carry We13_6 to We13_10. The boxes are
    // stacked without gaps, this one from 700 to 1200 below one ending at 700, so a changed height
    // moves its neighbour too.
    felder << zeilen(reihe(106, u"we13_%1"_s, 1, 4) + QList{std::pair{edit(110), u"We13_5"_s}}
                         + reihe(118, u"We13_%1"_s, 6, 10),
                     r2, {200, 700, 2000, 1200}, sachverhaltHilfe(), {}, Blaettern::Keins, 1);
    // We14_5 and We14_6 are left out here, since they are the two lines of the first box on this
    // page.
    felder << zeilen(reihe(111, u"we14_%1"_s, 1, 4) + reihe(123, u"We14_%1"_s, 7, 11), r3, {200, 1200, 2000, 1640},
                     nachweiseHilfe(), {}, Blaettern::Keins, 1);
    felder << E{.steuerelement = edit(116), .feld = u"we15_1"_s, .kasten = r4, .platz = {200, 2100, 1100, 2500},
                .hilfe = u"Ort und Datum"_s, .seite = 1}
           << E{.steuerelement = edit(117), .feld = u"we15_2"_s, .kasten = r5, .platz = {1100, 2100, 2000, 2500},
                .hilfe = u"Unterschrift des Ausführers"_s, .seite = 1, .zeigtSeite = 0};

    // Bound to Memo_3 of the parameters, not to a field of the certificate, and never shown.
    felder << E{.steuerelement = u"DBMemo1"_s, .feld = u"Memo_3"_s, .kasten = u"verborgen"_s, .art = Feldart::Memo,
                .quelle = Datenquelle::Parameter, .verborgen = true};
    return felder;
}

QList<Auswahlbindung> Eur1Auswahlen()
{
    // The back page has no selections of its own.
    return eur1VorderseiteAuswahlen();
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

// The captions are taken from Eur1Pruefung in its order, so a box added to or removed from the
// check changes the dialog as well.
Belegart::Pruefdialogart Eur1Pruefdialog()
{
    QStringList beschriftungen;
    // The loop's reference to punkte keeps the temporary Pruefung alive until the loop ends.
    for (const Pruefpunkt &punkt : Eur1Pruefung().punkte)
        beschriftungen << punkt.beschriftung;
    return {.name = u"TfrmEur1_Plausi"_s, .titel = u"Genehmigungsprüfung"_s, .beschriftungen = beschriftungen};
}
