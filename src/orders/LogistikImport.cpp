#include "orders/LogistikImport.h"

#include "platform/ui/Dialogs.h"

void LogistikImportieren(TfrmRegie &, Importanlass)
{
    ui::showInformation(QStringLiteral("Der Daten-Import ist noch nicht verfügbar."));
}
