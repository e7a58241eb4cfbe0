#pragma once

#include "common/eingabe/Datensatznavigator.h"
#include "common/register/EingabePositionen.h"
#include "common/eingabe/Eingabeformular.h"
#include "common/register/TfrmRegie.h"
#include "common/register/Zeilengruppen.h"
#include "platform/db/Event.h"

#include <QRect>

#include <memory>
#include <utility>
#include <vector>

class QAction;
struct Zeilensummen;

// The entry form of one document of a family, built from the family's
// declaration on its register's tables: the field table's controls bound to
// the header, lines and parameter record, the document in status panel 1,
// the fixed fields (F6 in the master record), the main menu "&Drucken"
// (post, the check, the family's print) and "&Schließen", the check of
// required boxes before closing, and where the family has lines the line
// grid with its seven buttons (first, prior, next, last, add, delete, edit;
// Enter and a double click in the grid edit) and the line form behind them.
// What is the family's own it adds through its hooks, once the form is built.
class Belegformular : public Eingabeformular
{
    Q_OBJECT
public:
    // On the register's current document; status goes into panel 1.
    Belegformular(TfrmRegie &regie, const QString &status, QWidget *parent = nullptr);
    ~Belegformular() override;

    TfrmRegie &regie() { return regie_; }
    const Belegart &art() const { return regie_.art(); }
    EingabePositionen &positionen() { return positionen_; }
    // The lines of a further list of lines (Belegart::Eingabe::zeilengruppen);
    // nullptr when the form has no list of that table.
    EingabePositionen *zeilen(const QString &tabelle);
    const QString &status() const { return status_; }

    // The family's recount of the header after its lines changed
    // (Beleghaken::positionenGeaendert), in one write group.
    void neuZaehlen();
    // The family's plausibility switch in S_PARAME is on.
    bool pruefungAn();
    // The check of required boxes; true: closing or printing goes on.
    bool belegPruefen();
    // "&Drucken": post, check, then the family's print.
    void Drucken();
    // The line sums of the occasion (Belegregister::positionssummenSpeichern)
    // stored in the header, posted with `buchen`, and those of its controls
    // shown. A line whose text is no number gets its message, the list on
    // that line, and nothing is written: false then.
    bool positionssummenSpeichern(const QString &anlass = {}, bool buchen = true);

    QAction *Drucken1;
    QAction *Schliessen1;

    Datensatznavigator *positionsNavigator() const { return navigator_; }

protected:
    // The line navigator under the line grid, its seven buttons in this
    // order: first, prior, next, last, add, delete, edit; Enter and a double
    // click in the grid edit.
    QList<ui::SpeedButton *> positionsKnoepfeBauen(const QList<Navigatorknopf> &knoepfe);
    bool closeQuery() override;

private:
    // The line sums declared for a control (shown rather than stored) of the
    // document the form shows, as its lines stand; empty while a line is no
    // number (its message comes with the next change of the lines). Run once
    // the form is built and whenever the header moves to another document.
    void gezeigteSummenAuffrischen();
    void summenZeigen(const Zeilensummen &summen);

    TfrmRegie &regie_;
    EingabePositionen positionen_;
    Zeilengruppen gruppen_;
    QString status_;
    Datensatznavigator *navigator_ = nullptr;
    // Where the last line form stood: the next one opens there.
    QRect positionsLage_;
    db::Subscription kopfGewechselt_;
};
