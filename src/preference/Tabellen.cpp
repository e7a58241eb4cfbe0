#include "preference/Tabellen.h"

#include "platform/db/Schema.h"
#include "preference/Tabelle_URSPRUNG.h"

namespace preference {

void tabellenAnmelden()
{
    db::Schema::registerTable(QStringLiteral("Z_Tavero"), Tabelle_URSPRUNG());
}

} // namespace preference
