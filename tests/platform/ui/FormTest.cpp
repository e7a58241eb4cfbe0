/*
 * Drives forms by real key, click, close and status events and checks what they do with focus,
 * buttons, modal results, hints, window width and exceptions. EntryForm gives the tests a fixed
 * set of named controls and counts the clicks on its two buttons, so a key can be followed to its
 * effect. Keys go to the focused control, so most key tests show the form and set the focus before
 * pressing. The tests on exceptions replace the process-wide exception handler and put the earlier
 * one back at their end.
 */
#include "Interaction.h"

#include "platform/sys/UnhandledException.h"
#include "platform/ui/Form.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Hints.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MainForm.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/StatusBar.h"

#include "platform/db/DatabaseError.h"
#include "support/ScriptedDialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusTipEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace interaction;

namespace {

// A small entry form: three edits, a memo, a lookup button and "OK".
class EntryForm : public ui::Form
{
public:
    EntryForm()
    {
        setObjectName(QStringLiteral("frmTest"));
        // Controls go into body(), not into the form itself, and are created in the order the
        // focus tests expect: the edits, the memo, the lookup button, OK.
        auto *layout = new QVBoxLayout(body());
        for (const char *name : {"DBEdit1", "DBEdit2", "DBEdit3"}) {
            auto *edit = new QLineEdit(body());
            edit->setObjectName(QLatin1String(name));
            layout->addWidget(edit);
        }
        memo = new QPlainTextEdit(body());
        memo->setObjectName(QStringLiteral("DBMemo1"));
        layout->addWidget(memo);
        // The first argument has to become the object name, since the hot key test links to this
        // button by "SpeedButton5".
        lookup = new ui::SpeedButton(QStringLiteral("SpeedButton5"), QStringLiteral("..."), body());
        layout->addWidget(lookup);
        label = new QLabel(QStringLiteral("Feld 8"), body());
        label->setObjectName(QStringLiteral("Label8"));
        layout->addWidget(label);
        ok = new QPushButton(QStringLiteral("&OK"), body());
        ok->setObjectName(QStringLiteral("bbtOK"));
        layout->addWidget(ok);
        QObject::connect(lookup, &QAbstractButton::clicked, [this] { ++lookups; });
        QObject::connect(ok, &QAbstractButton::clicked, [this] { ++oks; });
    }

    // Looks the edit up by name, so edit(2) is "DBEdit2"; numbers other than 1 to 3 have no edit
    // behind them.
    QLineEdit *edit(int number) const { return control<QLineEdit>(QStringLiteral("DBEdit%1").arg(number)); }

    QPlainTextEdit *memo;
    ui::SpeedButton *lookup;
    QLabel *label;
    QPushButton *ok;
    // Counters instead of flags, so a test can tell one click from two.
    int lookups = 0;
    int oks = 0;
};

TEST(FormKeys, EnterMovesToTheNextControlInTabOrder)
{
    EntryForm form;
    form.setEnterMovesFocus(true);
    // Disabled before the first Enter, so the way from edit 1 has to lead past it to edit 3.
    form.edit(2)->setEnabled(false);
    showActive(form);
    form.edit(1)->setFocus();

    click(Qt::Key_Return);
    EXPECT_EQ(focused(), form.edit(3));   // the disabled edit is skipped
    // Key_Enter is the key of the number pad, Key_Return the main one; both must move the focus.
    click(Qt::Key_Enter);
    EXPECT_EQ(focused(), form.memo);

    // A memo keeps Enter for its line breaks; a focused button is clicked.
    click(Qt::Key_Return);
    EXPECT_EQ(focused(), form.memo);
    form.ok->setFocus();
    click(Qt::Key_Return);
    EXPECT_EQ(form.oks, 1);
    // OK was clicked but has no modal result set, so the form stays open.
    EXPECT_TRUE(form.isVisible());
}

TEST(FormKeys, WithoutTheSwitchEnterNeitherMovesNorPressesAButton)
{
    EntryForm form;
    showActive(form);
    form.edit(1)->setFocus();
    click(Qt::Key_Return);
    EXPECT_EQ(focused(), form.edit(1));
    EXPECT_EQ(form.oks, 0);
    EXPECT_TRUE(form.isVisible());

    // The same key in the same edit now presses OK: Enter reaches a button only after one has been
    // named the default.
    form.setDefaultButton(form.ok);
    click(Qt::Key_Return);
    EXPECT_EQ(form.oks, 1);
}

TEST(FormKeys, EscapeClosesOnlyWhereTheFormSaysSo)
{
    EntryForm form;
    showActive(form);
    form.edit(1)->setFocus();
    click(Qt::Key_Escape);
    EXPECT_TRUE(form.isVisible());

    // Escape now clicks this button instead of closing; as the button has no result, the form
    // stays.
    form.setCancelButton(form.ok);
    click(Qt::Key_Escape);
    EXPECT_EQ(form.oks, 1);
    EXPECT_TRUE(form.isVisible());

    // Taken back first, or Escape would have both a button to click and a form to close.
    form.setCancelButton(nullptr);
    form.setEscapeCloses(true);
    click(Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.modalResult(), ui::ModalResult::Cancel);
}

TEST(FormKeys, HotKeyClicksTheLinkedButtonOnReleaseOnce)
{
    EntryForm form;
    // Given as a virtual key code here and as a Qt key in the next line; 120 has to come out as
    // F9, the key pressed below.
    ui::setHotKey(form.edit(1), ui::keyFromVirtualKey(120), QStringLiteral("SpeedButton5"));
    // Linked on purpose to a label, which cannot be clicked.
    ui::setHotKey(form.edit(2), Qt::Key_F9, QStringLiteral("Label8"));
    showActive(form);
    form.edit(1)->setFocus();

    press(Qt::Key_F9);
    EXPECT_EQ(form.lookups, 0);   // not on press
    // Holding the key repeats press and release; only the real release counts.
    press(Qt::Key_F9, Qt::NoModifier, {}, true);
    // The last argument marks an automatic repeat. The row is press, repeated press, repeated
    // release, repeated press, real release, and only the last one may count: one lookup, not two.
    release(Qt::Key_F9, true);
    press(Qt::Key_F9, Qt::NoModifier, {}, true);
    release(Qt::Key_F9);
    EXPECT_EQ(form.lookups, 1);

    // A key other than the linked one leaves the count at 1.
    click(Qt::Key_F8);
    EXPECT_EQ(form.lookups, 1);

    // A label of that name is no button; an edit without hot key does nothing.
    form.edit(2)->setFocus();
    click(Qt::Key_F9);
    form.edit(3)->setFocus();
    click(Qt::Key_F9);
    EXPECT_EQ(form.lookups, 1);
}

TEST(FormKeys, TheFormSeesKeysBeforeItsControls)
{
    EntryForm form;
    QList<int> seen;
    form.onKeyPress = [&](QKeyEvent *event) {
        seen << event->key();
        // Returning true keeps the key from the control; false lets it go on, which is why the "a"
        // arrives in the edit.
        return event->key() == Qt::Key_F6;   // the form takes F6 for itself
    };
    showActive(form);
    form.edit(1)->setFocus();
    press(Qt::Key_F6);
    press(Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    EXPECT_EQ(seen, (QList<int>{Qt::Key_F6, Qt::Key_A}));
    EXPECT_EQ(form.edit(1)->text(), QStringLiteral("a"));
}

// A window not yet activated gets a key while the focus is still in another
// window: its own form sees it once, at the window.
TEST(FormKeys, AWindowWithoutTheFocusSeesAKeySentToIt)
{
    EntryForm andere;
    showActive(andere);
    andere.edit(1)->setFocus();
    EntryForm form;
    int gesehen = 0;
    form.onKeyPress = [&](QKeyEvent *) {
        ++gesehen;
        return true;
    };
    form.show();
    // Makes sure of the starting point: showing the second form must not have drawn the focus to
    // it, or the test would take the usual way through a focused control.
    ASSERT_NE(QApplication::focusWidget()->window(), &form);
    QKeyEvent taste(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Sent straight to the window, past the focus. The count must be 1: the form may not see the
    // key once as a filter and again as the receiver.
    QApplication::sendEvent(&form, &taste);
    EXPECT_EQ(gesehen, 1);
}

TEST(FormClosing, ButtonsCloseWithTheirModalResult)
{
    const int results[] = {ui::ModalResult::Ok, ui::ModalResult::Cancel, ui::ModalResult::Abort, ui::ModalResult::Correct};
    for (int result : results) {
        EntryForm form;
        form.setButtonResult(form.ok, result);
        // Queued before showModal, which blocks until the button has closed the form. With the
        // button as context the click is dropped if the button no longer exists.
        QTimer::singleShot(0, form.ok, &QAbstractButton::click);
        EXPECT_EQ(form.showModal(), result);
    }
    // Pins the number itself, as the loop above would pass with whatever value Correct had.
    EXPECT_EQ(ui::ModalResult::Correct, 4);
}

TEST(FormClosing, CloseQueryCanRefuseAndTheCloseButtonCancels)
{
    EntryForm form;
    bool allow = false;
    int queries = 0;
    QList<int> closedWith;
    form.onCloseQuery = [&] {
        ++queries;
        return allow;
    };
    form.onClose = [&](int result) { closedWith << result; };
    showActive(form);

    // Setting a result tries to close the form and so asks the query, as close() does; that makes
    // the two queries counted below.
    form.setModalResult(ui::ModalResult::Ok);
    EXPECT_TRUE(form.isVisible());
    form.close();   // the window's close button
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(queries, 2);

    allow = true;
    form.close();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.modalResult(), ui::ModalResult::Cancel);
    // One entry only: the refused attempts must not run onClose, and the earlier Ok must not
    // remain as the result.
    EXPECT_EQ(closedWith, QList<int>{ui::ModalResult::Cancel});
}

TEST(FormClosing, AnExceptionInTheCloseQueryIsReportedAndTheFormStays)
{
    std::vector<sys::ExceptionReport> reports;
    // The handler holds a reference to the local reports, so the previous one has to be back
    // before the test ends.
    const auto previous = sys::setExceptionHandler([&](const sys::ExceptionReport &r) { reports.push_back(r); });
    EntryForm form;
    showActive(form);
    form.onCloseQuery = [] () -> bool { throw db::DatabaseError(QStringLiteral("Tabelle gesperrt")); };
    form.setModalResult(ui::ModalResult::Ok);
    // A query that throws counts as a refusal, so the form is still open.
    EXPECT_TRUE(form.isVisible());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].message, QStringLiteral("Tabelle gesperrt"));

    // A quiet abort says nothing.
    form.onCloseQuery = [] () -> bool { throw db::Abort(); };
    form.setModalResult(ui::ModalResult::Ok);
    // Still the one report from before: Abort stops the close without adding another.
    EXPECT_EQ(reports.size(), 1u);
    sys::setExceptionHandler(previous);
}

// A check of the close that meets a store lost for the rest of the run
// (its read fails so): said once, however the form closes, and the form
// closes, its own close work done; a second form and a slot meeting the same
// store's loss say nothing more. Nothing goes to the error report.
TEST(FormClosing, ACloseMeetingALostStoreSaysItOnceAndLeaves)
{
    std::vector<sys::ExceptionReport> reports;
    const auto previous = sys::setExceptionHandler([&](const sys::ExceptionReport &r) { reports.push_back(r); });
    const QString lost = QStringLiteral("Die Datenbank ist nicht erreichbar. Bitte das Programm beenden und neu starten.");
    struct Way
    {
        const char *name;
        std::function<void(ui::Form &)> close;
    };
    const Way ways[] = {
        {"Schließen", [](ui::Form &form) { form.setModalResult(ui::ModalResult::Cancel); }},
        {"OK", [](ui::Form &form) { form.setModalResult(ui::ModalResult::Ok); }},
        {"the window's close", [](ui::Form &form) { form.close(); }},
    };
    // Each way gets a store name of its own, "store 1" to "store 3". The loss is told once for
    // each store, so with a shared name the second way would show nothing and leave its answer
    // unused.
    int store = 0;
    for (const Way &way : ways) {
        SCOPED_TRACE(way.name);
        const QString name = QStringLiteral("store %1").arg(++store);
        const auto read = [&]() -> bool { throw db::ConnectionLostError(lost, {}, {}, name); };
        ScriptedDialogs dialogs;
        // A single answer for two forms, the main window and the button: a second message would
        // find none and fail the test.
        dialogs.answerMessage(lost, ui::ModalResult::Ok);
        int closed = 0;
        for (int form = 0; form < 2; ++form) {
            EntryForm entry;
            entry.onCloseQuery = read;
            entry.onClose = [&](int result) {
                // Also for the way that sets Ok: a close that met the loss ends as Cancel, since
                // its check could not be made.
                EXPECT_EQ(result, ui::ModalResult::Cancel);
                ++closed;
            };
            showActive(entry);
            way.close(entry);
            EXPECT_FALSE(entry.isVisible());
        }
        ui::MainForm mainWindow;
        mainWindow.onCloseQuery = read;
        showActive(mainWindow);
        mainWindow.close();
        EXPECT_FALSE(mainWindow.isVisible());
        QPushButton button;
        // The slot meets the same store after the windows did, so the guard and the closing forms
        // have to share what was already told.
        QObject::connect(&button, &QPushButton::clicked, ui::guarded([&] { read(); }));
        button.click();
        // Counts the two entry forms; the main window has no onClose here and is checked by its
        // visibility.
        EXPECT_EQ(closed, 2);
        EXPECT_TRUE(dialogs.allAnswered());
        EXPECT_EQ(dialogs.shown().size(), 1u);
    }
    EXPECT_TRUE(reports.empty());
    sys::setExceptionHandler(previous);
}

TEST(FormClosing, TheMainWindowAsksBeforeItCloses)
{
    ui::MainForm mainWindow;
    bool allow = false;
    int closed = 0;
    mainWindow.onCloseQuery = [&] { return allow; };
    mainWindow.onClose = [&] { ++closed; };
    showActive(mainWindow);
    mainWindow.close();
    EXPECT_TRUE(mainWindow.isVisible());
    // onClose belongs to a close that happens, so a refused one must not run it.
    EXPECT_EQ(closed, 0);
    allow = true;
    mainWindow.close();
    EXPECT_FALSE(mainWindow.isVisible());
    EXPECT_EQ(closed, 1);
}

TEST(FormHints, EnteringAControlShowsItsHintAndLeavingClearsIt)
{
    EntryForm form;
    ui::setEnterHint(form.edit(1), QStringLiteral("8 Empfänger - (hier besteht eine Übernahmemöglichkeit)"));
    ui::setEnterHint(form.edit(2), QStringLiteral("7 Bezugsnummer"));
    form.statusBar()->setPanels({450, 150});
    // Panel 1 holds text of the form's own; the hints may write only to panel 0.
    form.statusBar()->setPanelText(1, QStringLiteral("BelegNr: 17"));
    showActive(form);

    form.edit(1)->setFocus();
    EXPECT_EQ(form.statusBar()->panelText(0), QStringLiteral("8 Empfänger - (hier besteht eine Übernahmemöglichkeit)"));
    form.edit(2)->setFocus();
    EXPECT_EQ(form.statusBar()->panelText(0), QStringLiteral("7 Bezugsnummer"));
    form.edit(3)->setFocus();
    // Edit 3 has no hint, so entering it must clear the one left by edit 2.
    EXPECT_EQ(form.statusBar()->panelText(0), QString());
    EXPECT_EQ(form.statusBar()->panelText(1), QStringLiteral("BelegNr: 17"));
}

TEST(FormHints, AutomaticHintsGoToPanelZeroWhileSwitchedOn)
{
    ui::MainForm mainWindow;
    mainWindow.statusBar()->setPanels({450, 150});
    mainWindow.statusBar()->setAutoHint(true);
    EntryForm withBar;
    withBar.statusBar()->setAutoHint(true);
    EntryForm withoutBar;

    // Sends the event a widget gets when the mouse enters it and it has a status tip, so no real
    // pointer is needed.
    auto hover = [](QWidget *over, const QString &hint) {
        QStatusTipEvent tip(hint);
        QApplication::sendEvent(over, &tip);
    };
    // The bar splits the hint: "Suchen" becomes the tool tip and "Kunden suchen" the status tip.
    ui::setHint(withBar.lookup, QStringLiteral("Suchen|Kunden suchen"));
    EXPECT_EQ(withBar.lookup->toolTip(), QStringLiteral("Suchen"));
    hover(withBar.lookup, withBar.lookup->statusTip());
    EXPECT_EQ(withBar.statusBar()->panelText(0), QStringLiteral("Kunden suchen"));

    // A form without a bar of its own shows its hints in the main window's.
    hover(withoutBar.ok, QStringLiteral("Übernehmen"));
    EXPECT_EQ(mainWindow.statusBar()->panelText(0), QStringLiteral("Übernehmen"));

    // Switched off, the bar ignores both hovers below and keeps the text it last showed, rather
    // than going empty.
    mainWindow.statusBar()->setAutoHint(false);
    hover(withoutBar.ok, QStringLiteral("Abbrechen"));
    hover(&mainWindow, QStringLiteral("Dienste"));
    EXPECT_EQ(mainWindow.statusBar()->panelText(0), QStringLiteral("Übernehmen"));
    mainWindow.statusBar()->setAutoHint(true);
    hover(&mainWindow, QStringLiteral("Dienste"));
    EXPECT_EQ(mainWindow.statusBar()->panelText(0), QStringLiteral("Dienste"));
}

// The title widens a window, but a window narrower than its content stays
// as wide as the content: a short title does not let it shrink below it.
TEST(FormSize, TheWindowKeepsTheWidthOfItsTitleAndOfItsContent)
{
    struct Fall
    {
        QString titel;
        int inhalt;   // the content's minimum width
    };
    // One case for each side: content of 700 pixels under a short title, then a title of 60
    // letters over content of only 100.
    for (const Fall &fall : {Fall{QStringLiteral("Druck"), 700}, Fall{QString(60, u'T'), 100}}) {
        SCOPED_TRACE(fall.titel.toStdString());
        ui::Form form;
        form.setWindowTitle(fall.titel);
        auto *layout = new QVBoxLayout(form.body());
        auto *breit = new QWidget(form.body());
        breit->setMinimumWidth(fall.inhalt);
        layout->addWidget(breit);
        form.show();
        QApplication::processEvents();
        // Far below either width, so whatever width remains is the one the form insists on.
        form.resize(10, form.height());
        QApplication::processEvents();
        // The width is measured in bold, as the expectation is for a title drawn that way.
        QFont titelschrift = QApplication::font();
        titelschrift.setBold(true);
        EXPECT_GE(form.width(), QFontMetrics(titelschrift).horizontalAdvance(fall.titel) + 120);
        EXPECT_GE(breit->width(), fall.inhalt);
        // The content could have its full width and still stick out of the window, so its place
        // inside the form is checked too.
        EXPECT_TRUE(form.rect().contains(QRect(breit->mapTo(&form, QPoint(0, 0)), breit->size())));
    }
}

// A control narrowed while its form is being built, after the title is
// set, narrows the window: the title fixes nothing of the content before
// the form shows.
TEST(FormSize, ContentNarrowedWhileTheFormIsBuiltNarrowsTheWindow)
{
    ui::Form form;
    auto *layout = new QVBoxLayout(form.body());
    auto *gitter = new QWidget(form.body());
    // Wide while the title is set, narrow afterwards: a minimum width worked out at setWindowTitle
    // would keep the 1500.
    gitter->setMinimumWidth(1500);
    layout->addWidget(gitter);
    form.setWindowTitle(QStringLiteral("Druck"));
    gitter->setMinimumWidth(300);
    form.show();
    QApplication::processEvents();
    // The bound of 1000 lies between the two widths, so it tells them apart without relying on
    // exact margins.
    EXPECT_LT(form.minimumWidth(), 1000);
    form.resize(10, form.height());
    QApplication::processEvents();
    EXPECT_LT(form.width(), 1000);
}

TEST(FormLookup, ControlsAreFoundByName)
{
    EntryForm form;
    EXPECT_EQ(form.control<QLineEdit>(QStringLiteral("DBEdit2")), form.edit(2));
    // The name exists but belongs to a QLineEdit; a lookup with the wrong type gives null rather
    // than a wrongly cast pointer.
    EXPECT_EQ(form.control<QPushButton>(QStringLiteral("DBEdit2")), nullptr);
    EXPECT_EQ(ui::FormCore::of(form.edit(3)), &form);
}

TEST(Guard, SlotExceptionsReachTheErrorHookAndWorkGoesOn)
{
    std::vector<sys::ExceptionReport> reports;
    const auto previous = sys::setExceptionHandler([&](const sys::ExceptionReport &r) { reports.push_back(r); });
    QPushButton button;
    int after = 0;
    // The second argument names the place and comes back as the report's context.
    QObject::connect(&button, &QPushButton::clicked, ui::guarded([] { throw std::runtime_error("Fehler im Handler"); }, QStringLiteral("bbtNeuClick")));
    // Qt calls slots in the order they were connected, so this one runs after the throwing one and
    // shows that the exception did not stop the signal. It takes clicked's bool, the others do
    // not; guarded accepts both.
    QObject::connect(&button, &QPushButton::clicked, ui::guarded([&](bool) { ++after; }));
    QObject::connect(&button, &QPushButton::clicked, ui::guarded([] { throw db::Abort(); }));
    button.click();
    // One report for two throwing slots, since Abort is silent.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].message, QStringLiteral("Fehler im Handler"));
    EXPECT_EQ(reports[0].context, QStringLiteral("bbtNeuClick"));
    EXPECT_EQ(after, 1);
    sys::setExceptionHandler(previous);
}

// Another workstation holding the record is no fault of the program, nor is
// a store lost for the rest of the run (its file replaced, the server's
// session ended): the clerk reads the refusal as a plain error, never the
// error report.
TEST(Guard, ALockRefusalOrALostStoreIsAPlainMessageNotAnErrorReport)
{
    std::vector<sys::ExceptionReport> reports;
    const auto previous = sys::setExceptionHandler([&](const sys::ExceptionReport &r) { reports.push_back(r); });
    const QString held = QStringLiteral("Der Datensatz wird gerade von einem anderen Arbeitsplatz bearbeitet.");
    const QString lost = QStringLiteral("Die Datenbank ist nicht erreichbar: Der Datenbankserver hat die Verbindung "
                                        "beendet. Bitte das Programm beenden und neu starten.");
    // The last two errors name no store and share their text, yet each must bring its own message.
    const std::pair<QString, std::function<void()>> cases[] = {
        {held, [&] { throw db::LockError(held); }},
        {lost, [&] { throw db::ConnectionLostError(lost); }},
        {lost, [&] { throw db::StoreLostError(lost); }},
    };
    for (const auto &[refusal, refuse] : cases) {
        // A new script for each case, so an answer or a shown message cannot carry over to the
        // next.
        ScriptedDialogs dialogs;
        dialogs.answerMessage(refusal, ui::ModalResult::Ok);
        QPushButton button;
        QObject::connect(&button, &QPushButton::clicked, ui::guarded(refuse));
        button.click();
        EXPECT_TRUE(dialogs.allAnswered());
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.shown()[0].text, refusal);
        EXPECT_EQ(dialogs.shown()[0].type, ui::MessageType::Error);
    }
    // Checked after the loop, for the cases together: none may have reached the exception handler.
    EXPECT_TRUE(reports.empty());
    sys::setExceptionHandler(previous);
}

} // namespace
