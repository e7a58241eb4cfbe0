/*
 * Runs DatenbankUpdate against a real store and judges it by what it leaves behind: the lines of
 * Log.txt, the table definitions, the rows and the dialogs shown. The fixture makes a store
 * holding S_KUNDEN with three rows and a program folder for the change list and the log. A test
 * writes its change list first, because the constructor already needs it, then starts the run and
 * reads the log back. Starten gives 1 for a run without errors, 2 for one with errors and 0 when a
 * run is already under way. Tests of DatenbankUpdateTest run on SQLite and PostgreSQL, those of
 * DatenbankUpdateOnSQLite on SQLite alone.
 */
#include "support/RecordingDialogs.h"
#include "TestStore.h"

#include "dbupdate/DatenbankUpdate.h"

#include "platform/db/Table.h"
#include "platform/files/formats/FileError.h"
#include "platform/sys/Files.h"
#include "platform/sys/TextFile.h"

#include <QDir>
#include <QProcess>
#include <unistd.h>
#include <gtest/gtest.h>

using dbupdate::DatenbankUpdate;

namespace {

// Stands between the parts of a field's log line, so the expected lines are put together with it.
const QString tab = QStringLiteral("\t");

// Makes a file that cannot be replaced, with the immutable flag; only root
// may set it, and file modes do not stop root. Undone when the object goes.
class Unreplaceable
{
public:
    // The file must exist by now, as chattr works on what is there. Without root, or where chattr
    // is missing or refuses, ok() stays false and the caller has to skip its test.
    explicit Unreplaceable(const QString &path) : path_(path)
    {
        ok_ = geteuid() == 0 && QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), path_}) == 0;
    }
    ~Unreplaceable()
    {
        // An immutable file cannot be deleted either, so the flag has to go before the temporary
        // folder is cleared away. A local object in the test body does this in time, since the
        // fixture's members outlive it.
        if (ok_)
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), path_});
    }
    bool ok() const { return ok_; }

private:
    QString path_;
    bool ok_ = false;
};

class DatenbankUpdateTest : public testing::TestWithParam<Backend>
{
protected:
    void SetUp() override
    {
        ohneServerUeberspringen(GetParam() == Backend::PostgreSQL);
        store = std::make_unique<TestStore>(GetParam());
        database().createTable(kundenTabelle());
        // These three rows are the record count of 3 in the expected summaries of S_KUNDEN.
        store->fill(QStringLiteral("S_KUNDEN"), 3);
    }

    db::Database &database() { return store->db(); }

    QString programFile(const QString &name) const { return sys::joinPath(program.path(), name); }

    // Rows "LfdNr,Aktion,FeldName,Laenge,Typ,Tabelle,Index" as the change
    // list carries them without a schema file of its own.
    void changeList(const QStringList &rows)
    {
        sys::writeTextLines(programFile(QStringLiteral("Aenderung.txt")), rows, sys::CodePage::Windows1252);
    }

    // Each call builds a new DatenbankUpdate, so a second run knows only what the first left in
    // the store and the folder. The error count is kept in `errors`, because the object is gone on
    // return.
    int run()
    {
        DatenbankUpdate update(database(), program.path());
        const int result = update.Starten();
        errors = update.fehlerAnzahl();
        return result;
    }

    // Splitting at each line ending leaves an empty string behind the last one: "Fehlern\n\n"
    // becomes the closing line and two empty strings, which is what tail() expects.
    QStringList log() const
    {
        return sys::readTextFile(programFile(QStringLiteral("Log.txt")), sys::CodePage::Utf8).split(u'\n');
    }

    // Two lines, so index 2 of the log is the first line a run writes about its work.
    QStringList head() const
    {
        return {QStringLiteral("Starte Update"), QStringLiteral("DataBaseName = ") + store->data.path()};
    }

    // Six lines with the one that holds a single space, hence the mid(…, 6) and the offsets of 6
    // in the tests. A change in their number moves those offsets too.
    static QStringList summary(const QString &table, int recordsBefore, int fieldsBefore, int recordsAfter,
                               int fieldsAfter)
    {
        return {table + QStringLiteral(":"),
                QStringLiteral("Es waren %1 Datensätze vor dem Update vorhanden.").arg(recordsBefore),
                QStringLiteral("Es waren %1 Felder vor dem Update vorhanden.").arg(fieldsBefore),
                QStringLiteral("Es sind %1 Datensätze nach dem Update vorhanden.").arg(recordsAfter),
                QStringLiteral("Es sind %1 Felder nach dem Update vorhanden.").arg(fieldsAfter),
                QStringLiteral(" ")};
    }

    // The end of a run without errors, with the file's last line ending.
    static QStringList tail(int errorCount = 0)
    {
        return {QStringLiteral("Update Abbgeschlossen mit %1 Fehlern").arg(errorCount), QString(), QString()};
    }

    // S_ARTIK keyed on text: cutting Nr to one character makes "10" and
    // "11" one key, so the copy into the new layout fails half-way.
    void articleTable()
    {
        db::TableDef def;
        def.name = QStringLiteral("S_ARTIK");
        def.fields = {{QStringLiteral("Nr"), db::FieldType::Alpha, 10},
                      {QStringLiteral("Name"), db::FieldType::Alpha, 30}};
        def.primaryKey = {QStringLiteral("Nr")};
        database().createTable(def);
        // The quotes keep the names as written; PostgreSQL would fold unquoted ones to lower case
        // and not find the table.
        database().execute(QStringLiteral("INSERT INTO \"S_ARTIK\" (\"Nr\", \"Name\") VALUES "
                                          "('1', 'Eins'), ('10', 'Zehn'), ('11', 'Elf')"));
    }

    // Held by pointer so that a test can put a fresh store in place of the one from SetUp.
    std::unique_ptr<TestStore> store;
    TempFolder program;
    RecordingDialogs dialogs;
    // -1 until run() has returned, so a count of 0 can only come from a run.
    int errors = -1;
};

// Googletest instantiates by suite, so a class of its own is what lets these tests take SQLite
// alone while sharing the whole fixture.
class DatenbankUpdateOnSQLite : public DatenbankUpdateTest
{
};

// Takes one change list row at a time and compares the whole log, so an extra line fails as well
// as a lacking one.
TEST_P(DatenbankUpdateTest, ChangeListRowsWriteTheirLogLines)
{
    struct Case
    {
        const char *what;
        QString row;
        QStringList lines;   // between the head and the end of the log
        QString nameSize;    // "Name" size and type of Umsatz afterwards
    };
    // Also the summary of a successful "A" row: changing a field's length or type moves neither
    // the record count nor the field count.
    const QStringList unchanged = summary(QStringLiteral("S_KUNDEN.DB"), 3, 4, 3, 4);
    // In the first row "N" adds the field, 30 is its length and type 1 is logged as pxAlpha. The
    // second row says "name" for the field Name: it is found without regard to case, and logged as
    // the row spells it. The last four rows change nothing and count as no error. The row for a
    // missing table leaves no trace in the log, not even a summary, while the other three still
    // get theirs.
    const Case cases[] = {
        {"new field", QStringLiteral("1,\"N\",\"Fax\",30,1,\"S_KUNDEN\",0"),
         QStringList{QStringLiteral("SUCCES NEU:       Feld: Fax,") + tab + QStringLiteral("Länge: 30,") + tab
                     + QStringLiteral("Typ: pxAlpha,") + tab + QStringLiteral("Tabelle: S_KUNDEN.DB")}
             + summary(QStringLiteral("S_KUNDEN.DB"), 3, 4, 3, 5),
         QStringLiteral("30 Number")},
        {"same type, another length", QStringLiteral("1,\"A\",\"name\",40,1,\"S_KUNDEN\",0"),
         QStringList{QStringLiteral("SUCCES AENDERUNG: Feld: name,") + tab + QStringLiteral("Alt-Länge: 30,") + tab
                     + QStringLiteral("Neu-Länge: 40,") + tab + QStringLiteral("Neu-Typ: pxAlpha,") + tab
                     + QStringLiteral("Tabelle: S_KUNDEN.DB")}
             + unchanged,
         QStringLiteral("40 Number")},
        {"another type", QStringLiteral("1,\"A\",\"Umsatz\",12,1,\"S_KUNDEN\",0"),
         QStringList{QStringLiteral("SUCCES AENDERUNG: Feld: Umsatz,") + tab + QStringLiteral("Alt-Länge: 0,") + tab
                     + QStringLiteral("Neu-Länge: 12,") + tab + QStringLiteral("Neu-Typ: pxAlpha,") + tab
                     + QStringLiteral("Tabelle: S_KUNDEN.DB")}
             + unchanged,
         QStringLiteral("30 Alpha")},
        {"missing table", QStringLiteral("1,\"N\",\"Fax\",30,1,\"S_FEHLT\",0"), {}, QStringLiteral("30 Number")},
        {"same type and length", QStringLiteral("1,\"A\",\"Name\",30,1,\"S_KUNDEN\",0"), unchanged,
         QStringLiteral("30 Number")},
        {"number with another length", QStringLiteral("1,\"A\",\"Umsatz\",8,2,\"S_KUNDEN\",0"), unchanged,
         QStringLiteral("30 Number")},
        {"formatted memo over a memo", QStringLiteral("1,\"A\",\"Notiz\",240,11,\"S_KUNDEN\",0"), unchanged,
         QStringLiteral("30 Number")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh store for each case, or a field added or widened by one row would alter the
        // counts and lengths the next one expects.
        store = std::make_unique<TestStore>(GetParam());
        database().createTable(kundenTabelle());
        store->fill(QStringLiteral("S_KUNDEN"), 3);
        changeList({c.row});

        EXPECT_EQ(run(), 1);
        EXPECT_EQ(errors, 0);
        EXPECT_EQ(log(), head() + c.lines + tail());
        const db::TableDef def = database().tableDef(QStringLiteral("S_KUNDEN"));
        // Index 1 is Name and index 2 is Umsatz. A new field goes behind the existing four, so
        // both positions hold in every case. Any type but Alpha reads as "Number" here.
        EXPECT_EQ(QStringLiteral("%1 %2").arg(def.fields[1].size).arg(
                      def.fields[2].type == db::FieldType::Alpha ? QStringLiteral("Alpha") : QStringLiteral("Number")),
                  c.nameSize);
        EXPECT_EQ(store->count(QStringLiteral("S_KUNDEN")), 3);
    }
}

// The first two rows name one table in different case and share one summary, written when the
// third row turns to another table.
TEST_P(DatenbankUpdateTest, EachTableIsSummedUpAfterItsLastRow)
{
    articleTable();
    changeList({QStringLiteral("1,\"N\",\"Fax\",30,1,\"S_KUNDEN\",0"),
                QStringLiteral("2,\"N\",\"Plz\",5,1,\"s_kunden\",0"),
                QStringLiteral("3,\"N\",\"Fax\",30,1,\"S_ARTIK\",0")});
    EXPECT_EQ(run(), 1);

    const QStringList lines = log();
    auto at = [&](const QString &line) { return lines.indexOf(line); };
    // Named as in the table's last row; the store matches names without case.
    const int kunden = at(QStringLiteral("s_kunden.DB:"));
    const int artikel = at(QStringLiteral("S_ARTIK.DB:"));
    // indexOf gives -1 for a line that is not there, so the test has to stop here before it uses
    // the positions as indexes.
    ASSERT_GT(kunden, 0);
    ASSERT_GT(artikel, kunden);
    // From 4 to 6 fields, as the summary spans both rows, Fax and Plz. Before it stands the line
    // of the second row, and right after its six lines that of the third.
    EXPECT_EQ(lines.mid(kunden, 6), summary(QStringLiteral("s_kunden.DB"), 3, 4, 3, 6));
    EXPECT_TRUE(lines[kunden - 1].startsWith(QStringLiteral("SUCCES NEU:       Feld: Plz,")));
    EXPECT_TRUE(lines[kunden + 6].startsWith(QStringLiteral("SUCCES NEU:       Feld: Fax,")));
    EXPECT_EQ(lines.mid(artikel, 6), summary(QStringLiteral("S_ARTIK.DB"), 3, 2, 3, 3));
}

// The list has to exist even without rows; a missing one throws in the constructor.
TEST_P(DatenbankUpdateOnSQLite, AnEmptyChangeListOnlyOpensAndClosesTheLog)
{
    changeList({});
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(log(), head() + tail());
}

// The second run finds Fax and the length of 40 already there, so it writes no line for a field,
// and its summary has 5 fields before and after. The log holds the second run alone, as each run
// starts it anew.
TEST_P(DatenbankUpdateTest, ASecondRunFindsTheChangesInPlace)
{
    changeList({QStringLiteral("1,\"N\",\"Fax\",30,1,\"S_KUNDEN\",0"),
                QStringLiteral("2,\"A\",\"Name\",40,1,\"S_KUNDEN\",0")});
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(log(), head() + summary(QStringLiteral("S_KUNDEN.DB"), 3, 5, 3, 5) + tail());
}

// The log gives the code itself, 23, where a known type has its name, and the table keeps its four
// fields.
TEST_P(DatenbankUpdateOnSQLite, ATypeCodeOutsideTheListIsAnError)
{
    changeList({QStringLiteral("1,\"N\",\"Fax\",30,23,\"S_KUNDEN\",0")});
    EXPECT_EQ(run(), 2);
    EXPECT_EQ(errors, 1);
    const QStringList lines = log();
    EXPECT_EQ(lines[2], QStringLiteral("ERROR - Feld: Fax, Länge: 30, Typ 23, Tabelle S_KUNDEN.DB"));
    EXPECT_EQ(database().tableDef(QStringLiteral("S_KUNDEN")).fields.size(), 4);
}

// In each field entry the number after the type is the width and the last one the start column,
// counted from 0. FeldName starts at 5 and is 10 wide, so Laenge begins at 15 and reads "  40".
TEST_P(DatenbankUpdateOnSQLite, ChangeListWithASchemaFileOfItsOwn)
{
    sys::writeTextLines(programFile(QStringLiteral("Aenderung.sch")),
                        {QStringLiteral("[Aenderung]"), QStringLiteral("FILETYPE=FIXED"),
                         QStringLiteral("CHARSET=ANSIINTL"), QStringLiteral("Field1=LfdNr,LONGINT,4,00,00"),
                         QStringLiteral("Field2=Aktion,CHAR,1,00,04"), QStringLiteral("Field3=FeldName,CHAR,10,00,05"),
                         QStringLiteral("Field4=Laenge,LONGINT,4,00,15"), QStringLiteral("Field5=Typ,LONGINT,3,00,19"),
                         QStringLiteral("Field6=Tabelle,CHAR,10,00,22"), QStringLiteral("Field7=Index,NUMBER,2,00,32")},
                        sys::CodePage::Windows1252);
    // The name in capitals must be found just like Aenderung.txt. The code page matters for the
    // columns: "ß" is one byte in Windows-1252, but two in UTF-8, which would push the later
    // fields along by one.
    sys::writeTextLines(programFile(QStringLiteral("AENDERUNG.TXT")),
                        {QStringLiteral("   1NStraße      40  1S_KUNDEN   0")}, sys::CodePage::Windows1252);
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(log()[2], QStringLiteral("SUCCES NEU:       Feld: Straße,") + tab + QStringLiteral("Länge: 40,") + tab
                            + QStringLiteral("Typ: pxAlpha,") + tab + QStringLiteral("Tabelle: S_KUNDEN.DB"));
    EXPECT_EQ(database().tableDef(QStringLiteral("S_KUNDEN")).fields[4].name, QStringLiteral("Straße"));
}

// SetUp writes no change list, and the constructor itself throws, so Starten is never reached.
TEST_P(DatenbankUpdateOnSQLite, AMissingChangeListCannotBeOpened)
{
    EXPECT_THROW(DatenbankUpdate(database(), program.path()), files::FileError);
}

TEST_P(DatenbankUpdateTest, RecordCountsStayEqualOnAHundredThousandRows)
{
    database().createTable(kundenTabelle(QStringLiteral("S_GROSS")));
    store->fill(QStringLiteral("S_GROSS"), 100000);
    // One row adds a field and one shortens Name from 30 to 12. "Name 99999" has 10 characters, so
    // it must come through uncut.
    changeList({QStringLiteral("1,\"N\",\"Fax\",30,1,\"S_GROSS\",0"),
                QStringLiteral("2,\"A\",\"Name\",12,1,\"S_GROSS\",0")});
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(errors, 0);
    const QStringList lines = log();
    const int at = lines.indexOf(QStringLiteral("S_GROSS.DB:"));
    ASSERT_GT(at, 0);
    EXPECT_EQ(lines.mid(at, 6), summary(QStringLiteral("S_GROSS.DB"), 100000, 4, 100000, 5));

    db::Table cursor(database(), QStringLiteral("S_GROSS"));
    cursor.open();
    ASSERT_TRUE(cursor.findKey({99999}));
    EXPECT_EQ(cursor.fieldByName(QStringLiteral("Name")).asString(), QStringLiteral("Name 99999"));
}

// A folder of that name keeps the log from being created, even for root, whom file modes would not
// stop. The table still has four fields afterwards, so the log is opened before the first change.
TEST_P(DatenbankUpdateOnSQLite, ALogThatCannotBeCreatedStopsTheRunBeforeAnyTable)
{
    QDir(program.path()).mkdir(QStringLiteral("Log.txt"));
    changeList({QStringLiteral("1,\"N\",\"Fax\",30,1,\"S_KUNDEN\",0")});
    EXPECT_EQ(run(), 2);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("Log.txt")));
    EXPECT_EQ(database().tableDef(QStringLiteral("S_KUNDEN")).fields.size(), 4);
}

// One tick is one second: 75 make 00:01:15, and 3600 more make 3675, or 01:01:15. No tick comes
// during the run, so the elapsed time stays fixed while the position moves.
TEST_P(DatenbankUpdateOnSQLite, TimeDisplayCountsTicks)
{
    changeList({QStringLiteral("1,\"N\",\"Fax\",30,1,\"S_KUNDEN\",0"),
                QStringLiteral("2,\"N\",\"Plz\",5,1,\"S_KUNDEN\",0"),
                QStringLiteral("3,\"N\",\"Ort\",30,1,\"S_KUNDEN\",0"),
                QStringLiteral("4,\"N\",\"Land\",3,1,\"S_KUNDEN\",0")});
    DatenbankUpdate update(database(), program.path());
    for (int i = 0; i < 75; ++i)
        update.Tick();
    EXPECT_EQ(update.verstricheneZeit(), QStringLiteral("Verstrichene Zeit 00:01:15"));
    for (int i = 0; i < 3600; ++i)
        update.Tick();
    EXPECT_EQ(update.verstricheneZeit(), QStringLiteral("Verstrichene Zeit 01:01:15"));

    // After the second row (position 3 of 4) 3675 s give 1225 s to go.
    QList<int> positions;
    update.onZwischendurch = [&] { positions << update.position(); };
    update.onFortschritt = [&](int position, int maximum, const QString &text) {
        if (position == 3) {
            EXPECT_EQ(maximum, 4);
            EXPECT_EQ(text, QStringLiteral("Bearbeite Feld 3 von 4 in S_KUNDEN.DB"));
            // 3675 s over position 3 are 1225 s a row; with one row left that is 20 minutes and 25
            // seconds.
            EXPECT_EQ(update.verbleibendeZeit(), QStringLiteral("Verbleibende Zeit 00:20:25"));
        }
    };
    EXPECT_EQ(update.Starten(), 1);
    EXPECT_EQ(positions, (QList<int>{1, 2, 3, 4}));
    EXPECT_EQ(update.verbleibendeZeit(), QStringLiteral("Verbleibende Zeit 00:00:00"));
}

// The callback runs in the middle of the outer run. The inner call must return 0 without touching
// the log, which therefore has its opening line once. The starting value of -1 tells a callback
// that never came from a refused start.
TEST_P(DatenbankUpdateOnSQLite, ASecondStartDuringTheRunDoesNothing)
{
    changeList({QStringLiteral("1,\"N\",\"Fax\",30,1,\"S_KUNDEN\",0")});
    DatenbankUpdate update(database(), program.path());
    int nested = -1;
    update.onZwischendurch = [&] { nested = update.Starten(); };
    EXPECT_EQ(update.Starten(), 1);
    EXPECT_EQ(nested, 0);
    EXPECT_EQ(log().count(QStringLiteral("Starte Update")), 1);
}

// "44" gets its three numbered entries directly behind it, in front of "50", and other entries
// stay as they are. The second run must not add them again.
TEST_P(DatenbankUpdateOnSQLite, EveryRunCompletesThePreStamperListsOnce)
{
    changeList({QStringLiteral("1,\"N\",\"Fax\",30,1,\"S_KUNDEN\",0")});
    sys::writeTextLines(programFile(QStringLiteral("Vorab.KD1")), {"8", "44"}, sys::CodePage::Windows1252);
    sys::writeTextLines(programFile(QStringLiteral("Vorab.KD0")), {"44", "50"}, sys::CodePage::Windows1252);
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(sys::readTextLines(programFile(QStringLiteral("Vorab.KD1")), sys::CodePage::Windows1252),
              (QStringList{"8", "44", "44_1", "44_2", "44_3"}));
    EXPECT_EQ(sys::readTextLines(programFile(QStringLiteral("Vorab.KD0")), sys::CodePage::Windows1252),
              (QStringList{"44", "44_1", "44_2", "44_3", "50"}));
}

TEST_P(DatenbankUpdateOnSQLite, APreStamperListThatCannotBeWrittenIsAnError)
{
    // With no rows in the change list, the one error counted can only come from the Vorab list.
    changeList({});
    sys::writeTextLines(programFile(QStringLiteral("Vorab.KD1")), {QStringLiteral("44")}, sys::CodePage::Windows1252);
    // Locked after the writing above, which the flag would otherwise stop.
    Unreplaceable locked(programFile(QStringLiteral("Vorab.KD1")));
    if (!locked.ok())
        GTEST_SKIP() << "the file cannot be made unwritable here";

    EXPECT_EQ(run(), 2);
    EXPECT_EQ(errors, 1);
    const QStringList lines = log();
    // Two head lines, the error and the closing line take 0 to 3. A blank line and the request for
    // files follow, so the first file to send is at 6.
    ASSERT_GE(lines.size(), 9);
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("ERROR - ")));
    EXPECT_TRUE(lines[2].contains(QStringLiteral("Vorab.KD1")));
    EXPECT_EQ(lines[3], QStringLiteral("Update Abbgeschlossen mit 1 Fehlern"));
    EXPECT_EQ(lines[6], programFile(QStringLiteral("Vorab.KD1")));
    EXPECT_EQ(sys::readTextLines(programFile(QStringLiteral("Vorab.KD1")), sys::CodePage::Windows1252),
              QStringList{QStringLiteral("44")});
}

// On both stores: the failing row leaves its table whole, and the log says
// what to send.
TEST_P(DatenbankUpdateTest, AFailingRestructureKeepsTheTableAndAsksForTheFiles)
{
    articleTable();
    // The first row succeeds and the second fails, which shows that a failure in one table does
    // not undo the change in another.
    changeList({QStringLiteral("1,\"N\",\"Fax\",30,1,\"S_KUNDEN\",0"),
                QStringLiteral("2,\"A\",\"Nr\",1,1,\"S_ARTIK\",0")});
    EXPECT_EQ(run(), 2);
    EXPECT_EQ(errors, 1);

    const QStringList lines = log();
    const int error = lines.indexOf(QStringLiteral("ERROR  AENDERUNG: Feld: Nr,") + tab + QStringLiteral("Alt-Länge: 10,")
                                    + tab + QStringLiteral("Neu-Länge: 1,") + tab + QStringLiteral("Neu-Typ pxAlpha,")
                                    + tab + QStringLiteral("Tabelle S_ARTIK.DB"));
    ASSERT_GT(error, 0);
    // Only the beginning is compared, as the reason after the colon comes from the failure itself
    // and may differ between the stores.
    EXPECT_TRUE(lines[error + 1].startsWith(QStringLiteral("Die Tabelle S_ARTIK.DB bleibt unverändert: ")));
    EXPECT_EQ(lines.mid(error + 2, 6), summary(QStringLiteral("S_ARTIK.DB"), 3, 2, 3, 2));
    // One error line, one reason and six summary lines make 8. The rest is compared to its end, so
    // the list of files to send must be complete and in this order.
    EXPECT_EQ(lines.mid(error + 8),
              (QStringList{QStringLiteral("Update Abbgeschlossen mit 1 Fehlern"), QString(),
                           QStringLiteral("Folgende Dateien schicken Sie bitte an: support@kandrel.de"),
                           sys::joinPath(store->data.path(), QStringLiteral("S_ARTIK.DB")),
                           programFile(QStringLiteral("Aenderung.txt")), programFile(QStringLiteral("Log.txt")),
                           QString()}));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith(QStringLiteral("Beim Updaten der Datenbanken wurden 1 Fehler festgestellt.")));
    EXPECT_TRUE(dialogs.messages[0].endsWith(QStringLiteral("\n\nsupport@kandrel.de")));

    const db::TableDef def = database().tableDef(QStringLiteral("S_ARTIK"));
    EXPECT_EQ(def.fields[0].size, 10);
    db::Table cursor(database(), QStringLiteral("S_ARTIK"));
    cursor.open();
    QStringList keys;
    // Nr is text, so "10" and "11" come straight after "1". All three rows must still be there
    // with their full keys, although each would be cut to "1".
    for (cursor.first(); !cursor.eof(); cursor.next())
        keys << cursor.fieldByName(QStringLiteral("Nr")).asString();
    EXPECT_EQ(keys, (QStringList{"1", "10", "11"}));
    // The other table took its change.
    EXPECT_EQ(database().tableDef(QStringLiteral("S_KUNDEN")).fields.size(), 5);
}

INSTANTIATE_TEST_SUITE_P(Stores, DatenbankUpdateTest, testing::Values(Backend::SQLite, Backend::PostgreSQL),
                         backendName);
// The same prefix serves both instantiations, as the suite name keeps the tests apart.
INSTANTIATE_TEST_SUITE_P(Stores, DatenbankUpdateOnSQLite, testing::Values(Backend::SQLite), backendName);

} // namespace
