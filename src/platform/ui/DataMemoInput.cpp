#include "DataControls.h"

#include "CharacterLimit.h"
#include "Dialogs.h"
#include "NumberEntry.h"
#include "PasteCheck.h"

#include "platform/sys/Characters.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocumentFragment>

#include <algorithm>

namespace ui {

namespace {

// The characters the store keeps of a memo's text: a line break is CR LF.
qsizetype storedLength(const QString &text)
{
    return sys::characterCount(text) + text.count(u'\n');
}

} // namespace

bool DataMemo::takes(const QString &text, const QString &replaced) const
{
    const int limit = textLimit(link_.field());
    if (limit <= 0)
        return true;
    const qsizetype before = storedLength(toPlainText());
    const qsizetype after = before - storedLength(replaced) + storedLength(text);
    return after <= limit || after <= before;
}

QString DataMemo::selectedPlainText() const
{
    return textCursor().selection().toPlainText();
}

void DataMemo::putIn(const QString &text)
{
    QTextCursor cursor = textCursor();
    cursor.insertText(text);
    setTextCursor(cursor);
    ensureCursorVisible();
}

void DataMemo::keyPressEvent(QKeyEvent *event)
{
    // Enter makes a line break, with a modifier as well.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const QString typed = enter ? QStringLiteral("\n") : typedText(*event);
    if (!typed.isEmpty() && !isReadOnly()) {
        const QString text = enter ? typed : textWithoutControls(typed);
        if (!takes(text, selectedPlainText())) {
            event->accept();
            return;
        }
        if (text != typed) {
            putIn(text);
            event->accept();
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(event);
}

void DataMemo::inputMethodEvent(QInputMethodEvent *event)
{
    const QString commit = event->commitString();
    if (commit.isEmpty() || isReadOnly()) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    // What the commit takes the place of: the selection, and what the
    // event replaces beside the cursor once the selection has gone.
    const QTextCursor cursor = textCursor();
    QString replaced = selectedPlainText();
    if (event->replacementLength() > 0) {
        const QString rest = toPlainText().remove(cursor.selectionStart(), replaced.size());
        const qsizetype from = std::clamp<qsizetype>(cursor.selectionStart() + event->replacementStart(), 0, rest.size());
        replaced += rest.mid(from, event->replacementLength());
    }
    const QString text = textWithoutControls(commit);
    const bool taken = takes(text, replaced);
    if (taken && text == commit) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    // The input method's state goes on as it was sent, with the text the
    // memo takes: all of it, or none.
    QInputMethodEvent instead(event->preeditString(), event->attributes());
    if (taken)
        instead.setCommitString(text, event->replacementStart(), event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&instead);
    event->accept();
}

void DataMemo::insertFromMimeData(const QMimeData *source)
{
    if (!source || !source->hasText() || isReadOnly())
        return;
    const QString text = textWithoutControls(source->text());
    if (!takes(text, selectedPlainText())) {
        const QTextCursor cursor = textCursor();
        QString whole = toPlainText();
        whole.replace(cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart(), text);
        showError(tooLongMessage(whole, caption(), textLimit(link_.field())));
        return;
    }
    putIn(text);
}

} // namespace ui
