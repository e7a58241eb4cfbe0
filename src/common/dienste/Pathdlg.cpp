#include "Pathdlg.h"

#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/sys/Files.h"
#include "platform/ui/Dialogs.h"

bool TPathDialog::Execute()
{
    ui::FolderRequest request;
    request.title = Title;
    request.startFolder = Path;
    if (!FileName.isEmpty()) {
        const QString dateiName = FileName;
        request.acceptable = [dateiName](const QString &ordner) {
            try {
                return OrdnerEnthaelt(ordner, dateiName);
            } catch (const db::StoreUnavailableError &) {
                // The folder's store may be the one, though it cannot say so
                // now: OK takes the folder, and whoever asked says why its
                // store cannot be used.
                return true;
            }
        };
    }
    const ui::FolderResult result = ui::dialogs().chooseFolder(request);
    Path = result.path;
    return result.accepted;
}

bool TPathDialog::OrdnerEnthaelt(const QString &ordner, const QString &dateiName)
{
    if (ordner.trimmed().isEmpty() || !sys::folderExists(ordner))
        return false;
    if (dateiName.endsWith(QLatin1String(".db"), Qt::CaseInsensitive))
        return db::tableExistsInFolder(ordner, dateiName);
    return sys::findFileIgnoringCase(ordner, dateiName).has_value();
}
