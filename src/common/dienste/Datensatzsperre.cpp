/*
 * Runs short record changes through changeRecordWaiting and reports a lock conflict to the user.
 */
#include "common/dienste/Datensatzsperre.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/Locks.h"
#include "platform/ui/Dialogs.h"

void DatensatzSperren(const QString &, const QString &)
{
}

void DatensatzFreigeben(const QString &, const QString &)
{
}

bool IstDatensatzGesperrt(const QString &, const QString &)
{
    return false;
}

bool DatensatzKurzAendern(db::Table &tabelle, const std::function<void(db::Table &)> &aendern)
{
    try {
        db::changeRecordWaiting(tabelle, aendern);
        return true;
    } catch (const db::LockError &fehler) {
        // Only a LockError becomes false, already shown here; other exceptions reach the caller.
        ui::showError(fehler.message());
        return false;
    }
}
