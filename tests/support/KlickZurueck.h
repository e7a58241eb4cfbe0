#pragma once

// A click that brings a form back from behind another window on a desktop
// with a window manager, the keyboard in a box the clerk scrolled out of
// sight: the form stays where he saw it under the click, and what he types
// next comes into sight with the box it lands in.

#include "support/WindowManager.h"

#include "platform/ui/ScrollBox.h"
#include "platform/ui/SpeedButton.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QtCore/qtestsupport_core.h>

#include <gtest/gtest.h>


namespace klickzurueck {

// Another window made active, standing clear of the point of the screen
// the clerk clicks at next.
inline bool anderesAktiv(QWidget &anderes, QWidget &form, const QPoint &klick)
{
    anderes.setWindowTitle(QStringLiteral("Anderes Fenster"));
    anderes.resize(200, 100);
    const QRect schirm = form.screen()->availableGeometry();
    anderes.move(schirm.left() + 10, klick.y() > schirm.center().y() ? schirm.top() + 10 : schirm.bottom() - 150);
    return windowmanager::showActive(anderes) && !windowmanager::active(form);
}

// Where a click goes: a point of a widget.
struct Ziel
{
    QWidget *widget;
    QPoint punkt;
};

// A point of the scrolling area in sight where a click meets nothing that
// takes it or the keyboard: no box, button, list or scroll bar.
inline Ziel freieStelle(ui::ScrollBox &flaeche)
{
    QWidget *sicht = flaeche.viewport();
    for (int y = 10; y < sicht->height() - 10; y += 7) {
        for (int x = sicht->width() - 10; x > 10; x -= 7) {
            QWidget *unter = sicht->window()->childAt(sicht->mapTo(sicht->window(), QPoint(x, y)));
            bool frei = unter != nullptr;
            for (QWidget *w = unter; frei && w && w != sicht; w = w->parentWidget()) {
                frei = w->focusPolicy() == Qt::NoFocus && !qobject_cast<QAbstractButton *>(w)
                    && !qobject_cast<QAbstractItemView *>(w) && !qobject_cast<QScrollBar *>(w);
            }
            if (frei)
                return {sicht, QPoint(x, y)};
        }
    }
    ADD_FAILURE() << "no free area in sight";
    return {sicht, QPoint(5, 5)};
}

// The middle of a line bar's ">" in sight.
inline Ziel weiterKnopf(ui::ScrollBox &flaeche)
{
    for (ui::SpeedButton *knopf : flaeche.findChildren<ui::SpeedButton *>()) {
        if (knopf->text() == u">" && knopf->isVisible() && flaeche.inSight(knopf))
            return {knopf, knopf->rect().center()};
    }
    ADD_FAILURE() << "no \">\" in sight";
    return {flaeche.viewport(), QPoint(5, 5)};
}

// The keyboard in `box`, out of sight in the form's scrolling area, another
// window active: a click at `ziel` brings the form back; it stays
// where it was, the keyboard in the box; the keys typed next bring the box
// into sight and land in it behind its text.
inline void klickenUndTippen(QWidget &form, ui::ScrollBox &flaeche, QLineEdit &box, const Ziel &ziel, const QString &text)
{
    ASSERT_TRUE(windowmanager::laidOut(form));
    ASSERT_EQ(QApplication::focusWidget(), &box);
    ASSERT_FALSE(flaeche.inSight(&box)) << "the box out of sight";
    const int lage = flaeche.position();
    const QString vorher = box.text();
    QWidget anderes;
    ASSERT_TRUE(anderesAktiv(anderes, form, ziel.widget->mapToGlobal(ziel.punkt)));

    ASSERT_TRUE(windowmanager::click(*ziel.widget, ziel.punkt));
    EXPECT_TRUE(QTest::qWaitFor([&] { return windowmanager::active(form); }, 10000))
        << windowmanager::clickWitnessed().toStdString();
    windowmanager::settle(form);
    EXPECT_EQ(flaeche.position(), lage) << "the form where the clerk saw it";
    EXPECT_EQ(QApplication::focusWidget(), &box) << "the keyboard in the box";

    QStringList tasten;
    for (const QChar c : text)
        tasten << QString(c);
    ASSERT_TRUE(windowmanager::keys(tasten));
    EXPECT_TRUE(QTest::qWaitFor([&] { return box.text() == vorher + text; }, 5000))
        << "'" << box.text().toStdString() << "' in the box";
    EXPECT_TRUE(flaeche.inSight(&box)) << "the box in sight for the keys";
}

} // namespace klickzurueck
