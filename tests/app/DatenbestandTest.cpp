// A data store of an older version opened by this one: text fields it keeps
// narrower than this version declares are widened, every value kept.

#include "AlleRegister.h"
#include "common/Programmordner.h"
#include "support/Eingabehilfen.h"
#include "support/ScriptedDialogs.h"

#include "atlas/Tabelle_AtlasKopf.h"
#include "common/dienste/Datenbestand.h"
#include "common/dienste/Tabelle_S_FelderJust.h"
#include "common/dienste/Tabelle_S_PARAME.h"
#include "masterdata/Kunden.h"
#include "masterdata/Tabelle_S_KUNDEN.h"
#include "orders/Tabelle_TEXTE.h"
#include "platform/db/Query.h"
#include "platform/db/Schema.h"
#include "platform/db/Table.h"
#include "platform/ui/DataControls.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QUrl>
#include <sqlite3.h>

#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <latch>
#include <mutex>
#include <thread>

namespace datenbestand {

using namespace Qt::StringLiterals;

class Datenbestand : public SpeicherTest<Programmspeicher>
{
protected:
    // The table again as an older version made it: these text fields
    // `breite` characters wide, with one row of these values.
    void altAnlegen(db::TableDef tabelle, const QStringList &felder, int breite,
                    const QList<std::pair<QString, QVariant>> &zeile)
    {
        for (db::FieldDef &feld : tabelle.fields) {
            if (felder.contains(feld.name))
                feld.size = breite;
        }
        daten->datenbank.dropTable(tabelle.name);
        daten->datenbank.createTable(tabelle);
        daten->zeileEinfuegen(tabelle.name, zeile);
    }
    int breite(const QString &tabelle, const QString &feld)
    {
        const db::TableDef def = daten->datenbank.tableDef(tabelle);
        return def.fields.value(def.fieldIndex(feld)).size;
    }
    QString wert(const QString &sql) { return db::Query::scalar(daten->datenbank, sql).toString().trimmed(); }

    // Two workstations open the store one after the other (its connections
    // are named in turn), then take the step at once: what each said.
    std::array<QString, 2> zweiArbeitsplaetze(const std::function<void(db::Database &)> &schritt)
    {
        std::array<QString, 2> fehler;
        std::mutex oeffnen;
        std::latch zugleich(2);
        const auto arbeitsplatz = [&](int nummer) {
            const auto merken = [&](const std::function<void()> &tun) {
                try {
                    tun();
                } catch (const db::DatabaseError &error) {
                    fehler[nummer] = error.message();
                }
            };
            db::Database datenbank(u"Z_Tavero"_s);
            merken([&] {
                const std::lock_guard eins(oeffnen);
                datenbank.setPath(daten->datenbank.path());
                datenbank.open();
            });
            zugleich.arrive_and_wait();
            if (fehler[nummer].isEmpty())
                merken([&] { schritt(datenbank); });
        };
        std::thread erster(arbeitsplatz, 0);
        std::thread zweiter(arbeitsplatz, 1);
        erster.join();
        zweiter.join();
        return fehler;
    }
};

// The customer's TIN kept in 15 characters and the ATLAS partner's in 7 (an
// EORI number has 17) hold 17 once the store is opened, the TINs stored
// kept; the customer's card and the declaration's "Dez.-KP:" box take a
// whole EORI number, and the customer's arrives whole in an ATLAS party.
TEST_P(Datenbestand, AnOlderStoreTakesWholeEoriNumbers)
{
    const QString eori = u"DE123456789012345"_s;
    ScriptedDialogs dialoge;
    altAnlegen(Tabelle_S_KUNDEN(), {u"TIN"_s}, 15,
               {{u"nummer"_s, 1}, {u"name1"_s, u"Muster AG"_s}, {u"TIN"_s, u"DE1234567890123"_s}});
    altAnlegen(Tabelle_AtlasKopf(), {u"Partner_TIN"_s, u"VER_TIN"_s, u"SUB_TIN"_s}, 7,
               {{u"BelegNr"_s, 1}, {u"Partner_TIN"_s, u"1234567"_s}, {u"EMP_Name"_s, u"Kunde"_s}});

    DatenbestandAnpassen(daten->datenbank);
    EXPECT_EQ(breite(u"S_KUNDEN"_s, u"TIN"_s), 17);
    for (const QString &feld : {u"Partner_TIN"_s, u"VER_TIN"_s, u"SUB_TIN"_s})
        EXPECT_EQ(breite(u"AtlasKopf"_s, feld), 17) << feld.toStdString();
    EXPECT_EQ(wert(u"SELECT \"TIN\" FROM \"S_KUNDEN\" WHERE \"nummer\" = 1"_s), u"DE1234567890123"_s);
    EXPECT_EQ(wert(u"SELECT \"name1\" FROM \"S_KUNDEN\" WHERE \"nummer\" = 1"_s), u"Muster AG"_s);
    EXPECT_EQ(wert(u"SELECT \"Partner_TIN\" FROM \"AtlasKopf\" WHERE \"BelegNr\" = 1"_s), u"1234567"_s);
    EXPECT_EQ(wert(u"SELECT \"EMP_Name\" FROM \"AtlasKopf\" WHERE \"BelegNr\" = 1"_s), u"Kunde"_s);

    {
        TfrmKunden kunden;
        eingabeZeigen(kunden);
        ui::DataEdit *tin = nullptr;
        for (ui::DataEdit *edit : kunden.findChildren<ui::DataEdit *>())
            tin = edit->dataField() == u"TIN"_s ? edit : tin;
        ASSERT_NE(tin, nullptr);
        EXPECT_EQ(tin->maxLength(), 17);
        kunden.Table1->edit();
        kunden.Table1->fieldByName(u"TIN"_s).setAsString(eori);
        kunden.Table1->post();
    }
    EXPECT_EQ(wert(u"SELECT \"TIN\" FROM \"S_KUNDEN\" WHERE \"nummer\" = 1"_s), eori);
    TKundenAdresse adresse;
    ASSERT_TRUE(TfrmKunden::KundeNachTIN(eori, adresse));
    EXPECT_EQ(adresse.TIN, eori);

    Programmordner ordner;
    TfrmRegieAtlas regie(daten->datenbank);
    auto form = eingabeOeffnen(regie, 1, u"BelegNr: 1"_s);
    QLineEdit *partner = steuerelementVon(*form, "DBEditPartner_TIN");
    ASSERT_NE(partner, nullptr);
    EXPECT_EQ(partner->maxLength(), 17);
    regie.kopf().edit();
    regie.kopf().fieldByName(u"Partner_TIN"_s).setAsString(eori);
    regie.kopf().post();
    EXPECT_EQ(wert(u"SELECT \"Partner_TIN\" FROM \"AtlasKopf\" WHERE \"BelegNr\" = 1"_s), eori);
    dialoge.answerMessage(u"nicht alle Mussfelder"_s, ui::ModalResult::Yes);
    form->setModalResult(ui::ModalResult::Cancel);
    EXPECT_FALSE(form->isVisible());
}

// A row of the table with a value in every field it takes one for: text as
// wide as the field, the key field's included.
QList<std::pair<QString, QVariant>> eineZeile(const db::TableDef &tabelle)
{
    QList<std::pair<QString, QVariant>> zeile;
    for (const db::FieldDef &feld : tabelle.fields) {
        switch (feld.type) {
        case db::FieldType::Alpha:
            zeile.append({feld.name, QString(feld.size > 0 ? feld.size : 255, u'x')});
            break;
        case db::FieldType::Memo:
            zeile.append({feld.name, u"Notiz"_s});
            break;
        case db::FieldType::Number:
        case db::FieldType::Money:
        case db::FieldType::BCD:
            zeile.append({feld.name, 12.5});
            break;
        case db::FieldType::Short:
        case db::FieldType::Long:
        case db::FieldType::AutoInc:
            zeile.append({feld.name, 7});
            break;
        case db::FieldType::Logical:
            zeile.append({feld.name, true});
            break;
        case db::FieldType::Date:
            zeile.append({feld.name, QDate(2024, 1, 31)});
            break;
        default:
            break;
        }
    }
    return zeile;
}

// Two workstations start on an older store at the same moment, every text
// field of every table a character narrower than declared: both start, each
// table is widened by one of them or left for the next opening, every value
// is kept, and the next opening widens what was left.
TEST_P(Datenbestand, TwoWorkstationsOpeningAnOlderStoreAtOnceBothStart)
{
    const QList<db::TableDef> tabellen = db::Schema::tablesOf(u"Z_Tavero"_s);
    const auto inhalt = [&] {
        QStringList text;
        for (const db::TableDef &tabelle : tabellen) {
            db::Query abfrage(daten->datenbank, u"SELECT * FROM "_s + daten->datenbank.quote(tabelle.name));
            for (abfrage.open(); !abfrage.eof(); abfrage.next()) {
                for (const db::FieldDef &feld : tabelle.fields)
                    text << tabelle.name + u'.' + feld.name + u'=' + abfrage.value(feld.name).toString();
            }
        }
        return text;
    };
    for (int runde = 1; runde <= 2; ++runde) {
        SCOPED_TRACE(runde);
        for (const db::TableDef &tabelle : tabellen) {
            daten->datenbank.dropTable(tabelle.name);
            db::TableDef alt = tabelle;
            for (db::FieldDef &feld : alt.fields) {
                if (feld.type == db::FieldType::Alpha && feld.size > 1)
                    feld.size -= 1;
            }
            daten->datenbank.createTable(alt);
            daten->zeileEinfuegen(alt.name, eineZeile(alt));
        }
        daten->datenbank.forgetLayouts();
        const QStringList vorher = inhalt();

        const std::array<QString, 2> fehler = zweiArbeitsplaetze([](db::Database &datenbank) { DatenbestandAnpassen(datenbank); });
        EXPECT_EQ(fehler[0].toStdString(), "");
        EXPECT_EQ(fehler[1].toStdString(), "");

        daten->datenbank.forgetLayouts();
        EXPECT_EQ(inhalt(), vorher);
        DatenbestandAnpassen(daten->datenbank);
        daten->datenbank.forgetLayouts();
        for (const db::TableDef &tabelle : tabellen) {
            ASSERT_TRUE(daten->datenbank.tableExists(tabelle.name)) << tabelle.name.toStdString();
            for (const db::FieldDef &feld : tabelle.fields) {
                if (feld.type == db::FieldType::Alpha)
                    EXPECT_EQ(breite(tabelle.name, feld.name), feld.size > 0 ? feld.size : 255)
                        << (tabelle.name + u'.' + feld.name).toStdString();
            }
        }
        EXPECT_EQ(inhalt(), vorher);
        EXPECT_EQ(daten->datenbank.tableNames().filter(u"_razazu_alt"_s), QStringList());
    }
}

// The rows of the field offsets, each as "name: field=value ..." with the
// fields that hold anything but 0, in the order of their names.
QStringList versatzzeilen(db::Database &datenbank)
{
    QStringList zeilen;
    db::Query abfrage(datenbank, u"SELECT * FROM \"S_FelderJust\" ORDER BY \"Name\""_s);
    for (abfrage.open(); !abfrage.eof(); abfrage.next()) {
        QString zeile = abfrage.value(u"Name"_s).toString().trimmed() + u':';
        for (const db::FieldDef &feld : Tabelle_S_FelderJust().fields.mid(1)) {
            const QVariant wert = abfrage.value(feld.name);
            if (wert.isNull() || wert.toInt() != 0)
                zeile += u' ' + feld.name + u'=' + (wert.isNull() ? u"leer"_s : wert.toString());
        }
        zeilen << zeile;
    }
    return zeilen;
}

// A store opened without the rows of the field offsets gets the missing
// ones, every offset 0, and a store without the table gets it with them;
// a row there keeps its offsets, a row of another form stays, and a store
// that has both is not written.
TEST_P(Datenbestand, AStoreWithoutTheFieldOffsetRowsGetsThemAndKeepsItsOwn)
{
    // A row of that form, every offset 0 but the two fields given, 15 and -4.
    const auto zeile = [this](const QString &name, const QString &x, const QString &y) {
        QStringList felder{u"\"Name\""_s};
        QVariantList werte{name};
        for (const db::FieldDef &feld : Tabelle_S_FelderJust().fields.mid(1)) {
            felder << daten->datenbank.quote(feld.name);
            werte << (feld.name == x ? 15 : feld.name == y ? -4 : 0);
        }
        daten->datenbank.execute(u"INSERT INTO \"S_FelderJust\" (%1) VALUES (?%2)"_s.arg(
                                     felder.join(u", "_s), u", ?"_s.repeated(int(felder.size()) - 1)),
                                 werte);
    };
    struct Fall
    {
        const char *name;
        std::function<void()> vorher;
        bool geschrieben;
        QStringList nachher;
    };
    const Fall faelle[] = {
        {"none", [] {}, true, {u"IMO:"_s, u"SHIPPERS DECLARATION:"_s}},
        {"no table", [this] { daten->datenbank.dropTable(u"S_FelderJust"_s); }, true,
         {u"IMO:"_s, u"SHIPPERS DECLARATION:"_s}},
        {"the IMO's with offsets, and another form's",
         [&] {
             zeile(u"CMR"_s, u"Feld1x"_s, u"Feld1y"_s);
             zeile(u"IMO"_s, u"Feld3x"_s, u"Feld25y"_s);
         },
         true, {u"CMR: Feld1x=15 Feld1y=-4"_s, u"IMO: Feld3x=15 Feld25y=-4"_s, u"SHIPPERS DECLARATION:"_s}},
        {"both", [&] {
             zeile(u"SHIPPERS DECLARATION"_s, u"Feld3x"_s, u"Feld25y"_s);
             zeile(u"IMO"_s, u"Feld3x"_s, u"Feld25y"_s);
         },
         false, {u"IMO: Feld3x=15 Feld25y=-4"_s, u"SHIPPERS DECLARATION: Feld3x=15 Feld25y=-4"_s}},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        if (!daten->datenbank.tableExists(u"S_FelderJust"_s))
            daten->datenbank.createTable(Tabelle_S_FelderJust());
        daten->datenbank.execute(u"DELETE FROM \"S_FelderJust\""_s);
        fall.vorher();
        EXPECT_EQ(S_FelderJust_ZeilenSicherstellen(daten->datenbank), fall.geschrieben);
        EXPECT_EQ(versatzzeilen(daten->datenbank).join(u'|').toStdString(), fall.nachher.join(u'|').toStdString());
    }
}

// Two workstations open a store without the rows at the same moment, with
// the table and without it: both open, and each row is there once.
TEST_P(Datenbestand, TwoWorkstationsAddingTheFieldOffsetRowsAtOnceWriteEachOnce)
{
    for (const bool tabelle : {true, false}) {
        SCOPED_TRACE(tabelle ? "with the table" : "without the table");
        if (daten->datenbank.tableExists(u"S_FelderJust"_s))
            daten->datenbank.dropTable(u"S_FelderJust"_s);
        if (tabelle)
            daten->datenbank.createTable(Tabelle_S_FelderJust());
        daten->datenbank.forgetLayouts();
        const std::array<QString, 2> fehler =
            zweiArbeitsplaetze([](db::Database &datenbank) { S_FelderJust_ZeilenSicherstellen(datenbank); });
        EXPECT_EQ(fehler[0].toStdString(), "");
        EXPECT_EQ(fehler[1].toStdString(), "");
        daten->datenbank.forgetLayouts();
        EXPECT_EQ(versatzzeilen(daten->datenbank).join(u'|').toStdString(), "IMO:|SHIPPERS DECLARATION:");
    }
}

// The line table TEXTE again as the build before made it, without the row
// number, with its lines; its key fields take no value on SQLite.
void aelterAnlegen(db::Database &datenbank, const QList<QVariantList> &zeilen)
{
    const db::TableDef tabelle = Tabelle_TEXTE();
    QStringList spalten;
    for (const db::FieldDef &feld : tabelle.fields)
        spalten << datenbank.columnDefinition(feld);
    datenbank.dropTable(tabelle.name);
    datenbank.execute(u"CREATE TABLE \"TEXTE\" (%1, PRIMARY KEY (\"Belegnr\", \"Pos\"))"_s.arg(spalten.join(u", "_s)));
    for (const QVariantList &zeile : zeilen)
        datenbank.execute(u"INSERT INTO \"TEXTE\" (\"Belegnr\", \"Pos\", \"ken\") VALUES (?, ?, ?)"_s, zeile);
    datenbank.forgetLayouts();
}

// TEXTE as the store holds it, "Belegnr Pos ken" a line, in the order of ken.
QStringList texte(db::Database &datenbank)
{
    QStringList zeilen;
    db::Query abfrage(datenbank, u"SELECT \"Belegnr\", \"Pos\", \"ken\" FROM \"TEXTE\" ORDER BY \"ken\""_s);
    for (abfrage.open(); !abfrage.eof(); abfrage.next())
        zeilen << abfrage.value(0).toString() + u' ' + abfrage.value(1).toString() + u' '
                      + abfrage.value(2).toString().trimmed();
    return zeilen;
}

// A clerk's role on the server with every right on the rows of the store's
// tables, owning none of them unless `dazu` (statements on the role %1 in
// the schema %2) gives it one, and the store as he opens it.
class Sachbearbeiter
{
public:
    explicit Sachbearbeiter(Programmspeicher &daten, const QStringList &dazu = {})
        : daten_(daten), rolle_(daten.schema + u"_sb"_s)
    {
        for (const QString &sql :
             QStringList{u"CREATE ROLE %1 LOGIN"_s, u"GRANT USAGE ON SCHEMA %2 TO %1"_s,
                         u"GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA %2 TO %1"_s,
                         u"GRANT USAGE ON ALL SEQUENCES IN SCHEMA %2 TO %1"_s}
                 + dazu)
            daten_.datenbank.execute(sql.arg(rolle_, daten_.schema));
        QStringList zeilen = qEnvironmentVariable("RAZAZU_TEST_PG").split(u' ', Qt::SkipEmptyParts);
        zeilen.removeIf([](const QString &zeile) { return zeile.startsWith(u"user="_s); });
        zeilen << u"user="_s + rolle_ << u"schema="_s + daten_.schema;
        QFile datei(ordner_.file(u"Z_Tavero.pg"_s));
        datei.open(QIODevice::WriteOnly);
        datei.write(zeilen.join(u'\n').toUtf8());
        datei.close();
        datenbank.setPath(ordner_.path());
        datenbank.open();
    }
    ~Sachbearbeiter()
    {
        datenbank.close();
        for (const QString &sql : {u"REASSIGN OWNED BY %1 TO CURRENT_USER"_s, u"DROP OWNED BY %1"_s, u"DROP ROLE %1"_s}) {
            try {
                daten_.datenbank.execute(sql.arg(rolle_));
            } catch (const db::DatabaseError &) {
            }
        }
    }

    db::Database datenbank{u"Z_Tavero"_s};

private:
    Programmspeicher &daten_;
    QString rolle_;
    TempFolder ordner_;
};

// The start's steps (the layouts, the rows of the field offsets, the
// parameter record) on a store with an older line table that this start may
// not change, or whose change fails: none of them ends the start, every line
// stays as it was, the table works without its row number, and the first
// start that may gives it the number, every line kept. Where the store will
// refuse the change, it is not tried and no note of adapting shows.
TEST_P(Datenbestand, AnOlderLineTableTheStartMayNotChangeStaysAsItIsUntilAStartMay)
{
    const bool postgres = GetParam() == Speicher::PostgreSQL;
    db::Database &eigene = daten->datenbank;
    std::unique_ptr<Sachbearbeiter> sachbearbeiter;
    struct Fall
    {
        const char *name;
        bool sqlite;
        bool postgres;
        // The connection the start runs on, made so that it may not.
        std::function<db::Database &()> verbieten;
        std::function<void()> erlauben;
        // The change is tried, under the note of adapting.
        bool versucht;
    };
    const QList<Fall> faelle{
        {"a connection that may only read", true, true,
         [&]() -> db::Database & {
             eigene.execute(postgres ? u"SET default_transaction_read_only = on"_s : u"PRAGMA query_only = 1"_s);
             return eigene;
         },
         [&] { eigene.execute(postgres ? u"SET default_transaction_read_only = off"_s : u"PRAGMA query_only = 0"_s); },
         false},
        {"a store at its page limit", true, false,
         [&]() -> db::Database & {
             eigene.execute(u"VACUUM"_s);
             const int seiten = db::Query::scalar(eigene, u"PRAGMA page_count"_s).toInt();
             eigene.execute(u"PRAGMA max_page_count = %1"_s.arg(seiten));
             return eigene;
         },
         [&] { eigene.execute(u"PRAGMA max_page_count = 1073741823"_s); }, true},
        {"a role that does not own the tables", false, true,
         [&]() -> db::Database & {
             sachbearbeiter = std::make_unique<Sachbearbeiter>(*daten);
             return sachbearbeiter->datenbank;
         },
         [&] { sachbearbeiter.reset(); }, false},
        // The numbering waits for a backup's read of the table, longer than
        // the server gives the role's statements.
        {"a role whose statements the server stops after 300 ms", false, true,
         [&]() -> db::Database & {
             sachbearbeiter = std::make_unique<Sachbearbeiter>(
                 *daten, QStringList{u"ALTER ROLE %1 SET statement_timeout = '300ms'"_s,
                                     u"ALTER TABLE %2.\"TEXTE\" OWNER TO %1"_s, u"GRANT CREATE ON SCHEMA %2 TO %1"_s});
             eigene.beginTransaction();
             db::Query::scalar(eigene, u"SELECT COUNT(*) FROM \"TEXTE\""_s);
             return sachbearbeiter->datenbank;
         },
         [&] {
             eigene.rollback();
             sachbearbeiter.reset();
         },
         true},
        // A store another program wrote; PostgreSQL keeps no key without a value.
        {"a line whose key field is empty", true, false,
         [&]() -> db::Database & {
             eigene.execute(u"INSERT INTO \"TEXTE\" (\"Belegnr\", \"ken\") VALUES (1, 'ohne Pos')"_s);
             return eigene;
         },
         [&] { eigene.execute(u"UPDATE \"TEXTE\" SET \"Pos\" = 3 WHERE \"Pos\" IS NULL"_s); }, true},
    };
    for (const Fall &fall : faelle) {
        if (!(postgres ? fall.postgres : fall.sqlite))
            continue;
        SCOPED_TRACE(fall.name);
        eigene.execute(u"DELETE FROM \"S_FelderJust\""_s);
        eigene.execute(u"DELETE FROM \"S_PARAME\""_s);
        aelterAnlegen(eigene, {{1, 1, u"Kiste"_s}, {1, 2, u"Sack"_s}});
        db::Database &start = fall.verbieten();
        const QStringList vorher = texte(eigene);

        bool hinweis = false;
        EXPECT_NO_THROW({
            DatenbestandAnpassen(start, [&] { hinweis = true; });
            S_FelderJust_ZeilenSicherstellen(start);
            db::Table parameter(start, u"S_PARAME"_s);
            parameter.open();
            S_PARAME_SatzSicherstellen(parameter);
        });
        EXPECT_EQ(hinweis, fall.versucht);
        eigene.forgetLayouts();
        EXPECT_EQ(texte(eigene), vorher);
        EXPECT_FALSE(eigene.hasRowNumber(u"TEXTE"_s));
        EXPECT_EQ(eigene.tableNames().filter(u"_razazu_alt"_s), QStringList());
        {
            db::Table zeilen(start, u"TEXTE"_s);
            zeilen.setKeyMoves(true);
            zeilen.open();
            EXPECT_EQ(zeilen.recordCount(), vorher.size());
        }

        fall.erlauben();
        const QStringList nachher = texte(eigene);
        DatenbestandAnpassen(eigene);
        eigene.forgetLayouts();
        EXPECT_TRUE(eigene.hasRowNumber(u"TEXTE"_s));
        EXPECT_EQ(texte(eigene), nachher);
    }
}

// The first line tables declared for the store (a key of several fields,
// the last a number), made again as the build before made them, without
// the row number, each with two lines of one document.
QStringList aeltereZeilentabellen(db::Database &datenbank, int anzahl)
{
    QStringList namen;
    for (const db::TableDef &tabelle : db::Schema::tablesOf(u"Z_Tavero"_s)) {
        if (namen.size() == anzahl)
            break;
        if (tabelle.primaryKey.size() < 2)
            continue;
        const db::FieldDef &letztes = tabelle.fields[tabelle.fieldIndex(tabelle.primaryKey.last())];
        if (letztes.type != db::FieldType::Long && letztes.type != db::FieldType::Short)
            continue;
        QStringList spalten;
        for (const db::FieldDef &feld : tabelle.fields)
            spalten << datenbank.columnDefinition(feld);
        QStringList schluessel;
        for (const QString &feld : tabelle.primaryKey)
            schluessel << datenbank.quote(feld);
        datenbank.dropTable(tabelle.name);
        datenbank.execute(u"CREATE TABLE %1 (%2, PRIMARY KEY (%3))"_s.arg(datenbank.quote(tabelle.name),
                                                                          spalten.join(u", "_s), schluessel.join(u", "_s)));
        for (int zeile = 1; zeile <= 2; ++zeile) {
            QVariantList werte;
            for (const QString &feld : tabelle.primaryKey) {
                const bool text = tabelle.fields[tabelle.fieldIndex(feld)].type == db::FieldType::Alpha;
                const int wert = feld == tabelle.primaryKey.last() ? zeile : 1;
                werte << (text ? QVariant(QString::number(wert)) : QVariant(wert));
            }
            datenbank.execute(u"INSERT INTO %1 (%2) VALUES (?%3)"_s.arg(datenbank.quote(tabelle.name),
                                                                       schluessel.join(u", "_s),
                                                                       u", ?"_s.repeated(int(werte.size()) - 1)),
                              werte);
        }
        namen << tabelle.name;
    }
    datenbank.forgetLayouts();
    return namen;
}

// Every row of the tables as the store holds them, in the order of their keys.
QStringList zeilenInhalt(db::Database &datenbank, const QStringList &tabellen)
{
    QStringList text;
    for (const QString &name : tabellen) {
        const db::TableDef tabelle = *db::Schema::find(name);
        QStringList ordnung;
        for (const QString &feld : tabelle.primaryKey)
            ordnung << datenbank.quote(feld);
        db::Query abfrage(datenbank, u"SELECT * FROM %1 ORDER BY %2"_s.arg(datenbank.quote(name), ordnung.join(u", "_s)));
        for (abfrage.open(); !abfrage.eof(); abfrage.next()) {
            QString zeile = name;
            for (const db::FieldDef &feld : tabelle.fields)
                zeile += u' ' + abfrage.value(feld.name).toString();
            text << zeile;
        }
    }
    return text;
}

// Another workstation reading the store: SQLite in the rollback journal
// with a read transaction open, PostgreSQL a session holding each table as
// a reader (a backup) holds it.
class Leser
{
public:
    Leser(db::Database &eigene, const QStringList &tabellen)
    {
        if (eigene.backend() == db::Database::Backend::SQLite) {
            const QString datei = eigene.storeFilePath();
            eigene.close();
            sqlite3_open(QFile::encodeName(datei).constData(), &sqlite_);
            QString lesen = u"PRAGMA journal_mode = DELETE; BEGIN;"_s;
            for (const QString &tabelle : tabellen)
                lesen += u" SELECT COUNT(*) FROM \"%1\";"_s.arg(tabelle);
            haelt = sqlite3_exec(sqlite_, lesen.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
            eigene.open();
            haelt = haelt && db::Query::scalar(eigene, u"PRAGMA journal_mode"_s).toString() == u"delete"_s;
            return;
        }
        server_ = std::make_unique<db::Database>(u"Z_Tavero"_s);
        server_->setPath(eigene.path());
        server_->open();
        server_->beginTransaction();
        for (const QString &tabelle : tabellen)
            db::Query::scalar(*server_, u"SELECT COUNT(*) FROM "_s + server_->quote(tabelle));
        haelt = true;
    }
    ~Leser() { beenden(); }
    void beenden()
    {
        if (sqlite_)
            sqlite3_close(sqlite_);
        sqlite_ = nullptr;
        if (server_ && server_->inTransaction())
            server_->rollback();
        server_.reset();
    }

    bool haelt = false;

private:
    sqlite3 *sqlite_ = nullptr;
    std::unique_ptr<db::Database> server_;
};

// A third workstation reading a table again and again on a connection of
// its own while it lives: the longest wait of one read.
class Abfragen
{
public:
    Abfragen(const QString &ordner, const QString &tabelle)
    {
        std::latch bereit(1);
        faden_ = std::thread([this, ordner, tabelle, &bereit] {
            db::Database datenbank(u"Z_Tavero"_s);
            try {
                datenbank.setPath(ordner);
                datenbank.open();
            } catch (const db::DatabaseError &error) {
                fehler = error.message();
            }
            bereit.count_down();
            while (fehler.isEmpty() && !ende_) {
                QElapsedTimer uhr;
                uhr.start();
                try {
                    db::Query::scalar(datenbank, u"SELECT COUNT(*) FROM "_s + datenbank.quote(tabelle));
                } catch (const db::DatabaseError &error) {
                    fehler = error.message();
                }
                laengste = std::max(laengste.load(), uhr.elapsed());
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        });
        bereit.wait();
    }
    ~Abfragen() { beenden(); }
    void beenden()
    {
        ende_ = true;
        if (faden_.joinable())
            faden_.join();
    }

    std::atomic<qint64> laengste{0};
    QString fehler;

private:
    std::atomic<bool> ende_{false};
    std::thread faden_;
};

// An older store whose line tables another workstation reads: the start
// waits for none of them, nor makes a third workstation's read of one wait,
// and leaves them as they are, every line kept; the next start without the
// reader numbers them.
TEST_P(Datenbestand, AnOlderStoreAnotherWorkstationReadsStartsAtOnceAndIsNumberedLater)
{
    db::Database &eigene = daten->datenbank;
    const QStringList tabellen = aeltereZeilentabellen(eigene, 3);
    ASSERT_EQ(tabellen.size(), 3);
    const QStringList vorher = zeilenInhalt(eigene, tabellen);
    {
        Leser leser(eigene, tabellen);
        ASSERT_TRUE(leser.haelt);
        Abfragen abfragen(eigene.path(), tabellen.first());
        ASSERT_EQ(abfragen.fehler.toStdString(), "");
        QElapsedTimer uhr;
        uhr.start();
        bool hinweis = false;
        EXPECT_NO_THROW({
            DatenbestandAnpassen(eigene, [&] { hinweis = true; });
            S_FelderJust_ZeilenSicherstellen(eigene);
        });
        // Far below one wait for a lock, let alone one per table.
        EXPECT_LT(uhr.elapsed(), 3000);
        EXPECT_TRUE(hinweis);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        abfragen.beenden();
        EXPECT_EQ(abfragen.fehler.toStdString(), "");
        EXPECT_LT(abfragen.laengste.load(), 1000);
        eigene.forgetLayouts();
        for (const QString &tabelle : tabellen)
            EXPECT_FALSE(eigene.hasRowNumber(tabelle)) << tabelle.toStdString();
        EXPECT_EQ(zeilenInhalt(eigene, tabellen), vorher);
        EXPECT_EQ(eigene.tableNames().filter(u"_razazu_alt"_s), QStringList());
    }
    DatenbestandAnpassen(eigene);
    eigene.forgetLayouts();
    for (const QString &tabelle : tabellen)
        EXPECT_TRUE(eigene.hasRowNumber(tabelle)) << tabelle.toStdString();
    EXPECT_EQ(zeilenInhalt(eigene, tabellen), vorher);
}

// A SQLite store with a page of an older line table damaged, as a bad
// sector leaves it: the numbering meets it, or the opening's rebuild of
// the indexes does. It is said naming the file, and nothing more is
// written: the file keeps its size, the other older table its lines and
// its layout.
TEST_P(Datenbestand, ADamagedStoreIsSaidNamingTheFileAndNothingMoreIsWritten)
{
    if (GetParam() != Speicher::SQLite)
        GTEST_SKIP() << "a page of the store's own file";
    db::Database &eigene = daten->datenbank;
    for (const bool indexe : {false, true}) {
        SCOPED_TRACE(indexe ? "the rebuild of the indexes" : "the numbering");
        if (!eigene.isOpen())
            eigene.open();
        const QStringList tabellen = aeltereZeilentabellen(eigene, 2);
        ASSERT_EQ(tabellen.size(), 2);
        const QStringList andere = zeilenInhalt(eigene, tabellen.mid(1));
        const QString beschaedigt = eigene.quote(tabellen.first());
        // An index the rebuild makes anew from the table's rows.
        if (indexe)
            eigene.execute(u"CREATE INDEX \"alt_ohne_Zeilennummer\" ON %1 (%2 COLLATE NOCASE)"_s.arg(
                beschaedigt, eigene.quote(db::Schema::find(tabellen.first())->primaryKey.first())));
        const int seite =
            db::Query::scalar(eigene, u"SELECT rootpage FROM sqlite_schema WHERE name = '%1'"_s.arg(tabellen.first())).toInt();
        const int seitengroesse = db::Query::scalar(eigene, u"PRAGMA page_size"_s).toInt();
        if (indexe)
            eigene.execute(u"PRAGMA user_version = 0"_s);
        const QString datei = eigene.storeFilePath();
        eigene.close();
        ASSERT_FALSE(QFile::exists(datei + u"-wal"_s));
        {
            QFile store(datei);
            ASSERT_TRUE(store.open(QIODevice::ReadWrite));
            store.seek(qint64(seite - 1) * seitengroesse);
            store.write(QByteArray(seitengroesse, '\xa5'));
        }
        const qint64 groesse = QFileInfo(datei).size();
        const QString gesagt = u"Die Datenbankdatei %1 ist beschädigt"_s.arg(QDir::toNativeSeparators(datei));
        try {
            eigene.open();
            DatenbestandAnpassen(eigene);
            ADD_FAILURE() << "the damage went unsaid";
        } catch (const db::DatabaseError &error) {
            EXPECT_TRUE(error.message().contains(gesagt)) << error.message().toStdString();
        }
        eigene.close();
        EXPECT_EQ(QFileInfo(datei).size(), groesse);
        db::Database danach(u"Z_Tavero"_s);
        danach.setPath(QFileInfo(datei).absolutePath());
        if (indexe)
            EXPECT_THROW(danach.open(), db::StoreUnavailableError);
        sqlite3 *lesen = nullptr;
        ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(datei).constData(), &lesen, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        sqlite3_stmt *spalte = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(lesen, u"SELECT razazu_rowid FROM \"%1\""_s.arg(tabellen[1]).toUtf8().constData(),
                                     -1, &spalte, nullptr),
                  SQLITE_ERROR)
            << "the other table numbered";
        sqlite3_finalize(spalte);
        sqlite3_close(lesen);
        if (!indexe) {
            danach.open();
            EXPECT_EQ(zeilenInhalt(danach, tabellen.mid(1)), andere);
            danach.close();
        }
        // A store whole again for the next row.
        QFile::remove(datei);
        eigene.open();
        eigene.createMissingTables();
    }
}

// What a SQLite store file is, read without a lock or a file of the
// store's own: its size, its bytes, its journal as its header says it, and
// every table's and index's layout.
QStringList dateistand(const QString &datei)
{
    QFile lesen(datei);
    if (!lesen.open(QIODevice::ReadOnly))
        return {u"not there"_s};
    const QByteArray inhalt = lesen.readAll();
    QStringList stand{QString::number(inhalt.size()),
                      QString::fromLatin1(QCryptographicHash::hash(inhalt, QCryptographicHash::Md5).toHex()),
                      inhalt.size() > 19 && inhalt[18] == 2 ? u"WAL"_s : u"rollback journal"_s};
    sqlite3 *store = nullptr;
    const QByteArray adresse = (QUrl::fromLocalFile(datei).toString(QUrl::FullyEncoded) + u"?immutable=1"_s).toUtf8();
    if (sqlite3_open_v2(adresse.constData(), &store, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) {
        sqlite3_stmt *schema = nullptr;
        sqlite3_prepare_v2(store, "SELECT type || ' ' || name || ' ' || IFNULL(sql, '') FROM sqlite_schema ORDER BY name",
                           -1, &schema, nullptr);
        while (schema && sqlite3_step(schema) == SQLITE_ROW)
            stand << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(schema, 0)));
        sqlite3_finalize(schema);
    }
    sqlite3_close(store);
    return stand;
}

// An older store damaged where the start would meet it late or never: the
// parameter table's only page (read after the login), a leaf page of the
// older line table the numbering reaches last, or that table's key index.
// In either journal, the start's steps on the store say the file is
// damaged, naming it, before anything is written: the file keeps its
// size, its bytes, its journal and every layout.
TEST_P(Datenbestand, DamageIsSaidBeforeTheStartWritesAnything)
{
    if (GetParam() != Speicher::SQLite)
        GTEST_SKIP() << "a page of the store's own file";
    db::Database &eigene = daten->datenbank;
    enum class Seite { Parameter, LetzteZeilentabelle, IhrSchluessel };
    const std::pair<Seite, const char *> seiten[] = {{Seite::Parameter, "the parameter table's page"},
                                                     {Seite::LetzteZeilentabelle, "the last line table's leaf page"},
                                                     {Seite::IhrSchluessel, "its key index's page"}};
    for (const bool wal : {false, true}) {
        for (const auto &[seite, name] : seiten) {
            SCOPED_TRACE(std::string(name) + (wal ? " in WAL" : " in a rollback journal"));
            if (!eigene.isOpen())
                eigene.open();
            const QStringList tabellen = aeltereZeilentabellen(eigene, 4);
            ASSERT_EQ(tabellen.size(), 4);
            const QString beschaedigt = seite == Seite::Parameter           ? u"S_PARAME"_s
                                        : seite == Seite::LetzteZeilentabelle ? tabellen.last()
                                                                              : u"sqlite_autoindex_%1_1"_s.arg(tabellen.last());
            const int seitennummer =
                db::Query::scalar(eigene, u"SELECT rootpage FROM sqlite_schema WHERE name = ?"_s, {beschaedigt}).toInt();
            ASSERT_GT(seitennummer, 1) << beschaedigt.toStdString();
            const int seitengroesse = db::Query::scalar(eigene, u"PRAGMA page_size"_s).toInt();
            const QString datei = eigene.storeFilePath();
            eigene.close();
            if (!wal) {
                sqlite3 *store = nullptr;
                ASSERT_EQ(sqlite3_open(QFile::encodeName(datei).constData(), &store), SQLITE_OK);
                sqlite3_exec(store, "PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr);
                sqlite3_close(store);
            }
            {
                QFile store(datei);
                ASSERT_TRUE(store.open(QIODevice::ReadWrite));
                store.seek(qint64(seitennummer - 1) * seitengroesse);
                store.write(QByteArray(seitengroesse, '\xa5'));
            }
            const QStringList vorher = dateistand(datei);
            ASSERT_EQ(vorher.value(2), wal ? u"WAL"_s : u"rollback journal"_s);
            const QString gesagt = u"Die Datenbankdatei %1 ist beschädigt"_s.arg(QDir::toNativeSeparators(datei));
            try {
                // The start's steps on the store, in the start's order.
                eigene.open();
                DatenbestandAnpassen(eigene, [] {});
                S_FelderJust_ZeilenSicherstellen(eigene);
                db::Table parameter(eigene, u"S_PARAME"_s);
                parameter.open();
                S_PARAME_SatzSicherstellen(parameter);
                ADD_FAILURE() << "the damage went unsaid";
            } catch (const db::DatabaseError &error) {
                EXPECT_TRUE(error.message().contains(gesagt)) << error.message().toStdString();
            }
            eigene.close();
            EXPECT_EQ(dateistand(datei), vorher);
            // A store whole again for the next row.
            QFile::remove(datei);
            eigene.open();
            eigene.createMissingTables();
        }
    }
}

// An older line table whose data file is gone from the server's folder (a
// disk that lost it): the numbering meets it, and the start says the table
// is damaged, naming it, instead of leaving it for later at every start.
TEST_P(Datenbestand, ATableWhoseDataFileIsGoneIsSaidAsDamageNamingIt)
{
    if (GetParam() != Speicher::PostgreSQL)
        GTEST_SKIP() << "a data file of the server";
    db::Database &eigene = daten->datenbank;
    aelterAnlegen(eigene, {{1, 1, u"Kiste"_s}, {1, 2, u"Sack"_s}});
    const QString datei = db::Query::scalar(eigene, u"SELECT current_setting('data_directory') || '/' || "
                                                    u"pg_relation_filepath('\"TEXTE\"')"_s)
                              .toString();
    if (!QFileInfo::exists(datei))
        GTEST_SKIP() << "the server's folder is not on this machine: " << datei.toStdString();
    const QString beiseite = datei + u".beiseite"_s;
    ASSERT_TRUE(QFile::rename(datei, beiseite));
    const auto zurueck = qScopeGuard([&] { QFile::rename(beiseite, datei); });
    // A connection of its own: the one that made the table has its file open.
    db::Database start(u"Z_Tavero"_s);
    start.setPath(eigene.path());
    start.open();
    try {
        DatenbestandAnpassen(start, [] {});
        ADD_FAILURE() << "left for later";
    } catch (const db::StoreDamagedError &error) {
        EXPECT_EQ(error.message(), u"Die Tabelle TEXTE der Datenbank Z_Tavero ist beschädigt."_s);
        EXPECT_TRUE(error.details().contains(u"could not open file"_s)) << error.details().toStdString();
    }
    start.close();
}

// The time a role's own settings give it to wait for a lock is kept where
// it is shorter than the program's; the program's holds otherwise.
TEST_P(Datenbestand, ARolesOwnShorterLockWaitIsKept)
{
    if (GetParam() != Speicher::PostgreSQL)
        GTEST_SKIP() << "a role's settings on the server";
    const std::pair<QString, QString> faelle[] = {
        {u"100ms"_s, u"100ms"_s}, {u"1min"_s, u"10s"_s}, {u"0"_s, u"10s"_s}};
    for (const auto &[rolle, gilt] : faelle) {
        SCOPED_TRACE(rolle.toStdString());
        Sachbearbeiter sachbearbeiter(*daten, {u"ALTER ROLE %1 SET lock_timeout = '%3'"_s.replace(u"%3"_s, rolle)});
        EXPECT_EQ(db::Query::scalar(sachbearbeiter.datenbank, u"SHOW lock_timeout"_s).toString(), gilt);
    }
}

SPEICHER_TESTS(Datenbestand);

} // namespace datenbestand
