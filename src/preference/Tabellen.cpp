/*
 * Enters the folder's six table definitions in the schema catalogue, each built by its own
 * Tabelle_ function at the moment of the call.
 */
#include "preference/Tabellen.h"

#include "platform/db/Schema.h"
#include "preference/Tabelle_URSPRUNG.h"
#include "preference/Tabelle_EUR1.h"
#include "preference/Tabelle_Lieferantenerklaerung.h"
#include "preference/Tabelle_ATR.h"
#include "preference/Tabelle_EUR2.h"
#include "preference/Tabelle_EUR_Med.h"

namespace preference {

void tabellenAnmelden()
{
    // All six go under the same name, Z_Tavero; a further table needs its include and its own line
    // here.
    db::Schema::registerTable(QStringLiteral("Z_Tavero"), Tabelle_URSPRUNG());
    db::Schema::registerTable(QStringLiteral("Z_Tavero"), Tabelle_EUR1());
    db::Schema::registerTable(QStringLiteral("Z_Tavero"), Tabelle_Lieferantenerklaerung());
    db::Schema::registerTable(QStringLiteral("Z_Tavero"), Tabelle_ATR());
    db::Schema::registerTable(QStringLiteral("Z_Tavero"), Tabelle_EUR2());
    db::Schema::registerTable(QStringLiteral("Z_Tavero"), Tabelle_EUR_Med());
}

} // namespace preference
