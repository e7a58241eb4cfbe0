#include "DpdDhlFedexdaten.h"
#include "support/ModalForms.h"
#include "support/Registerhilfen.h"

#include "common/dienste/Programmzustand.h"
#include "platform/ui/SpeedButton.h"
#include "transport/TfrmRegieDHL.h"
#include "transport/TfrmRegieFedEx.h"

#include <QDate>
#include <gtest/gtest.h>

namespace regiedhlfedex {

// Documents dated by a day of the test's choosing, the machine's again after.
struct Tag
{
    explicit Tag(QDate tag) { programmzustand().Tagesdatum = tag; }
    ~Tag() { programmzustand().Tagesdatum = QDate(); }
    void setzen(QDate tag) { programmzustand().Tagesdatum = tag; }
};

using RegieDhlTest = SpeicherTest<Dhldaten>;
using RegieFedexTest = SpeicherTest<Fedexdaten>;

// A fresh store gets the master dated "1" (FedEx: today, its date is a
// date); alone it is listed with the editing commands off. The navigation
// hints name the family's documents.
TEST_P(RegieDhlTest, TheMasterIsDatedOneAndTheHintsNameTheWaybill)
{
    masterAlleinGelistet<TfrmRegieDHL>(*daten, kurierMaster, QStringLiteral("Regiezentrum: DHL - Frachtbrief"),
                                       QStringLiteral("1"), [](TfrmRegie &regie) {
                                           EXPECT_EQ(regie.SpeedButtonErste->toolTip(), "Erster DHL - Frachtbrief");
                                           EXPECT_EQ(regie.SpeedButtonLetzte->toolTip(), "Letzter DHL - Frachtbrief");
                                           EXPECT_EQ(spaltentitel(regie),
                                                     QStringList({"BelegNr", "Datum", "Empfänger"}));
                                       });
}

TEST_P(RegieFedexTest, TheMasterIsDatedTodayAndTheListShowsTheOrder)
{
    const Tag tag(QDate(2025, 3, 5));
    masterAlleinGelistet<TfrmRegieFedEx>(*daten, kurierMaster, QStringLiteral("Regiezentrum: Fedex - Frachtbrief"),
                                         QDate(2025, 3, 5).toString(Qt::ISODate), [](TfrmRegie &regie) {
                                             EXPECT_EQ(regie.SpeedButtonErste->toolTip(), "Erster Antrag");
                                             EXPECT_EQ(spaltentitel(regie), QStringList({"BelegNr", "Datum",
                                                                                         "Auftrags-Nr.", "Empfänger"}));
                                         });
}

// "&Neu" on 5 March 2025 dates the waybill "05.03.2025" and box 7 "05",
// "03", "25", the rest from the master; a copy made a month later takes
// that day's date but keeps its source's box 7.
TEST_P(RegieDhlTest, NewDatesBoxSevenACopyKeepsItsSources)
{
    daten->beleg(kurierMaster, {{QStringLiteral("Datum"), QStringLiteral("1")},
                                {QStringLiteral("D1_4"), QStringLiteral("Kandrel GmbH")},
                                {QStringLiteral("D5_2"), QStringLiteral("99")}});
    daten->vorschlagSetzen(0);
    Tag tag(QDate(2025, 3, 5));
    TfrmRegieDHL regie(daten->datenbank);
    regie.show();
    EXPECT_EQ(neuAnlegen(regie, {"proposal 0", 0, QString(), 1, nullptr, 2}).status, "BelegNr: 1");
    const auto datum = [this](int nummer) {
        return QStringList{daten->feld(nummer, QStringLiteral("Datum")), daten->feld(nummer, QStringLiteral("D5_2")),
                           daten->feld(nummer, QStringLiteral("D5_3")), daten->feld(nummer, QStringLiteral("D5_4"))};
    };
    EXPECT_EQ(datum(1), QStringList({"05.03.2025", "05", "03", "25"}));
    EXPECT_EQ(daten->feld(1, QStringLiteral("D1_4")), "Kandrel GmbH");
    EXPECT_EQ(datum(kurierMaster), QStringList({"1", "99", "", ""}));

    tag.setzen(QDate(2025, 4, 16));
    ASSERT_TRUE(regie.kopf().findKey({1}));
    EXPECT_EQ(kopieren(regie), "BelegNr: 2");
    EXPECT_EQ(datum(2), QStringList({"16.04.2025", "05", "03", "25"}));
    EXPECT_EQ(listenNummern(regie), QList<int>({1, 2}));
}

// BelegBearbeitenDHL and BelegBearbeitenFedEx open a waybill the ATLAS
// transfer wrote; a missing number opens nothing; AktuelleBelegNr stays.
TEST_P(RegieDhlTest, BelegBearbeitenDHLOpensTheWaybillAlone)
{
    daten->beleg(12, {{QStringLiteral("Datum"), QStringLiteral("01.03.2024")}});
    EXPECT_EQ(belegBearbeitenStatus(BelegBearbeitenDHL, 12, 13), "BelegNr: 12");
    EXPECT_EQ(daten->belege(), QList<int>({12, kurierMaster}));
}

TEST_P(RegieFedexTest, BelegBearbeitenFedExOpensTheWaybillAlone)
{
    daten->beleg(12, {{QStringLiteral("F3_3"), QStringLiteral("Zwölf")}});
    EXPECT_EQ(belegBearbeitenStatus(BelegBearbeitenFedEx, 12, 13), "BelegNr: 12");
    EXPECT_EQ(daten->belege(), QList<int>({12, kurierMaster}));
}

// "&Suchen" finds a FedEx waybill by the recipient's company, "F3_3".
TEST_P(RegieFedexTest, SearchByNumberOrRecipient)
{
    daten->beleg(12, {{QStringLiteral("F3_3"), QStringLiteral("Müller Logistik")}});
    daten->beleg(120, {{QStringLiteral("F3_3"), QStringLiteral("Hansa")}});
    TfrmRegieFedEx regie(daten->datenbank);
    regie.show();
    suchfaellePruefen(regie, {{0, QStringLiteral("120"), {120}}, {1, QStringLiteral("müll"), {12}}},
                      {QStringLiteral("BelegNr."), QStringLiteral("Empfänger")}, {12, 120});
}

SPEICHER_TESTS(RegieDhlTest);
SPEICHER_TESTS(RegieFedexTest);

} // namespace regiedhlfedex
