#include "TntInlanddaten.h"
#include "support/Registerhilfen.h"

#include "common/dienste/Programmzustand.h"
#include "platform/db/Field.h"
#include "transport/TfrmRegieTNTInland.h"

#include <QAction>
#include <QDate>
#include <QMenu>
#include <gtest/gtest.h>

namespace regietntinland {

class RegieTNTInlandTest : public TntInlandTest
{
protected:
    // Every command of the register, as buttons and as items of the list's
    // menu, is on.
    static void allesAn(TfrmRegieTNTInland &regie)
    {
        for (ui::SpeedButton *knopf :
             {regie.bbtNeu, regie.bbtAendern, regie.bbtLoeschen, regie.bbtKopieren, regie.bbtSuchen, regie.bbtDrucken,
              regie.BitBtnMasterForm, regie.SpeedButtonParameter, regie.bbtSchliessen})
            EXPECT_TRUE(knopf->isEnabled()) << knopf->objectName().toStdString();
        for (QAction *eintrag : regie.PopupMenu1->actions())
            EXPECT_TRUE(eintrag->isSeparator() || eintrag->isEnabled()) << eintrag->objectName().toStdString();
    }
};

// A fresh store gets the master record dated today; it is listed, alone or
// as the last row, with every command on, and closing on it leaves its
// number as the current one and no other record behind.
TEST_P(RegieTNTInlandTest, TheMasterIsListedLastWithEveryCommandOn)
{
    AktuelleBelegNr = 1;
    {
        TfrmRegieTNTInland regie(daten->datenbank);
        regie.show();
        EXPECT_EQ(regie.windowTitle(), "Regiezentrum: TNT Express - Inland");
        QStringList titel{QStringLiteral("BelegNr"), QStringLiteral("Datum")};
        for (int i = 0; i < 7; ++i)
            titel << QStringLiteral("Empfänger");
        EXPECT_EQ(spaltentitel(regie), titel);
        EXPECT_EQ(listenNummern(regie), QList<int>({kurierMaster}));
        allesAn(regie);
        regie.setModalResult(ui::ModalResult::Cancel);
    }
    EXPECT_EQ(daten->belege(), QList<int>({kurierMaster}));
    EXPECT_EQ(daten->datumVon(kurierMaster), QDate::currentDate());
    EXPECT_EQ(AktuelleBelegNr, kurierMaster);

    daten->belegAn(3, QStringLiteral("Drei"));
    daten->belegAn(5, QStringLiteral("Fünf"));
    AktuelleBelegNr = 4;
    TfrmRegieTNTInland regie(daten->datenbank);
    regie.show();
    EXPECT_EQ(regie.kopf().field(0).asInteger(), 3) << "a missing current number leaves the first row";
    EXPECT_EQ(listenNummern(regie), QList<int>({3, 5, kurierMaster}));
    EXPECT_EQ(letzteNummer(regie), kurierMaster);
    allesAn(regie);
    EXPECT_EQ(masterformStatus(regie), "Master-Formular");
}

// "&Neu" probes from VorschlagNr_171 (below 1 counting as 1) and copies the
// master record field by field under the number, dated today. Numbers below
// 1 are refused by the rule every family has, numbers of the master's range
// make nothing, a number taken is refused.
TEST_P(RegieTNTInlandTest, NewCopiesTheMasterUnderTheNumberConfirmed)
{
    daten->beleg(kurierMaster, {{QStringLiteral("Datum"), QDate(2020, 1, 1)},
                                {QStringLiteral("T1_2"), QStringLiteral("Kandrel GmbH")},
                                {QStringLiteral("T8_2_2"), true},
                                {QStringLiteral("T8_8_2"), QStringLiteral("EUR")}});
    daten->belegAn(2, QStringLiteral("Zwei"));
    const NeuFall faelle[] = {
        {"proposal 0 proposes 1", 0, QString(), 1, nullptr, 2},
        {"2 is taken: the next free", 2, QString(), 3, nullptr, 4},
        {"taken", 5, QStringLiteral("2"), 0, "Belegnummer existiert bereits !", 6},
        {"0", 6, QStringLiteral("0"), 0, "Belegnummern kleiner als 1 sind nicht erlaubt !", 7},
        {"the master's range", 7, QStringLiteral("2000000001"), 0, nullptr, 8},
        {"cancelled", 8, std::nullopt, 0, nullptr, 9},
    };
    TfrmRegieTNTInland regie(daten->datenbank);
    regie.show();
    for (const NeuFall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        daten->vorschlagSetzen(fall.gespeichert);
        const Angelegt angelegt = neuAnlegen(regie, fall);
        EXPECT_EQ(daten->vorschlag(), fall.vorschlagDanach);
        if (!fall.angelegt)
            continue;
        EXPECT_EQ(angelegt.status, QStringLiteral("BelegNr: %1").arg(fall.angelegt));
        EXPECT_EQ(angelegt.titel, "TNT-Express Inland");
        EXPECT_EQ(regie.kopf().field(0).asInteger(), fall.angelegt);
        EXPECT_EQ(daten->datumVon(fall.angelegt), QDate::currentDate());
        EXPECT_EQ(daten->feld(fall.angelegt, QStringLiteral("T1_2")), "Kandrel GmbH");
        EXPECT_TRUE(daten->inhalt(fall.angelegt, QStringLiteral("T8_2_2")).toBool());
        EXPECT_EQ(daten->feld(fall.angelegt, QStringLiteral("T8_8_2")), "EUR");
    }
    EXPECT_EQ(daten->belege(), QList<int>({1, 2, 3, kurierMaster}));
    EXPECT_EQ(listenNummern(regie), QList<int>({1, 2, 3, kurierMaster}));
}

// "&Kopieren" of note 4 to 9 (the proposal as stored) gives note 9 with
// today's date and every other field of note 4, then opens it; a number
// below 1 is refused as "&Neu" refuses it.
TEST_P(RegieTNTInlandTest, CopyFourToNineTakesEveryField)
{
    const QList<std::pair<QString, QVariant>> felder =
        jedesFeldGefuellt(Tabelle_B_PDIEN1(), {QStringLiteral("Datum"), QStringLiteral("IsLockedByUser")});
    daten->beleg(4, felder);
    daten->vorschlagSetzen(9);
    TfrmRegieTNTInland regie(daten->datenbank);
    regie.show();
    ASSERT_TRUE(regie.kopf().findKey({4}));
    EXPECT_EQ(kopierenNach(regie, 9), "BelegNr: 9");
    EXPECT_EQ(daten->vorschlag(), 10);
    EXPECT_EQ(daten->datumVon(9), QDate::currentDate());
    for (const auto &[feld, wert] : felder) {
        SCOPED_TRACE(feld.toStdString());
        EXPECT_EQ(daten->feld(9, feld), daten->feld(4, feld));
    }
    EXPECT_EQ(listenNummern(regie), QList<int>({4, 9, kurierMaster}));

    // A proposal of 0 counts as 1 for a copy too.
    daten->vorschlagSetzen(0);
    ASSERT_TRUE(regie.kopf().findKey({9}));
    EXPECT_EQ(kopierenAufNull(regie), "9/1");
    EXPECT_EQ(daten->belege(), QList<int>({4, 9, kurierMaster}));
}

// A new or copied note the store refuses: the clerk reads why, nothing of
// it stays and no entry form opens.
TEST_P(RegieTNTInlandTest, AFailedNewOrCopyLeavesNothingAndOpensNothing)
{
    daten->belegAn(4, QStringLiteral("Vier"));
    daten->ablehnenWenn(QStringLiteral("B_PDIEN1"), {QStringLiteral("INSERT")}, QStringLiteral("NEW.\"BelegNr\" = 9"),
                        QStringLiteral("Frachtbrief abgelehnt"));
    daten->vorschlagSetzen(9);
    TfrmRegieTNTInland regie(daten->datenbank);
    regie.show();
    neuVerweigert(regie, QStringLiteral("Frachtbrief abgelehnt"), 9);
    daten->vorschlagSetzen(9);
    ASSERT_TRUE(regie.kopf().findKey({4}));
    kopierenVerweigert(regie, QStringLiteral("Frachtbrief abgelehnt"), 9);
    EXPECT_EQ(daten->belege(), QList<int>({4, kurierMaster}));
    EXPECT_EQ(listenNummern(regie), QList<int>({4, kurierMaster}));
    EXPECT_EQ(regie.kopf().state(), db::DatasetState::Browse);
}

// "&Suchen" offers the number, the consignee and the delivery company; the
// names are found by their first letters in any case; the list is whole
// again afterwards, the master in it.
TEST_P(RegieTNTInlandTest, SearchByNumberConsigneeOrDeliveryCompany)
{
    daten->belegAn(12, QStringLiteral("Müller Logistik"), {{QStringLiteral("T4_1"), QStringLiteral("Hafenlager")}});
    daten->belegAn(120, QStringLiteral("Meyer"), {{QStringLiteral("T4_1"), QStringLiteral("HAFENAMT Bremen")}});
    daten->belegAn(121, QStringLiteral("müllerei"), {{QStringLiteral("T4_1"), QStringLiteral("Lager Hafen")}});
    const QList<Suchfall> faelle{
        {0, QStringLiteral("12"), {12}},
        {1, QStringLiteral("MÜLLER"), {12, 121}},
        {2, QStringLiteral("hafen"), {12, 120}},
    };
    TfrmRegieTNTInland regie(daten->datenbank);
    regie.show();
    suchfaellePruefen(regie, faelle,
                      {QStringLiteral("BelegNr."), QStringLiteral("Empfänger"), QStringLiteral("Ausliefer")},
                      {12, 120, 121, kurierMaster});
}

// BelegBearbeitenTNTInland opens a note another subsystem wrote without the
// register: AktuelleBelegNr stays as it was and nothing is added; an
// unknown number opens nothing.
TEST_P(RegieTNTInlandTest, BelegBearbeitenTNTInlandOpensTheNoteAlone)
{
    daten->belegAn(12, QStringLiteral("Zwölf"));
    AktuelleBelegNr = 3;
    EXPECT_EQ(belegBearbeitenStatus(BelegBearbeitenTNTInland, 12, 13), "BelegNr: 12");
    EXPECT_EQ(daten->belege(), QList<int>({12, kurierMaster}));
}

SPEICHER_TESTS(RegieTNTInlandTest);

} // namespace regietntinland
