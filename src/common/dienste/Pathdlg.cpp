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
        // Asked at every key: a folder whose store answers only after a
        // logon may be the one; whoever asked looks once OK has taken it,
        // and says why its store cannot be used.
        request.acceptable = [dateiName](const QString &ordner) { return OrdnerKannEnthalten(ordner, dateiName); };
    }
    const ui::FolderResult result = ui::dialogs().chooseFolder(request);
    Path = result.path;
    return result.accepted;
}

bool TPathDialog::OrdnerKannEnthalten(const QString &ordner, const QString &dateiName)
{
    if (!dateiName.endsWith(QLatin1String(".db"), Qt::CaseInsensitive))
        return OrdnerEnthaelt(ordner, dateiName);
    return !ordner.trimmed().isEmpty() && sys::folderExists(ordner) && db::tableMayBeInFolder(ordner, dateiName);
}

bool TPathDialog::OrdnerEnthaelt(const QString &ordner, const QString &dateiName)
{
    if (ordner.trimmed().isEmpty() || !sys::folderExists(ordner))
        return false;
    if (dateiName.endsWith(QLatin1String(".db"), Qt::CaseInsensitive))
        return db::tableExistsInFolder(ordner, dateiName);
    return sys::findFileIgnoringCase(ordner, dateiName).has_value();
}
