#pragma once

// Keys and clicks as the window system hands them to the program: a key
// goes to the active pop-up or the focused control of the window, through
// the shortcuts (a menu's Alt+letter) and the menu bar on its way; a click
// is a spontaneous one, which gives the focus to the control under the
// mouse (or the nearest one around it that takes a click's focus), as a
// clerk's does. Events sent straight to a widget skip all of that.

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

Q_GUI_EXPORT void qt_handleKeyEvent(QWindow *window, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers,
                                    const QString &text = QString(), bool autorepeat = false, ushort count = 1);
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow *window, const QPointF &local, const QPointF &global,
                                      Qt::MouseButtons state, Qt::MouseButton button, QEvent::Type type,
                                      Qt::KeyboardModifiers modifiers, int timestamp);

namespace windowsystem {

// Pressed and released in the window of `widget`; a window the press
// closed gets no release (the key is let go over another window then).
inline void key(QWidget *widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString &text = {})
{
    QPointer<QWindow> window = widget->window()->windowHandle();
    qt_handleKeyEvent(window, QEvent::KeyPress, key, modifiers, text);
    if (window && window->isVisible())
        qt_handleKeyEvent(window, QEvent::KeyRelease, key, modifiers, text);
    QApplication::processEvents();
}

// One key for each character.
inline void type(QWidget *widget, const QString &text)
{
    for (const QChar c : text)
        key(widget, c.toUpper().unicode(), Qt::NoModifier, QString(c));
}

// A left click at that point of the widget.
inline void click(QWidget *widget, const QPoint &at)
{
    static int time = 0;
    QWidget *window = widget->window();
    const QPointF local = widget->mapTo(window, at);
    const QPointF global = widget->mapToGlobal(at);
    QPointer<QWindow> handle = window->windowHandle();
    qt_handleMouseEvent(handle, local, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress,
                        Qt::NoModifier, time += 1000);
    if (handle)
        qt_handleMouseEvent(handle, local, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease,
                            Qt::NoModifier, time += 1000);
    QApplication::processEvents();
}

} // namespace windowsystem
