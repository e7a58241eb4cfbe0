#pragma once

#include <QChar>
#include <QString>

namespace files {

enum class Alignment { Left, Right };

// How a number field writes its value. The field's width counts everything:
// sign, digits and decimal mark.
struct NumberFormat
{
    enum class Sign {
        None,      // no sign: a negative value does not fit the field
        Minus,     // '-' before a negative value, nothing before the others
        PlusMinus, // '+' or '-' before every value
    };

    int decimals = 0;
    // Between the whole part and the decimals; a null character writes the
    // decimals without a mark (the reader knows where they begin).
    QChar decimalMark = u',';
    Sign sign = Sign::Minus;
    // Zeros between the sign and the digits up to the field's width, in
    // place of the field's padding.
    bool leadingZeros = false;
};

// One field of a fixed-width record: a text, a number or a constant part
// (record codes, fillers). Declared as data, for example
//   FixedField::text("Zusatz", 3).alignedRight(u'0')
//   FixedField::number("Betrag", 11, {.decimals = 2})
//   FixedField::blanks(13)
struct FixedField
{
    enum class Kind { Text, Number, Constant };

    QString name;
    int width = 0;
    Kind kind = Kind::Text;
    Alignment alignment = Alignment::Left;
    QChar padding = u' ';
    NumberFormat numberFormat;
    // A text longer than the field is cut to its width; without this it is
    // refused. Numbers are never cut.
    bool cuttable = false;
    // A text longer than the field is written whole, the rest of the record
    // moving right (a reader that takes the record by its separators).
    bool overflows = false;
    // What a constant part always holds; its width is the text's length.
    QString constant;

    // Left-aligned, padded with blanks.
    static FixedField text(const QString &name, int width);
    // Right-aligned, padded with blanks.
    static FixedField number(const QString &name, int width, const NumberFormat &format = {});
    // Written as given, checked when read; name is for messages.
    static FixedField fixed(const QString &text, const QString &name = {});
    static FixedField blanks(int width);

    FixedField alignedLeft(QChar padding = u' ') const;
    FixedField alignedRight(QChar padding = u' ') const;
    FixedField mayBeCut() const;
    FixedField mayOverflow() const;

    bool takesValue() const { return kind != Kind::Constant; }
};

} // namespace files
