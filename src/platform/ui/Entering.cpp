#include "private/Entering.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QList>
#include <QPointer>

#include <algorithm>
#include <utility>

namespace ui {

namespace {

// Windows shown whose keyboard has not come yet.
QList<QPointer<QWidget>> openingWindows;
// The box the keyboard is entering with its window's opening, until its
// focus event is handled: the box's own handling (a number shown as it is
// typed) comes first.
QPointer<QWidget> openingBox;

// Whether the window was waiting for its keyboard; it waits no longer.
bool takeOpening(const QWidget *window)
{
    const bool opening = std::ranges::any_of(openingWindows, [window](const QPointer<QWidget> &w) { return w == window; });
    openingWindows.removeIf([window](const QPointer<QWidget> &w) { return !w || w == window; });
    return opening;
}

void selectWholeText(QWidget *box)
{
    if (auto *edit = qobject_cast<QLineEdit *>(box))
        edit->selectAll();
    else if (auto *combo = qobject_cast<QComboBox *>(box); combo && combo->lineEdit())
        combo->lineEdit()->selectAll();
    else if (auto *spin = qobject_cast<QAbstractSpinBox *>(box))
        spin->selectAll();
}

} // namespace

void noteShownForEntering(QWidget *widget, const QEvent *event)
{
    if (!widget->isWindow() || event->spontaneous())
        return;
    takeOpening(widget);
    openingWindows.append(widget);
}

void noteFocusForEntering(QWidget *widget, const QFocusEvent *event)
{
    // A focus event that moves no keyboard (Qt sends a window being shown
    // one) enters nothing.
    if (event->type() != QEvent::FocusIn || widget != QApplication::focusWidget())
        return;
    const bool opening = takeOpening(widget->window());
    openingBox = opening && event->reason() == Qt::ActiveWindowFocusReason ? widget : nullptr;
}

bool enteringAtOpening(const QWidget *widget)
{
    return widget && openingBox == widget;
}

void selectTextEnteredAtOpening(QWidget *now)
{
    const QPointer<QWidget> box = std::exchange(openingBox, nullptr);
    if (box && box == now)
        selectWholeText(box);
}

} // namespace ui
