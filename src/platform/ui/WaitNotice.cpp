#include "WaitNotice.h"
#include "Application.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QWidget>

namespace ui {

WaitNotice::WaitNotice(const QString &text) : window_(std::make_unique<QWidget>(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint))
{
    window_->setObjectName(name());
    window_->setWindowTitle(programTitle());
    auto *label = new QLabel(text, window_.get());
    label->setObjectName(QStringLiteral("text"));
    label->setWordWrap(true);
    auto *layout = new QHBoxLayout(window_.get());
    layout->setContentsMargins(24, 16, 24, 16);
    layout->addWidget(label);
    window_->setMinimumWidth(360);
    window_->adjustSize();
    if (QScreen *screen = QGuiApplication::primaryScreen())
        window_->move(screen->availableGeometry().center() - window_->rect().center());
    window_->show();
    window_->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

WaitNotice::~WaitNotice() = default;

QString WaitNotice::name()
{
    return QStringLiteral("waitNotice");
}

} // namespace ui
