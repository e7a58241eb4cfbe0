#pragma once

// A grid's cell opened for typing, as a click into it or F2 opens it.

#include "platform/ui/DataGrid.h"

#include <QAbstractItemView>
#include <algorithm>

// The cell of that column on the grid's current line, its editor open with
// the focus; false when the cell opens none.
inline bool openCell(ui::DataGrid &grid, int column)
{
    grid.setFocus();
    grid.setCurrentIndex(grid.model()->index(std::max(0, grid.currentRecordRow()), column));
    static_cast<QAbstractItemView &>(grid).edit(grid.currentIndex());
    return grid.editorOpen();
}
