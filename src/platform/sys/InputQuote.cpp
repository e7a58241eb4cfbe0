/*
 * The size comparison tells whether leftCharacters cut anything; only then is the ellipsis added.
 */
#include "InputQuote.h"

#include "Characters.h"

namespace sys {

QString inputQuote(const QString &text)
{
    const QString begin = leftCharacters(text, inputQuoteLength);
    return begin.size() == text.size() ? text : begin + QChar(0x2026);
}

} // namespace sys
