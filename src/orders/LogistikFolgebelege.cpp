/*
 * Supplies the tree of follow-up documents from which the entry form's menu is built: two groups,
 * each item pairing a name and title with a function that creates the document from the register.
 * Nearly all of these functions pass a transfer map to FolgebelegUebertragen; the A.T.A. carnet
 * brings a function of its own. The item's bool result is handed through unchanged.
 */
#include "orders/LogistikHaken.h"

#include "common/register/Folgebelegmenue.h"
#include "common/register/Uebertragung.h"
#include "orders/LogistikUebertragungen.h"
#include "transport/ImoUebertragung.h"
#include "transport/ShippersUebertragung.h"

using namespace Qt::StringLiterals;

namespace {

// The item's transfer by its map.
std::function<bool(Belegregister &)> nachKarte(const Uebertragung &(*karte)())
{
    // Takes the function that yields the map, not the map itself, so a map is first built when its
    // item is used. The pointer is captured by value because the parameter is gone by then.
    return [karte](Belegregister &quelle) { return FolgebelegUebertragen(quelle, karte()); };
}

// The Intrastat map depends on a direction, so its function does not fit nachKarte, which expects
// one without arguments. The flag is fixed when the list is built: false for Eingang, true for
// Versendung.
std::function<bool(Belegregister &)> nachIntrastat(bool versendung)
{
    return [versendung](Belegregister &quelle) {
        return FolgebelegUebertragen(quelle, LogistikZuIntrastat(versendung));
    };
}

} // namespace

// The logistics record's follow-up list.
const Folgebelegliste &LogistikFolgebelege()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const Folgebelegliste liste{
        .eintraege = {
            {.name = u"RazazuPapiere1"_s,
             .titel = u"Razazu Papiere"_s,
             .unter = {{.name = u"LogAusfuhranmeldung1"_s, .titel = u"&Ausfuhranmeldung"_s, .erstellen = nachKarte(LogistikZuAusfuhranmeldung)},
                       {.name = u"LogAktiveVeredelung1"_s, .titel = u"A&ktive Veredelung"_s, .erstellen = nachKarte(LogistikZuEinheitZusatz)},
                       {.name = u"LogAtaCarnet1"_s, .titel = u"A.T.A. - &Carnet"_s, .erstellen = AtaAusLogistikbeleg},
                       {.name = u"LogAtr1"_s, .titel = u"A&T.R."_s, .erstellen = nachKarte(LogistikZuAtr)},
                       {.name = u"LogEur11"_s, .titel = u"EUR. &1"_s, .erstellen = nachKarte(LogistikZuEur1)},
                       {.name = u"LogIntrastatEingang1"_s, .titel = u"Intrastat / &Eingang"_s, .erstellen = nachIntrastat(false)},
                       {.name = u"LogIntrastatVersendung1"_s, .titel = u"Intrastat / &Versendung"_s, .erstellen = nachIntrastat(true)},
                       {.name = u"LogUrsprungszeugnis1"_s, .titel = u"&Ursprungszeugnis"_s, .erstellen = nachKarte(LogistikZuUrsprungszeugnis)},
                       {.name = u"LogVersandanmeldung1"_s, .titel = u"&Versandanmeldung"_s, .erstellen = nachKarte(LogistikZuVersandanmeldung)}}},
            {.name = u"VersandPapiere1"_s,
             .titel = u"Versand Papiere"_s,
             .unter = {{.name = u"LogCmr1"_s, .titel = u"&CMR-Frachtbrief"_s, .erstellen = nachKarte(LogistikZuCmr)},
                       {.name = u"LogImo1"_s, .titel = u"&IMO-Erklärung"_s, .erstellen = nachKarte(LogistikZuImo)},
                       {.name = u"LogShippers1"_s, .titel = u"S&hippers`s declaration"_s, .erstellen = nachKarte(LogistikZuShippers)},
                       {.name = u"LogSpeditionsauftrag1"_s, .titel = u"&Speditionsauftrag"_s, .erstellen = nachKarte(LogistikZuSpeditionsauftrag)}}},
        },
    };
    return liste;
}
