// The program started as the clerk starts it, its data folder's store one
// it cannot use: on a PostgreSQL server that is stopped, whose connections
// are all taken, whose database's or user's limit is reached, whose lock
// table is full, that refuses the clerk's user a right; or a SQLite file
// another program holds, or that is no database. The start says why, in
// German with the words of whoever refused behind "Details >", shows that it
// works within a moment of the start and of every "Wiederholen", offers to
// try again or to end, never asks for the data folder and writes nothing to
// the INI file; once the store serves, the start reaches the main window,
// also by trying again.

#include "Programmlauf.h"

#include "support/FremdeDateisperre.h"
#include "support/StummerServer.h"

namespace serverstart {

TEST_F(Serverstart, AServerThatCannotServeIsNamedWithItsReasonNeverAskedForTheFolder)
{
    using Sperre = EigenerServer::Sperre;
    struct Fall
    {
        const char *name;
        Sperre sperre;
        QString grund;
    };
    const Fall faelle[] = {
        {"Angehalten", Sperre::Angehalten, QStringLiteral("Der Datenbankserver nimmt keine Verbindung an")},
        {"AlleVerbindungenBelegt", Sperre::AlleVerbindungenBelegt,
         QStringLiteral("Der Datenbankserver nimmt keine weiteren Verbindungen an")},
        {"GrenzeDerDatenbank", Sperre::GrenzeDerDatenbank,
         QStringLiteral("Die Datenbank \"razazu\" auf dem Datenbankserver nimmt keine weiteren Verbindungen an")},
        {"GrenzeDesBenutzers", Sperre::GrenzeDesBenutzers,
         QStringLiteral("Der Benutzer \"sachbearbeiter\" hat keine weiteren Verbindungen zum Datenbankserver frei")},
        {"SperrtabelleVoll", Sperre::SperrtabelleVoll, QStringLiteral("Der Datenbankserver hat keinen Platz mehr für Sperren")},
    };
    const QByteArray iniVorher = iniInhalt();
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        ASSERT_TRUE(server->sperren(fall.sperre)) << server->letzterFehler.toStdString();
        const Lauf lauf = starten(QStringLiteral("Abbrechen"), bilderOrdner(QLatin1String(fall.name)));
        server->aufheben(fall.sperre);
        nurDerGrund(lauf, fall.grund, iniVorher);
    }
    hauptfensterErreicht(starten({}));
}

// "Wiederholen" once the server has room again goes on to the main window,
// without a restart.
TEST_F(Serverstart, TryingAgainOnceTheServerHasRoomReachesTheMainWindow)
{
    server->alleVerbindungenHalten();
    const Lauf lauf = starten(QStringLiteral("Wiederholen"), {}, [&] { server->freigeben(); });
    EXPECT_TRUE(lauf.beendet) << lauf.ausgabe.toStdString();
    EXPECT_EQ(lauf.zeilen(QStringLiteral("Meldung")).size(), 1) << lauf.protokoll.join(u'\n').toStdString();
    EXPECT_EQ(lauf.zeilen(QStringLiteral("Antwort")), QStringList{QStringLiteral("Antwort: Wiederholen")});
    EXPECT_EQ(lauf.zeilen(QStringLiteral("Hauptfenster")).size(), 1) << lauf.protokoll.join(u'\n').toStdString();
    EXPECT_TRUE(lauf.zeilen(QStringLiteral("Ordnerwahl")).isEmpty());
}

// A server that takes the connection and never answers keeps the logon for
// its time limit: the wait note names the store at once, then the reason.
TEST_F(Serverstart, AServerThatNeverAnswersShowsTheWaitAtOnce)
{
    const QByteArray iniVorher = iniInhalt();
    StummerServer stumm;
    ASSERT_GT(stumm.port(), 0);
    const QString verbindungsdatei = QDir(daten()).filePath(QStringLiteral("Z_Tavero.pg"));
    const QByteArray verbindung = inhalt(verbindungsdatei);
    QFile datei(verbindungsdatei);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
    datei.write(QStringLiteral("host=127.0.0.1\nport=%1\ndatabase=razazu\nuser=sachbearbeiter\n").arg(stumm.port()).toUtf8());
    datei.close();

    const Lauf lauf = starten(QStringLiteral("Abbrechen"), bilderOrdner(QStringLiteral("AntwortetNicht")));
    nurDerGrund(lauf, QStringLiteral("Der Datenbankserver antwortet nicht"), iniVorher);
    EXPECT_EQ(lauf.zeilen(QStringLiteral("Hinweis")),
              QStringList{QStringLiteral("Hinweis: Die Datenbank Z_Tavero in %1 wird geöffnet. / Bitte warten...")
                              .arg(QDir::toNativeSeparators(daten()))});

    ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
    datei.write(verbindung);
}

// A user the server refuses a right is told which right he lacks, never that
// the server is out of reach; the server's words go behind "Details >". A
// schema the database's owner made for him is his to use without the right
// to create one.
TEST_F(Serverstart, AUserWithoutARightIsToldWhichRightHeLacks)
{
    using Sperre = EigenerServer::Sperre;
    const QByteArray iniVorher = iniInhalt();
    ASSERT_TRUE(server->sperren(Sperre::OhneVerbindungsrecht)) << server->letzterFehler.toStdString();
    const Lauf verbinden = starten(QStringLiteral("Abbrechen"), bilderOrdner(QStringLiteral("OhneVerbindungsrecht")));
    server->aufheben(Sperre::OhneVerbindungsrecht);
    nurDerGrund(verbinden,
                QStringLiteral("Der Benutzer \"sachbearbeiter\" hat kein Recht, sich mit der Datenbank \"razazu\" auf dem "
                               "Datenbankserver zu verbinden"),
                iniVorher);
    EXPECT_TRUE(verbinden.zeilen(QStringLiteral("Meldung")).join(u'\n').contains(QStringLiteral("permission denied for database")))
        << verbinden.protokoll.join(u'\n').toStdString();

    // A store whose schema is not there yet.
    const QString verbindungsdatei = QDir(daten()).filePath(QStringLiteral("Z_Tavero.pg"));
    const QByteArray verbindung = inhalt(verbindungsdatei);
    const auto schreiben = [&](const QByteArray &text) {
        QFile datei(verbindungsdatei);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
        datei.write(text);
    };
    schreiben(verbindung + "schema=Z_Neu\n");
    ASSERT_TRUE(server->sperren(Sperre::OhneSchemarecht)) << server->letzterFehler.toStdString();
    const Lauf schema = starten(QStringLiteral("Abbrechen"), bilderOrdner(QStringLiteral("OhneSchemarecht")));
    nurDerGrund(schema,
                QStringLiteral("Der Benutzer \"sachbearbeiter\" hat kein Recht, in der Datenbank \"razazu\" das Schema "
                               "\"Z_Neu\" anzulegen"),
                iniVorher);
    EXPECT_TRUE(schema.zeilen(QStringLiteral("Meldung")).join(u'\n').contains(QStringLiteral("42501: permission denied")))
        << schema.protokoll.join(u'\n').toStdString();

    // A schema the owner made and keeps to himself: its tables are there,
    // the user may not see them.
    ASSERT_TRUE(server->admin(QStringLiteral("CREATE SCHEMA \"Z_Fremd\"; CREATE TABLE \"Z_Fremd\".\"Rechnung\" (a int)"),
                              QStringLiteral("razazu")));
    schreiben(verbindung + "schema=Z_Fremd\n");
    const Lauf benutzen = starten(QStringLiteral("Abbrechen"), bilderOrdner(QStringLiteral("OhneSchemanutzung")));
    nurDerGrund(benutzen,
                QStringLiteral("Der Benutzer \"sachbearbeiter\" hat kein Recht, in der Datenbank \"razazu\" das Schema "
                               "\"Z_Fremd\" zu benutzen"),
                iniVorher);
    EXPECT_TRUE(benutzen.zeilen(QStringLiteral("Meldung"))
                    .join(u'\n')
                    .contains(QStringLiteral("42501: permission denied for schema Z_Fremd")))
        << benutzen.protokoll.join(u'\n').toStdString();

    schreiben(verbindung);
    hauptfensterErreicht(starten({}));
    server->aufheben(Sperre::OhneSchemarecht);
}

// A clerk's role with every right on the rows of an older store, owning none
// of its tables: its starts send no change the server would refuse and show
// no note of adapting. Once the role takes the owner's rights (a member of
// the owner's role), its start numbers the table.
TEST_F(Serverstart, AClerksRoleThatOwnsNoTableTriesNoChangeAndShowsNoNoteOfAdapting)
{
    ASSERT_NO_FATAL_FAILURE(kollegeEinrichten({QStringLiteral("ALTER TABLE \"Z_Tavero\".\"TEXTE\" DROP COLUMN razazu_rowid")}, QStringLiteral("ddl")));
    const QString gesendet = startenOhneAnpassen(2);
    EXPECT_FALSE(gesendet.contains(QStringLiteral("ALTER"))) << gesendet.toStdString();
    EXPECT_FALSE(server->admin(QStringLiteral("SELECT razazu_rowid FROM \"Z_Tavero\".\"TEXTE\""), QStringLiteral("razazu")));

    ASSERT_TRUE(server->admin(QStringLiteral("GRANT sachbearbeiter TO kollege"))) << server->letzterFehler.toStdString();
    const Lauf mitglied = starten({});
    hauptfensterErreicht(mitglied);
    EXPECT_TRUE(mitglied.zeilen(QStringLiteral("Hinweis")).join(u'\n').contains(angepasst)) << mitZeiten(mitglied);
    EXPECT_TRUE(server->admin(QStringLiteral("SELECT razazu_rowid FROM \"Z_Tavero\".\"TEXTE\""), QStringLiteral("razazu")))
        << server->letzterFehler.toStdString();
}

// A role that owns the older line tables but may not create in their schema,
// where their row number's sequence would go, nor the missing table of the
// field offsets: its starts send no change and show no note of adapting,
// start after start. Once it may create there, its next start numbers the
// tables and makes the missing one with its rows.
TEST_F(Serverstart, ARoleThatMayNotCreateInTheSchemaTriesNoChangeUntilItMay)
{
    const QStringList tabellen{QStringLiteral("TEXTE"), QStringLiteral("PACK"), QStringLiteral("ARTIKE")};
    QStringList dazu{QStringLiteral("DROP TABLE \"Z_Tavero\".\"S_FelderJust\"")};
    for (const QString &tabelle : tabellen)
        dazu << QStringLiteral("ALTER TABLE \"Z_Tavero\".\"%1\" DROP COLUMN razazu_rowid").arg(tabelle)
             << QStringLiteral("ALTER TABLE \"Z_Tavero\".\"%1\" OWNER TO kollege").arg(tabelle);
    ASSERT_NO_FATAL_FAILURE(kollegeEinrichten(dazu, QStringLiteral("mod")));
    const auto nummeriert = [&](const QString &tabelle) {
        return server->admin(QStringLiteral("SELECT razazu_rowid FROM \"Z_Tavero\".\"%1\"").arg(tabelle),
                             QStringLiteral("razazu"));
    };
    const QString gesendet = startenOhneAnpassen(3);
    EXPECT_FALSE(gesendet.contains(QStringLiteral("ALTER"))) << gesendet.toStdString();
    EXPECT_FALSE(gesendet.contains(QStringLiteral("CREATE"))) << gesendet.toStdString();
    for (const QString &tabelle : tabellen)
        EXPECT_FALSE(nummeriert(tabelle)) << tabelle.toStdString();

    ASSERT_TRUE(server->admin(QStringLiteral("GRANT CREATE ON SCHEMA \"Z_Tavero\" TO kollege"), QStringLiteral("razazu")))
        << server->letzterFehler.toStdString();
    const Lauf darf = starten({});
    hauptfensterErreicht(darf);
    EXPECT_TRUE(darf.zeilen(QStringLiteral("Hinweis")).join(u'\n').contains(angepasst)) << mitZeiten(darf);
    for (const QString &tabelle : tabellen)
        EXPECT_TRUE(nummeriert(tabelle)) << tabelle.toStdString() << server->letzterFehler.toStdString();
    EXPECT_TRUE(server->admin(QStringLiteral("DO $$BEGIN IF (SELECT COUNT(*) FROM \"Z_Tavero\".\"S_FelderJust\") <> 2"
                                             " THEN RAISE 'rows'; END IF; END$$"),
                              QStringLiteral("razazu")))
        << server->letzterFehler.toStdString();
}

// A store without its parameter record, started by a clerk's role that may
// not add one: the record is the start's own write, so the start neither
// tries it nor the field offsets' rows it may not add either, says nothing
// and leaves the store as it was, start after start. Once the role may, the
// next start adds them.
TEST_F(Serverstart, AStartThatMayNotAddTheParameterRecordLeavesItForLaterWithoutAWord)
{
    ASSERT_NO_FATAL_FAILURE(kollegeEinrichten(
        {QStringLiteral("DELETE FROM \"Z_Tavero\".\"S_PARAME\""), QStringLiteral("DELETE FROM \"Z_Tavero\".\"S_FelderJust\""),
         QStringLiteral("REVOKE INSERT ON \"Z_Tavero\".\"S_PARAME\", \"Z_Tavero\".\"S_FelderJust\" FROM kollege")},
        QStringLiteral("none")));
    const auto zeilen = [&](const char *tabelle) {
        return server->wert(QStringLiteral("SELECT COUNT(*) FROM \"Z_Tavero\".\"%1\"").arg(QLatin1String(tabelle)));
    };
    const qsizetype protokollVorher = server->protokoll().size();
    for (const char *start : {"first start", "second start"}) {
        SCOPED_TRACE(start);
        hauptfensterErreicht(starten({}));
        EXPECT_EQ(zeilen("S_PARAME"), QStringLiteral("0"));
        EXPECT_EQ(zeilen("S_FelderJust"), QStringLiteral("0"));
    }
    const QStringList abgelehnt =
        server->protokoll().mid(protokollVorher).split(u'\n').filter(QStringLiteral("permission denied"));
    EXPECT_EQ(abgelehnt, QStringList()) << abgelehnt.join(u'\n').toStdString();

    ASSERT_TRUE(server->admin(QStringLiteral("GRANT INSERT ON \"Z_Tavero\".\"S_PARAME\", \"Z_Tavero\".\"S_FelderJust\" "
                                             "TO kollege"),
                              QStringLiteral("razazu")))
        << server->letzterFehler.toStdString();
    hauptfensterErreicht(starten({}));
    EXPECT_EQ(zeilen("S_PARAME"), QStringLiteral("1"));
    EXPECT_EQ(zeilen("S_FelderJust"), QStringLiteral("2"));
}

// Another program holds the store file (a backup, an editor): said at once,
// the file named, at the start and after every "Wiederholen"; never seconds
// of nothing on the screen. Once it lets go, trying again reaches the main
// window.
TEST_F(Dateistart, AStoreFileAnotherProgramHoldsIsSaidAtOnceAtEveryTry)
{
    const QByteArray iniVorher = iniInhalt();
    const QString grund = QStringLiteral("Die Datenbank Z_Tavero kann nicht geöffnet werden: Die Datenbankdatei %1 ist "
                                         "von einem anderen Programm gesperrt.")
                              .arg(QDir::toNativeSeparators(datei()));
    const QString hinweis = QStringLiteral("Hinweis: Die Datenbank Z_Tavero in %1 wird geöffnet. / Bitte warten...")
                                .arg(QDir::toNativeSeparators(daten()));
    FremdeDateisperre sperre(datei());
    ASSERT_TRUE(sperre.haelt());

    const Lauf lauf = starten(QStringLiteral("Wiederholen;Wiederholen;Abbrechen"), bilderOrdner(QStringLiteral("FremdeDateisperre")));
    EXPECT_TRUE(lauf.beendet) << lauf.ausgabe.toStdString();
    EXPECT_LT(lauf.laengsteZeitOhneFenster(), 3000) << mitZeiten(lauf);
    const QStringList meldungen = lauf.zeilen(QStringLiteral("Meldung"));
    ASSERT_EQ(meldungen.size(), 3) << mitZeiten(lauf);
    for (const QString &meldung : meldungen) {
        EXPECT_TRUE(meldung.contains(grund)) << meldung.toStdString();
        EXPECT_TRUE(meldung.contains(QStringLiteral("| Knöpfe: Wiederholen, Abbrechen"))) << meldung.toStdString();
        EXPECT_TRUE(meldung.contains(QStringLiteral("Details: Gesperrt von Prozess %1 |").arg(sperre.prozess())))
            << meldung.toStdString();
    }
    EXPECT_EQ(lauf.zeilen(QStringLiteral("Hinweis")), QStringList(3, hinweis)) << mitZeiten(lauf);
    EXPECT_TRUE(lauf.zeilen(QStringLiteral("Ordnerwahl")).isEmpty());
    EXPECT_TRUE(lauf.zeilen(QStringLiteral("Hauptfenster")).isEmpty());
    EXPECT_EQ(iniInhalt(), iniVorher);

    const Lauf weiter = starten(QStringLiteral("Wiederholen"), {}, [&] { sperre.freigeben(); });
    EXPECT_TRUE(weiter.beendet) << weiter.ausgabe.toStdString();
    EXPECT_EQ(weiter.zeilen(QStringLiteral("Meldung")).size(), 1) << mitZeiten(weiter);
    EXPECT_EQ(weiter.zeilen(QStringLiteral("Hauptfenster")).size(), 1) << mitZeiten(weiter);
    EXPECT_LT(weiter.laengsteZeitOhneFenster(), 3000) << mitZeiten(weiter);
}

// A store file that is no database (a file copied over it) is said so, the
// file named, as every other reason the start gives.
TEST_F(Dateistart, AStoreFileThatIsNoDatabaseIsSaidSo)
{
    const QByteArray iniVorher = iniInhalt();
    for (const QString &begleiter : {QStringLiteral("-wal"), QStringLiteral("-shm")})
        QFile::remove(datei() + begleiter);
    QFile text(datei());
    ASSERT_TRUE(text.open(QIODevice::WriteOnly | QIODevice::Truncate));
    text.write(QByteArray("Belegnr;Datum;Empfaenger\n").repeated(200));
    text.close();
    const Lauf lauf = starten(QStringLiteral("Abbrechen"), bilderOrdner(QStringLiteral("KeineDatenbank")));
    nurDerGrund(lauf, QStringLiteral("Die Datei %1 ist keine Datenbank").arg(QDir::toNativeSeparators(datei())), iniVorher);
}

// A store in this version's layout has nothing to be adapted: the note of
// its opening is the only one the start shows.
TEST_F(Dateistart, AStoreInTodaysLayoutShowsOnlyTheNoteOfItsOpening)
{
    const Lauf lauf = starten({});
    hauptfensterErreicht(lauf);
    EXPECT_EQ(lauf.zeilen(QStringLiteral("Hinweis")),
              QStringList{QStringLiteral("Hinweis: Die Datenbank Z_Tavero in %1 wird geöffnet. / Bitte warten...")
                              .arg(QDir::toNativeSeparators(daten()))})
        << lauf.protokoll.join(u'\n').toStdString();
}

} // namespace serverstart
