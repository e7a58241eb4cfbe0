/*
 * Splits delimited text into records and values, and builds such text again. DelimitedReader holds
 * the file as bytes, decodes them in pieces into text_ and cuts one record at a time off its
 * front. It refuses a record with an unclosed quote, and the values then come from one scanner
 * that tracks quotes, whatever container they go to. Reading a record needs atEnd() to be false,
 * since position_ may stand behind the text after the last one. DelimitedWriter goes the other
 * way: it gathers encoded records in memory until commit() writes them out.
 */
#include "DelimitedText.h"

#include "FileError.h"
#include "private/FileReading.h"
#include "private/ReplacingFile.h"
#include "private/TextCodec.h"

#include "platform/db/ValueRow.h"

#include <QFile>

namespace files {

namespace {

// The outer quotes go only when both ends have one, so a single quote character or a value like
// ab"c" comes back unchanged.
QString unquoted(QStringView value, QChar quote)
{
    if (value.size() >= 2 && value.front() == quote && value.back() == quote) {
        const QStringView inner = value.mid(1, value.size() - 2);
        // Doubled quotes are rare: most values are copied as they are.
        if (!inner.contains(quote))
            return inner.toString();
        // Of each pair the first quote is copied and the second skipped: a""b becomes a"b. A quote
        // without a partner stays.
        QString text;
        text.reserve(inner.size());
        for (qsizetype i = 0; i < inner.size(); ++i) {
            text += inner[i];
            if (inner[i] == quote && i + 1 < inner.size() && inner[i + 1] == quote)
                ++i;
        }
        return text;
    }
    return value.toString();
}

// Shared by both directions: what ends a record in reading is refused inside a value in writing.
bool isLineBreak(QChar c)
{
    return c == u'\n' || c == u'\r';
}

} // namespace

namespace {

// The next value's text as it stands in the record, quotes and all;
// quotes gets the number of quote characters in it.
QStringView takeRawValue(QStringView &rest, QChar quote, QChar separator, bool &separatorFound, int &quotes)
{
    bool insideQuotes = false;
    quotes = 0;
    for (qsizetype i = 0; i < rest.size(); ++i) {
        const QChar c = rest[i];
        if (c == quote) {
            // A doubled quote toggles twice and so changes nothing. In "a"";b";c the separator
            // before b is still inside quotes, and the first value is "a"";b" with four quotes
            // counted.
            insideQuotes = !insideQuotes;
            ++quotes;
        } else if (c == separator && !insideQuotes) {
            const QStringView value = rest.left(i);
            rest = rest.mid(i + 1);
            separatorFound = true;
            return value;
        }
    }
    const QStringView value = rest;
    rest = QStringView();
    // An empty rest does not say that no value follows: a; leaves nothing behind its separator but
    // still has an empty second value. Callers therefore loop on separatorFound.
    separatorFound = false;
    return value;
}

QString takeValue(QStringView &rest, QChar quote, QChar separator, bool &separatorFound)
{
    int quotes = 0;
    return unquoted(takeRawValue(rest, quote, separator, separatorFound, quotes), quote);
}

// The text unquoted() gives, written into the variant: where it holds a
// text of its own already, into that text's room, so that reading record
// after record into the same row allocates little.
void putUnquoted(QVariant &slot, QStringView value, int quotes, QChar quote)
{
    QStringView text = value;
    if (value.size() >= 2 && value.front() == quote && value.back() == quote) {
        text = value.mid(1, value.size() - 2);
        // The enclosing pair makes two; a higher count means quotes inside, which need the copying
        // path of unquoted().
        if (quotes > 2) {
            slot = unquoted(value, quote);
            return;
        }
    }
    // Both the variant and the string in it must be unshared. If a caller kept a copy of the last
    // row, writing in place would first duplicate the old text only to drop it, so a new string is
    // assigned instead.
    if (slot.typeId() == QMetaType::QString && slot.isDetached()) {
        auto &kept = *static_cast<QString *>(slot.data());
        if (text.isEmpty()) {
            kept = QString();
            return;
        }
        if (kept.isDetached()) {
            // Shrinking to zero keeps the allocated room for the append.
            kept.resize(0);
            kept.append(text);
            return;
        }
    }
    slot = text.toString();
}

} // namespace

void checkQuotesClosed(QStringView record, QChar quote, const QString &fileName, int line)
{
    // Each quote character opens or closes: an odd number leaves one open.
    if (record.count(quote) % 2 != 0)
        throw FileError::corrupt(fileName, QStringLiteral("Zeile %1: Das Textbegrenzungszeichen %2 wird in der Zeile "
                                                          "nicht geschlossen.")
                                               .arg(line)
                                               .arg(quote));
}

QString takeDelimitedValue(QStringView &rest, QChar quote, QChar separator)
{
    bool separatorFound = false;
    return takeValue(rest, quote, separator, separatorFound);
}

QStringList splitDelimitedRecord(QStringView record, QChar quote, QChar separator)
{
    QStringList values;
    // Separators inside quotes are counted too, so this is an upper bound.
    values.reserve(record.count(separator) + 1);
    // Starting with true gives even an empty record one value, an empty one.
    bool separatorFound = true;
    while (separatorFound)
        values.append(takeValue(record, quote, separator, separatorFound));
    return values;
}

void splitDelimitedRecord(QStringView record, QChar quote, QChar separator, QVariantList &values)
{
    qsizetype count = 0;
    bool separatorFound = true;
    while (separatorFound) {
        int quotes = 0;
        const QStringView value = takeRawValue(record, quote, separator, separatorFound, quotes);
        if (count < values.size())
            putUnquoted(values[count], value, quotes, quote);
        else
            values.append(unquoted(value, quote));
        ++count;
    }
    // Drops what a longer record before this one left at the end of the list.
    values.resize(count);
}

void splitDelimitedRecord(QStringView record, QChar quote, QChar separator, db::ValueRow &values)
{
    values.clear();
    bool separatorFound = true;
    while (separatorFound) {
        int quotes = 0;
        const QStringView value = takeRawValue(record, quote, separator, separatorFound, quotes);
        // As unquoted() gives it, without a copy where no quote is doubled.
        if (quotes > 2)
            values.appendText(unquoted(value, quote));
        else if (value.size() >= 2 && value.front() == quote && value.back() == quote)
            values.appendText(value.mid(1, value.size() - 2));
        else
            values.appendText(value);
    }
}

DelimitedReader::DelimitedReader(const QString &path, const DelimitedFormat &format)
    : fileName_(path), format_(format), file_(std::make_unique<QFile>())
{
    // bytes_ may point straight into the file's mapping, so file_ has to stay open as long as the
    // reader lives.
    load(mappedFile(*file_, path));
}

DelimitedReader::DelimitedReader(const QByteArray &bytes, const QString &fileName,
                                 const DelimitedFormat &format)
    : fileName_(fileName), format_(format)
{
    load(bytes);
}

// Defined here because the header only declares QFile and TextCodec, and unique_ptr needs the
// complete types to delete them.
DelimitedReader::~DelimitedReader() = default;

void DelimitedReader::load(const QByteArray &bytes)
{
    bytes_ = bytes;
    byteEnd_ = bytes_.size();
    const bool utf8 = bytes_.startsWith("\xEF\xBB\xBF");
    if (utf8)
        bytePosition_ = 3;
    // A DOS end-of-file mark is no part of the last record.
    while (byteEnd_ > bytePosition_ && bytes_.at(byteEnd_ - 1) == '\x1A')
        --byteEnd_;
    // A byte-order mark wins over the code page asked for; its three bytes are already skipped.
    codec_ = std::make_unique<TextCodec>(utf8 ? QByteArray("UTF-8") : format_.codePage);
}

// Decodes the next piece of the file, ending after a line feed: no code page
// read here has that byte inside a character, so the pieces decode as the
// whole would.
bool DelimitedReader::decodeMore()
{
    if (bytePosition_ >= byteEnd_)
        return false;
    constexpr qsizetype pieceSize = 1 << 16;
    qsizetype end = std::min(byteEnd_, bytePosition_ + pieceSize);
    if (end < byteEnd_) {
        const QByteArrayView piece(bytes_.constData() + bytePosition_, end - bytePosition_);
        const qsizetype lastBreak = piece.lastIndexOf('\n');
        if (lastBreak >= 0) {
            end = bytePosition_ + lastBreak + 1;
        } else {
            // No line feed within 65536 bytes: the piece grows to the next one or to the end. A
            // file whose lines end in CR alone is thus decoded in one go.
            const qsizetype nextBreak = QByteArrayView(bytes_.constData(), byteEnd_).indexOf('\n', end);
            end = nextBreak < 0 ? byteEnd_ : nextBreak + 1;
        }
    }
    // Puts the new text behind the part not read yet and drops the rest, so a view from
    // readRecordView() is no longer valid after this.
    text_ = text_.mid(position_) + codec_->decode(QByteArrayView(bytes_.constData() + bytePosition_,
                                                                 end - bytePosition_));
    position_ = 0;
    bytePosition_ = end;
    return true;
}

QString DelimitedReader::readRecordText()
{
    return readRecordView().toString();
}

namespace {

// The next record that is not empty, split into values.
template<typename Values>
bool readSplit(DelimitedReader &reader, const DelimitedFormat &format, Values &values, int *line)
{
    while (!reader.atEnd()) {
        // Taken before reading, so the caller has the right line even when the record is refused
        // with an exception.
        if (line)
            *line = reader.lineNumber();
        const QStringView record = reader.readRecordView();
        // Blank lines are passed over but still counted by lineNumber(). A line holding just a
        // separator is not blank and gives two empty values.
        if (record.isEmpty())
            continue;
        splitDelimitedRecord(record, format.quote, format.separator, values);
        return true;
    }
    return false;
}

} // namespace

bool DelimitedReader::readValues(QVariantList &values, int *line)
{
    return readSplit(*this, format_, values, line);
}

bool DelimitedReader::readValues(db::ValueRow &values, int *line)
{
    return readSplit(*this, format_, values, line);
}

QStringView DelimitedReader::readRecordView()
{
    qsizetype end = position_;
    for (;;) {
        // Read through a const view: text_[end] would check for sharing on
        // every character.
        const QStringView text = text_;
        while (end < text.size() && !isLineBreak(text[end]))
            ++end;
        if (end < text_.size())
            break;
        // decodeMore() moves the unread text to the front. Keeping the distance from position_
        // lets the scan go on where it stopped instead of starting the record again.
        const qsizetype scanned = end - position_;
        if (!decodeMore())
            break;
        end = position_ + scanned;
    }
    const QStringView record = QStringView(text_).sliced(position_, end - position_);
    // CR LF is one break. A piece ends after a line feed or at the end of the data, so a pair is
    // not torn apart between two pieces.
    if (end < text_.size() && text_[end] == u'\r' && end + 1 < text_.size() && text_[end + 1] == u'\n')
        ++end;
    // After a last record without a line break this is one past the text, which is why atEnd()
    // compares with >=.
    position_ = end + 1;
    ++line_;
    // The reader has already moved on, hence the line number less one; after an exception it
    // stands at the following record.
    checkQuotesClosed(record, format_.quote, fileName_, line_ - 1);
    return record;
}

QStringList DelimitedReader::readRecord()
{
    // A blank line is not skipped here, unlike in readValues(); it gives one empty value.
    const QString record = readRecordText();
    return splitDelimitedRecord(record, format_.quote, format_.separator);
}

DelimitedWriter::DelimitedWriter(const QString &path, const DelimitedFormat &format)
    : path_(path), format_(format)
{
}

void DelimitedWriter::writeHeader(const QStringList &names)
{
    QList<DelimitedValue> values;
    for (const QString &name : names)
        values.append({name, true});
    writeRecord(values);
}

void DelimitedWriter::writeRecord(const QList<DelimitedValue> &values)
{
    // The header counts as well: after writeHeader() the first row is number 2 in messages.
    ++record_;
    const QString quote(format_.quote);
    const QString doubledQuote(2, format_.quote);
    QString line;
    for (qsizetype i = 0; i < values.size(); ++i) {
        const QString &text = values[i].text;
        for (const QChar c : text) {
            // Quotes would not help: the reader ends a record at a line break even between them.
            if (isLineBreak(c))
                throw FileError::cannotWrite(
                    path_, QStringLiteral("Satz %1, Wert %2 enthält einen Zeilenumbruch, den eine Zeile der "
                                          "Textdatei nicht aufnehmen kann.")
                               .arg(record_)
                               .arg(i + 1));
        }
        if (i > 0)
            line += format_.separator;
        // A bare value holding the separator would come back as two. With ';' as separator the
        // number 1,5 stays bare, while 1;5 is quoted.
        const bool quoted = values[i].isText || text.contains(format_.separator) || text.contains(format_.quote);
        if (quoted) {
            line += quote;
            // Works on a copy, as the caller's text is const: a"b is written as "a""b".
            line += QString(text).replace(quote, doubledQuote);
            line += quote;
        } else {
            line += text;
        }
    }
    line += QStringLiteral("\r\n");
    QByteArray encoded;
    QChar bad;
    // The whole line is encoded before bytes_ grows, so a record that fails leaves no part of
    // itself in the output.
    if (!TextCodec(format_.codePage).encode(line, encoded, &bad))
        throw FileError::unencodable(path_, bad, QStringLiteral("Satz %1").arg(record_));
    bytes_ += encoded;
}

void DelimitedWriter::commit()
{
    ReplacingFile::write(path_, bytes_);
}

ForeignData readDelimitedTable(const QByteArray &bytes, const QString &fileName,
                               const DelimitedFormat &format, bool hasHeader)
{
    DelimitedReader reader(bytes, fileName, format);
    ForeignData data;
    QStringList names;
    // The first line is taken as the header even when it is blank.
    if (hasHeader && !reader.atEnd())
        names = reader.readRecord();
    QList<int> widths;
    while (!reader.atEnd()) {
        const QString record = reader.readRecordText();
        if (record.isEmpty())
            continue;
        const QStringList values = splitDelimitedRecord(record, format.quote, format.separator);
        QVariantList row;
        row.reserve(values.size());
        for (qsizetype i = 0; i < values.size(); ++i) {
            // Columns appear as records need them. They start at width 1, so a column with nothing
            // but empty values still gets a usable size.
            if (i >= widths.size())
                widths.append(1);
            widths[i] = std::max(widths[i], int(values[i].size()));
            // An empty text becomes a null value, the same as a value missing at the end of a
            // short record.
            row.append(values[i].isEmpty() ? QVariant() : QVariant(values[i]));
        }
        data.rows.push_back(std::move(row));
    }
    // Header and records may differ in length: with the header A;B and a record of three values
    // there are three fields, the last named Feld3.
    const qsizetype fieldCount = std::max(names.size(), widths.size());
    for (qsizetype i = 0; i < fieldCount; ++i) {
        db::FieldDef field;
        field.name = i < names.size() ? names[i].trimmed() : QString();
        if (field.name.isEmpty())
            field.name = QStringLiteral("Feld%1").arg(i + 1);
        field.type = db::FieldType::Alpha;
        field.size = i < widths.size() ? widths[i] : 1;
        data.definition.fields.append(field);
    }
    for (QVariantList &row : data.rows) {
        // Short records are filled with nulls, so that each row has one value per field.
        while (row.size() < fieldCount)
            row.append(QVariant());
    }
    return data;
}

} // namespace files
