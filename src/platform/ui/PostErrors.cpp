#include "PostErrors.h"

#include "Dialogs.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/StoreLoss.h"
#include "platform/db/Table.h"

namespace ui {

QString postErrorText(const db::DatabaseError &error)
{
    return error.message() + QLatin1Char('\n') + QStringLiteral("Daten konnten nicht gespeichert werden!");
}

bool refusalToTell(const db::DatabaseError &error)
{
    const auto *lost = dynamic_cast<const db::StoreLostError *>(&error);
    return !lost || db::lossToTell(*lost);
}

void showRefusal(const db::DatabaseError &error, const QString &text)
{
    if (refusalToTell(error))
        showError(text);
}

void showPostErrors(db::Table &table)
{
    table.onPostError.add([](db::Table &, const db::DatabaseError &error) {
        // Inside a write group the message waits until the group is undone
        // (Dialogs.h): no store stays held while it is read, and the form
        // shows again what the clerk typed.
        showRefusal(error, postErrorText(error));
        return db::PostErrorAction::Abort;
    });
}

} // namespace ui
