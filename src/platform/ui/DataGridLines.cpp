// Tab through the cells and lines of a grid, and the lines it adds on the
// way: one left empty is taken back.
#include "DataGrid.h"

#include "private/GridModel.h"

#include "Guard.h"

#include "platform/db/Field.h"
#include "platform/db/Table.h"

#include <QScopedValueRollback>

namespace ui {

void DataGrid::setTabThroughLines(bool through)
{
    tabThroughLines_ = through;
}

QModelIndex DataGrid::typableCell(int row, bool first) const
{
    if (readOnly_ || row < 0 || row >= model_->rowCount())
        return {};
    const QList<GridColumn> &columns = model_->columns();
    for (int i = 0; i < columns.size(); ++i) {
        const int column = first ? i : int(columns.size()) - 1 - i;
        if (!isColumnHidden(column) && !columns.at(column).readOnly)
            return model_->index(row, column);
    }
    return {};
}

QModelIndex DataGrid::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    if (cursorAction != MoveNext && cursorAction != MovePrevious)
        return QTableView::moveCursor(cursorAction, modifiers);
    // Tab runs through the current record's cells. Another row is another
    // record: a grid of lines goes on to the line shown next to it, its
    // record moving with the highlight; any other grid stays in the record.
    const QModelIndex current = currentIndex();
    if (readOnly_ || !current.isValid())
        return {};
    const int step = cursorAction == MoveNext ? 1 : -1;
    for (int column = current.column() + step; column >= 0 && column < model_->columnCount(); column += step) {
        const QModelIndex cell = model_->index(current.row(), column);
        if (!isColumnHidden(column) && (model_->flags(cell) & Qt::ItemIsEditable))
            return cell;
    }
    if (tabThroughLines_)
        return typableCell(current.row() + step, step > 0);
    return {};
}

bool DataGrid::focusNextPrevChild(bool next)
{
    if (const QModelIndex cell = moveCursor(next ? MoveNext : MovePrevious, Qt::NoModifier); cell.isValid()) {
        setCurrentIndex(cell);
        return true;
    }
    if (tabToLine(next, false))
        return true;
    // The view's own Tab would wander into other rows and never leave.
    return QWidget::focusNextPrevChild(next);
}

bool DataGrid::tabToLine(bool next, bool open)
{
    if (!tabThroughLines_ || readOnly_ || !active() || !currentIndex().isValid())
        return false;
    db::Table &dataset = *table();
    const int step = next ? 1 : -1;
    const bool atEnd = dataset.isEmpty() || (next ? dataset.atLastRecord() : dataset.atFirstRecord());
    if (atEnd) {
        // Past the last line a new one, where the grid may add one; an
        // empty line added goes on out of the grid, and is taken back.
        if (!next || !addLine || onEmptyAddedLine())
            return false;
        bool added = false;
        guard([&] { added = addLine(); }, objectName());
        if (!added)
            return false;
    } else if (!navigate([step](db::Table &t) { t.moveBy(step); }, currentRow_ + step, step)) {
        return true;
    }
    if (fillPending_)
        refresh();
    const QModelIndex cell = typableCell(model_->current(), next);
    if (!cell.isValid())
        return true;
    {
        QScopedValueRollback placing(placingHighlight_, true);
        setCurrentIndex(cell);
    }
    if (open)
        edit(cell, EditKeyPressed, nullptr);
    return true;
}

void DataGrid::lineAdded()
{
    if (!active())
        return;
    addedLine_ = table()->bookmark();
    refresh();
    if (model_->rows().isEmpty())
        return;
    const int row = model_->current();
    const GridColumn column = model_->columns().value(currentColumn_);
    QModelIndex cell = model_->index(row, currentColumn_);
    if (!cell.isValid() || column.readOnly || isColumnHidden(currentColumn_))
        cell = typableCell(row, true);
    if (!cell.isValid())
        return;
    QScopedValueRollback placing(placingHighlight_, true);
    setCurrentIndex(cell);
}

bool DataGrid::onEmptyAddedLine() const
{
    if (!addedLine_ || !active() || table()->bookmark() != *addedLine_)
        return false;
    db::Table &line = *table();
    for (const GridColumn &column : model_->columns()) {
        if (column.readOnly)
            continue;
        const db::Field *field = line.findField(column.fieldName);
        if (field && !field->isNull() && !field->asString().trimmed().isEmpty())
            return false;
    }
    return true;
}

void DataGrid::dropLineLeftEmpty()
{
    if (dropEmptyAddedLine(-1))
        refresh();
}

bool DataGrid::dropEmptyAddedLine(int row)
{
    if (!dropLine || !onEmptyAddedLine()) {
        if (addedLine_ && (!active() || table()->bookmark() != *addedLine_))
            addedLine_.reset();
        return false;
    }
    addedLine_.reset();
    const db::Bookmark target = row >= 0 ? model_->rows().value(row).bookmark : db::Bookmark();
    guard([&] {
        dropLine();
        if (!target.isEmpty())
            table()->gotoBookmark(target);
    }, objectName());
    if (row >= 0)
        currentRow_ = row;
    scheduleFill();
    return true;
}

} // namespace ui
