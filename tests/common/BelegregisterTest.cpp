/*
 * Checks how a document register copies, deletes and numbers documents, judged by the return
 * values, the messages and the rows left in the tables. RegisterMitBelegen fills the tables, opens
 * the register on document 5 and offers helpers that count rows with their own queries. The
 * dialogs are modal, so a test first queues its answers with antworten() and only then calls the
 * register. Tests of the dialogs run once; tests in which a second connection plays another
 * workstation run on SQLite and on PostgreSQL.
 */
#include "RegisterTestbasis.h"
#include "support/ScriptedDialogs.h"

#include "common/belegart/Belegart.h"
#include "common/register/Belegregister.h"
#include "common/register/NummernDialog.h"
#include "common/register/Schreibfolge.h"
#include "platform/db/DatabaseError.h"

#include <QLineEdit>
#include <QScopeGuard>
#include <QPushButton>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

// Documents 5 and 6 with lines, the master record, and a parameter record
// whose proposal stands on 5; the register service opened on them.
template <typename Basis>
class RegisterMitBelegen : public Basis
{
protected:
    explicit RegisterMitBelegen(bool postgres = false) : familie(QStringLiteral("RegisterTest"), postgres) {}

    void SetUp() override
    {
        // Two lines for each document but one for the master record, so the line count of a new
        // document tells which of them it was made from.
        for (int nummer : {5, 6}) {
            familie.kopfAnlegen(nummer, QStringLiteral("Kunde %1").arg(nummer));
            familie.positionAnlegen(nummer, 1, QStringLiteral("eins"), 1);
            familie.positionAnlegen(nummer, 2, QStringLiteral("zwei"), 2);
        }
        familie.kopfAnlegen(2000000000, QStringLiteral("Master"));
        familie.positionAnlegen(2000000000, 1, QStringLiteral("Vorgabe"), 1);
        db::TableDef def;
        // Holds only the key and the one column that art names for the proposal. It starts at 5
        // although 5 and 6 are taken, so a proposal has to skip both and arrive at 7.
        def.name = QStringLiteral("S_PARAME");
        def.fields = {{QStringLiteral("ID"), db::FieldType::Long}, {QStringLiteral("VorschlagNr_9"), db::FieldType::Long}};
        def.primaryKey = {QStringLiteral("ID")};
        familie.datenbank.createTable(def);
        familie.datenbank.execute(QStringLiteral("INSERT INTO \"S_PARAME\" VALUES (1, 5)"));
        // The register is opened last, once its tables exist and are filled.
        regie.oeffnen();
        regie.kopf().findKey({5});
    }

    int vorschlag() { return familie.anzahl(QStringLiteral("SELECT \"VorschlagNr_9\" FROM \"S_PARAME\"")); }
    int koepfe(int nummer)
    {
        return familie.anzahl(QStringLiteral("SELECT COUNT(*) FROM \"TESTKOPF\" WHERE \"BelegNr\" = ?"), {nummer});
    }
    int zeilen(int nummer)
    {
        return familie.anzahl(QStringLiteral("SELECT COUNT(*) FROM \"TESTPOS\" WHERE \"BelegNr\" = ?"), {nummer});
    }

    // Answers the next copy or delete dialog: numbers typed (empty: as
    // proposed), then OK or "Abbrechen".
    void antworten(const QString &von, const QString &bis, bool ok, QString *vorgeschlagen = nullptr)
    {
        // Everything is captured by value because the dialog appears after this function has
        // returned. The string behind vorgeschlagen belongs to the caller and has to live until
        // the dialog is closed.
        wennModal([=](QWidget *fenster) {
            auto *dialog = qobject_cast<NummernDialog *>(fenster);
            // Some other window came up. It is closed after the failure is noted, since the
            // register's modal call would otherwise wait forever.
            if (!dialog) {
                ADD_FAILURE() << "no number dialog";
                fenster->close();
                return;
            }
            // Read before anything is typed, so it is the dialog's own proposal, written as "5/7".
            if (vorgeschlagen)
                *vorgeschlagen = dialog->Edit1->text() + QLatin1Char('/') + dialog->Edit2->text();
            if (!von.isEmpty())
                dialog->Edit1->setText(von);
            if (!bis.isEmpty())
                dialog->Edit2->setText(bis);
            (ok ? dialog->OKBtn : dialog->CancelBtn)->click();
        });
    }

    // The order of these three members matters: regie is built from familie and art, so both must
    // be declared before it, and they are destroyed after it.
    Testfamilie familie;
    // No caption is declared, which is why the lock message further down speaks only of "Der Beleg
    // 6".
    const Belegart art{.tabellen = {.kopf = QStringLiteral("TESTKOPF"), .positionen = QStringLiteral("TESTPOS")},
                       .parameter = {.vorschlag = QStringLiteral("VorschlagNr_9")}};
    Belegregister regie{art, familie.datenbank};
};

class BelegregisterDialogeTest : public RegisterMitBelegen<testing::Test>
{
};

// The same on either store.
class BelegregisterSpeicherTest : public RegisterMitBelegen<testing::TestWithParam<bool>>
{
protected:
    // The base is constructed before SetUp can skip anything. Without a server the flag falls back
    // to false, so familie is not set up for PostgreSQL.
    BelegregisterSpeicherTest() : RegisterMitBelegen(GetParam() && postgresServerDa()) {}

    void SetUp() override
    {
        ohneServerUeberspringen(GetParam());
        RegisterMitBelegen::SetUp();
    }
};

INSTANTIATE_TEST_SUITE_P(Speicher, BelegregisterSpeicherTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool> &info) {
                             // The name becomes part of the test's name, where GoogleTest accepts
                             // only letters, digits and underscores.
                             return std::string(info.param ? "PostgreSQL" : "SQLite");
                         });

TEST_F(BelegregisterDialogeTest, CopyGoesFromTheCurrentDocumentToTheNextFreeNumber)
{
    QString vorgeschlagen;
    antworten({}, {}, true, &vorgeschlagen);
    EXPECT_EQ(regie.kopierenMitDialog(),
              7);
    // Source 5 is the document the register stands on. Target 7 comes from the stored proposal 5,
    // moved past the taken numbers 5 and 6.
    EXPECT_EQ(vorgeschlagen, "5/7");
    EXPECT_EQ(vorschlag(), 8);
    // After the copy the register stands on the new document, no longer on the source.
    EXPECT_EQ(regie.kopf().field(0).asInteger(), 7);
    EXPECT_EQ(zeilen(7), 2);
}

// The proposal is stored before the dialog shows: a cancelled copy uses it up.
TEST_F(BelegregisterDialogeTest, CancelledCopyStillUsesUpTheProposal)
{
    ScriptedDialogs dialoge;
    antworten({}, {}, false);
    EXPECT_EQ(regie.kopierenMitDialog(),
              0);
    // The proposal was 7, so 8 was stored although no document 7 came into being.
    EXPECT_EQ(vorschlag(), 8);
    EXPECT_EQ(koepfe(7), 0);
    // No answer was queued, and none was needed: cancelling ends without a message.
    EXPECT_TRUE(dialoge.shown().empty());
}

TEST_F(BelegregisterDialogeTest, CopyRefusesAMissingSourceAndAnExistingTarget)
{
    struct Fall
    {
        const char *von;
        const char *nach;
        const char *meldung;
    };
    // The empty target in the first case leaves the proposed number in place, so only the missing
    // source 99 can be the reason for refusal. In the second case the source exists and only the
    // target 6 is taken.
    for (const Fall &fall : {Fall{"99", "", "Quelle - Belegnummer existiert nicht !"},
                             Fall{"5", "6", "Ziel - Belegnummer existiert bereits !"}}) {
        SCOPED_TRACE(fall.meldung);
        ScriptedDialogs dialoge;
        dialoge.answerMessage(QString::fromUtf8(fall.meldung), ui::ModalResult::Ok);
        antworten(QString::fromUtf8(fall.von), QString::fromUtf8(fall.nach), true);
        EXPECT_EQ(regie.kopierenMitDialog(),
                  0);
        // Has to be an ASSERT, because front() on an empty list is undefined.
        ASSERT_EQ(dialoge.shown().size(), 1u);
        EXPECT_EQ(dialoge.shown().front().type, ui::MessageType::Information);
        EXPECT_EQ(zeilen(6), 2) << "the existing target is untouched";
    }
}

TEST_F(BelegregisterDialogeTest, DeleteRemovesTheRangeWithItsLinesButNeverTheMaster)
{
    // A document without lines, so that the deletion also meets a header with nothing under it.
    familie.kopfAnlegen(8, QStringLiteral("Ohne Zeilen"));
    // The row was written past the register, which has been open since SetUp, so its header table
    // is read again.
    regie.kopf().refresh();
    // The upper end lies one below the master's number 2000000000.
    antworten(QStringLiteral("5"), QStringLiteral("1999999999"), true);
    // Documents 5, 6 and 8 all lie in the range, but with true only the first one goes.
    EXPECT_EQ(regie.loeschenMitDialog(true), 1)
        << "a register that deletes the first document found";
    EXPECT_EQ(koepfe(5) + zeilen(5), 0);
    EXPECT_EQ(koepfe(6), 1);

    // The ends of the range need not exist as documents. Left in it are 6 and 8, hence the 2.
    antworten(QStringLiteral("1"), QStringLiteral("1999999999"), true);
    EXPECT_EQ(regie.loeschenMitDialog(), 2);
    EXPECT_EQ(koepfe(6) + zeilen(6) + koepfe(8), 0);
    EXPECT_EQ(koepfe(2000000000), 1);
    EXPECT_EQ(zeilen(2000000000), 1);
}

// A first number above the last gets the engine's warning, or the one a
// family declares; the store refusing a document of the range gets the
// store's reason as a failed write does. Either way every document stays.
TEST_F(BelegregisterDialogeTest, FailedDeletionLeavesEverythingAndSaysSo)
{
    struct Fall
    {
        const char *name;
        QString eigene;
        const char *von;
        const char *bis;
        QString meldung;
        ui::MessageType art;
    };
    const QString abgelehnt = QStringLiteral("Die Platte ist voll.\nDaten konnten nicht gespeichert werden!");
    // Each fault is tried with and without the family's own text. That text replaces the warning
    // about the range, but must not cover up the reason given by the store.
    const Fall faelle[] = {
        {"6 to 5", {}, "6", "5", QStringLiteral("Belegnummern bitte richtig eingeben !"), ui::MessageType::Warning},
        {"6 to 5, the family's own", QStringLiteral("Belegnummern bitte richtig eingeben!"), "6", "5",
         QStringLiteral("Belegnummern bitte richtig eingeben!"), ui::MessageType::Warning},
        {"the store refuses 6", {}, "5", "6", abgelehnt, ui::MessageType::Error},
        {"the store refuses 6, the family's own", QStringLiteral("Belegnummern bitte richtig eingeben!"), "5", "6",
         abgelehnt, ui::MessageType::Error},
    };
    // Only document 6 is refused. In the range 5 to 6 document 5 could be deleted, so finding it
    // afterwards shows that the range goes as a whole or not at all. RAISE is SQLite's own syntax,
    // which ties this test to that store.
    familie.datenbank.execute(QStringLiteral("CREATE TRIGGER nein BEFORE DELETE ON \"TESTKOPF\" WHEN OLD.\"BelegNr\" = 6 "
                                             "BEGIN SELECT RAISE(ABORT, 'Die Platte ist voll.'); END"));
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        Belegart deklariert = art;
        deklariert.regie.loeschfehler = fall.eigene;
        // A register of its own for each case, since regie was built with art and would not see
        // the changed copy.
        Belegregister register_{deklariert, familie.datenbank};
        register_.oeffnen();
        register_.kopf().findKey({5});
        ScriptedDialogs dialoge;
        dialoge.answerMessage(fall.meldung, ui::ModalResult::Ok);
        antworten(QString::fromLatin1(fall.von), QString::fromLatin1(fall.bis), true);
        EXPECT_EQ(register_.loeschenMitDialog(), 0);
        ASSERT_EQ(dialoge.shown().size(), 1u);
        EXPECT_EQ(dialoge.shown().front().type, fall.art);
        EXPECT_EQ(dialoge.shown().front().text, fall.meldung);
        EXPECT_EQ(koepfe(5) + koepfe(6), 2);
        EXPECT_EQ(zeilen(5) + zeilen(6), 4);
        // A refused deletion must not leave the table in the middle of an edit or a delete.
        EXPECT_EQ(register_.kopf().state(), db::DatasetState::Browse);
    }
}

// Another workstation holds a document of the range: the deletion is
// refused with that reason alone, once, naming the document (this family
// has no caption to name its kind by), and every document stays.
TEST_P(BelegregisterSpeicherTest, ARangeDeleteRefusedByALockSaysWhyAndKeepsEveryDocument)
{
    struct Fall
    {
        const char *gehalten;
        const char *tabelle;
        QVariantList schluessel;
        QString meldung;
    };
    // The lock sits once on the header and once on a line, but the message names document 6 either
    // way.
    const Fall faelle[] = {
        {"the second header", "TESTKOPF", {6},
         QStringLiteral("Der Beleg 6 wird gerade an einem anderen Arbeitsplatz bearbeitet.")},
        {"a line of the second document", "TESTPOS", {6, 1},
         QStringLiteral("Der Beleg 6 wird gerade an einem anderen Arbeitsplatz bearbeitet.")},
    };
    // A second connection to the same store, so its locks count as those of somebody else.
    db::Database arbeitsplatz(familie.datenbank.aliasName());
    arbeitsplatz.setPath(familie.datenbank.path());
    arbeitsplatz.open();
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.gehalten);
        db::Table gehalten(arbeitsplatz, QString::fromLatin1(fall.tabelle));
        gehalten.open();
        ASSERT_TRUE(gehalten.findKey(fall.schluessel));
        // Going into edit takes the record, and it stays held until cancel() at the end of the
        // loop.
        gehalten.edit();
        {
            ScriptedDialogs dialoge;
            dialoge.answerMessage(fall.meldung, ui::ModalResult::Ok);
            antworten(QStringLiteral("5"), QStringLiteral("6"), true);
            EXPECT_EQ(regie.loeschenMitDialog(), 0);
            ASSERT_EQ(dialoge.shown().size(), 1u);
            EXPECT_EQ(dialoge.shown().front().text.toStdString(), fall.meldung.toStdString());
        }
        EXPECT_EQ(koepfe(5) + koepfe(6), 2);
        EXPECT_EQ(zeilen(5) + zeilen(6), 4);
        EXPECT_EQ(regie.kopf().state(), db::DatasetState::Browse);
        // Lets the record go. Otherwise the next case and the final deletion would be refused
        // because of it.
        gehalten.cancel();
    }

    // With nothing held any more the same range goes through, so the refused attempts left nothing
    // behind that blocks it.
    antworten(QStringLiteral("5"), QStringLiteral("6"), true);
    EXPECT_EQ(regie.loeschenMitDialog(), 2);
    EXPECT_EQ(koepfe(5) + koepfe(6) + zeilen(5) + zeilen(6), 0);
}

// A follow-up under a free number draws it with the header held, while
// another workstation stores a line of document 6: its header taken, its
// number drawn with the line table held, the header's count written after
// it. Both take the header first: neither write ends the other, and each
// stores what it wrote.
TEST_P(BelegregisterSpeicherTest, AFollowUpUnderAFreeNumberAndALineStoredElsewhereBothGoThrough)
{
    // Tells the main thread that the other write has begun. It is atomic because two threads use
    // it; fehler can be a plain string because it is read only after join().
    std::atomic<bool> schreibt{false};
    std::string fehler;
    std::thread anderer([&] {
        try {
            db::Database arbeitsplatz(familie.datenbank.aliasName());
            arbeitsplatz.setPath(familie.datenbank.path());
            arbeitsplatz.open();
            arbeitsplatz.beginTransaction();
            belegtabellenNehmen(arbeitsplatz, QStringLiteral("TESTKOPF"),
                                Kopfzugriff::beleg(arbeitsplatz, QStringLiteral("TESTKOPF"), 6), {QStringLiteral("TESTPOS")});
            arbeitsplatz.execute(QStringLiteral("INSERT INTO \"TESTPOS\" (\"BelegNr\", \"Pos\") VALUES (6, 3)"));
            // Set only after the header is taken and the line is written, so that the follow-up
            // starts in the middle of this transaction.
            schreibt = true;
            // Keeps the transaction open long enough for the follow-up to run into it.
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            // Sets the number to itself: a real write to the header that leaves its content as it
            // was.
            arbeitsplatz.execute(QStringLiteral("UPDATE \"TESTKOPF\" SET \"BelegNr\" = \"BelegNr\" WHERE \"BelegNr\" = 6"));
            arbeitsplatz.commit();
        } catch (const db::DatabaseError &error) {
            fehler = error.message().toStdString();
            // Set on failure too, or the main thread would wait for it without end.
            schreibt = true;
        }
    });
    const auto beenden = qScopeGuard([&] {
        // Destroying a thread that is still joinable ends the program, so an early exit has to
        // join it here. After the normal join() below there is nothing left to do.
        if (anderer.joinable())
            anderer.join();
    });
    while (!schreibt)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));

    qint64 nummer = 0;
    // The number is drawn through the function passed in, not handed over ready-made, so the
    // register can call it once it holds the header. The second function adds nothing to the new
    // document.
    EXPECT_NO_THROW(nummer = regie.folgebelegUnterFreierNummer([&] { return regie.nummerNachDerHoechsten(); },
                                                               [](Belegregister &) {},
                                                               Folgebeleganfang::MasterMitPositionen));
    // Joined before the checks, so that fehler is final and the other transaction has ended before
    // the rows are counted.
    anderer.join();
    EXPECT_EQ(fehler, "");
    // The highest ordinary number is 6, so 7 follows; the master's 2000000000 does not count.
    EXPECT_EQ(nummer, 7);
    EXPECT_EQ(koepfe(7), 1);
    // This one line comes from the master record, which has exactly one.
    EXPECT_EQ(zeilen(7), 1);
    // The two lines from SetUp and the one stored by the other thread.
    EXPECT_EQ(zeilen(6), 3);
}

} // namespace
