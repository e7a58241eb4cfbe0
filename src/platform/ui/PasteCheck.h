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
// middle button, a drop. Refused text is told (the message) and kept out:
// the edit keeps its text.
void checkPastes(QLineEdit *edit, PasteRefusal refusal);

// A masked edit's refusal of a paste that does not fit its mask (see
// maskFit): too long, "„123“ passt nicht in das Feld 'Monat': es nimmt
// höchstens 2 Zeichen."; with a character no place takes, the box's
// message for text it does not take (`invalid`, else "'ab' ist kein
// gültiger Wert für das Feld 'Monat'."). Empty when it fits.
QString maskPasteRefusal(const QLineEdit &edit, const QString &pasted, int at, const QString &caption,
                         const QString &invalid = {});

} // namespace ui
