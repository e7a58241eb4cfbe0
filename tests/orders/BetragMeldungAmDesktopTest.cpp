// The calculation-line dialog's "Betrag :" checks what it holds as a key is
// let go; on a desktop with real keys the key that closes its warning is no
// key of the box.
#include "Auftragsspeicher.h"
#include "support/AktivesFenster.h"
#include "support/MessagesAnsweredByEnter.h"
#include "support/ModalForms.h"
#include "support/Namens.h"
#include "support/WindowManager.h"
#include "support/WindowSystem.h"

#include "common/register/Belegformular.h"
#include "orders/Auftragsformular.h"
#include "orders/TfrmRegieAuftragsdaten.h"
#include "orders/TfrmTexte_e.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/SpeedButton.h"

#include <QProcess>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class BetragBerechnungAmDesktop : public SpeicherTest<Auftragsspeicher>
{
protected:
    // Order 5 with two articles under a subtotal and the VAT, and an
    // "Aufschlag" of 10,00 as its calculation line 3.
    void SetUp() override
    {
        if (!windowmanager::present())
            GTEST_SKIP() << "needs a window manager (scripts/with-window-manager.sh)";
        SpeicherTest::SetUp();
        if (!daten)
            return;
        ASSERT_TRUE(windowmanager::germanKeyboard());
        daten->auftrag(5, u"Kunde 5"_s);
        for (const auto &[pos, betrag] : {std::pair{1, 100.0}, std::pair{2, 50.0}})
            daten->datenbank.execute(u"INSERT INTO \"ARTIKE\" (\"Belegnr\", \"Pos\", \"quersum\") VALUES (5, ?, ?)"_s,
                                     {pos, betrag});
        for (const auto &[pos, ken] : {std::pair{1, "Zwischensumme"}, std::pair{2, "MWSt"}})
            daten->datenbank.execute(u"INSERT INTO \"TEXTE\" (\"Belegnr\", \"Pos\", \"ken\", \"bez1\") VALUES (5, ?, ?, ?)"_s,
                                     {pos, QLatin1String(ken), QLatin1String(ken)});
        daten->datenbank.execute(
            u"INSERT INTO \"TEXTE\" (\"Belegnr\", \"Pos\", \"ken\", \"bez1\", \"quersum\") VALUES (5, 3, ?, ?, ?)"_s,
            {u"Aufschlag"_s, u"Fracht"_s, u"10,00"_s});
    }
    QString betrag()
    {
        return daten->wert(u"SELECT \"quersum\" FROM \"TEXTE\" WHERE \"Belegnr\" = 5 AND \"Pos\" = 3"_s).toString().trimmed();
    }
};

// "Betrag :" holding "10,00", a letter typed behind it (pressed and let go,
// or held until it repeats): the warning comes once, and Enter on it closes
// it for good, the text kept. The clerk goes on with the keys alone:
// BackSpace takes the letter back and Enter stores the line.
TEST_P(BetragBerechnungAmDesktop, TheEnterThatClosesTheWarningIsNoKeyOfTheBox)
{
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
    const QString vorher = betrag();
    TfrmRegieAuftragsdaten regie(daten->datenbank);
    ASSERT_TRUE(regie.kopf().findKey({5}));
    Belegformular form(regie, u"BelegNr.: 5"_s);
    aktivZeigen(form);
    auftrag::positionsseiteZeigen(form);
    QApplication::processEvents();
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
                [&] {
                    return !QApplication::activeModalWidget() || QApplication::activeModalWidget() == &dialog;
                },
                10000));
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
        EXPECT_EQ(gesagt, QStringList{u"Bitte Gleitkomma-zahlenwert eingeben in Feld -Betrag-!"_s}) << "said once";
        EXPECT_TRUE(nachDerMeldung.startsWith(u"10,00a"_s)) << nachDerMeldung.toStdString() << ": the text kept";
        EXPECT_EQ(betrag().toStdString(), vorher.toStdString()) << "the amount as the clerk left it; "
                                                          << daten->zeilenliste(u"TEXTE"_s, 5).join(u'|').toStdString();
    }
    form.setModalResult(ui::ModalResult::Cancel);
}

SPEICHER_TESTS(BetragBerechnungAmDesktop);

} // namespace
