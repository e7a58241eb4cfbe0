#pragma once

// A PostgreSQL server of the test's own, for what a test may not do to the
// shared one (RAZAZU_TEST_PG): stop it, take all its connections, fill its
// lock table, answer in German. A cluster in a temporary folder on a free
// port of 127.0.0.1, with the superuser "razazu" and a clerk's user
// "sachbearbeiter" (no superuser: limits hold for him) owning the database
// "razazu". Where PostgreSQL is not installed, `fehlt` says so and the test
// skips.

#include "support/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <arpa/inet.h>
#include <libpq-fe.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <vector>

class EigenerServer
{
public:
    struct Einstellungen
    {
        int maxConnections = 20;
        int maxLocksPerTransaction = 64;
        // German words where the machine has, or can be given, the locale.
        bool deutsch = false;
    };

    explicit EigenerServer(const Einstellungen &einstellungen) : einstellungen_(einstellungen)
    {
        const QStringList bins = QDir(QStringLiteral("/usr/lib/postgresql")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString &version : bins) {
            const QString bin = QStringLiteral("/usr/lib/postgresql/%1/bin").arg(version);
            if (QFile::exists(bin + QStringLiteral("/initdb")))
                bin_ = bin;
        }
        if (bin_.isEmpty()) {
            fehlt = QStringLiteral("PostgreSQL is not installed");
            return;
        }
        QFile::setPermissions(ordner_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                  | QFileDevice::ReadOther | QFileDevice::ExeOther
                                                  | QFileDevice::ReadGroup | QFileDevice::ExeGroup);
        if (einstellungen.deutsch && !deutschEinrichten())
            return;
        port_ = freierPort();
        if (!ausfuehren(QStringLiteral("initdb"),
                        {QStringLiteral("-D"), datenOrdner(), QStringLiteral("-U"), QStringLiteral("razazu"),
                         QStringLiteral("--auth=trust"), QStringLiteral("-E"), QStringLiteral("UTF8")}))
            return;
        if (!starten())
            return;
        admin(QStringLiteral("CREATE ROLE sachbearbeiter LOGIN"));
        admin(QStringLiteral("CREATE DATABASE razazu OWNER sachbearbeiter"));
    }

    ~EigenerServer()
    {
        freigeben();
        if (laeuft_)
            ausfuehren(QStringLiteral("pg_ctl"), {QStringLiteral("-D"), datenOrdner(), QStringLiteral("-m"),
                                                  QStringLiteral("immediate"), QStringLiteral("stop")});
    }
    EigenerServer(const EigenerServer &) = delete;
    EigenerServer &operator=(const EigenerServer &) = delete;

    // Empty once the server runs; otherwise why it does not.
    QString fehlt;

    int port() const { return port_; }

    bool starten()
    {
        QStringList optionen{QStringLiteral("-p %1").arg(port_), QStringLiteral("-k ") + ordner_.path(),
                             QStringLiteral("-c listen_addresses=127.0.0.1"), QStringLiteral("-c fsync=off"),
                             QStringLiteral("-c superuser_reserved_connections=0"),
                             QStringLiteral("-c max_connections=%1").arg(einstellungen_.maxConnections),
                             QStringLiteral("-c max_locks_per_transaction=%1").arg(einstellungen_.maxLocksPerTransaction)};
        if (deutsch_)
            optionen << QStringLiteral("-c lc_messages=de_DE.UTF-8");
        laeuft_ = ausfuehren(QStringLiteral("pg_ctl"),
                             {QStringLiteral("-D"), datenOrdner(), QStringLiteral("-l"), ordner_.file(QStringLiteral("log")),
                              QStringLiteral("-w"), QStringLiteral("-o"), optionen.join(u' '), QStringLiteral("start")});
        return laeuft_;
    }

    void anhalten()
    {
        freigeben();
        if (laeuft_)
            ausfuehren(QStringLiteral("pg_ctl"),
                       {QStringLiteral("-D"), datenOrdner(), QStringLiteral("-m"), QStringLiteral("fast"), QStringLiteral("stop")});
        laeuft_ = false;
    }

    // The connection file of a data folder whose store lies on this server.
    void verbindungsdateiSchreiben(const QString &datenordner, const QString &benutzer = QStringLiteral("sachbearbeiter")) const
    {
        QFile datei(QDir(datenordner).filePath(QStringLiteral("Z_Tavero.pg")));
        datei.open(QIODevice::WriteOnly);
        datei.write(QStringLiteral("host=127.0.0.1\nport=%1\ndatabase=razazu\nuser=%2\n").arg(port_).arg(benutzer).toUtf8());
    }

    // A statement as the superuser; false (and `letzterFehler`) where it fails.
    bool admin(const QString &sql, const QString &datenbank = QStringLiteral("postgres"))
    {
        PGconn *verbindung = PQconnectdb(verbindungstext(datenbank, QStringLiteral("razazu")).constData());
        PGresult *ergebnis = PQexec(verbindung, sql.toUtf8().constData());
        const ExecStatusType status = PQresultStatus(ergebnis);
        const bool gut = status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
        letzterFehler = gut ? QString() : QString::fromUtf8(PQerrorMessage(verbindung));
        PQclear(ergebnis);
        PQfinish(verbindung);
        return gut;
    }
    QString letzterFehler;

    // The first value a query as the superuser answers; empty where it fails.
    QString wert(const QString &sql, const QString &datenbank = QStringLiteral("razazu"))
    {
        PGconn *verbindung = PQconnectdb(verbindungstext(datenbank, QStringLiteral("razazu")).constData());
        PGresult *ergebnis = PQexec(verbindung, sql.toUtf8().constData());
        const bool gut = PQresultStatus(ergebnis) == PGRES_TUPLES_OK && PQntuples(ergebnis) > 0;
        letzterFehler = gut ? QString() : QString::fromUtf8(PQerrorMessage(verbindung));
        const QString antwort = gut ? QString::fromUtf8(PQgetvalue(ergebnis, 0, 0)) : QString();
        PQclear(ergebnis);
        PQfinish(verbindung);
        return antwort;
    }

    // What the server has written to its log so far.
    QString protokoll() const
    {
        QFile datei(ordner_.file(QStringLiteral("log")));
        return datei.open(QIODevice::ReadOnly) ? QString::fromUtf8(datei.readAll()) : QString();
    }

    // A session held until freigeben(): false where the server refused it.
    bool halten(const QString &datenbank, const QString &benutzer)
    {
        PGconn *verbindung = PQconnectdb(verbindungstext(datenbank, benutzer).constData());
        if (PQstatus(verbindung) != CONNECTION_OK) {
            letzterFehler = QString::fromUtf8(PQerrorMessage(verbindung));
            PQfinish(verbindung);
            return false;
        }
        gehalten_.push_back(verbindung);
        return true;
    }

    // Every connection the server takes, held.
    void alleVerbindungenHalten()
    {
        while (halten(QStringLiteral("postgres"), QStringLiteral("razazu"))) {
        }
    }

    // A held session takes advisory locks until the server's lock table is
    // full; answers how many it holds.
    int sperrtabelleFuellen()
    {
        if (!halten(QStringLiteral("postgres"), QStringLiteral("razazu")))
            return 0;
        PGresult *ergebnis = PQexec(gehalten_.back(),
                                    "DO $$ DECLARE i int := 0; BEGIN LOOP PERFORM pg_advisory_lock(i); i := i + 1; "
                                    "END LOOP; EXCEPTION WHEN out_of_memory THEN NULL; END $$; "
                                    "SELECT count(*) FROM pg_locks WHERE locktype = 'advisory'");
        const int anzahl = PQntuples(ergebnis) == 1 ? QByteArray(PQgetvalue(ergebnis, 0, 0)).toInt() : 0;
        PQclear(ergebnis);
        return anzahl;
    }

    // The ways a server cannot serve the clerk's user.
    enum class Sperre {
        Angehalten,
        AlleVerbindungenBelegt,
        GrenzeDerDatenbank,   // the database's connection limit reached
        GrenzeDesBenutzers,   // the user's
        SperrtabelleVoll,
        DatenbankFehlt,
        BenutzerFehlt,
        OhneVerbindungsrecht,   // the user may not connect to the database
        OhneSchemarecht,        // he may connect, not create a schema in it
        OhneAnmelderecht,       // the user may not log on at all
    };

    // False (and `letzterFehler`) where the server could not be made so.
    bool sperren(Sperre sperre)
    {
        switch (sperre) {
        case Sperre::Angehalten:
            anhalten();
            return true;
        case Sperre::AlleVerbindungenBelegt:
            alleVerbindungenHalten();
            return true;
        case Sperre::GrenzeDerDatenbank:
            return admin(QStringLiteral("ALTER DATABASE razazu CONNECTION LIMIT 1"))
                   && halten(QStringLiteral("razazu"), QStringLiteral("sachbearbeiter"));
        case Sperre::GrenzeDesBenutzers:
            return admin(QStringLiteral("ALTER ROLE sachbearbeiter CONNECTION LIMIT 1"))
                   && halten(QStringLiteral("postgres"), QStringLiteral("sachbearbeiter"));
        case Sperre::SperrtabelleVoll:
            return sperrtabelleFuellen() > 0;
        case Sperre::DatenbankFehlt:
            return admin(QStringLiteral("ALTER DATABASE razazu RENAME TO razazu_weg"));
        case Sperre::BenutzerFehlt:
            return admin(QStringLiteral("ALTER ROLE sachbearbeiter RENAME TO weg"));
        case Sperre::OhneVerbindungsrecht:
            return admin(QStringLiteral("ALTER DATABASE razazu OWNER TO razazu"))
                   && admin(QStringLiteral("REVOKE CONNECT ON DATABASE razazu FROM PUBLIC"));
        case Sperre::OhneAnmelderecht:
            return admin(QStringLiteral("ALTER ROLE sachbearbeiter NOLOGIN"));
        case Sperre::OhneSchemarecht:
            // Nobody but its owner may create in a database.
            return admin(QStringLiteral("ALTER DATABASE razazu OWNER TO razazu"));
        }
        return false;
    }

    void aufheben(Sperre sperre)
    {
        freigeben();
        switch (sperre) {
        case Sperre::Angehalten:
            starten();
            break;
        case Sperre::GrenzeDerDatenbank:
            admin(QStringLiteral("ALTER DATABASE razazu CONNECTION LIMIT -1"));
            break;
        case Sperre::GrenzeDesBenutzers:
            admin(QStringLiteral("ALTER ROLE sachbearbeiter CONNECTION LIMIT -1"));
            break;
        case Sperre::DatenbankFehlt:
            admin(QStringLiteral("ALTER DATABASE razazu_weg RENAME TO razazu"));
            break;
        case Sperre::BenutzerFehlt:
            admin(QStringLiteral("ALTER ROLE weg RENAME TO sachbearbeiter"));
            break;
        case Sperre::OhneVerbindungsrecht:
            admin(QStringLiteral("GRANT CONNECT ON DATABASE razazu TO PUBLIC"));
            admin(QStringLiteral("ALTER DATABASE razazu OWNER TO sachbearbeiter"));
            break;
        case Sperre::OhneSchemarecht:
            admin(QStringLiteral("ALTER DATABASE razazu OWNER TO sachbearbeiter"));
            break;
        case Sperre::OhneAnmelderecht:
            admin(QStringLiteral("ALTER ROLE sachbearbeiter LOGIN"));
            break;
        case Sperre::AlleVerbindungenBelegt:
        case Sperre::SperrtabelleVoll:
            break;
        }
    }

    void freigeben()
    {
        for (PGconn *verbindung : gehalten_)
            PQfinish(verbindung);
        gehalten_.clear();
        // A session's end reaches the server a moment after its close.
        for (int versuch = 0; versuch < 100 && laeuft_ && sitzungen() > 0; ++versuch)
            usleep(20000);
    }

private:
    static int freierPort()
    {
        const int s = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in adresse{};
        adresse.sin_family = AF_INET;
        adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t laenge = sizeof adresse;
        int port = 0;
        if (::bind(s, reinterpret_cast<sockaddr *>(&adresse), sizeof adresse) == 0
            && ::getsockname(s, reinterpret_cast<sockaddr *>(&adresse), &laenge) == 0)
            port = ntohs(adresse.sin_port);
        ::close(s);
        return port;
    }

    QString datenOrdner() const { return ordner_.file(QStringLiteral("data")); }

    QByteArray verbindungstext(const QString &datenbank, const QString &benutzer) const
    {
        return QStringLiteral("host=127.0.0.1 port=%1 dbname=%2 user=%3 connect_timeout=10")
            .arg(port_)
            .arg(datenbank, benutzer)
            .toUtf8();
    }

    // Client sessions other than the one asking.
    int sitzungen()
    {
        PGconn *verbindung = PQconnectdb(verbindungstext(QStringLiteral("postgres"), QStringLiteral("razazu")).constData());
        PGresult *ergebnis = PQexec(verbindung, "SELECT count(*) FROM pg_stat_activity WHERE backend_type = "
                                                "'client backend' AND pid <> pg_backend_pid()");
        const int anzahl = PQresultStatus(ergebnis) == PGRES_TUPLES_OK ? QByteArray(PQgetvalue(ergebnis, 0, 0)).toInt() : 0;
        PQclear(ergebnis);
        PQfinish(verbindung);
        return anzahl;
    }

    // The German locale for the server's messages: the machine's, or one
    // made into the test's folder (glibc finds it through LOCPATH).
    bool deutschEinrichten()
    {
        QProcess locale;
        locale.start(QStringLiteral("locale"), {QStringLiteral("-a")});
        locale.waitForFinished();
        const QString vorhanden = QString::fromUtf8(locale.readAllStandardOutput()).toLower();
        deutsch_ = true;
        if (vorhanden.contains(QStringLiteral("de_de.utf8")))
            return true;
        const QString orte = ordner_.file(QStringLiteral("locale"));
        QDir().mkpath(orte);
        QProcess erzeugen;
        erzeugen.start(QStringLiteral("localedef"), {QStringLiteral("-i"), QStringLiteral("de_DE"), QStringLiteral("-f"),
                                                    QStringLiteral("UTF-8"), orte + QStringLiteral("/de_DE.UTF-8")});
        if (!erzeugen.waitForFinished(120000) || erzeugen.exitCode() != 0) {
            deutsch_ = false;
            fehlt = QStringLiteral("no German locale here, and localedef cannot make one: ")
                    + QString::fromUtf8(erzeugen.readAllStandardError());
            return false;
        }
        QProcess lesbar;
        lesbar.start(QStringLiteral("chmod"), {QStringLiteral("-R"), QStringLiteral("a+rX"), orte});
        lesbar.waitForFinished();
        locpath_ = orte;
        return true;
    }

    // A PostgreSQL program; as root it runs as the user "postgres", whom
    // the server refuses to run as root.
    bool ausfuehren(const QString &programm, const QStringList &argumente)
    {
        QStringList aufruf{bin_ + u'/' + programm};
        aufruf << argumente;
        if (!locpath_.isEmpty())
            aufruf.prepend(QStringLiteral("LOCPATH=") + locpath_);
        aufruf.prepend(QStringLiteral("env"));
        if (geteuid() == 0) {
            QProcess eigner;
            eigner.start(QStringLiteral("chown"), {QStringLiteral("-R"), QStringLiteral("postgres:postgres"), ordner_.path()});
            eigner.waitForFinished();
            aufruf = QStringList{QStringLiteral("-u"), QStringLiteral("postgres"), QStringLiteral("--")} + aufruf;
            aufruf.prepend(QStringLiteral("runuser"));
        }
        QProcess prozess;
        prozess.setProcessChannelMode(QProcess::MergedChannels);
        prozess.start(aufruf.takeFirst(), aufruf);
        if (!prozess.waitForFinished(120000) || prozess.exitStatus() != QProcess::NormalExit || prozess.exitCode() != 0) {
            fehlt = programm + QStringLiteral(" failed: ") + QString::fromUtf8(prozess.readAll());
            return false;
        }
        return true;
    }

    Einstellungen einstellungen_;
    TempFolder ordner_;
    QString bin_;
    QString locpath_;
    int port_ = 0;
    bool laeuft_ = false;
    bool deutsch_ = false;
    std::vector<PGconn *> gehalten_;
};
