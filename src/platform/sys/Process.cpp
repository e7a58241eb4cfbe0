/*
 * Runs external programs and hands documents and links to the desktop. runAndWait polls its child
 * while pumping events; startDetached passes straight to Qt. shellOpen sorts its target into a URL
 * with a scheme, a www address or a local path, checks that a path exists, and sends the resulting
 * URL through openWithDesktop, where a handler set by setShellOpenHandler takes precedence over
 * the desktop service.
 */
#include "Process.h"

#include "Files.h"
#include "SystemReason.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

namespace sys {

namespace {

ShellOpenHandler &shellHandler()
{
    static ShellOpenHandler handler;
    return handler;
}

bool openWithDesktop(const QUrl &url)
{
    if (shellHandler())
        return shellHandler()(url);
    return QDesktopServices::openUrl(url);
}

} // namespace

ProcessResult runAndWait(const QString &program, const QStringList &arguments, const QString &workingFolder)
{
    ProcessResult result;
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    if (!workingFolder.isEmpty())
        process.setWorkingDirectory(workingFolder);
    // The child writes directly to this program's own output channels, so there is no captured
    // output to drain while waiting.
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start();
    // A failed start returns with started false and exitCode still at -1.
    if (!process.waitForStarted(-1)) {
        result.errorText = processReason(process.error());
        return result;
    }
    result.started = true;
    while (process.state() != QProcess::NotRunning) {
        // Each round waits up to 50 ms, then lets repaints and timers run. The loop tests the
        // state again because processEvents can itself notice that the child has ended.
        if (process.waitForFinished(50))
            break;
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    result.crashed = process.exitStatus() == QProcess::CrashExit;
    result.exitCode = process.exitCode();
    if (result.crashed)
        result.errorText = processReason(process.error());
    return result;
}

bool startDetached(const QString &program, const QStringList &arguments, const QString &workingFolder)
{
    return QProcess::startDetached(program, arguments, workingFolder);
}

ShellResult shellOpen(const QString &target, const QString &workingFolder)
{
    const QString trimmed = target.trimmed();
    if (trimmed.isEmpty())
        return ShellResult::FileNotFound;
    // A scheme of two letters or more: a single letter is a Windows drive.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    // A "file:" address skips this branch so that it gets the same existence check as a plain
    // path.
    if (scheme.match(trimmed).hasMatch() && !trimmed.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
        const QUrl url(trimmed);
        if (!url.isValid())
            return ShellResult::Failed;
        return openWithDesktop(url) ? ShellResult::Ok : ShellResult::NoAssociation;
    }
    if (trimmed.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        return openWithDesktop(QUrl::fromUserInput(trimmed)) ? ShellResult::Ok : ShellResult::NoAssociation;

    QString path = trimmed.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)
        ? QUrl(trimmed).toLocalFile() : QDir::fromNativeSeparators(trimmed);
    if (QFileInfo(path).isRelative() && !workingFolder.isEmpty())
        path = joinPath(workingFolder, path);
    const QFileInfo info(path);
    // With "/a/b.txt" missing, the result is FileNotFound if /a exists and FolderNotFound if it
    // does not.
    if (!info.exists())
        return folderExists(info.absolutePath()) ? ShellResult::FileNotFound : ShellResult::FolderNotFound;
    return openWithDesktop(QUrl::fromLocalFile(info.absoluteFilePath())) ? ShellResult::Ok
                                                                        : ShellResult::NoAssociation;
}

ShellOpenHandler setShellOpenHandler(ShellOpenHandler handler)
{
    // The old handler is moved out before the new one takes its slot, so the caller can pass it
    // back later.
    ShellOpenHandler previous = std::move(shellHandler());
    shellHandler() = std::move(handler);
    return previous;
}

} // namespace sys
