/*
 * Checks the routines that make a new document from an existing one or from the master record
 * 2000000000, on real tables in a test database. The first fixture fills a header and a line table
 * and opens them; its tests run one copy, then read the result through the open datasets and again
 * by SQL. Failures are provoked with numbers already taken, and the tests then look at the rows
 * left behind, the dataset state and the record the header stands on. The last test runs four
 * kinds of copy through one table of expectations, on SQLite and on PostgreSQL.
 */
#include "RegisterTestbasis.h"
#include "support/ScriptedDialogs.h"

#include "common/register/BelegKopieren.h"

#include <gtest/gtest.h>

namespace {

class BelegKopierenTest : public testing::Test
{
protected:
    void SetUp() override
    {
        familie.kopfAnlegen(5, QStringLiteral("Müller"));
        familie.positionAnlegen(5, 1, QStringLiteral("eins"), 1.5);
        familie.positionAnlegen(5, 2, QStringLiteral("zwei"), 2.25);
        familie.positionAnlegen(5, 4, QStringLiteral("vier"), 4);
        familie.kopfAnlegen(2000000000, QStringLiteral("Master"), QDate(2001, 1, 1));
        familie.positionAnlegen(2000000000, 1, QStringLiteral("Vorgabe"), 1);
        familie.oeffnen();
    }

    // Counts by SQL over the whole line table, so the result does not depend on which header
    // record the open line dataset currently follows.
    int zeilenVon(int nummer)
    {
        return familie.anzahl(QStringLiteral("SELECT COUNT(*) FROM \"TESTPOS\" WHERE \"BelegNr\" = ?"), {nummer});
    }

    // GoogleTest builds a new fixture object for each test, so each one starts from the rows of
    // SetUp() alone.
    Testfamilie familie;
};

TEST_F(BelegKopierenTest, CopiesHeaderAndEveryLineAlsoAfterAGap)
{
    ASSERT_TRUE(BelegKopieren(*familie.kopf, *familie.positionen, 5, 7));

    // The header is expected to stand on the new record after the copy; the field checks below
    // read that record without searching for it.
    EXPECT_EQ(familie.kopf->field(0).asInteger(), 7);
    EXPECT_EQ(familie.kopf->fieldByName("Datum").asDate(), QDate::currentDate());
    EXPECT_EQ(familie.kopf->fieldByName("Empfaenger").asString(), "Müller");
    EXPECT_EQ(familie.kopf->fieldByName("Bemerkung").asString(), "Bemerkung 5");
    // The lock mark keeps what a new record gets.
    EXPECT_EQ(familie.kopf->fieldByName("IsLockedByUser").asString(), "");

    // Checked with ASSERT, because the reads by position below make sense only if the three lines
    // exist.
    ASSERT_EQ(zeilenVon(7), 3);
    struct Zeile
    {
        int pos;
        const char *text;
        double menge;
    };
    // Position 4 must stay 4 and not close up to 3: the queries look each line up by its source
    // position. The amounts 1.5, 2.25 and 4 are exact in binary.
    for (const Zeile &zeile : {Zeile{1, "eins", 1.5}, Zeile{2, "zwei", 2.25}, Zeile{4, "vier", 4}}) {
        SCOPED_TRACE(zeile.pos);
        EXPECT_EQ(familie.wert("SELECT \"Text\" FROM \"TESTPOS\" WHERE \"BelegNr\" = 7 AND \"Pos\" = ?", {zeile.pos})
                      .toString(),
                  QString::fromUtf8(zeile.text));
        EXPECT_DOUBLE_EQ(
            familie.wert("SELECT \"Menge\" FROM \"TESTPOS\" WHERE \"BelegNr\" = 7 AND \"Pos\" = ?", {zeile.pos}).toDouble(),
            zeile.menge);
        // The note spans two lines, so this also shows that a line break inside a long text
        // survives the copy.
        EXPECT_EQ(familie.wert("SELECT \"Notiz\" FROM \"TESTPOS\" WHERE \"BelegNr\" = 7 AND \"Pos\" = ?", {zeile.pos})
                      .toString(),
                  QStringLiteral("Notiz 5/%1\nzweite Zeile").arg(zeile.pos));
    }
    EXPECT_EQ(zeilenVon(5), 3) << "the source keeps its lines";
    EXPECT_EQ(familie.positionen->recordCount(), 3) << "the line table follows the copy";
}

// Without a position 1, a copy that counted up from 1 and stopped at the first missing number
// would bring no lines at all. Document 8 has positions 2 and 3, and both must arrive under 9.
TEST_F(BelegKopierenTest, LinesStartingAtPositionTwoAreCopied)
{
    familie.kopfAnlegen(8, QStringLiteral("Ohne Eins"));
    familie.positionAnlegen(8, 2, QStringLiteral("zwei"), 2);
    familie.positionAnlegen(8, 3, QStringLiteral("drei"), 3);

    ASSERT_TRUE(BelegKopieren(*familie.kopf, *familie.positionen, 8, 9));
    EXPECT_EQ(zeilenVon(9), 2);
}

TEST_F(BelegKopierenTest, FailedLineLeavesNothingBehindAndTellsTheClerk)
{
    // A stray line already holds target 7, position 2: the second line fails.
    familie.positionAnlegen(7, 2, QStringLiteral("fremd"), 0);
    // Puts the header on the source first, since the test expects to find it there again after the
    // failure.
    familie.kopf->findKey({5});

    ScriptedDialogs dialoge;
    // The expected text names source and target, so numbers given in the wrong order would not
    // match it.
    dialoge.answerMessage(QStringLiteral("Der Beleg 5 konnte nicht nach 7 kopiert werden"), ui::ModalResult::Ok);
    EXPECT_FALSE(BelegKopieren(*familie.kopf, *familie.positionen, 5, 7));

    EXPECT_EQ(familie.anzahl("SELECT COUNT(*) FROM \"TESTKOPF\" WHERE \"BelegNr\" = 7"), 0);
    EXPECT_EQ(zeilenVon(7), 1) << "only the stray line stays";
    EXPECT_EQ(familie.wert("SELECT \"Text\" FROM \"TESTPOS\" WHERE \"BelegNr\" = 7").toString(), "fremd");
    // Browse on both tables means that no half-entered record is still waiting to be posted or
    // cancelled.
    EXPECT_EQ(familie.kopf->state(), db::DatasetState::Browse);
    EXPECT_EQ(familie.positionen->state(), db::DatasetState::Browse);
    EXPECT_EQ(familie.kopf->field(0).asInteger(), 5) << "back on the source";

    // The tables work on afterwards.
    EXPECT_TRUE(BelegKopieren(*familie.kopf, *familie.positionen, 5, 6));
    // Three lines under 6 show that the failed attempt left neither an open edit nor a stuck
    // position that would cut the next copy short.
    EXPECT_EQ(zeilenVon(6), 3);
}

TEST_F(BelegKopierenTest, NewDocumentFromTheMasterRecord)
{
    // The condition is true for 5 and false for 2000000000, so just the master drops out of sight.
    familie.kopf->setFilter(QStringLiteral("BelegNr < 2000000000"));
    familie.kopf->setFiltered(true);

    // A filter hiding the master record makes the routine refuse, not copy
    // another document.
    {
        // The scripted answers live only in this block; the successful call further down runs
        // without any, as it should ask nothing.
        ScriptedDialogs dialoge;
        dialoge.answerMessage(QStringLiteral("Masterformular"), ui::ModalResult::Ok);
        EXPECT_FALSE(NeuerBelegAusMaster(*familie.kopf, 12));
        EXPECT_EQ(familie.anzahl("SELECT COUNT(*) FROM \"TESTKOPF\" WHERE \"BelegNr\" = 12"), 0);
    }

    // The same call with the same number now succeeds, so the refusal above came from the filter
    // and not from number 12.
    familie.kopf->setFiltered(false);
    ASSERT_TRUE(NeuerBelegAusMaster(*familie.kopf, 12));
    EXPECT_EQ(familie.kopf->field(0).asInteger(), 12);
    EXPECT_EQ(familie.kopf->fieldByName("Datum").asDate(), QDate::currentDate());
    EXPECT_EQ(familie.kopf->fieldByName("Empfaenger").asString(), "Master");
    EXPECT_EQ(familie.kopf->fieldByName("IsLockedByUser").asString(), "") << "the lock mark never travels";
    EXPECT_EQ(zeilenVon(12), 0) << "a new document gets no lines from here";
}

// Number 5 is taken, so storing the new header fails. The count stays at 2, the source document
// and the master, and the dataset must leave insert mode.
TEST_F(BelegKopierenTest, NewDocumentUnderAnExistingNumberShowsTheStoreMessage)
{
    ScriptedDialogs dialoge;
    dialoge.answerMessage(QString(), ui::ModalResult::Ok);
    EXPECT_FALSE(NeuerBelegAusMaster(*familie.kopf, 5));
    EXPECT_EQ(familie.anzahl("SELECT COUNT(*) FROM \"TESTKOPF\""), 2);
    EXPECT_EQ(familie.kopf->state(), db::DatasetState::Browse);
    // Exactly one message may appear. ASSERT guards the next line, as front() on an empty list is
    // undefined.
    ASSERT_EQ(dialoge.shown().size(), 1u);
    EXPECT_EQ(dialoge.shown().front().type, ui::MessageType::Error);
}

// DatensatzKopieren gets the header table alone and copies one record. The second call with the
// same target must fail, which leaves three headers: 5, the master and 30.
TEST_F(BelegKopierenTest, OneTableDocumentCopy)
{
    ASSERT_TRUE(DatensatzKopieren(*familie.kopf, 5, 30));
    EXPECT_EQ(familie.kopf->field(0).asInteger(), 30);
    EXPECT_EQ(familie.kopf->fieldByName("Datum").asDate(), QDate::currentDate());
    EXPECT_EQ(familie.kopf->fieldByName("Empfaenger").asString(), "Müller") << "every field travels";
    EXPECT_EQ(familie.kopf->fieldByName("IsLockedByUser").asString(), "") << "but the lock mark";

    ScriptedDialogs dialoge;
    dialoge.answerMessage(QStringLiteral("konnte nicht"), ui::ModalResult::Ok);
    EXPECT_FALSE(DatensatzKopieren(*familie.kopf, 5, 30)) << "the target exists";
    EXPECT_EQ(familie.anzahl("SELECT COUNT(*) FROM \"TESTKOPF\""), 3);
}

// Here the date column is text of ten characters, just enough for a date such as "15.03.2024". The
// master holds '1' in it, so today's date in the new record cannot have been carried over.
TEST_F(BelegKopierenTest, DateAsTextTakesTodayAsText)
{
    db::TableDef def;
    def.name = QStringLiteral("TEXTDATUM");
    def.fields = {{QStringLiteral("BelegNr"), db::FieldType::Long}, {QStringLiteral("Datum"), db::FieldType::Alpha, 10}};
    def.primaryKey = {QStringLiteral("BelegNr")};
    familie.datenbank.createTable(def);
    familie.datenbank.execute(QStringLiteral("INSERT INTO \"TEXTDATUM\" VALUES (2000000000, '1')"));
    db::Table tabelle(familie.datenbank, QStringLiteral("TEXTDATUM"));
    tabelle.open();

    ASSERT_TRUE(NeuerBelegAusMaster(tabelle, 3));
    EXPECT_EQ(tabelle.fieldByName("Datum").asString(), QDate::currentDate().toString("dd.MM.yyyy"));
}

} // namespace

namespace {

// The four copies side by side on one family whose date is text and whose
// lines carry a date `datu`: what each takes from its source, what it dates
// today, and where the table stands when it fails.
class BelegKopierenArten : public testing::TestWithParam<bool>
{
};

// The parameter picks the database: false runs on SQLite, true on PostgreSQL. The lambda turns it
// into a readable suffix for the test name.
INSTANTIATE_TEST_SUITE_P(Speicher, BelegKopierenArten, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool> &info) {
                             return std::string(info.param ? "PostgreSQL" : "SQLite");
                         });

TEST_P(BelegKopierenArten, EachCopyKeepsItsOwnRules)
{
    // Stands before the Testfamilie is built, so no connection is tried without a server.
    // GTEST_SKIP leaves the test function at once.
    if (GetParam() && !postgresServerDa())
        GTEST_SKIP() << "RAZAZU_TEST_PG names no server";
    Testfamilie familie(QStringLiteral("KopierArten"), GetParam());
    db::TableDef kopfDef;
    kopfDef.name = QStringLiteral("ARTKOPF");
    kopfDef.fields = {{QStringLiteral("BelegNr"), db::FieldType::Long},
                      {QStringLiteral("Datum"), db::FieldType::Alpha, 10},
                      {QStringLiteral("Name"), db::FieldType::Alpha, 20},
                      {QStringLiteral("IsLockedByUser"), db::FieldType::Alpha, 1}};
    kopfDef.primaryKey = {QStringLiteral("BelegNr")};
    db::TableDef posDef;
    posDef.name = QStringLiteral("ARTPOS");
    posDef.fields = {{QStringLiteral("BelegNr"), db::FieldType::Long},
                     {QStringLiteral("Pos"), db::FieldType::Long},
                     {QStringLiteral("datu"), db::FieldType::Date},
                     {QStringLiteral("Text"), db::FieldType::Alpha, 20}};
    posDef.primaryKey = {QStringLiteral("BelegNr"), QStringLiteral("Pos")};
    familie.datenbank.createTable(kopfDef);
    familie.datenbank.createTable(posDef);
    // Each source header is stored with 'X' as lock mark. An empty mark in the copy therefore
    // proves that it was left out, not that there was nothing to copy.
    const QString kopfSql = QStringLiteral("INSERT INTO \"ARTKOPF\" VALUES (?, ?, ?, 'X')");
    familie.datenbank.execute(kopfSql, {5, QStringLiteral("02.01.2020"), QStringLiteral("Fünf")});
    familie.datenbank.execute(kopfSql, {2000000000, QStringLiteral("1"), QStringLiteral("Master")});
    const QString posSql = QStringLiteral("INSERT INTO \"ARTPOS\" (\"BelegNr\", \"Pos\", \"datu\", \"Text\") VALUES (?, ?, ?, ?)");
    // Positions 1 and 3 leave a gap again, while the master below has 1 and 2, so the line numbers
    // alone tell which source a copy used.
    for (int pos : {1, 3})
        familie.datenbank.execute(posSql, {5, pos, QDate(2020, 1, 2), QStringLiteral("Zeile %1").arg(pos)});
    for (int pos : {1, 2})
        familie.datenbank.execute(posSql, {2000000000, pos, QDate(2001, 1, 1), QStringLiteral("Vorgabe %1").arg(pos)});

    db::Table kopf(familie.datenbank, QStringLiteral("ARTKOPF"));
    kopf.open();
    db::DataSource kopfQuelle(&kopf);
    db::Table positionen(familie.datenbank, QStringLiteral("ARTPOS"));
    // Ties the lines to the current header by number: when the header moves, the line table shows
    // that document's lines. The tables and the source between them must outlive the copies, which
    // reach them by reference.
    positionen.setMasterSource(&kopfQuelle, QStringLiteral("BelegNr"), QStringLiteral("BelegNr"));
    positionen.open();

    struct Fall
    {
        const char *name;
        // Brings the four signatures down to one that takes just the target number. Source and
        // tables are fixed inside each lambda.
        std::function<bool(int ziel)> kopie;
        int quelle;
        const char *kopfName;
        QList<int> positionen;     // kept as in the source
        // Compared only for lines that are found. The two header-only copies leave it null, as
        // their loop has nothing to visit; the packing list passes today's date itself, and
        // BelegKopieren expects the source's 02.01.2020.
        QDate positionsdatum;      // null: today
        const char *meldung;       // when the target exists
    };
    const QDate heute = QDate::currentDate();
    const Fall faelle[] = {
        {"NeuerBelegAusMaster", [&](int ziel) { return NeuerBelegAusMaster(kopf, ziel); }, 2000000000, "Master", {},
         {}, ""},
        {"DatensatzKopieren", [&](int ziel) { return DatensatzKopieren(kopf, 5, ziel); }, 5, "Fünf", {}, {},
         "konnte nicht"},
        {"BelegKopieren", [&](int ziel) { return BelegKopieren(kopf, positionen, 5, ziel); }, 5, "Fünf", {1, 3},
         QDate(2020, 1, 2), "konnte nicht"},
        {"PacklisteAusMaster", [&](int ziel) { return PacklisteAusMaster(kopf, positionen, ziel); }, 2000000000,
         "Master", {1, 2}, heute, "Packliste"},
    };
    int ziel = 20;
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Raised before use, so the cases get 21, 22, 23 and 24 and none meets a number that an
        // earlier one has taken.
        ++ziel;
        ASSERT_TRUE(fall.kopie(ziel));
        EXPECT_EQ(kopf.field(0).asInteger(), ziel);
        EXPECT_EQ(kopf.fieldByName("Datum").asString(), heute.toString("dd.MM.yyyy"));
        EXPECT_EQ(kopf.fieldByName("Name").asString(), QString::fromUtf8(fall.kopfName));
        EXPECT_EQ(kopf.fieldByName("IsLockedByUser").asString(), QString()) << "no copy carries the lock mark";
        QList<int> kopiert;
        // Reads the stored lines by SQL and in order of position, so the list can be compared
        // directly with the expected one.
        db::Query zeilen(familie.datenbank,
                         QStringLiteral("SELECT \"Pos\", \"datu\" FROM \"ARTPOS\" WHERE \"BelegNr\" = ? ORDER BY \"Pos\""));
        zeilen.bind(0, ziel);
        for (zeilen.open(); !zeilen.eof(); zeilen.next()) {
            kopiert << zeilen.value(0).toInt();
            EXPECT_EQ(zeilen.value(1).toDate(), fall.positionsdatum);
        }
        // Compares the numbers themselves, not just how many there are: {1, 3} must not become {1,
        // 2}. For the header-only copies both lists are empty.
        EXPECT_EQ(kopiert, fall.positionen);

        // The same target again: refused, nothing left, back on the source.
        ScriptedDialogs dialoge;
        dialoge.answerMessage(QString::fromUtf8(fall.meldung), ui::ModalResult::Ok);
        EXPECT_FALSE(fall.kopie(ziel));
        // The one header and its lines are those of the first, successful copy. The refused second
        // one must neither add to them nor remove them.
        EXPECT_EQ(familie.anzahl("SELECT COUNT(*) FROM \"ARTKOPF\" WHERE \"BelegNr\" = ?", {ziel}), 1);
        EXPECT_EQ(familie.anzahl("SELECT COUNT(*) FROM \"ARTPOS\" WHERE \"BelegNr\" = ?", {ziel}),
                  fall.positionen.size());
        EXPECT_EQ(kopf.state(), db::DatasetState::Browse);
        // After the first copy the header stood on the target, so the failed call itself has to
        // move it to the source: 5, or 2000000000 for the copies from the master.
        EXPECT_EQ(kopf.field(0).asInteger(), fall.quelle);
    }
}

} // namespace
