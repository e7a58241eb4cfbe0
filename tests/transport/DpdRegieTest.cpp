#include "DpdDhlFedexdaten.h"
#include "support/Registerhilfen.h"

#include "common/register/NummernDialog.h"
#include "common/dienste/Programmzustand.h"
#include "transport/TfrmRegieDPD.h"

#include <QDate>
#include <QPushButton>
#include <gtest/gtest.h>

namespace regiedpd {

const QString heute = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));

using RegieDPDTest = SpeicherTest<Dpddaten>;

// The order form writes labels by field name and copies go field by field:
// every field in its order, type and size.
TEST(DpdTabelle, HoldsItsFieldsInTheirOrderTypeAndSize)
{
    const QStringList erwartet = QStringLiteral(
        "BelegNr L|Datum A10|D1_1 A40|D1_2 A40|D1_3 A40|D1_4 A40|D1_5 A40|D2_1 A10|D3_1 A25|D4_1 A8|D5_1 A8|"
        "D6_1 A30|D6_2 A30|D6_3 A30|D6_4 A30|D6_5 A30|IsLockedByUser A1").split(u'|');
    EXPECT_EQ(tabellenform(Tabelle_DPD()), erwartet);
}

// A fresh store gets the master record dated today, made once and listed as
// a row of its own; the register's caption, columns and navigation hints
// are the family's, and closing leaves AktuelleBelegNr as it was.
TEST_P(RegieDPDTest, TheMasterIsAListedRowDatedToday)
{
    AktuelleBelegNr = 7;
    zweimalOeffnen<TfrmRegieDPD>(daten->datenbank, [](TfrmRegie &regie) {
        EXPECT_EQ(regie.windowTitle(), "Regiezentrum: Deutscher Paket Dienst DPD");
        EXPECT_EQ(regie.kopf().recordCount(), 1);
        EXPECT_EQ(regie.kopf().field(0).asInteger(), kurierMaster);
        EXPECT_TRUE(regie.bbtAendern->isEnabled());
        EXPECT_EQ(spaltentitel(regie), QStringList({"BelegNr", "Datum", "Augtrags-Nr.", "Empfänger"}));
        QStringList hinweise;
        for (ui::SpeedButton *knopf : {regie.SpeedButtonErste, regie.SpeedButtonVorherige,
                                       regie.SpeedButtonNaechste, regie.SpeedButtonLetzte})
            hinweise << knopf->toolTip();
        EXPECT_EQ(hinweise, QStringList({"Erster DPD", "Vorheriger DPD", "Nächster DPD", "Letzter DPD"}));
    });
    EXPECT_EQ(daten->belege(), QList<int>({kurierMaster}));
    EXPECT_EQ(daten->feld(kurierMaster, QStringLiteral("Datum")), heute);
    EXPECT_EQ(AktuelleBelegNr, 7);

    // The number another register left current opens the list there, the
    // master's too; a number without a label leaves it on its first row.
    daten->beleg(3, {{QStringLiteral("D1_1"), QStringLiteral("Drei")}});
    daten->beleg(4, {{QStringLiteral("D1_1"), QStringLiteral("Vier")}});
    for (const auto &[aktuell, zeile] : {std::pair{kurierMaster, kurierMaster}, std::pair{4, 4}, std::pair{9, 3}}) {
        AktuelleBelegNr = aktuell;
        TfrmRegieDPD regie(daten->datenbank);
        regie.show();
        EXPECT_EQ(regie.kopf().field(0).asInteger(), zeile) << aktuell;
        regie.setModalResult(ui::ModalResult::Cancel);
    }
}

// "&Neu" draws from VorschlagNr_28 and opens the master's copy dated today,
// panel 1 in the family's words; the master form says so in them too. A
// number that is no whole number gets the engine's message and makes
// nothing.
TEST_P(RegieDPDTest, NewDrawsFromVorschlagNr28)
{
    daten->beleg(kurierMaster, {{QStringLiteral("Datum"), QStringLiteral("01.01.2020")},
                                {QStringLiteral("D6_1"), QStringLiteral("Kandrel GmbH")}});
    daten->vorschlagSetzen(0);
    TfrmRegieDPD regie(daten->datenbank);
    regie.show();
    const Angelegt angelegt = neuAnlegen(regie, {"proposal 0", 0, QString(), 1, nullptr, 2});
    EXPECT_EQ(angelegt.status, "BelegNr. : 1");
    EXPECT_EQ(angelegt.titel, "Deutscher Paket Dienst DPD");
    EXPECT_EQ(daten->feld(1, QStringLiteral("Datum")), heute);
    EXPECT_EQ(daten->feld(1, QStringLiteral("D6_1")), "Kandrel GmbH");
    EXPECT_EQ(daten->vorschlag(), 2);

    neuAnlegen(regie, {"no number", 2, QStringLiteral("4a"), 0, "'4a' ist kein gültiger Integerwert", 3});
    EXPECT_EQ(daten->belege(), QList<int>({1, kurierMaster}));
    EXPECT_EQ(masterformStatus(regie), "BelegNr. : Master-Formular");
}

// "&Kopieren" probes from VorschlagNr_28 as stored, copies every field
// dated today and opens the copy; a cancelled dialog has used its number
// up all the same.
TEST_P(RegieDPDTest, CopyProbesFromTheStoredProposal)
{
    daten->beleg(4, {{QStringLiteral("Datum"), QStringLiteral("01.03.2024")},
                     {QStringLiteral("D1_1"), QStringLiteral("Vier")},
                     {QStringLiteral("D3_1"), QStringLiteral("A-4711")},
                     {QStringLiteral("D6_5"), QStringLiteral("28195 Bremen")}});
    daten->beleg(7);
    daten->vorschlagSetzen(7);
    TfrmRegieDPD regie(daten->datenbank);
    regie.show();
    ASSERT_TRUE(regie.kopf().findKey({4}));
    EXPECT_EQ(kopierenNach(regie, 8), "BelegNr. : 8");
    for (const char *feld : {"D1_1", "D3_1", "D6_5"})
        EXPECT_EQ(daten->feld(8, QString::fromLatin1(feld)), daten->feld(4, QString::fromLatin1(feld))) << feld;
    EXPECT_EQ(daten->feld(8, QStringLiteral("Datum")), heute);
    EXPECT_EQ(daten->vorschlag(), 9);

    ModalForms formulare;
    formulare.whenShown<NummernDialog>([](NummernDialog &dialog) { dialog.CancelBtn->click(); });
    regie.Kopieren();
    EXPECT_EQ(daten->vorschlag(), 10);
    EXPECT_EQ(daten->belege(), QList<int>({4, 7, 8, kurierMaster}));
}

// A copy the store refuses: the clerk reads why, nothing of it stays and no
// entry form opens, not even on the label copied.
TEST_P(RegieDPDTest, AFailedCopyOpensNothing)
{
    daten->beleg(4, {{QStringLiteral("D1_1"), QStringLiteral("Vier")}});
    daten->vorschlagSetzen(9);
    daten->ablehnenWenn(QStringLiteral("DPD"), {QStringLiteral("INSERT")}, QStringLiteral("NEW.\"BelegNr\" = 9"),
                        QStringLiteral("Etikett abgelehnt"));
    TfrmRegieDPD regie(daten->datenbank);
    regie.show();
    ASSERT_TRUE(regie.kopf().findKey({4}));
    kopierenVerweigert(regie, QStringLiteral("Etikett abgelehnt"), 9);
    EXPECT_EQ(daten->belege(), QList<int>({4, kurierMaster}));
    EXPECT_EQ(regie.kopf().state(), db::DatasetState::Browse);
}

// "&Suchen" offers the number and the consignee: by number exactly that
// label, by consignee every one beginning with the text in any case, the
// master among the rows again afterwards.
TEST_P(RegieDPDTest, SearchByNumberOrConsignee)
{
    daten->beleg(12, {{QStringLiteral("D1_1"), QStringLiteral("Müller Logistik")}});
    daten->beleg(120, {{QStringLiteral("D1_1"), QStringLiteral("MÜLLEREI")}});
    daten->beleg(121, {{QStringLiteral("D1_1"), QStringLiteral("O'Brien")}});
    const QList<Suchfall> faelle{
        {0, QStringLiteral("12"), {12}},
        {1, QStringLiteral("müller"), {12, 120}},
        {1, QStringLiteral("o'b"), {121}},
    };
    TfrmRegieDPD regie(daten->datenbank);
    regie.show();
    suchfaellePruefen(regie, faelle, {QStringLiteral("BelegNr."), QStringLiteral("Empfänger")},
                      {12, 120, 121, kurierMaster});
    EXPECT_EQ(regie.kopf().recordCount(), 4);
}

SPEICHER_TESTS(RegieDPDTest);

} // namespace regiedpd
