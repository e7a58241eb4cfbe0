#pragma once

// A desktop as the clerk has it: an X server with a window manager that
// activates a window when it is shown, gives the focus to a modal box and
// back to the window under it when the box closes, and closes a window from
// its close button (scripts/with-window-manager.sh starts them; ctest runs
// the tests of what they do so). What goes through the X server goes
// through the window manager too (xdotool, wmctrl). Every wait is for a
// state, never for a time.

#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QWidget>
#include <QWindow>
#include <optional>
#include <QtCore/qtestsupport_core.h>

#include "support/ClickWitness.h"

namespace windowmanager {

// The program runs on a display with a window manager: elsewhere (the
// offscreen platform) the tests of what it does skip.
inline bool present()
{
    return QGuiApplication::platformName() == QLatin1String("xcb") && !qEnvironmentVariableIsEmpty("DISPLAY");
}

// The window manager has made the window active (not only the program).
inline bool active(QWidget &window)
{
    return window.isActiveWindow() && window.windowHandle() && window.windowHandle()->isActive();
}

// The widget's window as the clerk sees it: drawn, framed by the window
// manager, and standing on the X server where the program has it. The
// window manager frames and places a window after the program showed it,
// and the program may move it once it knows the frame: a point worked out
// before then lands beside what it was meant for.
bool placed(QWidget &widget);

// Where the X server shows the window; none where it cannot say.
std::optional<QRect> onXServer(QWidget &window);

// The widget's window as the clerk sees it before he acts: placed, and laid
// out. A window resized while it is shown (the window manager's sizes come
// late on a busy machine) lays its boxes out again in events of its own; a
// scroll bar that goes then moves the form under a point worked out before.
bool laidOut(QWidget &widget);

// The X server's keyboard goes to the window: the window manager gave it
// the focus, not the program alone.
bool hasKeyboard(QWidget &window);

// Shown, and active once the window manager made it so, where it stands.
inline bool showActive(QWidget &window)
{
    window.show();
    window.raise();
    window.activateWindow();
    return QTest::qWaitFor([&] { return active(window) && placed(window); }, 10000);
}

// A tool of the X server's run to its end.
inline bool run(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// A left click at that point of the widget with the X server's mouse: the
// window manager sees it first (a click into a window it has not made
// active makes it active).
inline bool click(QWidget &widget, const QPoint &at)
{
    if (!laidOut(widget))
        return false;
    const QPoint screen = widget.mapToGlobal(at);
    witnessClick(widget, screen);
    return run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(screen.x()),
                                           QString::number(screen.y()), QStringLiteral("click"), QStringLiteral("1")});
}

// One notch of the X server's wheel at that point of the widget, away from
// the clerk or towards him.
inline bool wheel(QWidget &widget, const QPoint &at, bool away)
{
    if (!laidOut(widget))
        return false;
    const QPoint screen = widget.mapToGlobal(at);
    return run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(screen.x()),
                                           QString::number(screen.y()), QStringLiteral("click"),
                                           away ? QStringLiteral("4") : QStringLiteral("5")});
}

// Keys pressed and let go one after the other on the X server's keyboard,
// by their X names ("dead_acute", "BackSpace", "ctrl+v"), to the window
// the window manager made active, once it has the keyboard where it stands.
inline bool keys(const QStringList &names)
{
    const bool ready = QTest::qWaitFor(
        [] {
            QWidget *window = QApplication::activeWindow();
            return window && laidOut(*window) && hasKeyboard(*window);
        },
        10000);
    if (!ready)
        return false;
    return run(QStringLiteral("xdotool"), QStringList{QStringLiteral("key"), QStringLiteral("--delay"),
                                                      QStringLiteral("30")} + names);
}

// Text typed key by key on the X server's keyboard (letters, digits, blanks,
// "-", "." and ","), as keys() types.
inline bool type(const QString &text)
{
    QStringList names;
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u' ': names << QStringLiteral("space"); break;
        case u'-': names << QStringLiteral("minus"); break;
        case u'.': names << QStringLiteral("period"); break;
        case u',': names << QStringLiteral("comma"); break;
        default: names << QString(c); break;
        }
    }
    return keys(names);
}

// The German keyboard layout on the X server (´ and ^ are dead keys: they
// wait for the letter), once the program reads the keys by it: a "z" typed
// into a box of its own reads "z", not the "y" on that key elsewhere.
inline bool germanKeyboard()
{
    if (!run(QStringLiteral("setxkbmap"), {QStringLiteral("-layout"), QStringLiteral("de")}))
        return false;
    QLineEdit probe;
    probe.resize(200, 40);
    if (!showActive(probe))
        return false;
    return QTest::qWaitFor(
        [&] {
            probe.clear();
            keys({QStringLiteral("z")});
            return QTest::qWaitFor([&] { return !probe.text().isEmpty(); }, 2000) && probe.text() == u"z";
        },
        10000);
}

// The window's close button, as the window manager passes it on.
inline bool close(QWidget &window)
{
    return run(QStringLiteral("wmctrl"),
               {QStringLiteral("-i"), QStringLiteral("-c"), QStringLiteral("0x%1").arg(window.winId(), 0, 16)});
}

// Once no box is up any more and the window manager has made the window
// active again (or it is closed): the events that brings handled, and
// whatever they would set off with them.
inline bool settle(QWidget &window)
{
    const bool settled = QTest::qWaitFor(
        [&] {
            return !QApplication::activeModalWidget() && (!window.isVisible() || (active(window) && placed(window)));
        },
        10000);
    QApplication::processEvents();
    QApplication::sendPostedEvents();
    QApplication::processEvents();
    return settled;
}

} // namespace windowmanager
