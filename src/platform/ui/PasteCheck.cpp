#include "PasteCheck.h"

#include "Dialogs.h"
#include "EditMask.h"
#include "NumberEntry.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>

namespace ui {

namespace {

class PasteCheck : public QObject
{
public:
    PasteCheck(QLineEdit *edit, PasteRefusal refusal) : QObject(edit), edit_(edit), refusal_(std::move(refusal)) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != edit_ || edit_->isReadOnly())
            return false;
        switch (event->type()) {
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent *>(event)->matches(QKeySequence::Paste)) {
                // Ctrl+Shift+Insert pastes the selection where there is one.
                const auto *key = static_cast<QKeyEvent *>(event);
                const bool selection = key->key() == Qt::Key_Insert
                    && key->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier)
                    && QGuiApplication::clipboard()->supportsSelection();
                return refused(clipboardText(selection ? QClipboard::Selection : QClipboard::Clipboard),
                               insertionPoint());
            }
            return false;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent *>(event)->button() == Qt::MiddleButton
                && QGuiApplication::clipboard()->supportsSelection())
                return refused(clipboardText(QClipboard::Selection), insertionPoint());
            return false;
        case QEvent::Drop: {
            auto *drop = static_cast<QDropEvent *>(event);
            if (!drop->mimeData()->hasText()
                || !refused(drop->mimeData()->text(), {edit_->cursorPositionAt(drop->position().toPoint()), 0}))
                return false;
            drop->ignore();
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
        menu->setAttribute(Qt::WA_DeleteOnClose);
        if (QAction *paste = pasteAction(*menu)) {
            disconnect(paste, &QAction::triggered, edit_, nullptr);
            // Where the cursor stood when the menu opened.
            const Insertion insertion = insertionPoint();
            connect(paste, &QAction::triggered, edit_, [this, insertion] {
                if (!refused(clipboardText(QClipboard::Clipboard), insertion))
                    edit_->paste();
            });
        }
        menu->popup(globalPos);
    }

    QLineEdit *edit_;
    PasteRefusal refusal_;
};

} // namespace

void checkPastes(QLineEdit *edit, PasteRefusal refusal)
{
    edit->installEventFilter(new PasteCheck(edit, std::move(refusal)));
}

QString maskPasteRefusal(const QLineEdit &edit, const QString &pasted, int at, const QString &caption,
                         const QString &invalid)
{
    // A cell copied from a spreadsheet ends in a line break the edit drops.
    QString text = pasted;
    while (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r')))
        text.chop(1);
    switch (maskFit(edit.inputMask(), at, text)) {
    case MaskFit::Fits:
        return {};
    case MaskFit::NotTaken:
        return invalid.isEmpty() ? invalidValueMessage(text, caption) : invalid;
    case MaskFit::TooLong:
        break;
    }
    // The paste writes over the edit's text from where it goes in.
    QString whole = edit.displayText().left(at) + text;
    const QChar blank = maskBlank(edit.inputMask());
    if (blank != QLatin1Char(' '))
        whole.remove(blank);
    return tooLongMessage(whole.trimmed(), caption, edit.maxLength());
}

} // namespace ui
