#pragma once

#include "platform/ui/Captions.h"
#include "platform/ui/CharacterLimit.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DataLink.h"
#include "platform/ui/Guard.h"
#include "platform/ui/PasteCheck.h"

#include "platform/db/Field.h"
#include "platform/sys/Characters.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QStyledItemDelegate>

#include <algorithm>

// Inside platform/ui: the rows a DataGrid shows and how it paints them.
namespace ui {

struct GridRow
{
    db::Bookmark bookmark;
    QVariant storeRow;        // where keys move, the store's row it is
    QStringList texts;
    QVariantList values;
    QVariantList rowFields;   // the grid's row fields, not shown
};

inline bool isNumeric(db::FieldType type)
{
    switch (type) {
    case db::FieldType::Number:
    case db::FieldType::Money:
    case db::FieldType::Short:
    case db::FieldType::Long:
    case db::FieldType::AutoInc:
    case db::FieldType::BCD:
        return true;
    default:
        return false;
    }
}

// The visible rows, as the grid last read them.
class GridModel : public QAbstractTableModel
{
public:
    explicit GridModel(DataGrid *grid) : QAbstractTableModel(grid), grid_(grid) {}

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(rows_.size()); }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(columns_.size()); }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= rows_.size() || index.column() >= columns_.size())
            return {};
        const GridRow &row = rows_.at(index.row());
        switch (role) {
        case Qt::DisplayRole:
            return row.texts.value(index.column());
        case Qt::EditRole:
            return editText(index);
        case Qt::TextAlignmentRole:
            return int(alignment(index.column()) | Qt::AlignVCenter);
        default:
            return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        if (orientation == Qt::Horizontal)
            return titles_.value(section);
        if (section != current_)
            return QString();
        return state_ == db::DatasetState::Insert ? QStringLiteral("*") : QStringLiteral("\u25B6");
    }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (index.isValid() && index.row() == current_ && !grid_->readOnly_
            && !columns_.value(index.column()).readOnly)
            flags |= Qt::ItemIsEditable;
        return flags;
    }

    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        if (role != Qt::EditRole || !index.isValid())
            return false;
        return grid_->setCellText(index.row(), index.column(), value.toString());
    }

    void setColumns(const QList<GridColumn> &columns)
    {
        beginResetModel();
        columns_ = columns;
        // A title breaking a word over two lines on the paper form is one word on one line.
        titles_.clear();
        for (const GridColumn &column : columns_)
            titles_ << captionLayout(column.title);
        rows_.clear();
        endResetModel();
    }

    // openRow: the row of the open cell, which comes to `current` with its
    // editor (rows are added or taken above and below it); -1: none, and
    // rows of another number are new rows.
    void setRows(QList<GridRow> rows, int current, db::DatasetState state, int openRow = -1)
    {
        const bool follow = openRow >= 0 && openRow < rows_.size() && current >= 0 && current < rows.size();
        const bool sameShape = rows.size() == rows_.size();
        if (follow)
            moveRowTo(openRow, current, int(rows.size()));
        else if (!sameShape)
            beginResetModel();
        rows_ = std::move(rows);
        current_ = current;
        state_ = state;
        if (!follow && !sameShape) {
            endResetModel();
            return;
        }
        if (!rows_.isEmpty() && !columns_.isEmpty())
            emit dataChanged(index(0, 0), index(rows_.size() - 1, columns_.size() - 1));
        emit headerDataChanged(Qt::Vertical, 0, std::max<int>(0, rows_.size() - 1));
    }

    const QList<GridRow> &rows() const { return rows_; }
    const QList<GridColumn> &columns() const { return columns_; }
    int current() const { return current_; }

    Qt::Alignment alignment(int column) const
    {
        const GridColumn &gridColumn = columns_.at(column);
        if (gridColumn.alignment)
            return gridColumn.alignment;
        if (db::Table *table = grid_->table()) {
            if (db::Field *field = table->findField(gridColumn.fieldName); field && isNumeric(field->type()))
                return Qt::AlignRight;
        }
        return Qt::AlignLeft;
    }

private:
    // The rows above `from` added or taken until it stands at `to`, then
    // those at the bottom until there are `count`: whatever the view keeps
    // for that row (its editor) goes with it. The rows' content follows.
    void moveRowTo(int from, int to, int count)
    {
        if (to > from) {
            beginInsertRows({}, 0, to - from - 1);
            rows_.insert(0, to - from, GridRow{});
            current_ = to;
            endInsertRows();
        } else if (to < from) {
            beginRemoveRows({}, 0, from - to - 1);
            rows_.remove(0, from - to);
            current_ = to;
            endRemoveRows();
            grid_->keepEditing();
        }
        if (rows_.size() < count) {
            beginInsertRows({}, int(rows_.size()), count - 1);
            rows_.resize(count);
            endInsertRows();
        } else if (rows_.size() > count) {
            beginRemoveRows({}, count, int(rows_.size()) - 1);
            rows_.resize(count);
            endRemoveRows();
            grid_->keepEditing();
        }
    }

    QString editText(const QModelIndex &index) const
    {
        if (index.row() == current_) {
            if (db::Table *table = grid_->table(); table && table->isOpen()) {
                if (db::Field *field = table->findField(columns_.at(index.column()).fieldName))
                    return field->asString();
            }
        }
        return rows_.at(index.row()).texts.value(index.column());
    }

    DataGrid *grid_;
    QList<GridColumn> columns_;
    QStringList titles_;   // as the header shows them
    QList<GridRow> rows_;
    int current_ = -1;
    db::DatasetState state_ = db::DatasetState::Inactive;
};

class GridDelegate : public QStyledItemDelegate
{
public:
    explicit GridDelegate(DataGrid *grid) : QStyledItemDelegate(grid), grid_(grid) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (grid_->onDrawCell) {
            const GridModel &model = *grid_->model_;
            GridCell cell;
            cell.row = index.row();
            cell.column = index.column();
            cell.gridColumn = &model.columns().at(index.column());
            cell.text = model.rows().at(index.row()).texts.value(index.column());
            cell.value = model.rows().at(index.row()).values.value(index.column());
            cell.current = index.row() == model.current();
            cell.rowFields = model.rows().at(index.row()).rowFields;
            bool drawn = false;
            guard([&] { drawn = grid_->onDrawCell(*painter, option, cell); }, grid_->objectName());
            if (drawn)
                return;
        }
        QStyledItemDelegate::paint(painter, option, index);
    }

    // A text cell takes no more than its field holds, as an edit does, and
    // checks what is pasted into it as every one-line box does.
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override
    {
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        auto *line = qobject_cast<QLineEdit *>(editor);
        if (line)
            ensurePasteCheck(line);
        db::Table *table = grid_->table();
        const QList<GridColumn> &columns = grid_->model_->columns();
        if (!line || !table || index.column() >= columns.size())
            return editor;
        if (const int limit = textLimit(table->findField(columns.at(index.column()).fieldName)); limit > 0) {
            const QString held = index.data(Qt::EditRole).toString();
            setCharacterLimit(line, std::max(limit, sys::characterCount(held)), held);
        }
        return editor;
    }

    // The rows read anew give the open cell its field's text only where
    // the clerk typed nothing into it and the text differs, selected as the
    // cell opened: what is typed stays until the cell is left, and a cell
    // entered by Tab keeps its text selected through the write of the cell
    // left, so that the first key replaces it.
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        auto *line = qobject_cast<QLineEdit *>(editor);
        if (!line || editor != grid_->openEditor()) {
            QStyledItemDelegate::setEditorData(editor, index);
            return;
        }
        if (line->isModified() || line->text() == index.data(Qt::EditRole).toString())
            return;
        QStyledItemDelegate::setEditorData(editor, index);
        line->selectAll();
    }

    // The window losing the focus (to a message box, to another program)
    // is not the clerk leaving the cell: the editor stays as it is and has
    // the focus again when the window is active again. Left for another
    // control (a click), it is taken with the grid knowing which control
    // that was: the refusal's message box has the focus in between, and the
    // window manager gives it back only later.
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() != QEvent::FocusOut)
            return QStyledItemDelegate::eventFilter(object, event);
        if (static_cast<QFocusEvent *>(event)->reason() == Qt::ActiveWindowFocusReason)
            return false;
        QScopedValueRollback<std::optional<QPointer<QWidget>>> leaving(grid_->editorLeftFor_,
                                                                       QPointer<QWidget>(QApplication::focusWidget()));
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    DataGrid *grid_;
};

} // namespace ui
