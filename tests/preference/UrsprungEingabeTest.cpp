/*
 * Drives the entry form of certificate 12 by keys, typed text and pickers, and compares what the
 * widgets show with what the store holds. The fixture writes the certificate, opens the register
 * and then its form. A test changes fields through the form, or the row by SQL, after which it
 * must refresh or reopen before the form shows the change. The back page may grow by entry to 44
 * lines, parted by a line feed in the widget and by CR LF in the store. Messages and dialogs are
 * modal, so their answers are set up before the action that raises them.
 */
#include "Ursprungdaten.h"
#include "Auswahlattrappe.h"
#include "support/Eingabehilfen.h"
#include "support/ModalForms.h"
#include "support/PressKey.h"
#include "support/ScriptedDialogs.h"

#include "common/register/Belegformular.h"
#include "common/eingabe/Eingabeauswahl.h"
#include "common/register/Pruefdialog.h"
#include "common/eingabe/Seitenwahl.h"
#include "common/dienste/TSR_dbGrid.h"
#include "masterdata/Auswahldialoge.h"
#include "masterdata/Eingabeauswahlen.h"
#include "platform/db/Table.h"
#include "platform/ui/DataControls.h"
#include "preference/TfrmRegieUZ.h"

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTextBlock>
#include <gtest/gtest.h>

namespace {

// The message that comes when an entry would take the back page beyond its 44 lines. A test that
// goes over the limit answers it before making the entry.
const QString platzVoll = QStringLiteral("Der Platz auf dem Ursprungszeugnis wurde ausgenutzt!");

// "Zeile 1" ... "Zeile n", one a line.
QString zeilen(int anzahl, const QString &wort = QStringLiteral("Zeile"))
{
    QStringList liste;
    for (int i = 1; i <= anzahl; ++i)
        liste << QStringLiteral("%1 %2").arg(wort).arg(i);
    // No line feed after the last line, so splitting the result at line feeds gives exactly
    // `anzahl` entries; a caller that pastes whole lines adds the last one itself.
    return liste.join(u'\n');
}

// Opens a fresh register and form for every test. The store's row, the register's dataset and the
// form's widgets are three places for the same values, and the helpers below exist to move a value
// between them in the right order.
class UrsprungEingabeTest : public UrsprungTest
{
protected:
    void SetUp() override
    {
        UrsprungTest::SetUp();
        // A skip in the base set-up does not end this function by itself; without the return the
        // lines below would go on to use `daten`.
        if (IsSkipped())
            return;
        masterdata::eingabeauswahlenAnmelden();
        // No back-page text is given, so We9 is stored as null and the memo starts empty. The
        // tests that type into it or add a text to it count their lines from there.
        daten->zeugnis(12, QStringLiteral("Empfänger"));
        oeffnen();
    }
    void oeffnen()
    {
        // The old form goes before the assignment below destroys the register it was opened from.
        // In the first call both pointers are still empty and this does nothing.
        form.reset();
        regie = std::make_unique<TfrmRegieUZ>(daten->datenbank);
        form = eingabeOeffnen(*regie, 12, QStringLiteral("BelegNr: 12"));
    }
    // The forms go before their store.
    void TearDown() override
    {
        form.reset();
        regie.reset();
        UrsprungTest::TearDown();
    }
    // Gives null when the field's control is no QLineEdit, and the callers use the result
    // unchecked; We9 therefore has its own accessor, memo().
    QLineEdit *edit(const QString &feld) { return qobject_cast<QLineEdit *>(form->steuerelementFuer(feld)); }
    void tippen(const QString &feld, const QString &wert)
    {
        QLineEdit *e = edit(feld);
        e->setText(wert);
        // QLineEdit::setText emits textChanged but not textEdited, which Qt keeps for the user's
        // own typing. The signal is sent by hand so that the form takes the value for an entry.
        emit e->textEdited(wert);
    }
    QPlainTextEdit *memo() { return qobject_cast<QPlainTextEdit *>(form->steuerelementFuer(QStringLiteral("We9"))); }
    // An empty memo gives one empty line, not none. Blank lines are kept, also at the end, so the
    // size is the number of lines that counts against the limit.
    QStringList memoZeilen() { return memo()->toPlainText().split(u'\n'); }
    // The back page shown and its text set as the store would show it, the
    // caret at the end of that line (1 = the first).
    void rueckseite(const QString &text, int caretZeile)
    {
        // Pages count from 0, so 1 is the back page. It is shown first because a widget on a
        // hidden page cannot take the focus.
        form->seiten()->zeigen(1);
        memo()->setFocus(Qt::OtherFocusReason);
        daten->setzen(QStringLiteral("UPDATE \"URSPRUNG\" SET \"We9\" = ? WHERE \"Belegnr\" = 12"),
                      {QString(text).replace(u'\n', QStringLiteral("\r\n"))});
        regie->kopf().refresh();
        QTextCursor caret(memo()->document()->findBlockByNumber(caretZeile - 1));
        caret.movePosition(QTextCursor::EndOfBlock);
        memo()->setTextCursor(caret);
    }
    void plausi(bool an)
    {
        // There is no WHERE, so the switch is set in whatever rows S_PARAME has. The register
        // holds the parameters in a dataset of its own, which would keep the old value without the
        // refresh.
        daten->setzen(QStringLiteral("UPDATE \"S_PARAME\" SET \"Plausi_5\" = ?"), {an});
        regie->regie().parameter().refresh();
    }

    // The order matters: members are destroyed in reverse, so the form goes before the register
    // even where no reset has run.
    std::unique_ptr<TfrmRegieUZ> regie;
    std::unique_ptr<Belegformular> form;
};

// The front page holds boxes 1 to 8 and the head, goods lines from 4 on;
// the back page its text alone. Leaving the last quantity goes on to the
// back page, leaving its text to box 1; Enter makes a new line there and
// moves on everywhere else.
TEST_P(UrsprungEingabeTest, TwoPagesWithTheBackPageTextOnTheSecond)
{
    QTabBar *reiter = form->seiten()->reiter();
    ASSERT_EQ(reiter->count(), 2);
    EXPECT_EQ(reiter->tabText(0), QStringLiteral("Ursprungszeugnis"));
    EXPECT_EQ(reiter->tabText(1), QStringLiteral("Rückseite Ursprungszeugnis"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Ursprungszeugnis"));
    for (const char *kasten : {"EUROPÄISCHE GEMEINSCHAFT", "1 Absender", "2 Empfänger", "3 Ursprungsland",
                               "4 Angaben über die Beförderung", "5 Bemerkungen", "7 Menge"})
        EXPECT_TRUE(form->kastenVon(QString::fromUtf8(kasten))->isVisible()) << kasten;
    // Box 8 is looked up by its object name, while the boxes above are found by their titles.
    EXPECT_TRUE(form->findChild<QFrame *>(QStringLiteral("Kasten8"))->isVisible());
    EXPECT_FALSE(memo()->isVisible());
    // The data fill Eintrag1_1 with a text, so this shows that goods lines before the fourth stay
    // hidden even when they hold something.
    EXPECT_FALSE(edit(QStringLiteral("Eintrag1_1"))->isVisible());
    EXPECT_FALSE(edit(QStringLiteral("Eintrag3_2"))->isVisible());
    EXPECT_EQ(edit(QStringLiteral("Eintrag4_1"))->text(), QStringLiteral("1 Kiste Schrauben"));

    edit(QStringLiteral("Eintrag30_2"))->setFocus(Qt::OtherFocusReason);
    pressKey(form.get(), Qt::Key_Tab);
    EXPECT_EQ(form->seiten()->aktuelleSeite(), 1);
    EXPECT_EQ(QApplication::focusWidget(), memo());
    EXPECT_FALSE(form->kastenVon(QStringLiteral("1 Absender"))->isVisible());
    EXPECT_FALSE(form->findChild<QFrame *>(QStringLiteral("Kasten8"))->isVisible());

    pressKey(form.get(), Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    pressKey(form.get(), Qt::Key_Return);
    pressKey(form.get(), Qt::Key_B, Qt::NoModifier, QStringLiteral("b"));
    EXPECT_EQ(memo()->toPlainText(), QStringLiteral("a\nb"));
    EXPECT_EQ(QApplication::focusWidget(), memo());
    // Tab and not Enter, because Enter in the memo has just made a new line. The focus comes round
    // to the first field of the front page, where Enter moves on again.
    pressKey(form.get(), Qt::Key_Tab);
    EXPECT_EQ(form->seiten()->aktuelleSeite(), 0);
    EXPECT_EQ(QApplication::focusWidget(), edit(QStringLiteral("We1_1")));
    pressKey(form.get(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), edit(QStringLiteral("We1_2")));

    // Cancel does not take the typed text back: it is in the store afterwards, its line feed
    // turned into CR LF.
    form->setModalResult(ui::ModalResult::Cancel);
    EXPECT_EQ(daten->feld(12, QStringLiteral("We9")), QStringLiteral("a\r\nb"));
}

// The chosen country goes into the first empty line of box 3, and replaces
// the third when all three hold text; the focus moves on to box 4 also
// after a cancel.
TEST_P(UrsprungEingabeTest, TheCountryGoesIntoTheFirstEmptyLineOfBox3)
{
    struct Fall
    {
        QStringList vorher;     // We3, We3_2, We3_3
        QStringList nachher;
    };
    const QString de = QStringLiteral("Deutschland");
    const QString fr = QStringLiteral("Frankreich");
    const QString it = QStringLiteral("Italien");
    const QString at = QStringLiteral("Österreich");
    // In the fourth case all three lines are taken, so Italien gives way to Österreich. In the
    // fifth the gap is the first line and is filled there, so the search runs from the top and not
    // from the last line in use.
    const QList<Fall> faelle{
        {{{}, {}, {}}, {at, {}, {}}},
        {{de, {}, {}}, {de, at, {}}},
        {{de, fr, {}}, {de, fr, at}},
        {{de, fr, it}, {de, fr, at}},
        {{{}, fr, it}, {at, fr, it}},
    };
    Auswahlattrappe land(QStringLiteral("AuswahlLand"), QHash<QString, QString>{{QStringLiteral("Bez"), at}});
    const QStringList felder{QStringLiteral("We3"), QStringLiteral("We3_2"), QStringLiteral("We3_3")};
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.vorher.join(u'|').toStdString());
        // All three lines are written in every case, empty ones too, so that nothing is left over
        // from the case before.
        for (int i = 0; i < 3; ++i)
            tippen(felder[i], fall.vorher[i]);
        edit(QStringLiteral("We3"))->setFocus(Qt::OtherFocusReason);
        form->auswahlAusfuehren(QStringLiteral("sbLand"));
        // Read from the store and not from the widgets: the choice must also have saved the
        // record, along with the lines typed before it.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(daten->feld(12, felder[i]), fall.nachher[i]) << felder[i].toStdString();
        EXPECT_EQ(QApplication::focusWidget(), edit(QStringLiteral("We4_1")));
    }
    // No row stands for a cancelled choice. The focus still moves on, but the dataset must not be
    // left in an open edit.
    Auswahlattrappe abbruch(QStringLiteral("AuswahlLand"), std::nullopt);
    edit(QStringLiteral("We3_2"))->setFocus(Qt::OtherFocusReason);
    form->auswahlAusfuehren(QStringLiteral("sbLand"));
    EXPECT_EQ(QApplication::focusWidget(), edit(QStringLiteral("We4_1")));
    EXPECT_EQ(regie->kopf().state(), db::DatasetState::Browse);
}

// A customer fills lines 1 to 5 of box 1 or 2, cut to the field; the focus
// goes on to the next box only when one was taken. Lines 6 to 8 of box 2
// stay.
TEST_P(UrsprungEingabeTest, ACustomerFillsFiveLinesCutToTheField)
{
    const QString lang = QStringLiteral("Internationale Handelsgesellschaft für Maschinenbau mbH");
    Auswahlattrappe kunde(QStringLiteral("AuswahlKunde"),
                         QHash<QString, QString>{{QStringLiteral("Name1"), lang},
                                                 {QStringLiteral("Name2"), QStringLiteral("Versand")},
                                                 {QStringLiteral("Strasse"), QStringLiteral("Hafenweg 1")},
                                                 {QStringLiteral("Ort"), QStringLiteral("Bremen")}});
    tippen(QStringLiteral("We2_6"), QStringLiteral("bleibt"));
    form->auswahlAusfuehren(QStringLiteral("sbEmpfaenger"));
    // 34 characters are "Internationale Handelsgesellschaft", so the cut falls just before the
    // next blank.
    EXPECT_EQ(daten->feld(12, QStringLiteral("We2_1")), lang.left(34));
    EXPECT_EQ(daten->feld(12, QStringLiteral("We2_3")), QString());
    EXPECT_EQ(daten->feld(12, QStringLiteral("We2_5")), QStringLiteral("Bremen"));
    EXPECT_EQ(daten->feld(12, QStringLiteral("We2_6")), QStringLiteral("bleibt"));
    EXPECT_EQ(QApplication::focusWidget(), edit(QStringLiteral("We3")));
    form->auswahlAusfuehren(QStringLiteral("sbAbsender"));
    EXPECT_EQ(daten->feld(12, QStringLiteral("We1_4")), QStringLiteral("Hafenweg 1"));
    EXPECT_EQ(QApplication::focusWidget(), edit(QStringLiteral("We2_1")));

    Auswahlattrappe abbruch(QStringLiteral("AuswahlKunde"), std::nullopt);
    edit(QStringLiteral("We1_3"))->setFocus(Qt::OtherFocusReason);
    form->auswahlAusfuehren(QStringLiteral("sbAbsender"));
    // Unlike the country, a cancelled customer leaves the focus where it was.
    EXPECT_EQ(QApplication::focusWidget(), edit(QStringLiteral("We1_3")));
    EXPECT_EQ(regie->kopf().state(), db::DatasetState::Browse);
}

// The picker lists the texts by their first line and goes to the first
// text at or after a typed letter; Enter takes that one. Its twenty lines
// are added to the back page, empty ones too; a memo of 30 lines with the
// caret in line 3 keeps its lines and takes the first 14, once told.
TEST_P(UrsprungEingabeTest, ThePickerAddsTwentyLinesUpToTheLimit)
{
    daten->klausel(QStringLiteral("1"), {QStringLiteral("Alpha Erklärung"), QStringLiteral("A2")});
    QStringList lang;
    for (int i = 1; i <= 20; ++i)
        lang << QStringLiteral("Klausel %1").arg(i);
    daten->klausel(QStringLiteral("2"), lang);
    daten->klausel(QStringLiteral("3"), {QStringLiteral("Zeta")});

    // One trip through the picker. The handler is registered first because the call that opens the
    // picker returns only once it is closed; the column titles are collected inside and compared
    // after that.
    auto waehlen = [this](const QString &buchstabe) {
        ModalForms formulare;
        QStringList spalten;
        formulare.whenShown<TfrmUrzeug_e>([&](TfrmUrzeug_e &picker) {
            EXPECT_EQ(picker.windowTitle(), QStringLiteral("Auswahl: Ursprung - Tabelle"));
            EXPECT_EQ(picker.Table1->fieldByName(QStringLiteral("uzklaus")).asString(), QStringLiteral("1"));
            for (const ui::GridColumn &spalte : picker.DBGrid1->columns())
                spalten << spalte.title;
            // The key code is 0 and only the text carries the letter, so the picker has to go by
            // the text. Among the three entries "a" leads to "Alpha Erklärung" and "k" to "Klausel
            // 1".
            pressKey(&picker, 0, Qt::NoModifier, buchstabe);
            pressKey(&picker, Qt::Key_Return);
        });
        form->auswahlAusfuehren(QStringLiteral("sbKlausel"));
        EXPECT_EQ(spalten, (QStringList{QStringLiteral("Nr"), QStringLiteral("Klausel")}));
    };

    form->seiten()->zeigen(1);
    waehlen(QStringLiteral("a"));
    QStringList erwartet{QStringLiteral("Alpha Erklärung"), QStringLiteral("A2")};
    // The text has two lines, so 18 empty ones follow to make twenty. They start in the empty
    // memo's own first line; an extra line break there would make 21.
    for (int i = 3; i <= 20; ++i)
        erwartet << QString();
    EXPECT_EQ(memoZeilen(), erwartet);
    EXPECT_EQ(daten->feld(12, QStringLiteral("We9")), erwartet.join(QStringLiteral("\r\n")));

    rueckseite(zeilen(30), 3);
    ScriptedDialogs dialoge;
    dialoge.answerMessage(platzVoll, ui::ModalResult::Ok);
    waehlen(QStringLiteral("k"));
    const QStringList danach = memoZeilen();
    ASSERT_EQ(danach.size(), 44);
    EXPECT_EQ(danach.mid(0, 30), zeilen(30).split(u'\n'));
    EXPECT_EQ(danach.mid(30), lang.mid(0, 14));
    EXPECT_EQ(daten->feld(12, QStringLiteral("We9")).split(QStringLiteral("\r\n")), danach);
}

// What the clerk types or pastes beyond line 44 goes again from its own
// end; his earlier lines stay whatever line the caret is in.
TEST_P(UrsprungEingabeTest, TypingBeyondLine44LosesOnlyWhatWasJustTyped)
{
    struct Fall
    {
        const char *name;
        int zeilen;           // "Zeile 1" ... before
        int caretZeile;       // the caret at its end, or its start with amAnfang
        bool amAnfang;
        QString eingabe;      // pasted; empty: Enter pressed
        QStringList danach;   // the lines then; empty: as before
    };
    // Builds an expected page: "Zeile 1" to "Zeile bis", then the lines of `mitte`, then "Zeile
    // ab" to "Zeile ende".
    auto mit = [](int bis, const QStringList &mitte, int ab, int ende) {
        QStringList liste = zeilen(bis).split(u'\n');
        liste += mitte;
        for (int i = ab; i <= ende; ++i)
            liste << QStringLiteral("Zeile %1").arg(i);
        return liste;
    };
    const QList<Fall> faelle{
        {"Enter in line 3 of 44", 44, 3, false, {}, {}},
        {"Enter at the end", 44, 44, false, {}, {}},
        {"ten lines pasted before line 10 of 40", 40, 10, true, zeilen(10, QStringLiteral("neu")) + u'\n',
         mit(9, zeilen(4, QStringLiteral("neu")).split(u'\n'), 10, 40)},
        {"three pieces pasted after line 3 of 43", 43, 3, false, QStringLiteral("a\nb\nc"),
         mit(2, {QStringLiteral("Zeile 3a"), QStringLiteral("b")}, 4, 43)},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        rueckseite(zeilen(fall.zeilen), fall.caretZeile);
        if (fall.amAnfang) {
            QTextCursor caret = memo()->textCursor();
            caret.movePosition(QTextCursor::StartOfBlock);
            memo()->setTextCursor(caret);
        }
        // Taken after the page is set and before the entry, as the expected result of the cases in
        // which the whole entry is undone.
        const QStringList vorher = memoZeilen();
        ScriptedDialogs dialoge;
        dialoge.answerMessage(platzVoll, ui::ModalResult::Ok);
        if (fall.eingabe.isEmpty())
            pressKey(form.get(), Qt::Key_Return);
        else
            memo()->insertPlainText(fall.eingabe);
        // Joined into one string, so that a failure prints both pages in readable form with their
        // line borders.
        EXPECT_EQ(memoZeilen().join(u'|').toStdString(),
                  (fall.danach.isEmpty() ? vorher : fall.danach).join(u'|').toStdString());
        // Brings the pending edit to an end, so that the store can be compared with the memo
        // without closing the form.
        regie->kopf().checkBrowseMode();
        EXPECT_EQ(daten->feld(12, QStringLiteral("We9")).toStdString(),
                  memoZeilen().join(QStringLiteral("\r\n")).toStdString());
    }
}

// A back page of 50 lines written by another subsystem shows whole; it may
// not grow, and nothing of it is lost.
TEST_P(UrsprungEingabeTest, ALongerStoredBackPageStaysWhole)
{
    daten->setzen(QStringLiteral("UPDATE \"URSPRUNG\" SET \"We9\" = ? WHERE \"Belegnr\" = 12"),
                  {zeilen(50).replace(u'\n', QStringLiteral("\r\n"))});
    // The form from the set-up still shows the empty back page, so register and form are opened
    // anew on the changed row.
    oeffnen();
    EXPECT_EQ(memoZeilen().size(), 50);
    form->seiten()->zeigen(1);
    memo()->setFocus(Qt::OtherFocusReason);
    memo()->moveCursor(QTextCursor::End);
    pressKey(form.get(), Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    ScriptedDialogs dialoge;
    dialoge.answerMessage(platzVoll, ui::ModalResult::Ok);
    pressKey(form.get(), Qt::Key_Return);
    EXPECT_EQ(memoZeilen().size(), 50);
    EXPECT_EQ(memoZeilen().last(), QStringLiteral("Zeile 50x"));
    form->setModalResult(ui::ModalResult::Cancel);
    EXPECT_EQ(daten->feld(12, QStringLiteral("We9")).split(QStringLiteral("\r\n")).size(), 50);
}

// Boxes 1 and 2 are missing with both first lines empty, box 3 with its
// first line empty; nothing else is asked. "Korrigieren" keeps the form
// open in the first missing box.
TEST_P(UrsprungEingabeTest, TheCheckLooksAtTheFirstLinesOfBoxes1To3)
{
    struct Fall
    {
        const char *name;
        bool an;
        QHash<QString, QString> werte;   // over boxes 1 to 3 all filled
        QStringList angekreuzt;          // empty: no dialog
        const char *fokus;
    };
    const QString leer;
    // The third and fourth cases show the difference: a text in We1_2 is enough for box 1, but one
    // in We3_2 is not enough for box 3. In the last case all three boxes are listed and the focus
    // goes to the first of them.
    const QList<Fall> faelle{
        {"switched off", false, {{"We1_1", leer}, {"We2_1", leer}, {"We3", leer}}, {}, nullptr},
        {"all there, boxes 4 to 7 empty", true, {{"We4_1", leer}, {"Eintrag4_1", leer}}, {}, nullptr},
        {"box 1 only in its second line", true, {{"We1_1", leer}, {"We1_2", "Zeile 2"}}, {}, nullptr},
        {"box 3 only in its second line", true, {{"We3", leer}, {"We3_2", "Frankreich"}},
         {QStringLiteral("3 Ursprungsland")}, "We3"},
        {"all missing", true,
         {{"We1_1", leer}, {"We1_2", leer}, {"We2_1", leer}, {"We2_2", leer}, {"We3", leer}},
         {QStringLiteral("1 Absender"), QStringLiteral("2 Empfänger"), QStringLiteral("3 Ursprungsland")}, "We1_1"},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        plausi(fall.an);
        // Every field that a case may empty is filled first, then `werte` is laid over it, so a
        // case starts from a complete certificate whatever the one before left.
        for (const char *feld : {"We1_1", "We1_2", "We2_1", "We2_2", "We3", "We3_2", "We4_1", "Eintrag4_1"})
            tippen(QString::fromLatin1(feld), QStringLiteral("Text"));
        for (auto it = fall.werte.begin(); it != fall.werte.end(); ++it)
            tippen(it.key(), it.value());
        // The focus starts in a goods line, away from boxes 1 to 3, so a jump to the missing box
        // can be told from a focus that never moved.
        edit(QStringLiteral("Eintrag10_1"))->setFocus(Qt::OtherFocusReason);
        if (fall.angekreuzt.isEmpty()) {
            EXPECT_TRUE(form->belegPruefen()) << "no dialog: ModalForms would fail the test";
            continue;
        }
        QStringList angekreuzt;
        QString titel;
        ModalForms formulare;
        formulare.whenShown<Pruefdialog>([&](Pruefdialog &dialog) {
            titel = dialog.windowTitle();
            angekreuzt = dialog.angekreuzt();
            dialog.Korrigieren->click();
        });
        EXPECT_FALSE(form->belegPruefen());
        EXPECT_EQ(titel, QStringLiteral("Genehmigungsprüfung Ursprungszeugnis"));
        EXPECT_EQ(angekreuzt, fall.angekreuzt);
        EXPECT_EQ(form->focusWidget(), edit(QString::fromLatin1(fall.fokus)));
        // The same gaps checked a second time: closing the dialog instead of correcting lets the
        // check pass, so it warns and does not block.
        formulare.whenShown<Pruefdialog>([](Pruefdialog &dialog) { dialog.Schliessen->click(); });
        EXPECT_TRUE(form->belegPruefen());
    }
}

// TEST_P only describes the tests; they run once the suite is instantiated with its parameters.
SPEICHER_TESTS(UrsprungEingabeTest);

} // namespace
