// Where the keyboard is when it comes back into the export declaration's
// entry form, and what the form shows then: after an item form, in the item
// list where the clerk stands; after a lookup, a message or a menu, in its
// box, the form moved only where that box was out of sight.
#include "Eingabetest.h"
#include "support/AktivesFenster.h"
#include "support/EchteMeldungen.h"
#include "support/KlickZurueck.h"
#include "support/ModalForms.h"
#include "support/Namens.h"
#include "support/WindowManager.h"
#include "support/WindowSystem.h"

#include "common/dienste/TSR_dbGrid.h"
#include "common/register/Belegformular.h"
#include "common/register/Positionsformular.h"
#include "platform/db/Table.h"
#include "platform/ui/ScrollBox.h"
#include "platform/ui/SpeedButton.h"
#include "sad_export/TfrmRegieAE.h"

#include <QAction>
#include <QDialog>
#include <QMenuBar>
#include <QTimer>

#include <functional>

namespace {

class EinheitTastatur : public AusfuhrTest
{
protected:
    QString kopfFeld(const QString &feld)
    {
        return speicherText(*daten, QStringLiteral("SELECT \"%1\" FROM \"EINHEIT\" WHERE \"belegnr\" = 5").arg(feld));
    }
    QStringList bezeichnungen()
    {
        QStringList texte;
        db::Query abfrage(daten->datenbank,
                          QStringLiteral("SELECT \"f31_1\" FROM \"EINFOLG\" WHERE \"belegnr\" = 5 ORDER BY \"pos\""));
        for (abfrage.open(); !abfrage.eof(); abfrage.next())
            texte << abfrage.value(0).toString();
        return texte;
    }
    // Declaration 5 with that many items, shown as the clerk has it on a
    // screen too low for the top boxes and box 31 at once, the keyboard in
    // the box of that name.
    Belegformular &oeffnen(int positionen, const char *name)
    {
        offen.reset();
        regie.reset();
        daten->datenbank.execute(QStringLiteral("DELETE FROM \"EINHEIT\" WHERE \"belegnr\" = 5"));
        daten->datenbank.execute(QStringLiteral("DELETE FROM \"EINFOLG\" WHERE \"belegnr\" = 5"));
        daten->erklaerung(5, QStringLiteral("Kunde"), positionen);
        regie = std::make_unique<TfrmRegieAE>();
        EXPECT_TRUE(regie->kopf().findKey({5}));
        offen = std::make_unique<Belegformular>(*regie, QStringLiteral("BelegNr: 5"));
        aktivZeigen(*offen);
        offen->resize(offen->width(), 450);
        QApplication::processEvents();
        offen->fokusAuf(box(*offen, name));
        QApplication::processEvents();
        return *offen;
    }
    void TearDown() override
    {
        offen.reset();
        regie.reset();
        AusfuhrTest::TearDown();
    }
    static QRect platz(const QWidget *widget, const QWidget *sicht)
    {
        return {widget->mapTo(sicht, QPoint(0, 0)), widget->size()};
    }
    static QLineEdit *box(Eingabeformular &form, const char *name)
    {
        return qobject_cast<QLineEdit *>(form.steuerelement(QString::fromLatin1(name)));
    }

    std::unique_ptr<TfrmRegieAE> regie;
    std::unique_ptr<Belegformular> offen;
};

// Box 7 typed into, the form scrolled down to box 31 with its scroll bar,
// "+", the item form typed and closed: the keyboard is in the item list on
// the new item, the form where the clerk put it; a key moves in the list,
// and what he types next goes nowhere near box 7.
TEST_P(EinheitTastatur, AfterTheItemFormTheKeyboardIsInTheItemListWhereTheFormStands)
{
    Belegformular &form = oeffnen(1, "DBEdit31");
    QLineEdit *feld7 = box(form, "DBEdit31");
    windowsystem::type(&form, QStringLiteral("REF-1"));
    ASSERT_EQ(feld7->text(), QStringLiteral("REF-1"));
    QWidget *sicht = form.ScrollBox1->viewport();
    auto *plus = namens<ui::SpeedButton>(form, QStringLiteral("sbPosHinzufuegen"));
    form.ScrollBox1->ensureWidgetVisible(plus);
    QApplication::processEvents();
    const int gescrollt = form.ScrollBox1->position();
    ASSERT_FALSE(sicht->rect().intersects(platz(feld7, sicht))) << "box 7 out of sight";

    {
        ModalForms formulare;
        formulare.whenShown<Positionsformular>([](Positionsformular &position) {
            if (windowmanager::present()) {
                EXPECT_TRUE(QTest::qWaitFor([&position] { return windowmanager::active(position); }, 10000));
            }
            eintippen(box(position, "DBEdit25"), QStringLiteral("Ventile"));
            position.Schliessen1->trigger();
        });
        windowsystem::click(plus, plus->rect().center());
        EXPECT_TRUE(formulare.allShown());
    }
    wiederAktiv(form);
    auto *liste = namens<TSR_dbGrid>(form, QStringLiteral("DBGrid1"));
    EXPECT_EQ(QApplication::focusWidget(), liste) << "the keyboard in the item list";
    EXPECT_EQ(form.ScrollBox1->position(), gescrollt) << "the form where the clerk scrolled it";
    EXPECT_EQ(regie->regie().positionen()->fieldByName(QStringLiteral("pos")).asInteger(), 2) << "on the new item";
    windowsystem::key(&form, Qt::Key_Up);
    EXPECT_EQ(regie->regie().positionen()->fieldByName(QStringLiteral("pos")).asInteger(), 1) << "Up moves in the list";
    windowsystem::type(&form, QStringLiteral("X"));
    EXPECT_EQ(feld7->text(), QStringLiteral("REF-1"));
    EXPECT_EQ(form.ScrollBox1->position(), gescrollt);

    form.setModalResult(ui::ModalResult::Cancel);
    EXPECT_EQ(kopfFeld(QStringLiteral("f7")), QStringLiteral("REF-1"));
    EXPECT_EQ(bezeichnungen(), (QStringList{QString(), QStringLiteral("Ventile")}));
}

// The keyboard in box 8, then a lookup, a message or a menu: afterwards the
// box is in sight. Where it was out of sight the form comes to it, the same
// way whichever way the keyboard came back; where it was in sight (at the
// top edge of the form) the form does not move.
TEST_P(EinheitTastatur, TheKeyboardComingBackBringsItsBoxIntoSightEveryWayAlike)
{
    struct Weg
    {
        const char *name;
        std::function<void(Belegformular &)> handeln;
    };
    FalscheAuswahl kunde(QStringLiteral("AuswahlKunde"), [](const Auswahlanfrage &) {
        // The picker's own window takes the keyboard; the clerk closes it.
        QDialog picker;
        QTimer schliessen;
        QObject::connect(&schliessen, &QTimer::timeout, &picker, [&picker] {
            if (picker.isActiveWindow())
                picker.reject();
        });
        schliessen.start(5);
        picker.exec();
        return Auswahlergebnis{};
    });
    const auto menueWechseln = [](Belegformular &form) {
        QMenuBar *leiste = form.menuBar();
        for (QAction *eintrag : leiste->actions()) {
            if (eintrag->text() == QStringLiteral("&Wechseln"))
                windowsystem::click(leiste, leiste->actionGeometry(eintrag).center());
        }
    };
    const QList<Weg> wege{
        {"F9 and its picker closed", [](Belegformular &) { tasteDruecken(Qt::Key_F9); }},
        {"\"-\" and its question answered",
         [](Belegformular &form) {
             EchteMeldungen meldungen;
             namens<ui::SpeedButton>(form, QStringLiteral("sbPosLoeschen"))->click();
             EXPECT_EQ(meldungen.texte, QStringList{QStringLiteral("Datensatz löschen?")});
         }},
        {"a menu opened with the mouse, Esc",
         [menueWechseln](Belegformular &form) {
             menueWechseln(form);
             ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "no menu opened";
             windowsystem::key(&form, Qt::Key_Escape);
         }},
        {"a menu opened by Alt+W, Esc",
         [](Belegformular &form) {
             windowsystem::key(&form, Qt::Key_W, Qt::AltModifier, QStringLiteral("w"));
             ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "no menu opened";
             windowsystem::key(&form, Qt::Key_Escape);
         }},
    };
    for (const bool inSicht : {false, true}) {
        std::optional<int> ersteLage;
        for (const Weg &weg : wege) {
            SCOPED_TRACE(std::string(weg.name) + (inSicht ? ", box in sight" : ", box out of sight"));
            Belegformular &form = oeffnen(2, "DBEdit6");
            QLineEdit *feld8 = box(form, "DBEdit6");
            ASSERT_EQ(QApplication::focusWidget(), feld8);
            QWidget *sicht = form.ScrollBox1->viewport();
            if (inSicht) {
                // Its upper edge a few pixels below the form's.
                form.ScrollBox1->setPosition(form.ScrollBox1->position() + platz(feld8, sicht).top() - 5);
                ASSERT_TRUE(sicht->rect().contains(platz(feld8, sicht)));
                ASSERT_GT(form.ScrollBox1->position(), 0);
            } else {
                form.ScrollBox1->ensureWidgetVisible(namens<ui::SpeedButton>(form, QStringLiteral("sbPosHinzufuegen")));
                ASSERT_FALSE(sicht->rect().intersects(platz(feld8, sicht)));
            }
            QApplication::processEvents();
            const int vorher = form.ScrollBox1->position();
            weg.handeln(form);
            wiederAktiv(form);
            EXPECT_EQ(QApplication::focusWidget(), feld8) << "the keyboard back in box 8";
            EXPECT_TRUE(sicht->rect().contains(platz(feld8, sicht))) << "box 8 in sight";
            if (inSicht)
                EXPECT_EQ(form.ScrollBox1->position(), vorher) << "the form where it was";
            else if (!ersteLage)
                ersteLage = form.ScrollBox1->position();
            else
                EXPECT_EQ(form.ScrollBox1->position(), *ersteLage) << "as the first way brought it";
            form.setModalResult(ui::ModalResult::Cancel);
        }
    }
}

// "REF" typed into box 7, the form scrolled down to the item list, another
// window active: a click on item 2 brings the form back and chooses that
// item, the form not moved under it; the key typed next goes to the list.
TEST_P(EinheitTastatur, AClickThatBringsTheWindowBackChoosesTheItemItWasAimedAt)
{
    if (!windowmanager::present())
        GTEST_SKIP() << "needs a window manager (scripts/with-window-manager.sh)";
    Belegformular &form = oeffnen(2, "DBEdit31");
    QLineEdit *feld7 = box(form, "DBEdit31");
    ASSERT_TRUE(windowmanager::keys({QStringLiteral("End"), QStringLiteral("R"), QStringLiteral("E"), QStringLiteral("F")}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return feld7->text().endsWith(QStringLiteral("REF")); }, 5000));
    const QString text7 = feld7->text();
    auto *liste = namens<TSR_dbGrid>(form, QStringLiteral("DBGrid1"));
    form.ScrollBox1->ensureWidgetVisible(namens<ui::SpeedButton>(form, QStringLiteral("sbPosHinzufuegen")));
    ASSERT_TRUE(windowmanager::laidOut(form));
    QWidget *sicht = form.ScrollBox1->viewport();
    ASSERT_FALSE(sicht->rect().intersects(platz(feld7, sicht))) << "box 7 out of sight";
    const QRect zeile2 = liste->visualRect(liste->model()->index(1, 1));
    const QPoint ziel = liste->viewport()->mapToGlobal(zeile2.center());
    const int lage = form.ScrollBox1->position();

    QWidget anderes;
    ASSERT_TRUE(klickzurueck::anderesAktiv(anderes, form, ziel));

    ASSERT_TRUE(windowmanager::click(*liste->viewport(), zeile2.center()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return windowmanager::active(form) && liste->hasFocus(); }, 10000))
        << windowmanager::clickWitnessed().toStdString();
    windowmanager::settle(form);
    EXPECT_EQ(regie->regie().positionen()->fieldByName(QStringLiteral("pos")).asInteger(), 2) << "item 2 chosen";
    EXPECT_EQ(form.ScrollBox1->position(), lage) << "the form where the clerk saw it";
    ASSERT_TRUE(windowmanager::keys({QStringLiteral("Up")}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return regie->regie().positionen()->fieldByName(QStringLiteral("pos")).asInteger() == 1; }, 5000))
        << "the key in the list";
    EXPECT_EQ(feld7->text(), text7);
    EXPECT_EQ(form.ScrollBox1->position(), lage);
    form.setModalResult(ui::ModalResult::Cancel);
}

// "REF" typed into box 7, the form scrolled two pages down to the item list,
// another window active: a click on the form's free area or on the item
// bar's ">" brings the form back and leaves it where the clerk saw it, the
// keyboard in box 7; the keys typed next bring box 7 into sight and land
// there, and the close stores them.
TEST_P(EinheitTastatur, AKeyAfterAClickThatBroughtTheFormBackLandsInSight)
{
    if (!windowmanager::present())
        GTEST_SKIP() << "needs a window manager (scripts/with-window-manager.sh)";
    struct Weg
    {
        const char *name;
        klickzurueck::Ziel (*ziel)(ui::ScrollBox &);
    };
    const QList<Weg> wege{{"the free area", klickzurueck::freieStelle},
                          {"the item bar's \">\"", klickzurueck::weiterKnopf}};
    for (const Weg &weg : wege) {
        SCOPED_TRACE(weg.name);
        Belegformular &form = oeffnen(2, "DBEdit31");
        QLineEdit *feld7 = box(form, "DBEdit31");
        ASSERT_TRUE(windowmanager::keys({QStringLiteral("End"), QStringLiteral("R"), QStringLiteral("E"), QStringLiteral("F")}));
        ASSERT_TRUE(QTest::qWaitFor([&] { return feld7->text().endsWith(QStringLiteral("REF")); }, 5000));
        form.ScrollBox1->ensureWidgetVisible(namens<ui::SpeedButton>(form, QStringLiteral("sbPosHinzufuegen")));
        ASSERT_TRUE(windowmanager::laidOut(form));
        klickzurueck::klickenUndTippen(form, *form.ScrollBox1, *feld7, weg.ziel(*form.ScrollBox1), QStringLiteral("Uns"));
        const QString getippt = feld7->text();
        EXPECT_TRUE(getippt.endsWith(QStringLiteral("REFUns")));
        form.setModalResult(ui::ModalResult::Cancel);
        EXPECT_EQ(kopfFeld(QStringLiteral("f7")), getippt);
    }
}

// The keyboard in box 8, the form scrolled down to the item list, the menu
// "&Wechseln" opened with the mouse: a click on item 2 closes the menu (the
// menu takes that click) and the form does not move under it; the keyboard
// stays in box 8, and the key typed next brings it into sight.
TEST_P(EinheitTastatur, AClickThatClosesAMenuLeavesTheFormWhereItWas)
{
    if (!windowmanager::present())
        GTEST_SKIP() << "needs a window manager (scripts/with-window-manager.sh)";
    Belegformular &form = oeffnen(2, "DBEdit6");
    QLineEdit *feld8 = box(form, "DBEdit6");
    ASSERT_EQ(QApplication::focusWidget(), feld8);
    auto *liste = namens<TSR_dbGrid>(form, QStringLiteral("DBGrid1"));
    form.ScrollBox1->ensureWidgetVisible(liste, 0, 0);
    ASSERT_TRUE(windowmanager::laidOut(form));
    QWidget *sicht = form.ScrollBox1->viewport();
    ASSERT_FALSE(sicht->rect().intersects(platz(feld8, sicht))) << "box 8 out of sight";
    const int lage = form.ScrollBox1->position();
    QMenuBar *leiste = form.menuBar();
    for (QAction *eintrag : leiste->actions()) {
        if (eintrag->text() == QStringLiteral("&Wechseln")) {
            ASSERT_TRUE(windowmanager::click(*leiste, leiste->actionGeometry(eintrag).center()));
        }
    }
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 10000)) << "no menu opened";

    const QRect zeile2 = liste->visualRect(liste->model()->index(1, 1));
    ASSERT_TRUE(windowmanager::click(*liste->viewport(), zeile2.center()));
    EXPECT_TRUE(QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }, 10000))
        << windowmanager::clickWitnessed().toStdString();
    windowmanager::settle(form);
    EXPECT_EQ(form.ScrollBox1->position(), lage) << "the form where the clerk saw it";
    EXPECT_EQ(QApplication::focusWidget(), feld8);
    const QString vorher = feld8->text();
    ASSERT_TRUE(windowmanager::keys({QStringLiteral("End"), QStringLiteral("X")}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return feld8->text() == vorher + u'X'; }, 5000));
    EXPECT_TRUE(sicht->rect().contains(platz(feld8, sicht))) << "box 8 in sight for the key";
    form.setModalResult(ui::ModalResult::Cancel);
}

} // namespace

AUSFUHR_TESTS(EinheitTastatur);
