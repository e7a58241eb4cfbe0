// The T2L register: its master record, its list, and what a copy does to
// the number proposal.
#include "T2Ldaten.h"
#include "support/ModalForms.h"

#include "common/register/Belegformular.h"
#include "common/register/NummernDialog.h"
#include "common/dienste/TSR_dbGrid.h"
#include "transit_notices/TfrmRegieT2L.h"

#include <QDate>

namespace regiet2l {

class RegieT2LTest : public T2LTest
{
};

// Opening an empty store makes the master header, its date as today's text,
// and its first item; the list shows number, date and consignee.
TEST_P(RegieT2LTest, OpeningMakesTheMasterWithItsFirstItem)
{
    TfrmRegieT2L regie;
    EXPECT_EQ(regie.windowTitle(), "Regiezentrum: Einheitspapier");
    EXPECT_EQ(daten->belege(), QList<int>{masterNr});
    EXPECT_EQ(daten->kopf(masterNr, QStringLiteral("Datum")), QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    EXPECT_EQ(daten->position(masterNr, 1, QStringLiteral("Pos")), "1");
    auto *liste = regie.dbgrRegie;
    QStringList titel;
    for (const ui::GridColumn &spalte : liste->columns())
        titel << spalte.title;
    EXPECT_EQ(titel, (QStringList{"BelegNr", "Datum", "Empfänger"}));
}

// A copy to the proposed number leaves the proposal on it (the next "&Neu"
// skips it as used); a copy to another number gives the proposed one back
// for the next "&Neu".
TEST_P(RegieT2LTest, ACopyGivesTheProposalBack)
{
    struct Fall
    {
        const char *name;
        int ziel;   // 0: the proposed number
        int vorschlagDanach;
    };
    const Fall faelle[] = {{"to the proposed number", 0, 7}, {"to another number", 20, 7}};
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        daten->t2l(4, QStringLiteral("Kunde"), 2);
        daten->vorschlagSetzen(7);
        TfrmRegieT2L regie;
        ASSERT_TRUE(regie.kopf().findKey({4}));
        const int ziel = fall.ziel ? fall.ziel : 7;
        ModalForms formulare;
        formulare.whenShown<NummernDialog>([&](NummernDialog &dialog) {
            EXPECT_EQ(dialog.Edit2->text(), "7");
            dialog.Edit2->setText(QString::number(ziel));
            dialog.OKBtn->click();
        });
        formulare.whenShown<Belegformular>([](Belegformular &form) { form.setModalResult(ui::ModalResult::Cancel); });
        regie.Kopieren();
        EXPECT_EQ(daten->belege(), (QList<int>{4, ziel, masterNr}));
        EXPECT_EQ(daten->position(ziel, 2, QStringLiteral("F31_2")), "Ware 2");
        EXPECT_EQ(daten->vorschlag(), fall.vorschlagDanach);
        daten->datenbank.execute(QStringLiteral("DELETE FROM \"EinHT2L\" WHERE \"BelegNr\" < ?"), {masterNr});
        daten->datenbank.execute(QStringLiteral("DELETE FROM \"EinFT2L\" WHERE \"BelegNr\" < ?"), {masterNr});
    }
}

SPEICHER_TESTS(RegieT2LTest);

} // namespace regiet2l
