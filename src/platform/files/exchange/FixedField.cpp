/*
 * Builds the field declarations that FixedRecord writes and reads by. A static function sets kind,
 * width and alignment, and the modifiers return a changed copy, so calls can be chained and a
 * shared declaration stays as it was.
 */
#include "FixedField.h"

namespace files {

FixedField FixedField::text(const QString &name, int width)
{
    FixedField field;
    field.name = name;
    field.width = width;
    return field;
}

FixedField FixedField::number(const QString &name, int width, const NumberFormat &format)
{
    FixedField field;
    field.name = name;
    field.width = width;
    field.kind = Kind::Number;
    field.alignment = Alignment::Right;
    field.numberFormat = format;
    return field;
}

FixedField FixedField::fixed(const QString &text, const QString &name)
{
    FixedField field;
    field.name = name;
    // The width comes from the text itself, so a constant part needs no padding and cannot
    // overflow.
    field.width = int(text.size());
    field.kind = Kind::Constant;
    field.constant = text;
    return field;
}

FixedField FixedField::blanks(int width)
{
    // A filler is a constant without a name: messages give only its columns, and reading refuses a
    // line with anything but blanks there.
    return fixed(QString(width, u' '));
}

FixedField FixedField::alignedLeft(QChar fill) const
{
    FixedField field = *this;
    field.alignment = Alignment::Left;
    field.padding = fill;
    return field;
}

FixedField FixedField::alignedRight(QChar fill) const
{
    FixedField field = *this;
    field.alignment = Alignment::Right;
    // On a number field, a fill of '0' also makes FixedRecord put the zeros after the sign.
    field.padding = fill;
    return field;
}

FixedField FixedField::mayBeCut() const
{
    FixedField field = *this;
    field.cuttable = true;
    return field;
}

FixedField FixedField::mayOverflow() const
{
    FixedField field = *this;
    // Looked at for text fields only, and before cuttable: with both set, the text is written
    // whole.
    field.overflows = true;
    return field;
}

} // namespace files
