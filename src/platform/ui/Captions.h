#pragma once

#include <QString>

class QLabel;

namespace ui {

// Where a caption's word may break over two lines, showing a hyphen there
// and nothing on one line.
inline constexpr QChar softHyphen{0x00AD};

// A label's text as a box's caption: without its mnemonic, a colon at the
// end and line breaks ("&Anzahl:" is "Anzahl"), a word broken at its hyphen
// whole again ("Beförderungs- kosten" is "Beförderungskosten").
QString captionFromLabel(const QString &label);

// A word broken over two lines at its hyphen ("Beförderungs- kosten") as one
// word; a compound keeps its hyphen ("UN- Nummer" is "UN-Nummer"), and a
// hyphen that stands for the word's second half before "und" or "oder"
// ("Finanz- und Bankangaben") stays as it is.
QString wholeWords(const QString &text);

// A caption's text as a label shows it: a word broken at its hyphen may
// break there only, a colon stays with the word before it.
QString captionLayout(const QString &text);

// The narrowest width the label's caption takes with its words together:
// its widest line, where it breaks only at line breaks and broken words.
int captionMinimumWidth(const QLabel *label);

// The label, a caption before its box, is never laid out narrower than
// that, whatever font it gets: a short line gives the room to its box.
void keepCaptionWhole(QLabel *label);

} // namespace ui
