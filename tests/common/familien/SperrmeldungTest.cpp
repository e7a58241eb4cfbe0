// Another workstation has a line of document 3 or its header in its form
// while the clerk works the document's lines, over every family: whichever
// line action meets that lock, however it starts, he reads one message
// naming the document, nothing is stored, and what he typed stays where
// he typed it.
#include "Wahlzeilen.h"

#include "support/GridCell.h"

#include "common/register/Belegsperre.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/Interaction.h"

#include <QLineEdit>
#include <QMouseEvent>

namespace {

using namespace vertrag;

class Sperrmeldung : public Wahlzeilen
{
protected:
    void SetUp() override
    {
        Wahlzeilen::SetUp();
        if (!IsSkipped() && !form)
            GTEST_SKIP() << "the family has no entry form";
        if (!IsSkipped() && art->regie.exklusiv)
            GTEST_SKIP() << "one workstation at a time holds the family's register";
    }

    // Line `n` of the table, or the header where `t` is none, in the other
    // workstation's form, in edit.
    std::unique_ptr<db::Table> fremdHalten(const Wahltabelle *t, int n = 1)
    {
        auto fremd = std::make_unique<db::Table>(anderer->datenbank(), t ? t->name : art->tabellen.kopf);
        fremd->open();
        const bool da = t ? fremd->locate((t->vorne + QStringList{t->nummer}).join(u';'), t->vorneWerte + QVariantList{nummer(*t, n)})
                          : fremd->findKey({3});
        EXPECT_TRUE(da);
        fremd->edit();
        return fremd;
    }

    // The entry form's grid over the table: the list (read only) or one
    // typed into; nullptr where it has none such.
    ui::DataGrid *raster(const QString &tabelle, bool eintippbar) const
    {
        for (ui::DataGrid *grid : form->findChildren<ui::DataGrid *>()) {
            if (grid->isReadOnly() != eintippbar && grid->dataSource()
                && grid->dataSource() == regie->regie().zeilenQuelle(tabelle))
                return grid;
        }
        return nullptr;
    }

    // The text column of the grid: the field the lines are told apart by.
    static int textspalte(ui::DataGrid &grid, const Wahltabelle &t)
    {
        const QList<ui::GridColumn> spalten = grid.columns();
        for (int i = 0; i < spalten.size(); ++i) {
            if (!spalten[i].readOnly && !grid.isColumnHidden(i) && spalten[i].fieldName.compare(t.text, Qt::CaseInsensitive) == 0)
                return i;
        }
        return -1;
    }
};

// A way the clerk reaches for the line held elsewhere; a cell typed into is
// left with its text.
struct Griff
{
    QString name;
    std::function<void()> tun;
    ui::DataGrid *zelle = nullptr;
};

// Line 1 in the other workstation's form; the clerk's list stands on it,
// and he opens it ("bearbeiten" by the list's button, Enter or a double
// click in the list) or types "7" into its cell and tabs on: one message
// naming the document, no form, nothing stored, the cell open with "7".
TEST_P(Sperrmeldung, ALineHeldElsewhereIsNamedByItsDocument)
{
    const QString gesperrt = belegGesperrt(*art, 3);
    for (const Wahltabelle &t : zeilentabellen()) {
        SCOPED_TRACE(t.name.toStdString());
        QList<Griff> griffe;
        EingabePositionen &zeilen = positionen(t.name);
        if (QAbstractButton *knopf = listenknopf(t.name, Datensatznavigator::Bearbeiten)) {
            griffe.append({QStringLiteral("the \"bearbeiten\" button"), [knopf] { knopf->click(); }});
            if (ui::DataGrid *liste = raster(t.name, false)) {
                griffe.append({QStringLiteral("Enter in the list"), [liste] {
                                   liste->setFocus();
                                   QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                                   QApplication::sendEvent(liste, &enter);
                               }});
                griffe.append({QStringLiteral("a double click in the list"), [liste] {
                                   const QPoint mitte =
                                       liste->visualRect(liste->model()->index(liste->currentRecordRow(), 0)).center();
                                   for (const QEvent::Type art : {QEvent::MouseButtonPress, QEvent::MouseButtonDblClick}) {
                                       QMouseEvent klick(art, mitte, liste->viewport()->mapToGlobal(mitte), Qt::LeftButton,
                                                         Qt::LeftButton, Qt::NoModifier);
                                       QApplication::sendEvent(liste->viewport(), &klick);
                                   }
                               }});
            }
        } else {
            griffe.append({QStringLiteral("\"bearbeiten\""), [&zeilen] { ui::guard([&] { zeilen.bearbeiten(); }); }});
        }
        ui::DataGrid *tippraster = raster(t.name, true);
        if (tippraster && textspalte(*tippraster, t) >= 0)
            griffe.append({QStringLiteral("its cell typed into"),
                           [tippraster, spalte = textspalte(*tippraster, t)] {
                               if (!openCell(*tippraster, spalte))
                                   return;
                               interaction::typeText(QStringLiteral("7"));
                               QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
                               QApplication::sendEvent(QApplication::focusWidget(), &tab);
                           },
                           tippraster});
        for (const Griff &griff : std::as_const(griffe)) {
            SCOPED_TRACE(griff.name.toStdString());
            allesNeu();
            aufZeile(t, 1);
            QApplication::processEvents();
            const QStringList vorher = belegInhalt();
            std::unique_ptr<db::Table> fremd = fremdHalten(&t);
            Fehlerberichte berichte;
            Antworten dialoge;
            {
                ModalForms formulare;
                formulare.failIfShown<ui::Form>();
                griff.tun();
                QApplication::processEvents();
            }
            EXPECT_EQ(dialoge.mitteilungen, QStringList{gesperrt});
            EXPECT_TRUE(berichte.berichte.isEmpty()) << berichte.berichte.join(u'|').toStdString();
            EXPECT_EQ(belegInhalt(), vorher) << "nothing stored";
            if (griff.zelle) {
                auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
                EXPECT_TRUE(griff.zelle->editorOpen());
                EXPECT_TRUE(editor && griff.zelle->isAncestorOf(editor) && editor->text() == QStringLiteral("7"))
                    << "the cell keeps the text typed";
                griff.zelle->dropOpenEditor();
            }
            fremd->cancel();
        }
    }
}

// The header in the other workstation's form while the clerk stores a line
// whose recount writes the header: the line form's close after "bearbeiten"
// (its menu item, the window's close button, Enter) or after "Position
// hinzufügen", the calculation line dialog's OK. One message naming the
// document, nothing stored; the line form and the calculation line's
// dialog stay open with what he typed (the family's form that closes all
// the same drops it).
TEST_P(Sperrmeldung, AHeaderHeldElsewhereIsNamedByItsDocumentWhenALineIsStored)
{
    if (!zaehltInDenKopf())
        GTEST_SKIP() << "the family's recount writes nothing into the header";
    const QString gesperrt = belegGesperrt(*art, 3);
    struct Fall
    {
        QString name;
        QString tabelle;
        std::function<void()> oeffnen;
        std::optional<Schliessweg> weg;   // none: the calculation line's dialog
    };
    QList<Fall> faelle;
    for (const Zeilenknopf &knopf : zeilenknoepfe(*art, *form)) {
        for (Schliessweg weg : {Schliessweg::Menue, Schliessweg::Fensterknopf, Schliessweg::Enter})
            faelle.append({QStringLiteral("\"bearbeiten\", closed by the ") + QLatin1String(schliesswegName(weg)), knopf.tabelle,
                           [z = knopf.zeilen] { z->bearbeiten(); }, weg});
        faelle.append({QStringLiteral("\"Position hinzufügen\", closed by the menu item"), knopf.tabelle,
                       [z = knopf.zeilen] { z->hinzufuegen(); }, Schliessweg::Menue});
    }
    if (EingabePositionen *texte = form->zeilen(QStringLiteral("TEXTE")); texte && texte->positionsformular)
        faelle.append({QStringLiteral("the calculation line's \"OK\""), QStringLiteral("TEXTE"), [texte] { texte->bearbeiten(); },
                       std::nullopt});
    for (const Fall &fall : std::as_const(faelle)) {
        SCOPED_TRACE(fall.tabelle.toStdString() + ": " + fall.name.toStdString());
        allesNeu();
        kopfVeralten();
        regie->kopf().refresh();
        db::Table &zeilen = *regie->regie().zeilen(fall.tabelle);
        const bool schliesstTrotzdem = fall.tabelle == art->tabellen.positionen && art->position.schliesstTrotzSpeicherfehler;
        const QStringList vorher = belegInhalt();
        std::unique_ptr<db::Table> fremd;
        Fehlerberichte berichte;
        Antworten dialoge;
        bool gezeigt = false;
        QStringList gesagt;
        QStringList gespeichert;
        ModalForms formulare;
        if (fall.weg) {
            formulare.whenShown<Positionsformular>([&](Positionsformular &zeilenform) {
                gezeigt = true;
                QApplication::setActiveWindow(&zeilenform);
                ui::DataEdit *box = zeilenbox(zeilenform);
                if (box)
                    eintippen(box, QStringLiteral("7"));
                fremd = fremdHalten(nullptr);
                zumachenOderPerMenue(zeilenform, *fall.weg);
                gesagt = dialoge.mitteilungen;
                gespeichert = belegInhalt();
                if (schliesstTrotzdem) {
                    EXPECT_FALSE(zeilenform.isVisible()) << "the family's line form closes, its change dropped";
                } else {
                    EXPECT_TRUE(zeilenform.isVisible()) << "the clerk stays in the line form";
                    EXPECT_TRUE(box && box->text() == QStringLiteral("7")) << "with what he typed";
                }
                if (zeilenform.isVisible()) {
                    zeilen.cancel();
                    zeilenform.QDialog::done(ui::ModalResult::Cancel);
                }
                fremd.reset();
            });
        } else {
            formulare.whenShown<TfrmTexte_e>([&](TfrmTexte_e &dialog) {
                gezeigt = true;
                eintippen(dialog.DBEdit1, QStringLiteral("7"));
                fremd = fremdHalten(nullptr);
                dialog.setModalResult(ui::ModalResult::Ok);
                gesagt = dialoge.mitteilungen;
                gespeichert = belegInhalt();
                EXPECT_TRUE(dialog.isVisible()) << "the clerk stays in the dialog";
                EXPECT_EQ(dialog.DBEdit1->text(), QStringLiteral("7")) << "with what he typed";
                EXPECT_EQ(zeilen.state(), db::DatasetState::Edit);
                fremd.reset();
                if (dialog.isVisible())
                    dialog.setModalResult(ui::ModalResult::Cancel);
            });
        }
        ui::guard(fall.oeffnen);
        EXPECT_TRUE(gezeigt);
        EXPECT_EQ(gesagt, QStringList{gesperrt});
        EXPECT_TRUE(berichte.berichte.isEmpty()) << berichte.berichte.join(u'|').toStdString();
        EXPECT_EQ(gespeichert, vorher) << "nothing stored";
    }
}

INSTANTIATE_TEST_SUITE_P(Familien, Sperrmeldung,
                         testing::Combine(testing::ValuesIn(vertragsfamilien),
                                          testing::Values(Speicher::SQLite, Speicher::PostgreSQL)),
                         fallName);

} // namespace
