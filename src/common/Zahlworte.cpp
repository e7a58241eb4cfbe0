/*
 * Writes a number as decimal text and looks up each digit in a table indexed by the digit's value,
 * so the order of the words matters.
 */
#include "common/Zahlworte.h"

#include <array>

QString ziffernInWorten(qint64 zahl)
{
    static const std::array<QString, 10> worte{
        QStringLiteral("null"), QStringLiteral("eins"), QStringLiteral("zwei"),   QStringLiteral("drei"),
        QStringLiteral("vier"), QStringLiteral("fünf"), QStringLiteral("sechs"), QStringLiteral("sieben"),
        QStringLiteral("acht"), QStringLiteral("neun")};
    QString text;
    for (const QChar ziffer : QString::number(zahl)) {
        if (ziffer.isDigit())
            text += worte[ziffer.digitValue()] + QLatin1Char(' ');
    }
    return text;
}
