#include "private/DbaseMemo.h"

#include "FileError.h"

#include <QtEndian>
#include <algorithm>

namespace files::dbase {

MemoFile::MemoFile(const QByteArray &bytes, unsigned char version, const QString &fileName)
    : bytes_(bytes), fileName_(fileName)
{
    foxPro_ = version == 0xF5;
    if (bytes_.isEmpty())
        return;
    if (bytes_.size() < 512)
        throw corrupt(QStringLiteral("Der Kopf der Memodatei ist unvollständig."));
    if (foxPro_)
        blockSize_ = qFromBigEndian<quint16>(bytes_.constData() + 6);
    else if ((version & 0x0F) == 0x0B)   // dBase IV keeps its block size in the header
        blockSize_ = qFromLittleEndian<quint16>(bytes_.constData() + 20);
    if (blockSize_ == 0)
        blockSize_ = 512;
}

QByteArray MemoFile::text(QByteArrayView pointer, const QString &fieldName, int record) const
{
    quint64 block = 0;
    if (pointer.size() == 4) {
        block = qFromLittleEndian<quint32>(pointer.data());
    } else {
        // Digits, padded with blanks or (some writers) NULs.
        QByteArray digits = pointer.toByteArray();
        std::replace(digits.begin(), digits.end(), '\0', ' ');
        digits = digits.trimmed();
        if (digits.isEmpty())
            return {};
        bool ok = false;
        block = digits.toULongLong(&ok);
        if (!ok)
            throw corrupt(QStringLiteral("Datensatz %1, Memofeld '%2': '%3' ist keine Blocknummer.")
                              .arg(record)
                              .arg(fieldName, QString::fromLatin1(digits)));
    }
    if (block == 0)
        return {};
    if (bytes_.isEmpty())
        throw FileError::cannotRead(fileName_, QStringLiteral("Die Memodatei (.DBT oder .FPT) zu dieser dBase-"
                                                              "Datei fehlt; das Memofeld '%1' enthält Text.")
                                                   .arg(fieldName));
    auto outside = [&] {
        return corrupt(QStringLiteral("Datensatz %1, Memofeld '%2': Block %3 liegt außerhalb der Memodatei.")
                           .arg(record)
                           .arg(fieldName)
                           .arg(block));
    };
    // The last block may be short: the block is there when it starts inside
    // the file.
    if (block > quint64(bytes_.size() - 1) / blockSize_)
        throw outside();
    const qsizetype at = qsizetype(block * blockSize_);
    if (foxPro_ || hasBlockHeader(at)) {
        if (at + 8 > bytes_.size())
            throw outside();
        // FoxPro: type and length of the data, big-endian; dBase IV: a
        // marker and the length with these eight bytes, little-endian.
        const quint64 length = foxPro_ ? qFromBigEndian<quint32>(bytes_.constData() + at + 4)
                                       : qFromLittleEndian<quint32>(bytes_.constData() + at + 4);
        const quint64 dataLength = foxPro_ ? length : (length >= 8 ? length - 8 : 0);
        if (at + 8 + dataLength > quint64(bytes_.size()))
            throw outside();
        return bytes_.mid(at + 8, qsizetype(dataLength));
    }
    // dBase III: the text runs up to its end-of-file mark.
    const qsizetype end = bytes_.indexOf('\x1A', at);
    return bytes_.mid(at, end < 0 ? -1 : end - at);
}

FileError MemoFile::corrupt(const QString &detail) const
{
    return FileError::corrupt(fileName_, detail);
}

bool MemoFile::hasBlockHeader(qsizetype at) const
{
    return at + 4 <= bytes_.size() && bytes_[at] == '\xFF' && bytes_[at + 1] == '\xFF' && bytes_[at + 2] == '\x08'
           && bytes_[at + 3] == '\x00';
}

} // namespace files::dbase
