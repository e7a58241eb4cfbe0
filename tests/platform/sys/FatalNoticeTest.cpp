#include "platform/sys/FatalNotice.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <csignal>
#include <thread>
#include <stdexcept>

namespace {

// Never set: the compiler sees a way out of the recursion below.
volatile bool deepEnough = false;

// Deeper until the stack runs out; the frame's bytes are used, so the
// compiler keeps every frame.
int deeper(int depth)
{
    if (deepEnough)
        return 0;
    volatile char frame[1024];
    frame[depth % sizeof frame] = char(depth);
    return deeper(depth + 1) + frame[0];
}

// Run again as a child with RAZAZU_FATAL_PROBE set, the test ends there in
// the fault it names.
void probeIfChild()
{
    const QByteArray probe = qgetenv("RAZAZU_FATAL_PROBE");
    if (probe.isEmpty())
        return;
    sys::installFatalNotice(QStringLiteral("Probe"));
    if (probe == "signal")
        std::raise(SIGSEGV);
    if (probe == "exception") {
        // Nobody catches it: the program terminates.
        std::thread([] { throw std::runtime_error("Tabelle fehlt"); }).join();
    }
    if (probe == "stack")
        deeper(0);
}

// A child that ends on a fault says so on standard error in German, and
// still ends as the fault ends it (crashed, not a normal exit).
TEST(FatalNotice, AFaultEndsTheProgramWithAGermanLine)
{
    probeIfChild();
    struct Case
    {
        const char *probe;
        const char *line;
    };
    const Case cases[] = {
        {"signal", "Probe wurde wegen eines schweren Fehlers beendet (Speicherzugriffsfehler, Signal 11)."},
        {"stack", "Probe wurde wegen eines schweren Fehlers beendet (Speicherzugriffsfehler, Signal 11)."},
        {"exception", "Probe wurde wegen eines nicht behandelten Fehlers beendet: Tabelle fehlt."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.probe);
        QProcess kind;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QStringLiteral("RAZAZU_FATAL_PROBE"), QString::fromLatin1(c.probe));
        kind.setProcessEnvironment(umgebung);
        kind.start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("--gtest_filter=FatalNotice.AFaultEndsTheProgramWithAGermanLine")});
        ASSERT_TRUE(kind.waitForFinished(30000));
        EXPECT_EQ(kind.exitStatus(), QProcess::CrashExit);
        EXPECT_TRUE(QString::fromUtf8(kind.readAllStandardError()).contains(QString::fromUtf8(c.line)));
    }
}

} // namespace
