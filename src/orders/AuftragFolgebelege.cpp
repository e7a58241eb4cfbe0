/*
 * Lays out the documents that can follow from an order as a tree of named items. A group carries
 * `unter`, an end item `erstellen`, a function that works on the order's register;
 * AusfuhrAusAuftrag, for one, builds its transfer from the current order at the moment it is
 * called. The parcel services lie one level deeper, inside Versand. beimOeffnen is set once on the
 * list rather than on its items.
 */
#include "orders/Auftragshaken.h"

#include "common/register/Folgebelegmenue.h"
#include "orders/AuftragUebertragungen.h"
#include "orders/AuftragUmwandlungen.h"

using namespace Qt::StringLiterals;

// The order's follow-up list; items without a transfer stand disabled.
const Folgebelegliste &AuftragFolgebelege()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The functions are named here, not called: building the list makes no document. In the
    // titles & marks the access key; Packliste takes k, as P belongs to Paketkarte.
    static const Folgebelegliste liste{
        .eintraege = {
            {.name = u"Razazu1"_s,
             .titel = u"Razazu"_s,
             .unter = {{.name = u"mnuEinheitspapier"_s, .titel = u"&Ausfuhrmeldung"_s, .erstellen = AusfuhrAusAuftrag},
                       {.name = u"mnuIntrastat"_s, .titel = u"&Intrastat"_s, .erstellen = IntrastatAusAuftrag},
                       {.name = u"mnuEUR1"_s, .titel = u"EUR. &1"_s, .erstellen = Eur1AusAuftrag},
                       {.name = u"mnuUrsprungszeugnis"_s, .titel = u"&Ursprungszeugnis"_s, .erstellen = UrsprungszeugnisAusAuftrag},
                       {.name = u"ATR1"_s, .titel = u"AT.R."_s, .erstellen = AtrAusAuftrag}}},
            {.name = u"Versand1"_s,
             .titel = u"Versand"_s,
             .unter = {{.name = u"mnuVersandauftrag"_s, .titel = u"&Versandauftrag"_s, .erstellen = SpeditionsauftragAusAuftrag},
                       {.name = u"mnuCMRFrachtbrief"_s, .titel = u"&CMR - Frachtbrief"_s, .erstellen = CmrAusAuftrag},
                       {.name = u"mnuPaketkarte"_s, .titel = u"&Paketkarte"_s, .erstellen = PaketkarteAusAuftrag},
                       {.name = u"Packliste1"_s, .titel = u"Pac&kliste"_s, .erstellen = PacklisteAusAuftrag},
                       {.name = u"Paketdienste1"_s,
                        .titel = u"Paketdienste"_s,
                        .unter = {{.name = u"DHL1"_s, .titel = u"DHL"_s, .erstellen = DhlAusAuftrag},
                                  {.name = u"DPD1"_s, .titel = u"DPD"_s, .erstellen = DpdAusAuftrag},
                                  {.name = u"FedEx1"_s, .titel = u"FedEx"_s, .erstellen = FedexAusAuftrag},
                                  {.name = u"GermanParcel1"_s, .titel = u"German Parcel"_s, .erstellen = GermanParcelAusAuftrag},
                                  {.name = u"TNTInland1"_s, .titel = u"TNT Inland"_s, .erstellen = TntInlandAusAuftrag},
                                  {.name = u"TNTWorldWide1"_s, .titel = u"TNT WorldWide"_s, .erstellen = TntWeltweitAusAuftrag},
                                  {.name = u"UPS1"_s, .titel = u"UPS"_s, .erstellen = UpsAusAuftrag}}}}},
        },
        .beimOeffnen = AuftragWechselnOeffnen,
    };
    return liste;
}
