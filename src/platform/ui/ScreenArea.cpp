/*
 * Answers how much room a window has and how thick its frame is, and pulls a framed window back
 * inside that room once. keepFrameInsideScreen hangs a keeper on the window as child and event
 * filter; the keeper waits through show, move and resize events until the frame is known, then
 * fits the window with the same two measures callers get. The test values, where set, override
 * both measures.
 */
#include "ScreenArea.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace ui {

namespace {

QRect testArea;
std::optional<QMargins> testFrame;

// Title bar and edges together, where the window manager has not said yet.
constexpr int leastFrameHeight = 30;

// Null margins count as not framed yet, so a window that never gets a frame is never fitted.
bool frameKnown(const QWidget *window)
{
    if (!window->isVisible())
        return false;
    if (testFrame)
        return !testFrame->isNull();
    const QWindow *handle = window->windowHandle();
    return handle && !handle->frameMargins().isNull();
}

class FrameInsideScreen : public QObject
{
public:
    explicit FrameInsideScreen(QWidget *window) : QObject(window), window_(window)
    {
        setObjectName(name());
    }

    static QString name() { return QStringLiteral("frameInsideScreen"); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (watched == window_ && (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize))
            check();
        return false;
    }

    // After the events in hand: a form sizes itself as it is shown.
    void check()
    {
        // A burst of events ends in one timer; once the window is fitted, later events do nothing.
        if (done_ || pending_)
            return;
        pending_ = true;
        QTimer::singleShot(0, this, [this] {
            pending_ = false;
            // With done_ still false, the next show, move or resize tries again.
            if (done_ || !frameKnown(window_))
                return;
            // Set before fit(), whose own resize and move come back through eventFilter.
            done_ = true;
            fit();
        });
    }

private:
    void fit()
    {
        const QRect area = availableScreenArea(window_);
        const QMargins frame = windowFrame(window_);
        const QSize room(area.width() - frame.left() - frame.right(), area.height() - frame.top() - frame.bottom());
        const QSize size = window_->size();
        if (size.width() > room.width() || size.height() > room.height())
            window_->resize(std::min(size.width(), room.width()), std::min(size.height(), room.height()));
        const QRect framed = window_->geometry().marginsAdded(frame);
        // right() is left + width - 1, hence the + 1. In an area from 0 to 1399, a framed width of
        // 600 at 900 gives an upper bound of 800, so the window moves 100 to the left. The inner
        // max keeps the bounds in order, as std::clamp demands, and puts a window too wide for the
        // area at its left edge.
        const int x = std::clamp(framed.left(), area.left(), std::max(area.left(), area.right() + 1 - framed.width()));
        const int y = std::clamp(framed.top(), area.top(), std::max(area.top(), area.bottom() + 1 - framed.height()));
        if (x != framed.left() || y != framed.top())
            window_->move(window_->pos() + QPoint(x - framed.left(), y - framed.top()));
    }

    QWidget *window_;
    bool pending_ = false;
    bool done_ = false;
};

} // namespace

QRect availableScreenArea(const QWidget *window)
{
    if (testArea.isValid())
        return testArea;
    const QScreen *screen = window && window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1400, 680);
}

QMargins windowFrame(const QWidget *window)
{
    if (window && frameKnown(window)) {
        if (testFrame)
            return *testFrame;
        return window->windowHandle()->frameMargins();
    }
    const QStyle *style = window ? window->style() : nullptr;
    const int edge = style ? style->pixelMetric(QStyle::PM_DefaultFrameWidth) : 2;
    const int titleBar = style ? style->pixelMetric(QStyle::PM_TitleBarHeight) : 0;
    // With edge 2 and title bar 0 the top is max(2, 28) = 28, which with the bottom edge makes 30.
    return {edge, std::max(titleBar + edge, leastFrameHeight - edge), edge, edge};
}

void keepFrameInsideScreen(QWidget *window)
{
    if (!window)
        return;
    // The cast rests on the object name alone, so no other direct child may bear it. Finding the
    // first keeper again keeps its done_, and with it the single fitting.
    auto *keeper = static_cast<FrameInsideScreen *>(
        window->findChild<QObject *>(FrameInsideScreen::name(), Qt::FindDirectChildrenOnly));
    if (!keeper) {
        keeper = new FrameInsideScreen(window);
        window->installEventFilter(keeper);
    }
    keeper->check();
}

void setScreenForTest(const QRect &available, std::optional<QMargins> frame)
{
    testArea = available;
    testFrame = frame;
}

} // namespace ui
