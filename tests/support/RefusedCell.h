#pragma once

// A grid cell holding a text it refuses, left on a desktop with a window
// manager and real message boxes (support/WindowManager.h): what the clerk
// sees once the boxes are answered and the form is active again; and Esc in
// the cell then.

#include "support/EchteMeldungen.h"
#include "support/GridCell.h"
#include "support/WindowManager.h"
#include "support/WindowSystem.h"

#include "platform/ui/DataGrid.h"

#include <QLineEdit>
#include <functional>

struct LeftCell
{
    bool settled = false;     // the boxes answered, the form active again or closed
    QStringList messages;     // what the boxes said
    bool formShown = false;
    bool editorOpen = false;
    // The text of the grid's cell editor where it has the focus; null where
    // the focus is elsewhere (named in `focus`).
    QString cellText;
    QString focus;
};

// The grid's editor is open and has the focus, the text typed into it;
// `leave` leaves it as the clerk does, and the boxes are answered with OK.
inline LeftCell leaveRefusedCell(QWidget &form, ui::DataGrid &grid, const std::function<void()> &leave)
{
    LeftCell left;
    EchteMeldungen boxes;
    leave();
    // The leave may come through the X server (a key the window manager
    // takes): it has happened once a box said something or the form is gone.
    const bool happened = QTest::qWaitFor([&] { return !boxes.texte.isEmpty() || !form.isVisible(); }, 10000);
    left.settled = windowmanager::settle(form) && happened;
    left.formShown = form.isVisible();
    left.editorOpen = grid.editorOpen();
    QWidget *focus = QApplication::focusWidget();
    if (auto *editor = qobject_cast<QLineEdit *>(focus); editor && grid.isAncestorOf(editor))
        left.cellText = editor->text();
    left.focus = focus ? QString::fromLatin1(focus->metaObject()->className()) + u' ' + focus->objectName()
                       : QStringLiteral("nothing");
    left.messages = boxes.texte;
    return left;
}

// Esc in the grid's open cell (where the form leaves Esc to it): the
// cell's text then, and what the boxes said meanwhile.
inline std::pair<QString, QStringList> escapeInCell(ui::DataGrid &grid)
{
    const int row = grid.currentRecordRow();
    const int column = grid.currentIndex().column();
    EchteMeldungen boxes;
    windowsystem::key(&grid, Qt::Key_Escape);
    return {grid.editorOpen() ? QStringLiteral("(still open)") : grid.cellText(row, column), boxes.texte};
}
