#pragma once

#include "common/eingabe/Navigatorknopf.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <functional>

class QBoxLayout;
class QWidget;

namespace db {
class Table;
}
namespace ui {
class SpeedButton;
}

// The seven buttons that move through the records of a table and work on
// the current one, in this order: first, prior, next, last, add, delete,
// edit. The moves are the navigator's own (prior does nothing at the
// beginning, next nothing at the end); add, delete and edit do what the
// form gives them. Whenever the table shows its records anew (a move, a
// post, a cancel, a deletion, a reading after a refusal or another
// workstation's change, a reopening) the four moves are switched on or off
// by the one rule of Navigationsknoepfe.h. What the form switches off for
// a right or a mode stays off through all of that.
class Datensatznavigator : public QObject
{
    Q_OBJECT
public:
    enum Knopf { Erster, Vorheriger, Naechster, Letzter, Hinzufuegen, Loeschen, Bearbeiten };

    // The buttons are made on `eltern` and added to `leiste` in order.
    Datensatznavigator(const QList<Navigatorknopf> &knoepfe, db::Table &tabelle, QWidget *eltern,
                       QBoxLayout *leiste);
    ~Datensatznavigator() override;

    std::function<void()> hinzufuegen;
    std::function<void()> loeschen;
    std::function<void()> bearbeiten;

    ui::SpeedButton *knopf(Knopf welcher) const { return knoepfe_.value(welcher); }
    const QList<ui::SpeedButton *> &knoepfe() const { return knoepfe_; }

    // The four moves set for where the table stands now.
    void anpassen();

    // Switched off for a right or a mode (aus), or given back (on again,
    // the moves by position at the next reading).
    void abschalten(const QList<Knopf> &welche, bool aus = true);
    bool abgeschaltet(Knopf welcher) const { return abgeschaltet_.contains(welcher); }

private:
    db::Table &tabelle_;
    QList<ui::SpeedButton *> knoepfe_;
    QSet<Knopf> abgeschaltet_;
};
