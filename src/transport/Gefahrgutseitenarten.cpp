/*
 * Holds two dangerous-goods page kinds, each a name with an ordered list of field titles, and
 * announces them together. Each is built on the first call of its function and then shared by
 * reference, so a caller that needs a variant changes a copy, as ImoDruck.cpp does.
 */
#include "transport/Gefahrgutseitenarten.h"

const Seitenart &ImoSeitenart()
{
    // A title's place is its field number: "UN-Nr." is the sixteenth and heads group 16, where the
    // print puts un1 to un13. "Name/Funktion" stands at 6 and at 24, so a title alone does not
    // identify a field.
    static const Seitenart imo{QStringLiteral("IMO"), {
        QStringLiteral("Versender"),         QStringLiteral("Buchungsnummer"), QStringLiteral("Empfänger"),
        QStringLiteral("Beförderer"),        QStringLiteral("Container-Nr"),   QStringLiteral("Name/Funktion"),
        QStringLiteral("Ort und Datum"),     QStringLiteral("Schiffsname"),    QStringLiteral("Ladehafen"),
        QStringLiteral("Löschhafen"),        QStringLiteral("Frei für Text"),  QStringLiteral("Markierung"),
        QStringLiteral("Anzahl"),            QStringLiteral("Inhalt"),         QStringLiteral("Klasse"),
        QStringLiteral("UN-Nr."),            QStringLiteral("Verpackungsgruppe"), QStringLiteral("Bruttomasse"),
        QStringLiteral("Kennzeichen"),       QStringLiteral("sek. Label"),     QStringLiteral("Merkblatt-Nr."),
        QStringLiteral("Eigenschaften"),     QStringLiteral("Güter ang."),     QStringLiteral("Name/Funktion"),
        QStringLiteral("Ort u. Datum"),
    }};
    return imo;
}

const Seitenart &ShippersDeclarationSeitenart()
{
    // The empty sixth title holds its place; without it "Passenger" would move from 7 to 6 and
    // each later title with it.
    static const Seitenart shippers{QStringLiteral("SHIPPERS DECLARATION"), {
        QStringLiteral("Shipper"),            QStringLiteral("Air Waybill No"),        QStringLiteral("Page of Pages"),
        QStringLiteral("Reference No."),      QStringLiteral("Consignee"),             QString(),
        QStringLiteral("Passenger"),          QStringLiteral("Cargo"),                 QStringLiteral("Airport of Departure"),
        QStringLiteral("Airport of Destination"), QStringLiteral("Non-Radioactive"),  QStringLiteral("Radioactive"),
        QStringLiteral("Shipping Name"),      QStringLiteral("Class"),                 QStringLiteral("UN No."),
        QStringLiteral("Packing Group"),      QStringLiteral("Sub. Risk"),             QStringLiteral("Packing Type"),
        QStringLiteral("Packing Inst."),      QStringLiteral("Authorization"),         QStringLiteral("Information"),
        QStringLiteral("Name"),               QStringLiteral("Place and Date"),        QStringLiteral("Signature"),
    }};
    return shippers;
}

namespace transport {

// The leading :: is needed: inside this namespace the plain name finds this function, which takes
// no arguments.
void seitenartenAnmelden()
{
    ::seitenartenAnmelden({ImoSeitenart(), ShippersDeclarationSeitenart()});
}

} // namespace transport
