// A dialog's cancel closes it whatever the clerk's box or cell holds: the
// box is neither left nor checked, nothing is said and nothing stored, by a
// click as by a key or the window's close button. OK with a text the box
// refuses says so once and keeps the dialog open.
#include "DataFixture.h"
#include "Interaction.h"

#include "platform/db/Field.h"
#include "platform/sys/UnhandledException.h"
#include "platform/ui/CancelButton.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/SpeedButton.h"
#include "support/RecordingDialogs.h"
#include "support/WindowSystem.h"

#include <QPushButton>
#include <QVBoxLayout>

#include <functional>

using namespace interaction;

namespace {

// A dialog on customer 1, whose caller stores it on OK and drops it
// otherwise: the name, once left, is written in capitals into the
// appointment and stored with the dialog's next store; the amount takes only
// a number, as does the list's amount cell. Its cancels: "Abbrechen" (a
// speed button), "Abbruch" (a button, pressed by Esc too) and "Zurück" (a
// speed button of its own work that cancels).
class CancelDialog : public ui::Form
{
public:
    explicit CancelDialog(db::Table &table) : source(&table)
    {
        auto *layout = new QVBoxLayout(body());
        // The appointment first: the focus starts in a box with no rule.
        appointment = new ui::DataEdit(QStringLiteral("DBEdit4"), &source, QStringLiteral("Termin"), body());
        name = new ui::DataEdit(QStringLiteral("DBEdit2"), &source, QStringLiteral("Name"), body());
        amount = new ui::DataEdit(QStringLiteral("DBEdit3"), &source, QStringLiteral("Betrag"), body());
        amount->setCaption(QStringLiteral("Betrag"));
        list = new ui::DataGrid(body());
        list->setColumns({{QStringLiteral("Nummer"), QStringLiteral("Nummer"), 0, true},
                          {QStringLiteral("Betrag"), QStringLiteral("Betrag")}});
        list->setDataSource(&source);
        list->setReadOnly(false);
        ok = new ui::SpeedButton(QStringLiteral("SpeedButton1"), QStringLiteral("OK"), body());
        speedCancel = new ui::SpeedButton(QStringLiteral("SpeedButton2"), QStringLiteral("Abbrechen"), body());
        pushCancel = new QPushButton(QStringLiteral("Abbruch"), body());
        ownCancel = new ui::SpeedButton(QStringLiteral("SpeedButton3"), QStringLiteral("Zurück"), body());
        for (QWidget *w : std::initializer_list<QWidget *>{appointment, name, amount, list, ok, speedCancel, pushCancel,
                                                            ownCancel})
            layout->addWidget(w);
        setButtonResult(ok, ui::ModalResult::Ok);
        setButtonResult(speedCancel, ui::ModalResult::Cancel);
        setButtonResult(pushCancel, ui::ModalResult::Cancel);
        setCancelButton(pushCancel);
        ui::markAsCancel(ownCancel);
        QObject::connect(ownCancel, &QAbstractButton::clicked, this, [this] { setModalResult(ui::ModalResult::Cancel); });
        QObject::connect(name, &ui::DataEdit::exited, this, [this, &table] {
            ++leaves;
            appointment->enterText(name->text().left(10).toUpper());
            ui::storeAfterLeaving(&table);
        });
    }

    db::DataSource source;
    ui::DataEdit *name;
    ui::DataEdit *amount;
    ui::DataEdit *appointment;
    ui::DataGrid *list;
    ui::SpeedButton *ok;
    ui::SpeedButton *speedCancel;
    QPushButton *pushCancel;
    ui::SpeedButton *ownCancel;
    int leaves = 0;
};

struct CancelWay
{
    const char *name;
    std::function<void(CancelDialog &)> cancel;
};

// Every way the clerk cancels the dialog: a real press and release of each
// cancel button, Esc, the window's close button.
QList<CancelWay> cancelling()
{
    const auto clickOn = [](QAbstractButton *button) { windowsystem::click(button, button->rect().center()); };
    return {
        {"Abbrechen, a speed button", [clickOn](CancelDialog &d) { clickOn(d.speedCancel); }},
        {"Abbruch, a button", [clickOn](CancelDialog &d) { clickOn(d.pushCancel); }},
        {"a speed button of its own work", [clickOn](CancelDialog &d) { clickOn(d.ownCancel); }},
        {"Esc", [](CancelDialog &d) { windowsystem::key(&d, Qt::Key_Escape); }},
        {"window's close button", [](CancelDialog &d) { d.close(); }},
    };
}

class Cancelling : public DataTest
{
protected:
    void SetUp() override
    {
        DataTest::SetUp();
        addCustomers(1);
        database->execute(QStringLiteral("UPDATE \"Kunden\" SET \"Betrag\" = 7, \"Termin\" = 'alt'"));
        customers = open(QStringLiteral("Kunden"));
    }

    // What the clerk's box holds when he cancels.
    struct Typed
    {
        const char *name;
        std::function<void(CancelDialog &)> type;
    };

    static QList<Typed> typings()
    {
        return {
            {"a number box refusing 2d", [](CancelDialog &d) {
                 d.amount->setFocus();
                 d.amount->selectAll();
                 windowsystem::type(d.amount, QStringLiteral("2d"));
             }},
            {"a box whose leave writes and stores", [](CancelDialog &d) {
                 d.name->setFocus();
                 d.name->selectAll();
                 windowsystem::type(d.name, QStringLiteral("Neu"));
             }},
            {"a cell refusing x", [](CancelDialog &d) { typeIntoCell(d, QStringLiteral("x")); }},
            {"a cell it takes", [](CancelDialog &d) { typeIntoCell(d, QStringLiteral("9")); }},
        };
    }

    static void typeIntoCell(CancelDialog &dialog, const QString &text)
    {
        dialog.list->setFocus();
        dialog.list->setCurrentIndex(dialog.list->model()->index(dialog.list->currentRecordRow(), 1));
        static_cast<QAbstractItemView *>(dialog.list)->edit(dialog.list->currentIndex());
        ASSERT_TRUE(dialog.list->editorOpen());
        typeText(text);
    }

    std::unique_ptr<db::Table> customers;
};

// However the clerk cancels, whatever his box or cell holds: the dialog
// closes at once with 2, nothing said, the box not left, nothing stored.
TEST_F(Cancelling, ACancelClosesTheDialogWhateverTheBoxHoldsAndStoresNothing)
{
    for (const Typed &typed : typings()) {
        for (const CancelWay &way : cancelling()) {
            SCOPED_TRACE(std::string(typed.name) + ", " + way.name);
            CancelDialog dialog(*customers);
            showActive(dialog);
            typed.type(dialog);
            RecordingDialogs dialogs;
            way.cancel(dialog);
            QApplication::processEvents();
            EXPECT_FALSE(dialog.isVisible());
            EXPECT_EQ(dialog.result(), ui::ModalResult::Cancel);
            EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u'\n').toStdString();
            EXPECT_EQ(dialog.leaves, 0);
            EXPECT_FALSE(dialog.list->editorOpen());
            // The caller drops what the cancel leaves.
            customers->cancel();
            EXPECT_EQ(stored(QStringLiteral("Name"), 1).toString(), QStringLiteral("Kunde1"));
            EXPECT_EQ(stored(QStringLiteral("Betrag"), 1).toDouble(), 7.0);
            EXPECT_EQ(stored(QStringLiteral("Termin"), 1).toString(), QStringLiteral("alt"));
            EXPECT_EQ(customers->fieldByName(QStringLiteral("Betrag")).asFloat(), 7.0);
        }
    }
}

// OK with a text the box refuses: said once, the dialog open, the clerk in
// the box with his text; nothing stored. Then a cancel still closes it.
TEST_F(Cancelling, OkWithARefusedTextSaysSoOnceAndStays)
{
    CancelDialog dialog(*customers);
    showActive(dialog);
    dialog.amount->setFocus();
    dialog.amount->selectAll();
    windowsystem::type(dialog.amount, QStringLiteral("2d"));
    {
        RecordingDialogs dialogs;
        windowsystem::click(dialog.ok, dialog.ok->rect().center());
        QApplication::processEvents();
        EXPECT_EQ(dialogs.messages.join(u'|').toStdString(), "'2d' ist kein gültiger Wert für das Feld 'Betrag'.");
    }
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(focused(), dialog.amount);
    EXPECT_EQ(dialog.amount->text(), QStringLiteral("2d"));
    EXPECT_EQ(stored(QStringLiteral("Betrag"), 1).toDouble(), 7.0);

    RecordingDialogs dialogs;
    windowsystem::click(dialog.speedCancel, dialog.speedCancel->rect().center());
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), ui::ModalResult::Cancel);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u'\n').toStdString();
}

// A dialog whose OK stores the record its caller made ready, with the
// writes that go with it, while a cancel stores nothing (setStoresOnCancel
// off): a write refused for the moment (another workstation holds a record
// it writes) is said once and keeps the clerk in the dialog with his text;
// once free, OK stores it and closes. A cancel leaves the record to the
// caller, nothing stored; a store that may only be read is said once and
// lets the clerk go, nothing stored.
TEST_F(Cancelling, ADialogStoringOnOkKeepsTheClerkWhileItsWriteIsRefused)
{
    database->execute(QStringLiteral("INSERT INTO \"Kunden\" (\"Nummer\", \"Name\", \"Betrag\") VALUES (2, 'Kunde2', 1)"));
    std::unique_ptr<db::Table> other = open(QStringLiteral("Kunden"));
    std::unique_ptr<db::Table> second = open(QStringLiteral("Kunden"));
    const auto typeAmount = [](CancelDialog &dialog, const QString &text) {
        dialog.amount->setFocus();
        dialog.amount->selectAll();
        windowsystem::type(dialog.amount, text);
    };
    const auto storingDialog = [&](CancelDialog &dialog) {
        dialog.postOnClose(customers.get());
        dialog.setStoresOnCancel(false);
        // The writes that go with it: customer 2 counts the change.
        dialog.onPendingPosted = [&] {
            ASSERT_TRUE(second->findKey({2}));
            second->edit();
            second->fieldByName(QStringLiteral("Betrag")).setAsFloat(2);
            second->post();
        };
    };
    {
        CancelDialog dialog(*customers);
        storingDialog(dialog);
        showActive(dialog);
        typeAmount(dialog, QStringLiteral("9"));
        ASSERT_TRUE(other->findKey({2}));
        other->edit();
        RecordingDialogs dialogs;
        windowsystem::click(dialog.ok, dialog.ok->rect().center());
        QApplication::processEvents();
        EXPECT_EQ(dialogs.messages.size(), 1) << dialogs.messages.join(u'|').toStdString();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.amount->text(), QStringLiteral("9"));
        EXPECT_EQ(stored(QStringLiteral("Betrag"), 1).toDouble(), 7.0);
        EXPECT_EQ(stored(QStringLiteral("Betrag"), 2).toDouble(), 1.0);
        other->cancel();
        windowsystem::click(dialog.ok, dialog.ok->rect().center());
        QApplication::processEvents();
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), ui::ModalResult::Ok);
        EXPECT_EQ(dialogs.messages.size(), 1) << dialogs.messages.join(u'|').toStdString();
        EXPECT_EQ(stored(QStringLiteral("Betrag"), 1).toDouble(), 9.0);
        EXPECT_EQ(stored(QStringLiteral("Betrag"), 2).toDouble(), 2.0);
    }
    {
        CancelDialog dialog(*customers);
        storingDialog(dialog);
        showActive(dialog);
        typeAmount(dialog, QStringLiteral("5"));
        RecordingDialogs dialogs;
        windowsystem::key(&dialog, Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), ui::ModalResult::Cancel);
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u'|').toStdString();
        EXPECT_EQ(stored(QStringLiteral("Betrag"), 1).toDouble(), 9.0);
        customers->cancel();
    }
    {
        CancelDialog dialog(*customers);
        storingDialog(dialog);
        showActive(dialog);
        typeAmount(dialog, QStringLiteral("6"));
        database->execute(QStringLiteral("PRAGMA query_only = 1"));
        std::vector<sys::ExceptionReport> reports;
        const auto previous = sys::setExceptionHandler([&](const sys::ExceptionReport &r) { reports.push_back(r); });
        RecordingDialogs dialogs;
        windowsystem::click(dialog.ok, dialog.ok->rect().center());
        QApplication::processEvents();
        sys::setExceptionHandler(previous);
        database->execute(QStringLiteral("PRAGMA query_only = 0"));
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialogs.messages.size() + reports.size(), 1u) << dialogs.messages.join(u'|').toStdString();
        EXPECT_EQ(stored(QStringLiteral("Betrag"), 1).toDouble(), 9.0);
        EXPECT_EQ(customers->state(), db::DatasetState::Browse);
    }
}

// A cancel button takes no focus from the box by a click, and Tab still
// reaches it: Tab leaves the box as ever.
TEST_F(Cancelling, TabReachesACancelButtonAndLeavesTheBoxAsEver)
{
    CancelDialog dialog(*customers);
    showActive(dialog);
    EXPECT_TRUE(ui::isCancel(dialog.pushCancel));
    EXPECT_TRUE(ui::isCancel(dialog.speedCancel));
    EXPECT_FALSE(ui::isCancel(dialog.ok));
    EXPECT_FALSE(dialog.pushCancel->focusPolicy() & Qt::ClickFocus);
    EXPECT_TRUE(dialog.pushCancel->focusPolicy() & Qt::TabFocus);
    dialog.name->setFocus();
    dialog.name->selectAll();
    windowsystem::type(dialog.name, QStringLiteral("Tab"));
    dialog.pushCancel->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(dialog.leaves, 1);
    EXPECT_EQ(dialog.appointment->text(), QStringLiteral("TAB"));
    RecordingDialogs dialogs;
    dialog.close();
}

} // namespace
