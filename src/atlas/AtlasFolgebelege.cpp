#include "atlas/AtlasHaken.h"

#include "common/Folgebelegmenue.h"

using namespace Qt::StringLiterals;

// The ATLAS declaration's follow-up list; items without a transfer stand
// disabled.
const Folgebelegliste &AtlasFolgebelege()
{
    static const Folgebelegliste liste{
        .titel = u"Wechseln in andere Formulare"_s,
        .eintraege = {
            {.name = u"RazazuPapiere1"_s,
             .titel = u"Razazu Papiere"_s,
             .unter = {{.name = u"AtlasToEinheit1"_s, .titel = u"Ausfuhranmeldung (nur für Notfälle)"_s},
                       {.name = u"AtlasToEur11"_s, .titel = u"Eur1"_s},
                       {.name = u"AtlasToAtr1"_s, .titel = u"At. R."_s},
                       {.name = u"AtlasToUrsprung1"_s, .titel = u"Ursprungszeugnis"_s},
                       {.name = u"AtlasToVersand1"_s, .titel = u"Versandanmeldung T1/T2"_s}}},
            {.name = u"VersandPapiere1"_s,
             .titel = u"Versand Papiere"_s,
             .unter = {{.name = u"AtlasToCmr1"_s, .titel = u"CMR-Frachtbrief"_s},
                       {.name = u"AtlasToDhl1"_s, .titel = u"DHL"_s},
                       {.name = u"AtlasToPackliste1"_s, .titel = u"Packliste"_s},
                       {.name = u"AtlasToPaketkarte1"_s, .titel = u"Paketkarte"_s},
                       {.name = u"AtlasToTntInland1"_s, .titel = u"TNT-Inland"_s},
                       {.name = u"AtlasToTntWorldwide1"_s, .titel = u"TNT-Worldwide"_s},
                       {.name = u"AtlasToFedex1"_s, .titel = u"FedEx"_s},
                       {.name = u"AtlasToUps1"_s, .titel = u"UPS"_s},
                       {.name = u"AtlasToVersandauftrag1"_s, .titel = u"Versand-/ Speditionsauftrag"_s}}},
        },
    };
    return liste;
}
