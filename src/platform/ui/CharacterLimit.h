#pragma once

#include <QString>
#include <QStringView>

class QEvent;
class QKeyEvent;
class QLineEdit;
class QObject;

namespace ui {

// A one-line box takes at most so many characters, counted as a field's
// size counts them (sys::characterCount): an emoji is one. QLineEdit's own
// maximum length counts UTF-16 units and cuts such a character in two; it
// is kept at the limit plus a unit for each pair of surrogates the box
// holds (`held`: the text it is about to show), so that it reads as the
// limit while the box holds none.
void setCharacterLimit(QLineEdit *edit, int characters, QStringView held = {});

// The most characters the edit takes: its limit as set above; an edit
// whose maximum length was set otherwise, that.
int characterLimit(const QLineEdit &edit);

// The edit about to hold the text, which keeps within its limit: its
// maximum length raised where the text's units need it, so that Qt lets
// the text in whole. Its cursor and selection stay.
void makeRoomFor(QLineEdit *edit, QStringView text);

// The text a key types, as Qt's edits take a key: a printable character, a
// pair of surrogates, a format or private character, not with Ctrl. Empty
// for a key that types nothing (Backspace, Enter, Tab, a shortcut).
QString typedText(const QKeyEvent &key);

// A key typed into the edit or an input method's commit (dead keys,
// compose, an emoji picker) arriving at `receiver`: the edit, or the combo
// box whose edit it is. Its text as a one-line box takes it
// (typedLineText, PasteCheck.h) goes in whole where the box has room for it
// (its limit, its mask); else nothing goes in, without a word, as a key
// beyond the box's size goes unheard. True where the event was dealt with
// here.
bool checkTyping(QLineEdit *edit, QObject *receiver, QEvent *event);

} // namespace ui
