/*
 * Collects the definitions of the header, its line tables and S_Unterlagen and registers them
 * under one alias.
 */
#include "atlas/Tabellen.h"

#include "atlas/Tabelle_AtlasKopf.h"
#include "atlas/Tabellen_AtlasZeilen.h"
#include "platform/db/Schema.h"

namespace atlas {

void tabellenAnmelden()
{
    // A table missing from this list is not registered here, even if its definition exists.
    const QString alias = QStringLiteral("Z_Tavero");
    for (const db::TableDef &tabelle :
         {Tabelle_AtlasKopf(), Tabelle_AtlasWare(), Tabelle_AtlasVerschluss(), Tabelle_AtlasRoute(),
          Tabelle_AtlasVorpapier(), Tabelle_AtlasPackst(), Tabelle_AtlasContainer(), Tabelle_AtlasUnterlage(),
          Tabelle_S_Unterlagen()})
        db::Schema::registerTable(alias, tabelle);
}

} // namespace atlas
