#include "TntWeltweitdaten.h"
#include "support/Registerhilfen.h"

#include "common/dienste/Programmzustand.h"
#include "transport/TfrmRegieTNTWorldWide.h"

#include <QDate>
#include <algorithm>
#include <gtest/gtest.h>

namespace regietntww {

const QString heute = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));

using RegieTNTWorldWideTest = TntWeltweitTest;

// A fresh store gets the master record dated "1"; alone, it is listed with
// the editing commands off, and closing leaves its number current and no
// other note behind.
TEST_P(RegieTNTWorldWideTest, TheMasterAloneIsListedWithTheEditingCommandsOff)
{
    masterAlleinGelistet<TfrmRegieTNTWorldWide>(
        *daten, tntMaster, QStringLiteral("Regiezentrum: TNT Express - Worldwide"), QStringLiteral("1"),
        [](TfrmRegie &regie) {
            EXPECT_EQ(spaltentitel(regie), QStringList({QStringLiteral("BelegNr"), QStringLiteral("Datum"),
                                                        QStringLiteral("Empfänger")}));
        });
}

// "&Neu" copies the master under the number confirmed, dated today as text
// and the master hidden again; an existing number, one below 1 and one
// past the master's make nothing, each with its message or none.
TEST_P(RegieTNTWorldWideTest, NewNotesAreTheMastersCopyDatedToday)
{
    daten->note(tntMaster, {}, {{QStringLiteral("TNTD"), QStringLiteral("Auftrag 7")},
                                {QStringLiteral("TNT1_2"), QStringLiteral("Kandrel GmbH")},
                                {QStringLiteral("TNT4_1"), QStringLiteral("X")},
                                {QStringLiteral("Unter"), QStringLiteral("Meier")}});
    daten->note(3, QStringLiteral("Drei"));
    daten->note(4, QStringLiteral("Vier"));
    const NeuFall faelle[] = {
        {"proposal 0", 0, QString(), 1, nullptr, 2},
        {"past the numbers taken", 3, QString(), 5, nullptr, 6},
        {"an existing number", 3, QStringLiteral("4"), 0, "Belegnummer existiert bereits !", 6},
        {"below 1", 3, QStringLiteral("0"), 0, "Belegnummern kleiner als 1 sind nicht erlaubt !", 6},
        {"past the master's number", 3, QStringLiteral("2000000001"), 0, nullptr, 6},
    };
    for (const NeuFall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        daten->vorschlagSetzen(fall.gespeichert);
        TfrmRegieTNTWorldWide regie(daten->datenbank);
        regie.show();
        const Angelegt angelegt = neuAnlegen(regie, fall);
        EXPECT_EQ(daten->vorschlag(), fall.vorschlagDanach);
        if (fall.angelegt) {
            EXPECT_EQ(angelegt.status, QStringLiteral("BelegNr: %1").arg(fall.angelegt));
            EXPECT_EQ(angelegt.titel, "TNT Express - Worldwide");
            EXPECT_EQ(daten->feld(fall.angelegt, QStringLiteral("Datum")), heute);
            for (const char *feld : {"TNTD", "TNT1_2", "TNT4_1", "Unter"})
                EXPECT_EQ(daten->feld(fall.angelegt, QString::fromLatin1(feld)),
                          daten->feld(tntMaster, QString::fromLatin1(feld)))
                    << feld;
            QList<int> gelistet{3, 4, fall.angelegt};
            std::sort(gelistet.begin(), gelistet.end());
            EXPECT_EQ(listenNummern(regie), gelistet);
            daten->datenbank.execute(QStringLiteral("DELETE FROM \"B_PDIEN2\" WHERE \"BelegNr\" = ?"),
                                     {fall.angelegt});
        } else {
            EXPECT_EQ(listenNummern(regie), QList<int>({3, 4}));
        }
        EXPECT_EQ(daten->belege(), QList<int>({3, 4, tntMaster}));
    }
}

// "&Löschen" lifts the key range and leaves the master a row of the list
// until the next "&Neu" hides it again.
TEST_P(RegieTNTWorldWideTest, AfterDeletingTheMasterIsListedUntilTheNextNew)
{
    for (int nummer : {5, 6, 7, 9})
        daten->note(nummer, QStringLiteral("Kunde %1").arg(nummer));
    daten->vorschlagSetzen(10);
    TfrmRegieTNTWorldWide regie(daten->datenbank);
    regie.show();
    ASSERT_TRUE(regie.kopf().findKey({5}));
    {
        ModalForms formulare;
        nummernAntworten(formulare, QStringLiteral("5"), QStringLiteral("7"));
        regie.Loeschen();
    }
    EXPECT_EQ(listenNummern(regie), QList<int>({9, tntMaster}));
    neuAnlegen(regie, {"after deleting", 10, QString(), 10, nullptr, 11});
    EXPECT_EQ(listenNummern(regie), QList<int>({9, 10}));
}

// "&Kopieren" probes from VorschlagNr_172 as stored and copies every field
// of the note, dated today as text, then opens the copy; a copy or a new
// note the store refuses is reported, leaves nothing and opens nothing.
TEST_P(RegieTNTWorldWideTest, CopiesTakeEveryFieldAndAFailedOneLeavesNothing)
{
    daten->note(4, QStringLiteral("Vier"), {{QStringLiteral("TNT3_21"), 2},
                                            {QStringLiteral("TNT3_311"), QStringLiteral("12")},
                                            {QStringLiteral("TNT_GEW"), 15.75},
                                            {QStringLiteral("TNT4_9"), QStringLiteral("X")},
                                            {QStringLiteral("TNT3_342"), QStringLiteral("25")}});
    daten->note(7, QStringLiteral("Sieben"));
    daten->vorschlagSetzen(7);
    TfrmRegieTNTWorldWide regie(daten->datenbank);
    regie.show();
    ASSERT_TRUE(regie.kopf().findKey({4}));
    EXPECT_EQ(kopierenNach(regie, 8), "BelegNr: 8");
    EXPECT_EQ(daten->feld(8, QStringLiteral("Datum")), heute);
    for (const char *feld : {"TNT2_1", "TNT3_21", "TNT3_311", "TNT_GEW", "TNT4_9", "TNT3_342"})
        EXPECT_EQ(daten->feld(8, QString::fromLatin1(feld)), daten->feld(4, QString::fromLatin1(feld))) << feld;
    EXPECT_EQ(listenNummern(regie), QList<int>({4, 7, 8}));

    daten->ablehnenWenn(QStringLiteral("B_PDIEN2"), {QStringLiteral("INSERT")}, QStringLiteral("NEW.\"BelegNr\" = 9"),
                        QStringLiteral("Frachtbrief abgelehnt"));
    neuVerweigert(regie, QStringLiteral("Frachtbrief abgelehnt"), 9);
    daten->vorschlagSetzen(9);
    ASSERT_TRUE(regie.kopf().findKey({4}));
    kopierenVerweigert(regie, QStringLiteral("Frachtbrief abgelehnt"), 9);
    EXPECT_EQ(daten->belege(), QList<int>({4, 7, 8, tntMaster}));
    EXPECT_EQ(regie.kopf().state(), db::DatasetState::Browse);
}

// "&Suchen" by "Empfänger" looks at the consignee's name (TNT2_1): its first
// letters in any case, inside the key range.
TEST_P(RegieTNTWorldWideTest, SearchByTheConsigneesName)
{
    daten->note(12, QStringLiteral("Spedition Nord"), {{QStringLiteral("TNT1_2"), QStringLiteral("Nordhafen")}});
    daten->note(13, QStringLiteral("Nordlicht AG"));
    TfrmRegieTNTWorldWide regie(daten->datenbank);
    regie.show();
    suchfaellePruefen(regie, {{1, QStringLiteral("nord"), {13}}},
                      {QStringLiteral("BelegNr."), QStringLiteral("Empfänger")}, {12, 13});
}

// BelegBearbeitenTNTWorldWide opens a note of another subsystem's making
// without the register: AktuelleBelegNr stays, nothing is added; an unknown
// number opens nothing.
TEST_P(RegieTNTWorldWideTest, BelegBearbeitenOpensTheNoteAlone)
{
    daten->note(12, QStringLiteral("Zwölf"));
    EXPECT_EQ(belegBearbeitenStatus(BelegBearbeitenTNTWorldWide, 12, 13), "BelegNr: 12");
    EXPECT_EQ(daten->belege(), QList<int>({12, tntMaster}));
}

SPEICHER_TESTS(RegieTNTWorldWideTest);

} // namespace regietntww
