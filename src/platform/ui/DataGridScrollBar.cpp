// The grid's record scroll bar: its range and place from the record count
// where the dataset can be counted, and the moves its clicks and drags ask for.
#include "DataGrid.h"

#include "platform/db/Table.h"

#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>
#include <algorithm>

namespace ui {

bool DataGrid::countable() const
{
    // Counting records that a filter routine picks means reading them all;
    // such a list shows only whether it stands at its start or end.
    db::Table *dataset = table();
    return dataset && !(dataset->filtered() && !dataset->onFilterRecord.empty());
}

void DataGrid::updateScrollBar()
{
    const QSignalBlocker blocker(scrollBar_);
    if (!countable()) {
        scrollBar_->setRange(0, 2);
        scrollBar_->setPageStep(1);
        scrollBar_->setValue(atStart_ ? 0 : atEnd_ ? 2 : 1);
        scrollBar_->setEnabled(!(atStart_ && atEnd_));
        return;
    }
    // A line added below the last is one more line, the one the bar names.
    const int below = onLineBelow() ? 1 : 0;
    scrollBar_->setRange(0, std::max(0, count_ - 1 + below));
    scrollBar_->setPageStep(std::max(1, visibleRowCount()));
    scrollBar_->setValue(below ? count_ : position_ > 0 ? position_ - 1 : scrollBar_->value());
    scrollBar_->setEnabled(count_ + below > 1);
}

void DataGrid::scrollBarAction(int action)
{
    const int rows = visibleRowCount();
    switch (action) {
    case QAbstractSlider::SliderSingleStepAdd:
        navigate([](db::Table &t) { t.next(); }, currentRow_ + 1, 1);
        break;
    case QAbstractSlider::SliderSingleStepSub:
        navigate([](db::Table &t) { t.prior(); }, currentRow_ - 1, -1);
        break;
    case QAbstractSlider::SliderPageStepAdd:
        navigate([rows](db::Table &t) { t.moveBy(std::max(1, rows - 1)); }, currentRow_, 1);
        break;
    case QAbstractSlider::SliderPageStepSub:
        navigate([rows](db::Table &t) { t.moveBy(-std::max(1, rows - 1)); }, currentRow_, -1);
        break;
    case QAbstractSlider::SliderToMinimum:
        navigate([](db::Table &t) { t.first(); }, 0, -1);
        break;
    case QAbstractSlider::SliderToMaximum:
        navigate([](db::Table &t) { t.last(); }, rows - 1, 1);
        break;
    default:
        // Dragging moves the record when the slider is let go.
        return;
    }
    // The scroll bar shows the record, not where the click put the slider.
    QTimer::singleShot(0, this, &DataGrid::updateScrollBar);
}

void DataGrid::scrollBarReleased()
{
    if (!countable()) {
        const int value = scrollBar_->value();
        if (value == 0)
            navigate([](db::Table &t) { t.first(); }, 0, -1);
        else if (value == 2)
            navigate([](db::Table &t) { t.last(); }, visibleRowCount() - 1, 1);
        QTimer::singleShot(0, this, &DataGrid::updateScrollBar);
        return;
    }
    const int target = scrollBar_->value() + 1;
    // A line added stands below the last one, empty or typed into: a move
    // from it counts from there, and the bar's end is the line itself.
    const bool below = onLineBelow();
    const int known = below ? count_ + 1 : position_;
    if (target <= 1) {
        navigate([](db::Table &t) { t.first(); }, 0, -1);
    } else if (count_ > 0 && target >= (below ? count_ + 1 : count_)) {
        navigate([](db::Table &t) { t.last(); }, visibleRowCount() - 1, 1);
    } else if (known > 0) {
        // The bar counts stored records: a new row above the record goes
        // first, as the record's own place is what the bar showed.
        navigate([target, known, below](db::Table &t) {
            if (!below)
                t.checkBrowseMode();
            t.moveBy(target - known);
        }, currentRow_, 0);
    } else {
        navigate([target](db::Table &t) {
            t.first();
            t.moveBy(target - 1);
        }, currentRow_, 0);
    }
}

} // namespace ui
