#include "atlas/AtlasHaken.h"

#include "atlas/Routenland.h"
#include "atlas/Tabelle_AtlasKopf.h"
#include "atlas/Tabellen_AtlasZeilen.h"
#include "common/dienste/Datenbestand.h"
#include "common/register/TfrmRegie.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/ForItself.h"
#include "platform/db/Restructure.h"
#include "platform/db/Table.h"

void AtlasHaken::registerGebaut(TfrmRegie &regie)
{
    // Older data directories were set up before the route table existed.
    // Neither waits for another workstation: the table is made at once, or
    // the register, which needs it next, says why not at once.
    db::Database &datenbank = regie.regie().datenbank();
    if (!datenbank.tableExists(Tabelle_AtlasRoute().name))
        db::withoutWaiting(datenbank, [&] { db::createMissingTable(datenbank, Tabelle_AtlasRoute()); });
    // Older data directories keep the header's TINs narrower than declared,
    // which cuts an EORI number: as when the store opens, they are widened
    // where they can be now.
    if (db::mayNeedWidening(datenbank, Tabelle_AtlasKopf()))
        db::withoutWaiting(datenbank, [&] { TextfelderVerbreitern(datenbank, Tabelle_AtlasKopf()); });
    // The route shows its countries by name; the code stays what is stored.
    db::Table &route = *regie.regie().zeilen(QStringLiteral("AtlasRoute"));
    route.addCalculatedField({QStringLiteral("LandName"), db::FieldType::Alpha, 29});
    route.onCalcFields.add([&datenbank](db::Table &tabelle) {
        tabelle.fieldByName(QStringLiteral("LandName"))
            .setAsString(Routenland(datenbank, tabelle.fieldByName(QStringLiteral("Land")).asString()));
    });
}
