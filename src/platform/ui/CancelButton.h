#pragma once

class QAbstractButton;

namespace ui {

// A button that cancels its form ("Abbrechen", "Abbruch": modal result 2,
// or the button Esc presses). Its click closes the form whatever the box
// the clerk is in holds: it neither leaves nor checks that box, and a mouse
// press on it does not take the focus from the box, which would leave it.
// What the cancel keeps is the form's close's to say (Form::done).
void markAsCancel(QAbstractButton *button);
bool isCancel(const QAbstractButton *button);

} // namespace ui
