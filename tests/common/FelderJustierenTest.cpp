#include "support/Abbruchwege.h"
#include "support/EnteredCell.h"
#include "support/RefusedCell.h"
#include "support/ScriptedDialogs.h"
#include "support/SpeicherAmDesktop.h"
#include "support/TempFolder.h"
#include "support/Testspeicher.h"

#include "common/belegart/Belegart.h"
#include "common/dienste/TSR_dbGrid.h"
#include "common/dienste/Tabelle_S_FelderJust.h"
#include "common/druck/TfrmFelderJustieren.h"
#include "platform/db/DataSource.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"

#include <QClipboard>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

class FelderJustierenTest : public testing::Test
{
protected:
    void SetUp() override
    {
        daten.setPath(ordner.path());
        daten.open();
        daten.createTable(Tabelle_S_FelderJust());
        daten.execute(QStringLiteral("INSERT INTO \"S_FelderJust\" (\"Name\", \"Feld3x\") VALUES ('IMO', 5)"));
        tabelle.open();
    }
    int feld3x()
    {
        return db::Query::scalar(daten, QStringLiteral("SELECT \"Feld3x\" FROM \"S_FelderJust\"")).toInt();
    }
    void tippen(int wert)
    {
        tabelle.edit();
        tabelle.fieldByName(QStringLiteral("Feld3x")).setAsInteger(wert);
    }

    TempFolder ordner;
    db::Database daten{QStringLiteral("FelderJustTest")};
    db::Table tabelle{daten, QStringLiteral("S_FelderJust")};
    db::DataSource quelle{&tabelle};
    ScriptedDialogs dialoge;
};

// A page kind as a family announces it: three fields, the second untitled.
Seitenart testformular()
{
    return {QStringLiteral("TESTFORMULAR"), {QStringLiteral("Versender"), QString(), QStringLiteral("Empfänger")}};
}

TEST_F(FelderJustierenTest, ColumnsAreTitledAfterTheFormsFields)
{
    struct Fall
    {
        int spalte;
        const char *titel;
    };
    TfrmFelderJustieren dialog(testformular(), &quelle);
    const auto spalten = dialog.DBGrid1->columns();
    ASSERT_EQ(spalten.size(), 7);
    for (const Fall &fall : {Fall{0, "Formularbezeichnung"}, Fall{1, "Versender / Spalte"}, Fall{3, " / Spalte"},
                             Fall{6, "Empfänger / Zeile"}})
        EXPECT_EQ(spalten[fall.spalte].title, QString::fromUtf8(fall.titel)) << fall.spalte;
    EXPECT_EQ(spalten[5].fieldName, "Feld3x");

    // Announced, it is found by its name; one nobody announced shows the
    // table's own fields.
    seitenartenAnmelden({testformular()});
    EXPECT_EQ(seitenartNamens(QStringLiteral("TESTFORMULAR")).justierbareFelder.size(), 3);
    TfrmFelderJustieren anderes(seitenartNamens(QStringLiteral("CMR")), &quelle);
    const auto felder = anderes.DBGrid1->columns();
    ASSERT_EQ(felder.size(), 51);
    EXPECT_EQ(felder[5].fieldName, "Feld3x");
    EXPECT_FALSE(felder[5].title.contains(QLatin1Char('/')));
}

// "Abbrechen" does not undo what was typed: every way out stores it, as OK does.
TEST_F(FelderJustierenTest, EveryCloseKeepsWhatWasTyped)
{
    int wert = 10;
    for (const abbruch::Weg weg : abbruch::alleWege) {
        SCOPED_TRACE(abbruch::wegName(weg));
        ++wert;
        {
            TfrmFelderJustieren dialog(testformular(), &quelle);
            if (!abbruch::geht(dialog, weg))
                continue;
            dialog.show();
            tippen(wert);
            abbruch::abbrechen(dialog, weg);
            EXPECT_FALSE(dialog.isVisible());
        }
        EXPECT_EQ(feld3x(), wert);
        EXPECT_EQ(tabelle.state(), db::DatasetState::Browse);
    }
    {
        TfrmFelderJustieren dialog(testformular(), &quelle);
        dialog.show();
        tippen(17);
        dialog.btnOK->click();
        EXPECT_EQ(dialog.result(), ui::ModalResult::Ok);
    }
    EXPECT_EQ(feld3x(), 17);
}

} // namespace

namespace {

// What the IMO print reads: raising field 3's column by 10 moves only that
// field, 1 mm to the right; a form without a row prints unshifted.
TEST_F(FelderJustierenTest, PrintFormsReadTheOffsetsOfTheirRow)
{
    daten.execute(QStringLiteral("UPDATE \"S_FelderJust\" SET \"Feld3x\" = 15, \"Feld25y\" = -4"));
    const QList<QPoint> imo = S_FelderJust_Versaetze(daten, QStringLiteral("IMO"));
    ASSERT_EQ(imo.size(), 25);
    EXPECT_EQ(imo[2], QPoint(15, 0));
    EXPECT_EQ(imo[24], QPoint(0, -4));
    EXPECT_EQ(imo[0], QPoint(0, 0));

    const QList<QPoint> ohne = S_FelderJust_Versaetze(daten, QStringLiteral("SHIPPERS DECLARATION"));
    ASSERT_EQ(ohne.size(), 25);
    EXPECT_EQ(ohne.count(QPoint(0, 0)), 25);
}

// The field adjustment on a desktop with a window manager and real message
// boxes: a letter in a column and a click on OK, or wherever else a click
// goes from the cell. The box says it once, the clerk is back in the cell
// with the letter, the row keeps its stored column, and Esc shows it again.
class FelderJustierenAmDesktop : public FelderJustierenTest
{
protected:
    void SetUp() override
    {
        if (!windowmanager::present())
            GTEST_SKIP() << "needs a window manager (scripts/with-window-manager.sh)";
        FelderJustierenTest::SetUp();
    }
};

TEST_F(FelderJustierenAmDesktop, ALetterInAColumnStaysInTheCellWhereverAClickGoes)
{
    const QList<CellExit> wege = QList<CellExit>{clickOnButton("a click on OK", QStringLiteral("btnOK"))} + cellExits();
    for (const CellExit &weg : wege) {
        SCOPED_TRACE(weg.name);
        TfrmFelderJustieren dialog(testformular(), &quelle);
        ASSERT_TRUE(windowmanager::showActive(dialog));
        TSR_dbGrid &grid = *dialog.DBGrid1;
        const std::optional<LeftCell> left = leaveCellBy(weg, dialog, grid, 5, QStringLiteral("x"));
        if (!left)
            continue;
        expectBackInCell(*left, weg, QStringLiteral("x"),
                         QStringLiteral("'x' ist kein gültiger Wert für das Feld 'Empfänger / Spalte'."));
        EXPECT_EQ(feld3x(), 5);
        const auto [afterEsc, saidThen] = escapeInCell(grid);
        EXPECT_EQ(afterEsc, QStringLiteral("5"));
        EXPECT_TRUE(saidThen.isEmpty()) << saidThen.join(u'|').toStdString();
        tabelle.cancel();
    }
}

// "Versender / Spalte" typed into or left as it was, then "Versender /
// Zeile" entered by the keys or a click, holding 50 (and the other way
// round): "7" typed replaces what the cell held, and OK stores 7.
TEST_F(FelderJustierenAmDesktop, AKeyTypedIntoACellEnteredReplacesItsText)
{
    typeSevenEveryWay(
        1, 2, QStringLiteral("3"), QStringLiteral("50"),
        [this] {
            daten.execute(QStringLiteral("UPDATE \"S_FelderJust\" SET \"Feld1x\" = 50, \"Feld1y\" = 50"));
            tabelle.refresh();
            auto dialog = std::make_unique<TfrmFelderJustieren>(testformular(), &quelle);
            ui::DataGrid *grid = dialog->DBGrid1;
            QAbstractButton *ok = dialog->btnOK;
            return StoringForm{std::move(dialog), grid, ok};
        },
        [this](int spalte) {
            return db::Query::scalar(daten, QStringLiteral("SELECT \"Feld1%1\" FROM \"S_FelderJust\"")
                                                .arg(spalte == 1 ? QStringLiteral("x") : QStringLiteral("y")))
                .toString();
        });
}

// A column typed into, a letter into another, then "Abbrechen" or the
// window's close button: the dialog closes at the first click, nothing
// said; the letter alone goes, the column typed is stored.
TEST_F(FelderJustierenAmDesktop, ACloseFromARefusedCellClosesAtTheFirstClick)
{
    for (const CellClose &weg : cellCloses()) {
        SCOPED_TRACE(weg.name);
        TfrmFelderJustieren dialog(testformular(), &quelle);
        ASSERT_TRUE(windowmanager::showActive(dialog));
        TSR_dbGrid &grid = *dialog.DBGrid1;
        ASSERT_TRUE(openCell(grid, 6));
        windowsystem::type(&grid, QStringLiteral("9"));
        if (!closeFromRefusedCell(weg, dialog, grid, 5, QStringLiteral("x")))
            continue;
        EXPECT_EQ(feld3x(), 5);
        EXPECT_EQ(db::Query::scalar(daten, QStringLiteral("SELECT \"Feld3y\" FROM \"S_FelderJust\"")).toInt(), 9);
        EXPECT_EQ(tabelle.state(), db::DatasetState::Browse);
        daten.execute(QStringLiteral("UPDATE \"S_FelderJust\" SET \"Feld3y\" = NULL"));
        tabelle.refresh();
    }
}

// The field adjustment on a desktop with a window manager and the German
// keyboard, on either store: the rows of CMR and IMO, their columns "50".
class FelderJustierenAufJedemSpeicherAmDesktop : public SpeicherAmDesktop
{
protected:
    void SetUp() override
    {
        SpeicherAmDesktop::SetUp();
        if (IsSkipped())
            return;
        speicher->datenbank.createTable(Tabelle_S_FelderJust());
        tabelle = std::make_unique<db::Table>(speicher->datenbank, QStringLiteral("S_FelderJust"));
        tabelle->open();
        quelle = std::make_unique<db::DataSource>(tabelle.get());
    }
    void TearDown() override
    {
        quelle.reset();
        tabelle.reset();
        SpeicherAmDesktop::TearDown();
    }

    void frisch()
    {
        tabelle->cancel();
        db::Database &daten = speicher->datenbank;
        daten.execute(QStringLiteral("DELETE FROM \"S_FelderJust\""));
        for (const char *name : {"CMR", "IMO"})
            daten.execute(QStringLiteral("INSERT INTO \"S_FelderJust\" (\"Name\", \"Feld1x\", \"Feld1y\", \"Feld3x\") "
                                         "VALUES (?, 50, 50, 50)"),
                          {QString::fromLatin1(name)});
        tabelle->refresh();
        tabelle->first();
    }
    std::unique_ptr<TfrmFelderJustieren> zeigen()
    {
        return std::make_unique<TfrmFelderJustieren>(testformular(), quelle.get());
    }
    QVariant gespeichert(const QVariantList &zeile, const QString &feld)
    {
        return gespeichertIn(QStringLiteral("S_FelderJust"), QStringLiteral("Name"), zeile, feld);
    }

    std::unique_ptr<db::Table> tabelle;
    std::unique_ptr<db::DataSource> quelle;
};

// "Versender / Spalte", then "/ Zeile", entered from the column beside it
// by the keys or a click, or onto the next row by a click (from an open
// cell or from none) or by Down, and the first key of any kind on the
// German keyboard: the cell reads what the key made of it, and "OK" stores
// it on the row entered; a dead key's "²" the column refuses is taken back.
TEST_P(FelderJustierenAufJedemSpeicherAmDesktop, AnyFirstKeyActsInACellHoweverItWasEntered)
{
    firstKeysEveryWayIn(
        1, 2, QStringLiteral("50"), germanFirstKeysForNumbers(QStringLiteral("50"), QStringLiteral("42")),
        [this] {
            frisch();
            auto dialog = zeigen();
            ui::DataGrid *grid = dialog->DBGrid1;
            QAbstractButton *ok = dialog->btnOK;
            return StoringForm{std::move(dialog), grid, ok};
        },
        [this](const QVariantList &zeile, int spalte) {
            return gespeichert(zeile, spalte == 1 ? QStringLiteral("Feld1x") : QStringLiteral("Feld1y")).toString();
        });
}

// "OK", "Abbrechen" (it stores too) and the window's close button, from
// "Versender / Spalte" of the row another workstation holds, changes
// ("Empfänger / Spalte", or "Versender / Spalte" itself before the cell
// opened, before a key opened it or while it is open), holds and then changes, or deletes, and from a
// letter the column refuses: what each close says, whether the dialog
// closes, and what the store holds then.
TEST_P(FelderJustierenAufJedemSpeicherAmDesktop, EveryStoringCloseSaysOnceWhatTheStoreRefusedAndKeepsTheText)
{
    everyStoringClose(DialogGrid{
        .store = &speicher->datenbank,
        .open = [this] { return std::unique_ptr<QWidget>(zeigen()); },
        .grid = [](QWidget &form) -> ui::DataGrid * { return static_cast<TfrmFelderJustieren &>(form).DBGrid1; },
        .column = 1,
        .text = QStringLiteral("9"),
        .refused = QStringLiteral("x"),
        .otherField = QStringLiteral("Feld3x"),
        .otherValue = 42,
        .closes = {{clickToClose("a click on \"OK\"", QStringLiteral("btnOK")), false},
                   {clickToClose("a click on \"Abbrechen\"", QStringLiteral("btnAbbrechen")), true},
                   {cellCloses().at(1), true}},
        .fresh = [this] { frisch(); },
        .stored = [this](const QVariantList &zeile, const QString &feld) { return gespeichert(zeile, feld); },
        .cellValue = 77,
    });
}

SPEICHER_TESTS(FelderJustierenAufJedemSpeicherAmDesktop);

} // namespace
