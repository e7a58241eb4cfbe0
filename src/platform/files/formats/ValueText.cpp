/*
 * Converts typed field values to text in German notation and back. format and parse are the two
 * directions and branch on the field type; the number, date and time rules come from sys::german.
 * Both treat empty text as null, so a null survives the way out and back. parse keeps null and
 * unreadable text apart: an invalid QVariant is a null, an empty optional an error that the caller
 * must report. The remaining functions measure decimals and detect NUL characters in text.
 */
#include "ValueText.h"

#include "platform/sys/GermanFormat.h"

#include <algorithm>
#include <cmath>

namespace files::valuetext {

namespace german = sys::german;

namespace {

// General format, up to 15 significant digits, no thousands separators, no
// trailing zeros, no exponent: 1234,5
QString formatNumber(double value)
{
    // Infinity and NaN have no text form here; they become empty text, which parse reads as null.
    if (!std::isfinite(value))
        return QString();
    return german::formatNumber(value);
}

// Any number without a fraction.
std::optional<qint64> parseInteger(QStringView text)
{
    // Plain digits, as most files hold them, read straight.
    const bool negative = !text.isEmpty() && text.front() == u'-';
    const QStringView digits = negative ? text.sliced(1) : text;
    // Fifteen digits cannot overflow a qint64, so the loop needs no check. Longer texts, a lone
    // minus sign or other notations go on to the general parser.
    if (!digits.isEmpty() && digits.size() <= 15
        && std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; })) {
        qint64 number = 0;
        for (const QChar c : digits)
            number = number * 10 + (c.unicode() - u'0');
        return negative ? -number : number;
    }
    const auto number = german::parseForeignNumber(text);
    // Refuses fractions: 3,5 fails, 3,0 is 3. Up to 9.0e15 a double still holds every whole number
    // exactly, and the cast below stays in range. NaN and infinity fail these tests too.
    if (!number || *number != std::floor(*number) || std::fabs(*number) > 9.0e15)
        return std::nullopt;
    return static_cast<qint64>(*number);
}

// Splits at the first blank into date and time. A date alone means midnight; a time that cannot be
// read makes the whole value fail instead of falling back to midnight.
std::optional<QDateTime> parseTimestamp(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    const qsizetype blank = trimmed.indexOf(u' ');
    const auto date = german::parseForeignDate(blank < 0 ? trimmed : trimmed.left(blank));
    if (!date)
        return std::nullopt;
    if (blank < 0)
        return QDateTime(*date, QTime(0, 0));
    const auto time = german::parseTime(trimmed.mid(blank + 1).toString());
    if (!time)
        return std::nullopt;
    return QDateTime(*date, *time);
}

} // namespace

// Callers rely on the exact length of the result: fixedSchemaFor measures it and writeFixedText
// pads it. Binary types give empty text, the same as null.
QString format(const QVariant &value, db::FieldType type)
{
    if (!value.isValid() || value.isNull())
        return QString();
    using db::FieldType;
    switch (type) {
    case FieldType::Alpha:
    case FieldType::Memo:
        return value.toString();
    case FieldType::Number:
    case FieldType::Money:
    case FieldType::BCD:
        return formatNumber(value.toDouble());
    case FieldType::Short:
    case FieldType::Long:
    case FieldType::AutoInc:
        return QString::number(value.toLongLong());
    case FieldType::Logical:
        return value.toBool() ? QStringLiteral("T") : QStringLiteral("F");
    case FieldType::Date:
        return german::formatDate(value.toDate());
    case FieldType::Time:
        return german::formatTime(value.toTime());
    case FieldType::Timestamp:
        return german::formatDateTime(value.toDateTime());
    case FieldType::Graphic:
    case FieldType::Blob:
        return QString();
    }
    return QString();
}

std::optional<QVariant> parse(QStringView text, db::FieldType type)
{
    // Blank text is null for every type, so an Alpha value made up of blanks does not come back as
    // text.
    if (text.trimmed().isEmpty())
        return QVariant();
    using db::FieldType;
    switch (type) {
    case FieldType::Alpha:
    case FieldType::Memo:
        // The text is kept as it came, blanks included; trimming is left to the caller.
        return QVariant(text.toString());
    case FieldType::Number:
    case FieldType::Money:
    case FieldType::BCD:
        if (const auto number = german::parseForeignNumber(text))
            return QVariant(*number);
        return std::nullopt;
    case FieldType::Short:
    case FieldType::Long:
    case FieldType::AutoInc:
        if (const auto number = parseInteger(text)) {
            const qint64 limit = type == FieldType::Short ? 32767 : 2147483647;
            // The lower bound is -limit - 1, so Short accepts -32768 to 32767. A number outside
            // the range is refused, not cut off; 40000 fails for Short but passes for Long.
            if (*number >= -limit - 1 && *number <= limit)
                return QVariant(static_cast<int>(*number));
        }
        return std::nullopt;
    case FieldType::Logical:
        if (const auto logical = german::parseBoolean(text))
            return QVariant(*logical);
        return std::nullopt;
    case FieldType::Date:
        if (const auto date = german::parseForeignDate(text))
            return QVariant(*date);
        return std::nullopt;
    case FieldType::Time:
        if (const auto time = german::parseTime(text.toString()))
            return QVariant(*time);
        return std::nullopt;
    case FieldType::Timestamp:
        if (const auto timestamp = parseTimestamp(text))
            return QVariant(*timestamp);
        return std::nullopt;
    case FieldType::Graphic:
    case FieldType::Blob:
        return std::nullopt;
    }
    return std::nullopt;
}

// Counts the digits after the comma in the text that format would write, so the result matches the
// output: 1234,5 has 6 characters with the comma at index 4, and 6 - 4 - 1 gives 1.
int decimalsOf(double value)
{
    if (!std::isfinite(value))
        return 0;
    const QString text = formatNumber(value);
    const qsizetype comma = text.indexOf(u',');
    return comma < 0 ? 0 : std::min(int(text.size() - comma - 1), 15);
}

bool holdsNul(QStringView text)
{
    return text.contains(QChar(0));
}

// Searching bytes is enough, because in UTF-8 a zero byte occurs only as the NUL character itself
// and not inside a longer sequence.
bool holdsNul(QByteArrayView utf8)
{
    return utf8.contains('\0');
}

QString nulReason()
{
    return QStringLiteral("Der Text enthält ein Nullzeichen (NUL), das die Datenbank nicht speichern kann.");
}

} // namespace files::valuetext
