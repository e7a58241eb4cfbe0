// The calculation lines after their dialog, as the clerk works them on a
// desktop: the list stands on the line just stored.
#include "Auftragsspeicher.h"
#include "support/AktivesFenster.h"
#include "support/Eingabehilfen.h"
#include "support/MessagesAnsweredByEnter.h"
#include "support/ModalForms.h"
#include "support/Namens.h"
#include "support/WindowManager.h"
#include "support/WindowSystem.h"

#include "common/dienste/TSR_dbGrid.h"
#include "common/register/Belegformular.h"
#include "orders/Auftragsformular.h"
#include "orders/TfrmRegieAuftragsdaten.h"
#include "orders/TfrmTexte_e.h"
#include "platform/db/Table.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/SpeedButton.h"

#include <QProcess>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

class BerechnungAmDesktop : public SpeicherTest<Auftragsspeicher>
{
protected:
    // Order 5 with two articles under two calculation lines.
    void SetUp() override
    {
        SpeicherTest::SetUp();
        if (!daten)
            return;
        daten->auftrag(5, u"Kunde 5"_s);
        for (const auto &[pos, betrag] : {std::pair{1, 100.0}, std::pair{2, 50.0}})
            daten->datenbank.execute(u"INSERT INTO \"ARTIKE\" (\"Belegnr\", \"Pos\", \"quersum\") VALUES (5, ?, ?)"_s,
                                     {pos, betrag});
        for (const auto &[pos, ken] : {std::pair{1, "Zwischensumme"}, std::pair{2, "MWSt"}})
            daten->datenbank.execute(u"INSERT INTO \"TEXTE\" (\"Belegnr\", \"Pos\", \"ken\", \"bez1\") VALUES (5, ?, ?, ?)"_s,
                                     {pos, QLatin1String(ken), QLatin1String(ken)});
    }
    void TearDown() override
    {
        formular.reset();
        regie.reset();
        SpeicherTest::TearDown();
    }

    // Order 5's entry form on its lines' page, shown and active.
    void oeffnen()
    {
        regie = std::make_unique<TfrmRegieAuftragsdaten>(daten->datenbank);
        ASSERT_TRUE(regie->kopf().findKey({5}));
        formular = std::make_unique<Belegformular>(*regie, u"BelegNr.: 5"_s);
        aktivZeigen(*formular);
        auftrag::positionsseiteZeigen(*formular);
        QApplication::processEvents();
    }
    // An "Aufschlag" "Fracht" of 10,00 as line 3.
    void aufschlagAlsZeileDrei()
    {
        daten->datenbank.execute(
            u"INSERT INTO \"TEXTE\" (\"Belegnr\", \"Pos\", \"ken\", \"bez1\", \"quersum\") VALUES (5, 3, ?, ?, ?)"_s,
            {u"Aufschlag"_s, u"Fracht"_s, u"10,00"_s});
    }
    // A field of line 3 as stored.
    std::string zeileDrei(const char *feld)
    {
        return daten->wert(u"SELECT \"%1\" FROM \"TEXTE\" WHERE \"Belegnr\" = 5 AND \"Pos\" = 3"_s.arg(
                               QLatin1String(feld)))
            .toString()
            .trimmed()
            .toStdString();
    }

    std::unique_ptr<TfrmRegieAuftragsdaten> regie;
    std::unique_ptr<Belegformular> formular;
};

// "+" (appending), "Aufschlag", "Ventile", "5", OK: line 3 is stored, and
// the list with the keyboard stands on it, the bar saying so; Up goes to
// line 2.
TEST_P(BerechnungAmDesktop, AfterTheDialogTheListStandsOnTheLineStored)
{
    ASSERT_NO_FATAL_FAILURE(oeffnen());
    Belegformular &form = *formular;
    db::Table &texte = *regie->regie().zeilen(u"TEXTE"_s);
    auto *liste = namens<TSR_dbGrid>(form, u"DBGrid2"_s);
    ModalForms formulare;
    formulare.whenShown<TfrmTexte_e>([](TfrmTexte_e &dialog) {
        if (windowmanager::present()) {
            EXPECT_TRUE(QTest::qWaitFor([&dialog] { return windowmanager::active(dialog); }, 10000));
        }
        dialog.RadioGroup1->button(TfrmTexte_e::kennzeichen().indexOf(u"Aufschlag"_s))->click();
        eintippen(dialog.DBEdit1, u"Ventile"_s);
        eintippen(dialog.DBEdit2, u"5"_s);
        dialog.BitBtn1->click();
    });
    auto *plus = namens<ui::SpeedButton>(form, u"sbTexteNeu"_s);
    windowsystem::click(plus, plus->rect().center());
    ASSERT_TRUE(formulare.allShown());
    wiederAktiv(form);

    EXPECT_EQ(daten->zeilenliste(u"TEXTE"_s, 5), (QStringList{u"1=Zwischensumme"_s, u"2=MWSt"_s, u"3=Aufschlag"_s}));
    EXPECT_EQ(daten->wert(u"SELECT \"bez1\" FROM \"TEXTE\" WHERE \"Belegnr\" = 5 AND \"Pos\" = 3"_s).toString(),
              u"Ventile"_s);
    EXPECT_EQ(QApplication::focusWidget(), liste) << "the keyboard in the list";
    EXPECT_EQ(texte.fieldByName(u"Pos"_s).asInteger(), 3) << "the record on the line stored";
    EXPECT_EQ(liste->currentRecordRow(), 2) << "the highlight on it";
    struct Knopf
    {
        const char *name;
        bool an;
    };
    for (const Knopf &knopf : {Knopf{"sbTexteErste", true}, Knopf{"sbTexteVorige", true}, Knopf{"sbTexteNaechste", false},
                               Knopf{"sbTexteLetzte", false}})
        EXPECT_EQ(namens<ui::SpeedButton>(form, QString::fromLatin1(knopf.name))->isEnabled(), knopf.an) << knopf.name;
    windowsystem::key(&form, Qt::Key_Up);
    EXPECT_EQ(texte.fieldByName(u"Pos"_s).asInteger(), 2) << "Up goes to the line above";
    EXPECT_EQ(liste->currentRecordRow(), 1);

    // "Einfügen" on line 2: the line goes in there, and the list stands on it.
    formulare.whenShown<TfrmTexte_e>([](TfrmTexte_e &dialog) {
        dialog.RadioGroup1->button(TfrmTexte_e::kennzeichen().indexOf(u"Abschlag"_s))->click();
        eintippen(dialog.DBEdit1, u"Rabatt"_s);
        dialog.BitBtn1->click();
    });
    auto *einfuegen = namens<ui::SpeedButton>(form, u"sbTexteEinfuegen"_s);
    windowsystem::click(einfuegen, einfuegen->rect().center());
    ASSERT_TRUE(formulare.allShown());
    wiederAktiv(form);
    EXPECT_EQ(daten->zeilenliste(u"TEXTE"_s, 5),
              (QStringList{u"1=Zwischensumme"_s, u"2=Abschlag"_s, u"3=MWSt"_s, u"4=Aufschlag"_s}));
    EXPECT_EQ(QApplication::focusWidget(), liste);
    EXPECT_EQ(texte.fieldByName(u"Pos"_s).asInteger(), 2);
    EXPECT_EQ(liste->currentRecordRow(), 1);
    form.setModalResult(ui::ModalResult::Cancel);
}

// "..." on an "Aufschlag" line: the dialog opens with the keyboard on
// "Aufschlag"; Space and Enter store the line as it was, its amount too.
TEST_P(BerechnungAmDesktop, TheDialogOpensOnTheKindOfItsLine)
{
    aufschlagAlsZeileDrei();
    const std::string betrag = zeileDrei("quersum");
    ASSERT_NO_FATAL_FAILURE(oeffnen());
    Belegformular &form = *formular;
    auto *letzte = namens<ui::SpeedButton>(form, u"sbTexteLetzte"_s);
    windowsystem::click(letzte, letzte->rect().center());
    ASSERT_EQ(regie->regie().zeilen(u"TEXTE"_s)->fieldByName(u"Pos"_s).asInteger(), 3);
    QString tastatur;
    ModalForms formulare;
    formulare.whenShown<TfrmTexte_e>([&tastatur](TfrmTexte_e &dialog) {
        if (windowmanager::present()) {
            EXPECT_TRUE(QTest::qWaitFor([&dialog] { return windowmanager::active(dialog); }, 10000));
        }
        QRadioButton *aufschlag = dialog.RadioGroup1->button(TfrmTexte_e::kennzeichen().indexOf(u"Aufschlag"_s));
        EXPECT_TRUE(QTest::qWaitFor([aufschlag] { return QApplication::focusWidget() == aufschlag; }, 3000));
        if (auto *knopf = qobject_cast<QRadioButton *>(QApplication::focusWidget()))
            tastatur = knopf->text();
        if (windowmanager::present()) {
            EXPECT_TRUE(windowmanager::keys({u"space"_s, u"Return"_s}));
        } else {
            windowsystem::key(&dialog, Qt::Key_Space, Qt::NoModifier, u" "_s);
            windowsystem::key(&dialog, Qt::Key_Return);
        }
        EXPECT_TRUE(QTest::qWaitFor([&dialog] { return !dialog.isVisible(); }, 10000));
    });
    auto *bearbeiten = namens<ui::SpeedButton>(form, u"sbTexteBearbeiten"_s);
    windowsystem::click(bearbeiten, bearbeiten->rect().center());
    ASSERT_TRUE(formulare.allShown());
    wiederAktiv(form);

    EXPECT_EQ(tastatur.toStdString(), "Aufschlag") << "the keyboard on the line's kind";
    EXPECT_EQ(daten->zeilenliste(u"TEXTE"_s, 5).join(u'|').toStdString(), "1=Zwischensumme|2=MWSt|3=Aufschlag");
    EXPECT_EQ(zeileDrei("quersum"), betrag);
    EXPECT_EQ(zeileDrei("bez1"), "Fracht");
    form.setModalResult(ui::ModalResult::Cancel);
}

// A kind clicked, then Tab into "Text :", a text with blanks, Tab into
// "Betrag :", an amount and Enter, typed at once on the keyboard: the group
// is one Tab stop, so each key lands in its box and the line is stored with
// that kind, text and amount.
TEST_P(BerechnungAmDesktop, AKindClickedThenTabTakesTheTextAndTheAmount)
{
    if (!windowmanager::present())
        GTEST_SKIP() << "needs a window manager (scripts/with-window-manager.sh)";
    ASSERT_NO_FATAL_FAILURE(oeffnen());
    Belegformular &form = *formular;
    ModalForms formulare;
    formulare.whenShown<TfrmTexte_e>([](TfrmTexte_e &dialog) {
        ASSERT_TRUE(QTest::qWaitFor([&dialog] { return windowmanager::active(dialog); }, 10000));
        QRadioButton *aufschlag = dialog.RadioGroup1->button(TfrmTexte_e::kennzeichen().indexOf(u"Aufschlag"_s));
        ASSERT_TRUE(windowmanager::click(*aufschlag, QPoint(8, aufschlag->height() / 2)));
        ASSERT_TRUE(QTest::qWaitFor([&] { return aufschlag->isChecked() && dialog.DBEdit2->isVisible(); }, 5000));
        EXPECT_TRUE(windowmanager::keys({u"Tab"_s}));
        EXPECT_TRUE(windowmanager::type(u"Fracht und Verpackung"_s));
        EXPECT_TRUE(windowmanager::keys({u"Tab"_s, u"3"_s, u"0"_s, u"Return"_s}));
        EXPECT_TRUE(QTest::qWaitFor([&dialog] { return !dialog.isVisible(); }, 10000));
    });
    auto *plus = namens<ui::SpeedButton>(form, u"sbTexteNeu"_s);
    windowsystem::click(plus, plus->rect().center());
    ASSERT_TRUE(formulare.allShown());
    wiederAktiv(form);

    EXPECT_EQ(zeileDrei("ken"), "Aufschlag");
    EXPECT_EQ(zeileDrei("bez1"), "Fracht und Verpackung");
    EXPECT_EQ(zeileDrei("quersum"), "30");
    form.setModalResult(ui::ModalResult::Cancel);
}

// An "Aufschlag" of 10,00 as line 3, a letter typed behind the amount in
// its dialog (pressed and let go, or held until it repeats): the warning
// comes once, and Enter on it closes it for good, the text kept. The clerk
// goes on with the keys alone: BackSpace takes the letter back and Enter
// stores the line.
TEST_P(BerechnungAmDesktop, TheEnterThatClosesTheAmountsWarningIsNoKeyOfTheBox)
{
    if (!windowmanager::present())
        GTEST_SKIP() << "needs a window manager (scripts/with-window-manager.sh)";
    ASSERT_TRUE(windowmanager::germanKeyboard());
    aufschlagAlsZeileDrei();
    // The keys on the X server (xdotool's words), and the clerk's keys
    // after the warning (none: the dialog cancelled).
    struct Fall
    {
        const char *name;
        QStringList tasten;
        QStringList weiter;
    };
    const QList<Fall> faelle{
        {"a letter typed, taken back, Enter", {u"key"_s, u"a"_s}, {u"BackSpace"_s, u"Return"_s}},
        {"a letter held", {u"keydown"_s, u"a"_s, u"sleep"_s, u"0.8"_s, u"keyup"_s, u"a"_s}, {}},
    };
    const std::string vorher = zeileDrei("quersum");
    ASSERT_NO_FATAL_FAILURE(oeffnen());
    Belegformular &form = *formular;
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        QStringList gesagt;
        QString nachDerMeldung;
        ModalForms formulare;
        formulare.whenShown<TfrmTexte_e>([&](TfrmTexte_e &dialog) {
            const auto zu = qScopeGuard([&dialog] {
                if (dialog.isVisible())
                    dialog.setModalResult(ui::ModalResult::Cancel);
            });
            ASSERT_TRUE(QTest::qWaitFor([&] { return windowmanager::active(dialog); }, 10000));
            ui::DataEdit *box = dialog.DBEdit2;
            ASSERT_TRUE(box->isVisible());
            ASSERT_TRUE(windowmanager::click(*box, QPoint(box->width() - 4, box->height() / 2)));
            ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == box; }, 5000));
            ASSERT_TRUE(windowmanager::keys({u"End"_s}));
            QProcess tastatur;
            MessagesAnsweredByEnter meldungen([&] { return tastatur.state() == QProcess::NotRunning; });
            tastatur.start(u"xdotool"_s, fall.tasten);
            EXPECT_TRUE(QTest::qWaitFor([&] { return tastatur.state() == QProcess::NotRunning; }, 10000));
            EXPECT_TRUE(QTest::qWaitFor([&] { return !meldungen.said.isEmpty(); }, 10000));
            // Back in the box once the warning is answered, with what was
            // let go meanwhile handled.
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return meldungen.answered() && QApplication::activeModalWidget() == &dialog; }, 10000));
            EXPECT_TRUE(QTest::qWaitFor([&] { return windowmanager::active(dialog); }, 10000));
            QApplication::processEvents();
            nachDerMeldung = box->text();
            if (!fall.weiter.isEmpty()) {
                EXPECT_TRUE(windowmanager::keys(fall.weiter));
                EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); }, 10000));
            }
            gesagt = meldungen.said;
        });
        auto *letzte = namens<ui::SpeedButton>(form, u"sbTexteLetzte"_s);
        windowsystem::click(letzte, letzte->rect().center());
        auto *bearbeiten = namens<ui::SpeedButton>(form, u"sbTexteBearbeiten"_s);
        windowsystem::click(bearbeiten, bearbeiten->rect().center());
        ASSERT_TRUE(formulare.allShown());
        wiederAktiv(form);
        EXPECT_EQ(gesagt.join(u'|').toStdString(), "Bitte Gleitkomma-zahlenwert eingeben in Feld -Betrag-!")
            << "said once";
        EXPECT_TRUE(nachDerMeldung.startsWith(u"10,00a"_s)) << nachDerMeldung.toStdString() << ": the text kept";
        EXPECT_EQ(zeileDrei("quersum"), vorher) << "the amount as the clerk left it; "
                                                          << daten->zeilenliste(u"TEXTE"_s, 5).join(u'|').toStdString();
    }
    form.setModalResult(ui::ModalResult::Cancel);
}

SPEICHER_TESTS(BerechnungAmDesktop);

} // namespace
