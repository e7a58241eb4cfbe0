/*
 * Builds the entry form of one application as data: a list of input boxes in the order they are
 * filled in, and a title panel above them. An input entry names its control, the field it edits
 * and the box it belongs to. The rectangles follow one another down the paper without gaps, the
 * title from 150 to 470 and the boxes from 470 to 1700, so moving one edge means moving its
 * neighbour's too.
 */
#include "transit_notices/Zollmitteilungen.h"

#include "common/eingabe/Feldreihen.h"

using namespace Qt::StringLiterals;

namespace {

using feldreihen::breit;
using feldreihen::edit;
using feldreihen::reihe;
using feldreihen::unterKoepfen;
using feldreihen::zeilen;
using E = Eingabefeld;

} // namespace

// The application reads as a sentence: "In" my premises or home, the place,
// "werden" on the day between the times the goods "verpackt oder verladen".
// Entering the first box shows the top of the page, entering the signature
// the page from 210 down.
QList<Eingabefeld> GestellungAusfuhrsendungFelder()
{
    // Entries of one box carry the same title text and just the first of them has a rectangle, so
    // these constants keep a box together.
    const QString in = u"In"_s;
    const QString ort = u"Ort, Straße, Hausnummer, Gebäudeteil"_s;
    const QString werden = u"werden"_s;
    const QString waren = u"folgende Waren (Art)"_s;
    const QString unterschrift = u"Firmenstempel und Unterschrift"_s;
    QList<Eingabefeld> f;
    f << E{.steuerelement = u"DBCheckBox1"_s, .feld = u"F1"_s, .kasten = in, .platz = {150, 470, 2000, 580},
           .hilfe = u"Geschäftsräumen"_s, .art = Feldart::Kontrollkaestchen, .blaettern = Blaettern::NachOben,
           .beschriftung = u"meinen Geschäftsräumen"_s}
      << E{.steuerelement = u"DBCheckBox2"_s, .feld = u"F2"_s, .kasten = in, .hilfe = u"Wohnung"_s,
           .art = Feldart::Kontrollkaestchen, .nebenVorigem = true, .beschriftung = u"meiner Wohnung"_s};
    // The row starts at control 1 and runs over the numbers 3 to 5, which puts F3 to F5 on edits 1
    // to 3; the next free control is 4, taken by F6 below.
    f << zeilen(reihe(1, u"F%1"_s, 3, 5), ort, {150, 580, 2000, 760}, ort);
    // Headings and inputs pair by position, lblAm with F6, lblVom with F7 and lblBis with F8, so a
    // further column needs an entry in both lists.
    f << unterKoepfen({beschriftet(u"lblAm"_s, werden, u"am (Datum)"_s),
                       beschriftet(u"lblVom"_s, werden, u"vom (Uhrzeit)"_s),
                       beschriftet(u"lblBis"_s, werden, u"bis (Uhrzeit)"_s)},
                      {{E{.steuerelement = edit(4), .feld = u"F6"_s, .kasten = werden, .hilfe = u"am (Datum)"_s},
                        E{.steuerelement = edit(5), .feld = u"F7"_s, .kasten = werden, .hilfe = u"vom (Uhrzeit)"_s},
                        E{.steuerelement = edit(6), .feld = u"F8"_s, .kasten = werden, .hilfe = u"bis (Uhrzeit)"_s}}},
                      {150, 760, 2000, 940});
    f << zeilen(reihe(7, u"F%1"_s, 9, 13), waren, {150, 940, 2000, 1290}, u"Waren (Art)"_s);
    f << breit(beschriftet(u"lblVerpackt"_s, waren, u"verpackt oder verladen."_s));
    f << breit(beschriftet(u"lblBitte"_s, u"Erklärung"_s,
                           u"Ich bitte zuzulassen, dass die Waren am vorgenannten ort gestellt werden."_s, false,
                           {150, 1290, 2000, 1560}))
      << breit(beschriftet(u"lblBekannt"_s, u"Erklärung"_s,
                           u"Mir ist bekannt, dass die Ausfuhrsendung erst nach Ablauf der angegebenen Zeit, nach "
                           u"Zollbeschau oder mit Zustimmung"_s))
      << breit(beschriftet(u"lblEntfernt"_s, u"Erklärung"_s,
                           u"der Zollstelle vom angegebenen Ort entfernt werden darf."_s));
    // Counts three entries back to lblBitte, the first of the Erklärung labels, and empties its
    // box title. This relies on the three labels being the last entries, so nothing may be added
    // between them and this line.
    f[f.size() - 3].kastentitel = QString();
    f << E{.steuerelement = edit(12), .feld = u"F14"_s, .kasten = unterschrift, .platz = {150, 1560, 2000, 1700},
           .hilfe = unterschrift, .blaettern = Blaettern::BetretenAuf, .blaetternAuf = 210};
    f << E{.steuerelement = u"DBMemo1"_s, .feld = u"Memo_29"_s, .kasten = u"verborgen"_s, .art = Feldart::Memo,
           .quelle = Datenquelle::Parameter, .verborgen = true};
    return f;
}

// The title in MS Sans Serif 13 pt bold, the regulation in 10 pt bold.
QList<Formschmuck> GestellungAusfuhrsendungSchmuck()
{
    return {{.name = u"pnlTitel"_s,
             .platz = {150, 150, 2000, 470},
             .zeilen = {{u"Antrag auf Gestellung einer Ausfuhrsendung außerhalb des Amtsplatzes"_s,
                         Stil{.schrift = u"MS Sans Serif"_s, .punkte = 13, .fett = true, .farbe = Qt::black}, u"lblTitel"_s},
                        {u"(§ 9 Abs. 2 Außenwirtschaftsverordnung)"_s,
                         Stil{.schrift = u"MS Sans Serif"_s, .punkte = 10, .fett = true, .farbe = Qt::black}, u"lblVerordnung"_s}}}};
}
