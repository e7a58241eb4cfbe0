#include "transit_notices/Zollmitteilungen.h"

#include "common/druck/VorderUndRueckseite.h"

using namespace Qt::StringLiterals;

namespace {

const int summarischesTor = Druckposition::keinTor;
const Quelle summarischerKopf = Quelle::Kopf;

Druckposition summarischesFeld(const QString &name, int x, int y)
{
    return {.feld = name, .x = x, .y = y};
}

// A flag prints "X" where it holds "J".
Druckposition summarischeFlagge(const QString &name, int x, int y)
{
    return kreuzBei(name, u"J"_s, x, y);
}

// The front: previous documents, customs office, boxes 1 to 15. The fourth
// line of the previous documents has no place on the paper form.
QList<Druckposition> summarischeVorderseite()
{
    QList<Druckposition> p;
    p << untereinander(summarischesTor, summarischerKopf, u"Vorpapier%1"_s, 1, 3, 750, 210, 40);
    p << summarischeFlagge(u"UebereinstFrachtbr"_s, 750, 460) << summarischeFlagge(u"UebereinstVorpapier"_s, 1000, 460);
    p << untereinander(summarischesTor, summarischerKopf, u"ZollstelleNrDatum%1"_s, 1, 7, 1250, 210, 40);
    p << summarischesFeld(u"BefordMittel"_s, 250, 540) << summarischesFeld(u"Versendungs-/Ausfuhrland"_s, 250, 620);
    p << untereinander(summarischesTor, summarischerKopf, u"Verpackung%1"_s, 1, 7, 250, 720, 40);
    p << summarischesFeld(u"VorhNaemliMittel"_s, 250, 1050);
    p << untereinander(summarischesTor, summarischerKopf, u"Empfaenger%1"_s, 1, 3, 250, 1140, 40);
    p << untereinander(summarischesTor, summarischerKopf, u"Person%1"_s, 1, 3, 250, 1310, 40);
    p << untereinander(summarischesTor, summarischerKopf, u"OrtDatUnters%1"_s, 1, 3, 250, 1480, 40);
    p << untereinander(summarischesTor, summarischerKopf, u"VermerkZollPerson%1"_s, 1, 4, 250, 1690, 40);
    p << untereinander(summarischesTor, summarischerKopf, u"NaemliSicherung%1"_s, 1, 3, 250, 1900, 40);
    p << summarischesFeld(u"OrtVerwahrung"_s, 250, 2065);
    p << summarischeFlagge(u"20TagAbgaAbmeld"_s, 250, 2220) << summarischesFeld(u"SonstZeitpunkt"_s, 1250, 2220);
    p << untereinander(summarischesTor, summarischerKopf, u"Sonstiges%1"_s, 1, 3, 250, 2400, 40);
    p << summarischesFeld(u"Unterschrift"_s, 250, 2560);
    p << untereinander(summarischesTor, summarischerKopf, u"BestaetVerwahrung%1"_s, 1, 3, 250, 2710, 40);
    return p;
}

// The back: the declaration or notification (boxes 16 to 19) and the
// customs office's notes (boxes 20 to 22).
QList<Druckposition> summarischeRueckseite()
{
    QList<Druckposition> p;
    p << untereinander(summarischesTor, summarischerKopf, u"ZollAnmeldMitteil%1"_s, 1, 2, 150, 205, 40);
    p << summarischeFlagge(u"Zollanmeldung"_s, 150, 300);
    p << summarischeFlagge(u"Vernichtet"_s, 150, 380) << summarischeFlagge(u"Zerstoert"_s, 400, 380) << summarischeFlagge(u"Ausgefuehrt"_s, 650, 380);
    p << untereinander(summarischesTor, summarischerKopf, u"SonstZollmeld%1"_s, 1, 3, 150, 470, 40);
    p << untereinander(summarischesTor, summarischerKopf, u"Beteiligter%1"_s, 1, 3, 150, 630, 40);
    p << untereinander(summarischesTor, summarischerKopf, u"VermerkZoll%1"_s, 1, 3, 150, 850, 40);
    p << summarischeFlagge(u"ZollUeberlas"_s, 150, 1060) << summarischeFlagge(u"ZollVernicht"_s, 405, 1060)
      << summarischeFlagge(u"ZollZerstoert"_s, 660, 1060) << summarischeFlagge(u"ZollAusgef"_s, 910, 1060);
    p << summarischesFeld(u"ZollAm"_s, 1200, 1060);
    p << untereinander(summarischesTor, summarischerKopf, u"ZollDatumUnter%1"_s, 1, 3, 150, 1150, 40);
    return p;
}

} // namespace

// The front as often as its row says, then, where ticked, the back as often
// as its own row says, both on the front's printer and each copy a job of
// its own. The front's row is made when missing; the back's is not, and
// without it no back is printed.
Belegart::Druck SummarischeAnmeldungDruck()
{
    Belegart::Druck druck = vorderUndRueckseite({
        .vorne = {.seitenart = u"SummarischeAnmeldung"_s,
                  .auftrag = {u"Summarische Anmeldung"_s, false},
                  .frage = u"Bitte Formular Summarische Anmeldung in den Drucker einlegen !"_s,
                  .positionen = summarischeVorderseite(),
                  .haekchen = u"Summarische Anmeldung"_s},
        .hinten = {.seitenart = u"Summarische Rückseite"_s,
                   .auftrag = {u"Summarische Anmeldung - Rückseite"_s, false},
                   .frage = u"Bitte Rückseite der Summarischen Anmeldung in Drucker einlegen !"_s,
                   .positionen = summarischeRueckseite(),
                   .haekchen = u"Rückseite"_s},
        .rueckseiteEinmal = false,
    });
    druck.seitenarten[1].anlegen = false;
    druck.dialogName = u"TfrmSumAnmeld_d"_s;
    druck.dialogTitel = u"SUMMARISCHE ANMELDUNG - DRUCK"_s;
    druck.einstellungsMuster = {u"Summarische*"_s};
    return druck;
}
