/*
 * Drives the T5 entry forms through their own buttons and reads the outcome back from the store by
 * SQL instead of from the widgets. Each test writes T5 and T5Folg rows through `daten`, opens a
 * TFormRegieT5, puts its head on a number with findKey and builds a Belegformular over it. What to
 * do with the item form or a message box is registered before the click, because the click runs
 * those dialogs and comes back when they are closed.
 */
#include "T5daten.h"
#include "support/ModalForms.h"
#include "support/ScriptedDialogs.h"
#include "support/Namens.h"

#include "common/register/Belegformular.h"
#include "common/register/Positionsformular.h"
#include "masterdata/Eingabeauswahlen.h"
#include "masterdata/Packst.h"
#include "masterdata/Tabelle_S_PACKST.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/ui/SpeedButton.h"
#include "transit_notices/TFormRegieT5.h"

#include <QLineEdit>

namespace t5eingabe {

class T5EingabeTest : public T5Test
{
protected:
    // kopf() trims and turns a missing value into an empty text, so boxes nobody has filled yet
    // compare equal to {"", "", ""}.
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
        // The item to delete; 0 marks a case that adds one, and the value also decides which
        // dialog gets scripted.
        int loeschen;
        QStringList danach;
    };
    // n is the count after the click, and the division drops its remainder: 3 + 1 = 4 items give 8
    // / 3 = 2 sheets, 4 + 1 = 5 give 9 / 3 = 3, and 4 - 1 = 3 give 7 / 3 = 2.
    const QList<Fall> faelle{
        {"the first item", 0, "sbPosHinzufuegen", 0, {"1", "1", "1"}},
        {"a full first continuation sheet", 3, "sbPosHinzufuegen", 0, {"1", "2", "4"}},
        {"one more", 4, "sbPosHinzufuegen", 0, {"1", "3", "5"}},
        {"item 2 of 4 deleted", 4, "sbPosLoeschen", 2, {"1", "2", "3"}},
    };
    // A case's number is 10 plus its index, here 10 to 13. The index comes from the element's
    // address, so both loops must bind by reference; a copy would have an unrelated address.
    for (const Fall &fall : faelle)
        daten->t5(10 + int(&fall - faelle.data()), QStringLiteral("Kunde"), fall.positionen);
    TFormRegieT5 regie;
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        const int nummer = 10 + int(&fall - faelle.data());
        ASSERT_TRUE(regie.kopf().findKey({nummer}));
        {
            // The inner block destroys this first form before the counters are read, so anything
            // written on closing would show up as well.
            Belegformular form(regie, QStringLiteral(" BelegNr.: %1").arg(nummer));
            form.setModalResult(ui::ModalResult::Cancel);
        }
        EXPECT_EQ(zaehler(nummer), QStringList({"", "", ""})) << "opening and closing count nothing";
        Belegformular form(regie, QStringLiteral(" BelegNr.: %1").arg(nummer));
        ModalForms formulare;
        ScriptedDialogs dialoge;
        if (fall.loeschen) {
            // The item key has two parts, number and position; the delete button works on the item
            // the table stands on.
            ASSERT_TRUE(regie.regie().positionen()->findKey({nummer, fall.loeschen}));
            dialoge.answerMessage(QStringLiteral("Datensatz löschen?"), ui::ModalResult::Ok);
        } else {
            // Adding opens the item form. The handler closes it at once, leaving the new item as
            // it was created.
            formulare.whenShown<Positionsformular>([](Positionsformular &position) { position.Schliessen1->trigger(); });
        }
        namens<ui::SpeedButton>(form, QString::fromLatin1(fall.knopf))->click();
        EXPECT_EQ(zaehler(nummer), fall.danach);
        form.setModalResult(ui::ModalResult::Cancel);
    }
}

// The package lookup hands the count before the line's first blank to the
// picker and keeps the count given there before the chosen kind; a line
// without a blank starts the picker with no count.
TEST_P(T5EingabeTest, ThePackageLookupKeepsTheCountBeforeTheKind)
{
    masterdata::eingabeauswahlenAnmelden();
    daten->datenbank.createTable(Tabelle_S_PACKST());
    // With a single package kind in the table the picker has just one row to take over, and its
    // "bez" text is what ends up in the item line.
    daten->datenbank.execute(QStringLiteral("INSERT INTO \"S_PACKST\" (\"packart\", \"bez\") VALUES ('CTN', 'Karton')"));
    struct Fall
    {
        const char *vorher;
        const char *anzahlImPicker;
        const char *danach;
    };
    // "12 Kisten" splits into count "12" and a kind that gives way to "Karton". "Kisten" yields an
    // empty count, and joining that to the kind with a blank leaves the leading blank in "
    // Karton".
    for (const Fall &fall : {Fall{"12 Kisten", "12", "12 Karton"}, Fall{"Kisten", "", " Karton"}}) {
        SCOPED_TRACE(fall.vorher);
        // Both cases use number 5, so the rows of the case before have to go first.
        daten->datenbank.execute(QStringLiteral("DELETE FROM \"T5\""));
        daten->datenbank.execute(QStringLiteral("DELETE FROM \"T5Folg\""));
        daten->t5(5, QStringLiteral("Kunde"), 1);
        // No WHERE is needed as long as this runs before the register is opened: at this point the
        // table holds the single item just written, and the master's item is not there yet.
        daten->datenbank.execute(QStringLiteral("UPDATE \"T5Folg\" SET \"f31_1\" = ?"), {QString::fromUtf8(fall.vorher)});
        TFormRegieT5 regie;
        ASSERT_TRUE(regie.kopf().findKey({5}));
        Belegformular form(regie, QStringLiteral(" BelegNr.: 5"));
        ModalForms formulare;
        ScriptedDialogs dialoge;
        QString anzahl;
        // The picker opens inside the item form's own modal loop.
        formulare.whenShown<Positionsformular>([&anzahl](Positionsformular &position) {
            // A second ModalForms serves the picker. It lives inside the handler so that it is
            // still there while the nested click runs.
            ModalForms picker;
            picker.whenShown<TfrmPackst>([&anzahl](TfrmPackst &packst) {
                // The count is read before the choice is taken over and kept outside both
                // handlers, to be checked once the forms are closed.
                anzahl = packst.Edit2->text();
                packst.uebernehmenKnopf()->click();
            });
            namens<ui::SpeedButton>(position, QStringLiteral("sbPackst"))->click();
            position.Schliessen1->trigger();
        });
        namens<ui::SpeedButton>(form, QStringLiteral("sbPosBearbeiten"))->click();
        EXPECT_EQ(anzahl, QString::fromUtf8(fall.anzahlImPicker));
        EXPECT_EQ(daten->wert(QStringLiteral("SELECT \"f31_1\" FROM \"T5Folg\" WHERE \"belegnr\" = 5")).toString(),
                  QString::fromUtf8(fall.danach));
        form.setModalResult(ui::ModalResult::Cancel);
    }
}

// A new item of an ordinary T5 takes the master's first item (everything
// but number and position); a new item of the master starts empty.
TEST_P(T5EingabeTest, NewItemsTakeTheMastersFirstItem)
{
    daten->t5(5, QStringLiteral("Kunde"), 1);
    TFormRegieT5 regie;
    // The master's rows come with the opening of the register, so this update has to follow the
    // construction of `regie`; earlier there would be no master item to change.
    daten->datenbank.execute(QStringLiteral("UPDATE \"T5Folg\" SET \"f31_2\" = 'Vorgabe', \"F105_3\" = 'Lizenz' "
                                            "WHERE \"belegnr\" = ?"),
                             {masterNr});
    for (const int nummer : {5, masterNr}) {
        ASSERT_TRUE(regie.kopf().findKey({nummer}));
        Belegformular form(regie, nummer == masterNr ? QStringLiteral(" Master - Formular") : QStringLiteral(" BelegNr.: 5"));
        ModalForms formulare;
        formulare.whenShown<Positionsformular>([](Positionsformular &position) { position.Schliessen1->trigger(); });
        namens<ui::SpeedButton>(form, QStringLiteral("sbPosHinzufuegen"))->click();
        const bool master = nummer == masterNr;
        // Both documents start with one item, number 5 from t5() and the master from the
        // register's opening, so the new one is position 2 in each case, the row `feld` reads.
        EXPECT_EQ(daten->positionen(nummer), QList<int>({1, 2}));
        const auto feld = [&](const char *name) {
            return daten->wert(QStringLiteral("SELECT \"%1\" FROM \"T5Folg\" WHERE \"belegnr\" = ? AND \"pos\" = 2")
                                   .arg(QString::fromLatin1(name)),
                               {nummer})
                .toString();
        };
        // Item 1 of number 5 holds "Ware 1" in this field. Finding "Vorgabe" therefore shows that
        // the value came from the master and not from the document's own first item.
        EXPECT_EQ(feld("f31_2"), master ? QString() : QStringLiteral("Vorgabe"));
        EXPECT_EQ(feld("F105_3"), master ? QString() : QStringLiteral("Lizenz"));
        form.setModalResult(ui::ModalResult::Cancel);
    }
}

SPEICHER_TESTS(T5EingabeTest);

} // namespace t5eingabe
