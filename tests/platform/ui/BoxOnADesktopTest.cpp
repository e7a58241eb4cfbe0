// The keyboard in a window's first box, on a desktop with a window manager
// and a German keyboard: at the window's opening the box holds its whole
// text selected, so that the first key replaces it, whatever kind of
// one-line box it is; a click puts the cursor where it went; the window
// coming back leaves the box as the clerk left it.
#include "DataFixture.h"

#include "support/Cursorstand.h"
#include "support/WindowManager.h"

#include "platform/db/Field.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Form.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QVBoxLayout>

#include <functional>

namespace {

class BoxOnADesktop : public DataTest
{
protected:
    void SetUp() override
    {
        if (!windowmanager::present())
            GTEST_SKIP() << "needs a window manager (scripts/with-window-manager.sh)";
        DataTest::SetUp();
        ASSERT_TRUE(windowmanager::germanKeyboard());
        addCustomers(1);
        database->execute(QStringLiteral("UPDATE \"Kunden\" SET \"Betrag\" = 1234.5, \"Datum\" = ?"), {QDate(2024, 1, 31)});
        customers = open(QStringLiteral("Kunden"));
    }

    std::unique_ptr<db::Table> customers;
};

// Each kind of one-line box as a window's first box, a text in it: the first
// key typed at once replaces the whole text; a click behind the first
// character puts the next key there; a selection made with the
// keys stays as it was when another window was active meanwhile, and when a
// message was said and closed.
TEST_F(BoxOnADesktop, TheFirstKeyReplacesTheTextAClickPlacesTheCursorAndAReturnKeepsBoth)
{
    struct Kind
    {
        const char *name;
        // The box in the form, and its line.
        std::function<std::pair<QWidget *, QLineEdit *>(ui::Form &, db::DataSource &)> make;
        QString before;
        // The first key and what the box shows after it; none for the date
        // box, which Qt types into by its parts.
        QString key;
        QString after;
    };
    const QList<Kind> kinds{
        {"data edit",
         [](ui::Form &form, db::DataSource &source) {
             auto *edit = new ui::DataEdit(QStringLiteral("DBEdit1"), &source, QStringLiteral("Name"), form.body());
             return std::pair<QWidget *, QLineEdit *>{edit, edit};
         },
         QStringLiteral("Kunde1"), QStringLiteral("Z"), QStringLiteral("Z")},
        {"number box",
         [](ui::Form &form, db::DataSource &source) {
             auto *edit = new ui::DataEdit(QStringLiteral("DBEdit1"), &source, QStringLiteral("Betrag"), form.body());
             return std::pair<QWidget *, QLineEdit *>{edit, edit};
         },
         QStringLiteral("1234,5"), QStringLiteral("5"), QStringLiteral("5")},
        {"masked date box",
         [](ui::Form &form, db::DataSource &source) {
             auto *edit = new ui::DataEdit(QStringLiteral("DBEdit1"), &source, QStringLiteral("Datum"), form.body());
             edit->setEditMask(QStringLiteral("!99/99/0000;1; "));
             return std::pair<QWidget *, QLineEdit *>{edit, edit};
         },
         QStringLiteral("31.01.2024"), QStringLiteral("0"), QStringLiteral("0 .  .    ")},
        {"editable choice box",
         [](ui::Form &form, db::DataSource &source) {
             auto *box = new ui::DataComboBox(QStringLiteral("DBComboBox1"), &source, QStringLiteral("Name"),
                                              {QStringLiteral("Kunde1"), QStringLiteral("Kunde2")}, form.body());
             box->setEditableText(true);
             return std::pair<QWidget *, QLineEdit *>{box, box->lineEdit()};
         },
         QStringLiteral("Kunde1"), QStringLiteral("Z"), QStringLiteral("Z")},
        {"line edit of a dialog",
         [](ui::Form &form, db::DataSource &) {
             auto *line = new QLineEdit(QStringLiteral("Vorschlag"), form.body());
             return std::pair<QWidget *, QLineEdit *>{line, line};
         },
         QStringLiteral("Vorschlag"), QStringLiteral("Z"), QStringLiteral("Z")},
        {"date box of a dialog",
         [](ui::Form &form, db::DataSource &) {
             auto *date = new QDateEdit(QDate(2024, 1, 31), form.body());
             date->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
             return std::pair<QWidget *, QLineEdit *>{date, date->findChild<QLineEdit *>()};
         },
         QStringLiteral("31.01.2024"), QString(), QString()},
    };
    for (const Kind &kind : kinds) {
        SCOPED_TRACE(kind.name);
        customers->first();
        db::DataSource source(customers.get());
        ui::Form form;
        form.setWindowTitle(QStringLiteral("Erste Box"));
        auto *layout = new QVBoxLayout(form.body());
        const auto [box, line] = kind.make(form, source);
        ASSERT_NE(line, nullptr);
        layout->addWidget(box);
        layout->addWidget(new ui::DataEdit(QStringLiteral("DBEdit2"), &source, QStringLiteral("Termin"), form.body()));
        form.resize(360, 160);
        ASSERT_TRUE(windowmanager::showActive(form));
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == box; }, 5000));

        ASSERT_EQ(line->displayText(), kind.before);
        EXPECT_EQ(line->selectedText(), line->text()) << "the whole text selected at the opening";
        if (!kind.key.isEmpty()) {
            ASSERT_TRUE(windowmanager::keys({kind.key}));
            EXPECT_TRUE(QTest::qWaitFor([&] { return line->displayText() != kind.before; }, 5000));
            EXPECT_EQ(line->displayText(), kind.after) << "the first key in place of the text";
            line->setText(kind.before);
        }
        cursorstand::klickenUndTippen(*line, kind.key);
        cursorstand::zurueckkommenLassen(form, *box, *line);
        customers->cancel();
        form.setModalResult(ui::ModalResult::Cancel);
    }
}

} // namespace
