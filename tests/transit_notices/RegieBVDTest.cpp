#include "Bvddaten.h"
#include "support/ModalForms.h"
#include "support/Registerhilfen.h"

#include "common/dienste/Programmzustand.h"
#include "common/dienste/TSR_dbGrid.h"
#include "common/dienste/TfrmSuche.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/ui/SpeedButton.h"
#include "transit_notices/TfrmRegie_BVD.h"

namespace regiebvd {

constexpr int masterNr = Bvddaten::master;

class RegieBVDTest : public BvdTest
{
};

// A new store gets the master record with its first position; the list
// shows number, date, position count and the consignee's three lines; the
// navigation hints are the declaration's; AktuelleBelegNr is read, never
// written.
TEST_P(RegieBVDTest, TheMasterIsMadeWithItsFirstPosition)
{
    daten->dokument(4);
    daten->dokument(9);
    AktuelleBelegNr = 9;
    {
        TfrmRegie_BVD regie(daten->datenbank);
        regie.show();
        EXPECT_EQ(regie.windowTitle(), "Regiezentrum: Begleitendes Verwaltungsdokument");
        EXPECT_EQ(regie.kopf().field(0).asInteger(), 9);
        QStringList titel;
        for (const ui::GridColumn &spalte : regie.dbgrRegie->columns())
            titel << spalte.title;
        EXPECT_EQ(titel, QStringList({"BelegNr", "Datum", "AnzPos", "Empfänger", "Empfänger", "Empfänger"}));
        QStringList hinweise;
        for (const auto *knopf : regie.findChildren<ui::SpeedButton *>())
            if (knopf->toolTip().contains(QLatin1String("Ausfuhrmeldung")))
                hinweise << knopf->toolTip();
        hinweise.sort();
        EXPECT_EQ(hinweise, QStringList({"Erste Ausfuhrmeldung", "Letzte Ausfuhrmeldung", "Nächste Ausfuhrmeldung",
                                         "Vorherige Ausfuhrmeldung"}));
        regie.kopf().first();
        regie.setModalResult(ui::ModalResult::Cancel);
    }
    EXPECT_EQ(AktuelleBelegNr, 9);
    EXPECT_EQ(daten->belege(), QList<int>({4, 9, masterNr}));
    EXPECT_EQ(daten->feld(masterNr, QStringLiteral("Datum")).toDate(), QDate::currentDate());
    EXPECT_EQ(daten->positionen(masterNr), QStringList({"1:"}));
}

// A new document (the proposal 0 taken as 1) starts without the master's
// positions and counts none.
TEST_P(RegieBVDTest, ANewDocumentHasNoPositions)
{
    daten->dokument(masterNr, 1);
    daten->vorschlagSetzen(0);
    TfrmRegie_BVD regie(daten->datenbank);
    EXPECT_EQ(neuAnlegen(regie, {"Vorschlag 0", 0, QString(), 1, nullptr, 2}).status, "BelegNr: 1");
    EXPECT_EQ(daten->vorschlag(), 2);
    EXPECT_TRUE(daten->positionen(1).isEmpty());
    EXPECT_EQ(daten->feld(1, QStringLiteral("AnzPos")).toInt(), 0);
}

// "BelegNr." finds the whole number only; "Empfänger" finds box 7 line 1
// by its start in any case, an apostrophe taken literally.
TEST_P(RegieBVDTest, SearchByNumberAndByTheConsigneesStart)
{
    daten->dokument(12, 0, {{QStringLiteral("BV7_1"), QStringLiteral("Schmidt GmbH")}});
    daten->dokument(120, 0, {{QStringLiteral("BV7_1"), QStringLiteral("O'Neil Logistics")}});
    daten->dokument(5, 0, {{QStringLiteral("BV7_1"), QStringLiteral("Müller")}});
    TfrmRegie_BVD regie(daten->datenbank);
    regie.show();
    suchfaellePruefen(regie,
                      {{0, QStringLiteral("12"), {12}},
                       {0, QStringLiteral("120"), {120}},
                       {1, QStringLiteral("schm"), {12}},
                       {1, QStringLiteral("o'n"), {120}}},
                      {"BelegNr.", "Empfänger"}, {5, 12, 120, masterNr});
    regie.setModalResult(ui::ModalResult::Cancel);
}

SPEICHER_TESTS(RegieBVDTest);

} // namespace regiebvd
