#pragma once

namespace ui {

// The program's look: Qt's Fusion style, with the focus shown on every kind
// of control whenever it has the focus, not only after the Tab key (a clerk
// who clicks into a field or presses Enter must see where typing goes). It
// draws with one palette for each set of colours and gives one icon for each
// standard picture, so that what it keeps in the pixmap cache for a form
// serves the next one rather than staying behind when the form closes.
void installProgramStyle();

} // namespace ui
