/*
 * Keeps the actions running on a thread as a chain of nested objects, with the messages already
 * shown stored at the root of joined ones. The constructor puts an action on the chain and the
 * destructor takes it off, so actions must end in the reverse order of their start. A Suspension
 * empties the chain for a modal form; the outermost action in that form hands its messages to the
 * waiting one when it ends.
 */
#include "Action.h"

#include "DataControls.h"
#include "FormCore.h"

namespace ui {

namespace {

thread_local Action *innermost = nullptr;
// The action waiting around the modal form that runs now.
thread_local Action *waiting = nullptr;

} // namespace

Action::Action(QWidget *window, bool leave) : window_(window ? window->window() : nullptr)
{
    outer_ = innermost;
    around_ = outer_ ? nullptr : waiting;
    for (Action *action = outer_; action && !joined_; action = action->outer_)
        joined_ = action->window_ == window_;
    innermost = this;
    if (joined_ || !window_)
        return;
    if (FormCore *form = FormCore::of(window_))
        form->takeSoonStores();
    if (leave)
        left_ = leaveFocusedControl(window_);
}

Action::~Action()
{
    innermost = outer_;
    if (joined_ || !around_)
        return;
    // What the form's actions said, the action that showed it has said.
    Action *outer = around_->root();
    for (const QString &text : std::as_const(said_)) {
        if (!outer->said_.contains(text))
            outer->said_ << text;
    }
}

Action *Action::current()
{
    return innermost;
}

Action *Action::root()
{
    Action *action = this;
    while (action->joined_ && action->outer_)
        action = action->outer_;
    return action;
}

bool Action::alreadySaid(const QString &text)
{
    Action *outer = root();
    if (outer->said_.contains(text))
        return true;
    outer->said_ << text;
    return false;
}

Action::Suspension::Suspension() : innermost_(innermost), waiting_(waiting)
{
    // With no action running, the one already waiting further out stays the receiver of the
    // messages.
    if (innermost)
        waiting = innermost;
    innermost = nullptr;
}

Action::Suspension::~Suspension()
{
    innermost = innermost_;
    waiting = waiting_;
}

} // namespace ui
