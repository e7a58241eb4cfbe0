/*
 * Puts the header and item tables of the transit and the import declaration into the schema
 * catalogue.
 */
#include "sad_import_transit/Tabellen.h"

#include "platform/db/Schema.h"
#include "sad_import_transit/Tabelle_AUSFOLG.h"
#include "sad_import_transit/Tabelle_AUSFUHR.h"
#include "sad_import_transit/Tabelle_S_IMPEIN.h"
#include "sad_import_transit/Tabelle_S_IMPFOL.h"

namespace sad_import_transit {

void tabellenAnmelden()
{
    // One alias serves all four registrations, so changing it here moves headers and items
    // together.
    const QString alias = QStringLiteral("Z_Tavero");
    db::Schema::registerTable(alias, Tabelle_AUSFUHR());
    db::Schema::registerTable(alias, Tabelle_AUSFOLG());
    db::Schema::registerTable(alias, Tabelle_S_IMPEIN());
    db::Schema::registerTable(alias, Tabelle_S_IMPFOL());
}

} // namespace sad_import_transit
