#include "Eur2daten.h"
#include "Einseitendruck.h"
#include "support/Druckumgebung.h"
#include "support/ModalForms.h"
#include "support/ScriptedDialogs.h"

#include "common/register/Belegformular.h"
#include "common/dienste/Tabelle_S_FelderJust.h"
#include "common/druck/TfrmBelegdruck.h"
#include "common/druck/TfrmDrucker.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/ui/StatusBar.h"
#include "preference/Eur2.h"
#include "preference/TfrmRegieEUR2.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>

namespace eur2druck {

const QString eur2 = QStringLiteral("EUR2");
const QString frage = QStringLiteral("Bitte Formular EUR. 2 in Drucker einlegen !");

class Eur2DruckTest : public Eur2Test, public Druckumgebung
{
protected:
    Eur2DruckTest() : Druckumgebung({eur2}) {}

    // Form 7 with a value in every field, each its own text.
    void formblatt()
    {
        QList<std::pair<QString, QString>> felder;
        for (const db::FieldDef &feld : Tabelle_EUR2().fields) {
            if (feld.type == db::FieldType::Alpha && feld.size > 1 && feld.name != QLatin1String("eu4_1")
                && feld.name != QLatin1String("Token"))
                felder << std::pair{feld.name, feld.name.left(feld.size)};
        }
        felder << std::pair{QStringLiteral("Token"), QStringLiteral("TK")};
        daten->formblatt(7, QStringLiteral("eu4_1"), felder);
    }
    std::unique_ptr<TfrmBelegdruck> dialog() { return druckdialog(Eur2Formblatt(), daten->datenbank, 7); }
};

// Every field where the official form has it, 3.5 mm high, the page 23 mm
// higher on top of its row's offsets: box 4 at a 5 mm pitch, boxes 2 and
// 11 at 4 mm, the third remarks line on the line after the second. While
// printing the dialog says so beside its progress bar.
TEST_P(Eur2DruckTest, EveryFieldAtItsPlace)
{
    formblatt();
    seitenart(eur2, 1, 10, 20);
    auto d = dialog();
    bool laufSichtbar = false;
    ScriptedDialogs dialoge;
    dialoge.answerMessage(frage, ui::ModalResult::Ok, [&] {
        laufSichtbar = d->lblLauf->isVisible() && d->ProgressBar1->isVisible();
    });
    EXPECT_FALSE(d->lblLauf->isVisible());
    d->BtnOK->click();
    EXPECT_TRUE(laufSichtbar);
    EXPECT_EQ(d->lblLauf->text(), "Eur2 - Seite wird gedruckt !");
    EXPECT_FALSE(d->lblLauf->isVisible());
    ASSERT_EQ(aufnahme.jobs().size(), 1);
    EXPECT_EQ(aufnahme.jobs()[0].title, "Razazu / Versand: EUR 2");
    QList<std::pair<QString, QPoint>> faelle{
        {QStringLiteral("eu1_1"), {1230, 480}}, {QStringLiteral("eu1_2"), {1650, 480}},
        {QStringLiteral("eu5_1"), {1250, 985}}, {QStringLiteral("eu6_1"), {1650, 1070}},
        {QStringLiteral("eu7_1"), {280, 1180}}, {QStringLiteral("eu7_2"), {280, 1230}},
        {QStringLiteral("eu7_3"), {280, 1280}}, {QStringLiteral("eu8_1"), {1250, 1200}},
        {QStringLiteral("eu8_2"), {1250, 1250}}, {QStringLiteral("eu9_1"), {1650, 1170}},
        {QStringLiteral("eu10_1"), {1650, 1245}},
    };
    for (int n = 1; n <= 5; ++n)
        faelle << std::pair{QStringLiteral("eu2_%1").arg(n), QPoint(280, 600 + 40 * (n - 1))};
    for (int n = 1; n <= 6; ++n)
        faelle << std::pair{QStringLiteral("eu4_%1").arg(n), QPoint(280, 850 + 50 * (n - 1))};
    for (int n = 1; n <= 9; ++n)
        faelle << std::pair{QStringLiteral("eu11_%1").arg(n), QPoint(280, 1350 + 40 * (n - 1))};
    for (const auto &[text, platz] : faelle) {
        SCOPED_TRACE(text.toStdString());
        const auto gefunden = texte(text);
        ASSERT_EQ(gefunden.size(), 1);
        EXPECT_EQ(gefunden[0].position, platz);
        EXPECT_EQ(gefunden[0].device, platz + QPoint(-10, -230 + 20));
        EXPECT_DOUBLE_EQ(gefunden[0].characterHeight, 35);
    }
    EXPECT_EQ(texte(QStringLiteral("eu4_6")).value(0).position.y(), 1100);
    EXPECT_EQ(aufnahme.texts().size(), faelle.size()) << "Token and the date print nothing";
}

// The form as often as the row "EUR2" says, each copy its own job, after
// the prompt: 0 copies print nothing after it, Cancel there nothing at
// all. Without the row nothing is printed and nothing said, and no row is
// made.
TEST_P(Eur2DruckTest, CopiesThePromptAndAMissingRow)
{
    formblatt();
    kopienNachDerFrage(*this, eur2, frage, QStringLiteral("eu2_1"), [this] { return dialog(); });
}

// Opening tests the printer of the row "EUR2" only; without that row it
// asks nothing and writes into no other page kind's row, "&Drucker
// einrichten" included.
TEST_P(Eur2DruckTest, ThePrinterTestWorksOnTheEur2RowOnly)
{
    formblatt();
    druckerpruefungNurIhrerZeile(*this, eur2, QStringLiteral("lpt1"), [this] { return dialog(); });
}

// The register's "&Drucken" opens the dialog captioned with the number; its
// menu "&Dienste" sets up the printer of the row "EUR2" and opens the print
// settings on every page kind, standing on that row.
TEST_P(Eur2DruckTest, TheRegistersPrintAndTheServicesMenu)
{
    formblatt();
    seitenart(QStringLiteral("ATR"), 1);
    seitenart(QStringLiteral("ZZZ"), 1);
    daten->datenbank.createTable(Tabelle_S_FelderJust());
    TfrmRegieEUR2 regie(daten->datenbank);
    ASSERT_TRUE(regie.kopf().findKey({7}));
    ModalForms formulare;
    QString titel;
    QStringList menue;
    SeitenartenGezeigt gezeigt;
    formulare.whenShown<TfrmBelegdruck>([&](TfrmBelegdruck &druck) {
        titel = druck.windowTitle();
        EXPECT_EQ(druck.objectName(), "TfrmEur2_d");
        menue << druck.mnuDrucker->title();
        for (QAction *eintrag : druck.mnuDrucker->actions())
            menue << eintrag->text();
        ScriptedDialogs dialoge;
        dialoge.answerPrinterSetup(QStringLiteral("Nadel"));
        druck.mnuDruckerEinrichten->trigger();
        gezeigt = druckeinstellungenAnsehen(*druck.mnuDruckerParameter);
        EXPECT_EQ(druck.StatusBar1->panelText(0), "Drucker: Nadel");
        druck.BtnAbbruch->click();
    });
    regie.Drucken();
    EXPECT_EQ(titel, "Druck Eur2 - Belegnummer: 7");
    EXPECT_EQ(menue, QStringList({QStringLiteral("&Dienste"), QStringLiteral("&Drucker einrichten"),
                                  QStringLiteral("&Parameter einstellen")}));
    EXPECT_EQ(gezeigt.aufZeile, eur2);
    EXPECT_EQ(gezeigt.seitenarten, QStringList({QStringLiteral("ATR"), eur2, QStringLiteral("ZZZ")}));
    EXPECT_TRUE(aufnahme.jobs().isEmpty());
}

// Read back from the PDF: the third remarks line and box 4's last line 23 mm
// above their positions.
TEST_P(Eur2DruckTest, ThePdfShowsTheBoxesWhereTheFormWantsThem)
{
    if (GetParam() == Speicher::PostgreSQL)
        GTEST_SKIP() << "the store plays no part in where the words stand";
    formblatt();
    const PdfWords woerter = alsPdf(QStringLiteral("eur2.pdf"), "RAZAZU_EUR2_PDF", [this] {
        auto d = dialog();
        ScriptedDialogs dialoge;
        dialoge.answerMessage(frage, ui::ModalResult::Ok);
        d->BtnOK->click();
    });
    if (!woerter.error.isEmpty())
        GTEST_SKIP() << woerter.error.toStdString();
    ASSERT_EQ(woerter.pages.size(), 1);
    const PdfWord *bemerkung = woerter.find(QStringLiteral("eu7_3"));
    const PdfWord *empfaenger = woerter.find(QStringLiteral("eu4_6"));
    ASSERT_TRUE(bemerkung && empfaenger);
    EXPECT_NEAR(bemerkung->xMin, 280, 5);
    EXPECT_NEAR(bemerkung->yMin, 1280 - 230, 10);
    EXPECT_NEAR(empfaenger->yMin, 1100 - 230, 10);
}

SPEICHER_TESTS(Eur2DruckTest);

} // namespace eur2druck
