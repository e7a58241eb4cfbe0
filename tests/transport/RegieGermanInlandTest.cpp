#include "GermanInlanddaten.h"
#include "support/Auswahlantwort.h"
#include "support/Eingabehilfen.h"
#include "support/ModalForms.h"
#include "support/Registerhilfen.h"

#include "common/dienste/Programmzustand.h"
#include "common/dienste/Parameter.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/StatusBar.h"
#include "transport/TfrmRegieGermanParcel.h"
#include "transport/TfrmRegiePaketInland.h"

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace regiegermaninland {

// Documents dated by a day of the test's choosing, the machine's again after.
struct Tag
{
    explicit Tag(QDate tag) { programmzustand().Tagesdatum = tag; }
    ~Tag() { programmzustand().Tagesdatum = QDate(); }
};

using RegieGermanTest = SpeicherTest<Germandaten>;
using RegieInlandTest = SpeicherTest<Inlanddaten>;

// A fresh store gets the label master dated today in the short date format
// and listed as a row; a new label copies it dated today; the entry form's
// status reads "BelegNr. : "; closing leaves AktuelleBelegNr as it was.
TEST_P(RegieGermanTest, NewLabelsAreDatedShortAndTheNumberIsNeverWritten)
{
    const Tag tag(QDate(2025, 3, 5));
    daten->vorschlagSetzen(0);
    AktuelleBelegNr = 77;
    {
        TfrmRegieGermanParcel regie(daten->datenbank);
        regie.show();
        EXPECT_EQ(regie.windowTitle(), "Regiezentrum: German Parcel");
        EXPECT_EQ(spaltentitel(regie), QStringList({"BelegNr", "Datum", "Empfänger"}));
        EXPECT_EQ(regie.SpeedButtonErste->toolTip(), "Erster Antrag");
        EXPECT_EQ(daten->feld(kurierMaster, QStringLiteral("Datum")), "05.03.2025");
        EXPECT_EQ(listenNummern(regie), QList<int>({kurierMaster}));
        EXPECT_TRUE(bearbeitbar(regie)) << "the master is a row like any other";
        regie.kopf().edit();
        regie.kopf().fieldByName(QStringLiteral("GP6_1")).setAsString(QStringLiteral("Kandrel GmbH"));
        regie.kopf().post();
        EXPECT_EQ(neuAnlegen(regie, {"proposal 0", 0, QString(), 1, nullptr, 2}).status, "BelegNr. : 1");
        EXPECT_EQ(daten->feld(1, QStringLiteral("Datum")), "05.03.2025");
        EXPECT_EQ(daten->feld(1, QStringLiteral("GP6_1")), "Kandrel GmbH");
        EXPECT_EQ(masterformStatus(regie), "BelegNr. : Master-Formular");
        regie.setModalResult(ui::ModalResult::Cancel);
    }
    EXPECT_EQ(AktuelleBelegNr, 77);
    EXPECT_EQ(daten->belege(), QList<int>({1, kurierMaster}));
}

// "&Parameter" binds "Plausibilität" to the switch stored as "PLausi_27".
TEST_P(RegieGermanTest, TheParameterDialogFindsThePlausibilitySwitch)
{
    TfrmRegieGermanParcel regie(daten->datenbank);
    regie.show();
    ModalForms formulare;
    formulare.whenShown<TfrmParameter>([](TfrmParameter &dialog) {
        EXPECT_TRUE(dialog.DBCheckBox1->isVisible());
        dialog.DBCheckBox1->click();
        dialog.setModalResult(ui::ModalResult::Ok);
    });
    regie.Parameter();
    EXPECT_TRUE(formulare.allShown());
    EXPECT_TRUE(daten->wert(QStringLiteral("SELECT \"PLausi_27\" FROM \"S_PARAME\"")).toBool());
}

// The recipient lookup writes names, street and town into lines 1 to 5 and
// keeps 6 and 7; cancelled it changes nothing but posts the label.
TEST_P(RegieGermanTest, TheRecipientLookupFillsFiveLinesAndKeepsTwo)
{
    daten->beleg(5, {{QStringLiteral("GP1_1"), QStringLiteral("Alt")}, {QStringLiteral("GP1_6"), QStringLiteral("Halle 3")},
                     {QStringLiteral("GP1_7"), QStringLiteral("Tor 2")}});
    TfrmRegieGermanParcel regie(daten->datenbank);
    auto form = eingabeOeffnen(regie, 5, QStringLiteral("BelegNr. : 5"));
    EXPECT_EQ(form->statusBar()->panelText(1), "BelegNr. : 5");
    {
        Auswahlantwort abbruch(QStringLiteral("AuswahlKunde"), std::nullopt);
        steuerelementVon(*form, "DBEditGP1_2")->setText(QStringLiteral("getippt"));
        form->auswahlAusfuehren(QStringLiteral("sbEmpfaenger"));
        EXPECT_EQ(regie.kopf().state(), db::DatasetState::Browse) << "posted also when cancelled";
        EXPECT_EQ(daten->feld(5, QStringLiteral("GP1_1")), "Alt");
    }
    Auswahlantwort kunde(QStringLiteral("AuswahlKunde"),
                         QHash<QString, QString>{{QStringLiteral("name1"), QStringLiteral("Muster GmbH")},
                                                 {QStringLiteral("name2"), QStringLiteral("Einkauf")},
                                                 {QStringLiteral("name3"), QString()},
                                                 {QStringLiteral("strasse"), QStringLiteral("Hafenweg 1")},
                                                 {QStringLiteral("ort"), QStringLiteral("28195 Bremen")}});
    form->auswahlAusfuehren(QStringLiteral("sbEmpfaenger"));
    QStringList zeilen;
    for (int zeile = 1; zeile <= 7; ++zeile)
        zeilen << gespeichertesFeld(regie, *daten, 5, QStringLiteral("GP1_%1").arg(zeile));
    EXPECT_EQ(zeilen, QStringList({"Muster GmbH", "Einkauf", "", "Hafenweg 1", "28195 Bremen", "Halle 3", "Tor 2"}));
    form->setModalResult(ui::ModalResult::Cancel);
}

// A new card is dated "dd.mm.yyyy" from a master dated "1"; the master is
// listed but its editing commands are off while it is current; closing
// stores the current card in AktuelleBelegNr, and the next opening lands on
// it. The lock mark is no column of the list.
TEST_P(RegieInlandTest, NewCardsAndTheNumberLeftCurrent)
{
    const Tag tag(QDate(2025, 3, 5));
    daten->vorschlagSetzen(0);
    {
        TfrmRegiePaketInland regie(daten->datenbank);
        regie.show();
        EXPECT_EQ(regie.windowTitle(), "Regiezentrum: Paketkarte-Inland");
        EXPECT_EQ(spaltentitel(regie), QStringList({"BelegNr", "Datum", "Empfänger"}));
        EXPECT_EQ(daten->feld(kurierMaster, QStringLiteral("Datum")), "1");
        EXPECT_EQ(listenNummern(regie), QList<int>({kurierMaster}));
        EXPECT_FALSE(bearbeitbar(regie));
        EXPECT_EQ(neuAnlegen(regie, {"proposal 0", 0, QString(), 1, nullptr, 2}).status, "BelegNr: 1");
        EXPECT_EQ(daten->feld(1, QStringLiteral("Datum")), "05.03.2025");
        EXPECT_TRUE(bearbeitbar(regie));
        EXPECT_EQ(listenNummern(regie), QList<int>({1, kurierMaster}));
        regie.kopf().last();
        EXPECT_FALSE(bearbeitbar(regie)) << "on the master";
        regie.kopf().first();
        regie.setModalResult(ui::ModalResult::Cancel);
    }
    EXPECT_EQ(AktuelleBelegNr, 1);
    daten->beleg(2, {{QStringLiteral("Datum"), QStringLiteral("01.03.2024")}});
    AktuelleBelegNr = 2;
    TfrmRegiePaketInland regie(daten->datenbank);
    regie.show();
    EXPECT_EQ(regie.kopf().field(0).asInteger(), 2);
}

// The card's form: the advance instruction and the currency mark hidden;
// "Nachnahme" white on red, navy while focused with its white text, red
// again when left; another box white on navy while focused.
TEST_P(RegieInlandTest, TheCardsMarksAndHiddenBoxes)
{
    daten->beleg(5);
    TfrmRegiePaketInland regie(daten->datenbank);
    auto form = eingabeOeffnen(regie, 5, QStringLiteral("BelegNr: 5"));
    EXPECT_EQ(form->windowTitle(), "DHL Paket");
    EXPECT_FALSE(form->steuerelement(QStringLiteral("DBEdit10"))->isVisible());
    EXPECT_FALSE(form->steuerelement(QStringLiteral("DBCheckBox9"))->isVisible());
    QWidget *nachnahme = form->steuerelement(QStringLiteral("DBCheckBox7"));
    QWidget *express = form->steuerelement(QStringLiteral("DBCheckBox1"));
    const auto farben = [](QWidget *w) {
        return std::pair{w->palette().color(QPalette::Window), w->palette().color(QPalette::WindowText)};
    };
    EXPECT_TRUE(nachnahme->isEnabled());
    EXPECT_TRUE(nachnahme->autoFillBackground());
    EXPECT_EQ(farben(nachnahme), std::pair(QColor(Qt::red), QColor(Qt::white)));
    nachnahme->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(farben(nachnahme), std::pair(QColor(Qt::darkBlue), QColor(Qt::white)));
    express->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(farben(nachnahme), std::pair(QColor(Qt::red), QColor(Qt::white)));
    EXPECT_EQ(farben(express), std::pair(QColor(Qt::darkBlue), QColor(Qt::white)));
    form->setModalResult(ui::ModalResult::Cancel);
}

SPEICHER_TESTS(RegieGermanTest);
SPEICHER_TESTS(RegieInlandTest);

} // namespace regiegermaninland
