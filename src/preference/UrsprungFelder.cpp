#include "preference/Ursprungszeugnis.h"

#include "common/eingabe/Feldreihen.h"

using namespace Qt::StringLiterals;
using feldreihen::edit;

namespace {

const QString k1 = u"1 Absender"_s;
const QString kNummer = u"Ursprungszeugnis"_s;
const QString k2 = u"2 Empfänger"_s;
const QString k3 = u"3 Ursprungsland"_s;
const QString k4 = u"4 Angaben über die Beförderung"_s;
const QString k5 = u"5 Bemerkungen"_s;
const QString k6 = u"6. Laufende Nr. ; Zeichen, Nummern, Anzahl und Art der Packstücke ; Warenbezeichnung"_s;
const QString k7 = u"7 Menge"_s;

} // namespace

namespace ursprung {

QString kopfKasten()
{
    return u"EUROPÄISCHE GEMEINSCHAFT"_s;
}

QString anmerkungKasten()
{
    return u"Vor dem Ausfüllen Anmerkung auf der Rückseite beachten"_s;
}

QString bescheinigungKasten()
{
    return u"8 Die unterzeichnende Stelle bescheinigt, daß die oben bezeichneten Waren ihren Ursprung in dem in "
           u"Feld 3 genannten Land haben"_s;
}

QString rueckseite()
{
    return u"Memo1"_s;
}

} // namespace ursprung

// The front page in tab order, each box at its place on the paper form
// (x, y in 0.1 mm); then the back page's text. Goods lines 1 to 3 are kept
// in the table but never entered: their edits exist, hidden.
QList<Eingabefeld> UrsprungFelder()
{
    using E = Eingabefeld;
    using feldreihen::reihe;
    using feldreihen::zeilen;
    QList<Eingabefeld> felder;
    felder << zeilen(reihe(1, u"We1_%1"_s, 1, 5), k1, {170, 120, 1100, 420}, mitUebernahme(k1), u"sbAbsender"_s);
    // The title bold and large, the serial number bold beside it.
    felder << E{.steuerelement = edit(6), .feld = u"Nummer"_s, .kasten = kNummer, .platz = {1100, 220, 2020, 420},
                .stil = {.fett = true, .ohneRahmen = true},
                .titelstil = Stil{.schrift = u"Arial"_s, .punkte = 14, .fett = true}};
    felder << zeilen(reihe(7, u"We2_%1"_s, 1, 8), k2, {170, 420, 1100, 800}, mitUebernahme(k2), u"sbEmpfaenger"_s);
    const QString h3 = mitUebernahme(k3);
    felder << QList<Eingabefeld>{
        E{.steuerelement = edit(15), .feld = u"We3"_s, .kasten = k3, .platz = {1100, 640, 2020, 800}, .hilfe = h3,
          .auswahl = u"sbLand"_s, .blaettern = Blaettern::ScrollDelta},
        E{.steuerelement = edit(16), .feld = u"We3_2"_s, .kasten = k3, .hilfe = h3, .auswahl = u"sbLand"_s,
          .blaettern = Blaettern::ScrollDelta},
        E{.steuerelement = edit(17), .feld = u"We3_3"_s, .kasten = k3, .hilfe = h3, .auswahl = u"sbLand"_s,
          .blaettern = Blaettern::ScrollDelta},
    };
    felder << zeilen(reihe(18, u"We4_%1"_s, 1, 6), k4, {170, 800, 1100, 1100}, k4, {}, Blaettern::ScrollDelta);
    felder << zeilen(reihe(24, u"We5_%1"_s, 1, 6), k5, {1100, 800, 2020, 1100}, k5, {}, Blaettern::ScrollDelta);
    const QString h6 = u"6 Laufende Nr.; Zeichen; Nummer; Anzahl und Art der Verpackung; Warenbezeichnung"_s;
    for (int zeile = 1; zeile <= 30; ++zeile) {
        const int nummer = 30 + 2 * (zeile - 1);
        felder << E{.steuerelement = edit(nummer), .feld = u"Eintrag%1_1"_s.arg(zeile), .kasten = k6,
                    .platz = {170, 1100, 1620, 2250}, .hilfe = h6, .verborgen = zeile <= 3,
                    .blaettern = Blaettern::ScrollDelta};
        felder << E{.steuerelement = edit(nummer + 1), .feld = u"Eintrag%1_2"_s.arg(zeile), .kasten = k7,
                    .platz = {1620, 1100, 2020, 2250}, .hilfe = k7, .verborgen = zeile <= 3,
                    .blaettern = Blaettern::ScrollDelta};
    }
    // Each line a printed line of the back page.
    felder << E{.steuerelement = ursprung::rueckseite(), .feld = u"We9"_s, .kasten = u"Rückseite Ursprungszeugnis"_s,
                .art = Feldart::Memo, .maxZeichen = 70, .zeilen = 24,
                .grenze = {.zeilen = ursprung::rueckseiteZeilen, .meldung = u"Der Platz auf dem Ursprungszeugnis wurde ausgenutzt!"_s}};
    return felder;
}

// The head of the paper form beside box 1, the note above box 3, and box 8,
// which the issuing office fills in.
QList<Formschmuck> UrsprungSchmuck()
{
    return {{.name = u"lblGemeinschaft"_s,
             .platz = {1100, 120, 2020, 220},
             .zeilen = {{ursprung::kopfKasten(), kopfschrift(10)}},
             .kasten = ursprung::kopfKasten()},
            {.name = u"lblAnmerkung"_s,
             .platz = {1100, 420, 2020, 640},
             .zeilen = {{ursprung::anmerkungKasten(), {.schrift = u"Arial"_s, .punkte = 8, .farbe = Qt::black}}},
             .kasten = ursprung::anmerkungKasten()},
            {.name = u"Kasten8"_s,
             .platz = {170, 2250, 2020, 2450},
             .art = Schmuckart::Leerkasten,
             .kasten = ursprung::bescheinigungKasten(),
             .groesse = {0, 90}}};
}

QList<Seite> UrsprungSeiten()
{
    return {{u"Ursprungszeugnis"_s,
             {k1, ursprung::kopfKasten(), kNummer, k2, ursprung::anmerkungKasten(), k3, k4, k5, k6, k7,
              ursprung::bescheinigungKasten()}},
            {u"Rückseite Ursprungszeugnis"_s, {u"Rückseite Ursprungszeugnis"_s}}};
}

// Customers give name lines, street and town into lines 1 to 5 and move on
// to the next box only when one was taken; a country goes into the first
// empty line of box 3, or replaces its last, and the focus goes on to box 4
// also when cancelled; the certificate texts add
// their twenty lines to the back page.
QList<Auswahlbindung> UrsprungAuswahlen()
{
    using A = Auswahlbindung;
    const QStringList kunde{u"Name1"_s, u"Name2"_s, u"Name3"_s, u"Strasse"_s, u"Ort"_s};
    auto edits = [](int erstes) {
        QStringList namen;
        for (int i = 0; i < 5; ++i)
            namen << edit(erstes + i);
        return namen;
    };
    QStringList klauseln;
    for (int i = 1; i <= 20; ++i)
        klauseln << u"klausel%1"_s.arg(i);
    return {
        A{.knopf = u"sbAbsender"_s, .auswahl = u"AuswahlKunde"_s, .nebenSteuerelement = edit(1),
          .zuordnungen = zeilenweise(kunde, edits(1)), .fokus = FokusDanach::Ziel, .fokusZiel = edit(7)},
        A{.knopf = u"sbEmpfaenger"_s, .auswahl = u"AuswahlKunde"_s, .nebenSteuerelement = edit(7),
          .zuordnungen = zeilenweise(kunde, edits(7)), .fokus = FokusDanach::Ziel, .fokusZiel = edit(15)},
        A{.knopf = u"sbLand"_s, .auswahl = u"AuswahlLand"_s, .nebenSteuerelement = edit(15), .index = u"Bez"_s,
          .zuordnungen = {{.steuerelement = edit(15), .spalten = {u"Bez"_s}, .sonstIn = {edit(16), edit(17)}}},
          .fokus = FokusDanach::Ziel, .fokusZiel = edit(18), .fokusAuchNachAbbruch = true},
        A{.knopf = u"sbKlausel"_s, .auswahl = u"AuswahlUrsprungstext"_s, .nebenSteuerelement = ursprung::rueckseite(),
          .zuordnungen = {{.steuerelement = ursprung::rueckseite(), .spalten = klauseln, .zeilenAnhaengen = true}},
          .fokus = FokusDanach::Unveraendert, .knopfHoch = true},
    };
}

// Boxes 1 and 2 count as empty with both first lines empty, box 3 with its
// first line empty.
Pruefung UrsprungPruefung()
{
    return {.punkte = {{k1, alleLeer({u"We1_1"_s, u"We1_2"_s})},
                       {k2, alleLeer({u"We2_1"_s, u"We2_2"_s})},
                       {k3, leer(u"We3"_s)}}};
}
