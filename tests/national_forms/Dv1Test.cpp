#include "Dv1Daten.h"

#include "common/register/Belegformular.h"
#include "common/eingabe/JaNeinPaar.h"
#include "common/register/Positionsformular.h"
#include "national_forms/Dv1Werte.h"
#include "national_forms/TfrmRegieDV1.h"
#include "platform/db/Table.h"
#include "support/Auswahlantwort.h"
#include "support/Eingabehilfen.h"
#include "support/ModalForms.h"
#include "support/Registerhilfen.h"
#include "support/ScriptedDialogs.h"

#include <QCheckBox>

using namespace Qt::StringLiterals;

namespace dv1eingabe {

// The item form on sheet `pos` of document `nummer`, shown, `handeln` run
// in it, then closed.
void imBlatt(TfrmRegieDV1 &regie, int nummer, int pos, const std::function<void(Positionsformular &)> &handeln)
{
    regie.kopf().refresh();
    ASSERT_TRUE(regie.kopf().findKey({nummer}));
    db::Table &blaetter = *regie.regie().positionen();
    blaetter.refresh();
    ASSERT_TRUE(blaetter.findKey({nummer, pos}));
    blaetter.edit();
    Positionsformular form(regie, u"BelegNr: %1"_s.arg(nummer));
    eingabeZeigen(form);
    handeln(form);
    form.setModalResult(ui::ModalResult::Cancel);
    form.close();
    blaetter.checkBrowseMode();
}

// The clerk types the text into the item form's edit of that field, key by key.
void tippen(Positionsformular &form, const QString &feld, const QString &text)
{
    auto *edit = steuerelementVon<QLineEdit>(form, qPrintable(u"DBEdit"_s + feld));
    ASSERT_NE(edit, nullptr);
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
    if (text.isEmpty())
        tasteDruecken(Qt::Key_Delete);
    for (const QChar zeichen : text)
        tasteDruecken(zeichen.isDigit() ? Qt::Key_0 + zeichen.digitValue() : Qt::Key_A, QString(zeichen));
}

QString text(Positionsformular &form, const char *feld)
{
    return form.feldText(QString::fromLatin1(feld));
}


// The register as the main window opens it: its caption, columns and
// hints, no context menu; the master header and its empty sheet are made,
// and a new document starts without sheets.
TEST_P(Dv1Test, RegisterKeepsTheMasterAndItsSheet)
{
    TfrmRegieDV1 regie(daten->datenbank);
    EXPECT_EQ(regie.windowTitle(), u"Regiezentrum: DV 1"_s);
    EXPECT_EQ(spaltentitel(regie), QStringList({u"BelegNr"_s, u"Datum"_s, u"Positionen"_s, u"Verkäufer"_s}));
    EXPECT_NE(regie.dbgrRegie->contextMenuPolicy(), Qt::CustomContextMenu);
    EXPECT_EQ(daten->blaetter(Dv1Daten::master), 1);

    daten->datenbank.execute(u"UPDATE \"DV1_2\" SET \"DV13a_1\" = '99' WHERE \"BelegNr\" = 2000000000"_s);
    ScriptedDialogs dialoge;
    ModalForms formulare;
    neueNummerAntworten(dialoge, QString());
    formulare.whenShown<Belegformular>([](Belegformular &form) {
        ModalForms blatt;
        blatt.whenShown<Positionsformular>([](Positionsformular &position) {
            position.setModalResult(ui::ModalResult::Cancel);
        });
        form.positionen().hinzufuegen();
        form.setModalResult(ui::ModalResult::Cancel);
    });
    regie.Neu();
    // The new sheet is not filled from the master's.
    EXPECT_EQ(daten->blaetter(1), 1);
    EXPECT_EQ(daten->blattfeld(1, 1, u"DV13a_1"_s), QString());
    EXPECT_EQ(daten->feld(1, u"Positionen"_s), u"1"_s);
}

// In the master record "Position hinzufügen" opens no item form; the new
// sheet is stored when the entry form closes.
TEST_P(Dv1Test, MasterTakesASheetWithoutItsForm)
{
    TfrmRegieDV1 regie(daten->datenbank);
    ModalForms formulare;
    formulare.failIfShown<Positionsformular>();
    {
        auto form = eingabeOeffnen(regie, Dv1Daten::master, u"Master-Formular"_s);
        form->positionen().hinzufuegen();
        form->setModalResult(ui::ModalResult::Cancel);
        form->close();
    }
    regie.regie().positionen()->checkBrowseMode();
    EXPECT_EQ(daten->blaetter(Dv1Daten::master), 2);
}

// At most 44 sheets: the 44th is taken, the 45th refused with the message
// and nothing added.
TEST_P(Dv1Test, TheFortyFifthSheetIsRefused)
{
    daten->kopf(5);
    for (int pos = 1; pos <= 43; ++pos)
        daten->blatt(5, pos);
    TfrmRegieDV1 regie(daten->datenbank);
    auto form = eingabeOeffnen(regie, 5, u"BelegNr: 5"_s);
    ModalForms formulare;
    formulare.whenShown<Positionsformular>([](Positionsformular &blatt) { blatt.setModalResult(ui::ModalResult::Cancel); });
    form->positionen().hinzufuegen();
    EXPECT_EQ(daten->blaetter(5), 44);
    ScriptedDialogs dialoge;
    dialoge.answerMessage(u"Sie Haben diese Seite \nbereits vollständig ausgefüllt"_s, ui::ModalResult::Ok);
    formulare.failIfShown<Positionsformular>();
    form->positionen().hinzufuegen();
    EXPECT_EQ(daten->blaetter(5), 44);
}

// A copy takes the whole header, box 10(b)'s fourth line with it, and
// every sheet.
TEST_P(Dv1Test, ACopyKeepsEveryLineOfBox10)
{
    daten->kopf(5, {{u"DV1_1"_s, u"Verkäufer GmbH"_s}, {u"DV10_1"_s, u"Köln"_s}, {u"DV10_2"_s, u"12.12.2026"_s},
                    {u"DV10_3"_s, u"Meier"_s}, {u"DV10_4"_s, u"Unterschrift"_s}, {u"DV7a"_s, u"J"_s}});
    daten->blatt(5, 1, {{u"DV24_1"_s, u"495,50"_s}});
    daten->blatt(5, 2, {{u"DV24_2"_s, u"-4,50"_s}});
    daten->datenbank.execute(u"UPDATE \"S_PARAME\" SET \"VorschlagNr_26\" = 9"_s);
    TfrmRegieDV1 regie(daten->datenbank);
    regie.kopf().findKey({5});
    kopierenNach(regie, 9);
    QStringList kopie;
    for (const QString &feld : {u"DV1_1"_s, u"DV10_1"_s, u"DV10_2"_s, u"DV10_3"_s, u"DV10_4"_s, u"DV7a"_s})
        kopie << daten->feld(9, feld);
    EXPECT_EQ(kopie, QStringList({u"Verkäufer GmbH"_s, u"Köln"_s, u"12.12.2026"_s, u"Meier"_s, u"Unterschrift"_s,
                                  u"J"_s}));
    EXPECT_EQ(daten->blattfeld(9, 1, u"DV24_1"_s), u"495,50"_s);
    EXPECT_EQ(daten->blattfeld(9, 2, u"DV24_2"_s), u"-4,50"_s);
}

// The yes/no answers: a stored letter is read in any case, a tick stores
// its letter and keeps the other box off, unticking stores "V" (not the
// plain check box's "False", not empty), every click stored at once.
TEST_P(Dv1Test, YesNoAnswersStoreTheirLetters)
{
    daten->kopf(5, {{u"DV7a"_s, u"j"_s}, {u"DV7b"_s, u"V"_s}, {u"DV8a"_s, u"n"_s}});
    TfrmRegieDV1 regie(daten->datenbank);
    auto form = eingabeOeffnen(regie, 5, u"BelegNr: 5"_s);
    const auto paar = [&](const char *feld) {
        auto *p = form->findChild<JaNeinPaar *>(u"cb"_s + QString::fromLatin1(feld));
        EXPECT_NE(p, nullptr) << feld;
        return p;
    };
    struct Fall
    {
        const char *feld;
        bool ja, jaAn, nein, neinAn;
    };
    for (const Fall &fall : {Fall{"DV7a", true, true, false, false}, Fall{"DV7b", false, true, false, true},
                             Fall{"DV7c_1", false, true, false, true}, Fall{"DV8a", false, false, true, true}}) {
        SCOPED_TRACE(fall.feld);
        JaNeinPaar *p = paar(fall.feld);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->ja()->isChecked(), fall.ja);
        EXPECT_EQ(p->ja()->isEnabled(), fall.jaAn);
        EXPECT_EQ(p->nein()->isChecked(), fall.nein);
        EXPECT_EQ(p->nein()->isEnabled(), fall.neinAn);
    }
    paar("DV7a")->ja()->click();
    EXPECT_EQ(daten->feld(5, u"DV7a"_s), u"V"_s);
    EXPECT_TRUE(paar("DV7a")->nein()->isEnabled());
    paar("DV9b")->nein()->click();
    EXPECT_EQ(daten->feld(5, u"DV9b"_s), u"N"_s);
    EXPECT_FALSE(paar("DV9b")->ja()->isEnabled());
}

// F9 in box 1 and in box 2(a) takes a customer's five lines, stores them
// at once and goes on to the next box.
TEST_P(Dv1Test, SellerAndBuyerComeFromTheCustomers)
{
    daten->kopf(5);
    TfrmRegieDV1 regie(daten->datenbank);
    Auswahlantwort kunde(u"AuswahlKunde"_s, QHash<QString, QString>{{u"Name1"_s, u"Import AG"_s},
                                                                   {u"Name2"_s, u"Einkauf"_s},
                                                                   {u"Name3"_s, QString()},
                                                                   {u"Strasse"_s, u"Kai 1"_s},
                                                                   {u"Ort"_s, u"Hamburg"_s}});
    auto form = eingabeOeffnen(regie, 5, u"BelegNr: 5"_s);
    struct Fall
    {
        const char *zeile;
        const char *feld;
        const char *weiter;
    };
    for (const Fall &fall : {Fall{"DBEditDV1_3", "DV1_5", "DBEditDV2a_1"}, Fall{"DBEditDV2a_2", "DV2a_5", "DBEditDV2b_1"}}) {
        SCOPED_TRACE(fall.zeile);
        steuerelementVon<QLineEdit>(*form, fall.zeile)->setFocus();
        tasteDruecken(Qt::Key_F9);
        EXPECT_EQ(daten->feld(5, QString::fromLatin1(fall.feld)), u"Hamburg"_s);
        EXPECT_EQ(QApplication::focusWidget(), form->steuerelement(QString::fromLatin1(fall.weiter)));
    }
    EXPECT_EQ(daten->feld(5, u"DV2a_1"_s), u"Import AG"_s);
    EXPECT_EQ(kunde.gefragt, 2);
}

// The value computation on the shown texts, decimal comma, results with
// two decimals; the conversion and total A as the form has them.
TEST(Dv1Werte, ComputesAsTheFormDoes)
{
    using dv1werte::angemeldeterWert;
    using dv1werte::summeA;
    using dv1werte::umgerechnet;
    struct Fall
    {
        const char *name;
        std::optional<QString> ergebnis;
        std::optional<QString> erwartet;
    };
    for (const Fall &fall : {
             Fall{"1000 at rate 2", umgerechnet(u"1000"_s, u"2"_s), u"500,00"_s},
             Fall{"1000 at rate 4", umgerechnet(u"1000"_s, u"4"_s), u"250,00"_s},
             Fall{"rate empty", umgerechnet(u"1000"_s, u""_s), std::nullopt},
             Fall{"rate 0", umgerechnet(u"1000"_s, u"0"_s), std::nullopt},
             Fall{"amount empty", umgerechnet(u""_s, u"2"_s), std::nullopt},
             Fall{"negative quotient", umgerechnet(u"-10"_s, u"2"_s), std::nullopt},
             Fall{"A with 11(b) empty", summeA(u"500,00"_s, u""_s), u"500,00"_s},
             Fall{"A with 11(b) 0", summeA(u"500,00"_s, u"0"_s), u"500,00"_s},
             Fall{"A of 11(b) alone", summeA(u""_s, u"7"_s), u"7,00"_s},
             Fall{"A of nothing", summeA(u""_s, u""_s), QString()},
             Fall{"A no number", summeA(u"5x"_s, u"1"_s), std::nullopt},
             Fall{"declared value", angemeldeterWert(u"500,00"_s, u"15,50"_s, u"20"_s), u"495,50"_s},
             Fall{"negative value", angemeldeterWert(u"0"_s, u"15,50"_s, u"20"_s), u"-4,50"_s},
             Fall{"empty counts 0", angemeldeterWert(u""_s, u"15,50"_s, u""_s), u"15,50"_s},
             Fall{"deductions alone", angemeldeterWert(u""_s, u""_s, u"20"_s), u"-20,00"_s},
             Fall{"nothing to declare", angemeldeterWert(u""_s, u""_s, u""_s), QString()},
             Fall{"thousands dots are no number", angemeldeterWert(u"1.234,50"_s, u""_s, u""_s), std::nullopt},
         }) {
        SCOPED_TRACE(fall.name);
        EXPECT_EQ(fall.ergebnis, fall.erwartet);
    }
}

// Typed into the item form: leaving a rate converts both columns (only
// positive quotients), totals A, B, C and box 24 follow the typing and are
// stored, an empty amount counting 0; a letter in a B field gets the
// keystroke message, and removing it recomputes B and box 24 of that column
// alone.
TEST_P(Dv1Test, ItemSheetFollowsTheTyping)
{
    daten->kopf(5);
    daten->blatt(5, 1, {{u"DV11a_1"_s, u"1000"_s}, {u"DV11c_3"_s, u"7"_s}});
    TfrmRegieDV1 regie(daten->datenbank);
    imBlatt(regie, 5, 1, [&](Positionsformular &form) {
        ScriptedDialogs keine;
        tippen(form, u"DV11b_1"_s, u"2"_s);
        tippen(form, u"DV11c_1"_s, u"4"_s);
        // The invoice price alone, 11(b) still empty.
        EXPECT_EQ(text(form, "DV12_1"), u"500,00"_s);
        EXPECT_EQ(text(form, "DV24_1"), u"500,00"_s);
        steuerelementVon<QLineEdit>(form, "DBEditDV10_1")->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(text(form, "DV11b_2"), u"500,00"_s);
        EXPECT_EQ(text(form, "DV11b_3"), QString());
        EXPECT_EQ(text(form, "DV11c_2"), u"250,00"_s);
        // Column 2's invoice amount is empty: its 11(b) keeps its 7.
        EXPECT_EQ(text(form, "DV11c_3"), u"7"_s);
        EXPECT_EQ(text(form, "DV12_1"), u"750,00"_s);
        EXPECT_EQ(text(form, "DV12_2"), u"7,00"_s);

        tippen(form, u"DV13a_1"_s, u"10"_s);
        tippen(form, u"DV17c_1"_s, u"5,5"_s);
        tippen(form, u"DV19_1"_s, u"20"_s);
        EXPECT_EQ(text(form, "DV18_1"), u"15,50"_s);
        EXPECT_EQ(text(form, "DV23_1"), u"20,00"_s);
        EXPECT_EQ(text(form, "DV24_1"), u"745,50"_s);
        tippen(form, u"DV19_1"_s, u"800"_s);
        EXPECT_EQ(text(form, "DV24_1"), u"-34,50"_s);
        QApplication::processEvents();
        EXPECT_EQ(daten->blattfeld(5, 1, u"DV24_1"_s), u"-34,50"_s);

        tippen(form, u"DV15_2"_s, u"12"_s);
        EXPECT_EQ(text(form, "DV18_2"), u"12,00"_s);
        EXPECT_EQ(text(form, "DV24_2"), u"19,00"_s);
        {
            ScriptedDialogs dialoge;
            dialoge.answerMessage(u"Sie haben keinen gültigen Gleitkommawert eingegeben!\nBitte Wiederholen!"_s,
                                  ui::ModalResult::Ok);
            tasteDruecken(Qt::Key_A, u"a"_s);
        }
        EXPECT_EQ(text(form, "DV15_2"), u"12a"_s);
        EXPECT_EQ(text(form, "DV18_2"), u"12,00"_s);
        tasteDruecken(Qt::Key_Backspace);
        tasteDruecken(Qt::Key_3, u"3"_s);
        EXPECT_EQ(text(form, "DV18_2"), u"123,00"_s);
        EXPECT_EQ(text(form, "DV24_2"), u"130,00"_s);
        EXPECT_EQ(text(form, "DV18_1"), u"15,50"_s);
        EXPECT_EQ(text(form, "DV24_1"), u"-34,50"_s);
    });
    // Box 24 was stored as it changed.
    EXPECT_EQ(daten->blattfeld(5, 1, u"DV24_1"_s), u"-34,50"_s);
    EXPECT_EQ(daten->blattfeld(5, 1, u"DV24_2"_s), u"130,00"_s);
    EXPECT_EQ(daten->blattfeld(5, 1, u"DV11b_2"_s), u"500,00"_s);
}

// A stored sheet shows its totals computed from the stored amounts, as
// edits filled from it change, an empty amount counting 0; a total none of
// whose amounts shows anything is empty, on an empty sheet every one.
TEST_P(Dv1Test, AStoredSheetShowsItsTotals)
{
    daten->kopf(5);
    daten->blatt(5, 1, {{u"DV11b_2"_s, u"500,00"_s}, {u"DV13a_1"_s, u"10"_s}, {u"DV22_1"_s, u"20"_s},
                        {u"DV12_2"_s, u"0"_s}, {u"DV24_2"_s, u"0,00"_s}});
    daten->blatt(5, 2, {});
    TfrmRegieDV1 regie(daten->datenbank);
    imBlatt(regie, 5, 1, [&](Positionsformular &form) {
        EXPECT_EQ(text(form, "DV12_1"), u"500,00"_s);
        EXPECT_EQ(text(form, "DV18_1"), u"10,00"_s);
        EXPECT_EQ(text(form, "DV23_1"), u"20,00"_s);
        EXPECT_EQ(text(form, "DV24_1"), u"490,00"_s);
        EXPECT_EQ(text(form, "DV12_2"), QString());
        EXPECT_EQ(text(form, "DV24_2"), QString());
        EXPECT_EQ(text(form, "DV18_2"), QString());
        EXPECT_EQ(text(form, "DV23_2"), QString());
    });
    imBlatt(regie, 5, 2, [&](Positionsformular &form) {
        for (const char *summe : {"DV12_1", "DV18_1", "DV23_1", "DV24_1", "DV12_2", "DV18_2", "DV23_2", "DV24_2"})
            EXPECT_EQ(text(form, summe), QString()) << summe;
    });
    EXPECT_EQ(daten->blattfeld(5, 2, u"DV24_1"_s), QString()) << "showing an empty sheet writes nothing";
}

// The three lines of amounts in foreign currency stand under their heads
// "Bezug", "Betrag" and "Umrechnungskurs", each box named by its column's
// head; a paste too long for a box is refused naming it, the box and the
// store keeping what they held.
TEST_P(Dv1Test, TheForeignCurrencyLinesGoByTheirHeads)
{
    daten->kopf(5);
    daten->blatt(5, 1, {{u"DV25_1"_s, u"Fracht"_s}, {u"DV27_3"_s, u"1,0850"_s}});
    TfrmRegieDV1 regie(daten->datenbank);
    imBlatt(regie, 5, 1, [&](Positionsformular &form) {
        struct Fall
        {
            const char *feld;
            const char *kopf;
            const char *name;
            int zeichen;
        };
        const Fall faelle[] = {
            {"DV25_1", "lblFremd", "Bezug", 35},         {"DV25_3", "lblFremd", "Bezug", 35},
            {"DV26_1", "lblBetrag", "Betrag", 11},       {"DV26_3", "lblBetrag", "Betrag", 11},
            {"DV27_1", "lblKurs", "Umrechnungskurs", 11}, {"DV27_3", "lblKurs", "Umrechnungskurs", 11},
        };
        for (const Fall &fall : faelle) {
            const QString box = u"DBEdit"_s + QString::fromLatin1(fall.feld);
            stehtUnterKopf(form, box, fall.kopf, QString::fromUtf8(fall.name));
            zuLangesEinfuegenVerweigert(steuerelementVon(form, qPrintable(box)), QString::fromUtf8(fall.name),
                                        fall.zeichen);
        }
    });
    EXPECT_EQ(daten->blattfeld(5, 1, u"DV25_1"_s), u"Fracht"_s);
    EXPECT_EQ(daten->blattfeld(5, 1, u"DV26_1"_s), QString());
    EXPECT_EQ(daten->blattfeld(5, 1, u"DV27_3"_s), u"1,0850"_s);
}

SPEICHER_TESTS(Dv1Test);

} // namespace dv1eingabe
