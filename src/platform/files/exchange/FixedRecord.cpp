/*
 * Writes and reads the lines of a fixed-width record from its list of fields. The constructor
 * works out each field's first column, and writing, reading and messages all rely on these
 * columns. append builds the whole line as text, field by field, and encodes it only at the end;
 * parse checks the line's length, cuts it at the columns and strips the padding. Positions count
 * characters, not QChars, so a surrogate pair takes one place. Errors leave through refuse when
 * writing and refuseLine when reading, and both throw.
 */
#include "FixedRecord.h"

#include "private/FixedNumber.h"

#include "platform/files/formats/FileError.h"
#include "platform/sys/Characters.h"

namespace files {

namespace {

using sys::characterCount;

// The index in text of the character number count (from 0).
qsizetype indexOfCharacter(QStringView text, int count)
{
    // Equal counts mean no surrogate pairs, so character number and index are the same. Otherwise
    // the loop counts every unit but low surrogates: in "a", a surrogate pair and "b", character 2
    // is found at index 3. A count past the end gives the text's size.
    if (text.size() == characterCount(text))
        return std::min<qsizetype>(count, text.size());
    qsizetype index = 0;
    for (int seen = 0; index < text.size(); ++index) {
        if (!text[index].isLowSurrogate() && seen++ == count)
            return index;
    }
    return index;
}

// The value's characters of a field as read.
QStringView withoutPadding(QStringView part, const FixedField &field)
{
    // Zeros of a number are its digits: "00000" is 0 and "-0012" keeps them.
    if (field.kind == FixedField::Kind::Number && field.padding == u'0')
        return part;
    // Padding is taken off only on the side where pad puts it; fill characters at the other end
    // belong to the value. A field of nothing but padding ends up empty.
    if (field.alignment == Alignment::Right) {
        while (!part.isEmpty() && part.front() == field.padding)
            part = part.sliced(1);
    } else {
        while (!part.isEmpty() && part.back() == field.padding)
            part.chop(1);
    }
    return part;
}

QString codePageName(sys::CodePage codePage)
{
    switch (codePage) {
    case sys::CodePage::Windows1252: return QStringLiteral("Windows-1252");
    case sys::CodePage::Latin1: return QStringLiteral("ISO-8859-1");
    case sys::CodePage::Utf8: return QStringLiteral("UTF-8");
    }
    return {};
}

} // namespace

FixedRecord::FixedRecord(const QString &name, std::vector<FixedField> fields, sys::CodePage codePage, LineEnd lineEnd)
    : name_(name), fields_(std::move(fields)), codePage_(codePage), lineEnd_(lineEnd)
{
    columns_.reserve(fields_.size());
    for (const FixedField &field : fields_) {
        // Columns count from 1 and follow from the declared widths: fields of 3, 11 and 13
        // characters start at 1, 4 and 15, and length_ ends at 27.
        columns_.push_back(length_ + 1);
        length_ += field.width;
        valueCount_ += field.takesValue() ? 1 : 0;
    }
}

QString FixedRecord::fieldLabel(int field) const
{
    const FixedField &declared = fields_[field];
    const int first = columns_[field];
    const int last = first + declared.width - 1;
    const QString columns = first == last ? QStringLiteral("Spalte %1").arg(first)
                                          : QStringLiteral("Spalten %1-%2").arg(first).arg(last);
    if (declared.name.isEmpty())
        return columns;
    return QStringLiteral("Feld '%1' (%2)").arg(declared.name, columns);
}

void FixedRecord::refuse(int field, const QString &reason) const
{
    // The record does not know its file, so the FileError gets an empty path. This never returns,
    // which is why callers go on without a return after it.
    throw FileError(QString(), QStringLiteral("Satz '%1', %2: %3").arg(name_, fieldLabel(field), reason));
}

void FixedRecord::refuseLine(int lineNumber, int field, const QString &reason) const
{
    // A lineNumber of 0 leaves the line out of the message, and a field of -1 stands for the line
    // as a whole.
    QString where = lineNumber > 0 ? QStringLiteral("Zeile %1, ").arg(lineNumber) : QString();
    where += QStringLiteral("Satz '%1'").arg(name_);
    if (field >= 0)
        where += QStringLiteral(", ") + fieldLabel(field);
    throw FileError(QString(), where + QStringLiteral(": ") + reason);
}

void FixedRecord::pad(QString &line, const FixedField &field, QStringView content) const
{
    // The content must not be longer than the field; callers check that first. The fill is counted
    // in characters, so text with surrogate pairs still ends on the right column.
    const int fill = field.width - characterCount(content);
    if (field.alignment == Alignment::Right)
        line.append(QString(fill, field.padding));
    line.append(content);
    if (field.alignment == Alignment::Left)
        line.append(QString(fill, field.padding));
}

void FixedRecord::appendText(QString &line, int field, const QVariant &value) const
{
    const FixedField &declared = fields_[field];
    const QString text = value.toString();
    // A line break inside a value would end the record early for whoever reads the file line by
    // line.
    if (text.contains(u'\n') || text.contains(u'\r'))
        refuse(field, QStringLiteral("Der Text '%1' enthält einen Zeilenumbruch.").arg(text.simplified()));
    const int characters = characterCount(text);
    if (characters <= declared.width) {
        pad(line, declared, text);
        return;
    }
    // From here on the fields stand to the right of their declared columns. parse insists on the
    // declared length and refuses such a line, so this suits only files read in another way.
    if (declared.overflows) {
        line.append(text);
        return;
    }
    if (!declared.cuttable)
        refuse(field, QStringLiteral("Der Text '%1' hat %2 Zeichen, das Feld fasst nur %3.")
                          .arg(text).arg(characters).arg(declared.width));
    // A character cut in two would be another one in the file: what is
    // left of the field is padded as a shorter text is.
    pad(line, declared, sys::leftCharacters(text, declared.width));
}

void FixedRecord::appendNumber(QString &line, int field, const QVariant &value) const
{
    const FixedField &declared = fields_[field];
    QString reason;
    QString number = fixed_number::format(value, declared.numberFormat, reason);
    // Only reason tells a refusal; an empty number is also what a null value gives.
    if (!reason.isEmpty())
        refuse(field, reason);
    // Checked before the zeros go in, with sign and mark counted: -12,50 needs 6 places.
    if (number.size() > declared.width)
        refuse(field, QStringLiteral("Die Zahl %1 braucht %2 Stellen, das Feld hat nur %3.")
                          .arg(number).arg(number.size()).arg(declared.width));
    // Zeros go between sign and digits, never before a minus.
    const bool zeros = declared.numberFormat.leadingZeros || declared.padding == u'0';
    // Zeros fill the field here, so pad has nothing to add; in a left-aligned field it would put
    // them behind and turn 12 into 12000. A null value stays empty, so with blank padding it is
    // written as blanks and reads back as null.
    if (zeros && !number.isEmpty())
        number = fixed_number::withLeadingZeros(number, declared.width);
    pad(line, declared, number);
}

void FixedRecord::append(QByteArray &out, const QVariantList &values) const
{
    // Must come first, because the loop below takes values by position without checking the range.
    if (values.size() != valueCount_)
        throw FileError(QString(), QStringLiteral("Satz '%1' braucht %2 Werte, nicht %3.")
                                       .arg(name_).arg(valueCount_).arg(values.size()));
    QString line;
    line.reserve(length_);
    // Counts values, not fields: constant parts do not move it on, so it falls behind field after
    // each of them.
    qsizetype next = 0;
    for (int field = 0; field < int(fields_.size()); ++field) {
        const FixedField &declared = fields_[field];
        switch (declared.kind) {
        case FixedField::Kind::Constant: line.append(declared.constant); break;
        case FixedField::Kind::Text: appendText(line, field, values[next++]); break;
        case FixedField::Kind::Number: appendNumber(line, field, values[next++]); break;
        }
    }
    const qsizetype before = out.size();
    // Until here only line has grown, so a refusal by a field leaves out untouched. Encoding
    // writes to out directly, so a character the code page lacks is undone by cutting out back to
    // its old size.
    const qsizetype bad = sys::appendEncoded(out, line, codePage_);
    if (bad >= 0) {
        out.truncate(before);
        // bad is an index into line, while columns_ counts characters from 1, so it is converted
        // before the search.
        const int column = characterCount(QStringView(line).first(bad)) + 1;
        // Searches from the end for the last field that starts at or before the column. With
        // starts at 1, 4 and 15, column 9 skips 15 and stops at the field starting at 4.
        int field = int(fields_.size()) - 1;
        while (field > 0 && columns_[field] > column)
            --field;
        refuse(field, QStringLiteral("Das Zeichen '%1' gibt es im Zeichensatz %2 nicht.")
                          .arg(line[bad], codePageName(codePage_)));
    }
    out.append(lineEndBytes());
}

QByteArray FixedRecord::bytes(const QVariantList &values) const
{
    QByteArray out;
    append(out, values);
    return out;
}

QByteArray FixedRecord::lineEndBytes() const
{
    switch (lineEnd_) {
    case LineEnd::CrLf: return QByteArrayLiteral("\r\n");
    case LineEnd::Lf: return QByteArrayLiteral("\n");
    // Records then follow each other directly, and only their length tells where one ends.
    case LineEnd::None: return {};
    }
    return {};
}

QString FixedRecord::decode(QByteArrayView bytes) const
{
    return sys::decodeText(bytes, codePage_);
}

QVariantList FixedRecord::parse(QByteArrayView line, int lineNumber) const
{
    // The explicit QStringView picks the other overload. The decoded text lives until that call
    // returns, which is enough, as the values are copied out of it.
    return parse(QStringView(decode(line)), lineNumber);
}

QVariant FixedRecord::parseNumber(QStringView text, int field, int lineNumber) const
{
    QString reason;
    QVariant value = fixed_number::parse(text, fields_[field].numberFormat, reason);
    // An empty field gives a null value without a reason and is passed on as such.
    if (!reason.isEmpty())
        refuseLine(lineNumber, field, reason);
    return value;
}

QVariantList FixedRecord::parse(QStringView line, int lineNumber) const
{
    const int characters = characterCount(line);
    // The exact length is required, so the cuts below stay inside the line. A line that still
    // carries its line end is refused here too.
    if (characters != length_)
        refuseLine(lineNumber, -1, QStringLiteral("Die Zeile hat %1 Zeichen, der Satz %2.").arg(characters).arg(length_));
    QVariantList values;
    values.reserve(valueCount_);
    for (int field = 0; field < int(fields_.size()); ++field) {
        const FixedField &declared = fields_[field];
        // Columns count from 1 and characters from 0, hence the minus 1. Both ends are looked up
        // as characters, because their distance in QChars can be more than the width.
        const qsizetype start = indexOfCharacter(line, columns_[field] - 1);
        const qsizetype end = indexOfCharacter(line, columns_[field] - 1 + declared.width);
        QStringView part = line.sliced(start, end - start);
        if (declared.kind == FixedField::Kind::Constant) {
            // Compared before padding is removed, so a filler has to match blank for blank.
            // Constants are checked but add nothing to the values, which therefore line up with
            // what append takes.
            if (part != declared.constant)
                refuseLine(lineNumber, field, QStringLiteral("Erwartet '%1', gefunden '%2'.")
                                                  .arg(declared.constant, part.toString()));
            continue;
        }
        part = withoutPadding(part, declared);
        if (declared.kind == FixedField::Kind::Text)
            values.append(part.toString());
        else
            values.append(parseNumber(part, field, lineNumber));
    }
    return values;
}

} // namespace files
