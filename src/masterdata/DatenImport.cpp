/*
 * Runs a master table's import as two modal dialogs that share one file format, and hooks that run
 * into the master's menu. The format is read from the INI file, handed over through the database
 * dialog and written back at the end. The import table gets its name and order before it opens.
 */
#include "DatenImport.h"

#include "Stammformular.h"
#include "TfrmKundenImport.h"

#include "common/dienste/Ini.h"
#include "common/dienste/TfrmDatenbank.h"

#include "platform/db/Table.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Menus.h"

#include <QAction>
#include <QMenuBar>

namespace masterdata {

void datenImportieren(Stammformular &form, const Importziel &ziel)
{
    // Declared first because the import form works on it and must be destroyed before it.
    TfrmDatenbank frmDatenbank(&form);
    TfrmKundenImport frmKundenImport(frmDatenbank, &form);
    frmDatenbank.setFormatIndex(IniLesen(ziel.iniSchluessel, QStringLiteral("-1")).toInt());
    if (frmDatenbank.formatIndex() == Datenbankformat::Keines
        && frmDatenbank.showModal() == ui::ModalResult::Ok)
        IniSchreiben(ziel.iniSchluessel, QString::number(frmDatenbank.formatIndex()));
    frmKundenImport.setWindowTitle(ziel.titel);
    frmKundenImport.Table1->setTableName(ziel.tabelle);
    ordnungSetzen(*frmKundenImport.Table1, ziel.ordnung);
    frmKundenImport.Tag = ziel.tag;
    frmKundenImport.Table1->open();
    frmKundenImport.showModal();
    // Written again because the format can change while the import form is open.
    IniSchreiben(ziel.iniSchluessel, QString::number(frmDatenbank.formatIndex()));
    if (form.Table1->isOpen())
        form.Table1->refresh();
}

QAction *datenImportMenue(Stammformular &form, const Importziel &ziel)
{
    QMenuBar *menue = form.menuBar();
    QAction *schliessen = form.findChild<QAction *>(QStringLiteral("mnuSchliessen"));
    QAction *import = ui::insertMenuItem(menue, schliessen, QStringLiteral("mnuDatenImport"),
                                         QStringLiteral("Daten-&Import"));
    // The target is copied, since callers may pass a temporary; the form as context ends the
    // connection with it.
    QObject::connect(import, &QAction::triggered, &form, ui::guarded([&form, ziel] { datenImportieren(form, ziel); }));
    return import;
}

} // namespace masterdata
