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

#include "app/Einrichtung.h"
#include "app/Tabellen.h"
#include "common/Programmordner.h"
#include "common/dienste/Tabelle_S_BEARB.h"

#include "platform/sys/IniFile.h"
#include "support/EigenerServer.h"
#include "support/FremdeDateisperre.h"
#include "support/StummerServer.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QThread>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace serverstart {

QByteArray inhalt(const QString &datei)
{
    QFile file(datei);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The program's folder set up as a clerk's, its store as the test makes it.
class Programmstart : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!QFile::exists(QStringLiteral(RAZAZU_PROGRAMM)))
            GTEST_SKIP() << "the program is not built: " << RAZAZU_PROGRAMM;
        alleTabellenAnmelden();
        QDir().mkpath(daten());
        speicherVorbereiten();
        if (IsSkipped())
            return;
        ASSERT_EQ(InstallationEinrichten(programm.pfad()), Einrichtung::Eingerichtet);
        sys::IniFile ini(programm.datei(QStringLiteral("Razazu.ini")), QStringLiteral("Kandrel Razazu"));
        ini.writeBool(QStringLiteral("AutomatischAnmelden"), true);
        ini.writeString(QStringLiteral("AnmeldeNamen"), FunktionSystemverwalter);
        ini.writeBool(QStringLiteral("AutomatischAbmelden"), true);
    }

    // Before the installation: where the store is to lie (may skip).
    virtual void speicherVorbereiten() {}

    QString daten() const { return programm.datei(QStringLiteral("Daten")); }
    QByteArray iniInhalt() const { return inhalt(programm.datei(QStringLiteral("Razazu.ini"))); }

    struct Lauf
    {
        QStringList protokoll;
        // When each line of the protocol was seen, in ms after the start.
        QList<qint64> zeiten;
        qint64 dauer = 0;
        bool beendet = false;
        int exitCode = -1;
        QString ausgabe;

        QStringList zeilen(const QString &art) const { return protokoll.filter(QRegularExpression(u'^' + art + u':')); }

        // The longest the clerk saw no window (a wait note, a message, the
        // main window): from the start, and from each answer to a message.
        qint64 laengsteZeitOhneFenster() const
        {
            qint64 laengste = 0;
            qint64 seit = 0;
            bool wartet = true;
            for (qsizetype i = 0; i < protokoll.size(); ++i) {
                const QString &zeile = protokoll[i];
                if (zeile.startsWith(u"Antwort:")) {
                    seit = zeiten[i];
                    wartet = true;
                } else if (wartet && (zeile.startsWith(u"Hinweis:") || zeile.startsWith(u"Meldung:")
                                      || zeile.startsWith(u"Hauptfenster:"))) {
                    laengste = std::max(laengste, zeiten[i] - seit);
                    wartet = false;
                }
            }
            return wartet ? std::max(laengste, dauer - seit) : laengste;
        }
    };

    // Starts the program, its message boxes answered in that order. With
    // `weiter` the answers wait for that file; `unterwegs` runs once the
    // first message is up.
    Lauf starten(const QString &antworten, const QString &bilder = {}, const std::function<void()> &unterwegs = {})
    {
        const QString protokoll = programm.datei(QStringLiteral("Antworten.txt"));
        const QString weiter = programm.datei(QStringLiteral("weiter"));
        QFile::remove(protokoll);
        QFile::remove(weiter);
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(RAZAZU_TESTPLUGINS));
        umgebung.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("razazuantworten"));
        umgebung.insert(QStringLiteral("RAZAZU_ANTWORTEN"), antworten);
        umgebung.insert(QStringLiteral("RAZAZU_ANTWORTEN_PROTOKOLL"), protokoll);
        if (unterwegs)
            umgebung.insert(QStringLiteral("RAZAZU_ANTWORTEN_WEITER"), weiter);
        if (!bilder.isEmpty()) {
            QDir(bilder).removeRecursively();
            QDir().mkpath(bilder);
            umgebung.insert(QStringLiteral("RAZAZU_ANTWORTEN_BILDER"), bilder);
        }
        QProcess prozess;
        prozess.setProcessEnvironment(umgebung);
        prozess.setProcessChannelMode(QProcess::MergedChannels);
        QElapsedTimer uhr;
        const qint64 start = QDateTime::currentMSecsSinceEpoch();
        uhr.start();
        prozess.start(QStringLiteral(RAZAZU_PROGRAMM), {});
        if (unterwegs) {
            while (uhr.elapsed() < 60000 && prozess.state() != QProcess::NotRunning
                   && !inhalt(protokoll).contains("Meldung:"))
                QThread::msleep(20);
            unterwegs();
            QFile(weiter).open(QIODevice::WriteOnly);
        }
        Lauf lauf;
        lauf.beendet = prozess.waitForFinished(int(std::max<qint64>(1000, 90000 - uhr.elapsed())));
        lauf.dauer = uhr.elapsed();
        if (!lauf.beendet) {
            prozess.kill();
            prozess.waitForFinished();
        }
        lauf.exitCode = prozess.exitCode();
        lauf.ausgabe = QString::fromUtf8(prozess.readAll());
        for (const QString &zeile : QString::fromUtf8(inhalt(protokoll)).split(u'\n', Qt::SkipEmptyParts)) {
            lauf.zeiten << zeile.section(u'\t', 0, 0).toLongLong() - start;
            lauf.protokoll << zeile.section(u'\t', 1);
        }
        return lauf;
    }

    static QString bilderOrdner(const QString &name)
    {
        QString ordner = qEnvironmentVariable("RAZAZU_SCREENS_DIR");
        if (ordner.isEmpty())
            ordner = QStringLiteral(RAZAZU_SCREENS_DEFAULT_DIR);
        return QDir(ordner).filePath(QStringLiteral("Serverstart/") + name);
    }

    // The one message of a start that cannot use its store: the reason with
    // the store named, "Wiederholen"/"Abbrechen", the refuser's words behind
    // "Details >"; no folder chooser, no main window, the INI as it was.
    void nurDerGrund(const Lauf &lauf, const QString &grund, const QByteArray &iniVorher)
    {
        EXPECT_TRUE(lauf.beendet) << lauf.ausgabe.toStdString();
        EXPECT_LT(lauf.dauer, 30000);
        EXPECT_EQ(lauf.exitCode, 0) << lauf.ausgabe.toStdString();
        const QStringList meldungen = lauf.zeilen(QStringLiteral("Meldung"));
        ASSERT_EQ(meldungen.size(), 1) << lauf.protokoll.join(u'\n').toStdString();
        EXPECT_TRUE(meldungen[0].contains(QStringLiteral("Die Datenbank Z_Tavero kann nicht geöffnet werden: ") + grund
                                          + QStringLiteral(".")))
            << meldungen[0].toStdString();
        EXPECT_TRUE(meldungen[0].contains(QStringLiteral("| Knöpfe: Wiederholen, Abbrechen"))) << meldungen[0].toStdString();
        EXPECT_FALSE(meldungen[0].contains(QStringLiteral("| Details:  |"))) << meldungen[0].toStdString();
        EXPECT_EQ(lauf.zeilen(QStringLiteral("Detailknopf")), QStringList({QStringLiteral("Detailknopf: Details >"),
                                                                           QStringLiteral("Detailknopf: < Details")}));
        EXPECT_TRUE(lauf.zeilen(QStringLiteral("Ordnerwahl")).isEmpty()) << lauf.protokoll.join(u'\n').toStdString();
        EXPECT_TRUE(lauf.zeilen(QStringLiteral("Hauptfenster")).isEmpty());
        EXPECT_EQ(iniInhalt(), iniVorher);
        EXPECT_LT(lauf.laengsteZeitOhneFenster(), 3000) << mitZeiten(lauf);
    }

    static std::string mitZeiten(const Lauf &lauf)
    {
        QStringList zeilen;
        for (qsizetype i = 0; i < lauf.protokoll.size(); ++i)
            zeilen << QString::number(lauf.zeiten[i]) + QStringLiteral(" ms: ") + lauf.protokoll[i];
        return zeilen.join(u'\n').toStdString();
    }

    void hauptfensterErreicht(const Lauf &lauf)
    {
        EXPECT_TRUE(lauf.beendet) << lauf.ausgabe.toStdString();
        EXPECT_EQ(lauf.zeilen(QStringLiteral("Hauptfenster")).size(), 1) << lauf.protokoll.join(u'\n').toStdString();
        EXPECT_TRUE(lauf.zeilen(QStringLiteral("Meldung")).isEmpty()) << lauf.protokoll.join(u'\n').toStdString();
    }

    Programmordner programm;
};

// The store on a PostgreSQL server of the test's own.
class Serverstart : public Programmstart
{
protected:
    void speicherVorbereiten() override
    {
        server = std::make_unique<EigenerServer>(EigenerServer::Einstellungen{.maxConnections = 8});
        if (!server->fehlt.isEmpty())
            GTEST_SKIP() << server->fehlt.toStdString();
        server->verbindungsdateiSchreiben(daten());
    }

    std::unique_ptr<EigenerServer> server;
};

// The store a SQLite file in the data folder.
class Dateistart : public Programmstart
{
protected:
    QString datei() const { return QDir(daten()).filePath(QStringLiteral("Z_Tavero.sqlite")); }
};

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

    schreiben(verbindung);
    hauptfensterErreicht(starten({}));
    server->aufheben(Sperre::OhneSchemarecht);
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

} // namespace serverstart
