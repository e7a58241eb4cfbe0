// The ATLAS declaration as EUR.1, A.TR. and certificate of origin: parties,
// the destination country, and the first 22 goods items as numbered entries
// of the one record.

#include "atlas/AtlasFolgebeleg.h"
#include "atlas/AtlasNachEinheit.h"
#include "atlas/AtlasNachbelege.h"

using namespace Qt::StringLiterals;

namespace {

Feldzuordnung landname(const QString &ziel)
{
    return {.ziel = ziel, .quellen = {u"BestLand"_s}, .umwandlung = BestimmungslandName};
}

// Item k as entry k + versatz: "k. " and its whole description, its gross
// mass.
ZeilenInKopf warenAlsEintraege(int versatz)
{
    return {.felder = {{.ziel = u"Eintrag%1_1"_s, .quellen = {u"WarenBez"_s}, .muster = u"%1. %2"_s,
                        .zeilennummer = true},
                       aus(u"Eintrag%1_2"_s, u"Rohmasse"_s)},
            .hoechstens = 22,
            .erste = versatz + 1};
}

} // namespace

bool AtlasToEur1(Belegregister &atlas)
{
    static const Uebertragung uebertragung{
        .quelle = AtlasFamilie,
        .ziel = u"Eur1Bescheinigung"_s,
        .kopf = {AtlasDatum, landname(u"WE2_2"_s), landname(u"WE5_1"_s)},
        .vorab = Parteien({{.praefixe = AtlasEmpfaenger, .zeilen = Feldnamen(u"WE3_%1"_s)},
                           {.praefixe = AtlasAusfuehrerOderAnmelder, .zeilen = Feldnamen(u"WE1_%1"_s)}}),
        .zeilenInKopf = {warenAlsEintraege(2)},
        .art = AtlasArt(),
    };
    return FolgebelegUebertragen(atlas, uebertragung);
}

bool AtlasToAtr(Belegregister &atlas)
{
    static const Uebertragung uebertragung{
        .quelle = AtlasFamilie,
        .ziel = u"AtrBescheinigung"_s,
        .kopf = {AtlasDatum, landname(u"Staat2"_s)},
        .vorab = Parteien({{.praefixe = AtlasEmpfaenger, .zeilen = Feldnamen(u"Empfaenger_%1"_s)},
                           {.praefixe = AtlasAusfuehrerOderAnmelder, .zeilen = Feldnamen(u"Absender_%1"_s)}}),
        .zeilenInKopf = {warenAlsEintraege(2)},
        .art = AtlasArt(),
    };
    return FolgebelegUebertragen(atlas, uebertragung);
}

bool AtlasToUrsprung(Belegregister &atlas)
{
    static const Uebertragung uebertragung{
        .quelle = AtlasFamilie,
        .ziel = u"Ursprungszeugnis"_s,
        .kopf = {AtlasDatum},
        .vorab = Parteien({{.praefixe = AtlasEmpfaenger, .zeilen = Feldnamen(u"WE2_%1"_s)},
                           {.praefixe = AtlasAusfuehrerOderAnmelder, .zeilen = Feldnamen(u"WE1_%1"_s)}}),
        .zeilenInKopf = {warenAlsEintraege(3)},
        .art = AtlasArt(),
    };
    return FolgebelegUebertragen(atlas, uebertragung);
}
