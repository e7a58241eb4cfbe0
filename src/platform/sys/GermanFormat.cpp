#include "GermanFormat.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>

namespace sys::german {

namespace {

// Atomic, so that one thread may change the window while others parse dates.
std::atomic<int> yearWindow{10};

// Monday comes first because QDate::dayOfWeek counts from 1 = Monday; the lookups below subtract
// one.
const char *const dayNames[] = {"Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"};
const char *const shortDayNames[] = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
const char *const monthNames[] = {"Januar", "Februar", "März", "April", "Mai", "Juni",
                                  "Juli", "August", "September", "Oktober", "November", "Dezember"};
const char *const shortMonthNames[] = {"Jan", "Feb", "Mär", "Apr", "Mai", "Jun",
                                       "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};

// Pads to at least two digits but never cuts: 7 gives "07", 123 stays "123". A year must therefore
// be reduced with % 100 before it comes here.
QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// Exponent as the old library wrote it: "E20", "E-5".
QString germanExponent(const QString &cText)
{
    // Reading the exponent as an int drops its plus sign and leading zeros: "2e+300" becomes
    // "2E300", "1e-05" becomes "1E-5".
    const int e = cText.indexOf(QLatin1Char('e'));
    if (e < 0)
        return QString(cText).replace(QLatin1Char('.'), QLatin1Char(','));
    QString mantissa = cText.left(e).replace(QLatin1Char('.'), QLatin1Char(','));
    const int exponent = cText.mid(e + 1).toInt();
    return mantissa + QLatin1Char('E') + QString::number(exponent);
}

// Up to 15 significant digits in plain form, decimal comma: the digits
// of the exponent form moved to where the comma puts them.
QString plainDigits(double value)
{
    // Infinity and NaN have no digits to rearrange, so they keep Qt's own text.
    if (!std::isfinite(value))
        return QString::number(value);
    // One digit before the point and 14 after it make the 15 significant digits. Binary noise lies
    // beyond them: 0.1 + 0.2 comes out as 0,3.
    const QString scientific = QString::number(value, 'e', 14);   // "-1.23450000000000e+05"
    const bool negative = scientific.startsWith(QLatin1Char('-'));
    const qsizetype e = scientific.indexOf(QLatin1Char('e'));
    QString digits = scientific.mid(negative ? 1 : 0, e - (negative ? 1 : 0)).remove(QLatin1Char('.'));
    const int exponent = scientific.mid(e + 1).toInt();
    // One digit has to stay, otherwise zero would end up as an empty text.
    while (digits.size() > 1 && digits.endsWith(QLatin1Char('0')))
        digits.chop(1);
    // The exponent tells where the comma goes. 2e-07: "0,", six zeros, "2". 1.2345e+05: the digits
    // "12345" are one short of six places, so one zero follows: "123450". 1.5e+00: the comma falls
    // inside the digits, "1,5".
    QString text;
    if (exponent < 0)
        text = QStringLiteral("0,") + QString(-exponent - 1, QLatin1Char('0')) + digits;
    else if (exponent + 1 >= digits.size())
        text = digits + QString(exponent + 1 - digits.size(), QLatin1Char('0'));
    else
        text = digits.left(exponent + 1) + QLatin1Char(',') + digits.mid(exponent + 1);
    return negative ? QLatin1Char('-') + text : text;
}

// Expects bare digits without sign or comma. A dot goes in wherever the count of digits still to
// come is a multiple of three: in "1234567" before the 2 (six left) and before the 5 (three left),
// giving "1.234.567".
QString groupThousands(const QString &digits)
{
    QString grouped;
    const int n = digits.size();
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            grouped += QLatin1Char('.');
        grouped += digits.at(i);
    }
    return grouped;
}

} // namespace

// Example with 1.005 and two places: the product is 100.49999999999999, the millionth step makes
// it 100.5, rounding gives 101 and the division 1.01. Without the middle step the result would be
// 1.00.
double roundToPlaces(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    // Beyond this every place is whole already, and scaling could overflow.
    if (decimals < 0 || !std::isfinite(value) || std::fabs(value) * scale >= 1e15)
        return value;
    // The last place's units rounded to a millionth first: that drops the
    // binary noise and keeps every real fraction (where a millionth still
    // counts in a double).
    double units = value * scale;
    // Below 9e9 the product with 1e6 stays under 9e15, where a double still holds every whole
    // number. For larger values this step would add errors instead of removing them.
    if (std::fabs(units) < 9e9)
        units = std::round(units * 1e6) / 1e6;
    // std::round takes halves away from zero, so -2.5 becomes -3 just as 2.5 becomes 3.
    return std::round(units) / scale;
}

// With fixed places the value is rounded before it is printed, because the 'f' format works on the
// exact binary value and would print 1.005 as 1.00. The text is finished with sign and comma
// first; grouping is applied to it last.
QString formatNumber(double value, int decimals, bool grouping)
{
    QString text;
    if (decimals < 0)
        text = plainDigits(value);
    else
        text = QString::number(roundToPlaces(value, decimals), 'f', decimals)
                   .replace(QLatin1Char('.'), QLatin1Char(','));
    // -0.001 at two places prints as "-0,00" and loses its sign here; "-0,05" keeps it because of
    // the 5.
    if (text == QLatin1String("-0") || text.startsWith(QLatin1String("-0,"))) {
        // No "-0,00" for a value that rounds to zero.
        bool allZero = true;
        for (QChar c : text.mid(1))
            allZero = allZero && (c == QLatin1Char('0') || c == QLatin1Char(','));
        if (allZero)
            text.remove(0, 1);
    }
    if (!grouping)
        return text;
    // Sign and decimals are set aside, since groupThousands counts places from the end of what it
    // is given.
    const bool negative = text.startsWith(QLatin1Char('-'));
    QString body = negative ? text.mid(1) : text;
    const int comma = body.indexOf(QLatin1Char(','));
    const QString whole = comma < 0 ? body : body.left(comma);
    const QString rest = comma < 0 ? QString() : body.mid(comma);
    return (negative ? QStringLiteral("-") : QString()) + groupThousands(whole) + rest;
}

// Works on the length of the general form. 1,52415787501905 has 16 characters; for 14 the comma at
// index 1 leaves 14 - 1 - 1 = 12 decimals, and formatFloat rounds to those.
QString formatNumberWithin(double value, int maxLength)
{
    const QString text = formatNumber(value);
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    // When the whole digits fill the box exactly, the comma stands at maxLength and the count
    // below would be -1; it is raised to 0, so "12,5" in two characters becomes "13".
    if (text.size() <= maxLength || comma < 0 || comma > maxLength)
        return text;
    // The decimals that fit, trailing zeros dropped: a carry into the whole
    // digits (9,996 in four characters) leaves no decimals and fits too.
    const int decimals = std::max(0, int(maxLength - comma - 1));
    return formatFloat(QStringLiteral("0.") + QString(decimals, QLatin1Char('#')), value);
}

// The 'g' format changes to an exponent below 0.0001 and from 1e15 upwards; in between the text is
// plain.
QString formatNumberForMessage(double value)
{
    return germanExponent(QString::number(value, 'g', 15));
}

QString formatShortest(double value)
{
    QLocale german(QLocale::German, QLocale::Germany);
    german.setNumberOptions(QLocale::OmitGroupSeparator);
    return german.toString(value, 'f', QLocale::FloatingPointShortest);
}

// Example "#,##0.#" with 3: no required and one optional decimal, so formatNumber returns "3,0";
// the optional zero goes, then the bare comma, leaving "3".
QString formatFloat(const QString &pattern, double value)
{
    const qsizetype punkt = pattern.indexOf(QLatin1Char('.'));
    const QString ganz = punkt < 0 ? pattern : pattern.left(punkt);
    const QString bruch = punkt < 0 ? QString() : pattern.mid(punkt + 1);
    // Only the number of '0' and '#' after the point counts, not their order; other characters in
    // the pattern are not copied to the result.
    const int mindestens = int(bruch.count(QLatin1Char('0')));
    const int hoechstens = mindestens + int(bruch.count(QLatin1Char('#')));
    QString text = formatNumber(value, hoechstens, ganz.contains(QLatin1Char(',')));
    // Optional decimals that are zero are left out, and the comma with them.
    if (hoechstens > mindestens) {
        // At least one decimal was printed in this branch, so a finite value has a comma. The loop
        // stops at the required decimals: "0.0#" turns "1,00" into "1,0".
        const qsizetype komma = text.indexOf(QLatin1Char(','));
        qsizetype ende = text.size();
        while (ende > komma + 1 + mindestens && text.at(ende - 1) == QLatin1Char('0'))
            --ende;
        if (ende == komma + 1)
            --ende;
        text.truncate(ende);
    }
    // A pattern without a '0' before the point shows no leading zero.
    if (!ganz.contains(QLatin1Char('0'))) {
        // With "#.##" a half is ",5", minus a half "-,5" and zero an empty text.
        if (text.startsWith(QLatin1String("0,")))
            text.remove(0, 1);
        else if (text.startsWith(QLatin1String("-0,")))
            text.remove(1, 1);
        else if (text == QLatin1String("0"))
            text.clear();
    }
    return text;
}

namespace {

// ASCII digits only. QChar::isDigit also accepts digits of other scripts, which the casts to char
// in cNotation would garble.
bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The number in C notation without group dots ("-1.234,5E3" -> "-1234.5e3");
// empty for text that is no number in the German form. Read by hand: this
// runs for every value of an import, where regular expressions cost far
// more than the rest.
QByteArray cNotation(QStringView text, bool allowGrouping, bool integerOnly, QChar decimalSeparator = u',',
                     bool allowExponent = true)
{
    // One pass from left to right: sign, digits, group dots, decimals, exponent. Each stage moves
    // i past what it accepts, and anything it does not accept is left for the check at the end,
    // which then refuses the whole text.
    QByteArray out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    qsizetype i = 0;
    // A leading plus is accepted but not passed on, because std::from_chars does not take one.
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        if (text[i] == QLatin1Char('-'))
            out += '-';
        ++i;
    }
    const qsizetype start = i;
    while (i < n && isDigit(text[i]))
        out += char(text[i++].unicode());
    bool hasDigit = i > start;
    // Group dots: one to three digits, then groups of exactly three.
    if (allowGrouping && i < n && text[i] == QLatin1Char('.')) {
        // "1234.567" is refused for its four leading digits, ".567" for having none.
        if (i - start < 1 || i - start > 3)
            return {};
        while (i < n && text[i] == QLatin1Char('.')) {
            ++i;
            for (int k = 0; k < 3; ++k) {
                if (i >= n || !isDigit(text[i]))
                    return {};
                out += char(text[i++].unicode());
            }
        }
        // A fourth digit after a group, as in "1.2345", means the dots were no thousands dots.
        if (i < n && isDigit(text[i]))
            return {};
    }
    if (integerOnly)
        return hasDigit && i == n ? out : QByteArray();
    // Whatever the separator was, C notation gets a point. A group dot cannot be mistaken for it:
    // with grouping on, the callers pass the comma.
    if (i < n && text[i] == decimalSeparator) {
        out += '.';
        ++i;
        const qsizetype fraction = i;
        while (i < n && isDigit(text[i]))
            out += char(text[i++].unicode());
        // Digits on one side are enough: "5," is 5 and ",5" is a half, while a lone "," or "-" is
        // refused.
        hasDigit = hasDigit || i > fraction;
    }
    if (!hasDigit)
        return {};
    // With exponents not allowed the 'e' stays unread and the final check refuses the text. A bare
    // "1e" is refused too.
    if (allowExponent && i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        out += 'e';
        ++i;
        if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
            out += char(text[i++].unicode());
        const qsizetype exponent = i;
        while (i < n && isDigit(text[i]))
            out += char(text[i++].unicode());
        if (i == exponent)
            return {};
    }
    return i == n ? out : QByteArray();
}

} // namespace

namespace {

// Takes the output of cNotation, where empty stands for "no number". std::from_chars ignores the
// locale, so the point is read the same on every machine.
std::optional<double> toDouble(const QByteArray &c)
{
    if (c.isEmpty())
        return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(c.constData(), c.constData() + c.size(), value);
    // from_chars reports too large and too small with the same error and leaves value untouched,
    // so a second conversion has to tell them apart.
    if (error == std::errc::result_out_of_range) {
        // Values too small for a double are zero; too large ones no number.
        bool ok = false;
        value = c.toDouble(&ok);
        if (!ok)
            return std::nullopt;
    } else if (error != std::errc() || end != c.constData() + c.size()) {
        return std::nullopt;
    }
    // Infinity must not pass to the callers as an ordinary number.
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

// Only blanks at the ends are dropped; "1 234" is no number. "1.234,50" travels as "1234.50" and
// arrives as 1234.5.
std::optional<double> parseNumber(const QString &text, bool allowGrouping)
{
    return toDouble(cNotation(QStringView(text).trimmed(), allowGrouping, false));
}

std::optional<double> parseNumber(const QString &text, const NumberReading &reading)
{
    const QStringView trimmed = QStringView(text).trimmed();
    // This has to be asked first: cNotation answers an empty text and a malformed one alike with
    // an empty result.
    if (trimmed.isEmpty() && reading.emptyIsZero)
        return 0.0;
    // The German reading goes first, so with grouping on "1.234" is 1234 and only a text like
    // "12.5" reaches the point reading. With grouping off, "1.234" falls through as well and can
    // become 1.234.
    if (const std::optional<double> german =
            toDouble(cNotation(trimmed, reading.grouping, false, u',', reading.exponent)))
        return german;
    // A comma marks the text as German, and that reading has just failed; "1,234.5" is therefore
    // refused.
    if (!reading.pointAsDecimal || trimmed.contains(u','))
        return std::nullopt;
    return toDouble(cNotation(trimmed, false, false, u'.', reading.exponent));
}

// The fields not named keep their defaults: grouping on, no decimal point, empty is no number. So
// "12.5" and an empty text give nullopt here, unlike with handTyped.
std::optional<double> parseTypedNumber(const QString &text)
{
    return parseNumber(text, NumberReading{.exponent = false});
}

// The comma alone decides what a dot means: "1.234,5" is 1234.5, but "1.234" is 1.234, where
// parseNumber would read 1234. "1,234.5" fits neither form.
std::optional<double> parseForeignNumber(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    if (trimmed.contains(u','))
        return toDouble(cNotation(trimmed, true, false));
    return toDouble(cNotation(trimmed, false, false, u'.'));
}

// A decimal part is refused even when it is zero ("5,0"), and so is a number beyond 64 bits such
// as 9223372036854775808.
std::optional<qint64> parseInteger(const QString &text, bool allowGrouping)
{
    const QByteArray c = cNotation(QStringView(text).trimmed(), allowGrouping, true);
    if (c.isEmpty())
        return std::nullopt;
    qint64 value = 0;
    const auto [end, error] = std::from_chars(c.constData(), c.constData() + c.size(), value);
    if (error != std::errc() || end != c.constData() + c.size())
        return std::nullopt;
    return value;
}

// Holds for the whole process and affects dates parsed from now on; dates already parsed keep
// their year.
void setTwoDigitYearWindow(int yearsBack)
{
    yearWindow = yearsBack;
}

int twoDigitYearWindow()
{
    return yearWindow;
}

// With 2026 and a window of 10 the pivot is 2016 and its century 2000. 26 becomes 2026; 15 becomes
// 2015, which lies before the pivot and so moves to 2115.
int expandTwoDigitYear(int twoDigitYear, int currentYear)
{
    const int pivot = currentYear - yearWindow;
    int year = twoDigitYear + pivot / 100 * 100;
    if (year < pivot)
        year += 100;
    return year;
}

// An invalid date gives an empty text, which parseDate refuses in turn. Years below 1000 are
// padded to four digits, so they are not read back as two-digit ones.
QString formatDate(const QDate &date)
{
    if (!date.isValid())
        return {};
    return QStringLiteral("%1.%2.%3").arg(twoDigits(date.day()), twoDigits(date.month()))
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}

// Milliseconds are dropped; hours, minutes and seconds read back through parseTime.
QString formatTime(const QTime &time)
{
    if (!time.isValid())
        return {};
    return QStringLiteral("%1:%2:%3").arg(twoDigits(time.hour()), twoDigits(time.minute()), twoDigits(time.second()));
}

QString formatDateTime(const QDateTime &dateTime)
{
    if (!dateTime.isValid())
        return {};
    return formatDate(dateTime.date()) + QLatin1Char(' ') + formatTime(dateTime.time());
}

namespace {

// The patterns check only the shape of a date. 31.02. passes them and is stopped here.
std::optional<QDate> validDate(int year, int month, int day)
{
    const QDate date(year, month, day);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

// Day, month and year as matched; a two-digit year through twoDigits.
template <typename TwoDigits>
std::optional<QDate> dateOf(const QRegularExpressionMatch &match, TwoDigits twoDigits)
{
    if (!match.hasMatch())
        return std::nullopt;
    // Expects day, month and year in groups 1 to 3. A missing year leaves group 3 empty and means
    // the current year.
    const QString yearText = match.captured(3);
    int year = QDate::currentDate().year();
    if (!yearText.isEmpty()) {
        year = yearText.toInt();
        // The length of the text decides, not its value: "24" goes through the window, "0024" is
        // the year 24.
        if (yearText.size() <= 2)
            year = twoDigits(year);
    }
    return validDate(year, match.captured(2).toInt(), match.captured(1).toInt());
}

} // namespace

std::optional<QDate> parseDate(const QString &text)
{
    // "1.2", "1.2." and "1.2.26" all match; a year of three digits does not. Static, so the
    // pattern is compiled once.
    static const QRegularExpression pattern(
        QStringLiteral(R"(^(\d{1,2})[./](\d{1,2})(?:[./](\d{1,2}|\d{4})?)?$)"));
    const int currentYear = QDate::currentDate().year();
    return dateOf(pattern.match(text.trimmed()),
                  [currentYear](int twoDigits) { return expandTwoDigitYear(twoDigits, currentYear); });
}

// Month and day may have one digit ("2024-3-5"). The groups come in the order year, month, day, so
// dateOf cannot be used.
std::optional<QDate> parseIsoDate(QStringView text)
{
    static const QRegularExpression iso(QStringLiteral(R"(^(\d{4})-(\d{1,2})-(\d{1,2})$)"));
    const QRegularExpressionMatch match = iso.match(text.trimmed().toString());
    if (!match.hasMatch())
        return std::nullopt;
    return validDate(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
}

std::optional<QDate> parseForeignDate(QStringView text)
{
    const QString trimmed = text.trimmed().toString();
    static const QRegularExpression dotted(QStringLiteral(R"(^(\d{1,2})\.(\d{1,2})\.(\d{1,2}|\d{4})$)"));
    const QRegularExpressionMatch match = dotted.match(trimmed);
    // The fixed split (49 is 2049, 50 is 1950) keeps the meaning of a file the same whatever the
    // current year or the setting. A dotted date that does not exist ends here as nullopt; the
    // other forms are not tried.
    if (match.hasMatch())
        return dateOf(match, [](int twoDigits) { return twoDigits + (twoDigits < 50 ? 2000 : 1900); });
    static const QRegularExpression compact(QStringLiteral(R"(^(\d{4})(\d{2})(\d{2})$)"));
    // Eight digits are read with the year first. "31122024" would have month 20 and is refused.
    const QRegularExpressionMatch compactMatch = compact.match(trimmed);
    if (compactMatch.hasMatch())
        return validDate(compactMatch.captured(1).toInt(), compactMatch.captured(2).toInt(),
                         compactMatch.captured(3).toInt());
    return parseIsoDate(trimmed);
}

std::optional<QTime> parseTime(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral(R"(^(\d{1,2}):(\d{1,2})(?::(\d{1,2}))?$)"));
    const auto match = pattern.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    // Missing seconds count as 0. The pattern lets 24:00 and 12:60 through; isValid below refuses
    // them.
    const QTime time(match.captured(1).toInt(), match.captured(2).toInt(),
                     match.captured(3).isEmpty() ? 0 : match.captured(3).toInt());
    if (!time.isValid())
        return std::nullopt;
    return time;
}

std::optional<QDateTime> parseDateTime(const QString &text)
{
    // Several blanks between date and time count as one, since empty parts are skipped.
    const QStringList parts = text.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.isEmpty() || parts.size() > 2)
        return std::nullopt;
    const auto date = parseDate(parts.at(0));
    if (!date)
        return std::nullopt;
    // A date alone means midnight. A time that is present but malformed refuses the whole text
    // instead of falling back to midnight.
    QTime time(0, 0);
    if (parts.size() == 2) {
        const auto parsed = parseTime(parts.at(1));
        if (!parsed)
            return std::nullopt;
        time = *parsed;
    }
    return QDateTime(*date, time);
}

std::optional<bool> parseBoolean(QStringView text)
{
    static const QStringList yes{QStringLiteral("true"), QStringLiteral("wahr"), QStringLiteral("ja"),
                                 QStringLiteral("j"), QStringLiteral("t"), QStringLiteral("y"),
                                 QStringLiteral("yes"), QStringLiteral("1")};
    static const QStringList no{QStringLiteral("false"), QStringLiteral("falsch"), QStringLiteral("nein"),
                                QStringLiteral("n"), QStringLiteral("f"), QStringLiteral("no"),
                                QStringLiteral("0")};
    const QStringView trimmed = text.trimmed();
    // The whole trimmed word has to match; "2" or an empty text is neither yes nor no.
    const auto matches = [trimmed](const QString &word) {
        return trimmed.compare(word, Qt::CaseInsensitive) == 0;
    };
    if (std::any_of(yes.begin(), yes.end(), matches))
        return true;
    if (std::any_of(no.begin(), no.end(), matches))
        return false;
    return std::nullopt;
}

// A number outside 1 to 7 gives an empty text. QDate returns 0 as the weekday of an invalid date,
// so formatPattern then leaves the name out.
QString dayName(int dayOfWeek)
{
    return dayOfWeek >= 1 && dayOfWeek <= 7 ? QString::fromUtf8(dayNames[dayOfWeek - 1]) : QString();
}

QString shortDayName(int dayOfWeek)
{
    return dayOfWeek >= 1 && dayOfWeek <= 7 ? QString::fromUtf8(shortDayNames[dayOfWeek - 1]) : QString();
}

QString monthName(int month)
{
    return month >= 1 && month <= 12 ? QString::fromUtf8(monthNames[month - 1]) : QString();
}

QString shortMonthName(int month)
{
    return month >= 1 && month <= 12 ? QString::fromUtf8(shortMonthNames[month - 1]) : QString();
}

QString formatPattern(const QString &pattern, const QDateTime &dateTime)
{
    const QDate date = dateTime.date();
    const QTime time = dateTime.time();
    QString out;
    // Set by an hour field and cleared by the other fields, so that 'm' can mean minutes. Literal
    // text and separators leave it alone: in "hh:mm" and "hh 'Uhr' mm" the mm are minutes.
    bool afterHour = false;
    int i = 0;
    const int n = pattern.size();
    // Length of the run of one letter from i on, at most max. What exceeds max starts a new field:
    // "yyyyyy" is read as "yyyy" and "yy".
    auto runLength = [&](QChar letter, int max) {
        int count = 0;
        while (i + count < n && pattern.at(i + count).toLower() == letter && count < max)
            ++count;
        return count;
    };
    while (i < n) {
        const QChar c = pattern.at(i);
        const QChar lower = c.toLower();
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // A quote that is never closed takes the rest of the pattern as literal text.
            const int end = pattern.indexOf(c, i + 1);
            const int stop = end < 0 ? n : end;
            out += pattern.mid(i + 1, stop - i - 1);
            i = stop + 1;
            continue;
        }
        if (lower == QLatin1Char('d')) {
            const int count = runLength(lower, 6);
            switch (count) {
            case 1: out += QString::number(date.day()); break;
            case 2: out += twoDigits(date.day()); break;
            case 3: out += shortDayName(date.dayOfWeek()); break;
            case 4: out += dayName(date.dayOfWeek()); break;
            case 5: out += formatDate(date); break;
            // Six letters give the long date: "Montag, 5. Januar 2026".
            default:
                out += dayName(date.dayOfWeek()) + QStringLiteral(", ") + QString::number(date.day())
                    + QStringLiteral(". ") + monthName(date.month()) + QLatin1Char(' ') + QString::number(date.year());
            }
            i += count;
            afterHour = false;
        } else if (lower == QLatin1Char('m')) {
            // Minutes have no names, so after an hour at most two letters belong together.
            const int count = runLength(lower, afterHour ? 2 : 4);
            if (afterHour)
                out += count == 1 ? QString::number(time.minute()) : twoDigits(time.minute());
            else if (count == 1)
                out += QString::number(date.month());
            else if (count == 2)
                out += twoDigits(date.month());
            else if (count == 3)
                out += shortMonthName(date.month());
            else
                out += monthName(date.month());
            i += count;
            afterHour = false;
        } else if (lower == QLatin1Char('y')) {
            const int count = runLength(lower, 4);
            // One or two letters give two digits, three or four the full year.
            if (count <= 2)
                out += twoDigits(date.year() % 100);
            else
                out += QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
            i += count;
            afterHour = false;
        } else if (lower == QLatin1Char('h')) {
            const int count = runLength(lower, 2);
            out += count == 1 ? QString::number(time.hour()) : twoDigits(time.hour());
            i += count;
            afterHour = true;
        } else if (lower == QLatin1Char('n') || lower == QLatin1Char('s')) {
            // 'n' means minutes wherever it stands and needs no hour before it.
            const int count = runLength(lower, 2);
            const int value = lower == QLatin1Char('n') ? time.minute() : time.second();
            out += count == 1 ? QString::number(value) : twoDigits(value);
            i += count;
            afterHour = false;
        } else if (lower == QLatin1Char('z')) {
            const int count = runLength(lower, 3);
            // 5 milliseconds are "5" with one letter and "005" with two or three.
            out += count == 1 ? QString::number(time.msec()) : QStringLiteral("%1").arg(time.msec(), 3, 10, QLatin1Char('0'));
            i += count;
            afterHour = false;
        } else if (lower == QLatin1Char('t')) {
            const int count = runLength(lower, 2);
            // "t" gives hours and minutes, "tt" the seconds as well.
            out += twoDigits(time.hour()) + QLatin1Char(':') + twoDigits(time.minute());
            if (count == 2)
                out += QLatin1Char(':') + twoDigits(time.second());
            i += count;
            afterHour = false;
        } else if (lower == QLatin1Char('c')) {
            out += formatDate(date) + QLatin1Char(' ') + formatTime(time);
            ++i;
            afterHour = false;
        } else if (c == QLatin1Char('/')) {
            out += QLatin1Char('.');
            ++i;
        } else {
            // The colon comes through here too, unchanged and without clearing afterHour.
            out += c;
            ++i;
        }
    }
    return out;
}

} // namespace sys::german
