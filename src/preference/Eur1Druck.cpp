#include "preference/Eur1.h"

#include "preference/Warenverkehrsdruck.h"

using namespace Qt::StringLiterals;

namespace {

// The radio group "Auswahl vom Verlag": item 0 (and no choice) layout 1,
// item 1 layout 2, item 2 the other layout.
const QString verlag = u"RadioGroupVerlag"_s;
constexpr double hoehe = 3.5;

Druckposition feld(const QString &name, int x, int y, double feldHoehe = hoehe)
{
    return {.quelle = Quelle::Kopf, .feld = name, .x = x, .y = y, .hoehe = feldHoehe};
}

// A field at its place in each publisher's layout.
Druckposition jeLayout(const QString &name, const QList<QPoint> &orte, double feldHoehe = hoehe)
{
    Druckposition position = feld(name, 0, 0, feldHoehe);
    position.jeWahl = {verlag, orte};
    return position;
}

// Fields one under the other, 40 apart.
QList<Druckposition> untereinander(const QStringList &namen, int x, int y)
{
    QList<Druckposition> positionen;
    for (const QString &name : namen) {
        positionen << feld(name, x, y);
        y += 40;
    }
    return positionen;
}

// Fields one under the other, 40 apart, from the first place of each layout.
QList<Druckposition> untereinanderJeLayout(const QStringList &namen, const QList<QPoint> &erste)
{
    QList<Druckposition> positionen;
    for (int i = 0; i < namen.size(); ++i) {
        QList<QPoint> orte;
        for (const QPoint &ort : erste)
            orte << ort + QPoint(0, 40 * i);
        positionen << jeLayout(namen[i], orte);
    }
    return positionen;
}

QStringList namen(const QString &muster, int von, int bis)
{
    QStringList liste;
    for (int n = von; n <= bis; ++n)
        liste << muster.arg(n);
    return liste;
}

// Boxes 1 to 12 as the official form has them, before the front's 23 mm
// shift; boxes 11 and 12 stand where each publisher's form has them.
QList<Druckposition> vorderseitePositionen()
{
    QList<Druckposition> p;
    p << untereinander(namen(u"we1_%1"_s, 1, 5), 280, 410);
    p << feld(u"we2_1"_s, 1200, 625) << feld(u"We2_2"_s, 1200, 750);
    p << untereinander(namen(u"we3_%1"_s, 1, 8), 280, 695);
    p << feld(u"we4_1"_s, 1230, 980) << feld(u"we5_1"_s, 1630, 980);
    p << untereinander(namen(u"we6_%1"_s, 1, 6), 280, 1090);
    p << untereinander(namen(u"we7_%1"_s, 1, 6), 1200, 1090);
    p << feld(u"Eintrag1"_s, 280, 1500) << feld(u"Eintrag2"_s, 280, 1540);
    for (int n = 3; n <= 25; ++n) {
        const int y = 1580 + 40 * (n - 3);
        p << feld(u"Eintrag%1_1"_s.arg(n), 280, y) << feld(u"Eintrag%1_2"_s.arg(n), 1610, y)
          << feld(u"Eintrag%1_3"_s.arg(n), 1830, y);
    }
    struct Kasten
    {
        const char16_t *name;
        QPoint layout1;
        QPoint layout2;
        QPoint andere;
        double hoehe;
    };
    // The number of box 11 is smaller than the rest.
    const Kasten kaesten[] = {
        {u"we11_1", {380, 2800}, {410, 2720}, {330, 2740}, hoehe},
        {u"we11_2", {720, 2800}, {750, 2720}, {710, 2740}, 3.0},
        {u"we11_3", {300, 2840}, {340, 2760}, {290, 2780}, hoehe},
        {u"we12_1", {1430, 2870}, {1430, 2830}, {1430, 2810}, hoehe},
        {u"we12_2", {1440, 3060}, {1440, 3050}, {1440, 2980}, hoehe},
    };
    for (const Kasten &kasten : kaesten)
        p << jeLayout(QString::fromUtf16(kasten.name), {kasten.layout1, kasten.layout2, kasten.andere}, kasten.hoehe);
    return p;
}

// The exporter's application; each publisher puts it a little elsewhere.
QList<Druckposition> rueckseitePositionen()
{
    struct Layout
    {
        int x;
        int erklaert;    // We14_5, We14_6
        int sachverhalt; // the ten facts lines
        int nachweise;   // we14_1 .. we14_4, then We14_7 .. We14_11
        int ortDatum;
        int unterschrift;
    };
    const Layout layouts[] = {
        {300, 580, 760, 1260, 2170, 2420},
        {250, 500, 680, 1140, 1960, 2210},
        {250, 560, 740, 1240, 2120, 2380},
    };
    const QStringList sachverhalt = namen(u"we13_%1"_s, 1, 4) + QStringList{u"We13_5"_s} + namen(u"We13_%1"_s, 6, 10);
    const QStringList nachweise = namen(u"we14_%1"_s, 1, 4) + namen(u"We14_%1"_s, 7, 11);
    // Each group's first line in the three layouts.
    const auto orte = [&layouts](int Layout::*zeile, int x = 0) {
        QList<QPoint> erste;
        for (const Layout &l : layouts)
            erste << QPoint(x > 0 ? x : l.x, l.*zeile);
        return erste;
    };
    QList<Druckposition> p;
    p << untereinanderJeLayout({u"We14_5"_s, u"We14_6"_s}, orte(&Layout::erklaert));
    p << untereinanderJeLayout(sachverhalt, orte(&Layout::sachverhalt));
    p << untereinanderJeLayout(nachweise, orte(&Layout::nachweise));
    p << jeLayout(u"we15_1"_s, orte(&Layout::ortDatum, 1050)) << jeLayout(u"we15_2"_s, orte(&Layout::unterschrift, 1060));
    return p;
}

} // namespace

// The front as often as the row "EUR1" says and 23 mm higher than its
// positions, the back side once on the front's printer; neither row is
// made when missing, and a page without its row is left out.
Belegart::Druck Eur1Druck()
{
    const Auftragstitel titel{u"EUR 1"_s};
    Belegart::Druck druck = warenverkehrsDruck(
        {.seitenart = u"EUR1"_s,
         .auftrag = titel,
         .frage = u"Bitte Formular EUR. 1 in Drucker einlegen !"_s,
         .positionen = vorderseitePositionen(),
         .verschiebung = {0, -230}},
        {.seitenart = u"EUR RÜCKSEITE"_s,
         .auftrag = titel,
         .frage = u"Bitte Formular EUR.1 Rückseite in Drucker einlegen !"_s,
         .positionen = rueckseitePositionen()},
        {u"we13_1"_s, u"we13_2"_s, u"we14_1"_s, u"we14_2"_s});
    druck.zeilenAnlegen = false;
    druck.dialogName = u"TfrmEur1_d"_s;
    druck.dialogTitel = u"EUR1 - DRUCK"_s;
    druck.wahlen = {Druckwahl{.name = verlag,
                              .titel = u"Auswahl vom Verlag"_s,
                              .eintraege = {u"Formularverlag 1"_s, u"Formularverlag 2"_s, u"Andere"_s},
                              .iniSchluessel = u"EURDruck"_s,
                              .ohneWahl = 0}};
    return druck;
}
