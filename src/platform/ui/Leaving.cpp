#include "DataControls.h"

#include "DataGrid.h"
#include "FormCore.h"
#include "ScrollBox.h"
#include "private/Entering.h"
#include "private/Leaving.h"

#include "platform/db/Field.h"
#include "platform/db/Table.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMetaMethod>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTimer>
#include <QWindow>

#include <utility>

namespace ui {

namespace {

// The control an action left last and what it held then: not left again,
// by an action or by the focus going, until the user changed it or the
// focus moved on.
QPointer<QWidget> leftControl;
QString leftValue;
// The window whose box an action is leaving now.
QPointer<QWidget> leavingWindow;
bool leaving = false;
// The box of a lookup running now: not left while it runs (LookupHold).
QPointer<QWidget> heldControl;
// The last widget of a form that had the focus, the menu bar apart: the
// clerk's box while the bar holds the keyboard.
QPointer<QWidget> lastFocus;
// The widget the keyboard came back to last, if it came back so; and the
// control it is being given back to now (returnKeyboardTo).
QPointer<QWidget> keyboardBackIn;
QPointer<QWidget> returningTo;
// The box the keyboard came back to with its window, waiting to be brought
// into sight: the window manager makes a window active at the press of a
// click into it, before the press is handled, and the form must not move
// under that click.
QPointer<QWidget> sightWaiting;
// Long enough for the press of such a click to follow the activation, too
// short for the clerk to see the wait.
constexpr int clickAfterActivationMs = 150;

ScrollBox *scrollBoxOf(QWidget *widget)
{
    for (QWidget *w = widget->parentWidget(); w && !w->isWindow(); w = w->parentWidget()) {
        if (auto *box = qobject_cast<ScrollBox *>(w))
            return box;
    }
    return nullptr;
}

void bringWaitingIntoSight()
{
    QWidget *widget = std::exchange(sightWaiting, nullptr);
    if (!widget || !widget->hasFocus() || !widget->isVisible())
        return;
    if (ScrollBox *box = scrollBoxOf(widget))
        box->bringIntoSight(widget);
}

// One timer for every window, made once: a form closed while it runs leaves
// nothing behind.
QTimer &sightTimer()
{
    static QPointer<QTimer> timer;
    if (!timer) {
        timer = new QTimer(QCoreApplication::instance());
        timer->setSingleShot(true);
        timer->setInterval(clickAfterActivationMs);
        QObject::connect(timer, &QTimer::timeout, timer, [] { bringWaitingIntoSight(); });
    }
    return *timer;
}

bool hasSignal(const QWidget *widget, const char *signature)
{
    return widget->metaObject()->indexOfSignal(signature) >= 0;
}

// The data control (edit, memo, combo box, check box, radio group, or a
// composite box of the forms) that holds the focus widget.
QWidget *controlOf(QWidget *focus, const QWidget *window)
{
    for (QWidget *w = focus; w && w != window; w = w->parentWidget()) {
        if (hasSignal(w, "exited()") && hasSignal(w, "entered()"))
            return w;
        if (w->isWindow())
            break;
    }
    return nullptr;
}

// The grid whose cell editor holds the focus widget.
DataGrid *gridEditing(QWidget *focus, const QWidget *window)
{
    for (QWidget *w = focus; w && w != window && !w->isWindow(); w = w->parentWidget()) {
        if (auto *grid = qobject_cast<DataGrid *>(w))
            return grid->editorOpen() ? grid : nullptr;
    }
    return nullptr;
}

// What the control holds: its field's value and the text it shows.
QString valueOf(const QWidget *control)
{
    QString value;
    if (const auto *binding = dynamic_cast<const DataBinding *>(control); binding && binding->field())
        value = binding->field()->asString();
    value += QChar(0);
    if (const auto *edit = qobject_cast<const QLineEdit *>(control))
        value += edit->text();
    else if (const auto *memo = qobject_cast<const QPlainTextEdit *>(control))
        value += memo->toPlainText();
    else if (const auto *combo = qobject_cast<const QComboBox *>(control))
        value += combo->currentText();
    return value;
}

// The window's focus widget as far as leaving goes: the menu bar holds the
// keyboard only while a menu is being chosen, the clerk's box is still his.
QWidget *focusOf(QWidget *window)
{
    QWidget *focus = window->focusWidget();
    if (qobject_cast<QMenuBar *>(focus))
        return lastFocus && lastFocus->window() == window ? lastFocus.data() : nullptr;
    return focus;
}

bool focusIn(const QWidget *control, QWidget *window)
{
    const QWidget *focus = focusOf(window);
    return focus && (focus == control || control->isAncestorOf(focus));
}

bool leaveControl(QWidget *window, QPointer<QWidget> control)
{
    // Text the box refuses keeps it from being left, as Tab would; whoever
    // stores next says why (commitPendingInput).
    if (auto *edit = qobject_cast<DataEdit *>(control.data()); edit && edit->hasPendingInput())
        return false;
    QString value = valueOf(control);
    if (control == leftControl && value == leftValue)
        return true;
    QScopedValueRollback guard(leaving, true);
    QScopedValueRollback forWindow(leavingWindow, QPointer<QWidget>(window));
    leftControl = control;
    leftValue = value;
    QMetaObject::invokeMethod(control, "exited", Qt::DirectConnection);
    if (control && focusIn(control, window))
        QMetaObject::invokeMethod(control, "entered", Qt::DirectConnection);
    // What the leave wrote into the control itself (a number taken over)
    // counts as left.
    if (control)
        leftValue = valueOf(control);
    return true;
}

} // namespace

bool leaveFocusedControl(QWidget *window)
{
    if (!window || leaving)
        return true;
    QWidget *focus = focusOf(window);
    // An open grid cell is left as a box is, once: its editor closes.
    if (DataGrid *grid = gridEditing(focus, window)) {
        QScopedValueRollback guard(leaving, true);
        QScopedValueRollback forWindow(leavingWindow, QPointer<QWidget>(window));
        return grid->leaveOpenCell();
    }
    QWidget *control = controlOf(focus, window);
    return !control || leaveControl(window, control);
}

bool leavingForAction()
{
    return leaving;
}

void noteFocusEvent(QWidget *widget, const QFocusEvent *event)
{
    if (event->type() != QEvent::FocusIn)
        return;
    // The keyboard comes back from another window, a menu or the menu bar,
    // or is given back: the form stays where it is while the box with the
    // keyboard is in sight, and brings it into sight otherwise, whichever
    // way it came.
    const bool givenBack = returningTo && (returningTo == widget || returningTo->isAncestorOf(widget));
    const bool back = !leavesForGood(event) || givenBack;
    keyboardBackIn = back ? widget : nullptr;
    sightWaiting = nullptr;
    if (!back || !widget->isVisible() || !scrollBoxOf(widget))
        return;
    // A click closing a menu comes back with its press: the form is not
    // moved under it; a key typed next brings the box into sight.
    if (QGuiApplication::mouseButtons() != Qt::NoButton) {
        sightWaiting = widget;
        return;
    }
    // A window's opening comes with no click: its box comes into sight at
    // once.
    if (event->reason() == Qt::ActiveWindowFocusReason && !enteringAtOpening(widget)) {
        sightWaiting = widget;
        sightTimer().start();
        return;
    }
    scrollBoxOf(widget)->bringIntoSight(widget);
}

void noteInputForSight(QObject *receiver, const QEvent *event)
{
    if (!sightWaiting)
        return;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        // The click (or the wheel) that came with the window: the form stays
        // where the clerk sees it. Where the keyboard stays in the box (a
        // click on the free area, a tab, a button that takes no focus), the
        // box waits for the next key.
        if (auto *window = qobject_cast<QWindow *>(receiver); window && window == sightWaiting->window()->windowHandle())
            sightTimer().stop();
        break;
    case QEvent::KeyPress:
        // A key goes into a box in sight.
        bringWaitingIntoSight();
        break;
    default:
        break;
    }
}

bool enteredWithoutLeaving(const QWidget *control)
{
    if (leaving)
        return true;
    return control && keyboardBackIn && keyboardBackIn->hasFocus()
        && (keyboardBackIn == control || control->isAncestorOf(keyboardBackIn));
}

bool returnKeyboardTo(QWidget *control)
{
    if (!control || !control->isVisible() || !control->isEnabled() || control->focusPolicy() == Qt::NoFocus)
        return false;
    QScopedValueRollback giving(returningTo, QPointer<QWidget>(control));
    control->setFocus(Qt::OtherFocusReason);
    return true;
}

void storeAfterLeaving(db::Table *table)
{
    if (!table || !table->isOpen())
        return;
    if (!leaving) {
        // A new line its form holds is stored by the form's close.
        if (!table->heldForItsForm())
            table->checkBrowseMode();
        return;
    }
    if (FormCore *form = FormCore::of(leavingWindow))
        form->storeWithNextPost(table);
}

bool heldForLookup(const QWidget *control)
{
    return control && control == heldControl;
}

bool leftAlready(QWidget *control)
{
    if (heldForLookup(control))
        return true;
    if (!control || control != leftControl || valueOf(control) != leftValue)
        return false;
    leftControl = nullptr;
    return true;
}

void noteFocusMovedForLeave(QWidget *old, QWidget *now)
{
    // The menu bar taking the keyboard leaves nothing (focusOf), nor does
    // a menu shown.
    if (!now || qobject_cast<QMenuBar *>(now) || now->window()->windowType() == Qt::Popup)
        return;
    const QPointer<QWidget> behindBar = qobject_cast<QMenuBar *>(old) ? lastFocus : nullptr;
    lastFocus = now;
    // A message or dialog shown meanwhile is no leaving: the focus comes back.
    if (leftControl && now && now->window() == leftControl->window()
        && !(now == leftControl || leftControl->isAncestorOf(now)))
        leftControl = nullptr;
    // From the bar on to another control (a click elsewhere): the box the
    // bar held the keyboard for is left now, as the focus going from it
    // would have left it.
    if (behindBar && behindBar != now && behindBar->window() == now->window()) {
        QFocusEvent out(QEvent::FocusOut, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(behindBar, &out);
    }
}

LookupHold::LookupHold(QWidget *window) : outer_(heldControl)
{
    window_ = window ? window->window() : nullptr;
    if (window_) {
        box_ = focusOf(window_);
        caret_ = Caret::of(box_);
        control_ = controlOf(box_, window_);
    }
    if (control_)
        heldControl = control_;
}

LookupHold::~LookupHold()
{
    heldControl = outer_;
}

bool LookupHold::leave()
{
    if (heldControl == control_)
        heldControl = outer_;
    if (!window_ || !control_ || leaving)
        return true;
    if (auto *edit = qobject_cast<DataEdit *>(control_.data()); edit && edit->hasPendingInput())
        return edit->commit();
    return leaveControl(window_, control_);
}

void LookupHold::stay()
{
    // Given back, a box takes the keyboard as if tabbed into (its text
    // selected): the clerk's cursor goes back after that, and after what
    // storing the record showed in it.
    if (box_ && (box_->hasFocus() || returnKeyboardTo(box_)))
        caret_.restore(box_);
}

} // namespace ui
