#include "support/ClickWitness.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QStringList>
#include <QWidget>
#include <QWindow>

#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

namespace windowmanager {

namespace {

QString named(const QObject *object)
{
    if (!object)
        return QStringLiteral("(none)");
    return QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(object->metaObject()->className()), object->objectName());
}

class Witness : public QObject
{
public:
    QPoint at;
    QElapsedTimer since;
    QStringList seen;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick: {
            if (!watched->isWidgetType() && !watched->isWindowType())
                break;
            const auto *mouse = static_cast<QMouseEvent *>(event);
            seen << QStringLiteral("%1 ms: %2 to %3 at %4,%5")
                        .arg(since.elapsed())
                        .arg(event->type() == QEvent::MouseButtonPress     ? QStringLiteral("press")
                             : event->type() == QEvent::MouseButtonRelease ? QStringLiteral("release")
                                                                           : QStringLiteral("double click"),
                             named(watched))
                        .arg(mouse->globalPosition().x())
                        .arg(mouse->globalPosition().y());
            break;
        }
        case QEvent::Show:
        case QEvent::Hide:
            if (watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow())
                seen << QStringLiteral("%1 ms: %2 %3")
                            .arg(since.elapsed())
                            .arg(event->type() == QEvent::Show ? QStringLiteral("shown") : QStringLiteral("hidden"),
                                 named(watched));
            break;
        case QEvent::ActivationChange:
        case QEvent::FocusIn:
            if (watched->isWidgetType())
                seen << QStringLiteral("%1 ms: %2 %3")
                            .arg(since.elapsed())
                            .arg(event->type() == QEvent::FocusIn ? QStringLiteral("focus to")
                                                                  : QStringLiteral("activation change of"),
                                 named(watched));
            break;
        default:
            break;
        }
        return false;
    }
};

Witness &witness()
{
    static auto *one = [] {
        auto *w = new Witness;
        qApp->installEventFilter(w);
        return w;
    }();
    return *one;
}

QString pointer()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *x = x11 ? x11->connection() : nullptr;
    if (!x)
        return QStringLiteral("(no X server)");
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    std::unique_ptr<xcb_query_pointer_reply_t, decltype(&std::free)> reply(
        xcb_query_pointer_reply(x, xcb_query_pointer(x, root), nullptr), &std::free);
    if (!reply)
        return QStringLiteral("(no answer)");
    return QStringLiteral("%1,%2 over X window 0x%3, buttons 0x%4")
        .arg(reply->root_x)
        .arg(reply->root_y)
        .arg(reply->child, 0, 16)
        .arg(reply->mask, 0, 16);
}

} // namespace

void witnessClick(const QPoint &screen)
{
    Witness &w = witness();
    w.at = screen;
    w.seen.clear();
    w.since.start();
}

QString clickWitnessed()
{
    Witness &w = witness();
    QStringList told;
    told << QStringLiteral("click at %1,%2, %3 ms ago; the pointer at %4")
                .arg(w.at.x())
                .arg(w.at.y())
                .arg(w.since.elapsed())
                .arg(pointer());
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
