#include "TntWeltweitdaten.h"
#include "preference/Auswahlattrappe.h"
#include "support/Eingabehilfen.h"
#include "support/ScriptedDialogs.h"

#include "common/register/Belegformular.h"
#include "platform/db/Table.h"
#include "platform/ui/StatusBar.h"
#include "transport/TfrmRegieTNTWorldWide.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace tntwweingabe {

const QString ungueltig = QStringLiteral("Ungültige Eingabe !");

class TntWeltweitEingabeTest : public TntWeltweitTest
{
protected:
    void TearDown() override
    {
        form.reset();
        regie.reset();
        TntWeltweitTest::TearDown();
    }
    // The entry form on note 12, stored with these fields.
    void oeffnen(const QList<std::pair<QString, QVariant>> &felder = {})
    {
        daten->note(12, QStringLiteral("Alt"), felder);
        regie = std::make_unique<TfrmRegieTNTWorldWide>(daten->datenbank);
        wiederOeffnen();
    }
    // The entry form on note 12 again, as it is stored.
    void wiederOeffnen()
    {
        form.reset();
        form = eingabeOeffnen(*regie, 12, QStringLiteral("BelegNr: 12"));
    }
    QLineEdit *edit(const char *name) { return steuerelementVon(*form, name); }
    QCheckBox *kaestchen(const char *name) { return steuerelementVon<QCheckBox>(*form, name); }
    void tippen(const char *name, const QString &text) { eintippen(edit(name), text); }
    QString gespeichert(const QString &feld) { return gespeichertesFeld(*regie, *daten, 12, feld); }

    std::unique_ptr<TfrmRegieTNTWorldWide> regie;
    std::unique_ptr<Belegformular> form;
};

// Tab runs through the boxes in the order of the paper form's numbers, the
// service table down the documents before the goods, each box writing its
// help into panel 0.
TEST_P(TntWeltweitEingabeTest, TabOrderAndHelpTexts)
{
    oeffnen({{QStringLiteral("TNT4_16"), QStringLiteral("X")}});
    QStringList reihenfolge = QStringLiteral("TNT1_1 TNT4_16 TNTE TNTD").split(u' ');
    for (const QString &block : {QStringLiteral("TNT1_%1"), QStringLiteral("TNT2_%1"), QStringLiteral("TNTA_%1")}) {
        const int erste = block.startsWith(QLatin1String("TNT1")) ? 2 : 1;
        for (int feld : {0, 1, 2, 3, 4, 7, 5, 8, 6, 9})
            reihenfolge << block.arg(erste + feld);
    }
    for (int zeile = 1; zeile <= 4; ++zeile) {
        for (const char *feld : {"TNT3_1%1", "TNT3_2%1", "TNT3_3%11", "TNT3_3%12", "TNT3_4%11", "TNT3_4%12", "TNT3_4%13"})
            reihenfolge << QString::fromLatin1(feld).replace(QLatin1String("%1"), QString::number(zeile));
    }
    reihenfolge << QStringLiteral("TNT_BTN TNT_GES TNT_GEW TNTB_1 TNTB_2 TNTB_3 TNTC_1 TNTC_2 TNTC_3 TNT4_1 TNT4_2 "
                                  "TNT4_3 TNT4_4 TNT4_5 TNT4_6 TNT4_7 TNT4_8 TNT4_12 TNT4_11 TNT4_13 TNT4_WAR "
                                  "TNT4_WERT TNT4_9 TNT4_10 Unter Datum")
                       .split(u' ');
    const QHash<QString, QString> hilfen{
        {QStringLiteral("TNTD"), QStringLiteral("Kundeninformation")},
        {QStringLiteral("TNT1_11"), QStringLiteral("Telefon-Nr. des Augtraggebers")},
        {QStringLiteral("TNT2_7"), QStringLiteral("Kontraktperson der Empfangsadresse")},
        {QStringLiteral("TNTA_7"), QStringLiteral("Kontaktperson der Ausliederadresse")},
        {QStringLiteral("TNT3_342"), QStringLiteral("Gewicht (gramm)")},
        {QStringLiteral("TNT4_4"), QStringLiteral("Globals Express für Dokumente")},
        {QStringLiteral("TNT4_10"), QStringLiteral("Sendung enthät kein Gefahrgut")},
    };
    tabulatorfolgePruefen(*form, reihenfolge, hilfen);
}

// The totals as the clerk types: packages summed as counts, the weight as
// kilograms plus the decimals read after a comma; every change counts all
// boxes, those stored before the form opened too.
TEST_P(TntWeltweitEingabeTest, TotalsFollowEveryBoxOfTheirKind)
{
    struct Fall
    {
        const char *name;
        QList<std::pair<QString, QVariant>> gespeichert;
        QList<std::pair<const char *, QString>> getippt;   // box, text; one after the other
        QString packstuecke;                               // the totals after the last
        QString gewicht;
    };
    const QList<Fall> faelle{
        {"typed 12/5 and 3/25", {}, {{"DBEdit40", "12"}, {"DBEdit44", "5"}, {"DBEdit41", "3"}, {"DBEdit45", "25"}},
         {}, QStringLiteral("15,75")},
        {"25 cleared",
         {},
         {{"DBEdit40", "12"}, {"DBEdit44", "5"}, {"DBEdit41", "3"}, {"DBEdit45", "25"}, {"DBEdit45", ""}},
         {},
         QStringLiteral("15,5")},
        {"stored 12/5 and 3/25, 3 made 4",
         {{QStringLiteral("TNT3_311"), QStringLiteral("12")},
          {QStringLiteral("TNT3_312"), QStringLiteral("5")},
          {QStringLiteral("TNT3_321"), QStringLiteral("3")},
          {QStringLiteral("TNT3_322"), QStringLiteral("25")},
          {QStringLiteral("TNT_GEW"), 15.75}},
         {{"DBEdit41", "4"}},
         {},
         QStringLiteral("16,75")},
        {"packages 2, empty, 3", {}, {{"DBEdit36", "2"}, {"DBEdit37", ""}, {"DBEdit38", "3"}}, QStringLiteral("5"), {}},
        {"a stored count and zero kilograms",
         {{QStringLiteral("TNT3_24"), 7}, {QStringLiteral("TNT3_332"), QStringLiteral("0125")}},
         {{"DBEdit36", "1"}, {"DBEdit42", "0"}},
         QStringLiteral("8"),
         QStringLiteral("0,0125")},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        daten->datenbank.execute(QStringLiteral("DELETE FROM \"B_PDIEN2\""));
        oeffnen(fall.gespeichert);
        for (const auto &[box, text] : fall.getippt)
            tippen(box, text);
        EXPECT_EQ(edit("DBEdit60")->text(), fall.packstuecke);
        EXPECT_EQ(edit("DBEdit61")->text(), fall.gewicht);
        form->setModalResult(ui::ModalResult::Cancel);
        EXPECT_FALSE(form->isVisible());
        EXPECT_EQ(daten->feld(12, QStringLiteral("TNT_GES")), fall.packstuecke);
        EXPECT_EQ(daten->feld(12, QStringLiteral("TNT_GEW")).replace(u'.', u','), fall.gewicht);
        form.reset();
    }
}

// Letters in a package, kilogram or decimal box: "Ungültige Eingabe !", the
// clerk back in the box, the total as it was, and nothing stored from it;
// closing the form then drops them alone and stores the count the clerk
// changed before. The totals stay editable.
TEST_P(TntWeltweitEingabeTest, LettersAreRefusedAndNeverStored)
{
    oeffnen({{QStringLiteral("TNT3_21"), 2},
             {QStringLiteral("TNT3_311"), QStringLiteral("12")},
             {QStringLiteral("TNT3_312"), QStringLiteral("5")}});
    int runde = 0;
    for (const char *box : {"DBEdit36", "DBEdit40", "DBEdit44"}) {
        SCOPED_TRACE(box);
        const QString zweite = QString::number(++runde);
        tippen("DBEdit40", QStringLiteral("12"));
        tippen("DBEdit36", QStringLiteral("2"));
        tippen("DBEdit37", zweite);
        const QString gesamt = QString::number(2 + runde);
        ASSERT_EQ(edit("DBEdit60")->text(), gesamt);
        ASSERT_EQ(edit("DBEdit61")->text(), "12,5");
        const QString vorher = edit(box)->text();
        ScriptedDialogs dialoge;
        // As typed, and again when the clerk tries to leave the box.
        dialoge.answerMessage(ungueltig, ui::ModalResult::Ok).answerMessage(ungueltig, ui::ModalResult::Ok);
        tippen(box, vorher + QStringLiteral("x"));
        edit("DBEdit63")->setFocus(Qt::OtherFocusReason);
        EXPECT_TRUE(dialoge.allAnswered());
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), edit(box));
        EXPECT_EQ(edit("DBEdit60")->text(), gesamt);
        EXPECT_EQ(edit("DBEdit61")->text(), "12,5");
        {
            ScriptedDialogs schliessen;   // nothing more to say
            form->setModalResult(ui::ModalResult::Cancel);
            EXPECT_FALSE(form->isVisible());
        }
        EXPECT_EQ(daten->feld(12, QStringLiteral("TNT3_22")), zweite);
        EXPECT_EQ(daten->feld(12, QStringLiteral("TNT_GES")), gesamt);
        EXPECT_EQ(daten->feld(12, QStringLiteral("TNT3_21")), "2");
        EXPECT_EQ(daten->feld(12, QStringLiteral("TNT3_311")), "12");
        EXPECT_EQ(daten->feld(12, QStringLiteral("TNT3_312")), "5");
        wiederOeffnen();
        EXPECT_EQ(edit(box)->text(), vorher);
    }
    tippen("DBEdit61", QStringLiteral("99,5"));
    form->setModalResult(ui::ModalResult::Cancel);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(daten->feld(12, QStringLiteral("TNT_GEW")).replace(u'.', u','), "99,5");
}

// A count with which the total would no longer fit a whole number is
// refused as letters are: "Ungültige Eingabe !", the total stays, closing
// drops the count, and what is stored is always a total that equals its
// boxes.
TEST_P(TntWeltweitEingabeTest, ACountOverflowingTheTotalIsNeverStored)
{
    oeffnen({{QStringLiteral("TNT3_21"), 2147483000}, {QStringLiteral("TNT_GES"), 2147483000}});
    {
        ScriptedDialogs dialoge;
        dialoge.answerMessage(ungueltig, ui::ModalResult::Ok);
        tippen("DBEdit37", QStringLiteral("9999"));
        EXPECT_TRUE(dialoge.allAnswered());
        EXPECT_EQ(edit("DBEdit60")->text(), "2147483000");
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), edit("DBEdit37"));
        form->setModalResult(ui::ModalResult::Cancel);
        EXPECT_FALSE(form->isVisible());
    }
    EXPECT_EQ(daten->feld(12, QStringLiteral("TNT3_22")), QString());
    EXPECT_EQ(daten->feld(12, QStringLiteral("TNT_GES")), "2147483000");
    wiederOeffnen();
    tippen("DBEdit37", QStringLiteral("600"));
    EXPECT_EQ(edit("DBEdit60")->text(), "2147483600");
    form->setModalResult(ui::ModalResult::Cancel);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(daten->feld(12, QStringLiteral("TNT3_22")), "600");
    EXPECT_EQ(daten->feld(12, QStringLiteral("TNT_GES")), "2147483600");
}

// Round after round, letters typed into one kilogram box and then into the
// next, and put right: each refusal is one message, the clerk is back in
// the first box once things have settled (the focus does not go back and
// forth between two refused boxes, each refusing the other), and the form
// still answers and closes with the total of its boxes.
TEST_P(TntWeltweitEingabeTest, RefusedBoxesNeverLockTheForm)
{
    oeffnen();
    tippen("DBEdit41", QStringLiteral("2"));
    const auto ruhen = [] {
        for (int i = 0; i < 20; ++i)
            QApplication::processEvents();
    };
    for (int runde = 1; runde <= 3; ++runde) {
        SCOPED_TRACE(runde);
        ScriptedDialogs dialoge;
        dialoge.answerMessage(ungueltig, ui::ModalResult::Ok);
        tippen("DBEdit40", QStringLiteral("1a"));
        // Leaving the first box is refused; letters in the second as typed.
        dialoge.answerMessage(ungueltig, ui::ModalResult::Ok).answerMessage(ungueltig, ui::ModalResult::Ok);
        tippen("DBEdit41", QStringLiteral("2b"));
        ruhen();
        EXPECT_TRUE(dialoge.allAnswered());
        EXPECT_EQ(dialoge.shown().size(), 3u);
        EXPECT_EQ(QApplication::focusWidget(), edit("DBEdit40"));

        // Put right, the first while the second is still wrong.
        dialoge.answerMessage(ungueltig, ui::ModalResult::Ok);
        tippen("DBEdit40", QString::number(runde));
        tippen("DBEdit41", QStringLiteral("2"));
        ruhen();
        EXPECT_TRUE(dialoge.allAnswered());
        EXPECT_EQ(dialoge.shown().size(), 4u);
        EXPECT_EQ(edit("DBEdit61")->text(), QString::number(runde + 2));
    }
    form->setModalResult(ui::ModalResult::Cancel);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(daten->feld(12, QStringLiteral("TNT3_311")), "3");
    EXPECT_EQ(daten->feld(12, QStringLiteral("TNT3_321")), "2");
    EXPECT_EQ(daten->feld(12, QStringLiteral("TNT_GEW")).replace(u'.', u','), "5");
}

// "Ja" and "Nein" exclude each other by switching the other off, and
// "2. Rechnung an Empfänger" switches the consignee's number on; both
// follow the stored flags when the form opens, and clearing the invoice
// box keeps the number stored.
TEST_P(TntWeltweitEingabeTest, ExclusiveBoxesFollowTheStoredFlags)
{
    oeffnen({{QStringLiteral("TNT4_9"), QStringLiteral("X")},
             {QStringLiteral("TNT4_16"), QStringLiteral("X")},
             {QStringLiteral("TNTE"), QStringLiteral("4711")}});
    QCheckBox *ja = kaestchen("DBCheckBox9");
    QCheckBox *nein = kaestchen("DBCheckBox10");
    QCheckBox *rechnung = kaestchen("DBCheckBox12");
    QLineEdit *nummer = edit("DBEdit76");
    EXPECT_TRUE(ja->isChecked());
    EXPECT_FALSE(nein->isEnabled());
    EXPECT_TRUE(nummer->isEnabled());

    ja->click();
    EXPECT_TRUE(nein->isEnabled());
    nein->click();
    EXPECT_FALSE(ja->isEnabled());
    rechnung->click();
    EXPECT_FALSE(nummer->isEnabled());
    EXPECT_EQ(gespeichert(QStringLiteral("TNT4_9")), "n");
    EXPECT_EQ(gespeichert(QStringLiteral("TNT4_10")), "X");
    EXPECT_EQ(gespeichert(QStringLiteral("TNT4_16")), "n");
    EXPECT_EQ(gespeichert(QStringLiteral("TNTE")), "4711");
}

// A click on a row caption of the service table toggles the row's documents
// box ("Economy Express" its goods box): "X", then "n"; a focused box is
// navy.
TEST_P(TntWeltweitEingabeTest, RowCaptionsToggleTheirFlag)
{
    oeffnen();
    const std::pair<const char *, const char *> faelle[] = {
        {"lblDienst1", "TNT4_1"}, {"lblDienst2", "TNT4_2"}, {"lblDienst3", "TNT4_3"},
        {"lblDienst4", "TNT4_4"}, {"lblDienst5", "TNT4_12"},
    };
    for (const auto &[beschriftung, feld] : faelle) {
        SCOPED_TRACE(beschriftung);
        QWidget *zeile = form->steuerelement(QString::fromLatin1(beschriftung));
        ASSERT_NE(zeile, nullptr);
        beschriftungKlicken(zeile);
        EXPECT_EQ(gespeichert(QString::fromLatin1(feld)), "X");
        beschriftungKlicken(zeile);
        EXPECT_EQ(gespeichert(QString::fromLatin1(feld)), "n");
    }
    EXPECT_EQ(gespeichert(QStringLiteral("TNT4_5")), QString()) << "the goods box of a row stays";
    QCheckBox *priority = kaestchen("DBCheckBox13");
    priority->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(priority->palette().color(QPalette::Window), QColor(Qt::darkBlue));
}

// F9 in the pick-up postcode opens the customers: name lines and street
// fill the pick-up name and lines (the postcode stays), and the focus goes
// on to the consignee's name, also when the lookup is cancelled; the
// consignee's button fills the consignee and goes on to the delivery name.
TEST_P(TntWeltweitEingabeTest, CustomerLookupsFillNameAndStreet)
{
    oeffnen({{QStringLiteral("TNT1_9"), QStringLiteral("28195")}});
    {
        Auswahlattrappe kunde(QStringLiteral("AuswahlKunde"), QHash<QString, QString>{
                                                                  {QStringLiteral("name1"), QStringLiteral("Muster GmbH")},
                                                                  {QStringLiteral("name2"), QStringLiteral("Versand")},
                                                                  {QStringLiteral("name3"), QString()},
                                                                  {QStringLiteral("strasse"), QStringLiteral("Hafenweg 1")},
                                                                  {QStringLiteral("PLZ"), QStringLiteral("99999")}});
        edit("DBEdit7")->setFocus(Qt::OtherFocusReason);
        tasteDruecken(Qt::Key_F9);
        EXPECT_EQ(kunde.anfragen.size(), 1);
        EXPECT_EQ(gespeichert(QStringLiteral("TNT1_2")), "Muster GmbH");
        EXPECT_EQ(gespeichert(QStringLiteral("TNT1_3")), "Versand");
        EXPECT_EQ(gespeichert(QStringLiteral("TNT1_4")), QString());
        EXPECT_EQ(gespeichert(QStringLiteral("TNT1_5")), "Hafenweg 1");
        EXPECT_EQ(gespeichert(QStringLiteral("TNT1_9")), "28195");
        EXPECT_EQ(QApplication::focusWidget(), edit("DBEdit12"));

        form->auswahlAusfuehren(QStringLiteral("sbEmpfaengeradresse"));
        EXPECT_EQ(gespeichert(QStringLiteral("TNT2_1")), "Muster GmbH");
        EXPECT_EQ(gespeichert(QStringLiteral("TNT2_4")), "Hafenweg 1");
        EXPECT_EQ(QApplication::focusWidget(), edit("DBEdit22"));
    }
    Auswahlattrappe abbruch(QStringLiteral("AuswahlKunde"), std::nullopt);
    form->auswahlAusfuehren(QStringLiteral("sbAbholadresse"));
    EXPECT_EQ(gespeichert(QStringLiteral("TNT1_2")), "Muster GmbH");
    EXPECT_EQ(QApplication::focusWidget(), edit("DBEdit12"));
}

// Each box of box 10's goods lines stands under its column's head and its
// messages name it by that head: the packages by both lines of theirs, the
// kilograms and grams by the weight's head and their own, the three
// measures by theirs; the totals on the line "Gesamt" by their column's
// head and the line. A paste too long for a description is refused naming
// it; the weight's boxes keep their own "Ungültige Eingabe !". The boxes
// and the store keep what they held.
TEST_P(TntWeltweitEingabeTest, EachGoodsBoxIsNamedByItsColumnHead)
{
    oeffnen({{QStringLiteral("TNT3_11"), QStringLiteral("Alt")},
             {QStringLiteral("TNT3_311"), QStringLiteral("12")},
             {QStringLiteral("TNT3_342"), QStringLiteral("5")}});
    struct Fall
    {
        const char *box;
        const char *kopf;
        const char *name;
        const char *zusatz;   // the head over `kopf`, or the line's label
    };
    const Fall faelle[] = {
        {"DBEdit32", "lblWarenbeschreibung", "Warenbeschreibung", nullptr},
        {"DBEdit35", "lblWarenbeschreibung", "Warenbeschreibung", nullptr},
        {"DBEdit36", "lblPackstuecke", "Anzahl Packstücke", "lblAnzahlKopf"},
        {"DBEdit39", "lblPackstuecke", "Anzahl Packstücke", "lblAnzahlKopf"},
        {"DBEdit40", "lblKg", "Gewicht (Kg)", "lblGewicht"},
        {"DBEdit47", "lblGramm", "Gewicht (g)", "lblGewicht"},
        {"DBEdit60", "lblPackstuecke", "Anzahl Packstücke (Gesamt)", "lblGesamt"},
    };
    for (const Fall &fall : faelle)
        stehtUnterKopf(*form, QString::fromLatin1(fall.box), fall.kopf, QString::fromUtf8(fall.name), fall.zusatz);
    zuLangesEinfuegenVerweigert(edit("DBEdit32"), QStringLiteral("Warenbeschreibung"), 18);
    zuLangesEinfuegenVerweigert(edit("DBEdit35"), QStringLiteral("Warenbeschreibung"), 19);
    for (const char *box : {"DBEdit40", "DBEdit47"}) {
        SCOPED_TRACE(box);
        const QString vorher = edit(box)->displayText();
        EXPECT_EQ(ueberEinfuegen(edit(box), QStringLiteral("12345")), QStringList{ungueltig});
        EXPECT_EQ(edit(box)->displayText(), vorher);
    }
    // Length, width and height stand under one head, each named by it and
    // its own measure; the weight's total on the line "Gesamt".
    const BoxMitBeschriftung laenge = boxMitBeschriftung(*form, QStringLiteral("DBEdit48"), "lblAbmessungen");
    EXPECT_LE(laenge.beschriftung.bottom(), laenge.kasten.top());
    EXPECT_EQ(laenge.beschriftung.left(), laenge.kasten.left());
    for (const auto &[box, name] :
         {std::pair{"DBEdit48", "Abmessungen (Länge)"}, std::pair{"DBEdit52", "Abmessungen (Breite)"},
          std::pair{"DBEdit59", "Abmessungen (Höhe)"}, std::pair{"DBEdit61", "Gewicht (Gesamt)"}}) {
        auto *zahl = namens<ui::DataEdit>(*form, QString::fromLatin1(box));
        ASSERT_NE(zahl, nullptr) << box;
        EXPECT_EQ(zahl->caption(), QString::fromUtf8(name)) << box;
    }
    form->setModalResult(ui::ModalResult::Cancel);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(daten->feld(12, QStringLiteral("TNT3_11")), "Alt");
    EXPECT_EQ(daten->feld(12, QStringLiteral("TNT3_14")), QString());
    EXPECT_EQ(daten->feld(12, QStringLiteral("TNT3_311")), "12");
    EXPECT_EQ(daten->feld(12, QStringLiteral("TNT3_342")), "5");
}

// F6 in the master record fixes an edit in Memo_172, and the next note
// shows it off; a check box takes no part. A post the store refuses keeps
// the form open with the engine's message.
TEST_P(TntWeltweitEingabeTest, FixedFieldsInMemo172AndARefusedPost)
{
    daten->note(tntMaster, {});
    oeffnen();
    form.reset();
    imMasterFestlegen(*regie, tntMaster, {"DBEdit1", "DBCheckBox1"});
    EXPECT_EQ(daten->wert(QStringLiteral("SELECT \"Memo_172\" FROM \"S_PARAME\"")).toString(), "DBEdit1");
    form = eingabeOeffnen(*regie, 12, QStringLiteral("BelegNr: 12"));
    EXPECT_FALSE(edit("DBEdit1")->isEnabled());
    EXPECT_TRUE(kaestchen("DBCheckBox1")->isEnabled());

    daten->schreibenAblehnen(QStringLiteral("B_PDIEN2"), QStringLiteral("Unter"), QStringLiteral("Nein"),
                             QStringLiteral("Notiz abgelehnt"));
    verweigertesSchreiben(*form, "DBEdit66", QStringLiteral("Nein"),
                          [this] { EXPECT_EQ(daten->feld(12, QStringLiteral("Unter")), QString()); });
}

SPEICHER_TESTS(TntWeltweitEingabeTest);

} // namespace tntwweingabe
