/*
 * Starts the program by building TfrmMain in a temporary program folder and checks where that
 * start ends: at the main window, at a message, at the folder chooser or at the end of the
 * program. The constructor runs the start to its end, login and dialogs included, so a test first
 * prepares the ini file and the store, then scripts the answers in dialoge and formulare, and
 * builds the window last. The outcome is read from ProgrammEndeAngefordert(), the list enden, the
 * dialogs shown and the bytes of the ini file. The request to end outlives a window, so a test
 * that starts more than once calls ProgrammEndeZuruecksetzen() between starts. Later tests go on
 * to show and close the window, and a few check password comparison, Qt's texts and the error
 * dialog.
 */
#include "support/EigenerServer.h"
#include "support/PressKey.h"
#include "support/Fehlerberichte.h"
#include "support/Schreibschutz.h"
#include "Fremdhaltung.h"
#include "StartUmgebung.h"

#include "Version.h"
#include "app/Datenmodul.h"
#include "app/Main.h"
#include "app/Programmstart.h"
#include "common/dienste/ExceptionDlg.h"
#include "dbupdate/TfrmUpdateDataBases.h"

#include "platform/db/Query.h"
#include "platform/db/Restructure.h"
#include "platform/db/Schema.h"
#include "platform/db/TextFormat.h"
#include "platform/sys/Files.h"
#include "platform/sys/GermanFormat.h"
#include "platform/sys/TextFile.h"
#include "platform/ui/Application.h"
#include "platform/ui/Guard.h"
#include "platform/ui/StatusBar.h"

#include <QAction>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

namespace start {

using Start = StartUmgebung;

// A file that cannot be opened reads as empty bytes, so a comparison of two calls does not tell a
// missing file from an empty one.
QByteArray inhalt(const QString &datei)
{
    QFile file(datei);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Waits inside an event loop of its own, so timers such as the one behind the status bar's clock
// keep firing. A plain sleep would stop them, and the tests that watch the clock would see it
// stand still.
void warten(int millisekunden)
{
    QEventLoop loop;
    QTimer::singleShot(millisekunden, &loop, &QEventLoop::quit);
    loop.exec();
}

// What the program gives Qt before its first window: no display name (Qt
// would append it to every caption, cutting the titles of small dialogs),
// and Qt's German texts for the font, colour, file and printer dialogs.
TEST(Anwendung, QtBekommtKeinenAnzeigenamenUndSprichtDeutsch)
{
    // The translations checked below are looked up by Qt's own context and source text. With no
    // German catalogue installed, translate() hands the source text back, so "Cancel" would come
    // out as "Cancel" and the comparison with "Abbrechen" would fail.
    AnwendungEinrichten();
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("razazu"));
    // Qt gives the application name back where no display name is set, so equality here is how the
    // absence of one shows.
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
    EXPECT_EQ(ui::programTitle(), QStringLiteral("Kandrel Razazu / Versand"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    EXPECT_EQ(QCoreApplication::translate("QColorDialog", "&Basic colors"), QStringLiteral("Grundfar&ben"));
    EXPECT_EQ(QCoreApplication::translate("QFontDialog", "Font st&yle"), QStringLiteral("Schrifts&til"));
}

TEST_F(Start, WithoutADataDirectoryAndTheChoiceCancelledTheProgramEndsAndWritesNothing)
{
    einrichten();
    ini().writeString(QStringLiteral("DatenBankPfad"), programm.datei(QStringLiteral("Anderswo")));
    ini().writeString(QStringLiteral("Zollamt1"), QStringLiteral("Hamburg"));
    // Read after the test's own entries are in the file, so a difference at the end can come from
    // the start alone.
    const QByteArray vorher = inhalt(iniDatei());
    // Answers are scripted before the window is built, because the dialogs run inside its
    // constructor and there is no later moment to give them. An empty optional stands for the
    // chooser cancelled.
    dialoge.answerFolder(std::nullopt);
    formulare.failIfShown<TPasswordDlg>();

    TfrmMain main;

    EXPECT_TRUE(ProgrammEndeAngefordert());
    EXPECT_EQ(enden, QList<ProgrammEnde>{ProgrammEnde::Beenden});
    EXPECT_EQ(dialoge.shown().front().text, QStringLiteral("Pfad der Datenbanken auswählen!"));
    EXPECT_EQ(inhalt(iniDatei()), vorher);
}

TEST_F(Start, AChosenDataDirectoryIsWrittenToTheIniFileAndTheStartGoesOn)
{
    einrichten();
    // With no ini file there is no path to try, so the folder has to come from the chooser. Both
    // paths checked below, DatenBankPfad and ProgrammPfad, are therefore entries the start wrote
    // itself.
    QFile::remove(iniDatei());
    dialoge.answerFolder(daten());
    formulare.whenShown<TPasswordDlg>([](TPasswordDlg &dialog) { anmelden(dialog, QStringLiteral("Systemverwalter"), {}); });

    TfrmMain main;

    EXPECT_FALSE(ProgrammEndeAngefordert());
    EXPECT_EQ(ini().readString(QStringLiteral("DatenBankPfad")), daten());
    EXPECT_EQ(ini().readString(QStringLiteral("ProgrammPfad")), ProgrammVerzeichnis());
    // The start also makes the program folder the current directory, so a relative path used later
    // resolves there and not where the program was called from.
    EXPECT_EQ(QDir::current(), QDir(programm.pfad()));
    EXPECT_EQ(main.DatenBankPfad, daten());
    EXPECT_EQ(main.Database1.path(), daten());
    EXPECT_EQ(main.UserName, QStringLiteral("Systemverwalter"));
    EXPECT_EQ(main.UserNr, 1);
    EXPECT_EQ(main.windowTitle(), QStringLiteral("Kandrel Razazu / Versand %1").arg(version::major));
    // Message boxes without a caption of their own show the title; Qt gets
    // no display name, which it would append to every window's caption.
    EXPECT_EQ(ui::programTitle(), main.windowTitle());
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
    EXPECT_TRUE(main.tbParameter->isOpen());
    EXPECT_EQ(AktuelleBelegNr, 1);
}

TEST_F(Start, AValidDataDirectoryLeavesTheIniFileAlone)
{
    einrichten();
    // The comparison is by bytes, so a start that wrote the same values back in another order or
    // layout would fail as well.
    const QByteArray vorher = inhalt(iniDatei());
    formulare.whenShown<TPasswordDlg>([](TPasswordDlg &dialog) { anmelden(dialog, QStringLiteral("Systemverwalter"), {}); });

    TfrmMain main;

    EXPECT_FALSE(ProgrammEndeAngefordert());
    EXPECT_TRUE(dialoge.shown().empty());
    EXPECT_EQ(inhalt(iniDatei()), vorher);
}

// A data folder whose store names a server that takes no connection.
QString serverOhneAntwort(const Programmordner &programm)
{
    // Port 1 on the local machine normally has no listener, so the connection is refused at once
    // instead of running into a timeout. The folder is returned and not the file, since both the
    // ini entry and the chooser name a folder.
    const QString ordner = programm.datei(QStringLiteral("Server"));
    QDir().mkpath(ordner);
    QFile datei(QDir(ordner).filePath(QStringLiteral("Z_Tavero.pg")));
    datei.open(QIODevice::WriteOnly);
    datei.write("host=127.0.0.1\nport=1\ndatabase=razazu\nuser=sachbearbeiter\n");
    return ordner;
}

// The last sentence depends on where the folder came from. With the folder taken from the ini
// file, "Abbrechen" ends the program; with one just taken in the chooser it leads back there, and
// the test of that path has a text of its own.
const QString serverNimmtNichtAn = QStringLiteral(
    "Die Datenbank Z_Tavero kann nicht geöffnet werden: Der Datenbankserver nimmt keine Verbindung an.\r\r"
    "\"Wiederholen\" versucht es noch einmal, \"Abbrechen\" beendet das Programm.");

// A store that is there but cannot be used is said why, as often as the
// clerk tries again, and never taken for a missing one: no folder chooser,
// nothing written; "Abbrechen" ends the program.
TEST_F(Start, AStoreThatCannotBeUsedIsSaidWhyAndTheFolderIsNotAskedFor)
{
    einrichten();
    ini().writeString(QStringLiteral("DatenBankPfad"), serverOhneAntwort(programm));
    const QByteArray vorher = inhalt(iniDatei());
    // Retry makes the start try the store again, which fails the same way and brings the same
    // message; Cancel then ends it. That gives the two messages counted below, and no chooser
    // among them.
    dialoge.answerMessage(serverNimmtNichtAn, ui::ModalResult::Retry).answerMessage(serverNimmtNichtAn, ui::ModalResult::Cancel);
    formulare.failIfShown<TPasswordDlg>();

    TfrmMain main;

    EXPECT_TRUE(ProgrammEndeAngefordert());
    EXPECT_EQ(enden, QList<ProgrammEnde>{ProgrammEnde::Beenden});
    ASSERT_EQ(dialoge.shown().size(), 2u);
    for (const ScriptedDialogs::Shown &meldung : dialoge.shown()) {
        EXPECT_EQ(meldung.text, serverNimmtNichtAn);
        EXPECT_EQ(meldung.type, ui::MessageType::Error);
        EXPECT_TRUE(meldung.details.contains(QStringLiteral("Connection refused"))) << meldung.details.toStdString();
    }
    EXPECT_EQ(inhalt(iniDatei()), vorher);
}

// The chooser's OK takes a folder whose store cannot be used now; the start
// then says why, and "Abbrechen" goes back to the chooser for another
// folder, which is written once its store answers; the chooser cancelled
// ends the program and writes nothing.
TEST_F(Start, AChosenFolderWhoseStoreCannotBeUsedIsSaidWhyAndAnotherMayBeChosen)
{
    const QString nimmtNichtAn = QStringLiteral(
        "Die Datenbank Z_Tavero kann nicht geöffnet werden: Der Datenbankserver nimmt keine Verbindung an.\r\r"
        "\"Wiederholen\" versucht es noch einmal, \"Abbrechen\" wählt einen anderen Ordner.");
    const QString ordnerWahl = QStringLiteral("Pfad der Datenbanken auswählen!");
    einrichten();
    ini().writeString(QStringLiteral("DatenBankPfad"), programm.datei(QStringLiteral("Anderswo")));
    const QByteArray vorher = inhalt(iniDatei());
    const QString server = serverOhneAntwort(programm);
    {
        // The ini file names a folder that is not there, so the chooser comes first and takes the
        // server's folder. Retry repeats the message, Cancel returns to the chooser, and
        // cancelling that ends the program. The four dialogs are thus chooser, message, message,
        // chooser, which is why index 3 below must be the chooser.
        dialoge.answerFolder(server)
            .answerMessage(nimmtNichtAn, ui::ModalResult::Retry)
            .answerMessage(nimmtNichtAn, ui::ModalResult::Cancel)
            .answerFolder(std::nullopt);
        // Lives in a block of its own so that the first window is gone before the second start
        // builds another on the same folder.
        TfrmMain main;
        EXPECT_TRUE(ProgrammEndeAngefordert());
        EXPECT_EQ(enden, QList<ProgrammEnde>{ProgrammEnde::Beenden});
        EXPECT_EQ(inhalt(iniDatei()), vorher);
    }
    ASSERT_EQ(dialoge.shown().size(), 4u);
    EXPECT_EQ(dialoge.shown()[3].text, ordnerWahl);

    // The first start left its request to end behind. Without this reset the check after the
    // second start would see the old request and fail, although that start reached the login.
    ProgrammEndeZuruecksetzen();
    enden.clear();
    dialoge.answerFolder(server).answerMessage(nimmtNichtAn, ui::ModalResult::Cancel).answerFolder(daten());
    formulare.whenShown<TPasswordDlg>([](TPasswordDlg &dialog) { anmelden(dialog, QStringLiteral("Systemverwalter"), {}); });
    TfrmMain main;
    EXPECT_FALSE(ProgrammEndeAngefordert());
    EXPECT_EQ(ini().readString(QStringLiteral("DatenBankPfad")), daten());
    EXPECT_EQ(main.Database1.path(), daten());
}

// A store the clerk may not write (its file, or its folder on a read-only
// mount) is said at once, the store named, before anyone logs on: no folder
// chooser, nothing written; "Abbrechen" ends the program.
TEST_F(Start, AStoreTheClerkMayNotWriteIsSaidAtOnceNamingIt)
{
    einrichten();
    const QByteArray vorher = inhalt(iniDatei());
    // Runs the body under one kind of write protection after another, with the reason the message
    // has to give for it. The body must leave things ready for the next round, hence the reset at
    // its beginning.
    jederSchreibschutz(daten(), [&](Schreibschutz &, const QString &grund) {
        ProgrammEndeZuruecksetzen();
        const QString text = QStringLiteral("Die Datenbank Z_Tavero kann nicht geöffnet werden: %1.\r\r\"Wiederholen\" "
                                            "versucht es noch einmal, \"Abbrechen\" beendet das Programm.")
                                 .arg(grund);
        // The list of shown dialogs keeps growing over the rounds, so the count before the start
        // is kept and exactly one more is expected after it.
        const size_t gezeigt = dialoge.shown().size();
        dialoge.answerMessage(text, ui::ModalResult::Cancel);
        formulare.failIfShown<TPasswordDlg>();
        QElapsedTimer uhr;
        uhr.start();

        TfrmMain main;

        // Measures the whole construction of the window. A start that kept retrying the write, as
        // one does for a store that is merely busy, would run past the two seconds even if the
        // message were right in the end.
        EXPECT_LT(uhr.elapsed(), 2000);
        EXPECT_TRUE(ProgrammEndeAngefordert());
        ASSERT_EQ(dialoge.shown().size(), gezeigt + 1);
        EXPECT_EQ(dialoge.shown().back().text, text);
        EXPECT_EQ(dialoge.shown().back().type, ui::MessageType::Error);
        EXPECT_FALSE(dialoge.shown().back().details.isEmpty());
        EXPECT_EQ(inhalt(iniDatei()), vorher);
    });
}

// A store damaged where the start meets it: the parameter table's page of
// a store of this version (first read after the login), or a page of an
// older line table the start would number, in WAL or in a rollback
// journal. Said naming the file, as the start's other refusals are (with
// its choices where it offers them), never as a fault of the program; the
// program ends, and the file is as it was.
TEST_F(Start, ADamagedStoreIsSaidNamingTheFileNotAsAFaultOfTheProgram)
{
    // One damaged store: the table whose first page is overwritten, whether the file stays in WAL
    // mode, and the button that answers the message. The rollback journal case is answered with
    // Cancel, the others with Ok.
    struct Fall
    {
        const char *name;
        QString tabelle;
        bool wal;
        int antwort;
    };
    const Fall faelle[] = {
        {"the parameter table", QStringLiteral("S_PARAME"), true, ui::ModalResult::Ok},
        {"an older line table in WAL", QStringLiteral("TEXTE"), true, ui::ModalResult::Ok},
        {"an older line table in a rollback journal", QStringLiteral("TEXTE"), false, ui::ModalResult::Cancel},
    };
    einrichten();
    automatischAnmelden(QStringLiteral("Systemverwalter"));
    const QString datei = QDir(daten()).filePath(QStringLiteral("Z_Tavero.sqlite"));
    // An undamaged copy of the store as set up. The cases overwrite a page of the real file, so a
    // case begins by copying this one back.
    const QString eingerichtet = programm.datei(QStringLiteral("eingerichtet.sqlite"));
    ASSERT_TRUE(QFile::copy(datei, eingerichtet));
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        // The -wal and -shm files go together with the store. SQLite would otherwise find a log of
        // the previous case beside the fresh copy and might read pages from it, so the damage made
        // below would not be what the start meets.
        for (const QString &alt : {datei, datei + QStringLiteral("-wal"), datei + QStringLiteral("-shm")})
            QFile::remove(alt);
        ASSERT_TRUE(QFile::copy(eingerichtet, datei));
        ProgrammEndeZuruecksetzen();
        int seite = 0;
        int seitengroesse = 0;
        {
            db::Database store(QStringLiteral("Z_Tavero"));
            store.setPath(daten());
            store.open();
            if (fall.tabelle == QStringLiteral("TEXTE")) {
                // As the build before the row number made it.
                const db::TableDef texte = *db::Schema::find(QStringLiteral("TEXTE"));
                QStringList spalten;
                for (const db::FieldDef &feld : texte.fields)
                    spalten << store.columnDefinition(feld);
                store.dropTable(texte.name);
                store.execute(QStringLiteral("CREATE TABLE \"TEXTE\" (%1, PRIMARY KEY (\"Belegnr\", \"Pos\"))")
                                  .arg(spalten.join(QStringLiteral(", "))));
                store.execute(QStringLiteral("INSERT INTO \"TEXTE\" (\"Belegnr\", \"Pos\", \"ken\") VALUES (1, 1, 'Kiste')"));
            }
            // The page number is asked for after the table has been made anew, because a new table
            // gets a root page of its own and the old number could belong to something else by
            // then.
            seite = db::Query::scalar(store, QStringLiteral("SELECT rootpage FROM sqlite_schema WHERE name = ?"),
                                      {fall.tabelle})
                        .toInt();
            seitengroesse = db::Query::scalar(store, QStringLiteral("PRAGMA page_size")).toInt();
            ASSERT_EQ(store.storeFilePath(), datei);
            if (!fall.wal) {
                store.close();
                store.open();
                // SQLite records WAL mode in the database file, so leaving it here still holds
                // when this connection is closed and the start opens the file.
                store.execute(QStringLiteral("PRAGMA journal_mode = DELETE"));
            }
        }
        // Page 1 holds the file header and the schema. Overwriting that one would make the file
        // unreadable as a whole, while these cases are about a store that opens and fails later at
        // one table. It also catches a query that found no such table and gave 0.
        ASSERT_GT(seite, 1);
        {
            QFile store(datei);
            ASSERT_TRUE(store.open(QIODevice::ReadWrite));
            // SQLite numbers pages from 1, so page n begins at (n - 1) times the page size: page 5
            // of a file with 4096-byte pages begins at byte 16384.
            store.seek(qint64(seite - 1) * seitengroesse);
            // Exactly one page is filled, and the fill is no valid b-tree page. The rest of the
            // file stays readable, and SQLite reports the damage when it first reads this page.
            store.write(QByteArray(seitengroesse, '\xa5'));
        }
        // Taken after the damage was written, so the comparison at the end asks whether the start
        // changed the damaged file, for instance by numbering the line table halfway.
        const QByteArray vorher = inhalt(datei);
        const QString gesagt = QStringLiteral("Die Datenbankdatei %1 ist beschädigt.").arg(QDir::toNativeSeparators(datei));
        const size_t gezeigt = dialoge.shown().size();
        dialoge.answerMessage(gesagt, fall.antwort);
        Fehlerberichte berichte;
        {
            TfrmMain main;
            EXPECT_TRUE(ProgrammEndeAngefordert());
        }
        // The connection is closed before the file is compared, so that anything it would still
        // write at its close is in the bytes compared, and before the next case removes the file.
        db::Database::alias(QStringLiteral("Z_Tavero")).close();
        EXPECT_EQ(berichte.berichte, QStringList());
        ASSERT_EQ(dialoge.shown().size(), gezeigt + 1);
        EXPECT_EQ(dialoge.shown().back().type, ui::MessageType::Error);
        EXPECT_FALSE(dialoge.shown().back().details.isEmpty());
        // Compared with == inside EXPECT_TRUE, since EXPECT_EQ would print both files in full when
        // they differ.
        EXPECT_TRUE(inhalt(datei) == vorher) << "the store file was written";
    }
}

// The chooser takes a server's folder without asking the server; where its
// store then answers without the table, the start says so and asks again.
TEST_F(Start, AChosenServerFolderWithoutTheTableIsSaidSoAndAskedAgain)
{
    einrichten();
    // Needs a PostgreSQL server it can start for itself. Where something for that is lacking,
    // fehlt says what, and the test is skipped instead of failing.
    EigenerServer server({});
    if (!server.fehlt.isEmpty())
        GTEST_SKIP() << server.fehlt.toStdString();
    const QString leer = programm.datei(QStringLiteral("Leer"));
    QDir().mkpath(leer);
    server.verbindungsdateiSchreiben(leer);
    ini().writeString(QStringLiteral("DatenBankPfad"), programm.datei(QStringLiteral("Anderswo")));
    const QByteArray vorher = inhalt(iniDatei());
    const QString ohneTabelle =
        QStringLiteral("Im Ordner %1 liegt keine Datenbank mit der Tabelle Rechnung.").arg(QDir::toNativeSeparators(leer));
    // The chooser accepts the folder, the start then misses the table and says so, and the chooser
    // comes a second time, where it is cancelled. The message is therefore the second of the three
    // dialogs, index 1 below.
    dialoge.answerFolder(leer).answerMessage(ohneTabelle, ui::ModalResult::Ok).answerFolder(std::nullopt);

    TfrmMain main;

    EXPECT_TRUE(ProgrammEndeAngefordert());
    ASSERT_EQ(dialoge.shown().size(), 3u);
    EXPECT_EQ(dialoge.shown()[1].type, ui::MessageType::Error);
    EXPECT_EQ(inhalt(iniDatei()), vorher);
}

TEST_F(Start, AChangeListRunsTheUpdateAndIsDeletedOnlyWhenItEndsWithOk)
{
    einrichten();
    automatischAnmelden(QStringLiteral("Systemverwalter"));
    // The set-up created the goods-number table whose indexes the update
    // rebuilds first.
    const QString aenderung = programm.datei(QStringLiteral("Aenderung.txt"));
    // One line of the list, which adds a field "Fax" to S_SPRACH; the last check of the test looks
    // for that field. The file is written in Windows-1252, the encoding passed here, and not in
    // UTF-8.
    sys::writeTextLines(aenderung, {QStringLiteral("1,\"N\",\"Fax\",30,1,\"S_SPRACH\",0")}, sys::CodePage::Windows1252);

    // Closed before the run: the list stays for the next start.
    formulare.whenShown<dbupdate::TfrmUpdateDataBases>([](dbupdate::TfrmUpdateDataBases &dialog) {
        // This key combination leaves the dialog without running the update. The start still goes
        // on to the main window, but the list stays on disk, since the dialog did not end with Ok.
        pressKey(&dialog, Qt::Key_F12, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    });
    {
        TfrmMain main;
        EXPECT_FALSE(ProgrammEndeAngefordert());
    }
    EXPECT_TRUE(QFile::exists(aenderung));
    // The connection left from the first start is closed, so the second start opens the store anew
    // before the update restructures its tables.
    db::Database::alias(QStringLiteral("Z_Tavero")).close();

    // This time the update is run. The list may go only after it ended with Ok: deleted earlier, a
    // run broken off would leave the store without the change and nothing to repeat it from.
    formulare.whenShown<dbupdate::TfrmUpdateDataBases>([](dbupdate::TfrmUpdateDataBases &dialog) {
        dialog.control<QPushButton>(QStringLiteral("bbtStarten"))->click();
    });
    TfrmMain main;
    EXPECT_FALSE(ProgrammEndeAngefordert());
    EXPECT_FALSE(QFile::exists(aenderung));
    EXPECT_GE(main.Database1.tableDef(QStringLiteral("S_SPRACH")).fieldIndex(QStringLiteral("Fax")), 0);
}

// A store an older version made, its customers' TIN in 15 characters: the
// start widens it to 17 before anyone works in it, the TINs kept.
TEST_F(Start, AnOlderStoresNarrowTextFieldsAreWidenedAtTheStart)
{
    einrichten();
    automatischAnmelden(QStringLiteral("Systemverwalter"));
    {
        db::Database store(QStringLiteral("Z_Tavero"));
        store.setPath(daten());
        // Makes the current store look like an older one by narrowing the field to 15 characters.
        // The TIN inserted next, "DE" and 13 digits, fills that width exactly, so a character lost
        // in the widening would show.
        db::alterField(store, QStringLiteral("S_KUNDEN"), QStringLiteral("TIN"),
                       {QStringLiteral("TIN"), db::FieldType::Alpha, 15});
        store.execute(QStringLiteral("INSERT INTO \"S_KUNDEN\" (\"nummer\", \"TIN\") VALUES (1, 'DE1234567890123')"));
    }
    TfrmMain main;
    ASSERT_FALSE(ProgrammEndeAngefordert());
    const db::TableDef kunden = main.Database1.tableDef(QStringLiteral("S_KUNDEN"));
    EXPECT_EQ(kunden.fields.value(kunden.fieldIndex(QStringLiteral("TIN"))).size, 17);
    EXPECT_EQ(db::Query::scalar(main.Database1, QStringLiteral("SELECT \"TIN\" FROM \"S_KUNDEN\"")).toString(),
              QStringLiteral("DE1234567890123"));
}

// A store set up before the field offsets came with it gets the missing
// row at the start, every offset 0; the row there keeps its offsets.
TEST_F(Start, AStoreWithoutAFieldOffsetRowGetsItAtTheStart)
{
    einrichten();
    automatischAnmelden(QStringLiteral("Systemverwalter"));
    {
        db::Database store(QStringLiteral("Z_Tavero"));
        store.setPath(daten());
        store.open();
        store.execute(QStringLiteral("DELETE FROM \"S_FelderJust\" WHERE \"Name\" = 'SHIPPERS DECLARATION'"));
        // Sets a value other than 0 in the rows that remain. If the start wrote the whole table
        // anew instead of adding the missing row, "IMO" would come back with 0 and not 15.
        store.execute(QStringLiteral("UPDATE \"S_FelderJust\" SET \"Feld3x\" = 15"));
    }
    TfrmMain main;
    ASSERT_FALSE(ProgrammEndeAngefordert());
    // The column name is put into the statement's text because SQL takes no parameter in that
    // place; the form's name is a value and is bound.
    const auto versatz = [&](const QString &formular, const QString &feld) {
        return db::Query::scalar(main.Database1,
                                 QStringLiteral("SELECT \"%1\" FROM \"S_FelderJust\" WHERE \"Name\" = ?").arg(feld),
                                 {formular})
            .toString();
    };
    EXPECT_EQ(versatz(QStringLiteral("IMO"), QStringLiteral("Feld3x")), QStringLiteral("15"));
    EXPECT_EQ(versatz(QStringLiteral("SHIPPERS DECLARATION"), QStringLiteral("Feld3x")), QStringLiteral("0"));
    EXPECT_EQ(versatz(QStringLiteral("SHIPPERS DECLARATION"), QStringLiteral("Feld25y")), QStringLiteral("0"));
}

// Another workstation widens the users or the parameters while this one
// starts: the start waits for its hold, showing the wait, and goes on to the
// main window.
TEST_F(Start, TheStartWaitsForATableAnotherWorkstationHoldsAndGoesOn)
{
    einrichten();
    automatischAnmelden(QStringLiteral("Systemverwalter"));
    for (const QString &tabelle : {QStringLiteral("S_BEARB"), QStringLiteral("S_PARAME")}) {
        SCOPED_TRACE(tabelle.toStdString());
        ProgrammEndeZuruecksetzen();
        // Order matters here: the foreign hold has to exist before the window is built, and the
        // wait's callback is what ends it. The start thus meets a held table, shows its wait once,
        // and finds the table free when it tries again.
        Fremdhaltung anderer(daten(), tabelle);
        Testwartezeit warten([&] { anderer.beenden(); });

        TfrmMain main;

        EXPECT_FALSE(ProgrammEndeAngefordert());
        EXPECT_EQ(warten.hinweise,
                  QStringList{QStringLiteral("Die Tabelle %1 wird von einem anderen Arbeitsplatz exklusiv benutzt.\n"
                                             "Bitte warten...").arg(tabelle)});
        EXPECT_EQ(main.UserName, QStringLiteral("Systemverwalter"));
        EXPECT_TRUE(main.tbParameter->isOpen());
    }
    // Checked after both tables, so neither wait may have ended the program or asked the clerk
    // anything.
    EXPECT_TRUE(enden.isEmpty());
    EXPECT_TRUE(dialoge.shown().empty());
}

TEST(TPasswordDlg, ComparesLettersAToZWithoutRegardToCaseAndEverythingElseExactly)
{
    struct Fall
    {
        const char *gespeichert;
        const char *eingegeben;
        bool passt;
    };
    // Folding covers A to Z alone. "bär" and "BÄR" differ because ä and Ä stay different letters,
    // while "BÄR" and "bÄr" match, their umlaut being the same and B and R folded. A space counts
    // as a character, so it does not match an empty password.
    const Fall faelle[] = {
        {"Geheim", "Geheim", true},
        {"Geheim", "GEHEIM", true},
        {"Geheim", "geheim", true},
        {"Geheim", "Geheim1", false},
        {"bär", "BÄR", false},
        {"BÄR", "bÄr", true},
        {"", "", true},
        {"", " ", false},
    };
    for (const Fall &fall : faelle)
        EXPECT_EQ(TPasswordDlg::PasswortPasst(QString::fromUtf8(fall.gespeichert), QString::fromUtf8(fall.eingegeben)),
                  fall.passt)
            << fall.gespeichert << " / " << fall.eingegeben;
}

TEST_F(Start, ThreeWrongPasswordsEndTheProgramTwoWrongAndTheRightOneLogIn)
{
    einrichten();
    benutzerAnlegen(QStringLiteral("meier"), QStringLiteral("Geheim"), 2);
    struct Fall
    {
        QStringList versuche;
        bool angemeldet;
    };
    // "GEHEIMNIS" begins with the right password in other case, so a comparison that stopped at
    // the shorter text would let it in. "gEHEIM" succeeds on the third attempt, which shows that
    // the limit counts wrong attempts and not attempts as such.
    const Fall faelle[] = {
        {{QStringLiteral("falsch"), QStringLiteral("auch falsch"), QStringLiteral("GEHEIMNIS")}, false},
        {{QStringLiteral("falsch"), QStringLiteral("auch falsch"), QStringLiteral("gEHEIM")}, true},
        // The field holds ten characters: a longer password never matches.
        {{QStringLiteral("Geheim12345"), QStringLiteral("Geheim"), }, true},
    };
    for (const Fall &fall : faelle) {
        ProgrammEndeZuruecksetzen();
        enden.clear();
        // One message is scripted for a wrong attempt. A case that logs in has one fewer than it
        // has attempts, its last being right: three attempts give two messages. Three wrong ones
        // give three, and the refusal of access follows as a fourth.
        for (int i = 0; i < fall.versuche.size() - (fall.angemeldet ? 1 : 0); ++i)
            dialoge.answerMessage(QStringLiteral("Das Paßwort ist falsch !!!"), ui::ModalResult::Ok);
        if (!fall.angemeldet)
            dialoge.answerMessage(QStringLiteral("Sie haben keine Zugangsberechtigung !!!"), ui::ModalResult::Ok);
        int ergebnis = 0;
        formulare.whenShown<TPasswordDlg>([&](TPasswordDlg &dialog) {
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Zugangsberechtigung"));
            // Two entries: the user the set-up made and "meier", added above. The first is
            // preselected, so an attempt has to choose the name as well as type the password.
            EXPECT_EQ(dialog.cbbxBenutzer->count(), 2);
            EXPECT_EQ(dialog.cbbxBenutzer->currentText(), QStringLiteral("Systemverwalter"));
            for (const QString &versuch : fall.versuche) {
                anmelden(dialog, QStringLiteral("meier"), versuch);
                // After a wrong password the dialog stays open with the text still in the box. The
                // attempt that logs in and the third wrong one close it, and then there is nothing
                // left to compare.
                if (dialog.isVisible()) {
                    EXPECT_EQ(dialog.Password->text(), versuch);
                }
            }
            ergebnis = dialog.result();
        });

        TfrmMain main;

        EXPECT_EQ(ergebnis, fall.angemeldet ? ui::ModalResult::Ok : ui::ModalResult::Abort);
        EXPECT_EQ(ProgrammEndeAngefordert(), !fall.angemeldet);
        if (fall.angemeldet) {
            EXPECT_EQ(main.UserName, QStringLiteral("meier"));
            EXPECT_EQ(main.UserNr, 2);
        }
        // A message scripted but not shown would be left over for the next case and be counted
        // there, so the queue has to be empty here.
        EXPECT_TRUE(dialoge.allAnswered());
    }
}

TEST_F(Start, AnEmptyUserTableLetsTheLoginThroughWithAnEmptyPassword)
{
    einrichten();
    {
        db::Database store(QStringLiteral("Z_Tavero"));
        store.setPath(daten());
        db::Table benutzer(store, QStringLiteral("S_BEARB"));
        benutzer.open();
        benutzer.first();
        // The set-up made a single user, so removing the first row empties the table; the count of
        // 0 in the login's list confirms it.
        benutzer.remove();
    }
    // Starts at -1, a count no list can have, so the 0 expected below also proves that the login
    // was shown.
    int eintraege = -1;
    formulare.whenShown<TPasswordDlg>([&eintraege](TPasswordDlg &dialog) {
        eintraege = dialog.cbbxBenutzer->count();
        dialog.SpeedButton1->click();
    });

    TfrmMain main;

    EXPECT_EQ(eintraege, 0);
    EXPECT_FALSE(ProgrammEndeAngefordert());
    EXPECT_EQ(main.UserName, QString());
    EXPECT_EQ(main.UserNr, 0);
}

TEST_F(Start, EscapeInTheLoginEndsTheProgramWithoutAMessage)
{
    einrichten();
    formulare.whenShown<TPasswordDlg>([](TPasswordDlg &dialog) {
        dialog.Password->setFocus();
        // Sent to the password box, where the focus is while a clerk types. Qt passes a key the
        // box does not accept on to its parents, which is how it reaches the dialog.
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(dialog.Password, &esc);
    });

    TfrmMain main;

    EXPECT_EQ(enden, QList<ProgrammEnde>{ProgrammEnde::Beenden});
    EXPECT_TRUE(dialoge.shown().empty());
}

TEST_F(Start, AutomaticLoginTakesAKnownUserAndAsksWhenNobodyHasTheName)
{
    einrichten();
    benutzerAnlegen(QStringLiteral("meier"), QStringLiteral("Geheim"), 2);
    benutzerAnlegen(QStringLiteral("Abel"), QStringLiteral("x"), 3);
    {
        automatischAnmelden(QStringLiteral("meier"));
        // A scope of its own for the ban on the login dialog. It ends with this block, and the
        // second start below can then expect the same dialog.
        ModalForms keineAnmeldung;
        keineAnmeldung.failIfShown<TPasswordDlg>();
        TfrmMain main;
        EXPECT_FALSE(ProgrammEndeAngefordert());
        EXPECT_EQ(main.UserName, QStringLiteral("meier"));
        EXPECT_EQ(main.UserNr, 2);
    }
    // Not "Abel", the first in short-name order: the clerk is asked.
    automatischAnmelden(QStringLiteral("niemand"));
    formulare.whenShown<TPasswordDlg>([](TPasswordDlg &dialog) { anmelden(dialog, QStringLiteral("meier"), QStringLiteral("geheim")); });
    TfrmMain main;
    EXPECT_FALSE(ProgrammEndeAngefordert());
    EXPECT_EQ(main.UserName, QStringLiteral("meier"));
}

TEST_F(Start, OptionsAreReadAndAColourThatIsNoColourGivesTheDefault)
{
    einrichten();
    automatischAnmelden(QStringLiteral("Systemverwalter"));
    // Colours are read by name or by number. "hellblau" is neither and gives the default, "clRed"
    // is a name, and "-16777208" is expected to come out as the window text colour.
    ini().writeString(QStringLiteral("HinterGrundFarbeColor"), QStringLiteral("hellblau"));
    ini().writeString(QStringLiteral("EingabeFelderFontColor"), QStringLiteral("clRed"));
    ini().writeString(QStringLiteral("FormularAnzeigeFontColor"), QStringLiteral("-16777208"));
    ini().writeString(QStringLiteral("AusdruckFontBold"), QStringLiteral("1"));
    // The same option stands under two names with opposite values. Italic is expected to be on, so
    // the Italic entry decides over the Kursiv one.
    ini().writeString(QStringLiteral("AusdruckFontItalic"), QStringLiteral("1"));
    ini().writeString(QStringLiteral("AusdruckFontKursiv"), QStringLiteral("0"));
    ini().writeString(QStringLiteral("StatistischerWert"), QStringLiteral("ja"));

    TfrmMain main;

    ASSERT_FALSE(ProgrammEndeAngefordert());
    EXPECT_EQ(main.HinterGrundFarbe, sys::colors::buttonFace);
    EXPECT_EQ(main.EingabeFelderFont.Color, sys::colors::red);
    EXPECT_EQ(main.FormularAnzeigeFont.Color, sys::colors::windowText);
    EXPECT_EQ(main.StammdatenAnzeigeFont.Name, QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(main.EingabeFelderFont.Size, 10);
    EXPECT_TRUE(main.AusdruckFont.Bold);
    EXPECT_TRUE(main.AusdruckFont.Italic);
    EXPECT_TRUE(main.StatistischerWert);
    EXPECT_TRUE(main.AEFeld33Focus);
}

TEST_F(Start, ClosingAsksUnlessAutomaticLogoutAndWritesTheOptionsBack)
{
    einrichten();
    automatischAnmelden(QStringLiteral("Systemverwalter"));
    struct Fall
    {
        bool automatischAbmelden;
        int antwort;   // None: no question
        bool schliesst;
    };
    int freigegeben = 0;
    // Puts a counter in place of the step that runs at the close and keeps the previous steps.
    // They are set back at the end of the test, since they belong to the whole program and would
    // otherwise stay in force for later tests.
    const DatenmodulSchritte vorher = setDatenmodulSchritte({[&freigegeben] { ++freigegeben; }, {}});
    for (const Fall &fall : {Fall{true, ui::ModalResult::None, true}, Fall{false, ui::ModalResult::No, false},
                             Fall{false, ui::ModalResult::Yes, true}}) {
        freigegeben = 0;
        ini().writeBool(QStringLiteral("AutomatischAbmelden"), fall.automatischAbmelden);
        // The entry is removed so that its presence after the close proves the options were
        // written. When the question is answered with No it must still be missing, and the window
        // stays open.
        ini().deleteKey(QStringLiteral("ZollamtNr"));
        TfrmMain main;
        main.show();
        main.ZollamtNr = QStringLiteral("4711");
        main.AusdruckFont.Italic = true;
        if (fall.antwort != ui::ModalResult::None)
            dialoge.answerMessage(QStringLiteral("Möchten Sie das Programm wirklich beenden ?"), fall.antwort);

        EXPECT_EQ(main.close(), fall.schliesst);
        EXPECT_EQ(freigegeben, fall.schliesst ? 1 : 0);

        EXPECT_EQ(ini().keyExists(QStringLiteral("ZollamtNr")), fall.schliesst);
        if (fall.schliesst) {
            EXPECT_EQ(ini().readString(QStringLiteral("ZollamtNr")), QStringLiteral("4711"));
            EXPECT_TRUE(ini().readBool(QStringLiteral("AusdruckFontItalic"), false));
            EXPECT_FALSE(ini().keyExists(QStringLiteral("AusdruckFontKursiv")));
            // Colours go back into the file as numbers, a form the start reads again: this is the
            // number the test of the options above expects to be read as the window text colour.
            EXPECT_EQ(ini().readString(QStringLiteral("EingabeFelderFontColor")), QStringLiteral("-16777208"));
            EXPECT_EQ(ini().readString(QStringLiteral("HinterGrundFarbeColor")), QStringLiteral("-16777201"));
        }
        // Closing the window is not recorded as a ProgrammEnde; that list is for a start or login
        // that gives up.
        EXPECT_TRUE(enden.isEmpty());
        EXPECT_TRUE(dialoge.allAnswered());
    }
    setDatenmodulSchritte(vorher);
}

TEST_F(Start, TheFirstShowingAttachesTheUsersFolderAndStartsTheClock)
{
    einrichten();
    // The number 7 decides the folder's name, User7. It is made at the first showing and not while
    // the window is built, which is why the check before show() expects it to be missing.
    benutzerAnlegen(QStringLiteral("meier"), {}, 7);
    automatischAnmelden(QStringLiteral("meier"));
    TfrmMain main;
    // A user made at another workstation has no folder here yet.
    EXPECT_FALSE(sys::folderExists(programm.datei(QStringLiteral("User7"))));

    main.show();

    EXPECT_EQ(QDir(main.Database2.path()), QDir(programm.datei(QStringLiteral("User7"))));
    EXPECT_TRUE(main.Database2.isOpen());
    db::Table druck(main.Database2, QStringLiteral("S_BENUTZ.DB"));
    druck.open();
    EXPECT_EQ(druck.recordCount(), 66);
    EXPECT_TRUE(druck.findKey({QStringLiteral("AUSFUHRANMELDUNG - ERGÄNZ")}));

    const QRegularExpression uhr(QStringLiteral(
        "^(Montag|Dienstag|Mittwoch|Donnerstag|Freitag|Samstag|Sonntag) den \\d\\d\\. \\S+ \\d{4}, \\d\\d:\\d\\d:\\d\\d$"));
    const QString zuerst = main.StatusBar1->panelText(1);
    EXPECT_TRUE(uhr.match(zuerst).hasMatch()) << zuerst.toStdString();
    QElapsedTimer zeit;
    zeit.start();
    // The text has seconds in it and so changes within about one. The loop leaves as soon as it
    // does, and the limit of three seconds keeps a stopped clock from hanging the test.
    while (main.StatusBar1->panelText(1) == zuerst && zeit.elapsed() < 3000)
        warten(50);
    EXPECT_NE(main.StatusBar1->panelText(1), zuerst);
    // A fixed moment pins the format: German names for day and month, and a leading zero for day,
    // hour, minute and second.
    EXPECT_EQ(TfrmMain::Uhrzeit(QDateTime(QDate(2026, 3, 5), QTime(9, 4, 7))),
              QStringLiteral("Donnerstag den 05. März 2026, 09:04:07"));
}

TEST_F(Start, TwoDigitYearsFallInTheSpanFromTenYearsBack)
{
    einrichten();
    automatischAnmelden(QStringLiteral("Systemverwalter"));
    // Sets a different span first, so the result below can only come from the start setting its
    // own.
    sys::german::setTwoDigitYearWindow(50);
    TfrmMain main;
    const int jahr = QDate::currentDate().year();
    // In 2026 this is 16, read as 2016, ten years back and the first year of the span. One less,
    // 15, falls before it and is read as 2115, which is 2026 + 89. Adding 99 before the remainder
    // steps back by one without going negative: 0 becomes 99.
    const int zweistellig = (jahr - 10) % 100;
    const auto datum = db::parseDate(QStringLiteral("01.01.%1").arg(zweistellig, 2, 10, QLatin1Char('0')));
    ASSERT_TRUE(datum.has_value());
    EXPECT_EQ(datum->year(), jahr - 10);
    const auto davor = db::parseDate(QStringLiteral("01.01.%1").arg((zweistellig + 99) % 100, 2, 10, QLatin1Char('0')));
    ASSERT_TRUE(davor.has_value());
    EXPECT_EQ(davor->year(), jahr + 89);
}

TEST_F(Start, AnExceptionInAnEventHandlerShowsTheErrorDialogAndWorkGoesOn)
{
    einrichten();
    automatischAnmelden(QStringLiteral("Systemverwalter"));
    // The handler is emptied first, so the dialog seen below is the one FehlerDialogEinrichten()
    // installs. The previous handler is put back right after the trigger, because it applies to
    // the whole process.
    const sys::ExceptionHandler vorher = sys::setExceptionHandler({});
    FehlerDialogEinrichten();
    TfrmMain main;
    main.show();
    QAction fehler(QStringLiteral("Fehler"), &main);
    // The handler is wrapped because an exception must not pass through Qt's signal delivery. The
    // guard catches it and hands it to the exception handler, which shows the dialog.
    QObject::connect(&fehler, &QAction::triggered, ui::guarded([] { throw std::runtime_error("Tabelle gesperrt"); }));
    QString meldung;
    formulare.whenShown<TExceptionDlg>([&](TExceptionDlg &dialog) {
        meldung = dialog.findChild<QLabel *>(QStringLiteral("lblMeldung"))->text();
        dialog.findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
    });

    fehler.trigger();
    sys::setExceptionHandler(vorher);

    EXPECT_EQ(meldung, QStringLiteral("Tabelle gesperrt"));
    EXPECT_TRUE(main.isVisible());
    EXPECT_FALSE(ProgrammEndeAngefordert());
    const QString uhr = main.StatusBar1->panelText(1);
    QElapsedTimer zeit;
    zeit.start();
    // The clock moving on after the dialog shows that the program's timers still run, not merely
    // that the window is still visible.
    while (main.StatusBar1->panelText(1) == uhr && zeit.elapsed() < 3000)
        warten(50);
    EXPECT_NE(main.StatusBar1->panelText(1), uhr);
}

} // namespace start
