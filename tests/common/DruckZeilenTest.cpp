// Sheets broken by the lines their blocks print (Zeilenbereich), measured
// word-wrapped cells, pictures and turned entries, over a packing-list-like
// family declared here: 5 lines on the first sheet from y 1000, 8 on each
// further one from y 300 under a continuation head with "Page : n".
#include "support/Druckumgebung.h"
#include "support/PdfWords.h"
#include "support/ScriptedDialogs.h"
#include "support/Testspeicher.h"

#include "common/druck/Druckjob.h"
#include "common/druck/Drucklauf.h"
#include "platform/db/Database.h"
#include "platform/print/Canvas.h"
#include "platform/print/PrintError.h"

#include <QDate>
#include <QImage>
#include <gtest/gtest.h>

namespace druckzeilen {

const QString seite = QStringLiteral("ZEILENTEST");

Druckposition feld(Quelle quelle, const char *name, int x, int y)
{
    return {.quelle = quelle, .feld = QString::fromLatin1(name), .x = x, .y = y};
}

// Each line's number, its contents (a memo, one row a line) beside it and
// a row more; `zeile` is the height of a row.
Belegart zeilenart(int zeile = 40, bool teilen = false)
{
    Belegart art;
    art.tabellen = {.kopf = QStringLiteral("ZTKOPF"), .positionen = QStringLiteral("ZTPOS")};
    art.druck.seitenarten = {Seitenart{seite}};
    const QList<Druckposition> posten{
        feld(Quelle::Position, "Nr", 150, 0),
        {.quelle = Quelle::Position, .feld = QStringLiteral("Inhalt"), .x = 1300, .y = 0, .eintrag = Eintrag::Zeilen}};
    const Druckposition seitenzahl{.quelle = Quelle::Wert, .feld = QStringLiteral("Blatt"), .x = 1750, .y = 100};
    art.druck.blattarten = {
        Blattart{.seitenart = seite,
                 .auftrag = {QStringLiteral("Zeilentest")},
                 .kopf = {feld(Quelle::Kopf, "Empfaenger", 150, 400), feld(Quelle::Text, "Page : ", 1600, 480),
                          {.quelle = Quelle::Wert, .feld = QStringLiteral("Blatt"), .x = 1750, .y = 480}},
                 .posten = posten,
                 .zeilen = {.zeilen = 5, .y = 1000, .hoehe = zeile, .teilen = teilen}},
        Blattart{.seitenart = seite,
                 .auftrag = {QStringLiteral("Zeilentest - Folgeseite")},
                 .kopf = {feld(Quelle::Text, "Page : ", 1600, 100), seitenzahl},
                 .posten = posten,
                 .zeilen = {.zeilen = 8, .y = 300, .hoehe = zeile, .teilen = teilen}},
    };
    return art;
}

class DruckZeilenTest : public testing::Test, public Druckumgebung
{
protected:
    DruckZeilenTest() : Druckumgebung({seite}) {}

    void SetUp() override
    {
        db::Database &d = speicher.datenbank;
        d.createTable({.name = QStringLiteral("ZTKOPF"),
                       .fields = {{QStringLiteral("BelegNr"), db::FieldType::Long},
                                  {QStringLiteral("Datum"), db::FieldType::Date},
                                  {QStringLiteral("Empfaenger"), db::FieldType::Alpha, 30},
                                  {QStringLiteral("Bild"), db::FieldType::Alpha, 60},
                                  {QStringLiteral("Notiz"), db::FieldType::Memo}},
                       .primaryKey = {QStringLiteral("BelegNr")}});
        d.createTable({.name = QStringLiteral("ZTPOS"),
                       .fields = {{QStringLiteral("BelegNr"), db::FieldType::Long},
                                  {QStringLiteral("Pos"), db::FieldType::Long},
                                  {QStringLiteral("Nr"), db::FieldType::Alpha, 10},
                                  {QStringLiteral("Inhalt"), db::FieldType::Memo},
                                  {QStringLiteral("Text"), db::FieldType::Memo}},
                       .primaryKey = {QStringLiteral("BelegNr"), QStringLiteral("Pos")}});
        d.execute(QStringLiteral("INSERT INTO \"ZTKOPF\" VALUES (1, ?, 'Empfänger', 'logo.png', NULL)"), {QDate(2024, 5, 2)});
    }

    // Line `pos` with its contents, one memo line each.
    void zeile(int pos, const QStringList &inhalt = {}, const QString &text = {})
    {
        speicher.datenbank.execute(QStringLiteral("INSERT INTO \"ZTPOS\" (\"BelegNr\", \"Pos\", \"Nr\", \"Inhalt\", \"Text\") VALUES (1, ?, ?, ?, ?)"),
                                   {pos, QStringLiteral("N%1").arg(pos), inhalt.join(QStringLiteral("\r\n")), text});
    }

    bool drucken(const Belegart &art)
    {
        aufnahme.clear();
        return belegDrucken(art, speicher.datenbank, druckjobVorgabe(art.druck, 1));
    }

    // Where a text stands: sheet (from 1) and y; none: {0, 0}.
    std::pair<int, int> stelle(const QString &text) const
    {
        const auto gefunden = aufnahme.findText(text);
        if (!gefunden)
            return {0, 0};
        return {gefunden->job + 1, gefunden->position.y()};
    }

    Testspeicher speicher{Speicher::SQLite};
};

// Five rows fill the first sheet to its last line; one more opens a sheet
// of its own under the continuation head, numbered.
TEST_F(DruckZeilenTest, ASheetFullToItsLastLineAndOneMore)
{
    for (int pos = 1; pos <= 5; ++pos)
        zeile(pos);
    ASSERT_TRUE(drucken(zeilenart()));
    ASSERT_EQ(aufnahme.jobs().size(), 1);
    EXPECT_EQ(stelle(QStringLiteral("N5")), std::pair(1, 1160));

    zeile(6);
    ASSERT_TRUE(drucken(zeilenart()));
    ASSERT_EQ(aufnahme.jobs().size(), 2);
    EXPECT_EQ(stelle(QStringLiteral("N6")), std::pair(2, 300));
    EXPECT_EQ(aufnahme.jobs()[1].title, QStringLiteral("Razazu / Versand: Zeilentest - Folgeseite"));
    EXPECT_TRUE(aufnahme.hasText(QStringLiteral("2"), 1750, 100, 0, aufnahme.jobs()[1].firstPage));
    EXPECT_TRUE(aufnahme.hasText(QStringLiteral("1"), 1750, 480, 0, aufnahme.jobs()[0].firstPage));
}

// A block of three rows that finds two left moves whole to the next sheet;
// declared to split, it leaves the lines that fit and goes on there.
TEST_F(DruckZeilenTest, ABlockThatDoesNotFitMovesWholeOrSplits)
{
    zeile(1, {QStringLiteral("a1"), QStringLiteral("a2")});
    zeile(2, {QStringLiteral("b1"), QStringLiteral("b2"), QStringLiteral("b3"), QStringLiteral("b4")});
    zeile(3);
    ASSERT_TRUE(drucken(zeilenart()));
    EXPECT_EQ(stelle(QStringLiteral("a2")), std::pair(1, 1040));
    EXPECT_EQ(stelle(QStringLiteral("N2")), std::pair(2, 300));
    EXPECT_EQ(stelle(QStringLiteral("b1")), std::pair(2, 300));
    EXPECT_EQ(stelle(QStringLiteral("b4")), std::pair(2, 420));
    EXPECT_EQ(stelle(QStringLiteral("N3")), std::pair(2, 500));

    const PdfWords woerter =
        alsPdf(QStringLiteral("geteilt.pdf"), "RAZAZU_ZEILEN_GETEILT_PDF", [&] { ASSERT_TRUE(drucken(zeilenart(40, true))); });
    EXPECT_EQ(stelle(QStringLiteral("N2")), std::pair(1, 1120));
    EXPECT_EQ(stelle(QStringLiteral("b2")), std::pair(1, 1160));
    EXPECT_EQ(stelle(QStringLiteral("b3")), std::pair(2, 300));
    EXPECT_EQ(stelle(QStringLiteral("b4")), std::pair(2, 340));
    EXPECT_EQ(stelle(QStringLiteral("N3")), std::pair(2, 420));
    EXPECT_EQ(aufnahme.findAll(QStringLiteral("N2")).size(), 1) << "the number beside the block's first line alone";
    // The same read back from the PDF: page and top of each word.
    if (!woerter.error.isEmpty())
        GTEST_SKIP() << woerter.error.toStdString();
    ASSERT_EQ(woerter.pages.size(), 2);
    for (const auto &[wort, seite, oben] : {std::tuple{"b2", 1, 1160}, std::tuple{"b3", 2, 300}, std::tuple{"N3", 2, 420}}) {
        const PdfWord *gefunden = woerter.find(QString::fromLatin1(wort));
        ASSERT_NE(gefunden, nullptr) << wort;
        EXPECT_EQ(gefunden->page, seite) << wort;
        EXPECT_NEAR(gefunden->yMin, oben, 3) << wort;
    }
}

// The header's note as the trailing block: in the rows after the last
// line where it fits there with a row to spare, else on a sheet of its own
// under the continuation head, without lines; on a sheet without lines it
// stays, and a note that prints nothing needs no sheet.
TEST_F(DruckZeilenTest, TheTrailingBlockFollowsTheLastLineOrGetsASheetOfItsOwn)
{
    Belegart art = zeilenart();
    art.druck.blattarten[0].schluss = {
        {.quelle = Quelle::Kopf, .feld = QStringLiteral("Notiz"), .x = 300, .y = 0, .eintrag = Eintrag::Zeilen}};
    const QString zwei = QStringLiteral("r1\r\nr2");
    using Stelle = std::pair<int, int>;
    struct Fall
    {
        int zeilen;
        QString notiz;
        int blaetter;
        Stelle erste;   // of the note's first line: sheet and y
    };
    // Sheet 1 holds 5 rows from y 1000, each further sheet 8 from y 300; the
    // note of two lines takes three.
    for (const Fall &fall : {Fall{0, zwei, 1, {1, 1000}}, Fall{2, zwei, 1, {1, 1080}}, Fall{3, zwei, 2, {2, 300}},
                             Fall{5, QString(), 1, {0, 0}}, Fall{6, zwei, 2, {2, 340}}}) {
        SCOPED_TRACE(fall.zeilen);
        speicher.datenbank.execute(QStringLiteral("DELETE FROM \"ZTPOS\""));
        speicher.datenbank.execute(QStringLiteral("UPDATE \"ZTKOPF\" SET \"Notiz\" = ?"), {fall.notiz});
        for (int pos = 1; pos <= fall.zeilen; ++pos)
            zeile(pos);
        ASSERT_TRUE(drucken(art));
        EXPECT_EQ(int(aufnahme.jobs().size()), fall.blaetter);
        EXPECT_EQ(stelle(QStringLiteral("r1")), fall.erste);
        if (fall.erste.first > 0) {
            EXPECT_EQ(stelle(QStringLiteral("r2")), Stelle(fall.erste.first, fall.erste.second + 40));
        }
        for (int pos = 1; pos <= fall.zeilen; ++pos)
            EXPECT_EQ(aufnahme.findAll(QStringLiteral("N%1").arg(pos)).size(), 1) << "each line once";
    }
    // The sheet of the note alone carries the continuation head.
    speicher.datenbank.execute(QStringLiteral("DELETE FROM \"ZTPOS\" WHERE \"Pos\" > 3"));
    speicher.datenbank.execute(QStringLiteral("UPDATE \"ZTKOPF\" SET \"Notiz\" = ?"), {zwei});
    ASSERT_TRUE(drucken(art));
    ASSERT_EQ(aufnahme.jobs().size(), 2);
    EXPECT_TRUE(aufnahme.hasText(QStringLiteral("2"), 1750, 100, 0, aufnahme.jobs()[1].firstPage));
}

// Several line tables in one print, one row 40 high from y 1000 to 1200:
// the lines (number, running count, their text where it has one), the
// extras (a rule that stays under the row above, else their text) and the
// header's note under its heading where the rows above end, or at the
// top of the next sheet when that is at 1120 or lower. Each sheet carries
// the heading of the table its first row belongs to; a document without
// rows has one sheet under the first table's.
TEST_F(DruckZeilenTest, SeveralLineTablesFollowEachOtherUnderTheirHeadings)
{
    speicher.datenbank.createTable({.name = QStringLiteral("ZTNEB"),
                                    .fields = {{QStringLiteral("BelegNr"), db::FieldType::Long},
                                               {QStringLiteral("Pos"), db::FieldType::Long},
                                               {QStringLiteral("Art"), db::FieldType::Alpha, 10},
                                               {QStringLiteral("Text"), db::FieldType::Alpha, 20}},
                                    .primaryKey = {QStringLiteral("BelegNr"), QStringLiteral("Pos")}});
    const auto wert = [](const char *name, int x) {
        return Druckposition{.quelle = Quelle::Wert, .feld = QString::fromLatin1(name), .x = x, .y = 0};
    };
    const auto text = [](const char *inhalt) {
        return Druckposition{.quelle = Quelle::Text, .feld = QString::fromLatin1(inhalt), .x = 150, .y = 0};
    };
    Belegart art = zeilenart();
    art.druck.blattarten[0].zeilen = {
        .y = 1000,
        .hoehe = 40,
        .tabellen = {{.tabelle = QStringLiteral("ZTPOS"),
                      .zeilen = {{.posten = {wert("Zeile", 100), wert("Nr", 150)}},
                                 {.posten = {wert("Text", 300)}, .leerAuslassen = true}},
                      .kopf = {text("Lines")}},
                     {.tabelle = QStringLiteral("ZTNEB"),
                      .zeilen = {{.posten = {{.x = 300, .y = 20, .eintrag = Eintrag::Linie, .x2 = 900, .y2 = 20}},
                                  .bedingung = {.art = Bedingung::Art::Genau, .quelle = Quelle::Wert,
                                                .feld = QStringLiteral("Art"), .wert = QStringLiteral("Strich")},
                                  .haengt = true},
                                 {.posten = {wert("Text", 300)}, .sonst = true}},
                      .kopf = {text("Extras")}},
                     {.zeilen = {{.posten = {wert("Notiz", 300)}, .leerAuslassen = true}},
                      .kopf = {text("Note")},
                      .kopfhoehe = 40,
                      .kopfgrenze = 1120,
                      .abstand = 20}},
        .kopfY = 950,
        .bis = 1200};
    using Stelle = std::pair<int, int>;
    struct Fall
    {
        const char *name;
        int zeilen;
        bool text;            // the first line's text
        QStringList extras;   // "-": a rule
        QString notiz;
        int blaetter;
        QList<std::pair<QString, Stelle>> stellen;
        QStringList koepfe;   // each sheet's heading at 950
    };
    const Fall faelle[] = {
        {"no rows", 0, false, {}, {}, 1, {}, {QStringLiteral("Lines")}},
        {"a rule stays under a full sheet, the note under its heading",
         5,
         false,
         {QStringLiteral("-"), QStringLiteral("E1")},
         QStringLiteral("Empf"),
         2,
         {{QStringLiteral("N5"), {1, 1160}},
          {QStringLiteral("E1"), {2, 1000}},
          {QStringLiteral("Note"), {2, 1060}},
          {QStringLiteral("Empf"), {2, 1100}}},
         {QStringLiteral("Lines"), QStringLiteral("Extras")}},
        {"an empty text closes up, the note too low for its heading",
         2,
         true,
         {QStringLiteral("E1"), QStringLiteral("E2")},
         QStringLiteral("Empf"),
         2,
         {{QStringLiteral("T1"), {1, 1040}},
          {QStringLiteral("N2"), {1, 1080}},
          {QStringLiteral("E2"), {1, 1160}},
          {QStringLiteral("Empf"), {2, 1000}}},
         {QStringLiteral("Lines"), QStringLiteral("Note")}},
        {"a sheet begun by a rule", 0, false, {QStringLiteral("-"), QStringLiteral("E1")}, {}, 1,
         {{QStringLiteral("E1"), {1, 1040}}}, {QStringLiteral("Extras")}},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        speicher.datenbank.execute(QStringLiteral("DELETE FROM \"ZTPOS\""));
        speicher.datenbank.execute(QStringLiteral("DELETE FROM \"ZTNEB\""));
        speicher.datenbank.execute(QStringLiteral("UPDATE \"ZTKOPF\" SET \"Notiz\" = ?"), {fall.notiz});
        for (int pos = 1; pos <= fall.zeilen; ++pos)
            zeile(pos, {}, fall.text && pos == 1 ? QStringLiteral("T1") : QString());
        for (int i = 0; i < fall.extras.size(); ++i) {
            const bool strich = fall.extras[i] == QStringLiteral("-");
            speicher.datenbank.execute(QStringLiteral("INSERT INTO \"ZTNEB\" (\"BelegNr\", \"Pos\", \"Art\", \"Text\") VALUES (1, ?, ?, ?)"),
                                       {i + 1, strich ? QStringLiteral("Strich") : QString(),
                                        strich ? QString() : fall.extras[i]});
        }
        ASSERT_TRUE(drucken(art));
        ASSERT_EQ(int(aufnahme.jobs().size()), fall.blaetter);
        for (const auto &[inhalt, stelle] : fall.stellen)
            EXPECT_EQ(this->stelle(inhalt), stelle) << inhalt.toStdString();
        for (int blatt = 1; blatt <= fall.blaetter; ++blatt)
            EXPECT_TRUE(aufnahme.hasText(fall.koepfe.value(blatt - 1), 150, 950, 0,
                                         aufnahme.jobs()[blatt - 1].firstPage))
                << blatt;
        for (int pos = 1; pos <= fall.zeilen; ++pos)
            EXPECT_TRUE(aufnahme.hasText(QString::number(pos), 100, 1000 + 40 * (pos - 1) + (fall.text && pos > 1 ? 40 : 0), 0,
                                         aufnahme.jobs()[0].firstPage))
                << "the running count " << pos;
        int striche = 0;
        for (const auto &linie : aufnahme.lines())
            if (linie.from == QPoint(300, fall.zeilen == 5 ? 1220 : 1020) && linie.job == 0)
                ++striche;
        EXPECT_EQ(striche, fall.extras.contains(QStringLiteral("-")) ? 1 : 0) << "the rule under the row above";
    }
}

// A cell wrapped in its font takes as many rows as it has lines and pushes
// what follows in the block and the next block down; 40 lines run over
// six sheets, split at the sheets' ends.
TEST_F(DruckZeilenTest, AWrappedCellPushesWhatFollowsAndCountsForTheSheets)
{
    print::Canvas messung(aufnahme);
    messung.setFont(QStringLiteral("Arial"), 3);
    const int hoehe = messung.textHeight();
    const QString wort = QStringLiteral("Verpackungseinheit");
    const int breite = messung.textWidth(wort) * 3 / 2;
    Belegart art = zeilenart(hoehe);
    for (Blattart &blatt : art.druck.blattarten) {
        blatt.posten = {feld(Quelle::Position, "Nr", 150, 0),
                        {.quelle = Quelle::Position,
                         .feld = QStringLiteral("Text"),
                         .x = 300,
                         .y = 0,
                         .hoehe = 3,
                         .eintrag = Eintrag::Umbruch,
                         .x2 = 300 + breite,
                         .schrift = QStringLiteral("Arial")},
                        {.quelle = Quelle::Text, .feld = QStringLiteral("Ende"), .x = 300, .y = 0}};
        blatt.zeilen.nachlauf = 0;
    }
    struct Fall
    {
        int zeilen;
        int blaetter;
    };
    // Sheet 1 holds 5 rows, each further sheet 8: blocks of 2 and 2 rows
    // share the first, of 4 and 2 do not; 41 rows and 2 take 5 + 8 x 4 + 6.
    for (const Fall &fall : {Fall{1, 1}, Fall{3, 2}, Fall{40, 6}}) {
        SCOPED_TRACE(fall.zeilen);
        speicher.datenbank.execute(QStringLiteral("DELETE FROM \"ZTPOS\""));
        zeile(1, {}, QStringList(fall.zeilen, wort).join(u' '));
        zeile(2, {}, wort);
        ASSERT_TRUE(drucken(art));
        EXPECT_EQ(int(aufnahme.jobs().size()), fall.blaetter);
        const auto zeilen = texte(wort);
        ASSERT_EQ(zeilen.size(), fall.zeilen + 1);
        EXPECT_EQ(zeilen[0].position, QPoint(300, 1000));
        if (fall.zeilen == 40) {
            EXPECT_EQ(zeilen[5].job, 1);
            EXPECT_EQ(zeilen[5].position.y(), 300) << "the sixth line opens sheet 2";
            continue;
        }
        const auto ende = texte(QStringLiteral("Ende"));
        ASSERT_EQ(ende.size(), 2);
        EXPECT_EQ(ende[0].position.y(), 1000 + fall.zeilen * hoehe) << "pushed by the cell";
        // The next block: its cell and "Ende" take two rows, on sheet 1 while
        // they fit (3 + 1 + 2 rows do not).
        EXPECT_EQ(stelle(QStringLiteral("N2")), fall.zeilen == 1 ? std::pair(1, 1000 + 2 * hoehe) : std::pair(2, 300));
    }
}

// A picture stretched into its box, a number turned by 270 degrees at its
// place, in the recording and read back from the PDF.
TEST_F(DruckZeilenTest, APictureAndATurnedEntryAtTheirPlaces)
{
    QImage bild(40, 20, QImage::Format_RGB32);
    bild.fill(Qt::red);
    ASSERT_TRUE(bild.save(programm.file(QStringLiteral("logo.png"))));
    zeile(1);
    Belegart art = zeilenart();
    art.druck.blattarten[0].kopf << Druckposition{.quelle = Quelle::Kopf,
                                                 .feld = QStringLiteral("Bild"),
                                                 .x = 230,
                                                 .y = 150,
                                                 .eintrag = Eintrag::Bild,
                                                 .x2 = 430,
                                                 .y2 = 350}
                                 << Druckposition{.quelle = Quelle::Text,
                                                  .feld = QStringLiteral("Gedreht"),
                                                  .x = 180,
                                                  .y = 1500,
                                                  .schrift = QStringLiteral("Arial"),
                                                  .winkel = 270}
                                 << Druckposition{.quelle = Quelle::Text,
                                                  .feld = QStringLiteral("fehlt.png"),
                                                  .x = 500,
                                                  .y = 150,
                                                  .eintrag = Eintrag::Bild,
                                                  .x2 = 600,
                                                  .y2 = 250,
                                                  .bildOptional = true};
    const PdfWords woerter = alsPdf(QStringLiteral("zeilen.pdf"), "RAZAZU_ZEILEN_PDF", [&] { drucken(art); });
    ASSERT_EQ(aufnahme.images().size(), 1) << "the missing optional picture is left out";
    EXPECT_EQ(aufnahme.images()[0].target, QRect(QPoint(230, 150), QPoint(430, 350)));
    const auto gedreht = einText(QStringLiteral("Gedreht"));
    EXPECT_EQ(gedreht.position, QPoint(180, 1500));
    EXPECT_EQ(gedreht.angle, 270);
    if (!woerter.error.isEmpty())
        GTEST_SKIP() << woerter.error.toStdString();
    const PdfWord *wort = woerter.find(QStringLiteral("Gedreht"));
    ASSERT_NE(wort, nullptr);
    // Running up the page from (180, 1500): a tall, narrow box above it.
    EXPECT_GT(wort->yMax - wort->yMin, wort->xMax - wort->xMin);
    EXPECT_NEAR(wort->yMax, 1500, 5);
    EXPECT_NEAR(wort->xMin, 180, 5);
    const PdfWord *nummer = woerter.find(QStringLiteral("N1"));
    ASSERT_NE(nummer, nullptr);
    EXPECT_NEAR(nummer->yMin, 1000, 3);
}

// A picture the sheet cannot do without that cannot be read stops the
// print with its file error before the sheet's job begins.
TEST_F(DruckZeilenTest, ARequiredPictureMissingStopsBeforeTheJob)
{
    zeile(1);
    Belegart art = zeilenart();
    art.druck.blattarten[0].kopf << Druckposition{.quelle = Quelle::Text,
                                                 .feld = QStringLiteral("fehlt.png"),
                                                 .x = 230,
                                                 .y = 150,
                                                 .eintrag = Eintrag::Bild,
                                                 .x2 = 430,
                                                 .y2 = 350};
    EXPECT_THROW(drucken(art), print::PrintError);
    EXPECT_TRUE(aufnahme.jobs().isEmpty());
}

} // namespace druckzeilen
