/*
 * Builds bars with one button each around the grid of lines, and sets the values new lines start
 * with. All ways of adding a line go through positionen.vorbelegen, which reads one shared list of
 * values. A bar's button swaps its own values into that list, adds the line and puts the standard
 * ones back.
 */
#include "common/register/Zeilenleisten.h"

#include "common/register/Belegformular.h"
#include "common/dienste/TSR_dbGrid.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/ui/Guard.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/StatusBar.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QScopeGuard>
#include <QVBoxLayout>

#include <memory>

namespace {

using Werte = QList<std::pair<QString, QString>>;

// Over a bar the help panel empties; over its button it names what the
// button adds.
class Leistenhilfe : public QObject
{
public:
    Leistenhilfe(Belegformular &formular, QWidget *leiste, QWidget *knopf, QString hilfe)
        : QObject(leiste), formular_(formular), knopf_(knopf), hilfe_(std::move(hilfe))
    {
        // Both widgets need the filter, since the button gets its own Enter event. The bar is this
        // object's parent and deletes it.
        leiste->installEventFilter(this);
        knopf->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Enter)
            formular_.statusBar()->setPanelText(0, watched == knopf_ ? hilfe_ : QString());
        // False lets the event go on to the widget, so hovering looks as usual.
        return false;
    }

private:
    Belegformular &formular_;
    QWidget *knopf_;
    QString hilfe_;
};

QWidget *leisteBauen(Belegformular &formular, const Zeilenleiste &leiste, const std::function<void()> &hinzufuegen,
                     QWidget *eltern)
{
    auto *balken = new QFrame(eltern);
    balken->setObjectName(QStringLiteral("Panel") + leiste.knopf);
    balken->setFrameShape(QFrame::StyledPanel);
    auto *zeile = new QHBoxLayout(balken);
    zeile->setContentsMargins(2, 2, 2, 2);
    auto *knopf = new ui::SpeedButton(balken);
    knopf->setObjectName(leiste.knopf);
    knopf->setText(leiste.titel);
    zeile->addWidget(knopf);
    zeile->addStretch();
    new Leistenhilfe(formular, balken, knopf, leiste.hilfe);
    QObject::connect(knopf, &QAbstractButton::clicked, &formular, ui::guarded(hinzufuegen));
    return balken;
}

} // namespace

void zeilenleistenBauen(Belegformular &formular, const QList<Zeilenleiste> &leisten, const Werte &neueZeile)
{
    // The values the next new line takes: a bar's while its button adds one.
    auto werte = std::make_shared<Werte>(neueZeile);
    // The function shares ownership of the list, so it stays valid after this method has returned.
    // It is set before the layout is checked, so the standard values apply even where no bar can
    // be placed.
    EingabePositionen &positionen = formular.positionen();
    positionen.vorbelegen = [werte](db::Table &zeile) {
        for (const auto &[feld, wert] : std::as_const(*werte))
            zeile.fieldByName(feld).setAsString(wert);
    };
    TSR_dbGrid *liste = formular.positionsliste();
    auto *spalte = liste ? qobject_cast<QVBoxLayout *>(liste->parentWidget()->layout()) : nullptr;
    if (!spalte)
        return;
    QWidget *rahmen = liste->parentWidget();
    for (const Zeilenleiste &leiste : leisten) {
        const auto hinzufuegen = [werte, neueZeile, eigene = leiste.werte, &positionen] {
            *werte = eigene;
            // The guard restores the standard values on every way out, also when hinzufuegen
            // throws; otherwise the next plain line would take this bar's values.
            const auto zurueck = qScopeGuard([werte, neueZeile] { *werte = neueZeile; });
            positionen.hinzufuegen();
        };
        // The grid's index is looked up anew, as a bar put in at 0 shifts it. Of two bars A and B
        // on top, B ends up above A; below the grid, B comes directly under the grid and A after
        // it.
        spalte->insertWidget(leiste.unter ? spalte->indexOf(liste) + 1 : 0,
                             leisteBauen(formular, leiste, hinzufuegen, rahmen));
    }
}
