#include "Atrdaten.h"
#include "support/Registerhilfen.h"

#include "preference/TfrmRegieATR.h"

namespace regieatr {

using RegieATRTest = AtrTest;

// The writers of other subsystems fill the table by name and copies go
// field by field: 110 fields in their order, the goods lines three fields
// each, the unused ones last.
TEST(AtrTabelle, HoldsItsHundredAndTenFieldsInTheirOrder)
{
    const db::TableDef tabelle = Tabelle_ATR();
    QStringList namen;
    for (const db::FieldDef &feld : tabelle.fields)
        namen << feld.name;
    ASSERT_EQ(namen.size(), 111);
    EXPECT_EQ(namen.last(), "IsLockedByUser");
    const QStringList vorn{"Belegnr", "Datum", "Absender_1", "Absender_2", "Absender_3", "Absender_4", "Absender_5",
                           "we2_1", "We2_2", "Empfaenger_1"};
    EXPECT_EQ(namen.mid(0, vorn.size()), vorn);
    EXPECT_EQ(namen.mid(17, 16), QStringList({"Staat1", "Staat2", "Angaben_1", "Angaben_2", "Angaben_3", "Angaben_4",
                                              "Angaben_5", "Angaben_6", "Bemerkung_1", "Bemerkung_2", "Bemerkung_3",
                                              "Bemerkung_4", "Bemerkung_5", "Bemerkung_6", "Eintrag1", "Eintrag2"}));
    EXPECT_EQ(namen.mid(33, 3), QStringList({"Eintrag3_1", "Eintrag3_2", "Eintrag3_3"}));
    EXPECT_EQ(namen.mid(99, 3), QStringList({"Eintrag25_1", "Eintrag25_2", "Eintrag25_3"}));
    EXPECT_EQ(namen.mid(102, 8), QStringList({"Art_Muster", "Art_nr", "Art_vom", "Ort_datum", "Unterschrift", "N1",
                                              "N2", "Token"}));
    struct Groesse
    {
        const char *feld;
        int zeichen;
    };
    for (const Groesse &g : {Groesse{"Absender_5", 40}, Groesse{"We2_2", 35}, Groesse{"Empfaenger_8", 40},
                             Groesse{"Staat2", 20}, Groesse{"Eintrag2", 60}, Groesse{"Eintrag14_1", 60},
                             Groesse{"Eintrag14_2", 15}, Groesse{"Eintrag14_3", 20}, Groesse{"Art_Muster", 20},
                             Groesse{"Art_nr", 7}, Groesse{"Art_vom", 10}, Groesse{"Ort_datum", 30},
                             Groesse{"Unterschrift", 30}, Groesse{"Token", 50}}) {
        SCOPED_TRACE(g.feld);
        EXPECT_EQ(tabelle.fields.at(namen.indexOf(QString::fromLatin1(g.feld))).size, g.zeichen);
    }
}

// A new store gets the master record once; it is listed as the last row
// beside the certificates, under the register's caption and columns.
TEST_P(RegieATRTest, TheMasterIsMadeOnceAndListedLast)
{
    zweimalOeffnen<TfrmRegieATR>(daten->datenbank,
                          [](TfrmRegie &regie) { EXPECT_EQ(regie.windowTitle(), "Regiezentrum: A.TR."); });
    EXPECT_EQ(daten->belege(), QList<int>({masterNr}));
    EXPECT_EQ(daten->datumVon(masterNr), QDate::currentDate());

    daten->bescheinigung(4, QStringLiteral("Kunde"));
    TfrmRegieATR regie(daten->datenbank);
    regie.show();
    EXPECT_FALSE(regie.kopf().filtered());
    EXPECT_EQ(letzteNummer(regie), masterNr);
    EXPECT_EQ(spaltentitel(regie),
              QStringList({QStringLiteral("Belegnr"), QStringLiteral("Datum"), QStringLiteral("Kunde")}));
}

// "&Neu" draws from VorschlagNr_13 (below 1 counts as 1) past the numbers
// taken, stores the next one at once and opens the master's copy dated
// today under "BelegNr.: "; an existing number is refused. The master form
// reads "BelegNr.: Master-Formular".
TEST_P(RegieATRTest, NewDrawsFromVorschlagNr13)
{
    for (const NeuFall &fall : neuFaelle) {
        SCOPED_TRACE(fall.name);
        daten->neuVorbereiten(QStringLiteral("Absender_1"), fall.gespeichert);
        TfrmRegieATR regie(daten->datenbank);
        const Angelegt angelegt = neuAnlegen(regie, fall);
        EXPECT_EQ(daten->vorschlag(), fall.vorschlagDanach);
        if (fall.angelegt) {
            EXPECT_EQ(angelegt.status, QStringLiteral("BelegNr.: %1").arg(fall.angelegt));
            EXPECT_EQ(daten->feld(fall.angelegt, QStringLiteral("Absender_1")), "Vorlage");
            EXPECT_EQ(daten->datumVon(fall.angelegt), QDate::currentDate());
        } else {
            EXPECT_EQ(daten->belege(), QList<int>({3, 4, masterNr}));
        }
    }
    TfrmRegieATR regie(daten->datenbank);
    EXPECT_EQ(masterformStatus(regie), "BelegNr.: Master-Formular");
    regie.setModalResult(ui::ModalResult::Cancel);
}

// "&Kopieren" probes from VorschlagNr_13 (0 proposes the first free number
// from 1) and copies every field under the new number, dated today.
TEST_P(RegieATRTest, CopyTakesEveryFieldAndProbesFromTheStoredProposal)
{
    daten->bescheinigung(4, QStringLiteral("Kunde 4"),
                         {{QStringLiteral("Eintrag25_2"), QStringLiteral("12,5 kg")},
                          {QStringLiteral("Eintrag25_3"), QStringLiteral("unbenutzt")},
                          {QStringLiteral("Art_nr"), QStringLiteral("1234567")},
                          {QStringLiteral("Token"), QStringLiteral("T")}});
    TfrmRegieATR regie(daten->datenbank);
    ASSERT_TRUE(regie.kopf().findKey({4}));
    daten->parameter(QStringLiteral("VorschlagNr_13"), 0);
    EXPECT_EQ(kopierenAufNull(regie), "4/1");
    EXPECT_EQ(daten->belege(), QList<int>({4, masterNr}));
    daten->parameter(QStringLiteral("VorschlagNr_13"), 7);
    EXPECT_EQ(kopieren(regie), "BelegNr.: 7");
    for (const char *feld : {"Empfaenger_1", "Eintrag25_2", "Eintrag25_3", "Art_nr", "Token"})
        EXPECT_EQ(daten->feld(7, QString::fromLatin1(feld)), daten->feld(4, QString::fromLatin1(feld))) << feld;
    EXPECT_EQ(daten->datumVon(7), QDate::currentDate());
    EXPECT_EQ(daten->vorschlag(), 8);
}

// By number: exactly that certificate; by consignee: every one whose name
// begins with the text, in any case. Afterwards the whole table shows
// again, the found certificate current.
TEST_P(RegieATRTest, SearchesByNumberAndConsignee)
{
    daten->bescheinigung(12, QStringLiteral("ABC Handel"));
    daten->bescheinigung(120, QStringLiteral("abcde GmbH"));
    daten->bescheinigung(121, QStringLiteral("Hans ABC"));
    const QList<Suchfall> faelle{
        {0, QStringLiteral("12"), {12}},
        {1, QStringLiteral("abc"), {12, 120}},
        {1, QStringLiteral("Hans"), {121}},
    };
    TfrmRegieATR regie(daten->datenbank);
    regie.show();
    for (const Suchfall &fall : faelle) {
        SCOPED_TRACE(fall.text.toStdString());
        const Suchergebnis suche = suchen(regie, fall.kriterium, fall.text);
        EXPECT_EQ(suche.kriterien, (QStringList{QStringLiteral("BelegNr."), QStringLiteral("Empfänger")}));
        EXPECT_EQ(suche.gefunden, fall.treffer);
        EXPECT_EQ(regie.kopf().field(0).asInteger(), fall.treffer.last());
        EXPECT_FALSE(regie.kopf().filtered());
        EXPECT_EQ(regie.kopf().recordCount(), 4);
    }
}

// BelegBearbeitenATR opens an existing certificate without showing the
// register; a missing number opens nothing.
TEST_P(RegieATRTest, BelegBearbeitenOpensAnExistingNumberOnly)
{
    daten->bescheinigung(4, QStringLiteral("Kunde"));
    {
        ModalForms formulare;
        QString status;
        QString empfaenger;
        formulare.whenShown<Belegformular>([&](Belegformular &form) {
            status = form.statusBar()->panelText(1);
            empfaenger = form.feldText(QStringLiteral("Empfaenger_1"));
            EXPECT_FALSE(form.parentWidget()->isVisible());
            form.setModalResult(ui::ModalResult::Cancel);
        });
        BelegBearbeitenATR(4);
        EXPECT_EQ(status, "BelegNr.: 4");
        EXPECT_EQ(empfaenger, "Kunde");
    }
    ModalForms formulare;
    formulare.failIfShown<Belegformular>();
    BelegBearbeitenATR(99);
    EXPECT_EQ(daten->belege(), QList<int>({4, masterNr}));
}

SPEICHER_TESTS(RegieATRTest);

} // namespace regieatr
