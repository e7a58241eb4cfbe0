/*
 * Runs the registers of four customs notices through opening, "&Neu", search and editing, and
 * compares what the form shows with what the table holds. Counters and notices are written through
 * `daten` before a register is opened. Opening one on an empty table adds the master record, which
 * is why the expected number lists end in masterNr. New numbers start from a counter in S_PARAME,
 * and after each creation the counter has to stand one above the number taken.
 */
#include "Zollmitteilungsdaten.h"
#include "support/ModalForms.h"
#include "support/Registerhilfen.h"
#include "support/ScriptedDialogs.h"

#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/sys/GermanFormat.h"
#include "transit_notices/TfrmRegieZollmitteilungen.h"

#include <QDate>
#include <QRadioButton>

namespace zollmitteilungregie {

using RegieTest = ZollmitteilungTest;

// Each register works on its own table, under its caption and hints, dates
// its master record as its table keeps dates, and "&Neu" draws from its own
// proposal field while the other one stays; the family's routine opens a
// notice by number without the register.
TEST_P(RegieTest, EachRegisterFollowsItsDeclaration)
{
    struct Fall
    {
        // A factory instead of a finished register, so that each one is built inside the loop,
        // after its counters have been set.
        std::function<std::unique_ptr<TfrmRegie>(db::Database &)> oeffnen;
        const char *titel;
        const char *tabelle;
        // True where the Datum column is a text field. Either way asString() has to give today's
        // date in the German form.
        bool datumAlsText;
        const char *zaehler;
        const char *andererZaehler;
        const char *ersterHinweis;
        QStringList spalten;
        void (*belegBearbeiten)(int);
    };
    // The register type cannot be deduced from an argument, so it is passed through
    // operator()<...>(). The inner lambda returns the base class pointer, which lets four
    // different types share one member type. The trailing underscore is needed because `register`
    // is a keyword.
    const auto register_ = []<typename Regie>() {
        return [](db::Database &datenbank) -> std::unique_ptr<TfrmRegie> { return std::make_unique<Regie>(datenbank); };
    };
    const Fall faelle[] = {
        {register_.operator()<TfrmRegieSumAnmeldung>(), "Regiezentrum: Summarische Anmeldung", "SummarAnmeldung", false,
         "VorschlagNr_3", "VorschlagNr_29", "Erste Summarische Anmeldung",
         {"BelegNr", "Datum", "Anmelder", "Anmelder", "Anmelder"}, BelegBearbeitenSumAnmeldung},
        {register_.operator()<TfrmRegieNachwRueckwEig>(),
         "Regiezentrum: Angaben zum Nachweis der Rückwareneigenschaft", "NachwRueckEig", true, "VorschlagNr_3",
         "VorschlagNr_29", "Erster Nachweis der Rückwareneigenschaft", {"BelegNr", "Datum", "Ausführer"},
         BelegBearbeitenNachwRueckwEig},
        {register_.operator()<TfrmRegieAnschreibMit>(),
         "Regiezentrum: Anschreibungsmitteilung beim Anschreibeverfahren", "AnschreibMit", true, "VorschlagNr_3",
         "VorschlagNr_29", "Erstes Anschreibungsmittilung beim Anschreibeverfahren ",
         {"BelegNr", "Datum", "Anmelder", "Anmelder", "Anmelder"}, BelegBearbeitenAnschreibMit},
        {register_.operator()<TfrmRegieGestAusfuhr>(), "Regiezentrum: Gestellung Ausfuhrsendung", "GestAusfuhr", false,
         "VorschlagNr_29", "VorschlagNr_3", "Erste Gestellung Ausfuhrsendung",
         {"Beleg-Nr.", "Datum", "Ort, Straße, Hausnummer, Gebäudeteil", "Ort, Straße, Hausnummer, Gebäudeteil",
          "Ort, Straße, Hausnummer, Gebäudeteil"},
         BelegBearbeitenGestAusfuhr},
    };
    const QString heute = sys::german::formatDate(QDate::currentDate());
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.titel);
        const QString tabelle = QString::fromLatin1(fall.tabelle);
        // The two counters get values far apart, so drawing from the wrong one would show: the
        // right pair afterwards is 6 and 40.
        daten->parameterSetzen(QString::fromLatin1(fall.zaehler), 5);
        daten->parameterSetzen(QString::fromLatin1(fall.andererZaehler), 40);
        auto regie = fall.oeffnen(daten->datenbank);
        regie->show();
        EXPECT_EQ(regie->windowTitle(), QString::fromUtf8(fall.titel));
        EXPECT_EQ(regie->kopf().tableName().compare(tabelle, Qt::CaseInsensitive), 0);
        EXPECT_EQ(spaltentitel(*regie), fall.spalten);
        EXPECT_EQ(regie->SpeedButtonErste->toolTip(), QString::fromUtf8(fall.ersterHinweis));
        // Nothing has been written to this table before, so the master record can have come only
        // from opening the register.
        EXPECT_EQ(daten->belege(tabelle), QList<int>{masterNr});
        EXPECT_EQ(regie->kopf().fieldByName(QStringLiteral("Datum")).type() == db::FieldType::Alpha,
                  fall.datumAlsText);
        EXPECT_EQ(regie->kopf().fieldByName(QStringLiteral("Datum")).asString(), heute);

        // The counter stands at 5 and no notice 5 exists, so the new one takes 5 at once and the
        // counter goes on to 6.
        const Angelegt neu = neuAnlegen(*regie, {"proposal", 5, QString(), 5, nullptr, 6});
        EXPECT_EQ(neu.status, QStringLiteral("BelegNr. : 5"));
        EXPECT_EQ(daten->belege(tabelle), QList<int>({5, masterNr}));
        EXPECT_EQ(daten->parameter(QString::fromLatin1(fall.zaehler)), 6);
        EXPECT_EQ(daten->parameter(QString::fromLatin1(fall.andererZaehler)), 40);
        regie->setModalResult(ui::ModalResult::Cancel);
        // The register is destroyed first, so the routine called next has to find and open notice
        // 5 without it.
        regie.reset();
        EXPECT_EQ(belegBearbeitenStatus(fall.belegBearbeiten, 5, 6), QStringLiteral("BelegNr. : 5"));
    }
}

// The summary declaration, the returned-goods proof and the notification
// share the EUR.1's counter: each probes its own table from it, and each
// "&Neu" raises it for all.
TEST_P(RegieTest, TheEur1CounterIsSharedAcrossTheNotices)
{
    // With the counter at 5 and the numbers 5 and 6 taken, the search passes both and settles on
    // 7; the counter then moves to 8, not to 6.
    for (int nummer : {5, 6})
        daten->notiz(QStringLiteral("SummarAnmeldung"), nummer);
    daten->parameterSetzen(QStringLiteral("VorschlagNr_3"), 5);
    {
        TfrmRegieSumAnmeldung regie(daten->datenbank);
        regie.show();
        const Angelegt neu = neuAnlegen(regie, {"past the used numbers", 5, QString(), 7, nullptr, 8});
        EXPECT_EQ(neu.status, QStringLiteral("BelegNr. : 7"));
        EXPECT_EQ(daten->parameter(QStringLiteral("VorschlagNr_3")), 8);
    }
    // This table has no notices besides the master, so 1 to 7 would be free here too. The new
    // notice still gets 8, because the search starts at the shared counter and does not fill gaps.
    TfrmRegieNachwRueckwEig regie(daten->datenbank);
    regie.show();
    const Angelegt neu = neuAnlegen(regie, {"from the raised counter", 8, QString(), 8, nullptr, 9});
    EXPECT_EQ(neu.status, QStringLiteral("BelegNr. : 8"));
    EXPECT_EQ(daten->belege(QStringLiteral("NachwRueckEig")), QList<int>({8, masterNr}));
    EXPECT_EQ(daten->parameter(QStringLiteral("VorschlagNr_3")), 9);
}

// The search goes by number alone: "nach Name" is not offered, and a text
// that is no number is refused with a message, the list left where it was.
TEST_P(RegieTest, TheSearchTakesNumbersOnly)
{
    for (int nummer : {3, 4, 9})
        daten->notiz(QStringLiteral("SummarAnmeldung"), nummer);
    TfrmRegieSumAnmeldung regie(daten->datenbank);
    regie.show();
    // Starting on 3 makes the later move to 9 visible.
    ASSERT_TRUE(regie.kopf().findKey({3}));
    ScriptedDialogs dialoge;
    dialoge.answerMessage(QStringLiteral("ist keine gültige Belegnummer"), ui::ModalResult::Ok);
    ModalForms formulare;
    // Starts as true, so the check below also fails if the search dialog never opens.
    bool nachNameSichtbar = true;
    QList<int> staende;
    formulare.whenShown<TSearchDlg>([&](TSearchDlg &dialog) {
        // isVisibleTo() asks whether the button would show along with the dialog, whatever the
        // dialog's own state is at that moment.
        nachNameSichtbar = dialog.RadioButton2->isVisibleTo(&dialog);
        // There is no notice 5, so typing "5" moves the list to the next higher number, 9. "5x" is
        // not a number and leaves it there, hence 9 twice.
        for (const QString &text : {QStringLiteral("5"), QStringLiteral("5x")}) {
            dialog.Edit1->setText(text);
            staende << int(regie.kopf().field(0).asInteger());
        }
        // The button is pressed with "5x" still in the box. allAnswered() below confirms that the
        // refusal really appeared.
        dialog.SpeedButton1->click();
    });
    regie.Suchen();
    EXPECT_FALSE(nachNameSichtbar);
    EXPECT_EQ(staende, QList<int>({9, 9}));
    EXPECT_TRUE(dialoge.allAnswered());
}

// "Versendungs-/Ausfuhrland" and "20TagAbgaAbmeld" keep their spelling in
// the store: written through the register and read back.
TEST_P(RegieTest, TheOddFieldNamesAreWrittenAndReadBack)
{
    {
        // The block closes the writing register before anything is read back, so the values
        // further down cannot come from its buffers.
        TfrmRegieSumAnmeldung regie(daten->datenbank);
        regie.regie().neuerBeleg(4);
        ASSERT_TRUE(regie.kopf().findKey({4}));
        // Fields are set between edit() and post(); post() is what writes the record to the table.
        regie.kopf().edit();
        regie.kopf().fieldByName(QStringLiteral("Versendungs-/Ausfuhrland")).setAsString(QStringLiteral("Polen"));
        regie.kopf().fieldByName(QStringLiteral("20TagAbgaAbmeld")).setAsString(QStringLiteral("J"));
        regie.kopf().post();
    }
    // Read by SQL first, past the register. A slash, a hyphen or a leading digit is possible in a
    // column name only when it is quoted, which feld() takes care of.
    EXPECT_EQ(daten->feld(QStringLiteral("SummarAnmeldung"), 4, QStringLiteral("Versendungs-/Ausfuhrland")), "Polen");
    EXPECT_EQ(daten->feld(QStringLiteral("SummarAnmeldung"), 4, QStringLiteral("20TagAbgaAbmeld")), "J");
    // A second register then reads the same record, which shows that the field names also resolve
    // on the way back.
    TfrmRegieSumAnmeldung regie(daten->datenbank);
    ASSERT_TRUE(regie.kopf().findKey({4}));
    EXPECT_EQ(regie.kopf().fieldByName(QStringLiteral("Versendungs-/Ausfuhrland")).asString(), "Polen");
    EXPECT_EQ(regie.kopf().fieldByName(QStringLiteral("20TagAbgaAbmeld")).asString(), "J");
}

SPEICHER_TESTS(RegieTest);

} // namespace zollmitteilungregie
