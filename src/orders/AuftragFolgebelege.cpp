#include "orders/Auftragshaken.h"

#include "common/Folgebelegmenue.h"
#include "orders/AuftragUmwandlungen.h"

using namespace Qt::StringLiterals;

// The order's follow-up list; items without a transfer stand disabled.
const Folgebelegliste &AuftragFolgebelege()
{
    static const Folgebelegliste liste{
        .eintraege = {
            {.name = u"Razazu1"_s,
             .titel = u"Razazu"_s,
             .unter = {{.name = u"mnuEinheitspapier"_s, .titel = u"&Ausfuhrmeldung"_s, .erstellen = AusfuhrAusAuftrag},
                       {.name = u"mnuIntrastat"_s, .titel = u"&Intrastat"_s, .erstellen = IntrastatAusAuftrag},
                       {.name = u"mnuEUR1"_s, .titel = u"EUR. &1"_s},
                       {.name = u"mnuUrsprungszeugnis"_s, .titel = u"&Ursprungszeugnis"_s},
                       {.name = u"ATR1"_s, .titel = u"AT.R."_s}}},
            {.name = u"Versand1"_s,
             .titel = u"Versand"_s,
             .unter = {{.name = u"mnuVersandauftrag"_s, .titel = u"&Versandauftrag"_s},
                       {.name = u"mnuCMRFrachtbrief"_s, .titel = u"&CMR - Frachtbrief"_s},
                       {.name = u"mnuPaketkarte"_s, .titel = u"&Paketkarte"_s},
                       {.name = u"Packliste1"_s, .titel = u"Pac&kliste"_s},
                       {.name = u"Paketdienste1"_s,
                        .titel = u"Paketdienste"_s,
                        .unter = {{.name = u"DHL1"_s, .titel = u"DHL"_s},
                                  {.name = u"DPD1"_s, .titel = u"DPD"_s},
                                  {.name = u"FedEx1"_s, .titel = u"FedEx"_s},
                                  {.name = u"GermanParcel1"_s, .titel = u"German Parcel"_s},
                                  {.name = u"TNTInland1"_s, .titel = u"TNT Inland"_s},
                                  {.name = u"TNTWorldWide1"_s, .titel = u"TNT WorldWide"_s},
                                  {.name = u"UPS1"_s, .titel = u"UPS"_s}}}}},
        },
        .beimOeffnen = AuftragWechselnOeffnen,
    };
    return liste;
}
