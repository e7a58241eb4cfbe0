#include "FatalNotice.h"

#include <QByteArray>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <signal.h>
#include <unistd.h>

namespace sys {

// Named, so that a unity batch sharing the file's anonymous namespace
// meets no second writeAll.
namespace fatalnotice {

struct Fatal
{
    int signal;
    const char *name;
};

constexpr Fatal fatals[] = {
    {SIGSEGV, "Speicherzugriffsfehler"}, {SIGBUS, "Busfehler"}, {SIGFPE, "Rechenfehler"},
    {SIGILL, "ungültiger Befehl"},       {SIGABRT, "Abbruch"},
};
constexpr int fatalCount = int(sizeof fatals / sizeof *fatals);

// Made before any fault: a signal handler may only write what is ready.
QByteArray notices[fatalCount];
QByteArray uncaughtNotice;

// A stack overflow leaves no room on the stack for the handler: it runs on
// a stack of its own.
constexpr std::size_t faultStackSize = 64 * 1024;
alignas(16) char faultStack[faultStackSize];

void writeAll(const QByteArray &text)
{
    const char *rest = text.constData();
    qsizetype left = text.size();
    while (left > 0) {
        const ssize_t written = ::write(STDERR_FILENO, rest, size_t(left));
        if (written <= 0)
            return;
        rest += written;
        left -= written;
    }
}

extern "C" void onFatalSignal(int signal)
{
    for (int i = 0; i < fatalCount; ++i) {
        if (fatals[i].signal == signal)
            writeAll(notices[i]);
    }
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void onTerminate()
{
    QByteArray what;
    if (const std::exception_ptr current = std::current_exception()) {
        try {
            std::rethrow_exception(current);
        } catch (const std::exception &error) {
            what = QByteArray(": ") + error.what();
        } catch (...) {
        }
    }
    writeAll(uncaughtNotice + what + ".\n");
    // Told once: the abort that follows ends the program without a second line.
    std::signal(SIGABRT, SIG_DFL);
    std::abort();
}

} // namespace fatalnotice

void installFatalNotice(const QString &programName)
{
    using namespace fatalnotice;
    const QByteArray name = programName.toUtf8();
    stack_t stack{};
    stack.ss_sp = faultStack;
    stack.ss_size = faultStackSize;
    sigaltstack(&stack, nullptr);
    struct sigaction action{};
    action.sa_handler = onFatalSignal;
    action.sa_flags = SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (int i = 0; i < fatalCount; ++i) {
        notices[i] = name + " wurde wegen eines schweren Fehlers beendet (" + fatals[i].name + ", Signal "
            + QByteArray::number(fatals[i].signal) + ").\n";
        sigaction(fatals[i].signal, &action, nullptr);
    }
    uncaughtNotice = name + " wurde wegen eines nicht behandelten Fehlers beendet";
    std::set_terminate(onTerminate);
}

} // namespace sys
