#include "orders/LogistikHaken.h"

#include "common/Folgebelegmenue.h"

using namespace Qt::StringLiterals;

// The logistics record's follow-up list; items without a transfer stand
// disabled.
const Folgebelegliste &LogistikFolgebelege()
{
    static const Folgebelegliste liste{
        .eintraege = {
            {.name = u"RazazuPapiere1"_s,
             .titel = u"Razazu Papiere"_s,
             .unter = {{.name = u"LogAusfuhranmeldung1"_s, .titel = u"&Ausfuhranmeldung"_s},
                       {.name = u"LogAktiveVeredelung1"_s, .titel = u"A&ktive Veredelung"_s},
                       {.name = u"LogAtaCarnet1"_s, .titel = u"A.T.A. - &Carnet"_s},
                       {.name = u"LogAtr1"_s, .titel = u"A&T.R."_s},
                       {.name = u"LogEur11"_s, .titel = u"EUR. &1"_s},
                       {.name = u"LogIntrastatEingang1"_s, .titel = u"Intrastat / &Eingang"_s},
                       {.name = u"LogIntrastatVersendung1"_s, .titel = u"Intrastat / &Versendung"_s},
                       {.name = u"LogUrsprungszeugnis1"_s, .titel = u"&Ursprungszeugnis"_s},
                       {.name = u"LogVersandanmeldung1"_s, .titel = u"&Versandanmeldung"_s}}},
            {.name = u"VersandPapiere1"_s,
             .titel = u"Versand Papiere"_s,
             .unter = {{.name = u"LogCmr1"_s, .titel = u"&CMR-Frachtbrief"_s},
                       {.name = u"LogImo1"_s, .titel = u"&IMO-Erklärung"_s},
                       {.name = u"LogShippers1"_s, .titel = u"S&hippers`s declaration"_s},
                       {.name = u"LogSpeditionsauftrag1"_s, .titel = u"&Speditionsauftrag"_s}}},
        },
    };
    return liste;
}
