#pragma once

#include "FixedField.h"

#include "platform/sys/TextFile.h"

#include <QByteArray>
#include <QString>
#include <QVariantList>
#include <vector>

namespace files {

enum class LineEnd { CrLf, Lf, None };

// The layout of one kind of record in a fixed-width file: its fields in
// order, the code page and what ends a line. Widths count characters; in the
// 8-bit code pages that is bytes, in UTF-8 a character may take more.
//
// Values go in and come out in the order of the fields that take one
// (constant parts take none): text as QString (other values as their text),
// numbers as int, qint64, double or German number text. A null value or empty
// text leaves the field to its padding.
//
// Every failure throws FileError with a German message naming the record and
// the field.
class FixedRecord
{
public:
    FixedRecord(const QString &name, std::vector<FixedField> fields,
                sys::CodePage codePage = sys::CodePage::Windows1252, LineEnd lineEnd = LineEnd::CrLf);

    QString name() const { return name_; }
    const std::vector<FixedField> &fields() const { return fields_; }
    sys::CodePage codePage() const { return codePage_; }
    LineEnd lineEnd() const { return lineEnd_; }
    // Characters of a record without its line end.
    int length() const { return length_; }
    int valueCount() const { return valueCount_; }
    // The first column of field i, counted from 1.
    int column(int field) const { return columns_[field]; }

    // Appends the record and its line end. A value that does not fit is
    // refused; out then keeps what it held before.
    void append(QByteArray &out, const QVariantList &values) const;
    QByteArray bytes(const QVariantList &values) const;

    // The values of one line without its line end: text without its padding,
    // numbers as qint64 (without decimals) or double, a number field of
    // padding only as a null value. lineNumber (from 1) goes into messages.
    QVariantList parse(QStringView line, int lineNumber = 0) const;
    QVariantList parse(QByteArrayView line, int lineNumber = 0) const;

    // Bytes of a file of these records as text, in the record's code page.
    QString decode(QByteArrayView bytes) const;

private:
    QByteArray lineEndBytes() const;
    QString fieldLabel(int field) const;
    [[noreturn]] void refuse(int field, const QString &reason) const;
    [[noreturn]] void refuseLine(int lineNumber, int field, const QString &reason) const;
    void appendText(QString &line, int field, const QVariant &value) const;
    void appendNumber(QString &line, int field, const QVariant &value) const;
    void pad(QString &line, const FixedField &field, QStringView content) const;
    QVariant parseNumber(QStringView text, int field, int lineNumber) const;

    QString name_;
    std::vector<FixedField> fields_;
    std::vector<int> columns_;
    sys::CodePage codePage_;
    LineEnd lineEnd_;
    int length_ = 0;
    int valueCount_ = 0;
};

} // namespace files
