/*
 * Drives the forwarding order's register, input form and position form against a temporary store
 * and checks the rows that end up in VERSAN and VPOS. A test inserts its orders through daten,
 * builds the register on the same database, opens the input form from it and clicks or types as a
 * clerk would; the results are mostly read back by SQL rather than from the screen. Handlers for
 * modal forms and answers to messages have to be registered before the action that raises them,
 * because that action does not return until they are dealt with. Speditionstippen extends the
 * common fixture with customers, forwarders and the lookups on them.
 */
#include "Speditionsdaten.h"
#include "support/Eingabehilfen.h"
#include "support/FalscheAuswahl.h"
#include "support/ModalForms.h"
#include "support/Namens.h"
#include "support/Nummerndialog.h"
#include "support/PressKey.h"
#include "support/Registerhilfen.h"
#include "support/ScriptedDialogs.h"

#include "common/register/Belegformular.h"
#include "common/register/NummernDialog.h"
#include "common/dienste/Programmzustand.h"
#include "common/register/Positionsformular.h"
#include "masterdata/Auswahldialog.h"
#include "masterdata/Eingabeauswahlen.h"
#include "masterdata/Tabelle_S_ARTIST.h"
#include "masterdata/Tabelle_S_KUNDEN.h"
#include "masterdata/Tabelle_S_LANDBZ.h"
#include "masterdata/Tabelle_S_PACKST.h"
#include "masterdata/Tabelle_S_SPEDIT.h"
#include "masterdata/Tabelle_S_VERSAN.h"
#include "masterdata/Tabelle_S_WARENN.h"
#include "masterdata/TfrmData1.h"
#include "orders/TfrmregieVersandauftrag.h"
#include "platform/db/DataSource.h"
#include "platform/db/Table.h"
#include "platform/ui/SpeedButton.h"

#include <QLineEdit>

namespace {

// The click is handled synchronously: when this returns, a position form it opened has been closed
// again by its ModalForms handler, so the caller can check the store on the next line.
void knopf(Eingabeformular &form, const char *name)
{
    namens<ui::SpeedButton>(form, QString::fromLatin1(name))->click();
}

// The position form the position buttons open, closed at once.
void positionSchliessen(ModalForms &formulare)
{
    // Closing goes through the form's own Schliessen1 action, since that is the step that stores
    // the position and brings the order's totals up to date.
    formulare.whenShown<Positionsformular>([](Positionsformular &position) { position.Schliessen1->trigger(); });
}

// Paired by index with mastertexte, so both lists must keep the same length and order: S19 belongs
// to "3", S23 to "1.5", S24 to "100". The totals checked further down are made from these three.
const QStringList masterfelder{"ARTNR", "S18", "S20", "S21", "S22", "S19", "S23", "S24"};
const QStringList mastertexte{"A-100", "KI 1-3", "Kiste", "2", "Maschinenteile", "3", "1.5", "100"};

// A new position of an ordinary order takes the master position's fields;
// the master's own new position starts empty but for its number. Either is
// stored by its form's close, nothing before.
TEST_P(SpeditionsTest, NewPositionsTakeTheMasterPosition)
{
    daten->auftrag(5);
    TfrmregieVersandauftrag regie(daten->datenbank);
    // The fixture inserts no positions, so this UPDATE depends on the master position that exists
    // once the register has been constructed. Run before that, it would match no row, and the new
    // position of order 5 would come up empty.
    for (int i = 0; i < masterfelder.size(); ++i)
        daten->setzen(QStringLiteral("VPOS"), masterfelder[i], mastertexte[i],
                      QStringLiteral("\"BELEGNR\" = %1 AND \"POS\" = 1").arg(masterNr));
    struct Fall
    {
        int nummer;
        // The number the added position is expected to get: 1 in order 5, which has none yet, and
        // 2 in the master, whose position 1 was filled above.
        int neuePosition;
        bool vorbelegt;
    };
    for (const Fall &fall : {Fall{5, 1, true}, Fall{masterNr, 2, false}}) {
        SCOPED_TRACE(fall.nummer);
        auto form = eingabeOeffnen(regie, fall.nummer,
                                   fall.nummer == masterNr ? QStringLiteral("Master-Formular")
                                                           : QStringLiteral("BelegNr: %1").arg(fall.nummer));
        ModalForms formulare;
        bool gespeichert = false;
        formulare.whenShown<Positionsformular>([&](Positionsformular &position) {
            // Read while the position form is still open. A non-empty POS would mean the row had
            // been written as soon as the button was clicked.
            gespeichert = !daten->positionsfeld(fall.nummer, fall.neuePosition, QStringLiteral("POS")).isEmpty();
            position.Schliessen1->trigger();
        });
        knopf(*form, "sbPosHinzufuegen");
        EXPECT_FALSE(gespeichert) << "nothing stored before its form's close";
        // The row is looked up after the close. In the master's case the texts of its position 1
        // must not turn up in position 2, so each field has to read back as empty.
        for (int i = 0; i < masterfelder.size(); ++i)
            EXPECT_EQ(daten->positionsfeld(fall.nummer, fall.neuePosition, masterfelder[i]),
                      fall.vorbelegt ? mastertexte[i] : QString())
                << masterfelder[i].toStdString();
        if (fall.vorbelegt) {
            // With one position in the order, the totals equal its own values: S19 = 3 goes to
            // S25_1, S23 = 1.5 to S27_1 and S24 = 100 to S28_1. They are compared as numbers, so
            // the way the store writes a decimal does not matter.
            EXPECT_EQ(daten->feld(5, QStringLiteral("S25_1")).toDouble(), 3);
            EXPECT_EQ(daten->feld(5, QStringLiteral("S27_1")).toDouble(), 1.5);
            EXPECT_EQ(daten->feld(5, QStringLiteral("S28_1")).toDouble(), 100);
        }
        form->setModalResult(ui::ModalResult::Cancel);
    }
}

// The article's first text line goes into the contents, cut to the 23
// characters the field holds.
TEST_P(SpeditionsTest, ArticleContentsAreCutToTheField)
{
    daten->auftrag(5);
    daten->position(5, 1, QStringLiteral("A"));
    // Stands in for the article picker and answers at once with a line of 37 characters: 23 times
    // x, then "Rest der Zeile". Because the tail holds no x, a cut one character too late or too
    // early shows in the comparison.
    FalscheAuswahl artikel(QStringLiteral("AuswahlArtikel"), [](const Auswahlanfrage &) -> Auswahlergebnis {
        return QHash<QString, QString>{{QStringLiteral("bez1"), QString(23, u'x') + QStringLiteral("Rest der Zeile")}};
    });
    TfrmregieVersandauftrag regie(daten->datenbank);
    auto form = eingabeOeffnen(regie, 5, QStringLiteral("BelegNr: 5"));
    ModalForms formulare;
    formulare.whenShown<Positionsformular>([](Positionsformular &position) {
        namens<ui::SpeedButton>(position, QStringLiteral("sbInhalt"))->click();
        position.Schliessen1->trigger();
    });
    knopf(*form, "sbPosBearbeiten");
    // One click on sbInhalt must ask exactly once; a second request would mean the contents were
    // looked up again, for instance on closing.
    EXPECT_EQ(artikel.anfragen.size(), 1u);
    EXPECT_EQ(daten->positionsfeld(5, 1, QStringLiteral("S22")), QString(23, u'x'));
    form->setModalResult(ui::ModalResult::Cancel);
}

// The totals of counts, loading aids and gross weights follow every edit
// and deletion, an empty value counting 0; deleting a middle position
// renumbers the rest.
TEST_P(SpeditionsTest, TotalsFollowEditAndDelete)
{
    // Inserted by SQL, these positions have not passed through a form, so the order's totals are
    // not set yet. Position 2 has neither loading aids nor gross weight, which puts empty values
    // into the sums.
    daten->auftrag(7);
    daten->position(7, 1, QStringLiteral("A"), 2, 1, 100);
    daten->position(7, 2, QStringLiteral("B"), 3);
    daten->position(7, 3, QStringLiteral("C"), 4, 0.5, 50);
    TfrmregieVersandauftrag regie(daten->datenbank);
    auto form = eingabeOeffnen(regie, 7, QStringLiteral("BelegNr: 7"));
    // Reads the three totals afresh at each call, in the order count, loading aids, gross weight.
    const auto summen = [&] {
        return QList<double>{daten->feld(7, QStringLiteral("S25_1")).toDouble(),
                             daten->feld(7, QStringLiteral("S27_1")).toDouble(),
                             daten->feld(7, QStringLiteral("S28_1")).toDouble()};
    };
    {
        ModalForms formulare;
        // Nothing is changed in the position; closing the form is enough to have the totals summed
        // over all three: 2 + 3 + 4 = 9, 1 + 0 + 0.5 = 1.5 and 100 + 0 + 50 = 150.
        positionSchliessen(formulare);
        knopf(*form, "sbPosBearbeiten");
        EXPECT_EQ(summen(), QList<double>({9, 1.5, 150}));
    }
    {
        // The delete button acts on the current position, so the cursor is put on the middle one
        // first. ASSERT stops the test here if that fails, as a different position would otherwise
        // be deleted.
        ASSERT_TRUE(regie.regie().positionen()->findKey({7, 2}));
        ScriptedDialogs dialoge;
        dialoge.answerMessage(QStringLiteral("Datensatz löschen?"), ui::ModalResult::Ok);
        knopf(*form, "sbPosLoeschen");
        // C moves from 3 to 2 and leaves no gap. The count drops by B's 3 to 6, while the other
        // two totals stay, B having had no values there.
        EXPECT_EQ(daten->zeichen(7), QStringList({"1:A", "2:C"}));
        EXPECT_EQ(summen(), QList<double>({6, 1.5, 150}));
    }
    form->setModalResult(ui::ModalResult::Cancel);
}

// "&Kopieren" keeps every data field, the gross-weight total included, and
// the positions; a stored proposal of 0 offers 1.
TEST_P(SpeditionsTest, CopyKeepsEveryFieldAndThePositions)
{
    daten->auftrag(4, QStringLiteral("Kandrel"));
    // Matches the two positions below, 100 + 150.5. S45_4 is set as well, to have a field in the
    // check that does not come from the positions.
    daten->setzen(QStringLiteral("VERSAN"), QStringLiteral("S28_1"), 250.5, QStringLiteral("\"BELEGNR\" = 4"));
    daten->setzen(QStringLiteral("VERSAN"), QStringLiteral("S45_4"), 9, QStringLiteral("\"BELEGNR\" = 4"));
    daten->position(4, 1, QStringLiteral("A"), 2, 1, 100);
    daten->position(4, 2, QStringLiteral("B"), 3, {}, 150.5);
    // Overwrites the 1 the fixture starts with. From 0 the first copy is expected to offer 1, and
    // the stored proposal then stands at 2, the number the second copy is made under.
    daten->setzen(QStringLiteral("S_PARAME"), QStringLiteral("VorschlagNr_9"), 0, QStringLiteral("\"ID\" = 1"));
    TfrmregieVersandauftrag regie(daten->datenbank);
    regie.show();
    ASSERT_TRUE(regie.kopf().findKey({4}));
    EXPECT_EQ(kopierenAufNull(regie), "4/1");
    EXPECT_EQ(daten->vorschlag(), 2);
    EXPECT_EQ(kopierenNach(regie, 2), "BelegNr: 2");
    EXPECT_EQ(daten->feld(2, QStringLiteral("S11_1")), "Kandrel");
    EXPECT_EQ(daten->feld(2, QStringLiteral("S28_1")).toDouble(), 250.5);
    EXPECT_EQ(daten->feld(2, QStringLiteral("S45_4")), "9");
    // Both the marks and the position numbers carry over; the weight of position 2 below shows
    // that its values came along too.
    EXPECT_EQ(daten->zeichen(2), QStringList({"1:A", "2:B"}));
    EXPECT_EQ(daten->positionsfeld(2, 2, QStringLiteral("S24")).toDouble(), 150.5);
}

// The register lists the master record among the orders; a current number
// without an order opens on the master record; the transfers' routine
// opens an order without the register and a missing number shows nothing.
TEST_P(SpeditionsTest, RegisterListsTheMasterAndOpensOrdersByNumber)
{
    daten->auftrag(3, QStringLiteral("Kandrel"));
    // Set before the register is built, since the register takes its starting record from it. No
    // order 99 exists, so the cursor has to end up on the master record.
    AktuelleBelegNr = 99;
    {
        TfrmregieVersandauftrag regie(daten->datenbank);
        regie.show();
        EXPECT_EQ(regie.windowTitle(), "Regiezentrum Speditionsauftrag");
        EXPECT_EQ(spaltentitel(regie), QStringList({"BelegNr.", "Datum", "Name"}));
        EXPECT_EQ(listenNummern(regie), QList<int>({3, masterNr}));
        EXPECT_EQ(regie.kopf().field(0).asInteger(), masterNr);
        // No position was inserted in this test, so the row found here was made by the register
        // itself.
        EXPECT_EQ(daten->positionsfeld(masterNr, 1, QStringLiteral("POS")), "1") << "the master position is made";
    }
    // The register went out of scope with the block above, so order 3 is opened here without one.
    // Number 4 has no order, and the expected text therefore names 3 alone.
    EXPECT_EQ(belegBearbeitenStatus(BelegBearbeitenVersandauftrag, 3, 4), "BelegNr: 3");
}

// A customer's number typed as consignee or supplier, a forwarder's
// number: leaving the box fills the party's lines; a number without a
// record, or a text that is no number, says so and keeps what was typed.
class Speditionstippen : public SpeditionsTest
{
protected:
    void SetUp() override
    {
        SpeditionsTest::SetUp();
        // A skip in the base SetUp only leaves that function, not this one. Without the check the
        // lines below would go on to use a store that was not set up.
        if (IsSkipped())
            return;
        for (const db::TableDef &def : {Tabelle_S_KUNDEN(), Tabelle_S_PACKST(), Tabelle_S_WARENN(), Tabelle_S_SPEDIT(),
                                        Tabelle_S_VERSAN(), Tabelle_S_LANDBZ()})
            daten->datenbank.createTable(def);
        daten->datenbank.execute(QStringLiteral("INSERT INTO \"S_KUNDEN\" (\"nummer\", \"name1\", \"name2\", \"name3\", "
                                                "\"strasse\", \"ort\", \"ustnr\") VALUES (17, 'Kandrel GmbH', "
                                                "'Versand', 'Lager 3', 'Hafenweg 1', 'Bremen', 'DE123')"));
        // Number 170 begins with the same digits as 17, so a lookup that matched by beginning
        // instead of by the whole number could return "Andere".
        daten->datenbank.execute(QStringLiteral("INSERT INTO \"S_KUNDEN\" (\"nummer\", \"name1\") VALUES (170, 'Andere')"));
        daten->datenbank.execute(QStringLiteral("INSERT INTO \"S_SPEDIT\" (\"nummer\", \"name1\", \"name4\", "
                                                "\"telefon\", \"telefax\") VALUES (3, 'Spedition Nord', 'Kiel', "
                                                "'0431-1', '0431-2')"));
        daten->auftrag(5);
        masterdata::datenmodulErzeugen();
        masterdata::eingabeauswahlenAnmelden();
    }
    void TearDown() override
    {
        // Released before the base takes the store down. googletest runs TearDown after a skipped
        // SetUp as well, so this call is also reached when no data module was created.
        masterdata::datenmodulFreigeben();
        SpeditionsTest::TearDown();
    }
};

// "Inhalt" offers the articles in a list of number, goods number and first
// text line; a letter typed goes to the first article whose line is at or
// after it, and the one taken gives the contents its first line.
TEST_P(Speditionstippen, TheArticlePickerListsNumberGoodsNumberAndFirstLine)
{
    daten->datenbank.createTable(Tabelle_S_ARTIST());
    // The first lines are in ascending order, Laptop, Sechskantschraubenmuttern, Zange. Typing "s"
    // passes over Laptop and stops at B-2, so neither the first nor the last row can be taken by
    // accident.
    daten->datenbank.execute(QStringLiteral("INSERT INTO \"S_ARTIST\" (\"artikel\", \"waren\", \"bez1\") VALUES "
                                            "('A-1', '84713000', 'Laptop'), ('B-2', '73181500', ?), "
                                            "('C-3', '82032000', 'Zange')"),
                             {QStringLiteral("Sechskantschraubenmuttern aus Edelstahl")});
    daten->position(5, 1, QStringLiteral("A"));
    TfrmregieVersandauftrag regie(daten->datenbank);
    auto form = eingabeOeffnen(regie, 5, QStringLiteral("BelegNr: 5"));
    QString titel;
    QStringList spalten;
    ModalForms formulare;
    formulare.whenShown<Positionsformular>([&](Positionsformular &position) {
        // The picker opens on top of the position form, so its handler is registered from inside
        // the outer one and lives only for this click. allShown then confirms that the picker
        // really appeared.
        ModalForms auswahl;
        auswahl.whenShown<masterdata::Auswahldialog>([&](masterdata::Auswahldialog &liste) {
            titel = liste.windowTitle();
            for (const ui::GridColumn &spalte : liste.DBGrid1->columns())
                spalten << spalte.fieldName;
            // The grid gets the focus before the key is sent, as the typed letter is meant to
            // search the list; SpeedButton2 then takes the row it stopped at.
            liste.DBGrid1->setFocus();
            pressKey(&liste, Qt::Key_S, Qt::NoModifier, QStringLiteral("s"));
            liste.SpeedButton2->click();
        });
        namens<ui::SpeedButton>(position, QStringLiteral("sbInhalt"))->click();
        EXPECT_TRUE(auswahl.allShown());
        position.Schliessen1->trigger();
    });
    knopf(*form, "sbPosBearbeiten");
    EXPECT_EQ(titel, QStringLiteral("Auswahl: Artikel"));
    EXPECT_EQ(spalten, QStringList({"artikel", "waren", "bez1"}));
    // "Sechskantschraubenmuttern" alone has 25 letters; the 23 that fit end at "mutte".
    EXPECT_EQ(daten->positionsfeld(5, 1, QStringLiteral("S22")), QStringLiteral("Sechskantschraubenmutte"));
    form->setModalResult(ui::ModalResult::Cancel);
}

TEST_P(Speditionstippen, NumbersFillThePartiesLines)
{
    TfrmregieVersandauftrag regie(daten->datenbank);
    auto form = eingabeOeffnen(regie, 5, QStringLiteral("BelegNr: 5"));
    // Moving the focus to another box is what triggers the lookup; typing alone does not fill the
    // party's lines.
    const auto verlassen = [&] { steuerelementVon(*form, "DBEdit18")->setFocus(); };
    struct Fall
    {
        const char *steuerelement;
        // felder and werte run in parallel. The first pair is the number itself, so werte.first()
        // is both what gets typed and what the number field must hold afterwards.
        QStringList felder;
        QStringList werte;
    };
    const QList<Fall> faelle{
        {"DBEdit12",
         {"S12_1", "S11_1", "S11_2", "S11_3", "S11_4", "S11_5", "S11_6"},
         {"17", "Kandrel GmbH", "Versand", "Lager 3", "Hafenweg 1", "Bremen", "DE123"}},
        {"DBEdit11",
         {"S2_1", "S1_1", "S1_2", "S1_3", "S1_4", "S1_5"},
         {"17", "Kandrel GmbH", "Versand", "Lager 3", "Hafenweg 1", "Bremen"}},
        {"DBEdit22", {"S10_1", "S9_1", "S9_4", "S9_5", "S9_6"}, {"3", "Spedition Nord", "Kiel", "0431-1", "0431-2"}},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.steuerelement);
        ModalForms formulare;
        eintippen(steuerelementVon(*form, fall.steuerelement), fall.werte.first());
        verlassen();
        for (int i = 0; i < fall.felder.size(); ++i)
            EXPECT_EQ(gespeichertesFeld(regie, *daten, 5, fall.felder[i]), fall.werte[i]) << fall.felder[i].toStdString();
    }
    eingabeZeigen(*form);
    // The supplier's number is a text box: a name typed there reaches the
    // whole-number lookup, which finds nothing.
    for (const auto &[steuerelement, getippt] : {std::pair{"DBEdit12", "99"}, std::pair{"DBEdit11", "Kandrel"}}) {
        SCOPED_TRACE(getippt);
        ScriptedDialogs dialoge;
        // Queued before the box is left, because the message appears during the change of focus.
        // allAnswered below fails if it never came.
        dialoge.answerMessage(QStringLiteral("Es wurde kein Kunde mit dieser Nummer gefunden!"), ui::ModalResult::Ok);
        QLineEdit *nummer = steuerelementVon(*form, steuerelement);
        eintippen(nummer, QString::fromUtf8(getippt));
        verlassen();
        EXPECT_TRUE(dialoge.allAnswered());
        EXPECT_EQ(nummer->text(), QString::fromUtf8(getippt)) << "the box keeps what was typed";
        // Both names were filled by the loop above, so this part relies on running after it. A
        // failed lookup must not blank or replace them, whichever of the two boxes was typed in.
        EXPECT_EQ(gespeichertesFeld(regie, *daten, 5, QStringLiteral("S11_1")), "Kandrel GmbH");
        EXPECT_EQ(gespeichertesFeld(regie, *daten, 5, QStringLiteral("S1_1")), "Kandrel GmbH");
    }
    form->setModalResult(ui::ModalResult::Cancel);
}

// The form closed while the clerk is still in a number box (its menu's
// "&Schließen" or the window's close button) takes the number over as
// leaving the box does: the customer's lines stored with it; a number
// without a customer says so once, and the form closes with the number as
// typed and the lines as they were.
TEST_P(Speditionstippen, ClosingInTheNumberBoxTakesTheCustomerOver)
{
    TfrmregieVersandauftrag regie(daten->datenbank);
    // The menu action and the window's close button are separate ways out of the form, and each
    // goes through the found and the not-found case.
    for (const bool fensterknopf : {false, true}) {
        SCOPED_TRACE(fensterknopf ? "window's close button" : "Schließen");
        // Resets the order at the start of each pass, since the previous one leaves number 99
        // behind. The SQL goes past the register's open data, hence the refresh before the form is
        // opened on it.
        daten->datenbank.execute(QStringLiteral("UPDATE \"VERSAN\" SET \"S12_1\" = '3', \"S11_1\" = 'Alt' WHERE \"BELEGNR\" = 5"));
        regie.kopf().refresh();
        auto form = eingabeOeffnen(regie, 5, QStringLiteral("BelegNr: 5"));
        const auto schliessen = [&] {
            if (fensterknopf)
                form->close();
            else
                form->Schliessen1->trigger();
            QApplication::processEvents();
        };
        // The focus stays in the box on purpose: no other control is entered before closing, so
        // the close itself has to trigger the lookup.
        eintippen(steuerelementVon(*form, "DBEdit12"), QStringLiteral("17"));
        {
            RecordingDialogs dialoge;
            schliessen();
            EXPECT_TRUE(dialoge.messages.isEmpty()) << dialoge.messages.join(u'|').toStdString();
        }
        EXPECT_FALSE(form->isVisible());
        EXPECT_EQ(gespeichertesFeld(regie, *daten, 5, QStringLiteral("S12_1")), "17");
        EXPECT_EQ(gespeichertesFeld(regie, *daten, 5, QStringLiteral("S11_1")), "Kandrel GmbH");
        EXPECT_EQ(gespeichertesFeld(regie, *daten, 5, QStringLiteral("S11_6")), "DE123");

        // Puts the old name back over the one just taken over. If "Alt" is still there after
        // closing with 99, the failed lookup has left the lines alone.
        daten->datenbank.execute(QStringLiteral("UPDATE \"VERSAN\" SET \"S11_1\" = 'Alt' WHERE \"BELEGNR\" = 5"));
        regie.kopf().refresh();
        form = eingabeOeffnen(regie, 5, QStringLiteral("BelegNr: 5"));
        eintippen(steuerelementVon(*form, "DBEdit12"), QStringLiteral("99"));
        {
            RecordingDialogs dialoge;
            schliessen();
            // Comparing the whole list also catches a repeated message, which could arise if both
            // leaving the box and closing the form ran the lookup.
            EXPECT_EQ(dialoge.messages, QStringList{QStringLiteral("Es wurde kein Kunde mit dieser Nummer gefunden!")});
        }
        EXPECT_FALSE(form->isVisible()) << "one click closes";
        EXPECT_EQ(gespeichertesFeld(regie, *daten, 5, QStringLiteral("S12_1")), "99");
        EXPECT_EQ(gespeichertesFeld(regie, *daten, 5, QStringLiteral("S11_1")), "Alt");
    }
}

// TEST_P bodies run only for an instantiated suite, and a derived fixture forms a suite of its
// own, so Speditionstippen needs its own line. Another fixture added here would need one too.
SPEICHER_TESTS(SpeditionsTest);
SPEICHER_TESTS(Speditionstippen);

} // namespace
