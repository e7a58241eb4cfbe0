#pragma once

#include <QString>

namespace sys {

// What a message quotes of a text the user typed or pasted: the text
// itself, or, when it is longer than inputQuoteLength characters, its
// first ones followed by "…". A message stays readable, and quick to
// show, whatever was pasted (a whole file).
inline constexpr int inputQuoteLength = 40;
QString inputQuote(const QString &text);

} // namespace sys
