#include "preference/Atr.h"

using namespace Qt::StringLiterals;

namespace {

// The radio group "Auswahl": item 0 the layout of the two publishers of the
// EUR.1 forms, item 1 (and no choice) the other layout.
const QString atrAuswahl = u"Auswahl"_s;
constexpr double atrHoehe = 3.5;

QList<Druckposition> atrSpalte(const QString &muster, int erste, int letzte, int x, int y)
{
    return untereinander(Druckposition::keinTor, Quelle::Kopf, muster, erste, letzte, x, y, 40, atrHoehe);
}

Druckposition atrFeld(const QString &name, int x, int y)
{
    return {.quelle = Quelle::Kopf, .feld = name, .x = x, .y = y, .hoehe = atrHoehe};
}

// Boxes 1 to 11 as the official form has them, before the page's 23 mm
// shift; boxes 12 and 13 where the chosen layout has them.
QList<Druckposition> atrPositionen()
{
    QList<Druckposition> p;
    p << atrSpalte(u"Absender_%1"_s, 1, 5, 280, 400);
    p << atrFeld(u"we2_1"_s, 1250, 540) << atrFeld(u"We2_2"_s, 1720, 540);
    p << atrSpalte(u"Empfaenger_%1"_s, 1, 8, 280, 650);
    p << atrFeld(u"Staat1"_s, 1220, 930) << atrFeld(u"Staat2"_s, 1660, 930);
    p << atrSpalte(u"Angaben_%1"_s, 1, 6, 280, 1080);
    p << atrSpalte(u"Bemerkung_%1"_s, 1, 6, 1200, 1080);
    p << atrFeld(u"Eintrag1"_s, 280, 1500) << atrFeld(u"Eintrag2"_s, 280, 1540);
    p << atrSpalte(u"Eintrag%1_1"_s, 3, 25, 280, 1580);
    p << atrSpalte(u"Eintrag%1_2"_s, 3, 25, 1860, 1580);
    struct Kasten
    {
        const char16_t *name;
        QPoint verlage;
        QPoint andere;
    };
    const Kasten kaesten[] = {
        {u"Art_Muster", {420, 2710}, {420, 2750}},  {u"Art_nr", {760, 2710}, {760, 2750}},
        {u"Art_vom", {340, 2750}, {340, 2790}},     {u"Ort_datum", {1430, 2830}, {1430, 2890}},
        {u"Unterschrift", {1440, 3010}, {1440, 3110}},
    };
    for (const Kasten &kasten : kaesten) {
        Druckposition position = atrFeld(QString::fromUtf16(kasten.name), 0, 0);
        position.jeWahl = {atrAuswahl, {kasten.verlage, kasten.andere}};
        p << position;
    }
    return p;
}

} // namespace

// The certificate as often as the row "Atr" says, each copy its own job,
// 23 mm higher than its positions; the row is not made when missing, and
// then nothing is printed.
Belegart::Druck AtrDruck()
{
    const QString atr = u"Atr"_s;
    return {
        .seitenarten = {Seitenart{atr}},
        .zeilenAnlegen = false,
        .dialogName = u"TfrmAtr_d"_s,
        .dialogTitel = u"A.TR.1 - DRUCK"_s,
        .wahlen = {Druckwahl{.name = atrAuswahl,
                             .titel = u"Auswahl"_s,
                             .eintraege = {u"Formularverlag 1 und 2"_s, u"Andere"_s},
                             .iniSchluessel = u"ATRDruck"_s,
                             .ohneWahl = 1}},
        .blattarten = {Blattart{.seitenart = atr,
                                .auftrag = {u"A.T.R."_s},
                                .verschiebung = {0, -230},
                                .kopf = atrPositionen(),
                                .fortschritt = {10, 30, 60, 90, 100},
                                .frage = u"Bitte Formular A.TR. 1 in Drucker einlegen !"_s}},
    };
}
