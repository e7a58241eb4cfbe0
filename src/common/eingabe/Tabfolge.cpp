/*
 * Turns "this control comes after that one" declarations into Qt's tab order. It first maps each
 * predecessor to its follower, then walks each chain from its first row, linking neighbours pair
 * by pair.
 */
#include "common/eingabe/Tabfolge.h"

#include <QHash>
#include <QSet>
#include <QWidget>

#include <algorithm>

void tabfolgeSetzen(const QList<Eingabefeld> &felder, const std::function<QWidget *(const QString &)> &steuerelement)
{
    // The row each control hands the focus on to.
    QHash<QString, QString> danach;
    for (const Eingabefeld &feld : felder) {
        if (!feld.tabNach.isEmpty())
            danach.insert(feld.tabNach, feld.steuerelement);
    }
    for (const Eingabefeld &feld : felder) {
        // A run starts behind a control that is no part of a run itself.
        const bool ersteDesLaufs = std::none_of(felder.begin(), felder.end(), [&](const Eingabefeld &andere) {
            return andere.steuerelement == feld.tabNach && !andere.tabNach.isEmpty();
        });
        // With B after A and C after B, only B starts a run, as A declares no predecessor; the
        // walk then links A to B and B to C. Rows that form a closed ring have no start and are
        // left alone.
        if (feld.tabNach.isEmpty() || !ersteDesLaufs)
            continue;
        QSet<QString> gesehen;
        QString vorher = feld.tabNach;
        // The set of seen names ends the walk when a control declared twice leads back into its
        // own run.
        for (QString name = feld.steuerelement; !name.isEmpty() && !gesehen.contains(name); name = danach.value(name)) {
            gesehen.insert(name);
            QWidget *von = steuerelement(vorher);
            QWidget *control = steuerelement(name);
            if (!von || !control)
                break;
            // Links go front to back, since setTabOrder moves the second control behind the first.
            QWidget::setTabOrder(von, control);
            vorher = name;
        }
    }
}
