// The logistics hub: its register without a master record, the entry form
// laid out as the single administrative document, and the position form.
#include "support/Auswahlantwort.h"
#include "support/Eingabehilfen.h"
#include "support/ModalForms.h"
#include "support/Namens.h"
#include "support/Nummerndialog.h"
#include "support/RecordingDialogs.h"
#include "support/Registerhilfen.h"
#include "support/ScriptedDialogs.h"
#include "Logistikdaten.h"

#include "common/register/Belegformular.h"
#include "common/register/Positionsformular.h"
#include "common/dienste/Programmzustand.h"
#include "common/dienste/Tabelle_S_PARAME.h"
#include "masterdata/Auswahldialog.h"
#include "masterdata/Eingabeauswahlen.h"
#include "masterdata/Tabelle_S_EINH37.h"
#include "orders/Tabelle_LogPos.h"
#include "orders/Tabelle_Logistik.h"
#include "orders/TfrmRegieLogistik.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/SpeedButton.h"

#include <QCheckBox>
#include <QDate>

namespace logistiktest {

using namespace Qt::StringLiterals;

// Fits an int, whose top is 2147483647 where it has 32 bits. The record under this number departs
// from the ordinary ones below: a new position in it starts empty, and its position 1 shows box
// 44.
constexpr int fest = 2000000000;

class LogistikTest : public SpeicherTest<Logistikdaten>
{
protected:
    // The register as the clerk opens it, the import's offer declined.
    std::unique_ptr<TfrmRegieLogistik> oeffnen()
    {
        // The answer lives only until this helper returns, so it covers the question asked while
        // the register is built and shown. A test that meets a later message has to script its
        // own.
        ScriptedDialogs dialoge;
        dialoge.answerMessage(u"Wollen Sie die Daten importieren?"_s, ui::ModalResult::No);
        auto regie = std::make_unique<TfrmRegieLogistik>(daten->datenbank);
        regie->show();
        return regie;
    }
};

// The position buttons open a modal form from within the click, so its whenShown handler has to be
// registered before this call. The checks after the call read what that handler recorded.
void knopf(QWidget &form, const QString &name)
{
    namens<ui::SpeedButton>(form, name)->click();
}

// Opening offers the import: No opens the records as they are; Yes runs
// the import, whose file dialog cancelled leaves the records untouched.
// The register has "&Daten-Import" where others have "&Drucken" and
// "&Master-Form".
TEST_P(LogistikTest, OpeningOffersTheImport)
{
    // Two positions give the count below something to lose, should a declined or cancelled import
    // touch the store.
    daten->beleg(4, 2);
    // Both answers run on the same store, so the second pass also starts from what the first one
    // left.
    for (const int antwort : {ui::ModalResult::No, ui::ModalResult::Yes}) {
        SCOPED_TRACE(antwort);
        ScriptedDialogs dialoge;
        dialoge.answerMessage(u"Sie haben die Möglichkeit Daten zu importieren !\n        Wollen Sie die Daten "
                              "importieren?"_s,
                              antwort);
        // An open-file answer is scripted for Yes alone, as No reaches no file dialog;
        // std::nullopt stands for cancelling it.
        if (antwort == ui::ModalResult::Yes)
            dialoge.answerOpenFile(std::nullopt);
        TfrmRegieLogistik regie(daten->datenbank);
        regie.show();
        // Proves that the question really came up, and on Yes the file dialog too. The unchanged
        // records below would not show that by themselves.
        EXPECT_TRUE(dialoge.allAnswered());
        EXPECT_EQ(listenNummern(regie), QList<int>{4});
        EXPECT_EQ(daten->positionen(4), 2);
        EXPECT_EQ(regie.windowTitle(), u"Regiezentrum: Logistik"_s);
        ui::SpeedButton *import = regie.zusatzbefehl(u"bbtImport"_s);
        ASSERT_NE(import, nullptr);
        EXPECT_EQ(import->text(), u"&Daten-Import"_s);
        EXPECT_TRUE(import->isEnabled());
        // After show(), isHidden() tells the button's own state, while isVisible() would also turn
        // false because of a hidden parent.
        EXPECT_TRUE(regie.bbtDrucken->isHidden());
        EXPECT_TRUE(regie.BitBtnMasterForm->isHidden());
        EXPECT_EQ(spaltentitel(regie), (QStringList{u"BelegNr"_s, u"Datum"_s, u"Empfänger"_s}));
        regie.setModalResult(ui::ModalResult::Cancel);
    }
}

// "&Neu" under any free number, 2000000000 included, makes a record of its
// number and today alone, without positions; closing the register leaves
// its number current.
TEST_P(LogistikTest, NewMakesAnEmptyRecordUnderAnyNumber)
{
    // This record has a consignee, box B and positions, so the empty values checked below show
    // that a new record takes nothing over from an existing one.
    daten->beleg(4, 2);
    auto regie = oeffnen();
    // The text is what gets typed as the number, the integer what the record must then be stored
    // under.
    for (const auto &[antwort, nummer] : {std::pair{u"7"_s, 7}, std::pair{u"2000000000"_s, fest}}) {
        SCOPED_TRACE(nummer);
        const Angelegt angelegt = neuAnlegen(*regie, {"", 0, antwort, nummer, nullptr, 0});
        EXPECT_EQ(angelegt.status, u"BelegNr: %1"_s.arg(nummer));
        EXPECT_EQ(angelegt.titel, u"Logistik Kopf-Daten"_s);
        EXPECT_EQ(daten->wert(u"SELECT \"DATUM\" FROM \"Logistik\" WHERE \"BELEGNR\" = ?"_s, {nummer}).toDate(),
                  QDate::currentDate());
        // A NULL column and a blank one both come back from kopf() as an empty string, so either
        // passes.
        EXPECT_EQ(daten->kopf(nummer, u"F8_1"_s), QString());
        EXPECT_EQ(daten->kopf(nummer, u"FB4"_s), QString());
        EXPECT_EQ(daten->positionen(nummer), 0);
    }
    // The record made last is 2000000000. Moving back to 7 shows that closing keeps the number of
    // the record the register stands on, not that of the newest one.
    ASSERT_TRUE(regie->kopf().findKey({7}));
    regie->setModalResult(ui::ModalResult::Cancel);
    // The register is destroyed before the check, so the number must outlive it.
    regie.reset();
    EXPECT_EQ(AktuelleBelegNr, 7);
}

// "&Suchen" by the number (its first 11 digits) and by the consignee's
// beginning in any case.
TEST_P(LogistikTest, SearchByNumberAndConsignee)
{
    for (int nummer : {3, 5, 12})
        daten->beleg(nummer, 0);
    // Two spellings with the same beginning: "haf" has to find both 3 and 12, whereas record 5
    // keeps "Empfänger 5" from beleg().
    daten->datenbank.execute(u"UPDATE \"Logistik\" SET \"F8_1\" = 'Hafen AG' WHERE \"BELEGNR\" = 3"_s);
    daten->datenbank.execute(u"UPDATE \"Logistik\" SET \"F8_1\" = 'HAFENAMT' WHERE \"BELEGNR\" = 12"_s);
    auto regie = oeffnen();
    // Each case gives the search field's index in the titles below, the entry and the numbers it
    // must find. "00000000005999" has ten zeros before the 5, so its first 11 digits read 5; taken
    // whole it would be 5999 and match no record. The last list holds the numbers of the
    // unfiltered register.
    suchfaellePruefen(*regie,
                      {{0, u"5"_s, {5}}, {0, u"00000000005999"_s, {5}}, {1, u"haf"_s, {3, 12}},
                       {1, u"Empfänger 5"_s, {5}}},
                      {u"BelegNr."_s, u"Empfänger"_s}, {3, 5, 12});
}

// "&Kopieren" takes every field but the lock mark, box B's last line
// included, and every position.
TEST_P(LogistikTest, TheCopyKeepsBoxBAndEveryPosition)
{
    daten->beleg(4, 3);
    // The copy's number comes from this parameter: 9, where counting on from the highest record
    // would give 5.
    daten->datenbank.execute(u"UPDATE \"S_PARAME\" SET \"VorschlagNr_24\" = 9"_s);
    auto regie = oeffnen();
    // kopieren() is given only the register, so the cursor has to stand on the record to be
    // copied.
    ASSERT_TRUE(regie->kopf().findKey({4}));
    EXPECT_EQ(kopieren(*regie), u"BelegNr: 9"_s);
    EXPECT_EQ(daten->kopf(9, u"FB4"_s), u"Konto 4"_s);
    EXPECT_EQ(daten->kopf(9, u"F8_1"_s), u"Empfänger 4"_s);
    EXPECT_EQ(daten->positionen(9), 3);
    // The description still names its source, "Ware 4/3", which shows that the third position came
    // from record 4 with its text unchanged.
    EXPECT_EQ(daten->position(9, 3, u"F31_2"_s), u"Ware 4/3"_s);
}

// A new position takes the first position of the highest-numbered record,
// whichever record is edited, and is stored by its form's close, nothing
// before; in record 2000000000 it starts empty.
TEST_P(LogistikTest, NewPositionsTakeTheHighestRecordsFirstPosition)
{
    // The numbers are out of order on purpose of the rule tested: 12 is the highest but not the
    // last one inserted. Record 4 has positions of its own that must not serve as the pattern, and
    // record 8 has none.
    daten->beleg(4, 3);
    daten->beleg(12, 1);
    daten->beleg(8, 0);
    auto regie = oeffnen();
    // Each case names the record edited, the number its new position must get and the text it must
    // take. Record 4 has three positions, so the new one is 4; the empty record 8 starts at 1.
    for (const auto &[nummer, neu, vorlage] :
         {std::tuple{4, 4, u"Ware 12/1"_s}, std::tuple{8, 1, u"Ware 12/1"_s}}) {
        SCOPED_TRACE(nummer);
        auto form = eingabeOeffnen(*regie, nummer, u"BelegNr: %1"_s.arg(nummer));
        ModalForms formulare;
        QString gespeichert;
        QString gezeigt;
        // While the form is open, the store and the form's table are read separately: the store
        // must not have the row yet, the table must already show the copied text.
        formulare.whenShown<Positionsformular>([&](Positionsformular &zeile) {
            gespeichert = daten->position(nummer, neu, u"F31_2"_s);
            gezeigt = zeile.tabelle(Datenquelle::Positionen)->fieldByName(u"F31_2"_s).asString();
            zeile.Schliessen1->trigger();
        });
        knopf(*form, u"sbPosHinzufuegen"_s);
        EXPECT_EQ(gespeichert, QString()) << "nothing stored before its form's close";
        // Also proves that the handler ran, since an untouched gezeigt would be empty. The check
        // on gespeichert alone would pass without it.
        EXPECT_EQ(gezeigt, vorlage);
        EXPECT_EQ(daten->position(nummer, neu, u"F31_2"_s), vorlage);
        // beleg() gives its positions this goods number, so finding it here shows that more than
        // the description was copied.
        EXPECT_EQ(daten->position(nummer, neu, u"F33_1"_s), u"84713000"_s);
        form->setModalResult(ui::ModalResult::Cancel);
    }
    // Added only after the loop, because until then 12 has to be the highest number.
    daten->beleg(fest, 0);
    // The record was inserted past the open register, whose table has to be read again before it
    // can be found there.
    regie->kopf().refresh();
    auto form = eingabeOeffnen(*regie, fest, u"BelegNr: 2000000000"_s);
    ModalForms formulare;
    // Starts as true so that the check below fails if the form never appears.
    bool gespeichert = true;
    formulare.whenShown<Positionsformular>([&](Positionsformular &zeile) {
        gespeichert = daten->positionen(fest) > 0;
        zeile.Schliessen1->trigger();
    });
    knopf(*form, u"sbPosHinzufuegen"_s);
    EXPECT_FALSE(gespeichert) << "not stored before its form";
    EXPECT_EQ(daten->position(fest, 1, u"F31_2"_s), QString());
    form->setModalResult(ui::ModalResult::Cancel);
}

// The position form: box 44 is hidden on position 1 of an ordinary record
// (the header holds it) and shown on position 2 and in record 2000000000.
TEST_P(LogistikTest, Box44ShowsFromTheSecondPosition)
{
    daten->beleg(37, 2);
    daten->beleg(fest, 1);
    auto regie = oeffnen();
    const QString kasten = LogistikPosition44Kasten();
    // The cases differ in one thing at a time: 37/1 against 37/2 in the position, 37/1 against
    // 2000000000/1 in the record.
    for (const auto &[nummer, pos, sichtbar] :
         {std::tuple{37, 1, false}, std::tuple{37, 2, true}, std::tuple{fest, 1, true}}) {
        SCOPED_TRACE(nummer * 10 + pos);
        auto form = eingabeOeffnen(*regie, nummer, u"BelegNr: %1"_s.arg(nummer));
        // The edit button works on the position the cursor stands on, so the cursor is set by
        // record and position number before the click.
        ASSERT_TRUE(regie->regie().positionen()->findKey({nummer, pos}));
        ModalForms formulare;
        // Starts as the opposite of the expected value, so a form that never opens cannot pass.
        bool gezeigt = !sichtbar;
        QString status;
        formulare.whenShown<Positionsformular>([&](Positionsformular &zeile) {
            // isVisibleTo() leaves the form's own visibility out of account and tells only whether
            // something below it hides the field.
            gezeigt = zeile.steuerelement(u"DBEditF44_1"_s)->isVisibleTo(&zeile);
            status = zeile.statusBar()->panelText(1);
            zeile.Schliessen1->trigger();
        });
        knopf(*form, u"sbPosBearbeiten"_s);
        EXPECT_EQ(gezeigt, sichtbar);
        // The first arg() fills %1 with the record and the second %2 with the position, as in
        // "BelegNr: 37 (2. Position)".
        EXPECT_EQ(status, u"BelegNr: %1 (%2. Position)"_s.arg(nummer).arg(pos));
        form->setModalResult(ui::ModalResult::Cancel);
    }
}

// Each declaration ticked takes a pair of box 44's lines from the top,
// emptied: F44_10 lines 1 and 2, then F44_11 lines 3 and 4 as well;
// unticking F44_10 frees lines 3 and 4 and keeps 1 and 2 taken; unticking
// the last frees them. Line 5 is never taken.
TEST_P(LogistikTest, TheDeclarationsTakeBox44LinesPairByPair)
{
    daten->beleg(37, 2);
    daten->datenbank.execute(u"UPDATE \"LogPos\" SET \"F44_2\" = 'b', \"F44_3\" = 'c', \"F44_4\" = 'd', "
                             "\"F44_5\" = 'e', \"F44_10\" = 'n', \"F44_11\" = 'n' WHERE \"POS\" = 2"_s);
    auto regie = oeffnen();
    auto form = eingabeOeffnen(*regie, 37, u"BelegNr: 37"_s);
    ASSERT_TRUE(regie->regie().positionen()->findKey({37, 2}));
    ModalForms formulare;
    // One row for each reading, one value for each of the five lines: the state on opening and
    // after each of the four clicks.
    QList<QList<bool>> frei;
    formulare.whenShown<Positionsformular>([&](Positionsformular &zeile) {
        auto zustand = [&] {
            QList<bool> an;
            for (int n = 1; n <= 5; ++n)
                an << zeile.steuerelement(u"DBEditF44_%1"_s.arg(n))->isEnabled();
            frei << an;
        };
        zustand();
        // Ticks F44_10, ticks F44_11, unticks F44_10, unticks F44_11. The declaration ticked first
        // goes first, which leaves F44_11 alone with the upper pair.
        for (const char *kaestchen : {"DBCheckBoxF44_10", "DBCheckBoxF44_11", "DBCheckBoxF44_10", "DBCheckBoxF44_11"}) {
            steuerelementVon<QCheckBox>(zeile, kaestchen)->click();
            zustand();
        }
        zeile.Schliessen1->trigger();
    });
    knopf(*form, u"sbPosBearbeiten"_s);
    const QList<QList<bool>> erwartet{{true, true, true, true, true},
                                      {false, false, true, true, true},
                                      {false, false, false, false, true},
                                      {false, false, true, true, true},
                                      {true, true, true, true, true}};
    EXPECT_EQ(frei, erwartet);
    // Unticking frees the lines but does not bring their text back: "Vermerk", "b", "c" and "d"
    // are gone from the store.
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(daten->position(37, 2, u"F44_%1"_s.arg(n)), QString()) << n;
    EXPECT_EQ(daten->position(37, 2, u"F44_5"_s), u"e"_s);
    EXPECT_EQ(daten->position(37, 2, u"F44_10"_s), u"n"_s);
    form->setModalResult(ui::ModalResult::Cancel);
}

// The lookups of the position form: a package kind with its count into
// F31_1; a goods number into nine fields, F31_10 and F31_11 untouched.
TEST_P(LogistikTest, PositionLookupsFillTheirFields)
{
    daten->beleg(37, 1);
    // The two marks would be overwritten if the nine description lines of the goods answer ran on
    // past F31_9.
    daten->datenbank.execute(u"UPDATE \"LogPos\" SET \"F31_10\" = 'zehn', \"F31_11\" = 'elf'"_s);
    QHash<QString, QString> ware{{u"waren"_s, u"85015100"_s}, {u"Brutto"_s, u"12,5"_s}, {u"Netto"_s, u"10"_s},
                                 {u"Land"_s, u"276"_s},       {u"Einheit"_s, u"Stk"_s}};
    // Nine lines are offered although eight are expected to arrive, so that the surplus one has a
    // chance to show up in F31_10.
    for (int n = 1; n <= 9; ++n)
        ware.insert(u"bez%1"_s.arg(n), u"Zeile %1"_s.arg(n));
    Auswahlantwort waren(u"AuswahlWarenNr"_s, ware);
    Auswahlantwort packstueck(u"AuswahlPackstueck"_s,
                              QHash<QString, QString>{
                                  {u"Anzahl"_s, u"3"_s}, {u"packart"_s, u"KI"_s}, {u"bez"_s, u"Kiste"_s}});
    auto regie = oeffnen();
    auto form = eingabeOeffnen(*regie, 37, u"BelegNr: 37"_s);
    ModalForms formulare;
    formulare.whenShown<Positionsformular>([&](Positionsformular &zeile) {
        eingabeZeigen(zeile);
        // tasteDruecken() names no widget, so the focus decides which field's lookup F9 opens.
        zeile.steuerelement(u"DBEditF31_1"_s)->setFocus(Qt::OtherFocusReason);
        tasteDruecken(Qt::Key_F9);
        zeile.steuerelement(u"DBEditF31_4"_s)->setFocus(Qt::OtherFocusReason);
        tasteDruecken(Qt::Key_F9);
        // The goods lookup moves the focus on from F31_4 to F34_1 by itself.
        EXPECT_EQ(QApplication::focusWidget(), zeile.steuerelement(u"DBEditF34_1"_s));
        zeile.Schliessen1->trigger();
    });
    knopf(*form, u"sbPosBearbeiten"_s);
    // Count and name are joined with a blank; the kind's code "KI" does not appear.
    EXPECT_EQ(daten->position(37, 1, u"F31_1"_s), u"3 Kiste"_s);
    // The lines land one field further down, since F31_1 holds the package: bez1 goes to F31_2 and
    // bez8 to F31_9.
    for (int n = 1; n <= 8; ++n)
        EXPECT_EQ(daten->position(37, 1, u"F31_%1"_s.arg(n + 1)), u"Zeile %1"_s.arg(n));
    EXPECT_EQ(daten->position(37, 1, u"F31_10"_s), u"zehn"_s);
    EXPECT_EQ(daten->position(37, 1, u"F31_11"_s), u"elf"_s);
    const QList<std::pair<QString, QString>> gefuellt{{u"F33_1"_s, u"85015100"_s}, {u"F35_1"_s, u"12,5"_s},
                                                      {u"F38"_s, u"10"_s},         {u"F34_1"_s, u"276"_s},
                                                      {u"F41_1"_s, u"Stk"_s}};
    for (const auto &[feld, text] : gefuellt)
        EXPECT_EQ(daten->position(37, 1, feld), text) << feld.toStdString();
    form->setModalResult(ui::ModalResult::Cancel);
}

// The procedure lookup of a position opens at its place on the screen, on
// the code the position holds, in the list ordered by its key; with a code
// no row has, on the last row. Cancelled, it changes nothing.
TEST_P(LogistikTest, TheProcedureLookupOpensOnTheCodeThePositionHolds)
{
    daten->beleg(37, 1);
    // Logistikdaten does not create this table, so the test that opens the real list brings it
    // along.
    daten->datenbank.createTable(Tabelle_S_EINH37());
    // Keys 01 and 02 share the code 1000 and differ only in the second part, so 1000/1 finds its
    // row only if both parts are compared.
    for (const auto &[schluessel, nr1, nr2, bedeutung] :
         {std::tuple{"01", "1000", "0", "Ausfuhr"}, std::tuple{"02", "1000", "1", "Ausfuhr nach Veredelung"},
          std::tuple{"03", "2100", "0", "Passive Veredelung"}, std::tuple{"04", "3151", "0", "Wiederausfuhr"}})
        daten->zeileEinfuegen(u"S_EINH37"_s, {{u"Einh37"_s, QString::fromLatin1(schluessel)},
                                             {u"Verfnr1"_s, QString::fromLatin1(nr1)},
                                             {u"Verfnr2"_s, QString::fromLatin1(nr2)},
                                             {u"Bedeutung"_s, QString::fromLatin1(bedeutung)}});
    // No scripted Auswahlantwort is used here: F9 has to open the real dialog, whose table and
    // place are examined.
    masterdata::eingabeauswahlenAnmelden();
    // A position's two code fields, the key the list must open on and the key one row further. On
    // the last row next() cannot advance, so 9999/9 expects 04 both times.
    struct Fall
    {
        QString nr1;
        QString nr2;
        QString zeile;
        QString danach;
    };
    const QList<Fall> faelle{{u"1000"_s, u"1"_s, u"02"_s, u"03"_s}, {u"2100"_s, u"0"_s, u"03"_s, u"04"_s},
                             {u"9999"_s, u"9"_s, u"04"_s, u"04"_s}};
    auto regie = oeffnen();
    auto form = eingabeOeffnen(*regie, 37, u"BelegNr: 37"_s);
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.nr1.toStdString());
        daten->datenbank.execute(u"UPDATE \"LogPos\" SET \"F37_1\" = ?, \"F37_2\" = ?"_s, {fall.nr1, fall.nr2});
        // The UPDATE went past the open table, which would otherwise still hold the previous
        // case's code.
        regie->regie().positionen()->refresh();
        QString zeile;
        QString danach;
        QPoint platz;
        ModalForms formulare;
        formulare.whenShown<Positionsformular>([&](Positionsformular &position) {
            eingabeZeigen(position);
            ModalForms auswahl;
            // Registered inside the position form's handler and before F9, because the list opens
            // during the key press.
            auswahl.whenShown<masterdata::Auswahldialog>([&](masterdata::Auswahldialog &liste) {
                zeile = liste.Table1->fieldByName(u"Einh37"_s).asString();
                platz = liste.pos();
                // The step to the next row tests the order by key. It also leaves the cursor on
                // another row than the one opened on, except at the end, so a choice taken by
                // mistake would show in F37_1.
                liste.Table1->next();
                danach = liste.Table1->fieldByName(u"Einh37"_s).asString();
                liste.SpeedButton1->click();
            });
            position.steuerelement(u"DBEditF37_1"_s)->setFocus(Qt::OtherFocusReason);
            tasteDruecken(Qt::Key_F9);
            EXPECT_TRUE(auswahl.allShown());
            position.Schliessen1->trigger();
        });
        knopf(*form, u"sbPosBearbeiten"_s);
        EXPECT_EQ(zeile, fall.zeile);
        EXPECT_EQ(danach, fall.danach);
        EXPECT_EQ(platz, QPoint(102, 180));
        EXPECT_EQ(daten->position(37, 1, u"F37_1"_s), fall.nr1);
    }
    form->setModalResult(ui::ModalResult::Cancel);
}

// The header's lookups: F9 in UST2 fills the consignee (box 8, not box 2)
// and moves on to box 11; box 17 fills its number and name; box 16 takes
// the name; a cancelled nature of transaction leaves box 24 as it was.
TEST_P(LogistikTest, HeaderLookupsFillTheirBoxes)
{
    daten->beleg(37, 0);
    // Box 24 gets known values, so that an emptied field can be told from one left alone.
    daten->datenbank.execute(u"UPDATE \"Logistik\" SET \"F24_1\" = '1', \"F24_2\" = '2'"_s);
    Auswahlantwort kunde(u"AuswahlKunde"_s, QHash<QString, QString>{{u"Name1"_s, u"Hafen AG"_s},
                                                                   {u"Name2"_s, u"Lager 2"_s},
                                                                   {u"Name3"_s, {}},
                                                                   {u"Strasse"_s, u"Kai 3"_s},
                                                                   {u"Ort"_s, u"Santos"_s}});
    // One answer serves box 17, which takes code and name, and box 16, which takes the name alone.
    Auswahlantwort land(u"AuswahlLand"_s,
                        QHash<QString, QString>{
                            {u"Land"_s, u"076"_s}, {u"Bez"_s, u"Brasilien"_s}, {u"Zug"_s, u"EX"_s}});
    Auswahlantwort geschaeft(u"AuswahlGeschaeftsart"_s, std::nullopt);
    auto regie = oeffnen();
    auto form = eingabeOeffnen(*regie, 37, u"BelegNr: 37"_s);
    form->steuerelement(u"DBEditUST2"_s)->setFocus(Qt::OtherFocusReason);
    tasteDruecken(Qt::Key_F9);
    EXPECT_EQ(QApplication::focusWidget(), form->steuerelement(u"DBEditF11_1"_s));
    for (const char *name : {"DBEditF17_1", "DBEditF16", "DBEditF24_1"}) {
        form->steuerelement(QString::fromLatin1(name))->setFocus(Qt::OtherFocusReason);
        tasteDruecken(Qt::Key_F9);
    }
    // Cancel ends the form but does not undo the lookups: the values checked next are read from
    // the store after it.
    form->setModalResult(ui::ModalResult::Cancel);
    const QList<std::pair<QString, QString>> erwartet{
        {u"F8_1"_s, u"Hafen AG"_s}, {u"F8_4"_s, u"Kai 3"_s}, {u"F8_5"_s, u"Santos"_s}, {u"F2_1"_s, QString()},
        {u"F17_1"_s, u"076"_s},     {u"F17_2"_s, u"Brasilien"_s}, {u"F16"_s, u"Brasilien"_s},
        {u"F24_1"_s, u"1"_s},       {u"F24_2"_s, u"2"_s}};
    for (const auto &[feld, text] : erwartet)
        EXPECT_EQ(daten->kopf(37, feld), text) << feld.toStdString();
    // Box 24 would also be unchanged if its lookup had never been asked for, hence the count.
    EXPECT_EQ(geschaeft.gefragt, 1);
}

// Ticking the nuclear declaration of the header empties and disables box
// 44's free lines; unticking frees them.
TEST_P(LogistikTest, TheNuclearDeclarationTakesTheFreeLines)
{
    daten->beleg(37, 0);
    // Both free lines get text, and the declaration starts unticked, so the first click below
    // ticks it.
    daten->datenbank.execute(u"UPDATE \"Logistik\" SET \"F44_5\" = 'frei 1', \"F44_6\" = 'frei 2', "
                             "\"F44_11\" = 'n'"_s);
    auto regie = oeffnen();
    auto form = eingabeOeffnen(*regie, 37, u"BelegNr: 37"_s);
    QWidget *zeile5 = form->steuerelement(u"DBEditF44_5"_s);
    QWidget *zeile6 = form->steuerelement(u"DBEditF44_6"_s);
    auto *erklaerung = steuerelementVon<QCheckBox>(*form, "DBCheckBoxF44_11");
    EXPECT_TRUE(zeile5->isEnabled());
    erklaerung->click();
    EXPECT_FALSE(zeile5->isEnabled());
    EXPECT_FALSE(zeile6->isEnabled());
    erklaerung->click();
    EXPECT_TRUE(zeile5->isEnabled());
    EXPECT_TRUE(zeile6->isEnabled());
    form->setModalResult(ui::ModalResult::Cancel);
    // As with the positions, freeing a line does not restore its text: "frei 1" and "frei 2" stay
    // lost after unticking.
    EXPECT_EQ(daten->kopf(37, u"F44_5"_s), QString());
    EXPECT_EQ(daten->kopf(37, u"F44_6"_s), QString());
    EXPECT_EQ(daten->kopf(37, u"F44_11"_s), u"n"_s);
}

// The entry form prints nothing (its "&Wechseln" is tested with the
// transfers).
TEST_P(LogistikTest, TheEntryFormPrintsNothing)
{
    daten->beleg(37, 0);
    auto regie = oeffnen();
    auto form = eingabeOeffnen(*regie, 37, u"BelegNr: 37"_s);
    EXPECT_FALSE(form->Drucken1->isVisible());
    // The menu must exist even though printing is not offered.
    EXPECT_NE(namens<QMenu>(*form, u"Wechseln1"_s), nullptr);
    EXPECT_EQ(form->windowTitle(), u"Logistik Kopf-Daten"_s);
    form->setModalResult(ui::ModalResult::Cancel);
}

// Bodies written with TEST_P run only once their suite is instantiated with parameters, here the
// kinds of store that reach Logistikdaten's constructor.
SPEICHER_TESTS(LogistikTest);

} // namespace logistiktest
