#include "DataControls.h"

#include "private/Leaving.h"

#include "platform/db/Field.h"

#include <QMetaMethod>
#include <QPointer>
#include <QScopedValueRollback>

namespace ui {

namespace {

// The control leaveFocusedControl left last and what it held then: left
// again only once the user changed it or the focus moved.
QPointer<QWidget> leftControl;
QString leftValue;
bool leaving = false;
bool closing = false;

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

bool focusIn(const QWidget *control, const QWidget *window)
{
    const QWidget *focus = window->focusWidget();
    return focus && (focus == control || control->isAncestorOf(focus));
}

} // namespace

bool leaveFocusedControl(QWidget *window)
{
    if (!window || leaving)
        return true;
    QPointer<QWidget> control = controlOf(window->focusWidget(), window);
    if (!control)
        return true;
    // Text the box refuses keeps it from being left, as Tab would; whoever
    // stores next says why (commitPendingInput).
    if (auto *edit = qobject_cast<DataEdit *>(control.data()); edit && edit->hasPendingInput())
        return false;
    QString value = valueOf(control);
    if (control == leftControl && value == leftValue)
        return true;
    QScopedValueRollback guard(leaving, true);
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

bool leavingToClose()
{
    return closing;
}

bool leaveToClose(QWidget *window)
{
    QScopedValueRollback forClose(closing, true);
    return leaveFocusedControl(window);
}

void forgetLeftControl()
{
    leftControl = nullptr;
}

void noteFocusMovedForLeave(QWidget *now)
{
    // A message or dialog shown meanwhile is no leaving: the focus comes back.
    if (leftControl && now && now->window() == leftControl->window()
        && !(now == leftControl || leftControl->isAncestorOf(now)))
        leftControl = nullptr;
}

} // namespace ui
