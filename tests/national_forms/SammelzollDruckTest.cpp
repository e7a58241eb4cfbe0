#include "Sammelzolldaten.h"

#include "common/dienste/Ini.h"
#include "common/dienste/RadioGroup.h"
#include "common/dienste/Tabelle_S_FelderJust.h"
#include "common/druck/TfrmBelegdruck.h"
#include "national_forms/Sammelzollanmeldung.h"
#include "national_forms/SammelzollDruck.h"
#include "national_forms/TfrmRegie0415.h"
#include "support/Druckumgebung.h"
#include "support/ScriptedDialogs.h"

#include <QFile>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

using namespace sammelzolldruck;

class SammelzollDruckTest : public SammelzollTest, public Druckumgebung
{
protected:
    SammelzollDruckTest() : Druckumgebung({hauptblatt, ergaenzungsblatt}) {}
    void SetUp() override
    {
        SammelzollTest::SetUp();
        QFile::remove(IniDateiName());
    }

    // Declaration 7 with `anzahl` items, item n "Ware n" with box 32 worth
    // 10 × n and the duty columns n, 2n, 3n, 4n.
    void erklaerung(int anzahl)
    {
        daten->kopf(7, {{u"Z1_1"_s, u"Lager GmbH"_s}, {u"Z5_1"_s, u"4711"_s}, {u"Z35_1"_s, true},
                        {u"Datum"_s, u"01.02.2024"_s}, {u"F36_1"_s, u"Meier"_s}, {u"Gesamt"_s, 1234.5},
                        {u"Buchst_1"_s, u"Eintausendzweihundertvierun\r\nddreißig 50/100"_s}});
        for (int n = 1; n <= anzahl; ++n)
            daten->position(7, n, {{u"Z17_1"_s, u"Ware %1"_s.arg(n)}, {u"Z33_1"_s, QString::number(10 * n)},
                                   {u"Insgesamt"_s, 1.0 * n}, {u"Zoll_Euro"_s, 2.0 * n},
                                   {u"Betrag_1"_s, 3.0 * n}, {u"Betrag_2"_s, 4.0 * n}});
    }
    // "OK" on the dialog with "Formular Druck" as kept in Razazu.ini, each
    // prompt answered as given ("0415", "0416" for the counts).
    void drucken(const QStringList &aufforderungen, int antwort = ui::ModalResult::Ok)
    {
        auto dialog = druckdialog(Sammelzollanmeldung(), daten->datenbank, 7);
        ScriptedDialogs dialoge;
        for (const QString &aufforderung : aufforderungen)
            dialoge.answerMessage(aufforderung, antwort);
        dialog->BtnOK->click();
        EXPECT_TRUE(dialoge.allAnswered());
        offen = dialog->isVisible();
    }
    QStringList titel() const
    {
        QStringList titel;
        for (const auto &auftrag : aufnahme.jobs())
            titel << auftrag.title;
        return titel;
    }
    // Where a text of a job stands.
    QList<QPoint> orte(const QString &text) const
    {
        QList<QPoint> orte;
        for (const auto &t : aufnahme.texts())
            if (t.text == text)
                orte << t.position;
        return orte;
    }

    // The texts of a job on one line, left to right as printed.
    QStringList aufHoehe(int job, int y) const
    {
        return texteWo([=](const print::RecordingBackend::Text &t) { return t.job == job && t.position.y() == y; });
    }

    bool offen = false;
};

QString aufforderung0415(int blaetter)
{
    return u"Bitte Legen Sie %1 Formular(e) 0415 in den Drucker ein!"_s.arg(blaetter);
}
QString aufforderung0416(int blaetter)
{
    return u"Bitte Legen Sie %1 Formual(e) 0416 in den Drucker ein!"_s.arg(blaetter);
}

const QString hauptTitel = u"SammelZoll - Anmeldung - 0415"_s;
const QString ergaenzungTitel = u"SammelZoll - Anmeldung - 0416"_s;

} // namespace

// "Formular Druck" as Razazu.ini keeps it: both kinds with their prompts
// and sheet counts, one kind alone, nothing when unset; 0 items asks for 0
// sheets and prints none; Cancel ends the print and keeps the dialog.
TEST_P(SammelzollDruckTest, TheChoiceOfFormsPicksTheSheetKinds)
{
    struct Fall
    {
        const char *wahl;
        int positionen;
        QStringList aufforderungen;
        QStringList titel;
    };
    const Fall faelle[] = {
        {"2", 5, {aufforderung0415(2), aufforderung0416(2)},
         {hauptTitel, hauptTitel, ergaenzungTitel, ergaenzungTitel}},
        {"1", 4, {aufforderung0416(1)}, {ergaenzungTitel}},
        {"0", 0, {aufforderung0415(0)}, {}},
        {"-1", 5, {}, {}},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.wahl);
        daten->datenbank.execute(u"DELETE FROM \"P_0415\""_s);
        daten->datenbank.execute(u"DELETE FROM \"H_0415\""_s);
        erklaerung(fall.positionen);
        aufnahme.clear();
        IniEintragen(u"0415DruckAuswahl"_s, QString::fromLatin1(fall.wahl));
        drucken(fall.aufforderungen);
        EXPECT_EQ(titel(), fall.titel);
        EXPECT_FALSE(offen);
    }
    aufnahme.clear();
    IniEintragen(u"0415DruckAuswahl"_s, u"2"_s);
    drucken({aufforderung0415(2)}, ui::ModalResult::Cancel);
    EXPECT_TRUE(titel().isEmpty());
    EXPECT_TRUE(offen);
}

// The main sheets: box 5 in its comb boxes, the items 340 apart, the
// statistical values carried from sheet to sheet at the top and summed at
// the foot, the declaration's cross and the date with the signature.
TEST_P(SammelzollDruckTest, MainSheetsCarryTheStatisticalValues)
{
    erklaerung(5);
    IniEintragen(u"0415DruckAuswahl"_s, u"0"_s);
    IniEintragen(u"0415Formular"_s, u"0"_s);
    drucken({aufforderung0415(2)});
    ASSERT_EQ(titel(), QStringList({hauptTitel, hauptTitel}));
    EXPECT_EQ(aufnahme.jobs()[0].options.orientation, print::Orientation::Portrait);
    // Box 5's digits one step of 80 apart, the first one step right of x.
    const auto kasten5 = texte(u"4711"_s).value(0);
    EXPECT_EQ(kasten5.position, QPoint(930, 290));
    EXPECT_EQ(kasten5.characterX, QList<double>({930, 1010, 1090, 1170}));
    EXPECT_EQ(orte(u"Ware 2"_s), QList<QPoint>({QPoint(80, 550 + 340)}));
    EXPECT_EQ(orte(u"Ware 5"_s), QList<QPoint>({QPoint(80, 550)}));
    // Item 2's position number stands in the second block.
    EXPECT_TRUE(aufnahme.hasText(u"2"_s, QPoint(80, 380 + 340), 4));
    // Sheet 1 sums 100 (10 + ... + 40) at its foot, one character per box;
    // sheet 2 carries it at the top and sums 150.
    EXPECT_EQ(aufHoehe(0, 1730).join(QString()), "100,00");
    EXPECT_EQ(aufHoehe(0, 290).join(QString()), "4711");
    EXPECT_EQ(aufHoehe(1, 290).join(QString()), "4711" "100,00");
    EXPECT_EQ(aufHoehe(1, 1730).join(QString()), "150,00");
    const QStringList zweitesBlatt = texteVon(1);
    EXPECT_EQ(orte(u"X"_s), QList<QPoint>({QPoint(930, 1860), QPoint(930, 1860)}));
    EXPECT_EQ(zweitesBlatt.mid(zweitesBlatt.indexOf(u"01.02.2024"_s), 3),
              QStringList({"01.02.2024", ", ", "Meier"}));
}

// The supplementary sheets: the four column sums carried to the next sheet
// and summed on each, the header's totals and the amount in words on the
// last sheet alone; two copies of the main sheets print all of them twice,
// each copy carrying from 0.
TEST_P(SammelzollDruckTest, SupplementarySheetsCarryTheDuties)
{
    erklaerung(5);
    seitenart(hauptblatt, 2);
    IniEintragen(u"0415DruckAuswahl"_s, u"2"_s);
    drucken({aufforderung0415(2), aufforderung0416(2)});
    ASSERT_EQ(titel(), QStringList({hauptTitel, hauptTitel, hauptTitel, hauptTitel, ergaenzungTitel,
                                    ergaenzungTitel}));
    EXPECT_EQ(aufnahme.jobs()[0].options.orientation, print::Orientation::Landscape);
    for (int job : {1, 3})
        EXPECT_EQ(aufHoehe(job, 1730).join(QString()), "150,00") << job;
    // Items 1 to 4 sum 10, 20, 30, 40 on sheet 1, carried to sheet 2, which
    // sums 15, 30, 45, 60 with item 5.
    EXPECT_TRUE(aufHoehe(4, 440).isEmpty());
    EXPECT_EQ(aufHoehe(4, 1800), QStringList({"10,00", "20,00", "30,00", "40,00"}));
    EXPECT_EQ(aufHoehe(5, 440), QStringList({"10,00", "20,00", "30,00", "40,00"}));
    EXPECT_EQ(aufHoehe(5, 1800), QStringList({"15,00", "30,00", "45,00", "60,00"}));
    EXPECT_EQ(aufHoehe(5, 450), QStringList({"5", "5,00", "10,00", "15,00", "20,00"}));
    EXPECT_TRUE(aufHoehe(4, 1480).isEmpty());
    EXPECT_EQ(aufHoehe(5, 1480), QStringList({"1.234,50"}));
    EXPECT_TRUE(aufHoehe(5, 1560).value(0).startsWith(u"Eintausend"_s));
}

// A larger row offset moves every text of the supplementary sheet down by
// as much, its items with the rest; a statistical value that is no number
// refuses the print before the first sheet with the entry form's message.
TEST_P(SammelzollDruckTest, RowOffsetAndBadValues)
{
    erklaerung(1);
    IniEintragen(u"0415DruckAuswahl"_s, u"1"_s);
    // Every text of the sheet with where it lands on the device.
    const auto geraete = [&] {
        QList<std::pair<QString, int>> orte;
        for (const auto &t : aufnahme.texts())
            orte << std::pair{t.text, t.device.y()};
        return orte;
    };
    drucken({aufforderung0416(1)});
    const QList<std::pair<QString, int>> vorher = geraete();
    aufnahme.clear();
    seitenart(ergaenzungsblatt, 1, 0, 50);
    drucken({aufforderung0416(1)});
    const QList<std::pair<QString, int>> nachher = geraete();
    ASSERT_EQ(nachher.size(), vorher.size());
    for (int i = 0; i < vorher.size(); ++i) {
        EXPECT_EQ(nachher[i].first, vorher[i].first);
        EXPECT_EQ(nachher[i].second, vorher[i].second + 50) << vorher[i].first.toStdString();
    }
    EXPECT_TRUE(std::any_of(vorher.begin(), vorher.end(), [](const auto &ort) { return ort.first == u"1,00"; }))
        << "the item is among them";

    aufnahme.clear();
    daten->datenbank.execute(u"UPDATE \"P_0415\" SET \"Z33_1\" = 'zehn'"_s);
    IniEintragen(u"0415DruckAuswahl"_s, u"2"_s);
    drucken({u"In der 1. Position ist in Feld 32\nein ungültiger Betrag eingetragen !"_s});
    EXPECT_TRUE(titel().isEmpty());
}

// The register's print and the entry form's title the dialog each in its
// words; the print settings editor lists the rows of both sheet kinds.
TEST_P(SammelzollDruckTest, TheDialogIsTitledAndEditsBothRows)
{
    erklaerung(1);
    TfrmRegie0415 regie(daten->datenbank);
    regie.show();
    ASSERT_TRUE(regie.kopf().findKey({7}));
    EXPECT_EQ(druckdialogTitel(regie, u"BelegNr: 7"_s),
              QStringList({u"Druck 0415 / 0416 - Belegnummer: 7"_s,
                           u"Druck Sammel Zoll-Anmeldung - Belegnummer: 7"_s}));
    seitenart(u"CMR"_s, 1);
    daten->datenbank.createTable(Tabelle_S_FelderJust());
    auto dialog = druckdialog(Sammelzollanmeldung(), daten->datenbank, 7);
    EXPECT_EQ(druckeinstellungenAnsehen(*dialog->mnuDruckerParameter).seitenarten,
              QStringList({hauptblatt, ergaenzungsblatt}));
    regie.setModalResult(ui::ModalResult::Cancel);
}

// Read back from the PDF: the sheets lie across the paper, the total ends
// at its x and the amount in words stays inside its box.
TEST_P(SammelzollDruckTest, ThePdfKeepsTheTotalsInTheirBoxes)
{
    if (GetParam() == Speicher::PostgreSQL)
        GTEST_SKIP() << "the store plays no part in where the words stand";
    erklaerung(5);
    IniEintragen(u"0415DruckAuswahl"_s, u"2"_s);
    const PdfWords woerter =
        alsPdf(u"0415.pdf"_s, "RAZAZU_0415_PDF", [this] { drucken({aufforderung0415(2), aufforderung0416(2)}); });
    if (!woerter.error.isEmpty())
        GTEST_SKIP() << woerter.error.toStdString();
    ASSERT_EQ(woerter.pages.size(), 4);
    EXPECT_GT(woerter.pages[0].width(), woerter.pages[0].height());
    const PdfWord *gesamt = woerter.find(u"1.234,50"_s);
    ASSERT_TRUE(gesamt);
    EXPECT_EQ(gesamt->page, 4);
    EXPECT_NEAR(gesamt->xMax, 2930, 5);
    for (const PdfWord &wort : woerter.words) {
        if (wort.page != 4 || wort.yMin < 1550)
            continue;
        if (wort.text.contains(u"/100"_s) || wort.text.startsWith(u"Eintausend"_s)) {
            EXPECT_GE(wort.xMin, 2265) << wort.text.toStdString();
            EXPECT_LE(wort.xMax, 2925) << wort.text.toStdString();
            EXPECT_LE(wort.yMax, 1965) << wort.text.toStdString();
        }
    }
}

SPEICHER_TESTS(SammelzollDruckTest);
