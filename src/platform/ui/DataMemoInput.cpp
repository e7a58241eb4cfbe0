#include "DataControls.h"

#include "Dialogs.h"
#include "NumberEntry.h"
#include "PasteCheck.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocumentFragment>

namespace ui {

namespace {

// The characters the store keeps of a memo's text: a line break is CR LF.
qsizetype storedLength(const QString &text)
{
    return text.size() + text.count(u'\n');
}

} // namespace

bool DataMemo::takes(const QString &text) const
{
    const int limit = textLimit(link_.field());
    if (limit <= 0)
        return true;
    const qsizetype before = storedLength(toPlainText());
    const qsizetype after = before - storedLength(textCursor().selection().toPlainText()) + storedLength(text);
    return after <= limit || after <= before;
}

void DataMemo::keyPressEvent(QKeyEvent *event)
{
    // Enter makes a line break, with a modifier as well.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const QString typed = enter ? QStringLiteral("\n") : event->text();
    const bool writes = enter || (!typed.isEmpty() && typed.front().isPrint());
    if (writes && !isReadOnly() && !takes(typed)) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void DataMemo::insertFromMimeData(const QMimeData *source)
{
    if (!source || !source->hasText() || isReadOnly())
        return;
    const QString text = textWithoutControls(source->text());
    QTextCursor cursor = textCursor();
    if (!takes(text)) {
        QString whole = toPlainText();
        whole.replace(cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart(), text);
        showError(tooLongMessage(whole, caption(), textLimit(link_.field())));
        return;
    }
    cursor.insertText(text);
    setTextCursor(cursor);
    ensureCursorVisible();
}

} // namespace ui
