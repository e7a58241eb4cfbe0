/*
 * Drives the discharge notice's entry form as a user would, with keys, clicks and typed text, and
 * reads the tables by SQL to see what was stored. A test stores its notices, puts the register on
 * one of them and opens a Belegformular over that register, so both work on the same current
 * record. Lookups, position forms and messages are answered by handlers that must be set up before
 * the key or click that needs them. Closing with ModalResult::Cancel does not discard entries: it
 * posts them, and several tests count on that.
 */
#include "Abmeldungdaten.h"
#include "sad_export/Eingabetest.h"
#include "support/ModalForms.h"
#include "support/Namens.h"
#include "support/ScriptedDialogs.h"
#include "support/Schreibsperre.h"

#include "common/register/Belegformular.h"
#include "common/register/Positionsformular.h"
#include "platform/db/Table.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/StatusBar.h"
#include "sad_import_transit/TfrmREGIE_ABMELDUNG.h"

#include <QCheckBox>
#include <QLineEdit>

namespace abmeldungeingabe {

constexpr int masterNr = Abmeldungdaten::master;

class AbmeldungEingabeTest : public AbmeldungTest
{
protected:
    // The entry form on notice `nummer`, shown and active.
    static std::unique_ptr<Belegformular> formular(TfrmREGIE_ABMELDUNG &regie, int nummer)
    {
        // Moves the register's cursor to the record the form will edit. A form on another notice
        // moves it again, so the tests close one form before they open the next.
        EXPECT_TRUE(regie.kopf().findKey({nummer}));
        // The master has a fixed status text, other notices show their number: 1 gives "BelegNr:
        // 1".
        const QString status = nummer == masterNr ? QStringLiteral("Master-Formular")
                                                  : QStringLiteral("BelegNr: %1").arg(nummer);
        auto form = std::make_unique<Belegformular>(regie, status);
        eingabeZeigen(*form);
        return form;
    }
    static QLineEdit *edit(const Eingabeformular &form, const QString &feld)
    {
        // Control names are "DBEdit" plus the field, so F3 is DBEditF3. A control that is missing
        // or of another kind gives null and a recorded failure, but does not stop the test.
        auto *gefunden = qobject_cast<QLineEdit *>(form.steuerelement(QStringLiteral("DBEdit") + feld));
        EXPECT_NE(gefunden, nullptr) << feld.toStdString();
        return gefunden;
    }
    static ui::SpeedButton *knopf(Eingabeformular &form, const char *name)
    {
        return namens<ui::SpeedButton>(form, QString::fromLatin1(name));
    }
};

// Enter walks the office columns row by row, then the boxes down the form,
// the position grid after box 3 (which keeps Enter for its lines: Tab goes
// on from it); no box writes help.
TEST_P(AbmeldungEingabeTest, EnterWalksTheColumnsRowByRow)
{
    QStringList erwartet;
    // Two entries a pass: F0_2_1, F0_3_1, F0_2_2 and so on, 12 in all. With the 13 named next,
    // then 7 and twice 3, the walk has 38 stops.
    for (int zeile = 1; zeile <= 6; ++zeile)
        erwartet << QStringLiteral("DBEditF0_2_%1").arg(zeile) << QStringLiteral("DBEditF0_3_%1").arg(zeile);
    erwartet << "DBEditF1_1" << "DBEditF1_2" << "DBEditF1_3" << "DBEditF2" << "DBEditF3" << "DBGrid1" << "DBCheckF6_1_BOOL"
             << "DBCheckF7_1_BOOL" << "DBCheckF6_2_BOOL" << "DBCheckF7_2_BOOL" << "DBCheckF6_3_BOOL"
             << "DBCheckF8_1_BOOL" << "DBCheckF8_2_BOOL";
    for (int zeile = 1; zeile <= 7; ++zeile)
        erwartet << QStringLiteral("DBEditF13_%1").arg(zeile);
    for (int zeile = 1; zeile <= 3; ++zeile)
        erwartet << QStringLiteral("DBEditF16_1_%1").arg(zeile);
    for (int zeile = 1; zeile <= 3; ++zeile)
        erwartet << QStringLiteral("DBEditF16_2_%1").arg(zeile);

    daten->abmeldung(1);
    TfrmREGIE_ABMELDUNG regie(daten->datenbank);
    auto form = formular(regie, 1);
    EXPECT_EQ(form->windowTitle(), "Abmeldung");
    form->steuerelement(erwartet.first())->setFocus(Qt::OtherFocusReason);
    // Notes where the focus really is and compares only at the end, so a failure shows the whole
    // walk and not just its first wrong step.
    QStringList reihe{QApplication::focusWidget()->objectName()};
    QStringList hilfen{form->statusBar()->panelText(0)};
    // Starts at 1 because the first stop is already noted: 37 moves for 38 stops.
    for (int schritt = 1; schritt < erwartet.size(); ++schritt) {
        if (reihe.last() == QLatin1String("DBGrid1"))
            form->moveFocus(true);
        else
            tasteDruecken(Qt::Key_Return);
        reihe << QApplication::focusWidget()->objectName();
        hilfen << form->statusBar()->panelText(0);
    }
    EXPECT_EQ(reihe, erwartet);
    // An empty panel is the expected case. What remains is a help text some box wrote, and the
    // failure prints it.
    hilfen.removeAll(QString());
    EXPECT_TRUE(hilfen.isEmpty()) << hilfen.join(u'|').toStdString();
    form->setModalResult(ui::ModalResult::Cancel);
}

// A customs office's code and place go into lines 1 and 2 of the column
// whose button or F9 asked, the focus on to the supervising column or box
// 1; a customer's names into box 1, the focus on to box 2. A cancelled
// lookup leaves the focus where it was.
TEST_P(AbmeldungEingabeTest, LookupsFillTheirColumnAndMoveOn)
{
    daten->abmeldung(1, 0, {{QStringLiteral("F0_2_3"), QStringLiteral("bleibt")}});
    // Gives the same office for every request, so the two calls below differ only in the column
    // they fill.
    FalscheAuswahl zoll(QStringLiteral("AuswahlZollstelle"), [](const Auswahlanfrage &) -> Auswahlergebnis {
        return QHash<QString, QString>{{QStringLiteral("Zollst"), QStringLiteral("DE004851")},
                                       {QStringLiteral("Ort"), QStringLiteral("Hamburg-Waltershof")}};
    });
    FalscheAuswahl kunde(QStringLiteral("AuswahlKunde"), [](const Auswahlanfrage &anfrage) -> Auswahlergebnis {
        // The lookup receives a search start; "abbrechen" makes it return nothing, which stands
        // for a cancelled choice.
        if (anfrage.start == QLatin1String("abbrechen"))
            return std::nullopt;
        return kundeMueller();
    });
    TfrmREGIE_ABMELDUNG regie(daten->datenbank);
    auto form = formular(regie, 1);

    edit(*form, QStringLiteral("F0_2_5"))->setFocus(Qt::OtherFocusReason);
    tasteDruecken(Qt::Key_F9);
    EXPECT_EQ(daten->feld(1, QStringLiteral("F0_2_1")).toString(), "DE004851");
    EXPECT_EQ(daten->feld(1, QStringLiteral("F0_2_2")).toString(), "Hamburg-Waltershof");
    EXPECT_EQ(daten->feld(1, QStringLiteral("F0_2_3")).toString(), "bleibt");
    EXPECT_EQ(QApplication::focusWidget(), edit(*form, QStringLiteral("F0_3_1")));

    // The same from the last line of the supervising column; from here the focus goes on to box 1.
    edit(*form, QStringLiteral("F0_3_6"))->setFocus(Qt::OtherFocusReason);
    tasteDruecken(Qt::Key_F9);
    EXPECT_EQ(daten->feld(1, QStringLiteral("F0_3_1")).toString(), "DE004851");
    EXPECT_EQ(daten->feld(1, QStringLiteral("F0_3_2")).toString(), "Hamburg-Waltershof");
    EXPECT_EQ(QApplication::focusWidget(), edit(*form, QStringLiteral("F1_1")));
    EXPECT_EQ(zoll.anfragen.size(), 2u);

    edit(*form, QStringLiteral("F1_3"))->setFocus(Qt::OtherFocusReason);
    tasteDruecken(Qt::Key_F9);
    EXPECT_EQ(daten->feld(1, QStringLiteral("F1_1")).toString(), "Müller GmbH");
    EXPECT_EQ(daten->feld(1, QStringLiteral("F1_2")).toString(), "Einkauf");
    EXPECT_EQ(QApplication::focusWidget(), edit(*form, QStringLiteral("F2")));
    // Browse means that the values are already posted, which is why the SQL reads above see them
    // while the form is still open.
    EXPECT_EQ(regie.kopf().state(), db::DatasetState::Browse);

    // This second request is cancelled: the typed text is stored all the same, and F1_2 keeps the
    // value of the first lookup.
    eintippen(edit(*form, QStringLiteral("F1_1")), QStringLiteral("abbrechen"));
    tasteDruecken(Qt::Key_F9);
    EXPECT_EQ(kunde.anfragen.size(), 2u);
    EXPECT_EQ(daten->feld(1, QStringLiteral("F1_1")).toString(), "abbrechen");
    EXPECT_EQ(daten->feld(1, QStringLiteral("F1_2")).toString(), "Einkauf");
    EXPECT_EQ(QApplication::focusWidget(), edit(*form, QStringLiteral("F1_1")));
    EXPECT_NE(knopf(*form, "SpeedButton6"), nullptr);
    form->setModalResult(ui::ModalResult::Cancel);
}

// Positions added to an ordinary notice take the master's first position
// and the next number; in the master a new position starts empty; deleting
// one numbers the rest 1..n again.
TEST_P(AbmeldungEingabeTest, PositionsTakeTheMastersFirstAndAreRenumbered)
{
    // The master starts without positions, so the one added below becomes its first and with that
    // the template for notice 1.
    daten->abmeldung(masterNr);
    daten->abmeldung(1, 2);
    TfrmREGIE_ABMELDUNG regie(daten->datenbank);
    {
        auto master = formular(regie, masterNr);
        ModalForms formulare;
        // DBEdit2 fills F5_a_1 and DBEdit3 fills F5_b_1, as the reads further down show.
        formulare.whenShown<Positionsformular>([](Positionsformular &position) {
            EXPECT_EQ(position.windowTitle(), "Waren_Position");
            EXPECT_EQ(qobject_cast<QLineEdit *>(position.steuerelement(QStringLiteral("DBEdit2")))->text(), "");
            eintippen(position.steuerelement(QStringLiteral("DBEdit2")), QStringLiteral("Vorlage"));
            eintippen(position.steuerelement(QStringLiteral("DBEdit3")), QStringLiteral("100 kg"));
            // Cancel closes the position form but keeps its entries: "1:Vorlage" is read back
            // below.
            position.setModalResult(ui::ModalResult::Cancel);
        });
        // The position form opens during this click, so its handler must be registered by now.
        knopf(*master, "SpeedButton24")->click();
        master->setModalResult(ui::ModalResult::Cancel);
    }
    EXPECT_EQ(daten->positionen(masterNr), QStringList({"1:Vorlage"}));

    auto form = formular(regie, 1);
    QStringList hinweise;
    // The buttons 20 to 26 stand in the order of the hints below. The temporary byte array lives
    // until the end of the statement, long enough for knopf() to read the name.
    for (int knopfNr = 20; knopfNr <= 26; ++knopfNr)
        hinweise << knopf(*form, QStringLiteral("SpeedButton%1").arg(knopfNr).toLatin1().constData())->toolTip();
    EXPECT_EQ(hinweise, QStringList({"Erste Position", "Vorherige Position", "Nächste Position", "Letzte Position",
                                     "Position hinzufügen", "Aktuelle Position löschen",
                                     "aktuelle Position bearbeiten"}));
    ModalForms formulare;
    formulare.whenShown<Positionsformular>([](Positionsformular &position) {
        // Notice 1 already holds positions 1 and 2, so the new one gets 3.
        EXPECT_EQ(position.position(), 3);
        position.setModalResult(ui::ModalResult::Cancel);
    });
    knopf(*form, "SpeedButton24")->click();
    EXPECT_EQ(daten->positionen(1), QStringList({"1:Erzeugnis 1", "2:Erzeugnis 2", "3:Vorlage"}));
    // Shows that the template's other fields are taken over too, not just the product.
    EXPECT_EQ(daten->wert(QStringLiteral("SELECT \"F5_b_1\" FROM \"AbmeldungPos\" WHERE \"BELEGNR\" = 1 AND "
                                         "\"POS\" = 3"))
                  .toString(),
              "100 kg");

    // The button deletes the current position, so the cursor is first put on notice 1, position 2.
    // Afterwards the former position 3 has moved up to 2.
    ASSERT_TRUE(regie.regie().positionen()->findKey({1, 2}));
    ScriptedDialogs dialoge;
    dialoge.answerMessage(QStringLiteral("Datensatz löschen?"), ui::ModalResult::Ok);
    knopf(*form, "SpeedButton25")->click();
    EXPECT_EQ(daten->positionen(1), QStringList({"1:Erzeugnis 1", "2:Vorlage"}));
    form->setModalResult(ui::ModalResult::Cancel);
}

// F6 in an edit of the master marks it fixed in Memo_Abmeldung (a second F6
// takes the mark away); in an ordinary notice the marked edit is off.
TEST_P(AbmeldungEingabeTest, F6FixesABoxInTheMaster)
{
    daten->abmeldung(masterNr);
    daten->abmeldung(1);
    TfrmREGIE_ABMELDUNG regie(daten->datenbank);
    // Presses F6 in box 3 of the master and returns whether the box is fixed afterwards. Each call
    // opens a new form, so the second call can take the mark away only if it was kept outside the
    // first form.
    const auto f6 = [&] {
        auto master = formular(regie, masterNr);
        edit(*master, QStringLiteral("F3"))->setFocus(Qt::OtherFocusReason);
        tasteDruecken(Qt::Key_F6);
        const bool fest = master->istFestesFeld(QStringLiteral("DBEditF3"));
        master->setModalResult(ui::ModalResult::Cancel);
        return fest;
    };
    EXPECT_TRUE(f6());
    // The memo holds the name of the control, not that of the field.
    EXPECT_EQ(daten->parameterWert(QStringLiteral("Memo_Abmeldung")).toString(), "DBEditF3");
    {
        auto form = formular(regie, 1);
        EXPECT_FALSE(edit(*form, QStringLiteral("F3"))->isEnabled());
        // Box 2 is the counter-check: without it, a form with every edit switched off would pass
        // as well.
        EXPECT_TRUE(edit(*form, QStringLiteral("F2"))->isEnabled());
        form->setModalResult(ui::ModalResult::Cancel);
    }
    EXPECT_FALSE(f6());
    EXPECT_EQ(daten->parameterWert(QStringLiteral("Memo_Abmeldung")).toString(), "");
}

// Every box is free text up to its field's size; a tick, white on navy while
// focused, sets its own field.
TEST_P(AbmeldungEingabeTest, BoxesTakeTheirFieldsSize)
{
    daten->abmeldung(1);
    TfrmREGIE_ABMELDUNG regie(daten->datenbank);
    auto form = formular(regie, 1);
    struct Fall
    {
        const char *feld;
        int zeichen;
    };
    for (const Fall &fall : {Fall{"F0_2_1", 19}, Fall{"F0_3_6", 19}, Fall{"F1_3", 74}, Fall{"F2", 74},
                             Fall{"F13_7", 74}, Fall{"F16_1_3", 50}, Fall{"F16_2_1", 21}}) {
        SCOPED_TRACE(fall.feld);
        EXPECT_EQ(edit(*form, QString::fromLatin1(fall.feld))->maxLength(), fall.zeichen);
    }
    // The text has 20 characters before the ten "x", so the limit of 21 leaves a single "x".
    // Quotes, semicolon, percent sign and angle brackets must reach the column unchanged.
    eintippen(edit(*form, QStringLiteral("F16_2_1")), QStringLiteral("Rechnung 'A'; %_\"<&>") + QString(10, u'x'));
    auto *ersatz = qobject_cast<QCheckBox *>(form->steuerelement(QStringLiteral("DBCheckF8_2_BOOL")));
    ASSERT_NE(ersatz, nullptr);
    EXPECT_EQ(ersatz->text(), "Ersatzwaren");
    // The colours apply while the box has the focus, so the palette is read before anything else
    // can take it.
    ersatz->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(ersatz->palette().color(QPalette::Window), QColor(Qt::darkBlue)) << "white on navy while focused";
    EXPECT_EQ(ersatz->palette().color(QPalette::WindowText), QColor(Qt::white));
    ersatz->click();
    // Closing posts the entries, so the reads must follow it. F8_1_BOOL staying off shows that the
    // click changed its own field alone.
    form->setModalResult(ui::ModalResult::Cancel);
    EXPECT_EQ(daten->feld(1, QStringLiteral("F16_2_1")).toString(), QStringLiteral("Rechnung 'A'; %_\"<&>") + u'x');
    EXPECT_TRUE(daten->feld(1, QStringLiteral("F8_2_BOOL")).toBool());
    EXPECT_FALSE(daten->feld(1, QStringLiteral("F8_1_BOOL")).toBool());
}

// A refused write shows the engine's message; the form stays open with the
// notice in edit and what was typed kept.
TEST_P(AbmeldungEingabeTest, ARefusedPostKeepsTheFormOpen)
{
    daten->abmeldung(5);
    // Makes the store refuse an UPDATE that sets F3 to "NEIN". The notice was inserted before,
    // with F3 empty, so it is the form's own post that fails.
    schreibenAblehnen(*daten, GetParam(), QStringLiteral("Abmeldung"), QStringLiteral("UPDATE"),
                      QStringLiteral("NEW.\"F3\" = 'NEIN'"), QStringLiteral("Zollstelle abgelehnt"));
    TfrmREGIE_ABMELDUNG regie(daten->datenbank);
    auto form = formular(regie, 5);
    eintippen(edit(*form, QStringLiteral("F3")), QStringLiteral("NEIN"));
    ScriptedDialogs dialoge;
    dialoge.answerMessage(QStringLiteral("Daten konnten nicht gespeichert werden!"), ui::ModalResult::Ok);
    // Closing tries to post, is refused and leaves the form visible. The answer to the message has
    // to be scripted before this call.
    form->setModalResult(ui::ModalResult::Cancel);
    EXPECT_TRUE(dialoge.allAnswered());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(regie.kopf().state(), db::DatasetState::Edit);
    EXPECT_EQ(edit(*form, QStringLiteral("F3"))->text(), "NEIN");
    // The table still has its old empty value; "NEIN" exists only in the edit that was not posted.
    EXPECT_EQ(daten->feld(5, QStringLiteral("F3")).toString(), "");
    // Drops the refused edit so that the second close has nothing to post. Without this the same
    // refusal would come again and the form would stay open.
    regie.kopf().cancel();
    form->setModalResult(ui::ModalResult::Cancel);
}

SPEICHER_TESTS(AbmeldungEingabeTest);

} // namespace abmeldungeingabe
