// A master form whose store turns the write away for the moment (its disk
// full, its folder's rights taken away while a share reconnects): its close
// says so once in plain German, nothing in the error report; the form stays
// with the clerk's text, and the next close stores it.
#include "Formhilfen.h"
#include "Stammdatenbestand.h"

#include "masterdata/Zoll.h"

#include "support/Fehlerberichte.h"
#include "support/RecordingDialogs.h"
#include "support/SmallDisk.h"
#include "support/SpeicherWeigerung.h"

#include <QAction>

#include <optional>

namespace {

// Puts the data directory on a small file system of its own, so that a full disk can be produced
// without touching the machine's real one.
class StammformularWeigert : public Stammdatenbestand
{
protected:
    void SetUp() override
    {
        // Mounted before the base SetUp runs, because that creates the database in this very
        // folder; mounted later, it would hide the files.
        platte.emplace(ordner.path(), "4m");
        if (!platte->mounted())
            GTEST_SKIP() << "no small file system can be mounted here: " << platte->refusal();
        Stammdatenbestand::SetUp();
        anlegen(QStringLiteral("S_ZOLLST"), {QStringLiteral("Zollst"), QStringLiteral("Ort")},
                {{QStringLiteral("DE001"), QStringLiteral("Ort 1")}});
        // Moves the write-ahead log into the database file and cuts the log to zero, so that each
        // refusal starts from a settled store.
        wert(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    }
    void TearDown() override
    {
        // The base closes the database first; only then can the file system beneath it be taken
        // away.
        Stammdatenbestand::TearDown();
        platte.reset();
    }

    // Optional because it needs the folder's path in SetUp and must end at a fixed moment in
    // TearDown.
    std::optional<SmallDisk> platte;
};

TEST_P(StammformularWeigert, TheCloseSaysItOncePlainlyKeepsTheTextAndTheNextCloseStoresIt)
{
    struct Fall
    {
        const char *name;
        SpeicherWeigerung::Art art;
        bool neu;
        bool fensterknopf;
    };
    // Each kind of refusal is met by a new record and by a change, and by both ways of closing.
    const Fall faelle[] = {
        {"a full disk, a new record, Schließen", SpeicherWeigerung::Art::VollePlatte, true, false},
        {"a full disk, a change, the window's close", SpeicherWeigerung::Art::VollePlatte, false, true},
        {"the folder without rights, a new record, the window's close", SpeicherWeigerung::Art::OrdnerOhneRecht, true,
         true},
        {"the folder without rights, a change, Schließen", SpeicherWeigerung::Art::OrdnerOhneRecht, false, false},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        Fehlerberichte berichte;
        TfrmZoll form;
        zeigen(form);
        if (fall.neu) {
            form.SpeedButton17->click();
            tippen(edit(form, 1), QStringLiteral("DE002"));
            tippen(edit(form, 3), QStringLiteral("Neu"));
        } else {
            form.SpeedButton19->click();
            tippen(edit(form, 3), QStringLiteral(" Nord"));
        }
        // "Neu" for the new record, "Ort 1 Nord" for the change; the refused close must not alter
        // it.
        const QString getippt = edit(form, 3)->text();
        // Each call records its own messages, so the second close cannot be charged with those of
        // the first. Its dialoge hides the fixture's scripted one.
        const auto schliessen = [&] {
            RecordingDialogs dialoge;
            if (fall.fensterknopf)
                form.close();
            else
                form.findChild<QAction *>(QStringLiteral("mnuSchliessen"))->trigger();
            QApplication::processEvents();
            return dialoge.messages;
        };
        {
            SpeicherWeigerung weigerung(fall.art, *platte, ordner.path());
            ASSERT_TRUE(weigerung.gilt());
            const QStringList gesagt = schliessen();
            ASSERT_EQ(gesagt.size(), 1) << gesagt.join(u'|').toStdString();
            EXPECT_TRUE(gesagt.front().contains(weigerung.gesagt())) << gesagt.front().toStdString();
            EXPECT_TRUE(form.isVisible());
            EXPECT_EQ(edit(form, 3)->text(), getippt);
            // Lifted before the table is read, since the checks need a store that answers.
            weigerung.aufheben();
            EXPECT_EQ(anzahl(QStringLiteral("S_ZOLLST")), 1);
            EXPECT_EQ(wert(QStringLiteral("SELECT \"Ort\" FROM \"S_ZOLLST\"")).toString(), QStringLiteral("Ort 1"));
        }
        // The same close without the refusal must store silently.
        const QStringList danach = schliessen();
        EXPECT_TRUE(danach.isEmpty()) << danach.join(u'|').toStdString();
        EXPECT_FALSE(form.isVisible());
        EXPECT_TRUE(berichte.berichte.isEmpty()) << berichte.berichte.join(u'|').toStdString();
        if (fall.neu) {
            EXPECT_EQ(anzahl(QStringLiteral("S_ZOLLST"), QStringLiteral("\"Zollst\" = 'DE002' AND \"Ort\" = 'Neu'")), 1);
            // Both branches restore the single row DE001 with "Ort 1", on which the next case
            // counts.
            datenbank().execute(QStringLiteral("DELETE FROM \"S_ZOLLST\" WHERE \"Zollst\" = 'DE002'"));
        } else {
            EXPECT_EQ(wert(QStringLiteral("SELECT \"Ort\" FROM \"S_ZOLLST\"")).toString(), QStringLiteral("Ort 1 Nord"));
            datenbank().execute(QStringLiteral("UPDATE \"S_ZOLLST\" SET \"Ort\" = 'Ort 1'"));
        }
    }
}

// SQLite alone: the refusals act on the data folder, and the checkpoint in SetUp is an SQLite
// statement.
INSTANTIATE_TEST_SUITE_P(Speicher, StammformularWeigert, testing::Values(Speicher::SQLite), speicherName);

} // namespace
