// The ATLAS declaration as paper documents: the remark splitter, the party
// fetch, the paper export declaration under a number of its own, the
// question on a taken number, the packages' first row, a failed write, and
// the menu.

#include "support/Eingabehilfen.h"
#include "support/ModalForms.h"
#include "support/Namens.h"
#include "support/ScriptedDialogs.h"

#include "Atlasformular.h"
#include "atlas/AtlasFolgebeleg.h"
#include "atlas/AtlasHaken.h"
#include "atlas/AtlasNachbelege.h"
#include "atlas/AtlasParteien.h"
#include "atlas/TextZerlegen.h"
#include "common/register/Belegformular.h"
#include "masterdata/Tabelle_S_KUNDEN.h"
#include "masterdata/Tabelle_S_LANDBZ.h"
#include "masterdata/Tabelle_S_PACKST.h"
#include "orders/Familien.h"
#include "orders/Tabelle_B_PALI.h"
#include "orders/Tabelle_B_PALI2.h"
#include "orders/Tabelle_VERSAN.h"
#include "orders/Tabelle_VPOS.h"
#include "platform/db/Field.h"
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
#include "transport/Familien.h"
#include "transport/Tabelle_B_DHL.h"
#include "transport/Tabelle_B_PACKET.h"
#include "transport/Tabelle_B_PDIEN1.h"
#include "transport/Tabelle_B_PDIEN2.h"
#include "transport/Tabelle_B_UPS.h"
#include "transport/Tabelle_CMR.h"
#include "transport/Tabelle_Cmrfolg.h"
#include "transport/Tabelle_FEDEX.h"

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Felder = QList<std::pair<QString, QVariant>>;

// Each piece keeps the break character that ends it, so the pieces joined together give the input
// back. An empty text still gives one piece, the empty string, not an empty list.
TEST(TextZerlegen, CutsAtTheLastBreakOfEachWiderWindow)
{
    struct Fall
    {
        const char *text;
        int breite;
        QStringList stuecke;
    };
    // With "abcdef gh" and width 5, the first window "abcde" holds no break, so four characters
    // are cut off. The rest, "ef gh", has exactly five and stays whole although it contains a
    // blank: a text that fits is not searched for breaks. In "ab-cd/ef,gh" the last piece keeps
    // its comma for the same reason.
    const Fall faelle[] = {
        {"abcd efghi jk", 5, {u"abcd "_s, u"efghi "_s, u"jk"_s}},   // the later window is one wider
        {"abcdefghijkl", 5, {u"abcd"_s, u"efghi"_s, u"jkl"_s}},     // no break: 4, then 5
        {"abcd efgh", 5, {u"abcd "_s, u"efgh"_s}},                  // blank at the width
        {"abcdef gh", 5, {u"abcd"_s, u"ef gh"_s}},                  // blank after the width
        {"ab-cd/ef,gh", 4, {u"ab-"_s, u"cd/"_s, u"ef,gh"_s}},       // hyphen, slash, comma
        {"abcde", 5, {u"abcde"_s}},                                 // exactly the width
        {"", 5, {u""_s}},
    };
    for (const Fall &fall : faelle)
        EXPECT_EQ(TextZerlegen(QString::fromUtf8(fall.text), fall.breite), fall.stuecke) << fall.text;
}

// Declaration 1 beside the targets' tables, the customer, country and
// package masters.
class AtlasFolgebeleg : public Atlasformular
{
protected:
    // The declaration carries no EXP_ field, so a target that wants a sender must fall back on the
    // declarant or keep what its master record has. The declarant is given by TIN alone, without a
    // name, so the name "Anmelder AG" in later checks can only come from the customer master.
    AtlasFolgebeleg()
        : Atlasformular({{u"Datum"_s, QDate(2024, 5, 2)},
                         {u"Art1"_s, u"A"_s},
                         {u"Art2"_s, u"EX"_s},
                         {u"Bezugsnummer"_s, u"REF-1"_s},
                         {u"BestLand"_s, u"AT"_s},
                         {u"Liefer_Code"_s, u"FCA"_s},
                         {u"Liefer_City"_s, u"Wien"_s},
                         {u"Bfm_Kennzeichen"_s, u"HH-AB 12"_s},
                         {u"Bfm_Staat"_s, u"DE"_s},
                         {u"Bfm_Grenze"_s, u"3"_s},
                         {u"EMP_Name"_s, u"Empfänger GmbH"_s},
                         {u"EMP_Street"_s, u"Ring 1"_s},
                         {u"EMP_PLZ"_s, u"1010"_s},
                         {u"EMP_City"_s, u"Wien"_s},
                         {u"EMP_Land"_s, u"AT"_s},
                         {u"ANM_TIN"_s, u"de4711"_s}})
    {
    }

    void SetUp() override
    {
        Atlasformular::SetUp();
        // A skip in the base SetUp only leaves that function, so this one has to stop by itself
        // before it touches the database.
        if (IsSkipped())
            return;
        sad_export::familienAnmelden();
        sad_import_transit::familienAnmelden();
        preference::familienAnmelden();
        transport::familienAnmelden();
        orders::familienAnmelden();
        // The tables must exist before any transfer runs: the masters are read for names, and the
        // others receive the documents or their lines.
        for (const db::TableDef &def :
             {Tabelle_S_KUNDEN(), Tabelle_S_LANDBZ(), Tabelle_S_PACKST(), Tabelle_EINHEIT(), Tabelle_EINFOLG(),
              Tabelle_AUSFUHR(), Tabelle_AUSFOLG(), Tabelle_EUR1(), Tabelle_ATR(), Tabelle_URSPRUNG(), Tabelle_CMR(),
              Tabelle_Cmrfolg(), Tabelle_B_DHL(), Tabelle_B_PACKET(), Tabelle_B_PDIEN1(), Tabelle_B_PDIEN2(),
              Tabelle_FEDEX(), Tabelle_B_UPS(), Tabelle_B_PALI(), Tabelle_B_PALI2(), Tabelle_VERSAN(), Tabelle_VPOS()})
            daten->datenbank.createTable(def);
        // Two codes stand for one country: the customer master refers to it by "004", the
        // declaration by "DE". A customer's land therefore has to go through this table, and
        // customer 7 comes out with "DE", or as "Deutschland" in an address.
        einfuegen(u"S_LANDBZ"_s, {{u"Land"_s, u"004"_s}, {u"Lkz"_s, u"DE"_s}, {u"Bez"_s, u"Deutschland"_s}});
        einfuegen(u"S_LANDBZ"_s, {{u"Land"_s, u"038"_s}, {u"Lkz"_s, u"AT"_s}, {u"Bez"_s, u"Österreich"_s}});
        // The TIN stands here in capitals and in the declaration as "de4711", so finding the
        // customer must not depend on case. The postcode is longer than five characters on
        // purpose: "2045712" has to arrive as "20457".
        einfuegen(u"S_KUNDEN"_s, {{u"nummer"_s, 7},
                                  {u"name1"_s, u"Anmelder AG"_s},
                                  {u"strasse"_s, u"Kai 5"_s},
                                  {u"PLZ"_s, u"2045712"_s},
                                  {u"ort"_s, u"Hamburg"_s},
                                  {u"land"_s, u"004"_s},
                                  {u"TIN"_s, u"DE4711"_s}});
        einfuegen(u"S_PACKST"_s, {{u"packart"_s, u"CT"_s}, {u"bez"_s, u"Karton"_s}});
        // The transfers work on the header's current record, so it is placed on declaration 1
        // here. If that fails, the fatal assertion keeps the test body from running.
        ASSERT_TRUE(regie->kopf().findKey({1}));
    }

    // Writes one record through a table object of its own, so no cursor of the form is moved.
    // Fields not named are not set.
    void einfuegen(const QString &tabelle, const Felder &felder)
    {
        db::Table t(daten->datenbank, tabelle);
        t.open();
        t.append();
        for (const auto &[feld, wert] : felder)
            t.fieldByName(feld).setValue(wert);
        t.post();
    }
    // A field of a stored record by its key; "<fehlt>" without the record.
    QVariant feld(const QString &tabelle, const QVariantList &schluessel, const QString &name)
    {
        // The table is opened afresh for each read, so a check sees what is stored and not the
        // state of a form or an earlier cursor. It is read-only, so a check cannot alter the
        // document.
        db::Table t(daten->datenbank, tabelle);
        t.setReadOnly(true);
        t.open();
        if (!t.findKey(schluessel))
            return u"<fehlt>"_s;
        return t.fieldByName(name).value();
    }
    // An empty or null field gives "", while a missing record gives "<fehlt>", so a check can tell
    // the two apart. Where null itself matters, feld() has to be used.
    QString text(const QString &tabelle, const QVariantList &schluessel, const QString &name)
    {
        return feld(tabelle, schluessel, name).toString();
    }
    // Walks the whole table and compares its first column, so it only suits tables whose first
    // field is the document number.
    int anzahl(const QString &tabelle, qint64 nummer)
    {
        db::Table t(daten->datenbank, tabelle);
        t.setReadOnly(true);
        t.open();
        int n = 0;
        for (t.first(); !t.eof(); t.next())
            n += t.field(0).asLargeInt() == nummer;
        // Zero means the document has no lines; it does not tell whether its header exists.
        return n;
    }
    // Adds a goods item to declaration 1. Masses are given as text in the user's format, such as
    // "3,5", because the transfers have to read them that way.
    void ware(int pos, const Felder &felder)
    {
        einfuegen(u"AtlasWare"_s, Felder{{u"BelegNr"_s, 1}, {u"Pos"_s, pos}} + felder);
    }
    // The goods item is warenPos, and pos is the row within that item. The two differ on purpose
    // in some tests, since only a row with pos 1 reaches the documents.
    void packstueck(int warenPos, int pos, const QString &anzahl, const QString &art)
    {
        einfuegen(u"AtlasPackst"_s, {{u"BelegNr"_s, 1},
                                     {u"WarenPos"_s, warenPos},
                                     {u"Pos"_s, pos},
                                     {u"Anzahl"_s, anzahl},
                                     {u"Verpackungsart"_s, art}});
    }
    // A CMR 1 as a clerk made it before: consignee "Alt", two lines.
    void alterFrachtbrief()
    {
        // Date, consignee and number of lines all differ from what a transfer writes, so each of
        // them shows whether the old note was kept or replaced.
        einfuegen(u"CMR"_s, {{u"BELEGNR"_s, 1}, {u"DATUM"_s, QDate(2023, 7, 1)}, {u"C2_1"_s, u"Alt"_s}});
        for (int pos = 1; pos <= 2; ++pos)
            einfuegen(u"Cmrfolg"_s, {{u"BelegNr"_s, 1}, {u"Pos"_s, pos}, {u"C6"_s, u"Kiste %1"_s.arg(pos)}});
    }
    // Runs the transfer; the target's entry form, when it opens, is closed
    // at once. Answers whether it opened.
    bool uebertragen(bool (*transfer)(Belegregister &), bool formErwartet = true)
    {
        // The handler has to be in place before the transfer, because the form opens modally
        // inside that call and would otherwise wait for a user.
        ModalForms formulare;
        if (formErwartet)
            formulare.whenShown<Belegformular>([](Belegformular &form) { form.setModalResult(ui::ModalResult::Cancel); });
        else
            formulare.failIfShown<Belegformular>();
        // The transfer's own answer is returned and the appearance of the form is checked
        // separately, so a transfer that says true without opening a form fails at the next line.
        const bool geoeffnet = transfer(regie->regie());
        EXPECT_TRUE(formulare.allShown());
        return geoeffnet;
    }
    static QString frage(int nummer)
    {
        // The wording and the line break must match the program's text exactly, as the scripted
        // answer is found by it. The number is that of the target document, which for the paper
        // declaration is not the declaration's own.
        return u"Die BelegNr: %1 wurde bereits vergeben!\nSoll die BelegNr überschrieben werden?"_s.arg(nummer);
    }
};

// The customer of a known TIN (TIN emptied, postcode cut to five); an
// unknown TIN with a name of its own, and no TIN, take the declaration's
// fields; without a name, or when the customer master cannot be read, the
// party is absent.
TEST_P(AtlasFolgebeleg, APartyComesFromTheCustomerOrTheDeclarationsOwnFields)
{
    // A tin of "nil" stands for an absent party; the other expected values are then left empty and
    // not compared. An empty tin means the party exists.
    struct Fall
    {
        const char *wie;
        Felder felder;
        QString tin, name, strasse, plz, ort, land;
    };
    // In the first case the declaration has a name of its own, "Eigen", and the customer's still
    // wins because the TIN is known. In the second, the TIN leads nowhere, so the own fields count
    // and the postcode "123456789" is cut to "12345" as well.
    const QList<Fall> faelle{
        {"known TIN", {{u"EXP_TIN"_s, u"de4711"_s}, {u"EXP_Name"_s, u"Eigen"_s}},
         u""_s, u"Anmelder AG"_s, u"Kai 5"_s, u"20457"_s, u"Hamburg"_s, u"DE"_s},
        {"unknown TIN, own name",
         {{u"EXP_TIN"_s, u"XX1"_s}, {u"EXP_Name"_s, u"Eigen"_s}, {u"EXP_Street"_s, u"Weg 2"_s},
          {u"EXP_PLZ"_s, u"123456789"_s}, {u"EXP_City"_s, u"Linz"_s}, {u"EXP_Land"_s, u"AT"_s}},
         u""_s, u"Eigen"_s, u"Weg 2"_s, u"12345"_s, u"Linz"_s, u"AT"_s},
        {"unknown TIN, no name", {{u"EXP_TIN"_s, u"XX1"_s}}, u"nil"_s, {}, {}, {}, {}, {}},
        {"no TIN, own fields",
         {{u"EXP_Name"_s, u"Eigen"_s}, {u"EXP_PLZ"_s, u"1010"_s}, {u"EXP_City"_s, u"Wien"_s}},
         u""_s, u"Eigen"_s, u""_s, u"1010"_s, u"Wien"_s, u""_s},
        {"no TIN, no name", {{u"EXP_Street"_s, u"Weg 2"_s}}, u"nil"_s, {}, {}, {}, {}, {}},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.wie);
        regie->kopf().edit();
        // The cases share one record, so the six fields are emptied first; otherwise a name left
        // from one case would turn the next absent party into a present one.
        for (const QString &teil : {u"_TIN"_s, u"_Name"_s, u"_Street"_s, u"_PLZ"_s, u"_City"_s, u"_Land"_s})
            regie->kopf().fieldByName(u"EXP"_s + teil).clear();
        for (const auto &[name, wert] : fall.felder)
            regie->kopf().fieldByName(name).setValue(wert);
        regie->kopf().post();
        // A new object for each case, so that no value of the previous party can pass for a
        // result.
        TKundenAdresse partei;
        AtlasBeteiligterLesen(Datensatzwerte::aus(regie->kopf()), u"EXP"_s, partei);
        EXPECT_EQ(partei.TIN, fall.tin);
        if (fall.tin == u"nil")
            continue;
        EXPECT_EQ(QStringList({partei.Name, partei.Street, partei.PLZ, partei.City, partei.Land}),
                  QStringList({fall.name, fall.strasse, fall.plz, fall.ort, fall.land}));
    }
    // The four lines: the country by its German name.
    const TKundenAdresse empfaenger = AtlasBeteiligter(Datensatzwerte::aus(regie->kopf()), {u"EMP"_s});
    // The address joins postcode and town in one line and looks up the country: "1010" and "Wien"
    // become "1010 Wien", "AT" becomes "Österreich".
    EXPECT_EQ(AtlasAnschrift(empfaenger), QStringList({u"Empfänger GmbH"_s, u"Ring 1"_s, u"1010 Wien"_s, u"Österreich"_s}));

    // The customer master unreadable: "Fehler", and the party is absent.
    daten->datenbank.dropTable(u"S_KUNDEN"_s);
    ScriptedDialogs dialoge;
    dialoge.answerMessage(u"Fehler"_s, ui::ModalResult::Ok);
    TKundenAdresse anmelder;
    AtlasBeteiligterLesen(Datensatzwerte::aus(regie->kopf()), u"ANM"_s, anmelder);
    // The same declarant is found by his TIN in the other tests; here only the missing table makes
    // him absent.
    EXPECT_EQ(anmelder.TIN, u"nil"_s);
}

// Export declarations 1 and 2 exist: the first transfer makes 3 from the
// export declaration's master without a question and keeps 3 with the
// declaration; the parties, header fields, the first item's remark in the
// header, eight description lines per item. Edited meanwhile, it is rebuilt
// under 3 after the question.
TEST_P(AtlasFolgebeleg, ThePaperDeclarationGoesUnderTheFirstFreeNumberAndIsRebuiltUnderIt)
{
    // These values show what survives the copy from the master. The date is overwritten by the
    // declaration's, F16 is not filled by the transfer, and F2_1 stays because the declaration
    // names no exporter.
    einfuegen(u"EINHEIT"_s, {{u"belegnr"_s, master}, {u"Datum"_s, QDate(2020, 1, 1)},
                             {u"F2_1"_s, u"Master-Exporteur"_s}, {u"F16"_s, u"Master-16"_s}});
    // With 1 and 2 taken, the first free number is 3. Number 1 is also the declaration's own, so
    // this shows that the paper declaration does not simply take it over.
    einfuegen(u"EINHEIT"_s, {{u"belegnr"_s, 1}});
    einfuegen(u"EINHEIT"_s, {{u"belegnr"_s, 2}});
    QStringList zehn;
    for (int i = 1; i <= 10; ++i)
        zehn << u"Zeile %1"_s.arg(i);
    // The remark has 66 characters and its only break is the blank after the 40 X. It is therefore
    // split into 41 characters, blank included, and 25 characters, and the field after those two
    // stays empty.
    const QString lang = QString(40, u'X') + u' ' + QString(25, u'Y');
    ware(1, {{u"WarenBez"_s, zehn.join(u"\r\n"_s)},
             {u"Vermerk"_s, lang},
             {u"Rohmasse"_s, u"25"_s},
             {u"Eigenmasse"_s, u"20"_s},
             {u"Verfahren_angemeldet"_s, u"1000"_s},
             {u"Verfahren_weiteres"_s, u"001"_s},
             {u"Wert"_s, u"1500"_s},
             {u"Vorpapier_Typ"_s, u"N821"_s},
             {u"WarenNr"_s, u"84713000"_s},
             {u"Bundesland"_s, u"02"_s}});
    // Only the first item's remark moves to the header. This second one must stay in its own line,
    // in F44_1.
    ware(2, {{u"WarenBez"_s, u"Kabel"_s}, {u"Vermerk"_s, u"Zweiter Vermerk"_s}, {u"Rohmasse"_s, u"3,5"_s}});
    {
        // No answer is scripted, because a number just found free gives no reason to ask.
        ScriptedDialogs keineFrage;
        EXPECT_TRUE(uebertragen(AtlasToEinheit));
    }
    // The number kept here ties the two documents together: the later transfers in this test go
    // back to 3 because of it and do not look for a free number again.
    EXPECT_EQ(daten->kopffeld(1, u"BelegNrAE"_s), u"3"_s);
    EXPECT_EQ(feld(u"EINHEIT"_s, {3}, u"Datum"_s).toDate(), QDate(2024, 5, 2));
    // The two kinds change places on the way: F1_1 takes Art2 ("EX") and F1_2 takes Art1 ("A").
    // The declarant's address in F14 comes from the customer master through the TIN.
    const QList<std::pair<QString, QString>> kopf{
        {u"F8_1"_s, u"Empfänger GmbH"_s}, {u"F8_2"_s, u"Ring 1"_s}, {u"F8_3"_s, u"1010 Wien"_s},
        {u"F8_4"_s, u"Österreich"_s}, {u"F2_1"_s, u"Master-Exporteur"_s}, {u"F14_1"_s, u"Anmelder AG"_s},
        {u"F14_3"_s, u"20457 Hamburg"_s}, {u"F14_4"_s, u"Deutschland"_s}, {u"F1_1"_s, u"EX"_s},
        {u"F1_2"_s, u"A"_s}, {u"F7"_s, u"REF-1"_s}, {u"F17_1"_s, u"AT"_s}, {u"F17_2"_s, u"Österreich"_s},
        {u"f20_1"_s, u"FCA"_s}, {u"F20_2"_s, u"Wien"_s}, {u"F21_1"_s, u"HH-AB 12"_s}, {u"F21_2"_s, u"DE"_s},
        {u"F25"_s, u"3"_s}, {u"F44_5"_s, QString(40, u'X') + u' '}, {u"F44_6"_s, QString(25, u'Y')},
        {u"F44_7"_s, u""_s}, {u"F16"_s, u"Master-16"_s}};
    for (const auto &[name, wert] : kopf)
        EXPECT_EQ(text(u"EINHEIT"_s, {3}, name), wert) << name.toStdString();
    EXPECT_EQ(anzahl(u"EINFOLG"_s, 3), 2);
    const QList<std::pair<QString, QString>> erste{
        {u"F31_2"_s, u"Zeile 1"_s}, {u"F31_9"_s, u"Zeile 8"_s}, {u"F44_1"_s, u""_s}, {u"F35_1"_s, u"25"_s},
        {u"F38"_s, u"20"_s}, {u"F37_1"_s, u"1000"_s}, {u"F37_2"_s, u"001"_s}, {u"F46"_s, u"1500"_s},
        {u"F40"_s, u"N821"_s}, {u"F33_1"_s, u"84713000"_s}, {u"F34_2"_s, u"02"_s}};
    for (const auto &[name, wert] : erste)
        EXPECT_EQ(text(u"EINFOLG"_s, {3, 1}, name), wert) << name.toStdString();
    EXPECT_EQ(text(u"EINFOLG"_s, {3, 2}, u"F31_2"_s), u"Kabel"_s);
    EXPECT_EQ(text(u"EINFOLG"_s, {3, 2}, u"F44_1"_s), u"Zweiter Vermerk"_s);

    {
        // The block closes this table before the next transfer opens the same record. The changed
        // F7 then serves as a marker: it survives a No and is gone after a Yes.
        db::Table einheit(daten->datenbank, u"EINHEIT"_s);
        einheit.open();
        ASSERT_TRUE(einheit.findKey({3}));
        einheit.edit();
        einheit.fieldByName(u"F7"_s).setValue(u"Geändert"_s);
        einheit.post();
    }
    {
        ScriptedDialogs dialoge;
        dialoge.answerMessage(frage(3), ui::ModalResult::No);
        // No refuses the rebuilding, not the document: the form still opens, on the record as it
        // was changed.
        EXPECT_TRUE(uebertragen(AtlasToEinheit));
    }
    EXPECT_EQ(text(u"EINHEIT"_s, {3}, u"F7"_s), u"Geändert"_s);
    {
        ScriptedDialogs dialoge;
        dialoge.answerMessage(frage(3), ui::ModalResult::Yes);
        EXPECT_TRUE(uebertragen(AtlasToEinheit));
    }
    EXPECT_EQ(text(u"EINHEIT"_s, {3}, u"F7"_s), u"REF-1"_s);
    // The old lines are replaced, not added to: two items give two lines again, not four.
    EXPECT_EQ(anzahl(u"EINFOLG"_s, 3), 2);
    // A rebuild that took the next free number would have left a record 4.
    EXPECT_EQ(text(u"EINHEIT"_s, {4}, u"F7"_s), u"<fehlt>"_s);
    EXPECT_EQ(daten->kopffeld(1, u"BelegNrAE"_s), u"3"_s);
}

// The paper declaration stored with the ATLAS declaration was deleted
// meanwhile: it is made again under its number, without a question, and no
// other declaration is touched.
TEST_P(AtlasFolgebeleg, ADeletedPaperDeclarationIsMadeAgainUnderItsNumber)
{
    // Only number 1 is taken besides the master, so the first free number would be 2. The stored 7
    // can therefore not be reached by searching.
    einfuegen(u"EINHEIT"_s, {{u"belegnr"_s, master}, {u"F16"_s, u"Master-16"_s}});
    einfuegen(u"EINHEIT"_s, {{u"belegnr"_s, 1}, {u"F7"_s, u"Eigener"_s}});
    ware(1, {{u"WarenBez"_s, u"Kabel"_s}});
    db::Table &kopf = regie->kopf();
    kopf.edit();
    // Sets the reference by hand to a number with no EINHEIT record, which is the state after such
    // a deletion.
    kopf.fieldByName(u"BelegNrAE"_s).setValue(7);
    kopf.post();
    {
        ScriptedDialogs keineFrage;
        // Nothing stands under 7 that could be overwritten, so there is nothing to ask.
        EXPECT_TRUE(uebertragen(AtlasToEinheit));
    }
    EXPECT_EQ(text(u"EINHEIT"_s, {7}, u"F7"_s), u"REF-1"_s);
    EXPECT_EQ(text(u"EINHEIT"_s, {7}, u"F16"_s), u"Master-16"_s);
    EXPECT_EQ(text(u"EINFOLG"_s, {7, 1}, u"F31_2"_s), u"Kabel"_s);
    // The declaration under number 1 belongs to someone else; its reference must still be
    // "Eigener".
    EXPECT_EQ(text(u"EINHEIT"_s, {1}, u"F7"_s), u"Eigener"_s);
    EXPECT_EQ(daten->kopffeld(1, u"BelegNrAE"_s), u"7"_s);
}

// A CMR of the declaration's number: Abort leaves it and opens nothing, No
// opens it as it is, Yes makes it anew with its lines.
TEST_P(AtlasFolgebeleg, ATakenNumberAsksYesNoOrAbort)
{
    ware(1, {{u"WarenBez"_s, u"Laptops"_s}, {u"WarenNr"_s, u"84713000"_s}, {u"Rohmasse"_s, u"25"_s}});
    alterFrachtbrief();
    struct Fall
    {
        const char *antwort;
        int ergebnis;
        bool geoeffnet;
        QString c2_1;
        int zeilen;
    };
    // The order matters, as the cases share one note: Abort and No leave it as it was for the next
    // case, and Yes comes last because it replaces the note.
    const Fall faelle[] = {{"Abort", ui::ModalResult::Cancel, false, u"Alt"_s, 2},
                           {"No", ui::ModalResult::No, true, u"Alt"_s, 2},
                           {"Yes", ui::ModalResult::Yes, true, u"Empfänger GmbH"_s, 1}};
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.antwort);
        ScriptedDialogs dialoge;
        dialoge.answerMessage(frage(1), fall.ergebnis);
        // The expected answer is also passed in, so for Abort the helper checks that no form
        // appears, and for the others that one does.
        EXPECT_EQ(uebertragen(AtlasToCmr, fall.geoeffnet), fall.geoeffnet);
        EXPECT_EQ(text(u"CMR"_s, {1}, u"C2_1"_s), fall.c2_1);
        // After Yes one line remains, for the one goods item. The old second line must go too, or
        // it would hang on the new note.
        EXPECT_EQ(anzahl(u"Cmrfolg"_s, 1), fall.zeilen);
    }
    // No package: the marks begin with a blank.
    EXPECT_EQ(text(u"Cmrfolg"_s, {1, 1}, u"C6"_s), u"  Laptops"_s);
    EXPECT_EQ(feld(u"CMR"_s, {1}, u"DATUM"_s).toDate(), QDate(2024, 5, 2));
}

// Only the package row Pos 1 counts: item 2's packages start at Pos 2. The
// forwarding order's totals are its lines' sums, read in the user's format.
TEST_P(AtlasFolgebeleg, TheForwardingOrderAndTheCmrCountOnlyTheFirstPackage)
{
    ware(1, {{u"WarenBez"_s, u"Laptops\r\nmit Netzteil"_s}, {u"WarenNr"_s, u"84713000"_s},
             {u"Rohmasse"_s, u"25"_s}, {u"Eigenmasse"_s, u"20,5"_s}});
    ware(2, {{u"WarenBez"_s, u"Kabel"_s}, {u"WarenNr"_s, u"85444290"_s}, {u"Rohmasse"_s, u"3,5"_s},
             {u"Eigenmasse"_s, u"1,5"_s}});
    // Of these three rows only the first counts. Item 1 also has four packages in row 2, and item
    // 2 has five but no row 1, so the order's total is 3 and not 12.
    packstueck(1, 1, u"3"_s, u"CT"_s);
    packstueck(1, 2, u"4"_s, u"CT"_s);
    packstueck(2, 2, u"5"_s, u"CT"_s);
    {
        // Both transfers use number 1 but write to different tables, so neither finds its number
        // taken.
        ScriptedDialogs keineFrage;
        EXPECT_TRUE(uebertragen(AtlasToCmr));
        EXPECT_TRUE(uebertragen(AtlasToVersandauftrag));
    }
    // Joins the chosen fields of line pos with bars, so an empty field stays visible: "||Kabel"
    // means neither a count nor a kind.
    const auto zeile = [&](const QString &tabelle, int pos, const QStringList &namen) {
        QStringList werte;
        for (const QString &name : namen)
            werte << feld(tabelle, {1, pos}, name).toString();
        return werte.join(u'|');
    };
    // The note keeps the masses as typed, "3,5", while the forwarding order's lines below read
    // back as numbers, "3.5". Only the first description line, "Laptops", is taken.
    EXPECT_EQ(zeile(u"Cmrfolg"_s, 1, {u"C6"_s, u"C10"_s, u"C11"_s}), u"3 Karton Laptops|84713000|25"_s);
    EXPECT_EQ(zeile(u"Cmrfolg"_s, 2, {u"C6"_s, u"C10"_s, u"C11"_s}), u"  Kabel|85444290|3,5"_s);
    EXPECT_EQ(text(u"CMR"_s, {1}, u"C1_1"_s), u"Anmelder AG"_s) << "no exporter: the declarant";

    EXPECT_EQ(feld(u"VERSAN"_s, {1}, u"S25_1"_s).toDouble(), 3.0);
    // Net mass 20,5 + 1,5 gives 22, and gross mass 25 + 3,5 gives 28.5. The decimal comma has to
    // be understood, or the fractions would be lost.
    EXPECT_EQ(feld(u"VERSAN"_s, {1}, u"S27_1"_s).toDouble(), 22.0);
    EXPECT_EQ(feld(u"VERSAN"_s, {1}, u"S28_1"_s).toDouble(), 28.5);
    EXPECT_EQ(text(u"VERSAN"_s, {1}, u"S11_1"_s), u"Empfänger GmbH"_s);
    EXPECT_EQ(text(u"VERSAN"_s, {1}, u"S1_1"_s), u"Anmelder AG"_s);
    const QStringList spalten{u"S19"_s, u"S20"_s, u"S22"_s, u"S23"_s, u"S24"_s};
    EXPECT_EQ(zeile(u"VPOS"_s, 1, spalten), u"3|Karton|Laptops|20.5|25"_s);
    EXPECT_EQ(zeile(u"VPOS"_s, 2, spalten), u"||Kabel|1.5|3.5"_s);
    EXPECT_EQ(anzahl(u"VPOS"_s, 1), 2);
}

// Without goods items the forwarding order has no lines and empty totals;
// a first package whose kind the master lacks gives the CMR its count and no
// description.
TEST_P(AtlasFolgebeleg, NoItemsLeaveTheTotalsEmptyAndAnUnknownKindNoDescription)
{
    {
        ScriptedDialogs keineFrage;
        EXPECT_TRUE(uebertragen(AtlasToVersandauftrag));
    }
    // Null is demanded and not zero: without items there is no sum, and the form must not show a
    // mass of 0.
    for (const QString &summe : {u"S25_1"_s, u"S27_1"_s, u"S28_1"_s})
        EXPECT_TRUE(feld(u"VERSAN"_s, {1}, summe).isNull()) << summe.toStdString();
    EXPECT_EQ(text(u"VERSAN"_s, {1}, u"S11_1"_s), u"Empfänger GmbH"_s);
    EXPECT_EQ(anzahl(u"VPOS"_s, 1), 0);

    ware(1, {{u"WarenBez"_s, u"Laptops"_s}});
    // The package master only knows "CT", so the kind "XX" has no description to print.
    packstueck(1, 1, u"2"_s, u"XX"_s);
    {
        ScriptedDialogs keineFrage;
        EXPECT_TRUE(uebertragen(AtlasToCmr));
    }
    // The text is count, blank, kind, blank, description. With no name for the kind, its two
    // blanks meet: "2  Laptops". With no package at all, the same rule gives two leading blanks.
    EXPECT_EQ(text(u"Cmrfolg"_s, {1, 1}, u"C6"_s), u"2  Laptops"_s);
}

// The store refuses the new line: the old note stays with its lines, the
// clerk reads that nothing was made, and no form opens.
TEST_P(AtlasFolgebeleg, AFailedWriteLeavesTheOldDocument)
{
    // The goods number goes to C10 of the note's line, so "BAD" is the value that the rule set up
    // below refuses.
    ware(1, {{u"WarenBez"_s, u"Laptops"_s}, {u"WarenNr"_s, u"BAD"_s}});
    alterFrachtbrief();
    daten->schreibenAblehnen(u"Cmrfolg"_s, u"C10"_s, u"BAD"_s, u"Nein"_s);
    ScriptedDialogs dialoge;
    // The clerk has already agreed to the overwriting when the write fails, so the old note has to
    // come back in spite of the Yes.
    dialoge.answerMessage(frage(1), ui::ModalResult::Yes);
    dialoge.answerMessage(u"Der Beleg 1 wurde nicht angelegt."_s, ui::ModalResult::Ok);
    EXPECT_FALSE(uebertragen(AtlasToCmr, false));
    // Header and lines must survive together: the consignee is checked, then the number of lines,
    // then the text of the second one. A header kept without its lines would fail here.
    EXPECT_EQ(text(u"CMR"_s, {1}, u"C2_1"_s), u"Alt"_s);
    EXPECT_EQ(anzahl(u"Cmrfolg"_s, 1), 2);
    EXPECT_EQ(text(u"Cmrfolg"_s, {1, 2}, u"C6"_s), u"Kiste 2"_s);
}

// The other targets under the declaration's number: where each keeps the
// parties, the country and the goods entries (22 at most, the clerk told
// of the rest).
TEST_P(AtlasFolgebeleg, TheOtherTargetsTakeThePartiesInTheirOwnFields)
{
    // 23 items are one more than the forms hold. Each item's mass equals its position, so an entry
    // shows by its number which item it came from.
    for (int k = 1; k <= 23; ++k)
        ware(k, {{u"WarenBez"_s, u"Ware %1"_s.arg(k)}, {u"Rohmasse"_s, QString::number(k)}});
    struct Fall
    {
        // The transfers share this signature, so one loop can run them all.
        bool (*transfer)(Belegregister &);
        QString tabelle;
        QList<std::pair<QString, QString>> felder;
    };
    // The entries do not start at 1. In EUR1 item k stands in Eintrag(k+2): item 1 in Eintrag3,
    // item 22 in Eintrag24, and Eintrag25 must stay empty. URSPRUNG starts one later, at Eintrag4.
    // With no exporter declared, the sender fields hold the declarant.
    const QList<Fall> faelle{
        {AtlasToEur1, u"EUR1"_s,
         {{u"WE3_1"_s, u"Empfänger GmbH"_s}, {u"WE3_4"_s, u"Österreich"_s}, {u"WE1_1"_s, u"Anmelder AG"_s},
          {u"WE1_3"_s, u"20457 Hamburg"_s}, {u"WE2_2"_s, u"Österreich"_s}, {u"WE5_1"_s, u"Österreich"_s},
          {u"Eintrag3_1"_s, u"1. Ware 1"_s}, {u"Eintrag24_1"_s, u"22. Ware 22"_s}, {u"Eintrag24_2"_s, u"22"_s},
          {u"Eintrag25_1"_s, u""_s}}},
        {AtlasToAtr, u"ATR"_s,
         {{u"Empfaenger_1"_s, u"Empfänger GmbH"_s}, {u"Absender_1"_s, u"Anmelder AG"_s},
          {u"Staat2"_s, u"Österreich"_s}, {u"Eintrag3_1"_s, u"1. Ware 1"_s}}},
        {AtlasToUrsprung, u"URSPRUNG"_s,
         {{u"WE2_1"_s, u"Empfänger GmbH"_s}, {u"WE1_1"_s, u"Anmelder AG"_s}, {u"Eintrag4_1"_s, u"1. Ware 1"_s},
          {u"Eintrag4_2"_s, u"1"_s}}},
        {AtlasToVersand, u"AUSFUHR"_s,
         {{u"F8_1"_s, u"Empfänger GmbH"_s}, {u"F14_1"_s, u"Anmelder AG"_s}, {u"F14_3"_s, u"20457 Hamburg"_s}, {u"F17"_s, u"Österreich"_s},
          {u"F1_1"_s, u"EX"_s}, {u"F7"_s, u"REF-1"_s}}},
        {AtlasToPackliste, u"B_PALI"_s, {{u"Kunde1"_s, u"Empfänger GmbH"_s}, {u"Kunde4"_s, u"Österreich"_s}}},
        {AtlasToPaketkarte, u"B_PACKET"_s,
         {{u"Datum"_s, u"2024-05-02"_s}, {u"An_1"_s, u"Empfänger GmbH"_s}, {u"Von_3"_s, u"20457 Hamburg"_s}}},
        {AtlasToDhl, u"B_DHL"_s,
         {{u"D2_1"_s, u"Empfänger GmbH"_s}, {u"D2_2"_s, u"Ring 1"_s}, {u"D2_5"_s, u"1010"_s}, {u"D2_3"_s, u"Wien"_s},
          {u"D2_6"_s, u"Österreich"_s}, {u"D1_4"_s, u"Anmelder AG"_s}, {u"D1_8"_s, u"20457"_s},
          {u"D1_7"_s, u"Deutschland"_s}}},
        {AtlasToTntInland, u"B_PDIEN1"_s,
         {{u"T3_1"_s, u"Empfänger GmbH"_s}, {u"T3_4"_s, u"1010"_s}, {u"T3_5"_s, u"Wien"_s},
          {u"T1_2"_s, u"Anmelder AG"_s}, {u"T1_6"_s, u"Hamburg"_s}}},
        {AtlasToTntWorldwide, u"B_PDIEN2"_s,
         {{u"TNT2_1"_s, u"Empfänger GmbH"_s}, {u"TNT2_9"_s, u"AT"_s}, {u"TNT1_9"_s, u"20457"_s},
          {u"TNT1_10"_s, u"DE"_s}}},
        {AtlasToFedex, u"FEDEX"_s,
         {{u"f3_3"_s, u"Empfänger GmbH"_s}, {u"f3_9"_s, u"Österreich"_s}, {u"f1_4"_s, u"Anmelder AG"_s},
          {u"f1_11"_s, u"20457"_s}, {u"f1_10"_s, u"Deutschland"_s}}},
        {AtlasToUps, u"B_UPS"_s,
         {{u"U2_5"_s, u"Empfänger GmbH"_s}, {u"U2_8"_s, u"Österreich"_s}, {u"U2_10"_s, u"AT"_s},
          {u"U1_3"_s, u"Anmelder AG"_s}, {u"U1_8"_s, u"Deutschland"_s}, {u"U1_10"_s, u"DE"_s}}},
    };
    ScriptedDialogs dialoge;
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.tabelle.toStdString());
        // Only these three forms list the goods in a fixed number of entries, so only they report
        // the item left out.
        if (QStringList{u"EUR1"_s, u"ATR"_s, u"URSPRUNG"_s}.contains(fall.tabelle))
            dialoge.answerMessage(u"Es wurden 22 von 23 Positionen übernommen; mehr fasst das Formular nicht."_s,
                                  ui::ModalResult::Ok);
        EXPECT_TRUE(uebertragen(fall.transfer));
        // Checked in each round, so a missing message is charged to the form that should have
        // given it and not to a later one.
        EXPECT_TRUE(dialoge.allAnswered());
        for (const auto &[name, wert] : fall.felder)
            EXPECT_EQ(text(fall.tabelle, {1}, name), wert) << name.toStdString();
    }
}

// Every paper document on in a declaration and off in the master record;
// an item chosen makes its document.
TEST_P(AtlasFolgebeleg, TheMenuOffersEveryPaperDocumentButNotFromTheMaster)
{
    // The order counts: the entries of the first menu come before those of the second, as the loop
    // below reads them into one list. Each entry is its object name, a blank and its caption.
    const QStringList namen{u"AtlasToEinheit1 Ausfuhranmeldung (nur für Notfälle)"_s, u"AtlasToEur11 Eur1"_s,
                            u"AtlasToAtr1 At. R."_s, u"AtlasToUrsprung1 Ursprungszeugnis"_s,
                            u"AtlasToVersand1 Versandanmeldung T1/T2"_s, u"AtlasToCmr1 CMR-Frachtbrief"_s,
                            u"AtlasToDhl1 DHL"_s, u"AtlasToPackliste1 Packliste"_s,
                            u"AtlasToPaketkarte1 Paketkarte"_s, u"AtlasToTntInland1 TNT-Inland"_s,
                            u"AtlasToTntWorldwide1 TNT-Worldwide"_s, u"AtlasToFedex1 FedEx"_s, u"AtlasToUps1 UPS"_s,
                            u"AtlasToVersandauftrag1 Versand-/ Speditionsauftrag"_s};
    // The same list is read twice. For the declaration each entry must end in " an", for the
    // master none may.
    for (const qint64 nummer : {qint64(1), master}) {
        SCOPED_TRACE(nummer);
        // The window title differs for the master, which has no document number to show.
        auto form = eingabeOeffnen(*regie, int(nummer), nummer == master ? u"Master-Formular"_s : u"BelegNr: 1"_s);
        QStringList gelesen;
        QStringList erwartet;
        for (const QString &menue : {u"RazazuPapiere1"_s, u"VersandPapiere1"_s}) {
            for (const QAction *eintrag : namens<QMenu>(*form, menue)->actions())
                gelesen << eintrag->objectName() + u' ' + eintrag->text() + (eintrag->isEnabled() ? u" an"_s : u""_s);
        }
        for (const QString &name : namen)
            erwartet << name + (nummer == master ? u""_s : u" an"_s);
        EXPECT_EQ(gelesen, erwartet);
        if (nummer != master) {
            ModalForms formulare;
            formulare.whenShown<Belegformular>([](Belegformular &liste) { liste.setModalResult(ui::ModalResult::Cancel); });
            // The item is triggered like a clerk's click, which also proves that the menu is wired
            // to the transfer. The handler above has to be set first, since the packing list opens
            // before this call returns.
            namens<QAction>(*form, u"AtlasToPackliste1"_s)->trigger();
            EXPECT_TRUE(formulare.allShown());
            EXPECT_EQ(text(u"B_PALI"_s, {1}, u"Kunde1"_s), u"Empfänger GmbH"_s);
        }
        // Leaving the form brings the question about required fields, for the declaration and the
        // master alike. Its answer has to be ready before the form is closed in the last line.
        ScriptedDialogs dialoge;
        dialoge.answerMessage(AtlasMussfelderFrage, ui::ModalResult::Yes);
        form->setModalResult(ui::ModalResult::Cancel);
    }
}

// Tests written with TEST_P run only when their fixture is instantiated with parameters, which is
// left to this macro. A new fixture needs a line of its own.
SPEICHER_TESTS(AtlasFolgebeleg);

} // namespace
