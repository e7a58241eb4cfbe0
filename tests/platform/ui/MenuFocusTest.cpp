// A menu opened and closed without a choice, and a click on a button that
// takes no focus, leave the box the clerk is in as it is: nothing of its
// leave runs, nothing is said, and what he types next goes into it. A menu
// item chosen still leaves it first, once.
#include "DataFixture.h"
#include "Interaction.h"

#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ScrollBox.h"
#include "platform/ui/SpeedButton.h"
#include "support/RecordingDialogs.h"
#include "support/WindowSystem.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

#include <functional>

namespace {

// A card whose name, once left, is checked as a type-ahead checks a code:
// the message, the text kept. Its menu "&Wechseln" holds "&Eins"; the
// lookup's button stands beside the name in the scrolling area.
class MenuCard : public ui::Form
{
public:
    explicit MenuCard(db::Table &table) : source(&table)
    {
        auto *layout = new QVBoxLayout(body());
        auto *area = new ui::ScrollBox(body());
        layout->addWidget(area);
        auto *boxes = new QVBoxLayout(area->content());
        name = new ui::DataEdit(QStringLiteral("DBEdit2"), &source, QStringLiteral("Name"), area->content());
        amount = new ui::DataEdit(QStringLiteral("DBEdit3"), &source, QStringLiteral("Betrag"), area->content());
        lookup = new ui::SpeedButton(QStringLiteral("SpeedButton1"), QStringLiteral("..."), area->content());
        lookup->setLeavesBox(false);
        boxes->addWidget(name);
        boxes->addWidget(lookup);
        boxes->addWidget(amount);
        QMenu *menu = ui::addSubMenu(menuBar(), QStringLiteral("Wechseln1"), QStringLiteral("&Wechseln"));
        item = ui::addMenuItem(menu, QStringLiteral("Eins1"), QStringLiteral("&Eins"));
        QObject::connect(item, &QAction::triggered, this, [this] { chosen << name->text(); });
        QObject::connect(lookup, &QAbstractButton::clicked, this, [this] { looked << name->text(); });
        QObject::connect(name, &ui::DataEdit::exited, this, [this] {
            ++leaves;
            ui::showError(QStringLiteral("Es wurde kein Datensatz mit dieser Länderkennzahl gefunden!"));
        });
        resize(300, 200);
    }

    db::DataSource source;
    ui::DataEdit *name;
    ui::DataEdit *amount;
    ui::SpeedButton *lookup;
    QAction *item;
    int leaves = 0;
    QStringList chosen;
    QStringList looked;
};

class MenuFocus : public DataTest
{
protected:
    void SetUp() override
    {
        DataTest::SetUp();
        addCustomers(1);
        customers = open(QStringLiteral("Kunden"));
    }

    // The card shown, "ZZ" typed over the name.
    static void typeZZ(MenuCard &card)
    {
        interaction::showActive(card);
        card.name->setFocus();
        card.name->selectAll();
        windowsystem::type(&card, QStringLiteral("ZZ"));
    }

    std::unique_ptr<db::Table> customers;
};

// The menu opened by its key or by the mouse on the bar, then Esc: as if
// it had never opened.
TEST_F(MenuFocus, AMenuClosedWithoutAChoiceLeavesTheBoxAsItIs)
{
    const QList<std::pair<const char *, std::function<void(MenuCard &)>>> ways{
        {"Alt+W", [](MenuCard &card) { windowsystem::key(&card, Qt::Key_W, Qt::AltModifier, QStringLiteral("w")); }},
        {"the mouse on the bar",
         [](MenuCard &card) {
             QMenuBar *bar = card.menuBar();
             windowsystem::click(bar, bar->actionGeometry(bar->actions().constFirst()).center());
         }},
    };
    for (const auto &[way, open] : ways) {
        SCOPED_TRACE(way);
        MenuCard card(*customers);
        typeZZ(card);
        RecordingDialogs dialogs;
        open(card);
        ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "no menu opened";
        windowsystem::key(&card, Qt::Key_Escape);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(interaction::focused(), card.name);
        EXPECT_EQ(card.leaves, 0);
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u'|').toStdString();
        windowsystem::type(&card, QStringLiteral("x"));
        EXPECT_EQ(card.name->text(), QStringLiteral("ZZx"));

        // Chosen, the item leaves the box first, once.
        windowsystem::key(&card, Qt::Key_W, Qt::AltModifier, QStringLiteral("w"));
        windowsystem::key(&card, Qt::Key_E, Qt::NoModifier, QStringLiteral("e"));
        EXPECT_EQ(card.chosen, QStringList{QStringLiteral("ZZx")});
        EXPECT_EQ(card.leaves, 1);
        EXPECT_EQ(dialogs.messages.size(), 1);
        EXPECT_EQ(interaction::focused(), card.name);
        card.amount->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(card.leaves, 1);
    }
}

// The menu opened by its key, or the bar holding the keyboard (as Alt
// alone leaves it), the clerk clicks into another box: the box he was in
// is left as the focus goes, once.
TEST_F(MenuFocus, AClickElsewhereFromTheMenuLeavesTheBoxOnce)
{
    const QList<std::pair<const char *, std::function<void(MenuCard &)>>> ways{
        {"Alt+W", [](MenuCard &card) { windowsystem::key(&card, Qt::Key_W, Qt::AltModifier, QStringLiteral("w")); }},
        {"the bar holding the keyboard", [](MenuCard &card) { card.menuBar()->setFocus(Qt::MenuBarFocusReason); }},
    };
    for (const auto &[way, open] : ways) {
        SCOPED_TRACE(way);
        MenuCard card(*customers);
        typeZZ(card);
        RecordingDialogs dialogs;
        open(card);
        // A click beside an open menu closes it first.
        for (int click = 0; click < 2 && interaction::focused() != card.amount; ++click)
            windowsystem::click(card.amount, card.amount->rect().center());
        EXPECT_EQ(interaction::focused(), card.amount);
        EXPECT_EQ(card.leaves, 1);
        EXPECT_EQ(dialogs.messages.size(), 1);
    }
}

// The clerk's click on a lookup's button in the scrolling area: the box he
// is in keeps the focus and is not left; the lookup runs on what he typed.
TEST_F(MenuFocus, AClickOnALookupButtonLeavesTheFocusInTheBox)
{
    MenuCard card(*customers);
    typeZZ(card);
    RecordingDialogs dialogs;
    windowsystem::click(card.lookup, card.lookup->rect().center());
    EXPECT_EQ(card.looked, QStringList{QStringLiteral("ZZ")});
    EXPECT_EQ(interaction::focused(), card.name);
    EXPECT_EQ(card.leaves, 0);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u'|').toStdString();
    windowsystem::type(&card, QStringLiteral("x"));
    EXPECT_EQ(card.name->text(), QStringLiteral("ZZx"));
}

} // namespace
