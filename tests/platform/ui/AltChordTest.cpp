// Alt with a letter is a menu's or a button's key: where the window has none
// for it, it does nothing, in whatever kind of box the clerk types.
#include "CellCard.h"

#include "support/RecordingDialogs.h"
#include "support/WindowSystem.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtCore/qtestsupport_core.h>

#include <functional>

namespace {

class AltChord : public CellLeaving
{
};

void altKey(Qt::Key key, const QString &text)
{
    windowsystem::key(QApplication::focusWidget(), key, Qt::AltModifier, text);
}

// "Zz" typed into each box, then Alt+Q and Alt+W (the card has no menu on
// either): the box holds "Zz", and the close by Alt+S stores the customer's
// boxes with it. A button's Alt+letter still clicks it.
TEST_F(AltChord, AnAltChordNoMenuOrButtonTakesTypesNothing)
{
    struct Box
    {
        const char *name;
        std::function<QWidget *(CellCard &)> enter;
        std::function<QString(CellCard &)> text;
    };
    QPlainTextEdit *memo = nullptr;
    QComboBox *combo = nullptr;
    QComboBox *choice = nullptr;
    const QList<Box> boxes{
        {"data edit", [](CellCard &card) { card.appointment->setFocus(); card.appointment->clear(); return card.appointment; },
         [](CellCard &card) { return card.appointment->text(); }},
        {"memo", [&](CellCard &) { memo->setFocus(); return memo; }, [&](CellCard &) { return memo->toPlainText(); }},
        {"editable combo box", [&](CellCard &) { combo->setFocus(); return combo; },
         [&](CellCard &) { return combo->currentText(); }},
        {"grid cell",
         [](CellCard &card) {
             EXPECT_TRUE(openCell(*card.list, nameColumn));
             if (auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget()))
                 editor->selectAll();
             return QApplication::focusWidget();
         },
         [](CellCard &card) {
             auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
             return editor && card.list->isAncestorOf(editor) ? editor->text() : QStringLiteral("no cell open");
         }},
    };
    for (const Box &box : boxes) {
        SCOPED_TRACE(box.name);
        customers->first();
        CellCard card(*customers);
        memo = new QPlainTextEdit(card.body());
        combo = new QComboBox(card.body());
        combo->setEditable(true);
        // A list chosen by typing: Alt+Q is no choice of "Quelle".
        choice = new QComboBox(card.body());
        choice->addItems({QStringLiteral("Ablage"), QStringLiteral("Quelle"), QStringLiteral("Wien")});
        card.body()->layout()->addWidget(memo);
        card.body()->layout()->addWidget(combo);
        card.body()->layout()->addWidget(choice);
        int confirmed = 0;
        auto *confirm = new QPushButton(QStringLiteral("&Bestätigen"), card.body());
        card.body()->layout()->addWidget(confirm);
        QObject::connect(confirm, &QPushButton::clicked, [&confirmed] { ++confirmed; });
        interaction::showActive(card);

        choice->setFocus();
        altKey(Qt::Key_Q, QStringLiteral("q"));
        altKey(Qt::Key_W, QStringLiteral("w"));
        EXPECT_EQ(choice->currentText(), QStringLiteral("Ablage"));

        QWidget *target = box.enter(card);
        ASSERT_NE(target, nullptr);
        windowsystem::type(target, QStringLiteral("Zz"));
        altKey(Qt::Key_Q, QStringLiteral("q"));
        altKey(Qt::Key_W, QStringLiteral("w"));
        EXPECT_EQ(box.text(card), QStringLiteral("Zz"));
        altKey(Qt::Key_B, QStringLiteral("b"));
        // A button's key clicks it as a click does, after showing it pressed.
        EXPECT_TRUE(QTest::qWaitFor([&confirmed] { return confirmed == 1; }, 2000)) << "the button's key";
        EXPECT_EQ(box.text(card), QStringLiteral("Zz"));

        RecordingDialogs dialogs;
        altKey(Qt::Key_S, QStringLiteral("s"));
        EXPECT_FALSE(card.isVisible()) << "Alt+S is the menu's";
    }
    db::Table stored(*database, QStringLiteral("Kunden"));
    stored.open();
    ASSERT_TRUE(stored.findKey({1}));
    EXPECT_EQ(stored.fieldByName(QStringLiteral("Termin")).asString(), QStringLiteral("Zz"));
    EXPECT_EQ(stored.fieldByName(QStringLiteral("Name")).asString(), QStringLiteral("Zz"));
}

} // namespace
