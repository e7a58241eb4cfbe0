#include "RegisterTestbasis.h"
#include "support/EnteredCell.h"
#include "support/RecordingWeitergabe.h"
#include "support/RecordingDialogs.h"
#include "support/RefusedCell.h"
#include "support/TabellenGehalten.h"
#include "support/ScriptedDialogs.h"
#include "support/SpeicherAmDesktop.h"
#include "support/TempFolder.h"
#include "support/Testspeicher.h"

#include "common/druck/Druckeinstellungen.h"
#include "common/dienste/Tabelle_S_BENUTZ.h"
#include "common/dienste/Tabelle_S_FelderJust.h"
#include "common/dienste/Tabelle_S_PARAME.h"
#include "common/dienste/TSR_dbGrid.h"
#include "common/druck/TfrmDrucker.h"
#include "common/druck/TfrmFelderJustieren.h"
#include "platform/db/DataSource.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "platform/print/PrintJob.h"
#include "platform/print/RecordingBackend.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/StatusBar.h"

#include <QAction>
#include <QClipboard>
#include <QMenu>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

Belegart::Druck seiten(const QStringList &namen)
{
    Belegart::Druck druck;
    for (const QString &name : namen)
        druck.seitenarten << Seitenart{name};
    return druck;
}

// Three installed printers, Laser the default.
print::PrinterList dreiDrucker()
{
    return print::PrinterList{{QStringLiteral("Laser"), QStringLiteral("Nadel"), QStringLiteral("Farbe")},
                              QStringLiteral("Laser")};
}

// Three installed printers; the print settings of one user and the data
// directory in temporary folders.
class DruckeinstellungenTest : public testing::Test
{
protected:
    void SetUp() override
    {
        vorherigeListe = setDruckerListeQuelle(dreiDrucker);
        vorherigerAnschluss = setDruckerAnschluss([this](const QString &drucker) {
            benutzteDrucker << drucker;
            return std::make_unique<RecordingWeitergabe>(aufnahme);
        });
        benutzer.setPath(benutzerOrdner.path());
        benutzer.open();
        benutzer.createTable(Tabelle_S_BENUTZ());
        daten.setPath(datenOrdner.path());
        daten.open();
        daten.createTable(Tabelle_S_FelderJust());
    }
    void TearDown() override
    {
        setDruckerListeQuelle(vorherigeListe);
        setDruckerAnschluss(vorherigerAnschluss);
    }

    void zeile(const QString &name, const QString &drucker, int spalte = 0, int zeile = 0, int kopien = 1)
    {
        benutzer.execute(QStringLiteral("INSERT INTO \"S_BENUTZ\" VALUES (?, ?, ?, ?, ?)"),
                         {name, drucker.isNull() ? QVariant() : QVariant(drucker), spalte, zeile, kopien});
    }
    // The data directory the print forms reach through the main database;
    // the test closes it again.
    db::Database &hauptdatenbank()
    {
        db::Database &haupt = db::Database::alias(QStringLiteral("Z_Tavero"));
        haupt.setPath(datenOrdner.path());
        haupt.open();
        haupt.createTable(Tabelle_S_FelderJust());
        return haupt;
    }
    // The main database with the parameter record, the Intrastat lines 5
    // (0.1 mm) apart.
    db::Database &mitParameter()
    {
        db::Database &haupt = hauptdatenbank();
        haupt.createTable(Tabelle_S_PARAME());
        haupt.execute(QStringLiteral("INSERT INTO \"S_PARAME\" (\"ID\", \"Inta\") VALUES (1, 5)"));
        return haupt;
    }
    // The Intrastat print, which edits that distance with its page kinds.
    static Belegart::Druck intrastatDruck()
    {
        Belegart::Druck intrastat = seiten({QStringLiteral("INTRASTAT - VERSAND")});
        intrastat.positionsabstand = {QStringLiteral("Inta"), QStringLiteral("Abstand der Intrastat-Positionen: ")};
        return intrastat;
    }
    QString gespeichert(const QString &name)
    {
        return db::Query::scalar(benutzer, QStringLiteral("SELECT \"schnittst\" FROM \"S_BENUTZ\" WHERE \"name\" = ?"),
                                 {name})
            .toString();
    }

    DruckerListeQuelle vorherigeListe;
    DruckerAnschluss vorherigerAnschluss;
    print::RecordingBackend aufnahme;
    QStringList benutzteDrucker;
    TempFolder benutzerOrdner;
    TempFolder datenOrdner;
    db::Database benutzer{QStringLiteral("DruckTestBenutzer")};
    db::Database daten{QStringLiteral("DruckTestDaten")};
};

// No printer chosen: an empty entry, the old "-1" and "LPT1", a printer
// that is no longer installed, or no row at all.
TEST_F(DruckeinstellungenTest, WithoutAPrinterTheClerkIsAskedAndTheChoiceStored)
{
    const QList<QVariant> eintraege = {QString(), QStringLiteral("-1"), QStringLiteral("lpt1"),
                                       QStringLiteral("Alter Drucker"), QStringLiteral("2"), QVariant()};
    for (const QVariant &eintrag : eintraege) {
        SCOPED_TRACE(eintrag.isValid() ? eintrag.toString().toStdString() : std::string("keine Zeile"));
        benutzer.execute(QStringLiteral("DELETE FROM \"S_BENUTZ\""));
        if (eintrag.isValid())
            zeile(QStringLiteral("CMR"), eintrag.toString());
        ScriptedDialogs dialoge;
        dialoge.answerMessage(QStringLiteral("Es wurde kein Drucker ausgewählt!"), ui::ModalResult::Ok)
            .answerPrinterSetup(QStringLiteral("Nadel"));
        Druckeinstellungen einstellungen(seiten({QStringLiteral("CMR")}), benutzer);
        EXPECT_TRUE(einstellungen.oeffnen());
        EXPECT_EQ(gespeichert(QStringLiteral("CMR")), "Nadel");
        EXPECT_EQ(einstellungen.statusText(), "Drucker: Nadel");
    }
}

TEST_F(DruckeinstellungenTest, AnInstalledPrinterIsTakenWithoutAQuestion)
{
    zeile(QStringLiteral("CMR"), QStringLiteral("nadel"), 10, 20, 2);
    ScriptedDialogs dialoge;
    Druckeinstellungen einstellungen(seiten({QStringLiteral("CMR")}), benutzer);
    EXPECT_TRUE(einstellungen.oeffnen());
    EXPECT_EQ(einstellungen.statusText(), "Drucker: Nadel");
    const SeitenEinstellung seite = einstellungen.einstellung();
    EXPECT_EQ(seite.spalte, 10);
    EXPECT_EQ(seite.zeile, 20);
    EXPECT_EQ(seite.kopien, 2);
    EXPECT_TRUE(dialoge.shown().empty());
}

TEST_F(DruckeinstellungenTest, CancellingTheSetUpKeepsTheDefaultPrinter)
{
    zeile(QStringLiteral("CMR"), QStringLiteral("-1"));
    ScriptedDialogs dialoge;
    dialoge.answerMessage(QStringLiteral("Es wurde kein Drucker ausgewählt!"), ui::ModalResult::Ok)
        .answerPrinterSetup(std::nullopt);
    Druckeinstellungen einstellungen(seiten({QStringLiteral("CMR")}), benutzer);
    EXPECT_TRUE(einstellungen.oeffnen());
    EXPECT_EQ(gespeichert(QStringLiteral("CMR")), "Laser");
}

TEST_F(DruckeinstellungenTest, PrintsEachCopyAsAJobShiftedByTheOffsets)
{
    zeile(QStringLiteral("CMR"), QStringLiteral("Farbe"), 10, 10, 2);
    zeile(QStringLiteral("CMR - RÜCKSEITE"), QStringLiteral("Farbe"), 0, 0, 0);
    ScriptedDialogs dialoge;
    Druckeinstellungen einstellungen(seiten({QStringLiteral("CMR"), QStringLiteral("CMR - RÜCKSEITE")}), benutzer);
    ASSERT_TRUE(einstellungen.oeffnen());

    const int kopien = einstellungen.drucken(QStringLiteral("CMR"), QStringLiteral("CMR 4711"), [](print::PrintJob &job) {
        job.canvas().textOut(500, 300, QStringLiteral("Absender"));
    });
    EXPECT_EQ(kopien, 2);
    ASSERT_EQ(aufnahme.jobs().size(), 2);
    for (const auto &job : aufnahme.jobs()) {
        EXPECT_EQ(job.title, "Razazu / Versand: CMR 4711");
        EXPECT_TRUE(job.ended);
    }
    EXPECT_EQ(benutzteDrucker, QStringList({"Farbe", "Farbe"}));
    const auto text = aufnahme.findText(QStringLiteral("Absender"));
    ASSERT_TRUE(text);
    // A larger spalte moves the print left, a larger zeile down: 1 mm each.
    EXPECT_EQ(text->device, QPoint(490, 310));

    EXPECT_EQ(einstellungen.drucken(QStringLiteral("CMR - RÜCKSEITE"), QStringLiteral("CMR 4711"),
                                    [](print::PrintJob &) { FAIL() << "0 copies print nothing"; }),
              0);
    EXPECT_EQ(aufnahme.jobs().size(), 2);
}

TEST_F(DruckeinstellungenTest, APrinterThatVanishedIsAskedForAgainAtPrintTime)
{
    zeile(QStringLiteral("CMR"), QStringLiteral("Nadel"));
    Druckeinstellungen einstellungen(seiten({QStringLiteral("CMR")}), benutzer);
    ASSERT_TRUE(einstellungen.oeffnen());
    benutzer.execute(QStringLiteral("UPDATE \"S_BENUTZ\" SET \"schnittst\" = 'Weg'"));
    einstellungen.tabelle().refresh();

    ScriptedDialogs dialoge;
    dialoge.answerMessage(QStringLiteral("Es wurde kein Drucker ausgewählt!"), ui::ModalResult::Ok)
        .answerPrinterSetup(QStringLiteral("Farbe"));
    EXPECT_EQ(einstellungen.drucken(QStringLiteral("CMR"), QStringLiteral("CMR 1"), [](print::PrintJob &) {}), 1);
    EXPECT_EQ(benutzteDrucker, QStringList({"Farbe"}));
}

TEST_F(DruckeinstellungenTest, EditorShowsEachRowsPrinter)
{
    const print::PrinterList drucker{{QStringLiteral("Laser"), QStringLiteral("Nadel")}, QStringLiteral("Laser")};
    struct Fall
    {
        const char *gespeichert;
        const char *text;
    };
    for (const Fall &fall : {Fall{"-1", "Kein Drucker zugeordnet"}, Fall{"", "Kein Drucker zugeordnet"},
                             Fall{"LPT1", "Kein Drucker zugeordnet"}, Fall{"nadel", "Nadel"},
                             Fall{"Weg", "Druckerzuordnung fehlerhaft!"}, Fall{"2", "Druckerzuordnung fehlerhaft!"}}) {
        SCOPED_TRACE(fall.gespeichert);
        EXPECT_EQ(TfrmDrucker::druckerText(QString::fromUtf8(fall.gespeichert), drucker), QString::fromUtf8(fall.text));
    }
}

TEST_F(DruckeinstellungenTest, EditorCountsTheRowsOfItsPageKinds)
{
    zeile(QStringLiteral("CMR"), QStringLiteral("Nadel"));
    zeile(QStringLiteral("CMR2"), QStringLiteral("Weg"));
    zeile(QStringLiteral("Cmr3"), QStringLiteral("LPT1"));
    zeile(QStringLiteral("IMO"), QStringLiteral("Laser"));
    zeile(QStringLiteral("EUR1"), QStringLiteral("Fort"));

    struct Fall
    {
        const char *praefix;
        const char *texte[3];
    };
    const Fall faelle[] = {
        {"CMR*",
         {" 1 Drucker zugeordnet", " 1 Drucker nicht zugeordnet", " 1 Druckerzuordnung Falsch!"}},
        {"",
         {" 2 Drucker zugeordnet", " 1 Drucker nicht zugeordnet", " 2 Druckerzuordnungen Falsch!"}},
        {"IMO",
         {" 1 Drucker zugeordnet", " 0 Drucker nicht zugeordnet", " 0 Druckerzuordnungen Falsch!"}},
    };
    ScriptedDialogs dialoge;
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.praefix);
        TfrmDrucker editor(benutzer, daten);
        editor.nurSeitenarten(QString::fromUtf8(fall.praefix));
        editor.show();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(editor.StatusBar1->panelText(i), QString::fromUtf8(fall.texte[i]));
        editor.BitBtn1->click();
    }
    // Opening the editor stored the old "LPT1" as no printer.
    EXPECT_EQ(gespeichert(QStringLiteral("Cmr3")), "-1");
}

TEST_F(DruckeinstellungenTest, EditorDoubleClickAssignsAPrinter)
{
    zeile(QStringLiteral("CMR"), QStringLiteral("-1"));
    ScriptedDialogs dialoge;
    TfrmDrucker editor(benutzer, daten);
    editor.show();
    dialoge.answerPrinterSetup(QStringLiteral("Nadel")).answerPrinterSetup(std::nullopt);
    editor.druckerZuordnen();
    EXPECT_EQ(gespeichert(QStringLiteral("CMR")), "Nadel");
    EXPECT_EQ(editor.StatusBar1->panelText(0), " 1 Drucker zugeordnet");
    editor.druckerZuordnen();
    EXPECT_EQ(gespeichert(QStringLiteral("CMR")), "Nadel") << "cancelling changes nothing";
}

TEST_F(DruckeinstellungenTest, FieldAdjustmentOnlyForFormsThatHaveIt)
{
    zeile(QStringLiteral("CMR"), QStringLiteral("-1"));
    zeile(QStringLiteral("IMO"), QStringLiteral("-1"));
    daten.execute(QStringLiteral("INSERT INTO \"S_FelderJust\" (\"Name\") VALUES ('IMO')"));
    ScriptedDialogs dialoge;
    TfrmDrucker editor(benutzer, daten);
    editor.show();
    editor.Table1->findKey({QStringLiteral("CMR")});
    EXPECT_FALSE(editor.btnFelderJustieren->isVisible());
    editor.Table1->findKey({QStringLiteral("IMO")});
    EXPECT_TRUE(editor.btnFelderJustieren->isVisible());

    int spalten = 0;
    int zeilen = 0;
    wennModal([&](QWidget *fenster) {
        if (auto *dialog = qobject_cast<TfrmFelderJustieren *>(fenster)) {
            spalten = int(dialog->DBGrid1->columns().size());
            zeilen = editor.Table2->recordCount();
        }
        fenster->close();
    });
    editor.btnFelderJustieren->click();
    EXPECT_EQ(spalten, 51) << "titled for the IMO";
    EXPECT_EQ(zeilen, 1) << "only the IMO row";
    EXPECT_FALSE(editor.Table2->filtered());
}

// The Intrastat print's "... parameter einstellen" also edits the distance
// of the Intrastat lines in the parameter record: kept with OK only.
TEST_F(DruckeinstellungenTest, IntrastatLineDistanceIsKeptWithOkOnly)
{
    zeile(QStringLiteral("INTRASTAT - VERSAND"), QStringLiteral("Laser"));
    zeile(QStringLiteral("CMR"), QStringLiteral("Laser"));
    db::Database &haupt = mitParameter();
    {
        db::Table parameter(haupt, QStringLiteral("S_PARAME"));
        db::DataSource quelle(&parameter);
        parameter.open();
        Druckeinstellungen einstellungen(intrastatDruck(), benutzer, &quelle);
        ScriptedDialogs dialoge;
        struct Fall
        {
            const char *name;
            bool ok;
            bool verweigert;   // "8x" typed into the distance, refused
            int erwartet;
        };
        for (const Fall &fall : {Fall{"closed", false, false, 5}, Fall{"closed on a refused distance", false, true, 5},
                                 Fall{"OK", true, false, 8}}) {
            SCOPED_TRACE(fall.name);
            const bool ok = fall.ok;
            const int erwartet = fall.erwartet;
            bool offen = true;
            wennModal([&, ok](QWidget *fenster) {
                auto *editor = qobject_cast<TfrmDrucker *>(fenster);
                if (!editor) {
                    ADD_FAILURE() << "no print-settings editor";
                    fenster->close();
                    return;
                }
                EXPECT_TRUE(editor->DBEdit1->isVisibleTo(editor));
                EXPECT_EQ(editor->Label1->text(), "Abstand der Intrastat-Positionen: ");
                EXPECT_EQ(editor->height(), 260);
                EXPECT_EQ(editor->DBEdit1->text(), "5") << "the distance as stored";
                EXPECT_EQ(parameter.state(), db::DatasetState::Browse) << "the parameter record stays free";
                EXPECT_EQ(editor->Table1->recordCount(), 1) << "only the Intrastat page kinds";
                if (fall.verweigert) {
                    // Closing drops the refused text alone, at once and without a word.
                    editor->DBEdit1->setFocus();
                    editor->DBEdit1->selectAll();
                    windowsystem::type(editor->DBEdit1, QStringLiteral("8x"));
                    EXPECT_TRUE(editor->DBEdit1->hasPendingInput());
                } else if (db::Field *abstand = editor->DBEdit1->field()) {
                    abstand->setAsInteger(8);
                } else {
                    ADD_FAILURE() << "the line distance is not bound";
                }
                if (ok)
                    editor->BitBtn1->click();
                else
                    editor->close();
                offen = editor->isVisible();
                if (offen)
                    static_cast<QDialog *>(editor)->reject();
            });
            einstellungen.parameterEinstellen(QStringLiteral("INTRASTAT"));
            EXPECT_FALSE(offen) << "the editor keeps the clerk";
            EXPECT_EQ(parameter.state(), db::DatasetState::Browse);
            EXPECT_EQ(db::Query::scalar(haupt, QStringLiteral("SELECT \"Inta\" FROM \"S_PARAME\"")).toInt(), erwartet);
        }

        // Another family's print leaves the parameter record alone.
        Druckeinstellungen cmr(seiten({QStringLiteral("CMR")}), benutzer, &quelle);
        wennModal([&](QWidget *fenster) {
            if (auto *editor = qobject_cast<TfrmDrucker *>(fenster)) {
                EXPECT_FALSE(editor->DBEdit1->isVisibleTo(editor));
                EXPECT_EQ(parameter.state(), db::DatasetState::Browse);
            }
            fenster->close();
        });
        cmr.parameterEinstellen(QStringLiteral("CMR"));
    }
    haupt.close();
}

// The distance edited while another workstation works on the parameter
// record: a distance it stored meanwhile stays when the clerk left his; one
// he typed while it holds the table is said once, stays in the editor, and
// is stored by "OK" once the other lets go.
TEST_F(DruckeinstellungenTest, IntrastatLineDistanceWritesBackOnlyWhatTheClerkChanged)
{
    zeile(QStringLiteral("INTRASTAT - VERSAND"), QStringLiteral("Laser"));
    db::Database &haupt = mitParameter();
    {
        db::Table parameter(haupt, QStringLiteral("S_PARAME"));
        db::DataSource quelle(&parameter);
        parameter.open();
        Druckeinstellungen einstellungen(intrastatDruck(), benutzer, &quelle);
        struct Fall
        {
            const char *name;
            bool getippt;   // 8 typed while the table is held
            int erwartet;
        };
        for (const Fall &fall : {Fall{"left, 7 stored elsewhere", false, 7}, Fall{"typed, the table held", true, 8}}) {
            SCOPED_TRACE(fall.name);
            haupt.execute(QStringLiteral("UPDATE \"S_PARAME\" SET \"Inta\" = 5"));
            RecordingDialogs dialoge;
            bool offen = true;
            wennModal([&](QWidget *fenster) {
                auto *editor = qobject_cast<TfrmDrucker *>(fenster);
                if (!editor) {
                    ADD_FAILURE() << "no print-settings editor";
                    fenster->close();
                    return;
                }
                if (!fall.getippt) {
                    db::Database andere(QStringLiteral("Z_Tavero"));
                    andere.setPath(datenOrdner.path());
                    andere.open();
                    andere.execute(QStringLiteral("UPDATE \"S_PARAME\" SET \"Inta\" = 7"));
                    editor->BitBtn1->click();
                    offen = editor->isVisible();
                    return;
                }
                editor->DBEdit1->field()->setAsInteger(8);
                TabellenGehalten gehalten(haupt, {QStringLiteral("S_PARAME")});
                editor->BitBtn1->click();
                EXPECT_TRUE(editor->isVisible());
                EXPECT_EQ(editor->DBEdit1->text(), "8");
                EXPECT_EQ(dialoge.messages.size(), 1) << dialoge.messages.join(u'|').toStdString();
                gehalten.loslassen();
                editor->BitBtn1->click();
                offen = editor->isVisible();
            });
            einstellungen.parameterEinstellen(QStringLiteral("INTRASTAT"));
            EXPECT_FALSE(offen);
            EXPECT_EQ(db::Query::scalar(haupt, QStringLiteral("SELECT \"Inta\" FROM \"S_PARAME\"")).toInt(), fall.erwartet);
            EXPECT_EQ(dialoge.messages.size(), fall.getippt ? 1 : 0) << dialoge.messages.join(u'|').toStdString();
        }
    }
    haupt.close();
}

// A family whose print creates no missing rows: no question, no row, no print.
TEST_F(DruckeinstellungenTest, AMissingRowIsCreatedOnlyWhereTheFamilySaysSo)
{
    zeile(QStringLiteral("EUR RÜCKSEITE"), QStringLiteral("Laser"));
    Belegart::Druck eur1 = seiten({QStringLiteral("EUR1"), QStringLiteral("EUR RÜCKSEITE")});
    eur1.zeilenAnlegen = false;
    ScriptedDialogs dialoge;
    Druckeinstellungen einstellungen(eur1, benutzer);
    EXPECT_FALSE(einstellungen.oeffnen());
    EXPECT_EQ(einstellungen.drucken(QStringLiteral("EUR1"), QStringLiteral("EUR.1 1"),
                                    [](print::PrintJob &) { FAIL() << "a page kind without its row prints nothing"; }),
              0);
    EXPECT_EQ(einstellungen.drucken(QStringLiteral("EUR RÜCKSEITE"), QStringLiteral("EUR.1 1"), [](print::PrintJob &) {}),
              1);
    EXPECT_TRUE(dialoge.shown().empty());
    EXPECT_EQ(db::Query::scalar(benutzer, QStringLiteral("SELECT COUNT(*) FROM \"S_BENUTZ\"")).toInt(), 1);
}

// A family whose first print is to ask nothing: the row it makes prints on
// the first installed printer (not the default); a row there stays as it is.
TEST_F(DruckeinstellungenTest, AMadeRowTakesTheFirstPrinterWhereTheFamilySaysSo)
{
    setDruckerListeQuelle([] {
        return print::PrinterList{{QStringLiteral("Farbe"), QStringLiteral("Laser")}, QStringLiteral("Laser")};
    });
    zeile(QStringLiteral("ZWEITE"), QStringLiteral("Laser"));
    Belegart::Druck druck = seiten({QStringLiteral("ERSTE"), QStringLiteral("ZWEITE")});
    druck.zeileMitErstemDrucker = true;
    ScriptedDialogs dialoge;
    Druckeinstellungen einstellungen(druck, benutzer);
    EXPECT_TRUE(einstellungen.oeffnen());
    EXPECT_TRUE(dialoge.shown().empty());
    EXPECT_EQ(gespeichert(QStringLiteral("ERSTE")), "Farbe");
    EXPECT_EQ(gespeichert(QStringLiteral("ZWEITE")), "Laser");
    EXPECT_EQ(einstellungen.statusText(), "Drucker: Farbe");
}

TEST_F(DruckeinstellungenTest, PrinterMenuSetsUpThePrinterAndOpensTheEditorOnItsPageKinds)
{
    zeile(QStringLiteral("CMR"), QStringLiteral("Laser"));
    zeile(QStringLiteral("CMR - RÜCKSEITE"), QStringLiteral("Laser"));
    zeile(QStringLiteral("IMO"), QStringLiteral("Laser"));
    db::Database &haupt = hauptdatenbank();
    {
        Druckeinstellungen einstellungen(seiten({QStringLiteral("CMR")}), benutzer);
        ASSERT_TRUE(einstellungen.oeffnen());
        QMenu menue;
        QStringList angezeigt;
        einstellungen.druckerMenueFuellen(&menue, QStringLiteral("CMR"),
                                          [&] { angezeigt << einstellungen.statusText(); });
        ASSERT_EQ(menue.actions().size(), 2);
        EXPECT_EQ(menue.actions()[0]->text(), "... einrichten");
        EXPECT_EQ(menue.actions()[1]->text(), "... parameter einstellen");

        ScriptedDialogs dialoge;
        dialoge.answerPrinterSetup(QStringLiteral("Nadel"));
        menue.actions()[0]->trigger();
        EXPECT_EQ(gespeichert(QStringLiteral("CMR")), "Nadel");
        EXPECT_EQ(gespeichert(QStringLiteral("IMO")), "Laser");

        int zeilen = 0;
        wennModal([&](QWidget *fenster) {
            if (auto *editor = qobject_cast<TfrmDrucker *>(fenster)) {
                zeilen = editor->Table1->recordCount();
                // What the clerk assigns in the editor reaches the print form.
                editor->Table1->findKey({QStringLiteral("CMR")});
                dialoge.answerPrinterSetup(QStringLiteral("Farbe"));
                editor->druckerZuordnen();
            }
            fenster->close();
        });
        menue.actions()[1]->trigger();
        EXPECT_EQ(zeilen, 2) << "only the CMR page kinds";
        EXPECT_EQ(angezeigt, QStringList({"Drucker: Nadel", "Drucker: Farbe"}));
    }
    haupt.close();
}

TEST_F(DruckeinstellungenTest, HelpSaysALargerColumnOffsetMovesThePrintLeft)
{
    const QStringList zeilen = TfrmDrucker::hilfeZeilen();
    ASSERT_EQ(zeilen.size(), 9);
    EXPECT_TRUE(zeilen[1].contains(QStringLiteral("erhöht")));
    EXPECT_TRUE(zeilen[1].endsWith(QStringLiteral("nach links.")));
    EXPECT_TRUE(zeilen[2].endsWith(QStringLiteral("nach rechts.")));
    EXPECT_TRUE(zeilen[5].endsWith(QStringLiteral("nach unten.")));
}

// The printer table on a desktop with a window manager and real message
// boxes: a letter in "x-Koordinate" and a click on OK, or wherever else a
// click goes from the cell. The box says it once, the clerk is back in the
// cell with the letter on the row he typed it on, the table keeps the
// stored column, and Esc shows it again.
class DruckeinstellungenAmDesktop : public DruckeinstellungenTest
{
protected:
    void SetUp() override
    {
        if (!windowmanager::present())
            GTEST_SKIP() << "needs a window manager (scripts/with-window-manager.sh)";
        DruckeinstellungenTest::SetUp();
    }
};

TEST_F(DruckeinstellungenAmDesktop, ALetterInACoordinateStaysInTheCellWhereverAClickGoes)
{
    zeile(QStringLiteral("CMR"), QStringLiteral("Nadel"), 4);
    zeile(QStringLiteral("DPD"), QStringLiteral("Laser"), 7);
    zeile(QStringLiteral("EUR1"), QStringLiteral("Laser"), 9);
    const QList<CellExit> wege = QList<CellExit>{clickOnButton("a click on OK", QStringLiteral("BitBtn1"))} + cellExits();
    for (const CellExit &weg : wege) {
        SCOPED_TRACE(weg.name);
        TfrmDrucker editor(benutzer, daten);
        ASSERT_TRUE(windowmanager::showActive(editor));
        TSR_dbGrid &grid = *editor.DBGrid1;
        const std::optional<LeftCell> left = leaveCellBy(weg, editor, grid, 1, QStringLiteral("x"));
        if (!left)
            continue;
        expectBackInCell(*left, weg, QStringLiteral("x"),
                         QStringLiteral("'x' ist kein gültiger Wert für das Feld 'x-Koordinate'."));
        EXPECT_EQ(editor.Table1->fieldByName(QStringLiteral("name")).asString(), QStringLiteral("CMR"));
        EXPECT_EQ(db::Query::scalar(benutzer, QStringLiteral("SELECT SUM(\"spalte\") FROM \"S_BENUTZ\"")).toInt(), 20);
        const auto [afterEsc, saidThen] = escapeInCell(grid);
        EXPECT_EQ(afterEsc, QStringLiteral("4"));
        EXPECT_TRUE(saidThen.isEmpty()) << saidThen.join(u'|').toStdString();
        editor.Table1->cancel();
    }
}

// "x-Koordinate" typed into or left as it was, then "y-Koordinate" entered
// by the keys or a click, holding 50 (and the other way round): "7" typed
// replaces what the cell held, and OK stores 7.
TEST_F(DruckeinstellungenAmDesktop, AKeyTypedIntoACellEnteredReplacesItsText)
{
    zeile(QStringLiteral("CMR"), QStringLiteral("Nadel"));
    typeSevenEveryWay(
        1, 2, QStringLiteral("3"), QStringLiteral("50"),
        [this] {
            benutzer.execute(QStringLiteral("UPDATE \"S_BENUTZ\" SET \"spalte\" = 50, \"zeile\" = 50"));
            auto editor = std::make_unique<TfrmDrucker>(benutzer, daten);
            ui::DataGrid *grid = editor->DBGrid1;
            QAbstractButton *ok = editor->BitBtn1;
            return StoringForm{std::move(editor), grid, ok};
        },
        [this](int spalte) {
            return db::Query::scalar(benutzer, QStringLiteral("SELECT \"%1\" FROM \"S_BENUTZ\"")
                                                   .arg(spalte == 1 ? QStringLiteral("spalte") : QStringLiteral("zeile")))
                .toString();
        });
}

// A "y-Koordinate" typed, a letter into "x-Koordinate", then the window's
// close button: the editor closes at the first click, nothing said; the
// letter alone goes, the row keeps its column and stores the line typed.
TEST_F(DruckeinstellungenAmDesktop, ACloseFromARefusedCellClosesAtTheFirstClick)
{
    zeile(QStringLiteral("CMR"), QStringLiteral("Nadel"), 4);
    for (const CellClose &weg : cellCloses()) {
        SCOPED_TRACE(weg.name);
        TfrmDrucker editor(benutzer, daten);
        ASSERT_TRUE(windowmanager::showActive(editor));
        TSR_dbGrid &grid = *editor.DBGrid1;
        ASSERT_TRUE(openCell(grid, 2));
        windowsystem::type(&grid, QStringLiteral("8"));
        if (!closeFromRefusedCell(weg, editor, grid, 1, QStringLiteral("x")))
            continue;
        EXPECT_EQ(db::Query::scalar(benutzer, QStringLiteral("SELECT \"spalte\" FROM \"S_BENUTZ\"")).toInt(), 4);
        EXPECT_EQ(db::Query::scalar(benutzer, QStringLiteral("SELECT \"zeile\" FROM \"S_BENUTZ\"")).toInt(), 8);
        benutzer.execute(QStringLiteral("UPDATE \"S_BENUTZ\" SET \"zeile\" = 0"));
    }
}

// The printer table on a desktop with a window manager and the German
// keyboard, on either store: the rows of CMR and DPD, their coordinates
// "50", the user's settings and the data directory in one store.
class DruckerverwaltungAmDesktop : public SpeicherAmDesktop
{
protected:
    void SetUp() override
    {
        SpeicherAmDesktop::SetUp();
        if (IsSkipped())
            return;
        vorherigeListe = setDruckerListeQuelle(dreiDrucker);
        speicher->datenbank.createTable(Tabelle_S_BENUTZ());
        speicher->datenbank.createTable(Tabelle_S_FelderJust());
    }
    void TearDown() override
    {
        SpeicherAmDesktop::TearDown();
        if (vorherigeListe)
            setDruckerListeQuelle(vorherigeListe);
    }

    void frisch()
    {
        db::Database &daten = speicher->datenbank;
        daten.execute(QStringLiteral("DELETE FROM \"S_BENUTZ\""));
        for (const char *name : {"CMR", "DPD"})
            daten.execute(QStringLiteral("INSERT INTO \"S_BENUTZ\" VALUES (?, 'Nadel', 50, 50, 1)"),
                          {QString::fromLatin1(name)});
    }
    std::unique_ptr<TfrmDrucker> zeigen()
    {
        return std::make_unique<TfrmDrucker>(speicher->datenbank, speicher->datenbank);
    }
    QVariant gespeichert(const QVariantList &zeile, const QString &feld)
    {
        return gespeichertIn(QStringLiteral("S_BENUTZ"), QStringLiteral("name"), zeile, feld);
    }

    DruckerListeQuelle vorherigeListe;
};

// "x-Koordinate", then "y-Koordinate", entered from the column beside it by
// the keys or a click, or onto the next row by a click (from an open cell
// or from none) or by Down, and the first key of any kind on the German
// keyboard: the cell reads what the key made of it, and "OK" stores it on
// the row entered; a dead key's "²" the column refuses is taken back.
TEST_P(DruckerverwaltungAmDesktop, AnyFirstKeyActsInACellHoweverItWasEntered)
{
    firstKeysEveryWayIn(
        1, 2, QStringLiteral("50"), germanFirstKeysForNumbers(QStringLiteral("50"), QStringLiteral("42")),
        [this] {
            frisch();
            auto editor = zeigen();
            ui::DataGrid *grid = editor->DBGrid1;
            QAbstractButton *ok = editor->BitBtn1;
            return StoringForm{std::move(editor), grid, ok};
        },
        [this](const QVariantList &zeile, int spalte) {
            return gespeichert(zeile, spalte == 1 ? QStringLiteral("spalte") : QStringLiteral("zeile")).toString();
        });
}

// "OK" and the window's close button (it stores too), from "y-Koordinate"
// of the row another workstation holds, changes ("Anzahl Kopien", or
// "y-Koordinate" itself before the cell opened, before a key opened it or
// while it is open), holds
// and then changes, or deletes, and from a letter the column refuses: what
// each close says, whether the table closes, and what the store holds then.
TEST_P(DruckerverwaltungAmDesktop, EveryStoringCloseSaysOnceWhatTheStoreRefusedAndKeepsTheText)
{
    everyStoringClose(DialogGrid{
        .store = &speicher->datenbank,
        .open = [this] { return std::unique_ptr<QWidget>(zeigen()); },
        .grid = [](QWidget &form) -> ui::DataGrid * { return static_cast<TfrmDrucker &>(form).DBGrid1; },
        .column = 2,
        .text = QStringLiteral("8"),
        .refused = QStringLiteral("x"),
        .otherField = QStringLiteral("Anzahl_Kopien"),
        .otherValue = 3,
        .closes = {{clickToClose("a click on \"OK\"", QStringLiteral("BitBtn1")), false}, {cellCloses().at(1), true}},
        .fresh = [this] { frisch(); },
        .stored = [this](const QVariantList &zeile, const QString &feld) { return gespeichert(zeile, feld); },
        .cellValue = 77,
    });
}

SPEICHER_TESTS(DruckerverwaltungAmDesktop);

} // namespace
