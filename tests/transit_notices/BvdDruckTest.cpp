#include "Bvddaten.h"
#include "support/Druckumgebung.h"
#include "support/ScriptedDialogs.h"

#include "common/Ini.h"
#include "common/RadioGroup.h"
#include "common/TfrmBelegdruck.h"
#include "transit_notices/Verwaltungsdokument.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

namespace bvddruck {

const QString bvdSeite = QStringLiteral("VERWALTUNGSDOKUMENT");
const QString einlegen = QStringLiteral("Bitte Formular Belgeitendes Verwaltungsdokument in den Drucker einlegen !");

class BvdDruckTest : public BvdTest, public Druckumgebung
{
protected:
    BvdDruckTest() : Druckumgebung({bvdSeite}) {}

    // The print dialog on document 7, on the pre-printed form.
    std::unique_ptr<TfrmBelegdruck> aufFormular()
    {
        auto d = druckdialog(Verwaltungsdokument(), daten->datenbank, 7);
        d->setMedium(0);
        return d;
    }
    // The positions' first description lines printed, "<job>:<text>@<y>".
    QStringList waren() const
    {
        QStringList gedruckt;
        for (const auto &t : aufnahme.texts())
            if (t.text.startsWith(QLatin1String("Ware ")))
                gedruckt << QStringLiteral("%1:%2@%3").arg(t.job).arg(t.text.mid(5)).arg(t.position.y());
        return gedruckt;
    }
};

// Three positions to a sheet, each sheet a job of its own with the header
// again; the last sheet with the rest, a document without positions one.
TEST_P(BvdDruckTest, ThreePositionsToASheet)
{
    struct Fall
    {
        int positionen;
        QStringList waren;
    };
    const Fall faelle[] = {
        {0, {}},
        {3, {"0:1@1170", "0:2@1425", "0:3@1680"}},
        {7, {"0:1@1170", "0:2@1425", "0:3@1680", "1:4@1170", "1:5@1425", "1:6@1680", "2:7@1170"}},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.positionen);
        aufnahme.clear();
        daten->datenbank.execute(QStringLiteral("DELETE FROM \"VerDoku\""));
        daten->datenbank.execute(QStringLiteral("DELETE FROM \"VerDokuAnl\""));
        daten->dokument(7, fall.positionen, {{QStringLiteral("BV1_1"), QStringLiteral("Versender")}});
        auto d = aufFormular();
        ScriptedDialogs dialoge;
        dialoge.answerMessage(einlegen, ui::ModalResult::Ok);
        d->BtnOK->click();
        EXPECT_TRUE(dialoge.allAnswered());
        const int blaetter = std::max(1, (fall.positionen + 2) / 3);
        ASSERT_EQ(aufnahme.jobs().size(), blaetter);
        for (const auto &auftrag : aufnahme.jobs()) {
            EXPECT_EQ(auftrag.title, "Begleitendes Verwaltungsdokument");
            EXPECT_EQ(auftrag.pageCount, 1);
        }
        EXPECT_EQ(texte(QStringLiteral("Versender")).size(), blaetter);
        EXPECT_EQ(waren(), fall.waren);
        EXPECT_FALSE(d->isVisible());
    }
}

// Every datum 2 mm right and 7 mm up of its place, once, head and
// positions alike, in Courier New 4 mm.
TEST_P(BvdDruckTest, TheDataStand2mmRightAnd7mmUp)
{
    daten->dokument(7, 1, {{QStringLiteral("BV1_1"), QStringLiteral("Kopf 1")},
                           {QStringLiteral("BV1_5"), QStringLiteral("Kopf 5")},
                           {QStringLiteral("BV3"), QStringLiteral("Bezug")},
                           {QStringLiteral("BV13"), QStringLiteral("Italien")},
                           {QStringLiteral("BVA13"), QStringLiteral("Vermerk 13")},
                           {QStringLiteral("BV24_9"), QStringLiteral("Unterschrift 3")}});
    daten->datenbank.execute(QStringLiteral("UPDATE \"VerDokuAnl\" SET \"BV19_4\" = '1234', \"BV22\" = '9,5'"));
    auto d = aufFormular();
    ScriptedDialogs dialoge;
    dialoge.answerMessage(einlegen, ui::ModalResult::Ok);
    d->BtnOK->click();
    struct Fall
    {
        const char *text;
        QPoint ort;
    };
    for (const Fall &fall : {Fall{"Kopf 1", {270, 190}}, Fall{"Kopf 5", {220, 350}}, Fall{"Bezug", {1590, 180}},
                             Fall{"Italien", {1590, 850}}, Fall{"Vermerk 13", {220, 2790}},
                             Fall{"Unterschrift 3", {1360, 2860}}, Fall{"Ware 1", {220, 1170}},
                             Fall{"1234", {1920, 1190}}, Fall{"9,5", {1590, 1360}}}) {
        SCOPED_TRACE(fall.text);
        const auto t = einText(QString::fromUtf8(fall.text));
        EXPECT_EQ(t.position, fall.ort);
        EXPECT_DOUBLE_EQ(t.characterHeight, 40);
        EXPECT_EQ(t.font.name, "Courier New");
    }
}

// The PDF of a document with four positions: two pages, the values where
// the recording has them (RAZAZU_BVD_PDF keeps a copy to look at).
TEST_P(BvdDruckTest, ThePdfCarriesTheValuesInPlace)
{
    QList<std::pair<QString, QVariant>> felder;
    for (const char *feld : {"BV1_1", "BV2", "BV3", "BV6", "BV7_1", "BV7A_2", "BV8_5", "BV9_3", "BV10_1", "BV11_3",
                             "BV12", "BV13", "BV14_1", "BV15", "BV16", "BV17", "BV23_6", "BVA1", "BVA13", "BV24_1",
                             "BV24_5", "BV24_6", "BV24_9"})
        felder << std::pair{QString::fromLatin1(feld), QVariant(QStringLiteral("W%1").arg(QString::fromLatin1(feld)))};
    daten->dokument(7, 4, felder);
    daten->datenbank.execute(QStringLiteral("UPDATE \"VerDokuAnl\" SET \"BV19_1\" = '22042110', \"BV19_4\" = '1234', "
                                            "\"BV20_1\" = '6 Fl.', \"BV21\" = '12,5', \"BV22\" = '9,0'"));
    int seiten = 0;
    const PdfWords woerter = alsPdf(QStringLiteral("bvd.pdf"), "RAZAZU_BVD_PDF", [this] {
        auto d = aufFormular();
        ScriptedDialogs dialoge;
        dialoge.answerMessage(einlegen, ui::ModalResult::Ok);
        d->BtnOK->click();
    }, &seiten);
    ASSERT_TRUE(woerter.error.isEmpty()) << woerter.error.toStdString();
    EXPECT_EQ(seiten, 2);
    const PdfWord *versender = woerter.find(QStringLiteral("WBV1_1"));
    ASSERT_NE(versender, nullptr);
    EXPECT_NEAR(versender->xMin, 270, 5);
    const PdfWord *vermerk = woerter.find(QStringLiteral("WBVA13"));
    ASSERT_NE(vermerk, nullptr);
    EXPECT_NEAR(vermerk->xMin, 220, 5);
}

// Two copies repeat the whole sequence of sheets; none prints nothing and
// closes the dialog; a cancelled insert prompt leaves it open.
TEST_P(BvdDruckTest, CopiesRepeatTheSequence)
{
    daten->dokument(7, 4);
    seitenart(bvdSeite, 2);
    {
        auto d = aufFormular();
        ScriptedDialogs dialoge;
        dialoge.answerMessage(einlegen, ui::ModalResult::Ok);
        d->BtnOK->click();
        EXPECT_EQ(waren(), QStringList({"0:1@1170", "0:2@1425", "0:3@1680", "1:4@1170", "2:1@1170", "2:2@1425",
                                        "2:3@1680", "3:4@1170"}));
    }
    aufnahme.clear();
    seitenart(bvdSeite, 0);
    {
        auto d = aufFormular();
        ScriptedDialogs dialoge;
        dialoge.answerMessage(einlegen, ui::ModalResult::Ok);
        d->BtnOK->click();
        EXPECT_TRUE(aufnahme.jobs().isEmpty());
        EXPECT_FALSE(d->isVisible());
    }
    seitenart(bvdSeite, 1);
    auto d = aufFormular();
    ScriptedDialogs dialoge;
    dialoge.answerMessage(einlegen, ui::ModalResult::Cancel);
    d->BtnOK->click();
    EXPECT_TRUE(aufnahme.jobs().isEmpty());
    EXPECT_TRUE(d->isVisible());
}

// The dialog as the clerk finds it: blank paper chosen, the printer menu's
// captions; blank paper says it is not built yet and prints nothing.
TEST_P(BvdDruckTest, BlankPaperIsNotBuiltYet)
{
    daten->dokument(7, 1);
    auto d = druckdialog(Verwaltungsdokument(), daten->datenbank, 7);
    EXPECT_EQ(d->windowTitle(), "Verwaltungsdokument - Druck");
    EXPECT_EQ(d->RadioGroup2->items(), QStringList({"Formular", "Weißem Papier"}));
    EXPECT_EQ(d->RadioGroup2->itemIndex(), 1);
    EXPECT_EQ(d->mnuDrucker->title(), "D&rucker ...");
    EXPECT_EQ(d->mnuDruckerEinrichten->text(), "... &einrichten");
    EXPECT_EQ(d->mnuDruckerParameter->text(), "... &Parameter einstellen");
    ScriptedDialogs dialoge;
    dialoge.answerMessage(QStringLiteral("auf weißem Papier ist noch nicht gebaut"), ui::ModalResult::Ok);
    d->BtnOK->click();
    EXPECT_TRUE(dialoge.allAnswered());
    EXPECT_TRUE(aufnahme.jobs().isEmpty());
}

// "&Dienste" only for blank paper; "&Anzahl Sätze" keeps 3 or 4 in BVDSet,
// the kept one checked when the dialog opens again.
TEST_P(BvdDruckTest, TheServicesMenuKeepsTheCopiesOfASet)
{
    daten->dokument(7);
    {
        auto d = druckdialog(Verwaltungsdokument(), daten->datenbank, 7);
        auto *dienste = d->findChild<QMenu *>(QStringLiteral("Dienste1"));
        ASSERT_NE(dienste, nullptr);
        EXPECT_EQ(dienste->title(), "&Dienste");
        EXPECT_TRUE(dienste->menuAction()->isVisible());
        d->setMedium(0);
        EXPECT_FALSE(dienste->menuAction()->isVisible());
        d->setMedium(1);
        EXPECT_TRUE(dienste->menuAction()->isVisible());
        auto *drei = d->findChild<QAction *>(QStringLiteral("N3Fach1"));
        auto *vier = d->findChild<QAction *>(QStringLiteral("N4Fach1"));
        ASSERT_TRUE(drei && vier);
        EXPECT_EQ(vier->text(), "&4-Fach");
        EXPECT_TRUE(drei->isChecked());
        vier->trigger();
        EXPECT_FALSE(drei->isChecked());
    }
    EXPECT_EQ(IniWertLesen(IniDateiName(), IniAbschnitt(), QStringLiteral("BVDSet"), 3).toInt(), 4);
    auto d = druckdialog(Verwaltungsdokument(), daten->datenbank, 7);
    EXPECT_TRUE(d->findChild<QAction *>(QStringLiteral("N4Fach1"))->isChecked());
}

SPEICHER_TESTS(BvdDruckTest);

} // namespace bvddruck
