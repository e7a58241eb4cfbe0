/*
 * Asks for the range of numbers to delete and keeps the master record out of it. The check on OK
 * and the closing step can both give the same message, so they share a flag that lets it appear
 * once per closing.
 */
#include "common/register/TDeleteDlg.h"

#include "common/belegart/Belegart.h"
#include "platform/ui/Dialogs.h"

#include <QLineEdit>

TDeleteDlg::TDeleteDlg(QWidget *parent)
    : NummernDialog(QStringLiteral("Löschen"), QStringLiteral("von"), QStringLiteral("bis"), true, parent)
{
    setObjectName(QStringLiteral("DeleteDlg"));
}

bool TDeleteDlg::masterImBereich() const
{
    // Reads the fields' raw text, since a cancelled dialog need not hold valid numbers; a field
    // without a whole number is passed over.
    for (const QLineEdit *edit : {Edit1, Edit2}) {
        const std::optional<qint64> nummer = ganzeZahl(edit->text());
        if (nummer && *nummer >= Belegart::MasterFormularNr)
            return true;
    }
    return false;
}

int TDeleteDlg::pruefen(qint64 von, qint64 bis)
{
    if (von >= Belegart::MasterFormularNr || bis >= Belegart::MasterFormularNr) {
        ui::showInformation(QStringLiteral("Masterformular kann nicht gelöscht werden !"));
        gemeldet_ = true;
        return ui::ModalResult::Cancel;
    }
    return ui::ModalResult::Ok;
}

void TDeleteDlg::formClose(int modalResult)
{
    // Also when cancelled: the clerk standing on the master record learns
    // why it cannot be deleted.
    if (modalResult != ui::ModalResult::Ok && !gemeldet_ && masterImBereich())
        ui::showInformation(QStringLiteral("Masterformular kann nicht gelöscht werden !"));
    // Cleared so that the next closing of the same dialog can report again.
    gemeldet_ = false;
    NummernDialog::formClose(modalResult);
}
