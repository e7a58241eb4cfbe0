/*
 * Keeps text out of a one-line edit that would not hold it whole, and strips line breaks and
 * control characters from what goes in. An event filter catches pastes and drops, makes their text
 * one line and asks a refusal function for a message; an empty one lets the text in. The edit then
 * inserts it itself or, where stripping changed the text, the filter does and uses up the event.
 * Other keys and input-method text go to checkTyping. The free functions supply the stripping, the
 * captions and the standard refusals.
 */
#include "PasteCheck.h"

#include "Captions.h"
#include "CharacterLimit.h"
#include "DataControls.h"
#include "Dialogs.h"
#include "EditMask.h"
#include "NumberEntry.h"

#include "platform/sys/Characters.h"

#include <QAbstractItemView>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QValidator>

#include <algorithm>

namespace ui {

namespace {

// A child of the edit it filters, so the plain pointer to the edit does not outlive it. A true
// from the filter means the event is used up, a false that the edit handles it in its usual way.
class PasteCheck : public QObject
{
public:
    PasteCheck(QLineEdit *edit, PasteRefusal refusal) : QObject(edit), edit_(edit), refusal_(std::move(refusal))
    {
        // The class has no Q_OBJECT, so findChild cannot tell it from another QObject by type;
        // ensurePasteCheck finds it by this name.
        setObjectName(name());
    }

    static QString name() { return QStringLiteral("pasteCheck"); }

    // The keys of a combo box reach its edit without passing its filters:
    // the check listens to the combo box as well.
    void watchKeysOf(QWidget *owner)
    {
        if (keysFrom_ == owner)
            return;
        keysFrom_ = owner;
        owner->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (edit_->isReadOnly())
            return false;
        // From the combo box only keys and input-method text count; its mouse, drop and menu
        // events are not the edit's.
        if (watched != edit_) {
            if (watched != keysFrom_ || (event->type() != QEvent::KeyPress && event->type() != QEvent::InputMethod))
                return false;
        }
        switch (event->type()) {
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent *>(event)->matches(QKeySequence::Paste)) {
                // Ctrl+Shift+Insert pastes the selection where there is one.
                const auto *key = static_cast<QKeyEvent *>(event);
                const bool selection = key->key() == Qt::Key_Insert
                    && key->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier)
                    && QGuiApplication::clipboard()->supportsSelection();
                return pasted(clipboardText(selection ? QClipboard::Selection : QClipboard::Clipboard),
                              insertionPoint());
            }
            return checkTyping(edit_, watched, event);
        case QEvent::InputMethod:
            return checkTyping(edit_, watched, event);
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent *>(event)->button() == Qt::MiddleButton
                && QGuiApplication::clipboard()->supportsSelection())
                return pasted(clipboardText(QClipboard::Selection), insertionPoint());
            return false;
        case QEvent::Drop: {
            auto *drop = static_cast<QDropEvent *>(event);
            if (!drop->mimeData()->hasText())
                return false;
            // A drop is checked as an insertion between characters, with a replaced count of 0
            // even when text is selected.
            const int at = edit_->cursorPositionAt(drop->position().toPoint());
            const QString text = drop->mimeData()->text();
            if (refused(oneLineText(text), {at, 0})) {
                drop->ignore();
                return true;
            }
            makeRoom(oneLineText(text), {at, 0});
            // Text that was one line already is left to the edit's own drop handling. The rest is
            // inserted here, and setting the cursor first clears a selection that insert would
            // overwrite.
            if (oneLineText(text) == text)
                return false;
            edit_->setFocus(Qt::MouseFocusReason);
            edit_->setCursorPosition(at);
            edit_->insert(oneLineText(text));
            // Reported as a copy, so a source that offered a move does not remove its text.
            drop->setDropAction(Qt::CopyAction);
            drop->accept();
            return true;
        }
        case QEvent::ContextMenu:
            if (edit_->contextMenuPolicy() != Qt::DefaultContextMenu)
                return false;
            showMenu(static_cast<QContextMenuEvent *>(event)->globalPos());
            return true;
        default:
            return false;
        }
    }

private:
    struct Insertion
    {
        int at = 0;
        int replaced = 0;
    };

    static QString clipboardText(QClipboard::Mode mode) { return QGuiApplication::clipboard()->text(mode); }

    Insertion insertionPoint() const
    {
        if (edit_->hasSelectedText())
            return {edit_->selectionStart(), int(edit_->selectedText().size())};
        return {edit_->cursorPosition(), 0};
    }

    // Told and kept out: the edit keeps its text.
    bool refused(const QString &pasted, Insertion insertion) const
    {
        const QString message = refusal_(pasted, insertion.at, insertion.replaced);
        if (message.isEmpty())
            return false;
        showError(message);
        return true;
    }

    // Text the refusal lets in goes in whole, however many units its
    // characters take.
    void makeRoom(const QString &line, Insertion insertion) const
    {
        makeRoomFor(edit_, QString(edit_->text()).replace(insertion.at, insertion.replaced, line));
    }

    // The paste refused, or put in as one line; false: the edit pastes it
    // as it stands.
    bool pasted(const QString &text, Insertion insertion) const
    {
        const QString line = oneLineText(text);
        if (refused(line, insertion))
            return true;
        makeRoom(line, insertion);
        // A cell copied as "12\n" becomes "12", differs from the clipboard and is inserted here;
        // unchanged text goes in by the edit's own paste.
        if (line == text)
            return false;
        edit_->insert(line);
        return true;
    }

    // Named by Qt in the edit's menu, in whatever language it speaks.
    static QAction *pasteAction(const QMenu &menu)
    {
        const QString paste = QLineEdit::tr("&Paste");
        for (QAction *action : menu.actions()) {
            if (action->objectName() == QLatin1String("edit-paste") || action->text().startsWith(paste))
                return action;
        }
        return nullptr;
    }

    // The edit's own menu, its "Paste" checked as the keys are.
    void showMenu(const QPoint &globalPos)
    {
        QMenu *menu = edit_->createStandardContextMenu();
        if (!menu)
            return;
        // The caller owns the menu createStandardContextMenu returns, and popup comes back at
        // once, so the menu has to delete itself.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        if (QAction *paste = pasteAction(*menu)) {
            // Qt's own connection would paste unchecked, even after a refusal.
            disconnect(paste, &QAction::triggered, edit_, nullptr);
            // Where the cursor stood when the menu opened.
            const Insertion insertion = insertionPoint();
            // No event is left to pass on here, so a false from pasted is answered by calling the
            // edit's paste.
            connect(paste, &QAction::triggered, edit_, [this, insertion] {
                if (!pasted(clipboardText(QClipboard::Clipboard), insertion))
                    edit_->paste();
            });
        }
        menu->popup(globalPos);
    }

    QLineEdit *edit_;
    PasteRefusal refusal_;
    QPointer<QWidget> keysFrom_;
};

} // namespace

void checkPastes(QLineEdit *edit, PasteRefusal refusal)
{
    edit->installEventFilter(new PasteCheck(edit, std::move(refusal)));
}

void ensurePasteCheck(QWidget *box)
{
    auto *combo = qobject_cast<QComboBox *>(box);
    QLineEdit *edit = combo ? combo->lineEdit() : qobject_cast<QLineEdit *>(box);
    if (!edit)
        return;
    auto *check = edit->findChild<PasteCheck *>(PasteCheck::name(), Qt::FindDirectChildrenOnly);
    if (!check) {
        // The caption is looked up at each check, not stored, so in a grid it follows the current
        // column. The captured edit owns the check and with it this function.
        checkPastes(edit, [edit](const QString &pasted, int at, int replaced) {
            return boxPasteRefusal(*edit, pasted, at, replaced, boxCaption(edit));
        });
        check = edit->findChild<PasteCheck *>(PasteCheck::name(), Qt::FindDirectChildrenOnly);
    }
    // Also reached when checkPastes put the check in earlier, so that one hears the combo box's
    // keys too.
    if (check && combo)
        check->watchKeysOf(combo);
}

namespace {

// Line and paragraph separators of any kind: LF, VT, FF, CR, NEL and
// Unicode's own two.
bool isLineBreak(QChar c)
{
    switch (c.unicode()) {
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\r':
    case 0x0085:
    case 0x2028:
    case 0x2029:
        return true;
    default:
        return false;
    }
}

} // namespace

QString textWithoutControls(const QString &pasted)
{
    QString text;
    text.reserve(pasted.size());
    for (qsizetype i = 0; i < pasted.size(); ++i) {
        const QChar c = pasted.at(i);
        // Breaks and tabs are tested before the category, since LF, CR and tab are control
        // characters themselves and would be dropped: "a\r\nb\tc" gives "a\nb c".
        if (isLineBreak(c)) {
            if (c == u'\r' && i + 1 < pasted.size() && pasted.at(i + 1) == u'\n')
                ++i;
            text += u'\n';
        } else if (c == u'\t') {
            text += u' ';
        } else if (c.category() != QChar::Other_Control) {
            text += c;
        }
    }
    return text;
}

QString oneLineText(const QString &pasted)
{
    QString text = textWithoutControls(pasted);
    // Trailing breaks go before the others become blanks: "a\nb\r\n" gives "a b", with no blank at
    // its end.
    while (text.endsWith(u'\n'))
        text.chop(1);
    return text.replace(u'\n', u' ');
}

// Unlike oneLineText it keeps a final break as a blank: "a\n" gives "a ".
QString typedLineText(const QString &typed)
{
    return textWithoutControls(typed).replace(u'\n', u' ');
}

QString boxCaption(const QLineEdit *edit)
{
    if (QString caption = buddyCaption(edit); !caption.isEmpty())
        return caption;
    QWidget *parent = edit->parentWidget();
    if (auto *combo = qobject_cast<QComboBox *>(parent)) {
        // A bound combo box answers with its own caption even when that is empty; the combo box's
        // label is asked only for an unbound one.
        if (const auto *bound = dynamic_cast<const DataBinding *>(combo))
            return bound->caption();
        return buddyCaption(combo);
    }
    // A grid's cell editor stands in the grid's viewport: its column's title.
    auto *view = parent ? qobject_cast<QAbstractItemView *>(parent->parentWidget()) : nullptr;
    if (view && view->model() && view->currentIndex().isValid())
        return captionFromLabel(
            view->model()->headerData(view->currentIndex().column(), Qt::Horizontal).toString());
    return {};
}

QString boxPasteRefusal(const QLineEdit &edit, const QString &pasted, int at, int replaced, const QString &caption,
                        const QString &invalid, int limit)
{
    if (!edit.inputMask().isEmpty())
        return maskPasteRefusal(edit, pasted, at, caption, invalid);
    // "ABCDEF" with "xy" pasted at 2 over 3 units becomes "ABxyF"; limit and validator judge this
    // whole result, not the pasted part.
    const QString result = QString(edit.text()).replace(at, replaced, pasted);
    // A limit of 0 or less sets none; otherwise the lower wins: against a characterLimit of 9, 5
    // gives 5 and 20 gives 9.
    const int most = limit > 0 ? std::min(limit, characterLimit(edit)) : characterLimit(edit);
    if (sys::characterCount(result) > most)
        return invalid.isEmpty() ? tooLongMessage(result, caption, most) : invalid;
    if (const QValidator *validator = edit.validator()) {
        // validate may change its arguments, so it gets a copy. Only Invalid refuses: an
        // Intermediate result, which more typing can complete, is let in.
        QString probe = result;
        int position = at + int(pasted.size());
        if (validator->validate(probe, position) == QValidator::Invalid)
            return invalid.isEmpty() ? invalidValueMessage(pasted, caption) : invalid;
    }
    return {};
}

QString maskPasteRefusal(const QLineEdit &edit, const QString &pasted, int at, const QString &caption,
                         const QString &invalid)
{
    const QString text = oneLineText(pasted);
    switch (maskFit(edit.inputMask(), at, text)) {
    case MaskFit::Fits:
        return {};
    case MaskFit::NotTaken:
        return invalid.isEmpty() ? invalidValueMessage(text, caption) : invalid;
    case MaskFit::TooLong:
        if (!invalid.isEmpty())
            return invalid;
        break;
    }
    // The paste writes over the edit's text from where it goes in.
    QString whole = edit.displayText().left(at) + text;
    // With '_' as the blank, "12__" and "345" pasted at 2 give "12345"; unfilled places before the
    // insertion are taken out the same way. A space as blank looks like a typed one, so inner
    // spaces stay and only the ends are trimmed.
    const QChar blank = maskBlank(edit.inputMask());
    if (blank != QLatin1Char(' '))
        whole.remove(blank);
    return tooLongMessage(whole.trimmed(), caption, edit.maxLength());
}

} // namespace ui
