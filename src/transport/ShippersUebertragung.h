#pragma once

struct Uebertragung;

// "S&hippers`s declaration" of a logistics record: the declaration under the
// record's number, dated today, started empty: the consignee's
// five lines, the signatory, and a line per position with its packages.
const Uebertragung &LogistikZuShippers();
