/*
 * Tests the message boxes, input boxes and folder chooser, first answered from a script, then as
 * real modal windows. With ScriptedDialogs a test lists its answers, calls the ui functions and
 * looks at what was shown; a dialog without an answer, or an answer without a dialog, fails it. A
 * real box blocks its caller in an event loop of its own, so a timer is queued before the box
 * opens, and its callback finds the active modal widget and works it. The folder tests use real
 * temporary folders, because the tree fills from the file system while events run.
 */
#include "Interaction.h"

#include "platform/sys/Files.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FolderDialog.h"
#include "platform/ui/StandardDialogs.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTextEdit>
#include <QTreeView>
#include <QTimer>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <cstdlib>

namespace {

TEST(ScriptedDialogs, AnswerAConfirmationFromTheScript)
{
    ScriptedDialogs script;
    // An answer is found by a part of the message: "wirklich beenden" has to serve the longer
    // question asked below.
    script.answerMessage(QStringLiteral("Datensatz löschen?"), ui::ModalResult::Ok)
        .answerMessage(QStringLiteral("wirklich beenden"), ui::ModalResult::No);

    EXPECT_EQ(ui::messageDlg(QStringLiteral("Datensatz löschen?"), ui::MessageType::Confirmation, ui::Buttons::OkCancel),
              ui::ModalResult::Ok);
    EXPECT_FALSE(ui::confirm(QStringLiteral("Möchten Sie das Programm wirklich beenden ?")));

    // ASSERT and not EXPECT, since the next lines index both entries.
    ASSERT_EQ(script.shown().size(), 2u);
    // The call gave no caption, so this one comes from the message type.
    EXPECT_EQ(script.shown()[0].caption, QStringLiteral("Bestätigen"));
    EXPECT_EQ(script.shown()[1].type, ui::MessageType::Confirmation);
    EXPECT_TRUE(script.allAnswered());
}

TEST(ScriptedDialogs, InputBoxesAndQueries)
{
    ScriptedDialogs script;
    // Input answers go by the prompt, not the caption: "Anzahl" meets "Anzahl der Blätter". A
    // nullopt stands for the clerk cancelling the box.
    script.answerInput(QStringLiteral("Übernehmen oder Ändern"), QStringLiteral("4711"))
        .answerInput(QStringLiteral("Anzahl"), std::nullopt);

    EXPECT_EQ(ui::inputBox(QStringLiteral("Belegnummmer !"), QStringLiteral("Übernehmen oder Ändern"), QStringLiteral("17")),
              QStringLiteral("4711"));
    QString sheets = QStringLiteral("2");
    EXPECT_FALSE(ui::inputQuery(QStringLiteral("Leerblätter"), QStringLiteral("Anzahl der Blätter"), sheets));
    // A cancelled query returns false and must leave the caller's variable alone, so the "2" it
    // came with is still there.
    EXPECT_EQ(sheets, QStringLiteral("2"));
}

TEST(ScriptedDialogs, ADialogNobodyExpectedFailsTheTestWithItsText)
{
    // The macro swallows the failure raised inside and passes only if there was exactly one and
    // its text contains the string given last. The script lives inside the block, so whatever its
    // end reports is caught too.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs script;
            ui::showError(QStringLiteral("Daten konnten nicht gespeichert werden!"));
        },
        "Daten konnten nicht gespeichert werden!");

    // The prepared answer does not fit the warning. As exactly one failure is allowed, the answer
    // left over must not be reported on top of the unexpected dialog.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs script;
            script.answerMessage(QStringLiteral("Datensatz löschen?"), ui::ModalResult::Ok);
            ui::showWarning(QStringLiteral("Es wurde kein Drucker ausgewählt!"));
        },
        "Es wurde kein Drucker ausgewählt!");

    // No dialog is opened here: the failure comes when the script goes out of scope with an answer
    // nobody asked for, and it names that answer.
    EXPECT_NONFATAL_FAILURE({ ScriptedDialogs script; script.answerMessage(QStringLiteral("nie"), ui::ModalResult::Ok); },
                            "nie");

    // The text fits, but an information box offers no Yes, so the script has to refuse an answer
    // the clerk could not have given.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs script;
            script.answerMessage(QStringLiteral("Hinweis"), ui::ModalResult::Yes);
            ui::showInformation(QStringLiteral("Hinweis"));
        },
        "keine Schaltfläche");
}

TEST(ScriptedDialogs, OkInAFolderTheChooserRefusesFails)
{
    TempFolder data;
    // An empty file is enough, as the predicate below asks only whether it exists.
    sys::writeFileBytes(data.file(QStringLiteral("Rechnung.DB")), "");
    const auto holdsInvoices = [](const QString &path) { return sys::fileExists(sys::joinPath(path, QStringLiteral("Rechnung.DB"))); };

    ScriptedDialogs script;
    script.answerFolder(data.path());
    // The scripted chooser has to run the request's predicate on the scripted folder; here
    // Rechnung.DB lies in it, so the answer is accepted.
    const ui::FolderResult chosen = ui::dialogs().chooseFolder({QStringLiteral("Pfad der Datenbanken auswählen!"), {}, holdsInvoices});
    EXPECT_TRUE(chosen.accepted);
    EXPECT_EQ(chosen.path, data.path());

    // The folder does not exist, so the predicate is false and the script reports "gesperrt". The
    // EXPECT_FALSE inside must hold as well, or a second failure would break the count of one.
    // This macro, unlike its fatal sister, may use locals such as holdsInvoices.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs inner;
            inner.answerFolder(QDir::tempPath() + QStringLiteral("/gibt-es-nicht"));
            EXPECT_FALSE(ui::dialogs().chooseFolder({QStringLiteral("Pfad"), {}, holdsInvoices}).accepted);
        },
        "gesperrt");
}

// Clicks the button with this text in the message box once it is open.
void clickInMessageBox(const QString &buttonText, QString *seenCaption = nullptr)
{
    // Everything is captured by value, because this function has returned before the timer fires.
    // The QString behind seenCaption must live until then; the callers keep it in a local that
    // outlasts the blocking message call.
    QTimer::singleShot(0, [=] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // A failed ASSERT leaves only this callback, not the test that queued it.
        ASSERT_NE(box, nullptr);
        if (seenCaption)
            *seenCaption = box->windowTitle();
        for (QAbstractButton *button : box->buttons()) {
            // The comparison is with the raw text, so a mnemonic's ampersand belongs to it:
            // "&Nein", not "Nein".
            if (button->text() == buttonText) {
                button->click();
                return;
            }
        }
        // Without the reject the box would stay open and message() would never return, so a wrong
        // label would hang the run instead of failing it.
        ADD_FAILURE() << "keine Schaltfläche " << buttonText.toStdString();
        box->reject();
    });
}

TEST(StandardDialogs, MessageBoxesHaveGermanButtonsAndTheOldResults)
{
    ui::StandardDialogs standard;
    QString caption;
    // Queued before the call that opens the box: message() returns only after the box is closed,
    // so a click queued after it would come too late.
    clickInMessageBox(QStringLiteral("&Nein"), &caption);
    EXPECT_EQ(standard.message({ui::MessageType::Confirmation, QStringLiteral("Jetzt Beenden?"), {}, ui::Buttons::YesNoCancel}),
              ui::ModalResult::No);
    EXPECT_EQ(caption, QStringLiteral("Bestätigen"));

    clickInMessageBox(QStringLiteral("Abbrechen"));
    EXPECT_EQ(standard.message({ui::MessageType::Warning, QStringLiteral("Datensatz löschen?"), {}, ui::Buttons::OkCancel}),
              ui::ModalResult::Cancel);

    // Closing the box without a button is its cancel.
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    // This box has only Yes and No, so closing it has to count as No, the refusing answer, and not
    // as a Cancel it never offered.
    EXPECT_EQ(standard.message({ui::MessageType::Confirmation, QStringLiteral("?"), {}, ui::Buttons::YesNo}),
              ui::ModalResult::No);

    clickInMessageBox(QStringLiteral("OK"), &caption);
    EXPECT_EQ(standard.message({ui::MessageType::Error, QStringLiteral("Fehler"), {}, ui::Buttons::Ok}), ui::ModalResult::Ok);
    EXPECT_EQ(caption, QStringLiteral("Fehler"));
}

// A carriage return in a message breaks its line, as a line feed does.
TEST(StandardDialogs, ACarriageReturnBreaksTheLine)
{
    ui::StandardDialogs standard;
    QString text;
    // Capturing by reference holds here, since message() below keeps this scope alive until the
    // callback has closed the box.
    QTimer::singleShot(0, [&text] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        text = box->text();
        box->close();
    });
    standard.message({ui::MessageType::Warning, QStringLiteral("Vergeben! \rÜberschreiben?\r\nJa"), {}, ui::Buttons::YesNo});
    // The lone \r turns into one \n, and the pair \r\n also into one, not two, so no empty line
    // appears before "Ja".
    EXPECT_EQ(text, QStringLiteral("Vergeben! \nÜberschreiben?\nJa"));
}

// The words of whoever refused (a server's) wait behind "Details >", as in
// the error dialog: the button opens and closes them and answers nothing.
TEST(StandardDialogs, TheRefusersWordsWaitBehindDetails)
{
    ui::StandardDialogs standard;
    const QString words = QStringLiteral("FATAL:  53300: sorry, too many clients already");
    QStringList labels;
    QList<bool> open;
    QString shownWords;
    // The callback works in three turns of the event loop: look and open the details, look and
    // close them, look and answer. Each click is given a turn to take effect before the next look.
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        QPushButton *details = nullptr;
        for (QPushButton *button : box->findChildren<QPushButton *>()) {
            if (button->text() == u"Details >")
                details = button;
        }
        auto *text = box->findChild<QTextEdit *>();
        // The pointers are copied, because this lambda is used by later timers, after the
        // callback's own locals are gone. The lists stay references: they belong to the test body,
        // which waits in message().
        const auto look = [&, details, text] {
            labels << (details ? details->text() : QString());
            open << (text && text->isVisible());
        };
        look();
        // With a part absent the box is rejected so that message() returns; the expectations below
        // then fail on their contents instead of the test hanging.
        if (!details || !text) {
            box->reject();
            return;
        }
        shownWords = text->toPlainText();
        details->click();
        QTimer::singleShot(0, [&, box, details, look] {
            look();
            details->click();
            QTimer::singleShot(0, [&, box, look] {
                look();
                // Only this click ends the box. Had a click on the details button answered it, the
                // later looks would be absent from the lists.
                for (QAbstractButton *button : box->buttons()) {
                    if (button->text() == QStringLiteral("&Wiederholen"))
                        button->click();
                }
            });
        });
    });
    ui::MessageRequest request{ui::MessageType::Error, QStringLiteral("Die Datenbank Z_Tavero kann nicht geöffnet werden."),
                               {}, ui::Buttons::RetryCancel};
    request.details = words;
    EXPECT_EQ(standard.message(request), ui::ModalResult::Retry);
    // One entry for each look: closed, open, closed again.
    EXPECT_EQ(labels, QStringList({QStringLiteral("Details >"), QStringLiteral("< Details"), QStringLiteral("Details >")}));
    EXPECT_EQ(open, QList<bool>({false, true, false}));
    EXPECT_EQ(shownWords, words);
}

TEST(StandardDialogs, ThePrintLayerPlugsItsPrinterSetUpIn)
{
    ui::StandardDialogs standard;
    // Before a handler is set there is no printer set-up, and the answer is empty rather than
    // "LPT1" handed back.
    EXPECT_EQ(standard.printerSetup(QStringLiteral("LPT1")), std::nullopt);
    QString asked;
    ui::setPrinterSetupHandler([&](const QString &current) {
        asked = current;
        return std::optional<QString>(QStringLiteral("PDF"));
    });
    EXPECT_EQ(standard.printerSetup(QStringLiteral("LPT1")), QStringLiteral("PDF"));
    EXPECT_EQ(asked, QStringLiteral("LPT1"));
    // The handler outlives this test unless it is taken out, and it holds a reference to the local
    // variable asked.
    ui::setPrinterSetupHandler({});
}

TEST(FolderDialog, OkOnlyWhereTheRequiredFileLies)
{
    TempFolder data;
    // The subfolder "leer" exists but lacks the file, so OK is off because of the predicate and
    // not because of a folder that is not there.
    QDir(data.path()).mkpath(QStringLiteral("leer"));
    sys::writeFileBytes(data.file(QStringLiteral("Rechnung.DB")), "");

    ui::FolderDialog dialog;
    dialog.setAcceptable([](const QString &path) { return sys::fileExists(sys::joinPath(path, QStringLiteral("Rechnung.DB"))); });
    dialog.setPath(data.file(QStringLiteral("leer")));
    interaction::showActive(dialog);
    EXPECT_FALSE(dialog.okButton()->isEnabled());
    dialog.pathEdit()->setFocus();
    interaction::click(Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());   // Enter does nothing while OK is off

    // The typed path is what counts and what comes back.
    dialog.pathEdit()->setText(data.path());
    // No events are processed between setText and this check, so the button has to follow the text
    // at once.
    EXPECT_TRUE(dialog.okButton()->isEnabled());
    interaction::click(Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.path(), data.path());
}

// The box shows the path it was given, selected: what the clerk types
// replaces it, here and whenever the box takes the focus again.
TEST(FolderDialog, TypingReplacesTheShownPath)
{
    TempFolder data;
    ui::FolderDialog dialog;
    dialog.setPath(data.path());
    interaction::showActive(dialog);
    // The box must take the focus by itself on showing, since typeText types into whatever has it.
    ASSERT_EQ(interaction::focused(), dialog.pathEdit());
    interaction::typeText(QStringLiteral("/tmp"));
    EXPECT_EQ(dialog.path(), QStringLiteral("/tmp"));

    dialog.folderTree()->setFocus(Qt::TabFocusReason);
    // QLineEdit selects its text by itself when the focus comes by Tab, but not for
    // OtherFocusReason. The selection must therefore come from the dialog; without it the typed
    // text would join "/tmp" instead of replacing it.
    dialog.pathEdit()->setFocus(Qt::OtherFocusReason);
    interaction::typeText(QStringLiteral("/var"));
    EXPECT_EQ(dialog.path(), QStringLiteral("/var"));
}

// The folder chooser asked again (the store of the folder taken could not
// be used, the clerk chose "Abbrechen") stands on the folder chosen before,
// in view, not on the top of the tree.
TEST(FolderDialog, ComesBackOnTheFolderChosenBefore)
{
    TempFolder data;
    const QString chosen = data.file(QStringLiteral("Kunden/S-owner/Daten"));
    ASSERT_TRUE(QDir().mkpath(chosen));
    ui::StandardDialogs standard;
    ui::FolderRequest request;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<ui::FolderDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        box->pathEdit()->setText(chosen);
        box->okButton()->click();
    });
    // The first round only picks the folder; its result is the start folder of the rounds below.
    request.startFolder = standard.chooseFolder(request).path;
    for (const char *showing : {"again", "once more"}) {
        SCOPED_TRACE(showing);
        QString current;
        bool inView = false;
        // Looked at until the tree has read and sorted its folders.
        QElapsedTimer clock;
        clock.start();
        // A repeating timer, as the tree may need several looks. It is local to the round, so it
        // stops before the next dialog opens.
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, [&] {
            auto *box = qobject_cast<ui::FolderDialog *>(QApplication::activeModalWidget());
            if (!box)
                return;
            QTreeView *tree = box->folderTree();
            const QModelIndex index = tree->currentIndex();
            current = static_cast<QFileSystemModel *>(tree->model())->filePath(index);
            inView = index.isValid() && tree->viewport()->rect().contains(tree->visualRect(index));
            // Being in view is not enough before 300 ms, since folders read late may still push
            // the row away. After 3000 ms the box is closed in any case, so a tree that never gets
            // there fails the checks instead of blocking.
            if ((inView && clock.elapsed() > 300) || clock.elapsed() > 3000)
                box->reject();
        });
        look.start(20);
        request.startFolder = standard.chooseFolder(request).path;
        EXPECT_EQ(current, chosen);
        EXPECT_TRUE(inView);
        // The box was left by reject, yet its path must still be the chosen folder, for the next
        // round starts from it.
        EXPECT_EQ(request.startFolder, chosen);
    }
}

// The folder box on a folder chosen before, then the clerk does something
// in the tree: opens or closes a folder by its arrow, scrolls by the wheel
// or by the scroll bar, presses a key. While the tree goes on reading its
// folders (those of the folder he opened, new ones beside the chosen one)
// it stays where he put it: its scroll bar, the folders he opened and
// closed, the current folder.
TEST(FolderDialog, StaysWhereTheClerkPutsTheTreeWhileItReadsItsFolders)
{
    TempFolder data;
    const QString akten = data.file(QStringLiteral("Akten"));
    const QString kunden = data.file(QStringLiteral("Kunden"));
    const QString chosen = data.file(QStringLiteral("Kunden/Daten"));
    ASSERT_TRUE(QDir().mkpath(chosen));
    for (int i = 0; i < 300; ++i)
        ASSERT_TRUE(QDir().mkpath(akten + QStringLiteral("/A%1").arg(i, 3, 10, QLatin1Char('0'))));
    // Lager00 to Lager59 together with Akten and Kunden make 62 folders side by side, the number
    // the first wait looks for. The 20 folders added later make it 82.
    for (int i = 0; i < 60; ++i)
        ASSERT_TRUE(QDir().mkpath(data.file(QStringLiteral("Lager%1").arg(i, 2, 10, QLatin1Char('0')))));

    using Act = std::function<void(QTreeView &)>;
    const auto model = [](QTreeView &tree) { return static_cast<QFileSystemModel *>(tree.model()); };
    // Builds an act for one folder. The inner lambda copies the folder and the model helper, as it
    // is stored in the table and run later.
    const auto arrow = [model](const QString &folder) {
        return [model, folder](QTreeView &tree) {
            const QRect row = tree.visualRect(model(tree)->index(folder));
            ASSERT_TRUE(tree.viewport()->rect().contains(row.center())) << folder.toStdString() << " in view";
            // The arrow is drawn in the indentation left of the row's rectangle. With the row
            // starting at 60 and an indentation of 20 the click goes to x = 50.
            interaction::clickAt(tree.viewport(), QPoint(row.left() - tree.indentation() / 2, row.center().y()));
        };
    };
    const Act wheel = [](QTreeView &tree) {
        for (int notch = 0; notch < 5; ++notch)
            interaction::wheel(tree.viewport(), -120);
    };
    const Act pageBelow = [](QTreeView &tree) {
        QScrollBar *bar = tree.verticalScrollBar();
        // The style knows where the parts of the bar lie, but needs the bar's present state to
        // tell. The option is filled by hand because QScrollBar's own initStyleOption is
        // protected.
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = bar->orientation();
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = bar->sliderPosition();
        option.sliderValue = bar->value();
        option.singleStep = bar->singleStep();
        option.pageStep = bar->pageStep();
        const QRect page = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarAddPage, bar);
        // The area below the handle is empty once the bar stands at its end; a click would then
        // scroll nothing and the case would prove nothing.
        ASSERT_FALSE(page.isEmpty());
        interaction::clickAt(bar, page.center());
    };
    const Act end = [](QTreeView &tree) {
        tree.setFocus();
        interaction::click(Qt::Key_End);
    };
    const struct
    {
        const char *name;
        QList<Act> acts;
        bool aktenOpen;
        bool kundenOpen;
        // Whether the chosen folder is still the current one afterwards. Closing its parent hides
        // it but must not change that; End moves the current row away.
        bool stillOnChosen;
    } ways[] = {
        {"another folder opened by its arrow, then the wheel", {arrow(akten), wheel}, true, true, true},
        {"another folder opened by its arrow, then the scroll bar's page below", {arrow(akten), pageBelow}, true, true, true},
        {"the chosen folder's own folder closed by its arrow, then another opened", {arrow(kunden), arrow(akten)}, true,
         false, true},
        {"another folder opened by its arrow, then End", {arrow(akten), end}, true, true, false},
    };
    for (const auto &way : ways) {
        SCOPED_TRACE(way.name);
        ui::FolderDialog dialog;
        dialog.setPath(chosen);
        interaction::showActive(dialog);
        QTreeView &tree = *dialog.folderTree();
        const QModelIndex chosenIndex = model(tree)->index(chosen);
        QElapsedTimer clock;
        clock.start();
        // The tree has read the folders beside the chosen one and shows it.
        while ((model(tree)->rowCount(model(tree)->index(data.path())) < 62
                || !tree.viewport()->rect().contains(tree.visualRect(chosenIndex)) || clock.elapsed() < 300)
               && clock.elapsed() < 5000)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        // The wait above also ends after 5000 ms, so the start position is checked again before
        // anything is clicked.
        ASSERT_TRUE(tree.viewport()->rect().contains(tree.visualRect(chosenIndex)));

        for (const Act &act : way.acts)
            act(tree);
        // Taken right after the acts, before more folders are read: this is the place the clerk
        // gave the tree.
        const int put = tree.verticalScrollBar()->value();
        const QModelIndex current = tree.currentIndex();
        // Made while the rows of Akten may still be coming in, so the tree has to take new rows
        // beside the chosen folder as well.
        for (int i = 0; i < 20; ++i)
            QDir().mkpath(data.file(QStringLiteral("Neu%1").arg(i, 2, 10, QLatin1Char('0'))));
        clock.restart();
        // Until it has read the folder opened and the new ones, and a while after.
        // A scroll stays at its place; after End the tree may settle its
        // last pixels as it lays out the folders read, but never moves by
        // a line.
        const bool byEnd = !way.stillOnChosen;
        int scrolled = put;
        // Waits for the 300 folders in Akten, 82 beside it and at least 500 ms. For a plain scroll
        // it stops at the first move, so the failure text gives the time of the jump.
        while ((model(tree)->rowCount(model(tree)->index(akten)) < 300
                || model(tree)->rowCount(model(tree)->index(data.path())) < 82 || clock.elapsed() < 500)
               && clock.elapsed() < 5000 && (byEnd || scrolled == put)) {
            QApplication::processEvents(QEventLoop::AllEvents, 20);
            scrolled = tree.verticalScrollBar()->value();
        }
        if (byEnd)
            EXPECT_LT(std::abs(scrolled - put), tree.visualRect(current).height()) << "after " << clock.elapsed() << " ms";
        else
            EXPECT_EQ(scrolled, put) << "after " << clock.elapsed() << " ms";
        // Checked again because the wait may have run out; a tree that never read its folders
        // would stay still for the wrong reason.
        EXPECT_EQ(model(tree)->rowCount(model(tree)->index(akten)), 300);
        EXPECT_EQ(tree.isExpanded(model(tree)->index(akten)), way.aktenOpen);
        EXPECT_EQ(tree.isExpanded(model(tree)->index(kunden)), way.kundenOpen);
        EXPECT_EQ(tree.currentIndex(), current);
        EXPECT_EQ(tree.currentIndex() == chosenIndex, way.stillOnChosen);
        // The next way waits for 62 folders and then adds these 20 anew. Left in place they would
        // be there from its start, and nothing new would arrive.
        for (int i = 0; i < 20; ++i)
            QDir().rmdir(data.file(QStringLiteral("Neu%1").arg(i, 2, 10, QLatin1Char('0'))));
    }
}

} // namespace
