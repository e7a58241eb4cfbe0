#pragma once

#include <QList>
#include <QString>
#include <functional>

class Belegformular;
class Belegregister;
class QAction;
class QMenu;

// A family's follow-up list as data: the items of its "&Wechseln" menu,
// each with the transfer it runs. The entry form builds the menu from it.

// One item, or a submenu when it has items of its own. An item without a
// transfer stands disabled; every item does in the source family's master
// record, since a transfer from it would replace the target's master.
struct Folgebelegeintrag
{
    QString name;
    QString titel;
    // From the source register's current document; answers whether the
    // target's entry form opened.
    std::function<bool(Belegregister &quelle)> erstellen = {};
    bool verborgen = false;
    QList<Folgebelegeintrag> unter = {};
};

struct Folgebelegliste
{
    QString name = QStringLiteral("Wechseln1");
    QString titel = QStringLiteral("&Wechseln");
    QList<Folgebelegeintrag> eintraege;
    // When the menu opens, before an item is chosen (the entry form's
    // pending input is stored by then).
    std::function<void(Belegformular &)> beimOeffnen = {};
};

// The menu of the list in the entry form's menu bar before `vor`. An item
// chosen stores what the form holds (typed text included) and runs its
// transfer from the document as the store holds it then
// (belegFuerAktion, Belegstand.h): of a document another workstation
// deleted meanwhile it says so once and makes nothing.
QMenu *FolgebelegmenueBauen(Belegformular &formular, const Folgebelegliste &liste, QAction *vor);
