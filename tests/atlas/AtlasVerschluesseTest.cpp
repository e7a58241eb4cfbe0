// The seals of an ATLAS declaration typed one after the other: "+", a seal,
// Tab, a seal, Tab, a seal, with few seals and with more than the grid
// shows, from the grid or from a header box. Every seal goes into the
// seals, none into the header's boxes; a line added and left empty is never
// stored, however it is left, not even for a moment; a move from it goes
// where the clerk pointed.

#include "support/Eingabehilfen.h"
#include "support/Kindprozess.h"
#include "support/PointingWays.h"
#include "support/ScriptedDialogs.h"
#include "support/ZweiterArbeitsplatz.h"

#include "Atlasformular.h"
#include "common/dienste/TSR_dbGrid.h"
#include "common/register/Belegformular.h"
#include "common/register/Belegstand.h"
#include "platform/ui/SpeedButton.h"

#include <QHeaderView>
#include <QProcess>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QEventLoop>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QList<std::pair<QString, QVariant>> kopfwerte = {
    {u"IdMandantenNr"_s, u"M1"_s}, {u"Partner_TIN"_s, u"KP-1"_s}, {u"Beteiligten"_s, u"1"_s},
    {u"AdressKonstellation"_s, u"2"_s}, {u"Art1"_s, u"a"_s}, {u"Art2"_s, u"EX"_s}, {u"Bezugsnummer"_s, u"REF-1"_s}};

class AtlasVerschluesse : public Atlasformular
{
protected:
    AtlasVerschluesse() : Atlasformular(kopfwerte) {}

    QStringList verschluesse()
    {
        QStringList zeilen;
        db::Query abfrage(daten->datenbank, u"SELECT \"Pos\", \"Zeichen\" FROM %1 WHERE \"BelegNr\" = 1 ORDER BY \"Pos\""_s
                                                .arg(daten->name(u"AtlasVerschluss"_s)));
        for (abfrage.open(); !abfrage.eof(); abfrage.next())
            zeilen << abfrage.value(0).toString() + u' ' + abfrage.value(1).toString();
        return zeilen;
    }

    // The seals set to these, the register's list read anew.
    QStringList verschluesseSetzen(int anzahl)
    {
        daten->datenbank.execute(u"DELETE FROM %1"_s.arg(daten->name(u"AtlasVerschluss"_s)));
        QStringList gesetzt;
        for (int pos = 1; pos <= anzahl; ++pos) {
            daten->zeileEinfuegen(u"AtlasVerschluss"_s, {{u"BelegNr"_s, 1}, {u"Pos"_s, pos}, {u"Zeichen"_s, u"Alt %1"_s.arg(pos)}});
            gesetzt << u"%1 Alt %1"_s.arg(pos);
        }
        regie->regie().zeilen(u"AtlasVerschluss"_s)->refresh();
        return gesetzt;
    }

    // The form scrolled as the clerk scrolls it until the widget is in sight.
    static void inSicht(QWidget &widget)
    {
        for (QWidget *w = widget.parentWidget(); w; w = w->parentWidget()) {
            if (auto *flaeche = qobject_cast<QScrollArea *>(w))
                flaeche->ensureWidgetVisible(&widget);
        }
        QApplication::processEvents();
    }

    // Whole in the visible part of every scrolling area around it.
    static bool imBild(const QWidget &widget)
    {
        for (QWidget *w = widget.parentWidget(); w; w = w->parentWidget()) {
            if (auto *flaeche = qobject_cast<QScrollArea *>(w)) {
                const QRect lage(widget.mapTo(flaeche->viewport(), QPoint(0, 0)), widget.size());
                if (!flaeche->viewport()->rect().contains(lage))
                    return false;
            }
        }
        return true;
    }

    // The seals' tab of the form shown, clicked as the clerk clicks it.
    static void verschluesseZeigen(Belegformular &form)
    {
        auto *reiter = form.findChild<QTabWidget *>(u"PageControl2"_s);
        ASSERT_NE(reiter, nullptr);
        QTabBar *leiste = reiter->tabBar();
        inSicht(*leiste);
        windowsystem::click(leiste, leiste->tabRect(2).center());
        ASSERT_EQ(reiter->currentIndex(), 2);
    }

    static void knopfKlicken(Belegformular &form, const QString &name)
    {
        auto *knopf = form.findChild<ui::SpeedButton *>(name);
        ASSERT_NE(knopf, nullptr) << name.toStdString();
        ASSERT_TRUE(knopf->isVisible()) << name.toStdString();
        inSicht(*knopf);
        windowsystem::click(knopf, knopf->rect().center());
    }

    void kopfUnveraendert()
    {
        for (const auto &[feld, wert] : kopfwerte)
            EXPECT_EQ(daten->kopffeld(1, feld), wert.toString()) << feld.toStdString();
    }

    // The wheel turned one notch over the grid: towards the clerk (down) or
    // away from him (up).
    static void drehen(ui::DataGrid &liste, bool nachUnten)
    {
        const QPointF mitte(liste.viewport()->width() / 2.0, liste.viewport()->height() / 2.0);
        QWheelEvent drehung(mitte, liste.viewport()->mapToGlobal(mitte), QPoint(), QPoint(0, nachUnten ? -120 : 120),
                            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, true);
        QApplication::sendEvent(liste.viewport(), &drehung);
        QApplication::processEvents();
    }

    static QScrollBar &satzleiste(ui::DataGrid &liste)
    {
        return *liste.findChild<QScrollBar *>(u"recordScrollBar"_s);
    }

    // The record scroll bar's slider taken, moved to that value and let go.
    static void schieberLoslassen(ui::DataGrid &liste, int wert)
    {
        QScrollBar &leiste = satzleiste(liste);
        leiste.setSliderDown(true);
        leiste.setValue(wert);
        leiste.setSliderDown(false);
        QApplication::processEvents();
    }

    // One of the record scroll bar's arrows clicked.
    static void pfeilKlicken(ui::DataGrid &liste, bool unten)
    {
        QScrollBar &leiste = satzleiste(liste);
        const int mitte = leiste.width() / 2;
        windowsystem::click(&leiste, QPoint(mitte, unten ? leiste.height() - mitte : mitte));
    }

    static void satzleisteAktion(ui::DataGrid &liste, QAbstractSlider::SliderAction aktion)
    {
        satzleiste(liste).triggerAction(aktion);
        QApplication::processEvents();
    }

    // What the clerk did in the seal "+" added before he moves: nothing, or
    // "PL-X" typed, its cell left open or closed; and what the seal holds
    // once he typed "NEU" after the move, if the highlight stayed on it.
    struct Getippt
    {
        const char *name;
        QString text;
        bool zelleZu;
        QString mitNeu;
    };
    static QList<Getippt> getipptVorher()
    {
        return {{"empty", {}, false, u"NEU"_s},
                {"typed, its cell open", u"PL-X"_s, false, u"PL-XNEU"_s},
                {"typed, its cell closed", u"PL-X"_s, true, u"NEU"_s}};
    }
    static void vorherTippen(Belegformular &form, const Getippt &getippt)
    {
        if (getippt.text.isEmpty())
            return;
        windowsystem::type(&form, getippt.text);
        if (getippt.zelleZu)
            windowsystem::key(&form, Qt::Key_Return);
    }

    using Bewegung = std::function<void(Belegformular &, ui::DataGrid &)>;

    // "+" on the seals, what the clerk types before he moves, the move, what
    // the move left checked, "NEU" typed and the form closed.
    void vomNeuenVerschluss(const Getippt &getippt, const Bewegung &bewegen,
                            const std::function<void(db::Table &, ui::DataGrid &)> &pruefen)
    {
        ui::DataGrid *liste = nullptr;
        auto form = formularMitNeuemVerschluss(liste);
        ASSERT_NE(liste, nullptr);
        vorherTippen(*form, getippt);
        bewegen(*form, *liste);
        QApplication::processEvents();
        pruefen(*regie->regie().zeilen(u"AtlasVerschluss"_s), *liste);
        windowsystem::type(form.get(), u"NEU"_s);
        form->setModalResult(ui::ModalResult::Cancel);
    }

    // The declaration's form open, the clerk in "Zeichen" of the seal shown,
    // and "+" clicked.
    std::unique_ptr<Belegformular> formularMitNeuemVerschluss(ui::DataGrid *&liste)
    {
        auto form = eingabeOeffnen(*regie, 1, u"BelegNr: 1"_s);
        liste = qobject_cast<ui::DataGrid *>(form->steuerelement(u"DBGrid3"_s));
        if (!liste)
            return form;
        form->fokusAuf(liste);
        QApplication::processEvents();
        windowsystem::click(liste->viewport(), pointing::cellPoint(*liste, liste->currentRecordRow(), 1));
        if (auto *plus = form->findChild<ui::SpeedButton *>(u"sbVerschlussNeu"_s))
            plus->click();
        else
            liste = nullptr;
        return form;
    }
};

TEST_P(AtlasVerschluesse, SealsTypedWithTabGoIntoTheSealsAndTheHeaderKeepsItsBoxes)
{
    for (const int vorher : {1, 8, 20}) {
        SCOPED_TRACE(vorher);
        QStringList erwartet = verschluesseSetzen(vorher);
        {
            // The clerk is in "Zeichen" of the seal shown; "+" adds one.
            ui::DataGrid *liste = nullptr;
            auto form = formularMitNeuemVerschluss(liste);
            ASSERT_NE(liste, nullptr);
            EXPECT_EQ(liste->currentIndex().column(), 1);
            for (const QString &zeichen : {u"PL-A"_s, u"PL-B"_s, u"PL-C"_s}) {
                windowsystem::type(form.get(), zeichen);
                windowsystem::key(form.get(), Qt::Key_Tab);
                erwartet << u"%1 %2"_s.arg(erwartet.size() + 1).arg(zeichen);
            }
            // Tab after the third added a line: left empty by Tab, it goes.
            EXPECT_TRUE(liste->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == liste);
            windowsystem::key(form.get(), Qt::Key_Tab);
            form->setModalResult(ui::ModalResult::Cancel);
        }
        EXPECT_EQ(verschluesse(), erwartet);
        for (const auto &[feld, wert] : kopfwerte)
            EXPECT_EQ(daten->kopffeld(1, feld), wert.toString()) << feld.toStdString();
    }
}

// A line "+" added is the clerk's once he typed into it: closed straight
// away, the form takes the empty one back and stores the typed one, however
// it closes.
TEST_P(AtlasVerschluesse, ALineAddedAndLeftEmptyGoesWithTheFormsClose)
{
    const QList<std::pair<const char *, std::function<void(Belegformular &)>>> schliessen = {
        {"Schließen", [](Belegformular &form) { form.setModalResult(ui::ModalResult::Cancel); }},
        {"the window's button", [](Belegformular &form) { form.close(); }},
    };
    for (const auto &[weg, schliesse] : schliessen) {
        for (const QString &getippt : {QString(), u"PL-A"_s}) {
            SCOPED_TRACE(testing::Message() << weg << ", typed: " << getippt.toStdString());
            QStringList erwartet = verschluesseSetzen(1);
            {
                ui::DataGrid *liste = nullptr;
                auto form = formularMitNeuemVerschluss(liste);
                ASSERT_NE(liste, nullptr);
                if (!getippt.isEmpty())
                    windowsystem::type(form.get(), getippt);
                schliesse(*form);
                QApplication::processEvents();
                EXPECT_FALSE(form->isVisible());
            }
            if (!getippt.isEmpty())
                erwartet << u"2 "_s + getippt;
            EXPECT_EQ(verschluesse(), erwartet);
            for (const auto &[feld, wert] : kopfwerte)
                EXPECT_EQ(daten->kopffeld(1, feld), wert.toString()) << feld.toStdString();
        }
    }
}

// The clerk in the header's first box clicks the seals' tab and "+": what he
// types goes into the new seal, Tab adds the next; the header keeps its boxes.
TEST_P(AtlasVerschluesse, PlusFromAHeaderBoxGivesTheKeyboardToTheNewSeal)
{
    verschluesseSetzen(0);
    {
        auto form = eingabeOeffnen(*regie, 1, u"BelegNr: 1"_s);
        QWidget *mandant = form->steuerelement(u"cb_Mandant"_s);
        ASSERT_NE(mandant, nullptr);
        form->fokusAuf(mandant);
        QApplication::processEvents();
        verschluesseZeigen(*form);
        // The header box out of sight, the form scrolled down to the seals.
        auto *plus = form->findChild<ui::SpeedButton *>(u"sbVerschlussNeu"_s);
        ASSERT_NE(plus, nullptr);
        inSicht(*plus);
        ASSERT_FALSE(imBild(*mandant));
        knopfKlicken(*form, u"sbVerschlussNeu"_s);
        QApplication::processEvents();
        EXPECT_TRUE(imBild(*plus)) << "the form stays where the clerk scrolled it";
        windowsystem::type(form.get(), u"PL-X"_s);
        windowsystem::key(form.get(), Qt::Key_Tab);
        windowsystem::type(form.get(), u"PL-Y"_s);
        form->setModalResult(ui::ModalResult::Cancel);
    }
    EXPECT_EQ(verschluesse(), (QStringList{u"1 PL-X"_s, u"2 PL-Y"_s}));
    kopfUnveraendert();
}

// Every way of leaving a seal added and left empty: it is never in the
// store, while the form is open nor after its close, and the seals typed
// before keep their numbers and texts.
TEST_P(AtlasVerschluesse, ASealAddedAndLeftEmptyIsNeverStored)
{
    const QList<std::pair<const char *, std::function<void(Belegformular &, ui::DataGrid &)>>> wege = {
        {"a second \"+\"", [](Belegformular &form, ui::DataGrid &) { knopfKlicken(form, u"sbVerschlussNeu"_s); }},
        {"a second \"+\" and a click on seal 1",
         [](Belegformular &form, ui::DataGrid &liste) {
             knopfKlicken(form, u"sbVerschlussNeu"_s);
             windowsystem::click(liste.viewport(), pointing::cellPoint(liste, 0, 1));
         }},
        {"the line bar's first", [](Belegformular &form, ui::DataGrid &) { knopfKlicken(form, u"sbVerschlussErste"_s); }},
        {"the line bar's prior", [](Belegformular &form, ui::DataGrid &) { knopfKlicken(form, u"sbVerschlussVorige"_s); }},
        {"F2 and a click into a header box",
         [](Belegformular &form, ui::DataGrid &) {
             windowsystem::key(&form, Qt::Key_F2);
             QWidget *kasten = form.steuerelement(u"DBEditPartner_TIN"_s);
             ASSERT_NE(kasten, nullptr);
             inSicht(*kasten);
             windowsystem::click(kasten, kasten->rect().center());
             EXPECT_EQ(QApplication::focusWidget(), kasten);
         }},
        {"the line bar's delete, nothing asked",
         [](Belegformular &form, ui::DataGrid &) {
             ScriptedDialogs keine;
             knopfKlicken(form, u"sbVerschlussWeg"_s);
             EXPECT_TRUE(keine.shown().empty());
         }},
        {"the store an export or a print makes first",
         [](Belegformular &form, ui::DataGrid &) { EXPECT_TRUE(belegFuerAktion(form)); }},
        {"Tab out of the grid",
         [](Belegformular &form, ui::DataGrid &) {
             windowsystem::key(&form, Qt::Key_Tab);
             windowsystem::key(&form, Qt::Key_Tab);
         }},
        {"text typed, the cell closed, erased again, and Tab",
         [](Belegformular &form, ui::DataGrid &) {
             windowsystem::type(&form, u"PL"_s);
             windowsystem::key(&form, Qt::Key_Return);
             windowsystem::key(&form, Qt::Key_F2);
             windowsystem::key(&form, Qt::Key_Backspace);
             windowsystem::key(&form, Qt::Key_Backspace);
             windowsystem::key(&form, Qt::Key_Tab);
         }},
    };
    for (const auto &[weg, verlassen] : wege) {
        SCOPED_TRACE(weg);
        const QStringList erwartet = verschluesseSetzen(3);
        {
            ui::DataGrid *liste = nullptr;
            auto form = formularMitNeuemVerschluss(liste);
            ASSERT_NE(liste, nullptr);
            EXPECT_EQ(verschluesse(), erwartet) << "after \"+\"";
            verlassen(*form, *liste);
            EXPECT_EQ(verschluesse(), erwartet) << "with the form open";
            form->setModalResult(ui::ModalResult::Cancel);
            EXPECT_FALSE(form->isVisible());
        }
        EXPECT_EQ(verschluesse(), erwartet) << "after the close";
        kopfUnveraendert();
    }
}

// Runs only as the child of the next test: a workstation with a seal just
// added, its cell open, until it is killed.
TEST(AtlasVerschluesseKind, HaeltEinenNeuenVerschlussOffen)
{
    if (qEnvironmentVariableIsEmpty("RAZAZU_VERSCHLUSS_KIND"))
        GTEST_SKIP() << "started by AtlasVerschluesse.ASealAddedIsNotStoredForAProgramKilled only";
    Atlasdaten daten(Speicher::SQLite, qEnvironmentVariable("RAZAZU_VERSCHLUSS_KIND"));
    atlas::auswahlenAnmelden();
    TfrmRegieAtlas regie(daten.datenbank);
    auto form = eingabeOeffnen(regie, 1, u"BelegNr: 1"_s);
    auto *liste = qobject_cast<ui::DataGrid *>(form->steuerelement(u"DBGrid3"_s));
    auto *plus = form->findChild<ui::SpeedButton *>(u"sbVerschlussNeu"_s);
    if (!liste || !plus)
        return;
    form->fokusAuf(liste);
    plus->click();
    windowsystem::key(form.get(), Qt::Key_F2);
    std::fputs("offen\n", stdout);
    std::fflush(stdout);
    // A live program, its form answering the window system, until killed.
    QEventLoop warten;
    QTimer::singleShot(600000, &warten, &QEventLoop::quit);
    warten.exec();
}

// The program ended as a kill ends it, a seal added and its cell open: the
// store never held it, as another workstation reads it meanwhile and after.
TEST_P(AtlasVerschluesse, ASealAddedIsNotStoredForAProgramKilled)
{
    const QStringList erwartet = verschluesseSetzen(1);
    QProcess kind;
    const std::string fehler = kindStarten(kind, u"RAZAZU_VERSCHLUSS_KIND"_s, daten->datenbank.path(),
                                           u"AtlasVerschluesseKind.*"_s);
    ASSERT_TRUE(fehler.empty()) << fehler;
    EXPECT_EQ(verschluesse(), erwartet) << "while the other program holds it";
    kind.kill();
    kind.waitForFinished(10000);
    EXPECT_EQ(verschluesse(), erwartet) << "after the kill";
}

// From a seal added, empty or typed into, the keys, the mouse, the scroll
// bar and the line bar go where the clerk points, the lines counted as the
// grid shows them: the record and the highlight there, the text he types
// next stored there, every other seal as it was, a typed one stored after
// the last.
TEST_P(AtlasVerschluesse, AMoveFromAnAddedSealGoesWhereTheClerkPoints)
{
    const QList<std::tuple<const char *, int, Bewegung>> wege = {
        {"Ctrl+Home", 1, [](Belegformular &form, ui::DataGrid &) { windowsystem::key(&form, Qt::Key_Home, Qt::ControlModifier); }},
        {"Page Up", 1, [](Belegformular &form, ui::DataGrid &) { windowsystem::key(&form, Qt::Key_PageUp); }},
        {"the scroll bar to its top", 1,
         [](Belegformular &, ui::DataGrid &liste) { satzleisteAktion(liste, QAbstractSlider::SliderToMinimum); }},
        {"the scroll bar's page above", 1,
         [](Belegformular &, ui::DataGrid &liste) { satzleisteAktion(liste, QAbstractSlider::SliderPageStepSub); }},
        {"the scroll bar's slider dragged to seal 2", 2,
         [](Belegformular &, ui::DataGrid &liste) { schieberLoslassen(liste, 1); }},
        {"the scroll bar's slider dragged to seal 3", 3,
         [](Belegformular &, ui::DataGrid &liste) { schieberLoslassen(liste, 2); }},
        {"the scroll bar's arrow up", 3, [](Belegformular &, ui::DataGrid &liste) { pfeilKlicken(liste, false); }},
        {"a click on seal 2", 2,
         [](Belegformular &, ui::DataGrid &liste) {
             windowsystem::click(liste.viewport(), pointing::cellPoint(liste, 1, 1));
         }},
        {"a click on seal 2's row marker", 2,
         [](Belegformular &, ui::DataGrid &liste) {
             QHeaderView *marker = liste.verticalHeader();
             const int y = marker->sectionViewportPosition(1) + marker->sectionSize(1) / 2;
             windowsystem::click(marker->viewport(), QPoint(marker->width() / 2, y));
         }},
        {"Up", 3, [](Belegformular &form, ui::DataGrid &) { windowsystem::key(&form, Qt::Key_Up); }},
        {"the wheel up", 3, [](Belegformular &, ui::DataGrid &liste) { drehen(liste, false); }},
        {"the line bar's prior", 3, [](Belegformular &form, ui::DataGrid &) { knopfKlicken(form, u"sbVerschlussVorige"_s); }},
        {"the line bar's first", 1, [](Belegformular &form, ui::DataGrid &) { knopfKlicken(form, u"sbVerschlussErste"_s); }},
    };
    for (const Getippt &getippt : getipptVorher()) {
        for (const auto &[weg, ziel, zeigen] : wege) {
            SCOPED_TRACE(testing::Message() << getippt.name << ", " << weg);
            QStringList erwartet = verschluesseSetzen(3);
            vomNeuenVerschluss(getippt, zeigen, [ziel](db::Table &tabelle, ui::DataGrid &liste) {
                EXPECT_EQ(tabelle.fieldByName(u"Pos"_s).asInteger(), ziel);
                EXPECT_EQ(liste.currentRecordRow(), ziel - 1);
                EXPECT_EQ(liste.currentIndex().row(), ziel - 1);
            });
            erwartet[ziel - 1] = u"%1 NEU"_s.arg(ziel);
            if (!getippt.text.isEmpty())
                erwartet << u"4 "_s + getippt.text;
            EXPECT_EQ(verschluesse(), erwartet);
        }
    }
}

// From a seal added, empty or typed into, nothing lies onwards: the keys,
// the wheel, the scroll bar and the line bar leave the line and the
// highlight on it, and the text typed next goes into it, stored after the
// last seal.
TEST_P(AtlasVerschluesse, AMoveOnwardsFromAnAddedSealGoesNowhere)
{
    const QList<std::pair<const char *, Bewegung>> wege = {
        {"Down", [](Belegformular &form, ui::DataGrid &) { windowsystem::key(&form, Qt::Key_Down); }},
        {"Page Down", [](Belegformular &form, ui::DataGrid &) { windowsystem::key(&form, Qt::Key_PageDown); }},
        {"Ctrl+End", [](Belegformular &form, ui::DataGrid &) { windowsystem::key(&form, Qt::Key_End, Qt::ControlModifier); }},
        {"the wheel down", [](Belegformular &, ui::DataGrid &liste) { drehen(liste, true); }},
        {"the scroll bar's arrow down", [](Belegformular &, ui::DataGrid &liste) { pfeilKlicken(liste, true); }},
        {"the scroll bar's page below",
         [](Belegformular &, ui::DataGrid &liste) { satzleisteAktion(liste, QAbstractSlider::SliderPageStepAdd); }},
        {"the scroll bar to its end",
         [](Belegformular &, ui::DataGrid &liste) { satzleisteAktion(liste, QAbstractSlider::SliderToMaximum); }},
        {"the scroll bar's slider let go at its end",
         [](Belegformular &, ui::DataGrid &liste) { schieberLoslassen(liste, satzleiste(liste).maximum()); }},
        {"the line bar's next", [](Belegformular &form, ui::DataGrid &) { knopfKlicken(form, u"sbVerschlussNaechste"_s); }},
        {"the line bar's last", [](Belegformular &form, ui::DataGrid &) { knopfKlicken(form, u"sbVerschlussLetzte"_s); }},
    };
    for (const Getippt &getippt : getipptVorher()) {
        for (const auto &[weg, zeigen] : wege) {
            SCOPED_TRACE(testing::Message() << getippt.name << ", " << weg);
            QStringList erwartet = verschluesseSetzen(3);
            vomNeuenVerschluss(getippt, zeigen, [](db::Table &tabelle, ui::DataGrid &liste) {
                EXPECT_EQ(tabelle.state(), db::DatasetState::Insert) << "the line still being added";
                EXPECT_EQ(liste.currentRecordRow(), 3);
                EXPECT_EQ(liste.currentIndex().row(), 3);
                EXPECT_EQ(satzleiste(liste).value(), satzleiste(liste).maximum()) << "the scroll bar names the line";
            });
            erwartet << u"4 "_s + getippt.mitNeu;
            EXPECT_EQ(verschluesse(), erwartet);
        }
    }
}

// A seal typed into its added line outlives a goods item's delete refused
// because another workstation deleted the item meanwhile: it stays in its
// line, and the close stores it.
TEST_P(AtlasVerschluesse, ATypedSealOutlivesARefusedGoodsItemDelete)
{
    daten->waren(1, 2, 0);
    regie->regie().positionen()->refresh();
    QStringList erwartet = verschluesseSetzen(1);
    ZweiterArbeitsplatz anderer(daten->datenbank);
    {
        ui::DataGrid *liste = nullptr;
        auto form = formularMitNeuemVerschluss(liste);
        ASSERT_NE(liste, nullptr);
        windowsystem::type(form.get(), u"PL-X"_s);
        auto *reiter = form->findChild<QTabWidget *>(u"PageControl2"_s);
        ASSERT_NE(reiter, nullptr);
        QTabBar *leiste = reiter->tabBar();
        inSicht(*leiste);
        windowsystem::click(leiste, leiste->tabRect(1).center());
        ASSERT_EQ(reiter->currentIndex(), 1);
        {
            ScriptedDialogs dialoge;
            dialoge.answerMessage(u"Datensatz löschen?"_s, ui::ModalResult::Ok, [&] {
                anderer.datenbank().execute(
                    u"DELETE FROM %1 WHERE \"BelegNr\" = 1 AND \"Pos\" = 1"_s.arg(daten->name(u"AtlasWare"_s)));
            });
            dialoge.answerMessage(u"inzwischen von einem anderen Benutzer"_s, ui::ModalResult::Ok);
            knopfKlicken(*form, u"sbWarenWeg"_s);
            EXPECT_TRUE(dialoge.allAnswered());
        }
        db::Table &tabelle = *regie->regie().zeilen(u"AtlasVerschluss"_s);
        EXPECT_EQ(tabelle.state(), db::DatasetState::Insert);
        EXPECT_EQ(tabelle.fieldByName(u"Zeichen"_s).asString(), u"PL-X"_s);
        form->setModalResult(ui::ModalResult::Cancel);
    }
    erwartet << u"2 PL-X"_s;
    EXPECT_EQ(verschluesse(), erwartet);
    EXPECT_EQ(daten->wert(u"SELECT COUNT(*) FROM %1 WHERE \"BelegNr\" = 1 AND \"Pos\" = 2"_s.arg(daten->name(u"AtlasWare"_s)))
                  .toInt(),
              1)
        << "the refused delete renumbered nothing";
    kopfUnveraendert();
}

// A digit typed on a seal's read-only "Position" types nothing and moves to
// no other seal.
TEST_P(AtlasVerschluesse, ADigitOnThePositionMovesNoSeal)
{
    const QStringList erwartet = verschluesseSetzen(3);
    {
        auto form = eingabeOeffnen(*regie, 1, u"BelegNr: 1"_s);
        auto *liste = qobject_cast<ui::DataGrid *>(form->steuerelement(u"DBGrid3"_s));
        ASSERT_NE(liste, nullptr);
        form->fokusAuf(liste);
        QApplication::processEvents();
        db::Table &tabelle = *regie->regie().zeilen(u"AtlasVerschluss"_s);
        tabelle.first();
        QApplication::processEvents();
        windowsystem::click(liste->viewport(), pointing::cellPoint(*liste, 0, 0));
        ASSERT_EQ(liste->currentIndex().column(), 0);
        windowsystem::type(form.get(), u"2"_s);
        QApplication::processEvents();
        EXPECT_EQ(tabelle.fieldByName(u"Pos"_s).asInteger(), 1);
        EXPECT_EQ(liste->currentRecordRow(), 0);
        EXPECT_EQ(liste->currentIndex().row(), 0);
        form->setModalResult(ui::ModalResult::Cancel);
    }
    EXPECT_EQ(verschluesse(), erwartet);
}

} // namespace

SPEICHER_TESTS(AtlasVerschluesse);
