// The goods-item form's own behaviour (its lists of sub-lines, the document
// codes cut to their fields, a date that is none refused), the document-code
// picker and the contact-person dialog.

#include "support/Eingabehilfen.h"
#include "support/Fehlerberichte.h"
#include "support/ModalForms.h"
#include "support/Namens.h"
#include "support/RecordingDialogs.h"
#include "support/ScriptedDialogs.h"
#include "support/WindowSystem.h"
#include "support/ZweiterArbeitsplatz.h"

#include "Atlasformular.h"
#include "atlas/AE_Sachbearbeiter.h"
#include "atlas/AtlasAuswahlen.h"
#include "atlas/TfrmRegieAtlas.h"
#include "atlas/Unterlagen.h"
#include "common/register/Belegformular.h"
#include "common/eingabe/Eingabeauswahl.h"
#include "common/register/Positionsformular.h"
#include "common/Programmordner.h"
#include "common/eingabe/Seitenwahl.h"
#include "common/dienste/TSR_dbGrid.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/SpeedButton.h"

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

class AtlasWaren : public Atlasformular
{
protected:
    AtlasWaren()
        : Atlasformular({{u"IdMandantenNr"_s, u"M1"_s}, {u"Art1"_s, u"a"_s}, {u"Art2"_s, u"EX"_s},
                         {u"Bezugsnummer"_s, u"R1"_s}})
    {
    }
    // The goods-item form of item 1 opened from the entry form; `arbeit`
    // acts in it, then it and the entry form close.
    void wareBearbeiten(const std::function<void(Positionsformular &)> &arbeit, ModalForms &formulare)
    {
        auto form = eingabeOeffnen(*regie, 1, u"BelegNr: 1"_s);
        formulare.whenShown<Positionsformular>([&](Positionsformular &ware) {
            arbeit(ware);
            ware.setModalResult(ui::ModalResult::Cancel);
        });
        namens<ui::SpeedButton>(*form, u"sbWarenBearbeiten"_s)->click();
        form->setModalResult(ui::ModalResult::Cancel);
    }
};

const QString geloescht = u"Der Datensatz wurde inzwischen von einem anderen Benutzer gelöscht."_s;

// The tab of the item's list control the widget stands on; -1: none.
int reiterVon(Positionsformular &ware, const QWidget *widget)
{
    QTabWidget *listen = ware.reitergruppe(u"PageControl1"_s);
    for (int seite = 0; listen && seite < listen->count(); ++seite) {
        if (listen->widget(seite)->isAncestorOf(widget))
            return seite;
    }
    return -1;
}

// The item's four lists stand on their tabs, each on its table under the
// item; a container is typed into its grid.
TEST_P(AtlasWaren, TheItemsListsStandOnTheirTabs)
{
    daten->waren(1, 1, 2);
    regie->kopf().refresh();
    ModalForms formulare;
    wareBearbeiten(
        [](Positionsformular &ware) {
            EXPECT_EQ(ware.windowTitle(), u"Packstücke und Warenbezeichnung"_s);
            struct Liste
            {
                const char *grid;
                const char *tabelle;
                int seite;
            };
            for (const Liste &liste : {Liste{"DBGrid1", "AtlasVorpapier", 0}, Liste{"DBGrid2", "AtlasPackst", 1},
                                       Liste{"DBGrid3", "AtlasContainer", 2}, Liste{"DBGrid4", "AtlasUnterlage", 3}}) {
                SCOPED_TRACE(liste.grid);
                auto *grid = namens<TSR_dbGrid>(ware, QLatin1String(liste.grid));
                ASSERT_NE(grid, nullptr);
                EXPECT_EQ(grid->dataSource()->dataSet()->tableName(), QLatin1String(liste.tabelle));
                EXPECT_EQ(grid->model()->rowCount(), 2);
                EXPECT_EQ(reiterVon(ware, grid), liste.seite);
                EXPECT_EQ(grid->isReadOnly(), liste.seite != 2);
            }
        },
        formulare);
    EXPECT_TRUE(formulare.allShown());
}

// The item's boxes stand above its four list tabs and stay in sight
// whichever list is shown; the navigator under the tabs shows the buttons of
// the list shown, and its insert on the first tab adds a previous document.
// Under "Verfahren" each lookup button stands beside its own box.
TEST_P(AtlasWaren, TheBoxesStayAboveTheListsAndEachButtonBesideItsBox)
{
    daten->waren(1, 1, 1);
    regie->kopf().refresh();
    ModalForms formulare;
    wareBearbeiten(
        [&](Positionsformular &ware) {
            const auto platz = [&ware](const QWidget *w) { return QRect(w->mapTo(&ware, QPoint(0, 0)), w->size()); };
            QTabWidget *listen = ware.reitergruppe(u"PageControl1"_s);
            ASSERT_NE(listen, nullptr);
            QStringList titel;
            for (int seite = 0; seite < listen->count(); ++seite)
                titel << listen->tabText(seite);
            EXPECT_EQ(titel, (QStringList{u"Vorpapier"_s, u"Packstücke"_s, u"Container"_s, u"Unterlagen"_s}));
            auto *navigator = namens<QWidget>(ware, u"DBNavigator2"_s);
            ASSERT_NE(navigator, nullptr);
            QStringList kaesten{u"DBMemo1"_s, u"ExDBEdit1"_s};
            for (int n = 1; n <= 14; ++n)
                kaesten << u"DBEdit%1"_s.arg(n);
            const QStringList neu{u"sbVorpapierNeu"_s, u"sbPackstNeu"_s, u"sbContainerNeu"_s, u"sbUnterlageNeu"_s};
            for (int seite = 0; seite < listen->count(); ++seite) {
                SCOPED_TRACE(titel.value(seite).toStdString());
                listen->setCurrentIndex(seite);
                QApplication::processEvents();
                for (const QString &kasten : kaesten) {
                    QWidget *box = ware.steuerelement(kasten);
                    ASSERT_NE(box, nullptr) << kasten.toStdString();
                    EXPECT_TRUE(box->isVisible()) << kasten.toStdString();
                    EXPECT_LE(platz(box).bottom(), platz(listen).top()) << kasten.toStdString();
                }
                EXPECT_GT(platz(navigator).top(), platz(listen).bottom());
                for (int andere = 0; andere < neu.size(); ++andere) {
                    auto *knopf = namens<QAbstractButton>(ware, neu[andere]);
                    EXPECT_EQ(knopf->isVisible(), andere == seite) << neu[andere].toStdString();
                    EXPECT_TRUE(!knopf->isVisible() || navigator->isAncestorOf(knopf));
                }
            }
            for (const auto &[kasten, knopfname] : {std::pair{"DBEdit8", "SpeedButton3"}, std::pair{"DBEdit9", "SpeedButton5"}}) {
                SCOPED_TRACE(knopfname);
                const QRect box = platz(ware.steuerelement(QLatin1String(kasten)));
                const QRect knopf = platz(ware.steuerelement(QLatin1String(knopfname)));
                EXPECT_GT(knopf.left(), box.right());
                EXPECT_LT(knopf.left() - box.right(), 16);
                EXPECT_LE(std::abs(knopf.center().y() - box.center().y()), 2);
            }
            EXPECT_LT(platz(ware.steuerelement(u"SpeedButton3"_s)).right(),
                      platz(ware.steuerelement(u"DBEdit9"_s)).left());

            listen->setCurrentIndex(0);
            formulare.whenShown<Positionsformular>([](Positionsformular &vorpapier) {
                EXPECT_EQ(vorpapier.windowTitle(), u"Vorpapiere"_s);
                vorpapier.setModalResult(ui::ModalResult::Cancel);
            });
            namens<QAbstractButton>(ware, u"sbVorpapierNeu"_s)->click();
        },
        formulare);
    EXPECT_TRUE(formulare.allShown());
}

// A previous document added in the form of a new item goes under a stored
// item: the item is stored first, the previous document numbered under it;
// the item's close stores what came after.
TEST_P(AtlasWaren, ASubLineOfANewItemGoesUnderTheStoredItem)
{
    daten->waren(1, 1, 1);
    regie->kopf().refresh();
    auto form = eingabeOeffnen(*regie, 1, u"BelegNr: 1"_s);
    ModalForms formulare;
    formulare.whenShown<Positionsformular>([&](Positionsformular &ware) {
        EXPECT_EQ(daten->zeilenText(u"AtlasWare"_s, 1, {}).filter(u"AtlasWare.Pos="_s), QStringList{u"AtlasWare.Pos=1"_s})
            << "nothing stored before";
        ware.reitergruppe(u"PageControl1"_s)->setCurrentIndex(0);
        formulare.whenShown<Positionsformular>([&](Positionsformular &vorpapier) {
            EXPECT_EQ(daten->zeilenText(u"AtlasWare"_s, 1, u"Pos"_s).filter(u"AtlasWare.Pos="_s),
                      (QStringList{u"AtlasWare.Pos=1"_s, u"AtlasWare.Pos=2"_s}))
                << "the item stored before its first previous document";
            vorpapier.setModalResult(ui::ModalResult::Cancel);
        });
        namens<QAbstractButton>(ware, u"sbVorpapierNeu"_s)->click();
        ware.setModalResult(ui::ModalResult::Cancel);
    });
    namens<ui::SpeedButton>(*form, u"sbWarenNeu"_s)->click();
    EXPECT_TRUE(formulare.allShown());
    EXPECT_EQ(daten->zeilenText(u"AtlasVorpapier"_s, 1, u"Pos"_s).filter(u"WarenPos="_s),
              (QStringList{u"AtlasVorpapier.WarenPos=1"_s, u"AtlasVorpapier.WarenPos=2"_s}));
    EXPECT_EQ(daten->zeilenText(u"AtlasWare"_s, 1, u"Pos"_s).filter(u"AtlasWare.Pos="_s),
              (QStringList{u"AtlasWare.Pos=1"_s, u"AtlasWare.Pos=2"_s}));
    form->setModalResult(ui::ModalResult::Cancel);
}

// A document code and qualifier of five characters are kept as four and
// three; a date typed that is none is refused with a message and not stored.
TEST_P(AtlasWaren, ADocumentsCodeIsCutAndAWrongDateRefused)
{
    daten->waren(1, 1, 0);
    regie->kopf().refresh();
    auswahlRegistrieren(u"AuswahlUnterlage"_s, [](const Auswahlanfrage &) -> Auswahlergebnis {
        return QHash<QString, QString>{{u"Code"_s, u"ABCDE"_s}, {u"Quali"_s, u"QUALI"_s}};
    });
    ModalForms formulare;
    ScriptedDialogs dialoge;
    dialoge.answerMessage(u"kein gültiges Datum"_s, ui::ModalResult::Ok);
    wareBearbeiten(
        [&](Positionsformular &ware) {
            ware.reitergruppe(u"PageControl1"_s)->setCurrentIndex(3);
            formulare.whenShown<Positionsformular>([](Positionsformular &unterlage) {
                EXPECT_EQ(unterlage.windowTitle(), u"Unterlagen"_s);
                namens<ui::SpeedButton>(unterlage, u"SpeedButton2"_s)->click();
                auto *datum = namens<QLineEdit>(unterlage, u"DBEdit5"_s);
                QApplication::setActiveWindow(&unterlage);
                datum->setFocus(Qt::OtherFocusReason);
                QApplication::processEvents();
                for (const QChar zeichen : u"20241340"_s)
                    tasteDruecken(0, zeichen);
                namens<QLineEdit>(unterlage, u"DBEdit6"_s)->setFocus(Qt::OtherFocusReason);
                QApplication::processEvents();
                datum->clear();
                unterlage.setModalResult(ui::ModalResult::Cancel);
            });
            namens<ui::SpeedButton>(ware, u"sbUnterlageNeu"_s)->click();
        },
        formulare);
    EXPECT_TRUE(formulare.allShown());
    EXPECT_TRUE(dialoge.allAnswered());
    EXPECT_EQ(daten->zeilen(u"AtlasUnterlage"_s, 1), QStringList{u"1|1|QUA|ABCD||||"_s});
}

SPEICHER_TESTS(AtlasWaren);

// The document-code picker hands over the row taken with "Übernehmen";
// "Schließen" answers false though a row is current. A row added with "+"
// and left as it came is neither handed over nor stored.
TEST(AtlasUnterlagen, ThePickerTakesOnlyWithUebernehmen)
{
    Atlasdaten daten(Speicher::SQLite);
    daten.datenbank.createTable(Tabelle_S_Unterlagen());
    daten.zeileEinfuegen(u"S_Unterlagen"_s, {{u"LfdNr"_s, 1}, {u"Code"_s, u"N935"_s}, {u"Quali"_s, u"EORI"_s}});
    struct Fall
    {
        bool plus, uebernehmen;
    };
    for (const Fall fall : {Fall{false, false}, Fall{false, true}, Fall{true, false}, Fall{true, true}}) {
        SCOPED_TRACE(std::string(fall.plus ? "\"+\", " : "") + (fall.uebernehmen ? "Übernehmen" : "Schließen"));
        ModalForms formulare;
        formulare.whenShown<TfrmUnterlagen>([fall](TfrmUnterlagen &form) {
            EXPECT_TRUE(form.uebernehmenKnopf()->isVisible());
            if (fall.plus)
                form.SpeedButton17->click();
            if (fall.uebernehmen)
                form.uebernehmenKnopf()->click();
            else
                form.findChild<QAction *>(u"mnuSchliessen"_s)->trigger();
        });
        TUnterlageRec unterlage{u"alt"_s, u"alt"_s};
        const bool genommen = fall.uebernehmen && !fall.plus;
        EXPECT_EQ(TfrmUnterlagen::WaehleUnterlage(unterlage), genommen);
        EXPECT_EQ(unterlage.Code, genommen ? u"N935"_s : u"alt"_s);
        EXPECT_EQ(unterlage.Quali, genommen ? u"EORI"_s : u"alt"_s);
        EXPECT_EQ(db::Query::scalar(daten.datenbank, u"SELECT COUNT(*) FROM \"S_Unterlagen\""_s).toInt(), 1);
    }
}

// The contact person of each party kind edits that party's five fields
// (the subcontractor's fax as spelt), and what was typed stays in the
// header when the dialog is closed by its window.
TEST(AtlasSachbearbeiter, EachKindEditsItsPartysFields)
{
    EXPECT_EQ(SachbearbeiterFelder(0), (QStringList{u"ANM_Stellung"_s, u"ANM_Bearbeiter"_s, u"ANM_EMail"_s,
                                                    u"ANM_Telefax"_s, u"ANM_Telefon"_s}));
    EXPECT_EQ(SachbearbeiterFelder(1).value(3), u"EXP_Telefax"_s);
    EXPECT_EQ(SachbearbeiterFelder(2).value(0), u"VER_Stellung"_s);
    EXPECT_EQ(SachbearbeiterFelder(3).value(3), u"SUB_Felefax"_s);
    Atlasdaten daten(Speicher::SQLite);
    daten.zeileEinfuegen(u"AtlasKopf"_s, {{u"BelegNr"_s, 1}});
    db::Table kopf(daten.datenbank, u"AtlasKopf"_s);
    kopf.open();
    db::DataSource quelle(&kopf);
    ModalForms formulare;
    formulare.whenShown<TAE_SachbearbeiterFrm>([](TAE_SachbearbeiterFrm &dialog) {
        // Typed keys go to the focused control, which an inactive window has not.
        eingabeZeigen(dialog);
        dialog.felder[1]->setFocus(Qt::OtherFocusReason);
        for (const QChar zeichen : u"Frau Muster"_s)
            tasteDruecken(0, zeichen);
        dialog.close();
    });
    EXPECT_EQ(ZeigeSachbearbeiter(1, quelle), 1);
    kopf.checkBrowseMode();
    EXPECT_EQ(daten.kopffeld(1, u"EXP_Bearbeiter"_s), u"Frau Muster"_s);
}

// A container added in the item's grid is stored only with what is typed
// into it: left empty, the store never holds it, while the item's form is
// open nor after its close; typed, it is stored under the next number.
TEST_P(AtlasWaren, AContainerAddedIsStoredOnlyWithWhatIsTyped)
{
    const auto container = [this] {
        QStringList zeilen;
        db::Query abfrage(daten->datenbank,
                          u"SELECT \"Pos\", \"Nummer\" FROM %1 WHERE \"BelegNr\" = 1 AND \"WarenPos\" = 1 ORDER BY \"Pos\""_s
                              .arg(daten->name(u"AtlasContainer"_s)));
        for (abfrage.open(); !abfrage.eof(); abfrage.next())
            zeilen << abfrage.value(0).toString() + u' ' + abfrage.value(1).toString();
        return zeilen;
    };
    daten->waren(1, 1, 1);
    regie->kopf().refresh();
    for (const QString &getippt : {QString(), u"C-2"_s}) {
        SCOPED_TRACE(getippt.toStdString());
        ModalForms formulare;
        wareBearbeiten(
            [&](Positionsformular &ware) {
                ware.reitergruppe(u"PageControl1"_s)->setCurrentIndex(2);
                QApplication::processEvents();
                auto *liste = namens<ui::DataGrid>(ware, u"DBGrid3"_s);
                ASSERT_NE(liste, nullptr);
                namens<ui::SpeedButton>(ware, u"sbContainerNeu"_s)->click();
                EXPECT_TRUE(QApplication::focusWidget() == liste || liste->isAncestorOf(QApplication::focusWidget()));
                if (!getippt.isEmpty())
                    windowsystem::type(&ware, getippt);
                EXPECT_EQ(container(), QStringList{u"1 1-1"_s}) << "with the form open";
            },
            formulare);
        EXPECT_TRUE(formulare.allShown());
        EXPECT_EQ(container(), getippt.isEmpty() ? QStringList{u"1 1-1"_s} : (QStringList{u"1 1-1"_s, u"2 C-2"_s}));
        daten->datenbank.execute(u"DELETE FROM %1 WHERE \"Pos\" > 1"_s.arg(daten->name(u"AtlasContainer"_s)));
        regie->kopf().refresh();
    }
}

// What the clerk typed in the item's form (a container into its added line,
// the item's "Rohmasse") outlives a package delete refused because another
// workstation deleted the package meanwhile; the item's close stores it.
TEST_P(AtlasWaren, WhatIsTypedOutlivesARefusedPackageDelete)
{
    const auto werte = [this](const QString &sql) {
        QStringList zeilen;
        db::Query abfrage(daten->datenbank, sql);
        for (abfrage.open(); !abfrage.eof(); abfrage.next())
            zeilen << abfrage.value(0).toString().trimmed() + u' ' + abfrage.value(1).toString().trimmed();
        return zeilen;
    };
    const auto container = [&] {
        return werte(u"SELECT \"Pos\", \"Nummer\" FROM %1 WHERE \"BelegNr\" = 1 ORDER BY \"Pos\""_s.arg(
            daten->name(u"AtlasContainer"_s)));
    };
    struct Fall
    {
        const char *was;
        std::function<void(Positionsformular &)> tippen;
        std::function<QStringList()> gespeichert;
        QStringList erwartet;
    };
    const Fall faelle[] = {
        {"a container typed into its added line",
         [](Positionsformular &ware) {
             ware.reitergruppe(u"PageControl1"_s)->setCurrentIndex(2);
             QApplication::processEvents();
             namens<ui::SpeedButton>(ware, u"sbContainerNeu"_s)->click();
             windowsystem::type(&ware, u"C-3"_s);
         },
         container, {u"1 1-1"_s, u"2 1-2"_s, u"3 C-3"_s}},
        {"the item's \"Rohmasse\"",
         [](Positionsformular &ware) { eintippen(namens<QLineEdit>(ware, u"DBEdit7"_s), u"123"_s); },
         [&] {
             return werte(u"SELECT \"Pos\", \"Rohmasse\" FROM %1 WHERE \"BelegNr\" = 1"_s.arg(daten->name(u"AtlasWare"_s)));
         },
         {u"1 123"_s}},
    };
    ZweiterArbeitsplatz anderer(daten->datenbank);
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.was);
        for (const QString &tabelle : zeilentabellen)
            daten->datenbank.execute(u"DELETE FROM %1"_s.arg(daten->name(tabelle)));
        daten->waren(1, 1, 2);
        regie->kopf().refresh();
        for (const QString &tabelle : zeilentabellen) {
            regie->regie().zeilen(tabelle)->refresh();
            regie->regie().zeilen(tabelle)->first();
        }
        ModalForms formulare;
        wareBearbeiten(
            [&](Positionsformular &ware) {
                fall.tippen(ware);
                ware.reitergruppe(u"PageControl1"_s)->setCurrentIndex(1);
                QApplication::processEvents();
                ScriptedDialogs dialoge;
                dialoge.answerMessage(u"Datensatz löschen?"_s, ui::ModalResult::Ok, [&] {
                    anderer.datenbank().execute(
                        u"DELETE FROM %1 WHERE \"BelegNr\" = 1 AND \"WarenPos\" = 1 AND \"Pos\" = 1"_s.arg(
                            daten->name(u"AtlasPackst"_s)));
                });
                dialoge.answerMessage(u"inzwischen von einem anderen Benutzer"_s, ui::ModalResult::Ok);
                namens<ui::SpeedButton>(ware, u"sbPackstWeg"_s)->click();
                EXPECT_TRUE(dialoge.allAnswered());
            },
            formulare);
        EXPECT_TRUE(formulare.allShown());
        EXPECT_EQ(fall.gespeichert(), fall.erwartet);
        EXPECT_EQ(werte(u"SELECT \"Pos\", \"Anzahl\" FROM %1 WHERE \"BelegNr\" = 1"_s.arg(daten->name(u"AtlasPackst"_s))),
                  QStringList{u"2 1-2"_s})
            << "the refused delete wrote nothing";
    }
}

// A container typed after "+" in an item another workstation deleted
// meanwhile: the item's close says so once, as a message, nothing goes to
// the error report, and nothing is stored under the item.
TEST_P(AtlasWaren, AContainerTypedIntoAnItemDeletedElsewhereIsSaidOnce)
{
    daten->waren(1, 1, 1);
    regie->kopf().refresh();
    ZweiterArbeitsplatz anderer(daten->datenbank);
    auto form = eingabeOeffnen(*regie, 1, u"BelegNr: 1"_s);
    Fehlerberichte berichte;
    RecordingDialogs dialoge;
    ModalForms formulare;
    formulare.whenShown<Positionsformular>([&](Positionsformular &ware) {
        ware.reitergruppe(u"PageControl1"_s)->setCurrentIndex(2);
        QApplication::processEvents();
        namens<ui::SpeedButton>(ware, u"sbContainerNeu"_s)->click();
        windowsystem::type(&ware, u"C-2"_s);
        for (const QString &tabelle : zeilentabellen) {
            const QString zeile = tabelle == u"AtlasWare"_s ? u"Pos"_s : u"WarenPos"_s;
            if (unterpositionen.contains(tabelle) || tabelle == u"AtlasWare"_s)
                anderer.datenbank().execute(
                    u"DELETE FROM %1 WHERE \"BelegNr\" = 1 AND \"%2\" = 1"_s.arg(daten->name(tabelle), zeile));
        }
        ware.setModalResult(ui::ModalResult::Cancel);
    });
    namens<ui::SpeedButton>(*form, u"sbWarenBearbeiten"_s)->click();
    EXPECT_TRUE(formulare.allShown());
    EXPECT_EQ(dialoge.messages, QStringList{geloescht});
    EXPECT_TRUE(berichte.berichte.isEmpty()) << berichte.berichte.join(u'|').toStdString();
    EXPECT_EQ(daten->zeilenImBereich(1, 1), 0) << "nothing stored under the gone item";
    form->setModalResult(ui::ModalResult::Cancel);
}

} // namespace
