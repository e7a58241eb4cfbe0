#pragma once

// The program started as the clerk starts it, in a folder of its own, its
// dialogs answered by a plugin that writes down what the clerk saw, when.

#include "app/Einrichtung.h"
#include "app/Tabellen.h"
#include "common/Programmordner.h"
#include "common/dienste/Tabelle_S_BEARB.h"

#include "platform/sys/IniFile.h"
#include "support/EigenerServer.h"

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

inline QByteArray inhalt(const QString &datei)
{
    QFile file(datei);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What the clerk saw in a run of the program, when.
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


    // Starts the program, its message boxes answered in that order. With
    // `weiter` the answers wait for that file; `unterwegs` runs once the
    // first message is up. `waehrenddessen` is given what was seen so far,
    // every few hundredths of a second while the program runs.
    Lauf starten(const QString &antworten, const QString &bilder = {}, const std::function<void()> &unterwegs = {},
                 const std::function<void(const Lauf &, qint64 prozess)> &waehrenddessen = {})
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
        const auto gesehen = [&] {
            lauf.protokoll.clear();
            lauf.zeiten.clear();
            for (const QString &zeile : QString::fromUtf8(inhalt(protokoll)).split(u'\n', Qt::SkipEmptyParts)) {
                lauf.zeiten << zeile.section(u'\t', 0, 0).toLongLong() - start;
                lauf.protokoll << zeile.section(u'\t', 1);
            }
            lauf.dauer = uhr.elapsed();
        };
        while (waehrenddessen && uhr.elapsed() < 90000 && !prozess.waitForFinished(20)) {
            gesehen();
            waehrenddessen(lauf, prozess.processId());
        }
        prozess.waitForFinished(int(std::max<qint64>(1000, 90000 - uhr.elapsed())));
        lauf.beendet = prozess.state() == QProcess::NotRunning;
        if (!lauf.beendet) {
            prozess.kill();
            prozess.waitForFinished();
        }
        gesehen();
        lauf.exitCode = prozess.exitCode();
        lauf.ausgabe = QString::fromUtf8(prozess.readAll());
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

    // A clerk's role "kollege" with every right on the rows of the store's
    // tables, the statements `dazu` on top, whose statements of that kind
    // (log_statement) go into the server's log, refused or not; the data
    // folder's store opened as it.
    void kollegeEinrichten(const QStringList &dazu, const QString &protokolliert)
    {
        const QStringList einrichten =
            QStringList{QStringLiteral("CREATE ROLE kollege LOGIN"), QStringLiteral("GRANT USAGE ON SCHEMA \"Z_Tavero\" TO kollege"),
                        QStringLiteral("GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA \"Z_Tavero\" TO kollege"),
                        QStringLiteral("GRANT USAGE ON ALL SEQUENCES IN SCHEMA \"Z_Tavero\" TO kollege"),
                        QStringLiteral("ALTER ROLE kollege SET log_statement = '%1'").arg(protokolliert)}
            + dazu;
        for (const QString &sql : einrichten)
            ASSERT_TRUE(server->admin(sql, QStringLiteral("razazu"))) << server->letzterFehler.toStdString();
        server->verbindungsdateiSchreiben(daten(), QStringLiteral("kollege"));
    }

    // Starts the program that many times, each reaching the main window
    // without the note of adapting the store: what the server logged meanwhile.
    QString startenOhneAnpassen(int starts)
    {
        const qsizetype protokollVorher = server->protokoll().size();
        for (int start = 1; start <= starts; ++start) {
            SCOPED_TRACE(start);
            const Lauf lauf = starten({});
            hauptfensterErreicht(lauf);
            EXPECT_FALSE(lauf.zeilen(QStringLiteral("Hinweis")).join(u'\n').contains(angepasst)) << mitZeiten(lauf);
        }
        return server->protokoll().mid(protokollVorher);
    }

    const QString angepasst = QStringLiteral("wird an diese Programmversion angepasst");
    std::unique_ptr<EigenerServer> server;
};

// The store a SQLite file in the data folder.
class Dateistart : public Programmstart
{
protected:
    QString datei() const { return QDir(daten()).filePath(QStringLiteral("Z_Tavero.sqlite")); }
};

} // namespace serverstart
