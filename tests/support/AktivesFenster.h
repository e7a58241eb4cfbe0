#pragma once

// A form shown and made active as the clerk's desktop does it: under a
// window manager by the window manager, on the offscreen platform by the
// program itself.

#include "support/Eingabehilfen.h"
#include "support/WindowManager.h"

#include "platform/ui/ScrollBox.h"

#include <QApplication>
#include <QWidget>
#include <QtCore/qtestsupport_core.h>

#include <gtest/gtest.h>

// Shown and active.
inline void aktivZeigen(QWidget &form)
{
    if (windowmanager::present()) {
        ASSERT_TRUE(windowmanager::showActive(form));
    } else {
        eingabeZeigen(form);
    }
}

// Active again once the window over it (a line form, a message, a picker)
// closed, and its box with the keyboard in sight where it comes so: the
// keyboard coming back with a window waits a moment for a click that may
// have come with it.
inline void wiederAktiv(QWidget &form)
{
    if (windowmanager::present()) {
        EXPECT_TRUE(QTest::qWaitFor([&form] { return windowmanager::active(form); }, 10000));
    } else if (!form.isActiveWindow()) {
        QApplication::setActiveWindow(&form);
    }
    QApplication::processEvents();
    (void)QTest::qWaitFor(
        [] {
            QWidget *box = QApplication::focusWidget();
            for (QWidget *w = box ? box->parentWidget() : nullptr; w && !w->isWindow(); w = w->parentWidget()) {
                if (auto *area = qobject_cast<ui::ScrollBox *>(w))
                    return area->inSight(box);
            }
            return true;
        },
        1000);
}
