// Where the keyboard is once a line form its list's button opened has
// closed, over every family and each of its line tables: in that list, on
// the line the form stored; the header box the clerk was in holds what it
// held.
#include "Zeilenknopfformulare.h"

#include "common/dienste/TSR_dbGrid.h"
#include "platform/db/Table.h"
#include "platform/ui/Action.h"

namespace {

using namespace vertrag;

class ZeilenformTastatur : public Zeilenknopfformulare
{
protected:
    // A header box in sight beside the list, that the clerk can type into.
    ui::DataEdit *kopfbox(Eingabeformular &form)
    {
        for (const Eingabefeld &zeile : form.felder()) {
            auto *edit = qobject_cast<ui::DataEdit *>(form.steuerelement(zeile.steuerelement));
            if (edit && zeile.quelle == Datenquelle::Kopf && edit->isVisible() && edit->isEnabled()
                && !edit->isReadOnly() && edit->focusPolicy() != Qt::NoFocus)
                return edit;
        }
        return nullptr;
    }
};

// "+" with the keyboard in a header box, the line form typed into and
// closed: the keyboard is in the list on the new line, and the header box
// holds what it held.
TEST_P(ZeilenformTastatur, AfterALineFormTheKeyboardIsInItsListOnTheLineStored)
{
    auto beleg = zeilenknoepfeOeffnen();
    if (!beleg)
        GTEST_SKIP() << "the family adds no line through a line form";
    auto &[regie, form, knoepfe] = *beleg;
    for (const Zeilenknopf &knopf : knoepfe) {
        SCOPED_TRACE(knopf.tabelle.toStdString());
        const bool positionen = knopf.tabelle.compare(art->tabellen.positionen, Qt::CaseInsensitive) == 0;
        TSR_dbGrid *liste = positionen ? form->positionsliste() : form->zeilenliste(knopf.tabelle);
        ASSERT_NE(liste, nullptr);
        // The list in sight, as the clerk has it to click its "+".
        form->fokusAuf(liste);
        QApplication::processEvents();
        ui::DataEdit *box = kopfbox(*form);
        if (box)
            form->fokusAuf(box);
        QApplication::processEvents();
        const QString kopfText = box ? box->text() : QString();
        db::Table &zeilen = *regie->regie().zeilen(knopf.tabelle);
        const int anzahlVorher = daten->zeilenIn(knopf.tabelle, 3);
        Zeilenformschluss schluss;
        {
            RecordingDialogs dialoge;
            schluss = zeilenformZumachen(Schliessweg::Menue, [&] {
                ui::Action plus(form.get());
                knopf.zeilen->hinzufuegen();
            });
        }
        ASSERT_TRUE(schluss.gezeigt);
        QApplication::setActiveWindow(form.get());
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), liste) << "the keyboard in the list";
        EXPECT_EQ(daten->zeilenIn(knopf.tabelle, 3), anzahlVorher + 1);
        // A sub-line is numbered under its line, the others after the document's.
        if (!regie->regie().istUnterpositionstabelle(knopf.tabelle))
            EXPECT_EQ(zeilen.fieldByName(nummernfeld(knopf.tabelle)).asString().trimmed(),
                      QString::number(anzahlVorher + 1))
                << "on the new line";
        if (box)
            EXPECT_EQ(box->text(), kopfText) << "the header box as it was";
    }
    RecordingDialogs dialoge;
    form->setModalResult(ui::ModalResult::Cancel);
}

INSTANTIATE_TEST_SUITE_P(Familien, ZeilenformTastatur,
                         testing::Combine(testing::ValuesIn(vertragsfamilien),
                                          testing::Values(Speicher::SQLite, Speicher::PostgreSQL)),
                         fallName);

} // namespace
