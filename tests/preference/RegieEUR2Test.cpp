#include "Eur2daten.h"
#include "support/Registerhilfen.h"

#include "preference/TfrmRegieEUR2.h"

namespace regieeur2 {

using RegieEUR2Test = Eur2Test;

// The writers of other subsystems fill the table by name and copies go
// field by field: 34 fields in their order, the third remarks line near the
// end.
TEST(Eur2Tabelle, HoldsItsThirtyFourFieldsInTheirOrder)
{
    const db::TableDef tabelle = Tabelle_EUR2();
    QStringList namen;
    QList<int> groessen;
    for (const db::FieldDef &feld : tabelle.fields) {
        namen << feld.name;
        groessen << feld.size;
    }
    EXPECT_EQ(namen, QStringList({"belegnr", "datum",  "eu1_1",  "eu1_2",  "eu2_1",  "eu2_2",  "eu2_3",
                                  "eu2_4",   "eu2_5",  "eu4_1",  "eu4_2",  "eu4_3",  "eu4_4",  "eu4_5",
                                  "eu4_6",   "eu5_1",  "eu6_1",  "eu7_1",  "eu7_2",  "eu8_1",  "eu8_2",
                                  "eu9_1",   "eu10_1", "eu11_1", "eu11_2", "eu11_3", "eu11_4", "eu11_5",
                                  "eu11_6",  "eu11_7", "eu11_8", "eu11_9", "eu7_3",  "Token",  "IsLockedByUser"}));
    EXPECT_EQ(groessen, QList<int>({0,  0,  16, 16, 37, 37, 37, 37, 37, 37, 37, 37, 37, 37, 37, 34, 34, 37,
                                    37, 17, 17, 16, 16, 44, 44, 44, 44, 44, 44, 44, 44, 44, 37, 2,  1}));
}

// A new store gets the master record once; it is listed as the last row
// beside the forms, under the register's caption and column titles.
TEST_P(RegieEUR2Test, TheMasterIsMadeOnceAndListedLast)
{
    zweimalOeffnen<TfrmRegieEUR2>(daten->datenbank,
                          [](TfrmRegie &regie) { EXPECT_EQ(regie.windowTitle(), "Regiezentrum: EUR 2"); });
    EXPECT_EQ(daten->belege(), QList<int>({masterNr}));
    EXPECT_EQ(daten->datumVon(masterNr), QDate::currentDate());

    daten->formblatt(4, QStringLiteral("Kunde"));
    TfrmRegieEUR2 regie(daten->datenbank);
    regie.show();
    EXPECT_FALSE(regie.kopf().filtered());
    EXPECT_EQ(letzteNummer(regie), masterNr);
    EXPECT_EQ(spaltentitel(regie),
              QStringList({QStringLiteral("BelegNr."), QStringLiteral("Datum"), QStringLiteral("Name")}));
}

// "&Neu" draws from VorschlagNr_4 (below 1 counts as 1) and opens the
// master's copy dated today in the entry form, which has no status bar;
// "&Kopieren" probes from the proposal (0 proposes the first free number
// from 1) and copies every field.
TEST_P(RegieEUR2Test, NewAndCopyDrawFromVorschlagNr4)
{
    daten->formblatt(masterNr, {}, {{QStringLiteral("eu2_1"), QStringLiteral("Vorlage")}});
    daten->parameter(QStringLiteral("VorschlagNr_4"), 0);
    TfrmRegieEUR2 regie(daten->datenbank);
    {
        ScriptedDialogs dialoge;
        ModalForms formulare;
        dialoge.acceptInput(QStringLiteral("Übernehmen oder Ändern"));
        bool statusleiste = true;
        formulare.whenShown<Belegformular>([&](Belegformular &form) {
            statusleiste = form.statusBar()->isVisible();
            form.setModalResult(ui::ModalResult::Cancel);
        });
        regie.Neu();
        EXPECT_FALSE(statusleiste);
    }
    EXPECT_EQ(daten->belege(), QList<int>({1, masterNr}));
    EXPECT_EQ(daten->feld(1, QStringLiteral("eu2_1")), "Vorlage");
    EXPECT_EQ(daten->datumVon(1), QDate::currentDate());
    EXPECT_EQ(daten->vorschlag(), 2);

    daten->formblatt(4, QStringLiteral("Kunde 4"),
                     {{QStringLiteral("eu7_3"), QStringLiteral("Bemerkung 3")},
                      {QStringLiteral("eu11_9"), QStringLiteral("Ware 9")},
                      {QStringLiteral("Token"), QStringLiteral("T")}});
    regie.kopf().refresh();
    ASSERT_TRUE(regie.kopf().findKey({4}));
    daten->parameter(QStringLiteral("VorschlagNr_4"), 0);
    EXPECT_EQ(kopierenAufNull(regie), "4/2");
    daten->parameter(QStringLiteral("VorschlagNr_4"), 7);
    kopieren(regie);
    for (const char *feld : {"eu4_1", "eu7_3", "eu11_9", "Token"})
        EXPECT_EQ(daten->feld(7, QString::fromLatin1(feld)), daten->feld(4, QString::fromLatin1(feld))) << feld;
    EXPECT_EQ(daten->datumVon(7), QDate::currentDate());
    EXPECT_EQ(daten->vorschlag(), 8);
}

// By number: exactly that form, none for a number without one while the
// dialog is open; by consignee: every one whose name begins with the text,
// in any case. Afterwards the whole table shows again.
TEST_P(RegieEUR2Test, SearchesByNumberAndConsignee)
{
    daten->formblatt(12, QStringLiteral("Müller GmbH"));
    daten->formblatt(120, QStringLiteral("MÜLLERS Erben"));
    daten->formblatt(121, QStringLiteral("Hans Müller"));
    const QList<Suchfall> faelle{
        {0, QStringLiteral("12"), {12}},
        {0, QStringLiteral("13"), {}},
        {1, QStringLiteral("mü"), {12, 120}},
        {1, QStringLiteral("Hans"), {121}},
    };
    TfrmRegieEUR2 regie(daten->datenbank);
    regie.show();
    for (const Suchfall &fall : faelle) {
        SCOPED_TRACE(fall.text.toStdString());
        const Suchergebnis suche = suchen(regie, fall.kriterium, fall.text);
        EXPECT_EQ(suche.kriterien, (QStringList{QStringLiteral("BelegNr."), QStringLiteral("Empfänger")}));
        EXPECT_EQ(suche.gefunden, fall.treffer);
        EXPECT_FALSE(regie.kopf().filtered());
        EXPECT_EQ(regie.kopf().recordCount(), 4);
    }
}

SPEICHER_TESTS(RegieEUR2Test);

} // namespace regieeur2
