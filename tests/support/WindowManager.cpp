#include "support/WindowManager.h"

#include <QGuiApplication>
#include <QRect>

#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

namespace windowmanager {

namespace {

xcb_connection_t *connection()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

template<typename Reply>
using Answer = std::unique_ptr<Reply, decltype(&std::free)>;

template<typename Reply>
Answer<Reply> answer(Reply *reply)
{
    return Answer<Reply>(reply, &std::free);
}

} // namespace

bool placed(QWidget &widget)
{
    QWidget *window = widget.window();
    const QWindow *handle = window->windowHandle();
    xcb_connection_t *x = connection();
    if (!x || !window->isVisible() || !handle || !handle->isExposed() || handle->frameMargins().isNull())
        return false;
    const auto id = xcb_window_t(window->winId());
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const auto at = answer(xcb_translate_coordinates_reply(x, xcb_translate_coordinates(x, id, root, 0, 0), nullptr));
    const auto size = answer(xcb_get_geometry_reply(x, xcb_get_geometry(x, id), nullptr));
    return at && size && QRect(at->dst_x, at->dst_y, size->width, size->height) == window->geometry();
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
