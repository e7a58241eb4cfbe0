#pragma once

#include <QMargins>
#include <QRect>

#include <optional>

class QWidget;

namespace ui {

// The free area of the window's screen, without task bars (the primary
// screen's for no window).
QRect availableScreenArea(const QWidget *window);

// What the window's frame adds around its content: the window manager's
// frame once it has framed the window; before that a guess from the style
// that leaves at least 30 pixels for the title bar and the frame's edges.
QMargins windowFrame(const QWidget *window);

// Once the window manager has framed the window, its frame is kept inside
// the screen's free area: the window is made smaller and moved as far as
// needed, once, so that a window sized by the guess does not reach under a
// task bar. Where the clerk moves it afterwards is his affair.
void keepFrameInsideScreen(QWidget *window);

// For tests: every screen has this free area (an invalid one: the real
// area), and every shown window this frame (null margins: the window
// manager has given none yet; nullopt: the real frames).
void setScreenForTest(const QRect &available, std::optional<QMargins> frame);

} // namespace ui
