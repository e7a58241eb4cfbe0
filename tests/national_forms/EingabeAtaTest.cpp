// The A.T.A. carnet's entry form: one header field shown on several pages
// through controls of their own, each fixed on its own; the goods list with
// its kinds of line; the goods-line form.
#include "Atadaten.h"

#include "common/register/Belegformular.h"
#include "common/register/Positionsformular.h"
#include "common/eingabe/Seitenwahl.h"
#include "common/dienste/TSR_dbGrid.h"
#include "national_forms/TfrmRegieATA.h"
#include "platform/db/Table.h"
#include "platform/ui/ScrollBox.h"
#include "platform/ui/SpeedButton.h"
#include "support/Auswahlantwort.h"
#include "support/Eingabehilfen.h"
#include "support/ModalForms.h"
#include "support/PointingWays.h"
#include "support/RecordingDialogs.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QScrollBar>

// A namespace of its own: the unity build puts it beside the other tests.
namespace eingabeata {

namespace {

using EingabeAtaTest = AtaTest;

ui::SpeedButton *knopf(Belegformular &form, const char *name)
{
    auto *gefunden = form.findChild<ui::SpeedButton *>(QString::fromLatin1(name));
    EXPECT_NE(gefunden, nullptr) << name;
    return gefunden;
}

// The goods-line form the next button opens: its status and caption
// noted, the description typed, closed.
void zeileErfassen(ModalForms &formulare, const QString &bezeichnung, QString *status = nullptr)
{
    formulare.whenShown<Positionsformular>([=](Positionsformular &zeile) {
        EXPECT_EQ(zeile.windowTitle(), "A.T.A. Carnet - Position");
        if (status)
            *status = zeile.statusBar()->panelText(1);
        zeile.schreiben(QStringLiteral("DBEditbez"), bezeichnung);
        zeile.setModalResult(ui::ModalResult::Cancel);
    });
}

} // namespace

// Each add button numbers its line count + 1 with its own kind; deleting a
// middle line renumbers the rest 1..n; a kind typed into the list is
// stored; after the form closes the list counts every kind.
TEST_P(EingabeAtaTest, EachAddButtonMakesTheNextLineOfItsKind)
{
    daten->kopf(4);
    TfrmRegieATA regie(daten->datenbank);
    regie.show();
    // The master's first line is no template: new lines start empty.
    daten->datenbank.execute(QStringLiteral("UPDATE \"B_ATA1\" SET \"zahl\" = '9', \"AMS\" = 'S' "
                                            "WHERE \"belegnr\" = ?"),
                             {Atadaten::master});
    regie.kopf().findKey({4});
    ModalForms formulare;
    formulare.whenShown<Belegformular>([&](Belegformular &form) {
        EXPECT_EQ(form.windowTitle(), "A. T. A. Carnet");
        struct Fall
        {
            const char *knopf;
            const char *bezeichnung;
        };
        QString status;
        for (const Fall &fall : {Fall{"sbPosHinzufuegen", "Ware"}, Fall{"sbAnfangstext", "Anfang"},
                                 Fall{"sbSchlusstext", "Schluss"}, Fall{"sbPosHinzufuegen", "Zweite Ware"}}) {
            SCOPED_TRACE(fall.knopf);
            ModalForms zeilen;
            zeileErfassen(zeilen, QString::fromLatin1(fall.bezeichnung), &status);
            knopf(form, fall.knopf)->click();
            EXPECT_TRUE(zeilen.allShown());
        }
        EXPECT_EQ(status, "BelegNr.: 4 (4. Position)");
        EXPECT_EQ(daten->waren(4), QStringList({"1/M/Ware", "2/A/Anfang", "3/S/Schluss", "4/M/Zweite Ware"}));
        EXPECT_EQ(daten->wert(QStringLiteral("SELECT COUNT(*) FROM \"B_ATA1\" WHERE \"belegnr\" = 4 "
                                             "AND \"zahl\" IS NOT NULL")).toInt(),
                  0);

        db::Table &waren = *form.regie().regie().positionen();
        ASSERT_TRUE(waren.findKey({4, 2}));
        {
            ScriptedDialogs dialoge;
            dialoge.answerMessage(QStringLiteral("Datensatz löschen?"), ui::ModalResult::Ok);
            knopf(form, "sbPosLoeschen")->click();
        }
        EXPECT_EQ(daten->waren(4), QStringList({"1/M/Ware", "2/S/Schluss", "3/M/Zweite Ware"}));

        // Editing keeps the kind; the grid gives one.
        {
            ModalForms zeilen;
            zeileErfassen(zeilen, QStringLiteral("Geändert"));
            knopf(form, "sbPosBearbeiten")->click();
        }
        TSR_dbGrid *liste = form.positionsliste();
        const int spalte = 3;
        EXPECT_EQ(liste->model()->headerData(spalte, Qt::Horizontal).toString(), "AMS");
        ASSERT_TRUE(liste->model()->setData(liste->model()->index(liste->currentRecordRow(), spalte),
                                            QStringLiteral("a")));
        waren.post();
        EXPECT_EQ(daten->waren(4), QStringList({"1/a/Geändert", "2/S/Schluss", "3/M/Zweite Ware"}));
        form.setModalResult(ui::ModalResult::Cancel);
    });
    regie.Bearbeiten();
    EXPECT_TRUE(formulare.allShown());
    EXPECT_EQ(daten->feld(4, QStringLiteral("AnzPos")), "3");
    regie.setModalResult(ui::ModalResult::Cancel);
}

// Lines 1 to 5, the list on line 1; each way of pointing at line 3 (a
// letter types into the list, so it is none here), then the line bar's
// delete, answered yes: line 3 goes, the rest renumbered.
TEST_P(EingabeAtaTest, TheLineBarDeletesTheLineHighlightedHoweverItWasPointedAt)
{
    daten->kopf(4);
    TfrmRegieATA regie(daten->datenbank);
    regie.show();
    for (const pointing::Way &weg : pointing::ways()) {
        if (QByteArray(weg.name) == "a letter typed")
            continue;
        SCOPED_TRACE(weg.name);
        daten->datenbank.execute(QStringLiteral("DELETE FROM \"B_ATA1\" WHERE \"belegnr\" = 4"));
        for (int nr = 1; nr <= 5; ++nr)
            daten->ware(4, nr, QStringLiteral("M"), QStringLiteral("Ware %1").arg(nr));
        regie.kopf().findKey({4});
        ModalForms formulare;
        formulare.whenShown<Belegformular>([&](Belegformular &form) {
            TSR_dbGrid *liste = form.positionsliste();
            form.fokusAuf(liste);
            form.regie().regie().positionen()->refresh();
            form.regie().regie().positionen()->first();
            QApplication::processEvents();
            const int von = liste->currentRecordRow();
            weg.point(*liste, von, von + 2, {});
            EXPECT_EQ(liste->cellText(liste->currentIndex().row(), 0), QStringLiteral("3"));
            ScriptedDialogs dialoge;
            dialoge.answerMessage(QStringLiteral("Datensatz löschen?"), ui::ModalResult::Ok);
            knopf(form, "sbPosLoeschen")->click();
            EXPECT_TRUE(dialoge.allAnswered());
            form.setModalResult(ui::ModalResult::Cancel);
        });
        regie.Bearbeiten();
        EXPECT_TRUE(formulare.allShown());
        EXPECT_EQ(daten->waren(4), QStringList({"1/M/Ware 1", "2/M/Ware 2", "3/M/Ware 4", "4/M/Ware 5"}));
    }
    regie.setModalResult(ui::ModalResult::Cancel);
}

// After a gap in the numbers the next line takes the count + 1, a number
// taken already: its form's close stores it under the next free one.
TEST_P(EingabeAtaTest, ANewLineOnATakenNumberTakesTheNextFreeOne)
{
    daten->kopf(5);
    daten->ware(5, 1, QStringLiteral("M"), QStringLiteral("Eins"));
    daten->ware(5, 3, QStringLiteral("M"), QStringLiteral("Drei"));
    TfrmRegieATA regie(daten->datenbank);
    auto form = eingabeOeffnen(regie, 5, QStringLiteral("BelegNr.: 5"));
    {
        RecordingDialogs dialoge;
        ModalForms zeilen;
        zeilen.whenShown<Positionsformular>([](Positionsformular &zeile) { zeile.Schliessen1->trigger(); });
        knopf(*form, "sbAnfangstext")->click();
        EXPECT_TRUE(dialoge.messages.isEmpty()) << dialoge.messages.join(u'|').toStdString();
    }
    EXPECT_EQ(regie.regie().positionen()->state(), db::DatasetState::Browse);
    EXPECT_EQ(daten->waren(5), QStringList({"1/M/Eins", "3/M/Drei", "4/A/"}));
    form->setModalResult(ui::ModalResult::Cancel);
    EXPECT_FALSE(form->isVisible());
}

// The goods-line form: the country picker's code goes into the origin and
// the focus on; a write the store refuses on closing shows the message and
// closes the form all the same, the line as it was.
TEST_P(EingabeAtaTest, TheLineFormTakesTheCountryAndClosesDespiteARefusedWrite)
{
    daten->kopf(4);
    daten->ware(4, 1, QStringLiteral("M"), QStringLiteral("Kamera"));
    TfrmRegieATA regie(daten->datenbank);
    auto form = eingabeOeffnen(regie, 4, QStringLiteral("BelegNr.: 4"));
    {
        Auswahlantwort land(QStringLiteral("AuswahlLand"),
                            QHash<QString, QString>{{QStringLiteral("Lkz"), QStringLiteral("CH")},
                                                    {QStringLiteral("Bez"), QStringLiteral("Schweiz")}});
        ModalForms zeilen;
        zeilen.whenShown<Positionsformular>([](Positionsformular &zeile) {
            eingabeZeigen(zeile);
            zeile.steuerelement(QStringLiteral("DBEditUr"))->setFocus(Qt::OtherFocusReason);
            zeile.auswahlAusfuehren(QStringLiteral("SpeedButtonUr"));
            ASSERT_NE(QApplication::focusWidget(), nullptr);
            EXPECT_EQ(QApplication::focusWidget()->objectName(), "DBEditbez");
            zeile.setModalResult(ui::ModalResult::Cancel);
        });
        knopf(*form, "sbPosBearbeiten")->click();
        EXPECT_EQ(land.gefragt, 1);
    }
    EXPECT_EQ(daten->wert(QStringLiteral("SELECT \"Ur\" FROM \"B_ATA1\" WHERE \"belegnr\" = 4")).toString(), "CH");

    daten->schreibenAblehnen(QStringLiteral("B_ATA1"), QStringLiteral("bez"), QStringLiteral("Verboten"),
                             QStringLiteral("Nein"));
    ModalForms zeilen;
    zeilen.whenShown<Positionsformular>([](Positionsformular &zeile) {
        zeile.schreiben(QStringLiteral("DBEditbez"), QStringLiteral("Verboten"));
        ScriptedDialogs dialoge;
        dialoge.answerMessage(QStringLiteral("Daten konnten nicht gespeichert werden!"), ui::ModalResult::Ok);
        zeile.setModalResult(ui::ModalResult::Cancel);
        EXPECT_TRUE(dialoge.allAnswered());
        EXPECT_FALSE(zeile.isVisible());
    });
    knopf(*form, "sbPosBearbeiten")->click();
    EXPECT_TRUE(zeilen.allShown());
    EXPECT_EQ(regie.regie().positionen()->state(), db::DatasetState::Browse);
    EXPECT_EQ(daten->waren(4), QStringList{"1/M/Kamera"});
    form->setModalResult(ui::ModalResult::Cancel);
}

// Fixing works by control: A1 fixed on the cover in the master is off
// there in an ordinary carnet, while the vouchers' controls of the same
// field stay editable, and a change on one page shows on all.
TEST_P(EingabeAtaTest, AFieldFixedOnOnePageStaysEditableOnTheOthers)
{
    daten->kopf(4);
    TfrmRegieATA regie(daten->datenbank);
    imMasterFestlegen(regie, Atadaten::master, {"DBEditA1"});
    EXPECT_EQ(daten->wert(QStringLiteral("SELECT \"Memo_14\" FROM \"S_PARAME\"")).toString(), "DBEditA1");

    auto form = eingabeOeffnen(regie, 4, QStringLiteral("BelegNr.: 4"));
    EXPECT_FALSE(steuerelementVon(*form, "DBEditA1")->isEnabled());
    for (const char *name : {"DBEditA1_1", "DBEditA1_2", "DBEditA1_3", "DBEditA1_4", "DBEditA1_5"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(steuerelementVon(*form, name)->isEnabled());
    }
    eintippen(steuerelementVon(*form, "DBEditA1_3"), QStringLiteral("Inhaber"));
    EXPECT_EQ(steuerelementVon(*form, "DBEditA1")->text(), "Inhaber");
    EXPECT_EQ(steuerelementVon(*form, "DBEditA1_5")->text(), "Inhaber");
    form->setModalResult(ui::ModalResult::Cancel);
    EXPECT_EQ(daten->feld(4, QStringLiteral("A1")), "Inhaber");
}

// Each page words its help from its prefix and the box, but where it has
// its own wording; the totals have none.
TEST_P(EingabeAtaTest, HelpTextsFollowThePage)
{
    daten->kopf(4);
    TfrmRegieATA regie(daten->datenbank);
    auto form = eingabeOeffnen(regie, 4, QStringLiteral("BelegNr.: 4"));
    struct Fall
    {
        const char *steuerelement;
        const char *hilfe;
    };
    for (const Fall &fall : {
             Fall{"DBEditA1", "Hauptseite - A. Inhaber mit Anschrift"},
             Fall{"DBEditus", "Hauptseite - Unterschrift des Inhabers"},
             Fall{"DBEditA7_1", "Ausfuhrblatt - A. Inhaber mit Anschrift"},
             Fall{"DBEditA2_4", "Wiedereinfuhrblatt - A. Inhaber und Anschrift"},
             Fall{"DBEditB1_2", "Einfuhrblatt - B. Vertreten duch"},
             Fall{"DBEditB3_4", "Wiedereinfuhrblatt - B. vertreten durch"},
             Fall{"DBEditB2_5", "Transit-blatt - B. Vertreten durch"},
             Fall{"DBEditdat_1", "Ausfuhrblatt - Datum (JAHR / MONAT / TAG)"},
             Fall{"DBEditdat_3", "Wiederausfuhrblatt - Datum"},
             Fall{"DBEditFa_22_3", "Wiederausfuhrblatt - F. Anmeldung zu Vorübergehenden Wiederausfuhr"},
             Fall{"DBEditFa_31_1", "Ausfuhrblatt - F. Anmeldung zur vorübergehenden Ausfuhr"},
             Fall{"DBEditSumme2", ""},
             Fall{"DBGrid1", "Positions - Erfassung"},
         }) {
        SCOPED_TRACE(fall.steuerelement);
        QWidget *control = form->steuerelement(QString::fromLatin1(fall.steuerelement));
        ASSERT_NE(control, nullptr);
        form->seiten()->zeigenMit(control);
        control->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        EXPECT_EQ(form->statusBar()->panelText(0), QString::fromUtf8(fall.hilfe));
    }
    // The mouse over the bars' buttons names them (as the form always
    // has, misspelling and all); over the bars it clears the panel.
    for (const Fall &fall : {Fall{"sbAnfangstext", "Anfangstext hinzufügen"}, Fall{"PanelsbAnfangstext", ""},
                             Fall{"sbSchlusstext", "Schlußtext hinzufügen"}, Fall{"PanelsbSchlusstext", ""}}) {
        SCOPED_TRACE(fall.steuerelement);
        auto *ziel = form->findChild<QWidget *>(QString::fromLatin1(fall.steuerelement));
        ASSERT_NE(ziel, nullptr);
        form->statusBar()->setPanelText(0, QStringLiteral("vorher"));
        QEvent hinein(QEvent::Enter);
        QApplication::sendEvent(ziel, &hinein);
        EXPECT_EQ(form->statusBar()->panelText(0), QString::fromUtf8(fall.hilfe));
    }
    form->setModalResult(ui::ModalResult::Cancel);
}

// Enter moves on but in a page's last boxes and the totals; leaving the
// first declaration box scrolls its page; Tab from the re-import page's
// last box shows the transit page.
TEST_P(EingabeAtaTest, EnterScrollingAndPagesAsTheVouchersHaveThem)
{
    daten->kopf(4);
    TfrmRegieATA regie(daten->datenbank);
    auto form = eingabeOeffnen(regie, 4, QStringLiteral("BelegNr.: 4"));
    form->resize(700, 400);
    QApplication::processEvents();
    struct Fall
    {
        const char *steuerelement;
        const char *danach;   // where Enter leaves the focus
    };
    for (const Fall &fall : {Fall{"DBEditA1", "DBEditA2"}, Fall{"DBEditus", "DBEditus"},
                             Fall{"DBEditFa_31_1", "DBEditFa_32_1"}, Fall{"DBEditFa_32_1", "DBEditFa_32_1"},
                             Fall{"DBEditFb_12_2", "DBEditFb_12_2"}, Fall{"DBEditFd_21_3", "DBEditFd_21_3"},
                             Fall{"DBEditSumme3", "DBEditSumme3"}}) {
        SCOPED_TRACE(fall.steuerelement);
        QWidget *control = form->steuerelement(QString::fromLatin1(fall.steuerelement));
        form->seiten()->zeigenMit(control);
        control->setFocus(Qt::OtherFocusReason);
        tasteDruecken(Qt::Key_Return);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(fall.danach));
    }

    QWidget *fa21 = form->steuerelement(QStringLiteral("DBEditFa_21_3"));
    form->seiten()->zeigenMit(fa21);
    fa21->setFocus(Qt::OtherFocusReason);
    form->moveFocus(true);
    QApplication::processEvents();
    ui::ScrollBox *wiederausfuhr = form->seiten()->scrollBox(3);
    EXPECT_EQ(wiederausfuhr->position(), std::min(721, wiederausfuhr->verticalScrollBar()->maximum()));
    EXPECT_GT(wiederausfuhr->position(), 0);

    QWidget *fc42 = form->steuerelement(QStringLiteral("DBEditFc_42_4"));
    form->seiten()->zeigenMit(fc42);
    fc42->setFocus(Qt::OtherFocusReason);
    tasteDruecken(Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(form->seiten()->aktuelleSeite(), 5);
    form->setModalResult(ui::ModalResult::Cancel);
}

SPEICHER_TESTS(EingabeAtaTest);

} // namespace eingabeata
