/*
 * Checks the customs position form, its duty arithmetic and what it leaves in the tables B_ZOLL1
 * and B_ZOLL2. Two plain tests call the functions of zollabgaben directly with tables of cases;
 * the rest store declaration 3, open the register and go through the real forms. As these forms
 * run modally, a test first registers what to do when each one appears and then opens the
 * outermost, so the checks on a form run inside nested handlers. Results are read twice: from the
 * widgets while the form is open, and by SQL from the store, which proves that they were posted.
 */
#include "Zolldaten.h"

#include "common/register/Belegformular.h"
#include "common/register/Positionsformular.h"
#include "common/eingabe/Seitenwahl.h"
#include "national_forms/TfrmFormular.h"
#include "national_forms/TfrmRegie0512_0514.h"
#include "national_forms/Zollabgaben.h"
#include "national_forms/Zollauswahlen.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "platform/ui/ScrollBox.h"
#include "support/Eingabehilfen.h"
#include "support/ModalForms.h"
#include "support/PressKey.h"
#include "support/RecordingDialogs.h"
#include "support/ScriptedDialogs.h"

#include <QAbstractButton>
#include <QFrame>
#include <QListWidget>
#include <QLabel>
#include <QProcess>
#include <QPushButton>

#include <csignal>

namespace {

using PositionZollTest = ZollTest;

// Position `position` of declaration 3 opened from its entry form (form
// 0512), `handeln` run in the position form, then both closed.
void inPosition(TfrmRegie0512_0514 &regie, int position, const std::function<void(Positionsformular &)> &handeln)
{
    regie.kopf().refresh();
    // Bearbeiten works on the header the register stands on, so the cursor has to be on
    // declaration 3 first. A failed ASSERT leaves only this helper: the calling test continues,
    // with handeln never run.
    ASSERT_TRUE(regie.kopf().findKey({3}));
    // The handlers must be registered before Bearbeiten is called at the end, because the forms
    // are opened and closed within that call. They hold references to this function's arguments,
    // which are valid for exactly that long.
    ModalForms formulare;
    formulare.whenShown<TfrmFormular>([](TfrmFormular &dialog) {
        dialog.waehlen(QStringLiteral("0512"));
        dialog.findChild<QPushButton *>(QStringLiteral("BitBtnOK"))->click();
    });
    formulare.whenShown<Belegformular>([&](Belegformular &form) {
        // The position form opens from within the entry form, so its handler is registered here,
        // in an inner object that lives until bearbeiten has returned.
        ModalForms innen;
        innen.whenShown<Positionsformular>([&](Positionsformular &formular) {
            // QApplication::focusWidget() reports the focus of the active window only, so the form
            // is made active before handeln sends keys or checks the focus.
            QApplication::setActiveWindow(&formular);
            handeln(formular);
            // Cancel here ends the form but does not discard the clerk's input: the test of box 33
            // types 300, lets this line close the form and then finds 300 in the store.
            formular.setModalResult(ui::ModalResult::Cancel);
        });
        db::Table &positionen = *regie.regie().positionen();
        positionen.first();
        // Moves by the value of Pos and not by row count, so the order of the rows does not
        // matter. The position asked for must have been stored by the test.
        while (positionen.fieldByName(QStringLiteral("Pos")).asInteger() != position && !positionen.eof())
            positionen.next();
        // Returns once the inner handler has closed the position form; after that the entry form
        // can be closed too.
        form.positionen().bearbeiten();
        form.setModalResult(ui::ModalResult::Cancel);
    });
    regie.Bearbeiten();
}

QString beschriftung(Positionsformular &formular, const char *name)
{
    auto *label = formular.findChild<QLabel *>(QString::fromLatin1(name));
    // A missing label is recorded as a failure with its name, and the empty text returned below
    // keeps the test running instead of dereferencing null.
    EXPECT_NE(label, nullptr) << name;
    return label ? label->text() : QString();
}

// The clerk types into the box and leaves it forwards.
void eingebenUndVerlassen(Positionsformular &formular, const char *name, const QString &text)
{
    eintippen(steuerelementVon(formular, name), text);
    // Tab makes the box lose the focus, and the checks and follow-up values under test hang on
    // that. Typing alone does not leave the box.
    tasteDruecken(Qt::Key_Tab);
    // Lets work that leaving the box has queued finish before the caller looks at the form.
    QApplication::processEvents();
}

} // namespace

// Box 31 is box 13's amount rounded half up to whole euros, its thousands
// dots read as such; whatever is no number gives "0".
TEST(Zollabgaben, TheStatisticalValueRoundsHalfUp)
{
    // The pair 12.345,49 and 12.345,50 sits on either side of the rounding limit and gives 12345
    // and 12346. In "1.234" the dot separates thousands, so the result is 1234 and not 1; "12,3,4"
    // has two decimal commas and counts as no number.
    const std::pair<const char *, const char *> faelle[] = {
        {"12.345,49", "12345"},
        {"12.345,50", "12346"},
        {"1.234,56", "1235"},
        {"0,49", "0"},
        {"7", "7"},
        {"1.234", "1234"},
        {"zwölf", "0"},
        {"", "0"},
        {"12,3,4", "0"},
    };
    for (const auto &[betrag, wert] : faelle)
        EXPECT_EQ(zollabgaben::statistischerWert(QString::fromUtf8(betrag)), QString::fromLatin1(wert)) << betrag;
}

// "Berechnen": each column's amount from customs value and rate; an empty
// rate empties its column silently, one that is no number with its message;
// a customs value that is no number says so alone and empties all three;
// the sums add the carry-over in German format, a column without an amount
// its carry-over alone in the same format.
TEST(Zollabgaben, DutiesColumnByColumn)
{
    // The cases are filled by position, so the order of these members matters. A nullopt in
    // betraege means that the column has no amount, which is different from an amount of 0; an
    // empty meldung means that nothing is reported.
    struct Fall
    {
        const char *zollwert;
        std::array<QString, 3> saetze;
        std::array<std::optional<double>, 3> betraege;
        std::array<QString, 3> summen;
        QString meldung;
        QString fokus;
    };
    // The middle carry-over is 0, so a column with neither amount nor carry-over must still show
    // "0,00". The other two show whether the carry-over survives when the amount is missing.
    const std::array<double, 3> uebertrag{1234.5, 0, 2.25};
    // In the first case 200 at 10 percent gives 20, and 1234.5 + 20 is shown as 1.254,50. With two
    // bad rates, as in the third, the message names the leftmost one. In the fourth the bad first
    // rate does not stop the others: 1.000 is read as 1000, so 1 percent gives 10 and the third
    // sum is 12,25. In the last, rate "0" gives the amount 0 while an empty rate gives none, and
    // 4.99995 stays unrounded although its sum shows as 1.239,50.
    const Fall faelle[] = {
        {"200",
         {"10", "", "x"},
         {20.0, std::nullopt, std::nullopt},
         {"1.254,50", "0,00", "2,25"},
         "Feld 'Abgabensatz2' enthält ungültige Daten!",
         "AbgabensatzZE_2"},
        {"",
         {"1", "2", "y"},
         {std::nullopt, std::nullopt, std::nullopt},
         {"1.234,50", "0,00", "2,25"},
         "Feld 'Zollwert' enthält ungültige Daten!",
         "ZollwertDM"},
        {"1000",
         {"4,5", "a", "b"},
         {45.0, std::nullopt, std::nullopt},
         {"1.279,50", "0,00", "2,25"},
         "Feld 'Abgabensatz1' enthält ungültige Daten!",
         "AbgabensatzZE_1"},
        {"1.000",
         {"z", "1", "1"},
         {std::nullopt, 10.0, 10.0},
         {"1.234,50", "10,00", "12,25"},
         "Feld 'Zoll-Euro' enthält ungültige Daten!",
         "AbgabensatzZE"},
        {"333,33", {"1,5", "0", ""}, {4.99995, 0.0, std::nullopt}, {"1.239,50", "0,00", "2,25"}, {}, {}},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.zollwert);
        const zollabgaben::Abgaben abgaben =
            zollabgaben::berechnen(QString::fromLatin1(fall.zollwert), fall.saetze, uebertrag);
        for (int k = 0; k < 3; ++k) {
            // Comparing presence first, as an ASSERT, keeps the dereference below from touching an
            // empty optional when the two sides differ.
            ASSERT_EQ(abgaben.betraege[k].has_value(), fall.betraege[k].has_value()) << k;
            if (fall.betraege[k]) {
                EXPECT_DOUBLE_EQ(*abgaben.betraege[k], *fall.betraege[k]) << k;
            }
        }
        EXPECT_EQ(abgaben.summen, fall.summen);
        EXPECT_EQ(abgaben.meldung, fall.meldung);
        EXPECT_EQ(abgaben.fokusFeld, fall.fokus);
    }
}

// The headings are typed on a sheet's first position only, and show above
// the columns on all; the carry-over of the positions before stands in the
// row "Übertrag".
TEST_P(PositionZollTest, HeadingsOnTheSheetsFirstPositionAndTheCarryOver)
{
    daten->kopf(3, {{QStringLiteral("Formular"), QStringLiteral("0512")}});
    // Each position gets its own heading text, so a label reading "Fracht1" on position 4 can only
    // have come from position 1. Column 1 has an amount on position 1 alone, column 3 has 1.25 on
    // each.
    for (int pos = 1; pos <= 6; ++pos)
        daten->position(3, pos, QString::number(pos),
                        {{QStringLiteral("Hinzu_a"), QStringLiteral("Fracht%1").arg(pos)},
                         {QStringLiteral("AbgabensatzZEDM"), pos == 1 ? 1234.5 : 0.0},
                         {QStringLiteral("AbgabensatzZE_2DM"), 1.25}});
    TfrmRegie0512_0514 regie(daten->datenbank);
    regie.show();
    struct Fall
    {
        int position;
        bool ueberschriften;
        const char *hinzu;
        const char *uebertrag1;
        const char *uebertrag3;
    };
    // The carry-over in column 3 is 1.25 times the number of positions before: 0,00 on position 1,
    // 3,75 on position 4, 6,25 on position 6. It runs on across the sheet change at position 5,
    // while the heading switches there from Fracht1 to Fracht5.
    const Fall faelle[] = {
        {1, true, "Fracht1", "0,00", "0,00"},      {2, false, "Fracht1", "1.234,50", "1,25"},
        {4, false, "Fracht1", "1.234,50", "3,75"}, {5, true, "Fracht5", "1.234,50", "5,00"},
        {6, false, "Fracht5", "1.234,50", "6,25"},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.position);
        inPosition(regie, fall.position, [&](Positionsformular &formular) {
            // Pages count from 0, so this is the second one. It has to be showing, because
            // isVisibleTo answers false for a box whose page is hidden.
            formular.seiten()->zeigen(1);
            EXPECT_EQ(formular.kastenVon(QStringLiteral("Spaltenüberschriften"))->isVisibleTo(&formular),
                      fall.ueberschriften);
            EXPECT_EQ(beschriftung(formular, "LabelHinzu_a"), fall.hinzu);
            EXPECT_EQ(beschriftung(formular, "LabelUebertrag1"), fall.uebertrag1);
            EXPECT_EQ(beschriftung(formular, "LabelUebertrag3"), fall.uebertrag3);
            // A heading typed here must reach the label above the column as soon as the box is
            // left. It goes into Hinzu_b, so the Hinzu_a texts expected in the later cases are not
            // disturbed.
            if (fall.ueberschriften) {
                eingebenUndVerlassen(formular, "DBEditHinzu_b", QStringLiteral("Porto"));
                EXPECT_EQ(beschriftung(formular, "LabelHinzu_b"), "Porto");
            }
        });
    }
}

// The position form fits a screen 1280 pixels wide with either page whole,
// and opens at the same place and size for every position, whether it
// starts a sheet (its headings shown) or not.
TEST_P(PositionZollTest, ThePositionFormFitsTheScreenAndKeepsItsPlace)
{
    daten->kopf(3, {{QStringLiteral("Formular"), QStringLiteral("0512")}});
    for (int pos = 1; pos <= 5; ++pos)
        daten->position(3, pos, QString::number(pos));
    TfrmRegie0512_0514 regie(daten->datenbank);
    regie.show();
    ASSERT_TRUE(regie.kopf().findKey({3}));
    QList<QRect> lagen;
    ModalForms formulare;
    formulare.whenShown<TfrmFormular>([](TfrmFormular &dialog) {
        dialog.waehlen(QStringLiteral("0512"));
        dialog.findChild<QPushButton *>(QStringLiteral("BitBtnOK"))->click();
    });
    // All three positions are opened from one entry form that stays open, which inPosition cannot
    // do as it closes both forms after a single position.
    formulare.whenShown<Belegformular>([&](Belegformular &form) {
        // Position 2, which shows no headings, comes first and gives the frame that the others are
        // measured against; 1 and 5 each start a sheet and show them.
        for (int position : {2, 1, 5}) {
            SCOPED_TRACE(position);
            ModalForms innen;
            innen.whenShown<Positionsformular>([&](Positionsformular &formular) {
                // Pending layout and move events are handled first, so that the frame recorded is
                // the one the form settles on.
                QApplication::processEvents();
                lagen << formular.frameGeometry();
                for (int seite = 0; seite < formular.seiten()->anzahl(); ++seite) {
                    formular.seiten()->zeigen(seite);
                    QApplication::processEvents();
                    const ui::ScrollBox &box = *formular.seiten()->scrollBox(seite);
                    // If the content's minimum width is no larger than the viewport, the page can
                    // be seen whole without scrolling sideways.
                    EXPECT_LE(box.content()->minimumSizeHint().width(), box.viewport()->width()) << "page " << seite;
                }
                formular.setModalResult(ui::ModalResult::Cancel);
            });
            db::Table &positionen = *regie.regie().positionen();
            for (positionen.first(); positionen.fieldByName(QStringLiteral("Pos")).asInteger() != position;)
                positionen.next();
            form.positionen().bearbeiten();
        }
        form.setModalResult(ui::ModalResult::Cancel);
    });
    regie.Bearbeiten();
    // The comparisons below index the list, so a form that failed to open has to stop the test
    // here.
    ASSERT_EQ(lagen.size(), 3);
    EXPECT_LE(lagen[0].width(), 1280);
    EXPECT_EQ(lagen[1], lagen[0]);
    EXPECT_EQ(lagen[2], lagen[0]);
}

// Leaving box 13's amount writes box 31; an empty customs value, or one
// that is no number, is refused on leaving; "Berechnen" stores each amount unrounded, shows the sums with
// the carry-over, and with a bad rate shows its message alone and puts the
// focus there.
TEST_P(PositionZollTest, Box31AndTheDutiesInTheForm)
{
    daten->kopf(3, {{QStringLiteral("Formular"), QStringLiteral("0512")}});
    // This amount on position 1 is the carry-over that position 2 starts from in the sums below.
    daten->position(3, 1, QStringLiteral("1"), {{QStringLiteral("AbgabensatzZEDM"), 1234.5}});
    daten->position(3, 2, QStringLiteral("2"));
    TfrmRegie0512_0514 regie(daten->datenbank);
    regie.show();
    inPosition(regie, 2, [&](Positionsformular &formular) {
        // 12.345,50 lies exactly on the half, so box 31 must be rounded up to 12346.
        eingebenUndVerlassen(formular, "DBEditS14_2", QStringLiteral("12.345,50"));
        EXPECT_EQ(steuerelementVon(formular, "DBEditS32_1")->text(), "12346");

        {
            // The block limits this script to one message. The next block starts its own, so each
            // refusal is counted by itself.
            ScriptedDialogs dialoge;
            dialoge.answerMessage(QStringLiteral("Feld 'Zollwert' enthält ungültige Daten!"), ui::ModalResult::Ok);
            eingebenUndVerlassen(formular, "DBEditZollwertDM", QString());
            EXPECT_TRUE(dialoge.allAnswered());
            // Tab would have moved on; after the refusal the focus must be in the customs value
            // again.
            EXPECT_EQ(QApplication::focusWidget(), formular.steuerelement(QStringLiteral("DBEditZollwertDM")));
        }
        // A letter is refused in the same words, once, naming no field.
        {
            ScriptedDialogs dialoge;
            dialoge.answerMessage(QStringLiteral("Feld 'Zollwert' enthält ungültige Daten!"), ui::ModalResult::Ok);
            eingebenUndVerlassen(formular, "DBEditZollwertDM", QStringLiteral("abc"));
            EXPECT_TRUE(dialoge.allAnswered());
            // allAnswered only shows that the expected message came. The count rules out a second
            // one.
            EXPECT_EQ(dialoge.shown().size(), 1u);
            EXPECT_EQ(QApplication::focusWidget(), formular.steuerelement(QStringLiteral("DBEditZollwertDM")));
        }

        eintippen(steuerelementVon(formular, "DBEditZollwertDM"), QStringLiteral("333,33"));
        eintippen(steuerelementVon(formular, "DBEditAbgabensatzZE"), QStringLiteral("1,5"));
        formular.findChild<QPushButton *>(QStringLiteral("btnBerechnen"))->click();
        // Read by SQL, the value proves that the click has posted. 333.33 at 1.5 percent is
        // 4.99995, which must be stored as it is, while the label shows 1234.5 + 4.99995 as
        // 1.239,50.
        EXPECT_DOUBLE_EQ(
            daten->wert(QStringLiteral("SELECT \"AbgabensatzZEDM\" FROM \"B_ZOLL2\" WHERE \"Pos\" = 2")).toDouble(),
            4.99995);
        EXPECT_EQ(beschriftung(formular, "LabelSumme1"), "1.239,50");

        eintippen(steuerelementVon(formular, "DBEditZollwertDM"), QStringLiteral("200"));
        eintippen(steuerelementVon(formular, "DBEditAbgabensatzZE"), QStringLiteral("10"));
        eintippen(steuerelementVon(formular, "DBEditAbgabensatzZE_2"), QStringLiteral("x"));
        ScriptedDialogs dialoge;
        dialoge.answerMessage(QStringLiteral("Feld 'Abgabensatz2' enthält ungültige Daten!"), ui::ModalResult::Ok);
        formular.findChild<QPushButton *>(QStringLiteral("btnBerechnen"))->click();
        EXPECT_TRUE(dialoge.allAnswered());
        EXPECT_EQ(QApplication::focusWidget(), formular.steuerelement(QStringLiteral("DBEditAbgabensatzZE_2")));
        // The bad third rate leaves the first column's result standing: 200 at 10 percent is 20,
        // and with the carry-over 1.254,50. Columns 2 and 3 have neither amount nor carry-over.
        EXPECT_EQ(beschriftung(formular, "LabelSumme1"), "1.254,50");
        EXPECT_EQ(beschriftung(formular, "LabelSumme2"), "0,00");
        EXPECT_EQ(beschriftung(formular, "LabelSumme3"), "0,00");
        EXPECT_EQ(steuerelementVon(formular, "DBEditAbgabensatzZEDM")->text(), "20");
        EXPECT_TRUE(steuerelementVon(formular, "DBEditAbgabensatzZE_2DM")->text().isEmpty());
        // The clerk puts the rate right before closing.
        eintippen(steuerelementVon(formular, "DBEditAbgabensatzZE_2"), QString());
    });
    // Read after the form has closed: box 31, which was filled only by leaving box 13, has reached
    // the store as well.
    EXPECT_EQ(daten->wert(QStringLiteral("SELECT \"S32_1\" FROM \"B_ZOLL2\" WHERE \"Pos\" = 2")).toString(), "12346");
}

// The pickers of the position form: the choice written, the position
// posted whether or not one was made, the focus on the box that follows a
// choice and where it was after a cancel.
// Closed while the clerk is in an empty customs value, the form says so
// once, as leaving the box does, and closes at the first click with what
// its other boxes took.
TEST_P(PositionZollTest, ClosingInAnEmptyCustomsValueSaysSoOnceAndCloses)
{
    daten->kopf(3, {{QStringLiteral("Formular"), QStringLiteral("0512")}});
    daten->position(3, 1, QStringLiteral("1"));
    TfrmRegie0512_0514 regie(daten->datenbank);
    regie.show();
    inPosition(regie, 1, [&](Positionsformular &formular) {
        eingebenUndVerlassen(formular, "DBEditS14_2", QStringLiteral("1000"));
        // Only typed and not left, so the focus is still in the empty box when the form is told to
        // close.
        eintippen(steuerelementVon(formular, "DBEditZollwertDM"), QString());
        ScriptedDialogs dialoge;
        dialoge.answerMessage(QStringLiteral("Feld 'Zollwert' enthält ungültige Daten!"), ui::ModalResult::Ok);
        formular.Schliessen1->trigger();
        EXPECT_TRUE(dialoge.allAnswered());
        EXPECT_EQ(dialoge.shown().size(), 1u);
        // Checked inside the handler, before inPosition sets its own result, so it is the menu
        // action that has closed the form.
        EXPECT_FALSE(formular.isVisible());
    });
    EXPECT_EQ(daten->wert(QStringLiteral("SELECT \"S32_1\" FROM \"B_ZOLL2\" WHERE \"Pos\" = 1")).toString(), "1000");
}

TEST_P(PositionZollTest, PickersPostAndMoveOn)
{
    national_forms::auswahlenAnmelden();
    daten->kopf(3, {{QStringLiteral("Formular"), QStringLiteral("0512")}});
    daten->position(3, 1, QStringLiteral("1"));
    TfrmRegie0512_0514 regie(daten->datenbank);
    regie.show();
    inPosition(regie, 1, [&](Positionsformular &formular) {
        db::Table &position = *formular.tabelle(Datenquelle::Positionen);
        {
            ModalForms picker;
            picker.whenShown<Tfrmanmeld>([](Tfrmanmeld &dialog) { pressKey(dialog.ListBox1, Qt::Key_Return); });
            // F9 opens the picker of the box that has the focus, so the box is chosen first.
            steuerelementVon(formular, "DBEditS9_1")->setFocus();
            tasteDruecken(Qt::Key_F9);
        }
        EXPECT_EQ(daten->wert(QStringLiteral("SELECT \"S9_1\" FROM \"B_ZOLL2\" WHERE \"Pos\" = 1")).toString(),
                  "COM 0");
        EXPECT_EQ(formular.focusWidget(), formular.steuerelement(QStringLiteral("DBEditS10_1")));

        eintippen(steuerelementVon(formular, "DBEditS8_1"), QStringLiteral("12"));
        // Guards the check further down: Browse after the picker proves a post only if the
        // position was being edited before.
        ASSERT_NE(position.state(), db::DatasetState::Browse);
        {
            ModalForms picker;
            picker.whenShown<Tfrmcont>(
                [](Tfrmcont &dialog) { dialog.findChild<QPushButton *>(QStringLiteral("BitBtnAbbruch"))->click(); });
            // This picker is opened by its button while S8_1 holds the focus and an unposted 12.
            // Cancelling it must still post the 12 and leave the focus where it was.
            formular.findChild<QAbstractButton *>(QStringLiteral("sbS19_1"))->click();
        }
        EXPECT_EQ(position.state(), db::DatasetState::Browse) << "posted without a choice";
        EXPECT_EQ(daten->wert(QStringLiteral("SELECT \"S8_1\" FROM \"B_ZOLL2\" WHERE \"Pos\" = 1")).toString(), "12");
        EXPECT_EQ(formular.focusWidget(), formular.steuerelement(QStringLiteral("DBEditS8_1")))
            << "cancelled, the clerk stays in his box";
    });
}

// Runs only as the child of the next test: the line form's close killed
// between the line's write and the header's.
TEST(PositionZollKind, StirbtZwischenZeileUndKopf)
{
    // The variable carries the path of the parent's database. Without it, as in an ordinary run of
    // the whole program, there is nothing to open and the test skips.
    if (qEnvironmentVariableIsEmpty("RAZAZU_ZOLL_KIND"))
        GTEST_SKIP() << "started by PositionZollTest.AKillInTheCloseLeavesLineAndBox33AsBeforeOrAsAfter only";
    Testspeicher speicher(Speicher::SQLite, qEnvironmentVariable("RAZAZU_ZOLL_KIND"));
    TfrmRegie0512_0514 regie(speicher.datenbank);
    regie.show();
    inPosition(regie, 1, [&](Positionsformular &formular) {
        eintippen(steuerelementVon(formular, "DBEditS32_1"), QStringLiteral("300"));
        // The hook is added after typing, so it fires on the post that the close makes. SIGKILL
        // cannot be caught, hence no destructor or rollback code of this process runs and the
        // store is left as a real crash would leave it.
        regie.regie().positionen()->afterPost.add([](db::Table &) { ::raise(SIGKILL); });
    });
}

// Box 33 adds up the statistical values. The program killed while the
// line form's close has written the line (100 -> 300) and not yet the
// header leaves both as they were; the close run to its end stores both.
TEST_P(PositionZollTest, AKillInTheCloseLeavesLineAndBox33AsBeforeOrAsAfter)
{
    // The header starts out consistent with its lines: 100 + 100 makes the 200 in Summe. After the
    // completed close it must be 300 + 100 = 400.
    daten->kopf(3, {{QStringLiteral("Formular"), QStringLiteral("0512")},
                    {QStringLiteral("Summe"), QStringLiteral("200")}});
    daten->position(3, 1, QStringLiteral("1"), {{QStringLiteral("S32_1"), QStringLiteral("100")}});
    daten->position(3, 2, QStringLiteral("2"), {{QStringLiteral("S32_1"), QStringLiteral("100")}});
    const auto wert = [this] {
        return daten->wert(QStringLiteral("SELECT \"S32_1\" FROM \"B_ZOLL2\" WHERE \"Pos\" = 1")).toString();
    };
    QProcess kind;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("RAZAZU_ZOLL_KIND"), daten->datenbank.path());
    kind.setProcessEnvironment(umgebung);
    // The child is this same test program, restricted by the filter to the one test that kills
    // itself.
    kind.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=PositionZollKind.*")});
    ASSERT_TRUE(kind.waitForFinished(60000));
    // Without this check a child that skipped or ended normally would leave 100 and 200 in place
    // too, and the two comparisons below would pass without any kill having happened.
    EXPECT_EQ(kind.exitStatus(), QProcess::CrashExit) << kind.readAllStandardOutput().toStdString();
    EXPECT_EQ(wert(), "100");
    EXPECT_EQ(daten->kopffeld(3, QStringLiteral("Summe")), "200");

    // The same edit as in the child, this time with no hook, so the close runs to its end.
    TfrmRegie0512_0514 regie(daten->datenbank);
    regie.show();
    inPosition(regie, 1, [](Positionsformular &formular) {
        eintippen(steuerelementVon(formular, "DBEditS32_1"), QStringLiteral("300"));
    });
    EXPECT_EQ(wert(), "300");
    EXPECT_EQ(daten->kopffeld(3, QStringLiteral("Summe")), "400");
}

SPEICHER_TESTS(PositionZollTest);

// "Berechnen" again, its amounts as stored, writes nothing: another
// workstation that took the position meanwhile keeps the clerk from nothing.
TEST_P(PositionZollTest, BerechnenAsStoredWritesNothing)
{
    daten->kopf(3, {{QStringLiteral("Formular"), QStringLiteral("0512")}});
    daten->position(3, 1, QStringLiteral("1"));
    TfrmRegie0512_0514 regie(daten->datenbank);
    regie.show();
    // A second connection to the same store plays the other workstation.
    db::Database anderer(daten->datenbank.aliasName());
    anderer.setPath(daten->datenbank.path());
    anderer.open();
    db::Table gehalten(anderer, QStringLiteral("B_ZOLL2"));
    gehalten.open();
    inPosition(regie, 1, [&](Positionsformular &formular) {
        eintippen(steuerelementVon(formular, "DBEditZollwertDM"), QStringLiteral("200"));
        eintippen(steuerelementVon(formular, "DBEditAbgabensatzZE"), QStringLiteral("10"));
        QPushButton *berechnen = formular.findChild<QPushButton *>(QStringLiteral("btnBerechnen"));
        berechnen->click();
        db::Table &position = *regie.regie().positionen();
        // The first click has posted, so no edit is open. A write on the second click would have
        // to start a new one on the record taken next.
        ASSERT_EQ(position.state(), db::DatasetState::Browse);
        ASSERT_TRUE(gehalten.findKey({3, 1}));
        // Takes the position for the other workstation until the cancel at the end of this
        // handler, which comes before the clerk's form closes.
        gehalten.edit();
        RecordingDialogs dialoge;
        berechnen->click();
        QApplication::processEvents();
        EXPECT_TRUE(dialoge.messages.isEmpty()) << dialoge.messages.join(u'|').toStdString();
        // There is no position before this one, so the sum is the amount alone: 200 at 10 percent.
        EXPECT_EQ(beschriftung(formular, "LabelSumme1"), "20,00");
        EXPECT_EQ(position.state(), db::DatasetState::Browse);
        gehalten.cancel();
    });
    EXPECT_DOUBLE_EQ(
        daten->wert(QStringLiteral("SELECT \"AbgabensatzZEDM\" FROM \"B_ZOLL2\" WHERE \"Pos\" = 1")).toDouble(), 20);
}

// "Berechnen" on a position another workstation renumbered or changed since
// it was stored: the duties computed from the clerk's form go onto no other
// position, he is told once, and his form keeps showing his position.
TEST_P(PositionZollTest, BerechnenAfterAnotherWorkstationMovedThePositionWritesOntoNoOther)
{
    // The order matters: position 1 has to go before 2 can take its number, and 2 before 3 can
    // follow. Afterwards number 2 exists again but belongs to the former position 3, so a write
    // that looks only at the number would hit the wrong record.
    const QStringList geloeschtUndNummeriert{QStringLiteral("DELETE FROM \"B_ZOLL2\" WHERE \"Pos\" = 1"),
                                             QStringLiteral("UPDATE \"B_ZOLL2\" SET \"Pos\" = 1 WHERE \"Pos\" = 2"),
                                             QStringLiteral("UPDATE \"B_ZOLL2\" SET \"Pos\" = 2 WHERE \"Pos\" = 3")};
    // Here the number stays the same and only another field changes, so the change cannot be
    // noticed by the key.
    const QStringList geaendert{QStringLiteral("UPDATE \"B_ZOLL2\" SET \"Pos_Edit\" = '2a' WHERE \"Pos\" = 2")};
    const QString meldung =
        QStringLiteral("Der Datensatz wurde inzwischen von einem anderen Benutzer geändert oder gelöscht.");
    for (const QStringList *anderswo : {&geloeschtUndNummeriert, &geaendert}) {
        SCOPED_TRACE(anderswo->first().toStdString());
        // Both rounds use declaration 3, so the lines and the header of the round before are
        // cleared first.
        daten->datenbank.execute(QStringLiteral("DELETE FROM \"B_ZOLL2\""));
        daten->datenbank.execute(QStringLiteral("DELETE FROM \"B_ZOLL1\""));
        daten->kopf(3, {{QStringLiteral("Formular"), QStringLiteral("0512")}});
        for (int pos = 1; pos <= 3; ++pos)
            daten->position(3, pos, QString::number(pos));
        // Takes the lines in the order of Pos, with their numbers and the two values "Berechnen"
        // deals with, as text that can be compared before and after.
        const auto gespeichert = [&] {
            QStringList zeilen;
            db::Query abfrage(daten->datenbank, QStringLiteral("SELECT \"Pos\", \"Pos_Edit\", \"ZollwertDM\", "
                                                               "\"AbgabensatzZEDM\" FROM \"B_ZOLL2\" ORDER BY \"Pos\""));
            for (abfrage.open(); !abfrage.eof(); abfrage.next())
                zeilen << QStringList{abfrage.value(0).toString(), abfrage.value(1).toString().trimmed(),
                                      abfrage.value(2).toString(), abfrage.value(3).toString()}
                              .join(u'/');
            return zeilen;
        };
        TfrmRegie0512_0514 regie(daten->datenbank);
        regie.show();
        db::Database anderer(daten->datenbank.aliasName());
        anderer.setPath(daten->datenbank.path());
        anderer.open();
        QStringList vorher;
        QStringList gesagt;
        inPosition(regie, 2, [&](Positionsformular &formular) {
            eintippen(steuerelementVon(formular, "DBEditZollwertDM"), QStringLiteral("200"));
            eintippen(steuerelementVon(formular, "DBEditAbgabensatzZE"), QStringLiteral("10"));
            QPushButton *berechnen = formular.findChild<QPushButton *>(QStringLiteral("btnBerechnen"));
            // Stores the duties while the position is still the clerk's, so that the second click
            // meets a record changed since then.
            berechnen->click();
            ASSERT_EQ(regie.regie().positionen()->state(), db::DatasetState::Browse);
            for (const QString &sql : *anderswo)
                anderer.execute(sql);
            // Taken after the other workstation's changes and before the second click, so any
            // later difference comes from the clerk's form.
            vorher = gespeichert();
            RecordingDialogs dialoge;
            berechnen->click();
            QApplication::processEvents();
            // Copied out because dialoge ends with this handler, and taken before the form closes,
            // so it holds what the click alone reported.
            gesagt = dialoge.messages;
            EXPECT_EQ(steuerelementVon(formular, "DBEditZollwertDM")->text().toStdString(), "200")
                << "the form shows the clerk's position";
        });
        // The messages are joined with a bar, so the same message given twice would not match.
        EXPECT_EQ(gesagt.join(u'|').toStdString(), meldung.toStdString());
        // Compared after the forms have closed, so this also covers a write made by the close.
        EXPECT_EQ(gespeichert().join(u'|').toStdString(), vorher.join(u'|').toStdString())
            << "nothing written onto another position";
    }
}
