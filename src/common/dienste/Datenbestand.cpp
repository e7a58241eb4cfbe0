#include "common/dienste/Datenbestand.h"

#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Restructure.h"
#include "platform/db/Schema.h"

bool TextfelderVerbreitern(db::Database &datenbank, const db::TableDef &tabelle)
{
    try {
        return db::widenToDeclared(datenbank, tabelle);
    } catch (const db::LockError &) {
        return false;
    } catch (const db::WriteRefusedError &) {
        // A store or a disk this workstation may not change, a role that
        // does not own the table, a line the new layout would refuse: the
        // table stays as it is, rolled back whole, and works as it did.
        return false;
    }
}

void DatenbestandAnpassen(db::Database &datenbank, const std::function<void()> &beginnt)
{
    bool begonnen = !beginnt;
    for (const db::TableDef &tabelle : db::Schema::tablesOf(datenbank.aliasName())) {
        // Up to the first table that may need a change, the look that
        // found none is not taken twice.
        if (!begonnen) {
            if (!db::mayNeedWidening(datenbank, tabelle))
                continue;
            begonnen = true;
            beginnt();
        }
        TextfelderVerbreitern(datenbank, tabelle);
    }
}
