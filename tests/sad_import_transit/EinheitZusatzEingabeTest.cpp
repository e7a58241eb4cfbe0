/*
 * Drives the entry form of the supplementary sheet by focus, keys and clicks and checks order of
 * boxes, help texts, fixed fields, type and colours, field sizes and closing. A test stores its
 * sheet and parameters first, builds the register on that store, and lets formular() place the
 * header and open the form on it. Closing with setModalResult() posts what was typed, even with
 * Cancel, so tests read the store only afterwards. The register has to outlive the form, which
 * works on its header record.
 */
#include "Zusatzblattdaten.h"
#include "sad_export/Eingabetest.h"
#include "support/ModalForms.h"
#include "support/ScriptedDialogs.h"
#include "support/Schreibsperre.h"

#include "common/register/Belegformular.h"
#include "common/register/Pruefdialog.h"
#include "platform/db/Table.h"
#include "platform/sys/Colors.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/StatusBar.h"
#include "sad_import_transit/EinheitZusatz.h"
#include "sad_import_transit/TFormRegieEinheitZusatz.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

namespace einheitzusatzeingabe {

constexpr int masterNr = Zusatzblattdaten::master;

// Controls are found by name, a prefix for the kind followed by the field, so renaming a field in
// the form shows up here as a missing control.
class EinheitZusatzEingabeTest : public ZusatzblattTest
{
protected:
    // The entry form on sheet `nummer`, shown and active.
    static std::unique_ptr<Belegformular> formular(TFormRegieEinheitZusatz &regie, int nummer)
    {
        // The form takes the record the header stands on, so the search has to come before it is
        // built.
        EXPECT_TRUE(regie.kopf().findKey({nummer}));
        const QString status = nummer == masterNr ? QStringLiteral("Master-Formular")
                                                  : QStringLiteral("BelegNr: %1").arg(nummer);
        auto form = std::make_unique<Belegformular>(regie, status);
        // Key presses go to the focused control of the active window; without this the Enter and
        // F6 tests would have no receiver.
        eingabeZeigen(*form);
        return form;
    }
    static QLineEdit *edit(const Eingabeformular &form, const QString &feld)
    {
        // Works for edits only: a tick such as F0_1 carries the other prefix and yields null.
        // EXPECT records the failure but does not stop, so the caller still gets the null pointer.
        auto *gefunden = qobject_cast<QLineEdit *>(form.steuerelement(QStringLiteral("DBEdit") + feld));
        EXPECT_NE(gefunden, nullptr) << feld.toStdString();
        return gefunden;
    }
};

// The ticks of the sheet; every other box is an edit.
const QStringList haekchen{"F0_1", "F0_2", "F3_1", "F3_2", "F7_1", "F7_2", "F7_3", "F8_1",
                           "F9_1a", "F11_1", "F11_2", "F13_1a", "F13_1b"};

// Turns a field into its control's name: "F0_1" is in the list and gives "DBCheckBoxF0_1", "FV_1"
// is not and gives "DBEditFV_1".
QString steuerelementZu(const QString &feld)
{
    return (haekchen.contains(feld) ? QStringLiteral("DBCheckBox") : QStringLiteral("DBEdit")) + feld;
}

// Enter walks the boxes in the paper form's order, each control named after
// its field.
TEST_P(EinheitZusatzEingabeTest, EnterWalksTheBoxesInTheFormsOrder)
{
    QStringList felder{"F0_1", "F0_2"};
    // The order runs down one column and then the other, FV_1 to FV_7 before FZ_1 to FZ_7, not
    // across the rows.
    for (const char *muster : {"FV_%1", "FZ_%1"})
        for (int n = 1; n <= 7; ++n)
            felder << QString::fromLatin1(muster).arg(n);
    felder << "F1_1" << "F2_1" << "F3_1" << "F3_2";
    for (int n = 1; n <= 15; ++n)
        felder << QStringLiteral("F4_%1").arg(n);
    felder << "F5_1" << "F5_2a" << "F5_2b" << "F6_1a" << "F6_1b" << "F6_2a" << "F6_2b" << "F7_1" << "F7_2" << "F7_3"
           << "F8_1" << "F9_1a" << "F9_1b_1" << "F9_1b_2" << "F9_1b_3" << "F10_1" << "F10_2" << "F10_3" << "F11_1"
           << "F11_2" << "F12_1" << "F13_1a" << "F13_1b" << "F13_2" << "F14_1" << "F15_1" << "F16_1" << "F16_2"
           << "F17_1" << "F17_2" << "FW_1a_1" << "FW_1a_2" << "FW_1b_1" << "FW_1b_2" << "FW_2a_1" << "FW_2a_2"
           << "FW_2b_1" << "FW_2b_2" << "FW_3_1" << "FW_3_2" << "FW_3_3" << "FW_3_4";
    QStringList erwartet;
    for (const QString &feld : std::as_const(felder))
        erwartet << steuerelementZu(feld);

    daten->blatt(1);
    TFormRegieEinheitZusatz regie(daten->datenbank);
    auto form = formular(regie, 1);
    EXPECT_EQ(form->windowTitle(),
              "Zusatzblatt zum Einheitspapier für die Abfertigung von Waren zur aktiven Veredelung / Umwandlung");
    form->steuerelement(erwartet.first())->setFocus(Qt::OtherFocusReason);
    QStringList reihe{QApplication::focusWidget()->objectName()};
    // Starts at 1 because the first box is already noted: 77 boxes take 76 presses. The whole walk
    // is compared at the end, so a box that keeps the focus appears twice and one left out is
    // missing.
    for (int schritt = 1; schritt < erwartet.size(); ++schritt) {
        tasteDruecken(Qt::Key_Return);
        reihe << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(reihe, erwartet);
    form->setModalResult(ui::ModalResult::Cancel);
}

// Entering a box writes its caption into panel 0 (box 15's customs office
// "Hauptzollamt").
TEST_P(EinheitZusatzEingabeTest, EachBoxShowsItsCaptionAsHelp)
{
    struct Fall
    {
        const char *steuerelement;
        const char *hilfe;
    };
    // The line breaks inside the captions belong to the expected text, as the panel is compared
    // character by character. Neighbouring cases name different controls, so each step really
    // moves the focus; setting it on the control that has it already would trigger nothing.
    const Fall faelle[] = {
        {"DBCheckBoxF0_2", "Zusatzblatt zum Einheitspapier \nfür die Abfertigung von Waren zur"},
        {"DBEditFZ_7", "Zu Zollbeleg (Nr., Datum)"},
        {"DBEditF4_9", "4. Vermerke und Anordnungen für die Zollbehandlung; Zollbefund und sonstige Vermerke"},
        {"DBEditF5_2b", "5. Einfuhrrechtlich abgefertigt"},
        {"DBCheckBoxF8_1", "Unterlagen für den Zollwert abgestempelt und \n- ggf. mit der Nummer des Zollbeleges "
                           "versehen -\n zurückgeben."},
        {"DBEditF9_1b_2", "Nämlichkeitssicherung (bei aktiver Veredlung zur Erleichterung des \nÄquivalenznachweises / "
                          "bei Umwandlung)"},
        {"DBEditF10_1", "Waren umsatzsteuerrechtlich zum freien \nVerkehr abgefertigt.Zollbeleg (Nr., Datum)"},
        {"DBEditF14_1", "Mündlicher Freistellungsbescheid \nbekanntgegeben am"},
        {"DBEditF15_1", "Hauptzollamt"},
        {"DBEditFW_2b_1", "Verlängerung der Wiederausfuhrfrist / Gestellungsfrist"},
        {"DBEditFW_3_4", "Sonstige Änderungen (z. B. Nämlichkeitssicherung)"},
    };
    daten->blatt(1);
    TFormRegieEinheitZusatz regie(daten->datenbank);
    auto form = formular(regie, 1);
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.steuerelement);
        form->steuerelement(QString::fromLatin1(fall.steuerelement))->setFocus(Qt::OtherFocusReason);
        // The captions hold umlauts and are read as UTF-8; the control names are plain ASCII, for
        // which Latin-1 will do.
        EXPECT_EQ(form->statusBar()->panelText(0), QString::fromUtf8(fall.hilfe));
    }
    form->setModalResult(ui::ModalResult::Cancel);
}

// Memo_EinheitZusatz as it stands: its edits coloured in the master and
// still editable there, off in an ordinary sheet; a check box named in it
// is left alone; F6 never changes the list.
TEST_P(EinheitZusatzEingabeTest, FixedFieldsWithoutTheF6Toggle)
{
    // One control name to a line: two edits with a check box between them. F4_3, next to the
    // listed F4_2, serves as the edit that is not fixed.
    const QString liste = QStringLiteral("DBEditF15_1\nDBCheckBoxF0_1\nDBEditF4_2");
    daten->parameter(QStringLiteral("Memo_EinheitZusatz"), liste);
    daten->blatt(1);
    daten->blatt(masterNr);
    TFormRegieEinheitZusatz regie(daten->datenbank);
    struct Fall
    {
        int nummer;
        bool festAn;   // a listed edit is usable
    };
    for (const Fall &fall : {Fall{masterNr, true}, Fall{1, false}}) {
        SCOPED_TRACE(fall.nummer);
        auto form = formular(regie, fall.nummer);
        for (const char *feld : {"F15_1", "F4_2"}) {
            // Being listed counts in both sheets; only whether the edit can be used differs
            // between master and ordinary sheet.
            EXPECT_TRUE(form->istFestesFeld(QStringLiteral("DBEdit") + QString::fromLatin1(feld))) << feld;
            EXPECT_EQ(edit(*form, QString::fromLatin1(feld))->isEnabled(), fall.festAn) << feld;
        }
        EXPECT_FALSE(form->istFestesFeld(QStringLiteral("DBEditF4_3")));
        EXPECT_TRUE(edit(*form, QStringLiteral("F4_3"))->isEnabled());
        EXPECT_TRUE(form->steuerelement(QStringLiteral("DBCheckBoxF0_1"))->isEnabled());

        // One edit outside the list and one inside it: a working toggle would add the first and
        // take out the second, so both directions are covered.
        for (const char *feld : {"F4_3", "F15_1"}) {
            QLineEdit *box = edit(*form, QString::fromLatin1(feld));
            // In the ordinary sheet F15_1 is disabled and cannot take the focus; F6 would then go
            // to whichever control had it before.
            if (!box->isEnabled())
                continue;
            box->setFocus(Qt::OtherFocusReason);
            tasteDruecken(Qt::Key_F6);
        }
        EXPECT_FALSE(form->istFestesFeld(QStringLiteral("DBEditF4_3")));
        EXPECT_TRUE(form->istFestesFeld(QStringLiteral("DBEditF15_1")));
        form->setModalResult(ui::ModalResult::Cancel);
        // Read after closing, so that a change written only at that point would show as well. The
        // text must match exactly, including order and line breaks.
        EXPECT_EQ(daten->parameterWert(QStringLiteral("Memo_EinheitZusatz")).toString(), liste);
    }
}

// Plausi_EinheitZusatz on or off, the sheet closes without a check.
TEST_P(EinheitZusatzEingabeTest, TheSwitchLeavesClosingAsItIs)
{
    daten->blatt(1);
    for (bool an : {true, false}) {
        SCOPED_TRACE(an);
        daten->parameter(QStringLiteral("Plausi_EinheitZusatz"), an);
        TFormRegieEinheitZusatz regie(daten->datenbank);
        auto form = formular(regie, 1);
        // Each pass types a different text, so the second cannot pass on what the first one
        // stored.
        eintippen(edit(*form, QStringLiteral("F1_1")), an ? QStringLiteral("an") : QStringLiteral("aus"));
        ModalForms formulare;
        // Registered before closing, since the check would open during setModalResult().
        formulare.failIfShown<Pruefdialog>();
        form->setModalResult(ui::ModalResult::Cancel);
        EXPECT_FALSE(form->isVisible());
        EXPECT_EQ(daten->feld(1, QStringLiteral("F1_1")).toString(), an ? "an" : "aus");
    }
}

// The head in 12 points whatever the user's fonts; box 15's eight lines of
// instructions in Arial 12 pixels, the customs office beside the first.
TEST_P(EinheitZusatzEingabeTest, TheHeadAndTheInstructionsKeepTheirType)
{
    daten->blatt(1);
    TFormRegieEinheitZusatz regie(daten->datenbank);
    auto form = formular(regie, 1);
    QFrame *kopf = form->kastenVon(EinheitZusatzKopfKasten());
    // Stops here on null, because the next line goes through the pointer.
    ASSERT_NE(kopf, nullptr);
    EXPECT_EQ(kopf->findChild<QLabel *>()->font().pointSize(), 12);
    for (const char *name : {"DBCheckBoxF0_1", "DBCheckBoxF0_2"})
        EXPECT_EQ(form->steuerelement(QString::fromLatin1(name))->font().pointSize(), 12) << name;
    const QStringList zeilen = EinheitZusatzRechtsbehelfZeilen();
    // The loop below reads entries 0 to 7, so a shorter list has to end the test before it.
    ASSERT_EQ(zeilen.size(), 8);
    // The trailing blank is part of the line and of the comparison.
    EXPECT_EQ(zeilen.first(), "Sie können gegen diesen Bescheid Einspruch einlegen. Der Einspruch ist beim "
                              "Hauptzollamt ");
    for (int zeile = 1; zeile <= 8; ++zeile) {
        // The labels count from 1 and the list from 0: lblRechtsbehelf1 shows zeilen[0].
        auto *label = qobject_cast<QLabel *>(form->steuerelement(QStringLiteral("lblRechtsbehelf%1").arg(zeile)));
        ASSERT_NE(label, nullptr) << zeile;
        EXPECT_EQ(label->text(), zeilen[zeile - 1]);
        EXPECT_EQ(label->font().family(), "Arial");
        // Qt keeps a font size either in points or in pixels; with a pixel size set pointSize() is
        // -1, so this line asks for pixels where the head above asks for points.
        EXPECT_EQ(label->font().pixelSize(), 12);
    }
    EXPECT_EQ(form->zeileVon(QStringLiteral("DBEditF15_1")), form->zeileVon(QStringLiteral("lblRechtsbehelf1")));
    form->setModalResult(ui::ModalResult::Cancel);
}

// Each tick white on navy while it has the focus, and back as it was after;
// box 8's tick lights up the box's number and text with it; an edit keeps
// its colours.
TEST_P(EinheitZusatzEingabeTest, TicksLightUpWhileFocused)
{
    daten->blatt(1);
    TFormRegieEinheitZusatz regie(daten->datenbank);
    auto form = formular(regie, 1);
    // Needs all three: without autoFillBackground the widget would not paint the palette's window
    // colour, however it is set. Qt::darkBlue is the navy, #000080.
    const auto markiert = [](QWidget *w) {
        return w->autoFillBackground() && w->palette().color(QPalette::Window) == QColor(Qt::darkBlue)
               && w->palette().color(QPalette::WindowText) == QColor(Qt::white);
    };
    QWidget *acht = form->steuerelement(QStringLiteral("DBCheckBoxF8_1"));
    QWidget *text = form->steuerelement(QStringLiteral("lblKasten8"));
    // Direct children only, so that the label found is the box's own number and not one nested
    // deeper in it.
    QWidget *nummer = form->kastenVon(QStringLiteral("8."))->findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
    QWidget *kaffee = form->steuerelement(QStringLiteral("DBCheckBoxF7_3"));
    ASSERT_TRUE(acht && text && nummer && kaffee);
    // Taken before anything has the focus, as the colour the text must return to.
    const QColor textVorher = text->palette().color(QPalette::WindowText);

    // Starts with a tick outside box 8 to show that it lights up alone and leaves box 8's text as
    // it was.
    kaffee->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(markiert(kaffee));
    EXPECT_FALSE(markiert(text));
    // Moving on must clear the tick left behind and mark all three parts of box 8.
    acht->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(markiert(kaffee));
    for (QWidget *teil : {acht, text, nummer})
        EXPECT_TRUE(markiert(teil)) << teil->objectName().toStdString();
    edit(*form, QStringLiteral("F9_1b_1"))->setFocus(Qt::TabFocusReason);
    // The edit now has the focus and is checked together with the three parts just left: they have
    // to be back to normal, and it must not be marked itself.
    for (QWidget *teil : {acht, text, nummer, static_cast<QWidget *>(edit(*form, QStringLiteral("F9_1b_1")))})
        EXPECT_FALSE(markiert(teil)) << teil->objectName().toStdString();
    EXPECT_EQ(text->palette().color(QPalette::WindowText), textVorher);
    form->setModalResult(ui::ModalResult::Cancel);
}

// Every box is free text up to its field's size; a tick sets its own field
// only.
TEST_P(EinheitZusatzEingabeTest, BoxesTakeTheirFieldsSizeAndTicksTheirOwnField)
{
    daten->blatt(1);
    TFormRegieEinheitZusatz regie(daten->datenbank);
    auto form = formular(regie, 1);
    struct Fall
    {
        const char *feld;
        int zeichen;
    };
    // maxLength() has to equal the size of the field behind the box; a longer limit would accept
    // text the field cannot hold.
    for (const Fall &fall : {Fall{"FV_1", 20}, Fall{"FZ_7", 22}, Fall{"F1_1", 30}, Fall{"F4_15", 72},
                             Fall{"F5_2a", 7}, Fall{"F5_2b", 6}, Fall{"F6_1b", 4}, Fall{"F9_1b_3", 50},
                             Fall{"F14_1", 10}, Fall{"F15_1", 22}, Fall{"F16_2", 42}, Fall{"FW_2b_2", 52}}) {
        SCOPED_TRACE(fall.feld);
        EXPECT_EQ(edit(*form, QString::fromLatin1(fall.feld))->maxLength(), fall.zeichen);
    }
    edit(*form, QStringLiteral("F15_1"))->setFocus();
    // Quotes, wildcards and markup signs go in to show that they are stored as typed. The 30 x
    // overrun the limit on purpose: the text before them has 18 characters and the box takes 22,
    // so 4 of them remain. insert() respects maxLength as typing does.
    edit(*form, QStringLiteral("F15_1"))->insert(QStringLiteral("Köln 'Süd'; %_\"<&>") + QString(30, u'x'));
    auto *buchmaessig = qobject_cast<QCheckBox *>(form->steuerelement(QStringLiteral("DBCheckBoxF9_1a")));
    ASSERT_NE(buchmaessig, nullptr);
    EXPECT_EQ(buchmaessig->text(), "Buchmäßige Überwachung");
    buchmaessig->click();
    form->setModalResult(ui::ModalResult::Cancel);
    EXPECT_EQ(daten->feld(1, QStringLiteral("F15_1")).toString(),
              QStringLiteral("Köln 'Süd'; %_\"<&>") + QString(4, u'x'));
    EXPECT_TRUE(daten->feld(1, QStringLiteral("F9_1a")).toBool());
    // A tick that was not clicked, to show that F9_1a wrote its own field only.
    EXPECT_FALSE(daten->feld(1, QStringLiteral("F7_3")).toBool());
}

// A refused write shows the engine's message; the form stays open with the
// sheet in edit and what was typed kept.
TEST_P(EinheitZusatzEingabeTest, ARefusedPostKeepsTheFormOpen)
{
    daten->blatt(5);
    // The store refuses an update only when F1_1 becomes "NEIN"; other values still go through.
    // The refusal is set up for the store the test is running on, which GetParam() names.
    schreibenAblehnen(*daten, GetParam(), QStringLiteral("EinZus"), QStringLiteral("UPDATE"),
                      QStringLiteral("NEW.\"F1_1\" = 'NEIN'"), QStringLiteral("Gestellung abgelehnt"));
    TFormRegieEinheitZusatz regie(daten->datenbank);
    auto form = formular(regie, 5);
    edit(*form, QStringLiteral("F1_1"))->setFocus();
    edit(*form, QStringLiteral("F1_1"))->insert(QStringLiteral("NEIN"));
    ScriptedDialogs dialoge;
    dialoge.answerMessage(QStringLiteral("Daten konnten nicht gespeichert werden!"), ui::ModalResult::Ok);
    // Closing posts, the store refuses, and the form has to stay despite the modal result.
    form->setModalResult(ui::ModalResult::Cancel);
    EXPECT_TRUE(dialoge.allAnswered());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(regie.kopf().state(), db::DatasetState::Edit);
    EXPECT_EQ(edit(*form, QStringLiteral("F1_1"))->text(), "NEIN");
    // The typed text is only in the form and the edited record; the store still holds the empty
    // value.
    EXPECT_EQ(daten->feld(5, QStringLiteral("F1_1")).toString(), "");
    // Drops the refused text first. Otherwise the closing below would post "NEIN" again, be
    // refused again and leave the form open.
    regie.kopf().cancel();
    form->setModalResult(ui::ModalResult::Cancel);
}

// Runs the TEST_P cases above for the stores the macro provides; without it they would not be run.
SPEICHER_TESTS(EinheitZusatzEingabeTest);

} // namespace einheitzusatzeingabe
