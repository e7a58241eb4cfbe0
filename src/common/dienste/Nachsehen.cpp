/*
 * Runs the caller's lookup once and shows the record-gone message when it fails.
 */
#include "common/dienste/Nachsehen.h"

#include "platform/db/DatabaseError.h"
#include "platform/ui/Dialogs.h"

bool nachgesehen(const std::function<bool()> &finden)
{
    if (finden())
        return true;
    ui::showError(db::RecordGoneError().message());
    return false;
}
