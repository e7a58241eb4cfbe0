// Tab through the cells and lines of a grid, and the lines it adds on the
// way: one left empty goes.
#include "DataGrid.h"

#include "private/GridModel.h"

#include "Guard.h"

#include "platform/db/Field.h"
#include "platform/db/Table.h"

#include <QApplication>
#include <QScopedValueRollback>
#include <QScrollArea>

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
    // A line being added is the last.
    const bool onNewLine = dataset.state() == db::DatasetState::Insert;
    const bool atEnd = dataset.isEmpty() || (next ? onNewLine || dataset.atLastRecord() : dataset.atFirstRecord());
    if (atEnd) {
        // Past the last line a new one, where the grid may add one; from
        // an empty line added Tab goes on out of the grid.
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
    newLineBelow_ = table()->state() == db::DatasetState::Insert;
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
    {
        QScopedValueRollback placing(placingHighlight_, true);
        setCurrentIndex(cell);
    }
    // What the clerk types next goes into the line, from wherever he added it.
    const QWidget *focus = QApplication::focusWidget();
    if (focus != this && !isAncestorOf(focus))
        setFocus(Qt::OtherFocusReason);
    // The form scrolled to the grid shows the line too.
    const QRect line = visualRect(cell);
    for (QWidget *w = parentWidget(); w; w = w->parentWidget()) {
        if (auto *area = qobject_cast<QScrollArea *>(w); area && area->widget() && area->widget()->isAncestorOf(this)) {
            const QPoint at = viewport()->mapTo(area->widget(), line.center());
            area->ensureVisible(at.x(), at.y(), line.width() / 2, line.height());
        }
    }
}

bool DataGrid::onLineBelow() const
{
    return newLineBelow_ && active() && table()->state() == db::DatasetState::Insert;
}

bool DataGrid::onEmptyAddedLine() const
{
    return active() && table()->unchangedAddition();
}

void DataGrid::dropLineLeftEmpty()
{
    if (!onEmptyAddedLine() || editorOpen())
        return;
    guard([this] { table()->cancel(); }, objectName());
}

} // namespace ui
