#include "orders/LogistikHaken.h"

#include "common/Folgebelegmenue.h"
#include "common/Uebertragung.h"
#include "orders/LogistikUebertragungen.h"
#include "transport/ImoUebertragung.h"
#include "transport/ShippersUebertragung.h"

using namespace Qt::StringLiterals;

namespace {

// The item's transfer by its map.
std::function<bool(Belegregister &)> nach(const Uebertragung &(*karte)())
{
    return [karte](Belegregister &quelle) { return FolgebelegUebertragen(quelle, karte()); };
}

std::function<bool(Belegregister &)> intrastat(bool versendung)
{
    return [versendung](Belegregister &quelle) {
        return FolgebelegUebertragen(quelle, LogistikZuIntrastat(versendung));
    };
}

} // namespace

// The logistics record's follow-up list.
const Folgebelegliste &LogistikFolgebelege()
{
    static const Folgebelegliste liste{
        .eintraege = {
            {.name = u"RazazuPapiere1"_s,
             .titel = u"Razazu Papiere"_s,
             .unter = {{.name = u"LogAusfuhranmeldung1"_s, .titel = u"&Ausfuhranmeldung"_s, .erstellen = nach(LogistikZuAusfuhranmeldung)},
                       {.name = u"LogAktiveVeredelung1"_s, .titel = u"A&ktive Veredelung"_s, .erstellen = nach(LogistikZuEinheitZusatz)},
                       {.name = u"LogAtaCarnet1"_s, .titel = u"A.T.A. - &Carnet"_s, .erstellen = AtaAusLogistikbeleg},
                       {.name = u"LogAtr1"_s, .titel = u"A&T.R."_s, .erstellen = nach(LogistikZuAtr)},
                       {.name = u"LogEur11"_s, .titel = u"EUR. &1"_s, .erstellen = nach(LogistikZuEur1)},
                       {.name = u"LogIntrastatEingang1"_s, .titel = u"Intrastat / &Eingang"_s, .erstellen = intrastat(false)},
                       {.name = u"LogIntrastatVersendung1"_s, .titel = u"Intrastat / &Versendung"_s, .erstellen = intrastat(true)},
                       {.name = u"LogUrsprungszeugnis1"_s, .titel = u"&Ursprungszeugnis"_s, .erstellen = nach(LogistikZuUrsprungszeugnis)},
                       {.name = u"LogVersandanmeldung1"_s, .titel = u"&Versandanmeldung"_s, .erstellen = nach(LogistikZuVersandanmeldung)}}},
            {.name = u"VersandPapiere1"_s,
             .titel = u"Versand Papiere"_s,
             .unter = {{.name = u"LogCmr1"_s, .titel = u"&CMR-Frachtbrief"_s, .erstellen = nach(LogistikZuCmr)},
                       {.name = u"LogImo1"_s, .titel = u"&IMO-Erklärung"_s, .erstellen = nach(LogistikZuImo)},
                       {.name = u"LogShippers1"_s, .titel = u"S&hippers`s declaration"_s, .erstellen = nach(LogistikZuShippers)},
                       {.name = u"LogSpeditionsauftrag1"_s, .titel = u"&Speditionsauftrag"_s, .erstellen = nach(LogistikZuSpeditionsauftrag)}}},
        },
    };
    return liste;
}
