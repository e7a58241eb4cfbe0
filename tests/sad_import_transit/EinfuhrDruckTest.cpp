// The import declaration's print on the form set, as the clerk runs it:
// sheets and items, box 47 and its amounts, the choice of sheets, the
// prompts once a run, the form set's number, copies per page kind, the
// dialog's controls and where it is opened from.
#include "Einfuhrdaten.h"
#include "sad_export/Eingabetest.h"
#include "support/Druckumgebung.h"
#include "support/ModalForms.h"
#include "support/RecordingDialogs.h"
#include "support/ScriptedDialogs.h"

#include "common/register/Belegformular.h"
#include "common/dienste/Ini.h"
#include "common/dienste/RadioGroup.h"
#include "common/druck/TfrmBelegdruck.h"
#include "platform/db/Query.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/StatusBar.h"
#include "sad_import_transit/EinfuhrDruck.h"
#include "sad_import_transit/TfrmRegieImport.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

#include <algorithm>
#include <cmath>

// A namespace of its own: the unity build puts several test files together.
namespace einfuhrdruck {

using einfuhr::EinfuhrTest;
using einfuhr::masterNr;

const QString &erste = EinfuhrDruck::seiteErste;
const QString &folge = EinfuhrDruck::seiteFolge;
const QString einlegenFormular = QStringLiteral("Bitte Formular Einheitspapier in den Drucker einlegen !");
const QString einlegenFolge = QStringLiteral("Bitte Ergänzungsblatt in Drucker einlegen !");
const QString einlegenWeiss = QStringLiteral("Bitte weißes Blatt Papier in den Drucker einlegen!");
const QString nummerFrage = QStringLiteral("Bitte Nummer - Einheitspapier eingeben :");

// What a run asks, in its order.
struct Dialog
{
    enum Art { Frage, Drucker, Nummer } art;
    QString text = {};
    int antwort = ui::ModalResult::Ok;
};
const Dialog drucker{Dialog::Drucker};
const Dialog nummer{Dialog::Nummer, nummerFrage};
const Dialog formular{Dialog::Frage, einlegenFormular};
const Dialog ergaenzung{Dialog::Frage, einlegenFolge};
const Dialog weiss{Dialog::Frage, einlegenWeiss};

class EinfuhrDruckTest : public EinfuhrTest, public Druckumgebung
{
protected:
    EinfuhrDruckTest() : Druckumgebung({erste, folge}) {}

    std::unique_ptr<TfrmBelegdruck> dialog(int beleg)
    {
        auto d = std::make_unique<TfrmBelegdruck>(Einfuhranmeldung(), daten->datenbank);
        EXPECT_TRUE(d->belegSuchen(beleg));
        d->show();
        return d;
    }
    static void erwarten(ScriptedDialogs &dialoge, const QList<Dialog> &folge)
    {
        for (const Dialog &erwartet : folge) {
            if (erwartet.art == Dialog::Drucker)
                dialoge.answerPrinterSetup(std::nullopt);
            else if (erwartet.art == Dialog::Nummer)
                dialoge.answerInput(erwartet.text, QStringLiteral("IM-0738"));
            else
                dialoge.answerMessage(erwartet.text, erwartet.antwort);
        }
    }
    template<typename T>
    static T *teil(TfrmBelegdruck &dialog, const char *name)
    {
        return dialog.findChild<T *>(QString::fromLatin1(name));
    }
    QList<print::RecordingBackend::Text> texteVon(int job) const
    {
        QList<print::RecordingBackend::Text> texte;
        for (const auto &t : aufnahme.texts())
            if (t.job == job)
                texte << t;
        return texte;
    }
    // The sheet each job printed: the number in a continuation head, else 1.
    QList<int> blaetter() const
    {
        QList<int> nummern;
        for (int job = 0; job < aufnahme.jobs().size(); ++job) {
            int blatt = 1;
            for (const auto &t : texteVon(job))
                if (t.position == QPoint(1160, 220))
                    blatt = t.text.toInt();
            nummern << blatt;
        }
        return nummern;
    }
    bool bei(int job, const QString &text, QPoint stelle) const
    {
        const auto texte = texteVon(job);
        return std::any_of(texte.begin(), texte.end(),
                           [&](const auto &t) { return t.text == text && t.position == stelle; });
    }
    // A text of the job ending at x (a right-edge column), at y.
    bool endetBei(int job, const QString &text, int x, int y) const
    {
        const auto texte = texteVon(job);
        return std::any_of(texte.begin(), texte.end(), [&](const auto &t) {
            return t.text == text && t.position.y() == y && std::abs(t.position.x() + t.width - x) <= 1;
        });
    }
    std::optional<print::RecordingBackend::Text> text(int job, const QString &text) const
    {
        for (const auto &t : texteVon(job))
            if (t.text == text)
                return t;
        return std::nullopt;
    }
    void posten(int beleg, int pos, const QList<std::pair<QString, QVariant>> &felder)
    {
        for (const auto &[feld, wert] : felder)
            daten->datenbank.execute(
                QStringLiteral("UPDATE \"S_IMPFOL\" SET \"%1\" = ? WHERE \"BELEGNR\" = ? AND \"POS\" = ?").arg(feld),
                {wert, beleg, pos});
    }
    QString benutzerWert(const QString &seitenart, const char *feld)
    {
        return db::Query::scalar(benutzer,
                                 QStringLiteral("SELECT \"%1\" FROM \"S_BENUTZ\" WHERE \"name\" = ?")
                                     .arg(QString::fromLatin1(feld)),
                                 {seitenart})
            .toString();
    }
};

// Sheets from the lines: sheet 1 with item 1 (also without lines), three
// items on each further sheet, each sheet its own job. The printer set-up
// before every sheet; each prompt once a run, the number first, typed once
// and printed on every continuation sheet.
TEST_P(EinfuhrDruckTest, LinesSpreadOverSheets)
{
    struct Fall
    {
        int zeilen;
        QList<QStringList> blaetter;
    };
    const QList<Fall> faelle{
        {0, {{}}},
        {1, {{"Ware 1"}}},
        {4, {{"Ware 1"}, {"Ware 2", "Ware 3", "Ware 4"}}},
        {5, {{"Ware 1"}, {"Ware 2", "Ware 3", "Ware 4"}, {"Ware 5"}}},
    };
    int beleg = 10;
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.zeilen);
        aufnahme.clear();
        daten->anmeldung(++beleg, QStringLiteral("Versender"), fall.zeilen);
        auto d = dialog(beleg);
        const int anzahl = int(fall.blaetter.size());
        EXPECT_EQ(d->objectName(), "frmEinheit_d2");
        EXPECT_EQ(d->windowTitle(), "EINHEITSPAPIER - DRUCK");
        EXPECT_EQ(d->RadioGroup1->title(), QStringLiteral("Mögliche Seiten 1 - %1. ").arg(anzahl));
        EXPECT_EQ(d->Edit3->text(), QString::number(anzahl));
        EXPECT_EQ(teil<QLineEdit>(*d, "Edit1")->isVisible(), fall.zeilen >= 2);
        EXPECT_EQ(teil<QLabel>(*d, "Label5")->isVisible(), fall.zeilen >= 2);
        QList<Dialog> erwartet{drucker, formular};
        for (int blatt = 2; blatt <= anzahl; ++blatt)
            erwartet << (blatt == 2 ? QList<Dialog>{drucker, nummer, ergaenzung} : QList<Dialog>{drucker});
        {
            ScriptedDialogs dialoge;
            erwarten(dialoge, erwartet);
            d->BtnOK->click();
        }
        ASSERT_EQ(warenJeAuftrag(), fall.blaetter);
        EXPECT_EQ(d->result(), ui::ModalResult::Ok);
        EXPECT_TRUE(bei(0, QStringLiteral("Versender"), {220, 140}));
        for (int job = 0; job < anzahl; ++job) {
            SCOPED_TRACE(job);
            EXPECT_EQ(aufnahme.jobs()[job].title, "Razazu / Versand: Einfuhrmeldung");
            if (job == 0) {
                EXPECT_EQ(bei(0, QStringLiteral("Ware 1"), {240, 1160}), fall.zeilen > 0);
                continue;
            }
            EXPECT_TRUE(bei(job, QString::number(job + 1), {1160, 220}));
            EXPECT_TRUE(bei(job, QStringLiteral("IM-0738"), {800, 50}));
            for (int k = 0; k < fall.blaetter[job].size(); ++k)
                EXPECT_TRUE(bei(job, fall.blaetter[job][k], {220, 355 + 590 * k})) << k;
        }
    }
}

// Box 47 of sheet 1: eight tax lines 4 mm apart, the type 3.5 mm high, base,
// rate and amount ending at their columns; an amount of "0,00" is left out,
// a base of "0,00" printed. On a continuation sheet each item's box 47 at
// the foot, the sheet's summary from its first item. The currency, the tick
// of box B and box 54's place with the date.
TEST_P(EinfuhrDruckTest, BoxFortySevenAndItsAmounts)
{
    daten->anmeldung(20, QStringLiteral("Versender"), 2);
    daten->kopfSetzen(20, {{QStringLiteral("F44_10"), QStringLiteral("j")},
                           {QStringLiteral("F54_1"), QStringLiteral("Frankfurt")}});
    posten(20, 1, {{QStringLiteral("F47_1_3"), QStringLiteral("A00")},
                   {QStringLiteral("F47_2_3"), QStringLiteral("1.000,00")},
                   {QStringLiteral("F47_3_3"), QStringLiteral("19,00")},
                   {QStringLiteral("F47_4_3"), QStringLiteral("190,00")},
                   {QStringLiteral("F47_5_3"), QStringLiteral("F")},
                   {QStringLiteral("F47_2_4"), QStringLiteral("0,00")},
                   {QStringLiteral("F47_4_4"), QStringLiteral("0,00")},
                   {QStringLiteral("F47_summ"), QStringLiteral("0,00")},
                   {QStringLiteral("DM"), true}});
    posten(20, 2, {{QStringLiteral("F47_1_1"), QStringLiteral("B00")},
                   {QStringLiteral("F47_4_1"), QStringLiteral("25,00")},
                   {QStringLiteral("F47_summ"), QStringLiteral("25,00")},
                   {QStringLiteral("F48_1_1"), QStringLiteral("S00")},
                   {QStringLiteral("F48_2_1"), QStringLiteral("25,00")},
                   {QStringLiteral("F48_2_2"), QStringLiteral("0,00")},
                   {QStringLiteral("G_summe"), QStringLiteral("25,00")},
                   {QStringLiteral("EURO"), true}});
    auto d = dialog(20);
    {
        ScriptedDialogs dialoge;
        erwarten(dialoge, {drucker, formular, drucker, nummer, ergaenzung});
        d->BtnOK->click();
    }
    ASSERT_EQ(aufnahme.jobs().size(), 2);
    EXPECT_TRUE(aufnahme.hasText(QStringLiteral("A00"), QPoint(240, 1835), 3.5));
    EXPECT_TRUE(aufnahme.hasText(QStringLiteral("Versender"), QPoint(220, 140), 4));
    EXPECT_TRUE(endetBei(0, QStringLiteral("1.000,00"), 560, 1835));
    EXPECT_TRUE(endetBei(0, QStringLiteral("19,00"), 810, 1835));
    EXPECT_TRUE(endetBei(0, QStringLiteral("190,00"), 1070, 1835));
    EXPECT_TRUE(bei(0, QStringLiteral("F"), {1080, 1835}));
    EXPECT_TRUE(endetBei(0, QStringLiteral("0,00"), 560, 1875)) << "a base of 0,00 prints";
    const auto texte = texteVon(0);
    EXPECT_EQ(std::count_if(texte.begin(), texte.end(), [](const auto &t) { return t.text == "0,00"; }), 1)
        << "neither the amount nor the total of 0,00";
    EXPECT_TRUE(bei(0, QStringLiteral("DEM"), {1360, 1630}));
    EXPECT_TRUE(bei(0, QStringLiteral("x"), {260, 1480}));
    EXPECT_TRUE(bei(0, QStringLiteral("Frankfurt  02.05.2024"), {1380, 2595}));

    // Sheet 2 carries item 2 alone: its box 47 in the first block, the
    // summary beside the third.
    EXPECT_TRUE(bei(1, QStringLiteral("B00"), {220, 2100}));
    EXPECT_TRUE(endetBei(1, QStringLiteral("25,00"), 1060, 2100));
    EXPECT_TRUE(endetBei(1, QStringLiteral("25,00"), 1060, 2420));
    EXPECT_TRUE(bei(1, QStringLiteral("S00"), {1150, 2530}));
    EXPECT_TRUE(endetBei(1, QStringLiteral("25,00"), 1480, 2530));
    EXPECT_TRUE(endetBei(1, QStringLiteral("25,00"), 1480, 2850));
    EXPECT_FALSE(text(1, QStringLiteral("0,00"))) << "a summary amount of 0,00";
    EXPECT_TRUE(bei(1, QStringLiteral("EUR"), {1380, 815}));
}

// Items 2, 3 and 4 on one sheet: each item's box 47 in its own block at the
// foot, the summary from the sheet's first item only.
TEST_P(EinfuhrDruckTest, EachItemsTaxesInItsBlockAtTheFoot)
{
    daten->anmeldung(25, QStringLiteral("Versender"), 4);
    for (int pos = 2; pos <= 4; ++pos)
        posten(25, pos, {{QStringLiteral("F47_1_2"), QStringLiteral("T%1").arg(pos)},
                         {QStringLiteral("F48_1_1"), QStringLiteral("S%1").arg(pos)}});
    auto d = dialog(25);
    d->RadioGroup1->setItemIndex(TfrmBelegdruck::EineSeite);
    d->auswahlAnwenden();
    d->Edit4->setText(QStringLiteral("2"));
    {
        ScriptedDialogs dialoge;
        erwarten(dialoge, {drucker, nummer, ergaenzung});
        d->BtnOK->click();
    }
    ASSERT_EQ(aufnahme.jobs().size(), 1);
    EXPECT_TRUE(bei(0, QStringLiteral("T2"), {220, 2140}));
    EXPECT_TRUE(bei(0, QStringLiteral("T3"), {1140, 2135}));
    EXPECT_TRUE(bei(0, QStringLiteral("T4"), {220, 2570}));
    EXPECT_TRUE(bei(0, QStringLiteral("S2"), {1150, 2530}));
    EXPECT_FALSE(text(0, QStringLiteral("S3")));
    EXPECT_FALSE(text(0, QStringLiteral("S4")));
}

// The choice of sheets: a range read from its first sheet, a first sheet
// above the last printing it alone; "Seite :" 3 asks only what a
// continuation sheet asks, one past the last prints its head alone. What is
// no whole number is refused, nothing printed, the dialog open; a cancelled
// prompt ends the run.
TEST_P(EinfuhrDruckTest, TheChoiceOfSheets)
{
    daten->anmeldung(30, QStringLiteral("Versender"), 5);   // three sheets
    struct Fall
    {
        int bereich;
        const char *von;
        const char *bis;
        QList<Dialog> dialoge;
        QList<int> blaetter;
        bool offen;
    };
    const int vonBis = TfrmBelegdruck::VonBis;
    const int eine = TfrmBelegdruck::EineSeite;
    const Dialog keineZahl{Dialog::Frage, QStringLiteral("Sie haben keine gültige Zahl eingegeben!")};
    const QList<Fall> faelle{
        {vonBis, "2", "3", {drucker, nummer, ergaenzung, drucker}, {2, 3}, false},
        {vonBis, "3", "1", {drucker, nummer, ergaenzung}, {3}, false},
        {vonBis, "1", "2", {drucker, formular, drucker, nummer, ergaenzung}, {1, 2}, false},
        {eine, "1", "", {drucker, formular}, {1}, false},
        {eine, "3", "", {drucker, nummer, ergaenzung}, {3}, false},
        {eine, "4", "", {drucker, nummer, ergaenzung}, {4}, false},
        {vonBis, "2", "drei", {keineZahl}, {}, true},
        {eine, "x", "", {keineZahl}, {}, true},
        {vonBis, "1", "3", {drucker, formular, drucker, nummer, {Dialog::Frage, einlegenFolge, ui::ModalResult::Cancel}},
         {1}, false},
        {eine, "1", "", {drucker, {Dialog::Frage, einlegenFormular, ui::ModalResult::Cancel}}, {}, false},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.bereich << ": " << fall.von << "-" << fall.bis);
        aufnahme.clear();
        auto d = dialog(30);
        d->RadioGroup1->setItemIndex(fall.bereich);
        d->auswahlAnwenden();
        EXPECT_EQ(d->Edit2->isVisible(), fall.bereich == vonBis);
        EXPECT_EQ(d->Edit3->isVisible(), fall.bereich == vonBis);
        EXPECT_EQ(d->Edit4->isVisible(), fall.bereich == eine);
        (fall.bereich == eine ? d->Edit4 : d->Edit2)->setText(QString::fromLatin1(fall.von));
        d->Edit3->setText(QString::fromLatin1(fall.bis));
        {
            ScriptedDialogs dialoge;
            erwarten(dialoge, fall.dialoge);
            d->BtnOK->click();
        }
        EXPECT_EQ(blaetter(), fall.blaetter);
        EXPECT_EQ(d->isVisible(), fall.offen);
        if (fall.blaetter == QList<int>{4}) {
            EXPECT_TRUE(warenJeAuftrag().first().isEmpty()) << "a sheet past the last prints its head alone";
        }
    }

    // "Seite :" on a declaration without lines prints nothing and asks
    // nothing; "Alles" prints its sheet 1.
    daten->anmeldung(31, QStringLiteral("Versender"), 0);
    aufnahme.clear();
    auto d = dialog(31);
    d->RadioGroup1->setItemIndex(eine);
    d->auswahlAnwenden();
    ScriptedDialogs dialoge;
    d->BtnOK->click();
    EXPECT_TRUE(aufnahme.jobs().isEmpty());
    EXPECT_FALSE(d->isVisible());
}

// Each sheet as often as its own page kind's copies say, before the next
// sheet; the prompts once a run, the printer set-up once a sheet. On blank
// paper the prompt is the blank sheet's, before sheet 1 and before the
// first continuation sheet, and no number is asked (the backs after sheet 1
// left out here).
TEST_P(EinfuhrDruckTest, CopiesPerPageKindAndPromptsOnceARun)
{
    daten->anmeldung(40, QStringLiteral("Versender"), 7);   // three sheets
    seitenart(erste, 2);
    seitenart(folge, 3);
    {
        auto d = dialog(40);
        ScriptedDialogs dialoge;
        erwarten(dialoge, {drucker, formular, drucker, nummer, ergaenzung, drucker});
        d->BtnOK->click();
    }
    EXPECT_EQ(blaetter(), (QList<int>{1, 1, 2, 2, 2, 3, 3, 3}));
    for (int job = 2; job < 8; ++job)
        EXPECT_TRUE(bei(job, QStringLiteral("IM-0738"), {800, 50})) << job;

    aufnahme.clear();
    seitenart(erste, 1);
    seitenart(folge, 1);
    auto d = dialog(40);
    d->setMedium(EinheitspapierMedium::WeissesPapier);
    ScriptedDialogs dialoge;
    const auto rueckseite = [](int blatt) {
        return Dialog{Dialog::Frage, QStringLiteral("Rückseite des %1. Blattes").arg(blatt), ui::ModalResult::Cancel};
    };
    erwarten(dialoge, {drucker, weiss, rueckseite(1), rueckseite(3), drucker, weiss, drucker});
    d->BtnOK->click();
    EXPECT_EQ(blaetter(), (QList<int>{1, 2, 3}));
}

// The dialog: "&EM-Sätze" with "&mit Exemplar 7" only for blank paper,
// the tick kept in Razazu.ini (on at first); the number hidden and cleared
// on blank paper; no pre-stamper; the master record printed like any
// declaration.
TEST_P(EinfuhrDruckTest, TheDialogsOwnControls)
{
    daten->anmeldung(50, QStringLiteral("Versender"), 2);
    auto d = dialog(50);
    QMenu *menue = d->haekchenMenue(EinfuhrDruck::emSaetze);
    QAction *exemplar7 = d->haekchenEintrag(EinfuhrDruck::mitExemplar7);
    ASSERT_NE(menue, nullptr);
    ASSERT_NE(exemplar7, nullptr);
    EXPECT_EQ(exemplar7->text(), "&mit Exemplar 7");
    EXPECT_TRUE(exemplar7->isChecked());
    EXPECT_FALSE(menue->menuAction()->isVisible());
    EXPECT_FALSE(teil<QCheckBox>(*d, "CheckBox1")->isVisible());
    QLineEdit *nummerEdit = teil<QLineEdit>(*d, "Edit1");
    EXPECT_TRUE(nummerEdit->isVisible());
    nummerEdit->setText(QStringLiteral("getippt"));

    d->setMedium(EinheitspapierMedium::WeissesPapier);
    EXPECT_TRUE(menue->menuAction()->isVisible());
    EXPECT_FALSE(nummerEdit->isVisible());
    EXPECT_TRUE(nummerEdit->text().isEmpty());
    exemplar7->trigger();
    EXPECT_EQ(IniWertLesen(IniDateiName(), IniAbschnitt(), QStringLiteral("EinfBlatt7"), true).toBool(), false);
    d->setMedium(EinheitspapierMedium::Formular);
    EXPECT_FALSE(menue->menuAction()->isVisible());
    EXPECT_TRUE(nummerEdit->isVisible());
    d.reset();
    EXPECT_FALSE(dialog(50)->haekchenGesetzt(EinfuhrDruck::mitExemplar7).value());

    daten->anmeldung(masterNr, QStringLiteral("Master"), 1);
    auto master = dialog(masterNr);
    ScriptedDialogs dialoge;
    erwarten(dialoge, {drucker, formular});
    master->BtnOK->click();
    EXPECT_TRUE(text(0, QStringLiteral("Master")));
}

// The print settings: rows of the older naming renamed; with no printer
// chosen for sheet 1 the set-up's choice goes to both page kinds, as does
// "... &einrichten"; sheets print on sheet 1's printer.
TEST_P(EinfuhrDruckTest, PrintSettingsRows)
{
    daten->anmeldung(60, QStringLiteral("Versender"), 1);
    benutzer.execute(QStringLiteral("DELETE FROM \"S_BENUTZ\""));
    seitenart(QStringLiteral("EINHEITSPAPIER - IMPORT"), 1);
    seitenart(QStringLiteral("ERGÄNZUNGSBLATT - IMPORT"), 1);
    dialog(60);
    QStringList namen;
    db::Query abfrage(benutzer, QStringLiteral("SELECT \"name\" FROM \"S_BENUTZ\" ORDER BY \"name\""));
    for (abfrage.open(); !abfrage.eof(); abfrage.next())
        namen << abfrage.value(0).toString();
    EXPECT_EQ(namen, (QStringList{erste, folge}));

    seitenart(erste, 1, 0, 0, QStringLiteral("LPT1"));
    seitenart(folge, 1, 0, 0, QStringLiteral("Laser"));
    ScriptedDialogs dialoge;
    dialoge.answerMessage(QStringLiteral("Es wurde kein Drucker ausgewählt!"), ui::ModalResult::Ok);
    dialoge.answerPrinterSetup(QStringLiteral("Nadel"));
    auto d = dialog(60);
    EXPECT_EQ(benutzerWert(erste, "schnittst"), "Nadel");
    EXPECT_EQ(benutzerWert(folge, "schnittst"), "Nadel");
    EXPECT_EQ(d->StatusBar1->panelText(0), "Drucker: Nadel");
    dialoge.answerPrinterSetup(QStringLiteral("Laser"));
    d->mnuDruckerEinrichten->trigger();
    EXPECT_EQ(benutzerWert(erste, "schnittst"), "Laser");
    EXPECT_EQ(benutzerWert(folge, "schnittst"), "Laser");
}

// The register's "&Drucken" and the entry form's open the dialog on the
// declaration, each with its own caption.
TEST_P(EinfuhrDruckTest, RegisterAndEntryFormOpenThePrint)
{
    daten->anmeldung(70, QStringLiteral("Versender"), 2);
    TfrmRegieImport regie;
    ASSERT_TRUE(regie.kopf().findKey({70}));
    QStringList titel;
    ModalForms formulare;
    const auto schliessen = [&](TfrmBelegdruck &druck) {
        titel << druck.windowTitle();
        EXPECT_EQ(druck.lblBelegNr->text(), "70");
        druck.BtnAbbruch->click();
    };
    formulare.whenShown<TfrmBelegdruck>(schliessen);
    regie.bbtDrucken->click();
    Belegformular form(regie, QStringLiteral("BelegNr.: 70"));
    eingabeZeigen(form);
    formulare.whenShown<TfrmBelegdruck>(schliessen);
    form.Drucken1->trigger();
    EXPECT_EQ(titel, (QStringList{"Druck Einheitspapier Import - Belegnummer: 70",
                                  "Druck Einheitspapier - Belegnummer: 70"}));
    EXPECT_TRUE(aufnahme.jobs().isEmpty());
    form.setModalResult(ui::ModalResult::Cancel);

    // Gone from the store behind the list's back (another workstation): the
    // clerk is told so once, and nothing opens.
    daten->datenbank.execute(QStringLiteral("DELETE FROM \"S_IMPEIN\" WHERE \"BELEGNR\" = 70"));
    ModalForms keiner;
    keiner.failIfShown<TfrmBelegdruck>();
    RecordingDialogs dialoge;
    regie.bbtDrucken->click();
    EXPECT_EQ(dialoge.messages,
              QStringList{QStringLiteral("Der Datensatz wurde inzwischen von einem anderen Benutzer gelöscht.")});
    EXPECT_TRUE(aufnahme.jobs().isEmpty());
}

SPEICHER_TESTS(EinfuhrDruckTest);

} // namespace einfuhrdruck
