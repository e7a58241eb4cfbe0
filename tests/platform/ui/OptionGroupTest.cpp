// A group of option buttons, data-aware or plain, on a desktop with a
// window manager and real keys: one Tab stop, which the keyboard comes into
// on its ticked button (none ticked: its first), at the opening, by Tab and
// by Shift+Tab, and leaves by them for the boxes beside it; inside it the
// arrow keys move and tick, Space ticks the button the keyboard is on, and
// the window coming back leaves the keyboard where the clerk left it.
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
// group with its middle button ticked and into one with none ticked. The
// keyboard lands on the ticked button, none ticked on the first; Space
// ticks the button it is on, so leaves a tick where it was.
TEST_F(OptionGroupOnADesktop, AGroupTakesTheKeyboardOnItsTickedButton)
{
    enum class Group { Stored, Plain };
    struct Way
    {
        const char *name;
        ui::DataEdit *OptionCard::*from; // none: the opening
        const char *key;
        Group group;
    };
    const Way ways[] = {
        {"the opening", nullptr, nullptr, Group::Stored},
        {"Tab from the name", &OptionCard::name, "Tab", Group::Plain},
        {"Shift+Tab from the name", &OptionCard::name, "shift+Tab", Group::Stored},
        {"Shift+Tab from the amount", &OptionCard::amount, "shift+Tab", Group::Plain},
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
            const int entry = ticked ? 1 : 0;
            EXPECT_TRUE(keyboardOn(buttons[entry])) << "the keyboard on " << name(QApplication::focusWidget())
                                                    << ", not on " << name(buttons[entry]);
            ASSERT_TRUE(windowmanager::keys({QStringLiteral("space")}));
            EXPECT_TRUE(QTest::qWaitFor([&] { return buttons[entry]->isChecked(); }, 3000));
            EXPECT_EQ(buttons[1 - entry]->isChecked(), false);
            if (way.group == Group::Stored) {
                EXPECT_EQ(customers->fieldByName(QStringLiteral("Gesperrt")).asString(), QString::number(entry + 1));
            }
            card.setModalResult(ui::ModalResult::Cancel);
        }
    }
}

// A group is one Tab stop: from its ticked button Tab and Shift+Tab leave
// it for the boxes beside it, and the Space typed there lands in that box,
// the group keeping its tick; the arrow keys move inside it and tick as
// they go, storing what they tick. The window coming back finds the
// keyboard on the button the clerk left it on.
TEST_F(OptionGroupOnADesktop, AGroupIsOneTabStopWhoseArrowsTick)
{
    enum class Group { Stored, Plain };
    struct Step
    {
        const char *key;
        int on;        // the button the keyboard is on after it; -1: the box before, -2: the box after
        int ticked;
    };
    struct Case
    {
        const char *name;
        Group group;
        ui::DataEdit *OptionCard::*before;
        ui::DataEdit *OptionCard::*after;
        const char *back, *on; // the arrow keys towards the first and the last button
    };
    const Case cases[] = {
        {"the data-aware group", Group::Stored, &OptionCard::amount, &OptionCard::name, "Left", "Right"},
        {"the plain group", Group::Plain, &OptionCard::name, &OptionCard::amount, "Up", "Down"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<db::Table> customers = customer(true);
        OptionCard card(*customers, true);
        ASSERT_TRUE(windowmanager::showActive(card));
        const QList<QRadioButton *> buttons = c.group == Group::Stored ? card.storedButtons() : card.plain;
        buttons[1]->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(keyboardOn(buttons[1]));
        const QString back = QString::fromLatin1(c.back), on = QString::fromLatin1(c.on);
        const Step steps[] = {
            {"Tab", -2, 1},       {"shift+Tab", 1, 1}, {"shift+Tab", -1, 1}, {"Tab", 1, 1},
            {c.on, 2, 2},         {c.back, 1, 1},      {c.back, 0, 0},      {"Tab", -2, 0},
            {"shift+Tab", 0, 0},
        };
        for (const Step &step : steps) {
            SCOPED_TRACE(step.key);
            ASSERT_TRUE(windowmanager::keys({QString::fromLatin1(step.key)}));
            QWidget *expected = step.on >= 0 ? static_cast<QWidget *>(buttons[step.on])
                                : step.on == -1 ? card.*c.before
                                                : card.*c.after;
            EXPECT_TRUE(keyboardOn(expected)) << "on " << name(QApplication::focusWidget()) << ", not on "
                                              << name(expected);
            if (step.on < 0) {
                // A key typed into the box beside never reaches the group:
                // Space into the name, a digit into the amount.
                ui::DataEdit *box = card.*(step.on == -1 ? c.before : c.after);
                const bool name = box == card.name;
                box->clear();
                ASSERT_TRUE(windowmanager::keys({name ? QStringLiteral("space") : QStringLiteral("5")}));
                EXPECT_TRUE(QTest::qWaitFor([&] { return box->text() == (name ? u" " : u"5"); }, 3000))
                    << "the key in the box";
            }
            QApplication::processEvents();
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(buttons[i]->isChecked(), i == step.ticked) << name(buttons[i]);
            if (c.group == Group::Stored) {
                EXPECT_EQ(customers->fieldByName(QStringLiteral("Gesperrt")).asString(),
                          QString::number(step.ticked + 1));
            }
        }

        QLineEdit other;
        other.resize(200, 40);
        ASSERT_TRUE(windowmanager::showActive(other));
        ASSERT_TRUE(windowmanager::showActive(card));
        EXPECT_TRUE(keyboardOn(buttons[0])) << "back on " << name(QApplication::focusWidget());
        card.setModalResult(ui::ModalResult::Cancel);
    }
}

} // namespace
