#pragma once

#include <QFileDevice>
#include <QImageReader>
#include <QProcess>
#include <QString>

namespace sys {

// Why the operating system refused something, in German, for the end of a
// message to the user ("... kann nicht gelesen werden: <reason>"). The
// system's own texts follow the machine's language; these never do.

// The reason for an error number of the C library (errno).
QString systemReason(int errorNumber);

// Why an operation on the file failed. Call it right after the failing call:
// it reads errno first. A path that is a folder, or one that does not exist,
// says so even where the system left no error number; otherwise the device's
// error kind gives the reason.
QString fileReason(const QFileDevice &file);

// Why a program could not be started or ended abnormally.
QString processReason(QProcess::ProcessError error);

// Why a picture could not be read.
QString imageReason(const QImageReader &reader);

} // namespace sys
