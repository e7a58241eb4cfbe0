#include "Guard.h"

#include "Dialogs.h"
#include "PostErrors.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/PostGroup.h"
#include "platform/sys/UnhandledException.h"

namespace ui {

bool guard(const std::function<void()> &body, const QString &context)
{
    try {
        body();
        return true;
    } catch (...) {
        reportCurrentException(context);
        return false;
    }
}

Guarded guardLostStore(const std::function<void()> &body, const QString &context)
{
    try {
        body();
        return Guarded::RanThrough;
    } catch (const db::StoreLostError &) {
        reportCurrentException(context);
        return Guarded::StoreLost;
    } catch (...) {
        reportCurrentException(context);
        return Guarded::Failed;
    }
}

void reportCurrentException(const QString &context)
{
    try {
        throw;
    } catch (const db::Abort &) {
        // Refused quietly: whoever threw has already told the user.
    } catch (const db::LockError &error) {
        // Another workstation holds what the user reached for: a plain
        // answer, as every form gives it, not a fault of the program.
        showError(error.message());
    } catch (const db::RecordGoneError &error) {
        // ... or deleted it meanwhile.
        showError(error.message());
    } catch (const db::StoreLostError &error) {
        // ... or the store is gone for the rest of the run: no fault of
        // the program either, and said once in the whole program.
        showRefusal(error, error.message());
    } catch (const db::RefusedForNowError &error) {
        // ... or turns the write away for the moment (a full disk, a path
        // that does not answer): the clerk waits it out.
        showError(error.message());
    } catch (...) {
        // A report is shown as a message is: once no write group holds the store.
        db::PostGroup::whenEnded(
            [failure = std::current_exception(), context] { sys::reportException(failure, context); });
    }
}

} // namespace ui
