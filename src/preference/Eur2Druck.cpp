#include "preference/Eur2.h"

using namespace Qt::StringLiterals;

namespace {

constexpr double eur2Hoehe = 3.5;

Druckposition eur2Feld(const QString &name, int x, int y)
{
    return {.quelle = Quelle::Kopf, .feld = name, .x = x, .y = y, .hoehe = eur2Hoehe};
}

QList<Druckposition> eur2Spalte(const QString &muster, int erste, int letzte, int x, int y, int abstand)
{
    return untereinander(Druckposition::keinTor, Quelle::Kopf, muster, erste, letzte, x, y, abstand, eur2Hoehe);
}

// The boxes as the official form has them, before the page's 23 mm shift:
// box 4's lines 5 mm apart, those of boxes 2 and 11 4 mm. The third remarks
// line goes on the next line of box 7.
QList<Druckposition> eur2Positionen()
{
    QList<Druckposition> p;
    p << eur2Feld(u"eu1_1"_s, 1230, 480) << eur2Feld(u"eu1_2"_s, 1650, 480);
    p << eur2Spalte(u"eu2_%1"_s, 1, 5, 280, 600, 40);
    p << eur2Spalte(u"eu4_%1"_s, 1, 6, 280, 850, 50);
    p << eur2Feld(u"eu5_1"_s, 1250, 985) << eur2Feld(u"eu6_1"_s, 1650, 1070);
    p << eur2Feld(u"eu7_1"_s, 280, 1180) << eur2Feld(u"eu7_2"_s, 280, 1230) << eur2Feld(u"eu7_3"_s, 280, 1280);
    p << eur2Feld(u"eu8_1"_s, 1250, 1200) << eur2Feld(u"eu8_2"_s, 1250, 1250);
    p << eur2Feld(u"eu9_1"_s, 1650, 1170) << eur2Feld(u"eu10_1"_s, 1650, 1245);
    p << eur2Spalte(u"eu11_%1"_s, 1, 9, 280, 1350, 40);
    return p;
}

} // namespace

// The form as often as the row "EUR2" says, each copy its own job, 23 mm
// higher than its positions; the row is not made when missing, and then
// nothing is printed. Its settings editor stands on that row among all.
Belegart::Druck Eur2Druck()
{
    const QString eur2 = u"EUR2"_s;
    return {
        .seitenarten = {Seitenart{eur2}},
        .zeilenAnlegen = false,
        .dialogName = u"TfrmEur2_d"_s,
        .dialogTitel = u"EUR2 - DRUCK"_s,
        .blattarten = {Blattart{.seitenart = eur2,
                                .auftrag = {u"EUR 2"_s},
                                .verschiebung = {0, -230},
                                .kopf = eur2Positionen(),
                                .fortschritt = {10, 20, 80, 90, 100},
                                .frage = u"Bitte Formular EUR. 2 in Drucker einlegen !"_s}},
        .druckermenue = {.titel = u"&Dienste"_s,
                         .einrichten = u"&Drucker einrichten"_s,
                         .parameter = u"&Parameter einstellen"_s,
                         .alleSeitenarten = true},
        .laufText = u"Eur2 - Seite wird gedruckt !"_s,
    };
}
