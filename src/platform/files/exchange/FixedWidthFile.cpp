/*
 * Turns records into the bytes of a fixed-width file and such bytes back into records, leaving the
 * layout of a record to FixedRecord. The writer collects records in buffer_, which goes to a
 * QSaveFile once it holds 64 KiB and a last time on commit(). The first failure stays in failure_
 * and ends the writer: later calls of write() and commit() throw the same reason again. Reading
 * decodes all the bytes at once, cuts the text into lines and parses them in order.
 */
#include "FixedWidthFile.h"

#include "platform/files/formats/FileError.h"
#include "platform/sys/Files.h"
#include "platform/sys/SystemReason.h"

namespace files {

namespace {

constexpr qsizetype flushSize = 1 << 16;

} // namespace

FixedWidthWriter::FixedWidthWriter(const QString &path) : file_(path)
{
    if (!file_.open(QIODevice::WriteOnly))
        throw FileError::cannotWrite(path, sys::fileReason(file_));
    buffer_.reserve(flushSize + 1024);
}

void FixedWidthWriter::fail(const QString &reason)
{
    // Set first, because it bars write() and commit() from here on: whatever a refused record left
    // in buffer_ must not reach the file.
    failure_ = reason;
    // Discards the temporary file now, not when the writer goes.
    file_.cancelWriting();
    file_.commit();
    throw FileError::cannotWrite(file_.fileName(), reason);
}

void FixedWidthWriter::write(const FixedRecord &record, const QVariantList &values)
{
    if (!failure_.isEmpty())
        throw FileError::cannotWrite(file_.fileName(), failure_);
    try {
        record.append(buffer_, values);
    } catch (const FileError &refused) {
        // recordCount_ holds the accepted records, so after four good ones the refused one is
        // "Datensatz 5".
        fail(QStringLiteral("Datensatz %1: %2").arg(recordCount_ + 1).arg(refused.message()));
    }
    ++recordCount_;
    if (buffer_.size() >= flushSize)
        flush();
}

void FixedWidthWriter::flush()
{
    if (file_.write(buffer_) != buffer_.size())
        fail(sys::fileReason(file_));
    buffer_.clear();
}

void FixedWidthWriter::commit()
{
    if (!failure_.isEmpty())
        throw FileError::cannotWrite(file_.fileName(), failure_);
    flush();
    if (!file_.commit())
        fail(sys::fileReason(file_));
}

std::vector<QVariantList> readFixedWidthRecords(QByteArrayView bytes, const FixedRecord &record, const QString &fileName)
{
    QString text = record.decode(bytes);
    // Another program's UTF-8 file may begin with a byte-order mark.
    if (record.codePage() == sys::CodePage::Utf8 && text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    std::vector<QStringView> lines;
    if (record.lineEnd() == LineEnd::None) {
        // At least 1, or a length of 0 would never move start on. With a length of 80, 200
        // characters give pieces of 80, 80 and 40; the short one still goes to parse().
        const qsizetype length = qMax(record.length(), 1);
        for (qsizetype start = 0; start < text.size(); start += length)
            lines.push_back(QStringView(text).sliced(start, qMin(length, text.size() - start)));
    } else {
        // "a\r\nb\r\n" splits into "a", "b" and an empty rest, which is dropped below. Just one is
        // dropped: "a\n\n" still gives an empty second line.
        for (QStringView line : QStringView(text).split(u'\n')) {
            if (line.endsWith(u'\r'))
                line.chop(1);
            lines.push_back(line);
        }
        // The last line's end starts no further line.
        if (!lines.empty() && lines.back().isEmpty())
            lines.pop_back();
    }
    std::vector<QVariantList> records;
    records.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        try {
            records.push_back(record.parse(lines[i], int(i) + 1));
        } catch (const FileError &malformed) {
            throw FileError::corrupt(fileName, malformed.message());
        }
    }
    return records;
}

std::vector<QVariantList> readFixedWidthFile(const QString &path, const FixedRecord &record)
{
    QByteArray bytes;
    try {
        bytes = sys::readFileBytes(path);
    } catch (const sys::FileSystemError &error) {
        throw FileError::cannotRead(path, error.message());
    }
    return readFixedWidthRecords(bytes, record, path);
}

} // namespace files
