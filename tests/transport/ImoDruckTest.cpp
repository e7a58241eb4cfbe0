#include "DpdDhlFedexdaten.h"
#include "Imodaten.h"
#include "support/ScriptedDialogs.h"

#include "common/dienste/Tabelle_S_FelderJust.h"
#include "common/druck/TfrmBelegdruck.h"
#include "transport/Imo.h"

#include <QDate>
#include <QPushButton>
#include <gtest/gtest.h>

namespace imodruck {

const QString zeile = QStringLiteral("IMO");
const QString einlegen = QStringLiteral("Bitte Formular IMO-Erklärung in Drucker einlegen !");

// The offset group of each printed field as the paper form groups them,
// written out here so that a table that lost its groups fails.
QHash<QString, int> gruppen()
{
    QHash<QString, int> g;
    auto reihe = [&g](const QString &muster, int anzahl, int gruppe) {
        for (int n = 1; n <= anzahl; ++n)
            g.insert(muster.arg(n), gruppe);
    };
    reihe(QStringLiteral("ab%1"), 3, 1);
    reihe(QStringLiteral("buch%1"), 3, 2);
    reihe(QStringLiteral("em%1"), 3, 3);
    reihe(QStringLiteral("bef%1"), 3, 4);
    g.insert(QStringLiteral("ContainerNr"), 5);
    g.insert(QStringLiteral("packer"), 6);
    g.insert(QStringLiteral("ortdat"), 7);
    g.insert(QStringLiteral("schiff"), 8);
    g.insert(QStringLiteral("lade"), 9);
    g.insert(QStringLiteral("hafen"), 10);
    reihe(QStringLiteral("text%1"), 2, 11);
    reihe(QStringLiteral("mark%1"), 13, 12);
    reihe(QStringLiteral("anz%1"), 13, 13);
    reihe(QStringLiteral("in%1"), 13, 14);
    reihe(QStringLiteral("kl%1"), 13, 15);
    reihe(QStringLiteral("un%1"), 13, 16);
    reihe(QStringLiteral("brut%1"), 5, 17);
    for (int n = 1; n <= 13; ++n)
        g.insert(imoVerpackungsgruppe(n), 18);
    reihe(QStringLiteral("Merk%1"), 5, 21);
    reihe(QStringLiteral("eig%1"), 5, 22);
    g.insert(QStringLiteral("name"), 24);
    g.insert(QStringLiteral("ort"), 25);
    return g;
}

class ImoDruckTest : public Kurierdrucktest<Imodaten>
{
protected:
    ImoDruckTest() : Kurierdrucktest(ImoErklaerung(), zeile, einlegen) {}
    void SetUp() override
    {
        Kurierdrucktest::SetUp();
        if (IsSkipped())
            return;
        daten->datenbank.createTable(Tabelle_S_FelderJust());
    }
    // Group n of the row "IMO" moved by (x, y); no row: none.
    void versatz(int gruppe, int x, int y)
    {
        daten->datenbank.execute(QStringLiteral("DELETE FROM \"S_FelderJust\""));
        daten->datenbank.execute(QStringLiteral("INSERT INTO \"S_FelderJust\" (\"Name\", %1, %2) VALUES ('IMO', ?, ?)")
                                     .arg(daten->datenbank.quote(QStringLiteral("Feld%1x").arg(gruppe)),
                                          daten->datenbank.quote(QStringLiteral("Feld%1y").arg(gruppe))),
                                 {x, y});
    }
    // Where each text of the declaration filled with its fields' names was
    // printed.
    QHash<QString, QPoint> stellen()
    {
        aufnahme.clear();
        drucken(*dialog(7));
        QHash<QString, QPoint> gedruckt;
        for (const auto &t : aufnahme.texts())
            gedruckt.insert(t.text, t.position);
        return gedruckt;
    }
};

// Each field at its place, goods rows 4 mm apart; with the offsets of one
// group that group's fields alone move, by x to the right and y down; the
// offsets of groups 19 and 20, which hold no field, move nothing.
TEST_P(ImoDruckTest, EachGroupMovesByItsOwnOffsets)
{
    QList<std::pair<QString, QVariant>> felder;
    const QHash<QString, int> g = gruppen();
    for (auto it = g.cbegin(); it != g.cend(); ++it)
        felder << std::pair{it.key(), QVariant(it.key())};
    daten->erklaerung(7, felder);
    daten->datenbank.execute(QStringLiteral("UPDATE \"B_GSEE\" SET \"datum\" = NULL"));
    const QHash<QString, QPoint> fest = stellen();
    EXPECT_EQ(fest.value(QStringLiteral("ab1")), QPoint(200, 370));
    EXPECT_EQ(fest.value(QStringLiteral("un1")), QPoint(140, 1340));
    EXPECT_EQ(fest.value(QStringLiteral("un13")), QPoint(140, 1820));
    EXPECT_EQ(fest.value(QStringLiteral("Verp13")), QPoint(1020, 1820));
    EXPECT_EQ(fest.value(QStringLiteral("eig5")), QPoint(950, 2170));
    EXPECT_EQ(fest.value(QStringLiteral("ort")), QPoint(1150, 2660));
    EXPECT_EQ(fest.size(), g.size()) << "every field printed once";

    struct Fall
    {
        int gruppe;
        QPoint um;
    };
    for (const Fall &fall : {Fall{16, {10, -20}}, Fall{1, {-5, 7}}, Fall{18, {3, 3}}, Fall{25, {0, 40}},
                             Fall{19, {50, 50}}, Fall{20, {-50, 50}}}) {
        SCOPED_TRACE(fall.gruppe);
        versatz(fall.gruppe, fall.um.x(), fall.um.y());
        const QHash<QString, QPoint> verschoben = stellen();
        for (auto it = g.cbegin(); it != g.cend(); ++it) {
            const QPoint erwartet = fest.value(it.key()) + (it.value() == fall.gruppe ? fall.um : QPoint());
            EXPECT_EQ(verschoben.value(it.key()), erwartet) << it.key().toStdString();
        }
    }
}

// A mass of exactly "0" prints nothing, any other text does; masses of rows
// 6 to 13 never print. The place prints with the date after a blank, alone
// without a date; flags print their "X" in 4 mm.
TEST_P(ImoDruckTest, MassesPlaceDateAndFlags)
{
    daten->erklaerung(7, {{QStringLiteral("brut1"), QStringLiteral("0")},
                          {QStringLiteral("brut2"), QStringLiteral("0,0")},
                          {QStringLiteral("brut3"), QStringLiteral("12,5 kg")},
                          {QStringLiteral("brut6"), QStringLiteral("66")},
                          {QStringLiteral("ort"), QStringLiteral("Bremen")},
                          {QStringLiteral("Ladung"), QStringLiteral("X")},
                          {QStringLiteral("Zu"), QStringLiteral("X")}});
    drucken(*dialog(7));
    EXPECT_TRUE(texteAn({150, 2010}).isEmpty()) << "exactly 0";
    EXPECT_EQ(texteAn({150, 2050}), QStringList{QStringLiteral("0,0")});
    EXPECT_EQ(texteAn({150, 2090}), QStringList{QStringLiteral("12,5 kg")});
    EXPECT_TRUE(texte(QStringLiteral("66")).isEmpty());
    EXPECT_EQ(texteAn({1150, 2660}), QStringList{QStringLiteral("Bremen 02.05.2024")});
    EXPECT_EQ(kreuze(), (QList<QPoint>{{1515, 1960}, {1515, 2190}}));
    EXPECT_NEAR(einText(QStringLiteral("Bremen 02.05.2024")).characterHeight, 40, 1);

    aufnahme.clear();
    daten->datenbank.execute(QStringLiteral("UPDATE \"B_GSEE\" SET \"datum\" = NULL"));
    drucken(*dialog(7));
    EXPECT_EQ(texteAn({1150, 2660}), QStringList{QStringLiteral("Bremen")});
}

// Three copies: one prompt, three jobs under the form's title. Without the
// row "IMO" nothing is asked or printed and none is made.
TEST_P(ImoDruckTest, OnePromptAJobPerCopyAndNothingWithoutTheRow)
{
    daten->erklaerung(7, {{QStringLiteral("ab1"), QStringLiteral("Kandrel")}});
    seitenart(zeile, 3);
    {
        ScriptedDialogs dialoge;
        dialoge.answerMessage(einlegen, ui::ModalResult::Ok);
        dialog(7)->BtnOK->click();
        EXPECT_TRUE(dialoge.allAnswered());
        EXPECT_EQ(dialoge.shown().size(), 1u);
    }
    ASSERT_EQ(aufnahme.jobs().size(), 3);
    for (const auto &auftrag : aufnahme.jobs())
        EXPECT_EQ(auftrag.title, "Razazu / Versand: IMO - Erklärung");

    aufnahme.clear();
    benutzer.execute(QStringLiteral("DELETE FROM \"S_BENUTZ\""));
    ScriptedDialogs dialoge;
    auto d = dialog(7);
    d->BtnOK->click();
    EXPECT_TRUE(dialoge.shown().empty());
    EXPECT_TRUE(aufnahme.jobs().empty());
    EXPECT_EQ(seitenartZeilen(), 0);
}

// The whole declaration as a PDF, to look at.
TEST_P(ImoDruckTest, AsPdf)
{
    QList<std::pair<QString, QVariant>> felder;
    const QHash<QString, int> g = gruppen();
    for (auto it = g.cbegin(); it != g.cend(); ++it)
        felder << std::pair{it.key(), QVariant(it.key())};
    felder << std::pair{QStringLiteral("Stueck"), QVariant(QStringLiteral("X"))};
    daten->erklaerung(7, felder);
    const PdfWords woerter = alsPdf(QStringLiteral("imo.pdf"), "RAZAZU_IMO_PDF", [this] { drucken(*dialog(7)); });
    if (!woerter.error.isEmpty())
        GTEST_SKIP() << woerter.error.toStdString();
    ASSERT_EQ(woerter.pages.size(), 1);
    const PdfWord *un = woerter.find(QStringLiteral("un13"));
    ASSERT_NE(un, nullptr);
    EXPECT_NEAR(un->xMin, 140, 3);
}

SPEICHER_TESTS(ImoDruckTest);

} // namespace imodruck
