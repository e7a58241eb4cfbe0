/*
 * Drives the entry forms for a declaration's head and its lines the way a clerk would, in one
 * direction. A test writes records through `daten`, sets the check's switch where it matters,
 * opens a form with `eingabe` or `zeile`, clicks or types, and then reads the stored fields, the
 * focus or the scroll position. Answers to modal dialogs have to be set up before the click that
 * opens them, because that click does not return until the dialog is closed. Forms are built on
 * `regie`, which the fixture owns, so a test drops its form before it opens another.
 */
#include "Intradaten.h"
#include "support/Auswahlantwort.h"
#include "support/Eingabehilfen.h"
#include "support/ModalForms.h"
#include "support/ScriptedDialogs.h"

#include "common/register/Belegformular.h"
#include "common/register/Positionsformular.h"
#include "common/register/Pruefdialog.h"
#include "intrastat/TfrmRegieIntrastat.h"
#include "masterdata/Eingabeauswahlen.h"
#include "masterdata/Pickdate.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/ScrollBox.h"
#include "platform/ui/SpeedButton.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QScrollBar>

namespace intraeingabe {

// The records are written and the forms opened with this same direction, so a builder finds what
// the test has just stored.
const Intrastatrichtung versendung = Intrastatrichtung::Versendung;

// The head's boxes the check reads, all filled, and the line's.
const QStringList kopfpflicht{QStringLiteral("int1_1"), QStringLiteral("int1_2"), QStringLiteral("int1_3"),
                              QStringLiteral("int1_4"), QStringLiteral("int1_5"), QStringLiteral("int2_1"),
                              QStringLiteral("int2_2"), QStringLiteral("int20_1"), QStringLiteral("int20_2"),
                              QStringLiteral("int20_3")};
// `int14_1` is not in the list, so the case "all there" also shows that an empty box 14 passes the
// check in this direction.
const QStringList zeilenpflicht{QStringLiteral("int6_1"),  QStringLiteral("int6_2"),  QStringLiteral("int8_1"),
                                QStringLiteral("int8_2"),  QStringLiteral("int10_1"), QStringLiteral("int11_1"),
                                QStringLiteral("int12_1"), QStringLiteral("int13_1"), QStringLiteral("int15_1"),
                                QStringLiteral("int16_1"), QStringLiteral("int17_1"), QStringLiteral("int18_1"),
                                QStringLiteral("int19_1")};

// Gives a value to each field of `felder` that is not in `leer`; a field left out gets no entry at
// all, not an empty text. Month and year need two digits, hence "05" by the ending of the name.
// The ending also fits `int12_1`, which gets "05" too, while `int20_1` ends in "0_1" and gets "1".
// With the same list passed twice the result is empty.
QList<std::pair<QString, QString>> gefuellt(const QStringList &felder, const QStringList &leer)
{
    QList<std::pair<QString, QString>> werte;
    for (const QString &feld : felder)
        if (!leer.contains(feld))
            werte << std::pair{feld, feld.endsWith(QLatin1String("2_1")) || feld.endsWith(QLatin1String("2_2"))
                                         ? QStringLiteral("05")
                                         : QStringLiteral("1")};
    return werte;
}

class IntraEingabeTest : public IntraTest
{
protected:
    void TearDown() override
    {
        // `regie` was built on the database of `daten`, so it goes before the base class clears
        // up.
        regie.reset();
        IntraTest::TearDown();
    }
    // Works through the stored parameter, so a test can also turn the check off while a form is
    // open and close that form without being asked.
    void plausi(bool an) { daten->parameterSetzen(QStringLiteral("Plausi_2_2"), an); }
    // Opens the head form on the declaration `nummer`. The assignment deletes the previous
    // `regie`, so a form from an earlier call must be gone by then. The record is looked up before
    // the form is built on it; a missing one is reported as a failure, but the form still opens.
    std::unique_ptr<Belegformular> eingabe(qint64 nummer)
    {
        regie = std::make_unique<TfrmRegieIntrastat>(versendung, daten->datenbank);
        EXPECT_TRUE(regie->kopf().findKey({nummer}));
        auto form = std::make_unique<Belegformular>(*regie, QStringLiteral("BelegNr. : %1").arg(nummer));
        eingabeZeigen(*form);
        return form;
    }
    // Opens the line form: first the head is found, then the line by declaration number and
    // position, such as {4, 2}. The line is already in edit state when the form is built on it.
    std::unique_ptr<Positionsformular> zeile(qint64 nummer, int pos)
    {
        regie = std::make_unique<TfrmRegieIntrastat>(versendung, daten->datenbank);
        EXPECT_TRUE(regie->kopf().findKey({nummer}));
        EXPECT_TRUE(regie->regie().positionen()->findKey({nummer, pos}));
        regie->regie().positionen()->edit();
        auto form = std::make_unique<Positionsformular>(*regie, QStringLiteral("BelegNr. : %1").arg(nummer));
        eingabeZeigen(*form);
        return form;
    }

    // Kept here and not in the builders, since the form they return goes on using it after they
    // have returned.
    std::unique_ptr<TfrmRegieIntrastat> regie;
};

// The head: one box empty ticks its caption alone and "Korrigieren" goes
// there; a box whose partner is filled is no gap; with the switch off
// nothing is asked even with every box empty.
TEST_P(IntraEingabeTest, TheHeadCheckTicksTheEmptyBoxAndFocusesIt)
{
    struct Fall
    {
        const char *name;
        bool an;
        QStringList leer;
        QStringList angekreuzt;   // empty: no dialog
        bool korrigieren;
        const char *fokus;
    };
    // With `int1_4` empty, `int1_5` still holds "1" and the address passes; with both empty its
    // caption is ticked. Box 2 has no such pairing: a filled month does not make up for the
    // missing year.
    const Fall faelle[] = {
        {"switch off, all empty", false, kopfpflicht, {}, false, nullptr},
        {"place and date", true, {"int20_1"}, {"20 Ort, Datum"}, true, "DBEdit18"},
        {"address line 1 alone", true, {"int1_4"}, {}, false, nullptr},
        {"address", true, {"int1_4", "int1_5"}, {"Auskunftspfl."}, true, "DBEdit25"},
        {"year", true, {"int2_2"}, {"Monat / Jahr"}, true, "DBEdit3"},
        {"signature line 2 alone", true, {"int20_3"}, {}, false, nullptr},
        {"VAT number, closed", true, {"int1_1"}, {"1 Umsatzst. -Nr"}, false, "DBEdit30"},
    };
    qint64 nummer = 0;
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        // A fresh number for each case, 1 to 7, so no value of an earlier case can fill the gap
        // under test.
        daten->kopf(versendung, ++nummer, gefuellt(kopfpflicht, fall.leer));
        plausi(fall.an);
        auto form = eingabe(nummer);
        ModalForms formulare;
        QStringList angekreuzt;
        bool nurKopf = false;
        if (fall.angekreuzt.isEmpty()) {
            formulare.failIfShown<Pruefdialog>();
        } else {
            // The findings are copied out while the dialog is open and compared afterwards. If the
            // dialog never comes, `angekreuzt` stays empty and the comparison below fails.
            formulare.whenShown<Pruefdialog>([&](Pruefdialog &dialog) {
                EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Genehmigungsprüfung Intrastat"));
                // `isVisibleTo` asks whether the group itself is hidden within the dialog,
                // whatever the state of the dialog's own window.
                nurKopf = dialog.gruppe(0)->isVisibleTo(&dialog) && !dialog.gruppe(1)->isVisibleTo(&dialog);
                angekreuzt = dialog.angekreuzt();
                (fall.korrigieren ? dialog.Korrigieren : dialog.Schliessen)->click();
            });
        }
        // False means the clerk wants to correct. Closing the dialog gives true although the gap
        // is still there, as in the last case.
        EXPECT_EQ(form->belegPruefen(), !fall.korrigieren);
        EXPECT_EQ(angekreuzt, fall.angekreuzt);
        if (fall.fokus) {
            EXPECT_TRUE(nurKopf);
            EXPECT_EQ(form->focusWidget(), form->steuerelement(QString::fromLatin1(fall.fokus)));
        }
        // The gap is still in the record, so the check is turned off before the form closes.
        plausi(false);
        form->setModalResult(ui::ModalResult::Cancel);
        form.reset();
    }
}

// A line: a country without its region fails box 8 and sends the clerk to
// the country; box 15, which the form does not show, never stops it alone
// but is ticked when the dialog comes for another gap.
TEST_P(IntraEingabeTest, TheLineCheckRunsWhenTheLineFormCloses)
{
    struct Fall
    {
        const char *name;
        QStringList leer;
        QStringList angekreuzt;
        const char *fokus;
    };
    // In "region" the country `int8_1` is filled and yet gets the focus. In "mass and procedure"
    // box 15 is ticked first, but the focus goes to box 16.
    const Fall faelle[] = {
        {"all there", {}, {}, nullptr},
        {"procedure alone", {"int15_1"}, {}, nullptr},
        {"region", {"int8_2"}, {"8 Best.-Ursp.-Land"}, "DBEdit8"},
        {"mass and procedure", {"int16_1", "int15_1"}, {"15 Verfahren", "16 Eigenmasse"}, "DBEdit16"},
        {"description", {"int6_1", "int6_2"}, {"6 Warenbez."}, "DBEdit1"},
    };
    // The head is complete, so a tick can only come from the line.
    daten->kopf(versendung, 4, gefuellt(kopfpflicht, {}));
    plausi(true);
    int pos = 0;
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        daten->zeile(versendung, 4, ++pos, gefuellt(zeilenpflicht, fall.leer));
        auto form = zeile(4, pos);
        ModalForms formulare;
        QStringList angekreuzt;
        bool nurZeilen = false;
        if (fall.angekreuzt.isEmpty()) {
            formulare.failIfShown<Pruefdialog>();
        } else {
            formulare.whenShown<Pruefdialog>([&](Pruefdialog &dialog) {
                nurZeilen = !dialog.gruppe(0)->isVisibleTo(&dialog) && dialog.gruppe(1)->isVisibleTo(&dialog);
                EXPECT_EQ(dialog.gruppe(1)->title(), QStringLiteral("Positionen"));
                angekreuzt = dialog.angekreuzt();
                dialog.Korrigieren->click();
            });
        }
        // Closing by the form's own action is what starts the check; nothing here calls it
        // directly.
        form->Schliessen1->trigger();
        // A case with a focus target is one where the form must stay open.
        EXPECT_EQ(form->isVisible(), fall.fokus != nullptr);
        EXPECT_EQ(angekreuzt, fall.angekreuzt);
        if (fall.fokus) {
            EXPECT_TRUE(nurZeilen);
            EXPECT_EQ(form->focusWidget(), form->steuerelement(QString::fromLatin1(fall.fokus)));
            // Cancelling closes the form as well, so the check is off for that moment and on again
            // for the next case.
            plausi(false);
            form->setModalResult(ui::ModalResult::Cancel);
            plausi(true);
        }
        form.reset();
    }
}

// The calendar's day gives box 2 its month and two-digit year, posted; a
// cancelled calendar writes nothing.
TEST_P(IntraEingabeTest, TheDatePickerWritesMonthAndYear)
{
    masterdata::eingabeauswahlenAnmelden();
    daten->kopf(versendung, 3, {{QStringLiteral("int2_1"), QStringLiteral("01")},
                                {QStringLiteral("int2_2"), QStringLiteral("20")}});
    // The cancelled round comes first, while the record still holds "01" and "20"; after the
    // accepted round it holds "03" and "24".
    for (const bool ok : {false, true}) {
        auto form = eingabe(3);
        ModalForms formulare;
        formulare.whenShown<TBrDateForm>([ok](TBrDateForm &kalender) {
            // The day is set in both rounds, so the cancelled one proves that a chosen date is
            // dropped. 15 March 2024 becomes "03", with its leading zero, and "24".
            kalender.setDatum(QDate(2024, 3, 15));
            kalender.setModalResult(ok ? ui::ModalResult::Ok : ui::ModalResult::Cancel);
        });
        qobject_cast<QAbstractButton *>(form->steuerelement(QStringLiteral("sbDatum")))->click();
        // Read while the form is still open, so the click itself must have stored the values.
        EXPECT_EQ(daten->kopffeld(versendung, 3, QStringLiteral("int2_1")), ok ? QStringLiteral("03") : QStringLiteral("01"));
        EXPECT_EQ(daten->kopffeld(versendung, 3, QStringLiteral("int2_2")), ok ? QStringLiteral("24") : QStringLiteral("20"));
        form->setModalResult(ui::ModalResult::Cancel);
        form.reset();
    }
}

// Box 2 takes two digits: one alone is refused with the store's message
// and never stored; a cancelled customer list leaves box 1 as it was.
TEST_P(IntraEingabeTest, BadInputStaysUnpostedAndACancelledLookupWritesNothing)
{
    daten->kopf(versendung, 3, {{QStringLiteral("int2_1"), QStringLiteral("01")},
                                {QStringLiteral("int1_4"), QStringLiteral("Alt")}});
    auto form = eingabe(3);
    auto *monat = qobject_cast<ui::DataEdit *>(form->steuerelement(QStringLiteral("DBEdit37")));
    // The cast gives null for a control of another type; the test has to stop here, as `monat` is
    // used from now on.
    ASSERT_NE(monat, nullptr);
    eintippen(monat, QStringLiteral("7"));
    {
        ScriptedDialogs dialoge;
        dialoge.answerMessage(QStringLiteral("'7' ist kein gültiger Wert für das Feld '2 Monat/Jahr'."), ui::ModalResult::Ok);
        EXPECT_FALSE(monat->commit());
        EXPECT_TRUE(dialoge.allAnswered());
    }
    EXPECT_EQ(daten->kopffeld(versendung, 3, QStringLiteral("int2_1")), QStringLiteral("01"));
    eintippen(monat, QStringLiteral("07"));
    EXPECT_TRUE(monat->commit());

    // `std::nullopt` stands for a list left without a choice.
    Auswahlantwort kunde(QStringLiteral("AuswahlKunde"), std::nullopt);
    qobject_cast<QAbstractButton *>(form->steuerelement(QStringLiteral("sbKunde1")))->click();
    // Shows that the button really asked; otherwise an unchanged box 1 would prove nothing.
    EXPECT_EQ(kunde.gefragt, 1);
    EXPECT_EQ(qobject_cast<QLineEdit *>(form->steuerelement(QStringLiteral("DBEdit25")))->text(), QStringLiteral("Alt"));
    form->setModalResult(ui::ModalResult::Cancel);
    // The form was cancelled, yet "07" stays: `commit` had stored it before.
    EXPECT_EQ(daten->kopffeld(versendung, 3, QStringLiteral("int2_1")), QStringLiteral("07"));
    EXPECT_EQ(daten->kopffeld(versendung, 3, QStringLiteral("int1_4")), QStringLiteral("Alt"));
}

// A customer taken over fills box 1 or box 4: the name lines, then street
// and town two blanks apart, stored at once; the focus goes on to the month
// or to box 20.
TEST_P(IntraEingabeTest, ACustomerFillsTheAddressAndMovesOn)
{
    // `Name3` is empty on purpose: street and town must still land in the last address field, not
    // move up.
    Auswahlantwort kunde(QStringLiteral("AuswahlKunde"),
                         QHash<QString, QString>{{QStringLiteral("Name1"), QStringLiteral("Muster GmbH")},
                                                 {QStringLiteral("Name2"), QStringLiteral("Versand")},
                                                 {QStringLiteral("Name3"), QString()},
                                                 {QStringLiteral("Strasse"), QStringLiteral("Hafenweg 1")},
                                                 {QStringLiteral("Ort"), QStringLiteral("Bremen")}});
    daten->kopf(versendung, 3);
    struct Fall
    {
        const char *knopf;
        const char *erstesFeld;
        const char *letztesFeld;
        const char *fokus;
    };
    for (const Fall &fall : {Fall{"sbKunde1", "int1_4", "int1_7", "DBEdit37"}, Fall{"sbKunde4", "int4_4", "int4_7", "DBEdit18"}}) {
        SCOPED_TRACE(fall.knopf);
        auto form = eingabe(3);
        qobject_cast<QAbstractButton *>(form->steuerelement(QString::fromLatin1(fall.knopf)))->click();
        EXPECT_EQ(daten->kopffeld(versendung, 3, QString::fromLatin1(fall.erstesFeld)), QStringLiteral("Muster GmbH"));
        EXPECT_EQ(daten->kopffeld(versendung, 3, QString::fromLatin1(fall.letztesFeld)),
                  QStringLiteral("Hafenweg 1  Bremen"));
        EXPECT_EQ(form->focusWidget(), form->steuerelement(QString::fromLatin1(fall.fokus)));
        form->setModalResult(ui::ModalResult::Cancel);
        form.reset();
    }
}

// Entering the line list scrolls the form to its foot.
TEST_P(IntraEingabeTest, EnteringTheLineListScrollsToTheFoot)
{
    daten->kopf(versendung, 3);
    auto form = eingabe(3);
    // Made low enough that the content no longer fits; the events then bring the scroll range up
    // to date.
    form->resize(form->width(), 400);
    QApplication::processEvents();
    auto *box = form->findChild<ui::ScrollBox *>();
    ASSERT_NE(box, nullptr);
    // With a range of 0 the top would also be the foot, and the last comparison would hold without
    // any scrolling.
    ASSERT_GT(box->verticalScrollBar()->maximum(), 0) << "the form scrolls";
    box->setPosition(0);
    form->steuerelement(QStringLiteral("DBGrid1"))->setFocus(Qt::OtherFocusReason);
    // Lets pending events run before the position is read, in case the scrolling is not done
    // within `setFocus`.
    QApplication::processEvents();
    EXPECT_EQ(box->position(), box->verticalScrollBar()->maximum());
    form->setModalResult(ui::ModalResult::Cancel);
}

SPEICHER_TESTS(IntraEingabeTest);

} // namespace intraeingabe
