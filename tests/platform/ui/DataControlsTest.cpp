#include "DataFixture.h"
#include "Interaction.h"

#include "platform/ui/Appearance.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Form.h"
#include "platform/ui/PostErrors.h"
#include "platform/ui/SpeedButton.h"
#include "support/RecordingDialogs.h"
#include "support/ScriptedDialogs.h"

#include "platform/db/Field.h"
#include "platform/sys/Files.h"

#include <QBuffer>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

using namespace interaction;

namespace {

// A customer card: number, name, amount, date text with a mask, a lookup
// button, the way the master-data forms are built.
class CustomerCard : public ui::Form
{
public:
    explicit CustomerCard(db::Table &table) : source(&table)
    {
        auto *layout = new QVBoxLayout(body());
        number = new ui::DataEdit(QStringLiteral("DBEdit1"), &source, QStringLiteral("Nummer"), body());
        name = new ui::DataEdit(QStringLiteral("DBEdit2"), &source, QStringLiteral("Name"), body());
        amount = new ui::DataEdit(QStringLiteral("DBEdit3"), &source, QStringLiteral("Betrag"), body());
        appointment = new ui::DataEdit(QStringLiteral("DBEdit4"), &source, QStringLiteral("Termin"), body());
        lookup = new ui::SpeedButton(QStringLiteral("SpeedButton1"), QStringLiteral("..."), body());
        for (QWidget *w : std::initializer_list<QWidget *>{number, name, amount, appointment, lookup})
            layout->addWidget(w);
        setEnterMovesFocus(true);
        postOnClose(&table);
        ui::showPostErrors(table);
    }

    db::DataSource source;
    ui::DataEdit *number;
    ui::DataEdit *name;
    ui::DataEdit *amount;
    ui::DataEdit *appointment;
    ui::SpeedButton *lookup;
};

class DataControls : public DataTest
{
protected:
    void SetUp() override
    {
        DataTest::SetUp();
        addCustomers(3);
        customers = open(QStringLiteral("Kunden"));
    }

    std::unique_ptr<db::Table> customers;
};

TEST_F(DataControls, ADataEditPostsWhatTheClerkTypesToTheTable)
{
    CustomerCard card(*customers);
    showActive(card);
    EXPECT_EQ(card.name->text(), QStringLiteral("Kunde1"));
    EXPECT_EQ(card.name->maxLength(), 20);

    card.name->setFocus();
    card.name->selectAll();
    typeText(QStringLiteral("Müller GmbH"));
    EXPECT_EQ(customers->state(), db::DatasetState::Edit);
    EXPECT_EQ(stored(QStringLiteral("Name"), 1).toString(), QStringLiteral("Kunde1"));

    customers->next();   // moving on posts, as in the old forms
    EXPECT_EQ(stored(QStringLiteral("Name"), 1).toString(), QStringLiteral("Müller GmbH"));
    EXPECT_EQ(card.name->text(), QStringLiteral("Kunde2"));
}

TEST_F(DataControls, AFailedPostShowsTheMessageAndKeepsTheClerkInTheForm)
{
    CustomerCard card(*customers);
    showActive(card);
    customers->append();
    card.number->setFocus();
    typeText(QStringLiteral("2"));   // taken by another customer
    card.name->setFocus();
    typeText(QStringLiteral("Neu"));

    ScriptedDialogs dialogs;
    dialogs.answerMessage(QStringLiteral("\nDaten konnten nicht gespeichert werden!"), ui::ModalResult::Ok);
    card.setModalResult(ui::ModalResult::Ok);
    EXPECT_TRUE(card.isVisible());
    EXPECT_EQ(customers->state(), db::DatasetState::Insert);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].type, ui::MessageType::Error);
    EXPECT_FALSE(dialogs.shown()[0].text.startsWith(QLatin1Char('\n')));   // the store's own words come first

    card.number->setFocus();
    card.number->selectAll();
    typeText(QStringLiteral("99"));
    card.setModalResult(ui::ModalResult::Ok);
    EXPECT_FALSE(card.isVisible());
    EXPECT_EQ(stored(QStringLiteral("Name"), 99).toString(), QStringLiteral("Neu"));
}

TEST_F(DataControls, AListenerThatMendsTheRecordIsNotOverruledByTheMessage)
{
    // The numbering listens before the form shows post errors.
    customers->onPostError.add([](db::Table &t, const db::DatabaseError &) {
        t.fieldByName(QStringLiteral("Nummer")).setAsInteger(t.fieldByName(QStringLiteral("Nummer")).asInteger() + 10);
        return db::PostErrorAction::Retry;
    });
    CustomerCard card(*customers);
    showActive(card);
    customers->append();
    card.number->setFocus();
    typeText(QStringLiteral("2"));   // taken by another customer
    card.name->setFocus();
    typeText(QStringLiteral("Neu"));

    ScriptedDialogs dialogs;   // no message expected
    card.setModalResult(ui::ModalResult::Ok);
    EXPECT_FALSE(card.isVisible());
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(stored(QStringLiteral("Name"), 12).toString(), QStringLiteral("Neu"));
}

TEST_F(DataControls, ARecordPutBackIntoEditAfterStoringStillClosesAtTheFirstClick)
{
    // A total written after storing edits the record once more.
    bool written = false;
    customers->afterPost.add([&written](db::Table &t) {
        if (written)
            return;
        written = true;
        t.edit();
        t.fieldByName(QStringLiteral("Betrag")).setAsFloat(12.5);
    });
    CustomerCard card(*customers);
    showActive(card);
    card.name->setFocus();
    card.name->selectAll();
    typeText(QStringLiteral("Neu"));

    ScriptedDialogs dialogs;
    card.setModalResult(ui::ModalResult::Ok);
    EXPECT_FALSE(card.isVisible());
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(customers->state(), db::DatasetState::Browse);
    EXPECT_EQ(stored(QStringLiteral("Name"), 1).toString(), QStringLiteral("Neu"));
    EXPECT_DOUBLE_EQ(stored(QStringLiteral("Betrag"), 1).toDouble(), 12.5);
}

TEST_F(DataControls, TextThatIsNoNumberKeepsTheClerkInTheField)
{
    CustomerCard card(*customers);
    showActive(card);
    card.amount->setFocus();
    typeText(QStringLiteral("12,5x"));

    {
        ScriptedDialogs dialogs;
        dialogs.answerMessage(QStringLiteral("12,5x"), ui::ModalResult::Ok);
        click(Qt::Key_Return);   // Enter would move on
        QApplication::processEvents();
        EXPECT_EQ(focused(), card.amount);
    }
    // Back in the field with the text selected: typing replaces it.
    typeText(QStringLiteral("12,5"));
    card.appointment->setFocus();
    EXPECT_DOUBLE_EQ(customers->fieldByName(QStringLiteral("Betrag")).asFloat(), 12.5);
    EXPECT_EQ(card.amount->text(), QStringLiteral("12,50"));
}

// A click as the mouse makes it, on a button that never takes the focus.
void clickWithMouse(QAbstractButton *button)
{
    const QPointF centre(button->width() / 2.0, button->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, centre, button->mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, button->mapToGlobal(centre), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(button, &press);
    QApplication::sendEvent(button, &release);
}

TEST_F(DataControls, TextThatDoesNotFitIsNeverDroppedInSilence)
{
    CustomerCard card(*customers);
    int clicks = 0;
    QObject::connect(card.lookup, &QAbstractButton::clicked, [&] { ++clicks; });
    showActive(card);
    card.amount->setFocus();
    typeText(QStringLiteral("zwölf"));

    ScriptedDialogs dialogs;
    dialogs.answerMessage(QStringLiteral("zwölf"), ui::ModalResult::Ok)
        .answerMessage(QStringLiteral("zwölf"), ui::ModalResult::Ok);
    clickWithMouse(card.lookup);   // a navigation button would post the record
    EXPECT_EQ(clicks, 0);
    QApplication::processEvents();
    card.setModalResult(ui::ModalResult::Ok);
    EXPECT_TRUE(card.isVisible());
    EXPECT_EQ(focused(), card.amount);
    EXPECT_TRUE(dialogs.allAnswered());

    card.amount->selectAll();
    typeText(QStringLiteral("12"));
    clickWithMouse(card.lookup);
    EXPECT_EQ(clicks, 1);
    card.setModalResult(ui::ModalResult::Ok);
    EXPECT_FALSE(card.isVisible());
    EXPECT_DOUBLE_EQ(stored(QStringLiteral("Betrag"), 1).toDouble(), 12);
}

// A menu item (or a rule, a button) that posts meets the text still
// waiting in an edit: the post is refused quietly, nothing stored, and once
// it is over the edit says why, once, and takes the clerk back. A second
// post meanwhile says nothing more.
TEST_F(DataControls, CodeThatPostsMeetsTheTextWaitingInTheEdit)
{
    CustomerCard card(*customers);
    showActive(card);
    card.amount->setFocus();
    typeText(QStringLiteral("12"));
    typeText(QStringLiteral("x"));
    {
        ScriptedDialogs dialogs;
        dialogs.answerMessage(QStringLiteral("'12x'"), ui::ModalResult::Ok);
        EXPECT_THROW(customers->post(), db::Abort);
        EXPECT_THROW(customers->post(), db::Abort);
        EXPECT_TRUE(dialogs.shown().empty()) << "told in the middle of the post";
        QApplication::processEvents();
        EXPECT_TRUE(dialogs.allAnswered());
        EXPECT_EQ(dialogs.shown().size(), 1u);
    }
    EXPECT_EQ(customers->state(), db::DatasetState::Edit);
    EXPECT_TRUE(stored(QStringLiteral("Betrag"), 1).isNull());
    EXPECT_EQ(focused(), card.amount);
    EXPECT_EQ(card.amount->selectedText(), QStringLiteral("12x"));

    typeText(QStringLiteral("15"));
    customers->post();
    EXPECT_DOUBLE_EQ(stored(QStringLiteral("Betrag"), 1).toDouble(), 15);
}

// Esc takes back what was typed into the edit since it was entered,
// refused or not; with nothing typed it goes on to the form.
TEST_F(DataControls, EscapeBringsBackTheStoredValue)
{
    customers->edit();
    customers->fieldByName(QStringLiteral("Betrag")).setAsFloat(7);
    customers->post();
    CustomerCard card(*customers);
    showActive(card);
    card.amount->setFocus();
    card.amount->selectAll();
    for (const QString &typed : {QStringLiteral("1e300"), QStringLiteral("12"), QStringLiteral("12x")}) {
        SCOPED_TRACE(typed.toStdString());
        typeText(typed);
        click(Qt::Key_Escape);
        EXPECT_FALSE(card.amount->hasPendingInput());
        EXPECT_EQ(card.amount->text(), QStringLiteral("7"));
        EXPECT_DOUBLE_EQ(customers->fieldByName(QStringLiteral("Betrag")).asFloat(), 7);
        EXPECT_EQ(card.amount->selectedText(), QStringLiteral("7"));
        EXPECT_EQ(focused(), card.amount);
    }
    ScriptedDialogs dialogs;   // nothing to say
    card.setModalResult(ui::ModalResult::Ok);
    EXPECT_FALSE(card.isVisible());
    EXPECT_DOUBLE_EQ(stored(QStringLiteral("Betrag"), 1).toDouble(), 7);
}

// Text an edit refuses never traps the clerk: cancelling the form (Esc
// where it closes, the window's close button) drops that text alone, the
// edit showing again what its field holds, and the form closes as it
// always does, storing what the other edits took; OK keeps him in the edit.
TEST_F(DataControls, CancellingAFormDropsTheTextItRefusesAndNothingElse)
{
    for (const bool closeButton : {false, true}) {
        SCOPED_TRACE(closeButton ? "close button" : "Esc");
        CustomerCard card(*customers);
        card.setEscapeCloses(!closeButton);
        showActive(card);
        card.name->setFocus();
        card.name->selectAll();
        typeText(QStringLiteral("Neu"));
        card.amount->setFocus();
        typeText(QStringLiteral("1e300"));
        {
            ScriptedDialogs dialogs;
            dialogs.answerMessage(QStringLiteral("'1e300'"), ui::ModalResult::Ok);
            card.setModalResult(ui::ModalResult::Ok);
            EXPECT_TRUE(dialogs.allAnswered());
            EXPECT_TRUE(card.isVisible());
        }
        QApplication::processEvents();
        ScriptedDialogs dialogs;   // nothing to say
        if (closeButton)
            card.close();
        else
            click(Qt::Key_Escape);
        EXPECT_FALSE(card.isVisible());
        EXPECT_FALSE(card.amount->hasPendingInput());
        EXPECT_EQ(card.amount->text(), QString());
        EXPECT_EQ(customers->state(), db::DatasetState::Browse);
        EXPECT_EQ(stored(QStringLiteral("Name"), 1).toString(), QStringLiteral("Neu"));
        EXPECT_TRUE(stored(QStringLiteral("Betrag"), 1).isNull());
        QApplication::processEvents();
        EXPECT_TRUE(dialogs.shown().empty());
        customers->edit();
        customers->fieldByName(QStringLiteral("Name")).setAsString(QStringLiteral("Kunde1"));
        customers->post();
    }
}

// An edit's own check that refuses any text with an "x".
void refuseAnX(ui::DataEdit *edit)
{
    edit->addTextCheck([](const QString &text) {
        return text.contains(u'x') ? QStringLiteral("Ungültige Eingabe !") : QString();
    });
}

// Text the edit's own check refuses is kept out of the field as text that
// does not fit it: its message on leaving, the post refused, nothing stored.
TEST_F(DataControls, AnEditsOwnCheckRefusesTextAsTheFieldWould)
{
    CustomerCard card(*customers);
    refuseAnX(card.appointment);
    showActive(card);
    card.appointment->setFocus();
    typeText(QStringLiteral("1x"));
    {
        ScriptedDialogs dialogs;
        dialogs.answerMessage(QStringLiteral("Ungültige Eingabe !"), ui::ModalResult::Ok);
        click(Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(focused(), card.appointment);
        EXPECT_TRUE(dialogs.allAnswered());
    }
    EXPECT_THROW(customers->post(), db::Abort);
    EXPECT_TRUE(stored(QStringLiteral("Termin"), 1).isNull());
    {
        ScriptedDialogs dialogs;
        dialogs.answerMessage(QStringLiteral("Ungültige Eingabe !"), ui::ModalResult::Ok);
        QApplication::processEvents();
        EXPECT_TRUE(dialogs.allAnswered());
    }

    card.appointment->selectAll();
    typeText(QStringLiteral("12"));
    customers->post();
    EXPECT_EQ(stored(QStringLiteral("Termin"), 1).toString(), QStringLiteral("12"));
}

// Two edits each holding text they refuse: the focus goes back to the one
// the clerk tried to leave, once, with one message; the other keeps its
// text and says so when it is left in turn. They never take the focus
// from each other, each with its message, without end.
TEST_F(DataControls, TwoRefusingEditsDoNotTakeTheFocusFromEachOther)
{
    CustomerCard card(*customers);
    refuseAnX(card.appointment);
    showActive(card);
    card.amount->setFocus();
    typeText(QStringLiteral("12x"));
    {
        ScriptedDialogs dialogs;
        dialogs.answerMessage(QStringLiteral("12x"), ui::ModalResult::Ok);
        card.appointment->setFocus();
        typeText(QStringLiteral("1x"));
        for (int i = 0; i < 20; ++i)
            QApplication::processEvents();
        EXPECT_TRUE(dialogs.allAnswered());
        EXPECT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(focused(), card.amount);
    }
    typeText(QStringLiteral("12"));
    {
        ScriptedDialogs dialogs;
        dialogs.answerMessage(QStringLiteral("Ungültige Eingabe !"), ui::ModalResult::Ok);
        card.setModalResult(ui::ModalResult::Ok);
        QApplication::processEvents();
        EXPECT_TRUE(dialogs.allAnswered());
        EXPECT_EQ(focused(), card.appointment);
    }
    typeText(QStringLiteral("13"));
    card.setModalResult(ui::ModalResult::Ok);
    EXPECT_FALSE(card.isVisible());
    EXPECT_DOUBLE_EQ(stored(QStringLiteral("Betrag"), 1).toDouble(), 12);
    EXPECT_EQ(stored(QStringLiteral("Termin"), 1).toString(), QStringLiteral("13"));
}

TEST_F(DataControls, ADisabledSourceLeavesItsControlsEmpty)
{
    CustomerCard card(*customers);
    showActive(card);
    ASSERT_EQ(card.name->text(), QStringLiteral("Kunde1"));
    card.source.setEnabled(false);
    EXPECT_EQ(card.name->text(), QString());
    EXPECT_TRUE(card.name->isReadOnly());
    customers->next();
    EXPECT_EQ(card.name->text(), QString());
    card.source.setEnabled(true);
    EXPECT_EQ(card.name->text(), QStringLiteral("Kunde2"));
    EXPECT_FALSE(card.name->isReadOnly());
}

TEST_F(DataControls, EditMasksOfTheFormsBecomeQtMasks)
{
    struct Case { const char *old; const char *qt; bool keepLiterals; };
    const Case cases[] = {
        {"!99/99/0000;1; ", "00.00.9999; ", true},
        {"!90:00;1; ", "09:99; ", true},
        {"!99/99/0000 90:00;1;_", "00.00.9999 09:99;_", true},
        {"!00;1; ", "99; ", true},
        {"000-000;0;_", "999-999;_", false},
    };
    for (const Case &c : cases) {
        const ui::EditMask mask = ui::EditMask::fromOldMask(QString::fromUtf8(c.old));
        EXPECT_EQ(mask.inputMask, QString::fromUtf8(c.qt)) << c.old;
        EXPECT_EQ(mask.keepLiterals, c.keepLiterals) << c.old;
    }
    const ui::EditMask dropped = ui::EditMask::fromOldMask(QStringLiteral("000-000;0;_"));
    EXPECT_EQ(dropped.valueFromText(QStringLiteral("123-456")), QStringLiteral("123456"));
    EXPECT_EQ(dropped.valueFromText(QStringLiteral("-")), QString());

    CustomerCard card(*customers);
    card.appointment->setEditMask(QStringLiteral("!99/99/0000;1; "));
    showActive(card);
    card.appointment->setFocus();
    card.appointment->setCursorPosition(0);
    typeText(QStringLiteral("01022026"));
    EXPECT_EQ(customers->fieldByName(QStringLiteral("Termin")).asString(), QStringLiteral("01.02.2026"));
    card.appointment->clear();
    Q_EMIT card.appointment->textEdited(card.appointment->text());
    EXPECT_TRUE(customers->fieldByName(QStringLiteral("Termin")).isNull());

    // A mask half filled in is refused as the store refuses a bad value,
    // and never stored.
    card.appointment->setCursorPosition(0);
    typeText(QStringLiteral("0102"));
    EXPECT_TRUE(card.appointment->hasPendingInput());
    EXPECT_TRUE(customers->fieldByName(QStringLiteral("Termin")).isNull());
}

// An edit skips showing a text it already shows, but never one the clerk
// typed: whatever he typed, even back to the stored text, is replaced on
// cancel, and the next record's equal text starts without his undo steps.
TEST_F(DataControls, ADataEditShowsTheRecordAgainAfterTypingEvenWhenTheTextsAgree)
{
    database->execute(QStringLiteral("UPDATE \"Kunden\" SET \"Name\" = 'Gleich'"));
    customers->refresh();
    CustomerCard card(*customers);
    showActive(card);
    ASSERT_EQ(card.name->text(), QStringLiteral("Gleich"));
    card.name->setFocus();
    card.name->setCursorPosition(0);
    typeText(QStringLiteral("x"));
    click(Qt::Key_Backspace);
    EXPECT_EQ(card.name->text(), QStringLiteral("Gleich"));
    EXPECT_TRUE(card.name->isUndoAvailable());
    card.number->setFocus();
    customers->cancel();
    EXPECT_EQ(card.name->text(), QStringLiteral("Gleich"));
    EXPECT_FALSE(card.name->isUndoAvailable());
    customers->next();
    EXPECT_EQ(card.name->text(), QStringLiteral("Gleich"));
    EXPECT_EQ(card.number->text(), QStringLiteral("2"));
    EXPECT_FALSE(card.name->isUndoAvailable());
    EXPECT_FALSE(card.name->isModified());
}

// A number in its display pattern, also while typed in; an edit bound to no
// field keeps the text its form gives it from record to record.
TEST_F(DataControls, PatternsAndEditsOfNoField)
{
    CustomerCard card(*customers);
    showActive(card);
    card.number->setDisplayFormat(QStringLiteral("#,##0.00"));
    EXPECT_EQ(card.number->text(), QStringLiteral("1,00"));
    ui::DataEdit frei(QStringLiteral("Edit1"), &card.source, QString(), card.body());
    frei.setText(QStringLiteral("Deutschland"));
    customers->next();
    EXPECT_EQ(card.number->text(), QStringLiteral("2,00"));
    EXPECT_EQ(frei.text(), QStringLiteral("Deutschland"));
    EXPECT_TRUE(frei.isReadOnly());
}

// A click into a number in its pattern puts the cursor into the number as
// typed: digits typed behind the "0,0" of a zero make the number typed, not
// thousandths of it; leaving shows the pattern again. Text the clerk typed
// stays as it is when he clicks into it again.
TEST_F(DataControls, AClickIntoAPatternTypesTheNumberNotItsDecimals)
{
    database->execute(QStringLiteral("UPDATE \"Kunden\" SET \"Betrag\" = 0"));
    customers->refresh();
    struct Case
    {
        const char *name;
        bool tabbedInFirst;
        const char *typedBefore;   // then clicked into again
        const char *typed;
        const char *shownAfter;
        double stored;
    };
    const Case cases[] = {
        {"clicked into", false, "", "12", "12,0", 12},
        {"tabbed into, then clicked behind", true, "", "14", "14,0", 14},
        {"typed, clicked again", false, "1,5", "7", "1,6", 1.57},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CustomerCard card(*customers);
        card.amount->setDisplayFormat(QStringLiteral("0.0"));
        showActive(card);
        ASSERT_EQ(card.amount->text(), QStringLiteral("0,0"));
        const auto clickBehind = [&] {
            const QPoint inside(card.amount->width() - 4, card.amount->height() / 2);
            QMouseEvent press(QEvent::MouseButtonPress, inside, card.amount->mapToGlobal(inside), Qt::LeftButton,
                              Qt::LeftButton, Qt::NoModifier);
            card.amount->setFocus(Qt::MouseFocusReason);
            QApplication::sendEvent(card.amount, &press);
            QMouseEvent release(QEvent::MouseButtonRelease, inside, card.amount->mapToGlobal(inside), Qt::LeftButton,
                                Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(card.amount, &release);
        };
        if (c.tabbedInFirst) {
            card.name->setFocus(Qt::OtherFocusReason);
            click(Qt::Key_Tab);
            ASSERT_EQ(focused(), card.amount);
        }
        if (*c.typedBefore) {
            clickBehind();
            typeText(QString::fromUtf8(c.typedBefore));
        }
        clickBehind();
        typeText(QString::fromUtf8(c.typed));
        card.name->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(card.amount->text(), QString::fromUtf8(c.shownAfter));
        customers->post();
        EXPECT_DOUBLE_EQ(stored(QStringLiteral("Betrag"), 1).toDouble(), c.stored);
        database->execute(QStringLiteral("UPDATE \"Kunden\" SET \"Betrag\" = 0"));
        customers->refresh();
    }
}

// A click into a masked box never leaves the cursor behind its first blank:
// what is typed fills the mask from there, where digits typed behind the
// click would run off the mask's end. A click into what is filled in stays
// where it went, and so does a selection made with the mouse.
TEST_F(DataControls, AClickIntoAMaskedBoxTypesFromItsFirstBlank)
{
    struct Blank
    {
        const char *mask;
        const char *shown;
        int first;
    };
    const Blank blanks[] = {
        {"99", "  ", 0},     {"99; ", "1 ", 1},       {"99; ", "12", -1},     {"00.00.9999; ", "01.  .    ", 3},
        {"09:99; ", "  :  ", 0}, {"\\A99;_", "A1_", 2}, {">AA!aa;_", "XY_z", 2}, {"", "  ", -1},
    };
    for (const Blank &b : blanks)
        EXPECT_EQ(ui::firstBlankPosition(QString::fromUtf8(b.mask), QString::fromUtf8(b.shown)), b.first) << b.mask;

    struct Case
    {
        const char *mask;
        const char *before;   // in the box when it is clicked into
        bool clickBehind;     // or at its left edge
        const char *typed;
        const char *shown;
    };
    const Case cases[] = {
        {"!00;1; ", "", true, "26", "26"},
        {"!00;1; ", "12", false, "3", "32"},
        {"!99/99/0000;1; ", "", true, "01022026", "01.02.2026"},
        {"!99/99/0000;1; ", "01", true, "022026", "01.02.2026"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.mask) + " " + c.before);
        database->execute(QStringLiteral("UPDATE \"Kunden\" SET \"Termin\" = ?"), {QString::fromUtf8(c.before)});
        customers->refresh();
        CustomerCard card(*customers);
        card.appointment->setEditMask(QString::fromUtf8(c.mask));
        showActive(card);
        card.appointment->setFocus(Qt::MouseFocusReason);
        clickAt(card.appointment,
                QPoint(c.clickBehind ? card.appointment->width() - 4 : 2, card.appointment->height() / 2));
        typeText(QString::fromUtf8(c.typed));
        EXPECT_EQ(card.appointment->displayText(), QString::fromUtf8(c.shown));
        customers->cancel();
    }

    CustomerCard card(*customers);
    card.appointment->setEditMask(QStringLiteral("!99/99/0000;1; "));
    showActive(card);
    card.appointment->setFocus(Qt::MouseFocusReason);
    card.appointment->setSelection(6, 4);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(card.appointment->width() - 4, 4),
                        card.appointment->mapToGlobal(QPointF(card.appointment->width() - 4, 4)), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(card.appointment, &release);
    EXPECT_EQ(card.appointment->selectionStart(), 6);
}

// Text pasted or dropped into a box as the clerk does it: a number or a
// text longer than the box takes is refused with the message typed text
// gets, also one put beside text, and the box keeps what it had; what fits
// goes in, a copied cell without its line break, lines inside it made one.
TEST_F(DataControls, APasteLongerThanTheBoxIsRefusedNotCut)
{
    enum class Way { Keys, ShiftInsert, Menu, Drop };
    struct Case
    {
        const char *name;
        Way way;
        bool selectAll;
        const char *pasted;
        const char *after;   // empty: refused, the box as it was
    };
    const Case cases[] = {
        {"keys", Way::Keys, true, "1.234.567.890.123.456,78", ""},
        {"shift+insert", Way::ShiftInsert, true, "123456789012345678901", ""},
        {"menu", Way::Menu, true, "1.234.567.890.123.456,78", ""},
        {"drop", Way::Drop, false, "1.234.567.890.123.456,78", ""},
        {"beside text", Way::Keys, false, "123456789012345", ""},
        {"fits", Way::Keys, true, "1.234.567,89", "1.234.567,89"},
        {"text", Way::Menu, true, "Müller Söhne GmbH & Co. KG", ""},
        {"a cell", Way::Keys, true, "1.234,50\r\n", "1.234,50"},
        {"a cell of the whole width", Way::ShiftInsert, true, "Müller Söhne GmbH & \n", "Müller Söhne GmbH & "},
        {"a dropped cell", Way::Drop, false, "12\n", "Kunde112"},
        {"lines", Way::Menu, true, "Zeile 1\r\nZeile 2\n", "Zeile 1 Zeile 2"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CustomerCard card(*customers);
        card.name->setCaption(QStringLiteral("Name"));
        showActive(card);
        ui::DataEdit *box = card.name;
        box->setFocus(Qt::OtherFocusReason);
        if (c.selectAll)
            box->selectAll();
        else
            box->end(false);
        const QString pasted = QString::fromUtf8(c.pasted);
        QGuiApplication::clipboard()->setText(pasted);
        RecordingDialogs dialogs;
        switch (c.way) {
        case Way::Keys:
            press(Qt::Key_V, Qt::ControlModifier);
            break;
        case Way::ShiftInsert:
            press(Qt::Key_Insert, Qt::ShiftModifier);
            break;
        case Way::Menu: {
            QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(4, 4), box->mapToGlobal(QPoint(4, 4)));
            QApplication::sendEvent(box, &menuEvent);
            QMenu *menu = box->findChild<QMenu *>();
            ASSERT_NE(menu, nullptr);
            const QList<QAction *> actions = menu->actions();
            const auto paste = std::find_if(actions.begin(), actions.end(), [](const QAction *action) {
                return action->text().startsWith(QLineEdit::tr("&Paste"));
            });
            ASSERT_NE(paste, actions.end());
            (*paste)->trigger();
            menu->close();
            break;
        }
        case Way::Drop: {
            QMimeData data;
            data.setText(pasted);
            const QPointF behind(box->width() - 4, box->height() / 2.0);
            QDragEnterEvent enter(behind.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(box, &enter);
            QDropEvent drop(behind, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(box, &drop);
            break;
        }
        }
        QApplication::processEvents();
        if (*c.after) {
            EXPECT_EQ(dialogs.messages, QStringList());
            EXPECT_EQ(box->text(), QString::fromUtf8(c.after));
            customers->cancel();
            continue;
        }
        const QString whole = c.selectAll ? pasted : QStringLiteral("Kunde1") + pasted;
        EXPECT_EQ(dialogs.messages,
                  QStringList(QStringLiteral("\u201E%1\u201C passt nicht in das Feld 'Name': es nimmt höchstens 20 Zeichen.")
                                  .arg(whole)));
        EXPECT_EQ(box->text(), QStringLiteral("Kunde1"));
        EXPECT_EQ(customers->state(), db::DatasetState::Browse);
    }
}

// What a paste puts into a masked box, as the mask takes it from where it
// goes in: the characters each find their place, or the mask ends first, or
// one finds no place that takes it.
// Any one-line box of a form, bound to no field (a dialog's number, a
// grid's cell): a paste too long for it is refused naming its caption, a
// copied cell goes in without its line break.
TEST_F(DataControls, EveryOneLineBoxOfAFormChecksWhatIsPasted)
{
    ui::Form form;
    auto *layout = new QVBoxLayout(form.body());
    auto *label = new QLabel(QStringLiteral("&Code:"), form.body());
    auto *code = new QLineEdit(form.body());
    code->setMaxLength(5);
    label->setBuddy(code);
    layout->addWidget(label);
    layout->addWidget(code);
    showActive(form);
    code->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    struct Case
    {
        const char *pasted;
        const char *after;
        const char *message;
    };
    const Case cases[] = {
        {"ABCDEFG", "AB", "\u201EABCDEFG\u201C passt nicht in das Feld 'Code': es nimmt höchstens 5 Zeichen."},
        {"XYZ\r\n", "XYZ", ""},
        {"ABCDE\n", "ABCDE", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.pasted);
        code->setText(QStringLiteral("AB"));
        code->selectAll();
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
        RecordingDialogs dialogs;
        press(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(dialogs.messages.join(u'|'), QString::fromUtf8(c.message));
        EXPECT_EQ(code->text(), QString::fromUtf8(c.after));
    }
}

// A number the form writes into a box too narrow for its decimals is
// rounded to those that fit; one whose digits before the comma do not fit
// is refused, never cut; text that is no number in the general form is
// refused as ever.
TEST_F(DataControls, AWrittenNumberIsRoundedToItsBoxNeverCut)
{
    CustomerCard card(*customers);
    card.name->setCaption(QStringLiteral("Name"));
    card.name->setMaxCharacters(10);
    showActive(card);
    struct Case
    {
        const char *written;
        const char *shown;   // empty: refused, the box as it was
    };
    const Case cases[] = {
        {"1234,56789012345", "1234,56789"},
        {"0,0000002", "0,0000002"},
        {"9,99999999999", "10"},
        {"12345678901,5", ""},
        {"1.234,5678901", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.written);
        RecordingDialogs dialogs;
        const QString before = card.name->text();
        EXPECT_EQ(card.name->enterText(QString::fromUtf8(c.written)), *c.shown != 0);
        EXPECT_EQ(card.name->text(), *c.shown ? QString::fromUtf8(c.shown) : before);
        EXPECT_EQ(dialogs.messages.size(), *c.shown ? 0 : 1);
    }
    customers->cancel();
}

// A text refused as the first key of a record not yet in edit stays in its
// box, refused, whatever another box writes into the record afterwards.
TEST_F(DataControls, ARefusedFirstKeyOutlivesWhatAnotherBoxWrites)
{
    CustomerCard card(*customers);
    showActive(card);
    ASSERT_EQ(customers->state(), db::DatasetState::Browse);
    card.amount->setFocus();
    typeText(QStringLiteral("x"));
    ASSERT_TRUE(card.amount->hasPendingInput());
    card.name->enterText(QStringLiteral("Neu"));
    EXPECT_EQ(card.amount->text(), QStringLiteral("x"));
    EXPECT_TRUE(card.amount->hasPendingInput());
    RecordingDialogs dialogs;
    EXPECT_FALSE(card.amount->commit());
    EXPECT_EQ(dialogs.messages.size(), 1);
    customers->cancel();
}

TEST_F(DataControls, APasteFitsAMaskWhenEachCharacterFindsItsPlace)
{
    using ui::MaskFit;
    struct Case
    {
        const char *mask;   // as Qt has it
        int at;
        const char *pasted;
        MaskFit fit;
    };
    const Case cases[] = {
        {"99; ", 0, "12", MaskFit::Fits},
        {"99; ", 0, "123", MaskFit::TooLong},
        {"99; ", 1, "23", MaskFit::TooLong},
        {"99; ", 2, "3", MaskFit::TooLong},
        {"99; ", 0, "ab", MaskFit::NotTaken},
        {"99; ", 0, "", MaskFit::Fits},
        {"00.00.9999; ", 0, "01.02.2026", MaskFit::Fits},
        {"00.00.9999; ", 0, "01022026", MaskFit::Fits},
        {"00.00.9999; ", 0, "1.2.2026", MaskFit::Fits},
        {"00.00.9999; ", 0, "01.02.20266", MaskFit::TooLong},
        {"00.00.9999; ", 3, "02.2026", MaskFit::Fits},
        {"09:99; ", 0, "12:30", MaskFit::Fits},
        {"09:99; ", 0, "12:3x", MaskFit::NotTaken},
        {"\\A99;_", 0, "A12", MaskFit::Fits},
        {">AA!aa;_", 0, "XYzw", MaskFit::Fits},
        {">AA;_", 0, "1A", MaskFit::NotTaken},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.mask) + " " + c.pasted);
        EXPECT_EQ(ui::maskFit(QString::fromUtf8(c.mask), c.at, QString::fromUtf8(c.pasted)), c.fit);
    }
}

// A paste that does not fit a masked box is refused with the box's message,
// as a number too long for a plain box is, never cut or dropped in part:
// the box keeps its text. So it is in a masked box of no field, named by
// its label.
TEST_F(DataControls, APasteThatDoesNotFitAMaskIsRefusedNotCut)
{
    struct Case
    {
        const char *mask;
        const char *before;
        bool selectAll;       // or the cursor behind the text
        const char *pasted;
        const char *message;  // empty: taken
        const char *after;
    };
    const Case cases[] = {
        {"!00;1; ", "", true, "123", "\u201E123\u201C passt nicht in das Feld 'Monat': es nimmt höchstens 2 Zeichen.",
         "  "},
        {"!00;1; ", "12", false, "3", "\u201E123\u201C passt nicht in das Feld 'Monat': es nimmt höchstens 2 Zeichen.",
         "12"},
        {"!00;1; ", "12", true, "ab", "'ab' ist kein gültiger Wert für das Feld 'Monat'.", "12"},
        {"!00;1; ", "12", true, "07\n", "", "07"},
        {"!99/99/0000;1; ", "", true, "01.02.20266",
         "\u201E01.02.20266\u201C passt nicht in das Feld 'Monat': es nimmt höchstens 10 Zeichen.", "  .  .    "},
        {"!99/99/0000;1; ", "", true, "01.02.2026", "", "01.02.2026"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.mask) + " " + c.pasted);
        database->execute(QStringLiteral("UPDATE \"Kunden\" SET \"Termin\" = ?"), {QString::fromUtf8(c.before)});
        customers->refresh();
        CustomerCard card(*customers);
        ui::DataEdit *box = card.appointment;
        box->setEditMask(QString::fromUtf8(c.mask));
        box->setCaption(QStringLiteral("Monat"));
        showActive(card);
        box->setFocus(Qt::OtherFocusReason);
        if (c.selectAll)
            box->selectAll();
        else
            box->end(false);
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
        RecordingDialogs dialogs;
        press(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(dialogs.messages.join(u'|'), QString::fromUtf8(c.message));
        EXPECT_EQ(box->displayText(), QString::fromUtf8(c.after));
        customers->cancel();
    }

    QWidget window;
    auto *label = new QLabel(QStringLiteral("Monat:"), &window);
    auto *month = new QLineEdit(&window);
    label->setBuddy(month);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(label);
    layout->addWidget(month);
    month->setInputMask(ui::EditMask::fromOldMask(QStringLiteral("!00;1; ")).inputMask);
    ui::keepMaskedInputWhole(month);
    showActive(window);
    month->setFocus();
    month->selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("123"));
    RecordingDialogs dialogs;
    press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(dialogs.messages,
              QStringList(QStringLiteral("\u201E123\u201C passt nicht in das Feld 'Monat': es nimmt höchstens 2 Zeichen.")));
    EXPECT_EQ(month->text(), QString());
}

TEST_F(DataControls, ReadOnlyWhereTheDataCannotBeChanged)
{
    CustomerCard card(*customers);
    EXPECT_FALSE(card.name->isReadOnly());
    card.source.autoEdit = false;
    customers->refresh();
    EXPECT_TRUE(card.name->isReadOnly());
    customers->edit();
    EXPECT_FALSE(card.name->isReadOnly());
    customers->cancel();
    card.source.autoEdit = true;
    card.name->setReadOnlyControl(true);
    customers->refresh();
    EXPECT_TRUE(card.name->isReadOnly());

    // Fixed fields of the master record are marked by colour, and the forms
    // ask for it by the old numbers.
    card.name->setColor(sys::colors::activeBorder);
    EXPECT_EQ(card.name->color(), sys::colors::activeBorder);
    EXPECT_EQ(card.name->palette().color(QPalette::Base), sys::toQColor(sys::colors::activeBorder));

    customers->close();
    EXPECT_TRUE(card.amount->isReadOnly());
    EXPECT_EQ(card.amount->text(), QString());
}

TEST_F(DataControls, HotKeyOfADataEditClicksItsLookupThenReportsTheKey)
{
    CustomerCard card(*customers);
    int lookups = 0;
    QList<int> released;
    QObject::connect(card.lookup, &QAbstractButton::clicked, [&] { ++lookups; });
    QObject::connect(card.name, &ui::DataEdit::keyReleased, [&](int key) {
        released << key;
        EXPECT_EQ(lookups, 1);   // the lookup ran first
    });
    card.name->setLinkedComponent(QStringLiteral("SpeedButton1"));
    card.name->setHotKey(Qt::Key_F9);
    showActive(card);
    card.name->setFocus();
    click(Qt::Key_F9);
    EXPECT_EQ(lookups, 1);
    EXPECT_EQ(released, QList<int>{Qt::Key_F9});
}

TEST_F(DataControls, CheckBoxesWriteTheirOwnValues)
{
    db::DataSource source(customers.get());
    struct Case { const char *field; const char *checked; const char *unchecked; const char *stored; bool shown; };
    const Case cases[] = {
        {"Gesperrt", "j", "n", "n", false},
        {"Gesperrt", "J;j", "N;n", "j", true},
        {"Name", "True", "False", "False", false},
        {"Name", "True", "False", "true", true},   // compared without regard to case
        {"Name", "j", "n", "x", false},
    };
    for (const Case &c : cases) {
        customers->fieldByName(QLatin1String(c.field)).setAsString(QString::fromUtf8(c.stored));
        ui::DataCheckBox box(QStringLiteral("DBCheckBox1"), QStringLiteral("Gesperrt"), &source, QLatin1String(c.field));
        box.setValueChecked(QString::fromUtf8(c.checked));
        box.setValueUnchecked(QString::fromUtf8(c.unchecked));
        EXPECT_EQ(box.isChecked(), c.shown) << c.field << " " << c.stored;
        box.click();
        const QString written = customers->fieldByName(QLatin1String(c.field)).asString();
        const QString expected = QString::fromUtf8(c.shown ? c.unchecked : c.checked).section(QLatin1Char(';'), 0, 0);
        EXPECT_EQ(written, expected) << c.field << " " << c.stored;
        customers->cancel();
    }

    ui::DataCheckBox logical(QStringLiteral("DBCheckBox2"), QStringLiteral("Aktiv"), &source, QStringLiteral("Aktiv"));
    EXPECT_FALSE(logical.isChecked());
    logical.click();
    EXPECT_TRUE(customers->fieldByName(QStringLiteral("Aktiv")).asBoolean());
}

TEST_F(DataControls, ComboWithFixedItems)
{
    db::DataSource source(customers.get());
    ui::DataComboBox combo(QStringLiteral("DBComboBox1"), &source, QStringLiteral("Name"),
                           {QStringLiteral("Anwender"), QStringLiteral("Systemverwalter")});
    EXPECT_EQ(combo.currentIndex(), -1);   // "Kunde1" is none of the items
    combo.setCurrentIndex(1);
    Q_EMIT combo.activated(1);
    EXPECT_EQ(customers->fieldByName(QStringLiteral("Name")).asString(), QStringLiteral("Systemverwalter"));
    customers->post();
    customers->next();
    EXPECT_EQ(combo.currentIndex(), -1);
    customers->prior();
    EXPECT_EQ(combo.currentText(), QStringLiteral("Systemverwalter"));
}

TEST_F(DataControls, LookupComboShowsTheListFieldsAndStoresTheKey)
{
    auto countries = open(QStringLiteral("Laender"));
    db::DataSource source(customers.get());
    db::DataSource countrySource(countries.get());
    customers->fieldByName(QStringLiteral("Land")).setAsString(QStringLiteral("038"));

    ui::DataLookupComboBox combo;
    combo.setDataSource(&source);
    combo.setDataField(QStringLiteral("Land"));
    combo.setListSource(&countrySource);
    combo.setKeyField(QStringLiteral("Land"));
    combo.setListField(QStringLiteral("Bez;Land"));
    EXPECT_EQ(combo.currentText(), QStringLiteral("Österreich"));
    EXPECT_EQ(combo.model()->columnCount(), 2);

    Q_EMIT combo.activated(1);
    EXPECT_EQ(customers->fieldByName(QStringLiteral("Land")).asString(), QStringLiteral("017"));
    EXPECT_EQ(countries->fieldByName(QStringLiteral("Land")).asString(), QStringLiteral("004"));   // the list did not move

    // The form may order the list by name before it opens.
    int asked = 0;
    QObject::connect(&combo, &ui::DataLookupComboBox::popupAboutToShow, [&] {
        ++asked;
        countries->setIndexName(QStringLiteral("iBez"));
    });
    combo.showPopup();
    combo.hidePopup();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("Belgien"));
    EXPECT_EQ(combo.currentText(), QStringLiteral("Belgien"));
}

// A lookup list opens as wide as it is told however narrow its box, and a
// list of several columns opens wide enough to show each column whole: the
// names, and the codes beside them.
TEST_F(DataControls, ALookupListOpensAsWideAsToldAndShowsItsColumnsWhole)
{
    auto countries = open(QStringLiteral("Laender"));
    db::DataSource source(customers.get());
    db::DataSource countrySource(countries.get());
    QWidget window;
    auto *combo = new ui::DataLookupComboBox(&window);
    combo->setDataSource(&source);
    combo->setDataField(QStringLiteral("Land"));
    combo->setListSource(&countrySource);
    combo->setKeyField(QStringLiteral("Land"));
    combo->setListField(QStringLiteral("Bez;Land"));
    combo->setFixedWidth(40);
    showActive(window);
    for (const int given : {0, 240}) {
        SCOPED_TRACE(given);
        combo->setDropDownWidth(given);
        combo->showPopup();
        auto *list = qobject_cast<QTableView *>(combo->view());
        ASSERT_NE(list, nullptr);
        const QAbstractItemView *view = list;
        EXPECT_GE(list->window()->width(), given);
        int columns = 0;
        for (int column = 0; column < 2; ++column) {
            EXPECT_GE(list->columnWidth(column), view->sizeHintForColumn(column)) << column;
            columns += list->columnWidth(column);
        }
        EXPECT_LE(columns, list->viewport()->width());
        combo->hidePopup();
    }
}

TEST_F(DataControls, PicturesAndReadOnlyTexts)
{
    db::DataSource source(customers.get());
    ui::DataText amount(QStringLiteral("DBText1"), &source, QStringLiteral("Betrag"));
    customers->fieldByName(QStringLiteral("Betrag")).setAsFloat(12.5);
    EXPECT_EQ(amount.text(), QStringLiteral("12,50"));

    QImage logo(8, 4, QImage::Format_RGB32);
    logo.fill(Qt::red);
    const QString path = folder.file(QStringLiteral("logo.png"));
    ASSERT_TRUE(logo.save(path));
    sys::writeFileBytes(folder.file(QStringLiteral("kein-bild.png")), "kein Bild");

    ui::DataImage image;
    image.setDataSource(&source);
    image.setDataField(QStringLiteral("Bild"));
    EXPECT_FALSE(image.hasPicture());
    EXPECT_FALSE(image.loadFromFile(folder.file(QStringLiteral("kein-bild.png"))));
    ASSERT_TRUE(image.loadFromFile(path));
    EXPECT_TRUE(image.hasPicture());
    customers->post();
    EXPECT_FALSE(stored(QStringLiteral("Bild"), 1).toByteArray().isEmpty());
    customers->next();
    EXPECT_FALSE(image.hasPicture());
}

TEST_F(DataControls, MemoLinesKeepTheStoredLineEnds)
{
    db::DataSource source(customers.get());
    customers->fieldByName(QStringLiteral("Notiz")).setAsString(QStringLiteral("DBEdit6\r\nDBEdit12"));
    ui::DataMemo memo(QStringLiteral("DBMemo1"), &source, QStringLiteral("Notiz"));
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("DBEdit6\nDBEdit12"));
    memo.appendPlainText(QStringLiteral("DBEdit30"));
    EXPECT_EQ(customers->fieldByName(QStringLiteral("Notiz")).asString(), QStringLiteral("DBEdit6\r\nDBEdit12\r\nDBEdit30"));
}

TEST_F(DataControls, DataEditsTakeTheInputFont)
{
    CustomerCard card(*customers);
    ui::Appearance appearance;
    appearance.inputFields.font = QFont(QStringLiteral("Liberation Mono"), 13);
    ui::applyAppearance(&card, appearance, ui::LabelFont::Document);
    EXPECT_EQ(card.name->font().pointSize(), 13);
}

} // namespace
