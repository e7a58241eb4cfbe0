#include "DpdDhlFedexdaten.h"
#include "Shippersdaten.h"
#include "support/ScriptedDialogs.h"

#include "common/dienste/Ini.h"
#include "common/dienste/RadioGroup.h"
#include "common/dienste/Tabelle_S_FelderJust.h"
#include "common/druck/TfrmBelegdruck.h"
#include "transport/Shippers.h"

#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace shippersdruck {

const QString zeile = QStringLiteral("SHIPPERS DECLARATION");

class ShippersDruckTest : public Kurierdrucktest<Shippersdaten>
{
protected:
    ShippersDruckTest() : Kurierdrucktest(ShippersDeclaration(), zeile) {}
    void SetUp() override
    {
        Kurierdrucktest::SetUp();
        if (IsSkipped())
            return;
        daten->datenbank.createTable(Tabelle_S_FelderJust());
    }
    // Declaration 7 with the free line, both limitations, radioactive as
    // given, and `zeilen` lines.
    void erklaerung(bool radioaktiv, int zeilen)
    {
        daten->erklaerung(7, {{QStringLiteral("S1_1"), QStringLiteral("Absender")},
                              {QStringLiteral("S4_1"), QStringLiteral("Frei")},
                              {QStringLiteral("S5_6"), true},
                              {QStringLiteral("S5_7"), true},
                              {QStringLiteral("S6"), radioaktiv},
                              {QStringLiteral("S16_3"), QStringLiteral("Unterschrift")}});
        daten->zeilenAnlegen(7, zeilen);
    }
    // Printed in the layout (0 the publisher's, 1 "Andere", 2 "Lufthansa").
    void druckenIn(int layout)
    {
        IniSchreiben(QStringLiteral("ShipDruck"), QString::number(layout));
        aufnahme.clear();
        drucken(*dialog(7));
    }
    // Each line drawn as "x1,y1-x2,y2/pen".
    QStringList linien() const
    {
        QStringList gezogen;
        for (const auto &linie : aufnahme.lines())
            gezogen << QStringLiteral("%1,%2-%3,%4/%5")
                           .arg(linie.from.x())
                           .arg(linie.from.y())
                           .arg(linie.to.x())
                           .arg(linie.to.y())
                           .arg(linie.pen.width);
        return gezogen;
    }
};

// Each layout strikes out what does not apply with a 0.4 mm pen at its own
// places (both limitations ticked: both crosses; radioactive or not: one
// line), puts the last of 17 lines at its place, and prints the free lines
// (the publisher's and "Andere") or the subsidiary risk (Lufthansa).
TEST_P(ShippersDruckTest, EachLayoutStrikesAndPlacesItsOwn)
{
    struct Fall
    {
        int layout;
        QStringList kreuzeUndLinien;   // radioactive, then not
        QString nichtRadioaktiv;
        QPoint letzteUn;
        bool frei;
    };
    const Fall faelle[] = {
        {0,
         {QStringLiteral("150,990-380,1090/4"), QStringLiteral("150,1090-380,990/4"), QStringLiteral("380,990-570,1090/4"),
          QStringLiteral("380,1090-570,990/4"), QStringLiteral("1110,1170-1420,1170/4")},
         QStringLiteral("1420,1170-1670,1170/4"), {150, 2190}, true},
        {1,
         {QStringLiteral("430,1060-610,1155/4"), QStringLiteral("430,1155-610,1060/4"), QStringLiteral("245,1060-425,1155/4"),
          QStringLiteral("245,1155-425,1060/4"), QStringLiteral("1210,1250-1450,1250/4")},
         QStringLiteral("1500,1260-1680,1260/4"), {150, 2190}, true},
        {2,
         {QStringLiteral("215,1050-410,1140/4"), QStringLiteral("215,1140-410,1050/4"), QStringLiteral("410,1050-595,1140/4"),
          QStringLiteral("410,1140-595,1050/4"), QStringLiteral("1150,1220-1440,1220/4")},
         QStringLiteral("1440,1220-1650,1220/4"), {840, 2220}, false},
    };
    erklaerung(true, 17);
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.layout);
        daten->datenbank.execute(QStringLiteral("UPDATE \"SHIP\" SET \"S6\" = ?"), {true});
        druckenIn(fall.layout);
        QStringList gezogen = linien();
        gezogen.sort();
        QStringList erwartet = fall.kreuzeUndLinien;
        erwartet.sort();
        EXPECT_EQ(gezogen, erwartet);
        EXPECT_EQ(einText(QStringLiteral("UN17")).position, fall.letzteUn);
        EXPECT_EQ(texte(QStringLiteral("Frei")).size(), fall.frei ? 1 : 0);
        EXPECT_EQ(texte(QStringLiteral("R17")).size(), fall.frei ? 0 : 1);
        if (!fall.frei) {
            EXPECT_EQ(einText(QStringLiteral("R17")).position, QPoint(1070, 2220));
        }

        daten->datenbank.execute(QStringLiteral("UPDATE \"SHIP\" SET \"S6\" = ?, \"S5_6\" = ?, \"S5_7\" = ?"),
                                 {false, false, false});
        druckenIn(fall.layout);
        EXPECT_EQ(linien(), QStringList{fall.nichtRadioaktiv});
        daten->datenbank.execute(QStringLiteral("UPDATE \"SHIP\" SET \"S5_6\" = ?, \"S5_7\" = ?"), {true, true});
    }
}

// The offsets of group 13 move every proper shipping name and nothing else.
TEST_P(ShippersDruckTest, OneGroupsOffsetsMoveThatGroupAlone)
{
    erklaerung(false, 3);
    druckenIn(0);
    QHash<QString, QPoint> fest;
    for (const auto &t : aufnahme.texts())
        fest.insert(t.text, t.position);
    const QStringList vorher = linien();
    daten->datenbank.execute(
        QStringLiteral("INSERT INTO \"S_FelderJust\" (\"Name\", \"Feld13x\", \"Feld13y\") VALUES (?, 20, -10)"), {zeile});
    druckenIn(0);
    for (const auto &t : aufnahme.texts()) {
        const QPoint um = t.text.startsWith(QLatin1String("Gut ")) ? QPoint(20, -10) : QPoint();
        EXPECT_EQ(t.position, fest.value(t.text) + um) << t.text.toStdString();
    }
    EXPECT_EQ(linien(), vorher);
}

// The layout chosen comes back in the next dialog; without one "OK" says
// so, prints nothing and leaves the dialog open. Two copies are two jobs,
// no question asked, titled with the number.
TEST_P(ShippersDruckTest, TheChoiceIsKeptAndNeeded)
{
    erklaerung(false, 1);
    {
        auto d = dialog(7);
        ScriptedDialogs dialoge;
        dialoge.answerMessage(QStringLiteral("Sie haben keine Auswahl, auf welches Formular gedruckt werden soll, getätigt!"),
                              ui::ModalResult::Ok);
        d->BtnOK->click();
        EXPECT_TRUE(dialoge.allAnswered());
        EXPECT_TRUE(d->isVisible());
        EXPECT_TRUE(aufnahme.jobs().empty());
        d->wahl(shippersLayoutWahl)->button(1)->click();
        d->BtnAbbruch->click();
    }
    auto d = dialog(7);
    EXPECT_EQ(d->wahl(shippersLayoutWahl)->itemIndex(), 1);
    seitenart(zeile, 2);
    d = dialog(7);
    drucken(*d);
    ASSERT_EQ(aufnahme.jobs().size(), 2);
    for (const auto &auftrag : aufnahme.jobs())
        EXPECT_EQ(auftrag.title, "Shipper`s Declaration - BelegNr.: 7");
}

// Eighteen lines do not fit the form: the message, and nothing printed.
TEST_P(ShippersDruckTest, EighteenLinesPrintNothing)
{
    erklaerung(false, 18);
    IniSchreiben(QStringLiteral("ShipDruck"), QStringLiteral("0"));
    auto d = dialog(7);
    ScriptedDialogs dialoge;
    dialoge.answerMessage(shippersZuVieleZeilen, ui::ModalResult::Ok);
    d->BtnOK->click();
    EXPECT_TRUE(dialoge.allAnswered());
    EXPECT_TRUE(aufnahme.jobs().empty());
}

// The declaration in Lufthansa's layout as a PDF, to look at.
TEST_P(ShippersDruckTest, AsPdf)
{
    erklaerung(true, 17);
    IniSchreiben(QStringLiteral("ShipDruck"), QStringLiteral("2"));
    const PdfWords woerter = alsPdf(QStringLiteral("ship.pdf"), "RAZAZU_SHIP_PDF", [this] { drucken(*dialog(7)); });
    if (!woerter.error.isEmpty())
        GTEST_SKIP() << woerter.error.toStdString();
    ASSERT_EQ(woerter.pages.size(), 1);
    const PdfWord *absender = woerter.find(QStringLiteral("Absender"));
    ASSERT_NE(absender, nullptr);
    EXPECT_NEAR(absender->xMin, 210, 3);
}

SPEICHER_TESTS(ShippersDruckTest);

} // namespace shippersdruck
