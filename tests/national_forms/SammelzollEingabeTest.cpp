/*
 * Exercises the entry of a collective customs declaration: the arithmetic of an item's duties, the
 * item form, the supplementary sheet's totals and the type-ahead for country and goods number. A
 * typical test seeds the store through `daten`, opens the register and hands imFormular a handler
 * that acts inside the modal entry form. Item forms nest in it the same way, with a handler
 * registered before the call that opens them. Results are read twice where it matters: from the
 * controls while the form is open, and from the store after it has closed. Handlers and scripted
 * answers have to be in place before the action that triggers them, because the modal call returns
 * only once the form is closed.
 */
#include "Sammelzolldaten.h"

#include "common/register/Belegformular.h"
#include "common/eingabe/Eingabeauswahl.h"
#include "common/register/Positionsformular.h"
#include "common/dienste/TSR_dbGrid.h"
#include "masterdata/Eingabeauswahlen.h"
#include "masterdata/Tabelle_S_KUNDEN.h"
#include "masterdata/Tabelle_S_LANDBZ.h"
#include "masterdata/Tabelle_S_PACKST.h"
#include "masterdata/Tabelle_S_SPEDIT.h"
#include "masterdata/Tabelle_S_VERSAN.h"
#include "masterdata/Tabelle_S_WARENN.h"
#include "masterdata/TfrmAllgemein.h"
#include "masterdata/TfrmData1.h"
#include "national_forms/SammelzollFelder.h"
#include "national_forms/Sammelzollsummen.h"
#include "national_forms/TfrmRegie0415.h"
#include "platform/db/DataSource.h"
#include "platform/sys/GermanFormat.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/SpeedButton.h"
#include "support/Eingabehilfen.h"
#include "support/ModalForms.h"
#include "support/ScriptedDialogs.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <cstdlib>

namespace {

using SammelzollEingabeTest = SammelzollTest;

// Declaration `nummer` open in its entry form, `handeln` run in it, then
// closed.
void imFormular(TfrmRegie0415 &regie, int nummer, const std::function<void(Belegformular &)> &handeln)
{
    // Tests write rows through `daten` while the register is already open, so its header table is
    // re-read before the key is looked up.
    regie.kopf().refresh();
    // A failed ASSERT leaves only this helper: the calling test goes on, and `handeln` has then
    // not run.
    ASSERT_TRUE(regie.kopf().findKey({nummer}));
    ModalForms formulare;
    // Capturing by reference is fine here, since the handler runs inside Bearbeiten() below, while
    // this function's locals still exist.
    formulare.whenShown<Belegformular>([&](Belegformular &form) {
        handeln(form);
        form.setModalResult(ui::ModalResult::Cancel);
    });
    regie.Bearbeiten();
}

// The item form the next add or edit opens, `handeln` run in it, then closed.
void imPostenformular(ModalForms &formulare, const std::function<void(Positionsformular &)> &handeln)
{
    // `handeln` is captured by value because this function returns before the item form is shown.
    // The caller's `formulare` must stay alive until hinzufuegen() or bearbeiten() has returned.
    formulare.whenShown<Positionsformular>([handeln](Positionsformular &posten) {
        handeln(posten);
        posten.setModalResult(ui::ModalResult::Cancel);
    });
}

// The carry-over labels of an item form in column order 4, 6, 8, 10, which are the sums of
// Insgesamt, Zoll_Euro, Betrag_1 and Betrag_2 over the items before it.
QStringList uebertrag(Positionsformular &posten)
{
    QStringList werte;
    for (int spalte : {4, 6, 8, 10})
        werte << posten.findChild<QLabel *>(uebertragLabel(spalte))->text();
    return werte;
}

// Takes a plain QWidget because the entry form and the item form both name their button
// "btnBerechnen"; the form passed in decides which calculation runs.
void berechnenKlicken(QWidget &form)
{
    form.findChild<QPushButton *>(QStringLiteral("btnBerechnen"))->click();
}

// The order is that of the `erwartet` lists further down, so a field added or moved here needs the
// same change there. Buchst_1 holds text, the others hold numbers.
const QStringList summenfelder{"Sum_SP_4", "Sum_SP_6", "Sum_SP_8", "Sum_SP_10", "EUST_Wert", "Zoll_E", "EUSt_1",
                               "Gesamt", "Buchst_1"};

} // namespace

// The duties of an item by their conditions: quantity and price give the
// value, a typed value stays without them, a rate of 0 or a value not
// above 0 keeps the levy that was there.
TEST(SammelzollAbgaben, FollowTheirConditions)
{
    struct Fall
    {
        const char *name;
        // The nine values run: quantity, unit price, value, then three pairs of a rate in percent
        // and its levy (zoll, betrag1, betrag2).
        sammelzoll::Abgaben eingabe;
        sammelzoll::Abgaben erwartet;
    };
    // In the first case 12.5 × 80 gives 1000, of which 4.2 % is 42 and 19 % is 190, while the levy
    // of 7 stays because its rate is 0. In the second the price is 0, so the typed 250 stands and
    // 10 % of it is 25. In the third only the middle rate counts: 5 % of 100 is 5, and 33 and 8
    // stay. In the last the value of -5 leaves 1, 2 and 3 alone despite their rates of 10.
    const Fall faelle[] = {
        {"quantity and price", {12.5, 80, 0, 4.2, 0, 0, 7, 19, 0}, {12.5, 80, 1000, 4.2, 42, 0, 7, 19, 190}},
        {"typed value, no price", {3, 0, 250, 10, 0, 0, 0, 0, 0}, {3, 0, 250, 10, 25, 0, 0, 0, 0}},
        {"rate 0 keeps the levy", {0, 0, 100, 0, 33, 5, 0, 0, 8}, {0, 0, 100, 0, 33, 5, 5, 0, 8}},
        {"negative value", {0, 0, -5, 10, 1, 10, 2, 10, 3}, {0, 0, -5, 10, 1, 10, 2, 10, 3}},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        const sammelzoll::Abgaben ist = sammelzoll::abgabenBerechnen(fall.eingabe);
        // Only the four computed members are compared, and as exact doubles without a tolerance,
        // so a new case should have results that come out exact.
        EXPECT_EQ(QList<double>({ist.insgesamt, ist.zoll, ist.betrag1, ist.betrag2}),
                  QList<double>({fall.erwartet.insgesamt, fall.erwartet.zoll, fall.erwartet.betrag1,
                                 fall.erwartet.betrag2}));
    }
    // Amounts as the forms write them: plain in the boxes, with thousands
    // in the carry-over.
    EXPECT_EQ(sys::german::formatNumber(1234567.891, 2), "1234567,89");
    // The third argument turns on the dots between thousands; without it 1000 has none, and whole
    // amounts still get their two decimals.
    EXPECT_EQ(sys::german::formatNumber(1000, 2), "1000,00");
    EXPECT_EQ(sys::german::formatNumber(1234.5, 2, true), "1.234,50");
}

// "Berechnen" in the item form writes the item's value and levies and
// stores them; a text that is no number is refused with the item as it was.
TEST_P(SammelzollEingabeTest, AnItemComputesItsDuties)
{
    daten->kopf(3);
    // Betrag_1 starts at 7 and its rate is left untyped below, so the calculation has to leave
    // this levy standing.
    daten->position(3, 1, {{QStringLiteral("Betrag_1"), 7.0}});
    TfrmRegie0415 regie(daten->datenbank);
    regie.show();
    imFormular(regie, 3, [&](Belegformular &form) {
        ModalForms formulare;
        imPostenformular(formulare, [&](Positionsformular &posten) {
            // Typed the German way, with a decimal comma: 12,5 × 80 makes 1000, 4,2 % of it 42 and
            // 19 % of it 190.
            for (const auto &[feld, text] : {std::pair{"DBEditMenge", "12,5"}, std::pair{"DBEditEinheit", "80"},
                                             std::pair{"DBEditSatz_1", "4,2"}, std::pair{"DBEditSatz_3", "19"}})
                eintippen(steuerelementVon(posten, feld), QString::fromLatin1(text));
            berechnenKlicken(posten);
            // The rate keeps the form it was typed in; it is not padded to "4,20" as the amounts
            // are padded to two decimals.
            EXPECT_EQ(steuerelementVon(posten, "DBEditSatz_1")->text(), "4,2");
            // Stored, the amounts still show as "Berechnen" wrote them.
            QStringList gezeigt;
            for (const char *feld : {"DBEditInsgesamt", "DBEditZoll_Euro", "DBEditBetrag_1", "DBEditBetrag_2"})
                gezeigt << steuerelementVon(posten, feld)->text();
            EXPECT_EQ(gezeigt, QStringList({"1000,00", "42,00", "7,00", "190,00"}));

            ScriptedDialogs dialoge;
            // The answer is queued before the click because the message is modal and is raised
            // from within it. The box is named by its caption, "2. Menge", not by its control.
            dialoge.answerMessage(QStringLiteral("Im Feld \"2. Menge\" ist ein ungültiger Betrag eingetragen !"),
                                  ui::ModalResult::Ok);
            steuerelementVon(posten, "DBEditMenge")->setText(QStringLiteral("zwölf"));
            berechnenKlicken(posten);
            EXPECT_TRUE(dialoge.allAnswered());
            // A valid quantity goes back into the box before the helper closes the form, so the
            // refused text is not what the form is left with.
            steuerelementVon(posten, "DBEditMenge")->setText(QStringLiteral("12,5"));
        });
        // Opens the item form and returns once it is closed, which is why its handler is
        // registered above.
        form.positionen().bearbeiten();
    });
    const QStringList felder{"Insgesamt", "Zoll_Euro", "Betrag_1", "Betrag_2"};
    QStringList werte;
    for (const QString &feld : felder)
        werte << daten->positionsfeld(3, 1, feld);
    // Both forms were closed with Cancel, so these values can only have been stored by "Berechnen"
    // itself. The store gives plain numbers, "42" where the box shows "42,00".
    EXPECT_EQ(werte, QStringList({"1000", "42", "7", "190"}));
}

// A new item comes after the others with their carry-over and box 4 and
// the statistical total follow; the first item's carry-over reads 0,00;
// deleting renumbers; box 32 that is no number is named, box 4 written all
// the same.
TEST_P(SammelzollEingabeTest, ItemsCarryOverAndCountThemselves)
{
    daten->kopf(3);
    daten->kopf(4);
    // Box 32 (Z33_1) is text in German notation while the duty columns are numbers: "1.200" means
    // 1200, and together with "34,5" the statistical total is 1234.5.
    daten->position(3, 1, {{QStringLiteral("Insgesamt"), 1000.0}, {QStringLiteral("Zoll_Euro"), 42.0},
                           {QStringLiteral("Betrag_2"), 0.5}, {QStringLiteral("Z33_1"), QStringLiteral("1.200")}});
    daten->position(3, 2, {{QStringLiteral("Insgesamt"), 234.5}, {QStringLiteral("Betrag_1"), 3.0},
                           {QStringLiteral("Z33_1"), QStringLiteral("34,5")}});
    TfrmRegie0415 regie(daten->datenbank);
    regie.show();
    QStringList gesehen;
    // Declaration 4 has no items, so the item added here is its first and has nothing before it to
    // carry.
    imFormular(regie, 4, [&](Belegformular &form) {
        ModalForms formulare;
        imPostenformular(formulare, [&](Positionsformular &posten) { gesehen = uebertrag(posten); });
        form.positionen().hinzufuegen();
    });
    EXPECT_EQ(gesehen, QStringList({"0,00", "0,00", "0,00", "0,00"}));

    QString gesamtsumme;
    imFormular(regie, 3, [&](Belegformular &form) {
        ModalForms formulare;
        imPostenformular(formulare, [&](Positionsformular &posten) {
            // The position number and the status bar text are appended to the four carry-over
            // values, so a single comparison below covers all six.
            gesehen = uebertrag(posten) << QString::number(posten.position()) << posten.statusBar()->panelText(1);
        });
        form.positionen().hinzufuegen();
        // Read only after hinzufuegen() has returned, when the new item's form is closed and the
        // total has been brought up to date.
        gesamtsumme = steuerelementVon(form, "EditGesamtsumme")->text();
    });
    // The new item 3 gets 1000 + 234.5 in the first column, 42 from item 1, 3 from item 2 and 0.5
    // from item 1.
    EXPECT_EQ(gesehen, QStringList({"1.234,50", "42,00", "3,00", "0,50", "3", "BelegNr: 3 (3. Position)"}));
    // The space before the euro sign is a no-break space (U+00A0); an ordinary one would not
    // compare equal.
    EXPECT_EQ(gesamtsumme, QStringLiteral("1.234,50\u00A0€"));
    // The item counts although its form was closed with Cancel, and both the printed box 4 and the
    // internal AnzPos follow.
    EXPECT_EQ(daten->kopffeld(3, QStringLiteral("Z4_1")), "3");
    EXPECT_EQ(daten->kopffeld(3, QStringLiteral("AnzPos")), "3");

    // Editing item 2 hands it the carry-over of item 1 alone.
    imFormular(regie, 3, [&](Belegformular &form) {
        ModalForms formulare;
        imPostenformular(formulare, [&](Positionsformular &posten) { gesehen = uebertrag(posten); });
        // bearbeiten() opens the item the positions table stands on, so the cursor is set by
        // declaration and position first.
        regie.regie().positionen()->findKey({3, 2});
        form.positionen().bearbeiten();
    });
    // Item 2's own 234.5 and 3 are missing from these sums: the carry-over stops before the item
    // being edited.
    EXPECT_EQ(gesehen, QStringList({"1.000,00", "42,00", "0,00", "0,50"}));

    // Only declaration 3 has an item at Pos 3, since declaration 4 holds a single one, so the
    // condition on "Pos" is enough.
    daten->datenbank.execute(QStringLiteral("UPDATE \"P_0415\" SET \"Z33_1\" = 'viel' WHERE \"Pos\" = 3"));
    imFormular(regie, 3, [&](Belegformular &form) {
        ScriptedDialogs dialoge;
        dialoge.answerMessage(QStringLiteral("Datensatz löschen?"), ui::ModalResult::Ok);
        // The bad value sat in item 3, but the message names item 2: the total is recalculated
        // after deleting item 1 has moved the others up.
        dialoge.answerMessage(QStringLiteral("In der 2. Position ist in Feld 32\nein ungültiger Betrag eingetragen !"),
                              ui::ModalResult::Ok);
        regie.regie().positionen()->findKey({3, 1});
        form.positionen().loeschen();
        EXPECT_TRUE(dialoge.allAnswered());
        // After a deletion the keyboard focus is back on the item list.
        EXPECT_EQ(form.focusWidget(), form.positionsliste());
    });
    EXPECT_EQ(daten->positionsfeld(3, 1, QStringLiteral("Z33_1")), "34,5");
    EXPECT_EQ(daten->positionsfeld(3, 2, QStringLiteral("Z33_1")), "viel");
    // Box 4 drops from 3 to 2 even though adding up box 32 was refused, so the count does not
    // depend on a valid total.
    EXPECT_EQ(daten->kopffeld(3, QStringLiteral("Z4_1")), "2");
}

// Opening a declaration of four items shows their statistical total at
// once, an item without a value counting nothing.
TEST_P(SammelzollEingabeTest, TheTotalStandsAsTheFormOpens)
{
    daten->kopf(3);
    for (const auto &[pos, wert] : {std::pair{1, "1.200"}, std::pair{2, "34,5"}, std::pair{3, ""}, std::pair{4, "100"}})
        daten->position(3, pos, {{QStringLiteral("Z33_1"), QString::fromUtf8(wert)}});
    TfrmRegie0415 regie(daten->datenbank);
    regie.show();
    QString gesamtsumme;
    // Nothing is clicked or edited before reading: 1200 + 34.5 + 100 gives 1334.5 as soon as the
    // form stands.
    imFormular(regie, 3, [&](Belegformular &form) { gesamtsumme = steuerelementVon(form, "EditGesamtsumme")->text(); });
    EXPECT_EQ(gesamtsumme, QStringLiteral("1.334,50\u00A0€"));
}

// Boxes 2 to 6 share the width of their row, from the left edge of the
// items' box to its right edge, each title on one line.
TEST_P(SammelzollEingabeTest, BoxesTwoToSixFillTheirRow)
{
    daten->kopf(3);
    TfrmRegie0415 regie(daten->datenbank);
    regie.show();
    imFormular(regie, 3, [](Belegformular &form) {
        // The form is brought up before anything is measured, as the checks below compare the real
        // geometry of its boxes.
        eingabeZeigen(form);
        // Boxes may sit in different parent widgets, so their corners are mapped to the form's
        // coordinates to make them comparable. A box that is not found fails the expectation and
        // yields an empty rectangle instead of being dereferenced.
        const auto rechteck = [&form](const QString &kasten) {
            const QFrame *rahmen = form.kastenVon(kasten);
            EXPECT_NE(rahmen, nullptr) << kasten.toStdString();
            return rahmen ? QRect(rahmen->mapTo(&form, QPoint(0, 0)), rahmen->size()) : QRect();
        };
        const QRect positionen = rechteck(QStringLiteral("Positionen"));
        QList<QRect> reihe;
        // Listed from left to right: the checks below compare each box with the one before it and
        // use the first and last as the ends of the row.
        for (const char *kasten : {"2. Kenn-Nr.", "3. Abrechnungszeitraum", "4. Zahl der Pos.",
                                   "5. Lastschrift-Teilnehmer-Nr.", "6. EUSt-Satz"}) {
            reihe << rechteck(QString::fromUtf8(kasten));
            // Searching direct children only keeps the title of a box nested inside this one from
            // being taken for its own.
            const QLabel *titel = form.kastenVon(QString::fromUtf8(kasten))
                                      ->findChild<QLabel *>(QStringLiteral("Kastentitel"), Qt::FindDirectChildrenOnly);
            ASSERT_NE(titel, nullptr) << kasten;
            // A caption broken over two lines would need at least twice the height of one line of
            // its font.
            EXPECT_LT(titel->height(), 2 * titel->fontMetrics().height()) << kasten << " wraps";
        }
        // Two pixels of tolerance at either end of the row.
        EXPECT_LE(std::abs(reihe.first().left() - positionen.left()), 2);
        EXPECT_LE(std::abs(reihe.last().right() - positionen.right()), 2);
        for (qsizetype i = 1; i < reihe.size(); ++i) {
            EXPECT_EQ(reihe[i].top(), reihe[0].top());
            // QRect::right() is left + width - 1, so boxes that touch differ by 1: one from 0 with
            // width 100 ends at 99 and the next starts at 100. The limit of 2 also rejects wider
            // gaps and overlaps.
            EXPECT_LE(std::abs(reihe[i].left() - reihe[i - 1].right()), 2);
        }
    });
}

// "Berechnen" on the supplementary sheet: every total, the import VAT at
// box 6's rate and the total in words. A computed box none of whose inputs
// holds anything is cleared, whatever it held, so the boxes always add up
// to the total: without a rate there is no import VAT, and without items
// no column sums.
TEST_P(SammelzollEingabeTest, BerechnenFillsTheSupplementarySheet)
{
    TfrmRegie0415 regie(daten->datenbank);
    regie.show();
    // `posten` decides whether the two items exist, `eingaben` are header fields set beforehand,
    // and `erwartet` is what the store holds afterwards, in the order of `summenfelder`.
    struct Fall
    {
        const char *name;
        bool posten;
        QList<std::pair<QString, QVariant>> eingaben;
        QStringList erwartet;
        // Import VAT and total as the form shows them: two decimals.
        QStringList gezeigt;
    };
    // Header amounts typed by the clerk. Betrag_1 and Betrag_2 here are fields of the declaration
    // itself and distinct from the item fields of the same name.
    const QList<std::pair<QString, QVariant>> abgaben{{QStringLiteral("Bef_Kost"), 100.0},
                                                      {QStringLiteral("Betrag_1"), 5.0},
                                                      {QStringLiteral("Betrag_2"), 2.5}};
    // First case: the columns sum to 1500.5, 63, 10 and 285.1, which with transport costs of 100
    // make a VAT base of 1958.6. 19 % of that is 372.134, rounded to 372.13, and the total is 63 +
    // 372.13 + 5 + 2.5 = 442.63. Without a rate 63 + 5 + 2.5 = 70.5 remains. With transport costs
    // alone the base is 100 and the total is just the VAT of 19, as those costs enter the base and
    // not the total. The amount in words breaks after 27 characters, even inside "63".
    const Fall faelle[] = {
        {"two items, rate 19", true, abgaben + QList<std::pair<QString, QVariant>>{{QStringLiteral("Z6_1"), "19"}},
         {"1500.5", "63", "10", "285.1", "1958.6", "63", "372.13", "442.63", "Vierhundertzweiundvierzig 6\r\n3/100"},
         {"372,13", "442,63"}},
        {"no rate", true, abgaben, {"1500.5", "63", "10", "285.1", "1958.6", "63", "", "70.5", "Siebzig 50/100"},
         {"", "70,50"}},
        {"no items, transport costs only", false,
         {{QStringLiteral("Bef_Kost"), 100.0}, {QStringLiteral("Z6_1"), "19"}},
         {"", "", "", "", "100", "", "19", "19", "Neunzehn 0/100"},
         {"19,00", "19,00"}},
        {"nothing at all", false, {{QStringLiteral("Z6_1"), "19"}}, {"", "", "", "", "", "", "", "", ""}, {"", ""}},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        // The register stays open across the cases while its rows are replaced underneath;
        // imFormular re-reads the header before opening it.
        daten->datenbank.execute(QStringLiteral("DELETE FROM \"H_0415\""));
        daten->datenbank.execute(QStringLiteral("DELETE FROM \"P_0415\""));
        // What an earlier "Berechnen" left in every computed box.
        QList<std::pair<QString, QVariant>> kopf = fall.eingaben;
        // 99 is in none of the expected lists, so a computed box that is neither rewritten nor
        // cleared shows up in the comparison.
        for (const QString &feld : summenfelder)
            kopf << std::pair{feld, feld == u"Buchst_1" ? QVariant("Neunundneunzig 0/100") : QVariant(99.0)};
        daten->kopf(3, kopf);
        if (fall.posten) {
            daten->position(3, 1, {{QStringLiteral("Insgesamt"), 1000.0}, {QStringLiteral("Zoll_Euro"), 42.0},
                                   {QStringLiteral("Betrag_1"), 10.0}, {QStringLiteral("Betrag_2"), 190.0}});
            // Item 2 has no Betrag_1, so the sum of column 8 is the 10 of item 1 alone.
            daten->position(3, 2, {{QStringLiteral("Insgesamt"), 500.5}, {QStringLiteral("Zoll_Euro"), 21.0},
                                   {QStringLiteral("Betrag_2"), 95.1}});
        }
        QStringList gezeigt;
        imFormular(regie, 3, [&gezeigt](Belegformular &form) {
            berechnenKlicken(form);
            for (const char *feld : {"DBEditEUSt_1", "DBEditGesamt"})
                gezeigt << steuerelementVon(form, feld)->text();
        });
        QStringList werte;
        for (const QString &feld : summenfelder)
            werte << daten->kopffeld(3, feld);
        // The store keeps the bare number, such as 70.5, whereas the form shows "70,50"; hence the
        // two separate comparisons.
        EXPECT_EQ(werte, fall.erwartet);
        EXPECT_EQ(gezeigt, fall.gezeigt);
    }
}

// Nothing is written while a typed amount or the rate is no number: the
// box is named and gets the focus.
TEST_P(SammelzollEingabeTest, BerechnenRefusesAmountsThatAreNoNumbers)
{
    // The items stay for both cases, as only the header is deleted in the loop. Their 1500 gives
    // "Berechnen" a column sum it could write, so an empty box afterwards shows that the refusal
    // came before the first write.
    daten->position(3, 1, {{QStringLiteral("Insgesamt"), 1000.0}});
    daten->position(3, 2, {{QStringLiteral("Insgesamt"), 500.0}});
    TfrmRegie0415 regie(daten->datenbank);
    regie.show();
    struct Fall
    {
        const char *steuerelement;
        const char *text;
        const char *kasten;
    };
    // "19 %" is refused because of the percent sign: the rate has to be a bare number.
    for (const Fall &fall : {Fall{"DBEditBef_Kost", "hundert", "Beförderungskosten"},
                             Fall{"DBEditZ6_1", "19 %", "EUSt-Satz"}}) {
        SCOPED_TRACE(fall.steuerelement);
        daten->datenbank.execute(QStringLiteral("DELETE FROM \"H_0415\""));
        // EUSt_1 starts at 7 so that the check at the end can tell a box left alone from one that
        // was cleared.
        daten->kopf(3, {{QStringLiteral("Z6_1"), QStringLiteral("19")}, {QStringLiteral("EUSt_1"), 7.0}});
        imFormular(regie, 3, [&](Belegformular &form) {
            ScriptedDialogs dialoge;
            dialoge.answerMessage(QStringLiteral("Im Feld \"%1\" ist ein ungültiger Betrag eingetragen !")
                                      .arg(QString::fromUtf8(fall.kasten)),
                                  ui::ModalResult::Ok);
            steuerelementVon(form, fall.steuerelement)->setText(QString::fromUtf8(fall.text));
            berechnenKlicken(form);
            EXPECT_TRUE(dialoge.allAnswered());
            EXPECT_EQ(form.focusWidget(), form.steuerelement(QString::fromLatin1(fall.steuerelement)));
            // Drops the header's unsaved changes before the form closes, so that the store is
            // compared as "Berechnen" left it.
            form.regie().regie().kopf().cancel();
        });
        for (const QString &feld : summenfelder)
            EXPECT_EQ(daten->kopffeld(3, feld), feld == u"EUSt_1" ? "7" : "") << feld.toStdString();
    }
}

// A box whose caption breaks a word over two lines is named by the whole
// word when it refuses what was typed.
TEST_P(SammelzollEingabeTest, ARefusalNamesTheBoxByItsWholeCaption)
{
    daten->kopf(3);
    TfrmRegie0415 regie(daten->datenbank);
    regie.show();
    imFormular(regie, 3, [](Belegformular &form) {
        auto *kosten = qobject_cast<ui::DataEdit *>(form.steuerelement(QStringLiteral("DBEditBef_Kost")));
        ASSERT_NE(kosten, nullptr);
        // The refusal text is asked for directly, without typing or leaving the box, so no dialog
        // has to be answered. The caption must come back as one word, without the break it has on
        // screen.
        EXPECT_EQ(kosten->refusal(QStringLiteral("hundert")),
                  QStringLiteral("'hundert' ist kein gültiger Wert für das Feld 'Beförderungskosten'."));
    });
}

// Type-ahead in the item form over the data module's tables.
class SammelzollTippen : public SammelzollEingabeTest
{
protected:
    void SetUp() override
    {
        SammelzollEingabeTest::SetUp();
        // GTEST_SKIP in the base class's SetUp returns from that function only, so the skip has to
        // be checked here before `daten` is used.
        if (IsSkipped())
            return;
        // The tables and their rows come before the data module, which is created over them at the
        // end of SetUp.
        for (const db::TableDef &def : {Tabelle_S_KUNDEN(), Tabelle_S_PACKST(), Tabelle_S_WARENN(), Tabelle_S_SPEDIT(),
                                        Tabelle_S_VERSAN(), Tabelle_S_LANDBZ()})
            daten->datenbank.createTable(def);
        // Two codes begin with D and one does not, so typing "d" has to offer exactly two of the
        // three rows.
        for (const auto &[land, lkz] : {std::pair{"004", "DE"}, std::pair{"008", "DK"}, std::pair{"001", "FR"}})
            daten->datenbank.execute(QStringLiteral("INSERT INTO \"S_LANDBZ\" (\"Land\", \"Lkz\") VALUES (?, ?)"),
                                     {land, lkz});
        // "847130" is the beginning of the first number alone, and none of them begins with "99":
        // the one-match and the no-match case of the test below.
        for (const auto &[waren, bez] : {std::pair{"84713000", "Laptops"}, std::pair{"84714100", "Rechner"},
                                         std::pair{"84714900", "Systeme"}})
            daten->datenbank.execute(
                QStringLiteral("INSERT INTO \"S_WARENN\" (\"waren\", \"bez1\", \"bez2\") VALUES (?, ?, 'Zeile 2')"),
                {waren, bez});
        daten->kopf(3);
        daten->position(3, 1);
        masterdata::datenmodulErzeugen();
        masterdata::eingabeauswahlenAnmelden();
    }
    // GoogleTest calls this after a skipped SetUp too. The type-ahead sources are replaced with
    // empty ones before the data module is released, so that no lookup registered here outlives
    // the tables it reads; the base class tears down last.
    void TearDown() override
    {
        tippquelleRegistrieren(QStringLiteral("Land"), {});
        tippquelleRegistrieren(QStringLiteral("Ware"), {});
        masterdata::datenmodulFreigeben();
        SammelzollEingabeTest::TearDown();
    }
};

// One match fills the boxes, several offer the chooser, none gets the
// message and the box keeps what was typed.
TEST_P(SammelzollTippen, CountryAndGoodsNumberResolveWhatWasTyped)
{
    TfrmRegie0415 regie(daten->datenbank);
    regie.show();
    imFormular(regie, 3, [&](Belegformular &form) {
        ModalForms formulare;
        imPostenformular(formulare, [&](Positionsformular &posten) {
            eingabeZeigen(posten);
            QLineEdit *land = steuerelementVon(posten, "DBEditZ18_1");
            QLineEdit *ware = steuerelementVon(posten, "DBEditZ28_1");
            // A box to move the focus to: what was typed is resolved when its own box loses the
            // focus, so each lookup below starts with danach->setFocus().
            QLineEdit *danach = steuerelementVon(posten, "DBEditZ10_1");
            {
                ModalForms auswahl;
                int angeboten = 0;
                // The chooser opens modally from within setFocus(). The row count is taken first,
                // then the cursor is moved to DK and the button accepts that row.
                auswahl.whenShown<TfrmAllgemein>([&](TfrmAllgemein &wahl) {
                    angeboten = wahl.DBGrid1->dataSource()->dataSet()->recordCount();
                    wahl.DBGrid1->dataSource()->dataSet()->locate(QStringLiteral("Lkz"), {QStringLiteral("DK")});
                    wahl.SpeedButton2->click();
                });
                eintippen(land, QStringLiteral("d"));
                danach->setFocus();
                // A lower-case "d" finds DE and DK, so case does not matter, and FR is not
                // offered.
                EXPECT_EQ(angeboten, 2);
                EXPECT_EQ(land->text(), "DK");
            }
            // The chooser took the window's activation with it.
            eingabeZeigen(posten);
            {
                ModalForms auswahl;
                // A single match must be taken without asking, so a chooser appearing here is a
                // failure.
                auswahl.failIfShown<TfrmAllgemein>();
                eintippen(ware, QStringLiteral("847130"));
                danach->setFocus();
                EXPECT_EQ(ware->text(), "84713000");
                // The goods number also fills the two description lines, from "bez1" and "bez2" of
                // the matching row.
                EXPECT_EQ(steuerelementVon(posten, "DBEditZ17_1")->text(), "Laptops");
                EXPECT_EQ(steuerelementVon(posten, "DBEditZ17_2")->text(), "Zeile 2");
            }
            ScriptedDialogs dialoge;
            dialoge.answerMessage(QStringLiteral("Es wurde kein Datensatz mit dieser Waren-Nr. gefunden!"),
                                  ui::ModalResult::Ok);
            eintippen(ware, QStringLiteral("99"));
            danach->setFocus();
            EXPECT_TRUE(dialoge.allAnswered());
            EXPECT_EQ(ware->text(), "99");
        });
        form.positionen().bearbeiten();
    });
    EXPECT_EQ(daten->positionsfeld(3, 1, QStringLiteral("Z18_1")), "DK");
    // The description found for the first goods number is still there although "99" was typed over
    // that number later: a search without a match leaves the dependent boxes alone.
    EXPECT_EQ(daten->positionsfeld(3, 1, QStringLiteral("Z17_1")), "Laptops");
}

SPEICHER_TESTS(SammelzollEingabeTest);
// A value-parameterised suite runs only once it is instantiated under its own name, so the derived
// fixture needs a line besides that of its base.
SPEICHER_TESTS(SammelzollTippen);
