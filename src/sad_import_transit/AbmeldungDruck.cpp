#include "sad_import_transit/Abmeldung.h"

using namespace Qt::StringLiterals;

namespace {

const QString abmeldungSeite = u"ABMELDUNG"_s;
const QString abmeldungAnlage = u"ABMELDUNG_ANLAGE"_s;
const QString abmeldungPositionen = u"ABMELDUNG_POS"_s;
const Auftragstitel abmeldungAuftrag{u"Angaben zur Beendigung der aktiven Veredelung"_s, false};

// The entries of form 0243, each whole on one line, 4 mm high; the form's
// continuation box is crossed when positions follow on the attachment.
QList<Druckposition> abmeldungKopf()
{
    const Quelle kopf = Quelle::Kopf;
    const int tor = Druckposition::keinTor;
    QList<Druckposition> p;
    p << untereinander(tor, kopf, u"F0_2_%1"_s, 1, 6, 1000, 270, 40);
    p << untereinander(tor, kopf, u"F0_3_%1"_s, 1, 6, 1520, 270, 40);
    p << untereinander(tor, kopf, u"F1_%1"_s, 1, 3, 250, 790, 40);
    p << Druckposition{.feld = u"F2"_s, .x = 250, .y = 990} << Druckposition{.feld = u"F3"_s, .x = 250, .y = 1070};
    p << kreuz({.art = Bedingung::Art::WeitereBlaetter}, 240, 1920);
    p << kreuzBei(u"F6_1_BOOL"_s, u"True"_s, 240, 2000) << kreuzBei(u"F7_1_BOOL"_s, u"True"_s, 240, 2090)
      << kreuzBei(u"F6_2_BOOL"_s, u"True"_s, 740, 2090) << kreuzBei(u"F7_2_BOOL"_s, u"True"_s, 240, 2170)
      << kreuzBei(u"F6_3_BOOL"_s, u"True"_s, 740, 2170) << kreuzBei(u"F8_1_BOOL"_s, u"True"_s, 240, 2250)
      << kreuzBei(u"F8_2_BOOL"_s, u"True"_s, 1020, 2250);
    p << untereinander(tor, kopf, u"F13_%1"_s, 1, 7, 250, 2340, 40);
    p << untereinander(tor, kopf, u"F16_1_%1"_s, 1, 3, 250, 2680, 40);
    p << untereinander(tor, kopf, u"F16_2_%1"_s, 1, 3, 1300, 2680, 40);
    return p;
}

// One position's line: the product, the quantity of imported goods, the loss.
QList<Druckposition> abmeldungPosten(int y, double hoehe)
{
    const Quelle position = Quelle::Position;
    return {{.quelle = position, .feld = u"F5_a_1"_s, .x = 250, .y = y, .hoehe = hoehe},
            {.quelle = position, .feld = u"F5_b_1"_s, .x = 1000, .y = y, .hoehe = hoehe},
            {.quelle = position, .feld = u"F5_c_1"_s, .x = 1520, .y = y, .hoehe = hoehe}};
}

} // namespace

// Per copy the form with up to 15 positions as one job, then, where more
// follow, the attachment on plain paper as a job of its own: 69 positions a
// page, with the offsets of its own row where the user keeps one, else the
// form's. Every page on the form's printer; no prompt.
Belegart::Druck AbmeldungDruck()
{
    return {
        .seitenarten = {Seitenart{abmeldungSeite},
                        Seitenart{.name = abmeldungAnlage, .ersatz = abmeldungSeite},
                        // Takes the printer chosen for the form where the user keeps it.
                        Seitenart{.name = abmeldungPositionen, .anlegen = false}},
        .einDrucker = true,
        .ohneDruckerFuerAlle = true,
        .dialogName = u"frmAbmeldung_d"_s,
        .dialogTitel = u"Druck Abmeldung aus aktiver Veredelung"_s,
        .aufteilung = {15, 69},
        .abstand = {35},
        .blattarten = {Blattart{.seitenart = abmeldungSeite,
                                .auftrag = abmeldungAuftrag,
                                .kopf = abmeldungKopf(),
                                .posten = abmeldungPosten(1260, 3.5)},
                       Blattart{.seitenart = abmeldungAnlage,
                                .auftrag = abmeldungAuftrag,
                                .posten = abmeldungPosten(100, 0),
                                .abstand = 40,
                                .fortsetzung = true}},
    };
}
