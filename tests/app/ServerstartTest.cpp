// The program started as the clerk starts it, its data folder's store on a
// PostgreSQL server that cannot serve it: stopped, its connections all
// taken, the database's or the user's limit reached, its lock table full.
// The start says why, in German with the server's words behind "Details >",
// offers to try again or to end, never asks for the data folder and writes
// nothing to the INI file; once the server serves, the start reaches the
// main window, also by trying again.

#include "app/Einrichtung.h"
#include "app/Tabellen.h"
#include "common/Programmordner.h"
#include "common/dienste/Tabelle_S_BEARB.h"

#include "platform/sys/IniFile.h"
#include "support/EigenerServer.h"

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

class Serverstart : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!QFile::exists(QStringLiteral(RAZAZU_PROGRAMM)))
            GTEST_SKIP() << "the program is not built: " << RAZAZU_PROGRAMM;
        server = std::make_unique<EigenerServer>(EigenerServer::Einstellungen{.maxConnections = 8});
        if (!server->fehlt.isEmpty())
            GTEST_SKIP() << server->fehlt.toStdString();
        alleTabellenAnmelden();
        QDir().mkpath(daten());
        server->verbindungsdateiSchreiben(daten());
        ASSERT_EQ(InstallationEinrichten(programm.pfad()), Einrichtung::Eingerichtet);
        sys::IniFile ini(programm.datei(QStringLiteral("Razazu.ini")), QStringLiteral("Kandrel Razazu"));
        ini.writeBool(QStringLiteral("AutomatischAnmelden"), true);
        ini.writeString(QStringLiteral("AnmeldeNamen"), FunktionSystemverwalter);
        ini.writeBool(QStringLiteral("AutomatischAbmelden"), true);
    }

    QString daten() const { return programm.datei(QStringLiteral("Daten")); }
    QByteArray iniInhalt() const { return inhalt(programm.datei(QStringLiteral("Razazu.ini"))); }

    struct Lauf
    {
        QStringList protokoll;
        qint64 dauer = 0;
        bool beendet = false;
        int exitCode = -1;
        QString ausgabe;

        QStringList zeilen(const QString &art) const { return protokoll.filter(QRegularExpression(u'^' + art + u':')); }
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
            QDir().mkpath(bilder);
            umgebung.insert(QStringLiteral("RAZAZU_ANTWORTEN_BILDER"), bilder);
        }
        QProcess prozess;
        prozess.setProcessEnvironment(umgebung);
        prozess.setProcessChannelMode(QProcess::MergedChannels);
        QElapsedTimer uhr;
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
        lauf.protokoll = QString::fromUtf8(inhalt(protokoll)).split(u'\n', Qt::SkipEmptyParts);
        return lauf;
    }

    static QString bilderOrdner(const QString &name)
    {
        QString ordner = qEnvironmentVariable("RAZAZU_SCREENS_DIR");
        if (ordner.isEmpty())
            ordner = QStringLiteral(RAZAZU_SCREENS_DEFAULT_DIR);
        return QDir(ordner).filePath(QStringLiteral("Serverstart/") + name);
    }

    Programmordner programm;
    std::unique_ptr<EigenerServer> server;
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

        EXPECT_TRUE(lauf.beendet) << lauf.ausgabe.toStdString();
        EXPECT_LT(lauf.dauer, 30000);
        EXPECT_EQ(lauf.exitCode, 0) << lauf.ausgabe.toStdString();
        const QStringList meldungen = lauf.zeilen(QStringLiteral("Meldung"));
        ASSERT_EQ(meldungen.size(), 1) << lauf.protokoll.join(u'\n').toStdString();
        EXPECT_TRUE(meldungen[0].contains(QStringLiteral("Die Datenbank Z_Tavero kann nicht geöffnet werden: ") + fall.grund
                                          + QStringLiteral(".")))
            << meldungen[0].toStdString();
        EXPECT_TRUE(meldungen[0].contains(QStringLiteral("| Knöpfe: Wiederholen, Abbrechen"))) << meldungen[0].toStdString();
        // The server's words (or the client's, where it never answered).
        EXPECT_FALSE(meldungen[0].contains(QStringLiteral("| Details:  |"))) << meldungen[0].toStdString();
        EXPECT_EQ(lauf.zeilen(QStringLiteral("Detailknopf")), QStringList({QStringLiteral("Detailknopf: Details >"),
                                                                           QStringLiteral("Detailknopf: < Details")}));
        EXPECT_TRUE(lauf.zeilen(QStringLiteral("Ordnerwahl")).isEmpty()) << lauf.protokoll.join(u'\n').toStdString();
        EXPECT_TRUE(lauf.zeilen(QStringLiteral("Hauptfenster")).isEmpty());
        EXPECT_EQ(iniInhalt(), iniVorher);
    }

    const Lauf frei = starten({});
    EXPECT_TRUE(frei.beendet) << frei.ausgabe.toStdString();
    EXPECT_EQ(frei.zeilen(QStringLiteral("Hauptfenster")).size(), 1) << frei.protokoll.join(u'\n').toStdString();
    EXPECT_TRUE(frei.zeilen(QStringLiteral("Meldung")).isEmpty()) << frei.protokoll.join(u'\n').toStdString();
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

} // namespace serverstart
