#include "national_forms/Dv1Druck.h"

#include "common/druck/Belegdruck.h"
#include "common/druck/Druckeinstellungen.h"
#include "common/druck/Drucklauf.h"
#include "common/druck/TfrmBelegdruck.h"
#include "national_forms/Dv1Formular.h"

using namespace Qt::StringLiterals;

namespace {

enum Medium { Formular, WeissesPapier };

// A yes/no answer's cross: in the JA column for "J", the NEIN column for
// "N", in any case.
QList<Druckposition> antwortKreuz(const QString &feld, int y)
{
    return {kreuzBei(feld, u"J"_s, 1510, y), kreuzBei(feld, u"N"_s, 1770, y)};
}

// The front, boxes 1 to 10, 4 mm.
QList<Druckposition> vorderseite()
{
    const int tor = Druckposition::keinTor;
    const Quelle kopf = Quelle::Kopf;
    QList<Druckposition> p;
    p << untereinander(tor, kopf, u"DV1_%1"_s, 1, 5, 250, 140, 40);
    p << untereinander(tor, kopf, u"DV2a_%1"_s, 1, 5, 250, 380, 40);
    p << untereinander(tor, kopf, u"DV2b_%1"_s, 1, 5, 250, 640, 40);
    p << Druckposition{.feld = u"DV3"_s, .x = 1300, .y = 760} << Druckposition{.feld = u"DV4"_s, .x = 1300, .y = 900}
      << Druckposition{.feld = u"DV5"_s, .x = 1300, .y = 1020}
      << Druckposition{.feld = u"DV6"_s, .x = 1300, .y = 1120};
    p << untereinander(tor, kopf, u"DV7c_%1"_s, 2, 4, 330, 1480, 40);
    p << Druckposition{.feld = u"DV8b_1"_s, .x = 330, .y = 1960};
    p << untereinander(tor, kopf, u"DV9c_%1"_s, 1, 2, 330, 2260, 40);
    p << Druckposition{.feld = u"DV10"_s, .x = 1300, .y = 2420};
    p << untereinander(tor, kopf, u"DV10_%1"_s, 1, 4, 1300, 2580, 40);
    p << antwortKreuz(u"DV7a"_s, 1240) << antwortKreuz(u"DV7b"_s, 1320) << antwortKreuz(u"DV7c_1"_s, 1400)
      << antwortKreuz(u"DV8a"_s, 1740) << antwortKreuz(u"DV8b"_s, 1820) << antwortKreuz(u"DV9a"_s, 2070)
      << antwortKreuz(u"DV9b"_s, 2160);
    return p;
}

Druckposition links(const QString &feld, int x, int y, double hoehe = 0)
{
    return {.quelle = Quelle::Position, .feld = feld, .x = x, .y = y, .hoehe = hoehe};
}

Druckposition rechts(const QString &feld, int x, int y)
{
    return {.quelle = Quelle::Position, .feld = feld, .x = x, .y = y, .ausrichtung = Ausrichtung::Rechts};
}

// The amounts of both goods columns of boxes 11 to 24: column 1 ending at
// x 1275, column 2 at 1525.
QList<Druckposition> spalten()
{
    const QList<std::pair<QString, int>> zeilen{
        {u"DV11a"_s, 200}, {u"DV12"_s, 450},   {u"DV13a"_s, 540},  {u"DV13b"_s, 620},  {u"DV13c"_s, 700},
        {u"DV14a"_s, 1040}, {u"DV14b"_s, 1120}, {u"DV14c"_s, 1220}, {u"DV14d"_s, 1290}, {u"DV15"_s, 1380},
        {u"DV16"_s, 1470},  {u"DV17"_s, 1540},  {u"DV17a"_s, 1630}, {u"DV17b"_s, 1710}, {u"DV17c"_s, 1810},
        {u"DV18"_s, 1880},  {u"DV19"_s, 1970},  {u"DV20"_s, 2050},  {u"DV21"_s, 2130},  {u"DV22"_s, 2220},
        {u"DV23"_s, 2300},  {u"DV24"_s, 2390}};
    QList<Druckposition> p;
    for (const auto &[kasten, y] : zeilen)
        p << rechts(kasten + u"_1"_s, 1275, y) << rechts(kasten + u"_2"_s, 1525, y);
    // Box 11's national amounts, with the rates before them.
    p << rechts(u"DV11b_1"_s, 900, 290) << rechts(u"DV11b_2"_s, 1275, 290) << rechts(u"DV11b_3"_s, 1525, 290);
    p << rechts(u"DV11c_1"_s, 900, 370) << rechts(u"DV11c_2"_s, 1275, 370) << rechts(u"DV11c_3"_s, 1525, 370);
    p << links(u"DVNeu1"_s, 600, 220, 2.5);
    p << links(u"DV10_1"_s, 1160, 110) << links(u"DV10_2"_s, 1420, 110);
    p << links(u"DVneu2"_s, 600, 1565, 3) << links(u"DVneu3"_s, 600, 1620, 3) << links(u"DVneu4"_s, 600, 1790, 3)
      << links(u"DVneu5"_s, 600, 1985, 3);
    return p;
}

// The back of the form and of a supplementary sheet: boxes 10 to 28.
QList<Druckposition> rueckseite()
{
    QList<Druckposition> p = spalten();
    for (int n = 1; n <= 3; ++n) {
        const int y = 2540 + 40 * n;
        p << links(u"DV25_%1"_s.arg(n), 100, y) << rechts(u"DV26_%1"_s.arg(n), 1450, y)
          << rechts(u"DV27_%1"_s.arg(n), 1900, y);
    }
    p << links(u"DV28_1"_s, 100, 2760) << links(u"DV28_2"_s, 100, 2800);
    return p;
}

// A supplementary sheet's front: the back's boxes 10 to 24 moved 205 right
// and 240 down; of boxes 25 to 27 only the first line, at y 2820, box 28
// not at all.
QList<Druckposition> ergaenzungsPosten()
{
    QList<Druckposition> p = spalten();
    for (Druckposition &position : p) {
        position.x += 205;
        position.y += 240;
    }
    p << links(u"DV25_1"_s, 100, 2820) << rechts(u"DV26_1"_s, 1450, 2820) << rechts(u"DV27_1"_s, 1900, 2820);
    return p;
}

Blattart blatt(const QString &seitenart, const QString &titel, std::function<const Linierung &()> formular)
{
    Blattart art{.seitenart = seitenart, .auftrag = {titel, false}};
    art.formular = formular;
    art.satz = 2;
    art.satzFormular = [formular](int) -> const Linierung & { return formular(); };
    return art;
}

// The paper asked for before every page of every copy: blank paper, or the
// form's side the page prints on; Cancel leaves out the rest of that copy.
QList<Aufforderung> einlegen()
{
    const auto vorJederSeite = [](const QString &text, int medium, const QString &seitenart = {}) {
        return Aufforderung{.text = text,
                            .medium = medium,
                            .wann = Aufforderung::Wann::JedesBlatt,
                            .seitenarten = seitenart.isEmpty() ? QStringList() : QStringList{seitenart},
                            .abbruchEndetKopie = true};
    };
    return {vorJederSeite(u"Bitte weißes Blatt Papier in den Drucker einlegen!"_s, WeissesPapier),
            vorJederSeite(u"Bitte Formular DV 1 in den Drucker einlegen !"_s, Formular, Dv1Druckhaken::vorderseite),
            vorJederSeite(u"Bitte DV 1 - Rückseite in Drucker einlegen !"_s, Formular, Dv1Druckhaken::rueckseite),
            vorJederSeite(u"Bitte Formular DV 1 - Ergänzungsblatt-Vorderseite in den Drucker einlegen !"_s, Formular,
                          Dv1Druckhaken::ergaenzungen)};
}

} // namespace

Belegart::Druck Dv1Druck()
{
    const QString vorne = Dv1Druckhaken::vorderseite;
    const QString hinten = Dv1Druckhaken::rueckseite;
    const QString ergaenzung = Dv1Druckhaken::ergaenzungen;
    Blattart front = blatt(vorne, u"DV 1 - Vorderseite"_s, dv1Vorderseite);
    front.kopf = vorderseite();
    Blattart formularRueckseite = blatt(hinten, u"DV 1 - Rückseite"_s, dv1Rueckseite);
    formularRueckseite.posten = rueckseite();
    Blattart ergaenzungVorne = blatt(ergaenzung, u"Ergänzungen - Vorderseite"_s, dv1Ergaenzungsblatt);
    ergaenzungVorne.posten = ergaenzungsPosten();
    Blattart ergaenzungHinten = blatt(hinten, u"Ergänzungen - Rückseite"_s, dv1Rueckseite);
    ergaenzungHinten.posten = rueckseite();
    return {
        // The back and the supplementary sheets carry offsets only; without
        // their own row they print with the front's.
        .seitenarten = {Seitenart{vorne}, Seitenart{.name = hinten, .ersatz = vorne},
                        Seitenart{.name = ergaenzung, .ersatz = vorne}},
        .einDrucker = true,
        .dialogName = u"frmdv1_d"_s,
        .dialogTitel = u"Druck DV 1"_s,
        .medien = {u"Formular"_s, u"Weißem Papier"_s},
        .medium = Formular,
        .weissesPapier = WeissesPapier,
        .blattwahl = Blattwahl::Verweigern,
        // Page 1 carries no sheet, every further page one.
        .aufteilung = {0, 1},
        .blattarten = {front, formularRueckseite, ergaenzungVorne, ergaenzungHinten},
        .wiederholteBlattarten = 2,
        .kopienfolge = Kopienfolge::JeBeleg,
        .aufforderungen = einlegen(),
        .haken = [] { return std::make_unique<Dv1Druckhaken>(); },
        .einstellungsMuster = {u"DV 1*"_s},
    };
}

bool Dv1Druckhaken::vorLauf(Drucklauf &lauf)
{
    if (!lauf.job().kopien)
        lauf.job().kopien = lauf.auftraege().kopien(lauf.einstellungen().zeileFuer(vorderseite));
    return true;
}
