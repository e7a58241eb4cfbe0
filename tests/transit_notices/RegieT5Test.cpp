#include "T5daten.h"
#include "support/ModalForms.h"

#include "common/register/Belegformular.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/ui/StatusBar.h"
#include "transit_notices/TFormRegieT5.h"

namespace regiet5 {

// A new store: the register makes the master header and its one item
// (2000000000, 1), each once however often it opens, and shows the master
// as an ordinary row beside the documents.
TEST_P(T5Test, TheMasterAndItsFirstItemAreMadeOnce)
{
    for (int mal = 0; mal < 2; ++mal) {
        TFormRegieT5 regie;
        regie.show();
        EXPECT_EQ(regie.windowTitle(), "Regiezentrum: Einheitspapier T5");
        EXPECT_EQ(regie.kopf().field(0).asInteger(), masterNr);
        regie.setModalResult(ui::ModalResult::Cancel);
    }
    EXPECT_EQ(daten->belege(), QList<int>({masterNr}));
    EXPECT_EQ(daten->positionen(masterNr), QList<int>({1}));

    daten->t5(4, QStringLiteral("Kunde"));
    TFormRegieT5 regie;
    regie.show();
    EXPECT_EQ(regie.kopf().recordCount(), 2);
}

// The entry form of an ordinary document and of the master says which it
// is in status panel 1.
TEST_P(T5Test, TheEntryFormNamesItsDocument)
{
    daten->t5(7, QStringLiteral("Kunde"));
    for (const auto &[nummer, text] : {std::pair{7, QStringLiteral(" BelegNr.: 7")},
                                       std::pair{masterNr, QStringLiteral(" Master - Formular")}}) {
        TFormRegieT5 regie;
        ModalForms formulare;
        QString status;
        formulare.whenShown<Belegformular>([&status](Belegformular &form) {
            status = form.statusBar()->panelText(1);
            form.setModalResult(ui::ModalResult::Cancel);
        });
        BelegBearbeitenT5(nummer);
        EXPECT_EQ(status, text);
    }
}

SPEICHER_TESTS(T5Test);

} // namespace regiet5
