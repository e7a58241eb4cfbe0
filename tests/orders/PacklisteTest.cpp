/*
 * Drives the packing list's forms and its copy, add, delete and read routines, and compares what
 * the database holds afterwards. A typical test stores a list, builds a TfrmRegiePackliste on the
 * same database, opens list 4 and clicks the real buttons, with modal forms and messages scripted
 * before the click that raises them. The delete tests add a second workstation that holds or
 * changes lines meanwhile. They rest on one rule: a delete numbers the remaining positions 1..n,
 * so it must not touch a line that is open elsewhere.
 */
#include "Packlistendaten.h"
#include "support/Eingabehilfen.h"
#include "support/ModalForms.h"
#include "support/Namens.h"
#include "support/ScriptedDialogs.h"
#include "support/ZweiterArbeitsplatz.h"

#include "common/register/Belegformular.h"
#include "common/dienste/Datensatzwerte.h"
#include "common/register/Belegsperre.h"
#include "common/register/Positionsformular.h"
#include "common/dienste/Programmzustand.h"
#include "masterdata/Eingabeauswahlen.h"
#include "masterdata/Packst.h"
#include "masterdata/Tabelle_S_PACKST.h"
#include "orders/Packliste.h"
#include "orders/TfrmRegiePackliste.h"
#include "platform/db/Field.h"
#include "platform/db/Schema.h"
#include "platform/db/Table.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/StatusBar.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace packlistentest {

constexpr int master = 2000000000;

// Returns only when the click's work is done, including any modal form it opened. Whatever should
// act on such a form or answer a message must therefore be set up before the call.
void knopf(Eingabeformular &form, const char *name)
{
    namens<ui::SpeedButton>(form, QString::fromLatin1(name))->click();
}

// A copy numbers its positions "1", "2", "3" in their order, whatever they
// held, dates them today and takes every header field and both memos line
// by line.
TEST_P(PacklistenTest, CopyRenumbersThePositionsAndDatesThemToday)
{
    daten->packliste(4, u"01.02.2020"_s, u"Kandrel GmbH"_s);
    const db::TableDef kopfDef = Tabelle_B_PALI();
    QStringList felder;
    // Index 0 is belegnr and index 1 is Datum, which the copy sets itself, so the loop starts at
    // 2; it also leaves out the last field. Each field gets its own value, "W2", "W3" and so on,
    // so that two swapped columns would show.
    for (int i = 2; i < kopfDef.fields.size() - 1; ++i) {
        felder << kopfDef.fields[i].name;
        daten->datenbank.execute(u"UPDATE \"B_PALI\" SET \"%1\" = ? WHERE \"belegnr\" = 4"_s.arg(kopfDef.fields[i].name),
                                 {u"W%1"_s.arg(i)});
    }
    // The numbers 2, 9, 5 are neither gapless nor ascending. The copy must keep the order of
    // entry, giving KISTE 1, SACK 2, FASS 3; sorting by the old number would put FASS before SACK.
    daten->position(4, u"2"_s, u"KISTE"_s, u"Schrauben\nMuttern"_s, 12.5, 10.0);
    daten->position(4, u"9"_s, u"SACK"_s, u"Mehl"_s, 30.0, 29.0);
    daten->position(4, u"5"_s, u"FASS"_s, {}, 200.0, 180.0);
    TfrmRegiePackliste regie(daten->datenbank);
    regie.regie().kopieren(4, 7);

    EXPECT_EQ(daten->positionen(7, u"auftrnr"_s), (QStringList{u"1"_s, u"2"_s, u"3"_s}));
    EXPECT_EQ(daten->positionen(7, u"bez"_s), (QStringList{u"KISTE"_s, u"SACK"_s, u"FASS"_s}));
    // The first ten characters are the ISO date, such as 2024-04-03; anything stored after it,
    // such as a time, is cut off before parsing.
    for (const QString &datum : daten->positionen(7, u"datu"_s))
        EXPECT_EQ(QDate::fromString(datum.left(10), Qt::ISODate), heutigesDatum()) << datum.toStdString();
    // FASS was stored without contents. Qt treats a null and an empty string as equal, so either
    // one passes here.
    EXPECT_EQ(daten->positionen(7, u"contents"_s), (QStringList{u"Schrauben\nMuttern"_s, u"Mehl"_s, QString()}));
    // The texts and weights are compared with the source rows rather than with literals, so these
    // checks hold for whatever the helper stored there.
    EXPECT_EQ(daten->positionen(7, u"Text"_s), daten->positionen(4, u"Text"_s));
    EXPECT_EQ(daten->positionen(7, u"brutto"_s), daten->positionen(4, u"brutto"_s));
    EXPECT_EQ(daten->positionen(4, u"auftrnr"_s), (QStringList{u"2"_s, u"9"_s, u"5"_s})) << "the source stays";
    for (const QString &feld : felder)
        EXPECT_EQ(daten->kopf(7, feld), daten->kopf(4, feld)) << feld.toStdString();
    EXPECT_EQ(daten->kopf(7, u"Datum"_s), heutigesDatum().toString(u"dd.MM.yyyy"_s));
}

// The tare follows every keystroke in either weight while both are filled;
// a weight that is no number gets "Ungültige Eingabe" and the tare stays.
TEST_P(PacklistenTest, TareFollowsTheTypedWeights)
{
    daten->packliste(4);
    daten->position(4, u"1"_s, u"KISTE"_s);
    TfrmRegiePackliste regie(daten->datenbank);
    auto form = eingabeOeffnen(regie, 4, u"BelegNr: 4"_s);
    // The cases build on each other, since the fields keep what the case before left. In the
    // third, "1.000" meets an empty net weight and changes nothing; then "0,3" gives 1000 - 0,3 =
    // 999,7, the dot being a thousands separator. In the fourth, "abc" meets that 0,3, so both
    // weights are filled and the message comes; the tare keeps 999,7.
    struct Fall
    {
        const char *brutto;
        const char *netto;
        const char *tara;
        bool meldung;
    };
    // Gross weight typed first, then net weight.
    const Fall faelle[] = {
        {"12,5", "10", "2,5", false},
        {"12,5", "", "2,5", false},
        {"1.000", "0,3", "999,7", false},
        {"abc", "", "999,7", true},
        {"20", "7,25", "12,75", false},
    };
    ModalForms formulare;
    QString status;
    // The callback runs inside the click on sbPosBearbeiten further down, while the position form
    // is open. It keeps the status text in a variable because the form is gone when the text is
    // checked.
    formulare.whenShown<Positionsformular>([&](Positionsformular &zeile) {
        status = zeile.statusBar()->panelText(1);
        auto *brutto = qobject_cast<ui::DataEdit *>(zeile.steuerelement(u"DBEdit5"_s));
        auto *netto = qobject_cast<ui::DataEdit *>(zeile.steuerelement(u"DBEdit6"_s));
        auto *tara = zeile.steuerelement(u"DBEdit7"_s);
        ASSERT_TRUE(brutto && netto && tara);
        for (const Fall &fall : faelle) {
            SCOPED_TRACE(testing::Message() << fall.brutto << " - " << fall.netto);
            // A fresh script for each case ties allAnswered() to that case alone: a message left
            // over from one case cannot satisfy the next.
            ScriptedDialogs dialoge;
            if (fall.meldung)
                dialoge.answerMessage(u"Ungültige Eingabe"_s, ui::ModalResult::Ok);
            brutto->enterText(QString::fromUtf8(fall.brutto));
            netto->enterText(QString::fromUtf8(fall.netto));
            EXPECT_TRUE(dialoge.allAnswered());
            // Read from the open record, before anything is stored, so this is the tare as the
            // typing left it, in German notation.
            EXPECT_EQ(regie.regie().positionen()->fieldByName(u"tara"_s).asString(), QString::fromUtf8(fall.tara));
        }
        zeile.Schliessen1->trigger();
    });
    knopf(*form, "sbPosBearbeiten");
    EXPECT_EQ(status, u"BelegNr: 4 (1. Position)"_s);
    // Closing the position form has stored the record. The database gives the number with a point,
    // so the last case's 12,75 reads "12.75" here.
    EXPECT_EQ(daten->positionen(4, u"tara"_s), QStringList{u"12.75"_s});
    form->setModalResult(ui::ModalResult::Cancel);
}

// Tab runs through the ten description lines into the grid of positions.
TEST_P(PacklistenTest, TabEndsInThePositionGrid)
{
    daten->packliste(4);
    daten->position(4, u"1"_s, u"KISTE"_s);
    TfrmRegiePackliste regie(daten->datenbank);
    auto form = eingabeOeffnen(regie, 4, u"BelegNr: 4"_s);
    // The walk starts on the third-last description line. The list names the controls reached,
    // without the starting one, so three steps give two more lines and then the grid.
    EXPECT_EQ(tabulatorschritte(*form, u"DBEdit28"_s, 3), (QStringList{u"DBEdit29"_s, u"DBEdit30"_s, u"DBGrid1"_s}));
    form->setModalResult(ui::ModalResult::Cancel);
}

// The package pick fills the description, the kind's code and the three
// measurements; weights and contents stay as they were.
TEST_P(PacklistenTest, ThePackagePickFillsKindAndMeasurements)
{
    masterdata::eingabeauswahlenAnmelden();
    daten->datenbank.createTable(Tabelle_S_PACKST());
    // The single row leaves the picker nothing else to stand on, so its take-over button can be
    // clicked without choosing a line first.
    daten->datenbank.execute(u"INSERT INTO \"S_PACKST\" (\"packart\", \"bez\", \"laenge\", \"breite\", \"hoehe\") "
                             "VALUES ('CTN', 'Karton', 60, 40, 30)"_s);
    daten->packliste(4);
    daten->position(4, u"1"_s, u"KISTE"_s, u"Schrauben"_s, 12.5, 10.0);
    TfrmRegiePackliste regie(daten->datenbank);
    auto form = eingabeOeffnen(regie, 4, u"BelegNr: 4"_s);
    ModalForms formulare;
    // The picker opens inside the position form's own modal loop.
    formulare.whenShown<Positionsformular>([](Positionsformular &zeile) {
        // This script is a local of the callback and lives until the callback ends. The click on
        // sbPackstueck returns after the picker has closed, and only then is the position form
        // closed, which stores the picked values.
        ModalForms picker;
        picker.whenShown<TfrmPackst>([](TfrmPackst &packst) { packst.uebernehmenKnopf()->click(); });
        namens<ui::SpeedButton>(zeile, u"sbPackstueck"_s)->click();
        zeile.Schliessen1->trigger();
    });
    knopf(*form, "sbPosBearbeiten");
    // The position began as KISTE with 12.5 and "Schrauben": the first five values must come from
    // the picked row, the last two must have survived the pick.
    for (const auto &[feld, wert] : {std::pair{u"bez"_s, u"Karton"_s}, std::pair{u"packart"_s, u"CTN"_s},
                                     std::pair{u"laenge"_s, u"60"_s}, std::pair{u"breite"_s, u"40"_s},
                                     std::pair{u"hoehe"_s, u"30"_s}, std::pair{u"brutto"_s, u"12.5"_s},
                                     std::pair{u"contents"_s, u"Schrauben"_s}})
        EXPECT_EQ(daten->positionen(4, feld), QStringList{wert}) << feld.toStdString();
    form->setModalResult(ui::ModalResult::Cancel);
}

// A new position after three takes "4" and the header's date; a header date
// that is no date leaves it undated. Deleting the second of four, after
// "Datensatz löschen?", numbers the rest "1", "2", "3" in their order.
TEST_P(PacklistenTest, AddAndDeleteNumberThePositions)
{
    for (const auto &[datum, erwartet] : {std::pair{u"03.04.2024"_s, QDate(2024, 4, 3)}, std::pair{u"bald"_s, QDate()}}) {
        SCOPED_TRACE(datum.toStdString());
        // Both rounds use list 4, so its header and positions from the round before have to go
        // first.
        daten->datenbank.execute(u"DELETE FROM \"B_PALI\" WHERE \"belegnr\" = 4"_s);
        daten->datenbank.execute(u"DELETE FROM \"B_PALI2\" WHERE \"belegnr\" = 4"_s);
        daten->packliste(4, datum);
        // The number comes from the letter: A gives 1, B gives 2, C gives 3.
        for (const QString &bez : {u"A"_s, u"B"_s, u"C"_s})
            daten->position(4, QString::number(bez[0].unicode() - 'A' + 1), bez);
        TfrmRegiePackliste regie(daten->datenbank);
        auto form = eingabeOeffnen(regie, 4, u"BelegNr: 4"_s);
        {
            ModalForms formulare;
            QString status;
            // The form is closed without typing anything, so the new position is stored with
            // number and date but no description. That is the empty entry expected after the
            // delete below.
            formulare.whenShown<Positionsformular>([&](Positionsformular &zeile) {
                status = zeile.statusBar()->panelText(1);
                zeile.Schliessen1->trigger();
            });
            knopf(*form, "sbPosHinzufuegen");
            EXPECT_EQ(status, u"BelegNr: 4 (4. Position)"_s);
        }
        EXPECT_EQ(daten->positionen(4, u"auftrnr"_s), (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s}));
        const QString neu = daten->positionen(4, u"datu"_s).value(3);
        // An empty or unreadable text parses to an invalid QDate, which equals QDate(); that is
        // how the header date "bald" is expected to leave the position undated.
        EXPECT_EQ(QDate::fromString(neu.left(10), Qt::ISODate), erwartet) << neu.toStdString();

        // The delete button acts on the record this table stands on. One step from the first lands
        // on B, so A, C and the new position remain.
        db::Table &zeilen = *regie.regie().positionen();
        zeilen.first();
        zeilen.next();
        ScriptedDialogs dialoge;
        dialoge.answerMessage(u"Datensatz löschen?"_s, ui::ModalResult::Ok);
        knopf(*form, "sbPosLoeschen");
        EXPECT_TRUE(dialoge.allAnswered());
        EXPECT_EQ(daten->positionen(4, u"auftrnr"_s), (QStringList{u"1"_s, u"2"_s, u"3"_s}));
        EXPECT_EQ(daten->positionen(4, u"bez"_s), (QStringList{u"A"_s, u"C"_s, QString()}));
        form->setModalResult(ui::ModalResult::Cancel);
    }
}

// Positions "1" to "12", another workstation's form on one of them: the
// clerk's delete of a position before it is refused before "Datensatz
// löschen?" is asked, naming the list, and every position stays; a delete
// of one after it, the numbers compared as numbers, not as text ("9" after
// "10"), goes on, the rest numbered anew.
TEST_P(PacklistenTest, APositionHeldElsewhereRefusesOnlyTheDeletesThatWouldRenumberIt)
{
    // gehalten is the number text of the line open elsewhere, geloescht the place of the line the
    // clerk deletes, and verweigert says whether the delete must be refused.
    struct Fall
    {
        const char *gehalten;
        int geloescht;
        bool verweigert;
    };
    // With 9 held and 10 deleted, 9 keeps its number, so the delete goes on; compared as text, "9"
    // would come after "10" and block it. With 11 held and 2 deleted, 11 would have to become 10.
    // In the last case the held line is the one to be deleted.
    const Fall faelle[] = {{"9", 10, false}, {"11", 2, true}, {"10", 10, true}};
    ZweiterArbeitsplatz anderer(daten->datenbank);
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(std::string("position ") + fall.gehalten + " held, " + std::to_string(fall.geloescht) + " deleted");
        daten->datenbank.execute(u"DELETE FROM \"B_PALI\" WHERE \"belegnr\" = 4"_s);
        daten->datenbank.execute(u"DELETE FROM \"B_PALI2\" WHERE \"belegnr\" = 4"_s);
        daten->packliste(4);
        QStringList nummern;
        QStringList bezeichnungen;
        for (int n = 1; n <= 12; ++n) {
            daten->position(4, QString::number(n), u"P%1"_s.arg(n));
            nummern << QString::number(n);
            bezeichnungen << u"P%1"_s.arg(n);
        }
        TfrmRegiePackliste regie(daten->datenbank);
        auto form = eingabeOeffnen(regie, 4, u"BelegNr: 4"_s);

        db::Table fremd(anderer.datenbank(), u"B_PALI2"_s);
        fremd.open();
        // This table is not limited to list 4, so the search goes by the number text alone. If it
        // found nothing, it would stop at the end of the table, which the assertion after it
        // catches.
        for (fremd.first(); !fremd.eof() && fremd.fieldByName(u"auftrnr"_s).asString() != QLatin1String(fall.gehalten);)
            fremd.next();
        ASSERT_FALSE(fremd.eof());
        // From here until cancel() the other workstation has the line open, which is what the
        // clerk's delete runs into.
        fremd.edit();

        db::Table &zeilen = *regie.regie().positionen();
        zeilen.first();
        for (int n = 1; n < fall.geloescht; ++n)
            zeilen.next();
        // Shows that the list is in numeric order: the tenth line must be "10", which sorting by
        // text would put second.
        ASSERT_EQ(zeilen.fieldByName(u"auftrnr"_s).asString(), QString::number(fall.geloescht));
        {
            ScriptedDialogs dialoge;
            if (fall.verweigert)
                dialoge.answerMessage(belegGesperrt(Packliste(), 4), ui::ModalResult::Ok);
            else
                dialoge.answerMessage(u"Datensatz löschen?"_s, ui::ModalResult::Ok);
            knopf(*form, "sbPosLoeschen");
        }
        // Deleting one of twelve leaves the numbers 1 to 11, so the highest number drops out,
        // while the description drops out where the line stood. After deleting 10, P11 carries the
        // number 10.
        if (!fall.verweigert) {
            nummern.removeLast();
            bezeichnungen.removeAt(fall.geloescht - 1);
        }
        EXPECT_EQ(daten->positionen(4, u"auftrnr"_s), nummern);
        EXPECT_EQ(daten->positionen(4, u"bez"_s), bezeichnungen);
        // Gives the line free again, so that the next round can delete and rebuild list 4.
        fremd.cancel();
        form->setModalResult(ui::ModalResult::Cancel);
    }
}

// Two lists typed at the same time, 300 positions each by turns ("L4-1",
// "L2-1", "L4-2", ...), and the clerk's delete of a position of list 4 on
// his list as it was read. What it meets decides: the question or the
// reason, then what stays. Where the delete goes, list 4 is numbered 1..n
// in its order and nothing of list 2 is touched; where it is refused before
// the question, nothing changes. The line another workstation has open
// stays its own: its close stores it where it was.
TEST_P(PacklistenTest, APositionsDeleteMovesOnlyItsOwnListsPositions)
{
    using Anders = std::function<void(db::Database &)>;
    // Makes a write to be run later, on whichever database it is handed; the cases pass it the
    // other workstation's.
    const auto loeschen = [](const char *bez) {
        return Anders([bez](db::Database &datenbank) {
            datenbank.execute(u"DELETE FROM \"B_PALI2\" WHERE \"bez\" = ?"_s, {QString::fromLatin1(bez)});
        });
    };
    const QString gesperrt = belegGesperrt(Packliste(), 4);
    const QString geloescht = u"Der Datensatz wurde inzwischen von einem anderen Benutzer gelöscht."_s;
    const QString geaendert = u"Der Datensatz wurde inzwischen von einem anderen Benutzer geändert oder gelöscht."_s;
    // The defaults describe a plain delete of the first of 300 positions, so a case names only
    // what differs. antwort counts only while gesagt is empty; a refusal message is simply
    // confirmed with Ok.
    struct Fall
    {
        const char *was;
        const char *gehalten = nullptr;   // the line open elsewhere, by its description
        int geloescht = 1;                // list 4's position the clerk deletes
        const char *dritte = "3";         // the text of list 4's third position
        Anders inzwischen = {};           // another workstation's write after the list was read
        QString gesagt = {};              // said instead of "Datensatz löschen?"
        int antwort = ui::ModalResult::Ok;
        int positionen = 300;
    };
    // A held line blocks the delete if it would be removed or given another number. L4-1 does not
    // block deleting position 300, since it stays 1. "2a" and "" block every delete tried here,
    // even that of the last position, as numbering 1..n would have to turn them into "3".
    const Fall faelle[] = {
        {.was = "nothing held, the question cancelled", .antwort = ui::ModalResult::Cancel},
        {.was = "a line of list 2 open elsewhere", .gehalten = "L2-150"},
        {.was = "a line of list 4 that moves open elsewhere", .gehalten = "L4-150", .gesagt = gesperrt},
        {.was = "the chosen line open elsewhere", .gehalten = "L4-1", .gesagt = gesperrt},
        {.was = "a line before it open elsewhere", .gehalten = "L4-1", .geloescht = 300},
        {.was = "position \"2a\" open elsewhere", .gehalten = "L4-3", .dritte = "2a", .gesagt = gesperrt},
        {.was = "position \"2a\" open elsewhere, the last deleted",
         .gehalten = "L4-3",
         .geloescht = 300,
         .dritte = "2a",
         .gesagt = gesperrt},
        {.was = "position \"\" open elsewhere", .gehalten = "L4-3", .dritte = "", .gesagt = gesperrt},
        {.was = "the chosen line deleted elsewhere", .inzwischen = loeschen("L4-1"), .gesagt = geloescht},
        {.was = "the chosen line changed elsewhere",
         .inzwischen =
             [](db::Database &datenbank) {
                 // L4-1 was stored with gross weight 1, so 7 is a real change to the line the
                 // clerk has chosen.
                 datenbank.execute(u"UPDATE \"B_PALI2\" SET \"brutto\" = 7 WHERE \"bez\" = 'L4-1'"_s);
             },
         .gesagt = geaendert},
        {.was = "list 4 renumbered elsewhere",
         .geloescht = 2,
         .inzwischen =
             [loeschen](db::Database &datenbank) {
                 // After this, L4-2 is stored as "1" while the clerk's list still shows it as "2".
                 // The column holds text, so wholeNumberOf supplies the SQL that reads it as a
                 // number before 1 is taken off.
                 loeschen("L4-1")(datenbank);
                 datenbank.execute(u"UPDATE \"B_PALI2\" SET \"auftrnr\" = CAST(%1 - 1 AS VARCHAR(6)) "
                                   "WHERE \"belegnr\" = 4"_s.arg(datenbank.wholeNumberOf(u"\"auftrnr\""_s)));
             },
         .gesagt = geaendert},
        {.was = "10,000 positions each, a line of list 2 open elsewhere", .gehalten = "L2-5000", .positionen = 10000},
    };
    ZweiterArbeitsplatz anderer(daten->datenbank);
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.was);
        for (const char *tabelle : {"B_PALI", "B_PALI2"})
            daten->datenbank.execute(u"DELETE FROM \"%1\" WHERE \"belegnr\" IN (2, 4)"_s.arg(QLatin1String(tabelle)));
        daten->packliste(4);
        daten->packliste(2);
        // The recursive part counts i from 1 to the wanted number, and the join pairs each i with
        // lists 4 and 2. Sorting by i and then by list, descending, stores L4-1, L2-1, L4-2, L2-2
        // and so on, so the lines of the two lists alternate. The gross weight is i.
        daten->datenbank.execute(
            u"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
            "INSERT INTO \"B_PALI2\" (\"belegnr\", \"auftrnr\", \"bez\", \"brutto\") "
            "SELECT b, CAST(i AS VARCHAR(6)), 'L' || CAST(b AS VARCHAR(1)) || '-' || CAST(i AS VARCHAR(6)), i "
            "FROM n, (SELECT 4 AS b UNION ALL SELECT 2) AS d ORDER BY n.i, d.b DESC"_s.arg(fall.positionen));
        daten->datenbank.execute(u"UPDATE \"B_PALI2\" SET \"auftrnr\" = ? WHERE \"bez\" = 'L4-3'"_s,
                                 {QString::fromLatin1(fall.dritte)});
        // Guards the set-up: the second line of list 4 must be L4-2, or the walk by steps below
        // would choose the wrong one.
        ASSERT_EQ(daten->positionen(4, u"bez"_s).value(1), u"L4-2"_s);
        const QStringList zweiVorher = daten->positionen(2, u"auftrnr"_s) + daten->positionen(2, u"bez"_s);

        TfrmRegiePackliste regie(daten->datenbank);
        auto form = eingabeOeffnen(regie, 4, u"BelegNr: 4"_s);
        db::Table fremd(anderer.datenbank(), u"B_PALI2"_s);
        fremd.open();
        if (fall.gehalten) {
            ASSERT_TRUE(fremd.locate(u"bez"_s, {QString::fromLatin1(fall.gehalten)}));
            fremd.edit();
            // The change stays unsaved while the clerk deletes. Posting it at the end shows
            // whether the open line can still be stored in its own place.
            fremd.fieldByName(u"packart"_s).setAsString(u"FAS"_s);
        }
        db::Table &zeilen = *regie.regie().positionen();
        zeilen.first();
        for (int n = 1; n < fall.geloescht; ++n)
            zeilen.next();
        const QString gewaehlt = zeilen.fieldByName(u"bez"_s).asString();
        ASSERT_EQ(gewaehlt, u"L4-%1"_s.arg(fall.geloescht));
        // Runs after the clerk's list was opened and the line chosen, so his table still holds the
        // old values when he clicks.
        if (fall.inzwischen)
            fall.inzwischen(anderer.datenbank());
        // Taken after the other workstation's write, so that a difference found later can come
        // only from the clerk's delete.
        const QStringList vierVorher = daten->positionen(4, u"auftrnr"_s) + daten->positionen(4, u"bez"_s);
        {
            ScriptedDialogs dialoge;
            dialoge.answerMessage(fall.gesagt.isEmpty() ? u"Datensatz löschen?"_s : fall.gesagt,
                                  fall.gesagt.isEmpty() ? fall.antwort : int(ui::ModalResult::Ok));
            knopf(*form, "sbPosLoeschen");
        }
        // Only a confirmed question deletes. A cancelled question and a refusal share the other
        // branch, since both must leave list 4 as it was.
        if (fall.gesagt.isEmpty() && fall.antwort == ui::ModalResult::Ok) {
            QStringList nummern;
            QStringList bezeichnungen;
            // Deleting position 1 of 300 should leave the numbers 1 to 299 on L4-2 to L4-300: the
            // last number is left out of one list, the deleted line out of the other.
            for (int n = 1; n <= fall.positionen; ++n) {
                if (n < fall.positionen)
                    nummern << QString::number(n);
                if (n != fall.geloescht)
                    bezeichnungen << u"L4-%1"_s.arg(n);
            }
            EXPECT_EQ(daten->positionen(4, u"auftrnr"_s), nummern);
            EXPECT_EQ(daten->positionen(4, u"bez"_s), bezeichnungen);
        } else {
            EXPECT_EQ(daten->positionen(4, u"auftrnr"_s) + daten->positionen(4, u"bez"_s), vierVorher)
                << "nothing of list 4 changed";
        }
        EXPECT_EQ(daten->positionen(2, u"auftrnr"_s) + daten->positionen(2, u"bez"_s), zweiVorher)
            << "nothing of list 2 touched";
        // The line is looked up by its description, which the renumbering leaves alone. Posting
        // also ends the edit before the next round clears both lists.
        if (fall.gehalten) {
            EXPECT_NO_THROW(fremd.post()) << "the other clerk's line stores where it was";
            EXPECT_EQ(daten->wert(u"SELECT \"packart\" FROM \"B_PALI2\" WHERE \"bez\" = ?"_s,
                                  {QString::fromLatin1(fall.gehalten)})
                          .toString(),
                      u"FAS"_s);
        }
        form->setModalResult(ui::ModalResult::Cancel);
    }
}

// A few fields of the positions, read as the sums and copies read them,
// come in the order the list shows them: "10" after "9".
TEST_P(PacklistenTest, PositionsReadByFieldComeInTheListsOrder)
{
    daten->packliste(4);
    QStringList nummern;
    for (int n = 1; n <= 11; ++n) {
        daten->position(4, QString::number(n));
        nummern << QString::number(n);
    }
    TfrmRegiePackliste regie(daten->datenbank);
    QStringList gelesen;
    // Eleven positions are enough to tell the orders apart: sorted as text they would come as 1,
    // 10, 11, 2 and so on.
    for (const Datensatzwerte &zeile : regie.regie().zeilenwerte({}, 4, {u"auftrnr"_s, u"bez"_s}))
        gelesen << zeile.wert(u"auftrnr"_s).toString();
    EXPECT_EQ(gelesen, nummern);
}

// "&Neu" copies the master header without its positions; the master keeps
// its position "1".
TEST_P(PacklistenTest, NewListsStartWithoutPositions)
{
    {
        TfrmRegiePackliste regie(daten->datenbank);
    }
    // Building and dropping the form object must leave the master with exactly one position, "1".
    EXPECT_EQ(daten->positionen(master, u"auftrnr"_s), QStringList{u"1"_s});
    // With a second, filled position in the master, a new list that took over any lines would show
    // it below.
    daten->position(master, u"2"_s, u"KISTE"_s);
    TfrmRegiePackliste regie(daten->datenbank);
    regie.regie().neuerBeleg(5);
    EXPECT_EQ(daten->positionen(5, u"auftrnr"_s), QStringList());
    EXPECT_EQ(daten->kopf(5, u"Datum"_s), heutigesDatum().toString(u"dd.MM.yyyy"_s));
}

// The tests above are written with TEST_P, which runs only for the parameters a suite is
// instantiated with, so the suite has to be named here.
SPEICHER_TESTS(PacklistenTest);

} // namespace packlistentest
