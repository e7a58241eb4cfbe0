#include "common/register/Folgebelegmenue.h"

#include "common/register/Belegformular.h"
#include "common/register/Belegregister.h"
#include "platform/db/Table.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Menus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

// What the form holds is stored before the transfer reads it.
bool formularBuchen(Belegformular &formular)
{
    if (!ui::commitPendingInput(&formular))
        return false;
    Belegregister &register_ = formular.regie().regie();
    register_.kopf().checkBrowseMode();
    if (db::Table *positionen = register_.positionen())
        positionen->checkBrowseMode();
    return true;
}

void eintraegeBauen(Belegformular &formular, QMenu *menue, const QList<Folgebelegeintrag> &eintraege,
                    bool imMaster)
{
    for (const Folgebelegeintrag &eintrag : eintraege) {
        if (!eintrag.unter.isEmpty()) {
            QMenu *unter = ui::addSubMenu(menue, eintrag.name, eintrag.titel);
            unter->menuAction()->setVisible(!eintrag.verborgen);
            eintraegeBauen(formular, unter, eintrag.unter, imMaster);
            continue;
        }
        QAction *aktion = ui::addMenuItem(menue, eintrag.name, eintrag.titel);
        aktion->setVisible(!eintrag.verborgen);
        aktion->setEnabled(eintrag.erstellen && !imMaster);
        if (!eintrag.erstellen)
            continue;
        QObject::connect(aktion, &QAction::triggered, &formular,
                         ui::guarded([&formular, erstellen = eintrag.erstellen] {
                             if (formularBuchen(formular))
                                 erstellen(formular.regie().regie());
                         }));
    }
}

} // namespace

QMenu *FolgebelegmenueBauen(Belegformular &formular, const Folgebelegliste &liste, QAction *vor)
{
    QMenuBar *leiste = formular.menuBar();
    QMenu *menue = ui::addSubMenu(leiste, liste.name, liste.titel);
    if (vor) {
        leiste->removeAction(menue->menuAction());
        leiste->insertAction(vor, menue->menuAction());
    }
    eintraegeBauen(formular, menue, liste.eintraege, formular.regie().regie().aufMaster());
    if (liste.beimOeffnen)
        QObject::connect(menue, &QMenu::aboutToShow, &formular,
                         ui::guarded([&formular, oeffnen = liste.beimOeffnen] {
                             if (formularBuchen(formular))
                                 oeffnen(formular);
                         }));
    return menue;
}
