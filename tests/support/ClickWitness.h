#pragma once

// What became of a click of the X server's mouse: every mouse event and
// every window shown in the program from the click on, the pointer as the
// X server has it, and what stands under it, told as one text for a case
// that finds the click not taken.

#include <QPoint>
#include <QString>

class QWidget;

namespace windowmanager {

// Starts a new record at the click about to go to that point of the screen,
// aimed at the widget.
void witnessClick(QWidget &widget, const QPoint &screen);

// What was recorded since the last click, and what stands there now.
QString clickWitnessed();

} // namespace windowmanager
