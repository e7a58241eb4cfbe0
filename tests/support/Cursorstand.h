#pragma once

// The clerk's cursor in a box on a desktop with a window manager: where a
// click puts it, and that the window coming back (another window active
// meanwhile, a message said and closed) leaves it and the selection where
// the clerk had them.

#include "support/EchteMeldungen.h"
#include "support/WindowManager.h"

#include "platform/ui/Dialogs.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <QtCore/qtestsupport_core.h>

#include <gtest/gtest.h>

#include <ostream>

namespace cursorstand {

struct Stand
{
    int cursor;
    int anfang;
    QString markiert;
    bool operator==(const Stand &) const = default;
};

inline std::ostream &operator<<(std::ostream &aus, const Stand &stand)
{
    return aus << "cursor " << stand.cursor << ", from " << stand.anfang << " '" << stand.markiert.toStdString()
               << "' selected";
}

inline Stand von(const QLineEdit &zeile)
{
    return {zeile.cursorPosition(), zeile.selectionStart(), zeile.selectedText()};
}

// A click behind the first character of the box's line (it holds two at
// least): the cursor there, nothing selected; the key typed next (where one
// is given) lands there.
inline void klickenUndTippen(QLineEdit &zeile, const QString &taste)
{
    const QString vorher = zeile.displayText();
    ASSERT_GE(vorher.size(), 2) << vorher.toStdString();
    const QPoint punkt(zeile.contentsRect().left() + zeile.textMargins().left() + 3
                           + zeile.fontMetrics().horizontalAdvance(vorher.left(1)),
                       zeile.height() / 2);
    const int ziel = zeile.cursorPositionAt(punkt);
    ASSERT_EQ(ziel, 1) << "aimed behind '" << vorher.left(1).toStdString() << "'";
    ASSERT_TRUE(windowmanager::click(zeile, punkt));
    EXPECT_TRUE(QTest::qWaitFor([&] { return zeile.cursorPosition() == ziel && !zeile.hasSelectedText(); }, 5000))
        << von(zeile) << " after the click";
    if (taste.isEmpty())
        return;
    const QString geklickt = zeile.displayText();
    ASSERT_TRUE(windowmanager::keys({taste}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return zeile.displayText() != geklickt; }, 5000));
    EXPECT_EQ(zeile.displayText().left(ziel), geklickt.left(ziel));
    EXPECT_EQ(zeile.displayText().mid(ziel, 1), taste) << "the key where the click put the cursor";
}

// Mid-typing, a character selected with the keys: another window active
// and then the box's window again, and a message said and closed, leave the
// text, the cursor and the selection as they were.
inline void zurueckkommenLassen(QWidget &fenster, QWidget &box, QLineEdit &zeile)
{
    ASSERT_TRUE(windowmanager::keys({QStringLiteral("shift+Left")}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return zeile.hasSelectedText(); }, 5000));
    const Stand tippend = von(zeile);
    const QString text = zeile.text();
    const auto wieGelassen = [&](const char *nach) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return windowmanager::active(fenster) && QApplication::focusWidget() == &box; },
                                    10000))
            << nach;
        QApplication::processEvents();
        EXPECT_EQ(zeile.text(), text) << nach;
        EXPECT_EQ(von(zeile), tippend) << nach;
    };
    {
        // A window of its own beside the box's, which may be modal.
        QWidget anderes(&fenster, Qt::Window);
        anderes.setWindowTitle(QStringLiteral("Anderes Fenster"));
        anderes.resize(200, 100);
        ASSERT_TRUE(windowmanager::showActive(anderes));
        ASSERT_FALSE(windowmanager::active(fenster));
        anderes.close();
        ASSERT_TRUE(windowmanager::showActive(fenster));
        wieGelassen("another window active meanwhile");
    }
    EchteMeldungen meldungen;
    QTimer::singleShot(0, &fenster, [] {
        ui::messageDlg(QStringLiteral("Zwischendurch"), ui::MessageType::Information, ui::Buttons::Ok);
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return !meldungen.texte.isEmpty(); }, 10000));
    wieGelassen("a message closed");
}

} // namespace cursorstand
