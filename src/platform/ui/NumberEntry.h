#pragma once

#include "platform/db/TableDef.h"

#include <QString>

class QWidget;

namespace ui {

// What a box bound to a number field takes of the text typed into it (or
// written into it as if typed): a number as the clerk types it
// (sys::german::parseTypedNumber: dots grouping thousands, a decimal comma,
// no exponent), whole for a whole-number field, and no larger than the field
// and every place its value goes on to hold. Empty text is taken: the field
// is then empty.
enum class NumberEntry { Taken, NoNumber, OutOfRange };

bool isNumberField(db::FieldType type);
NumberEntry checkNumberEntry(db::FieldType type, const QString &text);

// The refusal of the text for a box of that caption, empty when it is
// taken: "'abc' ist kein gültiger Wert für das Feld 'Preis'.", "'1e300'
// passt nicht in das Feld 'Preis': es nimmt höchstens 11 Stellen vor dem
// Komma."; without a caption the box is "dieses Feld". Each of these
// messages quotes a long text by its beginning (sys::inputQuote).
QString numberEntryRefusal(db::FieldType type, const QString &text, const QString &caption);
// "'abc' ist kein gültiger Wert für das Feld 'Preis'." for any text a box
// refuses.
QString invalidValueMessage(const QString &text, const QString &caption);

// "„12345“ passt nicht in das Feld 'Monat': es nimmt höchstens 4 Zeichen."
// for text longer than a box of that caption takes.
QString tooLongMessage(const QString &text, const QString &caption, int maxLength);

// The caption of the label in the box's window whose buddy the box is;
// empty when none is.
QString buddyCaption(const QWidget *box);

} // namespace ui
