// The open cell: its editor opened, kept, committed, left or dropped; what
// is typed in it kept on its record while the rows are read anew; a press
// that would leave it tried against it first.
#include "DataGrid.h"

#include "private/GridModel.h"

#include "Action.h"
#include "Captions.h"
#include "DataControls.h"
#include "Dialogs.h"
#include "FormCore.h"
#include "Guard.h"

#include "platform/db/DataSource.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Field.h"
#include "platform/sys/InputQuote.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QTabBar>
#include <QTimer>
#include <QWindow>

namespace ui {

bool DataGrid::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    if (!QTableView::edit(index, trigger, event))
        return false;
    if (state() != EditingState)
        return true;
    // The editor of a cell the clerk had scrolled away from comes into sight.
    scrollTo(index);
    openedFor_.clear();
    openedRow_.clear();
    if (active())
        noteOpenedFor(*table());
    // The window's presses are seen before any control takes the focus
    // for them.
    if (QWindow *handle = window()->windowHandle(); handle && handle != pressesOf_) {
        if (pressesOf_)
            pressesOf_->removeEventFilter(this);
        pressesOf_ = handle;
        handle->installEventFilter(this);
    }
    // So are the wheel and the mnemonics of the tabs over the cell's page.
    for (QWidget *w = parentWidget(); w; w = w->parentWidget()) {
        for (QTabBar *tabs : w->findChildren<QTabBar *>(Qt::FindDirectChildrenOnly))
            tabs->installEventFilter(this);
        if (w->isWindow())
            break;
    }
    return true;
}

void DataGrid::noteOpenedFor(db::Table &table)
{
    openedFor_ = table.bookmark();
    openedRow_ = table.keyMoves() ? table.shownRecord().storeRow : QVariant();
}

bool DataGrid::onOpenedRecord() const
{
    if (!active() || table()->bookmark() != openedFor_)
        return false;
    return openedRow_.isNull() || !table()->keyMoves() || table()->shownRecord().storeRow == openedRow_;
}

int DataGrid::openCellRow()
{
    QWidget *editor = openEditor();
    if (!editor)
        return -1;
    if (onOpenedRecord())
        return currentIndex().row();
    // The text was typed for another record than the list stands on now.
    auto *typing = qobject_cast<QLineEdit *>(editor);
    const QString typed = typing && typing->isModified() ? typing->text() : QString();
    const QString caption = captionFromLabel(model_->columns().value(currentIndex().column()).title);
    dropOpenEditor();
    if (!typed.isEmpty()) {
        QTimer::singleShot(0, this, [typed, caption] {
            showError(QStringLiteral("Die Eingabe '%1' für das Feld '%2' wurde nicht übernommen: Die Liste steht "
                                     "inzwischen auf einem anderen Datensatz.")
                          .arg(sys::inputQuote(typed), caption));
        });
    }
    return -1;
}

void DataGrid::keepEditing()
{
    if (state() != EditingState && indexWidget(currentIndex()))
        setState(EditingState);
}

bool DataGrid::typingInCell(const QWidget *editor) const
{
    const QWidget *focus = window()->focusWidget();
    return editor && editor->isVisible() && focus && (focus == editor || editor->isAncestorOf(focus));
}

bool DataGrid::pressRefused(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
        return std::exchange(pressDropped_, false);
    case QEvent::MouseButtonDblClick:
        return pressDropped_;
    case QEvent::MouseButtonPress:
        break;
    default:
        return false;
    }
    pressDropped_ = false;
    QWidget *editor = openEditor();
    if (!typingInCell(editor) || !pressLeavesCell(editor, static_cast<QMouseEvent *>(event)->position().toPoint()))
        return false;
    commitOpenEditor();
    pressDropped_ = textRefused_;
    return pressDropped_;
}

bool DataGrid::pageChangeRefused(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Wheel && event->type() != QEvent::Shortcut)
        return false;
    auto *tabs = qobject_cast<QTabBar *>(watched);
    QWidget *editor = openEditor();
    if (!tabs || !tabs->isVisible() || tabs->count() < 2 || !tabs->parentWidget()
        || !tabs->parentWidget()->isAncestorOf(this) || !typingInCell(editor))
        return false;
    commitOpenEditor();
    return textRefused_;
}

bool DataGrid::pressLeavesCell(const QWidget *editor, const QPoint &at) const
{
    QWidget *top = window();
    QWidget *under = top->childAt(at);
    if (!under)
        under = top;
    // Another page's tab hides the cell with its page.
    for (QWidget *w = under; w && w != top; w = w->parentWidget()) {
        if (auto *tabs = qobject_cast<QTabBar *>(w)) {
            const int tab = tabs->tabAt(tabs->mapFrom(top, at));
            if (tab >= 0 && tab != tabs->currentIndex() && tabs->parentWidget()
                && tabs->parentWidget()->isAncestorOf(this))
                return true;
            break;
        }
    }
    // The press gives the focus, as the toolkit does, to the first enabled
    // control from the one under the mouse outwards that takes a click's.
    for (QWidget *w = under; w; w = w->parentWidget()) {
        if (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus) {
            QWidget *taker = w;
            while (taker->focusProxy())
                taker = taker->focusProxy();
            return taker != editor && !editor->isAncestorOf(taker);
        }
        if (w->isWindow())
            break;
    }
    return false;
}

void DataGrid::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    // Tab, Enter or a click into another control on a text the field
    // refused keeps it in the cell, as a box keeps it: the user puts it
    // right or takes it back with Esc. Where a click took the focus is
    // noted as the editor lost it: the refusal's box has had the focus
    // since, and the window manager may not have given it back yet.
    const bool submitted = hint == QAbstractItemDelegate::EditNextItem || hint == QAbstractItemDelegate::EditPreviousItem
                           || hint == QAbstractItemDelegate::SubmitModelCache;
    const QWidget *focus = editorLeftFor_ ? editorLeftFor_->data() : QApplication::focusWidget();
    const bool leftGrid = hint == QAbstractItemDelegate::NoHint && focus && focus != this && !isAncestorOf(focus);
    if ((submitted || leftGrid) && textRefused_ && editor == openEditor()) {
        textRefused_ = false;
        editor->setFocus();
        return;
    }
    textRefused_ = false;
    const bool tabbed = hint == QAbstractItemDelegate::EditNextItem || hint == QAbstractItemDelegate::EditPreviousItem;
    const bool next = hint == QAbstractItemDelegate::EditNextItem;
    const bool onwards = tabbed && moveCursor(next ? MoveNext : MovePrevious, Qt::NoModifier).isValid();
    QTableView::closeEditor(editor, hint);
    // Tab in the record's last cell goes on out of the grid, as it does
    // with the editor closed.
    if (tabbed && !onwards && hasFocus())
        QWidget::focusNextPrevChild(next);
}

QWidget *DataGrid::openEditor() const
{
    return state() == EditingState ? indexWidget(currentIndex()) : nullptr;
}

bool DataGrid::commitOpenEditor()
{
    QWidget *editor = openEditor();
    if (!editor)
        return true;
    cellRefused_ = false;
    commitData(editor);
    return !cellRefused_;
}

bool DataGrid::leaveOpenCell()
{
    QWidget *editor = openEditor();
    if (!editor)
        return true;
    cellRefused_ = false;
    {
        QScopedValueRollback quiet(quietRefusal_, true);
        commitData(editor);
    }
    if (cellRefused_)
        return false;
    closeEditor(editor, QAbstractItemDelegate::NoHint);
    return true;
}

void DataGrid::dropOpenEditor()
{
    textRefused_ = false;
    if (QWidget *editor = openEditor())
        closeEditor(editor, QAbstractItemDelegate::NoHint);
}

bool DataGrid::dropRefusedCell()
{
    if (leaveOpenCell() || !textRefused_)
        return false;
    dropOpenEditor();
    return true;
}

bool DataGrid::setCellText(int row, int column, const QString &text)
{
    cellRefused_ = true;
    textRefused_ = false;
    if (!active() || row != model_->current() || column >= model_->columns().size())
        return false;
    const GridColumn &gridColumn = model_->columns().at(column);
    db::Field *field = table()->findField(gridColumn.fieldName);
    if (!field)
        return false;
    // Left as it was, a cell writes nothing: the record is not put into
    // edit, and takes no lock. Nor does the text the open editor wrote a
    // moment ago (a press that left the cell took it before the focus went).
    QWidget *editor = openEditor();
    if (text == field->asString() || (editor && editor == writtenBy_ && text == written_.first
                                      && field->asString() == written_.second)) {
        cellRefused_ = false;
        return true;
    }
    // A cell takes a number as a data edit does; its column's title names it.
    const QString caption = captionFromLabel(gridColumn.title);
    QString refusal = numberEntryRefusal(field->type(), text, caption);
    if (refusal.isEmpty()) {
        try {
            field->setAsString(text);
        } catch (const db::ConversionError &) {
            refusal = invalidValueMessage(text, caption);
        } catch (const db::DatabaseError &error) {
            refusal = error.message();
        } catch (const db::Abort &) {
            return false;
        }
    }
    if (!refusal.isEmpty()) {
        textRefused_ = true;
        if (!quietRefusal_)
            showError(refusal);
        return false;
    }
    cellRefused_ = false;
    writtenBy_ = editor;
    written_ = {text, field->asString()};
    scheduleFill();
    return true;
}

} // namespace ui
