/*
 * Builds a menu tree from nested Menueeintrag data by calling itself for each submenu, with the
 * same `kontext` throughout.
 */
#include "common/dienste/Menueeintraege.h"

#include "platform/ui/Guard.h"
#include "platform/ui/Menus.h"

#include <QAction>
#include <QMenu>

void menueeintraegeBauen(QMenu *menue, const QList<Menueeintrag> &eintraege, QObject *kontext)
{
    for (const Menueeintrag &eintrag : eintraege) {
        // Items of its own decide first: an `aktion` or `aus` set beside them is not looked at.
        if (!eintrag.unter.isEmpty()) {
            QMenu *unter = ui::addSubMenu(menue, eintrag.name, eintrag.titel);
            unter->menuAction()->setVisible(!eintrag.verborgen);
            menueeintraegeBauen(unter, eintrag.unter, kontext);
            continue;
        }
        QAction *aktion = ui::addMenuItem(menue, eintrag.name, eintrag.titel);
        aktion->setVisible(!eintrag.verborgen);
        aktion->setEnabled(eintrag.aktion && !eintrag.aus);
        if (eintrag.aktion)
            QObject::connect(aktion, &QAction::triggered, kontext, ui::guarded(eintrag.aktion));
    }
}
