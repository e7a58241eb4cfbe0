// A record another workstation deleted while a form edits it never keeps
// the clerk in the form: its close says why once, drops that edit, stores
// the rest and closes, however it starts; nothing reaches the error report.
#include "DataFixture.h"
#include "Interaction.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/Field.h"
#include "platform/sys/UnhandledException.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Guard.h"
#include "platform/ui/PostErrors.h"
#include "support/RecordingDialogs.h"

#include <QVBoxLayout>

using namespace interaction;

namespace {

// The close puts more text after this sentence, so that test checks only the beginning; a plain
// edit shows exactly this.
const QString gone = QStringLiteral("Der Datensatz wurde inzwischen von einem anderen Benutzer gelöscht.");

// A customer's name and a country's name in one form, both stored by its
// close.
class CustomerAndCountry : public ui::Form
{
public:
    // Both tables are registered to be posted when the form closes, customers before countries.
    // The failing post thus comes first, and the second must still be carried out.
    CustomerAndCountry(db::Table &customers, db::Table &countries) : customer(&customers), country(&countries)
    {
        auto *layout = new QVBoxLayout(body());
        name = new ui::DataEdit(QStringLiteral("DBEdit1"), &customer, QStringLiteral("Name"), body());
        countryName = new ui::DataEdit(QStringLiteral("DBEdit2"), &country, QStringLiteral("Bez"), body());
        layout->addWidget(name);
        layout->addWidget(countryName);
        setEscapeCloses(true);
        for (db::Table *table : {&customers, &countries}) {
            postOnClose(table);
            ui::showPostErrors(*table);
        }
    }

    // Each edit reaches its table through its source, so the form can stand over two independent
    // cursors.
    db::DataSource customer;
    db::DataSource country;
    ui::DataEdit *name;
    ui::DataEdit *countryName;
};

// Collects whatever reaches the global exception handler. The tests expect that list to stay
// empty, as a deleted record is to be told in a dialog and not reported as a fault.
class DeletedMeanwhile : public DataTest
{
protected:
    void SetUp() override
    {
        // The base creates the database that addCustomers writes to.
        DataTest::SetUp();
        addCustomers(2);
        previousHandler = sys::setExceptionHandler([this](const sys::ExceptionReport &report) {
            reports << report.message;
        });
    }
    // The handler installed above refers to this object, so it has to be taken out before the
    // fixture is destroyed.
    void TearDown() override { sys::setExceptionHandler(previousHandler); }

    QStringList reports;
    sys::ExceptionHandler previousHandler;
};

TEST_F(DeletedMeanwhile, TheCloseDropsTheEditOfARecordGoneAndStoresTheRest)
{
    // Each way runs the same scenario; Esc only closes because the form has setEscapeCloses
    // switched on.
    const std::pair<const char *, std::function<void(ui::Form &)>> ways[] = {
        {"the program's close", [](ui::Form &form) { form.setModalResult(ui::ModalResult::Cancel); }},
        {"the window's close button", [](ui::Form &form) { form.close(); }},
        {"Esc", [](ui::Form &) { click(Qt::Key_Escape); }},
    };
    int round = 0;
    for (const auto &[way, closeIt] : ways) {
        SCOPED_TRACE(way);
        // Goes into the country's new name, so a value left by an earlier round cannot pass for
        // this one's.
        ++round;
        auto customers = open(QStringLiteral("Kunden"));
        auto countries = open(QStringLiteral("Laender"));
        ASSERT_TRUE(customers->findKey({1}));
        // Declared after the tables it refers to, so it is destroyed before them in every round.
        CustomerAndCountry form(*customers, *countries);
        showActive(form);
        // Both records are in edit state with changed values before the customer is deleted by
        // SQL, so the delete is first noticed when the close posts.
        customers->edit();
        customers->fieldByName(QStringLiteral("Name")).setAsString(QStringLiteral("Neu"));
        countries->edit();
        countries->fieldByName(QStringLiteral("Bez")).setAsString(QStringLiteral("Land %1").arg(round));
        // Another workstation's delete, past the record lock.
        database->execute(QStringLiteral("DELETE FROM \"Kunden\" WHERE \"Nummer\" = 1"));

        // Set up just before the close, so the one message counted below comes from closing.
        RecordingDialogs dialogs;
        form.name->setFocus();
        closeIt(form);
        QApplication::processEvents();
        EXPECT_FALSE(form.isVisible()) << "one close closes the form";
        ASSERT_EQ(dialogs.messages.size(), 1) << dialogs.messages.join(u'|').toStdString();
        EXPECT_TRUE(dialogs.messages.first().startsWith(gone)) << dialogs.messages.first().toStdString();
        EXPECT_TRUE(reports.isEmpty()) << reports.join(u'|').toStdString();
        // Back in browse state the edit is dropped, and the null value read next shows that the
        // post did not bring the record back.
        EXPECT_EQ(customers->state(), db::DatasetState::Browse);
        EXPECT_EQ(stored(QStringLiteral("Name"), 1), QVariant()) << "nothing written for the record gone";
        EXPECT_EQ(db::Query::scalar(*database, QStringLiteral("SELECT \"Bez\" FROM \"Laender\" WHERE \"Land\" = '004'"))
                      .toString(),
                  QStringLiteral("Land %1").arg(round))
            << "what can still be stored is stored";
        // Customer 1 was deleted in this round and the next looks it up again. Customer 2 is still
        // there, so only one is added.
        addCustomers(1);
    }
}

// An edit that finds its record gone is a plain answer, not a fault of the
// program.
TEST_F(DeletedMeanwhile, AnEditOfARecordGoneIsSaidPlainly)
{
    auto customers = open(QStringLiteral("Kunden"));
    // The cursor already stands on the record when it is deleted, so edit is the call that finds
    // it gone.
    ASSERT_TRUE(customers->findKey({2}));
    database->execute(QStringLiteral("DELETE FROM \"Kunden\" WHERE \"Nummer\" = 2"));
    RecordingDialogs dialogs;
    // guard answers false when the action fails, and the reason appears as a dialog.
    EXPECT_FALSE(ui::guard([&] { customers->edit(); }));
    // The whole list is compared: one message, with nothing added to the sentence.
    EXPECT_EQ(dialogs.messages, QStringList{gone});
    EXPECT_TRUE(reports.isEmpty()) << reports.join(u'|').toStdString();
    // A failed edit must not leave the table in edit state.
    EXPECT_EQ(customers->state(), db::DatasetState::Browse);
}

} // namespace
