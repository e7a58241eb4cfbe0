// What a register's opening writes for itself (the master record, the line
// counts it keeps in the headers) it writes where it can at once. On a
// connection that may only read, and beside another workstation holding the
// tables against writes (a reader of a store in SQLite's rollback journal,
// a lock on the server), every register the main window opens opens at
// once, shows its documents as stored, says no more than it says anyway and
// writes nothing; the next opening that can writes it.

#include "AlleRegister.h"

#include "support/TabellenGehalten.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace registeroeffnung {

using namespace Qt::StringLiterals;

constexpr qint64 master = Belegart::MasterFormularNr;

class Registeroeffnung : public SpeicherTest<Programmspeicher>
{
protected:
    QString tabelle(const QString &name) { return daten->datenbank.quote(daten->datenbank.storeTableName(name)); }
    QString feld(const QString &tabelle, int nummer)
    {
        return daten->datenbank.quote(daten->datenbank.tableDef(tabelle).fields.value(nummer).name);
    }

    // What the opening would write: no master record, and document 2 whose
    // stored line count is not the number of its lines (none).
    void zuSchreiben(const Belegart &art)
    {
        db::Database &datenbank = daten->datenbank;
        for (const QString &name : QStringList{art.tabellen.kopf} + art.zeilentabellen())
            datenbank.execute(u"DELETE FROM %1"_s.arg(tabelle(name)));
        datenbank.execute(u"INSERT INTO %1 (%2) VALUES (2)"_s.arg(tabelle(art.tabellen.kopf), feld(art.tabellen.kopf, 0)));
        if (gezaehlt(art))
            datenbank.execute(u"UPDATE %1 SET %2 = 7"_s.arg(tabelle(art.tabellen.kopf),
                                                             datenbank.quote(art.tabellen.positionsanzahl)));
    }

    static bool gezaehlt(const Belegart &art)
    {
        return art.regie.anzahlenBeimOeffnen && !art.tabellen.positionen.isEmpty()
            && !art.tabellen.positionsanzahl.isEmpty();
    }

    // The master record's rows and document 2's stored count.
    QString gespeichert(const Belegart &art)
    {
        db::Database &datenbank = daten->datenbank;
        const QString kopf = tabelle(art.tabellen.kopf);
        const QString nummer = feld(art.tabellen.kopf, 0);
        QString text = u"master %1"_s.arg(
            db::Query::scalar(datenbank, u"SELECT COUNT(*) FROM %1 WHERE %2 = ?"_s.arg(kopf, nummer), {master}).toInt());
        if (gezaehlt(art))
            text += u", count %1"_s.arg(db::Query::scalar(datenbank, u"SELECT %1 FROM %2 WHERE %3 = 2"_s.arg(
                                                                         datenbank.quote(art.tabellen.positionsanzahl),
                                                                         kopf, nummer))
                                            .toString()
                                            .trimmed());
        return text;
    }

    struct Oeffnung
    {
        std::unique_ptr<TfrmRegie> regie;
        QStringList meldungen;
        qint64 dauer = 0;
        bool belegGezeigt = false;
    };

    Oeffnung oeffnen(const Registerart &art)
    {
        Oeffnung oeffnung;
        RecordingDialogs dialoge;
        QElapsedTimer uhr;
        uhr.start();
        EXPECT_NO_THROW({
            oeffnung.regie = std::make_unique<TfrmRegie>(art.art(), daten->datenbank);
            oeffnung.regie->show();
            oeffnung.dauer = uhr.elapsed();
            oeffnung.belegGezeigt = oeffnung.regie->kopf().findKey({2});
        });
        // Refused, it took as long as it took to refuse.
        if (!oeffnung.regie)
            oeffnung.dauer = uhr.elapsed();
        oeffnung.meldungen = dialoge.messages;
        return oeffnung;
    }
};

TEST_P(Registeroeffnung, WritesOnlyWhatItCanAtOnceAndOpensForReadingWhateverItMayWrite)
{
    const bool postgres = GetParam() == Speicher::PostgreSQL;
    db::Database &datenbank = daten->datenbank;
    std::optional<TabellenGehalten> anderer;
    struct Weg
    {
        const char *name;
        std::function<void(const Belegart &)> halten;
        std::function<void()> freigeben;
    };
    const QList<Weg> wege{
        {"a connection that may only read",
         [&](const Belegart &) {
             datenbank.execute(postgres ? u"SET default_transaction_read_only = on"_s : u"PRAGMA query_only = 1"_s);
         },
         [&] { datenbank.execute(postgres ? u"SET default_transaction_read_only = off"_s : u"PRAGMA query_only = 0"_s); }},
        // As a reader in SQLite's rollback journal, or an index being built,
        // holds them.
        {"another workstation holds the tables against writes",
         [&](const Belegart &art) { anderer.emplace(datenbank, QStringList{art.tabellen.kopf} + art.zeilentabellen()); },
         [&] { anderer.reset(); }},
    };
    for (const Registerart &art : alleRegister()) {
        SCOPED_TRACE(art.name);
        for (const Weg &weg : wege) {
            SCOPED_TRACE(weg.name);
            zuSchreiben(art.art());
            const QString vorher = gespeichert(art.art());
            weg.halten(art.art());
            if (HasFatalFailure())
                return;
            Oeffnung gehalten = oeffnen(art);
            weg.freigeben();
            EXPECT_LT(gehalten.dauer, 2000) << "waited for the other workstation";
            EXPECT_TRUE(gehalten.belegGezeigt);
            EXPECT_EQ(gespeichert(art.art()), vorher);
            // "&Neu" in the register opened meanwhile makes the master record
            // it copies.
            if (gehalten.regie) {
                RecordingDialogs dialoge;
                EXPECT_NO_THROW(gehalten.regie->regie().neuerBeleg(3));
                EXPECT_TRUE(gehalten.regie->regie().vorhanden(3));
                EXPECT_EQ(dialoge.messages, QStringList());
                gehalten.regie->setModalResult(ui::ModalResult::Cancel);
                gehalten.regie.reset();
            }

            Oeffnung frei = oeffnen(art);
            frei.regie.reset();
            EXPECT_EQ(gehalten.meldungen, frei.meldungen);
            EXPECT_TRUE(frei.belegGezeigt);
            const QString geschrieben = gespeichert(art.art());
            EXPECT_EQ(geschrieben.startsWith(u"master 1"_s), !art.art().regie.ohneMaster) << geschrieben.toStdString();
            if (gezaehlt(art.art())) {
                EXPECT_TRUE(geschrieben.endsWith(u"count 0"_s)) << geschrieben.toStdString();
            }
        }
    }
}

SPEICHER_TESTS(Registeroeffnung);

} // namespace registeroeffnung
