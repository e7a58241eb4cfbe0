#include "../preference/Auswahlattrappe.h"
#include "DpdDhlFedexdaten.h"
#include "support/Eingabehilfen.h"
#include "support/ModalForms.h"

#include "platform/ui/StatusBar.h"
#include "transport/TfrmRegieDPD.h"

#include <QApplication>
#include <QPushButton>
#include <gtest/gtest.h>

namespace dpdeingabe {

class DpdEingabeTest : public SpeicherTest<Dpddaten>
{
protected:
    void SetUp() override
    {
        SpeicherTest::SetUp();
        if (IsSkipped())
            return;
        daten->beleg(12, {{QStringLiteral("D1_1"), QStringLiteral("Alt")},
                          {QStringLiteral("D1_5"), QStringLiteral("Bremen")},
                          {QStringLiteral("D3_1"), QStringLiteral("Ersatzteile")}});
        regie = std::make_unique<TfrmRegieDPD>(daten->datenbank);
        form = eingabeOeffnen(*regie, 12, QStringLiteral("BelegNr. : 12"));
    }
    // The forms go before their store.
    void TearDown() override
    {
        form.reset();
        regie.reset();
        SpeicherTest::TearDown();
    }
    QString gespeichert(const QString &feld) { return daten->feld(12, feld); }

    std::unique_ptr<TfrmRegieDPD> regie;
    std::unique_ptr<Belegformular> form;
};

// Tab runs down the consignee, through the middle column's boxes with the
// contents between them, to the sender, each box writing its help into
// panel 0.
TEST_P(DpdEingabeTest, TabOrderAndHelpTexts)
{
    const QString empfaenger = QStringLiteral("Empfänger - (hier besteht eine Übernahmemöglichkeit)");
    const std::pair<const char *, QString> gang[] = {
        {"D1_1", empfaenger},      {"D1_2", empfaenger},
        {"D1_3", empfaenger},      {"D1_4", empfaenger},
        {"D1_5", empfaenger},      {"D2_1", QStringLiteral("Lieferung bestehend aus ")},
        {"D3_1", "Inhalt"},        {"D4_1", "Kunden-Nr."},
        {"D5_1", "Gewicht (kg)"},  {"Datum", "Datum"},
        {"D6_1", "Absender"},      {"D6_2", "Absender"},
        {"D6_3", "Absender"},      {"D6_4", "Absender"},
        {"D6_5", "Absender"},
    };
    form->steuerelementFuer(QStringLiteral("D1_1"))->setFocus(Qt::TabFocusReason);
    for (const auto &[feld, hilfe] : gang) {
        SCOPED_TRACE(feld);
        QWidget *fokus = QApplication::focusWidget();
        ASSERT_NE(fokus, nullptr);
        EXPECT_EQ(fokus, form->steuerelementFuer(QString::fromLatin1(feld)));
        EXPECT_EQ(form->statusBar()->panelText(0), hilfe);
        form->moveFocus(true);
    }
    EXPECT_EQ(form->statusBar()->panelText(1), "BelegNr. : 12");
}

// F9 released in a consignee line opens the customers: name lines, street
// and town fill the five lines, the label is posted and the focus goes on.
// Cancelled, the label is posted all the same with what was typed.
TEST_P(DpdEingabeTest, TheCustomerLookupFillsTheConsignee)
{
    {
        Auswahlattrappe kunde(QStringLiteral("AuswahlKunde"),
                              kundenantwort(QStringLiteral("Muster GmbH"), QStringLiteral("Hafenweg 1"),
                                            QStringLiteral("28195 Bremen")));
        form->steuerelementFuer(QStringLiteral("D1_1"))->setFocus(Qt::OtherFocusReason);
        tasteDruecken(Qt::Key_F9);
        ASSERT_EQ(kunde.anfragen.size(), 1);
        EXPECT_EQ(regie->kopf().state(), db::DatasetState::Browse);
        const std::pair<const char *, const char *> erwartet[] = {
            {"D1_1", "Muster GmbH"}, {"D1_2", "Einkauf"},     {"D1_3", ""},
            {"D1_4", "Hafenweg 1"},  {"D1_5", "28195 Bremen"},
        };
        for (const auto &[feld, wert] : erwartet)
            EXPECT_EQ(gespeichert(QString::fromLatin1(feld)), QString::fromUtf8(wert)) << feld;
        EXPECT_EQ(QApplication::focusWidget(), form->steuerelementFuer(QStringLiteral("D1_2")));
    }
    Auswahlattrappe abbruch(QStringLiteral("AuswahlKunde"), std::nullopt);
    auto *inhalt = steuerelementVon(*form, "DBEdit7");
    inhalt->setFocus();
    inhalt->setText(QStringLiteral("Muster"));
    emit inhalt->textEdited(inhalt->text());
    form->auswahlAusfuehren(QStringLiteral("sbEmpfaenger"));
    EXPECT_EQ(regie->kopf().state(), db::DatasetState::Browse);
    EXPECT_EQ(gespeichert(QStringLiteral("D3_1")), "Muster");
    EXPECT_EQ(gespeichert(QStringLiteral("D1_1")), "Muster GmbH");
}

// F6 in the master record fixes an edit in Memo_28: the next label shows
// it greyed and closed to input.
TEST_P(DpdEingabeTest, F6FixesEditsOfTheMasterInMemo28)
{
    form.reset();
    {
        auto master = eingabeOeffnen(*regie, kurierMaster, QStringLiteral("BelegNr. : Master-Formular"));
        master->steuerelement(QStringLiteral("DBEdit11"))->setFocus(Qt::OtherFocusReason);
        tasteDruecken(Qt::Key_F6);
        master->setModalResult(ui::ModalResult::Cancel);
    }
    EXPECT_EQ(daten->wert(QStringLiteral("SELECT \"Memo_28\" FROM \"S_PARAME\"")).toString(), "DBEdit11");
    auto beleg = eingabeOeffnen(*regie, 12, QStringLiteral("BelegNr. : 12"));
    EXPECT_FALSE(beleg->steuerelement(QStringLiteral("DBEdit11"))->isEnabled());
    EXPECT_TRUE(beleg->steuerelement(QStringLiteral("DBEdit12"))->isEnabled());
    beleg->setModalResult(ui::ModalResult::Cancel);
}

// "&Drucken" posts what was typed and opens the label's print, titled as
// the register titles it.
TEST_P(DpdEingabeTest, PrintPostsAndOpensTheLabelsPrint)
{
    Druckumgebung umgebung({QStringLiteral("DPD")});
    auto *gewicht = steuerelementVon(*form, "DBEdit9");
    gewicht->setFocus();
    gewicht->setText(QStringLiteral("12,5"));
    emit gewicht->textEdited(gewicht->text());
    ModalForms formulare;
    QString titel;
    QString gedruckt;
    formulare.whenShown<TfrmBelegdruck>([&](TfrmBelegdruck &druck) {
        titel = druck.windowTitle();
        gedruckt = druck.kopf().fieldByName(QStringLiteral("D5_1")).asString();
        druck.BtnAbbruch->click();
    });
    form->Drucken();
    EXPECT_EQ(titel, "Druck DPD - Belegnummer: 12");
    EXPECT_EQ(gedruckt, "12,5");
}

SPEICHER_TESTS(DpdEingabeTest);

} // namespace dpdeingabe
