/*
 * Maps the error codes of the C library, QFileDevice, QProcess and QImageReader to fixed German
 * phrases. systemReason is the common base: the file and image functions call it with a suitable
 * errno constant, so that the same cause reads the same whichever way it was found. fileReason
 * weighs several sources in order, from the kind of path through errno to the device's own error
 * kind, and takes the first that gives an answer.
 */
#include "SystemReason.h"

#include <QFileInfo>
#include <cerrno>

namespace sys {

QString systemReason(int errorNumber)
{
    switch (errorNumber) {
    case ENOENT:
        return QStringLiteral("Datei oder Verzeichnis nicht gefunden");
    // Both numbers mean a refusal to the user, so they share one text.
    case EACCES:
    case EPERM:
        return QStringLiteral("Zugriff verweigert");
    case EISDIR:
        return QStringLiteral("Der Pfad ist ein Verzeichnis");
    case ENOTDIR:
        return QStringLiteral("Ein Teil des Pfades ist kein Verzeichnis");
    case ENOSPC:
        return QStringLiteral("Kein Speicherplatz mehr auf dem Datenträger");
    case EDQUOT:
        return QStringLiteral("Der zugeteilte Speicherplatz ist erschöpft");
    case EROFS:
        return QStringLiteral("Der Datenträger ist schreibgeschützt");
    case EEXIST:
        return QStringLiteral("Die Datei existiert bereits");
    case ENOTEMPTY:
        return QStringLiteral("Das Verzeichnis ist nicht leer");
    case ENAMETOOLONG:
        return QStringLiteral("Der Dateiname ist zu lang");
    case ELOOP:
        return QStringLiteral("Zu viele symbolische Verknüpfungen im Pfad");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("Zu viele geöffnete Dateien");
    case EBUSY:
    case ETXTBSY:
        return QStringLiteral("Die Datei wird gerade benutzt");
    // EWOULDBLOCK has the same value as EAGAIN on Linux, where a case of its own would be a
    // duplicate label.
    case EAGAIN:
        return QStringLiteral("Die Datei ist vorübergehend gesperrt");
    case EFBIG:
        return QStringLiteral("Die Datei ist zu groß");
    case EXDEV:
        return QStringLiteral("Verschieben auf einen anderen Datenträger nicht möglich");
    case EIO:
        return QStringLiteral("Ein-/Ausgabefehler des Datenträgers");
    case ENOMEM:
        return QStringLiteral("Nicht genügend Arbeitsspeicher");
    case ENODEV:
    case ENXIO:
        return QStringLiteral("Das Gerät ist nicht vorhanden");
    case EINVAL:
        return QStringLiteral("Ungültige Angabe");
    // Zero means that no error number is known; deviceReason also passes it to get this general
    // text.
    case 0:
        return QStringLiteral("Unbekannter Fehler");
    // An unlisted number stays visible in the message, so that a user's report can still be
    // traced: 9999 gives "Systemfehler 9999".
    default:
        return QStringLiteral("Systemfehler %1").arg(errorNumber);
    }
}

namespace {

// The last resort of fileReason, used when neither the path nor errno explains the failure. The
// switch has no default, so a compiler that warns about unhandled enumerators will point out a
// kind added later.
QString deviceReason(QFileDevice::FileError error)
{
    switch (error) {
    case QFileDevice::ReadError:
        return QStringLiteral("Lesefehler");
    case QFileDevice::WriteError:
        return QStringLiteral("Schreibfehler");
    case QFileDevice::ResourceError:
        return QStringLiteral("Zu wenig Speicherplatz oder Systemmittel");
    case QFileDevice::OpenError:
        return QStringLiteral("Die Datei lässt sich nicht öffnen");
    case QFileDevice::AbortError:
        return QStringLiteral("Der Vorgang wurde abgebrochen");
    case QFileDevice::TimeOutError:
        return QStringLiteral("Zeitüberschreitung");
    case QFileDevice::RemoveError:
        return QStringLiteral("Die Datei lässt sich nicht entfernen");
    case QFileDevice::RenameError:
        return QStringLiteral("Die Datei lässt sich nicht umbenennen");
    case QFileDevice::PositionError:
        return QStringLiteral("Die Stelle in der Datei ist nicht erreichbar");
    case QFileDevice::ResizeError:
        return QStringLiteral("Die Größe der Datei lässt sich nicht ändern");
    case QFileDevice::PermissionsError:
        return QStringLiteral("Zugriff verweigert");
    case QFileDevice::CopyError:
        return QStringLiteral("Die Datei lässt sich nicht kopieren");
    // These kinds tell the user nothing specific and fall through to the general text below.
    case QFileDevice::FatalError:
    case QFileDevice::UnspecifiedError:
    case QFileDevice::NoError:
        break;
    }
    return systemReason(0);
}

} // namespace

QString fileReason(const QFileDevice &file)
{
    // Copied before anything else, because the file queries below make system calls that can
    // change errno.
    const int errorNumber = errno;
    const QFileInfo info(file.fileName());
    // Qt refuses a folder itself, leaving no error number.
    if (info.isDir())
        return systemReason(EISDIR);
    // A number from the system is more precise than Qt's error kind: a full disk gives the ENOSPC
    // text here, where deviceReason could only report a write error.
    if (errorNumber != 0)
        return systemReason(errorNumber);
    // Without an error number, a failed open of an absent path is reported as not found instead of
    // with the vaguer "lässt sich nicht öffnen" of deviceReason.
    if (file.error() == QFileDevice::OpenError && !info.exists() && !file.openMode().testFlag(QIODevice::WriteOnly))
        return systemReason(ENOENT);
    return deviceReason(file.error());
}

QString processReason(QProcess::ProcessError error)
{
    switch (error) {
    // Qt reports a missing program and one without execute permission as the same kind, so the
    // text has to name both possibilities.
    case QProcess::FailedToStart:
        return QStringLiteral("Das Programm wurde nicht gefunden oder darf nicht ausgeführt werden");
    case QProcess::Crashed:
        return QStringLiteral("Das Programm wurde unerwartet beendet");
    case QProcess::Timedout:
        return QStringLiteral("Das Programm antwortet nicht");
    case QProcess::ReadError:
    case QProcess::WriteError:
        return QStringLiteral("Die Verbindung zum Programm ist gestört");
    case QProcess::UnknownError:
        break;
    }
    return QStringLiteral("Unbekannter Fehler beim Ausführen des Programms");
}

// Takes the reader's error kind as the cause, borrowing the texts of systemReason for a missing
// file and for a folder so that they match those of fileReason.
QString imageReason(const QImageReader &reader)
{
    switch (reader.error()) {
    case QImageReader::FileNotFoundError:
        return systemReason(ENOENT);
    case QImageReader::DeviceError:
        // A folder given as a picture is named as such. For a reader without a file name the test
        // is false and the general read error follows.
        if (QFileInfo(reader.fileName()).isDir())
            return systemReason(EISDIR);
        return QStringLiteral("Die Bilddatei lässt sich nicht lesen");
    case QImageReader::UnsupportedFormatError:
        return QStringLiteral("Das Bildformat wird nicht unterstützt");
    case QImageReader::InvalidDataError:
        return QStringLiteral("Die Bilddaten sind fehlerhaft");
    case QImageReader::UnknownError:
        break;
    }
    return QStringLiteral("Unbekannter Fehler beim Lesen des Bildes");
}

} // namespace sys
