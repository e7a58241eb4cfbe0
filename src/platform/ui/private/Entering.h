#pragma once

class QEvent;
class QFocusEvent;
class QWidget;

namespace ui {

// The keyboard entering a one-line box with its window's opening (the
// window's first activation since it was shown) enters it as Tab does: the
// box holds its whole text selected, so that the first key replaces it. A
// window coming back (another window, a message, a lookup closed) leaves
// its box as the clerk left it, cursor and selection; a click puts the
// cursor where it went.

// A Show event on its way to a widget: a window shown by the program opens
// anew, one restored by the window system comes back.
void noteShownForEntering(QWidget *widget, const QEvent *event);
// A focus event on its way to `widget`.
void noteFocusForEntering(QWidget *widget, const QFocusEvent *event);
// The focus event on its way to `widget` (noted) brings the keyboard with
// its window's opening: no click brought the window back.
bool enteringAtOpening(const QWidget *widget);
// The focus has moved to `now`, its focus event handled.
void selectTextEnteredAtOpening(QWidget *now);

} // namespace ui
