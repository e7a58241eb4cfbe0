/*
 * Adds two bars around the goods list of the entry form, one button for opening texts and one for
 * closing texts, and sees to it that a new line gets its kind. The kind is a small shared value: a
 * bar's button changes it while its line is added, and the form's preset step writes it into AMS.
 * An event filter shows the help of the bars in the status bar.
 */
#include "national_forms/AtaHaken.h"

#include "common/register/Belegformular.h"
#include "common/dienste/TSR_dbGrid.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Hints.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/StatusBar.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QScopeGuard>
#include <memory>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Over the bars around the goods list the help panel empties; over their
// buttons it names what they add.
class Leistenhilfe : public QObject
{
public:
    // The bar is the parent, so the filter is deleted together with it; the form is held by
    // reference and must outlive the bar.
    Leistenhilfe(Belegformular &formular, QWidget *leiste, QWidget *knopf, QString hilfe)
        : QObject(leiste), formular_(formular), knopf_(knopf), hilfe_(std::move(hilfe))
    {
        leiste->installEventFilter(this);
        knopf->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The filter watches bar and button alike: entering the button shows its help, entering
        // the bar clears the panel.
        if (event->type() == QEvent::Enter)
            formular_.statusBar()->setPanelText(0, watched == knopf_ ? hilfe_ : QString());
        // The event goes on to its widget as usual; the filter just looks on.
        return false;
    }

private:
    Belegformular &formular_;
    QWidget *knopf_;
    QString hilfe_;
};

// A bar across the list with its button adding a line of the kind.
QWidget *leiste(Belegformular &formular, const QString &name, const QString &titel, const QString &hilfe,
                const std::function<void()> &hinzufuegen, QWidget *eltern)
{
    // Belongs to eltern from the start, and the widgets inside belong to the bar, so nothing here
    // needs deleting by hand.
    auto *balken = new QFrame(eltern);
    balken->setObjectName(u"Panel"_s + name);
    balken->setFrameShape(QFrame::StyledPanel);
    auto *zeile = new QHBoxLayout(balken);
    zeile->setContentsMargins(2, 2, 2, 2);
    auto *knopf = new ui::SpeedButton(balken);
    knopf->setObjectName(name);
    knopf->setText(titel);
    zeile->addWidget(knopf);
    zeile->addStretch();
    new Leistenhilfe(formular, balken, knopf, hilfe);
    QObject::connect(knopf, &QAbstractButton::clicked, &formular, ui::guarded(hinzufuegen));
    return balken;
}

} // namespace

void AtaHaken::eingabeformularGebaut(Belegformular &formular)
{
    // The kind the next new line takes: goods ("Position hinzufügen")
    // unless a bar's button adds a text.
    auto art = std::make_shared<QString>(u"M"_s);
    EingabePositionen &positionen = formular.positionen();
    // Reads the kind at the moment a line is preset, not now. The shared pointer keeps the value
    // alive after this function has returned.
    positionen.vorbelegen = [art](db::Table &zeile) { zeile.fieldByName(u"AMS"_s).setAsString(*art); };
    // Makes the click action for one kind; text is copied into it, while art is shared with the
    // preset step.
    const auto hinzufuegen = [art, &positionen](const QString &text) {
        return [art, &positionen, text] {
            *art = text;
            // Puts goods back on any way out, even by an exception. Otherwise the next line added
            // with "Position hinzufügen" would become a text.
            const auto zurueck = qScopeGuard([art] { *art = u"M"_s; });
            positionen.hinzufuegen();
        };
    };
    TSR_dbGrid *liste = formular.positionsliste();
    // The bars need a vertical layout around the list. Without a list or with another layout they
    // are left out, but new lines still get the kind M, since the preset is already in place.
    auto *spalte = liste ? qobject_cast<QVBoxLayout *>(liste->parentWidget()->layout()) : nullptr;
    if (!spalte)
        return;
    QWidget *rahmen = liste->parentWidget();
    spalte->insertWidget(0, leiste(formular, u"sbAnfangstext"_s, u"Anfangstext hinzufügen"_s,
                                   u"Anfanfstext hinzufügen"_s, hinzufuegen(u"A"_s), rahmen));
    // Looks the list up again because the first bar has moved it down by one: a list that was at 0
    // is now at 1, and this bar goes to 2.
    spalte->insertWidget(spalte->indexOf(liste) + 1, leiste(formular, u"sbSchlusstext"_s, u"Schlußtext hinzufügen"_s,
                                                            u"Schlußtext hinzufügen"_s, hinzufuegen(u"S"_s), rahmen));
}
