/*
 * Removes the current record of a table once the user has confirmed.
 */
#include "DatensatzLoeschen.h"

#include "platform/db/Table.h"
#include "platform/ui/Dialogs.h"

void DatensatzLoeschen(db::Table &tabelle)
{
    if (tabelle.isEmpty())
        return;
    if (ui::messageDlg(QStringLiteral("Datensatz löschen?"), ui::MessageType::Confirmation, ui::Buttons::OkCancel)
        != ui::ModalResult::Ok)
        return;
    // A record in Insert is not stored yet, so cancelling drops it.
    if (tabelle.state() == db::DatasetState::Insert)
        tabelle.cancel();
    else
        tabelle.remove();
}
