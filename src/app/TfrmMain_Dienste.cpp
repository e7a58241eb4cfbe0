/*
 * Runs the service, end and help entries of the main window that show a dialog or close the
 * window. Dialogs built here are local objects shown modally, so each is gone when its handler
 * returns. Tables opened on the way are not closed again, and the next call finds them ready.
 */
#include "Main.h"

#include "About.h"
#include "Benutzer.h"
#include "Formulare.h"
#include "Optionen.h"
#include "TfrmAuftr_de.h"
#include "Tfrmsprachen.h"
#include "Tfrmuebersetzungen.h"

#include "common/dienste/Parameter.h"

#include "platform/db/DataSource.h"
#include "platform/db/Table.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/StatusBar.h"

#include <QLabel>

void TfrmMain::mnuBenutzerClick()
{
    // The hints come back however the form ends.
    HinweiseAus hinweise(StatusBar1);
    BenutzerVerwalten(UserName, this);
}

void TfrmMain::mnuParameterClick()
{
    if (!tbParameter->isOpen())
        tbParameter->open();
    // The form is fitted to its task before it opens: two edits bound to the fields Mwst and
    // Ustnr, the second pair made visible and the check box taken away.
    TfrmParameter dialog(this);
    dialog.DBEdit1->setDataSource(dsParameter);
    dialog.DBEdit1->setDataField(QStringLiteral("Mwst"));
    dialog.Label1->setText(QStringLiteral("MWST"));
    dialog.Label2->show();
    dialog.DBEdit2->setDataSource(dsParameter);
    dialog.DBEdit2->setDataField(QStringLiteral("Ustnr"));
    dialog.DBEdit2->show();
    dialog.DBCheckBox1->hide();
    // OK posts a pending edit, and stays while the write is refused for the
    // moment; anything else drops it.
    dialog.postOnClose(tbParameter);
    dialog.setStoresOnCancel(false);
    dialog.showModal();
    // The record must not stay locked for the other workstations.
    if (tbParameter->state() != db::DatasetState::Browse)
        tbParameter->cancel();
}

void TfrmMain::mnuFirmendatenClick()
{
    TfrmAuftr_de firmendaten(dsParameter, this);
    firmendaten.showModal();
}

void TfrmMain::mnuSprachenClick()
{
    // The database has to be set before the table opens; a table that is already open is used as
    // it stands.
    if (!Table1->isOpen()) {
        Table1->setDatabase(Database1);
        Table1->open();
    }
    Tfrmsprachen::SprachenBearbeiten(*tbParameter, *dsParameter, *Table1, this);
}

void TfrmMain::mnuUebersetzungenClick()
{
    Tfrmuebersetzungen uebersetzungen(Database1, this);
    uebersetzungen.showModal();
}

void TfrmMain::mnuOptionenClick()
{
    TfrmOptionen optionen(*this, this);
    optionen.showModal();
}

void TfrmMain::mnuEndeClick()
{
    close();
}

void TfrmMain::mnuInfoClick()
{
    TAboutBox info(windowTitle(), this);
    info.showModal();
}
