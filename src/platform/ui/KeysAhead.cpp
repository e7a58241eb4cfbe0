#include "private/KeysAhead.h"

#include <QAbstractEventDispatcher>
#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>

namespace ui {

namespace {

// The bit the server sets in an event sent by a client.
constexpr uint8_t sentByClient = 0x80;
// A window the window manager never activates (another program in front)
// gets no keys held for it longer than this, in milliseconds.
constexpr int longestHold = 3000;

bool takesKeyboard(const QWidget *window)
{
    switch (window->windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Sheet:
        break;
    default:
        return false;
    }
    return !window->testAttribute(Qt::WA_ShowWithoutActivating)
        && !window->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus);
}

class KeysAhead : public QAbstractNativeEventFilter
{
public:
    // None where the program is on no X server. Made once, it lasts as long
    // as the program.
    static KeysAhead *instance()
    {
        static KeysAhead *const keys = [] {
            auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
            if (!x11 || !x11->connection())
                return static_cast<KeysAhead *>(nullptr);
            auto *made = new KeysAhead(x11->connection());
            qGuiApp->installNativeEventFilter(made);
            return made;
        }();
        return keys;
    }

    void opening(QWidget *window)
    {
        // Keys read from the server but not yet handed to a window would go
        // to the window before (or nowhere, once it is blocked): they are
        // the first held, and left out where they still come.
        held_ = inFlight_ + held_;
        takenOver_ += std::exchange(inFlight_, {});
        window_ = window;
        target_ = static_cast<xcb_window_t>(window->winId());
        holding_ = true;
        limit_.start(longestHold);
    }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        auto *event = static_cast<xcb_generic_event_t *>(message);
        const uint8_t type = event->response_type & ~sentByClient;
        if (type == XCB_FOCUS_IN) {
            auto *focus = reinterpret_cast<xcb_focus_in_event_t *>(event);
            if (holding_ && focus->event == target_ && focus->detail != XCB_NOTIFY_DETAIL_POINTER) {
                holding_ = false;
                handOn();
            }
            return false;
        }
        if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE)
            return false;
        auto *key = reinterpret_cast<xcb_key_press_event_t *>(event);
        if (event->response_type & sentByClient) {
            // One of the keys handed on, back for the program to read.
            if (underway_ > 0 && --underway_ == 0 && !holding_)
                handOn();
            inFlight_ << *key;
            return false;
        }
        if (holding_ && (!window_ || !window_->isVisible())) {
            holding_ = false;
            handOn();
        }
        if (!holding_ && underway_ == 0) {
            inFlight_ << *key;
            return false;
        }
        held_ << *key;
        if (!holding_)
            handOn();
        return true;
    }

    // A key read from the server reaches one of the program's windows:
    // true where it was taken over by a window opening meanwhile.
    bool reachedWindow(const QKeyEvent *event)
    {
        const uint8_t type = event->type() == QEvent::KeyPress ? XCB_KEY_PRESS : XCB_KEY_RELEASE;
        const auto same = [&](const xcb_key_press_event_t &key) {
            return (key.response_type & ~sentByClient) == type && key.detail == event->nativeScanCode()
                && key.time == xcb_timestamp_t(event->timestamp());
        };
        const auto takeUpTo = [&](QList<xcb_key_press_event_t> &keys) {
            const auto found = std::find_if(keys.begin(), keys.end(), same);
            if (found == keys.end())
                return false;
            keys.erase(keys.begin(), found + 1);
            return true;
        };
        return !takeUpTo(inFlight_) && takeUpTo(takenOver_);
    }

private:
    explicit KeysAhead(xcb_connection_t *connection) : connection_(connection)
    {
        // Waiting for the server, the program has read every key it had:
        // one not handed to a window by now went nowhere.
        QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, [this] {
            inFlight_.clear();
            takenOver_.clear();
        });
        limit_.setSingleShot(true);
        QObject::connect(&limit_, &QTimer::timeout, [this] {
            holding_ = false;
            // Keys sent to a window gone meanwhile never come back.
            underway_ = 0;
            handOn();
        });
    }

    // The keys held go to the window opening where it has the keyboard, or
    // to the window that has it now.
    void handOn()
    {
        if (held_.isEmpty())
            return;
        // The program reads a key as the window with its keyboard's, whichever
        // window of its own it was sent to.
        xcb_window_t to = target_;
        if (!window_ || !window_->isVisible()) {
            QWindow *focus = QGuiApplication::focusWindow();
            to = focus ? static_cast<xcb_window_t>(focus->winId()) : held_.first().event;
        }
        for (xcb_key_press_event_t key : std::exchange(held_, {})) {
            key.event = to;
            key.child = XCB_NONE;
            xcb_send_event(connection_, false, to, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&key));
            ++underway_;
        }
        xcb_flush(connection_);
        if (!holding_)
            limit_.start(longestHold);
    }

    xcb_connection_t *connection_;
    QPointer<QWidget> window_;
    xcb_window_t target_ = XCB_NONE;
    bool holding_ = false;
    QList<xcb_key_press_event_t> held_;
    // Read from the server and handed to the program, not yet to a window.
    QList<xcb_key_press_event_t> inFlight_;
    // Those of them a window opening took over.
    QList<xcb_key_press_event_t> takenOver_;
    int underway_ = 0;
    QTimer limit_;
};

// Which control took each key held down, by the key's place on the keyboard.
QHash<quint32, QPointer<QWidget>> &pressedIn()
{
    static QHash<quint32, QPointer<QWidget>> keys;
    return keys;
}

quint32 keyPlace(const QKeyEvent *event)
{
    return event->nativeScanCode() != 0 ? event->nativeScanCode() : quint32(event->key()) | 0x80000000u;
}

} // namespace

void noteShownForKeysAhead(QWidget *window)
{
    if (!window->isWindow() || !takesKeyboard(window))
        return;
    if (KeysAhead *keys = KeysAhead::instance())
        keys->opening(window);
}

bool keyTakenOver(const QKeyEvent *event)
{
    if (!event->spontaneous())
        return false;
    KeysAhead *keys = KeysAhead::instance();
    return keys && keys->reachedWindow(event);
}

bool releaseNotForIt(QWidget *start, const QKeyEvent *event)
{
    // Only the keyboard's own keys: a key the program sends it means.
    if (!event->spontaneous())
        return false;
    const quint32 place = keyPlace(event);
    if (event->type() == QEvent::KeyPress) {
        pressedIn().insert(place, start);
        return false;
    }
    if (event->type() != QEvent::KeyRelease)
        return false;
    const QPointer<QWidget> pressed = event->isAutoRepeat() ? pressedIn().value(place) : pressedIn().take(place);
    return pressed != start;
}

} // namespace ui
