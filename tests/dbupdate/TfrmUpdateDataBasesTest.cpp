/*
 * Runs the update dialog and the start-up hook RunDatabaseUpdate against a SQLite store, with the
 * list of changes in "Aenderung.txt" in a separate program folder. The list written by SetUp adds
 * one field to S_KUNDEN, so five fields afterwards mean that the update ran and four that it did
 * not. Dialog tests work on the open store and click the start button themselves. Hook tests close
 * the store first, pass only the two paths, and reopen it to look at the result.
 */
#include "support/PressKey.h"
#include "support/RecordingDialogs.h"
#include "TestStore.h"

#include "dbupdate/RunDatabaseUpdate.h"
#include "dbupdate/TfrmUpdateDataBases.h"

#include "platform/db/DatabaseError.h"
#include "platform/sys/Files.h"
#include "platform/sys/IntervalTimer.h"
#include "platform/sys/TextFile.h"
#include "platform/ui/ModalResult.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

using dbupdate::TfrmUpdateDataBases;

namespace {

class UpdateDialog : public testing::Test
{
protected:
    void SetUp() override
    {
        store.db().createTable(kundenTabelle());
        store.fill(QStringLiteral("S_KUNDEN"), 2);
        // One row per change: "N" adds the named field to the table, "A" in a later test alters an
        // existing one.
        sys::writeTextLines(sys::joinPath(program.path(), QStringLiteral("Aenderung.txt")),
                            {QStringLiteral("1,\"N\",\"Fax\",30,1,\"S_KUNDEN\",0")}, sys::CodePage::Windows1252);
    }

    static void pressCtrlAltShiftF12(QWidget *target)
    {
        pressKey(target, Qt::Key_F12, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    }

    // RunDatabaseUpdate throws when S_WARENN is missing, so tests that want to reach the dialog
    // create it first. It starts without indexes, which lets a test count those the hook builds.
    void goodsTable()
    {
        using namespace Qt::StringLiterals;
        using enum db::FieldType;
        store.db().createTable({
            .name = u"S_WARENN"_s,
            .fields = {
                {u"waren"_s, Alpha, 40},
                {u"bez1"_s, Alpha, 40},
                {u"bez2"_s, Alpha, 40},
                {u"bez3"_s, Alpha, 40},
                {u"bez4"_s, Alpha, 40},
                {u"bez5"_s, Alpha, 40},
                {u"Land"_s, Alpha, 40},
            },
        });
    }

    // Clicks "&Starte Update" as soon as the modal dialog is up.
    static void startTheRunOnceShown()
    {
        // Must be set up before the hook is called, because the hook returns only after its dialog
        // has closed. The timer fires once the event loop runs; if the active modal window is not
        // the update dialog, nothing is clicked.
        QTimer::singleShot(0, [] {
            if (auto *dialog = qobject_cast<TfrmUpdateDataBases *>(QApplication::activeModalWidget()))
                dialog->control<QPushButton>(QStringLiteral("bbtStarten"))->click();
        });
    }

    TestStore store;
    // Kept apart from the data folder in the store, as the list is looked up under the program
    // path.
    TempFolder program;
    RecordingDialogs dialogs;
};

TEST_F(UpdateDialog, ClosesBeforeTheRunOnlyByTheKeyCombination)
{
    TfrmUpdateDataBases dialog(store.db(), program.path());
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Update"));
    dialog.close();
    EXPECT_TRUE(dialog.isVisible());
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // sendEvent delivers the key before it returns, so the next line already sees the effect.
    QApplication::sendEvent(&dialog, &escape);
    EXPECT_TRUE(dialog.isVisible());

    pressCtrlAltShiftF12(&dialog);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), ui::ModalResult::Cancel);
    EXPECT_EQ(store.db().tableDef(QStringLiteral("S_KUNDEN")).fields.size(), 4);
}

TEST_F(UpdateDialog, TheRunClosesWithOkWhenNothingFailed)
{
    TfrmUpdateDataBases dialog(store.db(), program.path());
    dialog.show();
    // The click carries out the whole run before it returns; no waiting is needed before the
    // checks.
    dialog.control<QPushButton>(QStringLiteral("bbtStarten"))->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), ui::ModalResult::Ok);
    // The label keeps the text of the last row worked on.
    EXPECT_EQ(dialog.control<QLabel>(QStringLiteral("lblBearbeite"))->text(),
              QStringLiteral("Bearbeite Feld 1 von 1 in S_KUNDEN.DB"));
    EXPECT_EQ(store.db().tableDef(QStringLiteral("S_KUNDEN")).fields.size(), 5);
}

TEST_F(UpdateDialog, TheKeyCombinationDuringTheRunGivesWayToTheRunsResult)
{
    TfrmUpdateDataBases dialog(store.db(), program.path());
    dialog.show();
    // Called by the update while it is running. The same keys that end an idle dialog with Cancel
    // must neither stop the run nor replace its result.
    dialog.update().onZwischendurch = [&] { pressCtrlAltShiftF12(&dialog); };
    dialog.control<QPushButton>(QStringLiteral("bbtStarten"))->click();
    EXPECT_EQ(dialog.result(), ui::ModalResult::Ok);
    EXPECT_EQ(store.db().tableDef(QStringLiteral("S_KUNDEN")).fields.size(), 5);
}

TEST_F(UpdateDialog, TicksDuringTheRunShowElapsedAndRemainingTime)
{
    // Replaces the single row from SetUp: a remaining time can only be estimated when a row is
    // still to come.
    sys::writeTextLines(sys::joinPath(program.path(), QStringLiteral("Aenderung.txt")),
                        {QStringLiteral("1,\"N\",\"Fax\",30,1,\"S_KUNDEN\",0"),
                         QStringLiteral("2,\"N\",\"Plz\",5,1,\"S_KUNDEN\",0")},
                        sys::CodePage::Windows1252);
    TfrmUpdateDataBases dialog(store.db(), program.path());
    auto *timer = dialog.findChild<sys::IntervalTimer *>(QStringLiteral("MMTimer1"));
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 1000u);
    EXPECT_FALSE(timer->isEnabled());
    auto *elapsed = dialog.control<QLabel>(QStringLiteral("Label1"));
    auto *remaining = dialog.control<QLabel>(QStringLiteral("Label2"));
    // Until the run starts, the two labels for the times carry the explanation to the user.
    EXPECT_EQ(elapsed->text(), QStringLiteral("Damit das Programm einwandtfrei läuft,muß ein"));
    EXPECT_EQ(remaining->text(), QStringLiteral("Datenbankupdate durchgeführt werden."));

    dialog.show();
    bool first = true;
    dialog.update().onZwischendurch = [&] {
        // The callback may come again later in the run; further ticks then would belong to another
        // state of progress than the one checked here.
        if (!first)
            return;
        first = false;
        EXPECT_TRUE(timer->isEnabled());
        // 75 s for the first of two rows: as long again to go.
        for (int i = 0; i < 75; ++i)
            emit timer->timeout(0);
        // Each tick stands for one interval of 1000 ms, so 75 emitted ticks make 1 minute 15
        // seconds without any real waiting.
        EXPECT_EQ(elapsed->text(), QStringLiteral("Verstrichene Zeit 00:01:15"));
        EXPECT_EQ(remaining->text(), QStringLiteral("Verbleibende Zeit 00:01:15"));
    };
    dialog.control<QPushButton>(QStringLiteral("bbtStarten"))->click();
    // Proves that the callback ran at all; otherwise the checks inside it would have been skipped
    // unnoticed.
    EXPECT_FALSE(first);
    EXPECT_FALSE(timer->isEnabled());
    EXPECT_EQ(dialog.result(), ui::ModalResult::Ok);
}

TEST_F(UpdateDialog, StartUpHookRebuildsTheGoodsIndexesAndRunsTheDialog)
{
    goodsTable();
    store.db().close();

    startTheRunOnceShown();
    EXPECT_TRUE(dbupdate::RunDatabaseUpdate(program.path(), store.data.path()));

    store.db().open();
    // The table was created with no index, so all four come from the hook.
    EXPECT_EQ(store.db().tableDef(QStringLiteral("S_WARENN")).indexes.size(), 4);
    EXPECT_EQ(store.db().tableDef(QStringLiteral("S_KUNDEN")).fields.size(), 5);
}

TEST_F(UpdateDialog, StartUpHookStopsWhenTheGoodsTableIsMissing)
{
    store.db().close();
    // No click is prepared, because the hook has to give up before its dialog appears. The
    // unchanged S_KUNDEN confirms that the list was not worked through.
    EXPECT_THROW(dbupdate::RunDatabaseUpdate(program.path(), store.data.path()), db::DatabaseError);
    store.db().open();
    EXPECT_EQ(store.db().tableDef(QStringLiteral("S_KUNDEN")).fields.size(), 4);
}

// A row that fails gives false, so the start-up keeps "Aenderung.txt" and
// the next start offers the update again; once the cause is gone it passes.
TEST_F(UpdateDialog, StartUpHookReportsFailureSoTheUpdateIsOfferedAgain)
{
    goodsTable();
    // Keyed on text: cut to one character, "10" and "11" become one key.
    store.db().createTable({
        .name = QStringLiteral("S_ARTIK"),
        .fields = {{QStringLiteral("Nr"), db::FieldType::Alpha, 10}},
        .primaryKey = {QStringLiteral("Nr")},
    });
    store.db().execute(QStringLiteral("INSERT INTO \"S_ARTIK\" (\"Nr\") VALUES ('10'), ('11')"));
    // The first row cuts the key to one character and fails; the second is independent of it and
    // must still be carried out.
    sys::writeTextLines(sys::joinPath(program.path(), QStringLiteral("Aenderung.txt")),
                        {QStringLiteral("1,\"A\",\"Nr\",1,1,\"S_ARTIK\",0"),
                         QStringLiteral("2,\"N\",\"Fax\",30,1,\"S_KUNDEN\",0")},
                        sys::CodePage::Windows1252);
    store.db().close();

    startTheRunOnceShown();
    EXPECT_FALSE(dbupdate::RunDatabaseUpdate(program.path(), store.data.path()));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith(QStringLiteral("Beim Updaten der Datenbanken wurden 1 Fehler")));

    store.db().open();
    EXPECT_EQ(store.db().tableDef(QStringLiteral("S_ARTIK")).fields[0].size, 10);
    EXPECT_EQ(store.db().tableDef(QStringLiteral("S_KUNDEN")).fields.size(), 5);
    // With '11' gone, '10' shortened to '1' is unique and the first row can succeed.
    store.db().execute(QStringLiteral("DELETE FROM \"S_ARTIK\" WHERE \"Nr\" = '11'"));
    store.db().close();

    startTheRunOnceShown();
    // Works through the same list again. Fax already exists from the first run, so repeating an
    // "N" row must count neither as an error nor as a second field.
    EXPECT_TRUE(dbupdate::RunDatabaseUpdate(program.path(), store.data.path()));
    store.db().open();
    EXPECT_EQ(store.db().tableDef(QStringLiteral("S_ARTIK")).fields[0].size, 1);
    EXPECT_EQ(store.db().tableDef(QStringLiteral("S_KUNDEN")).fields.size(), 5);
}

} // namespace
