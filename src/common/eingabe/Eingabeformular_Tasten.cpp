/*
 * Takes wheel turns, Tab and special keys ahead of the platform form's own handling. A wheel turn
 * scrolls the current page's box, whether it reaches the form itself or is caught over the status
 * or menu bar by the event filter. A key is looked up in the field row of the focused control, and
 * true means it has been dealt with here.
 */
#include "common/eingabe/Eingabeformular.h"

#include "common/eingabe/Seitenwahl.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ScrollBox.h"
#include "platform/ui/StatusBar.h"

#include <QKeyEvent>
#include <QMenuBar>
#include <QWheelEvent>

#include <utility>

void Eingabeformular::setRadUeberall(bool an)
{
    // The exchange hands back the old setting, so the filters are touched only on a real change.
    if (std::exchange(radUeberall_, an) == an)
        return;
    for (QWidget *leiste : {static_cast<QWidget *>(statusBar()), static_cast<QWidget *>(menuBar())}) {
        if (an)
            leiste->installEventFilter(this);
        else
            leiste->removeEventFilter(this);
    }
}

bool Eingabeformular::radScrollen(QWheelEvent *event)
{
    // A notch of 120 gives scrollBy -120, as Qt counts a turn away from the user as positive. A
    // purely sideways turn has 0 here and is left to the platform.
    const int distanz = event->angleDelta().y();
    if (!radUeberall_ || distanz == 0)
        return false;
    // Without pages, or without a box for the current one, ScrollBox1 scrolls.
    ui::ScrollBox *box = seiten_ ? seiten_->scrollBox(seiten_->aktuelleSeite()) : nullptr;
    (box ? box : ScrollBox1)->scrollBy(-distanz);
    event->accept();
    return true;
}

// What the controls leave of the wheel arrives here.
void Eingabeformular::wheelEvent(QWheelEvent *event)
{
    if (!radScrollen(event))
        ui::Form::wheelEvent(event);
}

bool Eingabeformular::focusNextPrevChild(bool next)
{
    // Only moving forward asks the pages first. Once weiterVon has answered true, the platform
    // must not move the focus a second time.
    if (next && seiten_ && seiten_->weiterVon(focusWidget()))
        return true;
    return ui::Form::focusNextPrevChild(next);
}

// The status bar and the menu bar.
bool Eingabeformular::eventFilter(QObject *watched, QEvent *event)
{
    // True keeps the turn from the bar; any other event goes on as usual.
    if (event->type() == QEvent::Wheel && radScrollen(static_cast<QWheelEvent *>(event)))
        return true;
    return ui::Form::eventFilter(watched, event);
}

bool Eingabeformular::tasteGedrueckt(QKeyEvent *event)
{
    auto *control = qobject_cast<QWidget *>(focusWidget());
    if (!control)
        return false;
    const Eingabefeld *zeile = nullptr;
    // The loop runs to the end, so the last row naming the control counts.
    for (const Eingabefeld &feld : felder_) {
        if (feld.steuerelement == control->objectName())
            zeile = &feld;
    }
    if (!zeile)
        return false;
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && zeile->enterBleibt)
        return true;
    if (event->key() == Qt::Key_F6 && master_ && festeFelderUmschalten_ && qobject_cast<ui::DataEdit *>(control)) {
        ui::guard([this, control] { festesFeldUmschalten(control); });
        return true;
    }
    // In the master record F6 owns the key press: lookups bound to F9 on
    // press do not run there (their buttons do).
    if (event->key() == Qt::Key_F9 && !master_ && !event->isAutoRepeat() && !zeile->auswahl.isEmpty()) {
        for (const Auswahlbindung &bindung : auswahlen_) {
            if (bindung.knopf == zeile->auswahl && bindung.tasteBeimDruecken) {
                // Copied, so that the lookup does not depend on a reference into auswahlen_ while
                // it runs.
                const QString knopf = bindung.knopf;
                ui::guard([this, knopf] { auswahlAusfuehren(knopf); });
                return true;
            }
        }
    }
    return false;
}
