/*
 * Builds the two-level menu of documents that a declaration can be turned into, one group of
 * customs papers and one of shipping papers. Each entry inside a group pairs a name and a title
 * with one of the conversion functions declared in AtlasNachbelege.h, while the groups themselves
 * carry no function, only their sub-entries. Nothing is converted here: the list holds the
 * functions, and whoever walks it makes the call.
 */
#include "atlas/AtlasHaken.h"
#include "atlas/AtlasNachbelege.h"

#include "common/register/Folgebelegmenue.h"

using namespace Qt::StringLiterals;

// The ATLAS declaration's follow-up list: the paper documents it becomes.
const Folgebelegliste &AtlasFolgebelege()
{
    // Built on the first call and kept until the program ends, so the reference handed out stays
    // valid. The designated initialisers have to follow the order in which the members are
    // declared.
    static const Folgebelegliste liste{
        .titel = u"Wechseln in andere Formulare"_s,
        .eintraege = {
            {.name = u"RazazuPapiere1"_s,
             .titel = u"Razazu Papiere"_s,
             .unter = {{.name = u"AtlasToEinheit1"_s, .titel = u"Ausfuhranmeldung (nur für Notfälle)"_s, .erstellen = AtlasToEinheit},
                       {.name = u"AtlasToEur11"_s, .titel = u"Eur1"_s, .erstellen = AtlasToEur1},
                       {.name = u"AtlasToAtr1"_s, .titel = u"At. R."_s, .erstellen = AtlasToAtr},
                       {.name = u"AtlasToUrsprung1"_s, .titel = u"Ursprungszeugnis"_s, .erstellen = AtlasToUrsprung},
                       {.name = u"AtlasToVersand1"_s, .titel = u"Versandanmeldung T1/T2"_s, .erstellen = AtlasToVersand}}},
            {.name = u"VersandPapiere1"_s,
             .titel = u"Versand Papiere"_s,
             .unter = {{.name = u"AtlasToCmr1"_s, .titel = u"CMR-Frachtbrief"_s, .erstellen = AtlasToCmr},
                       {.name = u"AtlasToDhl1"_s, .titel = u"DHL"_s, .erstellen = AtlasToDhl},
                       {.name = u"AtlasToPackliste1"_s, .titel = u"Packliste"_s, .erstellen = AtlasToPackliste},
                       {.name = u"AtlasToPaketkarte1"_s, .titel = u"Paketkarte"_s, .erstellen = AtlasToPaketkarte},
                       {.name = u"AtlasToTntInland1"_s, .titel = u"TNT-Inland"_s, .erstellen = AtlasToTntInland},
                       {.name = u"AtlasToTntWorldwide1"_s, .titel = u"TNT-Worldwide"_s, .erstellen = AtlasToTntWorldwide},
                       {.name = u"AtlasToFedex1"_s, .titel = u"FedEx"_s, .erstellen = AtlasToFedex},
                       {.name = u"AtlasToUps1"_s, .titel = u"UPS"_s, .erstellen = AtlasToUps},
                       {.name = u"AtlasToVersandauftrag1"_s, .titel = u"Versand-/ Speditionsauftrag"_s, .erstellen = AtlasToVersandauftrag}}},
        },
    };
    // Callers share this one list and do not own it.
    return liste;
}
