#include "DataControls.h"

#include "Dialogs.h"

#include "platform/sys/GermanFormat.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

namespace ui {

namespace {

// The ways text comes into an edit other than typed (keys, the edit's
// menu, the mouse's middle button, a drop): a number longer than the edit
// takes is refused before Qt cuts it to the edit's length.
class PasteCheck : public QObject
{
public:
    explicit PasteCheck(DataEdit *edit) : QObject(edit), edit_(edit) {}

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
        const QString message = edit_->pasteRefusal(pasted, insertion.at, insertion.replaced);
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

    DataEdit *edit_;
};

} // namespace

void DataEdit::checkPastes()
{
    installEventFilter(new PasteCheck(this));
}

QString DataEdit::pasteRefusal(const QString &pasted, int at, int replaced) const
{
    const QString result = QString(text()).replace(at, replaced, pasted);
    if (!mask_.inputMask.isEmpty() || result.size() <= maxLength())
        return {};
    // A number put beside text would be cut all the same.
    if (sys::german::parseNumber(result).has_value() || sys::german::parseNumber(pasted).has_value())
        return tooLongMessage(result);
    return {};
}

} // namespace ui
