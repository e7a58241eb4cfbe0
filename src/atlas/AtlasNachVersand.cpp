// The ATLAS declaration as transit declaration, CMR and forwarding order:
// the targets with lines.

#include "atlas/AtlasFolgebeleg.h"
#include "atlas/AtlasNachEinheit.h"
#include "atlas/AtlasNachbelege.h"
#include "common/dienste/Datensatzwerte.h"

using namespace Qt::StringLiterals;

// Follows the mapping of the paper export declaration and shares its goods lines, but the country
// name goes to F17 instead of F17_2, and the first item's remark starts at F44_3 in the header
// instead of F44_5.
bool AtlasToVersand(Belegregister &atlas)
{
    // Has to stand before the description, whose initialisation already reads it; being static, it
    // can also be used in the lambda without a capture.
    static const QString familie = u"Versandanmeldung"_s;
    // The two parts of the kind cross over: Art1 goes to F1_2 and Art2 to F1_1.
    static const Uebertragung uebertragung{
        .quelle = AtlasFamilie,
        .ziel = familie,
        .kopf = {AtlasDatum, aus(u"F1_2"_s, u"Art1"_s), aus(u"F1_1"_s, u"Art2"_s), aus(u"F7"_s, u"Bezugsnummer"_s),
                 aus(u"F17_1"_s, u"BestLand"_s),
                 {.ziel = u"F17"_s, .quellen = {u"BestLand"_s}, .umwandlung = BestimmungslandName},
                 aus(u"F21_1"_s, u"Bfm_Kennzeichen"_s), aus(u"F21_2"_s, u"Bfm_Staat"_s),
                 aus(u"F25"_s, u"Bfm_Grenze"_s), aus(u"f20_1"_s, u"Liefer_Code"_s),
                 aus(u"F20_2"_s, u"Liefer_City"_s)},
        .vorab =
            [](Belegregister &atlas, const Datensatzwerte &kopf) {
                // The transit declaration keeps three lines for the
                // declarant: the country stays out.
                return Parteifelder(kopf, {{.praefixe = AtlasEmpfaenger, .zeilen = Feldnamen(u"F8_%1"_s)},
                                           {.praefixe = {u"EXP"_s}, .zeilen = Feldnamen(u"F2_%1"_s)},
                                           {.praefixe = {u"ANM"_s, u"VER"_s}, .zeilen = Feldnamen(u"F14_%1"_s, 1, 3)}})
                    + ErsterVermerk(atlas, familie, Feldnamen(u"F44_%1"_s, 3, 6));
            },
        .zeilen = {EinheitspapierWaren(familie)},
        .art = AtlasArt(),
    };
    // The number rule of AtlasArt stays as it is, while AtlasToEinheit replaces it for a first
    // creation and remembers the number found.
    return FolgebelegUebertragen(atlas, uebertragung);
}

// Each goods item becomes one line of the waybill. AtlasWarenwerte is used directly as the zusatz
// function here; EinheitspapierWaren wraps it because it has remark lines to add.
bool AtlasToCmr(Belegregister &atlas)
{
    static const Uebertragung uebertragung{
        .quelle = AtlasFamilie,
        .ziel = u"CmrFrachtbrief"_s,
        .kopf = {AtlasDatum},
        .vorab = Parteien({{.praefixe = AtlasEmpfaenger, .zeilen = Feldnamen(u"C2_%1"_s)},
                           {.praefixe = AtlasAusfuehrerOderAnmelder, .zeilen = Feldnamen(u"C1_%1"_s)}}),
        // The marks: count and kind of the first package, the description's
        // first line where it has one.
        .zeilen = {{.felder = {{.ziel = u"C6"_s,
                                .quellen = {u"PackAnzahl"_s, u"PackBez"_s, u"ErsteZeile"_s},
                                .umwandlung =
                                    [](const QStringList &texte) {
                                        // The texts come in the order of the sources: count, kind,
                                        // first line. "3", "Karton" and "Ersatzteile" give "3
                                        // Karton Ersatzteile". Indexing needs all three entries to
                                        // be there, even if empty.
                                        QString zeichen = texte[0] + u' ' + texte[1];
                                        // Without a first line the blank before it is left out as
                                        // well, so the marks end with the kind, as in "3 Karton".
                                        if (!texte[2].isEmpty())
                                            zeichen += u' ' + texte[2];
                                        return zeichen;
                                    }},
                               aus(u"C10"_s, u"WarenNr"_s), aus(u"C11"_s, u"Rohmasse"_s)},
                    .zusatz = AtlasWarenwerte}},
        .art = AtlasArt(),
    };
    return FolgebelegUebertragen(atlas, uebertragung);
}

// Unlike on the CMR, count, kind and first description line stay in separate fields. The lines
// fill S19, S20 and S22 to S24, with the net mass in S23 before the gross mass in S24; S21 gets
// nothing from the declaration.
bool AtlasToVersandauftrag(Belegregister &atlas)
{
    static const Uebertragung uebertragung{
        .quelle = AtlasFamilie,
        .ziel = u"Speditionsauftrag"_s,
        // The totals are the family's sums of the lines; without lines they
        // stay empty.
        .kopf = {AtlasDatum, fest(u"S25_1"_s, {}), fest(u"S27_1"_s, {}), fest(u"S28_1"_s, {})},
        .vorab = Parteien({{.praefixe = AtlasEmpfaenger, .zeilen = Feldnamen(u"S11_%1"_s)},
                           {.praefixe = AtlasAusfuehrerOderAnmelder, .zeilen = Feldnamen(u"S1_%1"_s)}}),
        .zeilen = {{.felder = {aus(u"S19"_s, u"PackAnzahl"_s), aus(u"S20"_s, u"PackBez"_s),
                               aus(u"S22"_s, u"ErsteZeile"_s), aus(u"S23"_s, u"Eigenmasse"_s),
                               aus(u"S24"_s, u"Rohmasse"_s)},
                    .zusatz = AtlasWarenwerte}},
        .art = AtlasArt(),
    };
    return FolgebelegUebertragen(atlas, uebertragung);
}
