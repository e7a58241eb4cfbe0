#include "Upsdaten.h"
#include "support/ModalForms.h"
#include "support/Registerhilfen.h"
#include "support/Nummerndialog.h"
#include "support/ScriptedDialogs.h"

#include "common/register/Belegformular.h"
#include "common/register/NummernDialog.h"
#include "common/dienste/Programmzustand.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/StatusBar.h"
#include "transport/TfrmRegieUPS.h"

#include <QAction>
#include <QDate>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <gtest/gtest.h>

namespace regieups {

const QString heute = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));

using RegieUPSTest = UpsTest;

// A fresh store gets the master record dated "1"; alone, it is listed with
// the editing commands off, and closing leaves its number as the current one.
TEST_P(RegieUPSTest, TheMasterAloneIsListedWithTheEditingCommandsOff)
{
    masterAlleinGelistet<TfrmRegieUPS>(*daten, upsMaster, QStringLiteral("Regiezentrum: UPS - Frachtbrief"),
                                       QStringLiteral("1"),
                                       [](TfrmRegie &regie) { EXPECT_FALSE(regie.kopf().hasRange()); });
}

// "&Neu" makes the master's copy under the number, dated today as text, and
// hides the master again: also after "&Löschen", which leaves it a row of
// the list, and after a number of 2000000000 that makes nothing.
TEST_P(RegieUPSTest, NewHidesTheMasterAgainDeleteLeavesItListed)
{
    daten->frachtbrief(upsMaster, {}, {{QStringLiteral("U1_5"), QStringLiteral("Kandrel GmbH")}});
    daten->vorschlagSetzen(0);
    TfrmRegieUPS regie(daten->datenbank);
    regie.show();
    ASSERT_FALSE(bearbeitbar(regie));
    EXPECT_EQ(neuAnlegen(regie, {"proposal 0", 0, QString(), 1, nullptr, 2}).status, "BelegNr: 1");
    EXPECT_EQ(daten->feld(1, QStringLiteral("Datum")), heute);
    EXPECT_EQ(daten->feld(1, QStringLiteral("U1_5")), "Kandrel GmbH");
    EXPECT_EQ(daten->feld(upsMaster, QStringLiteral("Datum")), "1");
    EXPECT_EQ(daten->vorschlag(), 2);
    EXPECT_EQ(listenNummern(regie), QList<int>({1}));
    EXPECT_TRUE(bearbeitbar(regie));

    daten->frachtbrief(5, QStringLiteral("Fünf"));
    daten->frachtbrief(6, QStringLiteral("Sechs"));
    regie.kopf().refresh();
    ASSERT_TRUE(regie.kopf().findKey({5}));
    {
        ModalForms formulare;
        nummernAntworten(formulare, QStringLiteral("5"), QStringLiteral("5"));
        regie.Loeschen();
    }
    EXPECT_EQ(listenNummern(regie), QList<int>({1, 6, upsMaster})) << "the master listed until the next \"&Neu\"";
    {
        ScriptedDialogs dialoge;
        dialoge.answerInput(QStringLiteral("Übernehmen oder Ändern"), QStringLiteral("2000000001"));
        regie.Neu();
    }
    EXPECT_EQ(daten->belege(), QList<int>({1, 6, upsMaster}));
    EXPECT_EQ(listenNummern(regie), QList<int>({1, 6}));

    EXPECT_EQ(masterformStatus(regie), "Master-Formular");
    EXPECT_EQ(listenNummern(regie), QList<int>({1, 6, upsMaster})) << "so after \"&Master-Form\"";
}

// Numbers below 1 are refused with the rule's message, as is text that is
// no whole number; nothing is written. A waybill numbered 0 that another
// program wrote lies outside the list.
TEST_P(RegieUPSTest, BadNumbersMakeNothing)
{
    daten->frachtbrief(3, QStringLiteral("Drei"));
    struct Fall
    {
        const char *eingabe;
        const char *meldung;
    };
    const Fall faelle[] = {
        {"0", "Belegnummern kleiner als 1 sind nicht erlaubt !"},
        {"-4", "Belegnummern kleiner als 1 sind nicht erlaubt !"},
        {"4a", "'4a' ist kein gültiger Integerwert"},
        // The key range hides the master: its number is none the list
        // holds, and that past it none to make; neither says a word.
        {"2000000000", nullptr},
        {"2000000001", nullptr},
    };
    TfrmRegieUPS regie(daten->datenbank);
    regie.show();
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.eingabe);
        ScriptedDialogs dialoge;
        dialoge.answerInput(QStringLiteral("Übernehmen oder Ändern"), QString::fromLatin1(fall.eingabe));
        if (fall.meldung)
            dialoge.answerMessage(QString::fromUtf8(fall.meldung), ui::ModalResult::Ok);
        regie.Neu();
        EXPECT_EQ(daten->belege(), QList<int>({3, upsMaster}));
        EXPECT_EQ(listenNummern(regie), QList<int>({3}));
    }

    // The copy and delete dialogs keep their say on text: they stay open.
    for (void (TfrmRegie::*befehl)() : {&TfrmRegie::Kopieren, &TfrmRegie::Loeschen}) {
        ScriptedDialogs dialoge;
        ModalForms formulare;
        dialoge.answerMessage(QStringLiteral("keine gültige Belegnummer"), ui::ModalResult::Ok);
        formulare.whenShown<NummernDialog>([](NummernDialog &dialog) {
            dialog.Edit2->setText(QStringLiteral("sieben"));
            dialog.OKBtn->click();
            EXPECT_TRUE(dialog.isVisible());
            dialog.CancelBtn->click();
        });
        (regie.*befehl)();
        EXPECT_EQ(daten->belege(), QList<int>({3, upsMaster}));
    }

    daten->frachtbrief(0, QStringLiteral("Null"));
    TfrmRegieUPS neu(daten->datenbank);
    neu.show();
    EXPECT_EQ(listenNummern(neu), QList<int>({3}));
}

// "&Kopieren" probes from VorschlagNr_22 as stored and copies every field
// of the source, dated today as text, then opens the copy.
TEST_P(RegieUPSTest, CopyProbesFromTheStoredProposalAndDatesToday)
{
    daten->frachtbrief(4, QStringLiteral("Vier"), {{QStringLiteral("U5_2"), QStringLiteral("J")},
                                                  {QStringLiteral("U6_2"), 12.5},
                                                  {QStringLiteral("U7_2"), 2}});
    daten->frachtbrief(7, QStringLiteral("Sieben"));
    daten->vorschlagSetzen(7);
    TfrmRegieUPS regie(daten->datenbank);
    regie.show();
    ASSERT_TRUE(regie.kopf().findKey({4}));
    EXPECT_EQ(kopierenNach(regie, 8), "BelegNr: 8");
    EXPECT_EQ(daten->vorschlag(), 9);
    EXPECT_EQ(daten->feld(8, QStringLiteral("Datum")), heute);
    EXPECT_EQ(daten->feld(8, QStringLiteral("U2_5")), "Vier");
    EXPECT_EQ(daten->feld(8, QStringLiteral("U5_2")), "J");
    EXPECT_DOUBLE_EQ(daten->wert(QStringLiteral("SELECT \"U6_2\" FROM \"B_UPS\" WHERE \"BelegNr\" = 8")).toDouble(),
                     12.5);
    EXPECT_EQ(daten->feld(8, QStringLiteral("U7_2")), "2");
    EXPECT_EQ(listenNummern(regie), QList<int>({4, 7, 8}));
}

// A new or copied waybill the store refuses: the clerk reads why, nothing
// of it stays and no entry form opens.
TEST_P(RegieUPSTest, AFailedNewOrCopyLeavesNothingAndOpensNothing)
{
    daten->frachtbrief(4, QStringLiteral("Vier"));
    daten->vorschlagSetzen(9);
    daten->anlegenVerweigern(9);
    TfrmRegieUPS regie(daten->datenbank);
    regie.show();
    neuVerweigert(regie, QStringLiteral("Frachtbrief abgelehnt"), 9);
    daten->vorschlagSetzen(9);
    ASSERT_TRUE(regie.kopf().findKey({4}));
    kopierenVerweigert(regie, QStringLiteral("Frachtbrief abgelehnt"), 9);
    EXPECT_EQ(daten->belege(), QList<int>({4, upsMaster}));
    EXPECT_EQ(listenNummern(regie), QList<int>({4}));
    EXPECT_EQ(regie.kopf().state(), db::DatasetState::Browse);
}

// "&Suchen" finds by number and by the consignee's first letters in any
// case, inside the key range; the chosen waybill stays current.
TEST_P(RegieUPSTest, SearchByNumberOrConsignee)
{
    daten->frachtbrief(12, QStringLiteral("Müller Logistik"));
    daten->frachtbrief(120, QStringLiteral("Müllerei"));
    daten->frachtbrief(121, QStringLiteral("O'Brien"));
    const QList<Suchfall> faelle{
        {0, QStringLiteral("12"), {12}},
        {1, QStringLiteral("MÜLLER"), {12, 120}},
        {1, QStringLiteral("o'b"), {121}},
    };
    TfrmRegieUPS regie(daten->datenbank);
    regie.show();
    suchfaellePruefen(regie, faelle, {QStringLiteral("BelegNr."), QStringLiteral("Empfänger")}, {12, 120, 121});
}

// BelegBearbeitenUPS opens a waybill of another subsystem's making without
// the register: the key range stays off, AktuelleBelegNr stays as it was,
// nothing is added; an unknown number opens nothing.
TEST_P(RegieUPSTest, BelegBearbeitenUPSOpensTheWaybillAlone)
{
    daten->frachtbrief(12, QStringLiteral("Zwölf"));
    EXPECT_EQ(belegBearbeitenStatus(BelegBearbeitenUPS, 12, 13), "BelegNr: 12");
    EXPECT_EQ(daten->belege(), QList<int>({12, upsMaster}));
}

SPEICHER_TESTS(RegieUPSTest);

} // namespace regieups
