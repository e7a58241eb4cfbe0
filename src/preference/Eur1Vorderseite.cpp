/*
 * Builds the front of the EUR.1's entry form as data, for the EUR-MED to use as well: the list of
 * its fields, the lookups behind its buttons and its head. Captions that may differ between the
 * forms come in through Vorderseitentexte, and the caller supplies box 7 and any further entries
 * of box 11. Fields and lookups are tied together by control and button names alone, so a renamed
 * edit or button has to change in both lists.
 */
#include "preference/Eur1Vorderseite.h"

using namespace Qt::StringLiterals;

// Puts the box's title before the part's name: "Nr." becomes "11 Sichtvermerk der Zollbehörde -
// Nr.".
QString sichtvermerkHilfe(const QString &teil)
{
    return u"11 Sichtvermerk der Zollbehörde - "_s + teil;
}

QString erklaerungHilfe()
{
    return u"Der Ausführer erklärt, daß diese Ware die Voraussetzungen erfüllen, ..."_s;
}

QString sachverhaltHilfe()
{
    return u"Der Ausführer beschreibt den Sachverhalt, aufgrund dessen diese Waren ..."_s;
}

QString nachweiseHilfe()
{
    return u"Der Ausführer legt folgende Nachweise vor."_s;
}

// The places are those of the EUR.1's print before its front's shift of
// 23 mm; the EUR-MED's paper form has its boxes where the EUR.1 has them.
// The first control of the last goods line is named "a".
QList<Eingabefeld> eur1Vorderseite(const Vorderseitentexte &t, const QList<Eingabefeld> &kasten7,
                                   const QList<Eingabefeld> &kasten11Weitere)
{
    // Declared here, so that a helper of the same name elsewhere in the
    // folder does not make the calls ambiguous.
    using feldreihen::benannt;
    using feldreihen::beschriftet;
    using feldreihen::edit;
    using feldreihen::reihe;
    using feldreihen::zeilen;
    using E = Eingabefeld;
    // Help texts used by more than one field. h12 ends in a hyphen and a blank because the part's
    // name is appended to it.
    const QString h2 = u"2 Bescheinigung für den Präferenzverkehr zwischen"_s;
    const QString h8 = u"8 Laufende Nr.; Zeichen; Anzahl und Art der Verpackung; Warenbezeichnung"_s;
    const QString h9 = u"9 Rohgewicht (Kg) oder andere Maße (l, m³, usw.)"_s;
    const QString h10 = u"10 Rechnungen"_s;
    const QString h12 = u"12. Erklärung des Ausführers / Expoteurs - "_s;

    // The order of this list matters: it runs box by box, not by control number (edits 1 to 5,
    // then 26 and 27, then 6 to 13), and nebenVorigem ties a field to the entry just before it.
    QList<Eingabefeld> felder;
    // Entering box 1 shows the top of the front.
    felder << zeilen(reihe(1, u"we1_%1"_s, 1, 5), t.kasten1, {200, 380, 1150, 600},
                     mitUebernahme(u"1 Ausführer / Exporteur"_s), u"sbKunde1"_s, Blaettern::NachOben);
    // The place is given as left, top, right and bottom, and on the first entry of a box; the
    // others here join the box through the same caption.
    felder << E{.steuerelement = edit(26), .feld = u"we2_1"_s, .kasten = t.kasten2, .platz = {1150, 380, 2000, 820},
                .hilfe = h2}
           << beschriftet(u"lblUnd"_s, t.kasten2, u"Und"_s)
           << E{.steuerelement = edit(27), .feld = u"We2_2"_s, .kasten = t.kasten2, .hilfe = mitUebernahme(h2),
                .auswahl = u"sbLand2"_s};
    // Eight lines, edits 6 to 13; the customer lookup fills the first five and leaves 11 to 13 as
    // they are.
    felder << zeilen(reihe(6, u"we3_%1"_s, 1, 8), t.kasten3, {200, 600, 1150, 1040}, mitUebernahme(u"3 Empfänger"_s),
                     u"sbKunde3"_s);
    felder << E{.steuerelement = edit(28), .feld = u"we4_1"_s, .kasten = t.kasten4, .platz = {1150, 820, 1580, 1040},
                .hilfe = mitUebernahme(u"4 Staat, Staatengruppen oder Gebiet als dessen bzw. deren Ursprungswaren "
                                       u"die Waren gelten"_s),
                .auswahl = u"sbLand4"_s};
    // An empty note adds no label, neither here nor in box 5.
    if (!t.laenderHinweis.isEmpty())
        felder << beschriftet(u"lblHinweis4"_s, t.kasten4, t.laenderHinweis);
    felder << E{.steuerelement = edit(29), .feld = u"we5_1"_s, .kasten = t.kasten5, .platz = {1580, 820, 2000, 1040},
                .hilfe = mitUebernahme(u"5 Bestimmungsstaat, -staatengruppe oder -gebiet"_s), .auswahl = u"sbLand5"_s};
    if (!t.laenderHinweis.isEmpty())
        felder << beschriftet(u"lblHinweis5"_s, t.kasten5, t.laenderHinweis);
    // Leaving boxes 6 to 10 keeps the work in the upper three quarters.
    felder << zeilen(reihe(14, u"we6_%1"_s, 1, 6), t.kasten6, {200, 1040, 1150, 1330}, u"6 Angaben zur Beförderung"_s,
                     {}, Blaettern::ScrollDelta);
    // The caller's box 7 goes between box 6 and the goods. Edits 20 to 25 are used nowhere else in
    // this list.
    felder << kasten7;
    // Boxes 8, 9 and 10 as one box: the two lines of box 8 across, then the
    // goods lines, each box going by its column's head.
    const QString kasten8 = t.kasten8bis10.join(u" – "_s);
    // value() gives an empty string where the list is too short, whereas indexing would go out of
    // bounds.
    const QString kopf8 = t.kasten8bis10.value(0);
    for (const Eingabefeld &zeile : zeilen({{edit(30), u"Eintrag1"_s}, {edit(31), u"Eintrag2"_s}}, kasten8,
                                           {200, 1330, 2000, 2500}, h8, {}, Blaettern::ScrollDelta))
        felder << benannt(zeile, kopf8);
    for (int n = 3; n <= 25; ++n) {
        const int erstes = 32 + 3 * (n - 3);
        const QString eintrag = u"Eintrag%1_"_s.arg(n);
        felder << benannt(E{.steuerelement = n == 25 ? u"a"_s : edit(erstes), .feld = eintrag + u"1"_s,
                            .kasten = kasten8, .hilfe = h8, .blaettern = Blaettern::ScrollDelta},
                          kopf8)
               << benannt(E{.steuerelement = edit(erstes + 1), .feld = eintrag + u"2"_s, .kasten = kasten8,
                            .hilfe = h9, .nebenVorigem = true, .blaettern = Blaettern::ScrollDelta},
                          t.kasten8bis10.value(1))
               << benannt(E{.steuerelement = edit(erstes + 2), .feld = eintrag + u"3"_s, .kasten = kasten8,
                            .hilfe = h10, .nebenVorigem = true, .blaettern = Blaettern::ScrollDelta},
                          t.kasten8bis10.value(2));
    }
    felder << E{.steuerelement = u"lblBescheinigt"_s, .feld = {}, .kasten = t.kasten11,
                .platz = {200, 2500, 1150, 3100}, .art = beschriftung(),
                .beschriftung = u"Die Richtigkeit der Ausfuhrerklärung wird bescheinigt."_s}
           << beschriftet(u"lblAusfuhrpapier"_s, t.kasten11, t.ausfuhrpapier)
           << beschriftet(u"lblArtMuster"_s, t.kasten11, u"Art / Muster"_s)
           << E{.steuerelement = edit(101), .feld = u"we11_1"_s, .kasten = t.kasten11,
                .hilfe = sichtvermerkHilfe(u"Art / Muster"_s), .nebenVorigem = true}
           << beschriftet(u"lblNr11"_s, t.kasten11, u"Nr."_s)
           << E{.steuerelement = edit(102), .feld = u"we11_2"_s, .kasten = t.kasten11,
                .hilfe = sichtvermerkHilfe(u"Nr."_s), .nebenVorigem = true}
           << beschriftet(u"lblVom11"_s, t.kasten11, u"vom"_s)
           << E{.steuerelement = edit(103), .feld = u"we11_3"_s, .kasten = t.kasten11,
                .hilfe = sichtvermerkHilfe(u"vom"_s), .nebenVorigem = true};
    // Further entries come after the date and before box 12 opens, so they stay together with the
    // rest of box 11.
    felder << kasten11Weitere;
    felder << E{.steuerelement = u"lblErklaert12"_s, .feld = {}, .kasten = t.kasten12,
                .platz = {1150, 2500, 2000, 3100}, .art = beschriftung(),
                .beschriftung = u"Der Unterzeichner erklärt, daß die vorgenannten Waren die Voraussetzung erfüllen, "
                                u"um diese Bescheinigung zu erlangen."_s}
           << E{.steuerelement = edit(104), .feld = u"we12_1"_s, .kasten = t.kasten12, .hilfe = h12 + u"Ort und Datum"_s}
           << beschriftet(u"lblOrtDatum12"_s, t.kasten12, u"(Ort, Datum)"_s)
           << E{.steuerelement = edit(105), .feld = u"we12_2"_s, .kasten = t.kasten12, .hilfe = h12 + u"Unterschrift"_s,
                .zeigtSeite = 1}
           << beschriftet(u"lblUnterschrift12"_s, t.kasten12, u"(Unterschrift)"_s);
    return felder;
}

// Each lookup fills controls of eur1Vorderseite and then sends the focus to a fixed control,
// mostly the first one of the following box.
QList<Auswahlbindung> eur1VorderseiteAuswahlen()
{
    using feldreihen::edit;
    using A = Auswahlbindung;
    // Paired by position with the five edits, so the order counts: for box 3, Name1 goes to edit 6
    // and Ort to edit 10.
    const QStringList kunde{u"Name1"_s, u"Name2"_s, u"Name3"_s, u"Strasse"_s, u"Ort"_s};
    auto edits = [](int erstes) {
        QStringList namen;
        for (int i = 0; i < 5; ++i)
            namen << edit(erstes + i);
        return namen;
    };
    // The country's edit is both the control the picker belongs to and the one that receives the
    // German name; danach is where the focus goes afterwards.
    auto land = [](const QString &knopf, int steuerelement, int danach) {
        return A{.knopf = knopf, .auswahl = u"AuswahlLand"_s, .nebenSteuerelement = edit(steuerelement),
                 .index = u"Bez"_s, .zuordnungen = {{edit(steuerelement), {u"Bez"_s}}}, .fokus = FokusDanach::Ziel,
                 .fokusZiel = edit(danach)};
    };
    // Taken in turn, the targets follow the form: box 1 leads to 26, the second country of box 2
    // to 6, box 3 to 28, box 4 to 29 and box 5 to 14, the first line of box 6.
    return {
        A{.knopf = u"sbKunde1"_s, .auswahl = u"AuswahlKunde"_s, .nebenSteuerelement = edit(1),
          .zuordnungen = zeilenweise(kunde, edits(1)), .fokus = FokusDanach::Ziel, .fokusZiel = edit(26)},
        A{.knopf = u"sbKunde3"_s, .auswahl = u"AuswahlKunde"_s, .nebenSteuerelement = edit(6),
          .zuordnungen = zeilenweise(kunde, edits(6)), .fokus = FokusDanach::Ziel, .fokusZiel = edit(28)},
        land(u"sbLand2"_s, 27, 6),
        land(u"sbLand4"_s, 28, 29),
        land(u"sbLand5"_s, 29, 14),
    };
}

Formschmuck eur1Kopf()
{
    // Fills the space above box 2: both span 1150 to 2000 across, and the head ends at 380, where
    // box 2 begins. Moving one edge means moving the other.
    return {.name = u"pnlKopf"_s,
            .platz = {1150, 200, 2000, 380},
            .zeilen = {{u"EUR. 1"_s, kopfschrift(10), u"lblEur1"_s},
                       {u"Vor dem Ausfüllen Anmerkung auf der Rückseite beachten"_s, {}, u"lblHinweis"_s}}};
}
