/*
 * Pins down, mostly in tables of input and expected result, how numbers, dates and truth values
 * are written and read in German form. Formatting must not depend on the machine's locale; parsing
 * returns an optional, so that refused text stays distinct from a real zero or false. Text from
 * other programs goes through separate functions with rules of their own. The window for two-digit
 * years and Qt's default locale are shared by the whole process, so tests that change them set
 * them again before they end.
 */
#include "platform/sys/GermanFormat.h"

#include <QLocale>
#include <gtest/gtest.h>
#include <cmath>

namespace german = sys::german;

namespace {

TEST(GermanNumbers, FormatWithDecimalCommaWhateverTheMachineSays)
{
    // An American default locale would write a decimal point and group with commas, so any
    // formatting that followed the default would fail here.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    struct Case { double value; int decimals; bool grouping; const char *expected; };
    const Case cases[] = {
        {1234.5, -1, false, "1234,5"},
        {0.1, -1, false, "0,1"},
        {-3, -1, false, "-3"},
        {1234.5, 2, false, "1234,50"},
        {1234567.891, 2, true, "1.234.567,89"},
        {-1234.5, 2, true, "-1.234,50"},
        {999, 0, true, "999"},
        {-0.001, 2, false, "0,00"},
        // The general form in plain digits whatever the size, 15
        // significant digits at most.
        {1e20, -1, false, "100000000000000000000"},
        {1e20, -1, true, "100.000.000.000.000.000.000"},
        {2e-7, -1, false, "0,0000002"},
        {-1.5e-5, -1, false, "-0,000015"},
        {0.0000001 * 3, -1, false, "0,0000003"},
        {1.23456789012345678e-10, -1, false, "0,000000000123456789012346"},
        {1234567890123456789.0, -1, false, "1234567890123460000"},
        {1e15, -1, false, "1000000000000000"},
        {-0.0, -1, false, "0"},
        // Half a unit of the last place away from zero, also where binary
        // keeps it a hair below the half.
        {1.005, 2, false, "1,01"},
        {2.675, 2, true, "2,68"},
        {100.5 * 1.0 / 100.0, 2, false, "1,01"},
        {-1.005, 2, false, "-1,01"},
        {1.0049, 2, false, "1,00"},
        {2.5, 0, false, "3"},
        {1234567.125, 2, true, "1.234.567,13"},
    };
    // Decimals of -1 ask for the general form, which drops trailing zeros. With 15 significant
    // digits 1234567890123456789 becomes 123456789012346 followed by four zeros. With fixed
    // decimals 1.005, stored slightly below the half, must give 1,01, while 1.0049 must stay 1,00:
    // the correction may reach only values that are a half apart from binary error. A value
    // rounded to zero loses its minus sign.
    for (const Case &c : cases)
        EXPECT_EQ(german::formatNumber(c.value, c.decimals, c.grouping), QString::fromUtf8(c.expected)) << c.expected;
    // The shortest text: no exponent, no thousands dots, every digit it needs.
    EXPECT_EQ(german::formatShortest(1234.5), "1234,5");
    EXPECT_EQ(german::formatShortest(1234000), "1234000");
    EXPECT_EQ(german::formatShortest(1e20), "100000000000000000000");
    // Needs 17 significant digits to read back as the same double; the general form, with at most
    // 15, would show 0,3.
    EXPECT_EQ(german::formatShortest(0.1 + 0.2), "0,30000000000000004");
    QLocale::setDefault(QLocale::c());
}

// The general form for a box or field of so many characters: the decimals
// rounded to those that fit, the digits before the comma never cut.
TEST(GermanNumbers, GeneralFormWithinABoxsWidth)
{
    struct Case { double value; int maxLength; const char *expected; };
    const Case cases[] = {
        {1.23456789 * 1.23456789, 14, "1,524157875019"},
        {2e-7, 14, "0,0000002"},
        {0.1 + 0.2, 14, "0,3"},
        {2.2222222227, 11, "2,222222223"},
        {1.0000000001, 11, "1"},
        {9.996, 4, "10"},
        {-1e-7, 5, "0"},
        {123456.789, 6, "123457"},
        {-12345.67, 6, "-12346"},
        // Too wide before the comma: whole, for the caller to refuse.
        {1234567, 6, "1234567"},
        {1e20, 14, "100000000000000000000"},
    };
    // Sign and comma take up width as well. 2.2222222227 in 11 characters leaves nine decimals,
    // hence 2,222222223. 9.996 in 4 leaves two, rounds to 10,00 and then loses its zeros.
    // -12345.67 in 6 has no room for a decimal and becomes -12346, exactly six characters.
    for (const Case &c : cases)
        EXPECT_EQ(german::formatNumberWithin(c.value, c.maxLength), QString::fromUtf8(c.expected))
            << c.value << " in " << c.maxLength;
    // A message quotes a number refused for its size in the short form.
    EXPECT_EQ(german::formatNumberForMessage(2e300), "2E300");
    EXPECT_EQ(german::formatNumberForMessage(1.5e-20), "1,5E-20");
    EXPECT_EQ(german::formatNumberForMessage(474.5), "474,5");
}

// The display patterns of the lists: quantities, volumes, weights.
TEST(GermanNumbers, DisplayPatternsOfTheOldLibrary)
{
    struct Case { const char *pattern; double value; const char *expected; };
    const Case cases[] = {
        {"#,##0.#", 3, "3"},
        {"#,##0.#", 1234.56, "1.234,6"},
        {"#,##0.#", -1234.04, "-1.234"},
        {"#,##0.#", 0, "0"},
        {"0.000", 0.96, "0,960"},
        {"0.000", 1234.5, "1234,500"},
        {"0.000", 0.0004, "0,000"},
        {"0.0", 12.26, "12,3"},
        {"0.0", 0, "0,0"},
        {"0.00", 1.005, "1,01"},
        {"#,##0.00", 1234.565, "1.234,57"},
        {"#.##", 0.5, ",5"},
        {"#.##", 0, ""},
    };
    // A 0 in the pattern forces a digit, a # shows one only if it is needed. So "#.##" turns 0.5
    // into ",5" and 0 into an empty text, while "0.0" gives "0,0". With "#,##0.#" -1234.04 rounds
    // to a zero decimal, which disappears together with its comma.
    for (const Case &c : cases)
        EXPECT_EQ(german::formatFloat(QString::fromUtf8(c.pattern), c.value), QString::fromUtf8(c.expected))
            << c.pattern << " " << c.value;
}

TEST(GermanNumbers, ParseAcceptsGermanTextOnly)
{
    struct Case { const char *text; bool grouping; std::optional<double> expected; };
    const Case cases[] = {
        {"1234,5", true, 1234.5},
        {" -0,25 ", true, -0.25},
        {"1.234,50", true, 1234.5},
        {"1.234,50", false, std::nullopt},
        {"1.5", true, std::nullopt},       // an English decimal point is no group of three
        {"1.500", true, 1500},
        {"12.34.567", true, std::nullopt},
        {",5", true, 0.5},
        {"1,5E3", true, 1500},
        {"", true, std::nullopt},
        {"-", true, std::nullopt},
        {",", true, std::nullopt},
        {"12a", true, std::nullopt},
        {"1 000", true, std::nullopt},
    };
    // Dots are accepted only as true thousands separators: 1.500 is 1500, but 12.34.567 fails on
    // its middle group of two digits. With grouping off even a well-formed 1.234,50 is refused.
    for (const Case &c : cases) {
        const auto parsed = german::parseNumber(QString::fromUtf8(c.text), c.grouping);
        // Has to stop the test on a mismatch, as the comparison below dereferences both optionals.
        ASSERT_EQ(parsed.has_value(), c.expected.has_value()) << c.text;
        if (parsed) {
            EXPECT_DOUBLE_EQ(*parsed, *c.expected) << c.text;
        }
    }
    EXPECT_EQ(german::parseInteger(QStringLiteral(" 42 ")), 42);
    EXPECT_FALSE(german::parseInteger(QStringLiteral("4,2")));
}

TEST(GermanNumbers, OutOfRangeAndGroupedIntegers)
{
    // Too large for a double: the result must be empty and not infinity, which would spread
    // through later sums.
    EXPECT_FALSE(german::parseNumber(QStringLiteral("1E400")));
    EXPECT_FALSE(german::parseNumber(QStringLiteral("-1,5E999")));
    struct Case { const char *text; bool grouping; std::optional<qint64> expected; };
    const Case cases[] = {
        {"1.234", true, 1234},
        {"-1.234.567", true, -1234567},
        {"1.234", false, std::nullopt},
        {"1.23", true, std::nullopt},
        {"12.345.", true, std::nullopt},
        {"99999999999999999999", true, std::nullopt},
    };
    // The trailing dot in "12.345." opens a group without digits, so the text is refused. Twenty
    // nines exceed the range of qint64 (about 9.22E18) and must give no value, not a wrapped one.
    for (const Case &c : cases)
        EXPECT_EQ(german::parseInteger(QString::fromUtf8(c.text), c.grouping), c.expected) << c.text;
}

TEST(GermanDates, TwoDigitYearsLieInTheWindowBeforeTheCurrentYear)
{
    // The cases below are worked out for a window of 10, so a different setting left behind by
    // another test stops this one at once.
    ASSERT_EQ(german::twoDigitYearWindow(), 10);
    struct Case { int twoDigits; int currentYear; int expected; };
    const Case cases[] = {
        {15, 2026, 2115}, {16, 2026, 2016}, {99, 2026, 2099}, {0, 2026, 2100},
        {26, 2026, 2026}, {89, 1995, 1989}, {85, 1995, 1985}, {84, 1995, 2084},
    };
    // The hundred years begin at the current year less the window. For 2026 that is 2016 to 2115:
    // 16 gives 2016, and 15, just below the start, gives 2115. For 1995 the span begins in 1985,
    // so 85 stays in that century and 84 becomes 2084.
    for (const Case &c : cases)
        EXPECT_EQ(german::expandTwoDigitYear(c.twoDigits, c.currentYear), c.expected) << c.twoDigits << "/" << c.currentYear;

    // A window of 50 moves the start to 1976, so 77 now means 1977 and 15 means 2015.
    german::setTwoDigitYearWindow(50);
    EXPECT_EQ(german::expandTwoDigitYear(15, 2026), 2015);
    EXPECT_EQ(german::expandTwoDigitYear(77, 2026), 1977);
    // The setting outlives the test, and later ones expect 10.
    german::setTwoDigitYearWindow(10);
}

TEST(GermanDates, WindowOfNoYearsBeginsWithTheCurrentYear)
{
    german::setTwoDigitYearWindow(0);
    EXPECT_EQ(german::expandTwoDigitYear(26, 2026), 2026);
    // With the span running from 2026 to 2125, last year's two digits already mean the far end.
    EXPECT_EQ(german::expandTwoDigitYear(25, 2026), 2125);
    EXPECT_EQ(german::expandTwoDigitYear(99, 2026), 2099);
    german::setTwoDigitYearWindow(10);
}

TEST(GermanDates, ParseAndFormat)
{
    // A date typed without a year takes the current one, so the expected values come from the
    // clock and not from a constant.
    const int thisYear = QDate::currentDate().year();
    struct Case { const char *text; QDate expected; };
    const Case cases[] = {
        {"01.02.2026", QDate(2026, 2, 1)},
        {"1.2.2026", QDate(2026, 2, 1)},
        {" 29.02.2024 ", QDate(2024, 2, 29)},
        {"31/12/2026", QDate(2026, 12, 31)},
        {"3.4.", QDate(thisYear, 4, 3)},
        {"3.4", QDate(thisYear, 4, 3)},
        {"29.02.2026", QDate()},
        {"32.01.2026", QDate()},
        {"1.2.202", QDate()},
        {"2026-02-01", QDate()},
        {"", QDate()},
        {"  .  .    ", QDate()},
    };
    for (const Case &c : cases) {
        // A refused text is turned into an invalid QDate, which is how the table marks refusal.
        // 29.02.2026 is refused since 2026 is no leap year; it does not roll over into March. A
        // year of three digits is refused too.
        const auto parsed = german::parseDate(QString::fromUtf8(c.text));
        EXPECT_EQ(parsed.value_or(QDate()), c.expected) << c.text;
    }
    const auto shortYear = german::parseDate(QStringLiteral("1.2.26"));
    ASSERT_TRUE(shortYear);
    // Goes through the window function because the century depends on the year in which the test
    // runs.
    EXPECT_EQ(shortYear->year(), german::expandTwoDigitYear(26, thisYear));

    EXPECT_EQ(german::formatDate(QDate(2026, 3, 4)), QStringLiteral("04.03.2026"));
    EXPECT_EQ(german::formatDate(QDate()), QString());
    EXPECT_EQ(german::parseDateTime(QStringLiteral("04.03.2026 07:08")),
              QDateTime(QDate(2026, 3, 4), QTime(7, 8)));
    // An hour of 25 makes the whole text invalid; the valid date in front of it is not returned
    // alone.
    EXPECT_FALSE(german::parseDateTime(QStringLiteral("04.03.2026 25:00")));
    EXPECT_FALSE(german::parseTime(QStringLiteral("12:60")));
}

TEST(GermanDates, OtherProgramsFormsAreReadStrictly)
{
    struct Case { const char *text; QDate expected; };
    const Case cases[] = {
        {"31.12.2024", QDate(2024, 12, 31)},
        {"5.3.24", QDate(2024, 3, 5)},
        {"5.3.49", QDate(2049, 3, 5)},
        {"5.3.50", QDate(1950, 3, 5)},   // a fixed span: files do not follow the window
        {" 2024-03-05 ", QDate(2024, 3, 5)},
        {"20240305", QDate(2024, 3, 5)},
        {"20240230", QDate()},
        {"5/3/2024", QDate()},           // may be month first
        {"5.3.", QDate()},
        {"05.03.2024x", QDate()},
    };
    // Two-digit years here split at 50: 49 is 2049, 50 is 1950, whatever the window says. Eight
    // digits in a row are read as year, month, day, and an impossible day such as 20240230 is
    // refused. A missing year is not filled in from the clock, unlike in parseDate.
    for (const Case &c : cases)
        EXPECT_EQ(german::parseForeignDate(QString::fromUtf8(c.text)).value_or(QDate()), c.expected) << c.text;
    // Month and day may have one digit in this form, but the day must exist.
    EXPECT_EQ(german::parseIsoDate(u"2024-3-5"), QDate(2024, 3, 5));
    EXPECT_FALSE(german::parseIsoDate(u"2024-02-30"));
}

TEST(GermanNumbers, OtherProgramsWriteADecimalPointOrAComma)
{
    struct Case { const char *text; std::optional<double> expected; };
    const Case cases[] = {
        {"12.5", 12.5},
        {" -0.25 ", -0.25},
        {"1e-3", 0.001},
        {"+7", 7},
        {"1.234,5", 1234.5},   // with a comma, dots only group
        {"1234,5", 1234.5},
        {"1.2.3", std::nullopt},
        {"1,234.5", std::nullopt},
        {"1E400", std::nullopt},
        {"", std::nullopt},
    };
    // Without a comma a single dot is the decimal point, so 12.5 is twelve and a half. "1.2.3" has
    // two dots that do not form groups of three, and in "1,234.5" the dot stands behind the comma;
    // both are refused rather than guessed at.
    for (const Case &c : cases)
        EXPECT_EQ(german::parseForeignNumber(QString::fromUtf8(c.text)), c.expected) << c.text;
}

// The readings the program's computations take: as the clerk types on the
// number pad (empty 0, a point that groups no thousands a decimal point), a
// plain number as typed, and the program's own amounts with their thousands
// dots; none of them takes an exponent.
TEST(GermanNumbers, ReadingsForWhatTheClerkTypes)
{
    // Members not named keep their defaults. The cases for the last of the three readings show two
    // of them: grouping is on, as "1.000,00" gives 1000, and empty text is no number.
    const german::NumberReading getippt{.exponent = false, .pointAsDecimal = true, .emptyIsZero = true};
    const german::NumberReading schlicht{.grouping = false, .exponent = false};
    const german::NumberReading betrag{.exponent = false};
    struct Case
    {
        const char *text;
        german::NumberReading reading;
        std::optional<double> expected;
    };
    const Case cases[] = {
        {"", getippt, 0.0},
        {" 12 ", getippt, 12.0},
        {"1.234", getippt, 1234.0},
        {"1.234,56", getippt, 1234.56},
        {"1234,5", getippt, 1234.5},
        {"12.5", getippt, 12.5},
        {"1234.56", getippt, 1234.56},
        {".5", getippt, 0.5},
        {"-3", getippt, -3.0},
        {"12x", getippt, std::nullopt},
        {"1,2.3", getippt, std::nullopt},
        {"1.234.5", getippt, std::nullopt},
        {"1,5E3", getippt, std::nullopt},
        {"EUR", getippt, std::nullopt},
        {"19,5", schlicht, 19.5},
        {",5", schlicht, 0.5},
        {"", schlicht, std::nullopt},
        {"1.000,00", schlicht, std::nullopt},
        {"1e300", schlicht, std::nullopt},
        {"1.000,00", betrag, 1000.0},
        {"1.5", betrag, std::nullopt},
        {"1,5E3", betrag, std::nullopt},
        {"", betrag, std::nullopt},
        {"1E400", german::NumberReading{.emptyIsZero = true}, std::nullopt},
    };
    // A well-formed thousands group wins over the decimal point: typed "1.234" is 1234, while
    // "12.5" and "1234.56" cannot be groups and so are decimals. "1.234.5" is neither and fails.
    // The last case shows that emptyIsZero applies to empty text only: a number out of range is
    // still no value.
    for (const Case &c : cases)
        EXPECT_EQ(german::parseNumber(QString::fromUtf8(c.text), c.reading), c.expected) << c.text;
}

TEST(GermanTruthValues, ReadInEveryUsualSpelling)
{
    // Case and surrounding blanks do not matter. Text that is neither yes nor no gives an empty
    // optional, which does not compare equal to false, so the second loop also proves that a no
    // was recognised.
    for (const char *yes : {"True", "wahr", "JA", "j", "T", "y", "Yes", " 1 "})
        EXPECT_EQ(german::parseBoolean(QString::fromUtf8(yes)), true) << yes;
    for (const char *no : {"false", "Falsch", "nein", "N", "f", "no", "0"})
        EXPECT_EQ(german::parseBoolean(QString::fromUtf8(no)), false) << no;
    for (const char *neither : {"", "2", "jein", "tru"})
        EXPECT_FALSE(german::parseBoolean(QString::fromUtf8(neither))) << neither;
}

TEST(GermanDates, OldLibraryPatterns)
{
    // Hour, minute, second and millisecond are all small, so that padding shows: hh gives 09 but h
    // gives 9, and zzz gives 007.
    const QDateTime moment(QDate(2025, 12, 10), QTime(9, 5, 3, 7));
    struct Case { const char *pattern; const char *expected; };
    const Case cases[] = {
        {"DDDD 'den' DD. MMMM YYYY, hh:nn:ss", "Mittwoch den 10. Dezember 2025, 09:05:03"},
        {"yyyymmdd_hhnnss", "20251210_090503"},
        {"dd.mm.yyyy hh:mm", "10.12.2025 09:05"},    // m right after h is the minute
        {"d/m/yy", "10.12.25"},
        {"ddd, d. mmm", "Mi, 10. Dez"},
        {"ddddd", "10.12.2025"},
        {"h:n:s.zzz", "9:5:3.007"},
        {"\"Stand:\" t", "Stand: 09:05"},
    };
    // Letters count in either case, and quoted text is copied without its quotes. A slash comes
    // out as the German date dot, "ddddd" stands for the whole date and t for the time without
    // seconds. In "yyyymmdd_hhnnss" mm follows the year and is the month, with nn for the minutes.
    for (const Case &c : cases)
        EXPECT_EQ(german::formatPattern(QString::fromUtf8(c.pattern), moment), QString::fromUtf8(c.expected)) << c.pattern;
    // Months count from 1, as in QDate.
    EXPECT_EQ(german::monthName(3), QStringLiteral("März"));
}

} // namespace
