#include "Datenmodul.h"
#include "Startwarten.h"

#include "masterdata/TfrmData1.h"

#include "platform/ui/Guard.h"

#include <QCoreApplication>

#include <utility>

namespace {

DatenmodulSchritte &schritte()
{
    static DatenmodulSchritte installiert;
    return installiert;
}

} // namespace

DatenmodulSchritte setDatenmodulSchritte(DatenmodulSchritte neu)
{
    DatenmodulSchritte vorher = std::move(schritte());
    schritte() = std::move(neu);
    return vorher;
}

void DatenmodulFreigeben()
{
    if (schritte().freigeben)
        schritte().freigeben();
}

void DatenmodulErzeugen()
{
    if (schritte().erzeugen)
        schritte().erzeugen();
}

void DatenmodulEinrichten()
{
    setDatenmodulSchritte({masterdata::datenmodulFreigeben, masterdata::datenmodulErzeugen});
    // A run that ends without its main window closed (the event loop told to
    // quit) frees the module there, while the window and the store live.
    static const bool amEnde =
        bool(QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { DatenmodulFreigeben(); }));
    (void)amEnde;
    // A table another workstation holds past the wait is reported; its
    // lookups open it when the clerk first needs them.
    const Startwarten warten;
    ui::guard([] { DatenmodulErzeugen(); }, QStringLiteral("frmData1"));
}
