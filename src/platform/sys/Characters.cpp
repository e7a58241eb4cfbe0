/*
 * Counts and cuts text by code points, while QString indexes UTF-16 units; both functions step
 * over a surrogate pair as one character, and a lone surrogate also counts as one.
 */
#include "Characters.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace sys {

int characterCount(QStringView text)
{
    int count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        ++count;
    }
    return count;
}

QString leftCharacters(const QString &text, int most)
{
    most = std::max(0, most);
    if (text.size() <= most)
        return text;
    qsizetype end = 0;
    for (int count = 0; count < most && end < text.size(); ++count) {
        if (text[end].isHighSurrogate() && end + 1 < text.size() && text[end + 1].isLowSurrogate())
            ++end;
        ++end;
    }
    if (end >= text.size())
        return text;
    // The cut may fall inside a cluster: for e plus a combining accent and most 1, end goes from 1
    // back to 0 and the result is empty.
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
    clusters.setPosition(end);
    if (!clusters.isAtBoundary())
        end = std::max<qsizetype>(0, clusters.toPreviousBoundary());
    return text.left(end);
}

} // namespace sys
