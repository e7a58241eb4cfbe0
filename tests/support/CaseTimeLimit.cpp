#include "support/CaseTimeLimit.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace {

// Far beyond what the longest case takes on a busy machine, and well
// within ctest's limit for the whole program (or its share of it).
std::chrono::minutes limit(10);
// How long the case has after that to end.
constexpr std::chrono::minutes grace(2);

std::atomic<int> currentCase{0};

QString described(QWidget *window)
{
    if (auto *box = qobject_cast<QMessageBox *>(window))
        return QStringLiteral("message box \"%1\"").arg(box->text());
    return QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(window->metaObject()->className()), window->windowTitle());
}

// In the case's own thread, inside whatever event loop it waits in.
void closeWhatIsLeftOpen(int number)
{
    if (number != currentCase)
        return;
    QList<QWidget *> open;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && (window->isModal() || window->windowType() == Qt::Popup))
            open << window;
    }
    QStringList names;
    for (QWidget *window : std::as_const(open))
        names << described(window);
    ADD_FAILURE() << "the case ran past its time limit of " << limit.count() << " minutes; left open: "
                  << (names.isEmpty() ? QStringLiteral("nothing") : names.join(QStringLiteral(", "))).toStdString();
    for (QWidget *window : std::as_const(open)) {
        if (auto *dialog = qobject_cast<QDialog *>(window))
            dialog->reject();
        else
            window->close();
    }
}

class CaseTimeLimit : public testing::EmptyTestEventListener
{
public:
    ~CaseTimeLimit() override { stop(); }

    void OnTestStart(const testing::TestInfo &info) override
    {
        stop();
        const int number = ++currentCase;
        {
            const std::lock_guard lock(mutex_);
            running_ = true;
        }
        watcher_ = std::thread([this, number, name = std::string(info.test_suite_name()) + '.' + info.name()] {
            std::unique_lock lock(mutex_);
            if (ended_.wait_for(lock, limit, [this] { return !running_; }))
                return;
            QMetaObject::invokeMethod(qApp, [number] { closeWhatIsLeftOpen(number); }, Qt::QueuedConnection);
            if (ended_.wait_for(lock, grace, [this] { return !running_; }))
                return;
            std::fprintf(stderr, "%s ran past its time limit and did not end once what it left open was closed\n", name.c_str());
            std::fflush(stderr);
            std::_Exit(1);
        });
    }

    void OnTestEnd(const testing::TestInfo &) override
    {
        ++currentCase;
        stop();
    }

private:
    void stop()
    {
        {
            const std::lock_guard lock(mutex_);
            running_ = false;
        }
        ended_.notify_all();
        if (watcher_.joinable())
            watcher_.join();
    }

    std::mutex mutex_;
    std::condition_variable ended_;
    bool running_ = false;
    std::thread watcher_;
};

} // namespace

testing::TestEventListener *caseTimeLimit(std::chrono::minutes minutes)
{
    limit = minutes;
    return new CaseTimeLimit;
}
