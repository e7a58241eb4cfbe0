#include "Bvddaten.h"
#include "support/ModalForms.h"
#include "support/Registerhilfen.h"

#include "common/Programmzustand.h"
#include "common/TSR_dbGrid.h"
#include "common/TfrmSuche.h"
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
    ScriptedDialogs dialoge;
    ModalForms formulare;
    dialoge.acceptInput(QStringLiteral("Übernehmen oder Ändern"));
    QString status;
    eingabeSchliessen(formulare, &status);
    regie.Neu();
    EXPECT_EQ(status, "BelegNr: 1");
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
    struct Fall
    {
        int kriterium;
        const char *text;
        int treffer;
        int danach;
    };
    const Fall faelle[] = {{0, "12", 1, 12}, {0, "120", 1, 120}, {0, "1", 0, 0},
                           {1, "schm", 1, 12}, {1, "o'n", 1, 120}, {1, "GmbH", 0, 0}};
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.text);
        ModalForms formulare;
        int gefunden = -1;
        formulare.whenShown<TfrmSuche>([&](TfrmSuche &dialog) {
            EXPECT_EQ(dialog.RadioGroup1->items(), QStringList({"BelegNr.", "Empfänger"}));
            dialog.RadioGroup1->setItemIndex(fall.kriterium);
            dialog.Edit1->setText(QString::fromUtf8(fall.text));
            dialog.SpeedButton3->click();
            gefunden = regie.kopf().recordCount();
            (fall.treffer ? dialog.SpeedButton1 : dialog.SpeedButton2)->click();
        });
        regie.Suchen();
        EXPECT_EQ(gefunden, fall.treffer);
        EXPECT_FALSE(regie.kopf().filtered());
        if (fall.danach) {
            EXPECT_EQ(regie.kopf().field(0).asInteger(), fall.danach);
        }
    }
    regie.setModalResult(ui::ModalResult::Cancel);
}

SPEICHER_TESTS(RegieBVDTest);

} // namespace regiebvd
