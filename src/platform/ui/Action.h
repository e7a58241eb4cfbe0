#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>

namespace ui {

// One thing the clerk does to a form that reads, moves or stores its
// records: closing it (however it closes), a menu item, a button, Enter on
// the default button, a lookup's key, a record move.
//
// The first action on a window leaves the box or the open grid cell the
// clerk is in, once (leaveFocusedControl): what leaving it computes, takes
// over or checks is there before the action reads anything, and what it
// would store waits for the form's next store, which stores it in its own
// write group (FormCore::postLeftRecords): the close's posts, a print's, a
// transfer's, a record move. An action begun inside one on the same window
// joins it and leaves nothing again.
//
// An action says a refusal once: an error, warning or information the clerk
// has been shown in it is not shown again in the same action. What a modal
// form shown by an action said counts for the rest of that action (a line
// form closed despite a refused write: its message is not said again by the
// recount after it).
class Action
{
public:
    // leave: false for an action that opens on what is typed and leaves
    // the box as it is (a lookup). No window: an action of no form (a line
    // button's work around the line form it shows), which leaves nothing.
    explicit Action(QWidget *window, bool leave = true);
    ~Action();
    Action(const Action &) = delete;
    Action &operator=(const Action &) = delete;

    // The box was left, or held no text it refuses: the action may go on.
    // False: the clerk has been told (or will be, once) and is back in the
    // box.
    bool left() const { return left_; }

    // The innermost action running on this thread, nullptr when none (a
    // modal form shown by an action runs its own).
    static Action *current();
    // Shown in this action already? Remembers it otherwise.
    bool alreadySaid(const QString &text);

    // While a modal form runs its own event loop, the actions around it
    // wait: what the clerk does in the form are actions of their own.
    class Suspension
    {
    public:
        Suspension();
        ~Suspension();
        Suspension(const Suspension &) = delete;
        Suspension &operator=(const Suspension &) = delete;

    private:
        Action *innermost_;
        Action *waiting_;
    };

private:
    Action *root();

    QPointer<QWidget> window_;
    Action *outer_ = nullptr;
    // The action around the modal form this one runs in, if any.
    Action *around_ = nullptr;
    bool joined_ = false;
    bool left_ = true;
    QStringList said_;
};

} // namespace ui
