// The order register's "&Intrastat": a month of invoices becomes one
// dispatch declaration with a line per member state, region and commodity
// code, under the first free number above the highest dispatch.
#include "Auftragsspeicher.h"
#include "support/ModalForms.h"
#include "support/Namens.h"
#include "support/ScriptedDialogs.h"

#include "common/register/Belegformular.h"
#include "common/register/Belegregister.h"
#include "intrastat/Familien.h"
#include "intrastat/IntrastatTabellen.h"
#include "intrastat/Intrastat.h"
#include "intrastat/TfrmIntraSend.h"
#include "orders/IntrastatVersandlauf.h"
#include "orders/TfrmRegieAuftragsdaten.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/StatusBar.h"

#include <QLineEdit>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace versandlauf {

// Number of the master record, which sits in the same tables as the real documents. Counts that
// should see only real declarations therefore ask for "belegnr" below it.
constexpr qint64 master = Belegart::MasterFormularNr;

// One ARTIKE row. The tests fill it by position in braces, so the order of the members here is the
// order of the values in every test table below.
struct Position
{
    // Ties the position to its invoice: the run takes month, year and credit-note mark from the
    // RECHNUNG row with this number.
    qint64 beleg;
    int pos;
    QString waren, urland, buland, wabe1;
    // Mass of the whole position, not of one piece: 10.4 with two pieces counts as 10, not as 21.
    double nettoges;
    int anzahl;
    // Value of the whole position, likewise not multiplied by "anzahl".
    double quersum;
};

// The order tables beside the Intrastat tables, the dispatches' master
// record keeping box 2 as "11"/"99", with dispatches 3 and 7 made before.
struct Versandspeicher : Auftragsspeicher
{
    explicit Versandspeicher(Speicher speicher) : Auftragsspeicher(speicher)
    {
        intrastat::tabellenAnmelden();
        intrastat::familienAnmelden();
        for (const db::TableDef &def : {Tabelle_INTRAE(), Tabelle_INTRAE_X(), Tabelle_INTRAV(), Tabelle_INTRAV_X()})
            datenbank.createTable(def);
        // The gap between 3 and 7 shows that a new number follows the highest dispatch and fills
        // no hole: 8 is expected, not 4. The old date and "11"/"99" match no month run here, so a
        // value merely carried over from the master stands out.
        for (qint64 nummer : {qint64(3), qint64(7), master})
            zeileEinfuegen(QStringLiteral("INTRAV"), {{QStringLiteral("belegnr"), nummer},
                                                      {QStringLiteral("Datum"), QDate(2020, 1, 1)},
                                                      {QStringLiteral("int2_1"), QStringLiteral("11")},
                                                      {QStringLiteral("int2_2"), QStringLiteral("99")}});
    }
    // "1" in Reklau14 makes the document a credit note, whose positions are subtracted; left empty
    // it is an ordinary invoice.
    void rechnung(qint64 nummer, const QDate &datum, const QString &reklau14 = {})
    {
        zeileEinfuegen(QStringLiteral("RECHNUNG"), {{QStringLiteral("Belegnr"), nummer},
                                                    {QStringLiteral("Redatum"), datum},
                                                    {QStringLiteral("Reklau14"), reklau14}});
    }
    void positionen(const QList<Position> &liste)
    {
        for (const Position &p : liste)
            zeileEinfuegen(QStringLiteral("ARTIKE"),
                           {{QStringLiteral("Belegnr"), p.beleg}, {QStringLiteral("Pos"), p.pos},
                            {QStringLiteral("waren"), p.waren}, {QStringLiteral("urland"), p.urland},
                            {QStringLiteral("buland"), p.buland}, {QStringLiteral("wabe1"), p.wabe1},
                            {QStringLiteral("nettoges"), p.nettoges}, {QStringLiteral("anzahl"), p.anzahl},
                            {QStringLiteral("quersum"), p.quersum}});
    }
    QString intrav(qint64 nummer, const QString &feld)
    {
        // The column name goes into the SQL text because a placeholder can stand only for a value;
        // the number is bound. Callers pass fixed column names.
        return wert(QStringLiteral("SELECT \"%1\" FROM \"INTRAV\" WHERE \"belegnr\" = ?").arg(feld), {nummer}).toString();
    }
    // The declaration's lines as "Pos|int8_1|int8_2|int13_1|int6_1|int16_1|int17_1|int18_1|int19_1|int15_1|int10_1".
    QStringList zeilen(qint64 nummer)
    {
        // Sorted by "Pos" because the tests compare the whole list, and so check the order of the
        // lines too.
        db::Query abfrage(datenbank, QStringLiteral("SELECT \"Pos\", \"int8_1\", \"int8_2\", \"int13_1\", \"int6_1\", "
                                                    "\"int16_1\", \"int17_1\", \"int18_1\", \"int19_1\", \"int15_1\", "
                                                    "\"int10_1\" FROM \"INTRAV_X\" WHERE \"belegnr\" = ? ORDER BY \"Pos\""));
        abfrage.bind(0, nummer);
        QStringList gelesen;
        for (abfrage.open(); !abfrage.eof(); abfrage.next()) {
            QStringList felder;
            // The bound must match the number of columns selected above. An empty column still
            // gives its separator, so a line without region reads "3|AT||73181500" and empty boxes
            // 15 and 10 end it in "||".
            for (int i = 0; i < 11; ++i)
                felder << abfrage.value(i).toString();
            gelesen << felder.join(u'|');
        }
        return gelesen;
    }
    // Counts the master as well, so a fresh store gives 3: dispatches 3 and 7 and the master.
    // Tests expecting no new declaration compare with that 3.
    int deklarationen() { return wert(QStringLiteral("SELECT COUNT(*) FROM \"INTRAV\"")).toInt(); }
};

using IntrastatVersandlaufTest = SpeicherTest<Versandspeicher>;

// What the clerk saw: the entry form's status text, the declaration's
// number; the form is closed at once.
struct Geoeffnet
{
    QString status;
    // Stays 0 if the entry form never opens.
    qint64 nummer = 0;
};

// Runs the command for one month and expects it to succeed. The handler is set up first because
// the entry form opens inside the call; it reads what it needs while the form is there, then
// cancels it. Cancelling does not take the declaration back: callers read its lines from the
// database afterwards.
Geoeffnet laufen(TfrmRegie &auftraege, int monat, int jahr, const Versandvorgaben &vorgaben = {})
{
    Geoeffnet gesehen;
    ModalForms formulare;
    formulare.whenShown<Belegformular>([&](Belegformular &form) {
        gesehen.status = form.statusBar()->panelText(1);
        gesehen.nummer = form.regie().regie().aktuelleNummer();
        // Makes sure the form belongs to the dispatch declarations and not to the orders the run
        // started from.
        EXPECT_EQ(form.regie().art().tabellen.kopf, QStringLiteral("INTRAV"));
        form.setModalResult(ui::ModalResult::Cancel);
    });
    EXPECT_TRUE(IntrastatVersandErstellen(auftraege.regie(), monat, jahr, vorgaben));
    EXPECT_TRUE(formulare.allShown());
    return gesehen;
}

// March 2024: two invoices and a credit note, an April invoice, and
// positions the run leaves out: a lower-case and a German country, no
// commodity code, "99999999", eight blanks.
void marz2024(Versandspeicher &d)
{
    d.rechnung(1, QDate(2024, 3, 5));
    d.rechnung(2, QDate(2024, 3, 20));
    d.rechnung(3, QDate(2024, 4, 2));
    // The credit note lies in the same month and takes away from invoice 2's screws, the only
    // other position with "AT" and that commodity code.
    d.rechnung(4, QDate(2024, 3, 25), QStringLiteral("1"));
    // Three groups remain. Position 1/1 opens FR/09, and 2/1 joins it although its text differs;
    // 1/7 has the same country and code but region 10, so it gets its own line; 2/2 and 4/1 share
    // AT without a region. The left-out positions carry large amounts, so one slipping in would
    // change a sum or add a line.
    d.positionen({
        {1, 1, "84713000", "FR", "09", "Laptops", 10.4, 2, 100.6},
        {1, 2, "84713000", "fr", "09", "Klein", 50, 1, 500},
        {1, 3, "84713000", "DE", "01", "Inland", 50, 1, 500},
        {1, 4, "99999999", "IT", "05", "Ohne", 50, 1, 500},
        {1, 5, "", "IT", "05", "Leer", 50, 1, 500},
        {1, 6, "        ", "IT", "05", "Blank", 50, 1, 500},
        {1, 7, "84713000", "FR", "10", "Laptops Süd", 5, 1, 50},
        {2, 1, "84713000", "FR", "09", "Andere", 2.6, 3, 20},
        {2, 2, "73181500", "AT", "", "Schrauben", 7, 4, 70},
        {3, 1, "84713000", "FR", "09", "April", 1000, 9, 9000},
        {4, 1, "73181500", "AT", "", "Gutschrift", 2, 1, 30},
    });
}

// Lines in the order they were made, summed per group from each position's
// whole mass and value, the credit note subtracting, the texts of the
// position that made the line; box 2 from the month entered, dated today,
// numbered after the highest dispatch; boxes 15 and 10 as the options say.
TEST_P(IntrastatVersandlaufTest, AMonthOfInvoicesBecomesOneDeclaration)
{
    marz2024(*daten);
    // Two pairs of switch and text: the first fills box 15 with "10000", the second box 10 with
    // "11".
    const Versandvorgaben an{true, QStringLiteral("10000"), true, QStringLiteral("11")};
    struct Fall
    {
        const char *name;
        Versandvorgaben vorgaben;
        QString box15, box10;
    };
    const Fall faelle[] = {{"options off", {}, "", ""}, {"options on", an, "10000", "11"}};
    TfrmRegieAuftragsdaten auftraege;
    // One above dispatch 7, the highest in the store; the master does not count as highest.
    qint64 erwartet = 8;
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        const Geoeffnet gesehen = laufen(auftraege, 3, 2024, fall.vorgaben);
        EXPECT_EQ(gesehen.nummer, erwartet);
        EXPECT_EQ(gesehen.status, QStringLiteral("BelegNr. : %1").arg(erwartet));
        const QString opt = QLatin1Char('|') + fall.box15 + QLatin1Char('|') + fall.box10;
        // First line: mass 10.4 and 2.6 become 10 + 3 = 13, pieces 2 + 3 = 5, value 100.6 and 20
        // become 101 + 20 = 121, shown in both int18_1 and int19_1. Third line, less the credit
        // note: 7 - 2 = 5, 4 - 1 = 3, 70 - 30 = 40.
        EXPECT_EQ(daten->zeilen(erwartet), QStringList({"1|FR|09|84713000|Laptops|13|5|121|121" + opt,
                                                        "2|FR|10|84713000|Laptops Süd|5|1|50|50" + opt,
                                                        "3|AT||73181500|Schrauben|5|3|40|40" + opt}));
        // Box 2 takes the month as two digits and the year as its last two, so 3 and 2024 give
        // "03" and "24".
        EXPECT_EQ(daten->intrav(erwartet, QStringLiteral("int2_1")), "03");
        EXPECT_EQ(daten->intrav(erwartet, QStringLiteral("int2_2")), "24");
        EXPECT_EQ(daten->wert(QStringLiteral("SELECT \"Datum\" FROM \"INTRAV\" WHERE \"belegnr\" = ?"), {erwartet})
                      .toDate(),
                  QDate::currentDate());
        EXPECT_EQ(daten->intrav(erwartet, QStringLiteral("Positionen")), "3");
        ++erwartet;   // running again makes another declaration
    }
    // The earlier dispatch has gained no lines and the master keeps its own box 2: the run writes
    // only under its new number.
    EXPECT_EQ(daten->zeilen(3), QStringList());
    EXPECT_EQ(daten->intrav(master, QStringLiteral("int2_1")), "11");
}

// A two-digit year finds no invoice: an empty declaration with the master's
// box 2. Positions rounding to 0, and an invoice cancelled by its credit
// note, give "1" in the amounts; halves are made whole per position, before
// they are added. The order master, dated in the month,
// never counts.
TEST_P(IntrastatVersandlaufTest, EdgeCasesOfTheMonth)
{
    daten->rechnung(1, QDate(2008, 3, 3));
    daten->rechnung(2, QDate(2008, 3, 4));
    daten->rechnung(3, QDate(2008, 3, 5));
    daten->rechnung(4, QDate(2008, 3, 6), QStringLiteral("1"));
    daten->rechnung(5, QDate(2008, 3, 7));
    daten->rechnung(master, QDate(2008, 3, 1));
    // Invoices 1 and 2 round to 0 in each position, and 3 less 4 leaves 0, so both groups show
    // "1". Invoice 5 tells the order of rounding: 0.5 becomes 1 twice, giving 2, and 2.5 becomes 3
    // twice, giving 6; adding first would give 1 and 5.
    daten->positionen({
        {1, 1, "11111111", "NL", "01", "Wenig", 0.4, 0, 0.3},
        {2, 1, "11111111", "NL", "01", "Wenig", 0.3, 0, 0.4},
        {3, 1, "22222222", "BE", "02", "Storniert", 12, 3, 80},
        {4, 1, "22222222", "BE", "02", "Storniert", 12, 3, 80},
        {5, 1, "44444444", "PL", "", "Halb", 0.5, 1, 2.5},
        {5, 2, "44444444", "PL", "", "Halb", 0.5, 1, 2.5},
        {master, 1, "33333333", "FR", "03", "Vorlage", 99, 9, 999},
    });
    TfrmRegieAuftragsdaten auftraege;
    struct Fall
    {
        const char *name;
        int jahr;
        QStringList zeilen;
        QString monat, jahrText;
    };
    // The year is taken as entered: 8 is not read as 2008. That run still makes a declaration,
    // without lines and with box 2 as the master has it.
    const Fall faelle[] = {
        {"two-digit year", 8, {}, "11", "99"},
        {"four-digit year", 2008, {"1|NL|01|11111111|Wenig|1|1|1|1||", "2|BE|02|22222222|Storniert|1|1|1|1||",
          "3|PL||44444444|Halb|2|2|6|6||"}, "03", "08"},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        const Geoeffnet gesehen = laufen(auftraege, 3, fall.jahr);
        EXPECT_EQ(daten->zeilen(gesehen.nummer), fall.zeilen);
        EXPECT_EQ(daten->intrav(gesehen.nummer, QStringLiteral("int2_1")), fall.monat);
        EXPECT_EQ(daten->intrav(gesehen.nummer, QStringLiteral("int2_2")), fall.jahrText);
    }
}

// A member state counts from the day it joined to the day it left, by the
// invoice's date.
TEST_P(IntrastatVersandlaufTest, TheMemberStatesFollowTheInvoiceDate)
{
    struct Fall
    {
        QString land;
        QDate datum;
        bool genommen;
    };
    // Each pair stands on the two days around a change, the last day of one state and the first of
    // the next, so a limit off by a single day fails.
    const Fall faelle[] = {
        {"BG", QDate(2006, 12, 31), false}, {"BG", QDate(2007, 1, 1), true},
        {"HR", QDate(2013, 6, 30), false},  {"HR", QDate(2013, 7, 1), true},
        {"GB", QDate(2020, 12, 31), true},  {"GB", QDate(2021, 1, 1), false},
    };
    qint64 beleg = 1;
    // All invoices are stored before the first run. Each lies in a month of its own, so a run
    // meets just the one position of its case.
    for (const Fall &fall : faelle) {
        daten->rechnung(beleg, fall.datum);
        daten->positionen({{beleg, 1, "12345678", fall.land, "", "Ware", 5, 1, 10}});
        ++beleg;
    }
    TfrmRegieAuftragsdaten auftraege;
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.land.toStdString() + " " + fall.datum.toString(Qt::ISODate).toStdString());
        const Geoeffnet gesehen = laufen(auftraege, fall.datum.month(), fall.datum.year());
        // A country that does not count still gives a declaration, only an empty one; laufen()
        // expects the run to succeed in both cases.
        EXPECT_EQ(daten->zeilen(gesehen.nummer).size(), fall.genommen ? 1 : 0);
    }
}

// A write that fails after the first line leaves no declaration: the clerk
// reads why, and no entry form opens.
TEST_P(IntrastatVersandlaufTest, AFailedWriteLeavesNoDeclaration)
{
    marz2024(*daten);
    // Only the second line has region "10". The first is therefore already written when the
    // refusal comes, and it has to go again together with the declaration's head.
    daten->schreibenAblehnen(QStringLiteral("INTRAV_X"), QStringLiteral("int8_2"), QStringLiteral("10"),
                             QStringLiteral("Platte voll"));
    TfrmRegieAuftragsdaten auftraege;
    ScriptedDialogs dialoge;
    // Two messages are expected: the cause, then the notice that nothing was created.
    dialoge.answerMessage(QStringLiteral("Platte voll"), ui::ModalResult::Ok);
    dialoge.answerMessage(QStringLiteral("wurde nicht angelegt"), ui::ModalResult::Ok);
    ModalForms formulare;
    formulare.failIfShown<Belegformular>();
    EXPECT_FALSE(IntrastatVersandErstellen(auftraege.regie(), 3, 2024, {}));
    EXPECT_EQ(daten->deklarationen(), 3);
    // Looks for lines as well as heads, since a line left behind without its head would not show
    // in deklarationen().
    EXPECT_EQ(daten->wert(QStringLiteral("SELECT COUNT(*) FROM \"INTRAV_X\" WHERE \"belegnr\" < ?"), {master}).toInt(), 0);
}

// A mass or value no whole number holds, or a line's sum wider than its
// box: the run says which invoice, position or line and which box, and
// makes no declaration.
TEST_P(IntrastatVersandlaufTest, ANumberTheLinesCannotHoldMakesNoDeclaration)
{
    struct Fall
    {
        const char *name;
        QList<Position> positionen;
        QString meldung;
    };
    // The first two cases fail on a single position, so the message names invoice and position;
    // -2e19 lies below what a 64-bit integer holds. In the third each value has 11 digits and
    // fits, but their sum, 120000000000, has 12, so the message names the line instead.
    const QList<Fall> faelle{
        {"a mass beyond any whole number",
         {{1, 1, "84713000", "FR", "09", "Laptops", 10, 1, 100}, {1, 2, "84713000", "IT", "09", "Riesig", 1e300, 1, 5}},
         QStringLiteral("Rechnung 1, Position 2, Feld 16 (Eigenmasse): \"1E300\" ist zu groß für das Feld.")},
        {"a value beyond any whole number",
         {{1, 1, "84713000", "FR", "09", "Laptops", 10, 1, -2e19}},
         QStringLiteral("Rechnung 1, Position 1, Feld 18 (Rechnungsbetrag): \"-2E19\" ist zu groß für das Feld.")},
        {"a sum wider than its box",
         {{1, 1, "84713000", "FR", "09", "Laptops", 10, 1, 60000000000.0}, {2, 1, "84713000", "FR", "09", "Mehr", 10, 1, 60000000000.0}},
         QStringLiteral("Zeile 1, Feld 18 (Rechnungsbetrag): \"120000000000\" passt nicht in das Feld (höchstens 11 "
                        "Zeichen).")},
    };
    daten->rechnung(1, QDate(2024, 3, 5));
    daten->rechnung(2, QDate(2024, 3, 20));
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        // The invoices stay for all cases and only the positions change; without this the rows of
        // the case before would be summed in.
        daten->datenbank.execute(QStringLiteral("DELETE FROM \"ARTIKE\""));
        daten->positionen(fall.positionen);
        TfrmRegieAuftragsdaten auftraege;
        ScriptedDialogs dialoge;
        dialoge.answerMessage(fall.meldung, ui::ModalResult::Ok);
        ModalForms formulare;
        formulare.failIfShown<Belegformular>();
        EXPECT_FALSE(IntrastatVersandErstellen(auftraege.regie(), 3, 2024, {}));
        EXPECT_EQ(daten->deklarationen(), 3);
        EXPECT_EQ(daten->wert(QStringLiteral("SELECT COUNT(*) FROM \"INTRAV_X\" WHERE \"belegnr\" < ?"), {master}).toInt(),
                  0);
    }
}

// Two workstations drawing at once: the second waits for the first's write
// and takes the number after it.
TEST_P(IntrastatVersandlaufTest, TwoRunsAtOnceGetConsecutiveNumbers)
{
    Belegregister erste(IntrastatVersendung(), daten->datenbank);
    erste.oeffnen();
    const QString ordner = daten->ordner.path();
    qint64 zweiteNummer = 0;
    std::string zweiterFehler;
    // Declared out here because the thread starts inside the callback below and must outlive it
    // until the join.
    std::thread zweiter;
    daten->rechnung(1, QDate(2024, 3, 5));
    daten->positionen({{1, 1, "84713000", "FR", "09", "Ware", 5, 1, 10}});
    // Collected once, before either run draws its number. Both runs only read it, so they compete
    // for nothing but the number and the write.
    const Versandmonat eineZeile = [] {
        TfrmRegieAuftragsdaten auftraege;
        return VersandmonatSammeln(auftraege.regie(), 3, 2024);
    }();
    const qint64 ersteNummer = erste.folgebelegUnterFreierNummer(
        [&] { return erste.nummerNachDerHoechsten(); },
        [&](Belegregister &ziel) {
            // Started from within the first run's fill callback: by then that run has its number
            // but has not yet written its line, which is the moment the second must wait out.
            zweiter = std::thread([&] {
                try {
                    // The second workstation is a database object of its own, opened on the same
                    // folder within its own thread.
                    db::Database andere(QStringLiteral("Z_Tavero"));
                    andere.setPath(ordner);
                    andere.open();
                    Belegregister zweite(IntrastatVersendung(), andere);
                    zweite.oeffnen();
                    zweiteNummer = zweite.folgebelegUnterFreierNummer(
                        [&] { return zweite.nummerNachDerHoechsten(); },
                        [&](Belegregister &r) { VersandmonatEintragen(r, eineZeile, 3, 2024, {}); });
                    zweite.schliessen();
                } catch (const std::exception &fehler) {
                    // An exception leaving a thread's function would end the whole program, so its
                    // text is kept and checked after the join.
                    zweiterFehler = fehler.what();
                }
            });
            // Keeps the first write open for a while, so that the second run can come asking for
            // its number in the meantime.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            VersandmonatEintragen(ziel, eineZeile, 3, 2024, {});
        });
    // Must come before the results are read: the second thread writes zweiteNummer and
    // zweiterFehler without a lock, and the join makes them visible here.
    zweiter.join();
    EXPECT_EQ(zweiterFehler, "");
    EXPECT_EQ(ersteNummer, 8);
    EXPECT_EQ(zweiteNummer, 9);
    EXPECT_EQ(daten->zeilen(8).size(), 1);
    EXPECT_EQ(daten->zeilen(9).size(), 1);
}

// The register's "&Intrastat" asks month and year; a month outside 1..12
// or a year that is no number is refused with the dialog kept, "&Abbrechen"
// makes nothing.
TEST_P(IntrastatVersandlaufTest, TheRegisterCommandAsksForMonthAndYear)
{
    marz2024(*daten);
    TfrmRegieAuftragsdaten auftraege;
    ui::SpeedButton *knopf = auftraege.zusatzbefehl(QStringLiteral("SpeedButton14"));
    ASSERT_TRUE(knopf);
    EXPECT_EQ(knopf->text(), "&Intrastat");
    EXPECT_TRUE(knopf->isEnabled());

    // Builds a handler that fills in the dialog and closes it with the given result. It captures
    // by value because it runs only once the dialog is shown, long after the arguments here are
    // gone.
    const auto eingeben = [](const QString &monat, const QString &jahr, int ergebnis) {
        return [=](TfrmIntraSend &abfrage) {
            abfrage.Edit1->setText(monat);
            abfrage.Edit2->setText(jahr);
            abfrage.setModalResult(ergebnis);
        };
    };
    {
        ScriptedDialogs dialoge;
        dialoge.answerMessage(QStringLiteral("Monat"), ui::ModalResult::Ok);
        dialoge.answerMessage(QStringLiteral("Jahr"), ui::ModalResult::Ok);
        ModalForms formulare;
        // One click goes through all three: month "13" brings the first message, year "20x4" the
        // second, and the last entry is valid but cancelled, so it is the cancelling alone that
        // prevents a declaration.
        formulare.whenShown<TfrmIntraSend>(eingeben(QStringLiteral("13"), QStringLiteral("2024"), ui::ModalResult::Ok))
            .whenShown<TfrmIntraSend>(eingeben(QStringLiteral("3"), QStringLiteral("20x4"), ui::ModalResult::Ok))
            .whenShown<TfrmIntraSend>(eingeben(QStringLiteral("3"), QStringLiteral("2024"), ui::ModalResult::Cancel));
        knopf->click();
        EXPECT_TRUE(formulare.allShown());
    }
    EXPECT_EQ(daten->deklarationen(), 3);

    QString status;
    ModalForms formulare;
    // Both handlers are set before the click, since the question and the entry form after it open
    // while click() is still running.
    formulare.whenShown<TfrmIntraSend>(eingeben(QStringLiteral("3"), QStringLiteral("2024"), ui::ModalResult::Ok))
        .whenShown<Belegformular>([&](Belegformular &form) {
            status = form.statusBar()->panelText(1);
            form.setModalResult(ui::ModalResult::Cancel);
        });
    knopf->click();
    EXPECT_TRUE(formulare.allShown());
    EXPECT_EQ(status, "BelegNr. : 8");
    // The same three groups as when the run is called directly, so the command passes month and
    // year on as entered.
    EXPECT_EQ(daten->zeilen(8).size(), 3);
}

SPEICHER_TESTS(IntrastatVersandlaufTest);

} // namespace versandlauf
