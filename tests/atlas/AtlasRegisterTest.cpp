// The ATLAS register's own behaviour: "&Neu" without a question, taking the
// master's lines and sub-lines; goods items that keep their sub-lines when
// renumbered, deleted and copied; the route table made where it is missing.

#include "support/ModalForms.h"
#include "support/Nummerndialog.h"
#include "support/RecordingDialogs.h"
#include "support/Registerhilfen.h"
#include "support/ScriptedDialogs.h"
#include "support/Testspeicher.h"

#include "Atlasdaten.h"
#include "common/Programmordner.h"

#include "atlas/Atlas.h"
#include "atlas/Tabelle_AtlasKopf.h"
#include "atlas/Tabellen_AtlasZeilen.h"
#include "atlas/TfrmRegieAtlas.h"
#include "common/register/Belegformular.h"
#include "common/dienste/Tabelle_S_PARAME.h"
#include "masterdata/Tabelle_S_LANDBZ.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "platform/ui/SpeedButton.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

namespace {

class AtlasRegister : public SpeicherTest<Atlasdaten>
{
protected:
    std::unique_ptr<TfrmRegieAtlas> oeffnen()
    {
        auto regie = std::make_unique<TfrmRegieAtlas>(daten->datenbank);
        regie->show();
        return regie;
    }
    // The master with seals, routes and two items, the first with two lines
    // in each sub-line table, the second with one, as a clerk fills it in.
    void masterFuellen()
    {
        oeffnen().reset();
        daten->datenbank.execute(QStringLiteral("DELETE FROM %1").arg(daten->name(QStringLiteral("AtlasWare"))));
        daten->waren(master, 1, 2);
        daten->zeileEinfuegen(QStringLiteral("AtlasWare"), {{QStringLiteral("BelegNr"), master}, {QStringLiteral("Pos"), 2}});
        for (const QString &tabelle : unterpositionen)
            daten->zeileEinfuegen(tabelle, {{QStringLiteral("BelegNr"), master},
                                            {QStringLiteral("WarenPos"), 2},
                                            {QStringLiteral("Pos"), 1}});
        daten->kopfzeilen(master);
        daten->datenbank.execute(QStringLiteral("UPDATE %1 SET \"Art3\" = 'EX', \"END_Land\" = 'NO', \"EMP_Name\" = 'Vorlage'")
                                     .arg(daten->name(QStringLiteral("AtlasKopf"))));
    }
    // The entry form "&Neu" and "&Kopieren" open, closed again; its required
    // fields are empty, so closing asks and is answered Yes.
    static void eingabeformSchliessen(ModalForms &formulare, ScriptedDialogs &dialoge)
    {
        formulare.whenShown<Belegformular>([](Belegformular &form) { form.setModalResult(ui::ModalResult::Cancel); });
        dialoge.answerMessage(QStringLiteral("Mussfelder"), ui::ModalResult::Yes);
    }

    Programmordner ordner;
};

// Opened on empty tables the register makes the master and its first item;
// "&Neu" twice then asks nothing and makes 1 and 2, each "AM" and a full copy
// of the master: header (its last field too), seals, routes, items and every
// sub-line with its positions.
TEST_P(AtlasRegister, NewTakesTheFreeNumbersAndCopiesTheMasterWithEveryLine)
{
    {
        auto regie = oeffnen();
        EXPECT_TRUE(daten->vorhanden(master));
        EXPECT_EQ(daten->zeilen(QStringLiteral("AtlasWare"), master).size(), 1);
    }
    masterFuellen();
    auto regie = oeffnen();
    ScriptedDialogs dialoge;  // no number asked
    ModalForms formulare;
    eingabeformSchliessen(formulare, dialoge);
    eingabeformSchliessen(formulare, dialoge);
    regie->Neu();
    regie->Neu();
    for (qint64 nummer : {1, 2}) {
        SCOPED_TRACE(nummer);
        ASSERT_TRUE(daten->vorhanden(nummer));
        EXPECT_EQ(daten->kopffeld(nummer, QStringLiteral("Art3")), QStringLiteral("AM"));
        EXPECT_EQ(daten->kopffeld(nummer, QStringLiteral("END_Land")), QStringLiteral("NO"));
        EXPECT_EQ(daten->kopffeld(nummer, QStringLiteral("Datum")), QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
        for (const QString &tabelle : zeilentabellen) {
            EXPECT_EQ(daten->zeilen(tabelle, nummer), daten->zeilen(tabelle, master)) << tabelle.toStdString();
            EXPECT_FALSE(daten->zeilen(tabelle, nummer).isEmpty()) << tabelle.toStdString();
        }
    }
    EXPECT_EQ(daten->kopffeld(master, QStringLiteral("Art3")), QStringLiteral("EX"));
    EXPECT_EQ(regie->kopf().field(0).asInteger(), 2);
}

// With every number below the master's taken "&Neu" makes nothing and says
// nothing; a "&Neu" the store refuses leaves nothing of the new declaration
// and tells the clerk in the family's words.
TEST_P(AtlasRegister, NewThatCannotMakeTheDeclarationLeavesNothing)
{
    masterFuellen();
    daten->datenbank.execute(QStringLiteral("UPDATE \"S_PARAME\" SET \"Vorschlag_AtlasAE\" = 1999999999"));
    daten->zeileEinfuegen(QStringLiteral("AtlasKopf"), {{QStringLiteral("BelegNr"), 1999999999}});
    {
        auto regie = oeffnen();
        ScriptedDialogs dialoge;
        regie->Neu();
        EXPECT_EQ(daten->wert(QStringLiteral("SELECT COUNT(*) FROM %1").arg(daten->name(QStringLiteral("AtlasKopf")))).toInt(), 2);
    }
    daten->datenbank.execute(QStringLiteral("UPDATE \"S_PARAME\" SET \"Vorschlag_AtlasAE\" = 5"));
    daten->ablehnenWenn(QStringLiteral("AtlasUnterlage"), {QStringLiteral("INSERT")}, QStringLiteral("1 = 1"),
                        QStringLiteral("kein Platz"));
    auto regie = oeffnen();
    RecordingDialogs dialoge;
    regie->Neu();
    ASSERT_EQ(dialoge.messages.size(), 1);
    EXPECT_TRUE(dialoge.messages[0].endsWith(
        QStringLiteral("Bei der Übernahme der Daten aus dem Master-Formular ist ein Fehleraufgetreten!")))
        << dialoge.messages[0].toStdString();
    EXPECT_FALSE(daten->vorhanden(5));
    EXPECT_EQ(daten->zeilenImBereich(5, 5), 0);
}

// Deleting the middle one of three items: the third becomes the second and
// takes its own previous documents, packages, containers and documents
// along; the first keeps its own; nothing of the deleted item stays.
TEST_P(AtlasRegister, DeletingAnItemRenumbersTheRestWithTheirSubLines)
{
    oeffnen().reset();
    daten->zeileEinfuegen(QStringLiteral("AtlasKopf"), {{QStringLiteral("BelegNr"), 1}});
    daten->waren(1, 3, 2);
    auto regie = oeffnen();
    ASSERT_TRUE(regie->kopf().findKey({1}));
    db::Table &waren = *regie->regie().positionen();
    ASSERT_TRUE(waren.locate(QStringLiteral("Pos"), {2}));
    regie->regie().positionEntfernen();

    QStringList gebliebene;
    {
        db::Query abfrage(daten->datenbank, QStringLiteral("SELECT \"Pos\", \"WarenNr\" FROM %1 WHERE \"BelegNr\" = 1 "
                                                           "ORDER BY \"Pos\"")
                                                .arg(daten->name(QStringLiteral("AtlasWare"))));
        for (abfrage.open(); !abfrage.eof(); abfrage.next())
            gebliebene << abfrage.value(0).toString() + u'|' + abfrage.value(1).toString();
    }
    EXPECT_EQ(gebliebene, (QStringList{QStringLiteral("1|84711"), QStringLiteral("2|84713")}));
    const QStringList erwartet{QStringLiteral("1|1|1-1"), QStringLiteral("1|2|1-2"), QStringLiteral("2|1|3-1"),
                               QStringLiteral("2|2|3-2")};
    const QList<std::pair<QString, QString>> unter{{QStringLiteral("AtlasVorpapier"), QStringLiteral("Referenz")},
                                                   {QStringLiteral("AtlasPackst"), QStringLiteral("Anzahl")},
                                                   {QStringLiteral("AtlasContainer"), QStringLiteral("Nummer")},
                                                   {QStringLiteral("AtlasUnterlage"), QStringLiteral("Referenz")}};
    for (const auto &[tabelle, feld] : unter) {
        QStringList gefunden;
        db::Query abfrage(daten->datenbank, QStringLiteral("SELECT \"WarenPos\", \"Pos\", %1 FROM %2 WHERE \"BelegNr\" = 1 "
                                                           "ORDER BY \"WarenPos\", \"Pos\"")
                                                .arg(daten->datenbank.quote(feld), daten->name(tabelle)));
        for (abfrage.open(); !abfrage.eof(); abfrage.next())
            gefunden << QStringLiteral("%1|%2|%3").arg(abfrage.value(0).toString(), abfrage.value(1).toString(),
                                                       abfrage.value(2).toString());
        EXPECT_EQ(gefunden, erwartet) << tabelle.toStdString();
    }
}

// "&Löschen" of a range takes every line and sub-line of its declarations
// and leaves the others whole; "&Kopieren" carries every table and the
// header's last field, and the proposal goes back to the number proposed.
TEST_P(AtlasRegister, RangeDeleteAndCopyCoverEveryTable)
{
    masterFuellen();
    auto regie = oeffnen();
    for (qint64 nummer : {1, 2, 3})
        regie->regie().neuerBeleg(nummer);
    daten->datenbank.execute(QStringLiteral("UPDATE %1 SET \"END_Land\" = 'FR' WHERE \"BelegNr\" = 3")
                                 .arg(daten->name(QStringLiteral("AtlasKopf"))));
    regie->kopf().refresh();

    ASSERT_TRUE(regie->kopf().findKey({1}));
    {
        ModalForms formulare;
        nummernAntworten(formulare, QStringLiteral("1"), QStringLiteral("2"));
        regie->Loeschen();
    }
    EXPECT_FALSE(daten->vorhanden(1));
    EXPECT_FALSE(daten->vorhanden(2));
    EXPECT_EQ(daten->zeilenImBereich(1, 2), 0);
    EXPECT_EQ(daten->zeilenImBereich(3, 3), daten->zeilenImBereich(master, master));

    daten->datenbank.execute(QStringLiteral("UPDATE \"S_PARAME\" SET \"Vorschlag_AtlasAE\" = 7"));
    ASSERT_TRUE(regie->kopf().findKey({3}));
    {
        ModalForms formulare;
        ScriptedDialogs dialoge;
        QString vorgeschlagen;
        nummernAntworten(formulare, {}, {}, &vorgeschlagen);
        eingabeformSchliessen(formulare, dialoge);
        regie->Kopieren();
        EXPECT_EQ(vorgeschlagen, QStringLiteral("3/7"));
    }
    ASSERT_TRUE(daten->vorhanden(7));
    EXPECT_EQ(daten->kopffeld(7, QStringLiteral("END_Land")), QStringLiteral("FR"));
    for (const QString &tabelle : zeilentabellen)
        EXPECT_EQ(daten->zeilen(tabelle, 7), daten->zeilen(tabelle, 3)) << tabelle.toStdString();
    EXPECT_EQ(daten->wert(QStringLiteral("SELECT \"Vorschlag_AtlasAE\" FROM \"S_PARAME\"")).toInt(), 7);
}

// A copy the store refuses leaves nothing and is reported in the family's words.
TEST_P(AtlasRegister, AFailedCopyLeavesNothing)
{
    masterFuellen();
    auto regie = oeffnen();
    regie->regie().neuerBeleg(3);
    regie->kopf().refresh();
    daten->ablehnenWenn(QStringLiteral("AtlasContainer"), {QStringLiteral("INSERT")}, QStringLiteral("1 = 1"),
                        QStringLiteral("kein Platz"));
    daten->datenbank.execute(QStringLiteral("UPDATE \"S_PARAME\" SET \"Vorschlag_AtlasAE\" = 8"));
    ASSERT_TRUE(regie->kopf().findKey({3}));
    RecordingDialogs dialoge;
    ModalForms formulare;
    nummernAntworten(formulare, {}, {});
    regie->Kopieren();
    ASSERT_EQ(dialoge.messages.size(), 1);
    EXPECT_TRUE(dialoge.messages[0].endsWith(QStringLiteral("Beim kopieren der Daten ist ein Fehler aufgetreten!")))
        << dialoge.messages[0].toStdString();
    EXPECT_FALSE(daten->vorhanden(8));
    EXPECT_EQ(daten->zeilenImBereich(8, 8), 0);
}

// The register's face: its columns, no print, and the batch export, in the
// context menu as well.
TEST_P(AtlasRegister, TheRegisterShowsItsColumnsWithoutPrintAndItsExport)
{
    auto regie = oeffnen();
    EXPECT_EQ(regie->windowTitle(), QStringLiteral("Regiezentrum: Atlas AE"));
    EXPECT_EQ(spaltentitel(*regie), (QStringList{QStringLiteral("BelegNr"), QStringLiteral("Datum"), QStringLiteral("Empfänger")}));
    EXPECT_FALSE(regie->bbtDrucken->isVisible());
    auto *export_ = regie->findChild<ui::SpeedButton *>(QStringLiteral("SpeedButton14"));
    ASSERT_NE(export_, nullptr);
    EXPECT_EQ(export_->text(), QStringLiteral("&Atlas Razazu"));
    EXPECT_TRUE(export_->isVisible());
    EXPECT_TRUE(export_->isEnabled());
    bool imMenue = false;
    for (QAction *eintrag : regie->PopupMenu1->actions()) {
        if (eintrag->text() == QStringLiteral("&Atlas Razazu")) {
            imMenue = true;
            EXPECT_TRUE(eintrag->isEnabled());
        }
        if (eintrag->text() == QStringLiteral("&Drucken")) {
            EXPECT_FALSE(eintrag->isVisible());
        }
    }
    EXPECT_TRUE(imMenue);
}

// The route's countries by their names in the country master; a code the
// master does not know shows empty.
TEST_P(AtlasRegister, RouteCountriesShowByName)
{
    daten->datenbank.createTable(Tabelle_S_LANDBZ());
    daten->zeileEinfuegen(QStringLiteral("S_LANDBZ"), {{QStringLiteral("Land"), QStringLiteral("038")},
                                                       {QStringLiteral("Bez"), QStringLiteral("Österreich")},
                                                       {QStringLiteral("Lkz"), QStringLiteral("AT")}});
    daten->zeileEinfuegen(QStringLiteral("AtlasKopf"), {{QStringLiteral("BelegNr"), 1}});
    daten->kopfzeilen(1);
    auto regie = oeffnen();
    ASSERT_TRUE(regie->kopf().findKey({1}));
    db::Table &route = *regie->regie().zeilen(QStringLiteral("AtlasRoute"));
    QStringList namen;
    for (route.first(); !route.eof(); route.next())
        namen << route.fieldByName(QStringLiteral("Land")).asString() + u'=' + route.fieldByName(QStringLiteral("LandName")).asString();
    EXPECT_EQ(namen, (QStringList{QStringLiteral("AT=Österreich"), QStringLiteral("CH=")}));
}

// A data directory whose header keeps the representative's and the
// subcontractor's TIN in 7 characters gets them in 17 when the register
// opens, the TINs stored kept; a TIN of 17 then arrives whole.
TEST_P(AtlasRegister, OlderHeadersTakeWholeTins)
{
    const db::TableDef aktuell = Tabelle_AtlasKopf();
    db::TableDef alt = aktuell;
    for (db::FieldDef &feld : alt.fields)
        if (feld.name == QStringLiteral("VER_TIN") || feld.name == QStringLiteral("SUB_TIN"))
            feld.size = 7;
    daten->datenbank.dropTable(QStringLiteral("AtlasKopf"));
    daten->datenbank.createTable(alt);
    daten->zeileEinfuegen(QStringLiteral("AtlasKopf"), {{QStringLiteral("BelegNr"), 1},
                                                        {QStringLiteral("VER_TIN"), QStringLiteral("1234567")},
                                                        {QStringLiteral("EMP_Name"), QStringLiteral("Kunde")}});
    auto regie = oeffnen();
    for (const db::FieldDef &feld : daten->datenbank.tableDef(QStringLiteral("AtlasKopf")).fields)
        if (feld.name == QStringLiteral("VER_TIN") || feld.name == QStringLiteral("SUB_TIN")) {
            EXPECT_EQ(feld.size, 17) << feld.name.toStdString();
        }
    EXPECT_EQ(daten->kopffeld(1, QStringLiteral("VER_TIN")), QStringLiteral("1234567"));
    EXPECT_EQ(daten->kopffeld(1, QStringLiteral("EMP_Name")), QStringLiteral("Kunde"));
    ASSERT_TRUE(regie->kopf().findKey({1}));
    regie->kopf().edit();
    regie->kopf().fieldByName(QStringLiteral("SUB_TIN")).setAsString(QStringLiteral("DE123456789012345"));
    regie->kopf().post();
    EXPECT_EQ(daten->kopffeld(1, QStringLiteral("SUB_TIN")), QStringLiteral("DE123456789012345"));
}

SPEICHER_TESTS(AtlasRegister);

// A data directory from before the route table gets it when the register opens.
TEST(AtlasRoute, TheRegisterMakesTheMissingRouteTable)
{
    Atlasdaten daten(Speicher::SQLite, false);
    ASSERT_FALSE(daten.datenbank.tableExists(QStringLiteral("AtlasRoute")));
    TfrmRegieAtlas regie(daten.datenbank);
    EXPECT_TRUE(daten.datenbank.tableExists(QStringLiteral("AtlasRoute")));
    EXPECT_NE(regie.regie().zeilen(QStringLiteral("AtlasRoute")), nullptr);
}

} // namespace
