#pragma once

#include <QList>
#include <QString>
#include <functional>

class QMenu;
class QObject;

// A menu as data: an item with what it does, or a submenu when it has
// items of its own.
struct Menueeintrag
{
    QString name;
    QString titel;
    // Run when the item is chosen; none: the item stands disabled.
    std::function<void()> aktion = {};
    bool verborgen = false;
    // Disabled although it has an action (a transfer from a master record).
    bool aus = false;
    QList<Menueeintrag> unter = {};
};

// Adds the items to `menue`; a chosen item runs its action as long as
// `kontext` lives, an error shown rather than thrown.
void menueeintraegeBauen(QMenu *menue, const QList<Menueeintrag> &eintraege, QObject *kontext);
