#pragma once

#include <QString>
#include <QStringView>

namespace sys {

// Characters as a box, a field's size and the store count them: one per
// code point, so a pair of surrogates (an emoji) is one character.
int characterCount(QStringView text);

// The text cut to at most `most` characters, only between two grapheme
// clusters: a pair of surrogates is never split, and a letter keeps its
// combining marks or goes with them. The text itself where it fits.
QString leftCharacters(const QString &text, int most);

} // namespace sys
