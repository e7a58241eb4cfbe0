/*
 * Enters the definitions of two tables, Tabelle_VerDoku and Tabelle_VerDokuAnl, in the schema
 * catalogue, both under the alias Z_Tavero.
 */
#include "transit_notices/BvdTabellen.h"

#include "platform/db/Schema.h"
#include "transit_notices/Tabelle_VerDoku.h"
#include "transit_notices/Tabelle_VerDokuAnl.h"

namespace transit_notices {

void bvdTabellenAnmelden()
{
    const QString alias = QStringLiteral("Z_Tavero");
    db::Schema::registerTable(alias, Tabelle_VerDoku());
    db::Schema::registerTable(alias, Tabelle_VerDokuAnl());
}

} // namespace transit_notices
