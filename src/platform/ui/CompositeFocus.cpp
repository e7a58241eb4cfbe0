/*
 * Turns the focus events of several watched widgets into one pair of callbacks for the control
 * they belong to. The filter remembers in inside_ whether an entry was reported, so a further
 * FocusIn among the parts reports nothing.
 */
#include "CompositeFocus.h"

#include "DataControls.h"
#include "DataLink.h"

#include <QApplication>
#include <QFocusEvent>
#include <QWidget>

namespace ui {

CompositeFocus::CompositeFocus(QWidget *control, std::function<void()> entered, std::function<void()> exited)
    : QObject(control), control_(control), entered_(std::move(entered)), exited_(std::move(exited))
{
}

void CompositeFocus::watch(QWidget *part)
{
    part->installEventFilter(this);
}

bool CompositeFocus::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn && !inside_) {
        inside_ = true;
        entered_();
    } else if (event->type() == QEvent::FocusOut && inside_) {
        // The application already names the widget the focus goes to.
        QWidget *next = QApplication::focusWidget();
        if (leavesForGood(static_cast<QFocusEvent *>(event)) && !(next && control_->isAncestorOf(next))) {
            inside_ = false;
            // inside_ has fallen by now even where exited_ is held back, so the next FocusIn
            // counts as an entry again.
            if (!leftAlready(control_))
                exited_();
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace ui
