#include "WaitNotice.h"
#include "Application.h"
#include "WordLines.h"

#include "platform/db/WaitTurning.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QThread>
#include <QWidget>
#include <QWindow>

namespace ui {

WaitNotice::WaitNotice(const QString &text) : window_(std::make_unique<QWidget>(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint))
{
    window_->setObjectName(name());
    window_->setWindowTitle(programTitle());
    // A path in the words breaks only between its folders.
    auto *label = new WordLinesLabel(text, qMax(312, window_->fontMetrics().averageCharWidth() * 60), window_.get());
    label->setObjectName(QStringLiteral("text"));
    auto *layout = new QHBoxLayout(window_.get());
    layout->setContentsMargins(24, 16, 24, 16);
    layout->addWidget(label);
    window_->setMinimumWidth(360);
    window_->adjustSize();
    if (QScreen *screen = QGuiApplication::primaryScreen())
        window_->move(screen->availableGeometry().center() - window_->rect().center());
    window_->show();
    // What is painted before the window manager has put the window on the
    // screen never reaches it: the note waits for that, a moment at most.
    const QDeadlineTimer mapped(1000);
    while (!window_->windowHandle()->isExposed() && !mapped.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(5);
    }
    window_->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // The waits of the store keep it painted (a logon, a held file, a long
    // change of a table), none of which comes back to the event loop.
    turning_ = std::make_unique<db::WaitTurning>(
        [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
}

WaitNotice::~WaitNotice() = default;

QString WaitNotice::name()
{
    return QStringLiteral("waitNotice");
}

} // namespace ui
