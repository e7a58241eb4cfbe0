#include "EurMeddaten.h"
#include "support/Registerhilfen.h"

#include "common/dienste/Parameter.h"
#include "platform/ui/DataControls.h"
#include "preference/TfrmRegieEur_Med.h"

#include <QApplication>
#include <QKeyEvent>

namespace regieeurmed {

using RegieEurMedTest = EurMedTest;

// A new store gets the master record once; it is listed as the last row,
// under the register's caption and columns.
TEST_P(RegieEurMedTest, TheMasterIsMadeOnceAndListedLast)
{
    zweimalOeffnen<TfrmRegieEur_Med>(daten->datenbank, [](TfrmRegie &regie) {
        EXPECT_EQ(regie.windowTitle(), "Regiezentrum: EUR-MED");
        EXPECT_FALSE(regie.kopf().filtered());
        EXPECT_FALSE(regie.kopf().hasRange());
    });
    EXPECT_EQ(daten->belege(), QList<int>({masterNr}));
    EXPECT_EQ(daten->wert(QStringLiteral("SELECT \"Datum\" FROM \"EUR_Med\"")).toDate(), QDate::currentDate());

    daten->bescheinigung(4, QStringLiteral("Kunde"));
    TfrmRegieEur_Med regie(daten->datenbank);
    regie.show();
    EXPECT_EQ(letzteNummer(regie), masterNr);
    EXPECT_EQ(spaltentitel(regie),
              QStringList({QStringLiteral("BelegNr."), QStringLiteral("Datum"), QStringLiteral("Empfänger")}));
}

// "&Neu" draws from Vorschlag_EURMED (below 1 counts as 1) past the numbers
// taken, stores the next one at once and opens the master's copy dated
// today as "EUR. Med"; the EUR.1's counter is never touched.
TEST_P(RegieEurMedTest, NewDrawsFromItsOwnProposal)
{
    for (const NeuFall &fall : neuFaelle) {
        SCOPED_TRACE(fall.name);
        daten->neuVorbereiten(QStringLiteral("we1_1"), fall.gespeichert);
        daten->setzen(masterNr, QStringLiteral("we7_3"), true);
        daten->parameter(QStringLiteral("VorschlagNr_3"), 41);
        TfrmRegieEur_Med regie(daten->datenbank);
        const Angelegt angelegt = neuAnlegen(regie, fall);
        EXPECT_EQ(daten->vorschlag(), fall.vorschlagDanach);
        EXPECT_EQ(daten->wert(QStringLiteral("SELECT \"VorschlagNr_3\" FROM \"S_PARAME\"")).toInt(), 41);
        if (fall.angelegt) {
            EXPECT_EQ(angelegt.status, QStringLiteral("BelegNr. : %1").arg(fall.angelegt));
            EXPECT_EQ(angelegt.titel, "EUR. Med");
            EXPECT_EQ(daten->feld(fall.angelegt, QStringLiteral("we1_1")), "Vorlage");
            EXPECT_TRUE(daten->angekreuzt(fall.angelegt, QStringLiteral("we7_3")));
            EXPECT_EQ(daten->datumVon(fall.angelegt), QDate::currentDate());
        } else {
            EXPECT_EQ(daten->belege(), QList<int>({3, 4, masterNr}));
        }
    }
}

TEST_P(RegieEurMedTest, TheMasterFormReadsItsOwnStatus)
{
    daten->bescheinigung(4, QStringLiteral("Kunde"));
    TfrmRegieEur_Med regie(daten->datenbank);
    EXPECT_EQ(masterformStatus(regie), "BelegNr. : Master-Formular");
}

// "&Kopieren" probes from Vorschlag_EURMED (0 proposes the first free number
// from 1) and copies every field under the new number, the
// fields no form shows and the ticks included, dated today.
TEST_P(RegieEurMedTest, CopyTakesEveryFieldAndProbesFromTheStoredProposal)
{
    daten->bescheinigung(4, QStringLiteral("Kunde 4"),
                         {{QStringLiteral("Eintrag25_3"), QStringLiteral("RE 25")},
                          {QStringLiteral("We11_8"), QStringLiteral("verborgen")},
                          {QStringLiteral("We14_11"), QStringLiteral("Nachweis 11")},
                          {QStringLiteral("we7_2"), QStringLiteral("CH")}});
    daten->setzen(4, QStringLiteral("we7_1"), true);
    daten->setzen(4, QStringLiteral("we7_3"), false);
    TfrmRegieEur_Med regie(daten->datenbank);
    ASSERT_TRUE(regie.kopf().findKey({4}));
    daten->parameter(QStringLiteral("Vorschlag_EURMED"), 0);
    EXPECT_EQ(kopierenAufNull(regie), "4/1");
    EXPECT_EQ(daten->belege(), QList<int>({4, masterNr}));
    daten->parameter(QStringLiteral("Vorschlag_EURMED"), 7);
    EXPECT_EQ(kopieren(regie), "BelegNr. : 7");
    for (const char *feld : {"we3_1", "Eintrag25_3", "We11_8", "We14_11", "we7_1", "we7_2", "we7_3"})
        EXPECT_EQ(daten->feld(7, QString::fromLatin1(feld)), daten->feld(4, QString::fromLatin1(feld))) << feld;
    EXPECT_TRUE(daten->angekreuzt(7, QStringLiteral("we7_1")));
    EXPECT_EQ(daten->datumVon(7), QDate::currentDate());
    EXPECT_EQ(daten->vorschlag(), 8);
}

// The incremental search follows each keystroke: by number to the first
// certificate at or above it, by name through iName to the nearest
// consignee in any case; a text that is no whole number is refused with a
// message while the dialog stays open and the list where it was.
// Afterwards the list is in number order again; OK on the master says it
// is not shown.
TEST_P(RegieEurMedTest, IncrementalSearchByNumberAndByName)
{
    daten->bescheinigung(5, QStringLiteral("Müller"));
    daten->bescheinigung(12, QStringLiteral("O'Neil Logistics"));
    daten->bescheinigung(20, QStringLiteral("Oberhuber"));
    TfrmRegieEur_Med regie(daten->datenbank);
    regie.show();
    const char *keineZahl = "\"1a\" ist keine gültige Belegnummer.";
    struct Fall
    {
        bool nachName;
        QStringList tasten;   // the edit's text after each keystroke
        QList<int> staende;   // the certificate current after each
        const char *meldung;  // a message on the way or after OK; nullptr: none
    };
    const Fall faelle[] = {
        {false, {"1", "13"}, {5, 20}, nullptr},
        {false, {"1", "1a"}, {5, 5}, keineZahl},
        {true, {"o", "o'", "o'n"}, {12, 12, 12}, nullptr},
        {true, {"OBE"}, {20}, nullptr},
        {true, {"mü"}, {5}, nullptr},
        {true, {"1a"}, {5}, nullptr},
        {false, {"1999999999"}, {masterNr}, "Masterformular wird nicht angezeigt !"},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.tasten.join(u' ').toStdString());
        ScriptedDialogs dialoge;
        if (fall.meldung)
            dialoge.answerMessage(QString::fromUtf8(fall.meldung), ui::ModalResult::Ok);
        const Schrittsuche suche = schrittweiseSuchen(regie, fall.nachName, fall.tasten);
        EXPECT_TRUE(suche.offen);
        EXPECT_EQ(suche.staende, fall.staende);
        EXPECT_EQ(regie.kopf().indexName(), "") << "back in number order";
        EXPECT_EQ(regie.kopf().field(0).asInteger(), fall.staende.last());
        EXPECT_TRUE(dialoge.allAnswered());
        EXPECT_EQ(dialoge.shown().size(), fall.meldung ? 1u : 0u);
    }
}

// "&Parameter" edits Vorschlag_EURMED alone: the family has no switch, so
// the dialog shows no "Plausibilität".
TEST_P(RegieEurMedTest, TheParametersHaveNoSwitch)
{
    TfrmRegieEur_Med regie(daten->datenbank);
    ModalForms formulare;
    bool schalter = true;
    formulare.whenShown<TfrmParameter>([&](TfrmParameter &dialog) {
        schalter = dialog.DBCheckBox1->isVisibleTo(&dialog);
        dialog.DBEdit1->setFocus();
        dialog.DBEdit1->selectAll();
        for (QChar zeichen : QStringLiteral("77")) {
            QKeyEvent druck(QEvent::KeyPress, 0, Qt::NoModifier, QString(zeichen));
            QApplication::sendEvent(dialog.DBEdit1, &druck);
        }
        dialog.setModalResult(ui::ModalResult::Ok);
    });
    regie.Parameter();
    EXPECT_FALSE(schalter);
    EXPECT_EQ(daten->vorschlag(), 77);
}

SPEICHER_TESTS(RegieEurMedTest);

} // namespace regieeurmed
