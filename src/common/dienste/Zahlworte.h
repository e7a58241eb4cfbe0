#pragma once

#include <QString>
#include <optional>

// Amounts written out in German words, as customs forms want them beside
// the figures.

// Each digit of the whole number as its word followed by a blank, from
// the left: 190 gives "eins neun null ". A negative number is written by
// its digits alone.
QString ziffernInWorten(qint64 zahl);

// The German words of a whole amount, as one word with a capital first
// letter, for the amount in words on customs forms: 0 "Null", 21
// "Einundzwanzig", 1001 "Eintausendeins", 101000 "Einhunderteintausend",
// 1000000 "Einemillion", 34 "Vierunddreißig". Amounts up to 999 999 999 999;
// none beyond (and for a negative amount).
std::optional<QString> BetragInWorten(qint64 betrag);

// What the clerk is told about an amount BetragInWorten cannot word.
QString betragNichtUnterstuetzt();
