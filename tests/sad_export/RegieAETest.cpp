/*
 * Checks the register window TfrmRegieAE: creating, copying, deleting and finding declarations,
 * follow-up documents, and the refusal of a second workstation. Dialog answers are queued before
 * the action is called; afterwards the tests look at the store's own counts and at the record the
 * register stands on. Two things matter throughout: the master record 2000000000, which opening
 * the register creates, and the stored number proposal, which Neu moves past the number it offers.
 * The last two tests belong together, one being the child process that the other starts.
 */
#include "Ausfuhrdaten.h"
#include "support/Kindprozess.h"
#include "support/Namens.h"
#include "support/Registerhilfen.h"

#include "platform/db/DataSource.h"
#include "sad_export/TfrmRegieAE.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QThread>

namespace {

using RegieAETest = AusfuhrTest;

// Opening creates the master record and its item; closing adds nothing the
// clerk did not make, and the tables are the register's own meanwhile.
TEST_P(RegieAETest, OpeningCreatesTheMasterAndClosingAddsNoPlaceholder)
{
    {
        TfrmRegieAE regie;
        EXPECT_EQ(daten->koepfe(2000000000), 1);
        EXPECT_EQ(daten->positionen(2000000000), 1);
        EXPECT_EQ(regie.kopf().field(1).asDate(), QDate::currentDate());
        regie.setModalResult(ui::ModalResult::Cancel);
    }
    // Counted over the whole tables and after the register is gone, so a placeholder under another
    // number would show too.
    EXPECT_EQ(daten->zahl(QStringLiteral("SELECT COUNT(*) FROM \"EINHEIT\"")), 1);
    EXPECT_EQ(daten->zahl(QStringLiteral("SELECT COUNT(*) FROM \"EINFOLG\"")), 1);
}

// The search runs upward past numbers that have a header: with 3 stored, 3, 4 and 5 are taken, so
// 6 is offered and 7 is stored. The number counts as used up even when the clerk cancels or types
// another one.
TEST_P(RegieAETest, NewProposesTheNextFreeNumberAndUsesItUp)
{
    struct Fall
    {
        const char *name;
        int gespeichert;
        std::optional<QString> antwort;   // nullopt: "Abbrechen"
        int angelegt;                     // 0: nothing created
        const char *meldung;              // message expected besides the entry form's
        int vorschlagDanach;
    };
    const Fall faelle[] = {
        {"cancelled at 0", 0, std::nullopt, 0, nullptr, 2},
        {"taken as proposed", 3, QString(), 6, nullptr, 7},
        {"an existing number", 3, QStringLiteral("4"), 0, "Belegnummer existiert bereits !", 7},
        {"the master's number", 3, QStringLiteral("2000000000"), 0, "Belegnummer existiert bereits !", 7},
        {"beyond the master", 3, QStringLiteral("2000000001"), 0, nullptr, 7},
    };
    for (int nummer = 1; nummer <= 5; ++nummer)
        daten->erklaerung(nummer, QStringLiteral("Kunde"));
    // Frees 1 and 2: from 0 the first free number is 1, which leaves 2 as the next proposal.
    daten->datenbank.execute(QStringLiteral("DELETE FROM \"EINHEIT\" WHERE \"belegnr\" IN (1, 2)"));
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        daten->vorschlagSetzen(fall.gespeichert);
        TfrmRegieAE regie;
        ScriptedDialogs dialoge;
        ModalForms formulare;
        dialoge.answerInput(QStringLiteral("Übernehmen oder Ändern"),
                            fall.antwort ? std::optional(fall.antwort->isEmpty() ? QStringLiteral("6") : *fall.antwort)
                                         : std::nullopt);
        if (fall.meldung)
            dialoge.answerMessage(QString::fromUtf8(fall.meldung), ui::ModalResult::Ok);
        if (fall.angelegt)
            eingabeSchliessen(formulare);
        regie.Neu();
        ASSERT_FALSE(dialoge.shown().empty());
        EXPECT_EQ(dialoge.shown().front().caption, "Belegnummmer !");
        EXPECT_EQ(daten->vorschlag(), fall.vorschlagDanach);
        if (fall.angelegt) {
            EXPECT_EQ(daten->koepfe(fall.angelegt), 1);
            EXPECT_EQ(regie.kopf().field(0).asInteger(), fall.angelegt);
            EXPECT_EQ(daten->positionen(fall.angelegt), 0) << "items come from the entry form";
        }
        // A number above the master is turned down without a word: no header, no message, and the
        // input dialog stays the one dialog shown.
        EXPECT_EQ(daten->koepfe(2000000001), 0);
        if (!fall.meldung && !fall.angelegt) {
            EXPECT_EQ(dialoge.shown().size(), 1u) << "nothing said";
        }
        // Makes 6 free again; otherwise the next round would be offered 7 and end at 8.
        daten->datenbank.execute(QStringLiteral("DELETE FROM \"EINHEIT\" WHERE \"belegnr\" = 6"));
    }
}

// The copy probes from the stored proposal as it is, carries every item,
// empties the ticket number, recounts the items, and gives the proposal
// back, so the next "&Neu" skips the copy.
TEST_P(RegieAETest, CopyCarriesTheItemsAndGivesTheProposalBack)
{
    daten->erklaerung(4, QStringLiteral("Kunde 4"), 3);
    daten->erklaerung(7, QStringLiteral("Kunde 7"));
    // A wrong count in the source, so that the 3 on the copy cannot have been carried over.
    daten->datenbank.execute(QStringLiteral("UPDATE \"EINHEIT\" SET \"AnzPos\" = 0 WHERE \"belegnr\" = 4"));
    // 7 is taken, so the copy of declaration 4 goes to 8, shown as "4/8".
    daten->vorschlagSetzen(7);
    TfrmRegieAE regie;
    ASSERT_TRUE(regie.kopf().findKey({4}));
    ScriptedDialogs dialoge;
    QString vorgeschlagen;
    kopieren(regie, &vorgeschlagen);
    EXPECT_EQ(vorgeschlagen, "4/8");
    EXPECT_EQ(daten->positionen(8), 3);
    // The proposal stays on 8, the number the copy now holds, instead of moving on to 9.
    EXPECT_EQ(daten->vorschlag(), 8);
    EXPECT_EQ(regie.kopf().field(0).asInteger(), 8);
    EXPECT_EQ(regie.kopf().fieldByName(QStringLiteral("AnzPos")).asInteger(), 3);
    EXPECT_EQ(regie.kopf().fieldByName(QStringLiteral("datum")).asDate(), QDate::currentDate());
    EXPECT_EQ(regie.kopf().fieldByName(QStringLiteral("f8_1")).asString(), "Kunde 4");
    EXPECT_TRUE(regie.kopf().fieldByName(QStringLiteral("NV_TicketNr")).asString().isEmpty());

    dialoge.answerInput(QStringLiteral("Übernehmen"), std::nullopt);
    regie.Neu();
    EXPECT_EQ(daten->vorschlag(), 10) << "9 was proposed and used up";
}

// The range goes in one write: the store refusing a declaration in its
// middle leaves every declaration and item as it was, and the clerk reads
// the store's reason.
TEST_P(RegieAETest, RangeDeleteIsAllOrNothing)
{
    for (int nummer : {3, 4, 5, 9})
        daten->erklaerung(nummer, QStringLiteral("Kunde"), 2);
    {
        TfrmRegieAE regie;
        // The refusal hits 4, between 3 and 5, so deletes written one by one would leave 3
        // missing.
        daten->ablehnenWenn(QStringLiteral("EINHEIT"), {QStringLiteral("DELETE")}, QStringLiteral("OLD.\"belegnr\" = 4"),
                            QStringLiteral("Die Platte ist voll."));
        ModalForms formulare;
        ScriptedDialogs dialoge;
        nummernAntworten(formulare, QStringLiteral("3"), QStringLiteral("5"));
        dialoge.answerMessage(QStringLiteral("Die Platte ist voll.\nDaten konnten nicht gespeichert werden!"),
                              ui::ModalResult::Ok);
        regie.Loeschen();
        for (int nummer : {3, 4, 5}) {
            EXPECT_EQ(daten->koepfe(nummer), 1) << nummer;
            EXPECT_EQ(daten->positionen(nummer), 2) << nummer;
        }
        daten->ablehnenAufheben(QStringLiteral("EINHEIT"), {QStringLiteral("DELETE")});
        // 6 to 8 do not exist, which must not stop the delete, and 9 lies just outside the range.
        nummernAntworten(formulare, QStringLiteral("3"), QStringLiteral("8"));
        regie.Loeschen();
    }
    for (int nummer : {3, 4, 5})
        EXPECT_EQ(daten->koepfe(nummer) + daten->positionen(nummer), 0) << nummer;
    EXPECT_EQ(daten->positionen(9), 2);
    EXPECT_EQ(daten->koepfe(2000000000), 1);
}

TEST_P(RegieAETest, SearchByNumberIsExactAndByConsigneeAPrefixInAnyCase)
{
    // 12 is also the start of 120, 121 and 122, so a number search that matched prefixes would
    // find too much. Mueller is not taken for Müller, while Ü and ü count as the same letter.
    daten->erklaerung(12, QStringLiteral("Müller GmbH"));
    daten->erklaerung(120, QStringLiteral("MÜLLER & Söhne"));
    daten->erklaerung(121, QStringLiteral("O'Brien Ltd"));
    daten->erklaerung(122, QStringLiteral("Mueller"));
    // Criterion 0 is the number, 1 the consignee. The apostrophe in o'b has to arrive as text and
    // not end a quoted string.
    const QList<Suchfall> faelle{
        {0, QStringLiteral("12"), {12}},
        {1, QStringLiteral("müller"), {12, 120}},
        {1, QStringLiteral("o'b"), {121}},
    };
    TfrmRegieAE regie;
    for (const Suchfall &fall : faelle) {
        SCOPED_TRACE(fall.text.toStdString());
        EXPECT_EQ(suchen(regie, fall.kriterium, fall.text).gefunden, fall.treffer);
        EXPECT_EQ(regie.kopf().field(0).asInteger(), fall.treffer.last());
        EXPECT_FALSE(regie.kopf().filtered());
    }
}

// A follow-up transfer writes its declaration in the register's write: when
// filling it fails, no header and no item of it stays.
TEST_P(RegieAETest, FollowUpCreationRolledBackLeavesNothing)
{
    TfrmRegieAE regie;
    Belegregister &tabellen = regie.regie();
    // Header and item are both posted before the callback throws, so there is something to roll
    // back; the exception also has to reach the caller.
    EXPECT_THROW(tabellen.folgebelegAnlegen(77,
                                            [](Belegregister &beleg) {
                                                beleg.kopf().fieldByName(QStringLiteral("f8_1")).setAsString(
                                                    QStringLiteral("Aus Auftrag"));
                                                beleg.kopf().post();
                                                beleg.positionen()->append();
                                                beleg.positionen()->fieldByName(QStringLiteral("pos")).setAsInteger(1);
                                                beleg.positionen()->post();
                                                throw db::DatabaseError(QStringLiteral("Auftrag gesperrt"));
                                            }),
                 db::DatabaseError);
    EXPECT_EQ(daten->koepfe(77), 0);
    EXPECT_EQ(daten->positionen(77), 0);

    // The same number works again, as the failed attempt left nothing behind. This callback posts
    // items only; it sets neither the 2 in AnzPos nor the position on 77, so both come from the
    // register.
    tabellen.folgebelegAnlegen(77, [](Belegregister &beleg) {
        for (int pos = 1; pos <= 2; ++pos) {
            beleg.positionen()->append();
            beleg.positionen()->fieldByName(QStringLiteral("pos")).setAsInteger(pos);
            beleg.positionen()->post();
        }
    });
    EXPECT_EQ(daten->positionen(77), 2);
    EXPECT_EQ(daten->zahl(QStringLiteral("SELECT \"AnzPos\" FROM \"EINHEIT\" WHERE \"belegnr\" = 77")), 2);
    EXPECT_EQ(regie.kopf().field(0).asInteger(), 77);
}

// Runs only as the child of the next test: another workstation with the
// register open until it is killed.
TEST(RegieAEKind, HaeltDasRegisterOffen)
{
    // The variable carries the path of the database to open; in an ordinary run it is unset and
    // the test skips itself.
    if (qEnvironmentVariableIsEmpty("RAZAZU_AE_KIND"))
        GTEST_SKIP() << "started by RegieAETest.ASecondWorkstationIsRefused only";
    Ausfuhrdaten daten(Speicher::SQLite, qEnvironmentVariable("RAZAZU_AE_KIND"));
    TfrmRegieAE regie;
    std::fputs("offen\n", stdout);
    // Stdout into a pipe is buffered, so without the flush the line would stay in the child while
    // it sleeps.
    std::fflush(stdout);
    // The parent normally kills the child sooner; if it does not, the child still ends after two
    // minutes.
    QThread::sleep(120);
}

TEST_P(RegieAETest, ASecondWorkstationIsRefused)
{
    { TfrmRegieAE anlegen; }   // the master exists before the child opens
    QProcess kind;
    const std::string fehler = kindStarten(kind, QStringLiteral("RAZAZU_AE_KIND"), daten->datenbank.path(), QStringLiteral("RegieAEKind.*"));
    ASSERT_TRUE(fehler.empty()) << fehler;

    ScriptedDialogs dialoge;
    dialoge.answerMessage(QStringLiteral("anderen Arbeitsplatz"), ui::ModalResult::Ok);
    EXPECT_EQ(RegisterErzeugen<TfrmRegieAE>(nullptr), nullptr);
    ASSERT_EQ(dialoge.shown().size(), 1u);
    EXPECT_EQ(dialoge.shown().front().type, ui::MessageType::Error);

    kind.kill();
    // Waits until the child is gone, as it holds the database open until then and the fixture is
    // torn down next.
    kind.waitForFinished(10000);
}

AUSFUHR_TESTS(RegieAETest);

} // namespace
