#include "Eur1daten.h"
#include "support/Registerhilfen.h"

#include "preference/TfrmRegieEUR1.h"

namespace regieeur1 {

using RegieEUR1Test = Eur1Test;

// A new store gets the master record once; it is listed as the last row
// beside the certificates, under the register's own caption and columns.
TEST_P(RegieEUR1Test, TheMasterIsMadeOnceAndListedLast)
{
    zweimalOeffnen<TfrmRegieEUR1>(daten->datenbank,
                          [](TfrmRegie &regie) { EXPECT_EQ(regie.windowTitle(), "Regiezentrum: EUR. 1"); });
    EXPECT_EQ(daten->belege(), QList<int>({masterNr}));
    EXPECT_EQ(daten->wert(QStringLiteral("SELECT \"Datum\" FROM \"EUR1\"")).toDate(), QDate::currentDate());

    daten->bescheinigung(4, QStringLiteral("Kunde"));
    TfrmRegieEUR1 regie(daten->datenbank);
    regie.show();
    EXPECT_FALSE(regie.kopf().filtered());
    EXPECT_FALSE(regie.kopf().hasRange());
    EXPECT_EQ(letzteNummer(regie), masterNr);
    EXPECT_EQ(spaltentitel(regie),
              QStringList({QStringLiteral("BelegNr."), QStringLiteral("Datum"), QStringLiteral("Empfänger")}));
}

// "&Neu" draws from VorschlagNr_3 (below 1 counts as 1) past the numbers
// taken, stores the next one at once and opens the master's copy dated
// today; an existing number is refused.
TEST_P(RegieEUR1Test, NewDrawsFromVorschlagNr3)
{
    for (const NeuFall &fall : neuFaelle) {
        SCOPED_TRACE(fall.name);
        daten->neuVorbereiten(QStringLiteral("we1_1"), fall.gespeichert);
        TfrmRegieEUR1 regie(daten->datenbank);
        const Angelegt angelegt = neuAnlegen(regie, fall);
        EXPECT_EQ(daten->vorschlag(), fall.vorschlagDanach);
        if (fall.angelegt) {
            EXPECT_EQ(angelegt.status, QStringLiteral("BelegNr. : %1").arg(fall.angelegt));
            EXPECT_EQ(daten->feld(fall.angelegt, QStringLiteral("we1_1")), "Vorlage");
            EXPECT_EQ(daten->datumVon(fall.angelegt), QDate::currentDate());
        } else {
            EXPECT_EQ(daten->belege(), QList<int>({3, 4, masterNr}));
        }
    }
}

// The proposal counter is the one the transit notices share: whatever
// advanced it, the certificate takes the next number from it.
TEST_P(RegieEUR1Test, TheSharedCounterGivesTheNextNumber)
{
    daten->parameter(QStringLiteral("VorschlagNr_3"), 41);
    TfrmRegieEUR1 regie(daten->datenbank);
    ScriptedDialogs dialoge;
    ModalForms formulare;
    dialoge.acceptInput(QStringLiteral("Übernehmen oder Ändern"));
    eingabeSchliessen(formulare);
    regie.Neu();
    EXPECT_EQ(daten->belege(), QList<int>({41, masterNr}));
    EXPECT_EQ(daten->vorschlag(), 42);
}

TEST_P(RegieEUR1Test, TheMasterFormReadsItsOwnStatus)
{
    daten->bescheinigung(4, QStringLiteral("Kunde"));
    TfrmRegieEUR1 regie(daten->datenbank);
    EXPECT_EQ(masterformStatus(regie), "BelegNr. : Master-Formular");
}

// "&Kopieren" probes from VorschlagNr_3 (0 proposes the first free number
// from 1) and copies every field under the new number, dated today.
TEST_P(RegieEUR1Test, CopyTakesEveryFieldAndProbesFromTheStoredProposal)
{
    daten->bescheinigung(4, QStringLiteral("Kunde 4"),
                         {{QStringLiteral("Eintrag25_3"), QStringLiteral("RE 25")},
                          {QStringLiteral("We14_11"), QStringLiteral("Nachweis 9")}});
    TfrmRegieEUR1 regie(daten->datenbank);
    ASSERT_TRUE(regie.kopf().findKey({4}));
    daten->parameter(QStringLiteral("VorschlagNr_3"), 0);
    EXPECT_EQ(kopierenAufNull(regie), "4/1");
    EXPECT_EQ(daten->belege(), QList<int>({4, masterNr}));
    daten->parameter(QStringLiteral("VorschlagNr_3"), 7);
    EXPECT_EQ(kopieren(regie), "BelegNr. : 7");
    EXPECT_EQ(daten->feld(7, QStringLiteral("we3_1")), "Kunde 4");
    EXPECT_EQ(daten->feld(7, QStringLiteral("Eintrag25_3")), "RE 25");
    EXPECT_EQ(daten->feld(7, QStringLiteral("We14_11")), "Nachweis 9");
    EXPECT_EQ(daten->datumVon(7), QDate::currentDate());
    EXPECT_EQ(daten->vorschlag(), 8);
}

// The incremental search follows each keystroke: by number to the first
// certificate at or above it, by name through iName to the nearest
// consignee in any case; afterwards the list is in number order again, so
// "&Neu" and the others find by number. OK on the master says it is not
// shown.
TEST_P(RegieEUR1Test, IncrementalSearchByNumberAndByName)
{
    daten->bescheinigung(5, QStringLiteral("Müller"));
    daten->bescheinigung(12, QStringLiteral("O'Neil Logistics"));
    daten->bescheinigung(20, QStringLiteral("Oberhuber"));
    TfrmRegieEUR1 regie(daten->datenbank);
    regie.show();
    struct Fall
    {
        bool nachName;
        QStringList tasten;   // the edit's text after each keystroke
        QList<int> staende;   // the certificate current after each
        const char *meldung;  // after OK; nullptr: none
    };
    const Fall faelle[] = {
        {false, {"1", "13"}, {5, 20}, nullptr},
        {false, {"6"}, {12}, nullptr},
        {true, {"o", "o'", "o'n"}, {12, 12, 12}, nullptr},
        {true, {"ob"}, {20}, nullptr},
        {true, {"OBE"}, {20}, nullptr},
        {true, {"mü"}, {5}, nullptr},
        {false, {"1999999999"}, {masterNr}, "Masterformular wird nicht angezeigt !"},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.tasten.join(u' ').toStdString());
        ScriptedDialogs dialoge;
        if (fall.meldung)
            dialoge.answerMessage(QString::fromUtf8(fall.meldung), ui::ModalResult::Ok);
        const Schrittsuche suche = schrittweiseSuchen(regie, fall.nachName, fall.tasten);
        EXPECT_TRUE(suche.listeDesRegisters) << "it shows the register's list";
        EXPECT_EQ(suche.staende, fall.staende);
        EXPECT_EQ(suche.listenIndex, fall.nachName ? "iName" : "");
        EXPECT_EQ(regie.kopf().indexName(), "") << "back in number order";
        EXPECT_EQ(regie.kopf().field(0).asInteger(), fall.staende.last());
        EXPECT_TRUE(dialoge.allAnswered());
    }
}

// BelegBearbeitenEUR1 opens an existing certificate without showing the
// register; a missing number opens nothing.
TEST_P(RegieEUR1Test, BelegBearbeitenOpensAnExistingNumberOnly)
{
    daten->bescheinigung(4, QStringLiteral("Kunde"));
    {
        ModalForms formulare;
        QString status;
        QString empfaenger;
        formulare.whenShown<Belegformular>([&](Belegformular &form) {
            status = form.statusBar()->panelText(1);
            empfaenger = qobject_cast<QLineEdit *>(form.steuerelement(QStringLiteral("DBEdit6")))->text();
            EXPECT_FALSE(form.parentWidget()->isVisible());
            form.setModalResult(ui::ModalResult::Cancel);
        });
        BelegBearbeitenEUR1(4);
        EXPECT_EQ(status, "BelegNr. : 4");
        EXPECT_EQ(empfaenger, "Kunde");
    }
    ModalForms formulare;
    formulare.failIfShown<Belegformular>();
    BelegBearbeitenEUR1(99);
    EXPECT_EQ(daten->belege(), QList<int>({4, masterNr}));
}

SPEICHER_TESTS(RegieEUR1Test);

} // namespace regieeur1
