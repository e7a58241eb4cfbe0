#include "DpdDhlFedexdaten.h"
#include "Logistikquelle.h"
#include "Shippersdaten.h"
#include "support/ModalForms.h"
#include "support/Nummerndialog.h"
#include "support/Registerhilfen.h"
#include "support/ScriptedDialogs.h"

#include "common/register/Belegformular.h"
#include "common/register/Belegregister.h"
#include "common/belegart/Familien.h"
#include "common/dienste/Programmzustand.h"
#include "common/register/Uebertragung.h"
#include "platform/db/Table.h"
#include "transport/Familien.h"
#include "transport/ShippersUebertragung.h"
#include "transport/TfrmRegieShippers.h"

#include <QDate>
#include <gtest/gtest.h>

namespace regieshippers {

using RegieShippersTest = ShippersTest;

// Other programs write both tables by field name and copies go field by
// field: every field in its order, type and size.
TEST(ShippersTabellen, HoldTheirFieldsInTheirOrderTypeAndSize)
{
    QStringList kopf{QStringLiteral("BelegNr L"), QStringLiteral("Datum D")};
    auto reihe = [&kopf](const char *muster, QList<int> nummern, int groesse) {
        for (int n : nummern)
            kopf << QStringLiteral("%1 A%2").arg(QString::fromLatin1(muster).arg(n)).arg(groesse);
    };
    auto bis = [](int von, int bis) {
        QList<int> nummern;
        for (int n = von; n <= bis; ++n)
            nummern << n;
        return nummern;
    };
    reihe("S1_%1", bis(1, 5), 35);
    reihe("S2_%1", bis(1, 5), 35);
    kopf << QStringLiteral("S3_1 A35|S3_2 A3|S3_3 A3|S3_4 A15").split(u'|');
    reihe("S4_%1", bis(1, 5), 25);
    reihe("S5_%1", bis(1, 4), 20);
    kopf << QStringLiteral("S6 B");
    for (const auto &[zeile, groesse] : {std::pair{7, 21}, {8, 3}, {9, 6}, {10, 3}, {11, 5}, {12, 15}, {13, 6}})
        reihe(qPrintable(QStringLiteral("S%1_%2").arg(zeile)), bis(1, 17), groesse);
    reihe("S14_%1", QList<int>{1, 2, 3} + bis(5, 17), 10);
    reihe("S15_%1", bis(1, 3), 72);
    reihe("S16_%1", bis(1, 3), 25);
    kopf << QStringLiteral("S5_5 A30|S14_4 A10|S5_6 B|S5_7 B|IsLockedByUser A1").split(u'|');
    EXPECT_EQ(tabellenform(Tabelle_SHIP()), kopf);
    EXPECT_EQ(tabellenform(Tabelle_SHIP1()),
              QStringLiteral("BelegNr L|Pos L|S9 A6|S7 A25|S8 A3|S10 A3|S11 A5|S12 A20|S13 A6|S14 A10").split(u'|'));
}

// Alone, the master record (dated today, without lines) is listed with the
// editing commands off; "&Neu" hides it; after "&Löschen" it is listed until
// the next "&Neu"; closing leaves the current number shared.
TEST_P(RegieShippersTest, TheMasterIsHiddenByTheKeyRange)
{
    masterAlleinGelistet<TfrmRegieShippers>(*daten, shipMaster, QStringLiteral("Regiezentrum: Shipper`s Declaration"),
                                            QDate::currentDate().toString(Qt::ISODate),
                                            [](TfrmRegie &regie) { EXPECT_FALSE(regie.kopf().hasRange()); });
    EXPECT_TRUE(daten->zeilen(shipMaster).isEmpty());

    daten->parameter(QStringLiteral("VorschlagNr_21_2"), 0);
    daten->erklaerung(5, {{QStringLiteral("S2_1"), QStringLiteral("Fünf")}});
    TfrmRegieShippers regie(daten->datenbank);
    regie.show();
    EXPECT_EQ(listenNummern(regie), QList<int>({5}));
    EXPECT_EQ(neuAnlegen(regie, {"proposal 0", 0, QString(), 1, nullptr, 2}).status, "BelegNr: 1");
    EXPECT_EQ(listenNummern(regie), QList<int>({1, 5}));
    EXPECT_EQ(daten->datumVon(1), QDate::currentDate());
    EXPECT_TRUE(daten->zeilen(1).isEmpty());

    ASSERT_TRUE(regie.kopf().findKey({5}));
    {
        ModalForms formulare;
        nummernAntworten(formulare, QStringLiteral("5"), QStringLiteral("5"));
        regie.Loeschen();
    }
    EXPECT_EQ(listenNummern(regie), QList<int>({1, shipMaster})) << "listed until the next \"&Neu\"";
    {
        ScriptedDialogs dialoge;
        dialoge.answerInput(QStringLiteral("Übernehmen oder Ändern"), std::nullopt);
        regie.Neu();
    }
    EXPECT_EQ(listenNummern(regie), QList<int>({1}));
    ASSERT_TRUE(regie.kopf().findKey({1}));
    regie.setModalResult(ui::ModalResult::Cancel);
    EXPECT_EQ(AktuelleBelegNr, 1);
}

// "&Kopieren" takes every header field, the line slots too, dated today,
// and no lines.
TEST_P(RegieShippersTest, ACopyHasTheHeaderWithoutLines)
{
    daten->erklaerung(3, {{QStringLiteral("S2_1"), QStringLiteral("Drei")},
                          {QStringLiteral("S3_1"), QStringLiteral("020-12345675")},
                          {QStringLiteral("S7_4"), QStringLiteral("Altbestand")},
                          {QStringLiteral("S6"), true},
                          {QStringLiteral("S16_1"), QStringLiteral("Schulz")}});
    daten->zeilenAnlegen(3, 2);
    daten->parameter(QStringLiteral("VorschlagNr_21_2"), 8);
    TfrmRegieShippers regie(daten->datenbank);
    regie.show();
    ASSERT_TRUE(regie.kopf().findKey({3}));
    EXPECT_EQ(kopierenNach(regie, 8), "BelegNr: 8");
    EXPECT_EQ(daten->datumVon(8), QDate::currentDate());
    for (const char *feld : {"S2_1", "S3_1", "S7_4", "S16_1", "S6"})
        EXPECT_EQ(daten->feld(8, QString::fromLatin1(feld)), daten->feld(3, QString::fromLatin1(feld))) << feld;
    EXPECT_TRUE(daten->zeilen(8).isEmpty());
    EXPECT_EQ(daten->zeilen(3).size(), 2);
}

// Logistics record 55 with nineteen positions; the master holds a shipper.
struct Logistikdaten : Shippersdaten
{
    explicit Logistikdaten(Speicher speicher) : Shippersdaten(speicher)
    {
        logistikAnlegen(datenbank, 19);
        erklaerung(shipMaster, {{QStringLiteral("S1_1"), QStringLiteral("Kandrel GmbH")}});
    }
};

using ShippersUebertragungTest = Logistiktest<Logistikdaten>;

// The declaration under the record's number, dated today and started
// empty: the consignee's five lines, the signatory, and a line per
// position with its packages, all nineteen of them (the print refuses more
// than the form holds); the entry form opens on it.
TEST_P(ShippersUebertragungTest, EveryPositionBecomesALine)
{
    EXPECT_EQ(uebertragen(LogistikZuShippers()), "BelegNr: 55");
    EXPECT_EQ(daten->datumVon(55), QDate::currentDate());
    EXPECT_EQ(daten->feld(55, QStringLiteral("S1_1")), QString()) << "not from the master";
    EXPECT_EQ(daten->feld(55, QStringLiteral("S2_1")), "Hafen AG");
    EXPECT_EQ(daten->feld(55, QStringLiteral("S2_5")), "Brasilien");
    EXPECT_EQ(daten->feld(55, QStringLiteral("S16_1")), "Bremen, 02.05.2024");
    EXPECT_EQ(daten->zeilen(55).size(), 19);
    EXPECT_EQ(daten->wert(QStringLiteral("SELECT \"S12\" FROM \"SHIP1\" WHERE \"BelegNr\" = 55 AND \"Pos\" = 19")),
              "19 FS");
}

SPEICHER_TESTS(RegieShippersTest);
SPEICHER_TESTS(ShippersUebertragungTest);

} // namespace regieshippers
