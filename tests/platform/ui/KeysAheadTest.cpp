// Keys typed ahead on a desktop with a window manager and a German keyboard:
// those typed right after the key that opens a window all land in it, in
// order, whichever way it opened; a key is let go only where it was
// pressed, so the key that closes a message is no key of the box beneath.
#include "support/MessagesAnsweredByEnter.h"
#include "support/ModalForms.h"
#include "support/TypingAhead.h"
#include "support/WindowManager.h"

#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Menus.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>
#include <memory>

namespace {

class KeysAheadOnADesktop : public testing::Test
{
protected:
    void SetUp() override
    {
        if (!windowmanager::present())
            GTEST_SKIP() << "needs a window manager (scripts/with-window-manager.sh)";
        ASSERT_TRUE(windowmanager::germanKeyboard());
    }
};

// A window with a box and the ways a clerk opens a form from it by keys,
// each opening the same form, whose box proposes a text.
struct Opener
{
    Opener()
    {
        window.setWindowTitle(QStringLiteral("Register"));
        box = new QLineEdit(window.body());
        box->setObjectName(QStringLiteral("Suchbegriff"));
        lookup = new QPushButton(QStringLiteral("..."), window.body());
        lookup->setObjectName(QStringLiteral("sbSuche"));
        ui::setHotKey(box, Qt::Key_F9, lookup->objectName());
        edit = new QPushButton(QStringLiteral("&Bearbeiten"), window.body());
        QMenu *file = ui::addSubMenu(window.menuBar(), QStringLiteral("mnuDatei"), QStringLiteral("&Datei"));
        QAction *item = ui::addMenuItem(file, QStringLiteral("mnuNeu"), QStringLiteral("&Neu"));
        auto *layout = new QVBoxLayout(window.body());
        layout->addWidget(box);
        layout->addWidget(lookup);
        layout->addWidget(edit);
        for (QAbstractButton *button : {static_cast<QAbstractButton *>(lookup), static_cast<QAbstractButton *>(edit)})
            QObject::connect(button, &QAbstractButton::clicked, [this] { openForm(); });
        QObject::connect(item, &QAction::triggered, [this] { openForm(); });
        window.resize(360, 200);
    }

    void openForm()
    {
        ui::Form form(&window);
        form.setWindowTitle(QStringLiteral("Formular"));
        auto *layout = new QVBoxLayout(form.body());
        layout->addWidget(new QLineEdit(QStringLiteral("Vorschlag"), form.body()));
        layout->addWidget(new QLineEdit(form.body()));
        form.resize(300, 120);
        form.showModal();
    }

    ui::Form window;
    QLineEdit *box;
    QPushButton *lookup;
    QPushButton *edit;
};

// Each way in, the keys right after it or a little later: the form's first
// box holds them all, in order, in place of what it proposed; the window
// it opened from took none.
TEST_F(KeysAheadOnADesktop, KeysTypedRightAfterTheKeyThatOpensAFormAllLandInIt)
{
    struct Way
    {
        const char *name;
        // The control with the keyboard before, and the keys that open.
        std::function<QWidget *(Opener &)> start;
        QStringList keys;
    };
    const QList<Way> ways{
        {"a button's shortcut", [](Opener &o) { return o.box; }, {QStringLiteral("alt+b")}},
        {"Space on a button", [](Opener &o) { return o.edit; }, {QStringLiteral("space")}},
        {"Enter on a button", [](Opener &o) { return o.edit; }, {QStringLiteral("Return")}},
        {"a menu item by its letters", [](Opener &o) { return o.box; }, {QStringLiteral("alt+d"), QStringLiteral("n")}},
        {"a box's lookup key", [](Opener &o) { return o.box; }, {QStringLiteral("F9")}},
    };
    Opener opener;
    ASSERT_TRUE(windowmanager::showActive(opener.window));
    for (const Way &way : ways) {
        for (const int pauseMs : {0, 40, 80}) {
            SCOPED_TRACE(std::string(way.name) + ", keys after " + std::to_string(pauseMs) + " ms");
            QWidget *start = way.start(opener);
            start->setFocus(Qt::OtherFocusReason);
            ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    return windowmanager::active(opener.window) && windowmanager::hasKeyboard(opener.window)
                        && QApplication::focusWidget() == start;
                },
                10000));
            opener.box->setText(QStringLiteral("Kunde"));
            QString landed;
            std::unique_ptr<TypingAhead> typing;
            ModalForms forms;
            forms.whenShown<ui::Form>([&](ui::Form &form) {
                EXPECT_TRUE(QTest::qWaitFor([&] { return windowmanager::active(form); }, 10000));
                auto *first = form.body()->findChildren<QLineEdit *>().value(0);
                (void)QTest::qWaitFor([&] { return typing->done() && first->text() == u"Krug"; }, 5000);
                landed = first->text();
                form.setModalResult(ui::ModalResult::Cancel);
            });
            typing = std::make_unique<TypingAhead>(way.keys, pauseMs, TypingAhead::keysOf(QStringLiteral("Krug")));
            EXPECT_TRUE(
                QTest::qWaitFor([&] { return forms.allShown() && !QApplication::activeModalWidget(); }, 20000));
            typing.reset();
            windowmanager::settle(opener.window);
            EXPECT_EQ(landed.toStdString(), "Krug") << "every key, in order, in place of the proposal";
            EXPECT_EQ(opener.box->text().toStdString(), "Kunde") << "no key in the window before";
        }
    }
}

// A box that checks what it holds as each key is let go, as a number box
// of the forms does: a letter typed behind "12" (pressed and let go, or
// held until it repeats) says its warning once, and the Enter that closes
// it is let go in no box; the text stays, and BackSpace taking the letter
// back goes on in the box without a word.
TEST_F(KeysAheadOnADesktop, AWarningSaidAsAKeyIsLetGoComesOnceAndItsEnterIsNoKeyOfTheBox)
{
    struct Row
    {
        const char *name;
        // xdotool's words; the keys the clerk goes on with after the warning.
        QStringList keys;
        QStringList goOn;
    };
    const QList<Row> rows{
        {"a letter typed", {QStringLiteral("key"), QStringLiteral("x")}, {QStringLiteral("BackSpace")}},
        {"a letter held",
         {QStringLiteral("keydown"), QStringLiteral("x"), QStringLiteral("sleep"), QStringLiteral("0.8"),
          QStringLiteral("keyup"), QStringLiteral("x")},
         {}},
    };
    ui::Form window;
    auto *amount = new QLineEdit(window.body());
    auto *layout = new QVBoxLayout(window.body());
    layout->addWidget(amount);
    layout->addWidget(new QLineEdit(window.body()));
    window.onKeyRelease = [amount](QKeyEvent *) {
        bool number = false;
        amount->text().toInt(&number);
        if (!number)
            ui::showWarning(QStringLiteral("Bitte eine Zahl eingeben!"));
        return false;
    };
    window.resize(300, 120);
    ASSERT_TRUE(windowmanager::showActive(window));
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        amount->setText(QStringLiteral("12"));
        amount->setFocus(Qt::OtherFocusReason);
        amount->end(false);
        ASSERT_TRUE(QTest::qWaitFor([&] { return windowmanager::hasKeyboard(window); }, 10000));
        QProcess keyboard;
        MessagesAnsweredByEnter messages([&] { return keyboard.state() == QProcess::NotRunning; });
        keyboard.start(QStringLiteral("xdotool"), row.keys);
        EXPECT_TRUE(QTest::qWaitFor([&] { return keyboard.state() == QProcess::NotRunning; }, 10000));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !messages.said.isEmpty(); }, 10000));
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return messages.answered() && !QApplication::activeModalWidget() && windowmanager::active(window); },
            10000));
        windowmanager::settle(window);
        EXPECT_TRUE(amount->text().startsWith(QStringLiteral("12x"))) << amount->text().toStdString();
        if (!row.goOn.isEmpty()) {
            ASSERT_TRUE(windowmanager::keys(row.goOn));
            EXPECT_TRUE(QTest::qWaitFor([&] { return amount->text() == u"12"; }, 5000));
            windowmanager::settle(window);
        }
        EXPECT_EQ(messages.said.join(u'|').toStdString(), "Bitte eine Zahl eingeben!") << "said once";
    }
}

} // namespace
