/*
 * Judges whether text fits the type of a database field and words the German refusal shown when it
 * does not. The verdict comes from checkNumberEntry; numberEntryRefusal asks for it and turns it
 * into a message, leaving the wording for a plain bad value to invalidValueMessage. The bounds of
 * whole-number types are looked up in one place, so the check and the range named in the message
 * agree. Nothing is kept between calls.
 */
#include "NumberEntry.h"

#include "platform/sys/GermanFormat.h"
#include "platform/sys/InputQuote.h"

#include "platform/ui/Captions.h"

#include <QLabel>

#include <cmath>
#include <limits>
#include <optional>

namespace ui {

namespace {

// Numbers with decimals keep at most so many digits before the comma: the
// widest number the program's paper forms and files carry whole, and far
// inside what a double holds exactly, so that cents survive every sum of a
// document.
constexpr int wholeDigits = 11;

struct WholeRange
{
    qint64 low;
    qint64 high;
};

// No range means the type is not checked as a whole number; both callers branch on that and fall
// back to the limit on digits before the comma.
std::optional<WholeRange> wholeRange(db::FieldType type)
{
    switch (type) {
    case db::FieldType::Short:
        return WholeRange{std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max()};
    case db::FieldType::Long:
    case db::FieldType::AutoInc:
        return WholeRange{std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()};
    default:
        return std::nullopt;
    }
}

QString boxName(const QString &caption)
{
    return caption.isEmpty() ? QStringLiteral("dieses Feld") : QStringLiteral("das Feld '%1'").arg(caption);
}

// "ganze Zahlen von -32.768 bis 32.767", "höchstens 11 Stellen vor dem Komma".
QString rangeText(db::FieldType type)
{
    if (const std::optional<WholeRange> range = wholeRange(type))
        return QStringLiteral("ganze Zahlen von %1 bis %2")
            .arg(sys::german::formatNumber(double(range->low), 0, true),
                 sys::german::formatNumber(double(range->high), 0, true));
    return QStringLiteral("höchstens %1 Stellen vor dem Komma").arg(wholeDigits);
}

} // namespace

bool isNumberField(db::FieldType type)
{
    switch (type) {
    case db::FieldType::Number:
    case db::FieldType::Money:
    case db::FieldType::BCD:
    case db::FieldType::Short:
    case db::FieldType::Long:
    case db::FieldType::AutoInc:
        return true;
    default:
        return false;
    }
}

NumberEntry checkNumberEntry(db::FieldType type, const QString &text)
{
    if (!isNumberField(type) || text.trimmed().isEmpty())
        return NumberEntry::Taken;
    // Read with the exponent first: a value beyond the field is told as
    // such, however it was written.
    const std::optional<double> value = sys::german::parseNumber(text, true);
    if (!value)
        return NumberEntry::NoNumber;
    // The range goes first: for a Short, 40000,5 is OutOfRange, while 1,5 lies inside and fails
    // only as not whole.
    if (const std::optional<WholeRange> range = wholeRange(type)) {
        if (*value < double(range->low) || *value > double(range->high))
            return NumberEntry::OutOfRange;
        if (*value != std::trunc(*value))
            return NumberEntry::NoNumber;
    } else if (std::fabs(*value) >= std::pow(10.0, wholeDigits)) {
        return NumberEntry::OutOfRange;
    }
    // The first parse let an exponent through: 1e3 is 1000 and in range, but it is no number as a
    // clerk types it and ends here.
    if (!sys::german::parseTypedNumber(text))
        return NumberEntry::NoNumber;
    return NumberEntry::Taken;
}

QString numberEntryRefusal(db::FieldType type, const QString &text, const QString &caption)
{
    switch (checkNumberEntry(type, text)) {
    case NumberEntry::Taken:
        return {};
    case NumberEntry::NoNumber:
        return invalidValueMessage(text, caption);
    case NumberEntry::OutOfRange:
        break;
    }
    // All three values go in with one arg call, so a %2 typed into the box is not taken for a
    // place marker.
    return QStringLiteral("'%1' passt nicht in %2: es nimmt %3.")
        .arg(sys::inputQuote(text.trimmed()), boxName(caption), rangeText(type));
}

QString invalidValueMessage(const QString &text, const QString &caption)
{
    return QStringLiteral("'%1' ist kein gültiger Wert für %2.")
        .arg(sys::inputQuote(text.trimmed()), boxName(caption));
}

QString tooLongMessage(const QString &text, const QString &caption, int maxLength)
{
    return QStringLiteral("\u201E%1\u201C passt nicht in %2: es nimmt höchstens %3 Zeichen.")
        .arg(sys::inputQuote(text), boxName(caption))
        .arg(maxLength);
}

// Searches the labels below the box's window and stops at the first match; a null box gives an
// empty caption.
QString buddyCaption(const QWidget *box)
{
    if (const QWidget *top = box ? box->window() : nullptr) {
        const auto labels = top->findChildren<QLabel *>();
        for (const QLabel *label : labels) {
            if (label->buddy() == box)
                return captionFromLabel(label->text());
        }
    }
    return {};
}

} // namespace ui
