#pragma once

class QKeyEvent;
class QWidget;

namespace ui {

// Keys typed ahead while a window opens. The X server sends the keys to the
// window that has its keyboard; one the program shows gets it only once the
// window manager has made it active, and the keys typed meanwhile reach the
// window before it (or nothing, where a modal one blocks it). From the
// moment the program shows a window that takes the keyboard until it has
// it, the keys typed are held as the server sent them and then handed to
// it in the order typed; keys that come while they are on their way wait
// behind them. A window that never takes the keyboard gets them where the
// keyboard is then. Elsewhere than on an X server nothing is held.
void noteShownForKeysAhead(QWidget *window);
// A key on its way to one of the program's windows: true where a window
// opening meanwhile took it over, and it goes there instead.
bool keyTakenOver(const QKeyEvent *event);

// A key is let go where it was pressed: the release of a key whose press
// another control or window took (the key that closed a message, the Tab
// that came in, a shortcut's letter) reaches nothing. `start` is the
// control a key event of the keyboard starts at; true when the release is
// not for it.
bool releaseNotForIt(QWidget *start, const QKeyEvent *event);

} // namespace ui
