#include "private/OptionFocus.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFocusEvent>
#include <QList>
#include <QPointer>
#include <QRadioButton>

#include <utility>

namespace ui {

namespace {

// Windows shown whose keyboard has not come yet: its first place is the
// opening's.
QList<QPointer<QWidget>> opening;
// The widget the focus left last, until the focus comes into another.
QPointer<QWidget> lastLeft;

// The buttons of the group `button` stands in: its button group, or the
// option buttons beside it under the same parent (a framed group).
QList<QRadioButton *> groupOf(QRadioButton *button)
{
    QList<QRadioButton *> group;
    if (QButtonGroup *buttons = button->group()) {
        for (QAbstractButton *member : buttons->buttons()) {
            if (auto *option = qobject_cast<QRadioButton *>(member))
                group << option;
        }
        return group;
    }
    QWidget *parent = button->parentWidget();
    if (!parent)
        return {button};
    for (QRadioButton *option : parent->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly)) {
        if (!option->group() && option->autoExclusive() == button->autoExclusive())
            group << option;
    }
    return group;
}

bool takesKeyboard(const QRadioButton *option, const QWidget *window)
{
    return option->isEnabled() && option->isVisible() && option->focusPolicy() != Qt::NoFocus
        && option->window() == window;
}

// The button the group is entered on: its ticked one, none ticked its first.
QRadioButton *entryOf(const QList<QRadioButton *> &group, const QWidget *window)
{
    QRadioButton *first = nullptr;
    for (QRadioButton *option : group) {
        if (!takesKeyboard(option, window))
            continue;
        if (option->isChecked())
            return option;
        if (!first)
            first = option;
    }
    return first;
}

bool firstKeyboardOf(QWidget *window)
{
    opening.removeAll(nullptr);
    return opening.removeAll(window) > 0;
}

bool takeToTicked(QWidget *widget, const QFocusEvent *event, bool openingNow)
{
    const QPointer<QWidget> from = std::exchange(lastLeft, nullptr);
    auto *button = qobject_cast<QRadioButton *>(widget);
    if (!button || button->isChecked())
        return false;
    const QList<QRadioButton *> group = groupOf(button);
    // The ways in: the window's opening (a click ticks the button it lands
    // on), and Tab or Shift+Tab from outside the group.
    const Qt::FocusReason reason = event->reason();
    const bool byTab = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
    const bool wayIn = openingNow ? reason != Qt::MouseFocusReason : byTab && !group.contains(from.data());
    QRadioButton *entry = wayIn ? entryOf(group, button->window()) : nullptr;
    if (!entry || entry == button)
        return false;
    entry->setFocus(reason);
    return entry->hasFocus();
}

} // namespace

bool keyboardToTickedOption(QObject *watched, QEvent *event)
{
    if (!watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    switch (event->type()) {
    case QEvent::Show: {
        // Not the window coming back from the task bar.
        const Qt::WindowType type = widget->windowType();
        if (!event->spontaneous() && widget->isWindow() && (type == Qt::Window || type == Qt::Dialog)
            && !opening.contains(widget))
            opening << widget;
        return false;
    }
    case QEvent::FocusOut:
        lastLeft = widget;
        return false;
    case QEvent::FocusIn:
        // A focus event sent by hand (a dialog's at its show) gives no
        // keyboard.
        if (!widget->hasFocus())
            return false;
        return takeToTicked(widget, static_cast<QFocusEvent *>(event), firstKeyboardOf(widget->window()));
    default:
        return false;
    }
}

} // namespace ui
