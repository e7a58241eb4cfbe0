/*
 * Enters six table definitions of this folder in the schema catalogue, in one call.
 */
#include "national_forms/Tabellen.h"

#include "national_forms/Tabelle_B_ATA.h"
#include "national_forms/Tabelle_B_ATA1.h"
#include "national_forms/Tabelle_B_ZOLL1.h"
#include "national_forms/Tabelle_B_ZOLL2.h"
#include "national_forms/Tabelle_DV1_1.h"
#include "national_forms/Tabelle_DV1_2.h"
#include "platform/db/Schema.h"

namespace national_forms {

void tabellenAnmelden()
{
    // One alias serves the six calls, so these tables are all looked up under Z_Tavero. A further
    // table needs its include above and its own call here.
    const QString alias = QStringLiteral("Z_Tavero");
    db::Schema::registerTable(alias, Tabelle_B_ZOLL1());
    db::Schema::registerTable(alias, Tabelle_B_ZOLL2());
    db::Schema::registerTable(alias, Tabelle_B_ATA());
    db::Schema::registerTable(alias, Tabelle_B_ATA1());
    db::Schema::registerTable(alias, Tabelle_DV1_1());
    db::Schema::registerTable(alias, Tabelle_DV1_2());
}

} // namespace national_forms
