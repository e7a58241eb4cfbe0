#include "intrastat/Intrastat.h"

#include "intrastat/IntrastatHaken.h"

using namespace Qt::StringLiterals;

namespace {

// Comb boxes of the form: one character every 5 mm, the first one step
// right of the box's x.
Druckposition kamm(Quelle quelle, const QString &feld, int x, int y)
{
    return {.quelle = quelle, .feld = feld, .x = x, .y = y, .ausrichtung = Ausrichtung::GesperrtNachSchritt,
            .schritt = 50};
}

Druckposition schlicht(Quelle quelle, const QString &feld, int x, int y)
{
    return {.quelle = quelle, .feld = feld, .x = x, .y = y};
}

// Boxes 1, 2 and 4; box 4's numbers, the date and the document's number are
// not printed.
QList<Druckposition> intraKopf()
{
    const Quelle k = Quelle::Kopf;
    QList<Druckposition> p{kamm(k, u"int1_1"_s, 240, 190), kamm(k, u"int1_2"_s, 830, 190),
                           kamm(k, u"int1_3"_s, 1030, 190)};
    p << untereinander(Druckposition::keinTor, k, u"int1_%1"_s, 4, 7, 240, 280, 40);
    p << kamm(k, u"int2_1"_s, 1180, 320) << kamm(k, u"int2_2"_s, 1180, 420);
    p << untereinander(Druckposition::keinTor, k, u"int4_%1"_s, 4, 7, 240, 520, 40);
    return p;
}

// The first line's block; each further one `Inta` lower. Boxes 9, 11, 12,
// 15 and the relationship of the companies are not printed, box 14 only
// for arrivals.
QList<Druckposition> intraPosten()
{
    const Quelle z = Quelle::Position;
    QList<Druckposition> p = untereinander(Druckposition::keinTor, z, u"int6_%1"_s, 1, 11, 240, 860, 35, 3.5);
    p << kamm(Quelle::Wert, IntrastatDruckhaken::positionsnummer, 920, 860);
    p << kamm(z, u"int8_1"_s, 1110, 860) << kamm(z, u"int8_2"_s, 1290, 860) << kamm(z, u"int10_1"_s, 1500, 860);
    p << kamm(z, u"int13_1"_s, 920, 990);
    Druckposition ursprung = kamm(z, u"int14_1"_s, 1500, 990);
    ursprung.bedingung = {.art = Bedingung::Art::Gleich, .quelle = Quelle::Wert, .feld = u"Richtung"_s,
                          .wert = u"Eingang"_s};
    p << ursprung;
    p << kamm(z, u"int16_1"_s, 920, 1110) << kamm(z, u"int17_1"_s, 1500, 1110);
    p << kamm(z, u"int18_1"_s, 920, 1230) << kamm(z, u"int19_1"_s, 1500, 1230);
    return p;
}

// Box 20, place, date and signature.
QList<Druckposition> intraFuss()
{
    return {schlicht(Quelle::Kopf, u"int20_1"_s, 1130, 2800), schlicht(Quelle::Kopf, u"int20_2"_s, 1130, 2840),
            schlicht(Quelle::Kopf, u"int20_3"_s, 1130, 2880), schlicht(Quelle::Kopf, u"Int20_4"_s, 1130, 2920)};
}

} // namespace

// Every sheet repeats the head and box 20 and carries up to four lines;
// every sheet is a job of its own.
Belegart::Druck IntraDruck()
{
    return {
        .positionsabstand = {u"Inta"_s, u"Abstand der Intrastat-Positionen: "_s},
        .dialogName = u"frmIntra_d"_s,
        .dialogTitel = u"INTRASTAT- Druck"_s,
        .okText = u"Drucken"_s,
        .abbruchText = u"Abbruch"_s,
        .blattwahl = Blattwahl::VonEinmal,
        .aufteilung = {4, 4},
        .abstand = {485, u"Inta"_s},
        .blattarten = {Blattart{.auftrag = {u"Intrastat"_s},
                                .kopf = intraKopf(),
                                .posten = intraPosten(),
                                .fuss = intraFuss()}},
        .aufforderungen = {{.text = u"Bitte Formular Intrastat in den Drucker einlegen !"_s,
                            .abbruchSchliesst = false}},
        .haken = [] { return std::make_unique<IntrastatDruckhaken>(); },
    };
}
