#include "EurMeddaten.h"
#include "support/Druckumgebung.h"
#include "support/ModalForms.h"
#include "support/ScriptedDialogs.h"

#include "common/register/Belegformular.h"
#include "common/dienste/Ini.h"
#include "common/druck/TfrmBelegdruck.h"
#include "platform/db/Query.h"
#include "platform/ui/StatusBar.h"
#include "preference/EurMed.h"
#include "preference/TfrmRegieEur_Med.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace eurmeddruck_test {

const QString vorne = QStringLiteral("EUR-MED");
const QString hinten = QStringLiteral("EUR-MED RÜCKSEITE");
const QString frageVorne = QStringLiteral("Bitte Formular EUR-MED in den Drucker einlegen !");
const QString frageHinten = QStringLiteral("Bitte die Rückseite des EUR-MED in den Drucker einlegen !");

class EurMedDruckTest : public EurMedTest, public Druckumgebung
{
protected:
    EurMedDruckTest() : Druckumgebung({vorne, hinten}) {}
    void SetUp() override
    {
        EurMedTest::SetUp();
        QFile::remove(IniDateiName());
    }

    // Certificate 7 with boxes 1, 7, 11 and 12, the field no form shows in
    // box 11, and the declaration's lines given.
    void bescheinigung(const QList<std::pair<QString, QString>> &erklaerung = {{QStringLiteral("we15_2"),
                                                                                 QStringLiteral("Schulze")}})
    {
        QList<std::pair<QString, QString>> felder{
            {QStringLiteral("we1_1"), QStringLiteral("Exporteur")}, {QStringLiteral("we7_2"), QStringLiteral("CH")},
            {QStringLiteral("we11_2"), QStringLiteral("4711")},     {QStringLiteral("We11_7"), QStringLiteral("Zöllner")},
            {QStringLiteral("We11_8"), QStringLiteral("Verborgen")}, {QStringLiteral("we12_2"), QStringLiteral("Meier")},
            {QStringLiteral("Eintrag25_3"), QStringLiteral("RE 25")}};
        daten->bescheinigung(7, QStringLiteral("Kunde"), felder + erklaerung);
    }
    std::unique_ptr<TfrmBelegdruck> dialog() { return druckdialog(EurMedBescheinigung(), daten->datenbank, 7); }
    // Prints with both questions answered OK.
    void drucken(TfrmBelegdruck &d)
    {
        ScriptedDialogs dialoge;
        dialoge.answerMessage(frageVorne, ui::ModalResult::Ok);
        if (d.haekchen(QStringLiteral("CheckBox2"))->isChecked())
            dialoge.answerMessage(frageHinten, ui::ModalResult::Ok);
        d.BtnOK->click();
        EXPECT_TRUE(dialoge.allAnswered());
    }
};

// The declaration page can be printed when any of its 23 fields holds
// text, We14_5 included, which no form shows and the page does not print;
// a field of the front does not count.
TEST_P(EurMedDruckTest, TheDeclarationPageNeedsTextInOneOfItsFields)
{
    struct Fall
    {
        const char *feld;   // nullptr: none
        bool moeglich;
        int gedruckt;       // how often the field's text is printed
    };
    for (const Fall &fall : {Fall{nullptr, false, 0}, Fall{"We14_5", true, 0}, Fall{"we13_1", true, 1},
                             Fall{"We14_11", true, 0}, Fall{"we15_2", true, 1}, Fall{"we12_2", false, 1},
                             Fall{"We11_8", false, 0}}) {
        SCOPED_TRACE(fall.feld ? fall.feld : "none");
        daten->datenbank.execute(QStringLiteral("DELETE FROM \"EUR_Med\""));
        daten->bescheinigung(7, QStringLiteral("Kunde"));
        if (fall.feld)
            daten->setzen(7, QString::fromLatin1(fall.feld), QStringLiteral("Text"));
        auto d = dialog();
        EXPECT_EQ(d->windowTitle(), "EUR-MED - DRUCK");
        QCheckBox *vorderseite = d->haekchen(QStringLiteral("CheckBox1"));
        QCheckBox *erklaerung = d->haekchen(QStringLiteral("CheckBox2"));
        ASSERT_TRUE(vorderseite && erklaerung);
        EXPECT_EQ(vorderseite->text(), "Warenverkehrsbescheinigung");
        EXPECT_TRUE(vorderseite->isChecked());
        EXPECT_EQ(erklaerung->text(), "Erklärung des Ausführers / Exporteurs");
        EXPECT_EQ(erklaerung->isChecked(), fall.moeglich);
        EXPECT_EQ(erklaerung->isEnabled(), fall.moeglich);
        aufnahme.clear();
        drucken(*d);
        ASSERT_EQ(aufnahme.jobs().size(), fall.moeglich ? 2 : 1);
        EXPECT_EQ(texte(QStringLiteral("Text")).size(), fall.gedruckt);
    }
}

// The front as often as its row says, each copy its own job, the
// declaration once whatever its row says; each page under its own title.
TEST_P(EurMedDruckTest, TwoCopiesOnBothRowsGiveTwoFrontsAndOneDeclaration)
{
    bescheinigung();
    seitenart(vorne, 2);
    seitenart(hinten, 2);
    auto d = dialog();
    EXPECT_EQ(d->lblKopien->text(), "2");
    drucken(*d);
    QStringList titel;
    for (const auto &auftrag : aufnahme.jobs())
        titel << auftrag.title;
    EXPECT_EQ(titel, QStringList({QStringLiteral("Razazu / Versand: EUR-Med"), QStringLiteral("Razazu / Versand: EUR-Med"),
                                  QStringLiteral("Razazu / Versand: EUR-MED")}));
    EXPECT_EQ(texte(QStringLiteral("Exporteur")).size(), 2);
    EXPECT_EQ(texte(QStringLiteral("Schulze")).size(), 1);
}

// Box 7: "Cumulation applied with" gets its cross and the country code;
// otherwise "No cumulation applied" gets its cross without the code. Both
// ticked print only the first.
TEST_P(EurMedDruckTest, TheCumulationCrosses)
{
    struct Fall
    {
        const char *name;
        QVariant mit;
        QVariant ohne;
        QList<QPoint> kreuze;
        bool land;
    };
    const Fall faelle[] = {
        {"with", true, false, {{1180, 880}}, true},
        {"without", false, true, {{1180, 1010}}, false},
        {"both", true, true, {{1180, 880}}, true},
        {"neither", false, false, {}, false},
        {"never ticked", QVariant(), QVariant(), {}, false},
        {"without, the other never ticked", QVariant(), true, {{1180, 1010}}, false},
    };
    bescheinigung();
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        daten->setzen(7, QStringLiteral("we7_1"), fall.mit);
        daten->setzen(7, QStringLiteral("we7_3"), fall.ohne);
        aufnahme.clear();
        auto d = dialog();
        drucken(*d);
        QList<QPoint> kreuze;
        for (const auto &kreuz : texte(QStringLiteral("X")))
            kreuze << kreuz.position;
        EXPECT_EQ(kreuze, fall.kreuze);
        const auto land = texte(QStringLiteral("CH"));
        ASSERT_EQ(land.size(), fall.land ? 1 : 0);
        if (fall.land) {
            EXPECT_EQ(land[0].position, QPoint(1610, 870));
        }
    }
}

// Every field where the form has it, in the print font at 3.5 mm, box 11's
// number at 3 mm; the page kind's offsets move each page; We11_8 is not
// printed.
TEST_P(EurMedDruckTest, TheFieldsStandWhereTheFormHasThem)
{
    bescheinigung({{QStringLiteral("we13_1"), QStringLiteral("Erklärt")}, {QStringLiteral("We13_10"), QStringLiteral("Zehn")},
                   {QStringLiteral("we14_2"), QStringLiteral("Nachweis")}, {QStringLiteral("we15_2"), QStringLiteral("Schulze")}});
    seitenart(vorne, 1, 10, 20);
    seitenart(hinten, 1, 30, 40);
    auto d = dialog();
    drucken(*d);
    struct Fall
    {
        const char *text;
        QPoint position;
        double hoehe;
        QPoint versatz;
        int auftrag;
    };
    const Fall faelle[] = {
        {"Exporteur", {220, 150}, 35, {-10, 20}, 0},       {"Kunde", {220, 420}, 35, {-10, 20}, 0},
        {"4711", {700, 2490}, 30, {-10, 20}, 0},           {"Zöllner", {250, 2825}, 35, {-10, 20}, 0},
        {"Meier", {1400, 2820}, 35, {-10, 20}, 0},         {"RE 25", {1800, 2140}, 35, {-10, 20}, 0},
        {"Erklärt", {260, 320}, 35, {-30, 40}, 1},         {"Zehn", {260, 950}, 35, {-30, 40}, 1},
        {"Nachweis", {260, 1250}, 35, {-30, 40}, 1},       {"Schulze", {1000, 2220}, 35, {-30, 40}, 1},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.text);
        const auto gefunden = texte(QString::fromUtf8(fall.text));
        ASSERT_EQ(gefunden.size(), 1);
        EXPECT_EQ(gefunden[0].position, fall.position);
        EXPECT_EQ(gefunden[0].device, fall.position + fall.versatz);
        EXPECT_DOUBLE_EQ(gefunden[0].characterHeight, fall.hoehe);
        EXPECT_EQ(gefunden[0].job, fall.auftrag);
    }
    EXPECT_TRUE(texte(QStringLiteral("Verborgen")).isEmpty());
}

// A user without the two rows gets them on opening, is told there is no
// printer and asked for one, which both rows then name; "... einrichten"
// later gives both rows the printer chosen.
TEST_P(EurMedDruckTest, MissingRowsAreMadeAndTheirPrinterAskedFor)
{
    bescheinigung();
    benutzer.execute(QStringLiteral("DELETE FROM \"S_BENUTZ\""));
    {
        ScriptedDialogs dialoge;
        dialoge.answerMessage(QStringLiteral("Es wurde kein Drucker ausgewählt!"), ui::ModalResult::Ok);
        dialoge.answerPrinterSetup(QStringLiteral("Nadel"));
        auto d = dialog();
        EXPECT_TRUE(dialoge.allAnswered());
        EXPECT_EQ(schnittstelle(vorne), "Nadel");
        EXPECT_EQ(schnittstelle(hinten), "Nadel");
        EXPECT_EQ(db::Query::scalar(benutzer, QStringLiteral("SELECT \"Anzahl_Kopien\" FROM \"S_BENUTZ\" WHERE "
                                                             "\"name\" = ?"),
                                    {hinten})
                      .toInt(),
                  1);
        EXPECT_EQ(d->StatusBar1->panelText(0), "Drucker: Nadel");
        drucken(*d);
        EXPECT_EQ(aufnahme.jobs().size(), 2);
    }
    ScriptedDialogs dialoge;
    auto d = dialog();
    EXPECT_TRUE(dialoge.shown().empty()) << "a printer is named now";
    dialoge.answerPrinterSetup(QStringLiteral("Laser"));
    d->mnuDruckerEinrichten->trigger();
    EXPECT_EQ(schnittstelle(vorne), "Laser");
    EXPECT_EQ(schnittstelle(hinten), "Laser");
    EXPECT_EQ(seitenartZeilen(), 2);
}

// The register's "&Drucken" and the entry form's open the declared dialog
// on the current certificate, each under its own caption.
TEST_P(EurMedDruckTest, TheRegisterAndTheEntryFormOpenThePrint)
{
    bescheinigung();
    TfrmRegieEur_Med regie(daten->datenbank);
    ASSERT_TRUE(regie.kopf().findKey({7}));
    QStringList titel;
    ModalForms formulare;
    const auto abbrechen = [&](TfrmBelegdruck &druck) {
        titel << druck.windowTitle();
        EXPECT_EQ(druck.objectName(), "TfrmEur_Med_d");
        EXPECT_EQ(druck.lblBelegNr->text(), "7");
        druck.BtnAbbruch->click();
    };
    formulare.whenShown<TfrmBelegdruck>(abbrechen).whenShown<TfrmBelegdruck>(abbrechen);
    regie.Drucken();
    Belegformular form(regie, QStringLiteral("BelegNr. : 7"));
    form.show();
    form.Drucken1->trigger();
    EXPECT_EQ(titel, QStringList({QStringLiteral("Druck EUR-MED - Belegnummer: 7"),
                                  QStringLiteral("Druck Eur1 - Belegnummer: 7")}));
    EXPECT_TRUE(aufnahme.jobs().isEmpty());
    form.setModalResult(ui::ModalResult::Cancel);
}

// Read back from the PDF: the front's exporter at the top of page one, the
// declaration's signature on page two.
TEST_P(EurMedDruckTest, ThePdfShowsBothPages)
{
    if (GetParam() == Speicher::PostgreSQL)
        GTEST_SKIP() << "the store plays no part in where the words stand";
    bescheinigung();
    daten->setzen(7, QStringLiteral("we7_1"), true);
    const PdfWords woerter = alsPdf(QStringLiteral("eurmed.pdf"), "RAZAZU_EURMED_PDF", [this] { drucken(*dialog()); });
    if (!woerter.error.isEmpty())
        GTEST_SKIP() << woerter.error.toStdString();
    ASSERT_EQ(woerter.pages.size(), 2);
    const PdfWord *exporteur = woerter.find(QStringLiteral("Exporteur"));
    const PdfWord *unterschrift = woerter.find(QStringLiteral("Schulze"));
    ASSERT_TRUE(exporteur && unterschrift);
    EXPECT_EQ(exporteur->page, 1);
    EXPECT_NEAR(exporteur->xMin, 220, 5);
    EXPECT_NEAR(exporteur->yMin, 150, 10);
    EXPECT_EQ(unterschrift->page, 2);
    EXPECT_NEAR(unterschrift->xMin, 1000, 5);
    EXPECT_NEAR(unterschrift->yMin, 2220, 10);
}

SPEICHER_TESTS(EurMedDruckTest);

} // namespace eurmeddruck_test
