#pragma once

#include "platform/files/exchange/FixedField.h"

#include <QString>
#include <QVariant>

namespace files::fixed_number {

// The text of a number as the format writes it, before padding and leading
// zeros: sign, whole part, decimal mark, decimals (rounded to the format's
// places). Empty for a null value or empty text. reason receives a German
// reason when the value is no number or is negative without a sign.
QString format(const QVariant &value, const NumberFormat &format, QString &reason);

// Puts the zeros of NumberFormat::leadingZeros between sign and digits.
QString withLeadingZeros(const QString &number, int width);

// The number in text (padding already removed): qint64 without decimals,
// double with them. A null value when text is empty; reason receives a German
// reason when the text does not follow the format.
QVariant parse(QStringView text, const NumberFormat &format, QString &reason);

} // namespace files::fixed_number
