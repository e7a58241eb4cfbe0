// The order's position and package forms: the position's totals, the goods
// number typed ahead, the article in the order's language, the package's
// volume and its kind typed ahead.
#include "Auftragsspeicher.h"
#include "Auftragsstamm.h"
#include "support/Eingabehilfen.h"
#include "support/ModalForms.h"
#include "support/Namens.h"
#include "support/RecordingDialogs.h"
#include "support/ScriptedDialogs.h"

#include "common/register/Positionsformular.h"
#include "common/dienste/TSR_dbGrid.h"
#include "masterdata/Artikel.h"
#include "masterdata/Auswahldialog.h"
#include "masterdata/Eingabeauswahlen.h"
#include "masterdata/Sprachwahl.h"
#include "masterdata/TfrmAllgemein.h"
#include "masterdata/TfrmData1.h"
#include "orders/TfrmRegieAuftragsdaten.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/SpeedButton.h"

#include <QApplication>
#include <QMenuBar>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

// Fixture for the line forms: each test starts with order 5 holding one position and one package,
// both at Pos 1, and with master rows chosen so that typing ahead can find none, one or several.
// Tests act on a form through zeilenform() or open it themselves, then read the stored line back
// through gespeichert().
class Auftragszeilen : public SpeicherTest<Auftragsspeicher>
{
protected:
    void SetUp() override
    {
        // The base has to run first, since the rows below go into the database that daten holds.
        // If it skips the test, the rest of the setup is left out too.
        SpeicherTest::SetUp();
        if (IsSkipped())
            return;
        auftragsstammAnlegen(daten->datenbank);
        // Three of the numbers begin with 8471 and one with 9, so "8471" has several matches, "9"
        // exactly one and "77" none. The 'Ende' in bez8 lets the article test see that the last
        // text line is carried over as well.
        for (const char *ware : {"84713000", "84714100", "84714900", "90000000"})
            daten->datenbank.execute(QStringLiteral("INSERT INTO \"S_WARENN\" (\"waren\", \"bez1\", \"bez8\") "
                                                    "VALUES (?, ?, 'Ende')"),
                                     {QLatin1String(ware), QStringLiteral("Ware %1").arg(QLatin1String(ware))});
        // With these dimensions the volume would be 120 × 80 × 15 / 1,000,000 = 0.144, which
        // differs from the 0.5 that the test of the typed kind stores beforehand, so a
        // recalculation would show.
        daten->datenbank.execute(QStringLiteral("INSERT INTO \"S_PACKST\" (\"packart\", \"bez\", \"laenge\", \"breite\", "
                                                "\"hoehe\") VALUES ('EUP', 'Palette', 120, 80, 15)"));
        // A second kind that does not begin with "eu", so typing those letters still has a single
        // match.
        daten->datenbank.execute(QStringLiteral("INSERT INTO \"S_PACKST\" (\"packart\", \"bez\", \"laenge\", \"breite\", "
                                                "\"hoehe\") VALUES ('KI', 'Kiste', 60, 40, 40)"));
        daten->auftrag(5, QStringLiteral("Kunde 5"));
        daten->zeilen(QStringLiteral("ARTIKE"), 5, {1});
        daten->zeilen(QStringLiteral("PACK"), 5, {1});
        masterdata::datenmodulErzeugen();
        masterdata::eingabeauswahlenAnmelden();
    }
    void TearDown() override
    {
        // Released before the base tears down, in the reverse order of SetUp. GoogleTest calls
        // TearDown even when SetUp skipped the test, so this call can come without
        // datenmodulErzeugen() having run.
        masterdata::datenmodulFreigeben();
        SpeicherTest::TearDown();
    }

    // The line form the button opens on order 5, acted on as the clerk does;
    // closing it stores the line.
    void zeilenform(const char *knopf, const std::function<void(Positionsformular &)> &handeln)
    {
        TfrmRegieAuftragsdaten regie(daten->datenbank);
        auto form = eingabeOeffnen(regie, 5, QStringLiteral("BelegNr.: 5"));
        // The handler has to be registered before the click: the line form is modal, so handeln
        // runs inside click(), which comes back when the form has closed.
        ModalForms formulare;
        formulare.whenShown<Positionsformular>([&](Positionsformular &zeile) {
            eingabeZeigen(zeile);
            handeln(zeile);
            // Cancel merely closes the form here. It does not discard the line, and the tests rely
            // on reading the typed values back from the store afterwards.
            zeile.setModalResult(ui::ModalResult::Cancel);
        });
        namens<ui::SpeedButton>(*form, QLatin1String(knopf))->click();
        // Without this check a button that opened nothing would leave handeln uncalled, and its
        // expectations would pass unnoticed.
        EXPECT_TRUE(formulare.allShown());
        form->setModalResult(ui::ModalResult::Cancel);
        regie.kopf().checkBrowseMode();
    }

    QVariant gespeichert(const QString &tabelle, const QString &feld, int pos = 1)
    {
        return daten->wert(QStringLiteral("SELECT \"%1\" FROM \"%2\" WHERE \"Belegnr\" = 5 AND \"Pos\" = ?")
                               .arg(feld, tabelle),
                           {pos});
    }
};

// Typed into the box and left for the next one.
void tippen(Eingabeformular &form, const char *name, const QString &text)
{
    // A failed ASSERT ends just this helper, not the test that called it.
    QLineEdit *edit = steuerelementVon(form, name);
    ASSERT_NE(edit, nullptr);
    eintippen(edit, text);
    // Leaving the box is what makes the form take the text: the totals, the look-ups and the
    // refusals under test follow from it. Tests that want text still sitting in its box call
    // eintippen() alone.
    form.moveFocus(true);
}

// Each total is the quantity times its unit value: quersum from einzpreis, nettoges from netto,
// bruttoges from brutto. The cases also pin what happens when the boxes are filled in different
// orders.
TEST_P(Auftragszeilen, TheTotalsFollowQuantityPriceAndWeights)
{
    struct Fall
    {
        const char *name;
        QList<std::pair<const char *, const char *>> getippt;   // in order, each box left after
        // Expected after closing, in the order the cases list them. The last, brutto, is the
        // weight of one unit and not a total; it shows whether the net weight replaced it.
        double quersum, nettoges, bruttoges, brutto;
    };
    // In the first case gross 9 is typed before net 2, leaving net sets gross to 2 as well, and 3
    // units give 6 and 6. In the second, gross 2 comes after net 1,5 and survives: 2 × 1.5 = 3 and
    // 2 × 2 = 4. In the third, the typed 99 gives way to 3 × 12.5 = 37.5, and the typed net total
    // 1 to 3 × 0 = 0.
    const Fall faelle[] = {
        {"leaving the net weight resets gross",
         {{"dbedAnzahl", "3"}, {"dbedEinzpreis", "12,50"}, {"dbedBrutto", "9"}, {"dbedNetto", "2"}},
         37.5, 6, 6, 2},
        {"gross typed after net stays",
         {{"dbedAnzahl", "2"}, {"dbedNetto", "1,5"}, {"dbedBrutto", "2"}, {"dbedEinzpreis", "10"}},
         20, 3, 4, 2},
        {"a typed total is replaced",
         {{"dbedAnzahl", "3"}, {"dbedEinzpreis", "12,50"}, {"dbedQuersum", "99"}, {"dbedNettoges", "1"}},
         37.5, 0, 0, 0},
        {"an empty price counts 0", {{"dbedAnzahl", "4"}, {"dbedEinzpreis", ""}}, 0, 0, 0, 0},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        // The cases share one stored line, so each starts again from one unit with zero price and
        // weights. Otherwise a weight left by the case before would enter the totals.
        daten->datenbank.execute(QStringLiteral("UPDATE \"ARTIKE\" SET \"anzahl\" = 1, \"einzpreis\" = 0, \"netto\" = 0, "
                                                "\"brutto\" = 0, \"quersum\" = 0, \"nettoges\" = 0, \"bruttoges\" = 0"));
        zeilenform("sbArtikelBearbeiten", [&](Positionsformular &zeile) {
            for (const auto &[name, text] : fall.getippt)
                tippen(zeile, name, QString::fromUtf8(text));
        });
        EXPECT_DOUBLE_EQ(gespeichert(QStringLiteral("ARTIKE"), QStringLiteral("quersum")).toDouble(), fall.quersum);
        EXPECT_DOUBLE_EQ(gespeichert(QStringLiteral("ARTIKE"), QStringLiteral("nettoges")).toDouble(), fall.nettoges);
        EXPECT_DOUBLE_EQ(gespeichert(QStringLiteral("ARTIKE"), QStringLiteral("bruttoges")).toDouble(), fall.bruttoges);
        EXPECT_DOUBLE_EQ(gespeichert(QStringLiteral("ARTIKE"), QStringLiteral("brutto")).toDouble(), fall.brutto);
    }
}

// A position added, in an order and in the master record (whose new line
// waits unposted for its form), gets its totals as it is typed.
TEST_P(Auftragszeilen, ANewPositionGetsItsTotals)
{
    // Both records already have a line at Pos 1: order 5 from SetUp, the master from the
    // register's first opening. The new line is therefore Pos 2 in either.
    for (const int nummer : {5, 2000000000}) {
        SCOPED_TRACE(nummer);
        // Opened here instead of through zeilenform(), which is tied to order 5.
        TfrmRegieAuftragsdaten regie(daten->datenbank);
        auto form = eingabeOeffnen(regie, nummer, QStringLiteral("BelegNr.: %1").arg(nummer));
        ModalForms formulare;
        formulare.whenShown<Positionsformular>([&](Positionsformular &zeile) {
            eingabeZeigen(zeile);
            // Key by key, Enter going on, as the clerk types.
            for (const auto &[name, text] : {std::pair{"dbedAnzahl", "2"}, std::pair{"dbedEinzpreis", "3"}}) {
                QLineEdit *edit = steuerelementVon(zeile, name);
                edit->setFocus(Qt::OtherFocusReason);
                edit->selectAll();
                // Each character goes out as its own key press, so the box passes through its
                // intermediate texts as it does under a clerk's hands, unlike text set in one go.
                for (const char zeichen : std::string(text))
                    tasteDruecken(0, QString(QLatin1Char(zeichen)));
                // Return moves on from the box and so has the form take the number, as moveFocus()
                // does in tippen().
                tasteDruecken(Qt::Key_Return);
            }
            zeile.setModalResult(ui::ModalResult::Cancel);
        });
        namens<ui::SpeedButton>(*form, QStringLiteral("sbArtikelNeu"))->click();
        EXPECT_TRUE(formulare.allShown());
        form->setModalResult(ui::ModalResult::Cancel);
        regie.kopf().checkBrowseMode();
        // 2 × 3 = 6, read from the new line and not from the first one.
        EXPECT_DOUBLE_EQ(daten->wert(QStringLiteral("SELECT \"quersum\" FROM \"ARTIKE\" WHERE \"Belegnr\" = ? AND "
                                                     "\"Pos\" = 2"),
                                     {nummer})
                             .toDouble(),
                         6);
    }
}

// A quantity that is no number stays in its box and the totals stay.
TEST_P(Auftragszeilen, AQuantityThatIsNoNumberLeavesTheTotals)
{
    zeilenform("sbArtikelBearbeiten", [&](Positionsformular &zeile) {
        tippen(zeile, "dbedAnzahl", QStringLiteral("2"));
        tippen(zeile, "dbedEinzpreis", QStringLiteral("5"));
        // Typed but not left, so the text has not been offered to the field yet. The total must
        // still be the 10 from 2 × 5, and the box must keep the word.
        eintippen(steuerelementVon(zeile, "dbedAnzahl"), QStringLiteral("zwei"));
        EXPECT_EQ(steuerelementVon(zeile, "dbedQuersum")->text(), QStringLiteral("10"));
        EXPECT_EQ(steuerelementVon(zeile, "dbedAnzahl")->text(), QStringLiteral("zwei"));
        // A number goes back in before the form closes, because closing stores the line and "zwei"
        // could not be stored.
        eintippen(steuerelementVon(zeile, "dbedAnzahl"), QStringLiteral("2"));
    });
    EXPECT_DOUBLE_EQ(gespeichert(QStringLiteral("ARTIKE"), QStringLiteral("quersum")).toDouble(), 10);
}

// The position's number boxes, one of each kind: a whole number, an amount,
// a mass. Each takes a German number with its grouping dots and refuses an
// exponent and a value beyond what it and the boxes it goes on to hold,
// naming the box: the clerk stays in it and nothing of it is stored.
TEST_P(Auftragszeilen, NumberBoxesRefuseExponentsAndWhatTheyCannotHold)
{
    struct Fall
    {
        const char *box;
        const char *feld;
        const char *getippt;
        double gespeichert;   // as stored afterwards
        const char *meldung;  // none: taken
    };
    const Fall faelle[] = {
        {"dbedAnzahl", "anzahl", "1.234", 1234, nullptr},
        {"dbedAnzahl", "anzahl", "1e3", 1, "'1e3' ist kein gültiger Wert für das Feld 'Anzahl'."},
        {"dbedAnzahl", "anzahl", "12,5", 1, "'12,5' ist kein gültiger Wert für das Feld 'Anzahl'."},
        {"dbedAnzahl", "anzahl", "2.147.483.648", 1,
         "'2.147.483.648' passt nicht in das Feld 'Anzahl': es nimmt ganze Zahlen von -2.147.483.648 bis "
         "2.147.483.647."},
        {"dbedEinzpreis", "einzpreis", "1.234.567,89", 1234567.89, nullptr},
        {"dbedEinzpreis", "einzpreis", "99999999999,99", 99999999999.99, nullptr},
        {"dbedEinzpreis", "einzpreis", "1,5E3", 0, "'1,5E3' ist kein gültiger Wert für das Feld 'Einzelpreis'."},
        {"dbedEinzpreis", "einzpreis", "100000000000", 0,
         "'100000000000' passt nicht in das Feld 'Einzelpreis': es nimmt höchstens 11 Stellen vor dem Komma."},
        {"dbedNetto", "netto", "1.234,5", 1234.5, nullptr},
        {"dbedNetto", "netto", "1.5", 0, "'1.5' ist kein gültiger Wert für das Feld 'Nettogewicht'."},
        {"dbedNetto", "netto", "1e300", 0,
         "'1e300' passt nicht in das Feld 'Nettogewicht': es nimmt höchstens 11 Stellen vor dem Komma."},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.getippt);
        // These are also the values a refusal must leave behind: the refused cases expect quantity
        // 1, price 0 or net weight 0. With quantity 1 the largest price gives the total
        // 99999999999,99, which at 14 characters just fits the total's box.
        daten->datenbank.execute(QStringLiteral("UPDATE \"ARTIKE\" SET \"anzahl\" = 1, \"einzpreis\" = 0, \"netto\" = 0, "
                                                "\"brutto\" = 0, \"quersum\" = 0, \"nettoges\" = 0, \"bruttoges\" = 0"));
        zeilenform("sbArtikelBearbeiten", [&](Positionsformular &zeile) {
            QLineEdit *box = steuerelementVon(zeile, fall.box);
            ScriptedDialogs dialoge;
            // The answer is scripted before the typing, since the message comes up while the box
            // is being left.
            if (fall.meldung)
                dialoge.answerMessage(QString::fromUtf8(fall.meldung), ui::ModalResult::Ok);
            tippen(zeile, fall.box, QString::fromUtf8(fall.getippt));
            QApplication::processEvents();
            EXPECT_TRUE(dialoge.allAnswered());
            auto *edit = qobject_cast<ui::DataEdit *>(box);
            // Refused text stays pending in the box, while an accepted number has already passed
            // into the field and leaves nothing pending.
            EXPECT_EQ(edit->hasPendingInput(), fall.meldung != nullptr);
            if (fall.meldung) {
                EXPECT_EQ(QApplication::focusWidget(), box);
            }
            // Takes refused text back, so that closing the form has nothing left to refuse. An
            // accepted value is already in the field and survives this, as the stored values below
            // confirm.
            edit->reset();
        });
        EXPECT_DOUBLE_EQ(gespeichert(QStringLiteral("ARTIKE"), QString::fromLatin1(fall.feld)).toDouble(),
                         fall.gespeichert);
    }
}

// Quantity 999999999 and a price of 99999999999: the total cannot take the
// product, written in plain digits, so the price is refused with the total's
// message; the stored position keeps a price its total follows.
TEST_P(Auftragszeilen, APriceTheTotalCannotFollowIsRefused)
{
    // Starts from a consistent line, 1 × 2 = 2, so that quantity 999999999 alone gives a total of
    // 1999999998, which still fits.
    daten->datenbank.execute(QStringLiteral("UPDATE \"ARTIKE\" SET \"anzahl\" = 1, \"einzpreis\" = 2, \"quersum\" = 2"));
    zeilenform("sbArtikelBearbeiten", [&](Positionsformular &zeile) {
        tippen(zeile, "dbedAnzahl", QStringLiteral("999999999"));
        ASSERT_EQ(steuerelementVon(zeile, "dbedQuersum")->text(), QStringLiteral("1999999998"));
        ScriptedDialogs dialoge;
        // The exact product is 99999999899000000001. A double cannot hold all 20 digits, so the
        // message ends in zeros; either way it is far longer than the 14 characters the total
        // takes.
        dialoge.answerMessage(QStringLiteral("\u201E99999999899000000000\u201C passt nicht in das Feld 'Gesamtpreis': "
                                             "es nimmt höchstens 14 Zeichen."),
                              ui::ModalResult::Ok);
        tippen(zeile, "dbedEinzpreis", QStringLiteral("99999999999"));
        QApplication::processEvents();
        EXPECT_TRUE(dialoge.allAnswered());
        EXPECT_EQ(QApplication::focusWidget(), steuerelementVon(zeile, "dbedEinzpreis"));
        EXPECT_EQ(steuerelementVon(zeile, "dbedQuersum")->text(), QStringLiteral("1999999998"));
        // Brings back the price of 2, the last one the total could follow. The line then closes
        // with 999999999 × 2 = 1999999998.
        qobject_cast<ui::DataEdit *>(steuerelementVon(zeile, "dbedEinzpreis"))->reset();
    });
    EXPECT_DOUBLE_EQ(gespeichert(QStringLiteral("ARTIKE"), QStringLiteral("anzahl")).toDouble(), 999999999);
    EXPECT_DOUBLE_EQ(gespeichert(QStringLiteral("ARTIKE"), QStringLiteral("einzpreis")).toDouble(), 2);
    EXPECT_DOUBLE_EQ(gespeichert(QStringLiteral("ARTIKE"), QStringLiteral("quersum")).toDouble(), 1999999998);
}

// "1e300" typed key by key into the net weight of one unit (3 units of
// 0,5): while the box refuses it, and after Esc has taken it back, the net
// total shows 1,5, as the stored values make it, never 3 from the "1" before
// the "e"; the first click on "Schließen" closes the form and stores the
// line as it was. The form after Esc goes to RAZAZU_SCREENS_DIR when set.
TEST_P(Auftragszeilen, ARefusedWeightTakenBackLeavesTheTotalsAndTheFirstClickCloses)
{
    // A consistent start, 3 × 0.5 = 1.5. Taking the "1" alone as the weight would give 3 and
    // taking the whole text a huge number, so a total of 1,5 shows that neither got through.
    daten->datenbank.execute(QStringLiteral("UPDATE \"ARTIKE\" SET \"anzahl\" = 3, \"netto\" = 0.5, \"nettoges\" = 1.5"));
    TfrmRegieAuftragsdaten regie(daten->datenbank);
    auto form = eingabeOeffnen(regie, 5, QStringLiteral("BelegNr.: 5"));
    ModalForms formulare;
    // Set inside the handler and checked after the modal form has returned. The test does not use
    // zeilenform() because that closes the form itself, and here the menu click has to do it.
    bool geschlossen = false;
    formulare.whenShown<Positionsformular>([&](Positionsformular &zeile) {
        eingabeZeigen(zeile);
        QLineEdit *netto = steuerelementVon(zeile, "dbedNetto");
        QLineEdit *gesamt = steuerelementVon(zeile, "dbedNettoges");
        mausKlick(netto);
        netto->selectAll();
        // Collects the messages instead of expecting a scripted one, so the comparison below also
        // fails if the refusal is reported twice.
        RecordingDialogs dialoge;
        tastaturTippen(zeile, QStringLiteral("1e300"));
        EXPECT_EQ(gesamt->text(), QStringLiteral("1,5"));
        zeile.moveFocus(true);
        QApplication::processEvents();
        EXPECT_EQ(dialoge.messages,
                  QStringList(QStringLiteral("'1e300' passt nicht in das Feld 'Nettogewicht': es nimmt höchstens 11 "
                                             "Stellen vor dem Komma.")));
        EXPECT_EQ(gesamt->text(), QStringLiteral("1,5"));
        ASSERT_EQ(QApplication::focusWidget(), netto);
        // Esc goes to the form's window and not straight to the box, so it takes the way a real
        // key takes through the window to the focused widget. A posted event belongs to Qt's
        // queue, which deletes it, hence the plain new; processEvents() delivers both.
        QCoreApplication::postEvent(zeile.windowHandle(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        QCoreApplication::postEvent(zeile.windowHandle(), new QKeyEvent(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier));
        QApplication::processEvents();
        EXPECT_EQ(netto->text(), QStringLiteral("0,5"));
        EXPECT_EQ(gesamt->text(), QStringLiteral("1,5"));
        if (const QString ordner = qEnvironmentVariable("RAZAZU_SCREENS_DIR"); !ordner.isEmpty())
            zeile.grab().save(ordner + QStringLiteral("/Artikelposition_nach_Esc.png"));
        // Clicks the middle of the menu entry instead of triggering its action, because the point
        // is whether the mouse click itself gets through after the refusal.
        mausKlick(zeile.menuBar(), QPointF(zeile.menuBar()->actionGeometry(zeile.Schliessen1).center()));
        // If the click did not close the form, it is closed by hand, so the modal loop ends and
        // the failure is reported after it instead of the test hanging.
        geschlossen = !zeile.isVisible();
        if (!geschlossen)
            zeile.setModalResult(ui::ModalResult::Cancel);
    });
    namens<ui::SpeedButton>(*form, QStringLiteral("sbArtikelBearbeiten"))->click();
    EXPECT_TRUE(formulare.allShown());
    form->setModalResult(ui::ModalResult::Cancel);
    EXPECT_TRUE(geschlossen) << "the first click on \"Schließen\" did nothing";
    regie.kopf().checkBrowseMode();
    EXPECT_DOUBLE_EQ(gespeichert(QStringLiteral("ARTIKE"), QStringLiteral("netto")).toDouble(), 0.5);
    EXPECT_DOUBLE_EQ(gespeichert(QStringLiteral("ARTIKE"), QStringLiteral("nettoges")).toDouble(), 1.5);
}

// Leaving the goods number: one match fills the texts, several offer the
// chooser, none says so and keeps what was typed.
TEST_P(Auftragszeilen, TheGoodsNumberTypedAheadFindsNoneOneOrSeveral)
{
    struct Fall
    {
        const char *getippt;
        int treffer;
        const char *waren;
        const char *wabe1;
    };
    // "9" matches a single row and takes its text. "8471" matches three, and accepting the
    // chooser's current row gives 84713000. "77" matches nothing, so the typed digits stay and the
    // text stays empty.
    const Fall faelle[] = {
        {"9", 1, "90000000", "Ware 90000000"},
        {"8471", 3, "84713000", "Ware 84713000"},
        {"77", 0, "77", ""},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.getippt);
        // Clears what the previous case stored; otherwise its text would still stand in the case
        // that finds nothing.
        daten->datenbank.execute(QStringLiteral("UPDATE \"ARTIKE\" SET \"waren\" = NULL, \"wabe1\" = NULL"));
        zeilenform("sbArtikelBearbeiten", [&](Positionsformular &zeile) {
            ScriptedDialogs dialoge;
            ModalForms waehler;
            if (fall.treffer == 0)
                dialoge.answerMessage(QStringLiteral("Es wurde kein Datensatz mit dieser Waren-Nr. gefunden!"),
                                      ui::ModalResult::Ok);
            // The button accepts the row the chooser opens on. Like the message above, the handler
            // must be in place before tippen(), which brings the chooser up while leaving the box.
            if (fall.treffer > 1)
                waehler.whenShown<TfrmAllgemein>([](TfrmAllgemein &auswahl) { auswahl.SpeedButton2->click(); });
            tippen(zeile, "dbedWaren", QString::fromUtf8(fall.getippt));
            EXPECT_TRUE(dialoge.allAnswered());
        });
        EXPECT_EQ(gespeichert(QStringLiteral("ARTIKE"), QStringLiteral("waren")).toString().trimmed(),
                  QString::fromUtf8(fall.waren));
        EXPECT_EQ(gespeichert(QStringLiteral("ARTIKE"), QStringLiteral("wabe1")).toString().trimmed(),
                  QString::fromUtf8(fall.wabe1));
    }
}

// The article in the order's language fills lines 1 to 6, its price, weight
// and goods number with that number's texts, and the totals follow; lines
// 7 to 16 keep their text.
TEST_P(Auftragszeilen, AnArticleFillsTheFirstSixLinesInTheOrdersLanguage)
{
    daten->datenbank.execute(QStringLiteral("INSERT INTO \"S_ARTIST\" (\"artikel\", \"waren\", \"bez1\", \"E1\", \"E6\", "
                                            "\"preis\", \"netto\") VALUES ('1', '90000000', 'Schraube', 'Screw', "
                                            "'Steel', 2.5, 0.1)"));
    daten->datenbank.execute(QStringLiteral("UPDATE \"RECHNUNG\" SET \"sprache\" = 'e' WHERE \"Belegnr\" = 5"));
    daten->datenbank.execute(QStringLiteral("UPDATE \"ARTIKE\" SET \"bez1\" = 'alt', \"bez7\" = 'bleibt', "
                                            "\"anzahl\" = 4"));
    zeilenform("sbArtikelBearbeiten", [&](Positionsformular &zeile) {
        ModalForms artikel;
        int sprache = 0;
        artikel.whenShown<TfrmArtikel>([&](TfrmArtikel &form) {
            // Read while the article form is open; the order's language 'e' has to arrive there as
            // choice 2 without the test choosing it.
            sprache = form.sprachwahl()->sprache();
            form.setModalResult(ui::ModalResult::Ok);
        });
        zeile.auswahlAusfuehren(QStringLiteral("sbArtikel"));
        EXPECT_EQ(sprache, 2);
    });
    // Entry n - 1 belongs to field bez n: six lines from the article, then the untouched seventh.
    const QStringList erwartet{"Screw", "", "", "", "", "Steel", "bleibt"};
    for (int n = 1; n <= 7; ++n)
        EXPECT_EQ(gespeichert(QStringLiteral("ARTIKE"), QStringLiteral("bez%1").arg(n)).toString().trimmed(),
                  erwartet[n - 1])
            << n;
    EXPECT_EQ(gespeichert(QStringLiteral("ARTIKE"), QStringLiteral("waren")).toString(), QStringLiteral("90000000"));
    // The article carries just the goods number, so this text can only have come from that
    // number's own row in S_WARENN.
    EXPECT_EQ(gespeichert(QStringLiteral("ARTIKE"), QStringLiteral("wabe8")).toString(), QStringLiteral("Ende"));
    EXPECT_DOUBLE_EQ(gespeichert(QStringLiteral("ARTIKE"), QStringLiteral("quersum")).toDouble(), 10);
    EXPECT_DOUBLE_EQ(gespeichert(QStringLiteral("ARTIKE"), QStringLiteral("nettoges")).toDouble(), 0.4);
}

// The volume of one package from its dimensions, shown with three decimals
// and stored as a number.
TEST_P(Auftragszeilen, TheVolumeFollowsTheDimensions)
{
    struct Fall
    {
        const char *laenge, *breite, *hoehe;
        const char *gezeigt;
        double m3;
    };
    // Dimensions are in centimetres and the volume in cubic metres, so the product is divided by
    // 1,000,000: 120 × 80 × 100 gives 0.96. 33 × 17 × 9 = 5049 gives 0.005049, and the store
    // expects 0.005, so the value itself is rounded and not just its display. An empty dimension
    // counts as 0.
    const Fall faelle[] = {
        {"120", "80", "100", "0,960", 0.96},
        {"200", "100", "100", "2,000", 2},
        {"33", "17", "9", "0,005", 0.005},
        {"120", "", "100", "0,000", 0},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.gezeigt);
        QString gezeigt;
        zeilenform("sbPackBearbeiten", [&](Positionsformular &pack) {
            // The form opens in the kind's box; this line's kind is no
            // package kind of the table, which leaving the box says.
            RecordingDialogs packart;
            tippen(pack, "dbedLaenge", QString::fromUtf8(fall.laenge));
            tippen(pack, "dbedBreite", QString::fromUtf8(fall.breite));
            tippen(pack, "dbedHoehe", QString::fromUtf8(fall.hoehe));
            // Copied out while the form is still open, to compare the displayed text with the
            // stored number afterwards.
            gezeigt = steuerelementVon(pack, "dbedM3")->text();
        });
        EXPECT_EQ(gezeigt, QString::fromUtf8(fall.gezeigt));
        EXPECT_DOUBLE_EQ(gespeichert(QStringLiteral("PACK"), QStringLiteral("M3")).toDouble(), fall.m3);
    }
}

// The clerk types packages key by key on the order's package page, Tab
// after each box, the weights after the dimensions (or clicked into behind
// the "0,0" a new package shows), and closes the form: what he typed is what
// the store and the package list hold, for a new package as for one edited,
// whether he began with the kind typed ahead, picked or not at all; the
// other packages stay as they were.
TEST_P(Auftragszeilen, APackageKeepsEveryBoxTypedKeyByKey)
{
    // Keys into the focused box as the keyboard sends them, then Tab.
    const auto tasten = [](const QString &text, bool tab = true) {
        for (const QChar zeichen : text) {
            // Looked up anew for each key, so a focus that jumps away in the middle of a number
            // sends the remaining digits elsewhere and the test notices.
            QWidget *ziel = QApplication::focusWidget();
            ASSERT_NE(ziel, nullptr);
            QKeyEvent druck(QEvent::KeyPress, 0, Qt::NoModifier, QString(zeichen));
            QApplication::sendEvent(ziel, &druck);
            QKeyEvent los(QEvent::KeyRelease, 0, Qt::NoModifier, QString(zeichen));
            QApplication::sendEvent(ziel, &los);
            QApplication::processEvents();
        }
        if (tab)
            tasteDruecken(Qt::Key_Tab);
        QApplication::processEvents();
    };
    // A click near the box's right edge, through its window as the mouse
    // gives it: the cursor goes behind the text.
    const auto hineinklicken = [](QWidget *box) {
        ASSERT_NE(box, nullptr);
        QWindow *fenster = box->window()->windowHandle();
        ASSERT_NE(fenster, nullptr);
        const QPointF innen = box->mapTo(box->window(), QPointF(box->width() - 6, box->height() / 2));
        const QPointF global = box->mapToGlobal(QPointF(box->width() - 6, box->height() / 2));
        QMouseEvent druck(QEvent::MouseButtonPress, innen, innen, global, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        // Sent to the window and not to the box, so Qt itself finds the widget under the point and
        // gives it the focus; the assertion below checks that it was the intended box.
        QApplication::sendEvent(fenster, &druck);
        QMouseEvent los(QEvent::MouseButtonRelease, innen, innen, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
        QApplication::sendEvent(fenster, &los);
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), box);
    };
    // How the clerk begins: straight in the length, with the kind typed ahead, or with the kind
    // picked in its chooser. The last two fill in dimensions that the typed ones must then
    // replace.
    enum class Anfang { Laenge, ArtGetippt, ArtGewaehlt };
    struct Fall
    {
        const char *knopf;
        Anfang anfang;
        bool gewichteGeklickt = false;
    };
    const Fall faelle[] = {
        {"sbPackNeu", Anfang::Laenge},        {"sbPackNeu", Anfang::ArtGetippt},
        {"sbPackNeu", Anfang::ArtGewaehlt},   {"sbPackBearbeiten", Anfang::Laenge},
        {"sbPackBearbeiten", Anfang::ArtGetippt}, {"sbPackNeu", Anfang::Laenge, true},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(std::string(fall.knopf) + " " + std::to_string(int(fall.anfang))
                     + (fall.gewichteGeklickt ? " geklickt" : ""));
        // Nine packages, more than the list shows at once.
        daten->datenbank.execute(QStringLiteral("DELETE FROM \"PACK\" WHERE \"Belegnr\" = 5"));
        // Net 1 and gross 2 mark a package as untouched; the count at the end looks for exactly
        // this pair.
        for (int pos = 1; pos <= 9; ++pos)
            daten->datenbank.execute(QStringLiteral("INSERT INTO \"PACK\" (\"Belegnr\", \"Pos\", \"Anzahl\", "
                                                    "\"Netto\", \"Brutto\") VALUES (5, ?, 1, 1, 2)"),
                                     {pos});
        const bool neu = QLatin1String(fall.knopf) == QLatin1String("sbPackNeu");
        const int pos = neu ? 10 : 9;
        TfrmRegieAuftragsdaten regie(daten->datenbank);
        auto form = eingabeOeffnen(regie, 5, QStringLiteral("BelegNr.: 5"));
        auto *liste = namens<TSR_dbGrid>(*form, QStringLiteral("DBGrid3"));
        form->fokusAuf(liste);
        // Puts the list on Pos 9, the line that the edit button is then to open.
        regie.regie().zeilen(QStringLiteral("PACK"))->last();
        QApplication::processEvents();
        ModalForms formulare;
        formulare.whenShown<Positionsformular>([&](Positionsformular &pack) {
            eingabeZeigen(pack);
            if (fall.anfang == Anfang::Laenge) {
                steuerelementVon(pack, "dbedLaenge")->setFocus(Qt::MouseFocusReason);
                steuerelementVon(pack, "dbedLaenge")->selectAll();
            } else {
                steuerelementVon(pack, "dbedPackart")->setFocus(Qt::TabFocusReason);
                if (fall.anfang == Anfang::ArtGetippt) {
                    // This sends its own Tab, and another follows below, so the typed kind takes
                    // two steps to the length. After the picker a single Tab has to be enough. The
                    // assertion that follows holds both ways to the same box.
                    tasten(QStringLiteral("eu"));
                } else {
                    ModalForms wahl;
                    wahl.whenShown<masterdata::Auswahldialog>([](masterdata::Auswahldialog &picker) {
                        // Which kind is picked does not matter for the result, since all three
                        // dimensions are typed over afterwards.
                        picker.Table1->first();
                        picker.SpeedButton2->click();
                    });
                    tasteDruecken(Qt::Key_F9);
                    EXPECT_TRUE(wahl.allShown());
                    eingabeZeigen(pack);
                }
                tasteDruecken(Qt::Key_Tab);
            }
            ASSERT_EQ(QApplication::focusWidget(), pack.steuerelement(QStringLiteral("dbedLaenge")));
            for (const char *text : {"120", "80", "100"})
                tasten(QString::fromLatin1(text));
            EXPECT_EQ(QApplication::focusWidget(), pack.steuerelement(QStringLiteral("dbedM3")));
            if (fall.gewichteGeklickt) {
                // The cursor lands behind the "0,0", yet the typed digits must make 12 and not be
                // added to the old text.
                hineinklicken(pack.steuerelement(QStringLiteral("dbedNetto")));
                tasten(QStringLiteral("12"), false);
                hineinklicken(pack.steuerelement(QStringLiteral("dbedBrutto")));
            } else {
                // Two steps, because one more box lies between the volume and the net weight in
                // the tab order.
                tasteDruecken(Qt::Key_Tab);
                tasteDruecken(Qt::Key_Tab);
                ASSERT_EQ(QApplication::focusWidget(), pack.steuerelement(QStringLiteral("dbedNetto")));
                tasten(QStringLiteral("12"));
            }
            // No Tab after the gross weight: the number is still in its box when the form closes,
            // and closing has to store it all the same.
            tasten(QStringLiteral("14"), false);
            pack.Schliessen1->trigger();
        });
        namens<ui::SpeedButton>(*form, QLatin1String(fall.knopf))->click();
        EXPECT_TRUE(formulare.allShown());
        QApplication::processEvents();
        // The list must have followed the edited line and show its new values, even though ten
        // rows do not fit into view at once.
        const int zeile = liste->currentRecordRow();
        EXPECT_EQ(liste->cellText(zeile, 0), QString::number(pos));
        EXPECT_EQ(liste->cellText(zeile, 6), QStringLiteral("0,960"));
        EXPECT_EQ(liste->cellText(zeile, 7), QStringLiteral("14,0")) << "Brutto";
        EXPECT_EQ(liste->cellText(zeile, 8), QStringLiteral("12,0")) << "Netto";
        form->setModalResult(ui::ModalResult::Cancel);
        regie.kopf().checkBrowseMode();
        EXPECT_DOUBLE_EQ(gespeichert(QStringLiteral("PACK"), QStringLiteral("Netto"), pos).toDouble(), 12);
        EXPECT_DOUBLE_EQ(gespeichert(QStringLiteral("PACK"), QStringLiteral("Brutto"), pos).toDouble(), 14);
        EXPECT_EQ(gespeichert(QStringLiteral("PACK"), QStringLiteral("Anzahl"), pos).toInt(), 1);
        EXPECT_EQ(gespeichert(QStringLiteral("PACK"), QStringLiteral("Hoehe"), pos).toInt(), 100);
        // Counts the marked packages before this one: 9 of them after adding Pos 10, 8 after
        // editing Pos 9.
        EXPECT_EQ(daten->wert(QStringLiteral("SELECT COUNT(*) FROM \"PACK\" WHERE \"Belegnr\" = 5 AND \"Pos\" < ? "
                                             "AND \"Netto\" = 1 AND \"Brutto\" = 2"),
                              {pos})
                      .toInt(),
                  pos - 1);
    }
}

// The package kind typed ahead ("eu" finds "EUP" in any case) takes its
// designation and dimensions but leaves the volume; none says so.
TEST_P(Auftragszeilen, ThePackageKindTypedAheadLeavesTheVolume)
{
    daten->datenbank.execute(QStringLiteral("UPDATE \"PACK\" SET \"M3\" = 0.5"));
    zeilenform("sbPackBearbeiten", [&](Positionsformular &pack) {
        tippen(pack, "dbedPackart", QStringLiteral("eu"));
        EXPECT_EQ(steuerelementVon(pack, "dbedBez")->text(), QStringLiteral("Palette"));
        EXPECT_EQ(steuerelementVon(pack, "dbedLaenge")->text(), QStringLiteral("120"));
        // Still the stored 0.5, although the kind has just brought in new dimensions; only
        // dimensions typed by hand are expected to change the volume.
        EXPECT_EQ(steuerelementVon(pack, "dbedM3")->text(), QStringLiteral("0,500"));
        ScriptedDialogs dialoge;
        dialoge.answerMessage(QStringLiteral("Es wurde kein Datensatz mit dieser Packart gefunden!"), ui::ModalResult::Ok);
        tippen(pack, "dbedPackart", QStringLiteral("X"));
        EXPECT_TRUE(dialoge.allAnswered());
        EXPECT_EQ(steuerelementVon(pack, "dbedPackart")->text(), QStringLiteral("X"));
    });
    // The height from 'EUP' is still there after the unknown kind "X", so a search without a match
    // does not clear what the earlier match filled in.
    EXPECT_EQ(gespeichert(QStringLiteral("PACK"), QStringLiteral("Hoehe")).toInt(), 15);
    EXPECT_DOUBLE_EQ(gespeichert(QStringLiteral("PACK"), QStringLiteral("M3")).toDouble(), 0.5);
}

// GoogleTest runs TEST_P bodies only for a suite that is instantiated, so the fixture has to be
// named here for the tests above to run.
SPEICHER_TESTS(Auftragszeilen);

} // namespace
