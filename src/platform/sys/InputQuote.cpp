#include "InputQuote.h"

namespace sys {

QString inputQuote(const QString &text)
{
    if (text.size() <= inputQuoteLength)
        return text;
    // A pair of surrogates stays whole.
    int cut = inputQuoteLength;
    if (text.at(cut - 1).isHighSurrogate())
        --cut;
    return text.left(cut) + QChar(0x2026);
}

} // namespace sys
