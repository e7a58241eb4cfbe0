#include "common/dienste/Datenbestand.h"

#include "platform/db/Database.h"
#include "platform/db/Restructure.h"
#include "platform/db/Schema.h"

bool TextfelderVerbreitern(db::Database &datenbank, const db::TableDef &tabelle)
{
    return db::stepTaken(datenbank, [&] { return db::widenToDeclared(datenbank, tabelle); }, tabelle.name)
           == db::StepOutcome::Changed;
}

void DatenbestandAnpassen(db::Database &datenbank, const std::function<void()> &beginnt)
{
    if (datenbank.readOnly())
        return;
    bool begonnen = !beginnt;
    bool geprueft = false;
    for (const db::TableDef &tabelle : db::Schema::tablesOf(datenbank.aliasName())) {
        // Up to the first table that may need a change, the look that
        // found none is not taken twice.
        if (!begonnen) {
            if (!db::mayNeedWidening(datenbank, tabelle))
                continue;
            begonnen = true;
            beginnt();
        }
        // Nothing is written into a damaged store: it is read whole first.
        if (!geprueft && !db::wholeBeforeChanges(datenbank))
            return;
        geprueft = true;
        const db::StepOutcome schritt =
            db::stepTaken(datenbank, [&] { return db::widenToDeclared(datenbank, tabelle); }, tabelle.name);
        if (schritt == db::StepOutcome::Held)
            return;
    }
}
