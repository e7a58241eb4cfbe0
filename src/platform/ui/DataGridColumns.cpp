// The grid's columns: which, their titles and widths, and the grid's size
// that follows them.
#include "DataGrid.h"

#include "private/GridModel.h"

#include "platform/db/DataSource.h"
#include "platform/db/Field.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <algorithm>

namespace ui {

namespace {

// Characters a column needs for its field.
int fieldCharacters(const db::FieldDef &def)
{
    switch (def.type) {
    // A long text shows its first words in a list, as names and descriptions are read.
    case db::FieldType::Alpha: return std::clamp(def.size, 2, 24);
    case db::FieldType::Date: return 10;
    case db::FieldType::Timestamp: return 19;
    case db::FieldType::Time: return 8;
    case db::FieldType::Logical: return 5;
    case db::FieldType::Memo: return 24;
    default: return isNumeric(def.type) ? 12 : 10;
    }
}

} // namespace

void DataGrid::setColumns(const QList<GridColumn> &columns)
{
    columns_ = columns;
    applyColumnLayout();
    refresh();
}

void DataGrid::setRowFields(const QStringList &fields)
{
    rowFields_ = fields;
    refresh();
}

void DataGrid::setTruthTexts(const QString &yes, const QString &no)
{
    yesText_ = yes;
    noText_ = no;
    applyColumnLayout();
    refresh();
}

void DataGrid::setMinimumDecimals(int decimals)
{
    minimumDecimals_ = decimals;
    refresh();
}

void DataGrid::setHiddenFields(const QStringList &fields)
{
    hiddenFields_ = fields;
    applyColumnLayout();
    refresh();
}

void DataGrid::addColumn(const GridColumn &column)
{
    columns_ << column;
    applyColumnLayout();
    refresh();
}

QList<GridColumn> DataGrid::columns() const
{
    return model_->columns();
}

void DataGrid::setColumnTitle(int column, const QString &title)
{
    if (column < 0 || column >= columns_.size())
        return;
    columns_[column].title = title;
    applyColumnLayout();
    refresh();
}

void DataGrid::setReadOnly(bool readOnly)
{
    readOnly_ = readOnly;
    setEditTriggers(readOnly ? QAbstractItemView::NoEditTriggers
                             : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                   | QAbstractItemView::AnyKeyPressed);
}

void DataGrid::setTitlesVisible(bool visible)
{
    horizontalHeader()->setVisible(visible);
}

void DataGrid::setRowIndicator(bool visible)
{
    rowIndicator_ = visible;
    verticalHeader()->setVisible(visible);
}

void DataGrid::setRowSelect(bool rowSelect)
{
    setSelectionBehavior(rowSelect ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
}

QList<GridColumn> DataGrid::effectiveColumns() const
{
    QList<GridColumn> columns = columns_;
    db::Table *dataset = table();
    if (columns.isEmpty() && dataset && dataset->isOpen()) {
        for (db::Field *field : dataset->fields())
            columns << GridColumn{field->name(), QString(), 0, false, {}};
    }
    columns.removeIf([this](const GridColumn &column) {
        return hiddenFields_.contains(column.fieldName, Qt::CaseInsensitive);
    });
    for (GridColumn &column : columns) {
        if (column.title.isEmpty())
            column.title = column.fieldName;
    }
    return columns;
}

void DataGrid::applyColumnLayout()
{
    const QList<GridColumn> columns = effectiveColumns();
    holdOpenCell(columns);
    model_->setColumns(columns);
    db::Table *dataset = table();
    const QFontMetrics titleMetrics(horizontalHeader()->font());
    // The widths asked for (a last column may stretch beyond its own).
    int total = 0;
    for (int i = 0; i < columns.size(); ++i) {
        int width = columns.at(i).width;
        if (width <= 0) {
            int characters = 10;
            if (dataset && dataset->isOpen()) {
                if (db::Field *field = dataset->findField(columns.at(i).fieldName))
                    characters = fieldCharacters(field->def());
            }
            width = widthFor(characters);
        }
        // The title is always shown whole.
        width = std::max(width, titleMetrics.horizontalAdvance(columns.at(i).title) + 16);
        setColumnWidth(i, width);
        total += width;
    }
    // The row marks count on a grid not shown yet too (one on a page behind
    // a tab), which the form is sized around.
    if (widthFollowsColumns_) {
        total += 2 * frameWidth() + (scrollBar_ ? scrollBar_->sizeHint().width() : 0)
            + (verticalHeader()->isHidden() ? 0 : verticalHeader()->width());
        setMinimumWidth(std::min(total, followedWidthAtMost_));
    }
}

void DataGrid::fitRowsToFont()
{
    verticalHeader()->setMinimumSectionSize(fontMetrics().height() + 4);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    if (minimumVisibleRows_ > 0) {
        const int titles = horizontalHeader()->isVisible() ? horizontalHeader()->sizeHint().height() : 0;
        setMinimumHeight(titles + minimumVisibleRows_ * verticalHeader()->defaultSectionSize() + 2 * frameWidth()
                         + horizontalScrollBar()->sizeHint().height());
    }
}

void DataGrid::setWidthFollowsColumns(bool follows, int atMost)
{
    widthFollowsColumns_ = follows;
    followedWidthAtMost_ = atMost;
    applyColumnLayout();
}

void DataGrid::setMinimumVisibleRows(int rows)
{
    minimumVisibleRows_ = rows;
    fitRowsToFont();
}

void DataGrid::changeEvent(QEvent *event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        fitRowsToFont();
        applyColumnLayout();
        scheduleFill();
    }
}

int DataGrid::widthFor(int characters) const
{
    // Digits are the widest characters of most fields' content (numbers,
    // codes, dates); a cell keeps a few points of room on either side.
    return characters * fontMetrics().horizontalAdvance(QLatin1Char('0')) + 12;
}

} // namespace ui
