// The delivery note printed onto its pre-printed form: the head on every
// sheet, 38 rows of 4 mm from Y 1330, a line with its description lines
// never split, the remarks after the last line or on a sheet of their own.
#include "Lieferdaten.h"
#include "support/Druckumgebung.h"
#include "support/ScriptedDialogs.h"

#include "common/dienste/Tabelle_S_FelderJust.h"
#include "orders/Lieferschein.h"
#include "orders/TfrmRegieLieferschein.h"

#include <QPushButton>
#include <gtest/gtest.h>

namespace lieferscheindruck {

using lieferscheintest::Lieferdaten;

const QString seitenartName = QStringLiteral("LIEFERSCHEIN");
const QString einlegen = QStringLiteral("Bitte Lieferschein in den Drucker einlegen");

// Row r of the lines.
constexpr int reihe(int r)
{
    return 1330 + 40 * r;
}

class LieferscheinDruckTest : public SpeicherTest<Lieferdaten>, public Druckumgebung
{
protected:
    LieferscheinDruckTest() : Druckumgebung({seitenartName}) {}

    void SetUp() override
    {
        SpeicherTest<Lieferdaten>::SetUp();
        if (daten)
            daten->lieferschein(7, 0);
    }

    // Lines 1..n of note 7, each with so many description lines.
    void zeilen(const QList<int> &beschreibungen)
    {
        for (int pos = 1; pos <= beschreibungen.size(); ++pos) {
            QVariantList werte{pos, QStringLiteral("ART%1").arg(pos)};
            for (int n = 1; n <= 5; ++n)
                werte << (n <= beschreibungen[pos - 1] ? QVariant(QStringLiteral("B%1.%2").arg(pos).arg(n)) : QVariant());
            daten->datenbank.execute(QStringLiteral("INSERT INTO \"LIEFER2\" (\"BelegNr\", \"Pos\", \"L28\", \"L29_1\", "
                                                    "\"L29_2\", \"L29_3\", \"L29_4\", \"L29_5\", \"L30\", \"L31\") "
                                                    "VALUES (7, ?, ?, ?, ?, ?, ?, ?, '12', 'Stk')"),
                                     werte);
        }
    }
    void bemerkungen(int anzahl)
    {
        for (int n = 1; n <= anzahl; ++n)
            kopfSetzen(QStringLiteral("Bemerk%1").arg(n), QStringLiteral("Bemerkung %1").arg(n));
    }
    void kopfSetzen(const QString &feld, const QVariant &wert)
    {
        daten->datenbank.execute(QStringLiteral("UPDATE \"LIEFER1\" SET \"%1\" = ? WHERE \"BelegNr\" = 7").arg(feld),
                                 {wert});
    }

    // Prints note 7 through its dialog with the prompt answered.
    void drucken()
    {
        aufnahme.clear();
        TfrmLieferscheinDruck dialog(daten->datenbank);
        ASSERT_TRUE(dialog.belegSuchen(7));
        dialog.show();
        EXPECT_EQ(dialog.BtnOK->text(), "Drucken");
        EXPECT_EQ(dialog.BtnAbbruch->text(), "Abbruch");
        ScriptedDialogs dialoge;
        dialoge.answerMessage(einlegen, ui::ModalResult::Ok);
        dialog.BtnOK->click();
        EXPECT_TRUE(dialoge.allAnswered());
    }

    // Where a text stands: the job (from 0) and its y; none: {-1, 0}.
    std::pair<int, int> stelle(const QString &text) const
    {
        const auto gefunden = aufnahme.findText(text);
        return gefunden ? std::pair(gefunden->job, gefunden->position.y()) : std::pair(-1, 0);
    }
};

// The sheets as the lines and remarks fill them: each sheet a job with the
// head, the lines in rows from 1330, at most 38 rows; a line with its
// description lines moves whole; the remarks after the last line, or on a
// sheet with the head alone; two copies repeat every sheet.
TEST_P(LieferscheinDruckTest, SheetsByTheRowsTheLinesTake)
{
    using Stelle = std::pair<int, int>;
    struct Fall
    {
        const char *was;
        QList<int> zeilen;      // description lines of each line
        int bemerkungen;
        int kopien;
        int auftraege;
        QList<std::pair<QString, Stelle>> stellen;
    };
    const QList<int> ohne44(44, 0);
    const QList<int> vor34(33, 0);
    const QList<Fall> faelle{
        {"no lines", {}, 2, 1, 1, {{"Bemerkung 1", {0, reihe(0)}}, {"Bemerkung 2", {0, reihe(1)}}}},
        {"44 lines: 38 on the first sheet, 6 and the remarks on the second", ohne44, 2, 1, 2,
         {{"38", {0, reihe(37)}}, {"39", {1, reihe(0)}}, {"44", {1, reihe(5)}}, {"Bemerkung 1", {1, reihe(6)}}}},
        {"a line of 5 rows after 33 moves whole", vor34 + QList<int>{5}, 0, 1, 2,
         {{"33", {0, reihe(32)}}, {"34", {1, reihe(0)}}, {"B34.1", {1, reihe(0)}}, {"B34.5", {1, reihe(4)}}}},
        {"a line of 4 rows after 33 still fits", vor34 + QList<int>{4}, 0, 1, 1,
         {{"34", {0, reihe(33)}}, {"B34.4", {0, reihe(36)}}}},
        {"a line takes its description lines and an empty row", {2, 0}, 1, 1, 1,
         {{"B1.2", {0, reihe(1)}}, {"2", {0, reihe(3)}}, {"Bemerkung 1", {0, reihe(4)}}}},
        {"remarks that do not fit get a sheet of their own", QList<int>(36, 0), 2, 1, 2,
         {{"36", {0, reihe(35)}}, {"Bemerkung 1", {1, reihe(0)}}, {"Bemerkung 2", {1, reihe(1)}}}},
        {"one remark still fits", QList<int>(36, 0), 1, 1, 1, {{"Bemerkung 1", {0, reihe(36)}}}},
        {"a full sheet without remarks needs no further sheet", QList<int>(38, 0), 0, 1, 1, {}},
        {"two copies", QList<int>(40, 0), 1, 2, 4, {}},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.was);
        daten->datenbank.execute(QStringLiteral("DELETE FROM \"LIEFER2\""));
        daten->datenbank.execute(QStringLiteral("DELETE FROM \"LIEFER1\""));
        daten->lieferschein(7, 0);
        kopfSetzen(QStringLiteral("L5_1"), QStringLiteral("Lieferant AG"));
        zeilen(fall.zeilen);
        bemerkungen(fall.bemerkungen);
        seitenart(seitenartName, fall.kopien);
        drucken();
        ASSERT_EQ(aufnahme.jobs().size(), fall.auftraege);
        for (int job = 0; job < fall.auftraege; ++job) {
            SCOPED_TRACE(job);
            EXPECT_EQ(aufnahme.jobs()[job].title, "Lieferschein - Druck");
            EXPECT_TRUE(texteVon(job).contains(QStringLiteral("Lieferant AG"))) << "the head on every sheet";
            EXPECT_TRUE(texteVon(job).contains(QStringLiteral("Kandrel")));
        }
        for (const auto &[text, stelle] : fall.stellen)
            EXPECT_EQ(this->stelle(text), stelle) << text.toStdString();
        const int jeKopie = fall.auftraege / fall.kopien;
        for (int pos = 1; pos <= fall.zeilen.size(); ++pos) {
            const auto gedruckt = aufnahme.findAll(QStringLiteral("ART%1").arg(pos));
            ASSERT_EQ(gedruckt.size(), fall.kopien) << "line " << pos << " once in each copy";
            for (int kopie = 1; kopie < fall.kopien; ++kopie)
                EXPECT_EQ(gedruckt[kopie].job, gedruckt[0].job + kopie * jeKopie);
        }
        EXPECT_EQ(aufnahme.findAll(QStringLiteral("Bemerkung 1")).size(), fall.bemerkungen > 0 ? fall.kopien : 0);
        // Every row inside the 38 rows.
        for (const auto &t : aufnahme.texts()) {
            if (t.text.startsWith(QLatin1String("ART")) || t.text.startsWith(QLatin1String("Bemerkung"))) {
                EXPECT_LE(t.position.y(), reihe(37)) << t.text.toStdString();
            }
        }
    }
}

// The head's boxes at their places in Courier New 3.5 mm, the name of the
// other delivery kind 2.5 mm; a ticked box prints its cross, an unticked
// one nothing; a line's number, article, quantity and unit in its row.
TEST_P(LieferscheinDruckTest, HeadCrossesAndALine)
{
    for (const auto &[feld, wert] : {std::pair{"L6_1", QVariant(true)}, std::pair{"L6_2", QVariant(false)},
                                     std::pair{"L7_2", QVariant(true)}, std::pair{"L7_8", QVariant(true)},
                                     std::pair{"L7_9", QVariant(QStringLiteral("Kran"))},
                                     std::pair{"L3_1", QVariant(QStringLiteral("LS-4711"))},
                                     std::pair{"L20_4", QVariant(QStringLiteral("U2"))},
                                     std::pair{"L26_1", QVariant(QStringLiteral("TOR 3"))}})
        kopfSetzen(QString::fromLatin1(feld), wert);
    zeilen({1});
    drucken();
    struct Fall
    {
        const char *text;
        QPoint an;
        double hoehe;
    };
    for (const Fall &fall : {Fall{"Kandrel", {70, 540}, 3.5}, Fall{"4711", {250, 425}, 3.5},
                             Fall{"LS-4711", {1700, 115}, 3.5}, Fall{"Kran", {1370, 710}, 2.5},
                             Fall{"U2", {740, 1020}, 3.5}, Fall{"TOR 3", {1740, 1180}, 3.5},
                             Fall{"1", {70, reihe(0)}, 3.5}, Fall{"ART1", {150, reihe(0)}, 3.5},
                             Fall{"B1.1", {680, reihe(0)}, 3.5}, Fall{"12", {1350, reihe(0)}, 3.5},
                             Fall{"Stk", {1500, reihe(0)}, 3.5}}) {
        SCOPED_TRACE(fall.text);
        EXPECT_TRUE(aufnahme.hasText(QString::fromLatin1(fall.text), fall.an, fall.hoehe));
        EXPECT_EQ(einText(QString::fromLatin1(fall.text)).font.name, "Courier New");
    }
    QList<QPoint> kreuze;
    for (const auto &t : texte(QStringLiteral("X")))
        kreuze << t.position;
    EXPECT_EQ(kreuze, (QList<QPoint>{{1060, 440}, {1340, 525}, {1540, 695}}));
}

// The register's "&Drucken" and the entry form's open the dialog on the
// note, titled with its number.
TEST_P(LieferscheinDruckTest, BothOpenersTitleTheDialogWithTheNumber)
{
    TfrmRegieLieferschein regie(daten->datenbank);
    regie.show();
    ASSERT_TRUE(regie.kopf().findKey({7}));
    const QString titel = QStringLiteral("Druck Lieferschein - Belegnummer: 7");
    EXPECT_EQ(druckdialogTitel(regie, QStringLiteral("BelegNr: 7")), QStringList({titel, titel}));
}

// The page kind's row is made when missing (no printer chosen, so the
// clerk picks one); the settings editor shows the delivery note's rows.
TEST_P(LieferscheinDruckTest, MissingRowIsMadeAndTheSettingsShowItsRows)
{
    benutzer.execute(QStringLiteral("DELETE FROM \"S_BENUTZ\""));
    seitenart(QStringLiteral("PACKLISTE"), 1);
    ScriptedDialogs dialoge;
    dialoge.answerMessage(QStringLiteral("Es wurde kein Drucker ausgewählt!"), ui::ModalResult::Ok);
    dialoge.answerPrinterSetup(QStringLiteral("Nadel"));
    TfrmLieferscheinDruck dialog(daten->datenbank);
    EXPECT_TRUE(dialoge.allAnswered());
    EXPECT_EQ(schnittstelle(seitenartName), "Nadel");
    daten->datenbank.createTable(Tabelle_S_FelderJust());
    EXPECT_EQ(druckeinstellungenAnsehen(*dialog.mnuDruckerParameter).seitenarten, QStringList{seitenartName});
}

// The PDF of a note over two sheets, to look at (RAZAZU_LIEFERSCHEIN_PDF
// names a place to copy it to): the values where the form has their boxes.
TEST_P(LieferscheinDruckTest, PdfPutsTheValuesInTheirPlaces)
{
    const QList<std::pair<const char *, const char *>> kopf{
        {"L5_1", "Maschinenbau Kandrel GmbH"}, {"L5_2", "Industriestr. 5"}, {"L5_3", "D-20095 Hamburg"},
        {"Postfach", "12345"}, {"L1_2", "Abt. Wareneingang"}, {"L1_3", "Hafenweg 12"}, {"L1_4", "D-28195 Bremen"},
        {"L2_1", "Anlieferung Tor 3"}, {"L2_2", "Mo-Fr 7-15 Uhr"}, {"L3_1", "LS-2024-0815"}, {"L4_1", "02.05.2024"},
        {"L6_3", "EXW"}, {"L7_9", "Kran"}, {"L8_1", "RE-4711"}, {"L9_1", "30.04.2024"}, {"L10_1", "KA/mb"},
        {"L11_1", "B-2024-77"}, {"L11_2", "15.04.2024"}, {"L15_1", "Zusatz"}, {"L12_1", "Versand"},
        {"L13_1", "123"}, {"L14_1", "AU-2024-99"}, {"L19_1", "LKW Spedition"}, {"L20_1", "1"}, {"L20_3", "2"},
        {"L21_1", "Kisten"}, {"L22_1", "KAN 1-44"}, {"L23_1", "1250"}, {"L24_1", "1100"},
        {"L25_1", "Lager Bremen, Hafenweg 12, Tor 3"}, {"L26_1", "AB-17"}};
    for (const auto &[feld, wert] : kopf)
        kopfSetzen(QString::fromLatin1(feld), QString::fromUtf8(wert));
    for (const char *feld : {"L6_1", "L7_1", "L7_6", "L7_8"})
        kopfSetzen(QString::fromLatin1(feld), true);
    bemerkungen(3);
    zeilen(QList<int>(7, 5));
    int seiten = 0;
    const PdfWords woerter = alsPdf(QStringLiteral("lieferschein.pdf"), "RAZAZU_LIEFERSCHEIN_PDF", [&] { drucken(); }, &seiten);
    ASSERT_TRUE(woerter.error.isEmpty()) << woerter.error.toStdString();
    EXPECT_EQ(seiten, 2) << "six lines of six rows fill 36 of 38 rows";
    struct Wort
    {
        const char *text;
        int seite;
        QPoint an;   // top-left, 0.1 mm
    };
    for (const Wort &wort : {Wort{"LS-2024-0815", 1, {1700, 115}}, Wort{"Kran", 1, {1370, 710}},
                             Wort{"AB-17", 1, {1740, 1180}}, Wort{"ART6", 1, {150, reihe(30)}},
                             Wort{"B6.5", 1, {680, reihe(34)}}, Wort{"ART7", 2, {150, reihe(0)}},
                             Wort{"LS-2024-0815", 2, {1700, 115}}, Wort{"Bemerkung", 2, {300, reihe(6)}}}) {
        SCOPED_TRACE(wort.text);
        const PdfWord *gefunden = nullptr;
        for (const PdfWord &w : woerter.words)
            if (w.text == QLatin1String(wort.text) && w.page == wort.seite && !gefunden)
                gefunden = &w;
        ASSERT_NE(gefunden, nullptr);
        EXPECT_NEAR(gefunden->xMin, wort.an.x(), 5);
        EXPECT_NEAR(gefunden->yMin, wort.an.y(), 8);
    }
}

SPEICHER_TESTS(LieferscheinDruckTest);

} // namespace lieferscheindruck
