#include "Einfuhrdaten.h"
#include "sad_export/Eingabetest.h"
#include "support/ModalForms.h"
#include "support/Namens.h"
#include "support/RecordingDialogs.h"
#include "support/ScriptedDialogs.h"

#include "common/register/Belegformular.h"
#include "common/register/Belegsperre.h"
#include "common/register/Positionsformular.h"
#include "common/register/Pruefdialog.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/sys/Colors.h"
#include "platform/sys/UnhandledException.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ScrollBox.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/StatusBar.h"
#include "sad_import_transit/Einfuhranmeldung.h"
#include "sad_import_transit/TfrmRegieImport.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>

namespace einfuhr {
namespace {

const QString buchstabenWarnung = QStringLiteral("Durch die Eingaben von Buchstaben oder Zeichen kann die \r"
                                                 "automatische Berechnung nicht fehlerfrei durchgeführt werden!");

class EinAnl2Test : public EinfuhrTest
{
protected:
    // The item form on item `pos` of declaration `nummer`, in edit as the
    // entry form hands it over, shown and active.
    std::unique_ptr<Positionsformular> position(TfrmRegieImport &regie, int nummer, int pos)
    {
        EXPECT_TRUE(regie.kopf().findKey({nummer}));
        EXPECT_TRUE(regie.regie().positionen()->findKey({nummer, pos}));
        regie.regie().positionen()->edit();
        auto form = std::make_unique<Positionsformular>(regie, QStringLiteral("BelegNr.: %1").arg(nummer));
        eingabeZeigen(*form);
        return form;
    }
    static ui::DataEdit *edit(const Eingabeformular &form, const QString &name)
    {
        auto *gefunden = qobject_cast<ui::DataEdit *>(form.steuerelement(name));
        EXPECT_NE(gefunden, nullptr) << name.toStdString();
        return gefunden;
    }
    static ui::DataEdit *steuer(const Eingabeformular &form, int spalte, int zeile)
    {
        return edit(form, EinAnl2Steuerfeld(spalte, zeile));
    }
    static bool markiert(const Eingabeformular &form, int zeile)
    {
        bool alle = true;
        for (int spalte : {2, 3, 4})
            alle = alle && steuer(form, spalte, zeile)->font().bold()
                && steuer(form, spalte, zeile)->fontColor() == sys::colors::red;
        return alle;
    }
    // Key by key into the focused control.
    static void tippen(const QString &text)
    {
        for (const QChar zeichen : text)
            tasteDruecken(Qt::Key_0 + (zeichen.unicode() - u'0'), QString(zeichen));
    }
    // Types into the box and leaves it for the type box of line 1.
    static void eingeben(Eingabeformular &form, ui::DataEdit *box, const QString &text)
    {
        eintippen(box, text);
        steuer(form, 1, 1)->setFocus();
    }
};

// Leaving a base or a rate computes box 47: 1000 at 19 per cent shows
// 1.000,00, 19,00, 190,00 and the total 190,00, stored. A line with a base
// only is marked red and bold, keeps its amount and stays out of the total;
// completed, it is counted and plain again. A base showing 1.000,00 left
// again changes nothing.
TEST_P(EinAnl2Test, LeavingABaseOrRateComputesTheDuties)
{
    daten->anmeldung(5, QStringLiteral("Kunde"), 1);
    TfrmRegieImport regie;
    auto form = position(regie, 5, 1);
    ScriptedDialogs dialoge;
    eingeben(*form, steuer(*form, 2, 1), QStringLiteral("1000"));
    eingeben(*form, steuer(*form, 3, 1), QStringLiteral("19"));
    EXPECT_EQ(steuer(*form, 2, 1)->text(), "1.000,00");
    EXPECT_EQ(steuer(*form, 3, 1)->text(), "19,00");
    EXPECT_EQ(steuer(*form, 4, 1)->text(), "190,00");
    EXPECT_EQ(edit(*form, QStringLiteral("DBEdit47_summ"))->text(), "190,00");
    EXPECT_EQ(daten->position(5, 1, QStringLiteral("F47_4_1")), "190,00") << "posted";
    EXPECT_EQ(daten->position(5, 1, QStringLiteral("F47_summ")), "190,00");
    EXPECT_FALSE(markiert(*form, 1));

    daten->datenbank.execute(QStringLiteral("UPDATE \"S_IMPFOL\" SET \"F47_4_2\" = '3,00' WHERE \"BELEGNR\" = 5"));
    regie.regie().positionen()->refresh();
    eingeben(*form, steuer(*form, 2, 2), QStringLiteral("500"));
    EXPECT_TRUE(markiert(*form, 2));
    EXPECT_FALSE(markiert(*form, 1));
    EXPECT_EQ(steuer(*form, 4, 2)->text(), "3,00") << "its amount untouched";
    EXPECT_EQ(edit(*form, QStringLiteral("DBEdit47_summ"))->text(), "190,00");

    eingeben(*form, steuer(*form, 3, 2), QStringLiteral("10"));
    EXPECT_FALSE(markiert(*form, 2));
    EXPECT_EQ(steuer(*form, 4, 2)->text(), "50,00");
    EXPECT_EQ(edit(*form, QStringLiteral("DBEdit47_summ"))->text(), "240,00");

    daten->datenbank.execute(QStringLiteral("UPDATE \"S_IMPFOL\" SET \"F47_4_1\" = 'alt' WHERE \"BELEGNR\" = 5"));
    regie.regie().positionen()->refresh();
    steuer(*form, 2, 1)->setFocus();
    steuer(*form, 1, 1)->setFocus();
    EXPECT_EQ(steuer(*form, 4, 1)->text(), "alt") << "1.000,00 as typed is no number: nothing computed";
    EXPECT_TRUE(dialoge.shown().empty());
    form->setModalResult(ui::ModalResult::Cancel);
}

// Letters or signs in a tax box warn once per opening of the form (a comma
// too, even as the first key); the key is taken, and leaving the box says
// nothing more: the base that is no number is kept and computes nothing
// until it is put right.
TEST_P(EinAnl2Test, LettersWarnOncePerOpening)
{
    daten->anmeldung(5, QStringLiteral("Kunde"), 1);
    TfrmRegieImport regie;
    for (int oeffnung = 1; oeffnung <= 2; ++oeffnung) {
        SCOPED_TRACE(oeffnung);
        auto form = position(regie, 5, 1);
        ScriptedDialogs dialoge;
        dialoge.answerMessage(buchstabenWarnung, ui::ModalResult::Ok);
        steuer(*form, 2, 1)->setFocus();
        tasteDruecken(Qt::Key_1, QStringLiteral("1"));
        EXPECT_TRUE(dialoge.shown().empty()) << "a digit is no letter";
        tasteDruecken(Qt::Key_Comma, QStringLiteral(","));
        tasteDruecken(Qt::Key_X, QStringLiteral("x"));
        steuer(*form, 4, 1)->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), steuer(*form, 4, 1));
        EXPECT_EQ(steuer(*form, 2, 1)->text(), "1,x");
        steuer(*form, 2, 1)->setFocus();
        tasteDruecken(Qt::Key_End);
        tasteDruecken(Qt::Key_Backspace);
        steuer(*form, 4, 1)->setFocus();
        tasteDruecken(Qt::Key_Percent, QStringLiteral("%"));
        EXPECT_TRUE(dialoge.allAnswered());
        ASSERT_EQ(dialoge.shown().size(), 1u);
        EXPECT_EQ(dialoge.shown().front().type, ui::MessageType::Warning);
        eingeben(*form, steuer(*form, 3, 1), QStringLiteral("19"));
        EXPECT_EQ(dialoge.shown().size(), 1u);
        EXPECT_EQ(steuer(*form, 2, 1)->text(), "1,00");
        EXPECT_EQ(steuer(*form, 3, 1)->text(), "19,00");
        EXPECT_EQ(steuer(*form, 4, 1)->text(), "0,19");
        form->setModalResult(ui::ModalResult::Cancel);
        EXPECT_EQ(daten->position(5, 1, QStringLiteral("F47_2_1")), "1,00");
        daten->datenbank.execute(
            QStringLiteral("UPDATE \"S_IMPFOL\" SET \"F47_2_1\" = NULL, \"F47_3_1\" = NULL, \"F47_4_1\" = NULL"));
        regie.regie().positionen()->refresh();
    }
}

// Box 47 refuses a base or rate whose computation would write more than a
// box holds, as the clerk leaves it:
// the message names the box, he stays in it, and nothing is written; put
// right, it is computed and stored.
TEST_P(EinAnl2Test, Box47RefusesWhatItsBoxesCannotHold)
{
    daten->anmeldung(5, QStringLiteral("Kunde"), 1);
    daten->datenbank.execute(QStringLiteral("UPDATE \"S_IMPFOL\" SET \"F47_2_1\" = '999.999,00', "
                                            "\"F47_3_2\" = '100,00', \"F47_4_1\" = 'alt' WHERE \"BELEGNR\" = 5"));
    TfrmRegieImport regie;
    struct Fall
    {
        int spalte;
        int zeile;
        const char *getippt;
        const char *meldung;
    };
    const Fall faelle[] = {
        {2, 2, "9999999999", "Feld 47, Zeile 2, Bemessungsgrundlage: 9.999.999.999,00 passt nicht in das Feld "
                             "(höchstens 10 Zeichen)."},
        {3, 1, "200", "Feld 47, Zeile 1, Betrag: 1.999.998,00 passt nicht in das Feld (höchstens 11 Zeichen)."},
        {2, 2, "900000", "Feld 47, Summe: 1.089.999,81 passt nicht in das Feld (höchstens 11 Zeichen)."},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.getippt);
        auto form = position(regie, 5, 1);
        eingeben(*form, steuer(*form, 3, 1), QStringLiteral("19"));
        ASSERT_EQ(steuer(*form, 4, 1)->text(), "189.999,81");
        ui::DataEdit *box = steuer(*form, fall.spalte, fall.zeile);
        {
            ScriptedDialogs dialoge;
            dialoge.answerMessage(QString::fromUtf8(fall.meldung), ui::ModalResult::Ok);
            eingeben(*form, box, QString::fromLatin1(fall.getippt));
            QApplication::processEvents();
            EXPECT_TRUE(dialoge.allAnswered());
        }
        EXPECT_EQ(QApplication::focusWidget(), box);
        EXPECT_EQ(box->text(), QString::fromLatin1(fall.getippt)) << "as typed, not cut";
        EXPECT_EQ(steuer(*form, 4, 1)->text(), "189.999,81");
        EXPECT_EQ(steuer(*form, 4, 2)->text(), QString());
        EXPECT_EQ(edit(*form, QStringLiteral("DBEdit47_summ"))->text(), "189.999,81");
        regie.regie().positionen()->checkBrowseMode();
        EXPECT_EQ(daten->position(5, 1, fall.spalte == 2 ? QStringLiteral("F47_2_2") : QStringLiteral("F47_3_1")),
                  fall.spalte == 2 ? QString() : QStringLiteral("19,00"));
        EXPECT_EQ(daten->position(5, 1, QStringLiteral("F47_summ")), "189.999,81");

        // Put right.
        eingeben(*form, box, QStringLiteral("10"));
        EXPECT_EQ(QApplication::focusWidget(), steuer(*form, 1, 1));
        form->setModalResult(ui::ModalResult::Cancel);
        EXPECT_FALSE(form->isVisible());
        daten->datenbank.execute(QStringLiteral("UPDATE \"S_IMPFOL\" SET \"F47_2_2\" = NULL, \"F47_3_1\" = NULL, "
                                                "\"F47_4_1\" = 'alt', \"F47_4_2\" = NULL, \"F47_summ\" = NULL "
                                                "WHERE \"BELEGNR\" = 5"));
        regie.regie().positionen()->refresh();
    }
}

// A base that is no number ("abc", "1e300", "19%") is kept as typed, without
// a word: leaving it and the rate computes nothing for its line, which is
// marked and keeps its amount, and the total counts the other lines; nothing
// reaches the error report.
TEST_P(EinAnl2Test, ABaseThatIsNoNumberIsKeptAndComputesNothing)
{
    daten->anmeldung(5, QStringLiteral("Kunde"), 1);
    daten->datenbank.execute(QStringLiteral("UPDATE \"S_IMPFOL\" SET \"F47_3_1\" = '19,00', \"F47_4_1\" = 'alt' "
                                            "WHERE \"BELEGNR\" = 5"));
    TfrmRegieImport regie;
    for (const char *getippt : {"abc", "1e300", "19%"}) {
        SCOPED_TRACE(getippt);
        auto form = position(regie, 5, 1);
        std::vector<sys::ExceptionReport> berichte;
        const auto vorher = sys::setExceptionHandler([&](const sys::ExceptionReport &r) { berichte.push_back(r); });
        {
            ScriptedDialogs dialoge;
            eingeben(*form, steuer(*form, 2, 1), QString::fromLatin1(getippt));
            eingeben(*form, steuer(*form, 3, 1), QStringLiteral("19"));
            EXPECT_EQ(QApplication::focusWidget(), steuer(*form, 1, 1)) << "the clerk is not held";
        }
        sys::setExceptionHandler(vorher);
        for (const sys::ExceptionReport &bericht : berichte)
            ADD_FAILURE() << "error report: " << bericht.message.toStdString();
        EXPECT_EQ(steuer(*form, 2, 1)->text(), QString::fromLatin1(getippt));
        EXPECT_EQ(steuer(*form, 4, 1)->text(), "alt");
        EXPECT_TRUE(markiert(*form, 1));
        form->setModalResult(ui::ModalResult::Cancel);
        EXPECT_EQ(daten->position(5, 1, QStringLiteral("F47_2_1")), QString::fromLatin1(getippt));
        EXPECT_EQ(daten->position(5, 1, QStringLiteral("F47_4_1")), "alt");
    }
}

// The summary panel shows on the first item of each continuation sheet
// (items 2, 5, ...) once there are two items; opening the sheet's other
// items (3, 4) copies its 25 values into them and stores them; item 1 and
// item 5 keep their own.
TEST_P(EinAnl2Test, TheSheetsSummaryShowsOnItsFirstItemAndIsCopiedIntoTheOthers)
{
    daten->anmeldung(5, QStringLiteral("Kunde"), 5);
    daten->anmeldung(6, QStringLiteral("Kunde"), 1);
    daten->datenbank.execute(QStringLiteral("UPDATE \"S_IMPFOL\" SET \"F48_1_1\" = 'A00', \"F48_2_1\" = '10,00', "
                                            "\"F48_3_8\" = 'E', \"G_summe\" = '10,00' WHERE \"BELEGNR\" = 5 AND \"POS\" = 2"));
    daten->datenbank.execute(QStringLiteral("UPDATE \"S_IMPFOL\" SET \"G_summe\" = 'eigene' WHERE \"BELEGNR\" = 5 "
                                            "AND \"POS\" IN (1, 5)"));
    TfrmRegieImport regie;
    struct Fall
    {
        int nummer;
        int pos;
        bool panel;
        QString summe;      // G_summe afterwards, stored
        QString art1;       // F48_1_1 afterwards
    };
    const Fall faelle[] = {
        {5, 1, false, "eigene", ""}, {5, 2, true, "10,00", "A00"}, {5, 3, false, "10,00", "A00"},
        {5, 4, false, "10,00", "A00"}, {5, 5, true, "eigene", ""}, {6, 1, false, "", ""},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(std::to_string(fall.nummer) + "/" + std::to_string(fall.pos));
        auto form = position(regie, fall.nummer, fall.pos);
        EXPECT_EQ(form->kastenVon(EinAnl2Zusammenfassung())->isVisible(), fall.panel);
        const auto titel = [&form](const QString &kasten) {
            return form->kastenVon(kasten)->findChild<QLabel *>(QStringLiteral("Kastentitel"));
        };
        EXPECT_FALSE(titel(EinAnl2Zusammenfassung())->isVisibleTo(form.get())) << "the summary has no title";
        // Box 47's title on two lines, in 10 points bold throughout.
        QTextDocument titel47;
        titel47.setHtml(titel(EinAnl2Kasten47())->text());
        EXPECT_EQ(titel47.toPlainText(), QStringLiteral("47 Abgaben-\nberechnung"));
        for (QTextBlock block = titel47.begin(); block.isValid(); block = block.next()) {
            for (auto stueck = block.begin(); !stueck.atEnd(); ++stueck) {
                EXPECT_TRUE(stueck.fragment().charFormat().font().bold());
                EXPECT_EQ(stueck.fragment().charFormat().font().pointSize(), 10);
            }
        }
        EXPECT_EQ(form->statusBar()->panelText(1), QStringLiteral("BelegNr.: %1 (%2. Position)").arg(fall.nummer).arg(fall.pos));
        EXPECT_EQ(daten->position(fall.nummer, fall.pos, QStringLiteral("G_summe")), fall.summe);
        EXPECT_EQ(daten->position(fall.nummer, fall.pos, QStringLiteral("F48_1_1")), fall.art1);
        if (fall.pos == 3) {
            EXPECT_EQ(daten->position(5, 3, QStringLiteral("F48_3_8")), "E");
        }
        form->setModalResult(ui::ModalResult::Cancel);
    }
}

// Each box of box 47's tax lines and of the sheet's summary stands under
// its column's head and goes by it in its messages, on every line alike; a
// paste too long for a box is refused naming it, the box and the store
// keeping what they held.
TEST_P(EinAnl2Test, TheTaxLinesAndTheSummaryGoByTheirColumnsHeads)
{
    daten->anmeldung(5, QStringLiteral("Kunde"), 2);
    daten->datenbank.execute(QStringLiteral("UPDATE \"S_IMPFOL\" SET \"F47_1_1\" = 'A00', \"F48_3_8\" = 'E' "
                                            "WHERE \"BELEGNR\" = 5 AND \"POS\" = 2"));
    TfrmRegieImport regie;
    auto form = position(regie, 5, 2);
    struct Fall
    {
        QString box;
        const char *kopf;
        const char *name;
        int zeichen;   // 0: no paste tried
    };
    const Fall faelle[] = {
        {EinAnl2Steuerfeld(1, 1), "lbl47_1", "Art", 5},
        {EinAnl2Steuerfeld(2, 1), "lbl47_2", "Bemessungsgrundlage", 0},
        {EinAnl2Steuerfeld(3, 8), "lbl47_3", "Satz", 10},
        {EinAnl2Steuerfeld(4, 1), "lbl47_4", "Betrag", 0},
        {EinAnl2Steuerfeld(5, 8), "lbl47_5", "ZA", 2},
        {EinAnl2Zusammenfassungsfeld(1, 1), "lbl48_1", "Art", 5},
        {EinAnl2Zusammenfassungsfeld(2, 8), "lbl48_2", "Betrag", 0},
        {EinAnl2Zusammenfassungsfeld(3, 8), "lbl48_3", "ZA", 2},
    };
    for (const Fall &fall : faelle) {
        const QString name = QString::fromUtf8(fall.name);
        stehtUnterKopf(*form, fall.box, fall.kopf, name);
        if (fall.zeichen > 0)
            zuLangesEinfuegenVerweigert(edit(*form, fall.box), name, fall.zeichen);
    }
    form->setModalResult(ui::ModalResult::Cancel);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(daten->position(5, 2, QStringLiteral("F47_1_1")), "A00");
    EXPECT_EQ(daten->position(5, 2, QStringLiteral("F47_3_8")), QString());
    EXPECT_EQ(daten->position(5, 2, QStringLiteral("F48_3_8")), "E");
}

// Leaving summary amount 1 with 50 and the others empty: 50,00, seven
// times 0,00, and G_summe 50,00, stored.
TEST_P(EinAnl2Test, ASummaryAmountTotalsTheSummary)
{
    daten->anmeldung(5, QStringLiteral("Kunde"), 2);
    TfrmRegieImport regie;
    auto form = position(regie, 5, 2);
    eintippen(edit(*form, EinAnl2Zusammenfassungsfeld(2, 1)), QStringLiteral("50"));
    edit(*form, EinAnl2Zusammenfassungsfeld(1, 1))->setFocus();
    QStringList betraege;
    for (int zeile = 1; zeile <= 8; ++zeile)
        betraege << edit(*form, EinAnl2Zusammenfassungsfeld(2, zeile))->text();
    QStringList erwartet(8, QStringLiteral("0,00"));
    erwartet[0] = QStringLiteral("50,00");
    EXPECT_EQ(betraege, erwartet);
    EXPECT_EQ(edit(*form, QStringLiteral("DBEditGSumme"))->text(), "50,00");
    EXPECT_EQ(daten->position(5, 2, QStringLiteral("G_summe")), "50,00");
    EXPECT_EQ(daten->position(5, 2, QStringLiteral("F48_2_8")), "0,00");
    form->setModalResult(ui::ModalResult::Cancel);
}

// Closing runs the item check while Plausi_11 is on: the dialog shows the
// item group alone, ticks the description when any of its first three
// lines is empty but stops only when all three are, and the focus goes to
// the first empty box in the order of the boxes.
TEST_P(EinAnl2Test, TheItemCheckTicksAndFocusesInTheOrderOfTheBoxes)
{
    const QStringList pflicht{"F31_2", "F31_3", "F31_4", "F33_1", "F34_1", "F35_1", "F36_1", "F37_1", "F38",
                              "F39_1", "F40_1", "F41_1", "F44_1", "F46", "F47_1_1"};
    struct Fall
    {
        const char *name;
        QStringList leer;
        int antwort;              // 0: no dialog expected
        QStringList angekreuzt;
        const char *fokus;
    };
    const int schliessen = ui::ModalResult::Cancel;
    const int korrigieren = ui::ModalResult::Correct;
    const QList<Fall> faelle{
        {"all filled", {}, 0, {}, nullptr},
        {"one description line empty", {"F31_3"}, 0, {}, nullptr},
        {"no description", {"F31_2", "F31_3", "F31_4", "F46"}, korrigieren,
         {"31 Warenbezeichnung", "46. Stat. Wert"}, "DBEdit3"},
        {"several", {"F31_4", "F47_1_1", "F44_1", "F36_1"}, schliessen,
         {"31 Warenbezeichnung", "36. Präferenz", "44. Besondere Vermerke", "47. Abgaben Berechnung"}, "DBEdit18"},
        {"box 47 alone", {"F47_1_1"}, korrigieren, {"47. Abgaben Berechnung"}, "DBEdit47_1_1"},
    };
    daten->parameter(QStringLiteral("Plausi_11"), true);
    int nummer = 0;
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        daten->anmeldung(++nummer, QStringLiteral("Kunde"), 1);
        for (const QString &feld : pflicht) {
            daten->datenbank.execute(
                QStringLiteral("UPDATE \"S_IMPFOL\" SET \"%1\" = ? WHERE \"BELEGNR\" = ?").arg(feld),
                {fall.leer.contains(feld) ? QVariant() : QVariant(QStringLiteral("1")), nummer});
        }
        TfrmRegieImport regie;
        auto form = position(regie, nummer, 1);
        ModalForms formulare;
        QStringList angekreuzt;
        bool nurPositionen = false;
        if (fall.antwort) {
            formulare.whenShown<Pruefdialog>([&](Pruefdialog &dialog) {
                EXPECT_EQ(dialog.objectName(), "frmPlausi2");
                nurPositionen = !dialog.gruppe(0)->isVisibleTo(&dialog) && dialog.gruppe(1)->isVisibleTo(&dialog);
                EXPECT_EQ(dialog.gruppe(1)->title(), "Nicht ausgefüllte Felder sind markiert!");
                angekreuzt = dialog.angekreuzt();
                (fall.antwort == korrigieren ? dialog.Korrigieren : dialog.Schliessen)->click();
            });
        } else {
            formulare.failIfShown<Pruefdialog>();
        }
        form->Schliessen1->trigger();
        EXPECT_TRUE(formulare.allShown());
        EXPECT_EQ(form->isVisible(), fall.antwort == korrigieren);
        if (fall.antwort) {
            EXPECT_TRUE(nurPositionen);
            EXPECT_EQ(angekreuzt, fall.angekreuzt);
            EXPECT_EQ(form->focusWidget(), form->steuerelement(QString::fromLatin1(fall.fokus)));
        }
        if (form->isVisible()) {
            daten->parameter(QStringLiteral("Plausi_11"), false);
            form->setModalResult(ui::ModalResult::Cancel);
            daten->parameter(QStringLiteral("Plausi_11"), true);
        }
    }
}

// A line the store refuses on closing: the engine's message and the item
// form's question, before the check and after it; the reason is said once
// in the close. Yes keeps the form open; No goes on and closes it, the line
// still in edit with what was typed.
TEST_P(EinAnl2Test, ARefusedPostOnClosingAsksWhetherToCorrect)
{
    daten->anmeldung(5, QStringLiteral("Kunde"), 1);
    daten->schreibenAblehnen(QStringLiteral("S_IMPFOL"), QStringLiteral("F35_1"), QStringLiteral("NEIN"),
                             QStringLiteral("Rohmasse abgelehnt"));
    const QString frage =
        QStringLiteral("Beim Speichern wurde ein Fehlerhafter eintrag gefunden!\r\rMöchten Sie diesen Korrigieren?");
    const QString fehler = QStringLiteral("Daten konnten nicht gespeichert werden!");
    TfrmRegieImport regie;
    auto form = position(regie, 5, 1);
    eintippen(edit(*form, QStringLiteral("DBEdit17")), QStringLiteral("NEIN"));
    {
        ScriptedDialogs dialoge;
        dialoge.answerMessage(fehler, ui::ModalResult::Ok).answerMessage(frage, ui::ModalResult::Yes);
        form->Schliessen1->trigger();
        EXPECT_TRUE(dialoge.allAnswered());
        EXPECT_TRUE(form->isVisible());
    }
    ScriptedDialogs dialoge;
    dialoge.answerMessage(fehler, ui::ModalResult::Ok).answerMessage(frage, ui::ModalResult::No);
    dialoge.answerMessage(frage, ui::ModalResult::No);
    form->Schliessen1->trigger();
    EXPECT_TRUE(dialoge.allAnswered());
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(regie.regie().positionen()->state(), db::DatasetState::Edit);
    EXPECT_EQ(regie.regie().positionen()->fieldByName(QStringLiteral("F35_1")).asString(), "NEIN");
    regie.regie().positionen()->cancel();
}

// Another workstation holds the header while the clerk closes an item he
// opened from the entry form: its two posts may ask twice whether to
// correct, but the reason is said once in all the close brings, the
// entry form's count after it included; after No the line waits in edit,
// the store as it was.
TEST_P(EinAnl2Test, AHeldHeaderIsSaidOnceInAllTheItemsCloseBrings)
{
    daten->anmeldung(5, QStringLiteral("Kunde"), 2);
    const QString frage =
        QStringLiteral("Beim Speichern wurde ein Fehlerhafter eintrag gefunden!\r\rMöchten Sie diesen Korrigieren?");
    TfrmRegieImport regie;
    const QString gesperrt = belegGesperrt(regie.art(), 5);
    auto form = eingabeOeffnen(regie, 5, QStringLiteral("BelegNr.: 5"));
    ASSERT_TRUE(regie.regie().positionen()->findKey({5, 1}));
    const QString vorher = daten->position(5, 1, QStringLiteral("F31_1"));
    // A stale count, so that the recount writes the header.
    daten->kopfSetzen(5, {{QStringLiteral("Positionen"), QStringLiteral("0")}});
    regie.kopf().refresh();
    db::Table halter(*regie.kopf().database(), QStringLiteral("S_IMPEIN"));
    halter.open();
    ASSERT_TRUE(halter.findKey({5}));
    halter.edit();
    QStringList gesagt;
    int gefragt = 0;
    ModalForms formulare;
    formulare.whenShown<Positionsformular>([&](Positionsformular &position) {
        QApplication::setActiveWindow(&position);
        eintippen(edit(position, QStringLiteral("DBEdit2")), QStringLiteral("Tee"));
        class Antworten : public RecordingDialogs
        {
        public:
            int message(const ui::MessageRequest &request) override
            {
                RecordingDialogs::message(request);
                return request.buttons == ui::Buttons::YesNo ? ui::ModalResult::No : ui::ModalResult::Ok;
            }
        } dialoge;
        position.close();
        gesagt = dialoge.messages;
    });
    RecordingDialogs danach;
    ui::guard([&] { form->positionen().bearbeiten(); });
    EXPECT_TRUE(formulare.allShown());
    gesagt << danach.messages;
    gefragt = int(gesagt.count(frage));
    EXPECT_EQ(gesagt.filter(gesperrt).size(), 1) << gesagt.join(u'|').toStdString();
    EXPECT_GE(gefragt, 1);
    EXPECT_LE(gefragt, 2);
    EXPECT_EQ(daten->position(5, 1, QStringLiteral("F31_1")), vorher);
    EXPECT_EQ(daten->kopf(5, QStringLiteral("Positionen")), QStringLiteral("0"));
    halter.cancel();
    regie.regie().positionen()->cancel();
    RecordingDialogs schluss;
    form->setModalResult(ui::ModalResult::Cancel);
}

// The item's lookups write their columns and move on: package kind as
// count and kind, the goods number into boxes 31, 33, 35 and 38, the
// preference clause only when one is chosen (cancelled, the line stays as
// it was), box 40's category and code with the caret after them.
TEST_P(EinAnl2Test, TheLookupsFillTheirBoxes)
{
    daten->anmeldung(5, QStringLiteral("Kunde"), 1);
    FalscheAuswahl packstueck(QStringLiteral("AuswahlPackstueck"), [](const Auswahlanfrage &) {
        return QHash<QString, QString>{{QStringLiteral("Anzahl"), QStringLiteral("3")},
                                       {QStringLiteral("packart"), QStringLiteral("Kisten")}};
    });
    FalscheAuswahl ware(QStringLiteral("AuswahlWarenNr"), [](const Auswahlanfrage &) {
        return QHash<QString, QString>{{QStringLiteral("bez1"), QStringLiteral("Pumpen")},
                                       {QStringLiteral("bez2"), QStringLiteral("aus Stahl")},
                                       {QStringLiteral("waren"), QStringLiteral("84137030")},
                                       {QStringLiteral("Waren2"), QStringLiteral("900")},
                                       {QStringLiteral("Waren3"), QStringLiteral("A")},
                                       {QStringLiteral("Waren4"), QStringLiteral("B")},
                                       {QStringLiteral("Waren5"), QStringLiteral("C")},
                                       {QStringLiteral("Brutto"), QStringLiteral("12,5")},
                                       {QStringLiteral("Netto"), QStringLiteral("10")}};
    });
    bool waehlen = false;
    FalscheAuswahl praeferenz(QStringLiteral("AuswahlPraeferenz"), [&](const Auswahlanfrage &) -> Auswahlergebnis {
        if (!waehlen)
            return std::nullopt;
        return QHash<QString, QString>{{QStringLiteral("praefz"), QStringLiteral("300")}};
    });
    FalscheAuswahl feld40(QStringLiteral("InfoFeld40"), [](const Auswahlanfrage &) {
        return QHash<QString, QString>{{QStringLiteral("Kategorie"), QStringLiteral("Z")},
                                       {QStringLiteral("Code"), QStringLiteral("380")}};
    });
    TfrmRegieImport regie;
    auto form = position(regie, 5, 1);
    edit(*form, QStringLiteral("DBEdit2"))->setFocus();
    tasteDruecken(Qt::Key_F9);
    EXPECT_EQ(daten->position(5, 1, QStringLiteral("F31_1")), "3 Kisten");
    EXPECT_EQ(form->focusWidget(), edit(*form, QStringLiteral("DBEdit3")));
    tasteDruecken(Qt::Key_F9);
    const QList<std::pair<const char *, const char *>> ware31{{"F31_2", "Pumpen"}, {"F31_3", "aus Stahl"},
                                                              {"F33_1", "84137030"}, {"F33_2", "900"},
                                                              {"F33_5", "A"}, {"F33_4", "B"}, {"F33_3", "C"},
                                                              {"F35_1", "12,5"}, {"F38", "10"}};
    for (const auto &[feld, wert] : ware31)
        EXPECT_EQ(daten->position(5, 1, QString::fromLatin1(feld)), QString::fromUtf8(wert)) << feld;
    EXPECT_EQ(form->focusWidget(), edit(*form, QStringLiteral("DBEdit16"))) << "on to box 34";

    eintippen(edit(*form, QStringLiteral("DBEdit21")), QStringLiteral("11"));
    edit(*form, QStringLiteral("DBEdit18"))->setFocus();
    tasteDruecken(Qt::Key_F9);
    EXPECT_EQ(regie.regie().positionen()->state(), db::DatasetState::Edit);
    EXPECT_EQ(daten->position(5, 1, QStringLiteral("F38")), "10") << "a cancelled clause posts nothing";
    waehlen = true;
    namens<ui::SpeedButton>(*form, QStringLiteral("sbPraef"))->click();
    EXPECT_EQ(daten->position(5, 1, QStringLiteral("F36_1")), "300");
    EXPECT_EQ(daten->position(5, 1, QStringLiteral("F38")), "11");
    EXPECT_EQ(form->focusWidget(), edit(*form, QStringLiteral("DBEdit19")));

    namens<ui::SpeedButton>(*form, QStringLiteral("sbFeld40"))->click();
    EXPECT_EQ(edit(*form, QStringLiteral("DBEdit23"))->text(), "Z-380-");
    EXPECT_EQ(edit(*form, QStringLiteral("DBEdit23"))->cursorPosition(), 6);
    form->setModalResult(ui::ModalResult::Cancel);
}

// The form's own: box 42 shows the help of box 41, POS stands read-only in
// red, the picture beside box 47 scrolls the form to 1000, and the amounts
// of lines 3 to 8 and the total take ten characters as typed.
TEST_P(EinAnl2Test, HelpPositionPictureAndTheTenCharacterAmounts)
{
    daten->anmeldung(5, QStringLiteral("Kunde"), 1);
    TfrmRegieImport regie;
    auto form = position(regie, 5, 1);
    EXPECT_EQ(form->windowTitle(), "Packstücke und Warenbezeichnung");
    edit(*form, QStringLiteral("DBEdit25"))->setFocus();
    EXPECT_EQ(form->statusBar()->panelText(0), "41 Besondere Maßeinheit");
    ui::DataEdit *pos = edit(*form, QStringLiteral("DBEdit1"));
    EXPECT_EQ(pos->text(), "1");
    EXPECT_EQ(pos->fontColor(), sys::colors::red);
    EXPECT_EQ(pos->focusPolicy(), Qt::NoFocus);

    form->resize(form->width(), 300);
    QApplication::processEvents();
    form->ScrollBox1->setPosition(0);
    auto *bild = qobject_cast<QLabel *>(form->steuerelement(QStringLiteral("imgFeld47")));
    ASSERT_NE(bild, nullptr);
    EXPECT_FALSE(bild->pixmap().isNull());
    QMouseEvent klick(QEvent::MouseButtonRelease, QPointF(5, 5), bild->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(bild, &klick);
    EXPECT_EQ(form->ScrollBox1->position(), std::min(1000, form->ScrollBox1->verticalScrollBar()->maximum()));
    EXPECT_GT(form->ScrollBox1->position(), 0);

    for (const QString &name : {EinAnl2Steuerfeld(4, 3), EinAnl2Steuerfeld(4, 8), QStringLiteral("DBEdit47_summ")}) {
        edit(*form, name)->setFocus();
        edit(*form, name)->selectAll();
        tippen(QStringLiteral("123456789012"));
        EXPECT_EQ(edit(*form, name)->text(), "1234567890") << name.toStdString();
    }
    edit(*form, EinAnl2Steuerfeld(4, 2))->setFocus();
    tippen(QStringLiteral("123456789012"));
    EXPECT_EQ(edit(*form, EinAnl2Steuerfeld(4, 2))->text(), "12345678901") << "line 2 takes its field's eleven";
    form->setModalResult(ui::ModalResult::Cancel);
}

} // namespace

SPEICHER_TESTS(EinAnl2Test);

} // namespace einfuhr
