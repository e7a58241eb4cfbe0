/*
 * Starts the application: the handlers and the table registration come first, then the main
 * window, the data module and the event loop.
 */
#include "Main.h"
#include "Datenmodul.h"
#include "ExterneProgramme.h"
#include "Programmstart.h"
#include "Tabellen.h"

#include "common/dienste/ExceptionDlg.h"
#include "common/dienste/Util.h"

#include "platform/print/PrinterSetupDialog.h"
#include "platform/sys/FatalNotice.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

int main(int argc, char *argv[])
{
    ui::Application application(argc, argv);
    AnwendungEinrichten();
    // A start (or a session) that ends on a fault says so.
    sys::installFatalNotice(TfrmMain::Titel);
    FehlerDialogEinrichten();
    ui::setPrinterSetupHandler([](const QString &drucker) { return print::runPrinterSetupDialog(drucker); });
    alleTabellenAnmelden();

    TfrmMain window;
    // Constructing the window can already lead to a request to end the program. No event loop is
    // running yet, so the request is checked here, before anything is shown.
    if (ProgrammEndeAngefordert())
        return 0;
    DatenmodulEinrichten();
    window.show();
    const int ergebnis = application.exec();
    PelmoraPfad.clear();
    return ergebnis;
}
