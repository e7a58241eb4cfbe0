/*
 * Reads the table's position completely before touching a button, so a failed read can't leave the
 * four half set.
 */
#include "common/eingabe/Navigationsknoepfe.h"

#include "platform/db/Table.h"

#include <QWidget>

void NavigationsknoepfeSetzen(db::Table &tabelle, QWidget *erste, QWidget *vorherige, QWidget *naechste,
                              QWidget *letzte)
{
    // A closed table has no position to ask for; the buttons stay as they are.
    if (!tabelle.isOpen())
        return;
    bool amEnde = true;
    bool amAnfang = false;
    try {
        amEnde = tabelle.atLastRecord();
        amAnfang = !amEnde && tabelle.atFirstRecord();
    } catch (const std::exception &) {
        return;
    }
    erste->setEnabled(!amAnfang);
    vorherige->setEnabled(!amAnfang);
    naechste->setEnabled(!amEnde);
    letzte->setEnabled(!amEnde);
}
