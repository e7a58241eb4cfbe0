// The order register's own behaviour: its three line tables under one
// header, the master with a first line in each, the VAT rate a new order and
// a copy take, the counts of positions and packages. Numbering, search and
// F6 are the engine's, tested over every family.
#include "Auftragsspeicher.h"
#include "support/ModalForms.h"
#include "support/Nummerndialog.h"
#include "support/Registerhilfen.h"
#include "support/ScriptedDialogs.h"

#include "orders/TfrmRegieAuftragsdaten.h"
#include "platform/ui/SpeedButton.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <gtest/gtest.h>

namespace {

constexpr qint64 master = Belegart::MasterFormularNr;
const QStringList zeilentabellen{QStringLiteral("ARTIKE"), QStringLiteral("TEXTE"), QStringLiteral("PACK")};

using AuftragsregisterTest = SpeicherTest<Auftragsspeicher>;

QString heute()
{
    return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
}

// The first opening makes the master header with the new record's values
// and one first line in each line table with theirs; the next opening finds
// them and makes nothing. The master is an ordinary row, listed last.
TEST_P(AuftragsregisterTest, FirstOpeningMakesTheMasterWithAFirstLineInEachLineTable)
{
    zweimalOeffnen<TfrmRegieAuftragsdaten>(daten->datenbank, [](TfrmRegie &regie) {
        EXPECT_EQ(letzteNummer(regie), master);
        EXPECT_EQ(regie.kopf().recordCount(), 1);
    });
    EXPECT_EQ(daten->kopf(master, QStringLiteral("proforma")), QStringLiteral("N"));
    EXPECT_EQ(daten->kopf(master, QStringLiteral("Waehrung")), QStringLiteral("EUR"));
    EXPECT_EQ(daten->wert(QStringLiteral("SELECT \"Redatum\" FROM \"RECHNUNG\"")).toDate(), QDate::currentDate());
    for (const QString &tabelle : zeilentabellen)
        EXPECT_EQ(daten->wert(QStringLiteral("SELECT COUNT(*) FROM \"%1\" WHERE \"Belegnr\" = ? AND \"Pos\" = 1")
                                  .arg(tabelle),
                              {master})
                      .toInt(),
                  1)
            << tabelle.toStdString();
    // The master lines carry the values every new line starts with: numbers
    // that are 0 rather than empty, one piece, one package.
    struct Vorgabe
    {
        const char *tabelle;
        const char *feld;
        QVariant wert;
    };
    const Vorgabe vorgaben[] = {
        {"ARTIKE", "anzahl", 1},      {"ARTIKE", "einzpreis", 0.0}, {"ARTIKE", "quersum", 0.0},
        {"ARTIKE", "bruttoges", 0.0}, {"ARTIKE", "BesMassEinheit", false}, {"PACK", "Anzahl", 1},
        {"PACK", "Laenge", 0},        {"PACK", "M3", 0.0},          {"PACK", "Netto", 0.0},
    };
    for (const Vorgabe &vorgabe : vorgaben) {
        const QVariant gespeichert =
            daten->wert(QStringLiteral("SELECT \"%1\" FROM \"%2\"").arg(QLatin1String(vorgabe.feld), QLatin1String(vorgabe.tabelle)));
        EXPECT_FALSE(gespeichert.isNull()) << vorgabe.tabelle << '.' << vorgabe.feld;
        EXPECT_EQ(gespeichert.toDouble(), vorgabe.wert.toDouble()) << vorgabe.tabelle << '.' << vorgabe.feld;
    }
}

// A new order takes the master's header (recipient, currency, pro-forma
// mark) but neither its own number nor its lines; it is dated and sent
// today at the VAT rate that holds now.
TEST_P(AuftragsregisterTest, NewTakesTheMasterHeaderWithTodayAndTheCurrentRateButNoLines)
{
    daten->auftrag(master, QStringLiteral("Muster GmbH"), 1, 1);
    for (const QString &tabelle : zeilentabellen)
        daten->zeilen(tabelle, master, {1});
    daten->datenbank.execute(QStringLiteral("UPDATE \"S_PARAME\" SET \"VorschlagNr_8\" = 4, \"Mwst\" = 16"));
    TfrmRegieAuftragsdaten regie(daten->datenbank);
    regie.show();
    ScriptedDialogs dialoge;
    ModalForms formulare;
    QString status;
    neueNummerAntworten(dialoge, QString());
    eingabeSchliessen(formulare, &status);
    regie.Neu();
    EXPECT_EQ(status, QStringLiteral("BelegNr.: 4"));

    EXPECT_EQ(daten->kopf(4, QStringLiteral("kunde1")), QStringLiteral("Muster GmbH"));
    EXPECT_EQ(daten->kopf(4, QStringLiteral("proforma")), QStringLiteral("J"));
    EXPECT_EQ(daten->kopf(4, QStringLiteral("Waehrung")), QStringLiteral("USD"));
    EXPECT_EQ(daten->kopf(4, QStringLiteral("aufnr")), QString());
    EXPECT_EQ(daten->wert(QStringLiteral("SELECT \"Redatum\" FROM \"RECHNUNG\" WHERE \"Belegnr\" = 4")).toDate(),
              QDate::currentDate());
    EXPECT_EQ(daten->kopf(4, QStringLiteral("vedatum")), heute());
    EXPECT_EQ(daten->kopf(4, QStringLiteral("ReMwst")).toDouble(), 16.0);
    EXPECT_EQ(daten->kopf(4, QStringLiteral("AnzPos")), QStringLiteral("0"));
    EXPECT_EQ(daten->kopf(4, QStringLiteral("AnzPack")), QStringLiteral("0"));
    for (const QString &tabelle : zeilentabellen)
        EXPECT_TRUE(daten->zeilenliste(tabelle, 4).isEmpty()) << tabelle.toStdString();
    EXPECT_EQ(daten->vorschlag(), 5);
    EXPECT_EQ(regie.kopf().field(0).asInteger(), 4);
}

// A copy takes every line of the three tables under its own number, a gap in
// the numbers included, in one go; the order's own number and dispatch date
// stay, the date and the VAT rate are today's, and the counts are those of
// the copy whatever the source's header said.
TEST_P(AuftragsregisterTest, CopyTakesEveryLineOfTheThreeTablesAndTheCurrentRate)
{
    daten->auftrag(5, QStringLiteral("Kunde 5"), 1, 9);
    daten->zeilen(QStringLiteral("ARTIKE"), 5, {1, 2, 3});
    daten->zeilen(QStringLiteral("TEXTE"), 5, {1, 2, 4});
    daten->zeilen(QStringLiteral("PACK"), 5, {1, 2});
    daten->datenbank.execute(QStringLiteral("UPDATE \"S_PARAME\" SET \"VorschlagNr_8\" = 0"));
    TfrmRegieAuftragsdaten regie(daten->datenbank);
    regie.show();
    // A stored proposal below 1 proposes 1.
    EXPECT_EQ(regie.regie().naechsteFreieKopienummer(), 1);
    EXPECT_EQ(daten->vorschlag(), 2);
    daten->datenbank.execute(QStringLiteral("UPDATE \"S_PARAME\" SET \"VorschlagNr_8\" = 8"));
    ASSERT_TRUE(regie.kopf().findKey({5}));
    ModalForms formulare;
    QString vorgeschlagen;
    nummernAntworten(formulare, {}, {}, &vorgeschlagen);
    eingabeSchliessen(formulare);
    regie.Kopieren();

    EXPECT_EQ(vorgeschlagen, QStringLiteral("5/8"));
    EXPECT_EQ(daten->zeilenliste(QStringLiteral("ARTIKE"), 8), QStringList({"1=5/1", "2=5/2", "3=5/3"}));
    EXPECT_EQ(daten->zeilenliste(QStringLiteral("TEXTE"), 8), QStringList({"1=5/1", "2=5/2", "4=5/4"}));
    EXPECT_EQ(daten->zeilenliste(QStringLiteral("PACK"), 8), QStringList({"1=5/1", "2=5/2"}));
    EXPECT_EQ(daten->kopf(8, QStringLiteral("aufnr")), QStringLiteral("A-5"));
    EXPECT_EQ(daten->kopf(8, QStringLiteral("vedatum")), QStringLiteral("03.02.2024"));
    EXPECT_EQ(daten->kopf(8, QStringLiteral("kunde1")), QStringLiteral("Kunde 5"));
    EXPECT_EQ(daten->wert(QStringLiteral("SELECT \"Redatum\" FROM \"RECHNUNG\" WHERE \"Belegnr\" = 8")).toDate(),
              QDate::currentDate());
    EXPECT_EQ(daten->kopf(8, QStringLiteral("ReMwst")).toDouble(), 19.0);
    EXPECT_EQ(daten->kopf(8, QStringLiteral("AnzPos")), QStringLiteral("3"));
    EXPECT_EQ(daten->kopf(8, QStringLiteral("AnzPack")), QStringLiteral("2"));
    // The source stays as it was.
    EXPECT_EQ(daten->kopf(5, QStringLiteral("ReMwst")).toDouble(), 7.0);
    EXPECT_EQ(daten->zeilenliste(QStringLiteral("TEXTE"), 5).size(), 3);
}

// After "&Bearbeiten" the list shows the lines the order has, whatever its
// header said before: its positions and its packages alike.
TEST_P(AuftragsregisterTest, EditingRecountsPositionsAndPackages)
{
    daten->auftrag(5, QStringLiteral("Kunde 5"), 9, 9);
    daten->zeilen(QStringLiteral("ARTIKE"), 5, {1, 2, 3});
    daten->zeilen(QStringLiteral("PACK"), 5, {1, 2});
    TfrmRegieAuftragsdaten regie(daten->datenbank);
    regie.show();
    // Stale again after the recount on opening.
    daten->datenbank.execute(QStringLiteral("UPDATE \"RECHNUNG\" SET \"AnzPos\" = 9, \"AnzPack\" = 9 "
                                            "WHERE \"Belegnr\" = 5"));
    regie.kopf().refresh();
    ASSERT_TRUE(regie.kopf().findKey({5}));
    ASSERT_EQ(daten->kopf(5, QStringLiteral("AnzPack")), QStringLiteral("9"));
    ModalForms formulare;
    eingabeSchliessen(formulare);
    regie.Bearbeiten();
    EXPECT_TRUE(formulare.allShown());

    QApplication::processEvents();
    const int zeile = regie.dbgrRegie->currentRecordRow();
    EXPECT_EQ(regie.dbgrRegie->cellText(zeile, 0), QStringLiteral("5"));
    EXPECT_EQ(regie.dbgrRegie->cellText(zeile, 3), QStringLiteral("3")) << "Positionen";
    EXPECT_EQ(regie.dbgrRegie->cellText(zeile, 4), QStringLiteral("2")) << "Packdaten";
    EXPECT_EQ(daten->kopf(5, QStringLiteral("AnzPack")), QStringLiteral("2"));
}

// Deleting a range takes the orders in it with their lines in all three
// tables; an order outside it keeps its lines, the master its own.
TEST_P(AuftragsregisterTest, RangeDeleteRemovesTheLinesOfAllThreeTables)
{
    for (qint64 nummer : {5, 7, 8}) {
        daten->auftrag(nummer, QStringLiteral("Kunde"));
        for (const QString &tabelle : zeilentabellen)
            daten->zeilen(tabelle, nummer, {1, 2});
    }
    TfrmRegieAuftragsdaten regie(daten->datenbank);
    regie.show();
    ModalForms formulare;
    nummernAntworten(formulare, QStringLiteral("5"), QStringLiteral("7"));
    regie.Loeschen();

    EXPECT_EQ(daten->wert(QStringLiteral("SELECT COUNT(*) FROM \"RECHNUNG\"")).toInt(), 2);
    for (const QString &tabelle : zeilentabellen) {
        SCOPED_TRACE(tabelle.toStdString());
        EXPECT_TRUE(daten->zeilenliste(tabelle, 5).isEmpty());
        EXPECT_TRUE(daten->zeilenliste(tabelle, 7).isEmpty());
        EXPECT_EQ(daten->zeilenliste(tabelle, 8).size(), 2);
        EXPECT_EQ(daten->zeilenliste(tabelle, master).size(), 1);
    }
}

// The list, the navigation hints and the two commands of the order's own:
// the invoice import (also in the context menu) and the Intrastat run (a
// button only).
TEST_P(AuftragsregisterTest, ListAndCommandsAreTheOrdersOwn)
{
    TfrmRegieAuftragsdaten regie(daten->datenbank);
    regie.show();
    EXPECT_EQ(regie.windowTitle(), QStringLiteral("Regiezentrum: Rechnung"));
    EXPECT_EQ(spaltentitel(regie), QStringList({"BelegNr.", "Auftrags-Nr.", "Datum", "Positionen", "Packdaten", "Name",
                                                "Waehrung"}));
    EXPECT_EQ(regie.SpeedButtonNaechste->toolTip(), QStringLiteral("Nächste Rechnung"));

    ui::SpeedButton *import = regie.zusatzbefehl(QStringLiteral("SpeedButton13"));
    ui::SpeedButton *intrastat = regie.zusatzbefehl(QStringLiteral("SpeedButton14"));
    ASSERT_NE(import, nullptr);
    ASSERT_NE(intrastat, nullptr);
    EXPECT_EQ(import->text(), QStringLiteral("&Daten-Import"));
    EXPECT_EQ(intrastat->text(), QStringLiteral("&Intrastat"));
    EXPECT_TRUE(import->isEnabled());
    EXPECT_TRUE(intrastat->isEnabled());
    QStringList eintraege;
    for (QAction *eintrag : regie.PopupMenu1->actions()) {
        if (!eintrag->isSeparator())
            eintraege << eintrag->text();
    }
    EXPECT_EQ(eintraege, QStringList({"&Neu", "&Bearbeiten", "&Löschen", "&Kopieren", "&Suchen", "&Drucken",
                                      "&Master - Form", "&Parameter", "Daten-Import", "Schließen"}));
    regie.PopupMenu1->popup(QPoint(0, 0));
    EXPECT_TRUE(regie.PopupMenu1->actions().at(regie.PopupMenu1->actions().size() - 3)->isEnabled());
    regie.PopupMenu1->hide();
}

SPEICHER_TESTS(AuftragsregisterTest);

} // namespace
