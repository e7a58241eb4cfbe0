/*
 * Builds the entry form for one line of a document from the family's declaration and the
 * register's open line table. The constructor hands the fields to the base form, then sets up
 * title, status, menu and boxes. On closing, the form settles the record first and then runs the
 * family's check.
 */
#include "common/Positionsformular.h"

#include "common/Pruefdialog.h"
#include "common/TfrmRegie.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StatusBar.h"

#include <QAction>
#include <QMenuBar>

// The base is built before regie_ is set, so its arguments come from the parameter.
Positionsformular::Positionsformular(TfrmRegie &regie, const QString &status, QWidget *parent)
    : Eingabeformular(regie.art().position.name,
                      regie.art().position.fokusmarken ? mitFokusmarken(regie.art().position.felder)
                                                       : regie.art().position.felder,
                      regie.art().position.auswahlen,
                      {nullptr, regie.regie().positionenQuelle(), nullptr}, parent),
      regie_(regie)
{
    setWindowTitle(regie.art().position.titel);
    statusBar()->setPanels({regie.art().position.hilfebreite, -1});
    setSpeicherfehlerFrage(regie.art().position.speicherfehlerFrage);
    Schliessen1 = ui::addMenuItem(menuBar(), QStringLiteral("Schliessen1"), QStringLiteral("&Schließen"));
    connect(Schliessen1, &QAction::triggered, this, [this] { setModalResult(ui::ModalResult::Cancel); });
    if (db::Table *zeilen = regie.regie().positionen())
        position_ = zeilen->field(1).asInteger();
    setStatus(status + QStringLiteral(" (") + QString::number(position_) + QStringLiteral(". Position)"));
    // The master record shows it on every line: its first line is the
    // template of the later ones.
    if (const QString &kasten = regie.art().position.ohneErstePosition; !kasten.isEmpty())
        setKastenSichtbar(kasten, regie.regie().aufMaster() || position_ != 1);
    for (const Formschmuck &schmuck : regie.art().position.schmuck)
        schmuckSetzen(schmuck);
    // The family's hook comes last, so it finds menu, status, box visibility and decorations
    // already in place.
    regie.haken().positionsformularGebaut(*this);
}

bool Positionsformular::closeQuery()
{
    const Belegart &art = regie_.art();
    // A family without a question for failed saving skips this step. Otherwise a false answer
    // keeps the form open, and the check below is not reached.
    if (!art.position.speicherfehlerFrage.isEmpty() && !buchenOderWeiter())
        return false;
    // The check counts as active when the family declares one and the register has checking
    // switched on; the function passed along shows the check dialog for the ticked entries.
    return pruefen(art.positionsPruefung, !art.positionsPruefung.leer() && regie_.regie().pruefungAn(),
                   [this, &art](const QStringList &angekreuzt) { return PruefdialogZeigen(art, angekreuzt, true, this); });
}
