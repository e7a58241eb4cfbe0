// An entry form with two pages declared in the test: the rows name their
// page, each page scrolls on its own, leaving a field forwards shows the
// page it names, a page the family hides stays hidden and the check of
// required boxes shows the page of the first gap before it puts the focus
// there.
#include "support/Eigentabelle.h"
#include "support/Testspeicher.h"

#include "common/eingabe/Eingabeformular.h"
#include "common/eingabe/Seitenwahl.h"
#include "platform/db/DataSource.h"
#include "platform/db/Table.h"
#include "platform/ui/ModalResult.h"
#include "platform/ui/ScrollBox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTabBar>
#include <gtest/gtest.h>

namespace seitentest {

const QString vorne = QStringLiteral("1 Vorderseite");
const QString hinten = QStringLiteral("2 Rückseite");

// The fields' order counts here: the row put in by Seitendaten lists its values without column
// names, so moving or adding a field shifts them.
db::TableDef seitentabelle()
{
    using enum db::FieldType;
    return {.name = QStringLiteral("SKOPF"),
            .fields = {{QStringLiteral("BelegNr"), Long},
                       {QStringLiteral("A1"), Alpha, 10},
                       {QStringLiteral("A2"), Alpha, 10},
                       {QStringLiteral("A3"), Alpha, 10},
                       {QStringLiteral("B1"), Alpha, 10},
                       {QStringLiteral("B2"), Alpha, 10}},
            .primaryKey = {QStringLiteral("BelegNr")}};
}

// Bases are built in the order written, so Testspeicher has its datenbank ready when Eigentabelle
// creates the table in it. Swapping the two would hand over a database not yet built.
struct Seitendaten : Testspeicher, Eigentabelle
{
    // One record with a value in every field but B2. That NULL is the only gap the check of
    // required boxes can find; filling it would leave TheCheckShowsThePageOfTheFirstGap without a
    // case.
    Seitendaten()
        : Testspeicher(Speicher::SQLite),
          Eigentabelle(datenbank, seitentabelle(),
                       QStringLiteral("INSERT INTO \"SKOPF\" VALUES (1, 'a', 'a', 'a', 'b', NULL)"))
    {
    }
};

// A2 shows the back page when left; the back page's rows name it.
QList<Eingabefeld> seitenfelder()
{
    using E = Eingabefeld;
    // DBEdit4 names page 1 itself, while DBEdit5 gives only the box it shares with DBEdit4 and
    // follows it to the back page. DBEdit2 stands in the middle of the front page and still names
    // page 1, so a jump from it can be told from the plain step to DBEdit3.
    return {
        E{.steuerelement = QStringLiteral("DBEdit1"), .feld = QStringLiteral("A1"), .kasten = vorne},
        E{.steuerelement = QStringLiteral("DBEdit2"), .feld = QStringLiteral("A2"), .kasten = vorne, .zeigtSeite = 1},
        E{.steuerelement = QStringLiteral("DBEdit3"), .feld = QStringLiteral("A3"), .kasten = vorne},
        E{.steuerelement = QStringLiteral("DBEdit4"), .feld = QStringLiteral("B1"), .kasten = hinten, .seite = 1},
        E{.steuerelement = QStringLiteral("DBEdit5"), .feld = QStringLiteral("B2"), .kasten = hinten},
    };
}

class SeitenTest : public testing::Test
{
protected:
    // Builds the form over the record in daten, sets up its pages and returns it shown and active.
    // The form works on daten's source, so it must go before daten does; held in a local of the
    // test body, it does.
    std::unique_ptr<Eingabeformular> formular(const Seitenreiter &reiter = {},
                                              const QList<Seite> &seiten = {Seite{QStringLiteral("Vorderseite")},
                                                                            Seite{QStringLiteral("Rückseite")}})
    {
        auto form = std::make_unique<Eingabeformular>(QStringLiteral("frmSeiten"), seitenfelder(),
                                                      QList<Auswahlbindung>{},
                                                      Eingabeformular::Quellen{daten.quelle.get()});
        form->seitenEinrichten(seiten, reiter);
        form->show();
        // Qt gives the keyboard focus only to a widget of the active window. Without activating
        // the form and letting the events run, focusWidget() could be null and the focus checks
        // would say nothing.
        QApplication::setActiveWindow(form.get());
        form->activateWindow();
        QApplication::processEvents();
        return form;
    }
    static QWidget *control(const Eingabeformular &form, const char *name)
    {
        return form.steuerelement(QString::fromLatin1(name));
    }
    // Sends a Tab press to whatever has the focus. sendEvent delivers at once, so the focus has
    // moved when this returns. The ASSERT leaves only this helper, not the calling test, which
    // then goes on to its own checks.
    static void tab()
    {
        QWidget *ziel = QApplication::focusWidget();
        ASSERT_NE(ziel, nullptr);
        QKeyEvent druck(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(ziel, &druck);
    }

    Seitendaten daten;
};

TEST_F(SeitenTest, EachPageScrollsOnItsOwnWithTheBoxesItsRowsName)
{
    auto form = formular();
    Seitenwahl *seiten = form->seiten();
    ASSERT_NE(seiten, nullptr);
    // Pages count from 0 but the boxes' names from 1: page 0 lies in ScrollBox1, page 1 in
    // ScrollBox2.
    ui::ScrollBox *rueckseite = seiten->scrollBox(1);
    ASSERT_NE(rueckseite, nullptr);
    EXPECT_EQ(rueckseite->objectName(), "ScrollBox2");
    EXPECT_EQ(form->scrollBoxVon(control(*form, "DBEdit1")), form->ScrollBox1);
    EXPECT_EQ(form->scrollBoxVon(control(*form, "DBEdit5")), rueckseite) << "the box's other row goes with it";
    // isVisible() is true only if the parents are visible too, so it tells which page is in front
    // without asking Seitenwahl.
    EXPECT_TRUE(control(*form, "DBEdit1")->isVisible());
    EXPECT_FALSE(control(*form, "DBEdit4")->isVisible());
    // Switched through the tab bar itself, as a click on a tab would do, not through zeigen().
    seiten->reiter()->setCurrentIndex(1);
    EXPECT_TRUE(control(*form, "DBEdit4")->isVisible());
    EXPECT_FALSE(control(*form, "DBEdit1")->isVisible());
    form->setModalResult(ui::ModalResult::Cancel);
}

// Pages titled at length over boxes of a few characters: the form opens as
// wide as its row of tabs, every tab in sight, none behind scroll arrows.
TEST_F(SeitenTest, TheFormIsAsWideAsItsRowOfTabs)
{
    // Six pages, of which only the first two have fields; the other four are there for the width
    // of their titles.
    QList<Seite> seiten{Seite{QStringLiteral("Vorderseite")}, Seite{QStringLiteral("Rückseite")}};
    for (const char *titel : {"Zahlungsbedingungen / Präferenzklauseln", "Artikelpositionen / Absummierung",
                              "Packdaten / Markierung", "Rechnungsklauseln und weitere Angaben"})
        seiten << Seite{QString::fromUtf8(titel)};
    auto form = formular({}, seiten);
    QTabBar *reiter = form->seiten()->reiter();
    ASSERT_GT(reiter->sizeHint().width(), 820) << "the titles need more than the least width of a form";
    // A tab scrolled out of sight or cut off has a rectangle reaching beyond the bar's own, which
    // contains() turns down.
    for (int i = 0; i < reiter->count(); ++i)
        EXPECT_TRUE(reiter->rect().contains(reiter->tabRect(i)))
            << reiter->tabText(i).toStdString() << ": " << reiter->width() << " of " << reiter->sizeHint().width();
    // The bar's corner is mapped into the form's coordinates first, since a bar wider than the
    // form would still pass the loop above.
    EXPECT_TRUE(form->rect().contains(QRect(reiter->mapTo(form.get(), QPoint(0, 0)), reiter->size())));
    form->setModalResult(ui::ModalResult::Cancel);
}

// Forwards out of A2 (declared) and out of the back page's last field; a
// click elsewhere or a field without a page to show leaves the page.
TEST_F(SeitenTest, LeavingAFieldForwardsShowsThePageItNames)
{
    auto form = formular();
    Seitenwahl *seiten = form->seiten();
    struct Schritt
    {
        const char *von;
        Qt::FocusReason wie;
        int seite;
        const char *fokus;
    };
    // The first step is the plain case, from one field to the next on the same page. The second
    // skips DBEdit3 and lands on DBEdit4, the first field of page 1. The third runs from the last
    // field back to the first one of page 0. The fourth leaves the same DBEdit2 by mouse, and page
    // 0 stays.
    for (const Schritt &schritt : {Schritt{"DBEdit1", Qt::TabFocusReason, 0, "DBEdit2"},
                                   Schritt{"DBEdit2", Qt::TabFocusReason, 1, "DBEdit4"},
                                   Schritt{"DBEdit5", Qt::TabFocusReason, 0, "DBEdit1"},
                                   Schritt{"DBEdit2", Qt::MouseFocusReason, 0, "DBEdit3"}}) {
        SCOPED_TRACE(schritt.von);
        // Each step brings up its own field's page first, so it doesn't depend on where the step
        // before ended; a field on a page out of sight could not take the focus.
        seiten->zeigenMit(control(*form, schritt.von));
        control(*form, schritt.von)->setFocus(Qt::OtherFocusReason);
        if (schritt.wie == Qt::TabFocusReason)
            tab();
        else
            control(*form, "DBEdit3")->setFocus(schritt.wie);
        EXPECT_EQ(seiten->aktuelleSeite(), schritt.seite);
        EXPECT_EQ(QApplication::focusWidget(), control(*form, schritt.fokus));
    }
    form->setModalResult(ui::ModalResult::Cancel);
}

TEST_F(SeitenTest, APageTheFamilyHidesStaysHidden)
{
    auto form = formular();
    Seitenwahl *seiten = form->seiten();
    // The back page is in front when it is hidden, so the form has to fall back to page 0 by
    // itself.
    seiten->zeigen(1);
    seiten->setSeiteVerborgen(1, true);
    EXPECT_FALSE(seiten->seiteSichtbar(1));
    EXPECT_EQ(seiten->aktuelleSeite(), 0) << "the page shown goes with its tab";
    // DBEdit2 still names page 1. With that page hidden, Tab takes the ordinary next field,
    // DBEdit3, where it would otherwise go to DBEdit4.
    control(*form, "DBEdit2")->setFocus(Qt::OtherFocusReason);
    tab();
    EXPECT_EQ(seiten->aktuelleSeite(), 0);
    EXPECT_EQ(QApplication::focusWidget(), control(*form, "DBEdit3"));
    seiten->setSeiteVerborgen(1, false);
    EXPECT_TRUE(seiten->seiteSichtbar(1));
    form->setModalResult(ui::ModalResult::Cancel);
}

// The gap on the back page gets the focus after the dialog, its page shown
// first, whatever page the clerk was on.
TEST_F(SeitenTest, TheCheckShowsThePageOfTheFirstGap)
{
    auto form = formular();
    // A1 holds 'a' and is no gap, B2 is NULL and is one, so just the second point may reach the
    // dialog.
    const Pruefung pruefung{.punkte = {{QStringLiteral("Vorne"), leer(QStringLiteral("A1"))},
                                       {QStringLiteral("Hinten"), leer(QStringLiteral("B2"))}}};
    QStringList gefragt;
    // The function stands in for the dialog: it keeps the points it is handed and answers Cancel,
    // on which pruefen() returns true and the focus goes to the gap.
    EXPECT_TRUE(form->pruefen(pruefung, true, [&](const QStringList &angekreuzt) {
        gefragt = angekreuzt;
        return int(ui::ModalResult::Cancel);
    }));
    EXPECT_EQ(gefragt, QStringList{QStringLiteral("Hinten")});
    EXPECT_EQ(form->seiten()->aktuelleSeite(), 1);
    EXPECT_EQ(QApplication::focusWidget(), control(*form, "DBEdit5"));
    form->setModalResult(ui::ModalResult::Cancel);
}

TEST_F(SeitenTest, ButtonTabsTakeTheirDeclaredWidth)
{
    auto form = formular({.knoepfe = true, .breite = 390});
    QTabBar *reiter = form->seiten()->reiter();
    // A few pixels either way are allowed, as the style may add to or take from the declared
    // width.
    for (int seite : {0, 1})
        EXPECT_NEAR(reiter->tabRect(seite).width(), 390, 4);
    EXPECT_FALSE(reiter->drawBase());
    form->setModalResult(ui::ModalResult::Cancel);
}

} // namespace seitentest
