/*
 * Drives the declaration form, and the item form opened from it, by clicks, typing, focus changes
 * and function keys, then compares what the controls show with what the database holds.
 * Declarations are stored through daten before the register is built, and findKey puts the
 * register on the wanted header before a form is constructed on it. Answers for modal forms and
 * message boxes are set up before the action that opens them, since that action returns only after
 * they have closed. Values read through daten are the stored ones, while the register and the
 * edits also show a pending change; several checks rest on that difference.
 */
#include "Versanddaten.h"
#include "sad_export/Eingabetest.h"
#include "support/ModalForms.h"
#include "support/Namens.h"
#include "support/ScriptedDialogs.h"

#include "common/register/Belegformular.h"
#include "common/register/Positionsformular.h"
#include "common/dienste/Tabelle_S_PARAME.h"
#include "masterdata/Eingabeauswahlen.h"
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
#include "platform/ui/SpeedButton.h"
#include "platform/ui/StatusBar.h"
#include "sad_import_transit/TfrmRegieT1_T2.h"

#include <QAction>
#include <QMenu>

namespace {

// Adds only helpers to the base fixture: no register or form is kept here, so each test builds its
// own, the register first because the form holds on to it.
class EversandTest : public VersandTest
{
protected:
    // The cast gives null when the named control is not a line edit, and callers use the result
    // unchecked, so a wrong name ends in a crash and not in a failed expectation.
    static QLineEdit *edit(Eingabeformular &form, const char *name)
    {
        return qobject_cast<QLineEdit *>(form.steuerelement(QString::fromLatin1(name)));
    }
    static void knopf(Eingabeformular &form, const char *name)
    {
        namens<ui::SpeedButton>(form, QString::fromLatin1(name))->click();
    }
    // Reads the stored header, not the form, in the order f3_1, f3_2, F5; the expected lists must
    // keep that order because they are compared as whole lists.
    QStringList zaehler(int nummer)
    {
        return {daten->kopf(nummer, QStringLiteral("f3_1")), daten->kopf(nummer, QStringLiteral("f3_2")),
                daten->kopf(nummer, QStringLiteral("F5"))};
    }
    // The item form the item buttons open, closed at once.
    static void positionSchliessen(ModalForms &formulare, QString *status = nullptr)
    {
        // The handler runs later, during the click that opens the form, when this helper has long
        // returned. It holds a copy of the pointer, so the caller's string must live until that
        // click is over; null means the status text is not wanted.
        formulare.whenShown<Positionsformular>([status](Positionsformular &position) {
            if (status)
                *status = position.statusBar()->panelText(1);
            position.Schliessen1->trigger();
        });
    }
};

// Boxes 3 and 5 follow the items after adding, editing and deleting one,
// and after a deletion the clerk cancels: "1", the sheets (n + 4) / 3 and n.
TEST_P(EversandTest, Boxes3And5FollowTheItems)
{
    struct Fall
    {
        const char *name;
        int positionen;
        const char *knopf;
        // 0 stands for no deletion and also selects the branch below, which works because item
        // numbers start at 1.
        int loeschen;            // the item to delete; OK unless cancelled
        bool abgebrochen;
        QStringList danach;      // f3_1, f3_2, F5
        QList<int> nummern;
    };
    // The sheet count uses integer division: 0 items give 4 / 3 = 1, 1 item gives 5 / 3 = 1, 4
    // items give 8 / 3 = 2 and 5 items give 9 / 3 = 3. A cancelled deletion therefore has to end
    // at 3 sheets and 5 items again.
    const QList<Fall> faelle{
        {"no item, edit", 0, "sbPosBearbeiten", 0, false, {"1", "1", "0"}, {}},
        {"one item, edit", 1, "sbPosBearbeiten", 0, false, {"1", "1", "1"}, {1}},
        {"a fifth added", 4, "sbPosHinzufuegen", 0, false, {"1", "3", "5"}, {1, 2, 3, 4, 5}},
        {"item 3 of 5 deleted", 5, "sbPosLoeschen", 3, false, {"1", "2", "4"}, {1, 2, 3, 4}},
        {"deletion cancelled", 5, "sbPosLoeschen", 3, true, {"1", "3", "5"}, {1, 2, 3, 4, 5}},
    };
    // Each case gets its own declaration, 10 to 14, from its index in the list. The subtraction
    // needs the element's own address, so the loop variable must stay a reference; a copy would
    // make the number meaningless.
    for (const Fall &fall : faelle)
        daten->anmeldung(10 + int(&fall - faelle.data()), QStringLiteral("Kunde"), fall.positionen);
    TfrmRegieT1_T2 regie;
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        const int nummer = 10 + int(&fall - faelle.data());
        ASSERT_TRUE(regie.kopf().findKey({nummer}));
        Belegformular form(regie, QStringLiteral("BelegNr. : %1").arg(nummer));
        ModalForms formulare;
        ScriptedDialogs dialoge;
        // Three outcomes are prepared: a deletion asks its question, editing an existing item or
        // adding one opens the item form, and editing without any item must open nothing. The
        // button name is wrapped in QByteArray so that its text is compared and not the address of
        // the literal.
        if (fall.loeschen) {
            // The delete button works on the current item, so the register is put on item 3 before
            // the click.
            ASSERT_TRUE(regie.regie().positionen()->findKey({nummer, fall.loeschen}));
            dialoge.answerMessage(QStringLiteral("Datensatz löschen?"),
                                  fall.abgebrochen ? ui::ModalResult::Cancel : ui::ModalResult::Ok);
        } else if (fall.positionen > 0 || QByteArray(fall.knopf) == "sbPosHinzufuegen") {
            positionSchliessen(formulare);
        } else {
            formulare.failIfShown<Positionsformular>();
        }
        knopf(form, fall.knopf);
        EXPECT_EQ(zaehler(nummer), fall.danach);
        EXPECT_EQ(daten->positionen(nummer), fall.nummern);
        EXPECT_EQ(edit(form, "DBEdit59")->text(), fall.danach.last()) << "box 5 shows it";
        if (fall.loeschen && !fall.abgebrochen) {
            // Item 3 now carries the goods text that item 4 had, so the records after the gap were
            // renumbered with their contents; the list of numbers 1 to 4 alone would not show
            // which item went.
            EXPECT_EQ(daten->position(nummer, 3, QStringLiteral("f31_2")), "Ware 4") << "the rest moved up";
            EXPECT_EQ(regie.regie().positionen()->field(1).asInteger(), 1) << "the first item is current";
        }
        form.setModalResult(ui::ModalResult::Cancel);
    }
}

// A new item of an ordinary declaration takes the master's first item
// (everything but number and position); in the master record it starts
// empty. Either way it is stored by its form's close, nothing before.
TEST_P(EversandTest, NewItemsTakeTheMastersFirstItem)
{
    daten->anmeldung(5, QStringLiteral("Kunde"), 2);
    TfrmRegieT1_T2 regie;
    // The test never inserts the master record itself and writes to it only once the register
    // exists. The statement names no item, which suffices while the master holds item 1 alone.
    daten->datenbank.execute(QStringLiteral("UPDATE \"AUSFOLG\" SET \"f31_2\" = 'Vorgabe', \"F37_1\" = '1000', "
                                            "\"f44_1\" = 'Vermerk' WHERE \"belegnr\" = ?"),
                             {masterNr});
    ASSERT_TRUE(regie.kopf().findKey({5}));
    {
        // The inner block destroys this form before the register moves on to the master record, so
        // no form is left standing on a header that changes under it.
        Belegformular form(regie, QStringLiteral("BelegNr. : 5"));
        ModalForms formulare;
        QString status;
        bool gespeichert = false;
        formulare.whenShown<Positionsformular>([&](Positionsformular &position) {
            status = position.statusBar()->panelText(1);
            // Taken while the item form is still open and checked after the click: the table must
            // then still hold two items, although the register is already inserting the third.
            gespeichert = daten->positionen(5).size() == 3;
            EXPECT_EQ(regie.regie().positionen()->state(), db::DatasetState::Insert);
            position.Schliessen1->trigger();
        });
        knopf(form, "sbPosHinzufuegen");
        EXPECT_EQ(status, "BelegNr. : 5 (3. Position)");
        EXPECT_FALSE(gespeichert) << "nothing stored before the form's close";
        EXPECT_EQ(daten->position(5, 3, QStringLiteral("f31_2")), "Vorgabe");
        EXPECT_EQ(daten->position(5, 3, QStringLiteral("F37_1")), "1000");
        EXPECT_EQ(daten->position(5, 3, QStringLiteral("f44_1")), "Vermerk");
        form.setModalResult(ui::ModalResult::Cancel);
    }
    ASSERT_TRUE(regie.kopf().findKey({masterNr}));
    Belegformular form(regie, QStringLiteral("BelegNr. : Master-Formular"));
    ModalForms formulare;
    formulare.whenShown<Positionsformular>([&](Positionsformular &position) {
        EXPECT_EQ(regie.regie().positionen()->state(), db::DatasetState::Insert);
        EXPECT_EQ(edit(position, "DBEdit3")->text(), "");
        position.Schliessen1->trigger();
    });
    knopf(form, "sbPosHinzufuegen");
    // The master's item 1 still holds 'Vorgabe', so an empty f31_2 in item 2 shows that nothing
    // was copied within the master record.
    EXPECT_EQ(daten->positionen(masterNr), QList<int>({1, 2}));
    EXPECT_EQ(daten->position(masterNr, 2, QStringLiteral("f31_2")), "");
    form.setModalResult(ui::ModalResult::Cancel);
}

// The lookups bound to F9 on press do not run in the master record, where
// the key belongs to F6; their buttons do, and so do the lookups on F9's
// release. In an ordinary declaration F9 runs each once.
TEST_P(EversandTest, F9OnPressRunsOnlyOutsideTheMasterRecord)
{
    daten->anmeldung(5, QStringLiteral("Kunde"));
    TfrmRegieT1_T2 regie;
    daten->datenbank.execute(QStringLiteral("UPDATE \"AUSFUHR\" SET \"F11\" = 'U', \"F15\" = 'FR' "
                                            "WHERE \"belegnr\" IN (5, ?)"),
                             {masterNr});
    // The values were written by SQL past the register, so its header is read again before the
    // boxes are expected to show them.
    regie.kopf().refresh();
    // One fake serves both boxes and records every request. Box 11 takes LKZ; box 17 takes Bez
    // into F17 and LKZ into F17_1.
    FalscheAuswahl land(QStringLiteral("AuswahlLand"), [](const Auswahlanfrage &) {
        return QHash<QString, QString>{{QStringLiteral("LKZ"), QStringLiteral("US")},
                                       {QStringLiteral("Bez"), QStringLiteral("Kanada")}};
    });
    struct Fall
    {
        int nummer;
        const char *status;
        // The three counts add up within a case. The ordinary declaration goes 1, 2, 3; the master
        // record goes 0, 1, 2, because only its first F9 asks nothing.
        int nachF9In11;     // lookups asked after F9 in box 11 (on press)
        int nachKnopf;      // ... after its button as well
        int nachF9In17;     // ... after F9 in box 17 (on release)
    };
    const Fall faelle[] = {{5, "BelegNr. : 5", 1, 2, 3}, {masterNr, "BelegNr. : Master-Formular", 0, 1, 2}};
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.status);
        // The fake outlives the cases, so its requests are emptied here or the second case would
        // start counting at 3.
        land.anfragen.clear();
        ASSERT_TRUE(regie.kopf().findKey({fall.nummer}));
        Belegformular form(regie, QString::fromLatin1(fall.status));
        eingabeZeigen(form);
        edit(form, "DBEdit69")->setFocus();
        tasteDruecken(Qt::Key_F9);
        EXPECT_EQ(land.anfragen.size(), size_t(fall.nachF9In11));
        knopf(form, "sbFeld11");
        // Must stop the test on a mismatch, as front() below needs at least one request. That
        // first request comes from F9 in the ordinary declaration and from the button in the
        // master record; in both it was made before the box changed from 'U' to 'US'.
        ASSERT_EQ(land.anfragen.size(), size_t(fall.nachKnopf));
        EXPECT_EQ(land.anfragen.front().index, "LKZ");
        EXPECT_EQ(land.anfragen.front().start, "U") << "positioned on the box's own text";
        EXPECT_EQ(daten->kopf(fall.nummer, QStringLiteral("F11")), "US");
        EXPECT_EQ(QApplication::focusWidget(), edit(form, "DBEdit35")) << "on to box 14";

        edit(form, "DBEdit40")->setFocus();
        tasteDruecken(Qt::Key_F9);
        ASSERT_EQ(land.anfragen.size(), size_t(fall.nachF9In17));
        // back() is box 17's own request, since the count just checked includes it as the last
        // one.
        EXPECT_EQ(land.anfragen.back().start, "FR") << "box 17 is positioned on box 15";
        EXPECT_EQ(daten->kopf(fall.nummer, QStringLiteral("F17")), "Kanada");
        EXPECT_EQ(daten->kopf(fall.nummer, QStringLiteral("F17_1")), "US") << "the button writes the two letters";
        EXPECT_EQ(QApplication::focusWidget(), edit(form, "DBEdit40"));
        form.setModalResult(ui::ModalResult::Cancel);
    }
}

// The box-24 lookup splits the business type into its two boxes, only when
// one is chosen; the customer lookup fills box 8's five lines.
TEST_P(EversandTest, LookupsWriteTheirColumnsIntoTheBoxes)
{
    daten->anmeldung(5, QStringLiteral("Alt"));
    // Captured by reference, so changing it later switches the same fake from choosing to
    // cancelling.
    bool waehlen = true;
    // The result type is spelled out because the two returns have different types, from which a
    // lambda cannot deduce one.
    FalscheAuswahl geschaeft(QStringLiteral("AuswahlGeschaeftsart"), [&](const Auswahlanfrage &) -> Auswahlergebnis {
        if (!waehlen)
            return std::nullopt;
        // The two digits are taken apart: "12" becomes "1" in F24_1 and "2" in F24_2.
        return QHash<QString, QString>{{QStringLiteral("Geart"), QStringLiteral("12")}};
    });
    FalscheAuswahl kunde(QStringLiteral("AuswahlKunde"), [](const Auswahlanfrage &) { return kundeMueller(); });
    TfrmRegieT1_T2 regie;
    ASSERT_TRUE(regie.kopf().findKey({5}));
    Belegformular form(regie, QStringLiteral("BelegNr. : 5"));
    eingabeZeigen(form);
    edit(form, "DBEdit84")->setFocus();
    tasteDruecken(Qt::Key_F9);
    EXPECT_EQ(daten->kopf(5, QStringLiteral("F24_1")), "1");
    EXPECT_EQ(daten->kopf(5, QStringLiteral("F24_2")), "2");
    EXPECT_EQ(QApplication::focusWidget(), edit(form, "DBEdit62")) << "on to box 25";
    waehlen = false;
    knopf(form, "sbFeld24");
    EXPECT_EQ(daten->kopf(5, QStringLiteral("F24_1")), "1") << "a cancelled choice copies nothing";

    edit(form, "DBEdit32")->setFocus();
    tasteDruecken(Qt::Key_F9);
    EXPECT_EQ(daten->kopf(5, QStringLiteral("f8_1")), "Müller GmbH");
    EXPECT_EQ(daten->kopf(5, QStringLiteral("f8_3")), "");
    EXPECT_EQ(daten->kopf(5, QStringLiteral("f8_5")), "20457 Hamburg");
    EXPECT_EQ(QApplication::focusWidget(), edit(form, "DBEdit60")) << "on to box 15";
    form.setModalResult(ui::ModalResult::Cancel);
}

// Box 14's menu puts the kind of representation before line 1, each choice
// replacing the one before, and leaves the header to be posted later.
TEST_P(EversandTest, Box14PrefixReplacesTheOneBefore)
{
    daten->anmeldung(5, QStringLiteral("Kunde"));
    daten->datenbank.execute(QStringLiteral("UPDATE \"AUSFUHR\" SET \"f14_1\" = 'Spedition' WHERE \"belegnr\" = 5"));
    TfrmRegieT1_T2 regie;
    ASSERT_TRUE(regie.kopf().findKey({5}));
    Belegformular form(regie, QStringLiteral("BelegNr. : 5"));
    auto *menue = namens<QMenu>(form, QStringLiteral("PopupMenu14_1"));
    // Stops here if the menu has another size, because the entries are reached by index below:
    // index 1 gives "[2]", index 2 gives "[3]".
    ASSERT_EQ(menue->actions().size(), 3);
    EXPECT_EQ(menue->actions().at(0)->text(), "1 - Anmelder");
    // Triggered twice on purpose of the check below: prepending without removing the old prefix
    // would give "[2] [2] Spedition".
    menue->actions().at(1)->trigger();
    menue->actions().at(1)->trigger();
    EXPECT_EQ(edit(form, "DBEdit34")->text(), "[2] Spedition");
    menue->actions().at(2)->trigger();
    EXPECT_EQ(edit(form, "DBEdit34")->text(), "[3] Spedition");
    EXPECT_EQ(regie.kopf().state(), db::DatasetState::Edit);
    EXPECT_EQ(daten->kopf(5, QStringLiteral("f14_1")), "Spedition") << "not posted yet";
    // Closing is what writes the pending header, so the same column is read once before and once
    // after this line.
    form.setModalResult(ui::ModalResult::Cancel);
    EXPECT_EQ(daten->kopf(5, QStringLiteral("f14_1")), "[3] Spedition") << "closing posts";
}

// Leaving a field of boxes 1, 4, 6, 7, 8, 14, 15, 17 or A posts the header;
// leaving one of the other boxes does not.
TEST_P(EversandTest, LeavingTheBoxesThatPostStoresTheHeader)
{
    daten->anmeldung(5, QStringLiteral("Kunde"));
    struct Fall
    {
        const char *steuerelement;
        const char *feld;
        bool bucht;
    };
    const Fall faelle[] = {
        {"DBEdit65", "F1_1", true}, {"DBEdit18", "F7", true},   {"DBEdit37", "f8_5", true},
        {"DBEdit15", "A1", true},   {"DBEdit25", "f2_1", false}, {"DBEdit87", "F28", false},
        {"DBEdit68", "F49", false}, {"DBEdit75", "D6", false},
    };
    TfrmRegieT1_T2 regie;
    ASSERT_TRUE(regie.kopf().findKey({5}));
    Belegformular form(regie, QStringLiteral("BelegNr. : 5"));
    eingabeZeigen(form);
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.steuerelement);
        // A case that does not post leaves the header in edit. This settles it, so that each case
        // starts in browse state and the state checked at the end is its own doing.
        regie.kopf().checkBrowseMode();
        eintippen(edit(form, fall.steuerelement), QStringLiteral("X1"));
        // The posting is triggered by the focus leaving the box, so typing alone would prove
        // nothing; DBEdit64 only serves as the place to go.
        edit(form, "DBEdit64")->setFocus();
        // The typed text is looked for in the database: for a box that does not post, the column
        // must still differ from "X1" at this moment.
        EXPECT_EQ(daten->kopf(5, QString::fromLatin1(fall.feld)) == u"X1", fall.bucht);
        EXPECT_EQ(regie.kopf().state() == db::DatasetState::Browse, fall.bucht);
    }
    form.setModalResult(ui::ModalResult::Cancel);
}

// F6 in the master record marks a box in Memo_20; every ordinary
// declaration then shows the box off.
TEST_P(EversandTest, F6FixesABoxThroughMemo20)
{
    daten->anmeldung(5, QStringLiteral("Kunde"));
    TfrmRegieT1_T2 regie;
    {
        ASSERT_TRUE(regie.kopf().findKey({masterNr}));
        Belegformular form(regie, QStringLiteral("BelegNr. : Master-Formular"));
        eingabeZeigen(form);
        edit(form, "DBEdit18")->setFocus();
        tasteDruecken(Qt::Key_F6);
        // The master's form is closed and destroyed before the next one is built, and the mark is
        // then expected in the stored parameters.
        form.setModalResult(ui::ModalResult::Cancel);
    }
    EXPECT_EQ(daten->wert(QStringLiteral("SELECT \"Memo_20\" FROM \"S_PARAME\"")).toString().trimmed(), "DBEdit18");
    ASSERT_TRUE(regie.kopf().findKey({5}));
    Belegformular form(regie, QStringLiteral("BelegNr. : 5"));
    // The form is not shown first: the fixed box has to be off as soon as the form is constructed.
    // DBEdit6, which was not marked, is the counter-check.
    EXPECT_FALSE(form.steuerelement(QStringLiteral("DBEdit18"))->isEnabled());
    EXPECT_TRUE(form.steuerelement(QStringLiteral("DBEdit6"))->isEnabled());
}

// A post the store refuses: the clerk reads its message with "Daten
// konnten nicht gespeichert werden!", and the header stays in edit with
// what was typed.
TEST_P(EversandTest, ARefusedPostKeepsTheHeaderInEdit)
{
    daten->anmeldung(5, QStringLiteral("Kunde"));
    // Makes the store refuse the value 'NEIN' in F7 of the header table, so the failure comes from
    // the database and not from a check in the form.
    daten->schreibenAblehnen(QStringLiteral("AUSFUHR"), QStringLiteral("F7"), QStringLiteral("NEIN"),
                             QStringLiteral("Bezugsnummer abgelehnt"));
    TfrmRegieT1_T2 regie;
    ASSERT_TRUE(regie.kopf().findKey({5}));
    Belegformular form(regie, QStringLiteral("BelegNr. : 5"));
    eingabeZeigen(form);
    ScriptedDialogs dialoge;
    // Has to be scripted before the focus moves, because the post, its refusal and the message all
    // happen inside that setFocus call.
    dialoge.answerMessage(QStringLiteral("Daten konnten nicht gespeichert werden!"), ui::ModalResult::Ok);
    eintippen(edit(form, "DBEdit18"), QStringLiteral("NEIN"));
    edit(form, "DBEdit31")->setFocus();
    EXPECT_TRUE(dialoge.allAnswered());
    EXPECT_NE(dialoge.shown().front().text.indexOf(QStringLiteral("Bezugsnummer abgelehnt")), -1);
    EXPECT_EQ(regie.kopf().state(), db::DatasetState::Edit);
    EXPECT_EQ(edit(form, "DBEdit18")->text(), "NEIN");
    EXPECT_EQ(daten->kopf(5, QStringLiteral("F7")), "REF 5");
    // Drops the refused text before the form closes; closing posts a pending header, which would
    // be refused again with no answer left for the message.
    regie.kopf().cancel();
    form.setModalResult(ui::ModalResult::Cancel);
}

// Box 17's code through the data module's countries: typing filters them
// by "Land", leaving counts with the filter as the last change left it: one
// country fills code and name, several offer the chooser, none says so and
// keeps the typed code. An apostrophe is a letter like any other.
class Versandtippen : public EversandTest
{
protected:
    // When the base has skipped the test there is no database to rely on, and a skip only leaves
    // the function it occurs in, so it is asked for again here.
    void SetUp() override
    {
        EversandTest::SetUp();
        if (IsSkipped())
            return;
        // The tables and countries are in place before the data module is created, and the lookups
        // are registered last, as they work through that module.
        for (const db::TableDef &def : {Tabelle_S_KUNDEN(), Tabelle_S_PACKST(), Tabelle_S_WARENN(), Tabelle_S_SPEDIT(),
                                        Tabelle_S_VERSAN(), Tabelle_S_LANDBZ()})
            daten->datenbank.createTable(def);
        // All three codes begin with "00", which gives the cases their counts: "004" matches one
        // country, "00" matches three and "9" none.
        const char *laender[][3] = {{"004", "Deutschland", "DE"}, {"008", "Dänemark", "DK"}, {"001", "Frankreich", "FR"}};
        for (const auto &land : laender)
            daten->datenbank.execute(
                QStringLiteral("INSERT INTO \"S_LANDBZ\" (\"Land\", \"Bez\", \"Lkz\") VALUES (?, ?, ?)"),
                {land[0], land[1], land[2]});
        daten->anmeldung(5, QStringLiteral("Kunde"));
        masterdata::datenmodulErzeugen();
        masterdata::eingabeauswahlenAnmelden();
    }
    void TearDown() override
    {
        // The typing source for "Land" is taken out before the data module is released, so that no
        // registration reaches for its tables afterwards.
        tippquelleRegistrieren(QStringLiteral("Land"), {});
        masterdata::datenmodulFreigeben();
        EversandTest::TearDown();
    }
};

TEST_P(Versandtippen, Box17CodeResolvesWithTheFilterAsItStands)
{
    const QString keinLand = QStringLiteral("Es wurde kein Datensatz mit dieser Länderkennzahl gefunden!");
    TfrmRegieT1_T2 regie;
    ASSERT_TRUE(regie.kopf().findKey({5}));
    Belegformular form(regie, QStringLiteral("BelegNr. : 5"));
    eingabeZeigen(form);
    QLineEdit *code = edit(form, "DBEdit77");
    const auto verlassen = [&] { edit(form, "DBEdit64")->setFocus(); };

    {
        ModalForms formulare;
        // A single match has to be taken over without asking, so the chooser appearing here is a
        // failure. The typed "004" stays in F17_1; it is not turned into the two letters.
        formulare.failIfShown<TfrmAllgemein>();
        eintippen(code, QStringLiteral("004"));
        verlassen();
        EXPECT_EQ(daten->kopf(5, QStringLiteral("F17")), "Deutschland");
        EXPECT_EQ(daten->kopf(5, QStringLiteral("F17_1")), "004");
    }
    {
        ModalForms formulare;
        int angeboten = 0;
        formulare.whenShown<TfrmAllgemein>([&](TfrmAllgemein &auswahl) {
            angeboten = auswahl.DBGrid1->dataSource()->dataSet()->recordCount();
            // Moves the chooser to Denmark, and SpeedButton2 takes the record it stands on: the
            // typed "00" is replaced by "008".
            auswahl.DBGrid1->dataSource()->dataSet()->locate(QStringLiteral("Land"), {QStringLiteral("008")});
            auswahl.SpeedButton2->click();
        });
        eintippen(code, QStringLiteral("00"));
        verlassen();
        EXPECT_EQ(angeboten, 3);
        EXPECT_EQ(daten->kopf(5, QStringLiteral("F17")), "Dänemark");
        EXPECT_EQ(daten->kopf(5, QStringLiteral("F17_1")), "008");
    }
    // The chooser took the window's activation with it.
    eingabeZeigen(form);
    for (const char *getippt : {"9", "0'4"}) {
        SCOPED_TRACE(getippt);
        ScriptedDialogs dialoge;
        dialoge.answerMessage(keinLand, ui::ModalResult::Ok);
        eintippen(code, QString::fromUtf8(getippt));
        verlassen();
        ASSERT_TRUE(dialoge.allAnswered());
        EXPECT_EQ(dialoge.shown().front().type, ui::MessageType::Error);
        EXPECT_EQ(code->text(), QString::fromUtf8(getippt)) << "the box keeps what was typed";
        // The name is still the one from the step before: an unknown code leaves F17 as it was.
        EXPECT_EQ(daten->kopf(5, QStringLiteral("F17")), "Dänemark");
    }
    // Another box filtered the countries since this one was typed: leaving
    // counts with that filter, not with the box's own text.
    eintippen(code, QStringLiteral("001"));
    db::Table &land = *masterdata::frmData1()->tbLand;
    // Typing "001" had narrowed the countries to one; this filter widens them to all three.
    // Counting with the box's own text would find France alone and fill the name, whereas three
    // matches bring up the chooser.
    land.setFilter(QStringLiteral("Land = '00*'"));
    ModalForms formulare;
    // Closed with SpeedButton1, not with SpeedButton2, which took over the country earlier.
    formulare.whenShown<TfrmAllgemein>([](TfrmAllgemein &auswahl) { auswahl.SpeedButton1->click(); });
    verlassen();
    EXPECT_EQ(code->text(), "001");
    EXPECT_TRUE(land.filtered()) << "the filter stays set";
    form.setModalResult(ui::ModalResult::Cancel);
}

} // namespace

// A TEST_P suite runs only when it is instantiated, and a derived fixture forms a suite of its
// own, so Versandtippen needs its own line beside its base.
SPEICHER_TESTS(EversandTest);
SPEICHER_TESTS(Versandtippen);
