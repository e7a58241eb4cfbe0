#pragma once

class QEvent;
class QFocusEvent;
class QObject;
class QWidget;

namespace ui {

// The focus moved from `old` to `now`: a control left without moving the
// focus and now left for real (or the focus gone elsewhere in its window)
// is left again the next time. The menu bar taking the keyboard and a menu
// shown move nothing: the box stays the clerk's, and is left when the
// focus goes on from the bar to another control.
void noteFocusMovedForLeave(QWidget *old, QWidget *now);

// A focus event on its way to `widget`: the keyboard coming back into its
// window, wherever it went (enteredWithoutLeaving), brings the box with it
// into sight where it is out of sight.
// The keyboard coming back with its window waits a moment for the click
// that may have brought the window: a click, or the wheel, in the window
// before then leaves the form where it is; a key, at once or after such a
// click that left the keyboard in the box, brings the box into sight before
// it lands (noteInputForSight).
void noteFocusEvent(QWidget *widget, const QFocusEvent *event);
// An input event on its way to `receiver` (a window, or a widget in it).
void noteInputForSight(QObject *receiver, const QEvent *event);

// The box of a lookup running now (LookupHold): the focus going leaves it
// as it is.
bool heldForLookup(const QWidget *control);

// Esc in a menu of a menu bar closes it and gives the keyboard back to the
// box the clerk is in, as if the menu had never opened.
void installMenuEscape();

} // namespace ui
