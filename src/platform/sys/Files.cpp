/*
 * Builds paths with forward slashes and wraps Qt's file access. Failures come back in two ways:
 * creating a folder, copying, reading and writing throw a FileSystemError with a German message
 * and the path, while removing and moving answer false and the lookups nullopt. Copying runs
 * through readFileBytes and writeFileBytes, so it shares their errors.
 */
#include "Files.h"

#include "SystemReason.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStorageInfo>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace sys {

FileSystemError cannotReadFile(const QFileDevice &file)
{
    const QString reason = fileReason(file);
    return FileSystemError(QStringLiteral("Die Datei %1 kann nicht gelesen werden: %2").arg(file.fileName(), reason),
                           file.fileName());
}

FileSystemError cannotWriteFile(const QFileDevice &file)
{
    const QString reason = fileReason(file);
    return FileSystemError(QStringLiteral("Die Datei %1 kann nicht geschrieben werden: %2").arg(file.fileName(), reason),
                           file.fileName());
}

QString programFolder()
{
    // An unset and an empty variable count alike: both fall back to the executable's folder.
    QString folder = qEnvironmentVariable("RAZAZU_HOME");
    if (folder.isEmpty())
        folder = QCoreApplication::applicationDirPath();
    return withTrailingSeparator(QDir::fromNativeSeparators(folder));
}

QString applicationDataFolder()
{
    QString folder = qEnvironmentVariable("RAZAZU_APPDATA");
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return withTrailingSeparator(QDir::fromNativeSeparators(folder));
}

// An empty folder becomes "/", the root, which is why joinPath handles that case first.
QString withTrailingSeparator(const QString &folder)
{
    if (folder.endsWith(QLatin1Char('/')))
        return folder;
    return folder + QLatin1Char('/');
}

QString withoutTrailingSeparator(const QString &folder)
{
    // The size test keeps the root "/" from becoming empty; only one slash is taken off.
    if (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        return folder.left(folder.size() - 1);
    return folder;
}

QString joinPath(const QString &folder, const QString &name)
{
    if (folder.isEmpty())
        return name;
    // Leading slashes go, so that the name is still appended to the folder: "/data" and "//a.txt"
    // give "/data/a.txt".
    QString tail = name;
    while (tail.startsWith(QLatin1Char('/')))
        tail.remove(0, 1);
    return withTrailingSeparator(folder) + tail;
}

bool fileExists(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && info.isFile();
}

bool folderExists(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

std::optional<qint64> freeBytes(const QString &folder)
{
    if (folder.isEmpty() || !folderExists(folder))
        return std::nullopt;
    const QStorageInfo storage(folder);
    if (!storage.isValid() || !storage.isReady())
        return std::nullopt;
    return storage.bytesAvailable();
}

std::optional<QString> findFileIgnoringCase(const QString &folder, const QString &name)
{
    const QString exact = joinPath(folder, name);
    if (fileExists(exact))
        return exact;
    // Reached only when the exact spelling is missing. An empty folder means the current directory
    // here, in line with joinPath, which then returns the bare name.
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden);
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    return std::nullopt;
}

void ensureFolder(const QString &folder)
{
    if (folderExists(folder))
        return;
    if (!QDir().mkpath(folder))
        throw FileSystemError(QStringLiteral("Das Verzeichnis %1 kann nicht angelegt werden.").arg(folder), folder);
}

bool removeFile(const QString &path)
{
    // A file that is already gone counts as removed.
    if (!QFileInfo::exists(path))
        return true;
    return QFile::remove(path);
}

bool moveFile(const QString &source, const QString &target)
{
    // An existing target, file or folder, makes the move fail instead of being replaced.
    if (!fileExists(source) || QFileInfo::exists(target))
        return false;
    return QFile::rename(source, target);
}

void copyFile(const QString &source, const QString &target, bool replace)
{
    if (!fileExists(source))
        throw FileSystemError(QStringLiteral("Die Datei %1 wurde nicht gefunden.").arg(source), source);
    if (QFileInfo::exists(target) && !replace)
        throw FileSystemError(QStringLiteral("Die Datei %1 existiert bereits.").arg(target), target);
    // The source is read in full before the target is opened, so a source that cannot be opened
    // leaves the target untouched. The whole content is held in memory meanwhile.
    writeFileBytes(target, readFileBytes(source));
}

QByteArray readFileBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw cannotReadFile(file);
    return file.readAll();
}

void writeFileBytes(const QString &path, const QByteArray &bytes)
{
    // QSaveFile writes to a temporary file and puts it in the target's place only on commit; when
    // opening, writing or committing fails, the old file stays as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw cannotWriteFile(file);
}

} // namespace sys
