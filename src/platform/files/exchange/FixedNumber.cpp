/*
 * Turns values into the text of a number field and back. For writing, the value's type picks how
 * its digits are made; they stay unsigned with "." before the decimals until format puts in the
 * field's own mark and sign. For reading, parse splits the text by position, counted from the
 * right, and accepts only the form the format describes. A refusal is reported through reason
 * alone, so callers pass it in empty and test it afterwards.
 */
#include "private/FixedNumber.h"

#include "platform/sys/GermanFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace files::fixed_number {

namespace {

// Unsigned digits of a whole number, with the format's places as zeros.
QString wholeDigits(qint64 value, int decimals, bool &negative)
{
    negative = value < 0;
    // Negating in unsigned arithmetic wraps around, so even the smallest qint64, which has no
    // positive counterpart, gets its right magnitude.
    const quint64 magnitude = negative ? quint64(0) - quint64(value) : quint64(value);
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude);
    QString digits = QString::fromLatin1(buffer, result.ptr - buffer);
    // 12 with two places becomes "12.00", the same shape fractionDigits gives, so format can treat
    // both alike.
    if (decimals > 0)
        digits += QLatin1Char('.') + QString(decimals, u'0');
    return digits;
}

// Rounds the unsigned decimal text ("2.345") to the places, a half away
// from zero as a clerk rounds: 2,345 gives 2,35 and 0,5 gives 1.
QString roundedDigits(QString digits, int decimals)
{
    qsizetype point = digits.indexOf(u'.');
    // A whole number gets a point at its end, so the position arithmetic below holds for it too.
    if (point < 0) {
        point = digits.size();
        digits += u'.';
    }
    // Length of the text to keep, point included. "2.345" with two places has its point at 1 and
    // keeps 4 characters; the '5' at index 4 decides to round up, which gives "2.35".
    const qsizetype kept = point + 1 + decimals;
    const bool up = kept < digits.size() && digits[kept] >= u'5';
    digits.truncate(kept);
    // Fills up missing places: "2.5" with two places becomes "2.50".
    while (digits.size() < kept)
        digits += u'0';
    // Carries the one from right to left, stepping over the point. "9.99" with one place is cut to
    // "9.9", both nines turn to 0, and the prepended 1 makes it "10.0".
    for (qsizetype i = digits.size() - 1; up && i >= 0; --i) {
        if (digits[i] == u'.')
            continue;
        if (digits[i] != u'9') {
            digits[i] = QChar(digits[i].unicode() + 1);
            break;
        }
        digits[i] = u'0';
        if (i == 0)
            digits.prepend(u'1');
    }
    // With no places the text still ends in the point: "0.5" was cut to "0." and rounded to "1.",
    // and leaves as "1".
    if (decimals == 0)
        digits.chop(1);
    return digits;
}

// Unsigned digits of a double rounded to the places, "." before decimals.
// The shortest text that reads back as the same double is rounded, so 2.345
// rounds as the 2,345 it was typed as.
QString fractionDigits(double value, int decimals, bool &negative)
{
    // Fixed notation writes out every zero, so a double can take more than 300 characters: 1e308
    // alone has 309 digits.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed);
    const QString digits = roundedDigits(QString::fromLatin1(buffer, result.ptr - buffer), decimals);
    // -0.001 with two places is 0,00 and takes no minus.
    negative = value < 0 && std::any_of(digits.cbegin(), digits.cend(), [](QChar c) { return c >= u'1' && c <= u'9'; });
    return digits;
}

} // namespace

QString format(const QVariant &value, const NumberFormat &format, QString &reason)
{
    // Null, like blank text further down, gives an empty result without a reason: the field is
    // left to its padding. An empty result alone therefore does not mean a refusal.
    if (value.isNull())
        return {};
    QString digits;
    bool negative = false;
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UInt:
        digits = wholeDigits(value.toLongLong(), format.decimals, negative);
        break;
    case QMetaType::Double:
    case QMetaType::Float: {
        const double number = value.toDouble();
        // Infinity and NaN have no digits to round, so they are refused before fractionDigits.
        if (!std::isfinite(number)) {
            reason = QStringLiteral("Der Wert ist keine Zahl.");
            return {};
        }
        digits = fractionDigits(number, format.decimals, negative);
        break;
    }
    default: {
        const QString text = value.toString().trimmed();
        if (text.isEmpty())
            return {};
        // Whole numbers given as text are tried as integers first, since a double holds them
        // exactly only up to 2^53. Text that is not whole goes on to parseNumber and is rounded to
        // no places.
        if (format.decimals == 0) {
            if (const auto whole = sys::german::parseInteger(text)) {
                digits = wholeDigits(*whole, 0, negative);
                break;
            }
        }
        const auto number = sys::german::parseNumber(text);
        if (!number) {
            reason = QStringLiteral("'%1' ist keine Zahl.").arg(text);
            return {};
        }
        digits = fractionDigits(*number, format.decimals, negative);
    }
    }

    // Both digit paths write a "." when there are decimals, so point is found here. Without a
    // mark, "12.34" becomes "1234".
    if (format.decimals > 0) {
        const qsizetype point = digits.indexOf(QLatin1Char('.'));
        if (format.decimalMark.isNull())
            digits.remove(point, 1);
        else
            digits[point] = format.decimalMark;
    }
    switch (format.sign) {
    case NumberFormat::Sign::None:
        // A value that rounds to zero is no longer negative: -0.001 with two places passes as 0,00
        // even in a field without a sign.
        if (negative) {
            reason = QStringLiteral("Die Zahl -%1 ist negativ, das Feld hat kein Vorzeichen.").arg(digits);
            return {};
        }
        return digits;
    case NumberFormat::Sign::Minus:
        return negative ? QLatin1Char('-') + digits : digits;
    case NumberFormat::Sign::PlusMinus:
        return (negative ? QLatin1Char('-') : QLatin1Char('+')) + digits;
    }
    return digits;
}

QString withLeadingZeros(const QString &number, int width)
{
    // A number already as wide as the field comes back unchanged; the length check is the
    // caller's. "-12" at width 5 becomes "-0012".
    if (number.size() >= width)
        return number;
    const bool signed_ = number.startsWith(u'-') || number.startsWith(u'+');
    QString result = number;
    result.insert(signed_ ? 1 : 0, QString(width - number.size(), u'0'));
    return result;
}

QVariant parse(QStringView text, const NumberFormat &format, QString &reason)
{
    // An empty field is a null value and no error, so reason stays empty.
    if (text.isEmpty())
        return {};
    const QString original = text.toString();
    const auto refuse = [&] {
        reason = QStringLiteral("'%1' ist keine Zahl in der Form des Feldes.").arg(original);
        return QVariant();
    };
    bool negative = false;
    if (text.front() == u'-' || text.front() == u'+') {
        if (format.sign == NumberFormat::Sign::None)
            return refuse();
        negative = text.front() == u'-';
        text = text.sliced(1);
    } else if (format.sign == NumberFormat::Sign::PlusMinus) {
        // With PlusMinus the sign is part of the form, so a number without one is refused.
        return refuse();
    }
    QString whole;
    QString fraction;
    if (format.decimals > 0 && !format.decimalMark.isNull()) {
        // The mark must stand exactly where the decimals require it. "12,34" with two places has 5
        // characters, so index 2 must be the mark, leaving "12" and "34"; "12,3" is refused.
        const qsizetype mark = text.size() - format.decimals - 1;
        if (mark < 0 || text[mark] != format.decimalMark)
            return refuse();
        whole = text.first(mark).toString();
        fraction = text.sliced(mark + 1).toString();
    } else {
        // Without a mark the last digits are the decimals: "01234" with two places splits into
        // "012" and "34", which is 12.34. With no decimals the whole text is the whole part.
        const qsizetype split = text.size() - format.decimals;
        if (split < 0)
            return refuse();
        whole = text.first(split).toString();
        fraction = text.sliced(split).toString();
    }
    const auto allDigits = [](const QString &part) {
        return std::all_of(part.begin(), part.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    };
    // Blanks, grouping points and a second sign fail the digit check. One part may be empty, so
    // ",50" reads as 0.5, but a sign alone is refused.
    if ((whole.isEmpty() && fraction.isEmpty()) || !allDigits(whole) || !allDigits(fraction))
        return refuse();
    if (whole.isEmpty())
        whole = QStringLiteral("0");

    if (format.decimals == 0) {
        bool ok = false;
        const qint64 magnitude = whole.toLongLong(&ok);
        if (!ok)
            return refuse();
        return QVariant(negative ? -magnitude : magnitude);
    }
    // std::from_chars expects "." in every locale, so the parts are joined with it whatever the
    // field's mark is.
    const QByteArray plain = whole.toLatin1() + '.' + fraction.toLatin1();
    double magnitude = 0;
    std::from_chars(plain.constData(), plain.constData() + plain.size(), magnitude);
    return QVariant(negative ? -magnitude : magnitude);
}

} // namespace files::fixed_number
