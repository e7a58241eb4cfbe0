/*
 * Converts values between what callers hand over and what a dataset field of a given type holds,
 * and gives typed access to the fields of the current record. toFieldValue() brings a loose
 * QVariant to the field's type, fieldText() turns a typed value back into German text, and
 * conversionFailed() ends a conversion that has no result by throwing. While the dataset is
 * browsing, several getters take the value straight from the current row's cell and fall back to
 * value() where that does not fit; the setters hand their value to the owning table's private
 * part. A Field holds no value apart from the decoding buffer lastText_, so a getter answers for
 * whichever record is current when it is called.
 */
#include "Field.h"

#include "private/FieldConvert.h"
#include "private/StoreStatement.h"
#include "private/TablePrivate.h"
#include "TextFormat.h"
#include "platform/sys/Characters.h"
#include "platform/sys/InputQuote.h"
#include "platform/sys/TextFile.h"

#include <cmath>
#include <limits>
#include <optional>

namespace db {

namespace detail {

namespace {

// Text of any value as a clerk would type it: German numbers and dates.
QString plainText(const QVariant &value)
{
    // The regional formatters are chosen by the type the variant holds, not by the field, so a
    // double headed for a text field gets its decimal comma here. Bytes are read as UTF-8, unlike
    // the Latin-1 that blob fields use below.
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return formatNumber(value.toDouble());
    case QMetaType::Bool:
        return formatBoolean(value.toBool());
    case QMetaType::QDate:
        return formatDate(value.toDate());
    case QMetaType::QTime:
        return formatTime(value.toTime());
    case QMetaType::QDateTime:
        return formatDateTime(value.toDateTime());
    case QMetaType::QByteArray:
        return QString::fromUtf8(value.toByteArray());
    default:
        return value.toString();
    }
}

// A number as such: the store's integer and real kinds, booleans aside.
bool isNumberType(const QVariant &value)
{
    const store::StoredKind kind = store::storedKind(value);
    return value.typeId() != QMetaType::Bool
           && (kind == store::StoredKind::Integer || kind == store::StoredKind::Real);
}

// A text for a text field: empty is null, an alpha field keeps its size.
QVariant textValue(const FieldDef &field, const QString &text)
{
    if (text.isEmpty())
        return QVariant();
    // A definition without a size counts as 255: with size 0, a text of 300 characters is cut to
    // 255. A Memo passes this point uncut.
    const int size = field.size > 0 ? field.size : 255;
    if (field.type == FieldType::Alpha && text.size() > size)
        return QVariant(sys::leftCharacters(text, size));
    return QVariant(text);
}

// The value itself where its type is the one the field holds and it fits
// as it is: the same as the general conversion below, without its detours.
std::optional<QVariant> sameTypeValue(const FieldDef &field, const QVariant &value, int typeId)
{
    // Two kinds of "nothing" leave here: std::nullopt means the general conversion must decide,
    // while an empty QVariant inside the optional is a finished answer, null. Short and BCD are
    // left to the general path because the first needs a range check and the second rounding.
    switch (field.type) {
    case FieldType::Long:
    case FieldType::AutoInc:
        if (typeId == QMetaType::Int)
            return value;
        break;
    case FieldType::Number:
    case FieldType::Money:
        // An infinite or NaN double is not passed on as it is; it drops to the general conversion,
        // which refuses it.
        if (typeId == QMetaType::Double && std::isfinite(*static_cast<const double *>(value.constData())))
            return value;
        break;
    case FieldType::Date:
        if (typeId == QMetaType::QDate)
            return static_cast<const QDate *>(value.constData())->isValid() ? value : QVariant();
        break;
    case FieldType::Alpha:
    case FieldType::Memo:
        if (typeId == QMetaType::QString)
            return textValue(field, *static_cast<const QString *>(value.constData()));
        break;
    default:
        break;
    }
    return std::nullopt;
}

} // namespace

// Throws in every case, so callers end a branch with it and need no return behind it. The text is
// the value as the user would recognise it, the field name comes from the definition.
void conversionFailed(const FieldDef &field, const QString &text)
{
    throw ConversionError(
        QStringLiteral("'%1' ist kein gültiger Wert für das Feld %2.").arg(sys::inputQuote(text), field.name));
}

// Works from cheap to costly: null stays null, a value already of the field's type is taken over,
// and the rest is converted by the field's type. An empty QVariant as the result means null; a
// value that cannot be converted leaves by ConversionError, so a caller that gets a result may
// store it.
QVariant toFieldValue(const FieldDef &field, const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return {};
    const int typeId = value.typeId();
    if (std::optional<QVariant> same = sameTypeValue(field, value, typeId))
        return std::move(*same);
    // A QString for an Alpha or Memo field has been settled by sameTypeValue() already; for those
    // two types the text that still arrives here is a QChar or a byte array.
    const bool isText = typeId == QMetaType::QString || typeId == QMetaType::QChar
                        || typeId == QMetaType::QByteArray;
    const QString text = isText ? plainText(value) : QString();
    const bool keepsBlanks = field.type == FieldType::Alpha || field.type == FieldType::Memo
                             || field.type == FieldType::Blob || field.type == FieldType::Graphic;
    // Blank input means null where blanks carry no meaning: three spaces typed into a Date or Long
    // field clear it, while in an Alpha or Memo field they are kept as three spaces.
    if (isText && !keepsBlanks && QStringView(text).trimmed().isEmpty())
        return {};
    // Declared to return a QVariant so that it fits into return statements and the conditional
    // expression below, though it never gets that far. The text for the message is made only when
    // a conversion fails.
    auto fail = [&]() -> QVariant { conversionFailed(field, plainText(value)); };

    switch (field.type) {
    case FieldType::Alpha: {
        const int size = field.size > 0 ? field.size : 255;
        if (typeId == QMetaType::Double || typeId == QMetaType::Float) {
            // A number is rounded to the decimals that fit, never cut.
            const QString number = formatNumberWithin(value.toDouble(), size);
            // A cut number would be a different number, so one that is still too long is refused:
            // 1234567.0 for a field of size 5 raises an error instead of being stored as 12345.
            return number.size() > size ? fail() : QVariant(number);
        }
        QString result = isText ? text : plainText(value);
        if (result.isEmpty())
            return {};
        // Other values are shortened to the field's size without an error.
        if (result.size() > size)
            result = sys::leftCharacters(result, size);
        return result;
    }
    case FieldType::Memo: {
        const QString result = isText ? text : plainText(value);
        return result.isEmpty() ? QVariant() : QVariant(result);
    }
    case FieldType::Short:
    case FieldType::Long:
    case FieldType::AutoInc: {
        qint64 number = 0;
        if (isText) {
            // Whole numbers written with decimals are accepted as well: "3,0" is no integer to the
            // first parser but gives 3 through the second, whereas "3,5" is refused. A double of
            // 3.5 is treated differently further down, where it is rounded.
            if (auto parsed = parseInteger(text)) {
                number = *parsed;
            } else if (auto real = parseNumber(text); real && *real == std::trunc(*real)) {
                number = qint64(*real);
            } else {
                return fail();
            }
        } else if (typeId == QMetaType::Bool) {
            number = value.toBool() ? 1 : 0;
        } else if (typeId == QMetaType::Double || typeId == QMetaType::Float) {
            const double real = value.toDouble();
            // std::llround has no defined result beyond the range of qint64, which ends near
            // 9.22e18. Stopping at 9.0e18 keeps the call within it; the field's own, much narrower
            // range is checked afterwards.
            if (!std::isfinite(real) || std::fabs(real) > 9.0e18)
                return fail();
            // Halves go away from zero: 2.5 becomes 3 and -2.5 becomes -3.
            number = std::llround(real);
        } else if (isNumberType(value)) {
            number = value.toLongLong();
        } else {
            return fail();
        }
        // The limits are compared in 64 bits before the value is narrowed, so 40000 for a Short
        // field or 3000000000 for a Long one raises an error instead of wrapping round. What
        // passes fits an int, the type in which all three kinds are returned.
        const qint64 low = field.type == FieldType::Short ? std::numeric_limits<qint16>::min()
                                                          : std::numeric_limits<qint32>::min();
        const qint64 high = field.type == FieldType::Short ? std::numeric_limits<qint16>::max()
                                                           : std::numeric_limits<qint32>::max();
        if (number < low || number > high)
            return fail();
        return int(number);
    }
    case FieldType::Number:
    case FieldType::Money:
    case FieldType::BCD: {
        double number = 0;
        if (isText) {
            const auto parsed = parseNumber(text);
            if (!parsed)
                return fail();
            number = *parsed;
        } else if (isNumberType(value)) {
            number = value.toDouble();
        } else {
            return fail();
        }
        // Neither infinity nor NaN can be stored in a number field, whichever way it came in.
        if (!std::isfinite(number))
            return fail();
        if (field.type == FieldType::BCD) {
            // BCD alone is rounded to its definition's decimals, with the precision held between 0
            // and 16. With precision 2, 1.239 is scaled to 123.9, rounded to 124 and returned as
            // 1.24; Number and Money keep all their digits.
            const double scale = std::pow(10.0, qBound(0, field.precision, 16));
            number = std::round(number * scale) / scale;
        }
        return number;
    }
    case FieldType::Logical:
        if (isText) {
            const auto parsed = parseBoolean(text);
            if (!parsed)
                return fail();
            return *parsed;
        }
        // Numbers count as true unless they are zero, so 2 and -1 both give true.
        if (typeId == QMetaType::Bool || isNumberType(value))
            return value.toDouble() != 0;
        return fail();
    case FieldType::Date:
        if (isText) {
            const auto parsed = parseDate(text);
            if (!parsed)
                return fail();
            return *parsed;
        }
        if (typeId == QMetaType::QDate)
            return value.toDate().isValid() ? value : QVariant();
        // The time of day is dropped: a date field keeps just the day.
        if (typeId == QMetaType::QDateTime)
            return value.toDateTime().date();
        return fail();
    case FieldType::Time:
        if (isText) {
            const auto parsed = parseTime(text);
            if (!parsed)
                return fail();
            return *parsed;
        }
        if (typeId == QMetaType::QTime)
            return value.toTime().isValid() ? value : QVariant();
        // The counterpart of the date field: here the day is dropped and the time kept.
        if (typeId == QMetaType::QDateTime)
            return value.toDateTime().time();
        return fail();
    case FieldType::Timestamp:
        if (isText) {
            const auto parsed = parseDateTime(text);
            if (!parsed)
                return fail();
            return *parsed;
        }
        if (typeId == QMetaType::QDateTime)
            return value.toDateTime().isValid() ? value : QVariant();
        // A bare date becomes midnight at its start, the same reading that asDateTime() gives a
        // date field.
        if (typeId == QMetaType::QDate)
            return QDateTime(value.toDate(), QTime(0, 0));
        return fail();
    case FieldType::Graphic:
    case FieldType::Blob: {
        // Text stands for bytes one to one, so copying a blob as text keeps it.
        const QByteArray bytes = typeId == QMetaType::QByteArray ? value.toByteArray()
                                                                   : value.toString().toLatin1();
        // An empty byte array is stored as null, as an empty text is, so the two cannot be told
        // apart after reading back.
        return bytes.isEmpty() ? QVariant() : QVariant(bytes);
    }
    }
    return fail();
}

// The way back from toFieldValue(): expects a value already of the field's type and writes it in
// the form the parsers there read. Null gives an empty string, which toFieldValue() turns into
// null again.
QString fieldText(const FieldDef &field, const QVariant &typed)
{
    if (!typed.isValid() || typed.isNull())
        return {};
    switch (field.type) {
    case FieldType::Alpha:
    case FieldType::Memo:
        return typed.toString();
    case FieldType::Short:
    case FieldType::Long:
    case FieldType::AutoInc:
        return QString::number(typed.toLongLong());
    case FieldType::Number:
    case FieldType::Money:
    case FieldType::BCD:
        return formatNumber(typed.toDouble());
    case FieldType::Logical:
        return formatBoolean(typed.toBool());
    case FieldType::Date:
        return formatDate(typed.toDate());
    case FieldType::Time:
        return formatTime(typed.toTime());
    case FieldType::Timestamp:
        return formatDateTime(typed.toDateTime());
    case FieldType::Graphic:
    case FieldType::Blob:
        // Latin-1 maps each byte to one character, and toFieldValue() maps it back, so arbitrary
        // binary data survives the trip through text. UTF-8 would lose bytes that form no valid
        // sequence.
        return QString::fromLatin1(typed.toByteArray());
    }
    return typed.toString();
}

} // namespace detail

namespace {

// The row a stored field of a browsed record reads from, where the typed
// readers take a value straight from its cell rather than through a
// QVariant; nullptr where value() must answer.
template <typename Private>
const store::Row *browsedRow(const Private &d, bool calculated)
{
    // Outside the browse state, or for a calculated field, the stored row must not be taken for
    // the field's value, so the callers get nullptr and go through the table instead. nullptr also
    // comes back where there is no current row.
    return d.open && d.state == DatasetState::Browse && !calculated ? d.currentRow() : nullptr;
}

// A text cell's text, decoded into the field's last string (see
// Field::lastText_); nullptr for any other cell, or a text too long to keep.
const QString *reusedText(QString &last, const store::Row &row, int index)
{
    const store::Cell &cell = row.cells[index];
    // An empty cell or one above 1024 bytes is left to the caller; a cell of exactly 1024 bytes
    // still uses the buffer. The limit keeps one long memo from leaving a large buffer behind in
    // the field.
    if (cell.kind != store::Cell::Text || cell.size == 0 || cell.size > 1024)
        return nullptr;
    // The cell holds an offset and a length into the row's shared bytes, not a text of its own.
    // The pointer returned leads to the field's buffer, which the next read overwrites, so callers
    // copy the string at once.
    sys::decodeUtf8Into(QByteArrayView(row.bytes.constData() + cell.offset, cell.size), last);
    return &last;
}

// Logical is not counted here, so the shortcuts for integer cells do not apply to it and it is
// read through value().
bool isIntegerType(FieldType type)
{
    return type == FieldType::Short || type == FieldType::Long || type == FieldType::AutoInc;
}

bool isRealType(FieldType type)
{
    return type == FieldType::Number || type == FieldType::Money || type == FieldType::BCD;
}

} // namespace

// The definition is copied, the table is not: the field keeps a plain pointer, so the table has to
// be alive whenever a value is read or written.
Field::Field(Table *owner, const FieldDef &def, int index) : owner_(owner), def_(def), index_(index) {}

// Logical is not numeric by this test although asFloat() and asLargeInt() can read it; asBoolean()
// relies on this list to decide which types are compared with zero.
bool Field::isNumeric() const
{
    switch (def_.type) {
    case FieldType::Number:
    case FieldType::Money:
    case FieldType::BCD:
    case FieldType::Short:
    case FieldType::Long:
    case FieldType::AutoInc:
        return true;
    default:
        return false;
    }
}

bool Field::isNull() const
{
    // Cells of the field's own kind hold a value as they are.
    if (const store::Row *row = browsedRow(*owner_->d, calculated_)) {
        const store::Cell &cell = row->cells[index_];
        if (cell.kind == store::Cell::Null)
            return true;
        // A cell whose kind differs from the field's type settles nothing here. An Integer cell in
        // a Number field, for instance, leaves the loop of shortcuts and is decided by the table.
        if ((cell.kind == store::Cell::Text && store::isTextType(def_.type))
            || (cell.kind == store::Cell::Integer && isIntegerType(def_.type))
            || (cell.kind == store::Cell::Real && isRealType(def_.type)))
            return false;
    }
    return owner_->d->isNull(index_);
}

QVariant Field::value() const
{
    // A stored field of a browsed record, as every read of a scan asks:
    // straight from the current row.
    const Table::Private &d = *owner_->d;
    // The test of browsedRow() written out, because a missing row means something else here: the
    // answer is null at once, without asking the table.
    if (d.open && d.state == DatasetState::Browse && !calculated_) {
        const store::Row *row = d.currentRow();
        if (!row)
            return {};
        if (store::isTextType(def_.type)) {
            if (const QString *text = reusedText(lastText_, *row, index_))
                return *text;
        }
        // Reached by non-text fields and by the texts reusedText() declines, such as empty or very
        // long ones.
        return store::cellValue(*row, index_, def_.type);
    }
    // Calculated fields, records being edited and closed datasets are answered by the table's
    // private part.
    return owner_->d->value(index_);
}

// Text fields skip the QVariant while browsing; other types, and text fields in other states, take
// value() and are formatted by fieldText().
QString Field::asString() const
{
    if (store::isTextType(def_.type)) {
        if (const store::Row *row = browsedRow(*owner_->d, calculated_)) {
            if (const QString *text = reusedText(lastText_, *row, index_))
                return *text;
            return row->text(index_);
        }
    }
    return detail::fieldText(def_, value());
}

// Reads the field as a whole number, with 0 for null and for blank text. asInteger() is built on
// it, so a change in rounding or in what raises an error shows there too.
qint64 Field::asLargeInt() const
{
    if (isIntegerType(def_.type)) {
        if (const store::Row *row = browsedRow(*owner_->d, calculated_)) {
            const store::Cell &cell = row->cells[index_];
            if (cell.kind == store::Cell::Null)
                return 0;
            // As value() reads it: an int.
            if (cell.kind == store::Cell::Integer)
                return int(cell.integer);
        }
    }
    const QVariant v = value();
    if (!v.isValid() || v.isNull())
        return 0;
    switch (def_.type) {
    case FieldType::Short:
    case FieldType::Long:
    case FieldType::AutoInc:
    case FieldType::Logical:
        return v.toLongLong();
    case FieldType::Number:
    case FieldType::Money:
    case FieldType::BCD:
        // Amounts are rounded, halves away from zero: 2.5 reads as 3.
        return std::llround(v.toDouble());
    case FieldType::Alpha:
    case FieldType::Memo: {
        const QString text = v.toString();
        if (text.trimmed().isEmpty())
            return 0;
        // A text with decimals is rounded when read, so "3,7" gives 4. Writing is stricter: the
        // same text assigned to an integer field is refused by toFieldValue().
        if (auto parsed = parseInteger(text))
            return *parsed;
        if (auto real = parseNumber(text))
            return std::llround(*real);
        detail::conversionFailed(def_, text);
    }
    default:
        detail::conversionFailed(def_, asString());
    }
}

int Field::asInteger() const
{
    const qint64 value = asLargeInt();
    // Reads in 64 bits first, so an amount of 3000000000 raises a ConversionError instead of
    // turning into some other number when narrowed.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        detail::conversionFailed(def_, asString());
    return int(value);
}

double Field::asFloat() const
{
    if (const store::Row *row = browsedRow(*owner_->d, calculated_)) {
        const store::Cell &cell = row->cells[index_];
        // Null is answered as 0 for number types alone; null cells of other types go on to value()
        // and get their 0 there.
        if (cell.kind == store::Cell::Null && (isRealType(def_.type) || isIntegerType(def_.type)))
            return 0;
        if (cell.kind == store::Cell::Real && isRealType(def_.type))
            return cell.real;
        if (cell.kind == store::Cell::Integer && isIntegerType(def_.type))
            return int(cell.integer);
        // A whole amount, kept by the store as an integer.
        if (cell.kind == store::Cell::Integer && isRealType(def_.type))
            return double(cell.integer);
    }
    const QVariant v = value();
    if (!v.isValid() || v.isNull())
        return 0;
    switch (def_.type) {
    case FieldType::Alpha:
    case FieldType::Memo: {
        const QString text = v.toString();
        if (text.trimmed().isEmpty())
            return 0;
        if (auto parsed = parseNumber(text))
            return *parsed;
        detail::conversionFailed(def_, text);
    }
    case FieldType::Date:
        // Dates are counted in days from 30.12.1899, which is day 0: 31.12.1899 gives 1 and
        // 01.01.1900 gives 2.
        return double(QDate(1899, 12, 30).daysTo(v.toDate()));
    case FieldType::Timestamp: {
        const QDateTime dateTime = v.toDateTime();
        // The time is added as a fraction of the day's 86400000 milliseconds: 01.01.1900 18:00 is
        // 2 + 64800000 / 86400000 = 2.75.
        return double(QDate(1899, 12, 30).daysTo(dateTime.date()))
               + dateTime.time().msecsSinceStartOfDay() / 86400000.0;
    }
    case FieldType::Time:
        // The fraction alone, as for day 0: 06:00 gives 0.25. asDateTime() puts a time on that
        // same day, so both views agree.
        return v.toTime().msecsSinceStartOfDay() / 86400000.0;
    case FieldType::Graphic:
    case FieldType::Blob:
        detail::conversionFailed(def_, asString());
    default:
        return v.toDouble();
    }
}

// Null and blank text read as false. Text that is no boolean raises an error, as do dates, times
// and blobs; for numbers anything but zero is true.
bool Field::asBoolean() const
{
    const QVariant v = value();
    if (!v.isValid() || v.isNull())
        return false;
    switch (def_.type) {
    case FieldType::Logical:
        return v.toBool();
    case FieldType::Alpha:
    case FieldType::Memo: {
        const QString text = v.toString();
        if (text.trimmed().isEmpty())
            return false;
        if (auto parsed = parseBoolean(text))
            return *parsed;
        detail::conversionFailed(def_, text);
    }
    default:
        if (isNumeric())
            return v.toDouble() != 0;
        detail::conversionFailed(def_, asString());
    }
}

QDate Field::asDate() const
{
    if (def_.type == FieldType::Date) {
        if (const store::Row *row = browsedRow(*owner_->d, calculated_)) {
            const store::Cell &cell = row->cells[index_];
            if (cell.kind == store::Cell::Null)
                return {};
            // Stored dates lie in the row as text, which is parsed here from the raw bytes. If
            // that yields no date, the general path below decides.
            if (cell.kind == store::Cell::Text) {
                if (auto date = store::storedDateOf(row->bytes.constData() + cell.offset, cell.size))
                    return *date;
            }
        }
    }
    const QVariant v = value();
    if (!v.isValid() || v.isNull())
        return {};
    switch (def_.type) {
    case FieldType::Date:
        return v.toDate();
    // Reading a timestamp as a date loses its time of day; a Time field has no day to give and
    // ends in the error below.
    case FieldType::Timestamp:
        return v.toDateTime().date();
    case FieldType::Alpha:
    case FieldType::Memo: {
        const QString text = v.toString();
        if (text.trimmed().isEmpty())
            return {};
        if (auto parsed = parseDate(text))
            return *parsed;
        detail::conversionFailed(def_, text);
    }
    default:
        detail::conversionFailed(def_, asString());
    }
}

// A date without a time gets midnight, a time without a date gets 30.12.1899, the day asFloat()
// counts as 0. Numbers, booleans and blobs raise an error.
QDateTime Field::asDateTime() const
{
    const QVariant v = value();
    if (!v.isValid() || v.isNull())
        return {};
    switch (def_.type) {
    case FieldType::Timestamp:
        return v.toDateTime();
    case FieldType::Date:
        return QDateTime(v.toDate(), QTime(0, 0));
    case FieldType::Time:
        return QDateTime(QDate(1899, 12, 30), v.toTime());
    case FieldType::Alpha:
    case FieldType::Memo: {
        const QString text = v.toString();
        if (text.trimmed().isEmpty())
            return {};
        if (auto parsed = parseDateTime(text))
            return *parsed;
        detail::conversionFailed(def_, text);
    }
    default:
        detail::conversionFailed(def_, asString());
    }
}

QByteArray Field::asBytes() const
{
    const QVariant v = value();
    if (!v.isValid() || v.isNull())
        return {};
    if (def_.type == FieldType::Graphic || def_.type == FieldType::Blob)
        return v.toByteArray();
    // Fields other than blobs give the bytes of their text, in UTF-8 and in German notation;
    // setAsBytes() reads the same encoding.
    return asString().toUtf8();
}

QString Field::displayText() const
{
    // Without this test a null amount would be shown as a zero with two decimals, since a null
    // variant converts to 0.
    if (isNull())
        return {};
    if (def_.type == FieldType::Money || def_.type == FieldType::BCD)
        return formatFixed(value().toDouble(), 2);
    return asString();
}

void Field::setValue(const QVariant &value)
{
    // Text for a text field, the commonest case, without the general
    // conversion's detours.
    if (value.typeId() == QMetaType::QString && (def_.type == FieldType::Alpha || def_.type == FieldType::Memo)) {
        // setText() receives the text as it came, while the calculated field below gets it already
        // cut and with empty turned to null by textValue().
        if (!calculated_)
            return owner_->d->setText(index_, *static_cast<const QString *>(value.constData()));
        return owner_->d->setValue(index_, detail::textValue(def_, *static_cast<const QString *>(value.constData())));
    }
    // The conversion is finished before the table is called. If it throws, the table has not heard
    // of the new value and the record is unchanged.
    owner_->d->setValue(index_, detail::toFieldValue(def_, value));
}

// The typed setters write a value of the field's own type straight into its
// cell, without the general conversion and its copies; any other goes
// through it.
void Field::setAsString(const QString &text)
{
    // A field that is not text has its input parsed by setValue(), so "1,5" can be assigned to a
    // Number field.
    if (def_.type != FieldType::Alpha && def_.type != FieldType::Memo)
        return setValue(text);
    if (!calculated_)
        return owner_->d->setText(index_, text);
    owner_->d->setValue(index_, detail::textValue(def_, text));
}

void Field::setAsInteger(int value)
{
    // Short is missing on purpose from the shortcut: its 16-bit range has to be checked, which
    // setValue() does, so 40000 raises an error there.
    if ((def_.type == FieldType::Long || def_.type == FieldType::AutoInc) && !calculated_)
        owner_->d->setInteger(index_, value);
    else
        setValue(value);
}

void Field::setAsFloat(double value)
{
    // BCD goes the long way because it must be rounded to its precision, and a value that is not
    // finite goes there to be refused.
    if ((def_.type == FieldType::Number || def_.type == FieldType::Money) && std::isfinite(value) && !calculated_)
        owner_->d->setReal(index_, value);
    else
        setValue(value);
}

void Field::setAsBoolean(bool value)
{
    // An integer field stores 1 or 0 and a text field the word from formatBoolean(), whereas
    // Number, Money and BCD raise a ConversionError.
    setValue(value);
}

void Field::setAsDate(const QDate &value)
{
    // A Timestamp field takes the long way and stores midnight of that day.
    if (def_.type == FieldType::Date && !calculated_)
        owner_->d->setDate(index_, value);
    else
        setValue(value);
}

void Field::setAsDateTime(const QDateTime &value)
{
    // The field's type decides what is kept: a Date field the day, a Time field the time, a
    // Timestamp field both.
    setValue(value);
}

void Field::setAsBytes(const QByteArray &value)
{
    // For fields other than blobs the bytes are UTF-8 text, which is then converted like typed
    // input and may raise a ConversionError.
    if (def_.type == FieldType::Graphic || def_.type == FieldType::Blob)
        setValue(value);
    else
        setValue(QString::fromUtf8(value));
}

void Field::clear()
{
    // Null is the same for all field types, so no conversion is needed.
    owner_->d->setValue(index_, QVariant());
}

} // namespace db
