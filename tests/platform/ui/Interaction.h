#pragma once

// Acts as the clerk would on widgets of the offscreen platform.

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

namespace interaction {

inline void showActive(QWidget &window)
{
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    QApplication::processEvents();
}

inline QWidget *focused()
{
    return QApplication::focusWidget();
}

// A key goes where the keyboard sends it: to the focused control.
inline bool press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString &text = {}, bool autoRepeat = false)
{
    QWidget *target = focused();
    QKeyEvent event(QEvent::KeyPress, key, modifiers, text, autoRepeat);
    return target && QApplication::sendEvent(target, &event);
}

inline bool release(int key, bool autoRepeat = false)
{
    QWidget *target = focused();
    QKeyEvent event(QEvent::KeyRelease, key, Qt::NoModifier, QString(), autoRepeat);
    return target && QApplication::sendEvent(target, &event);
}

inline void click(int key)
{
    press(key);
    release(key);
}

// A key for each character: a pair of surrogates (an emoji) is one key.
inline void typeText(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype units = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        press(0, Qt::NoModifier, text.mid(i, units));
        release(0);
        i += units - 1;
    }
}

// A left click at that point of the widget: the button pressed and released.
inline void clickAt(QWidget *widget, const QPoint &at)
{
    QMouseEvent down(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &down);
    QMouseEvent up(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                   Qt::NoModifier);
    QApplication::sendEvent(widget, &up);
}

// One wheel message over the widget; 120 is one notch away from the user.
inline void wheel(QWidget *widget, int delta)
{
    const QPointF position(widget->width() / 2.0, widget->height() / 2.0);
    QWheelEvent event(position, widget->mapToGlobal(position), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

} // namespace interaction
