#pragma once

#include "FixedRecord.h"

#include <QSaveFile>
#include <QString>
#include <QVariantList>
#include <vector>

namespace files {

// Writes a fixed-width file record by record. The file appears, or replaces
// the old one of that name, only on commit(); without it, or after a refused
// record, nothing is written and an older file stays as it was.
class FixedWidthWriter
{
public:
    explicit FixedWidthWriter(const QString &path);
    FixedWidthWriter(const FixedWidthWriter &) = delete;
    FixedWidthWriter &operator=(const FixedWidthWriter &) = delete;

    // FileError naming the file, the record's number, the record and the
    // field when a value does not fit.
    void write(const FixedRecord &record, const QVariantList &values);
    int recordCount() const { return recordCount_; }
    void commit();

private:
    void flush();
    [[noreturn]] void fail(const QString &reason);

    QSaveFile file_;
    QByteArray buffer_;
    int recordCount_ = 0;
    QString failure_;
};

// Every line of a file of one record kind, as FixedRecord::parse gives it.
// A line (CR LF or LF, or every length() characters without line ends) that
// does not follow the record throws FileError naming the file and the line.
std::vector<QVariantList> readFixedWidthFile(const QString &path, const FixedRecord &record);
std::vector<QVariantList> readFixedWidthRecords(QByteArrayView bytes, const FixedRecord &record,
                                                const QString &fileName);

} // namespace files
