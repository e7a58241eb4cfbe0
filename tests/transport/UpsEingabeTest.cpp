#include "Upsdaten.h"
#include "support/Auswahlantwort.h"
#include "support/Eingabehilfen.h"
#include "support/ScriptedDialogs.h"

#include "common/register/Belegformular.h"
#include "platform/db/Table.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/StatusBar.h"
#include "transport/TfrmRegieUPS.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace upseingabe {

class UpsEingabeTest : public UpsTest
{
protected:
    void SetUp() override
    {
        UpsTest::SetUp();
        if (IsSkipped())
            return;
        daten->frachtbrief(12, QStringLiteral("Alt"), {{QStringLiteral("U2_9"), QStringLiteral("28195")},
                                                      {QStringLiteral("U2_7"), QStringLiteral("Hinterhaus")}});
        regie = std::make_unique<TfrmRegieUPS>(daten->datenbank);
        form = eingabeOeffnen(*regie, 12, QStringLiteral("BelegNr: 12"));
    }
    // The forms go before their store.
    void TearDown() override
    {
        form.reset();
        regie.reset();
        UpsTest::TearDown();
    }
    QWidget *control(const QString &name) { return steuerelementVon<QWidget>(*form, qPrintable(name)); }
    QString gespeichert(const QString &feld) { return gespeichertesFeld(*regie, *daten, 12, feld); }

    std::unique_ptr<TfrmRegieUPS> regie;
    std::unique_ptr<Belegformular> form;
};

// Tab runs through the boxes in the order of the paper form's sections,
// services before the shipment and payment after it, each box writing its
// help into panel 0.
TEST_P(UpsEingabeTest, TabOrderAndHelpTexts)
{
    const QStringList reihenfolge = QStringLiteral(
        "U1_1 U1_2 U1_3 U1_4 U1_5 U1_6 U1_7 U1_8 U1_9 U1_10 U2_1 U2_2 U2_3 U2_4 U2_5 U2_6 U2_7 U2_8 U2_9 U2_10 "
        "U5_1 U5_2 U3_3 U5_3 U5_4 U6_1 U6_3 U6_2 U6_4 U6_5 U6_6 U6_7 U6_8 U6_9 U6_10 U6_11 "
        "U3_1 U3_2 U3_4 U3_5 U3_6 U3_7 U3_8 U3_9 U3_10 U3_11 U4_1 U4_2 U4_3 "
        "U7_1 U7_2 U7_3 U7_4 U7_5 U7_6 U7_7 U8_1 U8_2 U8_3 U8_4").split(u' ');
    const QHash<QString, QString> hilfen{
        {QStringLiteral("U1_4"), QStringLiteral("Telfon-Nr. des Versenders (sehr Wichtig !!!)")},
        {QStringLiteral("U1_6"),
         QStringLiteral("Anschrift des Versenders - (hier besteht eine Übernahmemöglichkeit)")},
        {QStringLiteral("U2_6"), QStringLiteral("Anschrift des Empfängers")},
        {QStringLiteral("U3_3"), QStringLiteral("Express Saver")},
        {QStringLiteral("U5_4"), QStringLiteral("Service: Standard")},
        {QStringLiteral("U3_4"), QStringLiteral("Zahlungsoptionen: Am EX, EURO / Master Card oder Visa")},
        {QStringLiteral("U3_10"), QStringLiteral("Ablauf der Krditkarte (Monat)")},
        {QStringLiteral("U4_2"), QStringLiteral("Rechnungsstellung an Dritte: Staat")},
        {QStringLiteral("U6_9"), QString()},
        {QStringLiteral("U8_3"), QStringLiteral("Datum (Jahr)")},
    };
    tabulatorfolgePruefen(*form, reihenfolge, hilfen);
}

// A click on a flag's caption ticks it ("J") and a second one clears it
// ("N"); the payment options' captions are captions only.
TEST_P(UpsEingabeTest, CaptionClicksToggleTheirFlag)
{
    const std::pair<const char *, const char *> faelle[] = {
        {"Label1", "U5_1"}, {"Label2", "U5_2"}, {"Label3", "U3_3"},   {"Label4", "U5_3"},   {"Label5", "U5_4"},
        {"Label7", "U6_3"}, {"Label10", "U6_10"}, {"Label11", "U6_10"}, {"Label12", "U6_11"},
    };
    for (const auto &[beschriftung, feld] : faelle) {
        SCOPED_TRACE(beschriftung);
        beschriftungKlicken(control(QString::fromLatin1(beschriftung)));
        EXPECT_EQ(gespeichert(QString::fromLatin1(feld)), "J");
        beschriftungKlicken(control(QString::fromLatin1(beschriftung)));
        EXPECT_EQ(gespeichert(QString::fromLatin1(feld)), "N");
    }
    beschriftungKlicken(control(QStringLiteral("Label13")));
    EXPECT_EQ(gespeichert(QStringLiteral("U3_1")), QString()) << "\"Frei Haus\" is no switch";
    EXPECT_EQ(qobject_cast<QLabel *>(control(QStringLiteral("Label13")))->text(), "Frei Haus");
    auto *samstag = qobject_cast<QCheckBox *>(control(QStringLiteral("DBCheckBox16")));
    samstag->click();
    EXPECT_EQ(gespeichert(QStringLiteral("U7_1")), "J");
}

// The payment options' captions stand on one line each, whole, in the
// width of their box.
TEST_P(UpsEingabeTest, PaymentCaptionsStayOnOneLine)
{
    for (int n = 13; n <= 19; ++n) {
        auto *beschriftung = qobject_cast<QLabel *>(control(QStringLiteral("Label%1").arg(n)));
        ASSERT_NE(beschriftung, nullptr);
        SCOPED_TRACE(beschriftung->text().toStdString());
        EXPECT_LT(beschriftung->height(), 2 * beschriftung->fontMetrics().lineSpacing());
        EXPECT_GE(beschriftung->width(), beschriftung->fontMetrics().horizontalAdvance(beschriftung->text()));
    }
}

// A focused flag is navy; Saturday delivery turns its caption white and
// gets its bold blue back when left.
TEST_P(UpsEingabeTest, FocusedFlagsAreNavy)
{
    const QColor navy(Qt::darkBlue);
    QWidget *express = control(QStringLiteral("DBCheckBox1"));
    express->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(express->palette().color(QPalette::Window), navy);
    EXPECT_TRUE(express->autoFillBackground());
    QWidget *samstag = control(QStringLiteral("DBCheckBox16"));
    samstag->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(express->autoFillBackground());
    EXPECT_EQ(samstag->palette().color(QPalette::Window), navy);
    EXPECT_EQ(samstag->palette().color(QPalette::WindowText), QColor(Qt::white));
    control(QStringLiteral("DBEdit35"))->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(samstag->palette().color(QPalette::WindowText), QColor(Qt::blue));
    EXPECT_TRUE(samstag->font().bold());
    EXPECT_FALSE(samstag->autoFillBackground());
}

// F9 in the consignee's postcode opens the customers: telephone, name lines
// and street fill the consignee's boxes (an empty third line clears it, the
// postcode stays), and the focus goes on to "Express Plus"; the shipper's
// button fills the shipper's boxes and goes on to the consignee's number.
TEST_P(UpsEingabeTest, CustomerLookupsFillAddressAndTelephone)
{
    Auswahlantwort kunde(QStringLiteral("AuswahlKunde"), QHash<QString, QString>{{QStringLiteral("telefon"), QStringLiteral("0421 123")},
                                                {QStringLiteral("name1"), QStringLiteral("Muster GmbH")},
                                                {QStringLiteral("name2"), QStringLiteral("Versand")},
                                                {QStringLiteral("name3"), QString()},
                                                {QStringLiteral("strasse"), QStringLiteral("Hafenweg 1")},
                                                {QStringLiteral("PLZ"), QStringLiteral("99999")}});
    QWidget *plz = control(QStringLiteral("DBEdit19"));
    plz->setFocus(Qt::OtherFocusReason);
    QKeyEvent druck(QEvent::KeyPress, Qt::Key_F9, Qt::NoModifier);
    QApplication::sendEvent(plz, &druck);
    QKeyEvent los(QEvent::KeyRelease, Qt::Key_F9, Qt::NoModifier);
    QApplication::sendEvent(plz, &los);
    EXPECT_EQ(kunde.gefragt, 1);
    EXPECT_EQ(gespeichert(QStringLiteral("U2_4")), "0421 123");
    EXPECT_EQ(gespeichert(QStringLiteral("U2_5")), "Muster GmbH");
    EXPECT_EQ(gespeichert(QStringLiteral("U2_6")), "Versand");
    EXPECT_EQ(gespeichert(QStringLiteral("U2_7")), QString());
    EXPECT_EQ(gespeichert(QStringLiteral("U2_8")), "Hafenweg 1");
    EXPECT_EQ(gespeichert(QStringLiteral("U2_9")), "28195");
    EXPECT_EQ(QApplication::focusWidget(), control(QStringLiteral("DBCheckBox1")));

    form->auswahlAusfuehren(QStringLiteral("sbVersender"));
    EXPECT_EQ(gespeichert(QStringLiteral("U1_4")), "0421 123");
    EXPECT_EQ(gespeichert(QStringLiteral("U1_5")), "Muster GmbH");
    EXPECT_EQ(gespeichert(QStringLiteral("U1_8")), "Hafenweg 1");
    EXPECT_EQ(gespeichert(QStringLiteral("U1_9")), QString());
    EXPECT_EQ(QApplication::focusWidget(), control(QStringLiteral("DBEdit11")));
}

// Letters in the weight are refused with the field's message when the
// box is left; nothing is stored and the clerk is back in the box.
TEST_P(UpsEingabeTest, LettersInANumberBoxAreRefused)
{
    auto *gewicht = qobject_cast<QLineEdit *>(control(QStringLiteral("DBEdit22")));
    eintippen(gewicht, QStringLiteral("zwölf"));
    ScriptedDialogs dialoge;
    dialoge.answerMessage(QStringLiteral("'zwölf' ist kein gültiger Wert für das Feld 'Tatsächliches Gesamtgewicht der Sendung'."), ui::ModalResult::Ok);
    EXPECT_FALSE(ui::commitPendingInput(form.get()));
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), gewicht);
    regie->kopf().cancel();
    EXPECT_EQ(daten->feld(12, QStringLiteral("U6_2")), QString());
}

// F6 in the master record fixes an edit in Memo_22, and the next waybill
// shows it off; a flag takes no part.
TEST_P(UpsEingabeTest, F6FixesEditsOfTheMasterInMemo22)
{
    form.reset();
    imMasterFestlegen(*regie, upsMaster, {"DBEdit1", "DBCheckBox1"});
    EXPECT_EQ(daten->wert(QStringLiteral("SELECT \"Memo_22\" FROM \"S_PARAME\"")).toString(), "DBEdit1");
    ASSERT_TRUE(regie->kopf().findKey({12}));
    Belegformular beleg(*regie, QStringLiteral("BelegNr: 12"));
    beleg.show();
    EXPECT_FALSE(beleg.steuerelement(QStringLiteral("DBEdit1"))->isEnabled());
    EXPECT_TRUE(beleg.steuerelement(QStringLiteral("DBEdit2"))->isEnabled());
    EXPECT_TRUE(beleg.steuerelement(QStringLiteral("DBCheckBox1"))->isEnabled());
    beleg.setModalResult(ui::ModalResult::Cancel);
}

SPEICHER_TESTS(UpsEingabeTest);

} // namespace upseingabe
