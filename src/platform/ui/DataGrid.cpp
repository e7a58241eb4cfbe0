#include "DataGrid.h"

#include "Captions.h"
#include "NumberEntry.h"

#include "private/GridModel.h"

#include "Action.h"
#include "DataControls.h"
#include "Dialogs.h"
#include "FormCore.h"
#include "Guard.h"
#include "QuietCursor.h"

#include "platform/db/DataSource.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Field.h"
#include "platform/sys/GermanFormat.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <optional>

namespace ui {

namespace {

QVariantList readRowFields(db::Table &table, const QStringList &names)
{
    QVariantList values;
    for (const QString &name : names) {
        db::Field *field = table.findField(name);
        values << (field ? field->value() : QVariant());
    }
    return values;
}

// The move to the record a row shows, found by what tells it from every
// other, never counted from the current row: a new row the move drops, or
// another workstation's insert or delete meanwhile, moves the rows between.
// Where keys move, its key must still be that row of the store's, or the
// list stays where it was. None for the new record's own row.
std::function<void(db::Table &)> moveToRecordIn(const QList<GridRow> &rows, int row)
{
    if (row < 0 || row >= rows.size() || rows.at(row).bookmark.isEmpty())
        return {};
    return [bookmark = rows.at(row).bookmark, storeRow = rows.at(row).storeRow](db::Table &table) {
        table.checkBrowseMode();
        const db::Bookmark was = table.bookmark();
        if (!table.returnTo(bookmark))
            throw db::RecordGoneError();
        if (!storeRow.isNull() && table.shownRecord().storeRow != storeRow) {
            table.returnTo(was);
            throw db::RecordChangedError();
        }
    };
}

} // namespace

// A number in its column's pattern; an empty value stays empty.
QString DataGrid::columnText(db::Field *field, const GridColumn &column) const
{
    if (!field)
        return {};
    if (field->type() == db::FieldType::Logical && !yesText_.isEmpty())
        return !field->isNull() && field->asBoolean() ? yesText_ : noText_;
    if (field->isNull() || !field->isNumeric())
        return field->displayText();
    if (!column.format.isEmpty())
        return sys::german::formatFloat(column.format, field->asFloat());
    if (field->type() == db::FieldType::Number && minimumDecimals_ >= 0) {
        // More decimals where the value has them: a rate is not rounded away.
        const QString pattern = QStringLiteral("#,##0.") + QString(minimumDecimals_, QLatin1Char('0'))
            + QString(std::max(0, 10 - minimumDecimals_), QLatin1Char('#'));
        return sys::german::formatFloat(pattern, field->asFloat());
    }
    return field->displayText();
}

GridRow DataGrid::readRow(db::Table &table, const QList<GridColumn> &columns) const
{
    GridRow row;
    row.bookmark = table.bookmark();
    row.storeRow = table.keyMoves() ? table.shownRecord().storeRow : QVariant();
    for (const GridColumn &column : columns) {
        db::Field *field = table.findField(column.fieldName);
        row.texts << columnText(field, column);
        row.values << (field ? field->value() : QVariant());
    }
    row.rowFields = readRowFields(table, rowFields_);
    return row;
}

DataGrid::DataGrid(QWidget *parent) : QTableView(parent)
{
    model_ = new GridModel(this);
    setModel(model_);
    setItemDelegate(new GridDelegate(this));
    // The view's own vertical bar keeps its place (so the view lays itself
    // out once, not anew at every pass) under the record scroll bar.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setWordWrap(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    fitRowsToFont();
    verticalHeader()->setFixedWidth(16);
    verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // A press on a row's marker points at its record (eventFilter), in a
    // grid that selects cells too.
    verticalHeader()->viewport()->installEventFilter(this);
    horizontalHeader()->setHighlightSections(false);

    scrollBar_ = new QScrollBar(Qt::Vertical, this);
    scrollBar_->setObjectName(QStringLiteral("recordScrollBar"));
    connect(scrollBar_, &QScrollBar::actionTriggered, this, &DataGrid::scrollBarAction);
    connect(scrollBar_, &QScrollBar::sliderReleased, this, &DataGrid::scrollBarReleased);
    // On a large table the thumb shows an estimate; whoever takes hold of
    // it gets the exact place, so that dragging lands where it says.
    connect(scrollBar_, &QScrollBar::sliderPressed, this, [this] {
        if (!extentEstimated_ || !active() || !countable() || table()->state() != db::DatasetState::Browse)
            return;
        guard([this] {
            count_ = table()->recordCount();
            position_ = std::max(0, table()->recNo());
            extentEstimated_ = false;
            updateScrollBar();
        }, objectName());
    });
    verticalScrollBar()->installEventFilter(this);
    verticalScrollBar()->parentWidget()->installEventFilter(this);
    updateScrollBar();
}

DataGrid::~DataGrid()
{
    insertWatch_.remove();
    postWatch_.remove();
}

void DataGrid::setDataSource(db::DataSource *source)
{
    if (source_)
        disconnect(source_, nullptr, this, nullptr);
    source_ = source;
    if (source_) {
        connect(source_, &db::DataSource::recordChanged, this, &DataGrid::recordMoved);
        connect(source_, &db::DataSource::fieldChanged, this, &DataGrid::scheduleFill);
        connect(source_, &db::DataSource::stateChanged, this, [this] {
            // A posted insert adds a record and a deletion (announced in
            // browse state) takes one; starting an edit changes none, and
            // counting a large table at the first keystroke would be felt.
            const db::DatasetState now = active() ? table()->state() : db::DatasetState::Inactive;
            if (now == db::DatasetState::Browse)
                countStale_ = true;
            scheduleFill();
        });
        connect(source_, &db::DataSource::layoutChanged, this, [this] {
            watchDataset();
            countStale_ = true;
            position_ = 0;
            applyColumnLayout();
            scheduleFill();
        });
        connect(source_, &QObject::destroyed, this, [this] { refresh(); });
    }
    watchDataset();
    countStale_ = true;
    position_ = 0;
    applyColumnLayout();
    refresh();
}

// A new record is shown among the rows around the cursor, so those are read
// while the dataset is still in browse state wherever they are stale (the
// order changed, a record was posted the moment before): once it inserts,
// the grid has only the rows it read before. A record stored while a cell
// of it is open is still the cell's (a new one has its key only now).
void DataGrid::watchDataset()
{
    db::Table *dataset = table();
    if (dataset == watched_)
        return;
    insertWatch_.remove();
    postWatch_.remove();
    watched_ = dataset;
    if (dataset) {
        insertWatch_ = dataset->beforeInsert.add([this](db::Table &) {
            if (isVisible() && (fillPending_ || model_->rows().isEmpty()))
                refresh();
        });
        postWatch_ = dataset->afterPost.add([this](db::Table &posted) {
            if (editorOpen())
                noteOpenedFor(posted);
        });
    }
}

db::DataSource *DataGrid::dataSource() const
{
    return source_;
}

db::Table *DataGrid::table() const
{
    return source_ ? source_->dataSet() : nullptr;
}

bool DataGrid::active() const
{
    db::Table *dataset = table();
    return dataset && source_->enabled() && dataset->isOpen();
}

DataGrid *DataGrid::gridShowing(const QWidget *form, const db::DataSource *source)
{
    if (!form || !source)
        return nullptr;
    for (DataGrid *grid : form->findChildren<DataGrid *>()) {
        if (grid->dataSource() == source && !grid->columns_.isEmpty())
            return grid;
    }
    return nullptr;
}

int DataGrid::visibleRowCount() const
{
    const int rowHeight = std::max(1, verticalHeader()->defaultSectionSize());
    return std::max(1, viewport()->height() / rowHeight);
}

int DataGrid::rowCount() const
{
    return model_->rowCount();
}

int DataGrid::currentRecordRow() const
{
    return model_->rows().isEmpty() ? -1 : model_->current();
}

QString DataGrid::cellText(int row, int column) const
{
    return model_->index(row, column).data(Qt::DisplayRole).toString();
}

void DataGrid::scheduleFill()
{
    if (fillPending_)
        return;
    fillPending_ = true;
    QTimer::singleShot(0, this, [this] {
        if (fillPending_)
            refresh();
    });
}

void DataGrid::refresh()
{
    fillPending_ = false;
    QScopedValueRollback placing(placingHighlight_, true);
    guard([this] { fill(); }, objectName());
}

void DataGrid::recordMoved()
{
    if (filling_)
        return;
    // A record already on screen keeps its row; any other one comes where
    // the current record was, so stepping past the bottom scrolls by one.
    if (db::Table *dataset = table(); dataset && active() && dataset->state() == db::DatasetState::Browse) {
        const db::Bookmark now = dataset->bookmark();
        const QList<GridRow> &rows = model_->rows();
        for (int i = 0; i < rows.size(); ++i) {
            if (rows.at(i).bookmark == now) {
                currentRow_ = i;
                break;
            }
        }
    }
    scheduleFill();
}

void DataGrid::fill()
{
    if (filling_)
        return;
    if (!active()) {
        holdOpenCell(model_->columns());
        model_->setRows({}, -1, db::DatasetState::Inactive);
        position_ = count_ = 0;
        updateScrollBar();
        return;
    }
    if (model_->columns().isEmpty() && columns_.isEmpty())
        applyColumnLayout();
    db::Table &dataset = *table();
    if (dataset.state() != db::DatasetState::Browse) {
        fillFromFields();
        return;
    }
    newLineBelow_ = false;
    const int openRow = openCellRow();
    filling_ = true;
    struct Done
    {
        bool &flag;
        ~Done() { flag = false; }
    } done{filling_};

    if (!countable())
        count_ = 0;
    const QList<GridColumn> &columns = model_->columns();
    const QList<GridRow> oldRows = model_->rows();
    const int oldCurrent = model_->current();
    const int wanted = visibleRowCount();
    QList<GridRow> rows;
    int current = 0;
    bool atStart = false;
    bool atEnd = false;
    if (!dataset.isEmpty()) {
        QuietCursor quiet(dataset);
        const int wantBefore = std::clamp(currentRow_, 0, wanted - 1);
        const int before = -dataset.moveBy(-wantBefore);
        // One step further up tells whether the rows begin with the first
        // record.
        if (dataset.moveBy(-1) == 0)
            atStart = true;
        else
            dataset.moveBy(1);
        rows << readRow(dataset, columns);
        // One step beyond the rows shown tells whether they reach the end.
        for (;;) {
            dataset.next();
            if (dataset.eof()) {
                atEnd = true;
                break;
            }
            if (rows.size() == wanted)
                break;
            rows << readRow(dataset, columns);
        }
        current = before;
        const int missing = wanted - int(rows.size());
        if (missing > 0 && !atStart) {
            // The records ran out below: show more of those above.
            const int lastRead = int(rows.size()) - 1;
            const int moved = -dataset.moveBy(-(lastRead + missing));
            const int extra = moved - lastRead;
            atStart = moved < lastRead + missing;
            if (extra > 0) {
                QList<GridRow> earlier;
                earlier << readRow(dataset, columns);
                for (int i = 1; i < extra; ++i) {
                    dataset.next();
                    earlier << readRow(dataset, columns);
                }
                rows = earlier + rows;
                current += extra;
            }
        }
    }
    currentRow_ = current;
    // Rows from the first record to the last need no count of their own
    // (a search that finds a screenful or less); otherwise the store tells
    // the extent without counting every record, so a large table opens as
    // fast as a small one.
    std::optional<db::Table::RecordExtent> extent;
    if (countable() && countStale_) {
        if (rows.isEmpty() || (atStart && atEnd)) {
            count_ = int(rows.size());
            extentEstimated_ = false;
        } else {
            extent = dataset.recordExtent();
            count_ = extent->count;
            extentEstimated_ = !extent->exact;
        }
        countStale_ = false;
    }

    // Where the current record stands: exact at either end, else worked out
    // from a record still on screen, else asked for later.
    int position = 0;
    if (rows.isEmpty()) {
        position = 0;
    } else if (atStart) {
        position = current + 1;
        if (atEnd)
            count_ = int(rows.size());
    } else if (atEnd && count_ > 0) {
        position = count_ - (int(rows.size()) - 1 - current);
    } else if (position_ > 0 && !oldRows.isEmpty()) {
        for (int k = 0; k < oldRows.size() && position == 0; ++k) {
            for (int m = 0; m < rows.size(); ++m) {
                if (rows.at(m).bookmark == oldRows.at(k).bookmark) {
                    position = position_ - oldCurrent + k + (current - m);
                    break;
                }
            }
        }
    }
    if (position <= 0 && !rows.isEmpty() && countable()) {
        if (!extent)
            extent = dataset.recordExtent();
        position = extent->position;
        if (position > count_)
            count_ = extent->count;
        extentEstimated_ = extentEstimated_ || !extent->exact;
    }
    position_ = position;
    atStart_ = atStart;
    atEnd_ = atEnd;
    if (count_ > 0 && position_ > count_)
        countStale_ = true;

    model_->setRows(std::move(rows), current, db::DatasetState::Browse, openRow);
    if (model_->rowCount() > 0) {
        // Rows added or taken reset the view's cell: the clerk's column stays.
        const int column = std::max(0, currentIndex().isValid() ? currentIndex().column() : currentColumn_);
        setCurrentIndex(model_->index(current, std::min(column, model_->columnCount() - 1)));
    }
    updateScrollBar();
    takeInputMethodInCurrentCell();
    reopenHeldCell();
}

void DataGrid::fillFromFields()
{
    const int openRow = openCellRow();
    db::Table &dataset = *table();
    QList<GridRow> rows = model_->rows();
    GridRow now;
    for (const GridColumn &column : model_->columns()) {
        db::Field *field = dataset.findField(column.fieldName);
        now.texts << columnText(field, column);
        now.values << (field ? field->value() : QVariant());
    }
    now.rowFields = readRowFields(dataset, rowFields_);
    const bool inserting = dataset.state() == db::DatasetState::Insert;
    int row = std::clamp(currentRow_, 0, int(rows.size()));
    // A new record has no bookmark yet: it is shown in a row of its own,
    // a line added below the last line.
    const bool newRowShown = inserting && row < rows.size() && rows.at(row).bookmark.isEmpty();
    if (inserting && !newRowShown) {
        if (newLineBelow_ && !rows.isEmpty())
            row = std::min(row + 1, int(rows.size()));
        rows.insert(row, now);
    } else if (row < rows.size()) {
        now.bookmark = rows.at(row).bookmark;
        now.storeRow = rows.at(row).storeRow;
        rows[row] = now;
    } else {
        rows << now;
    }
    // Rows beyond the grid go from the bottom, but the record a new one is
    // inserted before stays in sight below it: the rows above give way.
    const int keep = inserting ? row + 2 : row + 1;
    while (rows.size() > visibleRowCount() && rows.size() > keep)
        rows.removeLast();
    while (rows.size() > visibleRowCount() && row > 0) {
        rows.removeFirst();
        --row;
    }
    currentRow_ = row;
    model_->setRows(std::move(rows), row, dataset.state(), openRow);
    // The highlight follows the record where the rows above gave way.
    if (currentIndex().row() != row)
        setCurrentIndex(model_->index(row, std::max(0, currentIndex().column())));
    updateScrollBar();
    takeInputMethodInCurrentCell();
    reopenHeldCell();
}

bool DataGrid::movesNothing(int direction)
{
    db::Table &dataset = *table();
    if (dataset.isEmpty())
        return true;
    if (direction == 0)
        return false;
    return direction > 0 ? dataset.atLastRecord() : dataset.atFirstRecord();
}

bool DataGrid::navigate(const std::function<void(db::Table &)> &move, int newRow, int direction)
{
    // A wheel, key or scroll that moves no record (an empty list, its last
    // record onwards) is no action: the box the clerk is in stays as it is.
    if (!active() || movesNothing(direction))
        return false;
    // A record move is an action: it leaves the box the clerk is in, and
    // what leaving it would store is stored with the move, in one write group.
    if (!commitTypedText(window()))
        return false;
    Action action(window());
    if (!action.left())
        return false;
    const int previous = currentRow_;
    currentRow_ = std::clamp(newRow, 0, visibleRowCount() - 1);
    const bool moved = guard([&] { FormCore::moveRecord(this, [&] { move(*table()); }); }, objectName());
    if (!moved)
        currentRow_ = previous;
    scheduleFill();
    return moved;
}

void DataGrid::followHighlight(const QModelIndex &current)
{
    if (placingHighlight_ || !current.isValid() || model_->rows().isEmpty())
        return;
    // Until the rows are read anew after a move, the record stands on the
    // row the move put it on.
    const int recordRow = fillPending_ ? currentRow_ : model_->current();
    if (current.row() == recordRow)
        return;
    const auto move = moveToRecordIn(model_->rows(), current.row());
    if (!move || !navigate(move, current.row(), 0)) {
        // The record stays: so does the highlight, put back once the view
        // is done with whatever moved it.
        scheduleFill();
        return;
    }
    // The rows as they stand now, so that the cell the view goes on to
    // open (Tab with the editor open) is one of the record moved to.
    if (fillPending_)
        refresh();
}

void DataGrid::keyPressEvent(QKeyEvent *event)
{
    const bool control = event->modifiers() & Qt::ControlModifier;
    const int rows = visibleRowCount();
    switch (event->key()) {
    case Qt::Key_Up:
        navigate([](db::Table &t) { t.prior(); }, currentRow_ - 1, -1);
        return;
    case Qt::Key_Down:
        navigate([](db::Table &t) { t.next(); }, currentRow_ + 1, 1);
        return;
    case Qt::Key_PageUp:
        navigate([rows](db::Table &t) { t.moveBy(-std::max(1, rows - 1)); }, currentRow_, -1);
        return;
    case Qt::Key_PageDown:
        navigate([rows](db::Table &t) { t.moveBy(std::max(1, rows - 1)); }, currentRow_, 1);
        return;
    case Qt::Key_Home:
    case Qt::Key_End:
        if (control) {
            const bool home = event->key() == Qt::Key_Home;
            navigate([home](db::Table &t) { home ? t.first() : t.last(); }, home ? 0 : rows - 1, home ? -1 : 1);
            return;
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (state() != QAbstractItemView::EditingState) {
            emit enterPressed();
            event->accept();
            return;
        }
        break;
    case Qt::Key_Escape:
        if (!readOnly_ && active()) {
            db::Table &dataset = *table();
            if (dataset.state() == db::DatasetState::Edit || dataset.state() == db::DatasetState::Insert) {
                guard([&] { dataset.cancel(); }, objectName());
                return;
            }
        }
        event->ignore();
        return;
    default:
        break;
    }
    if (openCellFor(event))
        return;
    QTableView::keyPressEvent(event);
}

// A key typed on a cell of a grid typed into that takes no text (a line's
// number) moves no record: the view would search its rows for it.
void DataGrid::keyboardSearch(const QString &search)
{
    if (readOnly_)
        QTableView::keyboardSearch(search);
}

void DataGrid::keyReleaseEvent(QKeyEvent *event)
{
    QTableView::keyReleaseEvent(event);
    emit keyReleased(event->key(), event->modifiers());
}

void DataGrid::mousePressEvent(QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid() && index.row() != currentRow_) {
        if (const auto move = moveToRecordIn(model_->rows(), index.row()))
            navigate(move, index.row(), 0);
        // The view takes the click on the rows as they stand now: the cell
        // it makes current is one of the record moved to, which the next
        // key of any kind may open.
        if (fillPending_)
            refresh();
    }
    {
        // The press itself moved the record, or was refused: the view's
        // cell goes to the record's row, not the record to the cell's.
        QScopedValueRollback placing(placingHighlight_, true);
        QTableView::mousePressEvent(event);
        if (model_->rowCount() > 0 && currentIndex().isValid() && currentIndex().row() != model_->current())
            setCurrentIndex(model_->index(model_->current(), currentIndex().column()));
    }
}

void DataGrid::takeInputMethodInCurrentCell()
{
    // The view lets an input method's text (a dead key's letter) reach it
    // only where its current cell could be typed into as it became current;
    // the rows read anew make it so without the cell changing.
    const QModelIndex cell = currentIndex();
    const bool typable = cell.isValid() && (model_->flags(cell) & Qt::ItemIsEditable);
    if (testAttribute(Qt::WA_InputMethodEnabled) != typable)
        setAttribute(Qt::WA_InputMethodEnabled, typable);
}

void DataGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    QTableView::mouseDoubleClickEvent(event);
    if (indexAt(event->position().toPoint()).isValid())
        emit recordDoubleClicked();
}

void DataGrid::wheelEvent(QWheelEvent *event)
{
    // The grid answers the wheel itself: one record per message, however far
    // the wheel went; small steps (touch pads) add up to a notch first.
    event->accept();
    const int delta = event->angleDelta().y();
    if (delta == 0)
        return;
    if (std::abs(delta) < 120) {
        wheelRest_ += delta;
        if (std::abs(wheelRest_) < 120)
            return;
    }
    const bool towardsUser = (std::abs(delta) < 120 ? wheelRest_ : delta) < 0;
    wheelRest_ = 0;
    if (towardsUser)
        navigate([](db::Table &t) { t.next(); }, currentRow_ + 1, 1);
    else
        navigate([](db::Table &t) { t.prior(); }, currentRow_ - 1, -1);
}

void DataGrid::paintEvent(QPaintEvent *event)
{
    QTableView::paintEvent(event);
    // A grid with the focus is framed in the highlight colour, as a field is.
    if (hasFocus()) {
        QPainter painter(viewport());
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.drawRect(viewport()->rect().adjusted(1, 1, -1, -1));
    }
}

void DataGrid::focusInEvent(QFocusEvent *event)
{
    QTableView::focusInEvent(event);
    viewport()->update();
}

void DataGrid::focusOutEvent(QFocusEvent *event)
{
    QTableView::focusOutEvent(event);
    viewport()->update();
    // A line added and left with nothing typed, the focus gone elsewhere in
    // the window (not into its cell, nor to a message box), is taken back.
    const QWidget *now = QApplication::focusWidget();
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason && now && now != this
        && !isAncestorOf(now) && now->window() == window())
        dropLineLeftEmpty();
}

void DataGrid::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    if (visibleRowCount() != model_->rowCount())
        scheduleFill();
}

void DataGrid::updateGeometries()
{
    QTableView::updateGeometries();
    // All rows on screen fit the viewport: the view itself never scrolls up
    // or down.
    verticalScrollBar()->setRange(0, 0);
}

bool DataGrid::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == pressesOf_)
        return pressRefused(event);
    if (pageChangeRefused(watched, event))
        return true;
    // The row marker: the record its row shows, found as a click on a cell
    // finds it. The header's own press would select by the row's number,
    // which a new row the move dropped gave to another record.
    if (watched == verticalHeader()->viewport() && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        const int row = verticalHeader()->logicalIndexAt(static_cast<QMouseEvent *>(event)->position().toPoint());
        if (row >= 0 && row < model_->rowCount() && row != currentRow_) {
            if (const auto move = moveToRecordIn(model_->rows(), row))
                navigate(move, row, 0);
            if (fillPending_)
                refresh();
        }
        if (model_->rowCount() > 0) {
            QScopedValueRollback placing(placingHighlight_, true);
            setCurrentIndex(model_->index(model_->current(), std::max(0, currentIndex().column())));
        }
        return true;
    }
    // The record scroll bar covers the view's own wherever that goes. Its
    // place is not the viewport's margin: the view resets its margins at
    // every layout, and a viewport resized there lays the view out again.
    QScrollBar *own = verticalScrollBar();
    if (scrollBar_ && (watched == own || watched == own->parentWidget())) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::ZOrderChange:   // raised over it (the view's layout)
            scrollBar_->setGeometry(QRect(own->mapTo(this, QPoint(0, 0)), own->size()));
            scrollBar_->setVisible(own->isVisibleTo(this));
            scrollBar_->raise();
            break;
        default:
            break;
        }
    }
    return QTableView::eventFilter(watched, event);
}

void DataGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    // The view scrolls its current cell into sight sideways (up and down
    // every row it shows is in sight). A row selected whole is in sight
    // whichever of its columns shows: another record keeps the columns the
    // clerk scrolled to.
    const bool keepColumns = selectionBehavior() == SelectRows && current.column() == currentColumn_;
    if (current.isValid())
        currentColumn_ = current.column();
    if (!keepColumns || !hasAutoScroll()) {
        QTableView::currentChanged(current, previous);
    } else {
        setAutoScroll(false);
        QTableView::currentChanged(current, previous);
        setAutoScroll(true);
    }
    followHighlight(current);
}

void DataGrid::scrollContentsBy(int dx, int dy)
{
    Q_UNUSED(dy);
    QTableView::scrollContentsBy(dx, 0);
    // The view moves the pixels it has, the focus frame at the edges with
    // them: those lines would stay across the cells.
    if (dx != 0)
        viewport()->update();
}

} // namespace ui
