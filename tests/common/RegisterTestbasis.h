/*
 * Builds a small header-and-lines database for a test, fills it and reads it back, and drives
 * modal dialogs. The constructor creates both tables; a test then adds rows, calls oeffnen() for
 * the linked table objects, and checks results through direct SQL. The destructor takes the
 * objects down in reverse. wennModal() is independent of the fixture and has to be called before
 * the code that blocks in a dialog.
 */
#pragma once

// A tiny data store and helpers for the tests of the register services.

#include "platform/db/DataSource.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "support/OhneServer.h"
#include "support/TempFolder.h"

#include <QApplication>
#include <QFile>
#include <QTimer>
#include <QUuid>
#include <QWidget>
#include <functional>
#include <memory>

// A family with lines, as every register has one: TESTKOPF (BelegNr, Datum,
// Empfaenger, Bemerkung, IsLockedByUser) and TESTPOS (BelegNr, Pos, Text,
// Menge, Notiz), the lines linked to the header. On SQLite, or with
// postgres on the server RAZAZU_TEST_PG names, in a schema of its own.
struct Testfamilie
{
    explicit Testfamilie(const QString &alias = QStringLiteral("RegisterTest"), bool postgres = false)
        : datenbank(alias)
    {
        if (postgres) {
            // Each space-separated setting becomes one line of the file, so a setting must not
            // contain a space itself.
            QStringList zeilen = qEnvironmentVariable("RAZAZU_TEST_PG").split(u' ', Qt::SkipEmptyParts);
            // Id128 yields 32 hex digits without braces or dashes; the first 12 give a random
            // 16-character name, so that parallel runs don't share tables.
            schema = QStringLiteral("reg_") + QUuid::createUuid().toString(QUuid::Id128).left(12);
            zeilen << QStringLiteral("schema=") + schema;
            // The QFile closes at the end of this block, which flushes the settings to disk before
            // the database is opened below.
            QFile datei(ordner.file(alias + QStringLiteral(".pg")));
            datei.open(QIODevice::WriteOnly);
            datei.write(zeilen.join(u'\n').toUtf8());
        }
        datenbank.setPath(ordner.path());
        datenbank.open();
        // This local definition hides the member kopf, which stays null until oeffnen().
        db::TableDef kopf;
        kopf.name = QStringLiteral("TESTKOPF");
        kopf.fields = {{QStringLiteral("BelegNr"), db::FieldType::Long},
                       {QStringLiteral("Datum"), db::FieldType::Date},
                       {QStringLiteral("Empfaenger"), db::FieldType::Alpha, 30},
                       {QStringLiteral("Bemerkung"), db::FieldType::Memo},
                       {QStringLiteral("IsLockedByUser"), db::FieldType::Alpha, 1}};
        kopf.primaryKey = {QStringLiteral("BelegNr")};
        db::IndexDef nachName;
        nachName.name = QStringLiteral("Empfaenger");
        nachName.fields = {QStringLiteral("Empfaenger")};
        nachName.caseInsensitive = true;
        kopf.indexes = {nachName};
        datenbank.createTable(kopf);
        db::TableDef pos;
        pos.name = QStringLiteral("TESTPOS");
        pos.fields = {{QStringLiteral("BelegNr"), db::FieldType::Long},
                      {QStringLiteral("Pos"), db::FieldType::Long},
                      {QStringLiteral("Text"), db::FieldType::Alpha, 20},
                      {QStringLiteral("Menge"), db::FieldType::Number},
                      {QStringLiteral("Notiz"), db::FieldType::Memo}};
        pos.primaryKey = {QStringLiteral("BelegNr"), QStringLiteral("Pos")};
        datenbank.createTable(pos);
    }

    // Number 7 gets the remark "Bemerkung 7"; each header is written with "X" in IsLockedByUser.
    // The number is the primary key, so use it once.
    void kopfAnlegen(int nummer, const QString &empfaenger, const QDate &datum = QDate(2020, 1, 2))
    {
        datenbank.execute(QStringLiteral("INSERT INTO \"TESTKOPF\" (\"BelegNr\", \"Datum\", \"Empfaenger\", "
                                         "\"Bemerkung\", \"IsLockedByUser\") VALUES (?, ?, ?, ?, ?)"),
                          {nummer, datum, empfaenger, QStringLiteral("Bemerkung %1").arg(nummer), QStringLiteral("X")});
    }

    void positionAnlegen(int nummer, int pos, const QString &text, double menge)
    {
        datenbank.execute(QStringLiteral("INSERT INTO \"TESTPOS\" (\"BelegNr\", \"Pos\", \"Text\", \"Menge\", \"Notiz\") VALUES (?, ?, ?, ?, ?)"),
                          {nummer, pos, text, menge, QStringLiteral("Notiz %1/%2\nzweite Zeile").arg(nummer).arg(pos)});
    }

    // Header and lines opened as a register has them.
    void oeffnen()
    {
        kopf = std::make_unique<db::Table>(datenbank, QStringLiteral("TESTKOPF"));
        kopf->open();
        kopfQuelle = std::make_unique<db::DataSource>(kopf.get());
        positionen = std::make_unique<db::Table>(datenbank, QStringLiteral("TESTPOS"));
        // The link is set before open(), and needs the header's source to exist already.
        positionen->setMasterSource(kopfQuelle.get(), QStringLiteral("BelegNr"), QStringLiteral("BelegNr"));
        positionen->open();
    }

    // toInt() turns NULL or non-numeric text into 0; use wert() where that difference matters.
    int anzahl(const QString &sql, const QVariantList &werte = {})
    {
        return db::Query::scalar(datenbank, sql, werte).toInt();
    }
    QVariant wert(const QString &sql, const QVariantList &werte = {})
    {
        return db::Query::scalar(datenbank, sql, werte);
    }

    ~Testfamilie()
    {
        // The lines go first because they refer to the source, which in turn points to the header
        // table.
        positionen.reset();
        kopfQuelle.reset();
        kopf.reset();
        // The schema name is empty on SQLite, where there is nothing to drop.
        if (!schema.isEmpty() && datenbank.isOpen()) {
            try {
                datenbank.execute(QStringLiteral("DROP SCHEMA %1 CASCADE").arg(datenbank.quote(schema)));
            } catch (...) {
            }
        }
    }

    // Declared before the database, so it is destroyed after it.
    TempFolder ordner;
    QString schema;
    db::Database datenbank;
    std::unique_ptr<db::Table> kopf;
    std::unique_ptr<db::DataSource> kopfQuelle;
    std::unique_ptr<db::Table> positionen;
};

// Runs the action from inside the next modal dialog's event loop, once the
// dialog is up.
inline void wennModal(std::function<void(QWidget *dialog)> aktion)
{
    auto *timer = new QTimer;
    auto versuche = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, aktion, versuche] {
        QWidget *dialog = QApplication::activeModalWidget();
        // The zero-interval timer polls once per event loop pass: ticks 1 to 199 without a dialog
        // just wait, tick 200 gives up and the action never runs.
        if (!dialog && ++*versuche < 200)
            return;
        // Stopped before the action, which may spin an event loop itself and would otherwise be
        // started again. Deletion is deferred because this runs inside the timer's own signal.
        timer->stop();
        timer->deleteLater();
        if (dialog)
            aktion(dialog);
    });
    timer->start(0);
}
