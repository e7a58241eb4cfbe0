#include "transit_notices/Verwaltungsdokument.h"

#include "common/druck/Belegdruck.h"
#include "common/druck/Druckhaken.h"
#include "common/druck/Drucklauf.h"
#include "common/dienste/Menueeintraege.h"
#include "common/druck/Satzmenue.h"
#include "common/druck/TfrmBelegdruck.h"
#include "transit_notices/BvdFormular.h"
#include "platform/print/PrintJob.h"
#include "platform/ui/Menus.h"

#include <QMenu>
#include <QMenuBar>

using namespace Qt::StringLiterals;

namespace {

const QString verwaltungsdokumentSeite = u"VERWALTUNGSDOKUMENT"_s;

const QString auftragsName = u"Begleitendes Verwaltungsdokument"_s;
// The backs printed on their own go out in as many copies as a pad of
// forms holds.
constexpr int rueckseitenKopien = 62;

// The menu "&Dienste" (the copies of a set, the backs printed on their
// own) shows only while blank paper is chosen.
class VerwaltungsdokumentHaken : public Druckhaken
{
public:
    void dialogGebaut(TfrmBelegdruck &dialog) override
    {
        dienste_ = ui::addSubMenu(dialog.menuBar(), u"Dienste1"_s, u"&Dienste"_s);
        satzMenueBauen(dienste_, {.name = u"AnzahlSaetze1"_s,
                                  .titel = u"&Anzahl Sätze"_s,
                                  .schluessel = u"BVDSet"_s,
                                  .eintragsname = u"N%1Fach1"_s,
                                  .eintragstitel = u"&%1-Fach"_s});
        const auto rueckseite = [&dialog](const Linierung &(*seite)()) {
            return [&dialog, seite] {
                formularseiteDrucken(dialog.einstellungen(), verwaltungsdokumentSeite, print::jobTitle(auftragsName),
                                     seite(), rueckseitenKopien, false);
            };
        };
        menueeintraegeBauen(dienste_,
                            {{.name = u"Rueckseiten1"_s,
                              .titel = u"&Rückseiten"_s,
                              .unter = {{u"N1Seite1"_s, u"&1. Seite"_s, rueckseite(&bvdErlaeuterungen)},
                                        {u"restlicheSeiten1"_s, u"&restliche Seiten"_s, rueckseite(&bvdFelderseite)}}}},
                            &dialog);
    }
    void auswahlAngewandt(TfrmBelegdruck &dialog) override
    {
        if (dienste_)
            dienste_->menuAction()->setVisible(dialog.weissesPapier());
    }

private:
    QMenu *dienste_ = nullptr;
};

// The header's boxes, each line at its place on the form (0.1 mm).
QList<Druckposition> verwaltungsdokumentKopf()
{
    const int tor = Druckposition::keinTor;
    const Quelle kopf = Quelle::Kopf;
    const auto feld = [](const QString &name, int x, int y) { return Druckposition{.feld = name, .x = x, .y = y}; };
    QList<Druckposition> p;
    p << feld(u"BV1_1"_s, 250, 260) << untereinander(tor, kopf, u"BV1_%1"_s, 2, 5, 200, 300, 40);
    p << feld(u"BV2"_s, 1120, 250) << feld(u"BV3"_s, 1570, 250);
    p << feld(u"BV4"_s, 1120, 335) << feld(u"BV5"_s, 1570, 335);
    p << feld(u"BV6"_s, 1120, 415);
    p << untereinander(tor, kopf, u"BV7_%1"_s, 1, 3, 200, 510, 40) << feld(u"BV7_4"_s, 200, 670);
    p << untereinander(tor, kopf, u"BV7A_%1"_s, 1, 2, 200, 710, 40);
    p << untereinander(tor, kopf, u"BV8_%1"_s, 1, 5, 1120, 510, 40);
    p << untereinander(tor, kopf, u"BV9_%1"_s, 1, 3, 200, 830, 40);
    p << untereinander(tor, kopf, u"BV10_%1"_s, 1, 3, 1120, 760, 40);
    p << feld(u"BV12"_s, 1120, 920) << feld(u"BV13"_s, 1570, 920);
    p << untereinander(tor, kopf, u"BV11_%1"_s, 1, 3, 200, 1010, 40);
    p << untereinander(tor, kopf, u"BV14_%1"_s, 1, 3, 1120, 1010, 40);
    p << feld(u"BV15"_s, 200, 1180) << feld(u"BV16"_s, 660, 1180) << feld(u"BV17"_s, 1120, 1180);
    p << untereinander(tor, kopf, u"BV23_%1"_s, 1, 6, 200, 2030, 40);
    p << untereinander(tor, kopf, u"BVA%1"_s, 1, 13, 200, 2380, 40);
    p << untereinander(tor, kopf, u"BV24_%1"_s, 1, 4, 1340, 2410, 40);
    p << feld(u"BV24_5"_s, 1340, 2660) << feld(u"BV24_6"_s, 1340, 2750);
    p << untereinander(tor, kopf, u"BV24_%1"_s, 7, 9, 1340, 2850, 40);
    return p;
}

// The first position's boxes 18 to 22; the second and third stand 255 lower each.
QList<Druckposition> verwaltungsdokumentPosten()
{
    const int tor = Druckposition::keinTor;
    const Quelle position = Quelle::Position;
    const auto feld = [position](const QString &name, int x, int y) {
        return Druckposition{.quelle = position, .feld = name, .x = x, .y = y};
    };
    QList<Druckposition> p;
    p << untereinander(tor, position, u"BV18_%1"_s, 1, 6, 200, 1240, 40);
    p << feld(u"BV19_1"_s, 1340, 1260) << feld(u"BV19_2"_s, 1675, 1260) << feld(u"BV19_3"_s, 1775, 1260)
      << feld(u"BV19_4"_s, 1900, 1260);
    p << untereinander(tor, position, u"BV20_%1"_s, 1, 3, 1340, 1350, 40);
    p << feld(u"BV21"_s, 1570, 1350) << feld(u"BV22"_s, 1570, 1430);
    return p;
}

} // namespace

// Three positions to a sheet, every sheet a job of its own; the copies
// repeat the whole sequence. All data 2 mm further right and 7 mm higher
// than the form's places, in Courier New 4 mm. On blank paper each sheet is
// a set of copies (BVDSet), each copy its own job with the whole form drawn
// and, on a duplex printer, its back as the second page: the notes behind
// copy 1, boxes B, C and A behind the others.
Belegart::Druck VerwaltungsdokumentDruck()
{
    return {
        .seitenarten = {Seitenart{verwaltungsdokumentSeite}},
        .dialogName = u"frmVerw_d"_s,
        .dialogTitel = u"Verwaltungsdokument - Druck"_s,
        .medien = {u"Formular"_s, u"Weißem Papier"_s},
        .medium = 1,
        .weissesPapier = 1,
        .aufteilung = {3, 3},
        .abstand = {255},
        .blattarten = {Blattart{.seitenart = verwaltungsdokumentSeite,
                                .auftrag = {.name = auftragsName,
                                            .praefix = false,
                                            .satzKopie = u" Seite:"_s,
                                            .satzPraefix = true},
                                .datenVersatz = {20, -70},
                                .kopf = verwaltungsdokumentKopf(),
                                .posten = verwaltungsdokumentPosten(),
                                .satz = 3,
                                .satzFormular = bvdVorderseite,
                                .satzSchluessel = u"BVDSet"_s,
                                .satzJeAuftrag = true,
                                .rueckseiten = {Blattrueckseite{.formular = bvdErlaeuterungen,
                                                                .duplex = true,
                                                                .kopien = {1}},
                                                Blattrueckseite{.formular = bvdFelderseite,
                                                                .duplex = true,
                                                                .ohneKopien = {1}}}}},
        .kopienfolge = Kopienfolge::JeBeleg,
        .duplexFrage = u"Verfügt Ihr Drucker über eine Dupplex-Funktion?"_s,
        .aufforderungen = {Aufforderung{.text = u"Bitte Formular Belgeitendes Verwaltungsdokument in den Drucker "
                                                "einlegen !"_s,
                                        .medium = 0,
                                        .abbruchSchliesst = false}},
        .haken = [] { return std::make_unique<VerwaltungsdokumentHaken>(); },
        .druckermenue = {.titel = u"D&rucker ..."_s, .parameter = u"... &Parameter einstellen"_s},
    };
}
