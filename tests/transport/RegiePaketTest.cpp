#include "Paketdaten.h"
#include "support/Registerhilfen.h"

#include "common/dienste/Programmzustand.h"
#include "transport/TfrmRegiePaket.h"

#include <QDate>
#include <gtest/gtest.h>

namespace regiepaket {

const QString heute = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));

using RegiePaketTest = PaketTest;

// A fresh store gets the master dated "1"; alone, it is listed under the
// card's columns with the editing commands off, and closing leaves its
// number current.
TEST_P(RegiePaketTest, TheMasterAloneIsListedWithTheEditingCommandsOff)
{
    masterAlleinGelistet<TfrmRegiePaket>(*daten, paketMaster, QStringLiteral("Regiezentrum: Paketkarte"),
                                         QStringLiteral("1"), [](TfrmRegie &regie) {
                                             EXPECT_EQ(spaltentitel(regie),
                                                       QStringList({QStringLiteral("Beleg-Nr"), QStringLiteral("Datum"),
                                                                    QStringLiteral("Name")}));
                                             EXPECT_EQ(regie.SpeedButtonErste->toolTip(), "Erster Antrag");
                                         });
}

// "&Neu" copies the master under the number, dated today as "dd.mm.yyyy",
// and hides the master; "&Löschen" leaves the master listed until the next
// "&Neu" hides it again.
TEST_P(RegiePaketTest, NewHidesTheMasterDeleteLeavesItListed)
{
    daten->karte(paketMaster, {}, {{QStringLiteral("Von_1"), QStringLiteral("Kandrel GmbH")},
                                   {QStringLiteral("P"), true},
                                   {QStringLiteral("4"), QStringLiteral("S")}});
    daten->karte(5, QStringLiteral("Fünf"));
    TfrmRegiePaket regie(daten->datenbank);
    regie.show();
    const Angelegt neu = neuAnlegen(regie, {"Vorschlag", 1, QString(), 1, nullptr, 2});
    EXPECT_EQ(neu.status, "BelegNr: 1");
    EXPECT_EQ(daten->feld(1, QStringLiteral("Datum")), heute);
    EXPECT_EQ(daten->feld(1, QStringLiteral("Von_1")), "Kandrel GmbH");
    EXPECT_TRUE(daten->inhalt(1, QStringLiteral("P")).toBool());
    EXPECT_EQ(daten->feld(1, QStringLiteral("4")), "S");
    EXPECT_EQ(daten->vorschlag(), 2);
    EXPECT_EQ(listenNummern(regie), QList<int>({1, 5}));
    EXPECT_TRUE(bearbeitbar(regie));

    ASSERT_TRUE(regie.kopf().findKey({5}));
    {
        ModalForms formulare;
        nummernAntworten(formulare, QStringLiteral("5"), QStringLiteral("5"));
        regie.Loeschen();
    }
    EXPECT_EQ(listenNummern(regie), QList<int>({1, paketMaster})) << "the master is listed after \"&Löschen\"";
    neuAnlegen(regie, {"abgebrochen", 2, std::nullopt, 0, nullptr, 3});
    EXPECT_EQ(listenNummern(regie), QList<int>({1}));
}

// "&Kopieren" probes from VorschlagNr_15 as stored and carries every field
// of the source, floats and flags included, dated today.
TEST_P(RegiePaketTest, CopyCarriesEveryFieldDatedToday)
{
    daten->karte(4, QStringLiteral("Vier"), {{QStringLiteral("Von_1"), QStringLiteral("Absender")},
                                            {QStringLiteral("Wert_21"), 1234.5},
                                            {QStringLiteral("Netto_3"), 0.0},
                                            {QStringLiteral("Sc"), true},
                                            {QStringLiteral("5"), QStringLiteral("L")},
                                            {QStringLiteral("Entspricht1"), QStringLiteral("12,00 EUR")}});
    daten->karte(7, QStringLiteral("Sieben"));
    daten->vorschlagSetzen(7);
    TfrmRegiePaket regie(daten->datenbank);
    regie.show();
    ASSERT_TRUE(regie.kopf().findKey({4}));
    EXPECT_EQ(kopierenNach(regie, 8), "BelegNr: 8");
    EXPECT_EQ(daten->feld(8, QStringLiteral("Datum")), heute);
    for (const char *feld : {"An_1", "Von_1", "Wert_21", "Netto_3", "Sc", "5", "Entspricht1"})
        EXPECT_EQ(daten->inhalt(8, QString::fromLatin1(feld)), daten->inhalt(4, QString::fromLatin1(feld)))
            << feld;
    EXPECT_TRUE(daten->inhalt(8, QStringLiteral("Netto_1")).isNull()) << "an empty amount stays empty";
    EXPECT_EQ(listenNummern(regie), QList<int>({4, 7, 8}));
}

// A new or copied card the store refuses: the clerk reads why, nothing of
// it stays and no entry form opens.
TEST_P(RegiePaketTest, AFailedNewOrCopyLeavesNothingAndOpensNothing)
{
    daten->karte(4, QStringLiteral("Vier"));
    daten->vorschlagSetzen(9);
    daten->ablehnenWenn(QStringLiteral("B_PACKET"), {QStringLiteral("INSERT")}, QStringLiteral("NEW.\"BelegNr\" = 9"),
                        QStringLiteral("Karte abgelehnt"));
    TfrmRegiePaket regie(daten->datenbank);
    regie.show();
    neuVerweigert(regie, QStringLiteral("Karte abgelehnt"), 9);
    daten->vorschlagSetzen(9);
    ASSERT_TRUE(regie.kopf().findKey({4}));
    kopierenVerweigert(regie, QStringLiteral("Karte abgelehnt"), 9);
    EXPECT_EQ(daten->belege(), QList<int>({4, paketMaster}));
    EXPECT_EQ(listenNummern(regie), QList<int>({4}));
    EXPECT_EQ(regie.kopf().state(), db::DatasetState::Browse);
}

// "&Suchen" finds by number and by the addressee's first letters in any
// case; the master stays hidden.
TEST_P(RegiePaketTest, SearchByNumberOrAddressee)
{
    daten->karte(12, QStringLiteral("Müller Logistik"));
    daten->karte(120, QStringLiteral("Müllerei"));
    daten->karte(121, QStringLiteral("O'Brien"));
    const QList<Suchfall> faelle{
        {0, QStringLiteral("12"), {12}},
        {1, QStringLiteral("MÜLLER"), {12, 120}},
        {1, QStringLiteral("o'b"), {121}},
    };
    TfrmRegiePaket regie(daten->datenbank);
    regie.show();
    suchfaellePruefen(regie, faelle, {QStringLiteral("BelegNr."), QStringLiteral("Empfänger")}, {12, 120, 121});
}

// BelegBearbeitenPaket opens a card another subsystem wrote without the
// register; an unknown number opens nothing and nothing is added.
TEST_P(RegiePaketTest, BelegBearbeitenPaketOpensTheCardAlone)
{
    daten->karte(12, QStringLiteral("Zwölf"));
    AktuelleBelegNr = 3;
    EXPECT_EQ(belegBearbeitenStatus(BelegBearbeitenPaket, 12, 13), "BelegNr: 12");
    EXPECT_EQ(daten->belege(), QList<int>({12, paketMaster}));
}

SPEICHER_TESTS(RegiePaketTest);

} // namespace regiepaket
