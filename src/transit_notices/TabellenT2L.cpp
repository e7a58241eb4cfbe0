/*
 * Enters the T2L header and item tables in the schema catalogue, both under one alias, so they are
 * found together.
 */
#include "transit_notices/TabellenT2L.h"

#include "platform/db/Schema.h"
#include "transit_notices/Tabelle_EinFT2L.h"
#include "transit_notices/Tabelle_EinHT2L.h"

namespace transit_notices {

void t2lTabellenAnmelden()
{
    const QString alias = QStringLiteral("Z_Tavero");
    db::Schema::registerTable(alias, Tabelle_EinHT2L());
    db::Schema::registerTable(alias, Tabelle_EinFT2L());
}

} // namespace transit_notices
