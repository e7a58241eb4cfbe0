#include "Paketdaten.h"
#include "support/Druckumgebung.h"
#include "support/Eingabehilfen.h"
#include "support/ModalForms.h"
#include "support/ScriptedDialogs.h"

#include "common/register/Belegformular.h"
#include "common/druck/TfrmBelegdruck.h"
#include "platform/ui/StatusBar.h"
#include "transport/Paket.h"
#include "transport/TfrmRegiePaket.h"

#include <QPushButton>
#include <gtest/gtest.h>

namespace paketdruck {

const QString zeile = QStringLiteral("PAKETKARTE");
const QString einlegen = QStringLiteral("Bitte Paketkarte in den Drucker einlegen !");

class PaketDruckTest : public Kurierdrucktest<Paketdaten>
{
protected:
    PaketDruckTest() : Kurierdrucktest(Paketkarte(), zeile, einlegen) {}

    // The dialog on the card, titled as the register titles it, printed.
    std::unique_ptr<TfrmBelegdruck> karteDrucken(int nummer)
    {
        auto d = dialog(nummer);
        d->setWindowTitle(QStringLiteral("Druck Packetkarte - Belegnummer: %1").arg(nummer));
        drucken(*d);
        return d;
    }
    // Where the text stands: its left end, or with `rechts` its right end.
    std::optional<QPoint> stelle(const QString &text, bool rechts = false) const
    {
        const auto gefunden = aufnahme.findText(text);
        if (!gefunden)
            return std::nullopt;
        return QPoint(gefunden->position.x() + (rechts ? int(std::lround(gefunden->width)) : 0),
                      gefunden->position.y());
    }
    QList<QPoint> marken(const QString &zeichen) const
    {
        QList<QPoint> stellen;
        for (const auto &t : texte(zeichen))
            stellen << t.position;
        return stellen;
    }
};

// The card's boxes where the card has them, at 3 mm: amounts as "1.234,50"
// ending at their right edge, the cash on delivery "0,00" when never
// entered, a weight of 0 left out while its line prints, "X" for true
// flags and "x" for the currency; each copy a job under the card's title,
// its notice added to the caption.
TEST_P(PaketDruckTest, BoxesAmountsAndMarksWhereTheCardHasThem)
{
    seitenart(zeile, 2);
    daten->karte(5, QStringLiteral("Empfänger GmbH"), {{QStringLiteral("Von_1"), QStringLiteral("Kandrel")},
                                                      {QStringLiteral("Wert_21"), 1234.5},
                                                      {QStringLiteral("DMEUR1"), QStringLiteral("E")},
                                                      {QStringLiteral("Bez_3"), QStringLiteral("Bücher")},
                                                      {QStringLiteral("Ur_3"), QStringLiteral("DE")},
                                                      {QStringLiteral("Zoll_3"), QStringLiteral("49019900")},
                                                      {QStringLiteral("Netto_3"), 0.0},
                                                      {QStringLiteral("Wert_3"), 25.0},
                                                      {QStringLiteral("W"), true},
                                                      {QStringLiteral("G"), false},
                                                      {QStringLiteral("6"), true},
                                                      {QStringLiteral("Ein3"), QStringLiteral("Bremen")}});
    auto d = karteDrucken(5);
    ASSERT_EQ(aufnahme.jobs().size(), 2);
    for (const auto &auftrag : aufnahme.jobs()) {
        EXPECT_EQ(auftrag.title, "Razazu / Versand: Paketkarte");
        EXPECT_EQ(auftrag.options.orientation, print::Orientation::Portrait);
    }
    EXPECT_EQ(d->windowTitle(), "Druck Packetkarte - Belegnummer: 5    Paketkarte - wird gedruckt !"
                                "    Paketkarte - wird gedruckt !");
    EXPECT_EQ(d->BtnAbbruch->text(), "Abbruch");
    EXPECT_EQ(texte(QStringLiteral("Kandrel")).value(0).characterHeight, 30);
    const std::pair<const char *, QPoint> links[] = {
        {"Kandrel", {130, 150}},  {"Empfänger GmbH", {130, 400}}, {"Bücher", {130, 890}},
        {"DE", {880, 890}},       {"49019900", {1300, 890}},      {"Bremen", {1650, 1230}},
    };
    for (const auto &[text, stelle] : links)
        EXPECT_EQ(this->stelle(QString::fromUtf8(text)), stelle) << text;
    const std::pair<const char *, QPoint> rechts[] = {
        {"1.234,50", {1950, 390}}, {"0,00", {1950, 510}}, {"25,00", {2080, 890}}};
    for (const auto &[text, stelle] : rechts)
        EXPECT_NEAR(this->stelle(QString::fromUtf8(text), true).value_or(QPoint()).x(), stelle.x(), 1) << text;
    EXPECT_EQ(stelle(QStringLiteral("0,00"))->y(), 510);
    EXPECT_EQ(texteVon(0).filter(QStringLiteral("0,00")).size(), 1) << "no weight for Netto_3 = 0";
    EXPECT_EQ(kreuze(), (QList<QPoint>{{130, 1070}, {130, 1410}, {130, 1070}, {130, 1410}}));
    EXPECT_EQ(marken(QStringLiteral("x")), (QList<QPoint>{{1980, 400}, {1980, 400}}));
}

// The marks of the choices: only the codes the card knows mark anything,
// the days standing beside "Nach"; an empty or unknown choice, a currency
// in small letters included, prints no mark.
TEST_P(PaketDruckTest, OnlyKnownChoicesAreMarked)
{
    struct Fall
    {
        const char *wann;
        const char *wie;
        const char *waehrung;
        QList<QPoint> kreuze;
        bool tage;
    };
    // Both currencies, when and how, in print order.
    const QList<Fall> faelle{
        {"S", "P", "D", {{1980, 360}, {1980, 470}, {590, 1360}, {180, 1360}}, false},
        {"N", "L", "E", {{1980, 400}, {1980, 500}, {590, 1300}, {820, 1360}}, true},
        {"", "", "", {}, false},
        {"X", "l", "e", {}, false},
    };
    int nummer = 0;
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.wann);
        ++nummer;
        daten->karte(nummer, QStringLiteral("Kunde"), {{QStringLiteral("4"), QString::fromLatin1(fall.wann)},
                                                      {QStringLiteral("5"), QString::fromLatin1(fall.wie)},
                                                      {QStringLiteral("DMEUR2"), QString::fromLatin1(fall.waehrung)},
                                                      {QStringLiteral("DMEUR1"), QString::fromLatin1(fall.waehrung)},
                                                      {QStringLiteral("Nach"), QStringLiteral("14")}});
        aufnahme.clear();
        karteDrucken(nummer);
        EXPECT_EQ(marken(QStringLiteral("x")), fall.kreuze);
        EXPECT_EQ(stelle(QStringLiteral("14")), fall.tage ? std::optional(QPoint(690, 1280)) : std::nullopt);
    }
}

// The first print of a user makes the row "PAKETKARTE" with one copy and no
// offsets, and asks for a printer at once; the choice is kept.
TEST_P(PaketDruckTest, TheFirstPrintMakesItsRowAndAsksForAPrinter)
{
    daten->karte(5, QStringLiteral("Kunde"));
    benutzer.execute(QStringLiteral("DELETE FROM \"S_BENUTZ\""));
    auto d = druckerErfragt(5);
    EXPECT_EQ(schnittstelle(zeile), "Nadel");
    EXPECT_EQ(db::Query::scalar(benutzer, QStringLiteral("SELECT \"Anzahl_Kopien\" + \"spalte\" + \"zeile\" FROM "
                                                         "\"S_BENUTZ\" WHERE \"name\" = ?"),
                                {zeile})
                  .toInt(),
              1);
    EXPECT_EQ(d->StatusBar1->panelText(0), "Drucker: Nadel");
}

// The register's "&Drucken" and the entry form's open the dialog under the
// same caption.
TEST_P(PaketDruckTest, RegisterAndEntryFormOpenThePrint)
{
    daten->karte(17, QStringLiteral("Siebzehn"));
    TfrmRegiePaket regie(daten->datenbank);
    regie.show();
    ASSERT_TRUE(regie.kopf().findKey({17}));
    const QString titel = QStringLiteral("Druck Packetkarte - Belegnummer: 17");
    EXPECT_EQ(druckdialogTitel(regie, QStringLiteral("BelegNr: 17")), QStringList({titel, titel}));
}

// Read back from the PDF the card is upright and the amount ends where the
// recording put it.
TEST_P(PaketDruckTest, ThePdfIsUprightWithTheAmountInItsBox)
{
    daten->karte(5, QStringLiteral("Kandrel"), {{QStringLiteral("Von_1"), QStringLiteral("Absender GmbH")},
                                               {QStringLiteral("Wert_11"), QStringLiteral("eintausend")},
                                               {QStringLiteral("Wert_21"), 1234.5},
                                               {QStringLiteral("DMEUR1"), QStringLiteral("E")},
                                               {QStringLiteral("4"), QStringLiteral("N")},
                                               {QStringLiteral("5"), QStringLiteral("L")},
                                               {QStringLiteral("Nach"), QStringLiteral("14")},
                                               {QStringLiteral("Bez_1"), QStringLiteral("Bücher")},
                                               {QStringLiteral("Ur_1"), QStringLiteral("DE")},
                                               {QStringLiteral("Netto_1"), 2.5},
                                               {QStringLiteral("Wert_1"), 99.0},
                                               {QStringLiteral("W"), true},
                                               {QStringLiteral("Gewicht"), QStringLiteral("3,2 kg")},
                                               {QStringLiteral("Ein1"), QStringLiteral("Bremen 1")}});
    const PdfWords woerter = alsPdf(QStringLiteral("paket.pdf"), "RAZAZU_PAKET_PDF", [this] { karteDrucken(5); });
    if (!woerter.error.isEmpty())
        GTEST_SKIP() << woerter.error.toStdString();
    ASSERT_EQ(woerter.pages.size(), 1);
    EXPECT_NEAR(woerter.pages[0].width(), 2100, 5);
    bool gefunden = false;
    for (const PdfWord &wort : woerter.words) {
        if (wort.text == QLatin1String("1.234,50")) {
            gefunden = true;
            EXPECT_NEAR(wort.xMax, 1950, 5);
        }
    }
    EXPECT_TRUE(gefunden);
}

SPEICHER_TESTS(PaketDruckTest);

} // namespace paketdruck
