#include "atlas/AtlasHaken.h"

#include "atlas/Routenland.h"
#include "atlas/Tabelle_AtlasKopf.h"
#include "atlas/Tabellen_AtlasZeilen.h"
#include "common/register/TfrmRegie.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Field.h"
#include "platform/db/Restructure.h"
#include "platform/db/Table.h"

namespace {

// Older data directories keep the header's text fields narrower than
// declared (the representative's and subcontractor's TIN in 7 characters,
// which cuts an EORI number): they are widened, the values kept. While
// another workstation has the declarations open, that waits for the next
// time the register opens.
void kopffelderVerbreitern(db::Database &datenbank)
{
    const db::TableDef gespeichert = datenbank.tableDef(QStringLiteral("AtlasKopf"));
    for (const db::FieldDef &soll : Tabelle_AtlasKopf().fields) {
        for (const db::FieldDef &ist : gespeichert.fields) {
            if (ist.name.compare(soll.name, Qt::CaseInsensitive) != 0 || soll.type != db::FieldType::Alpha
                || ist.type != db::FieldType::Alpha || ist.size >= soll.size)
                continue;
            try {
                db::alterField(datenbank, QStringLiteral("AtlasKopf"), ist.name, soll);
            } catch (const db::LockError &) {
                return;
            }
        }
    }
}

} // namespace

void AtlasHaken::registerGebaut(TfrmRegie &regie)
{
    // Older data directories were set up before the route table existed.
    db::Database &datenbank = regie.regie().datenbank();
    if (!datenbank.tableExists(QStringLiteral("AtlasRoute")))
        datenbank.createTable(Tabelle_AtlasRoute());
    if (datenbank.tableExists(QStringLiteral("AtlasKopf")))
        kopffelderVerbreitern(datenbank);
    // The route shows its countries by name; the code stays what is stored.
    db::Table &route = *regie.regie().zeilen(QStringLiteral("AtlasRoute"));
    route.addCalculatedField({QStringLiteral("LandName"), db::FieldType::Alpha, 29});
    route.onCalcFields.add([&datenbank](db::Table &tabelle) {
        tabelle.fieldByName(QStringLiteral("LandName"))
            .setAsString(Routenland(datenbank, tabelle.fieldByName(QStringLiteral("Land")).asString()));
    });
}
