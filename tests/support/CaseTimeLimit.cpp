#include "support/CaseTimeLimit.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QStringList>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::seconds;

seconds limit(600);
// How long the case has after that to end.
seconds grace(120);
// When ctest ends the program, less a moment for the stop itself to be
// heard. None when it was started by hand.
std::optional<Clock::time_point> programEnd;

std::atomic<int> currentCase{0};
// The case whose limit was said, and the one whose failure was recorded.
std::atomic<int> saidCase{0};
int failedCase = 0;

seconds fromEnvironment(const char *name, seconds fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? seconds(value) : fallback;
}

// At once, from the watching thread: the case's own thread may never come
// back to say anything.
void say(const std::string &line)
{
    std::fprintf(stderr, "[ TIMEOUT  ] %s\n", line.c_str());
    std::fflush(stderr);
}

QString described(QWidget *window)
{
    if (auto *box = qobject_cast<QMessageBox *>(window))
        return QStringLiteral("message box \"%1\"").arg(box->text());
    return QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(window->metaObject()->className()), window->windowTitle());
}

// In the case's own thread, inside whatever event loop it waits in.
void closeWhatIsLeftOpen(int number, const std::string &passed)
{
    if (number != currentCase || failedCase == number)
        return;
    QList<QWidget *> open;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && (window->isModal() || window->windowType() == Qt::Popup))
            open << window;
    }
    QStringList names;
    for (QWidget *window : std::as_const(open))
        names << described(window);
    failedCase = number;
    ADD_FAILURE() << passed << "; left open: "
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
        const Clock::time_point begun = Clock::now();
        Clock::time_point due = begun + limit;
        Clock::time_point end = due + grace;
        const std::string name = std::string(info.test_suite_name()) + '.' + info.name();
        passed_ = name + " ran past its time limit of " + std::to_string(limit.count()) + " s";
        // Where ctest's time ends first, the case runs up to that end and no
        // further; there is no time left for the cases after it anyway.
        const bool programEndsFirst = programEnd && *programEnd <= due;
        if (programEndsFirst) {
            due = std::max(begun, *programEnd);
            passed_ = name + " ran past the time the program had left under ctest ("
                      + std::to_string(std::chrono::duration_cast<seconds>(due - begun).count()) + " s for this case)";
        } else if (programEnd) {
            end = std::min(end, *programEnd);
        }
        watcher_ = std::thread([this, number, due, end, programEndsFirst, passed = passed_] {
            std::unique_lock lock(mutex_);
            if (ended_.wait_until(lock, due, [this] { return !running_; }))
                return;
            if (programEndsFirst) {
                say(passed + ": the program stops");
                std::_Exit(1);
            }
            say(passed);
            saidCase = number;
            QMetaObject::invokeMethod(qApp, [number, passed] { closeWhatIsLeftOpen(number, passed); },
                                      Qt::QueuedConnection);
            if (ended_.wait_until(lock, end, [this] { return !running_; }))
                return;
            say(passed + " and did not end once what it left open was closed: the program stops");
            std::_Exit(1);
        });
    }

    // Before the result is printed: a case that came back past its limit
    // without letting its event loop run fails here.
    void OnTestEnd(const testing::TestInfo &) override
    {
        stop();
        const int number = currentCase;
        if (saidCase == number && failedCase != number) {
            failedCase = number;
            ADD_FAILURE() << passed_;
        }
        ++currentCase;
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
    std::string passed_;
};

} // namespace

testing::TestEventListener *caseTimeLimit(seconds caseLimit)
{
    limit = fromEnvironment("RAZAZU_CASE_LIMIT", caseLimit);
    grace = fromEnvironment("RAZAZU_CASE_GRACE", grace);
    const seconds programTime = fromEnvironment("RAZAZU_TEST_TIMEOUT", seconds(0));
    if (programTime > seconds(0))
        programEnd = Clock::now() + programTime - std::min(seconds(5), std::max(seconds(1), programTime / 20));
    return new CaseTimeLimit;
}
