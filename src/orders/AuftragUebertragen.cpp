#include "orders/AuftragUebertragungen.h"

#include "common/register/Uebertragung.h"
#include "orders/AuftragUmwandlungen.h"
#include "orders/Stammnachschlag.h"

Folgebelegart Auftragsfolgebelegart(Folgebeleganfang anfang)
{
    return {.anfang = anfang, .frage = AuftragUeberschreibfrage()};
}

bool AuftragUebertragen(Belegregister &auftrag, const Uebertragung &uebertragung, const QStringList &landfelder)
{
    if (landfelder.isEmpty())
        return FolgebelegUebertragen(auftrag, uebertragung);
    Uebertragung mitLand = uebertragung;
    const QString land = auftrag::landname(auftrag);
    for (const QString &feld : landfelder)
        mitLand.kopf << fest(feld, land);
    return FolgebelegUebertragen(auftrag, mitLand);
}
