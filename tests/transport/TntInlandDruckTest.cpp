#include "TntInlanddaten.h"
#include "support/Druckumgebung.h"
#include "support/Eingabehilfen.h"
#include "support/ModalForms.h"
#include "support/ScriptedDialogs.h"

#include "common/Belegformular.h"
#include "common/Ini.h"
#include "common/RadioGroup.h"
#include "common/TfrmBelegdruck.h"
#include "transport/Kurierdienst.h"
#include "transport/TfrmRegieTNTInland.h"
#include "transport/TntInland.h"

#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace tntinlanddruck {

const QString zeile = QStringLiteral("TNT - EXPRESS-INLAND");
const QString einlegen = QStringLiteral("Bitte Formular TNT - Express-Inland in den Drucker einlegen !");

class TntInlandDruckTest : public TntInlandTest, public Druckumgebung
{
protected:
    TntInlandDruckTest() : Druckumgebung({zeile}) {}

    std::unique_ptr<TfrmBelegdruck> dialog(int nummer)
    {
        return druckdialog(TntInlandFrachtbrief(), daten->datenbank, nummer);
    }
    // "OK" with the prompt answered OK.
    static void drucken(TfrmBelegdruck &d)
    {
        ScriptedDialogs dialoge;
        dialoge.answerMessage(einlegen, ui::ModalResult::Ok);
        d.BtnOK->click();
        EXPECT_TRUE(dialoge.allAnswered());
    }
};

// Each copy a job of its own under the form's title; every box where the
// form has it, 3.5 mm high: the date as day, month and two-digit year, the
// numbers of the goods ending at their column's edge, "X" for a true flag.
TEST_P(TntInlandDruckTest, TheNoteWhereTheFormHasItsBoxes)
{
    seitenart(zeile, 2);
    daten->frachtbrief(5, QStringLiteral("Empfänger GmbH"),
                       {{QStringLiteral("Datum"), QDate(2026, 12, 10)},
                        {QStringLiteral("T1_1"), QStringLiteral("K-4711")},
                        {QStringLiteral("T8_1_2"), true},
                        {QStringLiteral("T8_1_1"), false},
                        {QStringLiteral("T9_2"), true},
                        {QStringLiteral("T10_1_2"), QStringLiteral("3")},
                        {QStringLiteral("T10_1_3"), QStringLiteral("1234,567")},
                        {QStringLiteral("T10_2_3"), QStringLiteral("7")},
                        {QStringLiteral("T10_5_6"), QStringLiteral("ca. 2")}});
    auto d = dialog(5);
    drucken(*d);
    ASSERT_EQ(aufnahme.jobs().size(), 2);
    for (const auto &auftrag : aufnahme.jobs())
        EXPECT_EQ(auftrag.title, "Razazu / Versand - TNT Inland");
    struct Stelle
    {
        const char *text;
        QPoint links;
    };
    const Stelle stellen[] = {
        {"10", {260, 1450}},
        {"12", {350, 1450}},
        {"26", {440, 1450}},
        {"K-4711", {750, 90}},
        {"Empfänger GmbH", {270, 600}},
    };
    // Both copies alike: the first one's texts.
    auto imErsten = [&](const char *text) {
        QList<print::RecordingBackend::Text> gefunden;
        for (const auto &t : texte(QString::fromUtf8(text)))
            if (t.job == 0)
                gefunden << t;
        EXPECT_EQ(gefunden.size(), 1) << text;
        EXPECT_EQ(texte(QString::fromUtf8(text)).size(), 2) << text;
        return gefunden.value(0);
    };
    for (const Stelle &stelle : stellen) {
        SCOPED_TRACE(stelle.text);
        const auto gedruckt = imErsten(stelle.text);
        EXPECT_EQ(gedruckt.position, stelle.links);
        EXPECT_EQ(gedruckt.characterHeight, 35);
    }
    const std::pair<const char *, QPoint> rechtsBuendig[] = {
        {"3", {1680, 1000}}, {"1234,567", {1860, 1000}}, {"7", {1860, 1050}}, {"ca. 2", {2240, 1220}}};
    for (const auto &[text, rechts] : rechtsBuendig) {
        SCOPED_TRACE(text);
        const auto gedruckt = imErsten(text);
        EXPECT_NEAR(gedruckt.position.x() + gedruckt.width, rechts.x(), 1);
        EXPECT_EQ(gedruckt.position.y(), rechts.y());
    }
    QList<QPoint> kreuze;
    for (const auto &t : texte(QStringLiteral("X")))
        if (t.job == 0)
            kreuze << t.position;
    EXPECT_EQ(kreuze, (QList<QPoint>{{1760, 430}, {2140, 810}}));
    EXPECT_TRUE(texte(QStringLiteral("5")).isEmpty()) << "the number is not printed";
}

// A note without a date prints nothing in the date's places.
TEST_P(TntInlandDruckTest, AnEmptyDatePrintsNothing)
{
    daten->frachtbrief(5, QStringLiteral("E"), {{QStringLiteral("Datum"), QVariant()}});
    auto d = dialog(5);
    drucken(*d);
    ASSERT_EQ(aufnahme.jobs().size(), 1);
    for (const auto &t : aufnahme.texts())
        EXPECT_NE(t.position.y(), 1450) << t.text.toStdString();
}

// `spalte` 20 moves the whole print 2 mm to the left, `zeile` 20 2 mm down.
TEST_P(TntInlandDruckTest, TheRowsOffsetsMoveThePrintLeftAndDown)
{
    daten->frachtbrief(5, QStringLiteral("Versetzt"));
    auto geraet = [&](int spalte, int zeilen) {
        aufnahme.clear();
        seitenart(zeile, 1, spalte, zeilen);
        auto d = dialog(5);
        drucken(*d);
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
    daten->frachtbrief(5, QStringLiteral("E"));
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

// Without the row "TNT - EXPRESS-INLAND" "OK" asks nothing, prints nothing
// and closes, and no row of another page kind is written. No copies: the
// prompt, then nothing; the prompt cancelled: nothing.
TEST_P(TntInlandDruckTest, WithoutItsRowCopiesOrConsentNothingIsPrinted)
{
    daten->frachtbrief(5, QStringLiteral("E"));
    seitenart(QStringLiteral("CMR"), 3, 7, 8, QStringLiteral("-1"));
    benutzer.execute(QStringLiteral("DELETE FROM \"S_BENUTZ\" WHERE \"name\" = ?"), {zeile});
    {
        ScriptedDialogs dialoge;
        auto d = dialog(5);
        d->BtnOK->click();
        EXPECT_FALSE(d->isVisible());
        EXPECT_TRUE(dialoge.shown().empty());
    }
    EXPECT_TRUE(aufnahme.jobs().isEmpty());
    EXPECT_EQ(seitenartZeilen(), 1);
    EXPECT_EQ(schnittstelle(QStringLiteral("CMR")), "-1");

    seitenart(zeile, 0);
    drucken(*dialog(5));
    EXPECT_TRUE(aufnahme.jobs().isEmpty());

    seitenart(zeile, 1);
    ScriptedDialogs dialoge;
    dialoge.answerMessage(einlegen, ui::ModalResult::Cancel);
    auto d = dialog(5);
    d->BtnOK->click();
    EXPECT_FALSE(d->isVisible());
    EXPECT_TRUE(aufnahme.jobs().isEmpty());
}

// The register and the entry form title the dialog alike; the entry form
// stores what was typed before it prints, so the print shows it.
TEST_P(TntInlandDruckTest, RegisterAndEntryFormPrintUnderOneCaption)
{
    daten->frachtbrief(17, QStringLiteral("Siebzehn"));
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

// Read back from the PDF (RAZAZU_TNTINLAND_PDF keeps a copy to look at):
// one landscape page with the consignee where the recording put it.
TEST_P(TntInlandDruckTest, ThePdfIsLandscapeWithTheConsigneeInItsBox)
{
    if (GetParam() == Speicher::PostgreSQL)
        GTEST_SKIP() << "the store plays no part in where the words stand";
    QList<std::pair<QString, QVariant>> felder{{QStringLiteral("Datum"), QDate(2026, 12, 10)}};
    for (const char *feld : {"T1_2", "T2_1", "T3_2", "T4_1", "T5", "T7"})
        felder << std::pair{QString::fromLatin1(feld), QVariant(QStringLiteral("Muster %1").arg(feld))};
    for (const char *flagge : {"T6_1", "T8_3_1", "T8_7_2", "T8_8_1", "T9_1", "T10_6"})
        felder << std::pair{QString::fromLatin1(flagge), QVariant(true)};
    for (int zeile = 1; zeile <= 4; ++zeile)
        felder << std::pair{QStringLiteral("T10_%1_1").arg(zeile), QVariant(QStringLiteral("Ersatzteile"))}
               << std::pair{QStringLiteral("T10_%1_3").arg(zeile), QVariant(QStringLiteral("12,5"))}
               << std::pair{QStringLiteral("T10_%1_6").arg(zeile), QVariant(QStringLiteral("120"))};
    daten->frachtbrief(5, QStringLiteral("Kandrel"), felder);
    const PdfWords woerter = alsPdf(QStringLiteral("tntinland.pdf"), "RAZAZU_TNTINLAND_PDF", [&] {
        auto d = dialog(5);
        drucken(*d);
    });
    if (!woerter.error.isEmpty())
        GTEST_SKIP() << woerter.error.toStdString();
    ASSERT_EQ(woerter.pages.size(), 1);
    EXPECT_NEAR(woerter.pages[0].width(), 2970, 5);
    const PdfWord *empfaenger = woerter.find(QStringLiteral("Kandrel"));
    ASSERT_TRUE(empfaenger);
    EXPECT_NEAR(empfaenger->xMin, 270, 3);
    EXPECT_NEAR(empfaenger->yMin, 600, 10);
}

SPEICHER_TESTS(TntInlandDruckTest);

} // namespace tntinlanddruck
