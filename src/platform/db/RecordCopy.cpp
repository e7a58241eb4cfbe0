/*
 * Converts a value from one field definition to another, and readies values and number sequences
 * for the table that receives them. convertFieldValue chooses by the target type: numbers mostly
 * pass through a double, text through textOf, and a value the target cannot hold comes back as an
 * invalid QVariant, not as an error. copiesUnchanged decides from the two definitions alone
 * whether a value may be passed on as it is. advanceIdentitySequences works on the table's
 * contents, so it belongs after the rows are written.
 */
#include "private/RecordCopy.h"

#include "private/Catalog.h"
#include "Database.h"
#include "private/StoreStatement.h"

#include "TextFormat.h"
#include "platform/sys/Characters.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace db::store {

namespace {

bool isIntegerType(FieldType type)
{
    return type == FieldType::Short || type == FieldType::Long || type == FieldType::AutoInc;
}

bool isRealType(FieldType type)
{
    return type == FieldType::Number || type == FieldType::Money || type == FieldType::BCD;
}

bool isBytesType(FieldType type)
{
    return type == FieldType::Graphic || type == FieldType::Blob;
}

// Text of the plainest form, "-1234" or "-1234,5", read straight: the
// general reading below gives the same, but an import of many rows spends a
// good part of its time there. Nothing for any other text.
std::optional<double> plainNumberOf(const QString &text, bool integerOnly)
{
    // Bounds the buffer on the stack; longer text is left to the general reading.
    constexpr qsizetype longest = 32;
    const qsizetype size = text.size();
    if (size == 0 || size > longest)
        return std::nullopt;
    char c[longest];
    qsizetype digits = 0;
    bool comma = false;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t u = text[i].unicode();
        if (u >= u'0' && u <= u'9') {
            c[i] = char(u);
            ++digits;
        } else if (u == u'-' && i == 0) {
            c[i] = '-';
        } else if (u == u',' && !comma && !integerOnly && digits > 0 && i + 1 < size) {
            // std::from_chars expects a point whatever the locale, so "1234,5" is read as 1234.5.
            // A comma needs a digit before it and a character after it: ",5" and "5," are refused
            // here.
            c[i] = '.';
            comma = true;
        } else {
            return std::nullopt;
        }
    }
    // A lone "-" passes the loop without a digit.
    if (digits == 0)
        return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(c, c + size, value);
    // The whole text must have been used, and a result out of range counts as unread.
    if (error != std::errc() || end != c + size || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// German first, as the program writes numbers; then the C form ("1.5") that
// imported text often has.
std::optional<double> numberFromText(const QString &text)
{
    if (auto plain = plainNumberOf(text, false))
        return plain;
    // The order decides: text that parseNumber accepts never reaches the C reading.
    if (auto value = parseNumber(text))
        return value;
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    // The C locale also reads "inf" and "nan", which no number field should receive.
    if (ok && std::isfinite(value))
        return value;
    return std::nullopt;
}

// A source of a date, time or bytes type has no number, so a numeric or logical target gets null
// from it.
std::optional<double> numberOf(const QVariant &value, FieldType type)
{
    if (isTextType(type))
        return numberFromText(value.toString());
    if (type == FieldType::Logical)
        return value.toBool() ? 1.0 : 0.0;
    if (isIntegerType(type) || isRealType(type)) {
        bool ok = false;
        const double number = value.toDouble(&ok);
        if (ok && std::isfinite(number))
            return number;
    }
    return std::nullopt;
}

QString textOf(const QVariant &value, const FieldDef &from)
{
    switch (from.type) {
    case FieldType::Alpha:
    case FieldType::Memo:
        return value.toString();
    case FieldType::Short:
    case FieldType::Long:
    case FieldType::AutoInc:
        return QString::number(value.toLongLong());
    case FieldType::Number:
    case FieldType::Money:
        return formatNumber(value.toDouble());
    case FieldType::BCD: {
        // Fixed decimals from the field's precision, held within 0 to 16: with precision 2, 1234.5
        // becomes "1234,50".
        QString text = QLocale::c().toString(value.toDouble(), 'f', qBound(0, from.precision, 16));
        text.replace(QLatin1Char('.'), QLatin1Char(','));
        return text;
    }
    case FieldType::Logical:
        return formatBoolean(value.toBool());
    case FieldType::Date:
        return formatDate(value.toDate());
    case FieldType::Time:
        return formatTime(value.toTime());
    case FieldType::Timestamp:
        return formatDateTime(value.toDateTime());
    case FieldType::Graphic:
    case FieldType::Blob:
        // Bytes have no text form; convertFieldValue turns this empty text into null.
        return {};
    }
    return {};
}

// An invalid QDate inside a QVariant would still make a valid QVariant, so it is replaced by an
// empty one.
template<typename T>
QVariant validOrNull(const T &value)
{
    return value.isValid() ? QVariant(value) : QVariant();
}

QVariant integerValue(double number, FieldType type)
{
    const double rounded = std::round(number);
    const double low = type == FieldType::Short ? -32768.0 : double(std::numeric_limits<qint32>::min());
    const double high = type == FieldType::Short ? 32767.0 : double(std::numeric_limits<qint32>::max());
    if (rounded < low || rounded > high)
        return {};
    return int(rounded);
}

} // namespace

QVariant convertFieldValue(const QVariant &value, const FieldDef &from, const FieldDef &to)
{
    if (!value.isValid() || value.isNull())
        return {};
    switch (to.type) {
    case FieldType::Alpha:
    case FieldType::Memo: {
        // Text that fits is taken as it is, without a copy.
        if (isTextType(from.type) && value.typeId() == QMetaType::QString) {
            // The type check above makes this cast valid. Empty text is not returned here, so that
            // it reaches the rule below that makes it null.
            const auto &given = *static_cast<const QString *>(value.constData());
            if (!given.isEmpty() && (to.type == FieldType::Memo || given.size() <= (to.size > 0 ? to.size : 255)))
                return value;
        }
        QString text = textOf(value, from);
        if (to.type == FieldType::Alpha) {
            // A size of 0 or less means 255, here as in copiesUnchanged; the two must agree.
            const int size = to.size > 0 ? to.size : 255;
            if (text.size() > size && (isIntegerType(from.type) || isRealType(from.type))) {
                // A number is rounded to the decimals that fit, never cut:
                // one whose whole digits do not fit is outside the range.
                text = formatNumberWithin(value.toDouble(), size);
                if (text.size() > size)
                    return {};
            } else if (text.size() > size) {
                // Only text that does not come from a number field may lose its end.
                text = sys::leftCharacters(text, size);
            }
        }
        // An empty alpha value is null in this store.
        if (text.isEmpty())
            return {};
        return text;
    }
    case FieldType::Short:
    case FieldType::Long:
    case FieldType::AutoInc: {
        // Even between integer types the range is checked: a Long of 40000 does not fit a Short
        // and becomes null.
        if (isIntegerType(from.type) && value.typeId() == QMetaType::Int)
            return integerValue(value.toInt(), to.type);
        if (isTextType(from.type)) {
            const QString text = value.toString();
            // Whole numbers are tried first. Text such as "12,5" is refused here; if parseInteger
            // refuses it too, numberOf reads 12.5 and it is rounded to 13.
            if (auto plain = plainNumberOf(text, true))
                return integerValue(*plain, to.type);
            if (auto integer = parseInteger(text))
                return integerValue(double(*integer), to.type);
        }
        if (auto number = numberOf(value, from.type))
            return integerValue(*number, to.type);
        return {};
    }
    case FieldType::Number:
    case FieldType::Money:
    case FieldType::BCD: {
        auto number = numberOf(value, from.type);
        if (!number)
            return {};
        if (to.type == FieldType::BCD) {
            // With precision 2, 1.239 is scaled to 123.9, rounded to 124 and stored as 1.24. If
            // scaling overflows, the number is returned unrounded.
            const double scale = std::pow(10.0, qBound(0, to.precision, 16));
            const double rounded = std::round(*number * scale) / scale;
            if (std::isfinite(rounded))
                return rounded;
        }
        return *number;
    }
    case FieldType::Logical:
        if (from.type == FieldType::Logical)
            return value.toBool();
        if (isTextType(from.type)) {
            // Text that is neither true nor false becomes null, not false.
            if (auto truth = parseBoolean(value.toString()))
                return *truth;
            return {};
        }
        // Any number but zero is true, 0.4 included, since nothing is rounded first.
        if (auto number = numberOf(value, from.type))
            return *number != 0;
        return {};
    case FieldType::Date:
        // A date that is none (QDate()) is null, as the field setters take it.
        if (from.type == FieldType::Date)
            return validOrNull(value.toDate());
        // The time of day is dropped.
        if (from.type == FieldType::Timestamp)
            return validOrNull(value.toDateTime().date());
        if (isTextType(from.type)) {
            if (auto date = parseDate(value.toString()))
                return *date;
        }
        return {};
    case FieldType::Time:
        if (from.type == FieldType::Time)
            return validOrNull(value.toTime());
        if (from.type == FieldType::Timestamp)
            return validOrNull(value.toDateTime().time());
        if (isTextType(from.type)) {
            if (auto time = parseTime(value.toString()))
                return *time;
        }
        return {};
    case FieldType::Timestamp:
        if (from.type == FieldType::Timestamp)
            return validOrNull(value.toDateTime());
        // A date becomes midnight of that day; an invalid date gives an invalid QDateTime and so
        // null.
        if (from.type == FieldType::Date)
            return validOrNull(QDateTime(value.toDate(), QTime(0, 0)));
        if (isTextType(from.type)) {
            if (auto dateTime = parseDateTime(value.toString()))
                return *dateTime;
        }
        return {};
    case FieldType::Graphic:
    case FieldType::Blob:
        if (isBytesType(from.type))
            return value.toByteArray();
        // Text is stored as its UTF-8 bytes. The way back does not exist: bytes into a text field
        // give null.
        if (isTextType(from.type))
            return value.toString().toUtf8();
        return {};
    }
    return {};
}

// Judges by the definitions, never by a value, so one answer holds for a whole column. True must
// mean that no value can need cutting, rounding or a range check: Alpha 20 into Alpha 30 passes,
// Alpha 30 into Alpha 20 does not.
bool copiesUnchanged(const FieldDef &from, const FieldDef &to)
{
    if (from.type == to.type) {
        if (to.type == FieldType::Alpha)
            return (to.size > 0 ? to.size : 255) >= (from.size > 0 ? from.size : 255);
        if (to.type == FieldType::BCD)
            return to.precision >= from.precision;
        return true;
    }
    if (from.type == FieldType::Alpha && to.type == FieldType::Memo)
        return true;
    if (isBytesType(from.type) && isBytesType(to.type))
        return true;
    // Integers only widen here.
    if (from.type == FieldType::Short && (to.type == FieldType::Long || to.type == FieldType::AutoInc))
        return true;
    if ((from.type == FieldType::Long || from.type == FieldType::AutoInc)
        && (to.type == FieldType::Long || to.type == FieldType::AutoInc))
        return true;
    // Everything else goes through convertFieldValue, such as Memo into Alpha, which may be too
    // long, or Long into Short, which may be out of range.
    return false;
}

// A null meant for an Alpha key field is replaced by a QString that is not null; other fields keep
// their null. fieldIndex must be a valid index into def.fields.
QVariant storedForm(const TableDef &def, int fieldIndex, const QVariant &value)
{
    if ((!value.isValid() || value.isNull()) && def.fields[fieldIndex].type == FieldType::Alpha
        && isKeyField(def, fieldIndex))
        return QString(QLatin1String(""));
    return value;
}

// Rows written with their numbers given do not move a PostgreSQL sequence, so later inserts could
// be handed numbers already in use. Each sequence is set from the highest number in its column.
void advanceIdentitySequences(Database &database, const TableDef &def)
{
    if (database.backend() != Database::Backend::PostgreSQL)
        return;
    QStringList columns;
    for (const FieldDef &field : def.fields) {
        if (field.type == FieldType::AutoInc)
            columns << field.name;
    }
    // A table without a primary key may have a row number column, which draws on a sequence as
    // well.
    if (def.primaryKey.isEmpty() && database.hasRowIdColumn(def.name))
        columns << Database::rowIdColumn();
    for (const QString &column : columns) {
        auto statement = database.prepare(
            QStringLiteral("SELECT setval(pg_get_serial_sequence(?, ?), COALESCE(MAX(%1), 0) + 1, false) FROM %2")
                .arg(database.quote(column), database.quote(def.name)));
        // pg_get_serial_sequence reads its first argument as an identifier, so the table name is
        // quoted to keep its case; the second is taken literally and must stay unquoted.
        statement->bind(0, database.quote(def.name));
        statement->bind(1, column);
        statement->execute();
    }
}

} // namespace db::store
