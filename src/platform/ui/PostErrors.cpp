#include "PostErrors.h"

#include "Dialogs.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/Table.h"

namespace ui {

QString postErrorText(const db::DatabaseError &error)
{
    return error.message() + QLatin1Char('\n') + QStringLiteral("Daten konnten nicht gespeichert werden!");
}

void showPostErrors(db::Table &table)
{
    table.onPostError.add([](db::Table &, const db::DatabaseError &error) {
        // Inside a write group the message waits until the group is undone
        // (Dialogs.h): no store stays held while it is read, and the form
        // shows again what the clerk typed.
        showError(postErrorText(error));
        return db::PostErrorAction::Abort;
    });
}

} // namespace ui
