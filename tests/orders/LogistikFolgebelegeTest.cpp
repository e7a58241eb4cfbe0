// The logistics record's "&Wechseln": thirteen kinds of document under the
// record's number, each started empty and filled from the record.
#include "support/ModalForms.h"
#include "support/Namens.h"
#include "support/ScriptedDialogs.h"
#include "support/Eingabehilfen.h"
#include "Logistikdaten.h"

#include "common/register/Belegformular.h"
#include "common/register/Belegregister.h"
#include "common/register/Uebertragung.h"
#include "intrastat/Familien.h"
#include "intrastat/IntrastatTabellen.h"
#include "national_forms/Familien.h"
#include "national_forms/Tabelle_B_ATA.h"
#include "national_forms/Tabelle_B_ATA1.h"
#include "orders/Familien.h"
#include "orders/LogistikUebertragungen.h"
#include "orders/Tabelle_VERSAN.h"
#include "orders/Tabelle_VPOS.h"
#include "orders/TfrmRegieLogistik.h"
#include "platform/db/Table.h"
#include "preference/Familien.h"
#include "preference/Tabelle_ATR.h"
#include "preference/Tabelle_EUR1.h"
#include "preference/Tabelle_URSPRUNG.h"
#include "sad_export/Familien.h"
#include "sad_export/Tabelle_EINFOLG.h"
#include "sad_export/Tabelle_EINHEIT.h"
#include "sad_import_transit/Familien.h"
#include "sad_import_transit/Tabelle_AUSFOLG.h"
#include "sad_import_transit/Tabelle_AUSFUHR.h"
#include "sad_import_transit/Tabelle_EinZus.h"
#include "transport/Familien.h"
#include "transport/ImoUebertragung.h"
#include "transport/Tabelle_B_GSEE.h"
#include "transport/Tabelle_CMR.h"
#include "transport/Tabelle_Cmrfolg.h"
#include "transport/Tabelle_SHIP.h"
#include "transport/Tabelle_SHIP1.h"

#include <QAction>
#include <QDate>
#include <QMenu>

namespace logistiktest {

namespace {

// Every target family's tables beside the logistics record's.
struct Folgedaten : Logistikdaten
{
    // The base is constructed first, so `datenbank` already exists when the body adds the target
    // tables to those the base provides. A new target needs its tables in the list below before a
    // test can read them through `feld` or `anzahl`.
    explicit Folgedaten(Speicher speicher) : Logistikdaten(speicher)
    {
        sad_export::familienAnmelden();
        sad_import_transit::familienAnmelden();
        intrastat::familienAnmelden();
        preference::familienAnmelden();
        transport::familienAnmelden();
        national_forms::familienAnmelden();
        orders::familienAnmelden();
        // The braced list keeps its table definitions alive until the loop ends, which is why they
        // can be taken by reference here.
        for (const db::TableDef &tabelle :
             {Tabelle_EINHEIT(), Tabelle_EINFOLG(), Tabelle_AUSFUHR(), Tabelle_AUSFOLG(), Tabelle_EinZus(),
              Tabelle_INTRAE(), Tabelle_INTRAE_X(), Tabelle_INTRAV(), Tabelle_INTRAV_X(), Tabelle_EUR1(),
              Tabelle_ATR(), Tabelle_URSPRUNG(), Tabelle_CMR(), Tabelle_Cmrfolg(), Tabelle_B_GSEE(), Tabelle_SHIP(),
              Tabelle_SHIP1(), Tabelle_VERSAN(), Tabelle_VPOS(), Tabelle_B_ATA(), Tabelle_B_ATA1()})
            datenbank.createTable(tabelle);
    }

    // Record 512 as an import brings it: both parties, the period, box 15
    // and the record's own boxes 3 and 5, and positions 1, 2, 4, ... (a gap
    // after 2), position n packed "n KT" and described "Ware n".
    void aufzeichnung(int positionen)
    {
        // Boxes 3 and 5 hold "9", "9" and "99" so that a target which merely copied them would
        // fail against the computed counts. Box 17 carries a code and a name ("001",
        // "Frankreich"), so an expected value shows which of the two was taken.
        zeileEinfuegen(u"Logistik"_s,
                       {{u"BELEGNR"_s, 512}, {u"DATUM"_s, QDate(2024, 5, 2)}, {u"Ust1"_s, u"DE123"_s},
                        {u"Zusatz1"_s, u"A"_s}, {u"FA1"_s, u"02"_s}, {u"F2_1"_s, u"Versender AG"_s},
                        {u"F2_4"_s, u"Werkstr. 9"_s}, {u"F2_5"_s, u"Hamburg"_s}, {u"F3_1"_s, u"9"_s},
                        {u"F3_2"_s, u"9"_s}, {u"F5"_s, u"99"_s}, {u"Monat"_s, u"05"_s}, {u"Jahr"_s, u"24"_s},
                        {u"F7"_s, u"REF-7"_s}, {u"UST2"_s, u"FR999"_s}, {u"F8_1"_s, u"Client SA"_s},
                        {u"F8_2"_s, u"Achats"_s}, {u"F8_3"_s, u"Hall 2"_s}, {u"F8_5"_s, u"Paris"_s},
                        {u"F15"_s, u"004"_s}, {u"F17_1"_s, u"001"_s}, {u"F17_2"_s, u"Frankreich"_s},
                        {u"F20_1"_s, u"FCA"_s}, {u"F22_2"_s, u"1.234,00"_s}, {u"F27_1"_s, u"Hamburg"_s},
                        {u"F54_1"_s, u"Hamburg, 02.05.2024"_s}, {u"F54_4"_s, u"Meier"_s},
                        {u"FB4"_s, u"Konto 4"_s}});
        // The texts count with `n` while "POS" skips 3: the third position reads "3 KT" and "Ware
        // 3" but is stored under POS 4, and five positions get 1, 2, 4, 5, 6. Updates by "POS" in
        // the tests must allow for this. Only the second position is unmarked for euro, whereas
        // "RET" is "True" on each, which lets a test tell the two sources apart.
        for (int n = 1; n <= positionen; ++n)
            zeileEinfuegen(u"LogPos"_s, {{u"BELEGNR"_s, 512},
                                         {u"POS"_s, n <= 2 ? n : n + 1},
                                         {u"F31_1"_s, u"%1 KT"_s.arg(n)},
                                         {u"F31_2"_s, u"Ware %1"_s.arg(n)},
                                         {u"F31_3"_s, u"Zeile 3"_s},
                                         {u"F31_9"_s, u"Zeile 9"_s},
                                         {u"F31_10"_s, u"Zeile 10"_s},
                                         {u"F31_11"_s, u"Zeile 11"_s},
                                         {u"F33_1"_s, u"84713000"_s},
                                         {u"F34_1"_s, u"276"_s},
                                         {u"F34_2"_s, u"02"_s},
                                         {u"Art"_s, u"11"_s},
                                         {u"Verkehr"_s, u"3"_s},
                                         {u"Hafen"_s, u"DEHAM"_s},
                                         {u"Rechnung"_s, u"100,50"_s},
                                         {u"F35_1"_s, u"25"_s},
                                         {u"F37_1"_s, u"1000"_s},
                                         {u"F37_2"_s, u"0"_s},
                                         {u"F38"_s, u"20"_s},
                                         {u"F41_1"_s, u"3"_s},
                                         {u"F46"_s, u"101"_s},
                                         {u"RET"_s, u"True"_s},
                                         {u"DM"_s, false},
                                         {u"EURO"_s, n != 2},
                                         {u"Bestland"_s, u"250"_s}});
    }
    // The field's name as the table declares it.
    QString name(const QString &tabelle, int stelle, const QString &feld = {})
    {
        // Works in two ways: with `feld` empty it answers the field at place `stelle`, which is
        // how the key columns are found without knowing their names; otherwise it looks `feld` up
        // without regard to case, so the tests may write "datum" or "DATUM" alike. The result
        // comes back quoted, ready for SQL.
        const db::TableDef def = datenbank.tableDef(tabelle);
        for (const db::FieldDef &f : def.fields) {
            if (!feld.isEmpty() && f.name.compare(feld, Qt::CaseInsensitive) == 0)
                return datenbank.quote(f.name);
        }
        // A name the table does not declare is passed on as written, so a misspelt field shows up
        // in the query rather than being replaced by another column.
        return datenbank.quote(feld.isEmpty() ? def.fields.value(stelle).name : feld);
    }
    QString text(const QVariant &gelesen)
    {
        // Brings what a store returns to one spelling, so that one expected text serves dates,
        // logical values and strings: 2 May 2024 becomes "02.05.2024", a logical true "true". A
        // null value ends as the empty string, so a field left null and one stored empty compare
        // equal to `QString()`.
        if (gelesen.typeId() == QMetaType::QDate)
            return gelesen.toDate().toString(u"dd.MM.yyyy"_s);
        if (gelesen.typeId() == QMetaType::Bool)
            return gelesen.toBool() ? u"true"_s : u"false"_s;
        return gelesen.toString().trimmed();
    }
    // Of document 512 in the header table, or of its line `pos` in a line
    // table (keyed by number and line).
    QString feld(const QString &tabelle, const QString &feld, int pos = 0)
    {
        // The number is taken to be the table's first field and the line its second; a table laid
        // out differently cannot be read this way. Document 512 is fixed here, so `feld` does not
        // see documents under other numbers.
        QString sql = u"SELECT %1 FROM %2 WHERE %3 = 512"_s.arg(name(tabelle, 0, feld),
                                                            datenbank.quote(datenbank.storeTableName(tabelle)),
                                                            name(tabelle, 0));
        if (pos > 0)
            sql += u" AND %1 = %2"_s.arg(name(tabelle, 1)).arg(pos);
        return text(wert(sql));
    }
    int anzahl(const QString &tabelle)
    {
        // Counts only rows of document 512. Where a table also holds another row, such as a
        // master, a test that wants the whole table has to query it directly.
        return wert(u"SELECT COUNT(*) FROM %1 WHERE %2 = 512"_s.arg(datenbank.quote(datenbank.storeTableName(tabelle)),
                                                                   name(tabelle, 0)))
            .toInt();
    }
};

// Written in the same form as `text` gives a date, so it compares directly with what `feld` reads.
// It serves the targets dated on the day of the transfer, as opposed to the record's own
// 02.05.2024.
const QString heute = QDate::currentDate().toString(u"dd.MM.yyyy"_s);

} // namespace

// Tests fill `daten` first, then call one of the `uebertragen` overloads and read the target
// tables back through `daten`. Each transfer opens its own register on the same database, so
// changes made by SQL between two transfers are in place before the next register is opened.
class LogistikFolgebelegeTest : public SpeicherTest<Folgedaten>
{
protected:
    std::unique_ptr<TfrmRegieLogistik> oeffnen(int nummer = 512)
    {
        // The script has to stand before the register is constructed, because the import question
        // is answered with No on the way in. It ends with this function, and the questions of the
        // transfer itself are for the calling test to script.
        ScriptedDialogs dialoge;
        dialoge.answerMessage(u"Wollen Sie die Daten importieren?"_s, ui::ModalResult::No);
        auto regie = std::make_unique<TfrmRegieLogistik>(daten->datenbank);
        // Moves the header table to the wanted record, since the transfers are handed the register
        // and not a number. With a missing record the expectation fails but the register is still
        // returned.
        EXPECT_TRUE(regie->kopf().findKey({nummer}));
        return regie;
    }
    // The transfer from record 512; the target's entry form, when it opens,
    // is closed at once. Answers whether it opened.
    bool uebertragen(const std::function<bool(Belegregister &)> &transfer, bool oeffnet = true)
    {
        // Kept in a local variable because the transfer works on a register owned by this form; it
        // must live until `transfer` has returned.
        auto regie = oeffnen();
        ModalForms formulare;
        // With `oeffnet` true the form is cancelled as soon as it shows, so the modal call returns
        // and the test can read what was already stored. With `oeffnet` false the mere appearance
        // of an entry form fails the test, in addition to whatever the caller expects of the
        // result.
        if (oeffnet)
            formulare.whenShown<Belegformular>(
                [&](Belegformular &form) { form.setModalResult(ui::ModalResult::Cancel); });
        else
            formulare.failIfShown<Belegformular>();
        return transfer(regie->regie());
    }
    bool uebertragen(const Uebertragung &uebertragung, bool oeffnet = true)
    {
        // Wraps a described transfer into the callable form, so both kinds share one way of
        // opening and closing. Transfers written as a plain function, such as
        // `AtaAusLogistikbeleg`, go to the other overload directly.
        return uebertragen([&](Belegregister &quelle) { return FolgebelegUebertragen(quelle, uebertragung); },
                           oeffnet);
    }
};

// The menu lists its thirteen items in two groups, each with its transfer;
// on the record numbered as a master would be (the fixed-field record) all
// stand disabled: a transfer from it would replace the targets' masters.
TEST_P(LogistikFolgebelegeTest, TheMenuOffersItsThirteenKindsButNotOnTheFixedFieldRecord)
{
    daten->aufzeichnung(1);
    daten->beleg(2000000000, 0);
    auto regie = oeffnen();
    // Flattens the menu into text: a group gives its object name and caption, an entry the same
    // with two leading spaces, and " an" at the end if it is enabled. One comparison thus covers
    // order, grouping, captions with their shortcut marks, and state. Every action directly under
    // "Wechseln1" must carry a submenu, since its `menu()` is used without a test.
    const auto lesen = [](Belegformular &form) {
        QStringList gelesen;
        for (QAction *gruppe : namens<QMenu>(form, u"Wechseln1"_s)->actions()) {
            gelesen << gruppe->objectName() + u' ' + gruppe->text();
            for (QAction *eintrag : gruppe->menu()->actions())
                gelesen << u"  %1 %2%3"_s.arg(eintrag->objectName(), eintrag->text(),
                                              eintrag->isEnabled() ? u" an"_s : QString());
        }
        return gelesen;
    };
    auto form = eingabeOeffnen(*regie, 512, u"BelegNr: 512"_s);
    const QStringList erwartet{u"RazazuPapiere1 Razazu Papiere"_s,
                               u"  LogAusfuhranmeldung1 &Ausfuhranmeldung an"_s,
                               u"  LogAktiveVeredelung1 A&ktive Veredelung an"_s,
                               u"  LogAtaCarnet1 A.T.A. - &Carnet an"_s,
                               u"  LogAtr1 A&T.R. an"_s,
                               u"  LogEur11 EUR. &1 an"_s,
                               u"  LogIntrastatEingang1 Intrastat / &Eingang an"_s,
                               u"  LogIntrastatVersendung1 Intrastat / &Versendung an"_s,
                               u"  LogUrsprungszeugnis1 &Ursprungszeugnis an"_s,
                               u"  LogVersandanmeldung1 &Versandanmeldung an"_s,
                               u"VersandPapiere1 Versand Papiere"_s,
                               u"  LogCmr1 &CMR-Frachtbrief an"_s,
                               u"  LogImo1 &IMO-Erklärung an"_s,
                               u"  LogShippers1 S&hippers`s declaration an"_s,
                               u"  LogSpeditionsauftrag1 &Speditionsauftrag an"_s};
    EXPECT_EQ(lesen(*form), erwartet);
    // The first entry form is closed and destroyed before the second is opened on the same
    // register.
    form->setModalResult(ui::ModalResult::Cancel);
    form.reset();

    auto fest = eingabeOeffnen(*regie, 2000000000, u"BelegNr: 2000000000"_s);
    QStringList aus = erwartet;
    // The expected list for the fixed-field record is the same one without its " an" marks: the
    // entries must still be there, only disabled. A caption that itself contained " an" after a
    // space would be damaged by this replacement.
    aus.replaceInStrings(u" an"_s, QString());
    EXPECT_EQ(lesen(*fest), aus);
    fest->setModalResult(ui::ModalResult::Cancel);
}

// The export declaration over 1, 2 and 5 positions: boxes 3 and 5 from the
// number of items (the record's own do not survive), box 15 into box 34,
// the header's same-name fields and date, one item per position with its
// fields of the same name; description lines 10 and 11 go nowhere.
TEST_P(LogistikFolgebelegeTest, TheExportDeclarationCountsItsItems)
{
    struct Fall
    {
        // The expected sheet counts fit one item on the first sheet and up to three on each
        // further one: 1 item gives 1, 2 items give 1 + 1 = 2, and 5 items give 1 + 2 = 3.
        int positionen;
        const char *blaetter;
    };
    for (const Fall &fall : {Fall{1, "1"}, Fall{2, "2"}, Fall{5, "3"}}) {
        SCOPED_TRACE(fall.positionen);
        // Only the source tables are emptied, so that 512 can be inserted again with another
        // number of positions. The declaration made in the previous pass stays, and that is what
        // brings up the number question from the second pass on.
        daten->datenbank.execute(u"DELETE FROM \"Logistik\""_s);
        daten->datenbank.execute(u"DELETE FROM \"LogPos\""_s);
        daten->aufzeichnung(fall.positionen);
        if (fall.positionen > 1) {
            ScriptedDialogs dialoge;
            // Yes makes the declaration anew. Without this answer scripted, the passes with 2 and
            // 5 positions would meet a question that the test has not provided for.
            dialoge.answerMessage(u"Sie haben diese Belegnummer bereits vergeben!"_s, ui::ModalResult::Yes);
            ASSERT_TRUE(uebertragen(LogistikZuAusfuhranmeldung()));
        } else {
            ASSERT_TRUE(uebertragen(LogistikZuAusfuhranmeldung()));
        }
        const auto kopf = [&](const QString &name) { return daten->feld(u"EINHEIT"_s, name); };
        EXPECT_EQ(kopf(u"f3_1"_s), u"1"_s);
        EXPECT_EQ(kopf(u"f3_2"_s), QString::fromLatin1(fall.blaetter));
        EXPECT_EQ(kopf(u"F5"_s), QString::number(fall.positionen));
        EXPECT_EQ(kopf(u"AnzPos"_s), QString::number(fall.positionen));
        EXPECT_EQ(kopf(u"f34_1"_s), u"004"_s);
        EXPECT_EQ(kopf(u"datum"_s), u"02.05.2024"_s);
        EXPECT_EQ(kopf(u"f8_1"_s), u"Client SA"_s);
        EXPECT_EQ(kopf(u"f2_5"_s), u"Hamburg"_s);
        EXPECT_EQ(kopf(u"f7"_s), u"REF-7"_s);
        EXPECT_EQ(kopf(u"fb4"_s), u"Konto 4"_s);
        // Also shows that the earlier pass leaves nothing behind: after the pass with 2 items, the
        // one with 5 must end at 5 and not at 7.
        EXPECT_EQ(daten->anzahl(u"EINFOLG"_s), fall.positionen);
        const auto posten = [&](int pos, const QString &name) { return daten->feld(u"EINFOLG"_s, name, pos); };
        EXPECT_EQ(posten(1, u"f31_1"_s), u"1 KT"_s);
        EXPECT_EQ(posten(1, u"f31_9"_s), u"Zeile 9"_s);
        EXPECT_EQ(posten(1, u"f37_1"_s), u"1000"_s);
        EXPECT_EQ(posten(1, u"Ret"_s), u"True"_s);
        EXPECT_EQ(posten(1, u"EURO"_s), u"true"_s);
        EXPECT_EQ(posten(1, u"F40"_s), QString());
        // In LIKE the underscore stands for exactly one character, so the pattern finds "Zeile 10"
        // and "Zeile 11" but not the "Zeile 9" that belongs in this field. There is no condition
        // on the line, so all items are covered.
        EXPECT_EQ(daten->wert(u"SELECT COUNT(*) FROM \"EINFOLG\" WHERE \"f31_9\" LIKE '%Zeile 1_%'"_s).toInt(), 0);
    }
}

// The transit declaration: consignee and transport boxes, box 17 by name and
// 27 the place of loading, the consignor left out, dated today; its items'
// "RET-EXP" follows the euro mark, not the position's own mark.
TEST_P(LogistikFolgebelegeTest, TheTransitDeclarationTakesRetExpFromTheEuroMark)
{
    // Two positions are the least that show the rule: the first is marked for euro, the second is
    // not, while both have "RET" set to "True".
    daten->aufzeichnung(2);
    ASSERT_TRUE(uebertragen(LogistikZuVersandanmeldung()));
    EXPECT_EQ(daten->feld(u"AUSFUHR"_s, u"datum"_s), heute);
    EXPECT_EQ(daten->feld(u"AUSFUHR"_s, u"f8_1"_s), u"Client SA"_s);
    EXPECT_EQ(daten->feld(u"AUSFUHR"_s, u"F15"_s), u"004"_s);
    EXPECT_EQ(daten->feld(u"AUSFUHR"_s, u"F17"_s), u"Frankreich"_s);
    EXPECT_EQ(daten->feld(u"AUSFUHR"_s, u"F27"_s), u"Hamburg"_s);
    EXPECT_EQ(daten->feld(u"AUSFUHR"_s, u"f54_1"_s), u"Hamburg, 02.05.2024"_s);
    EXPECT_EQ(daten->feld(u"AUSFUHR"_s, u"f2_1"_s), QString());
    EXPECT_EQ(daten->feld(u"AUSFUHR"_s, u"f3_2"_s), u"2"_s) << "boxes 3 and 5 from the items, as the form keeps them";
    EXPECT_EQ(daten->feld(u"AUSFOLG"_s, u"Ret"_s, 1), u"RET-EXP"_s);
    // Empty although the source position says "True", because its euro mark is off; the next
    // expectation confirms that the mark itself arrived as false.
    EXPECT_EQ(daten->feld(u"AUSFOLG"_s, u"Ret"_s, 2), QString());
    EXPECT_EQ(daten->feld(u"AUSFOLG"_s, u"EURO"_s, 2), u"false"_s);
    EXPECT_EQ(daten->feld(u"AUSFOLG"_s, u"f31_2"_s, 2), u"Ware 2"_s);
    EXPECT_EQ(daten->feld(u"AUSFOLG"_s, u"f38"_s, 2), u"20"_s);

    // The same record goes to a second target under the same number. `EinZus` has no document 512
    // yet, so the declaration just made in `AUSFUHR` does not call for an answer here.
    ASSERT_TRUE(uebertragen(LogistikZuEinheitZusatz()));
    EXPECT_EQ(daten->feld(u"EinZus"_s, u"Datum"_s), heute);
}

// Intrastat in each direction: the member state from the country of origin
// (arrivals) or of destination (dispatches), the procedure's two parts
// joined, marked as euro, the period and the record's date; mass, unit and
// both values whole, as the statistics office reads them (halves away from
// zero, as an order's or a month's lines).
TEST_P(LogistikFolgebelegeTest, IntrastatTakesItsMemberStateByDirection)
{
    daten->aufzeichnung(1);
    // Both values are chosen for the rounding: "12,5" is an exact half, and "1.001,4" has a
    // thousands point as well as a decimal comma. Replacing the former "101" in "F46" also makes
    // sure that a "101" found later can only have come from the invoice value.
    daten->datenbank.execute(u"UPDATE \"LogPos\" SET \"F38\" = '12,5', \"F46\" = '1.001,4'"_s);
    struct Fall
    {
        bool versendung;
        const char *kopf, *zeilen, *land;
    };
    // "276" is the position's "F34_1" and "250" its "Bestland", so each direction has a value the
    // other source could not supply. The two directions write to separate tables, which is why
    // both passes can use number 512 without a question.
    for (const Fall &fall : {Fall{false, "INTRAE", "INTRAE_X", "276"}, Fall{true, "INTRAV", "INTRAV_X", "250"}}) {
        SCOPED_TRACE(fall.kopf);
        const QString kopf = QString::fromLatin1(fall.kopf);
        const QString zeilen = QString::fromLatin1(fall.zeilen);
        ASSERT_TRUE(uebertragen(LogistikZuIntrastat(fall.versendung)));
        EXPECT_EQ(daten->feld(kopf, u"Datum"_s), u"02.05.2024"_s);
        EXPECT_EQ(daten->feld(kopf, u"EUR"_s), u"true"_s);
        EXPECT_EQ(daten->feld(kopf, u"DM"_s), u"false"_s);
        EXPECT_EQ(daten->feld(kopf, u"int2_1"_s), u"05"_s);
        EXPECT_EQ(daten->feld(kopf, u"int2_2"_s), u"24"_s);
        EXPECT_EQ(daten->feld(kopf, u"int1_1"_s), u"DE123"_s);
        EXPECT_EQ(daten->feld(kopf, u"int1_7"_s), u"Werkstr. 9"_s);
        EXPECT_EQ(daten->feld(kopf, u"Int20_4"_s), u"Meier"_s);
        EXPECT_EQ(daten->feld(kopf, u"Positionen"_s), u"1"_s);
        EXPECT_EQ(daten->feld(zeilen, u"int8_1"_s, 1), QString::fromLatin1(fall.land));
        EXPECT_EQ(daten->feld(zeilen, u"int14_1"_s, 1), u"276"_s);
        // The two parts "1000" and "0" are joined as text, giving "10000"; added as numbers they
        // would give "1000".
        EXPECT_EQ(daten->feld(zeilen, u"int15_1"_s, 1), u"10000"_s);
        EXPECT_EQ(daten->feld(zeilen, u"int6_11"_s, 1), u"Zeile 11"_s);
        // 12,5 becomes 13. Rounding halves to the even number would give 12 here, and 100 instead
        // of 101 for the invoice value "100,50" below.
        EXPECT_EQ(daten->feld(zeilen, u"int16_1"_s, 1), u"13"_s);
        EXPECT_EQ(daten->feld(zeilen, u"int17_1"_s, 1), u"3"_s);
        EXPECT_EQ(daten->feld(zeilen, u"int18_1"_s, 1), u"101"_s);
        // 1.001,4 is read as one thousand and one point four and rounds down to 1001; taking the
        // point for a decimal sign would give 1.
        EXPECT_EQ(daten->feld(zeilen, u"int19_1"_s, 1), u"1001"_s);
    }
    // A value that is no number stops the transfer, naming the box; nothing stays.
    daten->datenbank.execute(u"DELETE FROM \"INTRAV_X\""_s);
    // The dispatch of the loop above is removed, lines and header, so that the refusal below is
    // met on a free number and the count of zero afterwards speaks for this transfer alone.
    daten->datenbank.execute(u"DELETE FROM \"INTRAV\""_s);
    daten->datenbank.execute(u"UPDATE \"LogPos\" SET \"F46\" = 'ca. 5'"_s);
    ScriptedDialogs dialoge;
    // The box in the message is the target's 19, although the text stems from the source field
    // "F46". The single scripted message is the only dialog this transfer is expected to show.
    dialoge.answerMessage(u"Position 1, Feld 19 (Statistischer Wert): \"ca. 5\" ist keine Zahl."_s, ui::ModalResult::Ok);
    EXPECT_FALSE(uebertragen(LogistikZuIntrastat(true), false));
    EXPECT_EQ(daten->anzahl(u"INTRAV_X"_s), 0);
}

// The texts the papers make of a position, over records of three positions
// (numbered 1, 2 and 4).
TEST_P(LogistikFolgebelegeTest, ThePapersWriteTheirGoodsLines)
{
    daten->aufzeichnung(3);
    // Together the two updates give the three shapes a package text can take: "1 KT" with count
    // and kind, an empty text, and "7" without a kind. The last goes to POS 4, which is the third
    // position.
    daten->datenbank.execute(u"UPDATE \"LogPos\" SET \"F31_1\" = '' WHERE \"POS\" = 2"_s);
    daten->datenbank.execute(u"UPDATE \"LogPos\" SET \"F31_1\" = '7' WHERE \"POS\" = 4"_s);
    ASSERT_TRUE(uebertragen(LogistikZuEur1()));
    ASSERT_TRUE(uebertragen(LogistikZuAtr()));
    ASSERT_TRUE(uebertragen(LogistikZuUrsprungszeugnis()));
    ASSERT_TRUE(uebertragen(LogistikZuCmr()));
    ASSERT_TRUE(uebertragen(LogistikZuSpeditionsauftrag()));
    // This one is a function rather than a described transfer, so the call picks the overload
    // taking a callable.
    ASSERT_TRUE(uebertragen(AtaAusLogistikbeleg));
    struct Fall
    {
        // `zeile` is handed to `feld` as the line: 0 reads the header table, 1 and up a line
        // table.
        QString tabelle;
        int zeile;
        QString feld, erwartet;
    };
    const auto nr = [](int n) { return n; };
    const auto ata = nr;
    const int beleg = 0;
    // Three ways of writing the same package text stand side by side. EUR1, ATR and URSPRUNG put a
    // running number before it, so an empty text leaves two spaces, "2.  Ware 2". The CMR splits
    // count and kind: empty becomes "0" with no kind, and "7" is followed by an empty kind, hence
    // "7  Ware 3". The forwarding order stores the two parts in "S19" and "S20". The carnet takes
    // a count only if a kind follows, so "7" gives an empty "Zahl".
    const Fall faelle[] = {
        {u"EUR1"_s, beleg, u"Eintrag3_1"_s, u"1. 1 KT Ware 1"_s},
        {u"EUR1"_s, beleg, u"Eintrag3_2"_s, u"25"_s},
        {u"EUR1"_s, beleg, u"Eintrag4_1"_s, u"2.  Ware 2"_s},
        {u"EUR1"_s, beleg, u"Eintrag5_1"_s, u"3. 7 Ware 3"_s},
        {u"EUR1"_s, beleg, u"Eintrag6_1"_s, QString()},
        {u"EUR1"_s, beleg, u"we3_5"_s, u"Paris"_s},
        {u"EUR1"_s, beleg, u"we5_1"_s, u"Frankreich"_s},
        {u"EUR1"_s, beleg, u"Datum"_s, heute},
        {u"ATR"_s, beleg, u"Eintrag3_1"_s, u"1. 1 KT Ware 1"_s},
        {u"ATR"_s, beleg, u"Empfaenger_1"_s, u"Client SA"_s},
        {u"ATR"_s, beleg, u"Staat2"_s, u"Frankreich"_s},
        {u"URSPRUNG"_s, beleg, u"Eintrag4_1"_s, u"1. 1 KT Ware 1"_s},
        {u"URSPRUNG"_s, beleg, u"Eintrag6_1"_s, u"3. 7 Ware 3"_s},
        {u"URSPRUNG"_s, beleg, u"Eintrag6_2"_s, u"25"_s},
        {u"URSPRUNG"_s, beleg, u"We1_1"_s, u"Versender AG"_s},
        {u"URSPRUNG"_s, beleg, u"We2_1"_s, u"Client SA"_s},
        {u"URSPRUNG"_s, beleg, u"Datum"_s, u"02.05.2024"_s},
        {u"CMR"_s, beleg, u"C3_2"_s, u"Frankreich"_s},
        {u"CMR"_s, beleg, u"DATUM"_s, heute},
        {u"Cmrfolg"_s, nr(1), u"C6"_s, u"1 KT Ware 1 Zeile 3"_s},
        {u"Cmrfolg"_s, nr(2), u"C6"_s, u"0  Ware 2 Zeile 3"_s},
        {u"Cmrfolg"_s, nr(3), u"C6"_s, u"7  Ware 3 Zeile 3"_s},
        {u"Cmrfolg"_s, nr(3), u"C11"_s, u"25"_s},
        {u"VERSAN"_s, beleg, u"S11_1"_s, u"Client SA"_s},
        {u"VERSAN"_s, beleg, u"S31_1"_s, u"FCA"_s},
        {u"VERSAN"_s, beleg, u"S32_1"_s, u"1.234,00"_s},
        {u"VPOS"_s, nr(1), u"S19"_s, u"1"_s},
        {u"VPOS"_s, nr(1), u"S20"_s, u"KT"_s},
        {u"VPOS"_s, nr(1), u"S23"_s, u"20"_s},
        {u"VPOS"_s, nr(1), u"S24"_s, u"25"_s},
        {u"VPOS"_s, nr(2), u"S19"_s, u"0"_s},
        {u"VPOS"_s, nr(2), u"S20"_s, QString()},
        {u"B_ATA"_s, beleg, u"datum"_s, heute},
        {u"B_ATA1"_s, ata(1), u"Zahl"_s, u"1"_s},
        {u"B_ATA1"_s, ata(1), u"Bez"_s, u"Ware 1"_s},
        {u"B_ATA1"_s, ata(1), u"Bez10"_s, u"Zeile 11"_s},
        {u"B_ATA1"_s, ata(1), u"Wert"_s, u"100,50"_s},
        {u"B_ATA1"_s, ata(1), u"AMS"_s, QString()},
        {u"B_ATA1"_s, ata(2), u"Zahl"_s, QString()},
        {u"B_ATA1"_s, ata(3), u"Zahl"_s, QString()},
        {u"B_ATA1"_s, ata(3), u"Bez"_s, u"Ware 3"_s},
    };
    for (const Fall &fall : faelle)
        EXPECT_EQ(daten->feld(fall.tabelle, fall.feld, fall.zeile), fall.erwartet) << fall.tabelle.toStdString()
                                                                                << " " << fall.feld.toStdString();
    EXPECT_EQ(daten->anzahl(u"B_ATA1"_s), 3);
    // The count is the part before the space; with no space the answer is empty, which is why the
    // carnet line of the position with "7" has no "Zahl" above.
    EXPECT_EQ(AtaZahl(u"12 KT"_s), u"12"_s);
    EXPECT_EQ(AtaZahl(u"12"_s), QString());
}

// More positions than a paper has goods rows: the first ones are taken and
// the clerk is told how many of how many.
TEST_P(LogistikFolgebelegeTest, APaperWithFewerRowsSaysHowManyPositionsItTook)
{
    daten->aufzeichnung(30);
    struct Fall
    {
        const Uebertragung &uebertragung;
        const char *meldung, *tabelle, *letztes, *erstesLeeres;
    };
    // The numbers follow from the goods rows. EUR1 fills rows 3 to 25, so 25 - 3 + 1 = 23;
    // URSPRUNG starts at row 4, so 25 - 4 + 1 = 22. The last row taken must be filled in each
    // case.
    const Fall faelle[] = {
        {LogistikZuImo(), "Es wurden 13 von 30 Positionen übernommen", "B_GSEE", "anz13", nullptr},
        {LogistikZuEur1(), "Es wurden 23 von 30 Positionen übernommen", "EUR1", "Eintrag25_1", nullptr},
        {LogistikZuUrsprungszeugnis(), "Es wurden 22 von 30 Positionen übernommen", "URSPRUNG", "Eintrag25_1",
         "Eintrag26_1"},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.tabelle);
        ScriptedDialogs dialoge;
        dialoge.answerMessage(QString::fromUtf8(fall.meldung), ui::ModalResult::Ok);
        ASSERT_TRUE(uebertragen(fall.uebertragung));
        EXPECT_FALSE(daten->feld(QString::fromLatin1(fall.tabelle), QString::fromLatin1(fall.letztes)).isEmpty());
        // Only the certificate of origin is checked for a row beyond the last goods row;
        // "Eintrag26_1" exists there and has to stay empty. The other two cases give no such
        // field.
        if (fall.erstesLeeres) {
            EXPECT_EQ(daten->feld(QString::fromLatin1(fall.tabelle), QString::fromLatin1(fall.erstesLeeres)),
                      QString());
        }
    }
}

// The number check once, on the CMR: No opens the existing note as it is,
// Yes makes it anew with its lines; a note whose write fails halfway leaves
// the old one as it was and opens nothing.
TEST_P(LogistikFolgebelegeTest, AnExistingNumberOpensOrIsMadeAnewAndAFailedWriteKeepsIt)
{
    daten->aufzeichnung(2);
    // The old note differs from what the record would produce in every point checked: "Alt" as
    // consignee, "Kiste" as goods, and three lines where the record has two positions. Each count
    // or text read later therefore tells which of the two notes is stored.
    daten->zeileEinfuegen(u"CMR"_s, {{u"BELEGNR"_s, 512}, {u"DATUM"_s, QDate(2023, 1, 1)}, {u"C2_1"_s, u"Alt"_s}});
    for (int pos = 1; pos <= 3; ++pos)
        daten->zeileEinfuegen(u"Cmrfolg"_s, {{u"BelegNr"_s, 512}, {u"Pos"_s, pos}, {u"C6"_s, u"Kiste"_s}});
    const QString frage = u"Sie haben diese Belegnummer bereits vergeben!"_s;
    {
        ScriptedDialogs dialoge;
        dialoge.answerMessage(frage, ui::ModalResult::No);
        ASSERT_TRUE(uebertragen(LogistikZuCmr()));
        EXPECT_EQ(daten->feld(u"CMR"_s, u"C2_1"_s), u"Alt"_s);
        EXPECT_EQ(daten->anzahl(u"Cmrfolg"_s), 3);
    }
    {
        // The refusal is tied to the text of the second line, so the new header and first line
        // have their turn before the write fails. A refusal on the first line would not show that
        // work already done is taken back.
        daten->schreibenAblehnen(u"Cmrfolg"_s, u"C6"_s, u"2 KT Ware 2 Zeile 3"_s, u"Abgelehnt"_s);
        ScriptedDialogs dialoge;
        dialoge.answerMessage(frage, ui::ModalResult::Yes);
        dialoge.answerMessage(u"Es wurde nichts gespeichert."_s, ui::ModalResult::Ok);
        EXPECT_FALSE(uebertragen(LogistikZuCmr(), false));
        EXPECT_EQ(daten->feld(u"CMR"_s, u"C2_1"_s), u"Alt"_s);
        EXPECT_EQ(daten->anzahl(u"Cmrfolg"_s), 3);
        // Had the first new line survived the failure, "1 KT Ware 1 Zeile 3" would stand here.
        EXPECT_EQ(daten->feld(u"Cmrfolg"_s, u"C6"_s, 1), u"Kiste"_s);
    }
    {
        // Changes the second line's text to "9 KT Ware 2 Zeile 3", which no longer matches the
        // refused value, so the same transfer can now go through.
        daten->datenbank.execute(u"UPDATE \"LogPos\" SET \"F31_1\" = '9 KT' WHERE \"POS\" = 2"_s);
        ScriptedDialogs dialoge;
        dialoge.answerMessage(frage, ui::ModalResult::Yes);
        ASSERT_TRUE(uebertragen(LogistikZuCmr()));
        EXPECT_EQ(daten->feld(u"CMR"_s, u"C2_1"_s), u"Client SA"_s);
        // Two instead of three: the old note's third line has no counterpart in the record and
        // must go with the rest, not merely be left unwritten.
        EXPECT_EQ(daten->anzahl(u"Cmrfolg"_s), 2);
        EXPECT_EQ(daten->feld(u"Cmrfolg"_s, u"C6"_s, 2), u"9 KT Ware 2 Zeile 3"_s);
    }
}

// A forwarding-order position whose package count or mass is no number
// stops the transfer with a message naming the position; nothing stays.
TEST_P(LogistikFolgebelegeTest, AForwardingOrderRefusesACountThatIsNoNumber)
{
    daten->aufzeichnung(3);
    struct Fall
    {
        const char *sql, *meldung;
    };
    // The message counts positions through, so POS 4 is reported as position 3, and it quotes only
    // the part before the space, "zwei". The updates add up: in the second case the third position
    // still holds "zwei KT", but the fault in position 2 is the one reported, since it comes first
    // in order. Its package text is set to the valid "3 KT" so that only the mass is at fault.
    const Fall faelle[] = {
        {"UPDATE \"LogPos\" SET \"F31_1\" = 'zwei KT' WHERE \"POS\" = 4",
         "Position 3, Feld 19 (Anzahl der Packstücke): \"zwei\" ist keine Zahl."},
        {"UPDATE \"LogPos\" SET \"F31_1\" = '3 KT', \"F38\" = 'ca. 20' WHERE \"POS\" = 2",
         "Position 2, Feld 23 (Eigenmasse): \"ca. 20\" ist keine Zahl."},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.meldung);
        daten->datenbank.execute(QString::fromUtf8(fall.sql));
        ScriptedDialogs dialoge;
        dialoge.answerMessage(QString::fromUtf8(fall.meldung), ui::ModalResult::Ok);
        EXPECT_FALSE(uebertragen(LogistikZuSpeditionsauftrag(), false));
        // Counted over the whole table, as a header left behind under any number would matter
        // here; `anzahl` would look at 512 only.
        EXPECT_EQ(daten->wert(u"SELECT COUNT(*) FROM \"VERSAN\""_s).toInt(), 1) << "the master alone";
        EXPECT_EQ(daten->anzahl(u"VPOS"_s), 0);
    }
}

SPEICHER_TESTS(LogistikFolgebelegeTest);

} // namespace logistiktest
