// An open cell of an editable grid is left by the action that leaves it as a
// box is: its text taken once, its editor closed, the record stored with the
// action's writes and left in browse without a lock for another workstation;
// a text the cell refuses said once in the action, the form open as it was.
#include "CellCard.h"

#include "support/EnteredCell.h"
#include "support/RecordingDialogs.h"
#include "support/WindowSystem.h"

#include <QClipboard>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace interaction;

namespace {

// However the card closes with a cell open, the cell's text is stored once
// with the appointment, and nothing puts the record back into edit: another
// workstation takes it at once.
TEST_F(CellLeaving, ACellOpenAtTheCloseIsStoredOnceAndLeavesNoLock)
{
    const QList<Way> ways = {
        {"Schließen", [](CellCard &card) { card.closeItem->trigger(); }},
        {"window's close button", [](CellCard &card) { card.close(); }},
        {"Esc", [](CellCard &) { click(Qt::Key_Escape); }},
        // Enter in a cell is the cell's own: it takes the text and the
        // default button closes after it.
        {"Enter, then OK by Enter", [](CellCard &card) {
             click(Qt::Key_Return);
             QApplication::processEvents();
             EXPECT_FALSE(card.list->editorOpen());
             EXPECT_TRUE(card.isVisible());
             card.appointment->setFocus();
             click(Qt::Key_Return);
         }},
    };
    int round = 0;
    for (const Way &way : ways) {
        SCOPED_TRACE(way.name);
        const QString typed = QStringLiteral("Zelle%1").arg(++round);
        CellCard card(*customers);
        typeIntoCell(card, nameColumn, typed);
        RecordingDialogs dialogs;
        way.act(card);
        QApplication::processEvents();
        EXPECT_FALSE(card.isVisible());
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u'\n').toStdString();
        EXPECT_EQ(stored(QStringLiteral("Name"), 1).toString(), typed);
        EXPECT_EQ(stored(QStringLiteral("Termin"), 1).toString(), QStringLiteral("Termin"));
        EXPECT_EQ(stores, 1);
        EXPECT_EQ(customers->state(), db::DatasetState::Browse);
        EXPECT_EQ(lockedFor().toStdString(), "");
    }
}

// An action that stores and leaves the card open takes the cell once and
// closes its editor: Tab afterwards writes nothing again, and the record
// stays free for another workstation. A record move stores it with the move.
TEST_F(CellLeaving, AnActionTakesTheCellOnceAndTabDoesNotAgain)
{
    const QList<Way> ways = {
        {"Speichern", [](CellCard &card) { card.saveItem->trigger(); }},
        {"speed button", [](CellCard &card) { clickAt(card.store, card.store->rect().center()); }},
        {"wheel over the list", [](CellCard &card) { wheel(card.list->viewport(), -120); }},
    };
    int round = 0;
    for (const Way &way : ways) {
        SCOPED_TRACE(way.name);
        const QString typed = QStringLiteral("Zelle%1").arg(++round);
        CellCard card(*customers);
        typeIntoCell(card, nameColumn, typed);
        RecordingDialogs dialogs;
        way.act(card);
        QApplication::processEvents();
        EXPECT_TRUE(card.isVisible());
        EXPECT_FALSE(card.list->editorOpen());
        EXPECT_EQ(stored(QStringLiteral("Name"), 1).toString(), typed);
        EXPECT_EQ(stores, 1);
        press(Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_EQ(stores, 1);
        EXPECT_EQ(customers->state(), db::DatasetState::Browse);
        EXPECT_EQ(lockedFor().toStdString(), "");
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u'\n').toStdString();
        card.closeItem->trigger();
    }
}

// A text the cell refuses keeps whatever stores from storing: said once,
// however the action starts (Tab, Enter or a click elsewhere too), the clerk
// still in the cell with it, the appointment typed as it was, nothing
// stored.
TEST_F(CellLeaving, ARefusedCellIsSaidOnceAndKeepsTheCardAsItWas)
{
    const QList<Way> ways = {
        {"OK", [](CellCard &card) { card.setModalResult(ui::ModalResult::Ok); }},
        {"Speichern", [](CellCard &card) { card.saveItem->trigger(); }},
        {"speed button", [](CellCard &card) { clickAt(card.store, card.store->rect().center()); }},
        // The cell's own keys: the text stays in it as in a box.
        {"Tab", [](CellCard &) { press(Qt::Key_Tab); }},
        {"Enter", [](CellCard &) { click(Qt::Key_Return); }},
        {"a click into the appointment",
         [](CellCard &card) { windowsystem::click(card.appointment, card.appointment->rect().center()); }},
    };
    for (const Way &way : ways) {
        SCOPED_TRACE(way.name);
        CellCard card(*customers);
        typeIntoCell(card, amountColumn, QStringLiteral("x"));
        {
            RecordingDialogs dialogs;
            way.act(card);
            QApplication::processEvents();
            EXPECT_EQ(dialogs.messages.join(u'|').toStdString(), "'x' ist kein gültiger Wert für das Feld 'Betrag'.");
        }
        EXPECT_TRUE(card.isVisible());
        EXPECT_TRUE(card.list->editorOpen());
        EXPECT_EQ(card.appointment->text(), QStringLiteral("Termin"));
        EXPECT_EQ(customers->fieldByName(QStringLiteral("Termin")).asString(), QStringLiteral("Termin"));
        EXPECT_TRUE(stored(QStringLiteral("Termin"), 1).isNull());
        EXPECT_TRUE(stored(QStringLiteral("Betrag"), 1).isNull());
        EXPECT_EQ(stores, 0);
        // Put right, one close stores it.
        RecordingDialogs dialogs;
        auto *editor = qobject_cast<QLineEdit *>(focused());
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        typeText(QStringLiteral("12,5"));
        card.closeItem->trigger();
        QApplication::processEvents();
        EXPECT_FALSE(card.isVisible());
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u'\n').toStdString();
        EXPECT_EQ(stored(QStringLiteral("Betrag"), 1).toDouble(), 12.5);
        EXPECT_EQ(lockedFor().toStdString(), "");
        database->execute(QStringLiteral("UPDATE \"Kunden\" SET \"Termin\" = NULL, \"Betrag\" = NULL"));
        customers->refresh();
    }
}

// The card closed, or cancelled, by "Schließen", the window's close button,
// Esc or a click on "Abbrechen".
QList<Way> cardCloses()
{
    return {
        {"Schließen", [](CellCard &card) { card.closeItem->trigger(); }},
        {"window's close button", [](CellCard &card) { card.close(); }},
        {"Esc", [](CellCard &) { click(Qt::Key_Escape); }},
        {"a click on Abbrechen",
         [](CellCard &card) { windowsystem::click(card.cancel, card.cancel->rect().center()); }},
    };
}

// A text the cell refuses keeps no one in the card he closes or cancels
// ("Schließen", the window's close button, Esc, a click on "Abbrechen"): it
// closes at the first go, nothing said, and the refused text alone goes.
// The appointment typed is stored by a card whose close stores, nothing by
// one whose cancel takes nothing.
TEST_F(CellLeaving, ACloseFromARefusedCellDropsOnlyItsText)
{
    const QList<Way> ways = cardCloses();
    for (const bool storing : {true, false}) {
        for (const Way &way : ways) {
            SCOPED_TRACE(testing::Message() << way.name << (storing ? ", a card that stores" : ", a dialog"));
            CellCard card(*customers, storing);
            typeIntoCell(card, amountColumn, QStringLiteral("x"));
            RecordingDialogs dialogs;
            way.act(card);
            QApplication::processEvents();
            EXPECT_FALSE(card.isVisible());
            EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u'|').toStdString();
            EXPECT_FALSE(card.list->editorOpen());
            EXPECT_EQ(stored(QStringLiteral("Termin"), 1).toString(), storing ? QStringLiteral("Termin") : QString());
            EXPECT_TRUE(stored(QStringLiteral("Betrag"), 1).isNull());
            customers->cancel();
            EXPECT_EQ(lockedFor().toStdString(), "");
            database->execute(QStringLiteral("UPDATE \"Kunden\" SET \"Termin\" = NULL"));
            customers->refresh();
        }
    }
}

// A valid amount typed into the cell of a customer another workstation then
// holds, or deletes: every close of a card that stores says why once and
// keeps the clerk in the cell with the amount, the card open, nothing
// stored. Let go, the next close stores it; deleted, the next close goes
// with the amount, nothing said again.
TEST_F(CellLeaving, ACloseFromACellWhoseRecordTheStoreRefusesKeepsItsText)
{
    const QList<Way> ways = cardCloses();
    for (const bool deleted : {false, true}) {
        for (const Way &way : ways) {
            SCOPED_TRACE(testing::Message() << way.name << (deleted ? ", the customer deleted" : ", held elsewhere"));
            CellCard card(*customers);
            showActive(card);
            customers->first();
            QApplication::processEvents();
            ASSERT_TRUE(openCell(*card.list, amountColumn));
            typeText(QStringLiteral("12"));
            stores = 0;
            OtherWorkstation other(*database, QStringLiteral("Kunden"), {1}, deleted);
            other.take();
            {
                RecordingDialogs dialogs;
                way.act(card);
                QApplication::processEvents();
                EXPECT_EQ(dialogs.messages.join(u'|'),
                          deleted ? QStringLiteral("Der Datensatz wurde inzwischen von einem anderen Benutzer gelöscht.")
                                  : QStringLiteral("Der Datensatz wird gerade von einem anderen Arbeitsplatz bearbeitet."));
            }
            ASSERT_TRUE(card.isVisible());
            EXPECT_TRUE(card.list->editorOpen());
            auto *editor = qobject_cast<QLineEdit *>(focused());
            ASSERT_TRUE(editor && card.list->isAncestorOf(editor));
            EXPECT_EQ(editor->text(), QStringLiteral("12"));
            EXPECT_EQ(stores, 0);
            EXPECT_TRUE(stored(QStringLiteral("Betrag"), 1).isNull());
            EXPECT_EQ(stored(QStringLiteral("Name"), 1).toString(), deleted ? QString() : QStringLiteral("Kunde1"));
            RecordingDialogs dialogs;
            other.release();
            way.act(card);
            QApplication::processEvents();
            EXPECT_FALSE(card.isVisible());
            EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u'|').toStdString();
            EXPECT_EQ(stored(QStringLiteral("Betrag"), 1).toDouble(), deleted ? 0.0 : 12.0);
            EXPECT_EQ(stored(QStringLiteral("Name"), 2).toString(), QStringLiteral("Kunde2"));
            EXPECT_EQ(lockedFor().toStdString(), deleted ? "not found" : "");
            if (deleted)
                addCustomers(1);
            database->execute(QStringLiteral("UPDATE \"Kunden\" SET \"Betrag\" = NULL"));
            customers->refresh();
        }
    }
}

// A cell entered from the one beside it (by the keys or a click), the one
// left typed into or left as it was: the first key typed replaces what the
// cell entered held, and the close stores it.
TEST_F(CellLeaving, AKeyTypedIntoACellEnteredReplacesItsText)
{
    for (const CellEntry &way : cellEntries()) {
        for (const bool typing : {true, false}) {
            SCOPED_TRACE(testing::Message() << way.name << (typing ? ", the cell left typed into" : ", left as it was"));
            database->execute(QStringLiteral("UPDATE \"Kunden\" SET \"Betrag\" = 50, \"Name\" = 'Kunde1'"));
            customers->refresh();
            CellCard card(*customers);
            card.resize(480, 480);
            showActive(card);
            customers->first();
            const int from = way.backwards ? amountColumn : nameColumn;
            const int to = way.backwards ? nameColumn : amountColumn;
            const QString typed = !typing ? QString() : from == nameColumn ? QStringLiteral("Neu") : QStringLiteral("12");
            RecordingDialogs dialogs;
            const std::optional<QString> read = sevenAfterEntering(*card.list, from, to, typed, way);
            ASSERT_TRUE(read) << "no place in sight for the way";
            EXPECT_EQ(*read, QStringLiteral("7"));
            card.closeItem->trigger();
            QApplication::processEvents();
            EXPECT_FALSE(card.isVisible());
            EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u'|').toStdString();
            EXPECT_EQ(stored(QStringLiteral("Name"), 1).toString(),
                      to == nameColumn ? QStringLiteral("7") : typing ? typed : QStringLiteral("Kunde1"));
            EXPECT_EQ(stored(QStringLiteral("Betrag"), 1).toDouble(), to == amountColumn ? 7.0 : typing ? 12.0 : 50.0);
        }
    }
}

// A list of names and countries, the country of customer 1 "DE": the cell
// entered from the one beside it (by the keys or a click) and not open yet,
// the first key of any kind acts in it as in an open cell, and the close
// stores what it made of the cell.
TEST_F(CellLeaving, AnyFirstKeyActsInACellHoweverItWasEntered)
{
    constexpr int countryColumn = 2;
    const auto imeCommit = [](const QString &text) {
        return [text] {
            QInputMethodEvent event;
            event.setCommitString(text);
            QApplication::sendEvent(QGuiApplication::focusObject(), &event);
        };
    };
    struct FirstKey
    {
        const char *name;
        std::function<void()> press;
        QString inName;    // what the name cell reads then
        QString inCountry; // ... the country cell
    };
    const QList<FirstKey> keys = {
        {"a dead key's letter", imeCommit(QStringLiteral("é")), QStringLiteral("é"), QStringLiteral("é")},
        {"Backspace", [] { windowsystem::key(focused(), Qt::Key_Backspace); }, QString(), QString()},
        {"Delete", [] { windowsystem::key(focused(), Qt::Key_Delete); }, QString(), QString()},
        {"Ctrl+V", [] { windowsystem::key(focused(), Qt::Key_V, Qt::ControlModifier); }, QStringLiteral("AT"),
         QStringLiteral("AT")},
        {"Shift+Ins", [] { windowsystem::key(focused(), Qt::Key_Insert, Qt::ShiftModifier); }, QStringLiteral("AT"),
         QStringLiteral("AT")},
    };
    QGuiApplication::clipboard()->setText(QStringLiteral("AT"));
    for (const CellEntry &way : cellEntries()) {
        for (const FirstKey &key : keys) {
            SCOPED_TRACE(testing::Message() << way.name << ", then " << key.name);
            database->execute(QStringLiteral("UPDATE \"Kunden\" SET \"Land\" = 'DE', \"Name\" = 'Kunde1'"));
            customers->refresh();
            CellCard card(*customers);
            card.list->setColumns({{QStringLiteral("Nummer"), QStringLiteral("Nummer"), 0, true},
                                   {QStringLiteral("Name"), QStringLiteral("Name")},
                                   {QStringLiteral("Land"), QStringLiteral("Land")}});
            card.resize(480, 480);
            showActive(card);
            customers->first();
            const int from = way.backwards ? countryColumn : nameColumn;
            const int to = way.backwards ? nameColumn : countryColumn;
            RecordingDialogs dialogs;
            const std::optional<QString> read = firstKeyAfterEntering(*card.list, from, to, QString(), way, key.press);
            ASSERT_TRUE(read) << "no place in sight for the way";
            const QString expected = to == nameColumn ? key.inName : key.inCountry;
            EXPECT_EQ(*read, expected);
            card.closeItem->trigger();
            QApplication::processEvents();
            EXPECT_FALSE(card.isVisible());
            EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u'|').toStdString();
            EXPECT_EQ(stored(to == nameColumn ? QStringLiteral("Name") : QStringLiteral("Land"), 1).toString(), expected);
        }
    }
}

// What the grid does on its own while a cell is open (its columns or its
// font changed, a range over its dataset, the rows read anew) leaves the
// clerk in the cell with what he typed, the cursor where it was; the close
// stores it. Where the list comes to stand on another customer, the clerk
// is told what was not taken; where the cell's column goes, its text is
// taken as leaving the cell takes it.
TEST_F(CellLeaving, WhatTheGridDoesWhileACellIsOpenKeepsItsText)
{
    struct Case
    {
        const char *name;
        std::function<void(CellCard &)> change;
        bool stillOpen;
        QString said;
        QString stored;   // customer 1's name after the close
    };
    const QString notTaken = QStringLiteral(
        "Die Eingabe 'Neu' für das Feld 'Name' wurde nicht übernommen: Die Liste steht inzwischen auf einem anderen "
        "Datensatz.");
    const QList<Case> cases = {
        {"a column's title changed", [](CellCard &card) { card.list->setColumnTitle(2, QStringLiteral("Summe")); }, true,
         {}, QStringLiteral("Neu")},
        {"the columns set anew", [](CellCard &card) { card.list->setColumns(card.list->columns()); }, true, {},
         QStringLiteral("Neu")},
        {"the font changed",
         [](CellCard &card) {
             QFont larger = card.list->font();
             larger.setPointSize(larger.pointSize() + 3);
             card.list->setFont(larger);
         },
         true, {}, QStringLiteral("Neu")},
        {"a range over the customers", [this](CellCard &) { customers->setRange({1}, {2}); }, true, {},
         QStringLiteral("Neu")},
        {"the rows read anew", [](CellCard &card) { card.list->refresh(); }, true, {}, QStringLiteral("Neu")},
        {"a range without the customer", [this](CellCard &) { customers->setRange({2}, {2}); }, false, notTaken,
         QStringLiteral("Kunde1")},
        {"the cell's column hidden", [](CellCard &card) { card.list->setHiddenFields({QStringLiteral("Name")}); },
         false, {}, QStringLiteral("Neu")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CellCard card(*customers);
        card.resize(480, 480);
        showActive(card);
        customers->first();
        QApplication::processEvents();
        ASSERT_TRUE(openCell(*card.list, nameColumn));
        typeText(QStringLiteral("Neu"));
        auto *editor = qobject_cast<QLineEdit *>(focused());
        ASSERT_NE(editor, nullptr);
        editor->setCursorPosition(1);
        RecordingDialogs dialogs;
        c.change(card);
        QApplication::processEvents();
        QApplication::processEvents();
        EXPECT_EQ(dialogs.messages.join(u'|'), c.said);
        EXPECT_EQ(card.list->editorOpen(), c.stillOpen);
        if (c.stillOpen) {
            editor = qobject_cast<QLineEdit *>(focused());
            ASSERT_TRUE(editor && card.list->isAncestorOf(editor));
            EXPECT_EQ(editor->text(), QStringLiteral("Neu"));
            EXPECT_EQ(editor->cursorPosition(), 1);
        }
        card.closeItem->trigger();
        QApplication::processEvents();
        EXPECT_FALSE(card.isVisible());
        customers->cancelRange();
        EXPECT_EQ(stored(QStringLiteral("Name"), 1).toString(), c.stored);
        database->execute(QStringLiteral("UPDATE \"Kunden\" SET \"Name\" = 'Kunde1' WHERE \"Nummer\" = 1"));
        customers->refresh();
    }
}

// A number the amount takes in other words than it shows it ("12,50") is
// written into the field once however the cell is left (a click first
// takes the text, then the focus goes), and stored so by the close.
TEST_F(CellLeaving, AValidTextIsWrittenOnceHoweverTheCellIsLeft)
{
    const auto cell = [](CellCard &card, int column) {
        const QRect rect = card.list->visualRect(card.list->model()->index(card.list->currentRecordRow(), column));
        windowsystem::click(card.list->viewport(), rect.center());
    };
    const QList<Way> ways = {
        {"a click on another cell", [&](CellCard &card) { cell(card, nameColumn); }},
        {"a click into the appointment",
         [](CellCard &card) { windowsystem::click(card.appointment, card.appointment->rect().center()); }},
        {"Tab, out of the list", [](CellCard &card) { windowsystem::key(card.list, Qt::Key_Tab); }},
        {"Shift+Tab", [](CellCard &card) { windowsystem::key(card.list, Qt::Key_Backtab, Qt::ShiftModifier); }},
        {"Enter", [](CellCard &card) { windowsystem::key(card.list, Qt::Key_Return); }},
    };
    const int amount = customers->fieldByName(QStringLiteral("Betrag")).index();
    for (const Way &way : ways) {
        SCOPED_TRACE(way.name);
        CellCard card(*customers);
        card.resize(480, 480);
        typeIntoCell(card, amountColumn, QStringLiteral("12,50"));
        int writes = 0;
        const QMetaObject::Connection counting = QObject::connect(customers.get(), &db::Table::fieldChanged,
                                                                  [&](int field) { writes += field == amount ? 1 : 0; });
        RecordingDialogs dialogs;
        way.act(card);
        QApplication::processEvents();
        QObject::disconnect(counting);
        EXPECT_EQ(writes, 1);
        card.closeItem->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u'|').toStdString();
        EXPECT_EQ(stored(QStringLiteral("Betrag"), 1).toDouble(), 12.5);
        database->execute(QStringLiteral("UPDATE \"Kunden\" SET \"Termin\" = NULL, \"Betrag\" = NULL"));
        customers->refresh();
    }
}

// The card's list on a page of its own behind a tab, the appointment on the
// page before it; the list's page shown.
QTabWidget *listOnItsOwnPage(CellCard &card)
{
    auto *pages = new QTabWidget(card.body());
    auto *head = new QWidget;
    (new QVBoxLayout(head))->addWidget(card.appointment);
    auto *lines = new QWidget;
    (new QVBoxLayout(lines))->addWidget(card.list);
    pages->addTab(head, QStringLiteral("&Kopf"));
    pages->addTab(lines, QStringLiteral("Zeilen"));
    static_cast<QVBoxLayout *>(card.body()->layout())->insertWidget(0, pages);
    pages->setCurrentIndex(1);
    return pages;
}

// A click that would leave a cell holding a text it refuses, wherever in
// the grid or on its page's tabs it goes, and a wheel turn or a key that
// would show another page, only says so, once: the clerk is still in the
// cell with the text, on the customer and the page he typed it on, nothing
// stored.
TEST_F(CellLeaving, AClickWheelOrKeyFromARefusedCellOnlySaysItOnce)
{
    const auto cell = [](CellCard &card, int row, int column) {
        const QRect rect = card.list->visualRect(card.list->model()->index(row, column));
        windowsystem::click(card.list->viewport(), rect.center());
    };
    const QList<Way> ways = {
        {"another cell of the row", [&](CellCard &card) { cell(card, card.list->currentRecordRow(), nameColumn); }},
        {"another row", [&](CellCard &card) { cell(card, 1 - card.list->currentRecordRow(), amountColumn); }},
        {"the scroll bar",
         [](CellCard &card) {
             auto *bar = card.list->findChild<QScrollBar *>(QStringLiteral("recordScrollBar"));
             windowsystem::click(bar, QPoint(bar->width() / 2, bar->height() - bar->width() / 2));
         }},
        {"the column titles",
         [](CellCard &card) {
             QHeaderView *titles = card.list->horizontalHeader();
             windowsystem::click(titles, QPoint(titles->sectionViewportPosition(nameColumn) + 4, titles->height() / 2));
         }},
        {"the row marks",
         [](CellCard &card) {
             QHeaderView *marks = card.list->verticalHeader();
             const int other = 1 - card.list->currentRecordRow();
             windowsystem::click(marks, QPoint(marks->width() / 2, marks->sectionViewportPosition(other) + 4));
         }},
        {"another tab page",
         [](CellCard &card) {
             QTabBar *tabs = card.findChild<QTabWidget *>()->tabBar();
             windowsystem::click(tabs, tabs->tabRect(0).center());
         }},
        {"the wheel over the tabs, away", [](CellCard &card) { wheel(card.findChild<QTabWidget *>()->tabBar(), 120); }},
        {"the wheel over the tabs, towards",
         [](CellCard &card) { wheel(card.findChild<QTabWidget *>()->tabBar(), -120); }},
        {"Ctrl+Tab", [](CellCard &card) { windowsystem::key(&card, Qt::Key_Tab, Qt::ControlModifier); }},
        {"Ctrl+Shift+Tab",
         [](CellCard &card) { windowsystem::key(&card, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier); }},
        {"Ctrl+PgUp", [](CellCard &card) { windowsystem::key(&card, Qt::Key_PageUp, Qt::ControlModifier); }},
        {"Ctrl+PgDn", [](CellCard &card) { windowsystem::key(&card, Qt::Key_PageDown, Qt::ControlModifier); }},
        {"Alt and the title's letter",
         [](CellCard &card) { windowsystem::key(&card, Qt::Key_K, Qt::AltModifier); }},
    };
    // The clerk on the middle one of three customers: the keys that move
    // the list move it either way.
    database->execute(QStringLiteral("INSERT INTO \"Kunden\" (\"Nummer\", \"Name\") VALUES (3, 'Kunde3')"));
    customers->refresh();
    for (const Way &way : ways) {
        SCOPED_TRACE(way.name);
        CellCard card(*customers);
        QTabWidget *pages = listOnItsOwnPage(card);
        card.resize(480, 480);
        showActive(card);
        customers->first();
        QApplication::processEvents();
        customers->next();
        QApplication::processEvents();
        ASSERT_EQ(card.list->currentRecordRow(), 1);
        ASSERT_TRUE(openCell(*card.list, amountColumn));
        typeText(QStringLiteral("x"));
        stores = 0;
        {
            RecordingDialogs dialogs;
            way.act(card);
            QApplication::processEvents();
            EXPECT_EQ(dialogs.messages.join(u'|').toStdString(), "'x' ist kein gültiger Wert für das Feld 'Betrag'.");
        }
        EXPECT_TRUE(card.list->editorOpen());
        auto *editor = qobject_cast<QLineEdit *>(focused());
        ASSERT_TRUE(editor && card.list->isAncestorOf(editor));
        EXPECT_EQ(editor->text(), QStringLiteral("x"));
        EXPECT_EQ(customers->fieldByName(QStringLiteral("Nummer")).asInteger(), 2);
        EXPECT_EQ(card.list->currentRecordRow(), 1);
        EXPECT_EQ(pages->currentIndex(), 1);
        EXPECT_EQ(stores, 0);
        EXPECT_TRUE(stored(QStringLiteral("Betrag"), 2).isNull());
        card.list->dropOpenEditor();
        customers->cancel();
    }
}

// A card that closes by OK despite a failed store takes the refused cell
// with it: said once, and its editor, hidden with the card, writes nothing
// again.
TEST_F(CellLeaving, ACardClosingDespiteARefusedCellSaysItOnce)
{
    CellCard card(*customers);
    card.closesDespite = true;
    typeIntoCell(card, amountColumn, QStringLiteral("x"));
    RecordingDialogs dialogs;
    card.setModalResult(ui::ModalResult::Ok);
    QApplication::processEvents();
    EXPECT_FALSE(card.isVisible());
    EXPECT_EQ(dialogs.messages.join(u'|').toStdString(), "'x' ist kein gültiger Wert für das Feld 'Betrag'.");
    EXPECT_EQ(customers->state(), db::DatasetState::Browse);
    EXPECT_EQ(lockedFor().toStdString(), "");
    EXPECT_TRUE(stored(QStringLiteral("Termin"), 1).isNull());
}

// The rows read anew while a cell is open (a refill after a change, the
// window resized) leave what the clerk typed into it; a cell not typed into
// shows its field's new text.
TEST_F(CellLeaving, ARefillKeepsWhatIsTypedInTheOpenCell)
{
    struct Case
    {
        const char *name;
        int column;
        QString typed;        // nothing: the cell is only opened
        QString newName;      // the name's new text; nothing: it keeps its own
        QString afterRefill;  // selected where nothing was typed, as the cell opened
    };
    const QList<Case> cases = {
        {"a letter in the amount", amountColumn, QStringLiteral("x"), QStringLiteral("Anders"), QStringLiteral("x")},
        {"a name", nameColumn, QStringLiteral("Neu"), QStringLiteral("Anders"), QStringLiteral("Neu")},
        {"nothing typed", nameColumn, QString(), QStringLiteral("Anders"), QStringLiteral("Anders")},
        {"nothing typed, the name as it was", nameColumn, QString(), QString(), QStringLiteral("Kunde1")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CellCard card(*customers);
        typeIntoCell(card, c.column, c.typed);
        RecordingDialogs dialogs;
        if (!c.newName.isEmpty())
            customers->fieldByName(QStringLiteral("Name")).setAsString(c.newName);
        card.list->refresh();
        QApplication::processEvents();
        auto *editor = qobject_cast<QLineEdit *>(focused());
        ASSERT_NE(editor, nullptr);
        EXPECT_TRUE(card.list->editorOpen());
        EXPECT_EQ(editor->text(), c.afterRefill);
        EXPECT_EQ(editor->selectedText(), c.typed.isEmpty() ? c.afterRefill : QString());
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u'|').toStdString();
        card.list->dropOpenEditor();
        customers->cancel();
    }
}

} // namespace
