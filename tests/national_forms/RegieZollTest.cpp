#include "Zolldaten.h"

#include "common/register/Belegformular.h"
#include "common/dienste/Programmzustand.h"
#include "national_forms/TfrmFormular.h"
#include "national_forms/TfrmRegie0512_0514.h"
#include "platform/db/Table.h"
#include "support/Nummerndialog.h"
#include "support/RecordingDialogs.h"
#include "support/Registerhilfen.h"
#include "support/ScriptedDialogs.h"

#include <QDate>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

using RegieZollTest = ZollTest;

QString heute()
{
    return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
}

QPushButton *knopf(QWidget &form, const char *name)
{
    return form.findChild<QPushButton *>(QString::fromLatin1(name));
}

// The form choice answered: the item ticked ("0512", "0514"; empty:
// none) and the button clicked; the preset it showed in `vorbelegt`.
void formularWaehlen(ModalForms &formulare, const QString &wahl, const char *button, QString *vorbelegt = nullptr)
{
    formulare.whenShown<TfrmFormular>([=](TfrmFormular &dialog) {
        if (vorbelegt)
            *vorbelegt = dialog.formular();
        if (!wahl.isEmpty())
            dialog.waehlen(wahl);
        knopf(dialog, button)->click();
    });
}

} // namespace

// Copies go field by field and other programs read the tables by name: the
// fields in their order, the misspelt duty designation as it is spelt.
TEST(ZollTabellen, HoldTheirFieldsInOrder)
{
    const db::TableDef kopf = Tabelle_B_ZOLL1();
    QStringList namen;
    for (const db::FieldDef &feld : kopf.fields)
        namen << feld.name;
    EXPECT_EQ(namen.mid(0, 6), QStringList({"Belegnr", "Datum", "AnzPos", "S0_1", "S0_2", "S0_3"}));
    EXPECT_EQ(namen.mid(namen.size() - 6),
              QStringList({"Summen", "BetragInBuchstaben", "BetragInBuchstaben2", "Formular", "Register",
                           "IsLockedByUser"}));
    EXPECT_EQ(kopf.fields.at(1).type, db::FieldType::Alpha);
    EXPECT_EQ(kopf.fields.at(1).size, 10);
    EXPECT_EQ(kopf.fields.at(namen.indexOf("Summe")).size, 11);
    EXPECT_EQ(kopf.fields.at(namen.indexOf("EUSt_7")).type, db::FieldType::Number);

    const db::TableDef positionen = Tabelle_B_ZOLL2();
    namen.clear();
    for (const db::FieldDef &feld : positionen.fields)
        namen << feld.name;
    ASSERT_EQ(namen.size(), 74);
    EXPECT_EQ(namen.mid(0, 5), QStringList({"BelegNr", "Pos", "Pos_Edit", "Z_9", "S8_1"}));
    EXPECT_EQ(namen.mid(namen.size() - 3), QStringList({"AbgabensatzZE_1DM1", "AbganebsatzZE_2DM1", "S14_3"}));
    EXPECT_EQ(positionen.fields.at(namen.indexOf("S16_1")).size, 50);
    EXPECT_EQ(positionen.primaryKey, QStringList({"BelegNr", "Pos"}));
}

// A new store gets the master record, dated "1" and without positions; the
// list shows its columns under the register's caption; closing leaves the
// current number for the next register and opening goes there.
TEST_P(RegieZollTest, OpensWithTheMasterAndKeepsTheCurrentNumber)
{
    {
        TfrmRegie0512_0514 regie(daten->datenbank);
        regie.show();
        EXPECT_EQ(regie.windowTitle(), "Regiezentrum: Ergänzende Zollanmeldung");
        EXPECT_EQ(spaltentitel(regie), QStringList({"Belegnr", "Datum", "Positionen", "Anmelder", "Anmelder",
                                                    "Formular"}));
        regie.setModalResult(ui::ModalResult::Cancel);
    }
    EXPECT_EQ(daten->kopffeld(Zolldaten::master, QStringLiteral("Datum")), "1");
    EXPECT_TRUE(daten->positionen(Zolldaten::master).isEmpty());

    daten->kopf(5, {{QStringLiteral("S1_1"), QStringLiteral("Fünf")}});
    daten->kopf(7, {{QStringLiteral("S1_1"), QStringLiteral("Sieben")}});
    AktuelleBelegNr = 5;
    TfrmRegie0512_0514 regie(daten->datenbank);
    regie.show();
    EXPECT_EQ(regie.kopf().field(0).asInteger(), 5);
    regie.kopf().findKey({7});
    regie.setModalResult(ui::ModalResult::Cancel);
    EXPECT_EQ(AktuelleBelegNr, 7);
}

// Opening the register counts the positions of every declaration into the
// list's "Positionen": a count left stale by another program is put right,
// and the master's cell reads 0.
TEST_P(RegieZollTest, TheListCountsThePositionsOfEveryDeclaration)
{
    daten->kopf(4, {{QStringLiteral("AnzPos"), 7}});
    daten->position(4, 1, QStringLiteral("1"));
    daten->position(4, 2, QStringLiteral("2"));
    daten->kopf(6);
    TfrmRegie0512_0514 regie(daten->datenbank);
    regie.show();
    QApplication::processEvents();
    QStringList zeilen;
    for (int zeile = 0; zeile < regie.dbgrRegie->rowCount(); ++zeile)
        zeilen << regie.dbgrRegie->cellText(zeile, 0) + u'=' + regie.dbgrRegie->cellText(zeile, 2);
    EXPECT_EQ(zeilen, QStringList({"4=2", "6=0", "2000000000=0"}));
    regie.setModalResult(ui::ModalResult::Cancel);
}

// "&Abbruch" in the form choice opens nothing and leaves the document as it
// was; "&OK" without a choice says so and keeps the dialog; "0514" is
// stored and shows the procedure boxes, "0512" hides them and words the
// title for free circulation. The choice is preset from the stored form.
TEST_P(RegieZollTest, TheFormChoiceComesBeforeEveryEdit)
{
    daten->kopf(3, {{QStringLiteral("Formular"), QStringLiteral("0512")}});
    TfrmRegie0512_0514 regie(daten->datenbank);
    regie.show();
    regie.kopf().findKey({3});
    {
        ModalForms formulare;
        formulare.failIfShown<Belegformular>();
        QString vorbelegt;
        formularWaehlen(formulare, QStringLiteral("0514"), "BitBtnAbbruch", &vorbelegt);
        regie.Bearbeiten();
        EXPECT_EQ(vorbelegt, "0512");
    }
    EXPECT_EQ(daten->kopffeld(3, QStringLiteral("Formular")), "0512");

    struct Fall
    {
        const char *wahl;
        bool verfahren;
    };
    for (const Fall &fall : {Fall{"0514", true}, Fall{"0512", false}}) {
        SCOPED_TRACE(fall.wahl);
        ModalForms formulare;
        bool sichtbar = !fall.verfahren;
        QString titel;
        formularWaehlen(formulare, QString::fromLatin1(fall.wahl), "BitBtnOK");
        formulare.whenShown<Belegformular>([&](Belegformular &form) {
            sichtbar = form.findChild<QWidget *>(QStringLiteral("DBCheckBoxS0_1"))->isVisibleTo(&form);
            titel = form.findChild<QLabel *>(QStringLiteral("Label9"))->text();
            form.setModalResult(ui::ModalResult::Cancel);
        });
        regie.Bearbeiten();
        EXPECT_EQ(sichtbar, fall.verfahren);
        EXPECT_EQ(daten->kopffeld(3, QStringLiteral("Formular")), QString::fromLatin1(fall.wahl));
        EXPECT_EQ(titel.contains(QStringLiteral("in den freien Verkehr")), !fall.verfahren);
    }

    daten->kopf(4);
    regie.kopf().refresh();
    regie.kopf().findKey({4});
    ModalForms formulare;
    ScriptedDialogs dialoge;
    dialoge.answerMessage(QStringLiteral("Sie haben keine Auswahl getroffen!"), ui::ModalResult::Ok);
    formulare.whenShown<TfrmFormular>([](TfrmFormular &dialog) {
        knopf(dialog, "BitBtnOK")->click();
        EXPECT_TRUE(dialog.isVisible());
        knopf(dialog, "BitBtnAbbruch")->click();
    });
    formulare.failIfShown<Belegformular>();
    regie.Bearbeiten();
    EXPECT_EQ(daten->kopffeld(4, QStringLiteral("Formular")), "");
}

// The form chosen as it is stored writes nothing: another workstation
// holding the declaration's header keeps the clerk out of nothing.
TEST_P(RegieZollTest, TheFormChosenAsStoredWritesNothing)
{
    daten->kopf(3, {{QStringLiteral("Formular"), QStringLiteral("0512")}});
    TfrmRegie0512_0514 regie(daten->datenbank);
    regie.show();
    regie.kopf().findKey({3});
    db::Database anderer(daten->datenbank.aliasName());
    anderer.setPath(daten->datenbank.path());
    anderer.open();
    db::Table gehalten(anderer, regie.kopf().tableName());
    gehalten.open();
    ASSERT_TRUE(gehalten.findKey({3}));
    gehalten.edit();
    ModalForms formulare;
    RecordingDialogs dialoge;
    bool geoeffnet = false;
    formularWaehlen(formulare, QStringLiteral("0512"), "BitBtnOK");
    formulare.whenShown<Belegformular>([&](Belegformular &form) {
        geoeffnet = true;
        form.setModalResult(ui::ModalResult::Cancel);
    });
    regie.Bearbeiten();
    EXPECT_TRUE(geoeffnet);
    EXPECT_TRUE(dialoge.messages.isEmpty()) << dialoge.messages.join(u'|').toStdString();
    EXPECT_EQ(regie.kopf().state(), db::DatasetState::Browse);
    gehalten.cancel();
    EXPECT_EQ(daten->kopffeld(3, QStringLiteral("Formular")), "0512");
}

// A copy is dated today as text and keeps every position's Pos and
// Pos_Edit ("3a" too), a position past a gap as well; the copy's AnzPos
// counts what it holds.
TEST_P(RegieZollTest, ACopyKeepsThePositionNumbers)
{
    daten->kopf(3, {{QStringLiteral("Datum"), QStringLiteral("01.02.2020")},
                    {QStringLiteral("Register"), QStringLiteral("R-1")}});
    daten->position(3, 1, QStringLiteral("1"));
    daten->position(3, 2, QStringLiteral("3a"));
    daten->position(3, 4, QStringLiteral("4"));
    daten->datenbank.execute(QStringLiteral("UPDATE \"S_PARAME\" SET \"VorschlagNr_19\" = 8"));
    TfrmRegie0512_0514 regie(daten->datenbank);
    regie.show();
    regie.kopf().findKey({3});
    ModalForms formulare;
    nummernAntworten(formulare, {}, {});
    formularWaehlen(formulare, QStringLiteral("0512"), "BitBtnOK");
    eingabeSchliessen(formulare);
    regie.Kopieren();
    EXPECT_EQ(daten->kopffeld(8, QStringLiteral("Datum")), heute());
    EXPECT_EQ(daten->kopffeld(8, QStringLiteral("Register")), "R-1");
    EXPECT_EQ(daten->kopffeld(8, QStringLiteral("AnzPos")), "3");
    EXPECT_EQ(daten->positionen(8), QStringList({"1/1", "2/3a", "4/4"}));
}

SPEICHER_TESTS(RegieZollTest);
