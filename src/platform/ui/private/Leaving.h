#pragma once

class QWidget;

namespace ui {

// The focus moved to `now`: a control left without moving the focus and
// now left for real (or the focus gone elsewhere in its window) is left
// again the next time.
void noteFocusMovedForLeave(QWidget *now);

} // namespace ui
