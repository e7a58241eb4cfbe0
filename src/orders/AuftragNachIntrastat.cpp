/*
 * Builds the Intrastat dispatch document from the order the register stands on. The order's
 * positions are read first, for just the fields the grouping rules need; a callback then groups
 * them into goods lines and writes these to the target. FolgebelegErstellen is handed that
 * callback, and its answer is returned.
 */
#include "orders/AuftragUmwandlungen.h"

#include "common/register/Belegregister.h"
#include "common/dienste/Datensatzwerte.h"
#include "common/register/Uebertragung.h"
#include "orders/Warengruppen.h"
#include "platform/db/Database.h"

using namespace Qt::StringLiterals;

const Ueberschreibfrage &AuftragUeberschreibfrage()
{
    static const Ueberschreibfrage frage{u"Diese Beleg-Nr. wurde bereits vergeben! \nMöchten Sie diese Überschreiben?"_s};
    return frage;
}

bool IntrastatAusAuftrag(Belegregister &auftrag)
{
    const qint64 nummer = auftrag.aktuelleNummer();
    const QList<Datensatzwerte> positionen =
        auftrag.zeilenwerte({}, nummer, Positionsfelder(OrderToIntrastatLines()));
    // The positions are held by reference, so the callback may only run while this function is
    // still active.
    const auto fuellen = [&positionen](Belegregister &ziel) {
        const QString tabelle = ziel.art().tabellen.positionen;
        Warenzeilen zeilen(OrderToIntrastatLines(), ziel.datenbank().tableDef(tabelle));
        zeilen.bilden(positionen);
        zeilen.schreiben(ziel);
    };
    return FolgebelegErstellen(u"IntrastatVersendung"_s, auftrag.datenbank(), int(nummer), fuellen,
                               {.frage = AuftragUeberschreibfrage()});
}
