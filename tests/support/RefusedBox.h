#pragma once

// A box holding text it refuses, as the clerk types it and closes the form
// around it: on a desktop with a window manager (support/WindowManager.h)
// through the X server's mouse and the window manager's close button,
// elsewhere as the window system hands clicks and keys to the program.

#include "support/WindowManager.h"
#include "support/WindowSystem.h"

#include "platform/ui/DataControls.h"

#include <QAction>
#include <QMenuBar>

// What the edit refuses as things stand, typed whole into it (no mask, room
// for it): a number too large for it, or else letters; empty when it takes
// both.
inline QString refusedText(const ui::DataEdit *edit)
{
    if (!edit->inputMask().isEmpty())
        return {};
    for (const QString &text : {QStringLiteral("1e300"), QStringLiteral("abc")}) {
        if (text.size() <= edit->maxLength() && !edit->refusal(text).isEmpty())
            return text;
    }
    return {};
}

// A click into the box and its text typed over, key by key.
inline void typeIntoBox(ui::DataEdit *box, const QString &text)
{
    if (windowmanager::present()) {
        windowmanager::click(*box, box->rect().center());
        (void)QTest::qWaitFor([box] { return box->hasFocus(); }, 10000);
    } else {
        windowsystem::click(box, box->rect().center());
    }
    box->selectAll();
    windowsystem::type(box, text);
}

// A click on the item of the form's menu bar.
inline void clickMenuItem(QMenuBar &bar, QAction *item)
{
    const QPoint at = bar.actionGeometry(item).center();
    if (windowmanager::present())
        windowmanager::click(bar, at);
    else
        windowsystem::click(&bar, at);
}

// Once what the window showed above itself (a message box) is gone and the
// window is the active one again (under a window manager: made so by it),
// also where it is a modal form; then the events that brings handled.
inline bool settleOn(QWidget &window)
{
    const bool settled = QTest::qWaitFor(
        [&] {
            QWidget *modal = QApplication::activeModalWidget();
            return (!modal || modal == &window)
                   && (!windowmanager::present() || (windowmanager::active(window) && windowmanager::placed(window)));
        },
        10000);
    QApplication::processEvents();
    return settled;
}

// The window's close button.
inline void closeWindow(QWidget &window)
{
    if (windowmanager::present())
        windowmanager::close(window);
    else
        window.close();
}
