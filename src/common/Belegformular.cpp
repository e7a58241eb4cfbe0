/*
 * Puts one document of a register on screen for entry, working directly on the register's own
 * tables. The constructor hands the register's data sources to the base form, adds the menu and
 * applies the fixed fields. Printing goes through the base form, which gets the check and the
 * family's print as two callbacks. Where there are lines, the navigator's add, delete and edit are
 * routed to positionen_.
 */
#include "common/Belegformular.h"

#include "common/Datensatznavigator.h"
#include "common/Programmzustand.h"
#include "common/TSR_dbGrid.h"
#include "common/TfrmRegie.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Hints.h"
#include "platform/ui/Menus.h"
#include "platform/ui/SpeedButton.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenuBar>

Belegformular::Belegformular(const QString &name, const QString &titel, TfrmRegie &regie, const QString &status,
                             const QList<Eingabefeld> &felder, const QList<Auswahlbindung> &auswahlen,
                             QWidget *parent)
    : Eingabeformular(name, felder, auswahlen,
                      {&regie.regie().kopfQuelle(), regie.regie().positionenQuelle(),
                       &regie.regie().parameterQuelle()},
                      parent),
      regie_(regie),
      positionen_(regie.regie()),
      status_(status)
{
    setWindowTitle(titel);
    setStatus(status);
    Drucken1 = ui::addMenuItem(menuBar(), QStringLiteral("Drucken1"), QStringLiteral("&Drucken"));
    Schliessen1 = ui::addMenuItem(menuBar(), QStringLiteral("Schliessen1"), QStringLiteral("&Schließen"));
    connect(Drucken1, &QAction::triggered, this, ui::guarded([this] { Drucken(); }));
    connect(Schliessen1, &QAction::triggered, this, [this] { setModalResult(ui::ModalResult::Cancel); });

    Belegregister &daten = regie.regie();
    // Whether this is the master record is read once, here, so the register must already stand on
    // the document when the form is built.
    festeFelderEinrichten(daten.art().parameter.festeFelder, daten.aufMaster());
    // New lines take the master's first line only where the family keeps one;
    // without it they simply start empty.
    if (daten.art().regie.masterPosition)
        ui::guard([this] { positionen_.masterwerteLesen(); });
}

bool Belegformular::pruefungAn()
{
    return regie_.regie().pruefungAn();
}

void Belegformular::Drucken()
{
    druckenNachPruefung([this] { return belegPruefen(); },
                        [this] { regie_.haken().druckformularZeigen(regie_, int(regie_.regie().aktuelleNummer())); });
}

// Needs a family with lines, since the register's line table is dereferenced, and the line grid
// and button row already in place.
QList<ui::SpeedButton *> Belegformular::positionsKnoepfeBauen(const QList<Navigatorknopf> &knoepfe)
{
    navigator_ = new Datensatznavigator(knoepfe, *regie_.regie().positionen(), positionsliste()->parentWidget(),
                                        positionsKnoepfe());
    positionsKnoepfe()->addStretch();
    navigator_->hinzufuegen = [this] { positionen_.hinzufuegen(); };
    navigator_->loeschen = [this] { positionen_.loeschen(); };
    navigator_->bearbeiten = [this] { positionen_.bearbeiten(); };
    if (QAbstractButton *bearbeiten = navigator_->knopf(Datensatznavigator::Bearbeiten)) {
        // Enter and double click press the button instead of calling bearbeiten directly, so they
        // do nothing while it is disabled.
        connect(positionsliste(), &ui::DataGrid::enterPressed, bearbeiten, &QAbstractButton::click);
        connect(positionsliste(), &ui::DataGrid::recordDoubleClicked, bearbeiten, &QAbstractButton::click);
    }
    return navigator_->knoepfe();
}
