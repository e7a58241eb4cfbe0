#include "common/eingabe/Datensatznavigator.h"

#include "common/eingabe/Navigationsknoepfe.h"
#include "common/dienste/Programmzustand.h"

#include "platform/db/Table.h"
#include "platform/ui/FormCore.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Hints.h"
#include "platform/ui/SpeedButton.h"

#include <QBoxLayout>

Datensatznavigator::Datensatznavigator(const QList<Navigatorknopf> &knoepfe, db::Table &tabelle, QWidget *eltern,
                                       QBoxLayout *leiste)
    : QObject(eltern), tabelle_(tabelle)
{
    const bool gerahmt = Erscheinungsbild().framedSpeedButtons;
    for (const Navigatorknopf &knopf : knoepfe) {
        auto *neu = new ui::SpeedButton(knopf.name, knopf.titel, eltern);
        neu->setFlat(!gerahmt);
        if (!knopf.hinweis.isEmpty())
            ui::setHint(neu, knopf.hinweis);
        if (leiste)
            leiste->addWidget(neu);
        knoepfe_ << neu;
    }
    // A move stores what leaving the box before it would store, with the
    // record it leaves, in one write group.
    const auto bewegen = [this](const std::function<void()> &bewegung) {
        return [this, bewegung] { ui::FormCore::moveRecord(knoepfe_.value(0), bewegung); };
    };
    const QList<std::function<void()>> aktionen{
        bewegen([this] { tabelle_.first(); }),
        bewegen([this] {
            if (!tabelle_.bof())
                tabelle_.prior();
        }),
        bewegen([this] {
            if (!tabelle_.eof())
                tabelle_.next();
        }),
        bewegen([this] { tabelle_.last(); }),
        [this] {
            if (hinzufuegen)
                hinzufuegen();
        },
        [this] {
            if (loeschen)
                loeschen();
        },
        [this] {
            if (bearbeiten)
                bearbeiten();
        },
    };
    for (int i = 0; i < knoepfe_.size() && i < aktionen.size(); ++i)
        connect(knoepfe_[i], &QAbstractButton::clicked, this, ui::guarded(aktionen[i]));

    // Every new reading of the list, not only a move: a refused write read
    // anew, a line another workstation deleted, a post, a cancel; a table
    // whose controls are held says it once when they are given back.
    connect(&tabelle_, &db::Table::recordChanged, this, [this] { anpassen(); });
    connect(&tabelle_, &db::Table::layoutChanged, this, [this] { anpassen(); });
    anpassen();
}

Datensatznavigator::~Datensatznavigator() = default;

void Datensatznavigator::anpassen()
{
    if (knoepfe_.size() < 4)
        return;
    NavigationsknoepfeSetzen(tabelle_, knoepfe_[Erster], knoepfe_[Vorheriger], knoepfe_[Naechster],
                             knoepfe_[Letzter]);
    for (Knopf knopf : std::as_const(abgeschaltet_)) {
        if (ui::SpeedButton *aus = knoepfe_.value(knopf))
            aus->setEnabled(false);
    }
}

void Datensatznavigator::abschalten(const QList<Knopf> &welche, bool aus)
{
    for (Knopf knopf : welche) {
        if (aus)
            abgeschaltet_.insert(knopf);
        else
            abgeschaltet_.remove(knopf);
        if (ui::SpeedButton *button = knoepfe_.value(knopf))
            button->setEnabled(!aus);
    }
}
