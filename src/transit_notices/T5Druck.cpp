/*
 * Describes where each T5 field lands on the form set and steers the print run sheet by sheet.
 * T5Druck() takes the common print description for this kind of form, then fills in positions for
 * sheet 1 and for the continuation sheets, the paper prompts and the factory for T5Druckhaken.
 * During a run that hook updates the progress line and decides for each sheet whether it is
 * printed. The item block is written once and shifted to where it is needed.
 */
#include "transit_notices/T5Druck.h"

#include "common/druck/Drucklauf.h"
#include "common/druck/TfrmBelegdruck.h"
#include "transit_notices/T5.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

// Names no source, so the default of Druckposition applies; the callers use it for single fields
// of the T5 table.
Druckposition t5Kopf(const QString &feld, int x, int y)
{
    return {.feld = feld, .x = x, .y = y};
}

Druckposition t5Posten(const QString &feld, int x, int y)
{
    return {.quelle = Quelle::Position, .feld = feld, .x = x, .y = y};
}

// A tick prints as "x" where its field is set.
Druckposition t5Kreuz(const QString &feld, int x, int y)
{
    // The tick fields are Logical columns, and the value to compare with is given as the text
    // "True".
    return kreuzBei(feld, u"True"_s, x, y, u"x"_s);
}

// Fills %1 with the numbers from `von` to `bis` and sets the fields 40 (4 mm) below each other,
// with no condition attached. For f2_%1, 1 to 5, from y 150 the lines stand at 150, 190, 230, 270
// and 310.
QList<Druckposition> t5Reihe(Quelle quelle, const QString &muster, int von, int bis, int x, int y)
{
    return untereinander(Druckposition::keinTor, quelle, muster, von, bis, x, y, 40);
}

// An item's block; `oben` the y of its first line (box 31's packages),
// `unten` that of box 100a, which only continuation sheets carry.
QList<Druckposition> t5Block(int oben, bool mit100a)
{
    // The numbers below are written for a block whose first line is at 540, and d moves them all
    // together. With oben = 540 it is 0; with 1120 it is 580, so box 35 goes from 670 to 1250.
    const int d = oben - 540;
    const Quelle p = Quelle::Position;
    // The packages line stands further right, at x 720, and the eight description lines start one
    // line lower at the left edge, running from 580 to 860 when d is 0.
    QList<Druckposition> b{t5Posten(u"f31_1"_s, 720, 540 + d)};
    b << t5Reihe(p, u"f31_%1"_s, 2, 9, 210, 580 + d);
    b << t5Posten(u"pos"_s, 1230, 580 + d) << t5Posten(u"F33_1"_s, 1350, 580 + d)
      << t5Posten(u"F33_2"_s, 1570, 580 + d) << t5Posten(u"F33_3"_s, 1650, 580 + d)
      << t5Posten(u"F33_4"_s, 1775, 580 + d);
    b << t5Posten(u"F35"_s, 1580, 670 + d) << t5Posten(u"F38"_s, 1580, 750 + d) << t5Posten(u"F40"_s, 1360, 840 + d)
      << t5Posten(u"F41"_s, 1360, 920 + d);
    // Boxes 103 and 105 hang on the same switch as 100a, because t5ErsterPosten() places them
    // itself and they would otherwise print twice on sheet 1. With d = 0 the last line of box 105
    // is at 1170, which stays above the next slot at 1220.
    if (mit100a) {
        b << t5Reihe(p, u"F100a_%1"_s, 1, 2, 210, 995 + d);
        b << t5Reihe(p, u"F103_%1"_s, 1, 2, 1130, 1000 + d);
        b << t5Reihe(p, u"F105_%1"_s, 1, 3, 210, 1090 + d);
    }
    return b;
}

QList<Druckposition> t5ErsteSeite()
{
    const Quelle k = Quelle::Kopf;
    QList<Druckposition> s{t5Kopf(u"f2_0"_s, 650, 110)};
    s << t5Reihe(k, u"f2_%1"_s, 1, 5, 210, 150);
    s << t5Kopf(u"f3_1"_s, 1130, 230) << t5Kopf(u"f3_2"_s, 1210, 230) << t5Kopf(u"F4"_s, 1270, 230)
      << t5Kopf(u"F5"_s, 1130, 310) << t5Kopf(u"F6"_s, 1270, 310) << t5Kopf(u"F7"_s, 1490, 310);
    s << t5Reihe(k, u"Fa%1"_s, 1, 5, 1440, 70);
    s << t5Kopf(u"f8_0"_s, 650, 370);
    s << t5Reihe(k, u"f8_%1"_s, 1, 5, 210, 410);
    s << t5Kopf(u"f14_0"_s, 650, 620);
    s << t5Reihe(k, u"f14_%1"_s, 1, 3, 210, 660);
    s << t5Kopf(u"F15"_s, 1130, 660) << t5Kopf(u"F17"_s, 1590, 740);
    s << t5Kreuz(u"Fwichtig_1"_s, 740, 980) << t5Kreuz(u"Fwichtig_2"_s, 740, 1020);
    s << t5Reihe(k, u"Fadr_%1"_s, 1, 3, 1170, 950);
    s << t5Reihe(k, u"F100_%1"_s, 1, 2, 210, 1580);
    // The text for F104_2 goes one line under its tick, at 1800, whereas the two texts for F104_5
    // begin level with their tick at 1760, further right.
    s << t5Kreuz(u"F104_1"_s, 235, 1720) << t5Kreuz(u"F104_2"_s, 235, 1760) << t5Kopf(u"F104_2_TEXT"_s, 235, 1800)
      << t5Kreuz(u"F104_3"_s, 235, 1840);
    s << t5Reihe(k, u"F104_3_TEXT_%1"_s, 1, 4, 235, 1880);
    s << t5Kreuz(u"F104_4"_s, 1140, 1720) << t5Kreuz(u"F104_5"_s, 1140, 1760);
    s << t5Reihe(k, u"F104_5_TEXT_%1"_s, 1, 2, 1360, 1760);
    s << t5Reihe(k, u"F106_%1"_s, 1, 6, 210, 2180);
    s << t5Reihe(k, u"F107_%1"_s, 1, 2, 210, 2480) << t5Reihe(k, u"F108_%1"_s, 1, 2, 730, 2480)
      << t5Reihe(k, u"F109_%1"_s, 1, 2, 1350, 2480);
    s << t5Kopf(u"Fd1"_s, 190, 2610) << t5Kopf(u"Fd2"_s, 410, 2650) << t5Kopf(u"Fd3"_s, 230, 2690)
      << t5Kopf(u"Fd4"_s, 270, 2730) << t5Kopf(u"Fd5"_s, 220, 2770);
    // The first line is at 2610 and the next at 2690 instead of 2650, which leaves one line free
    // between place and date and the signature lines.
    s << t5Kopf(u"F110_1"_s, 1410, 2610);
    s << t5Reihe(k, u"F110_%1"_s, 2, 5, 1410, 2690);
    return s;
}

// Item 1 of sheet 1: its block 580 lower than a continuation sheet's first
// slot, boxes 103 and 105 at the first sheet's own places.
QList<Druckposition> t5ErsterPosten()
{
    // The shift is 1120 - 540 = 580. Box 103 keeps it, 1000 + 580 = 1580, but box 105 would land
    // at 1670 and run into the ticks of box 104 from 1720 on, so it goes to 2060.
    QList<Druckposition> b = t5Block(1120, false);
    b << t5Reihe(Quelle::Position, u"F103_%1"_s, 1, 2, 1130, 1580);
    b << t5Reihe(Quelle::Position, u"F105_%1"_s, 1, 3, 210, 2060);
    return b;
}

// A continuation sheet repeats the number and the first three lines of box 2. In box 3 the sheet
// number is a value of the run instead of a stored field and takes the place that f3_1 has on
// sheet 1, while the total f3_2 still comes from the header.
QList<Druckposition> t5FolgeKopf()
{
    QList<Druckposition> s{t5Kopf(u"f2_0"_s, 650, 110)};
    s << t5Reihe(Quelle::Kopf, u"f2_%1"_s, 1, 3, 210, 150);
    s << Druckposition{.quelle = Quelle::Wert, .feld = u"Blatt"_s, .x = 1130, .y = 230}
      << t5Kopf(u"f3_2"_s, 1210, 230);
    s << t5Reihe(Quelle::Kopf, u"Fa%1"_s, 1, 5, 1440, 70);
    return s;
}

QList<Aufforderung> t5Aufforderungen()
{
    using enum Aufforderung::Blaetter;
    // The first two prompts ask for the same paper under print choices that do not overlap,
    // everything or one page against a from-to range. The third belongs to the continuation sheets
    // and names no print choice.
    constexpr auto einmal = Aufforderung::Wann::EinmalJeLauf;
    return {
        {u"Bitte Formular Einheitspapier - Razazu in den Drucker einlegen !"_s, -1, Erstes, einmal, true, false,
         {TfrmBelegdruck::Alles, TfrmBelegdruck::EineSeite}},
        {u"Bitte Formular Einheitspapier Razazu in den Drucker einlegen !"_s, -1, Erstes, einmal, true, false,
         {TfrmBelegdruck::VonBis}},
        {u"Bitte das Ergänzungsblatt in den Drucker einlegen !"_s, -1, Folgende, einmal, true, false},
    };
}

} // namespace

// Sheet 1 carries the header and item 1, each continuation sheet three
// items 680 apart; every sheet's copies before the next, each its own job.
Belegart::Druck T5Druck()
{
    // The common description must already hold both sheet kinds, since the lines below index into
    // blattarten and add none. Index 0 is sheet 1 and index 1 the continuation sheets.
    Belegart::Druck druck =
        einheitspapierDruck(T5Druckhaken::seiteErste, T5Druckhaken::seiteFolge, u"Einheitspapier T5"_s);
    druck.dialogName = u"FormT5_d"_s;
    druck.dialogTitel = u"T5 - DRUCK"_s;
    // One kind of paper: the form set.
    druck.medien = {};
    druck.weissesPapier = -1;
    druck.blattwahl = Blattwahl::VonEinmal;
    // With the block starting at 540, the three slots of a continuation sheet begin at 540, 1220
    // and 1900.
    druck.abstand = {680};
    for (Blattart &art : druck.blattarten)
        art.auftrag = {.name = u"Razazu / Derazov 4.0: Einheitspapier T5"_s, .praefix = false};
    druck.blattarten[0].kopf = t5ErsteSeite();
    druck.blattarten[0].posten = t5ErsterPosten();
    druck.blattarten[1].kopf = t5FolgeKopf();
    druck.blattarten[1].posten = t5Block(540, true);
    druck.aufforderungen = t5Aufforderungen();
    druck.einstellungsMuster = {u"T5*"_s};
    // Each call makes a new hook, because the hook keeps a pointer to the label of one particular
    // dialog.
    druck.haken = [] { return std::make_unique<T5Druckhaken>(); };
    return druck;
}

T5Druckhaken::T5Druckhaken()
    : EinheitspapierDruck({.nummerTitel = u"Nummer - Einheitspapier:!"_s,
                           .nummerAufforderung = u"Bitte Nummer - Einheitspapier eingeben :"_s})
{
}

void T5Druckhaken::dialogGebaut(TfrmBelegdruck &dialog)
{
    // The base class sets up its part first. The label pointer is borrowed from the dialog, so the
    // hook must not delete it or use it after the dialog is gone.
    EinheitspapierDruck::dialogGebaut(dialog);
    lauftext_ = dialog.lblLauf;
}

bool T5Druckhaken::vorBlatt(Drucklauf &lauf, int blatt)
{
    // The base class goes first because it can refuse the sheet; then the progress line keeps its
    // last text.
    if (!EinheitspapierDruck::vorBlatt(lauf, blatt))
        return false;
    // Without a built dialog the pointer is still null and the run goes on with no progress line.
    // Sheet 2 of 3 reads "Die 2. Seite von 3 Seiten wird gedruckt !".
    if (lauftext_)
        lauftext_->setText(u"Die %1. Seite von %2 Seiten wird gedruckt !"_s.arg(blatt).arg(lauf.blaetter()));
    // The master record is a template: its run asks as any other, but
    // nothing goes on paper.
    return !lauf.istMaster();
}
