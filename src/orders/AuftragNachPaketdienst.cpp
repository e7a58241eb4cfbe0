/*
 * Describes how an order's address fills the forms of the parcel carriers and starts the transfer
 * to each. One builder makes all the maps from a target name, a list of address fields and, for
 * some, a country field. Every map is built on first use and kept for the life of the program. No
 * positions are carried over.
 */
#include "orders/AuftragUebertragungen.h"

#include "common/register/Uebertragung.h"

using namespace Qt::StringLiterals;

namespace {

// The recipient's address from the order's first lines; the lines a form
// has no field for go nowhere. The international forms name the country.
Uebertragung paketdienst(const QString &ziel, const QStringList &adresse, const QString &land = {})
{
    // The place in the list decides the source: the first field takes kunde1, the second kunde2,
    // and so on. Moving a name in a list therefore moves the address line.
    Uebertragung uebertragung{.quelle = u"Auftragsdaten"_s,
                              .ziel = ziel,
                              .kopf = zeilenweiseNach(adresse, u"kunde%1"_s),
                              .art = Auftragsfolgebelegart()};
    // Without a country field no lookup is added, so the map leaves the country alone.
    if (!land.isEmpty())
        uebertragung.kopf << Landname(land);
    return uebertragung;
}

} // namespace

const Uebertragung &AuftragZuDhl()
{
    // Four fields take kunde1 to kunde4. D2_5 is in no mapping, so this map does not write it.
    static const Uebertragung uebertragung = paketdienst(u"DhlFrachtbrief"_s, {u"D2_1"_s, u"D2_2"_s, u"D2_3"_s, u"D2_4"_s}, u"D2_6"_s);
    return uebertragung;
}

const Uebertragung &AuftragZuDpd()
{
    static const Uebertragung uebertragung =
        paketdienst(u"DpdPaketaufkleber"_s, {u"D1_1"_s, u"D1_2"_s, u"D1_3"_s, u"D1_4"_s, u"D1_5"_s});
    return uebertragung;
}

const Uebertragung &AuftragZuFedex()
{
    // The field numbers are not consecutive: F3_4 is left out, and the second address line goes to
    // F3_5.
    static const Uebertragung uebertragung =
        paketdienst(u"FedexFrachtbrief"_s, {u"F3_3"_s, u"F3_5"_s, u"F3_6"_s, u"F3_7"_s}, u"F3_9"_s);
    return uebertragung;
}

const Uebertragung &AuftragZuGermanParcel()
{
    // The longest list here, the only one that also takes kunde6.
    static const Uebertragung uebertragung = paketdienst(
        u"GermanParcelAufkleber"_s, {u"GP1_1"_s, u"GP1_2"_s, u"GP1_3"_s, u"GP1_4"_s, u"GP1_5"_s, u"GP1_6"_s});
    return uebertragung;
}

// The fourth line goes into the town; the postcode between keeps the
// master's.
const Uebertragung &AuftragZuTntInland()
{
    static const Uebertragung uebertragung =
        paketdienst(u"TntInlandFrachtbrief"_s, {u"T3_1"_s, u"T3_2"_s, u"T3_3"_s, u"T3_5"_s});
    return uebertragung;
}

const Uebertragung &AuftragZuTntWeltweit()
{
    // Five address lines; TNT2_6 to TNT2_8 are not written by this map.
    static const Uebertragung uebertragung = paketdienst(
        u"TntWeltweitFrachtbrief"_s, {u"TNT2_1"_s, u"TNT2_2"_s, u"TNT2_3"_s, u"TNT2_4"_s, u"TNT2_5"_s}, u"TNT2_9"_s);
    return uebertragung;
}

const Uebertragung &AuftragZuUps()
{
    static const Uebertragung uebertragung =
        paketdienst(u"UpsFrachtbrief"_s, {u"U2_5"_s, u"U2_6"_s, u"U2_7"_s, u"U2_8"_s}, u"U2_10"_s);
    return uebertragung;
}

bool DhlAusAuftrag(Belegregister &auftrag)
{
    return FolgebelegUebertragen(auftrag, AuftragZuDhl());
}

bool DpdAusAuftrag(Belegregister &auftrag)
{
    return FolgebelegUebertragen(auftrag, AuftragZuDpd());
}

bool FedexAusAuftrag(Belegregister &auftrag)
{
    return FolgebelegUebertragen(auftrag, AuftragZuFedex());
}

bool GermanParcelAusAuftrag(Belegregister &auftrag)
{
    return FolgebelegUebertragen(auftrag, AuftragZuGermanParcel());
}

bool TntInlandAusAuftrag(Belegregister &auftrag)
{
    return FolgebelegUebertragen(auftrag, AuftragZuTntInland());
}

bool TntWeltweitAusAuftrag(Belegregister &auftrag)
{
    return FolgebelegUebertragen(auftrag, AuftragZuTntWeltweit());
}

bool UpsAusAuftrag(Belegregister &auftrag)
{
    return FolgebelegUebertragen(auftrag, AuftragZuUps());
}
