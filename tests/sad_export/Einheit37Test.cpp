/*
 * Checks the two code tables of box 37 as upkeep forms and as pick lists, and at the end the info
 * forms for boxes 40 and 44. SetUp() creates both code tables beside the declaration's own and
 * fills the first; a test then opens a form directly, or through AuswahlVerfahren1() or
 * VerfahrenscodeAusTabelle(), where a callback queued in formulare acts in the form while it is
 * shown. The outcome is read from the form, from the code handed back or straight from the table.
 * Callbacks must be queued before the call that shows the form.
 */
#include "Ausfuhrdaten.h"

#include "sad_export/AuswahlVerfahren.h"
#include "sad_export/Tabelle_S_Einheit37_1.h"
#include "sad_export/Tabelle_S_Einheit37_2.h"
#include "sad_export/TfrmEinh_Verfahren.h"
#include "sad_export/TfrmInfoF40.h"
#include "sad_export/TfrmInfoF44.h"
#include "support/ModalForms.h"
#include "support/PointingWays.h"
#include "support/PressKey.h"
#include "support/ScriptedDialogs.h"

#include "common/dienste/TSR_dbGrid.h"

#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/ui/DataControls.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <array>
#include <functional>

namespace {

class Einheit37 : public testing::TestWithParam<Speicher>
{
protected:
    void SetUp() override
    {
        ohneServerUeberspringen(GetParam() == Speicher::PostgreSQL);
        daten = std::make_unique<Ausfuhrdaten>(GetParam());
        daten->datenbank.createTable(Tabelle_S_Einheit37_1());
        daten->datenbank.createTable(Tabelle_S_Einheit37_2());
        // The order stored, 1000, ABC, 3151, differs from the sorted one, 1000, 3151, ABC; tests
        // that expect 3151 as the last row depend on this. The second table, S_Einheit37_2, stays
        // empty.
        for (const char *code : {"1000", "ABC", "3151"})
            daten->datenbank.execute(QStringLiteral("INSERT INTO \"S_Einheit37_1\" (\"Code\", \"Bezeichnung\") VALUES (?, ?)"),
                                     {QString::fromLatin1(code), QStringLiteral("Verfahren %1").arg(QString::fromLatin1(code))});
    }

    // Reads the record the table stands on, not a control, so it can be held against the row the
    // grid highlights.
    static QString code(TfrmEinh_Verfahren &form)
    {
        return form.Table1->fieldByName(QStringLiteral("Code")).asString();
    }

    // Declared before formulare and so destroyed after it: the database is still there while the
    // callbacks go.
    std::unique_ptr<Ausfuhrdaten> daten;
    ModalForms formulare;
};

// The class routine finds its start code in any case and stays on the first
// row without it; the country master's pick compares exactly and ends on
// the last row without it. Only "Übernehmen" hands a code back.
TEST_P(Einheit37, PickModesStartOnTheirRowAndOnlyUebernehmenHandsBackACode)
{
    QStringList gezeigt;
    // Notes the start row before taking it, so gezeigt holds the rows the forms opened on, in the
    // order of the calls.
    const auto nehmen = [&](TfrmEinh_Verfahren &form) {
        gezeigt << code(form);
        EXPECT_TRUE(form.Panel1->isVisible());
        form.btnUebernehmen->click();
    };
    // One callback for each form expected: three take the code, the fourth notes it and cancels.
    // They are used up in the order queued, which has to match the four calls below.
    formulare.whenShown<TfrmEinh_Verfahren1>(nehmen);
    formulare.whenShown<TfrmEinh_Verfahren1>(nehmen);
    formulare.whenShown<TfrmEinh_Verfahren1>(nehmen);
    formulare.whenShown<TfrmEinh_Verfahren1>([&](TfrmEinh_Verfahren1 &form) {
        gezeigt << code(form);
        form.btnAbbrechen->click();
    });

    // wert goes in as the start code and comes out as the code taken, so "abc" turning into "ABC"
    // shows that the stored spelling is handed back.
    QString wert = QStringLiteral("abc");
    EXPECT_TRUE(AuswahlVerfahren1(wert));
    EXPECT_EQ(wert, QStringLiteral("ABC"));
    // There is no 9999, so the form stays on the first row and "Übernehmen" hands back 1000.
    wert = QStringLiteral("9999");
    EXPECT_TRUE(AuswahlVerfahren1(wert));
    EXPECT_EQ(wert, QStringLiteral("1000"));
    // Here the start code is an argument of its own and wert only receives the result. "abc" does
    // not equal "ABC" in this comparison, so the last row, 3151, is taken.
    EXPECT_TRUE(VerfahrenscodeAusTabelle(1, QStringLiteral("abc"), wert));
    EXPECT_EQ(wert, QStringLiteral("3151"));
    // Cancelling empties wert instead of leaving the 3151 of the call before, so a caller that
    // needs its old value must keep a copy.
    EXPECT_FALSE(VerfahrenscodeAusTabelle(1, QStringLiteral("ABC"), wert));
    EXPECT_EQ(wert, QString());
    EXPECT_EQ(gezeigt, (QStringList{QStringLiteral("ABC"), QStringLiteral("1000"), QStringLiteral("3151"),
                                    QStringLiteral("ABC")}));
}

// In upkeep the panel stays hidden and a double click takes nothing; a row
// inserted and typed is stored when the form closes, without a post.
TEST_P(Einheit37, UpkeepStoresAnInsertedRowWhenTheFormCloses)
{
    {
        // The form lives only in this block, so the row read afterwards was stored by closing it
        // or at the latest by destroying it.
        TfrmEinh_Verfahren2 form;
        form.show();
        EXPECT_FALSE(form.Panel1->isVisible());
        form.findChild<QAbstractButton *>(QStringLiteral("nbInsert"))->click();
        EXPECT_EQ(form.Table1->state(), db::DatasetState::Insert);
        form.DBEdit1->insert(QStringLiteral("10"));
        form.DBMemo1->insertPlainText(QStringLiteral("Neues Verfahren"));
        // The grid's signal is emitted directly in place of mouse events. A modal result still at
        // 0 shows that the double click neither took the record nor closed the form.
        emit form.DBGrid1->recordDoubleClicked();
        EXPECT_EQ(form.modalResult(), 0);
        form.findChild<QAction *>(QStringLiteral("mnuSchliessen"))->trigger();
    }
    EXPECT_EQ(db::Query::scalar(daten->datenbank, QStringLiteral("SELECT \"Bezeichnung\" FROM \"S_Einheit37_2\" WHERE \"Code\" = '10'"))
                  .toString(),
              QStringLiteral("Neues Verfahren"));
}

// In upkeep, "+" and nothing typed: no row, however the table is left; a
// code typed is stored by each way of leaving it. In pick mode "+" and
// "Übernehmen" hand back nothing and store nothing. Both sub-fields.
TEST_P(Einheit37, ARowAddedIsStoredOnlyWithWhatWasTypedIntoIt)
{
    // One way of leaving the form: the name for the failure trace and the action that does it.
    struct Weg
    {
        const char *name;
        std::function<void(TfrmEinh_Verfahren &)> verlassen;
    };
    const QList<Weg> wege{
        {"Esc", [](TfrmEinh_Verfahren &form) { pressKey(&form, Qt::Key_Escape); }},
        {"\"Schließen\"", [](TfrmEinh_Verfahren &form) { form.findChild<QAction *>(QStringLiteral("mnuSchliessen"))->trigger(); }},
        {"the window's close", [](TfrmEinh_Verfahren &form) { form.close(); }},
    };
    // Lists a table as "code=description". A NULL description reads as an empty text, so a row
    // with nothing but the code 77 becomes "77=".
    const auto codes = [&](int unterfeld) {
        QStringList da;
        db::Query abfrage(daten->datenbank, QStringLiteral("SELECT \"Code\", \"Bezeichnung\" FROM \"S_Einheit37_%1\" "
                                                           "ORDER BY \"Code\"").arg(unterfeld));
        for (abfrage.open(); !abfrage.eof(); abfrage.next())
            da << abfrage.value(0).toString() + u'=' + abfrage.value(1).toString();
        return da;
    };
    // Picks the form class by sub-field at run time; the rest of the test works through the common
    // base TfrmEinh_Verfahren.
    const auto neu = [](int unterfeld) -> std::unique_ptr<TfrmEinh_Verfahren> {
        if (unterfeld == 1)
            return std::make_unique<TfrmEinh_Verfahren1>();
        return std::make_unique<TfrmEinh_Verfahren2>();
    };
    for (int unterfeld : {1, 2}) {
        // Taken once per sub-field. The passes can all be compared with it because each first
        // deletes what the one before may have stored.
        const QStringList vorher = codes(unterfeld);
        for (const Weg &weg : wege) {
            for (const bool getippt : {false, true}) {
                SCOPED_TRACE(std::to_string(unterfeld) + ", " + weg.name + (getippt ? ", a code typed" : ", nothing typed"));
                // Rows with an empty or NULL code go as well: a blank row stored wrongly then
                // fails the pass that made it and not those that follow.
                daten->datenbank.execute(QStringLiteral("DELETE FROM \"S_Einheit37_%1\" WHERE \"Code\" = '77' "
                                                        "OR \"Code\" IS NULL OR \"Code\" = ''").arg(unterfeld));
                std::unique_ptr<TfrmEinh_Verfahren> form = neu(unterfeld);
                form->show();
                form->findChild<QAbstractButton *>(QStringLiteral("nbInsert"))->click();
                ASSERT_EQ(form->Table1->state(), db::DatasetState::Insert);
                if (getippt)
                    form->DBEdit1->insert(QStringLiteral("77"));
                weg.verlassen(*form);
                EXPECT_FALSE(form->isVisible());
                QStringList erwartet = vorher;
                if (getippt)
                    erwartet << QStringLiteral("77=");
                // The query sorts in the database, this sorts in Qt; for the codes used here both
                // give 1000, 3151, 77, ABC.
                erwartet.sort();
                EXPECT_EQ(codes(unterfeld), erwartet);
            }
        }
        // The last pass typed 77 and left it stored. Without this delete the first table would
        // hold four codes at the end of the test instead of three.
        daten->datenbank.execute(QStringLiteral("DELETE FROM \"S_Einheit37_%1\" WHERE \"Code\" = '77'").arg(unterfeld));
    }

    formulare.whenShown<TfrmEinh_Verfahren1>([](TfrmEinh_Verfahren1 &form) {
        form.findChild<QAbstractButton *>(QStringLiteral("nbInsert"))->click();
        form.btnUebernehmen->click();
    });
    // A real code goes in, so the empty text afterwards shows that the start value was cleared and
    // not just handed back.
    QString wert = QStringLiteral("ABC");
    EXPECT_FALSE(AuswahlVerfahren1(wert));
    EXPECT_EQ(wert, QString());
    EXPECT_EQ(codes(1).size(), 3);
}

// Codes 10 to 50, the table on 10; each way of pointing at 30, then "-"
// (answered yes), "Bearbeiten" and, where a code is picked, "Übernehmen":
// each acts on 30.
TEST_P(Einheit37, EveryButtonActsOnTheCodeHighlightedHoweverItWasPointedAt)
{
    // Every part of the test needs the five codes afresh, since the first part deletes 30. The
    // delete also removes the three codes from SetUp().
    const auto vorbereiten = [&] {
        daten->datenbank.execute(QStringLiteral("DELETE FROM \"S_Einheit37_1\""));
        for (int code = 10; code <= 50; code += 10)
            daten->datenbank.execute(QStringLiteral("INSERT INTO \"S_Einheit37_1\" (\"Code\", \"Bezeichnung\") VALUES (?, ?)"),
                                     {QString::number(code), QStringLiteral("Verfahren %1").arg(code)});
    };
    // Points from the row of 10 to the one two further down, which is 30. It is also the one code
    // beginning with "3", the text handed to the way of pointing. Pending events are processed
    // first so that a form just shown is laid out before its rows are pointed at.
    const auto zeigen = [](TfrmEinh_Verfahren &form, const pointing::Way &weg) {
        QApplication::processEvents();
        form.DBGrid1->setFocus();
        const int von = form.DBGrid1->currentRecordRow();
        ASSERT_EQ(code(form), QStringLiteral("10"));
        weg.point(*form.DBGrid1, von, von + 2, QStringLiteral("3"));
    };
    const auto codes = [&] {
        QStringList da;
        db::Query abfrage(daten->datenbank, QStringLiteral("SELECT \"Code\" FROM \"S_Einheit37_1\" ORDER BY \"Code\""));
        for (abfrage.open(); !abfrage.eof(); abfrage.next())
            da << abfrage.value(0).toString();
        return da;
    };
    for (const pointing::Way &weg : pointing::ways()) {
        SCOPED_TRACE(weg.name);
        vorbereiten();
        {
            // The block destroys the form before the table is emptied and filled again for the
            // next part.
            TfrmEinh_Verfahren1 form;
            form.resize(560, 420);
            form.show();
            zeigen(form, weg);
            ScriptedDialogs dialoge;
            // Queued before the click, because the click does not return until the question has
            // been answered. allAnswered() then shows that the question really came up.
            dialoge.answerMessage(QStringLiteral("Datensatz löschen?"), ui::ModalResult::Ok);
            form.findChild<QAbstractButton *>(QStringLiteral("nbDelete"))->click();
            EXPECT_TRUE(dialoge.allAnswered());
        }
        EXPECT_EQ(codes(), (QStringList{QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("40"), QStringLiteral("50")}));

        vorbereiten();
        {
            TfrmEinh_Verfahren1 form;
            form.resize(560, 420);
            form.show();
            zeigen(form, weg);
            // Edit and table are both asked: a form that shows 30 while its record still stands on
            // 10 would change the wrong code.
            form.findChild<QAbstractButton *>(QStringLiteral("nbEdit"))->click();
            EXPECT_EQ(form.DBEdit1->text(), QStringLiteral("30"));
            EXPECT_EQ(code(form), QStringLiteral("30"));
        }

        // Handed in empty as the start code, so the form opens on 10, as zeigen() demands.
        QString gewaehlt;
        // AuswahlVerfahren1() creates this form itself, so it can be sized and pointed at only
        // inside the callback.
        formulare.whenShown<TfrmEinh_Verfahren1>([&](TfrmEinh_Verfahren1 &form) {
            form.resize(560, 420);
            zeigen(form, weg);
            form.btnUebernehmen->click();
        });
        EXPECT_TRUE(AuswahlVerfahren1(gewaehlt));
        EXPECT_EQ(gewaehlt, QStringLiteral("30"));
    }
}

// The navigator says where the highlighted code stands after every move and
// every new reading: on the first code "first" and "previous" off, on the
// last "next" and "last" off. The codes in the order stored: 1000, ABC,
// 3151; another workstation deletes 3151 before "-" on ABC.
TEST_P(Einheit37, TheNavigatorSaysWhereTheHighlightedCodeStands)
{
    TfrmEinh_Verfahren1 form;
    form.show();
    const auto knopf = [&](const char *name) { return form.findChild<QAbstractButton *>(QLatin1String(name)); };
    // In the order first, prior, next, last, which is also the order of the flags in the three
    // constants below.
    const auto knoepfe = [&] {
        return std::array<bool, 4>{knopf("nbFirst")->isEnabled(), knopf("nbPrior")->isEnabled(),
                                   knopf("nbNext")->isEnabled(), knopf("nbLast")->isEnabled()};
    };
    using Knoepfe = std::array<bool, 4>;
    const Knoepfe amAnfang{false, false, true, true};
    const Knoepfe amEnde{true, true, false, false};
    const Knoepfe dazwischen{true, true, true, true};
    EXPECT_EQ(code(form), QStringLiteral("1000"));
    EXPECT_EQ(knoepfe(), amAnfang) << "as the form opens";
    // The steps build on each other, so their order counts: from 1000 to the last row, 3151, back
    // to ABC, to the first row, 1000, and on to ABC again, where the delete then happens. davor is
    // what happens in the database before the click.
    const struct
    {
        const char *knopf;
        const char *code;
        Knoepfe knoepfe;
        std::function<void()> davor;
    } schritte[] = {
        {"nbLast", "3151", amEnde, {}},
        {"nbPrior", "ABC", dazwischen, {}},
        {"nbFirst", "1000", amAnfang, {}},
        {"nbNext", "ABC", dazwischen, {}},
        {"nbDelete", "1000", amEnde,
         [&] { daten->datenbank.execute(QStringLiteral("DELETE FROM \"S_Einheit37_1\" WHERE \"Code\" = '3151'")); }},
    };
    for (const auto &schritt : schritte) {
        SCOPED_TRACE(schritt.knopf);
        // Calling an empty std::function would throw, and four of the five steps have none.
        if (schritt.davor)
            schritt.davor();
        ScriptedDialogs dialoge;
        // Only the delete step asks a question. With 3151 already gone and ABC deleted, 1000 is
        // the one row left, and for it the step expects amEnde.
        if (QLatin1String(schritt.knopf) == QLatin1String("nbDelete"))
            dialoge.answerMessage(QStringLiteral("Datensatz löschen?"), ui::ModalResult::Ok);
        knopf(schritt.knopf)->click();
        EXPECT_EQ(code(form), QLatin1String(schritt.code));
        EXPECT_EQ(knoepfe(), schritt.knoepfe);
    }
}

// Esc closes either sub-field's table as "Schließen" does.
TEST_P(Einheit37, EscapeClosesBothTables)
{
    TfrmEinh_Verfahren1 erstes;
    TfrmEinh_Verfahren2 zweites;
    // The type is spelled out because a plain brace list of two different pointer types has no
    // common type to deduce.
    for (TfrmEinh_Verfahren *form : std::initializer_list<TfrmEinh_Verfahren *>{&erstes, &zweites}) {
        SCOPED_TRACE(form->windowTitle().toStdString());
        form->show();
        form->DBGrid1->setFocus();
        pressKey(form, Qt::Key_Escape);
        EXPECT_FALSE(form->isVisible());
        EXPECT_EQ(form->modalResult(), ui::ModalResult::Cancel);
    }
}

// Box 40 is put together from two picks: the category from the list shown first, the document code
// from the list of the second tree node, each taken over with Button1. The third category and code
// 380 make "Z-380-". The box-44 form at the end shares the tree and list layout but starts with an
// empty list.
TEST_P(Einheit37, Box40TakesCategoryAndDocumentCodeFromTheLists)
{
    TfrmInfoF40 form;
    form.show();
    EXPECT_EQ(form.ListView1->topLevelItemCount(), 3);
    form.ListView1->setCurrentItem(form.ListView1->topLevelItem(2));
    EXPECT_EQ(form.anzeigen[1]->text(), QStringLiteral("Vorpapier"));
    form.Button1->click();
    form.TreeView1->setCurrentItem(form.TreeView1->topLevelItem(1));
    // Changing the tree node fills the list anew, from 3 categories to 30 document codes, and
    // empties the display fields, so nothing of the category picked before is still on show.
    EXPECT_EQ(form.ListView1->topLevelItemCount(), 30);
    EXPECT_EQ(form.anzeigen[0]->text(), QString());
    // value(0) gives nullptr if 380 is missing; the selection is then merely cleared and the
    // failure shows in feld40().
    form.ListView1->setCurrentItem(form.ListView1->findItems(QStringLiteral("380"), Qt::MatchExactly).value(0));
    form.Button1->click();
    EXPECT_EQ(form.feld40(), QStringLiteral("Z-380-"));
    // Edit1 holds the category. Cleared, it leaves its hyphen standing, so the code stays in the
    // second place.
    form.Edit1->clear();
    EXPECT_EQ(form.feld40(), QStringLiteral("-380-"));
    form.Button2->click();
    EXPECT_EQ(form.modalResult(), ui::ModalResult::Ok);

    TfrmInfoF44 info;
    info.show();
    EXPECT_EQ(info.ListView1->topLevelItemCount(), 0);
    info.TreeView1->setCurrentItem(info.TreeView1->topLevelItem(1));
    EXPECT_EQ(info.ListView1->topLevelItemCount(), 5);
    info.ListView1->setCurrentItem(info.ListView1->topLevelItem(3));
    EXPECT_EQ(info.anzeigen[1]->text(), QStringLiteral("AV/R-Waren"));
}

// Each test runs once per store; speicherName turns the store into the suffix of the test's name.
INSTANTIATE_TEST_SUITE_P(Speicher, Einheit37, testing::Values(Speicher::SQLite, Speicher::PostgreSQL), speicherName);

} // namespace
