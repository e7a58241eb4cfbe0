// The open cell: its editor opened, kept, committed, left or dropped, and
// what is typed in it kept while the rows are read anew.
#include "DataGrid.h"

#include "private/GridModel.h"

#include "Action.h"
#include "DataControls.h"
#include "Dialogs.h"
#include "FormCore.h"
#include "Guard.h"

#include "platform/db/DataSource.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Field.h"

#include <QApplication>
#include <QLineEdit>
#include <QScopedValueRollback>

namespace ui {

void DataGrid::dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles)
{
    // The rows read anew (a refill, the window resized) give the open cell
    // its field's text only until the clerk types into it: what is typed
    // stays until the cell is left.
    auto *typing = qobject_cast<QLineEdit *>(openEditor());
    if (!typing || !typing->isModified()) {
        QTableView::dataChanged(topLeft, bottomRight, roles);
        return;
    }
    const QString typed = typing->text();
    const int cursor = typing->cursorPosition();
    QTableView::dataChanged(topLeft, bottomRight, roles);
    if (typing->text() != typed) {
        typing->setText(typed);
        typing->setCursorPosition(cursor);
        typing->setModified(true);
    }
}

bool DataGrid::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    if (!QTableView::edit(index, trigger, event))
        return false;
    // The editor of a cell the clerk had scrolled away from comes into sight.
    if (state() == EditingState)
        scrollTo(index);
    return true;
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
    // edit, and takes no lock.
    if (text == field->asString()) {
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
    scheduleFill();
    return true;
}

} // namespace ui
