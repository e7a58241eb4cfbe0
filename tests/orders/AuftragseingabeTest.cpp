// The order form's own behaviour: its pages with the three lists, its
// status bar at the top, the positions shown whole, the package form's
// volume, and the header's package count following the package lines.
#include "Auftragsspeicher.h"
#include "support/Eingabehilfen.h"
#include "support/ModalForms.h"
#include "support/Namens.h"
#include "support/ScriptedDialogs.h"

#include "support/FalscheAuswahl.h"

#include "common/register/Belegformular.h"
#include "common/dienste/Tabelle_S_SPRACH.h"
#include "masterdata/Eingabeauswahlen.h"
#include "masterdata/Klausel.h"
#include "masterdata/Lnder_e.h"
#include "masterdata/Sprachwahl.h"
#include "masterdata/Tabelle_S_LANDBZ.h"
#include "masterdata/Tabelle_S_REKLAU.h"
#include "masterdata/Tabelle_S_ZABEDG.h"
#include "masterdata/Zahlung.h"
#include "common/register/Positionsformular.h"
#include "common/eingabe/Seitenwahl.h"
#include "common/dienste/TSR_dbGrid.h"
#include "orders/TfrmRegieAuftragsdaten.h"
#include "orders/TfrmTexte_e.h"
#include "platform/ui/DataControls.h"
#include <QRadioButton>
#include "platform/db/DataSource.h"
#include "platform/db/Table.h"
#include "platform/ui/ScrollBox.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/StatusBar.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTabBar>
#include <QTableView>
#include <gtest/gtest.h>

namespace {

using AuftragseingabeTest = SpeicherTest<Auftragsspeicher>;

QString text(QWidget &form, const char *name)
{
    auto *edit = namens<QLineEdit>(form, QLatin1String(name));
    return edit ? edit->text() : QStringLiteral("<none>");
}

// The three lists stand on their pages, each on its own table.
TEST_P(AuftragseingabeTest, ThePagesCarryTheThreeListsOfTheOrder)
{
    // The order and its lines are stored before the form opens. All three tables get two lines, so
    // a row count alone could not tell them apart.
    daten->auftrag(5, QStringLiteral("Kunde 5"));
    for (const char *tabelle : {"ARTIKE", "TEXTE", "PACK"})
        daten->zeilen(QLatin1String(tabelle), 5, {1, 2});
    TfrmRegieAuftragsdaten regie(daten->datenbank);
    auto form = eingabeOeffnen(regie, 5, QStringLiteral("BelegNr.: 5"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Auftragsdaten"));
    struct Liste
    {
        const char *grid;
        const char *tabelle;
        // Page index as seiteVon() reports it: the position and text lists share page 1, the
        // packages stand on page 2.
        int seite;
    };
    for (const Liste &liste : {Liste{"DBGrid1", "ARTIKE", 1}, Liste{"DBGrid2", "TEXTE", 1}, Liste{"DBGrid3", "PACK", 2}}) {
        SCOPED_TRACE(liste.grid);
        auto *grid = namens<TSR_dbGrid>(*form, QLatin1String(liste.grid));
        ASSERT_NE(grid, nullptr);
        // The table is reached through the grid's own data source. As the three row counts are
        // equal, this is the check that catches a grid wired to the wrong table.
        EXPECT_EQ(grid->dataSource()->dataSet()->tableName(), QLatin1String(liste.tabelle));
        EXPECT_EQ(grid->model()->rowCount(), 2);
        EXPECT_EQ(form->seiten()->seiteVon(grid), liste.seite);
    }
    EXPECT_EQ(text(*form, "dbedKunde1"), QStringLiteral("Kunde 5"));
    form->setModalResult(ui::ModalResult::Cancel);
}

// The status bar stands at the top, the box help first, then the
// document; the positions grid shows its last column whole in its window
// at the form's size.
TEST_P(AuftragseingabeTest, TheStatusBarIsOnTopAndThePositionsShowEveryColumn)
{
    daten->auftrag(5, QStringLiteral("Kunde 5"));
    daten->zeilen(QStringLiteral("ARTIKE"), 5, {1, 2, 3});
    TfrmRegieAuftragsdaten regie(daten->datenbank);
    auto form = eingabeOeffnen(regie, 5, QStringLiteral("BelegNr.: 5"));
    // Gives a widget's rectangle in the form's coordinates. Widgets with different parents can
    // only be compared after this mapping, and mapTo() needs the form to be an ancestor of the
    // widget passed in.
    const auto platz = [&form](const QWidget *w) { return QRect(w->mapTo(form.get(), QPoint(0, 0)), w->size()); };
    ui::StatusBar *leiste = form->existingStatusBar();
    ASSERT_NE(leiste, nullptr);
    EXPECT_TRUE(leiste->isVisible());
    // QRect::bottom() is top plus height minus one: a bar 20 pixels high at y 0 has bottom 19, so
    // tabs starting at 20 pass.
    EXPECT_LE(platz(leiste).bottom(), platz(form->seiten()->reiter()).top());
    EXPECT_LE(platz(leiste).bottom(), platz(form->steuerelement(QStringLiteral("dbedKunde1"))).top());
    EXPECT_EQ(leiste->panel(0)->width(), 600);
    // The second panel repeats the document text that was handed to eingabeOeffnen().
    EXPECT_EQ(leiste->panelText(1), QStringLiteral("BelegNr.: 5"));

    // The page with the grid has to be in front and its pending layout events handled before
    // widths are read, otherwise the measurements below would describe an unsettled layout.
    form->seiten()->zeigen(1);
    QApplication::processEvents();
    auto *grid = namens<TSR_dbGrid>(*form, QStringLiteral("DBGrid1"));
    ASSERT_NE(grid, nullptr);
    const int letzte = grid->model()->columnCount() - 1;
    // Pins down which column is the last one, so the width check below can't pass on a different
    // column after the column list changes.
    ASSERT_EQ(grid->model()->headerData(letzte, Qt::Horizontal).toString(), QStringLiteral("BesMassEinheit"));
    // A first column at 0 proves that the grid isn't scrolled sideways. In a scrolled grid the
    // last column could fit while the first ones were out of sight.
    ASSERT_EQ(grid->columnViewportPosition(0), 0);
    // The right edge is the column's start plus its width: a column starting at 700 and 80 wide
    // needs a viewport of at least 780. On failure the widths printed show whether form or grid
    // was too narrow.
    EXPECT_LE(grid->columnViewportPosition(letzte) + grid->columnWidth(letzte), grid->viewport()->width())
        << "form " << form->width() << ", grid " << grid->width() << ", minimum " << grid->minimumWidth();
    EXPECT_FALSE(form->scrollBoxVon(grid)->horizontalScrollBar()->isVisible()) << "the page needs no sideways bar";
    form->setModalResult(ui::ModalResult::Cancel);
}

// "Frankatur" opens its list 240 pixels wide however narrow its box
// stands, the meaning and the code beside it whole.
TEST_P(AuftragseingabeTest, TheDeliveryTermsOpenWideWithMeaningAndCodeWhole)
{
    daten->auftrag(5, QStringLiteral("Kunde 5"));
    // The lookup rows must be in place before the form opens. CFR comes first, which the check of
    // row 0 further down relies on.
    daten->datenbank.execute(QStringLiteral("INSERT INTO \"S_LIEFER\" (\"Lieferb\", \"Bedeutung\") VALUES "
                                            "('CFR', 'Kosten und Fracht'), ('DDP', 'Geliefert verzollt')"));
    TfrmRegieAuftragsdaten regie(daten->datenbank);
    auto form = eingabeOeffnen(regie, 5, QStringLiteral("BelegNr.: 5"));
    auto *frankatur = namens<ui::DataLookupComboBox>(*form, QStringLiteral("dblcFrankatur"));
    ASSERT_NE(frankatur, nullptr);
    // At 120 the box is half the expected list width, so a list that merely followed its box would
    // fail the check for 240.
    frankatur->setFixedWidth(120);
    QApplication::processEvents();
    frankatur->showPopup();
    auto *liste = qobject_cast<QTableView *>(frankatur->view());
    ASSERT_NE(liste, nullptr);
    // The view's window() is the popup that holds it once shown, so this measures the opened list
    // and not the table inside it.
    EXPECT_GE(liste->window()->width(), 240);
    ASSERT_EQ(liste->model()->index(0, 1).data().toString(), QStringLiteral("CFR"));
    // QTableView declares sizeHintForColumn() protected, while it is public in QAbstractItemView.
    // The cast makes the call compile, and being virtual it still runs the table view's version.
    EXPECT_GE(liste->columnWidth(1), static_cast<const QAbstractItemView *>(liste)->sizeHintForColumn(1));
    // A column wide enough for its text could still run out of the popup, so its right edge is
    // checked against the viewport as well.
    EXPECT_LE(liste->columnViewportPosition(1) + liste->columnWidth(1), liste->viewport()->width());
    frankatur->hidePopup();
    form->setModalResult(ui::ModalResult::Cancel);
}

// A package added through its form gets its volume from its dimensions,
// and the header counts it.
TEST_P(AuftragseingabeTest, APackageAddedHasItsVolumeAndIsCounted)
{
    daten->auftrag(5, QStringLiteral("Kunde 5"));
    // One package is already stored, so the new one is expected at position 2 and the header's
    // count at 2.
    daten->zeilen(QStringLiteral("PACK"), 5, {1});
    TfrmRegieAuftragsdaten regie(daten->datenbank);
    auto form = eingabeOeffnen(regie, 5, QStringLiteral("BelegNr.: 5"));
    ScriptedDialogs dialoge;
    ModalForms formulare;
    QString volumen;
    // The handler is registered before the click that opens the package form. It captures local
    // variables by reference, and the text read inside is compared after the form has closed.
    formulare.whenShown<Positionsformular>([&](Positionsformular &pack) {
        EXPECT_EQ(pack.windowTitle(), QStringLiteral("Packstücke"));
        EXPECT_EQ(pack.position(), 2);
        eingabeZeigen(pack);
        for (const auto &[name, wert] : {std::pair{"dbedLaenge", "120"}, std::pair{"dbedBreite", "80"},
                                         std::pair{"dbedHoehe", "100"}}) {
            // The focus moves on after each value, as when a clerk leaves the box, so the volume
            // is read after all three boxes have been left. 120 x 80 x 100 is 960000, and divided
            // by a million that is the expected 0,960.
            eintippen(namens<QLineEdit>(pack, QLatin1String(name)), QLatin1String(wert));
            pack.moveFocus(true);
        }
        volumen = text(pack, "dbedM3");
        // The package form closes with Cancel, yet the new line is expected in the table
        // afterwards: Cancel here does not take back the package.
        pack.setModalResult(ui::ModalResult::Cancel);
    });
    namens<ui::SpeedButton>(*form, QStringLiteral("sbPackNeu"))->click();
    EXPECT_TRUE(formulare.allShown());
    EXPECT_EQ(volumen, QStringLiteral("0,960"));
    form->setModalResult(ui::ModalResult::Cancel);
    // Ends any edit still open on the header before its values are read back from the database.
    regie.kopf().checkBrowseMode();
    // The form shows the volume as text with a decimal comma and three places. The stored value is
    // compared as a number, independent of that display.
    EXPECT_EQ(daten->wert(QStringLiteral("SELECT \"M3\" FROM \"PACK\" WHERE \"Belegnr\" = 5 AND \"Pos\" = 2")).toDouble(),
              0.96);
    EXPECT_EQ(daten->kopf(5, QStringLiteral("AnzPack")), QStringLiteral("2"));
}

// "Einfügen" on a middle calculation line: a new line takes its number and
// the later lines move up by one, in their order.
TEST_P(AuftragseingabeTest, InsertingACalculationLineMovesTheLaterLinesUp)
{
    daten->auftrag(5, QStringLiteral("Kunde 5"));
    daten->zeilen(QStringLiteral("TEXTE"), 5, {1, 2, 3});
    // Order 6 has lines with the same numbers. It serves as a control: renumbering order 5 must
    // leave them alone.
    daten->zeilen(QStringLiteral("TEXTE"), 6, {1, 2});
    TfrmRegieAuftragsdaten regie(daten->datenbank);
    auto form = eingabeOeffnen(regie, 5, QStringLiteral("BelegNr.: 5"));
    db::Table *texte = regie.regie().zeilen(QStringLiteral("TEXTE"));
    ASSERT_TRUE(texte->findKey({5, 2}));
    ModalForms formulare;
    formulare.whenShown<TfrmTexte_e>([texte](TfrmTexte_e &dialog) {
        // While the dialog is open the table already stands on the new line, and that line has
        // taken over number 2.
        EXPECT_EQ(texte->field(1).asInteger(), 2);
        // The first radio button is the choice that leaves "Zwischensumme" as the line's text in
        // the list below.
        dialog.RadioGroup1->button(0)->click();
        dialog.setModalResult(ui::ModalResult::Ok);
    });
    namens<ui::SpeedButton>(*form, QStringLiteral("sbTexteEinfuegen"))->click();
    EXPECT_EQ(daten->zeilenliste(QStringLiteral("TEXTE"), 5),
              (QStringList{QStringLiteral("1=5/1"), QStringLiteral("2=Zwischensumme"), QStringLiteral("3=5/2"),
                           QStringLiteral("4=5/3")}));
    // Cancelled, the new line goes and the later ones keep their numbers.
    formulare.whenShown<TfrmTexte_e>([](TfrmTexte_e &dialog) { dialog.setModalResult(ui::ModalResult::Cancel); });
    ASSERT_TRUE(texte->findKey({5, 1}));
    namens<ui::SpeedButton>(*form, QStringLiteral("sbTexteEinfuegen"))->click();
    EXPECT_TRUE(formulare.allShown());
    form->setModalResult(ui::ModalResult::Cancel);
    EXPECT_EQ(daten->zeilenliste(QStringLiteral("TEXTE"), 5),
              (QStringList{QStringLiteral("2=5/1"), QStringLiteral("3=Zwischensumme"), QStringLiteral("4=5/2"),
                           QStringLiteral("5=5/3")}));
    EXPECT_EQ(daten->zeilenliste(QStringLiteral("TEXTE"), 6), (QStringList{QStringLiteral("1=6/1"), QStringLiteral("2=6/2")}));
}

// The order's master-data lookups and the names they show.
class Auftragsstamm : public AuftragseingabeTest
{
protected:
    void SetUp() override
    {
        // The base fixture comes first, because everything below works on the store it sets up.
        AuftragseingabeTest::SetUp();
        // A skip in the base SetUp() only leaves that function, so without this check the
        // statements below would still run against a store that isn't ready.
        if (IsSkipped())
            return;
        // These four tables are created here. S_BEARB, S_PARAME and S_LIEFER are used in this
        // suite or the one above without being created, so the base store has to bring them.
        for (const db::TableDef &def : {Tabelle_S_LANDBZ(), Tabelle_S_SPRACH(), Tabelle_S_REKLAU(), Tabelle_S_ZABEDG()})
            daten->datenbank.createTable(def);
        // A country has two keys: "Land" such as 004 and "Lkz" such as DE. The order keeps the
        // Lkz, while the customer answer in a later test brings the Land number, so both are
        // needed.
        daten->datenbank.execute(QStringLiteral("INSERT INTO \"S_LANDBZ\" (\"Land\", \"Lkz\", \"Bez\", \"Sprache\") "
                                                "VALUES ('004', 'DE', 'Deutschland', 'd'), ('011', 'PT', 'Portugal', 'p')"));
        daten->datenbank.execute(QStringLiteral("INSERT INTO \"S_SPRACH\" (\"Skz\", \"Sprache\") VALUES ('d', 'Deutsch'), "
                                                "('p', 'Portugiesisch')"));
        daten->datenbank.execute(QStringLiteral("INSERT INTO \"S_BEARB\" (\"Kurzname\", \"Name\", \"Telefon\", "
                                                "\"UnserZeichen\") VALUES ('mm', 'Meier', '-17', 'Me/ab')"));
        // An UPDATE adds no row, so the VAT number arrives only if S_PARAME already holds one.
        daten->datenbank.execute(QStringLiteral("UPDATE \"S_PARAME\" SET \"Ustnr\" = 'DE999'"));
        daten->auftrag(5, QStringLiteral("Kunde 5"));
        // There is no WHERE clause, so this has to follow the creation of order 5 and would also
        // hit further orders added before it.
        daten->datenbank.execute(QStringLiteral("UPDATE \"RECHNUNG\" SET \"land\" = 'PT', \"sprache\" = 'p'"));
        masterdata::eingabeauswahlenAnmelden();
    }
};

// Clauses and payment terms open in the order's language: d, e, f, p, s
// press the first to fifth language button, another letter none.
TEST_P(Auftragsstamm, TheOrdersLanguagePressesTheLanguageButton)
{
    struct Fall
    {
        const char *skz;
        // Expected language number, counted from 1.
        int sprache;
    };
    // The unknown code "x" is expected to end at language 1, the same as "d".
    for (const Fall &fall : {Fall{"d", 1}, Fall{"e", 2}, Fall{"f", 3}, Fall{"p", 4}, Fall{"s", 5}, Fall{"x", 1}}) {
        SCOPED_TRACE(fall.skz);
        // The code is written before the form is built, so each round opens a fresh form on its
        // own language.
        daten->datenbank.execute(QStringLiteral("UPDATE \"RECHNUNG\" SET \"sprache\" = ?"), {QLatin1String(fall.skz)});
        TfrmRegieAuftragsdaten regie(daten->datenbank);
        auto form = eingabeOeffnen(regie, 5, QStringLiteral("BelegNr.: 5"));
        // Zero is outside the expected range of 1 to 5, so a dialog that never opened can't pass
        // by accident.
        int klausel = 0, zahlung = 0;
        QList<bool> gedrueckt;
        ModalForms formulare;
        formulare.whenShown<TfrmKlausel>([&](TfrmKlausel &dialog) {
            // The values are copied out while the dialog is open and compared after it has closed.
            klausel = dialog.sprachwahl()->sprache();
            for (auto *knopf : dialog.sprachwahl()->knoepfe())
                gedrueckt << knopf->isChecked();
            dialog.setModalResult(ui::ModalResult::Cancel);
        });
        formulare.whenShown<TfrmZahlung>([&](TfrmZahlung &dialog) {
            zahlung = dialog.sprachwahl()->sprache();
            dialog.setModalResult(ui::ModalResult::Cancel);
        });
        form->auswahlAusfuehren(QStringLiteral("sbKlausel"));
        form->auswahlAusfuehren(QStringLiteral("sbZahlung"));
        EXPECT_TRUE(formulare.allShown());
        EXPECT_EQ(klausel, fall.sprache);
        EXPECT_EQ(zahlung, fall.sprache);
        // Exactly one button is down, also for the unknown code. The language number alone would
        // not reveal a second pressed button.
        EXPECT_EQ(gedrueckt.count(true), 1);
        form->setModalResult(ui::ModalResult::Cancel);
    }
}

// "Land:" and "Sprache:" show names; the customer brings six lines, the
// country and the language; a clerk brings the telephone and reference;
// the firm's VAT number stands beside the order's number.
TEST_P(Auftragsstamm, TheHeaderShowsNamesAndTakesTheCustomersCountryAndLanguage)
{
    TfrmRegieAuftragsdaten regie(daten->datenbank);
    auto form = eingabeOeffnen(regie, 5, QStringLiteral("BelegNr.: 5"));
    // The header holds "PT" and "p" at this point. The boxes must show the names looked up for
    // these codes.
    EXPECT_EQ(text(*form, "Edit1"), QStringLiteral("Portugal"));
    EXPECT_EQ(text(*form, "Edit2"), QStringLiteral("Portugiesisch"));
    EXPECT_EQ(text(*form, "DBEdit47"), QStringLiteral("DE999"));

    // Answers the customer selection with a fixed record instead of opening a picker. The keys are
    // the customer's column names, and Name3 is left empty on purpose of the data: the stored
    // values checked below skip kunde3.
    FalscheAuswahl kunde(QStringLiteral("AuswahlKunde"), [](const Auswahlanfrage &) -> Auswahlergebnis {
        return QHash<QString, QString>{{QStringLiteral("Name1"), QStringLiteral("Kandrel GmbH")},
                                       {QStringLiteral("Name2"), QStringLiteral("Versand")},
                                       {QStringLiteral("Name3"), QString()},
                                       {QStringLiteral("Strasse"), QStringLiteral("Hafenweg 1")},
                                       {QStringLiteral("Ort"), QStringLiteral("Bremen")},
                                       {QStringLiteral("USTNR"), QStringLiteral("DE123")},
                                       {QStringLiteral("land"), QStringLiteral("004")},
                                       {QStringLiteral("sprache"), QStringLiteral("d")}};
    });
    form->auswahlAusfuehren(QStringLiteral("sbKunde"));
    EXPECT_EQ(text(*form, "Edit1"), QStringLiteral("Deutschland"));
    EXPECT_EQ(text(*form, "Edit2"), QStringLiteral("Deutsch"));
    // Only the clerk's name is written. The telephone "-17" and the reference "Me/ab" expected
    // below have to come from the matching S_BEARB row.
    form->schreiben(QStringLiteral("dblcSachbearbeiter"), QStringLiteral("Meier"));
    form->setModalResult(ui::ModalResult::Cancel);
    regie.kopf().checkBrowseMode();
    // Header columns and their expected contents. The customer's country 004 must arrive as "DE",
    // the code the order stores.
    const QList<std::pair<const char *, const char *>> erwartet{
        {"kunde1", "Kandrel GmbH"}, {"kunde2", "Versand"}, {"kunde4", "Hafenweg 1"}, {"kunde5", "Bremen"},
        {"kunde6", "DE123"},        {"land", "DE"},        {"sprache", "d"},         {"sbearb", "Meier"},
        {"sbtel", "-17"},           {"uz", "Me/ab"}};
    for (const auto &[feld, wert] : erwartet)
        EXPECT_EQ(daten->kopf(5, QLatin1String(feld)), QString::fromUtf8(wert)) << feld;
}

// A click on the country's name picks a country, which brings its language;
// a click on the language's name picks a language.
TEST_P(Auftragsstamm, AClickOnTheNamesPicksCountryAndLanguage)
{
    TfrmRegieAuftragsdaten regie(daten->datenbank);
    auto form = eingabeOeffnen(regie, 5, QStringLiteral("BelegNr.: 5"));
    // Unlike the customer record, this answer carries the Lkz itself, so "DE" reaches the order
    // without a translation from the number.
    FalscheAuswahl land(QStringLiteral("AuswahlLand"), [](const Auswahlanfrage &) -> Auswahlergebnis {
        return QHash<QString, QString>{{QStringLiteral("Lkz"), QStringLiteral("DE")},
                                       {QStringLiteral("Bez"), QStringLiteral("Deutschland")},
                                       {QStringLiteral("Sprache"), QStringLiteral("d")}};
    });
    beschriftungKlicken(form->steuerelement(QStringLiteral("Edit1")));
    // Shows that the click asked for exactly one country. The test stops here otherwise, since the
    // names below depend on that answer.
    ASSERT_EQ(land.anfragen.size(), 1u);
    EXPECT_EQ(text(*form, "Edit1"), QStringLiteral("Deutschland"));
    EXPECT_EQ(text(*form, "Edit2"), QStringLiteral("Deutsch"));
    // Picks Portuguese after Germany has already set German. Country and language must then
    // differ, which shows that the language can be changed on its own.
    FalscheAuswahl sprache(QStringLiteral("AuswahlSprache"), [](const Auswahlanfrage &) -> Auswahlergebnis {
        return QHash<QString, QString>{{QStringLiteral("Skz"), QStringLiteral("p")},
                                       {QStringLiteral("Sprache"), QStringLiteral("Portugiesisch")}};
    });
    beschriftungKlicken(form->steuerelement(QStringLiteral("Edit2")));
    EXPECT_EQ(text(*form, "Edit2"), QStringLiteral("Portugiesisch"));
    form->setModalResult(ui::ModalResult::Cancel);
    regie.kopf().checkBrowseMode();
    EXPECT_EQ(daten->kopf(5, QStringLiteral("land")), QStringLiteral("DE"));
    EXPECT_EQ(daten->kopf(5, QStringLiteral("sprache")), QStringLiteral("p"));
}

// Typing into "Land:" as a clerk does: the keys on their way when the
// first one opens the country picker are its search ("Gam": Gambia, not
// the first "G"), the country chosen shows in the box, and the clicks after
// it reach what they click: a box to type into, "Land:" for the picker again.
TEST_P(Auftragsstamm, TypingIntoTheCountryLosesNoKeyNorClick)
{
    // "G" and "Ga" both match Gabun first, and only the third letter leads to Gambia. A lost key
    // would therefore show up as a different country.
    daten->datenbank.execute(QStringLiteral("INSERT INTO \"S_LANDBZ\" (\"Land\", \"Lkz\", \"Bez\", \"Sprache\") "
                                            "VALUES ('266', 'GA', 'Gabun', 'd'), ('270', 'GM', 'Gambia', 'd'), "
                                            "('300', 'GR', 'Griechenland', 'd')"));
    TfrmRegieAuftragsdaten regie(daten->datenbank);
    auto form = eingabeOeffnen(regie, 5, QStringLiteral("BelegNr.: 5"));
    QLineEdit *land = steuerelementVon(*form, "Edit1");
    QLineEdit *auftrag = steuerelementVon(*form, "dbedAufnr");
    // The box gets the focus as if by the Tab key. A mouse click on it would open the picker
    // before anything was typed.
    land->setFocus(Qt::TabFocusReason);
    QStringList gezeigt;
    ModalForms formulare;
    // The picker is accepted as soon as the handler runs, with whatever country its table stands
    // on. The remaining letters must have been applied by then.
    formulare.whenShown<TfrmLnder_e>([&](TfrmLnder_e &picker) {
        gezeigt << picker.Table1->fieldByName(QStringLiteral("Bez")).asString();
        picker.setModalResult(ui::ModalResult::Ok);
    });
    tastaturTippen(*form, QStringLiteral("Gam"));
    EXPECT_TRUE(formulare.allShown());
    EXPECT_EQ(gezeigt, QStringList{QStringLiteral("Gambia")});
    EXPECT_EQ(land->text(), QStringLiteral("Gambia"));

    // The first click after the picker has closed must move the focus, and the next key must land
    // in the box clicked.
    mausKlick(auftrag);
    EXPECT_EQ(form->focusWidget(), auftrag);
    tastaturTippen(*form, QStringLiteral("Z"));
    // Looks for the letter instead of comparing the whole text, so any content already in the box
    // doesn't matter.
    EXPECT_TRUE(auftrag->text().contains(u'Z')) << auftrag->text().toStdString();
    // The second picker is cancelled: it adds an entry to the list, but the country chosen before
    // must stay.
    formulare.whenShown<TfrmLnder_e>([&](TfrmLnder_e &picker) {
        gezeigt << picker.Table1->fieldByName(QStringLiteral("Bez")).asString();
        picker.setModalResult(ui::ModalResult::Cancel);
    });
    mausKlick(land);
    EXPECT_TRUE(formulare.allShown());
    EXPECT_EQ(gezeigt.size(), 2);
    EXPECT_EQ(land->text(), QStringLiteral("Gambia"));
    form->setModalResult(ui::ModalResult::Cancel);
    regie.kopf().checkBrowseMode();
    // The name in the box and the code in the header are separate values, so the stored "GM" is
    // checked as well as the "Gambia" shown.
    EXPECT_EQ(daten->kopf(5, QStringLiteral("land")), QStringLiteral("GM"));
    EXPECT_TRUE(daten->kopf(5, QStringLiteral("aufnr")).contains(u'Z'));
}

// A TEST_P suite runs only once it is instantiated. Auftragsstamm derives from this fixture but is
// a suite of its own, so it needs its own line below.
SPEICHER_TESTS(AuftragseingabeTest);
SPEICHER_TESTS(Auftragsstamm);

} // namespace
