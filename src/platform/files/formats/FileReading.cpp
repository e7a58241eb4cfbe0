/*
 * Gets a file's bytes, copied or mapped, turning failures into a FileError with the system's
 * reason, and finds companion files by extension.
 */
#include "private/FileReading.h"

#include "FileError.h"

#include "platform/sys/SystemReason.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace files {

QByteArray readWholeFile(const QString &path)
{
    QFile file(path);
    if (!file.exists())
        throw FileError::notFound(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError::cannotRead(path, sys::fileReason(file));
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw FileError::cannotRead(path, sys::fileReason(file));
    return bytes;
}

QByteArray mappedFile(QFile &file, const QString &path)
{
    file.setFileName(path);
    if (!file.exists())
        throw FileError::notFound(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError::cannotRead(path, sys::fileReason(file));
    // An empty file cannot be mapped, so it is answered before the attempt.
    if (file.size() == 0)
        return {};
    // The array does not own these bytes: they are valid only while the caller keeps file open.
    if (uchar *mapped = file.map(0, file.size()))
        return QByteArray::fromRawData(reinterpret_cast<const char *>(mapped), qsizetype(file.size()));
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw FileError::cannotRead(path, sys::fileReason(file));
    return bytes;
}

QString siblingWithExtension(const QString &path, const QString &extension)
{
    const QFileInfo info(path);
    // Only the last extension is replaced: a.b.dbf with cpg gives a.b.cpg.
    const QString wanted = info.completeBaseName() + u'.' + extension;
    const QDir folder = info.dir();
    if (QFileInfo::exists(folder.filePath(wanted)))
        return folder.filePath(wanted);
    // On a case-sensitive file system the companion may be spelled differently, such as KUNDE.CPG
    // beside kunde.dbf; the first match is taken.
    const QStringList all = folder.entryList(QDir::Files | QDir::Hidden);
    for (const QString &candidate : all) {
        if (candidate.compare(wanted, Qt::CaseInsensitive) == 0)
            return folder.filePath(candidate);
    }
    return QString();
}

} // namespace files
