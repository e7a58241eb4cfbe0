// A click on a row of a master or code table's list after "+" makes that
// row the one the form's buttons act on, however the new row went.
#include "Formhilfen.h"
#include "Stammdatenbestand.h"

#include "common/dienste/TSR_dbGrid.h"
#include "masterdata/Liefer.h"
#include "masterdata/Zoll.h"
#include "support/PointingWays.h"

#include "platform/ui/SpeedButton.h"

#include <QAction>

#include <functional>
#include <memory>

namespace {

// Adds nothing of its own to the base fixture; it gives the tests below a suite name, under which
// they are run once for each kind of store.
class GeklickteZeile : public Stammdatenbestand
{
};

// "+" with nothing typed, or a key typed and taken back, then a click on a
// row above or below the new one: "-" in the delivery terms deletes the
// term clicked, "Bearbeiten" in the customs offices changes the office
// clicked, and no other row.
TEST_P(GeklickteZeile, DieGeklickteZeileHandelt)
{
    // One form with a button to try. The two actions leave opposite traces: deleting takes the
    // clicked key out of what stand() answers, changing puts it in. The comparison at the end of
    // the loop relies on this, so stand() has to answer plain keys joined by commas, with an empty
    // string for none.
    struct Fall
    {
        const char *name;
        std::function<std::unique_ptr<masterdata::Stammformular>()> neu;
        QString schluessel;   // the key field
        QString anfang;       // the record the form stands on at "+"
        QStringList ziele;    // rows clicked: above and below the new row
        std::function<void(masterdata::Stammformular &)> handeln;
        std::function<QString()> stand;   // what the action changed, by key
    };
    const QList<Fall> faelle{
        {"delivery terms, \"-\"", [] { return std::make_unique<TfrmLieferbedingungen>(); }, QStringLiteral("Lieferb"),
         QStringLiteral("FCA"), {QStringLiteral("EXW"), QStringLiteral("FOB"), QStringLiteral("DAP")},
         [this](masterdata::Stammformular &form) {
             // The answer is queued before the click, because the question comes up while the
             // click is still being handled.
             dialoge.answerMessage(QStringLiteral("Datensatz löschen?"), ui::ModalResult::Ok);
             form.SpeedButton18->click();
         },
         [this] {
             QStringList da;
             for (const char *code : {"EXW", "FOB", "FCA", "DAP", "DDP"}) {
                 // A term counts as present only with exactly one row, so a term stored twice
                 // would drop out of the list as a deleted one does.
                 if (anzahl(QStringLiteral("S_LIEFER"), QStringLiteral("\"Lieferb\" = ?"), {QString::fromLatin1(code)}) == 1)
                     da << QString::fromLatin1(code);
             }
             return da.join(u',');
         }},
        {"customs offices, \"Bearbeiten\"", [] { return std::make_unique<TfrmZoll>(); }, QStringLiteral("Zollst"),
         QStringLiteral("DE003"), {QStringLiteral("DE001"), QStringLiteral("DE004")},
         [](masterdata::Stammformular &form) {
             // The text is only typed here and not posted; it reaches the store when the loop
             // closes the form.
             form.SpeedButton19->click();
             tippen(edit(form, 3), QStringLiteral(" Nord"));
         },
         [this] {
             QStringList nord;
             for (int i = 1; i <= 5; ++i) {
                 const QString zollst = QStringLiteral("DE00%1").arg(i);
                 // Only the ending is compared, so it does not matter whether the typed text went
                 // behind the old place name or replaced it.
                 if (wert(QStringLiteral("SELECT \"Ort\" FROM \"S_ZOLLST\" WHERE \"Zollst\" = ?"), {zollst})
                         .toString()
                         .endsWith(QStringLiteral(" Nord")))
                     nord << zollst;
             }
             return nord.join(u',');
         }},
    };
    // Refills both tables, since each run deletes or changes a row for good. Without it the second
    // click on "DAP" would find no such row.
    const auto bestand = [this] {
        datenbank().execute(QStringLiteral("DELETE FROM \"S_LIEFER\""));
        datenbank().execute(QStringLiteral("DELETE FROM \"S_ZOLLST\""));
        anlegen(QStringLiteral("S_LIEFER"), {QStringLiteral("Lieferb"), QStringLiteral("Bedeutung")},
                {{QStringLiteral("EXW"), QStringLiteral("Ab Werk")},
                 {QStringLiteral("FOB"), QStringLiteral("Frei an Bord")},
                 {QStringLiteral("FCA"), QStringLiteral("Frei Frachtführer")},
                 {QStringLiteral("DAP"), QStringLiteral("Geliefert Ort")},
                 {QStringLiteral("DDP"), QStringLiteral("Geliefert verzollt")}});
        anlegen(QStringLiteral("S_ZOLLST"), {QStringLiteral("Zollst"), QStringLiteral("Ort")},
                {{QStringLiteral("DE001"), QStringLiteral("Aachen")},
                 {QStringLiteral("DE002"), QStringLiteral("Bremen")},
                 {QStringLiteral("DE003"), QStringLiteral("Chemnitz")},
                 {QStringLiteral("DE004"), QStringLiteral("Dresden")},
                 {QStringLiteral("DE005"), QStringLiteral("Erfurt")}});
    };
    for (const Fall &fall : faelle) {
        for (const bool zurueckgenommen : {false, true}) {
            for (const QString &ziel : fall.ziele) {
                SCOPED_TRACE(std::string(fall.name) + (zurueckgenommen ? ", a key typed and taken back" : ", nothing typed")
                             + ", a click on " + ziel.toStdString());
                bestand();
                // Taken before the form opens: "EXW,FOB,FCA,DAP,DDP" for the delivery terms, an
                // empty string for the customs offices.
                const QString vorher = fall.stand();
                std::unique_ptr<masterdata::Stammformular> form = fall.neu();
                zeigen(*form);
                ASSERT_TRUE(form->Table1->locate(fall.schluessel, {fall.anfang}));
                QApplication::processEvents();
                form->SpeedButton17->click();
                QApplication::processEvents();
                // The click below has to meet an unfinished new row, otherwise the run would show
                // nothing about leaving one.
                ASSERT_EQ(form->Table1->state(), db::DatasetState::Insert);
                if (zurueckgenommen) {
                    // The key helper is given no target, so the first box gets the focus
                    // beforehand.
                    edit(*form, 1)->setFocus();
                    taste(Qt::Key_X, QStringLiteral("X"));
                    taste(Qt::Key_Backspace);
                }
                // The row is looked up by its text only now, because the new row may have moved
                // the others. If the key is not in the list, -1 stays and the run ends here.
                int zeile = -1;
                for (int row = 0; row < form->dbgrBenutzer->rowCount(); ++row) {
                    if (form->dbgrBenutzer->cellText(row, 0) == ziel)
                        zeile = row;
                }
                ASSERT_GE(zeile, 0);
                windowsystem::click(form->dbgrBenutzer->viewport(), pointing::cellPoint(*form->dbgrBenutzer, zeile, 0));
                // The table itself must stand on the clicked row before the button is used, for
                // the button acts on the table's record.
                EXPECT_EQ(feld(*form, fall.schluessel), ziel);
                fall.handeln(*form);
                form->findChild<QAction *>(QStringLiteral("mnuSchliessen"))->trigger();
                EXPECT_FALSE(form->isVisible());
                // Clicking "DAP" turns the five terms into four, clicking "DE004" turns the empty
                // list into "DE004". Skipping empty parts matters for the offices: splitting an
                // empty string would otherwise give one empty key.
                QStringList erwartet = vorher.split(u',', Qt::SkipEmptyParts);
                if (erwartet.contains(ziel))
                    erwartet.removeOne(ziel);
                else
                    erwartet << ziel;
                // Both lists are sorted, as the clicked key is appended at the end while stand()
                // answers in its own fixed order.
                erwartet.sort();
                QStringList jetzt = fall.stand().split(u',', Qt::SkipEmptyParts);
                jetzt.sort();
                EXPECT_EQ(jetzt, erwartet);
            }
        }
    }
    EXPECT_TRUE(dialoge.allAnswered());
}

INSTANTIATE_TEST_SUITE_P(Speicher, GeklickteZeile, testing::Values(Speicher::SQLite, Speicher::PostgreSQL), speicherName);

} // namespace
