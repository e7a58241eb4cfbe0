#include "Lieferdaten.h"
#include "support/Eingabehilfen.h"
#include "support/ModalForms.h"
#include "support/Namens.h"
#include "support/Nummerndialog.h"
#include "support/Registerhilfen.h"
#include "support/ScriptedDialogs.h"

#include "common/register/Belegformular.h"
#include "common/register/Positionsformular.h"
#include "orders/TfrmRegieLieferschein.h"
#include "platform/db/Table.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/StatusBar.h"

#include <QApplication>
#include <QDate>
#include <QMouseEvent>

namespace lieferscheintest {

using LieferscheinTest = SpeicherTest<Lieferdaten>;

void knopf(Eingabeformular &form, const char *name)
{
    namens<ui::SpeedButton>(form, QString::fromLatin1(name))->click();
}

// The register's buttons carry the delivery note's own captions, and its
// list offers no context menu.
TEST_P(LieferscheinTest, TheRegisterHasItsOwnCaptionsAndNoContextMenu)
{
    TfrmRegieLieferschein regie(daten->datenbank);
    EXPECT_EQ(regie.bbtSuchen->text(), QStringLiteral("S&uchen"));
    EXPECT_EQ(regie.SpeedButtonParameter->text(), QStringLiteral("Parameter"));
    EXPECT_EQ(regie.bbtSchliessen->text(), QStringLiteral("&Schließen"));
    EXPECT_EQ(regie.bbtNeu->text(), QStringLiteral("&Neu"));
    EXPECT_NE(regie.dbgrRegie->contextMenuPolicy(), Qt::CustomContextMenu);
}

// The remark lines, then the grid of lines end the tab order.
TEST_P(LieferscheinTest, TabEndsWithTheRemarksAndTheGrid)
{
    daten->lieferschein(5, 1);
    TfrmRegieLieferschein regie(daten->datenbank);
    auto form = eingabeOeffnen(regie, 5, QStringLiteral("BelegNr: 5"));
    EXPECT_EQ(tabulatorschritte(*form, QStringLiteral("DBEditBemerk8"), 3),
              (QStringList{QStringLiteral("DBEditBemerk9"), QStringLiteral("DBEditBemerk10"), QStringLiteral("DBGrid1")}));
    form->setModalResult(ui::ModalResult::Cancel);
}

// At most 44 lines: a note with 43 takes one more; with 44 the 45th is
// refused with the message and nothing is written.
TEST_P(LieferscheinTest, TheLineLimitIs44)
{
    daten->lieferschein(5, 43);
    TfrmRegieLieferschein regie(daten->datenbank);
    auto form = eingabeOeffnen(regie, 5, QStringLiteral("BelegNr: 5"));
    {
        ModalForms formulare;
        formulare.whenShown<Positionsformular>([](Positionsformular &zeile) { zeile.Schliessen1->trigger(); });
        knopf(*form, "sbPosHinzufuegen");
        EXPECT_EQ(daten->zeilen(5), 44);
    }
    {
        ModalForms formulare;
        formulare.failIfShown<Positionsformular>();
        ScriptedDialogs dialoge;
        dialoge.answerMessage(QStringLiteral("Sie Haben diese Seite \nbereits vollständig ausgefüllt"),
                              ui::ModalResult::Ok);
        knopf(*form, "sbPosHinzufuegen");
        EXPECT_TRUE(dialoge.allAnswered());
        EXPECT_EQ(daten->zeilen(5), 44);
    }
    form->setModalResult(ui::ModalResult::Cancel);
}

// A new line of an ordinary note takes the master line's article number,
// descriptions, quantity and unit, and its form's close stores it (nothing
// before); in the master record it starts empty.
TEST_P(LieferscheinTest, NewLinesTakeTheMasterLine)
{
    daten->lieferschein(5, 0);
    TfrmRegieLieferschein regie(daten->datenbank);
    daten->datenbank.execute(QStringLiteral("UPDATE \"LIEFER2\" SET \"L28\" = 'ART-1', \"L29_1\" = 'Schrauben', "
                                            "\"L29_5\" = 'in Kisten', \"L30\" = '100', \"L31\" = 'Stk' "
                                            "WHERE \"BelegNr\" = ?"),
                             {master});
    const QStringList felder{"L28", "L29_1", "L29_5", "L30", "L31"};
    const QStringList werte{"ART-1", "Schrauben", "in Kisten", "100", "Stk"};
    for (const auto &[nummer, neue, status] :
         {std::tuple{5, 1, QStringLiteral("BelegNr: 5")}, std::tuple{master, 2, QStringLiteral("BelegNr: Master-Formular")}}) {
        SCOPED_TRACE(nummer);
        auto form = eingabeOeffnen(regie, nummer, status);
        ModalForms formulare;
        QString gespeichert;
        QString gezeigt;
        formulare.whenShown<Positionsformular>([&](Positionsformular &zeile) {
            gespeichert = daten->zeile(nummer, neue, QStringLiteral("L28"));
            gezeigt = zeile.tabelle(Datenquelle::Positionen)->fieldByName(QStringLiteral("L28")).asString();
            zeile.Schliessen1->trigger();
        });
        knopf(*form, "sbPosHinzufuegen");
        EXPECT_EQ(gespeichert, QString()) << "nothing stored before the form's close";
        EXPECT_EQ(gezeigt, nummer == master ? QString() : QStringLiteral("ART-1"));
        for (int i = 0; i < felder.size(); ++i)
            EXPECT_EQ(daten->zeile(nummer, neue, felder[i]), nummer == master ? QString() : werte[i]);
        form->setModalResult(ui::ModalResult::Cancel);
    }
}

// "&Kopieren" keeps every header field, the post-office box included, and
// every line.
TEST_P(LieferscheinTest, CopyKeepsThePostOfficeBoxAndEveryLine)
{
    daten->lieferschein(4, 3);
    TfrmRegieLieferschein regie(daten->datenbank);
    regie.show();
    ASSERT_TRUE(regie.kopf().findKey({4}));
    EXPECT_EQ(kopierenNach(regie, 1), "BelegNr: 1");
    EXPECT_EQ(daten->kopf(1, QStringLiteral("Postfach")), "4711");
    EXPECT_EQ(daten->kopf(1, QStringLiteral("L1_1")), "Kandrel");
    EXPECT_EQ(daten->zeilen(1), 3);
    EXPECT_EQ(daten->zeile(1, 3, QStringLiteral("L28")), "A-3");
}

// Entering the unlabelled delivery box shows "7. Anlieferung - " and the
// name typed beside it; in the line form a click on the line number puts
// the focus into the article number.
TEST_P(LieferscheinTest, DeliveryKindHelpAndTheLineNumbersClick)
{
    daten->lieferschein(5, 1);
    daten->datenbank.execute(QStringLiteral("UPDATE \"LIEFER1\" SET \"L7_9\" = 'Kran' WHERE \"BelegNr\" = 5"));
    TfrmRegieLieferschein regie(daten->datenbank);
    auto form = eingabeOeffnen(regie, 5, QStringLiteral("BelegNr: 5"));
    form->steuerelement(QStringLiteral("DBCheckBoxL7_8"))->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(form->statusBar()->panelText(0), "7. Anlieferung - Kran");

    ModalForms formulare;
    QWidget *fokus = nullptr;
    formulare.whenShown<Positionsformular>([&](Positionsformular &zeile) {
        QApplication::setActiveWindow(&zeile);
        QMouseEvent klick(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(zeile.steuerelement(QStringLiteral("DBEditPos")), &klick);
        fokus = QApplication::focusWidget();
        EXPECT_EQ(fokus, zeile.steuerelement(QStringLiteral("DBEditL28")));
        zeile.Schliessen1->trigger();
    });
    knopf(*form, "sbPosBearbeiten");
    EXPECT_NE(fokus, nullptr) << "the line form was shown";
    form->setModalResult(ui::ModalResult::Cancel);
}

SPEICHER_TESTS(LieferscheinTest);

} // namespace lieferscheintest
