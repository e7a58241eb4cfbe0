#include "Einfuhrdaten.h"
#include "sad_export/Eingabetest.h"
#include "support/ModalForms.h"
#include "support/Namens.h"
#include "support/ScriptedDialogs.h"

#include "common/register/Belegformular.h"
#include "common/register/Belegsperre.h"
#include "common/register/Positionsformular.h"
#include "common/register/Pruefdialog.h"
#include "masterdata/Eingabeauswahlen.h"
#include "masterdata/Lnder_e.h"
#include "masterdata/Tabelle_S_KUNDEN.h"
#include "masterdata/Tabelle_S_LANDBZ.h"
#include "masterdata/Tabelle_S_PACKST.h"
#include "masterdata/Tabelle_S_SPEDIT.h"
#include "masterdata/Tabelle_S_VERSAN.h"
#include "masterdata/Tabelle_S_WARENN.h"
#include "masterdata/TfrmAllgemein.h"
#include "masterdata/TfrmData1.h"
#include "common/dienste/TSR_dbGrid.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/sys/UnhandledException.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/StatusBar.h"
#include "sad_import_transit/TfrmRegieImport.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QMenu>

namespace einfuhr {
namespace {

// Every box the check looks at, filled.
QList<std::pair<QString, QString>> allesAusgefuellt()
{
    QList<std::pair<QString, QString>> felder;
    for (const char *feld : {"F1_1", "F1_2", "F2_1", "F2_2", "F7", "F8_1", "F8_2", "F14_1", "F14_2", "F15", "F16",
                             "F17_1", "F19", "F20_1", "F21_1", "F22_1", "F22_2", "F30", "F24_1", "F24_2", "F25", "F29",
                             "F48_1", "F49", "F54_1"})
        felder << std::pair{QString::fromLatin1(feld), QStringLiteral("1")};
    return felder;
}

class Einheit2Test : public EinfuhrTest
{
protected:
    static QLineEdit *edit(const Eingabeformular &form, const char *name)
    {
        auto *gefunden = qobject_cast<QLineEdit *>(form.steuerelement(QString::fromLatin1(name)));
        EXPECT_NE(gefunden, nullptr) << name;
        return gefunden;
    }
    static void knopf(Eingabeformular &form, const char *name)
    {
        namens<ui::SpeedButton>(form, QString::fromLatin1(name))->click();
    }
    QStringList zaehler(int nummer)
    {
        return {daten->kopf(nummer, QStringLiteral("F3_1")), daten->kopf(nummer, QStringLiteral("F3_2")),
                daten->kopf(nummer, QStringLiteral("F5")), daten->kopf(nummer, QStringLiteral("Positionen"))};
    }
};

// Closing runs the check while Plausi_11 is on. A gap asks "frmPlausi2"
// with the header group alone; what it ticks differs from what makes a gap
// (box 22 ticks when both parts are empty, one empty part is a gap; box 1
// the other way round), and the focus goes to the first empty box of its
// own order whatever the answer: box 23 before box 22, box 1's first part
// even when box 1 is no gap. "&Schließen" lets the form close,
// "&Korrigieren" keeps it open.
TEST_P(Einheit2Test, TheCheckTicksAndFocusesByRulesOfItsOwn)
{
    struct Fall
    {
        const char *name;
        bool plausi;
        QStringList leer;         // boxes left empty of all the others filled
        int antwort;              // 0: no dialog expected
        QStringList angekreuzt;
        const char *fokus;        // the control with the focus afterwards
    };
    const int schliessen = ui::ModalResult::Cancel;
    const int korrigieren = ui::ModalResult::Correct;
    const QList<Fall> faelle{
        {"all filled", true, {}, 0, {}, nullptr},
        {"switched off", false, {"F7", "F22_1", "F22_2"}, 0, {}, nullptr},
        {"only box 22's amount, closed", true, {"F22_2"}, schliessen, {}, "DBEdit82"},
        {"only box 22's amount, corrected", true, {"F22_2"}, korrigieren, {}, "DBEdit82"},
        {"one part of box 1 is no gap", true, {"F1_1"}, 0, {}, nullptr},
        {"box 54's place alone is no gap", true, {"F54_1"}, 0, {}, nullptr},
        {"box 1's first part gets the focus", true, {"F1_1", "F7"}, korrigieren,
         {"1. Anmeldung", "7. Bezugsnummer"}, "DBEdit65"},
        {"box 23 before box 22", true, {"F22_1", "F22_2", "F30", "F24_2"}, korrigieren,
         {"22. Währung u. i. Rech. Betrag", "23. Umrechnungskurs"}, "DBEdit90"},
        {"both of box 24", true, {"F24_1", "F24_2", "F49"}, schliessen,
         {"24. Art des Geschäfts", "49. Bezeichnung des Lagers"}, "DBEdit83"},
    };
    int nummer = 0;
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        daten->anmeldung(++nummer, QStringLiteral("Kunde"));
        QList<std::pair<QString, QString>> felder;
        for (const auto &[feld, wert] : allesAusgefuellt())
            felder << std::pair{feld, fall.leer.contains(feld) ? QString() : wert};
        daten->kopfSetzen(nummer, felder);
        daten->parameter(QStringLiteral("Plausi_11"), fall.plausi);
        TfrmRegieImport regie;
        ASSERT_TRUE(regie.kopf().findKey({nummer}));
        Belegformular form(regie, QStringLiteral("BelegNr.: %1").arg(nummer));
        eingabeZeigen(form);
        ModalForms formulare;
        QStringList angekreuzt;
        bool positionenVerborgen = false;
        if (fall.antwort) {
            formulare.whenShown<Pruefdialog>([&](Pruefdialog &dialog) {
                EXPECT_EQ(dialog.objectName(), "frmPlausi2");
                EXPECT_EQ(dialog.windowTitle(), "Genehmigungsprüfung Einheitspapier - Import");
                EXPECT_EQ(dialog.gruppe(0)->title(), "Nicht ausgefüllte Felder sind markiert!");
                int sichtbar = 0;
                for (QCheckBox *box : dialog.findChildren<QCheckBox *>())
                    sichtbar += box->isVisibleTo(&dialog) ? 1 : 0;
                EXPECT_EQ(sichtbar, 19);
                positionenVerborgen = !dialog.gruppe(1) || !dialog.gruppe(1)->isVisibleTo(&dialog);
                angekreuzt = dialog.angekreuzt();
                (fall.antwort == korrigieren ? dialog.Korrigieren : dialog.Schliessen)->click();
            });
        } else {
            formulare.failIfShown<Pruefdialog>();
        }
        form.Schliessen1->trigger();
        EXPECT_TRUE(formulare.allShown());
        EXPECT_EQ(form.isVisible(), fall.antwort == korrigieren);
        if (fall.antwort) {
            EXPECT_EQ(angekreuzt, fall.angekreuzt);
            EXPECT_TRUE(positionenVerborgen);
            EXPECT_EQ(form.focusWidget(), form.steuerelement(QString::fromLatin1(fall.fokus)));
        }
        if (form.isVisible()) {
            daten->parameter(QStringLiteral("Plausi_11"), false);
            form.setModalResult(ui::ModalResult::Cancel);
        }
    }
}

// Boxes 3 and 5 and the register's count follow the items: the first item
// makes "1" / "1" and 1, the fifth "1" / "3" and 5; deleting item 2 of 4
// leaves items 1 to 3, the rest moved up.
TEST_P(Einheit2Test, TheCountersFollowTheItems)
{
    struct Fall
    {
        const char *name;
        int positionen;
        const char *knopf;
        int loeschen;
        QStringList danach;      // F3_1, F3_2, F5, Positionen
        QList<int> nummern;
    };
    const QList<Fall> faelle{
        {"the first item", 0, "sbPosHinzufuegen", 0, {"1", "1", "1", "1"}, {1}},
        {"the fifth item", 4, "sbPosHinzufuegen", 0, {"1", "3", "5", "5"}, {1, 2, 3, 4, 5}},
        {"item 2 of 4 deleted", 4, "sbPosLoeschen", 2, {"1", "2", "3", "3"}, {1, 2, 3}},
    };
    for (const Fall &fall : faelle)
        daten->anmeldung(10 + int(&fall - faelle.data()), QStringLiteral("Kunde"), fall.positionen);
    TfrmRegieImport regie;
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        const int nummer = 10 + int(&fall - faelle.data());
        ASSERT_TRUE(regie.kopf().findKey({nummer}));
        Belegformular form(regie, QStringLiteral("BelegNr.: %1").arg(nummer));
        ModalForms formulare;
        ScriptedDialogs dialoge;
        if (fall.loeschen) {
            ASSERT_TRUE(regie.regie().positionen()->findKey({nummer, fall.loeschen}));
            dialoge.answerMessage(QStringLiteral("Datensatz löschen?"), ui::ModalResult::Ok);
        } else {
            formulare.whenShown<Positionsformular>([](Positionsformular &position) {
                EXPECT_EQ(position.windowTitle(), "Packstücke und Warenbezeichnung");
                position.Schliessen1->trigger();
            });
        }
        knopf(form, fall.knopf);
        EXPECT_EQ(zaehler(nummer), fall.danach);
        EXPECT_EQ(daten->positionen(nummer), fall.nummern);
        EXPECT_EQ(edit(form, "DBEdit59")->text(), fall.danach.at(2)) << "box 5 shows it";
        if (fall.loeschen) {
            EXPECT_EQ(daten->position(nummer, 2, QStringLiteral("F31_2")), "Ware 3") << "the rest moved up";
        }
        form.setModalResult(ui::ModalResult::Cancel);
    }
}

// F6 on box 2's first line in the master record puts DBEdit25 into Memo_11
// and a second F6 takes it out; marked again, a new declaration shows the
// box off and coloured.
TEST_P(Einheit2Test, F6InTheMasterFixesABoxForNewDeclarations)
{
    TfrmRegieImport regie;
    regie.show();
    const auto memo = [&] { return daten->wert(QStringLiteral("SELECT \"Memo_11\" FROM \"S_PARAME\"")).toString(); };
    {
        ASSERT_TRUE(regie.kopf().findKey({masterNr}));
        Belegformular form(regie, QStringLiteral("BelegNr.: 2000000000"));
        eingabeZeigen(form);
        edit(form, "DBEdit25")->setFocus();
        tasteDruecken(Qt::Key_F6);
        EXPECT_EQ(memo().trimmed(), "DBEdit25");
        tasteDruecken(Qt::Key_F6);
        EXPECT_EQ(memo().trimmed(), "");
        tasteDruecken(Qt::Key_F6);
        EXPECT_TRUE(edit(form, "DBEdit25")->isEnabled()) << "the master keeps it editable";
        form.setModalResult(ui::ModalResult::Cancel);
    }
    ScriptedDialogs dialoge;
    dialoge.acceptInput(QStringLiteral("Übernehmen oder Ändern"));
    ModalForms formulare;
    bool gesperrt = false;
    bool frei = false;
    formulare.whenShown<Belegformular>([&](Belegformular &form) {
        gesperrt = !form.steuerelement(QStringLiteral("DBEdit25"))->isEnabled()
            && form.istFestesFeld(QStringLiteral("DBEdit25"));
        frei = form.steuerelement(QStringLiteral("DBEdit26"))->isEnabled();
        form.setModalResult(ui::ModalResult::Cancel);
    });
    regie.Neu();
    EXPECT_TRUE(gesperrt);
    EXPECT_TRUE(frei);
}

// A post the store refuses on closing: the engine's message, then the
// family's question. Yes keeps the form open with what was typed; No closes
// it, the header still in edit with the text for the register to post.
TEST_P(Einheit2Test, ARefusedPostOnClosingAsksWhetherToCorrect)
{
    daten->anmeldung(5, QStringLiteral("Kunde"));
    daten->schreibenAblehnen(QStringLiteral("S_IMPEIN"), QStringLiteral("F7"), QStringLiteral("NEIN"),
                             QStringLiteral("Bezugsnummer abgelehnt"));
    const QString frage =
        QStringLiteral("Beim Speichern wurde ein fehlerhafter Eintrag gefunden!\r\rMöchten Sie diesen Korrigieren?");
    TfrmRegieImport regie;
    ASSERT_TRUE(regie.kopf().findKey({5}));
    Belegformular form(regie, QStringLiteral("BelegNr.: 5"));
    eingabeZeigen(form);
    eintippen(edit(form, "DBEdit18"), QStringLiteral("NEIN"));
    for (const int antwort : {ui::ModalResult::Yes, ui::ModalResult::No}) {
        ScriptedDialogs dialoge;
        dialoge.answerMessage(QStringLiteral("Daten konnten nicht gespeichert werden!"), ui::ModalResult::Ok);
        dialoge.answerMessage(frage, antwort);
        form.Schliessen1->trigger();
        EXPECT_TRUE(dialoge.allAnswered());
        EXPECT_EQ(dialoge.shown().back().text, frage);
        EXPECT_EQ(form.isVisible(), antwort == ui::ModalResult::Yes);
        EXPECT_EQ(regie.kopf().state(), db::DatasetState::Edit);
        EXPECT_EQ(regie.kopf().fieldByName(QStringLiteral("F7")).asString(), "NEIN");
        EXPECT_EQ(daten->kopf(5, QStringLiteral("F7")), "REF 5");
    }
    regie.kopf().cancel();
}

// Two workstations on one store: while A edits item 1 of declaration 5,
// B's "..." on it gets the store's lock refusal as the plain message every
// form shows, not the error report, and no item form opens.
TEST_P(Einheit2Test, ALockedItemIsRefusedWithThePlainLockMessage)
{
    daten->anmeldung(5, QStringLiteral("Kunde"), 1);
    db::Table positionA(daten->datenbank, QStringLiteral("S_IMPFOL"));
    positionA.open();
    ASSERT_TRUE(positionA.findKey({5, 1}));
    positionA.edit();

    db::Database arbeitsplatzB(daten->datenbank.aliasName());
    arbeitsplatzB.setPath(daten->datenbank.path());
    arbeitsplatzB.open();
    std::vector<sys::ExceptionReport> berichte;
    const auto vorher = sys::setExceptionHandler([&](const sys::ExceptionReport &b) { berichte.push_back(b); });
    {
        TfrmRegieImport regie(arbeitsplatzB);
        ASSERT_TRUE(regie.kopf().findKey({5}));
        Belegformular form(regie, QStringLiteral("BelegNr.: 5"));
        ScriptedDialogs dialoge;
        ModalForms formulare;
        formulare.failIfShown<Positionsformular>();
        dialoge.answerMessage(belegGesperrt(regie.art(), 5), ui::ModalResult::Ok);
        knopf(form, "sbPosBearbeiten");
        EXPECT_TRUE(dialoge.allAnswered());
        ASSERT_FALSE(dialoge.shown().empty());
        EXPECT_EQ(dialoge.shown().front().type, ui::MessageType::Error);
        EXPECT_EQ(regie.regie().positionen()->state(), db::DatasetState::Browse);
        form.setModalResult(ui::ModalResult::Cancel);
    }
    sys::setExceptionHandler(vorher);
    EXPECT_TRUE(berichte.empty()) << "the error report showed: " << berichte.front().message.toStdString();
    positionA.cancel();
}

// The federal state of box 17 touches the header only when one is chosen:
// cancelled, what was typed elsewhere stays unposted; chosen, the code is
// written and posted, and the focus goes on to box 18; cancelled, it goes
// back to the box it came from.
TEST_P(Einheit2Test, TheFederalStateIsWrittenOnlyWhenChosen)
{
    daten->anmeldung(5, QStringLiteral("Kunde"));
    bool waehlen = false;
    FalscheAuswahl bundesland(QStringLiteral("AuswahlBundesland"), [&](const Auswahlanfrage &) -> Auswahlergebnis {
        if (!waehlen)
            return std::nullopt;
        return QHash<QString, QString>{{QStringLiteral("Ulandi"), QStringLiteral("02")}};
    });
    TfrmRegieImport regie;
    ASSERT_TRUE(regie.kopf().findKey({5}));
    Belegformular form(regie, QStringLiteral("BelegNr.: 5"));
    eingabeZeigen(form);
    eintippen(edit(form, "DBEdit18"), QStringLiteral("REF 6"));
    edit(form, "DBEdit40")->setFocus();
    tasteDruecken(Qt::Key_F9);
    EXPECT_EQ(bundesland.anfragen.size(), 1u);
    EXPECT_EQ(regie.kopf().state(), db::DatasetState::Edit);
    EXPECT_EQ(daten->kopf(5, QStringLiteral("F7")), "REF 5") << "nothing posted";
    EXPECT_EQ(form.focusWidget(), edit(form, "DBEdit40")) << "cancelled, the clerk stays in his box";
    waehlen = true;
    knopf(form, "sbFeld17");
    EXPECT_EQ(regie.kopf().state(), db::DatasetState::Browse);
    EXPECT_EQ(daten->kopf(5, QStringLiteral("F17_1")), "02");
    EXPECT_EQ(daten->kopf(5, QStringLiteral("F7")), "REF 6");
    form.setModalResult(ui::ModalResult::Cancel);
}

// Box 14's menu puts the kind of representation before line 1, each choice
// replacing the one before, without posting.
TEST_P(Einheit2Test, Box14PrefixReplacesTheOneBefore)
{
    daten->anmeldung(5, QStringLiteral("Kunde"));
    daten->kopfSetzen(5, {{QStringLiteral("F14_1"), QStringLiteral("Spedition")}});
    TfrmRegieImport regie;
    ASSERT_TRUE(regie.kopf().findKey({5}));
    Belegformular form(regie, QStringLiteral("BelegNr.: 5"));
    auto *menue = namens<QMenu>(form, QStringLiteral("PopupMenu14_1"));
    menue->actions().at(1)->trigger();
    menue->actions().at(1)->trigger();
    EXPECT_EQ(edit(form, "DBEdit34")->text(), "[2] Spedition");
    menue->actions().at(0)->trigger();
    EXPECT_EQ(edit(form, "DBEdit34")->text(), "[1] Spedition");
    EXPECT_EQ(daten->kopf(5, QStringLiteral("F14_1")), "Spedition") << "not posted yet";
    form.setModalResult(ui::ModalResult::Cancel);
    EXPECT_EQ(daten->kopf(5, QStringLiteral("F14_1")), "[1] Spedition");
}

// The lookups against the master data as the program registers them: the
// data module's countries for the type-ahead of box 15, the country picker
// writing by Tag into "frmEinheit2".
class Einheit2Stammdaten : public Einheit2Test
{
protected:
    void SetUp() override
    {
        Einheit2Test::SetUp();
        if (IsSkipped())
            return;
        for (const db::TableDef &def : {Tabelle_S_KUNDEN(), Tabelle_S_PACKST(), Tabelle_S_WARENN(), Tabelle_S_SPEDIT(),
                                        Tabelle_S_VERSAN(), Tabelle_S_LANDBZ()})
            daten->datenbank.createTable(def);
        const char *laender[][5] = {{"004", "Deutschland", "DE", "EUR", "1"},
                                    {"008", "Dänemark", "DK", "DKK", "7,45"},
                                    {"039", "Schweiz", "CH", "CHF", "1,5"}};
        for (const auto &land : laender)
            daten->datenbank.execute(QStringLiteral("INSERT INTO \"S_LANDBZ\" (\"Land\", \"Bez\", \"Lkz\", \"Landkbz\", "
                                                    "\"Waehrung\", \"Kurs\") VALUES (?, ?, ?, ?, ?, ?)"),
                                     {land[0], land[1], land[2], land[2], land[3],
                                      QString::fromLatin1(land[4]).replace(u',', u'.').toDouble()});
        daten->anmeldung(5, QStringLiteral("Kunde"));
        masterdata::datenmodulErzeugen();
        masterdata::eingabeauswahlenAnmelden();
    }
    void TearDown() override
    {
        tippquelleRegistrieren(QStringLiteral("Land"), {});
        auswahlRegistrieren(QStringLiteral("AuswahlLand"), {});
        masterdata::datenmodulFreigeben();
        Einheit2Test::TearDown();
    }
};

// Box 22's picker with Tag 220 writes the currency and box 23's rate at
// once into the open form; the focus went on to box 23 before it opened.
TEST_P(Einheit2Stammdaten, TheCurrencyPickerFillsBoxes22And23AtOnce)
{
    daten->kopfSetzen(5, {{QStringLiteral("F22_1"), QStringLiteral("C")}});
    TfrmRegieImport regie;
    ASSERT_TRUE(regie.kopf().findKey({5}));
    Belegformular form(regie, QStringLiteral("BelegNr.: 5"));
    eingabeZeigen(form);
    edit(form, "DBEdit81")->setFocus();
    ModalForms formulare;
    QWidget *fokusBeimOeffnen = nullptr;
    QString positioniert;
    formulare.whenShown<TfrmLnder_e>([&](TfrmLnder_e &picker) {
        fokusBeimOeffnen = form.focusWidget();
        positioniert = picker.Table1->fieldByName(QStringLiteral("Lkz")).asString();
        picker.Table1->locate(QStringLiteral("Land"), {QStringLiteral("039")});
        picker.SpeedButton2->click();
    });
    tasteDruecken(Qt::Key_F9);
    EXPECT_TRUE(formulare.allShown());
    EXPECT_EQ(fokusBeimOeffnen, edit(form, "DBEdit90"));
    EXPECT_EQ(positioniert, "CH") << "nearest to the box's text by code";
    EXPECT_EQ(daten->kopf(5, QStringLiteral("F22_1")), "CHF");
    EXPECT_EQ(daten->kopf(5, QStringLiteral("F30")), "1,5");
    EXPECT_EQ(regie.kopf().state(), db::DatasetState::Browse) << "posted";
    EXPECT_EQ(form.focusWidget(), edit(form, "DBEdit90"));
    form.setModalResult(ui::ModalResult::Cancel);
}

// Right after start-up the data module's countries are unfiltered: leaving
// box 15's stored code unchanged offers all of them in the chooser. A typed
// number no country has gets the message and stays as typed; an apostrophe
// is a letter like any other.
TEST_P(Einheit2Stammdaten, Box15CodeResolvesWithTheFilterAsItStands)
{
    const QString keinLand = QStringLiteral("Es wurde kein Datensatz mit dieser Länderkennzahl gefunden!");
    daten->kopfSetzen(5, {{QStringLiteral("F15_1"), QStringLiteral("004")}});
    TfrmRegieImport regie;
    ASSERT_TRUE(regie.kopf().findKey({5}));
    Belegformular form(regie, QStringLiteral("BelegNr.: 5"));
    eingabeZeigen(form);
    QLineEdit *code = edit(form, "DBEdit77");
    const auto verlassen = [&] { edit(form, "DBEdit18")->setFocus(); };
    {
        ModalForms formulare;
        int angeboten = 0;
        formulare.whenShown<TfrmAllgemein>([&](TfrmAllgemein &auswahl) {
            angeboten = auswahl.DBGrid1->dataSource()->dataSet()->recordCount();
            auswahl.DBGrid1->dataSource()->dataSet()->locate(QStringLiteral("Land"), {QStringLiteral("008")});
            auswahl.SpeedButton2->click();
        });
        code->setFocus();
        verlassen();
        EXPECT_TRUE(formulare.allShown());
        EXPECT_EQ(angeboten, 3) << "all countries after start-up";
        EXPECT_EQ(daten->kopf(5, QStringLiteral("F15")), "Dänemark");
        EXPECT_EQ(daten->kopf(5, QStringLiteral("F15_1")), "008");
    }
    eingabeZeigen(form);
    for (const char *getippt : {"9", "0'4"}) {
        SCOPED_TRACE(getippt);
        ScriptedDialogs dialoge;
        dialoge.answerMessage(keinLand, ui::ModalResult::Ok);
        eintippen(code, QString::fromUtf8(getippt));
        verlassen();
        ASSERT_TRUE(dialoge.allAnswered());
        EXPECT_EQ(code->text(), QString::fromUtf8(getippt)) << "the box keeps what was typed";
        EXPECT_EQ(daten->kopf(5, QStringLiteral("F15")), "Dänemark");
    }
    {
        ModalForms formulare;
        formulare.failIfShown<TfrmAllgemein>();
        eintippen(code, QStringLiteral("03"));
        verlassen();
        EXPECT_EQ(daten->kopf(5, QStringLiteral("F15")), "Schweiz");
        EXPECT_EQ(daten->kopf(5, QStringLiteral("F15_1")), "039");
    }
    form.setModalResult(ui::ModalResult::Cancel);
}

} // namespace

SPEICHER_TESTS(Einheit2Test);
SPEICHER_TESTS(Einheit2Stammdaten);

} // namespace einfuhr
