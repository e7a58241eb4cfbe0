/*
 * Drives the two search dialogs over a small register of four records, one of them the master.
 * StammdatenSuchen and BelegSuchen run their dialog modally, so a test first hands wennModal a
 * function that types, presses buttons and notes the table's state while the dialog is open, and
 * then makes the call. The filter search narrows the list and gives the register's own filter back
 * at the end; the incremental one moves the current record as the text changes. State seen during
 * the dialog is therefore kept in locals and compared afterwards.
 */
#include "RegisterTestbasis.h"
#include "support/ScriptedDialogs.h"

#include "common/dienste/RadioGroup.h"
#include "common/dienste/TSR_dbGrid.h"
#include "common/register/TSearchDlg.h"
#include "common/dienste/TfrmSuche.h"
#include "platform/ui/SpeedButton.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

class SucheTest : public testing::Test
{
protected:
    // With the filter on, three of the four records remain: 5, 12 and 20. That is the 3 the tests
    // expect whenever no search is in force.
    void SetUp() override
    {
        familie.kopfAnlegen(5, QStringLiteral("Müller"));
        familie.kopfAnlegen(12, QStringLiteral("O'Brien"));
        familie.kopfAnlegen(20, QStringLiteral("Oberhuber"));
        familie.kopfAnlegen(2000000000, QStringLiteral("Master"));
        familie.oeffnen();
        // The register hides its master record.
        familie.kopf->setFilter(QStringLiteral("BelegNr < 2000000000"));
        // setFilter() only stores the expression; this switches it on, and tests that need the
        // master switch it off again.
        familie.kopf->setFiltered(true);
    }

    // The order is that of the radio buttons, so index 0 searches by number and 1 by recipient.
    // The recipient's true gives a search by beginning, with a star after the text; the number's
    // false asks for the whole value, and 11 is the most characters taken.
    const QList<Suchkriterium> kriterien = {
        {QStringLiteral("BelegNr."), QStringLiteral("BelegNr"), false, 11},
        {QStringLiteral("Empfänger"), QStringLiteral("Empfaenger"), true},
    };
    Testfamilie familie;
};

TEST_F(SucheTest, FilterTextQuotesTheApostrophe)
{
    // O'B becomes 'O''B*': the apostrophe is doubled so that it doesn't end the quoted text. The
    // 15 digits of the next case are cut to the first 11.
    EXPECT_EQ(suchFilter(kriterien[1], QStringLiteral("O'B")), QStringLiteral("Empfaenger = 'O''B*'"));
    EXPECT_EQ(suchFilter(kriterien[0], QStringLiteral("123456789012345")), QStringLiteral("BelegNr = '12345678901'"));
}

TEST_F(SucheTest, SearchByRecipientWithAnApostropheTakesTheRecord)
{
    int gefunden = -1;
    // Must stand before the call to StammdatenSuchen, which doesn't return until the dialog is
    // closed.
    wennModal([&](QWidget *fenster) {
        auto *dialog = qobject_cast<TfrmSuche *>(fenster);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), "Stammdaten-Suche");
        EXPECT_EQ(dialog->RadioGroup1->items(), QStringList({"BelegNr.", "Empfänger"}));
        dialog->RadioGroup1->setItemIndex(1);
        // Typed in small letters against O'Brien, so the match has to ignore case.
        dialog->Edit1->setText(QStringLiteral("o'b"));
        dialog->SpeedButton3->click();
        // Counted while the dialog is open, because the search filter is gone once the call
        // returns.
        gefunden = familie.kopf->recordCount();
        dialog->SpeedButton1->click();
    });
    EXPECT_TRUE(StammdatenSuchen(*familie.kopf, *familie.kopfQuelle, kriterien));
    EXPECT_EQ(gefunden, 1);
    // Taking the result drops the search filter but leaves the table on the record found, number
    // 12, among the three now back.
    EXPECT_EQ(familie.kopf->field(0).asInteger(), 12);
    EXPECT_TRUE(familie.kopf->filtered()) << "the register's own filter is back";
    EXPECT_EQ(familie.kopf->filter(), "BelegNr < 2000000000");
    EXPECT_EQ(familie.kopf->recordCount(), 3);
}

TEST_F(SucheTest, SearchByNumberFindsOnlyThatNumberAndNeverTheMaster)
{
    struct Fall
    {
        const char *text;
        int treffer;
    };
    // 1 finds nothing although 12 begins with it, as numbers are compared whole. 2000000000
    // exists, but the register's own filter still applies beside the search. A word in place of a
    // number finds nothing and raises no error.
    for (const Fall &fall : {Fall{"12", 1}, Fall{"1", 0}, Fall{"2000000000", 0}, Fall{"zwölf", 0}}) {
        SCOPED_TRACE(fall.text);
        int gefunden = -1;
        wennModal([&](QWidget *fenster) {
            auto *dialog = qobject_cast<TfrmSuche *>(fenster);
            dialog->RadioGroup1->setItemIndex(0);
            dialog->Edit1->setText(QString::fromUtf8(fall.text));
            dialog->SpeedButton3->click();
            gefunden = familie.kopf->recordCount();
            // SpeedButton2 cancels, so the call returns false and the full list is back even after
            // a hit.
            dialog->SpeedButton2->click();
        });
        EXPECT_FALSE(StammdatenSuchen(*familie.kopf, *familie.kopfQuelle, kriterien));
        EXPECT_EQ(gefunden, fall.treffer);
        EXPECT_EQ(familie.kopf->recordCount(), 3);
    }
}

// The list and the card show each search's result once, not each step of
// changing the filter, and a search after another one starts again from the
// register's own filter.
TEST_F(SucheTest, EachSearchTellsTheControlsOnce)
{
    int layouts = 0;
    int records = 0;
    QObject::connect(familie.kopfQuelle.get(), &db::DataSource::layoutChanged, [&] { ++layouts; });
    QObject::connect(familie.kopfQuelle.get(), &db::DataSource::recordChanged, [&] { ++records; });
    struct Fall
    {
        const char *text;
        int treffer;
        int erster;
    };
    QList<Fall> gesehen;
    wennModal([&](QWidget *fenster) {
        auto *dialog = qobject_cast<TfrmSuche *>(fenster);
        dialog->RadioGroup1->setItemIndex(1);
        for (const char *text : {"o", "ob", "mü", "m"}) {
            // Set back before each search, so the counts below belong to that search alone and not
            // to opening the dialog.
            layouts = records = 0;
            dialog->Edit1->setText(QString::fromUtf8(text));
            dialog->SpeedButton3->click();
            EXPECT_EQ(layouts, 1) << text;
            EXPECT_EQ(records, 1) << text;
            gesehen << Fall{text, familie.kopf->recordCount(), familie.kopf->field(0).asInteger()};
        }
        dialog->SpeedButton2->click();
    });
    StammdatenSuchen(*familie.kopf, *familie.kopfQuelle, kriterien);
    // Asserted before the loop indexes the list, which would otherwise reach past its end if the
    // dialog never came up.
    ASSERT_EQ(gesehen.size(), 4);
    // o matches O'Brien and Oberhuber, the first by number being 12. ob leaves Oberhuber alone,
    // since the apostrophe follows the O in the other. mü right after it finds 5, which it could
    // not if it searched within the hits of ob. m finds only Müller, as Master is hidden.
    const Fall erwartet[] = {{"o", 2, 12}, {"ob", 1, 20}, {"mü", 1, 5}, {"m", 1, 5}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(gesehen[i].treffer, erwartet[i].treffer) << erwartet[i].text;
        EXPECT_EQ(gesehen[i].erster, erwartet[i].erster) << erwartet[i].text;
    }
}

TEST_F(SucheTest, SearchWithAnEmptyTextLeavesTheListAsItIs)
{
    int gefunden = -1;
    wennModal([&](QWidget *fenster) {
        auto *dialog = qobject_cast<TfrmSuche *>(fenster);
        dialog->RadioGroup1->setItemIndex(1);
        // Edit1 was never filled; the count of 3 shows that no filter was made from the empty
        // text, not even one that matches nothing.
        dialog->SpeedButton3->click();
        gefunden = familie.kopf->recordCount();
        dialog->SpeedButton2->click();
    });
    StammdatenSuchen(*familie.kopf, *familie.kopfQuelle, kriterien);
    EXPECT_EQ(gefunden, 3);
}

TEST_F(SucheTest, TypingBeforeChoosingACriterionIsRefused)
{
    ScriptedDialogs dialoge;
    dialoge.answerMessage(QStringLiteral("Sie müßen erst angeben, nach was"), ui::ModalResult::Ok);
    // Built directly and not run modally, with no radio button chosen, which is the state under
    // test.
    TfrmSuche dialog;
    dialog.RadioGroup1->addItem(QStringLiteral("BelegNr."));
    QKeyEvent taste(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(dialog.Edit1, &taste);
    // The key press was swallowed, so the letter doesn't turn up after the message either.
    EXPECT_EQ(dialog.Edit1->text(), "");
    ASSERT_EQ(dialoge.shown().size(), 1u);
    EXPECT_EQ(dialoge.shown().front().type, ui::MessageType::Error);

    // With a criterion chosen, the very same key goes through and no second message is needed.
    dialog.RadioGroup1->setItemIndex(0);
    QApplication::sendEvent(dialog.Edit1, &taste);
    EXPECT_EQ(dialog.Edit1->text(), "a");
}

TEST_F(SucheTest, IncrementalSearchGoesToTheNearestDocument)
{
    // The filter is off, so the master record takes part in the search as well.
    familie.kopf->setFiltered(false);
    struct Fall
    {
        bool nachName;
        const char *text;
        int beleg;
    };
    // A number without a record goes to the next higher one: 13 to 20 and 6 to 12. Names are found
    // by their beginning whatever the case, so OBE gets to Oberhuber, document 20.
    for (const Fall &fall : {Fall{false, "12", 12}, Fall{false, "13", 20}, Fall{false, "6", 12},
                             Fall{true, "o'b", 12}, Fall{true, "OBE", 20}, Fall{true, "mü", 5}}) {
        SCOPED_TRACE(fall.text);
        int stand = -1;
        wennModal([&](QWidget *fenster) {
            auto *dialog = qobject_cast<TSearchDlg *>(fenster);
            ASSERT_NE(dialog, nullptr);
            // Each call starts with the search by number, even right after one by name.
            EXPECT_TRUE(dialog->RadioButton1->isChecked());
            if (fall.nachName)
                dialog->RadioButton2->setChecked(true);
            // Setting the text is enough to move the table; no button starts this search. The
            // current record is read before the dialog is closed.
            dialog->Edit1->setText(QString::fromUtf8(fall.text));
            stand = familie.kopf->field(0).asInteger();
            // In this dialog SpeedButton2 takes the record and the call returns true, while in
            // TfrmSuche the button of that name cancels.
            dialog->SpeedButton2->click();
        });
        EXPECT_TRUE(BelegSuchen(*familie.kopf, *familie.kopfQuelle, QStringLiteral("Empfaenger")));
        EXPECT_EQ(stand, fall.beleg);
        EXPECT_EQ(familie.kopf->field(0).asInteger(), fall.beleg);
        EXPECT_EQ(familie.kopf->indexName(), "") << "numbers are found by number again";
    }
}

TEST_F(SucheTest, IncrementalSearchWithANumberTooLongForDocumentsGoesToTheEnd)
{
    int stand = -1;
    wennModal([&](QWidget *fenster) {
        auto *dialog = qobject_cast<TSearchDlg *>(fenster);
        ASSERT_NE(dialog, nullptr);
        // Eleven digits exceed a 32-bit integer, whose largest value is 2147483647. The text must
        // neither wrap round to some other number nor be refused; the table goes to its last
        // visible record, 20, as the master is filtered out.
        dialog->Edit1->setText(QStringLiteral("99999999999"));
        stand = familie.kopf->field(0).asInteger();
        dialog->SpeedButton2->click();
    });
    EXPECT_TRUE(BelegSuchen(*familie.kopf, *familie.kopfQuelle, QStringLiteral("Empfaenger")));
    EXPECT_EQ(stand, 20);
}

// A text that is no whole number, searched by number, is refused with a
// message; the list stays where it was and the dialog open for the clerk
// to put it right. Blanks alone search nothing and say nothing.
TEST_F(SucheTest, IncrementalSearchByNumberRefusesTextThatIsNoNumber)
{
    familie.kopf->setFiltered(false);
    ScriptedDialogs dialoge;
    // One answer is laid ready for four texts, so a message for the blanks or for a valid number
    // would show up in the count at the end.
    dialoge.answerMessage(QStringLiteral("\"12b\" ist keine gültige Belegnummer."), ui::ModalResult::Ok);
    QList<int> staende;
    bool offen = false;
    wennModal([&](QWidget *fenster) {
        auto *dialog = qobject_cast<TSearchDlg *>(fenster);
        ASSERT_NE(dialog, nullptr);
        for (const char *text : {"12", "12b", "  ", "20"}) {
            dialog->Edit1->setText(QString::fromLatin1(text));
            staende << int(familie.kopf->field(0).asInteger());
        }
        offen = dialog->isVisible();
        dialog->SpeedButton2->click();
    });
    EXPECT_TRUE(BelegSuchen(*familie.kopf, *familie.kopfQuelle, QStringLiteral("Empfaenger")));
    // 12 is found, 12b and the blanks leave the table there, and 20 moves it on, so a refused text
    // doesn't stop the next search.
    EXPECT_EQ(staende, QList<int>({12, 12, 12, 20}));
    EXPECT_TRUE(offen);
    EXPECT_TRUE(dialoge.allAnswered());
    ASSERT_EQ(dialoge.shown().size(), 1u);
    EXPECT_EQ(dialoge.shown().front().type, ui::MessageType::Warning);
}

TEST_F(SucheTest, IncrementalSearchOnTheMasterRecordSaysItIsNotShown)
{
    familie.kopf->setFiltered(false);
    ScriptedDialogs dialoge;
    dialoge.answerMessage(QStringLiteral("Masterformular wird nicht angezeigt !"), ui::ModalResult::Ok);
    wennModal([&](QWidget *fenster) {
        auto *dialog = qobject_cast<TSearchDlg *>(fenster);
        // No record has 1999999999, so the nearest one above it is the master.
        dialog->Edit1->setText(QStringLiteral("1999999999"));
        dialog->SpeedButton2->click();
    });
    EXPECT_TRUE(BelegSuchen(*familie.kopf, *familie.kopfQuelle, QStringLiteral("Empfaenger")));
    // The message is all that happens: the call still returns true and the table stands on the
    // master record.
    EXPECT_EQ(familie.kopf->field(0).asInteger(), 2000000000);
}

// Enter in the edit: the incremental search takes the record, the filter
// search searches and stays open; Esc cancels both.
TEST(Suchdialoge, EnterAndEscInTheEdit)
{
    // Delivers the key straight to the edit and at once, so the dialog's result can be read on the
    // next line.
    auto taste = [](QWidget *ziel, Qt::Key key) {
        QKeyEvent ereignis(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(ziel, &ereignis);
    };
    {
        TSearchDlg suche;
        suche.show();
        taste(suche.Edit1, Qt::Key_Return);
        EXPECT_EQ(suche.result(), ui::ModalResult::Ok);
        EXPECT_FALSE(suche.isVisible());
        TSearchDlg abbruch;
        abbruch.show();
        taste(abbruch.Edit1, Qt::Key_Escape);
        EXPECT_EQ(abbruch.result(), ui::ModalResult::Cancel);
    }
    TfrmSuche filter;
    int gesucht = 0;
    // Takes the place of the real search and just counts, so the dialog needs no table here.
    filter.onSuchen = [&](TfrmSuche &) { ++gesucht; };
    filter.show();
    QApplication::setActiveWindow(&filter);
    filter.Edit1->setFocus();
    QApplication::processEvents();
    // The edit must really hold the focus before Enter is sent; if it doesn't, the test stops here
    // and not at a misleading count.
    ASSERT_EQ(QApplication::focusWidget(), filter.Edit1);
    taste(filter.Edit1, Qt::Key_Return);
    EXPECT_EQ(gesucht, 1);
    // Enter ran the search once and left the dialog open, so Esc can then be tried on the same
    // one.
    EXPECT_TRUE(filter.isVisible());
    taste(filter.Edit1, Qt::Key_Escape);
    EXPECT_EQ(filter.result(), ui::ModalResult::Cancel);
    EXPECT_FALSE(filter.isVisible());
}

} // namespace
