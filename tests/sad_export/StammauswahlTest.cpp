#include "Eingabetest.h"
#include "support/ModalForms.h"
#include "support/NurLesen.h"
#include "support/PointingWays.h"
#include "support/ScriptedDialogs.h"

#include "common/dienste/TSR_dbGrid.h"
#include "common/dienste/Tabellen.h"
#include "masterdata/Eingabeauswahlen.h"
#include "masterdata/Kunden.h"
#include "masterdata/Lnder_e.h"
#include "masterdata/Tabellen.h"
#include "masterdata/TfrmAllgemein.h"
#include "masterdata/TfrmData1.h"
#include "masterdata/Ware.h"
#include "platform/db/DataSource.h"
#include "platform/db/Schema.h"
#include "platform/db/Table.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/SpeedButton.h"
#include "sad_export/Ausfuhrauswahlen.h"
#include "sad_export/Tabelle_S_Einheit37_1.h"
#include "common/register/Positionsformular.h"
#include "common/register/Belegformular.h"
#include "sad_export/TfrmInfoF40.h"
#include "sad_export/TfrmRegieAE.h"

#include <QAbstractButton>
#include <QPushButton>

#include <memory>

namespace {

// The entry forms with the program's own selection dialogs behind their
// lookups, over a few master records.
class StammauswahlTest : public AusfuhrTest
{
protected:
    void SetUp() override
    {
        AusfuhrTest::SetUp();
        if (IsSkipped())
            return;
        // Every master table, as a new data store has them.
        common::tabellenAnmelden();
        masterdata::tabellenAnmelden();
        for (const db::TableDef &tabelle : db::Schema::tablesOf(QStringLiteral("Z_Tavero"))) {
            if (!daten->datenbank.tableExists(tabelle.name))
                daten->datenbank.createTable(tabelle);
        }
        const char *laender[][5] = {{"004", "Deutschland", "DE", "EUR", "D"},
                                    {"400", "Vereinigte Staaten", "US", "USD", "USA"},
                                    {"690", "Ukraine", "UA", "UAH", "UKR"}};
        for (const auto &land : laender)
            daten->datenbank.execute(QStringLiteral("INSERT INTO \"S_LANDBZ\" (\"Land\", \"Bez\", \"Lkz\", \"Waehrung\", "
                                                    "\"Zug\") VALUES (?, ?, ?, ?, ?)"),
                                     {land[0], land[1], land[2], land[3], land[4]});
        daten->datenbank.execute(QStringLiteral("INSERT INTO \"S_KUNDEN\" (\"nummer\", \"name1\", \"name2\", \"name3\", "
                                                "\"strasse\", \"ort\") VALUES (7, 'Müller GmbH', 'Einkauf', '', "
                                                "'Hafenstr. 1', '20457 Hamburg')"));
        daten->datenbank.execute(QStringLiteral("INSERT INTO \"S_WARENN\" (\"waren\", \"Waren2\", \"bez1\", \"bez2\", "
                                                "\"Netto\", \"Einheit\") VALUES ('84713000', '00', 'Laptops', "
                                                "'tragbar', '2,5', 'Stück')"));
        daten->erklaerung(5, QStringLiteral("Alt"), 1);
        masterdata::eingabeauswahlenAnmelden();
        ausfuhrAuswahlenAnmelden();
    }
    void TearDown() override
    {
        for (const char *name : {"AuswahlLand", "AuswahlVerkehrszweig", "AuswahlGeschaeftsart", "AuswahlZollstelle",
                                 "AuswahlVerfahren", "AuswahlLieferbedingung", "AuswahlBundesland", "AuswahlKunde",
                                 "AuswahlWarenNr", "AuswahlPackstueck",
                                 "AuswahlVerfahren1", "AuswahlVerfahren2", "InfoFeld40", "InfoFeld44"})
            auswahlRegistrieren(QString::fromLatin1(name), {});
        tippquelleRegistrieren(QStringLiteral("Land"), {});
        masterdata::datenmodulFreigeben();
        AusfuhrTest::TearDown();
    }
    QString kopfFeld(const QString &feld)
    {
        return speicherText(*daten, QStringLiteral("SELECT \"%1\" FROM \"EINHEIT\" WHERE \"belegnr\" = 5").arg(feld));
    }
    QString positionsFeld(const QString &feld)
    {
        return speicherText(*daten,
                            QStringLiteral("SELECT \"%1\" FROM \"EINFOLG\" WHERE \"belegnr\" = 5 AND \"pos\" = 1").arg(feld));
    }
    // Declaration 5's item form on its first item, shown.
    static std::unique_ptr<Positionsformular> positionOeffnen(TfrmRegieAE &regie)
    {
        EXPECT_TRUE(regie.kopf().findKey({5}));
        EXPECT_TRUE(regie.regie().positionen()->findKey({5, 1}));
        auto form = std::make_unique<Positionsformular>(regie, QStringLiteral("BelegNr: 5"));
        eingabeZeigen(*form);
        return form;
    }
    static QLineEdit *edit(Eingabeformular &form, const char *name)
    {
        return qobject_cast<QLineEdit *>(form.steuerelement(QString::fromLatin1(name)));
    }
    // The picker's button of one of these captions that shows.
    static QAbstractButton *knopf(QWidget &form, const QStringList &texte)
    {
        for (QAbstractButton *button : form.findChildren<QAbstractButton *>()) {
            if (texte.contains(button->text()) && button->isVisible())
                return button;
        }
        return nullptr;
    }
    // Box 37's code table made; the codes in the column of the picker's
    // table, as the store holds them, and the item's boxes 31 and 37 as
    // they were.
    void codesAnlegen(const QString &tabelle, const QString &spalte, const QStringList &codes)
    {
        db::Database &datenbank = daten->datenbank;
        if (!datenbank.tableExists(QStringLiteral("S_Einheit37_1")))
            datenbank.createTable(Tabelle_S_Einheit37_1());
        datenbank.execute(QStringLiteral("DELETE FROM \"%1\"").arg(tabelle));
        for (const QString &code : codes)
            datenbank.execute(QStringLiteral("INSERT INTO \"%1\" (\"%2\") VALUES (?)").arg(tabelle, spalte), {code});
        datenbank.execute(QStringLiteral("UPDATE \"EINFOLG\" SET \"f31_1\" = '3 CT', \"f37_1\" = '4000' "
                                         "WHERE \"belegnr\" = 5 AND \"pos\" = 1"));
    }
    QStringList gespeicherteCodes(const QString &tabelle, const QString &spalte)
    {
        QStringList da;
        db::Query abfrage(daten->datenbank, QStringLiteral("SELECT \"%1\" FROM \"%2\" ORDER BY 1").arg(spalte, tabelle));
        for (abfrage.open(); !abfrage.eof(); abfrage.next())
            da << abfrage.value(0).toString();
        return da;
    }
};

// The country picker opens on the box's code with the box in its caption;
// taking a country over writes through the Tag into the box and the store.
// The customer form in take-over mode fills box 2's five lines.
TEST_P(StammauswahlTest, HeaderLookupsShowThePickersAndWriteTheChoice)
{
    TfrmRegieAE regie;
    const auto offen = eingabeOeffnen(regie, 5, QStringLiteral("BelegNr: 5"));
    Belegformular &form = *offen;

    ModalForms formulare;
    formulare.whenShown<TfrmLnder_e>([](TfrmLnder_e &picker) {
        EXPECT_TRUE(picker.windowTitle().endsWith(QStringLiteral("  (Feld: 22)"))) << picker.windowTitle().toStdString();
        EXPECT_EQ(picker.Table1->fieldByName(QStringLiteral("Lkz")).asString(), "US") << "positioned on the box's text";
        picker.SpeedButton2->click();
    });
    formulare.whenShown<TfrmKunden>([](TfrmKunden &kunden) {
        ASSERT_NE(kunden.uebernehmenKnopf(), nullptr);
        EXPECT_TRUE(kunden.uebernehmenKnopf()->isVisible());
        kunden.uebernehmenKnopf()->click();
    });
    eintippen(edit(form, "DBEdit43"), QStringLiteral("US"));
    tasteDruecken(Qt::Key_F9);
    EXPECT_EQ(kopfFeld(QStringLiteral("f22_1")), "USD");

    eingabeZeigen(form);   // back from the modal picker
    edit(form, "DBEdit30")->setFocus();
    tasteDruecken(Qt::Key_F9);
    EXPECT_EQ(kopfFeld(QStringLiteral("f2_1")), "Müller GmbH");
    EXPECT_EQ(kopfFeld(QStringLiteral("f2_2")), "Einkauf");
    EXPECT_EQ(kopfFeld(QStringLiteral("f2_4")), "Hafenstr. 1");
    EXPECT_EQ(kopfFeld(QStringLiteral("f2_5")), "20457 Hamburg");
    EXPECT_EQ(regie.kopf().state(), db::DatasetState::Browse);
    form.setModalResult(ui::ModalResult::Cancel);
}

// The country picker starts on the first country whose code is at or after
// the box's text, and lists the countries by name.
TEST_P(StammauswahlTest, TheCountryPickerStartsOnTheBoxsCodeAndListsByName)
{
    daten->datenbank.execute(QStringLiteral("INSERT INTO \"S_LANDBZ\" (\"Land\", \"Bez\", \"Lkz\", \"Waehrung\") "
                                            "VALUES ('039', 'Schweiz', 'CH', 'CHF')"));
    TfrmRegieAE regie;
    const auto offen = eingabeOeffnen(regie, 5, QStringLiteral("BelegNr: 5"));
    Belegformular &form = *offen;
    const QStringList nachName{QStringLiteral("Deutschland"), QStringLiteral("Schweiz"), QStringLiteral("Ukraine"),
                               QStringLiteral("Vereinigte Staaten")};
    struct Fall
    {
        const char *feld22;
        const char *start;
        const char *waehrung;
    };
    for (const Fall &fall : {Fall{"US", "Vereinigte Staaten", "USD"}, Fall{"DF", "Ukraine", "UAH"},
                             Fall{"", "Schweiz", "CHF"}}) {
        SCOPED_TRACE(fall.feld22);
        QString start;
        QStringList liste;
        ModalForms formulare;
        formulare.whenShown<TfrmLnder_e>([&](TfrmLnder_e &picker) {
            db::Table &laender = *picker.Table1;
            start = laender.fieldByName(QStringLiteral("Bez")).asString();
            const db::Bookmark hier = laender.bookmark();
            for (laender.first(); !laender.eof(); laender.next())
                liste << laender.fieldByName(QStringLiteral("Bez")).asString();
            laender.gotoBookmark(hier);
            picker.SpeedButton2->click();
        });
        eintippen(edit(form, "DBEdit43"), QString::fromLatin1(fall.feld22));
        tasteDruecken(Qt::Key_F9);
        eingabeZeigen(form);
        EXPECT_EQ(start, QString::fromLatin1(fall.start));
        EXPECT_EQ(liste, nachName);
        EXPECT_EQ(kopfFeld(QStringLiteral("f22_1")), QString::fromLatin1(fall.waehrung));
    }
    form.setModalResult(ui::ModalResult::Cancel);
}

// Box 17a resolves a typed prefix of a country code: one country completes
// it, several offer the chooser, none says so and keeps the text.
TEST_P(StammauswahlTest, Box17aResolvesAPrefixThroughTheDataModule)
{
    masterdata::datenmodulErzeugen();
    TfrmRegieAE regie;
    const auto offen = eingabeOeffnen(regie, 5, QStringLiteral("BelegNr: 5"));
    Belegformular &form = *offen;
    QLineEdit *box17a = edit(form, "DBEdit11");

    eintippen(box17a, QStringLiteral("d"));
    edit(form, "DBEdit40")->setFocus();
    EXPECT_EQ(kopfFeld(QStringLiteral("f17_1")), "DE");

    ModalForms formulare;
    formulare.whenShown<TfrmAllgemein>([](TfrmAllgemein &chooser) {
        chooser.DBGrid1->dataSource()->dataSet()->locate(QStringLiteral("Lkz"), {QStringLiteral("UA")});
        chooser.SpeedButton2->click();
    });
    eintippen(box17a, QStringLiteral("U"));
    edit(form, "DBEdit40")->setFocus();
    EXPECT_EQ(kopfFeld(QStringLiteral("f17_1")), "UA");

    ScriptedDialogs dialoge;
    dialoge.answerMessage(QStringLiteral("Es wurde kein Datensatz mit dieser Länderkennzahl gefunden!"), ui::ModalResult::Ok);
    eingabeZeigen(form);
    eintippen(box17a, QStringLiteral("X"));
    edit(form, "DBEdit40")->setFocus();
    EXPECT_EQ(box17a->text(), "X");
    form.setModalResult(ui::ModalResult::Cancel);
}

// The item form: the goods-number master (without the further code
// columns) fills the description, goods number, net mass and units; box
// 40's button takes category and code from its information dialog.
TEST_P(StammauswahlTest, ItemLookupsTakeOverGoodsNumberAndBox40)
{
    TfrmRegieAE regie;
    const auto offen = positionOeffnen(regie);
    Positionsformular &form = *offen;

    ModalForms formulare;
    formulare.whenShown<TfrmWare>([](TfrmWare &ware) {
        for (const ui::GridColumn &spalte : ware.dbgrBenutzer->columns())
            EXPECT_FALSE(spalte.fieldName.startsWith(QStringLiteral("Waren"), Qt::CaseSensitive))
                << spalte.fieldName.toStdString();
        ware.uebernehmenKnopf()->click();
    });
    formulare.whenShown<TfrmInfoF40>([](TfrmInfoF40 &info) {
        info.Edit1->setText(QStringLiteral("Z"));
        info.Edit2->setText(QStringLiteral("380"));
        info.Button2->click();
    });
    edit(form, "DBEdit26")->setFocus();
    tasteDruecken(Qt::Key_F9);
    EXPECT_EQ(positionsFeld(QStringLiteral("f31_2")), "Laptops");
    EXPECT_EQ(positionsFeld(QStringLiteral("f31_3")), "tragbar");
    EXPECT_EQ(positionsFeld(QStringLiteral("f33_1")), "84713000");
    EXPECT_EQ(positionsFeld(QStringLiteral("f38")), "2,5");
    EXPECT_EQ(positionsFeld(QStringLiteral("f41_1")), "Stück");

    eingabeZeigen(form);
    auto *feld40 = qobject_cast<QAbstractButton *>(form.steuerelement(QStringLiteral("sbFeld40")));
    ASSERT_NE(feld40, nullptr);
    feld40->click();
    EXPECT_EQ(positionsFeld(QStringLiteral("F40")), "Z-380-");
    form.setModalResult(ui::ModalResult::Cancel);
}

// A take-over hands back only a row that is stored. In a picker, "+", a
// code typed and "Übernehmen": on a store that may only be read the
// refusal is said once and the picker closes; where it may pass (another
// workstation storing the same code) the clerk stays with his code, and
// leaves by "Abbruch" once the other is done. A row being changed that
// another workstation deleted meanwhile goes once said, and nothing is
// taken over either. Each way the item's box and its stored field keep
// what they held, and a refused row is not stored. The package kinds (a
// master form taking over) and box 37's codes (the code table picking).
TEST_P(StammauswahlTest, ATakeOverWhoseRowWasRefusedLeavesTheBoxesAsTheyWere)
{
    db::Database &datenbank = daten->datenbank;
    struct Fall
    {
        const char *name;
        const char *knopf;
        const char *box;
        QString feld;
        QString alt;
        QString tabelle;
        QString code;
    };
    const QList<Fall> faelle{
        {"package kinds", "sbPackst", "DBEdit25", QStringLiteral("f31_1"), QStringLiteral("3 CT"),
         QStringLiteral("S_PACKST"), QStringLiteral("packart")},
        {"box 37", "sbVerfahren1", "DBEdit2", QStringLiteral("f37_1"), QStringLiteral("4000"),
         QStringLiteral("S_Einheit37_1"), QStringLiteral("Code")},
    };
    enum class Weigerung { NurLesen, AndererSpeichert, AndererLoescht };
    const auto weigerungName = [](Weigerung weigerung) {
        switch (weigerung) {
        case Weigerung::NurLesen: return ", a store that may only be read";
        case Weigerung::AndererSpeichert: return ", another workstation storing the same code";
        case Weigerung::AndererLoescht: return ", the row deleted elsewhere";
        }
        return "";
    };
    const auto codes = [&](const Fall &fall) { return gespeicherteCodes(fall.tabelle, fall.code); };
    for (const Fall &fall : faelle) {
        for (const Weigerung weigerung : {Weigerung::NurLesen, Weigerung::AndererSpeichert, Weigerung::AndererLoescht}) {
            // A lock waits its while: once is enough for the rule.
            if (weigerung == Weigerung::AndererSpeichert && &fall != &faelle.front())
                continue;
            SCOPED_TRACE(std::string(fall.name) + weigerungName(weigerung));
            codesAnlegen(fall.tabelle, fall.code, {QStringLiteral("BX"), QStringLiteral("CT")});
            TfrmRegieAE regie;
            const auto offen = positionOeffnen(regie);
            Positionsformular &form = *offen;
            ScriptedDialogs dialoge;
            ModalForms formulare;
            bool blieb = false;
            QStringList erwartet{QStringLiteral("BX"), QStringLiteral("CT")};
            formulare.whenShown<ui::Form>([&](ui::Form &picker) {
                auto *tabelle = picker.findChild<db::Table *>(QStringLiteral("Table1"));
                auto *code = picker.findChild<ui::DataEdit *>(QStringLiteral("DBEdit1"));
                ASSERT_TRUE(tabelle && code);
                db::Database anderer(datenbank.aliasName());
                anderer.setPath(datenbank.path());
                anderer.open();
                if (weigerung == Weigerung::AndererLoescht) {
                    ASSERT_TRUE(tabelle->locate(fall.code, {QStringLiteral("BX")}));
                    code->setFocus();
                    code->selectAll();
                    code->insert(QStringLiteral("FA"));
                    anderer.execute(QStringLiteral("DELETE FROM \"%1\" WHERE \"%2\" = 'BX'").arg(fall.tabelle, fall.code));
                    erwartet = QStringList{QStringLiteral("CT")};
                    dialoge.answerMessage(QString(), ui::ModalResult::Ok);
                    knopf(picker, {QStringLiteral("Übernehmen")})->click();
                    return;
                }
                knopf(picker, {QStringLiteral("+")})->click();
                code->setFocus();
                code->insert(QStringLiteral("FA"));
                if (weigerung == Weigerung::NurLesen) {
                    const NurLesen nurLesen(datenbank);
                    dialoge.answerMessage(QStringLiteral("Die Datenbank ist schreibgeschützt."), ui::ModalResult::Ok);
                    knopf(picker, {QStringLiteral("Übernehmen")})->click();
                    return;
                }
                anderer.beginTransaction();
                anderer.execute(QStringLiteral("INSERT INTO \"%1\" (\"%2\") VALUES ('FA')").arg(fall.tabelle, fall.code));
                dialoge.answerMessage(QStringLiteral("gesperrt"), ui::ModalResult::Ok);
                knopf(picker, {QStringLiteral("Übernehmen")})->click();
                blieb = picker.isVisible() && code->text() == QStringLiteral("FA");
                anderer.rollback();
                // Once the other is done the clerk's code is his to store.
                erwartet << QStringLiteral("FA");
                if (picker.isVisible())
                    knopf(picker, {QStringLiteral("Abbruch"), QStringLiteral("Abbrechen")})->click();
            });
            auto *ausloeser = qobject_cast<QAbstractButton *>(form.steuerelement(QString::fromLatin1(fall.knopf)));
            ASSERT_NE(ausloeser, nullptr);
            ausloeser->click();
            EXPECT_TRUE(formulare.allShown());
            EXPECT_TRUE(dialoge.allAnswered());
            if (weigerung == Weigerung::AndererSpeichert) {
                EXPECT_TRUE(blieb) << "the picker keeps the clerk with his code";
            }
            EXPECT_EQ(edit(form, fall.box)->text(), fall.alt);
            EXPECT_EQ(positionsFeld(fall.feld), fall.alt);
            erwartet.sort();
            EXPECT_EQ(codes(fall), erwartet);
            form.setModalResult(ui::ModalResult::Cancel);
            EXPECT_EQ(positionsFeld(fall.feld), fall.alt);
        }
    }
}

// A click on a row after "+" takes that row: "+" with nothing typed (or a
// key typed and taken back), a click on a code above or below the new row,
// "Übernehmen": the code clicked reaches the item's box and its field. The
// package kinds (a master form taking over) and box 37's codes (the code
// table picking).
TEST_P(StammauswahlTest, AClickAfterPlusTakesTheRowClicked)
{
    struct Fall
    {
        const char *name;
        const char *knopf;
        QString feld;
        QString tabelle;
        QString code;
        QStringList codes;
        QStringList ziele;   // rows clicked
    };
    const QList<Fall> faelle{
        {"package kinds", "sbPackst", QStringLiteral("f31_1"), QStringLiteral("S_PACKST"), QStringLiteral("packart"),
         {"BX", "CT", "DR", "FA", "KI", "PA", "SA"}, {"CT", "DR"}},
        {"box 37", "sbVerfahren1", QStringLiteral("f37_1"), QStringLiteral("S_Einheit37_1"), QStringLiteral("Code"),
         {"1000", "2100", "3100", "4000", "4100", "5100", "6300"}, {"2100", "5100"}},
    };
    for (const Fall &fall : faelle) {
        for (const bool zurueckgenommen : {false, true}) {
            for (const QString &ziel : fall.ziele) {
                SCOPED_TRACE(std::string(fall.name) + (zurueckgenommen ? ", a key typed and taken back" : ", nothing typed")
                             + ", a click on " + ziel.toStdString());
                codesAnlegen(fall.tabelle, fall.code, fall.codes);
                TfrmRegieAE regie;
                const auto offen = positionOeffnen(regie);
                Positionsformular &form = *offen;
                ModalForms formulare;
                formulare.whenShown<ui::Form>([&](ui::Form &picker) {
                    auto *code = picker.findChild<ui::DataEdit *>(QStringLiteral("DBEdit1"));
                    auto *grid = picker.findChild<ui::DataGrid *>();
                    ASSERT_TRUE(code && grid);
                    knopf(picker, {QStringLiteral("+")})->click();
                    QApplication::processEvents();
                    if (zurueckgenommen) {
                        code->setFocus();
                        tasteDruecken(Qt::Key_K, QStringLiteral("K"));
                        tasteDruecken(Qt::Key_Backspace);
                    }
                    int zeile = -1;
                    QStringList gezeigt;
                    for (int row = 0; row < grid->rowCount(); ++row) {
                        gezeigt << grid->cellText(row, 0);
                        if (grid->cellText(row, 0) == ziel)
                            zeile = row;
                    }
                    EXPECT_GE(zeile, 0) << gezeigt.join(u',').toStdString();
                    if (zeile >= 0)
                        windowsystem::click(grid->viewport(), pointing::cellPoint(*grid, zeile, 0));
                    knopf(picker, {zeile >= 0 ? QStringLiteral("Übernehmen") : QStringLiteral("Abbrechen")})->click();
                });
                auto *ausloeser = qobject_cast<QAbstractButton *>(form.steuerelement(QString::fromLatin1(fall.knopf)));
                ASSERT_NE(ausloeser, nullptr);
                ausloeser->click();
                EXPECT_TRUE(formulare.allShown());
                form.setModalResult(ui::ModalResult::Ok);
                EXPECT_EQ(positionsFeld(fall.feld).section(u' ', -1), ziel);
                EXPECT_EQ(gespeicherteCodes(fall.tabelle, fall.code), fall.codes) << "no row added";
            }
        }
    }
}

AUSFUHR_TESTS(StammauswahlTest);

} // namespace
