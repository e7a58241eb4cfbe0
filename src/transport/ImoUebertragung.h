#pragma once

struct Uebertragung;

// "&IMO-Erklärung" of a logistics record: the declaration under the record's
// number, dated today, its consignee's three lines, the place, and of the
// record's positions the first thirteen as goods rows 1 to 13 (packages,
// content, gross mass).
const Uebertragung &LogistikZuImo();
