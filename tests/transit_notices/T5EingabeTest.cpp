#include "T5daten.h"
#include "support/ModalForms.h"
#include "support/ScriptedDialogs.h"
#include "support/Namens.h"

#include "common/Belegformular.h"
#include "common/Positionsformular.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/ui/SpeedButton.h"
#include "transit_notices/TFormRegieT5.h"

namespace {

class T5EingabeTest : public T5Test
{
protected:
    QStringList zaehler(int nummer)
    {
        return {daten->kopf(nummer, QStringLiteral("f3_1")), daten->kopf(nummer, QStringLiteral("f3_2")),
                daten->kopf(nummer, QStringLiteral("F5"))};
    }
};

// Boxes 3 and 5 follow the items after the item buttons only: "1", the
// sheets (n + 4) / 3 and n; opening and closing the form leave them.
TEST_P(T5EingabeTest, Boxes3And5FollowTheItemButtons)
{
    struct Fall
    {
        const char *name;
        int positionen;
        const char *knopf;
        int loeschen;
        QStringList danach;
    };
    const QList<Fall> faelle{
        {"the first item", 0, "sbPosHinzufuegen", 0, {"1", "1", "1"}},
        {"a full first continuation sheet", 3, "sbPosHinzufuegen", 0, {"1", "2", "4"}},
        {"one more", 4, "sbPosHinzufuegen", 0, {"1", "3", "5"}},
        {"item 2 of 4 deleted", 4, "sbPosLoeschen", 2, {"1", "2", "3"}},
    };
    for (const Fall &fall : faelle)
        daten->t5(10 + int(&fall - faelle.data()), QStringLiteral("Kunde"), fall.positionen);
    TFormRegieT5 regie;
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        const int nummer = 10 + int(&fall - faelle.data());
        ASSERT_TRUE(regie.kopf().findKey({nummer}));
        {
            Belegformular form(regie, QStringLiteral(" BelegNr.: %1").arg(nummer));
            form.setModalResult(ui::ModalResult::Cancel);
        }
        EXPECT_EQ(zaehler(nummer), QStringList({"", "", ""})) << "opening and closing count nothing";
        Belegformular form(regie, QStringLiteral(" BelegNr.: %1").arg(nummer));
        ModalForms formulare;
        ScriptedDialogs dialoge;
        if (fall.loeschen) {
            ASSERT_TRUE(regie.regie().positionen()->findKey({nummer, fall.loeschen}));
            dialoge.answerMessage(QStringLiteral("Datensatz löschen?"), ui::ModalResult::Ok);
        } else {
            formulare.whenShown<Positionsformular>([](Positionsformular &position) { position.Schliessen1->trigger(); });
        }
        namens<ui::SpeedButton>(form, QString::fromLatin1(fall.knopf))->click();
        EXPECT_EQ(zaehler(nummer), fall.danach);
        form.setModalResult(ui::ModalResult::Cancel);
    }
}

} // namespace

SPEICHER_TESTS(T5EingabeTest);
