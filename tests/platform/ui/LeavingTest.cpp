// Leaving the box the clerk is in comes before whatever stores, moves,
// prints or reads the record without moving the focus: a close by menu,
// button, key or the window's close button, a speed button, a menu item.
#include "DataFixture.h"
#include "Interaction.h"

#include "platform/db/Field.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"
#include "platform/ui/PostErrors.h"
#include "platform/ui/SpeedButton.h"
#include "support/RecordingDialogs.h"
#include "support/WindowSystem.h"

#include <QAction>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>

using namespace interaction;

namespace {

// A card whose name, once left, is written in capitals into the appointment
// box ("what leaving it computes") and the card stored, as a rule that posts
// stores it; the amount box refuses letters. Closing writes customer 2's
// appointment too, in the close's write group; its close stores, so its
// "Abbrechen" keeps what the boxes took as "Schließen" does.
class LeavingCard : public ui::Form
{
public:
    explicit LeavingCard(db::Table &table) : source(&table)
    {
        auto *layout = new QVBoxLayout(body());
        name = new ui::DataEdit(QStringLiteral("DBEdit2"), &source, QStringLiteral("Name"), body());
        amount = new ui::DataEdit(QStringLiteral("DBEdit3"), &source, QStringLiteral("Betrag"), body());
        appointment = new ui::DataEdit(QStringLiteral("DBEdit4"), &source, QStringLiteral("Termin"), body());
        lookup = new ui::SpeedButton(QStringLiteral("SpeedButton1"), QStringLiteral("..."), body());
        lookup->setLeavesBox(false);
        recount = new ui::SpeedButton(QStringLiteral("SpeedButton2"), QStringLiteral("Berechnen"), body());
        ok = new QPushButton(QStringLiteral("OK"), body());
        cancel = new QPushButton(QStringLiteral("Abbrechen"), body());
        list = new ui::DataGrid(body());
        list->setColumns({{QStringLiteral("Nummer")}, {QStringLiteral("Name")}});
        list->setDataSource(&source);
        for (QWidget *w : std::initializer_list<QWidget *>{name, amount, appointment, lookup, recount, ok, cancel, list})
            layout->addWidget(w);
        setButtonResult(ok, ui::ModalResult::Ok);
        setButtonResult(cancel, ui::ModalResult::Cancel);
        closeItem = ui::addMenuItem(menuBar(), QStringLiteral("Schliessen1"), QStringLiteral("&Schließen"));
        QObject::connect(closeItem, &QAction::triggered, this, [this] { setModalResult(ui::ModalResult::Cancel); });
        printItem = ui::addMenuItem(menuBar(), QStringLiteral("Drucken1"), QStringLiteral("&Drucken"));
        QObject::connect(printItem, &QAction::triggered, this, [this] {
            if (ui::commitPendingInput(this))
                printed << appointment->text();
        });
        QObject::connect(lookup, &QAbstractButton::clicked, this, [this] { looked << appointment->text(); });
        QObject::connect(recount, &QAbstractButton::clicked, this, [this] { recounted << appointment->text(); });
        QObject::connect(name, &ui::DataEdit::exited, this, [this, &table] {
            ++leaves;
            appointment->enterText(name->text().left(10).toUpper());
            ui::storeAfterLeaving(&table);
        });
        postOnClose(&table);
        onPendingPosted = [this] {
            if (!other)
                return;
            other->edit();
            other->fieldByName(QStringLiteral("Termin")).setAsString(QStringLiteral("Schluss"));
            other->post();
        };
        ui::showPostErrors(table);
    }

    db::DataSource source;
    ui::DataEdit *name;
    ui::DataEdit *amount;
    ui::DataEdit *appointment;
    ui::SpeedButton *lookup;
    ui::SpeedButton *recount;
    QPushButton *ok;
    QPushButton *cancel;
    ui::DataGrid *list;
    QAction *closeItem;
    QAction *printItem;
    // Customer 2, written by the close.
    db::Table *other = nullptr;
    int leaves = 0;
    QStringList printed;
    QStringList looked;
    QStringList recounted;
};

// A way the card is closed.
struct Closing
{
    const char *name;
    std::function<void(LeavingCard &)> close;
};

// The ways the clerk closes it: the menu item, the window's close button,
// Enter on its default button, a click on "Abbrechen".
QList<Closing> closingByTheClerk()
{
    return {
        {"Schließen", [](LeavingCard &card) { card.closeItem->trigger(); }},
        {"window's close button", [](LeavingCard &card) { card.close(); }},
        {"OK by Enter", [](LeavingCard &card) {
             card.setDefaultButton(card.ok);
             click(Qt::Key_Return);
         }},
        {"Abbrechen by a click", [](LeavingCard &card) {
             windowsystem::click(card.cancel, card.cancel->rect().center());
         }},
    };
}

class Leaving : public DataTest
{
protected:
    void SetUp() override
    {
        DataTest::SetUp();
        addCustomers(2);
        customers = open(QStringLiteral("Kunden"));
    }

    // The card on customer 1, its name typed over, the clerk still in it.
    void typeName(LeavingCard &card, const QString &text)
    {
        card.name->setFocus();
        card.name->selectAll();
        typeText(text);
        ASSERT_EQ(focused(), card.name);
    }

    std::unique_ptr<db::Table> customers;
};

// However the card closes, the name is left first: the appointment computed
// from it is stored with it, the rule ran once, and one click closed it.
TEST_F(Leaving, EveryCloseLeavesTheBoxFirst)
{
    QList<Closing> ways = closingByTheClerk();
    ways.append({"OK by the program", [](LeavingCard &card) { card.setModalResult(ui::ModalResult::Ok); }});
    int round = 0;
    for (const auto &way : ways) {
        SCOPED_TRACE(way.name);
        const QString typed = QStringLiteral("Meier%1").arg(++round);
        LeavingCard card(*customers);
        showActive(card);
        typeName(card, typed);
        RecordingDialogs dialogs;
        way.close(card);
        EXPECT_FALSE(card.isVisible());
        EXPECT_EQ(card.leaves, 1);
        EXPECT_EQ(stored(QStringLiteral("Name"), 1).toString(), typed);
        EXPECT_EQ(stored(QStringLiteral("Termin"), 1).toString(), typed.toUpper());
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u'\n').toStdString();
    }
}

// A menu item or a speed button takes no focus: the box is left before its
// work, the clerk stays in it, and neither a second action with nothing
// typed in between nor the focus going afterwards leaves it again; typing
// again does. A lookup, by its button or its key, opens on what is typed
// and leaves nothing.
TEST_F(Leaving, AnActionThatTakesNoFocusLeavesTheBoxOnce)
{
    LeavingCard card(*customers);
    showActive(card);
    typeName(card, QStringLiteral("Huber"));
    card.printItem->trigger();
    EXPECT_EQ(card.printed, QStringList{QStringLiteral("HUBER")});
    EXPECT_EQ(focused(), card.name);
    clickAt(card.recount, card.recount->rect().center());
    EXPECT_EQ(card.recounted, QStringList{QStringLiteral("HUBER")});
    EXPECT_EQ(card.leaves, 1);
    EXPECT_EQ(focused(), card.name);

    typeText(QStringLiteral("x"));
    clickAt(card.lookup, card.lookup->rect().center());
    EXPECT_EQ(card.looked, QStringList{QStringLiteral("HUBER")});
    EXPECT_EQ(customers->fieldByName(QStringLiteral("Name")).asString(), QStringLiteral("Huberx"));
    card.name->setHotKey(Qt::Key_F9);
    card.name->setLinkedComponent(QStringLiteral("SpeedButton1"));
    typeText(QStringLiteral("y"));
    click(Qt::Key_F9);
    EXPECT_EQ(card.looked.last(), QStringLiteral("HUBER"));
    EXPECT_EQ(card.leaves, 1);

    card.printItem->trigger();
    EXPECT_EQ(card.printed.last(), QStringLiteral("HUBERXY"));
    EXPECT_EQ(card.leaves, 2);
    // The clerk tabs on: the box was left with what it holds.
    card.amount->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(card.leaves, 2);

    // Tab leaves it for real, as ever.
    card.name->setFocus(Qt::TabFocusReason);
    card.name->end(false);
    typeText(QStringLiteral("z"));
    card.amount->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(card.leaves, 3);
    card.closeItem->trigger();
    EXPECT_EQ(stored(QStringLiteral("Termin"), 1).toString(), QStringLiteral("HUBERXYZ"));
}

// However a close starts, the box's leave and the close are one write: a
// close refused (customer 2 held by another workstation) stores nothing,
// not even what leaving the box stores, says why once and keeps the clerk
// in the card with what he typed; lifted, one close stores it all, and the
// box is not left again.
TEST_F(Leaving, TheCloseStoresWhatTheLeaveWritesOrNothing)
{
    const QList<Closing> ways = closingByTheClerk();
    db::Database workstation(QStringLiteral("UiTest"));
    workstation.setPath(folder.path());
    workstation.open();
    int round = 0;
    for (const auto &way : ways) {
        SCOPED_TRACE(way.name);
        const QString typed = QStringLiteral("Lang%1").arg(++round);
        const QVariant nameBefore = stored(QStringLiteral("Name"), 1);
        const QVariant appointmentBefore = stored(QStringLiteral("Termin"), 1);
        auto second = open(QStringLiteral("Kunden"));
        ASSERT_TRUE(second->findKey({2}));
        LeavingCard card(*customers);
        card.other = second.get();
        showActive(card);
        typeName(card, typed);
        db::Table holder(workstation, QStringLiteral("Kunden"));
        holder.open();
        ASSERT_TRUE(holder.findKey({2}));
        holder.edit();
        {
            RecordingDialogs dialogs;
            way.close(card);
            EXPECT_EQ(dialogs.messages.size(), 1) << dialogs.messages.join(u'\n').toStdString();
        }
        EXPECT_TRUE(card.isVisible());
        EXPECT_EQ(card.name->text(), typed);
        EXPECT_EQ(card.appointment->text(), typed.toUpper());
        EXPECT_EQ(stored(QStringLiteral("Name"), 1), nameBefore);
        EXPECT_EQ(stored(QStringLiteral("Termin"), 1), appointmentBefore);
        holder.cancel();
        {
            RecordingDialogs dialogs;
            way.close(card);
            EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u'\n').toStdString();
        }
        EXPECT_FALSE(card.isVisible());
        EXPECT_EQ(card.leaves, 1);
        EXPECT_EQ(stored(QStringLiteral("Name"), 1).toString(), typed);
        EXPECT_EQ(stored(QStringLiteral("Termin"), 1).toString(), typed.toUpper());
        EXPECT_EQ(stored(QStringLiteral("Termin"), 2).toString(), QStringLiteral("Schluss"));
        database->execute(QStringLiteral("UPDATE \"Kunden\" SET \"Termin\" = NULL WHERE \"Nummer\" = 2"));
    }
}

// An open cell of an editable grid is taken as a box's text is, however the
// form closes.
TEST_F(Leaving, AnOpenGridCellIsStoredByTheClose)
{
    // Enter in a cell is the cell's own.
    const QList<Closing> ways = closingByTheClerk().mid(0, 2);
    int round = 0;
    for (const auto &way : ways) {
        SCOPED_TRACE(way.name);
        const QString typed = QStringLiteral("Zelle%1").arg(++round);
        LeavingCard card(*customers);
        card.list->setReadOnly(false);
        showActive(card);
        customers->first();
        QApplication::processEvents();
        card.list->setFocus();
        card.list->setCurrentIndex(card.list->model()->index(0, 1));
        static_cast<QAbstractItemView *>(card.list)->edit(card.list->currentIndex());
        ASSERT_TRUE(card.list->editorOpen());
        typeText(typed);
        RecordingDialogs dialogs;
        way.close(card);
        EXPECT_FALSE(card.isVisible());
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u'\n').toStdString();
        EXPECT_EQ(stored(QStringLiteral("Name"), 1).toString(), typed);
    }
}

// The wheel over the list moves to the next record without taking the
// focus: the box is left first, so the record stored holds what leaving it
// computes. A wheel that moves nothing (the last record, an empty list)
// leaves nothing.
TEST_F(Leaving, TheWheelOverTheListLeavesTheBoxBeforeTheRecordMoves)
{
    LeavingCard card(*customers);
    showActive(card);
    typeName(card, QStringLiteral("Wagner"));
    wheel(card.list->viewport(), -120);
    QApplication::processEvents();
    EXPECT_EQ(card.leaves, 1);
    EXPECT_EQ(customers->fieldByName(QStringLiteral("Nummer")).asInteger(), 2);
    EXPECT_EQ(stored(QStringLiteral("Name"), 1).toString(), QStringLiteral("Wagner"));
    EXPECT_EQ(stored(QStringLiteral("Termin"), 1).toString(), QStringLiteral("WAGNER"));

    typeName(card, QStringLiteral("Letzter"));
    wheel(card.list->viewport(), -120);
    QApplication::processEvents();
    EXPECT_EQ(card.leaves, 1);
    EXPECT_EQ(customers->fieldByName(QStringLiteral("Nummer")).asInteger(), 2);

    database->execute(QStringLiteral("DELETE FROM \"Laender\""));
    auto countries = open(QStringLiteral("Laender"));
    db::DataSource none(countries.get());
    card.list->setColumns({{QStringLiteral("Land")}});
    card.list->setDataSource(&none);
    QApplication::processEvents();
    typeName(card, QStringLiteral("Keiner"));
    wheel(card.list->viewport(), -120);
    wheel(card.list->viewport(), 120);
    QApplication::processEvents();
    EXPECT_EQ(card.leaves, 1);
    RecordingDialogs dialogs;
    card.closeItem->trigger();
}

// Text a box refuses stops what would store past it, as leaving it would;
// cancelled, the text alone goes and the rule runs on what the field holds.
TEST_F(Leaving, ARefusedTextIsSaidOnceAndACancelDropsItAlone)
{
    LeavingCard card(*customers);
    showActive(card);
    typeName(card, QStringLiteral("Kurz"));
    card.amount->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(card.leaves, 1);
    typeText(QStringLiteral("abc"));
    {
        RecordingDialogs dialogs;
        card.printItem->trigger();
        QApplication::processEvents();
        EXPECT_EQ(dialogs.messages.size(), 1);
        EXPECT_TRUE(card.amount->hasPendingInput());
        EXPECT_TRUE(card.printed.isEmpty());
    }
    RecordingDialogs dialogs;
    card.closeItem->trigger();
    EXPECT_FALSE(card.isVisible());
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u'\n').toStdString();
    EXPECT_EQ(stored(QStringLiteral("Name"), 1).toString(), QStringLiteral("Kurz"));
    EXPECT_EQ(stored(QStringLiteral("Termin"), 1).toString(), QStringLiteral("KURZ"));
    EXPECT_TRUE(stored(QStringLiteral("Betrag"), 1).isNull());
}

} // namespace
