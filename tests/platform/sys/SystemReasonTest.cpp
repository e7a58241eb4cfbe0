// What the user reads when the system refuses a file or a program: the
// reason in German, whatever language the machine speaks.

#include "platform/sys/Files.h"
#include "platform/sys/Process.h"
#include "platform/sys/SystemReason.h"
#include "platform/sys/TextFile.h"
#include "support/TempFolder.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The message of the FileSystemError the action throws; "" when none.
QString refusal(const std::function<void()> &action)
{
    // Only FileSystemError becomes a text. An exception of another type passes through and fails
    // the test that called.
    try {
        action();
    } catch (const sys::FileSystemError &error) {
        return error.message();
    }
    // No expected message is empty, so an action that wrongly succeeds fails the comparison.
    return {};
}

TEST(SystemReason, FileFailuresEndInAGermanReason)
{
    TempFolder folder;
    const QString file = folder.file(QStringLiteral("Datei.txt"));
    sys::writeFileBytes(file, "x");
    const QString missing = folder.file(QStringLiteral("VorabT12.KD1"));
    struct Case
    {
        const char *name;
        std::function<void()> action;
        QString message;
    };
    // The actions capture the local paths by reference and run only in the loop below, while those
    // locals still exist. /dev/full is a Linux device on which writing fails with ENOSPC, which
    // gives a full disk without filling one.
    const QList<Case> cases{
        {"reading a missing file", [&] { sys::readFileBytes(missing); },
         QStringLiteral("Die Datei %1 kann nicht gelesen werden: Datei oder Verzeichnis nicht gefunden").arg(missing)},
        {"reading a folder", [&] { sys::readFileBytes(folder.path()); },
         QStringLiteral("Die Datei %1 kann nicht gelesen werden: Der Pfad ist ein Verzeichnis").arg(folder.path())},
        {"writing into a missing folder", [&] { sys::writeFileBytes(folder.file(QStringLiteral("fehlt/x.txt")), "x"); },
         QStringLiteral("Die Datei %1 kann nicht geschrieben werden: Datei oder Verzeichnis nicht gefunden")
             .arg(folder.file(QStringLiteral("fehlt/x.txt")))},
        {"writing onto a folder", [&] { sys::writeFileBytes(folder.path(), "x"); },
         QStringLiteral("Die Datei %1 kann nicht geschrieben werden: Der Pfad ist ein Verzeichnis").arg(folder.path())},
        {"writing below a file", [&] { sys::writeFileBytes(file + QStringLiteral("/x.txt"), "x"); },
         QStringLiteral("Die Datei %1/x.txt kann nicht geschrieben werden: Ein Teil des Pfades ist kein Verzeichnis")
             .arg(file)},
        {"appending to a full disk",
         [&] { sys::appendTextLines(QStringLiteral("/dev/full"), {QStringLiteral("Zeile")}, sys::CodePage::Utf8); },
         QStringLiteral("Die Datei /dev/full kann nicht geschrieben werden: Kein Speicherplatz mehr auf dem Datenträger")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The whole message is compared: the path as the caller passed it, then the reason.
        // Datei.txt/x.txt is therefore named in full, although the obstacle is Datei.txt.
        EXPECT_EQ(refusal(c.action), c.message);
    }
}

TEST(SystemReason, EveryErrorNumberHasAGermanReasonNotTheSystemsText)
{
    // EACCES and EPERM share one reason. 0 is not an error and gets the general text, while 9999,
    // which has no reason of its own, keeps its number in the text so that it can be looked up.
    const QList<std::pair<int, const char *>> named{
        {ENOENT, "Datei oder Verzeichnis nicht gefunden"},
        {EACCES, "Zugriff verweigert"},
        {EPERM, "Zugriff verweigert"},
        {EISDIR, "Der Pfad ist ein Verzeichnis"},
        {ENOSPC, "Kein Speicherplatz mehr auf dem Datenträger"},
        {EROFS, "Der Datenträger ist schreibgeschützt"},
        {EEXIST, "Die Datei existiert bereits"},
        {EBUSY, "Die Datei wird gerade benutzt"},
        {EIO, "Ein-/Ausgabefehler des Datenträgers"},
        {0, "Unbekannter Fehler"},
        {9999, "Systemfehler 9999"},
    };
    for (const auto &[number, reason] : named)
        EXPECT_EQ(sys::systemReason(number), QString::fromUtf8(reason)) << number;
    // Whatever the number, never the C library's text.
    for (int number = 1; number < 134; ++number) {
        // strerror answers in the language and encoding of the current locale, hence the
        // conversion from the local 8-bit encoding.
        const QString system = QString::fromLocal8Bit(std::strerror(number));
        EXPECT_NE(sys::systemReason(number), system) << number;
        // An empty reason would pass the inequality above, so it is ruled out separately.
        EXPECT_FALSE(sys::systemReason(number).isEmpty()) << number;
    }
}

TEST(SystemReason, AProgramThatCannotStartSaysWhyInGerman)
{
    TempFolder folder;
    // A failed start is returned in the result and not thrown, so the caller has to look at
    // started before the exit code means anything.
    const sys::ProcessResult result =
        sys::runAndWait(folder.file(QStringLiteral("gibt-es-nicht")), {}, folder.path());
    EXPECT_FALSE(result.started);
    // One sentence covers both a missing program and one that may not be executed; it does not say
    // which of the two it was.
    EXPECT_EQ(result.errorText, QStringLiteral("Das Programm wurde nicht gefunden oder darf nicht ausgeführt werden"));
}

} // namespace
