#include "../preference/Einseitendruck.h"
#include "TntInlanddaten.h"
#include "support/Eingabehilfen.h"
#include "support/ModalForms.h"

#include "common/register/Belegformular.h"
#include "common/dienste/Ini.h"
#include "common/dienste/RadioGroup.h"
#include "transport/Kurierdienst.h"
#include "transport/TfrmRegieTNTInland.h"
#include "transport/TntInland.h"

#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace tntinlanddruck {

const QString zeile = QStringLiteral("TNT - EXPRESS-INLAND");
const QString einlegen = QStringLiteral("Bitte Formular TNT - Express-Inland in den Drucker einlegen !");

class TntInlandDruckTest : public Kurierdrucktest<TntInlanddaten>
{
protected:
    TntInlandDruckTest() : Kurierdrucktest(TntInlandFrachtbrief(), zeile, einlegen) {}
};

// Every box where the form has it, 3.5 mm high, under the form's job title:
// the date as day, month and two-digit year, the numbers of the goods
// ending at their column's edge, "X" for a true flag; the number is not
// printed.
TEST_P(TntInlandDruckTest, TheNoteWhereTheFormHasItsBoxes)
{
    druckeBeleg(5, {{QStringLiteral("Datum"), QDate(2026, 12, 10)},
                    {QStringLiteral("T1_1"), QStringLiteral("K-4711")},
                    {QStringLiteral("T3_1"), QStringLiteral("Empfänger GmbH")},
                    {QStringLiteral("T8_1_2"), true},
                    {QStringLiteral("T8_1_1"), false},
                    {QStringLiteral("T9_2"), true},
                    {QStringLiteral("T10_1_2"), QStringLiteral("3")},
                    {QStringLiteral("T10_1_3"), QStringLiteral("1234,567")},
                    {QStringLiteral("T10_2_3"), QStringLiteral("7")},
                    {QStringLiteral("T10_5_6"), QStringLiteral("ca. 2")}});
    ASSERT_EQ(aufnahme.jobs().size(), 1);
    EXPECT_EQ(aufnahme.jobs()[0].title, "Razazu / Versand - TNT Inland");
    const std::pair<const char *, QPoint> links[] = {
        {"10", {260, 1450}},   {"12", {350, 1450}},           {"26", {440, 1450}},
        {"K-4711", {750, 90}}, {"Empfänger GmbH", {270, 600}},
    };
    for (const auto &[text, an] : links)
        EXPECT_TRUE(aufnahme.hasText(QString::fromUtf8(text), an, 3.5)) << text;
    const std::pair<const char *, QPoint> rechts[] = {
        {"3", {1680, 1000}}, {"1234,567", {1860, 1000}}, {"7", {1860, 1050}}, {"ca. 2", {2240, 1220}}};
    for (const auto &[text, ende] : rechts) {
        SCOPED_TRACE(text);
        const auto gedruckt = einText(QString::fromUtf8(text));
        EXPECT_NEAR(gedruckt.position.x() + gedruckt.width, ende.x(), 1);
        EXPECT_EQ(gedruckt.position.y(), ende.y());
    }
    EXPECT_EQ(kreuze(), (QList<QPoint>{{1760, 430}, {2140, 810}}));
    EXPECT_TRUE(texte(QStringLiteral("5")).isEmpty());
}

// A note without a date prints nothing in the date's places.
TEST_P(TntInlandDruckTest, AnEmptyDatePrintsNothing)
{
    druckeBeleg(5, {{QStringLiteral("T3_1"), QStringLiteral("E")}});
    ASSERT_EQ(aufnahme.jobs().size(), 1);
    for (const auto &t : aufnahme.texts())
        EXPECT_NE(t.position.y(), 1450) << t.text.toStdString();
}

// `spalte` 20 moves the whole print 2 mm to the left, `zeile` 20 2 mm down.
TEST_P(TntInlandDruckTest, TheRowsOffsetsMoveThePrintLeftAndDown)
{
    daten->belegAn(5, QStringLiteral("Versetzt"));
    auto geraet = [&](int spalte, int zeilen) {
        aufnahme.clear();
        seitenart(zeile, 1, spalte, zeilen);
        drucken(*dialog(5));
        return einText(QStringLiteral("Versetzt")).device;
    };
    const QPoint ohne = geraet(0, 0);
    EXPECT_EQ(geraet(20, 0), ohne + QPoint(-20, 0));
    EXPECT_EQ(geraet(0, 20), ohne + QPoint(0, 20));
}

// "Quer-Format" without a choice kept; "Hoch-Format" chosen and cancelled
// stays the choice ("0") of the next print, which prints upright.
TEST_P(TntInlandDruckTest, TheOrientationChosenIsKeptEvenWhenCancelled)
{
    daten->belegAn(5, QStringLiteral("E"));
    {
        auto d = dialog(5);
        EXPECT_EQ(d->windowTitle(), "CMR - DRUCK");
        EXPECT_EQ(d->wahl(kurierFormatWahl)->itemIndex(), 1);
        d->wahl(kurierFormatWahl)->button(0)->click();
        d->BtnAbbruch->click();
    }
    EXPECT_TRUE(aufnahme.jobs().isEmpty());
    EXPECT_EQ(IniLesen(QStringLiteral("TNTInland_DruckFormat"), QStringLiteral("1")), "0");
    auto d = dialog(5);
    EXPECT_EQ(d->wahl(kurierFormatWahl)->itemIndex(), 0);
    drucken(*d);
    ASSERT_EQ(aufnahme.jobs().size(), 1);
    EXPECT_EQ(aufnahme.jobs()[0].options.orientation, print::Orientation::Portrait);
}

// After the prompt the row "TNT - EXPRESS-INLAND" gives the copies, each a
// job of its own; cancelled, or without copies, nothing prints, and without
// the row nothing is asked. No row is made.
TEST_P(TntInlandDruckTest, CopiesAfterThePrompt)
{
    daten->belegAn(5, QStringLiteral("Kandrel"));
    kopienNachDerFrage(*this, zeile, einlegen, QStringLiteral("Kandrel"), [this] { return dialog(5); });
}

// Opening asks for a printer only where the row names none; without the row
// it asks nothing and writes no other page kind's row.
TEST_P(TntInlandDruckTest, OpeningTestsThePrinterOfItsRowOnly)
{
    daten->belegAn(5, QStringLiteral("Kandrel"));
    druckerpruefungNurIhrerZeile(*this, zeile, QStringLiteral("LPT1"), [this] { return dialog(5); });
}

// The register and the entry form title the dialog alike; the entry form
// stores what was typed before it prints, so the print shows it.
TEST_P(TntInlandDruckTest, RegisterAndEntryFormPrintUnderOneCaption)
{
    daten->belegAn(17, QStringLiteral("Siebzehn"));
    TfrmRegieTNTInland regie(daten->datenbank);
    regie.show();
    ASSERT_TRUE(regie.kopf().findKey({17}));
    ModalForms formulare;
    QStringList titel;
    formulare.whenShown<TfrmBelegdruck>([&](TfrmBelegdruck &druck) {
        titel << druck.windowTitle();
        druck.BtnAbbruch->click();
    });
    regie.Drucken();
    auto form = eingabeOeffnen(regie, 17, QStringLiteral("BelegNr: 17"));
    auto *hinweis = steuerelementVon(*form, "DBEdit29");
    hinweis->setFocus();
    hinweis->insert(QStringLiteral("Vorsicht Glas"));
    formulare.whenShown<TfrmBelegdruck>([&](TfrmBelegdruck &druck) {
        titel << druck.windowTitle();
        drucken(druck);
    });
    form->Drucken();
    form->setModalResult(ui::ModalResult::Cancel);
    const QString erwartet = QStringLiteral("Druck TNT - Express-Inalnd - Belegnummer: 17");
    EXPECT_EQ(titel, QStringList({erwartet, erwartet}));
    EXPECT_EQ(einText(QStringLiteral("Vorsicht Glas")).position, QPoint(170, 1110));
}

// Every field filled, read back from the PDF (RAZAZU_TNTINLAND_PDF keeps a
// copy to look at): one landscape page, the consignee where the recording
// put it.
TEST_P(TntInlandDruckTest, ThePdfIsLandscapeWithTheConsigneeInItsBox)
{
    if (GetParam() == Speicher::PostgreSQL)
        GTEST_SKIP() << "the store plays no part in where the words stand";
    QList<std::pair<QString, QVariant>> felder = jedesFeldGefuellt(Tabelle_B_PDIEN1(), {QStringLiteral("Datum")});
    felder << std::pair{QStringLiteral("Datum"), QVariant(QDate(2026, 12, 10))};
    daten->beleg(5, felder);
    const PdfWords woerter = alsPdf(QStringLiteral("tntinland.pdf"), "RAZAZU_TNTINLAND_PDF",
                                    [&] { drucken(*dialog(5)); });
    if (!woerter.error.isEmpty())
        GTEST_SKIP() << woerter.error.toStdString();
    ASSERT_EQ(woerter.pages.size(), 1);
    EXPECT_NEAR(woerter.pages[0].width(), 2970, 5);
    const PdfWord *empfaenger = woerter.find(QStringLiteral("T3_1"));
    ASSERT_TRUE(empfaenger);
    EXPECT_NEAR(empfaenger->xMin, 270, 3);
    EXPECT_NEAR(empfaenger->yMin, 600, 10);
}

SPEICHER_TESTS(TntInlandDruckTest);

} // namespace tntinlanddruck
