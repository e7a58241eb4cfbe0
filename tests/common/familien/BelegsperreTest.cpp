// What the clerk reads when another workstation holds what a register
// reaches for, over every family: the document by its kind and number (or
// the family's documents, where the register opens), never a table's name;
// and nothing of the refused work stays.
#include "Vertragsfamilien.h"

#include "support/Kindprozess.h"
#include "support/TempFolder.h"
#include "support/ZweiterArbeitsplatz.h"

#include "common/register/Belegsperre.h"
#include "common/register/Folgebeleg.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Locks.h"
#include "platform/db/Table.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QThread>
#include <sqlite3.h>

#include <cstdio>
#include <functional>

namespace {

using namespace vertrag;

class Belegsperre : public Familientest
{
protected:
    // Each document with its lines in every line table, as stored.
    QStringList bestand(const QList<qint64> &nummern)
    {
        QStringList zeilen;
        for (qint64 nummer : nummern) {
            QString eintrag = QString::number(nummer) + (daten->vorhanden(nummer) ? QStringLiteral(":da") : QStringLiteral(":weg"));
            for (const QString &tabelle : art->zeilentabellen())
                eintrag += u' ' + tabelle + u'=' + QString::number(daten->zeilenIn(tabelle, nummer));
            zeilen << eintrag;
        }
        return zeilen;
    }

    // Another workstation's form on the last record of the document in the
    // table, in edit.
    static std::unique_ptr<db::Table> fremderBeleg(ZweiterArbeitsplatz &anderer, const QString &tabelle, qint64 nummer)
    {
        auto fremd = std::make_unique<db::Table>(anderer.datenbank(), tabelle);
        fremd->setIndexFieldNames(anderer.datenbank().tableDef(tabelle).fields.value(0).name);
        fremd->open();
        fremd->setRange({nummer}, {nummer});
        fremd->last();
        EXPECT_EQ(fremd->field(0).asLargeInt(), nummer) << tabelle.toStdString();
        fremd->edit();
        EXPECT_EQ(fremd->state(), db::DatasetState::Edit) << tabelle.toStdString();
        return fremd;
    }

    // The register, with documents 7 and 8 of two lines each.
    std::unique_ptr<TfrmRegie> mitSiebenUndAcht()
    {
        auto regie = regieOeffnen();
        for (qint64 nummer : {7, 8}) {
            regie->regie().neuerBeleg(nummer);
            daten->zweiZeilen(nummer);
        }
        return regie;
    }

    // A text field of the line table, not its key nor the text that
    // numbers the lines.
    QString textfeld() const
    {
        const db::TableDef *def = db::Schema::find(art->tabellen.positionen);
        for (const db::FieldDef &feld : def->fields) {
            if (feld.type == db::FieldType::Alpha && feld.size >= 3 && !def->primaryKey.contains(feld.name)
                && feld.name.compare(art->tabellen.positionstext, Qt::CaseInsensitive) != 0
                && feld.name.compare(def->fields.first().name, Qt::CaseInsensitive) != 0)
                return feld.name;
        }
        return {};
    }

    // Types into a text field of the line in the line form; answers the
    // text as the field keeps it.
    QString tippen(db::Table &zeile) const
    {
        db::Field &feld = zeile.fieldByName(textfeld());
        feld.setAsString(QStringLiteral("Getippt"));
        return feld.asString();
    }

    // The document's lines that hold the typed text.
    int getipptGespeichert(qint64 nummer, const QString &getippt)
    {
        return daten->wert(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ? AND %3 = ?")
                               .arg(daten->tabelle(art->tabellen.positionen), daten->schluessel(art->tabellen.positionen),
                                    daten->datenbank.quote(textfeld())),
                           {nummer, getippt})
            .toInt();
    }

    // The tables whose records a form of the family edits one at a time:
    // the header and each table of lines (sub-lines go with their line).
    QStringList bearbeiteteTabellen() const
    {
        QStringList tabellen{art->tabellen.kopf};
        for (const QString &tabelle : art->zeilentabellen()) {
            if (std::ranges::none_of(art->tabellen.unterpositionen,
                                     [&](const auto &unter) { return unter.tabelle.compare(tabelle, Qt::CaseInsensitive) == 0; }))
                tabellen << tabelle;
        }
        return tabellen;
    }
};

// A way the clerk removes document 5 with every line (among 4 to 6): the
// messages he reads when another workstation refuses it.
struct Loeschweg
{
    const char *name;
    std::function<QStringList(TfrmRegie &)> gehen;
    // Besides the refusal, which comes first.
    QString danach;
};

// Documents 4 to 6 while another workstation has a record of document 5 in
// its form (a line in the line form, the header in the entry form), the
// clerk's "&Löschen" of the range or a follow-up's "Überschreiben" of 5: he
// reads which document is held, and all three stay with every line. Once
// the other form is closed the range goes.
TEST_P(Belegsperre, ADeleteRefusedElsewhereNamesTheDocument)
{
    if (!art->hatPositionen())
        GTEST_SKIP() << "the family has no lines";
    if (art->regie.exklusiv)
        GTEST_SKIP() << "while its register is open no other workstation opens the family's tables";
    const QList<Loeschweg> wege{
        {"\"&Löschen\" of 4 to 6",
         [](TfrmRegie &regie) {
             ModalForms formulare;
             nummernAntworten(formulare, QStringLiteral("4"), QStringLiteral("6"));
             RecordingDialogs dialoge;
             regie.Loeschen();
             return dialoge.messages;
         },
         {}},
        {"a follow-up's \"Überschreiben\" of 5",
         [](TfrmRegie &regie) {
             ScriptedDialogs dialoge;
             dialoge.answerMessage(QStringLiteral("Überschreiben?"), ui::ModalResult::Yes);
             dialoge.answerMessage({}, ui::ModalResult::Ok);
             FolgebelegErstellen(regie, 5, [](Belegregister &) {});
             QStringList texte;
             for (const auto &gezeigt : dialoge.shown())
                 texte << gezeigt.text;
             return texte.mid(1);
         },
         QStringLiteral("\nDer Beleg 5 wurde nicht angelegt. Es wurde nichts gespeichert.")},
    };
    auto regie = regieOeffnen();
    const QList<qint64> bereich{4, 5, 6};
    const QString gesperrt = QStringLiteral("Der Beleg 5 (%1) wird gerade an einem anderen Arbeitsplatz bearbeitet.")
                                 .arg(art->belegname());
    ZweiterArbeitsplatz anderer(daten->datenbank);
    for (const Loeschweg &weg : wege) {
        for (const QString &tabelle : bearbeiteteTabellen()) {
            SCOPED_TRACE(std::string(weg.name) + " with a record of " + tabelle.toStdString() + " held");
            for (qint64 nummer : bereich) {
                regie->regie().neuerBeleg(nummer);
                for (const QString &zeilen : bearbeiteteTabellen().mid(1))
                    daten->zweiZeilen(nummer, zeilen);
            }
            regie->kopf().refresh();
            ASSERT_TRUE(regie->kopf().findKey({4}));
            const QStringList vorher = bestand(bereich);

            std::unique_ptr<db::Table> fremd = fremderBeleg(anderer, tabelle, 5);
            EXPECT_EQ(weg.gehen(*regie), QStringList{gesperrt + weg.danach});
            EXPECT_EQ(bestand(bereich), vorher) << "a refused delete leaves every document";
            EXPECT_FALSE(daten->datenbank.inTransaction());
            fremd->cancel();

            ModalForms formulare;
            nummernAntworten(formulare, QStringLiteral("4"), QStringLiteral("6"));
            RecordingDialogs dialoge;
            regie->Loeschen();
            EXPECT_TRUE(dialoge.messages.isEmpty()) << dialoge.messages.join(u'|').toStdString();
            for (qint64 nummer : bereich) {
                EXPECT_FALSE(daten->vorhanden(nummer)) << nummer;
                EXPECT_EQ(daten->zeilen(nummer), 0) << nummer;
            }
        }
    }
}

// A line another workstation has in its line form, typed into, in a
// document outside the range keeps nobody from deleting the range, and its
// post afterwards stores what was typed.
TEST_P(Belegsperre, ALineEditedInAnotherDocumentLeavesTheRangeFree)
{
    if (!art->hatPositionen())
        GTEST_SKIP() << "the family has no lines";
    if (art->regie.exklusiv)
        GTEST_SKIP() << "while its register is open no other workstation opens the family's tables";
    auto regie = regieOeffnen();
    for (qint64 nummer : {4, 5, 7}) {
        regie->regie().neuerBeleg(nummer);
        daten->zweiZeilen(nummer);
    }
    regie->kopf().refresh();
    ASSERT_TRUE(regie->kopf().findKey({4}));
    ZweiterArbeitsplatz anderer(daten->datenbank);
    std::unique_ptr<db::Table> fremd = fremderBeleg(anderer, art->tabellen.positionen, 7);
    const QString getippt = tippen(*fremd);
    const QStringList siebenVorher = bestand({7});
    ModalForms formulare;
    nummernAntworten(formulare, QStringLiteral("4"), QStringLiteral("5"));
    RecordingDialogs dialoge;
    regie->Loeschen();
    EXPECT_TRUE(dialoge.messages.isEmpty()) << dialoge.messages.join(u'|').toStdString();
    EXPECT_FALSE(daten->vorhanden(4));
    EXPECT_FALSE(daten->vorhanden(5));
    EXPECT_EQ(daten->zeilen(4) + daten->zeilen(5), 0);
    EXPECT_EQ(bestand({7}), siebenVorher) << "the other document stays as it was";
    EXPECT_NO_THROW(fremd->post());
    EXPECT_EQ(getipptGespeichert(7, getippt), 1);
}

// Line 1 deleted while another workstation has a sub-line in its form: one
// of the line's own, or one of line 2, which would move onto number 1 with
// its line. Refused naming the document, every line and sub-line as before;
// once the other form is closed the line goes with its sub-lines, and line
// 2's sub-line follows it to number 1.
TEST_P(Belegsperre, ALineDeleteRefusedByASubLineEditedElsewhereKeepsEveryLine)
{
    if (art->tabellen.unterpositionen.isEmpty())
        GTEST_SKIP() << "the family has no sub-lines";
    auto regie = regieOeffnen();
    regie->regie().neuerBeleg(3);
    daten->datenbank.execute(QStringLiteral("DELETE FROM %1 WHERE %2 = 3")
                                 .arg(daten->tabelle(art->tabellen.positionen), daten->schluessel(art->tabellen.positionen)));
    daten->zweiZeilen(3);
    ZweiterArbeitsplatz anderer(daten->datenbank);
    const QString gesperrt = belegGesperrt(*art, 3);
    for (const Belegart::Unterpositionen &unter : art->tabellen.unterpositionen) {
        if (!unter.unter.isEmpty())
            continue;
        const db::TableDef def = daten->datenbank.tableDef(unter.tabelle);
        const QString zeileFeld = daten->datenbank.quote(def.fields[1].name);
        for (int gehalten : {1, 2}) {
            SCOPED_TRACE(unter.tabelle.toStdString() + ", a sub-line of line " + std::to_string(gehalten) + " held");
            for (int zeile : {1, 2})
                daten->datenbank.execute(QStringLiteral("INSERT INTO %1 (%2, %3, %4) VALUES (3, ?, 1)")
                                             .arg(daten->tabelle(unter.tabelle), daten->datenbank.quote(def.fields[0].name),
                                                  zeileFeld, daten->datenbank.quote(def.fields[2].name)),
                                         {zeile});
            regie->kopf().refresh();
            ASSERT_TRUE(regie->kopf().findKey({3}));
            db::Table &zeilen = *regie->regie().positionen();
            zeilen.first();
            const QStringList vorher = bestand({3}) << QString::number(daten->zeilenIn(unter.tabelle, 3));

            auto fremd = std::make_unique<db::Table>(anderer.datenbank(), unter.tabelle);
            fremd->open();
            ASSERT_TRUE(fremd->findKey({3, gehalten, 1}));
            fremd->edit();
            QString gemeldet;
            try {
                regie->regie().positionEntfernen();
            } catch (const db::LockError &sperre) {
                gemeldet = sperre.message();
            }
            EXPECT_EQ(gemeldet, gesperrt);
            EXPECT_EQ(bestand({3}) << QString::number(daten->zeilenIn(unter.tabelle, 3)), vorher)
                << "a refused delete leaves every line";
            EXPECT_FALSE(daten->datenbank.inTransaction());
            fremd->cancel();

            zeilen.first();
            regie->regie().positionEntfernen();
            EXPECT_EQ(daten->zeilenIn(art->tabellen.positionen, 3), 1);
            EXPECT_EQ(daten->zeilenIn(unter.tabelle, 3), 1) << "the line took its sub-line along, the other stays";
            EXPECT_EQ(daten->wert(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = 3")
                                      .arg(zeileFeld, daten->tabelle(unter.tabelle), daten->schluessel(unter.tabelle)))
                          .toInt(),
                      1)
                << "line 2's sub-line follows it to number 1";
            // Back to two lines without sub-lines for the next case.
            daten->datenbank.execute(QStringLiteral("DELETE FROM %1 WHERE %2 = 3")
                                         .arg(daten->tabelle(unter.tabelle), daten->schluessel(unter.tabelle)));
            daten->datenbank.execute(QStringLiteral("DELETE FROM %1 WHERE %2 = 3")
                                         .arg(daten->tabelle(art->tabellen.positionen),
                                              daten->schluessel(art->tabellen.positionen)));
            daten->zweiZeilen(3);
        }
    }
}

// Document 7 with 150 lines renumbered, by a line's delete and by the move
// that makes room for a line before line 1. Another workstation holding
// line 150 refuses it, naming 7, and no line moves. Otherwise, while it
// runs, the other workstation opens a line of document 8 in its form and
// types, never refused, and its close stores what was typed; on PostgreSQL
// a third deletes documents 1 to 3 meanwhile, never refused (on SQLite the
// renumbering's write holds the whole store: a delete elsewhere comes after).
TEST_P(Belegsperre, ALongRenumberingHoldsItsOwnLinesAndNothingElse)
{
    if (!art->hatPositionen())
        GTEST_SKIP() << "the family has no lines";
    if (art->regie.exklusiv)
        GTEST_SKIP() << "while its register is open no other workstation opens the family's tables";
    const bool postgres = daten->datenbank.backend() == db::Database::Backend::PostgreSQL;
    const QString tabelle = art->tabellen.positionen;
    const db::TableDef *def = db::Schema::find(tabelle);
    auto regie = mitSiebenUndAcht();
    const auto nummern = [&] {
        return daten
            ->wert(QStringLiteral("SELECT COUNT(*) || ':' || MIN(%1) || ':' || MAX(%1) FROM %2 WHERE %3 = 7")
                       .arg(daten->datenbank.quote(def->fields[1].name), daten->tabelle(tabelle), daten->schluessel(tabelle)))
            .toString();
    };
    struct Weg
    {
        const char *name;
        std::function<void(TfrmRegie &, const std::function<void()> &)> gehen;
    };
    const Weg wege[] = {
        {"line 1 deleted", [](TfrmRegie &r, const std::function<void()> &inzwischen) { r.regie().positionEntfernen(inzwischen); }},
        {"room made before line 1",
         [&](TfrmRegie &r, const std::function<void()> &inzwischen) {
             db::Transaction schreiben(daten->datenbank);
             r.regie().nummernAufruecken(tabelle, 1);
             inzwischen();
             schreiben.commit();
         }},
    };
    ZweiterArbeitsplatz anderer(daten->datenbank);
    const auto sql = [&](const QString &text) {
        QSqlQuery abfrage(anderer.datenbank().connection());
        EXPECT_TRUE(abfrage.exec(text)) << text.toStdString();
        return abfrage.next() ? abfrage.value(0).toInt() : 0;
    };
    for (const Weg &weg : wege) {
        SCOPED_TRACE(weg.name);
        daten->datenbank.execute(
            QStringLiteral("DELETE FROM %1 WHERE %2 = 7").arg(daten->tabelle(tabelle), daten->schluessel(tabelle)));
        daten->zeilenAnfuegen(7, tabelle, 150);
        for (qint64 nummer : {1, 2, 3}) {
            if (postgres && !daten->vorhanden(nummer)) {
                regie->regie().neuerBeleg(nummer);
                daten->zweiZeilen(nummer);
            }
        }
        const auto aufSieben = [&] {
            regie->kopf().refresh();
            ASSERT_TRUE(regie->kopf().findKey({7}));
            regie->regie().positionen()->refresh();
            regie->regie().positionen()->first();
        };
        aufSieben();
        const QString vorher = nummern();
        {
            std::unique_ptr<db::Table> gehalten = fremderBeleg(anderer, tabelle, 7);
            QString gemeldet;
            try {
                weg.gehen(*regie, [] {});
            } catch (const db::LockError &sperre) {
                gemeldet = sperre.message();
            }
            EXPECT_EQ(gemeldet, belegGesperrt(*art, 7));
            EXPECT_EQ(nummern(), vorher) << "no line moved";
            gehalten->cancel();
        }

        aufSieben();
        std::unique_ptr<db::Table> fremd;
        QString getippt;
        QString verweigert;
        QProcess kind;
        weg.gehen(*regie, [&] {
            try {
                fremd = fremderBeleg(anderer, tabelle, 8);
                getippt = tippen(*fremd);
            } catch (const db::LockError &sperre) {
                verweigert = sperre.message();
            }
            if (!postgres)
                return;
            qputenv("RAZAZU_BEREICH_FAMILIE", familie.name);
            const std::string fehler = kindStarten(kind, QStringLiteral("RAZAZU_BEREICH_KIND"), daten->datenbank.path(),
                                                   QStringLiteral("BereichLoeschenKind.*"));
            ASSERT_TRUE(fehler.empty()) << fehler;
            // Its look is done once its delete waits for this write.
            QElapsedTimer uhr;
            uhr.start();
            while (uhr.elapsed() < 30000
                   && sql(QStringLiteral("SELECT COUNT(*) FROM pg_locks WHERE locktype = 'relation' AND NOT granted"))
                          == 0)
                QThread::msleep(20);
        });
        EXPECT_EQ(verweigert.toStdString(), "") << "another document's line";
        EXPECT_NE(nummern(), vorher) << "the lines moved";
        ASSERT_TRUE(fremd);
        EXPECT_NO_THROW(fremd->post());
        EXPECT_EQ(getipptGespeichert(8, getippt), 1);
        if (postgres) {
            EXPECT_TRUE(kind.waitForFinished(30000));
            const QByteArray ausgabe = kind.readAllStandardOutput();
            EXPECT_TRUE(ausgabe.contains("fertig:\n")) << ausgabe.toStdString();
            for (qint64 nummer : {1, 2, 3})
                EXPECT_FALSE(daten->vorhanden(nummer)) << nummer;
        }
    }
}

// Another workstation on the PostgreSQL server that holds the server's
// shared lock table all but `frei` places full, until it goes.
class Sperrfresser
{
public:
    explicit Sperrfresser(const db::Database &datenbank) : platz_(datenbank) {}
    ~Sperrfresser() { sql(QStringLiteral("SELECT pg_advisory_unlock_all()")); }

    void fuellen(int frei)
    {
        sql(QStringLiteral("SELECT pg_advisory_unlock_all()"));
        int genommen = 0;
        while (sql(QStringLiteral("SELECT count(pg_advisory_lock(987654321000 + i)) FROM generate_series(%1, %2) AS i")
                       .arg(genommen)
                       .arg(genommen + 499)))
            genommen += 500;
        ASSERT_GT(genommen, 0);
        ASSERT_TRUE(sql(QStringLiteral("SELECT count(pg_advisory_unlock(987654321000 + i)) FROM generate_series(0, %1) AS i")
                            .arg(frei - 1)));
    }

private:
    bool sql(const QString &text)
    {
        QSqlQuery abfrage(platz_.datenbank().connection());
        return abfrage.exec(text);
    }

    ZweiterArbeitsplatz platz_;
};

// The advisory locks a store's session holds on the server: its open tables'
// and nothing else once its work has ended.
int sperrenDerSitzung(db::Database &datenbank, int sitzung, const char *art)
{
    ZweiterArbeitsplatz zaehler(datenbank);
    QSqlQuery abfrage(zaehler.datenbank().connection());
    EXPECT_TRUE(abfrage.exec(QStringLiteral("SELECT COUNT(*) FROM pg_locks WHERE locktype = 'advisory' AND pid = %1 AND %2")
                                 .arg(sitzung)
                                 .arg(QString::fromLatin1(art))));
    return abfrage.next() ? abfrage.value(0).toInt() : -1;
}

// On PostgreSQL, a document of 30,000 lines renumbered by the delete of
// line 1: it completes however few places the server's lock table has, and
// afterwards nothing of it is held: a new connection opens the store and
// another workstation edits lines of this document and of another one.
// With another workstation holding the server's lock table all but full,
// a document of 1,000 lines is renumbered all the same; with the table
// quite full the delete is refused in German words, nothing moved and
// nothing held. The table full stops every workstation's work on the
// server, so that case runs alone (RAZAZU_ALLEIN).
TEST_P(Belegsperre, ARenumberingAsksTheServerForAFewLocksAndGivesThemBack)
{
    if (daten->datenbank.backend() != db::Database::Backend::PostgreSQL)
        GTEST_SKIP() << "the server's shared lock table";
    if (!art->hatPositionen())
        GTEST_SKIP() << "the family has no lines";
    if (art->regie.exklusiv)
        GTEST_SKIP() << "while its register is open no other workstation opens the family's tables";
    const bool allein = qEnvironmentVariableIsSet("RAZAZU_ALLEIN");
    const QString tabelle = art->tabellen.positionen;
    const db::TableDef *def = db::Schema::find(tabelle);
    auto regie = mitSiebenUndAcht();
    QSqlQuery eigene(daten->datenbank.connection());
    ASSERT_TRUE(eigene.exec(QStringLiteral("SELECT pg_backend_pid()")) && eigene.next());
    const int sitzung = eigene.value(0).toInt();
    const auto zeilenVonSieben = [&](int anzahl) {
        daten->datenbank.execute(
            QStringLiteral("DELETE FROM %1 WHERE %2 = 7").arg(daten->tabelle(tabelle), daten->schluessel(tabelle)));
        daten->datenbank.execute(QStringLiteral("INSERT INTO %1 (%2, %3) SELECT 7, i FROM generate_series(1, %4) AS i")
                                     .arg(daten->tabelle(tabelle), daten->datenbank.quote(def->fields[0].name),
                                          daten->datenbank.quote(def->fields[1].name))
                                     .arg(anzahl));
        regie->kopf().refresh();
        ASSERT_TRUE(regie->kopf().findKey({7}));
        regie->regie().positionen()->refresh();
        regie->regie().positionen()->first();
    };
    const auto zeilenzahl = [&] { return daten->zeilenIn(tabelle, 7); };
    // The packing list keeps its line numbers as text.
    const QString nummerSpalte = def->fields[1].type == db::FieldType::Alpha
                                     ? daten->datenbank.wholeNumberOf(daten->datenbank.quote(def->fields[1].name))
                                     : daten->datenbank.quote(def->fields[1].name);
    const auto nichtsGehalten = [&] {
        EXPECT_EQ(sperrenDerSitzung(daten->datenbank, sitzung, "objsubid = 1"), 0) << "no run of lines";
        EXPECT_EQ(sperrenDerSitzung(daten->datenbank, sitzung, "objsubid = 2 AND mode = 'ExclusiveLock'"), 0)
            << "no record";
        ZweiterArbeitsplatz neu(daten->datenbank);
        for (qint64 nummer : {7, 8}) {
            std::unique_ptr<db::Table> fremd = fremderBeleg(neu, tabelle, nummer);
            const QString getippt = tippen(*fremd);
            EXPECT_NO_THROW(fremd->post()) << nummer;
            EXPECT_EQ(getipptGespeichert(nummer, getippt), 1) << nummer;
        }
    };
    if (!allein) {
        zeilenVonSieben(30000);
        EXPECT_NO_THROW(regie->regie().positionEntfernen());
        EXPECT_EQ(zeilenzahl(), 29999);
        EXPECT_EQ(daten->wert(QStringLiteral("SELECT MAX(%1) FROM %2 WHERE %3 = 7")
                                  .arg(nummerSpalte, daten->tabelle(tabelle), daten->schluessel(tabelle)))
                      .toInt(),
                  29999);
        nichtsGehalten();
        return;
    }
    zeilenVonSieben(1000);
    {
        Sperrfresser fresser(daten->datenbank);
        fresser.fuellen(400);
        EXPECT_NO_THROW(regie->regie().positionEntfernen());
        EXPECT_EQ(zeilenzahl(), 999);
    }
    nichtsGehalten();
    zeilenVonSieben(1000);
    const QString keinPlatz = QStringLiteral("Der Datenbankserver hat keinen Platz mehr für Sperren.");
    const auto gemeldetVon = [](const std::function<void()> &handlung) {
        try {
            handlung();
        } catch (const db::DatabaseError &fehler) {
            return fehler.message();
        }
        return QString();
    };
    QString beimOeffnen;
    QString gemeldet;
    {
        Sperrfresser fresser(daten->datenbank);
        fresser.fuellen(1);
        // A line opened for its form stores nothing.
        beimOeffnen = gemeldetVon([&] {
            regie->regie().positionen()->edit();
            regie->regie().positionen()->cancel();
        });
        gemeldet = gemeldetVon([&] { regie->regie().positionEntfernen(); });
    }
    EXPECT_EQ(beimOeffnen, keinPlatz);
    EXPECT_EQ(gemeldet, keinPlatz + QStringLiteral(" Die Änderung wurde nicht gespeichert."));
    EXPECT_EQ(zeilenzahl(), 1000) << "no line deleted";
    nichtsGehalten();
}

// The register opened while another workstation holds one of the family's
// tables exclusively (its own register of the export declaration, a
// restructure): the clerk reads that the family's documents are in use
// elsewhere, and no table of the family stays held here.
TEST_P(Belegsperre, ARegisterHeldElsewhereNamesTheDocuments)
{
    ZweiterArbeitsplatz anderer(daten->datenbank);
    const QString erwartet = QStringLiteral("Die Belege (%1) werden gerade an einem anderen Arbeitsplatz bearbeitet.")
                                 .arg(art->belegname());
    const QStringList tabellen = QStringList{art->tabellen.kopf} + art->zeilentabellen();
    for (const QString &tabelle : tabellen) {
        SCOPED_TRACE(tabelle.toStdString());
        std::optional<db::TableHold> halten;
        halten.emplace(anderer.datenbank(), tabelle, true);
        QString gemeldet;
        try {
            RecordingDialogs nein;
            TfrmRegie regie(*art, daten->datenbank);
            ADD_FAILURE() << "the register opened";
        } catch (const db::LockError &sperre) {
            gemeldet = sperre.message();
        }
        EXPECT_EQ(gemeldet, erwartet);
        halten.reset();
        for (const QString &frei : tabellen) {
            EXPECT_NO_THROW(db::TableHold(anderer.datenbank(), frei, true))
                << frei.toStdString() << ": the refused register holds nothing";
        }
    }
}

// The child's stop on SQLite, called by a trigger of its own connection:
// until the file RAZAZU_BEREICH_WEITER is there.
void anhalten(sqlite3_context *kontext, int, sqlite3_value **)
{
    std::fputs("offen\n", stdout);
    std::fflush(stdout);
    const QString weiter = qEnvironmentVariable("RAZAZU_BEREICH_WEITER");
    QElapsedTimer uhr;
    uhr.start();
    while (!QFile::exists(weiter) && uhr.elapsed() < 60000)
        QThread::msleep(10);
    sqlite3_result_null(kontext);
}

// Runs only as the child of the next test: the clerk's "&Löschen" of
// documents 1 to 3 of the family RAZAZU_BEREICH_FAMILIE on another
// workstation, stopped in its write when it meets header 3, the lines gone
// already, until the parent lets it go on: on SQLite until the file
// RAZAZU_BEREICH_WEITER is there ("offen" said then), on PostgreSQL until
// the parent gives up the advisory lock its trigger waits for ("offen" said
// before). Says "fertig:" and what the clerk read once the delete has ended.
TEST(BereichLoeschenKind, LoeschtEinsBisDrei)
{
    if (qEnvironmentVariableIsEmpty("RAZAZU_BEREICH_KIND"))
        GTEST_SKIP() << "started by Belegsperre.ARangeDeleteUnderWay... only";
    allesAnmelden();
    const Belegart *art = familieNamens(qEnvironmentVariable("RAZAZU_BEREICH_FAMILIE"));
    ASSERT_NE(art, nullptr);
    Testspeicher speicher(Speicher::SQLite, qEnvironmentVariable("RAZAZU_BEREICH_KIND"));
    db::Database &datenbank = speicher.datenbank;
    if (datenbank.backend() == db::Database::Backend::SQLite) {
        const QVariant handle = datenbank.connection().driver()->handle();
        sqlite3 *verbindung = *static_cast<sqlite3 *const *>(handle.data());
        sqlite3_create_function_v2(verbindung, "anhalten", 0, SQLITE_UTF8, nullptr, anhalten, nullptr, nullptr,
                                   nullptr);
        datenbank.execute(QStringLiteral("CREATE TEMP TRIGGER anhalten BEFORE DELETE ON %1 WHEN OLD.%2 = 3 "
                                         "BEGIN SELECT anhalten(); END")
                              .arg(datenbank.quote(datenbank.storeTableName(art->tabellen.kopf)),
                                   datenbank.quote(datenbank.tableDef(art->tabellen.kopf).fields.value(0).name)));
    }
    std::unique_ptr<TfrmRegie> regie;
    {
        RecordingDialogs nein;
        regie = std::make_unique<TfrmRegie>(*art, datenbank);
    }
    regie->show();
    ModalForms formulare;
    nummernAntworten(formulare, QStringLiteral("1"), QStringLiteral("3"));
    RecordingDialogs dialoge;
    if (datenbank.backend() == db::Database::Backend::PostgreSQL) {
        std::fputs("offen\n", stdout);
        std::fflush(stdout);
    }
    regie->Loeschen();
    std::fputs(("fertig:" + dialoge.messages.join(u'|') + u'\n').toUtf8().constData(), stdout);
    std::fflush(stdout);
}

// Documents 1 to 3 with 40 lines each and 7 with two; another workstation's
// "&Löschen" of 1 to 3, stopped in its write after the lines went. Going on
// meanwhile, this workstation opens a line of 7 in its line form, types and
// stores it: never refused; on SQLite, which holds the whole store while it
// writes, stored once the delete has ended; the range gone and nothing said
// to either clerk. Killed there instead, the delete leaves every document of
// the range whole, and nothing of it held.
TEST_P(Belegsperre, ARangeDeleteUnderWayRefusesNoPostOutsideItAndAKillUndoesIt)
{
    if (!art->hatPositionen())
        GTEST_SKIP() << "the family has no lines";
    if (art->regie.exklusiv)
        GTEST_SKIP() << "while its register is open no other workstation opens the family's tables";
    const bool postgres = daten->datenbank.backend() == db::Database::Backend::PostgreSQL;
    auto regie = regieOeffnen();
    regie->regie().neuerBeleg(7);
    daten->zweiZeilen(7);
    ZweiterArbeitsplatz anderer(daten->datenbank);
    // The child stands still until this file is there (SQLite), or while
    // the other workstation's connection holds this lock (PostgreSQL).
    TempFolder ordner;
    const QString weiter = ordner.file(QStringLiteral("weiter"));
    const qint64 halt = QRandomGenerator::global()->bounded(1, 1 << 30);
    const auto sql = [&](const QString &text) {
        QSqlQuery abfrage(anderer.datenbank().connection());
        EXPECT_TRUE(abfrage.exec(text)) << text.toStdString();
        return abfrage.next() ? abfrage.value(0).toInt() : 0;
    };
    if (postgres) {
        const QString funktion = daten->schema + QStringLiteral(".anhalten()");
        daten->datenbank.execute(QStringLiteral("CREATE FUNCTION %1 RETURNS trigger AS $f$ BEGIN IF OLD.%2 = 3 THEN "
                                                "PERFORM pg_advisory_lock(%3); PERFORM pg_advisory_unlock(%3); END IF; "
                                                "RETURN OLD; END $f$ LANGUAGE plpgsql")
                                     .arg(funktion, daten->schluessel(art->tabellen.kopf))
                                     .arg(halt));
        daten->datenbank.execute(
            QStringLiteral("CREATE TRIGGER anhalten BEFORE DELETE ON %1 FOR EACH ROW EXECUTE FUNCTION %2")
                .arg(daten->tabelle(art->tabellen.kopf), funktion));
    }
    struct Fall
    {
        const char *name;
        bool toeten;
    };
    for (const Fall &fall : {Fall{"a line of 7 stored meanwhile", false}, Fall{"killed", true}}) {
        SCOPED_TRACE(fall.name);
        for (qint64 nummer : {1, 2, 3}) {
            regie->regie().neuerBeleg(nummer);
            daten->zeilenAnfuegen(nummer, art->tabellen.positionen, 40);
        }
        const QStringList vorher = bestand({1, 2, 3});
        if (postgres)
            sql(QStringLiteral("SELECT pg_advisory_lock(%1)").arg(halt));
        QFile::remove(weiter);
        qputenv("RAZAZU_BEREICH_FAMILIE", familie.name);
        qputenv("RAZAZU_BEREICH_WEITER", weiter.toUtf8());
        QProcess kind;
        const std::string fehler = kindStarten(kind, QStringLiteral("RAZAZU_BEREICH_KIND"), daten->datenbank.path(),
                                               QStringLiteral("BereichLoeschenKind.*"));
        ASSERT_TRUE(fehler.empty()) << fehler;
        QElapsedTimer uhr;
        uhr.start();
        while (postgres && uhr.elapsed() < 30000
               && sql(QStringLiteral("SELECT COUNT(*) FROM pg_locks WHERE locktype = 'advisory' AND NOT granted "
                                     "AND classid = 0 AND objid = %1 AND objsubid = 1")
                          .arg(halt))
                      == 0)
            QThread::msleep(20);
        if (fall.toeten) {
            kind.kill();
            kind.waitForFinished(10000);
            if (postgres)
                sql(QStringLiteral("SELECT pg_advisory_unlock(%1)").arg(halt));
            EXPECT_EQ(bestand({1, 2, 3}), vorher) << "the killed delete leaves the range whole";
            // Nothing of it holds the range: this workstation deletes it.
            ModalForms formulare;
            nummernAntworten(formulare, QStringLiteral("1"), QStringLiteral("3"));
            RecordingDialogs dialoge;
            regie->Loeschen();
            EXPECT_TRUE(dialoge.messages.isEmpty()) << dialoge.messages.join(u'|').toStdString();
        } else {
            QString verweigert;
            try {
                std::unique_ptr<db::Table> fremd = fremderBeleg(anderer, art->tabellen.positionen, 7);
                const QString getippt = tippen(*fremd);
                // SQLite's post waits for the delete's end, PostgreSQL's does not.
                if (postgres) {
                    fremd->post();
                    sql(QStringLiteral("SELECT pg_advisory_unlock(%1)").arg(halt));
                } else {
                    QFile(weiter).open(QIODevice::WriteOnly);
                    fremd->post();
                }
                EXPECT_EQ(getipptGespeichert(7, getippt), 1);
            } catch (const db::DatabaseError &fehler) {
                verweigert = fehler.message();
                QFile(weiter).open(QIODevice::WriteOnly);
                if (postgres)
                    sql(QStringLiteral("SELECT pg_advisory_unlock(%1)").arg(halt));
            }
            EXPECT_EQ(verweigert.toStdString(), "") << "the post outside the range was refused";
            EXPECT_TRUE(kind.waitForFinished(30000));
            const QByteArray ausgabe = kind.readAllStandardOutput();
            EXPECT_TRUE(ausgabe.contains("fertig:\n")) << ausgabe.toStdString();
        }
        for (qint64 nummer : {1, 2, 3}) {
            EXPECT_FALSE(daten->vorhanden(nummer)) << nummer;
            EXPECT_EQ(daten->zeilen(nummer), 0) << nummer;
        }
        EXPECT_TRUE(daten->vorhanden(7));
    }
}

INSTANTIATE_TEST_SUITE_P(Familien, Belegsperre,
                         testing::Combine(testing::ValuesIn(vertragsfamilien),
                                          testing::Values(Speicher::SQLite, Speicher::PostgreSQL)),
                         fallName);

} // namespace
