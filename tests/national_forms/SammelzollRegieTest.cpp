#include "Sammelzolldaten.h"

#include "national_forms/Sammelzollsummen.h"
#include "national_forms/TfrmRegie0415.h"
#include "support/Registerhilfen.h"
#include "support/ScriptedDialogs.h"

#include <QDate>

namespace {

using SammelzollRegieTest = SammelzollTest;

QStringList feldnamen(const db::TableDef &tabelle)
{
    QStringList namen;
    for (const db::FieldDef &feld : tabelle.fields)
        namen << feld.name;
    return namen;
}

} // namespace

// Copies go field by field and other programs read the tables by name: the
// fields in their order, the unused lines of the amount in words kept.
TEST(SammelzollTabellen, HoldTheirFieldsInOrder)
{
    const db::TableDef kopf = Tabelle_H_0415();
    const QStringList namen = feldnamen(kopf);
    EXPECT_EQ(namen.mid(0, 13), QStringList({"Belegnr", "Datum", "AnzPos", "Z1_1", "Z1_2", "Z1_3", "Z2_1", "Z3_1",
                                             "Z4_1", "Z5_1", "Z6_1", "Z7_1", "Z35_1"}));
    EXPECT_EQ(namen.mid(namen.indexOf("Gesamt"), 4), QStringList({"Gesamt", "Buchst_2", "Buchst_3", "Buchst_4"}));
    EXPECT_EQ(namen.mid(namen.size() - 3), QStringList({"Buchst_10", "Buchst_1", "IsLockedByUser"}));
    EXPECT_EQ(kopf.fields.at(namen.indexOf("Buchst_1")).type, db::FieldType::Memo);
    EXPECT_EQ(kopf.fields.at(namen.indexOf("EUST_Proz")).size, 3);
    EXPECT_EQ(kopf.fields.at(namen.indexOf("Bef_Kost")).type, db::FieldType::Number);

    const db::TableDef positionen = Tabelle_P_0415();
    const QStringList posten = feldnamen(positionen);
    ASSERT_EQ(posten.size(), 46);
    EXPECT_EQ(posten.mid(0, 4), QStringList({"BelegNr", "Pos", "Z9_1", "Z10_1"}));
    EXPECT_EQ(posten.mid(posten.indexOf("Z28_1"), 5), QStringList({"Z28_1", "Z28_2", "Z28_3", "Z28_4", "Z28_5"}));
    EXPECT_EQ(posten.mid(posten.size() - 3), QStringList({"Betrag_1", "Satz_3", "Betrag_2"}));
    EXPECT_EQ(positionen.fields.at(posten.indexOf("Z17_1")).size, 55);
    EXPECT_EQ(positionen.primaryKey, QStringList({"BelegNr", "Pos"}));
}

// The total in words as the memo keeps it: the euros' words, the cents
// over 100, lines of 27 characters (umlauts count as one). A group ending
// in one says "ein" before a power; the tens of thirty are "dreißig".
TEST(SammelzollWorte, WordTheTotalInLinesOf27Characters)
{
    struct Fall
    {
        double gesamt;
        QStringList zeilen;
    };
    const Fall faelle[] = {
        {0, {"Null 0/100"}},
        {0.05, {"Null 5/100"}},
        {17, {"Siebzehn 0/100"}},
        {111, {"Einhundertelf 0/100"}},
        {1001, {"Eintausendeins 0/100"}},
        {30, {"Dreißig 0/100"}},
        {1234.5, {"Eintausendzweihundertvierun", "ddreißig 50/100"}},
        {131031, {"Einhunderteinunddreißigtaus", "endeinunddreißig 0/100"}},
        {101000, {"Einhunderteintausend 0/100"}},
        {1000000, {"Einemillion 0/100"}},
        {2500000, {"Zweimillionenfünfhunderttau", "send 0/100"}},
        {101000000, {"Einhunderteinmillionen 0/10", "0"}},
        {1000000000, {"Einemilliarde 0/100"}},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.gesamt);
        EXPECT_EQ(sammelzoll::betragInBuchstaben(fall.gesamt), fall.zeilen);
    }
    EXPECT_TRUE(sammelzoll::betragInBuchstaben(999999999999.0));
    EXPECT_EQ(sammelzoll::betragInBuchstaben(1000000000000.0), std::nullopt);
}

// A new store gets the master record, dated "1" and without items; the
// register shows its caption, columns and hints; closing leaves the current
// number for the next register, opening goes there.
TEST_P(SammelzollRegieTest, OpensWithTheMasterAndKeepsTheCurrentNumber)
{
    {
        TfrmRegie0415 regie(daten->datenbank);
        regie.show();
        EXPECT_EQ(regie.windowTitle(), "Regiezentrum: Sammel Zoll - Anmeldung");
        EXPECT_EQ(spaltentitel(regie), QStringList({"Beleg-Nr.", "Datum", "Positionen", "Lagerhalter", "Buchst_1"}));
        EXPECT_EQ(regie.bbtSchliessen->text(), "Sch&ließen");
        EXPECT_EQ(regie.SpeedButtonLetzte->toolTip(), "Letzte Ergänzende Zollanmeldung");
        regie.setModalResult(ui::ModalResult::Cancel);
    }
    EXPECT_EQ(daten->kopffeld(Sammelzolldaten::master, QStringLiteral("Datum")), "1");
    EXPECT_EQ(daten->wert(QStringLiteral("SELECT COUNT(*) FROM \"P_0415\"")).toInt(), 0);

    daten->kopf(5, {{QStringLiteral("Z1_1"), QStringLiteral("Fünf")}});
    daten->kopf(7, {{QStringLiteral("Z1_1"), QStringLiteral("Sieben")}});
    AktuelleBelegNr = 5;
    TfrmRegie0415 regie(daten->datenbank);
    regie.show();
    EXPECT_EQ(regie.kopf().field(0).asInteger(), 5);
    regie.kopf().findKey({7});
    regie.setModalResult(ui::ModalResult::Cancel);
    EXPECT_EQ(AktuelleBelegNr, 7);

    // Others open a declaration without the register.
    EXPECT_EQ(belegBearbeitenStatus(BelegBearbeiten0415, 5, 6), "BelegNr: 5");
}

// "&Neu" takes the master's boxes and today's date as text; a copy takes
// the header with its amount in words and every item, dated today.
TEST_P(SammelzollRegieTest, NewAndCopiedDocumentsAreDatedToday)
{
    const QString heute = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    daten->kopf(Sammelzolldaten::master, {{QStringLiteral("Datum"), QStringLiteral("1")},
                                          {QStringLiteral("Z5_1"), QStringLiteral("4711")}});
    daten->kopf(3, {{QStringLiteral("Datum"), QStringLiteral("01.02.2020")},
                    {QStringLiteral("Buchst_1"), QStringLiteral("Null 0/100")}});
    daten->position(3, 1, {{QStringLiteral("Z33_1"), QStringLiteral("10")}});
    daten->position(3, 2, {{QStringLiteral("Z33_1"), QStringLiteral("20")}});
    daten->datenbank.execute(QStringLiteral("UPDATE \"S_PARAME\" SET \"VorschlagNr_7\" = 8"));
    TfrmRegie0415 regie(daten->datenbank);
    regie.show();

    const Angelegt neu = neuAnlegen(regie, {"neu", 8, QString(), 8, nullptr, 9});
    EXPECT_EQ(neu.titel, "Sammel Zoll-Anmeldung (0415 / 0416)");
    EXPECT_EQ(neu.status, "BelegNr: 8");
    EXPECT_EQ(daten->kopffeld(8, QStringLiteral("Datum")), heute);
    EXPECT_EQ(daten->kopffeld(8, QStringLiteral("Z5_1")), "4711");

    regie.kopf().findKey({3});
    EXPECT_EQ(kopierenNach(regie, 9), "BelegNr: 9");
    EXPECT_EQ(daten->kopffeld(9, QStringLiteral("Datum")), heute);
    EXPECT_EQ(daten->kopffeld(9, QStringLiteral("Buchst_1")), "Null 0/100");
    EXPECT_EQ(daten->kopffeld(9, QStringLiteral("AnzPos")), "2");
    EXPECT_EQ(daten->positionsfeld(9, 2, QStringLiteral("Z33_1")), "20");
}

SPEICHER_TESTS(SammelzollRegieTest);
