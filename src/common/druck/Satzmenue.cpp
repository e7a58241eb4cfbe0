/*
 * Builds a submenu with the items 3 and 4 whose choice lives in the ini file, so satzAnzahl asks
 * the file and not the menu.
 */
#include "common/druck/Satzmenue.h"

#include "common/dienste/Ini.h"
#include "platform/ui/Menus.h"

#include <QAction>
#include <QMenu>

// A stored text that is no number counts as 0, which checks neither item.
int satzAnzahl(const QString &schluessel)
{
    return IniWertLesen(IniDateiName(), IniAbschnitt(), schluessel, 3).toInt();
}

QMenu *satzMenueBauen(QMenu *eltern, const Satzmenue &art)
{
    QMenu *menue = ui::addSubMenu(eltern, art.name, art.titel);
    QList<std::pair<int, QAction *>> eintraege;
    for (int anzahl : {3, 4}) {
        QAction *eintrag = ui::addMenuItem(menue, art.eintragsname.arg(anzahl), art.eintragstitel.arg(anzahl));
        eintrag->setCheckable(true);
        eintrag->setChecked(satzAnzahl(art.schluessel) == anzahl);
        eintraege << std::pair{anzahl, eintrag};
    }
    // Connected once both items are listed, since each handler captures its own copy of the list.
    // Clicking the checked item would toggle it off; the loop checks it again.
    for (const auto &[anzahl, eintrag] : eintraege) {
        QObject::connect(eintrag, &QAction::triggered, menue, [eintraege, anzahl, schluessel = art.schluessel] {
            for (const auto &[andere, anderer] : eintraege)
                anderer->setChecked(andere == anzahl);
            IniWertSchreiben(IniDateiName(), IniAbschnitt(), schluessel, anzahl);
        });
    }
    return menue;
}
