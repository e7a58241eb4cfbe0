/*
 * Attaches the item sheet's behaviour once its form is built: amounts are checked as keys are
 * released, and a change of box 24 triggers storing the row. Both parts work through signals and
 * skip controls that aren't found.
 */
#include "national_forms/Dv1Haken.h"

#include "common/register/Positionsformular.h"
#include "national_forms/Dv1Felder.h"
#include "national_forms/Dv1Werte.h"
#include "common/eingabe/NeueZeile.h"
#include "platform/db/DataSource.h"
#include "platform/db/Table.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Null when the control is missing or is no DataEdit; both callers test for it.
ui::DataEdit *edit(Positionsformular &formular, const QString &feld)
{
    return qobject_cast<ui::DataEdit *>(formular.steuerelement(u"DBEdit"_s + feld));
}

} // namespace

void Dv1Haken::positionsformularGebaut(Positionsformular &formular)
{
    const QString meldung = u"Sie haben keinen gültigen Gleitkommawert eingegeben!\nBitte Wiederholen!"_s;
    for (const QString &feld : dv1Betragsfelder()) {
        ui::DataEdit *betrag = edit(formular, feld);
        if (!betrag)
            continue;
        QObject::connect(betrag, &ui::DataEdit::keyReleased, betrag, [betrag, meldung](int taste, Qt::KeyboardModifiers) {
            // These keys are let through without a check, so closing the message with one of them
            // cannot raise it again.
            if (taste == Qt::Key_Return || taste == Qt::Key_Enter || taste == Qt::Key_Space)
                return;
            if (dv1werte::keineZahl(betrag->text()))
                ui::showError(meldung);
        });
    }
    // Every total feeds box 24: a change that reaches it is stored as soon
    // as the change has run through every computed field.
    db::Table *blatt = formular.tabelle(Datenquelle::Positionen);
    ui::DataEdit *wert = edit(formular, u"DV24_1"_s);
    db::DataSource *quelle = wert ? wert->dataSource() : nullptr;
    if (!blatt || !quelle)
        return;
    QObject::connect(quelle, &db::DataSource::fieldChanged, &formular, [&formular, blatt](int index) {
        // An index outside the table names no field and must be dropped before field(index) is
        // called.
        if (index < 0 || index >= blatt->fieldCount() || !blatt->field(index).name().startsWith(u"DV24_"_s))
            return;
        // A zero timer runs after control returns to the event loop. With the form as context, it
        // lapses if the form is destroyed first.
        QTimer::singleShot(0, &formular, ui::guarded([blatt] {
            unterwegsBuchen(blatt);
        }));
    });
}
