/*
 * Describes one paper notification as data for an entry form: its fields with label, help text and
 * place on the sheet, the customer pickers for two of its boxes, and the title block. The edits
 * are numbered through in tab order, and the pickers find their target fields by these same
 * numbers, so a field added or removed shifts everything after it. Places are given as left, top,
 * right and bottom on the sheet, and neighbouring boxes share their edges.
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
using feldreihen::unterKoepfen;
using feldreihen::zeilen;
using E = Eingabefeld;

// Both button names are used twice, where the box is laid out and where its picker is bound; the
// two uses must agree.
const QString anschreibAnmelder = u"SpeedButton1"_s;
const QString anschreibInhaber = u"SpeedButton2"_s;

// The first of the three edits of goods line n (1 to 11).
int anschreibWarenzeile(int n)
{
    return 14 + 3 * (n - 1);
}

} // namespace

// The notification in tab order, each box at its place on the paper form as
// the print fills it; box 4's eleven goods lines are rows of three edits
// under their column heads.
QList<Eingabefeld> AnschreibungsmitteilungFelder()
{
    const QString bewilligung = u"Bewilligungsnummer"_s;
    const QString k1 = u"1. Vorausgegangenes Zollverfahren"_s;
    const QString versand = u"Versandverfahren (Abgangsstelle, Art, Datum, Nr. des Versandscheins)"_s;
    const QString wirtschaft = u"Zollverfahren mit wirtschaftlicher Bedeutung (Art)"_s;
    const QString k4 = u"4. Angeschriebene Waren"_s;
    const QString k5 = u"5. Waren angeschrieben für die Überführung in"_s;
    // Ends in a blank because the help text of each procedure is appended to it; the box title k5
    // stands alone.
    const QString h5 = u"5. Waren angeschrieben für die Überführung in "_s;
    QList<Eingabefeld> f;

    f << E{.steuerelement = u"DBCheckBox1"_s, .feld = u"Ersatz"_s, .kasten = u"Ersatzunterlage"_s,
           .platz = {1000, 130, 1480, 340}, .hilfe = u"Ersatzunterlage"_s, .art = Feldart::Kontrollkaestchen,
           .beschriftung = u"Ersatzunterlage"_s, .kastentitel = QString()};
    // The run starts at edit 1 and takes four edits, so the next box begins at 5; the later runs
    // continue the count in the same way.
    f << zeilen(reihe(1, u"BewilligNr%1"_s, 1, 4), bewilligung, {1480, 130, 2000, 340}, bewilligung);
    f << einzeiler(5, u"AnschMit1_1"_s, k1, k1, {150, 340, 2000, 430});
    f << einzeiler(6, u"AnschMit1_2"_s, versand, versand, {150, 430, 1220, 520});
    f << einzeiler(7, u"AnschMit1_3"_s, wirtschaft, wirtschaft, {1220, 430, 2000, 520});
    f << zeilen(reihe(8, u"AnschMit2_%1"_s, 1, 3), u"2. Anmelder (Name oder Firma, Anschrift)"_s,
                {150, 520, 1220, 680}, mitUebernahme(u"2. Anmelder (Name oder Firma, Anschrift)"_s), anschreibAnmelder);
    f << zeilen(reihe(11, u"AnschMit3_%1"_s, 1, 3), u"3. Inhaber der Bewilligung (Name oder Firma, Anschrift)"_s,
                {1220, 520, 2000, 680},
                u"3. Inhaber der Bewilligung (Name oder Firma, Anschrift) -(hier besteht eine Übernahmemöglichkeit)"_s,
                anschreibInhaber);

    const QStringList koepfe{u"Pos."_s, u"Anschreibung (Datum, Nr.)"_s,
                             u"Waren (allgemeine Bezeichnung), Warenmenge (Maßeinheit)"_s};
    // Runs parallel to koepfe: the i-th ending belongs to the i-th column head, and the inner loop
    // below reads exactly three of each.
    const QStringList endungen{u"Pos"_s, u"Ans"_s, u"Waren"_s};
    QList<Eingabefeld> spalten;
    for (int i = 0; i < koepfe.size(); ++i)
        spalten << beschriftet(u"lblSpalte%1"_s.arg(i + 1), k4, koepfe[i]);
    QList<QList<Eingabefeld>> warenzeilen;
    for (int n = 1; n <= 11; ++n) {
        QList<Eingabefeld> zeile;
        for (int i = 0; i < 3; ++i)
            zeile << E{.steuerelement = edit(anschreibWarenzeile(n) + i),
                       .feld = u"AnschMit4_%1"_s.arg(n) + endungen[i], .kasten = k4,
                       .hilfe = u"4. Angeschriebene Waren - "_s + koepfe[i]};
        warenzeilen << zeile;
    }
    f << unterKoepfen(spalten, warenzeilen, {150, 680, 2000, 1200});

    const QStringList verfahren{u"den - nicht überwachten - zollrechtlich freien Verkehr"_s,
                                u"den zollrechtlich freien Verkehr zur besonderen Verwendung"_s,
                                u"den zollrechtlich freien Verkehr nach passiver Veredelung"_s,
                                u"das Zolllagerverfahren"_s};
    // Read by the same index as verfahren, so a further procedure needs an entry in both lists.
    const QStringList verfahrenHilfe{verfahren[0], verfahren[1],
                                     u"den zollrechlich freien Verkehr nach passiver Veredelung"_s, verfahren[3]};
    // The check boxes are numbered one ahead of their labels and fields, since DBCheckBox1 is
    // taken by the substitute document: i = 0 gives DBCheckBox2, lblVerfahren1 and AnschMit5_1.
    // The first one carries the place of the whole box 5, the others pass an empty place.
    for (int i = 0; i < verfahren.size(); ++i)
        f << kaestchenMitBeschriftung(u"DBCheckBox%1"_s.arg(i + 2), u"lblVerfahren%1"_s.arg(i + 1),
                                      u"AnschMit5_%1"_s.arg(i + 1), k5, verfahren[i], h5 + verfahrenHilfe[i],
                                      i == 0 ? Papierplatz{150, 1200, 2000, 1450} : Papierplatz{});
    f << breit(beschriftet(u"lblSonstiges"_s, k5, u"Sonstiges Zollverfahren"_s), 24);
    f << einzeiler(47, u"AnschMit5_5"_s, k5, u"Sonstiges Zollverfahren"_s);
    // Changes the edit appended just before, so no other field may be added between these two
    // statements.
    f.last().nebenVorigem = true;
    f << einzeiler(48, u"AnschMit6"_s, u"6. Beigefügte Unterlagen"_s, u"6. Beigefügte Unterlagen"_s,
               {150, 1450, 2000, 1540});
    f << einzeiler(49, u"AnschMit7"_s, u"7. Zusätze (z.B. Hinweis auf Vermerke im Versandschein)"_s,
               u"7. Zusätze ( z.B. Hinweis auf Vermerke im Versandschein)"_s, {150, 1540, 2000, 1620});
    f << zeilen(reihe(50, u"AnschMit8_%1"_s, 1, 3), u"8. Ort, Datum, Bearbeiter, Telefon, Unterschrift"_s,
                {150, 1620, 2000, 1790}, u"8. Ort, Datum, Bearbeiter, Telefon, Unterschrift"_s);

    f << E{.steuerelement = u"DBMemo1"_s, .feld = u"Memo_3"_s, .kasten = u"verborgen"_s, .art = Feldart::Memo,
           .quelle = Datenquelle::Parameter, .verborgen = true};
    return f;
}

// The customer as a name line, street and town into box 2 or 3; the store
// cuts what is longer than the box's fields (40 and 34 characters).
QList<Auswahlbindung> AnschreibungsmitteilungAuswahlen()
{
    // Each pair is the box's first edit and the first edit after it: 8 and 11 cover edits 8 to 10,
    // 11 and 14 cover 11 to 13.
    return {kundenAuswahl(anschreibAnmelder, 8, 11), kundenAuswahl(anschreibInhaber, 11, anschreibWarenzeile(1))};
}

QList<Formschmuck> AnschreibungsmitteilungSchmuck()
{
    // Fills the corner left of the substitute check box, which starts at 1000, down to 340, where
    // box 1 begins.
    return {{.name = u"pnlTitel"_s,
             .platz = {150, 130, 1000, 340},
             .zeilen = {{u"Zutreffendes ist angekreuzt oder ausgefüllt"_s, {}, u"lblZutreffend"_s},
                        {u"(VSF Z 12 10  Abs. 80, 90, 99; Z 13 01 Abs. 83 , 86)"_s, {}, u"lblVsf"_s},
                        {u"Anschreibungsmitteilung beim Anschreibeverfahren"_s, kopfschrift(10), u"lblTitel"_s},
                        {u"Blatt 1 - Für den Inhaber der Bewilligung"_s, {}, u"lblBlatt"_s},
                        {u"Vor dem Ausfüllen die Hinweise auf der Rückseite beachten."_s, {}, u"lblHinweis"_s}}}};
}
