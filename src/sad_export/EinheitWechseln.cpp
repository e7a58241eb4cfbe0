/*
 * Describes as a table which other papers can be made from an export declaration, and builds the
 * entry form's menu from it. The table has two levels: two groups, each with its entries, and an
 * entry carries the function that creates the follow-up paper. WechselnMenueBauen hands the table
 * to the shared menu builder, so a new paper needs only an entry here and its creating function.
 */
#include "sad_export/EinheitHaken.h"

#include "common/register/Belegformular.h"
#include "common/register/Folgebelegmenue.h"
#include "sad_export/Umwandlungen.h"

using namespace Qt::StringLiterals;

// The export declaration's follow-up list; "EUR &2" stays hidden and makes
// nothing.
const Folgebelegliste &AusfuhranmeldungFolgebelege()
{
    // Built on the first call and kept until the program ends, so callers may hold the returned
    // reference and the menu can refer to its entries. The two outer entries are groups and have
    // no creating function of their own; "EUR &2" has none either and is marked hidden. The
    // ampersand in a title marks the access key, as P in "&Packliste" or k in "Paket&karte".
    static const Folgebelegliste liste{
        .eintraege = {
            {.name = u"RazazuPapiere1"_s,
             .titel = u"&Razazu-Papiere"_s,
             .unter = {{.name = u"EP7"_s, .titel = u"&AT. R."_s, .erstellen = &AtrAusAusfuhranmeldung},
                       {.name = u"EP2"_s, .titel = u"EUR &1"_s, .erstellen = &Eur1AusAusfuhranmeldung},
                       {.name = u"EP3"_s, .titel = u"EUR &2"_s, .verborgen = true},
                       {.name = u"EP4"_s, .titel = u"&Ursprngszeugnis"_s,
                        .erstellen = &UrsprungszeugnisAusAusfuhranmeldung},
                       {.name = u"EP6"_s, .titel = u"&Versandanmeldung T1, T2"_s,
                        .erstellen = &VersandanmeldungAusAusfuhranmeldung}}},
            {.name = u"VersandPapiere1"_s,
             .titel = u"&Versand-Papiere"_s,
             .unter = {{.name = u"VP3"_s, .titel = u"&CMR - Frachtbrief"_s, .erstellen = &CmrAusAusfuhranmeldung},
                       {.name = u"VP11"_s, .titel = u"&DHL"_s, .erstellen = &DhlAusAusfuhranmeldung},
                       {.name = u"VP5"_s, .titel = u"&Packliste"_s, .erstellen = &PacklisteAusAusfuhranmeldung},
                       {.name = u"VP6"_s, .titel = u"Paket&karte"_s, .erstellen = &PaketkarteAusAusfuhranmeldung},
                       {.name = u"VP8"_s, .titel = u"TNT - &Express Inland"_s, .erstellen = &TntInlandAusAusfuhranmeldung},
                       {.name = u"VP9"_s, .titel = u"TNT - &Worldwide"_s, .erstellen = &TntWeltweitAusAusfuhranmeldung},
                       {.name = u"FedEX1"_s, .titel = u"FedEX"_s, .erstellen = &FedexAusAusfuhranmeldung},
                       {.name = u"VP10"_s, .titel = u"&UPS"_s, .erstellen = &UpsAusAusfuhranmeldung},
                       {.name = u"VP2"_s, .titel = u"&Versand- / Speditionsauftrag"_s,
                        .erstellen = &SpeditionsauftragAusAusfuhranmeldung}}},
        },
    };
    return liste;
}

// Drucken1 is passed as the anchor that fixes where the new menu goes.
void WechselnMenueBauen(Belegformular &formular)
{
    // Before "&Drucken" and "&Schließen".
    FolgebelegmenueBauen(formular, AusfuhranmeldungFolgebelege(), formular.Drucken1);
}
