#pragma once

#include <QString>

class QLineEdit;

namespace ui {

// An edit mask as the forms give it: "!99/99/0000;1; ", "!90:00;1; ",
// "!99/99/0000 90:00;1;_", "!00;1; ". 0 is a required digit, 9 an optional
// one, '/' the date separator ('.') and ':' the time separator; after the
// first ';' a 1 keeps the literals in the value, a 0 drops them; after the
// second comes the character shown for a blank. '!' and the case markers
// '<' and '>' only change how blanks and letters are shown and typed.
struct EditMask
{
    QString inputMask;          // for QLineEdit::setInputMask; empty: none
    bool keepLiterals = true;
    QString literals;           // the mask's literal characters

    static EditMask fromOldMask(const QString &mask);

    // The value for the field from the edit's text() (blanks removed by
    // Qt): empty when no position was filled in; without literals when the
    // mask says so.
    QString valueFromText(const QString &text) const;
};

// The first position of a masked edit's shown text still blank, for the
// mask as QLineEdit::inputMask() gives it (its blank after a ';', none for
// a space); -1 when every position is filled or there is no mask.
int firstBlankPosition(const QString &qtInputMask, const QString &displayText);

// What a paste puts into a masked edit at a position of its shown text:
// from there on, character by character, each on the next position that
// takes it (a literal typed as it stands is passed over). Fits: each finds
// its place; TooLong: the mask ends before the text does; NotTaken: a
// character no position after it takes (a letter where digits go).
enum class MaskFit { Fits, TooLong, NotTaken };
MaskFit maskFit(const QString &qtInputMask, int at, const QString &text);

// The character a mask as QLineEdit::inputMask() gives it shows for a blank.
QChar maskBlank(const QString &qtInputMask);

// A click into the edit while it has an input mask leaves the cursor no
// further than the mask's first blank position: what is typed next fills
// the mask from there, where a cursor behind it would lose the digits that
// run off the mask's end. A selection made with the mouse stays.
void keepClicksBeforeFirstBlank(QLineEdit *edit);

// A masked edit the clerk types into, set up once its mask is: clicks as
// above, and a paste that does not fit the mask is refused with its message
// (maskPasteRefusal, PasteCheck.h) instead of being cut; its messages name
// the label whose buddy it is.
void keepMaskedInputWhole(QLineEdit *edit);

} // namespace ui
