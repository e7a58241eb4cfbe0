#pragma once

#include <QString>
#include <functional>

class QLineEdit;

namespace ui {

// What an edit says of text were it pasted (or dropped) in at that
// position, in place of that many selected characters: a message refuses
// it, empty lets it in.
using PasteRefusal = std::function<QString(const QString &pasted, int at, int replaced)>;

// Asks the refusal before text comes into the edit other than typed: Ctrl+V,
// Shift+Insert and Ctrl+Shift+Insert, "Paste" in its menu, the mouse's
// middle button, a drop. The refusal is asked of the text made one line
// (oneLineText), which is what goes in. Refused text is told (the message)
// and kept out: the edit keeps its text. What is typed or committed by an
// input method is held to the edit's limit and the same control-character
// rule (checkTyping, CharacterLimit.h).
void checkPastes(QLineEdit *edit, PasteRefusal refusal);

// Text pasted, typed or committed by an input method into a memo as it
// takes it: each line or paragraph separator of any kind (CR LF, CR, VT,
// FF, NEL, U+2028, U+2029) a line break ("\n"), a tab a blank (the cells
// of a spreadsheet row stay apart), every other control character (ESC,
// NUL, DEL) dropped.
QString textWithoutControls(const QString &pasted);

// Text pasted into a one-line box as the box takes it: as a memo takes it,
// a trailing line break (a cell copied from a spreadsheet) then dropped and
// one inside it made a blank. The paste check puts in this text, never a
// control character.
QString oneLineText(const QString &pasted);

// Text typed or committed by an input method into a one-line box as the
// box takes it: as a memo takes it, each line break then a blank.
QString typedLineText(const QString &typed);

// The name a box's messages give it: the caption of the label whose buddy
// it is, its data-aware combo box's caption (DataBinding::caption), the
// caption of the label whose buddy its other combo box is, or the title of
// the grid column it edits.
QString boxCaption(const QLineEdit *edit);

// A one-line box's refusal of a paste (already one line): a box with a
// mask as maskPasteRefusal; else text with which the box would hold more
// characters than it takes (`limit` where it is lower than its
// characterLimit, CharacterLimit.h) is
// refused whole rather than cut ("„ABCDEFGHIJKL“ passt nicht in das Feld
// 'Code': es nimmt höchstens 9 Zeichen."), and so is text its validator
// would drop without a word ("'ab' ist kein gültiger Wert für das Feld
// 'Code'."). A box with a message of its form's own for what it refuses
// (`invalid`) says that instead. Empty when it takes it.
QString boxPasteRefusal(const QLineEdit &edit, const QString &pasted, int at, int replaced, const QString &caption,
                        const QString &invalid = {}, int limit = 0);

// Gives an edit (or the edit of a combo box that takes typed text) without
// a paste check of its own that of boxPasteRefusal, naming it by
// boxCaption. The forms give it to every one-line box as it takes the focus
// or text is dragged onto it.
void ensurePasteCheck(QWidget *box);

// A masked edit's refusal of a paste that does not fit its mask (see
// maskFit): too long, "„123“ passt nicht in das Feld 'Monat': es nimmt
// höchstens 2 Zeichen."; with a character no place takes, "'ab' ist kein
// gültiger Wert für das Feld 'Monat'."; either the box's own message where
// its form gives one (`invalid`). Empty when it fits.
QString maskPasteRefusal(const QLineEdit &edit, const QString &pasted, int at, const QString &caption,
                         const QString &invalid = {});

} // namespace ui
