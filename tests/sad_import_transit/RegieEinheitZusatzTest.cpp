#include "Zusatzblattdaten.h"
#include "support/ModalForms.h"
#include "support/Nummerndialog.h"
#include "support/Registerhilfen.h"
#include "support/Schreibsperre.h"
#include "support/ScriptedDialogs.h"

#include "common/register/Belegformular.h"
#include "common/dienste/RadioGroup.h"
#include "common/dienste/TSR_dbGrid.h"
#include "common/dienste/TfrmSuche.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/StatusBar.h"
#include "sad_import_transit/TFormRegieEinheitZusatz.h"

namespace regieeinheitzusatz {

constexpr int masterNr = Zusatzblattdaten::master;

class RegieEinheitZusatzTest : public ZusatzblattTest
{
};

// A new store gets the master record once, an ordinary row listed last
// under the register's caption and columns; closing on it alone leaves no
// placeholder sheet behind.
TEST_P(RegieEinheitZusatzTest, TheMasterIsMadeOnceAndListedLast)
{
    for (int mal = 0; mal < 2; ++mal) {
        TFormRegieEinheitZusatz regie(daten->datenbank);
        regie.show();
        EXPECT_EQ(regie.windowTitle(), "Regiezentrum: Zusatzblatt zum Einheitspapier für die Abfertigung von Waren");
        regie.setModalResult(ui::ModalResult::Cancel);
    }
    EXPECT_EQ(daten->belege(), QList<int>({masterNr}));
    EXPECT_EQ(daten->feld(masterNr, QStringLiteral("Datum")).toDate(), QDate::currentDate());

    daten->blatt(4);
    TFormRegieEinheitZusatz regie(daten->datenbank);
    regie.show();
    EXPECT_FALSE(regie.kopf().filtered());
    EXPECT_FALSE(regie.kopf().hasRange());
    regie.kopf().last();
    EXPECT_EQ(regie.kopf().field(0).asInteger(), masterNr);
    QStringList titel;
    for (const ui::GridColumn &spalte : regie.dbgrRegie->columns())
        titel << spalte.fieldName;
    EXPECT_EQ(titel, QStringList({"BelegNr", "Datum"}));
}

// "&Neu" draws from Vorschlag_EinheitZusatz (below 1 counts as 1) past the
// numbers taken and opens the master's copy dated today; "&Kopieren" probes
// from the proposal as stored and copies every field.
TEST_P(RegieEinheitZusatzTest, NewAndCopyDrawFromVorschlagEinheitZusatz)
{
    daten->blatt(1, {{QStringLiteral("F4_1"), QStringLiteral("Eins")}});
    daten->blatt(masterNr, {{QStringLiteral("F15_1"), QStringLiteral("Hamburg-Hafen")},
                            {QStringLiteral("F0_1"), true}});
    daten->parameter(QStringLiteral("Vorschlag_EinheitZusatz"), 0);
    TFormRegieEinheitZusatz regie(daten->datenbank);
    {
        ScriptedDialogs dialoge;
        ModalForms formulare;
        dialoge.acceptInput(QStringLiteral("Übernehmen oder Ändern"));
        QString status;
        eingabeSchliessen(formulare, &status);
        regie.Neu();
        EXPECT_EQ(status, "BelegNr: 2");
    }
    EXPECT_EQ(daten->vorschlag(), 3);
    EXPECT_EQ(daten->feld(2, QStringLiteral("F15_1")).toString(), "Hamburg-Hafen");
    EXPECT_TRUE(daten->feld(2, QStringLiteral("F0_1")).toBool());
    EXPECT_EQ(daten->feld(2, QStringLiteral("Datum")).toDate(), QDate::currentDate());
    {
        ScriptedDialogs dialoge;
        ModalForms formulare;
        dialoge.answerInput(QStringLiteral("Übernehmen oder Ändern"), QStringLiteral("1"));
        dialoge.answerMessage(QStringLiteral("Belegnummer existiert bereits !"), ui::ModalResult::Ok);
        regie.Neu();
    }

    ASSERT_TRUE(regie.kopf().findKey({1}));
    daten->parameter(QStringLiteral("Vorschlag_EinheitZusatz"), 0);
    EXPECT_EQ(kopierenAufNull(regie), "1/3");
    daten->parameter(QStringLiteral("Vorschlag_EinheitZusatz"), 7);
    ModalForms formulare;
    QString status;
    nummernAntworten(formulare, {}, {});
    eingabeSchliessen(formulare, &status);
    regie.Kopieren();
    EXPECT_EQ(status, "BelegNr: 7");
    EXPECT_EQ(daten->feld(7, QStringLiteral("F4_1")).toString(), "Eins");
    EXPECT_EQ(daten->feld(7, QStringLiteral("Datum")).toDate(), QDate::currentDate());
    EXPECT_EQ(daten->belege(), QList<int>({1, 2, 7, masterNr}));
}

// A copy the store refuses is reported, leaves nothing behind and opens no
// entry form (not even on the sheet that was current).
TEST_P(RegieEinheitZusatzTest, AFailedCopyIsReportedAndOpensNothing)
{
    daten->blatt(1, {{QStringLiteral("F4_1"), QStringLiteral("Eins")}});
    schreibenAblehnen(*daten, GetParam(), QStringLiteral("EinZus"), QStringLiteral("INSERT"),
                      QStringLiteral("NEW.\"BelegNr\" = 7"), QStringLiteral("Nummer gesperrt"));
    daten->parameter(QStringLiteral("Vorschlag_EinheitZusatz"), 7);
    TFormRegieEinheitZusatz regie(daten->datenbank);
    ASSERT_TRUE(regie.kopf().findKey({1}));
    ModalForms formulare;
    ScriptedDialogs dialoge;
    nummernAntworten(formulare, {}, {});
    dialoge.answerMessage(QStringLiteral("Nummer gesperrt"), ui::ModalResult::Ok);
    dialoge.answerMessage(QStringLiteral("Der Beleg 1 konnte nicht nach 7 kopiert werden."), ui::ModalResult::Ok);
    regie.Kopieren();
    EXPECT_TRUE(dialoge.allAnswered());
    EXPECT_EQ(daten->belege(), QList<int>({1, masterNr}));
}

// Deleting 5..9 when 5, 7 and 20 exist takes 5 and 7.
TEST_P(RegieEinheitZusatzTest, DeleteTakesTheRange)
{
    for (int nummer : {5, 7, 20})
        daten->blatt(nummer);
    TFormRegieEinheitZusatz regie(daten->datenbank);
    ASSERT_TRUE(regie.kopf().findKey({5}));
    ModalForms formulare;
    nummernAntworten(formulare, QStringLiteral("5"), QStringLiteral("9"));
    regie.Loeschen();
    EXPECT_EQ(daten->belege(), QList<int>({20, masterNr}));
}

// The sheet has no consignee: the search offers the number alone, cut to
// its first 11 characters.
TEST_P(RegieEinheitZusatzTest, TheSearchOffersTheNumberAlone)
{
    for (int nummer : {5, 12})
        daten->blatt(nummer);
    TFormRegieEinheitZusatz regie(daten->datenbank);
    regie.show();
    ModalForms formulare;
    formulare.whenShown<TfrmSuche>([&](TfrmSuche &dialog) {
        EXPECT_EQ(dialog.RadioGroup1->items(), QStringList({"BelegNr."}));
        dialog.RadioGroup1->setItemIndex(0);
        dialog.Edit1->setText(QStringLiteral("12"));
        dialog.SpeedButton3->click();
        EXPECT_EQ(regie.kopf().recordCount(), 1);
        dialog.SpeedButton1->click();
    });
    regie.Suchen();
    EXPECT_FALSE(regie.kopf().filtered());
    EXPECT_EQ(regie.kopf().field(0).asInteger(), 12);
}

// The logistics hub writes a bare sheet: the number and the date typed as
// text; the register opens it like any other.
TEST_P(RegieEinheitZusatzTest, ABareSheetOfTheLogisticsHubOpens)
{
    TFormRegieEinheitZusatz regie(daten->datenbank);
    db::Table &kopf = regie.kopf();
    kopf.append();
    kopf.fieldByName(QStringLiteral("BelegNr")).setAsInteger(4711);
    kopf.fieldByName(QStringLiteral("Datum")).setAsString(QStringLiteral("02.05.2024"));
    kopf.post();
    EXPECT_EQ(daten->feld(4711, QStringLiteral("Datum")).toDate(), QDate(2024, 5, 2));
    EXPECT_EQ(daten->feld(4711, QStringLiteral("F15_1")).toString(), "");
    ModalForms formulare;
    QString status;
    eingabeSchliessen(formulare, &status);
    ASSERT_TRUE(kopf.findKey({4711}));
    regie.bbtAendern->click();
    EXPECT_EQ(status, "BelegNr: 4711");
}

// "&Master-Form" shows the master alone in panel 1.
TEST_P(RegieEinheitZusatzTest, TheMasterFormReadsMasterFormular)
{
    daten->blatt(3);
    TFormRegieEinheitZusatz regie(daten->datenbank);
    regie.show();
    ModalForms formulare;
    QString status;
    eingabeSchliessen(formulare, &status);
    regie.MasterForm();
    EXPECT_EQ(status, "Master-Formular");
}

SPEICHER_TESTS(RegieEinheitZusatzTest);

} // namespace regieeinheitzusatz
