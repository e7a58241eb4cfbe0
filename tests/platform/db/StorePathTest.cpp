// What happens to the store file's path and bytes under the running program:
// a path that does not answer for a moment refuses a write only for that
// moment; a file cut short or overwritten in place is a store lost, and
// nothing is written after.
#include "StoreFixture.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/PostGroup.h"
#include "platform/db/Query.h"
#include "support/OrdnerOhneRecht.h"

#include <QDir>
#include <QFile>

#include <functional>
#include <unistd.h>

using namespace db;

namespace {

const QString gespeichert = QStringLiteral("Neu");

QString belegName(Database &store, int nr)
{
    return Query::scalar(store, QStringLiteral("SELECT \"Name\" FROM \"Belege\" WHERE \"BelegNr\" = ?"), {nr}).toString();
}

// The store with documents 1 to 200 in its file, the WAL empty.
void belegeAnlegen(Database &store)
{
    store.createTable(belegeDef());
    store.execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200) "
                                 "INSERT INTO \"Belege\" (\"BelegNr\", \"Name\") SELECT i, 'Alt' FROM n"));
    Query::scalar(store, QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
}

QByteArray inhalt(const QString &file)
{
    QFile datei(file);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray("(fehlt)");
}

} // namespace

// The data folder's rights taken away for a moment (a share reconnecting):
// the write is refused in German for the moment, the record keeps what was
// typed, and the same write is stored once the folder answers again, on the
// same connection. Whichever way the write goes.
TEST(StorePath, AFolderThatDoesNotAnswerRefusesForTheMomentAndStoresOnceItAnswers)
{
    struct Fall
    {
        const char *name;
        // Stores document 1 with the name typed; the rights are taken
        // where `ohneRecht` is called.
        std::function<void(Database &, Table &, const std::function<void()> &ohneRecht)> schreiben;
    };
    const auto tippen = [](Table &belege) {
        ASSERT_TRUE(belege.findKey({1}));
        belege.edit();
        belege.fieldByName(QStringLiteral("Name")).setAsString(gespeichert);
    };
    const Fall faelle[] = {
        {"a post",
         [&](Database &, Table &belege, const std::function<void()> &ohneRecht) {
             if (belege.state() == DatasetState::Browse)
                 tippen(belege);
             ohneRecht();
             belege.post();
         }},
        {"a write group's commit",
         [&](Database &, Table &belege, const std::function<void()> &ohneRecht) {
             if (belege.state() == DatasetState::Browse)
                 tippen(belege);
             PostGroup gruppe;
             belege.post();
             ohneRecht();
             gruppe.commit();
         }},
        {"a transaction begun",
         [&](Database &store, Table &belege, const std::function<void()> &ohneRecht) {
             if (belege.state() == DatasetState::Browse)
                 tippen(belege);
             ohneRecht();
             Transaction transaktion(store);
             transaktion.beginNow();
             belege.post();
             transaktion.commit();
         }},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        TempFolder folder;
        Database store(QStringLiteral("Testdaten"));
        store.setPath(folder.path());
        store.open();
        belegeAnlegen(store);
        Table belege(store, QStringLiteral("Belege"));
        belege.open();

        std::optional<OrdnerOhneRecht> ohneRecht;
        const auto nehmen = [&] {
            ohneRecht.emplace(folder.path());
            if (!ohneRecht->gilt())
                throw std::runtime_error("the folder's rights cannot be taken here");
        };
        try {
            fall.schreiben(store, belege, nehmen);
            ADD_FAILURE() << "stored while the folder did not answer";
        } catch (const RefusedForNowError &error) {
            EXPECT_EQ(error.message(),
                      QStringLiteral("Die Datenbankdatei %1 ist gerade nicht erreichbar (Zugriff verweigert). "
                                     "Die Änderung wurde nicht gespeichert.")
                          .arg(QDir::toNativeSeparators(store.storeFilePath())));
        } catch (const std::exception &error) {
            ADD_FAILURE() << error.what();
        }
        ohneRecht.reset();
        EXPECT_FALSE(store.inTransaction());
        EXPECT_EQ(belege.state(), DatasetState::Edit);
        EXPECT_EQ(belege.fieldByName(QStringLiteral("Name")).asString(), gespeichert);
        EXPECT_EQ(belegName(store, 1), QStringLiteral("Alt"));

        fall.schreiben(store, belege, [] {});
        EXPECT_EQ(belege.state(), DatasetState::Browse);
        EXPECT_EQ(belegName(store, 1), gespeichert);
    }
}

// The store file emptied, cut short or overwritten in place while the
// program has it open: a read ends in the lost store's message or reads
// what was there, never ends the program; every write is refused as a
// store lost; nothing reaches the file or its WAL after, the closing's
// checkpoint neither.
TEST(StorePath, AFileCutShortOrOverwrittenInPlaceIsALostStoreAndNothingIsWrittenAfter)
{
    struct Fall
    {
        const char *name;
        std::function<void(const QString &file)> beschaedigen;
    };
    const Fall faelle[] = {
        {"emptied", [](const QString &file) { ASSERT_EQ(::truncate(QFile::encodeName(file).constData(), 0), 0); }},
        {"cut short",
         [](const QString &file) {
             ASSERT_EQ(::truncate(QFile::encodeName(file).constData(), QFileInfo(file).size() / 2 + 100), 0);
         }},
        {"overwritten in place",
         [](const QString &file) {
             QFile datei(file);
             ASSERT_TRUE(datei.open(QIODevice::ReadWrite));
             datei.write(QByteArray(4096, 'x'));
         }},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        TempFolder folder;
        auto store = std::make_unique<Database>(QStringLiteral("Testdaten"));
        store->setPath(folder.path());
        store->open();
        belegeAnlegen(*store);
        const QString file = store->storeFilePath();
        const QString wal = file + QStringLiteral("-wal");
        Table belege(*store, QStringLiteral("Belege"));
        belege.open();
        ASSERT_TRUE(belege.findKey({1}));
        // Another workstation's write: the pages read next come from the
        // file again.
        {
            Database andere(QStringLiteral("Testdaten"));
            andere.setPath(folder.path());
            andere.open();
            andere.execute(QStringLiteral("UPDATE \"Belege\" SET \"Name\" = 'Anders' WHERE \"BelegNr\" = 200"));
            Query::scalar(andere, QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        }

        ASSERT_NO_FATAL_FAILURE(fall.beschaedigen(file));
        const QByteArray datei = inhalt(file);
        const QByteArray walVorher = inhalt(wal);
        const QString verloren =
            QStringLiteral("Die Datenbankdatei %1 wurde gekürzt oder überschrieben, während das Programm lief. "
                           "Die Änderung wurde nicht gespeichert. Bitte das Programm beenden und neu starten.")
                .arg(QDir::toNativeSeparators(file));
        const auto verlorenGesagt = [&](const std::function<void()> &tun) {
            try {
                tun();
                ADD_FAILURE() << "no failure";
            } catch (const StoreLostError &error) {
                EXPECT_EQ(error.message(), verloren);
            } catch (const std::exception &error) {
                ADD_FAILURE() << error.what();
            }
        };
        // A read says the loss or reads what it can.
        try {
            for (int nr = 1; nr <= 200; nr += 7)
                belegName(*store, nr);
            belege.refresh();
        } catch (const StoreLostError &error) {
            EXPECT_EQ(error.message(), verloren);
        } catch (const std::exception &error) {
            ADD_FAILURE() << error.what();
        }
        verlorenGesagt([&] {
            belege.cancel();
            belege.findKey({2});
            belege.edit();
            belege.fieldByName(QStringLiteral("Name")).setAsString(gespeichert);
            belege.post();
        });
        belege.cancel();
        verlorenGesagt([&] { store->execute(QStringLiteral("DELETE FROM \"Belege\"")); });
        verlorenGesagt([&] {
            Transaction transaktion(*store);
            transaktion.beginNow();
        });
        belege.close();
        store.reset();
        EXPECT_TRUE(inhalt(file) == datei) << "the file was written";
        EXPECT_TRUE(inhalt(wal) == walVorher) << "the WAL was written";
    }
}
