/*
 * Lays out a picker's body, the list above and the two buttons below, and returns the buttons for
 * the caller to connect.
 */
#include "private/Auswahlrahmen.h"

#include "common/dienste/Programmzustand.h"
#include "common/dienste/TSR_dbGrid.h"

#include "platform/ui/Form.h"
#include "platform/ui/SpeedButton.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace masterdata {

Auswahlknoepfe auswahlRahmen(ui::Form &form, TSR_dbGrid *liste)
{
    QWidget *body = form.body();
    const Auswahlknoepfe knoepfe{
        new ui::SpeedButton(QStringLiteral("SpeedButton1"), QStringLiteral("Abbrechen"), body),
        new ui::SpeedButton(QStringLiteral("SpeedButton2"), QStringLiteral("Übernehmen"), body),
    };
    for (ui::SpeedButton *knopf : {knoepfe.abbrechen, knoepfe.uebernehmen})
        knopf->setFlat(!Erscheinungsbild().framedSpeedButtons);

    auto *leiste = new QHBoxLayout;
    leiste->addWidget(knoepfe.abbrechen);
    leiste->addStretch();
    leiste->addWidget(knoepfe.uebernehmen);
    auto *layout = new QVBoxLayout(body);
    // The stretch of 1 gives the list all spare height; the button row keeps its own.
    layout->addWidget(liste, 1);
    layout->addLayout(leiste);

    // A double click goes through the button, so it runs whatever the caller connects there and
    // does nothing while the button is disabled.
    QObject::connect(liste, &ui::DataGrid::recordDoubleClicked, knoepfe.uebernehmen, &QAbstractButton::click);
    return knoepfe;
}

} // namespace masterdata
