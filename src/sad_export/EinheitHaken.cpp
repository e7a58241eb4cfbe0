/*
 * Adds the export declaration's own behaviour to the register, the entry form and the item form
 * once each is built. Most of it is wired by signals and an event filter, so it runs later, when
 * the clerk clicks or the header record changes. The entry form's lock on two box-44 lines follows
 * the header's F44_11 field, and a press on the bare item form books the pending item. Printing
 * goes through the base class first; afterwards the header is read again.
 */
#include "sad_export/EinheitHaken.h"

#include "common/eingabe/NeueZeile.h"
#include "common/register/Belegformular.h"
#include "common/register/Positionsformular.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ScrollBox.h"
#include "sad_export/ListeExport.h"

#include <QAction>
#include <QEvent>
#include <QMenuBar>

namespace {

// With the statement flag (§5d) set the two free box-44 lines are not for
// typing; their text stays stored either way.
void vermerkSperreAnwenden(Belegformular &formular)
{
    db::Table &kopf = formular.regie().kopf();
    // Without a current header there is no flag to read, so both edits keep the state they had.
    if (!kopf.isOpen() || kopf.isEmpty())
        return;
    // "j" and "J" both lock the lines; an empty field or other text opens them again.
    const bool gesetzt = kopf.fieldByName(QStringLiteral("F44_11")).asString().compare(u"j", Qt::CaseInsensitive) == 0;
    for (const char *name : {"DBEdit23", "DBEdit24"}) {
        if (auto *edit = qobject_cast<ui::DataEdit *>(formular.steuerelement(QString::fromLatin1(name)))) {
            edit->setEnabled(!gesetzt);
            edit->setColor(gesetzt ? sys::colors::buttonFace : sys::colors::window);
        }
    }
}

// A click on the free area of the item form stores the item.
class FreieFlaecheSpeichert : public QObject
{
public:
    // The form is the QObject parent, so Qt deletes the filter together with the form it refers
    // to.
    FreieFlaecheSpeichert(Positionsformular &formular) : QObject(&formular), formular_(formular) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only a press on the content widget itself counts; a press aimed at a control lying on it
        // has another watched object.
        if (event->type() == QEvent::MouseButtonPress && watched == formular_.ScrollBox1->content()) {
            ui::guard([this] {
                // Typed text has to reach the record before the item is booked; when the commit
                // reports false, nothing is booked.
                if (ui::commitPendingInput(&formular_))
                    unterwegsBuchen(formular_.regie().regie().positionen());
            });
        }
        // The press is never swallowed, so the scroll area still handles it normally.
        return false;
    }

private:
    Positionsformular &formular_;
};

} // namespace

void EinheitHaken::registerGebaut(TfrmRegie &regie)
{
    QAction *liste = ui::addMenuItem(regie.menuBar(), QStringLiteral("Liste1"), QStringLiteral("Liste"));
    QObject::connect(liste, &QAction::triggered, &regie,
                     ui::guarded([&regie] { ListeDrucken(regie.regie().datenbank(), &regie); }));
}

void EinheitHaken::eingabeformularGebaut(Belegformular &formular)
{
    WechselnMenueBauen(formular);

    // The form is the connection's context object, so Qt drops the connection when the form goes
    // and the captured reference is not used after that.
    QObject::connect(&formular.regie().kopf(), &db::Table::recordChanged, &formular,
                     [&formular] { vermerkSperreAnwenden(formular); });
    // The signal covers later changes; this call sets the lock for the record that is current
    // while the form is being built.
    vermerkSperreAnwenden(formular);
    formular.ScrollBox1->setPosition(0);
}

void EinheitHaken::positionsformularGebaut(Positionsformular &formular)
{
    formular.ScrollBox1->content()->installEventFilter(new FreieFlaecheSpeichert(formular));
}

void EinheitHaken::druckformularZeigen(TfrmRegie &regie, int belegNr)
{
    Beleghaken::druckformularZeigen(regie, belegNr);
    // The print stores the form number (AENR) through a cursor of its own.
    regie.kopf().refresh();
}
