/*
 * Program-wide helpers for the program folder, the program's version and its requested end. Both
 * ways of ending run through beenden, which records the request in endeAngefordert and then either
 * calls an installed handler or acts itself. The request stays recorded until
 * ProgrammEndeZuruecksetzen clears it.
 */
#include "Util.h"

#include "platform/sys/Files.h"
#include "platform/sys/Process.h"
#include "platform/sys/ProgramVersion.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>

namespace {

bool endeAngefordert = false;

ProgrammEndeHandler &endeHandler()
{
    // Created on first use, so it does not depend on the order in which static objects are set up.
    static ProgrammEndeHandler handler;
    return handler;
}

void beenden(ProgrammEnde art)
{
    endeAngefordert = true;
    // With a handler set, neither a new process starts nor does an event loop stop, but the
    // request above is already recorded.
    if (endeHandler()) {
        endeHandler()(art);
        return;
    }
    if (art == ProgrammEnde::Neustarten)
        sys::startDetached(QCoreApplication::applicationFilePath(), {}, ProgrammVerzeichnis());
    // Before the main routine runs its event loop there is none to stop: it
    // looks at ProgrammEndeAngefordert() instead.
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
}

} // namespace

QString ProgrammVerzeichnis()
{
    return sys::programFolder();
}

bool IsNT5OrLater()
{
    return true;
}

bool DateiVersionLesen(const QString &dateiName, quint16 &major, quint16 &minor,
                       quint16 &release, quint16 &build)
{
    const QFileInfo datei(dateiName);
    const QFileInfo programm(QCoreApplication::applicationFilePath());
    // Canonical paths make links and relative spellings of the program compare equal. Existence is
    // tested first because a missing file has an empty canonical path.
    if (!datei.exists() || datei.canonicalFilePath() != programm.canonicalFilePath())
        return false;
    const sys::FileVersion version = sys::programVersion();
    major = quint16(version.major);
    minor = quint16(version.minor);
    release = quint16(version.release);
    build = quint16(version.build);
    return true;
}

void ProgrammBeenden()
{
    beenden(ProgrammEnde::Beenden);
}

void ProgrammNeustarten()
{
    beenden(ProgrammEnde::Neustarten);
}

bool ProgrammEndeAngefordert()
{
    return endeAngefordert;
}

void ProgrammEndeZuruecksetzen()
{
    endeAngefordert = false;
}

ProgrammEndeHandler setProgrammEndeHandler(ProgrammEndeHandler handler)
{
    ProgrammEndeHandler previous = std::move(endeHandler());
    endeHandler() = std::move(handler);
    return previous;
}
