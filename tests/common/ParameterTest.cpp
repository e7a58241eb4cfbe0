/*
 * Tests the parameter table S_PARAME, from its field declarations through its single record to the
 * dialog TfrmParameter that edits one number and one switch of it. The tests that need stored data
 * build a Datenbestand, open the table and call S_PARAME_SatzSicherstellen before they read fields
 * or show the dialog. Dialog tests register a handler first and then call ParameterBearbeiten, so
 * the handler plays the clerk while that call is still running. The results are read back from the
 * table after refresh, not from the dialog.
 */
#include "common/dienste/Parameter.h"
#include "common/dienste/Tabelle_S_BEARB.h"
#include "common/dienste/Tabelle_S_BENUTZ.h"
#include "common/dienste/Tabelle_S_PARAME.h"
#include "common/dienste/Tabellen.h"

#include "platform/db/DataSource.h"
#include "platform/db/Database.h"
#include "platform/db/Schema.h"
#include "platform/db/Table.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/SpeedButton.h"
#include "support/ModalForms.h"
#include "support/RecordingDialogs.h"
#include "support/TempFolder.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// Sends one key press per character straight to the widget. The key code is 0, so only the event's
// text says what was typed. sendEvent returns after the widget has handled the event, so the text
// is in place when this function returns.
void tippen(QWidget *ziel, const QString &text)
{
    for (QChar zeichen : text) {
        QKeyEvent druck(QEvent::KeyPress, 0, Qt::NoModifier, QString(zeichen));
        QApplication::sendEvent(ziel, &druck);
    }
}

// A data store with this folder's tables and the parameter record.
struct Datenbestand
{
    // Declared before the database: members are destroyed in reverse order, so the database goes
    // first and its folder after it.
    TempFolder ordner;
    db::Database daten{QStringLiteral("Z_Tavero")};

    Datenbestand()
    {
        common::tabellenAnmelden();
        common::tabellenAnmelden();   // twice: harmless
        // The path must be set before open, and the tables can be created only in an open store.
        // The table definitions were registered above.
        daten.setPath(ordner.path());
        daten.open();
        daten.createMissingTables();
    }
};

TEST(S_PARAME, EveryFamilyFieldIsDeclaredOnceWithItsOddSpellingsKept)
{
    const db::TableDef def = Tabelle_S_PARAME();
    QSet<QString> namen;
    for (const db::FieldDef &feld : def.fields)
        EXPECT_FALSE(namen.contains(feld.name.toLower())) << feld.name.toStdString();
    for (const db::FieldDef &feld : def.fields)
        namen.insert(feld.name.toLower());

    struct Erwartet
    {
        const char *name;
        db::FieldType typ;
    };
    // A sample of names with irregular underscores and capitals, each with its type. The spelling
    // is part of what is tested, so do not tidy it up.
    for (const Erwartet &feld : {Erwartet{"VorschlagNr_1_1", db::FieldType::Long},
                                 Erwartet{"Plausi_1_1", db::FieldType::Logical},
                                 Erwartet{"Memo_1", db::FieldType::Memo},
                                 Erwartet{"Memo15_", db::FieldType::Memo},
                                 Erwartet{"PLausi_27", db::FieldType::Logical},
                                 Erwartet{"Memo_T2L", db::FieldType::Memo},
                                 Erwartet{"Vorschlag_AtlasAE", db::FieldType::Long},
                                 Erwartet{"Memo_2", db::FieldType::Memo},
                                 Erwartet{"Mwst", db::FieldType::Number},
                                 Erwartet{"Logo", db::FieldType::Graphic},
                                 Erwartet{"Sprache5", db::FieldType::Alpha},
                                 Erwartet{"ID", db::FieldType::AutoInc}}) {
        const int index = def.fieldIndex(QLatin1String(feld.name));
        // ASSERT rather than EXPECT: a negative index must end the test before it is used on
        // def.fields.
        ASSERT_GE(index, 0) << feld.name;
        // Comparing the name found pins its exact spelling, even if the lookup were to ignore
        // case.
        EXPECT_EQ(def.fields[index].name, QLatin1String(feld.name));
        EXPECT_EQ(def.fields[index].type, feld.typ) << feld.name;
    }
    // Names that the regular pattern would suggest but the table does not have; a negative index
    // means not found.
    for (const char *fehlt : {"Plausi_AtlasAE", "Plausi_T2L", "Plausi_BVD", "Plausi_EURMED", "Plausi_LL", "Memo_2_2"})
        EXPECT_LT(def.fieldIndex(QLatin1String(fehlt)), 0) << fehlt;
}

TEST(S_PARAME, ANewStoreGetsTheTablesAndOneParameterRecord)
{
    Datenbestand bestand;
    for (const char *tabelle : {"S_PARAME", "S_BEARB", "S_SPRACH", "S_BENUTZ"})
        EXPECT_TRUE(bestand.daten.tableExists(QLatin1String(tabelle))) << tabelle;
    EXPECT_EQ(db::Schema::find(QStringLiteral("s_benutz.db"))->fields[1].size, 64);

    db::Table parameter(bestand.daten, QStringLiteral("S_PARAME.DB"));
    parameter.open();
    // The first call creates the record and returns true. The second finds it and returns false,
    // so the count stays at 1.
    EXPECT_TRUE(S_PARAME_SatzSicherstellen(parameter));
    EXPECT_FALSE(S_PARAME_SatzSicherstellen(parameter));
    EXPECT_EQ(parameter.recordCount(), 1);
    EXPECT_EQ(parameter[QStringLiteral("Sprache4")].asString(), QStringLiteral("Portugiesisch"));
    // Every proposal at 1 and every switch off, odd spellings included; other
    // numbers and switches stay empty.
    for (const char *vorschlag : {"VorschlagNr_1_1", "VorschlagNr_1_2", "Vorschlag_T2L", "VorschlagNr_21"})
        EXPECT_EQ(parameter[QLatin1String(vorschlag)].asInteger(), 1) << vorschlag;
    for (const char *schalter : {"Plausi_1_1", "PLausi_27", "Plausi_2_2"}) {
        // Tells a switch stored as off from one that was never filled in, which the check for
        // false alone might not.
        EXPECT_FALSE(parameter[QLatin1String(schalter)].isNull()) << schalter;
        EXPECT_FALSE(parameter[QLatin1String(schalter)].asBoolean()) << schalter;
    }
    for (const char *leer : {"Memo_T2L", "Inta"})
        EXPECT_TRUE(parameter[QLatin1String(leer)].isNull()) << leer;
}

TEST(TfrmParameter, OkPostsAndAnyOtherEndCancelsWhatWasTyped)
{
    Datenbestand bestand;
    db::Table parameter(bestand.daten, QStringLiteral("S_PARAME.DB"));
    parameter.open();
    S_PARAME_SatzSicherstellen(parameter);

    struct Fall
    {
        int ergebnis;
        int erwartet;
    };
    // Cancel has to come first: it expects the initial 1, which the OK round then overwrites with
    // 4711. Both rounds work on the same record.
    for (const Fall &fall : {Fall{ui::ModalResult::Cancel, 1}, Fall{ui::ModalResult::Ok, 4711}}) {
        ModalForms formulare;
        // Set only inside the handler, so the check after the call also fails if the dialog never
        // appeared.
        bool schalterSichtbar = false;
        formulare.whenShown<TfrmParameter>([&](TfrmParameter &dialog) {
            schalterSichtbar = dialog.DBCheckBox1->isVisible();
            // Another workstation may edit the record meanwhile.
            EXPECT_EQ(parameter.state(), db::DatasetState::Browse);
            dialog.DBEdit1->setFocus();
            // With the old value selected, typing replaces it; otherwise the digits would join the
            // 1 already there.
            dialog.DBEdit1->selectAll();
            tippen(dialog.DBEdit1, QStringLiteral("4711"));
            // The switch starts off, so one click turns it on. After Cancel it must read false
            // again, after OK true.
            dialog.DBCheckBox1->click();
            dialog.setModalResult(fall.ergebnis);
        });
        EXPECT_EQ(ParameterBearbeiten(parameter, QStringLiteral("VorschlagNr_10"), QStringLiteral("Plausi_10")),
                  fall.ergebnis == ui::ModalResult::Ok);
        EXPECT_TRUE(schalterSichtbar);
        EXPECT_EQ(parameter.state(), db::DatasetState::Browse);
        parameter.refresh();
        EXPECT_EQ(parameter[QStringLiteral("VorschlagNr_10")].asInteger(), fall.erwartet);
        EXPECT_EQ(parameter[QStringLiteral("Plausi_10")].asBoolean(), fall.ergebnis == ui::ModalResult::Ok);
    }

    // A family without a switch: the box is hidden.
    ModalForms formulare;
    // The empty switch name passed below is what hides the box.
    formulare.whenShown<TfrmParameter>([](TfrmParameter &dialog) {
        EXPECT_FALSE(dialog.DBCheckBox1->isVisible());
        dialog.setModalResult(ui::ModalResult::Cancel);
    });
    ParameterBearbeiten(parameter, QStringLiteral("Vorschlag_T2L"), QString());
}

// OK while another workstation holds the parameter record: once it has
// waited, the clerk is told, and the dialog stays with what he typed;
// once the other lets go, OK writes it back.
TEST(TfrmParameter, ARecordHeldElsewhereBringsTheDialogBackWithWhatWasTyped)
{
    Datenbestand bestand;
    db::Table parameter(bestand.daten, QStringLiteral("S_PARAME.DB"));
    parameter.open();
    S_PARAME_SatzSicherstellen(parameter);
    // A second table object on the same record stands in for the other workstation.
    db::Table anderer(bestand.daten, QStringLiteral("S_PARAME.DB"));
    anderer.open();
    RecordingDialogs dialoge;
    ModalForms formulare;
    formulare.whenShown<TfrmParameter>([&](TfrmParameter &dialog) {
        dialog.DBEdit1->setFocus();
        dialog.DBEdit1->selectAll();
        tippen(dialog.DBEdit1, QStringLiteral("4711"));
        // Takes the record only now, with the dialog open and the text typed, so the conflict
        // arises at OK.
        anderer.edit();
        // The first OK fails: one message, the dialog still visible and 4711 still in the box.
        dialog.SpeedButton1->click();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialoge.messages.size(), 1) << dialoge.messages.join(u'|').toStdString();
        EXPECT_EQ(dialog.DBEdit1->text(), QStringLiteral("4711"));
        // Gives the record up without changing it, so the second OK can write and close the
        // dialog.
        anderer.cancel();
        dialog.SpeedButton1->click();
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_TRUE(ParameterBearbeiten(parameter, QStringLiteral("VorschlagNr_10"), QStringLiteral("Plausi_10")));
    EXPECT_TRUE(formulare.allShown());
    // Still one message in total: the second OK reported nothing.
    EXPECT_EQ(dialoge.messages.size(), 1) << dialoge.messages.join(u'|').toStdString();
    parameter.refresh();
    EXPECT_EQ(parameter[QStringLiteral("VorschlagNr_10")].asInteger(), 4711);
}

} // namespace
