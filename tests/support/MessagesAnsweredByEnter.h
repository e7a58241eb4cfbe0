#pragma once

// Every message box that comes up on a desktop with a window manager,
// answered with a real Enter once it has the keyboard and the clerk is
// ready (he has let go the key he held, say), as the clerk answers it: the
// key held down a moment, while the program goes on, so that the window
// manager has given the window beneath the keyboard back before Enter is
// let go. The texts said, in order. One that comes back again and again is
// closed past the keyboard after the third, so that the test ends.

#include "support/WindowManager.h"

#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QStringList>
#include <QTimer>

#include <functional>

class MessagesAnsweredByEnter
{
public:
    explicit MessagesAnsweredByEnter(std::function<bool()> ready = [] { return true; })
    {
        QObject::connect(&timer_, &QTimer::timeout, [this, ready = std::move(ready)] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || seen_.contains(box) || !windowmanager::active(*box) || !windowmanager::hasKeyboard(*box)
                || !ready() || enter_.state() != QProcess::NotRunning)
                return;
            seen_ << box;
            said << box->text();
            if (said.size() <= 3)
                enter_.start(QStringLiteral("xdotool"), {QStringLiteral("keydown"), QStringLiteral("Return"),
                                                         QStringLiteral("sleep"), QStringLiteral("0.3"),
                                                         QStringLiteral("keyup"), QStringLiteral("Return")});
            else
                box->reject();
        });
        timer_.start(5);
    }
    ~MessagesAnsweredByEnter() { enter_.waitForFinished(10000); }
    MessagesAnsweredByEnter(const MessagesAnsweredByEnter &) = delete;
    MessagesAnsweredByEnter &operator=(const MessagesAnsweredByEnter &) = delete;

    // The last Enter let go.
    bool answered() const { return enter_.state() == QProcess::NotRunning; }

    QStringList said;

private:
    QList<QPointer<QMessageBox>> seen_;
    QProcess enter_;
    QTimer timer_;
};
