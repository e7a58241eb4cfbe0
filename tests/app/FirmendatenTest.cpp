#include "common/Programmordner.h"
#include "common/RegisterTestbasis.h"
#include "support/Eingabehilfen.h"
#include "support/EnteredCell.h"
#include "support/RefusedCell.h"
#include "support/ScriptedDialogs.h"
#include "support/SpeicherAmDesktop.h"
#include "support/TempFolder.h"
#include "support/Testspeicher.h"

#include "app/TfrmAuftr_de.h"
#include "app/Tfrmsprachen.h"
#include "app/Tfrmuebersetzungen.h"
#include "common/dienste/TSR_dbGrid.h"
#include "common/dienste/Tabelle_S_PARAME.h"
#include "common/dienste/Tabelle_S_SP.h"
#include "common/dienste/Tabelle_S_SPRACH.h"
#include "platform/db/Query.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/SpeedButton.h"

#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace {

// The data directory with the parameter record, the languages and the
// order-print captions; a program folder of its own.
class FirmendatenTest : public testing::Test
{
protected:
    void SetUp() override
    {
        daten.setPath(ordner.path());
        daten.open();
        daten.createTable(Tabelle_S_PARAME());
        daten.createTable(Tabelle_S_SPRACH());
        daten.createTable(Tabelle_S_SP());
        daten.execute(QStringLiteral("INSERT INTO \"S_PARAME\" (\"ID\", \"Kopf1\") VALUES (1, 'Kandrel GmbH')"));
        for (const char *skz : {"D", "E", "F", "P", "S"})
            daten.execute(QStringLiteral("INSERT INTO \"S_SPRACH\" VALUES (?, '')"), {QString::fromLatin1(skz)});
        for (const char *name : {"Anzahl", "Betrag", "Datum"})
            daten.execute(QStringLiteral("INSERT INTO \"S_SP\" VALUES (?, 'de', 'en', 'fr', 'pt', 'es')"),
                          {QString::fromLatin1(name)});
        parameter.open();
    }

    QVariant wert(const QString &sql) { return db::Query::scalar(daten, sql); }

    QString bildDatei(const QString &name, const char *format, QSize groesse)
    {
        QImage bild(groesse, QImage::Format_RGB32);
        bild.fill(Qt::red);
        const QString pfad = bilder.file(name);
        EXPECT_TRUE(bild.save(pfad, format));
        return pfad;
    }

    Programmordner programm;
    TempFolder ordner;
    TempFolder bilder;
    db::Database daten{QStringLiteral("FirmendatenTest")};
    db::Table parameter{daten, QStringLiteral("S_PARAME")};
    db::DataSource quelle{&parameter};
};

// The logo file the order print draws is written as soon as the stored logo
// changes, as a bitmap whatever the chosen file was.
TEST_F(FirmendatenTest, ChosenLogoIsStoredAndWrittenAsBitmapAtOnce)
{
    for (const auto &[name, format] : {std::pair{"logo.ico", "ICO"}, std::pair{"logo.bmp", "BMP"}}) {
        SCOPED_TRACE(name);
        const QString datei = bildDatei(QString::fromLatin1(name), format, QSize(32, 16));
        ScriptedDialogs dialoge;
        dialoge.answerOpenFile(datei);
        TfrmAuftr_de form(&quelle);
        EXPECT_EQ(form.Kopf[0]->text(), "Kandrel GmbH");
        form.DBImage1DblClick();
        EXPECT_EQ(form.windowTitle(), datei);
        EXPECT_EQ(parameter.state(), db::DatasetState::Browse);

        QFile gespeichert(datei);
        ASSERT_TRUE(gespeichert.open(QIODevice::ReadOnly));
        EXPECT_EQ(wert(QStringLiteral("SELECT \"Logo\" FROM \"S_PARAME\"")).toByteArray(), gespeichert.readAll());

        QFile logo(programm.datei(QStringLiteral("Logo.Bmp")));
        ASSERT_TRUE(logo.open(QIODevice::ReadOnly));
        const QByteArray inhalt = logo.readAll();
        EXPECT_TRUE(inhalt.startsWith("BM"));
        EXPECT_EQ(QImage::fromData(inhalt).size(), QSize(32, 16));
        logo.close();
        QFile::remove(logo.fileName());
        // Closing the window instead of "&Schließen" loses nothing.
        form.close();
        EXPECT_FALSE(QFile::exists(logo.fileName()));
    }
}

TEST_F(FirmendatenTest, SchliessenWritesTheStoredLogo)
{
    const QString datei = bildDatei(QStringLiteral("logo.bmp"), "BMP", QSize(8, 8));
    QFile bild(datei);
    ASSERT_TRUE(bild.open(QIODevice::ReadOnly));
    daten.execute(QStringLiteral("UPDATE \"S_PARAME\" SET \"Logo\" = ?"), {bild.readAll()});
    parameter.refresh();

    ScriptedDialogs dialoge;
    TfrmAuftr_de form(&quelle);
    form.show();
    form.mnuSchliessenClick();
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(QFile::exists(programm.datei(QStringLiteral("Logo.Bmp"))));
}

TEST_F(FirmendatenTest, AFileThatIsNoPictureIsRefused)
{
    const QString datei = bilder.file(QStringLiteral("kein.bmp"));
    QFile text(datei);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("kein Bild");
    text.close();

    ScriptedDialogs dialoge;
    dialoge.answerOpenFile(datei).answerMessage(QStringLiteral("kein lesbares Bild"), ui::ModalResult::Ok);
    TfrmAuftr_de form(&quelle);
    form.DBImage1DblClick();
    EXPECT_TRUE(wert(QStringLiteral("SELECT \"Logo\" FROM \"S_PARAME\"")).isNull());
    EXPECT_FALSE(QFile::exists(programm.datei(QStringLiteral("Logo.Bmp"))));
}

TEST_F(FirmendatenTest, LanguagesOkStoresTheNamesAndFillsTheLanguageTable)
{
    db::Table sprachen(daten, QStringLiteral("S_SPRACH"));
    sprachen.open();
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        wennModal([&](QWidget *fenster) {
            auto *dialog = qobject_cast<Tfrmsprachen *>(fenster);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->windowTitle(), "Parameter - Sprachen");
            EXPECT_EQ(dialog->Labels[3]->text(), "Sprache 4");
            parameter.edit();
            parameter.fieldByName(QStringLiteral("Sprache4")).setAsString(QStringLiteral("Portugiesisch"));
            (ok ? dialog->SpeedButton1 : dialog->SpeedButton2)->click();
        });
        EXPECT_EQ(Tfrmsprachen::SprachenBearbeiten(parameter, quelle, sprachen), ok);
        EXPECT_EQ(parameter.state(), db::DatasetState::Browse);
        EXPECT_EQ(wert(QStringLiteral("SELECT \"Sprache4\" FROM \"S_PARAME\"")).toString(),
                  ok ? QStringLiteral("Portugiesisch") : QString());
        EXPECT_EQ(wert(QStringLiteral("SELECT \"Sprache\" FROM \"S_SPRACH\" WHERE \"Skz\" = 'P'")).toString(),
                  ok ? QStringLiteral("Portugiesisch") : QString());
    }
}

// The boxes of the company data stand under their group's title and have
// no caption of their own, the languages' stand beside their labels: a
// paste too long for one names it by its line in the header or footer, or
// by its label, and the box and the store keep what they held.
TEST_F(FirmendatenTest, EveryBoxNamesItselfInWhatItRefuses)
{
    struct Fall
    {
        int box;
        const char *name;
        int zeichen;
    };
    TfrmAuftr_de firma(&quelle);
    eingabeZeigen(firma);
    for (const Fall &fall : {Fall{0, "Zeile 1 (Kopfzeile)", 70}, Fall{3, "Zeile 4 (Kopfzeile)", 100}}) {
        SCOPED_TRACE(fall.name);
        zuLangesEinfuegenVerweigert(firma.Kopf[fall.box], QString::fromUtf8(fall.name), fall.zeichen);
    }
    for (const Fall &fall : {Fall{0, "Zeile 1, Spalte 1 (Fußzeile)", 33}, Fall{6, "Zeile 2, Spalte 3 (Fußzeile)", 33},
                             Fall{15, "Zeile 4, Spalte 4 (Fußzeile)", 33}}) {
        SCOPED_TRACE(fall.name);
        zuLangesEinfuegenVerweigert(firma.Fuss[fall.box], QString::fromUtf8(fall.name), fall.zeichen);
    }
    firma.close();
    {
        Tfrmsprachen sprachen(&quelle);
        eingabeZeigen(sprachen);
        zuLangesEinfuegenVerweigert(sprachen.Edits[3], QStringLiteral("Sprache 4"), 15);
        sprachen.close();
    }
    parameter.checkBrowseMode();
    EXPECT_EQ(wert(QStringLiteral("SELECT \"Kopf1\" FROM \"S_PARAME\"")).toString(), QStringLiteral("Kandrel GmbH"));
    EXPECT_TRUE(wert(QStringLiteral("SELECT \"Sprache4\" FROM \"S_PARAME\"")).toString().isEmpty());
}

TEST_F(FirmendatenTest, TranslationsEditOnlyExistingRows)
{
    ScriptedDialogs dialoge;
    {
        Tfrmuebersetzungen form(daten);
        QStringList titel;
        for (const ui::GridColumn &spalte : form.DBGrid1->columns())
            titel << spalte.title;
        EXPECT_EQ(titel, QStringList({"Bezeichnung", "Deutsch", "Englisch", "Französisch", "Portugisisch", "Spanisch"}));

        form.resize(584, 543);
        form.show();
        form.Table1->last();
        QKeyEvent runter(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(form.DBGrid1, &runter);
        EXPECT_THROW(form.Table1->append(), db::Abort);
        EXPECT_EQ(form.Table1->state(), db::DatasetState::Browse);
        EXPECT_EQ(wert(QStringLiteral("SELECT COUNT(*) FROM \"S_SP\"")).toInt(), 3);

        form.Table1->first();
        form.Table1->edit();
        form.Table1->fieldByName(QStringLiteral("f")).setAsString(QStringLiteral("quantidade"));
        form.btnAbbruch->click();
    }
    EXPECT_EQ(wert(QStringLiteral("SELECT \"f\" FROM \"S_SP\" WHERE \"Bezeichnung\" = 'Anzahl'")).toString(), "pt");

    Tfrmuebersetzungen form(daten);
    form.Table1->edit();
    form.Table1->fieldByName(QStringLiteral("f")).setAsString(QStringLiteral("quantidade"));
    form.btnOK->click();
    EXPECT_EQ(form.result(), ui::ModalResult::Ok);
    EXPECT_EQ(wert(QStringLiteral("SELECT \"f\" FROM \"S_SP\" WHERE \"Bezeichnung\" = 'Anzahl'")).toString(),
              "quantidade");
    EXPECT_EQ(S_SP_Spalte(QStringLiteral("p")), "f");
    EXPECT_EQ(S_SP_Spalte(QStringLiteral("S")), "s");
    EXPECT_EQ(S_SP_Spalte(QStringLiteral("X")), "");
}

// Tab runs from the caption's name through the five languages, each
// scrolled into sight, before it goes on to "OK"; the grid scrolled with the
// arrow keys to "Spanisch" shows on screen what it paints afresh (no focus
// lines left behind across the cells). The picture goes to RAZAZU_SCREENS_DIR when
// that is set.
TEST_F(FirmendatenTest, TabReachesEveryLanguageOfTheTranslations)
{
    ScriptedDialogs dialoge;
    Tfrmuebersetzungen form(daten);
    form.resize(584, 543);
    form.show();
    QApplication::setActiveWindow(&form);
    QApplication::processEvents();
    ui::DataGrid &grid = *form.DBGrid1;
    grid.setFocus(Qt::TabFocusReason);
    grid.setCurrentIndex(grid.model()->index(grid.currentRecordRow(), 0));
    QApplication::processEvents();
    QStringList erreicht;
    for (int schritt = 0; schritt < 6 && QApplication::focusWidget() == &grid; ++schritt) {
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(&grid, &tab);
        QApplication::processEvents();
        if (QApplication::focusWidget() != &grid)
            break;
        erreicht << grid.model()->headerData(grid.currentIndex().column(), Qt::Horizontal).toString();
        EXPECT_TRUE(grid.viewport()->rect().contains(grid.visualRect(grid.currentIndex()))) << erreicht.last().toStdString();
    }
    EXPECT_EQ(erreicht, QStringList({"Deutsch", "Englisch", "Französisch", "Portugisisch", "Spanisch"}));
    EXPECT_EQ(QApplication::focusWidget(), form.btnOK);

    // The arrow keys to the last language, the grid keeping the focus.
    grid.setFocus(Qt::BacktabFocusReason);
    grid.setCurrentIndex(grid.model()->index(grid.currentRecordRow(), 0));
    QApplication::processEvents();
    for (int spalte = 1; spalte < grid.model()->columnCount(); ++spalte) {
        QKeyEvent rechts(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
        QApplication::sendEvent(&grid, &rechts);
        QApplication::processEvents();
    }
    ASSERT_GT(grid.horizontalScrollBar()->value(), 0);
    const QRect sicht(grid.viewport()->mapTo(&form, QPoint(0, 0)), grid.viewport()->size());
    const QImage bildschirm =
        form.screen()->grabWindow(form.winId(), sicht.x(), sicht.y(), sicht.width(), sicht.height()).toImage();
    EXPECT_TRUE(bildschirm.convertToFormat(QImage::Format_RGB32)
                == grid.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32));
    if (const QString ordner = qEnvironmentVariable("RAZAZU_SCREENS_DIR"); !ordner.isEmpty())
        form.screen()->grabWindow(form.winId()).save(ordner + QStringLiteral("/Uebersetzungen_Spanisch.png"));
    form.btnAbbruch->click();
}

// In the form's 584 pixels the last languages lie beyond the grid's width:
// moving to them with the keys scrolls them into sight, and their editor
// opens where the clerk sees it.
TEST_F(FirmendatenTest, TranslationsShowTheLanguageEdited)
{
    Tfrmuebersetzungen form(daten);
    form.resize(584, 543);
    form.show();
    QApplication::processEvents();
    ui::DataGrid &grid = *form.DBGrid1;
    grid.setFocus();
    const QRect sichtbar = grid.viewport()->rect();
    for (int spalte = 1; spalte < grid.model()->columnCount(); ++spalte) {
        QKeyEvent rechts(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
        QApplication::sendEvent(&grid, &rechts);
        ASSERT_EQ(grid.currentIndex().column(), spalte);
        SCOPED_TRACE(grid.model()->headerData(spalte, Qt::Horizontal).toString().toStdString());
        EXPECT_TRUE(sichtbar.contains(grid.visualRect(grid.currentIndex())));
        QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
        QApplication::sendEvent(&grid, &f2);
        QLineEdit *editor = nullptr;
        for (QLineEdit *offen : grid.viewport()->findChildren<QLineEdit *>()) {
            if (offen->isVisible())
                editor = offen;
        }
        ASSERT_NE(editor, nullptr);
        EXPECT_TRUE(sichtbar.contains(editor->geometry()));
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(editor, &escape);
        QApplication::processEvents();
    }
    form.btnAbbruch->click();
}

// The translations on a desktop with a window manager: a translation typed
// into a cell, and the window made smaller or larger. The clerk is still in
// the cell with what he typed, nothing said or stored; a click on "OK" then
// stores it.
class FirmendatenAmDesktop : public FirmendatenTest
{
protected:
    void SetUp() override
    {
        if (!windowmanager::present())
            GTEST_SKIP() << "needs a window manager (scripts/with-window-manager.sh)";
        FirmendatenTest::SetUp();
        // More captions than the grid shows.
        for (int i = 1; i <= 40; ++i)
            daten.execute(QStringLiteral("INSERT INTO \"S_SP\" VALUES (?, 'de', 'en', 'fr', 'pt', 'es')"),
                          {QStringLiteral("Zeile%1").arg(i, 2, 10, QLatin1Char('0'))});
    }

    // The translations, German and English of every caption "50".
    StoringForm uebersetzungenMit50()
    {
        daten.execute(QStringLiteral("UPDATE \"S_SP\" SET \"d\" = '50', \"e\" = '50'"));
        auto form = std::make_unique<Tfrmuebersetzungen>(daten);
        ui::DataGrid *grid = form->DBGrid1;
        QAbstractButton *ok = form->btnOK;
        return StoringForm{std::move(form), grid, ok};
    }

    // The stored translation of "Anzahl" in that column (German or English).
    QString anzahlIn(int spalte)
    {
        return wert(QStringLiteral("SELECT \"%1\" FROM \"S_SP\" WHERE \"Bezeichnung\" = 'Anzahl'")
                        .arg(spalte == 2 ? QStringLiteral("d") : QStringLiteral("e")))
            .toString();
    }
};

TEST_F(FirmendatenAmDesktop, ATranslationTypedIntoACellLivesThroughAResize)
{
    for (const CellExit &weg : cellExits()) {
        if (weg.leaves)
            continue;
        SCOPED_TRACE(weg.name);
        Tfrmuebersetzungen form(daten);
        ASSERT_TRUE(windowmanager::showActive(form));
        TSR_dbGrid &grid = *form.DBGrid1;
        form.Table1->first();
        form.Table1->moveBy(2);
        QApplication::processEvents();
        ASSERT_TRUE(openCell(grid, 4));
        const std::function<void()> gehen = weg.find(form, grid);
        ASSERT_TRUE(gehen);
        windowsystem::type(&grid, QStringLiteral("tres"));
        const LeftCell left = leaveRefusedCell(form, grid, gehen, false);
        EXPECT_TRUE(left.settled);
        EXPECT_TRUE(left.messages.isEmpty()) << left.messages.join(u'|').toStdString();
        EXPECT_TRUE(left.editorOpen);
        EXPECT_EQ(left.cellText, QStringLiteral("tres")) << "the focus is in " << left.focus.toStdString();
        EXPECT_EQ(form.Table1->fieldByName(QStringLiteral("Bezeichnung")).asString(), QStringLiteral("Datum"));
        EXPECT_EQ(wert(QStringLiteral("SELECT COUNT(*) FROM \"S_SP\" WHERE \"f\" = 'tres'")).toInt(), 0);
        EchteMeldungen boxes;
        ASSERT_TRUE(windowmanager::click(*form.btnOK, form.btnOK->rect().center()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !form.isVisible(); }, 10000));
        EXPECT_TRUE(boxes.texte.isEmpty()) << boxes.texte.join(u'|').toStdString();
        EXPECT_EQ(wert(QStringLiteral("SELECT \"Bezeichnung\" FROM \"S_SP\" WHERE \"f\" = 'tres'")).toString(),
                  QStringLiteral("Datum"));
        daten.execute(QStringLiteral("UPDATE \"S_SP\" SET \"f\" = 'pt'"));
    }
}

// A translation typed into a cell or the cell left as it was, then the
// next language entered by the keys or a click, holding "50" (and the other
// way round): "7" typed replaces what the cell held, and OK stores it.
TEST_F(FirmendatenAmDesktop, AKeyTypedIntoACellEnteredReplacesItsText)
{
    typeSevenEveryWay(
        2, 3, QStringLiteral("W"), QStringLiteral("50"),
        [this] { return uebersetzungenMit50(); }, [this](int spalte) { return anzahlIn(spalte); });
}

// The first key of any kind on the German keyboard (a dead key and its
// letter, Backspace, Delete, Ctrl+V) into the next language entered by the
// keys or a click, holding "50" (and the other way round): the cell reads
// what the key made of it, and OK stores that.
TEST_F(FirmendatenAmDesktop, AnyFirstKeyActsInACellEnteredByTheKeysOrAClick)
{
    firstKeyEveryWay(
        2, 3, QString(), QStringLiteral("50"), germanFirstKeys(QStringLiteral("50"), QStringLiteral("Öl")),
        [this] { return uebersetzungenMit50(); }, [this](int spalte) { return anzahlIn(spalte); });
}

// The translations on a desktop with a window manager and the German
// keyboard, on either store: 43 captions, every translation "50".
class UebersetzungenAmDesktop : public SpeicherAmDesktop
{
protected:
    void SetUp() override
    {
        SpeicherAmDesktop::SetUp();
        if (IsSkipped())
            return;
        speicher->datenbank.createTable(Tabelle_S_SP());
    }

    void frisch()
    {
        db::Database &daten = speicher->datenbank;
        db::Transaction schreiben(daten);
        daten.execute(QStringLiteral("DELETE FROM \"S_SP\""));
        QStringList namen = {QStringLiteral("Anzahl"), QStringLiteral("Betrag"), QStringLiteral("Datum")};
        for (int i = 1; i <= 40; ++i)
            namen << QStringLiteral("Zeile%1").arg(i, 2, 10, QLatin1Char('0'));
        for (const QString &name : namen)
            daten.execute(QStringLiteral("INSERT INTO \"S_SP\" VALUES (?, '50', '50', '50', '50', '50')"), {name});
        schreiben.commit();
    }
    StoringForm zeigen()
    {
        auto form = std::make_unique<Tfrmuebersetzungen>(speicher->datenbank);
        ui::DataGrid *grid = form->DBGrid1;
        QAbstractButton *ok = form->btnOK;
        return StoringForm{std::move(form), grid, ok};
    }
    // The stored translation of a caption in that field.
    QVariant gespeichert(const QVariantList &zeile, const QString &feld)
    {
        return gespeichertIn(QStringLiteral("S_SP"), QStringLiteral("Bezeichnung"), zeile, feld);
    }
};

// English, then French, entered from the language beside it by the keys or
// a click, or onto the next caption by a click (from an open cell or from
// none) or by Down, and the first key of any kind on the German keyboard:
// the cell reads what the key made of it, and "OK" stores that on the
// caption entered.
TEST_P(UebersetzungenAmDesktop, AnyFirstKeyActsInACellHoweverItWasEntered)
{
    firstKeysEveryWayIn(
        2, 3, QStringLiteral("50"), germanFirstKeys(QStringLiteral("50"), QStringLiteral("Öl")),
        [this] {
            frisch();
            return zeigen();
        },
        [this](const QVariantList &zeile, int spalte) {
            return gespeichert(zeile, spalte == 2 ? QStringLiteral("d") : QStringLiteral("e")).toString();
        });
}

// "OK", the close that stores ("Abbruch" and the window's button take
// nothing), from the English of a caption that another workstation holds,
// changes (its Portuguese, or the English itself before the cell opened,
// before a key opened it or while it is open), holds and then changes, or deletes: told once why
// where the store refused (the English stored now named), the form open
// with the text in its cell; the next "OK" stores it beside the other's
// change or over the English the clerk was shown, or (the caption gone)
// closes, the text with it. No language refuses a text.
TEST_P(UebersetzungenAmDesktop, EveryStoringCloseSaysOnceWhatTheStoreRefusedAndKeepsTheText)
{
    everyStoringClose(DialogGrid{
        .store = &speicher->datenbank,
        .open = [this] { return std::move(zeigen().form); },
        .grid = [](QWidget &form) -> ui::DataGrid * { return static_cast<Tfrmuebersetzungen &>(form).DBGrid1; },
        .column = 2,
        .text = QStringLiteral("seven"),
        .refused = {},
        .otherField = QStringLiteral("f"),
        .otherValue = QStringLiteral("sete"),
        .closes = {{clickToClose("a click on \"OK\"", QStringLiteral("btnOK")), false}},
        .fresh = [this] { frisch(); },
        .stored = [this](const QVariantList &zeile, const QString &feld) { return gespeichert(zeile, feld); },
        .cellValue = QStringLiteral("Rechnung B"),
    });
}

SPEICHER_TESTS(UebersetzungenAmDesktop);

} // namespace
