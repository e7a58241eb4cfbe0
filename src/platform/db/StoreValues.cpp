/*
 * Turns values into the form a store holds and back, and engine failures into exceptions. On the
 * way in, storedKind picks a form, and Row::setValue writes numbers into the cell and texts or
 * bytes into the row's one shared buffer, where a cell keeps only offset and size. On the way out,
 * cellValue reads a cell by its field type, which fieldTypeFromSql derives from the declared SQL
 * type. Dates and times are stored as fixed-width ISO text, so the writers and readers here must
 * agree on every position.
 */
#include "private/StoreStatement.h"

#include "DatabaseError.h"
#include "TextFormat.h"

#include <QLocale>
#include <QStringEncoder>
#include <cmath>
#include <cstring>

namespace db::store {

// Does not return for any kind handled here: General and Busy throw at once, the others first
// choose a message and then, in the second switch, the exception type that callers can catch.
void raise(ErrorKind kind, const QString &engineMessage, const QString &sql, bool storing)
{
    QString message;
    switch (kind) {
    case ErrorKind::General:
        // The engine's own words become the main message here; for the other kinds they only go
        // along as detail.
        throw DatabaseError(engineMessage, sql);
    case ErrorKind::Busy:
        throw BusyError(QStringLiteral("Die Daten sind gerade von einem anderen Arbeitsplatz gesperrt."), sql,
                        engineMessage);
    case ErrorKind::KeyViolation:
        message = QStringLiteral("Schlüsselverletzung.");
        break;
    case ErrorKind::RequiredValue:
        message = QStringLiteral("Feldwert erforderlich.");
        break;
    case ErrorKind::CannotOpen:
        message = QStringLiteral("Die Datenbank kann nicht geöffnet werden.");
        break;
    case ErrorKind::ReadOnly:
        message = QStringLiteral("Die Datenbank ist schreibgeschützt.");
        break;
    case ErrorKind::NoRight:
        message = QStringLiteral("Der Benutzer hat auf dem Datenbankserver kein Recht dazu.");
        break;
    case ErrorKind::DiskFull:
        message = QStringLiteral("Der Datenträger der Datenbank ist voll.");
        break;
    case ErrorKind::Damaged:
        message = QStringLiteral("Die Datenbank ist beschädigt.");
        break;
    case ErrorKind::InputOutput:
        message = QStringLiteral("Die Datenbank kann nicht gelesen oder geschrieben werden (Ein-/Ausgabefehler).");
        break;
    case ErrorKind::LockSpace:
        message = QStringLiteral("Der Datenbankserver hat keinen Platz mehr für Sperren.");
        break;
    case ErrorKind::Connections:
        message = QStringLiteral("Der Datenbankserver nimmt keine weiteren Verbindungen an.");
        break;
    case ErrorKind::ServerLimit:
        message = QStringLiteral("Der Datenbankserver ist an eine Grenze seiner Mittel gestoßen.");
        break;
    case ErrorKind::Cancelled:
        message = QStringLiteral("Der Datenbankserver hat die Anweisung abgebrochen (ihre Zeitgrenze war erreicht, "
                                 "oder sie wurde auf dem Server abgebrochen).");
        break;
    }
    // Kinds where the statement itself may be fine but was turned away. The added sentence tells
    // the user that the change is lost, so it appears only when the caller says something was
    // being stored.
    const bool unstored = kind == ErrorKind::ReadOnly || kind == ErrorKind::NoRight || kind == ErrorKind::DiskFull
                          || kind == ErrorKind::LockSpace || kind == ErrorKind::Connections
                          || kind == ErrorKind::ServerLimit || kind == ErrorKind::Cancelled;
    if (unstored && storing)
        message += QStringLiteral(" Die Änderung wurde nicht gespeichert.");
    switch (kind) {
    case ErrorKind::Damaged:
    case ErrorKind::InputOutput:
        throw StoreDamagedError(message, sql, engineMessage, kind == ErrorKind::InputOutput);
    case ErrorKind::ReadOnly:
    case ErrorKind::NoRight:
        throw WriteForbiddenError(message, sql, engineMessage);
    case ErrorKind::DiskFull:
        throw RefusedForNowError(message, sql, engineMessage);
    case ErrorKind::KeyViolation:
    case ErrorKind::RequiredValue:
        throw WriteRefusedError(message, sql, engineMessage);
    // CannotOpen, LockSpace, Connections, ServerLimit and Cancelled have no type of their own and
    // differ only in their message.
    default:
        throw DatabaseError(message, sql, engineMessage);
    }
}

// Inside a transaction even a failed SELECT counts as storing, since earlier changes may hang on
// it. Outside, whatever does not begin with SELECT counts, including a statement that begins with
// WITH.
bool storingStatement(const QString &sql, bool inTransaction)
{
    return inTransaction || !sql.trimmed().startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive);
}

// --- rows and values

namespace {

// Year, month and day of a date from 0001-01-01 to 9999-12-31, worked out
// from its day number: QDate asks its calendar, which showed up in every
// appended date. False for other dates.
bool storedParts(const QDate &date, int &year, int &month, int &day)
{
    constexpr qint64 firstDay = 1721426;   // 0001-01-01
    constexpr qint64 lastDay = 5373484;    // 9999-12-31
    const qint64 julian = date.toJulianDay();
    // The bounds keep the year within four digits, which the fixed ten-character form needs. On
    // false the three results are left untouched.
    if (!date.isValid() || julian < firstDay || julian > lastDay)
        return false;
    // Counts in years that begin in March, so a leap day comes last: 146097 days make 400 years,
    // 1461 days four years, and 153 days five months. For day number 2460375, a is 2492419, b 68,
    // c 8770, d 24, e 4 and m 0, which gives 2024-03-05.
    const qint64 a = julian + 32044;
    const qint64 b = (4 * a + 3) / 146097;
    const qint64 c = a - 146097 * b / 4;
    const qint64 d = (4 * c + 3) / 1461;
    const qint64 e = c - 1461 * d / 4;
    const qint64 m = (5 * e + 2) / 153;
    day = int(e - (153 * m + 2) / 5 + 1);
    // Here m runs from 0 for March to 11 for February. For 10 and 11 the term m / 10 is 1, which
    // takes twelve months off and moves the date into the next calendar year.
    month = int(m + 3 - 12 * (m / 10));
    year = int(100 * b + d - 4800 + m / 10);
    return true;
}

// Writes the date's stored text ("2024-03-05") to out's 10 bytes.
void putStoredDate(char *out, int year, int month, int day)
{
    // Holds out by reference, so each call leaves it behind the digits just written and the dashes
    // land in between.
    auto digits = [&out](int value, int count) {
        for (int i = count - 1; i >= 0; --i) {
            out[i] = char('0' + value % 10);
            value /= 10;
        }
        out += count;
    };
    digits(year, 4);
    *out++ = '-';
    digits(month, 2);
    *out++ = '-';
    digits(day, 2);
}

} // namespace

// Gives the cell as text whatever its kind. Reals get 15 significant digits, so 0.1 + 0.2 reads as
// 0.3 rather than with its binary remainder. A null cell gives a null string.
QString Row::text(int column) const
{
    const Cell &cell = cells[column];
    switch (cell.kind) {
    case Cell::Null:
        return {};
    case Cell::Integer:
        return QString::number(cell.integer);
    case Cell::Real:
        return QString::number(cell.real, 'g', 15);
    case Cell::Text:
    case Cell::Bytes:
        return QString::fromUtf8(bytes.constData() + cell.offset, cell.size);
    }
    return {};
}

// Returns a copy that does not depend on the row's buffer, so it stays valid when the row is
// recycled. A number gives the UTF-8 bytes of its text.
QByteArray Row::rawBytes(int column) const
{
    const Cell &cell = cells[column];
    if (cell.kind == Cell::Text || cell.kind == Cell::Bytes)
        return QByteArray(bytes.constData() + cell.offset, cell.size);
    if (cell.kind == Cell::Null)
        return {};
    return text(column).toUtf8();
}

// Makes room for size bytes and returns where to write them; the pointer holds only until the
// buffer changes again. It sets offset and size but not the kind, which the caller must set
// afterwards. The space always ends the buffer, and setText relies on this to trim it.
char *Row::cellSpace(int column, qsizetype size)
{
    Cell &cell = cells[column];
    const bool holdsBytes = cell.kind == Cell::Text || cell.kind == Cell::Bytes;
    qsizetype start = bytes.size();
    // The cell's old bytes are the last in the buffer, so their place is used again: with offset
    // 20 and size 10 in a buffer of 30, a new size of 4 leaves 24 bytes and no gap.
    if (holdsBytes && qsizetype(cell.offset) + cell.size == bytes.size()) {
        start = cell.offset;
    } else if (bytes.size() >= 4096) {
        // An edit that sets its texts again and again leaves their old
        // copies behind.
        cell.kind = Cell::Null;
        // The cell was made null just before, so its old bytes count as dead and are not carried
        // over.
        compact();
        // Read again, because compacting may have replaced the buffer with a shorter one.
        start = bytes.size();
    }
    bytes.resize(start + size);
    cell.offset = quint32(start);
    cell.size = quint32(size);
    return bytes.data() + start;
}

// Moves the live texts and bytes together into a new buffer and corrects their offsets. Pointers
// taken into the old buffer are invalid afterwards.
void Row::compact()
{
    qsizetype live = 0;
    for (const Cell &cell : cells) {
        if (cell.kind == Cell::Text || cell.kind == Cell::Bytes)
            live += cell.size;
    }
    // Copying pays only when at least half is dead: 1500 live bytes of 4096 are moved, 2100 are
    // left where they are.
    if (live * 2 > bytes.size())
        return;
    QByteArray kept;
    // Room for as much again, so the next appended texts need not reallocate at once.
    kept.reserve(live * 2);
    for (Cell &cell : cells) {
        if (cell.kind != Cell::Text && cell.kind != Cell::Bytes)
            continue;
        const qsizetype offset = kept.size();
        // Still reads from the old buffer through the old offset, so the offset may change only
        // after this and the buffer only after the loop.
        kept.append(bytes.constData() + cell.offset, cell.size);
        cell.offset = quint32(offset);
    }
    bytes = std::move(kept);
}

// Straight into the row's buffer, without a copy of its own.
void Row::setText(int column, QStringView text)
{
    // One UTF-16 unit needs at most three bytes of UTF-8; a surrogate pair needs four for its two
    // units. So this reserves the worst case and the loop needs no bounds check.
    char *start = cellSpace(column, text.size() * 3);
    // Up to U+07FF by hand; from the first other character on, Qt's encoder.
    char *end = start;
    qsizetype done = 0;
    for (; done < text.size(); ++done) {
        const char16_t c = text[done].unicode();
        if (c < 0x80) {
            *end++ = char(c);
        } else if (c < 0x800) {
            *end++ = char(0xC0 | (c >> 6));
            *end++ = char(0x80 | (c & 0x3F));
        } else {
            break;
        }
    }
    // Surrogates lie above U+07FF, so the loop stops before the first half of a pair and the
    // encoder sees both halves together.
    if (done < text.size()) {
        QStringEncoder encoder(QStringEncoder::Utf8, QStringConverter::Flag::Stateless);
        end = encoder.appendToBuffer(end, text.sliced(done));
    }
    Cell &cell = cells[column];
    cell.kind = Cell::Text;
    cell.size = quint32(end - start);
    // Cuts off the unused part of the reserve: "Äb" reserved six bytes and keeps three. Nothing of
    // another cell lies behind it.
    bytes.resize(cell.offset + cell.size);
}

// The date is checked before any space is taken, so false leaves the row unchanged and the caller
// can store the value another way. The column must already exist.
bool Row::setDate(int column, const QDate &date)
{
    int year = 0, month = 0, day = 0;
    if (!storedParts(date, year, month, day))
        return false;
    putStoredDate(cellSpace(column, 10), year, month, day);
    cells[column].kind = Cell::Text;
    return true;
}

// Grows the row when the column lies beyond its end; setText and setDate do not.
void Row::setValue(int column, const QVariant &value)
{
    if (column >= int(cells.size()))
        cells.resize(column + 1);
    auto putBytes = [&](const QByteArray &data, Cell::Kind kind) {
        char *start = cellSpace(column, data.size());
        if (!data.isEmpty())
            std::memcpy(start, data.constData(), size_t(data.size()));
        // Set after cellSpace, which needs the old kind to tell whether the cell's offset and size
        // describe bytes it can reuse.
        cells[column].kind = kind;
    };
    // The types fields hold most, read in place rather than converted.
    switch (value.typeId()) {
    // The exact type id is what allows the cast below: constData() points to a value of just that
    // type.
    case QMetaType::Int:
        setInteger(column, *static_cast<const int *>(value.constData()));
        return;
    case QMetaType::Double:
        setReal(column, *static_cast<const double *>(value.constData()));
        return;
    case QMetaType::QString:
        setText(column, *static_cast<const QString *>(value.constData()));
        return;
    case QMetaType::QDate:
        // A date outside the years 1 to 9999 is refused here and goes on to the switch below,
        // where storedDate falls back on Qt's text.
        if (setDate(column, *static_cast<const QDate *>(value.constData())))
            return;
        break;
    default:
        break;
    }
    switch (storedKind(value)) {
    case StoredKind::Null:
        setNull(column);
        break;
    case StoredKind::Integer:
        setInteger(column, value.toLongLong());
        break;
    case StoredKind::Real:
        setReal(column, value.toDouble());
        break;
    case StoredKind::Bytes:
        putBytes(value.toByteArray(), Cell::Bytes);
        break;
    case StoredKind::Date:
        setText(column, storedDate(value.toDate()));
        break;
    case StoredKind::Time:
        setText(column, storedTime(value.toTime()));
        break;
    case StoredKind::DateTime:
        setText(column, storedDateTime(value.toDateTime()));
        break;
    case StoredKind::Text:
        setText(column, value.toString());
        break;
    }
}

// Decides the stored form both for binding parameters and for the row values not read in place
// above, so a change here affects both. Booleans become integers, true being 1, and types not
// listed are stored as their toString() text.
StoredKind storedKind(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return StoredKind::Null;
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        return StoredKind::Integer;
    case QMetaType::Double:
    case QMetaType::Float:
        return StoredKind::Real;
    case QMetaType::QByteArray:
        return StoredKind::Bytes;
    case QMetaType::QDate:
        return StoredKind::Date;
    case QMetaType::QTime:
        return StoredKind::Time;
    case QMetaType::QDateTime:
        return StoredKind::DateTime;
    default:
        return StoredKind::Text;
    }
}

namespace {

// Formatting by hand: QDate::toString goes through printf and showed up as
// the largest single cost of bulk inserts.
void putDigits(QChar *&out, int value, int digits)
{
    // Filled from the right, which gives leading zeros: 5 in two digits becomes "05". Digits
    // beyond the width are dropped.
    for (int i = digits - 1; i >= 0; --i) {
        out[i] = QLatin1Char(char('0' + value % 10));
        value /= 10;
    }
    out += digits;
}

// The caller must make sure that position + count lies within the text. The flag is only ever
// cleared, so one flag set to true beforehand can serve several calls.
int digitsAt(const QString &text, int position, int count, bool *ok)
{
    int value = 0;
    for (int i = position; i < position + count; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9') {
            *ok = false;
            return 0;
        }
        value = value * 10 + (c - u'0');
    }
    return value;
}

} // namespace

// "2024-03-05" as UTF-8, or nothing when the text is of another form. The
// day number is worked out here: every date of a scan passes through, and
// QDate's own checks cost more than reading the text.
std::optional<QDate> storedDateOf(const char *text, quint32 size)
{
    // The size is tested first, so no byte behind the text is read. A longer text passes if a
    // blank or T follows the date; what comes after that is ignored.
    if (size < 10 || text[4] != '-' || text[7] != '-' || (size > 10 && text[10] != ' ' && text[10] != 'T'))
        return std::nullopt;
    // Unsigned on purpose: a character below '0' wraps round to a huge number, so the single test
    // for more than 9 catches both sides.
    const auto digit = [text](int i) { return unsigned(text[i]) - unsigned('0'); };
    unsigned digits[8] = {digit(0), digit(1), digit(2), digit(3), digit(5), digit(6), digit(8), digit(9)};
    for (unsigned d : digits) {
        if (d > 9)
            return std::nullopt;
    }
    const int year = int(digits[0] * 1000 + digits[1] * 100 + digits[2] * 10 + digits[3]);
    const int month = int(digits[4] * 10 + digits[5]);
    const int day = int(digits[6] * 10 + digits[7]);
    static constexpr int monthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year < 1 || month < 1 || month > 12 || day < 1)
        return std::nullopt;
    // 2024 and 2000 are leap years, 1900 is not.
    const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    if (day > monthDays[month - 1] + (month == 2 && leap ? 1 : 0))
        return std::nullopt;
    // Julian day of a Gregorian date of our era.
    const int a = (14 - month) / 12;
    // January and February count as months 10 and 11 of the year before, so the leap day ends the
    // counted year. The 4800 keeps all terms positive.
    const qint64 y = year + 4800 - a;
    const qint64 m = month + 12 * a - 3;
    // For 2024-03-05, y is 6824 and m is 0: 5 + 0 + 2490760 + 1706 - 68 + 17 - 32045 = 2460375,
    // the number storedParts takes apart again.
    return QDate::fromJulianDay(day + (153 * m + 2) / 5 + 365 * y + y / 4 - y / 100 + y / 400 - 32045);
}

// Dates that storedParts refuses get Qt's ISO text, which is empty for an invalid date.
QString storedDate(const QDate &date)
{
    int year = 0, month = 0, day = 0;
    if (!storedParts(date, year, month, day))
        return date.toString(Qt::ISODate);
    // The characters start out undefined, so the writes below must fill exactly ten: 4 + 1 + 2 + 1
    // + 2.
    QString text(10, Qt::Uninitialized);
    QChar *out = text.data();
    putDigits(out, year, 4);
    *out++ = QLatin1Char('-');
    putDigits(out, month, 2);
    *out++ = QLatin1Char('-');
    putDigits(out, day, 2);
    return text;
}

// Always writes three decimals, as in "14:05:09.007", so all stored times have twelve characters
// and sort as text in order of time. An invalid time gives a null string.
QString storedTime(const QTime &time)
{
    if (!time.isValid())
        return {};
    QString text(12, Qt::Uninitialized);
    QChar *out = text.data();
    putDigits(out, time.hour(), 2);
    *out++ = QLatin1Char(':');
    putDigits(out, time.minute(), 2);
    *out++ = QLatin1Char(':');
    putDigits(out, time.second(), 2);
    *out++ = QLatin1Char('.');
    putDigits(out, time.msec(), 3);
    return text;
}

// The T stands at index 10 and the time starts at 11, where cellValue looks for it. No zone or
// offset is written, only the date and time as the value shows them.
QString storedDateTime(const QDateTime &dateTime)
{
    return storedDate(dateTime.date()) + QLatin1Char('T') + storedTime(dateTime.time());
}

namespace {

// "2024-03-05" and longer ISO texts.
QDate dateFromStored(const QString &text)
{
    if (text.size() >= 10 && text[4] == QLatin1Char('-') && text[7] == QLatin1Char('-')) {
        bool ok = true;
        const int year = digitsAt(text, 0, 4, &ok);
        const int month = digitsAt(text, 5, 2, &ok);
        const int day = digitsAt(text, 8, 2, &ok);
        if (ok)
            return QDate(year, month, day);
    }
    return QDate::fromString(text.left(10), Qt::ISODate);
}

// "14:05:09", "14:05:09.123".
QTime timeFromStored(const QString &text)
{
    if (text.size() >= 8 && text[2] == QLatin1Char(':') && text[5] == QLatin1Char(':')) {
        bool ok = true;
        const int hour = digitsAt(text, 0, 2, &ok);
        const int minute = digitsAt(text, 3, 2, &ok);
        const int second = digitsAt(text, 6, 2, &ok);
        // PostgreSQL leaves out trailing zeros of the fraction: ".5" is 500 ms.
        int millisecond = 0;
        if (text.size() >= 10 && (text[8] == QLatin1Char('.') || text[8] == QLatin1Char(','))) {
            // Anything finer than milliseconds is cut off, not rounded: ".123456" reads as 123.
            // The size check above guarantees at least one character behind the point.
            const int digits = int(std::min<qsizetype>(3, text.size() - 9));
            millisecond = digitsAt(text, 9, digits, &ok);
            // Fills up to three places: ".5" reads one digit, and 5 becomes 50 and then 500.
            for (int i = digits; i < 3; ++i)
                millisecond *= 10;
        }
        if (ok)
            return QTime(hour, minute, second, millisecond);
    }
    // Texts of another form are left to Qt, which is slower but knows more ISO spellings.
    QTime time = QTime::fromString(text, Qt::ISODateWithMs);
    if (!time.isValid())
        time = QTime::fromString(text, Qt::ISODate);
    return time;
}

} // namespace

namespace {

// Rounds halves away from zero, so 2.5 becomes 3 and -2.5 becomes -3. Null and byte cells give
// nothing.
std::optional<qint64> integerOf(const Row &row, int column)
{
    const Cell &cell = row.cells[column];
    switch (cell.kind) {
    case Cell::Integer:
        return cell.integer;
    case Cell::Real:
        return qint64(std::llround(cell.real));
    case Cell::Text: {
        bool ok = false;
        const QString text = row.text(column).trimmed();
        // Tried as a whole number first, because a double cannot hold every integer above 2^53
        // exactly; only a text such as "12.0" takes the way through a real.
        const qint64 value = text.toLongLong(&ok);
        if (ok)
            return value;
        const double real = QLocale::c().toDouble(text, &ok);
        if (ok)
            return qint64(std::llround(real));
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

std::optional<double> realOf(const Row &row, int column)
{
    const Cell &cell = row.cells[column];
    switch (cell.kind) {
    case Cell::Integer:
        return double(cell.integer);
    case Cell::Real:
        return cell.real;
    case Cell::Text: {
        bool ok = false;
        // The C locale expects a decimal point whatever the user's language settings are.
        const double value = QLocale::c().toDouble(row.text(column).trimmed(), &ok);
        if (ok)
            return value;
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

// A text put straight into its variant: copying it in would count one
// more reference to it and drop that again, on every text a scan reads.
QVariant textVariant(QString &&text)
{
    QVariant variant{QMetaType::fromType<QString>()};
    // data(), not constData(): it also marks the variant as holding a value.
    *static_cast<QString *>(variant.data()) = std::move(text);
    return variant;
}

} // namespace

// The field type decides the type of the result; the cell's kind only tells how to get there.
// Content that cannot be read as that type gives an invalid variant, just as null does, instead of
// an error.
QVariant cellValue(const Row &row, int column, FieldType type)
{
    const Cell &cell = row.cells[column];
    if (cell.kind == Cell::Null)
        return {};
    switch (type) {
    case FieldType::Alpha:
    case FieldType::Memo:
        return textVariant(row.text(column));
    case FieldType::Short:
    case FieldType::Long:
    case FieldType::AutoInc:
        // Stored as written, as nearly every value is: no detour.
        if (cell.kind == Cell::Integer)
            return int(cell.integer);
        if (auto v = integerOf(row, column))
            return int(*v);
        return {};
    case FieldType::Number:
    case FieldType::Money:
    case FieldType::BCD:
        if (cell.kind == Cell::Real)
            return cell.real;
        if (auto v = realOf(row, column))
            return *v;
        return {};
    case FieldType::Logical:
        if (cell.kind == Cell::Text) {
            if (auto b = parseBoolean(row.text(column)))
                return *b;
            return {};
        }
        // Numbers count as true unless they are zero; a byte cell gives null through realOf.
        if (auto v = realOf(row, column))
            return *v != 0;
        return {};
    case FieldType::Date: {
        if (cell.kind == Cell::Text) {
            // The stored form read where it lies, without a string of its own.
            const char *text = row.bytes.constData() + cell.offset;
            if (auto date = storedDateOf(text, cell.size))
                return *date;
        }
        // Reached by cells that are not text and by texts storedDateOf refused; those get the more
        // lenient reading.
        const QDate date = dateFromStored(row.text(column));
        return date.isValid() ? QVariant(date) : QVariant();
    }
    case FieldType::Time: {
        const QTime time = timeFromStored(row.text(column));
        return time.isValid() ? QVariant(time) : QVariant();
    }
    case FieldType::Timestamp: {
        const QString text = row.text(column);
        const QDate date = dateFromStored(text);
        if (!date.isValid())
            return {};
        // A text with a date alone means midnight, and an unreadable time likewise keeps the date
        // with midnight instead of losing the whole value.
        const QTime time = text.size() > 11 ? timeFromStored(text.mid(11)) : QTime(0, 0);
        return QDateTime(date, time.isValid() ? time : QTime(0, 0));
    }
    case FieldType::Graphic:
    case FieldType::Blob:
        return row.rawBytes(column);
    }
    return {};
}

// Searches for parts of the type name regardless of case, so the order of the tests is part of the
// rule: a name that contains another must be tested first.
FieldType fieldTypeFromSql(const QString &sqlType, int *size, int *precision)
{
    const QString t = sqlType.trimmed().toUpper();
    // The number at a place within the brackets: NUMERIC(10, 2) gives 10 for place 0 and 2 for
    // place 1. No brackets, a missing place or something not a number gives 0.
    auto numberIn = [&](int which) {
        const int open = t.indexOf(QLatin1Char('('));
        const int close = t.indexOf(QLatin1Char(')'), open);
        if (open < 0 || close < 0)
            return 0;
        const QStringList parts = t.mid(open + 1, close - open - 1).split(QLatin1Char(','));
        return which < parts.size() ? parts[which].trimmed().toInt() : 0;
    };
    // Both results are optional and start at zero, so a caller never sees an old value when the
    // type carries no number.
    if (size)
        *size = 0;
    if (precision)
        *precision = 0;
    if (t.contains(QLatin1String("CHAR"))) {
        // VARCHAR(30) is an Alpha of size 30; without a length there is no limit to report, so it
        // counts as Memo.
        const int n = numberIn(0);
        if (n <= 0)
            return FieldType::Memo;
        if (size)
            *size = n;
        return FieldType::Alpha;
    }
    if (t.contains(QLatin1String("TEXT")) || t.contains(QLatin1String("CLOB"))
        || t.contains(QLatin1String("MEMO")))
        return FieldType::Memo;
    // Must come before DATE and TIME, since DATETIME contains both and TIMESTAMP contains TIME.
    if (t.contains(QLatin1String("TIMESTAMP")) || t.contains(QLatin1String("DATETIME")))
        return FieldType::Timestamp;
    if (t.contains(QLatin1String("DATE")))
        return FieldType::Date;
    if (t.contains(QLatin1String("TIME")))
        return FieldType::Time;
    if (t.contains(QLatin1String("BOOL")) || t.contains(QLatin1String("LOGICAL")))
        return FieldType::Logical;
    if (t.contains(QLatin1String("AUTOINC")) || t.contains(QLatin1String("SERIAL")))
        return FieldType::AutoInc;
    // Before the plain INT test, which SMALLINT would match as well. BIGINT passes this one and
    // ends as Long.
    if (t.contains(QLatin1String("SMALLINT")) || t.contains(QLatin1String("SHORT")))
        return FieldType::Short;
    if (t.contains(QLatin1String("INT")))
        return FieldType::Long;
    if (t.contains(QLatin1String("MONEY")) || t.contains(QLatin1String("CURRENCY")))
        return FieldType::Money;
    if (t.contains(QLatin1String("DEC")) || t.contains(QLatin1String("NUMERIC"))
        || t.contains(QLatin1String("BCD"))) {
        // numeric(19,4) is how money is held on PostgreSQL.
        if (numberIn(0) == 19 && numberIn(1) == 4)
            return FieldType::Money;
        if (!t.contains(QLatin1Char('(')))
            return FieldType::Number;
        // What goes out as precision is the second number, the decimal places: 2 for
        // NUMERIC(10,2).
        if (precision)
            *precision = numberIn(1);
        return FieldType::BCD;
    }
    if (t.contains(QLatin1String("DOUB")) || t.contains(QLatin1String("FLOA"))
        || t.contains(QLatin1String("REAL")))
        return FieldType::Number;
    if (t.contains(QLatin1String("GRAPHIC")) || t.contains(QLatin1String("IMAGE")))
        return FieldType::Graphic;
    if (t.contains(QLatin1String("BLOB")) || t.contains(QLatin1String("BYTEA"))
        || t.contains(QLatin1String("BINARY")))
        return FieldType::Blob;
    // An unknown type name is read as text, which cellValue can produce from every kind of cell.
    return FieldType::Memo;
}

} // namespace db::store
