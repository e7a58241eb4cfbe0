// The order form's own behaviour: its pages with the three lists, the
// package form's volume, and the header's package count following the
// package lines.
#include "Auftragsspeicher.h"
#include "support/Eingabehilfen.h"
#include "support/ModalForms.h"
#include "support/Namens.h"
#include "support/ScriptedDialogs.h"

#include "common/Belegformular.h"
#include "common/Positionsformular.h"
#include "common/Seitenwahl.h"
#include "common/TSR_dbGrid.h"
#include "orders/TfrmRegieAuftragsdaten.h"
#include "platform/db/DataSource.h"
#include "platform/db/Table.h"
#include "platform/ui/SpeedButton.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

using AuftragseingabeTest = SpeicherTest<Auftragsspeicher>;

QString text(QWidget &form, const char *name)
{
    auto *edit = namens<QLineEdit>(form, QLatin1String(name));
    return edit ? edit->text() : QStringLiteral("<none>");
}

// The three lists stand on their pages, each on its own table.
TEST_P(AuftragseingabeTest, ThePagesCarryTheThreeListsOfTheOrder)
{
    daten->auftrag(5, QStringLiteral("Kunde 5"));
    for (const char *tabelle : {"ARTIKE", "TEXTE", "PACK"})
        daten->zeilen(QLatin1String(tabelle), 5, {1, 2});
    TfrmRegieAuftragsdaten regie(daten->datenbank);
    auto form = eingabeOeffnen(regie, 5, QStringLiteral("BelegNr.: 5"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Auftragsdaten"));
    struct Liste
    {
        const char *grid;
        const char *tabelle;
        int seite;
    };
    for (const Liste &liste : {Liste{"DBGrid1", "ARTIKE", 1}, Liste{"DBGrid2", "TEXTE", 1}, Liste{"DBGrid3", "PACK", 2}}) {
        SCOPED_TRACE(liste.grid);
        auto *grid = namens<TSR_dbGrid>(*form, QLatin1String(liste.grid));
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->dataSource()->dataSet()->tableName(), QLatin1String(liste.tabelle));
        EXPECT_EQ(grid->model()->rowCount(), 2);
        EXPECT_EQ(form->seiten()->seiteVon(grid), liste.seite);
    }
    EXPECT_EQ(text(*form, "dbedKunde1"), QStringLiteral("Kunde 5"));
    form->setModalResult(ui::ModalResult::Cancel);
}

// A package added through its form gets its volume from its dimensions,
// and the header counts it.
TEST_P(AuftragseingabeTest, APackageAddedHasItsVolumeAndIsCounted)
{
    daten->auftrag(5, QStringLiteral("Kunde 5"));
    daten->zeilen(QStringLiteral("PACK"), 5, {1});
    TfrmRegieAuftragsdaten regie(daten->datenbank);
    auto form = eingabeOeffnen(regie, 5, QStringLiteral("BelegNr.: 5"));
    ScriptedDialogs dialoge;
    ModalForms formulare;
    QString volumen;
    formulare.whenShown<Positionsformular>([&](Positionsformular &pack) {
        EXPECT_EQ(pack.windowTitle(), QStringLiteral("Packstücke"));
        EXPECT_EQ(pack.position(), 2);
        pack.schreiben(QStringLiteral("dbedLaenge"), QStringLiteral("120"));
        pack.schreiben(QStringLiteral("dbedBreite"), QStringLiteral("80"));
        pack.schreiben(QStringLiteral("dbedHoehe"), QStringLiteral("100"));
        volumen = text(pack, "dbedM3");
        pack.setModalResult(ui::ModalResult::Cancel);
    });
    namens<ui::SpeedButton>(*form, QStringLiteral("sbPackNeu"))->click();
    EXPECT_TRUE(formulare.allShown());
    EXPECT_EQ(volumen, QStringLiteral("0,96"));
    form->setModalResult(ui::ModalResult::Cancel);
    regie.kopf().checkBrowseMode();
    EXPECT_EQ(daten->wert(QStringLiteral("SELECT \"M3\" FROM \"PACK\" WHERE \"Belegnr\" = 5 AND \"Pos\" = 2")).toDouble(),
              0.96);
    EXPECT_EQ(daten->kopf(5, QStringLiteral("AnzPack")), QStringLiteral("2"));
}

SPEICHER_TESTS(AuftragseingabeTest);

} // namespace
