#include "preference/UrsprungDruck.h"

#include "common/druck/VorderUndRueckseite.h"

using namespace Qt::StringLiterals;

namespace {

const QString zeugnisVorn = u"URSPRUNGSZEUGNIS"_s;
const QString zeugnisHinten = u"URSPRUNG RÜCKSEITE"_s;
// Every text of the form at this height.
constexpr double zeugnisHoehe = 3.5;

} // namespace

// Each field as stored, without cutting. Goods lines 1 to 3 are not
// printed; the goods lines stand 3.5 mm apart, the boxes' lines 4 mm.
const QList<Druckposition> &UrsprungVorderseite()
{
    static const QList<Druckposition> positionen = [] {
        const Quelle kopf = Quelle::Kopf;
        const int tor = Druckposition::keinTor;
        QList<Druckposition> p;
        p << untereinander(tor, kopf, u"We1_%1"_s, 1, 5, 280, 180, 40, zeugnisHoehe);
        p << Druckposition{.feld = u"Nummer"_s, .x = 1150, .y = 235, .hoehe = zeugnisHoehe};
        p << untereinander(tor, kopf, u"We2_%1"_s, 1, 8, 280, 470, 40, zeugnisHoehe);
        p << Druckposition{.feld = u"We3"_s, .x = 1200, .y = 690, .hoehe = zeugnisHoehe}
          << Druckposition{.feld = u"We3_2"_s, .x = 1200, .y = 730, .hoehe = zeugnisHoehe}
          << Druckposition{.feld = u"We3_3"_s, .x = 1200, .y = 770, .hoehe = zeugnisHoehe};
        p << untereinander(tor, kopf, u"We4_%1"_s, 1, 6, 280, 860, 40, zeugnisHoehe);
        p << untereinander(tor, kopf, u"We5_%1"_s, 1, 6, 1200, 860, 40, zeugnisHoehe);
        p << untereinander(tor, kopf, u"Eintrag%1_1"_s, 4, 30, 280, 1285, 35, zeugnisHoehe);
        p << untereinander(tor, kopf, u"Eintrag%1_2"_s, 4, 30, 1660, 1285, 35, zeugnisHoehe);
        return p;
    }();
    return positionen;
}

// Every line of the text, 4 mm apart, however many there are.
const QList<Druckposition> &UrsprungRueckseite()
{
    static const QList<Druckposition> positionen{
        {.feld = u"We9"_s, .x = 250, .y = 300, .hoehe = zeugnisHoehe, .schritt = 40, .eintrag = Eintrag::Zeilen}};
    return positionen;
}

// Each page's copies before the next page; the rows are the user's own, and
// a missing one skips its page. The back page is offered only where there
// is a text for it.
Belegart::Druck UrsprungDruck()
{
    Belegart::Druck druck = vorderUndRueckseite(
        {.vorne = {.seitenart = zeugnisVorn,
                   .auftrag = {u"Ursprungszeugnis"_s, false},
                   .frage = u"Bitte Formular Ursprungszeugnis in den Drucker einlegen !"_s,
                   .positionen = UrsprungVorderseite(),
                   .haekchen = u"Ursprungszeugnis"_s,
                   .fortschritt = {10, 30, 50, 70, 100}},
         .hinten = {.seitenart = zeugnisHinten,
                    .auftrag = {u"Ursprungszeugnis - Rückseite"_s, false},
                    .frage = u"Bitte Rückseite des Ursprungszeugnisses in Drucker einlegen !"_s,
                    .positionen = UrsprungRueckseite(),
                    .haekchen = u"Rückseite"_s},
         .rueckseiteMitText = {u"We9"_s},
         .rueckseiteVorgabe = true,
         .rueckseiteEinmal = false});
    druck.zeilenAnlegen = false;
    druck.ohneDruckerFuerAlle = true;
    druck.dialogName = u"frmUrsprung_d"_s;
    druck.dialogTitel = u"Ursprungszeugnis - DRUCK"_s;
    return druck;
}
