/*
 * Compares what Qt believes about a window with what the X server reports, so that a test acts
 * only once both agree. The server's answers are fetched synchronously over Qt's own xcb
 * connection; laidOut() builds on placed(), which builds on onXServer(). Without an X11 connection
 * these checks yield false or no rectangle.
 */
#include "support/WindowManager.h"

#include <QGuiApplication>
#include <QRect>
#include <QtCore/qtestsupport_core.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <xcb/xcb.h>

namespace windowmanager {

namespace {

xcb_connection_t *connection()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// xcb hands over replies allocated with malloc, so the caller must release them with free; a
// failed request gives null, which callers test.
template<typename Reply>
using Answer = std::unique_ptr<Reply, decltype(&std::free)>;

template<typename Reply>
Answer<Reply> answer(Reply *reply)
{
    return Answer<Reply>(reply, &std::free);
}

// Counts what lays out or moves a widget of one window.
class LayoutWatch : public QObject
{
public:
    explicit LayoutWatch(QWidget *window) : window_(window) { qApp->installEventFilter(this); }
    ~LayoutWatch() override { qApp->removeEventFilter(this); }

    int seen = 0;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::LayoutRequest:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            // The filter sits on the application and sees every object's events, hence the type
            // check before the cast.
            if (watched->isWidgetType() && static_cast<QWidget *>(watched)->window() == window_)
                ++seen;
            break;
        default:
            break;
        }
        return false;
    }

private:
    QWidget *window_;
};

} // namespace

bool laidOut(QWidget &widget)
{
    QWidget *window = widget.window();
    LayoutWatch watch(window);
    return QTest::qWaitFor(
        [&] {
            if (!placed(widget))
                return false;
            // One more round of what the window posted itself; done where
            // it laid out or moved nothing.
            watch.seen = 0;
            QApplication::sendPostedEvents();
            // User input stays queued, so waiting here doesn't consume a test's keys or clicks.
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            return watch.seen == 0 && placed(widget);
        },
        10000);
}

std::optional<QRect> onXServer(QWidget &window)
{
    xcb_connection_t *x = connection();
    // winId() would create a native window where none exists yet.
    if (!x || !window.testAttribute(Qt::WA_WState_Created))
        return std::nullopt;
    const auto id = xcb_window_t(window.winId());
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    // The window's own origin, inside the frame: framed at 100,100 with margins 4 and 24, it gives
    // 104,124, as geometry() does.
    const auto at = answer(xcb_translate_coordinates_reply(x, xcb_translate_coordinates(x, id, root, 0, 0), nullptr));
    const auto size = answer(xcb_get_geometry_reply(x, xcb_get_geometry(x, id), nullptr));
    if (!at || !size)
        return std::nullopt;
    return QRect(at->dst_x, at->dst_y, size->width, size->height);
}

bool placed(QWidget &widget)
{
    QWidget *window = widget.window();
    const QWindow *handle = window->windowHandle();
    if (!window->isVisible() || !handle || !handle->isExposed() || handle->frameMargins().isNull())
        return false;
    // An empty optional never equals a rectangle, so no answer means not placed.
    return onXServer(*window) == window->geometry();
}

bool hasKeyboard(QWidget &window)
{
    xcb_connection_t *x = connection();
    if (!x)
        return false;
    const auto focus = answer(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));
    return focus && focus->focus == xcb_window_t(window.window()->winId());
}

} // namespace windowmanager
