/*
 * Turns a declared follow-up list into a working submenu of the entry form's menu bar. The tree of
 * declared items is converted recursively into menu entries, whose actions refer back to the form.
 * Choosing one stores the form, sets its document as the source and runs the transfer, strictly in
 * that order.
 */
#include "common/register/Folgebelegmenue.h"

#include "common/register/Belegformular.h"
#include "common/register/Belegregister.h"
#include "common/register/Belegstand.h"
#include "common/register/Folgebeleg.h"
#include "common/dienste/Menueeintraege.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Menus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

// The list's items as menu items, each storing the form before its transfer.
QList<Menueeintrag> menueeintraege(Belegformular &formular, const QList<Folgebelegeintrag> &eintraege, bool imMaster)
{
    QList<Menueeintrag> menue;
    for (const Folgebelegeintrag &eintrag : eintraege) {
        // The recursion ends at an item whose unter is empty; imMaster goes down unchanged, so the
        // items of submenus are disabled in the master record too.
        Menueeintrag punkt{.name = eintrag.name, .titel = eintrag.titel, .verborgen = eintrag.verborgen,
                           .aus = imMaster, .unter = menueeintraege(formular, eintrag.unter, imMaster)};
        if (eintrag.erstellen)
            punkt.aktion = [&formular, erstellen = eintrag.erstellen] {
                if (!belegFuerAktion(formular))
                    return;
                Belegregister &quelle = formular.regie().regie();
                // A named object, so that it outlives the call below; a temporary would be gone
                // before the transfer's write looks for its source.
                const Folgebelegquelle nachsehen(quelle);
                erstellen(quelle);
            };
        menue << punkt;
    }
    return menue;
}

} // namespace

QMenu *FolgebelegmenueBauen(Belegformular &formular, const Folgebelegliste &liste, QAction *vor)
{
    QMenuBar *leiste = formular.menuBar();
    QMenu *menue = ui::addSubMenu(leiste, liste.name, liste.titel);
    // The menu is moved through its action; with a null vor it stays where addSubMenu put it.
    if (vor) {
        leiste->removeAction(menue->menuAction());
        leiste->insertAction(vor, menue->menuAction());
    }
    menueeintraegeBauen(menue, menueeintraege(formular, liste.eintraege, formular.regie().regie().aufMaster()),
                        &formular);
    // Of a document gone meanwhile the item chosen speaks.
    if (liste.beimOeffnen)
        QObject::connect(menue, &QMenu::aboutToShow, &formular,
                         ui::guarded([&formular, oeffnen = liste.beimOeffnen] {
                             if (belegBuchenWennVorhanden(formular))
                                 oeffnen(formular);
                         }));
    return menue;
}
