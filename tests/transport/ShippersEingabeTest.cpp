#include "Shippersdaten.h"
#include "support/Auswahlantwort.h"
#include "support/Eingabehilfen.h"
#include "support/ModalForms.h"
#include "support/Namens.h"
#include "support/ScriptedDialogs.h"

#include "common/register/Belegformular.h"
#include "common/register/Positionsformular.h"
#include "platform/db/Table.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/StatusBar.h"
#include "transport/TfrmRegieShippers.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <gtest/gtest.h>

namespace shippereingabe {

class ShippersEingabeTest : public ShippersTest
{
protected:
    void SetUp() override
    {
        ShippersTest::SetUp();
        if (IsSkipped())
            return;
        daten->erklaerung(12, {{QStringLiteral("S2_1"), QStringLiteral("Alt")}});
        daten->erklaerung(shipMaster);
        regie = std::make_unique<TfrmRegieShippers>(daten->datenbank);
    }
    // The forms go before their store.
    void TearDown() override
    {
        form.reset();
        regie.reset();
        ShippersTest::TearDown();
    }
    void oeffnen(int nummer = 12)
    {
        regie->kopf().refresh();
        form = eingabeOeffnen(*regie, nummer,
                              nummer == shipMaster ? QStringLiteral("Master-Formular")
                                                   : QStringLiteral("BelegNr: %1").arg(nummer));
    }
    QString gespeichert(const QString &feld)
    {
        regie->kopf().checkBrowseMode();
        return daten->feld(12, feld);
    }
    // "+" under the lines: a line and its form (closed at once), or, where
    // none fits, the message.
    void zeileAnfuegen(bool passt)
    {
        ModalForms formulare;
        ScriptedDialogs dialoge;
        if (passt)
            formulare.whenShown<Positionsformular>(
                [](Positionsformular &zeile) { zeile.setModalResult(ui::ModalResult::Cancel); });
        else
            dialoge.answerMessage(QStringLiteral("Es finden nur 17 Positionen im Formular platz!\n"
                                                 "Bitte neues Formular anlegen!"),
                                  ui::ModalResult::Ok);
        namens<ui::SpeedButton>(*form, QStringLiteral("nbInsert"))->click();
        EXPECT_TRUE(dialoge.allAnswered());
    }

    std::unique_ptr<TfrmRegieShippers> regie;
    std::unique_ptr<Belegformular> form;
};

// Tab runs through the boxes in the paper form's order, the air waybill
// and reference before the consignee (the grid of the lines is clicked,
// not tabbed into); each box writes its help into panel 0 and types in
// Courier New.
TEST_P(ShippersEingabeTest, TabOrderHelpTextsAndFont)
{
    QStringList erwartet = QStringLiteral("S1_1 S1_2 S1_3 S1_4 S1_5 S3_1 S3_2 S3_3 S3_4 S2_1 S2_2 S2_3 S2_4 S2_5 "
                                          "S4_1 S4_2 S4_3 S4_4 S4_5 S5_1 S5_2 S5_3 S5_4 S5_6 S5_7 S5_5 S6")
                               .split(u' ');
    erwartet << QStringLiteral("S15_1 S15_2 S15_3 S16_1 S16_2 S16_3").split(u' ');
    const QHash<QString, QString> hilfen{
        {QStringLiteral("S1_3"), QStringLiteral("Shipper - Absender")},
        {QStringLiteral("S3_3"), QStringLiteral("Seiten von ... bis ...")},
        {QStringLiteral("S3_4"), QStringLiteral("Shipper`s reference number (optional)")},
        {QStringLiteral("S2_5"), QStringLiteral("Consignee - Empfänger")},
        {QStringLiteral("S4_2"), QString()},
        {QStringLiteral("S5_7"), QStringLiteral("Cargo aircraft only")},
        {QStringLiteral("S6"), QStringLiteral("Radioactive (J/N)")},
        {QStringLiteral("S16_3"), QStringLiteral("Signature (see warning above)")},
    };
    oeffnen();
    tabulatorfolgePruefen(*form, erwartet, hilfen);
    for (const char *name : {"DBEdit1", "DBEdit11", "DBEdit166"})
        EXPECT_EQ(form->steuerelement(QString::fromLatin1(name))->font().family(), "Courier New") << name;
}

// A limitation's tick and its caption turn white on navy together while it
// has the focus.
TEST_P(ShippersEingabeTest, FocusedLimitationsAreNavy)
{
    oeffnen();
    QWidget *fracht = form->steuerelement(QStringLiteral("DBCheckBox3"));
    auto *beschriftung = qobject_cast<QLabel *>(form->steuerelement(QStringLiteral("lblCargo")));
    fracht->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(fracht->palette().color(QPalette::Window), QColor(Qt::darkBlue));
    EXPECT_EQ(beschriftung->palette().color(QPalette::WindowText), QColor(Qt::white));
    form->steuerelement(QStringLiteral("DBEdit24"))->setFocus(Qt::TabFocusReason);
    EXPECT_NE(beschriftung->palette().color(QPalette::WindowText), QColor(Qt::white));
}

// At most 17 lines: the 18th is refused with the message, nothing stored;
// after a deletion the lines close up and the next one takes the freed
// number. The master record takes none at all.
TEST_P(ShippersEingabeTest, SeventeenLinesAtMost)
{
    daten->zeilenAnlegen(12, 16);
    oeffnen();
    zeileAnfuegen(true);
    EXPECT_EQ(daten->zeilen(12).size(), 17);
    zeileAnfuegen(false);
    EXPECT_EQ(daten->zeilen(12).size(), 17);

    ASSERT_TRUE(regie->regie().positionen()->findKey({12, 5}));
    {
        ScriptedDialogs dialoge;
        dialoge.answerMessage(QStringLiteral("Datensatz löschen?"), ui::ModalResult::Ok);
        namens<ui::SpeedButton>(*form, QStringLiteral("nbDelete"))->click();
    }
    QStringList zeilen = daten->zeilen(12);
    ASSERT_EQ(zeilen.size(), 16);
    EXPECT_EQ(zeilen[4], "5:UN6") << "closed up";
    EXPECT_EQ(zeilen[15], "16:") << "the 17th, empty, became the 16th";
    zeileAnfuegen(true);
    EXPECT_EQ(daten->zeilen(12).value(16), "17:");
    form->setModalResult(ui::ModalResult::Cancel);
    form.reset();

    oeffnen(shipMaster);
    zeileAnfuegen(false);
    EXPECT_TRUE(daten->zeilen(shipMaster).isEmpty());
}

// The buttons and F9 in a party's lines take a customer's name lines,
// street and place into its five lines and go on to the consignee or the
// air waybill; a cancelled lookup changes nothing and leaves the focus.
TEST_P(ShippersEingabeTest, CustomerLookupsFillFiveLines)
{
    oeffnen();
    {
        Auswahlantwort kunde(QStringLiteral("AuswahlKunde"),
                             QHash<QString, QString>{{QStringLiteral("name1"), QStringLiteral("Muster GmbH")},
                                                     {QStringLiteral("name2"), QStringLiteral("Versand")},
                                                     {QStringLiteral("name3"), QString()},
                                                     {QStringLiteral("strasse"), QStringLiteral("Hafenweg 1")},
                                                     {QStringLiteral("ort"), QStringLiteral("28195 Bremen")}});
        form->steuerelement(QStringLiteral("DBEdit3"))->setFocus();
        form->auswahlAusfuehren(QStringLiteral("sbShipper"));
        EXPECT_EQ(kunde.gefragt, 1);
        EXPECT_EQ(gespeichert(QStringLiteral("S1_1")), "Muster GmbH");
        EXPECT_EQ(gespeichert(QStringLiteral("S1_4")), "Hafenweg 1");
        EXPECT_EQ(gespeichert(QStringLiteral("S1_5")), "28195 Bremen");
        EXPECT_EQ(QApplication::focusWidget(), form->steuerelement(QStringLiteral("DBEdit6")));
        form->auswahlAusfuehren(QStringLiteral("sbConsignee"));
        EXPECT_EQ(gespeichert(QStringLiteral("S2_1")), "Muster GmbH");
        EXPECT_EQ(QApplication::focusWidget(), form->steuerelement(QStringLiteral("DBEdit11")));
    }
    Auswahlantwort nichts(QStringLiteral("AuswahlKunde"), std::nullopt);
    form->steuerelement(QStringLiteral("DBEdit8"))->setFocus();
    form->auswahlAusfuehren(QStringLiteral("sbConsignee"));
    EXPECT_EQ(gespeichert(QStringLiteral("S2_2")), "Versand");
    EXPECT_EQ(QApplication::focusWidget(), form->steuerelement(QStringLiteral("DBEdit8")));
    EXPECT_EQ(regie->kopf().state(), db::DatasetState::Browse);
}

SPEICHER_TESTS(ShippersEingabeTest);

} // namespace shippereingabe
