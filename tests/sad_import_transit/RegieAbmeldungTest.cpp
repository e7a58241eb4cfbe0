/*
 * Drives the register form for notices of deregistration through its commands and checks the
 * result in the store as well as on screen. Each test fills the store through daten before it
 * builds the form. Answers to modal dialogs are queued before the command that opens them, because
 * the command runs those dialogs before it returns. The outcome is then read back mostly through
 * daten, so it shows what was stored and not just what the form displays.
 */
#include "Abmeldungdaten.h"
#include "support/ModalForms.h"
#include "support/Nummerndialog.h"
#include "support/Registerhilfen.h"
#include "support/ScriptedDialogs.h"

#include "common/register/Belegformular.h"
#include "common/dienste/RadioGroup.h"
#include "common/dienste/TSR_dbGrid.h"
#include "common/dienste/TfrmSuche.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/StatusBar.h"
#include "sad_import_transit/TfrmREGIE_ABMELDUNG.h"

namespace regieabmeldung {

// The tests rely on this number sorting behind the ordinary ones they use: belege() lists it at
// the end and last() lands on it.
constexpr int masterNr = Abmeldungdaten::master;

// Adds nothing to the fixture; it gives TEST_P and the instantiation at the end a suite name of
// their own.
class RegieAbmeldungTest : public AbmeldungTest
{
};

// A new store gets the master record alone, without a position; it is the
// last row of the list under "Beleg-Nr." and "Datum".
TEST_P(RegieAbmeldungTest, TheMasterIsMadeWithoutAPositionAndListedLast)
{
    // With notice 4 in the store, last() has a row to pass over; with the master alone, any row
    // would be the master.
    daten->abmeldung(4);
    TfrmREGIE_ABMELDUNG regie(daten->datenbank);
    regie.show();
    EXPECT_EQ(regie.windowTitle(), "Regiezentrum: Abmeldung von Waren aus der aktiven Veredelung (Formblatt 0243)");
    EXPECT_EQ(daten->belege(), QList<int>({4, masterNr}));
    EXPECT_EQ(daten->feld(masterNr, QStringLiteral("DATUM")).toDate(), QDate::currentDate());
    EXPECT_TRUE(daten->positionen(masterNr).isEmpty());
    regie.kopf().last();
    EXPECT_EQ(regie.kopf().field(0).asInteger(), masterNr);
    QStringList titel;
    for (const ui::GridColumn &spalte : regie.dbgrRegie->columns())
        titel << spalte.title;
    EXPECT_EQ(titel, QStringList({"Beleg-Nr.", "Datum"}));
    regie.setModalResult(ui::ModalResult::Cancel);
}

// "&Neu" copies the master's header under the proposal, dated today,
// without the master's positions.
TEST_P(RegieAbmeldungTest, ANewNoticeStartsWithoutPositions)
{
    // The master gets two positions on purpose: otherwise an empty list under the new number would
    // prove nothing.
    daten->abmeldung(masterNr, 2, {{QStringLiteral("F2"), QStringLiteral("HZA Hamburg, 1.4.2024, Z 1234")}});
    // A stored 0 counts as 1. Number 1 is free, so the notice becomes 1 and the proposal moves on
    // to 2.
    daten->parameter(QStringLiteral("VorschlagNr_Abmeldung"), 0);
    TfrmREGIE_ABMELDUNG regie(daten->datenbank);
    ScriptedDialogs dialoge;
    ModalForms formulare;
    dialoge.acceptInput(QStringLiteral("Übernehmen oder Ändern"));
    QString status;
    eingabeSchliessen(formulare, &status);
    regie.Neu();
    EXPECT_EQ(status, "BelegNr: 1");
    EXPECT_EQ(daten->vorschlag(), 2);
    EXPECT_EQ(daten->feld(1, QStringLiteral("F2")).toString(), "HZA Hamburg, 1.4.2024, Z 1234");
    EXPECT_EQ(daten->feld(1, QStringLiteral("DATUM")).toDate(), QDate::currentDate());
    EXPECT_TRUE(daten->positionen(1).isEmpty());
    // The master must keep both positions, so they were not moved to the new notice either.
    EXPECT_EQ(daten->positionen(masterNr).size(), 2);
}

// Copying notice 10 with three positions to 11 takes the header (every
// field, today's date) and leaves the positions behind; the proposal is
// probed as stored.
TEST_P(RegieAbmeldungTest, ACopyTakesTheHeaderWithoutPositions)
{
    // The fields mix texts with a boolean, so a copy limited to one kind of field would fail
    // below.
    daten->abmeldung(10, 3, {{QStringLiteral("F13_7"), QStringLiteral("Sonstiges 7")},
                             {QStringLiteral("F16_2_3"), QStringLiteral("Anlage 3")},
                             {QStringLiteral("F9"), QStringLiteral("kein Formularfeld")},
                             {QStringLiteral("F8_2_BOOL"), true}});
    daten->parameter(QStringLiteral("VorschlagNr_Abmeldung"), 11);
    TfrmREGIE_ABMELDUNG regie(daten->datenbank);
    // Kopieren() works on the current row, so the table has to stand on 10 first; the assertion
    // stops the test before a wrong row is copied.
    ASSERT_TRUE(regie.kopf().findKey({10}));
    ModalForms formulare;
    QString vorgeschlagen;
    QString status;
    // Empty arguments keep the numbers the dialog proposes, here source 10 and target 11, reported
    // as "10/11".
    nummernAntworten(formulare, {}, {}, &vorgeschlagen);
    eingabeSchliessen(formulare, &status);
    regie.Kopieren();
    EXPECT_EQ(vorgeschlagen, "10/11");
    EXPECT_EQ(status, "BelegNr: 11");
    EXPECT_EQ(daten->feld(11, QStringLiteral("F13_7")).toString(), "Sonstiges 7");
    EXPECT_EQ(daten->feld(11, QStringLiteral("F16_2_3")).toString(), "Anlage 3");
    EXPECT_EQ(daten->feld(11, QStringLiteral("F9")).toString(), "kein Formularfeld");
    EXPECT_TRUE(daten->feld(11, QStringLiteral("F8_2_BOOL")).toBool());
    EXPECT_EQ(daten->feld(11, QStringLiteral("DATUM")).toDate(), QDate::currentDate());
    EXPECT_TRUE(daten->positionen(11).isEmpty());
    EXPECT_EQ(daten->positionen(10).size(), 3);
    EXPECT_EQ(daten->vorschlag(), 12);
}

// Deleting 10..12 takes each notice with its positions; 13 stays whole.
TEST_P(RegieAbmeldungTest, DeleteTakesThePositionsWithTheNotices)
{
    for (int nummer : {10, 11, 12, 13})
        daten->abmeldung(nummer, 2);
    TfrmREGIE_ABMELDUNG regie(daten->datenbank);
    ASSERT_TRUE(regie.kopf().findKey({10}));
    ModalForms formulare;
    nummernAntworten(formulare, QStringLiteral("10"), QStringLiteral("12"));
    regie.Loeschen();
    EXPECT_EQ(daten->belege(), QList<int>({13, masterNr}));
    // Counts the whole table: 4 notices with 2 positions make 8 rows, and 2 may remain. Rows
    // orphaned under 10 to 12 would show here, but not in positionen(13).
    EXPECT_EQ(daten->wert(QStringLiteral("SELECT COUNT(*) FROM \"AbmeldungPos\"")).toInt(), 2);
    EXPECT_EQ(daten->positionen(13).size(), 2);
}

// The search offers the number alone; the master form reads
// "Master-Formular".
TEST_P(RegieAbmeldungTest, SearchByNumberAndTheMasterForm)
{
    for (int nummer : {5, 12})
        daten->abmeldung(nummer);
    TfrmREGIE_ABMELDUNG regie(daten->datenbank);
    regie.show();
    {
        // The block ends this object's life before the second ModalForms is created for the master
        // form.
        ModalForms formulare;
        formulare.whenShown<TfrmSuche>([&](TfrmSuche &dialog) {
            EXPECT_EQ(dialog.RadioGroup1->items(), QStringList({"BelegNr."}));
            dialog.RadioGroup1->setItemIndex(0);
            dialog.Edit1->setText(QStringLiteral("12"));
            dialog.SpeedButton3->click();
            // Read while the dialog is still open: of 5, 12 and the master, the search leaves one
            // row.
            EXPECT_EQ(regie.kopf().recordCount(), 1);
            dialog.SpeedButton1->click();
        });
        regie.Suchen();
    }
    // Accepting lifts the filter but keeps the found row current, so the full list is back and
    // stands on 12.
    EXPECT_FALSE(regie.kopf().filtered());
    EXPECT_EQ(regie.kopf().field(0).asInteger(), 12);
    ModalForms formulare;
    QString status;
    eingabeSchliessen(formulare, &status);
    regie.MasterForm();
    EXPECT_EQ(status, "Master-Formular");
}

// TEST_P bodies run only for an instantiated suite, once per parameter.
SPEICHER_TESTS(RegieAbmeldungTest);

} // namespace regieabmeldung
