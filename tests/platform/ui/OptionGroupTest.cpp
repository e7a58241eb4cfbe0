// A group of option buttons on a desktop with a window manager and real
// keys: the keyboard comes into it on its ticked button, at the opening, by
// Tab and by Shift+Tab, so Space there changes nothing; a group with none
// ticked takes it on its first button, as Qt puts it. Inside the group the
// keys move as they did, and the window coming back leaves the keyboard
// where the clerk left it.
#include "DataFixture.h"

#include "support/WindowManager.h"

#include "platform/db/Field.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Form.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// A data-aware group on "Gesperrt" ("Eins", "Zwei", "Drei" storing 1, 2,
// 3), the name, a framed group of plain option buttons, the amount: so in
// the tab order.
class OptionCard : public ui::Form
{
public:
    OptionCard(db::Table &table, bool ticked) : source(&table)
    {
        auto *layout = new QVBoxLayout(body());
        stored = new ui::DataRadioGroup(QStringLiteral("DBRadioGroup1"), QStringLiteral("Gesperrt"), &source,
                                        QStringLiteral("Gesperrt"), body());
        stored->setColumns(3);
        stored->setItems({QStringLiteral("Eins"), QStringLiteral("Zwei"), QStringLiteral("Drei")});
        stored->setValues({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
        name = new ui::DataEdit(QStringLiteral("DBEdit1"), &source, QStringLiteral("Name"), body());
        auto *frame = new QGroupBox(QStringLiteral("Ausdruck auf"), body());
        auto *options = new QVBoxLayout(frame);
        for (const char *caption : {"Drucker", "Datei", "Bildschirm"}) {
            plain << new QRadioButton(QString::fromLatin1(caption), frame);
            options->addWidget(plain.last());
        }
        plain[1]->setChecked(ticked);
        amount = new ui::DataEdit(QStringLiteral("DBEdit2"), &source, QStringLiteral("Betrag"), body());
        for (QWidget *w : std::initializer_list<QWidget *>{stored, name, frame, amount})
            layout->addWidget(w);
        resize(420, 300);
    }

    QList<QRadioButton *> storedButtons() const
    {
        return {stored->button(0), stored->button(1), stored->button(2)};
    }

    db::DataSource source;
    ui::DataRadioGroup *stored;
    ui::DataEdit *name;
    QList<QRadioButton *> plain;
    ui::DataEdit *amount;
};

class OptionGroupOnADesktop : public DataTest
{
protected:
    void SetUp() override
    {
        if (!windowmanager::present())
            GTEST_SKIP() << "needs a window manager (scripts/with-window-manager.sh)";
        DataTest::SetUp();
        addCustomers(1);
    }

    // Customer 1 with "Gesperrt" 2 (the middle button ticked) or empty.
    std::unique_ptr<db::Table> customer(bool ticked)
    {
        database->execute(QStringLiteral("UPDATE \"Kunden\" SET \"Gesperrt\" = ?"),
                          {ticked ? QVariant(QStringLiteral("2")) : QVariant()});
        return open(QStringLiteral("Kunden"));
    }

    static std::string name(const QWidget *widget)
    {
        if (auto *button = qobject_cast<const QAbstractButton *>(widget))
            return button->text().toStdString();
        return widget ? widget->objectName().toStdString() : std::string("nothing");
    }

    static bool keyboardOn(QWidget *widget)
    {
        return QTest::qWaitFor([widget] { return QApplication::focusWidget() == widget; }, 3000);
    }
};

// The ways in: with the opening (the data-aware group stands first), Tab
// from the box before a group, Shift+Tab from the box after it; each into a
// group with its middle button ticked (there the keyboard lands, and Space
// leaves the tick where it was) and into one with none ticked.
TEST_F(OptionGroupOnADesktop, AGroupTakesTheKeyboardOnItsTickedButton)
{
    enum class Group { Stored, Plain };
    struct Way
    {
        const char *name;
        ui::DataEdit *OptionCard::*from; // none: the opening
        const char *key;
        Group group;
        int noneTicked; // the button Qt gives the keyboard to then
    };
    const Way ways[] = {
        {"the opening", nullptr, nullptr, Group::Stored, 0},
        {"Tab from the name", &OptionCard::name, "Tab", Group::Plain, 0},
        {"Shift+Tab from the name", &OptionCard::name, "shift+Tab", Group::Stored, 2},
        {"Shift+Tab from the amount", &OptionCard::amount, "shift+Tab", Group::Plain, 2},
    };
    for (const Way &way : ways) {
        for (const bool ticked : {true, false}) {
            SCOPED_TRACE(testing::Message() << way.name << (ticked ? ", the middle button ticked" : ", none ticked"));
            std::unique_ptr<db::Table> customers = customer(ticked);
            OptionCard card(*customers, ticked);
            ASSERT_TRUE(windowmanager::showActive(card));
            if (way.from) {
                (card.*way.from)->setFocus(Qt::MouseFocusReason);
                ASSERT_TRUE(keyboardOn(card.*way.from));
                ASSERT_TRUE(windowmanager::keys({QString::fromLatin1(way.key)}));
            }
            const QList<QRadioButton *> buttons = way.group == Group::Stored ? card.storedButtons() : card.plain;
            QRadioButton *expected = buttons[ticked ? 1 : way.noneTicked];
            EXPECT_TRUE(keyboardOn(expected)) << "the keyboard on " << name(QApplication::focusWidget()) << ", not on "
                                              << name(expected);
            if (ticked) {
                ASSERT_TRUE(windowmanager::keys({QStringLiteral("space")}));
                QApplication::processEvents();
                EXPECT_TRUE(buttons[1]->isChecked());
                EXPECT_FALSE(buttons[0]->isChecked());
                EXPECT_EQ(customers->fieldByName(QStringLiteral("Gesperrt")).asString(), QStringLiteral("2"));
            }
            card.setModalResult(ui::ModalResult::Cancel);
        }
    }
}

// Inside the data-aware group the arrow keys, Tab and Shift+Tab go from
// button to button, ticking none, as before; the plain group's arrows move the tick
// with the keyboard. The window coming back finds the keyboard on the
// button the clerk left it on, ticked or not.
TEST_F(OptionGroupOnADesktop, InsideTheGroupAndBackWithTheWindowTheKeyboardStaysWhereTheClerkPutIt)
{
    std::unique_ptr<db::Table> customers = customer(true);
    OptionCard card(*customers, true);
    ASSERT_TRUE(windowmanager::showActive(card));
    const QList<QRadioButton *> stored = card.storedButtons();
    ASSERT_TRUE(keyboardOn(stored[1]));
    struct Step
    {
        const char *key;
        int to;
    };
    for (const Step step : {Step{"Right", 2}, Step{"Left", 1}, Step{"Tab", 2}, Step{"shift+Tab", 1}, Step{"Left", 0}}) {
        ASSERT_TRUE(windowmanager::keys({QString::fromLatin1(step.key)}));
        EXPECT_TRUE(keyboardOn(stored[step.to])) << step.key << ": on " << name(QApplication::focusWidget());
    }
    EXPECT_TRUE(stored[1]->isChecked());

    QLineEdit other;
    other.resize(200, 40);
    ASSERT_TRUE(windowmanager::showActive(other));
    ASSERT_TRUE(windowmanager::showActive(card));
    EXPECT_TRUE(keyboardOn(stored[0])) << "back on " << name(QApplication::focusWidget());
    EXPECT_TRUE(stored[1]->isChecked());

    card.plain[1]->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(keyboardOn(card.plain[1]));
    ASSERT_TRUE(windowmanager::keys({QStringLiteral("Down")}));
    EXPECT_TRUE(keyboardOn(card.plain[2])) << name(QApplication::focusWidget());
    EXPECT_TRUE(card.plain[2]->isChecked());
    ASSERT_TRUE(windowmanager::showActive(other));
    ASSERT_TRUE(windowmanager::showActive(card));
    EXPECT_TRUE(keyboardOn(card.plain[2])) << "back on " << name(QApplication::focusWidget());
    card.setModalResult(ui::ModalResult::Cancel);
}

} // namespace
