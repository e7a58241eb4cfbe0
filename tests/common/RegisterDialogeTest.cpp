/*
 * Drives the register's small dialogs the way a clerk would, by typing into their edits and
 * pressing OK, Cancel, Enter or Esc, and checks the result code, the visibility and the messages
 * that remain. Tables of cases supply the numbers: OK accepts ordinary document numbers, while
 * from 2000000000 on the copy dialog ends silently and the delete dialog first shows a message. An
 * expected message is scripted on a ScriptedDialogs before the click, because it appears while the
 * click is still being handled. One further test opens the dialogs modally over a temporary
 * database and goes through a list of ways to cancel.
 */
#include "support/Abbruchwege.h"
#include "support/ModalForms.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include "common/register/TCopyDlg.h"
#include "common/register/TDeleteDlg.h"
#include "common/register/TSearchDlg.h"
#include "common/dienste/TfrmDateTime.h"
#include "common/dienste/TfrmSuche.h"
#include "common/dienste/Parameter.h"
#include "common/dienste/Tabelle_S_PARAME.h"
#include "common/dienste/Tabellen.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The numbers are kept as typed text, so that a case can also hold blanks or a value too large for
// an int. `ergebnis` is the modal result expected after OK.
struct Fall
{
    const char *von;
    const char *bis;
    int ergebnis;
};

// The numbers the copy dialog hands back with OK; the master record
// 2000000000 and anything above it end with 2, without a word.
TEST(TCopyDlg, OkRefusesTheMasterRecordQuietly)
{
    // 1999999999 is the last number accepted, and blanks around a number and a plain 0 pass too.
    // 99999999999 does not fit a 32-bit int, so it has to end as "too high" and must not wrap
    // round to some smaller, valid number.
    const Fall faelle[] = {
        {"5", "7", ui::ModalResult::Ok},
        {"5", "1999999999", ui::ModalResult::Ok},
        {" 12 ", "0", ui::ModalResult::Ok},
        {"5", "2000000000", ui::ModalResult::Cancel},
        {"2000000000", "7", ui::ModalResult::Cancel},
        {"5", "99999999999", ui::ModalResult::Cancel},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(std::string(fall.von) + " / " + fall.bis);
        ScriptedDialogs dialoge;
        TCopyDlg dialog;
        dialog.show();
        dialog.Edit1->setText(QString::fromLatin1(fall.von));
        dialog.Edit2->setText(QString::fromLatin1(fall.bis));
        dialog.OKBtn->click();
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), fall.ergebnis);
        if (fall.ergebnis == ui::ModalResult::Ok) {
            EXPECT_LT(dialog.GetNach(), 2000000000);
        }
        // No answer was scripted, so an empty list proves that the refusal came without a message.
        EXPECT_TRUE(dialoge.shown().empty());
    }
}

TEST(TDeleteDlg, OkWithTheMasterRecordSaysSoAndEndsWithCancel)
{
    // The third row has the master record only in the second edit, which shows that one bad end of
    // the range is enough to refuse the whole deletion.
    const Fall faelle[] = {
        {"3", "8", ui::ModalResult::Ok},
        {"3", "1999999999", ui::ModalResult::Ok},
        {"3", "2000000000", ui::ModalResult::Cancel},
        {"2000000000", "2000000000", ui::ModalResult::Cancel},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(std::string(fall.von) + " / " + fall.bis);
        ScriptedDialogs dialoge;
        // Scripted only for the refused rows, and before the click: the message comes up inside
        // `click()`, when the test can no longer supply an answer.
        if (fall.ergebnis == ui::ModalResult::Cancel)
            dialoge.answerMessage(QStringLiteral("Masterformular kann nicht gelöscht werden !"), ui::ModalResult::Ok);
        TDeleteDlg dialog;
        dialog.show();
        dialog.Edit1->setText(QString::fromLatin1(fall.von));
        dialog.Edit2->setText(QString::fromLatin1(fall.bis));
        dialog.OKBtn->click();
        EXPECT_EQ(dialog.result(), fall.ergebnis);
        if (fall.ergebnis == ui::ModalResult::Ok) {
            // Both numbers are read after the dialog has closed, as a caller would do once it has
            // the result.
            EXPECT_EQ(dialog.GetVon(), QString::fromLatin1(fall.von).toInt());
            EXPECT_EQ(dialog.GetBis(), QString::fromLatin1(fall.bis).toInt());
        }
    }
}

// "Abbrechen", Esc and the close button end with 2 whatever the edits hold;
// only the delete dialog speaks, when a number is the master record's, and
// says it once.
TEST(NummernDialog, CancelAlwaysClosesAndTheDeleteDialogStillRefusesTheMaster)
{
    const char *masterText = "Masterformular kann nicht gelöscht werden !";
    struct Abbruch
    {
        const char *bis;
        const char *wie;
        bool meldung;
    };
    // 99999999999 counts as a master number here, whereas "abc" and the empty text stay silent:
    // cancelling does not complain about text that is no number, unlike OK.
    const Abbruch faelle[] = {
        {"2000000000", "Abbrechen", true}, {"2000000000", "Esc", true}, {"2000000000", "Schließen", true},
        {"99999999999", "Abbrechen", true}, {"abc", "Abbrechen", false}, {"", "Esc", false},
        {"7", "Abbrechen", false},
    };
    for (const Abbruch &fall : faelle) {
        SCOPED_TRACE(std::string(fall.bis) + " / " + fall.wie);
        ScriptedDialogs dialoge;
        if (fall.meldung)
            dialoge.answerMessage(QString::fromUtf8(masterText), ui::ModalResult::Ok);
        TDeleteDlg loeschen;
        loeschen.show();
        // A harmless first number, so that the text in the second edit alone decides whether the
        // message appears.
        loeschen.SetVon(4);
        loeschen.Edit2->setText(QString::fromLatin1(fall.bis));
        const std::string wie = fall.wie;
        if (wie == "Abbrechen") {
            loeschen.CancelBtn->click();
        } else if (wie == "Esc") {
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            // `sendEvent` delivers the key before it returns, so the result can be checked on the
            // next lines without running an event loop.
            QApplication::sendEvent(loeschen.Edit2, &esc);
        } else {
            loeschen.close();
        }
        EXPECT_EQ(loeschen.result(), ui::ModalResult::Cancel);
        EXPECT_FALSE(loeschen.isVisible());
        EXPECT_EQ(dialoge.shown().size(), fall.meldung ? 1u : 0u);

        // The copy dialog runs under the same ScriptedDialogs as the delete dialog before it. The
        // count must therefore stay where the delete dialog left it, 1 or 0; a message of its own
        // would raise it.
        TCopyDlg kopieren;
        kopieren.show();
        kopieren.Edit1->setText(QString::fromLatin1(fall.bis));
        kopieren.CancelBtn->click();
        EXPECT_EQ(kopieren.result(), ui::ModalResult::Cancel);
        EXPECT_EQ(dialoge.shown().size(), fall.meldung ? 1u : 0u) << "the copy dialog says nothing";
    }
    // OK on the master record says it once, not again as the dialog closes.
    ScriptedDialogs dialoge;
    dialoge.answerMessage(QString::fromUtf8(masterText), ui::ModalResult::Ok);
    TDeleteDlg loeschen;
    loeschen.show();
    loeschen.SetVon(2000000000);
    loeschen.SetBis(2000000000);
    loeschen.OKBtn->click();
    EXPECT_EQ(loeschen.result(), ui::ModalResult::Cancel);
    EXPECT_EQ(dialoge.shown().size(), 1u);
}

// A text that is no whole number gets a message; the dialog stays open for
// the correction.
TEST(NummernDialog, NoWholeNumberGetsAMessageAndTheDialogStaysOpen)
{
    // "1,5" and "12x" begin with digits, so they catch a conversion that would stop at the first
    // odd character and accept 1 or 12.
    for (const char *text : {"abc", "", "1,5", "12x"}) {
        SCOPED_TRACE(text);
        ScriptedDialogs dialoge;
        dialoge.answerMessage(QStringLiteral("keine gültige Belegnummer"), ui::ModalResult::Ok);
        TCopyDlg dialog;
        dialog.show();
        dialog.SetVon(5);
        dialog.Edit2->setText(QString::fromLatin1(text));
        dialog.OKBtn->click();
        EXPECT_TRUE(dialog.isVisible());
        // 0 is the result of a dialog not yet decided; the refused OK must not leave Cancel or Ok
        // behind.
        EXPECT_EQ(dialog.result(), 0);
        ASSERT_EQ(dialoge.shown().size(), 1u);
        // The first edit holds a valid 5, so the message has to name the second one.
        EXPECT_TRUE(dialoge.shown().front().text.contains(QStringLiteral("\"nach\"")));

        // The same dialog is corrected and confirmed again, which shows that the refusal does not
        // block a later OK.
        dialog.SetNach(6);
        dialog.OKBtn->click();
        EXPECT_EQ(dialog.result(), ui::ModalResult::Ok);
        EXPECT_EQ(dialog.GetNach(), 6);
    }
}

// Enter in either edit is "OK", Esc is "Abbrechen".
TEST(NummernDialog, EnterAndEscActLikeTheButtons)
{
    struct Fall
    {
        bool inZweitem;
        Qt::Key taste;
        int ergebnis;
    };
    // Qt tells the main Enter key (Key_Return) from the one on the keypad (Key_Enter), so both are
    // tried, one in each edit.
    for (const Fall &fall : {Fall{false, Qt::Key_Return, ui::ModalResult::Ok}, Fall{true, Qt::Key_Enter, ui::ModalResult::Ok},
                             Fall{false, Qt::Key_Escape, ui::ModalResult::Cancel},
                             Fall{true, Qt::Key_Escape, ui::ModalResult::Cancel}}) {
        SCOPED_TRACE(testing::Message() << fall.inZweitem << " " << fall.taste);
        ScriptedDialogs dialoge;
        TCopyDlg kopieren;
        TDeleteDlg loeschen;
        // The casts give both dialogs the common base type that the braced list needs; the loop
        // then runs the same steps on either.
        for (NummernDialog *dialog : {static_cast<NummernDialog *>(&kopieren), static_cast<NummernDialog *>(&loeschen)}) {
            dialog->show();
            dialog->Edit1->setText(QStringLiteral("3"));
            dialog->Edit2->setText(QStringLiteral("4"));
            QLineEdit *edit = fall.inZweitem ? dialog->Edit2 : dialog->Edit1;
            edit->setFocus();
            QKeyEvent taste(QEvent::KeyPress, fall.taste, Qt::NoModifier);
            QApplication::sendEvent(edit, &taste);
            EXPECT_FALSE(dialog->isVisible());
            EXPECT_EQ(dialog->result(), fall.ergebnis);
        }
        EXPECT_TRUE(dialoge.shown().empty());
    }
}

// The register's dialogs, a text typed into their box (in the parameter
// dialog one its proposal refuses), cancelled however the clerk cancels
// them, by a real click on the cancel button too: closed at once with 2,
// nothing said, the proposal as stored.
TEST(RegisterDialoge, EveryCancelClosesWhateverTheBoxHolds)
{
    // The order matters: the path is set before the database opens, the tables are created before
    // S_PARAME.DB is opened, and its record is ensured before a dialog edits it.
    TempFolder ordner;
    db::Database daten(QStringLiteral("Z_Tavero"));
    common::tabellenAnmelden();
    daten.setPath(ordner.path());
    daten.open();
    daten.createMissingTables();
    db::Table parameter(daten, QStringLiteral("S_PARAME.DB"));
    parameter.open();
    S_PARAME_SatzSicherstellen(parameter);

    // Shows the dialog modally, `handeln` acting on it once it is up.
    using Zeigen = std::function<void(const std::function<void(ui::Form &)> &handeln)>;
    // The pointer argument only lets the compiler deduce the dialog type; it is null and never
    // used. The returned function builds a fresh dialog per call and hooks `handeln` in before
    // `showModal` blocks.
    const auto modal = []<typename Dialog>(Dialog *) -> Zeigen {
        return [](const std::function<void(ui::Form &)> &handeln) {
            Dialog dialog;
            ModalForms formulare;
            formulare.whenShown<Dialog>([&](Dialog &gezeigt) { handeln(gezeigt); });
            dialog.showModal();
        };
    };
    struct Dialog
    {
        const char *name;
        Zeigen zeigen;
        const char *box;
        const char *text;
    };
    const Dialog dialoge[] = {
        {"Parameter",
         [&parameter](const std::function<void(ui::Form &)> &handeln) {
             ModalForms formulare;
             formulare.whenShown<TfrmParameter>([&](TfrmParameter &dialog) { handeln(dialog); });
             // This dialog is made by ParameterBearbeiten itself, so it cannot go through `modal`.
             // False is the answer expected after a cancel.
             EXPECT_FALSE(ParameterBearbeiten(parameter, QStringLiteral("VorschlagNr_10"), QStringLiteral("Plausi_10")));
         },
         "DBEdit1", "2d"},
        {"Kopieren", modal(static_cast<TCopyDlg *>(nullptr)), "Edit2", "2d"},
        {"Löschen", modal(static_cast<TDeleteDlg *>(nullptr)), "Edit2", "2d"},
        {"Suche", modal(static_cast<TSearchDlg *>(nullptr)), "Edit1", "Meier"},
        {"Stammdaten-Suche", modal(static_cast<TfrmSuche *>(nullptr)), "Edit1", "Meier"},
        {"Datum und Zeit", modal(static_cast<TfrmDateTime *>(nullptr)), "MaskEdit1", "2"},
    };
    for (const Dialog &fall : dialoge) {
        for (const abbruch::Weg weg : abbruch::alleWege) {
            SCOPED_TRACE(std::string(fall.name) + ", " + abbruch::wegName(weg));
            abbruch::Ausgang ausgang;
            // Starts as true, so that a dialog that never came up is checked and not skipped as
            // one lacking this way of cancelling.
            bool geht = true;
            fall.zeigen([&](ui::Form &dialog) {
                geht = abbruch::geht(dialog, weg);
                auto *box = dialog.findChild<QLineEdit *>(QLatin1String(fall.box));
                // A failed ASSERT returns from this lambda only, not from the test.
                ASSERT_NE(box, nullptr);
                {
                    // The search asks for its criterion as the text changes.
                    RecordingDialogs beimTippen;
                    // The recorder lives just for the typing. Its scope ends before the cancel, so
                    // that what the search says while the text changes is kept apart from messages
                    // caused by cancelling.
                    abbruch::tippen(box, QString::fromUtf8(fall.text));
                }
                ausgang = abbruch::abbrechenUndSehen(dialog, weg);
            });
            // The parameter dialog has no Esc of its own.
            if (!geht)
                continue;
            EXPECT_EQ(ausgang.ergebnis, ui::ModalResult::Cancel);
            EXPECT_TRUE(ausgang.meldungen.isEmpty()) << ausgang.meldungen.join(u'\n').toStdString();
            // Read anew from the store, so that a typed "2d" that had been written would show. The
            // proposal must still be 1.
            parameter.refresh();
            EXPECT_EQ(parameter[QStringLiteral("VorschlagNr_10")].asInteger(), 1);
        }
    }
}

TEST(NummernDialog, SettersShowTheNumbers)
{
    // Never shown: the setters fill the edits without the dialog being visible.
    TCopyDlg dialog;
    dialog.SetVon(17);
    dialog.SetNach(18);
    EXPECT_EQ(dialog.Edit1->text(), "17");
    EXPECT_EQ(dialog.Edit2->text(), "18");
    EXPECT_EQ(dialog.GetVon(), 17);
    EXPECT_EQ(dialog.windowTitle(), "Kopieren");
    TDeleteDlg loeschen;
    EXPECT_EQ(loeschen.windowTitle(), "Löschen");
}

} // namespace
