#pragma once

// What every family printing one page kind (A.TR., EUR.2) does alike: the
// copies after the prompt, and the printer test on opening.

#include "support/Druckumgebung.h"
#include "support/ScriptedDialogs.h"

#include "common/druck/TfrmBelegdruck.h"
#include "platform/ui/StatusBar.h"

#include <QAction>
#include <QPushButton>

#include <functional>
#include <memory>

using Druckdialog = std::function<std::unique_ptr<TfrmBelegdruck>()>;

// The document as often as the row `seitenart` says, each copy its own
// job, after the prompt `frage` (and the printer set-up after its OK, where
// the print has one): 0 copies print nothing after it, Cancel there nothing
// at all. Without the row nothing is printed and nothing said, and no row
// is made. `text` stands once on each copy.
inline void kopienNachDerFrage(Druckumgebung &umgebung, const QString &seitenart, const QString &frage,
                               const QString &text, const Druckdialog &dialog, bool druckerWahl = false)
{
    struct Fall
    {
        const char *name;
        int kopien;    // -1: no row
        int antwort;   // the prompt's answer; 0: no prompt
        int auftraege;
    };
    const Fall faelle[] = {
        {"two copies", 2, ui::ModalResult::Ok, 2},
        {"no copies", 0, ui::ModalResult::Ok, 0},
        {"the prompt cancelled", 1, ui::ModalResult::Cancel, 0},
        {"no row", -1, 0, 0},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        umgebung.aufnahme.clear();
        umgebung.benutzer.execute(QStringLiteral("DELETE FROM \"S_BENUTZ\""));
        if (fall.kopien >= 0)
            umgebung.seitenart(seitenart, fall.kopien);
        auto d = dialog();
        ScriptedDialogs dialoge;
        if (fall.antwort)
            dialoge.answerMessage(frage, fall.antwort);
        if (druckerWahl && fall.antwort == ui::ModalResult::Ok)
            dialoge.answerPrinterSetup(QStringLiteral("Laser"));
        d->BtnOK->click();
        EXPECT_TRUE(dialoge.allAnswered());
        if (!fall.antwort) {
            EXPECT_TRUE(dialoge.shown().empty());
        }
        EXPECT_EQ(umgebung.aufnahme.jobs().size(), fall.auftraege);
        EXPECT_EQ(umgebung.texte(text).size(), fall.auftraege);
        EXPECT_EQ(umgebung.seitenartZeilen(), fall.kopien >= 0 ? 1 : 0);
        EXPECT_FALSE(d->isVisible());
    }
}

// Opening tests the printer of the row `seitenart` only: a row naming the
// port `anschluss` is told there is no printer and gets the one chosen;
// without the row it asks nothing and writes into no other page kind's
// row ("EUR1", whose printer is "-1"), "&Drucker einrichten" included.
inline void druckerpruefungNurIhrerZeile(Druckumgebung &umgebung, const QString &seitenart, const QString &anschluss,
                                         const Druckdialog &dialog)
{
    umgebung.seitenart(QStringLiteral("EUR1"), 1, 0, 0, QStringLiteral("-1"));
    {
        umgebung.seitenart(seitenart, 1, 0, 0, anschluss);
        ScriptedDialogs dialoge;
        dialoge.answerMessage(QStringLiteral("Es wurde kein Drucker ausgewählt!"), ui::ModalResult::Ok);
        dialoge.answerPrinterSetup(QStringLiteral("Nadel"));
        auto d = dialog();
        EXPECT_TRUE(dialoge.allAnswered());
        EXPECT_EQ(umgebung.schnittstelle(seitenart), "Nadel");
        EXPECT_EQ(d->StatusBar1->panelText(0), "Drucker: Nadel");
    }
    umgebung.benutzer.execute(QStringLiteral("DELETE FROM \"S_BENUTZ\" WHERE \"name\" = ?"), {seitenart});
    ScriptedDialogs dialoge;
    auto d = dialog();
    EXPECT_TRUE(dialoge.shown().empty());
    dialoge.answerPrinterSetup(QStringLiteral("Nadel"));
    d->mnuDruckerEinrichten->trigger();
    EXPECT_EQ(umgebung.seitenartZeilen(), 1);
    EXPECT_EQ(umgebung.schnittstelle(QStringLiteral("EUR1")), "-1");
}
