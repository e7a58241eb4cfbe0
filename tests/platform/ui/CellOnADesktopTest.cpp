// A text a cell refuses, on a desktop with a window manager and real message
// boxes: the box takes the focus and the window manager gives it back to the
// card, and the cell keeps its text all the same, whichever way the clerk
// left it.
#include "CellCard.h"

#include "support/EnteredCell.h"
#include "support/RefusedCell.h"

#include <QClipboard>
#include <QLineEdit>

namespace {

class CellOnADesktop : public CellLeaving
{
protected:
    void SetUp() override
    {
        if (!windowmanager::present())
            GTEST_SKIP() << "needs a window manager (scripts/with-window-manager.sh)";
        CellLeaving::SetUp();
        database->execute(QStringLiteral("UPDATE \"Kunden\" SET \"Betrag\" = 3"));
        customers->refresh();
    }
};

// However the clerk leaves the cell (a click into a box, on a button, into
// another list, Tab), the box says it once, and
// the clerk is back in the cell with the text, nothing stored; Esc (where
// the card leaves it to the cell) then shows the stored amount again.
TEST_F(CellOnADesktop, ARefusedCellKeepsItsTextWhateverTheClerkLeavesItFor)
{
    const QList<Way> ways = {
        {"a click into the appointment",
         [](CellCard &card) { EXPECT_TRUE(windowmanager::click(*card.appointment, card.appointment->rect().center())); }},
        {"a click on OK", [](CellCard &card) { EXPECT_TRUE(windowmanager::click(*card.ok, card.ok->rect().center())); }},
        {"a click into the other list",
         [](CellCard &card) {
             const QModelIndex row = card.overview->model()->index(card.overview->currentRecordRow(), 0);
             EXPECT_TRUE(windowmanager::click(*card.overview->viewport(), card.overview->visualRect(row).center()));
         }},
        {"Tab", [](CellCard &card) { windowsystem::key(card.list, Qt::Key_Tab); }},
    };
    for (const Way &way : ways) {
        SCOPED_TRACE(way.name);
        CellCard card(*customers);
        card.resize(480, 480);
        ASSERT_TRUE(windowmanager::showActive(card));
        typeIntoCell(card, amountColumn, QStringLiteral("x"));
        const QString shown = card.list->cellText(card.list->currentRecordRow(), amountColumn);
        const LeftCell left = leaveRefusedCell(card, *card.list, [&] { way.act(card); });
        EXPECT_TRUE(left.settled);
        EXPECT_EQ(left.messages.join(u'|').toStdString(), "'x' ist kein gültiger Wert für das Feld 'Betrag'.");
        ASSERT_TRUE(left.formShown);
        EXPECT_TRUE(left.editorOpen);
        EXPECT_EQ(left.cellText, QStringLiteral("x")) << "the focus is in " << left.focus.toStdString();
        EXPECT_EQ(stores, 0);
        EXPECT_EQ(stored(QStringLiteral("Betrag"), 1).toDouble(), 3.0);
        EXPECT_TRUE(stored(QStringLiteral("Termin"), 1).isNull());
        // Esc takes the text back: the cell shows the stored amount again.
        card.setCancelButton(nullptr);
        const auto [afterEsc, saidThen] = escapeInCell(*card.list);
        EXPECT_EQ(afterEsc, shown);
        EXPECT_TRUE(saidThen.isEmpty()) << saidThen.join(u'|').toStdString();
        customers->cancel();
    }
}

// A name typed into its cell, a letter into the amount, then the card
// closed or cancelled: it closes at the first click, nothing said; the
// letter alone goes, the name and the appointment are stored.
TEST_F(CellOnADesktop, ACloseFromARefusedCellClosesAtTheFirstClick)
{
    for (const CellClose &way : cellCloses()) {
        SCOPED_TRACE(way.name);
        CellCard card(*customers);
        card.resize(480, 480);
        ASSERT_TRUE(windowmanager::showActive(card));
        typeIntoCell(card, nameColumn, QStringLiteral("Neu"));
        ASSERT_TRUE(closeFromRefusedCell(way, card, *card.list, amountColumn, QStringLiteral("x")));
        EXPECT_EQ(stored(QStringLiteral("Name"), 1).toString(), QStringLiteral("Neu"));
        EXPECT_EQ(stored(QStringLiteral("Termin"), 1).toString(), QStringLiteral("Termin"));
        EXPECT_EQ(stored(QStringLiteral("Betrag"), 1).toDouble(), 3.0);
        database->execute(QStringLiteral("UPDATE \"Kunden\" SET \"Termin\" = NULL, \"Name\" = 'Kunde1'"));
        customers->refresh();
    }
}

// A valid amount typed into the cell of a customer another workstation
// then holds, or deletes, and the card closed: the box says why once, the
// card stays with the clerk in the cell with the amount. Let go, the next
// close stores it; deleted, the next close goes, the amount with it. The
// other customer stays as it was.
TEST_F(CellOnADesktop, ACloseFromACellWhoseRecordTheStoreRefusesKeepsItsText)
{
    for (const bool deletes : {false, true}) {
        for (const CellClose &way : cellCloses()) {
            OtherWorkstation other(*database, QStringLiteral("Kunden"), {1}, deletes);
            SCOPED_TRACE(testing::Message() << way.name << ", " << other.name());
            CellCard card(*customers);
            card.resize(480, 480);
            ASSERT_TRUE(windowmanager::showActive(card));
            customers->first();
            QApplication::processEvents();
            if (!closeFromCellTheStoreRefuses(way, card, *card.list, amountColumn, QStringLiteral("12"), other))
                continue;
            EXPECT_EQ(stored(QStringLiteral("Betrag"), 1).toDouble(), deletes ? 0.0 : 12.0);
            EXPECT_EQ(stored(QStringLiteral("Betrag"), 2).toDouble(), 3.0);
            if (deletes)
                addCustomers(1);
            database->execute(QStringLiteral("UPDATE \"Kunden\" SET \"Betrag\" = 3"));
            customers->refresh();
        }
    }
}

// Names and countries of two customers, all "50": however the clerk
// enters a cell (from the one beside it by the keys or a click, onto the
// next customer by a click from an open cell or from none, or by Down),
// the first key of any kind on the German keyboard acts in it, and OK
// stores what it made of the cell on the customer entered.
TEST_F(CellOnADesktop, AnyFirstKeyOnTheGermanKeyboardActsInACellHoweverItWasEntered)
{
    constexpr int countryColumn = 2;
    firstKeysEveryWayIn(
        nameColumn, countryColumn, QStringLiteral("50"), germanFirstKeys(QStringLiteral("50"), QStringLiteral("Öl")),
        [this] {
            database->execute(QStringLiteral("UPDATE \"Kunden\" SET \"Name\" = '50', \"Land\" = '50'"));
            customers->refresh();
            customers->first();
            auto card = std::make_unique<CellCard>(*customers);
            card->list->setColumns({{QStringLiteral("Nummer"), QStringLiteral("Nummer"), 0, true},
                                    {QStringLiteral("Name"), QStringLiteral("Name")},
                                    {QStringLiteral("Land"), QStringLiteral("Land")}});
            card->resize(480, 480);
            ui::DataGrid *grid = card->list;
            QAbstractButton *ok = card->ok;
            return StoringForm{std::move(card), grid, ok};
        },
        [this](const QVariantList &customer, int column) {
            return stored(column == nameColumn ? QStringLiteral("Name") : QStringLiteral("Land"), customer.value(0).toInt())
                .toString();
        });
}

// Another window taking the focus (another program, say) is not the clerk
// leaving the cell: nothing is said meanwhile, and back in the card the
// clerk is in the cell with the text, nothing stored.
TEST_F(CellOnADesktop, AnotherWindowTakingTheFocusLeavesTheCellAsItIs)
{
    CellCard card(*customers);
    card.resize(480, 480);
    ASSERT_TRUE(windowmanager::showActive(card));
    typeIntoCell(card, amountColumn, QStringLiteral("x"));
    EchteMeldungen boxes;
    {
        QWidget other;
        other.resize(200, 100);
        ASSERT_TRUE(windowmanager::showActive(other));
        EXPECT_FALSE(card.isActiveWindow());
    }
    ASSERT_TRUE(windowmanager::showActive(card));
    ASSERT_TRUE(windowmanager::settle(card));
    EXPECT_TRUE(boxes.texte.isEmpty()) << boxes.texte.join(u'|').toStdString();
    EXPECT_TRUE(card.list->editorOpen());
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    ASSERT_TRUE(editor && card.list->isAncestorOf(editor));
    EXPECT_EQ(editor->text(), QStringLiteral("x"));
    EXPECT_EQ(stores, 0);
    EXPECT_EQ(stored(QStringLiteral("Betrag"), 1).toDouble(), 3.0);
    card.list->dropOpenEditor();
    customers->cancel();
}

} // namespace
