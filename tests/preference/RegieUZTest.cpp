#include "Ursprungdaten.h"
#include "support/Registerhilfen.h"

#include "preference/TfrmRegieUZ.h"

#include <gtest/gtest.h>

namespace {

using RegieUZTest = UrsprungTest;

// The register lists number, date and consignee, the master record last and
// never hidden, even beside certificates.
TEST_P(RegieUZTest, ListsConsigneesWithTheMasterRecordLast)
{
    daten->zeugnis(3, QStringLiteral("Meyer AG"));
    daten->zeugnis(8, QStringLiteral("Schulz KG"));
    TfrmRegieUZ regie(daten->datenbank);
    regie.show();
    EXPECT_EQ(regie.windowTitle(), QStringLiteral("Regiezentrum: Ursprungszeugnis"));
    EXPECT_EQ(spaltentitel(regie),
              (QStringList{QStringLiteral("BelegNr."), QStringLiteral("Datum"), QStringLiteral("Empfänger")}));
    EXPECT_FALSE(regie.kopf().filtered());
    EXPECT_EQ(regie.kopf().recordCount(), 3);
    EXPECT_EQ(letzteNummer(regie), 2000000000);
}

// "&Neu" numbers from VorschlagNr_5 and copies the master record, fixed
// texts and back page included, dated today; the entry form shows the
// number. "&Kopieren" takes every field of the certificate along.
TEST_P(RegieUZTest, NewCopiesTheMasterAndCopyTakesEveryField)
{
    for (int n = 1; n <= 4; ++n)
        daten->zeugnis(n, QStringLiteral("E%1").arg(n), QStringLiteral("Zeile 1\r\nZeile 2"));
    daten->setzen(QStringLiteral("UPDATE \"S_PARAME\" SET \"VorschlagNr_5\" = 3"));
    {
        TfrmRegieUZ vorher(daten->datenbank);
    }
    daten->setzen(QStringLiteral("UPDATE \"URSPRUNG\" SET \"We1_1\" = 'Muster GmbH', \"We9\" = 'Vorgabe' "
                                 "WHERE \"Belegnr\" = 2000000000"));
    TfrmRegieUZ regie(daten->datenbank);
    regie.show();
    ScriptedDialogs dialoge;
    ModalForms formulare;
    QString status;
    dialoge.acceptInput(QStringLiteral("Übernehmen oder Ändern"));
    eingabeSchliessen(formulare, &status);
    regie.Neu();
    EXPECT_EQ(status, QStringLiteral("BelegNr: 5"));
    EXPECT_EQ(daten->feld(5, QStringLiteral("We1_1")), QStringLiteral("Muster GmbH"));
    EXPECT_EQ(daten->feld(5, QStringLiteral("We9")), QStringLiteral("Vorgabe"));
    EXPECT_EQ(daten->wert(QStringLiteral("SELECT \"Datum\" FROM \"URSPRUNG\" WHERE \"Belegnr\" = 5")).toDate(),
              QDate::currentDate());
    EXPECT_EQ(daten->vorschlag(), 6);

    ASSERT_TRUE(regie.kopf().findKey({2}));
    kopieren(regie);
    for (const char *feld : {"We2_1", "We3", "Eintrag1_1", "Eintrag4_1", "Eintrag4_2", "Nummer", "We9"})
        EXPECT_EQ(daten->feld(6, QString::fromLatin1(feld)), daten->feld(2, QString::fromLatin1(feld))) << feld;
    EXPECT_EQ(daten->wert(QStringLiteral("SELECT \"Datum\" FROM \"URSPRUNG\" WHERE \"Belegnr\" = 6")).toDate(),
              QDate::currentDate());
}

// By number: exactly that certificate; by consignee: every one whose name
// begins with the text, in any case.
TEST_P(RegieUZTest, SearchesByNumberAndConsignee)
{
    daten->zeugnis(12, QStringLiteral("Müller GmbH"));
    daten->zeugnis(120, QStringLiteral("MÜLLERS Erben"));
    daten->zeugnis(121, QStringLiteral("Hans Müller"));
    const QList<Suchfall> faelle{
        {0, QStringLiteral("12"), {12}},
        {1, QStringLiteral("müller"), {12, 120}},
        {1, QStringLiteral("Hans"), {121}},
    };
    TfrmRegieUZ regie(daten->datenbank);
    regie.show();
    for (const Suchfall &fall : faelle) {
        SCOPED_TRACE(fall.text.toStdString());
        const Suchergebnis suche = suchen(regie, fall.kriterium, fall.text);
        EXPECT_EQ(suche.kriterien, (QStringList{QStringLiteral("BelegNr."), QStringLiteral("Empfänger")}));
        EXPECT_EQ(suche.gefunden, fall.treffer);
        EXPECT_EQ(regie.kopf().field(0).asInteger(), fall.treffer.last());
        EXPECT_FALSE(regie.kopf().filtered());
    }
}

// Other subsystems open a certificate by its number without the register;
// a number without a certificate opens nothing.
TEST_P(RegieUZTest, BelegBearbeitenUZOpensTheCertificateOfThatNumber)
{
    daten->zeugnis(7, QStringLiteral("Meyer AG"));
    ModalForms formulare;
    QString status;
    QString empfaenger;
    formulare.whenShown<Belegformular>([&](Belegformular &form) {
        status = form.statusBar()->panelText(1);
        empfaenger = form.feldText(QStringLiteral("We2_1"));
        form.setModalResult(ui::ModalResult::Cancel);
    });
    BelegBearbeitenUZ(7);
    EXPECT_EQ(status, QStringLiteral("BelegNr: 7"));
    EXPECT_EQ(empfaenger, QStringLiteral("Meyer AG"));
    formulare.failIfShown<Belegformular>();
    BelegBearbeitenUZ(8);
}

SPEICHER_TESTS(RegieUZTest);

} // namespace
