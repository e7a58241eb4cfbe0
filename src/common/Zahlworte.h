#pragma once

#include <QString>

// Amounts written out in German words, as customs forms want them beside
// the figures.

// Each digit of the whole number as its word followed by a blank, from
// the left: 190 gives "eins neun null ". A negative number is written by
// its digits alone.
QString ziffernInWorten(qint64 zahl);
