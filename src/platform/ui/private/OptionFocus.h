#pragma once

class QEvent;
class QObject;

namespace ui {

// A group of option buttons takes the keyboard on its ticked button when it
// comes from outside the group by Tab or Shift+Tab, or with the window's
// opening; a group with none ticked takes it where Qt puts it. Moving
// inside the group (the arrow keys, Tab between its buttons) and the
// keyboard coming back to a button it left stay as they are. True where a
// focus event on its way was taken over so.
bool keyboardToTickedOption(QObject *watched, QEvent *event);

} // namespace ui
