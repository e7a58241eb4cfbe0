#include "CharacterLimit.h"

#include "Caret.h"
#include "EditMask.h"
#include "PasteCheck.h"

#include "platform/sys/Characters.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVariant>

#include <algorithm>

namespace ui {

namespace {

const char *const limitProperty = "characterLimit";
// The maximum length the limit was last given as: set otherwise since, the
// edit's maximum length is its limit.
const char *const roomProperty = "characterRoom";

void setIntProperty(QLineEdit *edit, const char *name, int value)
{
    const QVariant old = edit->property(name);
    if (!old.isValid() || old.toInt() != value)
        edit->setProperty(name, value);
}

// Where text typed or pasted goes in: over the selection, else at the cursor.
struct Insertion
{
    int at = 0;
    int replaced = 0;
};

Insertion insertionOf(const QLineEdit &edit)
{
    if (edit.hasSelectedText())
        return {edit.selectionStart(), edit.selectionLength()};
    return {edit.cursorPosition(), 0};
}

// The edit's text once the input method's commit is in, as QLineEdit puts
// it: over the selection, in place of what the event replaces beside the
// cursor.
QString committedText(const QLineEdit &edit, const QInputMethodEvent &event, const QString &commit)
{
    const Insertion insertion = insertionOf(edit);
    QString text = edit.text().remove(insertion.at, insertion.replaced);
    int cursor = insertion.replaced > 0 ? insertion.at : edit.cursorPosition();
    cursor = std::clamp(cursor + event.replacementStart(), 0, int(text.size()));
    if (event.replacementLength() > 0 && cursor + event.replacementLength() <= text.size())
        text.remove(cursor, event.replacementLength());
    return text.insert(cursor, commit);
}

// No more characters than the edit takes; a text stored longer than that
// may stay as long, never grow.
bool keepsWithin(const QLineEdit &edit, const QString &text)
{
    const int characters = sys::characterCount(text);
    return characters <= characterLimit(edit) || characters <= sys::characterCount(edit.text());
}

bool keyTyped(QLineEdit *edit, QKeyEvent *key)
{
    const QString typed = typedText(*key);
    if (typed.isEmpty())
        return false;
    const QString line = typedLineText(typed);
    // A mask takes a key character by character and never half a pair.
    if (edit->inputMask().isEmpty()) {
        const Insertion insertion = insertionOf(*edit);
        const QString result = QString(edit->text()).replace(insertion.at, insertion.replaced, line);
        if (!keepsWithin(*edit, result)) {
            key->accept();
            return true;
        }
        makeRoomFor(edit, result);
    }
    if (line == typed)
        return false;
    if (!line.isEmpty())
        edit->insert(line);
    key->accept();
    return true;
}

bool committed(QLineEdit *edit, QObject *receiver, QInputMethodEvent *input)
{
    const QString commit = input->commitString();
    if (commit.isEmpty())
        return false;
    const QString line = typedLineText(commit);
    bool takes = false;
    if (!edit->inputMask().isEmpty()) {
        takes = maskFit(edit->inputMask(), insertionOf(*edit).at, line) == MaskFit::Fits;
    } else {
        const QString result = committedText(*edit, *input, line);
        takes = keepsWithin(*edit, result);
        if (takes)
            makeRoomFor(edit, result);
    }
    if (takes && line == commit)
        return false;
    // The input method's state goes on as it was sent, with the text the
    // box takes: all of it, or none.
    QInputMethodEvent instead(input->preeditString(), input->attributes());
    if (takes)
        instead.setCommitString(line, input->replacementStart(), input->replacementLength());
    QCoreApplication::sendEvent(receiver, &instead);
    input->accept();
    return true;
}

} // namespace

void setCharacterLimit(QLineEdit *edit, int characters, QStringView held)
{
    const int pairs = int(held.size()) - sys::characterCount(held);
    const int room = std::max(characters + pairs, int(held.size()));
    setIntProperty(edit, limitProperty, characters);
    setIntProperty(edit, roomProperty, room);
    // Either setter lays the text out anew, even when nothing changes.
    if (edit->maxLength() != room)
        edit->setMaxLength(room);
}

int characterLimit(const QLineEdit &edit)
{
    const QVariant room = edit.property(roomProperty);
    if (room.isValid() && room.toInt() == edit.maxLength())
        return edit.property(limitProperty).toInt();
    return edit.maxLength();
}

void makeRoomFor(QLineEdit *edit, QStringView text)
{
    if (text.size() <= edit->maxLength() || !edit->inputMask().isEmpty())
        return;
    // Setting the maximum length sets the text again: the cursor goes to
    // its end and the selection goes.
    const Caret caret = Caret::of(edit);
    const bool modified = edit->isModified();
    setCharacterLimit(edit, characterLimit(*edit), text);
    caret.restore(edit);
    edit->setModified(modified);
}

QString typedText(const QKeyEvent &key)
{
    const QString text = key.text();
    if (text.isEmpty())
        return {};
    const QChar first = text.front();
    if (first.category() == QChar::Other_Format)
        return text;
    const Qt::KeyboardModifiers modifiers = key.modifiers();
    if (modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier))
        return {};
    const bool pair = first.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate();
    if (first.isPrint() || first.category() == QChar::Other_PrivateUse || pair)
        return text;
    return {};
}

bool checkTyping(QLineEdit *edit, QObject *receiver, QEvent *event)
{
    if (edit->isReadOnly())
        return false;
    if (event->type() == QEvent::KeyPress)
        return keyTyped(edit, static_cast<QKeyEvent *>(event));
    if (event->type() == QEvent::InputMethod)
        return committed(edit, receiver, static_cast<QInputMethodEvent *>(event));
    return false;
}

} // namespace ui
