/*
 * Records cursor and selection of a line edit, an editable combo box or a plain text edit, and
 * puts them back later, even when the text has become shorter. The anchor is kept apart from the
 * position, so the selection's direction survives.
 */
#include "Caret.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

#include <algorithm>

namespace ui {

namespace {

const QLineEdit *lineOf(const QWidget *box)
{
    if (auto *combo = qobject_cast<const QComboBox *>(box))
        return combo->lineEdit();
    return qobject_cast<const QLineEdit *>(box);
}

} // namespace

Caret Caret::of(const QWidget *box)
{
    Caret caret;
    if (const QLineEdit *line = lineOf(box)) {
        caret.position_ = line->cursorPosition();
        // The cursor stands at one end of the selection and the anchor is the other: with 2 to 5
        // selected and the cursor at 2, the anchor is 5.
        caret.anchor_ = !line->hasSelectedText()          ? caret.position_
                        : line->selectionStart() == caret.position_ ? line->selectionEnd()
                                                                     : line->selectionStart();
    } else if (auto *memo = qobject_cast<const QPlainTextEdit *>(box)) {
        const QTextCursor cursor = memo->textCursor();
        caret.position_ = cursor.position();
        caret.anchor_ = cursor.anchor();
    }
    return caret;
}

void Caret::restore(QWidget *box) const
{
    if (position_ < 0)
        return;
    if (auto *line = const_cast<QLineEdit *>(lineOf(box))) {
        const int length = int(line->text().size());
        const int position = std::min(position_, length);
        const int anchor = std::min(anchor_, length);
        // A negative length selects backwards: anchor 5 and position 2 give -3, which leaves the
        // cursor at 2 again.
        if (anchor == position)
            line->setCursorPosition(position);
        else
            line->setSelection(anchor, position - anchor);
    } else if (auto *memo = qobject_cast<QPlainTextEdit *>(box)) {
        QTextCursor cursor = memo->textCursor();
        // characterCount() includes the closing paragraph separator, so the last valid position is
        // one less.
        const int end = memo->document()->characterCount() - 1;
        // The anchor is set first; the second call moves the position alone and so opens the
        // selection.
        cursor.setPosition(std::min(anchor_, end));
        cursor.setPosition(std::min(position_, end), QTextCursor::KeepAnchor);
        memo->setTextCursor(cursor);
    }
}

} // namespace ui
