#include "Paketdaten.h"
#include "support/Auswahlantwort.h"
#include "support/Eingabehilfen.h"
#include "support/ModalForms.h"
#include "support/ScriptedDialogs.h"

#include "common/register/Pruefdialog.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/StatusBar.h"
#include "transport/TfrmRegiePaket.h"

#include <QRadioButton>
#include <gtest/gtest.h>

namespace paketeingabe {

// Every box the check asks for filled; cash on delivery 0.
const QList<std::pair<QString, QVariant>> vollstaendig{
    {QStringLiteral("Von_1"), QStringLiteral("Kandrel GmbH")}, {QStringLiteral("Wert_11"), QStringLiteral("hundert")},
    {QStringLiteral("Wert_21"), 100.0},         {QStringLiteral("Nachname_1"), QStringLiteral("null")},
    {QStringLiteral("Nachname_2"), 0.0},        {QStringLiteral("Ktonr"), QStringLiteral("4711")},
    {QStringLiteral("Blz"), QStringLiteral("29010010")}, {QStringLiteral("Kontoin"), QStringLiteral("Kandrel")},
    {QStringLiteral("Postbank"), QStringLiteral("Hamburg")}, {QStringLiteral("Gewicht"), QStringLiteral("2,5")},
    {QStringLiteral("Ent"), QStringLiteral("12")}, {QStringLiteral("Ein1"), QStringLiteral("Bremen")},
    {QStringLiteral("Angabe"), QStringLiteral("90")}, {QStringLiteral("Bez_1"), QStringLiteral("Bücher")},
    {QStringLiteral("Ur_1"), QStringLiteral("DE")}, {QStringLiteral("Netto_1"), 1.5},
    {QStringLiteral("Wert_1"), 100.0},
};

class PaketEingabeTest : public PaketTest
{
protected:
    void SetUp() override
    {
        PaketTest::SetUp();
        if (IsSkipped())
            return;
        daten->karte(12, QStringLiteral("Kunde"), vollstaendig);
        regie = std::make_unique<TfrmRegiePaket>(daten->datenbank);
    }
    // The forms go before their store.
    void TearDown() override
    {
        form.reset();
        regie.reset();
        PaketTest::TearDown();
    }
    void oeffnen(int nummer = 12) { form = eingabeOeffnen(*regie, nummer, QStringLiteral("BelegNr: %1").arg(nummer)); }
    QString gespeichert(const QString &feld)
    {
        regie->kopf().checkBrowseMode();
        return daten->feld(12, feld);
    }
    QString hilfe() const { return form->statusBar()->panelText(0); }
    void waehlen(const char *gruppe, int knopf)
    {
        steuerelementVon<ui::DataRadioGroup>(*form, gruppe)->button(knopf)->click();
    }

    std::unique_ptr<TfrmRegiePaket> regie;
    std::unique_ptr<Belegformular> form;
};

// Tab runs through the card's boxes in the order of the card, each box
// writing its help into panel 0.
TEST_P(PaketEingabeTest, TabOrderAndHelpTexts)
{
    QStringList reihenfolge = QStringLiteral("Von_1 Von_2 Von_3 Von_4 An_1 An_2 An_3 An_4 Wert_11 Wert_21 DMEUR1 "
                                             "Nachname_1 Nachname_2 DMEUR2 Ktonr Blz Kontoin Postbank")
                                  .split(u' ');
    for (int zeile = 1; zeile <= 6; ++zeile)
        for (const char *spalte : {"Bez_", "Ur_", "Zoll_", "Netto_", "Wert_"})
            reihenfolge << QString::fromLatin1(spalte) + QString::number(zeile);
    reihenfolge << QStringLiteral("W Sc G P E S 1 3 6 2 4 Nach 5 Angabe Entspricht1 Gewicht Ent Datum Ein1 Ein2 Ein3")
                       .split(u' ');
    const QHash<QString, QString> hilfen{
        {QStringLiteral("Von_3"),
         QStringLiteral("Name und Anschrift des Absenders - hier besteht eine Übernahmenöglichkeit")},
        {QStringLiteral("An_2"),
         QStringLiteral("Name und Anschrift des Empfängers - (hier besteht eine Übernahmemöglichkeit)")},
        {QStringLiteral("Nachname_2"), QStringLiteral("Nachnahmebetrag in Ziffern")},
        {QStringLiteral("Ktonr"), QStringLiteral("Postbank Konto-Nr")},
        {QStringLiteral("Bez_4"),
         QStringLiteral("Bezeichnung des Inhalts / Anzahl der Gegenstände - (hier besteht eine Übernahmemöglichkeit)")},
        {QStringLiteral("Wert_6"), QStringLiteral("Wert / Zollwert")},
        {QStringLiteral("1"), QStringLiteral("Bei Unzustellabrkeit Unzustellbarkeitsanzeige an den Absender")},
        {QStringLiteral("2"), QStringLiteral("Preisangabe")},
        {QStringLiteral("4"), QStringLiteral("Bitte Auswählen")},
        {QStringLiteral("Entspricht1"), QStringLiteral("Wertangabe in SZR")},
        {QStringLiteral("Ein3"), QStringLiteral("Einlieferungsstelle / Einlieferungsdatum")},
    };
    oeffnen();
    tabulatorfolgePruefen(*form, reihenfolge, hilfen);
}

// With Plausi_15 on the check asks for the boxes the card needs: an amount
// of 0 is filled, one never entered is not; a missing date ticks nothing
// but gets the focus; the focus goes to the first empty box in the card's
// order. "&Korrigieren" keeps the form, "&Schließen" lets it go; with the
// switch off nothing is asked.
TEST_P(PaketEingabeTest, TheCheckTicksTheGapsAndFocusesTheFirst)
{
    struct Fall
    {
        const char *name;
        QStringList leer;                 // fields of the full card set to null
        bool plausi;
        std::optional<QStringList> angekreuzt;   // nullopt: no dialog
        const char *fokus;
        bool korrigieren;
    };
    const QList<Fall> faelle{
        {"cash on delivery 0", {}, true, std::nullopt, nullptr, false},
        {"cash on delivery never entered", {QStringLiteral("Nachname_2")}, true,
         QStringList{QStringLiteral("Nachnamebetrag")}, "DBEdit12", true},
        {"only the date", {QStringLiteral("Datum")}, true, QStringList{}, "DBEdit50", true},
        {"sender and posting office", {QStringLiteral("Von_1"), QStringLiteral("Ein1"), QStringLiteral("Datum")}, true,
         QStringList{QStringLiteral("Name und Anschrift"), QStringLiteral("Unterschrift")}, "DBEdit1", false},
        {"the first line's value", {QStringLiteral("Wert_1"), QStringLiteral("Ent")}, true,
         QStringList{QStringLiteral("Entgelte "), QStringLiteral("Zollwert")}, "DBEdit21", true},
        {"switch off", {QStringLiteral("Von_1"), QStringLiteral("Nachname_2"), QStringLiteral("Datum")}, false,
         std::nullopt, nullptr, false},
    };
    int nummer = 100;
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        ++nummer;
        daten->karte(nummer, QStringLiteral("Kunde"), vollstaendig);
        for (const QString &feld : fall.leer)
            daten->datenbank.execute(QStringLiteral("UPDATE \"B_PACKET\" SET %1 = NULL WHERE \"BelegNr\" = ?")
                                         .arg(daten->datenbank.quote(feld)),
                                     {nummer});
        daten->parameter(QStringLiteral("Plausi_15"), fall.plausi);
        oeffnen(nummer);
        form->steuerelement(QStringLiteral("DBEdit5"))->setFocus();
        std::optional<QStringList> angekreuzt;
        ModalForms formulare;
        if (fall.angekreuzt)
            formulare.whenShown<Pruefdialog>([&](Pruefdialog &dialog) {
                EXPECT_EQ(dialog.windowTitle(), "Plausibilitäts-Prüfung;");
                angekreuzt = dialog.angekreuzt();
                (fall.korrigieren ? dialog.Korrigieren : dialog.Schliessen)->click();
            });
        else
            formulare.failIfShown<Pruefdialog>();
        EXPECT_EQ(form->belegPruefen(), !fall.korrigieren);
        EXPECT_EQ(angekreuzt, fall.angekreuzt);
        if (fall.fokus) {
            EXPECT_EQ(form->focusWidget(), form->steuerelement(QString::fromLatin1(fall.fokus)));
        }
        form.reset();
    }
}

// A goods number taken over with the cursor in the third line's description
// fills that line: the description, the country's name cut to the box, the
// goods number and the net weight; the cursor goes to the line's value.
// From a box outside the descriptions the button writes nothing.
TEST_P(PaketEingabeTest, TheGoodsNumberGoesIntoTheLineTheClerkIsIn)
{
    Auswahlantwort ware(QStringLiteral("AuswahlWarenNr"),
                 QHash<QString, QString>{{QStringLiteral("bez1"), QStringLiteral("Laptops")},
                                         {QStringLiteral("bez2"), QStringLiteral("tragbar")},
                                         {QStringLiteral("waren"), QStringLiteral("84713000")},
                                         {QStringLiteral("Netto"), QStringLiteral("2,5")},
                                         {QStringLiteral("dblcLand"), QStringLiteral("Vereinigte Staaten")}});
    oeffnen();
    form->steuerelement(QStringLiteral("DBEdit27"))->setFocus();
    tasteDruecken(Qt::Key_F9);
    EXPECT_EQ(ware.gefragt, 1);
    EXPECT_EQ(gespeichert(QStringLiteral("Bez_3")), "Laptops");
    EXPECT_EQ(gespeichert(QStringLiteral("Ur_3")), "Vereinigte");
    EXPECT_EQ(gespeichert(QStringLiteral("Zoll_3")), "84713000");
    EXPECT_DOUBLE_EQ(daten->inhalt(12, QStringLiteral("Netto_3")).toDouble(), 2.5);
    EXPECT_EQ(gespeichert(QStringLiteral("Bez_1")), "Bücher");
    EXPECT_EQ(form->focusWidget(), form->steuerelement(QStringLiteral("DBEdit31")));
    EXPECT_EQ(regie->kopf().state(), db::DatasetState::Browse);

    form->steuerelement(QStringLiteral("DBEdit2"))->setFocus();
    steuerelementVon<QAbstractButton>(*form, "sbWare")->click();
    EXPECT_EQ(ware.gefragt, 2);
    EXPECT_EQ(gespeichert(QStringLiteral("Bez_1")), "Bücher");
    for (const char *feld : {"Zoll_1", "Von_2", "Ur_2"})
        EXPECT_EQ(gespeichert(QString::fromLatin1(feld)), QString()) << feld;

    // A net weight the goods master holds as no number leaves the box as it
    // is; the rest of the line is taken and stored.
    Auswahlantwort ungefaehr(QStringLiteral("AuswahlWarenNr"),
                             QHash<QString, QString>{{QStringLiteral("bez1"), QStringLiteral("Kabel")},
                                                     {QStringLiteral("waren"), QStringLiteral("85444290")},
                                                     {QStringLiteral("Netto"), QStringLiteral("ca. 2 kg")},
                                                     {QStringLiteral("dblcLand"), QStringLiteral("Frankreich")}});
    form->steuerelement(QStringLiteral("DBEdit22"))->setFocus();
    tasteDruecken(Qt::Key_F9);
    EXPECT_EQ(gespeichert(QStringLiteral("Bez_2")), "Kabel");
    EXPECT_EQ(gespeichert(QStringLiteral("Ur_2")), "Frankreich");
    EXPECT_TRUE(daten->inhalt(12, QStringLiteral("Netto_2")).isNull());
    EXPECT_EQ(regie->kopf().state(), db::DatasetState::Browse);
}

// The customer's name lines and street fill the addressee's four lines, the
// town stays out, and the clerk goes on at the value in words.
TEST_P(PaketEingabeTest, TheCustomerFillsFourLinesWithoutTheTown)
{
    Auswahlantwort kunde(QStringLiteral("AuswahlKunde"),
                  QHash<QString, QString>{{QStringLiteral("name1"), QStringLiteral("Muster GmbH")},
                                          {QStringLiteral("name2"), QStringLiteral("Versand")},
                                          {QStringLiteral("name3"), QString()},
                                          {QStringLiteral("strasse"), QStringLiteral("Hafenweg 1")},
                                          {QStringLiteral("ort"), QStringLiteral("28195 Bremen")}});
    oeffnen();
    form->steuerelement(QStringLiteral("DBEdit8"))->setFocus();
    tasteDruecken(Qt::Key_F9);
    EXPECT_EQ(gespeichert(QStringLiteral("An_1")), "Muster GmbH");
    EXPECT_EQ(gespeichert(QStringLiteral("An_2")), "Versand");
    EXPECT_EQ(gespeichert(QStringLiteral("An_3")), QString());
    EXPECT_EQ(gespeichert(QStringLiteral("An_4")), "Hafenweg 1");
    EXPECT_EQ(form->focusWidget(), form->steuerelement(QStringLiteral("DBEdit5")));
}

// The radio groups store their codes; "Sofort" switches the days box off
// (what it holds stays), "Nach            Tagen" on again; the days box
// takes two characters and stands in the gap of that caption; the help of the return choices is worded from both
// groups and the days.
TEST_P(PaketEingabeTest, TheReturnChoicesStoreCodesAndWordTheirHelp)
{
    oeffnen();
    QLineEdit *tage = steuerelementVon(*form, "DBEdit54");
    EXPECT_EQ(tage->maxLength(), 2);
    // The days stand inside the group, in the gap of their caption.
    auto *nach = form->findChild<QRadioButton *>(QStringLiteral("DBRadioGroup3_1"));
    ASSERT_NE(nach, nullptr);
    EXPECT_TRUE(nach->isAncestorOf(tage));
    EXPECT_TRUE(nach->rect().contains(tage->geometry()));
    EXPECT_GT(tage->x(), nach->fontMetrics().horizontalAdvance(QStringLiteral("Nach")));
    form->steuerelement(QStringLiteral("DBRadioGroup4"))->setFocus();
    EXPECT_EQ(hilfe(), "Bitte Auswählen");
    waehlen("DBRadioGroup4", 1);
    EXPECT_EQ(gespeichert(QStringLiteral("5")), "L");
    EXPECT_EQ(hilfe(), "Bitte Auswählen") << "a way chosen but no time keeps the panel";

    waehlen("DBRadioGroup3", 1);
    EXPECT_EQ(gespeichert(QStringLiteral("4")), "N");
    EXPECT_EQ(hilfe(), "Nach X Tagen zurücksenden");
    tage->setFocus();
    EXPECT_EQ(hilfe(), "Zurücksenden nach X Tagen");
    tage->insert(QStringLiteral("145"));
    EXPECT_EQ(gespeichert(QStringLiteral("Nach")), "14");
    waehlen("DBRadioGroup4", 1);
    EXPECT_EQ(hilfe(), "Nach 14 Tagen auf dem Luftweg zurücksenden");

    waehlen("DBRadioGroup3", 0);
    EXPECT_EQ(gespeichert(QStringLiteral("4")), "S");
    EXPECT_EQ(hilfe(), "Sofort zurücksenden");
    EXPECT_FALSE(tage->isEnabled());
    EXPECT_EQ(gespeichert(QStringLiteral("Nach")), "14");
    waehlen("DBRadioGroup4", 0);
    EXPECT_EQ(gespeichert(QStringLiteral("5")), "P");
    EXPECT_EQ(hilfe(), "Sofort auf den preiswertesten Weg zurücksenden");
    waehlen("DBRadioGroup1", 1);
    EXPECT_EQ(gespeichert(QStringLiteral("DMEUR1")), "E");

    // Shown again, the card's "Sofort" keeps the days off.
    form->setModalResult(ui::ModalResult::Cancel);
    oeffnen();
    EXPECT_FALSE(steuerelementVon(*form, "DBEdit54")->isEnabled());
    waehlen("DBRadioGroup3", 1);
    EXPECT_TRUE(steuerelementVon(*form, "DBEdit54")->isEnabled());
}

// Letters in an amount are refused with the field's message when the box
// is left; nothing is stored and the clerk is back in the box.
TEST_P(PaketEingabeTest, LettersInAnAmountAreRefused)
{
    oeffnen();
    QLineEdit *betrag = steuerelementVon(*form, "DBEdit10");
    betrag->setFocus(Qt::OtherFocusReason);
    betrag->setText(QStringLiteral("hundert"));
    emit betrag->textEdited(betrag->text());
    ScriptedDialogs dialoge;
    dialoge.answerMessage(QStringLiteral("'hundert' ist kein gültiger Wert für das Feld 'Wertangabe in Ziffern'."),
                          ui::ModalResult::Ok);
    EXPECT_FALSE(ui::commitPendingInput(form.get()));
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), betrag);
    regie->kopf().cancel();
    EXPECT_DOUBLE_EQ(daten->inhalt(12, QStringLiteral("Wert_21")).toDouble(), 100.0);
}

// Each box of the contents lines stands under its column's head and its
// messages name it by that head; a paste too long for a text box is
// refused, the box and the store keeping what they held.
TEST_P(PaketEingabeTest, EachContentsBoxIsNamedByItsColumnHead)
{
    struct Fall
    {
        const char *feld;
        const char *kopf;
        const char *name;
        int zeichen;   // 0: a number
        const char *gespeichert;
    };
    const Fall faelle[] = {
        {"Bez_", "Label1", "Bezeichnungs des inhalts / Anzahl der Gegenstände", 30, "Bücher"},
        {"Ur_", "Label2", "Ursprungsland d. Waren", 10, "DE"},
        {"Zoll_", "Label3", "Zolltarifnr. (falls bekannt)", 10, ""},
        {"Netto_", "Label4", "Nettogewicht", 0, nullptr},
        {"Wert_", "Label5", "(Zoll)wert", 0, nullptr},
    };
    auto box = [](int zeile, int spalte) { return QStringLiteral("DBEdit%1").arg(12 + 5 * zeile + spalte); };
    oeffnen();
    for (int spalte = 0; spalte < 5; ++spalte) {
        const Fall &fall = faelle[spalte];
        const QString name = QString::fromUtf8(fall.name);
        for (const int zeile : {1, 6})
            stehtUnterKopf(*form, box(zeile, spalte), fall.kopf, name);
        if (fall.zeichen)
            zuLangesEinfuegenVerweigert(qobject_cast<QLineEdit *>(form->steuerelement(box(1, spalte))), name,
                                        fall.zeichen);
    }
    for (const Fall &fall : faelle) {
        if (fall.zeichen)
            EXPECT_EQ(gespeichert(QString::fromLatin1(fall.feld) + u'1'), QString::fromUtf8(fall.gespeichert));
    }
    EXPECT_EQ(gespeichert(QStringLiteral("Von_1")), QStringLiteral("Kandrel GmbH"));
}

SPEICHER_TESTS(PaketEingabeTest);

} // namespace paketeingabe
