/*
 * Records what reaches the program after a simulated click and tells it as one text, so that a
 * click without effect can be traced. witnessClick() empties the record, notes the target and
 * starts the clock; from then on an event filter on the application appends lines as Qt delivers
 * events. clickWitnessed() puts the present state in front of those lines and joins everything.
 * Both share one Witness, so a new click discards the record of the one before.
 */
#include "support/ClickWitness.h"

#include "support/WindowManager.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringList>
#include <QWidget>
#include <QWindow>

#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

namespace windowmanager {

namespace {

// Class and object name of anything in the record, such as QPushButton "ok". Null is allowed, so
// callers can pass focusWidget() or widgetAt() results unchecked.
QString named(const QObject *object)
{
    if (!object)
        return QStringLiteral("(none)");
    return QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(object->metaObject()->className()), object->objectName());
}

// Null when there is no application object or Qt does not run on X11. The connection belongs to Qt
// and must not be closed here.
xcb_connection_t *xConnection()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

QString rect(const QRect &r)
{
    // Position first, then size: QRect(10, 20, 300, 200) reads "10,20 300x200".
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The window as the program has it and as the X server shows it.
QString whereStands(QWidget *window)
{
    if (!window)
        return QStringLiteral("(gone)");
    // Both places are told because they can differ while a move or resize is still on its way
    // between the X server and the program.
    const std::optional<QRect> shown = onXServer(*window);
    return QStringLiteral("program %1, X server %2")
        .arg(rect(window->geometry()), shown ? rect(*shown) : QStringLiteral("(no answer)"));
}

// Where the widget aimed at stands on the screen, its parents' places in
// theirs, and for a view the line at the point and its rows' places.
QString aimedAt(QWidget *widget, const QPoint &screen)
{
    if (!widget)
        return QStringLiteral("(gone)");
    QStringList chain;
    // Runs from the widget outwards and stops before the window, whose place whereStands() tells.
    // Each geometry is relative to the parent, so the entry where a shift happened shows which
    // layout moved.
    for (QWidget *w = widget; w && !w->isWindow(); w = w->parentWidget())
        chain << QStringLiteral("%1 %2").arg(named(w), rect(w->geometry()));
    QString told = QStringLiteral("at %1 on the screen; %2")
                       .arg(rect(QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size())), chain.join(QStringLiteral(" in ")));
    // Starts at the parent and has no break: with nested scroll areas each one is told, the
    // innermost first.
    for (QWidget *p = widget->parentWidget(); p; p = p->parentWidget()) {
        auto *area = qobject_cast<QScrollArea *>(p);
        if (!area || !area->widget())
            continue;
        // The scroll values show whether the target was moved along with the content; the size
        // hints stand beside them because they bear on whether the bars are needed.
        told += QStringLiteral("; %1 scrolled to %2 of %3, its bars %4 %5, its content's least size %6x%7, hint %8x%9")
                    .arg(named(area))
                    .arg(area->verticalScrollBar()->value())
                    .arg(area->verticalScrollBar()->maximum())
                    .arg(area->verticalScrollBar()->isVisible() ? QStringLiteral("up-down shown") : QStringLiteral("up-down hidden"),
                         area->horizontalScrollBar()->isVisible() ? QStringLiteral("sideways shown") : QStringLiteral("sideways hidden"))
                    .arg(area->widget()->minimumSizeHint().width())
                    .arg(area->widget()->minimumSizeHint().height())
                    .arg(area->widget()->sizeHint().width())
                    .arg(area->widget()->sizeHint().height());
    }
    // Starts at the widget itself, since the target may be the view or its viewport, and stops at
    // the nearest view.
    for (QWidget *p = widget; p; p = p->parentWidget()) {
        if (auto *view = qobject_cast<QAbstractItemView *>(p)) {
            // indexAt() and visualRect() both count from the viewport's corner, not the view's, so
            // the screen point is mapped to the viewport.
            const QPoint local = view->viewport()->mapFromGlobal(screen);
            const QModelIndex index = view->indexAt(local);
            const QModelIndex current = view->currentIndex();
            QStringList rows;
            // Three rows are enough to show the row height and any offset. Without a model the
            // count is 0 and the body never touches it; without a current index the column is -1,
            // which max() turns into column 0.
            for (int row = 0; row < std::min(3, view->model() ? view->model()->rowCount() : 0); ++row)
                rows << rect(view->visualRect(view->model()->index(row, std::max(0, current.column()))));
            // A line of -1 means that no item lies at the point.
            told += QStringLiteral("; the view's line there %1 (at %2,%3 in it), its current %4,%5, rows %6, its vertical bar %7 of %8")
                        .arg(index.row())
                        .arg(local.x())
                        .arg(local.y())
                        .arg(current.row())
                        .arg(current.column())
                        .arg(rows.join(QStringLiteral(" / ")))
                        .arg(view->verticalScrollBar()->value())
                        .arg(view->verticalScrollBar()->maximum());
            break;
        }
    }
    return told;
}

// A QObject because only such an object can be an event filter.
class Witness : public QObject
{
public:
    QPoint at;
    // Guarded pointers, since the click itself may close and delete the window; both then read as
    // null and are told as "(gone)".
    QPointer<QWidget> window;
    QPointer<QWidget> target;
    QElapsedTimer since;
    QStringList seen;

    // What happens after a click taken matters no longer: the record keeps
    // the first few hundred lines.
    void note(const QString &line)
    {
        if (seen.size() < 300)
            seen << line;
    }

    // Runs before the watched object handles the event, so each line describes the state the event
    // met.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick: {
            // Qt hands a mouse event to the native window first and then to the widget, so one
            // press can appear more than once. A press seen only at the window never got as far as
            // a widget.
            if (!watched->isWidgetType() && !watched->isWindowType())
                break;
            const auto *mouse = static_cast<QMouseEvent *>(event);
            note(QStringLiteral("%1 ms: %2 to %3 at %4,%5")
                        .arg(since.elapsed())
                        .arg(event->type() == QEvent::MouseButtonPress     ? QStringLiteral("press")
                             : event->type() == QEvent::MouseButtonRelease ? QStringLiteral("release")
                                                                           : QStringLiteral("double click"),
                             named(watched))
                        .arg(mouse->globalPosition().x())
                        .arg(mouse->globalPosition().y()));
            // The places are taken again at the press, to compare with those noted when aiming: a
            // difference means that the target moved in between.
            if (event->type() == QEvent::MouseButtonPress)
                note(QStringLiteral("the window then: %1; the widget aimed at %2")
                            .arg(whereStands(window), aimedAt(target, at)));
            break;
        }
        case QEvent::LayoutRequest:
            // Only ancestors of the target count, as their layouts can move it. The type check
            // must come before the cast.
            if (watched->isWidgetType() && target && static_cast<QWidget *>(watched)->isAncestorOf(target))
                note(QStringLiteral("%1 ms: %2 lays itself out again").arg(since.elapsed()).arg(named(watched)));
            break;
        case QEvent::Move:
        case QEvent::Resize:
            // A window fails the last condition even if it holds the target, and falls to the
            // branch below, where its place is also compared with the X server's.
            if (watched->isWidgetType() && target && static_cast<QWidget *>(watched)->isAncestorOf(target)
                && !static_cast<QWidget *>(watched)->isWindow())
                note(QStringLiteral("%1 ms: %2 %3 to %4")
                            .arg(since.elapsed())
                            .arg(named(watched), event->type() == QEvent::Move ? QStringLiteral("moved")
                                                                               : QStringLiteral("resized"),
                                 rect(static_cast<QWidget *>(watched)->geometry())));
            else if (watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow())
                note(QStringLiteral("%1 ms: %2 %3, now %4")
                            .arg(since.elapsed())
                            .arg(named(watched), event->type() == QEvent::Move ? QStringLiteral("moved")
                                                                               : QStringLiteral("resized"),
                                 whereStands(static_cast<QWidget *>(watched))));
            break;
        case QEvent::Show:
        case QEvent::Hide:
            if (watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow())
                note(QStringLiteral("%1 ms: %2 %3")
                            .arg(since.elapsed())
                            .arg(event->type() == QEvent::Show ? QStringLiteral("shown") : QStringLiteral("hidden"),
                                 named(watched)));
            break;
        case QEvent::ActivationChange:
        case QEvent::FocusIn:
            if (watched->isWidgetType())
                note(QStringLiteral("%1 ms: %2 %3")
                            .arg(since.elapsed())
                            .arg(event->type() == QEvent::FocusIn ? QStringLiteral("focus to")
                                                                  : QStringLiteral("activation change of"),
                                 named(watched)));
            break;
        default:
            break;
        }
        // False lets the event go on to its receiver; true would swallow the very click being
        // observed.
        return false;
    }
};

Witness &witness()
{
    // Made and installed once, at the first call, so the application object must exist by then. It
    // is never deleted and keeps recording between clicks until the cap in note() is reached.
    static auto *one = [] {
        auto *w = new Witness;
        qApp->installEventFilter(w);
        return w;
    }();
    return *one;
}

QString pointer()
{
    xcb_connection_t *x = xConnection();
    if (!x)
        return QStringLiteral("(no X server)");
    // The root window of the first screen; the setup data belongs to the connection and is not
    // freed.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    // Waits for the server's answer. The reply is allocated with malloc, hence std::free as its
    // deleter.
    std::unique_ptr<xcb_query_pointer_reply_t, decltype(&std::free)> reply(
        xcb_query_pointer_reply(x, xcb_query_pointer(x, root), nullptr), &std::free);
    if (!reply)
        return QStringLiteral("(no answer)");
    // The child is the root's direct child under the pointer, 0 if there is none; where a window
    // manager wraps windows in frames, it is the frame. The mask holds modifier keys as well as
    // buttons: the left button alone reads 0x100, with Shift 0x101.
    return QStringLiteral("%1,%2 over X window 0x%3, buttons 0x%4")
        .arg(reply->root_x)
        .arg(reply->root_y)
        .arg(reply->child, 0, 16)
        .arg(reply->mask, 0, 16);
}

} // namespace

// Call this before the click is sent, or its first events are lost with the old record.
void witnessClick(QWidget &widget, const QPoint &screen)
{
    Witness &w = witness();
    w.at = screen;
    w.window = widget.window();
    w.target = &widget;
    w.seen.clear();
    w.since.start();
    w.seen << QStringLiteral("aimed with the window at %1; the widget aimed at %2")
                  .arg(whereStands(w.window), aimedAt(w.target, screen));
}

// Needs an earlier witnessClick(), which starts the clock read here. It leaves the record as it
// is, so it can be asked again.
QString clickWitnessed()
{
    Witness &w = witness();
    QStringList told;
    told << QStringLiteral("click at %1,%2, %3 ms ago; the pointer at %4")
                .arg(w.at.x())
                .arg(w.at.y())
                .arg(w.since.elapsed())
                .arg(pointer());
    told << QStringLiteral("the window now: %1; the widget aimed at %2").arg(whereStands(w.window), aimedAt(w.target, w.at));
    // Null where no widget of this program lies at the point, told as "(none)".
    QWidget *under = QApplication::widgetAt(w.at);
    told << QStringLiteral("under it: %1 in window %2").arg(named(under), named(under ? under->window() : nullptr));
    for (QWidget *p = under; p; p = p->parentWidget()) {
        if (auto *view = qobject_cast<QAbstractItemView *>(p)) {
            const QModelIndex index = view->indexAt(view->viewport()->mapFromGlobal(w.at));
            const QModelIndex current = view->currentIndex();
            told << QStringLiteral("the view's line there %1, its current line %2")
                        .arg(index.row())
                        .arg(current.row());
            break;
        }
    }
    told << QStringLiteral("active window %1, popup %2, modal %3, focus %4")
                .arg(named(QApplication::activeWindow()), named(QApplication::activePopupWidget()),
                     named(QApplication::activeModalWidget()), named(QApplication::focusWidget()));
    // The list also holds hidden windows, which are left out; one shown here may have covered the
    // target.
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->isVisible())
            told << QStringLiteral("shown: %1 at %2,%3 %4x%5")
                        .arg(named(top))
                        .arg(top->geometry().x())
                        .arg(top->geometry().y())
                        .arg(top->geometry().width())
                        .arg(top->geometry().height());
    }
    told << w.seen;
    return told.join(QStringLiteral("; "));
}

} // namespace windowmanager
