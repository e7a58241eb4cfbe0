/*
 * Drives the entry form of an IMO declaration through its register and checks both the screen and
 * what reaches the store. A typical test lays a declaration into the store, opens the form on it,
 * works the controls or a scripted dialog, then reads the row back by SQL. Register and form work
 * on the one database in daten, and edits go through the register's header dataset, so that
 * dataset is settled before a read. Answers to dialogs are registered before the call that opens
 * the dialog.
 */
#include "Imodaten.h"
#include "support/Auswahlantwort.h"
#include "support/Druckumgebung.h"
#include "support/Eingabehilfen.h"
#include "support/ModalForms.h"
#include "support/ScriptedDialogs.h"

#include "common/register/Belegformular.h"
#include "common/register/Pruefdialog.h"
#include "common/druck/TfrmBelegdruck.h"
#include "platform/db/Table.h"
#include "platform/ui/StatusBar.h"
#include "transport/TfrmRegieIMO.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <gtest/gtest.h>

namespace imoeingabe {

class ImoEingabeTest : public ImoTest
{
protected:
    void SetUp() override
    {
        // A skip in the base SetUp returns only from that function, so it has to be asked for here
        // before daten is used. After a skip both pointers stay null, which TearDown's reset calls
        // accept.
        ImoTest::SetUp();
        if (IsSkipped())
            return;
        daten->erklaerung(12, imoVollstaendig);
        regie = std::make_unique<TfrmRegieIMO>(daten->datenbank);
    }
    // The forms go before their store.
    void TearDown() override
    {
        form.reset();
        regie.reset();
        ImoTest::TearDown();
    }
    // The new form is built before the assignment destroys the one held until then. A test that
    // opens several forms in turn therefore resets form first.
    void oeffnen(int nummer = 12) { form = eingabeOeffnen(*regie, nummer, QStringLiteral("BelegNr: %1").arg(nummer)); }
    // Settles the header dataset first, so that an edit still pending in the form is in the store
    // when the SQL reads it. The number is fixed at 12: a test on another declaration has to call
    // checkBrowseMode and daten->feld itself.
    QString gespeichert(const QString &feld)
    {
        regie->kopf().checkBrowseMode();
        return daten->feld(12, feld);
    }
    QWidget *control(const QString &feld) { return form->steuerelement(imoSteuerelement(feld)); }

    // Members are destroyed in reverse order, so this order too lets the form go before the
    // register it was opened from.
    std::unique_ptr<TfrmRegieIMO> regie;
    std::unique_ptr<Belegformular> form;
};

// Tab runs through the parties, the certificate and the voyage, then the
// goods row by row in the order the clerk reads them off the packages, the
// masses row by row, the flags and the signature; each box writes its help
// into panel 0.
TEST_P(ImoEingabeTest, TabOrderAndHelpTexts)
{
    QStringList reihenfolge = QStringLiteral("ab1 ab2 ab3 buch1 buch2 buch3 em1 em2 em3 bef1 bef2 bef3 ContainerNr "
                                             "packer ortdat schiff lade hafen text1 text2")
                                  .split(u' ');
    // Row 1 gives mark1, anz1, in1, kl1, un1 and then its packing group, whose field name comes
    // from a helper instead of a prefix and the row number.
    for (int n = 1; n <= imoGueterzeilen; ++n) {
        for (const char *spalte : {"mark", "anz", "in", "kl", "un"})
            reihenfolge << QString::fromLatin1(spalte) + QString::number(n);
        reihenfolge << imoVerpackungsgruppe(n);
    }
    for (int n = 1; n <= imoMassezeilen; ++n)
        reihenfolge << QStringLiteral("brut%1").arg(n) << QStringLiteral("Merk%1").arg(n)
                    << QStringLiteral("eig%1").arg(n);
    reihenfolge << QStringLiteral("Stueck Ladung Bulk Offen Zu name ort datum").split(u' ');
    // A sample, not the full list: boxes of the same column are represented by one row each.
    // Because anz13 is among them, imoGueterzeilen has to be at least 13 for that box to occur in
    // the order above.
    const QHash<QString, QString> hilfen{
        {QStringLiteral("buch2"), QStringLiteral("Buchungs-Nummer(n)")},
        {QStringLiteral("em3"), QStringLiteral("Empfänger")},
        {QStringLiteral("packer"), QStringLiteral("Name/Funktion, Unternehmen/Organisation des Unterzeichners")},
        {QStringLiteral("text2"), QStringLiteral("Anweisungen bzw. sonstige Angaben")},
        {QStringLiteral("mark7"), QStringLiteral("Markierung der Versandstücke, ID-Nr., amtl. Kennzeichen")},
        {QStringLiteral("anz13"), QStringLiteral("Anzahl und Art der Verpackung")},
        {QStringLiteral("kl1"), QStringLiteral("Klasse / Unterklasse nach IMO")},
        {QStringLiteral("Verp2"), QStringLiteral("Verpackungsgruppe")},
        {QStringLiteral("brut5"), QStringLiteral("Bruttomasse (kg) Nettomenge/ -masse**")},
        {QStringLiteral("eig3"), QStringLiteral("Eigenschaften, Flammpunkt, Kontroll- und Notfalltemperatur**")},
        {QStringLiteral("Bulk"), QStringLiteral("Güter angeliefert als Bulkverpackungen")},
        {QStringLiteral("name"), QStringLiteral("Name / Funktion, Unternehmen / Organisation des Unterzeichners")},
        {QStringLiteral("ort"), QStringLiteral("Ort ")},
        {QStringLiteral("datum"), QStringLiteral("Datum")},
    };
    oeffnen();
    tabulatorfolgePruefen(*form, reihenfolge, hilfen);
}

// A flag stores "X" when ticked and nothing readable when not; the goods
// row keeps the paper form's column order on screen.
TEST_P(ImoEingabeTest, FlagsStoreXAndTheGoodsRowStandsLikeThePaper)
{
    oeffnen();
    for (const char *feld : {"Stueck", "Ladung", "Bulk", "Offen", "Zu"}) {
        SCOPED_TRACE(feld);
        auto *flagge = qobject_cast<QCheckBox *>(control(QString::fromLatin1(feld)));
        // The cast answers null for a control that is no check box; the assertion ends the test
        // before the click would go through that null pointer.
        ASSERT_NE(flagge, nullptr);
        // The declaration from SetUp fills none of the flags, so the first click ticks the box and
        // the second clears it again.
        flagge->click();
        EXPECT_EQ(gespeichert(QString::fromLatin1(feld)), "X");
        flagge->click();
        // Trimming lets a blank count as unticked, and Qt compares a null and an empty QString as
        // equal, so NULL, "" and " " all pass.
        EXPECT_EQ(gespeichert(QString::fromLatin1(feld)).trimmed(), QString());
    }
    QList<int> spalten;
    // The order expected from left to right, which differs from the tab order: Tab starts a goods
    // row at mark, the screen at un. The positions are mapped to the form, so boxes with different
    // parents can be compared.
    for (const char *feld : {"un4", "in4", "kl4", "verp4", "mark4", "anz4"})
        spalten << control(QString::fromLatin1(feld))->mapTo(form.get(), QPoint()).x();
    EXPECT_TRUE(std::is_sorted(spalten.cbegin(), spalten.cend())) << "UN number, content, class, group, marks, count";
}

// Each box of the goods and mass tables stands under its column's head and
// its messages name it by that head; a paste too long for it is refused,
// the box and the store keeping what they held.
TEST_P(ImoEingabeTest, EachTableBoxIsNamedByItsColumnHead)
{
    // One column of a table: feld is the field name without its row number, kopf the head's label,
    // name the wording expected in messages, zeichen the length given to the paste check and
    // zeilen the column's last row.
    struct Fall
    {
        const char *feld;
        const char *kopf;
        const char *name;
        int zeichen;
        int zeilen;
    };
    const Fall faelle[] = {
        {"un", "lblUn", "UN-Nr.", 6, imoGueterzeilen},
        {"in", "lblInhalt", "Inhalt (richtiger technischer Name)*", 26, imoGueterzeilen},
        {"kl", "lblKlasse", "Klasse / Unterklasse nach IMO", 9, imoGueterzeilen},
        {"verp", "lblVerpackung", "Verpakungsgruppe", 6, imoGueterzeilen},
        {"mark", "lblMarkierung", "Markierung der Versandstücke, ID-Nr., amtl. Kennzeichen", 21, imoGueterzeilen},
        {"anz", "lblAnzahl", "Anzahl und Verp.-Art", 16, imoGueterzeilen},
        {"brut", "lblMasse", "Bruttomasse (kg) Nettomenge/ -masse**", 13, imoMassezeilen},
        {"Merk", "lblMerkblatt", "Merkblatt-Nr. für Unfallmaßnahmen", 11, imoMassezeilen},
        {"eig", "lblEigenschaften", "Eigenschaften, Flammpunkt, Kontroll- und Notfalltemperatur**", 36, imoMassezeilen},
    };
    // "verp" only marks the packing group, whose field name the helper supplies. The other columns
    // join prefix and row, so "un" and 4 give "un4".
    auto feldIn = [](const Fall &fall, int zeile) {
        return qstrcmp(fall.feld, "verp") == 0 ? imoVerpackungsgruppe(zeile)
                                               : QString::fromLatin1(fall.feld) + QString::number(zeile);
    };
    // A copy, since the shared list is constant. With one "4" for each of the nine columns it
    // grows from 11 to 20 fields, and row 4 has a known value for the pastes to leave alone.
    QList<std::pair<QString, QVariant>> felder = imoVollstaendig;
    for (const Fall &fall : faelle)
        felder.append({feldIn(fall, 4), QStringLiteral("4")});
    daten->erklaerung(14, felder);
    oeffnen(14);

    for (const Fall &fall : faelle) {
        const QString name = QString::fromUtf8(fall.name);
        // The first and the last row stand for the whole column: a box drifting from its head row
        // by row would be furthest off at the end.
        for (const int zeile : {1, fall.zeilen})
            stehtUnterKopf(*form, imoSteuerelement(feldIn(fall, zeile)), fall.kopf, name);
        zuLangesEinfuegenVerweigert(qobject_cast<QLineEdit *>(control(feldIn(fall, 4))), name, fall.zeichen);
    }
    // The form is ended with Cancel and the dataset settled before the reads, so a pasted text
    // that had slipped into the record would show up in place of the "4".
    form->setModalResult(ui::ModalResult::Cancel);
    regie->kopf().checkBrowseMode();
    for (const Fall &fall : faelle)
        EXPECT_EQ(daten->feld(14, feldIn(fall, 4)), QStringLiteral("4")) << fall.feld;
    EXPECT_EQ(daten->feld(14, QStringLiteral("lade")), QStringLiteral("Bremerhaven"));
}

// With Plausi_12 on the check ticks exactly the boxes left empty, each
// party by its first line only, and puts the focus into the first gap;
// "&Korrigieren" keeps the form, "&Schließen" lets it go; with the switch
// off nothing is asked.
TEST_P(ImoEingabeTest, TheCheckTicksTheGapsAndFocusesTheFirst)
{
    // One round of the check: the fields emptied, the switch, the entries expected to be ticked
    // and the box expected to have the focus, null where none is checked. korrigieren picks the
    // button and is also the expected visibility after closing, so it is false where no dialog
    // comes.
    struct Fall
    {
        const char *name;
        QStringList leer;
        bool plausi;
        std::optional<QStringList> angekreuzt;   // nullopt: no dialog
        const char *fokus;
        bool korrigieren;
    };
    const QList<Fall> faelle{
        {"port of loading", {QStringLiteral("lade")}, true, QStringList{QStringLiteral("6 Ladehafen")}, "lade", true},
        {"further party lines", {QStringLiteral("ab2"), QStringLiteral("em3")}, true, std::nullopt, nullptr, false},
        {"consignee and date",
         {QStringLiteral("em1"), QStringLiteral("datum")},
         true,
         QStringList{QStringLiteral("3 Empfänger"), QStringLiteral("10 Datum des Versenders")},
         "em1",
         false},
        {"switch off", {QStringLiteral("lade"), QStringLiteral("datum")}, false, std::nullopt, nullptr, false},
    };
    int nummer = 100;
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Each case gets a declaration of its own, 101 to 104, so no insert meets an existing
        // number.
        ++nummer;
        daten->erklaerung(nummer, imoVollstaendig);
        // The fields are emptied afterwards because the helper dates the declaration itself: datum
        // is not in imoVollstaendig and could not be left out there. Names cannot be bound as SQL
        // parameters, hence the quoting.
        for (const QString &feld : fall.leer)
            daten->datenbank.execute(QStringLiteral("UPDATE \"B_GSEE\" SET %1 = NULL WHERE \"belegnr\" = ?")
                                         .arg(daten->datenbank.quote(feld)),
                                     {nummer});
        daten->parameter(QStringLiteral("Plausi_12"), fall.plausi);
        regie->kopf().refresh();
        oeffnen(nummer);
        // text1 is not the expected focus of any case, so a match further down shows that the
        // check moved the focus.
        control(QStringLiteral("text1"))->setFocus();
        // Stays nullopt unless the dialog's handler runs, so the one comparison below covers both
        // the ticked entries and the absence of a dialog.
        std::optional<QStringList> angekreuzt;
        ModalForms formulare;
        if (fall.angekreuzt)
            formulare.whenShown<Pruefdialog>([&](Pruefdialog &dialog) {
                EXPECT_EQ(dialog.windowTitle(), "Genehmigungsprüfung");
                angekreuzt = dialog.angekreuzt();
                (fall.korrigieren ? dialog.Korrigieren : dialog.Schliessen)->click();
            });
        else
            formulare.failIfShown<Pruefdialog>();
        form->close();
        EXPECT_EQ(form->isVisible(), fall.korrigieren) << "\"&Korrigieren\" keeps the form open";
        EXPECT_EQ(angekreuzt, fall.angekreuzt);
        if (fall.fokus) {
            EXPECT_EQ(form->focusWidget(), control(QString::fromLatin1(fall.fokus)));
        }
        // The gap is still there, so closing again brings the check back; this time it is answered
        // with the other button.
        if (fall.korrigieren) {
            formulare.whenShown<Pruefdialog>([](Pruefdialog &dialog) { dialog.Schliessen->click(); });
            form->close();
            EXPECT_FALSE(form->isVisible()) << "\"&Schließen\" lets it go";
        }
        form.reset();
    }
}

// The register's "&Drucken" prints a declaration with gaps without the
// check; the entry form's shows the check first. Each names its print
// dialog in its own words.
TEST_P(ImoEingabeTest, OnlyTheFormsPrintRunsTheCheck)
{
    Druckumgebung druck({QStringLiteral("IMO")});
    // Only em1 is given here, and the helper adds the date.
    daten->erklaerung(17, {{QStringLiteral("em1"), QStringLiteral("Hafen AG")}});
    daten->parameter(QStringLiteral("Plausi_12"), true);
    regie->kopf().refresh();
    ASSERT_TRUE(regie->kopf().findKey({17}));
    QStringList titel;
    // Notes the caption and cancels, so both print dialogs are opened but neither goes on to
    // print.
    auto abbrechen = [&titel](TfrmBelegdruck &dialog) {
        titel << dialog.windowTitle();
        dialog.BtnAbbruch->click();
    };
    {
        // The block ends this set of expectations before the form's print, where the check is no
        // longer forbidden but expected.
        ModalForms formulare;
        formulare.failIfShown<Pruefdialog>();
        formulare.whenShown<TfrmBelegdruck>(abbrechen);
        regie->Drucken();
    }
    oeffnen(17);
    QStringList angekreuzt;
    ModalForms formulare;
    formulare.whenShown<Pruefdialog>([&angekreuzt](Pruefdialog &dialog) {
        angekreuzt = dialog.angekreuzt();
        dialog.Schliessen->click();
    });
    formulare.whenShown<TfrmBelegdruck>(abbrechen);
    form->Drucken();
    // imoVollstaendig names 11 boxes and the date makes 12; with em1 and the date present, 10 gaps
    // remain.
    EXPECT_EQ(angekreuzt.size(), 10) << "all but the consignee and the date";
    EXPECT_EQ(titel, QStringList({QStringLiteral("Druck IMO-ERKLÄRUNG - Belegnummer: 17"),
                                  QStringLiteral("Druck IMO - Belegnummer: 17")}));
    // Declaration 17 still has its gaps when TearDown destroys the form; the switch is off by
    // then.
    daten->parameter(QStringLiteral("Plausi_12"), false);
}

// The buttons and F9 in a party's lines take a customer's three name lines
// (the address stays out) and go on to the carrier or the packer; a
// cancelled lookup writes nothing, the focus goes on all the same.
TEST_P(ImoEingabeTest, CustomerLookupsFillThreeLines)
{
    oeffnen();
    {
        // The street is part of the answer although no box takes it, and name3 is empty, so em3
        // has to end up empty as well. The block ends this answer before the next one for the same
        // lookup is set up.
        Auswahlantwort kunde(QStringLiteral("AuswahlKunde"),
                             QHash<QString, QString>{{QStringLiteral("name1"), QStringLiteral("Muster GmbH")},
                                                     {QStringLiteral("name2"), QStringLiteral("Versand")},
                                                     {QStringLiteral("name3"), QString()},
                                                     {QStringLiteral("strasse"), QStringLiteral("Hafenweg 1")}});
        // The focus stands in the second line, yet the name has to start in em1, where it replaces
        // "Hafen AG".
        control(QStringLiteral("em2"))->setFocus();
        form->auswahlAusfuehren(QStringLiteral("sbEmpfaenger"));
        EXPECT_EQ(kunde.gefragt, 1);
        EXPECT_EQ(gespeichert(QStringLiteral("em1")), "Muster GmbH");
        EXPECT_EQ(gespeichert(QStringLiteral("em2")), "Versand");
        EXPECT_EQ(gespeichert(QStringLiteral("em3")), QString());
        EXPECT_EQ(QApplication::focusWidget(), control(QStringLiteral("bef1")));
    }
    // nullopt plays the cancelled lookup: bef1 keeps the "Reederei" from SetUp while the focus
    // still moves on to packer.
    Auswahlantwort nichts(QStringLiteral("AuswahlKunde"), std::nullopt);
    form->auswahlAusfuehren(QStringLiteral("sbBefoerderer"));
    EXPECT_EQ(gespeichert(QStringLiteral("bef1")), "Reederei");
    EXPECT_EQ(QApplication::focusWidget(), control(QStringLiteral("packer")));
    EXPECT_EQ(regie->kopf().state(), db::DatasetState::Browse);
}

// The TEST_P cases above run only through an instantiation of the suite, which supplies the store
// as their parameter.
SPEICHER_TESTS(ImoEingabeTest);

} // namespace imoeingabe
