// The ATLAS declaration as packing list, parcel card and the carriers'
// waybills: date and parties only.

#include "atlas/AtlasFolgebeleg.h"
#include "atlas/AtlasNachbelege.h"

// The smallest of the transfers here: the consignee is the one party it names, and no sender is
// taken over.
bool AtlasToPackliste(Belegregister &atlas)
{
    // Built on the first call and then reused, which works because it holds nothing of a
    // particular declaration. The parties are given as prefixes and target fields, and are looked
    // up in the header only when the transfer runs.
    static const Uebertragung uebertragung{
        .quelle = AtlasFamilie,
        .ziel = QStringLiteral("Packliste"),
        .kopf = {AtlasDatum},
        .vorab = Parteien({{.praefixe = AtlasEmpfaenger, .zeilen = Feldnamen(QStringLiteral("Kunde%1"))}}),
        .art = AtlasArt(),
    };
    // The answer of the transfer goes back unchanged, as in the other functions below.
    return FolgebelegUebertragen(atlas, uebertragung);
}

// Both parties go in as address blocks, each described by one pattern in which %1 stands for the
// number of the line.
bool AtlasToPaketkarte(Belegregister &atlas)
{
    static const Uebertragung uebertragung{
        .quelle = AtlasFamilie,
        .ziel = QStringLiteral("Paketkarte"),
        .kopf = {AtlasDatum},
        .vorab = Parteien({{.praefixe = AtlasEmpfaenger, .zeilen = Feldnamen(QStringLiteral("An_%1"))},
                     {.praefixe = AtlasAusfuehrerOderAnmelder, .zeilen = Feldnamen(QStringLiteral("Von_%1"))}}),
        .art = AtlasArt(),
    };
    return FolgebelegUebertragen(atlas, uebertragung);
}

// Here the parts of the address have fields of their own, so each is named instead of a line
// pattern. The numbers do not follow the address: the consignee's town is D2_3, the postcode D2_5.
// The sender's fields lie three higher, except for the country name, which is D2_6 on one side and
// D1_7 on the other.
bool AtlasToDhl(Belegregister &atlas)
{
    static const Uebertragung uebertragung{
        .quelle = AtlasFamilie,
        .ziel = QStringLiteral("DhlFrachtbrief"),
        .kopf = {AtlasDatum},
        .vorab = Parteien({{.praefixe = AtlasEmpfaenger, .name = QStringLiteral("D2_1"), .strasse = QStringLiteral("D2_2"),
                      .plz = QStringLiteral("D2_5"), .ort = QStringLiteral("D2_3"), .landname = QStringLiteral("D2_6")},
                     {.praefixe = AtlasAusfuehrerOderAnmelder, .name = QStringLiteral("D1_4"), .strasse = QStringLiteral("D1_5"),
                      .plz = QStringLiteral("D1_8"), .ort = QStringLiteral("D1_6"), .landname = QStringLiteral("D1_7")}}),
        .art = AtlasArt(),
    };
    return FolgebelegUebertragen(atlas, uebertragung);
}

// No country is passed for either party. The numbering skips one field after the name on both
// sides: T3_1 is followed by T3_3 and T1_2 by T1_4, so T3_2 and T1_3 are not filled here.
bool AtlasToTntInland(Belegregister &atlas)
{
    static const Uebertragung uebertragung{
        .quelle = AtlasFamilie,
        .ziel = QStringLiteral("TntInlandFrachtbrief"),
        .kopf = {AtlasDatum},
        .vorab = Parteien({{.praefixe = AtlasEmpfaenger, .name = QStringLiteral("T3_1"), .strasse = QStringLiteral("T3_3"),
                      .plz = QStringLiteral("T3_4"), .ort = QStringLiteral("T3_5")},
                     {.praefixe = AtlasAusfuehrerOderAnmelder, .name = QStringLiteral("T1_2"), .strasse = QStringLiteral("T1_4"),
                      .plz = QStringLiteral("T1_5"), .ort = QStringLiteral("T1_6")}}),
        .art = AtlasArt(),
    };
    return FolgebelegUebertragen(atlas, uebertragung);
}

// The country goes over through lkz, not through landname as on the DHL waybill. Each sender field
// lies one higher than the consignee's: the name is TNT2_1 and TNT1_2, the country TNT2_9 and
// TNT1_10.
bool AtlasToTntWorldwide(Belegregister &atlas)
{
    static const Uebertragung uebertragung{
        .quelle = AtlasFamilie,
        .ziel = QStringLiteral("TntWeltweitFrachtbrief"),
        .kopf = {AtlasDatum},
        .vorab = Parteien({{.praefixe = AtlasEmpfaenger, .name = QStringLiteral("TNT2_1"), .strasse = QStringLiteral("TNT2_2"),
                      .plz = QStringLiteral("TNT2_8"), .ort = QStringLiteral("TNT2_5"), .lkz = QStringLiteral("TNT2_9")},
                     {.praefixe = AtlasAusfuehrerOderAnmelder, .name = QStringLiteral("TNT1_2"), .strasse = QStringLiteral("TNT1_3"),
                      .plz = QStringLiteral("TNT1_9"), .ort = QStringLiteral("TNT1_6"),
                      .lkz = QStringLiteral("TNT1_10")}}),
        .art = AtlasArt(),
    };
    return FolgebelegUebertragen(atlas, uebertragung);
}

// The sender's numbers are again one higher than the consignee's, for example f3_3 and f1_4 for
// the name. By number the country name stands between town and postcode: f3_7, f3_9, f3_10.
bool AtlasToFedex(Belegregister &atlas)
{
    static const Uebertragung uebertragung{
        .quelle = AtlasFamilie,
        .ziel = QStringLiteral("FedexFrachtbrief"),
        .kopf = {AtlasDatum},
        .vorab = Parteien({{.praefixe = AtlasEmpfaenger, .name = QStringLiteral("f3_3"), .strasse = QStringLiteral("f3_5"),
                      .plz = QStringLiteral("f3_10"), .ort = QStringLiteral("f3_7"), .landname = QStringLiteral("f3_9")},
                     {.praefixe = AtlasAusfuehrerOderAnmelder, .name = QStringLiteral("f1_4"), .strasse = QStringLiteral("f1_6"),
                      .plz = QStringLiteral("f1_11"), .ort = QStringLiteral("f1_8"),
                      .landname = QStringLiteral("f1_10")}}),
        .art = AtlasArt(),
    };
    return FolgebelegUebertragen(atlas, uebertragung);
}

// This waybill takes the country twice, through landname and through lkz. Town, country name,
// postcode and lkz have the same numbers on both sides, 7 to 10, but name and street do not: U2_5
// and U2_6 for the consignee, U1_3 and U1_5 for the sender.
bool AtlasToUps(Belegregister &atlas)
{
    static const Uebertragung uebertragung{
        .quelle = AtlasFamilie,
        .ziel = QStringLiteral("UpsFrachtbrief"),
        .kopf = {AtlasDatum},
        .vorab = Parteien({{.praefixe = AtlasEmpfaenger, .name = QStringLiteral("U2_5"), .strasse = QStringLiteral("U2_6"),
                      .plz = QStringLiteral("U2_9"), .ort = QStringLiteral("U2_7"), .landname = QStringLiteral("U2_8"),
                      .lkz = QStringLiteral("U2_10")},
                     {.praefixe = AtlasAusfuehrerOderAnmelder, .name = QStringLiteral("U1_3"), .strasse = QStringLiteral("U1_5"),
                      .plz = QStringLiteral("U1_9"), .ort = QStringLiteral("U1_7"), .landname = QStringLiteral("U1_8"),
                      .lkz = QStringLiteral("U1_10")}}),
        .art = AtlasArt(),
    };
    return FolgebelegUebertragen(atlas, uebertragung);
}
