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

// A click into the edit while it has an input mask leaves the cursor no
// further than the mask's first blank position: what is typed next fills
// the mask from there, where a cursor behind it would lose the digits that
// run off the mask's end. A selection made with the mouse stays.
void keepClicksBeforeFirstBlank(QLineEdit *edit);

} // namespace ui
