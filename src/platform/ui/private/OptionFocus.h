#pragma once

class QEvent;
class QObject;

namespace ui {

// A group of option buttons is one Tab stop (Qt's exclusive groups): it
// takes the keyboard on its ticked button, none ticked on its first, when
// it comes from outside the group by Tab or Shift+Tab, or with the
// window's opening. Moving inside the group (the arrow keys, which tick as
// they go) and the keyboard coming back to a button it left stay as they
// are. True where a focus event on its way was taken over so.
bool keyboardToTickedOption(QObject *watched, QEvent *event);

} // namespace ui
