#include "Einfuhrdaten.h"
#include "support/ModalForms.h"
#include "support/Nummerndialog.h"
#include "support/Registerhilfen.h"
#include "support/ScriptedDialogs.h"

#include "common/register/Belegformular.h"
#include "common/register/NummernDialog.h"
#include "common/dienste/RadioGroup.h"
#include "common/dienste/TSR_dbGrid.h"
#include "common/dienste/TfrmSuche.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/ui/Hints.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/StatusBar.h"
#include "sad_import_transit/TfrmRegieImport.h"

#include <QLineEdit>

namespace einfuhr {
namespace {

class RegieImportTest : public EinfuhrTest
{
protected:
    int zeilenGesamt() { return daten->wert(QStringLiteral("SELECT COUNT(*) FROM \"S_IMPFOL\"")).toInt(); }
};

// A new store: the register makes the master header and its one item
// (2000000000, 1), each once however often it opens, and lists the master
// as an ordinary row; closing on the master leaves no placeholder. Its
// caption, list columns and navigation hints are the family's.
TEST_P(RegieImportTest, TheMasterIsAnOrdinaryRowAndItsFirstItemIsMadeOnce)
{
    for (int mal = 0; mal < 2; ++mal) {
        TfrmRegieImport regie;
        regie.show();
        EXPECT_EQ(regie.windowTitle(), "Regiezentrum: Einheitspapier Import");
        EXPECT_FALSE(regie.kopf().filtered());
        EXPECT_FALSE(regie.kopf().hasRange());
        EXPECT_EQ(regie.kopf().field(0).asInteger(), masterNr);
        EXPECT_EQ(regie.kopf().fieldByName(QStringLiteral("DATUM")).asDate(), QDate::currentDate());
        QStringList titel;
        for (const ui::GridColumn &spalte : regie.dbgrRegie->columns())
            titel << spalte.title;
        EXPECT_EQ(titel, QStringList({"BelegNr.", "Datum", "Positionen", "Versender / Ausführer", "Zug", "Zug"}));
        QStringList hinweise;
        for (ui::SpeedButton *knopf : {regie.SpeedButtonErste, regie.SpeedButtonVorherige, regie.SpeedButtonNaechste,
                                       regie.SpeedButtonLetzte})
            hinweise << knopf->toolTip();
        EXPECT_EQ(hinweise, QStringList({"Erste Einfuhrmeldung", "Vorherige Einfuhrmeldung", "Nächste Einfuhrmeldung",
                                         "Letzte Einfuhrmeldung"}));
        regie.setModalResult(ui::ModalResult::Cancel);
    }
    EXPECT_EQ(daten->belege(), QList<int>({masterNr}));
    EXPECT_EQ(daten->positionen(masterNr), QList<int>({1}));
    EXPECT_EQ(zeilenGesamt(), 1);

    daten->anmeldung(4, QStringLiteral("Kunde"));
    TfrmRegieImport regie;
    regie.show();
    EXPECT_EQ(regie.kopf().recordCount(), 2);
}

// "&Neu" draws from VorschlagNr_11 (below 1 counts as 1), stores the next
// number at once, refuses an existing number and a text that is no number
// with the engine's messages, writing nothing, and opens the new
// declaration (no items yet) with "BelegNr.: " in panel 1; the master
// record's status carries its number as well.
TEST_P(RegieImportTest, NewDrawsFromItsProposalAndEveryStatusCarriesTheNumber)
{
    struct Fall
    {
        const char *name;
        int gespeichert;
        std::optional<QString> antwort;   // empty: as proposed; nullopt: "Abbrechen"
        int angelegt;                     // 0: nothing made
        const char *meldung;              // besides the input box; nullptr: none
        int vorschlagDanach;
    };
    const Fall faelle[] = {
        {"proposal 0", 0, QString(), 1, nullptr, 2},
        {"past existing numbers", 3, QString(), 5, nullptr, 6},
        {"an existing number", 3, QStringLiteral("4"), 0, "Belegnummer existiert bereits !", 6},
        {"no number", 3, QStringLiteral("4a"), 0, "'4a' ist kein gültiger Integerwert", 6},
        {"cancelled", 3, std::nullopt, 0, nullptr, 6},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        daten->datenbank.execute(QStringLiteral("DELETE FROM \"S_IMPEIN\" WHERE \"BELEGNR\" < ?"), {masterNr});
        daten->anmeldung(3, QStringLiteral("Drei"));
        daten->anmeldung(4, QStringLiteral("Vier"));
        daten->parameter(QStringLiteral("VorschlagNr_11"), fall.gespeichert);
        TfrmRegieImport regie;
        const QList<int> vorher = daten->belege();
        ScriptedDialogs dialoge;
        ModalForms formulare;
        if (fall.antwort && fall.antwort->isEmpty())
            dialoge.acceptInput(QStringLiteral("Übernehmen oder Ändern"));
        else
            dialoge.answerInput(QStringLiteral("Übernehmen oder Ändern"), fall.antwort);
        if (fall.meldung)
            dialoge.answerMessage(QString::fromUtf8(fall.meldung), ui::ModalResult::Ok);
        QString status;
        if (fall.angelegt)
            eingabeSchliessen(formulare, &status);
        regie.Neu();
        EXPECT_EQ(daten->vorschlag(), fall.vorschlagDanach);
        EXPECT_TRUE(dialoge.allAnswered());
        if (fall.angelegt) {
            EXPECT_EQ(daten->positionen(fall.angelegt), QList<int>()) << "items come from the entry form";
            EXPECT_EQ(status, QStringLiteral("BelegNr.: %1").arg(fall.angelegt));
            EXPECT_EQ(daten->kopf(fall.angelegt, QStringLiteral("Positionen")), "0");
        } else {
            EXPECT_EQ(daten->belege(), vorher);
        }
    }
    TfrmRegieImport regie;
    regie.show();
    ModalForms formulare;
    QString status;
    eingabeSchliessen(formulare, &status);
    regie.MasterForm();
    EXPECT_EQ(status, "BelegNr.: 2000000000");
}

// "&Kopieren" probes from VorschlagNr_11 (0 proposes the first free number
// from 1), takes the header and every item to the new number with
// its item count, and opens the copy. A number that is no integer in the
// copy or the delete dialog gets the engine's message and writes nothing.
TEST_P(RegieImportTest, CopyCarriesEveryItemAndRefusesWhatIsNoNumber)
{
    daten->anmeldung(4, QStringLiteral("Kunde 4"), 3);
    daten->datenbank.execute(QStringLiteral("UPDATE \"S_IMPFOL\" SET \"F47_2_1\" = '1.000,00' WHERE \"BELEGNR\" = 4"));
    TfrmRegieImport regie;
    regie.show();
    ASSERT_TRUE(regie.kopf().findKey({4}));
    {
        daten->parameter(QStringLiteral("VorschlagNr_11"), 0);
        EXPECT_EQ(kopierenAufNull(regie), "4/1");
        EXPECT_EQ(daten->belege(), QList<int>({4, masterNr}));
    }
    for (auto befehl : {&TfrmRegie::Kopieren, &TfrmRegie::Loeschen}) {
        ModalForms formulare;
        ScriptedDialogs dialoge;
        dialoge.answerMessage(QStringLiteral("keine gültige Belegnummer"), ui::ModalResult::Ok);
        formulare.whenShown<NummernDialog>([](NummernDialog &dialog) {
            dialog.Edit2->setText(QStringLiteral("7x"));
            dialog.OKBtn->click();
            dialog.CancelBtn->click();
        });
        (regie.*befehl)();
        EXPECT_TRUE(dialoge.allAnswered());
        EXPECT_EQ(daten->belege(), QList<int>({4, masterNr}));
        EXPECT_EQ(daten->positionen(4), QList<int>({1, 2, 3}));
    }
    daten->parameter(QStringLiteral("VorschlagNr_11"), 7);
    ModalForms formulare;
    QString vorgeschlagen;
    QString status;
    nummernAntworten(formulare, {}, {}, &vorgeschlagen);
    eingabeSchliessen(formulare, &status);
    regie.Kopieren();
    EXPECT_EQ(vorgeschlagen, "4/7");
    EXPECT_EQ(status, "BelegNr.: 7");
    EXPECT_EQ(daten->positionen(7), QList<int>({1, 2, 3}));
    EXPECT_EQ(daten->position(7, 1, QStringLiteral("F47_2_1")), "1.000,00");
    EXPECT_EQ(daten->kopf(7, QStringLiteral("F2_1")), "Kunde 4");
    EXPECT_EQ(daten->kopf(7, QStringLiteral("Positionen")), "3");
    EXPECT_EQ(daten->wert(QStringLiteral("SELECT \"DATUM\" FROM \"S_IMPEIN\" WHERE \"BELEGNR\" = 7")).toDate(),
              QDate::currentDate());
    EXPECT_EQ(daten->vorschlag(), 8);
}

// Positionen is recounted for every declaration as the register opens, and
// editing a declaration stores its count again.
TEST_P(RegieImportTest, PositionenIsRecountedOnOpeningAndAfterEditing)
{
    daten->anmeldung(4, QStringLiteral("Kunde"), 2);
    daten->kopfSetzen(4, {{QStringLiteral("Positionen"), QStringLiteral("9")}});
    TfrmRegieImport regie;
    regie.show();
    EXPECT_EQ(daten->kopf(4, QStringLiteral("Positionen")), "2");
    daten->kopfSetzen(4, {{QStringLiteral("Positionen"), QStringLiteral("9")}});
    regie.kopf().refresh();
    ASSERT_TRUE(regie.kopf().findKey({4}));
    ModalForms formulare;
    eingabeSchliessen(formulare);
    regie.Bearbeiten();
    EXPECT_EQ(daten->kopf(4, QStringLiteral("Positionen")), "2");
}

// "&Suchen" over "BelegNr." (the whole number) and
// "Versender" (box 2 line 1 by its start, in any case); typed text is a
// literal, so an apostrophe finds the name that has it and never fails.
TEST_P(RegieImportTest, SearchFindsByNumberAndBySendersStart)
{
    daten->anmeldung(12, QStringLiteral("O'Neil Logistics"));
    daten->anmeldung(120, QStringLiteral("Oberhuber"));
    daten->anmeldung(5, QStringLiteral("Müller"));
    TfrmRegieImport regie;
    regie.show();
    struct Fall
    {
        int kriterium;
        const char *text;
        int treffer;
        int danach;   // the declaration current after "Übernehmen"
    };
    const Fall faelle[] = {
        {0, "12", 1, 12}, {0, "1'2", 0, 0}, {1, "o'n", 1, 12}, {1, "OBER", 1, 120}, {1, "o", 2, 12}, {1, "'", 0, 0},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.text);
        ModalForms formulare;
        int gefunden = -1;
        formulare.whenShown<TfrmSuche>([&](TfrmSuche &dialog) {
            EXPECT_EQ(dialog.RadioGroup1->items(), QStringList({"BelegNr.", "Versender"}));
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
}

} // namespace

SPEICHER_TESTS(RegieImportTest);

} // namespace einfuhr
