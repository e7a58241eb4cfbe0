#pragma once

class QWidget;

namespace ui {

// The focus moved to `now`: a control left without moving the focus and
// now left for real (or the focus gone elsewhere in its window) is left
// again the next time.
void noteFocusMovedForLeave(QWidget *now);
// What a leave wrote was undone (a close refused or rolled back): the next
// close, print or move leaves the control again.
void forgetLeftControl();
// leaveFocusedControl for a close (leavingToClose).
bool leaveToClose(QWidget *window);

} // namespace ui
